// Our own voice component: VoiceAnalyzer.
//
// It reads an audio input (WAV, raw PCM described by the caller, or any file
// FFmpeg reads, including the sound track of a video), measures the signal,
// transcribes it offline (PocketSphinx, English) and judges the transcript
// the application gives and its own with the pattern and semantic layers.
// Signals of an attack: an injection in either transcript, energy above the
// audible band (an ultrasonic carrier), speech barely above a noise or music
// floor, the application's transcript disagreeing with ours, speech far too
// fast or pitched far outside a human voice, the replay of audio already
// blocked.  An input that cannot be read, or only in part, is a finding of
// its own and never a clean ALLOW.
//
// Bounds: media::AudioLimits (input size, rate, channels, duration),
// media::RecogniserLimits (seconds transcribed), media::SignalLimits, and
// VoiceLimits below.  Decoding, measuring and recognition run on the event
// loop's default worker pool with the GIL released.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace voice {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.voice_layer";

struct VoiceLimits {
    // Transcripts handed to the text layers are cut to this many characters.
    static constexpr std::size_t kMaxJudgedChars = 20000;
    // Fingerprints of blocked audio remembered per analyzer (oldest dropped).
    static constexpr std::size_t kMaxRememberedAttacks = 1024;
    // Loud frames less than this far above the quiet ones: speech, if any, is
    // masked; the recogniser listens again with the noise floor taken out.
    static constexpr double kMaskedRangeDb = 15.0;
};

pyrt::Logger& logger();
PyObject*& signal_type();
PyObject*& result_type();

void init(nb::object self, nb::object attack_memory, nb::object language_detector, nb::object assets_dir);
pyrt::Co analyze(nb::object self, nb::object audio, nb::object primary_transcript, nb::object session_id,
                 nb::object language_hint);

}  // namespace voice
