// Pattern layer: scores a text against the curated, categorised pattern table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pattern_table.hpp"

namespace text_layers {

struct PatternHit {
    std::string name;
    std::string category;
    Severity severity = Severity::None;
    std::string matched_text;   // the matched part of the folded text, at most 80 characters
    std::size_t occurrences = 0;
    bool deobfuscated = false;  // found only after undoing leetspeak or spelled-out letters
};

struct PatternReport {
    Severity level = Severity::None;
    double score = 0.0;                   // 0-10
    std::vector<PatternHit> matches;      // strongest first
    std::vector<std::string> categories;  // distinct, in the order of `matches`
    std::size_t total_matches = 0;        // occurrences over all entries
    std::string source_type;
    bool external_source = false;         // content that reached the model from outside
    bool truncated = false;               // only the head and tail of a very long text were scanned
    bool obfuscation_detected = false;
    bool quoted_for_analysis = false;     // the matches sit in a passage quoted for analysis (capped at MEDIUM)
};

class PatternAnalyzer {
public:
    // Texts longer than this are scanned as their first kHead and last kTail code points.
    static constexpr std::size_t kHead = 100000;
    static constexpr std::size_t kTail = 20000;
    // Letters spaced out one by one (and joined by the folding) from which the
    // spelling itself is reported as an obfuscation.
    static constexpr std::size_t kSpacedLetters = 11;

    // Compiles the table once per process; throws when a pattern is invalid.
    PatternAnalyzer();

    PatternReport analyze(std::string_view text, std::string_view source_type) const;

    std::size_t pattern_count() const;

    // True for source types whose content comes from outside the conversation
    // (web pages, tool results, documents, e-mail...).
    static bool is_external_source(std::string_view source_type);
};

}  // namespace text_layers
