// quelora_tavrin_selfhost._engine.providers.breeze_shield: protection of Mistral clients
// (an OpenAI SDK client pointed at the vendor's endpoint), built from the
// shared OpenAI-compatible provider with this vendor's constants.
#include "providers/shield_kit/compat.hpp"

namespace {

const shield::CompatSpec kSpec = {
    "quelora_tavrin_selfhost._engine.providers.breeze_shield",
    "mistral",
    "Mistral",
    "MistralProvider",
    "_is_mistral_client",
    "ProtectedMistralClient",
    "create_protected_mistral_client",
    "MISTRAL_BASE_URL",
    "https://api.mistral.ai/v1",
    "MISTRAL_MODELS",
    {"mistral-large-3-25-12", "mistral-medium-3-5-26-04", "mistral-medium-3-1-25-08", "mistral-small-4-0-26-03", "magistral-medium-1-2-25-09", "ministral-3-14b-25-12", "ministral-3-8b-25-12", "ministral-3-3b-25-12", "leanstral-26-03", "codestral-25-08", "devstral-2-25-12", "voxtral-tts-26-03", "voxtral-small-25-07", "mistral-moderation-26-03", "mistral-large-latest", "mistral-medium-latest", "mistral-small-latest", "codestral-latest", "devstral-latest", "open-mistral-7b", "open-mixtral-8x7b", "open-mixtral-8x22b"},
    {"api.mistral.ai"},
    false,
    "mistral",
    "mistral-large-latest",
    true,
};

}  // namespace

PYRT_MODULE(breeze_shield, m) {
    m.doc() = "Protection of Mistral clients: prompt analysis, tool-result and tool-call guards.";
    shield::define_compat(m, kSpec);
}
