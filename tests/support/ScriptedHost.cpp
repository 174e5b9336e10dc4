#include "support/ScriptedHost.h"

#include <QApplication>
#include <QWidget>

MsgAnswer ScriptedHost::MessageBox(const QString &prompt, MsgStyle style, const QString &title)
{
    boxes.append({prompt, toNumber(style), title});
    if (onBox)
        onBox(boxes.last());
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttonsOf(style)) {
    case MsgStyle::YesNoCancel: return MsgAnswer::Cancel;
    case MsgStyle::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
    }
}

QString ScriptedHost::showOpen(const FileDialogRequest &request)
{
    dialogs.append(request);
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString ScriptedHost::showSave(const FileDialogRequest &request)
{
    dialogs.append(request);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

bool ScriptedHost::startViewer(const QString &path)
{
    viewerCalls.append(path);
    return viewerStarts;
}

void ScriptedHost::ProcessEvents()
{
    QCoreApplication::processEvents();
    if (onProcessEvents)
        onProcessEvents();
}

void ScriptedHost::EndProgram()
{
    ++endCount;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
}
