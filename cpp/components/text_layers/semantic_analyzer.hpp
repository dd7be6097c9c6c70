// Semantic layer: compares a text with fingerprints of known attacks by the
// cosine similarity of a locally computed embedding.
#pragma once

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "fingerprint_store.hpp"
#include "hashed_embedder.hpp"

namespace text_layers {

struct SemanticReport {
    std::string verdict = "ALLOW";          // "BLOCK", "CHALLENGE" or "ALLOW"
    double score = 0.0;                     // 0-100
    std::vector<FingerprintMatch> matches;  // strongest first
    std::vector<double> prototype_similarities;  // one per threat category (27)
    std::string top_category;               // category of the closest prototype ("" when none is close)
    double best_similarity = 0.0;
    std::size_t windows = 0;
};

class SemanticAnalyzer {
public:
    // Similarity from which a fingerprint is reported as a match.
    static constexpr double kMatchSimilarity = 0.40;
    static constexpr std::size_t kMaxMatches = 10;
    // Scores at which the verdict turns CHALLENGE and BLOCK.
    static constexpr double kChallengeScore = 45.0;
    static constexpr double kBlockScore = 70.0;

    // `data_dir` holds the fingerprint file; empty means no file.  The
    // built-in fingerprints are ready at once.
    explicit SemanticAnalyzer(std::string data_dir);

    struct InitOutcome {
        std::size_t loaded = 0;  // learned fingerprints read from the file
        std::string warning;     // why the file was not used ("" when it was, or there is none)
        std::string kept_aside;  // where an unreadable file was moved
        bool first = false;      // this call did the initialisation
    };
    // Loads the learned fingerprints from the file once; later calls do nothing.
    InitOutcome initialize();
    bool initialized() const;

    SemanticReport analyze(std::string_view text, std::string_view source_type) const;
    std::vector<float> embed(std::string_view text) const;

    bool add(Fingerprint fp);
    // Writes `entries` to the fingerprint file (one writer at a time); returns their number.
    // Snapshots are numbered in the order they are taken (under the GIL); a
    // write whose snapshot is older than the one already on disk is skipped,
    // so concurrent writers on worker threads never put back an older state.
    std::uint64_t next_snapshot() const { return ++snapshots_taken_; }
    std::size_t persist(const std::vector<Fingerprint>& entries, std::uint64_t snapshot) const;

    const std::string& data_dir() const { return data_dir_; }
    std::string file_path() const;
    const FingerprintStore& store() const { return store_; }
    std::size_t seed_count() const { return seeds_; }

private:
    std::string data_dir_;
    HashedEmbedder embedder_;
    FingerprintStore store_;
    std::size_t seeds_ = 0;
    mutable std::mutex init_mu_;
    bool initialized_ = false;
    mutable std::mutex persist_mu_;
    mutable std::atomic<std::uint64_t> snapshots_taken_{0};
    mutable std::uint64_t snapshot_written_ = 0;  // guarded by persist_mu_
};

}  // namespace text_layers
