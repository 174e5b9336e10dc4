#include "SampleCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "library/SampleCategories.h"

namespace {
// Tags that always come with their closing tag.
const QStringList kPaired = {
    "cfoutput", "cfloop", "cfif", "cfquery", "cftry", "cfcatch", "cfscript", "cffunction", "cfcomponent",
    "cfswitch", "cfcase", "cfdefaultcase", "cfsavecontent", "cfmail", "cfform", "cftransaction", "cflock",
    "cfsilent", "cfchart", "cfdocument", "cftable", "cfstoredproc", "cflogin", "cfxml", "cftimer"};

QString Folder(const SampleCategory &row) { return QString::fromUtf8(row.folder).replace(QLatin1Char('\\'), QLatin1Char('/')); }

// The text with its CFML comments removed; `error` set when they do not close.
QString WithoutComments(const QString &text, QString *error)
{
    QString out;
    int depth = 0;  // CFML comments nest
    for (qsizetype i = 0; i < text.size();) {
        if (text.mid(i, 5) == QLatin1String("<!---")) {
            ++depth;
            i += 5;
        } else if (text.mid(i, 4) == QLatin1String("--->")) {
            if (depth == 0) {
                *error = QStringLiteral("a comment end without its start");
                return out;
            }
            --depth;
            i += 4;
        } else {
            if (depth == 0)
                out += text[i];
            ++i;
        }
    }
    if (depth > 0)
        *error = QStringLiteral("an unclosed CFML comment");
    return out;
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
    return problems;
}

QStringList CheckLibrary(const QString &root, const QString &catalogPath)
{
    QStringList problems;
    const QDir dir(root);

    // Every category folder of the table, present and holding something.
    for (const SampleCategory &row : SampleCategories()) {
        const QDir folder(dir.filePath(Folder(row)));
        if (!folder.exists())
            problems << Folder(row) + QStringLiteral(": category folder missing");
        else if (folder.entryList(QDir::Files).isEmpty())
            problems << Folder(row) + QStringLiteral(": category folder empty");
    }

    // Every catalog row has its sample, which shows its own tag or function.
    QHash<QString, QString> nameOfFile;  // relative path -> catalog name
    QFile catalog(catalogPath);
    if (!catalog.open(QIODevice::ReadOnly))
        return problems << catalogPath + QStringLiteral(": catalog unreadable");
    const QList<QByteArray> lines = catalog.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cols = QString::fromUtf8(lines[i]).trimmed().split(QLatin1Char('\t'));
        if (cols.size() < 3)
            continue;
        const QString &name = cols[1], &category = cols[2];
        QString relative;
        for (const SampleCategory &row : SampleCategories())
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
        if (!documentation)
            for (const QString &problem : CheckSampleText(text, nameOfFile.value(relative)))
                problems << relative + QStringLiteral(": ") + problem;
    }
    return problems;
}
