#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "library/LibraryState.h"

class Host;
class MenuItemArray;
class Panes;
class QListWidget;
struct SampleCategory;

// The sample library beside the executable: listing its folders into the
// file-list menus, inserting samples, opening the reference texts.
class SampleLibrary : public QObject
{
    Q_OBJECT
public:
    // `filesOf` gives the file-list menu of a category.
    SampleLibrary(Panes &panes, Host &host, QListWidget *List1,
                  std::function<MenuItemArray *(const SampleCategory &)> filesOf, QObject *parent = nullptr);

    // Appends the names of the files of a library folder to the list. A folder
    // that does not exist is a damaged installation: false, after the message.
    bool AddFiles(const QString &FolderName, QListWidget *insList);

    // Rebuilds one file-list menu from one library folder through List1; false
    // when the folder is missing.
    bool FillFileMenu(MenuItemArray *files, const QString &folder);

    // The 23 sample menus, in fill order, at start-up; false when a folder is
    // missing and the program must end.
    bool startupFill();

    // The full path of a library folder or file given relative, backslash-separated.
    QString libraryPath(const QString &relative) const;

    // Opening a category's submenu records its folder.
    void CategoryMenu_Click(const SampleCategory &category);
    // Choosing a sample appends it, under a comment naming it, to the document.
    void FilesInCategory_Click(const SampleCategory &category, qsizetype Index);

    // The Reference menu: its Documentation list is rebuilt on every opening,
    // and an item opens its file in the desktop's text viewer.
    void mnuManuals_Click();
    void mnuFilesInDocumentation_Click(qsizetype Index);

    const LibraryState &state() const { return state_; }

signals:
    // The first folder listing completed: the splash has stood long enough.
    void firstFolderListed();

private:
    Panes &panes_;
    Host &host_;
    QListWidget *List1_;
    std::function<MenuItemArray *(const SampleCategory &)> filesOf_;
    LibraryState state_;
    bool listedOnce_ = false;
};
