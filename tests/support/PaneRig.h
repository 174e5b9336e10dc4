#pragma once

#include <QWidget>
#include <memory>

#include "editor/Panes.h"
#include "editor/UndoSlots.h"
#include "support/ScriptedHost.h"
#include "text/TextView.h"

// Two bare editor panes under Panes, a scripted host and the undo slots:
// enough to build one subsystem on, without a main window.
struct PaneRig
{
    QWidget window;
    TextView *txteditor;
    TextView *txteditor2;
    std::unique_ptr<Panes> panes;
    ScriptedHost host;
    UndoSlots undoSlots;

    PaneRig();
    // Shows the wrapping pane instead of the unwrapped one, or back, with the focus in it.
    void setWrapped(bool on);
    TextView *visiblePane() const { return panes->widget(panes->actedOn()); }
    // Selects in the visible pane, as the user would.
    void select(qsizetype start, qsizetype length);
    QString text() const { return panes->Text(panes->actedOn()); }
};
