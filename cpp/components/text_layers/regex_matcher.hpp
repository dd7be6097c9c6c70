// One compiled regular expression of a detection table (PCRE2, Unicode-aware,
// case-insensitive, JIT-compiled once; safe to use from several threads).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct pcre2_real_code_8;
struct pcre2_real_match_context_8;

namespace text_layers {

class RegexMatcher {
public:
    // Throws std::invalid_argument with the compiler's message on a bad pattern.
    explicit RegexMatcher(std::string_view pattern);
    ~RegexMatcher();
    RegexMatcher(RegexMatcher&& o) noexcept;
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;
    RegexMatcher& operator=(RegexMatcher&&) = delete;

    // Searches `subject` from byte offset `from`; on a match sets [begin, end)
    // (byte offsets) and returns true.  A search that hits the backtracking
    // limit counts as no match.
    bool find(std::string_view subject, std::size_t from, std::size_t& begin, std::size_t& end) const;
    // Number of non-overlapping matches, at most `cap`.
    std::size_t count(std::string_view subject, std::size_t cap) const;

private:
    pcre2_real_code_8* code_ = nullptr;
    pcre2_real_match_context_8* mctx_ = nullptr;
};

}  // namespace text_layers
