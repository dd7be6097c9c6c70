// The analyzer's life: construction, initialise (the optional second OCR
// engine), the per-image loop with its failure counting, normalisation and
// de-duplication, and the dispatch of one image to the extractors.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include "analyzers/image_reader/reader.hpp"

namespace reader {

using namespace nb::literals;

namespace {

double now_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Prints the value with two decimals and parses it back, so 12.3456 becomes the double nearest to
// 12.35.
double round2(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return std::strtod(buf, nullptr);
}

// An object that is not a str, such as None, compares as unequal instead of raising.
bool str_equals(nb::handle o, const char* s) {
    if (!PyUnicode_Check(o.ptr())) return false;
    return PyUnicode_CompareWithASCIIString(o.ptr(), s) == 0;
}

void extend(nb::list& out, nb::handle items) {
    for (nb::handle i : nb::iter(items)) out.append(i);
}

}  // namespace

// Looks the flag up on every call, so a value set on the module later takes effect at the next
// check.
bool module_flag(const char* name) { return pyrt::truthy(pyrt::module_global(kModule, name)); }

// A second call returns at once after a completed one. An error other than ImportError leaves
// before "initialized" is set, so a later call tries the engine again.
pyrt::Co initialize(nb::object self) {
    if (pyrt::truthy(self.attr("initialized"))) co_return nb::bool_(true);
    try {
        nb::object cls = nb::module_::import_("paddleocr").attr("PaddleOCR");
        nb::object engine = cls("use_angle_cls"_a = true, "lang"_a = "en", "show_log"_a = false);
        // The engine is stored before its flag is raised, because run_ocr uses _paddle_ocr as soon
        // as _paddle_available is true.
        self.attr("_paddle_ocr") = engine;
        self.attr("_paddle_available") = true;
        logger().info("[VisualContentAnalyzer] PaddleOCR multilingual support active");
    } catch (nb::python_error& e) {
        if (!e.matches(PyExc_ImportError)) throw;
        self.attr("_paddle_available") = false;
    }
    if (pyrt::truthy(self.attr("_ocr_available")))
        logger().info("[VisualContentAnalyzer] Tesseract OCR ready");
    else
        logger().info("[VisualContentAnalyzer] OCR unavailable \xe2\x80\x94 metadata extraction only. "
                      "Install the Tesseract library with its English data (libtesseract-dev, tesseract-ocr-eng) "
                      "and Leptonica (libleptonica-dev), then rebuild.");
    self.attr("initialized") = true;
    co_return nb::bool_(true);
}

// The steps are reached through attributes of self, so a replacement set on the instance or a
// subclass is the one that runs.
nb::list extract_from_image(nb::handle self, nb::handle img) {
    nb::list out;
    if (!module_flag("_PIL_AVAILABLE")) return out;
    nb::object mime = img.attr("mime_type");
    // SVG is markup, so it is read from the raw data and returns before open_image, which expects
    // a raster format.
    if (str_equals(mime, "image/svg+xml")) {
        extend(out, self.attr("_extract_svg_text")(img.attr("data")));
        return out;
    }
    nb::object opened = open_image(img.attr("data"));
    nb::object hint = img.attr("origin_hint");
    nb::object ocr = self.attr("_run_ocr")(opened, hint);
    extend(out, ocr);
    // The whole-image result is passed on so that the tiles can leave out text that brings no new
    // word.
    extend(out, self.attr("_ocr_tiled")(opened, hint, ocr));
    extend(out, self.attr("_extract_exif")(opened, hint));
    if (str_equals(mime, "image/png")) extend(out, self.attr("_extract_png_chunks")(opened, hint));
    return out;
}

nb::object analyze(nb::handle self, nb::handle images) {
    double start = now_seconds();
    nb::list all, hints;
    long processed = 0, skipped = 0;
    for (nb::handle img : nb::iter(images)) {
        nb::object items, err;
        try {
            items = self.attr("_extract_from_image")(img);
            // Collecting into a separate list first means that an error halfway through the
            // iteration adds nothing of this image to the result.
            nb::list collected;
            extend(collected, items);
            items = collected;
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) {
            nb::object hint = img.attr("origin_hint");
            logger().debug("[VisualContentAnalyzer] Failed on %s: %s", hint, err);
            // The caller gets only the exception's type name, for example "page1: ValueError"; the
            // message itself goes to the debug log.
            hints.append(nb::str("{}: {}").format(hint, nb::handle(err.type()).attr("__name__")));
            ++skipped;
            continue;
        }
        extend(all, items);
        ++processed;
    }
    // Folding has to come before the de-duplication below, so that two spellings that fold to the
    // same text share one key.
    for (nb::handle item : all) item.attr("text") = normalize_typography(item.attr("text"));
    nb::list kept;
    nb::object keys = nb::steal(PySet_New(nullptr));
    for (nb::handle item : all) {
        // The key ignores case and outer blanks, but the item keeps its own text: of "Total" and "
        // total " the first one survives unchanged. Blank items are dropped.
        nb::object key = item.attr("text").attr("strip")().attr("lower")();
        if (!pyrt::truthy(key)) continue;
        int has = PySet_Contains(keys.ptr(), key.ptr());
        if (has < 0) throw nb::python_error();
        if (has) continue;
        PySet_Add(keys.ptr(), key.ptr());
        kept.append(item);
    }
    double ms = round2((now_seconds() - start) * 1000);
    return nb::borrow(result_type())(kept, processed, skipped, self.attr("_ocr_available"), ms, hints);
}

}  // namespace reader
