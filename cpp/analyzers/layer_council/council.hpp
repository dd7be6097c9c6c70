// The threat detection orchestrator (ThreatDetector) and its vote adapters.
//
// The detector is a Python-visible class whose state lives in its instance
// dictionary (`layers`, `layer_weights`, `thresholds`, `stats`, ...), so the
// application, the facade and the tests see and change the same maps the C++
// code reads.  Operations that callers may replace (the `_vote_*` adapters,
// `initialize`, the consensus steps) are always reached through attribute
// lookup on the instance.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

#define COUNCIL_FUNCTIONS 1
#include "analyzers/layer_council/layer_table.hpp"

namespace council {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.layer_council";
inline constexpr const char* kPackage = "quelora_tavrin_selfhost._engine.analyzers";

// The C++ side of a ThreatDetector instance: only what must not be visible as
// an attribute (the initialisation that overlapping callers share).
struct Detector {
    nb::object init_pending;  // asyncio future of the running first initialisation, or null
};

// --- layer table (layer_table.hpp) -------------------------------------------
// The rows with this module's adapters and builders.
inline constexpr double kCrossModalMinConf = 0.45;
inline constexpr double kCrossModalBoost = 0.20;
inline constexpr double kCrossModalWeight = 1.6;
inline constexpr double kOverallScoreMax = 10.0;

// The rows in the collector's order (rows that are never asked left out).
const std::vector<const LayerRow*>& vote_order();
// The rows with an optional construction step, in the steps' order.
const std::vector<const LayerRow*>& build_order();

// --- module set-up (records.cpp) ------------------------------------------------
void init_module(nb::module_& m);
nb::handle layer_vote_type();
nb::handle result_type();
// Builds a LayerVote with every field given by name.
nb::object make_vote(nb::handle layer, nb::handle vote, nb::handle confidence, nb::handle weight,
                     nb::handle details, nb::handle analysis_time_ms);
// Resolves a sibling component class by name through the class-name table;
// a missing module or name raises the host's ImportError.
nb::object resolve(const char* class_name, nb::handle table = nb::handle());

// --- logging --------------------------------------------------------------------
nb::handle logger();
bool log_enabled(int level);
// A finished message (no %-arguments: the host does not format it).
void log_msg(int level, nb::handle msg);
void log_msg(int level, std::string_view utf8);
// A %-format handed to the host's logging with its arguments.
template <class... A>
void log_fmt(int level, const char* fmt, A&&... args) {
    if (!log_enabled(level)) return;
    logger().attr("log")(level, fmt, std::forward<A>(args)...);
}

// --- host helpers (helpers.cpp) ---------------------------------------------------
// An attribute or key name made into an interned Python string on first use
// (kept for the life of the process), so hot lookups neither build nor hash
// a new string each time.
class Name {
public:
    constexpr explicit Name(const char* s) : s_(s) {}
    nb::handle get() const {
        if (!p_) p_ = PyUnicode_InternFromString(s_);
        if (!p_) throw nb::python_error();
        return p_;
    }
    const char* c_str() const { return s_; }

private:
    const char* s_;
    mutable PyObject* p_ = nullptr;
};
nb::object attr(nb::handle o, const Name& n);
// The interned Python string of a literal (cached by its address).
nb::handle interned(const char* literal);
// getattr(o, literal) through the interned name.
nb::object attr(nb::handle o, const char* literal);
// fn(*positional, **{name: value}) with the keyword names taken from the
// interned literals (no new name strings per call).
using Kw = std::pair<const char*, nb::handle>;
nb::object call_kw(nb::handle fn, std::initializer_list<nb::handle> positional, std::initializer_list<Kw> keywords);
nb::object map_get(nb::handle m, const Name& key, nb::handle dflt = nb::none());
void map_set(nb::handle m, const Name& key, nb::handle value);

double wall_seconds();  // time.time()
// m.get(key, dflt): exact dicts directly, any other object through its `get`.
nb::object map_get(nb::handle m, const char* key, nb::handle dflt = nb::none());
bool map_contains(nb::handle m, const char* key);
void map_set(nb::handle m, const char* key, nb::handle value);
// obj == "text" with the host's equality (exact for str).
bool eq(nb::handle obj, const char* text);
// seq[:n] and len(seq).
nb::object head(nb::handle seq, Py_ssize_t n);
Py_ssize_t length(nb::handle o);
// text.strip() == "" (a non-string raises as the host does).
bool is_blank(nb::handle text);
bool is_dict(nb::handle o);
bool is_mapping(nb::handle o);
// Rich comparisons with the host's semantics (errors propagate).
bool gt(nb::handle a, nb::handle b);
bool ge(nb::handle a, nb::handle b);
// str(x) as a Python object.
nb::object str_of(nb::handle x);
// a * b with the host's arithmetic.
nb::object mul(nb::handle a, nb::handle b);
// float(x) with the host's conversion.
double as_double(nb::handle o);
nb::object py_float(double v);
// Python max(a, b) / min(a, b) on doubles (NaN behaves as in the host).
inline double py_max(double a, double b) { return b > a ? b : a; }
inline double py_min(double a, double b) { return b < a ? b : a; }
// Python max(a, b) / min(a, b) on any objects (the first wins a tie).
nb::object max_obj(nb::handle a, nb::handle b);
nb::object min_obj(nb::handle a, nb::handle b);
// round(x, n) as the host rounds; round_obj leaves an int an int.
double py_round(double x, int n);
nb::object round_obj(nb::handle x, int n);
// '%.nf' % x
std::string fixed(double x, int n);
// format(x, spec) through the host.
std::string format(nb::handle x, const char* spec);
// A host text put together from pieces: literals and UTF-8 strings are
// decoded, host objects are taken with str(), so lone surrogates in them
// survive as they would in the host's own string formatting.
class Text {
public:
    Text& operator<<(const char* s);
    Text& operator<<(const std::string& s);
    Text& operator<<(nb::handle o);
    nb::str str() const;

private:
    nb::list parts_;
};
// Title-case of a layer key ("ml" -> "Ml", "visual_ocr" -> "Visual_Ocr").
std::string title(std::string_view key);
std::string uuid4_hex();
// Local time: "%Y-%m-%d %H:%M:%S" and the hour.
std::string local_timestamp();
int local_hour();
// UTF-8 of a layer key or vote string; a non-string becomes a key that matches nothing.
std::string key_text(nb::handle o);

// self.layers[key] (a missing key raises), self.layers.get(key), self.layer_weights[key].
nb::object layer_at(nb::handle self, const char* key);
nb::object layer_get(nb::handle self, const char* key);
nb::object weight_of(nb::handle self, const char* key);

// --- operations -------------------------------------------------------------------
// table.cpp
void construct(nb::handle self, nb::handle models_dir, nb::handle assets_dir);
nb::object get_model_versions(nb::handle self);
// construction.cpp
pyrt::Co initialize(nb::object self, nb::dict layer_configs);
void log_layer_status(nb::handle self);
// collector.cpp
pyrt::Co collect_layer_votes(nb::object self, nb::object text, nb::object metadata);
// consensus.cpp
nb::object calculate_consensus(nb::handle self, nb::handle votes);
double get_vote_value(nb::handle vote);
const char* determine_threat_level(double score);
double calculate_agreement(nb::handle votes);
// reasoning.cpp
nb::list generate_reasoning(nb::handle self, nb::handle votes, nb::handle verdict, double score);
// fusion.cpp
nb::object cross_modal_fusion(nb::handle votes);
// statistics.cpp
nb::dict initial_stats();
void update_stats(nb::handle self, nb::handle decision, nb::handle analysis_time, nb::handle votes);
nb::object get_statistics(nb::handle self);
// road.cpp
pyrt::Co analyze(nb::object self, nb::object text, nb::object metadata);
nb::object empty_result(nb::handle reason);
// tuning.cpp
nb::object get_layer_weights(nb::handle self);
void update_layer_weights(nb::handle self, nb::handle new_weights);
void update_thresholds(nb::handle self, nb::handle new_thresholds);
pyrt::Co provide_ml_correction(nb::object self, nb::object correction_id, nb::object text,
                               nb::object should_be_threat, nb::object reason, nb::object confidence);
// adapters_text.cpp
pyrt::Co vote_patterns(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_semantic(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_behavioral(nb::object self, nb::object text, nb::object metadata);
// adapter_ml.cpp
pyrt::Co vote_ml(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes);
nb::dict extract_behavioral_data(nb::handle votes);
nb::dict extract_semantic_data(nb::handle votes);
nb::dict extract_technical_data(nb::handle metadata);
// adapters_source.cpp
pyrt::Co vote_indirect(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_context(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes);
pyrt::Co vote_scanner(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes);
// adapter_multilingual.cpp
pyrt::Co vote_multilingual(nb::object self, nb::object text, nb::object metadata, nb::object lang_result);
// reanalysis.cpp
struct Rescore {
    nb::object max_pattern;   // highest pattern threat_score (as the component gave it)
    nb::object max_semantic;  // highest semantic_score
    nb::list excerpts;        // first 80 characters of texts rated MEDIUM or above
    nb::object norm_pattern, norm_semantic, composite;
};
// The per-text step: pattern then semantic layer on one text, each guarded.
// `skip_blank` drops texts of white space only; `take_excerpt` collects excerpts.
pyrt::Co rescore_text(nb::object self, nb::object text, std::shared_ptr<Rescore> acc, bool skip_blank,
                      bool take_excerpt);
void normalise(Rescore& acc);
std::shared_ptr<Rescore> new_rescore();
pyrt::Co reanalyze_texts(nb::object self, nb::object texts);
// Vote of the media adapters that re-score extracted texts whole.
struct MediaVote {
    const char* vote;
    double confidence;
};
MediaVote media_vote(double composite, double max_pattern);
// adapters_agentic.cpp
pyrt::Co vote_tool_output(nb::object self, nb::object tool_output_data, nb::object metadata);
pyrt::Co vote_tool_call(nb::object self, nb::object tool_call_data, nb::object metadata);
pyrt::Co vote_agentic_execution(nb::object self, nb::object plan_data, nb::object metadata);
// adapter_encoding.cpp
pyrt::Co vote_encoding(nb::object self, nb::object text, nb::object metadata);
// demo.cpp
nb::object run_demo();

}  // namespace council
