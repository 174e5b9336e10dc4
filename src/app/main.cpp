#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "app/Tagquill.h"
#include "document/DocumentFiles.h"
#include "host/QtHost.h"

namespace {
// The files named on the command line ("--" ends the options; Qt takes its own).
QStringList filesToOpen(const QStringList &arguments)
{
    QStringList files;
    bool options = true;
    for (const QString &argument : arguments.mid(1)) {
        if (options && argument == QLatin1String("--"))
            options = false;
        else if (options && argument.startsWith(QLatin1Char('-')))
            std::fprintf(stderr, "tagquill: unknown option %s\n", qPrintable(argument));
        else
            files << argument;
    }
    return files;
}
// Qt's own file dialog stores its history and last folder in a settings file,
// and the program keeps no settings: every settings path leads under a device
// that holds no folders, so nothing is read and nothing is written.
void keepNoSettings()
{
    const QString nowhere = QStringLiteral("/dev/null");
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagquill"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tagquill.Tagquill"));

    keepNoSettings();

    QtHost host;
    Tagquill window(host);
    host.setDialogParent(&window);
    if (!window.Form_Load()) {
        host.EndProgram();  // a damaged installation: the message has been shown
        return 0;
    }
    window.show();
    const QStringList files = filesToOpen(QApplication::arguments());
    if (!files.isEmpty()) {
        // One document at a time: the first file opens, the others are named.
        for (const QString &other : files.mid(1))
            std::fprintf(stderr, "tagquill: one file at a time; not opened: %s\n", qPrintable(other));
        window.documents().openFile(files.first());
    }
    return app.exec();
}
