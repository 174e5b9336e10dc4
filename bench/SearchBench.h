#pragma once

#include <QList>
#include <QString>

#include "BenchDocument.h"

// Find of a term near the end, and Replace All of a frequent term.
QList<BenchRow> BenchSearch(const QString &label, const QString &text);
