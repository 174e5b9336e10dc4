#pragma once

#include <QString>
#include <QtGlobal>

// The main window's fields, for its whole life; nothing is kept between runs.
struct TagquillState {
    bool WordWrapOn = false;       // txteditor2 is the visible pane
    quint8 DocumentSaved = 1;      // 1: no unsaved changes; 0: changed
    QString DocumentPath;          // file last opened or saved
    qint16 MsgResult = 0;          // answer of the last stored message box
    qsizetype SearchPos = 0;       // 1-based position of the last hit; 0 after a miss
    QString SearchTerm;            // what Find Next looks for
    QString CategoryPath;          // folder of the category opened last
    QString SelectedFileName;      // file of the library item chosen last
    qsizetype UnloadIndex = 0;     // working indexes of the menu fill
    qsizetype LoadIndex = 0;
    QString ItemFileName;

    // String slots that were hidden labels: the undo snapshot, the text held
    // during the undo exchange, and the term saved by the last Find.
    QString lbldata;
    QString lbltemp;
    QString lblsearch;
};
