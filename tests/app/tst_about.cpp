// The About window: its text, its look, and its two uses (splash and About).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "about/AboutTagquill.h"
#include "app/Definitions.h"
#include "support/TestWindow.h"
#include "widgets/Twips.h"

// QtTest runs each private slot as one test; a slot ending in _data fills the rows that the slot
// of the same name without the suffix then reads with QFETCH.
class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void descriptionByteForByte();
    void fixedGreyUntitledAndNeverMinimized();
    void splashHidesCloseButtonUntilFirstListing();
    void aboutIsModalAndUnloadsOnClose_data();
    void aboutIsModalAndUnloadsOnClose();
};

void TestAbout::descriptionByteForByte()
{
    // The dialog is built straight from the window and control definitions, with no main window
    // around it, so the caption is checked exactly as the class produces it.
    AboutTagquill about(AboutWindowDef::window(), AboutWindowDef::controls());
    const QString text = about.aboutDetailsCaption();
    // The split is on CR LF only, so a bare CR or LF inside the caption would leave two lines
    // joined and fail the exact comparisons below.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10);  // nine lines, each ended by CR LF
    QCOMPARE(lines[0], QStringLiteral("Tagquill is a simple text editor that includes sample code for most of the tags "
                                      "and functions available in ColdFusion 7."));
    QCOMPARE(lines[1], QString());
    QVERIFY(lines[2].startsWith(QStringLiteral("- ")));
    QCOMPARE(lines[3], QStringLiteral("- Portable, standalone application. No installation needed."));
    QCOMPARE(lines[4], QStringLiteral("- Easy to insert, editable code samples available from menu."));
    QCOMPARE(lines[5], QStringLiteral("- Your own code samples can be added by placing them in the CODE folder."));
    QCOMPARE(lines[6], QStringLiteral("   All code files should have a .cfm extension."));
    QCOMPARE(lines[7], QString());
    QVERIFY(lines[8].contains(QRegularExpression(QStringLiteral("[\\w.-]+@[\\w-]+\\.[\\w.]+$"))));
    QCOMPARE(lines[9], QString());
    // The label shows it on separate lines.
    QCOMPARE(about.AboutDetails()->text().count(QLatin1Char('\n')), 9);
}

void TestAbout::fixedGreyUntitledAndNeverMinimized()
{
    TestWindow t;
    AboutTagquill &about = *t.w().loadAbout();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // No title text (the desktop sees none either: checked from outside, as is the icon).
    QCOMPARE(QString::fromUtf8(AboutWindowDef::window().title), QString());
    QCOMPARE(about.windowTitle(), QString());
    // The expected size is 8430 by 3795 twips run through Twips::toPx; equal minimum and maximum
    // sizes on the next line mean the user cannot resize the window.
    QCOMPARE(about.size(), QSize(Twips::toPx(8430), Twips::toPx(3795)));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    auto *title = about.findChild<QLabel *>(QStringLiteral("lblscroll"));
    QCOMPARE(title->text(), QStringLiteral("Tagquill 1.1"));
    QCOMPARE(about.CloseButton()->text(), QStringLiteral("Close"));
    // Whatever the window manager offers, it does not stay minimized, maximized or full screen.
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
        // QTRY_COMPARE polls because the window manager applies a state change asynchronously;
        // each requested state must fall back to no state, with the size unchanged.
        about.setWindowState(state);
        QTRY_COMPARE(about.windowState(), Qt::WindowNoState);
        QCOMPARE(about.size(), QSize(Twips::toPx(8430), Twips::toPx(3795)));
    }
}

void TestAbout::splashHidesCloseButtonUntilFirstListing()
{
    // The window is built but not started, so the hook below is in place before Start runs. The
    // hook overwrites both flags on every call. For them to still be true after Start, the last
    // event pass during Start must have seen the splash up with Close hidden. The splash therefore
    // ends after that pass.
    TestWindow t({}, {}, false);
    bool splashShown = false, closeHidden = false;
    t.host.onProcessEvents = [&] {
        splashShown = t.w().about() && t.w().about()->isVisible();
        closeHidden = splashShown && !t.w().about()->CloseButton()->isVisibleTo(t.w().about());
    };
    QVERIFY(t.Start());
    QVERIFY(splashShown);
    QVERIFY(closeHidden);
    // The first completed listing ended the splash and gave the button back.
    QVERIFY(!t.w().about()->isVisible());
    // isVisibleTo tests the button's own hidden flag relative to its window. It stays meaningful
    // here even though the window itself is no longer shown.
    QVERIFY(t.w().about()->CloseButton()->isVisibleTo(t.w().about()));
}

void TestAbout::aboutIsModalAndUnloadsOnClose_data()
{
    QTest::addColumn<bool>("useCloseBox");
    // The Close button is clicked with the mouse; the close box is simulated by calling close() on
    // the window.
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

void TestAbout::aboutIsModalAndUnloadsOnClose()
{
    QFETCH(bool, useCloseBox);
    TestWindow t;
    for (int round = 0; round < 2; ++round) {
        bool wasModal = false, closeShown = false;
        QString text;
        // trigger() below enters the dialog's modal loop and returns only once the dialog is
        // closed. A zero-delay timer is what lets this check run inside that loop, while the
        // window is up.
        QTimer::singleShot(0, [&] {
            AboutTagquill *about = t.w().about();
            wasModal = about->isModal() && QApplication::activeModalWidget() == about;
            closeShown = about->CloseButton()->isVisible();
            text = about->aboutDetailsCaption();
            if (useCloseBox)
                about->close();
            else
                QTest::mouseClick(about->CloseButton(), Qt::LeftButton);
        });
        t.w().action("cmdabouttagquill")->trigger();  // returns when closed
        QVERIFY(wasModal);
        QVERIFY(closeShown);
        // The text shown is compared with the static description(), the same text
        // descriptionByteForByte checks line by line.
        QCOMPARE(text, AboutTagquill::description());
        // Unloading happens later, so about() becomes null only once events have run. The second
        // round then proves that opening again after an unload builds a working window.
        QTRY_VERIFY(!t.w().about());  // unloaded
    }
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
