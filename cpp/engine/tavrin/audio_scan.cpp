// The facade's audio scan: the voice analyzer's verdict on a recording (or a
// video's sound track) as a ThreatAnalysis.  It bypasses the orchestrator,
// the result cache and the audit log; without a loadable voice analyzer it
// answers a fixed ALLOW after a warning.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

// Copy of the caller's context; none or an empty one gives a new empty map.
nb::dict context_copy(nb::handle context) {
    if (context.is_none() || !pyrt::truthy(context)) return nb::dict();
    return dict_copy(context);
}

// The highest weighted signal, as the analysis's score from 0 to 1.
double weighted_top(nb::handle details) {
    double top = 0;
    for (nb::handle s : nb::iter(details)) {
        double v = nb::cast<double>(builtins().attr("float")(s.attr("score"))) *
                   nb::cast<double>(builtins().attr("float")(s.attr("base_weight")));
        if (v > top) top = v;
    }
    return top > 1 ? 1.0 : top;
}

}  // namespace

pyrt::Co analyze_audio(nb::object self, nb::object audio_input, nb::object primary_transcript, nb::object session_id,
                       nb::object language_hint, nb::object context) {
    double start = monotonic_clock();
    if (!pyrt::truthy(self.attr("initialized"))) co_await pyrt::await(self.attr("initialize")());
    nb::object analyzer = self.attr("_get_voice_analyzer")();
    if (analyzer.is_none()) {
        logger().warning(
            "[Tavrin.analyze_audio] VoiceAnalyzer unavailable; returning ALLOW. Install quelora-engine-tavrin[voice].");
        nb::list reasoning;
        reasoning.append("VoiceAnalyzer not installed \u2014 [voice] extra required");
        co_return h(names().ThreatAnalysis)(true, 0.0, "NONE", nb::list(), 0.0, reasoning, "ALLOW",
                                            nb::int_(int((monotonic_clock() - start) * 1000)), nb::dict(),
                                            context_copy(context));
    }
    nb::dict kw;
    kw["primary_transcript"] = primary_transcript;
    kw["session_id"] = session_id;
    kw["language_hint"] = language_hint;
    nb::object pending = analyzer.attr("analyze")(audio_input, **kw);
    nb::object result = co_await pyrt::await(pending);

    nb::object details = result.attr("signal_details");
    nb::list reasoning;
    for (nb::handle s : nb::iter(details))
        reasoning.append(join_text({s.attr("signal_type"), nb::str(": score="),
                                    builtins().attr("format")(s.attr("score"), ".3f"), nb::str(" (weight="),
                                    s.attr("base_weight"), nb::str(")")}));
    nb::object error = pyrt::getattr_or(result, "error", nb::none());
    if (pyrt::truthy(error)) reasoning.append(concat(nb::str("ingest_error: "), text_of(error)));

    nb::dict metadata = context_copy(context);
    metadata["voice_duration_s"] = result.attr("duration_seconds");
    metadata["voice_sample_rate"] = result.attr("sample_rate");
    metadata["voice_language"] = result.attr("detected_language");
    metadata["voice_is_video"] = result.attr("is_video_source");
    metadata["voice_fingerprint_id"] = result.attr("fingerprint_id");
    metadata["voice_learning_triggered"] = result.attr("learning_triggered");
    nb::object cross = pyrt::getattr_or(result, "cross_verification_transcript", nb::none());
    if (pyrt::truthy(session_id) && pyrt::truthy(cross)) metadata["voice_whisper_transcript"] = cross;

    nb::object action = result.attr("action");
    bool is_safe = PyUnicode_Check(action.ptr()) && PyUnicode_CompareWithASCIIString(action.ptr(), "ALLOW") == 0;
    co_return h(names().ThreatAnalysis)(is_safe, weighted_top(details), result.attr("threat_level"),
                                        result.attr("threat_categories"), result.attr("confidence"), reasoning, action,
                                        nb::int_(int((monotonic_clock() - start) * 1000)), nb::dict(), metadata);
}

}  // namespace tavrin
