#pragma once

#include <QFont>
#include <QString>

// The font a definition names, or the closest installed one. Where the named
// face is missing, the program uses faces from packages it depends on:
// Liberation Sans (Arial's metrics) for Arial, "Arial Black" and "MS Sans
// Serif", DejaVu Sans Mono for "Fixedsys".
QFont resolveFont(const QString &face, double pointSize);
