#pragma once

#include <QDateTime>
#include <QString>

// Message box styles: a button set and an icon, combined with |.
enum class MsgStyle : int {
    OkOnly = 0,
    YesNoCancel = 3,
    YesNo = 4,
    Critical = 16,
    Information = 64,
};

constexpr MsgStyle operator|(MsgStyle a, MsgStyle b)
{
    return MsgStyle(int(a) | int(b));
}
constexpr MsgStyle buttonsOf(MsgStyle style)
{
    return MsgStyle(int(style) & 0x0F);
}
constexpr MsgStyle iconOf(MsgStyle style)
{
    return MsgStyle(int(style) & 0xF0);
}

// Message box answers.
enum class MsgAnswer : int {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
};

// The numbers boxes and answers are known by (Yes/No with the critical icon is 20, Yes is 6).
constexpr int toNumber(MsgStyle style)
{
    return int(style);
}
constexpr int toNumber(MsgAnswer answer)
{
    return int(answer);
}

// Settings of one showing of the shared file dialog.
struct FileDialogRequest
{
    QString filter;                 // "description|pattern|description|pattern..."
    QString defaultExtension;       // without the dot
    bool mustExist = false;         // open: the chosen file must exist
    bool confirmOverwrite = false;  // save: ask before replacing a file
};

// What a test cannot drive on a real desktop: modal boxes, file dialogs,
// the clock, the program folder, the documentation viewer and the end.
class Host
{
public:
    virtual ~Host() = default;

    // Modal. A CR in the prompt breaks the line; an empty title shows "Tagquill".
    virtual MsgAnswer MessageBox(const QString &prompt, MsgStyle style, const QString &title) = 0;

    // Modal file dialogs; an empty result means the user cancelled.
    virtual QString showOpen(const FileDialogRequest &request) = 0;
    virtual QString showSave(const FileDialogRequest &request) = 0;

    virtual QDateTime now() = 0;

    // The folder of the executable, without a trailing separator.
    virtual QString AppPath() = 0;

    // Opens a text file in the desktop's viewer; false when none could start.
    virtual bool startViewer(const QString &path) = 0;

    // Lets the host repaint and dispatch pending events once.
    virtual void ProcessEvents() = 0;

    // Closes every window and stops the process. The real host never returns;
    // a scripted one records the end and returns, so callers stop after it.
    virtual void EndProgram() = 0;
    virtual bool ended() const = 0;
};

// Turns a "description|pattern|..." filter into the form Qt's dialogs read.
QString qtFilterFromPairs(const QString &pairs);
