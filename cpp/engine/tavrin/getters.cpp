// The facade's component getters: two look-ups into the active orchestrator,
// and seven components the facade builds on first use and keeps.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

const std::string kAnalyzers = std::string(kEngine) + ".analyzers";

// A core component of the orchestrator: its `analyzers` entry (the fallback
// orchestrator) or else its `layers` entry (the full orchestrator).
nb::object core_component(nb::handle self, const char* key) {
    // Looked up on each call and not kept, so replacing layer_council takes effect at once.
    // Without an orchestrator the answer is None.
    nb::object council = self.attr("layer_council");
    if (council.is_none()) return nb::none();
    nb::object analyzers = pyrt::getattr_or(council, "analyzers", nb::none());
    // An entry that is present wins even when its value is None; pattern_layer differs here and
    // moves on to `layers`.
    if (!analyzers.is_none() && has_key(analyzers, key)) return analyzers[key];
    nb::object layers = pyrt::getattr_or(council, "layers", nb::none());
    if (layers.is_none()) return nb::none();
    return layers.attr("get")(key);
}

// Separate from core_component because the two orchestrators use different keys for this
// component: "pattern" in `analyzers`, "patterns" in `layers`.
nb::object pattern_layer(nb::handle self) {
    nb::object council = self.attr("layer_council");
    if (council.is_none()) return nb::none();
    nb::object analyzers = pyrt::getattr_or(council, "analyzers", nb::none());
    if (!analyzers.is_none() && has_key(analyzers, "pattern") && !analyzers["pattern"].is_none())
        return analyzers["pattern"];
    nb::object layers = pyrt::getattr_or(council, "layers", nb::none());
    if (layers.is_none()) return nb::none();
    return layers.attr("get")("patterns");
}

// The stored component, or null when the member is empty (absent or none).
nb::object stored(nb::handle self, const char* member) {
    // Turns the host's None into a null C++ object, so callers can use is_valid() as their test
    // for "already built".
    nb::object v = pyrt::getattr_or(self, member, nb::none());
    return v.is_none() ? nb::object() : v;
}

// Builds a component with `make`; a failure to load a module or a name logs
// `warning` and gives none, so the next call tries again.
template <class Make>
nb::object guarded(nb::handle self, const char* member, const char* warning, Make make) {
    nb::object have = stored(self, member);
    if (have.is_valid()) return have;
    nb::object import_error;
    nb::object built = catch_import_error(make, &import_error);
    if (!built.is_valid()) {
        logger().warning(warning);
        // None reads as empty in stored(), which is what makes the next call try again. It also
        // means the warning is logged on each failed attempt.
        nb::setattr(self, member, nb::none());
        return nb::none();
    }
    nb::setattr(self, member, built);
    return built;
}

}  // namespace

nb::object get_ml_engine(nb::object self) { return core_component(self, "ml"); }
nb::object get_semantic_analyzer(nb::object self) { return core_component(self, "semantic"); }

nb::object get_reply_inspector(nb::object self) {
    nb::object have = stored(self, "_reply_inspector");
    if (have.is_valid()) return have;
    nb::dict kw;
    // Taken once, when the inspector is built: it is None if there is no orchestrator yet, and a
    // later change of orchestrator does not reach the stored inspector.
    kw["pattern_analyzer"] = pattern_layer(self);
    kw["config"] = self.attr("config");
    kw["safe_response_message"] = self.attr("config").attr("suppressed_response_message");
    nb::object inspector = call_kw(import_from(kAnalyzers + ".reply_inspector", "OutputAnalyzer"), kw);
    self.attr("_reply_inspector") = inspector;
    inspector.attr("initialize")();
    return inspector;
}

nb::object get_attack_memory(nb::object self) {
    nb::object have = stored(self, "_attack_memory");
    if (have.is_valid()) return have;
    nb::object cls = import_from(kAnalyzers + ".attack_memory", "AdversarialLearner");
    nb::dict kw;
    // Calls the facade's own getter methods, not the C++ functions, so overrides on the host side
    // are respected. Either value may be None, and the learner is built with whatever is available
    // at its first use.
    kw["semantic_analyzer"] = self.attr("_get_semantic_analyzer")();
    kw["ml_engine"] = self.attr("_get_ml_engine")();
    kw["max_fingerprints"] = self.attr("config").attr("max_learned_fingerprints");
    nb::object learner = call_kw(cls, kw);
    self.attr("_attack_memory") = learner;
    return learner;
}

// Unlike the getters built on guarded(), this one lets an import failure reach the caller. The
// member is set only after construction succeeds, so a failed call leaves nothing stored.
nb::object get_tool_registry(nb::object self) {
    nb::object have = stored(self, "_tool_registry_instance");
    if (have.is_valid()) return have;
    nb::object registry = import_from(kAnalyzers + ".tool_layers", "ToolRegistry")();
    self.attr("_tool_registry_instance") = registry;
    return registry;
}

// Follows get_tool_registry: built without arguments, kept after success, and import errors are
// passed on.
nb::object get_response_anomaly_detector(nb::object self) {
    nb::object have = stored(self, "_response_anomaly_detector_instance");
    if (have.is_valid()) return have;
    nb::object detector = import_from(kAnalyzers + ".reply_layers", "ResponseAnomalyDetector")();
    self.attr("_response_anomaly_detector_instance") = detector;
    return detector;
}

// Unavailable audio support gives a logged warning and None, so callers must be ready for None.
nb::object get_voice_analyzer(nb::object self) {
    return guarded(self, "_voice_analyzer_instance",
                   "[Tavrin] VoiceAnalyzer (Layer 14) unavailable \u2014 install quelora-engine-tavrin[voice] to "
                   "enable audio analysis.",
                   [&] {
                       // Imported first, so that when the voice module cannot be loaded no attack
                       // memory is built for nothing. The getter called below runs under the same
                       // guard, so an import failure there also counts as the voice analyzer being
                       // unavailable.
                       nb::object cls = import_from(kAnalyzers + ".voice_layer", "VoiceAnalyzer");
                       nb::dict kw;
                       kw["attack_memory"] = self.attr("_get_attack_memory")();
                       kw["language_detector"] = nb::none();
                       kw["assets_dir"] = self.attr("config").attr("assets_dir");
                       return call_kw(cls, kw);
                   });
}

// Needs nothing from the facade, hence the empty capture; the import and the constructor both run
// inside guarded().
nb::object get_encoding_detector(nb::object self) {
    return guarded(self, "_encoding_detector_instance",
                   "[Tavrin] EncodingDetector (Layer 16) unavailable \u2014 this should not happen as it uses only "
                   "stdlib.",
                   [] { return import_from(kAnalyzers + ".encoding_layer", "EncodingDetector")(); });
}

// Same scheme as get_encoding_detector; once built, the one instance is returned on later calls.
nb::object get_spend_sentry(nb::object self) {
    return guarded(self, "_spend_sentry_instance",
                   "[Tavrin] PaymentGuard (Layer 15) unavailable \u2014 this should not happen as it has no "
                   "optional dependencies.",
                   [] { return import_from(kAnalyzers + ".spend_sentry", "PaymentGuard")(); });
}

}  // namespace tavrin
