#pragma once

#include <QString>

#include "document/TextCodec.h"
#include "document/TextFile.h"

class Tagquill;

// New, Open, Save and Save As, with their unsaved-changes prompts.
class DocumentFiles {
public:
    explicit DocumentFiles(Tagquill &window) : w_(window) {}

    void cmdnew_Click();
    void cmdopen_Click();
    void cmdsave_Click();
    void cmdsaveas_Click();

    // How the document on screen will be written.
    TextFormat Format() const { return format_; }

private:
    // Open; `askFirst` false for the retry after a failure, whose question
    // has been answered already. `discarding`: the user chose to give up the
    // document on screen, so a file that opens replaces it as saved.
    void Open(bool askFirst, bool discarding);
    // Writes the visible pane's text and one line break; false on failure.
    bool WriteDocument(const QString &path, QString *error);
    // Whether another program changed or removed the document's file since it
    // was read or written here; if so, asks. True: go ahead and write.
    bool ConfirmChangedOnDisk(const QString &path);
    void SaveFailed(const QString &path, const QString &reason);

    Tagquill &w_;
    TextFormat format_;  // of the file last opened; a new document's otherwise
    FileStamp stamp_;    // of the document's file as last read or written here
};
