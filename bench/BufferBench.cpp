#include "BufferBench.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <optional>
#include <vector>

#include "text/TextBuffer.h"

namespace {
// Microseconds each of `count` calls takes, on average.
double MicrosEach(int count, const std::function<void(int)> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / 1000.0 / count;
}
}  // namespace

QList<BenchRow> BenchBuffer(const QString &label, const QString &text)
{
    QList<BenchRow> rows;
    std::optional<TextBuffer> buffer;
    QString bare;
    const double oursLoad = MedianMs(
            5, [&] { buffer.emplace(text); }, [&] { buffer.reset(); });
    const double bareLoad = MedianMs(
            5, [&] { bare = QString(text.constData(), text.size()); }, [&] { bare = QString(); });
    rows << BenchRow{QStringLiteral("buffer_load_%1").arg(label), oursLoad, bareLoad, 0};
    rows << BenchRow{QStringLiteral("buffer_bytes_per_char_%1").arg(label),
                     double(buffer->bytesUsed()) / double(text.size()), 2.0, 0, QStringLiteral("B")};

    // The QString moves half the text on each insert: it gets fewer of them.
    constexpr int kInserts = 10000;
    constexpr int kBareInserts = 200;
    constexpr int kBareSnapshotInserts = 20;
    QRandomGenerator rng(1);
    std::vector<qsizetype> offsets;
    for (int i = 0; i < kInserts; ++i)
        offsets.push_back(rng.bounded(int(text.size())));
    const QString x = QStringLiteral("x");
    rows << BenchRow{QStringLiteral("buffer_insert_%1").arg(label),
                     MicrosEach(kInserts, [&](int i) { buffer->insert(offsets[i], x); }),
                     MicrosEach(kBareInserts, [&](int i) { bare.insert(offsets[i], x); }), 0, QStringLiteral("us")};
    TextBuffer::Snapshot held;
    QString heldBare;
    rows << BenchRow{QStringLiteral("buffer_insert_with_snapshot_%1").arg(label),
                     MicrosEach(kInserts,
                                [&](int i) {
                                    held = buffer->snapshot();
                                    buffer->insert(offsets[i], x);
                                }),
                     MicrosEach(kBareSnapshotInserts,
                                [&](int i) {
                                    heldBare = bare;
                                    bare.insert(offsets[i], x);
                                }),
                     0, QStringLiteral("us")};

    // Over the text as the inserts left it, cut into many pieces.
    const QString missing = QStringLiteral("Tagquill-Needle");
    qsizetype found = 0;
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const char *name = cs == Qt::CaseSensitive ? "buffer_indexof_missing_%1" : "buffer_indexof_missing_nocase_%1";
        rows << BenchRow{QString::fromLatin1(name).arg(label),
                         MedianMs(3, [&] { found = buffer->indexOf(missing, 0, cs); }),
                         MedianMs(3, [&] { found = bare.indexOf(missing, 0, cs); }), 0};
    }
    QString copy;
    rows << BenchRow{QStringLiteral("buffer_text_%1").arg(label), MedianMs(3, [&] { copy = buffer->text(); }),
                     MedianMs(3, [&] { copy = QString(bare.constData(), bare.size()); }), 0};
    return rows;
}
