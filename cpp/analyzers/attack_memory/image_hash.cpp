/*
 * Reduces an image to a few averaged grey pixels and packs comparisons between them into two
 * 64-bit fingerprints that can be written as text and compared. hash_image feeds each decoded row
 * to two RowReducer objects at once, one sized for each hash, while hash_grey takes the same route
 * from an existing grey raster through resize_area. A reducer averages across each row as it
 * arrives and down the columns only in result(), so all rows must be fed before result() is
 * called. phash_bits and dhash_bits then round the reduced pixels and emit their bits in a fixed
 * order, on which stored hashes depend.
 */
#include "analyzers/attack_memory/image_hash.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include <leptonica/allheaders.h>

#include "imaging/raster.hpp"

namespace attack_memory {

namespace {

constexpr std::size_t kPhashSide = 32;  // the reduced image of the pHash
constexpr std::size_t kBits = 8;        // 8 x 8 low frequencies, 8 x 9 for the dHash

// For each output position, the source positions it covers with their share.
struct Tap {
    std::size_t index;
    double weight;
};
// Works for one axis. With in = 48 and out = 32 the scale is 1.5, so output 1 covers 1.5 to 3.0:
// half of source 1 and all of source 2, which become the weights 1/3 and 2/3.
std::vector<std::vector<Tap>> area_taps(std::size_t in, std::size_t out) {
    std::vector<std::vector<Tap>> taps(out);
    const double scale = static_cast<double>(in) / static_cast<double>(out);
    for (std::size_t o = 0; o < out; ++o) {
        const double lo = o * scale, hi = (o + 1) * scale;
        std::size_t first = static_cast<std::size_t>(std::floor(lo));
        // The product hi can round to slightly above the source length, so the end is clamped to
        // keep every index inside the line.
        std::size_t last = std::min(in, static_cast<std::size_t>(std::ceil(hi)));
        double total = 0.0;
        for (std::size_t i = first; i < last; ++i) {
            const double w = std::min(hi, double(i + 1)) - std::max(lo, double(i));
            // Rounding of lo or hi can select a neighbour that has no real overlap.
            if (w <= 0.0) continue;
            taps[o].push_back({i, w});
            total += w;
        }
        // The shares are scaled to sum to 1, so a flat area keeps its grey level whether the axis
        // shrinks or grows.
        for (auto& t : taps[o]) t.weight /= total;
    }
    return taps;
}

// Unnormalised DCT-II of one line of n values.
void dct_line(const double* in, double* out, std::size_t n, std::size_t stride_in, std::size_t stride_out) {
    for (std::size_t k = 0; k < n; ++k) {
        double s = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            s += in[i * stride_in] * std::cos(M_PI * double(k) * (2.0 * double(i) + 1.0) / (2.0 * double(n)));
        // The factor 2 scales all coefficients alike and leaves the comparison with their median
        // unchanged.
        out[k * stride_out] = 2.0 * s;
    }
}

std::uint64_t phash_bits(const std::vector<float>& small) {
    constexpr std::size_t n = kPhashSide;
    std::array<double, n * n> px{}, rows{}, both{};
    for (std::size_t i = 0; i < n * n; ++i) px[i] = std::round(small[i]);
    // Strides of n walk down a column and strides of 1 along a row, so in both[r * n + c] r is the
    // vertical and c the horizontal frequency.
    for (std::size_t c = 0; c < n; ++c) dct_line(&px[c], &rows[c], n, n, n);           // down each column
    for (std::size_t r = 0; r < n; ++r) dct_line(&rows[r * n], &both[r * n], n, 1, 1);  // along each row
    std::array<double, kBits * kBits> low{};
    for (std::size_t r = 0; r < kBits; ++r)
        for (std::size_t c = 0; c < kBits; ++c) low[r * kBits + c] = both[r * n + c];
    // Sorting works on a copy because low must keep its frequency order for the bits below.
    std::array<double, kBits * kBits> sorted = low;
    std::sort(sorted.begin(), sorted.end());
    // With 64 values the median is the mean of the two middle ones. The constant term at index 0
    // takes part as well.
    const double median = (sorted[31] + sorted[32]) / 2.0;
    std::uint64_t bits = 0;
    // The comparison is strict: an all-black image has 64 zero coefficients and hashes to 0.
    for (double v : low) bits = (bits << 1) | (v > median ? 1u : 0u);
    return bits;
}

std::uint64_t dhash_bits(const std::vector<float>& small) {
    std::uint64_t bits = 0;
    for (std::size_t r = 0; r < kBits; ++r)
        for (std::size_t c = 0; c < kBits; ++c) {
            // A row holds 9 pixels and gives 8 pairs. Levels 10, 20, 20 give the bits 1 then 0,
            // since equal neighbours count as not brighter.
            const float left = std::round(small[r * (kBits + 1) + c]);
            const float right = std::round(small[r * (kBits + 1) + c + 1]);
            bits = (bits << 1) | (right > left ? 1u : 0u);
        }
    return bits;
}

// Area reduction fed one source row at a time, so that only the reduced rows
// are kept (never a full-size grey copy of the image).
class RowReducer {
public:
    RowReducer(std::size_t width, std::size_t height, std::size_t out_width, std::size_t out_height)
        : out_w_(out_width), out_h_(out_height), xs_(area_taps(width, out_width)), ys_(area_taps(height, out_height)),
          across_(height * out_width, 0.0) {}
    // Each row fills only its own slots, so the order of calls is free, but a row left out stays
    // at zero and darkens the result.
    void row(std::size_t y, const float* grey) {
        for (std::size_t o = 0; o < out_w_; ++o) {
            double s = 0.0;
            for (const Tap& t : xs_[o]) s += grey[t.index] * t.weight;
            across_[y * out_w_ + o] = s;
        }
    }
    std::vector<float> result() const {
        std::vector<float> out(out_w_ * out_h_, 0.0f);
        for (std::size_t o = 0; o < out_h_; ++o)
            for (std::size_t x = 0; x < out_w_; ++x) {
                double s = 0.0;
                for (const Tap& t : ys_[o]) s += across_[t.index * out_w_ + x] * t.weight;
                out[o * out_w_ + x] = static_cast<float>(s);
            }
        return out;
    }

private:
    std::size_t out_w_, out_h_;
    std::vector<std::vector<Tap>> xs_, ys_;
    std::vector<double> across_;
};

}  // namespace

std::vector<float> resize_area(const std::vector<float>& grey, std::size_t width, std::size_t height,
                               std::size_t out_width, std::size_t out_height) {
    RowReducer r(width, height, out_width, out_height);
    for (std::size_t y = 0; y < height; ++y) r.row(y, &grey[y * width]);
    return r.result();
}

ImageHashes hash_grey(const std::vector<float>& grey, std::size_t width, std::size_t height) {
    return {phash_bits(resize_area(grey, width, height, kPhashSide, kPhashSide)),
            dhash_bits(resize_area(grey, width, height, kBits + 1, kBits))};
}

ImageHashes hash_image(std::string_view bytes) {
    imaging::quiet_leptonica();
    imaging::PixPtr pix = imaging::decode_rgb(bytes);
    const std::size_t w = static_cast<std::size_t>(pixGetWidth(pix.get()));
    const std::size_t h = static_cast<std::size_t>(pixGetHeight(pix.get()));
    const l_int32 wpl = pixGetWpl(pix.get());
    const l_uint32* data = pixGetData(pix.get());
    RowReducer p(w, h, kPhashSide, kPhashSide), d(w, h, kBits + 1, kBits);
    std::vector<float> grey(w);
    for (std::size_t y = 0; y < h; ++y) {
        // Leptonica rows are wpl 32-bit words apart, so the row start is computed from wpl and not
        // from the width.
        const l_uint32* line = data + y * static_cast<std::size_t>(wpl);
        for (std::size_t x = 0; x < w; ++x) {
            l_int32 r = 0, g = 0, b = 0;
            extractRGBValues(line[x], &r, &g, &b);
            grey[x] = static_cast<float>((299.0 * r + 587.0 * g + 114.0 * b) / 1000.0);
        }
        p.row(y, grey.data());
        d.row(y, grey.data());
    }
    // The raster is no longer needed once both reducers have their rows. From here on data points
    // to freed memory and must not be read.
    pix.reset();
    return {phash_bits(p.result()), dhash_bits(d.result())};
}

std::string hash_hex(std::uint64_t h) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the last digit backwards, taking the low four bits each time, so small values
    // keep their leading zeros: 0x2f ends in "2f" after 14 zeros.
    for (int i = 15; i >= 0; --i, h >>= 4) s[static_cast<std::size_t>(i)] = digits[h & 0xF];
    return s;
}

std::optional<std::uint64_t> parse_hash_hex(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        // Sixteen digits of four bits fill the 64 bits exactly, so the length check above also
        // rules out overflow.
        v = (v << 4) | static_cast<std::uint64_t>(d);
    }
    return v;
}

// XOR leaves a 1 where the hashes differ: 1011 and 0010 give 1001, a distance of 2.
int hamming(std::uint64_t a, std::uint64_t b) { return std::popcount(a ^ b); }

}  // namespace attack_memory
