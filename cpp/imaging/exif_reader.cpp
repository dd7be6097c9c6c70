/*
 * Turns a bare TIFF-headed EXIF block into a flat list of typed entries with the help of libexif.
 * read_exif loads the block, goes through the two directories in turn and passes each entry it
 * finds to convert, which copies the value out so that the result does not depend on the libexif
 * data freed at return. exif_text_tag_name is a separate lookup from tag number to name.
 */
#include "imaging/exif_reader.hpp"
#include "imaging/containers.hpp"

#include <libexif/exif-data.h>

#include <memory>

#include "imaging/limits.hpp"

namespace imaging {

namespace {

struct DataDeleter {
    void operator()(ExifData* d) const { exif_data_unref(d); }
};

// Expects e with its tag already set and adds kind and value. Returning e untouched leaves the
// kind at Other, so an unreadable value still yields an entry.
ExifEntry convert(ExifEntry e, const ::ExifEntry* entry, ExifByteOrder order) {
    const unsigned char* p = entry->data;
    std::size_t size = entry->size;
    if (!p) return e;
    unsigned long n = entry->components;
    unsigned fs = exif_format_get_size(entry->format);
    // The component count comes from the file, so it is checked against the bytes held: one LONG
    // needs 4, and with a size of 2 it stays Other.
    if (fs && n * fs > size) return e;
    switch (entry->format) {
        case EXIF_FORMAT_ASCII: {
            std::size_t len = size;
            if (len && p[len - 1] == 0) --len;
            e.kind = ExifEntry::Text;
            e.text = latin1_to_utf8(std::string_view(reinterpret_cast<const char*>(p), len));
            break;
        }
        case EXIF_FORMAT_BYTE:
        case EXIF_FORMAT_UNDEFINED:
        case EXIF_FORMAT_SBYTE:
            e.kind = ExifEntry::Bytes;
            e.text.assign(reinterpret_cast<const char*>(p), size);
            break;
        case EXIF_FORMAT_SHORT:
            if (n == 1) e.kind = ExifEntry::Integer, e.integer = exif_get_short(p, order);
            break;
        case EXIF_FORMAT_SSHORT:
            if (n == 1) e.kind = ExifEntry::Integer, e.integer = exif_get_sshort(p, order);
            break;
        case EXIF_FORMAT_LONG:
            if (n == 1) e.kind = ExifEntry::Integer, e.integer = exif_get_long(p, order);
            break;
        case EXIF_FORMAT_SLONG:
            if (n == 1) e.kind = ExifEntry::Integer, e.integer = exif_get_slong(p, order);
            break;
        default:
            break;  // rationals, floats and lists: no text
    }
    return e;
}

}  // namespace

std::vector<ExifEntry> read_exif(std::string_view block) {
    std::vector<ExifEntry> out;
    if (block.size() < 8 || block.size() > Limits::kMaxExifBytes) return out;
    std::unique_ptr<ExifData, DataDeleter> data(exif_data_new());
    if (!data) return out;
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    // The options must be set before loading, because libexif applies them while it parses.
    exif_data_set_option(data.get(), EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
    // libexif looks for this prefix at the start of the data, and the block arrives without it.
    std::string buf("Exif\0\0", 6);
    buf.append(block);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(buf.data()), (unsigned int)buf.size());
    ExifByteOrder order = exif_data_get_byte_order(data.get());
    for (ExifIfd ifd : {EXIF_IFD_0, EXIF_IFD_EXIF}) {
        ExifContent* content = data->ifd[ifd];
        if (!content) continue;
        for (unsigned i = 0; i < content->count; ++i) {
            // The bound counts entries of both directories together, so a full first directory
            // leaves no room for the second.
            if (out.size() >= Limits::kMaxExifEntries) return out;
            ::ExifEntry* entry = content->entries[i];
            if (!entry) continue;
            ExifEntry e;
            e.tag = std::uint16_t(entry->tag);
            out.push_back(convert(std::move(e), entry, order));
        }
    }
    return out;
}

const char* exif_text_tag_name(std::uint16_t tag) {
    switch (tag) {
        case 0x010D: return "DocumentName";
        case 0x010E: return "ImageDescription";
        case 0x011D: return "PageName";
        case 0x0131: return "Software";
        case 0x013B: return "Artist";
        case 0x8298: return "Copyright";
        case 0x9286: return "UserComment";
        case 0x9C9B: return "XPTitle";
        case 0x9C9C: return "XPComment";
        case 0x9C9D: return "XPAuthor";
        case 0x9C9E: return "XPKeywords";
        case 0x9C9F: return "XPSubject";
        default: return nullptr;
    }
}

}  // namespace imaging
