// New, Open, Save and Save As: every prompt path with scripted answers, and
// real files that must never lose a byte.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/DocumentFiles.h"
#include "document/TextCodec.h"
#include "document/TextFile.h"
#include "editor/EditCommands.h"
#include "support/FocusedEditor.h"

namespace {
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString Fixture(const QString &name) { return QStringLiteral(TEST_DATA_DIR "/") + name; }

struct Docs : FocusedEditor {
    QTemporaryDir files;
    QString Path(const QString &name) { return files.path() + QLatin1Char('/') + name; }
    QString Write(const QString &name, const QByteArray &bytes)
    {
        WriteFile(Path(name), bytes);
        return Path(name);
    }
    void Trigger(const char *item) { w().action(QString::fromLatin1(item))->trigger(); }
    void Open(const QString &path)
    {
        t.host.openAnswers.enqueue(path);
        Trigger("cmdopen");
    }
    void SaveAs(const QString &path)
    {
        t.host.saveAnswers.enqueue(path);
        Trigger("cmdsaveas");
    }
    QString Text() { return panes().Text(panes().ActedOn()); }
    QStringList Prompts()
    {
        QStringList out;
        for (const auto &b : t.host.boxes)
            out << QStringLiteral("%1|%2|%3").arg(b.prompt).arg(b.style).arg(b.title);
        return out;
    }
};
}  // namespace

class TestDocumentFiles : public QObject {
    Q_OBJECT
private slots:
    void roundTripAddsOneLineBreak_data();
    void roundTripAddsOneLineBreak();
    void fiftyMegabytesRoundTrip();
    void newPaths();
    void newYesRunsSaveAndStops();
    void openPromptsAndDialog();
    void openYesRunsSaveAs();
    void cfmStampAndTitle();
    void openFailures_data();
    void openFailures();
    void saveConfirmationAndCycle();
    void saveWithoutPathGoesToSaveAs();
    void saveFailureKeepsFlagAndFile();
    void saveAsFailures_data();
    void saveAsFailures();
    void diskFullKeepsOldFile();
    void symlinkHardLinkAndMode();
    void strangeFileName();
    void wrappedSavesTxteditor2();
    void snapshotSurvivesNewAndOpen();
};

void TestDocumentFiles::roundTripAddsOneLineBreak_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("expected");  // empty: the original plus its own line break
    for (const char *name : {"empty.txt", "crlf.cfm", "lf.cfm", "no-final-break.txt", "ends-with-blank-line.txt",
                             "utf8.txt", "utf8-bom.txt", "utf16le-bom.txt", "cp1252.txt", "c1-bytes.txt",
                             "every-byte.bin", "nul-bytes.txt", "invalid-utf8.txt", "line-separator.txt"})
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray();
    QTest::newRow("mixed-breaks.txt") << "mixed-breaks.txt" << QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n");
    QTest::newRow("lone-cr.txt") << "lone-cr.txt" << QByteArray("mac\rstyle\r\r");
}

void TestDocumentFiles::roundTripAddsOneLineBreak()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, expected);
    Docs d;
    const QByteArray original = Bytes(Fixture(fixture));
    const QString source = d.Write(fixture, original);
    d.Open(source);
    QCOMPARE(d.Prompts(), QStringList());
    const QString copy = d.Path(QStringLiteral("copy-") + fixture);
    d.SaveAs(copy);
    QCOMPARE(d.Prompts(), QStringList());
    if (expected.isEmpty()) {
        const TextFormat format = d.w().documents().Format();
        QByteArray lineBreak = format.lineBreak == LineBreak::Lf ? "\n" : format.lineBreak == LineBreak::Cr ? "\r" : "\r\n";
        if (format.encoding == TextEncoding::Utf16LE)
            lineBreak = QByteArray("\r\0\n\0", 4);
        expected = original + lineBreak;
    }
    QCOMPARE(Bytes(copy), expected);
    QCOMPARE(Bytes(source), original);  // opening changes nothing on disk
}

void TestDocumentFiles::fiftyMegabytesRoundTrip()
{
    Docs d;
    QByteArray original;
    original.reserve(51 << 20);
    const QByteArray line = QStringLiteral("<cfoutput>#Len(\"Grüße\")# – line\t%1</cfoutput>\r\n").toUtf8();
    for (int i = 0; original.size() < (50 << 20); ++i)
        original += QByteArray(line).replace("%1", QByteArray::number(i));
    const QString big = d.Write(QStringLiteral("big.cfm"), original);
    d.Open(big);
    QCOMPARE(d.Prompts(), QStringList());
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QCOMPARE(d.Prompts(), QStringList{"Save changes to " + big + "?|67|File Save Confirmation"});
    const QByteArray saved = Bytes(big);
    QCOMPARE(saved.size(), original.size() + 2);
    QVERIFY(saved == original + "\r\n");
}

void TestDocumentFiles::newPaths()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("a.cfm"), "text\r\n");
    d.Open(file);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    d.Trigger("cmdnew");  // unchanged: no question
    QCOMPARE(d.Prompts(), QStringList());
    QCOMPARE(d.panes().Text(Panes::Unwrapped), QString());
    QCOMPARE(d.panes().Text(Panes::Wrapping), QString());
    QCOMPARE(d.w().windowTitle(), QStringLiteral("Untitled - Tagquill"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(d.w().state().DocumentPath, file);  // kept: Save offers that file
    QCOMPARE(d.w().state().DocumentSaved, quint8(1));

    QTest::keyClicks(d.visiblePane(), QStringLiteral("draft"));
    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Trigger("cmdnew");
    QCOMPARE(d.Prompts(), QStringList{"File not Saved, Save changes|20|File Save Error"});
    QCOMPARE(d.w().state().MsgResult, qint16(MsgAnswer::No));
    QCOMPARE(d.Text(), QString());
    QCOMPARE(d.w().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::newYesRunsSaveAndStops()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("b.cfm"), "old\r\n");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("new "));
    d.t.host.answers << MsgAnswer::Yes << MsgAnswer::Yes;  // New's question, then Save's confirmation
    d.Trigger("cmdnew");
    QCOMPARE(d.Prompts(), (QStringList{"File not Saved, Save changes|20|File Save Error",
                                       "Save changes to " + file + "?|67|File Save Confirmation"}));
    QCOMPARE(d.Text(), QStringLiteral("new old\n"));  // still on screen
    QCOMPARE(Bytes(file), QByteArray("new old\r\n\r\n"));
    QCOMPARE(d.w().state().DocumentSaved, quint8(1));
    d.Trigger("cmdnew");  // saved now: empties without a question
    QCOMPARE(d.t.host.boxes.size(), 2);
    QCOMPARE(d.Text(), QString());
}

void TestDocumentFiles::openPromptsAndDialog()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("page.cfm"), "page");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("unsaved"));
    d.t.host.answers.enqueue(MsgAnswer::Cancel);
    d.Trigger("cmdopen");  // Cancel still shows the dialog; cancelling it changes nothing
    QCOMPARE(d.Prompts(), QStringList{"Save changes to current file?|67|File Save Confirmation"});
    QCOMPARE(d.w().state().MsgResult, qint16(0));  // that answer is not stored
    QCOMPARE(d.t.host.dialogs.size(), 1);
    const FileDialogRequest &open = d.t.host.dialogs[0];
    QCOMPARE(open.filter, QStringLiteral("ColdFusion files|*.CFM|HTML files|*.HTML|HTM files|*.HTM|All files|*.*"));
    QCOMPARE(open.defaultExtension, QStringLiteral("cfm"));
    QVERIFY(open.mustExist);
    QCOMPARE(d.Text(), QStringLiteral("unsaved"));
    QCOMPARE(d.w().windowTitle(), QStringLiteral("Tagquill 1.1"));

    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Open(file);
    QCOMPARE(d.Text(), QStringLiteral("page"));
    QCOMPARE(d.w().state().DocumentSaved, quint8(0));  // No: the new document still counts as changed
    QCOMPARE(d.w().windowTitle(), QStringLiteral("page.cfm - Tagquill"));
    QCOMPARE(d.w().state().DocumentPath, file);
    QCOMPARE(d.panes().SelStart(Panes::Unwrapped), 0);
}

void TestDocumentFiles::openYesRunsSaveAs()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("next.cfm"), "next");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("keep me"));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.t.host.saveAnswers.enqueue(d.Path(QStringLiteral("kept.cfm")));
    d.Open(file);
    QCOMPARE(Bytes(d.Path(QStringLiteral("kept.cfm"))), QByteArray("keep me\r\n"));
    QCOMPARE(d.t.host.dialogs.size(), 2);
    QCOMPARE(d.t.host.dialogs[0].filter, QStringLiteral("ColdFusion files|*.cfm|All files|*.*"));
    QVERIFY(d.t.host.dialogs[0].confirmOverwrite);
    QCOMPARE(d.Text(), QStringLiteral("next"));
    QCOMPARE(d.w().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::cfmStampAndTitle()
{
    Docs d;
    const QString stamped = d.Write(QStringLiteral("report.htm"), ".CFm header\r\nbody");
    d.t.host.now = QDateTime(QDate(2009, 5, 4), QTime(15, 7, 45));
    d.Open(stamped);
    QCOMPARE(d.Text(), QStringLiteral(".CFm header\nbody\n\n") +
                           EditCommands::TimeDateStamp(d.t.host.now, QLocale::system()));
    QCOMPARE(d.panes().Text(Panes::Wrapping), d.Text());
    QCOMPARE(d.w().state().DocumentSaved, quint8(0));
    QCOMPARE(d.w().windowTitle(), QStringLiteral("report.htm - Tagquill"));

    d.w().state().DocumentSaved = 1;
    d.Open(d.Write(QStringLiteral("plain.cfm"), "cfm. not a stamp\r\n"));
    QCOMPARE(d.Text(), QStringLiteral("cfm. not a stamp\n"));  // shown as stored, empty last line
    QCOMPARE(d.w().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::openFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("too large") << "large";
}

void TestDocumentFiles::openFailures()
{
    QFETCH(QString, kind);
    Docs d;
    const QString current = d.Write(QStringLiteral("current.cfm"), "current\r\n");
    d.Open(current);
    QString path = d.Path(QStringLiteral("chosen.cfm"));
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("large")) {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(kMaxDocumentBytes + 1));  // sparse: no disk used
    }
    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Open(path);  // No to the second question opens the dialog again: cancelled

    QCOMPARE(d.Text(), QStringLiteral("current\n"));  // never half-replaced
    QCOMPARE(d.w().windowTitle(), QStringLiteral("current.cfm - Tagquill"));
    if (kind == QLatin1String("large")) {
        QCOMPARE(d.Prompts(), QStringList{"Out Of Memory, File Too Large.|64|"});
        QCOMPARE(d.w().state().DocumentPath, current);
        QCOMPARE(d.t.host.dialogs.size(), 2);  // this Open's and the first one's
    } else {
        QCOMPARE(d.Prompts(), (QStringList{"Error occcured while opening file " + path + "|16|File Open Error",
                                           "File not Saved, Save changes|20|File Save Error"}));
        QCOMPARE(d.w().state().DocumentPath, QString());
        QCOMPARE(d.w().state().MsgResult, qint16(MsgAnswer::No));
        QCOMPARE(d.t.host.dialogs.size(), 3);  // opened again
        QCOMPARE(d.w().state().DocumentSaved, quint8(1));
    }
}

void TestDocumentFiles::saveConfirmationAndCycle()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("cycle.cfm"), "x\r\n");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("y"));
    for (int answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        d.t.host.answers.enqueue(answer);
        d.Trigger("cmdsave");
        QCOMPARE(Bytes(file), QByteArray("x\r\n"));
        QCOMPARE(d.w().state().DocumentSaved, quint8(0));
    }
    QCOMPARE(d.Prompts().last(), "Save changes to " + file + "?|67|File Save Confirmation");
    // Each open and save cycle adds one line break.
    for (const char *expected : {"yx\r\n\r\n", "yx\r\n\r\n\r\n"}) {
        d.t.host.answers.enqueue(MsgAnswer::Yes);
        d.Trigger("cmdsave");
        QCOMPARE(Bytes(file), QByteArray(expected));
        QCOMPARE(d.w().state().DocumentSaved, quint8(1));
        d.Open(file);
    }
    QCOMPARE(d.w().windowTitle(), QStringLiteral("cycle.cfm - Tagquill"));
}

void TestDocumentFiles::saveWithoutPathGoesToSaveAs()
{
    Docs d;
    QTest::keyClicks(d.visiblePane(), QStringLiteral("new doc"));
    d.Trigger("cmdnew");  // asks; Cancel-equivalent default answer No empties
    d.t.host.boxes.clear();
    QTest::keyClicks(d.visiblePane(), QStringLiteral("content"));
    d.t.host.saveAnswers.enqueue(d.Path(QStringLiteral("first.cfm")));
    d.Trigger("cmdsave");
    QCOMPARE(d.Prompts(), QStringList());  // no confirmation: straight to Save As
    QCOMPARE(Bytes(d.Path(QStringLiteral("first.cfm"))), QByteArray("content\r\n"));
    QCOMPARE(d.w().windowTitle(), QStringLiteral("Untitled - Tagquill"));  // Save As leaves the title
    QCOMPARE(d.w().state().DocumentPath, d.Path(QStringLiteral("first.cfm")));
}

void TestDocumentFiles::saveFailureKeepsFlagAndFile()
{
    Docs d;
    const QString folder = d.Path(QStringLiteral("sub"));
    QDir().mkpath(folder);
    const QString file = d.Write(QStringLiteral("sub/doc.cfm"), "on disk\r\n");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("edit "));
    // The file's place becomes a folder: the write cannot happen.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QCOMPARE(d.Prompts().last(), "Unkown error while saving file " + file + "|16|File Save Error");
    QCOMPARE(d.w().state().DocumentSaved, quint8(0));  // not a success
    QVERIFY(QFileInfo(file).isDir());
    // So Exit still asks.
    d.t.host.answers.enqueue(MsgAnswer::Cancel);
    d.Trigger("cmdexit");
    QCOMPARE(d.Prompts().last(), QStringLiteral("Save this file before you exit?|67|File Save Notice"));
}

void TestDocumentFiles::saveAsFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("folder does not exist") << "no/such/folder/x.cfm";
    QTest::newRow("a folder") << "afolder";
}

void TestDocumentFiles::saveAsFailures()
{
    QFETCH(QString, target);
    Docs d;
    QDir().mkpath(d.Path(QStringLiteral("afolder")));
    const QString file = d.Write(QStringLiteral("was.cfm"), "was");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("more"));
    const QString path = d.Path(target);
    d.SaveAs(path);
    QCOMPARE(d.Prompts(), QStringList{"Unkown error while saving file " + path + "|16|File Save Error"});
    QCOMPARE(d.w().state().MsgResult, qint16(MsgAnswer::Ok));
    QCOMPARE(d.w().state().DocumentPath, QString());
    QCOMPARE(d.w().state().DocumentSaved, quint8(0));
    QCOMPARE(d.Text(), QStringLiteral("morewas"));
}

void TestDocumentFiles::diskFullKeepsOldFile()
{
    Docs d;
    const QByteArray old(3000, 'o');
    const QString file = d.Write(QStringLiteral("full.cfm"), old);
    d.Open(file);
    d.w().LoadText(QString(20000, QLatin1Char('n')));
    d.w().state().DocumentSaved = 0;
    // The disk fills up during the write: the file-size limit stands for it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 8000;
    setrlimit(RLIMIT_FSIZE, &small);
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    setrlimit(RLIMIT_FSIZE, &previous);
    QCOMPARE(d.Prompts().last(), "Unkown error while saving file " + file + "|16|File Save Error");
    QCOMPARE(Bytes(file), old);  // whole
    QCOMPARE(d.w().state().DocumentSaved, quint8(0));
    QCOMPARE(QDir(d.files.path()).entryList(QDir::Files), QStringList{"full.cfm"});  // no leftovers
}

void TestDocumentFiles::symlinkHardLinkAndMode()
{
    Docs d;
    const QString target = d.Write(QStringLiteral("target.cfm"), "target\r\n");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QString link = d.Path(QStringLiteral("link.cfm"));
    QVERIFY(QFile::link(target, link));
    d.Open(link);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("via link "));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Bytes(target), QByteArray("via link target\r\n\r\n"));
    QCOMPARE(QFile::permissions(target) & 0x7077,
             (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup) & 0x7077);

    const QString second = d.Path(QStringLiteral("second-name.cfm"));
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
    d.Open(second);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("both "));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QCOMPARE(Bytes(target), Bytes(second));
    QVERIFY(Bytes(target).startsWith("both via link"));
}

void TestDocumentFiles::strangeFileName()
{
    Docs d;
    const QString name = QStringLiteral("we ird $HOME & \"q\" 'x' ü.cfm");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("ok"));
    d.SaveAs(d.Path(name));
    QCOMPARE(Bytes(d.Path(name)), QByteArray("ok\r\n"));
    d.Open(d.Path(name));
    QCOMPARE(d.w().windowTitle(), name + QStringLiteral(" - Tagquill"));
    QCOMPARE(d.Text(), QStringLiteral("ok\n"));
}

void TestDocumentFiles::wrappedSavesTxteditor2()
{
    Docs d;
    d.SetWrapped(true);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("wrapped text"));
    d.SaveAs(d.Path(QStringLiteral("w.cfm")));
    QCOMPARE(Bytes(d.Path(QStringLiteral("w.cfm"))), QByteArray("wrapped text\r\n"));
    QCOMPARE(d.w().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::snapshotSurvivesNewAndOpen()
{
    Docs d;
    d.w().LoadText(QStringLiteral("first"));
    QGuiApplication::clipboard()->setText(QStringLiteral("+"));
    d.Select(5, 0);
    d.Trigger("cmdpaste");  // snapshot "first"
    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Trigger("cmdnew");
    QCOMPARE(d.w().state().lbldata, QStringLiteral("first"));
    d.Open(d.Write(QStringLiteral("o.cfm"), "opened"));
    d.Trigger("cmdundo");
    QCOMPARE(d.Text(), QStringLiteral("first"));
    QCOMPARE(d.w().state().lbldata, QStringLiteral("opened"));
}

QTEST_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
