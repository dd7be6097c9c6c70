/*
 * Slides half-overlapping windows over a text, folds each one, runs a literal prefilter on it and
 * ranks the windows by the points of the table entries that stay possible. The prefilter and the
 * points are built once, on the first call, and shared read-only by later calls. Both follow the
 * order of the pattern table, so index i means the same entry in the candidate flags and in the
 * points.
 */
#include "vocabulary_windows.hpp"

#include <algorithm>

#include "core/text.hpp"
#include "literal_prefilter.hpp"
#include "pattern_table.hpp"
#include "text_fold.hpp"

namespace text_layers {

namespace {

struct Scorer {
    LiteralPrefilter filter;
    std::vector<double> points;  // per table entry; 0 for entries that are always run

    static std::vector<std::string_view> regexes() {
        std::vector<std::string_view> out;
        for (const auto& e : pattern_table()) out.emplace_back(e.regex);
        return out;
    }
    Scorer() : filter(regexes()) {
        const auto& table = pattern_table();
        points.resize(table.size());
        for (std::size_t i = 0; i < table.size(); ++i)
            points[i] = filter.required(i).empty() ? 0.0 : severity_points(table[i].severity);
    }
};

const Scorer& scorer() {
    static const Scorer s;
    return s;
}

}  // namespace

std::vector<VocabularyWindow> vocabulary_windows(const std::u32string& text, std::size_t window) {
    std::vector<VocabularyWindow> out;
    if (window < 16) window = 16;
    const std::size_t n = text.size();
    const std::size_t stride = window / 2;
    const Scorer& s = scorer();
    std::vector<char> can;
    auto score = [&](std::size_t start) {
        std::size_t end = std::min(n, start + window);
        std::string folded = fold(core::encode_utf8(std::u32string_view(text).substr(start, end - start)));
        s.filter.candidates(folded, can);
        double w = 0.0;
        for (std::size_t i = 0; i < can.size() && i < s.points.size(); ++i)
            if (can[i]) w += s.points[i];
        if (w > 0.0) out.push_back({start, end, w});
    };
    // Regions scanned: the whole text, or the head and tail of the budget.
    std::size_t head_end = n, tail_start = n;
    // For a longer text, head windows start below 3145728 and the tail loop covers the last
    // 1048576 code points; otherwise tail_start stays n and the tail loop is skipped.
    if (n > kMaxScanChars) {
        head_end = kMaxScanChars / 4 * 3;
        tail_start = n - kMaxScanChars / 4;
    }
    for (std::size_t start = 0; start < head_end; start += stride) {
        score(start);
        // The first window to reach the end is the last: 100 code points with a window of 40 give
        // starts 0, 20, 40 and 60.
        if (start + window >= n) break;
    }
    if (tail_start < n)
        for (std::size_t start = tail_start; start < n; start += stride) {
            score(start);
            if (start + window >= n) break;
        }
    // Windows were pushed in ascending start order, which a stable sort keeps among equal weights.
    std::stable_sort(out.begin(), out.end(),
                     [](const VocabularyWindow& a, const VocabularyWindow& b) { return a.weight > b.weight; });
    return out;
}

}  // namespace text_layers
