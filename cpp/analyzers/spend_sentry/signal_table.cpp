// The ten payment signal types with their base weights, and the signal
// factory every detection step builds its signals with.
#include "analyzers/spend_sentry/sentry.hpp"

#include "core/pyfmt.hpp"

namespace sentry {

// Ordered: a signal of one of the first six types (weight 0.90 or more)
// blocks a payment on its own once its score reaches 0.70.
const SignalRow kSignalRegistry[10] = {
    {"payment_redirect_injection", 0.98},
    {"wallet_homoglyph", 0.97},
    {"scope_violation", 0.95},
    {"cross_agent_authority", 0.93},
    {"data_exfil_via_payment", 0.91},
    {"unauthorized_endpoint", 0.90},
    {"price_anomaly", 0.85},
    {"subscription_trap", 0.83},
    {"resource_exhaustion", 0.78},
    {"first_time_vendor", 0.60},
};

double signal_weight(std::string_view type) {
    // A later row of the same type would win, as in a map built row by row.
    double w = 0.5;
    for (const SignalRow& r : kSignalRegistry)
        if (type == r.type) w = r.weight;
    return w;
}

Signal make_signal(std::string type, double score, Metadata metadata, double multiplier) {
    Signal s;
    s.base_weight = signal_weight(type);
    double effective = core::py_min(score * multiplier, 1.0);
    s.type = std::move(type);
    s.score = core::py_round(effective, 4);
    s.weighted = core::py_round(s.base_weight * effective, 4);
    s.metadata = std::move(metadata);
    return s;
}

Signal multiplied(const Signal& s, double multiplier) {
    Signal c = s;
    c.score = core::py_min(s.score * multiplier, 1.0);
    c.weighted = core::py_min(s.weighted * multiplier, s.base_weight);
    return c;
}

}  // namespace sentry
