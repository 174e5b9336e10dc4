#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "text/TextBuffer.h"

class TextDocument;
class TextView;

// The two editor panes. They always hold the same text, so they are two
// views of one document, each with its own caret, selection and scroll
// position: keeping the other pane level costs nothing per keystroke.
class Panes : public QObject
{
    Q_OBJECT
public:
    enum Id { Unwrapped = 0, Wrapping = 1 };  // txteditor, txteditor2

    Panes(TextView *txteditor, TextView *txteditor2, QObject *parent);

    TextView *widget(Id id) const { return widgets_[id]; }
    TextDocument *document() const { return doc_; }
    static Id other(Id id) { return id == Unwrapped ? Wrapping : Unwrapped; }

    // The pane commands act on: txteditor while it is visible, else txteditor2.
    Id actedOn() const;

    // Edit-control properties of one pane.
    QString Text(Id id) const;
    qsizetype length() const;
    // The text read in place, without a copy: for undo, Find and Save.
    TextBuffer::Snapshot snapshot() const;
    // Setting the text the pane already holds changes nothing and raises no
    // change; any other text leaves the pane's caret at the start.
    void SetText(Id id, const QString &text);
    void SetText(Id id, const TextBuffer::Snapshot &text);
    qsizetype SelStart(Id id) const;
    void SetSelStart(Id id, qsizetype start);
    qsizetype SelLength(Id id) const;
    void SetSelLength(Id id, qsizetype length);
    QString SelText(Id id) const;
    void SetSelText(Id id, const QString &text);
    bool Visible(Id id) const;
    void SetVisible(Id id, bool visible);

    // 0-based index of the first occurrence of `term` at or after `from`; -1 if none.
    qsizetype indexOf(const QString &term, qsizetype from, Qt::CaseSensitivity cs) const;

    // Line queries on a pane's caret, 0-based.
    qsizetype lineFromChar(qsizetype index) const;
    qsizetype lineIndex(qsizetype line) const;

signals:
    // The text changed; the pane that took the change is given.
    void Changed(Panes::Id pane);

private:
    void setSelection(Id id, qsizetype anchor, qsizetype position);
    void onContentsChange(qsizetype from, qsizetype removed, qsizetype added, QObject *editor);
    void txteditor_Change();
    void txteditor2_Change();

    std::array<TextView *, 2> widgets_;
    TextDocument *doc_;
};
