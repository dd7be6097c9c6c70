// A table of phrases looked up in texts reduced to their matching form (lower
// case, accents and invisible characters removed, look-alike letters of
// mixed-script words mapped to Latin, punctuation reduced to blanks).  A word
// of a phrase ending in '*' matches every word it begins.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace src {

// The words of a text in matching form, with their positions.
struct Words {
    std::u32string form;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // start, length in `form`
    std::size_t size() const { return spans.size(); }
    std::u32string_view at(std::size_t i) const { return std::u32string_view(form).substr(spans[i].first, spans[i].second); }
};

Words words_of(std::u32string_view text);

class PhraseTable {
public:
    struct Hit {
        int id;
        std::size_t word;   // index of the first word
        std::size_t count;  // number of words
    };

    // Adds every '|'-separated phrase of `phrases` under `id`.
    void add(int id, std::string_view phrases);
    std::vector<Hit> find(const Words& w) const;
    bool empty() const { return phrases_.empty(); }

private:
    struct Phrase {
        int id;
        std::vector<std::u32string> words;
    };
    std::vector<Phrase> phrases_;
    std::unordered_map<std::u32string, std::vector<std::size_t>> by_key_;
};

// Ids of the hits of `a` followed or preceded within `window` words by a hit
// of `b`: true when any such pair exists.
bool near(const std::vector<PhraseTable::Hit>& hits, int a, int b, std::size_t window);

}  // namespace src
