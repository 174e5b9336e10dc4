#pragma once

#include <QtGlobal>

#include "editor/Panes.h"

class QLabel;

// The Line/Col read-out of the bottom panel, always from txteditor.
class CaretStatus
{
public:
    CaretStatus(Panes &panes, QLabel *lblRow, QLabel *lblCol)
        : panes_(panes)
        , lblRow_(lblRow)
        , lblCol_(lblCol)
    {}

    // Shift state bits of a key event.
    static constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

    qint32 GetLineNum(Panes::Id txteditor) const;
    qint32 GetColPos(Panes::Id txteditor) const;

    // Raised before the key acts; they never consume it. The panes share
    // their text, so nothing is left to copy; a key that changes the text
    // marks the document through the panes' change signal, and one that
    // changes nothing (an arrow, Shift, Ctrl+C) leaves it saved.
    void txteditor_KeyDown(int KeyCode, int Shift);
    void txteditor2_KeyDown(int KeyCode, int Shift);
    void txteditor_MouseMove();

private:
    void refresh();

    Panes &panes_;
    QLabel *lblRow_;
    QLabel *lblCol_;
};
