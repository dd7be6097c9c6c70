// Video input: decoding through the FFmpeg libraries with frame sampling
// (every scene change plus a fixed rate), text subtitle tracks and the
// container's metadata tags.
//
// Usage: read_video(bytes) returns the sampled frames as RGB, the subtitle
// cues and the tags, with `problems` telling what could not be read (a
// damaged stream, limits reached).  An input that cannot be read at all
// throws MediaError.
//
// What is bounded (VideoLimits): the input's size, the frame size, the
// seconds and frames decoded, the frames sampled (scene changes may take at
// most half of them, so a flickering video cannot crowd out the rest), the
// subtitle cues and bytes, the tag bytes.  Decoding stops at a limit and
// says so.  Only the bytes given are read: the demuxer may open nothing else.
//
// Thread safety: reentrant; call without the GIL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace media {

struct VideoLimits {
    static constexpr std::size_t kMaxInputBytes = 256u << 20;
    // Frame size accepted (8K UHD at most).
    static constexpr int kMaxWidth = 7680;
    static constexpr int kMaxHeight = 4320;
    // Decoding stops after this much stream time or this many frames.
    static constexpr double kMaxSeconds = 600.0;
    static constexpr long kMaxDecodedFrames = 20000;
    static constexpr long kMaxPackets = 2'000'000;
    // Frames kept for the visual components, and how they are chosen.
    static constexpr std::size_t kMaxSampledFrames = 24;
    static constexpr double kSampleEverySeconds = 2.0;
    // Mean absolute difference (0..1) of 64x36 greyscale thumbnails between
    // consecutive frames that counts as a scene change.
    static constexpr double kSceneChange = 0.10;
    // ... or this share of thumbnail pixels changing by more than kPixelChange
    // grey levels (a caption appearing over a still picture).
    static constexpr double kChangedShare = 0.01;
    static constexpr int kPixelChange = 20;
    // Frames ending this long before the announced duration: a cut-short file.
    static constexpr double kEarlyEndSeconds = 1.0;
    // Sampled frames are scaled so that the long side is at most this.
    static constexpr int kFrameLongSide = 960;
    // Subtitles and tags.
    static constexpr std::size_t kMaxCues = 2000;
    static constexpr std::size_t kMaxSubtitleBytes = 256u << 10;
    static constexpr std::size_t kMaxTagBytes = 16u << 10;
    // Scene-change times remembered (for the length of each scene).
    static constexpr std::size_t kMaxSceneChanges = 4096;
    static constexpr int kProbeBytes = 4 << 20;
    static constexpr int kAnalyzeMicroseconds = 10'000'000;
};

struct SampledFrame {
    double t = 0;          // seconds from the start
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width x height x 3
    bool scene_change = false;
    double scene_seconds = 0;  // how long the scene it opens lasts (scene changes only)
    int same_as = -1;          // index of an earlier sample that looks the same, or -1
};

struct SubtitleCue {
    double start = 0, end = 0;
    std::string text;
};

struct VideoContent {
    std::string container;
    bool has_video = false;
    int width = 0, height = 0;
    double duration = 0;
    long decoded_frames = 0;
    double decoded_seconds = 0;  // time of the last decoded frame
    std::vector<double> scene_changes;
    std::vector<SampledFrame> frames;
    std::vector<SubtitleCue> cues;
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<std::string> problems;  // what could not be read
    std::vector<std::string> notes;     // what was read but not all looked at (the sample limit)
    long hard_cuts = 0;                 // frames that differ from the one before as a whole
    bool bitmap_subtitles = false;  // image subtitle tracks, not read as text
};

VideoContent read_video(std::string_view data);


}  // namespace media
