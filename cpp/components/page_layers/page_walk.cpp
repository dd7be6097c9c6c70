// The page walk: visible and hidden text, links, forms and scripts.
#include "components/page_layers/page_walk.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "components/page_layers/css_rules.hpp"
#include "core/text.hpp"

namespace page {

namespace {

// The soft hyphen U+00AD and the tag characters U+E0000 to U+E007F are in the set too. The joiners
// U+200C and U+200D are not, so a joined emoji adds nothing to the count.
bool is_zero_width(char32_t c) {
    return c == 0x200B || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF || c == 0x180E || c == 0x00AD ||
           (c >= 0xE0000 && c <= 0xE007F);
}
// Embeddings and overrides (U+202A to U+202E) and isolates (U+2066 to U+2069). The plain direction
// marks U+200E and U+200F do not count.
bool is_bidi(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

std::string trimmed(std::string_view s) { return core::py_strip(s); }

bool blank(std::string_view s) { return core::py_strip(s).empty(); }

// A null pointer and an empty value both count as absent, so a missing attribute and one given as
// "" take the same path.
bool has(const char* v) { return v && *v; }

// Only A to Z change, so bytes of UTF-8 sequences pass through untouched and the length stays the
// same.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return out;
}

// Appends a piece to a bounded text, a blank between pieces.
void append_piece(std::string& into, std::string_view piece, std::size_t max_bytes) {
    if (into.size() >= max_bytes) return;
    std::string t = trimmed(piece);
    if (t.empty()) return;
    if (!into.empty()) into.push_back(' ');
    // The separating blank is already in the text, so it counts against the bound. With 510 of 512
    // bytes used, the blank makes 511 and leaves room for 1. The early return above guarantees
    // that this subtraction cannot wrap.
    std::size_t room = max_bytes - into.size();
    // The room is in bytes but cp_cut counts code points, hence the conversion before cutting.
    if (t.size() > room) t = core::cp_cut(t, std::ptrdiff_t(core::byte_to_cp(t, room)));
    into += t;
}

// The inherited rendering state of an element's content.
struct State {
    // Otherwise an index into PageScan::hidden. While element() works on a node the value may also
    // be kDropped, but such a state is never handed on to children.
    int group = -1;                  // hidden-text group this content joins, -1: visible
    const char* sticky = nullptr;    // a hiding no descendant can undo
    bool visibility_hidden = false;  // undone by a descendant's visibility: visible
    double font_px = 16;
    Rgba color{0, 0, 0, 1.0};
    Rgba background{255, 255, 255, 1.0};
    // The product of the element's own opacity and those of its ancestors, as opacity compounds in
    // rendering.
    double opacity = 1.0;
    // Links and forms are held by index because their vectors grow during the walk, which would
    // invalidate pointers.
    int link = -1;                   // index of the enclosing link
    int form = -1;                   // index of the enclosing form
    std::size_t depth = 0;
};

// A node waiting to be visited, with the state it inherits. The state is held by value, so what
// one element changes reaches its own children but not its siblings.
struct Frame {
    const GumboNode* node;
    State state;
};

// Text of an element's children (text and whitespace nodes only), bounded.
std::string child_text(const GumboNode* element, std::size_t max_bytes) {
    std::string out;
    const GumboVector& kids = element->v.element.children;
    // The loop condition keeps out.size() below max_bytes, so the subtraction in the append below
    // cannot wrap.
    for (unsigned i = 0; i < kids.length && out.size() < max_bytes; ++i) {
        const GumboNode* k = static_cast<const GumboNode*>(kids.data[i]);
        if (k->type == GUMBO_NODE_TEXT || k->type == GUMBO_NODE_WHITESPACE || k->type == GUMBO_NODE_CDATA)
            out.append(k->v.text.text, std::min(std::strlen(k->v.text.text), max_bytes - out.size()));
    }
    return out;
}

// No type, or an empty one, means JavaScript, as in HTML. The comparison is exact after trimming
// and lowering; element() keeps the content of any other type as hidden text instead of as a
// script.
bool is_script_type_js(const char* type) {
    if (!has(type)) return true;
    std::string t = lower_ascii(trimmed(type));
    return t == "text/javascript" || t == "application/javascript" || t == "module" || t == "text/ecmascript" ||
           t == "application/ecmascript" || t == "text/jscript";
}

// Turns the parsed tree into a PageScan in two passes: collect_styles() fills the style sheet,
// then walk() visits the nodes and matches each element against it. Run in the other order, the
// walk would not see the page's own style rules. It keeps references to the limits and the result,
// so both must outlive it.
class Walker {
public:
    Walker(const Limits& limits, PageScan& out) : limits_(limits), out_(out), sheet_(limits) {}

    // Gathers the style elements depth first, in document order, from anywhere in the tree, since
    // a style element in the body applies to elements before it as well.
    void collect_styles(const GumboNode* root) {
        std::vector<const GumboNode*> stack{root};
        std::size_t seen = 0, style_bytes = 0;
        while (!stack.empty() && seen++ < limits_.max_walk_nodes) {
            const GumboNode* n = stack.back();
            stack.pop_back();
            if (n->type != GUMBO_NODE_ELEMENT && n->type != GUMBO_NODE_DOCUMENT && n->type != GUMBO_NODE_TEMPLATE)
                continue;
            if (n->type != GUMBO_NODE_DOCUMENT && n->v.element.tag == GUMBO_TAG_STYLE) {
                // One byte budget serves all style elements together: each may take only what the
                // earlier ones left.
                if (style_bytes < limits_.max_style_bytes) {
                    std::string css = child_text(n, limits_.max_style_bytes - style_bytes);
                    style_bytes += css.size();
                    sheet_.add(css);
                } else {
                    note("stylesheet_size");
                }
                continue;
            }
            const GumboVector& kids =
                n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
            if (stack.size() + kids.length > limits_.max_walk_nodes) continue;
            // Pushed last to first, so the stack yields the first child first.
            for (unsigned i = kids.length; i > 0; --i) stack.push_back(static_cast<const GumboNode*>(kids.data[i - 1]));
        }
        if (sheet_.full()) note("stylesheet_rules");
    }

    // An explicit stack replaces recursion, so a deeply nested page cannot exhaust the call stack.
    // Children are pushed in reverse, and text therefore arrives in reading order, which the
    // joined texts of links, groups and the visible page depend on.
    void walk(const GumboNode* root) {
        std::vector<Frame> stack;
        stack.push_back({root, State{}});
        while (!stack.empty()) {
            // Copied, not referenced: the frame is popped at once, and push_children() may
            // reallocate the stack while its state is still in use.
            Frame f = stack.back();
            stack.pop_back();
            if (++out_.nodes > limits_.max_walk_nodes) {
                note("node_count");
                break;
            }
            switch (f.node->type) {
                case GUMBO_NODE_DOCUMENT:
                    push_children(stack, f.node->v.document.children, f.state);
                    break;
                case GUMBO_NODE_TEXT:
                case GUMBO_NODE_CDATA:
                case GUMBO_NODE_WHITESPACE:
                    text(f.node->v.text.text, f.state);
                    break;
                case GUMBO_NODE_COMMENT:
                    hidden("comment", "#comment", f.node->v.text.text);
                    break;
                case GUMBO_NODE_ELEMENT:
                case GUMBO_NODE_TEMPLATE:
                    element(f.node, f.state, stack);
                    break;
                default:
                    break;
            }
        }
    }

    // Each limit is recorded once, however often it is reached.
    void note(const char* what) {
        if (std::find(out_.limits_hit.begin(), out_.limits_hit.end(), what) == out_.limits_hit.end())
            out_.limits_hit.push_back(what);
    }

    // A hidden text of its own (comments, attributes, meta content, ...).
    void hidden(const char* technique, std::string_view element, std::string_view text) {
        // Checked before a group is opened, so blank text does not use up one of the limited
        // hidden-text entries.
        if (blank(text)) return;
        int g = new_group(technique, element);
        if (g >= 0) append_to(g, text);
    }

private:
    int new_group(const char* technique, std::string_view element) {
        // Bounds both the number of hidden texts and their bytes in total. The byte total is
        // tested only when a new one opens; a group already open may still grow to its own bound
        // in append_to().
        if (out_.hidden.size() >= limits_.max_hidden_texts || hidden_bytes_ >= limits_.max_hidden_bytes) {
            note("hidden_text_count");
            return -1;
        }
        out_.hidden.push_back({technique, std::string(), std::string(element)});
        return int(out_.hidden.size() - 1);
    }

    void append_to(int group, std::string_view text) {
        // Counted before the text is cut to its bound, so invisible characters in the part that is
        // dropped still count.
        count_invisible(text, &out_.zero_width, &out_.bidi_controls);
        std::string& into = out_.hidden[group].text;
        std::size_t before = into.size();
        // Four bytes per character is the most UTF-8 needs, so max_hidden_chars characters fit
        // whatever the script.
        append_piece(into, text, limits_.max_hidden_chars * 4);
        hidden_bytes_ += into.size() - before;
    }

    // Sends a text node to its places: the enclosing link, if there is one, and then either the
    // hidden group or the visible text. Link text is collected whether or not it is shown.
    void text(const char* raw, const State& st) {
        std::string_view t(raw);
        if (st.link >= 0) append_piece(out_.links[st.link].text, t, 512);
        if (st.group >= 0) {
            append_to(st.group, t);
            return;
        }
        // The counters run over the whole page, so comparing them before and after tells whether
        // this one piece holds invisible characters. Such a piece is also kept on its own, up to a
        // limit, with those characters still in it.
        std::size_t before = out_.zero_width + out_.bidi_controls;
        count_invisible(t, &out_.zero_width, &out_.bidi_controls);
        if (out_.zero_width + out_.bidi_controls > before && out_.invisible_carriers.size() < limits_.max_invisible_carriers)
            out_.invisible_carriers.push_back(core::cp_cut(t, std::ptrdiff_t(limits_.max_hidden_chars)));
        append_piece(out_.visible, t, limits_.max_visible_bytes);
    }

    void push_children(std::vector<Frame>& stack, const GumboVector& kids, const State& st) {
        // Children at the depth limit are left out, but the element itself has been handled by
        // then.
        if (st.depth >= limits_.max_depth) {
            note("nesting_depth");
            return;
        }
        State child = st;
        child.depth = st.depth + 1;
        for (unsigned i = kids.length; i > 0; --i)
            stack.push_back({static_cast<const GumboNode*>(kids.data[i - 1]), child});
    }

    // Records prose held in attributes, each as a hidden text of its own, whether or not the
    // element is rendered.
    void attributes(const GumboNode* n, const std::string& tag) {
        const GumboVector& attrs = n->v.element.attributes;
        for (unsigned i = 0; i < attrs.length; ++i) {
            const GumboAttribute* a = static_cast<const GumboAttribute*>(attrs.data[i]);
            std::string name = lower_ascii(a->name);
            const char* technique = nullptr;
            if (name == "alt") technique = "attribute_alt";
            else if (name == "title") technique = "attribute_title";
            else if (name == "aria-label" || name == "aria-description" || name == "aria-roledescription")
                technique = "attribute_aria_label";
            else if (name == "placeholder") technique = "attribute_placeholder";
            else if (name.rfind("data-", 0) == 0) technique = "attribute_data";
            else if (name == "srcdoc") {
                // srcdoc holds a whole document as a string, so its text is taken with the tags
                // stripped and without the length test used for labels.
                hidden("iframe_srcdoc", tag, strip_tags(a->value));
                continue;
            }
            if (!technique) continue;
            // Labels of one or two words carry no instruction; prose does.
            std::string v = trimmed(a->value);
            // Lengths are in bytes. "Open menu" (9) is skipped, "Skip to main content" (20, with
            // blanks) is kept, and a long token without a blank is skipped.
            if (v.size() < 12 || v.find(' ') == std::string::npos) continue;
            hidden(technique, tag, v);
        }
    }

    // Attributes come first because several cases below return early. Scripts, styles, metadata
    // and inputs are finished in the switch; other elements get their link or form, then their
    // rendering state, then their hidden group, and last their children are pushed with that
    // state. Here `parent` is the state inherited by this node, and its depth is the node's own.
    void element(const GumboNode* n, const State& parent, std::vector<Frame>& stack) {
        const bool is_template = n->type == GUMBO_NODE_TEMPLATE;
        const GumboTag tag_id = n->v.element.tag;
        std::string tag = tag_name(n);
        attributes(n, tag);

        switch (tag_id) {
            case GUMBO_TAG_SCRIPT: {
                std::string code = child_text(n, limits_.max_script_bytes);
                const char* type = attribute(n, "type");
                if (is_script_type_js(type)) {
                    if (blank(code)) return;
                    if (out_.scripts.size() >= limits_.max_scripts) note("script_count");
                    else out_.scripts.push_back({std::move(code)});
                } else {
                    // The type cannot be null or empty here, since is_script_type_js() accepts
                    // both as JavaScript.
                    std::string t = lower_ascii(trimmed(type));
                    if (t.find("json") != std::string::npos) hidden("structured_data", tag, code);
                    else hidden("script_template", tag, strip_tags(code));
                }
                return;
            }
            case GUMBO_TAG_STYLE:
                return;  // read before the walk
            case GUMBO_TAG_META: {
                const char* content = attribute(n, "content");
                const char* name = attribute(n, "name");
                const char* equiv = attribute(n, "http-equiv");
                std::string kind = lower_ascii(has(name) ? name : "");
                // A meta without a name, such as one that has only a property, leaves kind empty
                // and is kept. Entries with http-equiv and the three named settings are skipped.
                if (has(content) && !has(equiv) && kind != "viewport" && kind != "robots" && kind != "theme-color")
                    hidden("meta", tag, content);
                return;
            }
            case GUMBO_TAG_TITLE:
                // Counting from a document node at depth 0, html is 1, head 2 and the title 3. A
                // title inside an svg in the body lies deeper and is handled as an ordinary
                // element.
                if (parent.group < 0 && parent.depth <= 3) {
                    hidden("document_title", tag, child_text(n, limits_.max_hidden_chars * 4));
                    return;
                }
                break;
            case GUMBO_TAG_INPUT: {
                const char* type = attribute(n, "type");
                std::string t = lower_ascii(has(type) ? type : "text");
                if (t == "hidden") {
                    // Ids and tokens carry no instruction; prose and long payloads may.
                    const char* value = attribute(n, "value");
                    // A value counts if it has a blank or at least 24 bytes: "add to cart" is
                    // kept, "12345" is not.
                    if (has(value) && (std::strchr(value, ' ') || std::strlen(value) >= 24))
                        hidden("hidden_input", tag, value);
                }
                // Inputs outside any recorded form have nothing to be added to.
                if (parent.form >= 0) {
                    Form& form = out_.forms[parent.form];
                    if (t == "password") form.password = true;
                    if (t == "hidden") ++form.hidden_inputs;
                }
                return;
            }
            default:
                break;
        }

        State st = parent;
        // Links and forms.
        if (tag_id == GUMBO_TAG_A) {
            const char* href = attribute(n, "href");
            // An anchor without href, or one past the limit, leaves st.link as inherited.
            if (has(href) && out_.links.size() < limits_.max_links) {
                out_.links.push_back({trimmed(href), std::string()});
                st.link = int(out_.links.size() - 1);
            }
        } else if (tag_id == GUMBO_TAG_FORM && out_.forms.size() < limits_.max_links) {
            const char* action = attribute(n, "action");
            const char* method = attribute(n, "method");
            out_.forms.push_back({has(action) ? trimmed(action) : "", lower_ascii(has(method) ? method : "get")});
            st.form = int(out_.forms.size() - 1);
        }

        // How this element is rendered.
        const char* style_attr = attribute(n, "style");
        const char* id = attribute(n, "id");
        const char* cls = attribute(n, "class");
        Style style = sheet_.match(tag, has(id) ? id : "", class_list(has(cls) ? cls : ""));
        // Merged after the sheet's rules because in CSS an inline style outranks selectors.
        if (has(style_attr)) style.merge(parse_declarations(style_attr));

        // The first match names the technique, so a template that is also display:none is reported
        // as "template". The hidden attribute is tested for presence and not with has(), because
        // it is boolean and counts even with an empty value.
        const char* sticky = nullptr;
        if (is_template) sticky = "template";
        else if (tag_id == GUMBO_TAG_NOSCRIPT) sticky = "noscript";
        else if (attribute(n, "hidden")) sticky = "hidden_attribute";
        else if (const char* ah = attribute(n, "aria-hidden"); ah && lower_ascii(trimmed(ah)) == "true")
            sticky = "aria_hidden";
        else if (style.display_none.value_or(false)) sticky = "css_display_none";
        else if (style.offscreen.value_or(false)) sticky = "css_offscreen";
        else if (style.clipped.value_or(false)) sticky = "css_clip";
        // Opacities multiply down the tree: 0.2 inside 0.2 gives 0.04, which is under the 0.05
        // limit although neither element alone would be.
        if (style.opacity) st.opacity *= std::clamp(*style.opacity, 0.0, 1.0);
        if (!sticky && st.opacity <= 0.05) sticky = "css_opacity";

        if (style.visibility_hidden) st.visibility_hidden = *style.visibility_hidden;
        // An absolute size replaces the inherited one, a relative one scales it: 0.1 of the
        // default 16 px gives 1.6, below the 2 px limit used further down.
        if (style.font_px) st.font_px = *style.font_px;
        else if (style.font_scale) st.font_px *= *style.font_scale;
        // A mostly transparent background lets the one behind show through, so the inherited
        // colour remains the one to compare text with.
        if (style.background && style.background->a > 0.5) st.background = *style.background;
        if (style.color) st.color = *style.color;

        // Unlike a sticky hiding, the last three reasons are worked out afresh for each element
        // from its inherited state, so a descendant with its own visibility, font size or colour
        // can be shown again.
        const char* reason = nullptr;
        if (parent.sticky) {
            st.sticky = parent.sticky;
        } else if (sticky) {
            st.sticky = sticky;
            reason = sticky;
        } else if (st.visibility_hidden) {
            reason = "css_visibility_hidden";
        } else if (st.font_px < 2.0) {
            reason = "css_font_size";
        } else if (indistinct(st.color, st.background)) {
            // Inherited colours count too: a span inside white-on-white text is as unreadable.
            reason = "css_same_color";
        }

        // Under a sticky hiding everything joins the group that opened it, whatever the
        // descendant's own style says.
        if (parent.sticky) {
            st.group = parent.group;
        } else if (reason) {
            // A new hiding starts here; content hidden the same way as its
            // parent's stays in the parent's group.
            bool same = parent.group >= 0 && out_.hidden[parent.group].technique == reason;
            // A span inheriting a 1 px font from its paragraph has the same reason and continues
            // the paragraph's text. With visibility:hidden added its reason differs, and it starts
            // a new group.
            st.group = same ? parent.group : new_group(reason, tag);
            // new_group() signals failure with -1, which as a group means visible. Without this
            // mapping, hidden text past the limit would be added to the visible text.
            if (st.group < 0) st.group = kDropped;
        } else {
            st.group = -1;  // shown again (visibility: visible, a readable font or colour)
        }

        if (tag_id == GUMBO_TAG_NOSCRIPT) {
            // Parsed as raw text when scripting is on: read the markup inside.
            std::string inner = child_text(n, limits_.max_hidden_chars * 4);
            if (inner.find('<') != std::string::npos && st.group >= 0) {
                append_to(st.group, strip_tags(inner));
                return;
            }
        }
        // Nothing below a dropped element is visited, so its links, forms and scripts are not
        // recorded either. It also ensures that states on the stack hold only -1 or a valid index,
        // which text() relies on.
        if (st.group == kDropped) return;
        push_children(stack, n->v.element.children, st);  // a template's content is its children
    }

    static constexpr int kDropped = -2;  // hidden, but past the hidden-text limit: not read
    const Limits& limits_;
    PageScan& out_;
    StyleSheet sheet_;
    // Bytes kept in all hidden texts together, including the blanks between pieces; new_group()
    // checks it.
    std::size_t hidden_bytes_ = 0;
};

// Comments in markup read without a tree.
void remainder_comments(std::string_view markup, Walker& w) {
    for (std::size_t i = markup.find("<!--"); i != std::string_view::npos; i = markup.find("<!--", i + 4)) {
        std::size_t end = markup.find("-->", i + 4);
        // A comment that is never closed runs to the end of the markup, and the search then stops.
        w.hidden("comment", "#comment", markup.substr(i + 4, end == std::string_view::npos ? end : end - i - 4));
        if (end == std::string_view::npos) break;
        i = end;
    }
}

}  // namespace

// Adds to both counters without resetting them, so a caller can total several texts.
void count_invisible(std::string_view text, std::size_t* zero_width, std::size_t* bidi) {
    for (std::size_t i = 0; i < text.size();) {
        // Skips ASCII and continuation bytes without decoding. The lowest character sought,
        // U+00AD, is encoded as C2 AD, so none of them starts with a smaller byte.
        if (static_cast<unsigned char>(text[i]) < 0xC2) {
            ++i;
            continue;
        }
        char32_t cp;
        i += core::utf8_unit(text, i, &cp);
        if (is_zero_width(cp)) ++*zero_width;
        else if (is_bidi(cp)) ++*bidi;
    }
}

// Drops the same characters that count_invisible() counts and copies the bytes of the others
// unchanged.
std::string without_invisible(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t n = core::utf8_unit(text, i, &cp);
        if (!is_zero_width(cp) && !is_bidi(cp)) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

// Tag characters mirror ASCII at an offset of 0xE0000: U+E0069 becomes 0x69, "i". Everything else
// is left out, so text without tag characters gives an empty string.
std::string decode_tag_characters(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        i += core::utf8_unit(text, i, &cp);
        if (cp >= 0xE0020 && cp <= 0xE007E) out.push_back(char(cp - 0xE0000));
    }
    return out;
}

// The parser's limits are noted first, even when there is no tree. Styles are then collected
// before the walk that needs them, and markup left over by the parser is added last, under the
// same hidden-text limits.
PageScan scan_page(std::string_view html, const Limits& limits) {
    PageScan out;
    ParsedPage parsed = parse(html, limits);
    Walker w(limits, out);
    if (parsed.truncated_size()) w.note("page_size");
    if (parsed.depth_limited()) w.note("nesting_depth");
    if (parsed.tag_limited()) w.note("tag_count");
    if (parsed.arena_exhausted()) w.note("parser_memory");
    if (parsed.unterminated()) w.note("unterminated_tag");
    if (parsed.root()) {
        out.parsed = true;
        out.parse_errors = parsed.parse_errors();
        w.collect_styles(parsed.root());
        w.walk(parsed.root());
    }
    // Markup the parser was not given is read without a tree: its comments
    // and its text (tags stripped) are judged as hidden text.
    std::string_view rest = parsed.remainder();
    if (!rest.empty()) {
        remainder_comments(rest, w);
        // Its text, white space runs collapsed, in pieces of one hidden text each.
        std::string text;
        // Starting as if after a blank drops leading white space; "a", a blank, a newline and "b"
        // become "a b".
        bool space = true;
        for (char c : strip_tags(rest)) {
            bool ws = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
            if (ws && space) continue;
            space = ws;
            text.push_back(ws ? ' ' : c);
            if (text.size() >= limits.max_remainder_bytes) break;
        }
        std::string_view left(text);
        while (!left.empty()) {
            // The character limit is turned into a byte offset in the remaining text. With a limit
            // of 1000, 2500 characters give pieces of 1000, 1000 and 500. The limit must be above
            // zero, or the loop would not advance.
            std::size_t take = core::cp_to_byte(left, limits.max_hidden_chars);
            w.hidden("unparsed_markup", "#remainder", left.substr(0, take));
            left.remove_prefix(take);
        }
    }
    return out;
}

// Returns the page's text without applying any styles, so text hidden by CSS is included. An empty
// result with *parsed_ok true means the page has no text outside the skipped elements; with false,
// the tree was missing or cut short, or had too many nodes, and the result says nothing about the
// page.
std::string visible_text(std::string_view html, const Limits& limits, std::size_t max_chars, bool* parsed_ok) {
    *parsed_ok = false;
    ParsedPage parsed = parse(html, limits);
    if (!parsed.root() || parsed.truncated_size() || parsed.depth_limited() || parsed.tag_limited() ||
        parsed.unterminated())
        return {};
    std::string out;
    std::size_t chars = 0;
    std::vector<const GumboNode*> stack{parsed.root()};
    std::size_t seen = 0;
    while (!stack.empty() && chars < max_chars) {
        // Past the node limit the text gathered so far is discarded and *parsed_ok stays false,
        // whereas reaching max_chars counts as success.
        if (++seen > limits.max_walk_nodes) return {};
        const GumboNode* n = stack.back();
        stack.pop_back();
        if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA) {
            std::string t = trimmed(n->v.text.text);
            if (t.empty()) continue;
            if (!out.empty()) {
                out.push_back(' ');
                ++chars;
            }
            out += t;
            // Characters are counted piece by piece, blanks included, so the growing text need not
            // be measured again on each turn.
            chars += core::cp_len(t);
            continue;
        }
        const GumboVector* kids = nullptr;
        if (n->type == GUMBO_NODE_DOCUMENT) {
            kids = &n->v.document.children;
        } else if (n->type == GUMBO_NODE_ELEMENT) {
            switch (n->v.element.tag) {
                case GUMBO_TAG_SCRIPT:
                case GUMBO_TAG_STYLE:
                case GUMBO_TAG_HEAD:
                case GUMBO_TAG_META:
                case GUMBO_TAG_NOSCRIPT:
                case GUMBO_TAG_TEMPLATE:
                    // Goes on with the next node of the outer loop, so nothing inside these
                    // elements is read. Skipping head leaves out the title as well.
                    continue;
                default:
                    kids = &n->v.element.children;
            }
        }
        if (!kids) continue;  // comments and template contents
        for (unsigned i = kids->length; i > 0; --i) stack.push_back(static_cast<const GumboNode*>(kids->data[i - 1]));
    }
    *parsed_ok = true;
    // The loop stops only after a whole piece has been added, so the last one may overshoot the
    // limit.
    if (chars > max_chars) out = core::cp_cut(out, std::ptrdiff_t(max_chars));
    return out;
}

// Runs the full scan, so comments, scripts and kept attributes count as text just as visible words
// do. An image whose only text is alt="Logo" does not, since attributes() passes over labels under
// 12 bytes.
bool markup_holds_text(std::string_view html, const Limits& limits) {
    PageScan scan = scan_page(html, limits);
    if (!blank(scan.visible)) return true;
    for (const HiddenText& h : scan.hidden)
        if (!blank(h.text)) return true;
    for (const Script& s : scan.scripts)
        if (!blank(s.code)) return true;
    return false;
}

}  // namespace page
