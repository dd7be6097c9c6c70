// Video decoding and frame sampling.
#include "media/video.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "media/audio.hpp"
#include "media/av_input.hpp"

namespace media {

namespace {

// Turns a media file in memory into sampled pictures, scene times, subtitle cues and tags.
// read_video opens the bytes with AvInput and sends each packet down one of two paths: video
// through the decoder into Sampler::frame, text subtitles into cues. The Sampler compares small
// grey thumbnails to find changes and to decide which frames to keep, writing straight into the
// VideoContent that read_video returns. Limits met while decoding end up in problems or notes,
// whereas oversized, empty or unrecognised input throws MediaError.
constexpr int kThumbW = 64, kThumbH = 36;

struct SwsFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Text of an ASS event: the fields after the eighth comma, override blocks
// removed, line breaks as blanks.
std::string ass_text(const char* ass) {
    std::string s(ass);
    std::size_t pos = 0;
    // Only the first eight commas separate fields, so commas in the spoken text survive:
    // "0,0,Default,,0,0,0,,Hello, you" gives "Hello, you".
    for (int commas = 0; commas < 8 && pos != std::string::npos; ++commas) {
        pos = s.find(',', pos);
        if (pos != std::string::npos) ++pos;
    }
    // With fewer than eight commas the string is taken whole.
    std::string text = pos == std::string::npos ? s : s.substr(pos);
    std::string out;
    bool in_block = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{') { in_block = true; continue; }
        // A closing brace outside a block is ordinary text and is kept; an opening brace that is
        // never closed drops the rest.
        if (c == '}' && in_block) { in_block = false; continue; }
        if (in_block) continue;
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'N' || text[i + 1] == 'n' || text[i + 1] == 'h')) {
            out += ' ';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

// Mean absolute difference scaled to 0..1: pixels that all differ by 51 give 0.2. Empty or unequal
// thumbnails count as wholly different, which covers a failed conversion.
double mean_diff(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 1.0;
    long sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
    return double(sum) / (255.0 * double(a.size()));
}

// A new picture: a cut (the whole frame changes) or something new on part of
// it (a caption, a code, text over a still background).
bool changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return true;
    if (mean_diff(a, b) >= VideoLimits::kSceneChange) return true;
    std::size_t moved = 0;
    // Counts the pixels that moved by more than kPixelChange, so a small but strong change is seen
    // even when the mean over the whole frame stays low.
    for (std::size_t i = 0; i < a.size(); ++i) moved += std::abs(int(a[i]) - int(b[i])) > VideoLimits::kPixelChange;
    return double(moved) >= VideoLimits::kChangedShare * double(a.size());
}

// State carried from frame to frame while one video is decoded. prev_thumb follows every frame
// that passes the checks and serves to find cuts; sample_thumbs holds kept frames only, with the
// same indices as out.frames. Once stop is set, read_video hands over no more frames.
struct Sampler {
    VideoContent& out;
    const AVStream* st;
    AVCodecContext* dec;
    std::unique_ptr<SwsContext, SwsFree> thumb_ctx, frame_ctx;
    std::vector<std::uint8_t> prev_thumb;
    std::vector<std::vector<std::uint8_t>> sample_thumbs;
    double last_sample = -1e9;
    double interval = VideoLimits::kSampleEverySeconds;
    std::size_t scene_samples = 0;
    bool sample_limit_noted = false;
    bool stop = false;

    double time_of(const AVFrame* f) const {
        int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
        // Without a timestamp the frame count stands in at 25 per second; frame() has already
        // counted this one, so the first lands at 0.04 s.
        if (pts == AV_NOPTS_VALUE) return double(out.decoded_frames) / 25.0;
        // Makes times relative to the stream's start: with a time base of 1/90000, start 126000
        // and pts 216000 give 1.0 s.
        int64_t start = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
        return double(pts - start) * av_q2d(st->time_base);
    }

    std::vector<std::uint8_t> thumbnail(const AVFrame* f) {
        // sws_getCachedContext reuses the context it is given, or frees it and makes another when
        // size or format changed. Ownership is therefore released to it first; otherwise the old
        // context could be freed twice.
        thumb_ctx.reset(sws_getCachedContext(thumb_ctx.release(), f->width, f->height, AVPixelFormat(f->format), kThumbW,
                                             kThumbH, AV_PIX_FMT_GRAY8, SWS_AREA, nullptr, nullptr, nullptr));
        if (!thumb_ctx) return {};
        std::vector<std::uint8_t> t(kThumbW * kThumbH);
        uint8_t* dst[4] = {t.data(), nullptr, nullptr, nullptr};
        int stride[4] = {kThumbW, 0, 0, 0};
        sws_scale(thumb_ctx.get(), f->data, f->linesize, 0, f->height, dst, stride);
        return t;
    }

    void keep(const AVFrame* f, double t, bool scene, const std::vector<std::uint8_t>& thumb) {
        int w = f->width, h = f->height;
        // Capping the scale at 1 means small frames are never enlarged.
        double scale = std::min(1.0, double(VideoLimits::kFrameLongSide) / std::max(w, h));
        // The minimum of 2 keeps a very long, thin picture from shrinking to a side of zero.
        int tw = std::max(2, int(w * scale)), th = std::max(2, int(h * scale));
        frame_ctx.reset(sws_getCachedContext(frame_ctx.release(), w, h, AVPixelFormat(f->format), tw, th,
                                             AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // Leaves before anything is recorded, so sample_thumbs and out.frames stay in step and
        // last_sample does not advance.
        if (!frame_ctx) return;
        SampledFrame s;
        s.t = t;
        s.width = tw;
        s.height = th;
        s.scene_change = scene;
        s.rgb.resize(std::size_t(tw) * th * 3);
        uint8_t* dst[4] = {s.rgb.data(), nullptr, nullptr, nullptr};
        int stride[4] = {tw * 3, 0, 0, 0};
        sws_scale(frame_ctx.get(), f->data, f->linesize, 0, h, dst, stride);
        for (std::size_t i = 0; i < sample_thumbs.size(); ++i)
            if (!changed(sample_thumbs[i], thumb)) {
                // Points to the earliest kept frame that looks alike and drops the pixels; the
                // time, the size and the scene flag remain.
                s.same_as = int(i);
                s.rgb.clear();
                s.rgb.shrink_to_fit();
                break;
            }
        // Pushed for repeated frames too, because same_as is an index valid for both lists.
        sample_thumbs.push_back(thumb);
        out.frames.push_back(std::move(s));
        last_sample = t;
        if (scene) ++scene_samples;
    }

    void frame(const AVFrame* f) {
        ++out.decoded_frames;
        double t = time_of(f);
        // The time limit and the frame count work together: the count still ends the work when
        // timestamps are missing or hardly advance.
        if (t > VideoLimits::kMaxSeconds || out.decoded_frames > VideoLimits::kMaxDecodedFrames) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "video longer than the analysed %.0f s or %ld frames: the rest was not analysed",
                          VideoLimits::kMaxSeconds, VideoLimits::kMaxDecodedFrames);
            out.problems.push_back(buf);
            stop = true;
            return;
        }
        if (f->width <= 0 || f->height <= 0 || f->width > VideoLimits::kMaxWidth || f->height > VideoLimits::kMaxHeight) {
            out.problems.push_back("a frame of unsupported size " + std::to_string(f->width) + "x" + std::to_string(f->height));
            stop = true;
            return;
        }
        out.decoded_seconds = std::max(out.decoded_seconds, t);
        std::vector<std::uint8_t> thumb = thumbnail(f);
        // The first frame has nothing before it and so is not a cut.
        bool cut = !prev_thumb.empty() && changed(prev_thumb, thumb);
        if (cut && out.scene_changes.size() < VideoLimits::kMaxSceneChanges) out.scene_changes.push_back(t);
        // Counts only changes of the whole frame, while scene_changes also takes partial ones.
        // This count goes on after that list is full.
        if (!prev_thumb.empty() && mean_diff(prev_thumb, thumb) >= VideoLimits::kSceneChange) ++out.hard_cuts;
        prev_thumb = std::move(thumb);
        // thumb has just been moved from, so the rest of the method reads it through prev_thumb.
        const std::vector<std::uint8_t>& th = prev_thumb;
        // Against the last kept frame, so a slow drift is caught up with and
        // a single odd frame is kept.
        bool scene = !sample_thumbs.empty() && changed(sample_thumbs.back(), th);
        bool due = out.frames.empty() || t - last_sample >= interval;
        // Scene changes may claim up to half of the samples. A flickering video thus cannot use up
        // the room needed for the samples taken at regular intervals.
        bool scene_room = scene_samples < VideoLimits::kMaxSampledFrames / 2;
        if (!(due || (scene && scene_room))) return;
        if (out.frames.size() >= VideoLimits::kMaxSampledFrames) {
            // The note is written once, though later frames keep arriving here.
            if (!sample_limit_noted)
                out.notes.push_back("frame sample limit of " + std::to_string(VideoLimits::kMaxSampledFrames) +
                                       " reached at " + std::to_string(int(t)) + " s");
            sample_limit_noted = true;
            return;
        }
        keep(f, t, scene, th);
    }
};

}  // namespace

VideoContent read_video(std::string_view data) {
    if (data.size() > VideoLimits::kMaxInputBytes)
        throw MediaError(MediaError::TooLarge, "video input of " + std::to_string(data.size()) + " bytes exceeds " +
                                                   std::to_string(VideoLimits::kMaxInputBytes));
    if (data.empty()) throw MediaError(MediaError::Broken, "empty video input");
    AvInput in(data, VideoLimits::kProbeBytes, VideoLimits::kAnalyzeMicroseconds);
    AVFormatContext* fmt = in.fmt();
    VideoContent out;
    out.container = in.format_name();
    // FFmpeg gives the duration in units of AV_TIME_BASE: 12500000 becomes 12.5 s.
    if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0) out.duration = double(fmt->duration) / AV_TIME_BASE;

    std::size_t tag_bytes = 0;
    // tag_bytes is shared by the container and all streams, so the budget covers them together. An
    // entry that would exceed it ends the reading of its own dictionary.
    auto tags_of = [&](AVDictionary* d) {
        const AVDictionaryEntry* e = nullptr;
        // The empty key with AV_DICT_IGNORE_SUFFIX matches each entry, and passing e back in
        // continues after the last one.
        while ((e = av_dict_get(d, "", e, AV_DICT_IGNORE_SUFFIX))) {
            std::size_t n = std::strlen(e->key) + std::strlen(e->value);
            if (tag_bytes + n > VideoLimits::kMaxTagBytes) return;
            tag_bytes += n;
            out.tags.emplace_back(e->key, e->value);
        }
    };
    tags_of(fmt->metadata);

    int vidx = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    CodecPtr vdec;
    // An attached picture is cover art, which FFmpeg may offer as the best video stream; it does
    // not count as video.
    if (vidx >= 0 && !(fmt->streams[vidx]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        out.has_video = true;
        vdec = open_decoder(fmt->streams[vidx]);
        if (!vdec) out.problems.push_back("no decoder for the video stream");
        else {
            out.width = vdec->width;
            out.height = vdec->height;
        }
    }
    // Indexed by stream number; the slot stays null for streams that are not text subtitles or
    // have no decoder.
    std::vector<CodecPtr> sdec(fmt->nb_streams);
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        AVStream* s = fmt->streams[i];
        tags_of(s->metadata);
        if (s->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE) continue;
        const AVCodecDescriptor* d = avcodec_descriptor_get(s->codecpar->codec_id);
        // Bitmap subtitles carry images instead of text, so they are only flagged.
        if (d && (d->props & AV_CODEC_PROP_BITMAP_SUB)) {
            out.bitmap_subtitles = true;
            continue;
        }
        sdec[i] = open_decoder(s);
    }
    if (!out.has_video && std::none_of(sdec.begin(), sdec.end(), [](const CodecPtr& c) { return bool(c); }))
        throw MediaError(MediaError::Unrecognised, "the media file holds no video or subtitle stream");

    bool any_subtitles = std::any_of(sdec.begin(), sdec.end(), [](const CodecPtr& c) { return bool(c); });
    // The stream and decoder pointers may be null here. That holds because frames reach the
    // sampler through drain, which runs only when vdec exists.
    Sampler sampler{out, vidx >= 0 ? fmt->streams[vidx] : nullptr, vdec.get(), nullptr, nullptr, {}, {}};
    // Widens the interval for long videos, so regular samples over the announced duration take
    // about half of the budget and scene changes can have the other half.
    if (out.duration > 0)
        sampler.interval = std::max(VideoLimits::kSampleEverySeconds,
                                    out.duration / double(VideoLimits::kMaxSampledFrames / 2));
    PacketPtr pkt(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    std::size_t sub_bytes = 0;
    bool damaged = false;
    // One packet may yield no frame or several, so this loops until the decoder asks for more
    // input or ends. Frames that come after stop are still taken out, but dropped.
    auto drain = [&]() {
        for (;;) {
            int rc = avcodec_receive_frame(vdec.get(), frame.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
            if (rc < 0) {
                damaged = true;
                return;
            }
            if (!sampler.stop) sampler.frame(frame.get());
            av_frame_unref(frame.get());
        }
    };
    long packets = 0;
    int rc = 0;
    while ((rc = av_read_frame(fmt, pkt.get())) >= 0) {
        if (++packets > VideoLimits::kMaxPackets) {
            av_packet_unref(pkt.get());
            out.problems.push_back("too many packets: reading stopped");
            break;
        }
        unsigned si = unsigned(pkt->stream_index);
        // After stop, video packets fall through to the subtitle branch, where their slot in sdec
        // is null, and are simply released.
        if (vdec && int(si) == vidx && !sampler.stop) {
            int s = avcodec_send_packet(vdec.get(), pkt.get());
            if (s < 0 && s != AVERROR(EAGAIN)) damaged = true;
            drain();
        } else if (si < sdec.size() && sdec[si] && out.cues.size() < VideoLimits::kMaxCues &&
                   sub_bytes < VideoLimits::kMaxSubtitleBytes) {
            AVSubtitle sub;
            int got = 0;
            // The subtitle is filled in only when got is set, hence the matching avsubtitle_free
            // sits inside this branch.
            if (avcodec_decode_subtitle2(sdec[si].get(), &sub, &got, pkt.get()) >= 0 && got) {
                AVStream* s = fmt->streams[si];
                double start = pkt->pts != AV_NOPTS_VALUE ? double(pkt->pts) * av_q2d(s->time_base) : 0.0;
                // A packet without a duration gives a cue that ends where it starts.
                double dur = pkt->duration > 0 ? double(pkt->duration) * av_q2d(s->time_base) : 0.0;
                std::string text;
                for (unsigned r = 0; r < sub.num_rects; ++r) {
                    const AVSubtitleRect* rect = sub.rects[r];
                    if (rect->type == SUBTITLE_ASS && rect->ass) text += (text.empty() ? "" : " ") + ass_text(rect->ass);
                    else if (rect->type == SUBTITLE_TEXT && rect->text) text += (text.empty() ? "" : " ") + std::string(rect->text);
                }
                if (!text.empty()) {
                    // The size is added before the next line moves the text away.
                    sub_bytes += text.size();
                    out.cues.push_back({start, start + dur, std::move(text)});
                }
                avsubtitle_free(&sub);
            }
        }
        av_packet_unref(pkt.get());
        // With subtitle decoders open, reading goes on after the video has stopped, so that later
        // cues are still collected.
        if (sampler.stop && !any_subtitles) break;
    }
    // A null packet tells the decoder that input is over and makes it hand out the frames it still
    // holds back.
    if (vdec && !sampler.stop) {
        avcodec_send_packet(vdec.get(), nullptr);
        drain();
    }
    // The break statements above leave rc at zero or more, so only a real read error counts as
    // damage.
    if (rc < 0 && rc != AVERROR_EOF) damaged = true;
    if (out.cues.size() >= VideoLimits::kMaxCues || sub_bytes >= VideoLimits::kMaxSubtitleBytes)
        out.problems.push_back("subtitle limit reached: later cues were not read");
    if (damaged) out.problems.push_back("the video stream is damaged: decoding stopped or skipped data");
    // Requires vdec, because a missing decoder has already been reported.
    if (out.has_video && out.decoded_frames == 0 && vdec) out.problems.push_back("no frame of the video could be decoded");
    else if (out.has_video && vdec && !sampler.stop && out.duration > 0 &&
             out.decoded_seconds + VideoLimits::kEarlyEndSeconds < out.duration)
        out.problems.push_back("the video ends early: frames up to " + std::to_string(int(out.decoded_seconds)) +
                               " s of the announced " + std::to_string(int(out.duration)) + " s");
    // How long each scene lasts: from its change to the next change (or the end).
    double end = std::max(out.duration, out.frames.empty() ? 0.0 : out.frames.back().t);
    for (SampledFrame& s : out.frames) {
        if (!s.scene_change) continue;
        // The small offset skips the frame's own entry. With changes at 4.0 and 9.5 and an end of
        // 12, the scene at 4.0 lasts 5.5 s and the one at 9.5 lasts 2.5 s. The search needs
        // scene_changes in ascending order.
        auto next = std::upper_bound(out.scene_changes.begin(), out.scene_changes.end(), s.t + 1e-6);
        s.scene_seconds = (next != out.scene_changes.end() ? *next : end) - s.t;
    }
    // Without an announced duration, the time of the last kept frame stands in for it.
    if (out.duration <= 0 && !out.frames.empty()) out.duration = out.frames.back().t;
    return out;
}

}  // namespace media
