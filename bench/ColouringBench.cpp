#include "ColouringBench.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "document/TextCodec.h"
#include "editor/Panes.h"
#include "support/TestWindow.h"
#include "text/TextView.h"

namespace {
struct Timings
{
    double open = 0;
    double type = 0;
    double pageDown = 0;
    double end = 0;
    double endColoured = 0;
};

// Opens `path` in a fresh window and works in it. A file named .txt is shown
// plain, anything else coloured: the same engine with and without colouring.
Timings Measure(const QString &path, qsizetype length)
{
    Timings t;
    TestWindow ours;
    Idle();
    ours.host.openAnswers.enqueue(path);
    t.open = MedianMs(1, [&] {
        ours.w().action(QStringLiteral("cmdopen"))->trigger();
        Idle();
    });
    Panes &panes = ours.w().panes();
    if (panes.length() != length)
        qFatal("open did not load the document");
    TextView *pane = panes.widget(Panes::Unwrapped);
    pane->setFocus();
    t.pageDown = MedianMs(21, [&] {
        QTest::keyClick(pane, Qt::Key_PageDown);
        Idle();
    });
    // The end shows at once; its colours follow when the background scan of
    // the states gets there.
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    Idle();
    t.end = double(clock.nsecsElapsed()) / 1e6;
    while (pane->coloursPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    t.endColoured = double(clock.nsecsElapsed()) / 1e6;
    QTest::keyClick(pane, Qt::Key_Up);
    t.type = MedianMs(41, [&] {
        QTest::keyClick(pane, Qt::Key_X);
        Idle();
    });
    return t;
}
}  // namespace

QList<BenchRow> BenchColouring(const QString &label, const QString &text)
{
    QTemporaryDir dir;
    const QByteArray bytes = encodeText(text, TextFormat{}, false);
    const QString coloured = dir.filePath(QStringLiteral("document.cfm"));
    const QString plain = dir.filePath(QStringLiteral("document.txt"));
    WriteFile(coloured, bytes);
    WriteFile(plain, bytes);
    const Timings c = Measure(coloured, text.size());
    Idle();
    const Timings p = Measure(plain, text.size());
    return {BenchRow{QStringLiteral("coloured_open_%1").arg(label), c.open, p.open, 1.1},
            BenchRow{QStringLiteral("coloured_type_char_%1").arg(label), c.type, p.type, 1.1},
            BenchRow{QStringLiteral("coloured_page_down_%1").arg(label), c.pageDown, p.pageDown, 1.1},
            // An absolute budget of 300 ms: it stands in the "bare" column.
            BenchRow{QStringLiteral("coloured_ctrl_end_%1").arg(label), c.end, 300.0, 1.0},
            BenchRow{QStringLiteral("coloured_ctrl_end_until_coloured_%1").arg(label), c.endColoured, 300.0, 1.0}};
}
