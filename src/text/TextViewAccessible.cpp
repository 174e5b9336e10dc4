#include "text/TextViewAccessible.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "text/TextView.h"

namespace {
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextViewAccessible(TextView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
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
        if (selectionIndex == 0 && view()->hasSelection()) {
            *startOffset = int(view()->selectionStart());
            *endOffset = int(view()->selectionEnd());
        }
    }
    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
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
        return buffer().mid(startOffset, qMax(0, endOffset - startOffset));
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        const auto [start, end] = boundaryAt(offset, type);
        if (start <= 0) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return textAt(start - 1, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        const auto [start, end] = boundaryAt(offset, type);
        if (end >= buffer().length()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return textAt(end, type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return textAt(offset, type, startOffset, endOffset);
    }
    int characterCount() const override { return int(qMin<qsizetype>(buffer().length(), INT_MAX)); }
    QRect characterRect(int offset) const override
    {
        const QRect caret = view()->rectAt(offset);
        const QRect next = view()->rectAt(offset + 1);
        QRect rect = caret;
        if (next.top() == caret.top() && next.left() > caret.left())
            rect.setRight(next.left() - 1);
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return int(view()->offsetAt(view()->viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        view()->setSelection(endIndex, startIndex);
        view()->setSelection(startIndex, startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    TextView *view() const { return static_cast<TextView *>(widget()); }
    const TextBuffer &buffer() const { return view()->document()->buffer(); }

    // The unit of text holding `offset`: a character, a word, or a line with its break.
    std::pair<qsizetype, qsizetype> boundaryAt(qsizetype offset, QAccessible::TextBoundaryType type) const
    {
        const TextBuffer &b = buffer();
        offset = qBound<qsizetype>(0, offset, b.length());
        switch (type) {
        case QAccessible::CharBoundary: return {offset, qMin(b.length(), offset + 1)};
        case QAccessible::NoBoundary: return {0, b.length()};
        case QAccessible::WordBoundary: {
            const qsizetype line = b.lineOf(offset);
            const qsizetype start = b.lineStart(line);
            const QString text = b.mid(start, b.lineLength(line));
            QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
            words.setPosition(int(offset - start));
            qsizetype from = words.isAtBoundary() ? words.position() : words.toPreviousBoundary();
            words.setPosition(int(offset - start));
            qsizetype to = words.toNextBoundary();
            if (from < 0)
                from = 0;
            if (to < 0)
                to = text.size();
            return {start + from, start + to};
        }
        default: {  // a sentence, a paragraph or a line: the line and its break
            const qsizetype line = b.lineOf(offset);
            const qsizetype start = b.lineStart(line);
            return {start, qMin(b.length(), start + b.lineLength(line) + 1)};
        }
        }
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
    if (className == QLatin1String("TextView") && object && object->isWidgetType())
        return new TextViewAccessible(static_cast<TextView *>(object));
    return nullptr;
}
}  // namespace

void installTextViewAccessibility()
{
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

void notifyTextViewChange(TextView *view, qsizetype from, const QString &removed, qsizetype added)
{
    QString inserted = view->document()->buffer().mid(from, added);
    QString gone = removed;
    // A whole new text (Undo, Replace, a file read again) mostly repeats the
    // old one: the reader is told only the part that differs, never half a
    // surrogate pair.
    qsizetype prefix =
            std::mismatch(gone.cbegin(), gone.cend(), inserted.cbegin(), inserted.cend()).first - gone.cbegin();
    if (prefix > 0 && gone.at(prefix - 1).isHighSurrogate())
        --prefix;
    qsizetype suffix =
            std::mismatch(gone.crbegin(), gone.crend() - prefix, inserted.crbegin(), inserted.crend() - prefix).first
            - gone.crbegin();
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
