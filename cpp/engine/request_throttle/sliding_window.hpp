// Admission schedule of the request throttle: at most `limit` admissions in
// any span of `period` seconds.  Each caller reserves its admission time at
// once (first come, first served) and only then waits for it, so the
// schedule never needs a lock held across a wait: every change is a short
// step made while the caller holds the interpreter lock.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>

namespace request_throttle {

class SlidingWindow {
public:
    SlidingWindow(std::size_t limit, double period) : limit_(limit), period_(period) {}

    std::size_t limit() const { return limit_; }
    double period() const { return period_; }

    // Reserves the earliest admission time not before `now` that keeps every
    // span of `period` at `limit` admissions or fewer, and returns it.
    double reserve(double now) {
        while (!slots_.empty() && slots_.front() <= now - period_) slots_.pop_front();
        double slot = now;
        if (slots_.size() >= limit_) slot = std::max(now, slots_[slots_.size() - limit_] + period_);
        slots_.insert(std::upper_bound(slots_.begin(), slots_.end(), slot), slot);
        return slot;
    }

    // Gives back a reservation whose holder stopped waiting (cancelled).
    // Removing an admission can only make later spans emptier.
    void release(double slot) {
        auto it = std::lower_bound(slots_.begin(), slots_.end(), slot);
        if (it != slots_.end() && *it == slot) slots_.erase(it);
    }

    std::size_t pending() const { return slots_.size(); }

private:
    std::size_t limit_;
    double period_;
    std::deque<double> slots_;  // admission times, ascending
};

}  // namespace request_throttle
