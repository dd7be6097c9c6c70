// The semantic layer's embedding: a deterministic, local vector of hashed word,
// concept and character n-gram features (no model, no network).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text_layers {

class HashedEmbedder {
public:
    static constexpr std::size_t kDim = 512;
    static constexpr const char* kMethod = "hashed-ngram-v1";
    // Windows of this many words (half overlapping) are embedded separately
    // when a text is long, so that one injected sentence is not drowned.
    static constexpr std::size_t kWindowWords = 40;
    static constexpr std::size_t kMaxWindows = 256;
    // Code points of a text that are embedded at all.
    static constexpr std::size_t kMaxChars = 50000;

    // L2-normalised embedding of the whole text (all zeros when it has no words).
    std::vector<float> embed(std::string_view text) const;
    // Embeddings of overlapping word windows (one window for a short text).
    std::vector<std::vector<float>> embed_windows(std::string_view text) const;

    // Tokens of a folded text after stemming (exposed for tests and tools).
    static std::vector<std::string> tokens(std::string_view folded);
};

double cosine(const std::vector<float>& a, const std::vector<float>& b);

}  // namespace text_layers
