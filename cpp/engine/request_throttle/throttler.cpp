#include "throttler.hpp"

#include <chrono>
#include <cmath>

#include "pyrt/host.hpp"

namespace request_throttle {

Throttler::Throttler(Py_ssize_t rate_limit, double period, nb::object timer)
    : window_(rate_limit > 0 ? (std::size_t)rate_limit : 1, period) {
    if (rate_limit < 1) throw nb::value_error("rate_limit must be at least 1");
    if (!std::isfinite(period) || period <= 0) throw nb::value_error("period must be a positive number of seconds");
    if (!timer.is_none()) {
        if (!PyCallable_Check(timer.ptr())) throw nb::type_error("timer must be callable");
        timer_ = std::move(timer);
    }
}

double Throttler::now() {
    if (timer_.is_valid()) {
        nb::object t = timer_;
        double v = PyFloat_AsDouble(t().ptr());
        if (v == -1.0 && PyErr_Occurred()) throw nb::python_error();
        return v;
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int Throttler::traverse(visitproc visit, void* arg) {
    if (timer_.is_valid()) Py_VISIT(timer_.ptr());
    return 0;
}

pyrt::Co acquire(nb::object self) {
    Throttler& th = nb::cast<Throttler&>(self);
    double now = th.now();
    const double slot = th.window().reserve(now);
    while (now < slot) {
        try {
            // Looked up at each wait, on whichever loop runs this call.
            nb::object sleep = pyrt::import("asyncio").attr("sleep");
            co_await pyrt::await(sleep(slot - now));
            now = th.now();
        } catch (...) {
            // Cancelled (or the clock failed) while waiting: the slot was
            // never used, so the next caller may have it.
            th.window().release(slot);
            throw;
        }
    }
    co_return nb::none();
}

}  // namespace request_throttle
