#pragma once

#include <QTest>

// The tables the Edit menu's commands are tested against, through the window
// and on the bare panes alike.

// One command on one text: the selection and clipboard before, what they are after.
struct EditCase
{
    const char *name, *item, *text;
    int start, length;
    const char *clip, *expect;
    int expectStart, expectLength;
    const char *expectClip;
    bool snapshot;
};
inline const EditCase kEditCases[] = {
        {"cut selection", "cmdcut", "hello world", 0, 6, "x", "world", 0, 0, "hello ", false},
        {"cut nothing", "cmdcut", "abc", 1, 0, "x", "abc", 1, 0, "", false},
        {"copy selection", "cmdcopy", "abc", 1, 2, "x", "abc", 1, 2, "bc", false},
        {"copy nothing empties", "cmdcopy", "abc", 1, 0, "x", "abc", 1, 0, "", false},
        {"paste at caret", "cmdpaste", "abc", 1, 0, "XY", "aXYbc", 3, 0, "XY", true},
        {"paste over selection", "cmdpaste", "abc", 1, 1, "XY", "aXYc", 3, 0, "XY", true},
        {"paste multi-line", "cmdpaste", "ab", 1, 0, "1\n2", "a1\n2b", 4, 0, "1\n2", true},
        {"paste empty clipboard removes", "cmdpaste", "abc", 0, 1, "", "bc", 0, 0, "", true},
        {"delete selection", "cmddelete", "abc", 0, 2, "x", "c", 0, 0, "x", true},
        {"delete next char", "cmddelete", "abc", 1, 0, "x", "ac", 1, 0, "x", true},
        {"delete line break", "cmddelete", "ab\ncd", 2, 0, "x", "abcd", 2, 0, "x", true},
        {"delete at end", "cmddelete", "abc", 3, 0, "x", "abc", 3, 0, "x", true},
        {"select all", "cmselectall", "ab\nc", 1, 0, "x", "ab\nc", 0, 4, "x", false},
        {"select all empty", "cmselectall", "", 0, 0, "x", "", 0, 0, "x", false},
};

// The columns of a row of kEditCases, after whatever columns a suite puts first.
inline void addEditCaseColumns()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expectText");
    QTest::addColumn<int>("expectStart");
    QTest::addColumn<int>("expectLength");
    QTest::addColumn<QString>("expectClipboard");
    QTest::addColumn<bool>("snapshot");  // the text before goes to the undo slot
}

inline QTestData &operator<<(QTestData &row, const EditCase &c)
{
    return row << c.item << c.text << c.start << c.length << c.clip << c.expect << c.expectStart << c.expectLength
               << c.expectClip << c.snapshot;
}

// What the Edit menu judges when it opens: cut, copy, paste and delete, as 1 or 0.
struct MenuStateCase
{
    const char *name;
    int selLength;
    const char *clipboard;
    const char *states;
};

inline const MenuStateCase kMenuStateCases[] = {
        {"selection and clipboard text", 2, "x", "1111"},
        {"selection, empty clipboard", 2, "", "1101"},
        {"no selection, clipboard text", 0, "x", "0010"},
        {"nothing", 0, "", "0000"},
};

// Every row of kMenuStateCases, unwrapped and wrapped.
inline void addMenuStateRows()
{
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("states");  // cut, copy, paste, delete
    for (bool wrapped : {false, true})
        for (const MenuStateCase &c : kMenuStateCases)
            QTest::addRow("%s%s", c.name, wrapped ? ", wrapped" : "")
                    << wrapped << c.selLength << c.clipboard << c.states;
}
