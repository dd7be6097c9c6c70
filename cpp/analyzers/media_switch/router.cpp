// ModalityRouter.detect and its four helpers.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "analyzers/media_switch/router.hpp"
#include "core/digest.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace media {

using namespace nb::literals;

namespace {

// Compiled on the first call and kept for the life of the process. C++ runs the initialisation of
// a function-local static once even when several threads arrive together, so concurrent detect
// calls share one regex.
const core::Regex& data_uri_re() {
    static const core::Regex re(kDataUriPattern, core::IGNORECASE);
    return re;
}
const core::Regex& file_path_re() {
    static const core::Regex re(kFilePathPattern, core::IGNORECASE | core::MULTILINE);
    return re;
}

double now_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// round(x, 2) as the host rounds (the exact value, ties to even).
double round2(double x) {
    if (!std::isfinite(x)) return x;
    char buf[64];
    // Going through decimal text lets printf round the stored binary value: 2.675 is held as
    // slightly less than that, so it comes out as 2.67.
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return std::strtod(buf, nullptr);
}

bool is_true(nb::handle o) { return pyrt::truthy(o); }

// len(images) >= self._max_images, with the host's comparison.
bool at_cap(nb::handle images, nb::handle cap) {
    // The comparison is Python's own, so the cap may be any object that compares with an int. An
    // error raised by the comparison is passed on and ends the detect call.
    nb::object n = nb::int_(PyList_GET_SIZE(images.ptr()));
    int r = PyObject_RichCompareBool(n.ptr(), cap.ptr(), Py_GE);
    if (r < 0) throw nb::python_error();
    return r == 1;
}

nb::object fsencode(nb::handle path_str) { return pyrt::import("os").attr("fsencode")(path_str); }

}  // namespace

// Last step for every source: check the size, hash the content, drop repeats, build the record.
// None means oversized or already seen, and callers append only what is not None. The data must be
// a bytes object, since PyBytes_AsStringAndSize raises TypeError for anything else.
nb::object wrap(nb::handle data, nb::handle mime, nb::handle source_type, nb::handle seen) {
    Py_ssize_t len = PyObject_Length(data.ptr());
    if (len < 0) throw nb::python_error();
    // Exactly 10485760 bytes still passes and one byte more is refused. The test comes before
    // hashing, so no digest is spent on an oversized image.
    if (std::size_t(len) > kMaxImageBytes) {
        logger().debug("[ModalityRouter] Skipping oversized image (%d bytes)", nb::int_(len));
        return nb::none();
    }
    char* buf = nullptr;
    Py_ssize_t n = 0;
    if (PyBytes_AsStringAndSize(data.ptr(), &buf, &n) < 0) throw nb::python_error();
    std::string digest = core::sha256_hex(std::string_view(buf, std::size_t(n)));
    nb::str key(digest.c_str());
    // Repeats are found by content, not by origin. The first occurrence keeps its source type and
    // MIME type, so an image sent as a data URI and again as a file yields one data_uri record.
    int has = PySequence_Contains(seen.ptr(), key.ptr());
    if (has < 0) throw nb::python_error();
    if (has) return nb::none();
    seen.attr("add")(key);
    // Gives a short label such as "file_path:image/png:" followed by the first eight hex digits of
    // the digest.
    nb::str hint = nb::str("{}:{}:{}").format(source_type, mime, digest.substr(0, 8));
    return nb::borrow(detected_image_type())("source_type"_a = source_type, "mime_type"_a = mime,
                                             "data"_a = data, "sha256"_a = key, "origin_hint"_a = hint);
}

// Failures from decoding and from wrap both end as a debug line and None, so one malformed data
// URI does not stop detect from finding the others.
nb::object from_b64(nb::handle mime, nb::handle b64, nb::handle source_type, nb::handle seen) {
    try {
        // b64decode in its default mode skips characters outside the alphabet but raises on wrong
        // padding. The size limit is applied by wrap, to the decoded bytes.
        nb::object raw = pyrt::import("base64").attr("b64decode")(b64);
        return wrap(raw, mime, source_type, seen);
    } catch (...) {
        logger().debug("[ModalityRouter] Base64 decode failed: %s", pyrt::catch_ordinary());
        return nb::none();
    }
}

// Detect passes a root for paths found in the text, while from_extra leaves it at nullopt, which
// lifts the containment check for paths the caller supplies as objects.
nb::object from_file(nb::handle path_str, nb::handle seen, const std::optional<std::string>& root) {
    try {
        // os.fsencode restores the original bytes of names that Python holds with surrogate
        // escapes, which a plain UTF-8 conversion could not do.
        nb::object raw = fsencode(path_str);
        std::string p(PyBytes_AS_STRING(raw.ptr()), std::size_t(PyBytes_GET_SIZE(raw.ptr())));
        FileRead r = read_image_file(p, root);
        switch (r.outcome) {
            case FileOutcome::Absent:
            case FileOutcome::WrongExtension:
                return nb::none();
            case FileOutcome::Outside:
                logger().debug("[ModalityRouter] Skipping path outside the image root: %s",
                               pyrt::import("os").attr("fsdecode")(nb::bytes(r.name.data(), r.name.size())));
                return nb::none();
            case FileOutcome::Oversized:
                logger().debug("[ModalityRouter] Skipping oversized file: %s",
                               pyrt::import("os").attr("fsdecode")(nb::bytes(r.name.data(), r.name.size())));
                return nb::none();
            case FileOutcome::Error:
                // Raised inside the try so that the handler below logs it and answers None. The
                // case has no break, so control has to leave here by the exception.
                pyrt::raise_instance(r.error);
            case FileOutcome::Read:
                break;
        }
        // The type comes from the extension alone, not from the content; an extension missing from
        // the table becomes image/unknown.
        const char* mime = mime_of_ext(r.ext);
        nb::bytes data(r.bytes.data(), r.bytes.size());
        return wrap(data, nb::str(mime ? mime : "image/unknown"), nb::str("file_path"), seen);
    } catch (...) {
        logger().debug("[ModalityRouter] File load failed: %s", pyrt::catch_ordinary());
        return nb::none();
    }
}

// Tries raw bytes, then path objects, then PIL images. Anything else gives None, including a plain
// str, which is not an os.PathLike.
nb::object from_extra(nb::handle raw, nb::handle seen) {
    try {
        if (PyBytes_Check(raw.ptr())) {
            char* buf = nullptr;
            Py_ssize_t n = 0;
            if (PyBytes_AsStringAndSize(raw.ptr(), &buf, &n) < 0) throw nb::python_error();
            return wrap(raw, nb::str(guess_mime(std::string_view(buf, std::size_t(n)))), nb::str("bytes"), seen);
        }
        nb::object os = pyrt::import("os");
        if (nb::isinstance(raw, os.attr("PathLike"))) return from_file(nb::str(raw), seen);
        // The PIL flag and type are read from the Python module on each call, so a value replaced
        // there takes effect on the next item.
        nb::module_ self = nb::module_::import_(kModule);
        if (is_true(self.attr("_PIL_AVAILABLE"))) {
            nb::object image_type = self.attr("_PIL_IMAGE_TYPE");
            if (!image_type.is_none() && nb::isinstance(raw, image_type)) {
                nb::object fmt = raw.attr("format");
                // Pillow leaves format as None on images that were created in memory rather than
                // opened from a file; those are saved as PNG.
                if (!is_true(fmt)) fmt = nb::str("PNG");
                nb::object buf = pyrt::import("io").attr("BytesIO")();
                // The digest is taken over these re-encoded bytes, so the same picture also passed
                // as a file counts as a repeat only if both byte strings are equal.
                raw.attr("save")(buf, "format"_a = fmt);
                nb::object data = buf.attr("getvalue")();
                nb::object lower = fmt.attr("lower")();
                std::string ext(1, '.');
                ext += pyrt::utf8(lower);
                // "JPEG" becomes ".jpeg" and maps to image/jpeg; a format outside the table, such
                // as "PPM", becomes image/ppm.
                const char* mime = mime_of_ext(ext);
                nb::object m = mime ? nb::object(nb::str(mime)) : nb::object(nb::str("image/") + nb::str(lower));
                return wrap(data, m, nb::str("pil"), seen);
            }
        }
        return nb::none();
    } catch (...) {
        logger().debug("[ModalityRouter] Extra image handling failed: %s", pyrt::catch_ordinary());
        return nb::none();
    }
}

// The three sources are scanned in a fixed order and share one list, one set of digests and one
// cap, so data URIs take places first, then paths in the text, then the caller's items. Failures
// on a single image are absorbed by the helpers; a wrong text type or a failing cap comparison
// reaches the caller.
nb::object detect(nb::handle self, nb::handle text, nb::handle extra_images) {
    double start = now_seconds();
    nb::list images;
    nb::object seen = nb::steal(PySet_New(nullptr));
    nb::object cap = self.attr("_max_images");
    if (!PyUnicode_Check(text.ptr()))
        pyrt::raise(nb::borrow(PyExc_TypeError),
                    nb::str("expected string or bytes-like object, got '{}'").format(nb::type_name(text.type())));
    std::string subject = pyrt::utf8(text);

    // 1. Data URIs.
    for (const core::Match& m : data_uri_re().finditer(subject)) {
        // The cap counts accepted records, not candidates. With a cap of 2, the URIs A, A, B give
        // A and B, because the repeated A takes no place.
        if (at_cap(images, cap)) break;
        nb::object mime = nb::str(m.group(1).c_str()).attr("lower")();
        std::string payload;
        for (char c : m.group(2))
            if (c != ' ' && c != '\n') payload += c;
        nb::object rec = from_b64(mime, nb::str(payload.data(), payload.size()), nb::str("data_uri"), seen);
        if (!rec.is_none()) images.append(rec);
    }

    // 2. Absolute paths written in the text: only below the operator's root.
    if (!at_cap(images, cap)) {
        std::optional<std::string> root = text_path_root();
        if (root) {
            for (const core::Match& m : file_path_re().finditer(subject)) {
                if (at_cap(images, cap)) break;
                std::string path = core::py_strip(m.group(1) + m.group(2));
                nb::object rec = from_file(nb::str(path.data(), path.size()), seen, root);
                if (!rec.is_none()) images.append(rec);
            }
        }
    }

    // 3. What the caller handed over.
    if (!extra_images.is_none() && is_true(extra_images)) {
        // Works for any iterable. Errors raised by the iteration itself are not caught here,
        // unlike those from handling an item.
        for (nb::handle item : nb::iter(extra_images)) {
            if (at_cap(images, cap)) break;
            nb::object rec = from_extra(item, seen);
            if (!rec.is_none()) images.append(rec);
        }
    }

    double ms = (now_seconds() - start) * 1000;
    return nb::borrow(result_type())(PyList_GET_SIZE(images.ptr()) > 0, images, round2(ms));
}

}  // namespace media
