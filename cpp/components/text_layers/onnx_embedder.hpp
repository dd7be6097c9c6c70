// The English sentence embedding (all-MiniLM-L6-v2) run through the host's
// onnxruntime package: one InferenceSession per embedder, created from the
// asset directory (minilm-l6-v2.onnx with its external data, vocab.json).
//
// Tokenizing happens in C++ without the GIL; the GIL is taken only to build
// the two input arrays and call the session, and onnxruntime releases it
// while the model runs, so several analyses embed at once.
// A text longer than kMaxTokens tokens keeps its head and its last
// kTailTokens tokens (an instruction appended to a long text still counts).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nanobind/nanobind.h>

#include "semantic_analyzer.hpp"
#include "wordpiece.hpp"

namespace text_layers {

class OnnxEmbedder final : public SentenceEmbedder {
public:
    static constexpr std::size_t kDim = 384;
    static constexpr std::size_t kMaxTokens = 128;
    static constexpr std::size_t kTailTokens = 32;
    static constexpr const char* kGraph = "minilm-l6-v2.onnx";
    static constexpr const char* kVocab = "vocab.json";
    static constexpr const char* kMethod = "minilm-l6-v2";

    // Needs the GIL.  Throws (std::runtime_error or nb::python_error) when the
    // vocabulary or the session cannot be loaded, or the session does not give
    // kDim values.
    OnnxEmbedder(const std::string& dir, int threads);
    ~OnnxEmbedder();
    OnnxEmbedder(const OnnxEmbedder&) = delete;
    OnnxEmbedder& operator=(const OnnxEmbedder&) = delete;

    // Called WITHOUT the GIL.  L2-normalised embedding of the text.
    std::vector<float> embed(std::string_view text) const override;
    // Called WITHOUT the GIL.  One embedding per text, run in batches.
    std::vector<std::vector<float>> embed_many(const std::vector<std::string>& texts) const override {
        return embed_batched(texts, 32);
    }
    std::vector<std::vector<float>> embed_batched(const std::vector<std::string>& texts, std::size_t batch) const;
    std::size_t dim() const override { return kDim; }
    const char* method() const override { return kMethod; }
    // Code points of a text that are tokenized at all (head and tail).
    static constexpr std::size_t kHeadChars = 4000, kTailChars = 2000;

    const WordPiece& vocab() const { return vocab_; }
    const std::string& dir() const { return dir_; }

private:
    std::vector<std::vector<float>> run(const std::vector<std::vector<std::int32_t>>& ids) const;

    std::string dir_;
    WordPiece vocab_;
    nanobind::object session_;
};

}  // namespace text_layers
