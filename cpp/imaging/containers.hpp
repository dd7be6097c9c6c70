// Walking the container of an encoded image without decoding its pixels:
// PNG chunks, JPEG segments, GIF blocks, the RIFF chunks of a WEBP and the
// file size a BMP declares.  Tells where the image ends (and so how many
// bytes trail it), lists the metadata units with their sizes, gathers the
// texts an image carries (PNG text chunks as the host's image library puts
// them in its info map, JPEG and GIF comments) and finds the EXIF block.
//
// Bounded by Limits: at most kMaxContainerUnits units are looked at, text
// values inflate to at most kMaxTextValueBytes each (kMaxTextTotalBytes for
// the image); what is cut short sets `limit_reached`.  A damaged unit ends
// the walk where it starts (`damaged`).  Never throws for any input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/raster.hpp"

namespace imaging {

struct InfoEntry {
    enum Kind { Text, Bytes };
    std::string key;    // UTF-8
    Kind kind = Text;
    std::string value;  // UTF-8 for Text, raw for Bytes
};

struct Unit {
    std::string type;  // PNG chunk type, "APP1", "COM", "GIF:comment", RIFF chunk id ...
    std::size_t length = 0;
    bool metadata = false;  // an ancillary / application / comment unit (not image data)
};

struct ContainerInfo {
    Format format = Format::Unknown;
    bool end_found = false;        // the format's end marker (IEND, EOI, trailer, RIFF size) was reached
    std::size_t end_offset = 0;    // bytes up to and including the end marker
    std::size_t trailing = 0;      // bytes after it
    bool damaged = false;          // a unit ran past the data or failed its check
    bool limit_reached = false;    // a bound of Limits cut the walk or a value short
    std::vector<Unit> units;       // metadata units in file order
    std::vector<InfoEntry> info;   // PNG: text chunks, "icc_profile", "exif" (later keys replace earlier ones in place)
    std::vector<std::string> comments;  // JPEG COM and GIF comment texts (raw bytes)
    std::string exif;              // EXIF block beginning with its TIFF header ("II*\0" / "MM\0*"), or empty
    // JPEG: start-of-scan segments (a progressive image has about ten).
    std::uint32_t jpeg_scans = 0;
    // GIF: frames, the pixels of all of them, the largest frame sides.
    std::uint32_t gif_frames = 0;
    std::uint64_t gif_frame_pixels = 0;
    std::uint32_t gif_max_frame_w = 0, gif_max_frame_h = 0;
};

ContainerInfo walk_container(std::string_view data);

// Latin-1 bytes (as PNG text chunks and EXIF strings are written) as UTF-8.
std::string latin1_to_utf8(std::string_view bytes);

}  // namespace imaging
