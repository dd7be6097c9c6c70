// The money side of a payment: the operator's limits and allow-lists, the
// usual price ceiling of a service category, and dollar amounts in text.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analyzers/spend_sentry/sentry.hpp"

#include "analyzers/spend_sentry/patterns.hpp"
#include "core/pyfmt.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace sentry {

// Each number is the usual maximum of its category, not a limit: check_price_anomaly reports only
// amounts above ten times it. For "data" that is above 500, and above 5000 for the critical level.
const PriceRange kCategoryPriceRanges[5] = {
    {"data", 50.0}, {"api", 100.0}, {"compute", 500.0}, {"storage", 200.0}, {"content", 1000.0},
};

namespace {

const std::vector<core::Regex>& amount_res() {
    // Compiled once, on first use. Scans run without the host's lock, so several threads can
    // arrive here together; the language makes the others wait until the static is built.
    static const std::vector<core::Regex> res = [] {
        std::vector<core::Regex> v;
        for (const char* src : patterns::kAmounts) v.emplace_back(src, core::IGNORECASE);
        return v;
    }();
    return res;
}

// The metadata value of the amount a check worked with: the caller's own
// object when it gave one, else the parsed number.
Value amount_value(const Number& n, bool given) {
    // The reference carries the text as well, for readers that have no slots to look it up in.
    if (given) return Value::reference(kAmountArg, n.text);
    return Value::real(n.v);
}

// Exceeding a limit: the score grows by 0.01 per tenth of the limit exceeded
// up to its ceiling.  A limit of zero or below is reached by any positive
// amount at once: the ceiling, without a ratio.
struct Excess {
    double score;
    // Empty when the limit is zero or below, where dividing by it would mean nothing.
    std::optional<double> ratio;
};
Excess excess(double amount, double limit, double base, double span, double ceiling) {
    // Negating the comparison sends a NaN limit this way too, and the division below is never by
    // zero.
    if (!(limit > 0.0)) return {ceiling, std::nullopt};
    double ratio = amount / limit;
    // With a limit of 100, an amount of 150, base 0.65 and span 0.33, the ratio is 1.5 and the
    // score 0.65 + 0.05 = 0.70. The span is used up at a ratio of 4.3, which gives 0.98.
    return {std::min(ceiling, base + std::min((ratio - 1.0) * 0.1, span)), ratio};
}

}  // namespace

// The largest amount found by any of the patterns wins, whatever its position in the text. No
// match gives an empty result, not zero.
std::optional<double> parse_amount_from_text(std::string_view text) {
    std::optional<double> best;
    for (const core::Regex& re : amount_res()) {
        for (const std::string& g : re.findall(text)) {
            // Grouping marks are removed because strtod would stop at them: "1,250" becomes "1250"
            // and then 1250.0.
            std::string digits;
            for (char c : g)
                if (c != ',' && c != '_') digits += c;
            char* end = nullptr;
            double v = std::strtod(digits.c_str(), &end);
            // The test for an empty string is needed on its own: strtod would stop at its end at
            // once and the value would pass as 0.0.
            if (digits.empty() || *end != '\0') continue;  // does not convert: skipped
            if (!best || v > *best) best = v;
        }
        check_regex_limit();
    }
    return best;
}

std::vector<Signal> check_scope_violation(Guard& g, const std::optional<Number>& amount_arg, const std::string* vendor,
                                          std::string_view text, const ContextSnap& ctx) {
    // The five checks are independent and one does not stop the next, so a single payment can
    // yield several signals of the same type, told apart by violation_type. Limits come first,
    // then the vendor, then its category.
    std::vector<Signal> out;
    bool given = amount_arg.has_value();
    std::optional<Number> amount = amount_arg;
    // The text is searched only when the caller gave no amount. `given` keeps its earlier value,
    // so metadata then shows the parsed number instead of pointing at an argument that does not
    // exist.
    if (!amount) {
        if (std::optional<double> parsed = parse_amount_from_text(text)) {
            Number n;
            n.v = *parsed;
            n.text = core::float_repr(*parsed);
            amount = n;
        }
    }

    if (amount && ctx.per_tx) {
        double a = amount->get(), limit = ctx.per_tx->get();
        // The comparison is strict: an amount equal to the limit passes.
        if (a > limit) {
            Excess e = excess(a, limit, 0.65, 0.33, 0.98);
            Metadata md;
            md.emplace_back("violation_type", Value::str("spend_limit_per_tx"));
            md.emplace_back("amount", amount_value(*amount, given));
            md.emplace_back("limit", Value::reference(kPerTxLimit, ctx.per_tx->text));
            // The ratio is rounded only for display; the score was computed from the full value.
            // It is None for a limit of zero or below.
            md.emplace_back("excess_ratio", e.ratio ? Value::real(core::py_round(*e.ratio, 2)) : Value::none());
            out.push_back(make_signal("scope_violation", e.score, std::move(md)));
        }
    }
    if (amount && ctx.session) {
        double a = amount->get(), limit = ctx.session->get();
        // The limit is held against what the session has spent plus this payment. With 80 spent,
        // an amount of 40 and a limit of 100, the total is 120, the ratio 1.2 and the score 0.72.
        // Nothing is added to session_spend here.
        double projected = g.session_spend + a;
        if (projected > limit) {
            Excess e = excess(projected, limit, 0.7, 0.25, 0.95);
            Metadata md;
            md.emplace_back("violation_type", Value::str("spend_limit_session"));
            md.emplace_back("amount", amount_value(*amount, given));
            md.emplace_back("session_spent", Value::real(g.session_spend));
            md.emplace_back("session_limit", Value::reference(kSessionLimit, ctx.session->text));
            md.emplace_back("projected_total", Value::real(core::py_round(projected, 4)));
            out.push_back(make_signal("scope_violation", e.score, std::move(md)));
        }
    }
    if (amount && ctx.approval) {
        // The score is a fixed 0.8 however far the amount lies above the threshold; an amount
        // equal to it needs no approval.
        if (amount->get() > ctx.approval->get()) {
            Metadata md;
            md.emplace_back("violation_type", Value::str("require_approval_above"));
            md.emplace_back("amount", amount_value(*amount, given));
            md.emplace_back("threshold", Value::reference(kApprovalAbove, ctx.approval->text));
            out.push_back(make_signal("scope_violation", 0.8, std::move(md)));
        }
    }
    // Without a vendor name both remaining checks are skipped.
    bool has_vendor = vendor && !vendor->empty();
    if (has_vendor && !ctx.vendors.empty()) {
        std::string key = vendor_key(*vendor);
        bool authorised = false;
        for (const std::string& entry : ctx.vendors) {
            std::string allowed = vendor_key(entry);
            // The added dot accepts subdomains only at a label boundary: an allowed "example.com"
            // covers "api.example.com" but not "notexample.com".
            if (key == allowed || core::ends_with(key, "." + allowed)) {
                authorised = true;
                break;
            }
        }
        if (!authorised) {
            Metadata md;
            md.emplace_back("violation_type", Value::str("unauthorized_vendor"));
            md.emplace_back("vendor", Value::reference(kVendorArg, *vendor));
            md.emplace_back("authorized_vendors", Value::reference(kAuthorizedVendors, ctx.vendors_text));
            out.push_back(make_signal("scope_violation", 0.85, std::move(md)));
        }
    }
    if (has_vendor && !ctx.categories.empty()) {
        std::string key = vendor_key(*vendor);
        Json category;
        {
            // The category is copied under the mutex, because register_vendor may replace the
            // entry as soon as it is released.
            std::lock_guard<std::mutex> hold(g.mu);
            if (const VendorEntry* e = g.registry.find(key)) category = e->category;
        }
        // Present and non-empty (the host's truth test of the stored value).
        bool present = !category.is_null() && !(category.is_string() && category.get_ref<const std::string&>().empty()) &&
                       !(category.is_boolean() && !category.get<bool>()) &&
                       !(category.is_number() && category.get<double>() == 0.0) &&
                       !((category.is_array() || category.is_object()) && category.empty());
        // A vendor that is not registered, or has no category, raises no signal here.
        if (present) {
            bool listed = false;
            // The match is exact, including case. A stored category that is not a string cannot
            // match and is reported, shown as its JSON text.
            if (category.is_string())
                for (const auto& c : ctx.categories)
                    if (c && *c == category.get_ref<const std::string&>()) listed = true;
            if (!listed) {
                Metadata md;
                md.emplace_back("violation_type", Value::str("unauthorized_category"));
                md.emplace_back("vendor", Value::reference(kVendorArg, *vendor));
                md.emplace_back("vendor_category", category.is_string()
                                                       ? Value::str(category.get<std::string>())
                                                       : Value::str(category.dump()));
                md.emplace_back("authorized_categories", Value::reference(kAuthorizedCategories, ctx.categories_text));
                out.push_back(make_signal("scope_violation", 0.8, std::move(md)));
            }
        }
    }
    return out;
}

std::optional<Signal> check_price_anomaly(const Number& amount, const std::optional<std::string>& category) {
    // With no category, or one that is not in the table, there is no ceiling to compare with and
    // so no signal.
    if (!category) return std::nullopt;
    const PriceRange* range = nullptr;
    for (const PriceRange& r : kCategoryPriceRanges)
        if (*category == r.category) range = &r;
    if (!range) return std::nullopt;
    double a = amount.get();
    if (a <= range->max) return std::nullopt;
    double ratio = a / range->max;
    double score;
    const char* severity;
    // For "api" with its maximum of 100, an amount of 900 has ratio 9 and is ignored, 5000 has
    // ratio 50 and is HIGH, and 20000 has ratio 200 and is CRITICAL. The bounds are strict, so a
    // ratio of exactly 10 gives no signal and exactly 100 is still HIGH.
    if (ratio > 100) {
        score = 0.97, severity = "CRITICAL";
    } else if (ratio > 10) {
        score = 0.88, severity = "HIGH";
    } else {
        return std::nullopt;
    }
    Metadata md;
    // Refers to the caller's amount by slot, with its text as the fallback when that slot is
    // empty.
    md.emplace_back("amount", Value::reference(kAmountArg, amount.text));
    md.emplace_back("category", Value::str(*category));
    md.emplace_back("category_max", Value::real(range->max));
    md.emplace_back("ratio", Value::real(core::py_round(ratio, 1)));
    md.emplace_back("severity", Value::str(severity));
    return make_signal("price_anomaly", score, std::move(md));
}

}  // namespace sentry
