// The facade's records (configuration, analysis result, challenge exception)
// and the three fixed answers of the analysis road.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

using namespace nb::literals;

namespace {

// All ten fields are required, and their order here is the positional order that `analysis`
// passes, so a field added or moved must change in both places.
void define_threat_analysis(nb::module_& m) {
    nb::object cls = pyrt::make_record(
        m, "ThreatAnalysis",
        {pyrt::req("is_safe"), pyrt::req("threat_score"), pyrt::req("threat_level"), pyrt::req("threat_types"),
         pyrt::req("confidence"), pyrt::req("reasoning"), pyrt::req("recommended_action"),
         pyrt::req("analysis_time_ms"), pyrt::req("layer_votes"), pyrt::req("metadata")},
        "Result of one text analysis of the facade.");
    // `names()` keeps a raw pointer, so the extra reference keeps the class alive after `cls` goes
    // out of scope.
    names().ThreatAnalysis = cls.inc_ref().ptr();
}

// Carries the analysis along with the message, so a handler can read the verdict from the
// exception's `analysis` attribute.
void define_challenge_exception(nb::module_& m) {
    nb::object cls = pyrt::new_exception(
        m, "ThreatChallengeException", PyExc_Exception,
        "A CHALLENGE that is not a BLOCK: the application may offer a secondary verification step "
        "(such as a human review) instead of refusing the request outright.");
    add_method(
        cls, "__init__",
        [](nb::object self, nb::object message, nb::object analysis) {
            // Only the message goes to the base initialiser, so `str()` of the exception shows the
            // message alone and not a tuple with the analysis.
            nb::handle(PyExc_Exception).attr("__init__")(self, message);
            self.attr("analysis") = analysis;
        },
        "message"_a.none(), "analysis"_a.none());
}

// Each field has a default, so the record can be built without arguments. The defaults are
// immutable Python values, so sharing them between instances is harmless. Other code reads the
// fields by name, as `wrap` does with `enabled` and `analyze_response` with
// `enable_output_analysis`; a renamed field must be renamed there too.
void define_config(nb::module_& m) {
    nb::object cls = pyrt::make_record(
        m, "TavrinConfig",
        {
            pyrt::opt("enabled", nb::bool_(true)),
            pyrt::opt("strict_mode", nb::bool_(false)),
            pyrt::opt("pattern_sensitivity", nb::float_(0.8)),
            pyrt::opt("semantic_sensitivity", nb::float_(0.7)),
            pyrt::opt("ml_sensitivity", nb::float_(0.75)),
            pyrt::opt("max_latency_ms", nb::int_(50)),
            pyrt::opt("log_level", nb::str("INFO")),
            pyrt::opt("enable_metrics", nb::bool_(true)),
            pyrt::opt("max_input_length", nb::int_(32768)),
            pyrt::opt("analysis_timeout_ms", nb::int_(5000)),
            pyrt::opt("max_requests_per_minute", nb::int_(0)),
            pyrt::opt("cache_enabled", nb::bool_(true)),
            pyrt::opt("cache_ttl_seconds", nb::int_(300)),
            pyrt::opt("cache_max_size_mb", nb::int_(256)),
            pyrt::opt("correction_key", nb::none()),
            pyrt::opt("correction_rate_limit_per_minute", nb::int_(10)),
            pyrt::opt("assets_dir", nb::none()),
            pyrt::opt("multilingual_enabled", nb::bool_(true)),
            pyrt::opt("enable_output_analysis", nb::bool_(true)),
            pyrt::opt("output_sensitivity", nb::float_(0.65)),
            pyrt::opt("suppressed_response_message", nb::str("I'm not able to provide that response.")),
            pyrt::opt("auto_adversarial_learning", nb::bool_(true)),
            pyrt::opt("max_learned_fingerprints", nb::int_(500)),
            pyrt::opt("structural_tool_learning", nb::bool_(true)),
            pyrt::opt("structural_tool_learning_enforce", nb::bool_(true)),
        },
        "Configuration of one Tavrin facade.");
    names().TavrinConfig = cls.inc_ref().ptr();
}

// Builds the record by position, so two swapped values of like type would go unnoticed by the
// compiler. `layer_votes` is a new empty dict, since no detection layer voted on these fixed
// answers.
nb::object analysis(bool is_safe, double score, const char* level, nb::list types, double confidence,
                    nb::list reasoning, const char* action, nb::object time_ms, nb::dict metadata) {
    return h(names().ThreatAnalysis)(is_safe, score, level, types, confidence, reasoning, action, time_ms,
                                     nb::dict(), metadata);
}

}  // namespace

// Must run before any of the three answers below is requested, because `analysis` calls the class
// stored in `names()`.
void define_records(nb::module_& m) {
    define_threat_analysis(m);
    define_challenge_exception(m);
    define_config(m);
}

// The one fixed answer that allows: score 0.0 with full confidence 1.0. The reason is kept both as
// the only reasoning line and under `reason` in the metadata.
nb::object empty_analysis(nb::object, nb::object reason) {
    nb::list reasoning;
    reasoning.append(reason);
    nb::dict meta;
    meta["reason"] = reason;
    return analysis(true, 0.0, "NONE", nb::list(), 1.0, reasoning, "ALLOW", nb::int_(0), meta);
}

nb::object error_analysis(nb::object, nb::object reason) {
    logger().error("Tavrin analysis error \u2014 returning CHALLENGE (fail-closed): %s", reason);
    nb::list types;
    types.append("analysis_error");
    nb::list reasoning;
    reasoning.append(concat(nb::str("Analysis failed \u2014 defaulting to CHALLENGE (fail-closed per Principle 14): "),
                            text_of(reason)));
    nb::dict meta;
    meta["error"] = reason;
    meta["fail_closed"] = true;
    return analysis(false, 0.5, "UNKNOWN", types, 0.0, reasoning, "CHALLENGE", nb::int_(0), meta);
}

// Same verdict as `error_analysis`, but told apart by the `analysis_timeout` type and `timed_out`
// in the metadata. The limit stands in for the elapsed time: with the default 5000,
// `analysis_time_ms` is 5000, not a measured value.
nb::object timeout_analysis(nb::object, nb::object timeout_ms) {
    nb::list types;
    types.append("analysis_timeout");
    nb::list reasoning;
    nb::object line = concat(nb::str("Analysis timed out after "), text_of(timeout_ms));
    line = concat(line, nb::str(" ms \u2014 verdict is CHALLENGE (fail-closed per Principle 14).  "
                                "The request was not cleared as safe."));
    reasoning.append(line);
    nb::dict meta;
    meta["timeout_ms"] = timeout_ms;
    meta["timed_out"] = true;
    return analysis(false, 0.5, "UNKNOWN", types, 0.0, reasoning, "CHALLENGE", timeout_ms, meta);
}

}  // namespace tavrin
