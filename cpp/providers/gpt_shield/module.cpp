// quelora_tavrin_selfhost._engine.providers.gpt_shield: protection of OpenAI
// clients.  `OpenAIProvider.wrap_client` returns a `ProtectedOpenAIClient`
// whose `chat.completions.create`/`acreate` analyse the latest user prompt,
// scan tool results before the vendor call and tool calls after it; its
// `completions` (legacy text completions) checks the prompt only.  Every
// other member reaches the vendor client unchanged.  The vendor library is
// imported only when a client is wrapped or built, never at load.
#include "providers/shield_kit/kit.hpp"

using namespace nanobind::literals;
using namespace shield;

namespace {

constexpr const char* kName = "quelora_tavrin_selfhost._engine.providers.gpt_shield";
// The public classes and exceptions are found through this pointer; the three private proxy
// classes have pointers of their own further down.
PyObject* g_module = nullptr;
nb::handle mod() { return nb::handle(g_module); }
pyrt::Logger& logger() {
    static pyrt::Logger& lg = module_logger(kName);
    return lg;
}

constexpr PolicySpec kPolicy = {
    "\U0001F6A8 BLOCKED OpenAI request \u2014 %s: %.100s\u2026",
    "\u26a0\ufe0f  CHALLENGE OpenAI request \u2014 %s: %.100s\u2026",
    true, "", " threat detected.", false, false};
// Uses other method names than the sibling providers: _analyze_threat and _handle_threat_detected
// must stay registered on ProtectedCompletions under exactly these names.
constexpr FlowSpec kFlow = {"_analyze_threat", "_handle_threat_detected", true, "extract_openai_tool_results",
                            "extract_openai_tool_calls", "openai.chat.completions.create", "unknown"};

// Gives the bare type name for error messages, such as "list" and not "<class 'list'>".
std::string kind_of(nb::handle o) { return pyrt::utf8(nb::handle((PyObject*)Py_TYPE(o.ptr())).attr("__name__")); }

// The prompt of a chat message list: the latest user message.
nb::object extract_from_messages(nb::object, nb::object messages) {
    // None and an empty list both end here, so a request without messages yields an empty prompt
    // and not an error.
    if (!pyrt::truthy(messages)) return nb::str("");
    nb::object last;
    for (nb::handle msg : messages) {
        if (msg.is_none()) pyrt::raise(nb::handle(PyExc_AttributeError), "'NoneType' object has no attribute 'get'");
        // Compares the exact type, so even a subclass of dict is refused. Every entry is checked,
        // and a bad one early in the list raises although a valid user message follows.
        if (Py_TYPE(msg.ptr()) != &PyDict_Type)
            pyrt::raise(nb::handle(PyExc_TypeError), "expected a message map (dict), got " + kind_of(msg));
        nb::object role = nb::handle(msg).attr("get")("role");
        // An absent role is tolerated and the message is just not a candidate; a role of another
        // type, such as a number, raises.
        if (!role.is_none() && !PyUnicode_Check(role.ptr()))
            pyrt::raise(nb::handle(PyExc_TypeError), "expected the message role as text, got " + kind_of(role));
        // Keeps overwriting, so for the roles user, assistant, user the third message is the one
        // whose content is read.
        if (!role.is_none() && pyrt::utf8(role) == "user") last = nb::borrow(msg);
    }
    if (!last.is_valid()) return nb::str("");
    nb::object content = last.attr("get")("content", "");
    // Content in parts is reduced to its text parts joined by spaces: "Describe", an image_url
    // part and "this" give "Describe this". Entries that are not maps are skipped.
    if (PyList_Check(content.ptr())) {
        nb::list texts;
        for (nb::handle part : content) {
            if (!PyDict_Check(part.ptr())) continue;
            nb::object type = nb::handle(part).attr("get")("type");
            if (PyUnicode_Check(type.ptr()) && pyrt::utf8(type) == "text") texts.append(nb::handle(part).attr("get")("text", ""));
        }
        return nb::str(" ").attr("join")(texts);
    }
    // A text comes back unchanged; a value that is neither text nor list is turned into its str()
    // form.
    return nb::str(content);
}

// Looks for a prompt in a fixed order: the messages keyword, the prompt keyword, then the first
// positional map with a "messages" key. If messages and prompt are both given, prompt is ignored;
// if nothing matches, the result is empty.
nb::object extract_prompt(nb::object self, nb::args args, nb::kwargs kwargs) {
    if (kwargs.contains("messages")) return self.attr("_extract_from_messages")(kwargs["messages"]);
    if (kwargs.contains("prompt")) return text_of(nb::object(kwargs["prompt"]));
    for (nb::handle a : args) {
        // The dict test comes first and spares the imports in the common case; the second test
        // admits other Mapping types.
        if (PyDict_Check(a.ptr()) || pyrt::truthy(nb::module_::import_("builtins").attr("isinstance")(
                                             a, nb::module_::import_("collections.abc").attr("Mapping")))) {
            if (pyrt::truthy(a.attr("__contains__")("messages"))) return self.attr("_extract_from_messages")(a["messages"]);
        }
    }
    return nb::str("");
}

// Checks the package, then the client type, then builds the proxy with the facade of this
// provider. The type test is called through self, so an override in a subclass is honoured.
nb::object wrap_client(nb::object self, nb::object client) {
    require_package(mod(), "openai", "OpenAI package not installed. Run: pip install openai");
    if (!pyrt::truthy(self.attr("_is_openai_client")(client)))
        pyrt::raise(mod().attr("ProviderError"),
                    join_text({nb::str("Expected OpenAI client, got "), nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr())))}));
    return mod().attr("ProtectedOpenAIClient")(client, self.attr("tavrin"));
}

// Lower-casing the printed type lets <class 'openai.OpenAI'> and <class 'openai.AsyncOpenAI'>
// match alike. An SDK client pointed at another vendor's endpoint has the same type and matches
// too.
bool is_openai_client(nb::object, nb::object client) {
    std::string t = pyrt::utf8(nb::str(nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr()))).attr("lower")()));
    return t.find("openai") != std::string::npos;
}

// The legacy text completions: the prompt alone is checked.
nb::object legacy_create(nb::object self, nb::kwargs kwargs) {
    // Receives the full request, so the precedence of extract_prompt holds here as well. An empty
    // prompt skips the analysis and goes straight to the vendor call.
    nb::object prompt = call_kw(self.attr("_provider").attr("extract_prompt"), nb::tuple(), kwargs);
    if (pyrt::truthy(prompt)) {
        nb::object facade = self.attr("_tavrin");
        // Passes the prompt with no request context, unlike the chat path. run_sync turns the
        // outcome of analyze into a plain result, so this method can stay synchronous.
        nb::object analysis = mod().attr("run_sync")(facade.attr("analyze")(prompt));
        if (!pyrt::truthy(analysis.attr("is_safe"))) {
            bool strict = pyrt::truthy(facade.attr("config").attr("strict_mode"));
            nb::object action = analysis.attr("recommended_action");
            // An unsafe verdict alone does not stop the call. With the action "CHALLENGE" and
            // strict_mode off the request proceeds; with strict_mode on, or with "BLOCK" in either
            // mode, it raises. The type test keeps utf8 from being given a non-text action.
            if (strict || (PyUnicode_Check(action.ptr()) && pyrt::utf8(action) == "BLOCK")) {
                nb::dict kw;
                kw["analysis_result"] = analysis;
                kw["message"] = join_text({nb::str("Request blocked: "), nb::str(analysis.attr("threat_level")),
                                           nb::str(" threat detected")});
                // Raises a ready-made instance, so the handler receives the whole analysis through
                // analysis_result and not just the message.
                pyrt::raise_instance(call_kw(mod().attr("ThreatBlockedException"), nb::tuple(), kw));
            }
        }
    }
    // Reached when the prompt is empty, judged safe or not blocked; the vendor gets the original
    // keywords unchanged.
    return call_kw(self.attr("_original_completions").attr("create"), nb::tuple(), kwargs);
}

// Private types of the proxy: reached only through `chat`, `chat.completions`
// and `completions` of a ProtectedOpenAIClient.
PyObject* g_chat = nullptr;
PyObject* g_completions = nullptr;
PyObject* g_legacy = nullptr;

// Builds the classes from the inside out: completions, chat, legacy completions, then the client.
// The constructors read the g_ pointers only when a client is wrapped, so all three must be filled
// before this function returns.
void define_proxies(nb::module_& m) {
    nb::object completions = make_class(m, "ProtectedCompletions", object_type(),
                                        "Protected chat completions of an OpenAI client.", false);
    add_method(completions, "__init__", [](nb::object self, nb::object original, nb::object tavrin, nb::object provider) {
        self.attr("_original_completions") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
        // Both names are listed because an instance attribute called create or acreate would take
        // precedence over the protected method of the class.
        copy_public(self, original, {"create", "acreate"});
    }, "original_completions"_a.none(), "tavrin"_a.none(), "provider"_a.none());
    // Goes through _tavrin_protect_request with the vendor method as its one positional argument,
    // which keeps it apart from the request keywords passed on to the vendor.
    add_method(completions, "create", [](nb::object self, nb::kwargs kwargs) {
        nb::object original = self.attr("_original_completions").attr("create");
        return call_kw(self.attr("_tavrin_protect_request"), nb::make_tuple(original), kwargs);
    });
    add_method(completions, "acreate", [](nb::object self, nb::kwargs kwargs) {
        // The vendor's asynchronous client names its awaitable call `create`;
        // an `acreate` of the vendor object is used when it has one.
        nb::object vendor = self.attr("_original_completions");
        nb::object original = pyrt::getattr_or(vendor, "acreate", nb::none());
        if (original.is_none()) original = vendor.attr("create");
        return call_kw(self.attr("_tavrin_protect_request_async"), nb::make_tuple(original), kwargs);
    });
    add_method(completions, "_tavrin_protect_request", [](nb::object self, nb::object original, nb::kwargs kwargs) {
        return protect_sync(mod(), kFlow, self, original, kwargs);
    }, "original_method"_a.none(), "kwargs"_a);
    // Hands back an awaitable at once. The module reference and the static kFlow stay valid for
    // work that continues after this frame has ended.
    add_method(completions, "_tavrin_protect_request_async", [](nb::object self, nb::object original, nb::kwargs kwargs) {
        return pyrt::spawn(protect_async(nb::borrow(mod()), &kFlow, self, original, kwargs));
    }, "original_method"_a.none(), "kwargs"_a);
    // Invoked by name through kFlow. The result of analyze is returned as it comes, since the
    // synchronous and the asynchronous flow both use this method.
    add_method(completions, "_analyze_threat", [](nb::object self, nb::object prompt, nb::object request_kwargs) {
        nb::dict ctx = request_context(kFlow, prompt, request_kwargs);
        return self.attr("_tavrin").attr("analyze")(prompt, ctx);
    }, "prompt_text"_a.none(), "request_kwargs"_a.none());
    // Gives the flow no return value to inspect; a refusal has to come as an exception out of
    // enforce_policy.
    add_method(completions, "_handle_threat_detected", [](nb::object self, nb::object analysis, nb::object prompt) {
        enforce_policy(mod(), logger(), kPolicy, self, analysis, prompt);
    }, "analysis"_a.none(), "prompt_text"_a.none());
    // release() gives up the handle without lowering the reference count, so the class stays alive
    // behind the raw pointer for the life of the process.
    g_completions = completions.release().ptr();

    nb::object chat = make_class(m, "ProtectedChat", object_type(), "Protected chat namespace of an OpenAI client.", false);
    add_method(chat, "__init__", [](nb::object self, nb::object original, nb::object tavrin, nb::object provider) {
        self.attr("_original_chat") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
        // completions is held back from the copy and set on the next line, where the protected
        // version is built from the fields stored above.
        copy_public(self, original, {"completions"});
        if (pyrt::hasattr(original, "completions")) self.attr("completions") = self.attr("_create_protected_completions")();
    }, "original_chat"_a.none(), "tavrin"_a.none(), "provider"_a.none());
    // Calls the class through its raw pointer, as it is private and not looked up by name on the
    // module.
    add_method(chat, "_create_protected_completions", [](nb::object self) {
        return nb::handle(g_completions)(self.attr("_original_chat").attr("completions"), self.attr("_tavrin"),
                                         self.attr("_provider"));
    });
    g_chat = chat.release().ptr();

    nb::object legacy = make_class(m, "ProtectedLegacyCompletions", object_type(), nullptr, false);
    legacy.attr("__doc__") = nb::none();
    add_method(legacy, "__init__", [](nb::object self, nb::object original, nb::object tavrin, nb::object provider) {
        self.attr("_original_completions") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
    }, "original_completions"_a.none(), "tavrin"_a.none(), "provider"_a.none());
    add_method(legacy, "create", &legacy_create);
    g_legacy = legacy.release().ptr();

    nb::object client = make_class(m, "ProtectedOpenAIClient", object_type(),
                                   "An OpenAI client whose chat completions are analysed and whose tool traffic is "
                                   "scanned; everything else reaches the client unchanged.");
    // Stores the original client, the facade and a fresh provider first, because both
    // _create_protected methods read them from self.
    add_method(client, "__init__", [](nb::object self, nb::object original, nb::object tavrin) {
        self.attr("_original_client") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = mod().attr("OpenAIProvider")(tavrin);
        // Has to run before the assignments below. Its list of held-back names is empty, so a
        // vendor chat or completions copied here is replaced by the protected one.
        copy_public(self, original, {});
        if (pyrt::hasattr(original, "chat")) self.attr("chat") = self.attr("_create_protected_chat")();
        // The top-level completions get the legacy proxy, a different class from the one under
        // chat, so tool traffic is scanned only for chat completions.
        if (pyrt::hasattr(original, "completions"))
            self.attr("completions") = self.attr("_create_protected_completions")();
        logger().debug("\U0001F6E1\ufe0f  OpenAI client protection enabled");
    }, "original_client"_a.none(), "tavrin_instance"_a.none());
    add_method(client, "_create_protected_chat", [](nb::object self) {
        return nb::handle(g_chat)(self.attr("_original_client").attr("chat"), self.attr("_tavrin"), self.attr("_provider"));
    });
    add_method(client, "_create_protected_completions", [](nb::object self) {
        return nb::handle(g_legacy)(self.attr("_original_client").attr("completions"), self.attr("_tavrin"),
                                    self.attr("_provider"));
    });
    // Serves names the proxy does not hold itself. chat and completions, once set on the instance,
    // are found by ordinary lookup and never come this way.
    add_method(client, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_client", name); },
               "name"_a);
    add_method(client, "__repr__", [](nb::object self) { return proxy_repr(self, "ProtectedOpenAIClient(original=", "_original_client"); });
}

nb::object factory(nb::object api_key, nb::kwargs openai_kwargs) {
    require_package(mod(), "openai", "OpenAI package not installed. Run: pip install openai");
    nb::object cls = nb::module_::import_("openai").attr("OpenAI");
    // Checked before the merge because the copying loop below would otherwise overwrite the
    // api_key argument without notice.
    if (openai_kwargs.contains("api_key"))
        pyrt::raise(nb::handle(PyExc_TypeError), "OpenAI() got multiple values for keyword argument 'api_key'");
    nb::dict kw;
    kw["api_key"] = api_key;
    for (auto [k, v] : openai_kwargs) kw[k] = v;
    // Builds the synchronous OpenAI class; an asynchronous client has to be created by the caller
    // and passed to wrap_client.
    nb::object client = call_kw(cls, nb::tuple(), kw);
    return wrap_with_new_facade(client, nullptr);
}

}  // namespace

PYRT_MODULE(gpt_shield, m) {
    // Comes first so that the pointer is valid before any class below can be instantiated.
    g_module = m.ptr();
    m.doc() = "Protection of OpenAI clients: prompt analysis, tool-result and tool-call guards.";
    // The two extractors must carry the names given in kFlow; run_sync is also fetched from the
    // module by legacy_create.
    for (const char* name : {"run_sync", "extract_openai_tool_results", "extract_openai_tool_calls",
                             "scan_inbound_tool_results", "scan_outbound_tool_calls"})
        m.attr(name) = import_from(kToolGates, name);
    define_exceptions(m, Family::Gpt);
    m.attr("logger") = logger().get();

    nb::object provider = make_class(m, "OpenAIProvider", object_type(), "Provider of protected OpenAI clients.");
    add_method(provider, "__init__", [](nb::object self, nb::object tavrin) {
        self.attr("tavrin") = tavrin;
        self.attr("provider_name") = "openai";
    }, "tavrin_instance"_a.none());
    add_method(provider, "wrap_client", &wrap_client, "client"_a.none());
    add_method(provider, "_is_openai_client", &is_openai_client, "client"_a.none());
    add_method(provider, "extract_prompt", &extract_prompt, "args"_a, "kwargs"_a);
    // Registered as a method because extract_prompt calls it through self, so a subclass can
    // change how messages are read without touching the order of precedence.
    add_method(provider, "_extract_from_messages", &extract_from_messages, "messages"_a.none());
    // May follow the provider class in either order, since the client constructor looks up
    // OpenAIProvider only when a client is wrapped.
    define_proxies(m);
    m.def("create_protected_openai_client", &factory, "api_key"_a.none(), "openai_kwargs"_a,
          "A protected OpenAI client around a new facade of default configuration.");
}
