/*
 * Turns the weights of fired signals into a score, a verdict and a confidence, by arithmetic that
 * keeps no state. The score is computed first, because the verdict and the confidence both take it
 * as an argument.
 */
#include "analyzers/reply_inspector/score.hpp"

#include "core/pyfmt.hpp"

namespace reply {

namespace {
// The host's min(a, b) and max(a, b) for two floats: the first argument wins a tie
// and a comparison with NaN is false.
double host_min(double a, double b) { return b < a ? b : a; }
double host_max(double a, double b) { return b > a ? b : a; }
}  // namespace

// A boost cannot lift a weight above 1.0: 0.8 boosted by 1.5 gives 1.2 and is cut to 1.0.
double effective_weight(double base, double boost) { return host_min(base * boost, 1.0); }

double compute_score(const std::vector<double>& weights, bool auto_suppress) {
    if (weights.empty()) return 0.0;
    double sum = 0.0;
    for (double w : weights) sum += w;
    const double n = static_cast<double>(weights.size());
    // The mean gains one step per signal after the first: weights 0.6 and 0.8 give 0.7 plus one
    // step, before the cap.
    double combined = host_min(sum / n + kThresholds.extra_signal_step * (n - 1), kThresholds.score_cap);
    if (auto_suppress) combined = host_max(combined, kThresholds.forced_floor);
    return core::py_round(combined, 4);
}

Verdict determine_verdict(double score, bool auto_suppress) {
    // With auto_suppress the score no longer decides whether to suppress, only between CRITICAL
    // and HIGH.
    if (auto_suppress || score >= kThresholds.suppress)
        return {"SUPPRESS", true, score >= kThresholds.critical ? "CRITICAL" : "HIGH"};
    if (score >= kThresholds.medium) return {"ALLOW", false, "MEDIUM"};
    if (score > 0.0) return {"ALLOW", false, "LOW"};
    return {"ALLOW", false, "NONE"};
}

double compute_confidence(std::size_t signals, double score) {
    if (signals == 0) return kThresholds.confidence_without_signals;
    double c = host_min(kThresholds.confidence_per_signal * static_cast<double>(signals) +
                            kThresholds.confidence_per_score * score,
                        kThresholds.score_cap);
    return core::py_round(c, 3);
}

}  // namespace reply
