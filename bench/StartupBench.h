#pragma once

#include <QList>

#include "BenchDocument.h"

// Start-up to a shown window: with the shipped library, and with a folder of
// 5,000 samples, beside an empty window with a menu bar.
QList<BenchRow> BenchStartup();
