/*
 * Keeps styler states for one stretch of consecutive lines in a deque whose index 0 is line
 * first_. Lines inside the stretch that have no state yet hold nullopt, so find answers nullopt
 * for them and for any line outside the stretch.
 */
#include "text/LineStates.h"

std::optional<LineStyler::State> LineStates::find(qsizetype line) const
{
    if (line < first_ || line >= first_ + qsizetype(states_.size()))
        return std::nullopt;
    return states_[size_t(line - first_)];
}

void LineStates::set(qsizetype line, LineStyler::State state)
{
    const auto end = first_ + qsizetype(states_.size());
    // A line within kMost of either end widens the stretch instead, with nullopt filling the gap;
    // the trim below then brings the length back to kMost at most.
    if (states_.empty() || line < first_ - kMost || line >= end + kMost) {
        // Far from the stretch kept: a new one begins here.
        states_.assign(1, state);
        first_ = line;
        return;
    }
    if (line >= end) {
        states_.resize(size_t(line - first_ + 1));
    } else if (line < first_) {
        states_.insert(states_.begin(), size_t(first_ - line), std::nullopt);
        first_ = line;
    }
    states_[size_t(line - first_)] = state;
    while (qsizetype(states_.size()) > kMost) {
        // This trims the end farther from `line`: with `line` at index 12000 of 16385 entries,
        // 12000 is above 8192, so the front goes.
        if (line - first_ > qsizetype(states_.size()) / 2) {
            states_.pop_front();
            ++first_;
        } else {
            states_.pop_back();
        }
    }
}

void LineStates::dropAfter(qsizetype line)
{
    if (line < first_)
        states_.clear();
    else if (line - first_ + 1 < qsizetype(states_.size()))
        states_.resize(size_t(line - first_ + 1));
}

void LineStates::clear()
{
    states_.clear();
}
