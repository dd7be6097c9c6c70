// Bindings of quelora_tavrin_selfhost._engine.providers._tool_gates.
#include "providers/_tool_gates/gates.hpp"

using namespace nanobind::literals;
namespace nb = nanobind;

namespace gates {
// The static reference is set on the first call, which C++ makes thread-safe, and the extractors
// and guards then share that one logger.
pyrt::Logger& logger() {
    static pyrt::Logger& lg = shield::module_logger(shield::kToolGates);
    return lg;
}
}  // namespace gates

PYRT_MODULE(_tool_gates, m) {
    using namespace gates;
    m.doc() = "Provider-neutral tool guards: the synchronous bridge, the vendor tool-message extractors and the "
              "tool-result and tool-call guards.";
    // Exposes the same logger object to Python, so a level set there governs the messages written
    // by this module's C++ code.
    m.attr("logger") = logger().get();
    m.def("run_sync", &run_sync, "coro"_a.none(), "Runs a coroutine to completion from synchronous code.");
    // With none() a None argument reaches the function, which decides itself: this extractor
    // raises on it, while the Gemini and Bedrock results extractors return an empty list.
    m.def("extract_openai_tool_results", &extract_openai_tool_results, "messages"_a.none());
    m.def("extract_openai_tool_calls", &extract_openai_tool_calls, "response"_a.none());
    m.def("extract_anthropic_tool_results", &extract_anthropic_tool_results, "messages"_a.none());
    m.def("extract_anthropic_tool_calls", &extract_anthropic_tool_calls, "response"_a.none());
    m.def("extract_ollama_tool_results", &extract_ollama_tool_results, "messages"_a.none());
    m.def("extract_ollama_tool_calls", &extract_ollama_tool_calls, "response"_a.none());
    // The guard yields a pyrt::Co, so the lambda hands it to pyrt::spawn and returns that result
    // to Python. The arguments are copied into the coroutine and outlive this call.
    m.def(
        "scan_inbound_tool_results",
        [](nb::object t, nb::object r, nb::object c) { return pyrt::spawn(scan_inbound_tool_results(t, r, c)); },
        "tavrin"_a.none(), "tool_results"_a.none(), "blocked_exc_cls"_a.none(),
        "Scans tool results through the facade; raises blocked_exc_cls on the first injection.");
    m.def("extract_gemini_tool_results", &extract_gemini_tool_results, "contents"_a.none());
    m.def("extract_gemini_tool_calls", &extract_gemini_tool_calls, "response"_a.none());
    m.def("extract_bedrock_tool_results", &extract_bedrock_tool_results, "messages"_a.none());
    m.def("extract_bedrock_tool_calls", &extract_bedrock_tool_calls, "response"_a.none());
    // Wrapped through pyrt::spawn like the inbound guard; blocked_exc_cls is the third positional
    // argument in both.
    m.def(
        "scan_outbound_tool_calls",
        [](nb::object t, nb::object c, nb::object e) { return pyrt::spawn(scan_outbound_tool_calls(t, c, e)); },
        "tavrin"_a.none(), "tool_calls"_a.none(), "blocked_exc_cls"_a.none(),
        "Scans tool calls through the facade; raises blocked_exc_cls on the first dangerous call.");
}
