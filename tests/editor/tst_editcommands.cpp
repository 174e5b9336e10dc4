// The Edit menu: clipboard commands, Select All, Time/Date and the one-step
// undo, through the real menu items and through real shortcut keys.
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include "EditCases.h"
#include "editor/EditCommands.h"
#include "support/FocusedEditor.h"

namespace {
// The menu, its shortcut, or the older key a pane takes for the same command.
enum class Via { Menu, Keys, OlderKeys };

// Shift+Delete, Ctrl+Insert and Shift+Insert: cut, copy and paste before Ctrl+X/C/V.
const QHash<QString, QKeyCombination> &olderKeys()
{
    static const QHash<QString, QKeyCombination> keys = {{"cmdcut", Qt::SHIFT | Qt::Key_Delete},
                                                         {"cmdcopy", Qt::CTRL | Qt::Key_Insert},
                                                         {"cmdpaste", Qt::SHIFT | Qt::Key_Insert}};
    return keys;
}

void Run(FocusedEditor &e, Via via, const QString &item)
{
    static const QHash<QString, QKeyCombination> keys = {
            {"cmdcut", Qt::CTRL | Qt::Key_X},      {"cmdcopy", Qt::CTRL | Qt::Key_C},
            {"cmdpaste", Qt::CTRL | Qt::Key_V},    {"cmddelete", QKeyCombination(Qt::Key_Delete)},
            {"cmselectall", Qt::CTRL | Qt::Key_A}, {"cmdtimedate", QKeyCombination(Qt::Key_F5)},
            {"cmdundo", Qt::CTRL | Qt::Key_Z},     {"cmdredo", Qt::CTRL | Qt::Key_R},
    };
    if (via == Via::Menu) {
        QAction *a = e.w().action(item);
        if (a->isEnabled())  // a disabled item cannot be chosen
            a->trigger();
    } else {
        const QKeyCombination k = (via == Via::Keys ? keys : olderKeys()).value(item);
        QTest::keyClick(e.visiblePane(), k.key(), k.keyboardModifiers());
    }
}

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Opens the real Edit menu and reads the four states it set.
QString EditMenuStates(FocusedEditor &e)
{
    QMenu *edit = e.w().menu(QStringLiteral("mnuedit"));
    edit->popup(e.w().mapToGlobal(QPoint(10, 10)));
    QString states;
    for (const char *name : {"cmdcut", "cmdcopy", "cmdpaste", "cmddelete"})
        states += e.w().action(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    edit->hide();
    return states;
}

// Drops text from another program on the character at `offset`.
void DropText(FocusedEditor &e, qsizetype offset, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at = e.visiblePane()->rectAt(offset).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(e.visiblePane()->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(e.visiblePane()->viewport(), &drop);
}
}  // namespace

class TestEditCommands : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void editMenuStates_data();
    void editMenuStates();
    void shortcutsJudgedWhenPressed();
    void timeDateStampFollowsLocale_data();
    void timeDateStampFollowsLocale();
    void undoAlternatesWithRedo_data();
    void undoAlternatesWithRedo();
    void pasteUndoPasteRedo();
    void undoAfterStartupEmptiesTheDocument();
    void undoOfUnchangedTextOnlySwapsItems();
    void menuPasteThenExitAsks();
    void everyPasteIsOneUndoStep_data();
    void everyPasteIsOneUndoStep();
    void overwritingIsTyping();
    void zoomIsBothPanes();
};

void TestEditCommands::commands_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<bool>("wrapped");
    addEditCaseColumns();
    for (int wrapped = 0; wrapped < 2; ++wrapped)
        for (Via via : {Via::Menu, Via::Keys, Via::OlderKeys})
            for (const EditCase &c : kEditCases)
                if (via != Via::OlderKeys || olderKeys().contains(QLatin1String(c.item)))
                    QTest::addRow("%s, %s%s", c.name,
                                  via == Via::Menu   ? "menu"
                                  : via == Via::Keys ? "keys"
                                                     : "older keys",
                                  wrapped ? ", wrapped" : "")
                            << int(via) << bool(wrapped) << c;
}

void TestEditCommands::commands()
{
    QFETCH(int, via);
    QFETCH(bool, wrapped);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    FocusedEditor e;
    e.w().documents().loadText(text);
    e.SetWrapped(wrapped);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    e.Select(selStart, selLength);
    QGuiApplication::clipboard()->setText(clipboard);
    e.w().undoSlots().snapshot(TextBuffer(u"old snapshot").snapshot());

    Run(e, Via(via), item);

    const Panes::Id pane = e.panes().actedOn();
    QFETCH(QString, expectText);
    QCOMPARE(e.panes().Text(pane), expectText);
    QCOMPARE(e.panes().Text(Panes::other(pane)), expectText);
    QTEST(int(e.panes().SelStart(pane)), "expectStart");
    QTEST(int(e.panes().SelLength(pane)), "expectLength");
    QTEST(Clipboard(), "expectClipboard");
    QFETCH(bool, snapshot);
    QCOMPARE(e.w().undoSlots().lbldata(), snapshot ? text : QStringLiteral("old snapshot"));
    const bool changed = expectText != text;
    if (changed) {
        // The pane that did not take the edit was given the whole text.
        QCOMPARE(e.panes().SelStart(Panes::other(pane)), 0);
        QCOMPARE(e.panes().SelLength(Panes::other(pane)), 0);
    }
    // Only a change marks the document; Ctrl going down in a pane does not.
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(changed ? 0 : 1));
}

void TestEditCommands::editMenuStates_data()
{
    addMenuStateRows();
}

void TestEditCommands::editMenuStates()
{
    QFETCH(bool, wrapped);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("some text"));
    e.SetWrapped(wrapped);
    e.Select(1, selLength);
    QGuiApplication::clipboard()->setText(clipboard);
    QTEST(EditMenuStates(e), "states");
}

void TestEditCommands::shortcutsJudgedWhenPressed()
{
    // The menu was last opened with nothing selected and an empty clipboard:
    // the keys still act on what is there when they are pressed.
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("abcdef"));
    e.Select(0, 0);
    QGuiApplication::clipboard()->setText(QString());
    QCOMPARE(EditMenuStates(e), QStringLiteral("0000"));
    QTest::keyClick(e.visiblePane(), Qt::Key_Delete);
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("bcdef"));
    e.Select(0, 2);
    QTest::keyClick(e.visiblePane(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("bc"));
    e.Select(5, 0);
    QTest::keyClick(e.visiblePane(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("bcdefbc"));
}

void TestEditCommands::timeDateStampFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("en_US") << "en_US"
                           << " 3:07:45 PM on 5/4/2009";
    QTest::newRow("de_DE") << "de_DE"
                           << " 15:07:45 on 04.05.2009";
    QTest::newRow("en_GB") << "en_GB"
                           << " 15:07:45 on 04/05/2009";
}

void TestEditCommands::timeDateStampFollowsLocale()
{
    QFETCH(QString, locale);
    const QDateTime at(QDate(2009, 5, 4), QTime(15, 7, 45));
    QTEST(EditCommands::timeDateStamp(at, QLocale(locale)), "stamp");

    // The command puts the stamp of the host's clock over the selection.
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("abc"));
    e.Select(1, 1);
    e.t.host.clock = at;
    QTest::keyClick(e.visiblePane(), Qt::Key_F5);
    QCOMPARE(e.panes().Text(Panes::Unwrapped),
             QLatin1Char('a') + EditCommands::timeDateStamp(at, QLocale::system()) + QLatin1Char('c'));
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(0));
    QCOMPARE(e.w().undoSlots().lbldata(), QString());  // no snapshot
}

void TestEditCommands::undoAlternatesWithRedo_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<bool>("wrapped");
    for (bool wrapped : {false, true}) {
        QTest::addRow("menu%s", wrapped ? ", wrapped" : "") << int(Via::Menu) << wrapped;
        QTest::addRow("keys%s", wrapped ? ", wrapped" : "") << int(Via::Keys) << wrapped;
    }
}

void TestEditCommands::undoAlternatesWithRedo()
{
    QFETCH(int, via);
    QFETCH(bool, wrapped);
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("before"));
    e.SetWrapped(wrapped);
    e.Select(6, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral(" after"));
    Run(e, Via(via), QStringLiteral("cmdpaste"));
    QAction *undo = e.w().action(QStringLiteral("cmdundo"));
    QAction *redo = e.w().action(QStringLiteral("cmdredo"));

    Run(e, Via(via), QStringLiteral("cmdundo"));
    const Panes::Id pane = e.panes().actedOn();
    QCOMPARE(e.panes().Text(pane), QStringLiteral("before"));
    QCOMPARE(e.panes().Text(Panes::other(pane)), QStringLiteral("before"));
    QCOMPARE(e.panes().SelStart(pane), 0);  // the whole text was set
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    Run(e, Via(via), QStringLiteral("cmdundo"));  // disabled: nothing happens
    QCOMPARE(e.panes().Text(pane), QStringLiteral("before"));

    Run(e, Via(via), QStringLiteral("cmdredo"));
    QCOMPARE(e.panes().Text(pane), QStringLiteral("before after"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("before"));
}

void TestEditCommands::pasteUndoPasteRedo()
{
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("A"));
    QGuiApplication::clipboard()->setText(QStringLiteral("B"));
    e.Select(1, 0);
    e.w().action(QStringLiteral("cmdpaste"))->trigger();  // AB, snapshot A
    e.w().action(QStringLiteral("cmdundo"))->trigger();   // A, snapshot AB
    e.Select(0, 0);
    e.w().action(QStringLiteral("cmdpaste"))->trigger();             // BA, snapshot A
    QVERIFY(!e.w().action(QStringLiteral("cmdundo"))->isEnabled());  // a paste leaves the items alone
    e.w().action(QStringLiteral("cmdredo"))->trigger();              // the text just before the second paste
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("A"));
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("BA"));
    QVERIFY(e.w().action(QStringLiteral("cmdundo"))->isEnabled());
}

void TestEditCommands::undoAfterStartupEmptiesTheDocument()
{
    FocusedEditor e;
    QTest::keyClicks(e.visiblePane(), QStringLiteral("typed"));
    // Typing and Cut take no snapshot: Undo swaps in the empty start-up one.
    e.Select(0, 2);
    e.w().action(QStringLiteral("cmdcut"))->trigger();
    e.w().action(QStringLiteral("cmdundo"))->trigger();
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QString());
    e.w().action(QStringLiteral("cmdredo"))->trigger();
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("ped"));
}

void TestEditCommands::undoOfUnchangedTextOnlySwapsItems()
{
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("same"));
    e.Select(4, 0);
    e.w().action(QStringLiteral("cmddelete"))->trigger();  // at the end: snapshot of the same text
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(1));
    e.w().action(QStringLiteral("cmdundo"))->trigger();
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("same"));
    QVERIFY(e.w().action(QStringLiteral("cmdredo"))->isEnabled());
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(1));  // nothing changed, nothing to save
}

void TestEditCommands::menuPasteThenExitAsks()
{
    FocusedEditor e;
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(1));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted work"));
    e.w().action(QStringLiteral("cmdpaste"))->trigger();
    e.t.host.answers.enqueue(MsgAnswer::Cancel);
    e.w().action(QStringLiteral("cmdexit"))->trigger();
    QCOMPARE(e.t.host.boxes.size(), 1);
    QCOMPARE(e.t.host.boxes[0].prompt, QStringLiteral("Save this file before you exit?"));
    QVERIFY(!e.t.host.ended());
}

void TestEditCommands::everyPasteIsOneUndoStep_data()
{
    // A middle click and a drag that moves text are clicked in the e2e run:
    // this platform has no X selection and no drag of its own.
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("wrapped");
    for (bool wrapped : {false, true}) {
        QTest::addRow("shift+insert%s", wrapped ? ", wrapped" : "") << "shift+insert" << wrapped;
        QTest::addRow("drop from outside%s", wrapped ? ", wrapped" : "") << "drop" << wrapped;
    }
}

void TestEditCommands::everyPasteIsOneUndoStep()
{
    QFETCH(QString, gesture);
    QFETCH(bool, wrapped);
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("one two"));
    e.SetWrapped(wrapped);
    e.w().undoSlots().snapshot(TextBuffer(u"old snapshot").snapshot());
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    if (gesture == QLatin1String("shift+insert")) {
        e.Select(4, 0);
        QTest::keyClick(e.visiblePane(), Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        DropText(e, 4, QStringLiteral("XY"));
    }
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("one XYtwo"));
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("one two"));
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(0));

    QTest::keyClick(e.visiblePane(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("one two"));
    QCOMPARE(e.panes().Text(Panes::Wrapping), QStringLiteral("one two"));
}

void TestEditCommands::overwritingIsTyping()
{
    // Typed over, the text is changed as by typing: no snapshot for Undo.
    FocusedEditor e;
    e.w().documents().loadText(QStringLiteral("abc"));
    e.w().undoSlots().snapshot(TextBuffer(u"old snapshot").snapshot());
    e.Select(0, 0);
    QTest::keyClick(e.visiblePane(), Qt::Key_Insert);
    QTest::keyClicks(e.visiblePane(), QStringLiteral("X"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("Xbc"));
    QCOMPARE(e.panes().Text(Panes::Wrapping), QStringLiteral("Xbc"));
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("old snapshot"));
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(0));
}

void TestEditCommands::zoomIsBothPanes()
{
    FocusedEditor e;
    const qreal given = e.pane(Panes::Unwrapped)->font().pointSizeF();
    QTest::keyClick(e.visiblePane(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(e.visiblePane(), Qt::Key_Plus, Qt::ControlModifier);
    for (Panes::Id id : {Panes::Unwrapped, Panes::Wrapping})
        QCOMPARE(e.pane(id)->font().pointSizeF(), given + 2);
    // Ctrl+0 in the wrapping pane brings both back to the defined size.
    e.SetWrapped(true);
    QTest::keyClick(e.visiblePane(), Qt::Key_0, Qt::ControlModifier);
    for (Panes::Id id : {Panes::Unwrapped, Panes::Wrapping})
        QCOMPARE(e.pane(id)->font().pointSizeF(), given);
    // The menu's keys keep their meaning beside the zoom keys.
    e.w().documents().loadText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("c"));
    e.Select(2, 0);
    QTest::keyClick(e.visiblePane(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(e.visiblePane(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.panes().Text(Panes::Wrapping), QStringLiteral("ab"));
}

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
