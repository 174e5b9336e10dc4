#pragma once

#include <QTest>

// Replace and Replace All, through the window and on the bare panes alike:
// the whole text, case-blind, left to right, the replacement never searched again.
struct ReplaceCase
{
    const char *name, *text, *find, *with;
    bool all;
    const char *expected;
};

inline const ReplaceCase kReplaceCases[] = {
        {"replacement holding the term", "aaa", "a", "aa", true, "aaaaaa"},
        {"ignores case, all", "Cat cat CAT", "cat", "dog", true, "dog dog dog"},
        {"ignores case, first", "CAT cat", "cat", "dog", false, "dog cat"},
        {"empty with deletes all", "abcb", "b", "", true, "ac"},
        {"empty with deletes first", "abcb", "b", "", false, "acb"},
        {"no overlap", "aaaa", "aa", "b", true, "bb"},
        {"across lines", "ab\nab", "b", "c", true, "ac\nac"},
        {"not found", "abc", "z", "y", true, "abc"},
        {"empty find", "abc", "", "y", true, "abc"},
};

inline void addReplaceCaseRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("expected");
    for (const ReplaceCase &c : kReplaceCases)
        QTest::newRow(c.name) << c.text << c.find << c.with << c.all << c.expected;
}
