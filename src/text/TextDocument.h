#pragma once

#include <QObject>

#include "text/TextBuffer.h"

// The text that views show and edit, with the news of every change. Views
// keep their own carets; the document keeps only the characters.
class TextDocument : public QObject
{
    Q_OBJECT
public:
    explicit TextDocument(QObject *parent = nullptr);

    TextBuffer::Snapshot snapshot() const { return buffer_.snapshot(); }
    const TextBuffer &buffer() const { return buffer_; }
    qsizetype length() const { return buffer_.length(); }
    qsizetype lineCount() const { return buffer_.lineCount(); }
    QString text() const { return buffer_.text(); }
    // Grows on every change; a view's cached layouts are of one revision.
    quint64 revision() const { return revision_; }

    // Line breaks arrive as CR LF, CR or '\n' and are kept as '\n'; U+2029 is
    // an ordinary character.
    // Replaces [from, from + removed) with `text`; `editor` is the view (or
    // other object) that made the change, handed on to the listeners.
    void replace(qsizetype from, qsizetype removed, QStringView text, QObject *editor = nullptr);
    // A whole new text, or a version taken earlier, in one change.
    void setText(QStringView text, QObject *editor = nullptr);
    void setText(const TextBuffer::Snapshot &text, QObject *editor = nullptr);

    // A version of `text` with [from, from + removed) replaced by `with`; the
    // document is not touched.
    static TextBuffer::Snapshot replaced(const TextBuffer::Snapshot &text, qsizetype from, qsizetype removed,
                                         QStringView with);
    // Where `text` first holds a line break other than '\n' (a CR); its size
    // when it holds none.
    static qsizetype firstForeignBreak(QStringView text);
    // `text` with its line breaks as '\n' (shared, when it has no others).
    static QString withPlainBreaks(const QString &text);

signals:
    // After the text changed: `removed` characters at `from` became `added`.
    void contentsChange(qsizetype from, qsizetype removed, qsizetype added, QObject *editor);

private:
    TextBuffer buffer_;
    quint64 revision_ = 0;
};
