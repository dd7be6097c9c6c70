// Bindings of the media_switch module: the modality router, its two records,
// its limits and tables, and the MIME guess by magic bytes.
#include "analyzers/media_switch/router.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace media {

namespace {
// Builds the Python module: it creates the two record types, publishes limits and tables, compiles
// the search patterns and binds the router class. The record types sit in process-wide pointers
// that native code reads through detected_image_type and result_type, so both are null until the
// module has been initialised. The router's methods only forward to free functions.
PyObject* g_detected = nullptr;  // held for the life of the process
PyObject* g_result = nullptr;

// Empty on purpose of its binding: per-instance state lives in Python attributes on the wrapping
// object.
struct Router {};
}  // namespace

pyrt::Logger& logger() {
    // Created on first use, so it does not depend on the order in which globals are constructed.
    static pyrt::Logger lg(kModule);
    return lg;
}
nb::handle detected_image_type() { return g_detected; }
nb::handle result_type() { return g_result; }

}  // namespace media

using namespace media;

PYRT_MODULE(media_switch, m) {
    m.doc() = "Modality router: finds the images a request carries and hands them to the visual layers.";

    // release gives up ownership without dropping the reference, which keeps the raw pointer valid
    // after the temporary object is gone.
    g_detected = pyrt::make_record(m, "DetectedImage",
                                   {pyrt::req("source_type"), pyrt::req("mime_type"), pyrt::req("data"),
                                    pyrt::req("sha256"), pyrt::req("origin_hint")},
                                   "A single image extracted from the input, ready for visual analysis.")
                     .release()
                     .ptr();
    g_result = pyrt::make_record(m, "ModalityDetectionResult",
                                 {pyrt::req("has_visual_content"), pyrt::fresh_list("images"),
                                  pyrt::opt("detection_time_ms", nb::float_(0.0))},
                                 "Result of modality detection on a single input.")
                   .release()
                   .ptr();

    m.attr("logger") = logger().get();
    m.attr("_MAX_IMAGE_BYTES") = kMaxImageBytes;
    m.attr("_DEFAULT_MAX_IMAGES") = kDefaultMaxImages;
    nb::list exts;
    nb::dict ext_to_mime;
    // Both exports come from the one table that mime_of_ext searches, so the extension set and the
    // map cannot drift apart.
    for (const ExtMime& e : kExtToMime) {
        exts.append(e.ext);
        ext_to_mime[e.ext] = e.mime;
    }
    m.attr("_IMAGE_EXTENSIONS") = nb::steal(PyFrozenSet_New(exts.ptr()));
    m.attr("_EXT_TO_MIME") = ext_to_mime;
    m.attr("_IMAGE_PATH_ROOT_ENV") = kPathRootEnv;

    // The host's image objects (Pillow), when it is installed: the router
    // re-encodes such an object handed over among the extras.
    nb::object image_type = nb::none();
    try {
        image_type = nb::module_::import_("PIL.Image").attr("Image");
    } catch (nb::python_error& e) {
        // Only a failed import means that Pillow is absent and leaves the type as None; any other
        // exception goes on and stops this module from loading.
        if (!e.matches(PyExc_ImportError)) throw;
    }
    m.attr("_PIL_AVAILABLE") = !image_type.is_none();
    m.attr("_PIL_IMAGE_TYPE") = image_type;

    nb::module_ re = nb::module_::import_("re");
    m.attr("_DATA_URI_RE") = re.attr("compile")(kDataUriPattern, re.attr("IGNORECASE"));
    // Ignoring case lets ".PNG" match, and MULTILINE lets a path begin or end at any line break,
    // not just at the ends of the text.
    m.attr("_FILE_PATH_RE") = re.attr("compile")(kFilePathPattern, re.attr("IGNORECASE") | re.attr("MULTILINE"));

    m.def(
        "_guess_mime",
        [](nb::bytes data) { return std::string(guess_mime(std::string_view(data.c_str(), data.size()))); },
        "data"_a, "The MIME type of raw image bytes from their leading magic bytes.");

    // dynamic_attr is required because the constructor sets "_max_images" on the instance; without
    // it that assignment would raise.
    nb::class_<Router>(m, "ModalityRouter", nb::dynamic_attr(),
                       "Finds the images in a prompt and in the caller's inputs, typed, capped and de-duplicated.")
        .def(
            "__init__",
            [](nb::pointer_and_handle<Router> ph, nb::object max_images) {
                // Constructs the object in storage that nanobind has already allocated. The limit
                // is then kept as the Python object passed in, None included, with no check here.
                new (ph.p) Router();
                ph.h.attr("_max_images") = max_images;
            },
            "max_images_per_request"_a.none() = kDefaultMaxImages)
        .def(
            "detect", [](nb::object self, nb::object text, nb::object extra) { return detect(self, text, extra); },
            "text"_a.none(), "extra_images"_a.none() = nb::none())
        .def(
            "_from_b64", [](nb::object, nb::object mime, nb::object b64, nb::object st, nb::object seen) {
                // The instance is dropped and only the arguments go on. The MIME type comes first
                // here, while "_wrap" takes the data first.
                return from_b64(mime, b64, st, seen);
            },
            "mime_type"_a.none(), "b64_data"_a.none(), "source_type"_a.none(), "seen"_a.none())
        .def(
            "_from_file", [](nb::object, nb::object path, nb::object seen) { return from_file(path, seen); },
            "path_str"_a.none(), "seen"_a.none())
        .def(
            "_from_extra", [](nb::object, nb::object raw, nb::object seen) { return from_extra(raw, seen); },
            "raw"_a.none(), "seen"_a.none())
        .def(
            "_wrap", [](nb::object, nb::object data, nb::object mime, nb::object st, nb::object seen) {
                return wrap(data, mime, st, seen);
            },
            "data"_a.none(), "mime_type"_a.none(), "source_type"_a.none(), "seen"_a.none());
}
