#include "document/DocumentFiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <new>
#include <utility>

#include "document/TextFile.h"
#include "editor/EditCommands.h"
#include "editor/Panes.h"
#include "host/Host.h"
#include "host/Prompter.h"
#include "text/TextDocument.h"

Q_LOGGING_CATEGORY(lcDocument, "tagquill.document")

namespace {
const QString kSaveError = QStringLiteral("File Save Error");
const QString kSaveConfirmation = QStringLiteral("File Save Confirmation");
const QString kNotSaved = QStringLiteral("File not Saved, Save changes");

// A failure's text, with the system's reason on a line of its own.
QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\r') + reason;
}
}  // namespace

DocumentFiles::DocumentFiles(Panes &panes, Host &host, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , panes_(panes)
    , host_(host)
    , prompter_(prompter)
{
    // Every command that changes the text marks the document changed, here only.
    connect(&panes_, &Panes::Changed, this, [this] {
        if (!loading_)
            state_.DocumentSaved = 0;
    });
}

void DocumentFiles::loadText(const QString &text)
{
    const bool wasLoading = std::exchange(loading_, true);
    panes_.SetText(Panes::Unwrapped, text);
    loading_ = wasLoading;
}

void DocumentFiles::cmdnew_Click()
{
    if (state_.DocumentSaved != 1) {
        if (prompter_.ask(kNotSaved, MsgStyle::YesNo | MsgStyle::Critical, kSaveError) == MsgAnswer::Yes) {
            cmdsave_Click();  // the user chooses New again to empty it
        } else {
            state_.DocumentSaved = 1;
            cmdnew_Click();
        }
        return;
    }
    loadText(QString());
    emit titleChanged(QStringLiteral("Untitled - Tagquill"));
    QGuiApplication::clipboard()->setText(QString());
    // A new document has no file: a Save must not write it over the last one.
    setPath(QString());
    state_.format = TextFormat();
    state_.stamp = FileStamp();
    emit replaced();
}

void DocumentFiles::cmdopen_Click()
{
    open(true, false);
}

void DocumentFiles::open(bool askFirst, bool discarding)
{
    if (askFirst && !offerToSave())
        return;

    FileDialogRequest request;
    request.filter = QStringLiteral("ColdFusion files|*.CFM|HTML files|*.HTML|HTM files|*.HTM|All files|*.*");
    request.defaultExtension = QStringLiteral("cfm");
    request.mustExist = true;
    const QString path = host_.showOpen(request);
    if (path.isEmpty())
        return;  // cancelled: nothing shown, nothing changed

    // Read whole before anything on screen changes.
    const ReadResult read = readTextFile(path);
    if (reportReadFailure(path, read)) {
        if (read.failure == ReadFailure::TooLarge || read.failure == ReadFailure::ShortRead)
            return;
        setPath(QString());
        state_.stamp = FileStamp();
        if (prompter_.ask(kNotSaved, MsgStyle::YesNo | MsgStyle::Critical, kSaveError) == MsgAnswer::Yes)
            cmdsave_Click();
        else
            open(false, true);  // asked already; still unsaved unless a file replaces it
        return;
    }

    load(path, read, discarding);
}

bool DocumentFiles::offerToSave()
{
    if (state_.DocumentSaved != 0)
        return true;
    const MsgAnswer answer = prompter_.show(QStringLiteral("Save changes to current file?"),
                                            MsgStyle::YesNoCancel | MsgStyle::Information, kSaveConfirmation);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer == MsgAnswer::Yes)
        cmdsaveas_Click();
    return true;
}

void DocumentFiles::openDropped(const QString &file)
{
    if (offerToSave())
        openFile(file);
}

void DocumentFiles::openFile(const QString &file)
{
    // As Open after its dialog, without a dialog to go back to: a failure
    // says what went wrong and leaves the empty document.
    const QString path = QFileInfo(file).absoluteFilePath();
    const ReadResult read = readTextFile(path);
    if (!reportReadFailure(path, read))
        load(path, read, false);
}

bool DocumentFiles::reportReadFailure(const QString &path, const ReadResult &read)
{
    if (read.failure == ReadFailure::None)
        return false;
    if (read.failure == ReadFailure::TooLarge || read.failure == ReadFailure::ShortRead)
        prompter_.ask(withReason(QStringLiteral("Out Of Memory, File Too Large."), read.error), MsgStyle::Information,
                      QString());
    else
        prompter_.ask(withReason(QStringLiteral("Error occcured while opening file ") + path, read.error),
                      MsgStyle::Critical, QStringLiteral("File Open Error"));
    return true;
}

void DocumentFiles::load(const QString &path, const ReadResult &read, bool discarding)
{
    const QString &text = read.decoded.text;
    loadText(text);
    state_.format = read.decoded.format;
    state_.stamp = read.stamp;
    if (discarding)
        state_.DocumentSaved = 1;
    if (text.left(4).toLower() == QLatin1String(".cfm")) {
        // Two line breaks and a time/date stamp, and the document counts as changed.
        const TextBuffer::Snapshot opened = panes_.snapshot();
        panes_.SetText(Panes::Unwrapped,
                       TextDocument::replaced(opened, opened.length(), 0,
                                              QStringLiteral("\n\n")
                                                      + EditCommands::timeDateStamp(host_.now(), QLocale::system())));
        state_.DocumentSaved = 0;
    }
    emit titleChanged(QFileInfo(path).fileName() + QStringLiteral(" - Tagquill"));
    setPath(path);
    emit replaced();
}

void DocumentFiles::setPath(const QString &path)
{
    if (state_.DocumentPath == path)
        return;
    state_.DocumentPath = path;
    emit pathChanged(path);
}

bool DocumentFiles::writeDocument(const QString &path, QString *error)
{
    const TextBuffer::Snapshot text = panes_.snapshot();
    const TextEncoding encoding = encodingFor(text, state_.format.encoding);
    tellFormatChanges(path, encoding);
    // A final line break only where the text has none: an untouched file is
    // saved as it was.
    const bool finalBreak = !endsWithBreak(text);
    const FileStamp before = stampOf(path);
    bool written = false;
    try {
        // The encoder takes its memory now: running out leaves the file untouched.
        TextEncoder encoder(encoding, state_.format.lineBreak);
        written = writeTextFile(
                path, [&](const ByteSink &sink) { return encoder.encode(text, finalBreak, sink); }, error);
    } catch (const std::bad_alloc &) {
        *error = QStringLiteral("Not enough memory");
    }
    // A failed write in place may have touched the file (its length put
    // back), which is no change by another program.
    if (written || (path == state_.DocumentPath && before == state_.stamp))
        state_.stamp = stampOf(path);
    if (written) {
        // The file is now in one encoding and one style of break.
        state_.format.encoding = encoding;
        state_.format.mixedBreaks = false;
    }
    return written;
}

void DocumentFiles::tellFormatChanges(const QString &path, TextEncoding encoding)
{
    if (state_.format.mixedBreaks) {
        const char *style = state_.format.lineBreak == LineBreak::CrLf ? "CR LF"
                            : state_.format.lineBreak == LineBreak::Lf ? "LF"
                                                                       : "CR";
        prompter_.ask(path
                              + QStringLiteral(" is saved with %1 line breaks throughout: its line breaks were mixed.")
                                        .arg(QLatin1String(style)),
                      MsgStyle::Information, QString());
    }
    if (encoding != state_.format.encoding)
        prompter_.ask(
                path + QStringLiteral(" is saved as UTF-8: it now holds characters that Windows-1252 cannot store."),
                MsgStyle::Information, QString());
}

bool DocumentFiles::confirmChangedOnDisk(const QString &path)
{
    if (path != state_.DocumentPath || !state_.stamp.exists || stampOf(path) == state_.stamp)
        return true;
    const MsgAnswer answer =
            prompter_.show(path + QStringLiteral(" was changed by another program since it was opened. Save anyway?"),
                           MsgStyle::YesNo | MsgStyle::Information, kSaveConfirmation);
    return answer == MsgAnswer::Yes;
}

void DocumentFiles::saveFailed(const QString &path, const QString &reason)
{
    qCWarning(lcDocument).noquote() << "could not save" << path << ":" << reason;
    prompter_.ask(withReason(QStringLiteral("Unkown error while saving file ") + path, reason), MsgStyle::Critical,
                  kSaveError);
}

void DocumentFiles::cmdsave_Click()
{
    if (state_.DocumentPath.isEmpty()) {
        cmdsaveas_Click();
        return;
    }
    const MsgAnswer answer = prompter_.show(QStringLiteral("Save changes to ") + state_.DocumentPath + QLatin1Char('?'),
                                            MsgStyle::YesNoCancel | MsgStyle::Information, kSaveConfirmation);
    if (answer != MsgAnswer::Yes || !confirmChangedOnDisk(state_.DocumentPath))
        return;
    // Saved only once the text is safely on disk; a failed write says so.
    QString error;
    if (writeDocument(state_.DocumentPath, &error))
        state_.DocumentSaved = 1;
    else
        saveFailed(state_.DocumentPath, error);
}

void DocumentFiles::cmdsaveas_Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("ColdFusion files|*.cfm|All files|*.*");
    request.defaultExtension = QStringLiteral("cfm");
    request.confirmOverwrite = true;
    const QString path = host_.showSave(request);
    if (path.isEmpty())
        return;  // cancelled: nothing shown, nothing changed
    if (!confirmChangedOnDisk(path))
        return;
    QString error;
    if (!writeDocument(path, &error)) {
        saveFailed(path, error);
        setPath(QString());
        state_.stamp = FileStamp();
        return;
    }
    state_.DocumentSaved = 1;
    setPath(path);
}
