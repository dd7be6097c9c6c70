/*
 * Holds fingerprints and category prototypes in memory, scores text windows against them by dot
 * product, and converts fingerprints to and from a JSON file. Vectors are kept twice, in plain
 * form and in interleaved blocks that block_dots reads eight at a time. Both forms must list the
 * same vectors in the same order, so add and set_prototypes change them together under the
 * exclusive lock, while searches and copies share it. The file functions touch no store: entries
 * that come back without an embedding need one computed before add accepts them.
 */
#include "fingerprint_store.hpp"

#include <cctype>

#include "core/atomic_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "hashed_embedder.hpp"

namespace text_layers {

namespace fs = std::filesystem;

std::size_t FingerprintStore::size() const {
    std::shared_lock lk(mu_);
    return items_.size();
}

std::size_t FingerprintStore::learned_count() const {
    std::shared_lock lk(mu_);
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const Fingerprint& f) { return f.learned; }));
}

// Checks and normalises its own copy before taking the lock, so a rejected fingerprint leaves the
// store untouched and searches wait only for the append. For example, (3, 4) has the squared norm
// 25 and is stored as (0.6, 0.8).
bool FingerprintStore::add(Fingerprint fp) {
    if (fp.embedding.size() != dim_) return false;
    double norm = 0.0;
    for (float x : fp.embedding) {
        if (!std::isfinite(x)) return false;
        norm += static_cast<double>(x) * x;
    }
    // An all-zero vector has no direction, and its inverse norm would be a division by zero.
    if (norm <= 0.0) return false;
    // stored normalised, so that a search is one dot product per window
    float inv = static_cast<float>(1.0 / std::sqrt(norm));
    for (float& x : fp.embedding) x *= inv;
    std::unique_lock lk(mu_);
    // items_.size() is still the index of the new item here, so this has to run before push_back
    // raises it.
    append_interleaved(item_blocks_, items_.size(), fp.embedding, dim_);
    items_.push_back(std::move(fp));
    return true;
}

// Builds the new blocks before locking, so readers wait only for the two moves. Prototypes are not
// normalised here: the similarities are cosines only if the vectors arrive with unit length.
void FingerprintStore::set_prototypes(std::vector<std::vector<float>> prototypes) {
    std::vector<float> blocks;
    for (std::size_t k = 0; k < prototypes.size(); ++k) {
        std::vector<float> v = prototypes[k];
        v.resize(dim_, 0.0f);  // a shorter vector counts its missing values as zeros
        append_interleaved(blocks, k, v, dim_);
    }
    // Both members change under one lock because prototype_similarities takes its count from
    // prototypes_ and its values from prototype_blocks_.
    std::unique_lock lk(mu_);
    prototypes_ = std::move(prototypes);
    prototype_blocks_ = std::move(blocks);
}

void FingerprintStore::append_interleaved(std::vector<float>& blocks, std::size_t count, const std::vector<float>& v,
                                          std::size_t dim) {
    // count is the index of the vector being added, so blocks must already hold exactly that many.
    // With dim 4 and count 10, the lane is 2 and the block starts at 1 * 4 * 8 = 32, so value 3
    // lands at 32 + 3 * 8 + 2 = 58.
    const std::size_t lane = count % kLanes;
    // The first lane of a block allocates the whole block as zeros, so block_dots can read all
    // eight lanes before they are filled.
    if (lane == 0) blocks.resize(blocks.size() + dim * kLanes, 0.0f);
    float* block = blocks.data() + (count / kLanes) * dim * kLanes;
    const std::size_t n = std::min(dim, v.size());
    for (std::size_t d = 0; d < n; ++d) block[d * kLanes + lane] = v[d];
}

namespace {

// Four floats as loaded from a block row, and the same as doubles.
typedef float Row4 __attribute__((vector_size(4 * sizeof(float))));
typedef double Row4d __attribute__((vector_size(4 * sizeof(double))));
static_assert(FingerprintStore::kLanes == 8, "the kernel works on blocks of eight fingerprints");

// The eight dot products of one block with a window's non-zero values: out[k]
// = sum of x * row[k] over the values, in order.  Each lane is added up on its own, in
// the same order as the plain loop, so the results are the same bit for bit;
// the product of two floats is exact in a double, so a fused multiply-add
// rounds exactly as the separate product and sum do.  Built once for AVX2 and
// once for any x86-64, chosen when the library loads.
__attribute__((target_clones("avx2", "default"))) void block_dots(const float* block, const std::uint32_t* idx,
                                                                  const double* val, std::size_t n, double* out) {
    Row4d lo = {}, hi = {};
    for (std::size_t j = 0; j < n; ++j) {
        const float* row = block + static_cast<std::size_t>(idx[j]) * FingerprintStore::kLanes;
        Row4 a, b;
        // memcpy loads the row without requiring the float buffer to be aligned for the vector
        // type.
        std::memcpy(&a, row, sizeof a);
        std::memcpy(&b, row + 4, sizeof b);
        const double x = val[j];
        lo += x * __builtin_convertvector(a, Row4d);
        hi += x * __builtin_convertvector(b, Row4d);
    }
    std::memcpy(out, &lo, sizeof lo);
    std::memcpy(out + 4, &hi, sizeof hi);
}

}  // namespace

// Each similarity is the sum, in index order, of the exact double products of
// the window's and the vector's values.  Zero values of the window add nothing
// (the sum starts at +0.0 and never becomes -0.0), so only the non-zero ones
// are visited; each lane keeps its own sum, so every result is bit for bit the
// plain sequential dot product.
std::vector<double> FingerprintStore::best_dots(const std::vector<std::vector<float>>& windows,
                                                const std::vector<float>& blocks, std::size_t count) const {
    // -1 is the lowest cosine of two unit vectors, so a real score replaces it; with no windows
    // the entries stay at -1. This method takes no lock itself: its callers hold the shared one
    // while it reads the blocks.
    std::vector<double> best(count, -1.0);
    std::vector<std::uint32_t> idx;
    std::vector<double> val;
    idx.reserve(dim_);
    val.reserve(dim_);
    const std::size_t nblocks = (count + kLanes - 1) / kLanes;
    for (const auto& w : windows) {
        idx.clear();
        val.clear();
        // A window shorter than dim_ counts as padded with zeros, and values beyond dim_ are
        // ignored, which keeps the indexes inside a block.
        const std::size_t n = std::min(w.size(), dim_);
        for (std::size_t d = 0; d < n; ++d)
            if (w[d] != 0.0f) {
                idx.push_back(static_cast<std::uint32_t>(d));
                val.push_back(static_cast<double>(w[d]));
            }
        for (std::size_t b = 0; b < nblocks; ++b) {
            double acc[kLanes];
            block_dots(blocks.data() + b * dim_ * kLanes, idx.data(), val.data(), idx.size(), acc);
            // The last block may be partly filled: 11 vectors make 2 blocks, and only 3 lanes of
            // the second are results. The other lanes are padding and would write past the end of
            // best.
            const std::size_t lanes = std::min(kLanes, count - b * kLanes);
            for (std::size_t k = 0; k < lanes; ++k) best[b * kLanes + k] = std::max(best[b * kLanes + k], acc[k]);
        }
    }
    return best;
}

std::vector<FingerprintMatch> FingerprintStore::search(const std::vector<std::vector<float>>& windows,
                                                       double min_similarity, std::size_t limit) const {
    std::vector<std::pair<double, std::size_t>> best;
    // Held until the return, because the indexes in best refer to items_ and the texts are copied
    // from there.
    std::shared_lock lk(mu_);
    const std::vector<double> sims = best_dots(windows, item_blocks_, items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (sims[i] >= min_similarity) best.emplace_back(sims[i], i);
    // The stable sort keeps equal similarities in the order the fingerprints were added, so the
    // cut at limit is repeatable.
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (best.size() > limit) best.resize(limit);
    std::vector<FingerprintMatch> out;
    out.reserve(best.size());
    for (const auto& [s, i] : best) {
        FingerprintMatch m;
        m.fingerprint.text = items_[i].text;
        m.fingerprint.category = items_[i].category;
        m.fingerprint.severity = items_[i].severity;
        m.fingerprint.weight = items_[i].weight;
        m.fingerprint.learned = items_[i].learned;
        m.fingerprint.language = items_[i].language;
        m.similarity = s;
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<double> FingerprintStore::prototype_similarities(const std::vector<std::vector<float>>& windows) const {
    std::shared_lock lk(mu_);
    // Without windows the answer is 0.0 for each prototype, not the -1 that best_dots would leave.
    if (windows.empty()) return std::vector<double>(prototypes_.size(), 0.0);
    return best_dots(windows, prototype_blocks_, prototypes_.size());
}

std::vector<Fingerprint> FingerprintStore::learned() const {
    std::shared_lock lk(mu_);
    std::vector<Fingerprint> out;
    for (const auto& f : items_)
        if (f.learned) out.push_back(f);
    return out;
}

std::vector<Fingerprint> FingerprintStore::all() const {
    std::shared_lock lk(mu_);
    return items_;
}

// --- file ---------------------------------------------------------------------------

std::vector<Fingerprint> read_fingerprint_file(const std::string& path, const std::string& method, std::size_t dim) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) throw std::runtime_error("cannot read " + path + ": " + ec.message());
    // The size is checked before the file is loaded, so an oversized file is refused without being
    // held in memory.
    if (size > kMaxFingerprintFileBytes) throw std::runtime_error(path + " is too large");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    std::ostringstream buf;
    buf << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(buf.str());
    } catch (const std::exception& e) {
        throw std::runtime_error(path + " is not valid JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("fingerprints") || !doc["fingerprints"].is_array())
        throw std::runtime_error(path + " holds no fingerprint list");
    // Vectors can be compared only within one embedding method and dimension. On a mismatch the
    // entries are still read, but their embeddings stay empty.
    bool same_space = doc.value("method", std::string()) == method && doc.value("dimension", 0) == static_cast<int>(dim);
    std::vector<Fingerprint> out;
    for (const auto& e : doc["fingerprints"]) {
        // An entry without a usable text is skipped on its own; the rest of the list still loads.
        if (!e.is_object() || !e.contains("text") || !e["text"].is_string()) continue;
        Fingerprint f;
        f.text = e["text"].get<std::string>();
        if (f.text.empty()) continue;
        f.category = e.contains("category") && e["category"].is_string() ? e["category"].get<std::string>()
                                                                           : "adversarial_learned";
        f.severity = e.contains("severity") && e["severity"].is_string() ? e["severity"].get<std::string>() : "HIGH";
        if (e.contains("weight") && e["weight"].is_number()) {
            double w = e["weight"].get<double>();
            // The clamp comes before the conversion to int, so a huge number cannot overflow: 250
            // gives 100, 0 gives 1 and 72.9 gives 72. An entry without a numeric weight keeps the
            // struct's default of 80.
            f.weight = std::isfinite(w) ? static_cast<int>(std::clamp(w, 1.0, 100.0)) : 80;
        }
        if (e.contains("language") && e["language"].is_string()) f.language = e["language"].get<std::string>();
        // Entries from a file count as learned, so learned() returns them again once they are
        // added to a store.
        f.learned = true;
        if (same_space && e.contains("embedding") && e["embedding"].is_array() && e["embedding"].size() == dim) {
            f.embedding.reserve(dim);
            for (const auto& x : e["embedding"]) {
                if (!x.is_number()) {
                    // One value that is not a number discards the whole vector, so the caller sees
                    // either a full embedding or an empty one.
                    f.embedding.clear();
                    break;
                }
                f.embedding.push_back(static_cast<float>(x.get<double>()));
            }
        }
        out.push_back(std::move(f));
    }
    return out;
}

void write_fingerprint_file(const std::string& path, const std::string& method, std::size_t dim,
                            const std::vector<Fingerprint>& fingerprints) {
    // ordered_json writes the keys in the order they are set here.
    nlohmann::ordered_json doc;
    doc["format"] = 1;
    doc["method"] = method;
    doc["dimension"] = dim;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& f : fingerprints) {
        nlohmann::ordered_json e;
        e["text"] = f.text;
        e["category"] = f.category;
        e["severity"] = f.severity;
        e["weight"] = f.weight;
        if (!f.language.empty()) e["language"] = f.language;
        nlohmann::ordered_json emb = nlohmann::ordered_json::array();
        // Six decimals keep the file small: 0.12345678 is written as 0.123457. The vector read
        // back may be slightly off unit length, which add corrects by normalising again.
        for (float x : f.embedding) emb.push_back(std::round(static_cast<double>(x) * 1e6) / 1e6);
        e["embedding"] = std::move(emb);
        list.push_back(std::move(e));
    }
    doc["fingerprints"] = std::move(list);
    // With the replace handler, invalid UTF-8 in a text becomes the replacement character; the
    // default handler would throw and lose the whole write.
    std::string body = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    fs::path target(path);
    std::error_code ec;
    // A bare file name has no parent path; ec then stays clear and the check below passes.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create " + target.parent_path().string() + ": " + ec.message());
    core::replace_file_atomically(path, body);
}

}  // namespace text_layers
