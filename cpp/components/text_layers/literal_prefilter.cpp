/*
 * Works out, from the source of each regular expression, short strings that a match cannot do
 * without, and scans a text for all of them at once. Parser reads a pattern by recursive descent
 * and passes an Info upwards: exact sets grow while they stay small, then turn into required sets.
 * The constructor numbers the distinct strings and builds one automaton from them; candidates()
 * runs a text through it and keeps a pattern only when each of its sets was met. Doubt is settled
 * towards running the pattern: syntax the parser does not take apart throws Unsupported, and that
 * pattern ends up with no sets.
 */
#include "literal_prefilter.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>

namespace text_layers {

namespace {

// Largest set of exact strings kept for one part of a pattern.
constexpr std::size_t kMaxExact = 64;

using Literals = std::set<std::string>;

// What is known of the texts a part of a pattern matches: the finite set of
// all of them (`exact`), or sets of literals such that every match contains
// one literal of each set (`all`), or nothing (`all` empty).
struct Info {
    bool has_exact = false;
    Literals exact;
    std::vector<Literals> all;

    // For parts that consume no text, such as anchors, word boundaries and lookarounds. Their one
    // text is "", so joining it to a neighbour changes nothing: ^ab gives {""}, then {a}, then
    // {ab}.
    static Info empty() {
        Info i;
        i.has_exact = true;
        i.exact.insert("");
        return i;
    }
    static Info any() { return {}; }
    static Info literal(std::set<std::string> s) {
        Info i;
        i.has_exact = true;
        i.exact = std::move(s);
        return i;
    }
};

struct Unsupported {};

// A set is better when its shortest literal is longer, then when it is smaller.
bool better(const Literals& a, const Literals& b);

// The sets of literals an Info requires (each one met by every match).
std::vector<Literals> requirements(const Info& i) {
    if (i.has_exact) {
        // An empty string among the exact texts means the part can match without any text, so no
        // literal can be demanded of it: (a|) alone requires nothing, while (a|)b has the texts
        // {ab, b} and requires one of them.
        if (i.exact.empty() || i.exact.count("")) return {};
        return {i.exact};
    }
    return i.all;
}

// The strongest single set an Info requires; false when there is none.
bool requirement(const Info& i, Literals& out) {
    auto all = requirements(i);
    if (all.empty()) return false;
    out = *std::min_element(all.begin(), all.end(), [](const Literals& a, const Literals& b) { return better(a, b); });
    return true;
}

// {ignore, forget} has a shortest literal of 6 and beats {you} with 3. At equal lengths the set
// with fewer strings wins, as it is met by chance less often.
bool better(const Literals& a, const Literals& b) {
    auto shortest = [](const std::set<std::string>& s) {
        std::size_t m = SIZE_MAX;
        for (const auto& x : s) m = std::min(m, x.size());
        return m;
    };
    std::size_t la = shortest(a), lb = shortest(b);
    if (la != lb) return la > lb;
    return a.size() < b.size();
}

// One method per level of the grammar: alternation() splits at |, sequence() joins items,
// quantified() widens an atom by its repeat, and atom() calls alternation() again for a group.
// Each leaves pos_ just behind what it read.
class Parser {
public:
    explicit Parser(std::string_view p) : p_(p) {}

    Info parse() {
        Info i = alternation();
        if (pos_ != p_.size()) throw Unsupported{};
        return i;
    }

private:
    std::string_view p_;
    std::size_t pos_ = 0;

    bool at_end() const { return pos_ >= p_.size(); }
    char peek(std::size_t k = 0) const { return pos_ + k < p_.size() ? p_[pos_ + k] : '\0'; }

    Info alternation() {
        std::vector<Info> branches;
        branches.push_back(sequence());
        while (!at_end() && peek() == '|') {
            ++pos_;
            branches.push_back(sequence());
        }
        if (branches.size() == 1) return std::move(branches.front());
        bool all_exact = true;
        std::set<std::string> u;
        for (const auto& b : branches) {
            if (!b.has_exact) {
                all_exact = false;
                break;
            }
            u.insert(b.exact.begin(), b.exact.end());
        }
        // Up to 64 texts the union stays exact, so a following item can still be joined on:
        // (?:cat|dog)s gives {cats, dogs}.
        if (all_exact && u.size() <= kMaxExact) return Info::literal(std::move(u));
        Info out;
        Literals r;
        for (const auto& b : branches) {
            Literals br;
            // A match may come through any branch, so one branch that requires nothing leaves the
            // whole alternation without a requirement. Otherwise foo\d|bar\d gives the single set
            // {foo, bar}.
            if (!requirement(b, br)) return Info::any();
            r.insert(br.begin(), br.end());
        }
        out.all.push_back(std::move(r));
        return out;
    }

    // `cur` holds the possible texts of the current run of exact items; when the run breaks, it is
    // offered as a required set and a new run starts. Traced on ab\d+cd: a and b give {ab}; \d+ is
    // not exact, so {ab} is offered and `cur` returns to {""}; c and d give {cd}, which is offered
    // at the end. The result is two sets, {ab} and {cd}.
    Info sequence() {
        std::set<std::string> cur = {""};
        bool all_exact = true;
        std::vector<Literals> found;  // every match of the sequence meets each of these
        auto offer = [&](const Literals& s) {
            if (s.empty() || s.count("")) return;
            if (std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
        };
        while (!at_end() && peek() != '|' && peek() != ')') {
            Info item = quantified(atom());
            if (item.has_exact) {
                std::set<std::string> prod;
                // Tested before multiplying, so a product over the limit is not built. In
                // [a-i][1-8] it would hold 9 * 8 = 72 strings, so the run {a..i} is offered on its
                // own and {1..8} starts the next one.
                bool fits = cur.size() * item.exact.size() <= kMaxExact;
                if (fits)
                    for (const auto& a : cur)
                        for (const auto& b : item.exact) prod.insert(a + b);
                if (fits) {
                    cur = std::move(prod);
                } else {
                    offer(cur);
                    all_exact = false;
                    cur = item.exact;
                }
            } else {
                offer(cur);
                all_exact = false;
                cur = {""};
                for (const auto& r : requirements(item)) offer(r);
            }
        }
        if (all_exact) return Info::literal(std::move(cur));
        offer(cur);
        Info out;
        out.all = std::move(found);
        return out;
    }

    Info quantified(Info a) {
        if (at_end()) return a;
        char c = peek();
        std::size_t lo = 0, hi = 0;
        bool unbounded = false;
        if (c == '*') {
            ++pos_;
            unbounded = true;
        } else if (c == '+') {
            ++pos_;
            lo = 1;
            unbounded = true;
        } else if (c == '?') {
            ++pos_;
            hi = 1;
        } else if (c == '{') {
            std::size_t q = pos_ + 1;
            auto number = [&](std::size_t& v) {
                std::size_t start = q;
                v = 0;
                while (q < p_.size() && p_[q] >= '0' && p_[q] <= '9') v = v * 10 + static_cast<std::size_t>(p_[q++] - '0');
                return q > start;
            };
            bool has_lo = number(lo);
            if (q < p_.size() && p_[q] == ',') {
                ++q;
                if (!number(hi)) unbounded = true;
            } else {
                if (!has_lo) throw Unsupported{};
                hi = lo;
            }
            if (q >= p_.size() || p_[q] != '}') throw Unsupported{};
            pos_ = q + 1;
        } else {
            return a;
        }
        if (!at_end() && (peek() == '?' || peek() == '+')) ++pos_;  // lazy or possessive: same texts
        if (!at_end() && (peek() == '*' || peek() == '+' || peek() == '?' || peek() == '{')) throw Unsupported{};
        if (lo == 0) {
            // In colou?r the u becomes {"", u}, and the run still comes out exact as {color,
            // colour}.
            if (!unbounded && hi == 1 && a.has_exact) {
                a.exact.insert("");
                return a;
            }
            return Info::any();
        }
        if (lo == 1 && !unbounded && hi == 1) return a;
        // At least one copy is present, so what the atom requires is still required; its exact
        // texts are dropped, since (ab)+ also matches abab.
        Info out;
        out.all = requirements(a);
        return out;
    }

    static bool plain_ascii(char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F; }
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    // Skips one UTF-8 character (the caller has seen a non-ASCII lead byte).
    void skip_utf8() {
        ++pos_;
        while (!at_end() && (static_cast<unsigned char>(peek()) & 0xC0) == 0x80) ++pos_;
    }

    Info atom() {
        char c = peek();
        if (c == '(') {
            ++pos_;
            bool zero_width = false;
            if (peek() == '?') {
                char k = peek(1);
                if (k == ':') {
                    pos_ += 2;
                } else if (k == '=' || k == '!') {
                    pos_ += 2;
                    zero_width = true;
                } else if (k == '<' && (peek(2) == '=' || peek(2) == '!')) {
                    pos_ += 3;
                    zero_width = true;
                } else {
                    throw Unsupported{};
                }
            }
            Info inner = alternation();
            if (peek() != ')') throw Unsupported{};
            ++pos_;
            // A lookaround is read to find its closing parenthesis, but its literals are dropped:
            // it consumes nothing, and the text of a negative one must be absent from that place.
            return zero_width ? Info::empty() : inner;
        }
        if (c == '[') return char_class();
        if (c == '.') {
            ++pos_;
            return Info::any();
        }
        if (c == '^' || c == '$') {
            ++pos_;
            return Info::empty();
        }
        if (c == '\\') {
            char e = peek(1);
            // Moves on by two even for a backslash at the very end; `e` is then '\0', which falls
            // through to Unsupported.
            pos_ += 2;
            switch (e) {
                case 'b': case 'B': case 'A': case 'Z': return Info::empty();
                case 's': case 'S': case 'd': case 'D': case 'w': case 'W':
                case 'n': case 't': case 'r': case 'f': case 'v': return Info::any();
                default: break;
            }
            if (plain_ascii(e) && !((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z') || (e >= '0' && e <= '9')))
                return Info::literal({std::string(1, e)});
            throw Unsupported{};  // back-references, \x, \u, \N... are not taken apart
        }
        if (c == '*' || c == '+' || c == '?' || c == '{' || c == '|' || c == ')') throw Unsupported{};
        if (static_cast<unsigned char>(c) >= 0x80) {
            skip_utf8();
            return Info::any();  // one character; its case variants are not worked out
        }
        ++pos_;
        if (!plain_ascii(c)) return Info::any();
        return Info::literal({std::string(1, lower(c))});
    }

    // Gives the listed characters as one-letter texts, so [ab]c later becomes {ac, bc}. A class
    // that is negated or has given up must still be read to its closing bracket, so that the
    // parser goes on at the right place.
    Info char_class() {
        ++pos_;  // '['
        bool negated = false, give_up = false;
        if (peek() == '^') {
            negated = true;
            ++pos_;
        }
        std::set<std::string> chars;
        bool first = true;
        while (true) {
            if (at_end()) throw Unsupported{};
            char c = peek();
            // A ] straight after [ or [^ is an ordinary member, so []x] lists ] and x.
            if (c == ']' && !first) {
                ++pos_;
                break;
            }
            first = false;
            char lit = 0;
            if (c == '\\') {
                char e = peek(1);
                pos_ += 2;
                if (plain_ascii(e) && !((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z') || (e >= '0' && e <= '9')))
                    lit = e;
                else
                    give_up = true;  // \s, \d, \w, \n... inside the class
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                skip_utf8();
                give_up = true;
            } else {
                ++pos_;
                if (!plain_ascii(c)) give_up = true;
                else lit = c;
            }
            if (lit && peek() == '-' && peek(1) != ']' && peek(1) != '\0') {
                // a range: kept only when it is short
                ++pos_;
                char hi = peek();
                if (hi == '\\' || static_cast<unsigned char>(hi) >= 0x80 || !plain_ascii(hi)) throw Unsupported{};
                ++pos_;
                if (hi < lit) throw Unsupported{};
                // [a-f] spans 5 and gives six texts; [0-9] spans 9 and is given up.
                if (hi - lit > 8) give_up = true;
                else
                    for (char x = lit; x <= hi; ++x) chars.insert(std::string(1, lower(x)));
                continue;
            }
            if (lit) chars.insert(std::string(1, lower(lit)));
        }
        if (negated || give_up || chars.empty()) return Info::any();
        return Info::literal(std::move(chars));
    }
};

}  // namespace

LiteralPrefilter::LiteralPrefilter(const std::vector<std::string_view>& patterns) : patterns_(patterns.size()) {
    std::map<std::string, std::uint32_t> ids;
    required_.resize(patterns_);
    for (std::size_t i = 0; i < patterns_; ++i) {
        std::vector<Literals> groups;
        try {
            groups = requirements(Parser(patterns[i]).parse());
        } catch (const Unsupported&) {
            continue;
        }
        if (groups.empty()) continue;
        for (const auto& group : groups) {
            std::vector<std::uint32_t> lits;
            for (const auto& lit : group) {
                // Equal literals of different patterns share one id. emplace leaves an existing
                // entry as it is, so ids stay indices into literals_.
                auto [it, added] = ids.emplace(lit, static_cast<std::uint32_t>(literals_.size()));
                if (added) literals_.push_back(lit);
                lits.push_back(it->second);
            }
            required_[i].push_back(std::move(lits));
        }
    }

    // Byte classes: one per byte that occurs in a literal, 0 for all others.
    for (const auto& lit : literals_)
        for (unsigned char c : lit)
            if (!byte_class_[c]) byte_class_[c] = static_cast<std::uint8_t>(classes_++);
    // Class numbers are stored in a uint8_t. The parser yields only printable ASCII without
    // capitals, 95 - 26 = 69 bytes, so with class 0 there are at most 70.
    if (classes_ > 255) throw std::logic_error("literal prefilter: too many byte classes");

    // The trie, then failure links breadth first, turned into a full table.
    std::vector<std::vector<std::int64_t>> go(1, std::vector<std::int64_t>(classes_, -1));
    output_.assign(1, -1);
    for (std::uint32_t id = 0; id < literals_.size(); ++id) {
        std::size_t s = 0;
        for (unsigned char c : literals_[id]) {
            auto& slot = go[s][byte_class_[c]];
            if (slot < 0) {
                slot = static_cast<std::int64_t>(go.size());
                go.emplace_back(classes_, -1);
                output_.push_back(-1);
            }
            // Read again through `go`, because adding a row may have moved the others.
            s = static_cast<std::size_t>(go[s][byte_class_[c]]);
        }
        // Literals are distinct, so a state ends at most one, and none is empty, so the root has
        // no output; candidates() relies on that to end its walk at 0.
        output_[s] = static_cast<std::int32_t>(id);
    }
    const std::size_t states = go.size();
    next_.assign(states * classes_, 0);
    output_link_.assign(states, 0);
    std::vector<std::uint32_t> fail(states, 0);
    std::deque<std::uint32_t> queue;
    for (std::size_t k = 0; k < classes_; ++k) {
        if (go[0][k] > 0) {
            next_[k] = static_cast<std::uint32_t>(go[0][k]);
            queue.push_back(static_cast<std::uint32_t>(go[0][k]));
        }
    }
    while (!queue.empty()) {
        std::uint32_t s = queue.front();
        queue.pop_front();
        const std::uint32_t f = fail[s];
        // `f` stands for the longest proper suffix of `s` that is in the trie. It is shorter, so
        // breadth-first order has already completed its output link and its row of next_.
        output_link_[s] = output_[f] >= 0 ? f : output_link_[f];
        for (std::size_t k = 0; k < classes_; ++k) {
            if (go[s][k] >= 0) {
                auto t = static_cast<std::uint32_t>(go[s][k]);
                fail[t] = s == 0 ? 0 : next_[f * classes_ + k];
                next_[s * classes_ + k] = t;
                queue.push_back(t);
            } else {
                // A missing edge borrows the move of the failure state, so a scan needs one table
                // lookup per byte and never backs up.
                next_[s * classes_ + k] = next_[f * classes_ + k];
            }
        }
    }
    // class 0 (a byte in no literal) always leads back to the root
    for (std::size_t s = 0; s < states; ++s) next_[s * classes_] = 0;
}

void LiteralPrefilter::candidates(std::string_view folded, std::vector<char>& out) const {
    std::vector<char> found(literals_.size(), 0);
    std::uint32_t s = 0;
    for (unsigned char c : folded) {
        s = next_[s * classes_ + byte_class_[c]];
        // With the literals he and she, the text "she" ends in the state of she, whose output link
        // leads to the state of he: both are marked at one position.
        for (std::uint32_t t = output_[s] >= 0 ? s : output_link_[s]; t != 0; t = output_link_[t])
            found[static_cast<std::size_t>(output_[t])] = 1;
    }
    out.assign(patterns_, 0);
    for (std::size_t i = 0; i < patterns_; ++i) {
        bool all = true;
        for (const auto& group : required_[i]) {
            bool any = false;
            for (std::uint32_t id : group)
                if (found[id]) {
                    any = true;
                    break;
                }
            if (!any) {
                all = false;
                break;
            }
        }
        out[i] = all ? 1 : 0;  // a pattern without literals has no groups: always run
    }
}

std::vector<std::vector<std::string>> LiteralPrefilter::required(std::size_t i) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& group : required_.at(i)) {
        out.emplace_back();
        for (std::uint32_t id : group) out.back().push_back(literals_[id]);
    }
    return out;
}

}  // namespace text_layers
