// Providers for vendors that speak the OpenAI chat-completions protocol
// (Mistral, DeepSeek, xAI, Perplexity, Azure OpenAI, Ollama's compatible
// endpoint): one design, built into one module per vendor from that vendor's
// constants.  The application talks to the vendor through an OpenAI SDK
// client whose base address is the vendor's endpoint; the provider recognises
// the client by that address and returns a proxy whose
// `chat.completions.create`/`async_create` run the three protection layers.
#pragma once

#include <initializer_list>

#include "providers/shield_kit/kit.hpp"

namespace shield {

struct CompatSpec {
    const char* module;           // full dotted module name
    const char* word;             // vendor word: detection, provider_name, registry key
    const char* display;          // "Mistral", in log lines
    const char* provider_cls;     // "MistralProvider"
    const char* detect_fn;        // "_is_mistral_client"
    const char* client_cls;       // "ProtectedMistralClient"
    const char* factory;          // "create_protected_mistral_client"
    const char* base_url_name;    // "MISTRAL_BASE_URL"
    const char* base_url;
    const char* models_name;      // "MISTRAL_MODELS"
    std::initializer_list<const char*> models;
    std::initializer_list<const char*> hosts;  // vendor host names also recognised
    bool type_word;               // also recognise the vendor word in the client's type
    const char* extra;            // install extra, "mistral"
    const char* default_model;
    bool exports;                 // define __all__
};

void define_compat(nb::module_& m, const CompatSpec& spec);

}  // namespace shield
