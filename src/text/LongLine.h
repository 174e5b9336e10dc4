#pragma once

#include <QtGlobal>
#include <vector>

#include "text/TextBuffer.h"

// Where the characters of one long line fall, counted in the cells of a
// fixed-pitch font: a tab runs to the next stop, a wide character takes two
// cells, a combining mark none. A view lays out only the part of such a line
// it shows and places that part by these counts. Built in one pass over the
// line; afterwards a query reads at most one step of it.
class LongLine
{
public:
    static constexpr int kTabCells = 8;
    // Lines longer than this are laid out a part at a time.
    static constexpr qsizetype kThreshold = 4096;

    // The cells a character takes (a tab: 1; see cellsAfter).
    static int cellsOf(QChar c);
    // The cell after a character that starts at `cell`.
    static qsizetype cellsAfter(QChar c, qsizetype cell)
    {
        return c == QLatin1Char('\t') ? (cell / kTabCells + 1) * kTabCells : cell + cellsOf(c);
    }

    // Indexes the line [start, start + length) of `text`. With `wrapCells`
    // above 0 the line is also broken into rows of at most that many cells,
    // after a space where one falls in the row, anywhere otherwise.
    LongLine(const TextBuffer::Snapshot &text, qsizetype start, qsizetype length, qsizetype wrapCells);

    qsizetype length() const { return length_; }
    qsizetype totalCells() const { return cellAt(length_); }
    // Cells before the character at `offset` (0 .. length, from the line's start).
    qsizetype cellAt(qsizetype offset) const;
    // The character under `cell`, or the nearer edge of it; length at the end.
    qsizetype offsetAtCell(qsizetype cell) const;
    // Right-to-left text reorders the line: it is laid out whole instead.
    bool hasRightToLeft() const { return rightToLeft_; }

    // Row starts of the wrapped line (the first is 0); one row when not wrapped.
    const std::vector<qsizetype> &rows() const { return rows_; }
    qsizetype rowOf(qsizetype offset) const;

private:
    static constexpr qsizetype kStep = 1024;

    TextBuffer::Snapshot text_;
    qsizetype start_;
    qsizetype length_;
    std::vector<qsizetype> marks_;  // cells before offset k * kStep
    std::vector<qsizetype> rows_;
    bool rightToLeft_ = false;
};
