// The find strip: Find, Find Next, Replace and Replace All through the real
// buttons, menu items and F3, with every message checked.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include "SearchCases.h"
#include "search/Search.h"
#include "support/FocusedEditor.h"

namespace {
struct Strip : FocusedEditor
{
    explicit Strip(const QString &text) { w().documents().loadText(text); }
    TagquillControls &c() { return w().controls(); }
    void SetTerm(const QString &term) { c().txtfindwhat->setText(term); }
    void ClickFind() { QTest::mouseClick(c().find, Qt::LeftButton); }
    void F3() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3); }
    qsizetype Pos() { return w().search().state().SearchPos; }
    qsizetype SelStart() { return panes().SelStart(panes().actedOn()); }
    QString Selected() { return panes().SelText(panes().actedOn()); }
    QString Text() { return panes().Text(panes().actedOn()); }
    int NotFoundBoxes()
    {
        int n = 0;
        for (const auto &box : t.host.boxes) {
            if (box.prompt != QLatin1String("String Not Found"))
                continue;
            if (box.style != 16 || box.title != QLatin1String("Search Result"))
                return -1;
            ++n;
        }
        return n;
    }
    bool ReplaceEnabled() { return c().cmdreplace->isEnabled() && c().cmdreplaceall->isEnabled(); }
};
}  // namespace

class TestSearch : public QObject
{
    Q_OBJECT
private slots:
    void overlappingHitsThenMissThenFromTheTop_data();
    void overlappingHitsThenMissThenFromTheTop();
    void caseSensitiveFindCaseBlindFindNext();
    void newTermContinuesAfterOldHit();
    void findNextKeepsSavedTerm();
    void emptyBoxAndF3BeforeAnyFind();
    void focusAndReplaceButtons();
    void hitFarBeyond16Bits();
    void caseBlindSearchMatchesQt();
    void replaceWorksOnWholeDocument();
    void replaceCases_data();
    void replaceCases();
    void wrappedSearchesAndReplacesTxteditor2();
};

void TestSearch::overlappingHitsThenMissThenFromTheTop_data()
{
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("unwrapped") << false;
    QTest::newRow("wrapped") << true;
}

void TestSearch::overlappingHitsThenMissThenFromTheTop()
{
    QFETCH(bool, wrapped);
    Strip s(QStringLiteral("aaaa"));
    s.SetWrapped(wrapped);
    s.SetTerm(QStringLiteral("aa"));
    for (int expected : {1, 2, 3}) {
        s.ClickFind();
        QCOMPARE(s.Pos(), expected);
        QCOMPARE(s.SelStart(), expected - 1);
        QCOMPARE(s.Selected(), QStringLiteral("aa"));
    }
    QCOMPARE(s.NotFoundBoxes(), 0);
    s.ClickFind();
    QCOMPARE(s.NotFoundBoxes(), 1);
    QCOMPARE(s.Pos(), 0);
    QVERIFY(!s.ReplaceEnabled());
    s.w().action(QStringLiteral("cmdfind"))->trigger();  // the menu item runs the same Find
    QCOMPARE(s.Pos(), 1);
    QVERIFY(s.ReplaceEnabled());
    QCOMPARE(s.t.host.boxes.size(), wrapped ? 2 : 1);  // and the Word Wrap note
}

void TestSearch::caseSensitiveFindCaseBlindFindNext()
{
    Strip s(QStringLiteral("ABC abc ABC abc"));
    s.c().chkcase->setChecked(true);
    s.SetTerm(QStringLiteral("abc"));
    s.ClickFind();
    QCOMPARE(s.Pos(), 5);  // skips "ABC"
    s.F3();
    QCOMPARE(s.Pos(), 9);  // Find Next ignores case
    QCOMPARE(s.Selected(), QStringLiteral("ABC"));
    s.ClickFind();
    QCOMPARE(s.Pos(), 13);
    s.c().chkcase->setChecked(false);
    s.SetTerm(QStringLiteral("absent"));  // a miss starts the next search from the top
    s.ClickFind();
    QCOMPARE(s.Pos(), 0);
    s.SetTerm(QStringLiteral("abc"));
    s.ClickFind();
    QCOMPARE(s.Pos(), 1);
}

void TestSearch::newTermContinuesAfterOldHit()
{
    QString text(200, QLatin1Char('.'));
    text.replace(49, 3, QStringLiteral("new"));
    text.replace(99, 3, QStringLiteral("old"));
    Strip s(text);
    s.SetTerm(QStringLiteral("old"));
    s.ClickFind();
    QCOMPARE(s.Pos(), 100);
    s.SetTerm(QStringLiteral("new"));
    s.ClickFind();
    QCOMPARE(s.NotFoundBoxes(), 1);
    QCOMPARE(s.Pos(), 0);
    s.ClickFind();
    QCOMPARE(s.Pos(), 50);
}

void TestSearch::findNextKeepsSavedTerm()
{
    Strip s(QStringLiteral("foo bar foo bar"));
    s.SetTerm(QStringLiteral("foo"));
    s.ClickFind();
    s.c().txtfindwhat->setFocus();
    QTest::keyClicks(s.c().txtfindwhat, QStringLiteral("x"));  // now "foox"
    s.F3();
    QCOMPARE(s.Pos(), 9);
    QCOMPARE(s.Selected(), QStringLiteral("foo"));
    QCOMPARE(s.w().search().state().SearchTerm, QStringLiteral("foo"));
    s.F3();  // no wrap-around
    QCOMPARE(s.NotFoundBoxes(), 1);
    QCOMPARE(s.Pos(), 0);
}

void TestSearch::emptyBoxAndF3BeforeAnyFind()
{
    Strip s(QStringLiteral("text"));
    s.F3();  // no Find yet: F3 is Find, and the box is empty
    QCOMPARE(s.t.host.boxes.size(), 1);
    QCOMPARE(s.t.host.boxes[0].prompt, QStringLiteral("Please enter your search term into the Find What box."));
    QCOMPARE(s.t.host.boxes[0].style, 0);
    QCOMPARE(s.t.host.boxes[0].title, QString());  // the host shows "Tagquill"
    QCOMPARE(s.w().search().state().lblsearch, QString());
    s.SetTerm(QStringLiteral("ex"));
    s.F3();
    QCOMPARE(s.Pos(), 2);
    QVERIFY(s.ReplaceEnabled());
    s.SetTerm(QString());
    s.ClickFind();  // an empty box changes nothing
    QCOMPARE(s.t.host.boxes.size(), 2);
    QCOMPARE(s.Pos(), 2);
    QCOMPARE(s.w().search().state().lblsearch, QStringLiteral("ex"));
    QVERIFY(s.ReplaceEnabled());
}

void TestSearch::focusAndReplaceButtons()
{
    Strip s(QStringLiteral("one two one"));
    s.SetTerm(QStringLiteral("one"));
    s.c().txtfindwhat->setFocus();
    s.ClickFind();
    QCOMPARE(QApplication::focusWidget(), s.visiblePane());  // Find gives the pane the focus
    s.c().txtfindwhat->setFocus();
    s.F3();
    QCOMPARE(QApplication::focusWidget(), s.c().txtfindwhat);  // Find Next does not
    QCOMPARE(s.Pos(), 9);
    s.F3();  // a miss of Find Next leaves the buttons as they were
    QCOMPARE(s.NotFoundBoxes(), 1);
    QVERIFY(s.ReplaceEnabled());
    QCOMPARE(QApplication::focusWidget(), s.c().txtfindwhat);
    s.SetTerm(QStringLiteral("three"));
    s.ClickFind();  // a miss of Find disables them
    QVERIFY(!s.ReplaceEnabled());
    QCOMPARE(QApplication::focusWidget(), s.visiblePane());
}

void TestSearch::hitFarBeyond16Bits()
{
    Strip s(QString(40000, QLatin1Char('x')) + QStringLiteral("\nneedle"));
    s.SetTerm(QStringLiteral("NEEDLE"));
    s.ClickFind();
    QCOMPARE(s.Pos(), 40002);
    QCOMPARE(s.SelStart(), 40001);
    QCOMPARE(s.Selected(), QStringLiteral("needle"));
}

void TestSearch::caseBlindSearchMatchesQt()
{
    // The stored text holds paragraph separators between lines: random texts
    // over letters that fold to one another (the Kelvin sign to k, the long s
    // to s), accents and line breaks give the same hits as Qt's own search.
    const QString alphabet = QStringLiteral("aAkKsS\u212A\u017F\u00E9\u00C9x \n");
    const QStringList terms = {"k", "Ks", "sk", "AK", "a k", "\u00E9k", "KS\u00C9", "xx", "s\nk"};
    Strip s{QString()};
    QRandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        QString text;
        for (int i = random.bounded(1, 60); i > 0; --i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        s.w().documents().loadText(text);
        for (const QString &term : terms) {
            const qsizetype from = random.bounded(int(text.size()) + 1);
            QCOMPARE(s.panes().indexOf(term, from, Qt::CaseInsensitive), text.indexOf(term, from, Qt::CaseInsensitive));
            QCOMPARE(s.panes().indexOf(term, from, Qt::CaseSensitive), text.indexOf(term, from, Qt::CaseSensitive));
        }
    }
}

void TestSearch::replaceWorksOnWholeDocument()
{
    Strip s(QStringLiteral("x1 x2 x3"));
    s.SetTerm(QStringLiteral("x"));
    s.ClickFind();
    s.ClickFind();
    s.ClickFind();
    QCOMPARE(s.Pos(), 7);
    s.c().txtreplacewith->setText(QStringLiteral("y"));
    QTest::mouseClick(s.c().cmdreplace, Qt::LeftButton);
    QCOMPARE(s.Text(), QStringLiteral("y1 x2 x3"));  // the first one, not the selected one
    QCOMPARE(s.Pos(), 7);                            // untouched
    QCOMPARE(s.w().undoSlots().lbldata(), QStringLiteral("x1 x2 x3"));
    QCOMPARE(s.SelStart(), 0);
    QCOMPARE(s.t.host.boxes.size(), 0);
    QCOMPARE(s.w().documents().state().DocumentSaved, quint8(0));
    QTest::mouseClick(s.c().cmdreplace, Qt::LeftButton);
    QCOMPARE(s.Text(), QStringLiteral("y1 y2 x3"));
}

void TestSearch::replaceCases_data()
{
    addReplaceCaseRows();
}

void TestSearch::replaceCases()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(bool, all);
    QFETCH(QString, expected);
    Strip s(text);
    s.c().chkcase->setChecked(true);  // ignored by both
    s.SetTerm(find);
    s.c().txtreplacewith->setText(with);
    s.c().cmdreplace->setEnabled(true);
    s.c().cmdreplaceall->setEnabled(true);
    s.w().undoSlots().snapshot(TextBuffer(u"old snapshot").snapshot());
    QTest::mouseClick(all ? s.c().cmdreplaceall : s.c().cmdreplace, Qt::LeftButton);
    QCOMPARE(s.Text(), expected);
    QCOMPARE(s.panes().Text(Panes::Wrapping), expected);
    QCOMPARE(s.w().undoSlots().lbldata(), text);  // taken even when nothing changes
    QCOMPARE(s.w().documents().state().DocumentSaved, quint8(expected == text ? 1 : 0));
    QCOMPARE(Search::replaced(TextBuffer(text).snapshot(), find, with, all).text(), expected);
}

void TestSearch::wrappedSearchesAndReplacesTxteditor2()
{
    Strip s(QStringLiteral("alpha beta alpha"));
    s.SetWrapped(true);
    s.SetTerm(QStringLiteral("alpha"));
    s.c().txtfindwhat->setFocus();
    s.ClickFind();
    QCOMPARE(QApplication::focusWidget(), s.pane(Panes::Wrapping));
    QCOMPARE(s.panes().SelText(Panes::Wrapping), QStringLiteral("alpha"));
    s.F3();
    QCOMPARE(s.panes().SelStart(Panes::Wrapping), 11);
    s.c().txtreplacewith->setText(QStringLiteral("gamma"));
    QTest::mouseClick(s.c().cmdreplaceall, Qt::LeftButton);
    QCOMPARE(s.pane(Panes::Wrapping)->document()->text(), QStringLiteral("gamma beta gamma"));
    QCOMPARE(s.panes().Text(Panes::Unwrapped), QStringLiteral("gamma beta gamma"));
    QCOMPARE(s.panes().SelStart(Panes::Wrapping), 0);
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
