// Bindings of the image_reader module: the visual content analyzer, its
// records, constants and availability flags, the confusable-character map
// and the analyzer's image object.
#include <leptonica/allheaders.h>

#include "analyzers/image_reader/reader.hpp"
#include "imaging/limits.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace reader {

namespace {
// Both pointers are filled while the module is initialised and own one reference each. make_item
// and result_type rely on them, so neither may be used before that.
PyObject* g_item = nullptr;    // held for the life of the process
PyObject* g_result = nullptr;

// Holds no data: the analyzer's state lives in attributes of the Python object, which is why the
// functions behind the methods take self as a handle.
struct Analyzer {};

// Blank texts are left out, but the others are joined with their own outer blanks intact. No texts
// give an empty string.
nb::object all_text(nb::handle result) {
    nb::list kept;
    for (nb::handle item : nb::iter(result.attr("extracted_texts"))) {
        nb::object text = item.attr("text");
        if (pyrt::truthy(text.attr("strip")())) kept.append(text);
    }
    return nb::str(" ").attr("join")(kept);
}

// The box is (left, upper, right, lower) with right and lower exclusive: (10, 20, 110, 70) gives
// an image 100 wide and 50 high.
nb::object crop(RasterImage& self, nb::handle box) {
    nb::tuple b = nb::tuple(box);
    long left = nb::cast<long>(b[0]), upper = nb::cast<long>(b[1]);
    long right = nb::cast<long>(b[2]), lower = nb::cast<long>(b[3]);
    // Checked first because the rectangle below is built from the differences, which would
    // otherwise be zero or negative.
    if (right <= left || lower <= upper) pyrt::raise(nb::borrow(PyExc_ValueError), "crop box is empty");
    imaging::PixPtr out;
    {
        nb::gil_scoped_release release;
        Pix* src = self.raster->pixels();
        Box* rect = boxCreate(l_int32(left), l_int32(upper), l_int32(right - left), l_int32(lower - upper));
        // Leptonica clips the rectangle to the image, so a box that is partly outside gives a
        // smaller image, while one wholly outside gives null and ends in the ValueError below.
        out.reset(pixClipRectangle(src, rect, nullptr));
        // The clip does not take over the rectangle, so it is freed here.
        boxDestroy(&rect);
    }
    // Raised only after the scope above has taken the host's lock back, since creating a Python
    // exception needs it.
    if (!out) pyrt::raise(nb::borrow(PyExc_ValueError), "crop box lies outside the image");
    return wrap_raster(Raster::from_pix(std::move(out)));
}

}  // namespace

pyrt::Logger& logger() {
    // Built on first use rather than at load time, and then shared by all callers.
    static pyrt::Logger lg(kModule);
    return lg;
}

// Hands out the handle without a new reference; analyze borrows its own before calling it.
nb::handle result_type() { return g_result; }

nb::object make_item(nb::handle text, const char* source, double confidence, nb::handle origin_hint) {
    return nb::borrow(g_item)("text"_a = text, "source"_a = source, "confidence"_a = confidence,
                              "origin_hint"_a = origin_hint);
}

nb::object make_item(const std::string& text, const char* source, double confidence, nb::handle origin_hint) {
    return make_item(pyrt::to_str(text), source, confidence, origin_hint);
}

}  // namespace reader

using namespace reader;

// Runs when the module is imported. It publishes flags and constants, creates the exception and
// record types that the other functions look up or call, and then binds the analyzer.
PYRT_MODULE(image_reader, m) {
    m.doc() = "Visual content analyzer: text carried by images (OCR, EXIF, PNG text chunks, SVG) for the text layers.";

    // 1. The image record of the modality router (not guarded).
    m.attr("DetectedImage") = nb::module_::import_("quelora_tavrin_selfhost._engine.analyzers.media_switch")
                                  .attr("DetectedImage");
    // 2. The module logger.
    m.attr("logger") = logger().get();
    // 3. The imaging library (Leptonica) and Tesseract are linked in: both
    //    are usable whenever this module loads.
    m.attr("_PIL_AVAILABLE") = true;
    // Only the analyzer's constructor reads this flag, so a later change affects new analyzers
    // alone. _PIL_AVAILABLE is also checked again for each image and before tiling.
    m.attr("_TESSERACT_AVAILABLE") = true;
    // 4. Typography folding and the OCR constants.
    build_confusables(m);
    // Marking the argument with none() lets None reach the function instead of being refused by
    // the binding; the methods below do the same.
    m.def("_normalize_typography", [](nb::object text) { return normalize_typography(text); }, "text"_a.none());
    // The timeout and the minimum confidence are published for reading: the OCR code works from
    // the C++ constants, so assigning to these attributes changes nothing there.
    m.attr("_OCR_TIMEOUT_SECONDS") = kOcrTimeoutSeconds;
    m.attr("_OCR_MIN_CONFIDENCE") = kOcrMinConfidence;
    m.attr("_MAX_IMAGE_PIXELS") = imaging::Limits::kMaxPixels;

    // Errors of the image decoder.
    nb::object os_error = nb::borrow(PyExc_OSError);
    // The first two errors derive from OSError, so one OSError handler catches both.
    // DecompressionBombError derives from Exception directly and needs a handler of its own.
    pyrt::new_exception(m, "UnidentifiedImageError", os_error, "The bytes are in no image format the decoder knows.");
    pyrt::new_exception(m, "ImageDecodeError", os_error, "The image's pixel data cannot be decoded.");
    pyrt::new_exception(m, "DecompressionBombError", nb::borrow(PyExc_Exception),
                        "The image announces more pixels than the decoder accepts.");

    // 5. The records and the analyzer.
    g_item = pyrt::make_record(m, "ExtractedText",
                               {pyrt::req("text"), pyrt::req("source"), pyrt::req("confidence"), pyrt::req("origin_hint")},
                               "One string found in visual content.")
                 .release()
                 .ptr();
    // analyze fills this record by position, so the field order must match its call: kept items,
    // processed, skipped, OCR flag, milliseconds, hints.
    nb::object result = pyrt::make_record(
        m, "VisualContentResult",
        {pyrt::req("extracted_texts"), pyrt::req("images_processed"), pyrt::req("images_skipped"),
         pyrt::req("ocr_available"), pyrt::req("analysis_time_ms"), pyrt::fresh_list("error_hints")},
        "The complete result of one visual analysis.");
    // Added as a property, so the joined text is computed from the current items each time it is
    // read.
    result.attr("all_text") = nb::module_::import_("builtins")
                                  .attr("property")(nb::cpp_function([](nb::object r) { return all_text(r); }));
    // Releasing gives up the local owner without dropping the reference, so the type outlives this
    // function.
    g_result = result.release().ptr();

    // ocr_tiled reads "size" and calls "crop" through Python, so their shapes, (width, height) and
    // a box of four numbers, must stay as they are.
    nb::class_<RasterImage>(m, "RasterImage", "An image opened by the analyzer (decoded when first used).")
        .def_prop_ro("size", [](RasterImage& s) { return nb::make_tuple(s.raster->width(), s.raster->height()); })
        .def_prop_ro("width", [](RasterImage& s) { return s.raster->width(); })
        .def_prop_ro("height", [](RasterImage& s) { return s.raster->height(); })
        .def_prop_ro("format",
                     [](RasterImage& s) -> nb::object {
                         const char* f = imaging::format_name(s.raster->format());
                         // An empty format name is shown to Python as None.
                         return *f ? nb::object(nb::str(f)) : nb::object(nb::none());
                     })
        .def("crop", &crop, "box"_a);
    m.def("_open_image", [](nb::object data) { return open_image(data); }, "data"_a.none(),
          "Reads an image's header (refusing unknown formats and oversized images); pixels are decoded on use.");

    // Dynamic attributes are required here: without them the assignments in the constructor and in
    // initialize would fail.
    nb::class_<Analyzer> cls(m, "VisualContentAnalyzer", nb::dynamic_attr(),
                             "Turns images into text: OCR with tiling, EXIF, PNG text chunks, SVG.");
    cls.def("__init__",
            [](nb::pointer_and_handle<Analyzer> ph) {
                // nanobind passes storage that is not yet constructed, so the object is built in
                // place before anything else touches it.
                new (ph.p) Analyzer();
                ph.h.attr("_ocr_available") = module_flag("_TESSERACT_AVAILABLE") && module_flag("_PIL_AVAILABLE");
                // Stays false until initialize has loaded the second engine. analyze does not
                // require that call; without it only the primary engine reads the images.
                ph.h.attr("_paddle_available") = false;
                ph.h.attr("initialized") = false;
            })
        .def("initialize", [](nb::object self) { return pyrt::spawn(initialize(self)); })
        .def(
            "analyze",
            [](nb::object self, nb::object images) {
                // The objects are passed as parameters, not captured: a coroutine keeps its
                // parameters in its own frame, whereas captures would die with the temporary
                // lambda.
                return pyrt::spawn([](nb::object s, nb::object i) -> pyrt::Co { co_return analyze(s, i); }(self, images));
            },
            "images"_a.none())
        .def("_extract_from_image", [](nb::object self, nb::object img) { return extract_from_image(self, img); },
             "img"_a.none())
        .def("_run_ocr", [](nb::object self, nb::object img, nb::object hint) { return run_ocr(self, img, hint); },
             "pil_img"_a.none(), "origin_hint"_a.none())
        .def(
            "_ocr_tiled",
            [](nb::object self, nb::object img, nb::object hint, nb::object existing) {
                return ocr_tiled(self, img, hint, existing);
            },
            "pil_img"_a.none(), "origin_hint"_a.none(), "existing"_a.none() = nb::none())
        .def("_preprocess_for_ocr", [](nb::object, nb::object img) { return preprocess_for_ocr(img); }, "img"_a.none())
        .def("_extract_exif", [](nb::object self, nb::object img, nb::object hint) { return extract_exif(self, img, hint); },
             "pil_img"_a.none(), "origin_hint"_a.none())
        .def("_decode_exif_value", [](nb::object, nb::object value) { return decode_exif_value(value); },
             "value"_a.none())
        .def(
            "_extract_png_chunks",
            [](nb::object self, nb::object img, nb::object hint) { return extract_png_chunks(self, img, hint); },
            "pil_img"_a.none(), "origin_hint"_a.none())
        .def("_extract_svg_text", [](nb::object, nb::object data) { return extract_svg_text(data); },
             "svg_data"_a.none());
    // These three are copies for reading; ocr_tiled uses the C++ constants, so assigning to them
    // does not alter the tiling.
    cls.attr("_OCR_TILE_MIN_DIMENSION") = kTileMinDimension;
    cls.attr("_OCR_TILE_ROWS") = kTileRows;
    cls.attr("_OCR_TILE_COLS") = kTileCols;
    // extract_exif does not consult this list but asks imaging::exif_text_tag_name, so a change to
    // the tags has to be made in both places.
    nb::list tags;
    for (const char* t : {"ImageDescription", "UserComment", "XPComment", "XPTitle", "XPAuthor", "XPKeywords",
                          "XPSubject", "Artist", "Copyright", "Software", "DocumentName", "PageName"})
        tags.append(t);
    cls.attr("_EXIF_TEXT_TAGS") = nb::steal(PyFrozenSet_New(tags.ptr()));
}
