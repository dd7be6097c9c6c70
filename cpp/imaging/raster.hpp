// Raster images: format sniffing, header dimensions and bounded decoding.
//
// Usage: read_header(bytes) tells the format and the size an image announces
// without decoding it; decode_rgb(bytes) checks that header against Limits
// and only then lets Leptonica decode the pixels, returning a 32-bit RGB Pix.
// Formats taken: PNG, JPEG, GIF (first frame), WEBP (still), BMP, TIFF (first
// page); anything else is refused as unidentified, so the decoders of rarer
// formats are never reached by outside bytes.
//
// Thread safety: all functions are reentrant; a Pix belongs to its holder.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct Pix;

namespace imaging {

enum class Format { Unknown, Png, Jpeg, Gif, Webp, Bmp, Tiff };

// "PNG", "JPEG", "GIF", "WEBP", "BMP", "TIFF" ("" for Unknown).
const char* format_name(Format f);
// The format told by the leading bytes.
Format sniff(std::string_view data);

class DecodeError : public std::runtime_error {
public:
    enum Kind { Unidentified, TooLarge, Broken };
    DecodeError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct Header {
    Format format = Format::Unknown;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Pixels the decoder would allocate: width x height, or for a GIF the sum
    // over all its frames (the decoder reads every frame).
    std::uint64_t decoded_pixels = 0;
};

// The announced size; throws DecodeError (Unidentified: no known format or
// no readable header; TooLarge: over Limits).
Header read_header(std::string_view data);

struct PixDeleter {
    void operator()(Pix* p) const;
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

// Header check, then decoding to 32 bpp RGB.  Throws DecodeError.
PixPtr decode_rgb(std::string_view data);

// Keeps Leptonica from writing its diagnostics to standard error (called by
// decode_rgb; idempotent).
void quiet_leptonica();

}  // namespace imaging
