// Optical character recognition: the preprocessing that readies an image for
// recognition and the Tesseract engine (English data, fully automatic page
// segmentation), with a deadline per call.
//
// Thread safety: one engine serves the process; recognise() takes its lock
// and must be called without the host's GIL held (the caller releases it).
// The engine is built at the first call (a few hundred milliseconds: the
// English model is loaded once) and kept for the life of the process.
#pragma once

#include <string>
#include <vector>

#include "imaging/raster.hpp"

namespace imaging {

// Scale so that the long side is 800 pixels when it is shorter (Lanczos-like
// quality through Leptonica's scaler; the size is the truncated product),
// greyscale, stretch the grey range to 0..255, sharpen with the 3x3 kernel
// (-2 around, 32 in the middle, divided by 16).  Returns the image as far as
// it got: `steps` (when given) says how many of the four steps completed.
PixPtr preprocess_for_ocr(Pix* rgb, int* steps = nullptr);

// Long-side target of the preprocessing.
inline constexpr int kOcrTargetSide = 800;

struct OcrWord {
    std::string text;  // UTF-8 as recognised (not trimmed)
    double confidence;  // 0 .. 100
};

class OcrError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words of `image` in the engine's reading order.  Throws OcrError when the
// engine cannot start, fails, or passes `timeout_ms`.
std::vector<OcrWord> recognise(Pix* image, int timeout_ms);

}  // namespace imaging
