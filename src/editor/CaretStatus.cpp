#include "editor/CaretStatus.h"

#include <QLabel>

qint32 CaretStatus::GetLineNum(Panes::Id txteditor) const
{
    return qint32(panes_.lineFromChar(panes_.SelStart(txteditor)));
}

qint32 CaretStatus::GetColPos(Panes::Id txteditor) const
{
    const qsizetype start = panes_.SelStart(txteditor);
    return qint32(start - panes_.lineIndex(panes_.lineFromChar(start)));
}

void CaretStatus::refresh()
{
    lblRow_->setText(QStringLiteral("Line: ") + QString::number(GetLineNum(Panes::Unwrapped) + 1));
    lblCol_->setText(QStringLiteral("Col: ") + QString::number(GetColPos(Panes::Unwrapped) + 1));
}

void CaretStatus::txteditor_KeyDown(int /*KeyCode*/, int /*Shift*/)
{
    refresh();
}
void CaretStatus::txteditor2_KeyDown(int /*KeyCode*/, int /*Shift*/)
{
    refresh();
}
void CaretStatus::txteditor_MouseMove()
{
    refresh();
}
