// The main window: its menu tree, start-up layout, exit paths and the
// window-level shortcut keys, on real widgets with a scripted host.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "about/AboutTagquill.h"
#include "editor/Panes.h"
#include "host/QtHost.h"
#include "support/TestWindow.h"
#include "text/TextView.h"
#include "widgets/MenuItemArray.h"
#include "widgets/Twips.h"

namespace {
// "caption|shortcut|flags" per item, where flags hold d(isabled), c(heckable).
QStringList Describe(QMenu *menu)
{
    // Example: a disabled Redo bound to Ctrl+R gives "&Redo|Ctrl+R|d", an unchecked checkable item
    // gives "c", a checked one "C", and a separator gives "-".
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        QString flags;
        if (!a->isEnabled())
            flags += QLatin1Char('d');
        if (a->isCheckable())
            flags += a->isChecked() ? QStringLiteral("C") : QStringLiteral("c");
        // Hidden items get an "h", which is how the category submenus' hidden leading separator
        // shows up once they are filled.
        if (!a->isVisible())
            flags += QLatin1Char('h');
        out << QStringLiteral("%1|%2|%3").arg(a->text(), a->shortcut().toString(), flags);
    }
    return out;
}

// Captions only, with no shortcut or flags, for menus whose items are category submenus.
QStringList Captions(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << a->text();
    return out;
}

// The captions are compared exactly, in this order and with this spelling, against the menus built
// at start-up.
const QStringList kFunctionCategories = {"Array Functions",
                                         "Conversion Functions",
                                         "Date-Time Functions",
                                         "Decision Functions",
                                         "Display-Formatting Functions",
                                         "Dynamic Evaluation Functions",
                                         "Extensability Functions",
                                         "List Functions",
                                         "Mathmatical Functions",
                                         "Other Functions",
                                         "Query Functions",
                                         "Security Functions",
                                         "String Functions",
                                         "Struct Functions",
                                         "File and System Functions",
                                         "XML Functions"};
const QStringList kTagCategories = {"Database Access Tags",    "Debugging Tags",       "Display and Reporting Tags",
                                    "Exception Handling Tags", "File Management Tags", "Flow Control Tags"};
}  // namespace

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void menuTreeInOrder();
    void categorySubmenusBeforeAndAfterFill();
    void startupLayout();
    void layoutFromGrantedSize();
    void resizeMovesNothing();
    void startupEmptiesClipboard();
    void startupState();
    void exitPaths_data();
    void exitPaths();
    void closeRequest_data();
    void closeRequest();
    void windowShortcutsFromTextBoxes_data();
    void windowShortcutsFromTextBoxes();
    void findBoxesKeepTheirEditing_data();
    void findBoxesKeepTheirEditing();
    void questionBoxesHaveNoEscapeAnswer_data();
    void questionBoxesHaveNoEscapeAnswer();
    void openTakesTypedNamesAsTyped_data();
    void openTakesTypedNamesAsTyped();
    void missingFolderEndsBeforeShow();
};

void TestApp::menuTreeInOrder()
{
    TestWindow t;
    QStringList top;
    for (QAction *a : t.w().menuBar()->actions())
        top << a->text();
    // Only the first three top-level menus and About carry an & accelerator; Tags, Functions, Code
    // and Reference do not.
    QCOMPARE(top, (QStringList{"&File", "&Edit", "&Search", "Tags", "Functions", "Code", "Reference", "&About"}));

    QCOMPARE(Describe(t.w().menu("mnuFile")),
             (QStringList{"&New||", "&Open||", "&Save||", "Save &As||", "-", "E&xit||"}));
    // Redo starts disabled, and Word Wrap is the only checkable item, starting unchecked.
    QCOMPARE(Describe(t.w().menu("mnuedit")),
             (QStringList{"&Undo|Ctrl+Z|", "&Redo|Ctrl+R|d", "-", "Cu&t|Ctrl+X|", "&Copy|Ctrl+C|", "&Paste|Ctrl+V|",
                          "De&lete|Del|", "-", "Select &All|Ctrl+A|", "Time/&Date|F5|", "-", "&Word Wrap||c"}));
    QCOMPARE(Describe(t.w().menu("mnusearch")), (QStringList{"&Find||", "Find &Next|F3|"}));
    QCOMPARE(Captions(t.w().menu("mnuTags")), kTagCategories);
    QCOMPARE(Captions(t.w().menu("mnuFunctions")), kFunctionCategories);
    QCOMPARE(Captions(t.w().menu("mnuCode")), QStringList{"Examples"});
    QCOMPARE(Captions(t.w().menu("mnuManuals")), QStringList{"Documentation"});
    QCOMPARE(Describe(t.w().menu("mnuhelp")), QStringList{"About Tagquill||"});
}

void TestApp::categorySubmenusBeforeAndAfterFill()
{
    // The window is not started yet, so the submenus can be seen before the files are listed;
    // Start is called further down.
    TestWindow t({"Functions/Array Functions/ArrayLen.cfm", "Functions/Array Functions/arrayAppend.cfm"}, {}, false);
    // Before the fill, each file-list submenu holds one visible separator.
    QMenu *array = t.w().menu("mnuArrayFunctions");
    QCOMPARE(array->actions().size(), 1);
    QVERIFY(array->actions().first()->isSeparator());
    QVERIFY(array->actions().first()->isVisible());
    // The Code file list counts its one placeholder entry before any files are read.
    QCOMPARE(t.w().array("mnuFilesInCode")->Count(), 1);

    QVERIFY(t.Start());
    // After it, the separator is hidden and the files follow, sorted ignoring case.
    QCOMPARE(Describe(array), (QStringList{"-", "arrayAppend||", "ArrayLen||"}));
    QVERIFY(!array->actions().first()->isVisible());
    // The Documentation list is not filled at start-up.
    QCOMPARE(t.w().array("mnuFilesInDocumentation")->Count(), 1);
}

void TestApp::startupLayout()
{
    TestWindow t;
    auto &c = t.w().controls();
    QCOMPARE(t.w().windowWidthTwips(), 12000);
    QCOMPARE(t.w().windowHeightTwips(), 9000);
    for (TextView *pane : {c.txteditor, c.txteditor2})
        QCOMPARE(pane->geometry(), QRect(0, 0, Twips::toPx(11900), Twips::toPx(7500)));
    QCOMPARE(c.Frame1->geometry(), QRect(Twips::toPx(25), Twips::toPx(7500), Twips::toPx(11800), Twips::toPx(615)));
    QVERIFY(c.Frame1->isVisible());
    QVERIFY(c.txteditor->isVisible());
    QVERIFY(!c.txteditor2->isVisible());
    QVERIFY(!c.List1->isVisible());
    QCOMPARE(t.w().windowTitle(), QStringLiteral("Tagquill 1.1"));
    // Controls of the panel keep their designed places.
    QCOMPARE(c.find->geometry(), QRect(Twips::toPx(5400), Twips::toPx(240), Twips::toPx(615), Twips::toPx(255)));
    // Before any caret move, the row and column read-outs show a bare 0.
    QCOMPARE(c.lblRow->text(), QStringLiteral("0"));
    QCOMPARE(c.lblCol->text(), QStringLiteral("0"));
    QVERIFY(!c.cmdreplace->isEnabled());
    QVERIFY(!c.cmdreplaceall->isEnabled());
}

void TestApp::layoutFromGrantedSize()
{
    // A host that cannot give the full size: the panes follow what was granted.
    TestWindow t({}, {}, false);
    // The maximum size is capped before Start, so the size the window asks for at start-up cannot
    // be granted in full.
    t.w().setMaximumSize(600, 450);
    QVERIFY(t.Start());
    auto &c = t.w().controls();
    const int W = t.w().windowWidthTwips(), H = t.w().windowHeightTwips();
    // The lower bounds are the 600 by 450 pixel cap times 15, the number of twips counted per
    // pixel in this check.
    QVERIFY(W < 12000 && W >= 600 * 15);
    QVERIFY(H < 9000 && H >= 450 * 15);
    // The panes take the granted width less 100 twips and the granted height less 1500, while the
    // frame keeps its fixed top at 7500 twips. With the full 12000 by 9000 this gives 11900 by
    // 7500 panes.
    QCOMPARE(c.txteditor->size(), QSize(Twips::toPx(W - 100), Twips::toPx(H - 1500)));
    QCOMPARE(c.txteditor2->size(), c.txteditor->size());
    QCOMPARE(c.Frame1->width(), Twips::toPx(W - 200));
    QCOMPARE(c.Frame1->y(), Twips::toPx(7500));
}

void TestApp::resizeMovesNothing()
{
    TestWindow t;
    auto &c = t.w().controls();
    const QRect pane = c.txteditor->geometry(), frame = c.Frame1->geometry();
    t.w().resize(1000, 800);
    // The waits let the resize events be delivered before the geometries are compared.
    QTest::qWait(20);
    t.w().resize(300, 200);
    QTest::qWait(20);
    QCOMPARE(c.txteditor->geometry(), pane);
    QCOMPARE(c.Frame1->geometry(), frame);
}

void TestApp::startupEmptiesClipboard()
{
    // The clipboard is filled before the window exists, so an empty clipboard afterwards can only
    // come from start-up.
    QGuiApplication::clipboard()->setText(QStringLiteral("left over from before"));
    TestWindow t;
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestApp::startupState()
{
    TestWindow t({"Functions/Array Functions/ArrayLen.cfm"});
    QCOMPARE(t.w().documents().state().DocumentSaved, quint8(1));
    QCOMPARE(t.w().wordWrap().WordWrapOn(), false);
    // A normal start shows no message boxes.
    QVERIFY(t.host.boxes.isEmpty());
    // The splash ended at the first listing and keeps its Close button for later.
    QVERIFY(t.w().about());
    QVERIFY(!t.w().about()->isVisible());
    QVERIFY(t.w().about()->CloseButton()->isVisibleTo(t.w().about()));
}

void TestApp::exitPaths_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("expectedBoxes");
    QTest::addColumn<int>("expectedSaveDialogs");
    QTest::addColumn<bool>("ends");

    // The columns are: the saved flag, the scripted answers queued in order, the boxes and save
    // dialogs expected, and whether the app ends.
    QTest::newRow("unchanged: ends at once") << 1 << QList<int>{} << 0 << 0 << true;
    QTest::newRow("No ends without saving") << 0 << QList<int>{int(MsgAnswer::No)} << 1 << 0 << true;
    QTest::newRow("Cancel stays") << 0 << QList<int>{int(MsgAnswer::Cancel)} << 1 << 0 << false;
    // Yes opens the save dialog, which the scripted host cancels; the question is then asked
    // again, giving two boxes and one dialog.
    QTest::newRow("Yes, dialog cancelled, asks again, Cancel")
            << 0 << QList<int>{int(MsgAnswer::Yes), int(MsgAnswer::Cancel)} << 2 << 1 << false;
    QTest::newRow("Yes, dialog cancelled, asks again, No")
            << 0 << QList<int>{int(MsgAnswer::Yes), int(MsgAnswer::No)} << 2 << 1 << true;
}

void TestApp::exitPaths()
{
    QFETCH(int, saved);
    QFETCH(QList<int>, answers);
    QFETCH(int, expectedBoxes);
    QFETCH(int, expectedSaveDialogs);
    QFETCH(bool, ends);

    TestWindow t;
    // loadText leaves the document marked saved, while SetText, as a command would, leaves it
    // marked changed.
    if (saved)  // loaded as it is on disk
        t.w().documents().loadText(QStringLiteral("some work"));
    else  // changed by a command
        t.w().panes().SetText(Panes::Unwrapped, QStringLiteral("some work"));
    t.w().setWindowTitle(QStringLiteral("notes.cfm - Tagquill"));
    for (int a : answers)
        t.host.answers.enqueue(MsgAnswer(a));

    // Through the real menu item.
    t.w().action("cmdexit")->trigger();

    QCOMPARE(t.host.boxes.size(), expectedBoxes);
    for (const auto &box : t.host.boxes) {
        QCOMPARE(box.prompt, QStringLiteral("Save this file before you exit?"));
        // 67 is the 3 + 64 sum that questionBoxesHaveNoEscapeAnswer_data labels Yes/No/Cancel.
        QCOMPARE(box.style, 67);
        QCOMPARE(box.title, QStringLiteral("File Save Notice"));
    }
    QCOMPARE(t.host.dialogs.size(), expectedSaveDialogs);
    QCOMPARE(t.host.ended(), ends);
    QCOMPARE(t.w().isVisible(), !ends);
    // Staying must leave the text, the title and the changed flag untouched.
    if (!ends) {
        QCOMPARE(t.w().panes().Text(Panes::Unwrapped), QStringLiteral("some work"));
        QCOMPARE(t.w().windowTitle(), QStringLiteral("notes.cfm - Tagquill"));
        QCOMPARE(t.w().documents().state().DocumentSaved, quint8(0));
    }
}

void TestApp::closeRequest_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("unchanged") << 1 << 0 << true;
    QTest::newRow("changed, Cancel keeps the window") << 0 << int(MsgAnswer::Cancel) << false;
    QTest::newRow("changed, No ends") << 0 << int(MsgAnswer::No) << true;
}

void TestApp::closeRequest()
{
    QFETCH(int, saved);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    TestWindow t;
    if (saved)
        t.w().documents().loadText(QStringLiteral("draft"));
    else
        t.w().panes().SetText(Panes::Unwrapped, QStringLiteral("draft"));
    // An answer of 0 queues nothing; that is the unchanged row, where no box is asked at all.
    if (answer)
        t.host.answers.enqueue(MsgAnswer(answer));

    // close() returns whether the window actually closed, which must match whether the app ended.
    const bool closed = t.w().close();  // the window manager's close request

    QCOMPARE(closed, ends);
    QCOMPARE(t.host.ended(), ends);
    QCOMPARE(t.host.boxes.size(), saved ? 0 : 1);
    if (!ends) {
        QVERIFY(t.w().isVisible());
        QCOMPARE(t.w().panes().Text(Panes::Unwrapped), QStringLiteral("draft"));
        QCOMPARE(t.w().documents().state().DocumentSaved, quint8(0));
    }
    // endCount shows that ending happens exactly once, not also a second time from the close
    // event.
    QCOMPARE(t.host.endCount, ends ? 1 : 0);
}

void TestApp::windowShortcutsFromTextBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("txteditor") << "txteditor";
    QTest::newRow("txtfindwhat") << "txtfindwhat";
    QTest::newRow("txtreplacewith") << "txtreplacewith";
}

void TestApp::windowShortcutsFromTextBoxes()
{
    QFETCH(QString, box);
    TestWindow t;
    t.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w()));
    // byName maps control names to widgets, so each data row can pick its text box by name.
    QWidget *target = t.w().controls().byName.value(box);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    auto text = [&] {
        if (auto *line = qobject_cast<QLineEdit *>(target))
            return line->text();
        return t.w().panes().Text(Panes::Unwrapped);
    };

    QTest::keyClicks(target, QStringLiteral("abc"));
    QCOMPARE(text(), QStringLiteral("abc"));

    // Every enabled item's shortcut runs its command, not the box's own
    // handling; a find box keeps only its own editing keys (tested below).
    QList<QPair<QString, QKeySequence>> enabled = {
            {"cmdundo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"cmdtimedate", QKeySequence(Qt::Key_F5)},
            {"cmdfindnext", QKeySequence(Qt::Key_F3)},
    };
    // A find box is a QLineEdit and keeps its own cut, copy, paste, delete and select-all keys, so
    // only the other three shortcuts are checked for it.
    const bool findBox = qobject_cast<QLineEdit *>(target);
    if (!findBox)
        enabled += {{"cmdcut", QKeySequence(Qt::CTRL | Qt::Key_X)},
                    {"cmdcopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
                    {"cmdpaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
                    {"cmddelete", QKeySequence(Qt::Key_Delete)},
                    {"cmselectall", QKeySequence(Qt::CTRL | Qt::Key_A)}};
    for (const auto &[name, keys] : enabled) {
        // Disconnected from their commands here: only the routing is under test.
        QAction *item = t.w().action(name);
        // disconnect() drops every connection from the action's signals. The spy connected
        // afterwards then sees the trigger, while the command itself never runs and leaves the
        // text alone.
        item->disconnect();
        QSignalSpy ran(item, &QAction::triggered);
        // Each sequence here holds a single key combination, which is sent to the focused box.
        const QKeyCombination combo = keys[0];
        QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
        QVERIFY2(ran.count() == 1, qPrintable(name));
        // The text stays "abc" after each shortcut, which shows the box did not also handle the
        // key.
        QCOMPARE(text(), QStringLiteral("abc"));
    }

    // A disabled item's shortcut does nothing at all.
    QAction *redo = t.w().action("cmdredo");
    QVERIFY(!redo->isEnabled());
    QSignalSpy redoRan(redo, &QAction::triggered);
    QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(redoRan.count(), 0);
    QCOMPARE(text(), QStringLiteral("abc"));

    QAction *undo = t.w().action("cmdundo");
    // With Undo disabled, Ctrl+Z must not fall through to the box's own undo, which would remove
    // the typed "abc".
    undo->setEnabled(false);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);  // not the box's own undo either
    QCOMPARE(text(), QStringLiteral("abc"));
    if (!findBox) {
        QAction *del = t.w().action("cmddelete");
        del->setEnabled(false);
        // Home puts the caret before "a", so a Delete handled by the box itself would leave "bc".
        QTest::keyClick(target, Qt::Key_Home);
        QTest::keyClick(target, Qt::Key_Delete);
        QCOMPARE(text(), QStringLiteral("abc"));
    }
}

void TestApp::findBoxesKeepTheirEditing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("viaMenu");
    for (const char *box : {"txtfindwhat", "txtreplacewith"}) {
        QTest::addRow("%s, keys", box) << QString::fromLatin1(box) << false;
        QTest::addRow("%s, Edit menu", box) << QString::fromLatin1(box) << true;
    }
}

void TestApp::findBoxesKeepTheirEditing()
{
    QFETCH(QString, box);
    QFETCH(bool, viaMenu);
    TestWindow t;
    t.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w()));
    t.w().documents().loadText(QStringLiteral("the document"));
    auto *line = qobject_cast<QLineEdit *>(t.w().controls().byName.value(box));
    line->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), line);
    // A find box keeps Qt's default context menu rather than a menu of the window's own.
    QVERIFY(line->contextMenuPolicy() == Qt::DefaultContextMenu);  // Qt's own line-edit menu
    QTest::keyClicks(line, QStringLiteral("abc"));

    const QHash<QString, QKeyCombination> keys = {
            {"cmdcut", Qt::CTRL | Qt::Key_X},      {"cmdcopy", Qt::CTRL | Qt::Key_C},
            {"cmdpaste", Qt::CTRL | Qt::Key_V},    {"cmddelete", QKeyCombination(Qt::Key_Delete)},
            {"cmselectall", Qt::CTRL | Qt::Key_A},
    };
    // run performs one Edit command either by its key or by its menu item. The menu path fires
    // aboutToShow first so the items are enabled or disabled for the focused box, and triggers an
    // item only if it is enabled.
    auto run = [&](const char *name) {
        if (viaMenu) {
            QMenu *edit = t.w().menu(QStringLiteral("mnuedit"));
            emit edit->aboutToShow();  // judged as the menu opens, for the box
            QAction *item = t.w().action(QString::fromLatin1(name));
            if (item->isEnabled())
                item->trigger();
            emit edit->aboutToHide();
        } else {
            const QKeyCombination k = keys.value(QString::fromLatin1(name));
            QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
        }
    };

    // "term" is on the clipboard first, so the copy below must replace it for the check to pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("term"));
    run("cmselectall");
    QCOMPARE(line->selectedText(), QStringLiteral("abc"));
    run("cmdcopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    QTest::keyClick(line, Qt::Key_Home);
    // Home then Shift+Right selects just "a", so the Delete takes "abc" to "bc".
    QTest::keyClick(line, Qt::Key_Right, Qt::ShiftModifier);
    run("cmddelete");
    QCOMPARE(line->text(), QStringLiteral("bc"));
    QTest::keyClick(line, Qt::Key_End);
    run("cmdpaste");
    // The paste goes in at the end: "bc" + "abc" = "bcabc".
    QCOMPARE(line->text(), QStringLiteral("bcabc"));
    run("cmselectall");
    run("cmdcut");
    QCOMPARE(line->text(), QString());
    // Select all then cut leaves the box empty and puts "bcabc" on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bcabc"));
    run("cmdpaste");  // a search term can be pasted
    QCOMPARE(line->text(), QStringLiteral("bcabc"));
    if (!viaMenu) {  // Del with nothing selected: the character after the caret, in the box
        QTest::keyClick(line, Qt::Key_Home);
        QTest::keyClick(line, Qt::Key_Delete);
        QCOMPARE(line->text(), QStringLiteral("cabc"));
    }

    // The document, which nobody was looking at, is as it was.
    QCOMPARE(t.w().panes().Text(Panes::Unwrapped), QStringLiteral("the document"));
    QCOMPARE(t.w().documents().state().DocumentSaved, quint8(1));
    // An empty undo snapshot shows no Edit command in the box touched the document's undo state.
    QCOMPARE(t.w().undoSlots().lbldata(), QString());

    // Back in the document, the same commands act on it again.
    t.w().panes().widget(Panes::Unwrapped)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), t.w().panes().widget(Panes::Unwrapped));
    run("cmselectall");
    // 12 is the length of "the document", so select all acted on the pane again.
    QCOMPARE(t.w().panes().SelLength(Panes::Unwrapped), 12);
}

namespace {
// Runs `act` on the first visible top-level widget of type T once it is up,
// from inside the modal loop that shows it.
template<typename T>
void WhenShown(std::function<void(T *)> act)
{
    // The timer has no parent and deletes itself once it has found the widget. It polls every 10
    // ms because the caller is blocked in the modal call that shows the widget.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(w); found && found->isVisible()) {
                // Stopping before act runs keeps the timer from firing again while act is inside a
                // nested event loop.
                poll->stop();
                poll->deleteLater();
                act(found);
                return;
            }
        }
    });
    poll->start(10);
}
}  // namespace

void TestApp::questionBoxesHaveNoEscapeAnswer_data()
{
    QTest::addColumn<int>("style");
    // A nonzero escapeAnswer is what Esc must return; 0 means both Esc and the close button leave
    // the box up.
    QTest::addColumn<int>("escapeAnswer");  // 0: Esc and the close button do nothing
    // The styles are sums of flags, as in the 3 + 64 Yes/No/Cancel row.
    QTest::newRow("Yes/No") << 4 + 16 << 0;
    QTest::newRow("Yes/No/Cancel") << 3 + 64 << int(MsgAnswer::Cancel);
    QTest::newRow("OK") << 16 << int(MsgAnswer::Ok);
}

void TestApp::questionBoxesHaveNoEscapeAnswer()
{
    QFETCH(int, style);
    QFETCH(int, escapeAnswer);
    QtHost host;
    bool upAfterEscape = false, upAfterClose = false;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
        upAfterEscape = box->isVisible();
        // If Esc already closed the box, there is nothing left to close, and the answer is checked
        // below.
        if (!upAfterEscape)
            return;
        box->close();  // what the title bar's close button asks
        upAfterClose = box->isVisible();
        // A box that refused both Esc and close is answered with Yes, so the modal call can
        // return.
        if (upAfterClose)
            box->button(QMessageBox::Yes)->click();
    });
    const int answer = toNumber(host.MessageBox(QStringLiteral("File not Saved, Save changes"), MsgStyle(style),
                                                QStringLiteral("File Save Error")));
    if (escapeAnswer == 0) {
        QVERIFY(upAfterEscape);
        QVERIFY(upAfterClose);
        QCOMPARE(answer, int(MsgAnswer::Yes));  // only a button answers
    } else {
        QVERIFY(!upAfterEscape);
        QCOMPARE(answer, escapeAnswer);
    }
}

void TestApp::openTakesTypedNamesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    // README exists as typed, so no suffix is added even though README.cfm also exists.
    QTest::newRow("exists as typed") << "README"
                                     << "README";
    // page does not exist, so the default extension gives page.cfm.
    QTest::newRow("suffix when missing") << "page"
                                         << "page.cfm";
    QTest::newRow("quote in the name") << "it's \"q\".cfm"
                                       << "it's \"q\".cfm";
    QTest::newRow("chosen with its suffix") << "README.cfm"
                                            << "README.cfm";
}

void TestApp::openTakesTypedNamesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    // The file contents do not matter; the files only need to exist because mustExist is set.
    for (const char *name : {"README", "README.cfm", "page.cfm", "it's \"q\".cfm"})
        WriteFile(dir.filePath(QString::fromUtf8(name)), "x");
    QtHost host;
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(dir.filePath(typed));
        QTest::keyClick(edit, Qt::Key_Return);
        // If Return did not accept the name, rejecting the dialog makes showOpen return something
        // other than the expected path, so the test fails instead of waiting forever.
        if (dialog->isVisible())
            dialog->reject();  // not taken: fail below rather than hang
    });
    FileDialogRequest request;
    // The filter lists caption and pattern pairs separated by |.
    request.filter = QStringLiteral("ColdFusion files|*.CFM|All files|*.*");
    request.defaultExtension = QStringLiteral("cfm");
    request.mustExist = true;
    QCOMPARE(host.showOpen(request), dir.filePath(opened));
}

void TestApp::missingFolderEndsBeforeShow()
{
    TestWindow t({}, {"Functions"}, false);
    // Start reports failure when a required folder is missing, after one critical box and before
    // the window is ever shown.
    QVERIFY(!t.Start());
    QCOMPARE(t.host.boxes.size(), 1);
    QCOMPARE(t.host.boxes[0].title, QStringLiteral("Critical Error"));
    QCOMPARE(t.host.boxes[0].style, 16);
    // The prompt lines are joined with a bare CR, not CR LF.
    QCOMPARE(t.host.boxes[0].prompt, QStringLiteral("Your copy of Tagquill may have been corrupted.\r"
                                                    "You are missing subdirectories containing example files!\r"
                                                    "Make sure tst_app is started from a location\r"
                                                    "that containes the subdirectories Code, Functions, Tags\r"
                                                    "and Documentation or download a fresh copy."));
    QVERIFY(!t.w().isVisible());
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
