// quelora_tavrin_selfhost._engine.providers.bedrock_shield: protection of AWS
// Bedrock runtime clients (boto3 `bedrock-runtime`).  The proxy intercepts
// `converse`: the system texts and the latest user message are analysed,
// `toolResult` blocks of the request are scanned before the vendor call and
// `toolUse` blocks of the reply after it.  Every other operation
// (`invoke_model`, `converse_stream`, ...) is the vendor's own.  boto3 is
// imported only when a client is wrapped.
#include "providers/shield_kit/kit.hpp"

using namespace nanobind::literals;
using namespace shield;

namespace {

constexpr const char* kName = "quelora_tavrin_selfhost._engine.providers.bedrock_shield";
// Borrowed pointer to the module, held without a reference of its own. Module initialisation fills
// it first, and the methods below look up classes and helpers through mod() at call time, so it
// must be set before any of them runs.
PyObject* g_module = nullptr;
nb::handle mod() { return nb::handle(g_module); }
pyrt::Logger& logger() {
    static pyrt::Logger& lg = module_logger(kName);
    return lg;
}

// The precision in %.100s cuts the second argument at 100, while the ellipsis after it is a
// literal and shows even behind a short text.
constexpr PolicySpec kPolicy = {"\U0001F6A8 BLOCKED Bedrock request \u2014 %s: %.100s\u2026",
                                "\u26a0\ufe0f  CHALLENGE Bedrock request \u2014 %s: %.100s\u2026",
                                true, "see analysis", " threat detected.", true, false};
// The method names here have to match those registered on ProtectedBedrockClient, and the two
// extractor names have to match attributes that module initialisation copies in; renaming one side
// alone breaks the lookup.
const FlowSpec kFlow = {"_analyze", "_enforce_policy", false, "extract_bedrock_tool_results",
                        "extract_bedrock_tool_calls", "bedrock.converse", "unknown", "messages"};
const ThinSpec kThin = {"BedrockProvider", "Provider of protected AWS Bedrock runtime clients.", "bedrock", "boto3",
                        "boto3 package not installed. Run: pip install \"quelora-engine-tavrin[bedrock]\"",
                        "Expected a Bedrock runtime client, got ", "ProtectedBedrockClient"};

// The type test comes first because utf8 needs a text object; a missing role arrives as None and
// simply compares false.
bool is_text(nb::handle v, const char* want) { return PyUnicode_Check(v.ptr()) && pyrt::utf8(v) == want; }

// Collects only blocks that carry a text. For [{"text": "a"}, {"toolUse": {}}, {"text": "b"}] it
// appends "a" and "b": the middle block has no "text" key, so get returns None and the block is
// skipped.
void texts_of(nb::handle blocks, nb::list& out) {
    if (!PyList_Check(blocks.ptr())) return;
    for (nb::handle b : blocks) {
        if (!PyDict_Check(b.ptr())) continue;
        nb::object text = b.attr("get")("text");
        if (PyUnicode_Check(text.ptr())) out.append(text);
    }
}

// The system texts and the latest user message's text blocks.
nb::object extract_prompt(nb::object, nb::kwargs kwargs) {
    nb::list pieces;
    texts_of(kwargs.attr("get")("system"), pieces);
    nb::object messages = kwargs.attr("get")("messages");
    if (pyrt::truthy(messages)) {
        // Stays invalid until a user message is met, and each later one replaces it, so a
        // conversation ending in an assistant reply still yields the user turn before it.
        nb::object last;
        for (nb::handle msg : messages)
            if (is_text(msg.attr("get")("role"), "user")) last = nb::borrow(msg);
        if (last.is_valid()) texts_of(last.attr("get")("content"), pieces);
    }
    // System texts come first: "Be brief" with the user text "Hi" gives "Be brief Hi". With no
    // pieces the result is an empty string.
    return nb::str(" ").attr("join")(pieces);
}

// Tries the service name in the client's metadata first, then the name of its class. The module
// needs no boto3 import for either test.
bool is_bedrock_client(nb::object, nb::object client) {
    try {
        nb::object service = client.attr("meta").attr("service_model").attr("service_name");
        if (pyrt::utf8(nb::str(service).attr("lower")()).find("bedrock") != std::string::npos) return true;
    } catch (...) {
        // An object without the metadata chain raises on attribute access and lands here; the
        // type-name test below then decides.
        pyrt::catch_ordinary();
    }
    std::string t = pyrt::utf8(nb::str(nb::str(nb::handle((PyObject*)Py_TYPE(client.ptr()))).attr("lower")()));
    return t.find("bedrock") != std::string::npos;
}

}  // namespace

PYRT_MODULE(bedrock_shield, m) {
    g_module = m.ptr();
    m.doc() = "Protection of AWS Bedrock runtime clients: prompt analysis, tool-result and tool-use guards.";
    // Copied onto the module so that code holding only mod() can find these helpers by name.
    for (const char* name : {"extract_bedrock_tool_results", "extract_bedrock_tool_calls", "scan_inbound_tool_results",
                             "scan_outbound_tool_calls", "run_sync"})
        m.attr(name) = import_from(kToolGates, name);
    m.attr("logger") = logger().get();
    define_exceptions(m, Family::Claude);
    // Has to precede the lookup of BedrockProvider below, since this call creates that class under
    // the name given in kThin.
    define_thin_provider(m, kThin);
    nb::object provider = m.attr("BedrockProvider");
    add_method(provider, "_is_vendor_client", &is_bedrock_client, "client"_a.none());
    add_method(provider, "extract_prompt", &extract_prompt);

    nb::object client = make_class(m, "ProtectedBedrockClient", object_type(),
                                   "A Bedrock runtime client whose converse calls are analysed and whose tool traffic "
                                   "is scanned; every other operation reaches the client unchanged.");
    add_method(client, "__init__", [](nb::object self, nb::object original, nb::object tavrin) {
        self.attr("_original_client") = original;
        self.attr("_tavrin") = tavrin;
        self.attr("_provider") = mod().attr("BedrockProvider")(tavrin);
        logger().debug("\U0001F6E1\ufe0f  Bedrock client protection enabled");
    }, "original_client"_a.none(), "tavrin_instance"_a.none());
    // Takes keyword arguments only. The vendor's converse is handed over as a bound method and not
    // called here, which leaves the shared flow free to check the request before running it.
    add_method(client, "converse", [](nb::object self, nb::kwargs kwargs) {
        return protect_sync(mod(), kFlow, self, self.attr("_original_client").attr("converse"), kwargs);
    });
    add_method(client, "_analyze", [](nb::object self, nb::object prompt, nb::object request_kwargs) {
        nb::dict ctx = request_context(kFlow, prompt, request_kwargs);
        // Bedrock names its model in "modelId", so the context entry is set from that key here; a
        // request without one is recorded as "unknown".
        ctx["model"] = request_kwargs.attr("get")("modelId", "unknown");
        return self.attr("_tavrin").attr("analyze")(prompt, ctx);
    }, "prompt_text"_a.none(), "request_kwargs"_a.none());
    add_method(client, "_enforce_policy", [](nb::object self, nb::object analysis, nb::object prompt) {
        enforce_policy(mod(), logger(), kPolicy, self, analysis, prompt);
    }, "analysis"_a.none(), "prompt_text"_a.none());
    // Python calls __getattr__ only after ordinary lookup fails, so converse resolves to the
    // method above while a name such as converse_stream goes to the vendor client.
    add_method(client, "__getattr__", [](nb::object self, nb::object name) { return forward_attr(self, "_original_client", name); },
               "name"_a);
    add_method(client, "__repr__", [](nb::object self) { return proxy_repr(self, "ProtectedBedrockClient(original=", "_original_client"); });
}
