// The sample library at work: folder check, menus filled from temporary
// library trees, inserting samples and the Reference menu, through the real
// QMenus and QActions.
#include <QDir>
#include <QListWidget>
#include <QMenu>

#include "about/AboutTagquill.h"
#include "support/FocusedEditor.h"
#include "text/TextDocument.h"
#include "text/TextView.h"
#include "widgets/MenuItemArray.h"

namespace {
// It names the running program's own file: here, this suite's.
const QString kCritical = QStringLiteral("Your copy of Tagquill may have been corrupted.\r"
                                         "You are missing subdirectories containing example files!\r"
                                         "Make sure tst_library is started from a location\r"
                                         "that containes the subdirectories Code, Functions, Tags\r"
                                         "and Documentation or download a fresh copy.");

// Visible item texts of a file-list submenu, as the user sees them.
QStringList Shown(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Opens a top menu and one of its category submenus, as the mouse would.
QMenu *OpenCategory(Tagquill &w, const char *top, const char *category)
{
    QMenu *topMenu = w.menu(QString::fromLatin1(top));
    topMenu->popup(w.mapToGlobal(QPoint(20, 20)));
    QMenu *sub = w.menu(QString::fromLatin1(category));
    sub->popup(w.mapToGlobal(QPoint(120, 40)));
    return sub;
}

void Choose(Tagquill &, QMenu *sub, const QString &text)
{
    for (QAction *a : sub->actions())
        if (a->text() == text && a->isVisible()) {
            a->trigger();
            sub->hide();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no item ") + text));
}
}  // namespace

class TestLibrary : public QObject
{
    Q_OBJECT
private slots:
    void menusListFolders();
    void missingFolderAtStartup_data();
    void missingFolderAtStartup();
    void insertAppendsHeaderAndSample();
    void insertWhileWrapped();
    void insertedSampleKeepsEveryCharacter();
    void sameCaptionTwoCategories();
    void insertFailures_data();
    void insertFailures();
    void referenceRebuiltOnEveryOpening();
    void documentationOpensInViewer();
    void documentationMissingAtRunTime();
    void bigFolder();
};

void TestLibrary::menusListFolders()
{
    TestWindow t({"Tags/Flow Control Tags/cfloop.cfm", "Tags/Flow Control Tags/cfif.cfm",
                  "Tags/Flow Control Tags/CFSWITCH.cfm", "Code/notes.html", "Code/guide.cfm", "Code/guide.txt",
                  "Code/my sample & more.cfm", "Code/Grüße.cfm", "Code/abc", "Code/.hidden.cfm", "Code/sub/inner.cfm"});
    QVERIFY(!t.host.ended());
    QCOMPARE(Shown(t.w().menu("mnuFlowControlTags")), (QStringList{"cfif", "cfloop", "CFSWITCH"}));
    QCOMPARE(Shown(t.w().menu("mnuExamples")), (QStringList{"Grüße", "guide", "guide", "my sample && more", "notes."}));
    MenuItemArray *code = t.w().array("mnuFilesInCode");
    QVERIFY(!code->element(0)->isVisible());
    QStringList captions;
    for (qsizetype i = 1; i < code->Count() + 8; ++i)
        if (code->element(i))
            captions << code->Caption(i);
    QCOMPARE(captions, (QStringList{"Grüße", "guide", "guide", "my sample & more", "notes."}));
    // An empty folder: no visible item at all.
    QCOMPARE(Shown(t.w().menu("mnuXMLFunctions")), QStringList());
    // List1 keeps the last (Code) listing until the next fill.
    QCOMPARE(t.w().controls().List1->count(), 6);
}

void TestLibrary::missingFolderAtStartup_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("splashUp");
    QTest::newRow("first in fill order") << "Functions/Array Functions" << true;
    QTest::newRow("the whole Functions folder") << "Functions" << true;
    QTest::newRow("Code, last") << "Code" << false;
}

void TestLibrary::missingFolderAtStartup()
{
    QFETCH(QString, missing);
    TestWindow t({"Tags/Flow Control Tags/cfloop.cfm"}, {missing}, false);
    bool splashAtBox = false;
    t.host.onBox = [&](const ScriptedHost::Box &) { splashAtBox = t.w().about() && t.w().about()->isVisible(); };
    QVERIFY(!t.Start());
    QCOMPARE(t.host.boxes.size(), 1);
    QCOMPARE(t.host.boxes[0].prompt, kCritical);
    QCOMPARE(t.host.boxes[0].style, 16);
    QCOMPARE(t.host.boxes[0].title, QStringLiteral("Critical Error"));
    QCOMPARE(t.host.endCount, 1);
    QVERIFY(!t.w().isVisible());
    QTEST(splashAtBox, "splashUp");
    if (missing == QLatin1String("Code"))  // every other folder was listed first
        QCOMPARE(Shown(t.w().menu("mnuFlowControlTags")), QStringList{"cfloop"});
}

void TestLibrary::insertAppendsHeaderAndSample()
{
    FocusedEditor e({"Functions/Array Functions/ArrayLen.cfm", "Code/A&B.cfm"});
    WriteFile(e.t.dir.path() + "/Functions/Array Functions/ArrayLen.cfm", "<cfoutput>#ArrayLen(a)#</cfoutput>\r\n");
    e.w().documents().loadText(QStringLiteral("abc"));
    e.Select(1, 0);
    QMenu *sub = OpenCategory(e.w(), "mnuFunctions", "mnuArrayFunctions");
    QCOMPARE(e.w().library().state().CategoryPath, e.t.dir.path() + "/Functions/Array Functions");
    Choose(e.w(), sub, QStringLiteral("ArrayLen"));
    const QString first = QStringLiteral("abc<!--- ArrayLen --->\n<cfoutput>#ArrayLen(a)#</cfoutput>\n");
    QCOMPARE(e.panes().Text(Panes::Unwrapped), first);
    QCOMPARE(e.panes().Text(Panes::Wrapping), first);
    QCOMPARE(e.w().library().state().SelectedFileName, QStringLiteral("ArrayLen.cfm"));
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(0));  // an insertion is a change to save
    QVERIFY(e.t.host.boxes.isEmpty());

    // The sample ended with a line break: the next header starts a line of its own.
    sub = OpenCategory(e.w(), "mnuCode", "mnuExamples");
    Choose(e.w(), sub, QStringLiteral("A&&B"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), first + QStringLiteral("<!--- A&B --->\nsample A&B"));
}

void TestLibrary::insertedSampleKeepsEveryCharacter()
{
    // U+2029, the noncharacters U+FDD0/U+FDD1 and private-use characters are
    // characters like any other: inserted, shown on one line, and saved as they came.
    FocusedEditor e({"Code/para.cfm"});
    const QByteArray sample = QStringLiteral("a\u2029b\uE000c\uFDD0d\uFDD1\r\n").toUtf8();
    WriteFile(e.t.dir.path() + "/Code/para.cfm", sample);
    Choose(e.w(), OpenCategory(e.w(), "mnuCode", "mnuExamples"), QStringLiteral("para"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("<!--- para --->\na\u2029b\uE000c\uFDD0d\uFDD1\n"));
    QCOMPARE(e.panes().document()->lineCount(), 3);
    const QString saved = e.t.dir.path() + QStringLiteral("/saved.cfm");
    e.t.host.saveAnswers.enqueue(saved);
    e.w().action(QStringLiteral("cmdsaveas"))->trigger();
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "<!--- para --->\r\n" + sample);
}

void TestLibrary::insertWhileWrapped()
{
    FocusedEditor e({"Code/empty.cfm"});
    WriteFile(e.t.dir.path() + "/Code/empty.cfm", "");
    e.SetWrapped(true);
    QMenu *sub = OpenCategory(e.w(), "mnuCode", "mnuExamples");
    Choose(e.w(), sub, QStringLiteral("empty"));
    QCOMPARE(e.pane(Panes::Wrapping)->document()->text(), QStringLiteral("<!--- empty --->\n"));
}

void TestLibrary::sameCaptionTwoCategories()
{
    FocusedEditor e({"Functions/List Functions/Same.cfm", "Functions/String Functions/Same.cfm"});
    WriteFile(e.t.dir.path() + "/Functions/String Functions/Same.cfm", "from strings");
    Choose(e.w(), OpenCategory(e.w(), "mnuFunctions", "mnuListFunctions"), QStringLiteral("Same"));
    Choose(e.w(), OpenCategory(e.w(), "mnuFunctions", "mnuStringFunctions"), QStringLiteral("Same"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped),
             QStringLiteral("<!--- Same --->\nsample Same<!--- Same --->\nfrom strings"));
}

void TestLibrary::insertFailures_data()
{
    QTest::addColumn<QString>("file");  // relative to the program folder
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("damage");  // what happens after start-up
    QTest::addColumn<QString>("message");
    const QString ext = QStringLiteral("The selected file does not have the required .cfm extension.\r"
                                       "Check the subdirectory and confirm all file extensions are .cfm");
    QTest::newRow("sample deleted") << "Tags/Debugging Tags/cftrace.cfm"
                                    << "mnuTags"
                                    << "mnuDebuggingTags"
                                    << "delete file" << ext;
    QTest::newRow("not a .cfm") << "Tags/Debugging Tags/readme.txt"
                                << "mnuTags"
                                << "mnuDebuggingTags"
                                << "" << ext;
    QTest::newRow("folder gone, Tags") << "Tags/Debugging Tags/cftrace.cfm"
                                       << "mnuTags"
                                       << "mnuDebuggingTags"
                                       << "delete folder"
                                       << "File Error # 76";
    QTest::newRow("folder gone, Code") << "Code/x.cfm"
                                       << "mnuCode"
                                       << "mnuExamples"
                                       << "delete folder"
                                       << "File Error: Path not found";
    QTest::newRow("a folder, Functions") << "Functions/Other Functions/dir.cfm"
                                         << "mnuFunctions"
                                         << "mnuOtherFunctions"
                                         << "make folder"
                                         << "File Error # 75";
}

void TestLibrary::insertFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    FocusedEditor e({file});
    const QString full = e.t.dir.path() + QLatin1Char('/') + file;
    if (damage == QLatin1String("delete file")) {
        QVERIFY(QFile::remove(full));
    } else if (damage == QLatin1String("delete folder")) {
        QVERIFY(QDir(QFileInfo(full).absolutePath()).removeRecursively());
    } else if (damage == QLatin1String("make folder")) {
        QVERIFY(QFile::remove(full));
        QVERIFY(QDir().mkpath(full));
    }
    e.w().documents().loadText(QStringLiteral("unchanged"));
    QFETCH(QString, top);
    QFETCH(QString, category);
    QMenu *sub = OpenCategory(e.w(), qPrintable(top), qPrintable(category));
    Choose(e.w(), sub, QFileInfo(file).fileName().chopped(4));
    QCOMPARE(e.t.host.boxes.size(), 1);
    QTEST(e.t.host.boxes[0].prompt, "message");
    QCOMPARE(e.t.host.boxes[0].style, 0);
    QCOMPARE(e.t.host.boxes[0].title, QString());
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("unchanged"));
    QCOMPARE(e.w().documents().state().DocumentSaved, quint8(1));
}

void TestLibrary::referenceRebuiltOnEveryOpening()
{
    TestWindow t({"Documentation/Array Functions.txt", "Documentation/Getting Started.txt"});
    QMenu *reference = t.w().menu("mnuManuals");
    QMenu *docs = t.w().menu("mnuDocumentation");
    QCOMPARE(Shown(docs), QStringList{"-"});  // not filled at start-up
    reference->popup(QPoint(0, 0));
    reference->hide();
    QCOMPARE(Shown(docs), (QStringList{"Array Functions", "Getting Started"}));
    reference->popup(QPoint(0, 0));
    reference->hide();
    QCOMPARE(Shown(docs), (QStringList{"Array Functions", "Getting Started"}));  // never doubled
    QCOMPARE(docs->actions().size(), 3);
    WriteFile(t.dir.path() + "/Documentation/Zeta.txt", "z");
    QFile::remove(t.dir.path() + "/Documentation/Array Functions.txt");
    reference->popup(QPoint(0, 0));
    reference->hide();
    QCOMPARE(Shown(docs), (QStringList{"Getting Started", "Zeta"}));
    QCOMPARE(docs->actions().size(), 3);

    // A name too short for an item leaves a gap in the indexes; the items
    // after it still go when their files do.
    WriteFile(t.dir.path() + "/Documentation/ab", "short");
    reference->popup(QPoint(0, 0));
    reference->hide();
    QCOMPARE(Shown(docs), (QStringList{"Getting Started", "Zeta"}));
    QFile::remove(t.dir.path() + "/Documentation/Zeta.txt");
    QFile::remove(t.dir.path() + "/Documentation/Getting Started.txt");
    reference->popup(QPoint(0, 0));
    reference->hide();
    QCOMPARE(Shown(docs), QStringList());
    QCOMPARE(docs->actions().size(), 1);
}

void TestLibrary::documentationOpensInViewer()
{
    const QString odd = QStringLiteral("odd name ; $(rm -rf x) `id` \"q\" 'a'.txt");
    TestWindow t({"Documentation/guide.txt", "Documentation/notes.rtf", "Documentation/" + odd});
    QMenu *reference = t.w().menu("mnuManuals");
    reference->popup(QPoint(0, 0));
    QMenu *docs = t.w().menu("mnuDocumentation");
    docs->popup(QPoint(50, 0));
    QCOMPARE(t.w().library().state().CategoryPath, t.dir.path() + "/Documentation");
    Choose(t.w(), docs, QStringLiteral("guide"));
    Choose(t.w(), docs, QStringLiteral("notes"));
    Choose(t.w(), docs, odd.chopped(4));
    reference->hide();
    const QString folder = t.dir.path() + "/Documentation/";
    QCOMPARE(t.host.viewerCalls, (QStringList{folder + "guide.txt", folder + "notes.txt", folder + odd}));
    QCOMPARE(t.w().library().state().SelectedFileName, odd);
    QVERIFY(t.host.boxes.isEmpty());

    t.host.viewerStarts = false;
    docs->popup(QPoint(50, 0));
    Choose(t.w(), docs, QStringLiteral("guide"));
    QCOMPARE(t.host.boxes.size(), 1);
    QCOMPARE(t.host.boxes[0].prompt, "No text viewer could be started to show\r" + folder + "guide.txt");
    QCOMPARE(t.host.boxes[0].style, 16);
}

void TestLibrary::documentationMissingAtRunTime()
{
    FocusedEditor e({"Documentation/guide.txt"});
    QTest::keyClicks(e.visiblePane(), QStringLiteral("unsaved work"));
    QVERIFY(QDir(e.t.dir.path() + "/Documentation").removeRecursively());
    QMenu *reference = e.w().menu("mnuManuals");
    reference->popup(QPoint(0, 0));
    reference->hide();
    QCOMPARE(e.t.host.boxes.size(), 1);
    QCOMPARE(e.t.host.boxes[0].prompt, kCritical);
    QVERIFY(!e.t.host.ended());  // the work is kept
    QVERIFY(e.w().isVisible());
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("unsaved work"));
    QCOMPARE(Shown(e.w().menu("mnuDocumentation")), QStringList());
}

void TestLibrary::bigFolder()
{
    TestWindow t({}, {}, false);
    for (int i = 0; i < 5000; ++i)
        WriteFile(t.dir.path() + QStringLiteral("/Code/sample%1.cfm").arg(i, 4, 10, QLatin1Char('0')), "");
    QVERIFY(t.Start());
    QCOMPARE(t.w().array("mnuFilesInCode")->Count(), 5001);
    QCOMPARE(t.w().array("mnuFilesInCode")->Caption(5000), QStringLiteral("sample4999"));
}

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
