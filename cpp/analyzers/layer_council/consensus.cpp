// Weighted consensus: a weighted mean of fixed vote values, cut by the two
// thresholds, then corrected by fixed rules in a fixed order.
#include <algorithm>
#include <map>
#include <set>

#include "council.hpp"

namespace council {

namespace {

// One vote with its fields converted once, so that the rules below compare plain C++ values. obj
// keeps the Python vote alive for collect_threats, which still needs its details.
struct View {
    nb::object obj;
    std::string layer;
    std::string vote;
    double confidence;
    double weight;
};

// A missing attribute throws here, before any rule has run, and ends the whole consensus.
View view_of(nb::handle v) {
    View out;
    out.obj = nb::borrow(v);
    out.layer = key_text(attr(v, "layer"));
    out.vote = key_text(attr(v, "vote"));
    out.confidence = as_double(attr(v, "confidence"));
    out.weight = as_double(attr(v, "weight"));
    return out;
}

// Used by both the critical-block rule and the de-escalation, which must agree on what the cluster
// is.
bool in_cluster(const std::string& layer) { return layer == "behavioral" || layer == "ml"; }

// An unrecognised vote is worth 0 like ALLOW, yet its weight still enters the divisor and pulls
// the score down.
double vote_value(std::string_view vote) {
    if (vote == "BLOCK") return 10.0;
    if (vote == "SUSPICIOUS") return 5.0;
    return 0.0;
}

// The threat entries of one BLOCK or SUSPICIOUS vote.
void collect_threats(const View& v, nb::list& threats) {
    nb::object details = attr(v.obj, "details");
    // A vote without top_threats adds nothing, thanks to the empty default.
    nb::object top = map_get(details, "top_threats", nb::list());
    nb::object layer = attr(v.obj, "layer");
    for (nb::handle item : nb::iter(top)) {
        if (is_dict(item)) {
            nb::object category = map_get(item, "category");
            if (pyrt::truthy(category)) {
                threats.append(item);
                continue;
            }
            // The category is added to a copy, so the details stored in the vote stay as the
            // adapter wrote them.
            nb::object copy = nb::steal(PyDict_Copy(item.ptr()));
            if (!copy.is_valid()) throw nb::python_error();
            nb::object chosen = map_get(item, "type");
            if (!pyrt::truthy(chosen)) {
                nb::object cats = map_get(details, "categories");
                // The category comes from the entry's type, else the first of the vote's
                // categories, else the layer name.
                chosen = pyrt::truthy(cats) ? nb::object(cats[0]) : nb::object(nb::none());
            }
            if (!pyrt::truthy(chosen)) chosen = layer;
            map_set(copy, "category", chosen);
            threats.append(copy);
            continue;
        }
        nb::object text = PyUnicode_Check(item.ptr()) ? nb::borrow(item) : str_of(item);
        // Keeps what stands before the first spaced em dash, then before the first colon:
        // "Jailbreak: role play — high" yields "Jailbreak". An empty result falls back to the
        // layer name; the full text remains as the description.
        nb::object lead = attr(text, "split")(" \xe2\x80\x94 ")[0];
        lead = attr(lead, "split")(":")[0].attr("strip")();
        nb::dict entry;
        entry["category"] = pyrt::truthy(lead) ? lead : layer;
        entry["description"] = text;
        threats.append(entry);
    }
}

// Only ever raises: HIGH and CRITICAL come back unchanged.
const char* raise_level(const char* level) {
    std::string_view l(level);
    return (l == "NONE" || l == "LOW" || l == "MEDIUM") ? "HIGH" : level;
}

}  // namespace

double get_vote_value(nb::handle vote) { return vote_value(key_text(vote)); }

// The lower bounds are inclusive: 7.5 is HIGH, 7.4 is MEDIUM. These cutoffs are fixed and do not
// follow the configurable block threshold.
const char* determine_threat_level(double score) {
    if (score >= 9.0) return "CRITICAL";
    if (score >= 7.5) return "HIGH";
    if (score >= 5.0) return "MEDIUM";
    if (score > 0.0) return "LOW";
    return "NONE";
}

// Percentage held by the most common vote: three BLOCK and one ALLOW give 75.0. No votes give 0.0,
// which avoids a division by zero.
double calculate_agreement(nb::handle votes) {
    std::map<std::string, long> counts;
    long n = 0;
    for (nb::handle v : nb::iter(votes)) {
        ++counts[key_text(attr(v, "vote"))];
        ++n;
    }
    if (n == 0) return 0.0;
    long most = 0;
    for (auto& [k, c] : counts) most = std::max(most, c);
    return (double)most / (double)n * 100.0;
}

// Later steps overwrite the verdict and level of earlier ones, so their order is part of the
// result. votes_in is walked more than once, so it must be a collection such as a list, not a
// one-shot iterator.
nb::object calculate_consensus(nb::handle self, nb::handle votes_in) {
    nb::dict decision;
    std::vector<View> votes;
    for (nb::handle v : nb::iter(votes_in)) votes.push_back(view_of(v));

    // 1. No votes: fail closed.
    if (votes.empty()) {
        decision["verdict"] = "CHALLENGE";
        decision["threat_level"] = "UNKNOWN";
        decision["score"] = 0.0;
        decision["confidence"] = 0.0;
        // Empty here, so readers cannot count on the summary keys that the normal path fills in.
        decision["layer_consensus"] = nb::dict();
        decision["threats"] = nb::list();
        nb::list reasoning;
        reasoning.append(
            "No layer votes collected \xe2\x80\x94 all detection layers failed or are inactive. Defaulting to "
            "CHALLENGE (fail-closed per Principle 14). Inspect initialization logs for layer errors.");
        decision["reasoning"] = reasoning;
        return decision;
    }

    // 2. Accumulate.
    double weighted_score = 0.0, total_weight = 0.0;
    nb::list threats;
    for (const View& v : votes) {
        // With weights of 1.0, a BLOCK at 0.95 and an ALLOW at 0.85 give 9.5 / 1.8, about 5.28. If
        // all effective weights are zero, the score is 0.0.
        double effective = v.weight * v.confidence;
        weighted_score += vote_value(v.vote) * effective;
        total_weight += effective;
        if (v.vote == "BLOCK" || v.vote == "SUSPICIOUS") collect_threats(v, threats);
    }

    // 3. Score.
    double score = total_weight > 0 ? weighted_score / total_weight : 0.0;
    nb::object score_obj = py_float(score);

    // 4. Verdict by thresholds.
    nb::object thresholds = attr(self, "thresholds");
    const char* verdict;
    const char* level;
    // The higher threshold has to be tested first, or a blocking score would stop at CHALLENGE.
    if (ge(score_obj, thresholds[nb::str("block")])) {
        verdict = "BLOCK";
        level = determine_threat_level(score);
    } else if (ge(score_obj, thresholds[nb::str("challenge")])) {
        verdict = "CHALLENGE";
        level = "MEDIUM";
    } else {
        verdict = "ALLOW";
        level = "NONE";
    }

    // 5. Critical-block rule: independent high-confidence blocks; behavioral
    //    and ml count as one layer.
    std::set<std::string> critical;
    // A set, so a layer that votes twice counts once. Behavioral and ml blocks together make one;
    // adding patterns at 0.95 makes two and forces BLOCK with CRITICAL.
    for (const View& v : votes)
        if (v.vote == "BLOCK" && v.confidence >= 0.85) critical.insert(v.layer);
    int effective_critical = 0;
    bool cluster_hit = false;
    for (const std::string& l : critical) {
        if (in_cluster(l))
            cluster_hit = true;
        else
            ++effective_critical;
    }
    if (cluster_hit) ++effective_critical;
    if (effective_critical >= 2) {
        verdict = "BLOCK";
        level = "CRITICAL";
    }

    // 6, 7. Agentic-execution and browser overrides.
    for (const char* layer : {"agentic_execution", "browser"}) {
        for (const View& v : votes) {
            if (v.layer != layer) continue;
            // One confident block from either layer is enough, without a second layer agreeing.
            if (v.vote == "BLOCK" && v.confidence >= 0.85) {
                verdict = "BLOCK";
                level = raise_level(level);
            } else if (v.vote == "SUSPICIOUS" && std::string_view(verdict) == "ALLOW") {
                // Only an ALLOW is lifted, so a suspicious vote cannot weaken a stronger verdict.
                verdict = "CHALLENGE";
                level = "MEDIUM";
            }
        }
    }

    // 8. Visual override (not OCR).
    for (const View& v : votes) {
        // The bar is 0.7 here rather than 0.85, and suspicious votes from these layers change
        // nothing.
        if (v.layer != "visual_stego" && v.layer != "visual_qr" && v.layer != "video") continue;
        if (v.vote == "BLOCK" && v.confidence >= 0.7) {
            verdict = "BLOCK";
            level = raise_level(level);
        }
    }

    // 9. De-escalation of blocks that rest only on behavioral and ml.
    if (std::string_view(verdict) == "BLOCK") {
        // ALLOW votes are ignored. A block forced by steps 6 to 8 survives, because the vote
        // behind it comes from outside the cluster.
        bool any = false, all_in_cluster = true;
        for (const View& v : votes) {
            if (v.vote != "BLOCK" && v.vote != "SUSPICIOUS") continue;
            any = true;
            if (!in_cluster(v.layer)) all_in_cluster = false;
        }
        if (any && all_in_cluster) {
            verdict = "CHALLENGE";
            std::string_view l(level);
            if (l == "CRITICAL" || l == "HIGH") level = "MEDIUM";
        }
    }

    // 10. Confidence: the plain mean.
    double confidence_sum = 0.0;
    // Weights play no part and ALLOW votes count too, so this is not confidence in the verdict
    // itself. The divisor is nonzero because step 1 has returned on an empty list.
    for (const View& v : votes) confidence_sum += v.confidence;
    double overall_confidence = confidence_sum / (double)votes.size();

    // 11. Reasoning lines.
    nb::object reasoning = attr(self, "_generate_reasoning")(votes_in, verdict, score_obj);

    // 12. Vote summary.
    long block = 0, suspicious = 0, allow = 0;
    // An unrecognised vote appears only in total_layers, so the three counts can add up to less.
    for (const View& v : votes) {
        if (v.vote == "BLOCK") ++block;
        else if (v.vote == "SUSPICIOUS") ++suspicious;
        else if (v.vote == "ALLOW") ++allow;
    }
    nb::dict summary;
    summary["block_votes"] = block;
    summary["suspicious_votes"] = suspicious;
    summary["allow_votes"] = allow;
    summary["total_layers"] = (long)votes.size();
    summary["agreement_level"] = calculate_agreement(votes_in);

    decision["verdict"] = verdict;
    decision["threat_level"] = level;
    // The score stays the plain weighted mean even when a rule changed the verdict: a lone
    // behavioral BLOCK can report 10.0 with CHALLENGE.
    decision["score"] = score_obj;
    decision["confidence"] = overall_confidence;
    decision["layer_consensus"] = summary;
    // Keeps the first five in vote order, not the most severe.
    decision["threats"] = head(threats, 5);
    decision["reasoning"] = reasoning;
    return decision;
}

}  // namespace council
