// Bindings of the reply layers: ResponseAnomalyDetector with its result records.
#include <chrono>
#include <string>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "components/bindings.hpp"
#include "components/reply_layers/anomaly_detector.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

// Record types set during module setup; detector_analyze calls them to build its results, so they
// must be filled before any detector is used.
PyObject* g_signal = nullptr;
PyObject* g_result = nullptr;

struct PyDetector {
    explicit PyDetector(reply_layers::Limits l) : core(l) {}
    reply_layers::ResponseAnomalyDetector core;
    std::chrono::seconds skew{0};  // moved forward by tests to age sessions
    // Both analyze and note_prompt take their time from here, so a moved clock ages sessions the
    // same way for each.
    reply_layers::ResponseAnomalyDetector::Clock::time_point now() const {
        return reply_layers::ResponseAnomalyDetector::Clock::now() + skew;
    }
};

// Calls without an id share the one baseline named "default". Other values go through Python's
// str(), so 7 and "7" mean the same session. This needs the interpreter lock, so callers convert
// before releasing it.
std::string session_of(nb::handle session_id) {
    if (session_id.is_none()) return "default";
    return pyrt::utf8(nb::str(session_id), pyrt::Surrogates::Replace);
}

nb::object detector_analyze(PyDetector& self, nb::str response, nb::handle session_id) {
    std::string text = pyrt::utf8(response, pyrt::Surrogates::Replace);
    std::string session = session_of(session_id);
    const auto start = std::chrono::steady_clock::now();
    // Declared outside the block so the result outlives it; the Python objects below are built
    // only once the interpreter lock is held again.
    reply_layers::AnomalyOutcome r;
    {
        nb::gil_scoped_release unlocked;
        r = self.core.analyze(text, session, self.now());
    }
    // Leaves out the string conversion above but includes any wait to get the interpreter lock
    // back.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    nb::list signals;
    // Arguments are positional and must keep the field order given to keep_record for
    // AnomalySignal.
    for (const auto& s : r.signals)
        signals.append(nb::handle(g_signal)(pyrt::to_str(s.signal_type), pyrt::to_str(s.description), s.value,
                                            s.baseline));
    return nb::handle(g_result)(pyrt::to_str(r.verdict), r.anomaly_score, signals, comp::str_list(r.reasoning), ms,
                                pyrt::to_str(session), r.baseline_size, r.prompt_suspicious);
}

}  // namespace

PYRT_MODULE(reply_layers, m) {
    m.doc() = "Reply layers: per-session anomaly detection over model replies.";
    g_signal = comp::keep_record(m, "AnomalySignal",
                                 {pyrt::req("signal_type"), pyrt::req("description"), pyrt::opt("value", nb::float_(0.0)),
                                  pyrt::opt("baseline", nb::float_(0.0))},
                                 "One way a reply departs from its session's baseline.");
    // detector_analyze fills these fields by position, so a field added or moved here must change
    // there too.
    g_result = comp::keep_record(
        m, "ResponseAnomalyResult",
        {pyrt::req("verdict"), pyrt::req("anomaly_score"), pyrt::req("signals"), pyrt::req("reasoning"),
         pyrt::req("analysis_time_ms"), pyrt::req("session_id"), pyrt::req("baseline_size"),
         pyrt::opt("prompt_suspicious", nb::bool_(false))},
        "Verdict on one reply: ALLOW, SUSPICIOUS or BLOCK, with the signals that moved it.");

    nb::class_<PyDetector>(m, "ResponseAnomalyDetector", nb::dynamic_attr(),
                           "Keeps per-session baselines of replies and flags a reply far from its session's "
                           "baseline, blocking it when the prompt before it was suspicious.")
        .def(
            "__init__",
            [](PyDetector* self, std::size_t max_sessions, double idle_seconds, std::size_t min_baseline,
               std::size_t window) {
                // max_reply_bytes is not offered to Python and keeps its default of 256 KiB.
                reply_layers::Limits l;
                l.max_sessions = max_sessions;
                // Negative times become 0 and fractions are cut off, so 1.9 gives one second and
                // 0.9 gives zero.
                l.idle = std::chrono::seconds(static_cast<long long>(std::max(0.0, idle_seconds)));
                l.min_baseline = min_baseline;
                l.window = window;
                // nanobind hands over raw storage, so the detector is constructed in place rather
                // than assigned.
                new (self) PyDetector(l);
            },
            "max_sessions"_a = 10'000, "idle_seconds"_a = 3600.0, "min_baseline"_a = 3, "window"_a = 50)
        .def("analyze", &detector_analyze, "response"_a, "session_id"_a.none() = nb::none(),
             "Judge one reply of a session against the session's baseline.")
        .def(
            "note_prompt",
            [](PyDetector& self, nb::handle session_id, bool suspicious) {
                // The id is copied into a C++ string first, because no Python object may be
                // touched once the interpreter lock is released.
                std::string session = session_of(session_id);
                nb::gil_scoped_release unlocked;
                self.core.note_prompt(session, suspicious, self.now());
            },
            "session_id"_a.none(), "suspicious"_a,
            "Record whether the prompt that the session's next reply answers looked suspicious.")
        .def_prop_ro("session_count",
                     [](PyDetector& self) {
                         // The core's mutex may be held by another thread; waiting for it without
                         // the interpreter lock lets other Python threads go on.
                         nb::gil_scoped_release unlocked;
                         return self.core.session_count();
                     })
        .def_prop_ro("max_sessions", [](PyDetector& self) { return self.core.limits().max_sessions; })
        .def("_advance_clock", [](PyDetector& self, double seconds) {
            // Steps add up and drop fractions: two calls with 1.5 move the clock by 2 seconds, not
            // 3.
            self.skew += std::chrono::seconds(static_cast<long long>(seconds));
        });
}
