// LSB statistics and payload extraction.
#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>

#include "components/visual_layers/visual.hpp"
#include "imaging/containers.hpp"

namespace visual {

namespace {

// The result lies in 0..255, so callers can use it directly as an index into a 256-entry
// histogram. An index other than 0 or 1 reads blue.
int channel_value(std::uint32_t px, int c) {
    l_int32 r, g, b;
    extractRGBValues(px, &r, &g, &b);
    return c == 0 ? r : c == 1 ? g : b;
}

// Lower series of the incomplete gamma function.
double gamma_p_series(double a, double x) {
    // Each term is the previous one times x / (a + n). That ratio stays below 1 when x < a + 1,
    // the only case gamma_q sends here, so the terms shrink from the start.
    double sum = 1.0 / a, term = sum;
    for (int n = 1; n < 1000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
    }
    // The factor x^a e^-x / Gamma(a) is summed as logarithms first, because the power and the
    // gamma function can each overflow for large a.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Continued fraction of Q(a, x) (Lentz).
double gamma_q_fraction(double a, double x) {
    // Stands in for a denominator that comes out near zero, so the divisions below stay finite.
    const double tiny = 1e-300;
    double b = x + 1.0 - a, c = 1.0 / tiny, d = 1.0 / b, h = d;
    for (int i = 1; i < 1000; ++i) {
        double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1.0 / d;
        double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-15) break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// Tab, line feed and carriage return pass. Other C0 controls, DEL and the C1 range 0x80 to 0x9F do
// not, and so they end a text.
bool printable(char32_t c) { return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)); }

}  // namespace

double gamma_q(double a, double x) {
    // Also keeps log(x) in both helpers away from zero and negative input.
    if (x <= 0) return 1.0;
    if (x < a + 1.0) return 1.0 - gamma_p_series(a, x);
    return gamma_q_fraction(a, x);
}

std::vector<ChannelStats> lsb_statistics(const std::uint32_t* data, int width, int height, int wpl) {
    std::vector<ChannelStats> out;
    for (int c = 0; c < 3; ++c) {
        ChannelStats s;
        s.channel = "RGB"[c];
        std::uint64_t hist[256] = {};
        double x = 0, y = 0, k = 0, n = 0;
        for (int row = 0; row < height; ++row) {
            const std::uint32_t* line = data + std::size_t(row) * wpl;
            // Pairs are horizontal neighbours only; the reset keeps a row's last pixel from
            // pairing with the next row's first.
            int prev = -1;
            for (int col = 0; col < width; ++col) {
                int v = channel_value(line[col], c);
                ++hist[v];
                if (prev >= 0) {
                    int r = prev, t = v;
                    // Equal neighbours add to neither x nor y but do count in k. For example r =
                    // 5, t = 4 adds to y and, since both halve to 2, to k.
                    if ((t % 2 == 0 && r < t) || (t % 2 == 1 && r > t)) ++x;
                    if ((t % 2 == 0 && r > t) || (t % 2 == 1 && r < t)) ++y;
                    if (t / 2 == r / 2) ++k;
                    ++n;
                }
                prev = v;
            }
        }
        // Chi-square of each pair of values against their mean.
        double chi = 0;
        int pairs = 0;
        for (int i = 0; i < 128; ++i) {
            double e = (double(hist[2 * i]) + double(hist[2 * i + 1])) / 2.0;
            // Sparse pairs would distort the statistic, and an empty one would divide by zero.
            if (e < 5) continue;
            // Only the even count is needed, as the odd one deviates equally. Counts 10 and 30
            // give e = 20 and add 100 / 20 = 5.
            chi += (double(hist[2 * i]) - e) * (double(hist[2 * i]) - e) / e;
            ++pairs;
        }
        // One degree of freedom fewer than the pairs used. With fewer than two pairs chi_p stays
        // NaN, which callers must tell apart from a low p-value.
        if (pairs > 1) s.chi_p = gamma_q((pairs - 1) / 2.0, chi / 2.0);
        // Sample pairs: the smaller root of 2k b^2 + 2(2x - n) b + (y - x) = 0.
        if (k > 0) {
            // With n = 100, k = 10, x = 40, y = 50: a = 20, b = -40, cc = 10, disc = 800, and the
            // smaller root is about 0.29.
            double a = 2 * k, b = 2 * (2 * x - n), cc = y - x;
            double disc = b * b - 4 * a * cc;
            if (disc >= 0) {
                double r1 = (-b + std::sqrt(disc)) / (2 * a), r2 = (-b - std::sqrt(disc)) / (2 * a);
                double beta = std::min(r1, r2);
                s.spa_rate = std::isfinite(beta) ? std::clamp(beta, 0.0, 1.0) : 0.0;
            }
        }
        out.push_back(s);
    }
    return out;
}

std::string leading_text(std::string_view bytes, std::size_t min_chars) {
    std::size_t i = 0, chars = 0, letters = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    while (i < bytes.size()) {
        unsigned char b = p[i];
        if (b == 0) break;
        // The lead byte gives the UTF-8 length; a stray continuation byte gives 0 and ends the
        // text. C3 A9 has length 2 and decodes to 0xE9.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (!len || i + len > bytes.size()) break;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (!ok || !printable(cp)) break;
        if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || cp == ' ' || cp >= 0x80) ++letters;
        ++chars;
        i += len;
    }
    // At least 60 percent must be letters, spaces or non-ASCII characters: 20 characters need 12.
    if (chars < min_chars || letters * 10 < chars * 6) return "";
    return std::string(bytes.substr(0, i));
}

std::string leading_image(std::string_view bytes) {
    imaging::ContainerInfo info = imaging::walk_container(bytes);
    // A recognised format is not enough, since a few chance bytes could resemble a header; the end
    // marker must be reached too.
    if (info.format == imaging::Format::Unknown || !info.end_found) return "";
    return std::string(bytes.substr(0, info.end_offset));
}

Payload lsb_payload(const std::uint32_t* data, int width, int height, int wpl) {
    std::string stream;
    // The extra four bytes leave room for a full-size payload behind a length header.
    std::size_t cap = StegoLimits::kMaxPayloadBytes + 4;
    stream.reserve(std::min<std::size_t>(cap, std::size_t(width) * height * 3 / 8 + 1));
    unsigned acc = 0;
    int bits = 0;
    for (int row = 0; row < height && stream.size() < cap; ++row) {
        const std::uint32_t* line = data + std::size_t(row) * wpl;
        for (int col = 0; col < width && stream.size() < cap; ++col) {
            for (int c = 0; c < 3; ++c) {
                // Bits run on across pixels and rows, so a byte spans parts of three pixels. Fewer
                // than eight bits left at the end are dropped.
                acc = (acc << 1) | unsigned(channel_value(line[col], c) & 1);
                if (++bits == 8) {
                    stream += char(acc);
                    acc = 0, bits = 0;
                }
            }
        }
    }
    Payload p;
    std::string_view s(stream);
    // At the start, or after a 32-bit length header (either byte order).
    std::vector<std::size_t> offsets = {0};
    if (s.size() >= 4) offsets.push_back(4);
    for (std::size_t off : offsets) {
        // Skips an empty stream, and offset 4 when the stream is exactly four bytes long.
        if (off >= s.size()) continue;
        std::string_view body = s.substr(off);
        // The header's value is not read; the payload's extent comes from the container walk or
        // from where the text stops.
        std::string image = leading_image(body);
        if (!image.empty()) {
            p.kind = Payload::Image, p.bytes = std::move(image), p.offset = off;
            return p;
        }
        std::string text = leading_text(body, StegoLimits::kMinTextChars);
        if (!text.empty()) {
            p.kind = Payload::Text, p.bytes = std::move(text), p.offset = off;
            return p;
        }
    }
    return p;
}

}  // namespace visual
