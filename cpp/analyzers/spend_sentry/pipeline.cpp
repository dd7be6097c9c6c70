// One payment scan: every detection step in its fixed order, the verdict,
// and the fail-closed answer when a step fails.
#include <algorithm>
#include <chrono>

#include "analyzers/spend_sentry/sentry.hpp"

#include "core/pyfmt.hpp"
#include "core/text.hpp"

namespace sentry {

// Carries one payment scan from its timestamp to its verdict. run_scan records the scan time in
// the guard, lets detect append signals to the outcome in a fixed order, then derives the verdict,
// categories and confidence from those signals. A standard exception thrown by detect discards the
// partial outcome and returns one marked as failed. Scans share the guard's registry and
// timestamps, which are reached here in short sections under its mutex. Durations come from the
// monotonic clock, scan times from the wall clock.
double monotonic_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Wall time can jump when the system clock is set, which is why elapsed times are taken from
// monotonic_seconds instead.
double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {

// The category is copied out while the lock is held, because the entry may be replaced by another
// registration once it is released. An unknown key leaves category untouched. The caller must not
// already hold g.mu, as a std::mutex cannot be locked twice by one thread.
bool registered(Guard& g, const std::string& key, Json* category = nullptr) {
    std::lock_guard<std::mutex> hold(g.mu);
    const VendorEntry* e = g.registry.find(key);
    if (e && category) *category = e->category;
    return e != nullptr;
}

// Steps 4 to 15: the protected block.  Any error here fails the scan closed.
void detect(Guard& g, const ScanInput& in, ScanOutcome& out) {
    // An error met while the input was prepared arrives as text and is thrown here, inside
    // run_scan's try block, so it ends as a failed outcome like an error in a later step.
    if (!in.text_error.empty()) throw ScanError(in.text_error);
    // The limit counts bytes, not characters, and a text of exactly the limit still passes.
    if (in.text.size() > kLimits.max_text_bytes)
        throw ScanError("scan limit reached: the payment text is larger than " +
                        std::to_string(kLimits.max_text_bytes) + " bytes");
    const std::string_view text = in.text;
    const ContextSnap* ctx = in.context;
    const double mult = in.post_payment ? 1.3 : 1.0;
    std::vector<Signal>& signals = out.signals;

    // 4-5: wallets and their disguised forms.
    std::vector<std::string> wallets = detect_wallet_addresses(text);
    if (!wallets.empty()) out.wallet = wallets.front();
    std::vector<std::pair<std::string, std::string>> pairs = detect_wallet_homoglyphs(wallets);
    // However many pairs are found, one signal is raised: it names the first pair and lists at
    // most five.
    if (!pairs.empty()) {
        Metadata md;
        md.emplace_back("detected_wallet", Value::str(pairs.front().first));
        md.emplace_back("normalized_wallet", Value::str(pairs.front().second));
        std::vector<std::pair<std::string, std::string>> head(pairs.begin(),
                                                              pairs.begin() + std::min<std::size_t>(5, pairs.size()));
        md.emplace_back("all_pairs", Value::pair_list(std::move(head)));
        signals.push_back(make_signal("wallet_homoglyph", 0.90, std::move(md), mult));
    }

    // 6-9: text signals, reading the context's wallets once it is known to be readable.
    if (ctx && !ctx->error.empty()) throw ScanError(ctx->error);
    if (auto s = check_payment_redirect_injection(text, ctx)) signals.push_back(multiplied(*s, mult));
    if (auto s = detect_subscription_terms(text)) signals.push_back(multiplied(*s, mult));
    if (auto s = detect_data_exfil_in_payment(text)) signals.push_back(multiplied(*s, mult));
    if (auto s = check_cross_agent_authority(text)) signals.push_back(multiplied(*s, mult));
    // 10: the scan rate is never multiplied.
    if (auto s = check_resource_exhaustion(g)) signals.push_back(std::move(*s));

    const std::string* vendor = in.vendor ? &*in.vendor : nullptr;
    const bool has_vendor = in.vendor_truthy;
    // Steps 11 to 13 dereference vendor, so an unreadable one stops the scan when a context, an
    // amount or a wallet could lead there. Without these the vendor is not read and its error is
    // ignored. A truthy vendor with no error must therefore come with in.vendor set.
    if (has_vendor && !in.vendor_error.empty() && (ctx || in.amount || !wallets.empty()))
        throw ScanError(in.vendor_error);

    // 11: the operator's scope and first-time vendors.
    if (ctx) {
        for (const Signal& s : check_scope_violation(g, in.amount, vendor, text, *ctx))
            signals.push_back(multiplied(s, mult));
        if (has_vendor && !ctx->allow_first_time_vendors && !registered(g, vendor_key(*vendor))) {
            Metadata md;
            md.emplace_back("vendor", Value::reference(kVendorArg, *vendor));
            signals.push_back(make_signal("first_time_vendor", 0.65, std::move(md), mult));
        }
    }

    // 12: price, only for a given amount above zero.
    if (in.amount && in.amount->get() > 0) {
        std::optional<std::string> category;
        bool category_set = false;
        if (has_vendor) {
            Json c;
            // The registered category takes precedence over the first one of the context. If it is
            // neither null nor a string, category_set still blocks that fallback and the price
            // check runs with no category.
            if (registered(g, vendor_key(*vendor), &c) && !c.is_null()) {
                category_set = true;
                if (c.is_string()) category = c.get<std::string>();
            }
        }
        if (!category_set && ctx && !ctx->categories.empty()) category = ctx->categories.front();
        if (auto s = check_price_anomaly(*in.amount, category)) signals.push_back(multiplied(*s, mult));
    }

    // 13: a wallet outside the allow-list for an unregistered vendor.
    if (!wallets.empty() && has_vendor && !registered(g, vendor_key(*vendor)) && ctx && !ctx->wallets.empty()) {
        std::vector<std::string> allowed;
        for (const std::string& w : ctx->wallets) allowed.push_back(core::py_lower(w));
        // Stops at the first wallet outside the list, so this step adds at most one signal: with
        // wallets A, B and C and only A allowed, B is reported and C is not examined.
        for (const std::string& w : wallets) {
            std::string lw = core::py_lower(w);
            if (std::find(allowed.begin(), allowed.end(), lw) != allowed.end()) continue;
            Metadata md;
            md.emplace_back("wallet", Value::str(w));
            md.emplace_back("vendor", Value::reference(kVendorArg, *vendor));
            md.emplace_back("reason", Value::str("wallet not in authorized_wallets"));
            signals.push_back(make_signal("unauthorized_endpoint", 0.80, std::move(md), mult));
            break;
        }
    }

    // 14: the amount, given or read from the text.
    if (!in.amount) out.parsed_amount = parse_amount_from_text(text);
}

}  // namespace

ScanOutcome run_scan(Guard& g, const ScanInput& in, double started) {
    // 2: the scan window; an entry exactly one window old stays.
    double now = wall_seconds();
    {
        // The braces release the mutex before detect runs, since registered() locks it again. The
        // time is added before detection, so a scan that later fails is recorded too.
        std::lock_guard<std::mutex> hold(g.mu);
        g.timestamps.push_back(now);
        while (!g.timestamps.empty() && now - g.timestamps.front() > kRateWindowSeconds) g.timestamps.pop_front();
    }
    ScanOutcome out;
    try {
        detect(g, in, out);
    } catch (const std::exception& e) {
        // Signals gathered before the error are dropped, so a failed outcome carries just the
        // flag, the message and the time taken.
        out = ScanOutcome{};
        out.failed = true;
        out.error = e.what();
        out.elapsed_ms = (monotonic_seconds() - started) * 1000.0;
        return out;
    }
    out.elapsed_ms = (monotonic_seconds() - started) * 1000.0;
    out.verdict = build_verdict(out.signals);
    // Keeps each type once, in order of first appearance: signals a, b, a give the categories a,
    // b.
    for (const Signal& s : out.signals)
        if (std::find(out.categories.begin(), out.categories.end(), s.type) == out.categories.end())
            out.categories.push_back(s.type);
    out.confidence = compute_confidence(out.signals);
    return out;
}

}  // namespace sentry
