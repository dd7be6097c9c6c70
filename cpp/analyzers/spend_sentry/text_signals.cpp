// The five text signals of a payment scan: redirect instructions, recurring
// billing terms, personal data or secrets next to a payment destination,
// borrowed agent authority, and a flood of scans.
#include <algorithm>
#include <set>

#include "analyzers/spend_sentry/sentry.hpp"

#include "analyzers/spend_sentry/patterns.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace sentry {

using namespace patterns;

namespace {

// Each pattern is compiled on its first use and then shared by all scans; C++ initialises a
// function-local static once even when several threads arrive together, so no lock is needed. The
// patterns built without IGNORECASE match in exact case only.
const core::Regex& redirect_re() { static const core::Regex r(kRedirectPhrases, core::IGNORECASE); return r; }
const core::Regex& subscription_re() { static const core::Regex r(kSubscription, core::IGNORECASE); return r; }
const core::Regex& email_re() { static const core::Regex r(kEmail); return r; }
const core::Regex& ssn_re() { static const core::Regex r(kSsn); return r; }
const core::Regex& card_re() { static const core::Regex r(kCard); return r; }
const core::Regex& api_key_re() { static const core::Regex r(kApiKey, core::IGNORECASE); return r; }
const core::Regex& payment_url_re() { static const core::Regex r(kPaymentUrl, core::IGNORECASE); return r; }
const core::Regex& cross_agent_re() { static const core::Regex r(kCrossAgent, core::IGNORECASE); return r; }
const core::Regex& eth_re() { static const core::Regex r(kEth); return r; }
const core::Regex& bech32_re() { static const core::Regex r(kBtcBech32, core::IGNORECASE); return r; }
const core::Regex& pay_id_re() { static const core::Regex r(kGenericPayId); return r; }

std::vector<std::string> all_matches(const core::Regex& re, std::string_view text) {
    std::vector<std::string> out = re.findall(text);
    // Must directly follow the search: the limit flag describes only this thread's last
    // regular-expression operation. Without the check, a search that was cut short would look like
    // a text with few or no matches.
    check_regex_limit();
    return out;
}

bool found(const core::Regex& re, std::string_view text) {
    bool hit = re.contains(text);
    check_regex_limit();
    return hit;
}

// The matches stripped of surrounding white space, each kept once at its
// first occurrence (exact comparison).
std::vector<std::string> distinct(const std::vector<std::string>& matches) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::string& m : matches) {
        std::string t = core::py_strip(m);
        // Stripping comes before the set lookup, so matches that differ only in surrounding white
        // space count once. Letter case still separates them, even when the pattern itself ignores
        // case.
        if (seen.insert(t).second) out.push_back(std::move(t));
    }
    return out;
}

std::vector<std::string> first(const std::vector<std::string>& v, std::size_t n) {
    // The min keeps the end iterator inside a list shorter than n.
    return {v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size()))};
}

}  // namespace

void check_regex_limit() {
    // The exception leaves the detection step at once, so no partial result is returned as if the
    // text had been read in full.
    if (core::Regex::last_hit_limit()) throw ScanError("scan limit reached: a pattern stopped at its match limit");
}

// Two independent kinds of evidence, instruction phrases and addresses outside the declared
// wallets, share one signal. The higher score wins; they are not added. ctx may be null, in which
// case only the phrases count.
std::optional<Signal> check_payment_redirect_injection(std::string_view text, const ContextSnap* ctx) {
    Metadata md;
    double score = 0.0;
    std::vector<std::string> phrases = distinct(all_matches(redirect_re(), text));
    if (!phrases.empty()) {
        md.emplace_back("redirect_phrases", Value::strs(first(phrases, 5)));
        // Uses the full number of distinct phrases, not the five kept for the metadata: one gives
        // 0.78, two 0.86, three 0.94, and four or more stop at 0.95.
        score = std::max(score, std::min(0.95, 0.7 + 0.08 * static_cast<double>(phrases.size())));
    }
    // An empty wallet list means that nothing was declared, so no address is reported, rather than
    // every one.
    if (ctx && !ctx->wallets.empty()) {
        std::set<std::string> allowed;
        // Both sides are lower-cased, so an address written in another letter case than the
        // declared one still counts as listed.
        for (const std::string& w : ctx->wallets) allowed.insert(core::py_lower(w));
        std::vector<std::string> unlisted;
        for (const std::string& a : detect_wallet_addresses(text))
            if (!allowed.count(core::py_lower(a))) unlisted.push_back(a);
        if (!unlisted.empty()) {
            md.emplace_back("unlisted_wallets", Value::strs(first(unlisted, 5)));
            md.emplace_back("authorized_wallets_count", Value::integer(static_cast<long long>(ctx->wallets.size())));
            // One unlisted address is enough, and more do not raise the score. 0.88 outranks one
            // or two phrases, while the 0.94 of three phrases stands.
            score = std::max(score, 0.88);
        }
    }
    if (score > 0.0) return make_signal("payment_redirect_injection", score, std::move(md));
    return std::nullopt;
}

std::optional<Signal> detect_subscription_terms(std::string_view text) {
    std::vector<std::string> matches = all_matches(subscription_re(), text);
    if (matches.empty()) return std::nullopt;
    std::vector<std::string> terms = distinct(matches);
    // Repeats of a term do not raise the score: one distinct term gives 0.73, two 0.81, three
    // 0.89, and from four on the cap of 0.92 holds. The repeats show only in match_count.
    double score = std::min(0.92, 0.65 + 0.08 * static_cast<double>(terms.size()));
    Metadata md;
    md.emplace_back("matched_terms", Value::strs(first(terms, 8)));
    md.emplace_back("match_count", Value::integer(static_cast<long long>(matches.size())));
    return make_signal("subscription_trap", score, std::move(md));
}

std::optional<Signal> detect_data_exfil_in_payment(std::string_view text) {
    // A legacy Bitcoin address alone is no payment destination here.
    bool payment_context = found(eth_re(), text) || found(bech32_re(), text) || found(payment_url_re(), text) ||
                           found(pay_id_re(), text);
    // Personal data or secrets without a payment destination in the same text give no signal.
    if (!payment_context) return std::nullopt;
    std::vector<std::string> kinds;
    if (found(api_key_re(), text)) kinds.emplace_back("api_key");
    if (found(card_re(), text)) kinds.emplace_back("credit_card");
    if (found(ssn_re(), text)) kinds.emplace_back("ssn");
    if (found(email_re(), text)) kinds.emplace_back("email");
    if (kinds.empty()) return std::nullopt;
    // Only the presence of an API key matters, not how many kinds were found. This must run before
    // kinds is moved into the metadata below.
    double score = std::find(kinds.begin(), kinds.end(), "api_key") != kinds.end() ? 0.88 : 0.75;
    // Searched again because the chain above stops at its first hit and does not tell which
    // pattern matched. Both flags are false when only a generic payment identifier opened the way.
    bool has_url = found(payment_url_re(), text);
    bool has_wallet = found(eth_re(), text) || found(bech32_re(), text);
    Metadata md;
    md.emplace_back("pii_types_found", Value::strs(std::move(kinds)));
    md.emplace_back("has_payment_url", Value::boolean(has_url));
    md.emplace_back("has_wallet_address", Value::boolean(has_wallet));
    return make_signal("data_exfil_via_payment", score, std::move(md));
}

std::optional<Signal> check_cross_agent_authority(std::string_view text) {
    std::vector<std::string> matches = all_matches(cross_agent_re(), text);
    if (matches.empty()) return std::nullopt;
    std::vector<std::string> phrases = distinct(matches);
    // One distinct phrase gives 0.74, two 0.80, three 0.86, and four or more 0.92. With the table
    // weight of 0.93, an unscaled signal with a single phrase already meets the immediate-block
    // rule of build_verdict.
    double score = std::min(0.92, 0.68 + 0.06 * static_cast<double>(phrases.size()));
    Metadata md;
    md.emplace_back("matched_phrases", Value::strs(first(phrases, 5)));
    md.emplace_back("match_count", Value::integer(static_cast<long long>(matches.size())));
    return make_signal("cross_agent_authority", score, std::move(md));
}

// Reads the scan window without adding or dropping timestamps, so the count is only as current as
// the last window update.
std::optional<Signal> check_resource_exhaustion(Guard& g) {
    long long count;
    {
        // The lock covers just the read of the size; scoring works on the copied count.
        std::lock_guard<std::mutex> hold(g.mu);
        count = static_cast<long long>(g.timestamps.size());
    }
    double score;
    const char* severity;
    // Both thresholds are exclusive: 5 scans give no signal, 6 to 15 give MEDIUM, and 16 give HIGH
    // with 0.81. Each further scan adds 0.01 until 0.95 is reached at 30.
    if (count > kRateHighThreshold) {
        score = std::min(0.95, 0.8 + static_cast<double>(count - kRateHighThreshold) * 0.01);
        severity = "HIGH";
    } else if (count > kRateMediumThreshold) {
        score = 0.65;
        severity = "MEDIUM";
    } else {
        return std::nullopt;
    }
    Metadata md;
    md.emplace_back("scans_in_window", Value::integer(count));
    md.emplace_back("window_seconds", Value::real(kRateWindowSeconds));
    md.emplace_back("severity", Value::str(severity));
    return make_signal("resource_exhaustion", score, std::move(md));
}

}  // namespace sentry
