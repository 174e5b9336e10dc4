#pragma once

#include <QList>
#include <QString>

#include "BenchDocument.h"

// The program with CFML colouring against the same program with the
// colouring taken away: opening, typing and paging; and the first jump to the
// end, which follows the lexer's state over the whole text (300 ms budget).
QList<BenchRow> BenchColouring(const QString &label, const QString &text);
