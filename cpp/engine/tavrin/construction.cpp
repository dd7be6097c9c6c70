// Construction of a facade, its configuration record and its one-time
// initialisation (the orchestrator, or the fallback orchestrator).
#include <exception>

#include "engine/tavrin/facade.hpp"

namespace tavrin {

void tavrin_init(nb::object self, nb::object config, nb::kwargs kwargs) {
    self.attr("config") = self.attr("_load_config")(config, **kwargs);
    self.attr("layer_council") = nb::none();
    self.attr("providers") = nb::dict();
    self.attr("initialized") = false;

    // models/ lies beside _engine/, two levels above this module's file.
    nb::object path = nb::module_::import_("pathlib").attr("Path")(module_attr("__file__"));
    self.attr("models_dir") = path.attr("parent").attr("parent") / nb::str("models");

    self.attr("_throttler") = nb::none();
    self.attr("_throttler_rpm") = 0;
    self.attr("_cache") = nb::none();
    self.attr("_cache_lock") = nb::module_::import_("threading").attr("Lock")();
    self.attr("_correction_limiter") =
        h(names().CorrectionRateLimiter)(self.attr("config").attr("correction_rate_limit_per_minute"));
    // The pending first initialisation, shared by overlapping first calls.
    self.attr("_init_pending") = nb::none();

    pyrt::print("[Tavrin] SDK initialized");
    pyrt::print(concat(nb::str("   Enabled: "), text_of(self.attr("config").attr("enabled"))));
    self.attr("_setup_providers")();
}

nb::object load_config(nb::object, nb::object config, nb::kwargs kwargs) {
    nb::handle cfg_type = h(names().TavrinConfig);
    nb::object cfg;
    if (is_instance(config, cfg_type.ptr())) {
        cfg = config;  // adopted as is: overrides land in the caller's record
    } else if (PyDict_Check(config.ptr())) {
        cfg = call_kw(cfg_type, nb::borrow<nb::dict>(config));
    } else {
        cfg = cfg_type();
    }
    for (auto [key, value] : kwargs) {
        nb::str name = nb::borrow<nb::str>(key);
        if (pyrt::hasattr(cfg, name.c_str())) nb::setattr(cfg, name, value);
    }
    nb::object assets = cfg.attr("assets_dir");
    if (assets.is_none() || (PyUnicode_Check(assets.ptr()) && PyUnicode_GetLength(assets.ptr()) == 0)) {
        cfg.attr("assets_dir") = nb::module_::import_("os").attr("environ").attr("get")("QUELORA_ASSETS_DIR");
    }
    return cfg;
}

pyrt::Co initialize(nb::object self) {
    if (pyrt::truthy(self.attr("initialized"))) co_return nb::bool_(true);
    nb::object failure;
    try {
        pyrt::print("[Tavrin] Initializing threat detection...");
        nb::object import_error;
        nb::object council = catch_import_error(
            [&] {
                nb::object cls = import_from(std::string(kEngine) + ".analyzers.layer_council", "ThreatDetector");
                nb::dict kw;
                kw["models_dir"] = text_of(self.attr("models_dir"));
                kw["assets_dir"] = self.attr("config").attr("assets_dir");
                return call_kw(cls, kw);
            },
            &import_error);
        if (council.is_valid()) {
            self.attr("layer_council") = council;
        } else {
            pyrt::print("[WARN]  ThreatDetector unavailable \u2014 falling back to SimpleOrchestrator");
            self.attr("layer_council") = self.attr("_create_simple_orchestrator")();
        }
        nb::object ok = co_await pyrt::await(self.attr("layer_council").attr("initialize")());
        if (!pyrt::truthy(ok)) pyrt::print("[WARN]  Threat detection initialization had issues, but continuing...");
        self.attr("initialized") = true;
        pyrt::print("[OK] Tavrin initialization complete");
    } catch (...) {
        failure = pyrt::catch_ordinary();  // cancellation passes
    }
    if (failure.is_valid()) {
        pyrt::print(concat(nb::str("[ERR] Tavrin initialization failed: "), text_of(failure)));
        self.attr("initialized") = true;
        pyrt::print("[OK] Tavrin running in fallback mode");
    }
    co_return nb::bool_(true);
}

// Awaits initialize() unless the facade is initialised.  Overlapping first
// calls on one event loop share the pending initialisation: later callers wait
// for it (a waiter's own cancellation does not cancel it) and, should it end
// without initialising the facade (the initialising caller was cancelled),
// the next waiter starts over.
pyrt::Co ensure_initialized(nb::object self) {
    for (;;) {
        if (pyrt::truthy(self.attr("initialized"))) co_return nb::none();
        nb::object loop;
        try {
            loop = asyncio().attr("get_running_loop")();
        } catch (nb::python_error& e) {
            if (!e.matches(PyExc_RuntimeError)) throw;  // driven without a loop: nothing to share
        }
        if (!loop.is_valid()) {
            co_await pyrt::await(self.attr("initialize")());
            co_return nb::none();
        }
        nb::object pending = pyrt::getattr_or(self, "_init_pending", nb::none());
        if (!pending.is_none() && !pyrt::truthy(pending.attr("done")()) &&
            pending.attr("get_loop")().is(loop)) {
            co_await pyrt::await(asyncio().attr("shield")(pending));
            continue;
        }
        nb::object mine = loop.attr("create_future")();
        self.attr("_init_pending") = mine;
        std::exception_ptr failure;
        try {
            co_await pyrt::await(self.attr("initialize")());
        } catch (...) {
            failure = std::current_exception();  // rethrown below, whatever it is
        }
        if (pyrt::getattr_or(self, "_init_pending", nb::none()).is(mine)) self.attr("_init_pending") = nb::none();
        if (!pyrt::truthy(mine.attr("done")())) mine.attr("set_result")(nb::none());
        if (failure) std::rethrow_exception(failure);
        co_return nb::none();
    }
}

}  // namespace tavrin
