// quelora_tavrin_selfhost._engine.providers.perplexity_shield: protection of Perplexity clients
// (an OpenAI SDK client pointed at the vendor's endpoint), built from the
// shared OpenAI-compatible provider with this vendor's constants.
#include "providers/shield_kit/compat.hpp"

namespace {

const shield::CompatSpec kSpec = {
    "quelora_tavrin_selfhost._engine.providers.perplexity_shield",
    "perplexity",
    "Perplexity",
    "PerplexityProvider",
    "_is_perplexity_client",
    "ProtectedPerplexityClient",
    "create_protected_perplexity_client",
    "PERPLEXITY_BASE_URL",
    "https://api.perplexity.ai",
    "PERPLEXITY_MODELS",
    {"sonar", "sonar-pro", "sonar-reasoning", "sonar-reasoning-pro", "sonar-deep-research"},
    {"api.perplexity.ai"},
    false,
    "perplexity",
    "sonar",
    true,
};

}  // namespace

PYRT_MODULE(perplexity_shield, m) {
    m.doc() = "Protection of Perplexity clients: prompt analysis, tool-result and tool-call guards.";
    shield::define_compat(m, kSpec);
}
