#include "syntax/CfmlLexer.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace Cfml {
namespace {
using namespace std::string_view_literals;

enum class Mode : quint8 {
    Lead,                // the start of the text: nothing but blanks and comments yet
    LeadComment,         // a /* */ comment there, as a script component opens with
    Text,                // markup, or the text of <script>, <style> or <!-- --> (see Raw)
    TagAttrs,            // in a tag, before an attribute or the tag's end
    TagAfterEq,          // after "name=", before the value
    TagValue,            // in a quoted value; the bottom frame is its quote
    TagBareValue,        // in an unquoted value
    TagExpr,             // the expression of <cfset>, <cfif>, <cfelseif>, <cfreturn>
    Script,              // between <cfscript> and </cfscript>, or all of a script component
    ScriptLineComment,   // "//" to the end of the line
    ScriptBlockComment,  // /* ... */
    Count
};
// The tag being read; a custom tag looks like an HTML tag but its values evaluate # as a CF tag's do.
enum class TagKind : quint8 { Cf, Html, Custom };
// What the tag being read does at its ">".
// Scope: a <cffunction> or <cfcomponent>, whose output="true" lets # evaluate in its body.
enum class Effect : quint8 {
    None,
    OpensOutput,
    ClosesOutput,
    OpensScript,
    OpensRawScript,
    OpensRawStyle,
    Scope,
    Count
};
// Text that is not markup: inside <script>, <style> and <!-- --> only CF tags (which CF runs
// wherever they are) and the end of that text count.
enum class Raw : quint8 { None, Script, Style, HtmlComment };
// Where a CF tag written inside an HTML tag (<option <cfif x>selected</cfif>>) returns to.
enum class Outer : quint8 { None, Attrs, DoubleQuoted, SingleQuoted };
// What a construct holds open: #expressions#, strings and quoted values nest in one another.
enum class Frame : quint8 { None, Hash, DoubleQuoted, SingleQuoted };

constexpr int kMaxFrames = 5;
constexpr int kMaxCommentDepth = 7;
constexpr int kMaxOutputDepth = 7;

// The state's bits: mode 0-3, comment depth 4-6, output depth 7-9, tag kind 10-11, effect 12-14,
// raw 15-16, outer 17-18, the flags 19-21, then the frames, two bits each from the bottom, ended
// by None.
constexpr int kDepthShift = 4;
constexpr int kOutputShift = 7;
constexpr int kTagShift = 10;
constexpr int kEffectShift = 12;
constexpr int kRawShift = 15;
constexpr int kOuterShift = 17;
constexpr int kScriptFileShift = 19;
constexpr int kImportsShift = 20;
constexpr int kScopeOutputShift = 21;
constexpr int kFrameShift = 22;

struct Fields
{
    Mode mode = Mode::Text;
    int commentDepth = 0;
    int outputDepth = 0;  // open <cfoutput>, <cfquery> and <cfmail> bodies, where # evaluates
    TagKind tag = TagKind::Cf;
    Effect effect = Effect::None;
    Raw raw = Raw::None;
    Outer outer = Outer::None;
    bool scriptFile = false;   // the whole text is script: a script component
    bool imports = false;      // a <cfimport> came: tags with a prefix are custom tags
    bool scopeOutput = false;  // in a <cffunction> or <cfcomponent> of output="true"
    std::array<Frame, kMaxFrames> frames{};
    int frameCount = 0;
};

Fields unpack(State state)
{
    Fields f;
    const auto bits = [state](int shift, State mask) { return (state >> shift) & mask; };
    f.mode = bits(0, 0xF) < State(Mode::Count) ? Mode(bits(0, 0xF)) : Mode::Text;
    f.commentDepth = int(bits(kDepthShift, 0x7));
    f.outputDepth = int(bits(kOutputShift, 0x7));
    f.tag = bits(kTagShift, 0x3) <= State(TagKind::Custom) ? TagKind(bits(kTagShift, 0x3)) : TagKind::Html;
    f.effect = bits(kEffectShift, 0x7) < State(Effect::Count) ? Effect(bits(kEffectShift, 0x7)) : Effect::None;
    f.raw = Raw(bits(kRawShift, 0x3));
    f.outer = Outer(bits(kOuterShift, 0x3));
    f.scriptFile = bits(kScriptFileShift, 1) != 0;
    f.imports = bits(kImportsShift, 1) != 0;
    f.scopeOutput = bits(kScopeOutputShift, 1) != 0;
    for (int k = 0; k < kMaxFrames; ++k) {
        const auto frame = Frame(bits(kFrameShift + 2 * k, 0x3));
        if (frame == Frame::None)
            break;
        f.frames[k] = frame;
        f.frameCount = k + 1;
    }
    if (f.mode == Mode::TagValue && (f.frameCount == 0 || f.frames[0] == Frame::Hash))
        f.mode = Mode::TagAttrs;
    return f;
}

State pack(const Fields &f)
{
    State state = State(f.mode) | State(f.commentDepth) << kDepthShift | State(f.outputDepth) << kOutputShift
                  | State(f.tag) << kTagShift | State(f.effect) << kEffectShift | State(f.raw) << kRawShift
                  | State(f.outer) << kOuterShift | State(f.scriptFile) << kScriptFileShift
                  | State(f.imports) << kImportsShift | State(f.scopeOutput) << kScopeOutputShift;
    for (int k = 0; k < f.frameCount; ++k)
        state |= State(f.frames[k]) << (kFrameShift + 2 * k);
    return state;
}

// A set of ASCII characters, for skipping to the next one that matters.
class CharSet
{
public:
    constexpr explicit CharSet(std::u16string_view chars)
    {
        for (const char16_t c : chars)
            (c < 64 ? low_ : high_) |= quint64(1) << (c % 64);
    }
    constexpr bool has(char16_t c) const { return c < 64 ? (low_ >> c) & 1 : c < 128 && (high_ >> (c - 64)) & 1; }

private:
    quint64 low_ = 0;
    quint64 high_ = 0;
};

constexpr CharSet kTextStops(u"<#");
constexpr CharSet kHtmlCommentStops(u"<-");
constexpr CharSet kHtmlCommentHashStops(u"<-#");
constexpr CharSet kBlockCommentStops(u"<*");
constexpr CharSet kDoubleQuotedStops(u"\"<#");
constexpr CharSet kSingleQuotedStops(u"'<#");
constexpr CharSet kExpressionStops(u"\"'#<>/");

constexpr std::array<std::u16string_view, 20> kOperatorWords = {
        u"and", u"or", u"not", u"xor", u"eqv", u"imp", u"mod",   u"eq",       u"neq",  u"gt",
        u"gte", u"ge", u"lt",  u"lte", u"le",  u"is",  u"equal", u"contains", u"true", u"false"};
constexpr std::array<std::u16string_view, 16> kScriptWords = {
        u"var",  u"if",      u"else",  u"for",      u"in",     u"while",    u"do",  u"switch",
        u"case", u"default", u"break", u"continue", u"return", u"function", u"try", u"catch"};
// What a script component says besides: later than ColdFusion 7, so only there.
constexpr std::array<std::u16string_view, 19> kComponentWords = {
        u"component", u"interface", u"extends", u"implements", u"property", u"import", u"abstract",
        u"final",     u"static",    u"public",  u"private",    u"package",  u"remote", u"required",
        u"new",       u"throw",     u"finally", u"null",       u"local"};

// Names and words are ASCII; Qt's case-insensitive compare is several times slower than this.
char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether text starts with lower (ASCII, in lower case), ignoring the case of text.
bool startsWithLower(QStringView text, std::u16string_view lower)
{
    if (text.size() < qsizetype(lower.size()))
        return false;
    const char16_t *t = text.utf16();
    return std::equal(lower.begin(), lower.end(), t, [](char16_t l, char16_t c) { return l == lowerAscii(c); });
}

bool sameWord(QStringView text, std::u16string_view lower)
{
    return text.size() == qsizetype(lower.size()) && startsWithLower(text, lower);
}

template<std::size_t N>
bool inWords(QStringView word, const std::array<std::u16string_view, N> &words)
{
    return std::any_of(words.begin(), words.end(), [word](std::u16string_view w) { return sameWord(word, w); });
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isIdentStart(char16_t c)
{
    return isAsciiLetter(c) || c == u'_' || c == u'$';
}

bool isIdentChar(char16_t c)
{
    return isAsciiLetter(c) || isDigit(c) || c == u'_' || c == u'$';
}

bool isTagNameChar(char16_t c)
{
    return isIdentChar(c) || c == u':' || c == u'.' || c == u'-';
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v' || c == u'\r';
}

// The words the expression of a context knows besides the word operators.
enum class Words : quint8 { Operators, CfSet, Script, ScriptFile };

// Lexes one line; the fields are the state, unpacked.
class LineLexer
{
public:
    LineLexer(QStringView line, State state, QList<Span> *spans, const Cf7Names &names, const QSet<QString> *defined)
        : s_(line)
        , n_(line.size())
        , spans_(spans)
        , names_(names)
        , defined_(defined)
        , f_(unpack(state))
    {}

    State run()
    {
        while (i_ < n_)
            step();
        if (f_.mode == Mode::ScriptLineComment)
            f_.mode = Mode::Script;
        if (f_.mode == Mode::TagBareValue && f_.frameCount == 0)
            f_.mode = Mode::TagAttrs;
        return pack(f_);
    }

private:
    // Each step reads on from i_ in the current context until the context changes or the line ends.
    void step()
    {
        if (f_.commentDepth > 0) {
            lexComment(i_);
            return;
        }
        if (f_.frameCount > 0) {
            if (top() == Frame::Hash)
                lexExpression();
            else
                lexQuoted(i_);
            return;
        }
        switch (f_.mode) {
        case Mode::Lead: lexLead(); break;
        case Mode::LeadComment: lexScriptBlockComment(i_); break;
        case Mode::Text: lexText(i_); break;
        case Mode::TagValue:  // a value has its quote as a frame; without one it has ended
        case Mode::TagAttrs: lexTagAttrs(); break;
        case Mode::TagAfterEq: lexTagAfterEq(); break;
        case Mode::TagBareValue: lexBareValue(); break;
        case Mode::TagExpr:
        case Mode::Script: lexExpression(); break;
        case Mode::ScriptLineComment: lexScriptLineComment(i_); break;
        case Mode::ScriptBlockComment: lexScriptBlockComment(i_); break;
        case Mode::Count: f_.mode = Mode::Text; break;
        }
    }

    // --- helpers

    char16_t at(qsizetype p) const { return p < n_ ? s_[p].unicode() : u'\0'; }
    bool startsAt(qsizetype p, std::u16string_view what) const
    {
        return n_ - p >= qsizetype(what.size()) && std::equal(what.begin(), what.end(), s_.utf16() + p);
    }
    bool startsAtNoCase(qsizetype p, std::u16string_view what) const { return startsWithLower(s_.sliced(p), what); }
    qsizetype scan(qsizetype from, const CharSet &set) const
    {
        const QChar *d = s_.data();
        while (from < n_ && !set.has(d[from].unicode()))
            ++from;
        return from;
    }
    void mark(qsizetype from, qsizetype to, Kind kind)
    {
        if (spans_ && to > from)
            spans_->append(Span{int(from), int(to - from), kind});
    }

    Frame top() const { return f_.frames[f_.frameCount - 1]; }
    bool full() const { return f_.frameCount == kMaxFrames; }
    void push(Frame frame) { f_.frames[f_.frameCount++] = frame; }
    void pop() { f_.frames[--f_.frameCount] = Frame::None; }

    static Kind colour(TagKind kind) { return kind == TagKind::Cf ? Kind::CfTag : Kind::HtmlTag; }
    // Where # evaluates in text: in <cfoutput> (and the like), or in a function of output="true".
    bool outputs() const { return f_.outputDepth > 0 || f_.scopeOutput; }
    // CF evaluates # in the attributes of its own tags always, in HTML tags only where text evaluates.
    bool attributesEvaluate() const { return f_.tag != TagKind::Html || outputs(); }

    // --- comments

    void enterComment()
    {
        const qsizetype from = i_;
        f_.commentDepth = 1;
        i_ += 5;
        lexComment(from);
    }

    void lexComment(qsizetype from)
    {
        // Comments hold prose; a search for each of the two characters that can matter skips it fastest.
        qsizetype open = s_.indexOf(u'<', i_);
        qsizetype dash = s_.indexOf(u'-', i_);
        while (i_ < n_) {
            if (open >= 0 && (dash < 0 || open < dash)) {
                const bool nested = startsAt(open, u"<!---"sv);
                i_ = nested ? open + 5 : open + 1;
                if (nested)
                    f_.commentDepth = std::min(f_.commentDepth + 1, kMaxCommentDepth);
            } else if (dash >= 0) {
                const bool closes = startsAt(dash, u"--->"sv);
                i_ = closes ? dash + 4 : dash + 1;
                if (closes && --f_.commentDepth == 0)
                    break;
            } else {
                i_ = n_;
            }
            if (open >= 0 && open < i_)
                open = s_.indexOf(u'<', i_);
            if (dash >= 0 && dash < i_)
                dash = s_.indexOf(u'-', i_);
        }
        mark(from, i_, Kind::Comment);
    }

    // --- the start of the text

    // A script component opens with its first word, after blanks and comments; anything else
    // there is markup.
    void lexLead()
    {
        while (i_ < n_ && isBlank(s_[i_].unicode()))
            ++i_;
        if (i_ == n_)
            return;
        if (startsAt(i_, u"<!---"sv)) {
            enterComment();
            return;
        }
        if (startsAt(i_, u"//"sv)) {
            mark(i_, n_, Kind::ScriptComment);
            i_ = n_;
            return;
        }
        if (startsAt(i_, u"/*"sv)) {
            const qsizetype from = i_;
            f_.mode = Mode::LeadComment;
            i_ += 2;
            lexScriptBlockComment(from);
            return;
        }
        const qsizetype end = scriptFileOpens();
        if (end < 0) {
            f_.mode = Mode::Text;
            return;
        }
        // Marked once, at its first word: ColdFusion 7 has no script components.
        mark(i_, end, Kind::UnknownKeyword);
        i_ = end;
        f_.scriptFile = true;
        f_.mode = Mode::Script;
    }

    // Where the first word of a script component ends when one opens at i_, else -1:
    // "component" or "interface" (then blanks, "{", attributes or the line's end), "abstract" or
    // "final" before "component", or "import ...;".
    qsizetype scriptFileOpens() const
    {
        qsizetype end = i_;
        while (isIdentChar(at(end)))
            ++end;
        const QStringView word = s_.sliced(i_, end - i_);
        const QStringView rest = s_.sliced(end);
        if (sameWord(word, u"abstract"sv) || sameWord(word, u"final"sv))
            return wordsAfter(end, {u"component"sv}) >= 0 ? end : -1;
        if (sameWord(word, u"component"sv) || sameWord(word, u"interface"sv)) {
            const bool opens = rest.trimmed().isEmpty() || rest.contains(u'{') || rest.contains(u'=');
            return opens && (end == n_ || isBlank(at(end)) || at(end) == u'{') ? end : -1;
        }
        if (sameWord(word, u"import"sv))
            return isBlank(at(end)) && rest.contains(u';') ? end : -1;
        return -1;
    }

    // --- markup

    // Markup, or the text of <script>, <style> or an HTML comment; from is where the line's run of
    // comment began.
    void lexText(qsizetype from)
    {
        const bool evaluates = outputs();
        const bool comment = f_.raw == Raw::HtmlComment;
        const auto endComment = [&](qsizetype to) {
            if (comment)
                mark(from, to, Kind::HtmlComment);
        };
        const CharSet &stops = !comment ? kTextStops : evaluates ? kHtmlCommentHashStops : kHtmlCommentStops;
        while (i_ < n_) {
            const qsizetype p = evaluates || comment ? scan(i_, stops) : s_.indexOf(u'<', i_);
            if (p < 0 || p >= n_) {
                i_ = n_;
                break;
            }
            i_ = p;
            const char16_t c = s_[p].unicode();
            if (c == u'#') {
                if (hashOpens()) {
                    endComment(p);
                    hash();
                    return;
                }
                i_ += at(p + 1) == u'#' ? 2 : 1;
                continue;
            }
            if (c == u'-') {
                if (startsAt(p, u"-->"sv)) {
                    i_ = p + 3;
                    endComment(i_);
                    f_.raw = Raw::None;
                    return;
                }
                ++i_;
                continue;
            }
            if (startsAt(p, u"<!---"sv)) {
                endComment(p);
                enterComment();
                return;
            }
            switch (f_.raw) {
            case Raw::None:
                if (startsAt(p, u"<!--"sv)) {
                    f_.raw = Raw::HtmlComment;
                    i_ = p + 4;
                    lexText(p);
                    return;
                }
                if (openTag(false, Outer::None))
                    return;
                break;
            case Raw::HtmlComment:
                if (tagAt(true)) {
                    endComment(p);
                    openTag(true, Outer::None);
                    return;
                }
                break;
            case Raw::Script:
            case Raw::Style:
                if (closeRaw() || openTag(true, Outer::None))
                    return;
                break;
            }
            i_ = p + 1;
        }
        endComment(i_);
    }

    // At a '#' where # evaluates: "##" is a literal #; see hashOpens for the rest. Returns true
    // when an expression opened.
    bool hash()
    {
        if (at(i_ + 1) == u'#') {
            i_ += 2;
            return false;
        }
        if (!hashOpens()) {
            ++i_;
            return false;
        }
        mark(i_, i_ + 1, Kind::Expression);
        push(Frame::Hash);
        ++i_;
        return true;
    }
    // A # opens an expression when another # follows on the line, or when it opens a call or an
    // index (#buildURL(a, ... / #a[) that goes on over the next lines. Any other lone # is text,
    // so one typed # does not turn the rest of a page into an expression.
    bool hashOpens() const
    {
        if (at(i_ + 1) == u'#' || full())
            return false;
        if (s_.indexOf(u'#', i_ + 1) >= 0)
            return true;
        qsizetype p = i_ + 1;
        if (!isIdentStart(at(p)))
            return false;
        while (isIdentChar(at(p)) || (at(p) == u'.' && isIdentStart(at(p + 1))))
            ++p;
        return at(p) == u'(' || at(p) == u'[';
    }

    // At '<': whether a tag opens, that is a name follows (a <cf...> one when cfOnly).
    bool tagAt(bool cfOnly) const
    {
        const qsizetype p = at(i_ + 1) == u'/' ? i_ + 2 : i_ + 1;
        return isAsciiLetter(at(p)) && (!cfOnly || startsAtNoCase(p, u"cf"sv));
    }

    bool openTag(bool cfOnly, Outer outer)
    {
        if (!tagAt(cfOnly))
            return false;
        const bool closing = at(i_ + 1) == u'/';
        const qsizetype p = closing ? i_ + 2 : i_ + 1;
        qsizetype end = p;
        while (end < n_ && isTagNameChar(s_[end].unicode()))
            ++end;
        startTag(s_.sliced(p, end - p), closing, end, outer);
        return true;
    }

    // At '<' in the content of <script> or <style>: its end tag.
    bool closeRaw()
    {
        const std::u16string_view end = f_.raw == Raw::Script ? u"</script"sv : u"</style"sv;
        const qsizetype length = qsizetype(end.size());
        if (!startsAtNoCase(i_, end) || isTagNameChar(at(i_ + length)))
            return false;
        f_.raw = Raw::None;
        startTag(s_.sliced(i_ + 2, length - 2), true, i_ + length, Outer::None);
        return true;
    }

    void startTag(QStringView name, bool closing, qsizetype end, Outer outer)
    {
        TagKind kind = TagKind::Html;
        bool unknown = false;
        if (startsWithLower(name, u"cf"sv)) {
            if (startsWithLower(name, u"cf_"sv) || startsWithLower(name, u"cfx_"sv)) {
                kind = TagKind::Custom;
            } else if (!name.contains(u':')) {
                kind = TagKind::Cf;
                unknown = !closing && !names_.tag(name);
            }
        } else if (f_.imports && name.contains(u':')) {
            kind = TagKind::Custom;
        }
        if (unknown) {
            // Marked once, at its name; the rest of the tag and its end tag are a tag's as usual.
            mark(i_, end - name.size(), Kind::CfTag);
            mark(end - name.size(), end, Kind::UnknownCfTag);
        } else {
            mark(i_, end, colour(kind));
        }
        i_ = end;
        if (kind == TagKind::Cf && (sameWord(name, u"cffunction"sv) || sameWord(name, u"cfcomponent"sv)))
            f_.scopeOutput = false;  // until its output="true"
        if (!closing && sameWord(name, u"cfimport"sv))
            f_.imports = true;
        f_.tag = kind;
        f_.outer = outer;
        f_.effect = effectOf(name, closing);
        const bool expression = !closing
                                && (sameWord(name, u"cfset"sv) || sameWord(name, u"cfif"sv)
                                    || sameWord(name, u"cfelseif"sv) || sameWord(name, u"cfreturn"sv));
        f_.mode = expression ? Mode::TagExpr : Mode::TagAttrs;
    }

    static Effect effectOf(QStringView name, bool closing)
    {
        if (sameWord(name, u"cfoutput"sv) || sameWord(name, u"cfquery"sv) || sameWord(name, u"cfmail"sv))
            return closing ? Effect::ClosesOutput : Effect::OpensOutput;
        if (closing)
            return Effect::None;
        if (sameWord(name, u"cfscript"sv))
            return Effect::OpensScript;
        if (sameWord(name, u"cffunction"sv) || sameWord(name, u"cfcomponent"sv))
            return Effect::Scope;
        if (sameWord(name, u"script"sv))
            return Effect::OpensRawScript;
        if (sameWord(name, u"style"sv))
            return Effect::OpensRawStyle;
        return Effect::None;
    }

    // The tag's ">" (length 1) or "/>" (length 2) at i_.
    void closeTag(qsizetype length)
    {
        mark(i_, i_ + length, colour(f_.tag));
        i_ += length;
        const bool opens = length == 1;
        Mode next = Mode::Text;
        switch (f_.effect) {
        case Effect::OpensOutput:
            if (opens)
                f_.outputDepth = std::min(f_.outputDepth + 1, kMaxOutputDepth);
            break;
        case Effect::ClosesOutput: f_.outputDepth = std::max(f_.outputDepth - 1, 0); break;
        case Effect::OpensScript:
            if (opens && f_.outer == Outer::None)
                next = Mode::Script;
            break;
        case Effect::OpensRawScript:
            if (opens)
                f_.raw = Raw::Script;
            break;
        case Effect::OpensRawStyle:
            if (opens)
                f_.raw = Raw::Style;
            break;
        case Effect::None:
        case Effect::Scope:
        case Effect::Count: break;
        }
        const Outer outer = f_.outer;
        f_.effect = Effect::None;
        f_.outer = Outer::None;
        f_.tag = TagKind::Cf;
        if (outer == Outer::None) {
            f_.mode = next;
            return;
        }
        // Back inside the HTML tag the CF tag was written in.
        f_.tag = TagKind::Html;
        f_.mode = Mode::TagAttrs;
        if (outer != Outer::Attrs) {
            f_.mode = Mode::TagValue;
            push(outer == Outer::DoubleQuoted ? Frame::DoubleQuoted : Frame::SingleQuoted);
        }
    }

    // At '<' inside an HTML tag: a CF tag written there, which CF runs before the browser sees the tag.
    bool cfTagInHtmlTag() const
    {
        const qsizetype p = at(i_ + 1) == u'/' ? i_ + 2 : i_ + 1;
        return f_.tag == TagKind::Html && startsAtNoCase(p, u"cf"sv) && isAsciiLetter(at(p + 2));
    }

    void lexTagAttrs()
    {
        f_.mode = Mode::TagAttrs;
        while (i_ < n_) {
            const char16_t c = s_[i_].unicode();
            if (isBlank(c)) {
                ++i_;
                continue;
            }
            if (c == u'>' || (c == u'/' && at(i_ + 1) == u'>')) {
                closeTag(c == u'>' ? 1 : 2);
                return;
            }
            if (c == u'=') {
                ++i_;
                f_.mode = Mode::TagAfterEq;
                return;
            }
            if (c == u'"' || c == u'\'') {
                ++i_;  // a quote opens a value only after "=": a stray one is part of the tag
                continue;
            }
            if (c == u'#' && attributesEvaluate()) {
                if (hash())
                    return;
                continue;
            }
            if (c == u'<') {
                if (startsAt(i_, u"<!---"sv)) {
                    enterComment();
                    return;
                }
                if (cfTagInHtmlTag()) {
                    openTag(true, Outer::Attrs);
                    return;
                }
            }
            if (c == u'/' || c == u'<') {
                ++i_;
                continue;
            }
            qsizetype end = i_ + 1;
            while (end < n_ && !endsAttributeName(end))
                ++end;
            mark(i_, end, Kind::AttributeName);
            if (f_.effect == Effect::Scope && sameWord(s_.sliced(i_, end - i_), u"output"sv))
                f_.scopeOutput = isTrueValue(end);
            i_ = end;
        }
    }

    // Whether `= "true"` (or yes, quoted or not) follows p.
    bool isTrueValue(qsizetype p) const
    {
        while (isBlank(at(p)))
            ++p;
        if (at(p) != u'=')
            return false;
        ++p;
        while (isBlank(at(p)))
            ++p;
        if (at(p) == u'"' || at(p) == u'\'')
            ++p;
        qsizetype end = p;
        while (isIdentChar(at(end)))
            ++end;
        const QStringView word = s_.sliced(p, end - p);
        return sameWord(word, u"true"sv) || sameWord(word, u"yes"sv);
    }

    bool endsAttributeName(qsizetype p) const
    {
        const char16_t c = s_[p].unicode();
        return isBlank(c) || c == u'=' || c == u'>' || c == u'"' || c == u'\'' || c == u'<'
               || (c == u'#' && attributesEvaluate()) || (c == u'/' && at(p + 1) == u'>');
    }

    void lexTagAfterEq()
    {
        while (i_ < n_ && isBlank(s_[i_].unicode()))
            ++i_;
        if (i_ == n_)
            return;
        const char16_t c = s_[i_].unicode();
        if (c == u'"' || c == u'\'') {
            openValue();
        } else if (c == u'>' || (c == u'/' && at(i_ + 1) == u'>')) {
            f_.mode = Mode::TagAttrs;
        } else if (startsAt(i_, u"<!---"sv)) {
            enterComment();
        } else if (c == u'<' && cfTagInHtmlTag()) {
            openTag(true, Outer::Attrs);
        } else {
            f_.mode = Mode::TagBareValue;
        }
    }

    void openValue()
    {
        const qsizetype from = i_;
        push(s_[i_] == u'"' ? Frame::DoubleQuoted : Frame::SingleQuoted);
        f_.mode = Mode::TagValue;
        ++i_;
        lexQuoted(from);
    }

    void lexBareValue()
    {
        const qsizetype from = i_;
        while (i_ < n_) {
            const char16_t c = s_[i_].unicode();
            if (isBlank(c) || c == u'>' || (c == u'/' && at(i_ + 1) == u'>')) {
                mark(from, i_, Kind::AttributeValue);
                f_.mode = Mode::TagAttrs;
                return;
            }
            if (c == u'#' && attributesEvaluate() && hashOpens()) {
                mark(from, i_, Kind::AttributeValue);
                hash();
                return;
            }
            if (c == u'#' && at(i_ + 1) == u'#') {
                i_ += 2;
                continue;
            }
            if (c == u'<' && startsAt(i_, u"<!---"sv)) {
                mark(from, i_, Kind::AttributeValue);
                enterComment();
                return;
            }
            if (c == u'<' && cfTagInHtmlTag()) {
                mark(from, i_, Kind::AttributeValue);
                openTag(true, Outer::Attrs);
                return;
            }
            ++i_;
        }
        mark(from, i_, Kind::AttributeValue);
    }

    // A quoted attribute value, or a string in an expression; from is where its run on this line began.
    void lexQuoted(qsizetype from)
    {
        const bool doubleQuoted = top() == Frame::DoubleQuoted;
        const char16_t quote = doubleQuoted ? u'"' : u'\'';
        const bool value = f_.mode == Mode::TagValue && f_.frameCount == 1;
        const Kind kind = value ? Kind::AttributeValue : Kind::String;
        const bool evaluates = !value || attributesEvaluate();
        const CharSet &stops = doubleQuoted ? kDoubleQuotedStops : kSingleQuotedStops;
        while (i_ < n_) {
            i_ = scan(i_, stops);
            if (i_ == n_)
                break;
            const char16_t c = s_[i_].unicode();
            if (c == quote) {
                // CF reads a doubled quote as one; a browser ends an HTML value at the first.
                if (at(i_ + 1) == quote && !(value && f_.tag == TagKind::Html)) {
                    i_ += 2;
                    continue;
                }
                ++i_;
                mark(from, i_, kind);
                pop();
                if (value)
                    f_.mode = Mode::TagAttrs;
                return;
            }
            if (c == u'#') {
                if (evaluates && hashOpens()) {
                    mark(from, i_, kind);
                    hash();
                    return;
                }
                i_ += at(i_ + 1) == u'#' ? 2 : 1;
                continue;
            }
            if (value && startsAt(i_, u"<!---"sv)) {  // in a string of an expression it is text
                mark(from, i_, kind);
                enterComment();
                return;
            }
            if (value && cfTagInHtmlTag()) {
                mark(from, i_, kind);
                pop();
                openTag(true, doubleQuoted ? Outer::DoubleQuoted : Outer::SingleQuoted);
                return;
            }
            ++i_;
        }
        mark(from, i_, kind);
    }

    // --- expressions: <cfset ...>, #...#, cfscript

    void lexExpression()
    {
        const bool inHash = f_.frameCount > 0;
        const bool script = !inHash && f_.mode == Mode::Script;
        const bool tag = !inHash && f_.mode == Mode::TagExpr;
        const Words words = script ? (f_.scriptFile ? Words::ScriptFile : Words::Script)
                            : tag  ? Words::CfSet
                                   : Words::Operators;
        while (i_ < n_) {
            if (!spans_) {
                // Words and numbers colour the line but change nothing that lasts.
                i_ = scan(i_, kExpressionStops);
                if (i_ == n_)
                    return;
            }
            const char16_t c = s_[i_].unicode();
            if (isIdentStart(c)) {
                lexWord(words);
                continue;
            }
            if (isDigit(c) || (c == u'.' && isDigit(at(i_ + 1)) && (i_ == 0 || !isIdentChar(s_[i_ - 1].unicode())))) {
                lexNumber();
                continue;
            }
            switch (c) {
            case u'"':
            case u'\'':
                if (full())
                    break;
                push(c == u'"' ? Frame::DoubleQuoted : Frame::SingleQuoted);
                ++i_;
                lexQuoted(i_ - 1);
                return;
            case u'#':
                if (inHash) {
                    mark(i_, i_ + 1, Kind::Expression);
                    ++i_;
                    pop();
                    return;
                }
                if (hash())
                    return;
                continue;
            case u'>':
                if (tag) {
                    closeTag(1);
                    return;
                }
                break;
            case u'/':
                if (tag && at(i_ + 1) == u'>') {
                    closeTag(2);
                    return;
                }
                if (script && (at(i_ + 1) == u'/' || at(i_ + 1) == u'*')) {
                    const qsizetype from = i_;
                    f_.mode = at(i_ + 1) == u'/' ? Mode::ScriptLineComment : Mode::ScriptBlockComment;
                    i_ += 2;
                    if (f_.mode == Mode::ScriptLineComment)
                        lexScriptLineComment(from);
                    else
                        lexScriptBlockComment(from);
                    return;
                }
                break;
            case u'<':
                if (startsAt(i_, u"<!---"sv)) {
                    enterComment();
                    return;
                }
                if (script && !f_.scriptFile && startsAtNoCase(i_, u"</cfscript"sv) && !isTagNameChar(at(i_ + 10))) {
                    startTag(s_.sliced(i_ + 2, 8), true, i_ + 10, Outer::None);
                    return;
                }
                break;
            default: break;
            }
            ++i_;
        }
    }

    void lexNumber()
    {
        const qsizetype from = i_;
        while (isDigit(at(i_)))
            ++i_;
        if (at(i_) == u'.' && isDigit(at(i_ + 1))) {
            i_ += 2;
            while (isDigit(at(i_)))
                ++i_;
        }
        if (at(i_) == u'e' || at(i_) == u'E') {
            const qsizetype digits = (at(i_ + 1) == u'+' || at(i_ + 1) == u'-') ? i_ + 2 : i_ + 1;
            if (isDigit(at(digits))) {
                i_ = digits;
                while (isDigit(at(i_)))
                    ++i_;
            }
        }
        mark(from, i_, Kind::Number);
    }

    // The words of `seq` follow p, each after blanks: where the last ends, or -1.
    qsizetype wordsAfter(qsizetype p, std::initializer_list<std::u16string_view> seq) const
    {
        for (const std::u16string_view word : seq) {
            qsizetype start = p;
            while (isBlank(at(start)))
                ++start;
            qsizetype end = start;
            while (isIdentChar(at(end)))
                ++end;
            if (start == p || !sameWord(s_.sliced(start, end - start), word))
                return -1;
            p = end;
        }
        return p;
    }

    void markWords(qsizetype from, qsizetype to)
    {
        while (from < to) {
            while (from < to && isBlank(s_[from].unicode()))
                ++from;
            qsizetype end = from;
            while (end < to && isIdentChar(s_[end].unicode()))
                ++end;
            mark(from, end, Kind::Keyword);
            from = end;
        }
    }

    void lexWord(Words words)
    {
        const qsizetype from = i_;
        while (isIdentChar(at(i_)))
            ++i_;
        const QStringView word = s_.sliced(from, i_ - from);
        const bool declares = afterFunction_;
        afterFunction_ = false;
        const bool script = words == Words::Script || words == Words::ScriptFile;
        if (inWords(word, kOperatorWords) || (script && inWords(word, kScriptWords))
            || (words == Words::ScriptFile && inWords(word, kComponentWords))
            || (words == Words::CfSet && sameWord(word, u"var"sv))) {
            mark(from, i_, Kind::Keyword);
            afterFunction_ = script && sameWord(word, u"function"sv);
            return;
        }
        // The operators of more than one word: GREATER THAN [OR EQUAL TO], LESS THAN ..., DOES NOT CONTAIN.
        qsizetype end = -1;
        if (sameWord(word, u"greater"sv) || sameWord(word, u"less"sv)) {
            end = wordsAfter(i_, {u"than"sv});
            if (end >= 0)
                end = std::max(end, wordsAfter(end, {u"or"sv, u"equal"sv, u"to"sv}));
        } else if (sameWord(word, u"does"sv)) {
            end = wordsAfter(i_, {u"not"sv, u"contain"sv});
        }
        if (end >= 0) {
            markWords(from, end);
            i_ = end;
            return;
        }
        qsizetype paren = i_;
        while (isBlank(at(paren)))
            ++paren;
        if (at(paren) != u'(' || declares || isMember(from))
            return;
        if (names_.function(word))
            mark(from, i_, Kind::Function);
        else if (Cf7Names::isLaterFunction(word) && !(defined_ && defined_->contains(word.toString().toLower())))
            mark(from, i_, Kind::UnknownFunction);
    }

    bool isMember(qsizetype from) const
    {
        qsizetype p = from - 1;
        while (p >= 0 && isBlank(s_[p].unicode()))
            --p;
        return p >= 0 && s_[p] == u'.';
    }

    void lexScriptLineComment(qsizetype from)
    {
        const qsizetype comment = s_.indexOf(QStringView(u"<!---"), i_);
        if (comment < 0) {
            i_ = n_;
            mark(from, n_, Kind::ScriptComment);
            return;
        }
        mark(from, comment, Kind::ScriptComment);
        i_ = comment;
        enterComment();
    }

    void lexScriptBlockComment(qsizetype from)
    {
        while (i_ < n_) {
            i_ = scan(i_, kBlockCommentStops);
            if (i_ == n_)
                break;
            if (startsAt(i_, u"*/"sv)) {
                i_ += 2;
                mark(from, i_, Kind::ScriptComment);
                f_.mode = f_.mode == Mode::LeadComment ? Mode::Lead : Mode::Script;
                return;
            }
            if (startsAt(i_, u"<!---"sv)) {
                mark(from, i_, Kind::ScriptComment);
                enterComment();
                return;
            }
            ++i_;
        }
        mark(from, i_, Kind::ScriptComment);
    }

    QStringView s_;
    qsizetype n_;
    qsizetype i_ = 0;
    QList<Span> *spans_;
    const Cf7Names &names_;
    const QSet<QString> *defined_;
    Fields f_;
    bool afterFunction_ = false;  // the next word names a function being declared, not called
};
}  // namespace

QString stateName(State state)
{
    const Fields f = unpack(state);
    if (f.commentDepth > 0)
        return QStringLiteral("comment");
    if (f.frameCount > 0) {
        if (f.frames[f.frameCount - 1] == Frame::Hash)
            return QStringLiteral("expression");
        return f.mode == Mode::TagValue && f.frameCount == 1 ? QStringLiteral("value") : QStringLiteral("string");
    }
    switch (f.mode) {
    case Mode::Lead: return QStringLiteral("text");
    case Mode::TagAttrs:
    case Mode::TagAfterEq:
    case Mode::TagValue:
    case Mode::TagBareValue: return QStringLiteral("tag");
    case Mode::TagExpr: return QStringLiteral("tagExpression");
    case Mode::Script:
    case Mode::ScriptLineComment: return f.scriptFile ? QStringLiteral("text") : QStringLiteral("script");
    case Mode::LeadComment:
    case Mode::ScriptBlockComment: return QStringLiteral("scriptComment");
    case Mode::Text:
    case Mode::Count: break;
    }
    switch (f.raw) {
    case Raw::Script: return QStringLiteral("scriptElement");
    case Raw::Style: return QStringLiteral("styleElement");
    case Raw::HtmlComment: return QStringLiteral("htmlComment");
    case Raw::None: break;
    }
    return f.outputDepth > 0 ? QStringLiteral("output") : QStringLiteral("text");
}

Lexer::Lexer(const Cf7Names &names)
    : names_(names)
{}

State Lexer::lexLine(QStringView line, State state, QList<Span> *spans, const QSet<QString> *defined) const
{
    return LineLexer(line, state, spans, names_, spans ? defined : nullptr).run();
}

QSet<QString> definedNames(QStringView text)
{
    QSet<QString> names;
    // Only names that could be marked matter: the set stays empty for most pages.
    const auto insertLater = [&names](QStringView name) {
        if (Cf7Names::isLaterFunction(name))
            names.insert(name.toString().toLower());
    };
    const auto nameAt = [text](qsizetype p) {
        qsizetype end = p;
        while (end < text.size() && isIdentChar(text[end].unicode()))
            ++end;
        return text.sliced(p, end - p);
    };
    const auto skipBlanks = [text](qsizetype p) {
        while (p < text.size() && (isBlank(text[p].unicode()) || text[p] == u'\n'))
            ++p;
        return p;
    };
    // function name(
    for (qsizetype p = text.indexOf(u"function", 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(u"function", p + 8, Qt::CaseInsensitive)) {
        if (p > 0 && isIdentChar(text[p - 1].unicode()))
            continue;
        const qsizetype at = skipBlanks(p + 8);
        if (at == p + 8 || at >= text.size() || !isIdentStart(text[at].unicode()))
            continue;
        const QStringView name = nameAt(at);
        if (skipBlanks(at + name.size()) < text.size() && text[skipBlanks(at + name.size())] == u'(')
            insertLater(name);
    }
    // <cffunction ... name="name"
    for (qsizetype p = text.indexOf(u"<cffunction", 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(u"<cffunction", p + 11, Qt::CaseInsensitive)) {
        const qsizetype close = text.indexOf(u'>', p);
        const QStringView tag = text.sliced(p, (close < 0 ? text.size() : close) - p);
        for (qsizetype a = tag.indexOf(u"name", 0, Qt::CaseInsensitive); a >= 0;
             a = tag.indexOf(u"name", a + 4, Qt::CaseInsensitive)) {
            if (!isBlank(tag[a - 1].unicode()) && tag[a - 1] != u'\n')
                continue;
            qsizetype v = skipBlanks(p + a + 4);
            if (v >= text.size() || text[v] != u'=')
                continue;
            v = skipBlanks(v + 1);
            if (v < text.size() && (text[v] == u'"' || text[v] == u'\''))
                ++v;
            if (v < text.size() && isIdentStart(text[v].unicode()))
                insertLater(nameAt(v));
            break;
        }
    }
    return names;
}
}  // namespace Cfml
