// Bindings of quelora_tavrin_selfhost._engine.analyzers.model_scorer.
#include <nanobind/stl/string.h>

#include "engine.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace model_scorer {

// Exposes the C++ scoring engine to Python. Loading the module first fills the shared Host with
// references to numpy, json and other host modules, then probes the optional back-ends, creates
// the two record types and binds Engine as MLInferenceEngine. The bound lambdas are thin: they
// accept the Python signature, drop arguments the engine does not use, convert the rest and
// forward to an Engine method or a free function. Because an engine can hold arbitrary caller
// objects, its type also supplies traverse and clear hooks for the cycle collector.
pyrt::Logger& logger() {
    static pyrt::Logger log(kModuleName);
    return log;
}

// Built on the first call and shared from then on. Its pointers are filled in while the module
// loads, so code that reads them has to run after that.
Host& host() {
    static Host h;
    return h;
}

void run_demo(nb::handle engine_class);

namespace {

// Hands over the reference without dropping it, so the raw pointer stored in Host keeps the object
// alive with no owner to release it.
PyObject* keep(nb::object o) { return o.release().ptr(); }

// Imports `module` (and reads `names` from it, as `from module import ...`);
// false when that fails with ImportError.  Any other error propagates.
bool try_import(const char* module, std::initializer_list<const char*> names = {},
                nb::object* out = nullptr) {
    try {
        nb::object mod = pyrt::import(module);
        for (const char* n : names) {
            if (!pyrt::hasattr(mod, n)) return false;  // "cannot import name"
        }
        // Written only once the import and the name checks have passed; on a false return the
        // caller's object is left as it was.
        if (out) *out = mod;
        return true;
    } catch (nb::python_error& e) {
        // ModuleNotFoundError derives from ImportError, so a package that is not installed gives
        // false. One that is installed but breaks with, say, an OSError stops this module from
        // loading.
        if (!e.matches(PyExc_ImportError)) throw;
        return false;
    }
}

// The engine holds caller objects (a pipeline, a session, maps) that may refer
// back to it; the collector must see them to break such cycles.
PyObject** instance_dict(PyObject* self) {
    // Returns the address of the slot rather than the dict, so that engine_clear can null it in
    // place. An offset of zero means the type has no instance dict.
    Py_ssize_t offset = Py_TYPE(self)->tp_dictoffset;
    return offset > 0 ? (PyObject**)((char*)self + offset) : nullptr;
}

// Reports what the instance refers to: its type, its attribute dict and the objects inside the
// Engine. Py_VISIT returns from this function at once when the visitor gives a nonzero status.
int engine_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(Py_TYPE(self));
    if (PyObject** dict = instance_dict(self)) Py_VISIT(*dict);
    // The collector can run after the Python object is allocated but before its C++ constructor
    // has finished; until then there is no Engine to read.
    if (!nb::inst_ready(self)) return 0;
    int status = 0;
    nb::inst_ptr<Engine>(self)->for_each_object([&](nb::object& o) {
        // The callback has no way to end the walk, so the first nonzero status is kept and the
        // remaining visits are skipped.
        if (status == 0 && o.is_valid()) status = visit(o.ptr(), arg);
    });
    return status;
}

int engine_clear(PyObject* self) {
    if (PyObject** dict = instance_dict(self)) Py_CLEAR(*dict);
    if (!nb::inst_ready(self)) return 0;
    Engine* e = nb::inst_ptr<Engine>(self);
    // Emptied rather than nulled, so the object stays usable until it goes.
    e->for_each_object([](nb::object& o) {
        // The container kind is kept because other code depends on it: _apply_learning_adjustments
        // reads pattern_adjustments with PyDict_GET_SIZE, which does not work on None.
        if (PyList_Check(o.ptr())) o = nb::list();
        else if (PyDict_Check(o.ptr())) o = nb::dict();
        else o = nb::none();
    });
    return 0;
}

PyType_Slot engine_slots[] = {
    {Py_tp_traverse, (void*)engine_traverse},
    {Py_tp_clear, (void*)engine_clear},
    {0, nullptr},
};

// PyFloat_AsDouble returns -1.0 on failure, which is also a legitimate value. The error indicator
// tells the two apart: a Python -1.0 comes back as -1.0, while a list raises TypeError.
double number(nb::handle v) {
    double d = PyFloat_AsDouble(v.ptr());
    if (d == -1.0 && PyErr_Occurred()) throw nb::python_error();
    return d;
}

}  // namespace

}  // namespace model_scorer

using model_scorer::Engine;

// Host is filled before the class is defined, so no engine can be constructed while those pointers
// are still unset. An exception on the way out of here makes the import fail.
PYRT_MODULE(model_scorer, m) {
    using namespace model_scorer;
    Host& h = host();

    // numpy builds the model input: without it the module does not load.
    nb::object np = pyrt::import("numpy");
    h.numpy = keep(np);
    // Looked up once at load: replacing numpy.empty or its siblings later does not change what
    // Host holds.
    h.np_empty = keep(np.attr("empty"));
    h.np_array = keep(np.attr("array"));
    h.np_ravel = keep(np.attr("ravel"));
    h.np_float32 = keep(np.attr("float32"));
    h.json = keep(pyrt::import("json"));
    h.pathlib_path = keep(pyrt::import("pathlib").attr("Path"));
    h.os = keep(pyrt::import("os"));
    h.time = keep(pyrt::import("time"));

    // The packages are really imported, not just searched for, so these flags say what loaded at
    // this moment. A package installed afterwards is not noticed by a running process.
    m.attr("ONNX_AVAILABLE") = try_import("onnxruntime");
    nb::object transformers;
    // Both names must exist for the flag to be true; the next line relies on that, as transformers
    // is unset otherwise.
    bool have_transformers = try_import("transformers", {"pipeline", "logging"}, &transformers);
    if (have_transformers) transformers.attr("logging").attr("set_verbosity_error")();
    m.attr("TRANSFORMERS_AVAILABLE") = have_transformers;
    m.attr("TORCH_AVAILABLE") = try_import("torch");
    // Hub identifier of the third public model option.
    m.attr("DISTILBERT_TOXIC_MODEL_ID") = "martin-ha/toxic-comment-model";

    nb::object logging = pyrt::import("logging");
    // basicConfig does nothing when the root logger already has handlers, so a host that set up
    // logging before this import keeps its own configuration.
    logging.attr("basicConfig")("level"_a = logging.attr("INFO"));

    // feedback_id is the one field with a default, an empty string; the others have to be given
    // when a record is built.
    nb::object result_cls = pyrt::make_record(
        m, "MLPredictionResult",
        {pyrt::req("threat_probability"), pyrt::req("is_threat"), pyrt::req("threat_level"), pyrt::req("confidence"),
         pyrt::req("feature_count"), pyrt::req("inference_time_ms"), pyrt::req("model_version"),
         pyrt::req("model_name"), pyrt::req("correction_id"), pyrt::opt("feedback_id", nb::str(""))},
        "ML inference result with learning capability");
    h.prediction_result = keep(result_cls);
    nb::object record_cls = pyrt::make_record(
        m, "LearningRecord",
        {pyrt::req("text_hash"), pyrt::req("original_probability"), pyrt::req("corrected_threat"),
         pyrt::req("correction_reason"), pyrt::req("patterns"), pyrt::req("timestamp"), pyrt::req("confidence")},
        "One correction: the text's fingerprint (never the text), the verdict it should have had, "
        "the reason, the derived pattern names, the local time and the confidence.");
    h.learning_record = keep(record_cls);

    // nanobind refuses None for an argument unless it is marked with none(). Fields bound with
    // this setter can be set to None from Python, the others cannot.
    auto rw = [](const char* name) { return nb::for_setter(nb::arg(name).none()); };

    // dynamic_attr lets callers set attributes of their own on an engine. They live in the
    // instance dict, which is why the traverse and clear hooks handle that dict as well as the C++
    // members.
    nb::class_<Engine> cls(m, "MLInferenceEngine", nb::dynamic_attr(), nb::type_slots(engine_slots),
                           "ML threat scoring (local ONNX model, text-classification pipeline or keyword "
                           "heuristics) with learning from corrections.");
    cls.def(nb::init<nb::handle, nb::handle, nb::handle>(), "models_dir"_a.none() = "models",
            "model_choice"_a.none() = "auto", "assets_dir"_a.none() = nb::none())
        .def_rw("initialized", &Engine::initialized)
        .def_rw("model_choice", &Engine::model_choice, rw("value"))
        .def_rw("active_model", &Engine::active_model, rw("value"))
        .def_rw("model_name", &Engine::model_name, rw("value"))
        .def_rw("current_text", &Engine::current_text, rw("value"))
        .def_rw("models_dir", &Engine::models_dir, rw("value"))
        .def_rw("_assets_dir", &Engine::assets_dir, rw("value"))
        .def_rw("_onnx_session", &Engine::onnx_session, rw("value"))
        .def_rw("_use_onnx", &Engine::use_onnx)
        .def_rw("learning_file", &Engine::learning_file, rw("value"))
        .def_rw("learning_records", &Engine::learning_records)
        .def_rw("pattern_adjustments", &Engine::pattern_adjustments)
        .def_rw("model_options", &Engine::model_options)
        .def_rw("model_info", &Engine::model_info)
        .def_rw("feature_config", &Engine::feature_config)
        .def_rw("inference_count", &Engine::inference_count)
        .def_rw("avg_inference_time", &Engine::avg_inference_time)

        // Feature vector.
        .def(
            "extract_features",
            [](Engine&, nb::handle text, nb::handle, nb::handle semantic, nb::handle) {
                // Only text and semantic_data are used. The behavioral and technical arguments are
                // accepted so that calls passing them work, and then ignored; analyze below treats
                // them the same way.
                return extract_features(text, semantic).to_list();
            },
            "text"_a.none(), "behavioral_data"_a.none() = nb::none(), "semantic_data"_a.none() = nb::none(),
            "technical_data"_a.none() = nb::none())

        // Scoring back-ends.
        .def(
            "_predict_with_onnx", [](Engine& e, nb::handle features) { return e.predict_with_onnx_obj(features); },
            "features"_a.none())
        .def(
            "_predict_with_model", [](Engine& e, nb::handle text) { return e.predict_with_model(text); },
            "text"_a.none())
        .def(
            "_extract_threat_score", [](Engine&, nb::handle result) { return extract_threat_score(result); },
            "result"_a.none())
        .def(
            "_apply_prompt_injection_boost",
            [](Engine&, nb::handle text, nb::handle base) {
                // The boost is computed before the base is converted, so a text that raises does
                // so first. The sum is not capped here: a base of 0.9 with a boost of 0.3 would
                // give about 1.2.
                double boost = injection_boost(text);
                return number(base) + boost;
            },
            "text"_a.none(), "base_score"_a.none())
        .def(
            "_predict_with_heuristics", [](Engine&, nb::handle, nb::handle text) { return heuristic_score(text); },
            "features"_a.none(), "text"_a.none())

        // Learned pattern adjustments.
        .def(
            "provide_correction",
            [](Engine& e, nb::handle id, nb::handle text, nb::handle threat, nb::handle reason, nb::handle conf) {
                return e.provide_correction(id, text, threat, reason, conf);
            },
            "correction_id"_a.none(), "text"_a.none(), "should_be_threat"_a.none(), "reason"_a.none() = "",
            "confidence"_a.none() = 1.0)
        .def(
            "provide_feedback",
            [](Engine& e, nb::handle id, nb::handle text, nb::handle, nb::handle is_correct, nb::handle threat,
               nb::handle reason, nb::handle conf) {
                // The result argument is accepted but not passed on; the engine learns from
                // is_correct and user_says_threat instead.
                return e.provide_feedback(id, text, is_correct, threat, reason, conf);
            },
            "feedback_id"_a.none(), "text"_a.none(), "result"_a.none(), "is_correct"_a.none(),
            "user_says_threat"_a.none(), "reason"_a.none() = "", "confidence"_a.none() = 1.0)
        .def(
            "_apply_learning_adjustments",
            [](Engine& e, nb::handle text, nb::handle base) -> nb::object {
                // With nothing learned, the caller's own object is returned untouched, so an int
                // stays an int and even None passes through. Once an adjustment exists, the base
                // must convert to a number and the answer is a float.
                if (PyDict_GET_SIZE(e.pattern_adjustments.ptr()) == 0) return nb::borrow(base);
                return nb::float_(e.apply_learning_adjustments(text, number(base)));
            },
            "text"_a.none(), "base_probability"_a.none())
        .def(
            "_extract_threat_patterns",
            [](Engine&, nb::handle text, nb::handle is_threat) { return threat_patterns(text, pyrt::truthy(is_threat)); },
            "text"_a.none(), "is_threat"_a.none())
        .def(
            "_update_pattern_adjustments",
            [](Engine& e, nb::handle patterns, nb::handle threat, nb::handle conf) {
                // Any truthy value counts as a threat. The confidence is converted before the
                // call, so a bad one raises with the adjustments unchanged.
                e.update_pattern_adjustments(patterns, pyrt::truthy(threat), number(conf));
            },
            "patterns"_a.none(), "should_be_threat"_a.none(), "confidence"_a.none())
        .def(
            "_text_matches_pattern",
            [](Engine&, nb::handle text_lower, nb::handle pattern) {
                // split_words returns views into this string, so it must stay alive while the
                // match runs. The text is taken as given, with no lowercasing here.
                const std::u32string t = code_points(text_lower);
                return text_matches_pattern(split_words(t), code_points(pattern));
            },
            "text_lower"_a.none(), "pattern"_a.none())

        // Learning file and reports.
        .def("_load_learning_data", &Engine::load_learning_data)
        .def("_save_learning_data", &Engine::save_learning_data)
        .def("get_learning_stats", &Engine::learning_stats)
        .def("get_feedback_stats", &Engine::feedback_stats)

        // Initialisation, prediction and status.
        .def("initialize", &Engine::initialize)
        .def(
            "analyze",
            [](Engine& e, nb::handle text, nb::handle, nb::handle semantic, nb::handle) {
                return e.analyze(text, semantic);
            },
            "text"_a.none(), "behavioral_data"_a.none() = nb::none(), "semantic_data"_a.none() = nb::none(),
            "technical_data"_a.none() = nb::none())
        .def(
            "predict", [](Engine& e, nb::handle features, nb::handle text) { return e.predict(features, text); },
            "features"_a.none(), "text"_a.none() = "")
        .def(
            "_get_threat_level", [](Engine&, double p) { return threat_level(p); }, "probability"_a)
        .def("get_status", &Engine::status);

    // The class is looked up when _demo is called, not captured at load, so the demo runs with
    // whatever the module attribute then refers to.
    m.def("_demo", []() { run_demo(pyrt::module_global(kModuleName, "MLInferenceEngine")); });
}
