// The correction gate: the correction key, compared in constant time, and the
// token-bucket rate limiter of corrections and feedback.
#include <mutex>
#include <string_view>

#include "core/digest.hpp"
#include "engine/tavrin/facade.hpp"

namespace tavrin {

using namespace nb::literals;

namespace {

// Refills continuously at `capacity` tokens per minute, never above capacity.
struct CorrectionRateLimiter {
    nb::object capacity_value;  // max(1, rate) as the host computes it
    double capacity = 1.0;
    double tokens = 1.0;
    double last_refill = 0.0;
    std::mutex lock;

    // Runs `f` holding the bucket's lock, with the GIL released while waiting.
    template <class F>
    auto locked(F f) -> decltype(f()) {
        nb::gil_scoped_release unlocked;
        std::lock_guard<std::mutex> hold(lock);
        return f();
    }

    explicit CorrectionRateLimiter(nb::object rate) {
        capacity_value = builtins().attr("max")(nb::int_(1), rate);
        capacity = nb::cast<double>(builtins().attr("float")(capacity_value));
        tokens = capacity;
        last_refill = monotonic_clock();
    }

    bool consume() {
        return locked([this] {
            double now = monotonic_clock();
            double refilled = tokens + (now - last_refill) * (capacity / 60.0);
            tokens = refilled < capacity ? refilled : capacity;
            last_refill = now;
            if (!(tokens >= 1.0)) return false;
            tokens -= 1.0;
            return true;
        });
    }

    double get_tokens() { return locked([this] { return tokens; }); }
    void set_tokens(double v) { locked([this, v] { tokens = v; }); }
    double get_last_refill() { return locked([this] { return last_refill; }); }
    void set_last_refill(double v) { locked([this, v] { last_refill = v; }); }
};

// The strict UTF-8 bytes of a str; false when `o` is no str or holds a lone
// surrogate (the error is cleared: the check never raises).
bool strict_utf8(nb::handle o, std::string_view* out) {
    if (!PyUnicode_Check(o.ptr())) return false;
    Py_ssize_t n = 0;
    const char* p = PyUnicode_AsUTF8AndSize(o.ptr(), &n);
    if (!p) {
        PyErr_Clear();
        return false;
    }
    *out = std::string_view(p, (size_t)n);
    return true;
}

}  // namespace

void define_correction_limiter(nb::module_& m) {
    nb::class_<CorrectionRateLimiter> cls(m, "_CorrectionRateLimiter", nb::dynamic_attr(),
                                          "Token-bucket rate limit of corrections and feedback.");
    cls.def(nb::init<nb::object>(), "rate_per_minute"_a.none())
        .def("consume", &CorrectionRateLimiter::consume,
             "Takes one token: True when the call is allowed, False when rate-limited.")
        .def_prop_ro("_capacity", [](CorrectionRateLimiter& l) { return l.capacity_value; })
        .def_prop_rw("_tokens", &CorrectionRateLimiter::get_tokens, &CorrectionRateLimiter::set_tokens)
        .def_prop_rw("_last_refill", &CorrectionRateLimiter::get_last_refill,
                     &CorrectionRateLimiter::set_last_refill);
    names().CorrectionRateLimiter = cls.inc_ref().ptr();
}

bool check_correction_key(nb::object self, nb::object provided) {
    try {
        nb::object configured = self.attr("config").attr("correction_key");
        if (configured.is_none()) return false;
        std::string_view want, given;
        if (!strict_utf8(configured, &want) || want.empty()) return false;
        if (!strict_utf8(provided, &given)) return false;
        return core::constant_time_equal(given, want);  // hmac.compare_digest
    } catch (...) {
        pyrt::catch_ordinary();  // every failure reads as a wrong key; cancellation would pass
        return false;
    }
}

}  // namespace tavrin
