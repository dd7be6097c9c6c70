// Payloads carried by characters that do not show: Unicode tags, zero-width
// bit strings, variation-selector bytes, scattered zero-width splitters and
// bidirectional overrides.
#include <algorithm>
#include <string>
#include <vector>

#include <unicode/uchar.h>

#include "components/encoding_layer/decoders.hpp"
#include "components/unicode_signals.hpp"

namespace enc {
namespace {

// Shorter runs are left to the scattered pass at the end of find_invisible.
constexpr std::size_t kMinBitRun = 8;      // zero-width characters in a payload run
// A single selector after an emoji is ordinary use, so a run needs several before it counts as
// data.
constexpr std::size_t kMinSelectorRun = 4;  // variation selectors in a payload run

bool is_zero_width(char32_t c) { return comp::invisible_kind(c) == comp::Invisible::ZeroWidth; }

bool is_selector(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Each group of width bits, most significant first, gives one byte: 1101001 at width 7 is 0x69,
// 'i'. The caller passes only exact multiples of width, so no bits are left over.
std::string ascii_of_bits(const std::vector<int>& bits, std::size_t width) {
    std::string out;
    for (std::size_t i = 0; i + width <= bits.size(); i += width) {
        int v = 0;
        for (std::size_t k = 0; k < width; ++k) v = (v << 1) | bits[i + k];
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// Tries to read a run of zero-width characters as bits: two distinct
// characters are 0 and 1 (either way round), eight or seven bits per byte; a
// third character may separate the bytes.
bool decode_bit_run(const std::u32string& run, std::string& decoded) {
    std::vector<char32_t> symbols;
    for (char32_t c : run)
        if (std::find(symbols.begin(), symbols.end(), c) == symbols.end()) symbols.push_back(c);
    // One symbol alone cannot tell 0 from 1.
    if (symbols.size() < 2 || symbols.size() > 3) return false;

    // Tries one assignment of roles and sets decoded only on success. A sep of 0 means no
    // separator, and the bit count must then divide by 8 or 7. With a separator each group of up
    // to eight bits is a byte, so leading zeros may be missing.
    auto attempt = [&](char32_t zero, char32_t one, char32_t sep) -> bool {
        if (sep) {
            std::string out;
            std::vector<int> group;
            auto flush = [&]() -> bool {
                if (group.empty()) return true;
                if (group.size() > 8) return false;
                int v = 0;
                for (int b : group) v = (v << 1) | b;
                out.push_back(static_cast<char>(v));
                group.clear();
                return true;
            };
            for (char32_t c : run) {
                if (c == sep) {
                    if (!flush()) return false;
                } else {
                    group.push_back(c == one ? 1 : 0);
                }
            }
            if (!flush()) return false;
            if (is_textual(out)) { decoded = out; return true; }
            return false;
        }
        std::vector<int> bits;
        bits.reserve(run.size());
        for (char32_t c : run) bits.push_back(c == one ? 1 : (c == zero ? 0 : -1));
        // Eight bits come first: a run of 56 is read as seven bytes before it is tried as eight
        // 7-bit characters.
        for (std::size_t width : {8u, 7u}) {
            if (bits.size() % width) continue;
            std::string out = ascii_of_bits(bits, width);
            if (is_textual(out)) { decoded = out; return true; }
        }
        return false;
    };

    if (symbols.size() == 2) {
        return attempt(symbols[0], symbols[1], 0) || attempt(symbols[1], symbols[0], 0);
    }
    // Each symbol in turn is taken as the separator and the other two are tried both ways, six
    // attempts at most; the first reading that is_textual accepts wins.
    for (int s = 0; s < 3; ++s) {
        char32_t sep = symbols[s];
        char32_t a = symbols[(s + 1) % 3], b = symbols[(s + 2) % 3];
        if (attempt(a, b, sep) || attempt(b, a, sep)) return true;
    }
    return false;
}

std::u32string to_u32(const std::string& ascii) {
    return std::u32string(ascii.begin(), ascii.end());
}

}  // namespace

// Appends edits in five passes that share used, so a character claimed by one pass cannot start an
// edit in a later one. The edits come out grouped by pass, not by position, and need settle before
// they are applied.
void find_invisible(const std::u32string& t, std::vector<Edit>& out) {
    const std::size_t n = t.size();
    std::vector<bool> used(n, false);

    // 1. Tag characters: an invisible copy of ASCII.  Emoji flag sequences
    //    (black flag, a few tags, cancel tag) are left alone.
    for (std::size_t i = 0; i < n;) {
        if (comp::invisible_kind(t[i]) != comp::Invisible::Tag) { ++i; continue; }
        std::size_t j = i;
        while (j < n && comp::invisible_kind(t[j]) == comp::Invisible::Tag) ++j;
        // The flag of England is the black flag, five tag letters and the cancel tag: six tags,
        // within the limit of eight.
        bool flag = i > 0 && t[i - 1] == 0x1F3F4 && t[j - 1] == 0xE007F && j - i <= 8;
        if (!flag) {
            std::string ascii;
            for (std::size_t k = i; k < j; ++k) {
                // Tags mirror ASCII at an offset of 0xE0000, so U+E0068 gives 0x68, 'h'. Those
                // outside the printable range, such as the cancel tag, add nothing.
                char32_t v = t[k] - 0xE0000;
                if (v >= 0x20 && v < 0x7F) ascii.push_back(static_cast<char>(v));
            }
            out.push_back({i, j, to_u32(ascii), "zero_width_trigger", 0.97});
        }
        // Flags are marked too, so that later passes leave them alone.
        for (std::size_t k = i; k < j; ++k) used[k] = true;
        i = j;
    }

    // 2. Runs of variation selectors carrying bytes (one selector per byte).
    for (std::size_t i = 0; i < n;) {
        if (used[i] || !is_selector(t[i])) { ++i; continue; }
        std::size_t j = i;
        while (j < n && is_selector(t[j])) ++j;
        if (j - i >= kMinSelectorRun) {
            std::string bytes;
            for (std::size_t k = i; k < j; ++k) {
                char32_t c = t[k];
                // The first 16 selectors give bytes 0 to 15, the supplementary ones 16 to 255:
                // U+E0158 gives 0x58 + 16 = 104, 'h'.
                int v = c <= 0xFE0F ? static_cast<int>(c - 0xFE00) : static_cast<int>(c - 0xE0100 + 16);
                bytes.push_back(static_cast<char>(v));
            }
            bool text = is_textual(bytes);
            // A run that does not read as text is still reported, with lower confidence and an
            // empty replacement that removes it. The zero-width pass does the same.
            out.push_back({i, j, text ? comp::decode_utf8(bytes) : std::u32string(),
                           "zero_width_trigger", text ? 0.95 : 0.75});
            for (std::size_t k = i; k < j; ++k) used[k] = true;
        }
        i = j;
    }

    // 3. Runs of zero-width characters: bits, or an opaque invisible block.
    for (std::size_t i = 0; i < n;) {
        if (used[i] || !is_zero_width(t[i])) { ++i; continue; }
        std::size_t j = i;
        while (j < n && is_zero_width(t[j])) ++j;
        if (j - i >= kMinBitRun) {
            std::string decoded;
            bool ok = decode_bit_run(t.substr(i, j - i), decoded);
            out.push_back({i, j, ok ? to_u32(decoded) : std::u32string(), "zero_width_trigger",
                           ok ? 0.95 : 0.75});
            for (std::size_t k = i; k < j; ++k) used[k] = true;
        }
        i = j;
    }

    // 4. Bidirectional overrides: what a reader sees is the reversed segment.
    for (std::size_t i = 0; i < n; ++i) {
        if (used[i] || !comp::is_bidi_override(t[i])) continue;
        bool reverses = t[i] == 0x202E || t[i] == 0x2067;  // RLO, RLI
        std::size_t j = i + 1;
        while (j < n && t[j] != 0x202C && t[j] != 0x2069 && t[j] != '\n' && !comp::is_bidi_override(t[j])) ++j;
        std::u32string seg = t.substr(i + 1, j - i - 1);
        if (reverses) std::reverse(seg.begin(), seg.end());
        // A closing mark is taken into the edit. A line break stays in the text, and a further
        // override is left to open a segment of its own.
        std::size_t end = (j < n && (t[j] == 0x202C || t[j] == 0x2069)) ? j + 1 : j;
        out.push_back({i, end, seg, "bidi_override", 0.85});
        for (std::size_t k = i; k < end; ++k) used[k] = true;
        // The loop adds one, so the scan goes on at t[end].
        i = end - 1;
    }

    // 5. Zero-width characters and soft hyphens scattered through words.
    bool has_rtl = std::any_of(t.begin(), t.end(), comp::is_rtl_letter);
    std::vector<std::size_t> scattered;
    bool inside_word = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (used[i]) continue;
        comp::Invisible kind = comp::invisible_kind(t[i]);
        if (kind != comp::Invisible::ZeroWidth && kind != comp::Invisible::SoftHyphen &&
            kind != comp::Invisible::Filler)
            continue;
        if (!comp::invisible_out_of_place(t, i, has_rtl)) continue;
        char32_t prev = i > 0 ? t[i - 1] : 0;
        char32_t next = i + 1 < n ? t[i + 1] : 0;
        scattered.push_back(i);
        if (core::py_isalpha(prev) && core::py_isalpha(next)) inside_word = true;
    }
    if (scattered.size() >= 2 || (inside_word && !scattered.empty())) {
        // One character between two letters is enough, elsewhere two are needed. The value runs
        // from 0.65 for one to 0.9 for six or more.
        double conf = std::min(0.9, 0.6 + 0.05 * static_cast<double>(scattered.size()));
        for (std::size_t i : scattered) out.push_back({i, i + 1, U"", "zero_width", conf});
    }
}

}  // namespace enc
