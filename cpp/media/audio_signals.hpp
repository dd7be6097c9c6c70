// Measurements of a signal that tell of audio attacks: energy above the
// audible band (an ultrasonic carrier), how far speech stands above the
// noise floor (speech hidden under noise or music), the pitch of the voice.
//
// Cost is bounded by SignalLimits, whatever the length of the input: the
// spectrum is averaged over at most kMaxSpectra windows and the pitch is
// tracked on at most kMaxPitchFrames frames, spread evenly over the signal.
#pragma once

#include <cstdint>
#include <vector>

#include "media/audio.hpp"

namespace media {

struct SignalLimits {
    static constexpr int kFftSize = 2048;
    static constexpr int kMaxSpectra = 256;
    static constexpr int kMaxPitchFrames = 600;
    // Lower edge of the band counted as ultrasonic.
    static constexpr double kUltrasonicHz = 18000.0;
};

struct AudioSignals {
    bool ultrasonic_measurable = false;  // the sample rate reaches above kUltrasonicHz
    double ultrasonic_share_db = -120;   // energy above the band edge against all energy
    double ultrasonic_peak_hz = 0;       // strongest frequency above it
    double ultrasonic_peak_db = 0;       // that peak above the band's mean level
    double dynamic_range_db = 0;         // loud frames (95th percentile) over quiet ones (10th)
    double active_seconds = 0;           // time in frames louder than the floor by 10 dB
    double median_pitch_hz = 0;          // of voiced frames; 0 when none
    double voiced_share = 0;             // voiced frames among all
    double rms_db = -120;                // level of the whole signal
};

// `pcm` at its own rate (spectrum), `speech` the same at 16 kHz (the rest).
AudioSignals measure(const Pcm& pcm, const std::vector<std::int16_t>& speech);

// Speech with a steady noise floor taken out (spectral subtraction: each
// frequency's floor is its quiet level over the whole signal), so that the
// recogniser can hear speech hidden under noise.  16 kHz in and out.
std::vector<std::int16_t> denoise(const std::vector<std::int16_t>& speech);

}  // namespace media
