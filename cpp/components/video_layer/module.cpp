// Bindings of the video_layer module: VideoFrameAnalyzer and its records.
#include "components/bindings.hpp"
#include "components/video_layer/video.hpp"
#include "media/video.hpp"

namespace nb = nanobind;
using namespace nb::literals;
namespace video {
// The C++ side of an instance (its state lives in the instance dictionary).  Named
// uniquely: the modules share one nanobind runtime, which tells types apart by
// their C++ names.
struct VideoAnalyzerState {};
}  // namespace video

using namespace video;


// The order matters at run time: analyze() calls the slots threat_type() and result_type() without
// a null check, and both stay null until this body has filled them.
PYRT_MODULE(video_layer, m) {
    m.doc() = "Video component: sampled frames through the visual components, subtitles and tags judged as text.";
    m.attr("logger") = logger().get();
    threat_type() = comp::keep_record(
        m, "VideoThreat", {pyrt::req("layer"), pyrt::req("timestamp_s"), pyrt::req("signal"), pyrt::opt("score", nb::float_(0.0))},
        "A threatening text found in a video: where (ocr, qr, stego, subtitle, metadata), when, and the text.");
    // Field order is a contract with the end of analyze(), which passes all twelve values by
    // position. A field inserted or moved here must be inserted or moved there too.
    result_type() = comp::keep_record(
        m, "VideoAnalysisResult",
        {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("frames_analyzed"), pyrt::req("frames_with_threats"),
         pyrt::fresh_list("temporal_signals"), pyrt::opt("ffmpeg_available", nb::bool_(true)), pyrt::fresh_list("threats"),
         pyrt::opt("duration_seconds", nb::float_(0.0)), pyrt::opt("subtitle_cues", nb::int_(0)),
         pyrt::fresh_list("texts_found"), pyrt::opt("error", nb::str("")),
         pyrt::opt("analysis_time_ms", nb::float_(0.0))},
        "The video component's verdict on one video.");
    m.attr("MAX_INPUT_BYTES") = media::VideoLimits::kMaxInputBytes;
    m.attr("MAX_SAMPLED_FRAMES") = media::VideoLimits::kMaxSampledFrames;

    // dynamic_attr gives each instance a dictionary; without it the attribute writes in __init__
    // would fail, as VideoAnalyzerState has no fields.
    nb::class_<video::VideoAnalyzerState>(m, "VideoFrameAnalyzer", nb::dynamic_attr(),
                         "Decodes a video (bytes or a path object) with FFmpeg, samples frames at scene changes and a fixed "
                         "rate, runs OCR, QR and steganography on them and judges their texts, subtitles and tags.")
        .def("__init__",
             [](nb::pointer_and_handle<video::VideoAnalyzerState> ph) {
                 // nanobind hands over raw storage, so the object has to be constructed in place
                 // before anything else uses it.
                 new (ph.p) video::VideoAnalyzerState();
                 nb::handle self = ph.h;
                 self.attr("_available") = true;  // FFmpeg is linked in
                 self.attr("initialized") = false;
                 // None in these three slots is what makes component() fall back to a default of
                 // its own.
                 self.attr("ocr_analyzer") = nb::none();
                 self.attr("stego_analyzer") = nb::none();
                 self.attr("qr_analyzer") = nb::none();
                 self.attr("assets_dir") = nb::none();
             })
        .def(
            "initialize",
            [](nb::object self, nb::object ocr, nb::object stego, nb::object qr) {
                // A later call replaces all three components; an argument left out puts None back
                // and so brings the default into use again.
                return pyrt::spawn(video::initialize(self, ocr, stego, qr));
            },
            "ocr_analyzer"_a.none() = nb::none(), "stego_analyzer"_a.none() = nb::none(),
            "qr_analyzer"_a.none() = nb::none())
        .def(
            "analyze",
            [](nb::object self, nb::object data, nb::object origin_hint) {
                // Neither analyze() nor component() reads "initialized", so an analysis started
                // before initialize() runs with the default components.
                return pyrt::spawn(video::analyze(self, data, origin_hint));
            },
            "video_data"_a.none(), "origin_hint"_a.none() = "video");
}
