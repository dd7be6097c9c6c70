// Shared pieces of the vendor-client providers (see kit.hpp).
#include "providers/shield_kit/kit.hpp"

namespace shield {

using namespace nb::literals;

// Runs a vendor call between its guards, and supplies the helpers from which provider modules
// build their classes and exceptions. Both the sync and the async flow extract and analyse the
// prompt, enforce the verdict, scan tool results in the messages, call the vendor, and scan the
// tool calls in its reply before the caller gets it. A guard refuses by raising, so an exception
// at one step prevents the later ones. Extractors, scanners and exception classes are fetched by
// name from the calling module and the analysis methods from the proxy, so both must be defined
// before the first call.
nb::object builtins() { return nb::module_::import_("builtins"); }
nb::object asyncio() { return nb::module_::import_("asyncio"); }
nb::handle object_type() { return nb::handle((PyObject*)&PyBaseObject_Type); }

// Equivalent of "from module import name": a missing attribute is reported as ImportError, while
// an error raised during the lookup itself is passed on.
nb::object import_from(const char* module, const char* name) {
    nb::object mod = nb::module_::import_("importlib").attr("import_module")(module);
    PyObject* out = nullptr;
    // Negative means a Python error is set, 0 that the attribute does not exist; otherwise out
    // holds a new reference, which the steal below takes over.
    int r = pyrt::PyObject_GetOptionalAttrString_compat(mod.ptr(), name, &out);
    if (r < 0) throw nb::python_error();
    if (r == 0) {
        nb::object msg = nb::steal(PyUnicode_FromFormat("cannot import name '%s' from '%s'", name, module));
        pyrt::raise_instance(nb::handle(PyExc_ImportError)(msg, "name"_a = module));
    }
    return nb::steal(out);
}

// Calls type(name, (base,), ns), so the result is an ordinary Python class whose instances accept
// new attributes, which the __init__ methods rely on.
nb::object make_class(nb::module_& m, const char* name, nb::handle base, const char* doc, bool expose) {
    nb::dict ns;
    // Set explicitly because type() would otherwise take __module__ from the Python frame that
    // happens to be running.
    ns["__module__"] = m.attr("__name__");
    ns["__qualname__"] = name;
    if (doc) ns["__doc__"] = doc;
    nb::object cls = nb::handle((PyObject*)&PyType_Type)(name, nb::make_tuple(base), ns);
    if (expose) m.attr(name) = cls;
    return cls;
}

nb::object call_kw(nb::handle fn, nb::handle args, nb::dict kwargs) {
    PyObject* r = PyObject_Call(fn.ptr(), args.ptr(), kwargs.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// A shallow copy: the callee may add or drop keys without changing the caller's dict, but the
// messages list inside is still shared.
nb::dict copy_kwargs(nb::handle kwargs) { return nb::borrow<nb::dict>(nb::handle((PyObject*)&PyDict_Type)(kwargs)); }

nb::str text_of(nb::handle o) { return nb::str(o); }

nb::str join_text(std::initializer_list<nb::handle> parts) {
    nb::list items;
    for (nb::handle p : parts) items.append(PyUnicode_Check(p.ptr()) ? nb::borrow(p) : nb::object(nb::str(p)));
    return nb::borrow<nb::str>(nb::str("").attr("join")(items));
}

// Takes a snapshot of the original's public data attributes, so later changes on the original are
// not seen. Callables are left out so that the original's methods cannot shadow the proxy's own.
void copy_public(nb::handle self, nb::handle original, std::initializer_list<const char*> skip) {
    for (nb::handle name : builtins().attr("dir")(original)) {
        if (!PyUnicode_Check(name.ptr())) continue;
        std::string n = pyrt::utf8(name);
        if (n.empty() || n[0] == '_') continue;
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || n == s;
        if (skipped) continue;
        nb::object value = nb::getattr(original, name);
        if (!PyCallable_Check(value.ptr())) nb::setattr(self, name, value);
    }
}

nb::object forward_attr(nb::handle self, const char* field, nb::handle name) {
    // Generic lookup does not fall back to __getattr__. On an object whose field is not set yet,
    // such as one created without __init__, a normal lookup would call __getattr__, come back here
    // and recurse without end; this raises AttributeError instead.
    PyObject* held = PyObject_GenericGetAttr(self.ptr(), nb::str(field).ptr());
    if (!held) throw nb::python_error();
    return nb::getattr(nb::steal(held), name);
}

nb::str proxy_repr(nb::handle self, const char* prefix, const char* field) {
    PyObject* held = PyObject_GenericGetAttr(self.ptr(), nb::str(field).ptr());
    if (!held) throw nb::python_error();
    nb::object original = nb::steal(held);
    return join_text({nb::str(prefix), nb::repr(original), nb::str(")")});
}

pyrt::Logger& module_logger(const char* name) {
    // One per module for the life of the process (never freed: the host may
    // log from other threads during interpreter shutdown).
    return *new pyrt::Logger(name);
}

// --- exceptions ------------------------------------------------------------------

namespace {

nb::object new_exc(nb::module_& m, const char* name, nb::handle base, const char* doc) {
    return pyrt::new_exception(m, name, base, doc);
}

}  // namespace

// The families differ in what a handler catches. Under Gpt the two tool exceptions derive from
// Exception, so code that handles ThreatBlockedException does not see them; in the other families
// they derive from ThreatBlockedException and are caught with it. ProviderError stays outside that
// branch in each family.
void define_exceptions(nb::module_& m, Family family) {
    nb::handle exc(PyExc_Exception);
    // A default of None would hide a message of None; keep the host's rule:
    // the default message applies only when no message is passed.
    auto result_init = [](nb::handle cls, const char* dflt) {
        std::string d(dflt);
        add_method(
            cls, "__init__",
            [d](nb::args args, nb::kwargs kwargs) {
                // (self, analysis_result, message=default)
                if (nb::len(args) < 1) pyrt::raise(nb::handle(PyExc_TypeError), "__init__() missing 'self'");
                nb::object self = args[0];
                nb::object analysis, message;
                size_t n = nb::len(args);
                if (n > 3) pyrt::raise(nb::handle(PyExc_TypeError), "__init__() takes from 2 to 3 positional arguments");
                if (n >= 2) analysis = args[1];
                if (n >= 3) message = args[2];
                for (auto [k, v] : kwargs) {
                    std::string key = pyrt::utf8(k);
                    // A keyword is taken only if its slot is still empty, so giving
                    // analysis_result both by position and by name falls through to the TypeError,
                    // as do unknown names.
                    if (key == "analysis_result" && !analysis.is_valid()) analysis = nb::borrow(v);
                    else if (key == "message" && !message.is_valid()) message = nb::borrow(v);
                    else pyrt::raise(nb::handle(PyExc_TypeError), "__init__() got an unexpected or repeated keyword argument '" + key + "'");
                }
                if (!analysis.is_valid())
                    pyrt::raise(nb::handle(PyExc_TypeError),
                                "__init__() missing 1 required positional argument: 'analysis_result'");
                self.attr("analysis_result") = analysis;
                // Creating the exception has already stored the positional arguments in args; this
                // replaces them with the message alone, so str(e) gives the message and not the
                // analysis result.
                nb::handle(PyExc_Exception).attr("__init__")(self, message.is_valid() ? message : nb::object(nb::str(d.c_str())));
            });
    };
    auto tool_init = [](nb::handle cls, nb::handle blocked, const char* dflt) {
        std::string d(dflt);
        nb::object parent = nb::borrow(blocked);
        add_method(cls, "__init__", [d, parent](nb::args args, nb::kwargs kwargs) {
            // (self, analysis_result, tool_name="", message=default)
            size_t n = nb::len(args);
            if (n > 4) pyrt::raise(nb::handle(PyExc_TypeError), "__init__() takes from 2 to 4 positional arguments");
            nb::object self = args[0];
            nb::object analysis, tool_name, message;
            if (n >= 2) analysis = args[1];
            if (n >= 3) tool_name = args[2];
            if (n >= 4) message = args[3];
            for (auto [k, v] : kwargs) {
                std::string key = pyrt::utf8(k);
                if (key == "analysis_result" && !analysis.is_valid()) analysis = nb::borrow(v);
                else if (key == "tool_name" && !tool_name.is_valid()) tool_name = nb::borrow(v);
                else if (key == "message" && !message.is_valid()) message = nb::borrow(v);
                else pyrt::raise(nb::handle(PyExc_TypeError), "__init__() got an unexpected or repeated keyword argument '" + key + "'");
            }
            if (!analysis.is_valid())
                pyrt::raise(nb::handle(PyExc_TypeError),
                            "__init__() missing 1 required positional argument: 'analysis_result'");
            self.attr("tool_name") = tool_name.is_valid() ? tool_name : nb::object(nb::str(""));
            // The parent takes (self, analysis_result, message), so tool_name is stored here and
            // not passed on. In Family::Compat, AgentToolBlockedException(r, "shell") has
            // tool_name "shell" and the text "Agentic tool call blocked by Tavrin".
            parent.attr("__init__")(self, analysis, message.is_valid() ? message : nb::object(nb::str(d.c_str())));
        });
    };

    if (family == Family::Gpt) {
        nb::object out = new_exc(m, "ToolOutputBlockedException", exc, "A tool result sent back to the model carries an injection payload.");
        result_init(out, "Tool output blocked \u2014 injection detected");
        nb::object call = new_exc(m, "AgentToolBlockedException", exc, "The model's reply asks for a dangerous tool call.");
        result_init(call, "Agentic tool call blocked");
        new_exc(m, "ProviderError", exc, "Provider-specific error: the vendor library is missing or the client is of another kind.");
        nb::object blocked = new_exc(m, "ThreatBlockedException", exc, "The prompt analysis blocked the request.");
        result_init(blocked, "Threat detected and blocked");
        nb::object challenge = new_exc(m, "ThreatChallengeException", exc, "The request needs a second verification step.");
        result_init(challenge, "Request requires verification");
        return;
    }
    new_exc(m, "ProviderError", exc, "Provider-specific error: the vendor library is missing or the client is of another kind.");
    nb::object blocked = new_exc(m, "ThreatBlockedException", exc, "The prompt analysis blocked the request.");
    result_init(blocked, "Threat detected and blocked");
    nb::object challenge = new_exc(m, "ThreatChallengeException", exc, "The request needs a second verification step.");
    result_init(challenge, "Request requires verification");
    // The second argument after self is tool_name in this family's tool exceptions and message in
    // the other families' ones, so a positional call does not carry over.
    if (family == Family::Compat) {
        nb::object call = new_exc(m, "AgentToolBlockedException", blocked, "The model's reply asks for a dangerous tool call.");
        tool_init(call, blocked, "Agentic tool call blocked by Tavrin");
        nb::object out = new_exc(m, "ToolOutputBlockedException", blocked, "A tool result sent back to the model carries an injection payload.");
        tool_init(out, blocked, "Tool output blocked by Tavrin \u2014 injection payload detected");
    } else {
        nb::object out = new_exc(m, "ToolOutputBlockedException", blocked, "A tool result sent back to the model carries an injection payload.");
        result_init(out, "Tool output blocked");
        nb::object call = new_exc(m, "AgentToolBlockedException", blocked, "The model's reply asks for a dangerous tool call.");
        result_init(call, "Agentic tool call blocked");
    }
}

// --- policy ----------------------------------------------------------------------

namespace {

// A soft read replaces a missing attribute with the default; a hard read lets AttributeError
// through.
nb::object read(nb::handle o, const char* name, bool soft, nb::handle dflt) {
    return soft ? pyrt::getattr_or(o, name, dflt) : nb::object(o.attr(name));
}

}  // namespace

// Returning normally means the request may go on; a verdict of BLOCK or CHALLENGE ends in an
// exception. A challenge becomes ThreatBlockedException in strict mode and
// ThreatChallengeException otherwise.
void enforce_policy(nb::handle module, pyrt::Logger& log, const PolicySpec& spec, nb::handle self,
                    nb::handle analysis, nb::handle prompt_text) {
    nb::object none = nb::none();
    nb::object reasoning;
    nb::object summary;
    // Builds the summary on first use and keeps it, so the log line and the message agree and the
    // attribute is read at most once.
    auto reasons = [&]() -> nb::object {
        if (!summary.is_valid()) {
            reasoning = read(analysis, "reasoning", spec.soft_reads || spec.soft_reasoning, nb::list());
            if (pyrt::truthy(reasoning)) {
                // The slice [:2] keeps the first two reasons: ["a", "b", "c"] gives "a, b".
                nb::object first = reasoning[nb::slice(nb::none(), nb::int_(2), nb::none())];
                summary = nb::str(", ").attr("join")(first);
            } else {
                summary = nb::str(spec.no_reasons);
            }
        }
        return summary;
    };
    // The compatible and Anthropic proxies form the summary before the verdict.
    if (spec.soft_reads || spec.soft_reasoning) reasons();
    nb::object action = read(analysis, "recommended_action", spec.soft_reads, none);
    // The comparison is exact and case-sensitive; a value that is not a string matches neither and
    // returns below.
    bool block = PyUnicode_Check(action.ptr()) && pyrt::utf8(action) == "BLOCK";
    bool challenge = PyUnicode_Check(action.ptr()) && pyrt::utf8(action) == "CHALLENGE";
    if (!block && !challenge) return;
    nb::object level = read(analysis, "threat_level", spec.soft_reads, nb::str("UNKNOWN"));
    nb::str level_text = text_of(level);
    if (block) {
        log.warning(spec.block_line, level_text, prompt_text);
        nb::object summary_text = reasons();
        if (spec.reasons_line) log.warning("   Reasons: %s", summary_text);
        nb::dict kw;
        kw["analysis_result"] = analysis;
        // With level HIGH and reasons a and b: "Request blocked: HIGH threat detected. Reasons: a,
        // b".
        kw["message"] = join_text({nb::str("Request blocked: "), level_text, nb::str(" threat detected. Reasons: "), summary_text});
        pyrt::raise_instance(call_kw(module.attr("ThreatBlockedException"), nb::tuple(), kw));
    }
    log.warning(spec.challenge_line, level_text, prompt_text);
    if (spec.reasons_line) log.warning("   Reasons: %s", reasons());
    bool strict = pyrt::truthy(nb::handle(self).attr("_tavrin").attr("config").attr("strict_mode"));
    nb::dict kw;
    kw["analysis_result"] = analysis;
    if (strict) {
        kw["message"] = join_text({nb::str("Request blocked (strict mode \u2014 CHALLENGE): "), level_text, nb::str(spec.strict_tail)});
        pyrt::raise_instance(call_kw(module.attr("ThreatBlockedException"), nb::tuple(), kw));
    }
    kw["message"] = join_text({nb::str("Request requires verification: "), level_text, nb::str(" threat level.")});
    pyrt::raise_instance(call_kw(module.attr("ThreatChallengeException"), nb::tuple(), kw));
}

nb::dict request_context(const FlowSpec& spec, nb::handle prompt_text, nb::handle request_kwargs) {
    nb::dict ctx;
    ctx["api_call"] = spec.api_call;
    // get() keeps absent options from failing: the model falls back to the spec's default, the two
    // options below to None.
    ctx["model"] = request_kwargs.attr("get")("model", spec.default_model);
    ctx["max_tokens"] = request_kwargs.attr("get")("max_tokens");
    ctx["temperature"] = request_kwargs.attr("get")("temperature");
    ctx["request_size"] = nb::len(prompt_text);
    return ctx;
}

// --- protected call flow -------------------------------------------------------------

namespace {

// Whitespace alone counts as blank: "  " is truthy but strips to "".
bool blank(nb::handle prompt) {
    if (!pyrt::truthy(prompt)) return true;
    return !pyrt::truthy(prompt.attr("strip")());
}

// An absent key gives an empty list for the extractor to read; a value that is present is passed
// as it is, None included.
nb::object messages_of(nb::dict kwargs, const char* key) {
    if (kwargs.contains(key)) return kwargs[key];
    return nb::list();
}

bool is_awaitable(nb::handle reply) {
    return pyrt::truthy(nb::module_::import_("inspect").attr("isawaitable")(reply));
}

// A reply that is still an awaitable (the vendor's asynchronous client
// answered a synchronous `create`): await it on the caller's loop, then run
// the tool-call guard before handing the reply over.
pyrt::Co layer3_after_await(nb::object module, const FlowSpec* spec, nb::object self, nb::object pending) {
    nb::object reply = co_await pyrt::await(pending);
    nb::object calls = module.attr(spec->calls_extractor)(reply);
    if (pyrt::truthy(calls)) {
        nb::object guard = module.attr("scan_outbound_tool_calls")(self.attr("_tavrin"), calls,
                                                                  module.attr("AgentToolBlockedException"));
        co_await pyrt::await(guard);
    }
    co_return reply;
}

}  // namespace

// Blocks the thread while run_sync finishes each step. The spec must outlive the call, because an
// awaitable reply leaves a coroutine behind that still holds its address.
nb::object protect_sync(nb::handle module, const FlowSpec& spec, nb::object self, nb::object original_method,
                        nb::dict kwargs) {
    nb::object messages = messages_of(kwargs, spec.messages_key);
    nb::object prompt = call_kw(self.attr("_provider").attr("extract_prompt"), nb::tuple(), copy_kwargs(kwargs));
    // A blank prompt, as in a request that carries only tool results, skips the analysis but not
    // the two tool scans.
    if (!blank(prompt)) {
        nb::object analysis = module.attr("run_sync")(self.attr(spec.analyze)(prompt, kwargs));
        // With policy_only_unsafe set, an analysis marked is_safe skips the policy; without it the
        // policy sees each verdict.
        if (!spec.policy_only_unsafe || !pyrt::truthy(analysis.attr("is_safe")))
            self.attr(spec.policy)(analysis, prompt);
    }
    // Must come before the vendor call, so that a refused tool result does not reach the model.
    nb::object results = module.attr(spec.results_extractor)(messages);
    if (pyrt::truthy(results)) {
        module.attr("run_sync")(module.attr("scan_inbound_tool_results")(self.attr("_tavrin"), results,
                                                                         module.attr("ToolOutputBlockedException")));
    }
    nb::object reply = call_kw(original_method, nb::tuple(), copy_kwargs(kwargs));
    // An asynchronous vendor client gives an unfinished reply here with nothing to scan yet, so
    // the caller gets an awaitable that scans once the reply is in.
    if (is_awaitable(reply)) return pyrt::spawn(layer3_after_await(nb::borrow(module), &spec, self, reply));
    nb::object calls = module.attr(spec.calls_extractor)(reply);
    // The vendor has already answered; a refusal here withholds the reply so that the application
    // does not act on its tool calls.
    if (pyrt::truthy(calls)) {
        module.attr("run_sync")(module.attr("scan_outbound_tool_calls")(self.attr("_tavrin"), calls,
                                                                        module.attr("AgentToolBlockedException")));
    }
    return reply;
}

// Objects are taken by value, so the coroutine frame keeps them alive across suspensions after the
// caller has returned; spec is a bare pointer and must outlive the frame.
pyrt::Co protect_async(nb::object module, const FlowSpec* spec, nb::object self, nb::object original_method,
                       nb::dict kwargs) {
    nb::object messages = messages_of(kwargs, spec->messages_key);
    nb::object prompt = call_kw(self.attr("_provider").attr("extract_prompt"), nb::tuple(), copy_kwargs(kwargs));
    if (!blank(prompt)) {
        nb::object pending = self.attr(spec->analyze)(prompt, kwargs);
        nb::object analysis = co_await pyrt::await(pending);
        if (!spec->policy_only_unsafe || !pyrt::truthy(analysis.attr("is_safe")))
            self.attr(spec->policy)(analysis, prompt);
    }
    nb::object results = module.attr(spec->results_extractor)(messages);
    if (pyrt::truthy(results)) {
        nb::object guard = module.attr("scan_inbound_tool_results")(self.attr("_tavrin"), results,
                                                                   module.attr("ToolOutputBlockedException"));
        co_await pyrt::await(guard);
    }
    nb::object call = call_kw(original_method, nb::tuple(), copy_kwargs(kwargs));
    nb::object reply = co_await pyrt::await(call);
    nb::object calls = module.attr(spec->calls_extractor)(reply);
    if (pyrt::truthy(calls)) {
        nb::object guard = module.attr("scan_outbound_tool_calls")(self.attr("_tavrin"), calls,
                                                                  module.attr("AgentToolBlockedException"));
        co_await pyrt::await(guard);
    }
    co_return reply;
}

// Constructs the facade without arguments, hence with its defaults; a null provider_key leaves the
// choice of provider to wrap.
nb::object wrap_with_new_facade(nb::handle client, const char* provider_key) {
    nb::object facade = import_from(kFacade, "Tavrin")();
    if (provider_key) return facade.attr("wrap")(client, "provider"_a = provider_key);
    return facade.attr("wrap")(client);
}

// Defines only the constructor and wrap_client. The calling module must add _is_vendor_client to
// the provider and define client_cls and ProviderError before wrap_client is first used. The
// lambdas keep the address of spec, so it must live as long as the classes.
void define_thin_provider(nb::module_& m, const ThinSpec& spec) {
    nb::handle mod(m.ptr());
    const ThinSpec* sp = &spec;
    nb::object provider = make_class(m, spec.provider_cls, object_type(), spec.provider_doc);
    add_method(provider, "__init__", [sp](nb::object self, nb::object tavrin) {
        self.attr("tavrin") = tavrin;
        self.attr("provider_name") = sp->word;
    }, "tavrin_instance"_a.none());
    add_method(provider, "wrap_client", [sp, mod](nb::object self, nb::object client) {
        require_package(mod, sp->package, sp->install);
        if (!pyrt::truthy(self.attr("_is_vendor_client")(client)))
            pyrt::raise(mod.attr("ProviderError"), join_text({nb::str(sp->mismatch),
                                                               nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr())))}));
        return mod.attr(sp->client_cls)(client, self.attr("tavrin"));
    }, "client"_a.none());
}

// Loads the package as a test; once loaded, later checks are answered from sys.modules.
void require_package(nb::handle module, const char* package, const char* message) {
    try {
        nb::module_::import_("importlib").attr("import_module")(package);
    } catch (nb::python_error& e) {
        // ModuleNotFoundError is a subclass and matches too; another error from within the
        // package, such as a SyntaxError, is passed on unchanged.
        if (!e.matches(PyExc_ImportError)) throw;
        nb::object err = module.attr("ProviderError")(message);
        nb::object cause = pyrt::exception_of(e);
        // PyException_SetContext steals the reference, hence release(). The import error stays
        // visible in the traceback as the context.
        PyException_SetContext(err.ptr(), cause.release().ptr());
        pyrt::raise_instance(err);
    }
}

}  // namespace shield
