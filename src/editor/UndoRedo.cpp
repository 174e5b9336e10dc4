#include "editor/UndoRedo.h"

#include <QAction>

#include "app/Tagquill.h"
#include "editor/Panes.h"

void UndoRedo::cmdundo_Click()
{
    TagquillState &s = w_.state();
    Panes &panes = w_.panes();
    // Undo tests txteditor2's own visibility for its second case.
    for (Panes::Id pane : {Panes::Unwrapped, Panes::Wrapping}) {
        if (!panes.Visible(pane))
            continue;
        s.lbltemp = panes.Text(pane);
        panes.SetText(pane, s.lbldata, s.lbltemp);
        panes.MirrorTo(Panes::Other(pane));
        s.lbldata = s.lbltemp;
        break;
    }
    QAction *undo = w_.action(QStringLiteral("cmdundo"));
    QAction *redo = w_.action(QStringLiteral("cmdredo"));
    if (!redo->isEnabled()) {
        redo->setEnabled(true);
        undo->setEnabled(false);
    } else {
        redo->setEnabled(false);
        undo->setEnabled(true);
    }
}
