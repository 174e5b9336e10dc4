#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPlainTextEdit;

// A generated document: lines of 60-120 printable characters, as the editor
// holds them (line breaks as '\n'); `bytes` counts the file with CR LF breaks.
QString MakeDocument(qint64 bytes);
// One line of the given length, no break.
QString MakeLongLine(qint64 length);

// A lone QPlainTextEdit shown at the panes' size and font, holding the text:
// what the program is measured against.
std::unique_ptr<QPlainTextEdit> BareEditor(const QString &text);

// Runs the pending events until the program is idle.
void Idle();

// Milliseconds one call takes, the median over `runs` calls (`prepare` untimed).
double MedianMs(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {});

// CPU time this process has used, user and system, in milliseconds.
double CpuMs();

// Resident memory of this process, in MiB.
// A memory figure of this process from /proc/self/status: VmRSS, or VmHWM for the peak.
double ResidentMiB(const char *field = "VmRSS");

// One result row: printed in the table and as a line scripts read.
struct BenchRow
{
    QString name;
    double ours;
    double bare;
    double budget;  // the ratio ours/bare must stay under; 0: none given
    QString unit = QStringLiteral("ms");
};
void PrintRows(const QList<BenchRow> &rows);
