#pragma once

#include <QString>

class QListWidget;
class MenuItemArray;
class Tagquill;
struct SampleCategory;

// The sample library beside the executable: listing its folders into the
// file-list menus.
class SampleLibrary {
public:
    explicit SampleLibrary(Tagquill &window) : w_(window) {}

    // Appends the names of the files of a library folder to the list. A folder
    // that does not exist is a damaged installation: the program ends.
    void AddFiles(QString FolderName, QListWidget *insList);

    // Rebuilds one file-list menu from one library folder through List1.
    void FillFileMenu(MenuItemArray *files, const QString &folder);

    // The 23 sample menus, in fill order, at start-up.
    void StartupFill();

    // The full path of a library folder or file given relative, backslash-separated.
    QString LibraryPath(const QString &relative) const;

    // Opening a category's submenu records its folder.
    void CategoryMenu_Click(const SampleCategory &category);
    // Choosing a sample appends it, under a comment naming it, to the document.
    void FilesInCategory_Click(const SampleCategory &category, qsizetype Index);

    // The Reference menu: its Documentation list is rebuilt on every opening,
    // and an item opens its file in the desktop's text viewer.
    void mnuManuals_Click();
    void mnuFilesInDocumentation_Click(qsizetype Index);

    // After start-up a missing folder no longer ends the program.
    void SetStarted() { started_ = true; }

private:
    Tagquill &w_;
    bool started_ = false;
};
