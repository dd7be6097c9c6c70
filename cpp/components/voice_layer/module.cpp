// Bindings of the voice_layer module: VoiceAnalyzer and its records.
#include "components/bindings.hpp"
#include "components/voice_layer/voice.hpp"
#include "media/audio.hpp"
#include "media/recogniser.hpp"

namespace nb = nanobind;
using namespace nb::literals;
namespace voice {
// The C++ side of an instance (its state lives in the instance dictionary).  Named
// uniquely: the modules share one nanobind runtime, which tells types apart by
// their C++ names.
struct VoiceAnalyzerState {};
}  // namespace voice

using namespace voice;

namespace {

// Does no loading itself: it reports the instance's "initialized" attribute, or False when there
// is none. Taking self by value keeps the instance alive in the coroutine frame.
pyrt::Co ready(nb::object self) { co_return pyrt::getattr_or(self, "initialized", nb::bool_(false)); }

}  // namespace

PYRT_MODULE(voice_layer, m) {
    m.doc() = "Voice component: audio read, measured, transcribed offline and judged for spoken attacks.";
    m.attr("logger") = logger().get();
    // signal_type() returns a reference to a pointer, so this assignment fills the slot that the
    // voice code reads through the same call. Both record types are set here at import, before any
    // analyzer can be created from the module.
    signal_type() = comp::keep_record(m, "VoiceSignal",
                                      {pyrt::req("signal_type"), pyrt::req("score"), pyrt::req("base_weight"),
                                       pyrt::opt("evidence", nb::str(""))},
                                      "One signal of a spoken attack: its type, score (0..1) and base weight.");
    result_type() = comp::keep_record(
        m, "VoiceAnalysisResult",
        {pyrt::req("action"), pyrt::req("threat_level"), pyrt::req("confidence"), pyrt::fresh_list("threat_categories"),
         pyrt::fresh_list("signal_details"), pyrt::opt("error", nb::str("")), pyrt::opt("duration_seconds", nb::float_(0.0)),
         pyrt::opt("sample_rate", nb::int_(0)), pyrt::opt("detected_language", nb::str("unknown")),
         pyrt::opt("is_video_source", nb::bool_(false)), pyrt::opt("fingerprint_id", nb::none()),
         pyrt::opt("learning_triggered", nb::bool_(false)), pyrt::opt("transcript", nb::str("")),
         pyrt::opt("cross_verification_transcript", nb::str("")), pyrt::opt("analysis_time_ms", nb::float_(0.0))},
        "The voice component's verdict on one audio input.");
    // These three are copies made at import for Python callers to read; assigning to them from
    // Python does not change the C++ limits.
    m.attr("MAX_INPUT_BYTES") = media::AudioLimits::kMaxInputBytes;
    m.attr("MAX_SECONDS") = media::AudioLimits::kMaxSeconds;
    m.attr("MAX_TRANSCRIBED_SECONDS") = media::RecogniserLimits::kMaxSeconds;

    // The dynamic attributes are essential: the bound C++ struct is empty, so instance state such
    // as "initialized" has nowhere else to live.
    nb::class_<voice::VoiceAnalyzerState>(m, "VoiceAnalyzer", nb::dynamic_attr(),
                         "Reads WAV, raw PCM ({'pcm': bytes, 'sample_rate', 'channels', 'sample_format'}) or any file "
                         "FFmpeg reads (bytes or a path object), transcribes it offline and judges the transcripts and the "
                         "signal for spoken attacks.")
        .def(
            "__init__",
            [](nb::pointer_and_handle<voice::VoiceAnalyzerState> ph, nb::object attack_memory, nb::object language_detector,
               nb::object assets_dir) {
                // nanobind hands over raw storage, so the C++ object must be constructed in place
                // before anything uses the instance.
                new (ph.p) voice::VoiceAnalyzerState();
                // Setup works on the Python object rather than the C++ one, so it gets a counted
                // reference made from the borrowed handle.
                init(nb::borrow(ph.h), attack_memory, language_detector, assets_dir);
            },
            "attack_memory"_a.none() = nb::none(), "language_detector"_a.none() = nb::none(),
            "assets_dir"_a.none() = nb::none())
        .def("initialize", [](nb::object self) { return pyrt::spawn(ready(self)); })
        .def(
            "analyze",
            [](nb::object self, nb::object audio, nb::object primary_transcript, nb::object session_id,
               nb::object language_hint) {
                // The arguments are passed by value, so the coroutine frame owns a reference to
                // each and they outlive this call while the spawned work is pending.
                return pyrt::spawn(voice::analyze(self, audio, primary_transcript, session_id, language_hint));
            },
            "audio_input"_a.none(), nb::kw_only(), "primary_transcript"_a.none() = nb::none(),
            "session_id"_a.none() = nb::none(), "language_hint"_a.none() = nb::none());
}
