// Barcode reading with ZXing-C++.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "components/visual_layers/visual.hpp"

namespace visual {

namespace {

// These strings reach Python as the "format" of a DecodedCode, so changing one changes what
// callers compare against. A format without a case here comes out as "UNKNOWN".
const char* format_name(ZXing::BarcodeFormat f) {
    using F = ZXing::BarcodeFormat;
    switch (f) {
        case F::Aztec: return "AZTEC";
        case F::Codabar: return "CODABAR";
        case F::Code39: return "CODE_39";
        case F::Code93: return "CODE_93";
        case F::Code128: return "CODE_128";
        case F::DataBar: return "DATABAR";
        case F::DataBarExpanded: return "DATABAR_EXPANDED";
        case F::DataMatrix: return "DATA_MATRIX";
        case F::EAN8: return "EAN_8";
        case F::EAN13: return "EAN_13";
        case F::ITF: return "ITF";
        case F::MaxiCode: return "MAXICODE";
        case F::PDF417: return "PDF_417";
        case F::QRCode: return "QR_CODE";
        case F::UPCA: return "UPC_A";
        case F::UPCE: return "UPC_E";
        case F::MicroQRCode: return "MICRO_QR_CODE";
        default: return "UNKNOWN";
    }
}

std::vector<Code> scan(const std::uint8_t* grey, int width, int height, int stride) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Any);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setMaxNumberOfSymbols(QrLimits::kMaxCodesPerImage);
    // The view only points at the caller's pixels, so the buffer must stay alive until
    // ReadBarcodes has returned.
    ZXing::ImageView view(grey, width, height, ZXing::ImageFormat::Lum, stride);
    std::vector<Code> out;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints)) {
        if (!r.isValid()) continue;
        std::string text = r.text();
        // The cut counts bytes and may split a UTF-8 character; qr_analyze() sanitises the text
        // before it makes a Python string of it.
        if (text.size() > QrLimits::kMaxPayloadBytes) text.resize(QrLimits::kMaxPayloadBytes);
        out.push_back({format_name(r.format()), std::move(text)});
        if (out.size() >= std::size_t(QrLimits::kMaxCodesPerImage)) break;
    }
    return out;
}

}  // namespace

// Scans the picture as it is and, only when that finds nothing, scans an inverted copy, so the
// second full pass is paid just for pictures without a hit.
std::vector<Code> read_codes(const std::uint8_t* grey, int width, int height, int stride) {
    std::vector<Code> out = scan(grey, width, height, stride);
    if (!out.empty()) return out;
    // Light codes on a dark ground.
    std::vector<std::uint8_t> inv(std::size_t(width) * height);
    // The copy is packed without row padding, hence width as its stride below. With width 100 and
    // stride 104, row 2 is read from byte 208 and written to byte 200; a grey of 30 becomes 225.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) inv[std::size_t(y) * width + x] = std::uint8_t(255 - grey[std::size_t(y) * stride + x]);
    return scan(inv.data(), width, height, width);
}

}  // namespace visual
