#pragma once

#include <QString>
#include <QtGlobal>

// What the find strip remembers between commands.
struct SearchState
{
    qsizetype SearchPos = 0;  // 1-based position of the last hit; 0 after a miss
    QString SearchTerm;       // what Find Next looks for
    QString lblsearch;        // the term saved by the last Find
};
