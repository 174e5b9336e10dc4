#include "SearchBench.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "editor/Panes.h"
#include "search/Search.h"
#include "support/TestWindow.h"

QList<BenchRow> BenchSearch(const QString &label, const QString &base)
{
    const QString needle = QStringLiteral("Tagquill-Needle");
    QString text = base;
    text.insert(text.size() - text.size() / 100, needle);  // near the end
    const QString frequent = QStringLiteral("loop"), replacement = QStringLiteral("iteration");
    const qsizetype hits = text.count(frequent, Qt::CaseInsensitive);

    double oursFind = 0, oursFindNoCase = 0, oursFirstFind = 0, oursReplaceAll = 0;
    {
        TestWindow ours;
        ours.w().documents().loadText(text);
        Idle();
        auto &c = ours.w().controls();
        QString term = needle;
        // A miss starts the next Find from the top, as it does for the user.
        auto rewind = [&] {
            c.txtfindwhat->setText(QStringLiteral("\x01never\x01"));
            ours.w().search().find_Click();
            c.txtfindwhat->setText(term);
        };
        c.chkcase->setChecked(true);
        oursFind = MedianMs(
                5, [&] { ours.w().search().find_Click(); }, rewind);
        c.chkcase->setChecked(false);
        term = needle.toLower();
        oursFindNoCase = MedianMs(
                5, [&] { ours.w().search().find_Click(); }, rewind);
        // The first Find after an edit also copies the text out of the document.
        Panes &panes = ours.w().panes();
        oursFirstFind = MedianMs(
                5, [&] { ours.w().search().find_Click(); },
                [&] {
                    rewind();
                    panes.SetSelStart(Panes::Unwrapped, 0);
                    panes.SetSelText(Panes::Unwrapped, QStringLiteral("x"));
                    panes.SetSelStart(Panes::Unwrapped, 0);
                    panes.SetSelLength(Panes::Unwrapped, 1);
                    panes.SetSelText(Panes::Unwrapped, QString());
                });
        c.txtfindwhat->setText(frequent);
        c.txtreplacewith->setText(replacement);
        oursReplaceAll = MedianMs(1, [&] {
            ours.w().search().cmdreplaceall_Click();
            Idle();
        });
    }
    Idle();
    // QString's own search of the same text.
    const double bareFind = MedianMs(5, [&] {
        volatile qsizetype at = text.indexOf(needle, 0, Qt::CaseSensitive);
        Q_UNUSED(at);
    });
    const double bareFindNoCase = MedianMs(5, [&] {
        volatile qsizetype at = text.indexOf(needle.toLower(), 0, Qt::CaseInsensitive);
        Q_UNUSED(at);
    });
    const QString result = Search::replaced(TextBuffer(text).snapshot(), frequent, replacement, true).text();
    auto bare = BareEditor(text);
    // A bare editor's find: its text out, then searched.
    const double bareEditorFind = MedianMs(5, [&] {
        volatile qsizetype at = bare->toPlainText().indexOf(needle.toLower(), 0, Qt::CaseInsensitive);
        Q_UNUSED(at);
    });
    const double bareSet = MedianMs(1, [&] {
        bare->setPlainText(result);
        Idle();
    });
    return {BenchRow{QStringLiteral("find_near_end_%1").arg(label), oursFind, bareFind, 0.3},
            BenchRow{QStringLiteral("find_near_end_nocase_%1").arg(label), oursFindNoCase, bareFindNoCase, 0.3},
            BenchRow{QStringLiteral("find_first_after_edit_%1").arg(label), oursFirstFind, bareEditorFind, 1.0},
            BenchRow{QStringLiteral("replace_all_%1_hits_%2").arg(hits).arg(label), oursReplaceAll, bareSet, 1.3}};
}
