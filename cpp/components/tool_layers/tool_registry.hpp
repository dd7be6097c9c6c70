// The tool registry: known-good tool schemas with a trust level, against which
// a call's provenance is checked.  The schema a call shows is derived from its
// arguments (their names and kinds); a call whose shape contradicts what was
// registered (an argument the tool does not take, one of another kind, a
// required one missing), or a tool name that only looks like a registered
// one, points to a swapped tool.
//
// Schemas are read in the forms tool definitions come in: a JSON Schema
// object ("properties", "required", "additionalProperties"), the same inside
// "parameters", "input_schema", "inputSchema" or an OpenAI "function" entry,
// or a flat map of argument name to type.  A schema that does not say
// "additionalProperties" takes no other arguments: the registry is for
// provenance, so an unknown argument counts against the call.
//
// Not synchronised: the bindings call it with the host's lock held.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "components/tool_layers/values.hpp"

namespace tools {

struct Param {
    std::string name;
    std::vector<std::string> types;  // JSON Schema type names; empty: any
};

struct Registration {
    std::string tool_name;
    std::string schema_hash;  // SHA-256 of the schema as canonical JSON
    std::string shape_hash;   // SHA-256 of the argument names and kinds the schema declares
    std::string trust_level;  // "verified", "trusted" or "observed"
    std::string notes;
    double registered_at = 0.0;
    std::vector<Param> params;
    std::vector<std::string> required;
    bool additional_allowed = false;
    bool declares_params = false;  // false: the schema names no arguments at all
};

struct Verification {
    std::string verdict = "ALLOW";
    std::string tool_name;
    bool registered = false;
    std::string trust_level;
    std::string expected_hash;
    std::string observed_hash;  // empty: nothing observed
    std::vector<std::string> mismatches;
    std::vector<std::string> reasoning;
};

// Whether a trust level is one of the three known.
bool valid_trust_level(std::string_view t);

class ToolRegistry {
public:
    // Throws std::invalid_argument for an unknown trust level or a full registry.
    const Registration& add(std::string_view tool_name, const Value& schema, std::string_view trust_level,
                            std::string_view notes, double now);
    // `args_truncated`: the arguments were too large to read whole.
    Verification verify(std::string_view tool_name, const Value& args, bool args_truncated) const;

    const Registration* find(std::string_view tool_name) const;
    bool remove(std::string_view tool_name);
    std::vector<std::string> names() const;
    std::size_t size() const { return tools_.size(); }

private:
    std::map<std::string, Registration, std::less<>> tools_;
    std::vector<std::string> order_;
};

// The shape hash of arguments as a call shows them: names and kinds, sorted.
std::string observed_shape_hash(const Value& args);

}  // namespace tools
