#pragma once

#include "host/Host.h"

class QWidget;

// The desktop itself.
class QtHost : public Host
{
public:
    explicit QtHost(QWidget *dialogParent = nullptr);
    void setDialogParent(QWidget *parent) { parent_ = parent; }

    MsgAnswer MessageBox(const QString &prompt, MsgStyle style, const QString &title) override;
    QString showOpen(const FileDialogRequest &request) override;
    QString showSave(const FileDialogRequest &request) override;
    QDateTime now() override;
    QString AppPath() override;
    bool startViewer(const QString &path) override;
    void ProcessEvents() override;
    void EndProgram() override;
    bool ended() const override { return false; }

private:
    QString showDialog(const FileDialogRequest &request, bool save);

    QWidget *parent_;
    QString lastChosen_;  // the one dialog starts from the name chosen last
};
