// The encoder that saves a document a window at a time: its bytes are the
// whole text's, whatever falls on a window's or a stored run's edge.
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>

#include "document/TextCodec.h"

namespace {
// The bytes the whole text makes, encoded in one piece.
QByteArray Whole(const QString &text, TextEncoding encoding, const QString &lineBreak)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), lineBreak);
    switch (encoding) {
    case TextEncoding::Windows1252: return lines.toLatin1();  // the tests' texts stay within Latin-1
    case TextEncoding::Utf8: return lines.toUtf8();
    case TextEncoding::Utf8Bom: return "\xEF\xBB\xBF" + lines.toUtf8();
    case TextEncoding::Utf16LE: return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE)(lines);
    case TextEncoding::Utf16BE: return QByteArray("\xFE\xFF", 2) + QStringEncoder(QStringConverter::Utf16BE)(lines);
    }
    return {};
}

// A text that puts line breaks and surrogate pairs on the edges of the
// encoder's windows and of the piece table's runs.
QString EdgyText(bool latin1Only)
{
    const qsizetype window = TextEncoder::kWindowChars;
    QString text(window - 1, QLatin1Char('a'));
    text += latin1Only ? QStringLiteral("\u00E9\n") : QStringLiteral("\U0001F600\n");  // across the first edge
    text += QString(window - 2, QLatin1Char('b'));
    text += QStringLiteral("\n\n\n");  // breaks across the second
    QRandomGenerator random(11);
    const QStringList parts = latin1Only ? QStringList{"x", "\n", "\u00FC", "\r", "\u00A0"}
                                         : QStringList{"x", "\n", "\u00FC", "\U0001F600", "\u2029", "\u4E2D", "\r"};
    while (text.size() < 5 * window)
        text += parts[random.bounded(int(parts.size()))];
    return text;
}

// Every piece the encoder hands on, joined.
QByteArray Encoded(TextEncoder &encoder, const TextBuffer::Snapshot &text, bool finalBreak, int *pieces = nullptr)
{
    QByteArray out;
    int count = 0;
    const bool done = encoder.encode(text, finalBreak, [&](QByteArrayView piece) {
        out.append(piece);
        ++count;
        return true;
    });
    if (pieces)
        *pieces = count;
    return done ? out : QByteArray("<refused>");
}
}  // namespace

class TestTextCodec : public QObject
{
    Q_OBJECT
private slots:
    void windowsAddUpToTheWhole_data();
    void windowsAddUpToTheWhole();
    void refusedPieceStops();
    void cp1252TextThatCannotBeHeldIsUtf8();
};

void TestTextCodec::windowsAddUpToTheWhole_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineBreak");
    for (const auto &[name, encoding] : {std::pair{"UTF-8", TextEncoding::Utf8},
                                         {"UTF-8 with mark", TextEncoding::Utf8Bom},
                                         {"UTF-16LE", TextEncoding::Utf16LE},
                                         {"UTF-16BE", TextEncoding::Utf16BE},
                                         {"Windows-1252", TextEncoding::Windows1252}})
        for (const auto &[style, lineBreak] :
             {std::pair{"CR LF", LineBreak::CrLf}, {"LF", LineBreak::Lf}, {"CR", LineBreak::Cr}})
            QTest::addRow("%s, %s", name, style) << int(encoding) << int(lineBreak);
}

void TestTextCodec::windowsAddUpToTheWhole()
{
    QFETCH(int, encoding);
    QFETCH(int, lineBreak);
    const TextFormat format{TextEncoding(encoding), LineBreak(lineBreak)};
    const QString br = format.lineBreak == LineBreak::CrLf ? QStringLiteral("\r\n")
                       : format.lineBreak == LineBreak::Lf ? QStringLiteral("\n")
                                                           : QStringLiteral("\r");
    const QString text = EdgyText(format.encoding == TextEncoding::Windows1252);
    // Stored in many runs, some of them cutting a surrogate pair in two.
    TextBuffer buffer;
    for (qsizetype at = 0; at < text.size(); at += 999)
        buffer.insert(buffer.length(), QStringView(text).mid(at, 999));
    QCOMPARE(buffer.text(), text);
    TextEncoder encoder(format.encoding, format.lineBreak);
    int pieces = 0;
    for (const bool finalBreak : {false, true, false}) {  // one encoder, the same bytes each time
        const QByteArray expected = Whole(finalBreak ? text + QLatin1Char('\n') : text, format.encoding, br);
        QCOMPARE(Encoded(encoder, buffer.snapshot(), finalBreak, &pieces), expected);
        QCOMPARE(encodeText(text, format, finalBreak), expected);
    }
    QVERIFY(pieces >= 5);  // a window at a time, never the whole
}

void TestTextCodec::refusedPieceStops()
{
    const TextBuffer buffer(EdgyText(false));
    TextEncoder encoder(TextEncoding::Utf8, LineBreak::CrLf);
    int calls = 0;
    QVERIFY(!encoder.encode(buffer.snapshot(), true, [&calls](QByteArrayView) { return ++calls < 2; }));
    QCOMPARE(calls, 2);  // no piece after the refused one
}

void TestTextCodec::cp1252TextThatCannotBeHeldIsUtf8()
{
    // Latin-1 runs hold C1 controls, which only five of Windows-1252's bytes stand for.
    const QList<std::pair<QString, TextEncoding>> cases = {
            {QStringLiteral("caf\u00E9 \u20AC \u0081\u008D\u008F\u0090\u009D"), TextEncoding::Windows1252},
            {QStringLiteral("caf\u00E9 \u0080"), TextEncoding::Utf8},
            {QStringLiteral("caf\u00E9 \u03A9"), TextEncoding::Utf8},
    };
    for (const auto &[text, expected] : cases) {
        const TextBuffer buffer(text);
        QCOMPARE(encodingFor(buffer.snapshot(), TextEncoding::Windows1252), expected);
        QCOMPARE(encodingFor(text, TextEncoding::Windows1252), expected);
        QCOMPARE(encodingFor(buffer.snapshot(), TextEncoding::Utf16LE), TextEncoding::Utf16LE);
    }
}

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
