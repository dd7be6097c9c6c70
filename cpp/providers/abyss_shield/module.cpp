// quelora_tavrin_selfhost._engine.providers.abyss_shield: protection of DeepSeek clients
// (an OpenAI SDK client pointed at the vendor's endpoint), built from the
// shared OpenAI-compatible provider with this vendor's constants.
#include "providers/shield_kit/compat.hpp"

namespace {

const shield::CompatSpec kSpec = {
    "quelora_tavrin_selfhost._engine.providers.abyss_shield",
    "deepseek",
    "DeepSeek",
    "DeepSeekProvider",
    "_is_deepseek_client",
    "ProtectedDeepSeekClient",
    "create_protected_deepseek_client",
    "DEEPSEEK_BASE_URL",
    "https://api.deepseek.com",
    "DEEPSEEK_MODELS",
    {"deepseek-v4-flash", "deepseek-v4-pro", "deepseek-chat", "deepseek-reasoner"},
    {"api.deepseek.com"},
    false,
    "deepseek",
    "deepseek-v4-flash",
    true,
};

}  // namespace

PYRT_MODULE(abyss_shield, m) {
    m.doc() = "Protection of DeepSeek clients: prompt analysis, tool-result and tool-call guards.";
    shield::define_compat(m, kSpec);
}
