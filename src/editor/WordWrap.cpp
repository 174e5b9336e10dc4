#include "editor/WordWrap.h"

#include <QAction>

#include "editor/Panes.h"
#include "host/Prompter.h"

void WordWrap::cmdwordwrap_Click()
{
    // The flag and the check mark first, then txteditor2 and txteditor, the
    // message last, with the new pane already on screen.
    const bool on = !wordWrapOn_;
    wordWrapOn_ = on;
    cmdwordwrap_->setChecked(on);
    panes_.SetVisible(Panes::Wrapping, on);
    panes_.SetVisible(Panes::Unwrapped, !on);
    prompter_.ask(on ? QStringLiteral("Word Wrap is now on.\rLine counter has been disabled.")
                     : QStringLiteral("Word Wrap is now off.\rLine counter has been enabled."),
                  MsgStyle::Information, QStringLiteral("Information"));
}
