/*
 * Identifies an encoded image, reads its size and decodes it to 32-bit pixels, refusing oversized
 * input before the decoder runs. decode_rgb first calls read_header, which uses sniff to choose
 * how the size is found and then applies check_limits; only after that does Leptonica decode the
 * data. For JPEG and GIF the header step also runs walk_container, because scan counts and frame
 * sizes do not show in the first bytes. Failures surface as DecodeError with a kind that tells
 * broken, oversized and unidentified input apart.
 */
#include "imaging/raster.hpp"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "imaging/containers.hpp"
#include "imaging/limits.hpp"

namespace imaging {

namespace {

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

const unsigned char* u8(std::string_view d) { return reinterpret_cast<const unsigned char*>(d.data()); }

// Width and height from the first start-of-frame segment.
bool jpeg_size(std::string_view d, std::uint32_t& w, std::uint32_t& h) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size(), i = 2, units = 0;
    // Every turn counts as a unit, fill bytes included, so a long run of them ends the search with
    // false.
    while (i + 4 <= n && units++ < Limits::kMaxContainerUnits) {
        if (p[i] != 0xFF) return false;
        unsigned char m = p[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            i += 2;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) return false;  // no frame before the scan
        std::size_t len = (std::size_t(p[i + 2]) << 8) | p[i + 3];
        if (len < 2 || i + 2 + len > n) return false;
        // 0xC4, 0xC8 and 0xCC lie inside the start-of-frame range but mark Huffman tables, a
        // reserved extension and arithmetic conditioning, so their bodies hold no size.
        bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            // Seven bytes cover the length, the precision, the height and the width, which makes
            // p[i + 8] the last byte read below.
            if (len < 7) return false;
            // Height is stored before width: 01 E0 02 80 means 480 high and 640 wide.
            h = (std::uint32_t(p[i + 5]) << 8) | p[i + 6];
            w = (std::uint32_t(p[i + 7]) << 8) | p[i + 8];
            return true;
        }
        i += 2 + len;
    }
    return false;
}

void check_limits(const Header& h) {
    if (h.width == 0 || h.height == 0) throw DecodeError(DecodeError::Broken, "image has no pixels");
    // A picture of exactly 6000 x 4000 still passes. decoded_pixels is tested separately for
    // animations: 100 frames of 1000 x 1000 make 100 million pixels although one frame is only a
    // million.
    if (h.width > Limits::kMaxSide || h.height > Limits::kMaxSide ||
        std::uint64_t(h.width) * h.height > Limits::kMaxPixels || h.decoded_pixels > Limits::kMaxPixels)
        throw DecodeError(DecodeError::TooLarge, "Image size (" + std::to_string(h.width) + "x" +
                                                     std::to_string(h.height) +
                                                     " pixels) exceeds the limit of " +
                                                     std::to_string(Limits::kMaxPixels) + " pixels");
}

}  // namespace

const char* format_name(Format f) {
    switch (f) {
        case Format::Png: return "PNG";
        case Format::Jpeg: return "JPEG";
        case Format::Gif: return "GIF";
        case Format::Webp: return "WEBP";
        case Format::Bmp: return "BMP";
        case Format::Tiff: return "TIFF";
        default: return "";
    }
}

Format sniff(std::string_view d) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size();
    if (n >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return Format::Png;
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return Format::Jpeg;
    if (n >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) return Format::Gif;
    // RIFF alone is not enough, since other formats such as WAV use the same wrapper; the form
    // type at offset 8 decides.
    if (n >= 12 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WEBP", 4) == 0) return Format::Webp;
    if (n >= 2 && p[0] == 'B' && p[1] == 'M') return Format::Bmp;
    if (n >= 4 && (std::memcmp(p, "II*\0", 4) == 0 || std::memcmp(p, "MM\0*", 4) == 0)) return Format::Tiff;
    return Format::Unknown;
}

Header read_header(std::string_view d) {
    // Leptonica's messages have to be switched off before the header readers below can print any.
    quiet_leptonica();
    Header h;
    h.format = sniff(d);
    const unsigned char* p = u8(d);
    bool ok = false;
    switch (h.format) {
        case Format::Png:
            // IHDR must be the first chunk: after 8 signature bytes and 4 length bytes its type
            // sits at 12, the width at 16 and the height at 20, which needs 24 bytes in total.
            if (d.size() >= 24 && std::memcmp(p + 12, "IHDR", 4) == 0) {
                h.width = be32(p + 16), h.height = be32(p + 20);
                ok = true;
            }
            break;
        case Format::Jpeg: {
            ok = jpeg_size(d, h.width, h.height);
            ContainerInfo info = walk_container(d);
            // limit_reached refuses the file too, because a walk cut short may not have counted
            // all the scans.
            if (info.jpeg_scans > Limits::kMaxJpegScans || info.limit_reached)
                throw DecodeError(DecodeError::TooLarge, "JPEG has too many scans (" + std::to_string(info.jpeg_scans) + ")");
            break;
        }
        case Format::Gif: {
            if (d.size() < 13) break;
            h.width = p[6] | (p[7] << 8), h.height = p[8] | (p[9] << 8);
            ContainerInfo info = walk_container(d);
            // This is the sum over the frames, not the screen area, so check_limits weighs the
            // whole animation.
            h.decoded_pixels = info.gif_frame_pixels;
            // The decoder sizes each frame by its own descriptor.
            h.width = std::max(h.width, info.gif_max_frame_w);
            h.height = std::max(h.height, info.gif_max_frame_h);
            ok = info.gif_frames > 0;
            if (info.limit_reached) throw DecodeError(DecodeError::TooLarge, "GIF has too many blocks");
            break;
        }
        case Format::Webp: {
            l_int32 w = 0, ht = 0, spp = 0;
            if (readHeaderMemWebP(p, d.size(), &w, &ht, &spp) == 0 && w > 0 && ht > 0) {
                h.width = w, h.height = ht;
                ok = true;
            }
            break;
        }
        case Format::Bmp:
            if (d.size() >= 26) {
                std::int32_t w = std::int32_t(le32(p + 18)), ht = std::int32_t(le32(p + 22));
                // A negative height is valid in BMP and means rows stored from the top down, so
                // its magnitude is used below. INT32_MIN is excluded because negating it would
                // overflow.
                if (w > 0 && ht != 0 && ht != INT32_MIN) {
                    h.width = std::uint32_t(w), h.height = std::uint32_t(ht < 0 ? -ht : ht);
                    ok = true;
                }
            }
            break;
        case Format::Tiff: {
            l_int32 w = 0, ht = 0, bps = 0, spp = 0, res = 0, cmap = 0, fmt = 0;
            // Page 0 is asked for, so only the first image of a multi-page file is measured.
            if (readHeaderMemTiff(p, d.size(), 0, &w, &ht, &bps, &spp, &res, &cmap, &fmt) == 0 && w > 0 && ht > 0) {
                h.width = w, h.height = ht;
                ok = true;
            }
            break;
        }
        case Format::Unknown:
            break;
    }
    if (!ok) throw DecodeError(DecodeError::Unidentified, "cannot identify image file");
    // A count still at zero becomes the plain area, so check_limits has a figure to test.
    if (h.decoded_pixels == 0) h.decoded_pixels = std::uint64_t(h.width) * h.height;
    check_limits(h);
    return h;
}

void PixDeleter::operator()(Pix* p) const {
    // pixDestroy drops one reference and frees the pixels with the last one, so clones can each
    // have their own PixPtr.
    if (p) pixDestroy(&p);
}

PixPtr decode_rgb(std::string_view d) {
    // Called for its exceptions; the header itself is not needed. It has to run before pixReadMem,
    // which allocates the full raster.
    read_header(d);
    PixPtr raw(pixReadMem(u8(d), d.size()));
    if (!raw) throw DecodeError(DecodeError::Broken, "image file is truncated or damaged");
    l_int32 w = pixGetWidth(raw.get()), h = pixGetHeight(raw.get());
    // The limit is checked again on the real raster, since the decoder may arrive at a different
    // size from the one read from the header.
    if (w <= 0 || h <= 0 || std::uint64_t(w) * std::uint64_t(h) > Limits::kMaxPixels)
        throw DecodeError(DecodeError::TooLarge, "decoded image exceeds the pixel limit");
    if (pixGetDepth(raw.get()) == 32) return raw;
    PixPtr rgb(pixConvertTo32(raw.get()));
    if (!rgb) throw DecodeError(DecodeError::Broken, "image cannot be converted to RGB");
    return rgb;
}

void quiet_leptonica() {
    static std::once_flag once;
    // The severity is a process-wide Leptonica setting, so setting it once is enough, and
    // call_once keeps concurrent first calls from racing.
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

}  // namespace imaging
