// Reading hiding declarations and simple selectors.
#include "components/page_layers/css_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace page {

namespace {

// Turns CSS text into Style records of what can hide text, and finds the ones that apply to an
// element. parse_declarations reads one declaration block, with parse_color and the length helpers
// turning values into numbers. StyleSheet::add cuts a sheet into blocks and add_rule stores one
// rule per selector, filed in index_ under a single key. match gathers candidates by key, tests
// them in full and merges them by position in rules_. That position stands for source order, so
// sheets have to be added in page order and before matching.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return out;
}

// Returns a view into the caller's buffer, so the result is valid only as long as that buffer
// lives unchanged.
std::string_view trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}

// A CSS number with its unit: "-9999px", "0.5em", "0", "50%".
struct Length {
    // The unit is all the text after the number, lowercased: "5px solid" gives "px solid", which
    // equals none of the units tested below.
    double value;
    std::string unit;
};
std::optional<Length> parse_length(std::string_view s) {
    s = trim(s);
    if (s.empty()) return std::nullopt;
    // strtod needs a terminated string, which a view does not promise. The copy must outlive end,
    // which points into it.
    std::string text(s);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // No digits read means a keyword such as "auto". The finite test also refuses "inf", "nan" and
    // numbers too large for a double, so later arithmetic starts from a real value.
    if (end == text.c_str() || !std::isfinite(v)) return std::nullopt;
    return Length{v, lowered(trim(std::string_view(end)))};
}

// A length in px for offsets: em and rem at 16px, viewport units at 1000px.
std::optional<double> offset_px(std::string_view s) {
    auto l = parse_length(s);
    if (!l) return std::nullopt;
    // A bare number counts as px, so "0" and "-9999" are both accepted.
    if (l->unit.empty() || l->unit == "px") return l->value;
    if (l->unit == "pt") return l->value * 4.0 / 3.0;
    if (l->unit == "em" || l->unit == "rem" || l->unit == "ch" || l->unit == "ex") return l->value * 16;
    // One percent or viewport unit is a hundredth of 1000px, so "-50vw" becomes -500 and just
    // reaches kOffscreenPx.
    if (l->unit == "vw" || l->unit == "vh" || l->unit == "%") return l->value * 10;
    if (l->unit == "cm") return l->value * 37.8;
    if (l->unit == "in") return l->value * 96;
    // An unlisted unit gives no value instead of a guess, and callers then leave their field as it
    // was.
    return std::nullopt;
}

// Compared with <=, so the bound itself counts: -32em is -512px and passes, -31em is -496px and
// does not.
constexpr double kOffscreenPx = -500;

struct Named {
    const char* name;
    int r, g, b;
};
constexpr Named kNamed[] = {
    {"white", 255, 255, 255}, {"black", 0, 0, 0},         {"red", 255, 0, 0},        {"green", 0, 128, 0},
    {"blue", 0, 0, 255},      {"gray", 128, 128, 128},    {"grey", 128, 128, 128},   {"silver", 192, 192, 192},
    {"yellow", 255, 255, 0},  {"whitesmoke", 245, 245, 245}, {"snow", 255, 250, 250}, {"ivory", 255, 255, 240},
    {"ghostwhite", 248, 248, 255}, {"floralwhite", 255, 250, 240}, {"azure", 240, 255, 255},
    {"aliceblue", 240, 248, 255}, {"linen", 250, 240, 230}, {"beige", 245, 245, 220}, {"lightgray", 211, 211, 211},
    {"lightgrey", 211, 211, 211}, {"gainsboro", 220, 220, 220}, {"navy", 0, 0, 128}, {"orange", 255, 165, 0},
    {"purple", 128, 0, 128},  {"teal", 0, 128, 128},      {"maroon", 128, 0, 0},     {"darkgray", 169, 169, 169},
};

// Accepts lowercase digits only; parse_color lowercases its input first. -1 marks any other
// character.
int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One colour channel of rgb(): a number or a percentage.
std::optional<double> channel(std::string_view s, double scale) {
    auto l = parse_length(s);
    if (!l) return std::nullopt;
    // With scale 255, "50%" gives 127.5; alpha passes scale 1.0 and gets 0.5. Plain numbers come
    // back unscaled, and clamping is left to the caller.
    if (l->unit == "%") return l->value * scale / 100.0;
    if (!l->unit.empty()) return std::nullopt;
    return l->value;
}

}  // namespace

// Tries the keyword, hex, rgb() and named forms in turn. nullopt means "not a colour", which the
// background branch of parse_declarations relies on to step over other tokens.
std::optional<Rgba> parse_color(std::string_view value) {
    std::string v = lowered(trim(value));
    if (auto bang = v.find('!'); bang != std::string::npos) v = std::string(trim(std::string_view(v).substr(0, bang)));
    if (v == "transparent") return Rgba{0, 0, 0, 0.0};
    if (!v.empty() && v[0] == '#') {
        std::string h = v.substr(1);
        // Every digit is checked before any arithmetic, so the -1 from hex() cannot leak into a
        // channel.
        for (char c : h)
            if (hex(c) < 0) return std::nullopt;
        if (h.size() == 3 || h.size() == 4) {
            // Multiplying by 17 doubles the digit, as the short form requires: "f" is 15 * 17 =
            // 255 and "8" is 136, the same as "88".
            Rgba c{hex(h[0]) * 17, hex(h[1]) * 17, hex(h[2]) * 17, 1.0};
            if (h.size() == 4) c.a = hex(h[3]) * 17 / 255.0;
            return c;
        }
        if (h.size() == 6 || h.size() == 8) {
            Rgba c{hex(h[0]) * 16 + hex(h[1]), hex(h[2]) * 16 + hex(h[3]), hex(h[4]) * 16 + hex(h[5]), 1.0};
            if (h.size() == 8) c.a = (hex(h[6]) * 16 + hex(h[7])) / 255.0;
            return c;
        }
        return std::nullopt;
    }
    if (v.rfind("rgb", 0) == 0) {
        std::size_t open = v.find('('), close = v.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
        std::string inner = v.substr(open + 1, close - open - 1);
        // Turning commas and slashes into spaces lets "rgba(0,0,0,.5)" and "rgb(0 0 0 / 50%)"
        // share one splitter. It has to happen before the views in parts are taken from inner.
        for (char& c : inner)
            if (c == ',' || c == '/') c = ' ';
        std::vector<std::string_view> parts;
        std::string_view rest(inner);
        while (!(rest = trim(rest)).empty()) {
            std::size_t sp = rest.find(' ');
            parts.push_back(rest.substr(0, sp));
            if (sp == std::string_view::npos) break;
            rest.remove_prefix(sp);
        }
        if (parts.size() < 3) return std::nullopt;
        auto r = channel(parts[0], 255), g = channel(parts[1], 255), b = channel(parts[2], 255);
        if (!r || !g || !b) return std::nullopt;
        // Clamping comes before the cast, so huge inputs cannot overflow int. The cast truncates:
        // 127.5 becomes 127.
        Rgba c{int(std::clamp(*r, 0.0, 255.0)), int(std::clamp(*g, 0.0, 255.0)), int(std::clamp(*b, 0.0, 255.0)), 1.0};
        if (parts.size() >= 4) {
            auto a = channel(parts[3], 1.0);
            // An unreadable alpha leaves the colour opaque instead of rejecting it.
            if (a) c.a = std::clamp(*a, 0.0, 1.0);
        }
        return c;
    }
    for (const Named& n : kNamed)
        if (v == n.name) return Rgba{n.r, n.g, n.b, 1.0};
    return std::nullopt;
}

// Nearly transparent text is indistinct on any background. Otherwise the three channel differences
// are summed: ghostwhite on white is 7 + 7 + 0 = 14 and counts, whitesmoke on white is 30 and does
// not.
bool indistinct(const Rgba& fg, const Rgba& bg) {
    if (fg.a <= 0.05) return true;
    return std::abs(fg.r - bg.r) + std::abs(fg.g - bg.g) + std::abs(fg.b - bg.b) <= 24;
}

// Tests whether a field is set, not whether it is true. A later "display: block" holds false and
// so undoes an earlier "none", while an unset field leaves the earlier value alone.
void Style::merge(const Style& later) {
    if (later.display_none) display_none = later.display_none;
    if (later.visibility_hidden) visibility_hidden = later.visibility_hidden;
    if (later.opacity) opacity = later.opacity;
    // Absolute and relative size exclude each other: taking one resets the other, so a stale size
    // from an earlier rule does not linger beside the new one.
    if (later.font_px) font_px = later.font_px, font_scale.reset();
    if (later.font_scale) font_scale = later.font_scale, font_px.reset();
    if (later.offscreen) offscreen = later.offscreen;
    if (later.clipped) clipped = later.clipped;
    if (later.color) color = later.color;
    if (later.background) background = later.background;
    // A plain bool cannot say "not mentioned", so it is ORed; copying it would let a rule silent
    // on position clear the flag.
    positioned = positioned || later.positioned;
}

// A field set to false still counts as content, because such a rule can undo an earlier one.
// positioned is left out, so a block with nothing but a position is empty and add_rule drops it.
bool Style::empty() const {
    return !display_none && !visibility_hidden && !opacity && !font_px && !font_scale && !offscreen && !clipped &&
           !color && !background;
}

// Reads the block in one pass. Facts that need two properties are kept in locals and combined
// after the loop, so the order of those declarations does not matter.
Style parse_declarations(std::string_view text) {
    Style s;
    bool absolute = false;
    std::optional<double> min_offset;  // the most negative of left/top/right/text-indent/margins
    bool tiny_box = false, overflow_hidden = false;
    while (!text.empty()) {
        std::size_t semi = text.find(';');
        std::string_view decl = text.substr(0, semi);
        // Advances before the declaration is examined, so the continue below cannot loop on the
        // same text.
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        std::size_t colon = decl.find(':');
        if (colon == std::string_view::npos) continue;
        std::string prop = lowered(trim(decl.substr(0, colon)));
        std::string value = lowered(trim(decl.substr(colon + 1)));
        if (auto bang = value.find("!important"); bang != std::string::npos)
            value = std::string(trim(std::string_view(value).substr(0, bang)));
        if (prop == "display") {
            // Any other value stores false rather than leaving the field unset, which is what lets
            // merge override an earlier "none".
            s.display_none = value == "none";
        } else if (prop == "visibility") {
            s.visibility_hidden = value == "hidden" || value == "collapse";
        } else if (prop == "opacity") {
            if (auto l = parse_length(value)) s.opacity = l->unit == "%" ? l->value / 100.0 : l->value;
        } else if (prop == "font-size") {
            if (auto l = parse_length(value)) {
                // Percent must be caught here: offset_px would read "50%" as 500px instead of half
                // the parent size. rem does not depend on the parent, so "0.5rem" is stored as
                // 8px.
                if (l->unit == "em" || l->unit == "%" || l->unit == "rem") {
                    double f = l->unit == "%" ? l->value / 100.0 : l->value;
                    if (l->unit == "rem") s.font_px = f * 16;
                    else s.font_scale = f;
                } else if (auto px = offset_px(value)) {
                    s.font_px = *px;
                }
            }
        } else if (prop == "position") {
            absolute = value == "absolute" || value == "fixed";
            s.positioned = absolute;
        } else if (prop == "left" || prop == "top" || prop == "right" || prop == "bottom" ||
                   prop == "text-indent" || prop == "margin-left" || prop == "margin-top") {
            if (auto px = offset_px(value)) {
                // Keeps the smallest offset of all these properties: "left: 10px; top: -9999px"
                // leaves -9999. It only counts after the loop, if the block is also absolute or
                // fixed.
                if (!min_offset || *px < *min_offset) min_offset = *px;
                // Indent moves the text without any positioning, so it decides on its own.
                if (prop == "text-indent" && *px <= kOffscreenPx) s.offscreen = true;
            }
        } else if (prop == "transform") {
            // The bare word also finds translateX, translateY and translate3d. Only the first
            // argument is read: "translate(-9999px, 0)" yields -9999px. If no "," or ")" follows,
            // the length wraps to a huge count and substr stops at the end of the value.
            std::size_t t = value.find("translate");
            if (t != std::string::npos) {
                std::size_t open = value.find('(', t);
                if (open != std::string::npos)
                    if (auto px = offset_px(std::string_view(value).substr(open + 1, value.find_first_of(",)", open) - open - 1)))
                        if (*px <= kOffscreenPx) s.offscreen = true;
            }
            // The character after the zero is part of the test, so "scale(0.5)" does not match.
            if (value.find("scale(0)") != std::string::npos || value.find("scale(0,") != std::string::npos)
                s.clipped = true;
        } else if (prop == "clip") {
            // Without spaces and commas, "rect(1px, 1px, 1px, 1px)" and "rect(1px 1px 1px 1px)"
            // compare alike.
            std::string compact;
            for (char c : value)
                if (c != ' ' && c != ',') compact.push_back(c);
            if (compact.rfind("rect(0", 0) == 0 || compact.rfind("rect(1px1px1px1px", 0) == 0) s.clipped = true;
        } else if (prop == "clip-path") {
            if (value.find("inset(50%") != std::string::npos || value.find("inset(100%") != std::string::npos ||
                value.find("circle(0") != std::string::npos || value.find("polygon(0 0)") != std::string::npos)
                s.clipped = true;
        } else if (prop == "width" || prop == "height" || prop == "max-width" || prop == "max-height") {
            if (auto px = offset_px(value))
                if (*px <= 1.0) tiny_box = true;
        } else if (prop == "overflow") {
            overflow_hidden = value == "hidden" || value == "clip";
        } else if (prop == "color") {
            // Values such as "inherit" do not parse and leave the field unset, so merge keeps the
            // earlier colour.
            if (auto c = parse_color(value)) s.color = c;
        } else if (prop == "background-color" || prop == "background") {
            // The first token of the shorthand that reads as a colour.
            // A colour is among the first few tokens; a token with "(" runs to its ")".
            std::string_view rest(value);
            for (int tokens = 0; tokens < 12 && !(rest = trim(rest)).empty(); ++tokens) {
                // For "url(a b.png) #fff" the first token runs to the ")", spaces included, and is
                // no colour; the next, "#fff", is taken. The same rule keeps "rgb(255, 255, 255)"
                // in one piece.
                std::size_t end = rest.find_first_of(" (");
                if (end != std::string_view::npos && rest[end] == '(') {
                    std::size_t close = rest.find(')', end);
                    end = close == std::string_view::npos ? std::string_view::npos : close + 1;
                }
                std::string_view token = rest.substr(0, end);
                if (auto c = parse_color(token)) {
                    s.background = c;
                    break;
                }
                if (end == std::string_view::npos || end >= rest.size()) break;
                rest.remove_prefix(end);  // end > 0: the token is not empty after trim
            }
        }
    }
    if (absolute && min_offset && *min_offset <= kOffscreenPx) s.offscreen = true;
    // A box of 1px or less still shows overflowing text, so it hides only together with overflow.
    // This catches the common "width: 1px; height: 1px; overflow: hidden".
    if (tiny_box && overflow_hidden) s.clipped = true;
    return s;
}

// Keeps case, order and duplicates, and stops after 64 names so a huge attribute stays cheap.
std::vector<std::string> class_list(std::string_view value) {
    std::vector<std::string> out;
    std::string_view rest = value;
    while (!(rest = trim(rest)).empty() && out.size() < 64) {
        std::size_t end = rest.find_first_of(" \t\n\r\f");
        out.push_back(std::string(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end);
    }
    return out;
}

// Calls itself for the body of a grouping block. The views passed down point into this call's
// text, which outlives the inner call.
void StyleSheet::add(std::string_view css, std::size_t nesting) {
    if (nesting > limits_.max_css_nesting) {
        full_ = true;
        return;
    }
    // Comments out first.
    std::string text;
    text.reserve(css.size());
    for (std::size_t i = 0; i < css.size();) {
        if (css.compare(i, 2, "/*") == 0) {
            std::size_t end = css.find("*/", i + 2);
            // An unclosed comment swallows the rest of the sheet.
            if (end == std::string_view::npos) break;
            i = end + 2;
            continue;
        }
        text.push_back(css[i++]);
    }
    std::string_view rest(text);
    // Prelude { body } at this level; @media and @supports blocks are read as
    // if their rules stood at the top, other at-rules are skipped whole.
    while (!rest.empty()) {
        std::size_t open = rest.find('{');
        if (open == std::string_view::npos) break;
        std::string_view prelude = trim(rest.substr(0, open));
        // Find the matching closing brace.
        int depth = 0;
        // Starts on the opening brace itself, so depth is 1 after the first step and returns to 0
        // at its partner. If there is none, close ends at rest.size() and the body is all that
        // remains.
        std::size_t close = open;
        for (; close < rest.size(); ++close) {
            if (rest[close] == '{') ++depth;
            else if (rest[close] == '}' && --depth == 0) break;
        }
        std::string_view body = rest.substr(open + 1, close - open - 1);
        if (!prelude.empty() && prelude[0] == '@') {
            std::size_t semi = prelude.rfind(';');  // "@import x; .a" before a block
            if (semi != std::string_view::npos) prelude = trim(prelude.substr(semi + 1));
        }
        if (!prelude.empty() && prelude[0] == '@') {
            // Skipping the others matters for @keyframes: a step like "from { opacity: 0 }" would
            // otherwise be stored as a rule for a tag named "from".
            if (prelude.rfind("@media", 0) == 0 || prelude.rfind("@supports", 0) == 0 ||
                prelude.rfind("@layer", 0) == 0)
                add(body, nesting + 1);
        } else {
            add_rule(prelude, body);
        }
        // full_ may have been set by add_rule or by a nested add; breaking here stops the outer
        // levels as well.
        if (full_ || close >= rest.size()) break;
        rest.remove_prefix(close + 1);
    }
}

void StyleSheet::add_rule(std::string_view selectors, std::string_view body) {
    Style style = parse_declarations(body);
    // Rules without any bearing on hiding are dropped here and do not use up max_css_rules.
    if (style.empty()) return;
    while (!selectors.empty()) {
        std::size_t comma = selectors.find(',');
        std::string_view sel = trim(selectors.substr(0, comma));
        selectors = comma == std::string_view::npos ? std::string_view() : selectors.substr(comma + 1);
        // The last compound selector, pseudo-classes and attribute parts dropped.
        std::size_t cut = sel.find_last_of(" >+~");
        if (cut != std::string_view::npos) sel = sel.substr(cut + 1);
        // An empty selector, as from a stray comma, would carry no conditions and so match every
        // element.
        if (sel.empty()) continue;
        Rule rule;
        rule.style = style;
        std::size_t i = 0;
        auto read_name = [&](std::size_t from) {
            std::size_t j = from;
            while (j < sel.size() && sel[j] != '.' && sel[j] != '#' && sel[j] != ':' && sel[j] != '[') ++j;
            return j;
        };
        std::size_t j = read_name(0);
        rule.tag = lowered(sel.substr(0, j));
        // An empty tag means "no condition" in match, which is what the universal selector asks
        // for.
        if (rule.tag == "*") rule.tag.clear();
        i = j;
        while (i < sel.size()) {
            // read_name stops only at '.', '#', ':' or '[', so kind is one of these. With
            // a[href=".x"].btn:hover#z the tag is "a", the bracket is skipped with its inner dot,
            // "btn" becomes a class, ":hover" is skipped and "z" becomes the id.
            char kind = sel[i];
            if (kind == ':' || kind == '[') {
                // Skip to the next '.' or '#' outside brackets and parentheses.
                int depth = 0;
                std::size_t k = i;
                for (; k < sel.size(); ++k) {
                    char c = sel[k];
                    if (c == '(' || c == '[') ++depth;
                    else if (c == ')' || c == ']') --depth;
                    else if (depth <= 0 && k > i && (c == '.' || c == '#')) break;
                }
                i = k;
                continue;
            }
            j = read_name(i + 1);
            std::string name(sel.substr(i + 1, j - i - 1));
            if (kind == '.') rule.classes.push_back(name);
            else rule.id = name;
            i = j;
        }
        if (rules_.size() >= limits_.max_css_rules) {
            full_ = true;
            return;
        }
        // Each rule is filed once, under its narrowest part: "div#x.y" goes to "i:x". match looks
        // up every kind of key and then tests the remaining parts. The prefix keeps a class named
        // "div" apart from the tag.
        std::string key = !rule.id.empty()        ? "i:" + rule.id
                          : !rule.classes.empty() ? "c:" + rule.classes.front()
                          : !rule.tag.empty()     ? "t:" + rule.tag
                                                  : "*";
        std::vector<std::uint32_t>& slot = index_[key];
        if (slot.size() >= limits_.max_rules_per_selector) {
            full_ = true;
            continue;
        }
        // Stores the index the rule is about to get, so it must run before the push_back.
        slot.push_back(std::uint32_t(rules_.size()));
        rules_.push_back(std::move(rule));
    }
}

// Tag names in rules are lowercased, so the tag must arrive in lowercase; ids and classes are
// compared with their case.
Style StyleSheet::match(std::string_view tag, std::string_view id, const std::vector<std::string>& classes) const {
    Style out;
    if (rules_.empty()) return out;
    std::vector<std::uint32_t> candidates;
    auto gather = [&](const std::string& key) {
        auto it = index_.find(key);
        if (it != index_.end()) candidates.insert(candidates.end(), it->second.begin(), it->second.end());
    };
    gather("*");
    gather("t:" + std::string(tag));
    if (!id.empty()) gather("i:" + std::string(id));
    // The cap limits lookups only. The test below still sees the full class list, so a class past
    // the cap can complete a compound found through another key.
    for (std::size_t k = 0; k < classes.size() && k < limits_.max_classes_matched; ++k) gather("c:" + classes[k]);
    if (candidates.empty()) return out;
    // Candidates arrive grouped by key. Sorting the indices restores source order, on which merge
    // depends for the later rule to win.
    std::sort(candidates.begin(), candidates.end());
    // A class repeated in the attribute gathers the same rules twice. unique removes only
    // neighbours, so it needs the sort first.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (std::uint32_t k : candidates) {
        const Rule& r = rules_[k];
        if (!r.tag.empty() && r.tag != tag) continue;
        if (!r.id.empty() && r.id != id) continue;
        bool all = true;
        for (const auto& c : r.classes)
            if (std::find(classes.begin(), classes.end(), c) == classes.end()) { all = false; break; }
        if (all) out.merge(r.style);
    }
    return out;
}

}  // namespace page
