#pragma once

#include <QString>
#include <QtGlobal>

#include "document/TextCodec.h"
#include "document/TextFile.h"

// The document's file state.
struct DocumentState
{
    quint8 DocumentSaved = 1;  // 1: no unsaved changes; 0: changed
    QString DocumentPath;      // file last opened or saved; empty when there is none
    TextFormat format;         // how the text will be written: the file's, or a new document's
    FileStamp stamp;           // of the document's file as last read or written here
};
