#include "support/ScriptedHost.h"

#include <QApplication>
#include <QWidget>

int ScriptedHost::MessageBox(const QString &prompt, int style, const QString &title)
{
    boxes.append({prompt, style, title});
    if (onBox)
        onBox(boxes.last());
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (style & 0x0F) {
    case MsgStyle::YesNoCancel: return MsgAnswer::Cancel;
    case MsgStyle::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
    }
}

QString ScriptedHost::ShowOpen(const FileDialogRequest &request)
{
    dialogs.append(request);
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString ScriptedHost::ShowSave(const FileDialogRequest &request)
{
    dialogs.append(request);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

bool ScriptedHost::StartViewer(const QString &path)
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
