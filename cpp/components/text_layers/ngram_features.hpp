// Hashed word and character n-gram features of a text: the cheap half of the
// semantic layer's classifier.  The trainer (tools/train_semantic.py) reads the
// same features through the extension module, so the two never drift apart:
// any change here changes the model's inputs and needs a retraining.
//
// A text is normalised as the embedding model's tokenizer does (clean,
// accents stripped, lower-cased, words split at white space and punctuation,
// each punctuation character a word of its own), then these features are
// hashed (FNV-1a, avalanche, one bit for the sign) into kBuckets:
//   "w" word, "b" pair of neighbouring words, "c" character 3-, 4- and 5-grams
//   of the words joined by blanks, "s" the source type when it is not
//   "user_input".
// Each distinct feature counts once; the vector is L2-normalised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace text_layers {

struct SparseFeatures {
    std::vector<std::uint32_t> index;  // ascending, distinct
    std::vector<float> value;
};

struct NgramFeaturiser {
    // 2^18 rather than 2^17: with a corpus of some 130 thousand texts in eleven
    // languages fewer collisions gave the n-gram model about three points more
    // held-out recall at 0.5 and 1 % false alarms (2^19 and 2^20 added nothing
    // at those rates and double the model file each time).
    static constexpr std::uint32_t kBuckets = 1u << 18;
    static constexpr int kVersion = 1;
    // Code points of a text that are featurised: the head and the tail of a
    // longer text (an instruction hidden at the end of a long document counts).
    static constexpr std::size_t kHeadChars = 12000;
    static constexpr std::size_t kTailChars = 4000;

    static SparseFeatures features(std::string_view text, std::string_view source_type);
};

}  // namespace text_layers
