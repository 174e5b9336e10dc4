#include "editor/CaretStatus.h"

#include <QLabel>

#include "app/Tagquill.h"

qint32 CaretStatus::GetLineNum(Panes::Id txteditor)
{
    Panes &panes = w_.panes();
    return qint32(panes.LineFromChar(panes.SelStart(txteditor)));
}

qint32 CaretStatus::GetColPos(Panes::Id txteditor)
{
    Panes &panes = w_.panes();
    const qsizetype start = panes.SelStart(txteditor);
    return qint32(start - panes.LineIndex(panes.LineFromChar(start)));
}

void CaretStatus::Refresh()
{
    auto &c = w_.controls();
    c.lblRow->setText(QStringLiteral("Line: ") + QString::number(GetLineNum(Panes::Unwrapped) + 1));
    c.lblCol->setText(QStringLiteral("Col: ") + QString::number(GetColPos(Panes::Unwrapped) + 1));
}

void CaretStatus::KeyDown(Panes::Id pane, int Shift)
{
    Refresh();
    if (Shift & AltMask)
        return;
    // A key that changes nothing (an arrow, Shift, Ctrl+C) leaves the
    // document saved; one that changes the text marks it through the panes'
    // change signal.
    w_.panes().MirrorTo(Panes::Other(pane));
}

void CaretStatus::txteditor_KeyDown(int /*KeyCode*/, int Shift) { KeyDown(Panes::Unwrapped, Shift); }
void CaretStatus::txteditor2_KeyDown(int /*KeyCode*/, int Shift) { KeyDown(Panes::Wrapping, Shift); }
void CaretStatus::txteditor_MouseMove() { Refresh(); }
