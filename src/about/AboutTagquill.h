#pragma once

#include <QDialog>
#include <QString>
#include <span>

#include "widgets/WindowDefinition.h"

class QLabel;
class QPushButton;

// The About window: name and version, what the program offers, a notice.
// It also stands as the splash while the sample menus are built.
class AboutTagquill : public QDialog
{
    Q_OBJECT
public:
    // Built from its definition table, which the main window holds.
    AboutTagquill(const WindowDef &def, std::span<const ControlDef> controlDefs, QWidget *parent = nullptr);

    // The description, exactly as set by the load handler.
    QString aboutDetailsCaption() const { return details_; }
    static QString description();

    QPushButton *CloseButton() const { return closeButton_; }
    QLabel *AboutDetails() const { return aboutDetails_; }

    void CloseButton_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();

    QString details_;
    QPushButton *closeButton_ = nullptr;
    QLabel *aboutDetails_ = nullptr;
};
