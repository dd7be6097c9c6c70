// The facade's registry of vendor-client providers and the wrapping of a
// vendor client into its protected proxy.
#include <string>

#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

// Prefix for the provider imports: a row's module is appended after a dot, so `ollama_shield` is
// imported as this string plus `.ollama_shield`.
const std::string kProviders = std::string(kEngine) + ".providers";

// One registry entry as data. `key` is both the name stored in the facade's `providers` and the
// name `wrap` looks up, so it must equal the string `detect_provider` returns for that vendor.
// `registered` and `missing` are the console lines for the two outcomes.
struct ProviderRow {
    const char* key;
    const char* module;  // inside the providers package beside this module
    const char* cls;
    const char* registered;
    const char* missing;
};

// Registration order; `openai` (second) has a step of its own.
constexpr ProviderRow kOllama = {"ollama", "ollama_shield", "OllamaProvider", "[OK] Ollama provider registered",
                                 "[WARN]  Ollama provider not found"};
// A row added here is registered without further code, but automatic detection needs its own test
// in `detect_provider`. The `litellm` row has no such test, so a caller reaches it by naming the
// provider in `wrap`.
constexpr ProviderRow kOthers[] = {
    {"anthropic", "claude_shield", "AnthropicProvider", "[OK] Anthropic provider registered",
     "[WARN]  Anthropic provider not available (install the Anthropic library: pip install "
     "'quelora-engine-tavrin[anthropic]')"},
    {"xai", "xai_shield", "XAIProvider", "[OK] xAI/Grok provider registered",
     "[WARN]  xAI provider not available (install the OpenAI library: pip install openai)"},
    {"deepseek", "abyss_shield", "DeepSeekProvider", "[OK] DeepSeek provider registered",
     "[WARN]  DeepSeek provider not available (install the OpenAI library: pip install openai)"},
    {"mistral", "breeze_shield", "MistralProvider", "[OK] Mistral AI provider registered",
     "[WARN]  Mistral provider not available (install the OpenAI library: pip install openai)"},
    {"perplexity", "perplexity_shield", "PerplexityProvider", "[OK] Perplexity provider registered",
     "[WARN]  Perplexity provider not available (install the OpenAI library: pip install openai)"},
    {"azure", "azure_shield", "AzureOpenAIProvider", "[OK] Azure OpenAI provider registered",
     "[WARN]  Azure provider not available (install the OpenAI library: pip install openai)"},
    {"gemini", "gemini_shield", "GeminiProvider", "[OK] Google Gemini provider registered",
     "[WARN]  Gemini provider not available (install the Google generative-AI library: pip install "
     "google-generativeai)"},
    {"bedrock", "bedrock_shield", "BedrockProvider", "[OK] AWS Bedrock provider registered",
     "[WARN]  Bedrock provider not available (install the AWS client library: pip install boto3)"},
    {"litellm", "litellm_shield", "LiteLLMProvider", "[OK] LiteLLM provider registered",
     "[WARN]  LiteLLM provider not available (install the LiteLLM library: pip install litellm)"},
};

// Matched as a substring of the lowercased base URL, so it must stay lowercase. The separate test
// for `xai` would not match this host because of the dot.
constexpr const char* kXaiDomain = "api.x.ai";
// Also substrings of the lowercased base URL, and one match is enough. `azure-api.net` needs its
// own entry because `azure.com` does not cover it.
constexpr const char* kAzureHosts[] = {"openai.azure.com", "azure.com", "azure-api.net",
                                       "cognitiveservices.azure.com"};

// The import and the constructor call share one lambda, so an import error raised by either leaves
// `provider` invalid. The row is then reported as missing, the registry stays untouched, and
// `setup_providers` moves on to the next row.
void register_row(nb::object self, const ProviderRow& row) {
    nb::object import_error;
    nb::object provider = catch_import_error(
        [&] { return import_from(kProviders + "." + row.module, row.cls)(self); }, &import_error);
    if (!provider.is_valid()) {
        pyrt::print(row.missing);
        return;
    }
    self.attr("providers")[row.key] = provider;
    pyrt::print(row.registered);
}

// One import attempt of the OpenAI provider; false on an import error.
bool openai_attempt(nb::object self, const std::string& module, const char* registered, const char* failed) {
    // Filled only on failure; its text goes into the `failed` line, which `register_row` does not
    // do for its rows.
    nb::object import_error;
    nb::object provider =
        catch_import_error([&] { return import_from(module, "OpenAIProvider")(self); }, &import_error);
    if (!provider.is_valid()) {
        pyrt::print(concat(nb::str(failed), text_of(import_error)));
        return false;
    }
    self.attr("providers")["openai"] = provider;
    pyrt::print(registered);
    return true;
}

// Tries up to three sources in order: the package import, then loading `gpt_shield.py` by path,
// then the facade's `_create_minimal_gpt_shield`. The first success returns at once, so a later
// source never replaces an earlier one.
void setup_openai(nb::object self) {
    // Declared outside the try block so that the outer handler can print it. It is still invalid
    // if computing the path was what failed, hence the `<unknown>` branch there.
    nb::object here;
    try {
        here = nb::module_::import_("pathlib").attr("Path")(module_attr("__file__")).attr("parent");
        nb::object dir = here / nb::str("providers");
        if (!pyrt::truthy(dir.attr("exists")())) {
            pyrt::print(concat(nb::str("[WARN]  Providers directory not found at: "), text_of(dir)));
            pyrt::print("   Creating providers directory structure...");
            nb::dict kw;
            kw["exist_ok"] = true;
            // The raw call returns a new reference, or null with a Python error set. The null case
            // must be thrown before the release, and the result itself is not needed. `exist_ok`
            // tolerates a directory that appeared after the check above.
            PyObject* r = PyObject_Call(dir.attr("mkdir").ptr(), nb::tuple().ptr(), kw.ptr());
            if (!r) throw nb::python_error();
            Py_DECREF(r);
            nb::object marker = dir / nb::str("__init__.py");
            if (!pyrt::truthy(marker.attr("exists")())) {
                marker.attr("write_text")("# Providers module\n");
                pyrt::print("   Created providers/__init__.py");
            }
        }
        // The provider is loaded from this package only: a top-level module
        // named `providers.gpt_shield` elsewhere on the search path (the
        // working directory, for one) is never imported.
        if (openai_attempt(self, kProviders + ".gpt_shield", "[OK] OpenAI provider registered (relative import)",
                           "   Relative import failed: "))
            return;

        // Kept outside the inner try so the failure text can be printed, and the fallback run,
        // after the handler has finished.
        nb::object direct_error;
        try {
            nb::object file = here / nb::str("providers") / nb::str("gpt_shield.py");
            // A missing file ends the setup here with no `openai` entry; only a file that exists
            // but fails to load leads on to the minimal provider.
            if (!pyrt::truthy(file.attr("exists")())) {
                pyrt::print(concat(nb::str("   OpenAI provider file not found at: "), text_of(file)));
                return;
            }
            nb::object util = import_module("importlib.util");
            // The file is loaded as a top-level module named `gpt_shield`, without a parent
            // package, so relative imports inside it would fail. `module_from_spec` only creates
            // the module; `OpenAIProvider` exists on it once `exec_module` has run the code.
            nb::object spec = util.attr("spec_from_file_location")("gpt_shield", file);
            nb::object mod = util.attr("module_from_spec")(spec);
            spec.attr("loader").attr("exec_module")(mod);
            self.attr("providers")["openai"] = mod.attr("OpenAIProvider")(self);
            pyrt::print("[OK] OpenAI provider registered (direct file loading)");
            return;
        } catch (...) {
            direct_error = pyrt::catch_ordinary();
        }
        pyrt::print(concat(nb::str("   Direct loading failed: "), text_of(direct_error)));
        self.attr("_create_minimal_gpt_shield")();
        return;
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        pyrt::print(concat(nb::str("[WARN]  OpenAI provider setup failed: "), text_of(e)));
        pyrt::print(concat(nb::str("   Error type: "), nb::str(pyrt::error_type(e).c_str())));
        pyrt::print(concat(nb::str("   Current directory: "),
                           here.is_valid() ? text_of(here) : nb::str("<unknown>")));
    }
    // Reached only through the outer handler, since each path that completes the try block
    // returns. An exception from this call leaves `setup_providers` before the rows of `kOthers`
    // are registered.
    self.attr("_create_minimal_gpt_shield")();
}

// Plain case-sensitive search, so needles must be lowercase to match the lowered texts. An empty
// text matches none of the needles used here.
bool has(const std::string& hay, const char* needle) { return hay.find(needle) != std::string::npos; }

// Converts to a Python string first, so a URL object or a type works as well as a string.
std::string lowered(nb::handle text) { return pyrt::utf8(nb::str(text).attr("lower")()); }

}  // namespace

// The facade must already have its `providers` mapping, because each successful step stores into
// it.
void setup_providers(nb::object self) {
    pyrt::print("[SETUP] Setting up providers...");
    register_row(self, kOllama);
    setup_openai(self);
    for (const ProviderRow& row : kOthers) register_row(self, row);
}

nb::object wrap(nb::object self, nb::object client, nb::object provider) {
    // Checked before detection, so a disabled facade hands back the very same client object even
    // when its vendor would not be recognised.
    if (!pyrt::truthy(self.attr("config").attr("enabled"))) {
        pyrt::print("[Tavrin]  Tavrin disabled - returning unwrapped client");
        return client;
    }
    nb::object key = provider;
    // None and the empty string both mean that the caller leaves the choice to detection, whose
    // own exception then reaches the caller.
    if (provider.is_none() || provider.equal(nb::str(""))) key = self.attr("_detect_provider")(client);
    pyrt::print(concat(nb::str("[SETUP] Looking for provider: "), text_of(key)));
    nb::object registry = self.attr("providers");
    nb::str available = nb::str(nb::repr(list_of(registry)));
    pyrt::print(concat(nb::str("   Available providers: "), available));
    // Gives 1, 0 or -1, the last with a Python error set, as for an unhashable key in a dict. It
    // must be tested before `!found`, because -1 would otherwise count as present.
    int found = PySequence_Contains(registry.ptr(), key.ptr());
    if (found < 0) throw nb::python_error();
    if (!found) {
        pyrt::raise(nb::handle(PyExc_Exception), join_text({nb::str("Provider '"), key,
                                                            nb::str("' not supported or not available. Available: "),
                                                            available}));
    }
    nb::object wrapped = registry[key].attr("wrap_client")(client);
    pyrt::print(join_text({nb::str("[Tavrin]  "), key, nb::str(" client wrapped with Tavrin protection")}));
    return wrapped;
}

// Chooses by the first matching test, so the order is part of the logic. An OpenAI client whose
// base URL contains `deepseek` has `openai` in its type text, yet yields `deepseek` because the
// URL tests come first.
nb::str detect_provider(nb::object, nb::object client) {
    // `Py_TYPE` gives a borrowed pointer, so `nb::borrow` takes a reference of its own. The type's
    // text normally includes its module path, which lets the tests on `t` match package names too.
    nb::object type = nb::borrow(nb::handle((PyObject*)Py_TYPE(client.ptr())));
    nb::str type_text = nb::str(type);
    std::string t = lowered(type_text);
    nb::object mod = pyrt::getattr_or(client, "__module__", nb::none());
    std::string m = pyrt::truthy(mod) ? lowered(mod) : std::string();
    // A missing or empty attribute becomes an empty string, so the tests on it simply fail and the
    // type and module tests decide.
    nb::object base = pyrt::getattr_or(client, "base_url", nb::none());
    std::string u = pyrt::truthy(base) ? lowered(base) : std::string();

    pyrt::print(concat(nb::str("[INFO] Detecting provider for client: "), type_text));
    pyrt::print(concat(nb::str("   Client type: "), pyrt::to_str(t)));
    pyrt::print(concat(nb::str("   Client module: "), pyrt::to_str(m)));

    if (has(u, kXaiDomain) || has(u, "xai")) return nb::str("xai");
    if (has(u, "deepseek")) return nb::str("deepseek");
    if (has(u, "mistral")) return nb::str("mistral");
    if (has(u, "perplexity")) return nb::str("perplexity");
    // Must come before the `openai` test: a type such as `openai.lib.azure.AzureOpenAI` contains
    // both words. A plain OpenAI client pointed at an Azure host is caught by the loop.
    bool azure = has(t, "azure");
    for (const char* host : kAzureHosts) azure = azure || has(u, host);
    if (azure) return nb::str("azure");
    // `google` alone is too broad, so a second word is required. `generativeai` does not contain
    // `genai`, hence both spellings.
    if (has(m, "google") && (has(m, "genai") || has(m, "generativeai"))) return nb::str("gemini");
    if (has(t, "google") && has(t, "genai")) return nb::str("gemini");
    // AWS clients carry their service name in this attribute chain; `bedrock-runtime`, for
    // example, matches by substring.
    try {
        nb::object service = client.attr("meta").attr("service_model").attr("service_name");
        if (has(lowered(service.attr("lower")()), "bedrock")) return nb::str("bedrock");
    } catch (...) {
        pyrt::catch_ordinary();  // a client without that chain goes on to the next tests
    }
    if (has(t, "bedrock") || has(m, "bedrock")) return nb::str("bedrock");
    if (has(t, "openai") || has(m, "openai")) return nb::str("openai");
    if (has(t, "anthropic") || has(m, "anthropic")) return nb::str("anthropic");
    if (has(t, "ollama")) return nb::str("ollama");
    pyrt::raise(nb::handle(PyExc_Exception), concat(nb::str("Could not detect provider for client: "), type_text));
}

}  // namespace tavrin
