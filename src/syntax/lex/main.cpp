// tagquill-lex: runs the editor's CFML styler over files and prints one JSON line a file: its
// lines, the state it ends in, how many characters each class colours, and the names marked as
// something ColdFusion 7 lacks. A look at the colouring from outside the editor; not installed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QTextStream>
#include <map>

#include "syntax/CfmlStyler.h"

namespace {
QString quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

// The file's text as the editor reads it: UTF-8, else Latin-1; lines broken at CR LF, LF or CR.
QStringList readLines(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

struct Totals
{
    qint64 chars = 0;
    qint64 fullNs = 0;
    qint64 scanNs = 0;
};

QString report(const QString &path, const QStringList &lines, CfmlStyler &styler, Totals &totals)
{
    styler.setDefinedNames(Cfml::definedNames(lines.join(QLatin1Char('\n'))));
    // The lexer alone is timed: a pass as the view styles lines, then one that counts.
    QList<Cfml::Span> spans;
    QElapsedTimer clock;
    clock.start();
    LineStyler::State state = Cfml::kInitialState;
    for (const QString &line : lines) {
        spans.clear();
        state = styler.spansOf(line, state, &spans);
    }
    const qint64 fullNs = clock.nsecsElapsed();

    std::map<QString, qint64> classes;
    QString marks;
    state = Cfml::kInitialState;
    qint64 chars = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines[k];
        spans.clear();
        state = styler.spansOf(line, state, &spans);
        qint64 coloured = 0;
        for (const Cfml::Span &span : spans) {
            classes[CfmlStyler::nameOf(span.kind)] += span.length;
            coloured += span.length;
            if (CfmlStyler::isMark(span.kind)) {
                marks += QStringLiteral("%1{\"line\":%2,\"column\":%3,\"name\":%4}")
                                 .arg(marks.isEmpty() ? QString() : QStringLiteral(","))
                                 .arg(k + 1)
                                 .arg(span.start + 1)
                                 .arg(quoted(line.mid(span.start, span.length)));
            }
        }
        classes[QStringLiteral("plain")] += line.size() - coloured;
        chars += line.size();
    }
    // The state-only pass the view's background scan makes.
    clock.restart();
    LineStyler::State scanned = Cfml::kInitialState;
    for (const QString &line : lines)
        scanned = styler.styleLine(line, scanned, nullptr);
    totals.scanNs += clock.nsecsElapsed();
    totals.fullNs += fullNs;
    totals.chars += chars;
    if (scanned != state)
        qWarning("%s: the state-only scan ends elsewhere than the full lex", qPrintable(path));

    QString counts;
    for (const auto &[name, count] : classes) {
        if (count > 0)
            counts += QStringLiteral("%1%2:%3")
                              .arg(counts.isEmpty() ? QString() : QStringLiteral(","), quoted(name))
                              .arg(count);
    }
    return QStringLiteral("{\"file\":%1,\"lines\":%2,\"endState\":%3,\"classes\":{%4},\"marks\":[%5],\"ms\":%6}")
            .arg(quoted(path))
            .arg(lines.size())
            .arg(quoted(Cfml::stateName(state)), counts, marks)
            .arg(double(fullNs) / 1e6, 0, 'f', 3);
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (paths.isEmpty()) {
        err << "usage: tagquill-lex FILE...\n";
        return 2;
    }
    CfmlStyler styler;
    Totals totals;
    int failed = 0;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err << path << ": " << file.errorString() << '\n';
            ++failed;
            continue;
        }
        out << report(path, readLines(file.readAll()), styler, totals) << '\n';
    }
    out.flush();
    if (totals.chars > 0) {
        err << QStringLiteral("%1 characters: %2 ns/char lexed with spans, %3 ns/char state only\n")
                        .arg(totals.chars)
                        .arg(double(totals.fullNs) / double(totals.chars), 0, 'f', 2)
                        .arg(double(totals.scanNs) / double(totals.chars), 0, 'f', 2);
    }
    return failed > 0 ? 1 : 0;
}
