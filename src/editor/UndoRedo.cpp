#include "editor/UndoRedo.h"

#include <QAction>

#include "editor/Panes.h"
#include "editor/UndoSlots.h"

void UndoRedo::restart()
{
    undoSlots_.restart(panes_.snapshot());
    cmdundo_->setEnabled(true);
    cmdredo_->setEnabled(false);
}

void UndoRedo::cmdundo_Click()
{
    if (undoSlots_.holdsOnly(panes_.snapshot()))
        return;  // right after New or Open there is nothing to exchange
    // Undo tests txteditor2's own visibility for its second case.
    for (Panes::Id pane : {Panes::Unwrapped, Panes::Wrapping}) {
        if (!panes_.Visible(pane))
            continue;
        panes_.SetText(pane, undoSlots_.exchange(panes_.snapshot()));
        break;
    }
    if (!cmdredo_->isEnabled()) {
        cmdredo_->setEnabled(true);
        cmdundo_->setEnabled(false);
    } else {
        cmdredo_->setEnabled(false);
        cmdundo_->setEnabled(true);
    }
}
