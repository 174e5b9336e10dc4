// Measures the editor against a bare QPlainTextEdit doing the same work.
//   tagquill_bench            every measurement
//   tagquill_bench --quick    the 1 MB document only
//   tagquill_bench --only G   one group: startup, editing, idle, undo, search, files, colouring or buffer
#include <QApplication>
#include <QProcess>
#include <cstdio>

#include "BenchDocument.h"
#include "BufferBench.h"
#include "ColouringBench.h"
#include "DocumentBench.h"
#include "EditorBench.h"
#include "SearchBench.h"
#include "StartupBench.h"

namespace {
QString DocumentFor(const QString &label)
{
    if (label == QLatin1String("line5MB"))
        return MakeLongLine(5 * 1000 * 1000);
    return MakeDocument(label.chopped(2).toLongLong() * 1000 * 1000);
}

// Memory is measured in a fresh process per editor, so neither sees the other.
double ChildResident(const QString &which, const QString &label, const QString &mode = QStringLiteral("--rss"))
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, which, label});
    child.waitForFinished(600000);
    return child.readAllStandardOutput().trimmed().toDouble();
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--rss")) {
        std::printf("%.1f\n", ResidentWithDocument(args[2], DocumentFor(args[3])));
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("--open-peak")) {
        std::printf("%.2f\n", OpenPeakPerByte(args[2], DocumentFor(args[3])));
        return 0;
    }
    const bool quick = args.contains(QStringLiteral("--quick"));
    const qsizetype onlyAt = args.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt > 0 && onlyAt + 1 < args.size() ? args[onlyAt + 1] : QString();
    auto wanted = [&](const char *group) { return only.isEmpty() || only == QLatin1String(group); };
    const QStringList labels = quick ? QStringList{"1MB"} : QStringList{"1MB", "10MB", "50MB", "line5MB"};

    QList<BenchRow> rows;
    if (wanted("startup"))
        rows += BenchStartup();
    for (const QString &label : labels) {
        std::fprintf(stderr, "measuring %s...\n", qPrintable(label));
        const bool large = label == QLatin1String("50MB") || quick;
        const bool longLine = label == QLatin1String("line5MB");
        if (!only.isEmpty() && !large && only != QLatin1String("editing") && !(longLine && only == "idle"))
            continue;
        const QString document = DocumentFor(label);
        if (wanted("editing"))
            rows += BenchEditing(label, document);
        if (longLine && wanted("idle"))
            rows += BenchIdle(label, document);
        if (large && wanted("undo"))
            rows += BenchPasteUndo(label, document);
        if (large && wanted("search"))
            rows += BenchSearch(label, document);
        if (large && wanted("colouring"))
            rows += BenchColouring(label, document);
        if (large && wanted("buffer"))
            rows += BenchBuffer(label, document);
        if (large && wanted("files")) {
            rows += BenchOpenSave(label, document);
            // What Open counts on before it reads a file (bytes per byte, no budget).
            rows << BenchRow{QStringLiteral("open_peak_per_byte_%1").arg(label),
                             ChildResident(QStringLiteral("ours"), label, QStringLiteral("--open-peak")),
                             ChildResident(QStringLiteral("bare"), label, QStringLiteral("--open-peak")), 0,
                             QStringLiteral("x")};
        }
        if (wanted("editing"))
            rows << BenchRow{QStringLiteral("rss_%1").arg(label), ChildResident(QStringLiteral("ours"), label),
                             ChildResident(QStringLiteral("bare"), label), label == QLatin1String("50MB") ? 0.45 : 1.25,
                             QStringLiteral("MiB")};
    }
    PrintRows(rows);
    return 0;
}
