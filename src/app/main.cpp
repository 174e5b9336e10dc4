#include <QApplication>

#include "app/Tagquill.h"
#include "host/QtHost.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagquill"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tagquill.Tagquill"));

    QtHost host;
    Tagquill window(host);
    host.setDialogParent(&window);
    if (!window.Form_Load()) {
        host.EndProgram();  // a damaged installation: the message has been shown
        return 0;
    }
    window.show();
    return app.exec();
}
