// The shipped library passes its check, and a broken copy fails it, naming
// each broken file.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SampleCheck.h"
#include "app/MenuItemArray.h"
#include "app/Tagquill.h"
#include "library/SampleCategories.h"
#include "support/ScriptedHost.h"

namespace {
const QString kSamples = QStringLiteral(SAMPLES_DIR);
const QString kCatalog = QStringLiteral(CATALOG_FILE);

void CopyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(path, target);
    }
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
}  // namespace

class TestSampleCheck : public QObject {
    Q_OBJECT
private slots:
    void shippedLibraryPasses();
    void everyCatalogRowShipped();
    void brokenCopyFails();
    void shippedMenusShowEverySample();
    void sampleTextRules_data();
    void sampleTextRules();
};

void TestSampleCheck::shippedLibraryPasses()
{
    const QStringList problems = CheckLibrary(kSamples, kCatalog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestSampleCheck::everyCatalogRowShipped()
{
    QFile catalog(kCatalog);
    QVERIFY(catalog.open(QIODevice::ReadOnly));
    const int rows = catalog.readAll().trimmed().count('\n');  // less the header line
    QCOMPARE(rows, 395);
    int samples = 0;
    for (const QString &top : {"Functions", "Tags", "Code"}) {
        QDirIterator it(kSamples + QLatin1Char('/') + top, {"*.cfm"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++samples;
        }
    }
    QVERIFY2(samples >= 395 + 10, qPrintable(QString::number(samples)));
}

void TestSampleCheck::brokenCopyFails()
{
    QTemporaryDir dir;
    CopyTree(kSamples, dir.path());
    QVERIFY(CheckLibrary(dir.path(), kCatalog).isEmpty());

    const QString root = dir.path();
    QVERIFY(QFile::remove(root + "/Functions/List Functions/ListLen.cfm"));
    QVERIFY(QDir(root + "/Tags/Debugging Tags").removeRecursively());
    Write(root + "/Code/cfset.cfm", "<!--- no use of its tag --->\r\n<p>hello</p>\r\n");
    Write(root + "/Functions/Array Functions/ArrayLen.cfm", "<cfoutput>#ArrayLen(a)#\r\n");
    Write(root + "/Functions/Array Functions/ArraySum.cfm", "<!--- open comment\r\n#ArraySum(a)#\r\n");
    Write(root + "/Functions/String Functions/Len.cfm", "<cfoutput>#Len(\"abc\")#</cfoutput>\n");
    Write(root + "/Functions/String Functions/Trim.cfm", "<cfoutput>#Trim(\"\xff\")#</cfoutput>\r\n");
    Write(root + "/Code/abc", "x\r\n");
    QStringList problems = CheckLibrary(root, kCatalog);
    const QStringList expected = {
        "Tags/Debugging Tags: category folder missing",
        "Functions/List Functions/ListLen.cfm: missing sample for the catalog row ListLen",
        "Tags/Debugging Tags/cftrace.cfm: missing sample for the catalog row cftrace",
        "Code/cfset.cfm: never uses cfset",
        "Functions/Array Functions/ArrayLen.cfm: unbalanced <cfoutput> and </cfoutput>",
        "Functions/Array Functions/ArraySum.cfm: an unclosed CFML comment",
        "Functions/String Functions/Len.cfm: a line break other than CR LF",
        "Functions/String Functions/Trim.cfm: not valid UTF-8",
        "Code/abc: name too short to give a menu caption",
    };
    for (const QString &e : expected)
        QVERIFY2(problems.contains(e), qPrintable(e + QStringLiteral("\n-- got:\n") + problems.join('\n')));
}

void TestSampleCheck::shippedMenusShowEverySample()
{
    ScriptedHost host;
    host.appPath = kSamples;
    Tagquill window(host);
    window.Form_Load();
    QVERIFY(!host.Ended());
    QVERIFY(host.boxes.isEmpty());
    int items = 0;
    for (const SampleCategory &row : SampleCategories()) {
        if (row.fillOrder == 0)
            continue;
        const QString folder = kSamples + QLatin1Char('/') + QString::fromUtf8(row.folder).replace('\\', '/');
        const qsizetype files = QDir(folder).entryList(QDir::Files).size();
        QCOMPARE(window.array(QString::fromUtf8(row.fileListMenu))->Count() - 1, files);
        items += int(files);
    }
    QVERIFY2(items >= 395 + 10, qPrintable(QString::number(items)));
    delete window.about();
}

void TestSampleCheck::sampleTextRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("sound") << "<cfif x><cfelseif y><cfelse></cfif>" << "cfif" << QStringList();
    QTest::newRow("nested comments close") << "<!--- a <!--- b ---> c --->#Abs(1)#" << "Abs" << QStringList();
    QTest::newRow("close tag inside a comment is no tag") << "<cfloop><!--- </cfloop> ---></cfloop>" << "cfloop"
                                                          << QStringList();
    QTest::newRow("self-closed opens nothing") << "<cftransaction action=\"commit\" />" << "cftransaction"
                                               << QStringList();
    QTest::newRow("close before open") << "</cftry><cftry>" << "cftry" << QStringList{"unbalanced <cftry> and </cftry>"};
    QTest::newRow("prefix of a longer tag") << "<cfquery><cfqueryparam value=\"1\"></cfquery>" << "cfqueryparam"
                                            << QStringList();
    QTest::newRow("function used with space") << "#ListLen (x)#" << "ListLen" << QStringList();
    QTest::newRow("function only named in a word") << "#MyListLen(x)#" << "ListLen"
                                                   << QStringList{"never uses ListLen"};
    QTest::newRow("stray comment end") << "a --->" << "" << QStringList{"a comment end without its start"};
}

void TestSampleCheck::sampleTextRules()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QTEST(CheckSampleText(text, name), "problems");
}

QTEST_MAIN(TestSampleCheck)
#include "tst_samplecheck.moc"
