#include "editor/EditCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "app/Host.h"
#include "app/Tagquill.h"
#include "editor/Panes.h"

namespace {
QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
void SetClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
}  // namespace

void EditCommands::mnuedit_Click()
{
    Panes &panes = w_.panes();
    const QLineEdit *box = w_.EditingFindBox();
    const bool selected = box ? box->hasSelectedText() : !panes.SelText(panes.ActedOn()).isEmpty();
    for (const char *name : {"cmdcopy", "cmdcut", "cmddelete"})
        w_.action(QString::fromLatin1(name))->setEnabled(selected);
    w_.action(QStringLiteral("cmdpaste"))->setEnabled(!ClipboardText().isEmpty());
}

void EditCommands::ReleaseMenuStates()
{
    for (const char *name : {"cmdcopy", "cmdcut", "cmddelete", "cmdpaste"})
        w_.action(QString::fromLatin1(name))->setEnabled(true);
}

// While a find box is being edited, the clipboard commands act on it; the
// document, which the user is not looking at, stays as it is.

void EditCommands::cmdcut_Click()
{
    if (QLineEdit *box = w_.EditingFindBox()) {
        box->cut();
        return;
    }
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    SetClipboardText(panes.SelText(pane));
    panes.SetSelText(pane, QString());
    panes.MirrorTo(Panes::Other(pane));
}

void EditCommands::cmdcopy_Click()
{
    if (QLineEdit *box = w_.EditingFindBox()) {
        box->copy();
        return;
    }
    Panes &panes = w_.panes();
    SetClipboardText(panes.SelText(panes.ActedOn()));
}

void EditCommands::cmdpaste_Click()
{
    if (QLineEdit *box = w_.EditingFindBox()) {
        box->paste();
        return;
    }
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    w_.state().lbldata = panes.Text(pane);
    panes.SetSelText(pane, ClipboardText());
    panes.MirrorTo(Panes::Other(pane));
}

void EditCommands::cmddelete_Click()
{
    if (QLineEdit *box = w_.EditingFindBox()) {
        box->del();
        return;
    }
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    w_.state().lbldata = panes.Text(pane);
    if (panes.SelLength(pane) == 0)
        panes.SetSelLength(pane, 1);  // the one character after the caret; a line break is one
    panes.SetSelText(pane, QString());
    panes.MirrorTo(Panes::Other(pane));
}

void EditCommands::cmselectall_Click()
{
    if (QLineEdit *box = w_.EditingFindBox()) {
        box->selectAll();
        return;
    }
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    panes.SetSelStart(pane, 0);
    panes.SetSelLength(pane, panes.Length());
}

QString EditCommands::TimeDateStamp(const QDateTime &now, const QLocale &locale)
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
    return QLatin1Char(' ') + locale.toString(now.time(), timeFormat) + QStringLiteral(" on ") +
           locale.toString(now.date(), dateFormat);
}

void EditCommands::cmdtimedate_Click()
{
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    panes.SetSelText(pane, TimeDateStamp(w_.host().Now(), QLocale::system()));
    panes.MirrorTo(Panes::Other(pane));
    w_.state().DocumentSaved = 0;
}
