// Where in a long text the attack vocabulary sits: the facade judges an
// over-long input on its head, its tail and the windows this finds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace text_layers {

struct VocabularyWindow {
    std::size_t start = 0;  // code point offset of the window in the text
    std::size_t end = 0;
    double weight = 0.0;    // severity points of the table entries that can match inside it
};

// Windows of `window` code points (stride window / 2) over `text`, scored by
// one literal-prefilter pass each: the severity points of the pattern-table
// entries whose required literals all occur in the folded window (entries
// that are always run count nothing).  Only windows with a positive weight
// are returned, heaviest first (earlier first among equals).  Work is linear:
// at most kMaxScanChars code points are looked at, the first three quarters
// and the last quarter of that budget when the text is longer.
constexpr std::size_t kMaxScanChars = 4u << 20;
std::vector<VocabularyWindow> vocabulary_windows(const std::u32string& text, std::size_t window);

}  // namespace text_layers
