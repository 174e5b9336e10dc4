#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "widgets/WindowDefinition.h"

class QWidget;

// Creates the controls of a definition table inside a window's client area;
// returns them by name. String slots and never-visible components get no widget.
QHash<QString, QWidget *> buildControls(QWidget *client, std::span<const ControlDef> defs, const FontDef &windowFont);

// A caption as shown without an access key: "&Find" becomes "Find", "&&" one "&".
QString withoutAccessKey(const QString &caption);

// Applies the tab order of a definition table to the controls built from it.
void applyTabOrder(const QHash<QString, QWidget *> &controls, std::span<const ControlDef> defs);
