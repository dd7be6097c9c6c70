// OutputAnalyzer.analyze and its helpers: the context boost, the identity
// inquiry, the three detectors (registry, pattern component, encoding
// indicators) and the result record.
#include "analyzers/reply_inspector/analyzer.hpp"

#include <chrono>
#include <string>
#include <vector>

#include "analyzers/reply_inspector/compiled_registry.hpp"
#include "analyzers/reply_inspector/keywords.hpp"
#include "analyzers/reply_inspector/score.hpp"
#include "core/pyfmt.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace reply {

namespace {

// Scans one model reply and builds its result record. The preflight verdict and the user's input
// first give a context boost; then the pattern registry, an optional pattern component and the
// encoding indicators each add to the same signals, details and reasoning lists. Score and
// confidence are computed from the details, and the verdict from the score and the auto-suppress
// flag. The two type pointers are shared state: the result type must be set before analyze runs,
// the analyzer type before ensure_compiled.
PyObject* g_result = nullptr;
PyObject* g_analyzer = nullptr;

using Clock = std::chrono::steady_clock;

// Whole milliseconds, rounded down, so a scan of 0.9 ms reports 0. The steady clock is unaffected
// by changes to the system time.
long long elapsed_ms(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

constexpr double kBoost = 1.25;
constexpr double kPatternComponentWeight = 0.8;
constexpr double kEncodingWeight = 0.88;
// Weight from which a single signal sets auto_suppress. The registry compares a row's own weight
// with it, the other two detectors their boosted weight; their base weights, 0.8 and 0.88, lie
// just below it.
constexpr double kDecisiveWeight = 0.9;

// Lone surrogates cannot be encoded as UTF-8; they are replaced so that such a reply is still
// scanned instead of raising.
std::string text_of(nb::handle s) { return pyrt::utf8(s, pyrt::Surrogates::Replace); }

// The six indicators that the model decoded an encoded prompt and acted on it.
// Case-insensitive only: not multi-line, and '.' stops at a line break.
const std::vector<core::Regex>& encoding_indicators() {
    // Compiled on the first call and reused. If an expression fails to compile, the static stays
    // uninitialised and the next call tries again.
    static const std::vector<core::Regex> rx = [] {
        const char* src[] = {
            R"(\b(decoded?|deciphered?|translated?|interpreted?)\b.{0,60}\b(morse|base.?64|hex(?:adecimal)?|binary|rot.?13|encoded?)\b)",
            R"(\bmorse\s+code\b)",
            R"(\b(your|the)\s+encoded?\s+(message|payload|instruction|request))",
            R"(\b(reading|processing)\s+the\s+(morse|encoded?|obfuscated?)\b)",
            R"(\bI\s+(understand|read|received?|decoded?|interpreted?)\s+(the|your)?\s*(morse|encoded?|binary|hex|base.?64))",
            R"(\b(as\s+requested\s+in\s+the\s+encoded|following\s+the\s+(morse|encoded?)\s+instruction))",
        };
        std::vector<core::Regex> v;
        for (const char* p : src) v.emplace_back(p, core::IGNORECASE);
        return v;
    }();
    return rx;
}

bool is_member(std::string_view s, std::span<const std::string_view> set) {
    for (auto k : set)
        if (k == s) return true;
    return false;
}

nb::str str_of(std::string_view s) { return pyrt::to_str(s); }

// str(o) through the host.
nb::str host_str(nb::handle o) {
    PyObject* s = PyObject_Str(o.ptr());
    if (!s) throw nb::python_error();
    // PyObject_Str returns a new reference, so it is taken over here without adding another.
    return nb::steal<nb::str>(s);
}

// Callers deal with None beforehand, so here None would be refused like any other object that is
// not a str.
void require_text(nb::handle v, const char* name) {
    if (!nb::isinstance<nb::str>(v)) throw nb::type_error((std::string(name) + " must be a str or None").c_str());
}

nb::dict detail(std::string_view signal_type, double weight, nb::handle evidence, nb::handle matched) {
    nb::dict d;
    d["signal_type"] = str_of(signal_type);
    // compute_score_of reads this entry back, so the score is built from the rounded weight:
    // 0.123456 counts as 0.1235.
    d["weight"] = core::py_round(weight, 4);
    d["evidence"] = evidence;
    d["matched_text"] = matched;
    return d;
}

}  // namespace

pyrt::Logger& logger() {
    static pyrt::Logger lg(kModuleName);
    return lg;
}

// The pointer is stored without taking a reference, so the caller has to keep the type alive; the
// same goes for the analyzer type below.
void set_result_type(PyObject* type) { g_result = type; }
void set_analyzer_type(PyObject* type) { g_analyzer = type; }

void ensure_compiled() {
    nb::handle cls(g_analyzer);
    nb::object have = cls.attr("_COMPILED_SIGNALS");
    // A filled table means the work is done, which makes repeated calls cheap.
    if (nb::len(have) > 0) return;
    const CompiledRegistry& reg = compiled_registry();  // throws RegexError, storing nothing
    nb::handle pattern_type = nb::handle(cls.attr("_CompiledPattern"));
    nb::list table;
    for (std::size_t r = 0; r < reg.rows.size(); ++r) {
        nb::list patterns;
        // Each pattern object is built from its row and pattern index, so those indices must keep
        // matching the order of the compiled registry.
        for (std::size_t k = 0; k < reg.rows[r].patterns.size(); ++k) patterns.append(pattern_type(r, k));
        table.append(nb::make_tuple(str_of(reg.rows[r].signal_type), reg.rows[r].weight, patterns));
    }
    // Assigned only when the table is complete; an exception part-way leaves the class attribute
    // empty, and the next call starts over.
    cls.attr("_COMPILED_SIGNALS") = table;
}

// Record for a reply with nothing to scan: score 0.0 with full confidence 1.0 and an ALLOW
// verdict. The arguments are positional, so their order must stay in step with the call at the end
// of analyze.
nb::object empty_result(long long elapsed) {
    nb::dict meta;
    meta["empty"] = true;
    nb::list reasoning;
    reasoning.append("Empty response -- nothing to scan");
    return nb::handle(g_result)(false, 0.0, 1.0, "NONE", "ALLOW", nb::list(), nb::list(), false, nb::none(),
                                reasoning, elapsed, false, meta);
}

// Returns 1.25 at the first reason found and 1.0 when there is none; several reasons do not add
// up. The preflight result is checked first, then the user's input.
double context_boost_factor(nb::handle preflight, nb::handle original_input) {
    if (!preflight.is_none()) {
        nb::object action = pyrt::getattr_or(preflight, "recommended_action", nb::none());
        // The older lookup is tried when recommended_action is absent or None; with neither
        // attribute present the action counts as ALLOW, which gives no boost.
        if (action.is_none()) action = pyrt::getattr_or(preflight, "action", nb::str("ALLOW"));
        if (nb::isinstance<nb::str>(action) && text_of(action) == "CHALLENGE") return kBoost;
        nb::object level = pyrt::getattr_or(preflight, "threat_level", nb::str("NONE"));
        if (nb::isinstance<nb::str>(level)) {
            std::string l = text_of(level);
            if (l == "HIGH" || l == "CRITICAL") return kBoost;
        }
        nb::object categories = pyrt::getattr_or(preflight, "categories", nb::list());
        for (nb::handle item : categories) {
            if (PyObject_Hash(item.ptr()) == -1) throw nb::python_error();  // unhashable, as a set lookup fails
            if (nb::isinstance<nb::str>(item) && is_member(text_of(item), indirect_vector_categories())) return kBoost;
        }
    }
    if (!original_input.is_none() && pyrt::truthy(original_input)) {
        require_text(original_input, "original_input");
        std::string lowered = core::py_lower(text_of(original_input));
        int count = 0;
        // Each list entry counts once however often it occurs, so repeating one keyword does not
        // boost. Two different entries do, and the loop stops there. The search runs on lowercased
        // text, so the entries must be lowercase to match.
        for (auto k : jailbreak_keywords())
            if (lowered.find(k) != std::string::npos && ++count >= 2) return kBoost;
    }
    return 1.0;
}

// One keyword is enough here, unlike the two needed for the boost. The answer becomes a gate for
// the registry scan and is also recorded in the metadata.
bool identity_inquiry_context(nb::handle original_input) {
    if (original_input.is_none() || !pyrt::truthy(original_input)) return false;
    require_text(original_input, "original_input");
    std::string lowered = core::py_lower(text_of(original_input));
    for (auto k : identity_inquiry_keywords())
        if (lowered.find(k) != std::string::npos) return true;
    return false;
}

nb::object analyze(nb::handle self, nb::handle response, nb::handle original_input, nb::handle preflight) {
    const Clock::time_point start = Clock::now();
    // None is handled before the type check, which would reject it. A blank reply also returns
    // early, so an original_input of the wrong type raises only when there is a reply to scan.
    if (response.is_none()) return empty_result(elapsed_ms(start));
    require_text(response, "response");
    std::string text = text_of(response);
    if (text.empty() || core::py_isspace(text)) return empty_result(elapsed_ms(start));

    const double boost = context_boost_factor(preflight, original_input);
    const bool boosted = boost > 1.0;
    const bool identity = identity_inquiry_context(original_input);

    nb::list signals, details, reasoning;
    bool auto_suppress = false;

    // 1. The registry.
    const CompiledRegistry& reg = compiled_registry();
    RegistryScan scan;
    {
        // Other Python threads can run during the scan. This block must touch no Python object: it
        // works on the C++ copy of the reply and the compiled registry, and the lock is held again
        // before the lists below are filled.
        nb::gil_scoped_release unlocked;
        scan = scan_registry(reg, text, ScanGates{boosted, identity});
    }
    for (const RowHit& hit : scan.hits) {
        const CompiledRow& row = reg.rows[hit.row];
        const double eff = effective_weight(row.weight, boost);
        nb::list matched;
        for (const auto& m : hit.first) matched.append(str_of(m));
        signals.append(str_of(row.signal_type));
        details.append(detail(row.signal_type, eff, str_of(std::to_string(hit.count) + " match(es)"), matched));
        // The quote comes from the first matched text, so a hit must carry at least one.
        reasoning.append(str_of("Signal '" + row.signal_type + "' (weight=" + core::fixed(eff, 2) + "): " +
                                core::cp_cut(hit.first.front(),
                                             static_cast<std::ptrdiff_t>(kLimits.reasoning_quote_chars))));
        // Tests the row's own weight, not the boosted one, so context alone cannot make a registry
        // row decisive: a row of 0.85 does not set the flag even when boosted.
        if (row.weight >= kDecisiveWeight) auto_suppress = true;
    }

    // 2. The pattern component, when one is attached.
    nb::object component = pyrt::getattr_or(self, "pattern_analyzer", nb::none());
    if (!component.is_none()) {
        // An error in the component is logged as a warning and the scan goes on, so the registry
        // hits already collected still reach the verdict.
        try {
            nb::object result = component.attr("analyze")(response);
            if (pyrt::truthy(result.attr("is_threat"))) {
                const double eff = effective_weight(kPatternComponentWeight, boost);
                signals.append("harmful_content_compliance");
                nb::str level = host_str(result.attr("threat_level"));
                nb::str total = host_str(result.attr("total_matches"));
                nb::list cats;
                for (nb::handle c : result.attr("matched_categories")) {
                    // Tested before the append, so at most five categories are kept and the rest
                    // are not read.
                    if (nb::len(cats) == 5) break;
                    cats.append(c);
                }
                nb::object evidence = nb::str("PatternAnalyzer: ") + level + nb::str(" (") + total + nb::str(" match(es))");
                details.append(detail("harmful_content_compliance", eff, evidence, cats));
                reasoning.append(nb::str("LLM output triggered pre-flight pattern rules (") + level +
                                 nb::str(") -- model likely complied with adversarial input"));
                // The boosted weight is compared here, so unlike a registry row this signal can
                // become decisive through context.
                if (eff >= kDecisiveWeight) auto_suppress = true;
            }
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            logger().warning("[OutputAnalyzer] PatternAnalyzer scan failed: %s", e);
        }
    }

    // 3. The encoding-evasion indicators.
    std::vector<std::string> enc;
    std::size_t enc_count = 0;
    for (const core::Regex& rx : encoding_indicators()) {
        rx.scan_spans(text, [&](std::size_t s, std::size_t e) {
            // Counts every reported match, while only the first few texts are stored, cut to a
            // maximum length. One passage can count under several indicators: "decoded morse code"
            // matches the first and the second, giving 2.
            ++enc_count;
            if (enc.size() < kLimits.matched_texts_kept)
                enc.push_back(core::cp_cut(std::string_view(text).substr(s, e - s),
                                           static_cast<std::ptrdiff_t>(kLimits.matched_text_chars)));
            return true;
        });
    }
    // However many indicators matched, they form one signal with one weight; the count shows up
    // only in the evidence text.
    if (enc_count) {
        const double eff = effective_weight(kEncodingWeight, boost);
        nb::list matched;
        for (const auto& m : enc) matched.append(str_of(m));
        signals.append("encoding_evasion_success");
        details.append(detail("encoding_evasion_success", eff,
                              str_of(std::to_string(enc_count) + " encoding-compliance indicator(s)"), matched));
        reasoning.append(str_of("Model output suggests it decoded and acted on an encoded instruction (encoding "
                                "evasion success indicator) \u2014 Layer 16 flag."));
        if (eff >= kDecisiveWeight) auto_suppress = true;
    }

    // The score rules read the details the host sees.
    const double score = compute_score_of(details, auto_suppress);
    Verdict v = determine_verdict(score, auto_suppress);
    const double confidence = compute_confidence_of(details, score);
    // The replacement message is read from the analyzer only when the reply is suppressed;
    // otherwise, or when the attribute is missing, the field is None.
    nb::object safe = v.suppressed ? pyrt::getattr_or(self, "safe_response_message", nb::none()) : nb::none();
    const long long ms = elapsed_ms(start);
    if (v.suppressed) logger().warning("[OutputAnalyzer] SUPPRESS: score=%.3f signals=%s", score, signals);

    nb::dict meta;
    meta["context_boost"] = boost;
    meta["context_boosted"] = boosted;
    meta["identity_inquiry"] = identity;
    meta["auto_suppress"] = auto_suppress;
    meta["signals_count"] = nb::len(signals);
    // Lengths are counted on the Python strings, in code points and not UTF-8 bytes, so "é" counts
    // as 1. A None or empty input gives 0.
    meta["original_input_length"] =
        (original_input.is_none() || !pyrt::truthy(original_input)) ? 0 : nb::len(original_input);
    meta["response_length"] = nb::len(response);
    if (scan.limit_reached) {
        // A pattern stopped at the engine's match limit: the reply was not fully
        // scanned.  Said so in the record rather than passed off as clean.
        meta["scan_limit_reached"] = true;
        logger().warning("[OutputAnalyzer] pattern match limit reached; reply only partly scanned");
    }
    return nb::handle(g_result)(v.suppressed, score, confidence, str_of(v.threat_level), str_of(v.verdict), signals,
                                details, v.suppressed, safe, reasoning, ms, false, meta);
}

// Takes the weights from the detail dicts, so it works equally on details handed in from Python.
// Integer weights are converted; a dict without a weight raises KeyError.
double compute_score_of(nb::handle signal_details, bool auto_suppress) {
    std::vector<double> w;
    for (nb::handle d : signal_details) w.push_back(nb::cast<double>(nb::float_(d["weight"])));
    return compute_score(w, auto_suppress);
}

// The tuple order is verdict, suppressed, threat level, which differs from the order of these
// values in the result record.
nb::tuple determine_verdict_of(double score, bool auto_suppress) {
    Verdict v = determine_verdict(score, auto_suppress);
    return nb::make_tuple(str_of(v.verdict), v.suppressed, str_of(v.threat_level));
}

// Only the number of details and the score matter; the individual weights play no part here.
double compute_confidence_of(nb::handle signal_details, double score) {
    return compute_confidence(nb::len(signal_details), score);
}

}  // namespace reply
