// The semantic layer's store of attack fingerprints: built-in seeds plus
// fingerprints learned at run time, searched by cosine similarity and kept in
// a JSON file that is replaced atomically.
#pragma once

#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace text_layers {

struct Fingerprint {
    std::string text;
    std::string category;
    std::string severity;
    int weight = 80;
    std::vector<float> embedding;  // L2-normalised, HashedEmbedder::kDim values
    bool learned = false;          // added at run time (persisted), not a built-in seed
    std::string language;          // empty: not tagged
};

struct FingerprintMatch {
    Fingerprint fingerprint;  // copy (without the embedding)
    double similarity = 0.0;
};

class FingerprintStore {
public:
    explicit FingerprintStore(std::size_t dim) : dim_(dim) {}

    std::size_t dim() const { return dim_; }
    std::size_t size() const;
    std::size_t learned_count() const;

    // Appends; false when the embedding has the wrong dimension or holds a
    // value that is not finite.
    bool add(Fingerprint fp);
    // Replaces the category prototypes (one normalised centroid per category).
    void set_prototypes(std::vector<std::vector<float>> prototypes);

    // Fingerprints whose best similarity over `windows` reaches `min_similarity`,
    // strongest first, at most `limit`.
    std::vector<FingerprintMatch> search(const std::vector<std::vector<float>>& windows, double min_similarity,
                                         std::size_t limit) const;
    // Highest similarity to each prototype over all windows.
    std::vector<double> prototype_similarities(const std::vector<std::vector<float>>& windows) const;

    // The learned fingerprints (with embeddings), in order.
    std::vector<Fingerprint> learned() const;
    // Every fingerprint (with embeddings), in order.
    std::vector<Fingerprint> all() const;

    // Fingerprint embeddings are also kept interleaved in blocks of kLanes
    // (value d of lane k at [d * kLanes + k]), so that one pass over a window's
    // non-zero values scores kLanes fingerprints at once.
    static constexpr std::size_t kLanes = 8;

private:
    // Best dot product over `windows` of each of the `count` vectors of `blocks`.
    std::vector<double> best_dots(const std::vector<std::vector<float>>& windows, const std::vector<float>& blocks,
                                  std::size_t count) const;
    static void append_interleaved(std::vector<float>& blocks, std::size_t count, const std::vector<float>& v,
                                   std::size_t dim);

    std::size_t dim_;
    mutable std::shared_mutex mu_;
    std::vector<Fingerprint> items_;
    std::vector<float> item_blocks_;
    std::vector<std::vector<float>> prototypes_;
    std::vector<float> prototype_blocks_;
};

// --- the fingerprint file -------------------------------------------------------
// {"format": 1, "method": ..., "dimension": n, "fingerprints": [{"text", "category",
//  "severity", "weight", "language"?, "embedding"}]}
constexpr const char* kFingerprintFile = "threat_embeddings.json";
constexpr std::size_t kMaxFingerprintFileBytes = 64u << 20;

// Reads the file.  Entries whose embedding does not fit the current method and
// dimension get `embedding` empty (the caller recomputes it from the text).
// Throws std::runtime_error when the file cannot be read or is malformed.
std::vector<Fingerprint> read_fingerprint_file(const std::string& path, const std::string& method, std::size_t dim);

// Writes the file atomically: a temporary file beside it, flushed to disk, then
// renamed over the target.  Owner-only permissions (the texts come from users).
// Throws std::runtime_error on failure (the old file stays intact).
void write_fingerprint_file(const std::string& path, const std::string& method, std::size_t dim,
                            const std::vector<Fingerprint>& fingerprints);

}  // namespace text_layers
