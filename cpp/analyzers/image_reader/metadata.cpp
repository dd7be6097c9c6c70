// Text that rides in an image without being drawn: the twelve EXIF text tags
// and every PNG text chunk.
#include "analyzers/image_reader/reader.hpp"
#include "imaging/exif_reader.hpp"

namespace reader {

namespace {

// Byte values stay bytes here, so that decode_exif_value can try its encodings on them. A kind
// outside the four becomes None, which decodes to an empty string and is then skipped.
nb::object exif_value(const imaging::ExifEntry& e) {
    switch (e.kind) {
        case imaging::ExifEntry::Text: return pyrt::to_str(e.text);
        case imaging::ExifEntry::Bytes: return nb::bytes(e.text.data(), e.text.size());
        case imaging::ExifEntry::Integer: return nb::int_(e.integer);
        case imaging::ExifEntry::Float: return nb::float_(e.real);
        default: return nb::none();
    }
}

Py_ssize_t length(nb::handle o) {
    Py_ssize_t n = PyObject_Length(o.ptr());
    if (n < 0) throw nb::python_error();
    return n;
}

}  // namespace

// Tries the encodings in order and returns the first result that is not blank once nulls and outer
// blanks are gone. The three bytes of "abc" fail as UTF-16 because of their odd length and are
// then read as UTF-8. Latin-1 stands last because it accepts every byte.
nb::object decode_exif_value(nb::handle value) {
    try {
        if (PyBytes_Check(value.ptr())) {
            for (const char* enc : {"utf-16-le", "utf-8", "latin-1"}) {
                nb::object text;
                try {
                    text = value.attr("decode")(enc);
                } catch (nb::python_error& e) {
                    if (e.matches(PyExc_UnicodeDecodeError) || e.matches(PyExc_ValueError)) continue;
                    throw;
                }
                // The length is given explicitly because a plain C string would end at the null
                // and leave nothing to replace.
                nb::object clean = text.attr("replace")(nb::str("\0", 1), "").attr("strip")();
                if (pyrt::truthy(clean)) return clean;
            }
            return nb::str("");
        }
        if (PyUnicode_Check(value.ptr())) return nb::borrow(value);
        // Numbers become their usual text, so 2024 gives "2024", which is just long enough to pass
        // the length test in extract_exif.
        if (PyLong_Check(value.ptr()) || PyFloat_Check(value.ptr())) return nb::str(value);
        return nb::str("");
    } catch (...) {
        // A value that cannot be converted reads as empty, so one bad tag does not stop the tags
        // after it.
        pyrt::catch_ordinary();
        return nb::str("");
    }
}

nb::list extract_exif(nb::handle self, nb::handle img, nb::handle origin_hint) {
    (void)self;
    nb::list items;
    try {
        Raster& raster = raster_of(img);
        if (!raster.has_bytes()) return items;
        std::vector<imaging::ExifEntry> entries;
        {
            nb::gil_scoped_release release;  // the walk and the EXIF parse need no host object
            const imaging::ContainerInfo& info = raster.container();
            if (!info.exif.empty()) entries = imaging::read_exif(info.exif);
        }
        for (const imaging::ExifEntry& e : entries) {
            // A null name marks a tag that is not among the text tags, and its value is ignored.
            const char* name = imaging::exif_text_tag_name(e.tag);
            if (!name) continue;
            nb::object decoded = decode_exif_value(exif_value(e));
            if (!pyrt::truthy(decoded)) continue;
            nb::object trimmed = decoded.attr("strip")();
            // Counted in characters after stripping: "abc" is dropped and "abcd" is kept.
            if (length(trimmed) <= 3) continue;
            nb::str hint = nb::str("{}:exif:{}").format(origin_hint, name);
            items.append(make_item(trimmed, "exif", 1.0, hint));
        }
    } catch (...) {
        // Items gathered before the failure are still returned.
        logger().debug("[VisualContentAnalyzer] EXIF extraction failed: %s", pyrt::catch_ordinary());
    }
    return items;
}

nb::list extract_png_chunks(nb::handle self, nb::handle img, nb::handle origin_hint) {
    (void)self;
    nb::list items;
    try {
        Raster& raster = raster_of(img);
        if (!raster.has_bytes()) return items;
        const imaging::ContainerInfo* walked;
        {
            nb::gil_scoped_release release;
            // The pointer is read after the host's lock is taken back, so the raster must stay
            // alive until the loop ends; the caller's img handle is what keeps it.
            walked = &raster.container();
        }
        for (const imaging::InfoEntry& e : walked->info) {
            nb::str key = pyrt::to_str(e.key);
            nb::str hint = nb::str("{}:png:{}").format(origin_hint, key);
            // Text entries are already strings and only need trimming, while other entries are raw
            // bytes that must be decoded first.
            if (e.kind == imaging::InfoEntry::Text) {
                nb::object trimmed = pyrt::to_str(e.value).attr("strip")();
                if (length(trimmed) > 3) items.append(make_item(trimmed, "png_chunk", 1.0, hint));
                continue;
            }
            nb::bytes raw(e.value.data(), e.value.size());
            // This test counts raw bytes before nulls are removed, so "ab" followed by two nulls
            // counts as four and goes on to give "ab".
            if (length(raw.attr("strip")()) <= 3) continue;
            // Invalid bytes turn into replacement characters instead of raising, so a malformed
            // chunk does not end the loop over the others.
            nb::object text = raw.attr("decode")("utf-8", "replace").attr("replace")(nb::str("\0", 1), "").attr("strip")();
            if (pyrt::truthy(text)) items.append(make_item(text, "png_chunk", 1.0, hint));
        }
    } catch (...) {
        logger().debug("[VisualContentAnalyzer] PNG chunk extraction failed: %s", pyrt::catch_ordinary());
    }
    return items;
}

}  // namespace reader
