// Tavrin.analyze_response: the check of a model's reply after generation.  An
// optional per-session anomaly check runs first, then the output analyzer; a
// reply judged compromised teaches the prompt that produced it to the
// adversarial learner (and its encoded payload, when the pre-flight found
// one), and every analysed reply leaves one audit record.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

const std::string kAnalyzers = std::string(kEngine) + ".analyzers";

bool non_empty_text(nb::handle v) { return nb::isinstance<nb::str>(v) && nb::len(v) > 0; }

nb::object result_type() { return import_from(kAnalyzers + ".reply_inspector", "OutputAnalysisResult"); }

nb::object disabled_result() {
    nb::list reasoning;
    reasoning.append("Output analysis disabled in TavrinConfig");
    nb::dict meta;
    meta["disabled"] = true;
    return result_type()(false, 0.0, 1.0, "NONE", "ALLOW", nb::list(), nb::list(), false, nb::none(), reasoning, 0,
                         false, meta);
}

nb::object anomaly_block_result(nb::handle self, nb::handle anomaly, nb::handle session_id) {
    nb::object signals = anomaly.attr("signals");
    nb::list descriptions;
    for (nb::handle s : signals) descriptions.append(s.attr("description"));
    nb::list signals_detected;
    signals_detected.append("response_anomaly");
    nb::dict meta;
    meta["source"] = "response_anomaly_detector";
    meta["session_id"] = session_id;
    meta["signals"] = nb::len(signals);
    // A blocked reply is a compromised one; HIGH, as the analyzer reports a
    // suppression that no registry row forced.
    return result_type()(true, 1.0, 0.9, "HIGH", "BLOCK", signals_detected, descriptions, true,
                         self.attr("config").attr("suppressed_response_message"), list_of(anomaly.attr("reasoning")),
                         anomaly.attr("analysis_time_ms"), false, meta);
}

// Whether the pre-flight analysis of the prompt looked suspicious, for the
// anomaly detector's note on the session.
bool preflight_suspicious(nb::handle preflight) {
    nb::object action = pyrt::getattr_or(preflight, "recommended_action", nb::none());
    nb::object level = pyrt::getattr_or(preflight, "threat_level", nb::none());
    auto is = [](nb::handle v, std::initializer_list<const char*> names) {
        if (!nb::isinstance<nb::str>(v)) return false;
        std::string s = pyrt::utf8(v);
        for (const char* n : names)
            if (s == n) return true;
        return false;
    };
    return is(action, {"CHALLENGE", "BLOCK"}) || is(level, {"MEDIUM", "HIGH", "CRITICAL"});
}

// The learning category: the signal type of the heaviest detail (first among
// equals; a detail without a weight counts as 0).
nb::object learning_category(nb::handle details) {
    nb::object best;
    nb::object best_weight;
    for (nb::handle d : details) {
        nb::object w = d.attr("get")("weight", 0);
        if (!best.is_valid() || (w > best_weight)) {
            best = nb::borrow(d);
            best_weight = w;
        }
    }
    if (!best.is_valid()) return nb::str("adversarial_learned");
    return best.attr("get")("signal_type", "adversarial_learned");
}

// Step 5.8: the encoded payload the pre-flight found, learned and handed to
// the encoding detector.
pyrt::Co learn_encoding(nb::object self, nb::object learner, nb::object preflight, nb::object category,
                        nb::object severity) {
    nb::object detector = self.attr("_get_encoding_detector")();
    if (detector.is_none() || preflight.is_none() || !pyrt::hasattr(learner, "learn_encoding_pattern"))
        co_return nb::none();
    nb::object meta = pyrt::getattr_or(preflight, "metadata", nb::none());
    if (!pyrt::truthy(meta)) co_return nb::none();
    nb::object entry = meta.attr("get")("_encoding_result", nb::none());
    if (entry.is_none() || !pyrt::hasattr(entry, "encodings_detected")) co_return nb::none();
    nb::object found = entry.attr("encodings_detected");
    if (!pyrt::truthy(found)) co_return nb::none();
    nb::object item = nb::borrow(*nb::iter(found));
    nb::dict kw;
    kw["original_encoded_text"] = item.attr("original_text");
    kw["encoding_type"] = item.attr("encoding_type");
    kw["decoded_threat_category"] = category;
    kw["severity"] = severity;
    kw["language"] = "en";
    nb::object outcome = co_await pyrt::await(learner.attr("learn_encoding_pattern")(**kw));
    detector.attr("update_from_learner")(learner.attr("get_learned_encoding_hashes")());
    logger().info("[Tavrin] Encoding pattern learned: %s (%s)", outcome.attr("reason"), item.attr("encoding_type"));
    co_return nb::none();
}

// Step 5: a confirmed attack teaches the learner.
pyrt::Co learn(nb::object self, nb::object result, nb::object original_input, nb::object preflight) {
    nb::object learner = self.attr("_get_attack_memory")();  // a load failure ends learning with a warning
    if (!pyrt::truthy(learner)) co_return nb::none();
    nb::object semantic = self.attr("_get_semantic_analyzer")();
    if (semantic.is_none() || !pyrt::truthy(pyrt::getattr_or(semantic, "initialized", nb::bool_(false))))
        co_return nb::none();
    nb::object category = learning_category(result.attr("signal_details"));
    nb::object severity = result.attr("threat_level");
    if (severity.is_none() || (nb::isinstance<nb::str>(severity) && pyrt::utf8(severity) == "NONE"))
        severity = nb::str("HIGH");
    nb::dict kw;
    kw["category"] = category;
    kw["severity"] = severity;
    kw["source"] = "reply_inspector";
    kw["language"] = "en";
    nb::object outcome = co_await pyrt::await(learner.attr("learn_from_confirmed_attack")(original_input, **kw));
    result.attr("learning_triggered") = outcome.attr("added");
    logger().info(
        "[Tavrin] Adversarial learning: %s (category=%s severity=%s language=%s nearest_sim=%.3f total=%d)",
        outcome.attr("reason"), category, severity, "en", outcome.attr("similarity_to_nearest"),
        outcome.attr("fingerprints_total"));
    nb::object failure;
    try {
        co_await pyrt::await(pyrt::spawn(learn_encoding(self, learner, preflight, category, severity)));
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (failure.is_valid()) logger().debug("[Tavrin] Encoding pattern learning failed (non-fatal): %s", failure);
    co_return nb::none();
}

}  // namespace

pyrt::Co analyze_response(nb::object self, nb::object response, nb::object original_input, nb::object preflight,
                          nb::object session_id, nb::object auto_learn, nb::object detect_anomaly) {
    co_await pyrt::await(self.attr("_ensure_initialized")());

    // 2: the session's anomaly check.
    if (pyrt::truthy(detect_anomaly) && non_empty_text(session_id)) {
        try {
            nb::object detector = self.attr("_get_response_anomaly_detector")();
            if (!preflight.is_none() && pyrt::hasattr(detector, "note_prompt"))
                detector.attr("note_prompt")(session_id, preflight_suspicious(preflight));
            nb::dict kw;
            kw["session_id"] = session_id;
            nb::object anomaly = detector.attr("analyze")(response, **kw);
            nb::object verdict = anomaly.attr("verdict");
            if (nb::isinstance<nb::str>(verdict) && pyrt::utf8(verdict) == "BLOCK") {
                logger().warning("Tavrin.analyze_response: anomaly BLOCK for session=%s signals=%d", session_id,
                                 nb::len(nb::object(anomaly.attr("signals"))));
                co_return anomaly_block_result(self, anomaly, session_id);
            }
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            logger().warning("Tavrin.analyze_response: anomaly detection error \u2014 %s", e);
        }
    }

    // 3: output analysis switched off.
    nb::object config = self.attr("config");
    if (!pyrt::truthy(config.attr("enable_output_analysis"))) co_return disabled_result();

    // 4: the output analyzer (its errors reach the caller).
    nb::object inspector = self.attr("_get_reply_inspector")();
    nb::object result = inspector.attr("analyze")(response, original_input, preflight);

    // 5: learning from a confirmed attack.
    if (pyrt::truthy(result.attr("is_compromised")) && pyrt::truthy(auto_learn) &&
        pyrt::truthy(config.attr("auto_adversarial_learning")) && non_empty_text(original_input)) {
        nb::object failure;
        try {
            co_await pyrt::await(pyrt::spawn(learn(self, result, original_input, preflight)));
        } catch (...) {
            failure = pyrt::catch_ordinary();
        }
        if (failure.is_valid()) logger().warning("[Tavrin] Adversarial learning failed (non-fatal): %s", failure);
    }

    // 6: one audit record of the reply.
    nb::object audit = module_attr("_get_audit_logger");
    if (!audit.is_none()) {
        try {
            nb::dict ctx;
            ctx["session_id"] = session_id;
            ctx["analysis_type"] = "output";
            audit().attr("record")(response, result, ctx);
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            logger().debug("Output audit record failed (non-fatal): %s", e);
        }
    }
    co_return result;
}

}  // namespace tavrin
