#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QMetaMethod>
#include <QPointer>
#include <QTextLayout>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "text/LineStates.h"
#include "text/LineStyler.h"
#include "text/LongLine.h"
#include "text/TextDocument.h"

class QMimeData;

// An editor view over a TextDocument: its own caret, selection and scroll
// position; any number of views may show one document. Only the lines in
// sight are laid out, and of a long line only the part in sight, so a view
// costs the same over a short file and a large one.
class TextView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TextView(QWidget *parent = nullptr);
    ~TextView() override;

    void setDocument(TextDocument *document);
    TextDocument *document() const { return doc_; }

    // Lines break at the view's width: at a space where one falls, else anywhere.
    void setWrapping(bool wraps);
    bool wraps() const { return wraps_; }

    // Colours the text (null: plain). The styler outlives the view or is
    // taken away first.
    void setStyler(LineStyler *styler);
    LineStyler *styler() const { return styler_; }
    // Lines longer than this stay plain: styling one would cost every key typed in it.
    static constexpr qsizetype kLongestStyledLine = 20000;

    qsizetype position() const { return caret_; }
    qsizetype anchor() const { return anchor_; }
    qsizetype selectionStart() const { return qMin(caret_, anchor_); }
    qsizetype selectionEnd() const { return qMax(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    QString selectedText() const;
    // Selects [anchor, position) (either way round; clamped to the text) and
    // brings the caret into sight.
    void setSelection(qsizetype anchor, qsizetype position);
    // Replaces the selection, or inserts at the caret; the caret follows it.
    void insertText(QStringView text);
    // Deletes the selection as the Delete key does: by the command of the
    // owner that listens to deleteRequested(), else here.
    void deleteSelection();
    // Puts `text` in place of the selection as a paste: by the owner's Paste
    // command when one listens to pasteRequested(), else here.
    void pasteText(const QString &text);

    // Typing replaces the character under the caret, which shows as a block.
    bool overwriteMode() const { return overwrite_; }
    void setOverwriteMode(bool on);
    // Points added to the font the view was given (negative: taken off), for this run only.
    int zoom() const { return zoom_; }
    void setZoom(int steps);

    // The caret's rectangle in viewport coordinates, and that of the caret
    // as it would stand at `offset`.
    QRect caretRect() const;
    QRect rectAt(qsizetype offset) const;
    // The text position nearest a point of the viewport.
    qsizetype offsetAt(const QPoint &point) const;
    // The row on screen that holds `offset`: [start, end), the line break
    // counted in the line's last row. Unwrapped, a row is a whole line.
    std::pair<qsizetype, qsizetype> rowAt(qsizetype offset) const;
    // The colour the character at `offset` is shown in, and the stretch
    // [start, end) of its line shown in that colour around it.
    QColor colourAt(qsizetype offset, qsizetype *start, qsizetype *end) const;
    void ensureCaretVisible();
    // The text of the input method's composition, shown at the caret.
    QString preeditText() const { return preedit_; }
    // Lines (or parts of lines) laid out since the view was made, and the
    // characters they held: what painting and moving have cost.
    qsizetype layoutsBuilt() const { return layoutsBuilt_; }
    qsizetype charactersLaidOut() const { return charactersLaidOut_; }
    // Lines styled for showing, and lines only followed for their state
    // (from the nearest checkpoint), since the view was made.
    qsizetype linesStyled() const { return linesStyled_; }
    qsizetype linesScanned() const { return linesScanned_; }
    // Whether lines laid out plain wait for the background scan's states.
    bool coloursPending() const;
    // The first line in sight.
    qsizetype firstVisibleLine() const;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void cut();
    void copy();
    void paste();
    void selectAll();

signals:
    void cursorPositionChanged();
    void selectionChanged();
    // The selection is to be deleted by the owner's Delete command, with what that command keeps for Undo.
    void deleteRequested();
    // The same for the owner's Cut, Copy and Paste: every key, click or drop
    // that cuts, copies or pastes here runs them.
    void cutRequested();
    void copyRequested();
    void pasteRequested(const QString &text);
    void zoomChanged(int steps);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    // One laid-out stretch of a line: the whole line, a window of a long
    // unwrapped line, or one row of a long wrapped line.
    struct Piece
    {
        qsizetype from = 0;  // offset in the line
        qsizetype length = 0;
        qreal x = 0;  // where it starts, from the line's left edge
        int row = 0;  // its first row in the line
        std::unique_ptr<QTextLayout> layout;
        // Laid out plain, with the line's styles painted over its glyphs:
        // formats in the layout would split its shaping at every colour.
        bool paintsStyles = false;
        // Control characters, laid out as blanks and drawn as a box with their code.
        std::vector<std::pair<int, char16_t>> controls;
    };
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0;
        int rows = 1;
        std::unique_ptr<LongLine> longLine;  // set for a long line laid out in parts
        std::vector<std::unique_ptr<Piece>> pieces;
        LineStyler::State startState = 0;  // what the styles were made from
        LineStyler::State endState = 0;
        bool endKnown = false;
        bool awaitsState = false;  // shown plain until the scan reaches it
        QList<LineStyler::Style> styles;
    };
    // A visual row: a line and a row of it.
    struct RowPos
    {
        qsizetype line = 0;
        int row = 0;
    };
    enum class Unit { Character, Word, Line };

    void onContentsChange(qsizetype from, qsizetype removed, qsizetype added, QObject *editor);
    void invalidateLayouts();
    void updateMetrics();
    void updateScrollBars();
    // Wrapped, the vertical bar counts rows: those of the lines laid out so
    // far, one for each line not yet laid out, and those of the last page.
    void forgetRows();
    void noteRows(qsizetype number, int rows) const;
    void measureLastPage() const;
    qsizetype valueOf(RowPos row) const;
    RowPos rowAtValue(qsizetype value) const;
    // Puts `row` at the top, no farther down than a full last page allows; true if the top moved.
    bool placeTop(RowPos row);
    int textWidth() const;
    int visibleRows() const;

    Line &line(qsizetype number) const;
    const Piece &pieceFor(Line &line, qsizetype offsetInLine, int row) const;
    const Piece &windowAt(Line &line, qreal x) const;
    // Lays out `length` characters of a line from `from`; `text` is them, when the caller has read them.
    std::unique_ptr<Piece> layPiece(const Line &line, qsizetype from, qsizetype length, int row, qreal x,
                                    bool wrapInside, const QString &text = QString()) const;
    void formatsFor(const Line &line, const Piece &piece, QList<QTextLayout::FormatRange> &out) const;
    void drawStyled(QPainter &painter, const Line &line, const Piece &piece, const QRectF &clip) const;
    void drawControls(QPainter &painter, const Line &line, const Piece &piece, const QRectF &clip) const;
    // The styler's state at the start of a line, from the nearest checkpoint;
    // asked only once stateReady() says it can be had without the scan.
    LineStyler::State stateAt(qsizetype number) const;
    bool stateReady(qsizetype number) const;
    LineStyler::State endStateOf(qsizetype number, Line &line) const;
    void restyle();
    // Following the states through a large text takes a while: after a new
    // text or styler it is done aside, on another thread, over a snapshot.
    void startScan(qsizetype fromCheckpoint = 0);
    void stopScan() const;
    void takeScan() const;

    // Caret geometry: the row of a position, and its x from the line's left edge.
    RowPos rowOf(qsizetype offset, qreal *x) const;
    qsizetype offsetInRow(RowPos row, qreal x) const;
    bool stepRow(RowPos &row, int delta) const;
    qsizetype rowsBetween(RowPos from, RowPos to, qsizetype limit) const;
    RowPos topRow() const;
    void setTopRow(RowPos row);
    void scrollRows(int delta);

    void moveCaret(qsizetype position, bool keepAnchor);
    void setCaret(qsizetype anchor, qsizetype position, bool ensureVisible);
    void replaceRange(qsizetype from, qsizetype to, QStringView text);
    void deleteBackward(bool word);
    void deleteForward(bool word);
    qsizetype wordLeft(qsizetype offset) const;
    qsizetype wordRight(qsizetype offset) const;
    qsizetype nextCharacter(qsizetype offset) const;
    qsizetype previousCharacter(qsizetype offset) const;
    std::pair<qsizetype, qsizetype> unitAround(qsizetype offset, Unit unit) const;
    void selectTo(qsizetype offset);
    void copyToSelectionClipboard();
    void restartBlink();
    void updateCaret();
    void startDrag();
    void typeText(QStringView text);
    bool zoomKey(const QKeyEvent *event);
    // What a blink of the caret paints again.
    QRect caretArea() const;
    void drawCaret(QPainter &painter, const Piece &piece, int at) const;
    // Whether an owner takes the edit that `signal` asks for.
    template<typename Signal>
    bool ownerTakes(Signal signal) const
    {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }
    void insertFromMime(const QMimeData *mime, qsizetype at);
    void notifyAccessibleCaret();
    void notifyAccessibleSelection();

    TextDocument *doc_ = nullptr;
    QPointer<TextDocument> ownDoc_;
    // The text as of the last change taken in: what the next one removes is read from it.
    TextBuffer::Snapshot before_;
    bool wraps_ = false;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    qreal desiredX_ = -1;  // the column Up and Down keep to
    qsizetype topLine_ = 0;
    int topRowInLine_ = 0;          // rows of the first line scrolled out of sight (wrapping)
    bool caretOutOfSight_ = false;  // the caret moved while the view was hidden
    bool placingTop_ = false;       // the bar follows the top: its move scrolls nothing
    // Lines laid out in more than one row, and their rows (wrapping).
    mutable std::map<qsizetype, int> wrappedRows_;
    // The lines from this one to the end fill the last page and their rows are all known; -1: not measured.
    mutable qsizetype measuredFrom_ = -1;
    mutable bool rowsChanged_ = false;
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;

    qreal rowHeight_ = 16;
    qreal charWidth_ = 8;
    mutable qreal widest_ = 0;  // the widest line laid out so far (unwrapped)
    mutable std::unordered_map<qsizetype, Line> lines_;
    mutable qsizetype layoutsBuilt_ = 0;
    mutable qsizetype charactersLaidOut_ = 0;

    LineStyler *styler_ = nullptr;
    // The state at the start of every kCheckpointLines-th line; the first
    // validCheckpoints_ hold for the text as it is.
    mutable std::vector<LineStyler::State> checkpoints_;
    mutable qsizetype validCheckpoints_ = 0;
    mutable LineStates knownStates_;  // line starts met since the last edit
    mutable qsizetype linesStyled_ = 0;
    mutable qsizetype linesScanned_ = 0;
    mutable std::thread scanner_;
    mutable std::atomic<bool> stopScanning_ = false;
    std::vector<LineStyler::State> scanned_;   // written by the scanner until it ends
    quint64 scanGeneration_ = 0;               // which scan a finished scanner reports
    mutable qsizetype changedSinceScan_ = -1;  // the first line edited since the scan began; -1: none
    qsizetype scanFrom_ = 0;                   // the checkpoint the scan began at
    mutable qsizetype scanWanted_ = -1;        // the checkpoint a scan should begin at; -1: none

    QBasicTimer blink_;
    bool caretShown_ = true;
    QBasicTimer autoScroll_;
    QBasicTimer tripleClick_;
    QPoint tripleClickPoint_;
    Unit unit_ = Unit::Character;
    std::pair<qsizetype, qsizetype> unitAnchor_;  // the word or line first selected by a double or triple click
    bool selecting_ = false;
    bool dragPending_ = false;
    bool movedInside_ = false;  // a drag of the selection ended in this view
    QPoint pressPoint_;
    qsizetype dropCaret_ = -1;
    bool overwrite_ = false;
    int zoom_ = 0;
    QFont unzoomedFont_;
    qreal wheelZoom_ = 0;  // a fine wheel's part of a step, kept for its next turn
};
