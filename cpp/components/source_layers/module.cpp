// Bindings of the source and session layers: indirect injection (with the
// SourceType enumeration), context poisoning and automated scan detection.
#include <string>
#include <vector>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "components/source_layers/context_tracker.hpp"
#include "components/source_layers/indirect_injection.hpp"
#include "components/source_layers/scan_detector.hpp"
#include "components/source_layers/source_types.hpp"
#include "pyrt/host.hpp"

#include "components/bindings.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

// These pointers stay null until the module initialiser fills them, and the functions below call
// or test through them, so the classes must be registered before the first analysis. They are raw
// pointers, so no destructor runs for them at process exit.
PyObject* g_source_type = nullptr;
PyObject* g_signal = nullptr;
PyObject* g_indirect_result = nullptr;
PyObject* g_context_result = nullptr;
PyObject* g_scan_result = nullptr;

// Bounds the work on an arbitrary iterable: a very long or endless generator is left after 64
// entries have been kept.
constexpr std::size_t kMaxCategoriesRead = 64;

// Calls the InjectionSignal class with positional arguments, so their order must follow the field
// list given at registration: signal_type, severity, description, matched_text.
nb::list signal_list(const std::vector<src::Signal>& v) {
    nb::list out;
    nb::handle make(g_signal);
    for (const auto& s : v)
        out.append(make(pyrt::to_str(s.signal_type), pyrt::to_str(s.severity), pyrt::to_str(s.description),
                        pyrt::to_str(s.matched_text)));
    return out;
}

// A Python str may hold lone surrogates, which have no valid UTF-8 form; the Replace mode is
// chosen here for such text.
std::string text_of(nb::handle s) { return pyrt::utf8(s, pyrt::Surrogates::Replace); }

// A source type given as a SourceType member, its text, or None (the default).
std::string source_value(nb::handle source, const char* fallback) {
    // None is handled first because it is neither a member nor a str and would otherwise reach the
    // type error.
    if (source.is_none()) return fallback;
    nb::handle cls(g_source_type);
    if (nb::isinstance(source, cls)) return text_of(nb::str(source.attr("value")));
    // Calling the enumeration class with a text looks the member up by value. An unknown text
    // therefore raises Python's ValueError, and only the value of an existing member is returned.
    if (nb::isinstance<nb::str>(source)) return text_of(nb::str(cls(source).attr("value")));
    throw nb::type_error("source_type must be a SourceType member, its text or None");
}

// Checked at the start of every analyze binding, so a wrong type is rejected before any session
// state changes.
void require_str(nb::handle text) {
    if (!nb::isinstance<nb::str>(text)) throw nb::type_error("text must be a str");
}

// Accepts None, one str or an iterable of arbitrary objects, each of which is turned into text
// with str(). A value that is not iterable raises a Python error from the loop.
std::vector<std::string> categories_of(nb::handle items) {
    std::vector<std::string> out;
    if (items.is_none()) return out;
    // A str is itself iterable: without this case "sql" would be read as the three categories "s",
    // "q" and "l".
    if (nb::isinstance<nb::str>(items)) {
        out.push_back(text_of(items));
        return out;
    }
    for (nb::handle c : items) {
        if (out.size() >= kMaxCategoriesRead) break;
        out.push_back(text_of(nb::str(c)));
    }
    return out;
}

// --- IndirectInjectionAnalyzer -----------------------------------------------

struct PyIndirect {
    src::IndirectInjectionAnalyzer core;
};

// Converts both arguments to C++ strings, analyses them without the interpreter lock and then
// builds the Python result. The source reported back is the resolved value, so an omitted source
// appears as "user_direct".
nb::object indirect_analyze(PyIndirect& self, nb::object text, nb::object source_type) {
    require_str(text);
    std::string source = source_value(source_type, "user_direct");
    std::string utf8 = text_of(text);
    src::IndirectOutcome r;
    {
        // Python objects must not be touched while the lock is released, so the block works only
        // on C++ values. Its closing brace takes the lock again before the result objects are
        // made.
        nb::gil_scoped_release unlocked;
        r = self.core.analyze(utf8, source);
    }
    return nb::handle(g_indirect_result)(pyrt::to_str(r.verdict), r.confidence, r.raw_score, r.adjusted_score,
                                         r.source_multiplier, r.is_indirect_injection, signal_list(r.signals),
                                         r.obfuscation_detected, pyrt::to_str(source));
}

// --- ContextPoisoningTracker ---------------------------------------------------

struct PyContextTracker {
    src::ContextPoisoningTracker core;
};

// Gathers the optional facts about a turn into a TurnInput, each with a default for None, and
// passes them on with the text and session. The lock is kept during the analysis, unlike in
// indirect_analyze.
nb::object context_analyze(PyContextTracker& self, nb::object text, nb::object session_id, nb::object score,
                           nb::object categories, nb::object verdict, nb::object source_type) {
    require_str(text);
    src::TurnInput turn;
    // Conversion follows Python's float(), so an int or a numeric string is accepted and anything
    // else raises. No range is enforced here.
    turn.threat_score = score.is_none() ? 0.0 : nb::cast<double>(nb::float_(score));
    turn.categories = categories_of(categories);
    turn.verdict = verdict.is_none() ? std::string("ALLOW") : text_of(nb::str(verdict));
    // The orchestrator passes the application's own source-type text, which
    // need not name a SourceType member: an unknown text counts as "unknown".
    if (source_type.is_none()) turn.source_type = "user_direct";
    else if (nb::isinstance(source_type, nb::handle(g_source_type))) turn.source_type = text_of(nb::str(source_type.attr("value")));
    else turn.source_type = text_of(nb::str(source_type));
    // Callers that give no session id all land in the session named "default", so their turns are
    // recorded together.
    std::string session = session_id.is_none() ? std::string("default") : text_of(nb::str(session_id));
    src::ContextOutcome r = self.core.analyze(text_of(text), session, turn);
    nb::list signals;
    // These signals are returned as plain dicts rather than InjectionSignal records, because they
    // carry a turn and no matched text.
    for (const auto& s : r.signals) {
        nb::dict d;
        d["signal_type"] = pyrt::to_str(s.signal_type);
        d["severity"] = pyrt::to_str(s.severity);
        d["description"] = pyrt::to_str(s.description);
        d["turn"] = s.turn;
        signals.append(d);
    }
    return nb::handle(g_context_result)(pyrt::to_str(r.verdict), r.confidence, r.poisoning_score,
                                        pyrt::to_str(r.trajectory), r.window_depth, r.is_poisoning_detected, signals);
}

// --- AutomatedScanDetector -------------------------------------------------------

struct PyScanner {
    src::AutomatedScanDetector core;
};

// The lock is held throughout, because the detector reads and updates its session state without a
// lock of its own.
nb::object scanner_analyze(PyScanner& self, nb::object text, nb::object session_id, nb::object categories) {
    require_str(text);
    std::string session = session_id.is_none() ? std::string("default") : text_of(nb::str(session_id));
    src::ScanOutcome r = self.core.analyze(text_of(text), session, categories_of(categories));
    // The argument order must match the ScanDetectionResult fields registered below.
    return nb::handle(g_scan_result)(pyrt::to_str(r.verdict), r.confidence, r.scan_score, r.is_scan_detected,
                                     r.session_requests, r.similarity_to_prev, comp::str_list(r.templates_matched),
                                     signal_list(r.signals));
}

}  // namespace

PYRT_MODULE(source_layers, m) {
    m.doc() = "Source and session layers: indirect injection, context poisoning, automated scans.";

    // SourceType: a real enumeration of the host, built from the table.
    nb::list members;
    // Python's functional Enum call takes (name, value) pairs, so the table of source types alone
    // decides the members.
    for (const auto& s : src::source_types()) members.append(nb::make_tuple(s.member, s.value));
    // Pickle finds an enumeration by its module and qualified name, so both are set explicitly;
    // Enum would otherwise try to infer the module from the calling frame.
    nb::object source_type = pyrt::import("enum").attr("Enum")("SourceType", members, "module"_a = m.attr("__name__"),
                                                                "qualname"_a = "SourceType");
    source_type.attr("__doc__") = "Where a text came from; each member's value is its text.";
    m.attr("SourceType") = source_type;
    // Releasing the object hands its reference to the global pointer, which keeps the class alive
    // even if the module attribute is deleted.
    g_source_type = source_type.release().ptr();

    // Field order is a contract with signal_list, which fills the record by position; a new field
    // belongs at the end or needs a change there too.
    g_signal = comp::keep_record(m, "InjectionSignal",
                                 {pyrt::req("signal_type"), pyrt::req("severity"), pyrt::opt("description", nb::str("")),
                                  pyrt::opt("matched_text", nb::str(""))},
                                 "One finding: its type, severity (CRITICAL, HIGH, MEDIUM or LOW), description "
                                 "and the text that matched.");
    // The two optional fields follow signals, so Python code can build a result without them;
    // indirect_analyze passes all nine.
    g_indirect_result =
        comp::keep_record(m, "IndirectInjectionResult",
                          {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("raw_score"),
                           pyrt::req("adjusted_score"), pyrt::req("source_multiplier"),
                           pyrt::req("is_indirect_injection"), pyrt::fresh_list("signals"),
                           pyrt::opt("obfuscation_detected", nb::bool_(false)),
                           pyrt::opt("source_type", nb::str("user_direct"))},
                          "Outcome of one indirect-injection analysis; scores from 0 to 100.");
    g_context_result =
        comp::keep_record(m, "ContextPoisoningResult",
                          {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("poisoning_score"),
                           pyrt::req("trajectory"), pyrt::req("window_depth"), pyrt::req("is_poisoning_detected"),
                           pyrt::fresh_list("signals")},
                          "Outcome of one turn: cumulative poisoning score (0 to 100), trajectory of the "
                          "recent turns and the turns kept for the session.");
    g_scan_result =
        comp::keep_record(m, "ScanDetectionResult",
                          {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("scan_score"),
                           pyrt::req("is_scan_detected"), pyrt::req("session_requests"),
                           pyrt::req("similarity_to_prev"), pyrt::fresh_list("templates_matched"),
                           pyrt::fresh_list("signals")},
                          "Outcome of one request's scan check; scan score from 0 to 100, similarity to the "
                          "session's previous request from 0 to 1.");

    // The dynamic_attr option gives instances a __dict__, so Python code can set extra attributes
    // on them. An omitted source_type and an explicit None take the same path.
    nb::class_<PyIndirect>(m, "IndirectInjectionAnalyzer", nb::dynamic_attr(),
                           "Finds instructions addressed to the model inside content that arrives as data, "
                           "weighed by the content's source.")
        .def(nb::init<>())
        .def("analyze", &indirect_analyze, "text"_a, "source_type"_a.none() = nb::none(),
             "Analyse a text from the given source (a SourceType member or its text; "
             "default user_direct).");

    // The keyword names differ from the C++ parameter names: turn_threat_score, for example,
    // arrives as score. The binding goes by position, so both lists must keep the same order.
    nb::class_<PyContextTracker>(m, "ContextPoisoningTracker", nb::dynamic_attr(),
                          "Follows a conversation's escalation over its turns, per session.")
        .def(nb::init<>())
        .def("analyze", &context_analyze, "text"_a, "session_id"_a.none() = nb::none(),
             "turn_threat_score"_a.none() = nb::none(), "turn_threat_categories"_a.none() = nb::none(),
             "turn_verdict"_a.none() = nb::none(), "source_type"_a.none() = nb::none(),
             "Record one turn of a session and judge the session so far.")
        .def_prop_ro("session_count", [](PyContextTracker& self) { return self.core.session_count(); });

    // Here the session defaults to the text "default" rather than None, but scanner_analyze maps
    // None to the same text, so both forms reach one session.
    nb::class_<PyScanner>(m, "AutomatedScanDetector", nb::dynamic_attr(),
                          "Recognises templated, enumerating probe traffic within a session.")
        .def(nb::init<>())
        .def("analyze", &scanner_analyze, "text"_a, "session_id"_a.none() = "default",
             "upstream_categories"_a.none() = nb::none(),
             "Record one request of a session and judge whether the session is an automated scan.")
        .def_prop_ro("session_count", [](PyScanner& self) { return self.core.session_count(); });
}
