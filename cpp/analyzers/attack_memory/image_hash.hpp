// Perceptual image hashes: the 64-bit pHash and dHash of an image, their
// 16-digit hexadecimal text and the Hamming distance between two hashes.
//
// Usage: hash_image(bytes) decodes the image through the bounded decoder of
// cpp/imaging (its header is checked against imaging::Limits before a pixel
// is decoded; anything over the pixel cap is refused), converts it to grey
// and computes both hashes.  Throws imaging::DecodeError for bytes that are
// not an image of a taken format, or that announce too many pixels.
//
//   pHash: the grey image reduced to 32 x 32 by area averaging (an
//          anti-aliased reduction), a two-dimensional DCT-II, and one bit per
//          coefficient of the 8 x 8 lowest frequencies, set when the
//          coefficient is above the median of those 64.  Bit order: row by
//          row from the lowest frequency, the first bit the most significant.
//   dHash: the grey image reduced to 9 x 8, one bit per pair of horizontal
//          neighbours, set when the right pixel is brighter than the left.
//
// Grey is the ITU-R 601-2 luma (299 R + 587 G + 114 B) / 1000; an alpha
// channel is ignored.  Reduced pixels are rounded to whole grey levels before
// hashing, so a re-encoded copy of an image lands on the same levels.
//
// Cost: one pass over the decoded pixels plus a fixed 32 x 32 DCT.  The
// decoded raster (4 bytes a pixel, at most imaging::Limits::kMaxPixels) is
// the only allocation proportional to the image area: the grey levels are
// reduced row by row.  Thread safety: reentrant; call it without the host's
// lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace attack_memory {

struct ImageHashes {
    std::uint64_t phash = 0;
    std::uint64_t dhash = 0;
};

// Decodes `bytes` (bounded) and hashes the image.
ImageHashes hash_image(std::string_view bytes);

// The hashes of a grey raster (width x height levels 0-255, row-major).
ImageHashes hash_grey(const std::vector<float>& grey, std::size_t width, std::size_t height);

// Area-averaging reduction (or enlargement) of a grey raster.
std::vector<float> resize_area(const std::vector<float>& grey, std::size_t width, std::size_t height,
                               std::size_t out_width, std::size_t out_height);

// 16 lower-case hexadecimal digits, most significant first.
std::string hash_hex(std::uint64_t h);
// The 64 bits of a 16-digit hexadecimal text (either case); nothing for any
// other text (another length means a hash of another size).
std::optional<std::uint64_t> parse_hash_hex(std::string_view text);
// Number of differing bits (0 to 64).
int hamming(std::uint64_t a, std::uint64_t b);

}  // namespace attack_memory
