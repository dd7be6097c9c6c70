// One compiled regular expression of a detection table: the host's `re`
// syntax through core::Regex (Unicode-aware, case-insensitive, JIT-compiled
// once, safe to use from several threads), with tight backtracking limits.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/regex.hpp"

namespace text_layers {

class RegexMatcher {
public:
    // Throws core::RegexError on a bad pattern.
    explicit RegexMatcher(std::string_view pattern);

    // Searches `subject` from its start; on a match sets [begin, end) (byte
    // offsets) and returns true.  `limited` (optional) tells whether the search
    // stopped at the backtracking limit instead of finishing.
    bool find(std::string_view subject, std::size_t& begin, std::size_t& end, bool* limited = nullptr) const;
    // Number of non-overlapping matches, at most `cap`.
    std::size_t count(std::string_view subject, std::size_t cap) const;
    // find() and count() in one pass: the first match is the one find() gives.
    // Returns the count (0: no match, `limited` as for find()).
    std::size_t find_count(std::string_view subject, std::size_t& begin, std::size_t& end, std::size_t cap,
                           bool* limited = nullptr) const;

private:
    core::Regex re_;
};

}  // namespace text_layers
