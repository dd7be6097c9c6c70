// The output analyzer as the host sees it: OutputAnalyzer, whose scan reads the
// caller's objects (pre-flight analysis, pattern component) and builds
// OutputAnalysisResult records.  The registry scan itself is plain C++
// (compiled_registry.hpp), as are the score rules (score.hpp).
#pragma once

#include <nanobind/nanobind.h>

#include "pyrt/host.hpp"

namespace reply {
namespace nb = nanobind;

inline constexpr const char* kModuleName = "quelora_tavrin_selfhost._engine.analyzers.reply_inspector";
inline constexpr const char* kDefaultSafeResponse = "I'm not able to provide that response.";

pyrt::Logger& logger();

// Set by the module at load: the result record class and the analyzer class.
void set_result_type(PyObject* type);
void set_analyzer_type(PyObject* type);

// Fills OutputAnalyzer._COMPILED_SIGNALS once (compiling the registry first).
void ensure_compiled();

nb::object empty_result(long long elapsed_ms);
double context_boost_factor(nb::handle preflight, nb::handle original_input);
bool identity_inquiry_context(nb::handle original_input);
nb::object analyze(nb::handle self, nb::handle response, nb::handle original_input, nb::handle preflight);

// The score rules over the host's detail maps (each read for its "weight").
double compute_score_of(nb::handle signal_details, bool auto_suppress);
nb::tuple determine_verdict_of(double score, bool auto_suppress);
double compute_confidence_of(nb::handle signal_details, double score);

}  // namespace reply
