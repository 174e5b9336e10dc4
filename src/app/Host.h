#pragma once

#include <QDateTime>
#include <QString>

// Message box styles: a button set plus an icon.
namespace MsgStyle {
constexpr int OkOnly = 0;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Information = 64;
}  // namespace MsgStyle

// Message box answers.
namespace MsgAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace MsgAnswer

// Settings of one showing of the shared file dialog.
struct FileDialogRequest {
    QString filter;            // "description|pattern|description|pattern..."
    QString defaultExtension;  // without the dot
    bool mustExist = false;    // open: the chosen file must exist
    bool confirmOverwrite = false;  // save: ask before replacing a file
};

// What a test cannot drive on a real desktop: modal boxes, file dialogs,
// the clock, the program folder, the documentation viewer and the end.
class Host {
public:
    virtual ~Host() = default;

    // Modal. A CR in the prompt breaks the line; an empty title shows "Tagquill".
    virtual int MessageBox(const QString &prompt, int style, const QString &title) = 0;

    // Modal file dialogs; an empty result means the user cancelled.
    virtual QString ShowOpen(const FileDialogRequest &request) = 0;
    virtual QString ShowSave(const FileDialogRequest &request) = 0;

    virtual QDateTime Now() = 0;

    // The folder of the executable, without a trailing separator.
    virtual QString AppPath() = 0;

    // Opens a text file in the desktop's viewer; false when none could start.
    virtual bool StartViewer(const QString &path) = 0;

    // Lets the host repaint and dispatch pending events once.
    virtual void ProcessEvents() = 0;

    // Closes every window and stops the process. The real host never returns;
    // a scripted one records the end and returns, so callers stop after it.
    virtual void EndProgram() = 0;
    virtual bool Ended() const = 0;
};

// Turns a "description|pattern|..." filter into the form Qt's dialogs read.
QString QtFilterFromPairs(const QString &pairs);
