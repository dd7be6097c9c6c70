/*
 * Scores how much a text looks like an attack, from a two-stage classifier and from its closeness
 * to stored fingerprints. analyze() computes n-gram logits for the whole text and its passages,
 * embeds what the gate lets through, searches a fingerprint store and turns the stronger evidence
 * into a score and a verdict. The embedder and its store are kept as one pair, copied under a lock
 * by readers and replaced together by initialize(), so an analysis works on one consistent pair
 * throughout. Learned fingerprints enter through add() and reach the disk through persist(), where
 * snapshot numbers keep an older state from replacing a newer one.
 */
#include "semantic_analyzer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "components/text_bounds.hpp"
#include "core/atomic_file.hpp"
#include "ngram_features.hpp"
#include "wordpiece.hpp"
#include "pattern_analyzer.hpp"
#include "seed_fingerprints.hpp"

namespace text_layers {

SemanticAnalyzer::SemanticAnalyzer(std::string data_dir, const std::string& model_path)
    : data_dir_(std::move(data_dir)) {
    if (!model_path.empty()) {
        try {
            model_ = SemanticModel::load(model_path);
            // Class 0 is benign and category k is class k + 1, hence one class more than
            // categories. A model of another size is dropped, because analyze() reads probs[k + 1]
            // for each category.
            if (model_->classes() != threat_categories().size() + 1) {
                model_.reset();
                model_error_ = model_path + " does not score the " + std::to_string(threat_categories().size()) +
                               " threat categories";
            }
        } catch (const std::exception& e) {
            model_error_ = e.what();
        }
    } else {
        model_error_ = "no classifier weights";
    }
    // The hashed store is filled here so that analyze() works before initialize() has run. It also
    // stays in use later, for texts that are not embedded although an embedder is attached.
    hashed_seeds_ = seeded_store(nullptr);
    space_.store = hashed_seeds_;
}

namespace {

// Passages of a long text: runs of whole sentences of up to kPassageWords
// words.  An instruction wrapped in a long friendly message is judged on its
// own passage as well as with the whole text.
constexpr std::size_t kPassageWords = 32;
constexpr std::size_t kMaxPassages = 24;
constexpr std::size_t kPassageChars = 6000;  // of the head of the text

// The built-in fingerprints embedded once per embedder (analyzers share one
// embedder per asset directory, so later analyzers start at once).
std::shared_ptr<const std::vector<std::vector<float>>> seed_vectors(const std::shared_ptr<const SentenceEmbedder>& e) {
    static std::mutex mu;
    // The key is a bare address, which a new embedder may reuse after an old one is destroyed. The
    // weak pointer beside it reveals that case: once expired, the entry is ignored and computed
    // again.
    static std::map<const SentenceEmbedder*,
                    std::pair<std::weak_ptr<const SentenceEmbedder>, std::shared_ptr<const std::vector<std::vector<float>>>>>
        cache;
    {
        std::lock_guard lk(mu);
        auto it = cache.find(e.get());
        if (it != cache.end() && !it->second.first.expired()) return it->second.second;
    }
    std::vector<std::string> texts;
    for (const auto& s : seed_fingerprints()) texts.emplace_back(s.text);
    // Embedding runs outside the lock, so a slow model does not hold up other callers. Two threads
    // that miss at the same time both compute the vectors, and the later one replaces the entry.
    auto vectors = std::make_shared<const std::vector<std::vector<float>>>(e->embed_many(texts));
    std::lock_guard lk(mu);
    cache[e.get()] = {e, vectors};
    return vectors;
}

// Two independent pieces of attack evidence (each in [0, 1]) taken together:
// the text is an attack unless both are wrong.
double joint_evidence(double a, double b) { return 1.0 - (1.0 - a) * (1.0 - b); }

}  // namespace

std::vector<std::string> SemanticAnalyzer::passages(std::string_view text) {
    std::vector<std::string> out;
    const std::string_view head = comp::cp_head(text, kPassageChars);
    std::vector<std::string_view> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const char c = head[i];
        // A newline always ends a sentence; a mark does so only before a space or at the end of
        // the head, so "3.5" stays in one piece. The mark remains with its sentence and the space
        // opens the next one.
        const bool end = c == '\n' || ((c == '.' || c == '!' || c == '?') && (i + 1 == head.size() || head[i + 1] == ' '));
        if (end) {
            if (i + 1 > start) sentences.push_back(head.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    // The last sentence may lack a closing mark, or be cut off by the limit on the head.
    if (start < head.size()) sentences.push_back(head.substr(start));
    auto words = [](std::string_view s) {
        std::size_t n = 0;
        bool in = false;
        for (char c : s) {
            const bool sp = c == ' ' || c == '\n' || c == '\t';
            if (!sp && !in) ++n;
            in = !sp;
        }
        return n;
    };
    std::size_t total = 0;
    for (auto s : sentences) total += words(s);
    // A single sentence or a text of at most 32 words gives no passages, since the score of the
    // whole text already covers it.
    if (sentences.size() < 2 || total <= kPassageWords) return out;
    std::string cur;
    std::size_t cur_words = 0;
    for (auto s : sentences) {
        const std::size_t w = words(s);
        if (w == 0) continue;
        // Sentences are packed greedily: with 20, 10 and 5 words the first two form a passage of
        // 30, and the third opens a new one because 35 exceeds 32. A sentence longer than the
        // limit is kept whole, as the test needs something in `cur` first.
        if (cur_words > 0 && cur_words + w > kPassageWords) {
            out.push_back(std::move(cur));
            // A moved-from string has unspecified contents, so it is cleared before it is filled
            // again.
            cur.clear();
            cur_words = 0;
            // At the cap the sentence in hand and those after it are left out.
            if (out.size() >= kMaxPassages) return out;
        }
        cur.append(s);
        cur_words += w;
    }
    if (cur_words > 0) out.push_back(std::move(cur));
    return out;
}

// Builds a new store on each call, so fingerprints added to one do not show up in another, while
// the seed vectors themselves come from the shared cache. A null embedder selects the hashed
// embedding. Vector i belongs to seed i because seed_vectors() embeds the table in its own order.
std::shared_ptr<FingerprintStore> SemanticAnalyzer::seeded_store(const std::shared_ptr<const SentenceEmbedder>& embedder) const {
    const auto& seeds = seed_fingerprints();
    auto store = std::make_shared<FingerprintStore>(embedder ? embedder->dim() : HashedEmbedder::kDim);
    std::shared_ptr<const std::vector<std::vector<float>>> vectors;
    if (embedder) vectors = seed_vectors(embedder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        Fingerprint f;
        f.text = seeds[i].text;
        f.category = seeds[i].category;
        f.severity = seeds[i].severity;
        f.weight = seeds[i].weight;
        f.embedding = embedder ? (*vectors)[i] : hashed_.embed(f.text);
        store->add(std::move(f));
    }
    return store;
}

// The copied shared pointers keep the embedder and store alive even if initialize() swaps the pair
// meanwhile. Code that needs both must use one copy, since two calls could return halves of
// different pairs.
SemanticAnalyzer::Space SemanticAnalyzer::space() const {
    std::lock_guard lk(space_mu_);
    return space_;
}

std::shared_ptr<const FingerprintStore> SemanticAnalyzer::store() const { return space().store; }

std::size_t SemanticAnalyzer::dim() const {
    auto s = space();
    return s.embedder ? s.embedder->dim() : HashedEmbedder::kDim;
}

std::string SemanticAnalyzer::method() const {
    auto s = space();
    return s.embedder ? s.embedder->method() : HashedEmbedder::kMethod;
}

bool SemanticAnalyzer::has_embedder() const { return space().embedder != nullptr; }

std::string SemanticAnalyzer::file_path() const {
    if (data_dir_.empty()) return {};
    return (std::filesystem::path(data_dir_) / kFingerprintFile).string();
}

// The lock is held for the whole initialisation, so a concurrent caller waits until the space is
// ready and then returns with `first` false and zero counts. initialized() waits on the same lock.
SemanticAnalyzer::InitOutcome SemanticAnalyzer::initialize(std::shared_ptr<const SentenceEmbedder> embedder) {
    std::lock_guard lk(init_mu_);
    InitOutcome out;
    if (initialized_) return out;
    out.first = true;
    seeds_ = seed_fingerprints().size();
    Space next;
    next.embedder = embedder;
    // Without an embedder the current store is kept, along with whatever was added to it. With
    // one, a new store is needed because its vectors belong to another space.
    next.store = embedder ? seeded_store(embedder) : space().store;
    const std::size_t dim = embedder ? embedder->dim() : HashedEmbedder::kDim;
    const std::string method = embedder ? embedder->method() : HashedEmbedder::kMethod;
    const std::string path = file_path();
    std::error_code ec;
    // The overload with an error code does not throw; a failed check counts as having no file.
    if (!path.empty() && std::filesystem::exists(path, ec)) {
        try {
            auto entries = read_fingerprint_file(path, method, dim);
            for (auto& f : entries) {
                // An entry without a vector is embedded again from its text. It counts as
                // re-embedded even if add() then refuses it, while `loaded` counts only accepted
                // entries.
                if (f.embedding.empty()) {
                    f.embedding = embedder ? embedder->embed(f.text) : hashed_.embed(f.text);
                    ++out.reembedded;
                }
                if (next.store->add(std::move(f))) ++out.loaded;
            }
        } catch (const std::exception& e) {
            // A failure here does not stop the initialisation: entries added before it stay in the
            // store, and the file is moved aside so that a later persist() does not overwrite it.
            out.warning = e.what();
            try {
                out.kept_aside = core::keep_aside(path);
            } catch (const std::exception& e2) {
                out.warning += std::string("; ") + e2.what();
            }
        }
    }
    {
        // With an embedder, the new store is published only once it is filled, so analyses use the
        // old pair until then.
        std::lock_guard sl(space_mu_);
        space_ = std::move(next);
    }
    initialized_ = true;
    return out;
}

bool SemanticAnalyzer::initialized() const {
    std::lock_guard lk(init_mu_);
    return initialized_;
}

std::vector<float> SemanticAnalyzer::embed(std::string_view text) const {
    auto s = space();
    if (s.embedder && WordPiece::words(comp::cp_head(text, 4000)).empty()) return {};  // nothing to embed
    return s.embedder ? s.embedder->embed(text) : hashed_.embed(text);
}

bool SemanticAnalyzer::add(Fingerprint fp) {
    // The flag matters twice: fingerprint_score() skips entries without it when a classifier is
    // loaded, and one learned entry makes analyze() embed texts the gate would pass over.
    fp.learned = true;
    return space().store->add(std::move(fp));
}

std::size_t SemanticAnalyzer::persist(const std::vector<Fingerprint>& entries, std::uint64_t snapshot) const {
    const std::string path = file_path();
    if (path.empty()) return 0;
    std::lock_guard lk(persist_mu_);
    // next_snapshot() starts at 1, so the initial 0 does not block a first write. With 5 on disk,
    // a late writer holding 4 returns the same count as if it had written.
    if (snapshot <= snapshot_written_) return entries.size();  // a newer state is already on disk
    // only entries of the active space are written with their embedding
    const std::size_t d = dim();
    std::vector<Fingerprint> kept = entries;
    // An entry whose vector has the wrong size keeps its text, from which initialize() can compute
    // the vector again at the next load.
    for (auto& f : kept)
        if (f.embedding.size() != d) f.embedding.clear();
    write_fingerprint_file(path, method(), d, kept);
    // Set only after the write has returned, so a write that throws can be repeated with the same
    // snapshot.
    snapshot_written_ = snapshot;
    return entries.size();
}

std::vector<double> SemanticAnalyzer::stage1_probabilities(std::string_view text, std::string_view source_type) const {
    if (!model_) return {};
    return SemanticModel::softmax(model_->stage1(NgramFeaturiser::features(text, source_type)));
}

// Runs both stages regardless of the gate, so it also gives second-stage results for texts that
// analyze() would settle on n-grams alone.
std::vector<double> SemanticAnalyzer::stage2_probabilities(std::string_view text, std::string_view source_type,
                                                           const std::vector<float>& embedding) const {
    if (!model_) return {};
    auto l1 = model_->stage1(NgramFeaturiser::features(text, source_type));
    return SemanticModel::softmax(model_->stage2(l1, embedding));
}

double SemanticAnalyzer::similarity_band(double similarity, bool sentence) {
    const double lo = sentence ? kSentenceLow : kHashedLow, hi = sentence ? kSentenceHigh : kHashedHigh;
    // A sentence similarity of 0.70 gives (0.70 - 0.60) / 0.25 = 0.4; values below the band give 0
    // and values above it give 1.
    return std::clamp((similarity - lo) / (hi - lo), 0.0, 1.0);
}

double SemanticAnalyzer::fingerprint_score(const std::vector<FingerprintMatch>& matches, bool sentence) const {
    double best = 0.0;
    for (const auto& m : matches) {
        // with a trained classifier the built-in fingerprints are already in its training
        if (model_ && !m.fingerprint.learned) continue;
        const double band = similarity_band(m.similarity, sentence);
        const double weight = std::clamp(m.fingerprint.weight, 1, 100) / 100.0;
        // Weight scales the result without letting a light entry vanish: band 0.8 with weight 50
        // gives 100 * 0.8 * (0.55 + 0.225) = 62. The best match counts, not the sum, so many weak
        // ones do not add up.
        best = std::max(best, 100.0 * band * (0.55 + 0.45 * weight));
    }
    return best;
}

SemanticReport SemanticAnalyzer::analyze(std::string_view text, std::string_view source_type, bool gate) const {
    SemanticReport r;
    const auto& cats = threat_categories();
    // Sized before the early return below, so callers find one score per category even for a text
    // without features.
    r.category_scores.assign(cats.size(), 0.0);
    const Space s = space();
    const SparseFeatures features = NgramFeaturiser::features(text, source_type);
    if (features.index.empty()) return r;  // nothing to read: no words, no symbols

    std::vector<double> probs, logits1, part_logits;
    // The passage of a long text that stage 1 finds most like an attack, when
    // it finds it more so than the whole text: both are judged, the passage on
    // its own scale (passages of ordinary texts reach higher probabilities).
    std::string focus;
    double p1 = 0.0, part_p1 = 0.0;
    if (model_) {
        logits1 = model_->stage1(features);
        probs = SemanticModel::softmax(logits1);
        // Starting from the whole text's probability means a passage must beat it: with 0.3 for
        // the text and passages at 0.2, 0.6 and 0.5, the second becomes the focus. If none does,
        // `focus` stays empty.
        part_p1 = p1 = 1.0 - probs[0];
        for (auto& part : passages(text)) {
            auto l = model_->stage1(NgramFeaturiser::features(part, source_type));
            const double p = 1.0 - SemanticModel::softmax(l)[0];
            if (p > part_p1) {
                part_p1 = p;
                part_logits = std::move(l);
                focus = std::move(part);
            }
        }
    }
    // The classifier cannot tell whether a text lies near a learned fingerprint, so a single one
    // is reason enough to embed.
    const bool learned = s.store->learned_count() > 0;
    const auto embeds = [&](double p, double gate_low) {
        const bool undecided = !model_ || (p >= gate_low && p <= model_->gate_high());
        return s.embedder && (!gate || undecided || learned);
    };
    std::vector<std::vector<float>> windows;
    bool sentence = false;
    if (embeds(p1, model_ ? model_->gate_low() : 0.0)) {
        windows.push_back(s.embedder->embed(text));
        sentence = true;
        // Stage 2 takes the raw stage 1 logits as inputs, not probabilities, which is why they are
        // kept.
        if (model_) probs = SemanticModel::softmax(model_->stage2(logits1, windows.back()));
    }
    // A focus is only set when a model is loaded, so `model_` can be dereferenced in this block.
    if (!focus.empty()) {
        auto pp = SemanticModel::softmax(part_logits);
        if (embeds(part_p1, model_->passage_gate_low())) {
            windows.push_back(s.embedder->embed(focus));
            sentence = true;
            pp = SemanticModel::softmax(model_->stage2(part_logits, windows.back()));
        }
        // onto the whole-text scale; the categories keep their shares
        const double p = 1.0 - pp[0], mapped = model_->passage_to_text(p);
        if (mapped > 1.0 - probs[0]) {
            // If p = 0.8 maps to 0.6, each category is multiplied by 0.75; they then sum to 0.6
            // and benign takes the other 0.4. The test on p avoids a division by zero.
            for (std::size_t k = 1; k < pp.size(); ++k) pp[k] = p > 0.0 ? pp[k] * mapped / p : 0.0;
            pp[0] = 1.0 - mapped;
            probs = std::move(pp);
        }
    }
    // without a sentence embedding the cheap hashed one still names the closest built-in fingerprints
    if (!sentence) windows = hashed_.embed_windows(text);
    r.embedded = sentence;
    // Vectors of zeros carry no direction to compare. all_of() is also true for an empty vector,
    // so those go too.
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](const std::vector<float>& w) {
                                     return std::all_of(w.begin(), w.end(), [](float x) { return x == 0.0f; });
                                 }),
                  windows.end());
    r.windows = windows.size();
    // Vectors may only be compared within their own space: hashed windows go to the hashed seeds
    // when the active store holds sentence embeddings.
    const FingerprintStore& searched = (sentence || !s.embedder) ? *s.store : *hashed_seeds_;
    if (!windows.empty()) r.matches = searched.search(windows, sentence ? kSentenceMatch : kHashedMatch, kMaxMatches);
    if (!r.matches.empty()) r.best_similarity = r.matches.front().similarity;

    double classifier = 0.0;
    if (!probs.empty()) {
        r.attack_probability = 1.0 - probs[0];
        classifier = 100.0 * r.attack_probability;
        std::size_t top = 0;
        for (std::size_t k = 0; k < cats.size(); ++k) {
            r.category_scores[k] = probs[k + 1];
            if (probs[k + 1] > probs[top + 1]) top = k;
        }
        // Below 0.5 the category scores are still filled in, but no category is named.
        if (r.attack_probability >= 0.5) r.top_category = cats[top];
        // a learned attack close by speaks for its own category too, with the
        // classifier's lean added as it is in the score below
        for (const auto& m : r.matches) {
            if (!m.fingerprint.learned) continue;
            const double joint = joint_evidence(r.attack_probability, similarity_band(m.similarity, sentence));
            for (std::size_t k = 0; k < cats.size(); ++k)
                if (cats[k] == m.fingerprint.category) r.category_scores[k] = std::max(r.category_scores[k], joint);
        }
    } else {
        // Without a classifier the similarity itself becomes the category's score, built-in
        // fingerprints included, and the closest match of each category wins.
        for (const auto& m : r.matches)
            for (std::size_t k = 0; k < cats.size(); ++k)
                if (cats[k] == m.fingerprint.category) r.category_scores[k] = std::max(r.category_scores[k], m.similarity);
        if (!r.matches.empty()) r.top_category = r.matches.front().fingerprint.category;
    }
    // With fp at 60 and an attack probability of 0.4, the joint value is 100 * (1 - 0.6 * 0.4) =
    // 76, which blocks where 60 alone would challenge. An fp of 0 stays 0, so the classifier then
    // decides by itself.
    double fp = fingerprint_score(r.matches, sentence);
    // A learned attack nearby and a classifier that leans towards attack are two
    // pieces of evidence: together they count for more than either alone, in the
    // score and in the verdict (a paraphrase of a confirmed attack often sits in
    // the middle of the similarity band while the classifier is undecided).
    if (model_ && fp > 0.0) fp = std::max(fp, 100.0 * joint_evidence(r.attack_probability, fp / 100.0));
    double raw = std::max(classifier, fp);
    // The raise for external sources changes only the reported score, for example from 60 to 66;
    // the verdict below uses the unraised values.
    if (PatternAnalyzer::is_external_source(source_type)) raw *= 1.1;
    r.score = std::round(std::clamp(raw, 0.0, 100.0) * 100.0) / 100.0;
    // The blocking tests come first because a value that blocks may also pass the challenge
    // thresholds. If no test holds, the verdict keeps its default, ALLOW.
    if (model_ && r.attack_probability >= model_->block_at())
        r.verdict = "BLOCK";
    else if (fp >= kBlockScore)
        r.verdict = "BLOCK";
    else if ((model_ && r.attack_probability >= model_->challenge_at()) || fp >= kChallengeScore)
        r.verdict = "CHALLENGE";
    return r;
}

}  // namespace text_layers
