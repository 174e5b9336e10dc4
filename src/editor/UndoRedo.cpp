#include "editor/UndoRedo.h"

#include <QAction>

#include "editor/Panes.h"
#include "editor/UndoSlots.h"

void UndoRedo::cmdundo_Click()
{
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
