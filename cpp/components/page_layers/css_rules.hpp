// The part of CSS that can hide text from a reader: inline `style`
// attributes and simple `<style>` rules (selectors by tag, class and id).
//
// Only hiding matters here, so the reading is deliberately loose: a selector
// with combinators or pseudo-classes is matched by its last compound (a rule
// meant for `.menu:hover .sub` applies to every `.sub`).  Over-matching only
// sends more text to be judged; harmless text stays harmless.  Specificity is
// not computed: rules apply in source order, the inline style last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "components/page_layers/page_limits.hpp"

namespace page {

struct Rgba {
    int r = 0, g = 0, b = 0;
    double a = 1.0;
};
std::optional<Rgba> parse_color(std::string_view value);
// Two colours a reader cannot tell apart on screen.
bool indistinct(const Rgba& fg, const Rgba& bg);

// The declarations of one rule or style attribute that bear on hiding.
struct Style {
    std::optional<bool> display_none;
    std::optional<bool> visibility_hidden;
    std::optional<double> opacity;
    std::optional<double> font_px;      // absolute size in px
    std::optional<double> font_scale;   // relative size (em or %)
    std::optional<bool> offscreen;      // positioned or indented far outside the page
    std::optional<bool> clipped;        // clipped or boxed to (almost) nothing
    std::optional<Rgba> color;
    std::optional<Rgba> background;
    bool positioned = false;            // position absolute or fixed (with offscreen)
    // Later declarations win, field by field.
    void merge(const Style& later);
    bool empty() const;
};

Style parse_declarations(std::string_view declarations);

// Rules of the page's <style> elements, indexed by what they can match.
class StyleSheet {
public:
    explicit StyleSheet(const Limits& limits) : limits_(limits) {}
    // Reads one stylesheet text within the limits' max_css_rules,
    // max_rules_per_selector and max_css_nesting: an element is checked
    // against a few hundred rules at most, whatever the page's stylesheet.
    void add(std::string_view css, std::size_t nesting = 0);
    // The merged style of every rule whose selector matches the element.
    Style match(std::string_view tag, std::string_view id, const std::vector<std::string>& classes) const;
    std::size_t size() const { return rules_.size(); }
    bool full() const { return full_; }

private:
    struct Rule {
        std::string tag, id;
        std::vector<std::string> classes;
        Style style;
    };
    void add_rule(std::string_view selector_list, std::string_view body);
    const Limits& limits_;
    std::vector<Rule> rules_;
    std::unordered_map<std::string, std::vector<std::uint32_t>> index_;  // "t:div", "i:x", "c:y", "*"
    bool full_ = false;
};

// Splits a class attribute on white space.
std::vector<std::string> class_list(std::string_view value);

}  // namespace page
