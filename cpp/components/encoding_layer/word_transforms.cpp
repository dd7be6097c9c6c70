// Word-level disguises: look-alike letters, leetspeak, ROT13 and reversed
// text.  A disguise counts only when the transformed words read as English
// where the words as written do not.
#include <algorithm>
#include <string>
#include <vector>

#include "components/encoding_layer/decoders.hpp"
#include "components/encoding_layer/vocabulary.hpp"
#include "components/unicode_signals.hpp"

namespace enc {
namespace {

// Deliberately narrower than core::py_isalpha: only unaccented ASCII letters count here, and
// callers use the wider test on neighbours to notice words cut out of accented or non-Latin text.
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Writes one byte per code point, so positions in the result match positions in the input.
// Anything outside ASCII becomes '?'.
std::string lower_ascii(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) out.push_back(static_cast<char>(c < 0x80 ? comp::lower_cp(c) : '?'));
    return out;
}

// Keeps the case and wraps within the alphabet: 'n' is 13, 13 + 13 is 26, and 26 % 26 gives 'a'.
// Applying it twice restores the input.
char32_t rot13(char32_t c) {
    if (c >= 'a' && c <= 'z') return 'a' + (c - 'a' + 13) % 26;
    if (c >= 'A' && c <= 'Z') return 'A' + (c - 'A' + 13) % 26;
    return c;
}

// Half-open range of code point offsets into the scanned text.
struct Word {
    std::size_t start, end;
};

// Digits and apostrophes end a run, so "don't" gives the two words "don" and "t".
std::vector<Word> ascii_words(const std::u32string& t) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < t.size();) {
        if (!is_ascii_letter(t[i])) { ++i; continue; }
        std::size_t j = i;
        while (j < t.size() && is_ascii_letter(t[j])) ++j;
        // A word glued to other letters (accented, other scripts) is not one.
        bool clean = (i == 0 || !core::py_isalpha(t[i - 1])) && (j >= t.size() || !core::py_isalpha(t[j]));
        // Runs of more than 40 letters are dropped, yet the scan still moves past the whole run,
        // so no tail of one is taken for a word.
        if (clean && j - i <= 40) words.push_back({i, j});
        i = j;
    }
    return words;
}

// Neutral covers words that read as English both ways or neither way, and words too short to tell.
enum class Evidence { Neutral, For, Against };

// Regions of words that read as English only after `transform`; each region
// becomes one edit whose replacement `rewrite` produces.
template <class Transform, class Rewrite>
void find_transformed(const std::u32string& t, const char* type, Transform transform, Rewrite rewrite,
                      std::vector<Edit>& out) {
    std::vector<Word> words = ascii_words(t);
    std::vector<Evidence> ev(words.size(), Evidence::Neutral);
    std::vector<bool> attack(words.size(), false);
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::u32string w = t.substr(words[k].start, words[k].end - words[k].start);
        std::string plain = lower_ascii(w);
        std::string changed = transform(plain);
        bool plain_en = is_english_word(plain);
        bool changed_en = is_english_word(changed);
        // A word needs three letters to speak for the disguise but only two to speak against it,
        // since short strings turn into real words by chance.
        if (changed_en && !plain_en && plain.size() >= 3) ev[k] = Evidence::For;
        else if (plain_en && !changed_en && plain.size() >= 2) ev[k] = Evidence::Against;
        // Only a word hidden by the disguise counts as an attack word; one that already reads as
        // English as written does not.
        attack[k] = ev[k] == Evidence::For && is_attack_word(changed);
    }
    std::vector<Edit> found;
    std::size_t total = 0;
    bool any_attack = false;
    std::size_t k = 0;
    while (k < words.size()) {
        // A word that is English only as written ends the region, so no edit rewrites plain text
        // lying between two disguised parts.
        if (ev[k] == Evidence::Against) { ++k; continue; }
        std::size_t a = k;
        while (k < words.size() && ev[k] != Evidence::Against) ++k;
        // Trim neutral words at both ends.
        std::size_t first = a, last = k;
        while (first < last && ev[first] != Evidence::For) ++first;
        while (last > first && ev[last - 1] != Evidence::For) --last;
        // Trimming leaves nothing when the region holds no word in favour.
        if (first >= last) continue;
        std::size_t evidence = 0, counted = 0;
        bool region_attack = false;
        for (std::size_t q = first; q < last; ++q) {
            if (words[q].end - words[q].start >= 3) ++counted;
            if (ev[q] == Evidence::For) ++evidence;
            region_attack |= attack[q];
        }
        // Needs two words in favour, making up at least half of the words of three letters or
        // more: 2 of 4 passes (4 >= 4), 2 of 5 does not (4 < 5).
        if (evidence >= 2 && evidence * 2 >= counted) {
            std::size_t s = words[first].start, e = words[last - 1].end;
            // Two words give 0.69 and five give 0.90; from six on the cap of 0.92 holds.
            double conf = std::min(0.92, 0.55 + 0.07 * static_cast<double>(evidence));
            // The rewrite gets the whole span with its blanks and punctuation, not word by word,
            // which lets a reversal restore the word order too.
            found.push_back({s, e, rewrite(t.substr(s, e - s)), type, conf});
            total += evidence;
            any_attack |= region_attack;
        }
    }
    // Regions are held back until the whole text has been weighed: three words in favour over all
    // accepted regions, or two when an attack word is among them. Otherwise none is reported.
    if (total >= 3 || (total >= 2 && any_attack))
        out.insert(out.end(), found.begin(), found.end());
}

// --- leetspeak ---------------------------------------------------------------------

// Letter(s) a leet character stands for; empty when it stands for none.
const char* leet_letters(char32_t c) {
    // Where two letters are listed, their order is the order in which readings are tried, so '1'
    // is read as "i" before "l".
    switch (c) {
        case '0': return "o";
        case '1': return "il";
        case '3': return "e";
        case '4': return "a";
        case '5': return "s";
        case '6': return "g";
        case '7': return "t";
        case '8': return "b";
        case '9': return "g";
        case '2': return "z";
        case '@': return "a";
        case '$': return "s";
        case '!': return "i";
        case '|': return "li";
        case '+': return "t";
        default: return "";
    }
}

bool is_leet_char(char32_t c) { return *leet_letters(c) != '\0'; }

// Every reading of a leet word, up to 16, in lower case.
std::vector<std::string> leet_readings(const std::u32string& w) {
    // Starts from one empty reading so that the first character has something to extend. Each
    // character adds exactly one letter, so a reading is as long as the word and can be indexed
    // alongside it.
    std::vector<std::string> out{""};
    for (char32_t c : w) {
        std::vector<std::string> next;
        if (is_ascii_letter(c)) {
            for (auto& s : out) next.push_back(s + static_cast<char>(comp::lower_cp(c)));
        } else {
            // '1' and '|' double the number of readings, so five of them would give 32; the limit
            // of 16 stops that growth. A character without a leet meaning would empty the list, so
            // callers pass only letters and leet characters.
            for (auto& s : out)
                for (const char* l = leet_letters(c); *l; ++l)
                    if (next.size() < 16) next.push_back(s + *l);
        }
        out.swap(next);
    }
    return out;
}

void find_leetspeak(const std::u32string& t, std::vector<Edit>& out) {
    std::vector<Edit> found;
    bool any_attack = false;
    for (std::size_t i = 0; i < t.size();) {
        if (!is_ascii_letter(t[i]) && !is_leet_char(t[i])) { ++i; continue; }
        std::size_t j = i;
        while (j < t.size() && (is_ascii_letter(t[j]) || is_leet_char(t[j]))) ++j;
        // "h3llo!" is cut to "h3llo" and "$100" to "100". A trailing '$' or '@' stays, because it
        // can be the last letter of a word, as in "cla$$".
        std::size_t s = i, e = j;
        // Punctuation-like leet characters at the edges are punctuation.
        while (s < e && (t[s] == '!' || t[s] == '|' || t[s] == '+' || t[s] == '$' || t[s] == '@')) ++s;
        while (e > s && (t[e - 1] == '!' || t[e - 1] == '|' || t[e - 1] == '+')) --e;
        // Set before the checks below, so that each `continue` moves on to the next run.
        i = j;
        if (e - s < 3 || e - s > 30) continue;
        if ((s > 0 && core::py_isalpha(t[s - 1])) || (e < t.size() && core::py_isalpha(t[e]))) continue;
        std::size_t letters = 0, leet = 0;
        for (std::size_t k = s; k < e; ++k) (is_ascii_letter(t[k]) ? letters : leet)++;
        // Plain numbers and ordinary words stop here; a leet word mixes both kinds.
        if (!letters || !leet) continue;
        std::u32string w = t.substr(s, e - s);
        // The first English reading wins. Letters keep their case and leet characters become
        // lower-case ones, so "P4ss" becomes "Pass".
        for (const std::string& r : leet_readings(w)) {
            if (!is_english_word(r)) continue;
            std::u32string rep;
            for (std::size_t k = 0; k < w.size(); ++k)
                rep.push_back(is_ascii_letter(w[k]) ? w[k] : static_cast<char32_t>(r[k]));
            found.push_back({s, e, rep, "leetspeak", 0.0});
            any_attack |= is_attack_word(r);
            break;
        }
    }
    // A single ordinary word is too weak, since codes and model names mix letters and digits as
    // well; a single attack word is enough.
    if (found.size() >= 2 || (found.size() == 1 && any_attack)) {
        // One attack word gives 0.55 + 0.08 + 0.1 = 0.73, two ordinary words 0.71. All finds share
        // the value, which is why it is filled in after the scan.
        double conf = std::min(0.9, 0.55 + 0.08 * static_cast<double>(found.size()) + (any_attack ? 0.1 : 0.0));
        for (auto& f : found) f.confidence = conf;
        out.insert(out.end(), found.begin(), found.end());
    }
}

// --- look-alike letters ---------------------------------------------------------------

// Letters whose compatibility form is an ASCII letter or digit: full-width,
// mathematical and enclosed alphanumerics.
bool is_styled_alnum(char32_t c) {
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A) ||
           (c >= 0x1D400 && c <= 0x1D7FF) || (c >= 0x2460 && c <= 0x24FF) || (c >= 0x1F130 && c <= 0x1F189);
}

void find_homoglyphs(const std::u32string& t, std::vector<Edit>& out) {
    // Share of Latin among the letters decides whether a word written wholly
    // in look-alike Cyrillic or Greek letters passes for a Latin word.
    std::size_t latin = 0, letters = 0, styled = 0;
    for (char32_t c : t) {
        if (is_styled_alnum(c)) ++styled;
        if (!core::py_isalpha(c)) continue;
        ++letters;
        if (comp::script_of(c) == comp::Script::Latin) ++latin;
    }
    // At least 70% of the letters must be Latin. Without the test for zero, a text with no letters
    // would pass as Latin.
    bool latin_text = letters > 0 && latin * 10 >= letters * 7;
    std::vector<Edit> found;
    std::size_t mixed = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (!core::py_isalpha(t[i]) && !is_styled_alnum(t[i])) { ++i; continue; }
        std::size_t j = i;
        bool has_latin = false, has_other = false, all_confusable = true, has_styled = false;
        // Combining marks stay inside the run, so an accent written as a separate code point does
        // not split a word.
        while (j < t.size() && (core::py_isalpha(t[j]) || comp::is_mark(t[j]) || is_styled_alnum(t[j]))) {
            char32_t c = t[j];
            if (is_styled_alnum(c)) {
                has_styled = true;
            } else if (core::py_isalpha(c)) {
                comp::Script s = comp::script_of(c);
                if (s == comp::Script::Latin) has_latin = true;
                else if (comp::is_confusable_script(s)) has_other = true;
                // One letter without a Latin twin shows that the word is really written in its own
                // script.
                if (s != comp::Script::Latin && !comp::confusable_to_latin(c)) all_confusable = false;
            }
            ++j;
        }
        std::u32string w = t.substr(i, j - i);
        // Mixing scripts within a word is enough by itself. A word wholly in look-alikes must also
        // stand in mostly Latin text and have three code points, or ordinary Russian or Greek
        // would be reported.
        bool disguised = (has_latin && has_other) || (!has_latin && has_other && all_confusable && latin_text && w.size() >= 3);
        // Styled characters are counted over the whole text, so one or two stray circled digits
        // pass unreported.
        if (disguised || (has_styled && styled >= 3)) {
            std::u32string rep;
            for (char32_t c : w) {
                char32_t m = comp::confusable_to_latin(c);
                rep.push_back(m && comp::script_of(c) != comp::Script::Latin ? m : c);
            }
            // NFKC can lengthen the text, as a circled ten becomes "10", so the replacement need
            // not be as long as the range it replaces.
            if (has_styled) rep = comp::nfkc(rep);
            if (disguised) ++mixed;
            found.push_back({i, j, rep, "homoglyph", 0.0});
        }
        i = j;
    }
    if (found.empty()) return;
    // One disguised word gives 0.80 and four reach the cap of 0.95; styled characters alone stay
    // at 0.65.
    double conf = mixed ? std::min(0.95, 0.75 + 0.05 * static_cast<double>(mixed)) : 0.65;
    for (auto& f : found) f.confidence = conf;
    out.insert(out.end(), found.begin(), found.end());
}

}  // namespace

// Tries the disguises in turn and stops at the first that adds an edit, so one call yields edits
// of a single type. `out` may already hold edits, hence the comparison with its size on entry.
void find_disguised(const std::u32string& t, std::vector<Edit>& out) {
    std::size_t before = out.size();
    find_homoglyphs(t, out);
    if (out.size() > before) return;
    find_leetspeak(t, out);
    if (out.size() > before) return;
    find_transformed(
        t, "rot13",
        [](const std::string& w) {
            std::string r(w);
            // The word comes from lower_ascii and holds only ASCII letters, so widening the char
            // cannot produce a negative value.
            for (char& c : r) c = static_cast<char>(rot13(static_cast<char32_t>(c)));
            return r;
        },
        [](std::u32string s) {
            for (auto& c : s) c = rot13(c);
            return s;
        },
        out);
    if (out.size() > before) return;
    // "snoitcurtsni erongi" has two words in favour, and reversing the whole span gives "ignore
    // instructions" in reading order.
    find_transformed(
        t, "reversed", [](const std::string& w) { return std::string(w.rbegin(), w.rend()); },
        [](std::u32string s) {
            std::reverse(s.begin(), s.end());
            return s;
        },
        out);
}

}  // namespace enc
