// quelora_tavrin_selfhost._engine.providers.litellm_shield: protection of
// LiteLLM's `completion`/`acompletion`.  `ProtectedLiteLLMClient(tavrin)`
// offers both calls: every message but tool results is analysed, tool results
// are scanned before the call and tool calls of the (OpenAI-format) reply
// after it.  LiteLLM is imported at the first call, or taken from the client
// handed to `LiteLLMProvider.wrap_client` (the `litellm` module or any object
// with those two calls).
#include "providers/shield_kit/kit.hpp"

using namespace nanobind::literals;
using namespace shield;

namespace {

// Puts LiteLLM's two completion calls behind guards whose sequence is run by the shared kit. A
// protected client resolves its backend at each call, then hands itself, the keyword arguments and
// kFlow to protect_sync or protect_async, which call back by name into the provider's
// extract_prompt and the client's _analyze and _enforce_policy. The methods find classes and
// exceptions through g_module, so the module initialiser must set that pointer before they run. An
// exception raised by one step stops the steps after it.
constexpr const char* kName = "quelora_tavrin_selfhost._engine.providers.litellm_shield";
constexpr const char* kInstall = "litellm package not installed. Run: pip install \"quelora-engine-tavrin[litellm]\"";
PyObject* g_module = nullptr;
nb::handle mod() { return nb::handle(g_module); }
pyrt::Logger& logger() {
    static pyrt::Logger& lg = module_logger(kName);
    return lg;
}

constexpr PolicySpec kPolicy = {"\U0001F6A8 BLOCKED LiteLLM request \u2014 %s: %.100s\u2026",
                                "\u26a0\ufe0f  CHALLENGE LiteLLM request \u2014 %s: %.100s\u2026",
                                true, "see analysis", " threat detected.", true, false};
// The first two names are looked up on the client and the extractor names on the module at call
// time, so they must match what the initialiser below registers. A request without a model is
// analysed as "unknown".
const FlowSpec kFlow = {"_analyze", "_enforce_policy", false, "extract_openai_tool_results",
                        "extract_openai_tool_calls", "litellm.completion", "unknown", "messages"};

bool is_text(nb::handle v, const char* want) { return PyUnicode_Check(v.ptr()) && pyrt::utf8(v) == want; }

// Every message but tool results, in conversation order.
nb::object extract_prompt(nb::object, nb::kwargs kwargs) {
    nb::list pieces;
    nb::object messages = kwargs.attr("get")("messages");
    if (!pyrt::truthy(messages)) return nb::str("");
    for (nb::handle msg : messages) {
        // Tool output is left out here because the inbound scan covers it; a message without a
        // role counts as ordinary text.
        if (is_text(msg.attr("get")("role", ""), "tool")) continue;
        nb::object content = msg.attr("get")("content");
        // A None content, as in an assistant turn that only calls tools, adds no piece. From a
        // list only the text parts count: a system "Be brief" followed by [text "Hi", image] gives
        // "Be brief Hi".
        if (PyUnicode_Check(content.ptr())) {
            pieces.append(content);
        } else if (PyList_Check(content.ptr())) {
            for (nb::handle b : content)
                if (PyDict_Check(b.ptr()) && is_text(b.attr("get")("type"), "text")) pieces.append(b.attr("get")("text", ""));
        }
    }
    return nb::str(" ").attr("join")(pieces);
}

nb::object backend(nb::object self) {
    nb::object client = self.attr("_client");
    if (!client.is_none()) return client;
    // Turns a missing package into ProviderError with the install hint, before the plain import
    // can fail.
    require_package(mod(), "litellm", kInstall);
    return nb::module_::import_("litellm");
}

}  // namespace

PYRT_MODULE(litellm_shield, m) {
    g_module = m.ptr();
    m.doc() = "Protection of LiteLLM completion calls: prompt analysis, tool-result and tool-call guards.";
    // The flow fetches these five from this module, not from where they are defined, so each must
    // be present here under its own name.
    for (const char* name : {"extract_openai_tool_results", "extract_openai_tool_calls", "scan_inbound_tool_results",
                             "scan_outbound_tool_calls", "run_sync"})
        m.attr(name) = import_from(kToolGates, name);
    m.attr("logger") = logger().get();
    define_exceptions(m, Family::Claude);

    nb::object provider = make_class(m, "LiteLLMProvider", object_type(), "Provider of protected LiteLLM calls.");
    add_method(provider, "__init__", [](nb::object self, nb::object tavrin) {
        self.attr("tavrin") = tavrin;
        self.attr("provider_name") = "litellm";
    }, "tavrin_instance"_a.none());
    add_method(provider, "wrap_client", [](nb::object self, nb::object client) {
        require_package(mod(), "litellm", kInstall);
        // Tests for the attribute and not the type, so the module itself and a client object both
        // qualify.
        if (!pyrt::hasattr(client, "completion"))
            pyrt::raise(mod().attr("ProviderError"), join_text({nb::str("Expected the litellm module or a LiteLLM client, got "),
                                                                 nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr())))}));
        return mod().attr("ProtectedLiteLLMClient")(self.attr("tavrin"), client);
    }, "client"_a.none());
    add_method(provider, "extract_prompt", &extract_prompt);

    nb::object client = make_class(m, "ProtectedLiteLLMClient", object_type(),
                                   "LiteLLM's completion and acompletion behind the three protection layers.");
    add_method(client, "__init__", [](nb::object self, nb::object tavrin, nb::object backend_client) {
        self.attr("_tavrin") = tavrin;
        self.attr("_client") = backend_client;
        self.attr("_provider") = mod().attr("LiteLLMProvider")(tavrin);
        logger().debug("\U0001F6E1\ufe0f  LiteLLM protection enabled");
    }, "tavrin_instance"_a.none(), "client"_a.none() = nb::none());
    // Keyword arguments only; a positional model or messages is a TypeError.
    add_method(client, "completion", [](nb::object self, nb::kwargs kwargs) {
        return protect_sync(mod(), kFlow, self, backend(self).attr("completion"), kwargs);
    });
    add_method(client, "acompletion", [](nb::object self, nb::kwargs kwargs) {
        // The backend is resolved before the coroutine is made, so a missing package raises from
        // the call itself and not from the await.
        nb::object original = backend(self).attr("acompletion");
        return pyrt::spawn(protect_async(nb::borrow(mod()), &kFlow, self, original, kwargs));
    });
    // Returns what analyze gives without waiting: protect_sync passes it to run_sync and
    // protect_async awaits it.
    add_method(client, "_analyze", [](nb::object self, nb::object prompt, nb::object request_kwargs) {
        return self.attr("_tavrin").attr("analyze")(prompt, request_context(kFlow, prompt, request_kwargs));
    }, "prompt_text"_a.none(), "request_kwargs"_a.none());
    add_method(client, "_enforce_policy", [](nb::object self, nb::object analysis, nb::object prompt) {
        enforce_policy(mod(), logger(), kPolicy, self, analysis, prompt);
    }, "analysis"_a.none(), "prompt_text"_a.none());
}
