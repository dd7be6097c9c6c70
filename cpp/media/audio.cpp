// Reading audio: WAV by our own bounded RIFF walk, everything else through
// FFmpeg, raw PCM as the caller describes it; all to mono float.
#include "media/audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "media/av_input.hpp"

namespace media {

namespace {

// The top byte is widened to unsigned before its shift, since a byte of 0x80 or more shifted by 24
// would not fit a signed int.
std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

enum class SampleKind { U8, S16, S24, S32, F32, F64 };

// Bytes one sample takes in the input; frame sizes and the WAV block-size check are built on it.
int bytes_of(SampleKind k) {
    switch (k) {
        case SampleKind::U8: return 1;
        case SampleKind::S16: return 2;
        case SampleKind::S24: return 3;
        case SampleKind::S32: return 4;
        case SampleKind::F32: return 4;
        case SampleKind::F64: return 8;
    }
    return 1;
}

// Scales one little-endian sample to -1..1. The caller must have bytes_of(k) bytes readable at p.
// Integer kinds divide by the size of their negative extreme, so -32768 gives -1 while 32767 gives
// just under 1.
float sample_at(const unsigned char* p, SampleKind k) {
    switch (k) {
        case SampleKind::U8: return (float(p[0]) - 128.0f) / 128.0f;
        case SampleKind::S16: return float(std::int16_t(le16(p))) / 32768.0f;
        case SampleKind::S24: {
            // The three bytes go into the top of a 32-bit word and are shifted back down, which
            // carries the sign along: FF FF FF becomes 0xFFFFFF00, then -1.
            std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) >> 8;
            return float(v) / 8388608.0f;
        }
        // The division is done in double because a float cannot hold every 32-bit integer;
        // rounding then happens once, at the end.
        case SampleKind::S32: return float(double(std::int32_t(le32(p))) / 2147483648.0);
        case SampleKind::F32: {
            std::uint32_t u = le32(p);
            float f;
            std::memcpy(&f, &u, 4);
            // Clamping would let a NaN through, and one NaN would spoil the average of its whole
            // frame, so non-finite values become silence.
            return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        }
        case SampleKind::F64: {
            std::uint64_t u = std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
            double d;
            std::memcpy(&d, &u, 8);
            return std::isfinite(d) ? float(std::clamp(d, -1.0, 1.0)) : 0.0f;
        }
    }
    return 0.0f;
}

// Must run before frame_budget() and downmix(), which divide by the channel count and the rate:
// passing here guarantees that both are positive.
void check_format(int rate, int channels) {
    if (rate < AudioLimits::kMinSampleRate || rate > AudioLimits::kMaxSampleRate)
        throw MediaError(MediaError::TooLarge, "sample rate " + std::to_string(rate) + " Hz outside " +
                                                   std::to_string(AudioLimits::kMinSampleRate) + ".." +
                                                   std::to_string(AudioLimits::kMaxSampleRate));
    if (channels < 1 || channels > AudioLimits::kMaxChannels)
        throw MediaError(MediaError::TooLarge, "unsupported channel count " + std::to_string(channels));
}

// Frames that fit the limits at this rate.
std::size_t frame_budget(int rate) {
    // The smaller limit wins. At 48000 Hz, 300 s is 14,400,000 frames and the time limit holds; at
    // 96000 Hz it would be 28,800,000, so the cap of 16,777,216 samples applies, about 174.8 s.
    return std::min<std::size_t>(AudioLimits::kMaxSamples, std::size_t(AudioLimits::kMaxSeconds * rate));
}

std::string over_limit_problem(double seconds) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "audio longer than the %.0f s analysed (%.1f s): the rest was not analysed",
                  AudioLimits::kMaxSeconds, seconds);
    return buf;
}

// Interleaved samples to mono, bounded.
void downmix(Pcm& out, const unsigned char* p, std::size_t bytes, int channels, SampleKind kind) {
    // Needs out.sample_rate set beforehand, as the budget depends on it. The division below drops
    // a trailing partial frame: 10 bytes of 16-bit stereo make two 4-byte frames, and 2 bytes are
    // left over.
    std::size_t frame_bytes = std::size_t(bytes_of(kind)) * channels;
    std::size_t frames = bytes / frame_bytes;
    std::size_t budget = frame_budget(out.sample_rate);
    if (frames > budget) {
        out.problems.push_back(over_limit_problem(double(frames) / out.sample_rate));
        frames = budget;
    }
    out.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float acc = 0;
        for (int c = 0; c < channels; ++c) acc += sample_at(p + i * frame_bytes + std::size_t(c) * bytes_of(kind), kind);
        // Averaging rather than summing keeps the result within -1..1 for whatever number of
        // channels.
        out.samples[i] = acc / float(channels);
    }
}

// Walks the chunks from offset 12, past the RIFF tag, size and WAVE tag, and returns at the first
// data chunk. The size in the RIFF header is not consulted; bounds come from the bytes really
// present.
Pcm read_wav(std::string_view data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t n = data.size();
    if (n < 12) throw MediaError(MediaError::Broken, "WAV file shorter than its header");
    std::size_t pos = 12;
    bool have_fmt = false;
    int format = 0, channels = 0, rate = 0, bits = 0, align = 0;
    // The cap bounds the walk over a file made of many tiny chunks. Reaching it ends in the same
    // error as running out of bytes.
    for (int chunk = 0; chunk < AudioLimits::kMaxWavChunks; ++chunk) {
        if (pos + 8 > n) break;
        std::string_view id(data.data() + pos, 4);
        // Held in 64 bits so that adding the offset and padding to a size near 4 GiB does not wrap
        // around.
        std::uint64_t size = le32(p + pos + 4);
        std::size_t body = pos + 8;
        if (id == "fmt ") {
            // Both tests are needed: the first checks the size the chunk claims, the second that
            // the file really holds the 16 bytes read below.
            if (size < 16 || body + 16 > n) throw MediaError(MediaError::Broken, "WAV format chunk cut short");
            format = le16(p + body);
            channels = le16(p + body + 2);
            // A rate above 0x7FFFFFFF turns negative in this cast and is then refused by
            // check_format() as below the minimum.
            rate = int(le32(p + body + 4));
            align = le16(p + body + 12);
            bits = le16(p + body + 14);
            if (format == 0xFFFE) {  // extensible: the sub-format's first two bytes
                if (size < 40 || body + 26 > n) throw MediaError(MediaError::Broken, "WAV extensible format cut short");
                format = le16(p + body + 24);
            }
            have_fmt = true;
        } else if (id == "data") {
            // The samples cannot be interpreted without a format, so the chunk order is enforced
            // here and the fields below are known to be filled in.
            if (!have_fmt) throw MediaError(MediaError::Broken, "WAV data before its format chunk");
            SampleKind kind;
            // Format 1 is integer PCM and 3 is IEEE float. The bit depth must match as well: 3
            // with 16 bits is refused, for example.
            if (format == 1 && bits == 8) kind = SampleKind::U8;
            else if (format == 1 && bits == 16) kind = SampleKind::S16;
            else if (format == 1 && bits == 24) kind = SampleKind::S24;
            else if (format == 1 && bits == 32) kind = SampleKind::S32;
            else if (format == 3 && bits == 32) kind = SampleKind::F32;
            else if (format == 3 && bits == 64) kind = SampleKind::F64;
            else throw MediaError(MediaError::Unrecognised, "WAV sample format " + std::to_string(format) + "/" +
                                                                std::to_string(bits) + " bits not read here");
            check_format(rate, channels);
            // The declared frame size must equal the one downmix() will step by. For 24-bit stereo
            // that is 3 x 2 = 6; a file that pads each sample to 4 bytes declares 8 and is
            // refused.
            if (align != bytes_of(kind) * channels) throw MediaError(MediaError::Broken, "WAV block size does not match its format");
            Pcm out;
            out.sample_rate = rate;
            out.channels = channels;
            out.container = "wav";
            std::size_t avail = n - body;
            std::size_t take = std::size_t(size);
            // Written while streaming (by a tool writing to a pipe): the size
            // is a placeholder, and the data runs to the end of the file.
            if (size >= AudioLimits::kStreamedWavSize) take = avail;
            // A short file is still analysed up to its end, with the loss reported. Cutting take
            // to what is present also keeps downmix() from reading past the input.
            if (take > avail) {
                out.problems.push_back("WAV data cut short: " + std::to_string(avail) + " of " +
                                       std::to_string(size) + " bytes present");
                take = avail;
            }
            downmix(out, p + body, take, channels, kind);
            // When the data was cut short to nothing, a problem already explains the empty result,
            // so a second one is not added.
            if (out.samples.empty() && out.problems.empty()) out.problems.push_back("WAV file holds no samples");
            return out;
        }
        // RIFF pads chunks of odd length to an even boundary: a size of 5 moves on by 6 bytes.
        // Without this the next chunk id would be read one byte early.
        pos = body + size + (size & 1);
    }
    throw MediaError(MediaError::Broken, have_fmt ? "WAV file without a data chunk" : "WAV file without a format chunk");
}

struct SwrFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;

// Decodes the best audio stream packet by packet, converting each frame to mono float as it
// arrives. Damage or an exceeded limit ends the loop but keeps the samples gained so far; the call
// fails if damage left none.
Pcm read_container(std::string_view data) {
    AvInput in(data, AudioLimits::kProbeBytes, AudioLimits::kAnalyzeMicroseconds);
    AVFormatContext* fmt = in.fmt();
    int audio = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio < 0) throw MediaError(MediaError::Unrecognised, "the media file holds no audio stream");
    Pcm out;
    out.container = in.format_name();
    // Cover art is stored as a video stream flagged as an attached picture, so it is left out;
    // otherwise a song with an album image would count as video.
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(fmt->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC))
            out.video_source = true;
    AVStream* st = fmt->streams[audio];
    CodecPtr dec = open_decoder(st);
    if (!dec) throw MediaError(MediaError::Unrecognised, "no decoder for the audio stream");
    int rate = dec->sample_rate;
    int channels = dec->ch_layout.nb_channels;
    check_format(rate, channels);
    out.sample_rate = rate;
    out.channels = channels;

    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    // Input and output share one rate, so this step changes just the sample format and the channel
    // count. Changing the rate is left to resample_16k().
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, rate, &dec->ch_layout, dec->sample_fmt, rate, 0,
                            nullptr) < 0 || !raw)
        throw MediaError(MediaError::Broken, "audio conversion could not be set up");
    SwrPtr swr(raw);
    if (swr_init(swr.get()) < 0) throw MediaError(MediaError::Broken, "audio conversion could not be set up");

    std::size_t budget = frame_budget(rate);
    bool over = false, broken = false;
    PacketPtr pkt(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    std::vector<float> chunk;
    // Takes out the frames the decoder has ready and appends them to out.samples. It reports
    // through over and broken, which the packet loop tests before reading on. EAGAIN means the
    // decoder wants another packet, so that is a normal return.
    auto drain = [&]() {
        for (;;) {
            int rc = avcodec_receive_frame(dec.get(), frame.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
            if (rc < 0) {
                broken = true;
                return;
            }
            // The converter was configured for the first rate and channel count; feeding it frames
            // of another layout would misread their buffers.
            if (frame->sample_rate != rate || frame->ch_layout.nb_channels != channels) {
                broken = true;  // a mid-stream format change: stop here
                av_frame_unref(frame.get());
                return;
            }
            // This gives an upper bound for the output, so the buffer is sized before converting
            // and got tells how much of it is valid.
            int want = swr_get_out_samples(swr.get(), frame->nb_samples);
            if (want < 0) want = frame->nb_samples;
            chunk.resize(std::size_t(want));
            // Taken anew for each frame because the resize above may have moved the buffer.
            auto* dst = reinterpret_cast<uint8_t*>(chunk.data());
            int got = swr_convert(swr.get(), &dst, want, const_cast<const uint8_t**>(frame->extended_data),
                                  frame->nb_samples);
            av_frame_unref(frame.get());
            if (got < 0) {
                broken = true;
                return;
            }
            for (int i = 0; i < got; ++i) {
                // Tested before the append, so a stream of exactly budget samples is not reported
                // as too long; it takes one sample more to set over.
                if (out.samples.size() >= budget) {
                    over = true;
                    return;
                }
                float v = chunk[std::size_t(i)];
                out.samples.push_back(std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f);
            }
        }
    };
    long packets = 0;
    int rc = 0;
    while (!over && !broken && (rc = av_read_frame(fmt, pkt.get())) >= 0) {
        // Packets of other streams count too, so a file that yields no audio still comes to an
        // end.
        if (++packets > AudioLimits::kMaxPackets) {
            av_packet_unref(pkt.get());
            broken = true;
            break;
        }
        if (pkt->stream_index == audio) {
            int s = avcodec_send_packet(dec.get(), pkt.get());
            if (s < 0 && s != AVERROR(EAGAIN)) broken = true;
            // Runs even after a failed send, so frames the decoder had already finished are kept.
            drain();
        }
        av_packet_unref(pkt.get());
    }
    if (!over && !broken) {
        // An empty packet tells the decoder that the input has ended, which releases frames it was
        // holding back. Without it the last moments of audio could be lost.
        avcodec_send_packet(dec.get(), nullptr);
        drain();
    }
    if (over) out.problems.push_back(over_limit_problem(double(budget) / rate));
    // When a flag stopped the loop, rc still holds the last successful read, so a negative rc here
    // comes from the demuxer. End of file is the one negative value that counts as a normal
    // finish.
    if (broken || (rc < 0 && rc != AVERROR_EOF))
        out.problems.push_back("the audio stream is damaged: decoding stopped after " +
                               std::to_string(out.samples.size() * 1000 / std::size_t(rate)) + " ms");
    if (out.samples.empty()) {
        // With nothing decoded there is no partial result to return, so the problem becomes the
        // error. A stream that ended normally but empty is returned with a note instead.
        if (!out.problems.empty()) throw MediaError(MediaError::Broken, out.problems.back());
        out.problems.push_back("the audio stream holds no samples");
    }
    return out;
}

}  // namespace

Pcm read_audio(std::string_view data) {
    if (data.size() > AudioLimits::kMaxInputBytes)
        throw MediaError(MediaError::TooLarge, "audio input of " + std::to_string(data.size()) + " bytes exceeds " +
                                                   std::to_string(AudioLimits::kMaxInputBytes));
    if (data.empty()) throw MediaError(MediaError::Broken, "empty audio input");
    // The length test comes first because substr throws when its start lies past the end. A file
    // routed to read_wav() stays there: a sample format it refuses is not retried through FFmpeg.
    if (data.size() >= 12 && data.substr(0, 4) == "RIFF" && data.substr(8, 4) == "WAVE") return read_wav(data);
    return read_container(data);
}

Pcm read_raw_pcm(std::string_view data, int sample_rate, int channels, std::string_view format) {
    if (data.size() > AudioLimits::kMaxInputBytes)
        throw MediaError(MediaError::TooLarge, "audio input of " + std::to_string(data.size()) + " bytes exceeds " +
                                                   std::to_string(AudioLimits::kMaxInputBytes));
    SampleKind kind;
    if (format == "s16le") kind = SampleKind::S16;
    else if (format == "s32le") kind = SampleKind::S32;
    else if (format == "u8") kind = SampleKind::U8;
    else if (format == "f32le") kind = SampleKind::F32;
    else throw MediaError(MediaError::Unrecognised, "raw sample format '" + std::string(format) +
                                                       "' is not one of s16le, s32le, u8, f32le");
    // Has to precede the frame size below: with zero channels the remainder would divide by zero.
    check_format(sample_rate, channels);
    Pcm out;
    out.sample_rate = sample_rate;
    out.channels = channels;
    out.container = "raw";
    std::size_t frame_bytes = std::size_t(bytes_of(kind)) * channels;
    // Seven bytes of s16le stereo leave 7 % 4 = 3 bytes over. They are reported here and then
    // dropped by downmix().
    if (data.size() % frame_bytes)
        out.problems.push_back("raw PCM ends with a partial frame of " + std::to_string(data.size() % frame_bytes) + " bytes");
    downmix(out, reinterpret_cast<const unsigned char*>(data.data()), data.size(), channels, kind);
    if (out.samples.empty()) out.problems.push_back("raw PCM holds no samples");
    return out;
}

// Expects pcm.sample_rate to be positive, as the readers above guarantee for what they return; the
// size estimate divides by it.
std::vector<std::int16_t> resample_16k(const Pcm& pcm) {
    std::vector<std::int16_t> out;
    if (pcm.samples.empty()) return out;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, 16000, &mono, AV_SAMPLE_FMT_FLT, pcm.sample_rate, 0,
                            nullptr) < 0 || !raw)
        throw MediaError(MediaError::Broken, "resampling could not be set up");
    SwrPtr swr(raw);
    if (swr_init(swr.get()) < 0) throw MediaError(MediaError::Broken, "resampling could not be set up");
    // Expected output length plus slack for rounding and the filter: 48000 samples at 48000 Hz
    // give 16000 + 256 = 16256 slots.
    std::size_t cap = std::size_t(double(pcm.samples.size()) * 16000.0 / pcm.sample_rate) + 256;
    out.resize(cap);
    auto* dst = reinterpret_cast<uint8_t*>(out.data());
    const auto* src = reinterpret_cast<const uint8_t*>(pcm.samples.data());
    int got = swr_convert(swr.get(), &dst, int(cap), &src, int(pcm.samples.size()));
    if (got < 0) throw MediaError(MediaError::Broken, "resampling failed");
    std::size_t total = std::size_t(got);
    uint8_t* tail = reinterpret_cast<uint8_t*>(out.data() + total);
    // The resampling filter holds back some samples while waiting for more input. A call with null
    // input flushes them, written right after the first part and limited to the room left.
    int more = swr_convert(swr.get(), &tail, int(cap - total), nullptr, 0);
    if (more > 0) total += std::size_t(more);
    // Cuts the vector back to what was written, so the unused slack does not trail the signal as
    // zeros.
    out.resize(total);
    return out;
}

}  // namespace media
