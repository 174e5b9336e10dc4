#include "editor/Panes.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The document keeps paragraph separators between blocks; callers see '\n'.
QString fromDocument(QString text)
{
    for (QChar &c : text)
        if (c == QChar::ParagraphSeparator)
            c = QLatin1Char('\n');
    return text;
}

QTextDocument *newPlainDocument(QObject *parent)
{
    auto *doc = new QTextDocument(parent);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setUndoRedoEnabled(false);  // the program has its own one-step undo
    return doc;
}
}  // namespace

Panes::Panes(QPlainTextEdit *txteditor, QPlainTextEdit *txteditor2, QObject *parent)
    : QObject(parent)
    , widgets_{txteditor, txteditor2}
{
    // The documents live as long as the widgets that may still show them.
    doc_ = newPlainDocument(txteditor->parentWidget());
    for (int i = 0; i < 2; ++i) {
        placeholders_[i] = newPlainDocument(widgets_[i]);
        widgets_[i]->setDocument(placeholders_[i]);
        widgets_[i]->setUndoRedoEnabled(false);
    }
    holder_ = widgets_[Wrapping]->isVisibleTo(widgets_[Wrapping]->parentWidget()) ? Wrapping : Unwrapped;
    // A document handed to a pane keeps its own font unless told the pane's.
    doc_->setDefaultFont(widgets_[holder_]->font());
    widgets_[holder_]->setDocument(doc_);
    connect(doc_, &QTextDocument::contentsChange, this, &Panes::onContentsChange);
}

Panes::Id Panes::actedOn() const
{
    return Visible(Unwrapped) ? Unwrapped : Wrapping;
}

QString Panes::Text(Id) const
{
    return fromDocument(doc_->toRawText());
}

QString Panes::rawText() const
{
    return doc_->toRawText();
}

qsizetype Panes::length() const
{
    return doc_->characterCount() - 1;
}

void Panes::SetText(Id id, const QString &text)
{
    SetText(id, text, Text(id));
}

void Panes::SetText(Id id, const QString &text, const QString &old)
{
    if (old == text)
        return;
    {
        QScopedValueRollback<int> taking(origin_, id);
        // Only the part that differs is replaced: appending a sample, one
        // replacement or an undo of one paste leaves the rest of a large
        // document, and its layout, alone. The result is the same text.
        const qsizetype shorter = qMin(old.size(), text.size());
        qsizetype prefix = 0;
        while (prefix < shorter && old[prefix] == text[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
            ++suffix;
        const qsizetype removed = old.size() - prefix - suffix;
        const qsizetype changed = qMax(removed, text.size() - prefix - suffix);
        if (changed > 4096 && changed > text.size() / 2) {
            doc_->setPlainText(text);  // mostly new: rebuilding is cheaper
        } else {
            QTextCursor cursor(doc_);
            cursor.setPosition(int(prefix));
            cursor.setPosition(int(prefix + removed), QTextCursor::KeepAnchor);
            cursor.insertText(text.mid(prefix, text.size() - prefix - suffix));
        }
    }
    // Both panes now hold a newly assigned text: carets at the start.
    setSelection(Unwrapped, {});
    setSelection(Wrapping, {});
}

Panes::Selection Panes::selectionOf(Id id) const
{
    if (id != holder_)
        return parked_[id];
    const QTextCursor c = widgets_[id]->textCursor();
    return {c.anchor(), c.position()};
}

void Panes::setSelection(Id id, Selection s)
{
    const qsizetype end = length();
    s.anchor = qBound<qsizetype>(0, s.anchor, end);
    s.position = qBound<qsizetype>(0, s.position, end);
    if (id != holder_) {
        parked_[id] = s;
        return;
    }
    QTextCursor c(doc_);
    c.setPosition(int(s.anchor));
    c.setPosition(int(s.position), QTextCursor::KeepAnchor);
    widgets_[id]->setTextCursor(c);
}

qsizetype Panes::SelStart(Id id) const
{
    const Selection s = selectionOf(id);
    return qMin(s.anchor, s.position);
}

void Panes::SetSelStart(Id id, qsizetype start)
{
    setSelection(id, {start, start});
}

qsizetype Panes::SelLength(Id id) const
{
    const Selection s = selectionOf(id);
    return qAbs(s.position - s.anchor);
}

void Panes::SetSelLength(Id id, qsizetype length)
{
    const qsizetype start = SelStart(id);
    setSelection(id, {start, start + qMax<qsizetype>(0, length)});
}

QString Panes::SelText(Id id) const
{
    const Selection s = selectionOf(id);
    if (s.anchor == s.position)
        return QString();
    QTextCursor c(doc_);
    c.setPosition(int(s.anchor));
    c.setPosition(int(s.position), QTextCursor::KeepAnchor);
    return fromDocument(c.selectedText());
}

void Panes::SetSelText(Id id, const QString &text)
{
    const Selection s = selectionOf(id);
    if (s.anchor == s.position && text.isEmpty())
        return;
    QTextCursor c(doc_);
    c.setPosition(int(s.anchor));
    c.setPosition(int(s.position), QTextCursor::KeepAnchor);
    {
        QScopedValueRollback<int> taking(origin_, id);
        c.insertText(text);
    }
    const qsizetype caret = c.position();
    setSelection(id, {caret, caret});
    // The other pane received the whole text: its caret is at the start.
    setSelection(other(id), {});
}

bool Panes::Visible(Id id) const
{
    return widgets_[id]->isVisibleTo(widgets_[id]->parentWidget());
}

void Panes::SetVisible(Id id, bool visible)
{
    if (visible && id != holder_)
        moveDocumentTo(id);
    widgets_[id]->setVisible(visible);
    if (!visible && id == holder_ && Visible(other(id)))
        moveDocumentTo(other(id));
}

void Panes::moveDocumentTo(Id id)
{
    parked_[holder_] = selectionOf(holder_);
    widgets_[holder_]->setDocument(placeholders_[holder_]);
    holder_ = id;
    if (doc_->defaultFont() != widgets_[id]->font())
        doc_->setDefaultFont(widgets_[id]->font());
    widgets_[id]->setDocument(doc_);
    setSelection(id, parked_[id]);
}

qsizetype Panes::indexOf(const QString &term, qsizetype from, Qt::CaseSensitivity cs) const
{
    if (term.isEmpty() || from >= length())
        return -1;
    if (term.contains(QLatin1Char('\n')))
        return Text(Unwrapped).indexOf(term, from, cs);
    // In the document as it is stored, a paragraph separator between lines,
    // which a term without a line break never matches. The copy is kept until
    // the text changes, so Find Next after Find copies nothing.
    if (searched_.isNull())
        searched_ = doc_->toRawText();
    return searched_.indexOf(term, from, cs);
}

qsizetype Panes::lineFromChar(qsizetype index) const
{
    const QTextBlock block = doc_->findBlock(int(index));
    return block.isValid() ? block.blockNumber() : doc_->blockCount() - 1;
}

qsizetype Panes::lineIndex(qsizetype line) const
{
    const QTextBlock block = doc_->findBlockByNumber(int(line));
    return block.isValid() ? block.position() : -1;
}

void Panes::onContentsChange(int /*from*/, int removed, int added)
{
    if (removed == 0 && added == 0)
        return;  // a format or layout update, not a text change
    searched_ = QString();
    const Id taker = origin_ < 0 ? holder_ : Id(origin_);
    if (taker == Unwrapped)
        txteditor_Change();
    else
        txteditor2_Change();
}

// The change handlers copy the changed pane's text into the other pane. The
// text is shared, so what is left of that copy is its effect on the other
// pane's caret: a pane given a whole new text has its caret at the start.
void Panes::txteditor_Change()
{
    if (holder_ != Wrapping)
        parked_[Wrapping] = {};
    emit Changed(Unwrapped);
}

void Panes::txteditor2_Change()
{
    if (holder_ != Unwrapped)
        parked_[Unwrapped] = {};
    emit Changed(Wrapping);
}
