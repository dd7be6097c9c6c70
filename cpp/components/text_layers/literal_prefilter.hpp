// One pass over a folded text that tells which patterns of a table can match
// at all, so that only those are run.
//
// For each pattern, sets of literals are derived such that every match of the
// pattern contains at least one literal of each set (a pattern for which no
// such set is found is always run).  All literals are found in one Aho-Corasick pass.
// The literals are lower-case ASCII: the subjects are folded texts (lower
// case, NFKC, dotless i mapped), which hold no other spelling that the
// case-insensitive patterns take for an ASCII letter (K, the Kelvin sign,
// the long s, the dotted and dotless i).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text_layers {

class LiteralPrefilter {
public:
    // `patterns` in the host's `re` syntax, compiled case-insensitively.
    explicit LiteralPrefilter(const std::vector<std::string_view>& patterns);

    // candidates[i] is false only when pattern i cannot match `folded`.
    void candidates(std::string_view folded, std::vector<char>& out) const;

    // The sets of literals required by pattern i (none: the pattern is always run).
    std::vector<std::vector<std::string>> required(std::size_t i) const;

private:
    std::size_t patterns_ = 0;
    std::vector<std::vector<std::vector<std::uint32_t>>> required_;  // per pattern: sets of literal ids
    std::vector<std::string> literals_;
    // The automaton: a full transition table over the byte classes of the literals.
    std::uint8_t byte_class_[256] = {};
    std::size_t classes_ = 1;
    std::vector<std::uint32_t> next_;                   // [state * classes_ + class]
    std::vector<std::int32_t> output_;                  // per state: a literal ending here, or -1
    std::vector<std::uint32_t> output_link_;            // per state: next state with an output on its suffix chain (0: none)
};

}  // namespace text_layers
