/*
 * Gives assistive technology access to a TextView. One accessible object serves the text and
 * editable-text interfaces: it reads the view's document buffer and the view's geometry, and it
 * makes edits through the view's own selection and edit methods, so an assistive edit goes the
 * same way as a key. A factory, installed once, builds that object for any widget whose class name
 * is TextView. Three free functions post the accessibility events for a caret move, a selection
 * and a text change. The change event is trimmed to the part of the text that actually differs.
 */
#include "text/TextViewAccessible.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "text/TextView.h"

namespace {
class TextViewAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit TextViewAccessible(TextView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {}

    // The pointer is cast to the base that implements the interface asked for, because with
    // multiple inheritance each base starts at its own address; any other type falls back to the
    // widget's own answer.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The value is the whole buffer; every other text role comes from the widget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return buffer().text();
        return QAccessibleWidget::text(t);
    }

    // --- the text interface ---
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The view holds a single selection, so any index but 0, or an empty selection, leaves
        // both offsets at 0.
        if (selectionIndex == 0 && view()->hasSelection()) {
            *startOffset = int(view()->selectionStart());
            *endOffset = int(view()->selectionEnd());
        }
    }
    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }
    // This replaces the one selection rather than adding a second one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        // The selection collapses onto the caret, so the caret does not move.
        if (selectionIndex == 0)
            view()->setSelection(view()->position(), view()->position());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            view()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return int(view()->position()); }
    void setCursorPosition(int position) override { view()->setSelection(position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        // When the end is before the start, qMax makes the length 0, so the result is empty.
        return buffer().mid(startOffset, qMax(0, endOffset - startOffset));
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        // This finds the start of the unit that holds `offset`, then returns the unit holding the
        // character just before that start. With nothing before it, both offsets are -1.
        const qsizetype start = boundaryAt(offset, type).first;
        if (start > 0)
            return textAt(start - 1, type, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return QString();
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        const TextBuffer &b = buffer();
        // This steps from the end of the unit that holds `offset` to the next unit. For example,
        // in "ab\ncd" at offset 0 by line, the unit is [0,2), so next is 2; that is '\n', so next
        // becomes 3 and the result is "cd", [3,5).
        qsizetype next = boundaryAt(offset, type).second;
        // Past what the unit leaves out: the line break of a line, the spaces after a word.
        if (type == QAccessible::LineBoundary && b.at(next) == QLatin1Char('\n'))
            ++next;
        while (type == QAccessible::WordBoundary && next < b.length() && b.at(next).isSpace())
            ++next;
        if (next < b.length())
            return textAt(next, type, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return textAt(offset, type, startOffset, endOffset);
    }
    // The interface counts in int, so a buffer longer than INT_MAX is reported as INT_MAX
    // characters.
    int characterCount() const override { return int(qMin<qsizetype>(buffer().length(), INT_MAX)); }
    QRect characterRect(int offset) const override
    {
        const QRect caret = view()->rectAt(offset);
        const QRect next = view()->rectAt(offset + 1);
        QRect rect = caret;
        // When the next caret position is further right on the same row, the character spans up to
        // it. Otherwise the character is the last on its row and takes its font width; a surrogate
        // pair is measured whole. A line break keeps the caret's width.
        if (next.top() == caret.top() && next.left() > caret.left()) {
            rect.setRight(next.left() - 1);
        } else if (offset < buffer().length() && buffer().at(offset) != QLatin1Char('\n')) {
            // The last character of a row: its own width, the next one being on the row below.
            const QString character = buffer().mid(offset, buffer().at(offset).isHighSurrogate() ? 2 : 1);
            rect.setWidth(qMax(1, QFontMetrics(view()->font()).horizontalAdvance(character)));
        }
        // The rectangle is moved into global screen coordinates, which is what the interface
        // expects.
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    // The character under the point, not the caret position nearest it.
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        // offsetAt can return the boundary after the character the point is on. For example, if
        // 'a' spans x 0–8 and the point is at x 6, offsetAt gives 1; rectAt(1) starts at 8, which
        // is past 6, and the row is the same, so the answer is 0.
        qsizetype offset = view()->offsetAt(local);
        const QRect at = view()->rectAt(offset);
        if (offset > 0 && at.left() > local.x() && view()->rectAt(offset - 1).top() == at.top())
            --offset;
        return int(offset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Both calls put the caret at startIndex, and setSelection brings the caret into sight
        // each time. The view ends with nothing selected.
        view()->setSelection(endIndex, startIndex);
        view()->setSelection(startIndex, startIndex);
    }
    // As Qt's own text widgets give them, for the bridge to translate; the
    // weight as a number, the only form the bridge passes on.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        // Out of range, the result is empty and the run is [offset, offset).
        if (offset < 0 || offset >= buffer().length())
            return QString();
        qsizetype start = 0, end = 0;
        // Only the colour varies through the text; the run comes from the view's styling. The font
        // and the background are the same for the whole view.
        const QColor colour = view()->colourAt(offset, &start, &end);
        *startOffset = int(start);
        *endOffset = int(end);
        const QFont font = view()->font();
        const QColor base = view()->viewport()->palette().color(QPalette::Base);
        const auto rgb = [](const QColor &c) {
            return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;color:%5;"
                              "background-color:%6;")
                .arg(font.family(),
                     QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF()),
                     QString::number(font.weight()),
                     font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"), rgb(colour), rgb(base));
    }

    // --- the editable text interface: what keys do, at the offsets given ---
    void deleteText(int startOffset, int endOffset) override
    {
        // An empty or reversed range deletes nothing. Otherwise deleteSelection goes through the
        // owner's Delete command when one listens.
        if (startOffset >= endOffset)
            return;
        view()->setSelection(startOffset, endOffset);
        view()->deleteSelection();
    }
    void insertText(int offset, const QString &text) override
    {
        // Collapsing the selection first makes insertText insert at `offset` instead of replacing
        // the current selection.
        view()->setSelection(offset, offset);
        view()->insertText(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // The range becomes the selection, which insertText then replaces.
        view()->setSelection(startOffset, endOffset);
        view()->insertText(text);
    }

private:
    // The factory only builds this object for a TextView, which is what makes the static_cast
    // hold.
    TextView *view() const { return static_cast<TextView *>(widget()); }
    const TextBuffer &buffer() const { return view()->document()->buffer(); }

    // The unit of text holding `offset`: a character, a word, or a line
    // without its break (a row on screen, wrapped). Spaces belong to the word
    // before them, and a run of punctuation is a word, as in Qt's own editor.
    std::pair<qsizetype, qsizetype> boundaryAt(qsizetype offset, QAccessible::TextBoundaryType type) const
    {
        const TextBuffer &b = buffer();
        // The offset is clamped to [0, length]. At the end, a character unit is empty: [length,
        // length).
        offset = qBound<qsizetype>(0, offset, b.length());
        switch (type) {
        case QAccessible::CharBoundary: return {offset, qMin(b.length(), offset + 1)};
        case QAccessible::NoBoundary: return {0, b.length()};
        case QAccessible::WordBoundary: return wordAt(offset);
        case QAccessible::LineBoundary: {
            // A line here is the row on screen, with its break left off. For example, the row
            // [0,3) over "ab\n" gives [0,2).
            auto [start, end] = view()->rowAt(offset);
            if (end > start && b.at(end - 1) == QLatin1Char('\n'))
                --end;
            return {start, end};
        }
        default: {  // a sentence or a paragraph: the line
            const qsizetype line = b.lineOf(offset);
            const qsizetype start = b.lineStart(line);
            return {start, start + b.lineLength(line)};
        }
        }
    }
    std::pair<qsizetype, qsizetype> wordAt(qsizetype offset) const
    {
        // Qt's word rules, over the stretch of the line around the offset.
        constexpr qsizetype kReach = 1024;
        const TextBuffer &b = buffer();
        const qsizetype line = b.lineOf(offset);
        const qsizetype lineStart = b.lineStart(line);
        const qsizetype from = qMax(lineStart, offset - kReach);
        const qsizetype to = qMin(lineStart + b.lineLength(line), offset + kReach);
        QTextDocument text(b.mid(from, to - from));
        QTextCursor cursor(&text);
        cursor.setPosition(int(offset - from));
        cursor.movePosition(QTextCursor::StartOfWord);
        const qsizetype start = from + cursor.position();
        cursor.movePosition(QTextCursor::EndOfWord);
        // qMax keeps the end from falling before the start.
        return {start, qMax(start, from + cursor.position())};
    }
    QString textAt(qsizetype offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const
    {
        const auto [start, end] = boundaryAt(offset, type);
        *startOffset = int(start);
        *endOffset = int(end);
        return buffer().mid(start, end - start);
    }
};

QAccessibleInterface *textViewFactory(const QString &className, QObject *object)
{
    // Any other class, or an object that is not a widget, gets null, which leaves it to the other
    // factories.
    if (className == QLatin1String("TextView") && object && object->isWidgetType())
        return new TextViewAccessible(static_cast<TextView *>(object));
    return nullptr;
}
}  // namespace

void installTextViewAccessibility()
{
    // A static local is initialised once, even across threads, so the factory is installed only
    // once however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(textViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyTextViewCaret(TextView *view, qsizetype caret)
{
    QAccessibleTextCursorEvent event(view, int(caret));
    QAccessible::updateAccessibility(&event);
}

void notifyTextViewSelection(TextView *view, qsizetype anchor, qsizetype position)
{
    QAccessibleTextSelectionEvent event(view, int(anchor), int(position));
    // The selection event also carries the caret, at `position`.
    event.setCursorPosition(int(position));
    QAccessible::updateAccessibility(&event);
}

void notifyTextViewChange(TextView *view, qsizetype from, const QString &removed, qsizetype added)
{
    // The buffer already holds the new text, so the inserted part is read from it at `from`.
    QString inserted = view->document()->buffer().mid(from, added);
    QString gone = removed;
    // A whole new text (Undo, Replace, a file read again) mostly repeats the
    // old one: the reader is told only the part that differs, never half a
    // surrogate pair.
    qsizetype prefix =
            std::mismatch(gone.cbegin(), gone.cend(), inserted.cbegin(), inserted.cend()).first - gone.cbegin();
    if (prefix > 0 && gone.at(prefix - 1).isHighSurrogate())
        --prefix;
    // The suffix is searched only over what the prefix left, so the two cannot overlap. For
    // example, "hello world" becoming "hello there world" gives a prefix of 6 and a suffix of 5;
    // nothing is removed and "there " is inserted at from+6.
    qsizetype suffix =
            std::mismatch(gone.crbegin(), gone.crend() - prefix, inserted.crbegin(), inserted.crend() - prefix).first
            - gone.crbegin();
    // If the suffix would begin on the low half of a surrogate pair, it shrinks so that the pair
    // stays whole.
    if (suffix > 0 && gone.at(gone.size() - suffix).isLowSurrogate())
        --suffix;
    gone = gone.mid(prefix, gone.size() - prefix - suffix);
    inserted = inserted.mid(prefix, inserted.size() - prefix - suffix);
    const int at = int(from + prefix);
    // Qt's AT-SPI bridge reads the text out of each event: every change goes
    // with the event class that carries it.
    if (gone.isEmpty() && !inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(view, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty() && !gone.isEmpty()) {
        QAccessibleTextRemoveEvent event(view, at, gone);
        QAccessible::updateAccessibility(&event);
    } else if (!gone.isEmpty()) {
        QAccessibleTextUpdateEvent event(view, at, gone, inserted);
        QAccessible::updateAccessibility(&event);
    }
}
