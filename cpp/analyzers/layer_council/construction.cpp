// Layer construction: the core layers in one step, then the optional layers,
// each in its own guard, and the start-up summary.
#include "council.hpp"

namespace council {

using namespace nb::literals;

namespace {

nb::object asyncio() { return nb::module_::import_("asyncio"); }

void store(nb::handle self, const char* key, nb::handle component) {
    nb::object layers = attr(self, "layers");
    map_set(layers, key, component);
}

// An optional step failed: its warning names the component and carries the
// error; construction goes on.
void step_failed(const char* fmt, nb::handle exc) { log_fmt(pyrt::WARNING, fmt, exc); }

const char* word(nb::handle component, const char* attr, const char* yes, const char* no) {
    return pyrt::truthy(component.attr(attr)) ? yes : no;
}

// The core step: patterns, semantic, behavioral, ml.  Not guarded here: any
// error ends the whole initialisation.
pyrt::Co build_core(nb::object self, nb::dict layer_configs) {
    nb::object assets_dir = attr(self, "assets_dir");

    log_msg(pyrt::INFO, "   \xf0\x9f\x93\x8b Initializing Pattern Analyzer...");
    nb::object patterns = pyrt::module_global(kModule, "PatternAnalyzer")("assets_dir"_a = assets_dir);
    store(self, "patterns", patterns);
    log_msg(pyrt::INFO, "   [OK] Pattern Analyzer ready");

    log_msg(pyrt::INFO, "   \xf0\x9f\xa7\xa0 Initializing Semantic Analyzer...");
    nb::object semantic = pyrt::module_global(kModule, "SemanticAnalyzer")("assets_dir"_a = assets_dir);
    store(self, "semantic", semantic);
    nb::object ok = co_await pyrt::await(attr(semantic, "initialize")());
    if (pyrt::truthy(ok))
        log_msg(pyrt::INFO, "   [OK] Semantic Analyzer ready");
    else
        log_msg(pyrt::WARNING, "   [WARN]  Semantic Analyzer in fallback mode");

    log_msg(pyrt::INFO, "   \xf0\x9f\xa4\x96 Initializing Behavioral Analyzer...");
    nb::object behavioral = pyrt::module_global(kModule, "BehavioralAnalyzer")();
    store(self, "behavioral", behavioral);
    if (pyrt::truthy(attr(behavioral, "initialize")()))
        log_msg(pyrt::INFO, "   [OK] Behavioral Analyzer ready");
    else
        log_msg(pyrt::WARNING, "   [WARN]  Behavioral Analyzer failed");

    log_msg(pyrt::INFO, "   \xf0\x9f\x8e\xaf Initializing ML Inference Engine...");
    nb::object ml_config = layer_configs.contains("ml") ? nb::object(layer_configs["ml"]) : nb::object(nb::dict());
    nb::object model_choice = map_get(ml_config, "model_choice", nb::str("auto"));
    nb::object ml = pyrt::module_global(kModule, "MLInferenceEngine")(
        "models_dir"_a = str_of(attr(self, "models_dir")), "model_choice"_a = model_choice,
        "assets_dir"_a = assets_dir);
    store(self, "ml", ml);
    if (pyrt::truthy(attr(ml, "initialize")())) {
        log_msg(pyrt::INFO, "   [OK] ML Inference Engine ready");
        nb::object status = layer_at(self, "ml").attr("get_status")();
        nb::object active = status[nb::str("active_model")];
        log_msg(pyrt::INFO, "      Model: " + pyrt::str(active));
        nb::object learning = map_get(status, "learning_stats", nb::dict());
        nb::object corrections = map_get(learning, "total_corrections", nb::int_(0));
        if (gt(corrections, nb::int_(0)))
            log_msg(pyrt::INFO, "      Learning: " + pyrt::str(corrections) + " corrections applied");
    } else {
        log_msg(pyrt::WARNING, "   [WARN]  ML Engine failed");
    }
    co_return nb::none();
}

}  // namespace

// The builders of the optional steps that do more than construct one class
// without arguments.  Each runs inside its step's guard; whatever it stored
// before an error stays in the table.

pyrt::Co build_multilingual(nb::object self) {
    nb::object detector_cls = resolve("LanguageDetector");
    nb::object analyzer_cls = resolve("MultilingualSemanticAnalyzer");
    self.attr("_language_detector") = detector_cls();
    nb::object component =
        analyzer_cls("models_dir"_a = attr(self, "models_dir"), "assets_dir"_a = attr(self, "assets_dir"));
    store(self, "multilingual", component);
    co_await pyrt::await(attr(component, "initialize")());
    nb::object used = attr(component, "_model_used");
    log_fmt(pyrt::INFO, "   [OK] Multilingual Semantic Analyzer ready (%s)",
            eq(used, "onnx") ? "ONNX" : "keyword heuristics");
    co_return nb::none();
}

// The three visual layers with the modality router.
pyrt::Co build_visual(nb::object self) {
    nb::object router_cls = resolve("ModalityRouter");
    nb::object ocr_cls = resolve("VisualContentAnalyzer");
    nb::object stego_cls = resolve("SteganographyAnalyzer");
    nb::object qr_cls = resolve("QRCodeAnalyzer");
    self.attr("_media_switch") = router_cls();
    nb::object ocr = ocr_cls();
    store(self, "visual_ocr", ocr);
    nb::object stego = stego_cls();
    store(self, "visual_stego", stego);
    nb::object qr = qr_cls();
    store(self, "visual_qr", qr);
    co_await pyrt::await(attr(ocr, "initialize")());
    co_await pyrt::await(attr(stego, "initialize")());
    co_await pyrt::await(attr(qr, "initialize")());
    log_fmt(pyrt::INFO, "   [OK] Visual layers ready \xe2\x80\x94 OCR: %s | Stego: %s | QR: %s",
            word(ocr, "_ocr_available", "OCR+metadata", "metadata-only"),
            word(stego, "_available", "ready", "unavailable (install Pillow+numpy)"),
            word(qr, "_available", "ready", "unavailable (install pyzbar)"));
    co_return nb::none();
}

// Tool output with tool call.
pyrt::Co build_agentic_tools(nb::object self) {
    nb::object output_cls = resolve("ToolOutputScanner");
    nb::object call_cls = resolve("ToolCallValidator");
    store(self, "tool_output", output_cls());
    store(self, "tool_call", call_cls());
    log_msg(pyrt::INFO, "   [OK] Agentic protection ready (ToolOutputScanner + ToolCallValidator)");
    co_return nb::none();
}

pyrt::Co build_video(nb::object self) {
    nb::object cls = resolve("VideoFrameAnalyzer");
    nb::object video = cls();
    store(self, "video", video);
    co_await pyrt::await(attr(video, "initialize")("ocr_analyzer"_a = layer_get(self, "visual_ocr"),
                                                  "stego_analyzer"_a = layer_get(self, "visual_stego"),
                                                  "qr_analyzer"_a = layer_get(self, "visual_qr")));
    log_fmt(pyrt::INFO, "   [OK] VideoFrameAnalyzer: %s",
            word(video, "_available", "ready", "unavailable (install ffmpeg-python + ffmpeg binary)"));
    co_return nb::none();
}

pyrt::Co build_browser(nb::object self) {
    nb::object cls = resolve("BrowserContentAnalyzer");
    nb::object browser = cls();
    store(self, "browser", browser);
    co_await pyrt::await(attr(browser, "initialize")());
    log_fmt(pyrt::INFO, "   [OK] BrowserContentAnalyzer: %s",
            word(browser, "_available", "ready", "unavailable (install beautifulsoup4)"));
    co_return nb::none();
}

pyrt::Co build_voice(nb::object self) {
    nb::object cls = resolve("VoiceAnalyzer");
    nb::object voice = cls("attack_memory"_a = nb::none(), "assets_dir"_a = attr(self, "assets_dir"));
    store(self, "voice", voice);
    log_fmt(pyrt::INFO, "   [OK] VoiceAnalyzer: %s",
            word(voice, "initialized", "ready",
                 "degraded \xe2\x80\x94 install quelora-engine-tavrin[voice] for full coverage"));
    co_return nb::none();
}

// Watches over the tool-call validator.
pyrt::Co build_agentic_execution(nb::object self) {
    nb::object cls = resolve("AgenticExecutionMonitor");
    store(self, "agentic_execution", cls("tool_validator"_a = layer_get(self, "tool_call")));
    log_msg(pyrt::INFO, "   [OK] AgenticExecutionMonitor ready");
    co_return nb::none();
}

namespace {

// A plain step: the row's component built without arguments.
pyrt::Co build_plain(nb::object self, const LayerRow* row) {
    nb::object cls = resolve(row->component);
    store(self, row->key, cls());
    log_msg(pyrt::INFO, row->ready);
    co_return nb::none();
}

// The optional steps, in the layer table's build order.  Each announces
// itself outside its guard, works inside it, and on an ordinary error writes
// its warning and lets the next step run.
pyrt::Co build_optional(nb::object self) {
    nb::object err;
    for (const LayerRow* row : build_order()) {
        log_msg(pyrt::INFO, row->announce);
        try {
            nb::object step = row->build ? pyrt::spawn(row->build(self)) : pyrt::spawn(build_plain(self, row));
            co_await pyrt::await(step);
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) step_failed(row->unavailable, err);
        err.reset();
    }
    co_return nb::none();
}

// One initialisation run (steps 2 to 9).
pyrt::Co run_initialization(nb::object self, nb::dict layer_configs) {
    log_msg(pyrt::INFO, "[Tavrin]  Initializing Multi-Layer Threat Detection System...");
    if (!pyrt::truthy(pyrt::module_global(kModule, "LAYERS_AVAILABLE"))) {
        log_msg(pyrt::ERROR, "[ERR] Required layers not available");
        co_return nb::bool_(false);
    }
    nb::object err;
    try {
        co_await pyrt::await(pyrt::spawn(build_core(self, layer_configs)));
        co_await pyrt::await(pyrt::spawn(build_optional(self)));
        self.attr("initialized") = true;
        attr(self, "_log_layer_status")();
        log_msg(pyrt::INFO, "[OK] Multi-Layer Threat Detection System ready!");
    } catch (...) {
        err = pyrt::catch_ordinary();
    }
    if (err.is_valid()) {
        log_msg(pyrt::ERROR, "[ERR] Initialization failed: " + pyrt::error_text(err));
        co_return nb::bool_(false);
    }
    co_return nb::bool_(true);
}

// The running event loop, or null when the coroutine is driven without one.
nb::object running_loop() {
    PyObject* loop = PyObject_CallNoArgs(asyncio().attr("_get_running_loop").ptr());
    if (!loop) throw nb::python_error();
    nb::object l = nb::steal(loop);
    return l.is_none() ? nb::object() : l;
}

Detector* detector_of(nb::handle self) {
    if (!nb::isinstance<Detector>(self) || !nb::inst_ready(self)) return nullptr;
    return nb::inst_ptr<Detector>(self);
}

}  // namespace

// initialize(**layer_configs).  The first call on an uninitialised detector
// runs the construction; calls that arrive while it is under way wait for it
// and share its answer instead of building a second set of layers.  When the
// running call is cancelled, the waiters start over (one of them runs it).
pyrt::Co initialize(nb::object self, nb::dict layer_configs) {
    for (;;) {
        if (pyrt::truthy(attr(self, "initialized"))) {
            log_msg(pyrt::INFO, "[Tavrin]  Threat Detector already initialized");
            co_return nb::bool_(true);
        }
        Detector* d = detector_of(self);
        nb::object loop = running_loop();
        if (d && loop.is_valid() && d->init_pending.is_valid() &&
            attr(d->init_pending, "get_loop")().is(loop)) {
            nb::object pending = d->init_pending;
            nb::object shared = co_await pyrt::await(asyncio().attr("shield")(pending));
            if (!shared.is_none()) co_return shared;
            continue;  // the run was cancelled before it finished
        }
        nb::object future;
        if (d && loop.is_valid()) {
            future = attr(loop, "create_future")();
            d->init_pending = future;
        }
        nb::object result;
        std::exception_ptr failure;
        try {
            result = co_await pyrt::await(pyrt::spawn(run_initialization(self, layer_configs)));
        } catch (...) {
            failure = std::current_exception();
        }
        if (future.is_valid()) {
            d = detector_of(self);
            if (d && d->init_pending.is(future)) d->init_pending.reset();
            try {
                if (!pyrt::truthy(attr(future, "done")()))
                    attr(future, "set_result")(result.is_valid() ? result : nb::none());
            } catch (...) {
                pyrt::catch_ordinary();  // a loop closed under us: nobody is waiting any more
            }
        }
        if (failure) std::rethrow_exception(failure);
        co_return result;
    }
}

void log_layer_status(nb::handle self) {
    log_msg(pyrt::INFO, "[Tavrin]  Layer Status Summary:");
    nb::object layers = attr(self, "layers");
    nb::object weights = attr(self, "layer_weights");
    nb::object items = attr(layers, "items")();
    for (nb::handle item : items) {
        nb::object key = item[0];
        nb::object component = item[1];
        std::string name = pyrt::str(attr(key, "title")());
        if (pyrt::truthy(component)) {
            nb::object w = attr(weights, "get")(key, 1.0);
            log_msg(pyrt::INFO, "   [OK] " + name + " (weight: " + pyrt::str(w) + ")");
        } else {
            log_msg(pyrt::INFO, "   [ERR] " + name + " (not available)");
        }
    }
}

}  // namespace council
