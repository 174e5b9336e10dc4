// How the two windows look on a desktop: the faces standing in for the
// Windows fonts, every caption fitting its control in the font it got, and
// access keys underlined only where they work, message boxes wide enough for
// their title, and the window's outer size once it is framed.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "about/AboutTagquill.h"
#include "app/Definitions.h"
#include "host/QtHost.h"
#include "support/FocusedEditor.h"
#include "text/TextView.h"
#include "widgets/Fonts.h"
#include "widgets/OuterSize.h"
#include "widgets/WindowBuilder.h"

namespace {
QString Describe(const QWidget *w, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.section(QLatin1Char('\n'), 0, 0));
}

// Where the caption of a control goes short of room, if it does.
QStringList CaptionFaults(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetrics fm(w->font());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap()) {  // grows downwards: all its lines must show
                if (label->heightForWidth(label->width()) > label->contentsRect().height())
                    faults << Describe(w, label->text()) + QStringLiteral(" is cut at the bottom");
            } else {
                for (const QString &line : label->text().split(QLatin1Char('\n')))
                    if (fm.horizontalAdvance(line) > label->contentsRect().width())
                        faults << Describe(w, line)
                                          + QStringLiteral(": %1 px of text in %2 px")
                                                    .arg(fm.horizontalAdvance(line))
                                                    .arg(label->contentsRect().width());
            }
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            // The text goes beside the indicator, where the style draws it.
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            const int room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
            const int text = fm.size(Qt::TextShowMnemonic, check->text()).width();
            if (text > room)
                faults << Describe(w, check->text()) + QStringLiteral(": %1 px of text in %2 px").arg(text).arg(room);
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            // The text is drawn inside the button's bevel.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (button->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const int text = fm.size(Qt::TextShowMnemonic, button->text()).width();
            if (text > room)
                faults << Describe(w, button->text()) + QStringLiteral(": %1 px of text in %2 px").arg(text).arg(room);
        } else {
            continue;
        }
        // Nor may a caption run under its neighbours.
        for (QWidget *other : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != w && other->isVisibleTo(window) && w->geometry().intersects(other->geometry()))
                faults << Describe(w, w->property("text").toString()) + QStringLiteral(" runs under ")
                                  + other->objectName();
    }
    return faults;
}
}  // namespace

class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void facesFromDeclaredPackages_data();
    void facesFromDeclaredPackages();
    void captionsFitTheirControls();
    void buttonsUnderlineOnlyTheirAccessKeys_data();
    void buttonsUnderlineOnlyTheirAccessKeys();
    void captionWithoutAccessKey_data();
    void captionWithoutAccessKey();
    void messageBoxesShowTheirWholeTitle_data();
    void messageBoxesShowTheirWholeTitle();
    void outerSizeOnceFramed_data();
    void outerSizeOnceFramed();
};

void TestLooks::facesFromDeclaredPackages_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("fixedPitch");
    QTest::addColumn<int>("minWeight");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans" << false << int(QFont::Normal);
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans" << false << int(QFont::Normal);
    QTest::newRow("Arial Black") << "Arial Black"
                                 << "Liberation Sans" << false << int(QFont::Bold);
    QTest::newRow("Fixedsys") << "Fixedsys"
                              << "DejaVu Sans Mono" << true << int(QFont::Normal);
}

void TestLooks::facesFromDeclaredPackages()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    QFETCH(bool, fixedPitch);
    QFETCH(int, minWeight);
    if (QFontDatabase::families().contains(face))
        QSKIP("the named face itself is installed here");
    const QFont font = resolveFont(face, 9);
    const QFontInfo used(font);
    QCOMPARE(used.family(), family);
    QCOMPARE(used.fixedPitch(), fixedPitch);
    QVERIFY(used.weight() >= minWeight);
    QVERIFY(!used.italic());
    const QFontMetrics fm(font);
    QCOMPARE(fm.horizontalAdvance(QLatin1Char('i')) == fm.horizontalAdvance(QLatin1Char('W')), fixedPitch);
}

void TestLooks::captionsFitTheirControls()
{
    FocusedEditor e;
    // The read-out at its widest: line and column of five digits.
    const QString line(99998, QLatin1Char('x'));
    e.w().documents().loadText(QString(99998, QLatin1Char('\n')) + line);
    e.panes().SetSelStart(Panes::Unwrapped, e.panes().length());
    QTest::mouseMove(e.pane(Panes::Unwrapped)->viewport(), QPoint(10, 10));
    QCOMPARE(e.w().controls().lblRow->text(), QStringLiteral("Line: 99999"));
    QCOMPARE(e.w().controls().lblCol->text(), QStringLiteral("Col: 99999"));

    AboutTagquill about(AboutWindowDef::window(), AboutWindowDef::controls());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    const QStringList faults = CaptionFaults(&e.w()) + CaptionFaults(&about);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLooks::buttonsUnderlineOnlyTheirAccessKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");  // an '&' is drawn as an underline under the next letter
    QTest::addColumn<QKeySequence>("key");
    // Alt+F and Alt+A belong to the menu bar's "&File" and "&About".
    QTest::newRow("find") << "find"
                          << "Find" << QKeySequence();
    QTest::newRow("cmdreplaceall") << "cmdreplaceall"
                                   << "Replace All" << QKeySequence();
    QTest::newRow("cmdreplace") << "cmdreplace"
                                << "&Replace" << QKeySequence(Qt::ALT | Qt::Key_R);
}

void TestLooks::buttonsUnderlineOnlyTheirAccessKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    TestWindow t;
    auto *b = qobject_cast<QPushButton *>(t.w().controls().byName.value(button));
    QVERIFY(b);
    QCOMPARE(b->text(), text);
    QCOMPARE(b->shortcut(), key);
}

void TestLooks::captionWithoutAccessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first letter") << "&Find"
                                  << "Find";
    QTest::newRow("inside") << "Replace &All"
                            << "Replace All";
    QTest::newRow("a literal ampersand") << "A && B"
                                         << "A & B";
    QTest::newRow("an ampersand at the end") << "Tail&"
                                             << "Tail&";
    QTest::newRow("none") << "Close"
                          << "Close";
}

void TestLooks::captionWithoutAccessKey()
{
    QFETCH(QString, caption);
    QTEST(withoutAccessKey(caption), "shown");
}

void TestLooks::messageBoxesShowTheirWholeTitle_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::newRow("Search Result") << "String Not Found" << 16 << "Search Result";
    QTest::newRow("File Save Notice") << "Save this file before you exit?" << 67 << "File Save Notice";
    QTest::newRow("no title") << "Done" << 0 << "";
    QTest::newRow("a long title") << "x" << 0 << "Unkown error while saving file, and more words in its title";
}

void TestLooks::messageBoxesShowTheirWholeTitle()
{
    QFETCH(QString, prompt);
    QFETCH(int, style);
    QFETCH(QString, title);
    QtHost host;
    int width = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        width = box->width();
        shownTitle = box->windowTitle();
        box->buttons().constFirst()->click();
    });
    host.MessageBox(prompt, MsgStyle(style), title);
    QCOMPARE(shownTitle, title.isEmpty() ? QStringLiteral("Tagquill") : title);
    // A window manager's title bar: the title in a bold face, beside the
    // window's icon and three buttons about as wide as the bar is high.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(width >= QFontMetrics(font).horizontalAdvance(shownTitle) + 4 * bar,
             qPrintable(QStringLiteral("%1 px wide").arg(width)));
}

void TestLooks::outerSizeOnceFramed_data()
{
    QTest::addColumn<bool>("framed");
    QTest::newRow("framed") << true;
    QTest::newRow("no frame") << false;
}

void TestLooks::outerSizeOnceFramed()
{
    QFETCH(bool, framed);
    QWidget window(nullptr, framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    window.resize(300, 200);  // as X11 does before the frame is known: the client's size
    window.move(40, 30);
    new OuterSizeOnceFramed(&window, QSize(300, 200));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry() != window.geometry(), framed);
    // Framed: frame and client together take the size, where the window was put.
    // Without a frame the window keeps its size.
    QTRY_COMPARE(window.frameGeometry(), QRect(40, 30, 300, 200));
    QCOMPARE(window.geometry().size() == QSize(300, 200), !framed);
    if (framed) {
        // A window manager still placing the window gives it a size of its own: set back.
        window.resize(250, 150);
        QTRY_COMPARE(window.frameGeometry(), QRect(40, 30, 300, 200));
    }
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
