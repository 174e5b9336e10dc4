// Find, Find Next, Replace and Replace All on two bare panes and a bare find
// strip: the search rules without a main window.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "SearchCases.h"
#include "search/Search.h"
#include "support/PaneRig.h"

namespace {
struct SearchRig : PaneRig
{
    QLineEdit *txtfindwhat = new QLineEdit(&window);
    QLineEdit *txtreplacewith = new QLineEdit(&window);
    QCheckBox *chkcase = new QCheckBox(&window);
    QPushButton *cmdreplace = new QPushButton(&window);
    QPushButton *cmdreplaceall = new QPushButton(&window);
    Search search{*panes, host, undoSlots, FindStrip{txtfindwhat, txtreplacewith, chkcase, cmdreplace, cmdreplaceall}};

    explicit SearchRig(const QString &text) { panes->SetText(Panes::Unwrapped, text); }
    void find(const QString &term)
    {
        txtfindwhat->setText(term);
        search.find_Click();
    }
    qsizetype pos() const { return search.state().SearchPos; }
    QString selected() const { return panes->SelText(panes->actedOn()); }
    QStringList prompts() const { return host.prompts(); }
};
}  // namespace

class TestSearchRules : public QObject
{
    Q_OBJECT
private slots:
    void overlappingHitsThenMissThenFromTheTop_data();
    void overlappingHitsThenMissThenFromTheTop();
    void findNextIgnoresCaseAndKeepsTheSavedTerm();
    void emptyBoxAsksForATerm();
    void hitFarBeyond16Bits();
    void replaceCases_data();
    void replaceCases();
    void replaceAllAcrossALargeText_data();
    void replaceAllAcrossALargeText();
};

void TestSearchRules::overlappingHitsThenMissThenFromTheTop_data()
{
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("unwrapped") << false;
    QTest::newRow("wrapped") << true;
}

void TestSearchRules::overlappingHitsThenMissThenFromTheTop()
{
    QFETCH(bool, wrapped);
    SearchRig r(QStringLiteral("aaaa"));
    r.setWrapped(wrapped);
    for (int expected : {1, 2, 3}) {
        r.find(QStringLiteral("aa"));
        QCOMPARE(r.pos(), expected);
        QCOMPARE(r.panes->SelStart(r.panes->actedOn()), expected - 1);
        QCOMPARE(r.selected(), QStringLiteral("aa"));
        QVERIFY(r.cmdreplace->isEnabled() && r.cmdreplaceall->isEnabled());
    }
    QCOMPARE(r.prompts(), QStringList());
    r.find(QStringLiteral("aa"));
    QCOMPARE(r.prompts(), QStringList{"String Not Found|16|Search Result"});
    QCOMPARE(r.pos(), 0);
    QVERIFY(!r.cmdreplace->isEnabled() && !r.cmdreplaceall->isEnabled());
    r.find(QStringLiteral("aa"));
    QCOMPARE(r.pos(), 1);
}

void TestSearchRules::findNextIgnoresCaseAndKeepsTheSavedTerm()
{
    SearchRig r(QStringLiteral("ABC abc ABC abc"));
    r.chkcase->setChecked(true);
    r.find(QStringLiteral("abc"));
    QCOMPARE(r.pos(), 5);                               // skips "ABC"
    r.txtfindwhat->setText(QStringLiteral("changed"));  // Find Next keeps what Find saved
    r.search.cmdfindnext_Click();
    QCOMPARE(r.pos(), 9);
    QCOMPARE(r.selected(), QStringLiteral("ABC"));
    QCOMPARE(r.search.state().SearchTerm, QStringLiteral("abc"));
    r.search.cmdfindnext_Click();
    r.search.cmdfindnext_Click();  // no wrap-around
    QCOMPARE(r.prompts(), QStringList{"String Not Found|16|Search Result"});
    QCOMPARE(r.pos(), 0);
}

void TestSearchRules::emptyBoxAsksForATerm()
{
    SearchRig r(QStringLiteral("text"));
    r.search.cmdfindnext_Click();  // no Find yet: Find Next is Find, with an empty box
    QCOMPARE(r.prompts(), QStringList{"Please enter your search term into the Find What box.|0|"});
    QCOMPARE(r.search.state().lblsearch, QString());
    QCOMPARE(r.pos(), 0);
}

void TestSearchRules::hitFarBeyond16Bits()
{
    SearchRig r(QString(40000, QLatin1Char('x')) + QStringLiteral("\nneedle"));
    r.find(QStringLiteral("NEEDLE"));
    QCOMPARE(r.pos(), 40002);
    QCOMPARE(r.selected(), QStringLiteral("needle"));
}

void TestSearchRules::replaceCases_data()
{
    addReplaceCaseRows();
}

void TestSearchRules::replaceCases()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(bool, all);
    QFETCH(QString, expected);
    SearchRig r(text);
    r.chkcase->setChecked(true);  // ignored by both
    r.txtfindwhat->setText(find);
    r.txtreplacewith->setText(with);
    r.undoSlots.snapshot(TextBuffer(u"old snapshot").snapshot());
    QSignalSpy changes(r.panes.get(), &Panes::Changed);
    if (all)
        r.search.cmdreplaceall_Click();
    else
        r.search.cmdreplace_Click();
    QCOMPARE(r.text(), expected);
    QCOMPARE(r.panes->Text(Panes::Wrapping), expected);
    QCOMPARE(r.undoSlots.lbldata(), text);  // taken even when nothing changes
    QCOMPARE(changes.size(), expected == text ? 0 : 1);
    QCOMPARE(Search::replaced(TextBuffer(text).snapshot(), find, with, all).text(), expected);
}

void TestSearchRules::replaceAllAcrossALargeText_data()
{
    // The text is read in windows of 1 Mi characters: hits fall on, just
    // before and across their edges, and none at all.
    QTest::addColumn<QList<qsizetype>>("at");
    constexpr qsizetype kEdge = qsizetype(1) << 20;
    QTest::newRow("across the first edge") << QList<qsizetype>{kEdge - 2};
    QTest::newRow("ending on the edge") << QList<qsizetype>{kEdge - 4, 2 * kEdge + 7};
    QTest::newRow("starting on the edge") << QList<qsizetype>{0, kEdge, 3 * kEdge - 4};
    QTest::newRow("many near edges") << QList<qsizetype>{10, kEdge - 3, kEdge + 1, 2 * kEdge - 1, 3 * kEdge - 4};
    QTest::newRow("none") << QList<qsizetype>{};
}

void TestSearchRules::replaceAllAcrossALargeText()
{
    QFETCH(QList<qsizetype>, at);
    QString text(3 * (qsizetype(1) << 20), QLatin1Char('.'));
    for (qsizetype i = 0; i < text.size(); i += 97)
        text[i] = QLatin1Char('\n');
    for (qsizetype offset : at)
        text.replace(offset, 4, QStringLiteral("NeEd"));
    QString expected = text;
    expected.replace(QStringLiteral("need"), QStringLiteral("<found>"), Qt::CaseInsensitive);
    const TextBuffer::Snapshot original = TextBuffer(text).snapshot();
    const TextBuffer::Snapshot result =
            Search::replaced(original, QStringLiteral("need"), QStringLiteral("<found>"), true);
    QCOMPARE(result.length(), expected.size());
    QVERIFY(result.equals(expected));
    QCOMPARE(original.text(), text);  // the version replaced in is untouched
}

QTEST_MAIN(TestSearchRules)
#include "tst_searchrules.moc"
