// The text buffer against a plain QString holding the same text: random edit
// sequences, line queries, snapshots, search and the memory a text costs; and
// the line states a view keeps, against a plain map.
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>

#include "text/LineStates.h"
#include "text/TextBuffer.h"

using namespace Qt::StringLiterals;

namespace {
// What random texts are made of: ASCII, line breaks, NUL, Latin-1 letters,
// characters whose case folding is unusual (KELVIN SIGN, LONG S, sharp s,
// final sigma, dotted and dotless i, MICRO SIGN folding out of Latin-1) and
// two pairs of characters outside the BMP (surrogate pairs), one of which folds.
const QStringList &symbols()
{
    // Built once on the first call and shared by randomText and randomEdit. Each entry holds one
    // code point, so entries above U+FFFF become two-unit strings; that is why callers advance by
    // symbol.size().
    static const QStringList kSymbols = [] {
        // The line break is listed twice, so a uniform pick draws it twice as often as any other
        // single symbol.
        const char32_t codes[] = {U'a',  U'k',  U'K',   U's',   U'S',   U'x',    U' ',    U'\n',  U'\n', U'\0',
                                  0xe9,  0xff,  0xb5,   0xdf,   0x1e9e, 0x212a,  0x17f,   0x3a3,  0x3c3, 0x3c2,
                                  0x130, 0x131, 0x20ac, 0x4e2d, 0x2029, 0x1f600, 0x10400, 0x10428};
        QStringList list;
        for (char32_t code : codes)
            list.append(QString::fromUcs4(&code, 1));
        return list;
    }();
    return kSymbols;
}

// The offset moved off the middle of a surrogate pair.
qsizetype whole(const QString &text, qsizetype offset)
{
    // Only a low half that follows a high half counts, so a lone surrogate stays where it is. For
    // "a" followed by one pair (size 3), offset 2 gives 1, while 0, 1 and 3 come back unchanged.
    if (offset > 0 && offset < text.size() && text[offset].isLowSurrogate() && text[offset - 1].isHighSurrogate())
        return offset - 1;
    return offset;
}

// About `size` characters: ASCII runs long enough to be stored a byte per
// character, between runs of any symbols; never half a surrogate pair.
QString randomText(QRandomGenerator &rng, qsizetype size)
{
    static const QString kAscii = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCKSXYZ\n.<>#");
    QString text;
    while (text.size() < size) {
        // bounded(1, 600) gives 1 to 599. A symbol run takes run / 20 + 1 symbols, 1 to 30, so
        // symbol runs stay far shorter than ASCII runs from the same draw.
        const int run = rng.bounded(1, 600);
        if (rng.bounded(2) == 0) {
            for (int i = 0; i < run; ++i)
                text += kAscii[rng.bounded(int(kAscii.size()))];
        } else {
            for (int i = 0; i < run / 20 + 1; ++i)
                text += symbols()[rng.bounded(int(symbols().size()))];
        }
    }
    // The loop can overshoot size by a whole run. Cutting back to whole(text, size) ends the text
    // at size, or one before it where size would split a pair.
    qsizetype end = whole(text, size);
    // whole returns 0 here only when size is 1 and the text begins with a surrogate pair. Keeping
    // both halves gives two units rather than an empty text or a lone half.
    if (end == 0 && size > 0)
        end = 2;  // all of a leading surrogate pair
    text.truncate(end);
    return text;
}

// Mostly a few characters, as typed; sometimes a paste longer than a piece
// or a whole store.
qsizetype randomLength(QRandomGenerator &rng)
{
    // Draws 0 to 99: 70 of them give 1 to 5 characters, 27 give 1 to 399, and the remaining 3 give
    // 4000 to 19999.
    const int kind = rng.bounded(100);
    if (kind < 70)
        return rng.bounded(1, 6);
    if (kind < 97)
        return rng.bounded(1, 400);
    return rng.bounded(4000, 20000);
}

// One random edit, on the buffer and on the model alike.
void randomEdit(TextBuffer &buffer, QString &model, QRandomGenerator &rng)
{
    // The offset is uniform over 0..size inclusive, so inserts at the very end happen. Snapping
    // with whole keeps buffer and model edits on pair boundaries.
    const qsizetype offset = whole(model, rng.bounded(model.size() + 1));
    // end is clamped to the text and snapped as well. Since offset is already on a boundary, end
    // never falls below it; a one-unit range over the first half of a pair shrinks to length 0.
    const qsizetype end = whole(model, qMin(model.size(), offset + randomLength(rng)));
    // Four kinds of edit, chosen evenly: insert, remove, replace, and a burst of typing.
    switch (rng.bounded(4)) {
    case 0: {
        const QString text = randomText(rng, randomLength(rng));
        buffer.insert(offset, text);
        model.insert(offset, text);
        break;
    }
    case 1:
        buffer.remove(offset, end - offset);
        model.remove(offset, end - offset);
        break;
    case 2: {
        const QString text = randomText(rng, randomLength(rng));
        buffer.replace(offset, end - offset, text);
        model.replace(offset, end - offset, text);
        break;
    }
    default: {  // typing: one symbol after another at the caret
        qsizetype caret = offset;
        for (int i = rng.bounded(1, 30); i > 0; --i) {
            const QString &symbol = symbols()[rng.bounded(int(symbols().size()))];
            buffer.insert(caret, symbol);
            model.insert(caret, symbol);
            // The caret moves by the symbol's UTF-16 size, 2 for a pair, so the next insert lands
            // after the whole pair and not between its halves.
            caret += symbol.size();
        }
        break;
    }
    }
}

QList<qsizetype> lineStartsOf(const QString &text)
{
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n')
            starts.append(i + 1);
    return starts;
}

QString chunksOf(const TextBuffer::Snapshot &text, qsizetype from, qsizetype to)
{
    QString out;
    // The visitor returns true to keep going. An empty chunk is written as a marker, so the
    // comparison with the model fails if the buffer ever hands out a zero-length chunk.
    text.forEachChunk(from, to, [&out](const TextBuffer::Chunk &chunk) {
        if (chunk.size() == 0)
            out += QStringLiteral("<empty chunk>");
        chunk.appendTo(out);
        return true;
    });
    return out;
}

// How many stored runs hold the text, of each kind.
struct ChunkCount
{
    qsizetype latin1 = 0;
    qsizetype utf16 = 0;
};
ChunkCount chunkCount(const TextBuffer::Snapshot &text)
{
    ChunkCount count;
    text.forEachChunk(0, text.length(), [&count](const TextBuffer::Chunk &chunk) {
        // Each visited chunk adds one to exactly one counter, picked by isLatin1, over the whole
        // text from 0 to length.
        ++(chunk.isLatin1() ? count.latin1 : count.utf16);
        return true;
    });
    return count;
}

// Every query of `text` against the model, with random probes.
void expectSame(const TextBuffer::Snapshot &text, const QString &model, QRandomGenerator &rng)
{
    QCOMPARE(text.length(), model.size());
    QCOMPARE(text.text(), model);
    const QList<qsizetype> starts = lineStartsOf(model);
    QCOMPARE(text.lineCount(), starts.size());
    for (int probe = 0; probe < 20; ++probe) {
        const qsizetype line = rng.bounded(int(starts.size()));
        // A line ends one before the next line's start, which drops its break; the last line runs
        // to the end of the text.
        const qsizetype end = line + 1 < starts.size() ? starts[line + 1] - 1 : model.size();
        QCOMPARE(text.lineStart(line), starts[line]);
        QCOMPARE(text.lineLength(line), end - starts[line]);
    }
    // Asking for the line one past the last must answer -1.
    QCOMPARE(text.lineStart(starts.size()), -1);
    for (int probe = 0; probe < 20; ++probe) {
        const qsizetype offset = rng.bounded(model.size() + 1);
        // upper_bound finds the first start greater than offset, and the line before it holds
        // offset. For starts {0, 4} and offset 4, upper_bound lands at index 2, so the line is 1:
        // an offset just after a break belongs to the next line.
        const qsizetype line = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
        QCOMPARE(text.lineOf(offset), line);
        // Reading at the end of the text must give a null QChar, not a character.
        QCOMPARE(text.at(offset), offset < model.size() ? model[offset] : QChar());
    }
    for (int probe = 0; probe < 10; ++probe) {
        // from ranges over -3..size+2 and length over -1..size+4, so mid is checked on both sides
        // of the text and with -1, which QString::mid reads as up to the end.
        const qsizetype from = rng.bounded(-3, int(model.size()) + 3);
        const qsizetype length = rng.bounded(-1, int(model.size()) + 5);
        QCOMPARE(text.mid(from, length), model.mid(from, length));
        const qsizetype start = qMax<qsizetype>(from, 0);
        // For chunks, a negative length visits nothing instead of running to the end. From -2 with
        // length -1 gives start 0 and to -2, so the expected text is empty.
        const qsizetype to = from + qMax<qsizetype>(length, 0);
        QCOMPARE(chunksOf(text, from, to), model.mid(start, qMax<qsizetype>(to - start, 0)));
    }
    // Lines in order, each without its break, from any line to any other.
    const QStringList lines = model.split(QLatin1Char('\n'));
    for (int probe = 0; probe < 5; ++probe) {
        // first may equal the line count and last may pass it by one. The expected list is clipped
        // to the lines that exist, with last exclusive.
        const qsizetype first = rng.bounded(int(lines.size()) + 1);
        const qsizetype last = first + rng.bounded(int(lines.size()) - int(first) + 2);
        QStringList seen;
        text.forEachLine(first, last, [&seen](QStringView line) {
            seen.append(line.toString());
            return true;
        });
        QCOMPARE(seen, lines.mid(first, qMin(last, lines.size()) - first));
    }
    qsizetype linesSeen = 0;
    // The visitor says stop on its second call, when ++linesSeen reaches 2. So two lines are seen,
    // or one when split yields a single line, as it does for an empty model.
    text.forEachLine(0, lines.size(), [&linesSeen](QStringView) { return ++linesSeen < 2; });
    QCOMPARE(linesSeen, qMin<qsizetype>(2, lines.size()));  // a visitor that says stop gets no further line
    // A visitor that says stop gets no further chunk.
    int visits = 0;
    text.forEachChunk(0, text.length(), [&visits](const TextBuffer::Chunk &) {
        ++visits;
        return false;
    });
    // An empty text has no chunk to visit; any other text gets exactly one visit before the stop.
    QCOMPARE(visits, model.isEmpty() ? 0 : 1);
}

// A text made of many small pieces of both kinds, and its model.
std::pair<std::unique_ptr<TextBuffer>, QString> fragmented(QRandomGenerator &rng, qsizetype size, int edits)
{
    // The model goes through the same edits as the buffer, so the returned pair hold equal text.
    QString model = randomText(rng, size);
    auto buffer = std::make_unique<TextBuffer>(model);
    for (int i = 0; i < edits; ++i)
        randomEdit(*buffer, model, rng);
    return {std::move(buffer), model};
}
}  // namespace

// Each private slot is a test QTest runs in order. A slot ending in _data fills the rows for the
// slot of the same name, which reads them with QFETCH.
class TestTextBuffer : public QObject
{
    Q_OBJECT
private slots:
    void editsMatchAPlainString_data();
    void editsMatchAPlainString();
    void lineQueries_data();
    void lineQueries();
    void outOfRangeIsClamped_data();
    void outOfRangeIsClamped();
    void snapshotsKeepTheirText_data();
    void snapshotsKeepTheirText();
    void typingAfterASnapshotKeepsIt_data();
    void typingAfterASnapshotKeepsIt();
    void snapshotReadOnAnotherThread();
    void indexOfMatchesQString_data();
    void indexOfMatchesQString();
    void indexOfAcrossStoredRuns_data();
    void indexOfAcrossStoredRuns();
    void compactStorage_data();
    void compactStorage();
    void lineStatesNeverAnswerWrong();
    void lineStatesKeepAStretch();
};

void TestTextBuffer::editsMatchAPlainString_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestTextBuffer::editsMatchAPlainString()
{
    QFETCH(quint32, seed);
    // Fixed seeds make each row's edit sequence repeatable, so a failure reported for a seed comes
    // back on the next run.
    QRandomGenerator rng(seed);
    QString model = randomText(rng, rng.bounded(0, 5000));
    TextBuffer buffer(model);
    // The loaded text is checked before any edit.
    expectSame(buffer.snapshot(), model, rng);
    constexpr int kSteps = 3000;
    for (int step = 1; step <= kSteps; ++step) {
        randomEdit(buffer, model, rng);
        // Length and line count are cheap enough to check after every edit; the full comparison
        // runs every 25 edits and after the last one.
        QCOMPARE(buffer.length(), model.size());
        QCOMPARE(buffer.lineCount(), model.count(u'\n') + 1);
        if (step % 25 == 0 || step == kSteps) {
            expectSame(buffer.snapshot(), model, rng);
            // A failing QCOMPARE inside expectSame returns only from expectSame. The test checks
            // for failure itself, reports how many edits led to it, and stops.
            if (QTest::currentTestFailed()) {
                qWarning("after %d edits", step);
                return;
            }
        }
    }
    const ChunkCount chunks = chunkCount(buffer.snapshot());
    // After 3000 edits both kinds of stored run must be present in numbers, or the edits did not
    // produce the fragmented text the checks above are meant to cover.
    QVERIFY2(chunks.latin1 > 100 && chunks.utf16 > 100, "the edits left few pieces of one kind");
}

void TestTextBuffer::lineQueries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("starts");
    QTest::addColumn<QString>("build");

    // Both long lines exceed the 4 Ki characters a run holds (see the terms-longer-than-a-run
    // data), so when loaded a single line spans several runs.
    const QString longLine(20000, u'x');
    const QString longWideLine(10000, QChar(0x4e2d));
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    struct Case
    {
        const char *name;
        QString text;
        QList<qsizetype> starts;
    };
    // Worked example for the wide characters: the emoji's pair takes units 2 and 3, the x is 4 and
    // the second break is 5, so the lines start at 0, 2 and 6.
    const QList<Case> cases = {
            {"empty", QString(), {0}},
            {"one line", QStringLiteral("abc"), {0}},
            {"ends with a break", QStringLiteral("abc\n"), {0, 4}},
            {"only breaks", QStringLiteral("\n\n\n"), {0, 1, 2, 3}},
            {"blank lines between", QStringLiteral("a\n\nbc\n\n\nd"), {0, 2, 3, 6, 7, 8}},
            {"wide characters", QStringLiteral("\u4e2d\n") + emoji + QStringLiteral("x\n\u20ac"), {0, 2, 6}},
            {"one very long line", longLine, {0}},
            {"a very long line, a break", longLine + QStringLiteral("\ny"), {0, 20001}},
            {"a long wide line between breaks",
             QStringLiteral("\n") + longWideLine + QStringLiteral("\n"),
             {0, 1, 10002}},
    };
    // Loaded in one piece; typed at the end, character by character; typed
    // backwards, each character a piece of its own.
    for (const char *build : {"loaded", "typed", "typed backwards"})
        for (const Case &c : cases)
            QTest::addRow("%s, %s", c.name, build) << c.text << c.starts << QString::fromLatin1(build);
}

void TestTextBuffer::lineQueries()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, starts);
    QFETCH(QString, build);

    TextBuffer buffer;
    if (build == QLatin1String("loaded")) {
        buffer.setText(text);
    } else if (build == QLatin1String("typed")) {
        // Each UTF-16 unit is inserted on its own, so the two halves of a pair arrive in separate
        // inserts.
        for (qsizetype i = 0; i < text.size(); ++i)
            buffer.insert(i, text.mid(i, 1));
    } else {
        // Inserting each unit at 0, from the last one back, builds the same text while every
        // insert lands in front of all earlier pieces.
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            buffer.insert(0, text.mid(i, 1));
    }
    QCOMPARE(buffer.text(), text);
    QCOMPARE(buffer.lineCount(), starts.size());
    for (qsizetype line = 0; line < starts.size(); ++line) {
        const qsizetype end = line + 1 < starts.size() ? starts[line + 1] - 1 : text.size();
        QCOMPARE(buffer.lineStart(line), starts[line]);
        QCOMPARE(buffer.lineLength(line), end - starts[line]);
    }
    QCOMPARE(buffer.lineStart(-1), -1);
    QCOMPARE(buffer.lineStart(starts.size()), -1);
    QCOMPARE(buffer.lineLength(starts.size()), -1);
    // Walks every offset up to and including size, moving to the next line when the offset reaches
    // that line's start, and expects lineOf to agree at each step.
    qsizetype line = 0;
    for (qsizetype offset = 0; offset <= text.size(); ++offset) {
        if (line + 1 < starts.size() && starts[line + 1] == offset)
            ++line;
        QCOMPARE(buffer.lineOf(offset), line);
    }
    // lineOf clamps: below 0 gives the first line, past the end gives the last.
    QCOMPARE(buffer.lineOf(-5), 0);
    QCOMPARE(buffer.lineOf(text.size() + 5), starts.size() - 1);
    QCOMPARE(buffer.at(-1), QChar());
    QCOMPARE(buffer.at(text.size()), QChar());
}

void TestTextBuffer::outOfRangeIsClamped_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("expected");

    // On "hello\nworld": a range is cut to the text; an offset past either end
    // inserts at that end.
    QTest::newRow("insert before the start") << "insert" << qsizetype(-5) << qsizetype(0) << "Xhello\nworld";
    QTest::newRow("insert past the end") << "insert" << qsizetype(99) << qsizetype(0) << "hello\nworldX";
    // Worked example: remove(-3, 5) covers -3..1, which is cut to 0..1, so "he" goes.
    QTest::newRow("remove from before the start") << "remove" << qsizetype(-3) << qsizetype(5) << "llo\nworld";
    QTest::newRow("remove past the end") << "remove" << qsizetype(8) << qsizetype(99) << "hello\nwo";
    // A range lying wholly before or after the text, or one with a negative length, leaves the
    // text unchanged.
    QTest::newRow("remove a range before the start") << "remove" << qsizetype(-99) << qsizetype(1) << "hello\nworld";
    QTest::newRow("remove after the end") << "remove" << qsizetype(99) << qsizetype(3) << "hello\nworld";
    QTest::newRow("remove a negative length") << "remove" << qsizetype(3) << qsizetype(-2) << "hello\nworld";
    // replace(-2, 4) is cut to 0..1 and puts X there; replace(9, 99) is cut to 9..10, replacing
    // "ld".
    QTest::newRow("replace from before the start") << "replace" << qsizetype(-2) << qsizetype(4) << "Xllo\nworld";
    QTest::newRow("replace past the end") << "replace" << qsizetype(9) << qsizetype(99) << "hello\nworX";
    QTest::newRow("mid from before the start") << "mid" << qsizetype(-3) << qsizetype(5) << "he";
    QTest::newRow("mid past the end") << "mid" << qsizetype(8) << qsizetype(99) << "rld";
    QTest::newRow("mid after the end") << "mid" << qsizetype(99) << qsizetype(2) << "";
    // A length of -1 means up to the end, as with QString::mid.
    QTest::newRow("mid to the end") << "mid" << qsizetype(3) << qsizetype(-1) << "lo\nworld";
}

void TestTextBuffer::outOfRangeIsClamped()
{
    QFETCH(QString, edit);
    QFETCH(qsizetype, offset);
    QFETCH(qsizetype, length);
    QFETCH(QString, expected);

    const QString original = QStringLiteral("hello\nworld");
    TextBuffer buffer(original);
    if (edit == QLatin1String("insert")) {
        buffer.insert(offset, QStringLiteral("X"));
    } else if (edit == QLatin1String("remove")) {
        buffer.remove(offset, length);
    } else if (edit == QLatin1String("replace")) {
        buffer.replace(offset, length, QStringLiteral("X"));
    } else {
        // The mid rows are also compared with QString::mid, so the expected column itself is
        // checked against Qt.
        QCOMPARE(buffer.mid(offset, length), expected);
        QCOMPARE(original.mid(offset, length), expected);  // as QString::mid
        return;
    }
    QCOMPARE(buffer.text(), expected);
    // The line count is derived from the expected text, so it must follow whether the edit removed
    // the break or not.
    QCOMPARE(buffer.lineCount(), expected.count(u'\n') + 1);
}

void TestTextBuffer::snapshotsKeepTheirText_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestTextBuffer::snapshotsKeepTheirText()
{
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    QString model = randomText(rng, 20000);
    auto buffer = std::make_unique<TextBuffer>(model);
    // Each entry pairs a snapshot with the model text at the moment it was taken; one is kept
    // every 20 edits, 100 in all.
    QList<std::pair<TextBuffer::Snapshot, QString>> kept;
    // Stops at the first failing snapshot. The caller must still test currentTestFailed, because
    // returning from the lambda does not end the test.
    auto expectAllKept = [&] {
        for (const auto &[snapshot, text] : kept) {
            expectSame(snapshot, text, rng);
            if (QTest::currentTestFailed())
                return;
        }
    };

    for (int step = 0; step < 2000; ++step) {
        if (step % 20 == 0)
            kept.append({buffer->snapshot(), model});
        randomEdit(*buffer, model, rng);
    }
    expectAllKept();
    if (QTest::currentTestFailed())
        return;

    // An earlier version brought back, then edited: the snapshots stay.
    const auto &[earlier, earlierText] = kept[kept.size() / 2];
    // The snapshot's text is restored into the live buffer; that snapshot and all the others must
    // stay readable and unchanged.
    buffer->setText(earlier);
    model = earlierText;
    expectSame(buffer->snapshot(), model, rng);
    for (int step = 0; step < 500; ++step)
        randomEdit(*buffer, model, rng);
    expectSame(buffer->snapshot(), model, rng);
    expectAllKept();
    if (QTest::currentTestFailed())
        return;

    // A new whole text, and then no buffer at all.
    buffer->setText(randomText(rng, 1000));
    expectAllKept();
    // Destroying the buffer must leave every snapshot readable with its own text.
    buffer.reset();
    expectAllKept();
}

void TestTextBuffer::typingAfterASnapshotKeepsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("retyped");
    QTest::newRow("one byte per character") << "x"
                                            << "y";
    QTest::newRow("UTF-16") << "\u20ac"
                            << "\u00a3\u20ac";
    QTest::newRow("Latin-1 after UTF-16") << "\u20acx"
                                          << "\u20acy";
}

// Typed text goes to the end of a store that later typing carries on; what a
// snapshot holds there must never be written over.
void TestTextBuffer::typingAfterASnapshotKeepsIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, retyped);
    TextBuffer buffer(QStringLiteral("abc"));
    // Order matters. A snapshot of "abc" is taken, then text is typed and snapshotted, removed,
    // and retyped in the same place. The retyped characters may go where the typed ones were
    // stored, and both snapshots must still show their own text.
    const TextBuffer::Snapshot before = buffer.snapshot();
    for (qsizetype i = 0; i < typed.size(); ++i)
        buffer.insert(3 + i, typed.mid(i, 1));
    const TextBuffer::Snapshot typedText = buffer.snapshot();
    buffer.remove(3, typed.size());
    for (qsizetype i = 0; i < retyped.size(); ++i)
        buffer.insert(3 + i, retyped.mid(i, 1));
    QCOMPARE(buffer.text(), QStringLiteral("abc") + retyped);
    QCOMPARE(typedText.text(), QStringLiteral("abc") + typed);
    QCOMPARE(before.text(), QStringLiteral("abc"));
}

// Save and Find may read a snapshot on a thread of their own while typing
// goes on.
void TestTextBuffer::snapshotReadOnAnotherThread()
{
    QRandomGenerator rng(7);
    QString model = randomText(rng, 200000);
    TextBuffer buffer(model);
    const TextBuffer::Snapshot snapshot = buffer.snapshot();
    const QString expected = model;
    // The term is cut from offset 150000, so it occurs. indexOf may find an earlier copy, which is
    // why the expected offset comes from the unchanged copy rather than 150000.
    const QString term = model.mid(150000, 20);
    int wrongReads = 0;
    // The reader holds the snapshot by reference and only reads it, while this thread edits the
    // buffer the snapshot came from. Mismatches are counted and checked only after join, on the
    // test's own thread.
    std::thread reader([&] {
        for (int i = 0; i < 20; ++i) {
            if (snapshot.text() != expected || snapshot.indexOf(term) != expected.indexOf(term))
                ++wrongReads;
        }
    });
    for (int step = 0; step < 3000; ++step)
        randomEdit(buffer, model, rng);
    // Joining first means wrongReads is read only after the reader has finished writing it.
    reader.join();
    QCOMPARE(wrongReads, 0);
    QCOMPARE(buffer.text(), model);
}

void TestTextBuffer::indexOfMatchesQString_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Qt::CaseSensitivity>("cs");
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        QTest::addRow("seed %u, case sensitive", seed) << seed << Qt::CaseSensitive;
        QTest::addRow("seed %u, case insensitive", seed) << seed << Qt::CaseInsensitive;
    }
}

// Over a text longer than the windows the search copies out, cut into many
// pieces, with terms that cross pieces and windows.
void TestTextBuffer::indexOfMatchesQString()
{
    QFETCH(quint32, seed);
    QFETCH(Qt::CaseSensitivity, cs);
    QRandomGenerator rng(seed);
    // 150000 characters cut up by 2000 edits; requiring more than 1000 runs makes many terms cross
    // run boundaries.
    const auto fragment = fragmented(rng, 150000, 2000);
    const TextBuffer &buffer = *fragment.first;
    const QString &model = fragment.second;
    const ChunkCount chunks = chunkCount(buffer.snapshot());
    QVERIFY(chunks.latin1 + chunks.utf16 > 1000);

    auto someOf = [&](qsizetype maxLength) {
        // from is 0..size-1 and length is 1..maxLength-1; mid shortens the term near the end of
        // the text.
        const qsizetype from = rng.bounded(model.size());
        return model.mid(from, rng.bounded(1, int(maxLength)));
    };
    // Where the second half of a surrogate pair is: Qt's case folding reads
    // the first half before it, so a term starting there is a case of its own.
    QList<qsizetype> secondHalves;
    for (qsizetype i = 1; i < model.size(); ++i)
        if (model[i].isLowSurrogate() && model[i - 1].isHighSurrogate())
            secondHalves.append(i);
    QVERIFY(!secondHalves.isEmpty());

    for (int round = 0; round < 150; ++round) {
        QString term;
        // from may be negative, which QString::indexOf counts back from the end, or past the end.
        // The buffer must treat both exactly as QString does.
        qsizetype from = rng.bounded(-int(model.size()), int(model.size()) + 3);
        switch (rng.bounded(8)) {
        case 0: term = someOf(2); break;
        case 1: term = someOf(6); break;
        // An uppercased term may be found only by the case-insensitive search.
        case 2: term = someOf(40).toUpper(); break;
        case 3:
            // k and s are swapped for characters that symbols() lists as folding unusually, so
            // only folding-aware matching finds these terms.
            term = someOf(12).toLower();
            term.replace(u'k', QChar(0x212a));
            term.replace(u's', QChar(0x17f));
            break;
        // Terms of up to 2999 characters, which cross many of the short runs left by the edits.
        case 4: term = someOf(3000); break;
        case 5: term = randomText(rng, rng.bounded(1, 4)); break;
        case 6:
            // from is set to a second half, so the search starts in the middle of a pair, the case
            // the comment above singles out.
            from = secondHalves[rng.bounded(int(secondHalves.size()))];
            term = model.mid(from, rng.bounded(1, 8));
            break;
        // About a quarter of these terms are empty.
        default: term = rng.bounded(4) == 0 ? QString() : someOf(20); break;
        }
        // Follows up to six successive matches, each search starting one past the last hit, so
        // overlapping matches are compared too.
        for (int next = 0; next < 6; ++next) {
            const qsizetype expected = model.indexOf(term, from, cs);
            QCOMPARE(buffer.indexOf(term, from, cs), expected);
            if (expected < 0)
                break;
            from = expected + 1;
        }
    }
}

void TestTextBuffer::indexOfAcrossStoredRuns_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("terms");
    const QString pad(600, u'.');  // longer texts make Qt pick another matcher
    // Parts and terms are listed between '|'.
    const QStringList folding = (u"Stra|\u00DFe STRASSE |STRA\u1E9EE |\u017Ftra\u00DFe |Kelvin |"
                                 u"KELVIN kelvin |\u00B5-Mikro |\u03BC-micro \u039C |\u00FFes \u0178es |"
                                 u"\u00C5ngstr\u00F6m \u00C5 \u00E5 |"
                                 u"\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2 \u03A3 \u03C2 |"
                                 u"\u0130stanbul istanbul ISTANBUL \u0131 |"
                                 u"\U00010400\U00010428 x\U00010400|\u1E9E|\u00DF|k|K|\u212A|"
                                 u"\u212Bngstr\u00F6m \u212A\u212Aelvin \u017F"_s)
                                        .split(u'|');
    const QStringList foldingTerms = (u"\u00DF|\u1E9E|SS|stra\u00DFe|STRA\u1E9EE|Stra\u00DFe STRASSE|\u017F|s|"
                                      u"S|k|K|\u212A|\u212Aelvin|\u212B|\u212BNGSTR\u00D6M|kelvin|KELVIN |"
                                      u"\u00B5|\u03BC|\u039C|\u00B5-m|\u039C-MIKRO|\u00FF|\u0178|"
                                      u"\u00FFes \u0178|\u00E5|\u00C5|\u00C5|\u00E5ngstr\u00F6m|\u03C3|\u03C2|"
                                      u"\u03A3|\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C3|\u0130|i|I|\u0131|"
                                      u"istanbul|\u0130STANBUL|e STRA|a\u00DFe S|\U00010400|\U00010428|"
                                      u"\U00010400\U00010428| x\U00010428|\u1E9E\u00DFkK|SSKK|\u00DF\u00DFkk|"
                                      u"strasse"_s)
                                             .split(u'|');
    QTest::newRow("case folding, runs of both widths") << folding << foldingTerms;
    // pad enters as parts of its own, so in this row the folding runs start 600 characters in and
    // a pad run ends the text.
    QTest::newRow("case folding, in a longer text") << (QStringList{pad} + folding + QStringList{pad}) << foldingTerms;

    // Runs of one and two characters, so a match runs over several.
    const QStringList small = u"a|a|b|a|ab|a|a|a|b|Ab"_s.split(u'|');
    const QStringList smallTerms =
            u"a|b|aab|aaab|abaaab|aabaabaaabab|AABAABAAABAB|aabaabaaababx|ba|bab|baaa"_s.split(u'|');
    QTest::newRow("runs shorter than the term") << small << smallTerms;
    QTest::newRow("runs shorter than the term, in a longer text") << (QStringList{pad} + small) << smallTerms;

    // Runs of a byte per character beside UTF-16 ones (a short run below
    // U+0100 next to wider characters is stored as UTF-16).
    const QStringList mixed = {u"caf"_s, u"\u00E9\u20AC caf\u00E9 "_s, u"CAF\u00C9"_s, u"\u20AC"_s, u"uro"_s,
                               u"\n"_s,  u"\u65E5\u672C caf\u00E9"_s};
    QTest::newRow("widths mixed")
            << mixed
            << (u"caf\u00E9\u20AC|f\u00E9\u20AC c|CAF\u00C9\u20ACURO|\u20ACuro\n\u65E5|\u00E9|\u00C9|"
                u"\u20AC|o\n|\u65E5\u672C CAF\u00C9|caf\u00E9"_s)
                       .split(u'|');

    // Terms longer than a run (runs hold at most 4 Ki characters).
    const QString head = QString(3990, u'q') + u"needle-"_s;
    QString middle;
    for (int i = 0; i < 4096; ++i)
        middle += QChar(u'a' + i % 26);
    const QString tail = u"-end"_s + QString(3000, u'z');
    // across is the last 10 of head, all of middle and the first 6 of tail, 4112 characters
    // crossing both bounds. nearMiss turns its final z into y, so it matches nowhere.
    const QString across = head.right(10) + middle + tail.left(6);
    QString nearMiss = across;
    nearMiss[nearMiss.size() - 1] = u'y';
    QTest::newRow("terms longer than a run")
            << QStringList{head, middle, tail}
            << QStringList{across, across.toUpper(), nearMiss, middle, middle.toUpper(), middle + u'-', head + middle};
}

// Texts whose stored runs are laid out by hand, against QString over the same
// text: each term from many starting points, with both case sensitivities,
// and every match that follows.
void TestTextBuffer::indexOfAcrossStoredRuns()
{
    QFETCH(QStringList, parts);
    QFETCH(QStringList, terms);
    TextBuffer buffer;
    QList<qsizetype> bounds;  // where one part ends and the next begins
    for (qsizetype i = parts.size() - 1; i >= 0; --i)
        buffer.insert(0, parts[i]);  // at the front: each part is a run of its own
    const QString model = parts.join(QString());
    QCOMPARE(buffer.text(), model);
    qsizetype at = 0;
    for (const QString &part : parts)
        bounds.append(at += part.size());
    const ChunkCount chunks = chunkCount(buffer.snapshot());
    // The run count must equal the part count, proving the layout the rows describe.
    QCOMPARE(chunks.latin1 + chunks.utf16, parts.size());

    const qsizetype size = model.size();
    int found = 0;
    for (const QString &term : terms) {
        const qsizetype n = term.size();
        // Start points around both ends of the text and, below, around each bound. bound - n is
        // where a match would end exactly at that bound.
        QList<qsizetype> froms = {-size - 1, -size, -n - 1, -n, -1, 0, 1, size - n, size - n + 1, size, size + 1};
        for (qsizetype bound : bounds)
            froms << bound - n << bound - 1 << bound << bound + 1;
        for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            for (qsizetype from : froms) {
                // Up to 100 successive matches per start point, each search starting one past the
                // last hit.
                for (int next = 0; next < 100; ++next) {
                    const qsizetype expected = model.indexOf(term, from, cs);
                    const qsizetype actual = buffer.indexOf(term, from, cs);
                    // On a mismatch the term, start and sensitivity are logged, since QCOMPARE
                    // reports only the two offsets.
                    if (actual != expected)
                        qWarning() << "term" << term << "from" << from << cs;
                    QCOMPARE(actual, expected);
                    if (expected < 0)
                        break;
                    ++found;
                    from = expected + 1;
                }
            }
        }
    }
    // Requires at least one match, so the rows cannot pass with every search answering -1.
    QVERIFY(found > 0);
}

void TestTextBuffer::compactStorage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("maxBytesPerChar");
    QTest::newRow("10 MB of ASCII, loaded") << "ascii" << 1.2;
    QTest::newRow("10 MB of Latin-1, loaded") << "latin1" << 1.2;
    // Each wide character costs a piece of its own and cuts the ASCII around it.
    QTest::newRow("10 MB of ASCII with a wide character in every 1000") << "sparse wide" << 1.3;
    QTest::newRow("10 MB of ASCII, pasted 100 KB at a time") << "pasted" << 1.2;
    QTest::newRow("200 KB of ASCII, typed") << "typed" << 1.2;
    QTest::newRow("10 MB of CJK, loaded") << "wide" << 2.2;
}

void TestTextBuffer::compactStorage()
{
    QFETCH(QString, kind);
    QFETCH(double, maxBytesPerChar);

    QRandomGenerator rng(11);
    // Builds lines of 60 to 119 letters, each ending in a break, until size is reached. The last
    // line may overshoot by up to 120, which the extra 200 reserved covers.
    auto lines = [&](qsizetype size, const QString &letters) {
        QString text;
        text.reserve(size + 200);
        while (text.size() < size) {
            for (int i = rng.bounded(60, 120); i > 0; --i)
                text += letters[rng.bounded(int(letters.size()))];
            text += u'\n';
        }
        return text;
    };
    const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ <>=\"#/");
    constexpr qsizetype kSize = 10 * 1000 * 1000;
    TextBuffer buffer;
    QString text;
    if (kind == QLatin1String("ascii")) {
        text = lines(kSize, ascii);
        buffer.setText(text);
    } else if (kind == QLatin1String("latin1")) {
        text = lines(kSize, ascii + QStringLiteral("\u00e9\u00e8\u00fc\u00df\u00a0"));
        buffer.setText(text);
    } else if (kind == QLatin1String("sparse wide")) {
        text = lines(kSize, ascii);
        // Every 1000th character from offset 500 on is overwritten, wherever it falls, including
        // on a break.
        for (qsizetype i = 500; i < text.size(); i += 1000)
            text[i] = QChar(0x20ac);
        buffer.setText(text);
    } else if (kind == QLatin1String("pasted")) {
        text = lines(kSize, ascii);
        // Each paste goes at the current end: earlier pastes were exactly 100000 characters, so
        // from equals the buffer's length.
        for (qsizetype from = 0; from < text.size(); from += 100000)
            buffer.insert(from, QStringView(text).mid(from, 100000));
    } else if (kind == QLatin1String("typed")) {
        text = lines(200000, ascii);
        // 200000 inserts of one character each, every one at the end of the text.
        for (qsizetype i = 0; i < text.size(); ++i)
            buffer.insert(i, QStringView(text).mid(i, 1));
    } else {
        text = lines(kSize, QStringLiteral("\u4e2d\u6587\u5b57\u7b26\u3002"));
        buffer.setText(text);
    }
    QCOMPARE(buffer.length(), text.size());
    QVERIFY(buffer.text() == text);
    // bytesUsed is divided by characters: with a limit of 1.2, a 10,000,000-character text must
    // fit in fewer than 12,000,000 bytes.
    const double perChar = double(buffer.bytesUsed()) / double(text.size());
    QVERIFY2(perChar < maxBytesPerChar, qPrintable(QStringLiteral("%1 bytes per character").arg(perChar)));
}

void TestTextBuffer::lineStatesNeverAnswerWrong()
{
    // Wandering edits and reads: a state found is the one last set for that
    // line and not dropped since. Forgetting is allowed, a wrong answer is not.
    QRandomGenerator random(7);
    LineStates states;
    std::map<qsizetype, LineStyler::State> model;
    qsizetype around = 100000;
    qsizetype found = 0;
    for (int step = 0; step < 50000; ++step) {
        // op is 0 to 9. When op is 0, a 1-in-50 draw makes a far jump; otherwise op 0 to 6 sets a
        // state near around, 7 drops, and 8 and 9 only probe.
        const int op = random.bounded(10);
        if (op == 0 && random.bounded(50) == 0) {
            around = random.bounded(10000000);  // a jump far away
        } else if (op < 7) {
            around = qMax<qsizetype>(0, around + random.bounded(-40, 41));
            const LineStyler::State state = random.generate();
            states.set(around, state);
            model[around] = state;
        } else if (op == 7) {
            const qsizetype line = around - random.bounded(50);
            states.dropAfter(line);
            // dropAfter(line) must remove every line above line; the model does the same by
            // erasing from upper_bound(line).
            model.erase(model.upper_bound(line), model.end());
        }
        const qsizetype probe = qMax<qsizetype>(0, around + random.bounded(-100, 101));
        // Only a state that is found is checked; a missing one is allowed.
        if (const auto state = states.find(probe)) {
            const auto expected = model.find(probe);
            QVERIFY2(expected != model.end(), qPrintable(QStringLiteral("line %1 at step %2").arg(probe).arg(step)));
            QCOMPARE(*state, expected->second);
            ++found;
        }
    }
    QVERIFY2(found > 1000, qPrintable(QString::number(found)));  // it did remember
}

void TestTextBuffer::lineStatesKeepAStretch()
{
    LineStates states;
    const qsizetype first = 5000, end = first + LineStates::kMost;
    for (qsizetype line = first; line < end; ++line)
        states.set(line, LineStyler::State(line));
    for (qsizetype line = first; line < end; ++line)
        QCOMPARE(states.find(line), std::optional<LineStyler::State>(LineStyler::State(line)));
    // One more at the end: the oldest goes.
    states.set(end, 1);
    QVERIFY(!states.find(first));
    QCOMPARE(states.find(first + 1), std::optional<LineStyler::State>(LineStyler::State(first + 1)));
    // An edit drops everything after its line.
    states.dropAfter(6000);
    QVERIFY(!states.find(6001));
    QVERIFY(!states.find(end));
    QCOMPARE(states.find(6000), std::optional<LineStyler::State>(6000));
    // Before the stretch: the gap is unknown, not made up.
    states.set(first - 10, 3);
    QCOMPARE(states.find(first - 10), std::optional<LineStyler::State>(3));
    // Lines between first - 10 and the surviving stretch were never set, so they must not be
    // found.
    QVERIFY(!states.find(first - 5));
    states.dropAfter(0);
    QVERIFY(!states.find(first - 10));
}

// Builds a main that runs the TestTextBuffer slots without a GUI application object.
QTEST_GUILESS_MAIN(TestTextBuffer)
#include "tst_textbuffer.moc"
