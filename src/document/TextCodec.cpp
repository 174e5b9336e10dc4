#include "document/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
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

// '\n' for every break, in place; returns the style of the first one.
LineBreak normalizeBreaks(QString &text)
{
    LineBreak style = LineBreak::CrLf;
    bool seen = false;
    const qsizetype first = text.indexOf(QLatin1Char('\r'));
    const qsizetype firstLf = text.indexOf(QLatin1Char('\n'));
    if (first < 0) {
        if (firstLf >= 0)
            style = LineBreak::Lf;
        return style;
    }
    QChar *data = text.data();
    const qsizetype n = text.size();
    qsizetype w = first;
    if (firstLf >= 0 && firstLf < first) {
        style = LineBreak::Lf;
        seen = true;
    }
    // From one CR to the next the text moves down as a block: the CRs are
    // found by Qt's vectorized search, not a character at a time.
    for (qsizetype r = first; r < n;) {
        qsizetype cr = QStringView(data + r, n - r).indexOf(QLatin1Char('\r'));
        cr = cr < 0 ? n : r + cr;
        if (w != r)
            std::memmove(data + w, data + r, size_t(cr - r) * sizeof(QChar));
        w += cr - r;
        if (cr == n)
            break;
        const bool pair = cr + 1 < n && data[cr + 1] == QLatin1Char('\n');
        if (!seen) {
            style = pair ? LineBreak::CrLf : LineBreak::Cr;
            seen = true;
        }
        data[w++] = QLatin1Char('\n');
        r = cr + (pair ? 2 : 1);
    }
    text.truncate(w);
    return style;
}

QByteArray breakBytes(LineBreak style)
{
    switch (style) {
    case LineBreak::Lf: return QByteArrayLiteral("\n");
    case LineBreak::Cr: return QByteArrayLiteral("\r");
    case LineBreak::CrLf: break;
    }
    return QByteArrayLiteral("\r\n");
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
    result.format.lineBreak = normalizeBreaks(result.text);
    return result;
}

TextEncoding encodingFor(QStringView text, TextEncoding wanted)
{
    if (wanted != TextEncoding::Windows1252)
        return wanted;
    for (const QChar c : text)
        if (cp1252Byte(c.unicode()) < 0)
            return TextEncoding::Utf8;  // rather than lose what the code page lacks
    return wanted;
}

QByteArray encodeText(QString text, TextFormat format, bool finalBreak)
{
    const TextEncoding encoding = encodingFor(text, format.encoding);
    const QByteArray lineBreak = breakBytes(format.lineBreak);
    QByteArray out;

    if (encoding == TextEncoding::Windows1252) {
        out.reserve(text.size() + text.size() / 32 + 4);
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                out.append(lineBreak);
            else
                out.append(char(cp1252Byte(c.unicode())));
        }
        if (finalBreak)
            out.append(lineBreak);
        return out;
    }

    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom) {
        // Encoded whole; then each '\n' becomes the document's break.
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QByteArray utf8 = encoder.encode(text);
        text = QString();
        if (encoding == TextEncoding::Utf8Bom)
            out = QByteArrayLiteral("\xEF\xBB\xBF");
        out.reserve(out.size() + utf8.size() + utf8.count('\n') * (lineBreak.size() - 1) + lineBreak.size());
        for (const char c : utf8) {
            if (c == '\n')
                out.append(lineBreak);
            else
                out.append(c);
        }
        if (finalBreak)
            out.append(lineBreak);
        return out;
    }

    // UTF-16 with its byte-order mark.
    QString withBreaks;
    withBreaks.reserve(text.size() + 2);
    const QString br = QString::fromLatin1(lineBreak);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            withBreaks += br;
        else
            withBreaks += c;
    }
    if (finalBreak)
        withBreaks += br;
    const auto utf16 = encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
    QStringEncoder encoder(utf16, QStringConverter::Flag::Stateless);
    out = encoding == TextEncoding::Utf16LE ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    out += encoder.encode(withBreaks);
    return out;
}
