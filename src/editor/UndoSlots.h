#pragma once

#include <QString>

#include "text/TextBuffer.h"

// The one-step undo's two string slots: the snapshot a command takes before
// it changes the document, and the text held while the two change places.
// They hold versions of the text, which share its storage: no copies.
class UndoSlots
{
public:
    QString lbldata() const { return lbldata_.text(); }
    QString lbltemp() const { return lbltemp_.text(); }

    // The document as it was before a change, for Undo to bring back.
    void snapshot(const TextBuffer::Snapshot &text)
    {
        lbldata_ = text;
        fresh_ = false;
    }

    // A document just opened or made new: the slot holds it, so no Undo
    // brings back the text of the one before.
    void restart(const TextBuffer::Snapshot &shown)
    {
        lbldata_ = shown;
        lbltemp_ = shown;
        fresh_ = true;
    }
    // Nothing to undo: no change since the document was opened or made new.
    bool holdsOnly(const TextBuffer::Snapshot &current) const { return fresh_ && lbldata_.equals(current); }

    // Undo's exchange: `current` becomes the snapshot; returns the text that
    // takes its place in the document.
    TextBuffer::Snapshot exchange(const TextBuffer::Snapshot &current)
    {
        lbltemp_ = current;
        TextBuffer::Snapshot restored = lbldata_;
        lbldata_ = lbltemp_;
        fresh_ = false;
        return restored;
    }

private:
    TextBuffer::Snapshot lbldata_;
    TextBuffer::Snapshot lbltemp_;
    bool fresh_ = false;  // the slots hold the document as opened or made new
};
