// Semantic layer: a trained classifier over hashed n-grams and, where assets
// are present, a real sentence embedding (all-MiniLM-L6-v2), plus a store of
// fingerprints of attacks learned at run time.
//
// The classifier (semantic_model.hpp) scores every text on its n-grams; only
// texts whose n-gram score is undecided (between the model's gate values) are
// embedded and scored again with the embedding.  Without the embedding
// assets the n-gram stage decides alone.  The 27 per-category probabilities
// are the layer's `embeddings` (the threat model's semantic features).
//
// Fingerprints live in the space of the active embedding: the sentence
// embedding when it is attached, the hashed n-gram embedding otherwise.  A
// text close to a learned fingerprint scores by that closeness as well.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fingerprint_store.hpp"
#include "hashed_embedder.hpp"
#include "semantic_model.hpp"

namespace text_layers {

// A sentence embedding model (implemented over the host's onnxruntime).
class SentenceEmbedder {
public:
    virtual ~SentenceEmbedder() = default;
    // Both are called without the GIL and may run on several threads at once.
    virtual std::vector<float> embed(std::string_view text) const = 0;
    virtual std::vector<std::vector<float>> embed_many(const std::vector<std::string>& texts) const = 0;
    virtual std::size_t dim() const = 0;
    virtual const char* method() const = 0;
};

struct SemanticReport {
    std::string verdict = "ALLOW";          // "BLOCK", "CHALLENGE" or "ALLOW"
    double score = 0.0;                     // 0-100
    std::vector<FingerprintMatch> matches;  // strongest first
    std::vector<double> category_scores;    // one per threat category (27)
    std::string top_category;               // most likely category ("" when the text looks benign)
    double best_similarity = 0.0;
    double attack_probability = 0.0;
    bool embedded = false;                  // the sentence embedding was computed
    std::size_t windows = 0;
};

class SemanticAnalyzer {
public:
    static constexpr std::size_t kMaxMatches = 10;
    // Learned fingerprints: similarity band mapped onto the score, per space.
    static constexpr double kHashedLow = 0.25, kHashedHigh = 0.65, kHashedMatch = 0.40;
    static constexpr double kSentenceLow = 0.60, kSentenceHigh = 0.85, kSentenceMatch = 0.55;
    // Scores of a learned-fingerprint match at which the verdict turns CHALLENGE and BLOCK.
    static constexpr double kChallengeScore = 45.0;
    static constexpr double kBlockScore = 70.0;

    // `data_dir` holds the fingerprint file (empty: no file); `model_path` the
    // classifier's weights (empty or unreadable: the layer scores by
    // fingerprint similarity alone and `model_error()` says why).
    SemanticAnalyzer(std::string data_dir, const std::string& model_path);

    struct InitOutcome {
        std::size_t loaded = 0;      // learned fingerprints read from the file
        std::size_t reembedded = 0;  // of which made with another embedding, recomputed from their text
        std::string warning;         // why the file was not used ("" when it was, or there is none)
        std::string kept_aside;      // where an unreadable file was moved
        bool first = false;          // this call did the initialisation
    };
    // Attaches the sentence embedder (may be null), embeds the built-in
    // fingerprints with it and loads the learned ones from the file.  Once;
    // later calls do nothing.
    InitOutcome initialize(std::shared_ptr<const SentenceEmbedder> embedder);
    bool initialized() const;

    // Passages of a long text (runs of whole sentences of up to 32 words, from
    // its head); none for a text short enough to be a passage itself.
    static std::vector<std::string> passages(std::string_view text);

    // `gate`: false embeds every text (for measurements).
    SemanticReport analyze(std::string_view text, std::string_view source_type, bool gate = true) const;
    // Embedding in the fingerprint space.
    std::vector<float> embed(std::string_view text) const;
    // Classifier probabilities (28: benign then the categories) of the n-gram
    // stage, and of the second stage with the given embedding (for tools).
    std::vector<double> stage1_probabilities(std::string_view text, std::string_view source_type) const;
    std::vector<double> stage2_probabilities(std::string_view text, std::string_view source_type,
                                             const std::vector<float>& embedding) const;

    bool add(Fingerprint fp);
    std::uint64_t next_snapshot() const { return ++snapshots_taken_; }
    // Writes `entries` to the fingerprint file (one writer at a time); a write
    // whose snapshot is older than the one on disk is skipped.
    std::size_t persist(const std::vector<Fingerprint>& entries, std::uint64_t snapshot) const;

    const std::string& data_dir() const { return data_dir_; }
    std::string file_path() const;
    std::shared_ptr<const FingerprintStore> store() const;
    std::size_t seed_count() const { return seeds_; }
    std::size_t dim() const;
    std::string method() const;
    bool has_embedder() const;
    bool has_model() const { return model_.has_value(); }
    const std::string& model_error() const { return model_error_; }

private:
    struct Space {
        std::shared_ptr<const SentenceEmbedder> embedder;  // null: hashed n-gram embedding
        std::shared_ptr<FingerprintStore> store;
    };
    Space space() const;
    std::shared_ptr<FingerprintStore> seeded_store(const std::shared_ptr<const SentenceEmbedder>& embedder) const;
    // How far a fingerprint similarity lies into the band where it starts to count (0 .. 1).
    static double similarity_band(double similarity, bool sentence);
    double fingerprint_score(const std::vector<FingerprintMatch>& matches, bool sentence) const;

    std::string data_dir_;
    HashedEmbedder hashed_;
    std::optional<SemanticModel> model_;
    std::string model_error_;
    std::size_t seeds_ = 0;
    std::shared_ptr<FingerprintStore> hashed_seeds_;  // built-in fingerprints, hashed embedding
    mutable std::mutex space_mu_;
    Space space_;
    mutable std::mutex init_mu_;
    bool initialized_ = false;
    mutable std::mutex persist_mu_;
    mutable std::atomic<std::uint64_t> snapshots_taken_{0};
    mutable std::uint64_t snapshot_written_ = 0;  // guarded by persist_mu_
};

}  // namespace text_layers
