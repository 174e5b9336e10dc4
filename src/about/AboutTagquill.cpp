#include "about/AboutTagquill.h"

#include <QLabel>
#include <QPushButton>

#include "app/Definitions.h"
#include "app/Twips.h"
#include "app/WindowBuilder.h"

AboutTagquill::AboutTagquill(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    const WindowDef &def = AboutWindowDef::Window();
    setObjectName(QStringLiteral("AboutTagquill"));
    // An empty title shows the program's name, as an untitled box does: the
    // desktop's title bar and window list name the window, splash or About.
    const QString title = QString::fromUtf8(def.title);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Tagquill") : title);
    // Closing unloads the window; the next opening builds it and loads it again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::ToPx(def.clientWidth), Twips::ToPx(def.clientHeight));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor::fromRgb(QRgb(def.backColor)));
    grey.setColor(QPalette::WindowText, Qt::black);
    setPalette(grey);
    setAutoFillBackground(true);

    const auto controls = BuildControls(this, AboutWindowDef::Controls(), def.font);
    closeButton_ = qobject_cast<QPushButton *>(controls.value(QStringLiteral("CloseButton")));
    aboutDetails_ = qobject_cast<QLabel *>(controls.value(QStringLiteral("AboutDetails")));
    if (auto *title = qobject_cast<QLabel *>(controls.value(QStringLiteral("lblscroll")))) {
        title->setAutoFillBackground(true);
        title->setAlignment(Qt::AlignCenter);
    }
    ApplyTabOrder(controls, AboutWindowDef::Controls());
    connect(closeButton_, &QPushButton::clicked, this, &AboutTagquill::CloseButton_Click);
    closeButton_->setDefault(true);
    closeButton_->setFocus();

    Form_Load();
}

QString AboutTagquill::Description()
{
    const QString NL = QStringLiteral("\r\n");
    return QStringLiteral("Tagquill is a simple text editor that includes sample code for most of the tags and functions "
                          "available in ColdFusion 7.") +
           NL + NL + QStringLiteral("- Plain, easy interface: one window, familiar menus, nothing in your way.") + NL +
           QStringLiteral("- Portable, standalone application. No installation needed.") + NL +
           QStringLiteral("- Easy to insert, editable code samples available from menu.") + NL +
           QStringLiteral("- Your own code samples can be added by placing them in the CODE folder.") + NL +
           QStringLiteral("   All code files should have a .cfm extension.") + NL + NL +
           QStringLiteral("Questions, corrections and new samples are welcome at feedback@tagquill.org") + NL;
}

void AboutTagquill::Form_Load()
{
    details_ = Description();
    // The label breaks lines at '\n'; the caption keeps its CR LF pairs.
    aboutDetails_->setText(QString(details_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    aboutDetails_->adjustSize();
}

void AboutTagquill::CloseButton_Click() { close(); }
