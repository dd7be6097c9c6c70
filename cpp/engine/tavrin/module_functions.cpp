// The module's convenience functions: a one-off analysis and the vendor-client
// wrappers, each with a new facade of default configuration.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

// A new default facade; the class is read at the moment of use.
nb::object new_facade() { return module_attr("Tavrin")(); }

// The text is taken by value and the facade is a local, so both live in the coroutine's frame
// until the awaited analysis has finished.
pyrt::Co analyze_text(nb::object text) {
    nb::object facade = new_facade();
    co_return co_await pyrt::await(facade.attr("analyze")(text));
}

// Goes through the class's Python `wrap` with the provider named outright. Nothing here holds on
// to the new facade; it lives on only through references kept by the objects it made.
nb::object protect(nb::object client, const char* key) {
    return new_facade().attr("wrap")(client, nb::arg("provider") = key);
}

// Takes no client and bypasses `wrap`: the protected class receives the facade directly. It is
// imported on each call, so this module loads without it and an import failure reaches the caller.
nb::object protect_litellm() {
    nb::object cls = import_from(std::string(kEngine) + ".providers.litellm_shield", "ProtectedLiteLLMClient");
    return cls(new_facade());
}

}  // namespace

// The keys passed to protect select the provider, and each argument name is a public keyword of
// its own, such as `openai_client`.
void define_module_functions(nb::module_& m) {
    m.def(
        "analyze_text", [](nb::object text) { return pyrt::spawn(analyze_text(text)); }, nb::arg("text").none(),
        "Analyses one text with a new facade of default configuration (asynchronous).");
    m.def(
        "protect_openai", [](nb::object c) { return protect(c, "openai"); }, nb::arg("openai_client").none(),
        "Wraps an OpenAI client with a new default facade.");
    m.def(
        "protect_xai", [](nb::object c) { return protect(c, "xai"); }, nb::arg("xai_client").none(),
        "Wraps an xAI client with a new default facade.");
    m.def(
        "protect_azure", [](nb::object c) { return protect(c, "azure"); }, nb::arg("azure_client").none(),
        "Wraps an Azure OpenAI client with a new default facade.");
    m.def(
        "protect_gemini", [](nb::object c) { return protect(c, "gemini"); }, nb::arg("gemini_client").none(),
        "Wraps a Gemini client with a new default facade.");
    m.def(
        "protect_bedrock", [](nb::object c) { return protect(c, "bedrock"); }, nb::arg("bedrock_client").none(),
        "Wraps a Bedrock client with a new default facade.");
    m.def("protect_litellm", &protect_litellm, "A protected LiteLLM client around a new default facade.");
}

}  // namespace tavrin
