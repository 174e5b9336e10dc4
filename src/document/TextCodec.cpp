#include "document/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Windows-1252 between 0x80 and 0x9F; the five bytes it leaves undefined map
// to the C1 control of the same value. Every other byte is its Latin-1 self.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c)
            return 0x80 + i;
    return -1;
}

QString decodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const uchar u = uchar(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kCp1252High[u - 0x80] : char16_t(u));
    }
    return text;
}

// Strict decoding: nullopt-like empty result with `ok` false on any invalid sequence.
QString decodeStrict(QStringConverter::Encoding encoding, QByteArrayView bytes, bool *ok)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    *ok = !decoder.hasError();
    return text;
}

// '\n' for every break, in place; sets the style of the first one, and
// whether any other break is of another style.
void normalizeBreaks(QString &text, TextFormat &format)
{
    LineBreak style = LineBreak::CrLf;
    bool seen = false;
    bool mixed = false;
    const qsizetype first = text.indexOf(QLatin1Char('\r'));
    const qsizetype firstLf = text.indexOf(QLatin1Char('\n'));
    if (first < 0) {
        if (firstLf >= 0)
            style = LineBreak::Lf;
        format.lineBreak = style;
        return;
    }
    QChar *data = text.data();
    const qsizetype n = text.size();
    qsizetype w = first;
    if (firstLf >= 0 && firstLf < first) {
        style = LineBreak::Lf;
        seen = true;
        mixed = true;  // a CR follows
    }
    // From one CR to the next the text moves down as a block: the CRs are
    // found by Qt's vectorized search, not a character at a time.
    for (qsizetype r = first; r < n;) {
        qsizetype cr = QStringView(data + r, n - r).indexOf(QLatin1Char('\r'));
        cr = cr < 0 ? n : r + cr;
        // A '\n' between two CRs is a break of its own.
        if (!mixed && QStringView(data + r, cr - r).contains(QLatin1Char('\n')))
            mixed = true;
        if (w != r)
            std::memmove(data + w, data + r, size_t(cr - r) * sizeof(QChar));
        w += cr - r;
        if (cr == n)
            break;
        const bool pair = cr + 1 < n && data[cr + 1] == QLatin1Char('\n');
        const LineBreak kind = pair ? LineBreak::CrLf : LineBreak::Cr;
        if (!seen) {
            style = kind;
            seen = true;
        } else if (kind != style) {
            mixed = true;
        }
        data[w++] = QLatin1Char('\n');
        r = cr + (pair ? 2 : 1);
    }
    text.truncate(w);
    format.lineBreak = style;
    format.mixedBreaks = mixed;
}

// The characters a line break is written as.
QStringView breakChars(LineBreak style)
{
    switch (style) {
    case LineBreak::Lf: return u"\n";
    case LineBreak::Cr: return u"\r";
    case LineBreak::CrLf: break;
    }
    return u"\r\n";
}

// Whether Windows-1252 holds every character of a run below U+0100: all but
// the C1 controls it has no byte for.
bool cp1252Holds(QLatin1StringView run)
{
    for (const char c : run) {
        const uchar u = uchar(c);
        if (u >= 0x80 && u < 0xA0 && kCp1252High[u - 0x80] != u)
            return false;
    }
    return true;
}

bool cp1252Holds(QStringView run)
{
    for (const QChar c : run)
        if (cp1252Byte(c.unicode()) < 0)
            return false;
    return true;
}
}  // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    DecodedText result;
    bool ok = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.text = decodeStrict(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3), &ok);
        result.format.encoding = TextEncoding::Utf8Bom;
    } else if (bytes.startsWith("\xFF\xFE") && bytes.size() % 2 == 0) {
        result.text = decodeStrict(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2), &ok);
        result.format.encoding = TextEncoding::Utf16LE;
    } else if (bytes.startsWith("\xFE\xFF") && bytes.size() % 2 == 0) {
        result.text = decodeStrict(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2), &ok);
        result.format.encoding = TextEncoding::Utf16BE;
    }
    if (!ok) {
        result.text = decodeStrict(QStringConverter::Utf8, bytes, &ok);
        result.format.encoding = TextEncoding::Utf8;
    }
    if (!ok) {
        result.text = decodeCp1252(bytes);
        result.format.encoding = TextEncoding::Windows1252;
    }
    normalizeBreaks(result.text, result.format);
    return result;
}

TextEncoding encodingFor(QStringView text, TextEncoding wanted)
{
    if (wanted == TextEncoding::Windows1252 && !cp1252Holds(text))
        return TextEncoding::Utf8;  // rather than lose what the code page lacks
    return wanted;
}

TextEncoding encodingFor(const TextBuffer::Snapshot &text, TextEncoding wanted)
{
    if (wanted != TextEncoding::Windows1252)
        return wanted;
    bool holds = true;
    text.forEachChunk(0, text.length(), [&holds](const TextBuffer::Chunk &chunk) {
        holds = chunk.isLatin1() ? cp1252Holds(chunk.latin1()) : cp1252Holds(chunk.utf16());
        return holds;
    });
    return holds ? wanted : TextEncoding::Utf8;
}

bool endsWithBreak(const TextBuffer::Snapshot &text)
{
    return !text.isEmpty() && text.at(text.length() - 1) == QLatin1Char('\n');
}

namespace {
QStringConverter::Encoding converterFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE: return QStringConverter::Utf16LE;
    case TextEncoding::Utf16BE: return QStringConverter::Utf16BE;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
    case TextEncoding::Windows1252: break;
    }
    return QStringConverter::Utf8;
}

QByteArrayView byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom: return "\xEF\xBB\xBF";
    case TextEncoding::Utf16LE: return QByteArrayView("\xFF\xFE", 2);
    case TextEncoding::Utf16BE: return QByteArrayView("\xFE\xFF", 2);
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252: break;
    }
    return {};
}
}  // namespace

TextEncoder::TextEncoder(TextEncoding encoding, LineBreak lineBreak)
    : encoding_(encoding)
    , lineBreak_(breakChars(lineBreak))
    // Room for a full window, and a break of two characters after it. Plain
    // arrays: running out of memory throws here, where a Qt container would
    // not say so.
    , window_(new char16_t[kWindowChars + 4])
    , bytes_(new char[3 * (kWindowChars + 4) + 3])  // UTF-8 takes at most 3 bytes a character, after a mark of 3
{}

bool TextEncoder::encode(const TextBuffer::Snapshot &text, bool finalBreak, const ByteSink &sink)
{
    begin();
    // Two pointers: the visitor fits in the function object, nothing is allocated.
    text.forEachChunk(0, text.length(), [this, &sink](const TextBuffer::Chunk &chunk) {
        refused_ = !(chunk.isLatin1() ? add(chunk.latin1(), sink) : add(chunk.utf16(), sink));
        return !refused_;
    });
    return !refused_ && finish(finalBreak, sink);
}

bool TextEncoder::encode(QStringView text, bool finalBreak, const ByteSink &sink)
{
    begin();
    return add(text, sink) && finish(finalBreak, sink);
}

void TextEncoder::begin()
{
    used_ = 0;
    marked_ = false;
    refused_ = false;
}

template<typename Run>
bool TextEncoder::add(Run text, const ByteSink &sink)
{
    while (!text.isEmpty()) {
        if (used_ >= kWindowChars && !flush(false, sink))
            return false;
        if (QChar(text.front()) == QLatin1Char('\n')) {
            put(lineBreak_);
            text = text.sliced(1);
            continue;
        }
        const Run room = text.first(qMin(text.size(), kWindowChars - used_));
        const qsizetype end = room.indexOf(QLatin1Char('\n'));
        const Run run = end < 0 ? room : room.first(end);
        put(run);
        text = text.sliced(run.size());
    }
    return true;
}

void TextEncoder::put(QStringView run)
{
    used_ = std::copy_n(run.utf16(), run.size(), window_.get() + used_) - window_.get();
}

void TextEncoder::put(QLatin1StringView run)
{
    char16_t *out = window_.get() + used_;
    for (const char c : run)
        *out++ = uchar(c);
    used_ += run.size();
}

bool TextEncoder::finish(bool finalBreak, const ByteSink &sink)
{
    if (finalBreak)
        put(lineBreak_);
    return flush(true, sink);
}

bool TextEncoder::flush(bool last, const ByteSink &sink)
{
    char *out = bytes_.get();
    if (!marked_) {
        const QByteArrayView mark = byteOrderMark(encoding_);
        out = std::copy(mark.begin(), mark.end(), out);
        marked_ = true;
    }
    // A surrogate pair is never cut in two: its first half waits for the next window.
    qsizetype take = used_;
    if (!last && take > 0 && QChar::isHighSurrogate(window_[take - 1]))
        --take;
    const QStringView piece(window_.get(), take);
    if (encoding_ == TextEncoding::Windows1252) {
        for (const QChar c : piece)
            *out++ = char(cp1252Byte(c.unicode()));
    } else {
        QStringEncoder encoder(converterFor(encoding_), QStringConverter::Flag::Stateless);
        out = encoder.appendToBuffer(out, piece);
    }
    // The held surrogate, if any, moves to the front.
    used_ = std::copy(window_.get() + take, window_.get() + used_, window_.get()) - window_.get();
    const qsizetype size = out - bytes_.get();
    return size == 0 || sink(QByteArrayView(bytes_.get(), size));
}

QByteArray encodeText(QStringView text, const TextFormat &format, bool finalBreak)
{
    QByteArray out;
    TextEncoder encoder(encodingFor(text, format.encoding), format.lineBreak);
    encoder.encode(text, finalBreak, [&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}
