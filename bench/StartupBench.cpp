#include "StartupBench.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/Tagquill.h"
#include "support/ScriptedHost.h"
#include "support/TestWindow.h"

namespace {
double StartMs(const QString &appPath)
{
    return MedianMs(5, [&] {
        ScriptedHost host;
        host.appPath = appPath;
        Tagquill window(host);
        window.Form_Load();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
        Idle();
        if (window.about())
            delete window.about();
    });
}
}  // namespace

QList<BenchRow> BenchStartup()
{
    const double empty = MedianMs(5, [] {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.resize(800, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
        Idle();
    });
    const double shipped = StartMs(QStringLiteral(SAMPLES_DIR));
    QTemporaryDir big;
    MakeLibrary(big.path());
    for (int i = 0; i < 5000; ++i)
        WriteFile(big.path() + QStringLiteral("/Code/sample%1.cfm").arg(i, 4, 10, QLatin1Char('0')), "x");
    const double fiveThousand = StartMs(big.path());
    return {BenchRow{QStringLiteral("startup_shipped_library"), shipped, empty, 0},
            BenchRow{QStringLiteral("startup_5000_file_folder"), fiveThousand, empty, 0}};
}
