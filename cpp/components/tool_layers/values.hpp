// Outside values as the tool layers read them: one JSON-shaped tree
// (nlohmann's ordered_json, so maps keep the order they came in), parsed from
// JSON text or converted from the host's objects under the bounds of Limits,
// and flattened into leaves (one per string, number, truth value, null and
// map key) for the rule tables.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "components/tool_layers/limits.hpp"

namespace tools {

using Value = nlohmann::ordered_json;

// What one walk may still take; shared by every step of the walk of one
// outside value, so a value cannot escape the bounds by nesting JSON text.
struct Budget {
    explicit Budget(const Limits& l = kLimits) : limits(l) {}
    const Limits& limits;
    std::size_t nodes = 0;
    std::size_t text = 0;
    bool truncated = false;

    // Counts one value; false (and truncated) once the node bound is reached.
    bool take_node();
    // The part of a string the budget allows (cut on a UTF-8 boundary).
    std::string take_text(std::string_view s);
};

// Parses JSON text under the budget: deeper nesting, further values and
// further text are dropped and the budget marked truncated; what was read up
// to there is kept.  nullopt when the text is not JSON at all (a syntax error
// before any limit was met).
std::optional<Value> parse_json(std::string_view text, Budget& budget, std::size_t depth0 = 0);

// True when the trimmed text begins like a JSON map or list.
bool looks_like_json(std::string_view text);

enum class LeafKind { String, Number, Bool, Null, Key };

struct Leaf {
    std::string path;   // "cmd", "options.target", "files[2]"; JSON text inside a string adds "<json>"
    std::string key;    // the nearest map key ("" for list items and the root)
    std::string text;   // the value as text (JSON form for numbers and truth values)
    LeafKind kind = LeafKind::String;
};

struct Flat {
    std::vector<Leaf> leaves;
    bool truncated = false;
};

// Flattens a value; strings that hold JSON text are parsed and flattened too
// (their own leaf stays).  The walk's budget decides how much is read.
Flat flatten(const Value& v, Budget& budget);

// "string", "integer", "number", "boolean", "null", "object" or "array".
const char* type_name(const Value& v);

// The value as JSON with map keys sorted and no blanks: equal for equal values
// whatever their key order.
std::string canonical(const Value& v);

// Cuts UTF-8 text to at most `n` bytes without splitting a character.
std::string_view cut_utf8(std::string_view s, std::size_t n);

}  // namespace tools
