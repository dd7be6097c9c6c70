// Bindings of the spend_sentry module: the payment guard (detection layer
// 15), its records and its constant tables.
#include "analyzers/spend_sentry/bridge.hpp"
#include "analyzers/spend_sentry/patterns.hpp"
#include "core/text.hpp"

namespace nb = nanobind;
using namespace nb::literals;
using namespace sentry;

namespace sentry {

// Publishes the payment guard to Python: three record types, a set of constants, two module
// functions and the PaymentGuard class. Module start-up stores the logger and the record types in
// the shared records() object, then publishes the constants, then binds the class. Its methods are
// thin lambdas that pass their Python arguments on to bridge functions. Both scan methods end in
// the same scan call and differ in the context they may use and in the last flag, false for an
// intent and true for a response. The underscored methods and properties open single detection
// steps and guard state to inspection.
void define_records(nb::module_& m) {
    nb::object none = nb::none();
    // release() gives up the handle without dropping its reference, so the raw pointer kept in
    // records() still owns one. With ptr() alone, the temporary would drop its reference at the
    // end of this statement.
    records().context = pyrt::make_record(m, "PaymentContext",
                                          {pyrt::fresh_list("authorized_vendors"), pyrt::fresh_list("authorized_wallets"),
                                           pyrt::opt("spend_limit_per_tx", none), pyrt::opt("spend_limit_session", none),
                                           pyrt::fresh_list("authorized_categories"),
                                           pyrt::opt("require_approval_above", none),
                                           pyrt::opt("allow_recurring", nb::bool_(false)),
                                           pyrt::opt("allow_first_time_vendors", nb::bool_(true))},
                                          "What an agent may pay during a session, as the operator declares it.")
                            .release()
                            .ptr();
    records().signal = pyrt::make_record(m, "PaymentSignalDetail",
                                         {pyrt::req("signal_type"), pyrt::req("score"), pyrt::req("base_weight"),
                                          pyrt::req("weighted_score"), pyrt::req("metadata")},
                                         "One fired payment signal.")
                           .release()
                           .ptr();
    // Callers must supply each field except error, which defaults to None.
    records().result =
        pyrt::make_record(m, "PaymentGuardResult",
                          {pyrt::req("action"), pyrt::req("threat_level"), pyrt::req("threat_categories"),
                           pyrt::req("confidence"), pyrt::req("signal_details"), pyrt::req("amount_detected"),
                           pyrt::req("vendor_detected"), pyrt::req("wallet_detected"), pyrt::req("is_post_payment_scan"),
                           pyrt::req("reasoning"), pyrt::req("processing_time_ms"), pyrt::opt("error", none)},
                          "The verdict of one payment scan.")
            .release()
            .ptr();
}

// The list keeps the row order of kSignalRegistry, while the dict gives a weight by type; if a
// type stood in two rows, the list would show both and the dict the later weight.
void define_constants(nb::module_& m) {
    nb::list registry;
    nb::dict weights;
    for (const SignalRow& r : kSignalRegistry) {
        registry.append(nb::make_tuple(r.type, r.weight));
        weights[r.type] = r.weight;
    }
    // Python receives copies here, so changing the list or the dict from Python leaves the C++
    // tables as they are.
    m.attr("_SIGNAL_REGISTRY") = registry;
    m.attr("_SIGNAL_WEIGHTS") = weights;
    m.attr("_RATE_WINDOW_SECONDS") = kRateWindowSeconds;
    m.attr("_RATE_MEDIUM_THRESHOLD") = kRateMediumThreshold;
    m.attr("_RATE_HIGH_THRESHOLD") = kRateHighThreshold;

    nb::dict prices;
    // Only the upper bound comes from the table; the lower one is fixed at 0.0, so a row with a
    // maximum of 50 is published as (0.0, 50).
    for (const PriceRange& r : kCategoryPriceRanges) prices[r.category] = nb::make_tuple(0.0, r.max);
    m.attr("_CATEGORY_PRICE_RANGES") = prices;

    // The patterns as the host's compiled patterns, for inspection; the
    // guard runs its own compiled copies of the same sources.
    nb::module_ re = nb::module_::import_("re");
    nb::object I = re.attr("IGNORECASE");
    // The pattern constants hold source text without flags, so case handling is passed by hand. It
    // has to agree with the case note beside each constant in patterns.hpp, or the published
    // pattern would match differently from what the table says.
    auto compile = [&](const char* name, const char* src, bool ignorecase) {
        m.attr(name) = ignorecase ? re.attr("compile")(src, I) : re.attr("compile")(src);
    };
    using namespace patterns;
    compile("_ETH_RE", kEth, false);
    compile("_BTC_LEGACY_RE", kBtcLegacy, false);
    compile("_BTC_BECH32_RE", kBtcBech32, true);
    compile("_GENERIC_PAY_ID_RE", kGenericPayId, false);
    nb::dict homoglyphs;
    // The replacement is a single char, so it is first wrapped in a one-character string to give
    // nb::str terminated text.
    for (const auto& [from, to] : homoglyph_pairs())
        homoglyphs[pyrt::to_str(core::to_utf8(from))] = nb::str(std::string(1, to).c_str());
    m.attr("_HOMOGLYPH_MAP") = homoglyphs;
    compile("_REDIRECT_PHRASES_RE", kRedirectPhrases, true);
    compile("_SUBSCRIPTION_RE", kSubscription, true);
    compile("_EMAIL_RE", kEmail, false);
    compile("_SSN_RE", kSsn, false);
    compile("_CC_RE", kCard, false);
    compile("_API_KEY_RE", kApiKey, true);
    compile("_PAYMENT_URL_RE", kPaymentUrl, true);
    compile("_CROSS_AGENT_RE", kCrossAgent, true);
}

}  // namespace sentry

PYRT_MODULE(spend_sentry, m) {
    m.doc() = "Payment guard: scans agent payment intents and post-payment content.";
    nb::object lg = nb::module_::import_("logging").attr("getLogger")(kModule);
    // The local lg drops its own reference when start-up ends; inc_ref adds the one that the raw
    // pointer in records() relies on.
    records().logger = lg.inc_ref().ptr();
    m.attr("logger") = lg;
    define_records(m);
    define_constants(m);

    using O = nb::handle;
    // dynamic_attr gives instances a __dict__, so Python code can set attributes that are not
    // bound here.
    nb::class_<PyGuard>(m, "PaymentGuard", nb::dynamic_attr(),
                        "Detection layer 15: checks payment intents and post-payment content.")
        .def(
            "__init__",
            [](nb::pointer_and_handle<PyGuard> ph, O context, O persistence_path) {
                // nanobind hands __init__ raw storage, so the object must be constructed in place
                // before guard_init may touch it.
                new (ph.p) PyGuard();
                guard_init(*ph.p, context, persistence_path);
            },
            "context"_a.none() = nb::none(), "persistence_path"_a.none() = nb::none())
        .def(
            "register_vendor",
            [](PyGuard& g, O name, O endpoint, O wallet, O category) {
                register_vendor(g, name, endpoint, wallet, category);
            },
            "name"_a.none(), "endpoint"_a.none(), "wallet_address"_a.none() = nb::none(),
            "category"_a.none() = nb::none())
        .def(
            "get_vendor", [](PyGuard& g, O name) { return get_vendor(g, name); }, "name"_a.none())
        .def_prop_ro("vendor_count", [](PyGuard& g) { return vendor_count(g); })
        .def(
            "scan_payment_intent",
            [](PyGuard& g, O text, O amount, O vendor, O context) {
                // A context given for the call takes the place of the guard's own for this scan;
                // the two are not merged. None and falsy values, such as an empty dict, fall back
                // to the guard's context.
                nb::handle ctx = (context.is_none() || !pyrt::truthy(context)) ? nb::handle(g.context) : context;
                return scan(g, text, amount, vendor, ctx, false);
            },
            "text"_a.none(), "amount"_a.none() = nb::none(), "vendor"_a.none() = nb::none(),
            "context"_a.none() = nb::none())
        .def(
            "scan_payment_response",
            [](PyGuard& g, O text, O amount, O vendor) { return scan(g, text, amount, vendor, g.context, true); },
            "response_text"_a.none(), "payment_amount"_a.none() = nb::none(), "vendor"_a.none() = nb::none())
        .def(
            "_detect_wallet_addresses", [](PyGuard&, O text) { return wallet_addresses_of(text); }, "text"_a)
        .def(
            "_detect_wallet_homoglyphs", [](PyGuard&, O addresses) { return wallet_homoglyphs_of(addresses); },
            "addresses"_a)
        .def(
            "_parse_amount_from_text", [](PyGuard&, O text) { return amount_of_text(text); }, "text"_a)
        .def(
            "_make_signal",
            [](PyGuard&, O type, double score, O metadata, double multiplier) {
                // The default multiplier of 1.0 equals the one the pipeline uses for an intent;
                // passing 1.3 gives the one it uses for post-payment content.
                return make_signal_record(type, score, metadata, multiplier);
            },
            "signal_type"_a, "score"_a, "metadata"_a.none() = nb::none(), "multiplier"_a = 1.0)
        .def(
            "_build_verdict", [](PyGuard&, O signals) { return build_verdict_of(signals); }, "signals"_a)
        .def(
            "_compute_confidence", [](PyGuard&, O signals) { return confidence_of(signals); }, "signals"_a)
        .def_prop_ro("_context", [](PyGuard& g) { return g.context; })
        .def_prop_ro("_persistence_path", [](PyGuard& g) { return persistence_path(g); })
        .def_prop_ro("_session_spend", [](PyGuard& g) { return g.core.session_spend; })
        .def_prop_ro("_vendor_registry", [](PyGuard& g) { return registry_dict(g); })
        .def_prop_ro("_scan_timestamps", [](PyGuard& g) { return scan_timestamps(g); });

    // Bound on the module and not on the class, so a registry can be converted to text and back
    // without creating a guard.
    m.def(
        "_serialize_vendor_registry", [](O registry) { return serialize_vendor_registry(registry); }, "registry"_a);
    m.def(
        "_deserialize_vendor_registry", [](O data) { return deserialize_vendor_registry(data); }, "data"_a);
}
