// The visual content analyzer: text that images carry (drawn and read by
// OCR, in EXIF fields, in PNG text chunks, in SVG documents) turned into
// ExtractedText records for the text layers.
//
// Every raster image is first checked against imaging::Limits by its header
// (a decompression bomb is refused before decoding, as
// DecompressionBombError); pixels are decoded once, when OCR first needs
// them.  SVG parsing is bounded by SvgLimits (svg.cpp).  The analyzer's
// operations are synchronous at heart; `analyze` and `initialize` are
// coroutines that never suspend.  OCR and decoding run with the GIL
// released; the Tesseract engine is shared by the process under its lock.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nanobind/nanobind.h>

#include "imaging/containers.hpp"
#include "imaging/raster.hpp"
#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace reader {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.image_reader";
inline constexpr double kOcrTimeoutSeconds = 3.0;
inline constexpr int kOcrMinConfidence = 40;
inline constexpr int kTileMinDimension = 400;
inline constexpr int kTileRows = 3;
inline constexpr int kTileCols = 3;
inline constexpr int kMinTileSide = 32;

pyrt::Logger& logger();

// A decoded (or decodable) raster image: the encoded bytes it came from, its
// announced size and format, and the pixels once decoded.
class Raster {
public:
    // Reads the header (throws imaging::DecodeError); pixels come later.
    static std::shared_ptr<Raster> open(std::string bytes);
    static std::shared_ptr<Raster> from_pix(imaging::PixPtr pix);

    int width() const { return width_; }
    int height() const { return height_; }
    imaging::Format format() const { return format_; }
    bool has_bytes() const { return bytes_ != nullptr; }
    const std::string& bytes() const { return *bytes_; }
    // 32 bpp RGB pixels, decoded at the first call.  Call without the GIL.
    Pix* pixels();
    // The container walk of the encoded bytes (computed once).
    const imaging::ContainerInfo& container();

private:
    std::shared_ptr<const std::string> bytes_;
    imaging::Format format_ = imaging::Format::Unknown;
    int width_ = 0, height_ = 0;
    std::mutex mu_;
    imaging::PixPtr pix_;
    std::unique_ptr<imaging::ContainerInfo> container_;
};

// The Python-visible holder of a Raster.
struct RasterImage {
    std::shared_ptr<Raster> raster;
};

// Raises the module's UnidentifiedImageError / DecompressionBombError for a
// DecodeError, else rethrows.
[[noreturn]] void raise_decode_error(const imaging::DecodeError& e);
nb::object open_image(nb::handle data);
Raster& raster_of(nb::handle img);  // TypeError for anything but a RasterImage
nb::object wrap_raster(std::shared_ptr<Raster> r);

// Records.
nb::object make_item(nb::handle text, const char* source, double confidence, nb::handle origin_hint);
nb::object make_item(const std::string& text, const char* source, double confidence, nb::handle origin_hint);
nb::handle result_type();

// Typography folding.
void build_confusables(nb::module_& m);
nb::object normalize_typography(nb::handle text);

// The extractors (methods of VisualContentAnalyzer).
nb::list run_ocr(nb::handle self, nb::handle img, nb::handle origin_hint);
nb::list ocr_tiled(nb::handle self, nb::handle img, nb::handle origin_hint, nb::handle existing);
nb::object preprocess_for_ocr(nb::handle img);
nb::list extract_exif(nb::handle self, nb::handle img, nb::handle origin_hint);
nb::object decode_exif_value(nb::handle value);
nb::list extract_png_chunks(nb::handle self, nb::handle img, nb::handle origin_hint);
nb::list extract_svg_text(nb::handle svg_data);

// The lifecycle.
pyrt::Co initialize(nb::object self);
nb::object analyze(nb::handle self, nb::handle images);
nb::list extract_from_image(nb::handle self, nb::handle img);

// Module attribute read at use (tests may patch it).
bool module_flag(const char* name);

}  // namespace reader
