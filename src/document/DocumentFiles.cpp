#include "document/DocumentFiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/Host.h"
#include "app/Tagquill.h"
#include "document/TextFile.h"
#include "editor/EditCommands.h"
#include "editor/Panes.h"

namespace {
const QString kSaveError = QStringLiteral("File Save Error");
const QString kSaveConfirmation = QStringLiteral("File Save Confirmation");
const QString kNotSaved = QStringLiteral("File not Saved, Save changes");

// A failure's text, with the system's reason on a line of its own.
QString WithReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\r') + reason;
}
}  // namespace

void DocumentFiles::cmdnew_Click()
{
    TagquillState &s = w_.state();
    if (s.DocumentSaved != 1) {
        s.MsgResult = qint16(w_.host().MessageBox(kNotSaved, MsgStyle::YesNo + MsgStyle::Critical, kSaveError));
        if (s.MsgResult == MsgAnswer::Yes) {
            cmdsave_Click();  // the user chooses New again to empty it
        } else {
            s.DocumentSaved = 1;
            cmdnew_Click();
        }
        return;
    }
    w_.LoadText(QString());
    w_.setWindowTitle(QStringLiteral("Untitled - Tagquill"));
    QGuiApplication::clipboard()->setText(QString());
    // A new document has no file: a Save must not write it over the last one.
    s.DocumentPath.clear();
    format_ = TextFormat();
    stamp_ = FileStamp();
}

void DocumentFiles::cmdopen_Click() { Open(true, false); }

void DocumentFiles::Open(bool askFirst, bool discarding)
{
    TagquillState &s = w_.state();
    Host &host = w_.host();
    if (askFirst && s.DocumentSaved == 0) {
        const int answer = host.MessageBox(QStringLiteral("Save changes to current file?"),
                                           MsgStyle::YesNoCancel + MsgStyle::Information, kSaveConfirmation);
        if (answer == MsgAnswer::Cancel)
            return;
        if (answer == MsgAnswer::Yes)
            cmdsaveas_Click();
    }

    FileDialogRequest request;
    request.filter = QStringLiteral("ColdFusion files|*.CFM|HTML files|*.HTML|HTM files|*.HTM|All files|*.*");
    request.defaultExtension = QStringLiteral("cfm");
    request.mustExist = true;
    const QString path = host.ShowOpen(request);
    if (path.isEmpty())
        return;  // cancelled: nothing shown, nothing changed

    // Read whole before anything on screen changes.
    const ReadResult read = ReadTextFile(path);
    if (read.failure == ReadFailure::TooLarge || read.failure == ReadFailure::ShortRead) {
        s.MsgResult = qint16(host.MessageBox(WithReason(QStringLiteral("Out Of Memory, File Too Large."), read.error),
                                             MsgStyle::Information, QString()));
        return;
    }
    if (read.failure != ReadFailure::None) {
        s.MsgResult = qint16(host.MessageBox(WithReason(QStringLiteral("Error occcured while opening file ") + path, read.error),
                                             MsgStyle::Critical, QStringLiteral("File Open Error")));
        s.DocumentPath.clear();
        stamp_ = FileStamp();
        s.MsgResult = qint16(host.MessageBox(kNotSaved, MsgStyle::YesNo + MsgStyle::Critical, kSaveError));
        if (s.MsgResult == MsgAnswer::Yes) {
            cmdsave_Click();
        } else {
            // Asked already; the document stays unsaved unless a file replaces it.
            Open(false, true);
        }
        return;
    }

    const QString &text = read.decoded.text;
    w_.LoadText(text);
    format_ = read.decoded.format;
    stamp_ = read.stamp;
    if (discarding)
        s.DocumentSaved = 1;
    if (text.left(4).toLower() == QLatin1String(".cfm")) {
        // Two line breaks and a time/date stamp, and the document counts as changed.
        w_.panes().SetText(Panes::Unwrapped, text + QStringLiteral("\n\n") +
                                                 EditCommands::TimeDateStamp(host.Now(), QLocale::system()));
        s.DocumentSaved = 0;
    }
    w_.panes().MirrorTo(Panes::Wrapping);
    w_.setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - Tagquill"));
    s.DocumentPath = path;
}

bool DocumentFiles::WriteDocument(const QString &path, QString *error)
{
    const QByteArray bytes = EncodeText(w_.panes().RawText(), format_, true);
    if (!WriteTextFile(path, bytes, error))
        return false;
    stamp_ = StampOf(path);
    return true;
}

bool DocumentFiles::ConfirmChangedOnDisk(const QString &path)
{
    if (path != w_.state().DocumentPath || !stamp_.exists || StampOf(path) == stamp_)
        return true;
    const int answer = w_.host().MessageBox(
        path + QStringLiteral(" was changed by another program since it was opened. Save anyway?"),
        MsgStyle::YesNo + MsgStyle::Information, kSaveConfirmation);
    return answer == MsgAnswer::Yes;
}

void DocumentFiles::SaveFailed(const QString &path, const QString &reason)
{
    w_.state().MsgResult = qint16(w_.host().MessageBox(
        WithReason(QStringLiteral("Unkown error while saving file ") + path, reason), MsgStyle::Critical, kSaveError));
}

void DocumentFiles::cmdsave_Click()
{
    TagquillState &s = w_.state();
    if (s.DocumentPath.isEmpty()) {
        cmdsaveas_Click();
        return;
    }
    const int answer = w_.host().MessageBox(QStringLiteral("Save changes to ") + s.DocumentPath + QLatin1Char('?'),
                                            MsgStyle::YesNoCancel + MsgStyle::Information, kSaveConfirmation);
    if (answer != MsgAnswer::Yes || !ConfirmChangedOnDisk(s.DocumentPath))
        return;
    // Saved only once the text is safely on disk; a failed write says so.
    QString error;
    if (WriteDocument(s.DocumentPath, &error))
        s.DocumentSaved = 1;
    else
        SaveFailed(s.DocumentPath, error);
}

void DocumentFiles::cmdsaveas_Click()
{
    TagquillState &s = w_.state();
    FileDialogRequest request;
    request.filter = QStringLiteral("ColdFusion files|*.cfm|All files|*.*");
    request.defaultExtension = QStringLiteral("cfm");
    request.confirmOverwrite = true;
    const QString path = w_.host().ShowSave(request);
    if (path.isEmpty())
        return;  // cancelled: nothing shown, nothing changed
    if (!ConfirmChangedOnDisk(path))
        return;
    QString error;
    if (!WriteDocument(path, &error)) {
        SaveFailed(path, error);
        s.DocumentPath.clear();
        stamp_ = FileStamp();
        return;
    }
    s.DocumentSaved = 1;
    s.DocumentPath = path;
}
