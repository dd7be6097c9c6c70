// Statistics of the facade and run-time changes of its configuration record.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {
// Stands for the correction key in printed lines: neither key is ever shown.
constexpr const char* kKeyMask = "********";
}  // namespace

nb::dict get_stats(nb::object self) {
    nb::object cfg = self.attr("config");
    nb::dict out;
    out["tavrin_version"] = module_attr("_SDK_VERSION");
    out["initialized"] = self.attr("initialized");
    out["available_providers"] = list_of(self.attr("providers"));
    nb::dict config;
    // Only these settings are copied out, so other fields of the record, the correction key among
    // them, stay out of the statistics.
    for (const char* name : {"enabled", "strict_mode", "pattern_sensitivity", "semantic_sensitivity",
                             "ml_sensitivity"})
        config[name] = cfg.attr(name);
    out["config"] = config;

    nb::object council = self.attr("layer_council");
    if (!council.is_none()) {
        nb::object theirs = council.attr("get_statistics")();
        // Written last, so a statistic of the orchestrator replaces a facade entry of the same
        // name.
        for (nb::handle key : theirs) out[key] = theirs[key];
    }
    return out;
}

void configure(nb::object self, nb::kwargs kwargs) {
    nb::object cfg = self.attr("config");
    for (auto [key, value] : kwargs) {
        nb::str name = nb::borrow<nb::str>(key);
        // Unknown names are skipped without an error, so a misspelt setting changes nothing and
        // prints no line.
        if (!pyrt::hasattr(cfg, name.c_str())) continue;
        // Has to be read before the assignment, or the line would print the new value twice.
        nb::object old = nb::getattr(cfg, name);
        nb::setattr(cfg, name, value);
        // Both the new and the old value are masked, because a replaced key may still be in use
        // elsewhere.
        bool secret = name.equal(nb::str("correction_key"));
        nb::str shown_new = secret ? nb::str(kKeyMask) : text_of(value);
        nb::str shown_old = secret ? nb::str(kKeyMask) : text_of(old);
        pyrt::print(join_text({nb::str("[SETUP] Config updated: "), name, nb::str(" = "), shown_new,
                               nb::str(" (was "), shown_old, nb::str(")")}));
    }
}

}  // namespace tavrin
