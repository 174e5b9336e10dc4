#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class Tagquill;

// The Edit menu's clipboard and text commands, on the visible pane.
class EditCommands {
public:
    explicit EditCommands(Tagquill &window) : w_(window) {}

    void mnuedit_Click();
    void cmdcut_Click();
    void cmdcopy_Click();
    void cmdpaste_Click();
    void cmddelete_Click();
    void cmselectall_Click();
    void cmdtimedate_Click();

    // After the menu closes, the four items it judged are available again:
    // a shortcut is judged on the moment it is pressed, and each of the four
    // commands does something sensible with no selection or an empty clipboard.
    void ReleaseMenuStates();

    // " " + time with seconds + " on " + short date with a four-digit year.
    static QString TimeDateStamp(const QDateTime &now, const QLocale &locale);

private:
    Tagquill &w_;
};
