/*
 * Turns the lexer's spans for one line into editor styles, taking each kind's colour from a fixed
 * light/dark table and flagging what ColdFusion 7 lacks as marks. usePalette resolves all colours
 * once, so styleLine only indexes the cached array. The document's defined names are passed to the
 * lexer on every spans call, so setDefinedNames must come before styling for those calls to stay
 * unmarked. Tooltips lex the line again and look up the span under the column in the names
 * catalog.
 */
#include "syntax/CfmlStyler.h"

namespace {
using Cfml::Kind;

struct Colours
{
    Kind kind;
    const char *name;
    QRgb light;  // at least 4.5:1 against white down to #e8e8e8
    QRgb dark;   // at least 4.5:1 against #1e1e1e up to #353535
};

// Tags in blue, the HTML around them in teal, values and strings in green,
// comments in grey, expressions in magenta; what ColdFusion 7 lacks in red.
constexpr std::array<Colours, CfmlStyler::kKinds> kColours = {{
        {Kind::CfTag, "cfTag", 0x1740a8, 0x8cb4ff},
        {Kind::UnknownCfTag, "unknownCfTag", 0xb3001b, 0xff9090},
        {Kind::HtmlTag, "htmlTag", 0x00656b, 0x5fd3d3},
        {Kind::AttributeName, "attributeName", 0x6b4e00, 0xe6c07b},
        {Kind::AttributeValue, "attributeValue", 0x1d6b00, 0xa6d96a},
        {Kind::Comment, "comment", 0x5e5e5e, 0xa8a8a8},
        {Kind::HtmlComment, "htmlComment", 0x5e5e5e, 0xa8a8a8},
        {Kind::Expression, "expression", 0xb0006e, 0xff8fd0},
        {Kind::String, "string", 0x1d6b00, 0xa6d96a},
        {Kind::Number, "number", 0x9a4a00, 0xf4a261},
        {Kind::Keyword, "keyword", 0x7a1fa2, 0xd4a5ff},
        {Kind::ScriptComment, "scriptComment", 0x5e5e5e, 0xa8a8a8},
        {Kind::Function, "function", 0x005f9e, 0x7cc4ff},
        {Kind::UnknownFunction, "unknownFunction", 0xb3001b, 0xff9090},
        {Kind::UnknownKeyword, "unknownKeyword", 0xb3001b, 0xff9090},
}};

// colourOf, nameOf and usePalette index the table by the kind's numeric value, so a kind added out
// of place fails the build instead of shifting every colour.
constexpr bool inKindOrder()
{
    for (size_t k = 0; k < kColours.size(); ++k)
        if (kColours[k].kind != Kind(k))
            return false;
    return true;
}
static_assert(inKindOrder(), "one colour per kind, in the order of the kinds");

}  // namespace

CfmlStyler::CfmlStyler(const Cf7Names &names)
    : names_(names)
    , lexer_(names)
{
    // Fills colours_ from a default palette so styleLine never reads the zeroed array before a
    // view supplies its own.
    usePalette(QPalette());
}

bool CfmlStyler::isDark(const QColor &background)
{
    // lightnessF runs from 0 to 1: #1e1e1e gives about 0.12 (dark), white gives 1.0 (light).
    return background.lightnessF() < 0.5;
}

QColor CfmlStyler::colourOf(Cfml::Kind kind, bool dark)
{
    const Colours &c = kColours[size_t(kind)];
    return QColor::fromRgb(dark ? c.dark : c.light);
}

void CfmlStyler::usePalette(const QPalette &palette)
{
    // Only the active Base colour decides; a palette change must call this again, since styleLine
    // reads only the cache.
    const bool dark = isDark(palette.color(QPalette::Active, QPalette::Base));
    for (int k = 0; k < kKinds; ++k)
        colours_[size_t(k)] = colourOf(Kind(k), dark).rgb();
}

QString CfmlStyler::nameOf(Cfml::Kind kind)
{
    return QLatin1String(kColours[size_t(kind)].name);
}

bool CfmlStyler::isMark(Cfml::Kind kind)
{
    return kind == Kind::UnknownCfTag || kind == Kind::UnknownFunction || kind == Kind::UnknownKeyword;
}

LineStyler::State CfmlStyler::spansOf(QStringView line, State state, QList<Cfml::Span> *spans) const
{
    return lexer_.lexLine(line, state, spans, &defined_);
}

bool CfmlStyler::setDefinedNames(QSet<QString> names)
{
    // An equal set returns false, so callers can skip restyling every line.
    if (names == defined_)
        return false;
    defined_ = std::move(names);
    return true;
}

LineStyler::State CfmlStyler::styleLine(QStringView line, State state, QList<Style> *styles) const
{
    // The state-only path: no spans are made and defined_ is never read.
    if (!styles)
        return lexer_.lexLine(line, state, nullptr);
    // One list of spans per thread, kept from line to line.
    thread_local QList<Cfml::Span> spans;
    // spansOf appends, so the reused list must be emptied first.
    spans.clear();
    const State end = spansOf(line, state, &spans);
    styles->reserve(styles->size() + spans.size());
    for (const Cfml::Span &span : spans)
        styles->append({span.start, span.length, colours_[size_t(span.kind)], isMark(span.kind)});
    return end;
}

QString CfmlStyler::toolTip(QStringView line, State state, qsizetype column) const
{
    QList<Cfml::Span> spans;
    spansOf(line, state, &spans);
    for (const Cfml::Span &span : spans) {
        if (column < span.start || column >= span.start + span.length)
            continue;
        QStringView name = line.sliced(span.start, span.length);
        const Cf7Entry *entry = nullptr;
        if (span.kind == Kind::Function) {
            entry = names_.function(name);
        } else if (span.kind == Kind::CfTag) {
            // A CfTag span may be "<cfname", "</cfname", ">" or "/>"; "</cfif" becomes "cfif",
            // while ">" and "/>" leave a non-letter and get no tooltip.
            while (!name.isEmpty() && (name.front() == QLatin1Char('<') || name.front() == QLatin1Char('/')))
                name = name.sliced(1);
            if (!name.isEmpty() && name.front().isLetter())
                entry = names_.tag(name);
        }
        // Spans do not overlap, so the first one covering the column decides; other kinds or names
        // missing from the catalog give no tooltip.
        if (!entry)
            return QString();
        // Rich text, so that the syntax keeps its line; every piece escaped.
        return QStringLiteral("<p style='white-space:pre'><b>") + entry->syntax.toHtmlEscaped()
               + QStringLiteral("</b></p><p>") + entry->summary.toHtmlEscaped() + QStringLiteral("</p>");
    }
    // The column lies in plain text, which has no span.
    return QString();
}
