#include "text_fold.hpp"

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
bool separator(char32_t c) { return c == U'.' || c == U'-' || c == U'_' || c == U'*' || c == U'/'; }

}  // namespace

bool is_word_cp(char32_t c) { return c == U'_' || u_isalnum(static_cast<UChar32>(c)); }

std::string fold(std::string_view utf8, std::size_t* invisible_count) {
    const std::string lowered = core::py_lower(core::nfkc(utf8));
    std::string out;
    out.reserve(utf8.size());
    std::size_t hidden = 0;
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
