#pragma once

#include "app/Host.h"

class QWidget;

// The desktop itself.
class QtHost : public Host {
public:
    explicit QtHost(QWidget *dialogParent = nullptr);
    void SetDialogParent(QWidget *parent) { parent_ = parent; }

    int MessageBox(const QString &prompt, int style, const QString &title) override;
    QString ShowOpen(const FileDialogRequest &request) override;
    QString ShowSave(const FileDialogRequest &request) override;
    QDateTime Now() override;
    QString AppPath() override;
    bool StartViewer(const QString &path) override;
    void ProcessEvents() override;
    void EndProgram() override;
    bool Ended() const override { return false; }

private:
    QString ShowDialog(const FileDialogRequest &request, bool save);

    QWidget *parent_;
    QString lastChosen_;  // the one dialog starts from the name chosen last
};
