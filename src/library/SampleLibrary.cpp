#include "library/SampleLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include "about/AboutTagquill.h"
#include "app/Host.h"
#include "app/MenuItemArray.h"
#include "app/Tagquill.h"
#include "library/SampleCategories.h"

namespace {
const QString kCriticalError = QStringLiteral(
    "Your copy of Tagquill may have been corrupted.\r"
    "You are missing subdirectories containing example files!\r"
    "Make sure Tagquill.exe is started from a location\r"
    "that containes the subdirectories Code, Functions, Tags\r"
    "and Documentation or download a fresh copy.");
}

QString SampleLibrary::LibraryPath(const QString &relative) const
{
    QString path = w_.host().AppPath() + QLatin1Char('\\') + relative;
    // The library's paths are written with backslashes; the host may use another separator.
    return QDir::cleanPath(QDir::fromNativeSeparators(path.replace(QLatin1Char('\\'), QLatin1Char('/'))));
}

void SampleLibrary::AddFiles(QString FolderName, QListWidget *insList)
{
    const QString path = LibraryPath(FolderName);
    const QFileInfo folder(path);
    if (!folder.isDir()) {
        // Path not found: the installation is damaged and nothing can be lost yet.
        w_.host().MessageBox(kCriticalError, MsgStyle::Critical, QStringLiteral("Critical Error"));
        w_.host().EndProgram();
        return;
    }
    if (!folder.isReadable() || !folder.isExecutable())
        return;  // any other failure is dropped without a word

    // Sorted by name, ignoring case: the host's own listing order is arbitrary.
    // Sub-folders are not listed: samples are looked up directly in the category folder.
    const QStringList names = QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        insList->addItem(name);

    if (AboutTagquill *about = w_.about()) {
        about->hide();
        about->CloseButton()->setVisible(true);
    }
}

void SampleLibrary::FillFileMenu(MenuItemArray *files, const QString &folder)
{
    TagquillState &s = w_.state();
    QListWidget *List1 = w_.controls().List1;

    files->Element(0)->setVisible(true);
    const qsizetype count = files->Count();
    for (s.UnloadIndex = 1; s.UnloadIndex <= count - 1; ++s.UnloadIndex)
        files->Unload(s.UnloadIndex);

    AddFiles(folder, List1);
    if (w_.host().Ended())
        return;

    const qsizetype n = List1->count();
    for (s.LoadIndex = 1; s.LoadIndex <= n; ++s.LoadIndex) {
        s.ItemFileName = List1->item(int(s.LoadIndex - 1))->text();
        // A name too short to hold an extension could never be inserted.
        if (s.ItemFileName.size() < 4)
            continue;
        files->Load(s.LoadIndex);
        files->SetCaption(s.LoadIndex, s.ItemFileName.left(s.ItemFileName.size() - 4));
    }
    files->Element(0)->setVisible(false);
}

void SampleLibrary::StartupFill()
{
    QListWidget *List1 = w_.controls().List1;
    List1->clear();
    for (const SampleCategory &row : SampleCategories()) {
        if (row.fillOrder == 0)
            continue;
        FillFileMenu(w_.array(QString::fromUtf8(row.fileListMenu)), QString::fromUtf8(row.folder));
        if (w_.host().Ended())
            return;
        if (row.fillOrder != 23)
            List1->clear();
    }
}
