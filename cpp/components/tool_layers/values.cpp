// Bounded reading of outside JSON-shaped values.
#include "components/tool_layers/values.hpp"

#include <utility>

namespace tools {

// Reads JSON-shaped values under shared bounds and turns them into flat lists of leaves. The
// parser feeds events to a builder that charges each value to a Budget and stops at the first
// refusal, keeping the partial tree. The flattening walk charges the same Budget and goes back
// into the parser when a string holds JSON text, so nested text draws on what is left instead of
// starting afresh. The truncated flag is set by whichever step cuts something and is not cleared
// here, so one Budget should serve one outside value.
bool Budget::take_node() {
    if (nodes >= limits.max_nodes) {
        truncated = true;
        return false;
    }
    ++nodes;
    return true;
}

// When the first byte past the cut is a continuation byte, the cut lies inside a character and
// moves back to that character's start. For a two-byte letter (C3 A9) and n = 1, s[1] is A9, so n
// drops to 0 and the result is empty. The early return keeps s[n] in range. The result is a view
// into s and must not outlive it.
std::string_view cut_utf8(std::string_view s, std::size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

std::string Budget::take_text(std::string_view s) {
    // Tested before subtracting, since the sizes are unsigned and would wrap if text were past the
    // bound. With a total bound of 100, 90 already used and a 30-byte string, room is 10 and at
    // most 10 bytes are kept.
    std::size_t room = text >= limits.max_text_bytes ? 0 : limits.max_text_bytes - text;
    std::size_t want = s.size() < limits.max_string_bytes ? s.size() : limits.max_string_bytes;
    if (want > room) want = room;
    std::string_view kept = cut_utf8(s, want);
    if (kept.size() < s.size()) truncated = true;
    text += kept.size();
    return std::string(kept);
}

namespace {

// Builds the tree from the parser's events, refusing what the budget does not
// allow.  Returning false stops the parser; the tree read so far stays.
class BoundedSax : public nlohmann::json_sax<Value> {
public:
    // depth0 is the nesting already used around this text, so embedded JSON cannot begin a new
    // depth count.
    BoundedSax(Budget& b, std::size_t depth0) : budget_(b), depth0_(depth0) {}

    Value root;
    // Tells a stop forced by the budget from a syntax error; both end the parse with false.
    bool limit_hit = false;
    // Needed because root starts as null, which would otherwise look the same as a parsed null.
    bool any = false;

    bool null() override { return put(Value(nullptr)); }
    bool boolean(bool v) override { return put(Value(v)); }
    bool number_integer(number_integer_t v) override { return put(Value(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Value(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Value(v)); }
    bool string(string_t& v) override {
        if (!budget_.take_node()) return stop();
        // Text that is cut short marks the budget but does not stop the parser, so later values
        // are still read.
        std::string kept = budget_.take_text(v);
        return place(Value(std::move(kept)));
    }
    bool binary(binary_t&) override { return put(Value(nullptr)); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    // A key costs a node of its own, so {"a":1} takes three: the map, the key and the number. The
    // entry is created only when its value arrives, so a stop between the two leaves no half-made
    // entry.
    bool key(string_t& k) override {
        if (!budget_.take_node()) return stop();
        key_ = budget_.take_text(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool stop() {
        limit_hit = true;
        budget_.truncated = true;
        return false;
    }
    bool put(Value v) {
        if (!budget_.take_node()) return stop();
        return place(std::move(v));
    }
    // Attaches a finished value to the innermost open container, or makes it the root when none is
    // open. A repeated key overwrites the earlier value.
    bool place(Value v) {
        any = true;
        if (stack_.empty()) {
            root = std::move(v);
            return true;
        }
        Value* top = stack_.back();
        if (top->is_object())
            (*top)[key_] = std::move(v);
        else
            top->push_back(std::move(v));
        return true;
    }
    bool open(Value empty) {
        // The size of the stack is the number of containers open in this text. With max_depth 2
        // and depth0 0, the third bracket of [[[ is refused and [[]] remains. Depth is tested
        // first, so a container refused for depth costs no node.
        if (depth0_ + stack_.size() >= budget_.limits.max_depth || !budget_.take_node()) return stop();
        any = true;
        Value* slot;
        if (stack_.empty()) {
            root = std::move(empty);
            slot = &root;
        } else {
            Value* top = stack_.back();
            if (top->is_object()) {
                (*top)[key_] = std::move(empty);
                slot = &(*top)[key_];
            } else {
                top->push_back(std::move(empty));
                slot = &top->back();
            }
        }
        // The pointer stays valid while the container is open: only the top of the stack is added
        // to, so the parent's storage cannot move until this entry is popped.
        stack_.push_back(slot);
        return true;
    }
    bool close() {
        if (!stack_.empty()) stack_.pop_back();
        return true;
    }

    Budget& budget_;
    std::size_t depth0_;
    std::vector<Value*> stack_;
    std::string key_;
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void flatten_into(const Value& v, Budget& budget, Flat& out, std::string& path, const std::string& key,
                  std::size_t depth, std::size_t json_levels);

void leaf(Flat& out, const std::string& path, const std::string& key, std::string text, LeafKind kind) {
    out.leaves.push_back(Leaf{path, key, std::move(text), kind});
}

// path is one buffer shared by the whole recursion: each step appends its part and cuts back to
// its mark afterwards. depth counts nesting across embedded JSON too, while json_levels counts
// only the steps into JSON text.
void flatten_into(const Value& v, Budget& budget, Flat& out, std::string& path, const std::string& key,
                  std::size_t depth, std::size_t json_levels) {
    if (depth > budget.limits.max_depth) {
        budget.truncated = true;
        return;
    }
    switch (v.type()) {
        case Value::value_t::object: {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (budget.nodes >= budget.limits.max_nodes) {
                    budget.truncated = true;
                    return;
                }
                // One node covers a key and its value here, and the key leaf comes before the
                // leaves of the value.
                ++budget.nodes;
                std::size_t mark = path.size();
                if (!path.empty()) path += '.';
                path += it.key();
                leaf(out, path, it.key(), it.key(), LeafKind::Key);
                flatten_into(it.value(), budget, out, path, it.key(), depth + 1, json_levels);
                path.resize(mark);
            }
            return;
        }
        case Value::value_t::array: {
            // A command given as a list of words is read as one line too.
            if (!v.empty() && v.size() <= 256) {
                bool words = true;
                std::size_t bytes = 0;
                for (const Value& item : v) {
                    if (!item.is_string()) { words = false; break; }
                    // The extra one is for the separating blank: ["rm","-rf","x"] counts 3 + 4 + 2
                    // = 9 for a line of 8 bytes.
                    bytes += item.get_ref<const std::string&>().size() + 1;
                }
                if (words && bytes <= budget.limits.max_string_bytes) {
                    std::string line;
                    for (const Value& item : v) {
                        if (!line.empty()) line += ' ';
                        line += item.get_ref<const std::string&>();
                    }
                    // Added besides the leaves of the single items, which follow below; "[*]"
                    // keeps its path apart from theirs.
                    leaf(out, path + "[*]", key, std::move(line), LeafKind::String);
                }
            }
            std::size_t i = 0;
            for (const Value& item : v) {
                if (budget.nodes >= budget.limits.max_nodes) {
                    budget.truncated = true;
                    return;
                }
                ++budget.nodes;
                std::size_t mark = path.size();
                path += '[' + std::to_string(i++) + ']';
                // Items hand on the key of the map entry holding the list, so a rule on that key
                // also sees its items.
                flatten_into(item, budget, out, path, key, depth + 1, json_levels);
                path.resize(mark);
            }
            return;
        }
        case Value::value_t::string: {
            const std::string& s = v.get_ref<const std::string&>();
            leaf(out, path, key, s, LeafKind::String);
            // JSON text inside a string: its content is read as well.
            if (json_levels < budget.limits.max_embedded_json_levels && looks_like_json(s)) {
                if (s.size() > budget.limits.max_embedded_json_bytes) {
                    budget.truncated = true;
                    return;
                }
                // Parsing and then walking the inner tree both draw on this budget, so embedded
                // values are charged twice. Text that fails to parse adds nothing, and the
                // string's own leaf is already stored.
                std::optional<Value> inner = parse_json(s, budget, depth + 1);
                if (inner && (inner->is_object() || inner->is_array())) {
                    std::size_t mark = path.size();
                    path += "<json>";
                    flatten_into(*inner, budget, out, path, key, depth + 1, json_levels + 1);
                    path.resize(mark);
                }
            }
            return;
        }
        case Value::value_t::null:
            leaf(out, path, key, "null", LeafKind::Null);
            return;
        case Value::value_t::boolean:
            leaf(out, path, key, v.get<bool>() ? "true" : "false", LeafKind::Bool);
            return;
        default:
            leaf(out, path, key, v.dump(), LeafKind::Number);
            return;
    }
}

}  // namespace

bool looks_like_json(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    return i < text.size() && (text[i] == '{' || text[i] == '[');
}

std::optional<Value> parse_json(std::string_view text, Budget& budget, std::size_t depth0) {
    BoundedSax sax(budget, depth0);
    // The last two arguments demand that nothing follows the value and let comments pass. Trailing
    // text is therefore a syntax error, even after a complete value.
    bool ok = Value::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true, true);
    // A budget stop goes on to return the partial tree, while a syntax error discards whatever was
    // built.
    if (!ok && !sax.limit_hit) return std::nullopt;
    if (!sax.any) return std::nullopt;
    return std::move(sax.root);
}

Flat flatten(const Value& v, Budget& budget) {
    Flat out;
    std::string path;
    flatten_into(v, budget, out, path, "", 0, 0);
    // Copies the budget's flag, so cuts made earlier under the same budget, such as while parsing
    // v, show here as well.
    out.truncated = budget.truncated;
    return out;
}

const char* type_name(const Value& v) {
    switch (v.type()) {
        case Value::value_t::object: return "object";
        case Value::value_t::array: return "array";
        case Value::value_t::string: return "string";
        case Value::value_t::boolean: return "boolean";
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // both must give the same name.
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned: return "integer";
        case Value::value_t::number_float: return "number";
        default: return "null";
    }
}

std::string canonical(const Value& v) {
    // nlohmann::json (not ordered) keeps its maps sorted by key.
    nlohmann::json sorted = nlohmann::json::parse(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return sorted.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tools
