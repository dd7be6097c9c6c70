// OpenAI-compatible vendor providers (see compat.hpp).
#include "providers/shield_kit/compat.hpp"

#include <memory>
#include <string>

namespace shield {

using namespace nb::literals;

namespace {

// Builds a complete provider module for one OpenAI-compatible vendor from its constants. The
// result is a chain of Python classes: the provider recognises a client and wraps it, the client
// proxy replaces chat, and the chat proxy replaces completions, where the guarded calls run.
// Attributes that a proxy lacks are forwarded to the object it wraps. One heap-allocated Vendor
// per module carries the composed strings and the two specs, and methods capture its address. Its
// strings must be filled before the specs, which keep pointers into them, and the object must then
// stay in place.
struct Vendor {
    const CompatSpec* spec;
    PyObject* module;
    pyrt::Logger* log;
    std::string block_line, challenge_line, api_call, enabled_line, repr_prefix, install, mismatch_tail;
    PolicySpec policy;
    FlowSpec flow;
};

// str() comes first because base_url can be a URL object and not a string.
std::string lower(nb::handle v) { return pyrt::utf8(nb::str(v).attr("lower")()); }

// The client's address (attribute `name`), lower-cased; "" when absent or empty.
std::string address(nb::handle client, const char* name) {
    nb::object v = pyrt::getattr_or(client, name, nb::str(""));
    return pyrt::truthy(v) ? lower(v) : std::string();
}

bool detect(const Vendor& v, nb::handle client) {
    std::string u = address(client, "base_url");
    if (u.find(v.spec->word) != std::string::npos) return true;
    for (const char* host : v.spec->hosts)
        if (u.find(host) != std::string::npos) return true;
    // Second source for the address, for a client whose public attribute is absent or does not
    // name the vendor.
    if (address(client, "_base_url").find(v.spec->word) != std::string::npos) return true;
    if (v.spec->type_word) {
        std::string t = lower(nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr()))));
        if (t.find(v.spec->word) != std::string::npos) return true;
    }
    return false;
}

// Every message but tool results, in conversation order.
nb::object extract_prompt(nb::kwargs kwargs) {
    nb::object messages = kwargs.attr("get")("messages");
    if (!pyrt::truthy(messages)) return nb::str("");
    nb::list pieces;
    for (nb::handle msg : messages) {
        nb::object role = msg.attr("get")("role", "");
        nb::object content = msg.attr("get")("content");
        // None, as in an assistant turn that only calls tools, becomes an empty piece, so "Hi",
        // None, "Bye" joins with two spaces between the words. A prompt made of such pieces alone
        // is still blank to the flow, which strips it.
        if (!pyrt::truthy(content)) content = nb::str("");
        if (PyUnicode_Check(role.ptr()) && pyrt::utf8(role) == "tool") continue;
        if (PyUnicode_Check(content.ptr())) {
            pieces.append(content);
        } else if (PyList_Check(content.ptr())) {
            for (nb::handle block : content) {
                // Only dict parts of type "text" count; images and other parts are passed over.
                if (!PyDict_Check(block.ptr())) continue;
                nb::object type = block.attr("get")("type");
                if (PyUnicode_Check(type.ptr()) && pyrt::utf8(type) == "text") pieces.append(block.attr("get")("text", ""));
            }
        }
    }
    return nb::str(" ").attr("join")(pieces);
}

}  // namespace

void define_compat(nb::module_& m, const CompatSpec& spec) {
    auto* v = new Vendor();  // lives as long as the module's classes
    // Kept by address, so the spec must outlive the module, as a namespace-scope constant does.
    v->spec = &spec;
    v->module = m.ptr();
    v->log = &module_logger(spec.module);
    v->block_line = std::string("\U0001F6A8 BLOCKED ") + spec.display + " request \u2014 %s: %.100s\u2026";
    v->challenge_line = std::string("\u26a0\ufe0f  CHALLENGE ") + spec.display + " request \u2014 %s: %.100s\u2026";
    v->api_call = std::string(spec.word) + ".chat.completions.create";
    v->enabled_line = std::string("\U0001F6E1\ufe0f  ") + spec.display + " client protection enabled";
    v->repr_prefix = std::string(spec.client_cls) + "(original=";
    v->install = std::string("openai") +
                 " package not installed. Run: pip install \"quelora-engine-tavrin[" + spec.extra + "]\"";
    v->mismatch_tail = std::string(".  Pass provider='") + spec.word + "' to tavrin.wrap() to force " + spec.display + " routing.";
    // From here on the strings above must not change: a reallocation would leave these pointers
    // dangling.
    v->policy = PolicySpec{v->block_line.c_str(), v->challenge_line.c_str(), false, "see analysis", " threat.", true, false};
    v->flow = FlowSpec{"_analyze_prompt", "_enforce_policy", false, "extract_openai_tool_results",
                       "extract_openai_tool_calls", v->api_call.c_str(), spec.default_model};

    // Placed on this module because protect_sync and protect_async look them up here by name at
    // call time.
    for (const char* name : {"extract_openai_tool_results", "extract_openai_tool_calls", "scan_inbound_tool_results",
                             "scan_outbound_tool_calls", "run_sync"})
        m.attr(name) = import_from(kToolGates, name);
    m.attr("logger") = v->log->get();
    m.attr(spec.base_url_name) = spec.base_url;
    nb::object models = nb::steal(PySet_New(nullptr));
    for (const char* model : spec.models) PySet_Add(models.ptr(), nb::str(model).ptr());
    m.attr(spec.models_name) = models;
    define_exceptions(m, Family::Compat);
    // Captured by the lambdas as a borrowed handle: it adds no reference to the module and is
    // valid only while the module lives.
    nb::handle mod(m.ptr());

    nb::object provider = make_class(m, spec.provider_cls, object_type(),
                                     "Provider of protected clients for an OpenAI-compatible vendor endpoint.");
    std::string word = spec.word;
    add_method(provider, "__init__", [word](nb::object self, nb::object tavrin) {
        self.attr("tavrin") = tavrin;
        self.attr("provider_name") = word.c_str();
    }, "tavrin_instance"_a.none());
    add_method(provider, spec.detect_fn, [v](nb::object, nb::object client) { return detect(*v, client); }, "client"_a.none());
    add_method(provider, "wrap_client", [v, mod](nb::object self, nb::object client) {
        // Checked first, so without the SDK the caller sees the install hint and not a complaint
        // about the client.
        require_package(mod, "openai", v->install.c_str());
        // Goes through self so that an override in a subclass decides.
        if (!pyrt::truthy(self.attr(v->spec->detect_fn)(client)))
            pyrt::raise(mod.attr("ProviderError"),
                        join_text({nb::str("Expected an OpenAI client configured for "), mod.attr(v->spec->base_url_name),
                                   nb::str(", got "), nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr()))),
                                   nb::str(v->mismatch_tail.c_str())}));
        return mod.attr(v->spec->client_cls)(client, self.attr("tavrin"));
    }, "client"_a.none());
    add_method(provider, "extract_prompt", [](nb::object, nb::kwargs kwargs) { return extract_prompt(kwargs); });

    nb::object client = make_class(m, spec.client_cls, object_type(),
                                   "A vendor client whose chat completions are analysed and whose tool traffic is "
                                   "scanned; everything else reaches the client unchanged.");
    add_method(client, "__init__", [v, mod](nb::object self, nb::object original, nb::object tavrin) {
        self.attr("_original_client") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = mod.attr(v->spec->provider_cls)(tavrin);
        // Must follow the three fields above, which _create_protected_chat reads. The instance
        // attribute hides the forwarding, since Python calls __getattr__ only when normal lookup
        // fails; for a client without chat nothing is set, and access ends in that client's own
        // AttributeError.
        if (pyrt::hasattr(original, "chat")) self.attr("chat") = self.attr("_create_protected_chat")();
        v->log->debug(v->enabled_line.c_str());
    }, "original_client"_a.none(), "tavrin_instance"_a.none());
    add_method(client, "_create_protected_chat", [mod](nb::object self) {
        return mod.attr("ProtectedChat")(self.attr("_original_client").attr("chat"), self.attr("_tavrin"), self.attr("_provider"));
    });
    add_method(client, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_client", name); },
               "name"_a);
    // For example ProtectedOllamaClient(original=<repr of the client>).
    add_method(client, "__repr__", [v](nb::object self) { return proxy_repr(self, v->repr_prefix.c_str(), "_original_client"); });

    nb::object chat = make_class(m, "ProtectedChat", object_type(), "Protected chat namespace of a vendor client.");
    add_method(chat, "__init__", [mod](nb::object self, nb::object original, nb::object tavrin, nb::object provider) {
        self.attr("_original_chat") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
        if (pyrt::hasattr(original, "completions"))
            self.attr("completions") = mod.attr("ProtectedCompletions")(original.attr("completions"), tavrin, provider);
    }, "original_chat"_a.none(), "tavrin_instance"_a.none(), "provider"_a.none());
    add_method(chat, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_chat", name); },
               "name"_a);

    nb::object completions = make_class(m, "ProtectedCompletions", object_type(),
                                        "Protected chat completions of a vendor client: create and async_create.");
    add_method(completions, "__init__", [](nb::object self, nb::object original, nb::object tavrin, nb::object provider) {
        self.attr("_original_completions") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = provider;
    }, "original_completions"_a.none(), "tavrin_instance"_a.none(), "provider"_a.none());
    add_method(completions, "create", [v, mod](nb::object self, nb::kwargs kwargs) {
        return protect_sync(mod, v->flow, self, self.attr("_original_completions").attr("create"), kwargs);
    });
    add_method(completions, "async_create", [v, mod](nb::object self, nb::kwargs kwargs) {
        // The same create as in the synchronous method, since the SDK's asynchronous client uses
        // that name too: its create returns the awaitable that protect_async waits for.
        nb::object original = self.attr("_original_completions").attr("create");
        // The coroutine keeps the address of v->flow after this call returns, which holds because
        // v outlives it.
        return pyrt::spawn(protect_async(nb::borrow(mod), &v->flow, self, original, kwargs));
    });
    add_method(completions, "_analyze_prompt", [v](nb::object self, nb::object prompt, nb::object request_kwargs) {
        // Hands back analyze's result as it is; the flow decides whether to run it or await it.
        return self.attr("_tavrin").attr("analyze")(prompt, request_context(v->flow, prompt, request_kwargs));
    }, "prompt_text"_a.none(), "request_kwargs"_a.none());
    add_method(completions, "_enforce_policy", [v, mod](nb::object self, nb::object analysis, nb::object prompt) {
        enforce_policy(mod, *v->log, v->policy, self, analysis, prompt);
    }, "analysis"_a.none(), "prompt_text"_a.none());
    add_method(completions, "__getattr__",
               [](nb::object self, nb::object name) { return forward_attr(self, "_original_completions", name); }, "name"_a);

    std::string factory_doc = std::string("A protected ") + spec.display + " client around a new facade of default configuration.";
    m.def(spec.factory, [v, mod](nb::object api_key, nb::object base_url, nb::kwargs openai_kwargs) {
        require_package(mod, "openai", v->install.c_str());
        nb::dict kw;
        kw["api_key"] = api_key;
        // An omitted or None address means the vendor's own endpoint.
        kw["base_url"] = base_url.is_valid() && !base_url.is_none() ? base_url : nb::object(nb::str(v->spec->base_url));
        for (auto [k, val] : openai_kwargs) {
            // kw already holds api_key and base_url; a repeat is refused, as a Python call would
            // refuse it, and does not overwrite them.
            if (kw.contains(k)) pyrt::raise(nb::handle(PyExc_TypeError), "got multiple values for keyword argument '" + pyrt::utf8(k) + "'");
            kw[k] = val;
        }
        nb::object vendor_client = call_kw(nb::module_::import_("openai").attr("OpenAI"), nb::tuple(), kw);
        // Passes the vendor word as the provider key instead of leaving the choice to the facade.
        return wrap_with_new_facade(vendor_client, v->spec->word);
    }, "api_key"_a.none(), "base_url"_a.none() = nb::none(), "openai_kwargs"_a, factory_doc.c_str());

    if (spec.exports) {
        // With __all__ set, a star import brings in just these names and leaves out the
        // re-exported guards and the logger.
        nb::list all;
        for (const char* n : {spec.provider_cls, spec.client_cls, "ProtectedChat", "ProtectedCompletions", spec.factory,
                              spec.base_url_name, spec.models_name, "ThreatBlockedException", "ThreatChallengeException",
                              "AgentToolBlockedException", "ToolOutputBlockedException", "ProviderError"})
            all.append(n);
        m.attr("__all__") = all;
    }
}

}  // namespace shield
