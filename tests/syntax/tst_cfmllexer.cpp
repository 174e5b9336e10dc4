// The CFML lexer line by line: tables of lines in and coloured pieces out, the state carried from
// line to line; every line of the sample library and of random text keeps the spans in order and
// the state-only scan in step with the full one; the catalog behind the tag and function names.
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include "syntax/CfmlLexer.h"

using Cfml::Kind;
using Cfml::Span;
using Cfml::State;

namespace {
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::CfTag: return QStringLiteral("CfTag");
    case Kind::UnknownCfTag: return QStringLiteral("UnknownCfTag");
    case Kind::HtmlTag: return QStringLiteral("HtmlTag");
    case Kind::AttributeName: return QStringLiteral("AttributeName");
    case Kind::AttributeValue: return QStringLiteral("AttributeValue");
    case Kind::Comment: return QStringLiteral("Comment");
    case Kind::HtmlComment: return QStringLiteral("HtmlComment");
    case Kind::Expression: return QStringLiteral("Expression");
    case Kind::String: return QStringLiteral("String");
    case Kind::Number: return QStringLiteral("Number");
    case Kind::Keyword: return QStringLiteral("Keyword");
    case Kind::ScriptComment: return QStringLiteral("ScriptComment");
    case Kind::Function: return QStringLiteral("Function");
    case Kind::UnknownFunction: return QStringLiteral("UnknownFunction");
    case Kind::UnknownKeyword: return QStringLiteral("UnknownKeyword");
    }
    return QStringLiteral("?");
}

// The coloured pieces of a line as "Kind:text|Kind:text".
QString render(QStringView line, const QList<Span> &spans)
{
    QStringList pieces;
    for (const Span &span : spans)
        pieces << kindName(span.kind) + QLatin1Char(':') + line.mid(span.start, span.length).toString();
    return pieces.join(QLatin1Char('|'));
}

// What is wrong with a line's spans: out of order, overlapping, empty or outside the line.
QString spanProblem(QStringView line, const QList<Span> &spans)
{
    int end = 0;
    for (const Span &span : spans) {
        if (span.length <= 0 || span.start < end || span.start + span.length > line.size())
            return QStringLiteral("span %1+%2 after %3 in a line of %4: %5")
                    .arg(span.start)
                    .arg(span.length)
                    .arg(end)
                    .arg(line.size())
                    .arg(line);
        end = span.start + span.length;
    }
    return {};
}

// Lexes the lines in order, fully and state-only; returns the first difference or fault, else "".
QString checkLines(const Cfml::Lexer &lexer, const QStringList &lines, State state, State *last = nullptr)
{
    State fast = state;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QList<Span> spans;
        state = lexer.lexLine(lines[k], state, &spans);
        fast = lexer.lexLine(lines[k], fast, nullptr);
        const QString problem = spanProblem(lines[k], spans);
        if (!problem.isEmpty())
            return QStringLiteral("line %1: %2").arg(k + 1).arg(problem);
        if (fast != state)
            return QStringLiteral("line %1: the state-only scan gives %2, the full lex %3: %4")
                    .arg(k + 1)
                    .arg(fast, 0, 16)
                    .arg(state, 0, 16)
                    .arg(lines[k]);
    }
    if (last)
        *last = state;
    return {};
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}
}  // namespace

class TestCfmlLexer : public QObject
{
    Q_OBJECT
private slots:
    // QTest finds a test's table by the name test_data.
    void lexes_data();  // NOLINT(readability-identifier-naming)
    void lexes();
    void holdsOnRealCode_data();  // NOLINT(readability-identifier-naming)
    void holdsOnRealCode();
    void samplesKeepTheRules();
    void randomTextKeepsTheRules();
    void lexerUsesTheNamesItIsGiven();
    void shippedCatalogIsTheDataFile();
    void catalogFromText();
    void laterFunctions();
};

void TestCfmlLexer::lexes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");  // one entry a line

    // Comments
    QTest::newRow("CFML comments nest") << QStringList{"<!--- a <!--- b ---> c ---> x"}
                                        << QStringList{"Comment:<!--- a <!--- b ---> c --->"};
    QTest::newRow("nested comment over lines") << QStringList{"<!--- a <!--- b", "---> still c", "---> <cfset x = 1>"}
                                               << QStringList{"Comment:<!--- a <!--- b", "Comment:---> still c",
                                                              "Comment:--->|CfTag:<cfset|Number:1|CfTag:>"};
    QTest::newRow("comments inside a tag and a value")
            << QStringList{R"(<cfset x = "a" <!--- c --->><cfparam name="a<!--- no --->b">)"}
            << QStringList{R"(CfTag:<cfset|String:"a"|Comment:<!--- c --->|CfTag:>|CfTag:<cfparam|)"
                           R"(AttributeName:name|AttributeValue:"a|Comment:<!--- no --->|AttributeValue:b"|CfTag:>)"};
    QTest::newRow("HTML comments, over lines too")
            << QStringList{"<!-- a <p> -- b --> <p>", "<!-- x", "y --> z"}
            << QStringList{"HtmlComment:<!-- a <p> -- b -->|HtmlTag:<p|HtmlTag:>", "HtmlComment:<!-- x",
                           "HtmlComment:y -->"};
    QTest::newRow("CF still runs what an HTML comment holds")
            << QStringList{"<cfoutput><!-- #x# <cfset y = 1> -->#z#</cfoutput>", "<!-- <cfoutput> -->#a#"}
            << QStringList{"CfTag:<cfoutput|CfTag:>|HtmlComment:<!-- |Expression:#|Expression:#|HtmlComment: |"
                           "CfTag:<cfset|Number:1|CfTag:>|HtmlComment: -->|Expression:#|Expression:#|"
                           "CfTag:</cfoutput|CfTag:>",
                           "HtmlComment:<!-- |CfTag:<cfoutput|CfTag:>|HtmlComment: -->|Expression:#|Expression:#"};
    QTest::newRow("CFML comment inside an HTML comment")
            << QStringList{"<!-- a <!--- b ---> c -->"}
            << QStringList{"HtmlComment:<!-- a |Comment:<!--- b --->|HtmlComment: c -->"};

    // # and ##
    QTest::newRow("## in cfoutput")
            << QStringList{"<cfoutput>Item ##1: #x#</cfoutput>"}
            << QStringList{"CfTag:<cfoutput|CfTag:>|Expression:#|Expression:#|CfTag:</cfoutput|CfTag:>"};
    QTest::newRow("## in an attribute value")
            << QStringList{R"(<cfparam name="a##b" default="#y#">)"}
            << QStringList{R"(CfTag:<cfparam|AttributeName:name|AttributeValue:"a##b"|AttributeName:default|)"
                           R"(AttributeValue:"|Expression:#|Expression:#|AttributeValue:"|CfTag:>)"};
    QTest::newRow("# outside cfoutput is plain")
            << QStringList{"<p>Call #1 or #x#</p>"} << QStringList{"HtmlTag:<p|HtmlTag:>|HtmlTag:</p|HtmlTag:>"};
    QTest::newRow("a # with no other on its line is plain, even in cfoutput")
            << QStringList{"<cfoutput>", "Call #1 now", "#x#", "</cfoutput>"}
            << QStringList{"CfTag:<cfoutput|CfTag:>", "", "Expression:#|Expression:#", "CfTag:</cfoutput|CfTag:>"};
    QTest::newRow("cfoutput nests")
            << QStringList{"<cfoutput><cfoutput>#a#</cfoutput>#b#</cfoutput>#c#"}
            << QStringList{"CfTag:<cfoutput|CfTag:>|CfTag:<cfoutput|CfTag:>|Expression:#|Expression:#|"
                           "CfTag:</cfoutput|CfTag:>|Expression:#|Expression:#|CfTag:</cfoutput|CfTag:>"};
    QTest::newRow("cfoutput over lines, an expression with calls and a string")
            << QStringList{"<cfoutput>", R"(#DateFormat(Now(), "mm/dd/yyyy")#)", "</cfoutput>", "#x#"}
            << QStringList{"CfTag:<cfoutput|CfTag:>",
                           R"(Expression:#|Function:DateFormat|Function:Now|String:"mm/dd/yyyy"|Expression:#)",
                           "CfTag:</cfoutput|CfTag:>", ""};
    QTest::newRow("an expression in a string in an expression")
            << QStringList{R"(<cfoutput>#Len("a#b#c")#</cfoutput>)"}
            << QStringList{R"(CfTag:<cfoutput|CfTag:>|Expression:#|Function:Len|String:"a|Expression:#|)"
                           R"(Expression:#|String:c"|Expression:#|CfTag:</cfoutput|CfTag:>)"};
    QTest::newRow("cfquery and cfmail bodies evaluate #")
            << QStringList{"<cfquery name=\"q\">WHERE id = #id#</cfquery>#no#", "<cfmail to=\"#a#\">Hi #n#</cfmail>"}
            << QStringList{R"(CfTag:<cfquery|AttributeName:name|AttributeValue:"q"|CfTag:>|Expression:#|)"
                           "Expression:#|CfTag:</cfquery|CfTag:>",
                           R"(CfTag:<cfmail|AttributeName:to|AttributeValue:"|Expression:#|Expression:#|)"
                           R"(AttributeValue:"|CfTag:>|Expression:#|Expression:#|CfTag:</cfmail|CfTag:>)"};

    // Tags and attributes
    QTest::newRow("a tag split over lines")
            << QStringList{R"(<cfquery name="q")", "   datasource='dsn'", "   maxrows=10>SELECT 1</cfquery>"}
            << QStringList{R"(CfTag:<cfquery|AttributeName:name|AttributeValue:"q")",
                           "AttributeName:datasource|AttributeValue:'dsn'",
                           "AttributeName:maxrows|AttributeValue:10|CfTag:>|CfTag:</cfquery|CfTag:>"};
    QTest::newRow("a value split over lines, a bare #value#")
            << QStringList{R"(<cfinput name="a)", R"(b" value=#v# required>)"}
            << QStringList{R"(CfTag:<cfinput|AttributeName:name|AttributeValue:"a)",
                           R"(AttributeValue:b"|AttributeName:value|Expression:#|Expression:#|)"
                           "AttributeName:required|CfTag:>"};
    QTest::newRow("HTML tag with attributes")
            << QStringList{R"(<input type="text" name='q' size=20 disabled/>)"}
            << QStringList{R"(HtmlTag:<input|AttributeName:type|AttributeValue:"text"|AttributeName:name|)"
                           "AttributeValue:'q'|AttributeName:size|AttributeValue:20|AttributeName:disabled|"
                           "HtmlTag:/>"};
    QTest::newRow("HTML values evaluate # only inside cfoutput")
            << QStringList{R"(<a href="#x#">)", R"(<cfoutput><a href="#x#"></cfoutput>)"}
            << QStringList{R"(HtmlTag:<a|AttributeName:href|AttributeValue:"#x#"|HtmlTag:>)",
                           R"(CfTag:<cfoutput|CfTag:>|HtmlTag:<a|AttributeName:href|AttributeValue:"|)"
                           R"(Expression:#|Expression:#|AttributeValue:"|HtmlTag:>|CfTag:</cfoutput|CfTag:>)"};
    QTest::newRow("tags ColdFusion 7 does not have")
            << QStringList{R"(<cfthread action="run"><cfxyz></cfthread><cffinally/>)"}
            << QStringList{R"(CfTag:<|UnknownCfTag:cfthread|AttributeName:action|AttributeValue:"run"|)"
                           "CfTag:>|CfTag:<|UnknownCfTag:cfxyz|CfTag:>|CfTag:</cfthread|"
                           "CfTag:>|CfTag:<|UnknownCfTag:cffinally|CfTag:/>"};
    QTest::newRow("custom tags look like HTML and evaluate their values")
            << QStringList{R"(<cf_widget title="#t#"/><cfx_zip file="a"><ui:menu id="#m#">)"}
            << QStringList{R"(HtmlTag:<cf_widget|AttributeName:title|AttributeValue:"|Expression:#|)"
                           R"(Expression:#|AttributeValue:"|HtmlTag:/>|HtmlTag:<cfx_zip|AttributeName:file|)"
                           R"(AttributeValue:"a"|HtmlTag:>|HtmlTag:<ui:menu|AttributeName:id|)"
                           R"(AttributeValue:"#m#"|HtmlTag:>)"};
    QTest::newRow("tag names ignore case")
            << QStringList{"<CFSET X = LEN(Y)><CFOUTPUT>#x#</CFOUTPUT>"}
            << QStringList{"CfTag:<CFSET|Function:LEN|CfTag:>|CfTag:<CFOUTPUT|CfTag:>|Expression:#|"
                           "Expression:#|CfTag:</CFOUTPUT|CfTag:>"};
    QTest::newRow("CF tags inside an HTML tag")
            << QStringList{R"(<option value="1" <cfif s EQ 1>selected</cfif>>One</option>)"}
            << QStringList{R"(HtmlTag:<option|AttributeName:value|AttributeValue:"1"|CfTag:<cfif|Keyword:EQ|)"
                           "Number:1|CfTag:>|AttributeName:selected|CfTag:</cfif|CfTag:>|HtmlTag:>|"
                           "HtmlTag:</option|HtmlTag:>"};
    QTest::newRow("CF tags inside an HTML value")
            << QStringList{R"(<a href="p.cfm?id=<cfoutput>#id#</cfoutput>">#id#)"}
            << QStringList{R"(HtmlTag:<a|AttributeName:href|AttributeValue:"p.cfm?id=|CfTag:<cfoutput|)"
                           "CfTag:>|Expression:#|Expression:#|CfTag:</cfoutput|CfTag:>|AttributeValue:\"|"
                           "HtmlTag:>"};
    QTest::newRow("a CF tag as a bare HTML value")
            << QStringList{"<td class=<cfoutput>#c#</cfoutput> width=5>"}
            << QStringList{"HtmlTag:<td|AttributeName:class|CfTag:<cfoutput|CfTag:>|Expression:#|Expression:#|"
                           "CfTag:</cfoutput|CfTag:>|AttributeName:width|AttributeValue:5|HtmlTag:>"};
    QTest::newRow("script and style contents stay plain")
            << QStringList{R"(<script>if (a<b && c) { x = "<p>"; }</script><b>)", "<style>p{color:red}</style>"}
            << QStringList{"HtmlTag:<script|HtmlTag:>|HtmlTag:</script|HtmlTag:>|HtmlTag:<b|HtmlTag:>",
                           "HtmlTag:<style|HtmlTag:>|HtmlTag:</style|HtmlTag:>"};
    QTest::newRow("CF tags and # still work inside a script")
            << QStringList{"<cfoutput><script>var n = #n#; <cfif a>f();</cfif></script></cfoutput>"}
            << QStringList{"CfTag:<cfoutput|CfTag:>|HtmlTag:<script|HtmlTag:>|Expression:#|Expression:#|"
                           "CfTag:<cfif|CfTag:>|CfTag:</cfif|CfTag:>|HtmlTag:</script|HtmlTag:>|"
                           "CfTag:</cfoutput|CfTag:>"};

    // Expressions of cfset and cfif
    QTest::newRow("cfset with a string and a call") << QStringList{R"(<cfset x = "a" & Len(y)>)"}
                                                    << QStringList{R"(CfTag:<cfset|String:"a"|Function:Len|CfTag:>)"};
    QTest::newRow("cfif with word operators")
            << QStringList{"<cfif a EQ 1 AND b>"} << QStringList{"CfTag:<cfif|Keyword:EQ|Number:1|Keyword:AND|CfTag:>"};
    QTest::newRow("operators of more than one word")
            << QStringList{R"(<cfelseif a GREATER THAN OR EQUAL TO 2 OR s DOES NOT CONTAIN "x">)",
                           "<cfset greater = less + than>"}
            << QStringList{"CfTag:<cfelseif|Keyword:GREATER|Keyword:THAN|Keyword:OR|Keyword:EQUAL|Keyword:TO|"
                           R"(Number:2|Keyword:OR|Keyword:DOES|Keyword:NOT|Keyword:CONTAIN|String:"x"|CfTag:>)",
                           "CfTag:<cfset|CfTag:>"};
    QTest::newRow("a string with doubled quotes and an expression")
            << QStringList{R"(<cfset s = "He said ""hi"" at #t#" & 'it''s'>)"}
            << QStringList{R"(CfTag:<cfset|String:"He said ""hi"" at |Expression:#|Expression:#|String:"|)"
                           "String:'it''s'|CfTag:>"};
    QTest::newRow("a string with > over lines")
            << QStringList{R"(<cfset s = "a > b)", R"(c" />x)"}
            << QStringList{R"(CfTag:<cfset|String:"a > b)", R"(String:c"|CfTag:/>)"};
    QTest::newRow("numbers, var, true")
            << QStringList{"<cfset var n = 1.5 + .25 - 3e2 + x2><cfreturn true>"}
            << QStringList{"CfTag:<cfset|Keyword:var|Number:1.5|Number:.25|Number:3e2|CfTag:>|CfTag:<cfreturn|"
                           "Keyword:true|CfTag:>"};

    // Calls
    QTest::newRow("a later version's built-in")
            << QStringList{"<cfset b = ArrayContains(a, 1)>"}
            << QStringList{"CfTag:<cfset|UnknownFunction:ArrayContains|Number:1|CfTag:>"};
    QTest::newRow("a function of the page's own gets no mark")
            << QStringList{"<cfset b = myThing(1)>"} << QStringList{"CfTag:<cfset|Number:1|CfTag:>"};
    QTest::newRow("member calls are never functions")
            << QStringList{"<cfset b = q.Len(1) + obj . ArrayApend() + s.ArrayContains()>"}
            << QStringList{"CfTag:<cfset|Number:1|CfTag:>"};
    QTest::newRow("a name without a call is no function")
            << QStringList{"<cfset Len = Trim + len (s)>"} << QStringList{"CfTag:<cfset|Function:len|CfTag:>"};

    // cfscript
    QTest::newRow("a script string holds <cf, # and </cfscript>")
            << QStringList{"<cfscript>", R"(s = "<cfoutput>## # </cfscript>";)", "t = 'it''s';", "</cfscript>"}
            << QStringList{"CfTag:<cfscript|CfTag:>", R"(String:"<cfoutput>## # </cfscript>")", "String:'it''s'",
                           "CfTag:</cfscript|CfTag:>"};
    QTest::newRow("a script string evaluates #name#")
            << QStringList{"<cfscript>", R"(WriteOutput("Hi #UCase(name)#!");)", "</cfscript>"}
            << QStringList{"CfTag:<cfscript|CfTag:>",
                           R"(Function:WriteOutput|String:"Hi |Expression:#|Function:UCase|Expression:#|String:!")",
                           "CfTag:</cfscript|CfTag:>"};
    QTest::newRow("script comments, one over lines")
            << QStringList{"<cfscript>", R"(x = 1; // if <cfset> </cfscript> ")", "/* a",
                           "   b */ if (x GT 1) { y = 'a'; }", "</cfscript>"}
            << QStringList{"CfTag:<cfscript|CfTag:>", R"(Number:1|ScriptComment:// if <cfset> </cfscript> ")",
                           "ScriptComment:/* a", "ScriptComment:   b */|Keyword:if|Keyword:GT|Number:1|String:'a'",
                           "CfTag:</cfscript|CfTag:>"};
    QTest::newRow("script keywords; a declared name is no call")
            << QStringList{"<cfscript>",
                           "function ArrayContains(a, v) { var k = 0; for (k in a) { if (a[k] EQ v) return true; }"
                           " return false; }",
                           "while (NOT ArrayContains(x, 1)) { break; }", "</cfscript>"}
            << QStringList{"CfTag:<cfscript|CfTag:>",
                           "Keyword:function|Keyword:var|Number:0|Keyword:for|Keyword:in|Keyword:if|Keyword:EQ|"
                           "Keyword:return|Keyword:true|Keyword:return|Keyword:false",
                           "Keyword:while|Keyword:NOT|UnknownFunction:ArrayContains|Number:1|Keyword:break",
                           "CfTag:</cfscript|CfTag:>"};
    QTest::newRow("a CFML comment in cfscript")
            << QStringList{"<cfscript>", "x = 1; <!--- a", "---> y = Len(x); // c <!--- d ---> e", "</cfscript>"}
            << QStringList{"CfTag:<cfscript|CfTag:>", "Number:1|Comment:<!--- a",
                           "Comment:--->|Function:Len|ScriptComment:// c |Comment:<!--- d --->|ScriptComment: e",
                           "CfTag:</cfscript|CfTag:>"};
    QTest::newRow("script words are plain outside cfscript")
            << QStringList{"<cfset for = if>"} << QStringList{"CfTag:<cfset|CfTag:>"};
}

void TestCfmlLexer::lexes()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(expected.size(), lines.size());
    const Cfml::Lexer lexer;
    State state = Cfml::kInitialState;
    QStringList actual;
    for (const QString &line : lines) {
        QList<Span> spans;
        state = lexer.lexLine(line, state, &spans);
        actual << render(line, spans);
    }
    QCOMPARE(actual, expected);
    QCOMPARE(checkLines(lexer, lines, Cfml::kInitialState), QString());
}

// What real pages do that broke the colouring: each row the smallest text that shows it, the
// pieces of each line and the state the text ends in.
void TestCfmlLexer::holdsOnRealCode_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");  // one entry a line
    QTest::addColumn<QString>("end");

    // The state a text ends in names what it leaves open.
    QTest::newRow("what is left open") << QStringList{"<cfoutput><!--- a"}
                                       << QStringList{"CfTag:<cfoutput|CfTag:>|Comment:<!--- a"} << "comment";

    // Script components: script from the start, marked once.
    QTest::newRow("a script component") << QStringList{"component {", R"(function f() { if (a<b) { return "x"; } })",
                                                       "// done", "}"}
                                        << QStringList{"UnknownKeyword:component",
                                                       R"(Keyword:function|Keyword:if|Keyword:return|String:"x")",
                                                       "ScriptComment:// done", ""}
                                        << "text";
    QTest::newRow("a script component after comments and an import")
            << QStringList{"",
                           "<!--- c --->",
                           "/**",
                           " * A <b>thing</b>",
                           " */",
                           "import a.b;",
                           R"(component accessors="true" extends="x" {)",
                           R"(    property name="n" type="string";)",
                           "    public any function init() { return new Foo(); }",
                           "}"}
            << QStringList{"",
                           "Comment:<!--- c --->",
                           "ScriptComment:/**",
                           "ScriptComment: * A <b>thing</b>",
                           "ScriptComment: */",
                           "UnknownKeyword:import",
                           R"(Keyword:component|String:"true"|Keyword:extends|String:"x")",
                           R"(Keyword:property|String:"n"|String:"string")",
                           "Keyword:public|Keyword:function|Keyword:return|Keyword:new",
                           ""}
            << "text";
    QTest::newRow("abstract components and interfaces")
            << QStringList{"abstract component {}", "interface {"}
            << QStringList{"UnknownKeyword:abstract|Keyword:component", "Keyword:interface"} << "text";
    QTest::newRow("a page that begins with the word is markup")
            << QStringList{"component of the page <b>#x#</b>", "<cfscript>component = 1;</cfscript>"}
            << QStringList{"HtmlTag:<b|HtmlTag:>|HtmlTag:</b|HtmlTag:>",
                           "CfTag:<cfscript|CfTag:>|Number:1|CfTag:</cfscript|CfTag:>"}
            << "text";

    // A CFML comment does not open inside a string of an expression.
    QTest::newRow("<!--- in a script string")
            << QStringList{"<cfscript>", R"(m = REFind("<!---", s);)", "x = 1;", "</cfscript>"}
            << QStringList{"CfTag:<cfscript|CfTag:>", R"(Function:REFind|String:"<!---")", "Number:1",
                           "CfTag:</cfscript|CfTag:>"}
            << "text";
    QTest::newRow("<!--- in a cfset string and in an expression's")
            << QStringList{R"(<cfset s = "<!--- x">)", R"(<cfoutput>#Len('<!---')#</cfoutput><p>)"}
            << QStringList{R"(CfTag:<cfset|String:"<!--- x"|CfTag:>)",
                           "CfTag:<cfoutput|CfTag:>|Expression:#|Function:Len|String:'<!---'|Expression:#|"
                           "CfTag:</cfoutput|CfTag:>|HtmlTag:<p|HtmlTag:>"}
            << "text";

    // A stray quote in an HTML tag is part of the tag.
    QTest::newRow("a stray quote in an HTML tag")
            << QStringList{R"(<input type="text" size="20""><b>x</b>)", R"(<p class="a">y</p>)"}
            << QStringList{R"(HtmlTag:<input|AttributeName:type|AttributeValue:"text"|AttributeName:size|)"
                           R"(AttributeValue:"20"|HtmlTag:>|HtmlTag:<b|HtmlTag:>|HtmlTag:</b|HtmlTag:>)",
                           R"(HtmlTag:<p|AttributeName:class|AttributeValue:"a"|HtmlTag:>|HtmlTag:</p|HtmlTag:>)"}
            << "text";

    // An expression over lines.
    QTest::newRow("a call in a # over two lines")
            << QStringList{R"(<cfoutput><a href="#buildURL(action="main",)",
                           R"( querystring="a=1")#">x</a></cfoutput>)"}
            << QStringList{R"(CfTag:<cfoutput|CfTag:>|HtmlTag:<a|AttributeName:href|AttributeValue:"|Expression:#|)"
                           R"(String:"main")",
                           R"(String:"a=1"|Expression:#|AttributeValue:"|HtmlTag:>|HtmlTag:</a|HtmlTag:>|)"
                           "CfTag:</cfoutput|CfTag:>"}
            << "text";
    QTest::newRow("an index over lines; a lone # is still text")
            << QStringList{"<cfoutput>#a[", "1]# or #b now</cfoutput>"}
            << QStringList{"CfTag:<cfoutput|CfTag:>|Expression:#", "Number:1|Expression:#|CfTag:</cfoutput|CfTag:>"}
            << "text";

    // output="true" evaluates as <cfoutput> does.
    QTest::newRow("a function of output=\"true\"")
            << QStringList{R"(<cffunction name="f" output="true"><p>#x#</p></cffunction>#y#)"}
            << QStringList{R"(CfTag:<cffunction|AttributeName:name|AttributeValue:"f"|AttributeName:output|)"
                           R"(AttributeValue:"true"|CfTag:>|HtmlTag:<p|HtmlTag:>|Expression:#|Expression:#|)"
                           "HtmlTag:</p|HtmlTag:>|CfTag:</cffunction|CfTag:>"}
            << "text";
    QTest::newRow("a component of output=yes, a function of output=false in it")
            << QStringList{"<cfcomponent output=yes>#a#", R"(<cffunction name="g" output="false">#b#</cffunction>)",
                           "</cfcomponent>#c#"}
            << QStringList{"CfTag:<cfcomponent|AttributeName:output|AttributeValue:yes|CfTag:>|Expression:#|"
                           "Expression:#",
                           R"(CfTag:<cffunction|AttributeName:name|AttributeValue:"g"|AttributeName:output|)"
                           R"(AttributeValue:"false"|CfTag:>|CfTag:</cffunction|CfTag:>)",
                           "CfTag:</cfcomponent|CfTag:>"}
            << "text";

    // Tags of an imported library evaluate their values as custom tags do.
    QTest::newRow("a tag of an imported prefix")
            << QStringList{R"(<cfimport taglib="/t" prefix="ui"><ui:button label="#x#">)"}
            << QStringList{R"(CfTag:<cfimport|AttributeName:taglib|AttributeValue:"/t"|AttributeName:prefix|)"
                           R"(AttributeValue:"ui"|CfTag:>|HtmlTag:<ui:button|AttributeName:label|)"
                           R"(AttributeValue:"|Expression:#|Expression:#|AttributeValue:"|HtmlTag:>)"}
            << "text";

    // Marks that hold.
    QTest::newRow("$ and _ begin a name")
            << QStringList{R"(<cfscript>$location("x"); _trace(1); a$Throw(2);</cfscript>)"}
            << QStringList{R"(CfTag:<cfscript|CfTag:>|String:"x"|Number:1|Number:2|CfTag:</cfscript|CfTag:>)"}
            << "text";
    QTest::newRow("a function the page defines is its own")
            << QStringList{R"(<cfset trace("x")>)", R"(<cffunction access="public" name="Trace">)", "</cffunction>"}
            << QStringList{R"(CfTag:<cfset|String:"x"|CfTag:>)",
                           R"(CfTag:<cffunction|AttributeName:access|AttributeValue:"public"|AttributeName:name|)"
                           R"(AttributeValue:"Trace"|CfTag:>)",
                           "CfTag:</cffunction|CfTag:>"}
            << "text";
    QTest::newRow("one the script defines, beside a later built-in")
            << QStringList{R"(<cfscript>throw("x"); ArrayContains(a, 1);)", "function throw (m) {}</cfscript>"}
            << QStringList{R"(CfTag:<cfscript|CfTag:>|String:"x"|UnknownFunction:ArrayContains|Number:1)",
                           "Keyword:function|CfTag:</cfscript|CfTag:>"}
            << "text";
    QTest::newRow("no near misses: has, peek and ArrayApend are the page's own")
            << QStringList{"<cfset b = has(x) + peek(y) + ArrayApend(a, 1)>"}
            << QStringList{"CfTag:<cfset|Number:1|CfTag:>"} << "text";
    QTest::newRow("a tag ColdFusion 7 lacks is marked once")
            << QStringList{R"(<cfthread action="run">)", "</cfthread>"}
            << QStringList{R"(CfTag:<|UnknownCfTag:cfthread|AttributeName:action|AttributeValue:"run"|CfTag:>)",
                           "CfTag:</cfthread|CfTag:>"}
            << "text";
}

void TestCfmlLexer::holdsOnRealCode()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QFETCH(QString, end);
    QCOMPARE(expected.size(), lines.size());
    const Cfml::Lexer lexer;
    const QSet<QString> defined = Cfml::definedNames(lines.join(QLatin1Char('\n')));
    State state = Cfml::kInitialState;
    QStringList actual;
    for (const QString &line : lines) {
        QList<Span> spans;
        state = lexer.lexLine(line, state, &spans, &defined);
        actual << render(line, spans);
    }
    QCOMPARE(actual, expected);
    QCOMPARE(Cfml::stateName(state), end);
    QCOMPARE(checkLines(lexer, lines, Cfml::kInitialState), QString());
}

// Every line of every file of the library, carrying the state through each file; a page that
// closes what it opens ends in plain text. The library is ColdFusion 7: nothing in it is marked.
void TestCfmlLexer::samplesKeepTheRules()
{
    const QString samples = QFINDTESTDATA("../../samples");
    QVERIFY(!samples.isEmpty());
    const Cfml::Lexer lexer;
    int files = 0;
    QDirIterator it(samples, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QStringList lines = readLines(path);
        QVERIFY2(!lines.isEmpty(), qPrintable(path));
        State last = Cfml::kInitialState;
        const QString problem = checkLines(lexer, lines, Cfml::kInitialState, &last);
        QVERIFY2(problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + problem));
        if (path.endsWith(QLatin1String(".cfm")))
            QVERIFY2(Cfml::stateName(last) == QLatin1String("text"),
                     qPrintable(path + QStringLiteral(" ends in ") + Cfml::stateName(last)));
        State state = Cfml::kInitialState;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QList<Span> spans;
            state = lexer.lexLine(lines[k], state, &spans);
            for (const Span &span : spans) {
                const bool marked = span.kind == Kind::UnknownCfTag || span.kind == Kind::UnknownFunction
                                    || span.kind == Kind::UnknownKeyword;
                QVERIFY2(!marked, qPrintable(QStringLiteral("%1:%2: %3 marked")
                                                     .arg(path)
                                                     .arg(k + 1)
                                                     .arg(lines[k].mid(span.start, span.length))));
            }
        }
        ++files;
    }
    QVERIFY2(files > 400, qPrintable(QString::number(files)));
}

// Lines made of the pieces that matter, lexed from the initial state and from any state at all.
void TestCfmlLexer::randomTextKeepsTheRules()
{
    const QStringList pieces = QStringLiteral("<cfoutput>|</cfoutput>|<cfset x = |<cfif |<cfscript>|</cfscript>|"
                                              "<cfquery>|<!---|--->|<!--|-->|#|##|\"|'|>|/>|<|/|*|//|/*|*/|"
                                              "<a href=|<option |<script>|</script>|<style>|</style>|=| |\t|x|"
                                              "Len(|ArrayApend(|q.Len(|1.5|EQ|GREATER THAN|DOES NOT|function|é|"
                                              "<cf_x |</cf|<cfthread|</")
                                       .split(QLatin1Char('|'));
    QRandomGenerator random(20240611);
    const Cfml::Lexer lexer;
    for (int file = 0; file < 300; ++file) {
        QStringList lines;
        for (int line = random.bounded(1, 30); line > 0; --line) {
            QString text;
            for (int piece = random.bounded(0, 16); piece > 0; --piece)
                text += pieces[random.bounded(int(pieces.size()))];
            lines << text;
        }
        const State start = file % 2 ? random.generate() : Cfml::kInitialState;
        const QString problem = checkLines(lexer, lines, start);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("file %1 from state %2: %3\n%4")
                                                       .arg(file)
                                                       .arg(start, 0, 16)
                                                       .arg(problem, lines.join(QLatin1Char('\n')))));
    }
}

void TestCfmlLexer::lexerUsesTheNamesItIsGiven()
{
    const Cf7Names names("tag\tcfzip\tFiles\t<cfzip>\tZips.\nfunction\tZipIt\tFiles\tZipIt(a)\tZips a.\n");
    const Cfml::Lexer lexer(names);
    const QString line = QStringLiteral("<cfzip><cfset x = ZipIt(1) & ZipIt2(1) & Len(1)>");
    QList<Span> spans;
    lexer.lexLine(line, Cfml::kInitialState, &spans);
    QCOMPARE(render(line, spans), QStringLiteral("CfTag:<cfzip|CfTag:>|CfTag:<|UnknownCfTag:cfset|Function:ZipIt|"
                                                 "Number:1|Number:1|Number:1|CfTag:>"));
}

void TestCfmlLexer::shippedCatalogIsTheDataFile()
{
    QFile shipped(QStringLiteral(":/cf7-catalog.tsv"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray tsv = shipped.readAll();
    QFile data(QFINDTESTDATA("../../data/cf7-catalog.tsv"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(tsv, data.readAll());

    const Cf7Names &names = Cf7Names::shipped();
    int tags = 0;
    int functions = 0;
    for (const QByteArray &row : tsv.trimmed().split('\n').mid(1)) {
        const QList<QByteArray> cells = row.split('\t');
        QCOMPARE(cells.size(), 5);
        const QString name = QString::fromUtf8(cells[1]);
        const Cf7Entry *entry = nullptr;
        if (cells[0] == "tag") {
            ++tags;
            entry = names.tag(name);
            QVERIFY2(entry && names.tag(name.toUpper()) == entry && names.tag(name.mid(2)) == entry, cells[1]);
            QVERIFY2(!names.function(name), cells[1]);
        } else {
            QCOMPARE(cells[0], "function");
            ++functions;
            entry = names.function(name);
            QVERIFY2(entry && names.function(name.toLower()) == entry, cells[1]);
        }
        QCOMPARE(entry->name, name);
        QCOMPARE(entry->summary, QString::fromUtf8(cells[4]));
    }
    QCOMPARE(names.tags().size(), tags);
    QCOMPARE(names.functions().size(), functions);
    QCOMPARE(tags + functions, 395);
    QVERIFY(!names.tag(u"cfthread") && !names.tag(u"thread") && !names.tag(u""));
    QVERIFY(!names.function(u"ArrayContains") && !names.function(u"cfoutput"));
}

void TestCfmlLexer::catalogFromText()
{
    const Cf7Names names("kind\tname\tcategory\tsyntax\tsummary\r\n"
                         "tag\tcfzip\tFiles\t<cfzip file=\"...\">\tZips files.\r\n"
                         "\r\n"
                         "function\tZipIt\tFiles\tZipIt(path)\tZips one file.\r\n");
    QCOMPARE(names.tags().size(), 1);
    QCOMPARE(names.functions().size(), 1);
    const Cf7Entry *zip = names.tag(u"ZIP");
    QVERIFY(zip);
    QCOMPARE(zip->name, QStringLiteral("cfzip"));
    QCOMPARE(zip->category, QStringLiteral("Files"));
    QCOMPARE(zip->syntax, QStringLiteral("<cfzip file=\"...\">"));
    QCOMPARE(zip->summary, QStringLiteral("Zips files."));
    QCOMPARE(names.function(u"zipit")->summary, QStringLiteral("Zips one file."));
    QVERIFY(!names.tag(u"name") && !names.function(u"name"));
}

void TestCfmlLexer::laterFunctions()
{
    for (const char16_t *name : {u"ArrayContains", u"serializejson", u"FileRead", u"WriteDump", u"QueryExecute"})
        QVERIFY2(Cf7Names::isLaterFunction(name), qPrintable(QString::fromUtf16(name)));
    QVERIFY(!Cf7Names::isLaterFunction(u"myThing"));
    QVERIFY(!Cf7Names::isLaterFunction(u""));
    for (const Cf7Entry &entry : Cf7Names::shipped().functions())
        QVERIFY2(!Cf7Names::isLaterFunction(entry.name), qPrintable(entry.name));
}

QTEST_GUILESS_MAIN(TestCfmlLexer)
#include "tst_cfmllexer.moc"
