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

private:
    Tagquill &w_;
};
