#include "search/Search.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/Panes.h"
#include "editor/UndoSlots.h"
#include "host/Host.h"
#include "text/TextDocument.h"
#include "text/TextView.h"

void Search::stringNotFound()
{
    host_.MessageBox(QStringLiteral("String Not Found"), MsgStyle::Critical, QStringLiteral("Search Result"));
}

bool Search::searchFrom(const QString &term, Qt::CaseSensitivity cs)
{
    SearchState &s = state_;
    const Panes::Id pane = panes_.actedOn();
    // SearchPos is 1-based; the search starts one character after the last
    // hit's start, so overlapping hits are all found.
    const qsizetype index = panes_.indexOf(term, s.SearchPos, cs);
    s.SearchPos = index < 0 ? 0 : index + 1;
    if (s.SearchPos == 0)
        return false;
    panes_.SetSelStart(pane, s.SearchPos - 1);
    panes_.SetSelLength(pane, term.size());
    return true;
}

void Search::find_Click()
{
    const QString term = strip_.txtfindwhat->text();
    if (term.isEmpty()) {
        host_.MessageBox(QStringLiteral("Please enter your search term into the Find What box."), MsgStyle::OkOnly,
                         QString());
        return;
    }
    state_.lblsearch = term;
    const Qt::CaseSensitivity cs = strip_.chkcase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool hit = searchFrom(term, cs);
    if (!hit)
        stringNotFound();
    strip_.cmdreplace->setEnabled(hit);
    strip_.cmdreplaceall->setEnabled(hit);
    panes_.widget(panes_.actedOn())->setFocus();
}

void Search::cmdfindnext_Click()
{
    SearchState &s = state_;
    s.SearchTerm = s.lblsearch;
    if (s.SearchTerm.isEmpty()) {
        cmdfind_Click();
        return;
    }
    // Find Next compares without case, whatever the box says.
    if (!searchFrom(s.SearchTerm, Qt::CaseInsensitive))
        stringNotFound();
}

TextBuffer::Snapshot Search::replaced(const TextBuffer::Snapshot &text, const QString &find, const QString &with,
                                      bool all)
{
    if (find.isEmpty())
        return text;
    // The hits are found in the original and replaced in a new version of
    // it, each in place: the text is never copied whole.
    const QString plainWith = TextDocument::withPlainBreaks(with);
    TextBuffer result;
    result.setText(text);
    qsizetype from = 0;
    qsizetype shift = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(find, from, Qt::CaseInsensitive);
        if (hit < 0)
            break;
        result.replace(hit + shift, find.size(), plainWith);
        shift += plainWith.size() - find.size();
        from = hit + find.size();
        if (!all)
            break;
    }
    return result.snapshot();  // nothing found: the same version
}

void Search::replaceIn(bool all)
{
    const Panes::Id pane = panes_.actedOn();
    const TextBuffer::Snapshot text = panes_.snapshot();
    undoSlots_.snapshot(text);
    panes_.SetText(pane, replaced(text, strip_.txtfindwhat->text(), strip_.txtreplacewith->text(), all));
}
