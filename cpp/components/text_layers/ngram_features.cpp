/*
 * Turns a text into a sparse vector of unit length. The text is cut to its head and tail and split
 * into words, and each feature becomes a 64-bit hash in one shared list. That list is stripped of
 * repeats, folded into signed buckets and scaled, in that order. No state is kept between calls.
 */
#include "ngram_features.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "components/text_bounds.hpp"
#include "core/text.hpp"
#include "feature_hash.hpp"
#include "wordpiece.hpp"

namespace text_layers {

using Hash = FeatureHash;

SparseFeatures NgramFeaturiser::features(std::string_view text, std::string_view source_type) {
    const std::string bounded = comp::bound_text(text, kHeadChars, kTailChars);
    const auto words = WordPiece::words(bounded);

    std::vector<std::string> utf8;
    utf8.reserve(words.size());
    for (const auto& w : words) utf8.push_back(core::encode_utf8(w));

    std::vector<std::uint64_t> hashes;
    hashes.reserve(words.size() * 8 + 2);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // The leading letter keeps the kinds apart: the word "abc" and the character gram "abc"
        // hash differently.
        hashes.push_back(Hash().feed('w').feed(utf8[i]).done());
        if (i + 1 < utf8.size()) hashes.push_back(Hash().feed('b').feed(utf8[i]).feed(' ').feed(utf8[i + 1]).done());
    }
    // character n-grams over " w1 w2 ... " (code points)
    std::u32string joined = U" ";
    // Blanks at both ends let grams mark where words begin and end: "ab" becomes " ab ", giving "
    // ab", "ab " and " ab ".
    for (const auto& w : words) {
        joined += w;
        joined.push_back(U' ');
    }
    std::string gram;
    for (std::size_t n = 3; n <= 5; ++n) {
        // Written as a sum because joined.size() - n would wrap around for a text shorter than n.
        for (std::size_t i = 0; i + n <= joined.size(); ++i) {
            gram.clear();
            for (std::size_t k = i; k < i + n; ++k) core::append_utf8(gram, joined[k]);
            hashes.push_back(Hash().feed('c').feed(gram).done());
        }
    }
    if (!source_type.empty() && source_type != "user_input")
        hashes.push_back(Hash().feed('s').feed(source_type).done());

    // Repeats are removed on the full hash, before folding, so distinct features that share a
    // bucket still add up or cancel.
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    std::unordered_map<std::uint32_t, float> buckets;
    buckets.reserve(hashes.size());
    // The bucket comes from the low 18 bits and the sign from the top bit, so neither determines
    // the other.
    for (std::uint64_t h : hashes) buckets[static_cast<std::uint32_t>(h % kBuckets)] += (h >> 63) ? -1.0f : 1.0f;

    SparseFeatures out;
    out.index.reserve(buckets.size());
    for (const auto& [i, v] : buckets)
        if (v != 0.0f) out.index.push_back(i);
    // The map has no fixed order; sorting here makes index ascending, and value is then filled in
    // step with it.
    std::sort(out.index.begin(), out.index.end());
    double norm = 0.0;
    out.value.reserve(out.index.size());
    for (std::uint32_t i : out.index) {
        float v = buckets[i];
        out.value.push_back(v);
        norm += static_cast<double>(v) * v;
    }
    // An empty vector stays empty instead of dividing by zero. Four values of 1 or -1 give norm 4
    // and are each halved.
    if (norm > 0.0) {
        const float inv = static_cast<float>(1.0 / std::sqrt(norm));
        for (float& v : out.value) v *= inv;
    }
    return out;
}

}  // namespace text_layers
