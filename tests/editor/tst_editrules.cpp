// The Edit menu's commands and the one-step undo on two bare panes: the same
// tables as through the window, without one.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "EditCases.h"
#include "editor/EditCommands.h"
#include "editor/UndoRedo.h"
#include "support/PaneRig.h"

namespace {
// All tests share the system clipboard, so each one sets it before use.
QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// The commands on a rig, with the four items the Edit menu judges.
struct EditRig : PaneRig
{
    // EditCommands and UndoRedo set the enabled state of these actions, and the tests read it
    // back.
    QAction cut, copy, paste, del, undo, redo;
    // When non-null, the lambda given to EditCommands returns this box, and the commands act on it
    // instead of the panes.
    QLineEdit *findBox = nullptr;  // the find box being edited, when set
    // In-class initialisers run in declaration order, so the actions and findBox must be declared
    // before edit and undoRedo, which take their addresses.
    EditCommands edit{*panes, host, undoSlots, ClipboardItems{&cut, &copy, &paste, &del}, [this] { return findBox; }};
    UndoRedo undoRedo{*panes, undoSlots, &undo, &redo};

    // Redo starts disabled; undo keeps the QAction default of enabled.
    EditRig() { redo.setEnabled(false); }
    // Maps a menu item's name to its handler. An unknown name makes value() return an empty
    // std::function, and calling that throws std::bad_function_call.
    void run(const QString &item)
    {
        const QHash<QString, std::function<void()>> handlers = {
                {"cmdcut", [this] { edit.cmdcut_Click(); }},
                {"cmdcopy", [this] { edit.cmdcopy_Click(); }},
                {"cmdpaste", [this] { edit.cmdpaste_Click(); }},
                {"cmddelete", [this] { edit.cmddelete_Click(); }},
                {"cmselectall", [this] { edit.cmselectall_Click(); }},
                {"cmdundo", [this] { undoRedo.cmdundo_Click(); }},
                {"cmdredo", [this] { undoRedo.cmdredo_Click(); }},
        };
        handlers.value(item)();
    }
};
}  // namespace

class TestEditRules : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void menuStates_data();
    void menuStates();
    void undoAlternatesWithRedo_data();
    void undoAlternatesWithRedo();
    void findBoxTakesTheCommands();
};

// Every EditCase runs twice, unwrapped and wrapped. The wrapped row's name ends in ", wrapped".
void TestEditRules::commands_data()
{
    QTest::addColumn<bool>("wrapped");
    addEditCaseColumns();
    for (bool wrapped : {false, true})
        for (const EditCase &c : kEditCases)
            QTest::addRow("%s%s", c.name, wrapped ? ", wrapped" : "") << wrapped << c;
}

void TestEditRules::commands()
{
    QFETCH(bool, wrapped);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expectText);
    EditRig r;
    r.panes->SetText(Panes::Unwrapped, text);
    r.setWrapped(wrapped);
    r.select(selStart, selLength);
    QGuiApplication::clipboard()->setText(clipboard);
    // A preset snapshot lets the "snapshot" column tell the cases apart. A command that records
    // undo leaves the text it started from; otherwise "old snapshot" remains.
    r.undoSlots.snapshot(TextBuffer(u"old snapshot").snapshot());
    QSignalSpy changes(r.panes.get(), &Panes::Changed);

    r.run(item);

    const Panes::Id pane = r.panes->actedOn();
    QCOMPARE(r.panes->Text(pane), expectText);
    QCOMPARE(r.panes->Text(Panes::other(pane)), expectText);
    QTEST(int(r.panes->SelStart(pane)), "expectStart");
    QTEST(int(r.panes->SelLength(pane)), "expectLength");
    QTEST(Clipboard(), "expectClipboard");
    QFETCH(bool, snapshot);
    QCOMPARE(r.undoSlots.lbldata(), snapshot ? text : QStringLiteral("old snapshot"));
    // A change is announced once, from the acted-on pane; no change, no signal.
    const bool changed = expectText != text;
    QCOMPARE(changes.size(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(changes.first().first().value<Panes::Id>(), pane);
        // The other pane received the new text, so its caret is back at 0.
        QCOMPARE(r.panes->SelStart(Panes::other(pane)), 0);
    }
}

void TestEditRules::menuStates_data()
{
    addMenuStateRows();
}

void TestEditRules::menuStates()
{
    QFETCH(bool, wrapped);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    EditRig r;
    r.panes->SetText(Panes::Unwrapped, QStringLiteral("some text"));
    r.setWrapped(wrapped);
    r.select(1, selLength);
    QGuiApplication::clipboard()->setText(clipboard);
    // Opening the Edit menu judges the four items. They are encoded as 0/1 digits in the order
    // cut, copy, paste, delete; "1101", for example, means only paste is disabled.
    r.edit.mnuedit_Click();
    QString states;
    for (const QAction *a : {&r.cut, &r.copy, &r.paste, &r.del})
        states += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QTEST(states, "states");
    r.edit.releaseMenuStates();  // the keys judge for themselves once the menu is closed
    for (const QAction *a : {&r.cut, &r.copy, &r.paste, &r.del})
        QVERIFY(a->isEnabled());
}

void TestEditRules::undoAlternatesWithRedo_data()
{
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("unwrapped") << false;
    QTest::newRow("wrapped") << true;
}

// Pasting " after" at caret 6 gives "before after". Undo swaps the text with the one slot, so the
// slot then holds "before after". Redo swaps them back, and the two actions alternate.
void TestEditRules::undoAlternatesWithRedo()
{
    QFETCH(bool, wrapped);
    EditRig r;
    r.panes->SetText(Panes::Unwrapped, QStringLiteral("before"));
    r.setWrapped(wrapped);
    r.select(6, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral(" after"));
    r.run(QStringLiteral("cmdpaste"));
    QCOMPARE(r.text(), QStringLiteral("before after"));
    r.run(QStringLiteral("cmdundo"));
    QCOMPARE(r.text(), QStringLiteral("before"));
    QCOMPARE(r.undoSlots.lbldata(), QStringLiteral("before after"));
    QVERIFY(!r.undo.isEnabled());
    QVERIFY(r.redo.isEnabled());
    r.run(QStringLiteral("cmdredo"));
    QCOMPARE(r.text(), QStringLiteral("before after"));
    QCOMPARE(r.undoSlots.lbldata(), QStringLiteral("before"));
    QVERIFY(r.undo.isEnabled());
    QVERIFY(!r.redo.isEnabled());
    QCOMPARE(r.panes->Text(Panes::other(r.panes->actedOn())), QStringLiteral("before after"));
}

// Select all selects "term" in the box. Cut puts "term" on the clipboard and empties the box, and
// two pastes give "termterm". Delete with the cursor at 0 removes the first 't'.
void TestEditRules::findBoxTakesTheCommands()
{
    EditRig r;
    QLineEdit box(&r.window);
    r.panes->SetText(Panes::Unwrapped, QStringLiteral("document"));
    box.setText(QStringLiteral("term"));
    r.findBox = &box;
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    r.run(QStringLiteral("cmselectall"));
    QCOMPARE(box.selectedText(), QStringLiteral("term"));
    r.edit.mnuedit_Click();
    QVERIFY(r.cut.isEnabled() && r.copy.isEnabled() && r.del.isEnabled());
    r.run(QStringLiteral("cmdcut"));
    QCOMPARE(Clipboard(), QStringLiteral("term"));
    r.run(QStringLiteral("cmdpaste"));
    r.run(QStringLiteral("cmdpaste"));
    QCOMPARE(box.text(), QStringLiteral("termterm"));
    box.setCursorPosition(0);
    r.run(QStringLiteral("cmddelete"));
    QCOMPARE(box.text(), QStringLiteral("ermterm"));
    QCOMPARE(r.text(), QStringLiteral("document"));  // never the document behind
    // The undo slot stays an empty string because box edits record nothing.
    QCOMPARE(r.undoSlots.lbldata(), QString());
}

QTEST_MAIN(TestEditRules)
#include "tst_editrules.moc"
