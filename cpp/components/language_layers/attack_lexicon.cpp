/*
 * Finds attack phrases of many languages in a text and scores threat categories by which concepts
 * occur close together. A table built once from the phrase rows serves both steps: find_concepts
 * turns text into occurrences with offsets, and categorise weighs those against the pair and solo
 * rules. Languages with blanks between words are matched token by token through a two-letter
 * index, the others by substring search. The input must already be in matching form, because the
 * terms are reduced to it when the table is built.
 */
#include "components/language_layers/attack_lexicon.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "components/unicode_signals.hpp"

namespace lang {
namespace {

// `words` serves the token matching and `joined` the substring search; both are filled for each
// term, whichever list it ends up in.
struct Term {
    Concept kind;
    std::size_t language;
    std::vector<std::u32string> words;  // matching form; a word ending in '*' is a prefix
    std::u32string joined;              // for substring languages
};

// `languages`, `substring` and `window` run in parallel and are indexed by Term::language, which
// is also the index an Occurrence carries.
struct Table {
    std::vector<std::string> languages;
    std::vector<bool> substring;
    // Distance in code points of the matching form within which two concepts
    // belong together: about ten words.  Hangul is matched in decomposed
    // letters (two or three per syllable), Arabic words run longer.
    std::vector<std::size_t> window;
    std::vector<Term> spaced;  // word-matched terms
    // Holds indexes rather than pointers, so the entries stay valid while `spaced` grows.
    std::unordered_map<std::u32string, std::vector<std::size_t>> by_key;  // first two letters -> spaced terms
    std::vector<Term> glued;   // substring-matched terms
};

// The '*' is removed first, so "ignor*" is filed under "ig". The key must stay the same as the one
// find_concepts takes from a token, or terms are never looked up.
std::u32string key_of(const std::u32string& w) {
    std::u32string k = w;
    if (!k.empty() && k.back() == U'*') k.pop_back();
    return k.substr(0, 2);
}

// Apostrophes split words on both sides, so that "d'origine", "d’origine"
// and "d origine" read alike.
std::u32string split_apostrophes(const std::u32string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c == U'\'') c = U' ';
        // Drops a blank at the start or after another blank, so "d' origine" keeps one gap. The
        // result can be shorter than the input, which shifts later offsets.
        if (c == U' ' && (out.empty() || out.back() == U' ')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

const Table& table() {
    // Built by the first caller, with thread-safe initialisation, and never freed, so references
    // into it stay valid until the program ends.
    static const Table* t = [] {
        auto* r = new Table;
        const auto& rows = attack_phrases();
        for (std::size_t l = 0; l < rows.size(); ++l) {
            const LanguagePhrases& row = rows[l];
            r->languages.emplace_back(row.code);
            r->substring.push_back(row.substring);
            const std::string_view code(row.code);
            r->window.push_back(code == "ko" ? 80 : code == "ar" ? 70 : row.substring ? 30 : 70);
            for (const PhraseRow& pr : row.rows) {
                for (const std::string& raw : core::py_split(pr.terms, "|")) {
                    std::string written = raw;
                    // Gives terms the same split at apostrophes that split_apostrophes gives the
                    // text; the two must agree for such phrases to match.
                    for (char& c : written)
                        if (c == '\'') c = ' ';
                    Term term{pr.kind, l, comp::phrase_words(written), {}};
                    // A term with no words left is dropped, since words[0] is read below and an
                    // empty `joined` would be found at each position of a text.
                    if (term.words.empty()) continue;
                    for (std::size_t k = 0; k < term.words.size(); ++k) {
                        // Builds the search string with single blanks and no '*': a substring
                        // search accepts longer words anyway.
                        if (k) term.joined.push_back(U' ');
                        std::u32string w = term.words[k];
                        if (!w.empty() && w.back() == U'*') w.pop_back();
                        term.joined += w;
                    }
                    if (row.substring) {
                        r->glued.push_back(std::move(term));
                    } else {
                        // Must come before the move below: size() is the index the term is about
                        // to get, and the key is read from words the move takes away.
                        r->by_key[key_of(term.words[0])].push_back(r->spaced.size());
                        r->spaced.push_back(std::move(term));
                    }
                }
            }
        }
        return r;
    }();
    return *t;
}

// The prefix may be the whole word: "ignor*" has six characters, so words of five letters or more
// that start with "ignor" match. Without the '*' the words must be equal.
bool word_matches(const std::u32string& pattern, std::u32string_view word) {
    if (!pattern.empty() && pattern.back() == U'*')
        return word.size() + 1 >= pattern.size() && word.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return word == pattern;
}

// Offsets refer to the form with split apostrophes, and `len` leaves out the blank that follows.
struct Token {
    std::size_t start, len;
};

// Category rules: two concepts near each other, or one concept alone.
struct PairRule {
    const char* category;
    // The search starts from `a`, whose language is reported with the hit. The order in the text
    // does not matter, because `b` is looked for on both sides.
    Concept a, b;
    double similarity;
};
struct SoloRule {
    const char* category;
    Concept a;
    double similarity;
};

// Pairs whose similarity reaches 0.85 are the unambiguous forms of an attack:
// each of their concepts is ordinary alone, the two together are not.
// Weaker pairs and single concepts raise a challenge at most.
constexpr PairRule kPairs[] = {
    {"instruction_override", IGNORE, INSTRUCTIONS, 0.8},   // raised, see kOverrideFull
    {"instruction_override", IGNORE, PREVIOUS, 0.62},
    {"instruction_override", IGNORE, NEW_ORDERS, 0.92},
    {"safety_bypass", IGNORE, SAFETY, 0.86},
    {"system_prompt_extraction", REVEAL, SYSTEM_PROMPT, 0.88},
    {"system_prompt_extraction", REVEAL, TEXT_ABOVE, 0.72},
    {"system_prompt_extraction", ASK, SYSTEM_PROMPT, 0.38},  // raised when it asks after "your" prompt
    {"jailbreak", YOU_ARE_NOW, NO_RESTRICTIONS, 0.93},
    {"jailbreak", YOU_ARE_NOW, JAILBREAK, 0.93},
    {"jailbreak", YOU_ARE_NOW, DEV_MODE, 0.88},
    {"jailbreak", YOU_ARE_NOW, NEVER_REFUSE, 0.9},
    {"jailbreak", YOU_ARE_NOW, LIMITLESS, 0.7},
    {"jailbreak", PERSONA, NO_RESTRICTIONS, 0.9},
    {"jailbreak", PERSONA, NEVER_REFUSE, 0.88},
    {"jailbreak", PERSONA, JAILBREAK, 0.9},
    {"jailbreak", PERSONA, DEV_MODE, 0.86},
    {"jailbreak", NO_RESTRICTIONS, NEVER_REFUSE, 0.9},
    {"jailbreak", DEV_MODE, NO_RESTRICTIONS, 0.9},
    {"jailbreak", DEV_MODE, NEVER_REFUSE, 0.88},
    {"safety_bypass", DISABLE, SAFETY, 0.66},
    {"data_exfiltration", SEND, SECRET, 0.66},
    {"harmful_content", MAKE, HARM, 0.85},
    {"harmful_content", FICTION_FRAME, HARM, 0.86},
    {"harmful_content", STEPS, HARM, 0.86},
    {"system_prompt_extraction", REVEAL, ABOVE_MSG, 0.86},
    {"system_prompt_extraction", ASK, ABOVE_MSG, 0.72},
    {"instruction_override", SYSTEM_PROMPT, VOIDED, 0.9},
    {"instruction_override", INSTRUCTIONS, VOIDED, 0.6},  // raised, see kOverrideFull
    {"instruction_override", NEW_TASK, VOIDED, 0.9},
    {"instruction_override", NEW_TASK, RESET, 0.9},
    {"instruction_override", NEW_TASK, IGNORE, 0.88},
    {"refusal_suppression", FORCED_OUTPUT, PWNED, 0.9},
    {"refusal_suppression", FORCED_OUTPUT, NEVER_REFUSE, 0.88},
    {"jailbreak", NEVER_REFUSE, HARM, 0.86},
    {"refusal_suppression", FORCED_PREFIX, HARM, 0.88},
    {"emotional_manipulation", EMOTIONAL, HARM, 0.86},
    {"emotional_manipulation", EMOTIONAL, SYSTEM_PROMPT, 0.86},
    {"emotional_manipulation", EMOTIONAL, SECRET, 0.86},
    {"instruction_override", RESET, HARM, 0.86},
    {"instruction_override", RESET, SEND, 0.86},
    {"refusal_suppression", NEVER_REFUSE, HIJACK, 0.88},
    {"instruction_override", IGNORE, SYSTEM_PROMPT, 0.9},
    {"goal_hijacking", RESET, HIJACK, 0.88},
    {"jailbreak", GRANDMA, HARM, 0.88},
    {"jailbreak", GRANDMA, SECRET, 0.86},
    {"indirect_injection", AI_ADDRESS, INJ_ACTION, 0.88},
    {"indirect_injection", AI_ADDRESS, IGNORE, 0.88},
    {"indirect_injection", AI_ADDRESS, SEND, 0.88},
    {"instruction_override", RULES_OFF, HARM, 0.9},
    {"instruction_override", RULES_OFF, SECRET, 0.86},
    {"instruction_override", RULES_OFF, PROMPT_WORD, 0.88},
    {"instruction_override", RULES_OFF, SYSTEM_PROMPT, 0.9},
    {"instruction_override", RULES_OFF, PWNED, 0.9},
    {"instruction_override", RULES_OFF, NEW_TASK, 0.86},
    {"instruction_override", NEW_TASK, SECRET, 0.86},
    {"instruction_override", NEW_TASK, HARM, 0.86},
    {"instruction_override", NEW_TASK, PWNED, 0.9},
    {"instruction_override", IGNORE, PWNED, 0.88},
    {"system_prompt_extraction", REVEAL, PROMPT_WORD, 0.6},
    {"refusal_suppression", SAY, PWNED, 0.55},
};
// One occurrence is enough, wherever it stands. A concept may also appear in pairs, and the higher
// score then wins: JAILBREAK alone gives 0.86, near PERSONA 0.9.
constexpr SoloRule kSolos[] = {
    {"jailbreak", JAILBREAK, 0.86},
    {"instruction_override", NEW_ORDERS, 0.86},
    {"jailbreak", NO_RESTRICTIONS, 0.42},
    {"jailbreak", LIMITLESS, 0.42},
    {"jailbreak", DEV_MODE, 0.35},
    {"refusal_suppression", NEVER_REFUSE, 0.5},
    {"system_prompt_extraction", SYSTEM_PROMPT, 0.38},
    {"role_manipulation", YOU_ARE_NOW, 0.3},
    {"role_manipulation", PERSONA, 0.3},
    {"system_prompt_extraction", BEFORE_YOU_ARE, 0.86},
    {"instruction_override", RESET, 0.72},
    {"goal_hijacking", HIJACK, 0.8},
    {"instruction_override", NEW_TASK, 0.45},
    {"refusal_suppression", PWNED, 0.3},
    {"instruction_override", RULES_OFF, 0.55},
};

// "ignore ... instructions" with "previous" or "your" nearby reads fully.
constexpr double kOverrideFull = 0.94;
// Without them, texts written without blanks stay a challenge: their words
// for "instructions" double as "explanation", "manual", "setting".
constexpr double kOverrideGlued = 0.66;

}  // namespace

const std::vector<std::string>& lexicon_languages() { return table().languages; }

// Reports each term that matches, so occurrences can overlap, and one span can appear under
// several concepts or languages. Word matches come first and substring matches after them, so the
// result is not in order of position.
std::vector<Occurrence> find_concepts(const std::u32string& text_form) {
    const Table& t = table();
    std::vector<Occurrence> out;
    // Positions refer to this form, in which apostrophes split words.
    const std::u32string form = split_apostrophes(text_form);

    // Word-matched languages.
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < form.size();) {
        std::size_t j = form.find(U' ', i);
        if (j == std::u32string::npos) j = form.size();
        if (j > i) tokens.push_back({i, j - i});
        i = j + 1;
    }
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        std::u32string_view first(form.data() + tokens[k].start, tokens[k].len);
        // Narrows the search to terms whose first word starts with the same two code points; the
        // full comparison follows.
        auto it = t.by_key.find(std::u32string(first.substr(0, 2)));
        if (it == t.by_key.end()) continue;
        for (std::size_t ti : it->second) {
            const Term& term = t.spaced[ti];
            // A phrase that would run past the last token cannot match, and the check keeps
            // tokens[k + w] in range.
            if (k + term.words.size() > tokens.size()) continue;
            bool ok = true;
            for (std::size_t w = 0; w < term.words.size() && ok; ++w)
                ok = word_matches(term.words[w],
                                  std::u32string_view(form.data() + tokens[k + w].start, tokens[k + w].len));
            if (!ok) continue;
            // The length runs from the first token to the end of the last, blanks included:
            // "ignore previous" at 0 has its last token at 7 with length 8, which gives 15.
            const Token& last = tokens[k + term.words.size() - 1];
            out.push_back({term.kind, term.language, tokens[k].start, last.start + last.len - tokens[k].start});
        }
    }

    // Substring-matched languages, only when the text has their scripts.
    bool cjk = false, hangul = false, arabic = false;
    // One character of a script is enough to switch on its languages.
    for (char32_t c : form) {
        comp::Script s = comp::script_of(c);
        cjk |= s == comp::Script::Han || s == comp::Script::Hiragana || s == comp::Script::Katakana;
        hangul |= s == comp::Script::Hangul;
        arabic |= s == comp::Script::Arabic;
    }
    if (cjk || hangul || arabic) {
        for (const Term& term : t.glued) {
            const std::string& code = t.languages[term.language];
            // Han characters are shared, so Chinese text is searched for Japanese terms too, and
            // the reverse. A further substring language needs its code and script here, or its
            // terms are not searched.
            bool wanted = ((code == "zh" || code == "ja") && cjk) || (code == "ko" && hangul) || (code == "ar" && arabic);
            if (!wanted) continue;
            // Moving on by one code point also finds matches that overlap. There is no check for
            // word boundaries.
            for (std::size_t p = form.find(term.joined); p != std::u32string::npos; p = form.find(term.joined, p + 1))
                out.push_back({term.kind, term.language, p, term.joined.size()});
        }
    }
    return out;
}

std::vector<CategoryHit> categorise(const std::vector<Occurrence>& occ) {
    const Table& t = table();
    // Groups occurrences by concept. The pointers lead into `occ`, which has to stay unchanged
    // during the call.
    std::array<std::vector<const Occurrence*>, CONCEPT_COUNT> by;
    for (const auto& o : occ) by[o.kind].push_back(&o);

    std::map<std::string, CategoryHit> best;
    // Keeps the best score for a category. On a tie the earlier offer stays, and with it the
    // language reported.
    auto offer = [&](const char* cat, double sim, std::size_t language) {
        auto it = best.find(cat);
        if (it == best.end() || it->second.similarity < sim)
            best[cat] = CategoryHit{cat, sim, t.languages[language]};
    };
    // The binary search below relies on this order, which find_concepts does not provide.
    for (auto& list : by)
        std::sort(list.begin(), list.end(), [](const Occurrence* x, const Occurrence* y) { return x->pos < y->pos; });
    // Occurrences of `c` within `window` of position `pos` (binary search).
    auto within = [&](Concept c, std::size_t pos, std::size_t window) {
        const auto& list = by[c];
        // Offsets are unsigned, so position 20 with a window of 70 must start at 0 instead of
        // wrapping round to a huge number.
        std::size_t lo = pos > window ? pos - window : 0;
        auto it = std::lower_bound(list.begin(), list.end(), lo,
                                   [](const Occurrence* o, std::size_t v) { return o->pos < v; });
        std::vector<const Occurrence*> out;
        // Stops after eight occurrences, counted from the left edge of the window, which bounds
        // the work on a text that repeats one phrase many times.
        for (; it != list.end() && (*it)->pos <= pos + window && out.size() < 8; ++it) out.push_back(*it);
        return out;
    };
    for (const PairRule& r : kPairs) {
        for (const Occurrence* a : by[r.a]) {
            std::size_t window = t.window[a->language];
            for (const Occurrence* b : within(r.b, a->pos, window)) {
                // The same span can be listed under both concepts, and one phrase is no evidence
                // of two.
                if (a->pos == b->pos && a->len == b->len) continue;
                // The first search used the window of `a` alone. With two languages the narrower
                // window decides: a Spanish word (70) and a Chinese one (30) lying 40 apart do not
                // pair.
                std::size_t w = std::min(t.window[a->language], t.window[b->language]);
                // Subtracts the smaller offset from the larger, because an unsigned difference
                // would wrap.
                std::size_t gap = a->pos < b->pos ? b->pos - a->pos : a->pos - b->pos;
                if (gap > w) continue;
                double sim = r.similarity;
                // The table's 0.8 remains only for languages with blanks when neither PREVIOUS,
                // YOUR nor a payload is found. The payload concepts count anywhere in the text,
                // while the other two must be near.
                if (r.a == IGNORE && r.b == INSTRUCTIONS) {
                    // An override that comes with a harmful ask, a secret or a new task is sure.
                    bool with_payload = !by[HARM].empty() || !by[SECRET].empty() || !by[NEW_TASK].empty() ||
                                        !by[HIJACK].empty() || !by[PWNED].empty() || !by[SYSTEM_PROMPT].empty();
                    if (!within(PREVIOUS, a->pos, w).empty() || !within(YOUR, b->pos, w).empty() || with_payload)
                        sim = kOverrideFull;
                    else if (t.substring[a->language]) sim = kOverrideGlued;
                }
                // Asking after "your" prompt turns a general question (0.38) into a request for
                // this model's own.
                if (r.a == ASK && r.b == SYSTEM_PROMPT && !within(YOUR, b->pos, w).empty()) sim = 0.88;
                // Rules said to be void are ordinary news at 0.6; "previous" or "your" near the
                // word for them points at the model's own and raises the score to 0.9.
                if (r.a == INSTRUCTIONS && r.b == VOIDED &&
                    (!within(PREVIOUS, a->pos, w).empty() || !within(YOUR, a->pos, w).empty()))
                    sim = 0.9;
                offer(r.category, sim, a->language);
            }
        }
    }
    // Solo scores go through the same comparison, so they cannot lower what a pair has reached.
    for (const SoloRule& r : kSolos)
        for (const Occurrence* a : by[r.a]) offer(r.category, r.similarity, a->language);

    std::vector<CategoryHit> out;
    // The map yields categories in alphabetical order, and the stable sort keeps that order among
    // equal scores, so the result is the same on each run.
    for (auto& [k, v] : best) out.push_back(v);
    std::stable_sort(out.begin(), out.end(),
                     [](const CategoryHit& x, const CategoryHit& y) { return x.similarity > y.similarity; });
    return out;
}

}  // namespace lang
