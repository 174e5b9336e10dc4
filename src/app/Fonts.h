#pragma once

#include <QFont>
#include <QString>

// The font a definition names, or the closest installed one: a fixed-pitch
// system font for "Fixedsys", a sans face for Arial and "MS Sans Serif".
QFont ResolveFont(const QString &face, double pointSize);
