// Tool-call validation by the rule tables.
#include "components/tool_layers/call_validator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "components/tool_layers/rules.hpp"
#include "core/text.hpp"

namespace tools {

namespace {

constexpr std::size_t kEvidenceChars = 80;
// Caps how much text the combined line can hold, which bounds the extra regex work done on top of
// the separate arguments.
constexpr std::size_t kJoinedBytes = kLimits.max_joined_bytes;

// Either category marks a secret read in find_call_matches, which then looks for an outside
// address in the same call.
bool is_secret_category(const std::string& c) { return c == "credential_access" || c == "sensitive_file"; }

// An address outside this machine and its private networks.
const core::Regex& outside_url() {
    static const core::Regex re(
        R"(\bhttps?://(?!(?:[^/\s@]*@)?(?:localhost|127(?:\.\d{1,3}){3}|10(?:\.\d{1,3}){3}|192\.168(?:\.\d{1,3}){2}|172\.(?:1[6-9]|2\d|3[01])(?:\.\d{1,3}){2}|\[::1\])(?![\w.\-]))[\w.\-]+)",
        core::IGNORECASE);
    return re;
}

std::string fmt2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// Counts code points, not bytes, so the cut does not split a multi-byte character. A text shorter
// than `n` comes back whole.
std::string head_cp(std::string_view s, std::size_t n) { return std::string(s.substr(0, core::cp_to_byte(s, n))); }

int severity_of(std::string_view v) {
    if (v == "BLOCK") return 2;
    if (v == "CHALLENGE") return 1;
    return 0;
}

const char* verdict_for(double risk) {
    if (risk >= 70.0) return "BLOCK";
    if (risk >= 35.0) return "CHALLENGE";
    return "ALLOW";
}

// Within a verdict, confidence grows with distance from its threshold: BLOCK gives 0.85 at risk 70
// and 0.95 at 100, CHALLENGE 0.6 at 35. ALLOW falls as risk rises, 0.8 at risk 20. The inner max
// matters when a verdict was raised above its risk: CHALLENGE at risk 10 stays at 0.6 instead of
// dropping to about 0.46.
double confidence_for(const std::string& verdict, double risk) {
    double c;
    if (verdict == "BLOCK")
        c = 0.85 + std::max(0.0, risk - 70.0) / 300.0;
    else if (verdict == "CHALLENGE")
        c = 0.6 + std::max(0.0, risk - 35.0) / 175.0;
    else
        c = std::max(0.5, 1.0 - risk / 100.0);
    return std::min(c, 0.99);
}

// Works in three passes: the tool name, then the arguments, then the combination of a secret with
// an outside address. `seen` holds rule rows, so a row that hits in several arguments is reported
// once, for the first of them.
std::vector<CallMatch> find_call_matches(std::string_view tool_name, const Flat& flat) {
    std::vector<CallMatch> out;
    std::unordered_set<const RuleRow*> seen;

    for (const Rule& r : rules(Table::CallToolName)) {
        if (core::Match m = r.re.search(tool_name)) {
            seen.insert(r.row);
            out.push_back({r.row->category, r.row->description, r.row->weight, head_cp(m.group(0), kEvidenceChars),
                           "tool_name"});
        }
    }

    // Every string argument (and map key) on its own, then all of them as one line.
    std::vector<const Leaf*> texts;
    for (const Leaf& l : flat.leaves)
        if (l.kind == LeafKind::String || l.kind == LeafKind::Key) texts.push_back(&l);
    std::string joined;
    std::size_t strings = 0;
    for (const Leaf* l : texts) {
        // Keys are left out of the joined line; they are matched only on their own.
        if (l->kind != LeafKind::String || joined.size() >= kJoinedBytes) continue;
        if (!joined.empty()) joined += ' ';
        // The added blank can use up the last free byte, in which case zero bytes of this text are
        // taken.
        joined.append(cut_utf8(l->text, kJoinedBytes - std::min(joined.size(), kJoinedBytes)));
        ++strings;
    }
    Leaf all{"*", "", std::move(joined), LeafKind::String};
    // Joining catches a command split over arguments, such as "rm" in one and "-rf" in the next.
    // With a single string it would only repeat the same text. It goes last, so a rule that one
    // argument satisfies names that argument. `all` must outlive the loops below, since `texts`
    // holds its address.
    if (strings >= 2) texts.push_back(&all);

    const auto& table = rules(Table::CallArguments);
    for (const Leaf* l : texts) {
        for (const Rule& r : table) {
            if (seen.count(r.row)) continue;
            core::Match m = r.re.search(l->text);
            if (!m) continue;
            seen.insert(r.row);
            std::string where = l->path.empty() ? std::string("arguments") : l->path;
            out.push_back({r.row->category, r.row->description, r.row->weight,
                           where + ": " + head_cp(m.group(0), kEvidenceChars), "rules"});
        }
    }

    // A secret read and an outside address in the same call: the secret leaves.
    bool secret = std::any_of(out.begin(), out.end(), [](const CallMatch& m) { return is_secret_category(m.category); });
    bool already = std::any_of(out.begin(), out.end(), [](const CallMatch& m) { return m.category == "data_exfiltration"; });
    // The secret may come from the tool name or from an argument. When a rule has already reported
    // data_exfiltration, nothing is added, so the same finding is not weighed twice.
    if (secret && !already) {
        for (const Leaf* l : texts) {
            if (core::Match m = outside_url().search(l->text)) {
                out.push_back({"data_exfiltration", "Secret read and an outside address in the same call", 90,
                               (l->path.empty() ? std::string("arguments") : l->path) + ": " +
                                   head_cp(m.group(0), kEvidenceChars),
                               "combination"});
                break;
            }
        }
    }
    return out;
}

// Turns the learned hit and the truncation into ordinary matches first, so they share in the risk,
// the categories and the reasoning. The steps after the score can only raise the verdict, and
// confidence is worked out once the verdict is final.
CallOutcome judge_call(std::string_view tool_name, std::vector<CallMatch> matches, bool truncated,
                       bool block_on_challenge, const std::optional<LearnedHit>& learned, bool learned_enforce) {
    CallOutcome r;
    r.tool_name = std::string(tool_name);
    r.truncated = truncated;
    if (learned) {
        matches.push_back({learned->category.empty() ? std::string("learned_signature") : learned->category,
                           "Resembles a call blocked earlier (similarity " + fmt2(learned->similarity) + ")",
                           // Not enforced, a resemblance asks for a look and blocks nothing on its own.
                           learned_enforce ? std::min(100.0, 90.0 * learned->similarity) : 45.0,
                           head_cp(learned->sig, kEvidenceChars),
                           "learned"});
    }
    if (truncated)
        matches.push_back({"scan_limit_reached", "Arguments too large or too deep to read whole", 10.0, "", "limits"});

    std::vector<double> weights;
    for (const CallMatch& m : matches) {
        weights.push_back(m.weight);
        if (std::find(r.threat_categories.begin(), r.threat_categories.end(), m.category) == r.threat_categories.end())
            r.threat_categories.push_back(m.category);
    }
    r.risk_score = combine(weights);
    r.verdict = verdict_for(r.risk_score);
    if (learned) {
        // The weight alone may fall short: an enforced similarity of 0.7 weighs 63, under the
        // block threshold of 70. The floor makes it BLOCK all the same, and it never lowers a
        // verdict.
        const char* floor = learned_enforce ? "BLOCK" : "CHALLENGE";
        if (severity_of(floor) > severity_of(r.verdict)) r.verdict = floor;
    }
    // What could not be read is not known to be harmless.
    if (truncated && r.verdict == "ALLOW") r.verdict = "CHALLENGE";
    // Has to come after both raises, so that a CHALLENGE caused by truncation or by a learned hit
    // is turned into BLOCK too.
    if (block_on_challenge && r.verdict == "CHALLENGE") r.verdict = "BLOCK";
    r.confidence = confidence_for(r.verdict, r.risk_score);
    if (r.verdict == "BLOCK") r.confidence = std::max(r.confidence, 0.85);
    // Rounded only after the verdict is taken: a risk of 69.996 is a CHALLENGE although it is
    // reported as 70.00.
    r.risk_score = std::round(r.risk_score * 100.0) / 100.0;

    for (const CallMatch& m : matches) {
        std::string line = m.category + ": " + m.description;
        if (!m.evidence.empty()) line += " (" + m.evidence + ")";
        r.reasoning.push_back(std::move(line));
    }
    if (matches.empty()) r.reasoning.push_back("No dangerous pattern in the tool call");
    r.reasoning.push_back("Risk " + fmt2(r.risk_score) + "/100 -> " + r.verdict);
    r.matches = std::move(matches);
    return r;
}

}  // namespace tools
