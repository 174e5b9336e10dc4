#pragma once

#include <QString>

// The one-step undo's two string slots: the snapshot a command takes before
// it changes the document, and the text held while the two change places.
class UndoSlots
{
public:
    const QString &lbldata() const { return lbldata_; }
    const QString &lbltemp() const { return lbltemp_; }

    // The document as it was before a change, for Undo to bring back.
    void snapshot(const QString &text) { lbldata_ = text; }

    // Undo's exchange: `current` becomes the snapshot; returns the text that
    // takes its place in the document.
    QString exchange(const QString &current)
    {
        lbltemp_ = current;
        QString restored = lbldata_;
        lbldata_ = lbltemp_;
        return restored;
    }

private:
    QString lbldata_;
    QString lbltemp_;
};
