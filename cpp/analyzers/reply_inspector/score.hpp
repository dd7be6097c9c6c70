// Turning the signals of one scan into a compromise score, a verdict with its
// threat level, and a confidence.  Pure functions; the weights given are the
// detail weights, already rounded to four places.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace reply {

// Thresholds of the score, verdict and confidence rules.
struct Thresholds {
    double extra_signal_step = 0.05;   // added to the mean weight per signal beyond the first
    double score_cap = 1.0;
    double forced_floor = 0.90;        // lowest score of a scan with forced suppression
    double suppress = 0.65;            // score from which the verdict is SUPPRESS
    double critical = 0.9;             // score from which a suppressed reply is CRITICAL
    double medium = 0.35;              // score from which an allowed reply is MEDIUM
    double confidence_per_signal = 0.25;
    double confidence_per_score = 0.5;
    double confidence_without_signals = 0.97;
};
inline constexpr Thresholds kThresholds{};

double compute_score(const std::vector<double>& weights, bool auto_suppress);

struct Verdict {
    std::string verdict;  // "ALLOW" or "SUPPRESS"
    bool suppressed = false;
    std::string threat_level;
};
Verdict determine_verdict(double score, bool auto_suppress);

double compute_confidence(std::size_t signals, double score);

// min(base * boost, 1.0), as the host computes it.
double effective_weight(double base, double boost);

}  // namespace reply
