// The ML layer's adapter and the three feature maps it hands to the engine:
// behavioral and semantic data from the earlier votes, technical data from the
// analysis context.
#include "council.hpp"

namespace council {

namespace {

// The first vote of `layer` in the list, or null.
nb::object first_vote(nb::handle votes, const char* layer) {
    // The scan stops at the first match, so later votes of the same layer are ignored. The borrow
    // takes a reference of its own, which lets the result outlive the loop.
    for (nb::handle v : nb::iter(votes))
        if (eq(attr(v, "layer"), layer)) return nb::borrow(v);
    // A null object, not Python's None: callers must test is_valid() before they read an
    // attribute.
    return nb::object();
}

}  // namespace

// Gives an empty dict when no behavioral vote was cast, so the engine gets a map without keys
// rather than one full of defaults. Once a vote exists, each detail it lacks is filled with a
// neutral default.
nb::dict extract_behavioral_data(nb::handle votes) {
    nb::dict out;
    nb::object v = first_vote(votes, "behavioral");
    if (!v.is_valid()) return out;
    nb::object d = attr(v, "details");
    out["profile_summary"] = map_get(d, "profile_summary", nb::dict());
    // A constant empty dict; nothing from the vote goes into this key.
    out["analysis"] = nb::dict();
    out["anomaly_score"] = map_get(d, "anomaly_score", nb::int_(0));
    out["confidence"] = attr(v, "confidence");
    out["is_suspicious"] = map_get(d, "is_suspicious", nb::bool_(false));
    out["behavioral_signals"] = map_get(d, "behavioral_signals", nb::list());
    return out;
}

// Follows the same rule as the behavioral map: no semantic vote, empty dict. The confidence is
// read from the vote itself, the rest from its details, where the matches are stored under
// "top_matches" and renamed here.
nb::dict extract_semantic_data(nb::handle votes) {
    nb::dict out;
    nb::object v = first_vote(votes, "semantic");
    if (!v.is_valid()) return out;
    nb::object d = attr(v, "details");
    out["embeddings"] = map_get(d, "embeddings", nb::list());
    out["semantic_score"] = map_get(d, "semantic_score", nb::int_(0));
    out["confidence"] = attr(v, "confidence");
    out["matches"] = map_get(d, "top_matches", nb::list());
    out["verdict"] = map_get(d, "verdict", nb::str("ALLOW"));
    return out;
}

// Does not depend on earlier votes, so all five keys are present on every call. The hour comes
// from the local clock and cannot be set through the metadata; the other four take a default when
// absent.
nb::dict extract_technical_data(nb::handle metadata) {
    nb::dict out;
    out["request_size"] = map_get(metadata, "request_size", nb::int_(100));
    out["time_of_day"] = local_hour();
    out["request_frequency"] = map_get(metadata, "request_frequency", nb::int_(1));
    out["user_agent_anomaly"] = map_get(metadata, "user_agent_anomaly", nb::bool_(false));
    out["rapid_fire_detected"] = map_get(metadata, "rapid_fire_detected", nb::bool_(false));
    return out;
}

// Builds the three feature maps, runs the engine on them and maps its threat level to a vote. The
// extractors are looked up on self rather than called directly, so whatever self carries under
// those names is what runs.
static nb::object ml_vote(nb::handle self, nb::handle text, nb::handle metadata, nb::handle previous_votes) {
    double start = wall_seconds();
    nb::object behavioral = attr(self, "_extract_behavioral_data")(previous_votes);
    nb::object semantic = attr(self, "_extract_semantic_data")(previous_votes);
    nb::object technical = attr(self, "_extract_technical_data")(metadata);
    nb::object prediction = attr(layer_at(self, "ml"), "analyze")(text, behavioral, semantic, technical);
    // Covers feature extraction as well as the prediction, since the clock started before both.
    nb::object ms = py_float((wall_seconds() - start) * 1000);

    nb::object level = attr(prediction, "threat_level");
    nb::object confidence = attr(prediction, "confidence");
    const char* vote;
    // The engine's confidence passes unchanged for BLOCK and ALLOW and is scaled by 0.8 for the
    // middle levels: MEDIUM at 0.5 votes SUSPICIOUS at 0.4. A level outside the four named ones
    // votes ALLOW.
    if (eq(level, "CRITICAL") || eq(level, "HIGH")) {
        vote = "BLOCK";
    } else if (eq(level, "MEDIUM") || eq(level, "LOW")) {
        vote = "SUSPICIOUS";
        confidence = mul(confidence, py_float(0.8));
    } else {
        vote = "ALLOW";
    }

    nb::dict details;
    // Each string serves as both attribute name and details key, so a name added here must exist
    // on the prediction or the lookup raises.
    for (const char* key : {"threat_probability", "threat_level", "is_threat", "model_name", "correction_id",
                            "feature_count"})
        details[key] = prediction.attr(key);
    return make_vote(nb::str("ml"), nb::str(vote), confidence, weight_of(self, "ml"), details, ms);
}

// Gives the synchronous ml_vote the coroutine form of the other adapters. It has no co_await, and
// the objects in this frame keep the handles passed down valid for the whole call.
pyrt::Co vote_ml(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes) {
    co_return ml_vote(self, text, metadata, previous_votes);
}

}  // namespace council
