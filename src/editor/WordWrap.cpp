#include "editor/WordWrap.h"

#include <QAction>

#include "app/Host.h"
#include "app/Tagquill.h"
#include "editor/Panes.h"

void WordWrap::cmdwordwrap_Click()
{
    TagquillState &s = w_.state();
    Panes &panes = w_.panes();
    // The flag and the check mark first, then txteditor2 and txteditor, the
    // message last, with the new pane already on screen.
    const bool on = !s.WordWrapOn;
    s.WordWrapOn = on;
    w_.action(QStringLiteral("cmdwordwrap"))->setChecked(on);
    panes.SetVisible(Panes::Wrapping, on);
    panes.SetVisible(Panes::Unwrapped, !on);
    s.MsgResult = qint16(w_.host().MessageBox(on ? QStringLiteral("Word Wrap is now on.\rLine counter has been disabled.")
                                                 : QStringLiteral("Word Wrap is now off.\rLine counter has been enabled."),
                                              MsgStyle::Information, QStringLiteral("Information")));
}
