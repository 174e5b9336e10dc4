// The shipped library passes its check, and a broken copy fails it, naming
// each broken file; tables of snippets show what each rule finds and what it
// must leave alone.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SampleCheck.h"
#include "app/Tagquill.h"
#include "library/SampleCategories.h"
#include "support/ScriptedHost.h"
#include "widgets/MenuItemArray.h"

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

class TestSampleCheck : public QObject
{
    Q_OBJECT
private slots:
    void shippedLibraryPasses();
    void everyCatalogRowShipped();
    void brokenCopyFails();
    void shippedMenusShowEverySample();
    void sampleTextRules_data();
    void sampleTextRules();
    void referenceTextRules_data();
    void referenceTextRules();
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
    for (const char *top : {"Functions", "Tags", "Code"}) {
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
    Write(root + "/Code/Paging through Query Results.cfm", "<cfoutput>\r\n<p>#url.start#</p>\r\n</cfoutput>\r\n");
    // Appended to one document, these would define addTax twice and Len once more.
    Write(root + "/Code/Tax Helper.cfm",
          "<!--- Tax. --->\r\n<cffunction name=\"AddTax\" output=\"false\"><cfreturn 1></cffunction>\r\n"
          "<cfscript>\r\nfunction Len(s) { return 1; }\r\n</cfscript>\r\n"
          "<cfcomponent><cffunction name=\"addShipping\" output=\"false\"></cffunction></cfcomponent>\r\n"
          "<cfset x = ArrayContains(a, 1)>\r\n");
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
            "Code/Paging through Query Results.cfm: line 2: url.start reaches the page unescaped; use HTMLEditFormat",
            "Functions/System Functions/GetMetaData.cfm: line 2: function addTax is also defined in Code/Tax "
            "Helper.cfm",
            "Code/Tax Helper.cfm: line 4: function Len has the name of a ColdFusion function",
            "Code/Tax Helper.cfm: line 7: ArrayContains is marked as no ColdFusion 7 name",
    };
    for (const QString &e : expected)
        QVERIFY2(problems.contains(e), qPrintable(e + QStringLiteral("\n-- got:\n") + problems.join('\n')));
    // A component's method belongs to its own .cfc file.
    QVERIFY2(!problems.join('\n').contains(QLatin1String("addShipping")), qPrintable(problems.join('\n')));
}

void TestSampleCheck::shippedMenusShowEverySample()
{
    ScriptedHost host;
    host.appPath = kSamples;
    Tagquill window(host);
    window.Form_Load();
    QVERIFY(!host.ended());
    QVERIFY(host.boxes.isEmpty());
    int items = 0;
    for (const SampleCategory &row : sampleCategories()) {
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
    QTest::newRow("sound") << "<cfif x><cfelseif y><cfelse></cfif>"
                           << "cfif" << QStringList();
    QTest::newRow("nested comments close") << "<!--- a <!--- b ---> c --->#Abs(1)#"
                                           << "Abs" << QStringList();
    QTest::newRow("close tag inside a comment is no tag") << "<cfloop><!--- </cfloop> ---></cfloop>"
                                                          << "cfloop" << QStringList();
    QTest::newRow("self-closed opens nothing") << "<cftransaction action=\"commit\" />"
                                               << "cftransaction" << QStringList();
    QTest::newRow("close before open") << "</cftry><cftry>"
                                       << "cftry" << QStringList{"unbalanced <cftry> and </cftry>"};
    QTest::newRow("prefix of a longer tag") << "<cfquery><cfqueryparam value=\"1\"></cfquery>"
                                            << "cfqueryparam" << QStringList();
    QTest::newRow("function used with space") << "#ListLen (x)#"
                                              << "ListLen" << QStringList();
    QTest::newRow("function only named in a word") << "#MyListLen(x)#"
                                                   << "ListLen" << QStringList{"never uses ListLen"};
    QTest::newRow("stray comment end") << "a --->"
                                       << "" << QStringList{"a comment end without its start"};

    // Request values shown on the page.
    const QString unescaped = QStringLiteral("line %1: %2 reaches the page unescaped; use HTMLEditFormat");
    QTest::newRow("raw form value shown") << "<cfoutput><p>#form.name#</p></cfoutput>"
                                          << "" << QStringList{unescaped.arg(1).arg("form.name")};
    QTest::newRow("raw values named by line")
            << "<cfoutput>\n<p>#HTMLEditFormat(form.a)# #URL.b# #cookie.c#</p>\n"
               "<a href=\"?q=#cgi.query_string#\">again</a>\n</cfoutput>"
            << ""
            << QStringList{unescaped.arg(2).arg("URL.b"), unescaped.arg(2).arg("cookie.c"),
                           unescaped.arg(3).arg("cgi.query_string")};
    QTest::newRow("escaped or converted values pass")
            << "<cfoutput>#HTMLEditFormat(Trim(form.a))# #URLEncodedFormat(url.b)# #Len(form.c)# "
               "#IsDefined(\"form.d\")#"
               " #DollarFormat(url.e)# #url.f + 1# #stock[url.g]# #cgi.script_name# #HTMLEditFormat(\"Dear #form.h#\")#"
               " ##form.i## #myform.j# #cfhttp.url.k#</cfoutput>"
            << "" << QStringList();
    QTest::newRow("text built from input is raw")
            << "<cfoutput>#\"Dear \" & form.a# #Trim(\"Dear #form.b#\")# #Left(url.c, 9)#</cfoutput>"
            << ""
            << QStringList{unescaped.arg(1).arg("form.a"), unescaped.arg(1).arg("form.b"),
                           unescaped.arg(1).arg("url.c")};
    QTest::newRow("no output outside cfoutput, in comments or in CFML attributes")
            << "<p>#form.a#</p>\n<cfoutput><!--- #form.b# ---><cfset x = \"#form.c#\"><cfif form.d EQ "
               "\"#url.e#\"></cfif>"
               "<cflocation url=\"a.cfm?b=#URLEncodedFormat(form.f)#\"></cfoutput>"
            << "" << QStringList();
    QTest::newRow("a type checked on the page")
            << "<cfparam name=\"url.page\" default=\"1\" type=\"numeric\">\n"
               "<cfparam name=\"url.sort\" default=\"a\" type=\"string\">\n"
               "<cfset url.start = Int(url.start)>\n<cfoutput>#url.page# #url.start# #url.sort#</cfoutput>"
            << "" << QStringList{unescaped.arg(4).arg("url.sort")};
    QTest::newRow("HTML mail is output, text mail is not")
            << "<cfmail to=\"a\" from=\"b\" subject=\"c\">#form.a#</cfmail>\n"
               "<cfmail to=\"a\" from=\"b\" subject=\"c\" type=\"html\">#form.b#</cfmail>"
            << "" << QStringList{unescaped.arg(2).arg("form.b")};

    // Request values in SQL.
    const QString inSql = QStringLiteral("line %1: %2 reaches the SQL outside cfqueryparam");
    QTest::newRow("input in SQL, converted or not")
            << "<cfquery name=\"q\" dataSource=\"d\">\nSELECT * FROM t\n"
               "WHERE id = #url.id# AND n = '#Trim(form.n)#' AND k = #Val(arguments.k)#\n</cfquery>"
            << ""
            << QStringList{inSql.arg(3).arg("url.id"), inSql.arg(3).arg("form.n"), inSql.arg(3).arg("arguments.k")};
    QTest::newRow("input through cfqueryparam")
            << "<cfoutput><cfquery name=\"q\" dataSource=\"d\">\nSELECT * FROM t WHERE 1 = 1\n"
               "<cfif Len(form.n)>AND n = <cfqueryparam value=\"#form.n#\" cfsqltype=\"cf_sql_varchar\"></cfif>\n"
               "AND c IN (#PreserveSingleQuotes(colorList)#)\n</cfquery>#HTMLEditFormat(form.n)#</cfoutput>"
            << "" << QStringList();
    QTest::newRow("a query in cfoutput is SQL, not output")
            << "<cfoutput><cfquery name=\"q\" dataSource=\"d\">SELECT #form.col# FROM t</cfquery></cfoutput>"
            << "" << QStringList{inSql.arg(1).arg("form.col")};

    // Keys set with dot notation where their case is seen.
    const QString shown =
            QStringLiteral("line %1: %2 stores the key as %3, and the page reads the keys back; use brackets");
    QTest::newRow("XML attribute by dot")
            << "<cfset node.XmlAttributes.name = \"a\">\n<cfset node.XmlAttributes[\"id\"] = 1>\n"
               "<cfset node.XmlAttributes.ID = 2>\n"
               "<cfoutput>#node.XmlAttributes.name#</cfoutput>\n<cfscript>\nnode.XmlAttributes.lang = "
               "\"en\";\n</cfscript>"
            << ""
            << QStringList{
                       "line 1: node.XmlAttributes.name stores the attribute name as NAME; use XmlAttributes[\"name\"]",
                       "line 6: node.XmlAttributes.lang stores the attribute name as LANG; use "
                       "XmlAttributes[\"lang\"]"};
    QTest::newRow("XSLT parameter by dot") << "<cfset p = StructNew()>\n<cfset p.heading = \"x\">\n<cfset p[\"title\"] "
                                              "= \"y\">\n<cfset q.heading = \"z\">\n"
                                              "<cfoutput>#XmlTransform(doc, Trim(style), p)#</cfoutput>"
                                           << ""
                                           << QStringList{"line 2: p.heading stores the key as HEADING, but XSLT "
                                                          "parameter names match case; use brackets"};
    QTest::newRow("keys of a looped struct")
            << "<cfset c = StructNew()>\n<cfset c.France = \"Paris\">\n<cfset c[\"Japan\"] = \"Tokyo\">\n"
               "<cfset c.UK = \"London\">\n"
               "<cfloop collection=\"#c#\" item=\"k\">#k#</cfloop>"
            << "" << QStringList{shown.arg(2).arg("c.France", "FRANCE")};
    QTest::newRow("cfdump shows nested keys, a loop only its own")
            << "<cfset s.a = StructNew()>\n<cfset s.a.city = \"Leeds\">\n<cfdump var=\"#s#\">\n"
               "<cfset t.Ann = StructNew()>\n<cfset t.Ann.city = \"Pune\">\n<cfloop collection=\"#t#\" "
               "item=\"k\"></cfloop>\n"
               "<cfset u.Raj.city = \"Pune\">\n<cfloop collection=\"#u[k]#\" item=\"f\"></cfloop>"
            << ""
            << QStringList{shown.arg(1).arg("s.a", "A"), shown.arg(2).arg("s.a.city", "CITY"),
                           shown.arg(4).arg("t.Ann", "ANN"), shown.arg(7).arg("u.Raj.city", "CITY")};
    QTest::newRow("keys read by for-in and StructKeyList")
            << "<cfscript>\nprices = StructNew();\nprices.tea = 2;\nfor (d in prices) WriteOutput(d);\n</cfscript>\n"
               "<cfset m.x = 1>\n<cfoutput>#StructKeyList(m)#</cfoutput>"
            << "" << QStringList{shown.arg(3).arg("prices.tea", "TEA"), shown.arg(6).arg("m.x", "X")};
    QTest::newRow("dot keys nobody reads back") << "<cfset c.France = \"Paris\">\n<cfoutput>#c.France#</cfoutput>"
                                                << "" << QStringList();

    // What the opening comments must say.
    QTest::newRow("deprecated, said so") << "<!--- ParameterExists is deprecated --->\n<cfif ParameterExists(x)></cfif>"
                                         << "ParameterExists" << QStringList();
    QTest::newRow("deprecated, said too late")
            << "<!--- ParameterExists tests a variable. --->\n<!--- It is deprecated. --->\n<cfif "
               "ParameterExists(x)></cfif>"
            << "ParameterExists"
            << QStringList{"line 3: ParameterExists is deprecated, but the first comment does not say so"};
    QTest::newRow("deprecated tag in a larger example")
            << "<!--- A form. --->\n<cfform><cftextinput name=\"zip\"></cfform>"
            << "" << QStringList{"line 2: cftextinput is deprecated, but the first comment does not say so"};
    QTest::newRow("deprecated name only in a comment")
            << "<!--- Use IsDefined rather than ParameterExists. --->\n<cfif IsDefined(\"x\")></cfif>"
            << "IsDefined" << QStringList();
    QTest::newRow("edition said in the opening comments")
            << "<!--- Sends a message. --->\n<!--- Needs the Enterprise or Developer edition. --->\n"
               "<cfset r = SendGatewayMessage(g, m)>"
            << "SendGatewayMessage" << QStringList();
    QTest::newRow("edition not said")
            << "<!--- Gets a helper. --->\n<cfset h = GetGatewayHelper(g)>\n<!--- Enterprise only. --->"
            << "GetGatewayHelper"
            << QStringList{"line 2: GetGatewayHelper needs the Enterprise or Developer edition, "
                           "but the opening comments do not say so"};

    // Single tags used in a way that fails unseen.
    QTest::newRow("XmlParse of fileContent")
            << "<cfset a = XmlParse(cfhttp.fileContent)>\n<cfset b = XmlParse(cfhttp.fileContent.toString())>"
            << ""
            << QStringList{
                       "line 1: XmlParse of fileContent, a byte stream for XML responses; use fileContent.toString()"};
    QTest::newRow("upload without an extension check")
            << "<cffile action=\"upload\" fileField=\"f\" destination=\"#d#\">"
            << "" << QStringList{"line 1: cffile upload without a check of serverFileExt"};
    QTest::newRow("upload with an extension check")
            << "<cffile action=\"Upload\" fileField=\"f\" destination=\"#d#\">\n<cfif ListFind(ok, "
               "cffile.serverFileExt)></cfif>"
            << "" << QStringList();
    QTest::newRow("numeric default needs a type or a check")
            << "<cfparam name=\"url.a\" default=\"20\">\n<cfparam name=\"url.b\" default=\"20\" type=\"numeric\">\n"
               "<cfparam name=\"url.c\" default=\"1\">\n<cfif NOT IsNumeric(url.c)></cfif>\n"
               "<cfparam name=\"url.d\" default=\"a\">"
            << "" << QStringList{"line 1: url.a defaults to a number but has no type and no IsNumeric check"};
    QTest::newRow("required cftextarea with a value")
            << "<cftextarea name=\"m\" required=\"yes\">Write here</cftextarea>\n"
               "<cftextarea name=\"n\" required=\"yes\"></cftextarea>\n"
               "<cftextarea name=\"o\">Text</cftextarea>"
            << "" << QStringList{"line 1: cftextarea required=\"yes\" with an initial value can never fail"};
    QTest::newRow("spooled mail in cftry")
            << "<cftry>\n<cfmail to=\"a\" from=\"b\" subject=\"c\">x</cfmail>\n"
               "<cfmail to=\"a\" from=\"b\" subject=\"c\" "
               "spoolEnable=\"no\">x</cfmail>\n<cfcatch></cfcatch>\n</cftry>\n"
               "<cfmail to=\"a\" from=\"b\" subject=\"c\">x</cfmail>"
            << ""
            << QStringList{"line 2: cfmail in cftry spools, so cfcatch never sees a mail server failure; "
                           "add spoolEnable=\"no\""};
    // Error details on the page.
    const QString details = QStringLiteral("line %1: %2 shows error details to the visitor; log them");
    QTest::newRow("error details shown, logged, or the page's own")
            << "<cftry>\n<cfset x = 1>\n<cfcatch "
               "type=\"any\">\n<cfoutput>#HTMLEditFormat(cfcatch.message)#</cfoutput>\n"
               "<cflog text=\"#cfcatch.detail#\">\n</cfcatch>\n</cftry>\n"
               "<cftry><cfthrow type=\"Shop.Empty\" message=\"The cart is empty.\">\n"
               "<cfcatch type=\"Shop.Empty\"><cfoutput>#cfcatch.message#</cfoutput></cfcatch></cftry>\n"
               "<cfoutput>#error.diagnostics# #cfcatch.type# #myerror.message#</cfoutput>"
            << ""
            << QStringList{details.arg(4).arg("cfcatch.message"), details.arg(10).arg("error.diagnostics"),
                           details.arg(10).arg("cfcatch.type")};

    // Secrets, passwords, locales and applications.
    QTest::newRow("secrets written into the page")
            << "<cfftp action=\"open\" server=\"s\" username=\"u\" password=\"pw\">\n"
               "<cfpop server=\"s\" username=\"u\" password=\"#pop.password#\">\n"
               "<cfloginuser name=\"a\" password=\"b\" roles=\"r\">\n<cfset a = Encrypt(m, \"k\")>\n"
               "<cfset b = Encrypt(m, key, \"AES\")>\n<cfset c = Decrypt(Trim(m), 'k2', \"AES\")>\n"
               "<cfset d = Encrypt(m, \"#key#\", \"AES\")>"
            << ""
            << QStringList{"line 1: cfftp password written into the page; read it from a setting outside the web root",
                           "line 4: Encrypt with a key written into the page; keep keys out of the source",
                           "line 6: Decrypt with a key written into the page; keep keys out of the source"};
    QTest::newRow("passwords hashed without salt or compared with EQ")
            << "<cfset d = Hash(form.password)>\n<cfset e = Hash(salt & form.password, \"SHA-256\")>\n"
               "<cfif form.loginPassword EQ \"x\"></cfif>\n<cfif Compare(form.password, \"x\") EQ 0></cfif>\n"
               "<cfset f = Hash(fileText)>"
            << ""
            << QStringList{"line 1: a password hashed without a salt; hash a random salt per user with it",
                           "line 3: a password compared with EQ, which ignores case; use Compare()"};
    QTest::newRow("locale set back")
            << "<cfset old = SetLocale(\"German (Standard)\")>\n<cfset x = LSParseNumber(\"1,5\")>\n"
               "<cfset SetLocale(\"English (US)\")>\n<cfset SetLocale(old)>"
            << "" << QStringList();
    QTest::newRow("locale left changed")
            << "<cfset x = 1>\n<cfset old = GetLocale()>\n<cfset SetLocale(\"German (Standard)\")>\n<cfset "
               "SetLocale(x)>"
            << "" << QStringList{"line 3: SetLocale changes the locale and never sets the previous one back"};
    const QString application = QStringLiteral("line 2: cfapplication on a sample page; say that an application "
                                               "names itself once, in Application.cfm or Application.cfc");
    QTest::newRow("cfapplication said to belong in Application.cfm")
            << "<!--- Demo only: your Application.cfm names the application. --->\n<cfapplication name=\"a\">"
            << "" << QStringList();
    QTest::newRow("cfapplication on its own")
            << "<!--- Counts visits. --->\n<cfapplication name=\"a\">\n<!--- Application.cfm --->"
            << "" << QStringList{application};

    const QString encoding = QStringLiteral(
            "line %1: cfprocessingdirective pageEncoding belongs in a tag of its own at the top of the page");
    QTest::newRow("pageEncoding alone at the top")
            << "<!--- x --->\n<cfprocessingdirective pageEncoding=\"utf-8\">\n"
               "<cfprocessingdirective suppressWhiteSpace=\"yes\"></cfprocessingdirective>"
            << "" << QStringList();
    QTest::newRow("pageEncoding with suppressWhiteSpace")
            << "<cfprocessingdirective pageEncoding=\"utf-8\" suppressWhiteSpace=\"yes\"></cfprocessingdirective>"
            << "" << QStringList{encoding.arg(1)};
    QTest::newRow("pageEncoding after code") << "<cfset x = 1>\n<cfprocessingdirective pageEncoding=\"utf-8\">"
                                             << "" << QStringList{encoding.arg(2)};
}

void TestSampleCheck::sampleTextRules()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QTEST(CheckSampleText(text, name), "problems");
}

void TestSampleCheck::referenceTextRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("deprecated entry says so")
            << "<cfservlet code=\"...\">\r\n    Runs a servlet; deprecated since ColdFusion MX.\r\n"
            << QStringList();
    QTest::newRow("deprecated entry silent, another naming it")
            << "Decision Functions\r\n\r\nParameterExists(parameter)\r\n    Tests whether a variable exists.\r\n\r\n"
               "IsDefined(name)\r\n    Unlike ParameterExists, takes a quoted name.\r\n"
            << QStringList{"line 3: ParameterExists is deprecated, but its entry does not say so"};
    QTest::newRow("the next entry's words are not this one's")
            << "<cfservletparam name=\"...\">\r\n    Passes a parameter.\r\n\r\n"
               "<cfservlet code=\"...\">\r\n    Deprecated since ColdFusion MX.\r\n"
            << QStringList{"line 1: cfservletparam is deprecated, but its entry does not say so"};
    QTest::newRow("edition not said")
            << "SendGatewayMessage(gatewayID, data)\r\n    Sends data to an event gateway.\r\n"
            << QStringList{"line 1: SendGatewayMessage needs the Enterprise or Developer edition, "
                           "but its entry does not say so"};
}

void TestSampleCheck::referenceTextRules()
{
    QFETCH(QString, text);
    QTEST(checkReferenceText(text), "problems");
}

QTEST_MAIN(TestSampleCheck)
#include "tst_samplecheck.moc"
