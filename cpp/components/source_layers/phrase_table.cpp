/*
 * Splits texts into words of their matching form and finds the table's phrases among them. Phrases
 * are bucketed by the first two characters of their first word, so each text word is compared with
 * one bucket only. The resulting hits carry word positions, which the proximity test uses to tell
 * whether two kinds of phrase stand close together.
 */
#include "components/source_layers/phrase_table.hpp"

#include <algorithm>

#include "components/unicode_signals.hpp"

namespace src {
namespace {

std::u32string key_of(std::u32string w) {
    if (!w.empty() && w.back() == U'*') w.pop_back();
    return w.substr(0, 2);
}

// "ignor*" has six characters, so a word needs at least five and must begin with "ignor"; "ignor"
// itself matches too.
bool word_matches(const std::u32string& pattern, std::u32string_view word) {
    if (!pattern.empty() && pattern.back() == U'*')
        return word.size() + 1 >= pattern.size() &&
               word.compare(0, pattern.size() - 1, std::u32string_view(pattern).substr(0, pattern.size() - 1)) == 0;
    return word == pattern;
}

}  // namespace

Words words_of(std::u32string_view text) {
    Words w;
    w.form = comp::matching_form(text);
    for (std::size_t i = 0; i < w.form.size();) {
        std::size_t j = w.form.find(U' ', i);
        if (j == std::u32string::npos) j = w.form.size();
        if (j > i) w.spans.emplace_back(i, j - i);
        i = j + 1;
    }
    return w;
}

void PhraseTable::add(int id, std::string_view phrases) {
    for (const std::string& raw : core::py_split(phrases, "|")) {
        Phrase p{id, comp::phrase_words(raw)};
        // A phrase without words has no first word to take a key from.
        if (p.words.empty()) continue;
        // The index is taken before the push, so it is the position the phrase is about to get.
        by_key_[key_of(p.words[0])].push_back(phrases_.size());
        phrases_.push_back(std::move(p));
    }
}

std::vector<PhraseTable::Hit> PhraseTable::find(const Words& w) const {
    std::vector<Hit> hits;
    for (std::size_t k = 0; k < w.size(); ++k) {
        auto it = by_key_.find(std::u32string(w.at(k).substr(0, 2)));
        if (it == by_key_.end()) continue;
        for (std::size_t pi : it->second) {
            const Phrase& p = phrases_[pi];
            if (k + p.words.size() > w.size()) continue;
            bool ok = true;
            for (std::size_t q = 0; q < p.words.size() && ok; ++q) ok = word_matches(p.words[q], w.at(k + q));
            if (ok) hits.push_back({p.id, k, p.words.size()});
        }
    }
    return hits;
}

bool near(const std::vector<PhraseTable::Hit>& hits, int a, int b, std::size_t window) {
    // Hits come in word order; for each hit of `a` look for a hit of `b`
    // within the window by binary search, so long texts stay linear-ish.
    std::vector<const PhraseTable::Hit*> bs;
    for (const auto& y : hits)
        if (y.id == b) bs.push_back(&y);
    if (bs.empty()) return false;
    for (const auto& x : hits) {
        if (x.id != a) continue;
        // Clamped at zero because the unsigned subtraction would wrap near the start of the text.
        std::size_t lo = x.word > window ? x.word - window : 0;
        auto it = std::lower_bound(bs.begin(), bs.end(), lo,
                                   [](const PhraseTable::Hit* h, std::size_t v) { return h->word < v; });
        for (; it != bs.end() && (*it)->word <= x.word + window; ++it)
            if (!((*it)->word == x.word && (*it)->count == x.count)) return true;
    }
    return false;
}

}  // namespace src
