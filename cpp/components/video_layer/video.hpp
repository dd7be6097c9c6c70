// Our own video component: VideoFrameAnalyzer.
//
// It decodes a video with the FFmpeg libraries (media::read_video), samples
// frames at every scene change and at a fixed rate, and hands the sampled
// frames to the visual components it was initialised with (OCR, QR codes,
// steganography; its own defaults when none were given); text read from the
// frames, code payloads, hidden texts, text subtitle cues and the
// container's tags are judged by the pattern and semantic layers.  Temporal
// signals: a frame with text that is on screen for a flash only, a storm of
// scene changes.  A file that cannot be read, or only in part, is a finding
// of its own (CHALLENGE), never a clean ALLOW.
//
// Bounds: media::VideoLimits (input size, frame size, seconds and frames
// decoded, frames sampled, subtitle and tag bytes) and VideoJudgeLimits.
// Decoding and frame encoding run on the event loop's default worker pool
// with the GIL released.
#pragma once

#include <cstddef>

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace video {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.video_layer";

struct VideoJudgeLimits {
    // Texts judged per video (frames, codes, cues, tags together).
    static constexpr std::size_t kMaxJudgedTexts = 200;
    // Characters of one text handed to the text layers.
    static constexpr std::size_t kMaxJudgedChars = 8000;
    // A scene shorter than this, opened by a frame with text, is a flash.
    static constexpr double kFlashSeconds = 0.25;
    // Scene changes a second that count as a storm.
    static constexpr double kSceneStormPerSecond = 4.0;
};

pyrt::Logger& logger();
PyObject*& threat_type();
PyObject*& result_type();

pyrt::Co initialize(nb::object self, nb::object ocr, nb::object stego, nb::object qr);
pyrt::Co analyze(nb::object self, nb::object video, nb::object origin_hint);

}  // namespace video
