// Vote adapter of the multilingual layer, which judges non-English text; an
// adversarial learner offered in the context contributes the fingerprints it
// learned in the detected language.
#include "council.hpp"

namespace council {

using namespace nb::literals;

// The language result steers three things: which learned fingerprints are fetched, which language
// the component is told to judge in, and what the details report. Detection itself has already
// happened before this call.
pyrt::Co vote_multilingual(nb::object self, nb::object text, nb::object metadata, nb::object lang_result) {
    double start = wall_seconds();

    // Learned fingerprints never cost the vote: any failure is only noted.
    nb::object learned = nb::none();
    // The assignment to learned is the last step in the block, so a failure at any point leaves it
    // None and the analysis goes on without fingerprints.
    try {
        nb::object memory = map_get(metadata, "_attack_memory");
        if (!memory.is_none() && pyrt::hasattr(memory, "get_multilingual_fingerprints"))
            learned = attr(memory, "get_multilingual_fingerprints")("language"_a = attr(lang_result, "language"));
    } catch (...) {
        log_fmt(pyrt::DEBUG, "[MultilangVote] Could not fetch learned fingerprints: %s", pyrt::catch_ordinary());
    }

    nb::object source_type = map_get(metadata, "source_type", nb::str("user_input"));
    // This await stands outside the try block above: a failure of the analysis itself reaches the
    // caller, while a failure of the fingerprint lookup does not.
    nb::object result = co_await pyrt::await(layer_at(self, "multilingual")
                                                 .attr("analyze")("text"_a = text,
                                                                  "language"_a = attr(lang_result, "language"),
                                                                  "learned_fingerprints"_a = learned,
                                                                  "source_type"_a = source_type));
    // Includes the fingerprint lookup as well as the analysis.
    nb::object ms = py_float((wall_seconds() - start) * 1000);

    nb::object verdict = attr(result, "verdict");
    // CHALLENGE becomes SUSPICIOUS, and a verdict other than the two tested becomes ALLOW. The
    // component's confidence is passed on unscaled in all three cases.
    const char* vote = eq(verdict, "BLOCK") ? "BLOCK" : eq(verdict, "CHALLENGE") ? "SUSPICIOUS" : "ALLOW";

    nb::object matches = attr(result, "matches");
    nb::list top;
    // Five matches at most are described, while the "matches" entry below counts them all: with
    // twelve matches the details hold the number 12 and five descriptions.
    for (nb::handle m : nb::iter(head(matches, 5))) {
        nb::dict d;
        d["category"] = attr(m, "category");
        d["similarity"] = attr(m, "similarity");
        d["source"] = attr(m, "source");
        top.append(d);
    }
    nb::dict details;
    details["language"] = attr(lang_result, "language");
    details["lang_confidence"] = attr(lang_result, "confidence");
    details["multilingual_score"] = attr(result, "score");
    details["verdict"] = attr(result, "verdict");
    details["is_threat"] = attr(result, "is_threat");
    details["model_used"] = attr(result, "model_used");
    details["matches"] = length(matches);
    details["top_threats"] = top;
    co_return make_vote(nb::str("multilingual"), nb::str(vote), attr(result, "confidence"),
                        weight_of(self, "multilingual"), details, ms);
}

}  // namespace council
