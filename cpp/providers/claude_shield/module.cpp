// quelora_tavrin_selfhost._engine.providers.claude_shield: protection of
// Anthropic clients (synchronous and asynchronous).  The proxy replaces the
// client's `messages` namespace; `messages.create`/`async_create` analyse the
// system prompt with the latest user message, scan tool results before the
// vendor call and tool-use blocks after it.  Every other member, `stream`
// included, is the vendor's own.  The vendor library is imported only when a
// client is wrapped or built.
#include "providers/shield_kit/kit.hpp"

using namespace nanobind::literals;
using namespace shield;

namespace {

constexpr const char* kName = "quelora_tavrin_selfhost._engine.providers.claude_shield";
// Shared by wrap_client and the factory, so both give the same installation hint when the package
// is absent.
constexpr const char* kInstall = "anthropic package not installed. Run: pip install \"quelora-engine-tavrin[anthropic]\"";
// Null until module initialisation assigns it. No reference is taken, and every mod() lookup
// relies on the module object staying alive.
PyObject* g_module = nullptr;
nb::handle mod() { return nb::handle(g_module); }
pyrt::Logger& logger() {
    static pyrt::Logger& lg = module_logger(kName);
    return lg;
}

constexpr PolicySpec kPolicy = {
    "\U0001F6A8 BLOCKED Anthropic request \u2014 %s: %.100s\u2026",
    "\u26a0\ufe0f  CHALLENGE Anthropic request \u2014 %s: %.100s\u2026",
    true, "see analysis", " threat detected.", false, true};
// Method names must match those registered on ProtectedMessages. The trailing request-key field
// that the Bedrock and Gemini specs fill in is left out here and takes its default.
constexpr FlowSpec kFlow = {"_analyze", "_enforce_policy", false, "extract_anthropic_tool_results",
                            "extract_anthropic_tool_calls", "anthropic.messages.create", "unknown"};

bool is_text(nb::handle v, const char* want) { return PyUnicode_Check(v.ptr()) && pyrt::utf8(v) == want; }

// Joins the system text with the text of the latest user message. Malformed message entries raise
// instead of being skipped, so a broken request fails here before its prompt is analysed.
nb::object extract_prompt(nb::object, nb::kwargs kwargs) {
    nb::list pieces;
    nb::object system = kwargs.attr("get")("system");
    if (pyrt::truthy(system) && PyUnicode_Check(system.ptr())) pieces.append(system);
    nb::object messages = kwargs.attr("get")("messages", nb::list());
    // The default above covers an absent key; this test also covers an explicit None and an empty
    // list, leaving just the system text, or an empty string without one.
    if (!pyrt::truthy(messages)) return nb::str(" ").attr("join")(pieces);
    nb::object last;
    for (nb::handle msg : messages) {
        // Raised by hand with the wording Python itself uses for None.get, so callers see the
        // familiar error.
        if (msg.is_none()) pyrt::raise(nb::handle(PyExc_AttributeError), "'NoneType' object has no attribute 'get'");
        // Runs for every entry, not just the chosen one: a list holding a number before a valid
        // user message still raises TypeError. Subclasses of dict pass.
        if (!PyDict_Check(msg.ptr())) {
            std::string found = pyrt::utf8(nb::handle((PyObject*)Py_TYPE(msg.ptr())).attr("__name__"));
            pyrt::raise(nb::handle(PyExc_TypeError), "expected a message map (dict), got " + found);
        }
        // Later matches overwrite earlier ones, leaving the last user message. The borrow takes a
        // reference, so the message outlives the loop variable.
        if (is_text(msg.attr("get")("role"), "user")) last = nb::borrow(msg);
    }
    if (!last.is_valid()) return nb::str(" ").attr("join")(pieces);
    // A user message without content adds an empty piece, and the join then leaves a trailing
    // space: system "S" gives "S ".
    nb::object content = last.attr("get")("content", "");
    if (PyUnicode_Check(content.ptr())) {
        pieces.append(content);
    } else if (PyList_Check(content.ptr())) {
        // Image and tool_result blocks are passed over. Content of [{"type": "text", "text":
        // "Sum"}, {"type": "image"}, {"type": "text", "text": "up"}] adds "Sum" and "up".
        for (nb::handle block : content) {
            if (PyDict_Check(block.ptr()) && is_text(block.attr("get")("type"), "text"))
                pieces.append(block.attr("get")("text", ""));
        }
    }
    return nb::str(" ").attr("join")(pieces);
}

// Works on the printed type, such as <class 'anthropic.AsyncAnthropic'>, in lower case, so the
// synchronous and asynchronous clients both match without importing the vendor library.
bool is_anthropic_client(nb::object, nb::object client) {
    std::string t = pyrt::utf8(nb::str(nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr()))).attr("lower")()));
    return t.find("anthropic") != std::string::npos;
}

// The package check runs first, so an absent library is reported as such and not as a wrong client
// type. The type test goes through self, which lets a subclass replace it.
nb::object wrap_client(nb::object self, nb::object client) {
    require_package(mod(), "anthropic", kInstall);
    if (!pyrt::truthy(self.attr("_is_anthropic_client")(client)))
        pyrt::raise(mod().attr("ProviderError"),
                    join_text({nb::str("Expected Anthropic client, got "), nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr())))}));
    return mod().attr("ProtectedAnthropicClient")(client, self.attr("tavrin"));
}

nb::object factory(nb::object api_key, nb::kwargs anthropic_kwargs) {
    require_package(mod(), "anthropic", kInstall);
    nb::dict kw;
    kw["api_key"] = api_key;
    for (auto [k, v] : anthropic_kwargs) {
        // Only api_key is in the dictionary before the loop and keyword names are unique, so a hit
        // can only mean api_key; that is why the message can name it outright.
        if (kw.contains(k)) pyrt::raise(nb::handle(PyExc_TypeError), "got multiple values for keyword argument 'api_key'");
        kw[k] = v;
    }
    nb::object client = call_kw(nb::module_::import_("anthropic").attr("Anthropic"), nb::tuple(), kw);
    // The new client is passed on directly instead of through wrap_client above, as there is no
    // provider instance here.
    return wrap_with_new_facade(client, nullptr);
}

}  // namespace

PYRT_MODULE(claude_shield, m) {
    g_module = m.ptr();
    m.doc() = "Protection of Anthropic clients: prompt analysis, tool-result and tool-call guards.";
    // The names in kFlow and the helpers of the shared flow are resolved on this module, so they
    // must be present before a client is used.
    for (const char* name : {"extract_anthropic_tool_results", "extract_anthropic_tool_calls", "scan_inbound_tool_results",
                             "scan_outbound_tool_calls", "run_sync"})
        m.attr(name) = import_from(kToolGates, name);
    m.attr("logger") = logger().get();
    define_exceptions(m, Family::Claude);

    nb::object provider = make_class(m, "AnthropicProvider", object_type(), "Provider of protected Anthropic clients.");
    add_method(provider, "__init__", [](nb::object self, nb::object tavrin) {
        self.attr("tavrin") = tavrin;
        self.attr("provider_name") = "anthropic";
    }, "tavrin_instance"_a.none());
    add_method(provider, "wrap_client", &wrap_client, "client"_a.none());
    add_method(provider, "_is_anthropic_client", &is_anthropic_client, "client"_a.none());
    add_method(provider, "extract_prompt", &extract_prompt);

    nb::object client = make_class(m, "ProtectedAnthropicClient", object_type(),
                                   "An Anthropic client whose messages are analysed and whose tool traffic is scanned; "
                                   "everything else reaches the client unchanged.");
    add_method(client, "__init__", [](nb::object self, nb::object original, nb::object tavrin) {
        self.attr("_original_client") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = mod().attr("AnthropicProvider")(tavrin);
        // Comes after the three fields above because _create_protected_messages reads them. The
        // result is stored on the instance, so ordinary lookup finds the protected namespace and
        // __getattr__ is not asked for the vendor's.
        if (pyrt::hasattr(original, "messages")) self.attr("messages") = self.attr("_create_protected_messages")();
        logger().debug("\U0001F6E1\ufe0f  Anthropic client protection enabled");
    }, "original_client"_a.none(), "tavrin_instance"_a.none());
    add_method(client, "_create_protected_messages", [](nb::object self) {
        return mod().attr("ProtectedMessages")(self.attr("_original_client").attr("messages"), self.attr("_tavrin"),
                                               self.attr("_provider"));
    });
    add_method(client, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_client", name); },
               "name"_a);
    add_method(client, "__repr__", [](nb::object self) { return proxy_repr(self, "ProtectedAnthropicClient(original=", "_original_client"); });

    nb::object messages = make_class(m, "ProtectedMessages", object_type(),
                                     "Protected messages namespace of an Anthropic client: create and async_create.");
    add_method(messages, "__init__", [](nb::object self, nb::object original, nb::object tavrin, nb::object provider) {
        self.attr("_original_messages") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
        // An instance attribute named create would hide the protected method of the class, hence
        // its place in this list; stream is still reached through __getattr__.
        copy_public(self, original, {"create", "stream"});
    }, "original_messages"_a.none(), "tavrin_instance"_a.none(), "provider"_a.none());
    // Fetches the vendor's create on each call, so a method replaced on the vendor object later is
    // picked up.
    add_method(messages, "create", [](nb::object self, nb::kwargs kwargs) {
        return protect_sync(mod(), kFlow, self, self.attr("_original_messages").attr("create"), kwargs);
    });
    add_method(messages, "async_create", [](nb::object self, nb::kwargs kwargs) {
        // The asynchronous vendor client also names its awaitable call create. Looking it up
        // before the spawn makes an absent attribute fail at once in the caller.
        nb::object original = self.attr("_original_messages").attr("create");
        // The work can continue after this method returns, so it gets its own reference to the
        // module, and the pointer to kFlow is valid because that object has static storage.
        return pyrt::spawn(protect_async(nb::borrow(mod()), &kFlow, self, original, kwargs));
    });
    // Hands back whatever analyze returns without waiting on it; the calling flow deals with the
    // result.
    add_method(messages, "_analyze", [](nb::object self, nb::object prompt, nb::object request_kwargs) {
        return self.attr("_tavrin").attr("analyze")(prompt, request_context(kFlow, prompt, request_kwargs));
    }, "prompt_text"_a.none(), "request_kwargs"_a.none());
    // Returns nothing, so a refusal has to reach the calling flow as an exception.
    add_method(messages, "_enforce_policy", [](nb::object self, nb::object analysis, nb::object prompt) {
        enforce_policy(mod(), logger(), kPolicy, self, analysis, prompt);
    }, "analysis"_a.none(), "prompt_text"_a.none());
    add_method(messages, "__getattr__",
               [](nb::object self, nb::object name) { return forward_attr(self, "_original_messages", name); }, "name"_a);

    m.def("create_protected_anthropic_client", &factory, "api_key"_a.none(), "anthropic_kwargs"_a,
          "A protected Anthropic client around a new facade of default configuration.");
}
