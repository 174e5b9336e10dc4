#include "editor/WordWrap.h"

#include <QAction>

#include "app/Host.h"
#include "app/Tagquill.h"
#include "editor/Panes.h"

void WordWrap::cmdwordwrap_Click()
{
    TagquillState &s = w_.state();
    QAction *item = w_.action(QStringLiteral("cmdwordwrap"));
    Panes &panes = w_.panes();
    // The flag and the check mark first, then the panes, the message last.
    if (s.WordWrapOn) {
        s.WordWrapOn = false;
        item->setChecked(false);
        panes.SetVisible(Panes::Wrapping, false);
        panes.SetVisible(Panes::Unwrapped, true);
        s.MsgResult = qint16(w_.host().MessageBox(
            QStringLiteral("Word Wrap is now off.\rLine counter has been enabled."), MsgStyle::Information,
            QStringLiteral("Information")));
    } else {
        s.WordWrapOn = true;
        item->setChecked(true);
        panes.SetVisible(Panes::Wrapping, true);
        panes.SetVisible(Panes::Unwrapped, false);
        s.MsgResult = qint16(w_.host().MessageBox(
            QStringLiteral("Word Wrap is now on.\rLine counter has been disabled."), MsgStyle::Information,
            QStringLiteral("Information")));
    }
}
