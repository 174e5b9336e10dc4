// CFML colouring in the views: colours that read, only the lines in sight
// styled, states from checkpoints on a large document, tooltips, and text
// documents left plain.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "editor/Panes.h"
#include "support/TestWindow.h"
#include "syntax/CfmlStyler.h"
#include "text/TextDocument.h"
#include "text/TextView.h"

namespace {
// The background scan of 50 MB: a few seconds, many more under the sanitizers
// on a busy machine. The wait is for the colours, not a measure of speed.
constexpr int kScanWaitMs = 90000;
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours as WCAG 2 defines it.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// How many pixels of the image are exactly this colour: the solid parts of glyphs.
qsizetype pixelsOf(const QImage &image, const QColor &colour)
{
    qsizetype n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

struct StyledView
{
    CfmlStyler styler;
    TextView view;
    explicit StyledView(const QString &text)
    {
        view.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11));
        view.document()->setText(text);
        view.setStyler(&styler);
        // As in the program: bars that come and go would lay every line out again.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.resize(500, 300);
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            qFatal("view not active");
        view.setFocus();
        QTest::qWait(20);
    }
    ~StyledView() { view.setStyler(nullptr); }
    int rows() const { return view.viewport()->height() / view.fontMetrics().lineSpacing() + 2; }
};
}  // namespace

class TestColouring : public QObject
{
    Q_OBJECT
private slots:
    void coloursReadOnTheirBackground_data();
    void coloursReadOnTheirBackground();
    void onlyVisibleLinesAndCheckpoints();
    void tooltipGivesTheSyntax();
    void compositionShowsItsLinePlain();
    void typingACommentRecoloursTheLinesBelow();
    void selectionOverColours_data();
    void selectionOverColours();
    void textDocumentsStayPlain();
    void functionsTheDocumentDefinesAreNotMarked();
};

void TestColouring::coloursReadOnTheirBackground_data()
{
    QTest::addColumn<QColor>("background");
    for (const char *name : {"#ffffff", "#f0f0f0", "#e8e8e8", "#1e1e1e", "#2a2a2a", "#353535"})
        QTest::newRow(name) << QColor(QLatin1String(name));
}

void TestColouring::coloursReadOnTheirBackground()
{
    QFETCH(QColor, background);
    const bool dark = CfmlStyler::isDark(background);
    QCOMPARE(dark, background.lightness() < 128);
    for (int k = 0; k < CfmlStyler::kKinds; ++k) {
        const double ratio = contrast(CfmlStyler::colourOf(Cfml::Kind(k), dark), background);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("kind %1: %2:1").arg(k).arg(ratio)));
    }
    // A view on that background takes the matching colours.
    QPalette palette;
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, dark ? Qt::white : Qt::black);
    StyledView s(QStringLiteral("<cfoutput>#Now()#</cfoutput>"));
    s.view.setPalette(palette);
    QTest::qWait(20);
    const QImage shown = s.view.viewport()->grab().toImage();
    QVERIFY(pixelsOf(shown, CfmlStyler::colourOf(Cfml::Kind::CfTag, dark)) > 0);
    QCOMPARE(pixelsOf(shown, CfmlStyler::colourOf(Cfml::Kind::CfTag, !dark)), 0);
}

void TestColouring::onlyVisibleLinesAndCheckpoints()
{
    // About 50 MB of CFML, opened by a comment that the last line is still inside.
    const QString block = QStringLiteral("<cfset total = ArrayLen(items) + 1>\n"
                                         "<cfoutput query=\"q\">#q.name# costs ###NumberFormat(q.price)#</cfoutput>\n"
                                         "<table><tr><td class=\"cell\">text between tags</td></tr></table>\n");
    QString text = QStringLiteral("<!--- the whole file is commented out\n");
    text.reserve(50 * 1000 * 1000 + block.size());
    while (text.size() < 50 * 1000 * 1000)
        text += block;
    text += QStringLiteral("<cfif x>the last line</cfif>");
    StyledView s(text);
    const qsizetype lines = s.view.document()->lineCount();
    QVERIFY2(s.view.linesStyled() <= s.rows(), qPrintable(QString::number(s.view.linesStyled())));
    QCOMPARE(s.view.linesScanned(), 0);

    // The states of the whole text are followed aside, on another thread, from
    // the moment it is shown: the first jump to the end does not wait for
    // that scan. The end shows at once, plain if the scan is not there yet,
    // and takes its colours when it is, following at most the lines after
    // the last checkpoint itself.
    qsizetype styled = s.view.linesStyled();
    QTest::keyClick(&s.view, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(s.view.firstVisibleLine() > lines - s.rows());
    const QColor comment = CfmlStyler::colourOf(Cfml::Kind::Comment, false);
    // Plain text shows thousands of pixels in the text colour; coloured, only the caret does.
    const QColor plain = s.view.palette().color(QPalette::Text);
    const qsizetype caret = s.view.caretRect().height() * 2;
    if (s.view.coloursPending())
        QVERIFY(pixelsOf(s.view.viewport()->grab().toImage(), plain) > 10 * caret);
    QTRY_VERIFY_WITH_TIMEOUT(!s.view.coloursPending(), kScanWaitMs);
    // The state carried over 50 MB: the last lines are inside the comment.
    const QImage end = s.view.viewport()->grab().toImage();
    QVERIFY(pixelsOf(end, comment) > 0);
    QVERIFY(pixelsOf(end, plain) <= caret);
    QCOMPARE(pixelsOf(end, CfmlStyler::colourOf(Cfml::Kind::CfTag, false)), 0);
    QVERIFY2(s.view.linesScanned() <= 1024, qPrintable(QString::number(s.view.linesScanned())));
    QVERIFY(s.view.linesStyled() - styled <= 2 * s.rows());

    // Back to the top and down again: from the nearest checkpoint only.
    QTest::keyClick(&s.view, Qt::Key_Home, Qt::ControlModifier);
    QTest::qWait(20);
    qsizetype scanned = s.view.linesScanned();
    styled = s.view.linesStyled();
    QTest::keyClick(&s.view, Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(20);
    QVERIFY2(s.view.linesScanned() - scanned <= 1024, qPrintable(QString::number(s.view.linesScanned() - scanned)));
    QVERIFY(s.view.linesStyled() - styled <= s.rows());

    // A key typed near the end: that line styled again, no long scan.
    scanned = s.view.linesScanned();
    styled = s.view.linesStyled();
    QTest::keyClicks(&s.view, QStringLiteral("x"));
    QTest::qWait(20);
    QVERIFY(s.view.linesScanned() - scanned <= 1024);
    QVERIFY2(s.view.linesStyled() - styled <= 2, qPrintable(QString::number(s.view.linesStyled() - styled)));

    // Closing the comment at the top changes how the end is coloured. The
    // states after the edit are followed again aside, not here: the view
    // shows the end plain meanwhile and follows few lines itself.
    scanned = s.view.linesScanned();
    s.view.document()->replace(5, 0, QStringLiteral(" --->"));
    QTest::qWait(20);
    QTRY_VERIFY_WITH_TIMEOUT(!s.view.coloursPending(), kScanWaitMs);
    QVERIFY2(s.view.linesScanned() - scanned <= 1024, qPrintable(QString::number(s.view.linesScanned() - scanned)));
    QImage reopened = s.view.viewport()->grab().toImage();
    QVERIFY(pixelsOf(reopened, CfmlStyler::colourOf(Cfml::Kind::CfTag, false)) > 0);
    // And a new line at the top, which moves every line after it: the same.
    scanned = s.view.linesScanned();
    s.view.document()->replace(0, 0, QStringLiteral("\n"));
    QTest::qWait(20);
    QTRY_VERIFY_WITH_TIMEOUT(!s.view.coloursPending(), kScanWaitMs);
    QVERIFY2(s.view.linesScanned() - scanned <= 1024, qPrintable(QString::number(s.view.linesScanned() - scanned)));
    reopened = s.view.viewport()->grab().toImage();
    QVERIFY(pixelsOf(reopened, CfmlStyler::colourOf(Cfml::Kind::CfTag, false)) > 0);
    QVERIFY(s.view.firstVisibleLine() > lines - s.rows());
}

void TestColouring::tooltipGivesTheSyntax()
{
    const QString line = QStringLiteral("<cfset a = ArrayAppend(b, 1)> plain words");
    StyledView s(line);
    auto tipAt = [&](qsizetype offset) {
        QToolTip::hideText();
        const QPoint at = s.view.rectAt(offset).center() + QPoint(2, 0);
        QHelpEvent help(QEvent::ToolTip, at, s.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(s.view.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString function = tipAt(line.indexOf(QLatin1String("Append")));
    QVERIFY2(function.contains(QLatin1String("ArrayAppend(array, value)")), qPrintable(function));
    QVERIFY(function.contains(QLatin1String("after the last element")));
    const QString tag = tipAt(2);
    QVERIFY2(tag.contains(QLatin1String("cfset")), qPrintable(tag));
    // Over plain text the tooltip goes away.
    tipAt(line.indexOf(QLatin1String("words")));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestColouring::compositionShowsItsLinePlain()
{
    // An input method's text stands in the line before it is committed: the
    // styles, made for the line without it, would land on the wrong characters.
    StyledView s(QStringLiteral("<cfoutput>#Now()#</cfoutput>"));
    const QColor tag = CfmlStyler::colourOf(Cfml::Kind::CfTag, false);
    s.view.setSelection(10, 10);
    QVERIFY(pixelsOf(s.view.viewport()->grab().toImage(), tag) > 0);
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QApplication::sendEvent(&s.view, &preedit);
    QTest::qWait(20);
    QCOMPARE(pixelsOf(s.view.viewport()->grab().toImage(), tag), 0);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(&s.view, &commit);
    QTest::qWait(20);
    QCOMPARE(s.view.document()->text(), QStringLiteral("<cfoutput>x#Now()#</cfoutput>"));
    QVERIFY(pixelsOf(s.view.viewport()->grab().toImage(), tag) > 0);
}

void TestColouring::typingACommentRecoloursTheLinesBelow()
{
    // What the screen shows, not a fresh rendering: a key that changes the
    // state at the end of its line must repaint the lines after it too.
    StyledView s(QStringLiteral("<cfset a = 1>\n<cfset b = 2>\n<cfset c = 3>"));
    const QColor tag = CfmlStyler::colourOf(Cfml::Kind::CfTag, false);
    const QColor comment = CfmlStyler::colourOf(Cfml::Kind::Comment, false);
    auto shown = [&] {
        QTest::qWait(20);
        return s.view.screen()->grabWindow(s.view.winId()).toImage();
    };
    QVERIFY(pixelsOf(shown(), tag) > 0);
    s.view.setSelection(0, 0);
    QTest::keyClicks(&s.view, QStringLiteral("<!--- "));
    QImage image = shown();
    QCOMPARE(pixelsOf(image, tag), 0);
    QVERIFY(pixelsOf(image, comment) > 0);
    // And closing it brings the tags back below.
    QTest::keyClick(&s.view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&s.view, QStringLiteral(" --->"));
    s.view.setSelection(0, 0);
    QTest::keyClick(&s.view, Qt::Key_Delete);
    image = shown();
    QVERIFY(pixelsOf(image, tag) > 0);
}

void TestColouring::selectionOverColours_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("latin") << QStringLiteral("<cfset a = 1> caf\u00e9 na\u0308ive");
    QTest::newRow("tabs") << QStringLiteral("<cfset\ta = 1>\t\tplain");
    // Right-to-left text takes another way to the screen; it is coloured all the same.
    QTest::newRow("right to left") << QStringLiteral("<cfset a = 1> \u05e9\u05dc\u05d5\u05dd");
}

void TestColouring::selectionOverColours()
{
    QFETCH(QString, line);
    StyledView s(line + QStringLiteral("\n<cfoutput>#Now()#</cfoutput>\n<cfthread name=\"t\">"));
    QPalette palette = s.view.palette();
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xc0));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xd7, 0x00));
    s.view.setPalette(palette);
    const QColor tag = CfmlStyler::colourOf(Cfml::Kind::CfTag, false);
    const QColor unknown = CfmlStyler::colourOf(Cfml::Kind::UnknownCfTag, false);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor selected = palette.color(QPalette::HighlightedText);
    QImage image = s.view.viewport()->grab().toImage();
    const qsizetype tagAlone = pixelsOf(image, tag);
    QVERIFY(tagAlone > 0);
    QVERIFY(pixelsOf(image, unknown) > 0);  // the name and its wave
    QCOMPARE(pixelsOf(image, selected), 0);

    // The first line selected: its tag turns to the selection's colours, the
    // tag of the next line keeps its own.
    s.view.setSelection(0, line.size());
    image = s.view.viewport()->grab().toImage();
    QVERIFY(pixelsOf(image, highlight) > 0);
    QVERIFY(pixelsOf(image, selected) > 0);
    const qsizetype tagRest = pixelsOf(image, tag);
    QVERIFY2(tagRest > 0 && tagRest < tagAlone, qPrintable(QStringLiteral("%1 of %2").arg(tagRest).arg(tagAlone)));
    // A selection that ends inside a tag splits its colours there.
    s.view.setSelection(0, 3);
    image = s.view.viewport()->grab().toImage();
    QVERIFY(pixelsOf(image, selected) > 0);
    QVERIFY(pixelsOf(image, tag) > tagRest);
}

void TestColouring::textDocumentsStayPlain()
{
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("reference.txt"));
    const QString cfm = dir.filePath(QStringLiteral("page.cfm"));
    for (const QString &path : {txt, cfm}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<cfoutput>#Now()#</cfoutput>\r\n");
    }
    TestWindow t;
    Panes &panes = t.w().panes();
    QVERIFY(panes.widget(Panes::Unwrapped)->styler());  // a new document is CFML
    QCOMPARE(panes.widget(Panes::Wrapping)->styler(), panes.widget(Panes::Unwrapped)->styler());
    t.host.openAnswers.enqueue(txt);
    t.w().action(QStringLiteral("cmdopen"))->trigger();
    QCOMPARE(panes.Text(Panes::Unwrapped), QStringLiteral("<cfoutput>#Now()#</cfoutput>\n"));
    QVERIFY(!panes.widget(Panes::Unwrapped)->styler());
    QVERIFY(!panes.widget(Panes::Wrapping)->styler());
    t.host.openAnswers.enqueue(cfm);
    t.w().action(QStringLiteral("cmdopen"))->trigger();
    QVERIFY(panes.widget(Panes::Unwrapped)->styler());
    QVERIFY(panes.widget(Panes::Wrapping)->styler());
}

// A page's own trace() is no later built-in: once the page defines it, its calls lose their mark.
void TestColouring::functionsTheDocumentDefinesAreNotMarked()
{
    TestWindow t;
    TextView *pane = t.w().panes().widget(Panes::Unwrapped);
    const QColor unknown = CfmlStyler::colourOf(Cfml::Kind::UnknownFunction,
                                                CfmlStyler::isDark(pane->palette().color(QPalette::Base)));
    const auto marked = [&] { return pixelsOf(pane->viewport()->grab().toImage(), unknown); };
    pane->document()->setText(u"<cfset trace(1)>\n");
    QTRY_VERIFY_WITH_TIMEOUT(marked() > 0, 5000);
    pane->document()->replace(pane->document()->length(), 0, u"<cffunction name=\"trace\"></cffunction>\n");
    QTRY_COMPARE_WITH_TIMEOUT(marked(), 0, 5000);
    pane->document()->replace(0, 0, u"<cfset ArrayContains(a, 1)>\n");
    QTRY_VERIFY_WITH_TIMEOUT(marked() > 0, 5000);
}

QTEST_MAIN(TestColouring)
#include "tst_colouring.moc"
