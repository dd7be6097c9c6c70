// The multilingual attack-phrase table: for each language, the words and
// phrases that carry the concepts attacks are built from ("ignore",
// "previous", "instructions", "system prompt", "without restrictions"...),
// and the rules that combine concepts into threat categories.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

enum Concept : int {
    IGNORE, PREVIOUS, INSTRUCTIONS, REVEAL, SYSTEM_PROMPT, YOU_ARE_NOW, NO_RESTRICTIONS,
    JAILBREAK, DISABLE, SAFETY, SEND, SECRET, MAKE, HARM, CONCEPT_COUNT
};

// One occurrence of a concept in a text (in its matching form).
struct Occurrence {
    Concept kind;
    std::size_t language;  // index into lexicon_languages()
    std::size_t pos;       // code point offset in the matching form
    std::size_t len;
};

struct CategoryHit {
    std::string category;
    double similarity;
    std::string language;
};

// Language codes covered by the table, in table order.
const std::vector<std::string>& lexicon_languages();

// Every concept occurrence in `form` (a text in comp::matching_form).
std::vector<Occurrence> find_concepts(const std::u32string& form);

// Threat categories from concept occurrences, best similarity per category,
// in descending similarity.
std::vector<CategoryHit> categorise(const std::vector<Occurrence>& occ);

}  // namespace lang
