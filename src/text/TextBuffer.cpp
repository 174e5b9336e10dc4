#include "text/TextBuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TextPieces {

// Characters written once and never changed: one byte each, or UTF-16.
// A store that takes typed text only grows at its end, past every piece.
struct Block
{
    std::unique_ptr<char[]> latin1;
    std::unique_ptr<char16_t[]> utf16;
    qsizetype capacity = 0;

    bool isLatin1() const { return latin1 != nullptr; }
    qsizetype bytes() const { return capacity * (isLatin1() ? 1 : 2); }
};

// A run of one store.
struct Piece
{
    std::shared_ptr<const Block> block;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype breaks = 0;  // its '\n' characters
};

// Built once, then shared by every version that holds it.
struct Node
{
    Piece piece;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
    qsizetype length = 0;  // characters in this subtree
    qsizetype breaks = 0;  // line breaks in this subtree
    quint64 priority = 0;  // random; a heap over them keeps the tree balanced
};

}  // namespace TextPieces

using TextPieces::Block;
using TextPieces::Node;
using TextPieces::Piece;

namespace {
using NodePtr = std::shared_ptr<const Node>;

// Pieces stay short, so finding a line break inside one or counting the
// breaks of a cut piece costs little.
constexpr qsizetype kMaxPiece = 4096;
// Inserted text goes to stores of this many characters.
constexpr qsizetype kTailChars = 16384;
// A run below U+0100 shorter than this, beside wider characters, is stored
// as UTF-16 with them: its own pieces would cost more than the bytes saved.
constexpr qsizetype kMinLatin1Run = 256;
// indexOf copies the text out in windows of this many starting positions.
constexpr qsizetype kSearchWindow = 65536;
// What a node and a store cost beyond their characters, with the shared
// pointer's control block and the allocator's header.
constexpr qsizetype kNodeBytes = qsizetype(sizeof(Node)) + 32;
constexpr qsizetype kBlockBytes = qsizetype(sizeof(Block)) + 32;

// splitmix64: cheap, and good enough for treap priorities.
quint64 nextPriority(quint64 &state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

qsizetype lengthOf(const NodePtr &node)
{
    return node ? node->length : 0;
}

qsizetype breaksOf(const NodePtr &node)
{
    return node ? node->breaks : 0;
}

// Line breaks are counted in steps of a fixed length, which the compiler
// turns into vector code.
constexpr qsizetype kCountStep = 64;

template<typename Char>
qsizetype countStep(const Char *text)
{
    unsigned count = 0;
    for (qsizetype i = 0; i < kCountStep; ++i)
        count += text[i] == Char('\n') ? 1 : 0;
    return count;
}

template<typename Char>
qsizetype countBreaksIn(const Char *text, qsizetype length)
{
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + kCountStep <= length; i += kCountStep)
        count += countStep(text + i);
    for (; i < length; ++i)
        count += text[i] == Char('\n') ? 1 : 0;
    return count;
}

// The offset just past the n-th line break, n from 1; the text has that many.
template<typename Char>
qsizetype afterBreakIn(const Char *text, qsizetype length, qsizetype n)
{
    qsizetype i = 0;
    for (; i + kCountStep <= length; i += kCountStep) {
        const qsizetype inStep = countStep(text + i);
        if (inStep >= n)
            break;
        n -= inStep;
    }
    for (;; ++i) {
        Q_ASSERT(i < length);
        if (text[i] == Char('\n') && --n == 0)
            return i + 1;
    }
}

qsizetype countBreaks(const Block &block, qsizetype start, qsizetype length)
{
    if (block.isLatin1())
        return countBreaksIn(block.latin1.get() + start, length);
    return countBreaksIn(block.utf16.get() + start, length);
}

// The offset in the piece just past its n-th line break, n from 1.
qsizetype afterBreak(const Piece &piece, qsizetype n)
{
    const Block &block = *piece.block;
    if (block.isLatin1())
        return afterBreakIn(block.latin1.get() + piece.start, piece.length, n);
    return afterBreakIn(block.utf16.get() + piece.start, piece.length, n);
}

QChar charAt(const Piece &piece, qsizetype offset)
{
    const Block &block = *piece.block;
    if (block.isLatin1())
        return QLatin1Char(block.latin1[piece.start + offset]);
    return QChar(block.utf16[piece.start + offset]);
}

TextBuffer::Chunk chunkOf(const Piece &piece, qsizetype from, qsizetype length)
{
    const Block &block = *piece.block;
    if (block.isLatin1())
        return TextBuffer::Chunk(QLatin1StringView(block.latin1.get() + piece.start + from, length));
    return TextBuffer::Chunk(QStringView(block.utf16.get() + piece.start + from, length));
}

NodePtr makeNode(Piece piece, NodePtr left, NodePtr right, quint64 priority)
{
    auto node = std::make_shared<Node>();
    node->length = lengthOf(left) + piece.length + lengthOf(right);
    node->breaks = breaksOf(left) + piece.breaks + breaksOf(right);
    node->piece = std::move(piece);
    node->left = std::move(left);
    node->right = std::move(right);
    node->priority = priority;
    return node;
}

// The text of `a` followed by that of `b`.
NodePtr merge(const NodePtr &a, const NodePtr &b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    if (a->priority > b->priority)
        return makeNode(a->piece, a->left, merge(a->right, b), a->priority);
    return makeNode(b->piece, merge(a, b->left), b->right, b->priority);
}

struct Halves
{
    NodePtr left;
    NodePtr right;
};

// The characters before `offset` and those from it on. A piece cut in two
// gives its second half a fresh priority, so that the pieces of one cut
// store never share one and the tree stays balanced.
Halves split(const NodePtr &node, qsizetype offset, quint64 &seed)
{
    if (!node || offset <= 0)
        return {nullptr, node};
    if (offset >= node->length)
        return {node, nullptr};
    const qsizetype before = lengthOf(node->left);
    const qsizetype after = before + node->piece.length;
    if (offset <= before) {
        Halves halves = split(node->left, offset, seed);
        return {std::move(halves.left), makeNode(node->piece, std::move(halves.right), node->right, node->priority)};
    }
    if (offset >= after) {
        Halves halves = split(node->right, offset - after, seed);
        return {makeNode(node->piece, node->left, std::move(halves.left), node->priority), std::move(halves.right)};
    }
    const Piece &piece = node->piece;
    const qsizetype at = offset - before;
    // Count the shorter side; the other side has the rest.
    const qsizetype headBreaks =
            at <= piece.length / 2 ? countBreaks(*piece.block, piece.start, at)
                                   : piece.breaks - countBreaks(*piece.block, piece.start + at, piece.length - at);
    Piece head{piece.block, piece.start, at, headBreaks};
    Piece tail{piece.block, piece.start + at, piece.length - at, piece.breaks - headBreaks};
    return {makeNode(std::move(head), node->left, nullptr, node->priority),
            merge(makeNode(std::move(tail), nullptr, nullptr, nextPriority(seed)), node->right)};
}

const Piece *lastPiece(const Node *node)
{
    if (!node)
        return nullptr;
    while (node->right)
        node = node->right.get();
    return &node->piece;
}

// `tree` with `more` joined to its last piece, when `more` carries on that
// piece in the same store; null when it does not.
NodePtr extendLast(const NodePtr &tree, const Piece &more)
{
    if (tree->right) {
        NodePtr right = extendLast(tree->right, more);
        return right ? makeNode(tree->piece, tree->left, std::move(right), tree->priority) : nullptr;
    }
    const Piece &last = tree->piece;
    if (last.block != more.block || last.start + last.length != more.start || last.length + more.length > kMaxPiece)
        return nullptr;
    return makeNode(Piece{last.block, last.start, last.length + more.length, last.breaks + more.breaks}, tree->left,
                    nullptr, tree->priority);
}

// A tree of the pieces in order, in O(pieces): each new piece hangs on the
// right spine below the first node of higher priority.
NodePtr buildTree(std::vector<Piece> pieces, quint64 &seed)
{
    auto finish = [](Node &node) {
        node.length = lengthOf(node.left) + node.piece.length + lengthOf(node.right);
        node.breaks = breaksOf(node.left) + node.piece.breaks + breaksOf(node.right);
    };
    std::vector<std::shared_ptr<Node>> spine;
    for (Piece &piece : pieces) {
        auto node = std::make_shared<Node>();
        node->piece = std::move(piece);
        node->priority = nextPriority(seed);
        std::shared_ptr<Node> below;
        while (!spine.empty() && spine.back()->priority < node->priority) {
            below = std::move(spine.back());
            spine.pop_back();
            finish(*below);
        }
        node->left = std::move(below);
        if (!spine.empty())
            spine.back()->right = node;
        spine.push_back(std::move(node));
    }
    std::shared_ptr<Node> root;
    while (!spine.empty()) {
        root = std::move(spine.back());
        spine.pop_back();
        finish(*root);
    }
    return root;
}

struct Located
{
    const Node *node;
    qsizetype offset;  // within the node's piece
    qsizetype breaksBefore;
};

// The piece holding `offset`, 0 <= offset < the tree's length.
Located locate(const Node *node, qsizetype offset)
{
    qsizetype breaks = 0;
    for (;;) {
        const qsizetype before = lengthOf(node->left);
        if (offset < before) {
            node = node->left.get();
            continue;
        }
        offset -= before;
        breaks += breaksOf(node->left);
        if (offset < node->piece.length)
            return {node, offset, breaks};
        offset -= node->piece.length;
        breaks += node->piece.breaks;
        node = node->right.get();
    }
}

bool visitRange(const Node *node, qsizetype base, qsizetype from, qsizetype to, const TextBuffer::ChunkVisitor &visit)
{
    if (!node || to <= base || from >= base + node->length)
        return true;
    if (!visitRange(node->left.get(), base, from, to, visit))
        return false;
    const qsizetype start = base + lengthOf(node->left);
    const qsizetype end = start + node->piece.length;
    const qsizetype first = qMax(from, start);
    const qsizetype last = qMin(to, end);
    if (first < last && !visit(chunkOf(node->piece, first - start, last - first)))
        return false;
    return visitRange(node->right.get(), end, from, to, visit);
}

void addUsage(const Node *node, std::unordered_set<const Block *> &blocks, qsizetype &bytes)
{
    if (!node)
        return;
    bytes += kNodeBytes;
    if (blocks.insert(node->piece.block.get()).second)
        bytes += node->piece.block->bytes() + kBlockBytes;
    addUsage(node->left.get(), blocks, bytes);
    addUsage(node->right.get(), blocks, bytes);
}

// How many characters from the start are below U+0100; blocks of 32 are
// checked at once, which the compiler turns into vector code.
qsizetype latin1Prefix(const char16_t *text, qsizetype size)
{
    constexpr qsizetype kStep = 32;
    qsizetype i = 0;
    for (; i + kStep <= size; i += kStep) {
        char16_t any = 0;
        for (qsizetype k = 0; k < kStep; ++k)
            any |= text[i + k];
        if (any >= 0x100)
            break;
    }
    while (i < size && text[i] < 0x100)
        ++i;
    return i;
}

qsizetype widePrefix(const char16_t *text, qsizetype size)
{
    qsizetype i = 0;
    while (i < size && text[i] >= 0x100)
        ++i;
    return i;
}

struct Run
{
    qsizetype start;
    qsizetype length;
    bool latin1;
};

// Cuts text into runs to store one byte per character and runs to store as
// UTF-16. `preferUtf16`: a short text all goes to UTF-16, to carry on the
// UTF-16 piece it is typed after.
std::vector<Run> runsOf(QStringView text, bool preferUtf16)
{
    std::vector<Run> runs;
    const qsizetype size = text.size();
    if (preferUtf16 && size < kMinLatin1Run) {
        runs.push_back({0, size, false});
        return runs;
    }
    const char16_t *chars = text.utf16();
    qsizetype wideFrom = 0;
    for (qsizetype i = 0; i < size;) {
        const qsizetype latinFrom = i + widePrefix(chars + i, size - i);
        const qsizetype latinTo = latinFrom + latin1Prefix(chars + latinFrom, size - latinFrom);
        if (latinTo - latinFrom >= kMinLatin1Run || (latinFrom == 0 && latinTo == size)) {
            if (latinFrom > wideFrom)
                runs.push_back({wideFrom, latinFrom - wideFrom, false});
            runs.push_back({latinFrom, latinTo - latinFrom, true});
            wideFrom = latinTo;
        }
        i = latinTo;
    }
    if (size > wideFrom)
        runs.push_back({wideFrom, size - wideFrom, false});
    return runs;
}

// Case folding as Qt's search applies it to one UTF-16 code unit, for every
// code unit; surrogates fold to themselves.
const char16_t *foldTable()
{
    static const std::unique_ptr<char16_t[]> kTable = [] {
        auto table = std::make_unique<char16_t[]>(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c)
            table[c] = char16_t(QChar::toCaseFolded(c));
        return table;
    }();
    return kTable.get();
}

// The code units that may stand where a term holds `wanted`, in a run of
// units below `limit`. More than kMaxAlike turn the scan's filter off.
constexpr int kMaxAlike = 4;

template<typename Char>
struct Alike
{
    std::array<Char, kMaxAlike> units{};
    int count = 0;  // kMaxAlike + 1: more than fit

    Alike(char16_t wanted, const char16_t *fold, char32_t limit)
    {
        auto add = [this](char32_t c) {
            if (count < kMaxAlike)
                units[size_t(count)] = Char(c);
            count = qMin(count + 1, kMaxAlike + 1);
        };
        if (!fold) {
            if (wanted < limit)
                add(wanted);
        } else {
            for (char32_t c = 0; c < limit; ++c)
                if (fold[c] == wanted)
                    add(c);
        }
        for (int i = qMax(count, 1); i < kMaxAlike; ++i)  // repeats, so all four compare
            units[size_t(i)] = units[0];
#if defined(__SSE2__)
        for (size_t i = 0; i < kMaxAlike; ++i)
            vectors[i] = sizeof(Char) == 1 ? _mm_set1_epi8(char(units[i])) : _mm_set1_epi16(short(units[i]));
#endif
    }
    bool filters() const
    {
        return count <= kMaxAlike;
    }
#if defined(__SSE2__)
    // 0xff in each of 16 bytes whose unit from `text` is one of the first
    // `n` units; a term's end has fewer than kMaxAlike alike units mostly.
    template<int n>
    __m128i inVector(const Char *text) const
    {
        auto compare = [this](const Char *from) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
            __m128i any = equal(v, vectors[0]);
            for (size_t i = 1; i < size_t(n); ++i)
                any = _mm_or_si128(any, equal(v, vectors[i]));
            return any;
        };
        if constexpr (sizeof(Char) == 1)
            return compare(text);
        else
            return _mm_packs_epi16(compare(text), compare(text + 8));
    }
    static __m128i equal(__m128i a, __m128i b)
    {
        if constexpr (sizeof(Char) == 1)
            return _mm_cmpeq_epi8(a, b);
        else
            return _mm_cmpeq_epi16(a, b);
    }
    __m128i vectors[kMaxAlike];
#endif
    // All ones where `c` is one of them, else 0, in a form vector code takes.
    Char holds(Char c) const
    {
        return Char(-Char((c == units[0]) | (c == units[1]) | (c == units[2]) | (c == units[3])));
    }
};

// A term compared unit by unit with the stored runs, folded when the case is
// ignored: Qt's own answer for every term without surrogates, which a
// folded surrogate pair never matches.
class TermScan
{
public:
    TermScan(QStringView term, Qt::CaseSensitivity cs)
        : fold_(cs == Qt::CaseInsensitive ? foldTable() : nullptr)
    {
        term_.reserve(size_t(term.size()));
        for (QChar c : term)
            term_.push_back(fold_ ? fold_[c.unicode()] : c.unicode());
    }

    // Whether the comparison unit by unit gives Qt's answer for `term`.
    static bool isExactFor(QStringView term, Qt::CaseSensitivity cs)
    {
        return cs == Qt::CaseSensitive
               || std::none_of(term.begin(), term.end(), [](QChar c) { return c.isSurrogate(); });
    }

    qsizetype size() const { return qsizetype(term_.size()); }

    template<typename Char>
    bool matchesAt(const Char *text) const
    {
        for (size_t k = 0; k < term_.size(); ++k) {
            const char16_t unit = text[k];
            if ((fold_ ? fold_[unit] : unit) != term_[k])
                return false;
        }
        return true;
    }

    // The first of the `starts` positions of `text` where the term matches,
    // all it reads within `text`; -1 when there is none.
    template<typename Char>
    qsizetype findIn(const Char *text, qsizetype starts)
    {
        const Ends<Char> &ends = endsFor<Char>();
        if (ends.first.count == 0 || ends.last.count == 0)
            return -1;  // no unit of this width can start or end a match
        qsizetype i = 0;
        if (ends.first.filters() && ends.last.filters()) {
            const int most = qMax(ends.first.count, ends.last.count);
            const qsizetype hit = most == 1   ? skim<1>(text, starts, ends, i)
                                  : most == 2 ? skim<2>(text, starts, ends, i)
                                              : skim<kMaxAlike>(text, starts, ends, i);
            if (hit >= 0)
                return hit;
        }
        for (; i < starts; ++i)
            if (matchesAt(text + i))
                return i;
        return -1;
    }

private:
    static constexpr qsizetype kScanStep = 32;

    template<typename Char>
    struct Ends
    {
        Alike<Char> first;
        Alike<Char> last;
    };

    // Passes over blocks of kScanStep positions whose first and last units
    // cannot match, a vector at a time, and tries the others; the first
    // match, or -1 with `i` where the blocks end.
    template<int n, typename Char>
    qsizetype skim(const Char *text, qsizetype starts, const Ends<Char> &ends, qsizetype &i) const
    {
        const Char *lasts = text + size() - 1;
        for (; i + kScanStep <= starts; i += kScanStep) {
            for (quint32 maybe = candidates<n>(text + i, lasts + i, ends); maybe != 0; maybe &= maybe - 1) {
                const qsizetype at = i + std::countr_zero(maybe);
                if (matchesAt(text + at))
                    return at;
            }
        }
        return -1;
    }

    // Bit k set where position k of the kScanStep from `text` may start a
    // match, judged by its first unit and the last (`lasts`).
    template<int n, typename Char>
    static quint32 candidates(const Char *text, const Char *lasts, const Ends<Char> &ends)
    {
#if defined(__SSE2__)
        auto half = [&](qsizetype k) {
            return quint32(_mm_movemask_epi8(_mm_and_si128(ends.first.template inVector<n>(text + k),
                                                           ends.last.template inVector<n>(lasts + k))));
        };
        return half(0) | half(kScanStep / 2) << (kScanStep / 2);
#else
        // A pass the compiler turns into vector code says whether any may.
        Char any = 0;
        for (qsizetype k = 0; k < kScanStep; ++k)
            any |= ends.first.holds(text[k]) & ends.last.holds(lasts[k]);
        quint32 maybe = 0;
        if (any != 0)
            for (qsizetype k = 0; k < kScanStep; ++k)
                maybe |= (ends.first.holds(text[k]) & ends.last.holds(lasts[k]) & 1U) << k;
        return maybe;
#endif
    }

    // Made when a run of that width first comes: looking up the alike units
    // of a folded term reads the whole fold table.
    template<typename Char>
    const Ends<Char> &endsFor()
    {
        constexpr char32_t kLimit = sizeof(Char) == 1 ? 0x100 : 0x10000;
        std::optional<Ends<Char>> &ends = [this]() -> std::optional<Ends<Char>> & {
            if constexpr (sizeof(Char) == 1)
                return latin1Ends_;
            else
                return utf16Ends_;
        }();
        if (!ends)
            ends.emplace(
                    Ends<Char>{Alike<Char>(term_.front(), fold_, kLimit), Alike<Char>(term_.back(), fold_, kLimit)});
        return *ends;
    }

    const char16_t *fold_;
    std::vector<char16_t> term_;
    std::optional<Ends<uchar>> latin1Ends_;
    std::optional<Ends<char16_t>> utf16Ends_;
};

struct Range
{
    qsizetype from;
    qsizetype to;
};

// [offset, offset + length) cut to the text's [0, size).
Range clampRange(qsizetype offset, qsizetype length, qsizetype size)
{
    const qsizetype from = qBound<qsizetype>(0, offset, size);
    if (length <= 0)
        return {from, from};
    const qsizetype to = offset > size - length ? size : qMax(from, offset + length);
    return {from, to};
}

std::shared_ptr<Block> newBlock(qsizetype capacity, bool latin1)
{
    auto block = std::make_shared<Block>();
    if (latin1)
        block->latin1 = std::make_unique_for_overwrite<char[]>(size_t(capacity));
    else
        block->utf16 = std::make_unique_for_overwrite<char16_t[]>(size_t(capacity));
    block->capacity = capacity;
    return block;
}
}  // namespace

// Writes text into stores and cuts it into pieces. It works on copies of the
// buffer's appendable stores, which the buffer takes back only once the edit
// has succeeded; what it wrote past their ends until then no piece refers to.
class TextBuffer::Writer
{
public:
    // A full or missing store is replaced by a new one of the given size.
    Writer(Appendable latin1Store, Appendable utf16Store, qsizetype latin1BlockChars, qsizetype utf16BlockChars)
        : latin1(std::move(latin1Store))
        , utf16(std::move(utf16Store))
        , latin1BlockChars_(latin1BlockChars)
        , utf16BlockChars_(utf16BlockChars)
    {}

    void write(QStringView text, const std::vector<Run> &runs)
    {
        for (const Run &run : runs)
            store(text.sliced(run.start, run.length), run.latin1);
    }

    std::vector<Piece> pieces;
    Appendable latin1;
    Appendable utf16;

private:
    void store(QStringView run, bool asLatin1)
    {
        Appendable &tail = asLatin1 ? latin1 : utf16;
        while (!run.isEmpty()) {
            if (!tail.block || tail.used == tail.block->capacity) {
                tail.block = newBlock(asLatin1 ? latin1BlockChars_ : utf16BlockChars_, asLatin1);
                tail.used = 0;
            }
            const qsizetype n = std::min({run.size(), tail.block->capacity - tail.used, kMaxPiece});
            const char16_t *from = run.utf16();
            qsizetype breaks = 0;
            if (asLatin1) {
                char *to = tail.block->latin1.get() + tail.used;
                std::transform(from, from + n, to, [](char16_t c) { return char(c); });
                breaks = countBreaksIn(to, n);
            } else {
                char16_t *to = tail.block->utf16.get() + tail.used;
                std::copy_n(from, n, to);
                breaks = countBreaksIn(to, n);
            }
            pieces.push_back(Piece{tail.block, tail.used, n, breaks});
            tail.used += n;
            run = run.sliced(n);
        }
    }

    qsizetype latin1BlockChars_;
    qsizetype utf16BlockChars_;
};

void TextBuffer::Chunk::appendTo(QString &out) const
{
    if (isLatin1_)
        out.append(latin1_);
    else
        out.append(utf16_);
}

TextBuffer::Snapshot::Snapshot() = default;

TextBuffer::Snapshot::Snapshot(std::shared_ptr<const TextPieces::Node> root)
    : root_(std::move(root))
{}

qsizetype TextBuffer::Snapshot::length() const
{
    return lengthOf(root_);
}

qsizetype TextBuffer::Snapshot::lineCount() const
{
    return breaksOf(root_) + 1;
}

QChar TextBuffer::Snapshot::at(qsizetype offset) const
{
    if (offset < 0 || offset >= length())
        return {};
    const Located found = locate(root_.get(), offset);
    return charAt(found.node->piece, found.offset);
}

QString TextBuffer::Snapshot::mid(qsizetype from, qsizetype length) const
{
    const qsizetype size = this->length();
    const Range range = length < 0 ? Range{qBound<qsizetype>(0, from, size), size} : clampRange(from, length, size);
    QString out;
    out.reserve(range.to - range.from);
    forEachChunk(range.from, range.to, [&out](const Chunk &chunk) {
        chunk.appendTo(out);
        return true;
    });
    return out;
}

QString TextBuffer::Snapshot::text() const
{
    return mid(0);
}

qsizetype TextBuffer::Snapshot::lineStart(qsizetype line) const
{
    if (line < 0 || line > breaksOf(root_))
        return -1;
    if (line == 0)
        return 0;
    const Node *node = root_.get();
    qsizetype base = 0;
    for (;;) {
        const qsizetype leftBreaks = breaksOf(node->left);
        if (line <= leftBreaks) {
            node = node->left.get();
            continue;
        }
        line -= leftBreaks;
        base += lengthOf(node->left);
        if (line <= node->piece.breaks)
            return base + afterBreak(node->piece, line);
        line -= node->piece.breaks;
        base += node->piece.length;
        node = node->right.get();
    }
}

qsizetype TextBuffer::Snapshot::lineLength(qsizetype line) const
{
    const qsizetype start = lineStart(line);
    if (start < 0)
        return -1;
    const qsizetype end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : length();
    return end - start;
}

qsizetype TextBuffer::Snapshot::lineOf(qsizetype offset) const
{
    if (offset >= length())
        return breaksOf(root_);
    if (offset <= 0)
        return 0;
    const Located found = locate(root_.get(), offset);
    const Piece &piece = found.node->piece;
    return found.breaksBefore + countBreaks(*piece.block, piece.start, found.offset);
}

qsizetype TextBuffer::Snapshot::indexOf(QStringView term, qsizetype from, Qt::CaseSensitivity cs) const
{
    // QString's own treatment of `from` and of the trivial cases.
    const qsizetype size = length();
    const qsizetype termSize = term.size();
    if (from < 0)
        from += size;
    if (size_t(termSize + from) > size_t(size))
        return -1;
    if (termSize == 0)
        return from;
    if (size == 0)
        return -1;
    if (from < 0)  // QString counts a single character's offset from the end once more
        from = termSize == 1 ? qMax<qsizetype>(from + size, 0) : 0;

    if (TermScan::isExactFor(term, cs))
        return scanChunks(term, from, cs);
    return searchWindows(term, from, cs);
}

// The stored runs are searched where they lie. A match may run over several
// of them: the units from where such a match could start are kept aside
// until enough follow to decide it.
qsizetype TextBuffer::Snapshot::scanChunks(QStringView term, qsizetype from, Qt::CaseSensitivity cs) const
{
    TermScan scan(term, cs);
    const qsizetype termSize = scan.size();
    std::vector<char16_t> carried;  // the text from carriedFrom on
    qsizetype carriedFrom = 0;
    qsizetype at = from;
    qsizetype found = -1;
    auto searchRun = [&](const auto *text, qsizetype size) {
        if (!carried.empty()) {
            const qsizetype added = qMin(size, termSize - 1);
            carried.insert(carried.end(), text, text + added);
            const qsizetype decidable =
                    qBound<qsizetype>(0, qsizetype(carried.size()) - termSize + 1, at - carriedFrom);
            for (qsizetype i = 0; i < decidable; ++i) {
                if (scan.matchesAt(carried.data() + i)) {
                    found = carriedFrom + i;
                    return false;
                }
            }
            carried.erase(carried.begin(), carried.begin() + decidable);
            carriedFrom += decidable;
            if (carriedFrom < at) {  // a run shorter than the term: all of it is carried
                at += size;
                return true;
            }
            carried.clear();
        }
        if (size >= termSize) {
            const qsizetype hit = scan.findIn(text, size - termSize + 1);
            if (hit >= 0) {
                found = at + hit;
                return false;
            }
        }
        const qsizetype kept = qMin(size, termSize - 1);
        carried.assign(text + size - kept, text + size);
        carriedFrom = at + size - kept;
        at += size;
        return true;
    };
    forEachChunk(from, length(), [&](const Chunk &chunk) {
        if (chunk.isLatin1()) {
            const QLatin1StringView run = chunk.latin1();
            return searchRun(reinterpret_cast<const uchar *>(run.data()), run.size());
        }
        const QStringView run = chunk.utf16();
        return searchRun(run.utf16(), run.size());
    });
    return found;
}

// The text is copied out a window at a time and searched with Qt's own
// matcher, whose case folding reads surrogate pairs as one character.
qsizetype TextBuffer::Snapshot::searchWindows(QStringView term, qsizetype from, Qt::CaseSensitivity cs) const
{
    const qsizetype size = length();
    const qsizetype termSize = term.size();
    // Each window holds the starting positions [first, first + kSearchWindow)
    // and the characters a match from them reads, plus the one before them:
    // case folding reads the high half of a surrogate pair. Qt picks its
    // matcher by the haystack's length, so every window is as long as a full
    // one (or the whole text); with the same matcher and the same characters
    // around each position, the answer is QString's.
    QString window;
    window.reserve(kSearchWindow + termSize);
    for (qsizetype first = from; first <= size - termSize; first += kSearchWindow) {
        const qsizetype end = qMin(first + kSearchWindow, size - termSize + 1) + termSize - 1;
        const qsizetype start = qMax<qsizetype>(0, qMin(first - 1, end - kSearchWindow - termSize));
        window.resize(0);
        forEachChunk(start, end, [&window](const Chunk &chunk) {
            chunk.appendTo(window);
            return true;
        });
        const qsizetype hit = QStringView(window).indexOf(term, first - start, cs);
        if (hit >= 0)
            return start + hit;
    }
    return -1;
}

void TextBuffer::Snapshot::forEachChunk(qsizetype from, qsizetype to, const ChunkVisitor &visit) const
{
    from = qMax<qsizetype>(from, 0);
    to = qMin(to, length());
    if (from < to)
        visitRange(root_.get(), 0, from, to, visit);
}

void TextBuffer::Snapshot::forEachLine(qsizetype first, qsizetype last,
                                       const std::function<bool(QStringView)> &visit) const
{
    last = qMin(last, lineCount());
    if (first < 0 || first >= last)
        return;
    const qsizetype from = lineStart(first);
    const qsizetype to = last < lineCount() ? lineStart(last) - 1 : length();  // without the last break
    QString pending;  // the line so far, when it runs over more than one chunk
    QString wide;     // a Latin-1 chunk as UTF-16, in one step
    bool going = true;
    forEachChunk(from, to, [&](const Chunk &chunk) {
        QStringView text = chunk.isLatin1() ? QStringView() : chunk.utf16();
        if (chunk.isLatin1()) {
            wide.resize(0);
            wide.append(chunk.latin1());
            text = wide;
        }
        qsizetype at = 0;
        while (going) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), at);
            if (end < 0) {  // the line goes on in the next chunk
                pending.append(text.sliced(at));
                break;
            }
            if (pending.isEmpty()) {
                going = visit(text.sliced(at, end - at));
            } else {
                pending.append(text.sliced(at, end - at));
                going = visit(pending);
                pending.resize(0);
            }
            at = end + 1;
        }
        return going;
    });
    if (going)
        visit(pending);  // the last line, which has no break after it
}

bool TextBuffer::Snapshot::equals(QStringView text) const
{
    return length() == text.size() && commonPrefix(text) == text.size();
}

bool TextBuffer::Snapshot::equals(const Snapshot &other) const
{
    if (root_ == other.root_)
        return true;
    const qsizetype total = length();
    if (total != other.length())
        return false;
    for (qsizetype from = 0; from < total; from += kSearchWindow)
        if (mid(from, kSearchWindow) != other.mid(from, kSearchWindow))
            return false;
    return true;
}

qsizetype TextBuffer::Snapshot::commonPrefix(QStringView text) const
{
    qsizetype same = 0;
    forEachChunk(0, text.size(), [&](const Chunk &chunk) {
        const qsizetype n = chunk.size();
        qsizetype i = 0;
        if (chunk.isLatin1()) {
            const QLatin1StringView run = chunk.latin1();
            while (i < n && QChar(run[i]) == text[same + i])
                ++i;
        } else {
            const QStringView run = chunk.utf16();
            while (i < n && run[i] == text[same + i])
                ++i;
        }
        same += i;
        return i == n;
    });
    return same;
}

qsizetype TextBuffer::Snapshot::commonSuffix(QStringView text) const
{
    const qsizetype total = length();
    const qsizetype most = qMin(total, text.size());
    qsizetype same = 0;
    while (same < most) {
        const qsizetype window = qMin(kSearchWindow, most - same);
        const QString stored = mid(total - same - window, window);
        const QStringView wanted = text.mid(text.size() - same - window, window);
        qsizetype i = window;
        while (i > 0 && stored[i - 1] == wanted[i - 1])
            --i;
        same += window - i;
        if (i > 0)
            break;
    }
    return same;
}

qsizetype TextBuffer::Snapshot::bytesUsed() const
{
    std::unordered_set<const Block *> blocks;
    qsizetype bytes = qsizetype(sizeof(Snapshot));
    addUsage(root_.get(), blocks, bytes);
    return bytes;
}

TextBuffer::TextBuffer()
    : seed_(0x2545F4914F6CDD1DULL)
{}

TextBuffer::TextBuffer(QStringView text)
    : TextBuffer()
{
    setText(text);
}

void TextBuffer::setText(QStringView text)
{
    // One store of each kind, of exactly the size needed.
    const std::vector<Run> runs = runsOf(text, false);
    qsizetype latin1Chars = 0;
    qsizetype utf16Chars = 0;
    for (const Run &run : runs)
        (run.latin1 ? latin1Chars : utf16Chars) += run.length;
    Writer writer({}, {}, latin1Chars, utf16Chars);
    writer.write(text, runs);
    quint64 seed = seed_;
    NodePtr root = buildTree(std::move(writer.pieces), seed);
    current_.root_ = std::move(root);
    seed_ = seed;
}

void TextBuffer::insert(qsizetype offset, QStringView text)
{
    replace(offset, 0, text);
}

void TextBuffer::remove(qsizetype offset, qsizetype length)
{
    replace(offset, length, {});
}

void TextBuffer::replace(qsizetype offset, qsizetype length, QStringView text)
{
    const Range range = clampRange(offset, length, current_.length());
    if (range.from == range.to && text.isEmpty())
        return;

    // Everything is built aside and taken in at the end, so a failed
    // allocation leaves the buffer as it was.
    quint64 seed = seed_;
    Halves front = split(current_.root_, range.from, seed);
    Halves back = split(front.right, range.to - range.from, seed);
    NodePtr left = std::move(front.left);
    NodePtr middle;
    Writer writer(latin1Tail_, utf16Tail_, kTailChars, kTailChars);
    if (!text.isEmpty()) {
        const Piece *last = lastPiece(left.get());
        const bool afterUtf16Tail =
                last && last->block == utf16Tail_.block && last->start + last->length == utf16Tail_.used;
        writer.write(text, runsOf(text, afterUtf16Tail));
        // Typing carries on the piece before the caret instead of adding one.
        NodePtr extended = writer.pieces.size() == 1 && left ? extendLast(left, writer.pieces.front()) : nullptr;
        if (extended)
            left = std::move(extended);
        else
            middle = buildTree(std::move(writer.pieces), seed);
    }
    NodePtr root = merge(merge(left, middle), back.right);

    current_.root_ = std::move(root);
    latin1Tail_ = std::move(writer.latin1);
    utf16Tail_ = std::move(writer.utf16);
    seed_ = seed;
}

qsizetype TextBuffer::bytesUsed() const
{
    std::unordered_set<const Block *> blocks;
    qsizetype bytes = qsizetype(sizeof(TextBuffer));
    addUsage(current_.root_.get(), blocks, bytes);
    for (const Appendable *tail : {&latin1Tail_, &utf16Tail_})
        if (tail->block && blocks.insert(tail->block.get()).second)
            bytes += tail->block->bytes() + kBlockBytes;
    return bytes;
}
