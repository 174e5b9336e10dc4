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
    const QString plainWith = TextDocument::withPlainBreaks(with);
    // The text is read a window at a time; windows overlap by the term's
    // length less one, so no hit falls between two. Case folding keeps the
    // length, so a hit is exactly as long as the term.
    const qsizetype total = text.length();
    const qsizetype windowSize = qMax<qsizetype>(qsizetype(1) << 20, 2 * find.size());
    QString window;
    qsizetype windowStart = 0;
    QString result;  // Replace All: the new text, built in the same pass
    qsizetype from = 0;
    while (from + find.size() <= total) {
        if (window.isNull() || from + find.size() > windowStart + window.size()) {
            windowStart = from;
            window = text.mid(from, windowSize);
        }
        const qsizetype found = QStringView(window).indexOf(find, from - windowStart, Qt::CaseInsensitive);
        if (found < 0) {
            if (windowStart + window.size() >= total)
                break;
            const qsizetype next = windowStart + window.size() - find.size() + 1;
            if (!result.isNull())
                result.append(QStringView(window).mid(from - windowStart, next - from));
            from = next;
            window = QString();
            continue;
        }
        const qsizetype hit = windowStart + found;
        if (!all)  // the first one only: replaced in place, the rest shared
            return TextDocument::replaced(text, hit, find.size(), plainWith);
        if (result.isNull()) {
            result.reserve(total + total / 8);
            result.append(text.mid(0, hit));
        } else {
            result.append(QStringView(window).mid(from - windowStart, hit - from));
        }
        result.append(plainWith);
        from = hit + find.size();
    }
    if (result.isNull())
        return text;  // nothing found: the same version
    const QString rest = text.mid(from);
    result.append(rest);
    return TextBuffer(result).snapshot();
}

void Search::replaceIn(bool all)
{
    const Panes::Id pane = panes_.actedOn();
    const TextBuffer::Snapshot text = panes_.snapshot();
    undoSlots_.snapshot(text);
    panes_.SetText(pane, replaced(text, strip_.txtfindwhat->text(), strip_.txtreplacewith->text(), all));
}
