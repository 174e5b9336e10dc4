// The editor view on its own: keys, mouse, drops, input methods, the
// accessible text, and what it lays out of large texts.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCharFormat>

#include "support/AccessibleListener.h"
#include "text/TextDocument.h"
#include "text/TextView.h"

namespace {
// A shown, focused view in a fixed-pitch font.
struct Shown
{
    // The view under test. Every test reaches the view and its document through this member.
    TextView view;
    // The window has to be shown and active before setFocus, or later key clicks have no focused
    // widget to go to. If the window never becomes active, qFatal stops the whole run instead of
    // failing one test, because no later test could pass without focus. The fixed font is
    // monospace, which cellAt and the cell-width checks rely on.
    explicit Shown(const QString &text, bool wraps = false, QSize size = QSize(400, 300))
    {
        view.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
        view.setWrapping(wraps);
        view.document()->setText(text);
        view.resize(size);
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            qFatal("view not active");
        view.setFocus();
    }
    // Reads the document rather than the view, so edits made through another view on the same
    // document show up here too.
    QString text() const { return view.document()->text(); }
    // The centre of the rectangle of the character at offset. Tests pass it as a viewport point to
    // mouse events, to offsetAt and to viewport()->rect().contains().
    QPoint at(qsizetype offset) const { return view.rectAt(offset).center(); }
};

// Where a part of a scroll bar (its thumb, the track below it) is drawn, as the bar's style places it.
QRect partOf(QScrollBar *bar, QStyle::SubControl part)
{
    // The option is filled by hand from the bar's present range, steps and position, so the
    // rectangle follows the thumb each time the function is called. Callers such as the page-click
    // loop call it again after every move.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // All parts are marked present, so the style lays out the arrows and both page areas as well
    // as the thumb.
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Drags a vertical bar's thumb to the bottom of its track with the mouse.
void dragThumbDown(QScrollBar *bar)
{
    // The target is 50 px below the bar's own bottom edge, past the end of the track, so the thumb
    // is pulled to its limit wherever it started.
    const QPoint from = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint to(from.x(), bar->height() + 50);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    // Four moves with the left button held go from the press point to the target. For a press at y
    // 20 on a 280 px bar, the target is y 330 and the moves reach y 98, 175, 253 and 330, because
    // QPoint division rounds.
    for (int k = 1; k <= 4; ++k) {
        const QPoint at = from + (to - from) * k / 4;
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

// Appends whole copies of unit until at least length characters are there, so the result can be
// longer than length by up to one unit minus a character. For example, 13-character units and a
// length of 300000 give 23077 copies, or 300001 characters. The unit must not be empty when length
// is positive.
QString repeated(const QString &unit, qsizetype length)
{
    QString out;
    while (out.size() < length)
        out += unit;
    return out;
}

// Cells before each offset of a line, counted as a terminal would: a tab to
// the next multiple of 8, a CJK ideograph two, a combining mark none.
qsizetype cellAt(const QString &line, qsizetype offset)
{
    // The count runs over the characters before offset only. For example, "ab\tc" gives 1 after
    // "a", 2 after "b", then (2 / 8 + 1) * 8 = 8 after the tab, and 9 after "c".
    qsizetype cell = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        const QChar c = line[i];
        // A tab moves to the next multiple of 8 even when the count is already on one, so a tab at
        // cell 8 goes to 16.
        if (c == QLatin1Char('\t'))
            cell = (cell / 8 + 1) * 8;
        else if (c.isMark())
            continue;
        else
            cell += c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff ? 2 : 1;
    }
    return cell;
}
}  // namespace

// Each private slot is one test. A slot whose name ends in _data supplies the rows for the slot of
// the same name without the suffix, which reads each row through QFETCH and QTEST.
class TestTextView : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void bareModifierKeepsTheColumn_data();
    void bareModifierKeepsTheColumn();
    void typingAndClipboard();
    void insertSwitchesOverwriting();
    void overwritingCaretIsABlock();
    void ctrlZoomsTheFont();
    void mouseSelects();
    void dropInsertsText();
    void twoViewsKeepTheirOwnCarets();
    void onlyVisibleLinesAreLaidOut();
    void caretBlinkLaysNothingOut();
    void longLineIsLaidOutByWindow_data();
    void longLineIsLaidOutByWindow();
    void rightToLeftLongLineIsLaidOutWhole();
    void wrappedRows();
    void wrappedBarCountsRows_data();
    void wrappedBarCountsRows();
    void controlCharactersAreShown_data();
    void controlCharactersAreShown();
    void accentedLettersAreOneCharacter_data();
    void accentedLettersAreOneCharacter();
    void pageKeysScroll();
    void inputMethodPreeditAndCommit();
    void accessibleTextAndCaret();
    void caretAndSelectionNewsAsPlainTextEdit();
    void wordsAndLinesAsPlainTextEdit();
    void wrappedRowsAreReadAsLines_data();
    void wrappedRowsAreReadAsLines();
    void attributesOfACharacter();
};

void TestTextView::keys_data()
{
    // anchor and caret are the offsets handed to setSelection before the keys. The expected
    // columns are the text, anchor and caret after all the keys of the row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedAnchor");
    QTest::addColumn<int>("expectedCaret");

    // Offsets in this text are: "one" 0 to 2, the first space 3, "two" 4 to 6, "three" 8 to 12,
    // the break 13, "four" 14 to 17, and the end 18.
    const QString words = QStringLiteral("one two three\nfour");
    QTest::newRow("ctrl+right to the next word") << words << 0 << 0 << "Ctrl+Right" << words << 4 << 4;
    // Starting at the end of "three" (13), the first Ctrl+Left goes to its start, 8, and the
    // second goes to the start of "two", 4.
    QTest::newRow("ctrl+left twice") << words << 13 << 13 << "Ctrl+Left, Ctrl+Left" << words << 4 << 4;
    QTest::newRow("shift+end selects to the line end") << words << 4 << 4 << "Shift+End" << words << 4 << 13;
    QTest::newRow("home on the second line") << words << 16 << 16 << "Home" << words << 14 << 14;
    QTest::newRow("ctrl+end") << words << 2 << 2 << "Ctrl+End" << words << 18 << 18;
    QTest::newRow("ctrl+shift+home") << words << 16 << 16 << "Ctrl+Shift+Home" << words << 16 << 0;
    // Each Ctrl+Shift+Right moves the caret to the start of the next word while the anchor stays
    // at 0: first to 4, then to 8.
    QTest::newRow("shift+ctrl+right extends by words")
            << words << 0 << 0 << "Ctrl+Shift+Right, Ctrl+Shift+Right" << words << 0 << 8;
    // The lines start at offsets 0, 7 and 10. The middle line "ab" ends at 9.
    const QString column = QStringLiteral("abcdef\nab\nabcdef");
    // Column 5 does not exist on "ab", so the caret stops at that line's end, 9.
    QTest::newRow("down to a short line") << column << 5 << 5 << "Down" << column << 9 << 9;
    // The second Down goes back to the remembered column 5 on the third line: 10 + 5 = 15.
    QTest::newRow("down twice keeps the column") << column << 5 << 5 << "Down, Down" << column << 15 << 15;
    // Up from 15 is clamped to the end of the short line, 9, and the anchor stays at 15.
    QTest::newRow("shift+up selects") << column << 15 << 15 << "Shift+Up" << column << 15 << 9;
    // With anchor 1 and caret 4, Left collapses the selection to its start and does not step left
    // from the caret.
    QTest::newRow("left collapses a selection") << "abcdef" << 1 << 4 << "Left"
                                                << "abcdef" << 1 << 1;
    // The emoji is a surrogate pair at offsets 1 and 2, so "b" is at 3.
    const QString pair = QStringLiteral("a\U0001F600b");
    QTest::newRow("right steps over a surrogate pair") << pair << 1 << 1 << "Right" << pair << 3 << 3;
    QTest::newRow("delete takes a surrogate pair") << pair << 1 << 1 << "Del"
                                                   << "ab" << 1 << 1;
    QTest::newRow("backspace") << "abc" << 3 << 3 << "Backspace"
                               << "ab" << 2 << 2;
    QTest::newRow("ctrl+backspace takes a word") << "one two" << 7 << 7 << "Ctrl+Backspace"
                                                 << "one " << 4 << 4;
    QTest::newRow("ctrl+delete takes a word") << "one two" << 0 << 0 << "Ctrl+Del"
                                              << "two" << 0 << 0;
    QTest::newRow("backspace takes the selection") << "abcdef" << 1 << 4 << "Backspace"
                                                   << "aef" << 1 << 1;
    QTest::newRow("return breaks the line") << "ab" << 1 << 1 << "Return"
                                            << "a\nb" << 2 << 2;
    QTest::newRow("tab types a tab") << "ab" << 1 << 1 << "Tab"
                                     << "a\tb" << 2 << 2;
    // QKeySequence gives uppercase key codes, so the typed letter is an uppercase X. It replaces
    // "bcd" and leaves the caret after itself, at 2.
    QTest::newRow("typing replaces the selection") << "abcdef" << 1 << 4 << "X"
                                                   << "aXef" << 2 << 2;
}

void TestTextView::keys()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    Shown s(text);
    s.view.setSelection(anchor, caret);
    // The string is split at ", " into at most four key combinations, the most a QKeySequence
    // holds.
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination key = sequence[i];
        // A plain letter is typed through keyClicks so that it arrives as text, and becomes the
        // uppercase character of its key code. Any other combination, such as Return or Ctrl+Del,
        // is sent as a key press with its modifiers.
        const QString typed =
                key.keyboardModifiers() == Qt::NoModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z
                        ? QString(QChar(key.key()))
                        : QString();
        if (!typed.isEmpty())
            QTest::keyClicks(&s.view, typed);
        else
            QTest::keyClick(&s.view, key.key(), key.keyboardModifiers());
    }
    QTEST(s.text(), "expected");
    // anchor() and position() are converted to int to match the int columns that QTEST compares
    // them with.
    QTEST(int(s.view.anchor()), "expectedAnchor");
    QTEST(int(s.view.position()), "expectedCaret");
}

void TestTextView::bareModifierKeepsTheColumn_data()
{
    QTest::addColumn<int>("modifier");
    QTest::addColumn<bool>("wraps");
    // Each modifier is tried with wrapping both off and on, so the remembered column is checked in
    // both layouts.
    for (bool wraps : {false, true}) {
        QTest::addRow("shift%s", wraps ? ", wrapped" : "") << int(Qt::Key_Shift) << wraps;
        QTest::addRow("ctrl%s", wraps ? ", wrapped" : "") << int(Qt::Key_Control) << wraps;
        QTest::addRow("alt%s", wraps ? ", wrapped" : "") << int(Qt::Key_Alt) << wraps;
    }
}

void TestTextView::bareModifierKeepsTheColumn()
{
    QFETCH(int, modifier);
    QFETCH(bool, wraps);
    Shown s(QStringLiteral("abcdef\nab\nabcdef"), wraps);
    s.view.setSelection(5, 5);
    QTest::keyClick(&s.view, Qt::Key_Down);
    // Down from column 5 of "abcdef" lands at the end of "ab", offset 9, and the view remembers
    // column 5.
    QCOMPARE(s.view.position(), 9);  // the end of the short line
    // A bare Shift, Ctrl or Alt click must not reset the remembered column, or the next Down would
    // use column 2 and land at 12.
    QTest::keyClick(&s.view, Qt::Key(modifier));
    QTest::keyClick(&s.view, Qt::Key_Down);
    QCOMPARE(s.view.position(), 15);  // the column of the first line again
    // Any other key that moves forgets it.
    s.view.setSelection(5, 5);
    QTest::keyClick(&s.view, Qt::Key_Down);
    QTest::keyClick(&s.view, Qt::Key_Left);
    QTest::keyClick(&s.view, Qt::Key_Down);
    // Left from 9 goes to 8, which is column 1 of "ab". That column replaces the remembered one,
    // so Down lands at 10 + 1 = 11.
    QCOMPARE(s.view.position(), 11);
}

void TestTextView::typingAndClipboard()
{
    // The braces construct from an empty text. With parentheses the line would be read as a
    // function declaration.
    Shown s{QString()};
    QTest::keyClicks(&s.view, QStringLiteral("hello world"));
    QCOMPARE(s.text(), QStringLiteral("hello world"));
    // Ctrl+A selects all 11 characters, and Ctrl+C puts them on the system clipboard.
    QTest::keyClick(&s.view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&s.view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello world"));
    QTest::keyClick(&s.view, Qt::Key_End);
    QTest::keyClick(&s.view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.text(), QStringLiteral("hello worldhello world"));
    s.view.setSelection(0, 6);
    // Ctrl+X removes offsets 0 to 5, "hello ", from the text and puts them on the clipboard.
    QTest::keyClick(&s.view, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(s.text(), QStringLiteral("worldhello world"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello "));
    // Pasted line breaks of any kind arrive as '\n'.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc"));
    s.view.setSelection(0, 0);
    QTest::keyClick(&s.view, Qt::Key_V, Qt::ControlModifier);
    // "\r\n" becomes a single "\n" and a lone "\r" becomes "\n", so five characters are inserted
    // and the caret ends at 5.
    QCOMPARE(s.text(), QStringLiteral("a\nb\ncworldhello world"));
    QCOMPARE(s.view.position(), 5);
}

void TestTextView::insertSwitchesOverwriting()
{
    Shown s(QStringLiteral("abc\nde"));
    s.view.setSelection(1, 1);
    QTest::keyClick(&s.view, Qt::Key_Insert);
    // Insert switches the view to overwriting without changing the text.
    QVERIFY(s.view.overwriteMode());
    QTest::keyClicks(&s.view, QStringLiteral("XY"));
    // Starting at 1, "X" replaces "b" and "Y" replaces "c", so the line keeps its length.
    QCOMPARE(s.text(), QStringLiteral("aXY\nde"));
    // At the end of a line nothing is replaced: the line break stays.
    QTest::keyClicks(&s.view, QStringLiteral("Z"));
    QCOMPARE(s.text(), QStringLiteral("aXYZ\nde"));
    // A tab replaces as a letter does; a selection is replaced as ever.
    s.view.setSelection(5, 5);
    QTest::keyClick(&s.view, Qt::Key_Tab);
    // In "aXYZ\nde", offset 5 is "d", and the tab replaces it the way a letter would.
    QCOMPARE(s.text(), QStringLiteral("aXYZ\n\te"));
    s.view.setSelection(0, 2);
    QTest::keyClicks(&s.view, QStringLiteral("q"));
    // Selecting "aX" (0 to 2) and typing "q" replaces the whole selection and leaves the caret at
    // 1, even in overwrite mode.
    QCOMPARE(s.text(), QStringLiteral("qYZ\n\te"));
    // Insert again: typing inserts.
    QTest::keyClick(&s.view, Qt::Key_Insert);
    QVERIFY(!s.view.overwriteMode());
    QTest::keyClicks(&s.view, QStringLiteral("r"));
    // With overwriting off, "r" is inserted at 1 and "Y" stays.
    QCOMPARE(s.text(), QStringLiteral("qrYZ\n\te"));
}

void TestTextView::overwritingCaretIsABlock()
{
    Shown s(QStringLiteral("abc"));
    // The dark share of the cell of "b", with the caret before it.
    auto darkInCell = [&] {
        s.view.setSelection(1, 1);  // the caret shows at once after a move
        const QImage image = s.view.viewport()->grab().toImage();
        // The cell spans from the left edge of "b" to one pixel before the left edge of "c", over
        // the full row height.
        const QRect cell(s.view.rectAt(1).topLeft(), s.view.rectAt(2).bottomLeft() - QPoint(1, 0));
        int dark = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        // The share of pixels darker than mid-grey. A thin caret bar with a dark letter covers
        // little of the cell, while a solid block covers most of it.
        return double(dark) / (cell.width() * cell.height());
    };
    QVERIFY(darkInCell() < 0.4);  // a bar and a letter
    QTest::keyClick(&s.view, Qt::Key_Insert);
    // After Insert, the caret drawn at offset 1 must be a block that fills the cell.
    QVERIFY(darkInCell() > 0.6);  // a block with the letter light on it
}

void TestTextView::ctrlZoomsTheFont()
{
    Shown s(QStringLiteral("abc\ndef"));
    const QFont given = s.view.font();
    // The row height at the starting size, for comparing after zooming in.
    const int rowHeight = s.view.rectAt(0).height();
    // Ctrl+Plus and Ctrl+Equal each add one point, so 10 points become 12.
    QTest::keyClick(&s.view, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&s.view, Qt::Key_Equal, Qt::ControlModifier);  // the same key without Shift
    QCOMPARE(s.view.font().pointSizeF(), given.pointSizeF() + 2);
    QVERIFY(s.view.rectAt(0).height() > rowHeight);
    QTest::keyClick(&s.view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(s.view.font().pointSizeF(), given.pointSizeF() + 1);
    // Ctrl and the wheel, a notch up and then two down.
    const QPoint at = s.at(1);
    // One wheel notch is 120 units of angleDelta. +120 zooms from 11 to 12, and -240, two notches,
    // zooms back to 10. The events carry Ctrl and are sent to the viewport, where wheel input
    // arrives.
    for (int delta : {120, -240}) {
        QWheelEvent wheel(at, s.view.viewport()->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(s.view.viewport(), &wheel);
    }
    QCOMPARE(s.view.font().pointSizeF(), given.pointSizeF());
    QTest::keyClick(&s.view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(s.view.font().pointSizeF(), given.pointSizeF() - 1);
    // Ctrl+0 restores the font the view was given and sets zoom() back to 0, whatever the steps
    // before.
    QTest::keyClick(&s.view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(s.view.font(), given);
    QCOMPARE(s.view.zoom(), 0);
    // Zooming changes no text and never goes below a point.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&s.view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(s.view.font().pointSizeF(), 1.0);
    QCOMPARE(s.text(), QStringLiteral("abc\ndef"));
}

void TestTextView::mouseSelects()
{
    // Offsets: "alpha" 0 to 4, the space 5, "beta" 6 to 9, the break 10, "gamma" 11 to 15, the
    // space 16, "delta" 17 to 21.
    Shown s(QStringLiteral("alpha beta\ngamma delta"));
    QWidget *vp = s.view.viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, s.at(7));
    QCOMPARE(s.view.position(), 7);
    QVERIFY(!s.view.hasSelection());
    // A Shift-click moves the caret and keeps the anchor where the earlier click put it.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, s.at(2));
    QCOMPARE(s.view.anchor(), 7);
    QCOMPARE(s.view.position(), 2);

    // A double click inside "beta" selects the whole word, from 6 to 10.
    QTest::mouseDClick(vp, Qt::LeftButton, {}, s.at(8));
    QCOMPARE(s.view.selectedText(), QStringLiteral("beta"));
    // A third click soon after selects the line.
    QTest::mousePress(vp, Qt::LeftButton, {}, s.at(8));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, s.at(8));
    QCOMPARE(s.view.selectedText(), QStringLiteral("alpha beta"));
    // Waiting out the double-click interval keeps the next click from being counted as a fourth
    // click of the same series.
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    // A drag from one line into the next (a press inside a selection would drag it).
    QTest::mouseClick(vp, Qt::LeftButton, {}, s.at(16));
    QTest::mousePress(vp, Qt::LeftButton, {}, s.at(1));
    // A single move to 14 is enough for the view to extend the selection from 1 to 14, across the
    // line break.
    QTest::mouseMove(vp, s.at(14));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, s.at(14));
    QCOMPARE(s.view.anchor(), 1);
    QCOMPARE(s.view.position(), 14);
    QCOMPARE(s.view.selectedText(), QStringLiteral("lpha beta\ngam"));
    QCOMPARE(s.text(), QStringLiteral("alpha beta\ngamma delta"));  // selecting changes nothing
}

void TestTextView::dropInsertsText()
{
    Shown s(QStringLiteral("one three"));
    QMimeData mime;
    mime.setText(QStringLiteral("two "));
    const QPointF where = s.at(4);
    // The drop is sent only after the view accepts the enter event, in the same order a real drag
    // and drop follows.
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(s.view.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // Dropping at the centre of offset 4 inserts the text before "three".
    QDropEvent drop(where, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(s.view.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(s.text(), QStringLiteral("one two three"));
    QCOMPARE(s.view.selectedText(), QStringLiteral("two "));  // the dropped text stays selected

    // What carries no text is refused and changes nothing.
    QMimeData image;
    // This data has no text format, only an image type, so the view has nothing it can insert.
    image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QDragEnterEvent refused(where.toPoint(), Qt::CopyAction, &image, Qt::LeftButton, {});
    QApplication::sendEvent(s.view.viewport(), &refused);
    QVERIFY(!refused.isAccepted());
    QCOMPARE(s.text(), QStringLiteral("one two three"));
}

void TestTextView::twoViewsKeepTheirOwnCarets()
{
    Shown a(QStringLiteral("0123456789"));
    // A second view on the same document, wrapped and narrower, so the two views also differ in
    // layout.
    TextView b;
    b.setWrapping(true);
    b.setDocument(a.view.document());
    b.resize(200, 100);
    b.show();
    // b selects "67": anchor 6, caret 8.
    b.setSelection(6, 8);
    a.view.setFocus();
    a.view.setSelection(2, 2);
    // Typing two characters at offset 2 in view a shifts everything after them in the shared
    // document by two.
    QTest::keyClicks(&a.view, QStringLiteral("ab"));
    QCOMPARE(b.document()->text(), QStringLiteral("01ab23456789"));
    QCOMPARE(a.view.position(), 4);
    // The other view's selection moves with the text it covers.
    QCOMPARE(b.selectedText(), QStringLiteral("67"));
    // b's anchor moves from 6 to 8 and its caret from 8 to 10, so the selection still covers "67".
    QCOMPARE(b.anchor(), 8);
    QCOMPARE(b.position(), 10);
}

void TestTextView::onlyVisibleLinesAreLaidOut()
{
    QString text;
    // 200000 lines plus an empty last line after the final break.
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("line %1 of a long document\n").arg(i);
    Shown s(text);
    // A short wait lets painting and any deferred layout finish before the counter is read.
    QTest::qWait(20);
    // The rows that fit in the viewport, plus two for partial rows at the top and bottom. For
    // example, a 290 px viewport with 16 px line spacing gives 18 + 2 = 20.
    const qsizetype rows = s.view.viewport()->height() / s.view.fontMetrics().lineSpacing() + 2;
    QVERIFY2(s.view.layoutsBuilt() <= rows, qPrintable(QString::number(s.view.layoutsBuilt())));

    QTest::keyClick(&s.view, Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(s.view.position(), s.view.document()->length());
    // Ctrl+End puts the caret at the very end, so the view must have scrolled to one of the last
    // thousand lines.
    QVERIFY(s.view.firstVisibleLine() > 199000);
    // The bound covers the first page, the last page and some margin, far fewer than the 200000
    // lines between them.
    QVERIFY2(s.view.layoutsBuilt() <= 3 * rows, qPrintable(QString::number(s.view.layoutsBuilt())));

    // A key typed in a line lays out that line again, and no other.
    QTest::keyClick(&s.view, Qt::Key_Up);
    QTest::qWait(20);
    const qsizetype before = s.view.layoutsBuilt();
    QTest::keyClicks(&s.view, QStringLiteral("x"));
    QTest::qWait(20);
    // The typed character relays its own line exactly once, with no other line laid out again.
    QCOMPARE(s.view.layoutsBuilt(), before + 1);
}

void TestTextView::caretBlinkLaysNothingOut()
{
    // A single line of 300000 characters with no break, so any layout touches the whole line.
    Shown s(repeated(QStringLiteral("a line that does not end "), 300000));
    s.view.setSelection(150000, 150000);
    QTest::qWait(50);
    const qsizetype layouts = s.view.layoutsBuilt();
    // cursorFlashTime is one full blink cycle in milliseconds. Twice that covers several caret
    // toggles, and qMax keeps a 300 ms wait when blinking is off and the value is 0.
    QTest::qWait(qMax(300, QApplication::cursorFlashTime() * 2));
    // Repainting the caret as it blinks must reuse the existing layouts.
    QCOMPARE(s.view.layoutsBuilt(), layouts);
}

void TestTextView::longLineIsLaidOutByWindow_data()
{
    QTest::addColumn<QString>("unit");
    // Each unit exercises a different rule of cellAt: tabs, double-width ideographs, and combining
    // marks.
    QTest::newRow("tabs") << QStringLiteral("ab\tcdefghij\tk");
    QTest::newRow("wide characters") << QStringLiteral("ab\u6f22\u5b57\tc");
    QTest::newRow("combining marks") << QStringLiteral("e\u0301x\to\u0308o");
}

void TestTextView::longLineIsLaidOutByWindow()
{
    QFETCH(QString, unit);
    const QString line = repeated(unit, 300000);
    Shown s(line + QStringLiteral("\nshort"));
    // Each offset is tried in turn: the middle, near the end, and near the start.
    for (const qsizetype middle : {qsizetype(150000), qsizetype(299000), qsizetype(7)}) {
        qsizetype k = middle;
        // The offset is moved forward past any marks so the caret sits at the start of a cluster.
        while (line[k].isMark())
            ++k;
        s.view.setSelection(k, k);
        QTest::qWait(20);
        // The caret is where the user sees it: a click there puts it back.
        QVERIFY(s.view.viewport()->rect().contains(s.at(k)));
        // A click at the centre of the caret's cell must map back to the same offset.
        QCOMPARE(s.view.offsetAt(s.at(k)), k);
        // Neighbours within sight keep the line's own columns.
        qsizetype j = k + 40;
        while (line[j].isMark())
            ++j;
        const qreal cellWidth = QFontMetricsF(s.view.font()).horizontalAdvance(QLatin1Char('x'));
        // The expected distance is the cellAt difference times the width of one "x". For example,
        // between offsets 0 and 3 of "ab\tc" that is 8 cells.
        const qreal expected = (cellAt(line, j) - cellAt(line, k)) * cellWidth;
        const qreal measured = s.view.rectAt(j).x() - s.view.rectAt(k).x();
        if (!unit.contains(QChar(0x6f22)))  // wide glyphs come from another font: only their order is sure
            QVERIFY2(qAbs(measured - expected) <= 1,
                     qPrintable(QStringLiteral("%1 vs %2").arg(measured).arg(expected)));
        else
            QVERIFY(measured > 0);
    }
    // Far fewer than the 300001 characters of the line are laid out, so only a window around each
    // caret position is laid out.
    QVERIFY2(s.view.charactersLaidOut() < 30000, qPrintable(QString::number(s.view.charactersLaidOut())));
    // Typing in the middle of it edits the right place.
    s.view.setSelection(150001, 150001);
    QTest::keyClicks(&s.view, QStringLiteral("Z"));
    // The "Z" typed at 150001 must land between the original characters at 150000 and 150001,
    // which means the window's offsets map back to the buffer.
    QCOMPARE(s.view.document()->buffer().mid(150000, 3), line.mid(150000, 1) + QLatin1Char('Z') + line.mid(150001, 1));
}

void TestTextView::rightToLeftLongLineIsLaidOutWhole()
{
    // A mix of Latin and right-to-left letters with spaces, 9 characters per unit. A length of
    // 20000 gives 2223 copies, or 20007 characters.
    const QString line = repeated(QStringLiteral("abc \u05e9\u05dc\u05d5\u05dd "), 20000);
    Shown s(line);
    s.view.setSelection(10000, 10000);
    QTest::qWait(20);
    // Unlike the left-to-right case, the whole line is laid out here.
    QVERIFY(s.view.charactersLaidOut() >= line.size());
    QCOMPARE(s.view.offsetAt(s.at(10000)), 10000);
}

void TestTextView::wrappedRows()
{
    // "word " 40 times is exactly 200 characters, and trimmed() drops the last space, leaving 199.
    const QString words = repeated(QStringLiteral("word "), 200).trimmed();
    Shown s(words + QStringLiteral("\nnext"), true, QSize(200, 300));
    // With wrapping on, nothing is wider than the view, so the horizontal bar has no range.
    QCOMPARE(s.view.horizontalScrollBar()->maximum(), 0);
    // End stops at the end of the row, not of the line; Down moves one row.
    QTest::keyClick(&s.view, Qt::Key_End);
    const qsizetype rowEnd = s.view.position();
    // End stops at the end of the first row. That row holds fewer than 100 characters at a 200 px
    // width.
    QVERIFY(rowEnd > 0 && rowEnd < 100);
    QCOMPARE(s.view.rectAt(rowEnd).y(), s.view.rectAt(0).y());
    QTest::keyClick(&s.view, Qt::Key_Home);
    QTest::keyClick(&s.view, Qt::Key_Down);
    QVERIFY(s.view.position() > 0 && s.view.position() < words.size());
    // Down lands exactly one row height below the first row.
    QCOMPARE(s.view.rectAt(s.view.position()).y(), s.view.rectAt(0).y() + s.view.rectAt(0).height());
    // A long line with no spaces breaks anywhere.
    const QString solid = repeated(QStringLiteral("x"), 10000);
    s.view.document()->setText(solid);
    s.view.setSelection(9999, 9999);
    QTest::qWait(20);
    // The caret on the last of 10000 "x" characters is scrolled into view even though the line has
    // no break points.
    QVERIFY(s.view.viewport()->rect().contains(s.at(9999)));
    QCOMPARE(s.view.offsetAt(s.at(9999)), 9999);
    // A narrower view wraps into more rows; the caret's text stays in sight.
    s.view.setSelection(5000, 5000);
    // Narrowing the view re-wraps the line into more rows, and the view must keep offset 5000 on
    // screen.
    s.view.resize(150, 300);
    QTest::qWait(20);
    QVERIFY(s.view.viewport()->rect().contains(s.at(5000)));
    QCOMPARE(s.view.offsetAt(s.at(5000)), 5000);
}

void TestTextView::wrappedBarCountsRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("drag");
    QString lines;
    for (int i = 0; i < 300; ++i)
        lines += repeated(QStringLiteral("row%1 ").arg(i), 100) + QLatin1Char('\n');
    lines += QStringLiteral("the end");
    QTest::newRow("lines of three rows, dragged") << lines << true;
    QTest::newRow("lines of three rows, track clicked") << lines << false;
    // 3000 characters of words plus "last", 3004 in all.
    const QString one = repeated(QStringLiteral("word "), 3000) + QStringLiteral("last");
    QTest::newRow("one long line, dragged") << one << true;
    // Ten copies of that line are joined with no break between them, 30040 characters in one line.
    QTest::newRow("one line laid out by rows, track clicked") << repeated(one, 30000) << false;
}

void TestTextView::wrappedBarCountsRows()
{
    QFETCH(QString, text);
    QFETCH(bool, drag);
    Shown s(text, true);
    QScrollBar *bar = s.view.verticalScrollBar();
    QTest::qWait(20);
    // Wrapped rows count toward the scroll range, so even a single line with no break gives the
    // bar a range.
    QVERIFY(bar->maximum() > 0);  // even a single line scrolls through its rows
    if (drag) {
        dragThumbDown(bar);
    } else {
        // Clicks on the track below the thumb, a page each, down to the end
        // (and on the arrow once the track below is too thin to hit).
        for (int k = 0; k < 20000 && bar->value() < bar->maximum(); ++k) {
            const QRect below = partOf(bar, QStyle::SC_ScrollBarAddPage);
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              (below.height() > 2 ? below : partOf(bar, QStyle::SC_ScrollBarAddLine)).center());
            QApplication::processEvents();
        }
    }
    QTest::qWait(20);
    QCOMPARE(bar->value(), bar->maximum());
    // The last page is full: the end of the text sits in its last row, and its first row shows text.
    const QRect viewport = s.view.viewport()->rect();
    // The rectangle of the end of the text, just past its last character.
    const QRect end = s.view.rectAt(text.size());
    const int rowHeight = end.height();
    QVERIFY2(viewport.contains(end), qPrintable(QStringLiteral("end at %1").arg(end.y())));
    // The end must lie within the last two rows of the page. This is the "page is full" check, so
    // the last page is not mostly empty.
    QVERIFY(end.bottom() > viewport.height() - 2 * rowHeight);
    const qsizetype topLeft = s.view.offsetAt(QPoint(5, 5));
    // The character at the top left must be more than 20 characters before the end, so the top row
    // holds text and is not blank.
    QVERIFY(topLeft < text.size() - 20);
    // Everything in sight is laid out: the range is exact there. The rows
    // above the page and in it add up to the end of the range.
    const int rowsShown = (s.view.rectAt(text.size()).y() - s.view.rectAt(topLeft).y()) / rowHeight + 1;
    QCOMPARE(rowsShown, bar->pageStep());
    // Back up by the bar as well: the first row is at the top again.
    bar->setValue(0);
    QTest::qWait(20);
    QCOMPARE(s.view.offsetAt(QPoint(5, 5)), 0);
    // Typing at the end after a drag keeps the page full.
    if (drag) {
        dragThumbDown(bar);
        s.view.setSelection(text.size(), text.size());
        QTest::keyClicks(&s.view, QStringLiteral("!!"));
        QTest::qWait(20);
        // The viewport rectangle saved before still applies, because the view is not resized. The
        // two added characters must stay on the full last page.
        QVERIFY(viewport.contains(s.view.rectAt(text.size() + 2)));
        QCOMPARE(s.view.document()->text().right(3), text.right(1) + QStringLiteral("!!"));
    }
}

void TestTextView::controlCharactersAreShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");  // where the controls start
    QTest::addColumn<bool>("wraps");
    // "a", then each control character followed by "b", 13 characters in all. The controls sit at
    // odd distances 1, 3, ..., 11 from the start.
    QString controls = QStringLiteral("a");
    for (const char16_t c : {u'\0', u'\x01', u'\x1b', u'\x7f', u'\x85', u'\x9f'})
        controls += QChar(c) + QStringLiteral("b");
    QTest::newRow("a short line") << controls << 0 << false;
    QTest::newRow("a short line, wrapped") << controls << 0 << true;
    const QString before = repeated(QStringLiteral("x"), 6000);
    // In the long row, 6000 "x" before and after put the controls far inside one line, with from
    // at 6000.
    QTest::newRow("a long line") << before + controls + before << int(before.size()) << false;
}

void TestTextView::controlCharactersAreShown()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, wraps);
    Shown s(text, wraps);
    // The caret starts on "a" so the loop can step to each control in turn.
    s.view.setSelection(from, from);
    QTest::qWait(20);
    const QImage shot = s.view.viewport()->grab().toImage();
    // A pixel near the bottom right corner of the viewport, away from the text, used as the
    // background colour.
    const QRgb base = shot.pixel(shot.width() - 2, shot.height() - 2);
    for (int i = from + 1; i < from + 12; i += 2) {
        // Right steps over the control as one character.
        QTest::keyClick(&s.view, Qt::Key_Right);
        QCOMPARE(s.view.position(), qsizetype(i));
        QTest::keyClick(&s.view, Qt::Key_Right);
        QCOMPARE(s.view.position(), qsizetype(i + 1));
        // It takes a cell, and something is drawn in it.
        const QRect cell(s.view.rectAt(i).topLeft(), s.view.rectAt(i + 1).bottomLeft());
        QVERIFY2(cell.width() >= 5,
                 qPrintable(QStringLiteral("U+%1 is %2 px wide").arg(int(text[i].unicode()), 4, 16).arg(cell.width())));
        int inked = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                inked += shot.pixel(x, y) != base;
        QVERIFY2(inked > 10, qPrintable(QStringLiteral("U+%1 is not drawn").arg(int(text[i].unicode()), 4, 16)));
    }
    // The text is kept as it was.
    QCOMPARE(s.text(), text);
}

void TestTextView::accentedLettersAreOneCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");  // where the clusters start
    QTest::addColumn<bool>("wraps");
    // e + acute, a + diaeresis + dot below, then a plain letter each.
    const QString clusters = QStringLiteral("e\u0301xa\u0308\u0323y");
    QTest::newRow("a short line") << clusters << 0 << false;
    QTest::newRow("a short line, wrapped") << clusters << 0 << true;
    const QString before = repeated(QStringLiteral("x"), 6000);
    QTest::newRow("a long line") << before + clusters + before << int(before.size()) << false;
    QTest::newRow("a long line, wrapped") << before + clusters + before << int(before.size()) << true;
}

void TestTextView::accentedLettersAreOneCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, wraps);
    Shown s(text, wraps);
    // The editor's font skips shaping where it can, for speed.
    QFont font = s.view.font();
    // PreferNoShaping is set after the view is built, so the checks below run with shaping
    // switched off in the font.
    font.setStyleStrategy(QFont::PreferNoShaping);
    s.view.setFont(font);
    s.view.setSelection(from, from);
    QTest::qWait(20);
    // Drawn shaped: a letter with its marks takes one cell, as a plain letter does.
    const int cell = s.view.rectAt(from + 3).x() - s.view.rectAt(from + 2).x();
    QVERIFY(cell > 0);
    // "e" with its acute, from 0 to 2, takes one cell, within a pixel.
    QVERIFY(qAbs(s.view.rectAt(from + 2).x() - s.view.rectAt(from).x() - cell) <= 1);
    // "a" with its two marks, from 3 to 6, also takes one cell.
    QVERIFY(qAbs(s.view.rectAt(from + 6).x() - s.view.rectAt(from + 3).x() - cell) <= 1);
    // Right and Left step over whole clusters, and so does a selection.
    const QList<int> stops = {2, 3, 6, 7};
    for (const int stop : stops) {
        QTest::keyClick(&s.view, Qt::Key_Right);
        QCOMPARE(s.view.position(), qsizetype(from + stop));
    }
    // Going back from 7, Left stops at 6, 3, 2 and then 0. k = -1 stands for the start of the
    // text.
    for (int k = stops.size() - 2; k >= -1; --k) {
        QTest::keyClick(&s.view, Qt::Key_Left);
        QCOMPARE(s.view.position(), qsizetype(from + (k >= 0 ? stops[k] : 0)));
    }
    QTest::keyClick(&s.view, Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right from 0 selects the whole first cluster, both of its characters.
    QCOMPARE(s.view.selectedText(), QStringLiteral("e\u0301"));
    // Delete and Backspace take a whole cluster.
    QTest::keyClick(&s.view, Qt::Key_Left);
    // Left collapses that selection to 0, and Delete takes e with its acute, two characters.
    QTest::keyClick(&s.view, Qt::Key_Delete);
    QCOMPARE(s.text().mid(from, 5), QStringLiteral("xa\u0308\u0323y"));
    QTest::keyClick(&s.view, Qt::Key_Right);
    QTest::keyClick(&s.view, Qt::Key_Right);
    // After the deletion the text is x, a, two marks, y. Two Rights go to 1 and then past the
    // cluster to 4, and Backspace takes all three characters of the cluster.
    QTest::keyClick(&s.view, Qt::Key_Backspace);
    QCOMPARE(s.text().mid(from, 2), QStringLiteral("xy"));
    // The caret is left just after "x".
    QCOMPARE(s.view.position(), qsizetype(from + 1));
}

void TestTextView::pageKeysScroll()
{
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    Shown s(text);
    QTest::keyClick(&s.view, Qt::Key_PageDown);
    // After PageDown the line at the top, used as the size of one page in lines.
    const qsizetype page = s.view.firstVisibleLine();
    QVERIFY(page > 5);
    // The caret is moved onto the new top line.
    QCOMPARE(s.view.document()->buffer().lineOf(s.view.position()), page);
    QTest::keyClick(&s.view, Qt::Key_PageDown, Qt::ShiftModifier);
    // Shift+PageDown keeps the anchor at the start of the page line, where the caret was before,
    // and extends the selection.
    QCOMPARE(s.view.anchor(), s.view.document()->buffer().lineStart(page));
    QCOMPARE(s.view.document()->buffer().lineOf(s.view.position()), 2 * page);
    QTest::keyClick(&s.view, Qt::Key_PageUp);
    QTest::keyClick(&s.view, Qt::Key_PageUp);
    QCOMPARE(s.view.firstVisibleLine(), 0);
    QCOMPARE(s.view.position(), 0);
}

void TestTextView::inputMethodPreeditAndCommit()
{
    Shown s(QStringLiteral("ab"));
    QCOMPARE(s.view.position(), 0);  // a newly set text starts at its start
    s.view.setSelection(1, 1);
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // The underline covers both preedit characters, and the Cursor attribute puts the preedit
    // caret after them, at 2.
    const QList<QInputMethodEvent::Attribute> attributes{{QInputMethodEvent::TextFormat, 0, 2, underline},
                                                         {QInputMethodEvent::Cursor, 2, 1, QVariant()}};
    QInputMethodEvent preedit(QStringLiteral("ni"), attributes);
    QApplication::sendEvent(&s.view, &preedit);
    // Shown at the caret, not yet in the text.
    QCOMPARE(s.text(), QStringLiteral("ab"));
    QCOMPARE(s.view.preeditText(), QStringLiteral("ni"));
    // The caret is drawn after the preedit, to the right of where offset 1 starts.
    QVERIFY(s.view.caretRect().x() > s.view.rectAt(1).x());
    QCOMPARE(s.view.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("ab"));
    // The cursor position reported to the input method is the document offset 1, not counting the
    // preedit.
    QCOMPARE(s.view.inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);
    QVERIFY(s.view.inputMethodQuery(Qt::ImEnabled).toBool());

    QInputMethodEvent commit;
    // An event with only a commit string ends the preedit and inserts the string at the caret.
    commit.setCommitString(QStringLiteral("\u4f60"));
    QApplication::sendEvent(&s.view, &commit);
    QCOMPARE(s.text(), QStringLiteral("a\u4f60b"));
    QCOMPARE(s.view.preeditText(), QString());
    QCOMPARE(s.view.position(), 2);

    // A commit may replace text before the caret.
    QInputMethodEvent replace;
    // replaceFrom -1 and length 1 are relative to the caret at 2, so "X" replaces the ideograph at
    // 1. The caret stays at 2.
    replace.setCommitString(QStringLiteral("X"), -1, 1);
    QApplication::sendEvent(&s.view, &replace);
    QCOMPARE(s.text(), QStringLiteral("aXb"));
    QCOMPARE(s.view.position(), 2);
}

void TestTextView::accessibleTextAndCaret()
{
    Shown s(QStringLiteral("first line\nsecond line"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&s.view);
    QVERIFY(iface);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    // "first line" (10), the break (1) and "second line" (11) make 22 characters.
    QCOMPARE(text->characterCount(), 22);
    QCOMPARE(text->text(11, 17), QStringLiteral("second"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("first line\nsecond line"));

    QTest::keyClick(&s.view, Qt::Key_Down);
    QCOMPARE(text->cursorPosition(), 11);
    int start = -1, end = -1;
    // The line unit may include the line's break, so the result is trimmed before comparing. The
    // start shows that offset 14 is inside the second line.
    QCOMPARE(text->textAtOffset(14, QAccessible::LineBoundary, &start, &end).trimmed(), QStringLiteral("second line"));
    QCOMPARE(start, 11);
    // The word unit at offset 2 is the whole word around it, without the space after it.
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral("first"));

    QTest::keyClick(&s.view, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
    // Selection index 0 is the only selection, from the caret at 11 to the end at 22.
    text->selection(0, &start, &end);
    QCOMPARE(start, 11);
    QCOMPARE(end, 22);
    // A screen reader may move the caret and select too.
    text->setCursorPosition(3);
    QCOMPARE(s.view.position(), 3);
    // Selection index 0, from 0 to 5, is set through the accessible interface and seen as the
    // view's selection.
    text->setSelection(0, 0, 5);
    QCOMPARE(s.view.selectedText(), QStringLiteral("first"));
    QVERIFY(text->characterRect(0).isValid());
    // offsetAtPoint takes screen coordinates, so the viewport point is mapped to global first.
    QCOMPARE(text->offsetAtPoint(s.view.viewport()->mapToGlobal(s.at(13))), 13);
}

// What a reader is told after each key: the last caret position and the last
// selection announced, the same from our view as from Qt's own editor.
void TestTextView::caretAndSelectionNewsAsPlainTextEdit()
{
    const QString text = QStringLiteral("one two\nthree four");
    // Typing, caret moves, selections, a deletion of a selection, select-all and collapsing it:
    // the same keys are sent to both editors.
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_X, {}},
            {Qt::Key_Y, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Left, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_End, Qt::ShiftModifier},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Home, Qt::ShiftModifier},
            {Qt::Key_Z, {}},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Right, {}},
    };
    const QStringList kinds{QStringLiteral("caret"), QStringLiteral("selection")};
    // Runs all the keys on one editor and gives, for each key, the last caret offset and the last
    // selection heard, with "-" for none. A selection is written as its position and the end that
    // inserted holds, for example "1-4".
    const auto told = [&](QWidget *editor) {
        Listener l;
        QStringList out;
        for (const auto &[key, modifiers] : keys) {
            // The take before each key, with its result dropped, keeps earlier events from being
            // counted for this key.
            l.take(nullptr, {});
            QTest::keyClick(editor, Qt::Key(key), modifiers);
            QString caret = QStringLiteral("-"), selection = QStringLiteral("-");
            // Only caret and selection events from this editor are read. Later events of the same
            // kind overwrite earlier ones, so the last one wins.
            for (const Heard &e : l.take(editor, kinds)) {
                if (e.kind == QLatin1String("caret"))
                    caret = QString::number(e.position);
                else
                    selection = QStringLiteral("%1-%2").arg(e.position).arg(e.inserted);
            }
            out << caret + QLatin1Char(' ') + selection;
        }
        return out;
    };
    QPlainTextEdit qt;
    // The same font as Shown gives, so Down lands on the same character in both editors.
    qt.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));  // Up and Down keep to the same x
    qt.setPlainText(text);
    qt.resize(400, 300);
    qt.show();
    qt.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&qt));
    const QStringList expected = told(&qt);
    // The first two keys each type a character, so Qt's editor must report the caret at 1 and then
    // at 2. This shows the listener hears events at all.
    QCOMPARE(expected.mid(0, 2), (QStringList{QStringLiteral("1 -"), QStringLiteral("2 -")}));  // heard at all
    qt.hide();
    Shown s(text);
    QCOMPARE(told(&s.view), expected);
    // Both editors end with the same text after the same keys, including the characters typed,
    // deleted and replaced.
    QCOMPARE(s.text(), qt.toPlainText());

    // The mouse selects as the keys do.
    s.view.document()->setText(text);
    Listener l;
    QTest::mouseClick(s.view.viewport(), Qt::LeftButton, {}, s.at(1));
    QTest::mouseClick(s.view.viewport(), Qt::LeftButton, Qt::ShiftModifier, s.at(4));
    QList<Heard> heard = l.take(&s.view, {QStringLiteral("selection")});
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.last().position, 1);
    // A click at 1 and a Shift-click at 4 give exactly one selection event. Its position is 1 and
    // inserted holds the end, "4".
    QCOMPARE(heard.last().inserted, QStringLiteral("4"));
    QTest::mouseDClick(s.view.viewport(), Qt::LeftButton, {}, s.at(s.text().size() - 2));
    heard = l.take(&s.view, {QStringLiteral("selection")});
    QVERIFY(!heard.isEmpty());
    QCOMPARE(s.view.selectedText(), QStringLiteral("four"));
    // The double click selects the last word, "four", and the last event reports the end of the
    // text as the selection's end.
    QCOMPARE(heard.last().inserted, QString::number(s.text().size()));
}

// A reader moving by words or lines meets the same units in our view as in
// Qt's own editor, at every offset, punctuation and spaces included. Where
// Qt's editor answers the unit before or after with the unit itself (at the
// ends of the text, and after a word), ours gives the neighbour.
void TestTextView::wordsAndLinesAsPlainTextEdit()
{
    // Punctuation, doubled spaces, markup-like text, an empty line, a tab, a decimal number and an
    // underscore all test where the word and line boundaries fall.
    const QString text = QStringLiteral("Hello,  world! <cfset a.b = \"x-y\">\n\n  tab\tend. 3.14 foo_bar");
    QPlainTextEdit qt;
    qt.setPlainText(text);
    qt.resize(800, 300);
    qt.show();
    Shown s(text, false, QSize(800, 300));
    QAccessibleTextInterface *theirs = QAccessible::queryAccessibleInterface(&qt)->textInterface();
    QAccessibleTextInterface *ours = QAccessible::queryAccessibleInterface(&s.view)->textInterface();
    struct Unit
    {
        // -2 differs from any offset and from the -1 an interface sets for no unit, so a call that
        // writes neither bound shows up as a difference.
        int start = -2, end = -2;
        QString text;
        bool operator==(const Unit &) const = default;
    };
    using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
    // Calls one of the three text-at, before or after queries through a member pointer. It returns
    // the text together with the start and end bounds.
    const auto unit = [](QAccessibleTextInterface *t, Ask ask, int offset, QAccessible::TextBoundaryType type) {
        Unit u;
        u.text = (t->*ask)(offset, type, &u.start, &u.end);
        return u;
    };
    QStringList differ;
    for (const QAccessible::TextBoundaryType type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
        // Every offset is checked, including the end of the text.
        for (int offset = 0; offset <= text.size(); ++offset) {
            const Unit at = unit(ours, &QAccessibleTextInterface::textAtOffset, offset, type);
            const Unit before = unit(ours, &QAccessibleTextInterface::textBeforeOffset, offset, type);
            const Unit after = unit(ours, &QAccessibleTextInterface::textAfterOffset, offset, type);
            const Unit qtAt = unit(theirs, &QAccessibleTextInterface::textAtOffset, offset, type);
            const Unit qtBefore = unit(theirs, &QAccessibleTextInterface::textBeforeOffset, offset, type);
            const Unit qtAfter = unit(theirs, &QAccessibleTextInterface::textAfterOffset, offset, type);
            const bool beforeRight =
                    before == qtBefore || (qtBefore.start >= at.start && (before.start < 0 || before.end <= at.start));
            const bool afterRight =
                    after == qtAfter || (qtAfter.end <= at.end && (after.start < 0 || after.start >= at.end));
            if (at != qtAt || !beforeRight || !afterRight)
                differ << QStringLiteral("offset %1, boundary %2: at %3-%4 (Qt %5-%6), before %7-%8 (Qt %9-%10), "
                                         "after %11-%12 (Qt %13-%14)")
                                  .arg(offset)
                                  .arg(int(type))
                                  .arg(at.start)
                                  .arg(at.end)
                                  .arg(qtAt.start)
                                  .arg(qtAt.end)
                                  .arg(before.start)
                                  .arg(before.end)
                                  .arg(qtBefore.start)
                                  .arg(qtBefore.end)
                                  .arg(after.start)
                                  .arg(after.end)
                                  .arg(qtAfter.start)
                                  .arg(qtAfter.end);
        }
    }
    // Only the first eight differences are printed, to keep the failure message short.
    QVERIFY2(differ.isEmpty(), qPrintable(differ.mid(0, 8).join(QLatin1Char('\n'))));
}

void TestTextView::wrappedRowsAreReadAsLines_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<int>("width");
    // "word, " 47 times is 282 characters, cut to 280. At 1100 px that fits in three rows.
    QTest::newRow("280 characters in three rows") << repeated(QStringLiteral("word, "), 280).left(280) << 1100;
    // "wrapped " 3750 times is exactly 30000 characters, so at 400 px wide the line is far longer
    // than three rows.
    QTest::newRow("a long line laid out by rows") << repeated(QStringLiteral("wrapped "), 30000) << 400;
}

// Wrapped, a reader's line is a row on screen, as in QPlainTextEdit; the
// rectangles and the points of its characters lie on that row.
void TestTextView::wrappedRowsAreReadAsLines()
{
    QFETCH(QString, paragraph);
    QFETCH(int, width);
    const QString text = paragraph + QStringLiteral("\nlast");
    Shown s(text, true, QSize(width, 300));
    QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(&s.view)->textInterface();
    // Rows read one after another give the text back, each on one height.
    QStringList rows;
    // Reads at most three rows, each starting at the end of the one before.
    for (int offset = 0, start = 0, end = 0; offset < text.size() && rows.size() < 3; offset = end) {
        rows << t->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, offset);
        QVERIFY(end > start);
        // The last character of the row is on the same height as its first, so the row is a single
        // screen row.
        QCOMPARE(s.view.rectAt(end - 1).top(), s.view.rectAt(start).top());
        // If the row ends inside the paragraph, the next character starts lower, on the next row.
        if (end < paragraph.size())
            QVERIFY(s.view.rectAt(end).top() > s.view.rectAt(start).top());
        // Checks every seventh character, then every character once within eight of the row's end.
        // For a row from 0 to 20, that is 0, 7, 14 and then 15 through 19.
        for (int o = start; o < end && o < paragraph.size(); o += o + 8 < end ? 7 : 1) {  // the row's end too
            const QRect rect = t->characterRect(o);
            // characterRect is in screen coordinates, so its top is compared with the row's top
            // mapped to global.
            QCOMPARE(rect.top(), s.view.viewport()->mapToGlobal(s.view.rectAt(start).topLeft()).y());
            QVERIFY(rect.width() > 1);
            // The point at the centre of each character's rectangle maps back to that character.
            QCOMPARE(t->offsetAtPoint(rect.center()), o);
        }
        int before = -1, after = -1;
        // textBeforeOffset on a row's start gives the row before it, which ends where this one
        // starts.
        const QString previous = t->textBeforeOffset(offset, QAccessible::LineBoundary, &before, &after);
        if (start > 0) {
            QCOMPARE(previous, rows.at(rows.size() - 2));
            QCOMPARE(after, start);
        } else {
            QCOMPARE(previous, QString());
        }
    }
    QCOMPARE(rows.size(), 3);
    if (paragraph.size() == 280) {
        // At 280 characters the three rows are the whole paragraph, with no row holding the break.
        QCOMPARE(rows.join(QString()), paragraph);  // three rows, none with the break
    } else {
        QVERIFY(rows.join(QString()).size() < paragraph.size());
        // In the long case the three rows are only the first part of the paragraph, read in order.
        QVERIFY(paragraph.startsWith(rows.join(QString())));
    }
    int start = -1, end = -1;
    // The line after the break is its own line for a reader.
    QCOMPARE(t->textAtOffset(text.size() - 1, QAccessible::LineBoundary, &start, &end), QStringLiteral("last"));
}

namespace {
// Colours digits red.
class DigitStyler : public LineStyler
{
public:
    // Each run of digits becomes one style with start, length and red. For "ab 77 cd" that is one
    // style at 3 with length 2. State is passed through unchanged, and nothing is styled when
    // styles is null.
    State styleLine(QStringView line, State state, QList<Style> *styles) const override
    {
        for (qsizetype i = 0; styles && i < line.size(); ++i)
            if (line[i].isDigit()) {
                qsizetype j = i;
                while (j < line.size() && line[j].isDigit())
                    ++j;
                styles->append({int(i), int(j - i), qRgb(255, 0, 0)});
                // i jumps to the first character after the run, and the loop's ++i then skips it,
                // because it is not a digit.
                i = j;
            }
        return state;
    }
    QString toolTip(QStringView, State, qsizetype) const override { return QString(); }
    void usePalette(const QPalette &) override {}
};

QMap<QString, QString> attributeMap(const QString &attributes)
{
    QMap<QString, QString> out;
    // Splits "name:value" pairs at ";". Everything after the first colon is kept as the value, and
    // a repeated name keeps its last value.
    for (const QString &pair : attributes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out.insert(pair.section(QLatin1Char(':'), 0, 0), pair.section(QLatin1Char(':'), 1));
    return out;
}
}  // namespace

// A reader asks what a character looks like: the font and its colour, in the
// attributes Qt's own editor gives.
void TestTextView::attributesOfACharacter()
{
    DigitStyler styler;
    Shown s(QStringLiteral("ab 77 cd\nx"));
    s.view.setStyler(&styler);
    QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(&s.view)->textInterface();
    int start = -1, end = -1;
    // Offset 4 is the second "7". The attribute run is the whole digit style, from 3 to 5.
    const QMap<QString, QString> digit = attributeMap(t->attributes(4, &start, &end));
    QCOMPARE(start, 3);
    QCOMPARE(end, 5);
    QCOMPARE(digit.value(QStringLiteral("color")), QStringLiteral("rgb(255,0,0)"));
    QCOMPARE(digit.value(QStringLiteral("font-family")), QStringLiteral("\"DejaVu Sans Mono\""));
    QCOMPARE(digit.value(QStringLiteral("font-size")), QStringLiteral("10pt"));
    // A number: Qt's AT-SPI bridge passes a weight on only as one.
    QCOMPARE(digit.value(QStringLiteral("font-weight")), QString::number(QFont::Normal));
    const QColor text = s.view.palette().color(QPalette::Text);
    // Offset 6 is in "cd". Outside any style, the colour is the palette's text colour.
    const QMap<QString, QString> plain = attributeMap(t->attributes(6, &start, &end));
    QCOMPARE(plain.value(QStringLiteral("color")),
             QStringLiteral("rgb(%1,%2,%3)").arg(text.red()).arg(text.green()).arg(text.blue()));
    QCOMPARE(start, 5);
    // The line "ab 77 cd" is 8 characters, so including its break the run ends at 9.
    QCOMPARE(end, 9);  // to the line's end, its break included

    // The names and forms are Qt's own editor's, for the bridge to translate.
    QPlainTextEdit qt;
    qt.setFont(s.view.font());
    qt.setPlainText(QStringLiteral("ab 77 cd"));
    const QMap<QString, QString> theirs =
            attributeMap(QAccessible::queryAccessibleInterface(&qt)->textInterface()->attributes(1, &start, &end));
    const QMap<QString, QString> ours = attributeMap(t->attributes(1, &start, &end));
    // Only these three names are compared. Qt's editor must give each of them, and ours must give
    // the same value.
    for (const QString &name :
         {QStringLiteral("font-family"), QStringLiteral("font-size"), QStringLiteral("font-style")}) {
        QVERIFY2(theirs.contains(name), qPrintable(theirs.keys().join(QLatin1Char(' '))));
        QCOMPARE(ours.value(name), theirs.value(name));
    }
    // The view is left without a styler before the test's locals go out of scope.
    s.view.setStyler(nullptr);
}

// Creates the application object that the windows, clipboard and accessibility need, then runs
// every slot. The moc include that follows is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(TestTextView)
#include "tst_textview.moc"
