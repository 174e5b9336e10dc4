#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

#include "text/TextBuffer.h"

// How a document's text was stored, so it is written back the same way.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };
enum class LineBreak { CrLf, Lf, Cr };

struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::CrLf;  // a new document uses CR LF
    bool mixedBreaks = false;               // the file held breaks of more than one style
    bool operator==(const TextFormat &) const = default;
};

struct DecodedText
{
    QString text;  // line breaks as '\n'
    TextFormat format;
};

// A byte-order mark decides first; otherwise valid UTF-8 is UTF-8, and any
// other bytes are Windows-1252, where every byte value maps to one character
// and back. Line breaks (CR LF, LF, lone CR) become '\n'; the style is the
// first break's, and the format says when others differed. Nothing is ever replaced by a substitute character.
DecodedText decodeText(const QByteArray &bytes);

// The encoding a text is written in: the one wanted, or UTF-8 for a
// Windows-1252 document holding characters that code page lacks, rather
// than losing them.
TextEncoding encodingFor(QStringView text, TextEncoding wanted);
TextEncoding encodingFor(const TextBuffer::Snapshot &text, TextEncoding wanted);

// Whether the text's last character is a line break.
bool endsWithBreak(const TextBuffer::Snapshot &text);

// Takes the bytes of a file piece by piece; false refuses them and stops.
using ByteSink = std::function<bool(QByteArrayView)>;

// Turns text whose lines are separated by '\n' into the bytes of a file, a
// window at a time: a save never holds a second copy of the text, nor all of
// its bytes. Its buffers are taken when it is made, so memory runs out, if it
// does, before the first byte is written.
class TextEncoder
{
public:
    // The characters encoded in one window.
    static constexpr qsizetype kWindowChars = qsizetype(32) << 10;
    // The memory an encoder holds: its window and the window's bytes.
    static constexpr qint64 kBufferBytes = 5 * (kWindowChars + 4) + 3;

    TextEncoder(TextEncoding encoding, LineBreak lineBreak);

    // Hands every byte of `text` to `sink`, in order, with the byte-order
    // mark its encoding has, each '\n' as the line break, and one more line
    // break at the end when asked. The same bytes on every call; false when
    // the sink refused a piece.
    bool encode(const TextBuffer::Snapshot &text, bool finalBreak, const ByteSink &sink);
    bool encode(QStringView text, bool finalBreak, const ByteSink &sink);

private:
    void begin();
    template<typename Run>
    bool add(Run text, const ByteSink &sink);
    void put(QStringView run);
    void put(QLatin1StringView run);
    bool finish(bool finalBreak, const ByteSink &sink);
    // Encodes the window and hands its bytes on; `last`: nothing follows.
    bool flush(bool last, const ByteSink &sink);

    TextEncoding encoding_;
    QStringView lineBreak_;
    std::unique_ptr<char16_t[]> window_;  // the next characters, their line breaks as written
    qsizetype used_ = 0;                  // of the window
    std::unique_ptr<char[]> bytes_;       // the window's bytes
    bool marked_ = false;                 // the byte-order mark is out
    bool refused_ = false;                // the sink refused a piece
};

// All the bytes of a text at once, for a caller that holds the text whole.
QByteArray encodeText(QStringView text, const TextFormat &format, bool finalBreak);
