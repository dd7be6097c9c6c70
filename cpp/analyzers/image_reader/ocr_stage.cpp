// Reading the text an image shows: the whole image, then a 3 x 3 grid of
// tiles of a large image, keeping only tiles that add words.
#include <leptonica/allheaders.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "analyzers/image_reader/reader.hpp"
#include "core/text.hpp"
#include "imaging/ocr.hpp"

namespace reader {

using namespace nb::literals;

namespace {

// round(x, 4) as the host rounds.
double round4(double x) {
    // Goes through decimal text, so 0.87654 becomes the double nearest to 0.8765.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", x);
    return std::strtod(buf, nullptr);
}

// The primary engine's item, if any word was kept.
void tesseract_item(Raster& raster, nb::handle origin_hint, nb::list& items) {
    // Both variables hold plain C++ data, so they can be filled while the host's lock is released.
    std::vector<imaging::OcrWord> words;
    std::string failure;
    {
        nb::gil_scoped_release release;
        try {
            Pix* rgb = raster.pixels();
            imaging::PixPtr pre = imaging::preprocess_for_ocr(rgb);
            words = imaging::recognise(pre.get(), int(kOcrTimeoutSeconds * 1000));
        } catch (const imaging::DecodeError& e) {
            // A Python exception cannot be raised without the lock, so the message is carried out
            // as text. Its first letter records the type: D for a decoding error, E for anything
            // else.
            failure = std::string("D") + e.what();
        } catch (const std::exception& e) {
            failure = std::string("E") + e.what();
        }
    }
    if (!failure.empty()) {
        // The letter picks the exception type and is skipped in the message by starting one
        // character later.
        if (failure[0] == 'D') pyrt::raise(nb::module_::import_(kModule).attr("ImageDecodeError"), nb::str(failure.c_str() + 1));
        pyrt::raise(nb::borrow(PyExc_RuntimeError), nb::str(failure.c_str() + 1));
    }
    std::vector<std::string> kept;
    long long sum = 0;
    for (const imaging::OcrWord& w : words) {
        // Truncated before it is used, so 89.9 counts as 89 both against the threshold and in the
        // sum.
        long long conf = (long long)std::trunc(w.confidence);
        if (conf >= kOcrMinConfidence) sum += conf;
        std::string trimmed = core::py_strip(w.text);
        if (conf >= kOcrMinConfidence && !trimmed.empty()) kept.push_back(std::move(trimmed));
    }
    if (kept.empty()) return;
    // Two words at 90 and 80 give 170 / 2 = 85 and a confidence of 0.85. The return above rules
    // out a division by zero.
    double avg = double(sum) / double(kept.size());
    double confidence = std::min(1.0, avg / 100.0);
    items.append(make_item(core::join(kept, " "), "ocr", confidence, origin_hint));
}

// The optional second engine on the image as an RGB array.
void paddle_item(nb::handle self, nb::handle img, nb::handle origin_hint, nb::list& items) {
    Raster& raster = raster_of(img);
    // Points to pixels that belong to the raster, so it is not freed here.
    Pix* rgb;
    {
        nb::gil_scoped_release release;
        rgb = raster.pixels();
    }
    int w = pixGetWidth(rgb), h = pixGetHeight(rgb);
    // Casting the width first makes the whole product a size_t, so a large image does not overflow
    // int.
    std::string buf(std::size_t(w) * h * 3, '\0');
    for (int y = 0; y < h; ++y) {
        // Leptonica rows are counted in 32-bit words and may be read one word per pixel only at 32
        // bits per pixel, the depth this loop relies on.
        const l_uint32* line = pixGetData(rgb) + y * pixGetWpl(rgb);
        for (int x = 0; x < w; ++x) {
            l_int32 r, g, b;
            extractRGBValues(line[x], &r, &g, &b);
            // Three bytes per pixel, row by row: in an image 100 wide, x = 5 and y = 2 start at (2
            // * 100 + 5) * 3 = 615.
            char* px = &buf[(std::size_t(y) * w + x) * 3];
            px[0] = char(r), px[1] = char(g), px[2] = char(b);
        }
    }
    nb::module_ np = nb::module_::import_("numpy");
    // The shape puts the height first, because the buffer was filled row after row.
    nb::object arr = np.attr("frombuffer")(nb::bytes(buf.data(), buf.size()), "dtype"_a = np.attr("uint8"))
                         .attr("reshape")(nb::make_tuple(h, w, 3));
    nb::object result = self.attr("_paddle_ocr").attr("ocr")(arr, "cls"_a = true);
    if (!pyrt::truthy(result)) return;
    nb::list lines;
    double total = 0.0;
    Py_ssize_t count = 0;
    // A detection is expected as [box, (text, confidence)]. Anything that is not a list or tuple
    // of exactly two is passed over without an error.
    auto pair = [](nb::handle o) {
        return (PyList_Check(o.ptr()) || PyTuple_Check(o.ptr())) && PySequence_Size(o.ptr()) == 2;
    };
    for (nb::handle group : nb::iter(result)) {
        // A group can be None or empty when nothing was found, and iterating None would raise.
        if (!pyrt::truthy(group)) continue;
        for (nb::handle det : nb::iter(group)) {
            if (!pair(det)) continue;
            nb::object inner = det[1];
            if (!pair(inner)) continue;
            nb::object text = inner[0], conf = inner[1];
            if (!PyFloat_Check(conf.ptr())) continue;
            double c = PyFloat_AsDouble(conf.ptr());
            // Written as a negated comparison so that a NaN confidence is dropped too; a test for
            // c < 0.4 would let it through.
            if (!(c >= 0.4)) continue;
            nb::object trimmed = text.attr("strip")();
            if (!pyrt::truthy(trimmed)) continue;
            lines.append(trimmed);
            total += c;
            ++count;
        }
    }
    if (count == 0) return;
    // The confidence is the plain mean of the kept lines: 0.9 and 0.8 give 0.85.
    items.append(make_item(nb::str(" ").attr("join")(lines), "ocr_paddle", round4(total / double(count)), origin_hint));
}

}  // namespace

// Each engine has its own handler, so a failure in one leaves the other's result in place. The
// list holds at most one item per engine, the primary one first.
nb::list run_ocr(nb::handle self, nb::handle img, nb::handle origin_hint) {
    nb::list items;
    if (pyrt::truthy(self.attr("_ocr_available"))) {
        try {
            tesseract_item(raster_of(img), origin_hint, items);
        } catch (...) {
            logger().debug("[VisualContentAnalyzer] Tesseract OCR failed: %s", pyrt::catch_ordinary());
        }
    }
    if (pyrt::truthy(pyrt::getattr_or(self, "_paddle_available", nb::bool_(false)))) {
        try {
            paddle_item(self, img, origin_hint, items);
        } catch (...) {
            logger().debug("[VisualContentAnalyzer] PaddleOCR failed: %s", pyrt::catch_ordinary());
        }
    }
    return items;
}

// On failure the image that was passed in comes back, so the caller has something to work with
// either way.
nb::object preprocess_for_ocr(nb::handle img) {
    try {
        Raster& raster = raster_of(img);
        imaging::PixPtr out;
        {
            nb::gil_scoped_release release;
            out = imaging::preprocess_for_ocr(raster.pixels());
        }
        return wrap_raster(Raster::from_pix(std::move(out)));
    } catch (...) {
        pyrt::catch_ordinary();
        return nb::borrow(img);
    }
}

namespace {

// Splits on whitespace only, so punctuation stays attached: "Total: 5" gives "total:" and "5".
std::vector<std::string> words_of(nb::handle item) {
    std::string text = pyrt::utf8(item.attr("text"));
    return core::py_split(core::py_lower(text));
}

}  // namespace

nb::list ocr_tiled(nb::handle self, nb::handle img, nb::handle origin_hint, nb::handle existing) {
    nb::list kept;
    if (!module_flag("_PIL_AVAILABLE") || !pyrt::truthy(self.attr("_ocr_available"))) return kept;
    nb::object size = img.attr("size");
    long w = nb::cast<long>(size[0]), h = nb::cast<long>(size[1]);
    // One side of sufficient length is enough to go on; the tile-size test below still turns away
    // a long but narrow image.
    if (w < kTileMinDimension && h < kTileMinDimension) return kept;
    std::set<std::string> seen;
    // The words of the whole-image pass count as seen from the start, so a tile must add to them
    // to be kept.
    if (!existing.is_none() && pyrt::truthy(existing))
        for (nb::handle item : nb::iter(existing))
            for (std::string& word : words_of(item)) seen.insert(std::move(word));
    // Integer division leaves a remainder, which the last column and row take up: a width of 1000
    // gives columns 0-333, 333-666 and 666-1000.
    long tile_w = w / kTileCols, tile_h = h / kTileRows;
    if (tile_w < kMinTileSide || tile_h < kMinTileSide) return kept;
    for (int row = 0; row < kTileRows; ++row) {
        for (int col = 0; col < kTileCols; ++col) {
            // The handler sits inside the loop, so a failing tile is logged and the remaining ones
            // are still read.
            try {
                long left = col * tile_w, upper = row * tile_h;
                long right = col == kTileCols - 1 ? w : left + tile_w;
                long lower = row == kTileRows - 1 ? h : upper + tile_h;
                nb::object tile = img.attr("crop")(nb::make_tuple(left, upper, right, lower));
                nb::str hint = nb::str("{}:tile_r{}c{}[{},{},{},{}]")
                                   .format(origin_hint, row, col, left, upper, right, lower);
                // Calls the same method as the whole-image pass, so a tile can yield an item from
                // each engine, and each is judged separately below.
                nb::object items = self.attr("_run_ocr")(tile, hint);
                for (nb::handle item : nb::iter(items)) {
                    std::vector<std::string> words = words_of(item);
                    // One unseen word keeps the whole item, repeated words included. With "hello"
                    // seen, "Hello world" is kept for "world", and a later tile reading just
                    // "world" is dropped.
                    bool fresh = false;
                    for (const std::string& word : words)
                        if (!seen.count(word)) fresh = true;
                    if (!fresh) continue;
                    kept.append(item);
                    // The words are moved out only now, after the test has finished with them, and
                    // they count as seen for the tiles that follow.
                    for (std::string& word : words) seen.insert(std::move(word));
                }
            } catch (...) {
                logger().debug("[VisualContentAnalyzer] Tiled OCR r%dc%d failed: %s", row, col, pyrt::catch_ordinary());
            }
        }
    }
    return kept;
}

}  // namespace reader
