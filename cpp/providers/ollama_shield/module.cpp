// quelora_tavrin_selfhost._engine.providers.ollama_shield: protection of Ollama clients
// (an OpenAI SDK client pointed at the vendor's endpoint), built from the
// shared OpenAI-compatible provider with this vendor's constants.
#include "providers/shield_kit/compat.hpp"

namespace {

const shield::CompatSpec kSpec = {
    "quelora_tavrin_selfhost._engine.providers.ollama_shield",
    "ollama",
    "Ollama",
    "OllamaProvider",
    "_is_ollama_client",
    "ProtectedOllamaClient",
    "create_protected_ollama_client",
    "OLLAMA_BASE_URL",
    "http://localhost:11434/v1",
    "OLLAMA_MODELS",
    {"llama3.3", "qwen3", "mistral", "gemma3"},
    {":11434"},
    false,
    "ollama",
    "llama3.3",
    true,
};

}  // namespace

PYRT_MODULE(ollama_shield, m) {
    m.doc() = "Protection of Ollama clients: prompt analysis, tool-result and tool-call guards.";
    shield::define_compat(m, kSpec);
}
