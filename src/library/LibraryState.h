#pragma once

#include <QString>

// What the sample library remembers between menu openings.
struct LibraryState
{
    QString CategoryPath;      // folder of the category whose submenu opened last
    QString SelectedFileName;  // file of the library item chosen last
};
