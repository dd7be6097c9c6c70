// quelora_tavrin_selfhost._engine.providers.xai_shield: protection of xAI clients
// (an OpenAI SDK client pointed at the vendor's endpoint), built from the
// shared OpenAI-compatible provider with this vendor's constants.
#include "providers/shield_kit/compat.hpp"

namespace {

const shield::CompatSpec kSpec = {
    "quelora_tavrin_selfhost._engine.providers.xai_shield",
    "xai",
    "xAI",
    "XAIProvider",
    "_is_xai_client",
    "ProtectedXAIClient",
    "create_protected_xai_client",
    "XAI_BASE_URL",
    "https://api.x.ai/v1",
    "XAI_MODELS",
    {"grok-4", "grok-4-fast", "grok-3", "grok-3-mini", "grok-code-fast-1"},
    {"api.x.ai"},
    false,
    "xai",
    "grok-4",
    true,
};

}  // namespace

PYRT_MODULE(xai_shield, m) {
    m.doc() = "Protection of xAI clients: prompt analysis, tool-result and tool-call guards.";
    shield::define_compat(m, kSpec);
}
