#include "editor/WordWrap.h"

#include <QAction>
#include <QWidget>

#include "editor/Panes.h"
#include "host/Prompter.h"
#include "text/TextView.h"

void WordWrap::cmdwordwrap_Click()
{
    // The flag and the check mark first, then txteditor2 and txteditor, the
    // message last, with the new pane already on screen.
    const bool on = !wordWrapOn_;
    wordWrapOn_ = on;
    cmdwordwrap_->setChecked(on);
    // Keys typed into the pane go on to the pane shown; a hidden pane would
    // hand its focus to the next control in the window (the Find button).
    const Panes::Id shown = on ? Panes::Wrapping : Panes::Unwrapped;
    const bool typingInPane = panes_.widget(Panes::other(shown))->hasFocus();
    panes_.SetVisible(Panes::Wrapping, on);
    panes_.SetVisible(Panes::Unwrapped, !on);
    if (typingInPane)
        panes_.widget(shown)->setFocus();
    prompter_.ask(on ? QStringLiteral("Word Wrap is now on.\rLine counter has been disabled.")
                     : QStringLiteral("Word Wrap is now off.\rLine counter has been enabled."),
                  MsgStyle::Information, QStringLiteral("Information"));
}
