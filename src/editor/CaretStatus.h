#pragma once

#include <QtGlobal>

#include "editor/Panes.h"

class Tagquill;

// The Line/Col read-out of the bottom panel, always from txteditor.
class CaretStatus {
public:
    explicit CaretStatus(Tagquill &window) : w_(window) {}

    // Shift state bits of a key event.
    static constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

    qint32 GetLineNum(Panes::Id txteditor);
    qint32 GetColPos(Panes::Id txteditor);

    // Raised before the key acts; they never consume it.
    void txteditor_KeyDown(int KeyCode, int Shift);
    void txteditor2_KeyDown(int KeyCode, int Shift);
    void txteditor_MouseMove();

private:
    void Refresh();
    void KeyDown(Panes::Id pane, int Shift);

    Tagquill &w_;
};
