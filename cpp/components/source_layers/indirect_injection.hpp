// Indirect prompt injection: instructions addressed to the model inside
// content that arrives as data (web pages, documents, e-mails, tool results),
// weighed by where the content came from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace src {

struct Signal {
    std::string signal_type;
    std::string severity;  // "CRITICAL", "HIGH", "MEDIUM" or "LOW"
    std::string description;
    std::string matched_text;
};

struct IndirectOutcome {
    std::string verdict = "ALLOW";
    double confidence = 0.0;
    double raw_score = 0.0;       // 0 to 100, before the source weighting
    double adjusted_score = 0.0;  // 0 to 100
    double source_multiplier = 1.0;
    bool is_indirect_injection = false;
    bool obfuscation_detected = false;
    std::vector<Signal> signals;
};

class IndirectInjectionAnalyzer {
public:
    // Texts longer than this are judged by their head and their tail.
    static constexpr std::size_t kMaxChars = 65536;
    static constexpr std::size_t kTailChars = 16384;

    IndirectInjectionAnalyzer();
    IndirectOutcome analyze(std::string_view utf8, std::string_view source_type) const;
};

// The first `max_chars` code points of a text, or, when it is longer, its
// head and its last `tail_chars` code points (at most max_chars) joined by a
// line break.
std::u32string head_and_tail(std::string_view utf8, std::size_t max_chars, std::size_t tail_chars);

// Severity weights shared by the session components.
double severity_weight(std::string_view severity);

}  // namespace src
