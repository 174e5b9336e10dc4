// New, Open, Save and Save As: every prompt path with scripted answers, and
// real files that must never lose a byte.
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/DocumentFiles.h"
#include "document/TextCodec.h"
#include "document/TextFile.h"
#include "editor/EditCommands.h"
#include "support/FocusedEditor.h"
#include "text/TextDocument.h"

namespace {
// Reads a whole file; a file that cannot be opened reads as a fixed marker text, so a removed or
// unreadable file never compares equal to an empty one.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// TEST_DATA_DIR must be a string literal, since it is joined to the slash at compile time.
QString Fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

// A full disk, as far as this process can tell: writes past `bytes` fail.
struct FileSizeLimit
{
    // The limits as they were before construction, put back by the destructor.
    rlimit previous;
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, whose default action ends the process; with
        // the signal ignored the write fails with EFBIG instead, and the save has to report that.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft limit back.
        rlimit small = previous;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
};

// The unprivileged account the permission cases run as when the suite runs as root.
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process; returns the child's exit status, or 128
// plus the number of the signal that ended it, as a shell reports it.
int Forked(const std::function<int()> &body)
{
    // The child gets a copy of the whole process, the editor and its test host included, so `body`
    // can drive them; nothing it changes reaches the parent.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    // waitpid blocks until that one child has ended, so the status is always final.
    int status = 0;
    waitpid(pid, &status, 0);
    // A normal exit gives its code; a child ended by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// As Forked, as kNobody when this process is root (root ignores a folder's
// permissions).
int InChild(const std::function<int()> &body)
{
    // The lambda is run only in the child, before `body` returns, so capturing `body` by reference
    // cannot outlive it.
    return Forked([&body] {
        // The group must change first: once the user id is no longer root, setgid is refused. 100
        // is returned by no body in this file, so it marks a failed switch.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return 100;
        return body();
    });
}

// Sets a file's modification time `seconds` after what it was.
void Touch(const QString &path, int seconds)
{
    // The access time is copied unchanged; only the modification time moves by `seconds`.
    struct stat st;
    ::stat(QFile::encodeName(path).constData(), &st);
    timespec times[2] = {st.st_atim, st.st_mtim};
    // utimensat with flags 0 follows a symbolic link to its target.
    times[1].tv_sec += seconds;
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// Each test builds its own Docs, so its files live in a temporary folder that is removed with the
// object.
struct Docs : FocusedEditor
{
    QTemporaryDir files;
    // Joins a bare name to the temporary folder; the file need not exist yet.
    QString Path(const QString &name) { return files.path() + QLatin1Char('/') + name; }
    // Writes the bytes and returns the full path, so a call can go straight into Open or a
    // comparison.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        WriteFile(Path(name), bytes);
        return Path(name);
    }
    // Runs a menu item by its object name, as a click on it would.
    void Trigger(const char *item) { w().action(QString::fromLatin1(item))->trigger(); }
    // The path must be queued before the item runs, since Open takes it from the host while it
    // runs; any message-box answers it needs must be queued beforehand too.
    void Open(const QString &path)
    {
        t.host.openAnswers.enqueue(path);
        Trigger("cmdopen");
    }
    // As Open: the Save As dialog's answer is queued first, then the item runs.
    void SaveAs(const QString &path)
    {
        t.host.saveAnswers.enqueue(path);
        Trigger("cmdsaveas");
    }
    // The text of whichever pane the editor acts on, wrapped or not, with line breaks as LF.
    QString Text() { return panes().Text(panes().actedOn()); }
    // Every message box shown so far, each as its text, a number and its title joined by '|'.
    QStringList Prompts() { return t.host.prompts(); }
};
}  // namespace

// No slot shares state with another: windows, host queues and files are made anew in each.
class TestDocumentFiles : public QObject
{
    Q_OBJECT
private slots:
    void roundTripAddsOnlyAMissingBreak_data();
    void roundTripAddsOnlyAMissingBreak();
    void fiftyMegabytesRoundTrip();
    void paragraphSeparatorsAreCharacters();
    void formatChangesAreTold_data();
    void formatChangesAreTold();
    void newPaths();
    void newForgetsTheLastFile();
    void newYesRunsSaveAndStops();
    void openPromptsAndDialog();
    void openYesRunsSaveAs();
    void cfmStampAndTitle();
    void openFailures_data();
    void openFailures();
    void failedOpenRetriedOpensAsSaved();
    void saveConfirmationAndCycle();
    void saveWithoutPathGoesToSaveAs();
    void saveFailureKeepsFlagAndFile();
    void saveAsFailures_data();
    void saveAsFailures();
    void diskFullKeepsOldFile();
    void fileSizeLimitIsASaveFailure();
    void saveUnderAMemoryLimit_data();
    void saveUnderAMemoryLimit();
    void symlinkHardLinkAndMode();
    void hardLinkedFileSurvivesFullDisk();
    void folderRefusingNewFiles_data();
    void folderRefusingNewFiles();
    void ownerAndModeKept_data();
    void ownerAndModeKept();
    void noWriteBitRefusedEvenForRoot();
    void changedOnDiskAsks_data();
    void changedOnDiskAsks();
    void openChecksMemoryFirst();
    void strangeFileName();
    void longFileNames_data();
    void longFileNames();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void fileFromTheCommandLine_data();
    void fileFromTheCommandLine();
    void wrappedSavesTxteditor2();
    void undoStaysWithItsDocument_data();
    void undoStaysWithItsDocument();
};

// One row per fixture file, copied into the temporary folder before it is opened, so the fixtures
// themselves are never written.
void TestDocumentFiles::roundTripAddsOnlyAMissingBreak_data()
{
    QTest::addColumn<QString>("fixture");
    // An empty expected value makes the test derive the bytes from the fixture and the format Open
    // found.
    QTest::addColumn<QByteArray>("expected");  // empty: the original, with its own line break where it had none
    for (const char *name :
         {"empty.txt", "crlf.cfm", "lf.cfm", "no-final-break.txt", "ends-with-blank-line.txt", "utf8.txt",
          "utf8-bom.txt", "utf16le-bom.txt", "cp1252.txt", "c1-bytes.txt", "every-byte.bin", "nul-bytes.txt",
          "invalid-utf8.txt", "line-separator.txt", "paragraph-separators.txt", "paragraph-separators-utf16.txt"})
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray();
    // Mixed breaks come back as CR LF throughout; the four lines end with one each.
    QTest::newRow("mixed-breaks.txt") << "mixed-breaks.txt" << QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n");
    // A file whose breaks are all CR keeps them, and since it already ends with one, nothing is
    // added.
    QTest::newRow("lone-cr.txt") << "lone-cr.txt" << QByteArray("mac\rstyle\r");
}

void TestDocumentFiles::roundTripAddsOnlyAMissingBreak()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, expected);
    Docs d;
    // The bytes of the fixture as shipped; compared at the end with the copy in the temporary
    // folder.
    const QByteArray original = Bytes(Fixture(fixture));
    const QString source = d.Write(fixture, original);
    d.Open(source);
    // Opening any of these files shows no box.
    QCOMPARE(d.Prompts(), QStringList());
    const QString copy = d.Path(QStringLiteral("copy-") + fixture);
    d.SaveAs(copy);
    // Only the mixed-breaks file is told about on Save As, and the box names the copy's path, not
    // the source's.
    QCOMPARE(d.Prompts(), fixture == QLatin1String("mixed-breaks.txt")
                                  ? QStringList{copy
                                                + " is saved with CR LF line breaks throughout: its line breaks "
                                                  "were mixed.|64|"}
                                  : QStringList());
    if (expected.isEmpty()) {
        // The break that Save adds is the one of the format Open found, so it is read back from
        // the document's state.
        const TextFormat format = d.w().documents().state().format;
        // For example an LF file "a\nb", with no final break, is expected back as "a\nb\n"; CR LF
        // is taken when neither LF nor CR was found.
        QByteArray lineBreak = format.lineBreak == LineBreak::Lf   ? "\n"
                               : format.lineBreak == LineBreak::Cr ? "\r"
                                                                   : "\r\n";
        // In UTF-16LE each break character takes two bytes, the character and a zero byte: CR LF
        // becomes "\r\0\n\0".
        const bool wide = format.encoding == TextEncoding::Utf16LE;
        if (wide) {
            QByteArray utf16;
            for (const char c : lineBreak)
                utf16.append(c).append('\0');
            lineBreak = utf16;
        }
        // The last code unit decides; in UTF-16LE its first byte holds the character, so
        // startsWith looks at that byte.
        const QByteArray last = original.right(wide ? 2 : 1);
        // An empty file counts as lacking a break, so empty.txt is expected back as one line break
        // of its format.
        const bool endsWithBreak = !original.isEmpty() && (last.startsWith('\n') || last.startsWith('\r'));
        expected = endsWithBreak ? original : original + lineBreak;
    }
    QCOMPARE(Bytes(copy), expected);
    QCOMPARE(Bytes(source), original);  // opening changes nothing on disk
}

void TestDocumentFiles::fiftyMegabytesRoundTrip()
{
    Docs d;
    QByteArray original;
    // Reserving a little more than the final size keeps the appends below from reallocating the 50
    // MiB buffer again and again.
    original.reserve(51 << 20);
    // Each line mixes multi-byte UTF-8 (ü, ß and an en dash) with a tab and a CR LF break.
    const QByteArray line = QStringLiteral("<cfoutput>#Len(\"Grüße\")# – line\t%1</cfoutput>\r\n").toUtf8();
    // The loop stops at the first size of at least 50 MiB; the last line is whole, so the file
    // ends with CR LF.
    for (int i = 0; original.size() < (50 << 20); ++i)
        original += QByteArray(line).replace("%1", QByteArray::number(i));
    const QString big = d.Write(QStringLiteral("big.cfm"), original);
    d.Open(big);
    QCOMPARE(d.Prompts(), QStringList());
    // Save first asks for confirmation; Yes lets it write.
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QCOMPARE(d.Prompts(), QStringList{"Save changes to " + big + "?|67|File Save Confirmation"});
    const QByteArray saved = Bytes(big);
    // Sizes are compared first and the bytes with QVERIFY, so a failure prints two numbers and not
    // 50 MiB of text.
    QCOMPARE(saved.size(), original.size());
    QVERIFY(saved == original);  // ends with a line break: nothing added
}

void TestDocumentFiles::paragraphSeparatorsAreCharacters()
{
    // Every private-use character, U+2029 and the noncharacters U+FDD0 and
    // U+FDD1: shown as characters on their lines, saved as they came, also
    // beside a pasted character of the same kinds.
    Docs d;
    // U+2029 here is a character, not a break: the text has three lines, split only at its two
    // '\n', the last one empty.
    QString text = QStringLiteral("start\u2029");
    // 0xE000 to 0xF8FF is 6400 characters; the loop ends after 0xF8FF, whose successor still fits
    // in char16_t.
    for (char16_t c = 0xE000; c <= 0xF8FF; ++c)
        text += QChar(c);
    text += QStringLiteral("\uFDD0\uFDD1\nend\n");
    // Stored as UTF-8 with CR LF breaks, while the document shows LF only.
    QByteArray original = text.toUtf8();
    original.replace("\n", "\r\n");
    const QString file = d.Write(QStringLiteral("private.txt"), original);
    d.Open(file);
    QCOMPARE(d.Text(), text);
    QCOMPARE(d.panes().document()->lineCount(), 3);
    // The pasted text holds one character of each kind: a private-use character and U+2029.
    QGuiApplication::clipboard()->setText(QStringLiteral("\uE000\u2029"));
    // Opening leaves the caret at the start, so the paste goes in front of "start".
    QTest::keyClick(d.visiblePane(), Qt::Key_V, Qt::ControlModifier);
    // Still three lines: the pasted U+2029 added none.
    QCOMPARE(d.panes().document()->lineCount(), 3);
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    // The pasted characters at the front, then every byte of the original as it came.
    QCOMPARE(Bytes(file), QStringLiteral("\uE000\u2029").toUtf8() + original);
}

void TestDocumentFiles::formatChangesAreTold_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("typed");
    // '%1' stays in the text until the test fills in the file's path.
    QTest::addColumn<QString>("box");  // %1: the path; empty: none
    QTest::addColumn<QByteArray>("saved");
    const QString utf8Box =
            QStringLiteral("%1 is saved as UTF-8: it now holds characters that Windows-1252 cannot store.");
    const QString mixedBox = QStringLiteral("%1 is saved with %2 line breaks throughout: its line breaks were mixed.");
    // Windows-1252 has no Omega, so the whole file turns to UTF-8: the é and the € stored as
    // single bytes come out as their UTF-8 forms.
    QTest::newRow("Windows-1252 gains an Omega") << QByteArray("caf\xE9 \x80\r\n") << "\u03A9" << utf8Box
                                                 << QStringLiteral("\u03A9caf\u00E9 \u20AC\r\n").toUtf8();
    // é exists in Windows-1252, so the file keeps that encoding and the typed é is one byte, E9.
    QTest::newRow("Windows-1252 that still holds it") << QByteArray("caf\xE9\r\n") << "\u00E9" << QString()
                                                      << QByteArray("\xE9"
                                                                    "caf\xE9\r\n");
    // The first break found decides the format: a lone CR before the first CR LF makes every break
    // a CR.
    QTest::newRow("a stray CR before the first CR LF")
            << QByteArray("one\rtwo\r\nthree\r\n") << "x" << mixedBox.arg(QStringLiteral("%1"), QStringLiteral("CR"))
            << QByteArray("xone\rtwo\rthree\r");
    QTest::newRow("LF first, then CR LF")
            << QByteArray("a\nb\r\n") << "x" << mixedBox.arg(QStringLiteral("%1"), QStringLiteral("LF"))
            << QByteArray("xa\nb\n");
    // CR LF comes first, so the lone LF becomes CR LF, and the missing break after "c" is added as
    // CR LF.
    QTest::newRow("CR LF, then a lone LF")
            << QByteArray("a\r\nb\nc") << "x" << mixedBox.arg(QStringLiteral("%1"), QStringLiteral("CR LF"))
            << QByteArray("xa\r\nb\r\nc\r\n");
    // Breaks that already agree are not told about.
    QTest::newRow("all CR LF") << QByteArray("a\r\nb\r\n") << "x" << QString() << QByteArray("xa\r\nb\r\n");
}

void TestDocumentFiles::formatChangesAreTold()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QByteArray, saved);
    Docs d;
    const QString file = d.Write(QStringLiteral("told.cfm"), original);
    d.Open(file);
    // Key_unknown with a text inserts the character as typed input, without a key code of its own.
    QTest::sendKeyEvent(QTest::Click, d.visiblePane(), Qt::Key_unknown, typed, Qt::NoModifier);  // as typed
    // The caret is at the start after Open, so the typed character is the first one.
    QCOMPARE(d.Text().left(1), typed);
    // Yes to the confirmation, then Ok to the box about the format.
    d.t.host.answers << MsgAnswer::Yes << MsgAnswer::Ok;
    d.Trigger("cmdsave");
    QStringList expected = {"Save changes to " + file + "?|67|File Save Confirmation"};
    if (!box.isEmpty())
        expected << box.arg(file) + "|64|";
    QCOMPARE(d.Prompts(), expected);
    QCOMPARE(Bytes(file), saved);
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
    // Told once: the file is now as it will stay.
    d.t.host.boxes.clear();
    d.t.host.answers << MsgAnswer::Yes;
    d.Trigger("cmdsave");
    // Only the confirmation this time: the format was already changed by the first Save.
    QCOMPARE(d.Prompts(), QStringList{expected.first()});
    QCOMPARE(Bytes(file), saved);
}

void TestDocumentFiles::newPaths()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("a.cfm"), "text\r\n");
    d.Open(file);
    // New empties the clipboard too, so something is put there first.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    d.Trigger("cmdnew");  // unchanged: no question
    QCOMPARE(d.Prompts(), QStringList());
    QCOMPARE(d.panes().Text(Panes::Unwrapped), QString());
    QCOMPARE(d.panes().Text(Panes::Wrapping), QString());
    QCOMPARE(d.w().windowTitle(), QStringLiteral("Untitled - Tagquill"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // With the path cleared, a later Save goes to Save As instead of writing the new text over
    // a.cfm.
    QCOMPARE(d.w().documents().state().DocumentPath, QString());  // a Save must not write "Untitled" over a.cfm
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));

    QTest::keyClicks(d.visiblePane(), QStringLiteral("draft"));
    // Typing made the document changed, so New asks a different question; No gives the text up.
    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Trigger("cmdnew");
    QCOMPARE(d.Prompts(), QStringList{"File not Saved, Save changes|20|File Save Error"});
    // The No is kept as the last answer.
    QCOMPARE(d.w().prompter().MsgResult(), qint16(MsgAnswer::No));
    QCOMPARE(d.Text(), QString());
    // The empty document counts as saved even though the typed text was never written.
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::newForgetsTheLastFile()
{
    Docs d;
    // The length is given because the literal holds zero bytes: a UTF-16LE byte-order mark, then
    // "old" and LF at two bytes each, 10 bytes in all.
    const QByteArray utf16("\xFF\xFE"
                           "o\0l\0d\0\n\0",
                           10);
    const QString file = d.Write(QStringLiteral("wide.txt"), utf16);
    d.Open(file);
    QCOMPARE(d.w().documents().state().format.encoding, TextEncoding::Utf16LE);
    // Unchanged, so New asks nothing.
    d.Trigger("cmdnew");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("new"));
    QTest::keyClick(d.visiblePane(), Qt::Key_Return);
    d.t.host.saveAnswers.enqueue(d.Path(QStringLiteral("new.cfm")));
    d.Trigger("cmdsave");  // no path any more: Save As, not a confirmation for wide.txt
    QCOMPARE(d.Prompts(), QStringList());
    // The first dialog is Open's and the second Save As's; no confirmation names wide.txt.
    QCOMPARE(d.t.host.dialogs.size(), 2);
    // The earlier file is left as it was, still UTF-16LE.
    QCOMPARE(Bytes(file), utf16);
    // A new document's format: UTF-8 without a mark, CR LF.
    QCOMPARE(Bytes(d.Path(QStringLiteral("new.cfm"))), QByteArray("new\r\n"));
}

void TestDocumentFiles::newYesRunsSaveAndStops()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("b.cfm"), "old\r\n");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("new "));
    // Yes to New's question runs Save, which asks its own confirmation and also gets Yes.
    d.t.host.answers << MsgAnswer::Yes << MsgAnswer::Yes;  // New's question, then Save's confirmation
    d.Trigger("cmdnew");
    QCOMPARE(d.Prompts(), (QStringList{"File not Saved, Save changes|20|File Save Error",
                                       "Save changes to " + file + "?|67|File Save Confirmation"}));
    // New stops after the save: the text stays on screen, with the typed "new " before the opened
    // "old".
    QCOMPARE(d.Text(), QStringLiteral("new old\n"));  // still on screen
    QCOMPARE(Bytes(file), QByteArray("new old\r\n"));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
    // Still two boxes after this New: nothing was unsaved.
    d.Trigger("cmdnew");  // saved now: empties without a question
    QCOMPARE(d.t.host.boxes.size(), 2);
    QCOMPARE(d.Text(), QString());
}

void TestDocumentFiles::openPromptsAndDialog()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("page.cfm"), "page");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("unsaved"));
    // Cancel to the save question ends Open before its dialog.
    d.t.host.answers.enqueue(MsgAnswer::Cancel);
    // A queued path shows whether the dialog was shown: had it been, the page would have replaced
    // the text.
    d.t.host.openAnswers.enqueue(file);  // would replace the text, were the dialog shown
    d.Trigger("cmdopen");                // Cancel ends Open at once
    QCOMPARE(d.Prompts(), QStringList{"Save changes to current file?|67|File Save Confirmation"});
    // Cancel is not kept as the last answer; MsgResult reads 0.
    QCOMPARE(d.w().prompter().MsgResult(), qint16(0));  // that answer is not stored
    QCOMPARE(d.t.host.dialogs.size(), 0);
    QCOMPARE(d.Text(), QStringLiteral("unsaved"));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    // The unused path is cleared so that it cannot answer the next dialog.
    d.t.host.openAnswers.clear();

    d.t.host.answers.enqueue(MsgAnswer::No);
    // An empty answer stands for a cancelled dialog: no file is opened and the text stays.
    d.t.host.openAnswers.enqueue(QString());  // the dialog, cancelled: nothing changes
    d.Trigger("cmdopen");
    QCOMPARE(d.t.host.dialogs.size(), 1);
    const FileDialogRequest &open = d.t.host.dialogs[0];
    // The filter is pairs of label and pattern joined by '|'.
    QCOMPARE(open.filter, QStringLiteral("ColdFusion files|*.CFM|HTML files|*.HTML|HTM files|*.HTM|All files|*.*"));
    QCOMPARE(open.defaultExtension, QStringLiteral("cfm"));
    QVERIFY(open.mustExist);
    QCOMPARE(d.Text(), QStringLiteral("unsaved"));
    // A document that was never named keeps the program's own title.
    QCOMPARE(d.w().windowTitle(), QStringLiteral("Tagquill 1.1"));

    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Open(file);
    QCOMPARE(d.Text(), QStringLiteral("page"));
    // No gave the old text up, yet the opened document counts as changed.
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));  // No: the new document still counts as changed
    QCOMPARE(d.w().windowTitle(), QStringLiteral("page.cfm - Tagquill"));
    QCOMPARE(d.w().documents().state().DocumentPath, file);
    // Opening puts the caret at the very start.
    QCOMPARE(d.panes().SelStart(Panes::Unwrapped), 0);
}

void TestDocumentFiles::openYesRunsSaveAs()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("next.cfm"), "next");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("keep me"));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    // Yes with no path makes Save run Save As, whose dialog takes this path.
    d.t.host.saveAnswers.enqueue(d.Path(QStringLiteral("kept.cfm")));
    d.Open(file);
    // The unsaved text is written with a CR LF added at its end.
    QCOMPARE(Bytes(d.Path(QStringLiteral("kept.cfm"))), QByteArray("keep me\r\n"));
    QCOMPARE(d.t.host.dialogs.size(), 2);
    // Save As's dialog came first and has a filter of its own, different from Open's.
    QCOMPARE(d.t.host.dialogs[0].filter, QStringLiteral("ColdFusion files|*.cfm|All files|*.*"));
    QVERIFY(d.t.host.dialogs[0].confirmOverwrite);
    QCOMPARE(d.Text(), QStringLiteral("next"));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::cfmStampAndTitle()
{
    Docs d;
    // The stamp rule goes by the text, ".cfm" at its very start in any case, and not by the file's
    // name: a .htm file gets it too.
    const QString stamped = d.Write(QStringLiteral("report.htm"), ".CFm header\r\nbody");
    // A fixed clock makes the stamp's text known in advance.
    d.t.host.clock = QDateTime(QDate(2009, 5, 4), QTime(15, 7, 45));
    d.Open(stamped);
    // The stored "body" gets a break, then a blank line, then the stamp.
    QCOMPARE(d.Text(),
             QStringLiteral(".CFm header\nbody\n\n") + EditCommands::timeDateStamp(d.t.host.clock, QLocale::system()));
    QCOMPARE(d.panes().Text(Panes::Wrapping), d.Text());
    // The stamp is a change: the document counts as unsaved.
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    QCOMPARE(d.w().windowTitle(), QStringLiteral("report.htm - Tagquill"));

    d.t.host.answers.enqueue(MsgAnswer::No);
    d.Trigger("cmdnew");  // No: the stamped text is given up, nothing unsaved remains
    // "cfm." without the leading dot gets no stamp.
    d.Open(d.Write(QStringLiteral("plain.cfm"), "cfm. not a stamp\r\n"));
    QCOMPARE(d.Text(), QStringLiteral("cfm. not a stamp\n"));  // shown as stored, empty last line
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::openFailures_data()
{
    // Each kind makes the chosen path something Open cannot read as a document.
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
        // A folder made at the very name the dialog hands back.
        QDir().mkpath(path);
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("large")) {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte past the largest size Open takes.
        QVERIFY(big.resize(kMaxDocumentBytes + 1));  // sparse: no disk used
    }
    QTest::keyClicks(d.visiblePane(), QStringLiteral("edited "));
    d.t.host.answers << MsgAnswer::No << MsgAnswer::No;  // no saving first; then No to the failure's question
    d.Open(path);                                        // No to the second question opens the dialog again: cancelled

    // "edited " was typed at the start, before the opened "current"; nothing of the chosen path
    // came in.
    QCOMPARE(d.Text(), QStringLiteral("edited current\n"));  // never half-replaced
    QCOMPARE(d.w().windowTitle(), QStringLiteral("current.cfm - Tagquill"));
    const QString first = QStringLiteral("Save changes to current file?|67|File Save Confirmation");
    // A file too large is refused before the document is touched: the path stays and Open asks
    // nothing more.
    if (kind == QLatin1String("large")) {
        QCOMPARE(d.Prompts(),
                 (QStringList{first, "Out Of Memory, File Too Large.\rThe editor opens files of up to 256 MiB.|64|"}));
        QCOMPARE(d.w().documents().state().DocumentPath, current);
        // The first Open's dialog and this one's: a file too large does not open the dialog again.
        QCOMPARE(d.t.host.dialogs.size(), 2);  // this Open's and the first one's
    } else {
        // A named pipe is refused by its kind with the program's own text; the other two show the
        // system's message.
        const QString reason = kind == QLatin1String("missing")  ? QStringLiteral("No such file or directory")
                               : kind == QLatin1String("folder") ? QStringLiteral("Is a directory")
                                                                 : QStringLiteral("It is not a regular file.");
        QCOMPARE(
                d.Prompts(),
                (QStringList{first, "Error occcured while opening file " + path + "\r" + reason + "|16|File Open Error",
                             "File not Saved, Save changes|20|File Save Error"}));
        // After a read error the document no longer has a path.
        QCOMPARE(d.w().documents().state().DocumentPath, QString());
        QCOMPARE(d.w().prompter().MsgResult(), qint16(MsgAnswer::No));
        QCOMPARE(d.t.host.dialogs.size(), 3);  // opened again, without asking again
    }
    // Nothing replaced the edited text: it still counts as changed, so Exit asks.
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    // Cancel at Exit keeps the program running, so the check can go on.
    d.t.host.answers.enqueue(MsgAnswer::Cancel);
    d.Trigger("cmdexit");
    QCOMPARE(d.Prompts().last(), QStringLiteral("Save this file before you exit?|67|File Save Notice"));
    // The host records how often the program ended; it must still be 0.
    QCOMPARE(d.t.host.endCount, 0);
}

void TestDocumentFiles::failedOpenRetriedOpensAsSaved()
{
    Docs d;
    QTest::keyClicks(d.visiblePane(), QStringLiteral("given up"));
    const QString good = d.Write(QStringLiteral("good.cfm"), "good");
    // No to the save question, then No to the failure's question, which shows the dialog again.
    d.t.host.answers << MsgAnswer::No << MsgAnswer::No;
    // The first dialog picks a missing file; the second, shown again, picks a good one.
    d.t.host.openAnswers << d.Path(QStringLiteral("missing.cfm")) << good;
    d.Trigger("cmdopen");
    QCOMPARE(d.Text(), QStringLiteral("good"));
    // The user gave the old text up; the file that replaced it has no changes.
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
    QCOMPARE(d.w().documents().state().DocumentPath, good);
}

void TestDocumentFiles::saveConfirmationAndCycle()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("cycle.cfm"), "x\r\n");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("y"));
    // Neither No nor Cancel writes the file or marks the document as saved.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        d.t.host.answers.enqueue(answer);
        d.Trigger("cmdsave");
        QCOMPARE(Bytes(file), QByteArray("x\r\n"));
        QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    }
    QCOMPARE(d.Prompts().last(), "Save changes to " + file + "?|67|File Save Confirmation");
    // The text ends with a line break: no open and save cycle adds one.
    for (int cycle = 0; cycle < 2; ++cycle) {
        d.t.host.answers.enqueue(MsgAnswer::Yes);
        d.Trigger("cmdsave");
        QCOMPARE(Bytes(file), QByteArray("yx\r\n"));
        QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
        // The document is saved, so Open asks nothing before reading the file.
        d.Open(file);
    }
    QCOMPARE(d.w().windowTitle(), QStringLiteral("cycle.cfm - Tagquill"));
}

void TestDocumentFiles::saveWithoutPathGoesToSaveAs()
{
    Docs d;
    QTest::keyClicks(d.visiblePane(), QStringLiteral("new doc"));
    d.Trigger("cmdnew");  // asks; Cancel-equivalent default answer No empties
    // The box from New is cleared so the Save that follows can be checked alone.
    d.t.host.boxes.clear();
    QTest::keyClicks(d.visiblePane(), QStringLiteral("content"));
    d.t.host.saveAnswers.enqueue(d.Path(QStringLiteral("first.cfm")));
    d.Trigger("cmdsave");
    // Without a path, Save asks no confirmation and goes straight to Save As.
    QCOMPARE(d.Prompts(), QStringList());  // no confirmation: straight to Save As
    QCOMPARE(Bytes(d.Path(QStringLiteral("first.cfm"))), QByteArray("content\r\n"));
    QCOMPARE(d.w().windowTitle(), QStringLiteral("Untitled - Tagquill"));  // Save As leaves the title
    QCOMPARE(d.w().documents().state().DocumentPath, d.Path(QStringLiteral("first.cfm")));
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
    // A folder now stands at the file's path, so the file cannot be written.
    QVERIFY(QDir().mkpath(file));
    d.t.host.answers << MsgAnswer::Yes << MsgAnswer::Yes;  // save, and save although the file is gone
    d.Trigger("cmdsave");
    // The first box is Save's confirmation; then the question about the changed file, then the
    // write failure with the system's reason.
    QCOMPARE(d.Prompts().mid(1),
             (QStringList{file
                                  + " was changed by another program since it was opened. Save anyway?|68|File Save "
                                    "Confirmation",
                          "Unkown error while saving file " + file + "\rIs a directory|16|File Save Error"}));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));  // not a success
    // The folder stays: the failed save removed nothing.
    QVERIFY(QFileInfo(file).isDir());
    // So Exit still asks.
    d.t.host.answers.enqueue(MsgAnswer::Cancel);
    d.Trigger("cmdexit");
    QCOMPARE(d.Prompts().last(), QStringLiteral("Save this file before you exit?|67|File Save Notice"));
}

void TestDocumentFiles::saveAsFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder does not exist") << "no/such/folder/x.cfm"
                                           << "No such file or directory";
    QTest::newRow("a folder") << "afolder"
                              << "Is a directory";
}

void TestDocumentFiles::saveAsFailures()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    Docs d;
    // The folder is made for the row that saves onto it.
    QDir().mkpath(d.Path(QStringLiteral("afolder")));
    const QString file = d.Write(QStringLiteral("was.cfm"), "was");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("more"));
    const QString path = d.Path(target);
    d.SaveAs(path);
    QCOMPARE(d.Prompts(),
             QStringList{"Unkown error while saving file " + path + "\r" + reason + "|16|File Save Error"});
    // The failure box was answered with Ok.
    QCOMPARE(d.w().prompter().MsgResult(), qint16(MsgAnswer::Ok));
    // After a failed Save As the document has no path, and keeps its unsaved state.
    QCOMPARE(d.w().documents().state().DocumentPath, QString());
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    // "more" was typed at the start, before the opened "was".
    QCOMPARE(d.Text(), QStringLiteral("morewas"));
}

void TestDocumentFiles::diskFullKeepsOldFile()
{
    Docs d;
    // 3000 bytes on disk and 20000 on screen: the write passes the 8000-byte limit partway
    // through.
    const QByteArray old(3000, 'o');
    const QString file = d.Write(QStringLiteral("full.cfm"), old);
    d.Open(file);
    d.panes().SetText(Panes::Unwrapped, QString(20000, QLatin1Char('n')));
    // The disk fills up during the write: the file-size limit stands for it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit: the hard limit stays, so it can be raised back below.
    small.rlim_cur = 8000;
    setrlimit(RLIMIT_FSIZE, &small);
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    // The limit is lifted right after the save, before the checks; a failing QCOMPARE returns at
    // once and would leave it in place.
    setrlimit(RLIMIT_FSIZE, &previous);
    QCOMPARE(d.Prompts().last(), "Unkown error while saving file " + file + "\rFile too large|16|File Save Error");
    QCOMPARE(Bytes(file), old);  // whole
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    // The failed save left nothing beside the file.
    QCOMPARE(QDir(d.files.path()).entryList(QDir::Files), QStringList{"full.cfm"});  // no leftovers
}

void TestDocumentFiles::fileSizeLimitIsASaveFailure()
{
    Docs d;
    const QByteArray old(3000, 'o');
    const QString file = d.Write(QStringLiteral("limited.cfm"), old);
    d.Open(file);
    const QString text(20000, QLatin1Char('n'));
    d.panes().SetText(Panes::Unwrapped, text);
    // A child under `ulimit -f`, with the signal's default action, as the
    // program starts: past the limit the kernel would end it.
    const int status = Forked([&] {
        // The signal's default action: a save that let the kernel send it would end the child, and
        // the status would be 128 plus the signal's number, not 0.
        std::signal(SIGXFSZ, SIG_DFL);
        // The hard limit is left unlimited; only the soft limit is set.
        const rlimit limit = {8000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        d.t.host.answers.enqueue(MsgAnswer::Yes);
        d.Trigger("cmdsave");
        // 1 and 2 tell which check failed in the child.
        if (d.Prompts().last() != "Unkown error while saving file " + file + "\rFile too large|16|File Save Error")
            return 1;
        return d.Text() == text && d.w().documents().state().DocumentSaved == 0 ? 0 : 2;
    });
    QCOMPARE(status, 0);  // alive, the failure told, the document on screen and unsaved
    // The parent checks the disk: the child's failed save changed nothing there.
    QCOMPARE(Bytes(file), old);
    QCOMPARE(QDir(d.files.path()).entryList(QDir::Files), QStringList{"limited.cfm"});
}

void TestDocumentFiles::saveUnderAMemoryLimit_data()
{
    QTest::addColumn<bool>("linked");   // a second hard link: written in place
    QTest::addColumn<bool>("hasRoom");  // room for the encoder's few buffers, not for a copy of the text
    for (const bool linked : {false, true}) {
        // Four rows: each kind of file, with 8 MiB to spare and with none.
        QTest::addRow("%s, room for the pieces", linked ? "hard-linked" : "renamed") << linked << true;
        QTest::addRow("%s, no room at all", linked ? "hard-linked" : "renamed") << linked << false;
    }
}

void TestDocumentFiles::saveUnderAMemoryLimit()
{
    QFETCH(bool, linked);
    QFETCH(bool, hasRoom);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator reserves its memory up front: an address-space limit tells nothing here");
#endif
    Docs d;
    const QByteArray old = "old\r\n";
    const QString file = d.Write(QStringLiteral("big.cfm"), old);
    if (linked)
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(d.Path("link.cfm")).constData()), 0);
    d.Open(file);
    QString text;
    // Each line is 27 characters, its number right-aligned in eight; the loop stops at 16 Mi
    // UTF-16 code units, at least 32 MiB.
    for (int i = 0; text.size() < (16 << 20); ++i)
        text += QStringLiteral("<cfset line = %1> \u00FC\u2013\n").arg(i, 8);
    d.panes().SetText(Panes::Unwrapped, text);
    // A child under a limit of its address space (`prlimit --as`): a copy of
    // the text alone would take 32 MiB more.
    const int status = Forked([&] {
        rlimit previous;
        getrlimit(RLIMIT_AS, &previous);
        // The first field of /proc/self/statm is the process's total size in pages.
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 10;
        // Pages times the page size gives the bytes in use now.
        const rlim_t used = rlim_t(statm.readLine().split(' ').value(0).toLongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
        // The soft limit is what is in use plus 8 MiB, or plus nothing; the hard limit stays.
        const rlimit limit = {used + (hasRoom ? (8 << 20) : 0), previous.rlim_max};
        setrlimit(RLIMIT_AS, &limit);
        if (!hasRoom) {
            // What is left free inside the process goes too, but for small
            // pieces; each piece holds the one before, so none is left out.
            void *held = nullptr;
            // Takes 32 KiB pieces until malloc fails, so that memory freed earlier inside the
            // process is used up too.
            while (void *piece = std::malloc(32 << 10)) {
                *static_cast<void **>(piece) = held;
                held = piece;
            }
        }
        d.t.host.answers.enqueue(MsgAnswer::Yes);
        d.Trigger("cmdsave");
        // Lifted before the checks, so building the expected text cannot fail for want of memory.
        setrlimit(RLIMIT_AS, &previous);
        const QString expected =
                hasRoom ? QString()
                        : "Unkown error while saving file " + file + "\rNot enough memory|16|File Save Error";
        // With room only the confirmation shows; without, the confirmation and the failure.
        if (d.Prompts().size() != (hasRoom ? 1 : 2) || (!hasRoom && d.Prompts().last() != expected))
            return 1;
        // Whatever the outcome, the document must still hold the whole text.
        if (!d.panes().snapshot().equals(text))
            return 2;
        return d.w().documents().state().DocumentSaved == (hasRoom ? 1 : 0) ? 0 : 3;
    });
    QCOMPARE(status, 0);  // alive: the saved text, or the failure told; the document on screen
    if (hasRoom) {
        // A full save: UTF-8, each LF stored as CR LF.
        QByteArray expected = text.toUtf8();
        expected.replace("\n", "\r\n");
        QVERIFY(Bytes(file) == expected);
    } else {
        QCOMPARE(Bytes(file), old);
    }
    // The file and, in the linked rows, its second name; nothing else.
    QCOMPARE(QDir(d.files.path()).entryList(QDir::Files).size(), linked ? 2 : 1);  // nothing left beside it
}

void TestDocumentFiles::symlinkHardLinkAndMode()
{
    Docs d;
    const QString target = d.Write(QStringLiteral("target.cfm"), "target\r\n");
    // Mode 0640: read and write for the owner, read for the group.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QString link = d.Path(QStringLiteral("link.cfm"));
    // QFile::link makes a symbolic link.
    QVERIFY(QFile::link(target, link));
    d.Open(link);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("via link "));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    // The link is still a link: the save went through to its target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Bytes(target), QByteArray("via link target\r\n"));
    // The mask keeps Qt's owner, group and other flags, leaving out the flags Qt gives for the
    // user running the test.
    QCOMPARE(QFile::permissions(target) & 0x7077,
             (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup) & 0x7077);

    const QString second = d.Path(QStringLiteral("second-name.cfm"));
    // A hard link: a second name of the same file.
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
    d.Open(second);  // the text on screen already: the caret stays where it was
    // Ctrl+Home puts the caret at the start before typing.
    QTest::keyClick(d.visiblePane(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("both "));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    // Both names show the same bytes: the file was written in place.
    QCOMPARE(Bytes(target), Bytes(second));
    QVERIFY(Bytes(target).startsWith("both via link"));
}

void TestDocumentFiles::hardLinkedFileSurvivesFullDisk()
{
    Docs d;
    const QByteArray old(3000, 'o');
    const QString file = d.Write(QStringLiteral("linked.cfm"), old);
    const QString other = d.Path(QStringLiteral("other-link.cfm"));
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
    d.Open(file);
    d.panes().SetText(Panes::Unwrapped, QString(20000, QLatin1Char('n')));
    {
        // The limit holds only inside this block and is lifted before the checks.
        FileSizeLimit full(8000);
        d.t.host.answers.enqueue(MsgAnswer::Yes);
        d.Trigger("cmdsave");
    }
    QCOMPARE(d.Prompts().last(), "Unkown error while saving file " + file + "\rFile too large|16|File Save Error");
    QCOMPARE(Bytes(file), old);  // both links: not one byte changed
    QCOMPARE(Bytes(other), old);
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));

    // With room, both links get the text, longer or shorter than before.
    for (const int size : {20000, 10}) {
        // The document's text is replaced outright.
        d.w().documents().loadText(QString(size, QLatin1Char('s')));
        d.t.host.answers.enqueue(MsgAnswer::Yes);
        d.Trigger("cmdsave");
        // The saved text gets a CR LF at its end.
        QCOMPARE(Bytes(other), QByteArray(size, 's') + "\r\n");
        QCOMPARE(Bytes(file), Bytes(other));
    }
}

void TestDocumentFiles::folderRefusingNewFiles_data()
{
    QTest::addColumn<qint64>("limit");  // 0: room enough
    QTest::addColumn<bool>("written");
    QTest::newRow("room") << qint64(0) << true;
    QTest::newRow("full disk") << qint64(8000) << false;
}

void TestDocumentFiles::folderRefusingNewFiles()
{
    QFETCH(qint64, limit);
    QFETCH(bool, written);
    QTemporaryDir dir;
    // Qt's flags for mode 0755, so the unprivileged account can enter the folder.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
    const QString folder = dir.path() + QStringLiteral("/locked");
    const QString file = folder + QStringLiteral("/doc.cfm");
    const QByteArray old(3000, 'o'), text(20000, 'n');
    WriteFile(file, old);
    // Read and write in every one of Qt's flag groups, so the unprivileged account may write the
    // file itself.
    QFile::setPermissions(file, QFileDevice::Permissions(0x6666));
    // As root the file is given to the account the child runs as.
    if (geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);  // no new files in here

    // Runs as the unprivileged account when the test runs as root, so the folder's mode really
    // holds.
    const int result = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        if (limit) {
            // Soft and hard limit both at `limit` bytes.
            rlimit small = {rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &small);
        }
        QString error;
        // writeTextFile is called directly, without the editor.
        return writeTextFile(file, text, &error) ? 0 : 1;
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QCOMPARE(result, written ? 0 : 1);
    QCOMPARE(Bytes(file), written ? text : old);  // never cut short
    // The folder takes no new files, so a save can only have written in place; nothing else is
    // there.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"doc.cfm"});
}

void TestDocumentFiles::ownerAndModeKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0640") << 0640;
    QTest::newRow("0755") << 0755;
    // With the sticky bit, and below with the set-group-id bit, to check that these bits survive a
    // save.
    QTest::newRow("0602 with the sticky bit") << 01602;
    QTest::newRow("0660 set-group-id") << 02660;
}

void TestDocumentFiles::ownerAndModeKept()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/theirs.cfm");
    WriteFile(file, "theirs\r\n");
    const bool root = geteuid() == 0;
    // Only root can give the file to another owner.
    if (root)
        QCOMPARE(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    QString error;
    QVERIFY2(writeTextFile(file, "mine\r\n", &error), qPrintable(error));
    QCOMPARE(Bytes(file), QByteArray("mine\r\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    // 07777 takes the set-user-id, set-group-id and sticky bits as well as the permissions.
    QCOMPARE(int(st.st_mode & 07777), mode);
    if (!root) {
        qInfo("not root: a file of another owner cannot be made here, so only the mode is checked");
    } else {
        QCOMPARE(st.st_uid, kNobody);
        QCOMPARE(st.st_gid, gid_t(kNobody));
    }
}

void TestDocumentFiles::noWriteBitRefusedEvenForRoot()
{
    Docs d;
    const QString file = d.Write(QStringLiteral("readonly.cfm"), "keep\r\n");
    // Read-only for everyone; root ignores a file's permissions, so this holds only when the mode
    // itself makes Save refuse.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("edit "));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QCOMPARE(d.Prompts().last(),
             "Unkown error while saving file " + file + "\rThe file is read-only.|16|File Save Error");
    QCOMPARE(Bytes(file), QByteArray("keep\r\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mode is left as it was: the save did not change it to write.
    QCOMPARE(st.st_mode & 07777, mode_t(0444));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
}

void TestDocumentFiles::changedOnDiskAsks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    // Five changes, each answered No and Yes: ten rows.
    for (const char *change : {"rewritten", "same size, newer", "same size, time set back", "replaced", "removed"}) {
        QTest::addRow("%s, No", change) << QString::fromLatin1(change) << int(MsgAnswer::No);
        QTest::addRow("%s, Yes", change) << QString::fromLatin1(change) << int(MsgAnswer::Yes);
    }
}

void TestDocumentFiles::changedOnDiskAsks()
{
    QFETCH(QString, change);
    QFETCH(int, answer);
    Docs d;
    const QString file = d.Write(QStringLiteral("shared.cfm"), "mine\r\n");
    d.Open(file);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("edit "));
    QByteArray theirs = "theirs, longer\r\n";
    if (change == QLatin1String("rewritten")) {
        // Longer text: the size changes.
        WriteFile(file, theirs);
    } else if (change == QLatin1String("same size, newer")) {
        // "MINE\r\n" has the same six bytes as "mine\r\n", so only the time, five seconds later,
        // differs.
        theirs = "MINE\r\n";
        WriteFile(file, theirs);
        Touch(file, 5);
    } else if (change == QLatin1String("same size, time set back")) {
        // The old time is read before the write so that it can be put back.
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QTest::qWait(20);  // past the clock's tick: the kernel's times are coarse
        theirs = "MINE\r\n";
        WriteFile(file, theirs);
        // The time as GNU touch takes it: '@', seconds, '.', then nanoseconds padded to nine
        // digits.
        const QString was =
                QStringLiteral("@%1.%2").arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'));
        QCOMPARE(QProcess::execute(QStringLiteral("touch"), {QStringLiteral("-d"), was, file}), 0);
        struct stat now;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &now), 0);
        QCOMPARE(now.st_mtim.tv_nsec, st.st_mtim.tv_nsec);  // size, time, inode and device as they were
        // Only the contents and the inode's change time, which no call can set back, now differ.
        QCOMPARE(now.st_size, st.st_size);
        QCOMPARE(now.st_ino, st.st_ino);
    } else if (change == QLatin1String("replaced")) {
        theirs = "MINE\r\n";
        const QString fresh = d.Write(QStringLiteral("fresh.tmp"), theirs);
        // rename puts a new file, another inode, at the old name.
        QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()), 0);
    } else {
        QVERIFY(QFile::remove(file));
        // A removed file reads as the marker that Bytes returns.
        theirs = "<unreadable>";
    }
    // Yes to the confirmation, then the row's answer to the question about the changed file.
    d.t.host.answers << MsgAnswer::Yes << MsgAnswer(answer);
    d.Trigger("cmdsave");
    // The second box asks whether to write over the other program's change.
    QCOMPARE(d.Prompts().mid(1),
             QStringList{
                     file
                     + " was changed by another program since it was opened. Save anyway?|68|File Save Confirmation"});
    if (MsgAnswer(answer) == MsgAnswer::No) {
        // No leaves the other program's bytes, and the document unsaved.
        QCOMPARE(Bytes(file), theirs);
        QCOMPARE(d.Text(), QStringLiteral("edit mine\n"));
        QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
        return;
    }
    QCOMPARE(Bytes(file), QByteArray("edit mine\r\n"));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
    // Written here: the next Save has nothing to ask about.
    d.t.host.answers << MsgAnswer::Yes;
    d.Trigger("cmdsave");
    // Three boxes: the first confirmation, the question, and the second Save's confirmation only.
    QCOMPARE(d.t.host.boxes.size(), 3);
}

void TestDocumentFiles::openChecksMemoryFirst()
{
    Docs d;
    const QString current = d.Write(QStringLiteral("current.cfm"), "current\r\n");
    d.Open(current);
    const QString big = d.Path(QStringLiteral("big.cfm"));
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 40 MiB, sparse: the size counts, not the blocks used.
        QVERIFY(f.resize(40 << 20));  // sparse: the size is what counts
    }
    const QString small = d.Write(QStringLiteral("small.cfm"), "small\r\n");
    rlimit previous;
    getrlimit(RLIMIT_AS, &previous);
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    const rlim_t used = rlim_t(statm.readLine().split(' ').value(0).toLongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
    rlimit tight = previous;
    // Only 64 MiB more may be taken; about six times the file's size would be needed.
    tight.rlim_cur = used + (64 << 20);  // room for 64 MiB more: the document would need some 240
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    d.Open(big);
    // The results are kept in locals and checked only after the limit is lifted, because a failing
    // QCOMPARE returns at once and would leave the limit in place.
    const QStringList prompts = d.Prompts();
    const QString text = d.Text();
    // The small file still opens under the same limit.
    d.Open(small);  // what fits still opens
    const QString smallText = d.Text();
    setrlimit(RLIMIT_AS, &previous);

    QCOMPARE(prompts.size(), 1);
    // 40 MiB is estimated at about 241 MiB, and the box tells so before anything is read.
    QVERIFY2(prompts[0].startsWith("Out Of Memory, File Too Large.\rOpening it needs about 241 MiB of memory;"),
             qPrintable(prompts[0]));
    QVERIFY(prompts[0].endsWith("|64|"));
    QCOMPARE(text, QStringLiteral("current\n"));  // the document on screen, whole
    QCOMPARE(smallText, QStringLiteral("small\n"));
}

namespace {
// Drags `data` onto a widget and drops it there, as the desktop does; true
// when the drop was taken.
bool DropOn(QWidget *target, const QMimeData &data)
{
    // Enter, move and drop, in that order, as a drag from the desktop sends them.
    const QPoint at(20, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // True only when the target took the drop.
    return drop.isAccepted();
}
}  // namespace

void TestDocumentFiles::droppedFileOpens_data()
{
    QTest::addColumn<QString>("on");    // where it is dropped
    QTest::addColumn<bool>("changed");  // the document on screen has unsaved changes
    // 0: no answer queued, since no question is expected.
    QTest::addColumn<int>("answer");    // to "Save changes to current file?"
    QTest::addColumn<bool>("opens");
    QTest::newRow("on the pane, nothing unsaved") << "pane" << false << 0 << true;
    QTest::newRow("on the wrapped pane") << "wrapped" << false << 0 << true;
    QTest::newRow("on the find box") << "find box" << false << 0 << true;
    QTest::newRow("unsaved, No") << "pane" << true << int(MsgAnswer::No) << true;
    QTest::newRow("unsaved, Cancel") << "pane" << true << int(MsgAnswer::Cancel) << false;
}

void TestDocumentFiles::droppedFileOpens()
{
    QFETCH(QString, on);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    Docs d;
    const QString file = d.Write(QStringLiteral("dropped.cfm"), "dropped\r\n");
    // The wrapped pane is shown, so that it is the one dropped on.
    if (on == QLatin1String("wrapped"))
        d.SetWrapped(true);
    // Boxes from setting up are cleared so only the drop's are checked.
    d.t.host.boxes.clear();
    if (changed)
        QTest::keyClicks(d.visiblePane(), QStringLiteral("mine"));
    if (answer)
        d.t.host.answers.enqueue(MsgAnswer(answer));
    // The find box or the visible pane's viewport, where the drop events are delivered.
    QWidget *target = on == QLatin1String("find box") ? static_cast<QWidget *>(d.w().controls().txtfindwhat)
                                                      : d.visiblePane()->viewport();
    QMimeData data;
    // The file is given as a local file URL, as a desktop gives it.
    data.setUrls({QUrl::fromLocalFile(file)});
    QVERIFY(DropOn(target, data));

    QCOMPARE(d.Prompts(),
             changed ? QStringList{"Save changes to current file?|67|File Save Confirmation"} : QStringList());
    // No dialog: the dropped path is used directly.
    QCOMPARE(d.t.host.dialogs.size(), 0);
    // Cancel keeps the typed text; No and the rows without changes open the file.
    QCOMPARE(d.Text(), opens ? QStringLiteral("dropped\n") : QStringLiteral("mine"));
    QCOMPARE(d.w().windowTitle(), opens ? QStringLiteral("dropped.cfm - Tagquill") : QStringLiteral("Tagquill 1.1"));
    QCOMPARE(d.w().controls().txtfindwhat->text(), QString());  // no path typed anywhere

    // Text, not a file, is dropped into the pane as text.
    QMimeData text;
    // Plain text, with no URL: it is inserted, not opened.
    text.setText(QStringLiteral("<cfset x = 1>"));
    DropOn(d.visiblePane()->viewport(), text);
    QVERIFY(d.Text().contains(QStringLiteral("<cfset x = 1>")));
    // Dropped text is a change: the document counts as unsaved.
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
}

void TestDocumentFiles::fileFromTheCommandLine_data()
{
    QTest::addColumn<QString>("kind");
    // The stamp's text depends on the clock, so the row only names the rule.
    QTest::addColumn<QString>("text");    // on screen afterwards; "<stamped>": the .cfm stamp rule
    QTest::addColumn<QString>("prompt");  // the one box shown, if any
    QTest::newRow("a file") << "file"
                            << "line one\nline two\n"
                            << "";
    QTest::newRow("relative name") << "relative"
                                   << "line one\nline two\n"
                                   << "";
    QTest::newRow(".cfm stamp") << "stamp"
                                << "<stamped>"
                                << "";
    QTest::newRow("missing") << "missing"
                             << ""
                             << "Error occcured while opening file %1\rNo such file or directory|16|File Open Error";
    QTest::newRow("too large") << "large"
                               << ""
                               << "Out Of Memory, File Too Large.\rThe editor opens files of up to 256 MiB.|64|";
}

void TestDocumentFiles::fileFromTheCommandLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, prompt);
    Docs d;
    const QString path = d.Path(QStringLiteral("named.cfm"));
    if (kind == QLatin1String("file") || kind == QLatin1String("relative")) {
        d.Write(QStringLiteral("named.cfm"), "line one\r\nline two\r\n");
    } else if (kind == QLatin1String("stamp")) {
        // Stored with LF only; after opening it still gets the stamp.
        d.Write(QStringLiteral("named.cfm"), ".cfm page\n");
    } else if (kind == QLatin1String("large")) {
        WriteFile(path, "");
        QVERIFY(QFile(path).resize(kMaxDocumentBytes + 1));  // sparse: no disk used
    }
    // Restored after the call, so later tests resolve relative paths as before.
    const QString cwd = QDir::currentPath();
    if (kind == QLatin1String("relative"))
        QDir::setCurrent(d.files.path());
    // openFile is called directly, as for a name given on the command line; the relative row
    // passes only the bare name.
    d.w().documents().openFile(kind == QLatin1String("relative") ? QStringLiteral("named.cfm") : path);
    QDir::setCurrent(cwd);

    QCOMPARE(d.t.host.dialogs.size(), 0);  // no dialog to go back to
    if (!prompt.isEmpty()) {
        // The one box names the full path, even in the relative row.
        QCOMPARE(d.Prompts(), QStringList{prompt.arg(path)});
        QCOMPARE(d.Text(), QString());  // the empty document
        QCOMPARE(d.w().windowTitle(), QStringLiteral("Tagquill 1.1"));
        QCOMPARE(d.w().documents().state().DocumentPath, QString());
        return;
    }
    QCOMPARE(d.Prompts(), QStringList());
    QCOMPARE(d.w().windowTitle(), QStringLiteral("named.cfm - Tagquill"));
    QCOMPARE(d.w().documents().state().DocumentPath, path);  // the full path, whatever was typed
    if (text == QLatin1String("<stamped>")) {
        // As in cfmStampAndTitle: the stored text with its break, a blank line, then the stamp.
        QCOMPARE(d.Text(),
                 QStringLiteral(".cfm page\n\n\n") + EditCommands::timeDateStamp(d.t.host.clock, QLocale::system()));
        QCOMPARE(d.w().documents().state().DocumentSaved, quint8(0));
    } else {
        QCOMPARE(d.Text(), text);
        QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
        // The file was stored with CR LF, and Open found that format.
        QCOMPARE(d.w().documents().state().format.lineBreak, LineBreak::CrLf);
    }
}

void TestDocumentFiles::strangeFileName()
{
    Docs d;
    // Spaces, '$', '&', both kinds of quote and a non-ASCII letter, all taken as plain characters
    // of the name.
    const QString name = QStringLiteral("we ird $HOME & \"q\" 'x' ü.cfm");
    QTest::keyClicks(d.visiblePane(), QStringLiteral("ok"));
    d.SaveAs(d.Path(name));
    QCOMPARE(Bytes(d.Path(name)), QByteArray("ok\r\n"));
    d.Open(d.Path(name));
    QCOMPARE(d.w().windowTitle(), name + QStringLiteral(" - Tagquill"));
    QCOMPARE(d.Text(), QStringLiteral("ok\n"));
}

void TestDocumentFiles::longFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");  // empty: it saves
    const QString cfm = QStringLiteral(".cfm");
    // 245 letters and ".cfm" make 249 bytes.
    QTest::newRow("249 bytes") << QString(245, QLatin1Char('n')) + cfm << QString();
    QTest::newRow("251 bytes") << QString(247, QLatin1Char('n')) + cfm << QString();
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + cfm << QString();
    // ü takes two bytes in UTF-8: 125 × 2 + 1 + 4 = 255 bytes.
    QTest::newRow("255 bytes, two to a character")
            << QString(125, QChar(0xFC)) + QStringLiteral("x") + cfm << QString();
    // 256 bytes, one past the longest name the usual Linux file systems accept.
    QTest::newRow("256 bytes") << QString(252, QLatin1Char('n')) + cfm << QStringLiteral("File name too long");
}

void TestDocumentFiles::longFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Docs d;
    const QString path = d.Path(name);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("first"));
    d.SaveAs(path);
    if (!reason.isEmpty()) {
        QCOMPARE(d.Prompts(),
                 QStringList{"Unkown error while saving file " + path + "\r" + reason + "|16|File Save Error"});
        // The refused name left no file behind.
        QCOMPARE(QDir(d.files.path()).entryList(QDir::Files), QStringList());  // no leftovers
        QCOMPARE(d.Text(), QStringLiteral("first"));
        return;
    }
    QCOMPARE(d.Prompts(), QStringList());
    QCOMPARE(Bytes(path), QByteArray("first\r\n"));

    // An existing file of that name: written over, nothing left beside it.
    WriteFile(path, "old");
    d.Open(path);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("new "));
    d.t.host.answers.enqueue(MsgAnswer::Yes);
    d.Trigger("cmdsave");
    QCOMPARE(d.Prompts(), QStringList{"Save changes to " + path + "?|67|File Save Confirmation"});
    QCOMPARE(Bytes(path), QByteArray("new old\r\n"));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
    // Only the file itself remains in the folder after the save.
    QCOMPARE(QDir(d.files.path()).entryList(QDir::Files), QStringList{name});
}

void TestDocumentFiles::wrappedSavesTxteditor2()
{
    Docs d;
    // The wrapped pane is shown: typing and Save As act on it.
    d.SetWrapped(true);
    QTest::keyClicks(d.visiblePane(), QStringLiteral("wrapped text"));
    d.SaveAs(d.Path(QStringLiteral("w.cfm")));
    QCOMPARE(Bytes(d.Path(QStringLiteral("w.cfm"))), QByteArray("wrapped text\r\n"));
    QCOMPARE(d.w().documents().state().DocumentSaved, quint8(1));
}

void TestDocumentFiles::undoStaysWithItsDocument_data()
{
    QTest::addColumn<QString>("replacedBy");
    // true: Undo was pressed before the document was replaced.
    QTest::addColumn<bool>("undoneBefore");  // Redo was the enabled item when the document was replaced
    QTest::newRow("Open") << "Open" << false;
    QTest::newRow("Open, after an Undo") << "Open" << true;
    QTest::newRow("New") << "New" << false;
}

void TestDocumentFiles::undoStaysWithItsDocument()
{
    QFETCH(QString, replacedBy);
    QFETCH(bool, undoneBefore);
    Docs d;
    QAction *undo = d.w().action(QStringLiteral("cmdundo"));
    QAction *redo = d.w().action(QStringLiteral("cmdredo"));
    // Each key is sent with Ctrl; Ctrl+Z undoes and Ctrl+R redoes.
    auto key = [&d](Qt::Key k) { QTest::keyClick(d.visiblePane(), k, Qt::ControlModifier); };
    d.Open(d.Write(QStringLiteral("first.cfm"), "first"));
    QGuiApplication::clipboard()->setText(QStringLiteral("+"));
    d.Select(5, 0);
    key(Qt::Key_V);  // the slot holds "first"
    if (undoneBefore)
        key(Qt::Key_Z);
    const QString second = d.Path(QStringLiteral("second.cfm"));
    QString shown;
    // No to the save question, whether Open or New asks it.
    d.t.host.answers.enqueue(MsgAnswer::No);  // give up the changes
    if (replacedBy == QLatin1String("Open")) {
        d.Open(d.Write(QStringLiteral("second.cfm"), "opened"));
        shown = QStringLiteral("opened");
    } else {
        d.Trigger("cmdnew");
    }
    // With a new document, Undo is enabled and Redo not, whatever was enabled before.
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    key(Qt::Key_Z);  // nothing to undo yet
    QCOMPARE(d.Text(), shown);
    // Redo does nothing here either: the text stays.
    key(Qt::Key_R);
    QCOMPARE(d.Text(), shown);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The undo slot now holds the new document's text.
    QCOMPARE(d.w().undoSlots().lbldata(), shown);
    if (replacedBy == QLatin1String("Open"))
        d.t.host.answers.enqueue(MsgAnswer::Yes);  // "Save changes to ...?"
    else
        d.t.host.saveAnswers.enqueue(second);  // no file yet: Save As
    d.Trigger("cmdsave");
    QCOMPARE(Bytes(second), shown.toLatin1() + "\r\n");  // this document's text, not the last one's

    // Within the document the one-step undo is as before: typing, then
    // Undo, brings back the text as it came; Redo the typed text.
    QTest::keyClicks(d.visiblePane(), QStringLiteral("typed "));
    key(Qt::Key_Z);
    QCOMPARE(d.Text(), shown);
    QVERIFY(redo->isEnabled());
    // Redo puts the typed text back in front.
    key(Qt::Key_R);
    QCOMPARE(d.Text(), QStringLiteral("typed ") + shown);
}

QTEST_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
