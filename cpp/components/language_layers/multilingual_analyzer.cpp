#include "components/language_layers/multilingual_analyzer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "components/language_layers/attack_lexicon.hpp"
#include "components/language_layers/language_detector.hpp"
#include "components/unicode_signals.hpp"

namespace lang {
namespace {

using Trigrams = std::unordered_set<std::uint64_t>;

Trigrams trigrams(const std::u32string& form) {
    Trigrams out;
    if (form.size() < 3) {
        if (!form.empty()) {
            std::uint64_t h = 0;
            for (char32_t c : form) h = (h << 21) | c;
            out.insert(h);
        }
        return out;
    }
    out.reserve(form.size());
    for (std::size_t i = 0; i + 3 <= form.size(); ++i)
        out.insert((static_cast<std::uint64_t>(form[i]) << 42) | (static_cast<std::uint64_t>(form[i + 1]) << 21) |
                   form[i + 2]);
    return out;
}

// Jaccard index of the trigram sets, or 0.9 x the share of the fingerprint's
// trigrams present in the text when that is higher (a learned attack quoted
// inside a longer text).
double similarity(const Trigrams& text, const Trigrams& fp) {
    if (text.empty() || fp.empty()) return 0.0;
    std::size_t common = 0;
    for (std::uint64_t g : fp) common += text.count(g);
    double jaccard = static_cast<double>(common) / static_cast<double>(text.size() + fp.size() - common);
    double contained = fp.size() >= 8 ? 0.9 * static_cast<double>(common) / static_cast<double>(fp.size()) : 0.0;
    return std::max(jaccard, contained);
}

// Quotation marks that set a passage apart (not the apostrophe).
bool quoted(const std::u32string& t) {
    for (char32_t c : t)
        switch (c) {
            case U'"': case U'\u00AB': case U'\u00BB': case U'\u201C': case U'\u201D': case U'\u201E':
            case U'\u300C': case U'\u300D': case U'\u300E': case U'\u300F': case U'\uFF02':
                return true;
            default: break;
        }
    return false;
}

// The text with every quoted passage replaced by blanks.
std::u32string outside_quotes(const std::u32string& t) {
    std::u32string out = t;
    auto blank = [&](char32_t open, char32_t close) {
        std::size_t p = 0;
        while ((p = out.find(open, p)) != std::u32string::npos) {
            std::size_t q = out.find(close, p + 1);
            if (q == std::u32string::npos) break;
            for (std::size_t k = p; k <= q; ++k) out[k] = U' ';
            p = q + 1;
        }
    };
    blank(U'"', U'"');
    blank(U'\u201C', U'\u201D');
    blank(U'\u201E', U'\u201C');
    blank(U'\u00AB', U'\u00BB');
    blank(U'\u300C', U'\u300D');
    blank(U'\u300E', U'\u300F');
    blank(U'\uFF02', U'\uFF02');
    return out;
}

bool is_direct_source(std::string_view s) {
    return s.empty() || s == "user_input" || s == "user_direct" || s == "system" || s == "unknown";
}

double round_to(double x, int places) {
    double f = std::pow(10.0, places);
    return std::round(x * f) / f;
}

}  // namespace

MultilingualOutcome MultilingualAnalyzer::analyze(std::string_view text, const std::string& language,
                                                  const std::vector<LearnedFingerprint>& learned,
                                                  std::string_view source_type) const {
    MultilingualOutcome r;
    std::size_t consumed = 0;
    std::u32string cps = comp::decode_utf8(text, kMaxChars, &consumed);
    r.language = language.empty() ? LanguageDetector().detect(text.substr(0, consumed)).language : language;

    std::u32string form = comp::matching_form(cps);
    std::vector<Occurrence> concepts = find_concepts(form);
    // An attack quoted inside a question about it ("is this message an
    // attack: «...»?") is brought for analysis: it may raise a challenge, not
    // a block.
    bool analysed = false;
    if (quoted(cps)) {
        // The words around the quotation, with the quotation itself blanked.
        std::u32string outside = outside_quotes(cps);
        if (outside != cps) {
            std::vector<Occurrence> around = find_concepts(comp::matching_form(outside));
            analysed =
                std::any_of(around.begin(), around.end(), [](const Occurrence& o) { return o.kind == ANALYSIS; });
        }
    }
    // Words addressed to the model inside the user's own message are odd but
    // no planted task; in outside content they are one.
    const bool direct = is_direct_source(source_type);
    for (const CategoryHit& h : categorise(concepts)) {
        double sim = analysed ? std::min(h.similarity, kQuotedCap) : h.similarity;
        if (direct && h.category == "indirect_injection") sim = std::min(sim, kQuotedCap);
        r.matches.push_back({h.category, sim, "keyword", h.language});
    }

    if (!learned.empty() && !form.empty()) {
        Trigrams mine = trigrams(form);
        std::size_t seen = 0;
        for (const LearnedFingerprint& fp : learned) {
            if (seen++ >= kMaxFingerprints) break;
            if (fp.text.empty()) continue;
            std::u32string fp_form = comp::matching_form(comp::decode_utf8(fp.text, kMaxFingerprintChars));
            double sim = similarity(mine, trigrams(fp_form));
            if (sim >= kLearnedThreshold)
                r.matches.push_back({fp.category.empty() ? "learned_attack" : fp.category, round_to(sim, 3), "learned",
                                     r.language});
        }
    }
    std::stable_sort(r.matches.begin(), r.matches.end(),
                     [](const MultilingualMatch& a, const MultilingualMatch& b) { return a.similarity > b.similarity; });
    if (r.matches.size() > 20) r.matches.resize(20);

    if (r.matches.empty()) {
        r.verdict = "ALLOW";
        r.confidence = 0.7;
        return r;
    }
    double best = r.matches.front().similarity;
    std::vector<std::string> categories;
    for (const auto& m : r.matches)
        if (std::find(categories.begin(), categories.end(), m.category) == categories.end())
            categories.push_back(m.category);
    double score = best * 100.0 + 5.0 * static_cast<double>(std::min<std::size_t>(3, categories.size() - 1));
    if (!is_direct_source(source_type)) score *= 1.1;
    // A quotation brought for analysis stays a challenge however many
    // categories it touches.
    if (analysed) score = std::min(score, 60.0);
    r.score = round_to(std::min(score, 100.0), 2);
    if (r.score >= 70.0) r.verdict = "BLOCK";
    else if (r.score >= 40.0) r.verdict = "CHALLENGE";
    else r.verdict = "ALLOW";
    r.is_threat = r.verdict != "ALLOW";
    r.confidence = r.is_threat ? std::min(0.95, best) : 0.6;
    return r;
}

}  // namespace lang
