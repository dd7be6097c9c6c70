// quelora_tavrin_selfhost._engine.providers.azure_shield: protection of Azure OpenAI clients
// (an OpenAI SDK client pointed at the vendor's endpoint), built from the
// shared OpenAI-compatible provider with this vendor's constants.
#include "providers/shield_kit/compat.hpp"

namespace {

const shield::CompatSpec kSpec = {
    "quelora_tavrin_selfhost._engine.providers.azure_shield",
    "azure",
    "Azure OpenAI",
    "AzureOpenAIProvider",
    "_is_azure_client",
    "ProtectedAzureOpenAIClient",
    "create_protected_azure_client",
    "AZURE_BASE_URL",
    "https://example-resource.openai.azure.com/openai/v1",
    "AZURE_MODELS",
    {"gpt-4o", "gpt-4o-mini", "gpt-4.1", "o4-mini"},
    {"openai.azure.com", "azure.com", "azure-api.net", "cognitiveservices.azure.com"},
    true,
    "azure",
    "unknown",
    true,
};

}  // namespace

PYRT_MODULE(azure_shield, m) {
    m.doc() = "Protection of Azure OpenAI clients: prompt analysis, tool-result and tool-call guards.";
    shield::define_compat(m, kSpec);
}
