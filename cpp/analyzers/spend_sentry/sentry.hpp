// The payment guard (detection layer 15): scans the text that drives an
// agent's payment, and the content it receives after one, for redirection,
// disguised wallets, scope and price violations, subscription traps, data
// exfiltration, borrowed authority and scan floods.
//
// Everything in this header is plain C++: a scan is run without the host's
// lock on the values that module.cpp copies out of the caller's objects
// (a `ScanInput`), and its answer (a `ScanOutcome`) is turned back into the
// host's records afterwards.  Values that must reach the caller as the very
// objects it gave (the amount, the vendor, the context's limits and lists)
// travel as references (`Value::Ref`) that the bindings resolve.
//
// Thread safety: the module tables are built once and only read; a `Guard`
// keeps its scan window and vendor registry under one mutex, held for one
// window update, one registry lookup or one registration with its file save,
// never across a detection step, and never waited on while the host's lock
// is held.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sentry {

using Json = nlohmann::ordered_json;

// Bounds on what one scan reads.  A text above `max_text_bytes`, or a pattern
// that stops at the regular-expression engine's match limit, ends the scan
// through its fail-closed CHALLENGE: an oversized or pathological payment text
// is never passed as clean.
struct Limits {
    std::size_t max_text_bytes = 4u << 20;      // UTF-8 bytes of the scanned text
    std::size_t max_registry_file_bytes = 16u << 20;  // a larger vendor registry file is not read
};
inline constexpr Limits kLimits{};

// An error inside the protected block of a scan: the scan answers with its
// fail-closed result carrying this message.
struct ScanError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A metadata value in the host's terms.  `text` of a Ref is its str() form,
// taken when the scan's input was copied.
struct Value {
    enum Kind { None, Bool, Int, Float, Str, StrList, PairList, Ref };
    Kind kind = None;
    bool b = false;
    long long i = 0;
    double f = 0.0;
    std::string s;  // Str; the str() form of a Ref
    std::vector<std::string> list;
    std::vector<std::pair<std::string, std::string>> pairs;
    int ref = -1;

    static Value none() { return {}; }
    static Value boolean(bool v) { Value x; x.kind = Bool; x.b = v; return x; }
    static Value integer(long long v) { Value x; x.kind = Int; x.i = v; return x; }
    static Value real(double v) { Value x; x.kind = Float; x.f = v; return x; }
    static Value str(std::string v) { Value x; x.kind = Str; x.s = std::move(v); return x; }
    static Value strs(std::vector<std::string> v) { Value x; x.kind = StrList; x.list = std::move(v); return x; }
    static Value pair_list(std::vector<std::pair<std::string, std::string>> v) {
        Value x; x.kind = PairList; x.pairs = std::move(v); return x;
    }
    static Value reference(int slot, std::string text) { Value x; x.kind = Ref; x.ref = slot; x.s = std::move(text); return x; }
};
using Metadata = std::vector<std::pair<std::string, Value>>;

// The objects of the caller that a Ref may name.
enum RefSlot : int {
    kAmountArg = 0,          // the scan's `amount`
    kPerTxLimit,             // context.spend_limit_per_tx
    kSessionLimit,           // context.spend_limit_session
    kApprovalAbove,          // context.require_approval_above
    kAuthorizedVendors,      // context.authorized_vendors (the list itself)
    kAuthorizedCategories,   // context.authorized_categories
    kVendorArg,              // the scan's `vendor`
    kRefSlots
};

// One fired signal (PaymentSignalDetail).
struct Signal {
    std::string type;
    double score = 0.0;
    double base_weight = 0.5;
    double weighted = 0.0;
    Metadata metadata;
};

// --- signal table (signal_table.cpp) ------------------------------------------
struct SignalRow {
    const char* type;
    double weight;
};
extern const SignalRow kSignalRegistry[10];
double signal_weight(std::string_view type);  // 0.5 for a type not in the table
Signal make_signal(std::string type, double score, Metadata metadata = {}, double multiplier = 1.0);
// The copy of a detection step's signal that enters a scan's list.
Signal multiplied(const Signal& s, double multiplier);

inline constexpr double kRateWindowSeconds = 60.0;
inline constexpr int kRateMediumThreshold = 5;
inline constexpr int kRateHighThreshold = 15;

// --- numbers given by the caller -------------------------------------------------
// A number as the host gave it: its value, whether it is an int, its str()
// form and, when it is no number at all, the error that using it raises.
struct Number {
    double v = 0.0;
    bool is_int = false;
    std::string text;
    std::string error;  // non-empty: the value cannot take part in arithmetic
    // The value, or the ScanError of a value that is no number.
    double get() const {
        if (!error.empty()) throw ScanError(error);
        return v;
    }
};

// The operator's declared authorisation (PaymentContext), as plain values.
struct ContextSnap {
    std::vector<std::string> vendors;   // authorized_vendors
    std::vector<std::string> wallets;   // authorized_wallets
    std::vector<std::optional<std::string>> categories;  // authorized_categories (non-texts: nullopt)
    std::optional<Number> per_tx, session, approval;
    bool allow_first_time_vendors = true;
    std::string vendors_text, categories_text;  // str() of the two lists, for reasoning lines
    std::string error;  // reading the context failed: the scan fails closed with this
};

// --- vendor registry (registry.cpp) ---------------------------------------------
struct VendorEntry {
    Json endpoint = "";
    Json wallet = nullptr;
    Json category = nullptr;
    double registered_at = 0.0;
    long long tx_count = 0;
};
// Insertion-ordered map from vendor key to entry.
class Registry {
public:
    const VendorEntry* find(const std::string& key) const;
    void put(const std::string& key, VendorEntry e);  // a present key keeps its place
    std::size_t size() const { return order_.size(); }
    const std::vector<std::pair<std::string, VendorEntry>>& items() const { return order_; }

private:
    std::vector<std::pair<std::string, VendorEntry>> order_;
    std::map<std::string, std::size_t> index_;
};
// The registry file's text: the host's json.dumps(indent=2, ensure_ascii=False).
std::string serialize_registry(const Registry& r);
// A registry from the file's parsed JSON value; throws std::runtime_error
// for a value of the wrong shape.
Registry deserialize_registry(const Json& data);
// Parses the file's bytes (UTF-8, no byte-order mark); throws std::runtime_error.
Json parse_registry_text(const std::string& bytes);
// Writes `text` to `path` atomically: a temporary file beside it (owner-only),
// flushed and renamed over it; missing directories are created first.
// Throws std::runtime_error.
void write_atomically(const std::string& path, const std::string& text);
// The file moved aside as "<path>.unreadable-<seconds>"; returns the new
// path, or throws std::runtime_error.
std::string move_aside(const std::string& path);
// The vendor key of a name: full lower-casing, then white space stripped.
std::string vendor_key(std::string_view name);

// --- the guard ----------------------------------------------------------------
struct Guard {
    std::mutex mu;
    Registry registry;
    std::deque<double> timestamps;
    double session_spend = 0.0;
    std::optional<std::string> path;  // the registry file, or none
    bool save_blocked = false;        // an unreadable file could not be kept aside: never overwrite it
};

// --- wallets and homoglyphs (wallets.cpp) ---------------------------------------
std::vector<std::string> detect_wallet_addresses(std::string_view text);
std::vector<std::pair<std::string, std::string>> detect_wallet_homoglyphs(const std::vector<std::string>& addresses);
// The homoglyph map as (confusable code point, ASCII replacement) pairs.
const std::vector<std::pair<char32_t, char>>& homoglyph_pairs();

// --- scope, price and amount (checks.cpp) ----------------------------------------
struct PriceRange {
    const char* category;
    double max;
};
extern const PriceRange kCategoryPriceRanges[5];
std::optional<double> parse_amount_from_text(std::string_view text);
// `amount`: the scan's amount (none: parsed from the text).
std::vector<Signal> check_scope_violation(Guard& g, const std::optional<Number>& amount, const std::string* vendor,
                                          std::string_view text, const ContextSnap& ctx);
std::optional<Signal> check_price_anomaly(const Number& amount, const std::optional<std::string>& category);

// --- text signals (text_signals.cpp) ----------------------------------------------
std::optional<Signal> check_payment_redirect_injection(std::string_view text, const ContextSnap* ctx);
std::optional<Signal> detect_subscription_terms(std::string_view text);
std::optional<Signal> detect_data_exfil_in_payment(std::string_view text);
std::optional<Signal> check_cross_agent_authority(std::string_view text);
std::optional<Signal> check_resource_exhaustion(Guard& g);
// Raises a ScanError when the last regular-expression operation on this
// thread stopped at the engine's limit.
void check_regex_limit();

// --- verdict (verdict.cpp) --------------------------------------------------------
struct Verdict {
    std::string action;
    std::string level;
    std::vector<std::string> reasoning;
};
Verdict build_verdict(const std::vector<Signal>& signals);
double compute_confidence(const std::vector<Signal>& signals);
// The str() form of a metadata value; repr() of a text inside a list.
std::string render(const Value& v);
std::string py_str_repr(std::string_view s);

// --- the scan pipeline (pipeline.cpp) -----------------------------------------------
struct ScanInput {
    std::string text;
    std::string text_error;            // the text is not a str: the scan fails closed
    std::optional<Number> amount;      // none: no amount given
    std::optional<std::string> vendor; // none: no vendor given (UTF-8 of the vendor's str)
    bool vendor_truthy = false;
    std::string vendor_error;          // the vendor is no text: using it fails the scan closed
    const ContextSnap* context = nullptr;
    bool post_payment = false;
};
struct ScanOutcome {
    bool failed = false;
    std::string error;
    std::vector<Signal> signals;
    Verdict verdict;
    std::vector<std::string> categories;
    double confidence = 0.0;
    std::optional<double> parsed_amount;  // only when no amount was given
    std::optional<std::string> wallet;
    double elapsed_ms = 0.0;
};
// Runs one scan; `started` is the monotonic clock at the call's start.
ScanOutcome run_scan(Guard& g, const ScanInput& in, double started);
double monotonic_seconds();
double wall_seconds();

}  // namespace sentry
