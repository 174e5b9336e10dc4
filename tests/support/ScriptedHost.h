#pragma once

#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "app/Host.h"

// A host for tests: answers boxes and dialogs from queues, records every box
// shown, runs on a fixed clock and records the end of the program.
class ScriptedHost : public Host {
public:
    struct Box {
        QString prompt;
        int style;
        QString title;
    };

    QList<Box> boxes;                // every box shown, in order
    QQueue<int> answers;             // next box answers; empty: Cancel, No or OK
    QQueue<QString> openAnswers;     // chosen paths; "" cancels
    QQueue<QString> saveAnswers;
    QList<FileDialogRequest> dialogs;  // every dialog shown
    QStringList viewerCalls;
    bool viewerStarts = true;
    QDateTime now = QDateTime(QDate(2009, 5, 4), QTime(15, 7, 45));
    QString appPath;
    int endCount = 0;
    std::function<void()> onProcessEvents;  // runs where the host would repaint
    std::function<void(const Box &)> onBox;   // runs while a box is up

    int MessageBox(const QString &prompt, int style, const QString &title) override;
    QString ShowOpen(const FileDialogRequest &request) override;
    QString ShowSave(const FileDialogRequest &request) override;
    QDateTime Now() override { return now; }
    QString AppPath() override { return appPath; }
    bool StartViewer(const QString &path) override;
    void ProcessEvents() override;
    void EndProgram() override;
    bool Ended() const override { return endCount > 0; }
};
