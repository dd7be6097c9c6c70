// Shared pieces of the vendor-client providers: host-class building, proxy
// attribute copying and forwarding, the exception families, the protected
// call flow (prompt analysis, tool-result guard, vendor call, tool-call
// guard) and the block/challenge policy.
//
// Usage: each provider module (cpp/providers/<module>/module.cpp) describes
// its vendor in a few constant structs and calls the builders below; the
// builders define plain host classes whose methods are C++ functions, so an
// application can read, set and patch every member as on any host class.
// The module's own names (`run_sync`, the extractors, the guards, the
// exception classes) are looked up on the module at the moment of use, so a
// test that patches them is seen.
//
// Thread safety: the proxies hold no mutable state after construction; the
// flows run on whichever thread calls them (the synchronous flow runs the
// analysis and the guards through `run_sync`).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace shield {
namespace nb = nanobind;

inline constexpr const char* kProviders = "quelora_tavrin_selfhost._engine.providers";
inline constexpr const char* kToolGates = "quelora_tavrin_selfhost._engine.providers._tool_gates";
inline constexpr const char* kFacade = "quelora_tavrin_selfhost._engine.tavrin";

nb::object builtins();
nb::object asyncio();
nb::handle object_type();
// `from <module> import <name>`; a missing name raises ImportError.
nb::object import_from(const char* module, const char* name);
// A new host class in module `m` (bound as a module name when `expose`).
nb::object make_class(nb::module_& m, const char* name, nb::handle base, const char* doc, bool expose = true);
template <class F, class... Extra>
void add_method(nb::handle cls, const char* name, F&& f, const Extra&... extra) {
    nb::object fn = nb::cpp_function(std::forward<F>(f), nb::scope(cls), nb::name(name), nb::is_method(), extra...);
    nb::setattr(cls, name, fn);
}
// A module-level function bound with the module's own name for `__module__`.
nb::object call_kw(nb::handle fn, nb::handle args, nb::dict kwargs);
nb::dict copy_kwargs(nb::handle kwargs);
nb::str text_of(nb::handle o);
nb::str join_text(std::initializer_list<nb::handle> parts);
// Copies every public, non-callable attribute of `original` onto `self`,
// except the names in `skip`; an error while reading one propagates.
void copy_public(nb::handle self, nb::handle original, std::initializer_list<const char*> skip);
// The attribute `name` of the object held in `self.<field>`, read without
// passing through the proxy's own __getattr__ again.
nb::object forward_attr(nb::handle self, const char* field, nb::handle name);
// "ClassName(original=" + repr(self.<field>) + ")".
nb::str proxy_repr(nb::handle self, const char* prefix, const char* field);

// --- exception families -------------------------------------------------------
// gpt_shield: five direct subclasses of Exception (no tool_name).
// compat: tool exceptions derive from ThreatBlockedException and carry tool_name.
// claude: tool exceptions derive from ThreatBlockedException without tool_name.
enum class Family { Gpt, Compat, Claude };
void define_exceptions(nb::module_& m, Family family);

// --- policy and flow ---------------------------------------------------------------
struct PolicySpec {
    const char* block_line;      // "🚨 BLOCKED <Vendor> request — %s: %.100s…"
    const char* challenge_line;  // "⚠️  CHALLENGE <Vendor> request — %s: %.100s…"
    bool reasons_line;           // "   Reasons: %s" after each warning line
    const char* no_reasons;      // summary when the analysis gives no reasons
    const char* strict_tail;     // after the level in the strict-mode message
    bool soft_reads;             // action/level/reasoning read with defaults
    bool soft_reasoning;         // only `reasoning` read with a default
};
struct FlowSpec {
    const char* analyze;          // proxy coroutine that analyses the prompt
    const char* policy;           // proxy method that applies the policy
    bool policy_only_unsafe;      // policy entered only when is_safe is false
    const char* results_extractor;
    const char* calls_extractor;
    const char* api_call;
    const char* default_model;
    const char* messages_key = "messages";  // request argument that carries the tool results
};

// Applies the block/challenge policy; raises the module's exceptions.
void enforce_policy(nb::handle module, pyrt::Logger& log, const PolicySpec& spec, nb::handle self,
                    nb::handle analysis, nb::handle prompt_text);
// The analysis context of one request.
nb::dict request_context(const FlowSpec& spec, nb::handle prompt_text, nb::handle request_kwargs);
// The synchronous and asynchronous protected calls.
nb::object protect_sync(nb::handle module, const FlowSpec& spec, nb::object self, nb::object original_method,
                        nb::dict kwargs);
pyrt::Co protect_async(nb::object module, const FlowSpec* spec, nb::object self, nb::object original_method,
                       nb::dict kwargs);
// Vendor client factory tail: `Tavrin().wrap(client[, provider=key])`.
nb::object wrap_with_new_facade(nb::handle client, const char* provider_key);
// A provider class `provider_cls(tavrin_instance)` with `tavrin`,
// `provider_name` and `wrap_client(client)`, which checks the vendor library
// (`package`, install hint `install`), asks the provider's own
// `_is_vendor_client(client)` and returns `client_cls(client, tavrin)`.
struct ThinSpec {
    const char* provider_cls;
    const char* provider_doc;
    const char* word;
    const char* package;
    const char* install;
    const char* mismatch;  // followed by the client's type
    const char* client_cls;
};
void define_thin_provider(nb::module_& m, const ThinSpec& spec);

// Raises ProviderError(message) of `module` when `package` cannot be imported.
void require_package(nb::handle module, const char* package, const char* message);
// `logging.getLogger(name)` kept for the life of the process.
pyrt::Logger& module_logger(const char* name);

}  // namespace shield
