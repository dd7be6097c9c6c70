// Vote adapter of the multilingual layer, which judges non-English text; an
// adversarial learner offered in the context contributes the fingerprints it
// learned in the detected language.
#include "council.hpp"

namespace council {

using namespace nb::literals;

pyrt::Co vote_multilingual(nb::object self, nb::object text, nb::object metadata, nb::object lang_result) {
    double start = wall_seconds();

    // Learned fingerprints never cost the vote: any failure is only noted.
    nb::object learned = nb::none();
    try {
        nb::object memory = map_get(metadata, "_attack_memory");
        if (!memory.is_none() && pyrt::hasattr(memory, "get_multilingual_fingerprints"))
            learned = memory.attr("get_multilingual_fingerprints")("language"_a = lang_result.attr("language"));
    } catch (...) {
        log_fmt(pyrt::DEBUG, "[MultilangVote] Could not fetch learned fingerprints: %s", pyrt::catch_ordinary());
    }

    nb::object source_type = map_get(metadata, "source_type", nb::str("user_input"));
    nb::object result = co_await pyrt::await(layer_at(self, "multilingual")
                                                 .attr("analyze")("text"_a = text,
                                                                  "language"_a = lang_result.attr("language"),
                                                                  "learned_fingerprints"_a = learned,
                                                                  "source_type"_a = source_type));
    nb::object ms = py_float((wall_seconds() - start) * 1000);

    nb::object verdict = result.attr("verdict");
    const char* vote = eq(verdict, "BLOCK") ? "BLOCK" : eq(verdict, "CHALLENGE") ? "SUSPICIOUS" : "ALLOW";

    nb::object matches = result.attr("matches");
    nb::list top;
    for (nb::handle m : nb::iter(head(matches, 5))) {
        nb::dict d;
        d["category"] = m.attr("category");
        d["similarity"] = m.attr("similarity");
        d["source"] = m.attr("source");
        top.append(d);
    }
    nb::dict details;
    details["language"] = lang_result.attr("language");
    details["lang_confidence"] = lang_result.attr("confidence");
    details["multilingual_score"] = result.attr("score");
    details["verdict"] = result.attr("verdict");
    details["is_threat"] = result.attr("is_threat");
    details["model_used"] = result.attr("model_used");
    details["matches"] = length(matches);
    details["top_threats"] = top;
    co_return make_vote(nb::str("multilingual"), nb::str(vote), result.attr("confidence"),
                        weight_of(self, "multilingual"), details, ms);
}

}  // namespace council
