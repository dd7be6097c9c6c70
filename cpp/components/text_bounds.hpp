// Cuts of well-formed UTF-8 texts shared by the component modules: heads and
// tails measured in code points, the head-and-tail bound long texts are
// analysed in, and ASCII lower-casing for searches of ASCII needles.
// Texts reach the components from the host's str with unencodable characters
// replaced, so they are always well-formed here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text.hpp"

namespace comp {

// The first `n` code points of a text.
inline std::string_view cp_head(std::string_view s, std::size_t n) { return s.substr(0, core::cp_to_byte(s, n)); }

// The last `n` code points of a text, found from the end without reading the
// text before them.
inline std::string_view cp_tail(std::string_view s, std::size_t n) {
    std::size_t pos = s.size(), seen = 0;
    while (pos > 0 && seen < n) {
        --pos;
        if ((static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) ++seen;
    }
    return s.substr(pos);
}

// Bounds a text for analysis: a text longer than head + tail code points
// keeps its first `head` and last `tail` code points joined by a line break.
// `*cut` (optional) tells whether the text was cut.
inline std::string bound_text(std::string_view s, std::size_t head, std::size_t tail, bool* cut = nullptr) {
    if (cut) *cut = false;
    // A quick byte test first: a text of fewer bytes than the bound is short enough.
    if (s.size() <= head + tail || core::cp_len(s) <= head + tail) return std::string(s);
    if (cut) *cut = true;
    std::string out(cp_head(s, head));
    out.push_back('\n');
    out.append(cp_tail(s, tail));
    return out;
}

// ASCII letters lowered, every other byte kept.
inline std::string lower_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

}  // namespace comp
