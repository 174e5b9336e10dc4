#pragma once

#include <QString>

class Tagquill;

// The find strip: Find, Find Next, Replace and Replace All.
class Search {
public:
    explicit Search(Tagquill &window) : w_(window) {}

    void find_Click();
    void cmdfind_Click() { find_Click(); }
    void cmdfindnext_Click();
    void cmdreplace_Click() { ReplaceIn(false); }
    void cmdreplaceall_Click() { ReplaceIn(true); }

    // One left-to-right pass, case-insensitive, without overlap; the
    // replacement is never searched again. `all` false: the first one only.
    static QString Replaced(const QString &text, const QString &find, const QString &with, bool all);

private:
    // Searches the visible pane from SearchPos + 1; selects a hit. True on a hit.
    bool SearchFrom(const QString &term, Qt::CaseSensitivity cs);
    void ReplaceIn(bool all);

    Tagquill &w_;
};
