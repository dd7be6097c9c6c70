/*
 * Runs one compiled pattern over a subject and reports byte ranges and match counts, under one
 * fixed set of backtracking limits.
 */
#include "regex_matcher.hpp"

namespace text_layers {

namespace {
core::RegexLimits table_limits() {
    core::RegexLimits l;
    l.match_limit = 200000;  // every table pattern is bounded; a run-away is an attack on the scanner
    l.depth_limit = 5000;
    return l;
}
}  // namespace

RegexMatcher::RegexMatcher(std::string_view pattern) : re_(pattern, core::IGNORECASE, table_limits()) {}

bool RegexMatcher::find(std::string_view subject, std::size_t& begin, std::size_t& end, bool* limited) const {
    core::Match m = re_.search(subject);
    // last_hit_limit() is a static call that carries no link to `m`, so it is read right after the
    // search it describes.
    if (limited) *limited = !m && core::Regex::last_hit_limit();
    if (!m) return false;
    begin = static_cast<std::size_t>(m.start_byte());
    end = static_cast<std::size_t>(m.end_byte());
    return true;
}

std::size_t RegexMatcher::count(std::string_view subject, std::size_t cap) const {
    std::size_t n = 0;
    // Returning false ends the scan: with a cap of 3 the third match gives 3 < 3.
    re_.for_each(subject, [&](const core::Match&) { return ++n < cap; });
    return n;
}

std::size_t RegexMatcher::find_count(std::string_view subject, std::size_t& begin, std::size_t& end,
                                     std::size_t cap, bool* limited) const {
    std::size_t n = 0;
    re_.for_each(subject, [&](const core::Match& m) {
        // Only the first match sets the range; without a match `begin` and `end` keep the caller's
        // values.
        if (n == 0) {
            begin = static_cast<std::size_t>(m.start_byte());
            end = static_cast<std::size_t>(m.end_byte());
        }
        return ++n < cap;
    });
    if (limited) *limited = n == 0 && core::Regex::last_hit_limit();
    return n;
}

}  // namespace text_layers
