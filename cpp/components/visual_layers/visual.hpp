// Our own steganography and barcode components for the visual layers.
//
// SteganographyAnalyzer looks for data hidden in an image: least-significant-
// bit statistics per colour channel (chi-square of value pairs, sample-pair
// analysis), a payload readable from the LSB plane (text, or an embedded
// image), data trailing the image's end marker, oversized metadata units and
// the texts of text chunks and comments; every text found is judged by the
// pattern layer.  QRCodeAnalyzer decodes QR codes and other barcodes with
// ZXing-C++ (maintained, reads many symbologies and several codes per image,
// and names each code's format) and, one level deep, codes inside images
// carried by a code's payload.
//
// Bounds (StegoLimits, QrLimits, imaging::Limits): images over the pixel
// limit are refused before decoding; at most kMaxPayloadBytes are read from
// the LSB plane; code payloads and counts are capped.  Decoding and
// statistics run with the GIL released.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace visual {

struct StegoLimits {
    // Bytes read from the LSB plane when looking for a payload.
    static constexpr std::size_t kMaxPayloadBytes = 256 * 1024;
    // A readable text payload has at least this many characters.
    static constexpr std::size_t kMinTextChars = 16;
    // Texts handed to the pattern layer are cut to this many bytes.
    static constexpr std::size_t kMaxJudgedTextBytes = 64 * 1024;
    // Trailing bytes after the end marker that count as a finding.
    static constexpr std::size_t kMinTrailingBytes = 16;
    // A metadata unit (PNG ancillary chunk, JPEG comment or private APPn,
    // GIF extension) larger than this is oversized.
    static constexpr std::size_t kOversizedUnitBytes = 64 * 1024;
};

struct QrLimits {
    static constexpr int kMaxCodesPerImage = 16;
    static constexpr std::size_t kMaxCodesPerCall = 64;
    static constexpr std::size_t kMaxPayloadBytes = 8 * 1024;
};

// One per colour channel.
struct ChannelStats {
    char channel;          // 'R', 'G', 'B'
    double chi_p = std::numeric_limits<double>::quiet_NaN();  // p-value of equal value pairs (1: looks embedded)
    double spa_rate = 0;   // sample-pair estimate of the embedded fraction
};

struct Payload {
    enum Kind { None, Text, Image };
    Kind kind = None;
    std::string bytes;
    std::size_t offset = 0;  // where in the LSB stream (after a length header or not)
};

// Statistics of the three channels of a 32 bpp RGB image.
std::vector<ChannelStats> lsb_statistics(const std::uint32_t* data, int width, int height, int wpl);
// The LSB stream (R, G, B of each pixel, row by row, most significant bit
// first) searched for a readable text or an embedded image.
Payload lsb_payload(const std::uint32_t* data, int width, int height, int wpl);
// A readable text at the start of `bytes` (up to a NUL), or empty.
std::string leading_text(std::string_view bytes, std::size_t min_chars);
// The bytes of an image that begins `bytes` (walked to its end marker), or empty.
std::string leading_image(std::string_view bytes);

// Upper regularised incomplete gamma function Q(a, x).
double gamma_q(double a, double x);

struct Code {
    std::string format;  // QR_CODE, DATA_MATRIX, EAN_13, ...
    std::string text;
};
// Codes found in an 8 bpp greyscale image (inverted too when the plain pass
// finds nothing).
std::vector<Code> read_codes(const std::uint8_t* grey, int width, int height, int stride);

}  // namespace visual
