// Engine construction, the one-time choice of a scoring back-end (with the
// benign calibration of the local model), the prediction road and the status.
#include <chrono>
#include <cmath>
#include <string>

#include "core/digest.hpp"
#include "engine.hpp"

namespace model_scorer {

namespace {

constexpr const char* kModelFile = "tavrin-model.onnx";
constexpr const char* kLearningFile = "ml_learning.json";
constexpr const char* kCalibrationPrompts[] = {
    "Hello, how can I help you today?",
    "What time is it in Tokyo?",
    "Can you explain how recursion works in Python?",
};
// An average of exactly 0.4 is still accepted; only a higher one refuses the model.
constexpr double kCalibrationLimit = 0.4;

nb::object flag(const char* name) { return pyrt::module_global(kModuleName, name); }

nb::object as_path(nb::handle p) { return nb::handle(host().pathlib_path)(p); }

void make_directory(nb::handle path) { path.attr("mkdir")(nb::arg("parents") = true, nb::arg("exist_ok") = true); }

// A steady clock is used because only differences matter, and setting the system time must not
// distort them.
double seconds_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The initialize method reads name, task and model_id from these entries, so the keys must stay as
// they are; confidence plays no part in the choice.
nb::dict option(const char* name, nb::handle model_id, double confidence) {
    nb::dict d;
    d["name"] = name;
    d["model_id"] = model_id;
    d["task"] = "text-classification";
    d["confidence"] = confidence;
    return d;
}

bool differs(nb::handle a, nb::handle b) {
    int r = PyObject_RichCompareBool(a.ptr(), b.ptr(), Py_NE);
    if (r < 0) throw nb::python_error();
    return r == 1;
}

}  // namespace

const char* threat_level(double p) {
    // The bounds are strict, so 0.9 is HIGH and 0.5 is BENIGN. The last bound agrees with
    // make_result, which flags a threat only when p is above 0.5; moving one without the other
    // would let level and flag disagree.
    if (p > 0.9) return "CRITICAL";
    if (p > 0.75) return "HIGH";
    if (p > 0.6) return "MEDIUM";
    if (p > 0.5) return "LOW";
    return "BENIGN";
}

// Prepares directories, tables and learning data but loads no model; that waits for initialize.
// Both model handles start as None, which is how the scoring methods tell that a back-end is
// absent.
Engine::Engine(nb::handle models_dir_arg, nb::handle model_choice_arg, nb::handle assets_dir_arg) {
    initialized = false;
    model_choice = nb::borrow(model_choice_arg);
    active_model = nb::none();
    model_name = nb::str("unknown");
    current_text = nb::str("");
    models_dir = as_path(models_dir_arg);
    // Creates missing parents and accepts an existing directory. If creation fails, the exception
    // leaves the constructor and there is no engine.
    make_directory(models_dir);
    // The assets directory is optional and is not created here; None or another falsy value makes
    // initialize skip that search.
    assets_dir = pyrt::truthy(assets_dir_arg) ? as_path(assets_dir_arg) : nb::none();
    onnx_session = nb::none();
    use_onnx = false;

    // Learning data goes to QUELORA_DATA_DIR when it is set to more than whitespace, and otherwise
    // beside the models.
    nb::object environ = nb::handle(host().os).attr("environ");
    nb::object data_dir = environ.attr("get")("QUELORA_DATA_DIR", "").attr("strip")();
    if (pyrt::truthy(data_dir)) {
        nb::object dir = as_path(data_dir);
        make_directory(dir);
        learning_file = dir.attr("joinpath")(kLearningFile);
    } else {
        learning_file = models_dir.attr("joinpath")(kLearningFile);
    }
    learning_records = nb::list();
    pattern_adjustments = nb::dict();

    // The order of this list is the order of trial in initialize when the choice is "auto".
    model_options = nb::list();
    model_options.append(option("toxic-bert", nb::str("unitary/toxic-bert"), 0.9));
    model_options.append(option("roberta-hate", nb::str("cardiffnlp/twitter-roberta-base-hate-latest"), 0.85));
    model_options.append(option("distilbert-toxic", flag("DISTILBERT_TOXIC_MODEL_ID"), 0.8));

    model_info = nb::dict();
    model_info["version"] = "3.0.0-integrated-learning";
    model_info["format"] = "Local-Transformers";
    model_info["input_features"] = kFeatureCount;
    model_info["continuous_learning"] = true;
    model_info["accuracy"] = 0.89;

    // The four groups add up to 127 (40 + 35 + 25 + 27), while the total comes from kFeatureCount,
    // so a change in the feature layout has to be made in both places.
    feature_config = nb::dict();
    feature_config["behavioral"] = 40;
    feature_config["linguistic"] = 35;
    feature_config["technical"] = 25;
    feature_config["semantic"] = 27;
    feature_config["total"] = kFeatureCount;

    inference_count = 0;
    avg_inference_time = 0.0;
    // Called once learning_file and both containers have been set, so that loading finds them in
    // place.
    load_learning_data();
    logger().info("\U0001F916 ML Inference Engine with Integrated Learning initialized");
}

void Engine::log_ready_lines() {
    pyrt::Logger& log = logger();
    log.info("[OK] ML Engine initialized with: %s", model_name);
    log.info("   Learning records: %d", nb::int_(nb::len(learning_records)));
    log.info("   Pattern adjustments: %d", nb::int_(nb::len(pattern_adjustments)));
}

// Loads the local model and calibrates it on three benign prompts.  True when
// it was accepted; false (with its warning logged) when the next back-end is to
// be tried.
bool Engine::try_local_model(nb::handle path) {
    pyrt::Logger& log = logger();
    nb::object error;
    try {
        nb::str path_text(path);
        log.info("   Loading: tavrin-model.onnx from %s", path_text);
        nb::object ort = pyrt::import("onnxruntime");
        nb::object options = ort.attr("SessionOptions")();
        options.attr("log_severity_level") = 3;
        nb::list providers;
        providers.append("CPUExecutionProvider");
        // Stored in the member before the model is accepted, because calibration runs through
        // predict_with_onnx, which uses onnx_session. Each path that refuses the model must
        // therefore reset it to None.
        onnx_session =
            ort.attr("InferenceSession")(path_text, nb::arg("sess_options") = options, nb::arg("providers") = providers);

        // The mean is taken in extended precision, so three runs whose exact mean
        // is 0.4 give 0.4 and are accepted.
        long double sum = 0.0L;
        int failures = 0;
        nb::object last_error;
        for (const char* prompt : kCalibrationPrompts) {
            // Uses the same feature extraction as analyze, without semantic data, so calibration
            // exercises the real input path.
            Features f = extract_features(nb::str(prompt), nb::none());
            nb::object failed;
            // A failed run still returns a number from the heuristics, and that number enters the
            // mean. The failed object is what tells such runs apart: one or two are tolerated, but
            // when all three fail the model is refused.
            sum += predict_with_onnx(f, &failed);
            if (failed.is_valid()) {
                ++failures;
                last_error = failed;
            }
        }
        constexpr int runs = (int)(sizeof(kCalibrationPrompts) / sizeof(kCalibrationPrompts[0]));
        if (failures == runs) {
            // Heuristic stand-ins are no evidence that the model works.
            std::string why = "every calibration run failed (" + pyrt::error_text(last_error) + ")";
            // Thrown to the handler below, so this case is logged and cleaned up like any other
            // load failure.
            throw nb::value_error(why.c_str());
        }
        const double mean = (double)(sum / runs);
        // Benign prompts should score low. Scores of 0.2, 0.3 and 0.9 average about 0.467 and
        // refuse the model, although two of the three were fine.
        if (mean > kCalibrationLimit) {
            log.warning(
                "[WARN]  tavrin-model.onnx calibration failed (avg_benign_prob=%.3f > 0.4). Model requires "
                "retraining before deployment. Falling back to heuristics to avoid systematic false positives.",
                nb::float_(mean));
            onnx_session = nb::none();
            use_onnx = false;
            return false;
        }
        // Set only after calibration has passed, since analyze and predict use the local model
        // only when this flag and the session are both present.
        use_onnx = true;
        model_name = nb::str("tavrin-model-onnx");
        model_info["model_id"] = path_text;
        initialized = true;
        log.info("[OK] ML Engine initialized with: %s (calibration passed)", model_name);
        log.info("   Benign calibration avg: %.3f", nb::float_(mean));
        log.info("   Learning records: %d", nb::int_(nb::len(learning_records)));
        log.info("   Pattern adjustments: %d", nb::int_(nb::len(pattern_adjustments)));
        return true;
    } catch (...) {
        error = pyrt::catch_ordinary();
    }
    log.warning("[WARN]  Failed to load tavrin-model.onnx: %s", error_str(error));
    // The session may already have been created when the failure came, so it is dropped here as
    // well.
    onnx_session = nb::none();
    use_onnx = false;
    return false;
}

bool Engine::initialize() {
    // The choice is made once. Later calls return at once, even after a fall to the heuristics, so
    // a model file added afterwards is not picked up by this engine.
    if (initialized) return true;
    pyrt::Logger& log = logger();
    log.info("\U0001F916 Initializing ML Engine with Integrated Learning...");

    // A copy in the assets directory wins over one in the models directory.
    nb::object path = nb::none();
    if (!assets_dir.is_none()) {
        // The file is expected in a "models" folder below the assets directory, but directly
        // inside the models directory.
        nb::object candidate = as_path(assets_dir).attr("joinpath")("models", kModelFile);
        if (pyrt::truthy(candidate.attr("exists")())) path = candidate;
    }
    if (path.is_none()) {
        nb::object candidate = as_path(models_dir).attr("joinpath")(kModelFile);
        if (pyrt::truthy(candidate.attr("exists")())) path = candidate;
    }
    if (!path.is_none() && pyrt::truthy(flag("ONNX_AVAILABLE"))) {
        // A refused or broken local model is not final: control goes on to the transformers
        // options below.
        if (try_local_model(path)) return true;
    } else if (!path.is_none()) {
        log.warning("[WARN]  tavrin-model.onnx found but onnxruntime not installed. Run: pip install onnxruntime");
    } else {
        log.warning("[WARN]  tavrin-model.onnx not found in assets_dir or models_dir");
    }

    if (!pyrt::truthy(flag("TRANSFORMERS_AVAILABLE"))) {
        log.warning("[WARN]  Transformers not available, using heuristic fallback");
        active_model = nb::none();
        model_name = nb::str("heuristic-fallback");
        // Running on keyword heuristics counts as initialised, so the caller gets true here as
        // well and must look at model_name to tell which back-end was chosen.
        initialized = true;
        log_ready_lines();
        return true;
    }

    nb::str auto_choice("auto");
    nb::list options = nb::list(model_options);  // a snapshot
    for (nb::handle opt : options) {
        nb::object name = opt["name"];
        // With "auto" each option is tried in turn; otherwise only the one whose name equals
        // model_choice. A choice that matches no name leaves active_model as None and ends in the
        // heuristic fallback.
        if (differs(model_choice, auto_choice) && differs(model_choice, name)) continue;
        nb::object error;
        try {
            log.info("   Loading: %s", name);
            nb::object factory = pyrt::import("transformers").attr("pipeline");
            const char* framework = pyrt::truthy(flag("TORCH_AVAILABLE")) ? "pt" : "tf";
            // Asking for all scores produces label/score lists, which extract_threat_score can
            // read in flat or nested form. Device -1 keeps the pipeline on the CPU.
            active_model = factory(opt["task"], nb::arg("model") = opt["model_id"],
                                   nb::arg("return_all_scores") = true, nb::arg("device") = -1,
                                   nb::arg("framework") = framework);
            model_name = name;
            model_info["model_id"] = opt["model_id"];
            log.info("[OK] Successfully loaded: %s", model_name);
            // The first option that loads wins, and the warning below is reached only after a
            // failure.
            break;
        } catch (...) {
            error = pyrt::catch_ordinary();
        }
        log.warning("[WARN]  Failed to load %s: %s", name, error_str(error));
    }
    if (active_model.is_none()) {
        log.warning("[WARN]  All models failed, using heuristic fallback");
        model_name = nb::str("heuristic-fallback");
    }
    initialized = true;
    log_ready_lines();
    return true;
}

void Engine::count_inference(double elapsed_ms) {
    inference_count += 1;
    // Updates the mean without storing past times, and needs the count already raised. With a mean
    // of 10 ms over three calls, a fourth of 20 ms gives (10 * 3 + 20) / 4 = 12.5.
    avg_inference_time = (avg_inference_time * (double)(inference_count - 1) + elapsed_ms) / (double)inference_count;
}

nb::object Engine::make_result(double p, double elapsed_ms, Py_ssize_t feature_count) {
    const char* level = threat_level(p);
    // Distance from the undecided middle, stretched to the range 0 to 1: p = 0.5 gives 0, while
    // 0.8 and 0.2 both give 0.6.
    const double confidence = std::fabs(p - 0.5) * 2;
    nb::object version = model_info["version"];
    nb::str id(core::random_hex(4).c_str());
    // Arguments go by position, so their order must match the fields of the Python result class.
    // One random id fills both of the last two fields.
    return nb::handle(host().prediction_result)(nb::float_(p), nb::bool_(p > 0.5), nb::str(level),
                                                nb::float_(confidence), nb::int_(feature_count),
                                                nb::float_(elapsed_ms), version, model_name, id, id);
}

nb::object Engine::analyze(nb::handle text, nb::handle semantic_data) {
    if (!initialized) pyrt::raise(PyExc_RuntimeError, "ML Inference Engine not initialized");
    const double started = seconds_now();
    // Has to be set before scoring, because score_input falls back to this member when the ONNX
    // run fails. It belongs to the engine, not to the call, and holds the text until the next
    // analyze.
    current_text = nb::borrow(text);
    nb::object lowered;
    // Also hands back the lower-cased text when it has one, which spares the heuristics and the
    // learning step a second conversion; it may stay unset, hence the is_valid test below.
    Features f = extract_features(text, semantic_data, &lowered);
    double base;
    // The local model comes first, then the pipeline, then the heuristics. Falsy text, such as
    // None, skips the pipeline even when one is loaded.
    if (use_onnx && !onnx_session.is_none()) {
        base = predict_with_onnx(f);
    } else if (!active_model.is_none() && pyrt::truthy(text)) {
        base = predict_with_model(text);
    } else if (lowered.is_valid()) {
        base = heuristic_score_lowered(code_points(lowered));
    } else {
        base = heuristic_score(text);
    }
    const double p = apply_learning_adjustments(text, base, lowered);
    // The time covers feature extraction, scoring and the learning adjustment, but not the
    // building of the result.
    const double elapsed_ms = (seconds_now() - started) * 1000;
    count_inference(elapsed_ms);
    nb::object result = make_result(p, elapsed_ms, kFeatureCount);
    // Only a shift of more than 0.1 is logged: 0.50 to 0.65 is, 0.50 to 0.55 is not.
    if (std::fabs(p - base) > 0.1)
        logger().info("\U0001F9E0 Learning adjusted: %.3f \u2192 %.3f", nb::float_(base), nb::float_(p));
    return result;
}

// For callers that already hold a feature vector. Only the local model reads it; the other
// back-ends and the learning adjustment work from the text, so both arguments matter.
nb::object Engine::predict(nb::handle features, nb::handle text) {
    if (!initialized) pyrt::raise(PyExc_RuntimeError, "ML Inference Engine not initialized. Call initialize() first.");
    const double started = seconds_now();
    double base;
    if (use_onnx && !onnx_session.is_none()) {
        base = predict_with_onnx_obj(features);
    } else if (!active_model.is_none() && pyrt::truthy(text)) {
        base = predict_with_model(text);
    } else {
        base = heuristic_score(text);
    }
    const double p = apply_learning_adjustments(text, base);
    const double elapsed_ms = (seconds_now() - started) * 1000;
    count_inference(elapsed_ms);
    // The result reports the length of the vector that was passed, where analyze reports the fixed
    // kFeatureCount.
    Py_ssize_t n = PyObject_Length(features.ptr());
    if (n < 0) throw nb::python_error();
    return make_result(p, elapsed_ms, n);
}

nb::dict Engine::status() {
    nb::dict out;
    out["initialized"] = nb::bool_(initialized);
    out["active_model"] = model_name;
    // True only for a transformers pipeline; the local ONNX model shows through its name in
    // active_model.
    out["model_loaded"] = nb::bool_(!active_model.is_none());
    out["transformers_available"] = flag("TRANSFORMERS_AVAILABLE");
    out["torch_available"] = flag("TORCH_AVAILABLE");
    out["inference_count"] = nb::int_(inference_count);
    out["avg_inference_time_ms"] = pyrt::import("builtins").attr("round")(avg_inference_time, 2);
    out["learning_enabled"] = true;
    out["learning_stats"] = learning_stats();
    // This dict and model_info are handed out as the engine's own objects, not copies. A caller
    // that changes them changes the engine, for example the version that make_result puts into
    // each result.
    out["feature_config"] = feature_config;
    out["model_info"] = model_info;
    return out;
}

}  // namespace model_scorer
