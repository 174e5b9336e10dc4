#include "editor/Panes.h"

#include "text/TextDocument.h"
#include "text/TextView.h"

Panes::Panes(TextView *txteditor, TextView *txteditor2, QObject *parent)
    : QObject(parent)
    , widgets_{txteditor, txteditor2}
    , doc_(txteditor->document())
{
    txteditor2->setDocument(doc_);
    // The font is zoomed in both panes together.
    for (const Id id : {Unwrapped, Wrapping})
        connect(widgets_[id], &TextView::zoomChanged, widgets_[other(id)], &TextView::setZoom);
    // After the views: they have moved their carets when the change handlers run.
    connect(doc_, &TextDocument::contentsChange, this, &Panes::onContentsChange);
}

Panes::Id Panes::actedOn() const
{
    return Visible(Unwrapped) ? Unwrapped : Wrapping;
}

QString Panes::Text(Id) const
{
    return doc_->text();
}

qsizetype Panes::length() const
{
    return doc_->length();
}

TextBuffer::Snapshot Panes::snapshot() const
{
    return doc_->snapshot();
}

void Panes::SetText(Id id, const QString &text)
{
    const QString plain = TextDocument::withPlainBreaks(text);
    const TextBuffer::Snapshot old = doc_->snapshot();
    if (old.equals(plain))
        return;
    // Only the part that differs is replaced: appending a sample or one
    // replacement leaves the rest of a large document, and what the views
    // laid out of it, alone. The result is the same text.
    const qsizetype prefix = old.commonPrefix(plain);
    const qsizetype suffix = qMin(old.commonSuffix(plain), qMin(old.length(), plain.size()) - prefix);
    const qsizetype removed = old.length() - prefix - suffix;
    const qsizetype changed = qMax(removed, plain.size() - prefix - suffix);
    if (changed > plain.size() / 2)
        doc_->setText(plain, widgets_[id]);  // mostly new: stored afresh, compactly
    else
        doc_->replace(prefix, removed, QStringView(plain).mid(prefix, plain.size() - prefix - suffix), widgets_[id]);
    // Both panes now hold a newly assigned text: carets at the start.
    setSelection(Unwrapped, 0, 0);
    setSelection(Wrapping, 0, 0);
}

void Panes::SetText(Id id, const TextBuffer::Snapshot &text)
{
    if (doc_->snapshot().equals(text))
        return;
    doc_->setText(text, widgets_[id]);
    setSelection(Unwrapped, 0, 0);
    setSelection(Wrapping, 0, 0);
}

void Panes::setSelection(Id id, qsizetype anchor, qsizetype position)
{
    widgets_[id]->setSelection(anchor, position);
}

qsizetype Panes::SelStart(Id id) const
{
    return widgets_[id]->selectionStart();
}

void Panes::SetSelStart(Id id, qsizetype start)
{
    setSelection(id, start, start);
}

qsizetype Panes::SelLength(Id id) const
{
    return widgets_[id]->selectionEnd() - widgets_[id]->selectionStart();
}

void Panes::SetSelLength(Id id, qsizetype length)
{
    const qsizetype start = SelStart(id);
    setSelection(id, start, start + qMax<qsizetype>(0, length));
}

QString Panes::SelText(Id id) const
{
    return widgets_[id]->selectedText();
}

void Panes::SetSelText(Id id, const QString &text)
{
    const qsizetype from = SelStart(id);
    const qsizetype removed = SelLength(id);
    if (removed == 0 && text.isEmpty())
        return;
    const qsizetype before = doc_->length();
    doc_->replace(from, removed, text, widgets_[id]);
    const qsizetype caret = from + removed + doc_->length() - before;
    setSelection(id, caret, caret);
}

bool Panes::Visible(Id id) const
{
    return widgets_[id]->isVisibleTo(widgets_[id]->parentWidget());
}

void Panes::SetVisible(Id id, bool visible)
{
    widgets_[id]->setVisible(visible);
}

qsizetype Panes::indexOf(const QString &term, qsizetype from, Qt::CaseSensitivity cs) const
{
    if (term.isEmpty() || from >= length())
        return -1;
    return doc_->buffer().indexOf(term, from, cs);
}

qsizetype Panes::lineFromChar(qsizetype index) const
{
    return doc_->buffer().lineOf(index);
}

qsizetype Panes::lineIndex(qsizetype line) const
{
    return doc_->buffer().lineStart(line);
}

void Panes::onContentsChange(qsizetype /*from*/, qsizetype removed, qsizetype added, QObject *editor)
{
    if (removed == 0 && added == 0)
        return;
    const Id taker = editor == widgets_[Wrapping] ? Wrapping : editor == widgets_[Unwrapped] ? Unwrapped : actedOn();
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
    setSelection(Wrapping, 0, 0);
    emit Changed(Unwrapped);
}

void Panes::txteditor2_Change()
{
    setSelection(Unwrapped, 0, 0);
    emit Changed(Wrapping);
}
