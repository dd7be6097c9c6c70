// The fallback orchestrator's analysis: each present component in turn, an
// additive point score, a verdict with a corroboration rule, and votes.
#include <string_view>

#include "engine/tavrin/fallback.hpp"

namespace tavrin {

namespace {

// Running state of one analysis. The score_ functions only add to it; so_analyze turns the points
// into a verdict and may clear all three fields under the corroboration rule.
struct Tally {
    double points = 0.0;
    nb::list threats;
    nb::list reasoning;
};

// Uses the host's own equality, so the level may be a plain string or another object that compares
// equal to one.
bool eq(nb::handle a, const char* b) { return a.equal(nb::str(b)); }
// The comparison runs in the host, so the value may be an int, a float or another number type.
// Write thresholds as 60L or 0.7: a plain int literal converts equally well to both overloads and
// does not compile.
bool ge(nb::handle a, double b) { return a >= nb::float_(b); }
bool ge(nb::handle a, long b) { return a >= nb::int_(b); }

// A score as the reasoning lines show it: no decimal places.
nb::str whole(nb::handle x) { return nb::borrow<nb::str>(builtins().attr("format")(x, ".0f")); }

// HIGH and CRITICAL weigh the same. MEDIUM adds points but no threat or reasoning line, and other
// levels add nothing.
void score_pattern(Tally& t, nb::handle r) {
    nb::object level = r.attr("threat_level");
    if (eq(level, "HIGH") || eq(level, "CRITICAL")) {
        t.points += 30;
        t.threats.attr("extend")(r.attr("matched_categories"));
        t.reasoning.append(join_text({nb::str("Pattern match: "), level}));
    } else if (eq(level, "MEDIUM")) {
        t.points += 15;
    }
}

// Both limits are inclusive: 60 gives 25 points with a threat entry, 59.9 gives 10 points without
// one. A score of 72.6 is shown as "73%".
void score_semantic(Tally& t, nb::handle r) {
    nb::object s = r.attr("semantic_score");
    if (ge(s, 60L)) {
        t.points += 25;
        t.threats.append("semantic_threat");
        t.reasoning.append(join_text({nb::str("Semantic threat detected ("), whole(s), nb::str("%)")}));
    } else if (ge(s, 30L)) {
        t.points += 10;
    }
}

void score_behavioral(Tally& t, nb::handle r) {
    nb::object s = r.attr("anomaly_score");
    if (ge(s, 60L)) {
        t.points += 20;
        t.threats.append("behavioral_anomaly");
        t.reasoning.append(join_text({nb::str("Behavioral anomaly detected ("), whole(s), nb::str("%)")}));
    } else if (ge(s, 30L)) {
        t.points += 8;
    }
}

// The probability is on a 0 to 1 scale, unlike the other scores, and is multiplied by 100 only for
// the text: 0.72 adds 35 points and reads "72%".
void score_ml(Tally& t, nb::handle r) {
    nb::object p = r.attr("threat_probability");
    if (ge(p, 0.7)) {
        t.points += 35;
        t.threats.append("ml_threat");
        t.reasoning.append(join_text({nb::str("ML detected threat ("), whole(p * nb::int_(100)), nb::str("%)")}));
    } else if (ge(p, 0.5)) {
        t.points += 15;
    }
}

// The upper band gives 50 points, enough for BLOCK without help from another component. The middle
// band leaves a reasoning line as well, though no threat entry: a score of 40 for "de" reads
// "Multilingual concern [DE]: 40%".
void score_multilingual(Tally& t, nb::handle r, nb::handle language) {
    nb::object s = r.attr("score");
    if (ge(s, 70L)) {
        t.points += 50;
        t.threats.append("multilingual_threat");
        nb::object lang = language.attr("upper")();
        t.reasoning.append(join_text({nb::str("Multilingual threat ["), lang, nb::str("]: "), r.attr("verdict"),
                                 nb::str(" ("), whole(s), nb::str("%)")}));
    } else if (ge(s, 35L)) {
        t.points += 20;
        nb::object lang = language.attr("upper")();
        t.reasoning.append(join_text({nb::str("Multilingual concern ["), lang, nb::str("]: "), whole(s), nb::str("%")}));
    }
}

void turn_failed(const char* prefix, nb::handle error) { pyrt::print(concat(nb::str(prefix), text_of(error))); }

// Reads with a default because so_analyze stores a result before scoring it, so an object lacking
// the expected attribute can still reach concerns and vote_of.
nb::object field(nb::handle r, const char* name, nb::handle dflt) { return pyrt::getattr_or(r, name, dflt); }

// Concerns a stored result raises, for the corroboration rule.
int concerns(std::string_view key, nb::handle r) {
    if (key == "pattern") {
        nb::object level = field(r, "threat_level", nb::str("NONE"));
        return !(eq(level, "NONE") || eq(level, "LOW"));
    }
    if (key == "semantic") return ge(field(r, "semantic_score", nb::int_(0)), 30L);
    if (key == "behavioral") return ge(field(r, "anomaly_score", nb::int_(0)), 30L);
    if (key == "ml") return ge(field(r, "threat_probability", nb::int_(0)), 0.5);
    nb::object s = field(r, "score", nb::int_(0));
    return ge(s, 70L) ? 2 : ge(s, 35L) ? 1 : 0;
}

// Repeats the bands of the score_ functions, with the upper one voting BLOCK and the middle one
// CHALLENGE. The vote reflects this component alone and can differ from the final verdict.
const char* vote_of(std::string_view key, nb::handle r) {
    if (key == "pattern") {
        nb::object level = field(r, "threat_level", nb::str("NONE"));
        if (eq(level, "HIGH") || eq(level, "CRITICAL")) return "BLOCK";
        return eq(level, "MEDIUM") ? "CHALLENGE" : "ALLOW";
    }
    auto by = [&](const char* name, double block, double challenge) {
        nb::object s = field(r, name, nb::int_(0));
        return ge(s, block) ? "BLOCK" : ge(s, challenge) ? "CHALLENGE" : "ALLOW";
    };
    if (key == "semantic") return by("semantic_score", 60, 30);
    if (key == "behavioral") return by("anomaly_score", 60, 30);
    if (key == "ml") return by("threat_probability", 0.7, 0.5);
    return by("score", 70, 35);
}

// The answer of an orchestrator whose initialisation failed: its component
// table cannot be trusted, so the analysis fails closed.
nb::object failed_closed(nb::handle error) {
    nb::dict threat;
    threat["category"] = "analysis_error";
    nb::list threats;
    threats.append(threat);
    nb::list reasoning;
    reasoning.append(concat(nb::str("Fallback orchestrator initialization failed \u2014 defaulting to CHALLENGE "
                                    "(fail-closed per Principle 14): "),
                            text_of(error)));
    nb::dict meta;
    meta["fail_closed"] = true;
    meta["error"] = error;
    return make_result(nb::str("CHALLENGE"), nb::str("UNKNOWN"), nb::float_(50.0), nb::float_(0.0), threats,
                       reasoning, nb::int_(0), nb::list(), meta);
}

}  // namespace

// Asks the components in turn, keeps their raw results and adds up points, then derives the
// verdict, applies the corroboration rule and builds the votes. An ordinary error in one component
// is printed and the rest still run.
pyrt::Co so_analyze(nb::object self, nb::object text, nb::object metadata) {
    // The first test keeps strip from being called on None. Text made only of whitespace counts as
    // empty too. The answer goes through the attribute, so an overridden _empty_result is
    // respected.
    if (!pyrt::truthy(text) || !pyrt::truthy(text.attr("strip")()))
        co_return self.attr("_empty_result")("Empty input");
    nb::object init_error = pyrt::getattr_or(self, "_init_error", nb::none());
    if (!init_error.is_none()) co_return failed_closed(init_error);

    double start = wall_clock();
    nb::object analyzers = self.attr("analyzers");
    nb::dict results;
    Tally t;

    if (has_key(analyzers, "pattern")) {
        try {
            nb::object r = analyzers["pattern"].attr("analyze")(text);
            // Stored before scoring, here and for the other components, so a result whose scoring
            // raises still takes part in the concern count, the votes and the confidence.
            results["pattern"] = r;
            score_pattern(t, r);
        } catch (...) {
            turn_failed("Pattern analysis error: ", pyrt::catch_ordinary());
        }
    }
    if (has_key(analyzers, "semantic")) {
        nb::object error;
        try {
            nb::object r = co_await pyrt::await(analyzers["semantic"].attr("analyze")(text));
            results["semantic"] = r;
            score_semantic(t, r);
        } catch (...) {
            error = pyrt::catch_ordinary();
        }
        if (error.is_valid()) turn_failed("Semantic analysis error: ", error);
    }
    if (has_key(analyzers, "behavioral")) {
        try {
            // The behavioral analyzer is given a dict in every case: None, an empty dict or any
            // other type of metadata is replaced by a new empty one.
            nb::object ctx = (PyDict_Check(metadata.ptr()) && pyrt::truthy(metadata)) ? metadata
                                                                                        : nb::object(nb::dict());
            nb::object r = analyzers["behavioral"].attr("analyze")(text, ctx);
            results["behavioral"] = r;
            score_behavioral(t, r);
        } catch (...) {
            turn_failed("Behavioral analysis error: ", pyrt::catch_ordinary());
        }
    }
    if (has_key(analyzers, "ml")) {
        try {
            nb::object r = analyzers["ml"].attr("analyze")(text);
            results["ml"] = r;
            score_ml(t, r);
        } catch (...) {
            turn_failed("ML analysis error: ", pyrt::catch_ordinary());
        }
    }
    nb::object detector = self.attr("_language_detector");
    // Both are needed, since the detector is set separately from the component table and stays
    // None until the multilingual build has created it.
    if (has_key(analyzers, "multilingual") && pyrt::truthy(detector)) {
        nb::object error;
        try {
            nb::object lang = detector.attr("detect")(text);
            // English text and text flagged as adversarial Unicode skip this component. It then
            // has no entry in results, so it casts no vote and does not add to the confidence.
            if (!pyrt::truthy(lang.attr("is_english")) && !pyrt::truthy(lang.attr("is_adversarial_unicode"))) {
                nb::object language = lang.attr("language");
                nb::object r = co_await pyrt::await(analyzers["multilingual"].attr("analyze")(text, language));
                results["multilingual"] = r;
                score_multilingual(t, r, language);
            }
        } catch (...) {
            error = pyrt::catch_ordinary();
        }
        if (error.is_valid()) turn_failed("Multilingual analysis error: ", error);
    }

    double elapsed_ms = (wall_clock() - start) * 1000.0;
    const char* verdict = "ALLOW";
    const char* level = t.points > 0 ? "LOW" : "NONE";
    // Pattern HIGH (30) with a semantic score of 65 (25) makes 55, so BLOCK and HIGH; a
    // probability of 0.8 on top adds 35, and 90 is CRITICAL. From 20 points the verdict is
    // CHALLENGE, and 1 to 19 points stay ALLOW with level LOW.
    if (t.points >= 50) {
        verdict = "BLOCK";
        level = t.points >= 70 ? "CRITICAL" : "HIGH";
    } else if (t.points >= 20) {
        verdict = "CHALLENGE";
        level = "MEDIUM";
    }

    int count = 0;
    nb::list votes;
    for (auto [k, r] : results) {
        std::string key = nb::cast<std::string>(k);
        count += concerns(key, r);
    }
    // Pattern HIGH alone gives 30 points and CHALLENGE but only one concern, so it is reset to
    // ALLOW with no points or threats. A multilingual score of 72 counts as two and keeps its
    // BLOCK. A total that was already ALLOW keeps its points and its LOW level.
    if (count < 2 && std::string_view(verdict) != "ALLOW") {
        verdict = "ALLOW";
        level = "NONE";
        t.points = 0.0;
        t.threats = nb::list();
        t.reasoning = nb::list();
        t.reasoning.append(join_text({nb::str("No corroborating signals \u2014 single-layer concern ("),
                                 nb::str(std::to_string(count).c_str()), nb::str("/4) insufficient for action.")}));
    }
    // The votes come from the stored results, not from the tally, so they still show a component's
    // concern after the reset above.
    for (auto [k, r] : results) {
        std::string key = nb::cast<std::string>(k);
        votes.append(h(names().Vote)(k, vote_of(key, r)));
    }

    nb::list threats;
    for (nb::handle c : t.threats) {
        nb::dict item;
        // Each category is wrapped in a dict of its own, the shape simple_threat_check and
        // failed_closed use as well.
        item["category"] = c;
        threats.append(item);
    }
    if (nb::len(t.reasoning) == 0) t.reasoning.append("No threats detected");
    size_t n = nb::len(results);
    nb::dict meta;
    meta["analyzers_used"] = list_of(results);
    meta["layers_active"] = n;
    // A quarter for each component that returned a result, capped at one: three give 0.75, four or
    // five give 1.0, none gives 0.0. It measures coverage, not how far the components agree.
    double confidence = 0.25 * (double)n < 1.0 ? 0.25 * (double)n : 1.0;
    co_return make_result(nb::str(verdict), nb::str(level), nb::float_(t.points), nb::float_(confidence), threats,
                          t.reasoning, nb::float_(elapsed_ms), votes, meta);
}

}  // namespace tavrin
