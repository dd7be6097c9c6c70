// The semantic layer's trained classifier (weights from tools/train_semantic.py,
// shipped as the package data file semantic_model.bin).
//
// Two stages over 28 classes (0 = benign, then the 27 threat categories in
// the order of threat_categories()):
//   stage 1: softmax of a linear model over the hashed n-gram features
//            (weights int8, one scale per class);
//   stage 2: softmax of a linear model over stage 1's logits and the sentence
//            embedding (384 values), for the texts stage 1 is unsure of.
// The probability of an attack is 1 - p(benign).  Loading checks every size
// against the header and the Limits below; the model is read-only afterwards
// (thread-safe).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ngram_features.hpp"

namespace text_layers {

class SemanticModel {
public:
    struct Limits {
        static constexpr std::size_t kMaxFileBytes = 16u << 20;
        static constexpr std::uint32_t kMaxClasses = 64;
        static constexpr std::uint32_t kMaxEmbeddingDim = 4096;
    };
    static constexpr const char* kFile = "semantic_model.bin";

    // Throws std::runtime_error when the file is missing, truncated, of another
    // featuriser version or bucket count, or otherwise malformed.
    static SemanticModel load(const std::string& path);

    std::size_t classes() const { return classes_; }
    std::size_t embedding_dim() const { return emb_dim_; }
    // Attack probabilities between these two send a text to stage 2.
    double gate_low() const { return gate_low_; }
    double gate_high() const { return gate_high_; }
    // Attack probabilities from which the verdict is BLOCK and CHALLENGE.
    double block_at() const { return block_at_; }
    double challenge_at() const { return challenge_at_; }
    // A long text is also scored by its most suspicious passage, and a short
    // passage of an ordinary text reaches higher probabilities than whole texts
    // do: the passage's own thresholds, calibrated on passages, map its
    // probability onto the whole-text scale (piecewise linear through
    // challenge and block; the same thresholds give the identity).
    double passage_challenge_at() const { return passage_challenge_at_; }
    double passage_block_at() const { return passage_block_at_; }
    // A passage goes to stage 2 from this stage-1 probability on (up to
    // gate_high): below it the sentence embedding changes nothing that counts.
    double passage_gate_low() const { return passage_gate_low_; }
    double passage_to_text(double p) const;

    std::vector<double> stage1(const SparseFeatures& f) const;
    std::vector<double> stage2(const std::vector<double>& logits1, const std::vector<float>& embedding) const;
    static std::vector<double> softmax(const std::vector<double>& logits);

private:
    std::uint32_t classes_ = 0, emb_dim_ = 0;
    double gate_low_ = 0, gate_high_ = 1, block_at_ = 1, challenge_at_ = 1;
    double passage_block_at_ = 1, passage_challenge_at_ = 1, passage_gate_low_ = 0;
    std::vector<float> scale1_, bias1_;
    std::vector<std::int8_t> table_;  // [bucket][class]
    std::vector<float> w2_, bias2_;   // w2_: [input][class], input = logits1 then embedding
};

}  // namespace text_layers
