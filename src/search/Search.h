#pragma once

#include <QString>

#include "search/SearchState.h"
#include "text/TextBuffer.h"

class Host;
class Panes;
class QCheckBox;
class QLineEdit;
class QPushButton;
class UndoSlots;

// The controls of the find strip that the search commands read and set.
struct FindStrip
{
    QLineEdit *txtfindwhat = nullptr;
    QLineEdit *txtreplacewith = nullptr;
    QCheckBox *chkcase = nullptr;
    QPushButton *cmdreplace = nullptr;
    QPushButton *cmdreplaceall = nullptr;
};

// The find strip: Find, Find Next, Replace and Replace All.
class Search
{
public:
    Search(Panes &panes, Host &host, UndoSlots &undoSlots, FindStrip strip)
        : panes_(panes)
        , host_(host)
        , undoSlots_(undoSlots)
        , strip_(strip)
    {}

    void find_Click();
    void cmdfind_Click() { find_Click(); }
    void cmdfindnext_Click();
    void cmdreplace_Click() { replaceIn(false); }
    void cmdreplaceall_Click() { replaceIn(true); }

    const SearchState &state() const { return state_; }

    // One left-to-right pass, case-insensitive, without overlap; the
    // replacement is never searched again. `all` false: the first one only.
    static TextBuffer::Snapshot replaced(const TextBuffer::Snapshot &text, const QString &find, const QString &with,
                                         bool all);

private:
    // Searches the visible pane from SearchPos + 1; selects a hit. True on a hit.
    bool searchFrom(const QString &term, Qt::CaseSensitivity cs);
    void replaceIn(bool all);
    void stringNotFound();

    Panes &panes_;
    Host &host_;
    UndoSlots &undoSlots_;
    FindStrip strip_;
    SearchState state_;
};
