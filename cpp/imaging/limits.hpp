// Bounds of the image parsers (decoding, container walking, metadata), in one
// place.  Everything an image brings with it is measured against these before
// any memory is committed to it: a header that announces more pixels than
// kMaxPixels is refused before a single row is decoded, so a few kilobytes of
// compressed zeros cannot make the process allocate gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imaging {

struct Limits {
    // Decoded raster: width x height at most this many pixels (about a 6000 x
    // 4000 photo; 4 bytes a pixel once decoded, so at most ~96 MB), and
    // neither side longer than kMaxSide.
    static constexpr std::uint64_t kMaxPixels = 24'000'000;
    static constexpr std::uint32_t kMaxSide = 30'000;

    // Container walking (PNG chunks, JPEG segments, GIF blocks): at most this
    // many units are looked at; a file with more is walked that far only.
    static constexpr std::size_t kMaxContainerUnits = 8192;

    // JPEG scans: each one is a pass of the decoder over the whole image, so
    // a file of thousands of tiny scans costs minutes of CPU.
    static constexpr std::uint32_t kMaxJpegScans = 100;

    // PNG text chunks (tEXt, zTXt, iTXt) and the colour profile: one value
    // inflates to at most kMaxTextValueBytes, all of one image together to
    // kMaxTextTotalBytes, and at most kMaxTextEntries entries are kept.
    static constexpr std::size_t kMaxTextValueBytes = 1 << 20;
    static constexpr std::size_t kMaxTextTotalBytes = 4 << 20;
    static constexpr std::size_t kMaxTextEntries = 256;

    // EXIF: one block of at most 64 KiB (the most a JPEG APP1 segment holds),
    // at most kMaxExifEntries entries of the two directories read.
    static constexpr std::size_t kMaxExifBytes = 65535;
    static constexpr std::size_t kMaxExifEntries = 1024;
};

}  // namespace imaging
