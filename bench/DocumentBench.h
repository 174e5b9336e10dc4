#pragma once

#include <QList>
#include <QString>

#include "BenchDocument.h"

// Open of a file to the text on screen, and Save of it.
QList<BenchRow> BenchOpenSave(const QString &label, const QString &text);
