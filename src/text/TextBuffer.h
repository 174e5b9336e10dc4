#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

namespace TextPieces {
struct Block;
struct Node;
}  // namespace TextPieces

// A document's text as a piece table: the pieces refer to immutable stores of
// characters and sit in a balanced tree (a treap) whose nodes count the
// characters and line breaks below them. An edit takes O(log n) in the number
// of pieces (plus the inserted text); character access, the start of a line
// and the line of an offset take O(log n) plus a scan of one piece, which is
// never longer than 4 Ki characters.
//
// Nodes are never changed once built; an edit builds the few it needs along
// one path and shares the rest. A snapshot is the root of one version: taking
// it copies nothing, and no later edit changes it, so an undo slot, a search
// or a save can read the text in place (on another thread too).
//
// Runs of characters below U+0100 are stored one byte per character, other
// runs as UTF-16. Lines are separated by '\n'; lines and offsets count from 0.
// Offsets and ranges outside the text are clamped to it.
class TextBuffer
{
public:
    // One stored run of the text, read in place; never empty.
    class Chunk
    {
    public:
        explicit Chunk(QLatin1StringView text)
            : latin1_(text)
        {}
        explicit Chunk(QStringView text)
            : utf16_(text)
            , isLatin1_(false)
        {}
        bool isLatin1() const { return isLatin1_; }
        QLatin1StringView latin1() const { return latin1_; }  // when isLatin1()
        QStringView utf16() const { return utf16_; }          // otherwise
        qsizetype size() const { return isLatin1_ ? latin1_.size() : utf16_.size(); }
        void appendTo(QString &out) const;

    private:
        QLatin1StringView latin1_;
        QStringView utf16_;
        bool isLatin1_ = true;
    };
    // Called with each chunk in order; returns false to stop.
    using ChunkVisitor = std::function<bool(const Chunk &)>;

    // The text of one version, for reading; cheap to copy.
    class Snapshot
    {
    public:
        Snapshot();

        qsizetype length() const;
        bool isEmpty() const { return length() == 0; }
        // Line breaks plus one: the empty text has one line.
        qsizetype lineCount() const;
        // The character at `offset`; QChar() outside the text.
        QChar at(qsizetype offset) const;
        // `length` characters from `from`; a negative length reads to the end.
        QString mid(qsizetype from, qsizetype length = -1) const;
        // A copy of the whole text, for a caller that needs one QString.
        QString text() const;

        // The offset where a line starts; -1 when there is no such line.
        qsizetype lineStart(qsizetype line) const;
        // A line's length without its '\n'; -1 when there is no such line.
        qsizetype lineLength(qsizetype line) const;
        // The line holding `offset` (the end of the text is on the last line).
        qsizetype lineOf(qsizetype offset) const;

        // Exactly what QString::indexOf(term, from, cs) gives on text().
        // The stored runs are scanned in place, a character at a time folded
        // as Qt folds it; a term that ignores case and holds surrogates is
        // searched in windows of about 64 Ki characters copied out, with Qt's
        // own matcher. O(n) time and O(term) memory (O(window) then).
        qsizetype indexOf(QStringView term, qsizetype from = 0, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

        // Whether this version holds exactly `text`, or the same text as `other`;
        // neither copies the whole text.
        bool equals(QStringView text) const;
        bool equals(const Snapshot &other) const;
        // How many characters from the start, and from the end, agree with `text`.
        qsizetype commonPrefix(QStringView text) const;
        qsizetype commonSuffix(QStringView text) const;

        // Visits the stored runs that hold [from, to), cut to that range.
        void forEachChunk(qsizetype from, qsizetype to, const ChunkVisitor &visit) const;
        // Visits the lines [first, last) in order, each without its break, as
        // UTF-16 (the view is valid during the call only); stops when `visit`
        // returns false. One pass over the text, whatever the number of lines.
        void forEachLine(qsizetype first, qsizetype last, const std::function<bool(QStringView)> &visit) const;

        // Memory of this version's pieces, tree and stores: O(pieces).
        qsizetype bytesUsed() const;

    private:
        friend class TextBuffer;
        explicit Snapshot(std::shared_ptr<const TextPieces::Node> root);
        qsizetype scanChunks(QStringView term, qsizetype from, Qt::CaseSensitivity cs) const;
        qsizetype searchWindows(QStringView term, qsizetype from, Qt::CaseSensitivity cs) const;

        std::shared_ptr<const TextPieces::Node> root_;
    };

    TextBuffer();
    explicit TextBuffer(QStringView text);
    // Two buffers never append to one store: a buffer moves, and a copy of its
    // text is a snapshot.
    Q_DISABLE_COPY(TextBuffer)
    TextBuffer(TextBuffer &&) noexcept = default;
    TextBuffer &operator=(TextBuffer &&) noexcept = default;
    ~TextBuffer() = default;

    // Loads a whole document in one pass.
    void setText(QStringView text);
    // Brings back a version taken earlier, without copying it.
    void setText(const Snapshot &snapshot) { current_ = snapshot; }

    void insert(qsizetype offset, QStringView text);
    void remove(qsizetype offset, qsizetype length);
    void replace(qsizetype offset, qsizetype length, QStringView text);

    Snapshot snapshot() const { return current_; }

    qsizetype length() const { return current_.length(); }
    bool isEmpty() const { return current_.isEmpty(); }
    qsizetype lineCount() const { return current_.lineCount(); }
    QChar at(qsizetype offset) const { return current_.at(offset); }
    QString mid(qsizetype from, qsizetype length = -1) const { return current_.mid(from, length); }
    QString text() const { return current_.text(); }
    qsizetype lineStart(qsizetype line) const { return current_.lineStart(line); }
    qsizetype lineLength(qsizetype line) const { return current_.lineLength(line); }
    qsizetype lineOf(qsizetype offset) const { return current_.lineOf(offset); }
    qsizetype indexOf(QStringView term, qsizetype from = 0, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return current_.indexOf(term, from, cs);
    }
    void forEachChunk(qsizetype from, qsizetype to, const ChunkVisitor &visit) const
    {
        current_.forEachChunk(from, to, visit);
    }
    // The current version's memory, with the free room of the stores that
    // take typed text.
    qsizetype bytesUsed() const;

private:
    // A store that takes inserted text at its end, and how much of it is used.
    struct Appendable
    {
        std::shared_ptr<TextPieces::Block> block;
        qsizetype used = 0;
    };
    class Writer;

    Snapshot current_;
    Appendable latin1Tail_;
    Appendable utf16Tail_;
    quint64 seed_;
};
