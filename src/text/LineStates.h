#pragma once

#include <deque>
#include <optional>

#include "text/LineStyler.h"

// The styler's states at the start of lines met lately, kept for one stretch
// of consecutive lines: a view reads and writes them line after line around
// where it shows, and an edit drops those after its line in one step.
class LineStates
{
public:
    std::optional<LineStyler::State> find(qsizetype line) const;
    void set(qsizetype line, LineStyler::State state);
    // Forgets the states of the lines after `line`.
    void dropAfter(qsizetype line);
    void clear();

    // The longest stretch kept; the end farther from the newest state goes first.
    static constexpr qsizetype kMost = 16384;

private:
    qsizetype first_ = 0;
    std::deque<std::optional<LineStyler::State>> states_;
};
