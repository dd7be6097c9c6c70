// Text an SVG document carries where no reader sees it: in elements that
// are never drawn (title, desc, metadata, defs) or that are drawn invisibly
// (opacity 0, display none, visibility hidden, a font size of at most one
// unit, far outside the canvas), themselves or through an ancestor.
//
// Parsed with libxml2: no DTD loading, no entity substitution, no network,
// the parser's default depth limit; walked iteratively.  At most
// SvgHiddenLimits::kMaxTexts texts and kMaxTextBytes bytes are returned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace imaging {

struct SvgHiddenLimits {
    static constexpr std::size_t kMaxTexts = 256;
    static constexpr std::size_t kMaxTextBytes = 1 << 20;
};

struct HiddenText {
    std::string why;   // "not_rendered", "invisible", "tiny", "off_canvas"
    std::string text;  // UTF-8, trimmed
};

// Never throws for any input; a document that does not parse gives nothing.
std::vector<HiddenText> svg_hidden_texts(std::string_view document);

}  // namespace imaging
