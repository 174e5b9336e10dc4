#pragma once

#include <QList>
#include <QString>

#include "BenchDocument.h"

// The text buffer beside a plain QString doing the same: loading, inserting
// at random places (with a snapshot held, as the undo slot holds one), a full
// search for a missing term and a whole copy of the text. Not yet behind the
// panes, so the bare column here is a QString, not a QPlainTextEdit.
QList<BenchRow> BenchBuffer(const QString &label, const QString &text);
