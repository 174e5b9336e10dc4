// The two panes: mirroring, word wrap, and the Line/Col read-out, driven by
// real key and mouse events on the focused pane.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "editor/Panes.h"
#include "support/FocusedEditor.h"
#include "text/TextView.h"

using Editor = FocusedEditor;

class TestEditor : public QObject
{
    Q_OBJECT
private slots:
    void typingMirrorsIntoTheOtherPane();
    void sameTextRaisesNoChange();
    void wordWrapSwitchesPanesWithItsMessages();
    void wordWrapKeepsEachPanesOwnCaret();
    void keysReachTheShownPaneAfterEachSwitch();
    void writingTxteditorWhileWrappedShowsInTxteditor2();
    void readoutShowsPositionBeforeTheKey_data();
    void readoutShowsPositionBeforeTheKey();
    void readoutFollowsMouseAndSelectionStart();
    void keysThatChangeNothingLeaveDocumentSaved_data();
    void keysThatChangeNothingLeaveDocumentSaved();
    void wrappedReadoutStaysAtLineOne();
    void selectionShowsOnlyWithFocus();
};

// Types "hello", Return, "world" into the unwrapped pane. Both panes end with the same text. The
// typing pane's caret is at 11: 5 letters, 1 line break and 5 more letters. The other pane was
// only given the text, so its caret stays at the start with nothing selected.
void TestEditor::typingMirrorsIntoTheOtherPane()
{
    Editor e;
    QTest::keyClicks(e.pane(Panes::Unwrapped), QStringLiteral("hello"));
    QTest::keyClick(e.pane(Panes::Unwrapped), Qt::Key_Return);
    QTest::keyClicks(e.pane(Panes::Unwrapped), QStringLiteral("world"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("hello\nworld"));
    QCOMPARE(e.panes().Text(Panes::Wrapping), QStringLiteral("hello\nworld"));
    QCOMPARE(e.panes().SelStart(Panes::Unwrapped), 11);
    QCOMPARE(e.panes().SelStart(Panes::Wrapping), 0);
    QCOMPARE(e.panes().SelLength(Panes::Wrapping), 0);
    // A real edit clears DocumentSaved to 0.
    QCOMPARE(e.t.w().documents().state().DocumentSaved, quint8(0));
}

// QSignalSpy counts Panes::Changed. The first SetText turns an empty pane into "abc" and emits
// once. Assigning "abc" again, to either pane, emits nothing. Only "abcd" emits a second time.
void TestEditor::sameTextRaisesNoChange()
{
    Editor e;
    QSignalSpy changes(&e.panes(), &Panes::Changed);
    e.panes().SetText(Panes::Unwrapped, QStringLiteral("abc"));
    QCOMPARE(changes.count(), 1);
    e.panes().SetSelStart(Panes::Unwrapped, 2);
    // The wrapping pane already holds "abc" through mirroring, so this assignment is no change
    // either.
    e.panes().SetText(Panes::Wrapping, QStringLiteral("abc"));
    e.panes().SetText(Panes::Unwrapped, QStringLiteral("abc"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(e.panes().SelStart(Panes::Unwrapped), 2);  // an unchanged assignment moves nothing
    e.panes().SetText(Panes::Wrapping, QStringLiteral("abcd"));
    QCOMPARE(changes.count(), 2);
    // The signal's first argument is the pane that changed. The unwrapped pane then receives the
    // new text, which puts its caret back at 0.
    QCOMPARE(changes.last().first().value<Panes::Id>(), Panes::Wrapping);
    QCOMPARE(e.panes().SelStart(Panes::Unwrapped), 0);
}

void TestEditor::wordWrapSwitchesPanesWithItsMessages()
{
    Editor e;
    QTest::keyClicks(e.pane(Panes::Unwrapped), QStringLiteral("text"));
    // The undo slot and the saved flag are set or read before toggling, so the last checks can
    // show that word wrap leaves both alone.
    e.t.w().undoSlots().snapshot(TextBuffer(u"snapshot").snapshot());
    const quint8 saved = e.t.w().documents().state().DocumentSaved;
    QAction *item = e.t.w().action("cmdwordwrap");

    // The box comes last, with the new pane already on screen.
    bool switchedBeforeBox = false;
    // The host calls onBox when it shows a message box. The lambda compares the wrap state and
    // pane visibility against the menu item's check, so the same test holds for both the on and
    // the off toggle.
    e.t.host.onBox = [&](const ScriptedHost::Box &) {
        switchedBeforeBox = e.t.w().wordWrap().WordWrapOn() == item->isChecked()
                            && e.pane(Panes::Wrapping)->isVisible() == item->isChecked()
                            && e.pane(Panes::Unwrapped)->isVisible() != item->isChecked();
    };

    e.WordWrap();
    QVERIFY(switchedBeforeBox);
    QVERIFY(e.t.w().wordWrap().WordWrapOn());
    QVERIFY(item->isChecked());
    QVERIFY(e.pane(Panes::Wrapping)->isVisible());
    QVERIFY(!e.pane(Panes::Unwrapped)->isVisible());
    QVERIFY(e.pane(Panes::Wrapping)->wraps());
    QCOMPARE(e.pane(Panes::Wrapping)->document()->text(), QStringLiteral("text"));  // shown, not just held
    // The shown text takes the pane's fixed-pitch font, not a default one.
    QVERIFY(QFontInfo(e.pane(Panes::Wrapping)->font()).fixedPitch());

    // The second toggle runs the callback again and overwrites switchedBeforeBox.
    e.WordWrap();
    QVERIFY(switchedBeforeBox);
    QVERIFY(!e.t.w().wordWrap().WordWrapOn());
    QVERIFY(!item->isChecked());
    QVERIFY(e.pane(Panes::Unwrapped)->isVisible());
    QVERIFY(!e.pane(Panes::Wrapping)->isVisible());

    // Each toggle shows exactly one box. Its two sentences are joined by a carriage return.
    QCOMPARE(e.t.host.boxes.size(), 2);
    QCOMPARE(e.t.host.boxes[0].prompt, QStringLiteral("Word Wrap is now on.\rLine counter has been disabled."));
    QCOMPARE(e.t.host.boxes[1].prompt, QStringLiteral("Word Wrap is now off.\rLine counter has been enabled."));
    for (const auto &box : e.t.host.boxes) {
        QCOMPARE(box.style, 64);
        QCOMPARE(box.title, QStringLiteral("Information"));
    }
    QCOMPARE(e.t.w().prompter().MsgResult(), qint16(1));
    QCOMPARE(e.t.w().documents().state().DocumentSaved, saved);
    QCOMPARE(e.t.w().undoSlots().lbldata(), QStringLiteral("snapshot"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("text"));
}

// Tracing the carets: "one two" is 7 characters. In the wrapping pane, End followed by "!" leaves
// that pane's caret at 8, and the text mirrors back into the unwrapped pane.
void TestEditor::wordWrapKeepsEachPanesOwnCaret()
{
    Editor e;
    QTest::keyClicks(e.pane(Panes::Unwrapped), QStringLiteral("one two"));
    e.WordWrap();
    // The newly shown pane comes up with its own caret: the start.
    QCOMPARE(e.panes().SelStart(Panes::Wrapping), 0);
    QCOMPARE(e.pane(Panes::Wrapping)->position(), 0);
    e.Focus(Panes::Wrapping);
    QTest::keyClick(e.pane(Panes::Wrapping), Qt::Key_End);
    QTest::keyClicks(e.pane(Panes::Wrapping), QStringLiteral("!"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("one two!"));
    QCOMPARE(e.panes().SelStart(Panes::Wrapping), 8);
    // Turning wrap off shows the unwrapped pane. It received the edited text while hidden, so its
    // caret was reset.
    e.WordWrap();
    // Back unwrapped: that pane was given the whole text, so its caret is at the start.
    QCOMPARE(e.pane(Panes::Unwrapped)->position(), 0);
    QCOMPARE(e.pane(Panes::Unwrapped)->document()->text(), QStringLiteral("one two!"));
    // With no change in between, a pane gets back the caret it had.
    e.panes().SetSelStart(Panes::Unwrapped, 3);
    // Two toggles with no edit in between give the unwrapped pane nothing new, so its caret stays
    // at 3.
    e.WordWrap();
    e.WordWrap();
    QCOMPARE(e.panes().SelStart(Panes::Unwrapped), 3);
}

// Keys go to QApplication::focusWidget(). "a" leaves the unwrapped caret at 1. The wrapping pane
// is shown with its caret at 0, so "b" gives "ba". The unwrapped pane then gets that text with its
// caret at 0, so "c" gives "cba".
void TestEditor::keysReachTheShownPaneAfterEachSwitch()
{
    Editor e;
    // Each key goes to whatever has the window's focus, as the keyboard's would.
    const auto type = [](const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
    type(QStringLiteral("a"));
    e.WordWrap();
    QCOMPARE(QApplication::focusWidget(), e.pane(Panes::Wrapping));
    type(QStringLiteral("b"));
    e.WordWrap();
    QCOMPARE(QApplication::focusWidget(), e.pane(Panes::Unwrapped));
    type(QStringLiteral("c"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("cba"));  // each shown pane's caret at the start
    // Switched while typing in the find box, the focus stays there.
    e.t.w().controls().txtfindwhat->setFocus();
    // QTRY_COMPARE retries until the focus has moved, or until it times out.
    QTRY_COMPARE(QApplication::focusWidget(), e.t.w().controls().txtfindwhat);
    e.WordWrap();
    QCOMPARE(QApplication::focusWidget(), e.t.w().controls().txtfindwhat);
}

// The text is set on the hidden unwrapped pane while wrap is on. It must reach the visible
// wrapping pane's document, with that pane's caret at the start.
void TestEditor::writingTxteditorWhileWrappedShowsInTxteditor2()
{
    Editor e;
    e.WordWrap();
    e.panes().SetText(Panes::Unwrapped, QStringLiteral("from a command"));
    QCOMPARE(e.pane(Panes::Wrapping)->document()->text(), QStringLiteral("from a command"));
    QCOMPARE(e.panes().SelStart(Panes::Wrapping), 0);
}

void TestEditor::readoutShowsPositionBeforeTheKey_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("col");
    QTest::addColumn<QString>("nextRow");
    QTest::addColumn<QString>("nextCol");
    // text: "ab\ncdef\ng"
    QTest::newRow("start") << 0 << int(Qt::Key_Right) << "Line: 1"
                           << "Col: 1"
                           << "Line: 1"
                           << "Col: 2";
    QTest::newRow("line 2 after 3 chars") << 6 << int(Qt::Key_Left) << "Line: 2"
                                          << "Col: 4"
                                          << "Line: 2"
                                          << "Col: 3";
    QTest::newRow("down from line 1") << 1 << int(Qt::Key_Down) << "Line: 1"
                                      << "Col: 2"
                                      << "Line: 2"
                                      << "Col: 2";
    QTest::newRow("end of text") << 9 << int(Qt::Key_Up) << "Line: 3"
                                 << "Col: 2"
                                 << "Line: 2"
                                 << "Col: 2";
}

void TestEditor::readoutShowsPositionBeforeTheKey()
{
    QFETCH(int, caret);
    QFETCH(int, key);
    Editor e;
    e.t.w().documents().loadText(QStringLiteral("ab\ncdef\ng"));
    e.panes().SetSelStart(Panes::Unwrapped, caret);
    // Qt::Key is stored as an int in the data table and cast back here.
    QTest::keyClick(e.pane(Panes::Unwrapped), Qt::Key(key));
    QTEST(e.Row(), "row");
    QTEST(e.Col(), "col");
    // Shift moves nothing, so the readout it triggers shows where the previous key left the caret.
    QTest::keyClick(e.pane(Panes::Unwrapped), Qt::Key_Shift);
    QTEST(e.Row(), "nextRow");
    QTEST(e.Col(), "nextCol");
    // Moving the caret changes nothing to save.
    QCOMPARE(e.t.w().documents().state().DocumentSaved, quint8(1));
}

void TestEditor::readoutFollowsMouseAndSelectionStart()
{
    Editor e;
    e.t.w().documents().loadText(QStringLiteral("first\nsecond line"));
    // A selection made backwards: the numbers are those of its start.
    e.pane(Panes::Unwrapped)->setSelection(15, 8);
    // Moving the mouse over the viewport refreshes the readout. QTRY_COMPARE waits for the refresh
    // to appear.
    QTest::mouseMove(e.pane(Panes::Unwrapped)->viewport(), QPoint(30, 30));
    QTRY_COMPARE(e.Row(), QStringLiteral("Line: 2"));
    QCOMPARE(e.Col(), QStringLiteral("Col: 3"));
    QCOMPARE(e.t.w().documents().state().DocumentSaved, quint8(1));  // the mouse marks nothing
}

// Each row gives a key, its modifiers and the text expected afterwards. The caret starts at 3, the
// end of "x\ny". So typing z appends, Return adds a line break and Backspace removes "y".
void TestEditor::keysThatChangeNothingLeaveDocumentSaved_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");  // the text after the key
    const QString same = QStringLiteral("x\ny");
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << same;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << same;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << same;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << same;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << same;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << same;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << same;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << same;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << same;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << same;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << same;
    QTest::newRow("typing") << int(Qt::Key_Z) << 0 << QStringLiteral("x\nyz");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << QStringLiteral("x\ny\n");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << QStringLiteral("x\n");
}

void TestEditor::keysThatChangeNothingLeaveDocumentSaved()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Editor e;
    e.t.w().documents().loadText(QStringLiteral("x\ny"));
    e.panes().SetSelStart(Panes::Unwrapped, 3);
    QTest::keyClick(e.pane(Panes::Unwrapped), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.Row(), QStringLiteral("Line: 2"));  // read before the key acts
    QCOMPARE(e.panes().Text(Panes::Unwrapped), expected);
    // Only a real change marks the document: a reader who only moved is not asked to save.
    QCOMPARE(e.t.w().documents().state().DocumentSaved, quint8(expected == QLatin1String("x\ny") ? 1 : 0));
}

void TestEditor::wrappedReadoutStaysAtLineOne()
{
    Editor e;
    e.panes().SetText(Panes::Unwrapped, QStringLiteral("a\nb\nc"));
    e.WordWrap();
    e.Focus(Panes::Wrapping);
    QTest::keyClick(e.pane(Panes::Wrapping), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(e.pane(Panes::Wrapping), QStringLiteral("dd"));
    QTest::keyClick(e.pane(Panes::Wrapping), Qt::Key_Left);
    QCOMPARE(e.Row(), QStringLiteral("Line: 1"));
    QCOMPARE(e.Col(), QStringLiteral("Col: 1"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("a\nb\ncdd"));
    // No mouse handler on the wrapping pane.
    e.t.w().controls().lblRow->setText(QStringLiteral("untouched"));
    QTest::mouseMove(e.pane(Panes::Wrapping)->viewport(), QPoint(10, 10));
    QCOMPARE(e.Row(), QStringLiteral("untouched"));
}

void TestEditor::selectionShowsOnlyWithFocus()
{
    Editor e;
    // Two lines of 40 'M' plus one line break make 81 characters, so Select(0, 81) covers the
    // whole text.
    e.t.w().documents().loadText(QString(40, QLatin1Char('M')) + QStringLiteral("\n") + QString(40, QLatin1Char('M')));
    e.Select(0, 81);
    // Pixels are compared only against the Active group's highlight colour.
    const QColor highlight = e.pane(Panes::Unwrapped)->palette().color(QPalette::Active, QPalette::Highlight);
    // Samples every second pixel in each direction of a grab of the viewport, and counts those
    // exactly equal to the highlight colour.
    auto highlighted = [&] {
        const QImage image = e.pane(Panes::Unwrapped)->viewport()->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                n += QColor(image.pixel(x, y)) == highlight;
        return n;
    };
    QVERIFY(highlighted() > 100);
    e.t.w().controls().txtfindwhat->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), e.t.w().controls().txtfindwhat);
    QCOMPARE(highlighted(), 0);
    QCOMPARE(e.panes().SelLength(Panes::Unwrapped), 81);  // still selected, only not shown
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
