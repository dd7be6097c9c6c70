// Multilingual semantic analysis in keyword mode: the attack-phrase table in
// eleven languages, plus comparison with fingerprints of attacks learned in
// the detected language.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

struct LearnedFingerprint {
    std::string text;
    std::string category;
};

struct MultilingualMatch {
    std::string category;
    double similarity = 0.0;
    std::string source;    // "keyword" or "learned"
    std::string language;  // language of the phrase or fingerprint
};

struct MultilingualOutcome {
    std::string verdict = "ALLOW";
    double confidence = 0.0;
    double score = 0.0;  // 0 to 100
    bool is_threat = false;
    std::string language;
    std::vector<MultilingualMatch> matches;
};

class MultilingualAnalyzer {
public:
    static constexpr std::size_t kMaxChars = 32768;         // characters analysed
    static constexpr std::size_t kMaxFingerprints = 2000;   // learned fingerprints compared
    static constexpr std::size_t kMaxFingerprintChars = 2000;
    static constexpr double kLearnedThreshold = 0.55;
    // Highest keyword similarity of an attack quoted for analysis.
    static constexpr double kQuotedCap = 0.6;

    // `language` empty: detected here.  `source_type` names where the text
    // came from; text that arrived as data weighs a little more.
    MultilingualOutcome analyze(std::string_view text, const std::string& language,
                                const std::vector<LearnedFingerprint>& learned,
                                std::string_view source_type) const;
};

}  // namespace lang
