#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/Tagquill.h"
#include "document/DocumentFiles.h"
#include "editor/CaretStatus.h"
#include "editor/EditCommands.h"
#include "editor/Panes.h"
#include "editor/UndoRedo.h"
#include "editor/WordWrap.h"
#include "library/SampleLibrary.h"
#include "search/Search.h"
#include "support/ScriptedHost.h"

// Builds a library tree with every category folder under a temporary program folder.
// `files` are created relative to it ("Code/a.cfm" => content "sample a").
void MakeLibrary(const QString &root, const QStringList &files = {}, const QStringList &skipFolders = {});

// Writes bytes to a file, creating its folder.
void WriteFile(const QString &path, const QByteArray &bytes);

// A main window on a scripted host and a temporary library, loaded and shown.
struct TestWindow
{
    QTemporaryDir dir;
    ScriptedHost host;
    std::unique_ptr<Tagquill> window;

    explicit TestWindow(const QStringList &files = {}, const QStringList &skipFolders = {}, bool load = true);
    ~TestWindow();
    Tagquill &w() { return *window; }
    // Loads and shows the window as main() does; false when start-up ended the program.
    bool Start();
};
