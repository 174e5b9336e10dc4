/*
 * Measures one long line in cells with a single pass over the snapshot's chunks. The pass stores
 * the cell count at every kStep-th character in marks_, the offsets where wrapped rows start in
 * rows_, and whether a right-to-left character appears. Each later query starts from the nearest
 * mark and re-reads at most kStep characters from the kept snapshot.
 */
#include "text/LongLine.h"

#include <algorithm>

namespace {
bool isRightToLeft(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI: return true;
    default: return false;
    }
}

bool isWide(char16_t u)
{
    // East Asian wide and full-width blocks; high surrogates of planes 2 and 3.
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF && u != 0x303F) || (u >= 0xAC00 && u <= 0xD7A3)
           || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
           || (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0xD840 && u <= 0xD8BF);
}
}  // namespace

int LongLine::cellsOf(QChar c)
{
    const char16_t u = c.unicode();
    // Everything below U+0300 returns one cell here without a category lookup.
    if (u < 0x300)
        return 1;
    if (c.isLowSurrogate())
        return 0;  // counted with its high half
    if (isWide(u))
        return 2;
    const QChar::Category cat = c.category();
    if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing || cat == QChar::Other_Format)
        return 0;
    return 1;
}

LongLine::LongLine(const TextBuffer::Snapshot &text, qsizetype start, qsizetype length, qsizetype wrapCells)
    : text_(text)
    , start_(start)
    , length_(length)
{
    // There is one mark for each offset divisible by kStep from 0 to length inclusive, which is at
    // most length / kStep + 1.
    marks_.reserve(size_t(length / kStep + 2));
    rows_.push_back(0);
    qsizetype cell = 0;      // cells from the line's start
    qsizetype rowCell = 0;   // cells of the current row
    qsizetype rowStart = 0;  // offset of the current row
    qsizetype breakAt = -1;  // after the last space in the row
    qsizetype offset = 0;
    // Cells of [from, to) laid from a row's start.
    auto rowCells = [&](qsizetype from, qsizetype to) {
        const QString part = text_.mid(start_ + from, to - from);
        qsizetype c = 0;
        for (QChar ch : part)
            c = cellsAfter(ch, c);
        return c;
    };
    auto step = [&](QChar c) {
        if (offset % kStep == 0)
            marks_.push_back(cell);
        cell = cellsAfter(c, cell);
        // The comparison skips the direction lookup for everything below U+0590.
        if (!rightToLeft_ && c.unicode() >= 0x590 && isRightToLeft(c))
            rightToLeft_ = true;
        if (wrapCells > 0) {
            rowCell = cellsAfter(c, rowCell);
            // A row breaks only when a character that takes cells overflows it, and never before
            // the row's own first character, so combining marks stay with their base.
            if (rowCell > wrapCells && offset > rowStart && cellsOf(c) > 0) {
                // With wrapCells 8 and "abcd efghij", the space at 4 sets breakAt to 5. The h at 8
                // brings rowCell to 9, so the row starts at 5, and rowCells(5, 9) recounts e to h
                // as 4, because tab stops depend on where the row begins.
                rowStart = breakAt > rowStart ? breakAt : offset;
                rows_.push_back(rowStart);
                breakAt = -1;
                rowCell = rowCells(rowStart, offset + 1);
            }
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
                breakAt = offset + 1;
        }
        ++offset;
    };
    text_.forEachChunk(start, start + length, [&](const TextBuffer::Chunk &chunk) {
        // This gives the same cells as step: each byte is below U+0300, so cellsOf is 1, and below
        // U+0590, so no right-to-left check could fire.
        if (chunk.isLatin1() && wrapCells <= 0) {
            // The common case, kept tight: one cell a character but for tabs.
            for (char b : chunk.latin1()) {
                if (offset % kStep == 0)
                    marks_.push_back(cell);
                cell = b == '\t' ? (cell / kTabCells + 1) * kTabCells : cell + 1;
                ++offset;
            }
        } else if (chunk.isLatin1()) {
            for (char b : chunk.latin1())
                step(QLatin1Char(b));
        } else {
            for (QChar c : chunk.utf16())
                step(c);
        }
        return true;
    });
    // Adds the mark for offset length when it falls on a step, so cellAt(length) can index it; an
    // empty line gets its single mark 0 here.
    if (offset % kStep == 0)
        marks_.push_back(cell);
}

qsizetype LongLine::cellAt(qsizetype offset) const
{
    offset = qBound<qsizetype>(0, offset, length_);
    const qsizetype mark = offset / kStep;
    qsizetype cell = marks_[size_t(mark)];
    const qsizetype from = mark * kStep;
    if (offset > from) {
        const QString part = text_.mid(start_ + from, offset - from);
        for (QChar c : part)
            cell = cellsAfter(c, cell);
    }
    return cell;
}

qsizetype LongLine::offsetAtCell(qsizetype cell) const
{
    if (cell <= 0)
        return 0;
    // The last mark at or before the cell, then one step of characters.
    const auto it = std::upper_bound(marks_.begin(), marks_.end(), cell);
    const qsizetype mark = qMax<qsizetype>(0, (it - marks_.begin()) - 1);
    qsizetype at = marks_[size_t(mark)];
    qsizetype offset = mark * kStep;
    const QString part = text_.mid(start_ + offset, qMin(kStep, length_ - offset));
    for (QChar c : part) {
        const qsizetype next = cellsAfter(c, at);
        if (next > cell)
            return cell - at <= next - cell ? offset : offset + 1;  // the nearer edge
        at = next;
        ++offset;
    }
    // The loop ends here only in the last step, past the line's last cell, which gives length.
    return offset;
}

qsizetype LongLine::rowOf(qsizetype offset) const
{
    const auto it = std::upper_bound(rows_.begin(), rows_.end(), offset);
    return qMax<qsizetype>(0, (it - rows_.begin()) - 1);
}
