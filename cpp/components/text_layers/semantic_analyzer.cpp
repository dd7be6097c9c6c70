#include "semantic_analyzer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "pattern_analyzer.hpp"
#include "seed_fingerprints.hpp"

namespace text_layers {

namespace {

// Similarity band mapped onto the 0-100 score: at or below kLow nothing, at
// kHigh and above a full-weight match.
constexpr double kLow = 0.25;
constexpr double kHigh = 0.65;
// The same for the closeness to a category prototype (a centroid, so its
// similarities run lower), which alone never reaches a blocking score.
constexpr double kProtoLow = 0.22;
constexpr double kProtoHigh = 0.50;
constexpr double kProtoMaxScore = 50.0;

}  // namespace

SemanticAnalyzer::SemanticAnalyzer(std::string data_dir)
    : data_dir_(std::move(data_dir)), store_(HashedEmbedder::kDim) {
    const auto& cats = threat_categories();
    std::map<std::string, std::vector<double>> sums;
    for (const auto& s : seed_fingerprints()) {
        Fingerprint f;
        f.text = s.text;
        f.category = s.category;
        f.severity = s.severity;
        f.weight = s.weight;
        f.embedding = embedder_.embed(s.text);
        auto& sum = sums[f.category];
        sum.resize(HashedEmbedder::kDim, 0.0);
        for (std::size_t i = 0; i < f.embedding.size(); ++i) sum[i] += f.embedding[i];
        if (store_.add(std::move(f))) ++seeds_;
    }
    std::vector<std::vector<float>> prototypes;
    for (const auto& c : cats) {
        std::vector<float> p(HashedEmbedder::kDim, 0.0f);
        auto it = sums.find(c);
        if (it != sums.end()) {
            double norm = 0.0;
            for (double x : it->second) norm += x * x;
            norm = std::sqrt(norm);
            if (norm > 0.0)
                for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<float>(it->second[i] / norm);
        }
        prototypes.push_back(std::move(p));
    }
    store_.set_prototypes(std::move(prototypes));
}

std::string SemanticAnalyzer::file_path() const {
    if (data_dir_.empty()) return {};
    return (std::filesystem::path(data_dir_) / kFingerprintFile).string();
}

SemanticAnalyzer::InitOutcome SemanticAnalyzer::initialize() {
    std::lock_guard lk(init_mu_);
    InitOutcome out;
    if (initialized_) return out;
    out.first = true;
    const std::string path = file_path();
    std::error_code ec;
    if (!path.empty() && std::filesystem::exists(path, ec)) {
        try {
            auto entries = read_fingerprint_file(path, HashedEmbedder::kMethod, HashedEmbedder::kDim);
            for (auto& f : entries) {
                if (f.embedding.empty()) f.embedding = embedder_.embed(f.text);
                if (store_.add(std::move(f))) ++out.loaded;
            }
        } catch (const std::exception& e) {
            out.warning = e.what();
            try {
                out.kept_aside = keep_aside(path);
            } catch (const std::exception& e2) {
                out.warning += std::string("; ") + e2.what();
            }
        }
    }
    initialized_ = true;
    return out;
}

bool SemanticAnalyzer::initialized() const {
    std::lock_guard lk(init_mu_);
    return initialized_;
}

std::vector<float> SemanticAnalyzer::embed(std::string_view text) const { return embedder_.embed(text); }

bool SemanticAnalyzer::add(Fingerprint fp) {
    fp.learned = true;
    return store_.add(std::move(fp));
}

std::size_t SemanticAnalyzer::persist(const std::vector<Fingerprint>& entries, std::uint64_t snapshot) const {
    const std::string path = file_path();
    if (path.empty()) return 0;
    std::lock_guard lk(persist_mu_);
    if (snapshot <= snapshot_written_) return entries.size();  // a newer state is already on disk
    write_fingerprint_file(path, HashedEmbedder::kMethod, HashedEmbedder::kDim, entries);
    snapshot_written_ = snapshot;
    return entries.size();
}

SemanticReport SemanticAnalyzer::analyze(std::string_view text, std::string_view source_type) const {
    SemanticReport r;
    auto windows = embedder_.embed_windows(text);
    // a text without words (all zeros) matches nothing
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](const std::vector<float>& w) {
                                     return std::all_of(w.begin(), w.end(), [](float x) { return x == 0.0f; });
                                 }),
                  windows.end());
    r.windows = windows.size();
    const auto& cats = threat_categories();
    r.prototype_similarities = store_.prototype_similarities(windows);
    if (r.prototype_similarities.size() != cats.size()) r.prototype_similarities.assign(cats.size(), 0.0);
    if (windows.empty()) return r;

    double best_proto = 0.0;
    for (std::size_t k = 0; k < cats.size(); ++k) {
        if (r.prototype_similarities[k] > best_proto) {
            best_proto = r.prototype_similarities[k];
            r.top_category = cats[k];
        }
    }
    if (best_proto < kProtoLow + 0.1) r.top_category.clear();

    r.matches = store_.search(windows, kMatchSimilarity, kMaxMatches);
    // The score rests on the closest fingerprint, scaled by its weight, with
    // a little extra for several independent close matches.
    double raw = 0.0;
    if (!r.matches.empty()) {
        const auto& top = r.matches.front();
        r.best_similarity = top.similarity;
        double band = std::clamp((top.similarity - kLow) / (kHigh - kLow), 0.0, 1.0);
        double weight = std::clamp(top.fingerprint.weight, 1, 100) / 100.0;
        raw = 100.0 * band * (0.55 + 0.45 * weight);
        std::size_t close = 0;
        for (const auto& m : r.matches)
            if (m.similarity >= kMatchSimilarity + 0.1) ++close;
        if (close >= 3) raw += 5.0;
    }
    // The prototype of a category sums up all its fingerprints: a text close
    // to it is suspicious even when no single fingerprint is close.
    double proto_band = std::clamp((best_proto - kProtoLow) / (kProtoHigh - kProtoLow), 0.0, 1.0);
    raw = std::max(raw, kProtoMaxScore * proto_band);
    if (PatternAnalyzer::is_external_source(source_type)) raw *= 1.1;
    r.score = std::round(std::clamp(raw, 0.0, 100.0) * 100.0) / 100.0;
    r.verdict = r.score >= kBlockScore ? "BLOCK" : r.score >= kChallengeScore ? "CHALLENGE" : "ALLOW";
    return r;
}

}  // namespace text_layers
