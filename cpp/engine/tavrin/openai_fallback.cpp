// The facade's own minimal OpenAI provider, registered when the full OpenAI
// provider cannot be set up.  Its proxy protects `chat.completions.create`
// and `acreate` by analysing the last user message; every analysis that is
// not safe blocks the call.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

using namespace nb::literals;

namespace {

// str() of the last user message's content, or "" when there is none.
nb::object last_user_content(nb::handle messages) {
    // Starts without an object, which marks "no user message". The whole list is walked and later
    // matches overwrite earlier ones: for user A, assistant B, user C the result is C. Each
    // message needs a dict-like get().
    nb::object last;
    for (nb::handle msg : messages) {
        if (msg.attr("get")("role").equal(nb::str("user"))) last = nb::borrow(msg);
    }
    if (!last.is_valid()) return nb::str("");
    return text_of(last.attr("get")("content", ""));
}

// The instance and positional arguments are ignored. `messages` wins over `prompt` by its mere
// presence: with messages=[] and prompt="hi" the answer is an empty string, and so it is for
// messages that are not a list.
nb::object provider_extract_prompt(nb::object, nb::args, nb::kwargs kwargs) {
    if (has_key(kwargs, "messages")) {
        nb::object messages = kwargs["messages"];
        if (PyList_Check(messages.ptr()) && nb::len(messages) > 0) return last_user_content(messages);
        return nb::str("");
    }
    if (has_key(kwargs, "prompt")) return text_of(kwargs["prompt"]);
    return nb::str("");
}

// The proxy's own variant, reached through `_extract_prompt` by both protected calls. It reads
// `messages` alone and accepts whatever non-empty iterable it is given, not just a list.
nb::object proxy_extract_prompt(nb::object, nb::kwargs kwargs) {
    nb::object messages = kwargs.attr("get")("messages");
    if (!pyrt::truthy(messages)) return nb::str("");
    return last_user_content(messages);
}

// Raises the block when the analysis is not safe.
void enforce(nb::handle analysis) {
    // A plain return is what lets the callers go on to the vendor call; the other way out is an
    // exception.
    if (pyrt::truthy(analysis.attr("is_safe"))) return;
    // The slice is [:2], so reasons a, b and c are reported as "a, b"; a shorter list is used
    // whole.
    nb::object reasons = nb::str(", ").attr("join")(analysis.attr("reasoning")[nb::slice(nb::none(), nb::int_(2), nb::none())]);
    nb::str message = join_text({nb::str("Request blocked: "), analysis.attr("threat_level"),
                                 nb::str(" threat detected. Reasons: "), reasons});
    // Printed before the raise, so the alert shows even when the application swallows the
    // exception.
    pyrt::print(concat(nb::str("[ALERT] BLOCKED: "), message));
    pyrt::raise(nb::handle(PyExc_Exception), message);
}

// Analyses first and calls the original only once enforce has returned, so a failing analysis also
// stops the call. An empty prompt leaves nothing to analyse and goes straight to the original.
nb::object protect_and_call(nb::object self, nb::object original, nb::kwargs kwargs) {
    nb::object prompt = self.attr("_extract_prompt")(**kwargs);
    if (pyrt::truthy(prompt)) {
        // asyncio.run starts an event loop of its own and raises when one is already running in
        // this thread, so code inside a loop has to use `acreate`.
        nb::object analysis = asyncio().attr("run")(self.attr("_tavrin").attr("analyze")(prompt));
        enforce(analysis);
    }
    return original(**kwargs);
}

// The same order as the synchronous form, but awaited in the caller's loop. The arguments are
// taken by value so that they stay alive while the coroutine is suspended.
pyrt::Co protect_and_call_async(nb::object self, nb::object original, nb::kwargs kwargs) {
    nb::object prompt = self.attr("_extract_prompt")(**kwargs);
    if (pyrt::truthy(prompt)) {
        nb::object analysis = co_await pyrt::await(self.attr("_tavrin").attr("analyze")(prompt));
        enforce(analysis);
    }
    co_return co_await pyrt::await(original(**kwargs));
}

pyrt::Co acreate(nb::object self, nb::kwargs kwargs) {
    // Looked up on every call, inside the coroutine: a client without `acreate` fails when the
    // call runs, not when it is wrapped.
    nb::object original = self.attr("_original_completions").attr("acreate");
    co_return co_await pyrt::await(self.attr("_protect_and_call_async")(original, **kwargs));
}

void client_init(nb::object self, nb::object original, nb::object tavrin) {
    // Both fields come first, since `_create_protected_chat` reads them at the end and
    // client_getattr depends on the wrapped client being there.
    self.attr("_original_client") = original;
    self.attr("_tavrin") = tavrin;
    // Public, non-callable attributes are copied once; methods are answered
    // by the client through __getattr__.
    for (nb::handle name : builtins().attr("dir")(original)) {
        // Skipping underscore names also keeps the copy from overwriting the two fields just set.
        if (pyrt::truthy(name.attr("startswith")("_"))) continue;
        // Reading the value runs any property behind it, and one that raises ends the
        // construction. The copy is a snapshot: a later assignment on the original is not seen
        // here.
        nb::object value = nb::getattr(original, name);
        if (!PyCallable_Check(value.ptr())) nb::setattr(self, name, value);
    }
    // Has to follow the loop, which copies a non-callable `chat` from the original; this replaces
    // that copy with the protected one.
    if (pyrt::hasattr(original, "chat")) self.attr("chat") = self.attr("_create_protected_chat")();
}

// Python calls __getattr__ only after normal lookup has failed, so the copied values and the
// protected `chat` are found first. On an instance whose fields are not set yet, the generic
// lookup raises AttributeError instead of recursing.
nb::object client_getattr(nb::object self, nb::object name) {
    // Read the wrapped client without going through __getattr__ again.
    PyObject* original = PyObject_GenericGetAttr(self.ptr(), nb::str("_original_client").ptr());
    if (!original) throw nb::python_error();
    return nb::getattr(nb::steal(original), name);
}

// Nothing else of the original chat is copied or forwarded, so `completions` is the one vendor
// attribute offered, and it is missing when the original has none.
void chat_init(nb::object self, nb::object original, nb::object tavrin) {
    self.attr("_original_chat") = original;
    self.attr("_tavrin") = tavrin;
    if (pyrt::hasattr(original, "completions"))
        self.attr("completions") = self.attr("_create_protected_completions")();
}

}  // namespace

// Defines the four classes from the inside out. At run time the chain goes the other way:
// wrap_client builds the client proxy, which builds the chat, which builds the completions, each
// handing on the same facade. The constructors find the next class through names(), whose raw
// pointers are kept valid by the extra reference taken at each store.
void define_openai_fallback(nb::module_& m) {
    nb::handle object_type((PyObject*)&PyBaseObject_Type);

    nb::object completions = make_class(m, "ProtectedCompletions", object_type,
                                        "Protected chat completions of the minimal OpenAI provider.");
    add_method(completions, "__init__", [](nb::object self, nb::object original, nb::object tavrin) {
        self.attr("_original_completions") = original;
        self.attr("_tavrin") = tavrin;
    }, "original_completions"_a.none(), "tavrin"_a.none());
    // Accepts keyword arguments only, which is all that the prompt extraction looks at. The
    // guarded call is reached by name, so a subclass can replace it.
    add_method(completions, "create", [](nb::object self, nb::kwargs kwargs) {
        nb::object original = self.attr("_original_completions").attr("create");
        return self.attr("_protect_and_call")(original, **kwargs);
    });
    add_method(completions, "acreate",
               [](nb::object self, nb::kwargs kwargs) { return pyrt::spawn(acreate(self, kwargs)); });
    add_method(completions, "_protect_and_call", &protect_and_call, "original_method"_a.none(), nb::arg("kwargs"));
    add_method(
        completions, "_protect_and_call_async",
        [](nb::object self, nb::object original, nb::kwargs kwargs) {
            return pyrt::spawn(protect_and_call_async(self, original, kwargs));
        },
        "original_method"_a.none(), nb::arg("kwargs"));
    add_method(completions, "_extract_prompt", &proxy_extract_prompt);
    names().ProtectedCompletions = completions.inc_ref().ptr();

    nb::object chat = make_class(m, "ProtectedChat", object_type, "Protected chat namespace of the minimal OpenAI provider.");
    add_method(chat, "__init__", &chat_init, "original_chat"_a.none(), "tavrin"_a.none());
    add_method(chat, "_create_protected_completions", [](nb::object self) {
        return h(names().ProtectedCompletions)(self.attr("_original_chat").attr("completions"), self.attr("_tavrin"));
    });
    names().ProtectedChat = chat.inc_ref().ptr();

    nb::object client = make_class(m, "MinimalProtectedOpenAIClient", object_type,
                                   "Proxy of an OpenAI client built by the minimal OpenAI provider.");
    add_method(client, "__init__", &client_init, "original_client"_a.none(), "tavrin"_a.none());
    add_method(client, "__getattr__", &client_getattr, "name"_a);
    add_method(client, "_create_protected_chat", [](nb::object self) {
        return h(names().ProtectedChat)(self.attr("_original_client").attr("chat"), self.attr("_tavrin"));
    });
    names().MinimalProtectedOpenAIClient = client.inc_ref().ptr();

    nb::object provider = make_class(m, "MinimalOpenAIProvider", object_type,
                                     "The facade's own minimal provider for OpenAI chat clients.");
    // The provider keeps the facade under the public name `tavrin`, whereas the proxies use
    // `_tavrin`; wrap_client below reads the public one.
    add_method(provider, "__init__", [](nb::object self, nb::object tavrin) {
        self.attr("tavrin") = tavrin;
        self.attr("provider_name") = "openai";
    }, "tavrin"_a.none());
    add_method(provider, "wrap_client", [](nb::object self, nb::object client) {
        return h(names().MinimalProtectedOpenAIClient)(client, self.attr("tavrin"));
    }, "client"_a.none());
    add_method(provider, "extract_prompt", &provider_extract_prompt, nb::arg("args"), nb::arg("kwargs"));
    names().MinimalOpenAIProvider = provider.inc_ref().ptr();
}

// Needs `providers` to exist on the facade and define_openai_fallback to have run. It replaces an
// entry already stored under "openai", the key protect_openai asks for. Facade and provider then
// refer to each other.
void create_minimal_gpt_shield(nb::object self) {
    pyrt::print("[SETUP] Creating minimal OpenAI provider...");
    self.attr("providers")["openai"] = h(names().MinimalOpenAIProvider)(self);
    pyrt::print("[OK] Minimal OpenAI provider created and registered");
}

}  // namespace tavrin
