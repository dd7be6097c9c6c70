/*
 * Prepares an image for text recognition and runs Tesseract on it. preprocess_for_ocr chains
 * scaling, grey conversion, contrast stretching and sharpening, and keeps the last good image if a
 * step fails. recognise is independent of that chain: it takes the image it is given, builds the
 * shared engine on first use and returns words with their confidence. Its calls run one at a time,
 * since the engine's lock is held from start to finish.
 */
#include "imaging/ocr.hpp"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace imaging {

namespace {

PixPtr scale_to_target(Pix* src) {
    int w = pixGetWidth(src), h = pixGetHeight(src);
    int longest = std::max(w, h);
    // A clone shares the pixels and only adds a reference, so the result may be the caller's own
    // image and must not be changed in place.
    if (longest >= kOcrTargetSide) return PixPtr(pixClone(src));
    // A 400 x 200 image gets scale 2 and becomes 800 x 400.
    double scale = double(kOcrTargetSide) / double(longest);
    int nw = std::max(1, int(w * scale)), nh = std::max(1, int(h * scale));
    return PixPtr(pixScaleToSize(src, nw, nh));
}

// Stretches the grey range so that the darkest pixel becomes 0 and the
// lightest 255 (an image of one grey stays as it is).
PixPtr autocontrast(Pix* grey) {
    PixPtr out(pixCopy(nullptr, grey));
    if (!out) return out;
    int w = pixGetWidth(grey), h = pixGetHeight(grey);
    int lo = 255, hi = 0;
    for (int y = 0; y < h; ++y) {
        l_uint32* line = pixGetData(out.get()) + y * pixGetWpl(out.get());
        for (int x = 0; x < w; ++x) {
            int v = GET_DATA_BYTE(line, x);
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
    }
    // Besides leaving a flat image alone, this keeps the division below from having a zero
    // divisor.
    if (hi <= lo) return out;
    double scale = 255.0 / (hi - lo);
    for (int y = 0; y < h; ++y) {
        l_uint32* line = pixGetData(out.get()) + y * pixGetWpl(out.get());
        for (int x = 0; x < w; ++x) {
            int v = GET_DATA_BYTE(line, x);
            // With lo 50 and hi 101 the scale is 5, so a grey of 60 becomes 50. Adding 0.5 rounds
            // to nearest.
            SET_DATA_BYTE(line, x, std::clamp(int((v - lo) * scale + 0.5), 0, 255));
        }
    }
    return out;
}

// 3x3 sharpening: (32 * centre - 2 * the eight neighbours) / 16, edges
// replicated.
PixPtr sharpen(Pix* grey) {
    PixPtr out(pixCopy(nullptr, grey));
    if (!out) return out;
    int w = pixGetWidth(grey), h = pixGetHeight(grey);
    int wpl = pixGetWpl(grey);
    const l_uint32* src = pixGetData(grey);
    l_uint32* dst = pixGetData(out.get());
    // Reads come from the untouched source while writes go to the copy; otherwise neighbours
    // already sharpened would feed into later pixels.
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        return int(GET_DATA_BYTE(src + y * wpl, x));
    };
    for (int y = 0; y < h; ++y) {
        l_uint32* line = dst + y * wpl;
        for (int x = 0; x < w; ++x) {
            int sum = 32 * at(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) sum -= 2 * at(x + dx, y + dy);
            // The weights add up to 16, so a flat area of 100 gives (1600 + 8) / 16 = 100. A dark
            // pixel among bright ones goes negative, hence the clamp.
            SET_DATA_BYTE(line, x, std::clamp((sum + 8) / 16, 0, 255));
        }
    }
    return out;
}

struct Engine {
    std::mutex mu;
    std::unique_ptr<tesseract::TessBaseAPI> api;
    // Remembers that the English data failed to load, so later calls throw at once instead of
    // trying again. Guarded by mu, like api.
    bool failed = false;
};

Engine& engine() {
    static Engine* e = new Engine();  // lives for the process
    return *e;
}

}  // namespace

PixPtr preprocess_for_ocr(Pix* rgb, int* steps) {
    int done = 0;
    PixPtr cur(pixClone(rgb));
    auto step = [&](PixPtr next) {
        if (!next) return false;
        cur = std::move(next);
        ++done;
        return true;
    };
    // The && chain stops at the first step that yields null, and cur then still holds the result
    // of the step before.
    if (step(scale_to_target(cur.get())) &&
        step(PixPtr(pixGetDepth(cur.get()) == 8 && !pixGetColormap(cur.get()) ? pixClone(cur.get())
                                                                              : pixConvertTo8(cur.get(), 0))) &&
        step(autocontrast(cur.get())))
        step(sharpen(cur.get()));
    if (steps) *steps = done;
    return cur;
}

std::vector<OcrWord> recognise(Pix* image, int timeout_ms) {
    Engine& e = engine();
    std::lock_guard<std::mutex> lock(e.mu);
    if (!e.api) {
        if (e.failed) throw OcrError("Tesseract is not usable: its English data could not be loaded");
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(nullptr, "eng", tesseract::OEM_DEFAULT) != 0) {
            e.failed = true;
            throw OcrError("Tesseract is not usable: its English data could not be loaded");
        }
        api->SetVariable("debug_file", "/dev/null");
        api->SetPageSegMode(tesseract::PSM_AUTO);
        e.api = std::move(api);
    }
    tesseract::TessBaseAPI& api = *e.api;
    api.SetImage(image);
    // Tesseract ties the resolution to the current image, so this has to follow SetImage.
    api.SetSourceResolution(70);
    tesseract::ETEXT_DESC monitor;
    monitor.set_deadline_msecs(timeout_ms);
    int rc = api.Recognize(&monitor);
    bool late = monitor.deadline_exceeded();
    std::vector<OcrWord> words;
    if (rc != 0 || late) {
        api.Clear();
        throw OcrError(late ? "Tesseract process timeout" : "Tesseract recognition failed");
    }
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        do {
            std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_WORD));
            // In a do-while loop, continue jumps to the condition, so Next still advances past a
            // word without text.
            if (!text) continue;
            words.push_back({text.get(), double(it->Confidence(tesseract::RIL_WORD))});
        } while (it->Next(tesseract::RIL_WORD));
    }
    api.Clear();
    return words;
}

}  // namespace imaging
