#pragma once

#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "host/Host.h"

// A host for tests: answers boxes and dialogs from queues, records every box
// shown, runs on a fixed clock and records the end of the program.
class ScriptedHost : public Host
{
public:
    struct Box
    {
        QString prompt;
        int style;  // its number: buttons plus icon
        QString title;
    };

    QList<Box> boxes;             // every box shown, in order
    QQueue<MsgAnswer> answers;    // next box answers; empty: Cancel, No or OK
    QQueue<QString> openAnswers;  // chosen paths; "" cancels
    QQueue<QString> saveAnswers;
    QList<FileDialogRequest> dialogs;  // every dialog shown
    QStringList viewerCalls;
    bool viewerStarts = true;
    QDateTime clock = QDateTime(QDate(2009, 5, 4), QTime(15, 7, 45));
    QString appPath;
    int endCount = 0;
    std::function<void()> onProcessEvents;   // runs where the host would repaint
    std::function<void(const Box &)> onBox;  // runs while a box is up

    // Every box shown, as "prompt|style|title".
    QStringList prompts() const
    {
        QStringList out;
        for (const Box &b : boxes)
            out << QStringLiteral("%1|%2|%3").arg(b.prompt).arg(b.style).arg(b.title);
        return out;
    }

    MsgAnswer MessageBox(const QString &prompt, MsgStyle style, const QString &title) override;
    QString showOpen(const FileDialogRequest &request) override;
    QString showSave(const FileDialogRequest &request) override;
    QDateTime now() override { return clock; }
    QString AppPath() override { return appPath; }
    bool startViewer(const QString &path) override;
    void ProcessEvents() override;
    void EndProgram() override;
    bool ended() const override { return endCount > 0; }
};
