#include "editor/EditCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "editor/Panes.h"
#include "editor/UndoSlots.h"
#include "host/Host.h"

namespace {
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}
void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
}  // namespace

void EditCommands::mnuedit_Click()
{
    const QLineEdit *box = editingFindBox_();
    const bool selected = box ? box->hasSelectedText() : !panes_.SelText(panes_.actedOn()).isEmpty();
    for (QAction *item : {items_.cmdcopy, items_.cmdcut, items_.cmddelete})
        item->setEnabled(selected);
    items_.cmdpaste->setEnabled(!clipboardText().isEmpty());
}

void EditCommands::releaseMenuStates()
{
    for (QAction *item : {items_.cmdcopy, items_.cmdcut, items_.cmddelete, items_.cmdpaste})
        item->setEnabled(true);
}

// While a find box is being edited, the clipboard commands act on it; the
// document, which the user is not looking at, stays as it is.

void EditCommands::cmdcut_Click()
{
    if (QLineEdit *box = editingFindBox_()) {
        box->cut();
        return;
    }
    cutIn(panes_.actedOn());
}

void EditCommands::cutIn(Panes::Id pane)
{
    setClipboardText(panes_.SelText(pane));
    panes_.SetSelText(pane, QString());
}

void EditCommands::cmdcopy_Click()
{
    if (QLineEdit *box = editingFindBox_()) {
        box->copy();
        return;
    }
    copyIn(panes_.actedOn());
}

void EditCommands::copyIn(Panes::Id pane)
{
    setClipboardText(panes_.SelText(pane));
}

void EditCommands::cmdpaste_Click()
{
    if (QLineEdit *box = editingFindBox_()) {
        box->paste();
        return;
    }
    pasteIn(panes_.actedOn(), clipboardText());
}

void EditCommands::pasteIn(Panes::Id pane, const QString &text)
{
    undoSlots_.snapshot(panes_.snapshot());
    panes_.SetSelText(pane, text);
}

void EditCommands::cmddelete_Click()
{
    if (QLineEdit *box = editingFindBox_()) {
        box->del();
        return;
    }
    deleteIn(panes_.actedOn());
}

void EditCommands::deleteIn(Panes::Id pane)
{
    undoSlots_.snapshot(panes_.snapshot());
    if (panes_.SelLength(pane) == 0)
        panes_.SetSelLength(pane, 1);  // the one character after the caret; a line break is one
    panes_.SetSelText(pane, QString());
}

void EditCommands::cmselectall_Click()
{
    if (QLineEdit *box = editingFindBox_()) {
        box->selectAll();
        return;
    }
    const Panes::Id pane = panes_.actedOn();
    panes_.SetSelStart(pane, 0);
    panes_.SetSelLength(pane, panes_.length());
}

QString EditCommands::timeDateStamp(const QDateTime &now, const QLocale &locale)
{
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QLatin1Char('s'))) {
        // The short time has no seconds; put them after the minutes.
        const qsizetype minutes = timeFormat.indexOf(QLatin1String("mm"));
        if (minutes >= 0)
            timeFormat.insert(minutes + 2, QStringLiteral(":ss"));
        else
            timeFormat = locale.timeFormat(QLocale::LongFormat);
    }
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLatin1Char(' ') + locale.toString(now.time(), timeFormat) + QStringLiteral(" on ")
           + locale.toString(now.date(), dateFormat);
}

void EditCommands::cmdtimedate_Click()
{
    const Panes::Id pane = panes_.actedOn();
    panes_.SetSelText(pane, timeDateStamp(host_.now(), QLocale::system()));
}
