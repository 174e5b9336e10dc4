#pragma once

#include <QString>

#include "document/TextCodec.h"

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
    // Writes the visible pane's text and one line break; false on failure.
    bool WriteDocument(const QString &path, QString *error);

    Tagquill &w_;
    TextFormat format_;  // of the file last opened; a new document's otherwise
};
