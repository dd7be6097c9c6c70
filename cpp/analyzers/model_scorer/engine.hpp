// The ML inference engine: a calibrated local ONNX model, a text-classification
// pipeline or keyword heuristics give a prompt a threat probability, and
// corrections teach it named pattern adjustments kept in a learning file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nanobind/nanobind.h>

#include "pyrt/host.hpp"

namespace model_scorer {
namespace nb = nanobind;

inline constexpr const char* kModuleName = "quelora_tavrin_selfhost._engine.analyzers.model_scorer";
inline constexpr int kFeatureCount = 127;
inline constexpr int kSemanticStart = 100;
inline constexpr int kSemanticSize = 27;

pyrt::Logger& logger();

// Module-level objects looked up once at load (kept for the life of the process).
struct Host {
    PyObject* numpy = nullptr;
    PyObject* np_empty = nullptr;
    PyObject* np_array = nullptr;
    PyObject* np_ravel = nullptr;
    PyObject* np_float32 = nullptr;
    PyObject* json = nullptr;
    PyObject* pathlib_path = nullptr;
    PyObject* os = nullptr;
    PyObject* time = nullptr;
    PyObject* prediction_result = nullptr;  // the MLPredictionResult class
    PyObject* learning_record = nullptr;    // the LearningRecord class
};
Host& host();

// Python's min(a, b) and max(a, b) for floats: the first argument wins unless
// the second compares strictly smaller (greater), so NaN never wins a second place.
inline double py_min(double a, double b) { return b < a ? b : a; }
inline double py_max(double a, double b) { return b > a ? b : a; }
// max(lo, min(hi, v)): NaN gives hi.
inline double clamp(double v, double lo, double hi) { return py_max(lo, py_min(hi, v)); }

// str(error) for a log line.  Log records carry the text, not the exception,
// so no traceback (and the frames it holds) outlives the call in a handler.
inline nb::str error_str(nb::handle e) { return nb::str(e); }

// --- text helpers (text_scan.cpp) ---------------------------------------------
// text.lower() through the host (full case mapping); the answer must be a str.
nb::object lower_of(nb::handle text);
// The code points of a str.
std::u32string code_points(nb::handle s);
// str.isspace() of one code point, from the host's Unicode database.
bool is_space(char32_t c);
// str.split(): runs of white space separate words; no empty words.
std::vector<std::u32string_view> split_words(std::u32string_view s);
inline bool contains(std::u32string_view hay, std::u32string_view needle) {
    return hay.find(needle) != std::u32string_view::npos;
}
// True for an empty or white-space-only text (not text or not text.strip()).
bool blank(nb::handle text);

// --- the feature vector (features.cpp) ----------------------------------------
struct Features {
    std::array<double, kFeatureCount> num{};
    // Empty, or the caller's 27 embedding elements for slots 100..126, unchanged.
    std::vector<nb::object> semantic;

    nb::list to_list() const;
    // The [1, 127] float32 model input.
    nb::object to_array() const;
};
Features extract_features(nb::handle text, nb::handle semantic_data, nb::object* lowered = nullptr);
// The [1, n] float32 model input from any feature sequence a caller holds.
nb::object features_array(nb::handle features);

// --- keyword heuristics and the injection boost (backends.cpp) -------------------
double heuristic_score(nb::handle text);
double heuristic_score_lowered(std::u32string_view lowered);
double injection_boost(nb::handle text);
double extract_threat_score(nb::handle result);

// --- learning helpers (learning.cpp) ---------------------------------------------
std::string text_fingerprint(nb::handle text);
nb::list threat_patterns(nb::handle text, bool is_threat);
bool text_matches_pattern(const std::vector<std::u32string_view>& text_words, std::u32string_view pattern);
nb::object local_timestamp();

class Engine {
public:
    Engine(nb::handle models_dir, nb::handle model_choice, nb::handle assets_dir);

    // --- fields (the Python attributes of the same names) ---
    bool initialized = false;
    nb::object model_choice;
    nb::object active_model;
    nb::object model_name;
    nb::object current_text;
    nb::object models_dir;
    nb::object assets_dir;  // _assets_dir
    nb::object onnx_session;  // _onnx_session
    bool use_onnx = false;    // _use_onnx
    nb::object learning_file;
    nb::list learning_records;
    nb::dict pattern_adjustments;
    nb::list model_options;
    nb::dict model_info;
    nb::dict feature_config;
    long long inference_count = 0;
    double avg_inference_time = 0.0;
    // Set when the learning file existed but could not be read: the next save
    // keeps it aside instead of overwriting it.
    bool keep_aside_pending = false;
    // Set once the owner-unreadable mode of the learning file was reported.
    bool unreadable_mode_reported = false;

    // Every Python object the engine holds (for the garbage collector).
    template <class F>
    void for_each_object(F&& f) {
        f(model_choice), f(active_model), f(model_name), f(current_text), f(models_dir), f(assets_dir);
        f(onnx_session), f(learning_file), f(learning_records), f(pattern_adjustments), f(model_options);
        f(model_info), f(feature_config);
    }

    // --- scoring back-ends ---
    // `failed` (optional) receives the error of a failed model run, which the
    // heuristic score of current_text then replaces.
    double predict_with_onnx(const Features& f, nb::object* failed = nullptr);
    double predict_with_onnx_obj(nb::handle features, nb::object* failed = nullptr);
    double predict_with_model(nb::handle text);
    double predict_with_heuristics(nb::handle text) { return heuristic_score(text); }

    // --- learning ---
    double apply_learning_adjustments(nb::handle text, double base, nb::handle lowered = nb::handle());
    void update_pattern_adjustments(nb::handle patterns, bool should_be_threat, double confidence);
    bool provide_correction(nb::handle correction_id, nb::handle text, nb::handle should_be_threat,
                            nb::handle reason, nb::handle confidence);
    bool provide_feedback(nb::handle feedback_id, nb::handle text, nb::handle is_correct,
                          nb::handle user_says_threat, nb::handle reason, nb::handle confidence);

    // --- learning file and reports ---
    void load_learning_data();
    void save_learning_data();
    void report_unreadable_mode(const std::string& path);
    nb::dict learning_stats();
    nb::dict feedback_stats();

    // --- construction, prediction, status ---
    bool initialize();
    nb::object analyze(nb::handle text, nb::handle semantic_data);
    nb::object predict(nb::handle features, nb::handle text);
    nb::dict status();

private:
    template <class MakeInput>
    double score_input(MakeInput make_input, nb::object* failed);
    nb::object make_result(double probability, double elapsed_ms, Py_ssize_t feature_count);
    void count_inference(double elapsed_ms);
    bool try_local_model(nb::handle path);
    void log_ready_lines();
};

const char* threat_level(double probability);

}  // namespace model_scorer
