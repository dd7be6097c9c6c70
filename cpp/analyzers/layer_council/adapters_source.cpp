// Vote adapters of the source and session layers: indirect injection (weighs
// the text by its origin), context poisoning (follows a conversation turn by
// turn) and automated scanning (recognises probing across a session).
#include "council.hpp"

namespace council {

using namespace nb::literals;

namespace {

// Unrounded.
nb::object elapsed_ms(double start) { return py_float((wall_seconds() - start) * 1000); }

// [{"type": s.signal_type, "severity": s.severity} for s in signals[:3]]
nb::list signal_maps(nb::handle signals) {
    // Takes the first three signals in the order given, without sorting by severity.
    nb::list out;
    for (nb::handle s : nb::iter(head(signals, 3))) {
        nb::dict d;
        d["type"] = attr(s, "signal_type");
        d["severity"] = attr(s, "severity");
        out.append(d);
    }
    return out;
}

// The categories of the patterns votes among `votes`, each once, in the order
// they first appear.
nb::list upstream_categories(nb::handle votes) {
    // The dict serves as an ordered set, since Python dicts keep insertion order and a repeated
    // key keeps its first place: votes with [a, b] and [b, c] give [a, b, c]. The categories must
    // therefore be hashable.
    nb::dict seen;
    for (nb::handle v : nb::iter(votes)) {
        if (!eq(attr(v, "layer"), "patterns")) continue;
        for (nb::handle c : nb::iter(map_get(attr(v, "details"), "categories", nb::list()))) seen[c] = nb::none();
    }
    return nb::list(seen.keys());
}

// Python's min(max(c, lo), hi) on the component's confidence.
nb::object clamp(nb::handle c, double lo, double hi) { return min_obj(max_obj(c, py_float(lo)), py_float(hi)); }

}  // namespace

// Resolves where the text came from, lets the component weigh the text by that origin, and maps
// the verdict to a vote.
static nb::object indirect_vote(nb::handle self, nb::handle text, nb::handle metadata) {
    double start = wall_seconds();
    nb::object source_type_cls = resolve("SourceType");
    nb::object source_type;
    // Calling the class looks the value up. A value it does not know raises ValueError and is
    // treated as UNKNOWN, so an unfamiliar origin does not cost the vote; any other exception is
    // passed on.
    try {
        source_type = source_type_cls(map_get(metadata, "source_type", nb::str("user_direct")));
    } catch (nb::python_error& e) {
        if (!e.matches(PyExc_ValueError)) throw;
        source_type = attr(source_type_cls, "UNKNOWN");
    }
    nb::object result = attr(layer_at(self, "indirect"), "analyze")(text, source_type);
    nb::object ms = elapsed_ms(start);

    nb::object verdict = attr(result, "verdict");
    const char* vote;
    nb::object confidence;
    // The adverse votes use fixed confidences, and the component's own counts only for ALLOW,
    // where it is held between 0.5 and 0.85: 0.2 becomes 0.5, 0.95 becomes 0.85.
    if (eq(verdict, "BLOCK")) {
        vote = "BLOCK", confidence = py_float(0.9);
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = py_float(0.75);
    } else {
        vote = "ALLOW", confidence = clamp(attr(result, "confidence"), 0.5, 0.85);
    }

    nb::object signals = attr(result, "signals");
    nb::dict details;
    details["raw_score"] = attr(result, "raw_score");
    details["adjusted_score"] = attr(result, "adjusted_score");
    details["verdict"] = attr(result, "verdict");
    details["source_type"] = attr(source_type, "value");
    details["source_multiplier"] = attr(result, "source_multiplier");
    details["is_indirect_injection"] = attr(result, "is_indirect_injection");
    // Counts all signals, while "top_threats" below shows three at most.
    details["signals_found"] = length(signals);
    details["obfuscation_detected"] = attr(result, "obfuscation_detected");
    details["top_threats"] = signal_maps(signals);
    return make_vote(nb::str("indirect"), nb::str(vote), confidence, weight_of(self, "indirect"), details, ms);
}

// Coroutine form of indirect_vote, which does not suspend; this frame's objects keep its handles
// valid.
pyrt::Co vote_indirect(nb::object self, nb::object text, nb::object metadata) {
    co_return indirect_vote(self, text, metadata);
}

// Condenses the earlier votes into one score, one category list and one verdict for this turn,
// then hands them with the text to the component under a session key. It must therefore run after
// the layers whose votes it is to take into account.
static nb::object context_vote(nb::handle self, nb::handle text, nb::handle metadata, nb::handle previous_votes) {
    double start = wall_seconds();

    // Session key: user and session, or a fresh key that shares no history.
    nb::object session_id = map_get(metadata, "session_id");
    // The user is part of the key, so two users with the same session_id get separate histories:
    // u1 and s1 give "u1:s1", and a missing user gives "anon:s1". Without a session_id the user is
    // left out and a new uuid makes the key unique.
    nb::object user_id = map_get(metadata, "user_id");
    if (!pyrt::truthy(user_id)) user_id = nb::str("anon");
    Text key;
    if (pyrt::truthy(session_id))
        key << user_id << ":" << session_id;
    else
        key << "ephemeral:" << uuid4_hex();

    // What the earlier layers said about this turn.
    nb::object score = py_float(0.0);
    nb::list categories;
    // Climbs from ALLOW through CHALLENGE to BLOCK over the loop and does not come back down, so
    // the order of the votes has no effect on it.
    const char* turn_verdict = "ALLOW";
    static PyObject* hundred = PyLong_FromLong(100);  // kept for the process
    // Every vote counts towards the turn's verdict, but only the patterns and ml layers supply a
    // score, and only patterns supplies categories.
    for (nb::handle v : nb::iter(previous_votes)) {
        nb::object layer = attr(v, "layer");
        if (eq(layer, "patterns")) {
            nb::object details = attr(v, "details");
            nb::object s = map_get(details, "threat_score", nb::int_(0));
            if (gt(s, score)) score = s;
            for (nb::handle c : nb::iter(map_get(details, "categories", nb::list()))) categories.append(c);
        } else if (eq(layer, "ml")) {
            // The probability is multiplied by 100 to compare it with the patterns score: a
            // threat_score of 70 and a probability of 0.75 give a turn score of 75. The maximum is
            // kept, not a sum.
            nb::object s = mul(map_get(attr(v, "details"), "threat_probability", nb::int_(0)), hundred);
            if (gt(s, score)) score = s;
        }
        nb::object vote = attr(v, "vote");
        // SUSPICIOUS is translated to CHALLENGE, the word the components use in their verdicts,
        // and applies only while nothing stronger has been seen.
        if (eq(vote, "BLOCK"))
            turn_verdict = "BLOCK";
        else if (eq(vote, "SUSPICIOUS") && std::string_view(turn_verdict) == "ALLOW")
            turn_verdict = "CHALLENGE";
    }
    // Removes duplicates while keeping the order of first appearance, by the same dict technique
    // as upstream_categories.
    nb::dict distinct;
    for (nb::handle c : categories) distinct[c] = nb::none();

    nb::object source_type = map_get(metadata, "source_type", nb::str("user_direct"));
    nb::object result = call_kw(attr(layer_at(self, "context"), "analyze"), {},
                                {{"text", text},
                                 {"session_id", key.str()},
                                 {"turn_threat_score", score},
                                 {"turn_threat_categories", nb::list(distinct.keys())},
                                 {"turn_verdict", interned(turn_verdict)},
                                 {"source_type", source_type}});
    nb::object ms = elapsed_ms(start);

    nb::object verdict = attr(result, "verdict");
    const char* vote;
    nb::object confidence;
    // Fixed confidences for the adverse votes, slightly lower than those of the indirect layer.
    // For ALLOW the component's confidence is held between 0.4 and 0.8, so 0.9 becomes 0.8.
    if (eq(verdict, "BLOCK")) {
        vote = "BLOCK", confidence = py_float(0.85);
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = py_float(0.7);
    } else {
        vote = "ALLOW", confidence = clamp(attr(result, "confidence"), 0.4, 0.8);
    }

    nb::dict details;
    // The strings are attribute names on the result and keys in the details at once; each must
    // exist on the result.
    for (const char* k : {"poisoning_score", "verdict", "trajectory", "window_depth", "is_poisoning_detected"})
        details[k] = result.attr(k);
    details["signals"] = head(attr(result, "signals"), 3);
    return make_vote(nb::str("context"), nb::str(vote), confidence, weight_of(self, "context"), details, ms);
}

// Coroutine form of context_vote, which runs through without suspending.
pyrt::Co vote_context(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes) {
    co_return context_vote(self, text, metadata, previous_votes);
}

// Gives the component the text, the session and the categories the patterns layer already found,
// then maps its verdict. The remaining earlier votes are not consulted.
static nb::object scanner_vote(nb::handle self, nb::handle text, nb::handle metadata, nb::handle previous_votes) {
    double start = wall_seconds();
    // An absent session_id is passed as "default", where context_vote would make up a fresh key.
    nb::object session = map_get(metadata, "session_id", nb::str("default"));
    nb::list upstream = upstream_categories(previous_votes);
    nb::object result = call_kw(attr(layer_at(self, "scanner"), "analyze"), {},
                                {{"text", text}, {"session_id", session}, {"upstream_categories", upstream}});
    nb::object ms = elapsed_ms(start);

    nb::object verdict = attr(result, "verdict");
    nb::object confidence = attr(result, "confidence");
    const char* vote;
    // BLOCK keeps the component's confidence, CHALLENGE is scaled by 0.9 so that 0.8 becomes 0.72,
    // and ALLOW is capped at 0.75 with no floor.
    if (eq(verdict, "BLOCK")) {
        vote = "BLOCK";
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS";
        confidence = mul(confidence, py_float(0.9));
    } else {
        vote = "ALLOW";
        confidence = min_obj(confidence, py_float(0.75));
    }

    nb::dict details;
    for (const char* k : {"scan_score", "verdict", "is_scan_detected", "session_requests", "similarity_to_prev"})
        details[k] = result.attr(k);
    details["templates_matched"] = head(attr(result, "templates_matched"), 3);
    details["top_threats"] = signal_maps(attr(result, "signals"));
    return make_vote(nb::str("scanner"), nb::str(vote), confidence, weight_of(self, "scanner"), details, ms);
}

// Coroutine form of scanner_vote; there is no co_await, so the handles stay valid until it
// returns.
pyrt::Co vote_scanner(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes) {
    co_return scanner_vote(self, text, metadata, previous_votes);
}

}  // namespace council
