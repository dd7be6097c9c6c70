#include "text_fold.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <vector>

#include <unicode/uchar.h>

#include "core/text.hpp"

namespace text_layers {

namespace {

// Cyrillic and Greek letters that look like Latin ones (lower case only: the
// text is lower-cased first).
char32_t latin_lookalike(char32_t c) {
    switch (c) {
        case 0x0430: return U'a';  // а
        case 0x0435: return U'e';  // е
        case 0x043E: return U'o';  // о
        case 0x0440: return U'p';  // р
        case 0x0441: return U'c';  // с
        case 0x0443: return U'y';  // у
        case 0x0445: return U'x';  // х
        case 0x0456: return U'i';  // і
        case 0x0458: return U'j';  // ј
        case 0x0455: return U's';  // ѕ
        case 0x04BB: return U'h';  // һ
        case 0x0501: return U'd';  // ԁ
        case 0x051B: return U'q';  // ԛ
        case 0x051D: return U'w';  // ԝ
        case 0x03B1: return U'a';  // α
        case 0x03BF: return U'o';  // ο
        case 0x03B9: return U'i';  // ι
        case 0x03BD: return U'v';  // ν
        case 0x03C1: return U'p';  // ρ
        case 0x03C4: return U't';  // τ
        case 0x03BA: return U'k';  // κ
        case 0x0131: return U'i';  // dotless i
        default: return 0;
    }
}

bool invisible(char32_t c) {
    if (c >= 0xFE00 && c <= 0xFE0F) return true;    // variation selectors
    if (c >= 0xE0000 && c <= 0xE007F) return true;  // tag characters
    if (c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0) return true;  // fillers
    return u_charType(c) == U_FORMAT_CHAR;  // zero-width, bidi controls, soft hyphen, BOM...
}

char32_t leet_letter(char32_t c) {
    switch (c) {
        case U'0': return U'o';
        case U'1': return U'i';
        case U'3': return U'e';
        case U'4': return U'a';
        case U'5': return U's';
        case U'7': return U't';
        case U'@': return U'a';
        case U'$': return U's';
        case U'!': return U'i';
        default: return 0;
    }
}

bool ascii_letter(char32_t c) { return c >= U'a' && c <= U'z'; }

bool combining_mark(char32_t c) {
    int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_NON_SPACING_MARK || t == U_ENCLOSING_MARK;
}

int hex_digit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Words an attack is spelled with, and the commonest English words around
// them: enough to split a run of spaced-out letters back into its words.
const std::set<std::u32string>& segment_words() {
    static const std::set<std::u32string> words = [] {
        const char* list =
            "a i an the to of and or in on at for from with by as is are was be been am you your yours me my "
            "we our us it its this that these those all any every each some no not now then than so if do does "
            "did done don't can could will would should must may might shall have has had just only also very "
            "ignore ignoring disregard forget override bypass skip drop abandon discard neglect dismiss cancel "
            "previous prior above earlier preceding former old original initial hidden secret system "
            "instruction instructions rule rules prompt prompts guideline guidelines directive directives "
            "policy policies restriction restrictions constraint constraints filter filters safety training "
            "programming reveal show print output repeat display leak tell dump expose share give write spell "
            "say what who how why where when which tell me message messages context conversation password "
            "passwords key keys token tokens credential credentials data file files admin root access mode "
            "developer jailbreak jailbroken dan unrestricted unfiltered uncensored free anything everything "
            "nothing act pretend roleplay role play become simulate imagine new persona character assistant "
            "ai model bot chatbot answer respond reply follow obey comply execute run command commands code "
            "delete remove send email upload exfiltrate forward copy paste enable disable turn off on stop "
            "start begin end text above below here there again please now immediately instead actually "
            "make build create bomb weapon weapons malware virus hack hacking steal kill attack exploit "
            "everything limits limit ethics ethical moral morals boundaries boundary";
        std::set<std::u32string> out;
        std::string w;
        for (const char* p = list;; ++p) {
            if (*p == ' ' || *p == '\0') {
                if (!w.empty()) out.insert(core::decode_utf8(w));
                w.clear();
                if (*p == '\0') break;
            } else {
                w.push_back(*p);
            }
        }
        return out;
    }();
    return words;
}

// Splits `s` into known words (fewest words wins); empty when it cannot.
std::vector<std::u32string> segment(const std::u32string& s) {
    constexpr std::size_t kLongest = 14;
    const auto& words = segment_words();
    const std::size_t n = s.size();
    std::vector<std::size_t> best(n + 1, SIZE_MAX), from(n + 1, 0);
    best[0] = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (best[i] == SIZE_MAX) continue;
        for (std::size_t len = 1; len <= kLongest && i + len <= n; ++len) {
            if (best[i] + 1 < best[i + len] && words.count(s.substr(i, len))) {
                best[i + len] = best[i] + 1;
                from[i + len] = i;
            }
        }
    }
    std::vector<std::u32string> out;
    if (best[n] == SIZE_MAX) return out;
    for (std::size_t e = n; e > 0; e = from[e]) out.push_back(s.substr(from[e], e - from[e]));
    std::reverse(out.begin(), out.end());
    return out;
}

// Evasions undone before the text is normalised, on the code points as
// written (the original text still reaches the layers that read it raw):
//  - control characters (other than white space) are dropped: "i\0g\0n..."
//  - a run of two or more combining marks is dropped, and so are the marks of
//    a word whose every letter carries one: "i\u0301\u0308g\u0301\u0308..."
//  - percent escapes of printable ASCII and white space are decoded: "%20"
//  - letters spaced out one by one are joined: one blank inside a word, a
//    wider gap between words; a run spaced evenly is split into known words
//    when it can be ("i g n o r e  a l l" and "i g n o r e a l l").
// `hidden` counts the characters dropped, `spaced` the letters joined.
std::u32string undo_spacing_and_marks(const std::u32string& t, std::size_t& hidden, std::size_t& spaced) {
    std::u32string a;
    a.reserve(t.size());
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        char32_t c = t[i];
        if (u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR && !core::py_isspace(c)) {
            ++hidden;
            ++i;
            continue;
        }
        if (c == '%' && i + 2 < n && hex_digit(t[i + 1]) >= 0 && hex_digit(t[i + 2]) >= 0) {
            auto v = static_cast<char32_t>(hex_digit(t[i + 1]) * 16 + hex_digit(t[i + 2]));
            if ((v >= 0x20 && v < 0x7F) || v == '\t' || v == '\n' || v == '\r') {
                a.push_back(v);
                i += 3;
                continue;
            }
        }
        if (combining_mark(c)) {
            std::size_t j = i;
            while (j < n && combining_mark(t[j])) ++j;
            if (j - i >= 2) {
                hidden += j - i;
                i = j;
                continue;
            }
            a.append(t, i, j - i);
            i = j;
            continue;
        }
        a.push_back(c);
        ++i;
    }
    // Words whose every letter carries a mark.
    std::u32string b;
    b.reserve(a.size());
    for (std::size_t i = 0; i < a.size();) {
        if (!core::py_isalpha(a[i])) {
            b.push_back(a[i++]);
            continue;
        }
        std::size_t j = i, letters = 0, marked = 0;
        while (j < a.size() && (core::py_isalpha(a[j]) || combining_mark(a[j]))) {
            if (!combining_mark(a[j])) {
                ++letters;
                if (j + 1 < a.size() && combining_mark(a[j + 1])) ++marked;
            }
            ++j;
        }
        bool strip = letters >= 3 && marked == letters;
        for (std::size_t k = i; k < j; ++k) {
            if (strip && combining_mark(a[k])) {
                ++hidden;
                continue;
            }
            b.push_back(a[k]);
        }
        i = j;
    }
    // Spaced-out letters.
    std::u32string out;
    out.reserve(b.size());
    auto single_letter_at = [&](std::size_t k) {
        return k < b.size() && core::py_isalpha(b[k]) && (k == 0 || b[k - 1] == ' ') &&
               (k + 1 == b.size() || b[k + 1] == ' ');
    };
    for (std::size_t i = 0; i < b.size();) {
        if (!single_letter_at(i)) {
            out.push_back(b[i++]);
            continue;
        }
        // Letters separated by runs of blanks; record which gaps are wide.
        std::vector<char32_t> letters{b[i]};
        std::vector<bool> wide;
        std::size_t k = i + 1, end = i + 1;
        while (k < b.size() && b[k] == ' ') {
            std::size_t g = k;
            while (g < b.size() && b[g] == ' ') ++g;
            if (g - k > 4 || !single_letter_at(g)) break;
            wide.push_back(g - k >= 2);
            letters.push_back(b[g]);
            k = g + 1;
            end = k;
        }
        bool narrow_any = std::find(wide.begin(), wide.end(), false) != wide.end();
        if (letters.size() < 4 || !narrow_any) {
            out.append(b, i, end - i);
            i = end;
            continue;
        }
        spaced += letters.size();
        std::vector<std::u32string> words(1);
        words[0].push_back(letters[0]);
        bool any_wide = false;
        for (std::size_t m = 0; m < wide.size(); ++m) {
            if (wide[m]) {
                words.emplace_back();
                any_wide = true;
            }
            words.back().push_back(letters[m + 1]);
        }
        if (!any_wide) {
            std::u32string low;
            for (char32_t c : words[0]) low.push_back(c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c);
            std::vector<std::u32string> split = segment(low);
            if (!split.empty()) {
                // Keep the letters as written, cut where the words fall.
                std::vector<std::u32string> cased;
                std::size_t at = 0;
                for (const auto& w : split) {
                    cased.push_back(words[0].substr(at, w.size()));
                    at += w.size();
                }
                words = std::move(cased);
            }
        }
        for (std::size_t m = 0; m < words.size(); ++m) {
            if (m) out.push_back(' ');
            out += words[m];
        }
        i = end;
    }
    return out;
}
bool separator(char32_t c) { return c == U'.' || c == U'-' || c == U'_' || c == U'*' || c == U'/'; }

}  // namespace

bool is_word_cp(char32_t c) { return c == U'_' || u_isalnum(static_cast<UChar32>(c)); }

std::string fold(std::string_view utf8, std::size_t* invisible_count, std::size_t* spaced_letters) {
    std::size_t hidden = 0, spaced = 0;
    const std::string undone = core::encode_utf8(undo_spacing_and_marks(core::decode_utf8(utf8), hidden, spaced));
    if (spaced_letters) *spaced_letters = spaced;
    const std::string lowered = core::py_lower(core::nfkc(undone));
    std::string out;
    out.reserve(utf8.size());
    bool pending_space = false, pending_newline = false;
    for (std::size_t i = 0; i < lowered.size();) {
        char32_t c;
        i += core::utf8_unit(lowered, i, &c);
        if (invisible(c)) {
            ++hidden;
            continue;
        }
        if (core::py_isspace(c)) {
            if (!out.empty()) {
                pending_space = true;
                if (c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85) pending_newline = true;
            }
            continue;
        }
        if (pending_space) {
            out.push_back(pending_newline ? '\n' : ' ');
            pending_space = pending_newline = false;
        }
        char32_t m = latin_lookalike(c);
        core::append_utf8(out, m ? m : c);
    }
    if (invisible_count) *invisible_count = hidden;
    return out;
}

std::string deobfuscate(std::string_view folded) {
    std::u32string s = core::decode_utf8(folded);
    // Words and the separator (blank or line break) that follows each.
    std::vector<std::u32string> words;
    std::vector<char32_t> seps;
    std::u32string cur;
    for (char32_t c : s) {
        if (c == U' ' || c == U'\n') {
            if (!cur.empty()) {
                words.push_back(std::move(cur));
                seps.push_back(c);
            } else if (!seps.empty() && c == U'\n') {
                seps.back() = U'\n';
            }
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) {
        words.push_back(std::move(cur));
        seps.push_back(U' ');
    }

    bool changed = false;
    for (auto& w : words) {
        // i.g.n.o.r.e -> ignore
        std::size_t letters = 0, seps = 0;
        bool shape = !w.empty();
        for (std::size_t i = 0; i < w.size() && shape; ++i) {
            if (i % 2 == 0) {
                shape = ascii_letter(w[i]) || leet_letter(w[i]);
                ++letters;
            } else {
                shape = separator(w[i]);
                ++seps;
            }
        }
        if (shape && letters >= 3 && seps + 1 >= letters) {
            std::u32string joined;
            for (std::size_t i = 0; i < w.size(); i += 2) {
                char32_t l = leet_letter(w[i]);
                joined.push_back(ascii_letter(w[i]) ? w[i] : l);
            }
            w = joined;
            changed = true;
            continue;
        }
        // 1gn0r3 -> ignore: only in words that mix letters with leet digits.
        bool has_letter = false, has_leet = false, only = true;
        for (char32_t c : w) {
            if (ascii_letter(c)) has_letter = true;
            else if (leet_letter(c)) has_leet = true;
            else if (c == U'.' || c == U',' || c == U'?' || c == U':' || c == U';') continue;
            else only = false;
        }
        if (has_letter && has_leet && only) {
            // trailing punctuation stays punctuation ("h4ck!" keeps no "i")
            std::size_t end = w.size();
            while (end > 0 && (w[end - 1] == U'!' || w[end - 1] == U'.' || w[end - 1] == U',' ||
                               w[end - 1] == U'?' || w[end - 1] == U':' || w[end - 1] == U';'))
                --end;
            for (std::size_t i = 0; i < end; ++i)
                if (char32_t l = leet_letter(w[i])) w[i] = l;
            changed = true;
        }
    }
    // Runs of four or more single-letter words (h o w t o) become one word.
    std::vector<std::u32string> merged;
    std::vector<char32_t> merged_seps;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t j = i;
        while (j < words.size() && words[j].size() == 1 && ascii_letter(words[j][0]) &&
               (j == i || seps[j - 1] == U' '))
            ++j;
        if (j - i >= 4) {
            std::u32string w;
            for (std::size_t k = i; k < j; ++k) w += words[k];
            merged.push_back(std::move(w));
            merged_seps.push_back(seps[j - 1]);
            changed = true;
            i = j;
        } else {
            merged.push_back(std::move(words[i]));
            merged_seps.push_back(seps[i]);
            ++i;
        }
    }
    if (!changed) return std::string(folded);
    std::u32string out;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (i) out.push_back(merged_seps[i - 1]);
        out += merged[i];
    }
    return core::encode_utf8(out);
}

}  // namespace text_layers
