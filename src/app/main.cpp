#include <QApplication>

#include "app/QtHost.h"
#include "app/Tagquill.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagquill"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tagquill.Tagquill"));

    QtHost host;
    Tagquill window(host);
    host.SetDialogParent(&window);
    window.Form_Load();
    window.show();
    return app.exec();
}
