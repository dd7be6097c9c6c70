// EXIF entries of an image, read with libexif from the block that
// walk_container found: the primary image directory, then the EXIF
// sub-directory, each in file order.  The block is at most
// Limits::kMaxExifBytes long and at most Limits::kMaxExifEntries entries are
// returned.  libexif is told not to "repair" the data, so nothing is added
// that the file does not hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace imaging {

struct ExifEntry {
    // How the host's image library types a value: text for ASCII, bytes for
    // BYTE and UNDEFINED, one integer or one float for a single number;
    // anything else (rationals, several numbers) is Other.
    enum Kind { Text, Bytes, Integer, Float, Other };
    std::uint16_t tag = 0;
    Kind kind = Other;
    std::string text;   // Text: latin-1 decoded to UTF-8, one trailing NUL dropped; Bytes: raw
    long long integer = 0;
    double real = 0;
};

// `tiff_block` begins with the TIFF header (no "Exif\0\0" prefix).  Never
// throws; an unreadable block gives no entries.
std::vector<ExifEntry> read_exif(std::string_view tiff_block);

// The standard name of the text-bearing tags the analyzer reads, or nullptr.
const char* exif_text_tag_name(std::uint16_t tag);

}  // namespace imaging
