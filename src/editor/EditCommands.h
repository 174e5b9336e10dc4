#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

#include "editor/Panes.h"

class Host;
class QAction;
class QLineEdit;
class UndoSlots;

// The four Edit menu items whose state the menu judges when it opens.
struct ClipboardItems
{
    QAction *cmdcut = nullptr;
    QAction *cmdcopy = nullptr;
    QAction *cmdpaste = nullptr;
    QAction *cmddelete = nullptr;
};

// The Edit menu's clipboard and text commands, on the visible pane, or on the
// find box the user is editing in.
class EditCommands
{
public:
    // `editingFindBox` names the find box being edited; null while a pane has the keyboard.
    EditCommands(Panes &panes, Host &host, UndoSlots &undoSlots, ClipboardItems items,
                 std::function<QLineEdit *()> editingFindBox)
        : panes_(panes)
        , host_(host)
        , undoSlots_(undoSlots)
        , items_(items)
        , editingFindBox_(std::move(editingFindBox))
    {}

    void mnuedit_Click();
    void cmdcut_Click();
    void cmdcopy_Click();
    void cmdpaste_Click();
    void cmddelete_Click();
    // The commands' work on one pane: a screen reader deletes in the pane it
    // reads, wherever the focus is; a pane's own keys, middle click and drop
    // cut, copy and paste in it. pasteIn() puts `text` there as Paste puts the clipboard's.
    void cutIn(Panes::Id pane);
    void copyIn(Panes::Id pane);
    void pasteIn(Panes::Id pane, const QString &text);
    void deleteIn(Panes::Id pane);
    void cmselectall_Click();
    void cmdtimedate_Click();

    // After the menu closes, the four items it judged are available again:
    // a shortcut is judged on the moment it is pressed, and each of the four
    // commands does something sensible with no selection or an empty clipboard.
    void releaseMenuStates();

    // " " + time with seconds + " on " + short date with a four-digit year.
    static QString timeDateStamp(const QDateTime &now, const QLocale &locale);

private:
    Panes &panes_;
    Host &host_;
    UndoSlots &undoSlots_;
    ClipboardItems items_;
    std::function<QLineEdit *()> editingFindBox_;
};
