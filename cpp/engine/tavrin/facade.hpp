// The application's entry module: the facade `Tavrin`, its records, its
// fallback orchestrator, its correction gate and its provider registry.
//
// Every class of this module is a plain host class (built with the host's
// `type`) whose methods are C++ functions: instances keep their state in
// their own attribute dictionary, so applications and tests can read, set and
// patch any member, and subclasses behave as the host's classes do.  The
// facade calls its own operations through attribute look-ups for the same
// reason.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace tavrin {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.tavrin";
inline constexpr const char* kEngine = "quelora_tavrin_selfhost._engine";

// The module logger ("quelora_tavrin_selfhost._engine.tavrin").
pyrt::Logger& logger();

// Objects the module creates at load and keeps for the life of the process
// (leaked on purpose: they must outlive the interpreter's own teardown).
struct Names {
    PyObject* module = nullptr;
    PyObject* ThreatAnalysis = nullptr;
    PyObject* TavrinConfig = nullptr;
    PyObject* CorrectionRateLimiter = nullptr;
    PyObject* CacheAdapter = nullptr;
    PyObject* SimpleOrchestrator = nullptr;
    PyObject* Result = nullptr;
    PyObject* Vote = nullptr;
    PyObject* MinimalOpenAIProvider = nullptr;
    PyObject* MinimalProtectedOpenAIClient = nullptr;
    PyObject* ProtectedChat = nullptr;
    PyObject* ProtectedCompletions = nullptr;
};
Names& names();
inline nb::handle h(PyObject* p) { return nb::handle(p); }

// --- small host helpers (host_calls.cpp) ----------------------------------
nb::object asyncio();
nb::object builtins();
// A module global of this module, read at the moment of use.
nb::object module_attr(const char* name);
// importlib.import_module(name), so modules injected into sys.modules count.
nb::object import_module(const std::string& name);
// `from <module> import <name>`: a missing attribute raises ImportError as the
// host's import statement does.
nb::object import_from(const std::string& module, const char* name);
// Runs `fn`; when it raises an ImportError (ModuleNotFoundError included) the
// error instance is stored in `*import_error` and null is returned.  Any other
// error passes.
template <class F>
nb::object catch_import_error(F&& fn, nb::object* import_error) {
    try {
        return fn();
    } catch (nb::python_error& e) {
        if (!e.matches(PyExc_ImportError)) throw;
        *import_error = pyrt::exception_of(e);
        return nb::object();
    }
}
bool is_instance(nb::handle obj, PyObject* type);
// `key in container`.
bool has_key(nb::handle container, const char* key);
// The host's text form: str(o).
nb::str text_of(nb::handle o);
// "".join / str + str through the host.
nb::object concat(nb::handle a, nb::handle b);
// "".join of the parts, each taken as str(part).
nb::str join_text(std::initializer_list<nb::handle> parts);
// A new instance of a host class by keyword: cls(**kw).
nb::object call_kw(nb::handle cls, nb::dict kw);
// list(iterable): a new list (nb::list(obj) would only re-label obj).
nb::list list_of(nb::handle iterable);
// A shallow copy of a mapping as a new dict.
nb::dict dict_copy(nb::handle mapping);
// time.time() and time.monotonic() in seconds.
double wall_clock();
double monotonic_clock();

// --- class building (host_calls.cpp) ---------------------------------------
// A new host class `name(base)` in module `m`.
nb::object make_class(nb::module_& m, const char* name, nb::handle base, const char* doc);
template <class F, class... Extra>
void add_method(nb::handle cls, const char* name, F&& f, const Extra&... extra) {
    nb::object fn = nb::cpp_function(std::forward<F>(f), nb::scope(cls), nb::name(name), nb::is_method(),
                                     extra...);
    nb::setattr(cls, name, fn);
}
template <class F, class... Extra>
void add_static(nb::handle cls, const char* name, F&& f, const Extra&... extra) {
    nb::object fn = nb::cpp_function(std::forward<F>(f), nb::scope(cls), nb::name(name), extra...);
    nb::setattr(cls, name, builtins().attr("staticmethod")(fn));
}

// --- records (records.cpp) ---------------------------------------------------
void define_records(nb::module_& m);
nb::object empty_analysis(nb::object self, nb::object reason);
nb::object error_analysis(nb::object self, nb::object reason);
nb::object timeout_analysis(nb::object self, nb::object timeout_ms);

// --- construction and initialisation (construction.cpp) ----------------------
void tavrin_init(nb::object self, nb::object config, nb::kwargs kwargs);
nb::object load_config(nb::object self, nb::object config, nb::kwargs kwargs);
pyrt::Co initialize(nb::object self);
pyrt::Co ensure_initialized(nb::object self);

// --- the analysis road (road.cpp) --------------------------------------------
pyrt::Co analyze(nb::object self, nb::object text, nb::object context, nb::object images);
nb::dict build_system_confidence(nb::object self, nb::object votes, nb::object verdict, nb::object layers_total);

// --- result cache (cache.cpp) --------------------------------------------------
void define_cache_adapter(nb::module_& m);
nb::object get_cache(nb::object self);
nb::str cache_key(nb::object self, nb::object text, nb::object source_type);

// --- fallback orchestrator and keyword check (fallback.cpp, fallback_scoring.cpp)
void define_fallback(nb::module_& m);
nb::object create_simple_orchestrator(nb::object self);
nb::object simple_threat_check(nb::object self, nb::object text);

// --- component getters (getters.cpp) -------------------------------------------
nb::object get_ml_engine(nb::object self);
nb::object get_semantic_analyzer(nb::object self);
nb::object get_reply_inspector(nb::object self);
nb::object get_attack_memory(nb::object self);
nb::object get_tool_registry(nb::object self);
nb::object get_response_anomaly_detector(nb::object self);
nb::object get_voice_analyzer(nb::object self);
nb::object get_encoding_detector(nb::object self);
nb::object get_spend_sentry(nb::object self);

// --- payment scans (payment_scans.cpp) ------------------------------------------
pyrt::Co scan_payment_intent(nb::object self, nb::object text, nb::object amount, nb::object vendor,
                             nb::object payment_context);
pyrt::Co scan_payment_response(nb::object self, nb::object response_text, nb::object payment_amount,
                               nb::object vendor);

// --- agent scans and tool registration (tool_scans.cpp) ---------------------------
pyrt::Co scan_tool_output(nb::object self, nb::object tool_output, nb::object tool_name, nb::object session_id,
                          nb::object max_chars);
pyrt::Co scan_tool_call(nb::object self, nb::object tool_name, nb::object tool_args, nb::object session_id,
                        nb::object block_on_challenge, nb::object registry);
pyrt::Co scan_execution_plan(nb::object self, nb::object plan, nb::object session_id);
pyrt::Co register_tool(nb::object self, nb::object tool_name, nb::object schema, nb::object trust_level,
                       nb::object notes, nb::object registry);

// --- web pages (html_scans.cpp) --------------------------------------------------
pyrt::Co analyze_html(nb::object self, nb::object html, nb::object url, nb::object context);
nb::object extract_visible_text(nb::object html);

// --- audio scan (audio_scan.cpp) ------------------------------------------------
pyrt::Co analyze_audio(nb::object self, nb::object audio_input, nb::object primary_transcript, nb::object session_id,
                       nb::object language_hint, nb::object context);

// --- correction gate (correction.cpp) ------------------------------------------
void define_correction_limiter(nb::module_& m);
bool check_correction_key(nb::object self, nb::object provided);
// Corrections and feedback for the ML engine (corrections.cpp).
nb::object provide_correction(nb::object self, nb::object text, nb::object correct_label, nb::object correction_key);
nb::object provide_feedback(nb::object self, nb::object text, nb::object feedback, nb::object correction_key);

// --- statistics and run-time configuration (stats.cpp) -------------------------
nb::dict get_stats(nb::object self);
void configure(nb::object self, nb::kwargs kwargs);

// --- provider registry and wrapping (providers.cpp) ----------------------------
void setup_providers(nb::object self);
nb::object wrap(nb::object self, nb::object client, nb::object provider);
nb::str detect_provider(nb::object self, nb::object client);

// --- minimal OpenAI fallback provider (openai_fallback.cpp) --------------------
void define_openai_fallback(nb::module_& m);
void create_minimal_gpt_shield(nb::object self);

// --- module functions (module_functions.cpp) -----------------------------------
void define_module_functions(nb::module_& m);

// --- response analysis (response.cpp) -----------------------------------------
pyrt::Co analyze_response(nb::object self, nb::object response, nb::object original_input, nb::object preflight,
                          nb::object session_id, nb::object auto_learn, nb::object detect_anomaly);

// --- demonstration (demo.cpp) ---------------------------------------------------
int demo();

}  // namespace tavrin
