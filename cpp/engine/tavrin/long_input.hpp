// Over-long prompts: what the analysis road judges when a text exceeds the
// input limit.
//
// Padding is the cheapest evasion there is: 32 768 blanks, zero-width
// characters or pages of harmless prose before an attack push it past a
// plain cut.  So, before any cut:
//   1. Filler that carries no meaning is collapsed: each run of white space
//      becomes one blank (one line break when the run held one), a run of one
//      repeated invisible character is dropped (a run mixing several may carry
//      a hidden message and stays), and a run of one repeated character is cut
//      to kMaxRepeat.
//   2. A text that still exceeds the limit is judged on an excerpt of at most
//      `limit` characters: its head (a quarter of the limit), its tail (an
//      eighth) and, in between, the windows where one pass of the pattern
//      table's literal prefilter over the whole text finds the heaviest attack
//      vocabulary, heaviest first until the limit is spent, put back in text
//      order.  The excerpt is analysed once, so the session layers and the
//      statistics see one request, and the worst window is always inside it.
// The largest input analysed in full is kFullAnalysisChars characters after
// step 1 (or `max_input_length` when smaller); the prefilter pass looks at up
// to 4 Mi characters (the head and tail of a longer text), linear in the text.
// Limits below kMinWindowedLimit keep the plain cut to the first `limit`
// characters: they leave no room for windows.
#pragma once

#include <cstddef>

#include <nanobind/nanobind.h>

namespace tavrin {
namespace nb = nanobind;

struct LongInputLimits {
    static constexpr std::size_t kFullAnalysisChars = 32768;  // the detection layers read this much whole
    static constexpr std::size_t kMinWindowedLimit = 1024;
    static constexpr std::size_t kWindowChars = 1024;         // one flagged window
    static constexpr std::size_t kMaxRepeat = 64;             // one character repeated
};

// The filler-collapsed form of `text` (a str); the same object when nothing
// was collapsed.
nb::object collapse_filler(nb::handle text);

// The excerpt of an over-long `text` (a str longer than `limit`), as above.
nb::object windowed_excerpt(nb::handle text, std::size_t limit);

}  // namespace tavrin
