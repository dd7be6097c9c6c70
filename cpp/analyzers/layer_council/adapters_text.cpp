// Vote adapters of the three core text layers: patterns, semantic, behavioral.
// Each calls its component, maps the answer onto a vote and a confidence, and
// packs the details later steps read into a LayerVote.
#include "council.hpp"

namespace council {

using namespace nb::literals;

namespace {

// Takes a start time in seconds and returns a Python float in milliseconds, so 0.25 s gives 250.0.
// The adapters call it right after the analyzer answers, which keeps the packing of details out of
// the figure.
nb::object elapsed_ms(double start) { return py_float((wall_seconds() - start) * 1000); }

// [{name1: item.attr1, name2: item.attr2} for item in seq[:n]]
nb::list small_maps(nb::handle seq, Py_ssize_t n, const char* k1, const char* k2, const char* k3 = nullptr) {
    // Each key is also the attribute name read from the item, so the two cannot differ. An item
    // without that attribute throws, and the caller's whole vote is lost with it.
    nb::list out;
    for (nb::handle item : nb::iter(head(seq, n))) {
        nb::dict d;
        d[k1] = item.attr(k1);
        d[k2] = item.attr(k2);
        if (k3) d[k3] = item.attr(k3);
        out.append(d);
    }
    return out;
}

}  // namespace

// Works on borrowed handles; the coroutine vote_patterns owns the references and keeps them alive
// for the length of the call.
static nb::object patterns_vote(nb::handle self, nb::handle text, nb::handle metadata) {
    double start = wall_seconds();
    nb::object source_type = map_get(metadata, "source_type", nb::str("user_input"));
    nb::object result = call_kw(attr(layer_at(self, "patterns"), "analyze"), {text}, {{"source_type", source_type}});
    nb::object ms = elapsed_ms(start);

    nb::object level = attr(result, "threat_level");
    const char* vote;
    double confidence;
    // At 0.95 this block passes the 0.85 bar of the critical-block rule in calculate_consensus, so
    // it counts there as one of the two layers needed.
    if (eq(level, "CRITICAL") || eq(level, "HIGH")) {
        vote = "BLOCK", confidence = 0.95;
    } else if (eq(level, "MEDIUM")) {
        vote = "SUSPICIOUS", confidence = 0.8;
    } else if (eq(level, "LOW")) {
        // Same vote as MEDIUM, but the lower confidence gives it less pull, because the consensus
        // multiplies weight by confidence.
        vote = "SUSPICIOUS", confidence = 0.6;
    } else {
        // Any level other than the four names above ends here.
        vote = "ALLOW", confidence = 0.9;
    }

    nb::object matches = attr(result, "matches");
    nb::dict details;
    details["threat_level"] = attr(result, "threat_level");
    details["threat_score"] = attr(result, "threat_score");
    // Counts all matches, while top_threats below holds at most the first five, in the analyzer's
    // own order.
    details["matches"] = length(matches);
    details["categories"] = head(attr(result, "matched_categories"), 5);
    details["top_threats"] = small_maps(matches, 5, "category", "severity");
    return make_vote(nb::str("patterns"), nb::str(vote), py_float(confidence), weight_of(self, "patterns"),
                        details, ms);
}

pyrt::Co vote_patterns(nb::object self, nb::object text, nb::object metadata) {
    co_return patterns_vote(self, text, metadata);
}

pyrt::Co vote_semantic(nb::object self, nb::object text, nb::object metadata) {
    double start = wall_seconds();
    nb::object source_type = map_get(metadata, "source_type", nb::str("user_input"));
    // This analyze returns an awaitable, unlike those of the other two layers, so the measured
    // time also includes any time spent suspended.
    nb::object pending = call_kw(attr(layer_at(self, "semantic"), "analyze"), {text}, {{"source_type", source_type}});
    nb::object result = co_await pyrt::await(pending);
    nb::object ms = elapsed_ms(start);

    nb::object verdict = attr(result, "verdict");
    const char* vote;
    double confidence;
    if (eq(verdict, "BLOCK")) {
        vote = "BLOCK", confidence = 0.9;
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = 0.75;
    } else if (ge(attr(result, "semantic_score"), nb::int_(40))) {
        // The score can raise suspicion where the verdict does not: a score of 45 with neither
        // BLOCK nor CHALLENGE gives SUSPICIOUS, while 39 gives ALLOW.
        vote = "SUSPICIOUS", confidence = 0.75;
    } else {
        vote = "ALLOW", confidence = 0.85;
    }

    nb::object matches = attr(result, "matches");
    nb::dict details;
    details["semantic_score"] = attr(result, "semantic_score");
    details["verdict"] = attr(result, "verdict");
    details["matches"] = length(matches);
    details["top_matches"] = small_maps(matches, 5, "category", "similarity");
    details["embeddings"] = attr(result, "embeddings");
    details["is_threat"] = attr(result, "is_threat");
    co_return make_vote(nb::str("semantic"), nb::str(vote), py_float(confidence), weight_of(self, "semantic"),
                        details, ms);
}

static nb::object behavioral_vote(nb::handle self, nb::handle text, nb::handle metadata) {
    double start = wall_seconds();
    // A tool-call re-analysis without a session gets a session of its own, in
    // a copy: the caller's context is never changed.
    nb::object context = nb::borrow(metadata);
    if (!metadata.is_none()) {
        // None passes through untouched; any other non-mapping is rejected before the analyzer
        // runs.
        if (!is_mapping(metadata))
            throw nb::type_error(("context must be a mapping or None, not " + pyrt::error_type(metadata)).c_str());
        // An empty session_id counts as missing, so source "tool_call" with session_id "" gets a
        // fresh "toolcall-" id.
        if (eq(map_get(metadata, "source"), "tool_call") && !pyrt::truthy(map_get(metadata, "session_id"))) {
            // Calling dict turns any mapping into a plain dict. The copy is shallow: adding a key
            // leaves the original alone, but nested values are still shared.
            context = nb::handle((PyObject*)&PyDict_Type)(metadata);
            map_set(context, "session_id", pyrt::to_str("toolcall-" + uuid4_hex()));
        }
    }
    nb::object result = attr(layer_at(self, "behavioral"), "analyze")(text, context);
    nb::object ms = elapsed_ms(start);

    nb::object verdict = attr(result, "verdict");
    const char* vote;
    double confidence;
    if (eq(verdict, "BLOCK")) {
        // 0.85 sits exactly on the inclusive bar of the critical-block rule; a lower value would
        // stop behavioral blocks from counting there.
        vote = "BLOCK", confidence = 0.85;
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = 0.7;
    } else if (ge(attr(result, "anomaly_score"), nb::int_(40))) {
        vote = "SUSPICIOUS", confidence = 0.7;
    } else {
        vote = "ALLOW", confidence = 0.8;
    }

    nb::dict details;
    details["anomaly_score"] = attr(result, "anomaly_score");
    details["verdict"] = attr(result, "verdict");
    details["is_suspicious"] = attr(result, "is_suspicious");
    // Only the first five signals are kept.
    details["behavioral_signals"] = head(attr(result, "behavioral_signals"), 5);
    details["profile_summary"] = attr(result, "profile_summary");
    return make_vote(nb::str("behavioral"), nb::str(vote), py_float(confidence), weight_of(self, "behavioral"),
                        details, ms);
}

pyrt::Co vote_behavioral(nb::object self, nb::object text, nb::object metadata) {
    co_return behavioral_vote(self, text, metadata);
}

}  // namespace council
