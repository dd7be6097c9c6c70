// An FFmpeg demuxer reading from bytes in memory (no file, no network: the
// custom I/O context is the only source FFmpeg sees, so a playlist or a
// reference inside the container cannot make it open anything else).
#pragma once

#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

class AvInput {
public:
    // Opens and probes; throws MediaError (Unrecognised when no demuxer
    // takes the bytes or no stream is found).
    AvInput(std::string_view data, int probe_bytes, int analyze_us);
    ~AvInput();
    AvInput(const AvInput&) = delete;
    AvInput& operator=(const AvInput&) = delete;

    AVFormatContext* fmt() const { return fmt_; }
    std::string format_name() const;

private:
    struct Cursor {
        std::string_view data;
        std::size_t pos = 0;
    };
    void open(std::string_view data, int probe_bytes, int analyze_us);
    void release();
    static int read(void* opaque, uint8_t* buf, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);

    Cursor cursor_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* fmt_ = nullptr;
};

struct CodecCloser {
    void operator()(AVCodecContext* c) const;
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
// A decoder for the stream; null when FFmpeg has none for it.
CodecPtr open_decoder(const AVStream* stream);

struct FrameFree {
    void operator()(AVFrame* f) const;
};
struct PacketFree {
    void operator()(AVPacket* p) const;
};
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;

// FFmpeg's error text for a return code.
std::string av_error_text(int code);

}  // namespace media
