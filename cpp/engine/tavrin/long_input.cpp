/*
 * Reduces over-long text in two independent passes, both over decoded code points, and hands back
 * a Python str. collapse_filler walks the text run by run and writes a shortened form of each run.
 * windowed_excerpt keeps half-open index ranges into the decoded copy (head, flagged windows,
 * tail), spends a character budget on the windows, then sorts, merges and copies them in text
 * order. Both return the caller's own object when there is nothing to shorten.
 */
#include "engine/tavrin/long_input.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <unicode/uchar.h>

#include "core/text.hpp"
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

constexpr const char* kTextLayers = "quelora_tavrin_selfhost._engine.analyzers.text_layers";
constexpr char32_t kGap[] = U"\n\u2026\n";  // between the pieces of an excerpt
constexpr std::size_t kGapChars = 3;

// Variation selectors are marks and the Hangul fillers are letters in Unicode's categories, so the
// format-category test alone would miss them; it does catch zero-width characters such as U+200B.
bool invisible(char32_t c) {
    if (c >= 0xFE00 && c <= 0xFE0F) return true;    // variation selectors
    if (c >= 0xE0100 && c <= 0xE01EF) return true;  // variation selectors supplement
    if (c >= 0xE0000 && c <= 0xE007F) return true;  // tag characters
    if (c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800) return true;
    return u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR;
}

bool line_break(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85; }

// A fixed-width copy makes every index a code point, which is also how Python counts positions in
// a str. The buffer belongs to Python's allocator and has to go back through PyMem_Free.
std::u32string code_points(nb::handle text) {
    Py_UCS4* buf = PyUnicode_AsUCS4Copy(text.ptr());
    if (!buf) throw nb::python_error();
    std::u32string out(reinterpret_cast<char32_t*>(buf), static_cast<std::size_t>(PyUnicode_GetLength(text.ptr())));
    PyMem_Free(buf);
    return out;
}

nb::object to_str(const std::u32string& s) {
    PyObject* o = PyUnicode_FromKindAndData(PyUnicode_4BYTE_KIND, s.data(), static_cast<Py_ssize_t>(s.size()));
    if (!o) throw nb::python_error();
    return nb::steal(o);
}

}  // namespace

nb::object collapse_filler(nb::handle text) {
    const std::u32string t = code_points(text);
    std::u32string out;
    out.reserve(t.size());
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        char32_t c = t[i];
        std::size_t j = i + 1;
        if (core::py_isspace(c)) {
            bool brk = line_break(c);
            for (; j < n && core::py_isspace(t[j]); ++j)
                if (line_break(t[j])) brk = true;
            // A lone white space character stays as it is, so a single tab survives; a tab and a
            // blank become one blank, and "\r\n" becomes one '\n'.
            out.push_back(j - i == 1 ? c : (brk ? U'\n' : U' '));
        } else if (invisible(c)) {
            while (j < n && invisible(t[j])) ++j;
            // A single invisible character, such as the joiner inside an emoji, has j - i == 1 and
            // is kept; two or more equal ones vanish, and a mixed run is copied whole.
            bool one_kind = std::all_of(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(j),
                                        [&](char32_t x) { return x == c; });
            if (!(one_kind && j - i >= 2)) out.append(t, i, j - i);
        } else {
            while (j < n && t[j] == c) ++j;
            // A run of 100 equal characters comes out as 64; a run of 64 or fewer is unchanged.
            out.append(std::min(j - i, LongInputLimits::kMaxRepeat), c);
        }
        i = j;
    }
    // No branch writes more than it reads, and each one that alters a run also shortens it, so
    // equal length proves equal text.
    if (out.size() == t.size()) return nb::borrow(text);
    return to_str(out);
}

nb::object windowed_excerpt(nb::handle text, std::size_t limit) {
    const std::u32string t = code_points(text);
    const std::size_t n = t.size();
    if (n <= limit) return nb::borrow(text);
    const std::size_t head = limit / 4, tail = limit / 8;
    const std::size_t tail_start = n - tail;

    // The flagged windows, heaviest first, from the pattern layer's prefilter
    // (none when the text layers are not installed).
    std::vector<std::pair<std::size_t, std::size_t>> chosen;
    // The arithmetic is unsigned and relies on a limit with room for head, tail and gap. With a
    // limit of 32768 the head is 8192, the tail 4096 and the budget 20477.
    std::size_t budget = limit - head - tail - kGapChars;  // the gap before the tail
    try {
        nb::object found = pyrt::import(kTextLayers).attr("_vocabulary_windows")(
            nb::borrow(text), LongInputLimits::kWindowChars);
        for (nb::handle w : found) {
            auto s = nb::cast<std::size_t>(w[0]), e = nb::cast<std::size_t>(w[1]);
            // Clamped to the stretch between head and tail: with a head of 8192, a window
            // 8000..9024 shrinks to 8192..9024, and one wholly inside the head is dropped.
            s = std::max(s, head);
            e = std::min(e, tail_start);
            if (e <= s) continue;
            // Only the part not already taken costs budget.
            std::size_t extra = e - s;
            for (const auto& [cs, ce] : chosen) {
                std::size_t a = std::max(s, cs), b = std::min(e, ce);
                if (a < b) extra -= std::min(extra, b - a);
            }
            if (extra == 0) continue;
            if (extra + kGapChars > budget) {
                // Stops once 67 or fewer characters remain. Otherwise the window is cut to fit: a
                // budget of 500 leaves at most 497 characters plus the gap, and the budget falls
                // to 0.
                if (budget <= kGapChars + 64) break;
                e = s + std::min(e - s, budget - kGapChars);  // a last, shorter window
                extra = std::min(extra, e - s);
            }
            chosen.emplace_back(s, e);
            budget -= std::min(budget, extra + kGapChars);
        }
    } catch (nb::python_error& e) {
        // Exceptions outside Exception, such as KeyboardInterrupt, pass through. For the others a
        // half-filled list is discarded and the excerpt is made of head and tail alone.
        if (!e.matches(PyExc_Exception)) throw;
        chosen.clear();
        budget = limit - head - tail - kGapChars;
    }
    // The windows were taken by weight; the merge below compares only with the last range and
    // needs them in text order.
    std::sort(chosen.begin(), chosen.end());
    // Overlapping or touching windows become one.
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& w : chosen) {
        if (!merged.empty() && w.first <= merged.back().second) merged.back().second = std::max(merged.back().second, w.second);
        else merged.push_back(w);
    }
    // Budget left unspent lengthens the head.
    std::size_t used = head + tail + kGapChars;
    for (const auto& [s, e] : merged) used += (e - s) + kGapChars;
    // With a limit of 32768 and one window of 1024, used is 13318, so the head may grow by 19450
    // to 27642, though not past the first window or the tail.
    std::size_t head_end = head + (limit > used ? limit - used : 0);
    if (!merged.empty()) head_end = std::min(head_end, merged.front().first);
    head_end = std::min(head_end, tail_start);

    std::u32string out(t, 0, head_end);
    std::size_t pos = head_end;
    for (const auto& [s, e] : merged) {
        // A gap is written only where text was left out; a head that reaches the window runs
        // straight into it.
        if (s > pos) out.append(kGap, kGapChars);
        std::size_t from = std::max(s, pos);
        if (e > from) out.append(t, from, e - from);
        pos = std::max(pos, e);
    }
    if (tail_start > pos) out.append(kGap, kGapChars);
    out.append(t, std::max(pos, tail_start), std::u32string::npos);
    return to_str(out);
}

}  // namespace tavrin
