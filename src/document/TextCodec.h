#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// How a document's text was stored, so it is written back the same way.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };
enum class LineBreak { CrLf, Lf, Cr };

struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::CrLf;  // a new document uses CR LF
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
// first break's. Nothing is ever replaced by a substitute character.
DecodedText decodeText(const QByteArray &bytes);

// Encodes text whose lines are separated by '\n', in the given format,
// followed by one final line break when asked. A Windows-1252 document
// holding characters that code page lacks is written as UTF-8.
QByteArray encodeText(QString text, TextFormat format, bool finalBreak);

// The encoding encodeText will use for this text in this format.
TextEncoding encodingFor(QStringView text, TextEncoding wanted);
