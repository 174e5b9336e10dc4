#pragma once

#include <QObject>
#include <QString>
#include <array>

class QPlainTextEdit;
class QTextDocument;

// The two editor panes. They always hold the same text, so they share one
// document: the visible pane shows it and the hidden one keeps only its own
// caret and selection. A large file therefore costs one copy, one layout,
// and nothing per keystroke to keep the other pane level.
class Panes : public QObject
{
    Q_OBJECT
public:
    enum Id { Unwrapped = 0, Wrapping = 1 };  // txteditor, txteditor2

    Panes(QPlainTextEdit *txteditor, QPlainTextEdit *txteditor2, QObject *parent);

    QPlainTextEdit *widget(Id id) const { return widgets_[id]; }
    QTextDocument *document() const { return doc_; }
    static Id other(Id id) { return id == Unwrapped ? Wrapping : Unwrapped; }

    // The pane commands act on: txteditor while it is visible, else txteditor2.
    Id actedOn() const;

    // Edit-control properties of one pane.
    QString Text(Id id) const;
    qsizetype length() const;
    // The text as stored: lines separated by U+2029, for writing it out.
    QString rawText() const;
    // Setting the text the pane already holds changes nothing and raises no
    // change; any other text leaves the pane's caret at the start.
    void SetText(Id id, const QString &text);
    // The same, for a caller that has just read the pane's text as `current`.
    void SetText(Id id, const QString &text, const QString &current);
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
    struct Selection
    {
        qsizetype anchor = 0;
        qsizetype position = 0;
    };
    Selection selectionOf(Id id) const;
    void setSelection(Id id, Selection s);
    void moveDocumentTo(Id id);
    void onContentsChange(int from, int removed, int added);
    void txteditor_Change();
    void txteditor2_Change();

    std::array<QPlainTextEdit *, 2> widgets_;
    std::array<QTextDocument *, 2> placeholders_;  // what the hidden pane shows
    std::array<Selection, 2> parked_;              // the hidden pane's caret
    QTextDocument *doc_;
    Id holder_ = Unwrapped;     // the pane whose widget holds the document
    mutable QString searched_;  // the stored text while it is unchanged, for repeated searches
    int origin_ = -1;           // the pane taking the current change; -1: the holder (typing)
};
