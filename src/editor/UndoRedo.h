#pragma once

class Panes;
class QAction;
class UndoSlots;

// The one-step undo: the document and the snapshot change places; Redo is
// the same exchange, and the two items alternate.
class UndoRedo
{
public:
    UndoRedo(Panes &panes, UndoSlots &undoSlots, QAction *cmdundo, QAction *cmdredo)
        : panes_(panes)
        , undoSlots_(undoSlots)
        , cmdundo_(cmdundo)
        , cmdredo_(cmdredo)
    {}

    void cmdundo_Click();
    void cmdredo_Click() { cmdundo_Click(); }

    // The document was replaced by New or Open: the undo starts afresh with it.
    void restart();

private:
    Panes &panes_;
    UndoSlots &undoSlots_;
    QAction *cmdundo_;
    QAction *cmdredo_;
};
