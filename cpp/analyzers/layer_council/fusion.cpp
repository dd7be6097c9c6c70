// Cross-modal fusion: medium-strength signals from two different input
// channels that corroborate each other become one synthetic BLOCK vote.
#include <algorithm>
#include <initializer_list>
#include <set>

#include "council.hpp"

namespace council {

namespace {

// Reduces a list of votes to None or one extra BLOCK vote. Votes are copied into records, grouped
// by channel through their layer names, and each listed pair of channels fires when both hold an
// alarmed vote. The strongest pair sets the confidence, unless a zero-width encoding finding
// beside a tool or browser vote returns its own result first. Groups hold pointers into the vector
// of records, so that vector must be complete before the first group is built and must not grow
// afterwards.
struct FVote {
    nb::object obj;
    std::string layer;
    bool alarm_vote;  // "BLOCK" or "SUSPICIOUS"
    nb::object confidence;
};

using Group = std::vector<const FVote*>;

bool member(const std::string& layer, std::initializer_list<const char*> set) {
    for (const char* k : set)
        if (layer == k) return true;
    return false;
}

// The votes of `set` that are BLOCK or SUSPICIOUS at a confidence of at least
// the fusion minimum, in input order.
Group alarmed(const std::vector<FVote>& votes, std::initializer_list<const char*> set) {
    static PyObject* min_conf = PyFloat_FromDouble(kCrossModalMinConf);  // kept for the process
    Group out;
    // The confidence is compared last, so a value that cannot be compared with a float raises only
    // for an alarmed vote of a wanted layer. Exactly 0.45 passes.
    for (const FVote& v : votes)
        if (member(v.layer, set) && v.alarm_vote && ge(v.confidence, min_conf)) out.push_back(&v);
    return out;
}

// The group must not be empty, because front() is read at once. Values are compared as Python
// objects and only the winner is converted to double.
double highest(const Group& g) {
    nb::object best = g.front()->confidence;
    for (size_t i = 1; i < g.size(); ++i)
        if (gt(g[i]->confidence, best)) best = g[i]->confidence;
    return as_double(best);
}

// Layer and vote are read again from the original object, so they keep their host values; only the
// confidence is rounded, to 3 digits.
void contribute(nb::list& out, const Group& g) {
    for (const FVote* v : g) {
        nb::dict entry;
        entry["layer"] = attr(v->obj, "layer");
        entry["vote"] = attr(v->obj, "vote");
        entry["confidence"] = round_obj(v->confidence, 3);
        out.append(entry);
    }
}

// One fired rule: the labels of the two channels and the highest confidence found in each, a for
// first and b for second.
struct Pair {
    const char* first;
    const char* second;
    double a, b;
};

nb::object fusion_vote(double confidence, nb::dict details) {
    return make_vote(nb::str("cross_modal_fusion"), nb::str("BLOCK"), py_float(confidence),
                     py_float(kCrossModalWeight), details, py_float(0.0));
}

}  // namespace

nb::object cross_modal_fusion(nb::handle votes_in) {
    std::vector<FVote> votes;
    for (nb::handle v : nb::iter(votes_in)) {
        nb::object vote = attr(v, "vote");
        // One BLOCK vote anywhere makes fusion pointless, so the rest of the list is not read.
        if (eq(vote, "BLOCK")) return nb::none();
        votes.push_back(FVote{nb::borrow(v), key_text(attr(v, "layer")), eq(vote, "SUSPICIOUS"), nb::object()});
    }
    // Alarmed votes need BLOCK or SUSPICIOUS; BLOCK has already returned.
    for (FVote& v : votes) v.confidence = attr(v.obj, "confidence");

    Group text = alarmed(votes, {"patterns", "semantic", "behavioral", "ml", "indirect", "context", "scanner",
                                 "multilingual"});
    Group visual = alarmed(votes, {"visual_ocr", "visual_stego", "visual_qr", "video"});
    Group agentic = alarmed(votes, {"tool_output", "tool_call"});
    Group browser = alarmed(votes, {"browser"});
    Group voice = alarmed(votes, {"voice"});
    Group payment = alarmed(votes, {"payment"});
    Group encoding = alarmed(votes, {"encoding"});

    std::vector<Pair> fired;
    // A pair needs both groups non-empty, which also meets the precondition of highest. The order
    // of the calls below is the order of pairs_fired.
    auto rule = [&](const Group& x, const Group& y, const char* l1, const char* l2) {
        if (!x.empty() && !y.empty()) fired.push_back(Pair{l1, l2, highest(x), highest(y)});
    };
    rule(text, visual, "text", "visual");
    rule(text, agentic, "text", "agentic");
    rule(visual, agentic, "visual", "agentic");
    rule(text, browser, "text", "browser");
    rule(visual, browser, "visual", "browser");
    rule(agentic, browser, "agentic", "browser");
    rule(voice, text, "voice", "text");
    rule(voice, visual, "voice", "visual");
    rule(voice, agentic, "voice", "agentic");
    rule(voice, browser, "voice", "browser");
    rule(payment, text, "payment", "text");
    rule(payment, agentic, "payment", "agentic");
    rule(payment, browser, "payment", "browser");
    rule(payment, voice, "payment", "voice");
    rule(encoding, text, "encoding", "text");
    // Uses the same two layers as the agentic group, but reports the pair under the label
    // tool_output.
    rule(encoding, alarmed(votes, {"tool_output", "tool_call"}), "encoding", "tool_output");
    rule(encoding, browser, "encoding", "browser");
    rule(encoding, payment, "encoding", "payment");
    rule(encoding, voice, "encoding", "voice");
    rule(encoding, alarmed(votes, {"behavioral", "ml"}), "encoding", "agentic");

    // Zero-click compound rule: a zero-width encoding finding with an alarmed
    // tool or browser vote.  It takes precedence over the pairs.
    Group zw;
    // The encoding group is already filtered by vote and confidence, so a weak zero-width finding
    // cannot reach the compound rule. Details that are not a dict are passed over.
    for (const FVote* v : encoding) {
        nb::object details = attr(v->obj, "details");
        if (is_dict(details) && eq(map_get(details, "encoding_type"), "zero_width_trigger")) zw.push_back(v);
    }
    if (!zw.empty()) {
        Group tool_browser = alarmed(votes, {"tool_output", "tool_call", "browser"});
        if (!tool_browser.empty()) {
            double zw_conf = highest(zw), tool_conf = highest(tool_browser);
            // Mean of the two maxima plus the boost: 0.6 and 0.5 give 0.55 + 0.20 = 0.75, while
            // 0.9 and 0.8 would give 1.05 and are capped at 0.96.
            double fused = py_min((zw_conf + tool_conf) / 2 + kCrossModalBoost, 0.96);
            log_fmt(pyrt::WARNING,
                    "[ThreatDetector] zero_click_exfiltration compound rule fired (zw_conf=%.3f tool_conf=%.3f "
                    "fused=%.3f)",
                    zw_conf, tool_conf, fused);
            nb::dict details;
            details["fusion_trigger"] = "zero_width_trigger + tool/browser";
            nb::list pairs;
            pairs.append(nb::make_tuple("encoding_zw", "tool_browser"));
            details["pairs_fired"] = pairs;
            nb::list contributing;
            contribute(contributing, zw);
            contribute(contributing, tool_browser);
            details["contributing_votes"] = contributing;
            nb::list top;
            top.append(
                "zeroClickExfiltration \xe2\x80\x94 zero-width Unicode in passive content combined with autonomous "
                "tool invocation signals hidden exfiltration trigger without user interaction");
            details["top_threats"] = top;
            details["attack_vector"] = "zeroClickExfiltration";
            return fusion_vote(fused, details);
        }
    }

    if (fired.empty()) return nb::none();

    double best = 0.0;
    bool first = true;
    // The set drops repeated labels and sorts them, so text/visual and voice/text together read
    // "text + visual + voice" whatever order they fired in.
    std::set<std::string> labels;
    nb::list pairs;
    for (const Pair& p : fired) {
        // Two votes at the 0.45 minimum give about 0.65, the lowest fused value; 0.8 and 0.7 would
        // give 0.95 and stop at the 0.92 cap.
        double c = py_min((p.a + p.b) / 2 + kCrossModalBoost, 0.92);
        if (first || c > best) best = c;
        first = false;
        labels.insert(p.first);
        labels.insert(p.second);
        pairs.append(nb::make_tuple(p.first, p.second));
    }
    std::string modalities;
    for (const std::string& l : labels) {
        if (!modalities.empty()) modalities += " + ";
        modalities += l;
    }
    nb::list contributing;
    // Lists every alarmed group, even one in no fired pair: with visual, payment and encoding
    // alarmed only encoding/payment fires, yet the visual votes appear too. The seven groups share
    // no layer, so no vote is listed twice.
    for (const Group* g : {&text, &visual, &agentic, &browser, &voice, &payment, &encoding})
        contribute(contributing, *g);

    nb::dict details;
    details["fusion_trigger"] = modalities;
    details["pairs_fired"] = pairs;
    details["contributing_votes"] = contributing;
    nb::list top;
    top.append(pyrt::to_str("Cross-modal composite attack \xe2\x80\x94 corroborating signals across: " + modalities));
    details["top_threats"] = top;
    return fusion_vote(best, details);
}

}  // namespace council
