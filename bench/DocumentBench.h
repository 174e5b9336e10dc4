#pragma once

#include <QList>
#include <QString>

#include "BenchDocument.h"

// Open of a file to the text on screen, and Save of it.
QList<BenchRow> BenchOpenSave(const QString &label, const QString &text);

// Memory the opening of a file adds at its peak, per byte of the file, in a
// fresh process: "ours" through Open, "bare" read, decoded and set.
double OpenPeakPerByte(const QString &which, const QString &text);
