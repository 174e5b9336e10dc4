#pragma once

class Tagquill;

// The one-step undo: the document and the snapshot change places; Redo is
// the same exchange, and the two items alternate.
class UndoRedo {
public:
    explicit UndoRedo(Tagquill &window) : w_(window) {}

    void cmdundo_Click();
    void cmdredo_Click() { cmdundo_Click(); }

private:
    Tagquill &w_;
};
