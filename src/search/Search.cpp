#include "search/Search.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Host.h"
#include "app/Tagquill.h"
#include "editor/Panes.h"

namespace {
void StringNotFound(Tagquill &w)
{
    w.host().MessageBox(QStringLiteral("String Not Found"), MsgStyle::Critical, QStringLiteral("Search Result"));
}
}  // namespace

bool Search::SearchFrom(const QString &term, Qt::CaseSensitivity cs)
{
    TagquillState &s = w_.state();
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    // SearchPos is 1-based; the search starts one character after the last
    // hit's start, so overlapping hits are all found.
    const qsizetype index = panes.IndexOf(term, s.SearchPos, cs);
    s.SearchPos = index < 0 ? 0 : index + 1;
    if (s.SearchPos == 0)
        return false;
    panes.SetSelStart(pane, s.SearchPos - 1);
    panes.SetSelLength(pane, term.size());
    return true;
}

void Search::find_Click()
{
    auto &c = w_.controls();
    const QString term = c.txtfindwhat->text();
    if (term.isEmpty()) {
        w_.host().MessageBox(QStringLiteral("Please enter your search term into the Find What box."),
                             MsgStyle::OkOnly, QString());
        return;
    }
    w_.state().lblsearch = term;
    const Qt::CaseSensitivity cs = c.chkcase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool hit = SearchFrom(term, cs);
    if (!hit)
        StringNotFound(w_);
    c.cmdreplace->setEnabled(hit);
    c.cmdreplaceall->setEnabled(hit);
    w_.panes().widget(w_.panes().ActedOn())->setFocus();
}

void Search::cmdfindnext_Click()
{
    TagquillState &s = w_.state();
    s.SearchTerm = s.lblsearch;
    if (s.SearchTerm.isEmpty()) {
        cmdfind_Click();
        return;
    }
    // Find Next compares without case, whatever the box says.
    if (!SearchFrom(s.SearchTerm, Qt::CaseInsensitive))
        StringNotFound(w_);
}

QString Search::Replaced(const QString &text, const QString &find, const QString &with, bool all)
{
    if (find.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(find, from, Qt::CaseInsensitive);
        if (hit < 0)
            break;
        if (result.isNull())
            result.reserve(text.size() + (all ? 0 : with.size()));
        result.append(QStringView(text).mid(from, hit - from)).append(with);
        from = hit + find.size();
        if (!all)
            break;
    }
    if (result.isNull())
        return text;  // nothing found: the same text, shared
    result.append(QStringView(text).mid(from));
    return result;
}

void Search::ReplaceIn(bool all)
{
    Panes &panes = w_.panes();
    const Panes::Id pane = panes.ActedOn();
    const QString text = panes.Text(pane);
    w_.state().lbldata = text;
    auto &c = w_.controls();
    const QString result = Replaced(text, c.txtfindwhat->text(), c.txtreplacewith->text(), all);
    panes.SetText(pane, result, text);
    panes.MirrorTo(Panes::Other(pane));
}
