// FFmpeg demuxing from memory.
#include "media/av_input.hpp"

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include "media/audio.hpp"

namespace media {

// Feeds FFmpeg from a byte view in memory and opens decoders for the streams it finds. The AvInput
// constructor runs open, which hangs the read and seek callbacks and their shared Cursor on a
// custom I/O context, then probes the container. The bytes are viewed, not copied, so they must
// outlive the AvInput. release undoes a complete or a partial setup alike. open calls quiet_ffmpeg
// first; its call_once sets the process-wide log level a single time.
void quiet_ffmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string av_error_text(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Copies what is left, at most size bytes: with 100 bytes remaining, a request for 65536 returns
// 100. The end is reported as AVERROR_EOF, since FFmpeg does not take 0 as end of file.
int AvInput::read(void* opaque, uint8_t* buf, int size) {
    auto* c = static_cast<Cursor*>(opaque);
    if (c->pos >= c->data.size()) return AVERROR_EOF;
    std::size_t n = std::min<std::size_t>(std::size_t(size), c->data.size() - c->pos);
    std::memcpy(buf, c->data.data() + c->pos, n);
    c->pos += n;
    return int(n);
}

int64_t AvInput::seek(void* opaque, int64_t offset, int whence) {
    auto* c = static_cast<Cursor*>(opaque);
    int64_t size = int64_t(c->data.size());
    // A query for the total size, not a move: the position stays put.
    if (whence & AVSEEK_SIZE) return size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = int64_t(c->pos); break;
        case SEEK_END: base = size; break;
        default: return -1;
    }
    int64_t to = base + offset;
    // Landing exactly on size is allowed and makes the next read report the end; a refused seek
    // leaves the position unchanged.
    if (to < 0 || to > size) return -1;
    c->pos = std::size_t(to);
    return to;
}

AvInput::AvInput(std::string_view data, int probe_bytes, int analyze_us) {
    // The destructor does not run for a constructor that throws: free here
    // what was set up before the failure.
    try {
        open(data, probe_bytes, analyze_us);
    } catch (...) {
        release();
        throw;
    }
}

void AvInput::open(std::string_view data, int probe_bytes, int analyze_us) {
    quiet_ffmpeg();
    cursor_.data = data;
    constexpr int kBuf = 1 << 16;
    // The buffer must come from av_malloc because FFmpeg may free or replace it. Once io_ exists
    // it owns the buffer, so only the failure branch below frees it directly.
    auto* buf = static_cast<unsigned char*>(av_malloc(kBuf));
    if (!buf) throw MediaError(MediaError::Broken, "out of memory");
    io_ = avio_alloc_context(buf, kBuf, 0, &cursor_, &AvInput::read, nullptr, &AvInput::seek);
    if (!io_) {
        av_free(buf);
        throw MediaError(MediaError::Broken, "out of memory");
    }
    fmt_ = avformat_alloc_context();
    if (!fmt_) throw MediaError(MediaError::Broken, "out of memory");
    fmt_->pb = io_;
    fmt_->flags |= AVFMT_FLAG_CUSTOM_IO;
    fmt_->probesize = probe_bytes;
    fmt_->max_analyze_duration = analyze_us;
    // No demuxer may open another resource (playlists, concat lists, image
    // sequences by name).
    fmt_->protocol_whitelist = av_strdup("none");
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "protocol_whitelist", "none", 0);
    int rc = avformat_open_input(&fmt_, nullptr, nullptr, &opts);
    // FFmpeg leaves unused options in the dictionary, so it is freed on success and failure alike.
    av_dict_free(&opts);
    if (rc < 0) {
        fmt_ = nullptr;  // freed by avformat_open_input on failure
        throw MediaError(MediaError::Unrecognised, "not a recognised media file (" + av_error_text(rc) + ")");
    }
    rc = avformat_find_stream_info(fmt_, nullptr);
    if (rc < 0 || fmt_->nb_streams == 0)
        throw MediaError(MediaError::Unrecognised, "no readable stream in the media file");
}

AvInput::~AvInput() { release(); }

// The demuxer goes first because it still points at io_. The buffer is freed through io_->buffer,
// as FFmpeg may have swapped the one allocated in open.
void AvInput::release() {
    if (fmt_) avformat_close_input(&fmt_);
    if (io_) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
}

std::string AvInput::format_name() const {
    return fmt_ && fmt_->iformat && fmt_->iformat->name ? fmt_->iformat->name : "";
}

void CodecCloser::operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
void FrameFree::operator()(AVFrame* f) const { av_frame_free(&f); }
void PacketFree::operator()(AVPacket* p) const { av_packet_free(&p); }

// Returns null on every failure, with CodecPtr freeing a half-built context. The settings must be
// in place before avcodec_open2.
CodecPtr open_decoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx) return nullptr;
    if (avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0) return nullptr;
    ctx->thread_count = 1;
    ctx->pkt_timebase = stream->time_base;
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0) return nullptr;
    return ctx;
}

}  // namespace media
