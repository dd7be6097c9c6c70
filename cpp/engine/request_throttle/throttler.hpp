// Throttler: the facade's asynchronous request throttle.
//
//   throttler = Throttler(rate_limit=60, period=60)
//   async with throttler:      # waits for a slot, on whatever loop is running
//       ...
//
// Nothing is bound to an event loop: waiting is asyncio.sleep on the running
// loop, so one throttle serves calls from several threads and loops.
#pragma once

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "sliding_window.hpp"

namespace request_throttle {
namespace nb = nanobind;

class Throttler {
public:
    Throttler(Py_ssize_t rate_limit, double period, nb::object timer);

    Py_ssize_t rate_limit() const { return (Py_ssize_t)window_.limit(); }
    double period() const { return window_.period(); }
    nb::object timer() const { return timer_.is_valid() ? timer_ : nb::none(); }

    double now();
    SlidingWindow& window() { return window_; }

    int traverse(visitproc visit, void* arg);
    void release_all() { nb::object t = std::move(timer_); }

private:
    SlidingWindow window_;
    nb::object timer_;  // a callable returning seconds, or null for the monotonic clock
};

// Waits until the throttle admits one more entry; `self` is the Throttler.
pyrt::Co acquire(nb::object self);

}  // namespace request_throttle
