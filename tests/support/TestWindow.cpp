#include "support/TestWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "about/AboutTagquill.h"
#include "library/SampleCategories.h"

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

void MakeLibrary(const QString &root, const QStringList &files, const QStringList &skipFolders)
{
    for (const SampleCategory &row : sampleCategories()) {
        const QString folder = QString::fromUtf8(row.folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!skipFolders.contains(folder) && !skipFolders.contains(folder.section(QLatin1Char('/'), 0, 0)))
            QDir().mkpath(root + QLatin1Char('/') + folder);
    }
    for (const QString &file : files)
        WriteFile(root + QLatin1Char('/') + file, "sample " + QFileInfo(file).completeBaseName().toUtf8());
}

TestWindow::TestWindow(const QStringList &files, const QStringList &skipFolders, bool load)
{
    host.appPath = dir.path();
    MakeLibrary(dir.path(), files, skipFolders);
    window = std::make_unique<Tagquill>(host);
    if (load)
        Start();
}

TestWindow::~TestWindow()
{
    if (window && window->about())
        delete window->about();
}

bool TestWindow::Start()
{
    if (!window->Form_Load()) {
        host.EndProgram();  // as main() does
        return false;
    }
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}
