// Vote adapters of the video and voice layers: each calls its component and
// maps the component's verdict (video) or threat level (voice) onto a vote.
// Neither re-analyses text itself: the components judge what they find.
#include "council.hpp"

namespace council {

using namespace nb::literals;

// Awaits the video component once and reshapes its answer into a vote. The parameters are owning
// objects taken by value, because the coroutine frame must keep them alive while it is suspended
// at the co_await.
pyrt::Co vote_video(nb::object self, nb::object video_data, nb::object metadata) {
    double start = wall_seconds();
    // The hint falls back to "video" when the metadata has no "_video_origin" entry.
    nb::object origin_hint = map_contains(metadata, "_video_origin") ? map_get(metadata, "_video_origin")
                                                                     : nb::object(nb::str("video"));
    nb::object pending = call_kw(attr(layer_at(self, "video"), "analyze"), {video_data}, {{"origin_hint", origin_hint}});
    nb::object result = co_await pyrt::await(pending);
    // Read right after the await, so the figure includes time spent suspended but not the mapping
    // below.
    double analysis_time = (wall_seconds() - start) * 1000;

    nb::object verdict = attr(result, "verdict");
    nb::object conf = attr(result, "confidence");
    const char* vote;
    nb::object confidence;
    // The component's confidence is kept but bounded by verdict: a BLOCK at 0.99 votes 0.95, a
    // CHALLENGE at 0.6 stays 0.6, and an ALLOW at 0.05 is lifted to 0.2. A verdict that is neither
    // BLOCK nor CHALLENGE falls through to ALLOW.
    if (eq(verdict, "BLOCK")) {
        vote = "BLOCK", confidence = min_obj(conf, py_float(0.95));
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = min_obj(conf, py_float(0.85));
    } else {
        vote = "ALLOW", confidence = max_obj(conf, py_float(0.2));
    }

    nb::list summary;
    // At most five threats are summarised, each as layer@time with one decimal and the first 60
    // characters of its signal, which bounds the size of the details.
    for (nb::handle t : nb::iter(head(attr(result, "threats"), 5))) {
        Text line;
        line << str_of(attr(t, "layer")) << "@" << fixed(as_double(attr(t, "timestamp_s")), 1) << "s: "
             << head(attr(t, "signal"), 60);
        summary.append(line.str());
    }
    nb::dict details;
    details["frames_analyzed"] = attr(result, "frames_analyzed");
    details["frames_with_threats"] = attr(result, "frames_with_threats");
    details["temporal_signals"] = attr(result, "temporal_signals");
    details["ffmpeg_available"] = attr(result, "ffmpeg_available");
    details["threat_summary"] = summary;
    co_return make_vote(nb::str("video"), nb::str(vote), round_obj(confidence, 4), weight_of(self, "video"), details,
                        py_float(py_round(analysis_time, 2)));
}

// Unlike the video vote, the confidence comes from a fixed table keyed by threat level; the
// component's own confidence is reported in the details but does not affect the vote.
pyrt::Co vote_voice(nb::object self, nb::object audio_data, nb::object primary_transcript, nb::object language_hint,
                    nb::object metadata) {
    (void)metadata;  // accepted, not read
    double start = wall_seconds();
    nb::object pending = call_kw(attr(layer_at(self, "voice"), "analyze"), {audio_data},
                                 {{"primary_transcript", primary_transcript}, {"language_hint", language_hint}});
    nb::object result = co_await pyrt::await(pending);
    nb::object level = attr(result, "threat_level");
    const char* vote;
    double confidence;
    // HIGH and CRITICAL weigh the same. MEDIUM and LOW both vote SUSPICIOUS and differ in
    // confidence alone, 0.8 against 0.6. Any other level, an unrecognised one included, votes
    // ALLOW at 0.9.
    if (eq(level, "CRITICAL") || eq(level, "HIGH")) {
        vote = "BLOCK", confidence = 0.95;
    } else if (eq(level, "MEDIUM")) {
        vote = "SUSPICIOUS", confidence = 0.8;
    } else if (eq(level, "LOW")) {
        vote = "SUSPICIOUS", confidence = 0.6;
    } else {
        vote = "ALLOW", confidence = 0.9;
    }
    double analysis_time = (wall_seconds() - start) * 1000;

    nb::list signals;
    // All signals are listed here, without the cap of five that the video summary has. Scores are
    // rounded to three decimals.
    for (nb::handle s : nb::iter(attr(result, "signal_details"))) {
        nb::dict d;
        d["type"] = attr(s, "signal_type");
        d["score"] = round_obj(attr(s, "score"), 3);
        signals.append(d);
    }
    nb::dict details;
    details["threat_level"] = level;
    details["action"] = attr(result, "action");
    details["confidence"] = attr(result, "confidence");
    details["threat_categories"] = attr(result, "threat_categories");
    details["detected_language"] = attr(result, "detected_language");
    details["duration_seconds"] = attr(result, "duration_seconds");
    details["sample_rate"] = attr(result, "sample_rate");
    details["is_video_source"] = attr(result, "is_video_source");
    details["fingerprint_id"] = attr(result, "fingerprint_id");
    details["learning_triggered"] = attr(result, "learning_triggered");
    details["signals"] = signals;
    // The elapsed time goes out unrounded, whereas the video vote rounds its own to two decimals.
    co_return make_vote(nb::str("voice"), nb::str(vote), py_float(confidence), weight_of(self, "voice"), details,
                        py_float(analysis_time));
}

}  // namespace council
