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
}

void DocumentFiles::cmdopen_Click()
{
    TagquillState &s = w_.state();
    Host &host = w_.host();
    if (s.DocumentSaved == 0) {
        const int answer = host.MessageBox(QStringLiteral("Save changes to current file?"),
                                           MsgStyle::YesNoCancel + MsgStyle::Information, kSaveConfirmation);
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
        s.MsgResult = qint16(host.MessageBox(QStringLiteral("Out Of Memory, File Too Large."), MsgStyle::Information, QString()));
        return;
    }
    if (read.failure != ReadFailure::None) {
        s.MsgResult = qint16(host.MessageBox(QStringLiteral("Error occcured while opening file ") + path,
                                             MsgStyle::Critical, QStringLiteral("File Open Error")));
        s.DocumentPath.clear();
        s.MsgResult = qint16(host.MessageBox(kNotSaved, MsgStyle::YesNo + MsgStyle::Critical, kSaveError));
        if (s.MsgResult == MsgAnswer::Yes) {
            cmdsave_Click();
        } else {
            s.DocumentSaved = 1;
            cmdopen_Click();
        }
        return;
    }

    const QString &text = read.decoded.text;
    w_.LoadText(text);
    format_ = read.decoded.format;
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
    return WriteTextFile(path, bytes, error);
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
    if (answer != MsgAnswer::Yes)
        return;
    // Saved only once the text is safely on disk; a failed write says so.
    QString error;
    if (WriteDocument(s.DocumentPath, &error)) {
        s.DocumentSaved = 1;
    } else {
        s.MsgResult = qint16(w_.host().MessageBox(QStringLiteral("Unkown error while saving file ") + s.DocumentPath,
                                                  MsgStyle::Critical, kSaveError));
    }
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
    QString error;
    if (!WriteDocument(path, &error)) {
        s.MsgResult = qint16(w_.host().MessageBox(QStringLiteral("Unkown error while saving file ") + path,
                                                  MsgStyle::Critical, kSaveError));
        s.DocumentPath.clear();
        return;
    }
    s.DocumentSaved = 1;
    s.DocumentPath = path;
}
