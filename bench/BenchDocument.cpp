#include "BenchDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "widgets/Fonts.h"
#include "widgets/Twips.h"

QString MakeDocument(qint64 bytes)
{
    QRandomGenerator random(42);
    static const char kWords[][12] = {"<cfset", "x",       "=",    "#now()#",    "<cfoutput>", "value", "query",
                                      "the",    "</cfif>", "loop", "name=\"a\"", "12345",      "and",   "struct"};
    QString text;
    text.reserve(bytes);
    qint64 fileBytes = 0;
    while (fileBytes < bytes) {
        const int length = random.bounded(60, 121);
        QString line;
        while (line.size() < length) {
            if (!line.isEmpty())
                line += QLatin1Char(' ');
            line += QLatin1String(kWords[random.bounded(int(std::size(kWords)))]);
        }
        line.truncate(length);
        text += line;
        text += QLatin1Char('\n');
        fileBytes += length + 2;
    }
    return text;
}

QString MakeLongLine(qint64 length)
{
    QString line;
    line.reserve(length);
    static const QString kChunk = QStringLiteral("<cfset total = total + item> ");
    while (line.size() < length)
        line += kChunk;
    line.truncate(length);
    return line;
}

void Idle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double MedianMs(int runs, const std::function<void()> &work, const std::function<void()> &prepare)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double ResidentMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void PrintRows(const QList<BenchRow> &rows)
{
    std::printf("\n%-34s %12s %12s %8s %8s\n", "measurement", "ours", "bare", "ratio", "budget");
    for (const BenchRow &r : rows) {
        const double ratio = r.bare > 0 ? r.ours / r.bare : 0;
        std::printf("%-34s %9.3f %-3s %9.3f %-3s %8.2f %8s %s\n", qPrintable(r.name), r.ours, qPrintable(r.unit),
                    r.bare, qPrintable(r.unit), ratio, r.budget > 0 ? qPrintable(QString::number(r.budget)) : "-",
                    r.budget <= 0 || ratio <= r.budget ? "" : "OVER");
    }
    std::printf("\n");
    for (const BenchRow &r : rows)
        std::printf("BENCH %s %.3f %.3f %.3f %.2f\n", qPrintable(r.name), r.ours, r.bare,
                    r.bare > 0 ? r.ours / r.bare : 0, r.budget);
    std::fflush(stdout);
}

std::unique_ptr<QPlainTextEdit> BareEditor(const QString &text)
{
    auto bare = std::make_unique<QPlainTextEdit>();
    bare->setUndoRedoEnabled(false);
    bare->setLineWrapMode(QPlainTextEdit::NoWrap);
    bare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bare->setFont(resolveFont(QStringLiteral("Fixedsys"), 9));
    bare->resize(Twips::toPx(11900), Twips::toPx(7500));
    bare->show();
    if (!QTest::qWaitForWindowExposed(bare.get()))
        qFatal("bare editor not shown");
    bare->setPlainText(text);
    Idle();
    return bare;
}
