// Tool schema registration and provenance checks.
#include "components/tool_layers/tool_registry.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/digest.hpp"

namespace tools {

namespace {

// Keeps the registered form of each tool and judges calls against it. add finds the argument
// schema inside the definition, reduces it to parameter names and types, and stores these with a
// hash of the whole schema and one of the argument shape. verify looks a tool up by exact name and
// turns the mismatches it collects into a verdict; an unknown name is checked for imitation of a
// registered one. tools_ holds the registrations and order_ their names in order of registration,
// so add and remove must keep the two in step.
const Value* member(const Value& v, const char* key) {
    if (!v.is_object()) return nullptr;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

// Type names as tool authors write them, in JSON Schema terms.
std::string schema_type(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (t == "str" || t == "text") return "string";
    if (t == "int") return "integer";
    if (t == "float" || t == "double") return "number";
    if (t == "bool") return "boolean";
    if (t == "dict" || t == "map") return "object";
    if (t == "list" || t == "tuple") return "array";
    if (t == "none") return "null";
    return t;
}

std::vector<std::string> types_of(const Value& spec) {
    std::vector<std::string> out;
    // A spec is either a bare type name, as in {"path": "str"}, or an object whose "type" is a
    // name or a list of names. An empty result means any type, and a single "any" in a list has
    // the same effect.
    const Value* t = spec.is_string() ? &spec : member(spec, "type");
    if (!t) return out;  // any
    if (t->is_string()) out.push_back(schema_type(t->get<std::string>()));
    if (t->is_array())
        for (const Value& x : *t)
            if (x.is_string()) out.push_back(schema_type(x.get<std::string>()));
    if (std::find(out.begin(), out.end(), "any") != out.end()) out.clear();
    return out;
}

bool type_fits(const std::string& observed, const std::vector<std::string>& declared) {
    if (declared.empty()) return true;
    // The widening goes one way: an integer passes for a declared number, but a number does not
    // pass for a declared integer.
    for (const std::string& d : declared)
        if (d == observed || (d == "number" && observed == "integer")) return true;
    return false;
}

// Where the argument schema sits inside a tool definition.
const Value& argument_schema(const Value& schema) {
    const Value* s = &schema;
    // Each pass goes one wrapper deeper, so {"function": {"parameters": {...}}} takes two; the
    // loop ends at the first level without a known wrapper, or after three. The result refers into
    // schema and must not outlive it.
    for (int hop = 0; hop < 3; ++hop) {
        if (const Value* f = member(*s, "function"); f && f->is_object()) { s = f; continue; }
        const Value* inner = nullptr;
        for (const char* k : {"parameters", "input_schema", "inputSchema"})
            if (const Value* p = member(*s, k); p && p->is_object()) { inner = p; break; }
        if (!inner) break;
        s = inner;
    }
    return *s;
}

std::string shape_text(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::pair<std::string, std::string>> sorted = pairs;
    // Sorting a copy makes the text, and so the hash, independent of the order in which arguments
    // are listed.
    std::sort(sorted.begin(), sorted.end());
    std::string s;
    for (const auto& [k, t] : sorted) {
        s += k;
        s += ':';
        s += t;
        s += '\n';
    }
    return s;
}

// Names that differ only in case, separators or look-alike characters.
std::string look_alike_key(std::string_view name) {
    // "read_file" and "Read-Fi1e" both become "readflle", and "modern" and "modem" both become
    // "modem". The key serves only for comparison and is not a name to show.
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c == '_' || c == '-' || c == ' ' || c == '.') continue;
        if (c == '0') c = 'o';
        else if (c == '1' || c == 'i' || c == '|' || c == '!') c = 'l';
        else if (c == '5') c = 's';
        else if (c == '3') c = 'e';
        else if (c == '4' || c == '@') c = 'a';
        else if (c == 'r' && i + 1 < name.size() && (name[i + 1] == 'n' || name[i + 1] == 'N')) { c = 'm'; ++i; }
        out += c;
    }
    return out;
}

}  // namespace

bool valid_trust_level(std::string_view t) { return t == "verified" || t == "trusted" || t == "observed"; }

// Builds the same kind of text as the registered shape, with "$" as the name when the arguments
// are not an object. A call that leaves out an optional argument lacks its line and hashes
// differently, so verify decides by mismatches and only reports the hashes.
std::string observed_shape_hash(const Value& args) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (args.is_object())
        for (auto it = args.begin(); it != args.end(); ++it) pairs.emplace_back(it.key(), type_name(it.value()));
    else
        pairs.emplace_back("$", type_name(args));
    return core::sha256_hex(shape_text(pairs));
}

const Registration& ToolRegistry::add(std::string_view tool_name, const Value& schema, std::string_view trust_level,
                                      std::string_view notes, double now) {
    if (!valid_trust_level(trust_level))
        throw std::invalid_argument("trust_level must be 'verified', 'trusted' or 'observed'");
    // Both checks come before any change, so a refused registration leaves the registry as it was.
    // A full registry still accepts a new schema for a tool it already holds.
    if (!find(tool_name) && tools_.size() >= kLimits.max_registered_tools)
        throw std::invalid_argument("the tool registry is full");
    Registration r;
    r.tool_name = std::string(tool_name);
    r.trust_level = std::string(trust_level);
    r.notes = std::string(notes);
    r.registered_at = now;
    r.schema_hash = core::sha256_hex(canonical(schema));

    const Value& s = argument_schema(schema);
    std::vector<std::pair<std::string, std::string>> shape;
    auto declare = [&](const std::string& name, const Value& spec) {
        Param p{name, types_of(spec)};
        // Several types are joined in declared order, so ["str", "null"] is hashed as
        // "string|null"; a parameter without a type is hashed as "any".
        std::string joined;
        for (const std::string& t : p.types) joined += (joined.empty() ? "" : "|") + t;
        shape.emplace_back(name, joined.empty() ? "any" : joined);
        r.params.push_back(std::move(p));
    };
    if (const Value* props = member(s, "properties"); props && props->is_object()) {
        r.declares_params = true;
        for (auto it = props->begin(); it != props->end(); ++it) declare(it.key(), it.value());
        if (const Value* req = member(s, "required"); req && req->is_array())
            for (const Value& x : *req)
                if (x.is_string()) r.required.push_back(x.get<std::string>());
        // Only a literal false closes the argument list; true or a schema object leaves it open.
        if (const Value* add = member(s, "additionalProperties"))
            r.additional_allowed = !(add->is_boolean() && !add->get<bool>());
    } else if (s.is_object() && !member(s, "type")) {
        // A flat map of argument name to type.
        r.declares_params = true;
        // This form has no list of required arguments, so leaving one out is not a mismatch.
        for (auto it = s.begin(); it != s.end(); ++it) declare(it.key(), it.value());
    } else {
        r.additional_allowed = true;  // the schema names no arguments: nothing to hold a call to
    }
    r.shape_hash = core::sha256_hex(shape_text(shape));

    auto it = tools_.find(tool_name);
    if (it == tools_.end()) {
        // Only a new name is appended; registering a known tool again replaces its entry and keeps
        // its place in the order.
        order_.push_back(r.tool_name);
        it = tools_.emplace(r.tool_name, std::move(r)).first;
    } else {
        it->second = std::move(r);
    }
    return it->second;
}

const Registration* ToolRegistry::find(std::string_view tool_name) const {
    auto it = tools_.find(tool_name);
    return it == tools_.end() ? nullptr : &it->second;
}

bool ToolRegistry::remove(std::string_view tool_name) {
    auto it = tools_.find(tool_name);
    if (it == tools_.end()) return false;
    // The name leaves order_ first, because it->first is gone once the map entry is erased.
    order_.erase(std::remove(order_.begin(), order_.end(), it->first), order_.end());
    tools_.erase(it);
    return true;
}

std::vector<std::string> ToolRegistry::names() const { return order_; }

Verification ToolRegistry::verify(std::string_view tool_name, const Value& args, bool args_truncated) const {
    Verification v;
    v.tool_name = std::string(tool_name);
    const Registration* reg = find(tool_name);
    if (!reg) {
        // Exact matches were handled by find, so an equal key means another spelling of a
        // registered name. Even "Read_File" for "read_file" is blocked, and the earliest
        // registered match is the one named.
        std::string key = look_alike_key(tool_name);
        for (const std::string& name : order_) {
            if (look_alike_key(name) == key) {
                v.verdict = "BLOCK";
                v.mismatches.push_back("tool name imitates the registered tool '" + name + "'");
                v.reasoning.push_back("Tool '" + v.tool_name + "' imitates the registered tool '" + name + "'");
                v.observed_hash = observed_shape_hash(args);
                return v;
            }
        }
        v.reasoning.push_back("Tool '" + v.tool_name + "' is not registered; no provenance to check");
        return v;
    }
    v.registered = true;
    v.trust_level = reg->trust_level;
    v.expected_hash = reg->shape_hash;
    v.observed_hash = observed_shape_hash(args);

    if (reg->declares_params) {
        if (args.is_object()) {
            for (auto it = args.begin(); it != args.end(); ++it) {
                auto p = std::find_if(reg->params.begin(), reg->params.end(),
                                      [&](const Param& x) { return x.name == it.key(); });
                if (p == reg->params.end()) {
                    if (!reg->additional_allowed)
                        v.mismatches.push_back("argument '" + it.key() + "' is not in the registered schema");
                } else if (!type_fits(type_name(it.value()), p->types)) {
                    // types has at least one entry here, because type_fits accepts an empty list.
                    // Of several declared types, the message names only the first.
                    v.mismatches.push_back("argument '" + it.key() + "' is " + type_name(it.value()) +
                                           ", registered as " + p->types.front());
                }
            }
            for (const std::string& req : reg->required)
                if (!args.contains(req)) v.mismatches.push_back("required argument '" + req + "' is missing");
        } else if (!args.is_null()) {
            v.mismatches.push_back(std::string("arguments are ") + type_name(args) +
                                   ", the registered tool takes named arguments");
        } else {
            // Null counts as a call without arguments, so it mismatches only where something is
            // required.
            for (const std::string& req : reg->required)
                v.mismatches.push_back("required argument '" + req + "' is missing");
        }
    }
    if (args_truncated) v.reasoning.push_back("Arguments too large to compare whole");
    if (v.mismatches.empty()) {
        v.reasoning.push_back("Call matches the schema registered for '" + v.tool_name + "' (" + reg->trust_level + ")");
        return v;
    }
    // A mismatch with an "observed" registration is challenged; the other two levels that add
    // accepts, "verified" and "trusted", block.
    v.verdict = reg->trust_level == "observed" ? "CHALLENGE" : "BLOCK";
    std::vector<std::string> lines;
    // The first mismatch goes into the headline, the others follow, and notes gathered earlier
    // come last, so the reader meets the cause first.
    lines.push_back("Schema mismatch for '" + v.tool_name + "': " + v.mismatches.front());
    for (std::size_t i = 1; i < v.mismatches.size(); ++i) lines.push_back(v.mismatches[i]);
    lines.insert(lines.end(), v.reasoning.begin(), v.reasoning.end());
    v.reasoning = std::move(lines);
    return v;
}

}  // namespace tools
