// Bindings of the facade module quelora_tavrin_selfhost._engine.tavrin.
#include "engine/tavrin/facade.hpp"

using namespace tavrin;
using namespace nanobind::literals;

namespace {

// Builds the Python class and binds its methods. Functions that return a pyrt::Co go through a
// lambda that hands the coroutine to pyrt::spawn; the plain ones are bound directly. Argument
// names pair with the C++ parameters by position, so the two lists must keep the same order, and
// the names given here are the keywords Python callers use. The .none() marks let None reach the
// function instead of failing when the call is matched.
void define_tavrin(nb::module_& m) {
    nb::object cls = make_class(m, "Tavrin", nb::handle((PyObject*)&PyBaseObject_Type),
                                "The application's entry to the system: analyse prompts, wrap vendor clients.");
    add_method(cls, "__init__", &tavrin_init, "config"_a.none() = nb::none(), "kwargs"_a);
    add_method(cls, "_load_config", &load_config, "config"_a.none(), "kwargs"_a);
    add_method(cls, "_setup_providers", &setup_providers);
    add_method(cls, "_create_minimal_gpt_shield", &create_minimal_gpt_shield);
    add_method(cls, "_ensure_initialized", [](nb::object self) { return pyrt::spawn(ensure_initialized(self)); });
    add_method(cls, "_create_simple_orchestrator", &create_simple_orchestrator);
    add_method(cls, "initialize", [](nb::object self) { return pyrt::spawn(initialize(self)); });
    add_method(cls, "wrap", &wrap, "client"_a.none(), "provider"_a.none() = nb::none());
    add_method(cls, "_detect_provider", &detect_provider, "client"_a.none());
    add_method(
        cls, "analyze",
        [](nb::object self, nb::object text, nb::object context, nb::object images) {
            return pyrt::spawn(analyze(self, text, context, images));
        },
        "text"_a.none(), "context"_a.none() = nb::none(), "images"_a.none() = nb::none());
    // The third argument is `preflight_result` to Python and `preflight` in the lambda. The two
    // switches are taken as plain objects, so None or another non-bool value arrives unconverted.
    add_method(
        cls, "analyze_response",
        [](nb::object self, nb::object response, nb::object original_input, nb::object preflight,
           nb::object session_id, nb::object auto_learn, nb::object detect_anomaly) {
            return pyrt::spawn(
                analyze_response(self, response, original_input, preflight, session_id, auto_learn, detect_anomaly));
        },
        "response"_a.none(), "original_input"_a.none() = nb::none(), "preflight_result"_a.none() = nb::none(),
        "session_id"_a.none() = nb::none(), "auto_learn"_a.none() = true, "detect_anomaly"_a.none() = false);
    add_method(cls, "_simple_threat_check", &simple_threat_check, "text"_a.none());
    add_method(cls, "get_stats", &get_stats);
    add_method(cls, "configure", &configure, "kwargs"_a);
    add_method(cls, "_get_cache", &get_cache);
    // The source type defaults to an empty string, so a call with the text alone is accepted.
    add_method(cls, "_cache_key", &cache_key, "text"_a.none(), "source_type"_a.none() = nb::str(""));
    add_method(cls, "_build_system_confidence", &build_system_confidence, "layer_votes_list"_a.none(),
               "verdict"_a.none(), "layers_total"_a.none());
    add_method(cls, "_check_correction_key", &check_correction_key, "provided"_a.none());
    add_method(cls, "provide_correction", &provide_correction, "text"_a.none(), "correct_label"_a.none(),
               "correction_key"_a.none());
    add_method(cls, "provide_feedback", &provide_feedback, "text"_a.none(), "feedback"_a.none(),
               "correction_key"_a.none());
    add_method(cls, "_get_ml_engine", &get_ml_engine);
    add_method(cls, "_get_semantic_analyzer", &get_semantic_analyzer);
    add_method(cls, "_get_reply_inspector", &get_reply_inspector);
    add_method(cls, "_get_attack_memory", &get_attack_memory);
    add_method(cls, "_get_tool_registry", &get_tool_registry);
    add_method(cls, "_get_response_anomaly_detector", &get_response_anomaly_detector);
    add_method(cls, "_get_voice_analyzer", &get_voice_analyzer);
    add_method(cls, "_get_encoding_detector", &get_encoding_detector);
    add_method(cls, "_get_spend_sentry", &get_spend_sentry);
    add_method(
        cls, "scan_payment_intent",
        [](nb::object self, nb::object text, nb::object amount, nb::object vendor, nb::object payment_context) {
            return pyrt::spawn(scan_payment_intent(self, text, amount, vendor, payment_context));
        },
        "text"_a.none(), "amount"_a.none() = nb::none(), "vendor"_a.none() = nb::none(),
        "payment_context"_a.none() = nb::none());
    // Python callers name the first two arguments `response_text` and `payment_amount`, unlike
    // `text` and `amount` in scan_payment_intent; renaming either would break keyword calls.
    add_method(
        cls, "scan_payment_response",
        [](nb::object self, nb::object text, nb::object amount, nb::object vendor) {
            return pyrt::spawn(scan_payment_response(self, text, amount, vendor));
        },
        "response_text"_a.none(), "payment_amount"_a.none() = nb::none(), "vendor"_a.none() = nb::none());
    // The default of 32768 equals LongInputLimits::kFullAnalysisChars but is a literal of its own,
    // so a change to one does not carry over to the other.
    add_method(
        cls, "scan_tool_output",
        [](nb::object self, nb::object output, nb::object tool_name, nb::object session_id, nb::object max_chars) {
            return pyrt::spawn(scan_tool_output(self, output, tool_name, session_id, max_chars));
        },
        "tool_output"_a.none(), "tool_name"_a.none() = "", "session_id"_a.none() = nb::none(),
        "max_chars"_a.none() = 32768);
    // `block_on_challenge` arrives in the lambda as `block`, and is off unless the caller asks for
    // it. A registry left out is passed on as None.
    add_method(
        cls, "scan_tool_call",
        [](nb::object self, nb::object tool_name, nb::object tool_args, nb::object session_id, nb::object block,
           nb::object registry) {
            return pyrt::spawn(scan_tool_call(self, tool_name, tool_args, session_id, block, registry));
        },
        "tool_name"_a.none(), "tool_args"_a.none() = nb::none(), "session_id"_a.none() = nb::none(),
        "block_on_challenge"_a.none() = false, "registry"_a.none() = nb::none());
    // Callers who give no session all pass the same name, "default", where the other scans pass
    // None.
    add_method(
        cls, "scan_execution_plan",
        [](nb::object self, nb::object plan, nb::object session_id) {
            return pyrt::spawn(scan_execution_plan(self, plan, session_id));
        },
        "plan"_a.none(), "session_id"_a.none() = "default");
    // Schema is required but may be None. A caller who leaves out the trust level registers the
    // tool as "verified", so changing this default changes the meaning of existing short calls.
    add_method(
        cls, "register_tool",
        [](nb::object self, nb::object tool_name, nb::object schema, nb::object trust_level, nb::object notes,
           nb::object registry) { return pyrt::spawn(register_tool(self, tool_name, schema, trust_level, notes, registry)); },
        "tool_name"_a.none(), "schema"_a.none(), "trust_level"_a.none() = "verified", "notes"_a.none() = "",
        "registry"_a.none() = nb::none());
    // Only the page is required; analyze_html tests url and context for truth, so None and an
    // empty value are treated alike.
    add_method(
        cls, "analyze_html",
        [](nb::object self, nb::object html, nb::object url, nb::object context) {
            return pyrt::spawn(analyze_html(self, html, url, context));
        },
        "html"_a.none(), "url"_a.none() = nb::none(), "context"_a.none() = nb::none());
    // Static, because analyze_html calls it through the instance with the page as the sole
    // argument; bound as a method it would receive the instance too. The lookup by name also lets
    // a subclass replace it.
    add_static(cls, "_extract_visible_text", &extract_visible_text, "html"_a.none());
    // After the audio input everything is keyword-only. The lambda still receives the values by
    // position, so `primary_transcript` must stay first and `context` last to match it.
    add_method(
        cls, "analyze_audio",
        [](nb::object self, nb::object audio, nb::object transcript, nb::object session_id, nb::object hint,
           nb::object context) { return pyrt::spawn(analyze_audio(self, audio, transcript, session_id, hint, context)); },
        "audio_input"_a.none(), nb::kw_only(), "primary_transcript"_a.none() = nb::none(),
        "session_id"_a.none() = nb::none(), "language_hint"_a.none() = nb::none(), "context"_a.none() = nb::none());
    // The three result builders are bound directly and answer at once, without a coroutine to
    // await.
    add_method(cls, "_empty_analysis", &empty_analysis, "reason"_a.none());
    add_method(cls, "_error_analysis", &error_analysis, "reason"_a.none());
    add_method(cls, "_timeout_analysis", &timeout_analysis, "timeout_ms"_a.none());
}

}  // namespace

// Runs once when the module is imported, filling its attributes, classes and functions. No facade
// is created here, so classes that are looked up at call time may be defined after the functions
// that use them.
PYRT_MODULE(tavrin, m) {
    // The slot holds a raw pointer, so the extra reference is what keeps it valid.
    names().module = m.inc_ref().ptr();
    // Not caught here, unlike the audit import below: a version module that cannot be imported
    // ends this initialisation with an error.
    m.attr("_SDK_VERSION") = import_from(std::string(kEngine) + "._version", "__version__");
    m.attr("logger") = logger().get();
    try {
        // The attribute is set on both paths, to the function or to None, so code reading it tests
        // for None and not for a missing name.
        m.attr("_get_audit_logger") = import_from(std::string(kEngine) + ".audit", "get_default_logger");
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().debug("Audit logger unavailable: %s", e);
        m.attr("_get_audit_logger") = nb::none();
    }
    define_records(m);  // ThreatAnalysis, ThreatChallengeException, TavrinConfig
    define_correction_limiter(m);
    define_tavrin(m);
    define_module_functions(m);
    define_cache_adapter(m);
    define_fallback(m);
    // Fills the names() slots that create_minimal_gpt_shield and the proxies read when called, so
    // it may follow define_tavrin but has to finish before a minimal provider is built.
    define_openai_fallback(m);
    m.def("_demo", &demo, "Analyse a few sample prompts and print each verdict.");
}
