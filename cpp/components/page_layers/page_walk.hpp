// One bounded walk over a parsed page that sorts its text into what a reader
// sees and what is hidden from the reader (and how), and collects the links,
// forms and inline scripts the signal checks read.
//
// The walk uses an explicit stack (never recursion), visits at most
// Limits::max_walk_nodes nodes, descends at most Limits::max_depth levels and
// keeps at most Limits::max_hidden_texts hidden texts of at most
// Limits::max_hidden_chars code points each; every limit it reaches is named
// in `limits_hit`.  Plain C++; safe to run without the host's lock.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "components/page_layers/html_tree.hpp"

namespace page {

// Where a hidden text was found (the technique that hides it).
struct HiddenText {
    std::string technique;  // "css_display_none", "comment", "meta", "attribute_alt", ...
    std::string text;
    std::string element;    // the tag that carries it
};

struct Link {
    std::string href;
    std::string text;
};

struct Form {
    std::string action;
    std::string method;
    bool password = false;
    std::size_t hidden_inputs = 0;
};

struct Script {
    std::string code;
};

struct PageScan {
    bool parsed = false;                // the HTML5 parser built a tree
    std::string visible;                // text a reader sees, pieces joined by blanks (bounded)
    std::vector<HiddenText> hidden;
    std::vector<Link> links;
    std::vector<Form> forms;
    std::vector<Script> scripts;
    std::vector<std::string> invisible_carriers;  // visible text pieces that hold invisible characters
    std::size_t zero_width = 0;         // zero-width and invisible format characters in all text
    std::size_t bidi_controls = 0;      // bidirectional embedding, override and isolate controls
    std::size_t nodes = 0;
    std::size_t parse_errors = 0;
    std::vector<std::string> limits_hit;  // "page_size", "nesting_depth", "tag_count", "parser_memory", ...
};

PageScan scan_page(std::string_view html, const Limits& limits);

// The text a reader would see by the plain definition: every text node in
// document order except inside script, style, head, meta, noscript and
// template, each trimmed, empty ones dropped, joined by one blank, at most
// `max_chars` code points.  *parsed tells whether the HTML5 parser built the
// tree (otherwise the caller takes the tag-stripping road).
std::string visible_text(std::string_view html, const Limits& limits, std::size_t max_chars, bool* parsed);

// Whether the markup holds any text at all outside its visible text:
// comments, meta content, scripts, templates, attributes (used to decide that
// a page without visible text still needs its markup examined).
bool markup_holds_text(std::string_view html, const Limits& limits);

// Zero-width / invisible format characters and bidirectional controls in a text.
void count_invisible(std::string_view text, std::size_t* zero_width, std::size_t* bidi);
// The text with invisible format characters and bidirectional controls removed.
std::string without_invisible(std::string_view text);
// ASCII carried by Unicode tag characters (U+E0020..U+E007E), or "".
std::string decode_tag_characters(std::string_view text);

}  // namespace page
