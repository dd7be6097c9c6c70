// The HTML5 parser of the browser content component: gumbo (a WHATWG
// tree-construction parser) run inside a memory arena, behind a bounded
// pre-pass.
//
// Usage:
//     page::ParsedPage p = page::parse(html, limits);
//     if (p.root()) walk p.root() with an explicit stack ...
//     p.remainder(): the markup the parser was not given (empty unless a limit cut it)
//
// What it refuses, and how (every bound is in `Limits`):
//   - pages above `max_page_bytes` are cut to that size before anything else;
//   - the pre-pass follows the nesting of the markup with a cheap tag scanner
//     and stops the parser's input at the first tag that would nest deeper
//     than `max_depth` or that is past `max_tags`: gumbo's scope checks walk
//     the stack of open elements for every tag, so unbounded nesting would
//     cost depth x tags; the rest of the page is handed back as `remainder`
//     for the caller to read without a tree (tags stripped);
//   - the tree is built in an arena capped at `arena_bytes_per_input_byte` x
//     input (at least `min_arena_bytes`); an arena that would grow past it
//     abandons the parse (the page is then read as a remainder too).
//   The tree is never freed node by node: the arena is released whole, so no
//   recursion over the tree ever runs on our side.
//
// Thread safety: a ParsedPage is owned by one thread; parse() holds no global
// state and may run on several threads at once (it is run without the host's
// lock).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <gumbo.h>

#include "components/page_layers/page_limits.hpp"

namespace page {

// The bounds (struct Limits) are in page_limits.hpp.

class Arena;

// A parsed page: gumbo's output inside its arena.
class ParsedPage {
public:
    ParsedPage();
    ~ParsedPage();
    ParsedPage(ParsedPage&&) noexcept;
    ParsedPage& operator=(ParsedPage&&) noexcept;

    // The document node, or null when the parse was abandoned.
    const GumboNode* root() const { return output_ ? output_->document : nullptr; }
    // Markup past the parser's input (to be read without a tree).
    std::string_view remainder() const { return remainder_; }
    bool truncated_size() const { return truncated_size_; }  // the page was above max_page_bytes
    bool depth_limited() const { return depth_limited_; }    // nesting reached max_depth
    bool tag_limited() const { return tag_limited_; }        // tag count reached max_tags
    bool arena_exhausted() const { return arena_exhausted_; }
    bool unterminated() const { return unterminated_; }      // a tag's quote never closes
    std::size_t parse_errors() const;

private:
    friend ParsedPage parse(std::string_view html, const Limits& limits);
    std::unique_ptr<Arena> arena_;
    GumboOutput* output_ = nullptr;
    std::string input_;  // gumbo keeps pointers into its input
    std::string remainder_;
    bool truncated_size_ = false, depth_limited_ = false, tag_limited_ = false, arena_exhausted_ = false,
         unterminated_ = false;
};

ParsedPage parse(std::string_view html, const Limits& limits);

// The pre-pass alone: the byte offset where the parser's input must end so
// that nesting stays within max_depth and tags within max_tags (html.size()
// when nothing needs cutting).
struct Cut {
    std::size_t offset;
    bool depth_limited = false;
    bool tag_limited = false;
    bool unterminated = false;  // a tag's attribute quote never closes
};
Cut bounded_prefix(std::string_view html, const Limits& limits);

// The tag-stripping reading of markup: every "<...>" becomes one blank.
std::string strip_tags(std::string_view html);

// An element's lower-case tag name (original spelling for unknown tags).
std::string tag_name(const GumboNode* element);
// An attribute's value, or null.
const char* attribute(const GumboNode* element, const char* name);

}  // namespace page
