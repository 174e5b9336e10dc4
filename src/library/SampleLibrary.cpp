#include "library/SampleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include "about/AboutTagquill.h"
#include "app/Host.h"
#include "app/MenuItemArray.h"
#include "app/Tagquill.h"
#include "document/TextFile.h"
#include "editor/Panes.h"
#include "library/SampleCategories.h"

namespace {
// Names the program file the user really started: "tagquill" here,
// "Tagquill.exe" on Windows.
QString CriticalErrorText()
{
    return QStringLiteral("Your copy of Tagquill may have been corrupted.\r"
                          "You are missing subdirectories containing example files!\r"
                          "Make sure %1 is started from a location\r"
                          "that containes the subdirectories Code, Functions, Tags\r"
                          "and Documentation or download a fresh copy.")
        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
}  // namespace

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
        // Path not found: the installation is damaged. At start-up nothing can
        // be lost yet and the program ends; later it keeps the user's work.
        w_.host().MessageBox(CriticalErrorText(), MsgStyle::Critical, QStringLiteral("Critical Error"));
        if (!started_)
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
    // Every element above 0: names skipped as too short leave gaps in the
    // indexes, so counting the elements would leave the last ones behind.
    const qsizetype last = files->UBound();
    for (s.UnloadIndex = 1; s.UnloadIndex <= last; ++s.UnloadIndex)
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
    int last = 0;
    for (const SampleCategory &row : SampleCategories())
        last = qMax(last, row.fillOrder);
    for (const SampleCategory &row : SampleCategories()) {
        if (row.fillOrder == 0)
            continue;
        FillFileMenu(w_.array(QString::fromUtf8(row.fileListMenu)), QString::fromUtf8(row.folder));
        if (w_.host().Ended())
            return;
        if (row.fillOrder != last)  // the last listing stays in List1
            List1->clear();
    }
}

void SampleLibrary::CategoryMenu_Click(const SampleCategory &category)
{
    w_.state().CategoryPath = LibraryPath(QString::fromUtf8(category.folder));
}

namespace {
// The number and description a failed sample read is reported with.
struct Failure {
    int number;
    QString description;
};

Failure FailureOf(const QString &path, const ReadResult &read)
{
    if (read.failure == ReadFailure::TooLarge)
        return {7, QStringLiteral("Out of memory")};
    if (read.failure == ReadFailure::ShortRead)
        return {62, QStringLiteral("Input past end of file")};
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return {76, QStringLiteral("Path not found")};
    return {75, QStringLiteral("Path/File access error")};
}
}  // namespace

void SampleLibrary::FilesInCategory_Click(const SampleCategory &category, qsizetype Index)
{
    TagquillState &s = w_.state();
    Host &host = w_.host();
    MenuItemArray *files = w_.array(QString::fromUtf8(category.fileListMenu));
    s.SelectedFileName = files->Caption(Index) + QStringLiteral(".cfm");
    const QString path = s.CategoryPath + QLatin1Char('/') + s.SelectedFileName;

    if (!QFileInfo(path).exists() && QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        host.MessageBox(QStringLiteral("The selected file does not have the required .cfm extension.\r"
                                       "Check the subdirectory and confirm all file extensions are .cfm"),
                        MsgStyle::OkOnly, QString());
        return;
    }
    const ReadResult read = ReadTextFile(path);
    if (read.failure != ReadFailure::None) {
        const Failure failure = FailureOf(path, read);
        host.MessageBox(category.describesFailures ? QStringLiteral("File Error: ") + failure.description
                                                   : QStringLiteral("File Error #") + QLatin1Char(' ') +
                                                         QString::number(failure.number),
                        MsgStyle::OkOnly, QString());
        return;
    }
    // Appended at the end, never at the caret; the text goes to txteditor
    // whichever pane is shown, and reaches the other through the mirroring.
    Panes &panes = w_.panes();
    const QString name = s.SelectedFileName.left(s.SelectedFileName.size() - 4);
    const QString current = panes.Text(Panes::Unwrapped);
    panes.SetText(Panes::Unwrapped, current + QStringLiteral("<!--- ") + name + QStringLiteral(" --->\n") + read.decoded.text,
                  current);
}

void SampleLibrary::mnuManuals_Click()
{
    w_.controls().List1->clear();
    for (const SampleCategory &row : SampleCategories())
        if (row.fillOrder == 0)
            FillFileMenu(w_.array(QString::fromUtf8(row.fileListMenu)), QString::fromUtf8(row.folder));
}

void SampleLibrary::mnuFilesInDocumentation_Click(qsizetype Index)
{
    TagquillState &s = w_.state();
    MenuItemArray *files = w_.array(QStringLiteral("mnuFilesInDocumentation"));
    s.SelectedFileName = files->Caption(Index) + QStringLiteral(".txt");
    const QString path = LibraryPath(QStringLiteral("Documentation")) + QLatin1Char('/') + s.SelectedFileName;
    // The path goes to the viewer as one argument: no shell ever sees it.
    if (!w_.host().StartViewer(path))
        w_.host().MessageBox(QStringLiteral("No text viewer could be started to show") + QLatin1Char('\r') + path,
                             MsgStyle::Critical, QString());
    w_.host().ProcessEvents();
}
