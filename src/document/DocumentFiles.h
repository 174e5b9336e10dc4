#pragma once

#include <QObject>
#include <QString>

#include "document/DocumentState.h"

class Host;
class Panes;
class Prompter;

// New, Open, Save and Save As, with their unsaved-changes prompts. The one
// writer of the document's state: "changed" comes from the panes' change
// signal, "saved" from a write that reached the disk.
class DocumentFiles : public QObject
{
    Q_OBJECT
public:
    DocumentFiles(Panes &panes, Host &host, Prompter &prompter, QObject *parent = nullptr);

    void cmdnew_Click();
    void cmdopen_Click();
    void cmdsave_Click();
    void cmdsaveas_Click();

    // Opens a file named outside the program (its command line) as Open
    // does after its dialog.
    void openFile(const QString &file);
    // Opens a file dropped on the window: Open's question about unsaved
    // changes first, then as openFile.
    void openDropped(const QString &file);

    const DocumentState &state() const { return state_; }

    // Sets the document text as loaded from a file or emptied by New: the
    // document is replaced, not changed, so nothing is marked unsaved.
    void loadText(const QString &text);

    // The user chose to give up the unsaved changes (Exit's No).
    void discardChanges() { state_.DocumentSaved = 1; }

signals:
    // The window title the document calls for.
    void titleChanged(const QString &title);
    // The file the document is kept in changed (empty: none).
    void pathChanged(const QString &path);
    // New or Open put another document on screen.
    void replaced();

private:
    void setPath(const QString &path);
    // Open; `askFirst` false for the retry after a failure, whose question
    // has been answered already. `discarding`: the user chose to give up the
    // document on screen, so a file that opens replaces it as saved.
    void open(bool askFirst, bool discarding);
    // Open's "Save changes to current file?" when the document has changes;
    // false when the user cancelled.
    bool offerToSave();
    // Shows Open's message for a failed read; false when the read succeeded.
    bool reportReadFailure(const QString &path, const ReadResult &read);
    // Puts a file that was read whole on screen: text, format, title, path.
    void load(const QString &path, const ReadResult &read, bool discarding);
    // Writes the visible pane's text, with a final line break where it has
    // none; false on failure.
    bool writeDocument(const QString &path, QString *error);
    // Tells the user, before the write, how the file will differ from the
    // one read: another style of break where they were mixed, UTF-8 where
    // Windows-1252 no longer holds the text.
    void tellFormatChanges(const QString &path, TextEncoding encoding);
    // Whether another program changed or removed the document's file since it
    // was read or written here; if so, asks. True: go ahead and write.
    bool confirmChangedOnDisk(const QString &path);
    void saveFailed(const QString &path, const QString &reason);

    Panes &panes_;
    Host &host_;
    Prompter &prompter_;
    DocumentState state_;
    bool loading_ = false;  // a document is being loaded, not edited
};
