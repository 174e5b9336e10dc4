#include "library/SampleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <algorithm>
#include <utility>

#include "document/TextFile.h"
#include "editor/Panes.h"
#include "host/Host.h"
#include "library/SampleCategories.h"
#include "text/TextDocument.h"
#include "widgets/MenuItemArray.h"

namespace {
// Names the program file the user really started: "tagquill" here,
// "Tagquill.exe" on Windows.
QString criticalErrorText()
{
    return QStringLiteral("Your copy of Tagquill may have been corrupted.\r"
                          "You are missing subdirectories containing example files!\r"
                          "Make sure %1 is started from a location\r"
                          "that containes the subdirectories Code, Functions, Tags\r"
                          "and Documentation or download a fresh copy.")
            .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
}  // namespace

SampleLibrary::SampleLibrary(Panes &panes, Host &host, QListWidget *List1,
                             std::function<MenuItemArray *(const SampleCategory &)> filesOf, QObject *parent)
    : QObject(parent)
    , panes_(panes)
    , host_(host)
    , List1_(List1)
    , filesOf_(std::move(filesOf))
{}

QString SampleLibrary::libraryPath(const QString &relative) const
{
    QString path = host_.AppPath() + QLatin1Char('\\') + relative;
    // The library's paths are written with backslashes; the host may use another separator.
    return QDir::cleanPath(QDir::fromNativeSeparators(path.replace(QLatin1Char('\\'), QLatin1Char('/'))));
}

bool SampleLibrary::AddFiles(const QString &FolderName, QListWidget *insList)
{
    const QString path = libraryPath(FolderName);
    const QFileInfo folder(path);
    if (!folder.isDir()) {
        // Path not found: the installation is damaged. At start-up nothing can
        // be lost yet and the program ends; later it keeps the user's work.
        host_.MessageBox(criticalErrorText(), MsgStyle::Critical, QStringLiteral("Critical Error"));
        return false;
    }
    if (!folder.isReadable() || !folder.isExecutable())
        return true;  // any other failure is dropped without a word

    // Sorted by name, ignoring case: the host's own listing order is arbitrary.
    // Sub-folders are not listed: samples are looked up directly in the category folder.
    const QStringList names = QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        insList->addItem(name);

    if (!std::exchange(listedOnce_, true))
        emit firstFolderListed();
    return true;
}

bool SampleLibrary::FillFileMenu(MenuItemArray *files, const QString &folder)
{
    files->element(0)->setVisible(true);
    // Every element above 0: names skipped as too short leave gaps in the
    // indexes, so counting the elements would leave the last ones behind.
    const qsizetype last = files->uBound();
    for (qsizetype UnloadIndex = 1; UnloadIndex <= last; ++UnloadIndex)
        files->Unload(UnloadIndex);

    const bool listed = AddFiles(folder, List1_);
    const qsizetype n = List1_->count();
    for (qsizetype LoadIndex = 1; LoadIndex <= n; ++LoadIndex) {
        const QString ItemFileName = List1_->item(int(LoadIndex - 1))->text();
        // A name too short to hold an extension could never be inserted.
        if (ItemFileName.size() < 4)
            continue;
        files->Load(LoadIndex);
        files->SetCaption(LoadIndex, ItemFileName.left(ItemFileName.size() - 4));
    }
    files->element(0)->setVisible(false);
    return listed;
}

bool SampleLibrary::startupFill()
{
    List1_->clear();
    int last = 0;
    for (const SampleCategory &row : sampleCategories())
        last = qMax(last, row.fillOrder);
    for (const SampleCategory &row : sampleCategories()) {
        if (row.fillOrder == 0)
            continue;
        if (!FillFileMenu(filesOf_(row), QString::fromUtf8(row.folder)))
            return false;
        if (row.fillOrder != last)  // the last listing stays in List1
            List1_->clear();
    }
    return true;
}

void SampleLibrary::CategoryMenu_Click(const SampleCategory &category)
{
    state_.CategoryPath = libraryPath(QString::fromUtf8(category.folder));
}

namespace {
// The number and description a failed sample read is reported with.
struct Failure
{
    int number;
    QString description;
};

Failure failureOf(const QString &path, const ReadResult &read)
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
    LibraryState &s = state_;
    MenuItemArray *files = filesOf_(category);
    s.SelectedFileName = files->Caption(Index) + QStringLiteral(".cfm");
    const QString path = s.CategoryPath + QLatin1Char('/') + s.SelectedFileName;

    if (!QFileInfo(path).exists() && QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        host_.MessageBox(QStringLiteral("The selected file does not have the required .cfm extension.\r"
                                        "Check the subdirectory and confirm all file extensions are .cfm"),
                         MsgStyle::OkOnly, QString());
        return;
    }
    const ReadResult read = readTextFile(path);
    if (read.failure != ReadFailure::None) {
        const Failure failure = failureOf(path, read);
        host_.MessageBox(category.describesFailures
                                 ? QStringLiteral("File Error: ") + failure.description
                                 : QStringLiteral("File Error #") + QLatin1Char(' ') + QString::number(failure.number),
                         MsgStyle::OkOnly, QString());
        return;
    }
    // Appended at the end, never at the caret; the text goes to txteditor
    // whichever pane is shown, and reaches the other through the mirroring.
    const QString name = s.SelectedFileName.left(s.SelectedFileName.size() - 4);
    const TextBuffer::Snapshot current = panes_.snapshot();
    panes_.SetText(Panes::Unwrapped, TextDocument::replaced(current, current.length(), 0,
                                                            QStringLiteral("<!--- ") + name + QStringLiteral(" --->\n")
                                                                    + read.decoded.text));
}

void SampleLibrary::mnuManuals_Click()
{
    List1_->clear();
    for (const SampleCategory &row : sampleCategories())
        if (row.fillOrder == 0)
            FillFileMenu(filesOf_(row), QString::fromUtf8(row.folder));  // a missing folder keeps the work
}

void SampleLibrary::mnuFilesInDocumentation_Click(qsizetype Index)
{
    const auto rows = sampleCategories();
    const auto documentation =
            std::find_if(rows.begin(), rows.end(), [](const SampleCategory &row) { return row.fillOrder == 0; });
    state_.SelectedFileName = filesOf_(*documentation)->Caption(Index) + QStringLiteral(".txt");
    const QString path = libraryPath(QStringLiteral("Documentation")) + QLatin1Char('/') + state_.SelectedFileName;
    // The path goes to the viewer as one argument: no shell ever sees it.
    if (!host_.startViewer(path))
        host_.MessageBox(QStringLiteral("No text viewer could be started to show") + QLatin1Char('\r') + path,
                         MsgStyle::Critical, QString());
    host_.ProcessEvents();
}
