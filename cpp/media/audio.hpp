// Audio input: bounded reading of WAV files, raw PCM and (through the FFmpeg
// libraries) any other container FFmpeg knows, to one mono float signal.
//
// Usage: read_audio(bytes) for a file's bytes, read_raw_pcm(...) for samples
// whose format the caller states.  Both return a Pcm whose `problems` list
// what was wrong with the input when it could be read in part (truncated
// data, more than the limits allow); an input that cannot be read at all
// throws MediaError.  resample_16k() readies a signal for the recogniser.
//
// What is refused (AudioLimits): files over kMaxInputBytes, sample rates
// outside kMinSampleRate..kMaxSampleRate, more than kMaxChannels channels,
// and more than kMaxSeconds or kMaxSamples of audio (the rest is cut and
// reported as a problem, so a long file cannot hide a tail unseen without
// the answer saying so).
//
// Thread safety: every function is reentrant; call without the GIL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace media {

struct AudioLimits {
    // Bytes of one input file (about ten minutes of CD-quality stereo WAV).
    static constexpr std::size_t kMaxInputBytes = 64u << 20;
    // Sample rates accepted; 384 kHz covers every studio format.
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 384000;
    static constexpr int kMaxChannels = 16;
    // Audio analysed per input: at most this long, and at most this many
    // mono samples (64 MiB of floats), whichever comes first.
    static constexpr double kMaxSeconds = 300.0;
    static constexpr std::size_t kMaxSamples = 16u << 20;
    // A WAV data size at least this large is a streaming placeholder
    // (0x7FFFF000 or 0xFFFFFFFF), not a promise of 2 GB of samples.
    static constexpr std::uint32_t kStreamedWavSize = 0x7FFF0000u;
    // RIFF chunks walked before the data chunk.
    static constexpr int kMaxWavChunks = 64;
    // FFmpeg probing: bytes and microseconds it may read to find the streams.
    static constexpr int kProbeBytes = 1 << 20;
    static constexpr int kAnalyzeMicroseconds = 5'000'000;
    // Packets read from a container before giving up (a file of empty packets).
    static constexpr long kMaxPackets = 2'000'000;
};

class MediaError : public std::runtime_error {
public:
    enum Kind { Unrecognised, TooLarge, Broken };
    MediaError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct Pcm {
    std::vector<float> samples;  // mono, -1..1
    int sample_rate = 0;
    int channels = 0;            // of the input, before the downmix
    std::string container;       // "wav", "raw", or FFmpeg's format name
    bool video_source = false;   // the container also holds a video stream
    std::vector<std::string> problems;  // read in part: what was wrong
    double seconds() const { return sample_rate ? double(samples.size()) / sample_rate : 0.0; }
};

// A file's bytes: WAV by its RIFF header, anything else through FFmpeg.
Pcm read_audio(std::string_view data);
// Interleaved samples in `format` ("s16le", "s32le", "u8", "f32le").
Pcm read_raw_pcm(std::string_view data, int sample_rate, int channels, std::string_view format);
// The signal at 16 kHz, 16-bit (what the recogniser takes).
std::vector<std::int16_t> resample_16k(const Pcm& pcm);

// FFmpeg's diagnostics off (idempotent).
void quiet_ffmpeg();

}  // namespace media
