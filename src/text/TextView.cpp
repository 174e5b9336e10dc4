#include "text/TextView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QToolTip>
#include <QVarLengthArray>
#include <QtMath>

#include "text/TextViewAccessible.h"

namespace {
// In pixels; textWidth takes it off both sides, and row positions, offsetAt and rectAt all start
// from it at the top.
constexpr int kMargin = 4;  // between the frame and the text
// The period of autoScroll_, which scrolls a row or a step and extends the selection while a drag
// with the left button is held outside the viewport.
constexpr int kAutoScrollMs = 50;
// A long unwrapped line is laid out this many cells beyond each side of the view.
constexpr qsizetype kWindowSlack = 64;
// Lines kept laid out beyond those in sight, before the farther ones are dropped.
constexpr qsizetype kKeptLines = 256;
// How far a word or the text around the caret is read in a long line.
constexpr qsizetype kReach = 4096;
// Lines between two checkpoints of the styler's state.
constexpr qsizetype kCheckpointLines = 1024;
// How many checkpoints past the last that holds a view follows the states by
// itself when it must; farther, a scan aside does it.
constexpr qsizetype kFollowedCheckpoints = 16;

// Text whose glyphs run left to right, one cluster after another: below the
// right-to-left and the reordering scripts.
bool paintable(const QString &text)
{
    // Every UTF-16 unit is checked, so a surrogate (at U+D800 or above) also fails the test and
    // such text takes the styles as layout formats instead of drawStyled's glyph matching.
    for (const QChar c : text)
        if (c.unicode() >= 0x0590)
            return false;
    return true;
}

// Text with marks that sit on the character before them: the editor's font
// skips shaping for speed, which would draw such a mark beside its letter.
bool needsShaping(const QString &text)
{
    // Only units from U+0300 up are examined; a surrogate or U+200D also turns shaping back on,
    // since characters beyond the first plane and joined sequences are drawn from combined glyphs.
    for (const QChar c : text)
        if (c.unicode() >= 0x0300 && (c.isMark() || c.isSurrogate() || c.unicode() == 0x200d))
            return true;
    return false;
}

// How far a character cluster (a letter with its marks) is looked for around an offset.
constexpr qsizetype kClusterReach = 32;

// A control character other than the tab: it has no glyph of its own.
bool isShownControl(QChar c)
{
    // C0 controls other than tab and '\n', and DEL up to the C1 range: layPiece puts a no-break
    // space in their cell and drawControls writes their code in a box there, so U+001B shows as
    // "1B".
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7f && u <= 0x9f);
}

// A run of characters of one colour.
struct ColourRun
{
    // The offsets are relative to the start of the piece, half-open [from, to).
    int from;
    int to;
    QRgb colour;
    // colourRuns and overlaid leave it at 0; drawStyled sets it as the index of the run's colour
    // in its list of distinct colours, which drawRowInColours uses to bucket glyphs.
    int group = 0;  // its colour's place in the colours of the piece
};
using ColourRuns = QVarLengthArray<ColourRun, 64>;

// The colours of `length` characters from `from` in a line, from its styles,
// with the text colour between them; the marked ones also go to `waves`.
ColourRuns colourRuns(const QList<LineStyler::Style> &styles, qsizetype from, int length, QRgb plain, ColourRuns *waves)
{
    // The styles are taken in order of their starts; `at` is where the runs built so far end, so a
    // style that overlaps an earlier one keeps only its part past `at`. Example: a style at 10 of
    // length 5, with from 8 and length 20, gives start 2 and end 7, so the runs are plain [0, 2),
    // coloured [2, 7), plain [7, 20).
    ColourRuns runs;
    int at = 0;
    for (const LineStyler::Style &style : styles) {
        const int start = qMax(at, int(qMax<qsizetype>(0, style.start - from)));
        const int end = int(qMin<qsizetype>(length, style.start + style.length - from));
        if (end <= start)
            continue;
        // A gap between two styles is filled in the plain colour, so the runs always cover [0,
        // length) without holes, which the binary searches in drawStyled rely on.
        if (start > at)
            runs.append({at, start, plain});
        runs.append({start, end, style.colour});
        if (style.wave)
            waves->append({start, end, style.colour});
        at = end;
    }
    // The tail after the last style, or the whole piece when no style reaches it.
    if (at < length)
        runs.append({at, length, plain});
    return runs;
}

// The runs with the characters from `from` to `to` in `colour` instead.
ColourRuns overlaid(const ColourRuns &runs, int from, int to, QRgb colour)
{
    // Each run that straddles an end of [from, to) is split in two or three. Example: a red run
    // [0, 10) with from 3 and to 5 becomes red [0, 3), `colour` [3, 5), red [5, 10); the runs stay
    // contiguous and in order.
    ColourRuns out;
    for (const ColourRun &run : runs) {
        if (run.to <= from || run.from >= to) {
            out.append(run);
            continue;
        }
        if (run.from < from)
            out.append({run.from, from, run.colour});
        out.append({qMax(run.from, from), qMin(run.to, to), colour});
        if (run.to > to)
            out.append({to, run.to, run.colour});
    }
    return out;
}

// Draws a laid-out row's glyphs, each in the colour of the run it starts in:
// one glyph run per colour.
void drawRowInColours(QPainter &painter, const QTextLine &row, const ColourRun *first, const ColourRun *last,
                      const QVarLengthArray<QRgb, 16> &colours)
{
    // The glyph runs of one row of a laid-out piece; positions in them are relative to the layout,
    // which is why drawing happens at (0, 0) in the painter that paintEvent has already moved.
    const QList<QGlyphRun> glyphRuns = row.glyphRuns();
    const int rowFrom = row.textStart();
    // One glyph per character, in order, is the usual case: no positions to compare.
    const bool oneToOne = glyphRuns.size() == 1 && glyphRuns.front().glyphIndexes().size() == row.textLength();
    // When glyphs are not one per character, each run's colour is chosen by x position: starts
    // holds the x of each run's first character, the first as minus infinity, less 0.01 so a glyph
    // standing exactly on a boundary goes to the later run.
    QVarLengthArray<qreal, 64> starts;
    if (!oneToOne) {
        for (const ColourRun *run = first; run != last; ++run)
            starts.append(run == first ? -std::numeric_limits<qreal>::infinity() : row.cursorToX(run->from) - 0.01);
    }
    for (const QGlyphRun &glyphRun : glyphRuns) {
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const QList<QPointF> positions = glyphRun.positions();
        if (glyphs.isEmpty())
            continue;
        // groupOf gives each glyph its colour group and counts tallies them, so the split below
        // can size each colour's arrays before filling them.
        QVarLengthArray<int, 256> groupOf(glyphs.size());
        QVarLengthArray<qsizetype, 16> counts(colours.size(), 0);
        const ColourRun *run = first;
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            // In the one-to-one case glyph g is character rowFrom + g, and the runs ascend, so the
            // run pointer only ever moves forward.
            if (oneToOne) {
                while (run->to <= rowFrom + g)
                    ++run;
            } else {
                // upper_bound finds the first start to the right of the glyph; the run before it
                // is the last one starting at or left of the glyph.
                run = first + (std::upper_bound(starts.begin(), starts.end(), positions[g].x()) - starts.begin() - 1);
            }
            groupOf[g] = run->group;
            ++counts[run->group];
        }
        // One group holding every glyph means the whole glyph run has one colour and is drawn as
        // it is, without copying.
        if (std::count(counts.begin(), counts.end(), glyphs.size()) == 1) {
            // All in one colour.
            const auto k = std::find(counts.begin(), counts.end(), glyphs.size()) - counts.begin();
            painter.setPen(QColor::fromRgba(colours[k]));
            painter.drawGlyphRun(QPointF(0, 0), glyphRun);
            continue;
        }
        // Each glyph to its colour's run, in one pass.
        QVarLengthArray<QList<quint32>, 16> some(colours.size());
        QVarLengthArray<QList<QPointF>, 16> at(colours.size());
        QVarLengthArray<quint32 *, 16> nextGlyph(colours.size());
        QVarLengthArray<QPointF *, 16> nextAt(colours.size());
        // The per-colour glyph and position lists are sized from counts, and nextGlyph and nextAt
        // walk them as write cursors, so the distribution below is a single pass with no
        // reallocation.
        for (int k = 0; k < colours.size(); ++k) {
            some[k].resize(counts[k]);
            at[k].resize(counts[k]);
            nextGlyph[k] = some[k].data();
            nextAt[k] = at[k].data();
        }
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            *nextGlyph[groupOf[g]]++ = glyphs[g];
            *nextAt[groupOf[g]]++ = positions[g];
        }
        // Each non-empty colour is drawn as a copy of the glyph run holding only its glyphs at
        // their original positions, so the font and shaping stay those of the layout.
        for (int k = 0; k < colours.size(); ++k) {
            if (counts[k] == 0)
                continue;
            painter.setPen(QColor::fromRgba(colours[k]));
            QGlyphRun part = glyphRun;
            part.setGlyphIndexes(some[k]);
            part.setPositions(at[k]);
            painter.drawGlyphRun(QPointF(0, 0), part);
        }
    }
}

// The wave under a name the styler marks, as a zigzag of half-periods.
void drawWave(QPainter &painter, qreal from, qreal to, qreal y, qreal half, const QColor &colour)
{
    // Each step rises or falls by half of `half` over `half` pixels, and the last step is cut at
    // `to`. Example: from 0 to 10 with half 3 gives points at x 3 (y - 1.5), 6 (y + 1.5), 9 (y -
    // 1.5) and 10 (y + 1.5).
    QPainterPath path(QPointF(from, y));
    bool up = true;
    for (qreal x = from; x < to; x += half, up = !up)
        path.lineTo(qMin(x + half, to), y + (up ? -half / 2 : half / 2));
    // The painter's state is saved, as antialiasing and the pen are set for the wave only and the
    // glyphs drawn after it keep their own settings.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

// The classes that wordLeft, wordRight and unitAround group characters by.
enum class CharClass { Space, Word, Other };

CharClass classOf(QChar c)
{
    if (c.isSpace())
        return CharClass::Space;
    // A surrogate counts as a word character, so a letter beyond the first plane is never split
    // between its two units, and marks stay with the letter they sit on.
    if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c.isSurrogate())
        return CharClass::Word;
    return CharClass::Other;
}

// Text a key may type: no control characters but the tab.
bool isTypedText(const QString &text)
{
    // Empty text is not typed text, so keys that produce no characters fall through to
    // event->ignore() in keyPressEvent and are not claimed in ShortcutOverride.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            return false;
    return true;
}

// A key listed here moves nothing: keyPressEvent keeps desiredX_ for it, so pressing Shift before
// Down does not lose the column.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

// These keys are claimed in ShortcutOverride unless Alt is held, so no application shortcut takes
// an arrow, Backspace, Enter or Tab from the view.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: return true;
    default: return false;
    }
}
}  // namespace

// Line positions and rows depend on rowHeight_ and charWidth_, so updateMetrics runs before
// anything is laid out.
TextView::TextView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    installTextViewAccessibility();
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // A view always has a document: its own is a child object, and ownDoc_ keeps it so the
    // destructor deletes it, whether or not another document has been set since.
    auto *own = new TextDocument(this);
    ownDoc_ = own;
    setDocument(own);
    updateMetrics();
}

TextView::~TextView()
{
    // The scan thread captures this view and writes its members, so it is stopped and joined
    // before any member is destroyed.
    stopScan();
    // The document may outlive this view, or die with it as a child: either
    // way it must not call back into a view being taken apart.
    if (doc_)
        disconnect(doc_, nullptr, this, nullptr);
    // Deleted after the disconnect above, so its destroyed signal no longer reaches the lambda set
    // up in setDocument.
    delete ownDoc_.data();
}

void TextView::setDocument(TextDocument *document)
{
    // A null document is refused and the current one is kept, so the rest of the view can rely on
    // doc_ except after the document has been destroyed.
    if (!document || document == doc_)
        return;
    // Checkpoints, known states and a scan under way all describe the old text, so they go before
    // the new document is read.
    stopScan();
    checkpoints_.clear();
    validCheckpoints_ = 0;
    knownStates_.clear();
    if (doc_)
        disconnect(doc_, nullptr, this, nullptr);
    doc_ = document;
    connect(doc_, &TextDocument::contentsChange, this, &TextView::onContentsChange);
    // A document destroyed while still shown leaves doc_ null; every entry point that reads the
    // text checks doc_ first.
    connect(doc_, &QObject::destroyed, this, [this] {
        doc_ = nullptr;
        before_ = TextBuffer::Snapshot();
        lines_.clear();
    });
    // before_ holds the text as it was before the next change; onContentsChange needs it to count
    // the line breaks an edit removed and to read the removed text.
    before_ = doc_->snapshot();
    caret_ = anchor_ = 0;
    topLine_ = 0;
    topRowInLine_ = 0;
    widest_ = 0;
    forgetRows();
    invalidateLayouts();
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void TextView::setStyler(LineStyler *styler)
{
    if (styler == styler_)
        return;
    // The palette is handed on so the styler's colours match this view; restyle then drops every
    // state and layout made under the previous styler.
    styler_ = styler;
    if (styler_)
        styler_->usePalette(palette());
    restyle();
}

void TextView::restyle()
{
    stopScan();
    checkpoints_.clear();
    validCheckpoints_ = 0;
    knownStates_.clear();
    invalidateLayouts();
    viewport()->update();
    startScan();
}

// `from` is a checkpoint index, not a line: the scan starts at line from * kCheckpointLines.
void TextView::startScan(qsizetype from)
{
    stopScan();
    // Small texts are followed at once; a hidden view follows nothing until shown.
    if (!styler_ || !doc_ || doc_->lineCount() < 4 * kCheckpointLines || !isVisible())
        return;
    // From the last checkpoint known to hold, or from the start.
    from = qMax<qsizetype>(0, qMin(from, validCheckpoints_ - 1));
    const LineStyler::State first = from > 0 ? checkpoints_[size_t(from)] : 0;
    // A completion already queued by an earlier scan sees a different generation and does nothing,
    // so it cannot merge states for an older text.
    const quint64 generation = ++scanGeneration_;
    stopScanning_ = false;
    // -1 means no line has been edited since this scan began; onContentsChange lowers it to the
    // first edited line while the thread runs.
    changedSinceScan_ = -1;
    scanFrom_ = from;
    scanned_.clear();
    // The thread reads a snapshot taken now, so edits made on the GUI thread while it runs do not
    // change the text it styles.
    scanner_ = std::thread([this, generation, first, from, text = doc_->snapshot(), styler = styler_] {
        LineStyler::State state = first;
        qsizetype line = from * kCheckpointLines;
        // scanned_[i] is the state at the start of line (from + i) * kCheckpointLines, the same
        // layout as checkpoints_ from index `from` on.
        scanned_.push_back(state);
        text.forEachLine(line, text.lineCount(), [&](QStringView content) {
            state = styler->styleLine(content, state, nullptr);
            if (++line % kCheckpointLines == 0)
                scanned_.push_back(state);
            // Returning false ends forEachLine; stopScan sets the flag and joins, so a stopped
            // scan ends within one line.
            return !stopScanning_.load(std::memory_order_relaxed);
        });
        // Only a scan that ran to the end posts its result; the merge happens on the GUI thread,
        // where the checkpoints are read.
        if (!stopScanning_)
            QMetaObject::invokeMethod(
                    this,
                    [this, generation] {
                        if (generation != scanGeneration_)
                            return;
                        // takeScan joins the thread, which has finished or is finishing, and
                        // copies the states that still hold into checkpoints_.
                        takeScan();
                        viewport()->update();  // lines shown plain meanwhile take their colours
                    },
                    Qt::QueuedConnection);
    });
}

void TextView::stopScan() const
{
    if (!scanner_.joinable())
        return;
    // After the join scanner_ is no longer joinable, so a takeScan queued by this thread returns
    // without touching the checkpoints.
    stopScanning_ = true;
    scanner_.join();
}

void TextView::takeScan() const
{
    // Without a finished scan thread to join there is nothing to take.
    if (!scanner_.joinable())
        return;
    scanner_.join();
    if (stopScanning_)
        return;
    // Checkpoints up to the first line edited meanwhile still hold.
    qsizetype end = scanFrom_ + qsizetype(scanned_.size());
    if (changedSinceScan_ >= 0)
        end = qMin(end, changedSinceScan_ / kCheckpointLines + 1);
    // The scan's states are merged only if they reach past what is already valid and begin inside
    // it, so checkpoints_ never holds a gap of states that were not computed.
    if (end > validCheckpoints_ && scanFrom_ <= validCheckpoints_) {
        checkpoints_.resize(size_t(end));
        std::copy(scanned_.begin(), scanned_.begin() + (end - scanFrom_), checkpoints_.begin() + scanFrom_);
        validCheckpoints_ = end;
    }
}

bool TextView::stateReady(qsizetype number) const
{
    if (!styler_ || number <= 0 || knownStates_.find(number))
        return true;
    const qsizetype checkpoint = number / kCheckpointLines;
    // The line lies in a stretch starting at a valid checkpoint (checkpoint 0 always counts), so
    // stateAt styles fewer than kCheckpointLines lines to reach it.
    if (checkpoint < qMax<qsizetype>(1, validCheckpoints_))
        return true;
    // While a scan runs the line is shown plain; paintEvent lays it out again once takeScan has
    // brought its state.
    if (scanner_.joinable())
        return false;  // the scan under way gets there first
    // Within 16 checkpoints, up to 16 Ki lines past the last valid one, or in a short text,
    // stateAt follows the states here on the GUI thread.
    if (checkpoint < validCheckpoints_ + kFollowedCheckpoints || doc_->lineCount() < 4 * kCheckpointLines)
        return true;  // near enough to follow here
    // Far past an edit: a scan from there, aside, once this paint is done.
    scanWanted_ = qMax<qsizetype>(0, validCheckpoints_ - 1);
    // The line is shown plain; scanWanted_ makes paintEvent start a scan from the last valid
    // checkpoint when this paint ends.
    return false;
}

bool TextView::coloursPending() const
{
    // True while a cached line is shown without its colours because its start state is not yet
    // known.
    return std::any_of(lines_.begin(), lines_.end(), [](const auto &entry) { return entry.second.awaitsState; });
}

LineStyler::State TextView::stateAt(qsizetype number) const
{
    if (!styler_ || number <= 0)
        return 0;
    if (const auto known = knownStates_.find(number))
        return *known;
    // Checkpoint 0 is always state 0; it is set here the first time so the lookup below has
    // somewhere to start.
    if (validCheckpoints_ == 0) {
        checkpoints_.assign(1, 0);
        validCheckpoints_ = 1;
    }
    const qsizetype k = qMin(number / kCheckpointLines, validCheckpoints_ - 1);
    LineStyler::State state = checkpoints_[size_t(k)];
    qsizetype next = k * kCheckpointLines;
    // One pass from the checkpoint, leaving a checkpoint at every step on the way.
    // The lines just before it are kept too: a view shows them next.
    const qsizetype keepFrom = number - 2 * qsizetype(visibleRows());
    // After styling line next - 1, `state` is the start state of line `next`; only lines from
    // keepFrom on, two pages before the target, go into knownStates_, so a view scrolling upward
    // finds them without a new pass.
    doc_->snapshot().forEachLine(next, number, [&](QStringView text) {
        state = styler_->styleLine(text, state, nullptr);
        ++next;
        ++linesScanned_;
        if (next >= keepFrom)
            knownStates_.set(next, state);
        // Every 1024th line refreshes a checkpoint and extends validCheckpoints_, so a later
        // stateAt further on starts from here.
        if (next % kCheckpointLines == 0) {
            const auto at = size_t(next / kCheckpointLines);
            if (checkpoints_.size() <= at)
                checkpoints_.resize(at + 1);
            checkpoints_[at] = state;
            validCheckpoints_ = qMax(validCheckpoints_, qsizetype(at) + 1);
        }
        return true;
    });
    knownStates_.set(number, state);
    return state;
}

LineStyler::State TextView::endStateOf(qsizetype number, Line &line) const
{
    // Lines longer than kLongestStyledLine are not styled in line(); their end state is worked out
    // here only when the line below needs its start state.
    if (!line.endKnown) {
        // A line too long to style is followed for its state only, when a line after it needs it.
        line.endState = styler_->styleLine(doc_->buffer().mid(line.start, line.length), line.startState, nullptr);
        line.endKnown = true;
    }
    // Recorded for number + 1, so that line's stateAt finds it without styling anything.
    knownStates_.set(number + 1, line.endState);
    return line.endState;
}

void TextView::setWrapping(bool wraps)
{
    if (wraps == wraps_)
        return;
    wraps_ = wraps;
    topRowInLine_ = 0;
    forgetRows();
    horizontalScrollBar()->setValue(0);
    invalidateLayouts();
    updateScrollBars();
    viewport()->update();
}

// --- metrics and layout ----------------------------------------------------

void TextView::updateMetrics()
{
    const QFontMetricsF metrics(font());
    // Rows are whole pixels apart, so row arithmetic in offsetAt, rectAt and paint gives the same
    // positions.
    rowHeight_ = qCeil(metrics.lineSpacing());
    // The advance of 'x' is the cell width used for tab stops, the cells of long lines and the
    // horizontal steps.
    charWidth_ = metrics.horizontalAdvance(QLatin1Char('x'));
    // A zero width would divide by zero where cells are derived from pixels in line, windowAt and
    // offsetInRow.
    if (charWidth_ <= 0)
        charWidth_ = 1;
}

int TextView::textWidth() const
{
    // At least one cell wide, so a very narrow view still lays out one character per row.
    return qMax(int(charWidth_), viewport()->width() - 2 * kMargin);
}

int TextView::visibleRows() const
{
    // Only the top margin is taken off. Example: a viewport 404 pixels high with rows of 20 pixels
    // shows 20 rows; it is never less than 1.
    return qMax(1, int((viewport()->height() - kMargin) / rowHeight_));
}

void TextView::invalidateLayouts()
{
    // Row counts in wrappedRows_ survive this; forgetRows drops those when they no longer hold.
    lines_.clear();
}

void TextView::updateScrollBars()
{
    if (!doc_)
        return;
    const qsizetype lines = doc_->lineCount();
    QScrollBar *v = verticalScrollBar();
    v->setSingleStep(1);
    v->setPageStep(visibleRows());
    // Unwrapped, one line is one row; wrapped, each line with more rows adds its extra ones. Lines
    // never laid out count as one row until they are.
    qsizetype rows = lines;
    if (wraps_) {
        // measureLastPage lays out the lines at the end, so the bar's maximum puts a full page at
        // the bottom rather than one guessed from unmeasured lines.
        if (isVisible())  // a hidden pane lays nothing out; it measures when shown
            measureLastPage();
        for (const auto &[number, count] : wrappedRows_)
            rows += count - 1;
    }
    // placingTop_ tells scrollContentsBy that the value changes because of code, not the user, so
    // topLine_ is not remapped meanwhile.
    placingTop_ = true;
    v->setRange(0, int(qMin<qsizetype>(qMax<qsizetype>(0, rows - visibleRows()), INT_MAX)));
    placingTop_ = false;
    rowsChanged_ = false;
    // The new range may have clamped the value; placeTop derives the value from the top row again
    // and repaints if the top had to move.
    if (placeTop(topRow()))
        viewport()->update();
    QScrollBar *h = horizontalScrollBar();
    if (wraps_) {
        h->setRange(0, 0);
    } else {
        h->setSingleStep(qMax(1, int(charWidth_ * 2)));
        h->setPageStep(viewport()->width());
        // The range covers the widest line laid out so far, both margins and one more cell, so a
        // caret after the last character of the widest line can be scrolled into sight.
        h->setRange(0, qMax(0, qCeil(widest_) + 2 * kMargin + int(charWidth_) - viewport()->width()));
    }
}

void TextView::forgetRows()
{
    // -1 in measuredFrom_ means the last page has not been measured since.
    wrappedRows_.clear();
    measuredFrom_ = -1;
}

void TextView::noteRows(qsizetype number, int rows) const
{
    if (!wraps_)
        return;
    // Unwrapped every line is one row, so nothing is recorded.
    const auto found = wrappedRows_.find(number);
    const int before = found == wrappedRows_.end() ? 1 : found->second;
    if (rows == before)
        return;
    // Only lines of more than one row are kept, so valueOf and rowAtValue walk just those; a line
    // that is back to one row leaves the map.
    if (rows > 1)
        wrappedRows_[number] = rows;
    else
        wrappedRows_.erase(found);
    // paintEvent sees the flag and calls updateScrollBars, so the bar's range follows rows found
    // while painting.
    rowsChanged_ = true;
}

void TextView::measureLastPage() const
{
    // The last page is laid out, so that the bar's end shows it full.
    const qsizetype lines = doc_->lineCount();
    // Walks up from the last line until a page's worth of rows is counted; lines at or after
    // measuredFrom_ were measured before, and their counts come from wrappedRows_ without laying
    // them out again.
    qsizetype rows = 0;
    qsizetype n = lines;
    while (n > 0 && rows < visibleRows()) {
        --n;
        if (measuredFrom_ < 0 || n < measuredFrom_)
            rows += line(n).rows;
        else if (const auto found = wrappedRows_.find(n); found != wrappedRows_.end())
            rows += found->second;
        else
            ++rows;
    }
    // The lowest line reached; lines below it are known to be measured until an edit reaches them
    // or forgetRows runs.
    measuredFrom_ = measuredFrom_ < 0 ? n : qMin(measuredFrom_, n);
}

qsizetype TextView::valueOf(RowPos row) const
{
    // Unwrapped, the bar's value is the line number.
    if (!wraps_)
        return row.line;
    qsizetype value = row.line + row.row;
    for (auto it = wrappedRows_.begin(); it != wrappedRows_.end() && it->first < row.line; ++it)
        value += it->second - 1;
    return value;
}

TextView::RowPos TextView::rowAtValue(qsizetype value) const
{
    // The inverse of valueOf, clamped to the text: unwrapped, a value is a line.
    const qsizetype last = qMax<qsizetype>(0, doc_->lineCount() - 1);
    if (!wraps_)
        return {qBound<qsizetype>(0, value, last), 0};
    value = qMax<qsizetype>(0, value);
    qsizetype extra = 0;  // rows before the line beyond one each
    for (const auto &[number, rows] : wrappedRows_) {
        const qsizetype start = number + extra;
        if (value < start)
            break;
        if (value < start + rows)
            return {number, int(value - start)};
        extra += rows - 1;
    }
    // A value between wrapped lines belongs to a single-row line.
    if (value - extra <= last)
        return {value - extra, 0};
    // Past the end of the text, the last row of the last line.
    const auto found = wrappedRows_.find(last);
    return {last, found == wrappedRows_.end() ? 0 : found->second - 1};
}

bool TextView::placeTop(RowPos row)
{
    QScrollBar *v = verticalScrollBar();
    qsizetype value = valueOf(row);
    // A row past the bar's maximum or outside the text is moved back to the nearest value the bar
    // allows, then turned back into a row, so the last page never scrolls above the bottom.
    if (value > v->maximum() || row.line >= doc_->lineCount() || row.line < 0) {
        value = qBound<qsizetype>(0, qMin<qsizetype>(value, v->maximum()), qsizetype(v->maximum()));
        row = rowAtValue(value);
    }
    // Unwrapped, a line is one row, whatever was asked.
    if (!wraps_)
        row.row = 0;
    const bool moved = row.line != topLine_ || row.row != topRowInLine_;
    topLine_ = row.line;
    topRowInLine_ = row.row;
    // The value set here must not send scrollContentsBy back through rowAtValue, which would give
    // the same row but could undo a position between bar values.
    placingTop_ = true;
    v->setValue(int(qMin<qsizetype>(value, INT_MAX)));
    placingTop_ = false;
    return moved;
}

TextView::Line &TextView::line(qsizetype number) const
{
    // Each line is laid out once and kept until an edit, a resize or a paint far away removes it.
    auto found = lines_.find(number);
    if (found != lines_.end())
        return found->second;
    // lines_ holds the entry before it is filled: stateAt and pieceFor, called below, may read or
    // add other entries.
    Line &l = lines_[number];
    l.start = doc_->buffer().lineStart(number);
    l.length = doc_->buffer().lineLength(number);
    // lineStart gives -1 for a line past the end: it becomes an empty row at the end of the text.
    if (l.start < 0) {  // past the end: an empty row
        l.start = doc_->length();
        l.length = 0;
    }
    // The text of a line short enough to be styled and laid out whole, read once for both.
    const QString text = l.length <= LongLine::kThreshold ? doc_->buffer().mid(l.start, l.length) : QString();
    // Far ahead of the scan under way, a line is shown plain until the scan gets there.
    l.awaitsState = styler_ && !stateReady(number);
    // A line shown plain while it waits for its state gets neither start state nor styles;
    // paintEvent lays it out again once stateReady turns true.
    if (styler_ && !l.awaitsState) {
        l.startState = stateAt(number);
        // A line longer than kLongestStyledLine is shown plain; its end state is only worked out
        // by endStateOf when a later line needs it.
        if (l.length <= kLongestStyledLine) {
            // The text read above is reused when the line was short enough to be read; a line
            // beyond the threshold but within the styled limit is read here.
            l.endState =
                    styler_->styleLine(l.length <= LongLine::kThreshold ? text : doc_->buffer().mid(l.start, l.length),
                                       l.startState, &l.styles);
            l.endKnown = true;
            // The next line's start state is kept, so laying it out does not style this line
            // again.
            knownStates_.set(number + 1, l.endState);
            ++linesStyled_;
        }
    }
    // A long line gets a LongLine, which measures cells and, when wrapping, cuts rows of as many
    // cells as the view is wide.
    if (l.length > LongLine::kThreshold) {
        // 0 cells means no wrapping in LongLine; wrapped, the count is the view's width in cells,
        // at least 1.
        const qsizetype wrapCells = wraps_ ? qMax<qsizetype>(1, qsizetype(textWidth() / charWidth_)) : 0;
        l.longLine = std::make_unique<LongLine>(doc_->snapshot(), l.start, l.length, wrapCells);
        // Right-to-left text cannot be cut into windows or rows by cells, so such a line falls
        // back to one layout of the whole line.
        if (l.longLine->hasRightToLeft())
            l.longLine.reset();  // reordered text is laid out whole
        else
            l.rows = int(qMin<qsizetype>(qsizetype(l.longLine->rows().size()), INT_MAX));
    }
    // A short line, or a long one with right-to-left text, is one piece covering the whole line;
    // the text is passed only when it was read in full.
    if (!l.longLine) {
        l.pieces.push_back(layPiece(l, 0, l.length, 0, 0, wraps_, text.size() == l.length ? text : QString()));
        // A line with no text still takes one row.
        l.rows = qMax(1, l.pieces.front()->layout->lineCount());
        if (!wraps_)
            widest_ = qMax(widest_, l.pieces.front()->layout->maximumWidth());
    } else if (!wraps_) {
        // widest_ only grows while lines are laid out; a font change or a whole new text resets
        // it.
        widest_ = qMax(widest_, qreal(l.longLine->totalCells()) * charWidth_);
    }
    // Keeps the wrapped row count of this line in wrappedRows_ for the bar.
    noteRows(number, l.rows);
    return l;
}

std::unique_ptr<TextView::Piece> TextView::layPiece(const Line &line, qsizetype from, qsizetype length, int row,
                                                    qreal x, bool wrapInside, const QString &text) const
{
    // A piece is [from, from + length) of the line, drawn at x pixels from the line's start and at
    // row `row` of it.
    auto piece = std::make_unique<Piece>();
    piece->from = from;
    piece->length = length;
    piece->x = x;
    piece->row = row;
    // The caller's text is used when it is exactly this piece's; otherwise the piece is read from
    // the document.
    QString shown = text.size() == length ? text : doc_->buffer().mid(line.start + from, length);
    // Control characters get a no-break space as a placeholder and their positions in `controls`,
    // so the layout keeps a cell for drawControls to draw the box in.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isShownControl(shown[i])) {
            piece->controls.emplace_back(int(i), shown[i].unicode());
            shown[i] = QChar(0x00a0);  // a cell of its own, which the box is drawn in
        }
    }
    // Shaping is switched back on only for text with combining marks, surrogates or joiners; other
    // text keeps the font's style strategy.
    QFont shaped = font();
    if (needsShaping(shown))
        shaped.setStyleStrategy(QFont::StyleStrategy(shaped.styleStrategy() & ~QFont::PreferNoShaping));
    piece->layout = std::make_unique<QTextLayout>(shown, shaped, viewport());
    QTextOption option;
    const qreal tab = LongLine::kTabCells * charWidth_;
    // A window that starts part-way along a tab stop would move every tab. The stops are shifted
    // to stay at the line's own columns. Example: with 4-cell tabs of 8 pixels each (32 pixels)
    // and x 200, shift is 8 and the stops fall at 24, 56, 88, which are 224, 256, 288 along the
    // line.
    const qreal shift = std::fmod(x, tab);
    if (shift == 0) {
        option.setTabStopDistance(tab);
    } else {
        // A window of a line keeps the line's own tab stops.
        QList<QTextOption::Tab> stops;
        // Enough stops for the piece's width in cells; a short line counts the worst case, every
        // character a tab.
        const qsizetype cells = line.longLine ? line.longLine->cellAt(from + length) - line.longLine->cellAt(from)
                                              : length * LongLine::kTabCells;
        for (qsizetype k = 1; k <= cells / LongLine::kTabCells + 2; ++k)
            stops.append(QTextOption::Tab(qreal(k) * tab - shift, QTextOption::LeftTab));
        option.setTabs(stops);
    }
    // Only a whole line is wrapped by the layout; rows of a long line are cut by LongLine and laid
    // out unwrapped.
    option.setWrapMode(wrapInside ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    piece->layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    // Where the caret falls in this line; the composition is drawn there.
    const qsizetype caretInLine = caret_ - line.start;
    // While a composition stands in the line its text moves the styles: it is
    // shown plain until committed.
    const bool composing = !preedit_.isEmpty() && caretInLine >= from && caretInLine <= from + length;
    // drawStyled colours glyphs itself only when nothing is being composed here, the line has
    // styles and its text is all left to right below U+0590; otherwise the styles become formats
    // below.
    piece->paintsStyles = !composing && !line.styles.isEmpty() && paintable(piece->layout->text());
    // Text that the glyph positions cannot be matched to characters in takes
    // the styles as formats.
    for (const LineStyler::Style &style : composing || piece->paintsStyles ? QList<LineStyler::Style>() : line.styles) {
        const qsizetype start = qMax<qsizetype>(style.start, from);
        const qsizetype end = qMin<qsizetype>(style.start + style.length, from + length);
        if (start < end) {
            QTextLayout::FormatRange range;
            range.start = int(start - from);
            range.length = int(end - start);
            range.format.setForeground(QColor::fromRgba(style.colour));
            if (style.wave) {
                range.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
                range.format.setUnderlineColor(QColor::fromRgba(style.colour));
            }
            formats.append(range);
        }
    }
    if (composing) {
        // The composition is shown at the caret without being in the document; its formats are
        // given relative to the composition and moved to the piece.
        piece->layout->setPreeditArea(int(caretInLine - from), preedit_);
        for (QTextLayout::FormatRange range : preeditFormats_) {
            range.start += int(caretInLine - from);
            formats.append(range);
        }
    }
    if (!formats.isEmpty())
        piece->layout->setFormats(formats);
    // Caching keeps the glyphs for later paints of the same piece.
    piece->layout->setCacheEnabled(true);
    piece->layout->beginLayout();
    // Each row is as wide as the text area and placed at a multiple of rowHeight_, so rows line up
    // with the row arithmetic in paintEvent and offsetAt; an unwrapped piece makes one row.
    for (int rows = 0;; ++rows) {
        QTextLine textLine = piece->layout->createLine();
        if (!textLine.isValid())
            break;
        textLine.setLineWidth(textWidth());
        textLine.setPosition(QPointF(0, rows * rowHeight_));
    }
    piece->layout->endLayout();
    // Counters of the layout work done; nothing in this view reads them.
    ++layoutsBuilt_;
    charactersLaidOut_ += length;
    return piece;
}

const TextView::Piece &TextView::pieceFor(Line &line, qsizetype offsetInLine, int row) const
{
    // A line laid out whole has one piece.
    if (!line.longLine)
        return *line.pieces.front();
    if (wraps_) {
        const auto &rows = line.longLine->rows();
        // The row is clamped to LongLine's rows, and a piece already laid out for it is reused.
        row = int(qBound<qsizetype>(0, qsizetype(row), qsizetype(rows.size()) - 1));
        for (const auto &piece : line.pieces)
            if (piece->row == row)
                return *piece;
        // The row's text runs from its break to the next one, or to the line's end for the last
        // row.
        const qsizetype from = rows[size_t(row)];
        const qsizetype to = size_t(row) + 1 < rows.size() ? rows[size_t(row) + 1] : line.length;
        // Rows far from this one go; those a paint is drawing stay.
        const int reach = 2 * visibleRows() + 4;
        // Pieces are pruned only when there are more than twice `reach`; then those more than
        // `reach` rows from this one go. Example: with 30 rows in sight, reach is 64, and pruning
        // starts above 128 pieces.
        if (line.pieces.size() > 2 * size_t(reach))
            std::erase_if(line.pieces, [&](const auto &piece) { return qAbs(piece->row - row) > reach; });
        line.pieces.push_back(layPiece(line, from, to - from, row, 0, false));
        return *line.pieces.back();
    }
    for (const auto &piece : line.pieces)
        if (offsetInLine >= piece->from && offsetInLine <= piece->from + piece->length)
            return *piece;
    // Unwrapped, a window containing the offset is reused, or one is laid out centred on the
    // offset's cell.
    return windowAt(line, qreal(line.longLine->cellAt(offsetInLine)) * charWidth_ - textWidth() / 2.0);
}

const TextView::Piece &TextView::windowAt(Line &line, qreal x) const
{
    const LongLine &longLine = *line.longLine;
    // The window covers the view plus 64 cells on each side. Example: with 8-pixel cells, a text
    // width of 800 and x 8000, it covers cells 936 to 1164.
    const qsizetype firstCell = qMax<qsizetype>(0, qsizetype(x / charWidth_) - kWindowSlack);
    const qsizetype lastCell = qsizetype((x + textWidth()) / charWidth_) + kWindowSlack;
    for (const auto &piece : line.pieces) {
        const qsizetype end = piece->from + piece->length;
        // A piece is reused when it covers both ends of that span, or covers its start and reaches
        // the line's end.
        if (longLine.cellAt(piece->from) <= firstCell && (end == line.length || longLine.cellAt(end) >= lastCell))
            return *piece;
    }
    // Cells become offsets; `to` is one past the last cell's character and at most the line's
    // length.
    qsizetype from = longLine.offsetAtCell(firstCell);
    qsizetype to = qMin(line.length, longLine.offsetAtCell(lastCell) + 1);
    // Never part a surrogate pair.
    if (from > 0 && doc_->buffer().at(line.start + from).isLowSurrogate())
        --from;
    if (to < line.length && doc_->buffer().at(line.start + to).isLowSurrogate())
        ++to;
    // At most four windows are kept per line; the oldest is dropped first.
    if (line.pieces.size() >= 4)
        line.pieces.erase(line.pieces.begin());
    // The piece's x is the pixel position of its first cell, which paintEvent adds through the
    // painter.
    line.pieces.push_back(layPiece(line, from, to - from, 0, qreal(longLine.cellAt(from)) * charWidth_, false));
    return *line.pieces.back();
}

void TextView::formatsFor(const Line &line, const Piece &piece, QList<QTextLayout::FormatRange> &out) const
{
    // The selection's format is given only with the focus; a view without the focus shows no
    // selection.
    if (!hasSelection() || !hasFocus())
        return;  // the selection shows only while the view has the focus
    const qsizetype from = qMax(selectionStart(), line.start + piece.from);
    const qsizetype to = qMin(selectionEnd(), line.start + piece.from + piece.length);
    if (from >= to)
        return;
    QTextLayout::FormatRange range;
    // The selection is clipped to the piece and given relative to it.
    range.start = int(from - line.start - piece.from);
    range.length = int(to - from);
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    out.append(range);
}

void TextView::drawStyled(QPainter &painter, const Line &line, const Piece &piece, const QRectF &clip) const
{
    // The colour of plain text is the pen the caller set, restored at the end.
    const QRgb plain = painter.pen().color().rgba();
    // The selection within this piece, clamped to [0, piece.length]; both 0 when there is no
    // selection to show.
    qsizetype selFrom = 0, selTo = 0;
    if (hasSelection() && hasFocus()) {
        selFrom = qBound<qsizetype>(0, selectionStart() - line.start - piece.from, piece.length);
        selTo = qBound<qsizetype>(0, selectionEnd() - line.start - piece.from, piece.length);
    }
    ColourRuns waves;
    // Runs of the styles over the piece, with marked ranges collected in `waves`; selected text
    // then takes the highlighted text colour.
    ColourRuns runs = colourRuns(line.styles, piece.from, int(piece.length), plain, &waves);
    if (selFrom < selTo)
        runs = overlaid(runs, int(selFrom), int(selTo), palette().color(QPalette::HighlightedText).rgba());
    // Each distinct colour gets one index, so drawRowInColours makes one glyph run per colour
    // rather than per run.
    QVarLengthArray<QRgb, 16> colours;
    for (ColourRun &run : runs) {
        run.group = int(std::find(colours.begin(), colours.end(), run.colour) - colours.begin());
        if (run.group == colours.size())
            colours.append(run.colour);
    }

    const QTextLayout &layout = *piece.layout;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        // Rows outside the clip are skipped.
        if (row.y() > clip.bottom() || row.y() + row.height() < clip.top())
            continue;
        const int rowFrom = row.textStart(), rowTo = rowFrom + row.textLength();
        // The highlight is filled before the glyphs so the text is drawn over it.
        if (selFrom < selTo && selTo > rowFrom && selFrom < rowTo) {
            const qreal x0 = row.cursorToX(int(qMax<qsizetype>(selFrom, rowFrom)));
            const qreal x1 = row.cursorToX(int(qMin<qsizetype>(selTo, rowTo)));
            painter.fillRect(QRectF(x0, row.y(), x1 - x0, row.height()), palette().brush(QPalette::Highlight));
        }
        // runs is sorted and contiguous: `first` is the first run ending after the row's start and
        // `last` the first run starting at or after its end, so [first, last) are the runs on this
        // row.
        const auto first = std::upper_bound(runs.begin(), runs.end(), rowFrom,
                                            [](int offset, const ColourRun &run) { return offset < run.to; });
        const auto last = std::lower_bound(first, runs.end(), rowTo,
                                           [](const ColourRun &run, int offset) { return run.from < offset; });
        // A row in one colour is drawn by the layout itself with that pen; rows mixing colours are
        // split into glyph runs.
        if (first != last
            && std::all_of(first, last, [&](const ColourRun &run) { return run.group == first->group; })) {
            // One colour: the layout draws it as it draws plain text.
            painter.setPen(QColor::fromRgba(first->colour));
            row.draw(&painter, QPointF(0, 0));
        } else if (first != last) {
            drawRowInColours(painter, row, first, last, colours);
        }
        // A wave is drawn under each marked stretch on this row, at the font's underline position,
        // with half-periods a third of a cell and at least 2 pixels.
        for (const ColourRun &wave : waves) {
            if (wave.to <= rowFrom || wave.from >= rowTo)
                continue;
            const qreal x0 = row.cursorToX(qMax(wave.from, rowFrom));
            const qreal x1 = row.cursorToX(qMin(wave.to, rowTo));
            drawWave(painter, x0, x1, row.y() + row.ascent() + QFontMetricsF(font()).underlinePos(),
                     qMax<qreal>(2, charWidth_ / 3), QColor::fromRgba(wave.colour));
        }
    }
    // The pen goes back to the plain colour for what the caller draws next.
    painter.setPen(QColor::fromRgba(plain));
}

void TextView::drawControls(QPainter &painter, const Line &line, const Piece &piece, const QRectF &clip) const
{
    QFont small = font();
    // The code is written at 45 percent of the row height, at least 6 pixels, so two hex digits
    // fit in one cell.
    small.setPixelSize(qMax(6, int(rowHeight_ * 0.45)));
    painter.save();
    painter.setFont(small);
    const QColor plain = palette().color(QPalette::Text);
    const QColor selected = palette().color(QPalette::HighlightedText);
    const bool selects = hasSelection() && hasFocus();
    for (const auto &[at, code] : piece.controls) {
        // The row holding the control's placeholder; controls outside the clip vertically or
        // horizontally are skipped.
        const QTextLine row = piece.layout->lineForTextPosition(at);
        if (!row.isValid() || row.y() > clip.bottom() || row.y() + row.height() < clip.top())
            continue;
        const qreal x0 = row.cursorToX(at);
        const qreal x1 = row.cursorToX(at + 1);
        if (qMax(x0, x1) < clip.left() || qMin(x0, x1) > clip.right())
            continue;
        // The control's document offset, to tell whether it is selected and draw it in the
        // selected text colour.
        const qsizetype offset = line.start + piece.from + at;
        const bool inSelection = selects && offset >= selectionStart() && offset < selectionEnd();
        // The box fills the placeholder's cell, inset half a pixel at the sides and 1.5 at top and
        // bottom; min and abs cover a cell whose edges come in either order.
        const QRectF box = QRectF(qMin(x0, x1), row.y(), qAbs(x1 - x0), row.height()).adjusted(0.5, 1.5, -0.5, -1.5);
        painter.setPen(QPen(inSelection ? selected : plain, 0));
        painter.drawRect(box);
        // Two upper-case hex digits, so U+0007 shows as "07".
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("%1").arg(uint(code), 2, 16, QLatin1Char('0')).toUpper());
    }
    painter.restore();
}

// --- rows ------------------------------------------------------------------

TextView::RowPos TextView::rowOf(qsizetype offset, qreal *x) const
{
    // Returns the line and row holding the offset; `x` gets its position from the start of the
    // line, before horizontal scrolling.
    offset = qBound<qsizetype>(0, offset, doc_->length());
    const qsizetype number = doc_->buffer().lineOf(offset);
    Line &l = line(number);
    const qsizetype inLine = offset - l.start;
    RowPos pos{number, 0};
    // A short line's row comes from its layout; an offset the layout gives no row for takes the
    // last row.
    if (!l.longLine) {
        const QTextLayout &layout = *l.pieces.front()->layout;
        QTextLine textLine = layout.lineForTextPosition(int(inLine));
        if (!textLine.isValid())
            textLine = layout.lineAt(layout.lineCount() - 1);
        pos.row = textLine.lineNumber();
        if (x)
            *x = textLine.cursorToX(int(inLine));
        return pos;
    }
    // Wrapped long lines have their rows from LongLine; x comes from that row's piece, which is
    // laid out if needed.
    if (wraps_) {
        pos.row = int(l.longLine->rowOf(inLine));
        if (x) {
            const Piece &piece = pieceFor(l, inLine, pos.row);
            *x = piece.layout->lineAt(0).cursorToX(int(inLine - piece.from));
        }
        return pos;
    }
    // Unwrapped long lines: x is first estimated from cells and then taken from a laid-out window
    // that contains the offset, when there is one.
    if (x) {
        *x = qreal(l.longLine->cellAt(inLine)) * charWidth_;
        for (const auto &piece : l.pieces)
            if (inLine >= piece->from && inLine <= piece->from + piece->length)
                *x = piece->x + piece->layout->lineAt(0).cursorToX(int(inLine - piece->from));
    }
    return pos;
}

qsizetype TextView::offsetInRow(RowPos row, qreal x) const
{
    Line &l = line(row.line);
    // The inverse of rowOf: the offset nearest x on the given row, x again from the start of the
    // line.
    if (!l.longLine) {
        const QTextLayout &layout = *l.pieces.front()->layout;
        const QTextLine textLine = layout.lineAt(qBound(0, row.row, layout.lineCount() - 1));
        return l.start + textLine.xToCursor(x);
    }
    // Wrapped long line: the row's own piece measures x.
    if (wraps_) {
        const Piece &piece = pieceFor(l, 0, row.row);
        qsizetype at = piece.from + piece.layout->lineAt(0).xToCursor(x);
        // The end of a row that is not the last is the start of the next.
        if (at == piece.from + piece.length && at < l.length && at > piece.from)
            --at;
        return l.start + at;
    }
    // Unwrapped long line: the window under x measures it; the window at the end of the line also
    // takes any x beyond its text.
    for (const auto &piece : l.pieces) {
        const qreal right = piece->x + piece->layout->lineAt(0).naturalTextWidth();
        if (x >= piece->x && (x <= right || piece->from + piece->length == l.length))
            return l.start + piece->from + piece->layout->lineAt(0).xToCursor(x - piece->x);
    }
    // Outside every window, the nearest cell gives the offset.
    return l.start + l.longLine->offsetAtCell(qRound(x / charWidth_));
}

bool TextView::stepRow(RowPos &row, int delta) const
{
    const qsizetype lines = doc_->lineCount();
    // Unwrapped, a move is a change of line, clamped to the text.
    if (!wraps_) {
        const qsizetype target = qBound<qsizetype>(0, row.line + delta, lines - 1);
        const bool moved = target != row.line;
        row = {target, 0};
        return moved;
    }
    // Wrapped, the move goes one row at a time and lays out each line it passes to learn its rows;
    // it stops at either end of the text and reports whether it moved at all.
    bool moved = false;
    for (; delta > 0; --delta) {
        if (row.row + 1 < line(row.line).rows)
            ++row.row;
        else if (row.line + 1 < lines)
            row = {row.line + 1, 0};
        else
            break;
        moved = true;
    }
    for (; delta < 0; ++delta) {
        if (row.row > 0)
            --row.row;
        else if (row.line > 0)
            row = {row.line - 1, line(row.line - 1).rows - 1};
        else
            break;
        moved = true;
    }
    // False only when the row could not move even once.
    return moved;
}

qsizetype TextView::rowsBetween(RowPos from, RowPos to, qsizetype limit) const
{
    // Unwrapped, rows and lines are the same.
    if (!wraps_)
        return to.line - from.line;
    // The result is signed: a `to` above `from` gives a negative count.
    if (to.line < from.line || (to.line == from.line && to.row < from.row))
        return -rowsBetween(to, from, limit);
    // `limit` bounds the work: more lines apart than that, or once the count passes it, the result
    // is only known to exceed the limit.
    if (to.line - from.line > limit)
        return limit + 1;
    qsizetype rows = to.row - from.row;
    for (qsizetype n = from.line; n < to.line && rows <= limit; ++n)
        rows += line(n).rows;
    return rows;
}

TextView::RowPos TextView::topRow() const
{
    // The row within the line matters only when wrapping.
    return {topLine_, wraps_ ? topRowInLine_ : 0};
}

qsizetype TextView::firstVisibleLine() const
{
    return topLine_;
}

void TextView::setTopRow(RowPos row)
{
    // Repaints whether or not the top moved.
    placeTop(row);
    viewport()->update();
}

void TextView::scrollRows(int delta)
{
    // stepRow stops at the ends of the text, and placeTop keeps the last page full.
    RowPos top = topRow();
    stepRow(top, delta);
    setTopRow(top);
}

void TextView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    // A move from the bar itself: its value is turned back into a row. dx is not used, since
    // paintEvent reads the horizontal bar's value directly.
    if (dy != 0 && !placingTop_ && doc_) {
        // Moved by the bar: its value is a row of the text.
        const RowPos row = rowAtValue(verticalScrollBar()->value());
        topLine_ = row.line;
        topRowInLine_ = row.row;
    }
    viewport()->update();
}

qsizetype TextView::offsetAt(const QPoint &point) const
{
    if (!doc_)
        return 0;
    RowPos row = topRow();
    // Whole rows below the top margin. Example: y 47 with a margin of 4 and rows of 20 pixels is 2
    // rows below the top row.
    const int rows = int(qFloor((point.y() - kMargin) / rowHeight_));
    // A point in the top margin or above it is on the row before the top row, so a drag above the
    // view reaches it.
    if (rows > 0)
        stepRow(row, rows);
    else if (point.y() < kMargin)
        stepRow(row, -1);
    // Unwrapped text is shifted left by the horizontal scroll; wrapped text is never scrolled
    // sideways.
    const qreal left = kMargin - (wraps_ ? 0 : horizontalScrollBar()->value());
    return offsetInRow(row, point.x() - left);
}

QRect TextView::rectAt(qsizetype offset) const
{
    if (!doc_)
        return {};
    qreal x = 0;
    // A rectangle one pixel wide and a row high at the offset, in viewport coordinates.
    const RowPos row = rowOf(offset, &x);
    // Counting stops just past the view, so an offset far below the top lands below the view
    // without every line in between being laid out.
    const qsizetype rows = rowsBetween(topRow(), row, visibleRows() + 1);
    const qreal left = kMargin - (wraps_ ? 0 : horizontalScrollBar()->value());
    return QRect(qFloor(left + x), int(kMargin + qreal(rows) * rowHeight_), 1, int(rowHeight_));
}

std::pair<qsizetype, qsizetype> TextView::rowAt(qsizetype offset) const
{
    if (!doc_)
        return {0, 0};
    // Returns the document offsets [start, end) of the visual row holding `offset`.
    const RowPos row = rowOf(offset, nullptr);
    Line &l = line(row.line);
    // Unwrapped long lines are one row: the whole line.
    qsizetype from = 0, to = l.length;
    if (!l.longLine) {
        const QTextLine textLine = l.pieces.front()->layout->lineAt(row.row);
        from = textLine.textStart();
        to = from + textLine.textLength();
    } else if (wraps_) {
        const auto &rows = l.longLine->rows();
        from = rows[size_t(row.row)];
        to = size_t(row.row) + 1 < rows.size() ? rows[size_t(row.row) + 1] : l.length;
    }
    // The last row of a line takes its '\n' too, except at the end of the text, where there is
    // none.
    if (to >= l.length)
        to = qMin(doc_->length(), l.start + l.length + 1) - l.start;  // the break goes with the last row
    return {l.start + from, l.start + to};
}

QColor TextView::colourAt(qsizetype offset, qsizetype *start, qsizetype *end) const
{
    // Returns the colour shown at `offset` and, through start and end, the stretch of the line
    // that has it; styles are taken in order of their starts.
    QColor colour = palette().color(QPalette::Text);
    if (!doc_) {
        *start = *end = 0;
        return colour;
    }
    // The offset is clamped to the text; the line is laid out if it is not already.
    offset = qBound<qsizetype>(0, offset, doc_->length());
    const Line &l = line(doc_->buffer().lineOf(offset));
    const qsizetype column = offset - l.start;
    // Unstyled by default: the whole line and its break. Example: with styles [2, 5) and [8, 10),
    // column 6 is plain from 5 to 8.
    qsizetype from = 0, to = qMin(doc_->length(), l.start + l.length + 1) - l.start;
    for (const LineStyler::Style &style : l.styles) {
        if (style.start + style.length <= column) {
            from = style.start + style.length;
            continue;
        }
        // The style that holds the column gives its colour and bounds; a style starting after the
        // column ends the plain stretch there.
        if (style.start <= column) {
            colour = QColor::fromRgba(style.colour);
            from = style.start;
            to = style.start + style.length;
        } else {
            to = style.start;
        }
        break;
    }
    *start = l.start + from;
    *end = l.start + to;
    return colour;
}

QRect TextView::caretRect() const
{
    QRect rect = rectAt(caret_);
    // While composing, the caret stands inside the composition: the advance of its text before the
    // input method's cursor.
    if (!preedit_.isEmpty())
        rect.translate(qRound(QFontMetricsF(font()).horizontalAdvance(preedit_.left(preeditCursor_))), 0);
    return rect;
}

QRect TextView::caretArea() const
{
    // The area repainted for the caret: its rectangle plus two pixels each side, or its whole row
    // in overwrite mode.
    const QRect caret = caretRect();
    // A block caret covers a character of any width: its whole row is painted again.
    return overwrite_ ? QRect(0, caret.y(), viewport()->width(), caret.height()) : caret.adjusted(-2, 0, 2, 0);
}

void TextView::drawCaret(QPainter &painter, const Piece &piece, int at) const
{
    int width = 1;
    // The end of the character at `at`, a whole cluster, which sets the block's width.
    const int next = piece.layout->nextCursorPosition(at);
    // Overwriting, the caret is a block over the character it replaces; at
    // the end of a line it stays a bar, as nothing is replaced there.
    if (overwrite_ && preedit_.isEmpty() && next > at && at < piece.length) {
        const QTextLine row = piece.layout->lineForTextPosition(at);
        // The block spans from the character's start to its end on that row, at least one pixel
        // wide.
        if (row.isValid())
            width = qMax(1, qRound(qAbs(row.cursorToX(next) - row.cursorToX(at))));
        // The character shows through the block with its colours turned round.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setPen(Qt::white);
    }
    // The composition mode set for the block is undone by the painter.restore() that paintEvent
    // calls after each piece.
    piece.layout->drawCursor(&painter, QPointF(0, 0), at, width);
}

void TextView::ensureCaretVisible()
{
    if (!doc_)
        return;
    // A hidden view lays out nothing; showEvent calls this again when caretOutOfSight_ is set.
    if (!isVisible()) {
        caretOutOfSight_ = true;  // a hidden view lays nothing out; it scrolls when shown
        return;
    }
    caretOutOfSight_ = false;
    qreal x = 0;
    const RowPos caret = rowOf(caret_, &x);
    const RowPos top = topRow();
    const int shown = visibleRows();
    // A caret above the top becomes the top row.
    if (caret.line < top.line || (caret.line == top.line && caret.row < top.row)) {
        setTopRow(caret);
    } else if (rowsBetween(top, caret, shown) >= shown) {
        RowPos first = caret;
        stepRow(first, -(shown - 1));
        setTopRow(first);
    }
    if (!wraps_) {
        QScrollBar *h = horizontalScrollBar();
        // The caret may be right of what the bar can reach while widest_ lags behind; the range is
        // updated before scrolling.
        if (x + 2 * kMargin + charWidth_ > h->maximum() + viewport()->width())
            updateScrollBars();
        const int width = textWidth();
        // The view scrolls so the caret sits a quarter of the width in from the edge. Example: a
        // width of 800 and the caret at x 1000 with the bar at 0 set the bar to 400, which puts
        // the caret at 600.
        if (x < h->value())
            h->setValue(qMax(0, qFloor(x - width / 4.0)));
        else if (x > h->value() + width - charWidth_)
            h->setValue(qCeil(x - width + width / 4.0));
    }
}

// --- painting --------------------------------------------------------------

void TextView::paintEvent(QPaintEvent *event)
{
    if (!doc_)
        return;
    // Lines far from sight are dropped; the rest stay laid out.
    const RowPos top = topRow();
    // When the cache holds more than 256 lines beyond the rows in sight, lines more than 128 above
    // the top or 128 below the last row in sight are dropped.
    if (qsizetype(lines_.size()) > kKeptLines + visibleRows()) {
        for (auto it = lines_.begin(); it != lines_.end();) {
            if (it->first < top.line - kKeptLines / 2 || it->first > top.line + visibleRows() + kKeptLines / 2)
                it = lines_.erase(it);
            else
                ++it;
        }
    }
    QPainter painter(viewport());
    const QRect clip = event->rect();
    // The left edge of the text in viewport coordinates.
    const qreal left = kMargin - (wraps_ ? 0 : horizontalScrollBar()->value());
    // The blink switches caretShown_, and without the focus no caret is drawn.
    const bool showCaret = hasFocus() && caretShown_;
    qreal caretX = 0;
    // The caret's row is found before painting, so its line is laid out and each piece can tell
    // whether it holds the caret.
    const RowPos caretRow = rowOf(caret_, &caretX);
    // Compared after painting: lines laid out during the paint may have widened the text.
    const qreal widestBefore = widest_;
    QList<QTextLayout::FormatRange> formats;

    // The top line may be scrolled part-way: its first topRowInLine_ rows lie above the view.
    qreal y = kMargin - top.row * rowHeight_;
    // Lines are painted until the bottom of the viewport or the end of the text.
    for (qsizetype n = top.line; n < doc_->lineCount() && y <= viewport()->height(); ++n) {
        Line *cached = &line(n);
        const qreal lineTop = y;
        // `y` moves past the line's rows first, so lines wholly above the clip are skipped and the
        // first below it ends the loop.
        y += cached->rows * rowHeight_;
        if (y < clip.top())
            continue;
        if (lineTop > clip.bottom())
            break;
        if (styler_) {
            // Laid out before a change above it, the line may now start in
            // another state, or its state may have come in; its rows stay as
            // they were.
            const bool ready = stateReady(n);
            // A line waiting for its state is laid out again once the state is ready; a styled
            // line is laid out again when its state is no longer ready, or when it no longer
            // matches the state it was styled from.
            if (cached->awaitsState ? ready : !ready || cached->startState != stateAt(n)) {
                lines_.erase(n);
                cached = &line(n);
            }
        }
        Line &l = *cached;
        // Works out the line's end state, so the next line's start state is known without styling
        // this one again.
        if (styler_ && !l.awaitsState && n + 1 < doc_->lineCount())
            endStateOf(n, l);
        std::vector<const Piece *> pieces;
        // Which pieces to paint: the line's only piece, the unwrapped window at the scroll
        // position, or one piece for each wrapped row inside the clip.
        if (!l.longLine) {
            pieces.push_back(l.pieces.front().get());
        } else if (!wraps_) {
            pieces.push_back(&windowAt(l, horizontalScrollBar()->value()));
        } else {
            // Rows of the wrapped long line that fall inside the clip, clamped to its rows.
            const int firstRow = qMax(0, int((clip.top() - lineTop) / rowHeight_));
            const int lastRow = qMin(l.rows - 1, int((clip.bottom() - lineTop) / rowHeight_));
            for (int r = firstRow; r <= lastRow; ++r)
                pieces.push_back(&pieceFor(l, 0, r));
        }
        for (const Piece *piece : pieces) {
            // Far along a long line the offset is past what a layout measures
            // in: the painter carries it instead.
            const QPointF at(left + piece->x, lineTop + piece->row * rowHeight_);
            const QPointF origin(0, 0);
            // Each piece is painted under its own save and restore, so the translation and any
            // composition mode from drawCaret stop with it.
            painter.save();
            painter.translate(at);
            if (piece->paintsStyles) {
                drawStyled(painter, l, *piece, QRectF(clip).translated(-at));
            } else {
                formats.clear();
                formatsFor(l, *piece, formats);
                piece->layout->draw(&painter, origin, formats, QRectF(clip).translated(-at));
            }
            if (!piece->controls.empty())
                drawControls(painter, l, *piece, QRectF(clip).translated(-at));
            // A selected line break shows as a little room after the line.
            const qsizetype end = l.start + l.length;
            // The line break is highlighted when the selection runs over it and this piece ends
            // the line: half a cell right of the last row's text.
            if (hasFocus() && piece->from + piece->length == l.length && selectionStart() <= end
                && selectionEnd() > end) {
                const QTextLine last = piece->layout->lineAt(piece->layout->lineCount() - 1);
                painter.fillRect(QRectF(last.naturalTextWidth(), last.y(), charWidth_ / 2, rowHeight_),
                                 palette().brush(QPalette::Highlight));
            }
            if (showCaret && n == caretRow.line) {
                const qsizetype inPiece = caret_ - l.start - piece->from;
                // A wrapped long line holds the caret in the piece of the caret's row; otherwise
                // in the piece whose range holds the offset, both ends included.
                const bool here =
                        l.longLine && wraps_ ? piece->row == caretRow.row : inPiece >= 0 && inPiece <= piece->length;
                if (here)
                    drawCaret(painter, *piece, int(inPiece) + (preedit_.isEmpty() ? 0 : preeditCursor_));
            }
            painter.restore();
        }
    }
    // While a drag is over the view, a one-pixel bar shows where the text would be dropped.
    if (dropCaret_ >= 0) {
        qreal x = 0;
        const RowPos drop = rowOf(dropCaret_, &x);
        const qsizetype rows = rowsBetween(top, drop, visibleRows() + 1);
        painter.fillRect(QRectF(left + x, kMargin + qreal(rows) * rowHeight_, 1, rowHeight_),
                         palette().brush(QPalette::Text));
    }
    // Lines laid out during this paint may have widened the text or changed rows; the bars are
    // made to follow.
    if (widest_ > widestBefore || rowsChanged_)
        updateScrollBars();
    // A scan asked for by stateReady during this paint starts now, once the paint has no more need
    // of the checkpoints; the request is cleared either way.
    if (scanWanted_ >= 0 && !scanner_.joinable())
        startScan(scanWanted_);
    scanWanted_ = -1;
}

void TextView::showEvent(QShowEvent *event)
{
    // A hidden view measured nothing, so the bar's range is set now.
    QAbstractScrollArea::showEvent(event);
    updateScrollBars();
    if (styler_ && validCheckpoints_ <= 1 && !scanner_.joinable())
        startScan();
    // A caret move made while hidden scrolls into sight now.
    if (caretOutOfSight_)
        ensureCaretVisible();
}

void TextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The rows of wrapped lines depend on the width; a change of height alone keeps them.
    if (event->size().width() != event->oldSize().width())
        forgetRows();  // rows depend on the width
    // Nothing laid out: the bars only.
    if (lines_.empty()) {
        updateScrollBars();
        return;
    }
    // Rows and windows depend on the width. Wrapped, the text at the top of
    // the view stays there while its rows change, and a caret in sight stays in sight.
    const qsizetype topOffset = wraps_ && doc_ ? offsetInRow(topRow(), 0) : -1;
    // The offset at the start of the top row; -1 unwrapped, where the top line stays as it is.
    const bool caretInSight = topOffset >= 0 && event->oldSize().isValid()
                              && QRect(QPoint(0, 0), event->oldSize()).contains(caretRect().center());
    // Every layout depends on the width, so all go; the rows are measured again as lines are laid
    // out.
    invalidateLayouts();
    updateScrollBars();
    // The row that now holds the old top offset becomes the top.
    if (topOffset >= 0)
        setTopRow(rowOf(topOffset, nullptr));
    if (caretInSight)
        ensureCaretVisible();
}

void TextView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the row height, the cell width and every layout and row count.
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
        // The width of the text is measured again as lines are laid out in the new font.
        widest_ = 0;
        invalidateLayouts();
        forgetRows();
        updateScrollBars();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange && styler_) {
        styler_->usePalette(palette());
        restyle();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ActivationChange) {
        viewport()->update();
    }
}

// --- the document changes --------------------------------------------------

void TextView::onContentsChange(qsizetype from, qsizetype removed, qsizetype added, QObject *editor)
{
    // The document's change is taken whoever made it.
    Q_UNUSED(editor);
    // A whole new text puts the caret at its start, as a new document would.
    const bool wholeText = from == 0 && added == doc_->length();
    // Maps a position from the old text to the new one: after the removed range it moves by the
    // net change, inside it goes to `from`. Example: from 10, removed 4, added 2: 20 becomes 18,
    // 12 becomes 10, 5 stays 5.
    const auto map = [&](qsizetype p) {
        if (wholeText)
            return qsizetype(0);
        // Positions at the removed range's end move with the text after it.
        if (p >= from + removed)
            return p + added - removed;
        return p > from ? from : p;
    };
    // Remembered for the signals at the end.
    const qsizetype oldCaret = caret_, oldAnchor = anchor_;
    caret_ = map(caret_);
    anchor_ = map(anchor_);
    // An edit inside one line leaves every other line as it was laid out.
    const qsizetype first = doc_->buffer().lineOf(from);
    // `first` is the line the change begins on, in the new text.
    if (styler_) {
        // States up to the start of the edited line still hold; later ones are found again when needed.
        validCheckpoints_ = qMin(validCheckpoints_, first / kCheckpointLines + 1);
        // A scan under way read the old text; takeScan keeps only what lies before the earliest
        // line edited meanwhile.
        if (scanner_.joinable())
            changedSinceScan_ = changedSinceScan_ < 0 ? first : qMin(changedSinceScan_, first);
        knownStates_.dropAfter(first);
    }
    // Row counts and the last page's measurement belong to line numbers, which the edit moves.
    if (!wrappedRows_.empty() || measuredFrom_ >= 0) {
        // The rows known of the lines after the edit move with them.
        const qsizetype removedBreaks = before_.lineOf(from + removed) - before_.lineOf(from);
        // removedBreaks counts the breaks removed, read from the old text in before_; shift is the
        // net change in line numbers for the lines after the edit.
        const qsizetype shift = doc_->buffer().lineOf(from + added) - first - removedBreaks;
        // A whole new text keeps no row counts.
        if (wholeText) {
            forgetRows();
        } else if (removedBreaks > 0 || shift != 0) {
            std::map<qsizetype, int> moved;
            for (const auto &[number, rows] : wrappedRows_)
                if (number < first)
                    moved.emplace_hint(moved.end(), number, rows);
                else if (number > first + removedBreaks)
                    moved.emplace_hint(moved.end(), number + shift, rows);
            wrappedRows_.swap(moved);
        }
        // A measurement reaching into the edited lines is dropped; one entirely after them moves
        // by shift.
        if (measuredFrom_ >= 0)
            measuredFrom_ = first + removedBreaks >= measuredFrom_ ? -1 : measuredFrom_ + shift;
    }
    // The edit stays within one cached line when no break is added and the line's new length
    // equals its old length plus the net change, which also rules out removed breaks.
    const bool oneLine = lines_.count(first) && doc_->buffer().lineOf(from + added) == first
                         && lines_.at(first).length + added - removed == doc_->buffer().lineLength(first);
    QRect changed = viewport()->rect();
    // Only the edited line is laid out again; the lines after it keep their layouts, with their
    // starts moved by the net change.
    if (oneLine) {
        const Line &before = lines_.at(first);
        const bool endWasKnown = before.endKnown;
        const LineStyler::State endBefore = before.endState;
        lines_.erase(first);
        for (auto &[number, l] : lines_)
            if (number > first)
                l.start += added - removed;
        // Unwrapped, the line keeps its one row: only that row is painted
        // again, unless the edit carries a new state into the lines below.
        const qsizetype row = first - topRow().line;
        // Unwrapped, the line keeps its single row, so only that row is repainted when it is in
        // sight.
        if (!wraps_ && row >= 0 && row <= visibleRows()) {
            const int rowTop = int(kMargin + qreal(row) * rowHeight_);
            changed = QRect(0, rowTop, viewport()->width(), qCeil(rowHeight_));
            if (styler_ && isVisible() && first + 1 < doc_->lineCount()) {
                // The line is laid out now to compare its new end state with the old; a different
                // or unknown end state repaints everything below, whose colours may follow it.
                const Line &after = line(first);
                if (!endWasKnown || !after.endKnown || after.endState != endBefore)
                    changed.setBottom(viewport()->height());
            }
        }
    } else {
        // An edit across lines drops every layout.
        invalidateLayouts();
    }
    if (wholeText) {
        widest_ = 0;
        startScan();
    }
    updateScrollBars();
    viewport()->update(changed);
    // The removed text is read from before_, the text before the change.
    if (QAccessible::isActive() && isVisible())
        notifyTextViewChange(this, from, removed > 0 ? before_.mid(from, removed) : QString(), added);
    // before_ becomes the new text only after every use of the old one above.
    before_ = doc_->snapshot();
    if (caret_ != oldCaret || anchor_ != oldAnchor) {
        emit cursorPositionChanged();
        if (caret_ != oldCaret)
            notifyAccessibleCaret();
        // selectionChanged goes out when there was a selection before or there is one now.
        if (oldCaret != oldAnchor || caret_ != anchor_) {
            emit selectionChanged();
            notifyAccessibleSelection();
        }
    }
}

// --- caret and selection ---------------------------------------------------

void TextView::setCaret(qsizetype anchor, qsizetype position, bool ensureVisible)
{
    // Both ends are clamped to the text.
    const qsizetype end = doc_ ? doc_->length() : 0;
    anchor = qBound<qsizetype>(0, anchor, end);
    position = qBound<qsizetype>(0, position, end);
    const bool hadSelection = hasSelection();
    const bool moved = position != caret_;
    const bool reselected = anchor != anchor_ || moved;
    // A caret that only moves repaints where it was and where it goes.
    const bool caretOnly = isVisible() && !hadSelection && anchor == position && preedit_.isEmpty();
    // When only a bare caret moves, its old area is kept to repaint where it was.
    const QRect before = caretOnly ? caretArea() : QRect();
    // The composition is drawn in the caret's line, so the line it leaves and the line it enters
    // are both laid out again.
    if (!preedit_.isEmpty() && moved) {
        lines_.erase(doc_->buffer().lineOf(caret_));  // the composition moves with the caret
        lines_.erase(doc_->buffer().lineOf(position));
    }
    caret_ = position;
    anchor_ = anchor;
    // Scrolling happens before the caret's area is taken, so the repaint is in the new scroll
    // position.
    if (ensureVisible)
        ensureCaretVisible();
    // The caret is shown solid after each move, and the blink starts over.
    restartBlink();
    // Only the old and new caret areas are repainted; any other change repaints the whole
    // viewport.
    if (caretOnly) {
        viewport()->update(before);
        updateCaret();
    } else {
        viewport()->update();
    }
    if (moved) {
        emit cursorPositionChanged();
        notifyAccessibleCaret();
    }
    // A change of anchor or caret is a new selection only when there was one before or there is
    // one after.
    if (reselected && (hadSelection || hasSelection())) {
        emit selectionChanged();
        notifyAccessibleSelection();
    }
}

void TextView::setSelection(qsizetype anchor, qsizetype position)
{
    // A set selection forgets the column kept for Up and Down.
    desiredX_ = -1;
    setCaret(anchor, position, true);
}

void TextView::moveCaret(qsizetype position, bool keepAnchor)
{
    // With keepAnchor the selection grows from the same anchor; otherwise the caret stands alone.
    setCaret(keepAnchor ? anchor_ : position, position, true);
}

QString TextView::selectedText() const
{
    // The selected text, or an empty string with no selection.
    return hasSelection() ? doc_->buffer().mid(selectionStart(), selectionEnd() - selectionStart()) : QString();
}

void TextView::replaceRange(qsizetype from, qsizetype to, QStringView text)
{
    const qsizetype before = doc_->length();
    doc_->replace(from, to - from, text, this);
    // The caret goes after the new text. Since the document may turn CR LF into '\n', its length
    // is measured from the document's change rather than from `text`. Example: replacing [5, 8)
    // with "ab" in a 20-character text leaves 19, so the caret is at 5 - 1 + 3 = 7.
    const qsizetype caret = from + doc_->length() - before + (to - from);
    desiredX_ = -1;
    setCaret(caret, caret, true);
}

void TextView::insertText(QStringView text)
{
    // Nothing to insert and nothing to replace: no change is made.
    if (!doc_ || (text.isEmpty() && !hasSelection()))
        return;
    replaceRange(selectionStart(), selectionEnd(), text);
}

void TextView::selectAll()
{
    desiredX_ = -1;
    // The caret goes to the end without scrolling there.
    setCaret(0, doc_->length(), false);
    // Where the platform has a selection clipboard, the selected text is put there too.
    copyToSelectionClipboard();
}

void TextView::deleteSelection()
{
    if (!hasSelection())
        return;
    // When ownerTakes holds for the signal, deleteRequested is emitted instead of deleting here;
    // the same holds for copy, cut and paste below.
    if (ownerTakes(&TextView::deleteRequested))
        emit deleteRequested();
    else
        insertText({});
}

void TextView::copy()
{
    if (ownerTakes(&TextView::copyRequested))
        emit copyRequested();
    else if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextView::cut()
{
    if (ownerTakes(&TextView::cutRequested)) {
        emit cutRequested();
    } else if (hasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
        insertText({});
    }
}

void TextView::paste()
{
    // Reads the clipboard and takes the same path as a middle-click or a drop.
    pasteText(QGuiApplication::clipboard()->text());
}

void TextView::pasteText(const QString &text)
{
    if (ownerTakes(&TextView::pasteRequested))
        emit pasteRequested(text);
    else if (!text.isEmpty())
        insertText(text);
}

void TextView::copyToSelectionClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only on platforms with a selection clipboard, and only with a selection.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

qsizetype TextView::nextCharacter(qsizetype offset) const
{
    // A letter and the marks on it are one character to the user.
    const qsizetype end = doc_->length();
    // A character here is a cluster, found by a grapheme boundary within the next 32 characters; a
    // cluster longer than that is stepped over whole.
    if (offset >= end)
        return end;
    const QString ahead = doc_->buffer().mid(offset, kClusterReach);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, ahead);
    const qsizetype next = clusters.toNextBoundary();
    // With no boundary found, the whole read is skipped. Example: 'e' followed by a combining
    // acute is one step of 2.
    return offset + (next > 0 ? next : ahead.size());
}

qsizetype TextView::previousCharacter(qsizetype offset) const
{
    if (offset <= 0)
        return 0;
    // The cluster before `offset` is looked for in the 32 characters before it.
    const qsizetype from = qMax<qsizetype>(0, offset - kClusterReach);
    const QString behind = doc_->buffer().mid(from, offset - from);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, behind);
    clusters.toEnd();
    const qsizetype before = clusters.toPreviousBoundary();
    // With no boundary found before the end of the read, the step goes to its start.
    return from + (before >= 0 && before < behind.size() ? before : 0);
}

qsizetype TextView::wordRight(qsizetype offset) const
{
    const qsizetype end = doc_->length();
    if (offset >= end)
        return end;
    // A line break is a step of its own.
    if (doc_->buffer().at(offset) == QLatin1Char('\n'))
        return offset + 1;
    // Only 4096 characters ahead are read, so one step in a very long word stops there.
    const QString ahead = doc_->buffer().mid(offset, kReach);
    qsizetype i = 0;
    const CharClass first = classOf(ahead[0]);
    // The run of the first character's kind is skipped, then the spaces after it, neither past a
    // line break. Example: in "foo  bar" from 0 the step ends at 5, before "bar".
    if (first != CharClass::Space)
        while (i < ahead.size() && ahead[i] != QLatin1Char('\n') && classOf(ahead[i]) == first)
            ++i;
    while (i < ahead.size() && ahead[i] != QLatin1Char('\n') && classOf(ahead[i]) == CharClass::Space)
        ++i;
    return offset + i;
}

qsizetype TextView::wordLeft(qsizetype offset) const
{
    if (offset <= 0)
        return 0;
    // A line break before the offset is a step of its own.
    if (doc_->buffer().at(offset - 1) == QLatin1Char('\n'))
        return offset - 1;
    const qsizetype from = qMax<qsizetype>(0, offset - kReach);
    const QString behind = doc_->buffer().mid(from, offset - from);
    qsizetype i = behind.size();
    // Spaces before the offset are skipped, then the run of one kind before them. Example: in "foo
    // bar" from 8 the step ends at 5; from 5 it ends at 0.
    while (i > 0 && behind[i - 1] != QLatin1Char('\n') && classOf(behind[i - 1]) == CharClass::Space)
        --i;
    if (i > 0 && behind[i - 1] != QLatin1Char('\n')) {
        const CharClass cls = classOf(behind[i - 1]);
        while (i > 0 && behind[i - 1] != QLatin1Char('\n') && classOf(behind[i - 1]) == cls)
            --i;
    }
    return from + i;
}

std::pair<qsizetype, qsizetype> TextView::unitAround(qsizetype offset, Unit unit) const
{
    const TextBuffer &text = doc_->buffer();
    // Returns the [start, end) of the unit under the offset.
    if (unit == Unit::Character)
        return {offset, offset};
    const qsizetype number = text.lineOf(offset);
    const qsizetype start = text.lineStart(number);
    const qsizetype length = text.lineLength(number);
    // A line, without its break.
    if (unit == Unit::Line)
        return {start, start + length};
    // The run of one kind of character (word, space, other) under the offset.
    const qsizetype from = qMax(start, offset - kReach);
    const qsizetype to = qMin(start + length, offset + kReach);
    const QString part = text.mid(from, to - from);
    qsizetype at = offset - from;
    // At the line's end, or just after a word and before a non-word character, the character
    // before is taken, so a double-click right after a word selects it. Example: in "ab cd",
    // offset 2 takes 'b' and gives [0, 2).
    if (at == part.size()
        || (at > 0 && classOf(part[at]) != CharClass::Word && classOf(part[at - 1]) == CharClass::Word))
        --at;
    // An empty line has no character to take: the unit is empty.
    if (at < 0)
        return {offset, offset};
    const CharClass cls = classOf(part[at]);
    qsizetype a = at, b = at + 1;
    // The run of the same class is grown both ways from the character taken.
    while (a > 0 && classOf(part[a - 1]) == cls)
        --a;
    while (b < part.size() && classOf(part[b]) == cls)
        ++b;
    return {from + a, from + b};
}

void TextView::selectTo(qsizetype offset)
{
    // Selecting by characters simply moves the caret, keeping the anchor.
    if (unit_ == Unit::Character) {
        moveCaret(offset, true);
        return;
    }
    const auto around = unitAround(offset, unit_);
    // Selecting by words or lines keeps the unit first selected: going back, the selection runs
    // from that unit's end to the start of the unit under the pointer; going forward, from its
    // start to the further of the two ends.
    if (offset < unitAnchor_.first)
        setCaret(unitAnchor_.second, around.first, true);
    else
        setCaret(unitAnchor_.first, qMax(around.second, unitAnchor_.second), true);
}

void TextView::deleteBackward(bool word)
{
    // A selection is deleted whole, whatever the key.
    if (hasSelection()) {
        insertText({});
        return;
    }
    // Ctrl deletes back to the start of the word; otherwise one cluster.
    const qsizetype from = word ? wordLeft(caret_) : previousCharacter(caret_);
    // At the start of the text there is nothing before the caret to delete.
    if (from < caret_)
        replaceRange(from, caret_, {});
}

void TextView::deleteForward(bool word)
{
    if (hasSelection()) {
        insertText({});
        return;
    }
    // Ctrl deletes to the next word; otherwise one cluster.
    const qsizetype to = word ? wordRight(caret_) : nextCharacter(caret_);
    if (to > caret_)
        replaceRange(caret_, to, {});
}

// --- keys ------------------------------------------------------------------

bool TextView::event(QEvent *event)
{
    // Accepting the override has this view's keyPressEvent receive the key rather than a shortcut
    // of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys this view acts on come to it before any shortcut.
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored, so keys on the keypad count as the same keys.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        // Clipboard keys and select-all, navigation keys without Alt, and typed text with at most
        // Shift are claimed.
        if (key == QKeySequence::Copy || key == QKeySequence::Cut || key == QKeySequence::Paste
            || key == QKeySequence::SelectAll || (isNavigationKey(key->key()) && !(mods & Qt::AltModifier))
            || (isTypedText(key->text()) && !(mods & ~Qt::ShiftModifier))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TextView::viewportEvent(QEvent *event)
{
    // Every other event goes to the base class; tool tips need a styler and a document.
    if (event->type() != QEvent::ToolTip || !styler_ || !doc_)
        return QAbstractScrollArea::viewportEvent(event);
    // What the styler tells of the character under the pointer.
    const auto *help = static_cast<QHelpEvent *>(event);
    // offsetAt gives the nearest boundary; when that boundary lies right of the pointer, the
    // character under the pointer is the one before it.
    qsizetype at = offsetAt(help->pos());
    const qsizetype number = doc_->buffer().lineOf(at);
    Line &l = line(number);
    if (at > l.start && rectAt(at).x() > help->pos().x())
        --at;
    QString tip;
    // Only a styled line past its start state has a tip; a line waiting for its state or too long
    // to style shows none.
    if (!l.awaitsState && l.length <= kLongestStyledLine && at < l.start + l.length)
        tip = styler_->toolTip(doc_->buffer().mid(l.start, l.length), l.startState, at - l.start);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

bool TextView::focusNextPrevChild(bool next)
{
    Q_UNUSED(next);
    // Tab is typed as text in keyPressEvent, so it never moves the focus out of the view.
    return false;  // Tab types a tab
}

void TextView::keyPressEvent(QKeyEvent *event)
{
    if (!doc_)
        return;
    // The standard sequences are tested first, so a platform binding wins over the plain keys
    // below.
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::Cut) {
        cut();
        return;
    }
    if (event == QKeySequence::Paste) {
        paste();
        return;
    }
    // Ctrl with plus, minus or 0 is taken for zoom before any other key.
    if (zoomKey(event))
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A modifier pressed alone moves nothing: the column is kept for the next Up or Down.
    const bool keepsColumn = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
                             || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown
                             || isModifierKey(event->key());
    // Any other key forgets the column, so the next vertical move starts from where the caret is.
    if (!keepsColumn)
        desiredX_ = -1;
    // Moves the caret `rows` rows, keeping the column in desiredX_ from the first move on.
    auto vertical = [&](int rows) {
        qreal x = 0;
        RowPos row = rowOf(caret_, &x);
        if (desiredX_ < 0)
            desiredX_ = x;
        const bool moved = stepRow(row, rows);
        // A page that cannot move goes to the end or the start of the text; a single row that
        // cannot move stays put.
        if (!moved && rows > 0 && qAbs(rows) > 1)
            return moveCaret(doc_->length(), shift);  // a page from the end: to the end
        if (!moved && rows < 0 && qAbs(rows) > 1)
            return moveCaret(0, shift);
        if (!moved)
            return;
        // moveCaret forgets the column through setCaret's callers, so it is put back after the
        // move.
        const qreal keep = desiredX_;
        moveCaret(offsetInRow(row, keep), shift);
        desiredX_ = keep;
    };
    // Returns the start or end of the caret's row: unwrapped, that of its line.
    auto rowEdge = [&](bool end) {
        if (!wraps_) {
            const qsizetype number = doc_->buffer().lineOf(caret_);
            const qsizetype start = doc_->buffer().lineStart(number);
            return end ? start + doc_->buffer().lineLength(number) : start;
        }
        // A row is never wider than the view: these reach past both its ends
        // and stay within what a text layout can measure.
        constexpr qreal kFar = 1e6;
        // Offsets at x far outside both ends of the row.
        const RowPos row = rowOf(caret_, nullptr);
        const qsizetype start = offsetInRow(row, -kFar);
        if (!end)
            return start;
        qsizetype last = offsetInRow(row, kFar);
        Line &l = line(row.line);
        // Before the space the row broke at, so End leaves the caret on this row.
        if (row.row + 1 < l.rows && last > start && doc_->buffer().at(last - 1).isSpace())
            --last;  // before the space the row broke at, so the caret stays on the row
        return last;
    };

    switch (event->key()) {
    case Qt::Key_Left:
        // Left without Shift or Ctrl collapses a selection to its start; Right collapses to its
        // end.
        if (!shift && hasSelection() && !ctrl)
            moveCaret(selectionStart(), false);
        else
            moveCaret(ctrl ? wordLeft(caret_) : previousCharacter(caret_), shift);
        break;
    case Qt::Key_Right:
        if (!shift && hasSelection() && !ctrl)
            moveCaret(selectionEnd(), false);
        else
            moveCaret(ctrl ? wordRight(caret_) : nextCharacter(caret_), shift);
        break;
    case Qt::Key_Up:
        if (ctrl)
            scrollRows(-1);
        else
            vertical(-1);
        break;
    case Qt::Key_Down:
        if (ctrl)
            scrollRows(1);
        else
            vertical(1);
        break;
    // A page scrolls the view first, then moves the caret by as many rows, so the caret keeps its
    // place on the screen.
    case Qt::Key_PageUp:
        scrollRows(-visibleRows());
        vertical(-visibleRows());
        break;
    case Qt::Key_PageDown:
        scrollRows(visibleRows());
        vertical(visibleRows());
        break;
    case Qt::Key_Home: moveCaret(ctrl ? 0 : rowEdge(false), shift); break;
    case Qt::Key_End: moveCaret(ctrl ? doc_->length() : rowEdge(true), shift); break;
    case Qt::Key_Backspace: deleteBackward(ctrl); break;
    case Qt::Key_Delete:
        // Shift+Delete cuts.
        if (shift && !ctrl)
            cut();
        else
            deleteForward(ctrl);
        break;
    case Qt::Key_Insert:
        // Alone it switches overwriting; with Shift or Ctrl it is the clipboard
        // key older than Ctrl+V and Ctrl+C, wherever the platform does not bind it.
        if (shift && !ctrl)
            paste();
        else if (ctrl && !shift)
            copy();
        else if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            setOverwriteMode(!overwrite_);
        else
            event->ignore();
        // Insert leaves before the selection clipboard step below.
        return;
    case Qt::Key_Return:
    // Enter types a '\n' even in overwrite mode, so it never replaces a character.
    case Qt::Key_Enter: insertText(u"\n"); break;
    case Qt::Key_Tab:
        // Ctrl+Tab and Alt+Tab are left to the window.
        if (ctrl || (event->modifiers() & Qt::AltModifier))
            event->ignore();
        else
            typeText(u"\t");
        break;
    default:
        // Typed text is taken without Ctrl, or with Ctrl and Alt together, which some layouts use
        // for AltGr characters.
        if (isTypedText(event->text()) && !(ctrl && !(event->modifiers() & Qt::AltModifier))) {
            typeText(event->text());
        } else {
            event->ignore();
            return;
        }
    }
    // Shift extends a selection, which also goes to the selection clipboard; Shift+Delete is a cut
    // and is excluded.
    if (shift && event->key() != Qt::Key_Delete)
        copyToSelectionClipboard();
}

// Overwriting replaces one cluster but never a line break or a selection; everything else inserts.
void TextView::typeText(QStringView text)
{
    // Overwriting takes the character under the caret, never a line break.
    if (overwrite_ && !hasSelection() && caret_ < doc_->length() && doc_->buffer().at(caret_) != QLatin1Char('\n'))
        replaceRange(caret_, nextCharacter(caret_), text);
    else
        insertText(text);
}

void TextView::setOverwriteMode(bool on)
{
    if (on == overwrite_)
        return;
    // The old caret area is repainted before the switch and the new one after, as the block caret
    // and the bar cover different areas.
    updateCaret();
    overwrite_ = on;
    restartBlink();
    updateCaret();
}

// Ctrl with plus, minus or 0 zooms, as Ctrl with the wheel does.
bool TextView::zoomKey(const QKeyEvent *event)
{
    // Only Ctrl, with Shift or the keypad flag allowed, as plus needs Shift on many layouts.
    if ((event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    // '=' counts as '+', since both are on one key on many layouts.
    case Qt::Key_Equal: setZoom(zoom_ + 1); return true;
    case Qt::Key_Minus: setZoom(zoom_ - 1); return true;
    case Qt::Key_0: setZoom(0); return true;
    default: return false;
    }
}

void TextView::setZoom(int steps)
{
    // The largest zoomed size; the smallest is 1 point.
    constexpr qreal kLargest = 400;  // points
    // The font as it was without zoom is kept when zooming starts, so each step is counted from
    // it.
    if (zoom_ == 0)
        unzoomedFont_ = font();
    // A font sized in pixels has no point size; QFontInfo gives the size it resolves to.
    const qreal given =
            unzoomedFont_.pointSizeF() > 0 ? unzoomedFont_.pointSizeF() : QFontInfo(unzoomedFont_).pointSizeF();
    // Steps are clamped so the size stays between 1 and 400 points. Example: for a 10-point font,
    // from -9 to 390.
    steps = qBound(qCeil(1 - given), steps, qFloor(kLargest - given));
    if (steps == zoom_)
        return;
    zoom_ = steps;
    QFont zoomed = unzoomedFont_;
    // At zoom 0 the kept font comes back unchanged.
    if (zoom_ != 0)
        zoomed.setPointSizeF(given + zoom_);
    setFont(zoomed);
    ensureCaretVisible();
    emit zoomChanged(zoom_);
}

// --- input methods ---------------------------------------------------------

void TextView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!doc_)
        return;
    // The start of the caret's line before any edit: the Selection attribute's positions are taken
    // from it.
    const qsizetype lineStart = doc_->buffer().lineStart(doc_->buffer().lineOf(caret_));
    // Commit text replaces the selection; without one, the replacement range is taken relative to
    // the caret and clamped to the text.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        qsizetype from = selectionStart(), to = selectionEnd();
        if (!hasSelection() && event->replacementLength() > 0) {
            from = qBound<qsizetype>(0, caret_ + event->replacementStart(), doc_->length());
            to = qMin(doc_->length(), from + event->replacementLength());
        }
        replaceRange(from, to, event->commitString());
    } else if (hasSelection() && !event->preeditString().isEmpty()) {
        // A composition started over a selection first removes it.
        insertText({});
    }
    preedit_ = event->preeditString();
    // The cursor stands at the end of the composition unless the event places it.
    preeditCursor_ = int(preedit_.size());
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = a.start;
            // A cursor attribute of length 0 hides the caret during the composition.
            caretShown_ = a.length > 0;
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid())
                preeditFormats_.append({a.start, a.length, format});
        } else if (a.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            // Outside a composition, the input method selects text by positions from the line's
            // start.
            setCaret(lineStart + a.start, lineStart + a.start + a.length, true);
        }
    }
    // A composition without formats is underlined whole.
    if (!preedit_.isEmpty() && preeditFormats_.isEmpty()) {
        QTextCharFormat underline;
        underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        preeditFormats_.append({0, int(preedit_.size()), underline});
    }
    // The caret's line is laid out again with the composition in it.
    lines_.erase(doc_->buffer().lineOf(caret_));
    viewport()->update();
    event->accept();
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!doc_)
        return QAbstractScrollArea::inputMethodQuery(query);
    const TextBuffer &text = doc_->buffer();
    // The text around the caret: its line, or a stretch of a long one.
    const qsizetype number = text.lineOf(caret_);
    const qsizetype lineStart = text.lineStart(number);
    const qsizetype lineEnd = lineStart + text.lineLength(number);
    // The text offered to input methods is the caret's line, or 1024 characters each side of the
    // caret within it.
    const qsizetype from = qMax(lineStart, caret_ - kReach / 4);
    const qsizetype to = qMin(lineEnd, caret_ + kReach / 4);
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: return caretRect();
    case Qt::ImFont: return font();
    // Positions are given from the start of that text.
    case Qt::ImCursorPosition: return int(caret_ - from);
    // The anchor is clamped into that text.
    case Qt::ImAnchorPosition: return int(qBound(from, anchor_, to) - from);
    case Qt::ImSurroundingText: return text.mid(from, to - from);
    case Qt::ImTextBeforeCursor: return text.mid(from, caret_ - from);
    case Qt::ImTextAfterCursor: return text.mid(caret_, to - caret_);
    case Qt::ImCurrentSelection:
        // A selection is offered up to 4096 characters.
        return hasSelection() ? text.mid(selectionStart(), qMin<qsizetype>(kReach, selectionEnd() - selectionStart()))
                              : QString();
    case Qt::ImAbsolutePosition: return caret_;
    case Qt::ImHints: return int(Qt::ImhMultiLine);
    // No length limit.
    case Qt::ImMaximumTextLength: return QVariant();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// --- mouse -----------------------------------------------------------------

void TextView::mousePressEvent(QMouseEvent *event)
{
    if (!doc_)
        return;
    const QPoint pos = event->position().toPoint();
    // A middle-click pastes the selection clipboard at the point, on platforms that have one.
    if (event->button() == Qt::MiddleButton) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Without a selection clipboard the middle button does nothing.
        if (clipboard->supportsSelection()) {
            const qsizetype at = offsetAt(pos);
            setCaret(at, at, true);
            const QString text = clipboard->text(QClipboard::Selection);
            if (!text.isEmpty())
                pasteText(text);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    desiredX_ = -1;
    // A press within the drag distance of a double-click, while its timer runs, is a triple click:
    // it selects the line under the pointer.
    if (tripleClick_.isActive() && (pos - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        tripleClick_.stop();
        unit_ = Unit::Line;
        unitAnchor_ = unitAround(offsetAt(pos), Unit::Line);
        setCaret(unitAnchor_.first, unitAnchor_.second, true);
        selecting_ = true;
        return;
    }
    const qsizetype at = offsetAt(pos);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A press inside the selection without Shift waits: a move starts a drag, a release puts the
    // caret there.
    if (!shift && hasSelection() && at >= selectionStart() && at < selectionEnd()) {
        dragPending_ = true;  // a drag of the selection, or a click in it
        pressPoint_ = pos;
        return;
    }
    // Any other press selects by characters from here.
    unit_ = Unit::Character;
    moveCaret(at, shift);
    selecting_ = true;
}

void TextView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (dragPending_) {
        // The drag starts only after the pointer has moved the drag distance.
        if ((pos - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            dragPending_ = false;
            startDrag();
        }
        return;
    }
    // Selection follows the pointer only while the left button is held.
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Outside the viewport the timer scrolls and extends the selection; inside, the move itself
    // does.
    if (viewport()->rect().contains(pos))
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start(kAutoScrollMs, this);
    // The selection grows to the offset under the pointer.
    selectTo(offsetAt(pos));
}

void TextView::mouseReleaseEvent(QMouseEvent *event)
{
    // A press inside the selection that never became a drag is a click: the caret goes there.
    if (dragPending_) {
        dragPending_ = false;
        const qsizetype at = offsetAt(event->position().toPoint());
        unit_ = Unit::Character;
        moveCaret(at, false);
    }
    // A selection made with the mouse goes to the selection clipboard.
    if (selecting_)
        copyToSelectionClipboard();
    selecting_ = false;
    autoScroll_.stop();
}

void TextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !doc_) {
        event->ignore();
        return;
    }
    // A double-click starts no drag.
    dragPending_ = false;
    const QPoint pos = event->position().toPoint();
    unit_ = Unit::Word;
    unitAnchor_ = unitAround(offsetAt(pos), Unit::Word);
    setCaret(unitAnchor_.first, unitAnchor_.second, true);
    selecting_ = true;
    tripleClickPoint_ = pos;
    // A press before this timer runs out is taken as a triple click.
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void TextView::wheelEvent(QWheelEvent *event)
{
    // Ctrl with the wheel zooms; 120 units is one notch and one step.
    if (event->modifiers() & Qt::ControlModifier) {
        // A step of the font a notch of the wheel; a fine wheel's turns add up to one.
        wheelZoom_ += event->angleDelta().y() / 120.0;
        // Fractions of a notch add up across events. Example: a fine wheel sending 40 per event
        // zooms one step every three events.
        const int steps = int(wheelZoom_);
        wheelZoom_ -= steps;
        if (steps != 0)
            setZoom(zoom_ + steps);
        event->accept();
        return;
    }
    // Unwrapped, or a horizontal turn, scrolls as the base class does.
    if (!wraps_ || event->angleDelta().y() == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Wrapped lines scroll by rows, not by whole lines.
    const int steps = -event->angleDelta().y() * QApplication::wheelScrollLines() / 120;
    // Wrapped text scrolls by rows; a turn too small for one row still moves one in its direction.
    scrollRows(steps == 0 ? (event->angleDelta().y() > 0 ? -1 : 1) : steps);
    event->accept();
}

void TextView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blink_.timerId()) {
        // Each tick switches the caret, and only its area is repainted.
        caretShown_ = !caretShown_;
        updateCaret();
    } else if (event->timerId() == autoScroll_.timerId()) {
        // While the selection is dragged outside, the view scrolls one row or one step toward the
        // pointer.
        const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
        const QRect area = viewport()->rect();
        if (pos.y() < area.top())
            scrollRows(-1);
        else if (pos.y() > area.bottom())
            scrollRows(1);
        if (!wraps_) {
            QScrollBar *h = horizontalScrollBar();
            if (pos.x() < area.left())
                h->setValue(h->value() - h->singleStep());
            else if (pos.x() > area.right())
                h->setValue(h->value() + h->singleStep());
        }
        // The pointer is clamped into the viewport, so the selection reaches the edge row just
        // scrolled into sight.
        const QPoint inside(qBound(area.left(), pos.x(), area.right()), qBound(area.top(), pos.y(), area.bottom()));
        selectTo(offsetAt(inside));
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A double-click's window for a triple click has closed.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// --- focus and caret blink -------------------------------------------------

void TextView::restartBlink()
{
    caretShown_ = true;
    // The caret switches every half flash period; a flash time of 0 means no blinking.
    const int flash = QApplication::cursorFlashTime();
    // Without the focus no caret blinks.
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

// Drawn in the strip around the caret as paintEvent draws it.
void TextView::updateCaret()
{
    // Only the caret's own strip is painted again; no line is laid out anew.
    viewport()->update(caretArea());
}

void TextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret is shown as the focus comes, and the selection is painted again, as it shows only
    // with the focus.
    restartBlink();
    viewport()->update();
}

void TextView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    // Without the focus the caret hides and the selection is not shown.
    caretShown_ = false;
    viewport()->update();
}

// --- drag and drop ---------------------------------------------------------

void TextView::startDrag()
{
    const qsizetype from = selectionStart(), to = selectionEnd();
    auto *mime = new QMimeData;
    mime->setText(selectedText());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    movedInside_ = false;
    // The revision tells whether the document changed while the drag was under way.
    const quint64 revision = doc_->revision();
    // exec runs the drag to its end; dropEvent sets movedInside_ when the text is dropped in this
    // view.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Moved to another place: the text leaves here, unless it changed meanwhile.
    if (action == Qt::MoveAction && !movedInside_ && doc_ && doc_->revision() == revision)
        replaceRange(from, to, {});
}

void TextView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only text is accepted; the drop caret shows where it would go.
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
        // The drop position in the text, drawn by paintEvent until the drag leaves or drops.
        dropCaret_ = offsetAt(event->position().toPoint());
        viewport()->update();
    } else {
        event->ignore();
    }
}

void TextView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    // The view scrolls a row when the pointer is within a row of the top or bottom edge.
    dropCaret_ = offsetAt(pos);
    // Near an edge the view scrolls, so a drop can reach any line.
    if (pos.y() < rowHeight_)
        scrollRows(-1);
    else if (pos.y() > viewport()->height() - rowHeight_)
        scrollRows(1);
    // The proposed action is accepted.
    event->acceptProposedAction();
    viewport()->update();
}

void TextView::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_UNUSED(event);
    // The drop caret goes when the drag leaves the view.
    dropCaret_ = -1;
    viewport()->update();
}

void TextView::dropEvent(QDropEvent *event)
{
    dropCaret_ = -1;
    if (!doc_ || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    qsizetype at = offsetAt(event->position().toPoint());
    const QString text = event->mimeData()->text();
    // A move within this view deletes the selection here, then pastes at the drop.
    if (event->source() == this && event->dropAction() == Qt::MoveAction) {
        const qsizetype from = selectionStart(), to = selectionEnd();
        event->acceptProposedAction();
        // A drop inside the selection, or at either end, changes nothing.
        if (at >= from && at <= to) {
            viewport()->update();
            return;  // dropped onto itself
        }
        // A move is a cut, taking nothing for Undo and leaving the clipboard
        // alone, then a paste at the drop.
        movedInside_ = true;
        // The selection's text is removed first; movedInside_ tells startDrag not to remove it
        // again.
        replaceRange(from, to, {});
        // A drop after the moved text moves back by its length. Example: moving [10, 15) to 30
        // pastes at 25.
        if (at > to)
            at -= to - from;
    } else {
        event->acceptProposedAction();
    }
    // The caret goes to the drop before pasting, so the text is inserted there.
    setCaret(at, at, false);
    // The same path as paste, so an owner that takes paste requests receives the dropped text.
    pasteText(text);
    // The dropped text stays selected: from the drop position to the caret after the paste.
    setCaret(at, caret_, true);  // the dropped text stays selected
    activateWindow();
    setFocus();
}

// Only a view that is shown speaks: the hidden pane of a pair follows the
// same changes silently.
void TextView::notifyAccessibleCaret()
{
    // Accessibility is told only when it is active and the view is shown.
    if (QAccessible::isActive() && isVisible())
        notifyTextViewCaret(this, caret_);
}

void TextView::notifyAccessibleSelection()
{
    // The selection is given from the anchor to the caret.
    if (QAccessible::isActive() && isVisible())
        notifyTextViewSelection(this, anchor_, caret_);  // from the anchor, as Qt's editors tell it
}
