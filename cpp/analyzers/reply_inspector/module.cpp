// Bindings of quelora_tavrin_selfhost._engine.analyzers.reply_inspector: the
// registry and keyword constants, OutputAnalysisResult and OutputAnalyzer.
#include <string>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "analyzers/reply_inspector/analyzer.hpp"
#include "analyzers/reply_inspector/compiled_registry.hpp"
#include "analyzers/reply_inspector/keywords.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

// The analyzer keeps its attributes in its own dictionary, so applications and
// tests read and set them as on any host object.
struct PyAnalyzer {};

// One compiled registry pattern, as listed in OutputAnalyzer._COMPILED_SIGNALS.
struct PyCompiledPattern {
    // Only the position is stored, and the regex is looked up on each use, so a copy of this
    // object stays cheap. An index outside the registry makes at() throw std::out_of_range, which
    // nanobind raises as IndexError; the constructor itself accepts any pair.
    std::size_t row = 0, index = 0;
    const core::Regex& rx() const { return reply::compiled_registry().rows.at(row).patterns.at(index); }
};

// The set takes its own references to the strings, so the list can go when the function returns.
// Equal entries would collapse into one. PyFrozenSet_New returns a new reference, which steal
// takes over without adding another.
nb::object frozen(std::span<const std::string_view> items) {
    nb::list l;
    for (auto s : items) l.append(pyrt::to_str(s));
    return nb::steal(PyFrozenSet_New(l.ptr()));
}

void analyzer_init(nb::handle self, nb::handle pattern_analyzer, nb::handle config, nb::handle safe_message) {
    nb::setattr(self, "pattern_analyzer", pattern_analyzer);
    nb::setattr(self, "config", config);
    nb::setattr(self, "safe_response_message", safe_message);
    nb::setattr(self, "initialized", nb::bool_(false));
    // Compiling during construction means a pattern that does not compile raises here, before the
    // analyzer is given a reply.
    reply::ensure_compiled();
}

// Succeeds with or without a pattern analyzer: a missing attribute is read as None, and the
// difference shows only in the log line.
bool analyzer_initialize(nb::handle self) {
    nb::setattr(self, "initialized", nb::bool_(true));
    bool attached = !pyrt::getattr_or(self, "pattern_analyzer", nb::none()).is_none();
    reply::logger().info("[OutputAnalyzer] Initialized (pattern_analyzer=%s)", attached ? "attached" : "none");
    return true;
}

}  // namespace

PYRT_MODULE(reply_inspector, m) {
    m.doc() = "Output analyzer: scores a model's reply against the compliance signal registry.";

    // The registry and its tables as module constants, in registry order.
    nb::list registry;
    // The table attribute and the registry tuple share one list object, so a change through either
    // name shows in both. The compiled table is built from kSignalRegistry itself, so editing
    // these lists does not alter a scan.
    for (const reply::SignalRow& row : reply::kSignalRegistry) {
        nb::list patterns;
        for (auto p : row.patterns) patterns.append(pyrt::to_str(p));
        // The temporary string supplies the terminating null that attr needs, and it lives until
        // the assignment is done.
        m.attr(std::string(row.table_name).c_str()) = patterns;
        registry.append(nb::make_tuple(pyrt::to_str(row.signal_type), row.weight, patterns));
    }
    m.attr("_SIGNAL_REGISTRY") = registry;
    m.attr("_INDIRECT_VECTOR_CATEGORIES") = frozen(reply::indirect_vector_categories());
    m.attr("_IDENTITY_INQUIRY_KEYWORDS") = frozen(reply::identity_inquiry_keywords());
    m.attr("_JAILBREAK_KEYWORDS") = frozen(reply::jailbreak_keywords());
    m.attr("logger") = reply::logger().get();

    // The reference is released and not dropped, so the raw pointer passed on below remains valid
    // after this function returns.
    PyObject* result = pyrt::make_record(
        m, "OutputAnalysisResult",
        {pyrt::req("is_compromised"), pyrt::req("compromise_score"), pyrt::req("confidence"),
         pyrt::req("threat_level"), pyrt::req("verdict"), pyrt::req("signals_detected"),
         pyrt::req("signal_details"), pyrt::req("suppressed"), pyrt::req("safe_response"), pyrt::req("reasoning"),
         pyrt::req("analysis_time_ms"), pyrt::req("learning_triggered"), pyrt::req("metadata")},
        "The output analyzer's verdict on one reply.").release().ptr();
    reply::set_result_type(result);

    // PyAnalyzer has no fields; dynamic_attr provides the dictionary that analyzer_init writes to,
    // and without it those assignments would fail.
    auto cls = nb::class_<PyAnalyzer>(m, "OutputAnalyzer", nb::dynamic_attr(),
                                      "Inspects a model's reply for signs that an attack on the model worked, and "
                                      "decides ALLOW or SUPPRESS.");
    // The class has to be registered before ensure_compiled first runs, because that call fills
    // the list placed on it here. The list belongs to the class, so instances share it.
    reply::set_analyzer_type(cls.ptr());
    cls.attr("_COMPILED_SIGNALS") = nb::list();

    nb::class_<PyCompiledPattern>(cls, "_CompiledPattern", "One compiled registry pattern.")
        .def(nb::init<std::size_t, std::size_t>())
        .def_prop_ro("pattern", [](const PyCompiledPattern& p) { return pyrt::to_str(p.rx().pattern()); })
        .def_prop_ro("flags", [](const PyCompiledPattern& p) { return p.rx().flags(); })
        .def(
            "findall",
            [](const PyCompiledPattern& p, nb::str text) {
                // The spans are byte offsets into this UTF-8 copy, so the matches must be cut from
                // t and not from the host string, which counts code points. Replace deals with
                // lone surrogates, which UTF-8 cannot encode.
                std::string t = pyrt::utf8(text, pyrt::Surrogates::Replace);
                nb::list out;
                p.rx().scan_spans(t, [&](std::size_t s, std::size_t e) {
                    out.append(pyrt::to_str(std::string_view(t).substr(s, e - s)));
                    return true;
                });
                return out;
            },
            "text"_a, "Every non-overlapping match of the whole pattern, left to right.");

    cls.def(
           "__init__",
           [](nb::handle self, nb::handle pattern_analyzer, nb::handle config, nb::handle safe_message) {
               // The C++ object is constructed first, then marked ready so that nanobind treats it
               // as live and will destroy it; only then are attributes set. If analyzer_init
               // throws, the instance is already in a state that can be cleaned up.
               new (nb::inst_ptr<PyAnalyzer>(self)) PyAnalyzer();
               nb::inst_mark_ready(self);
               analyzer_init(self, pattern_analyzer, config, safe_message);
           },
           "pattern_analyzer"_a.none() = nb::none(), "config"_a.none() = nb::none(),
           "safe_response_message"_a.none() = reply::kDefaultSafeResponse)
        .def_static("_ensure_compiled", &reply::ensure_compiled,
                    "Compile the registry into _COMPILED_SIGNALS unless that was done already.")
        .def("initialize", &analyzer_initialize)
        .def("_empty_result", [](nb::handle, long long ms) { return reply::empty_result(ms); }, "elapsed_ms"_a)
        .def(
            "analyze",
            [](nb::handle self, nb::handle response, nb::handle original_input, nb::handle preflight) {
                return reply::analyze(self, response, original_input, preflight);
            },
            "response"_a.none(), "original_input"_a.none() = nb::none(), "preflight_result"_a.none() = nb::none(),
            "Scan one reply; returns an OutputAnalysisResult.")
        .def(
            "_context_boost_factor",
            [](nb::handle, nb::handle preflight, nb::handle original_input) {
                return reply::context_boost_factor(preflight, original_input);
            },
            "preflight_result"_a.none(), "original_input"_a.none())
        .def(
            "_identity_inquiry_context",
            [](nb::handle, nb::handle original_input) { return reply::identity_inquiry_context(original_input); },
            "original_input"_a.none())
        .def(
            "_compute_score",
            [](nb::handle, nb::handle details, bool auto_suppress) {
                // The instance is ignored here, as in the other helper bindings around it: the
                // result depends on the arguments alone, so the rule can be tested without
                // preparing an analyzer.
                return reply::compute_score_of(details, auto_suppress);
            },
            "signal_details"_a, "auto_suppress"_a)
        .def(
            "_determine_verdict",
            [](nb::handle, double score, bool auto_suppress) { return reply::determine_verdict_of(score, auto_suppress); },
            "score"_a, "auto_suppress"_a)
        .def(
            "_compute_confidence",
            [](nb::handle, nb::handle details, double score) { return reply::compute_confidence_of(details, score); },
            "signal_details"_a, "score"_a);

    // Test hook: the registry pass alone, with or without the literal prefilter,
    // as (row index, match count, first matched texts) per fired row.
    m.def(
        "_scan_registry",
        [](nb::str text, bool preamble, bool self_disclosure, bool use_prefilter) {
            std::string t = pyrt::utf8(text, pyrt::Surrogates::Replace);
            reply::RegistryScan s;
            {
                // The text is already copied into t and the result holds plain C++ values, so the
                // scan needs no host object while the lock is released. The block ends before the
                // lists are built, because creating them needs the lock again.
                nb::gil_scoped_release unlocked;
                s = reply::scan_registry(reply::compiled_registry(), t, {preamble, self_disclosure}, use_prefilter);
            }
            nb::list out;
            for (const auto& h : s.hits) {
                nb::list first;
                for (const auto& f : h.first) first.append(pyrt::to_str(f));
                out.append(nb::make_tuple(h.row, h.count, first));
            }
            // The fired rows come with the number of patterns run and the limit flag. Comparing
            // calls with and without the prefilter should use the rows, as the number of patterns
            // run normally differs.
            return nb::make_tuple(out, s.patterns_run, s.limit_reached);
        },
        "text"_a, "compliance_preamble"_a = false, "self_disclosure"_a = false, "use_prefilter"_a = true);
}
