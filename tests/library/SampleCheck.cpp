#include "SampleCheck.h"

#include <algorithm>
#include <tuple>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include "library/SampleCategories.h"
#include "syntax/CfmlLexer.h"

namespace {
// Tags that always come with their closing tag.
const QStringList kPaired = {"cfoutput",      "cfloop",        "cfif",          "cfquery",     "cftry",
                             "cfcatch",       "cfscript",      "cffunction",    "cfcomponent", "cfswitch",
                             "cfcase",        "cfdefaultcase", "cfsavecontent", "cfmail",      "cfform",
                             "cftransaction", "cflock",        "cfsilent",      "cfchart",     "cfdocument",
                             "cftable",       "cfstoredproc",  "cflogin",       "cfxml",       "cftimer"};

QString Folder(const SampleCategory &row)
{
    return QString::fromUtf8(row.folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The text with its CFML comments blanked out, line breaks kept, so that a
// position in it is the same position in the text; `error` set when they do
// not close.
QString WithoutComments(const QString &text, QString *error)
{
    QString out = text;
    int depth = 0;  // CFML comments nest
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text.mid(i, 5) == QLatin1String("<!---")  ? 5
                                : text.mid(i, 4) == QLatin1String("--->") ? 4
                                                                          : 1;
        if (width == 5) {
            ++depth;
        } else if (width == 4) {
            if (depth == 0) {
                *error = QStringLiteral("a comment end without its start");
                return out.left(i);
            }
            --depth;
        }
        if (depth > 0 || width == 4)
            for (qsizetype j = i; j < i + width; ++j)
                if (out[j] != QLatin1Char('\n') && out[j] != QLatin1Char('\r'))
                    out[j] = QLatin1Char(' ');
        i += width;
    }
    if (depth > 0)
        *error = QStringLiteral("an unclosed CFML comment");
    return out;
}

int lineAt(const QString &text, qsizetype pos)
{
    return int(text.left(pos).count(QLatin1Char('\n'))) + 1;
}

QString atLine(const QString &text, qsizetype pos, const QString &problem)
{
    return QStringLiteral("line %1: ").arg(lineAt(text, pos)) + problem;
}

qsizetype expressionEnd(const QString &s, qsizetype i);

// One past the quote closing the string whose first character is at `i`;
// -1 when it does not close. `##` and a doubled quote stay in the string,
// and a `#...#` inside it is an expression of its own.
qsizetype stringEnd(const QString &s, qsizetype i, QChar quote)
{
    while (i < s.size()) {
        const QChar c = s[i];
        const bool doubled = i + 1 < s.size() && s[i + 1] == c;
        if (c == quote && !doubled)
            return i + 1;
        if ((c == quote || c == QLatin1Char('#')) && doubled) {
            i += 2;
        } else if (c == QLatin1Char('#')) {
            i = expressionEnd(s, i + 1);
            if (i < 0)
                return -1;
            ++i;
        } else {
            ++i;
        }
    }
    return -1;
}

// The `#` closing the expression that starts at `i`; -1 when there is none.
// Outside its strings a CFML expression holds no angle bracket, and the
// samples keep each one on a line.
qsizetype expressionEnd(const QString &s, qsizetype i)
{
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('#'))
            return i;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = stringEnd(s, i + 1, c);
            if (i < 0)
                return -1;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\n')) {
            return -1;
        } else {
            ++i;
        }
    }
    return -1;
}

// The expression with the text of its string literals blanked, but the
// expressions interpolated into them kept, so that only real variable
// references remain to be found (IsDefined("form.x") names none).
void blankStrings(QString &e, qsizetype &i, bool inString, QChar quote)
{
    while (i < e.size()) {
        const QChar c = e[i];
        const bool doubled = i + 1 < e.size() && e[i + 1] == c;
        if (inString && c == quote && !doubled)
            return void(++i);
        if (!inString && c == QLatin1Char('#'))
            return;  // the end of an interpolated expression
        if (inString && (c == quote || c == QLatin1Char('#')) && doubled) {
            e[i] = e[i + 1] = QLatin1Char(' ');
            i += 2;
        } else if (inString && c == QLatin1Char('#')) {
            e[i++] = QLatin1Char(' ');
            blankStrings(e, i, false, QChar());
            if (i < e.size())
                e[i++] = QLatin1Char(' ');
        } else if (!inString && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
            ++i;
            blankStrings(e, i, true, c);
        } else {
            if (inString)
                e[i] = QLatin1Char(' ');
            ++i;
        }
    }
}

QString withoutStrings(const QString &expression)
{
    QString e = expression;
    for (qsizetype i = 0; i < e.size();) {
        blankStrings(e, i, false, QChar());
        if (i < e.size())
            ++i;  // a stray `#`
    }
    return e;
}

// A CFML tag: where it starts and ends, its name and the text of its attributes.
struct Tag
{
    qsizetype begin = 0, end = 0;  // its '<' and one past its '>'
    QString name;                  // in lower case
    QString attributes;
    bool closing = false, selfClosed = false;
};

// The CFML tags of the code, in order; a cfscript body is script, not markup.
QList<Tag> cfmlTags(const QString &code)
{
    static const QRegularExpression start(QStringLiteral("<(/?)(cf\\w+)"), QRegularExpression::CaseInsensitiveOption);
    QList<Tag> tags;
    for (qsizetype i = 0;;) {
        const auto m = start.match(code, i);
        if (!m.hasMatch())
            break;
        Tag t;
        t.begin = m.capturedStart();
        t.closing = !m.captured(1).isEmpty();
        t.name = m.captured(2).toLower();
        t.end = -1;
        for (qsizetype j = m.capturedEnd(); j < code.size() && t.end < 0;) {
            const QChar c = code[j];
            if (c == QLatin1Char('>'))
                t.end = j + 1;
            else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                j = stringEnd(code, j + 1, c);
            else if (c == QLatin1Char('#') && code.mid(j, 2) == QLatin1String("##"))
                j += 2;
            else if (c == QLatin1Char('#'))
                j = expressionEnd(code, j + 1) + 1;
            else
                ++j;
            if (j <= 0)
                break;  // an unclosed string: the next '>' ends the tag
        }
        if (t.end < 0) {
            const qsizetype plain = code.indexOf(QLatin1Char('>'), m.capturedEnd());
            t.end = plain < 0 ? code.size() : plain + 1;
        }
        const qsizetype inner = code[t.end - 1] == QLatin1Char('>') ? t.end - 1 : t.end;
        t.attributes = code.mid(m.capturedEnd(), inner - m.capturedEnd());
        t.selfClosed = t.attributes.trimmed().endsWith(QLatin1Char('/'));
        tags << t;
        i = t.end;
        if (t.name == QLatin1String("cfscript") && !t.closing && !t.selfClosed) {
            const qsizetype close = code.indexOf(QLatin1String("</cfscript"), i, Qt::CaseInsensitive);
            if (close < 0)
                break;
            i = close;
        }
    }
    return tags;
}

// The attributes of a tag by lower-case name, values without their quotes.
QHash<QString, QString> attributesOf(const QString &text)
{
    QHash<QString, QString> out;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size()
               && (text[j].isLetterOrNumber() || text[j] == QLatin1Char('_') || text[j] == QLatin1Char(':')))
            ++j;
        const QString name = text.mid(i, j - i).toLower();
        while (j < text.size() && text[j].isSpace())
            ++j;
        if (j >= text.size() || text[j] != QLatin1Char('=')) {
            out.insert(name, QString());
            i = j;
            continue;
        }
        ++j;
        while (j < text.size() && text[j].isSpace())
            ++j;
        qsizetype end = j;
        if (j < text.size() && (text[j] == QLatin1Char('"') || text[j] == QLatin1Char('\''))) {
            end = stringEnd(text, j + 1, text[j]);
            if (end < 0)
                end = text.size();
            out.insert(name, text.mid(j + 1, end - j - 2));
        } else {
            while (end < text.size() && !text[end].isSpace())
                ++end;
            out.insert(name, text.mid(j, end - j));
        }
        i = end;
    }
    return out;
}

bool isYes(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("yes") || v == QLatin1String("true") || v == QLatin1String("1");
}

// Functions whose result cannot carry markup from their argument: the
// escaping ones, and those that return a number, a date, a yes/no or a hash.
// Every CF7 function named Is... returns a boolean.
bool converts(const QString &function)
{
    static const QSet<QString> names = {"htmleditformat",
                                        "htmlcodeformat",
                                        "urlencodedformat",
                                        "jsstringformat",
                                        "xmlformat",
                                        "val",
                                        "int",
                                        "fix",
                                        "round",
                                        "ceiling",
                                        "abs",
                                        "sgn",
                                        "len",
                                        "listlen",
                                        "arraylen",
                                        "numberformat",
                                        "decimalformat",
                                        "dollarformat",
                                        "lsnumberformat",
                                        "lscurrencyformat",
                                        "lseurocurrencyformat",
                                        "dateformat",
                                        "timeformat",
                                        "lsdateformat",
                                        "lstimeformat",
                                        "yesnoformat",
                                        "createodbcdate",
                                        "createodbcdatetime",
                                        "createodbctime",
                                        "hash",
                                        "tobase64",
                                        "asc",
                                        "find",
                                        "findnocase",
                                        "refind",
                                        "refindnocase",
                                        "listfind",
                                        "listfindnocase",
                                        "listcontains",
                                        "listcontainsnocase",
                                        "compare",
                                        "comparenocase",
                                        "datediff",
                                        "year",
                                        "month",
                                        "day",
                                        "hour",
                                        "minute",
                                        "second",
                                        "dayofweek",
                                        "dayofyear",
                                        "quarter",
                                        "week",
                                        "structkeyexists"};
    const QString f = function.toLower();
    return names.contains(f) || (f.size() > 2 && f.startsWith(QLatin1String("is")));
}

// Operators whose result is a number or a boolean, whatever text goes in.
bool isOperatorWord(const QString &word)
{
    static const QSet<QString> words = {"mod", "eq",  "neq",      "is",    "gt",   "lt",   "gte",
                                        "lte", "ge",  "le",       "not",   "and",  "or",   "xor",
                                        "eqv", "imp", "contains", "equal", "than", "less", "greater"};
    return words.contains(word.toLower());
}

bool isArithmetic(QChar c)
{
    return QStringLiteral("+-*/\\^").contains(c);
}

// A request variable referred to in an expression.
struct InputUse
{
    qsizetype at = 0;  // in the expression
    QString written;   // as the sample writes it: url.id, form["name"]
    QString scope, key;
    bool converted = false;  // an argument of a converting function, or an operand of arithmetic
};

QList<InputUse> inputUses(const QString &expression, bool withArguments)
{
    static const QRegularExpression use(
            QStringLiteral("(?<![\\w.$\\]])(form|url|cookie|cgi|arguments)\\s*(?:\\.\\s*([A-Za-z_]\\w*)|(?=\\[))"),
            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bracketKey(QStringLiteral("^\\[\\s*[\"']([^\"']*)[\"']"));
    const QString flat = withoutStrings(expression);
    QList<InputUse> out;
    for (auto it = use.globalMatch(flat); it.hasNext();) {
        const auto m = it.next();
        InputUse u;
        u.at = m.capturedStart();
        u.scope = m.captured(1).toLower();
        if (u.scope == QLatin1String("arguments") && !withArguments)
            continue;
        u.key = m.captured(2);
        if (u.key.isEmpty())
            u.key = bracketKey.match(expression.mid(m.capturedEnd())).captured(1);
        // The whole accessor: further .keys and [indexes].
        qsizetype end = m.capturedEnd();
        for (;;) {
            qsizetype j = end;
            while (j < flat.size() && flat[j].isSpace())
                ++j;
            if (j < flat.size() && flat[j] == QLatin1Char('[')) {
                int depth = 0;
                for (; j < flat.size(); ++j) {
                    depth += flat[j] == QLatin1Char('[') ? 1 : flat[j] == QLatin1Char(']') ? -1 : 0;
                    if (depth == 0)
                        break;
                }
                end = qMin(j + 1, flat.size());
            } else if (j + 1 < flat.size() && flat[j] == QLatin1Char('.')
                       && (flat[j + 1].isLetter() || flat[j + 1] == QLatin1Char('_'))) {
                for (++j; j < flat.size() && (flat[j].isLetterOrNumber() || flat[j] == QLatin1Char('_')); ++j) {
                }
                end = j;
            } else {
                break;
            }
        }
        u.written = expression.mid(u.at, end - u.at).simplified();

        // Enclosing calls and indexes: a value used as an index is not shown.
        QStringList open;
        for (qsizetype j = 0; j < u.at; ++j) {
            if (flat[j] == QLatin1Char('(')) {
                qsizetype k = j;
                while (k > 0 && flat[k - 1].isSpace())
                    --k;
                const qsizetype nameEnd = k;
                while (k > 0 && (flat[k - 1].isLetterOrNumber() || flat[k - 1] == QLatin1Char('_')))
                    --k;
                open << expression.mid(k, nameEnd - k);
            } else if (flat[j] == QLatin1Char('[')) {
                open << QStringLiteral("[");
            } else if ((flat[j] == QLatin1Char(')') || flat[j] == QLatin1Char(']')) && !open.isEmpty()) {
                open.removeLast();
            }
        }
        for (const QString &f : open)
            u.converted |= f == QLatin1String("[") || converts(f);

        // Neighbouring operators.
        qsizetype before = u.at;
        while (before > 0 && flat[before - 1].isSpace())
            --before;
        qsizetype wordStart = before;
        while (wordStart > 0 && flat[wordStart - 1].isLetter())
            --wordStart;
        qsizetype after = end;
        while (after < flat.size() && flat[after].isSpace())
            ++after;
        qsizetype wordEnd = after;
        while (wordEnd < flat.size() && flat[wordEnd].isLetter())
            ++wordEnd;
        u.converted |= (before > 0 && isArithmetic(flat[before - 1]))
                       || (after < flat.size() && isArithmetic(flat[after]))
                       || (wordStart < before && isOperatorWord(flat.mid(wordStart, before - wordStart)))
                       || (wordEnd > after && isOperatorWord(flat.mid(after, wordEnd - after)));
        out << u;
    }
    return out;
}

// CGI variables the web server sets itself; the others (HTTP_REFERER,
// QUERY_STRING, PATH_INFO, ...) carry what the visitor sent.
bool serverSet(const QString &cgiName)
{
    static const QSet<QString> names = {"script_name",        "remote_addr",     "request_method",  "server_port",
                                        "server_port_secure", "server_protocol", "server_software", "gateway_interface",
                                        "cf_template_path",   "content_length",  "https",           "local_addr"};
    return names.contains(cgiName.toLower());
}

// Request variables that cannot hold markup wherever they are shown: a
// cfparam of a checked type throws on anything else, and a cfset through a
// converting function replaces the text sent. The check follows no control
// flow, so either anywhere in the page counts.
QSet<QString> checkedInputs(const QList<Tag> &tags)
{
    static const QSet<QString> types = {"numeric",    "integer",     "float",     "boolean", "date",
                                        "time",       "eurodate",    "usdate",    "uuid",    "guid",
                                        "range",      "zipcode",     "telephone", "ssn",     "social_security_number",
                                        "creditcard", "variablename"};
    static const QRegularExpression param(QStringLiteral("^\\s*(form|url|cookie|cgi)\\.(\\w+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression set(
            QStringLiteral("^\\s*(form|url|cookie|cgi)\\s*\\.\\s*(\\w+)\\s*=\\s*(\\w+)\\s*\\("),
            QRegularExpression::CaseInsensitiveOption);
    QSet<QString> out;
    for (const Tag &t : tags) {
        if (t.closing)
            continue;
        if (t.name == QLatin1String("cfparam")) {
            const auto a = attributesOf(t.attributes);
            const auto m = param.match(a.value(QStringLiteral("name")));
            if (m.hasMatch() && types.contains(a.value(QStringLiteral("type")).toLower()))
                out.insert((m.captured(1) + QLatin1Char('.') + m.captured(2)).toLower());
        } else if (t.name == QLatin1String("cfset")) {
            const auto m = set.match(t.attributes);
            if (m.hasMatch() && converts(m.captured(3)))
                out.insert((m.captured(1) + QLatin1Char('.') + m.captured(2)).toLower());
        }
    }
    return out;
}

// Request values in output and in SQL.
//
// Output: `#...#` is evaluated in a cfoutput body and in the body of an HTML
// mail (cfmail or cfmailpart of type="html"); plain-text mail shows no markup.
// There a form, url, cookie or visitor-set cgi value must go through
// HTMLEditFormat or another converting function, unless the page checked its
// type. Attributes of CFML tags are no output (cfset, cfif, cfqueryparam,
// cflocation ...), and outside those bodies `#` is only a character.
//
// SQL: in a cfquery body every request value, and every function argument
// (a CFC method may be called from the web), goes in through cfqueryparam,
// whose attributes are a tag's and so not seen here. A conversion is no
// excuse: the library teaches the one habit.
//
// Error details: what ColdFusion, a driver or the JVM says about an error
// (cfcatch of a type of its own, the error scope of an error page) names
// paths, tables and SQL; it goes to the log, never to the page. The message
// of an error type the page throws itself is the page's own text.
QStringList checkRequestValues(const QString &code, const QList<Tag> &tags)
{
    enum Region { Plain, Output, Sql };
    static const QSet<QString> ownTypes = {"",       "any",  "application", "database",     "template",      "security",
                                           "object", "lock", "expression",  "searchengine", "missinginclude"};
    static const QRegularExpression errorDetail(
            QStringLiteral("(?<![\\w.])(cfcatch|error)\\s*\\.\\s*(message|detail|type|diagnostics|sql|queryError|"
                           "nativeErrorCode|sqlState|stackTrace|tagContext|rootCause|extendedInfo)\\b"),
            QRegularExpression::CaseInsensitiveOption);
    const QSet<QString> checked = checkedInputs(tags);
    QStringList problems;
    QList<QPair<QString, Region>> open;
    QStringList catches;  // the types of the cfcatch blocks around the text
    auto scan = [&](qsizetype from, qsizetype to) {
        const Region region = open.isEmpty() ? Plain : open.last().second;
        if (region == Plain)
            return;
        for (qsizetype i = from; i < to; ++i) {
            if (code[i] != QLatin1Char('#'))
                continue;
            if (i + 1 < to && code[i + 1] == QLatin1Char('#')) {
                ++i;
                continue;
            }
            const qsizetype end = expressionEnd(code, i + 1);
            if (end < 0 || end >= to)
                continue;
            const QString expression = code.mid(i + 1, end - i - 1);
            if (region == Output) {
                const auto m = errorDetail.match(withoutStrings(expression));
                const bool caught = m.captured(1).compare(QLatin1String("cfcatch"), Qt::CaseInsensitive) == 0;
                if (m.hasMatch() && (!caught || catches.isEmpty() || ownTypes.contains(catches.last())))
                    problems << atLine(code, i + 1 + m.capturedStart(),
                                       m.captured().simplified()
                                               + QStringLiteral(" shows error details to the visitor; log them"));
            }
            for (const InputUse &u : inputUses(expression, region == Sql)) {
                const qsizetype at = i + 1 + u.at;
                if (region == Sql) {
                    problems << atLine(code, at, u.written + QStringLiteral(" reaches the SQL outside cfqueryparam"));
                } else if (!u.converted && !(u.scope == QLatin1String("cgi") && serverSet(u.key))
                           && !checked.contains(u.scope + QLatin1Char('.') + u.key.toLower())) {
                    problems << atLine(code, at,
                                       u.written + QStringLiteral(" reaches the page unescaped; use HTMLEditFormat"));
                }
            }
            i = end;
        }
    };
    qsizetype from = 0;
    for (const Tag &t : tags) {
        scan(from, t.begin);
        from = t.end;
        if (t.name == QLatin1String("cfcatch") && !t.selfClosed) {
            if (!t.closing)
                catches << attributesOf(t.attributes).value(QStringLiteral("type")).trimmed().toLower();
            else if (!catches.isEmpty())
                catches.removeLast();
        }
        static const QStringList regions = {"cfoutput", "cfmail", "cfmailpart", "cfquery", "cfscript"};
        if (!regions.contains(t.name) || t.selfClosed)
            continue;
        if (t.closing) {
            for (qsizetype k = open.size() - 1; k >= 0; --k)
                if (open[k].first == t.name) {
                    open.remove(k, open.size() - k);
                    break;
                }
            continue;
        }
        Region region = Output;
        if (t.name == QLatin1String("cfquery"))
            region = Sql;
        else if (t.name == QLatin1String("cfscript"))
            region = Plain;
        else if (t.name.startsWith(QLatin1String("cfmail")))
            region = attributesOf(t.attributes).value(QStringLiteral("type")).toLower() == QLatin1String("html")
                             ? Output
                             : Plain;
        open << qMakePair(t.name, region);
    }
    scan(from, code.size());
    return problems;
}

// The arguments of the call whose `(` ends just before `start`, split at
// the commas outside strings and brackets.
QStringList callArguments(const QString &code, qsizetype start)
{
    QStringList arguments{QString()};
    int depth = 0;
    for (qsizetype j = start; j < code.size() && depth >= 0; ++j) {
        const QChar c = code[j];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype e = stringEnd(code, j + 1, c);
            if (e < 0)
                break;
            arguments.last() += code.mid(j, e - j);
            j = e - 1;
            continue;
        }
        depth += (c == QLatin1Char('(') || c == QLatin1Char('['))   ? 1
                 : (c == QLatin1Char(')') || c == QLatin1Char(']')) ? -1
                                                                    : 0;
        if (depth == 0 && c == QLatin1Char(','))
            arguments << QString();
        else if (depth >= 0)
            arguments.last() += c;
    }
    return arguments;
}

// A variable path such as a.b["c"].d: its parts, `[` for an index.
QStringList pathParts(const QString &path)
{
    static const QRegularExpression part(QStringLiteral("[A-Za-z_]\\w*|\\[[^\\]]*\\]"));
    QStringList out;
    for (auto it = part.globalMatch(path); it.hasNext();) {
        const QString p = it.next().captured();
        out << (p.startsWith(QLatin1Char('[')) ? QStringLiteral("[") : p);
    }
    return out;
}

// Dot notation stores a key in upper case. That matters where the key's case
// is seen: XML attribute names, the parameter names of an XSLT stylesheet,
// and the keys a page reads back (cfloop collection, for-in, StructKeyList,
// StructKeyArray, StructSort: their own keys; cfdump: keys at any depth). Any
// other struct can use dots, and a key already in upper case loses nothing.
QStringList checkDotKeys(const QString &code, const QList<Tag> &tags)
{
    // A variable, its keys and indexes, and no call.
    const QString variable =
            QStringLiteral("([A-Za-z_]\\w*+(?:\\.[A-Za-z_]\\w*+|\\[[^\\]\\r\\n]*\\])*+)\\s*(?![\\w(.\\[])");
    static const QRegularExpression leading(QStringLiteral("^\\s*#?\\s*") + variable);
    static const QRegularExpression keyFunction(
            QStringLiteral("\\b(?:StructKeyList|StructKeyArray|StructSort)\\s*\\(\\s*") + variable,
            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression forIn(QStringLiteral("\\bfor\\s*\\(\\s*(?:var\\s+)?\\w+\\s+in\\s+") + variable,
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression transform(QStringLiteral("\\bXmlTransform\\s*\\("),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression wholeVariable(QStringLiteral("^") + variable + QStringLiteral("$"));
    // A target ending in a dot-notation key; a cfset names it first.
    const QString target = QStringLiteral(
            "([A-Za-z_]\\w*(?:\\s*\\.\\s*[A-Za-z_]\\w*|\\[[^\\]\\r\\n]*\\])*\\s*\\.\\s*[A-Za-z_]\\w*)\\s*=(?!=)");
    static const QRegularExpression inScript(QStringLiteral("(?<![\\w.\\]])") + target);
    static const QRegularExpression inSet(QStringLiteral("^\\s*(?:var\\s+)?") + target,
                                          QRegularExpression::CaseInsensitiveOption);

    struct Reader
    {
        QStringList parts;
        bool nested;  // sees keys below its own too
    };
    QList<Reader> shown;
    QList<QStringList> xslt;  // structs passed to XmlTransform as parameters
    for (const Tag &t : tags) {
        if (t.closing)
            continue;
        const auto a = attributesOf(t.attributes);
        const bool dump = t.name == QLatin1String("cfdump");
        const auto m = leading.match(t.name == QLatin1String("cfloop") ? a.value(QStringLiteral("collection"))
                                     : dump                            ? a.value(QStringLiteral("var"))
                                                                       : QString());
        if (m.hasMatch())
            shown << Reader{pathParts(m.captured(1)), dump};
    }
    for (const auto *re : {&keyFunction, &forIn})
        for (auto it = re->globalMatch(code); it.hasNext();)
            shown << Reader{pathParts(it.next().captured(1)), false};
    for (auto it = transform.globalMatch(code); it.hasNext();) {
        const QStringList arguments = callArguments(code, it.next().capturedEnd());
        if (arguments.size() >= 3 && wholeVariable.match(arguments[2].trimmed()).hasMatch())
            xslt << pathParts(arguments[2].trimmed());
    }

    // Assignments: the text of each cfset, and the body of each cfscript.
    struct Place
    {
        qsizetype offset;
        QString text;
        const QRegularExpression *assignment;
    };
    QList<Place> places;
    for (qsizetype k = 0; k < tags.size(); ++k) {
        const Tag &t = tags[k];
        if (t.closing)
            continue;
        if (t.name == QLatin1String("cfset"))
            places << Place{t.begin + 1 + t.name.size(), t.attributes, &inSet};
        else if (t.name == QLatin1String("cfscript") && !t.selfClosed)
            places << Place{t.end, code.mid(t.end, (k + 1 < tags.size() ? tags[k + 1].begin : code.size()) - t.end),
                            &inScript};
    }

    // Whether the struct `owner` is `reader` (or, when nested, lies below it);
    // an index matches any key.
    auto within = [](const QStringList &owner, const QStringList &reader, bool nested) {
        if (owner.size() < reader.size() || (!nested && owner.size() != reader.size()))
            return false;
        for (qsizetype i = 0; i < reader.size(); ++i)
            if (owner[i] != QLatin1String("[") && reader[i] != QLatin1String("[")
                && owner[i].compare(reader[i], Qt::CaseInsensitive) != 0)
                return false;
        return true;
    };

    QStringList problems;
    for (const Place &place : places) {
        for (auto it = place.assignment->globalMatch(place.text); it.hasNext();) {
            const auto m = it.next();
            const QString written = m.captured(1).simplified().remove(QLatin1Char(' '));
            QStringList owner = pathParts(written);
            const QString key = owner.takeLast();
            if (key == key.toUpper())
                continue;
            const qsizetype at = place.offset + m.capturedStart(1);
            if (owner.last().compare(QLatin1String("XmlAttributes"), Qt::CaseInsensitive) == 0) {
                problems << atLine(code, at,
                                   QStringLiteral("%1 stores the attribute name as %2; use XmlAttributes[\"%3\"]")
                                           .arg(written, key.toUpper(), key));
            } else if (std::any_of(xslt.begin(), xslt.end(),
                                   [&](const QStringList &r) { return within(owner, r, false); })) {
                problems << atLine(code, at,
                                   QStringLiteral("%1 stores the key as %2, but XSLT parameter names match case; "
                                                  "use brackets")
                                           .arg(written, key.toUpper()));
            } else if (std::any_of(shown.begin(), shown.end(),
                                   [&](const Reader &r) { return within(owner, r.parts, r.nested); })) {
                problems << atLine(code, at,
                                   QStringLiteral("%1 stores the key as %2, and the page reads the keys back; "
                                                  "use brackets")
                                           .arg(written, key.toUpper()));
            }
        }
    }
    return problems;
}

// The first CFML comment of the text, nested ones included.
QString firstComment(const QString &text)
{
    const qsizetype start = text.indexOf(QLatin1String("<!---"));
    if (start < 0)
        return {};
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.mid(i, 5) == QLatin1String("<!---"))
            ++depth;
        else if (text.mid(i, 4) == QLatin1String("--->") && --depth == 0)
            return text.mid(start, i + 4 - start);
    }
    return text.mid(start);
}

// Names whose sample and reference entry must say that they are deprecated,
// and names that need an edition of ColdFusion not every reader has.
const QStringList kDeprecated = {"ParameterExists",     "GetTemplatePath",
                                 "GetK2ServerDocCount", "GetK2ServerDocCountLimit",
                                 "IsK2ServerABroker",   "IsK2ServerDocCountExceeded",
                                 "IsK2ServerOnline",    "cfservlet",
                                 "cfservletparam",      "cftextinput"};
const QStringList kEnterprise = {"SendGatewayMessage", "GetGatewayHelper"};

// A use of a tag or function; `entry`: the syntax line of a reference entry.
QRegularExpression useOf(const QString &name, bool entry = false)
{
    return QRegularExpression((entry ? QStringLiteral("^") : QString())
                                      + (name.startsWith(QLatin1String("cf"))
                                                 ? QStringLiteral("<%1(?=[\\s>/])").arg(name)
                                                 : QStringLiteral("\\b%1\\s*\\(").arg(name)),
                              QRegularExpression::CaseInsensitiveOption);
}

// What a sample must say in its opening words: that a name it uses is
// deprecated (in the first comment, where the sample says what it shows), or
// that it needs the Enterprise edition (in the comments before its code).
QStringList checkOpeningWords(const QString &text, const QString &code)
{
    QStringList problems;
    const bool saysDeprecated = firstComment(text).contains(QLatin1String("deprecated"), Qt::CaseInsensitive);
    qsizetype codeStart = 0;
    while (codeStart < code.size() && code[codeStart].isSpace())
        ++codeStart;
    const bool saysEdition = text.left(codeStart).contains(QLatin1String("Enterprise"), Qt::CaseInsensitive);
    for (const QString &name : kDeprecated + kEnterprise) {
        const auto use = useOf(name).match(code);
        if (!use.hasMatch())
            continue;
        if (kDeprecated.contains(name) && !saysDeprecated)
            problems << atLine(code, use.capturedStart(),
                               name + QStringLiteral(" is deprecated, but the first comment does not say so"));
        else if (kEnterprise.contains(name) && !saysEdition)
            problems << atLine(code, use.capturedStart(),
                               name
                                       + QStringLiteral(" needs the Enterprise or Developer edition, "
                                                        "but the opening comments do not say so"));
    }
    return problems;
}

// Single tags whose misuse a reader cannot see in the output.
QStringList checkTagHabits(const QString &code, const QList<Tag> &tags)
{
    static const QRegularExpression xmlParse(QStringLiteral("\\bXmlParse\\s*\\(\\s*[\\w.]*\\bfileContent\\s*[,)]"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numberValue(QStringLiteral("^\\s*-?\\d+(\\.\\d+)?\\s*$"));
    static const QRegularExpression input(QStringLiteral("^\\s*(form|url|cookie)\\.(\\w+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList problems;

    // cfhttp gives fileContent as a Java byte stream for XML content types.
    for (auto it = xmlParse.globalMatch(code); it.hasNext();)
        problems << atLine(
                code, it.next().capturedStart(),
                QStringLiteral("XmlParse of fileContent, a byte stream for XML responses; use fileContent.toString()"));

    int tryDepth = 0;
    for (qsizetype k = 0; k < tags.size(); ++k) {
        const Tag &t = tags[k];
        if (t.name == QLatin1String("cftry") && !t.selfClosed)
            tryDepth += t.closing ? -1 : 1;
        if (t.closing)
            continue;
        const auto a = attributesOf(t.attributes);
        if (t.name == QLatin1String("cfmail") && tryDepth > 0) {
            // A spooled message fails later, in the mail log, never in cfcatch.
            const QString spool = a.value(QStringLiteral("spoolenable")).trimmed().toLower();
            if (spool != QLatin1String("no") && spool != QLatin1String("false") && spool != QLatin1String("0"))
                problems << atLine(code, t.begin,
                                   QStringLiteral("cfmail in cftry spools, so cfcatch never sees a mail "
                                                  "server failure; add spoolEnable=\"no\""));
        } else if (t.name == QLatin1String("cffile")
                   && a.value(QStringLiteral("action")).trimmed().compare(QLatin1String("upload"), Qt::CaseInsensitive)
                              == 0) {
            // accept= trusts the MIME type the browser sends; only the saved
            // file's extension says whether the server would run it.
            if (!code.contains(QLatin1String("serverFileExt"), Qt::CaseInsensitive))
                problems << atLine(code, t.begin, QStringLiteral("cffile upload without a check of serverFileExt"));
        } else if (t.name == QLatin1String("cfparam")) {
            // A number by default, any text when sent: the page fails in a
            // cfqueryparam or a format function instead of refusing it.
            const auto m = input.match(a.value(QStringLiteral("name")));
            const QString type = a.value(QStringLiteral("type")).trimmed().toLower();
            if (m.hasMatch() && numberValue.match(a.value(QStringLiteral("default"))).hasMatch()
                && (type.isEmpty() || type == QLatin1String("any"))) {
                const QRegularExpression guard(
                        QStringLiteral("\\b(?:IsNumeric|LSIsNumeric|IsValid|Val|Int)\\s*\\([^()]*\\b%1\\s*\\.\\s*%2\\b")
                                .arg(m.captured(1), m.captured(2)),
                        QRegularExpression::CaseInsensitiveOption);
                if (!guard.match(code).hasMatch())
                    problems << atLine(code, t.begin,
                                       QStringLiteral("%1 defaults to a number but has no type and no IsNumeric check")
                                               .arg(a.value(QStringLiteral("name")).trimmed()));
            }
        } else if (t.name == QLatin1String("cftextarea") && isYes(a.value(QStringLiteral("required")))) {
            // The body is the initial value: with one, required never fails.
            QString body;
            if (!t.selfClosed && k + 1 < tags.size() && tags[k + 1].closing && tags[k + 1].name == t.name)
                body = code.mid(t.end, tags[k + 1].begin - t.end);
            if (!body.trimmed().isEmpty() || !a.value(QStringLiteral("value")).isEmpty())
                problems << atLine(code, t.begin,
                                   QStringLiteral("cftextarea required=\"yes\" with an initial value can never fail"));
        } else if (t.name == QLatin1String("cfprocessingdirective") && a.contains(QStringLiteral("pageencoding"))) {
            // The encoding is read when the page is compiled: its own bodiless
            // tag, first on the page.
            if (a.contains(QStringLiteral("suppresswhitespace")) || !code.left(t.begin).trimmed().isEmpty())
                problems << atLine(code, t.begin,
                                   QStringLiteral("cfprocessingdirective pageEncoding belongs in a tag of "
                                                  "its own at the top of the page"));
        }
    }
    return problems;
}

// Habits a reader copies into a real application, which a linter cannot
// see: secrets written into the page, passwords compared or hashed weakly,
// a locale left changed, and an application started by a sample page.
QStringList checkSafetyHabits(const QString &text, const QString &code, const QList<Tag> &tags)
{
    static const QRegularExpression keyedCall(QStringLiteral("\\b(Encrypt|Decrypt)\\s*\\("),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hashCall(QStringLiteral("\\bHash\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression literal(QStringLiteral("^\\s*([\"'])[^#]*\\1\\s*$"));
    static const QRegularExpression passwordEq(
            QStringLiteral("\\b[\\w.]*password\\w*\\s+(?:EQ|NEQ|IS)\\b|\\b(?:EQ|NEQ|IS)\\s+[\\w.]*password"),
            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression setLocale(QStringLiteral("\\bSetLocale\\s*\\("),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression savedLocale(QStringLiteral("\\b(\\w+)\\s*=\\s*(?:SetLocale|GetLocale)\\s*\\("),
                                                QRegularExpression::CaseInsensitiveOption);
    // Tags that log in to another server; cfloginuser only records a password.
    static const QSet<QString> connecting = {"cfftp",    "cfpop",    "cfldap",     "cfmail",          "cfhttp",
                                             "cfquery",  "cfinsert", "cfupdate",   "cfgridupdate",    "cfstoredproc",
                                             "cfinvoke", "cfobject", "cfschedule", "cfntauthenticate"};
    static const QSet<QString> expressionTags = {"cfif", "cfelseif", "cfset", "cfreturn"};
    QStringList problems;

    for (const Tag &t : tags) {
        if (t.closing)
            continue;
        if (expressionTags.contains(t.name)) {
            const auto m = passwordEq.match(withoutStrings(t.attributes));
            if (m.hasMatch())
                problems << atLine(code, t.begin + 1 + t.name.size() + m.capturedStart(),
                                   QStringLiteral("a password compared with EQ, which ignores case; use Compare()"));
            continue;
        }
        const auto a = attributesOf(t.attributes);
        for (const QString &name : {QStringLiteral("password"), QStringLiteral("proxypassword")}) {
            const QString value = a.value(name);
            if (connecting.contains(t.name) && !value.trimmed().isEmpty() && !value.contains(QLatin1Char('#')))
                problems << atLine(code, t.begin,
                                   QStringLiteral("%1 %2 written into the page; read it from a setting outside "
                                                  "the web root")
                                           .arg(t.name, name));
        }
        if (t.name == QLatin1String("cfapplication")
            && !text.left(t.begin).contains(QRegularExpression(QStringLiteral("Application\\.cf[mc]"))))
            problems << atLine(code, t.begin,
                               QStringLiteral("cfapplication on a sample page; say that an application names "
                                              "itself once, in Application.cfm or Application.cfc"));
    }

    for (auto it = keyedCall.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const QStringList arguments = callArguments(code, m.capturedEnd());
        if (arguments.size() >= 2 && literal.match(arguments[1]).hasMatch())
            problems << atLine(code, m.capturedStart(),
                               m.captured(1)
                                       + QStringLiteral(" with a key written into the page; keep keys out of "
                                                        "the source"));
    }
    for (auto it = hashCall.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const QString subject = callArguments(code, m.capturedEnd()).constFirst();
        if (subject.contains(QLatin1String("password"), Qt::CaseInsensitive)
            && !subject.contains(QLatin1String("salt"), Qt::CaseInsensitive))
            problems << atLine(code, m.capturedStart(),
                               QStringLiteral("a password hashed without a salt; hash a random salt per user with it"));
    }

    // SetLocale returns the locale it replaces: a page keeps it and sets it again.
    const auto firstSet = setLocale.match(code);
    if (firstSet.hasMatch()) {
        bool restored = false;
        for (auto it = savedLocale.globalMatch(code); it.hasNext() && !restored;) {
            const QString saved = it.next().captured(1);
            restored = code.contains(QRegularExpression(QStringLiteral("\\bSetLocale\\s*\\(\\s*%1\\s*\\)").arg(saved),
                                                        QRegularExpression::CaseInsensitiveOption));
        }
        if (!restored)
            problems << atLine(code, firstSet.capturedStart(),
                               QStringLiteral("SetLocale changes the locale and never sets the previous one back"));
    }
    return problems;
}

// The functions a sample defines on the page itself, with where each is
// defined: a cffunction or a cfscript function outside any cfcomponent.
// Methods of a component belong to the .cfc file it stands for.
QList<QPair<QString, qsizetype>> pageFunctions(const QString &code, const QList<Tag> &tags)
{
    static const QRegularExpression scriptFunction(QStringLiteral("(?<![\\w.])function\\s+([A-Za-z_]\\w*)\\s*\\("));
    QList<QPair<QString, qsizetype>> out;
    int componentDepth = 0;
    for (qsizetype k = 0; k < tags.size(); ++k) {
        const Tag &t = tags[k];
        if (t.name == QLatin1String("cfcomponent") && !t.selfClosed)
            componentDepth += t.closing ? -1 : 1;
        if (t.closing || componentDepth > 0)
            continue;
        if (t.name == QLatin1String("cffunction")) {
            out << qMakePair(attributesOf(t.attributes).value(QStringLiteral("name")).trimmed(), t.begin);
        } else if (t.name == QLatin1String("cfscript") && !t.selfClosed) {
            const qsizetype end = k + 1 < tags.size() ? tags[k + 1].begin : code.size();
            const QString body = code.mid(t.end, end - t.end);
            for (auto it = scriptFunction.globalMatch(body); it.hasNext();) {
                const auto m = it.next();
                out << qMakePair(m.captured(1), t.end + m.capturedStart(1));
            }
        }
    }
    return out;
}

// The names on a page that the editor marks as not ColdFusion 7, each
// naming its line; the lexer's state runs on from line to line.
QStringList unknownNames(const QString &text)
{
    static const Cfml::Lexer lexer;
    QStringList problems;
    Cfml::State state = Cfml::kInitialState;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line(lines[i]);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QList<Cfml::Span> spans;
        state = lexer.lexLine(line, state, &spans);
        for (const Cfml::Span &span : spans)
            if (span.kind == Cfml::Kind::UnknownCfTag || span.kind == Cfml::Kind::UnknownFunction
                || span.kind == Cfml::Kind::UnknownKeyword)
                problems << QStringLiteral("line %1: %2 is marked as no ColdFusion 7 name")
                                    .arg(i + 1)
                                    .arg(line.mid(span.start, span.length));
    }
    return problems;
}

}  // namespace

QStringList CheckSampleText(const QString &text, const QString &name)
{
    QStringList problems;
    QString commentError;
    const QString code = WithoutComments(text, &commentError);
    if (!commentError.isEmpty())
        problems << commentError;
    for (const QString &tag : kPaired) {
        static QHash<QString, QRegularExpression> cache;
        if (!cache.contains(tag))
            cache.insert(tag, QRegularExpression(QStringLiteral("<(/?)%1(?=[\\s>/])([^>]*)>").arg(tag),
                                                 QRegularExpression::CaseInsensitiveOption));
        int depth = 0;
        bool negative = false;
        for (auto it = cache[tag].globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty())
                negative |= --depth < 0;
            else if (!m.captured(2).trimmed().endsWith(QLatin1Char('/')))
                ++depth;  // a self-closed tag opens nothing
        }
        if (depth != 0 || negative)
            problems << QStringLiteral("unbalanced <%1> and </%1>").arg(tag);
    }
    if (!name.isEmpty()) {
        const bool isTag = name.startsWith(QLatin1String("cf"), Qt::CaseInsensitive);
        const QRegularExpression use(isTag ? QStringLiteral("<%1(?=[\\s>/])").arg(name)
                                           : QStringLiteral("\\b%1\\s*\\(").arg(name),
                                     QRegularExpression::CaseInsensitiveOption);
        if (!use.match(text).hasMatch())
            problems << QStringLiteral("never uses %1").arg(name);
    }
    const QList<Tag> tags = cfmlTags(code);
    QStringList habits = checkRequestValues(code, tags) + checkDotKeys(code, tags) + checkOpeningWords(text, code)
                         + checkTagHabits(code, tags) + checkSafetyHabits(text, code, tags);
    const auto line = [](const QString &problem) { return problem.section(QLatin1Char(':'), 0, 0).mid(5).toInt(); };
    std::stable_sort(habits.begin(), habits.end(),
                     [&](const QString &a, const QString &b) { return line(a) < line(b); });
    return problems + habits;
}

QStringList checkReferenceText(const QString &text)
{
    QStringList problems;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty() || lines[i][0].isSpace())
            continue;  // not the syntax line of an entry
        QString description;
        for (qsizetype j = i + 1; j < lines.size() && !lines[j].trimmed().isEmpty() && lines[j][0].isSpace(); ++j)
            description += lines[j];
        for (const QString &name : kDeprecated + kEnterprise) {
            if (!useOf(name, true).match(lines[i]).hasMatch())
                continue;
            const bool deprecated = kDeprecated.contains(name);
            if (!description.contains(deprecated ? QLatin1String("deprecated") : QLatin1String("Enterprise"),
                                      Qt::CaseInsensitive))
                problems << QStringLiteral("line %1: %2 %3, but its entry does not say so")
                                    .arg(i + 1)
                                    .arg(name, deprecated
                                                       ? QStringLiteral("is deprecated")
                                                       : QStringLiteral("needs the Enterprise or Developer edition"));
        }
    }
    return problems;
}

QStringList CheckLibrary(const QString &root, const QString &catalogPath)
{
    QStringList problems;
    const QDir dir(root);

    // Every category folder of the table, present and holding something.
    for (const SampleCategory &row : sampleCategories()) {
        const QDir folder(dir.filePath(Folder(row)));
        if (!folder.exists())
            problems << Folder(row) + QStringLiteral(": category folder missing");
        else if (folder.entryList(QDir::Files).isEmpty())
            problems << Folder(row) + QStringLiteral(": category folder empty");
    }

    // Every catalog row has its sample, which shows its own tag or function.
    QHash<QString, QString> nameOfFile;  // relative path -> catalog name
    QSet<QString> builtIns;              // the catalog's functions, in lower case
    QFile catalog(catalogPath);
    if (!catalog.open(QIODevice::ReadOnly))
        return problems << catalogPath + QStringLiteral(": catalog unreadable");
    const QList<QByteArray> lines = catalog.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cols = QString::fromUtf8(lines[i]).trimmed().split(QLatin1Char('\t'));
        if (cols.size() < 3)
            continue;
        const QString &name = cols[1], &category = cols[2];
        if (cols[0] == QLatin1String("function"))
            builtIns.insert(name.toLower());
        QString relative;
        for (const SampleCategory &row : sampleCategories())
            if (Folder(row) == category || Folder(row).endsWith(QLatin1Char('/') + category))
                relative = Folder(row) + QLatin1Char('/') + name + QStringLiteral(".cfm");
        if (relative.isEmpty()) {
            problems << QStringLiteral("catalog row %1: unknown category %2").arg(name, category);
            continue;
        }
        nameOfFile.insert(relative, name);
        if (!QFileInfo::exists(dir.filePath(relative)))
            problems << relative + QStringLiteral(": missing sample for the catalog row ") + name;
    }

    // Every file: a usable name, strict UTF-8, CR LF line breaks; samples sound.
    // Samples are appended to one document, and ColdFusion refuses a page that
    // defines a function twice or under a built-in function's name.
    struct Definition
    {
        QString relative;
        int line;
        QString name;  // as written
    };
    QMap<QString, QList<Definition>> definitions;  // lower-case name -> where
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = dir.relativeFilePath(path);
        const QString fileName = it.fileName();
        const bool documentation = relative.startsWith(QLatin1String("Documentation/"));
        if (fileName.size() <= 4)
            problems << relative + QStringLiteral(": name too short to give a menu caption");
        if (!fileName.endsWith(documentation ? QLatin1String(".txt") : QLatin1String(".cfm")))
            problems << relative + QStringLiteral(": wrong extension for its menu");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problems << relative + QStringLiteral(": unreadable");
            continue;
        }
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError())
            problems << relative + QStringLiteral(": not valid UTF-8");
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const bool crWithoutLf = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
            const bool lfWithoutCr = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
            if (crWithoutLf || lfWithoutCr) {
                problems << relative + QStringLiteral(": a line break other than CR LF");
                break;
            }
        }
        QStringList textProblems = documentation
                                           ? checkReferenceText(text)
                                           : CheckSampleText(text, nameOfFile.value(relative)) + unknownNames(text);
        if (!documentation) {
            QString ignored;
            const QString code = WithoutComments(text, &ignored);
            for (const auto &[name, at] : pageFunctions(code, cfmlTags(code))) {
                definitions[name.toLower()] << Definition{relative, lineAt(code, at), name};
                if (builtIns.contains(name.toLower()))
                    textProblems << atLine(
                            code, at, QStringLiteral("function %1 has the name of a ColdFusion function").arg(name));
            }
        }
        for (const QString &problem : textProblems)
            problems << relative + QStringLiteral(": ") + problem;
    }
    for (auto d = definitions.cbegin(); d != definitions.cend(); ++d) {
        QList<Definition> places = d.value();
        std::sort(places.begin(), places.end(), [](const Definition &a, const Definition &b) {
            return std::tie(a.relative, a.line) < std::tie(b.relative, b.line);
        });
        for (qsizetype i = 1; i < places.size(); ++i)
            problems << QStringLiteral("%1: line %2: function %3 is also defined in %4")
                                .arg(places[i].relative)
                                .arg(places[i].line)
                                .arg(places[i].name, places[0].relative);
    }
    return problems;
}
