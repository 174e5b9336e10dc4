#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include "syntax/Cf7Names.h"

// CFML as ColdFusion 7 reads it, one line at a time: tags, attributes, comments, #expressions#,
// cfset/cfif expressions and cfscript, marked as spans of a few kinds. What a line needs to know
// about the lines before it is a 32-bit state, so a caller can keep checkpoints and lex any line
// from the state of the one before.
namespace Cfml {
enum class Kind : quint8 {
    CfTag,         // "<cfname", "</cfname", the closing ">" or "/>" of a ColdFusion 7 tag
    UnknownCfTag,  // the name of a <cf...> tag ColdFusion 7 does not have (typo, cfthread, cffinally, ...)
    HtmlTag,       // the same for any other tag, including custom tags <cf_x>, <cfx_x> and <prefix:name>
    AttributeName,
    AttributeValue,  // a quoted or bare attribute value (the quotes included); #..# inside gets its own spans
    Comment,         // <!--- ... --->, which nests
    HtmlComment,     // <!-- ... -->
    Expression,      // the two # of an evaluated #expression# (its inside gets String/Number/Function/... spans)
    String,
    Number,
    Keyword,          // cfscript keywords, true/false, and the word operators (EQ, NEQ, GT, AND, CONTAINS, ...)
    ScriptComment,    // // and /* */ inside cfscript
    Function,         // the name of a call of a CF7 built-in function
    UnknownFunction,  // the name of a call of a later version's built-in; other names (functions of
                      // the page's own) get no span
    UnknownKeyword,   // the first word of a script component, which ColdFusion 7 lacks
};

struct Span
{
    int start;
    int length;
    Kind kind;
};

using State = quint32;  // everything the lexer must remember between lines
constexpr State kInitialState = 0;

// What a state holds open, for tools and tests: "text" where a page or a script component may
// end, else the innermost construct ("comment", "string", "expression", "tag", "script",
// "output", ...).
QString stateName(State state);

// The later built-ins a text defines functions of (function name( and <cffunction name="name">),
// in lower case: calls of them are the page's own.
QSet<QString> definedNames(QStringView text);

class Lexer
{
public:
    explicit Lexer(const Cf7Names &names = Cf7Names::shipped());

    // Lexes one line (without its line break) that begins in `state`. Appends the line's spans in
    // order, non-overlapping, within the line; returns the state at its end. Plain text gets no
    // span; calls of the names in `defined` (see definedNames) stay unmarked. With spans == nullptr
    // it only follows the state, skipping text that cannot change it, and never reads `defined`.
    State lexLine(QStringView line, State state, QList<Span> *spans, const QSet<QString> *defined = nullptr) const;

private:
    const Cf7Names &names_;
};
}  // namespace Cfml
