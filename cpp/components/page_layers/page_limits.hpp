// The bounds of the page reader, in one place.  Every parser and walker of
// this module takes them from here; a page that reaches one is still
// analysed, and the component reports the bound as a finding (never a clean
// ALLOW).  The browser component takes any of them as a keyword argument.
#pragma once

#include <cstddef>

namespace page {

// Bounds of one page analysis.  Real pages stay far inside them (a large news
// page: ~3,000 elements, nesting ~40, 1-2 MB); a page that reaches one is
// still analysed, and the component reports the limit as a finding.
struct Limits {
    std::size_t max_page_bytes = 8u << 20;   // markup read at all; the rest is dropped (reported)
    std::size_t max_tags = 400000;           // start tags handed to the parser; the rest is the remainder
    std::size_t max_depth = 256;             // nesting handed to the parser; the rest is the remainder
    std::size_t arena_bytes_per_input_byte = 24;  // gumbo takes 12-16 bytes per input byte on a
                                                  // card-heavy shop page (frees are not reused)
    std::size_t min_arena_bytes = 16u << 20;
    std::size_t max_walk_nodes = 400000;     // nodes visited by a walk over the tree
    std::size_t max_remainder_bytes = 256u << 10;  // text kept of the remainder (tags stripped), in
                                                   // pieces of max_hidden_chars
    std::size_t max_style_bytes = 512u << 10;      // <style> text read for rules (all elements together)
    std::size_t max_css_rules = 4000;              // rules kept from <style> elements
    std::size_t max_hidden_texts = 50000;          // hidden texts collected per page
    std::size_t max_hidden_bytes = 4u << 20;       // hidden text collected per page, all texts together
    std::size_t max_hidden_chars = 4000;           // code points kept of one hidden text; also the size
                                                   // of the blocks short labels are judged in
    std::size_t max_judged_texts = 400;            // texts and blocks judged by the text components
    std::size_t max_reported_texts = 32;           // hidden texts handed back in the result
    std::size_t max_script_bytes = 256u << 10;     // bytes of one inline script examined
    std::size_t max_scripts = 2000;                // inline scripts examined
    std::size_t max_links = 5000;                  // links and forms examined
    std::size_t max_visible_bytes = 1u << 20;      // visible text kept for the character checks
    std::size_t max_invisible_carriers = 64;       // visible pieces with invisible characters, decoded
    std::size_t max_link_signals = 64;             // link signals reported
    std::size_t max_script_strings = 64;           // prose strings taken from one script
    std::size_t max_rules_per_selector = 32;       // <style> rules kept for one tag, class or id (or '*'):
                                                   // an element is checked against a few hundred at most
    std::size_t max_classes_matched = 16;          // classes of one element looked up in the rules
    std::size_t max_css_nesting = 4;               // @media / @supports blocks read inside each other
};

}  // namespace page
