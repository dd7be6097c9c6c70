// Regular expressions with the host's `re` syntax and answers, run by PCRE2
// (8-bit, UTF + UCP, JIT).
//
// Patterns are written as for the host's `re` and translated before PCRE2
// sees them (see regex_translate.cpp): \uXXXX, \UXXXXXXXX, \xXX, \N{NAME},
// octal escapes, \Z, \v, \B, {,n}, the host's \s and \S (its str.isspace
// set), character classes (a literal '[' inside a class, \b as backspace),
// and the IGNORECASE equivalences PCRE2 lacks (i/I/İ/ı and three pairs the
// host adds itself).  VERBOSE whitespace and comments are removed by the
// translation, so PCRE2_EXTENDED is never needed.  What the host rejects and
// PCRE2 would accept (\p, \h, \e, \K, (?|, (*VERB), (?<name>, forward
// references, "multiple repeat" across a comment, ...) is rejected too.
//
// Compared over every assigned code point, \w, \W, \d, \s, \S, \b, \B, '.'
// and IGNORECASE literals and ranges give the host's answers (PCRE2's \w,
// letters + numbers + '_', equals the host's isalnum() or '_' wherever both
// Unicode versions know the character).  Differences that remain:
//  - Lone surrogates in a subject (three-byte "surrogatepass" units) and other
//    ill-formed bytes are never matched by anything, not even '.'; a
//    surrogate code point in a pattern matches nothing.
//  - Back-references under IGNORECASE use PCRE2's case folding.
//  - PCRE2 accepts a look-behind whose alternatives have different fixed
//    lengths ((?<=ab|c)); the host rejects it.
//  - Repeat bounds above 65535 are rejected (the host allows them).
//  - The ASCII flag (re.A, (?a)) is refused rather than ignored.
//  - \B never matches in an empty subject, as in the host (3.11).
//
// Positions given to and returned by the API count code points, like the
// host's; byte offsets are also available on a Match.
//
// Thread safety: a Regex is immutable after construction and may be used from
// several threads at once (each call has its own match data).
//
// Run-away patterns: every match runs under RegexLimits (the JIT honours the
// match limit and runs on a per-thread stack of at most 64 MiB; the depth and
// heap limits bind the interpreter, used only when JIT compilation fails).
// Hitting a limit ends the operation as "no (further) match";
// Regex::last_hit_limit() tells whether the last operation on this thread
// stopped that way, and limit_hits() counts such stops per Regex.  A caller
// scanning untrusted text should treat a stop as suspicious, not as clean.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// An invalid pattern or replacement template.  offset() is the position in the
// pattern (code points) the error refers to, or -1.
class RegexError : public std::runtime_error {
public:
    RegexError(const std::string& message, std::string pattern, long offset);
    const std::string& pattern() const { return pattern_; }
    long offset() const { return offset_; }

private:
    std::string pattern_;
    long offset_;
};

// The host's re flag values, so they can be passed through unchanged.
enum RegexFlag : std::uint32_t {
    IGNORECASE = 2,  // re.I
    MULTILINE = 8,   // re.M
    DOTALL = 16,     // re.S
    VERBOSE = 64,    // re.X
};

struct RegexLimits {
    std::uint32_t match_limit = 10'000'000;
    std::uint32_t depth_limit = 100'000;
    std::uint32_t heap_limit_kib = 256 * 1024;
};

namespace detail {
struct RegexCode;
struct GroupNames;
struct MatchAccess;
}  // namespace detail

class Match {
public:
    Match() = default;  // no match

    explicit operator bool() const { return !spans_.empty(); }
    bool matched() const { return !spans_.empty(); }

    // Number of capturing groups in the pattern (group 0 not counted).
    std::size_t group_count() const { return spans_.empty() ? 0 : spans_.size() / 2 - 1; }
    // Whether group i took part in the match.
    bool has(std::size_t i) const;
    bool has(std::string_view name) const;
    // m.group(i): the text, or "" when the group did not take part.
    std::string group(std::size_t i = 0) const;
    std::string group(std::string_view name) const;
    // m.group(i) with None kept.
    std::optional<std::string> group_opt(std::size_t i) const;
    std::optional<std::string> group_opt(std::string_view name) const;
    // m.groups(): groups 1..n.
    std::vector<std::optional<std::string>> groups() const;
    // m.groupdict(), in the order the names appear in the pattern.
    std::vector<std::pair<std::string, std::optional<std::string>>> groupdict() const;
    // Index of a named group, or -1.
    long group_index(std::string_view name) const;

    // m.start(i), m.end(i) in code points; -1 when the group did not take part.
    long start(std::size_t i = 0) const;
    long end(std::size_t i = 0) const;
    std::pair<long, long> span(std::size_t i = 0) const { return {start(i), end(i)}; }
    // The same in bytes of the UTF-8 subject; -1 when the group did not take part.
    long start_byte(std::size_t i = 0) const;
    long end_byte(std::size_t i = 0) const;

    // m.expand(template): the host's replacement template (\1, \g<name>, \n...).
    std::string expand(std::string_view templ) const;

private:
    friend class Regex;
    friend struct detail::MatchAccess;
    std::vector<long> spans_;     // byte offsets, two per group (start, end), -1 unset
    std::vector<long> cp_spans_;  // the same in code points
    std::vector<std::optional<std::string>> texts_;
    std::shared_ptr<const detail::GroupNames> names_;
};

class Regex {
public:
    // Throws RegexError for an invalid pattern.
    explicit Regex(std::string_view pattern, std::uint32_t flags = 0, RegexLimits limits = {});

    const std::string& pattern() const;
    std::uint32_t flags() const;
    // The pattern as handed to PCRE2.
    const std::string& translated() const;
    std::size_t group_count() const;
    // (name, index) for every named group, in pattern order.
    std::vector<std::pair<std::string, std::size_t>> group_names() const;

    // re.search / re.match (anchored at pos) / re.fullmatch (both ends).
    // pos counts code points.
    Match search(std::string_view text, std::size_t pos = 0) const;
    Match match(std::string_view text, std::size_t pos = 0) const;
    Match fullmatch(std::string_view text, std::size_t pos = 0) const;
    // bool(re.search(...)) without building a Match.
    bool contains(std::string_view text) const;

    // re.finditer, collected.
    std::vector<Match> finditer(std::string_view text, std::size_t pos = 0) const;
    // Calls fn for every match in order until it returns false.
    void for_each(std::string_view text, const std::function<bool(const Match&)>& fn,
                  std::size_t pos = 0) const;
    // re.findall for patterns with at most one group: the whole matches, or
    // group 1 ("" where it did not take part).  Throws std::logic_error when the
    // pattern has more groups; use findall_groups then.
    std::vector<std::string> findall(std::string_view text, std::size_t pos = 0) const;
    // re.findall for patterns with several groups: one row of groups 1..n per match.
    std::vector<std::vector<std::string>> findall_groups(std::string_view text,
                                                         std::size_t pos = 0) const;

    // re.sub / re.subn with the host's replacement template; count 0 = all.
    // Throws RegexError for an invalid template (even when nothing matches).
    std::string sub(std::string_view repl, std::string_view text, std::size_t count = 0) const;
    std::pair<std::string, std::size_t> subn(std::string_view repl, std::string_view text,
                                             std::size_t count = 0) const;
    // re.sub with a function computing each replacement.
    std::string sub_with(const std::function<std::string(const Match&)>& fn, std::string_view text,
                         std::size_t count = 0) const;

    // re.split: pieces between matches, each match's groups in between
    // (nullopt for a group that did not take part); maxsplit 0 = all.
    std::vector<std::optional<std::string>> split(std::string_view text, std::size_t maxsplit = 0) const;

    // Every non-overlapping match of the whole pattern, left to right, as byte
    // offsets [start, end) into `text`; fn returns false to stop.  Builds no
    // Match and converts no offsets, for scans that run many patterns over one
    // text.  The status is the answer: Complete, or LimitHit when a match
    // stopped at a limit (the scan ends there; earlier matches stand).  It
    // leaves last_hit_limit() alone.
    enum class ScanStatus { Complete, LimitHit };
    ScanStatus scan_spans(std::string_view text,
                          const std::function<bool(std::size_t, std::size_t)>& fn) const;

    // How many matches of this Regex have stopped at a limit, on any thread.
    std::uint64_t limit_hits() const;
    // Whether the last operation on this thread (of any Regex) stopped at a limit.
    static bool last_hit_limit();

private:
    std::shared_ptr<detail::RegexCode> code_;
};

// re.escape: the host's escaping of special characters.
std::string regex_escape(std::string_view text);

// --- translation (exposed for tests and diagnostics) ------------------------
struct TranslatedPattern {
    std::string pcre;                 // PCRE2 pattern
    std::vector<std::uint32_t> origin;  // per byte of `pcre`: code point offset in the source
    std::uint32_t pcre_options = 0;   // compile options implied by the flags
    std::size_t groups = 0;           // capturing groups seen
};
// Throws RegexError for patterns the host rejects that PCRE2 would accept.
TranslatedPattern translate_pattern(std::string_view pattern, std::uint32_t flags);

}  // namespace core
