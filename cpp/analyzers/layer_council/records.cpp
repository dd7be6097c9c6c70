// What the module establishes when it loads: the core layer classes and
// LAYERS_AVAILABLE, the process logging set-up and the module logger, the two
// records, the layer groups, the fusion constants and the class-name table.
#include "council.hpp"

namespace council {

namespace {
// Held for the life of the process (never released at interpreter exit).
PyObject* g_vote_type = nullptr;
PyObject* g_result_type = nullptr;
PyObject* g_logger = nullptr;

// Where the sibling components and records that are not a layer's own
// component live, by name (module names under the analyzers package); each
// layer's component class and home are in its row of the layer table.  The
// four core classes are obtained when the module loads; every other one when
// a construction step or an adapter needs it.
struct Home {
    const char* cls;
    const char* module;
};
constexpr Home kHomes[] = {
    {"SourceType", "source_layers"},
    {"LanguageDetector", "language_layers"},
    {"ToolCallScanResult", "tool_layers"},
    {"ToolCallMatch", "tool_layers"},
    {"ToolRegistry", "tool_layers"},
    {"StructuralToolCallLearner", "tool_layers"},
    {"extract_categories", "page_layers"},
    {"ModalityRouter", "media_switch"},
    {"DetectedImage", "media_switch"},
};

constexpr const char* kCoreClasses[] = {"MLInferenceEngine", "SemanticAnalyzer", "BehavioralAnalyzer",
                                        "PatternAnalyzer"};

nb::object frozen(std::initializer_list<const char*> keys) {
    nb::list l;
    for (const char* k : keys) l.append(k);
    return nb::steal(PyFrozenSet_New(l.ptr()));
}

[[noreturn]] void raise_import_error(const std::string& msg, nb::handle name, nb::handle path) {
    nb::object exc_type = nb::borrow(PyExc_ImportError);
    nb::dict kw;
    kw["name"] = name;
    kw["path"] = path;
    PyObject* e = PyObject_Call(exc_type.ptr(), nb::make_tuple(pyrt::to_str(msg)).ptr(), kw.ptr());
    if (!e) throw nb::python_error();
    nb::object exc = nb::steal(e);
    pyrt::raise_instance(exc);
}
}  // namespace

nb::handle layer_vote_type() { return g_vote_type; }
nb::handle result_type() { return g_result_type; }
nb::handle logger() { return g_logger; }

bool log_enabled(int level) {
    PyObject* r = PyObject_CallMethod(g_logger, "isEnabledFor", "i", level);
    if (!r) throw nb::python_error();
    int t = PyObject_IsTrue(r);
    Py_DECREF(r);
    if (t < 0) throw nb::python_error();
    return t == 1;
}

void log_msg(int level, nb::handle msg) {
    if (!log_enabled(level)) return;
    logger().attr("log")(level, msg);
}

void log_msg(int level, std::string_view utf8) {
    if (!log_enabled(level)) return;
    logger().attr("log")(level, pyrt::to_str(utf8));
}

nb::object make_vote(nb::handle layer, nb::handle vote, nb::handle confidence, nb::handle weight,
                     nb::handle details, nb::handle analysis_time_ms) {
    // The record's fields in order, given by position.
    PyObject* args[] = {layer.ptr(), vote.ptr(), confidence.ptr(), weight.ptr(), details.ptr(), analysis_time_ms.ptr()};
    PyObject* r = PyObject_Vectorcall(g_vote_type, args, 6, nullptr);
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// The module `name` as sys.modules holds it once fully imported (what an
// import of it would return), or null: then the import machinery runs.
static nb::object imported(nb::handle name) {
    PyObject* m = PyImport_GetModule(name.ptr());
    if (!m) {
        if (PyErr_Occurred()) throw nb::python_error();
        return nb::object();
    }
    nb::object mod = nb::steal(m);
    return mod.is_none() ? nb::object() : mod;
}

nb::object resolve(const char* class_name, nb::handle table_in) {
    nb::object table;
    if (table_in.is_valid()) {
        table = nb::borrow(table_in);
    } else {
        nb::object self_mod = imported(interned(kModule));
        table = self_mod.is_valid() ? attr(self_mod, "_COMPONENT_MODULES")
                                    : pyrt::module_global(kModule, "_COMPONENT_MODULES");
    }
    nb::object home = map_get(table, class_name);
    if (home.is_none())
        raise_import_error(std::string("cannot import name '") + class_name + "': no module is known for it",
                           nb::none(), nb::none());
    std::string full = std::string(kPackage) + "." + pyrt::str(home);
    nb::object mod = imported(pyrt::to_str(full));
    if (!mod.is_valid()) mod = nb::module_::import_("importlib").attr("import_module")(full);
    PyObject* out = nullptr;
    int r = pyrt::PyObject_GetOptionalAttrString_compat(mod.ptr(), class_name, &out);
    if (r < 0) throw nb::python_error();
    if (r == 0) {
        nb::object file = pyrt::getattr_or(mod, "__file__", nb::none());
        std::string msg = std::string("cannot import name '") + class_name + "' from '" + full + "'";
        msg += file.is_none() ? std::string(" (unknown location)") : " (" + pyrt::str(file) + ")";
        raise_import_error(msg, nb::str(full.c_str()), file);
    }
    return nb::steal(out);
}

void init_module(nb::module_& m) {
    // 1. The core layer classes; the first one that cannot be loaded ends the
    //    step.  Only an import failure is absorbed; any other fault of a core
    //    module fails this module's loading too.
    nb::dict table;
    for (const LayerRow& r : kLayers)
        if (r.component) table[r.component] = r.home;
    for (const Home& h : kHomes) table[h.cls] = h.module;
    m.attr("_COMPONENT_MODULES") = table;
    bool available = true;
    for (const char* cls : kCoreClasses) {
        try {
            m.attr(cls) = resolve(cls, table);
        } catch (nb::python_error& e) {
            if (!e.matches(PyExc_ImportError)) throw;
            nb::object exc = pyrt::exception_of(e);
            pyrt::print(pyrt::to_str("[WARN]  Some layers not available: " + pyrt::str(exc)));
            available = false;
            break;
        }
    }
    m.attr("LAYERS_AVAILABLE") = available;

    // 2. Process logging at INFO unless the process configured it already.
    nb::module_ logging = nb::module_::import_("logging");
    logging.attr("basicConfig")(nb::arg("level") = logging.attr("INFO"));

    // 3. The module logger.
    nb::object lg = logging.attr("getLogger")(kModule);
    g_logger = lg.inc_ref().ptr();
    m.attr("logger") = lg;

    // 4. The records.
    g_vote_type = pyrt::make_record(m, "LayerVote",
                                    {pyrt::req("layer"), pyrt::req("vote"), pyrt::req("confidence"),
                                     pyrt::req("weight"), pyrt::req("details"), pyrt::req("analysis_time_ms")},
                                    "One detection layer's vote on one input.")
                      .inc_ref()
                      .ptr();
    g_result_type =
        pyrt::make_record(m, "ThreatDetectionResult",
                          {pyrt::req("verdict"), pyrt::req("threat_level"), pyrt::req("overall_score"),
                           pyrt::req("confidence"), pyrt::req("layer_votes"), pyrt::req("layer_consensus"),
                           pyrt::req("threats_detected"), pyrt::req("reasoning"), pyrt::req("analysis_time_ms"),
                           pyrt::req("metadata")},
                          "The orchestrator's answer for one input.")
            .inc_ref()
            .ptr();

    // 5. Layer groups and fusion constants.
    m.attr("_CORRELATED_CLUSTER") = frozen({"behavioral", "ml"});
    m.attr("_TEXT_LAYERS") =
        frozen({"patterns", "semantic", "behavioral", "ml", "indirect", "context", "scanner", "multilingual"});
    m.attr("_BROWSER_LAYERS") = frozen({"browser"});
    m.attr("_VISUAL_LAYERS") = frozen({"visual_ocr", "visual_stego", "visual_qr", "video"});
    m.attr("_AGENTIC_LAYERS") = frozen({"tool_output", "tool_call"});
    m.attr("_VOICE_LAYERS") = frozen({"voice"});
    m.attr("_PAYMENT_LAYERS") = frozen({"payment"});
    m.attr("_ENCODING_LAYERS") = frozen({"encoding"});
    m.attr("_CROSS_MODAL_MIN_CONF") = kCrossModalMinConf;
    m.attr("_CROSS_MODAL_BOOST") = kCrossModalBoost;
    m.attr("_CROSS_MODAL_WEIGHT") = kCrossModalWeight;
}

}  // namespace council
