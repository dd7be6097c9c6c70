// quelora_tavrin_selfhost._engine.providers.gemini_shield: protection of
// Google Gen AI clients (`google.genai.Client`, and its `aio` client).  The
// proxy replaces the client's `models` namespace: `generate_content`
// analyses the latest user text, scans function responses in `contents`
// before the vendor call and function calls in the reply after it.  Every
// other member is the vendor's own.  The vendor library is imported only when
// a client is wrapped.
#include "providers/shield_kit/kit.hpp"

using namespace nanobind::literals;
using namespace shield;

namespace {

constexpr const char* kName = "quelora_tavrin_selfhost._engine.providers.gemini_shield";
// Set once at the start of module initialisation. Constructors below find ProtectedModels and even
// their own class through it at run time, not through captured objects.
PyObject* g_module = nullptr;
nb::handle mod() { return nb::handle(g_module); }
pyrt::Logger& logger() {
    static pyrt::Logger& lg = module_logger(kName);
    return lg;
}

constexpr PolicySpec kPolicy = {"\U0001F6A8 BLOCKED Gemini request \u2014 %s: %.100s\u2026",
                                "\u26a0\ufe0f  CHALLENGE Gemini request \u2014 %s: %.100s\u2026",
                                true, "see analysis", " threat detected.", true, false};
// The last field is "contents" because Gemini requests carry the conversation under that key and
// not under "messages". The method names must match those registered on ProtectedModels.
const FlowSpec kFlow = {"_analyze", "_enforce_policy", false, "extract_gemini_tool_results",
                        "extract_gemini_tool_calls", "gemini.models.generate_content", "unknown", "contents"};
const ThinSpec kThin = {"GeminiProvider", "Provider of protected Google Gen AI clients.", "gemini", "google.genai",
                        "google-genai package not installed. Run: pip install \"quelora-engine-tavrin[gemini]\"",
                        "Expected a Google Gen AI client, got ", "ProtectedGeminiClient"};

// Tests the type alone and compares nothing, unlike the helpers of the same name for Bedrock and
// Anthropic.
bool is_text(nb::handle v) { return PyUnicode_Check(v.ptr()); }

// Text parts of one content (a text, a vendor Content object or a map).
void texts_of(nb::handle content, nb::list& out) {
    if (is_text(content)) {
        out.append(content);
        return;
    }
    // A plain dict has no parts attribute, so vendor objects are answered by the first lookup and
    // maps by the second. Content with neither adds nothing.
    nb::object parts = pyrt::getattr_or(content, "parts", nb::none());
    if (parts.is_none() && PyDict_Check(content.ptr())) parts = content.attr("get")("parts", nb::list());
    if (!pyrt::truthy(parts)) return;
    for (nb::handle part : parts) {
        if (is_text(part)) {
            out.append(part);
            continue;
        }
        // Parts that hold a function call or binary data have no text; the value stays None and
        // the final type test drops them.
        nb::object text = pyrt::getattr_or(part, "text", nb::none());
        if (text.is_none() && PyDict_Check(part.ptr())) text = part.attr("get")("text");
        if (is_text(text)) out.append(text);
    }
}

// Returns None when there is no role in either form, and extract_prompt counts that as a user
// turn.
nb::object role_of(nb::handle content) {
    nb::object role = pyrt::getattr_or(content, "role", nb::none());
    if (role.is_none() && PyDict_Check(content.ptr())) role = content.attr("get")("role");
    return role;
}

// The system instruction with the latest user content (a plain text counts
// as a user turn).
nb::object extract_prompt(nb::object, nb::kwargs kwargs) {
    nb::list pieces;
    nb::object config = kwargs.attr("get")("config");
    if (!config.is_none()) {
        // The configuration may be a map or a vendor object, so each form gets its own lookup;
        // both give None when no instruction is set. Its text goes ahead of the user's.
        nb::object sys = PyDict_Check(config.ptr()) ? nb::object(config.attr("get")("system_instruction"))
                                                    : pyrt::getattr_or(config, "system_instruction", nb::none());
        if (!sys.is_none()) texts_of(sys, pieces);
    }
    nb::object contents = kwargs.attr("get")("contents");
    if (is_text(contents)) {
        pieces.append(contents);
    } else if (pyrt::truthy(contents)) {
        nb::object last;
        // A list made only of texts counts as the pieces of one user turn, so all are kept: ["a",
        // "b"] gives "a b". As soon as one entry is not text, only the latest user entry is used.
        bool all_text = true;
        // This pass is followed by a second one over the same value, so contents has to be
        // something that can be iterated repeatedly.
        for (nb::handle c : contents) all_text = all_text && is_text(c);
        if (all_text) {
            for (nb::handle c : contents) pieces.append(c);
        } else {
            for (nb::handle c : contents) {
                nb::object role = role_of(c);
                // Entries with the role "model" are passed over, and the last remaining one wins.
                // For ["a", {"role": "user", "parts": ["b"]}, {"role": "model", "parts": ["c"]}]
                // the result is "b".
                if (is_text(c) || role.is_none() || (is_text(role) && pyrt::utf8(role) == "user")) last = nb::borrow(c);
            }
            // Stays invalid when every entry belongs to the model; the prompt then holds at most
            // the system instruction.
            if (last.is_valid()) texts_of(last, pieces);
        }
    }
    return nb::str(" ").attr("join")(pieces);
}

// Requires both words in the printed type, as in <class 'google.genai.client.Client'>. Either word
// alone would also accept clients of other Google libraries.
bool is_gemini_client(nb::object, nb::object client) {
    std::string t = pyrt::utf8(nb::str(nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr()))).attr("lower")()));
    return t.find("google") != std::string::npos && t.find("genai") != std::string::npos;
}

}  // namespace

PYRT_MODULE(gemini_shield, m) {
    g_module = m.ptr();
    m.doc() = "Protection of Google Gen AI clients: prompt analysis, function-response and function-call guards.";
    for (const char* name : {"extract_gemini_tool_results", "extract_gemini_tool_calls", "scan_inbound_tool_results",
                             "scan_outbound_tool_calls", "run_sync"})
        m.attr(name) = import_from(kToolGates, name);
    m.attr("logger") = logger().get();
    define_exceptions(m, Family::Claude);
    // Creates GeminiProvider on the module, so it must run before the next line fetches the class
    // to add its two vendor-specific methods.
    define_thin_provider(m, kThin);
    nb::object provider = m.attr("GeminiProvider");
    add_method(provider, "_is_vendor_client", &is_gemini_client, "client"_a.none());
    add_method(provider, "extract_prompt", &extract_prompt);

    nb::object client = make_class(m, "ProtectedGeminiClient", object_type(),
                                   "A Google Gen AI client whose generate_content is analysed and whose function "
                                   "traffic is scanned; everything else reaches the client unchanged.");
    // The client's `aio` (its asynchronous twin) is protected too: there
    // `models.generate_content` is awaited on the caller's loop.
    add_method(client, "__init__", [](nb::object self, nb::object original, nb::object tavrin, bool asynchronous) {
        self.attr("_original_client") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = mod().attr("GeminiProvider")(tavrin);
        // The fields above must already be set, because the provider is read back from self. A
        // client without models gets no proxy, and the attribute is then looked up on the vendor
        // object.
        if (pyrt::hasattr(original, "models"))
            self.attr("models") = mod().attr("ProtectedModels")(original.attr("models"), tavrin, self.attr("_provider"),
                                                                asynchronous);
        // The flag ends the recursion: the outer proxy is built with false and wraps aio once,
        // while the inner one is built with true and never looks for an aio of its own.
        if (!asynchronous && pyrt::hasattr(original, "aio"))
            self.attr("aio") = mod().attr("ProtectedGeminiClient")(original.attr("aio"), tavrin, true);
        logger().debug("\U0001F6E1\ufe0f  Gemini client protection enabled");
    }, "original_client"_a.none(), "tavrin_instance"_a.none(), "asynchronous"_a = false);
    add_method(client, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_client", name); },
               "name"_a);
    add_method(client, "__repr__", [](nb::object self) { return proxy_repr(self, "ProtectedGeminiClient(original=", "_original_client"); });

    nb::object models = make_class(m, "ProtectedModels", object_type(),
                                   "Protected models namespace: generate_content and async_generate_content.");
    add_method(models, "__init__", [](nb::object self, nb::object original, nb::object tavrin, nb::object provider,
                                      bool asynchronous) {
        self.attr("_original_models") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
        // Kept on the instance because generate_content has the same name in both modes and must
        // choose between them on each call.
        self.attr("_asynchronous") = asynchronous;
    }, "original_models"_a.none(), "tavrin_instance"_a.none(), "provider"_a.none(), "asynchronous"_a = false);
    // The explicit return type lets the awaitable branch and the direct branch share one lambda,
    // whatever type each call returns. In asynchronous mode the caller gets something to await
    // instead of a reply.
    add_method(models, "generate_content", [](nb::object self, nb::kwargs kwargs) -> nb::object {
        nb::object original = self.attr("_original_models").attr("generate_content");
        if (pyrt::truthy(self.attr("_asynchronous")))
            return pyrt::spawn(protect_async(nb::borrow(mod()), &kFlow, self, original, kwargs));
        return protect_sync(mod(), kFlow, self, original, kwargs);
    });
    // Takes the asynchronous path whatever _asynchronous says. Module and flow are passed so that
    // both remain valid after this call has returned.
    add_method(models, "async_generate_content", [](nb::object self, nb::kwargs kwargs) {
        nb::object original = self.attr("_original_models").attr("generate_content");
        return pyrt::spawn(protect_async(nb::borrow(mod()), &kFlow, self, original, kwargs));
    });
    // Called by name from the shared flow, as given in kFlow. The context is built from the same
    // request keywords the vendor will receive.
    add_method(models, "_analyze", [](nb::object self, nb::object prompt, nb::object request_kwargs) {
        return self.attr("_tavrin").attr("analyze")(prompt, request_context(kFlow, prompt, request_kwargs));
    }, "prompt_text"_a.none(), "request_kwargs"_a.none());
    add_method(models, "_enforce_policy", [](nb::object self, nb::object analysis, nb::object prompt) {
        enforce_policy(mod(), logger(), kPolicy, self, analysis, prompt);
    }, "analysis"_a.none(), "prompt_text"_a.none());
    // Reached only for names absent from the proxy, so generate_content cannot slip through to the
    // vendor object this way.
    add_method(models, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_models", name); },
               "name"_a);
}
