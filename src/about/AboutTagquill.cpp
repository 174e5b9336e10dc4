#include "about/AboutTagquill.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "widgets/DesktopHints.h"
#include "widgets/Twips.h"
#include "widgets/WindowBuilder.h"

AboutTagquill::AboutTagquill(const WindowDef &def, std::span<const ControlDef> controlDefs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutTagquill"));
    setWindowTitle(QString::fromUtf8(def.title));
    // Closing unloads the window; the next opening builds it and loads it again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::toPx(def.clientWidth), Twips::toPx(def.clientHeight));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor::fromRgb(QRgb(def.backColor)));
    grey.setColor(QPalette::WindowText, Qt::black);
    setPalette(grey);
    setAutoFillBackground(true);

    const auto controls = buildControls(this, controlDefs, def.font);
    closeButton_ = qobject_cast<QPushButton *>(controls.value(QStringLiteral("CloseButton")));
    aboutDetails_ = qobject_cast<QLabel *>(controls.value(QStringLiteral("AboutDetails")));
    if (auto *lblscroll = qobject_cast<QLabel *>(controls.value(QStringLiteral("lblscroll")))) {
        lblscroll->setAutoFillBackground(true);
        lblscroll->setAlignment(Qt::AlignCenter);
    }
    applyTabOrder(controls, controlDefs);
    connect(closeButton_, &QPushButton::clicked, this, &AboutTagquill::CloseButton_Click);
    closeButton_->setDefault(true);
    closeButton_->setFocus();

    Form_Load();
}

QString AboutTagquill::description()
{
    const QString newLine = QStringLiteral("\r\n");
    return QStringLiteral(
                   "Tagquill is a simple text editor that includes sample code for most of the tags and functions "
                   "available in ColdFusion 7.")
           + newLine + newLine
           + QStringLiteral("- Plain, easy interface: one window, familiar menus, nothing in your way.") + newLine
           + QStringLiteral("- Portable, standalone application. No installation needed.") + newLine
           + QStringLiteral("- Easy to insert, editable code samples available from menu.") + newLine
           + QStringLiteral("- Your own code samples can be added by placing them in the CODE folder.") + newLine
           + QStringLiteral("   All code files should have a .cfm extension.") + newLine + newLine
           + QStringLiteral("Questions, corrections and new samples are welcome at feedback@tagquill.org") + newLine;
}

void AboutTagquill::Form_Load()
{
    details_ = description();
    // The label breaks lines at '\n'; the caption keeps its CR LF pairs.
    aboutDetails_->setText(QString(details_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    aboutDetails_->adjustSize();
}

void AboutTagquill::showEvent(QShowEvent *event)
{
    // No title text, no icon, no task bar entry: splash or About, it is never
    // a window of its own to the desktop.
    if (windowTitle().isEmpty())
        showUntitledOffTaskbar(this);
    QDialog::showEvent(event);
}

void AboutTagquill::changeEvent(QEvent *event)
{
    // A window manager that offers to minimize, maximize or fill the screen
    // with any dialog is undone at once: the window has one size, and with no
    // task bar entry a minimized About would leave the program out of reach.
    static constexpr Qt::WindowStates kRefused = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & kRefused))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~kRefused);
            if (isVisible())
                activateWindow();
        });
    QDialog::changeEvent(event);
}

void AboutTagquill::CloseButton_Click()
{
    close();
}
