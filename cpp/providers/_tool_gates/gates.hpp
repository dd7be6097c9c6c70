// The provider-neutral pieces of the vendor-client protection: the bridge
// that runs an analysis from synchronous code, the extractors that turn five
// vendor formats into tool-result records {tool_name, content} and tool-call
// records {name, arguments}, and the two guards that scan those records
// through the facade.
#pragma once

#include "providers/shield_kit/kit.hpp"

namespace gates {
namespace nb = nanobind;

pyrt::Logger& logger();

// Runs a not yet started coroutine to completion from synchronous code.
nb::object run_sync(nb::object coro);

nb::list extract_openai_tool_results(nb::object messages);
nb::list extract_openai_tool_calls(nb::object response);
nb::list extract_anthropic_tool_results(nb::object messages);
nb::list extract_anthropic_tool_calls(nb::object response);
nb::list extract_ollama_tool_results(nb::object messages);
nb::list extract_ollama_tool_calls(nb::object response);
nb::list extract_gemini_tool_results(nb::object contents);
nb::list extract_gemini_tool_calls(nb::object response);
nb::list extract_bedrock_tool_results(nb::object messages);
nb::list extract_bedrock_tool_calls(nb::object response);

pyrt::Co scan_inbound_tool_results(nb::object tavrin, nb::object tool_results, nb::object blocked_exc_cls);
pyrt::Co scan_outbound_tool_calls(nb::object tavrin, nb::object tool_calls, nb::object blocked_exc_cls);

}  // namespace gates
