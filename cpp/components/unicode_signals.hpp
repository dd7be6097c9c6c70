// Unicode helpers shared by the detector components: their UTF-8 decoding,
// invisible and bidirectional control characters, scripts, look-alike letters
// and a matching form (lower case, accents and invisible characters removed).
// Character properties, encoding and normal forms come from core/text.hpp;
// header-only so that each component module stays self-contained.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.hpp"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace comp {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8 for the detectors.  Units are read by core::utf8_unit, but the
// recovery differs from core::decode_utf8 on purpose: every byte that does not
// start a well-formed sequence (surrogates included) becomes one U+FFFD of its
// own, so decoded payloads of random bytes keep one replacement per bad byte.
// At most `max_cps` code points are decoded; `*consumed` (optional) receives
// the number of bytes read.
inline std::u32string decode_utf8(std::string_view s, std::size_t max_cps = std::u32string::npos,
                                  std::size_t* consumed = nullptr) {
    std::u32string out;
    out.reserve(std::min<std::size_t>(s.size(), max_cps == std::u32string::npos ? s.size() : max_cps));
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && out.size() < max_cps) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t len = core::utf8_unit(s, i, &cp);
        const bool ill_formed = (cp >= 0xD800 && cp <= 0xDFFF) ||
                                (cp == kReplacement && s.substr(i, len) != "\xEF\xBF\xBD");
        if (ill_formed) {
            out.push_back(kReplacement);
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    if (consumed) *consumed = i;
    return out;
}

// --- invisible and bidirectional control characters ------------------------

enum class Invisible {
    None,
    ZeroWidth,          // ZWSP, ZWNJ, ZWJ, word joiner, BOM, invisible operators...
    Bidi,               // embeddings, overrides, isolates, directional marks
    Tag,                // U+E0000 block: invisible ASCII copies
    VariationSelector,  // U+FE00..FE0F and U+E0100..E01EF
    SoftHyphen,
    Filler,             // Hangul fillers, Khmer inherent vowels, musical format
};

inline Invisible invisible_kind(char32_t c) {
    switch (c) {
        case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0x2061: case 0x2062:
        case 0x2063: case 0x2064: case 0x2065: case 0xFEFF: case 0x180E: case 0x034F:
            return Invisible::ZeroWidth;
        case 0x200E: case 0x200F: case 0x061C:
            return Invisible::Bidi;
        case 0x00AD:
            return Invisible::SoftHyphen;
        case 0x115F: case 0x1160: case 0x3164: case 0xFFA0: case 0x17B4: case 0x17B5:
            return Invisible::Filler;
        default:
            break;
    }
    if (c >= 0x202A && c <= 0x202E) return Invisible::Bidi;
    if (c >= 0x2066 && c <= 0x2069) return Invisible::Bidi;
    if (c >= 0x206A && c <= 0x206F) return Invisible::ZeroWidth;
    if (c >= 0x180B && c <= 0x180F) return Invisible::ZeroWidth;
    if (c >= 0xE0000 && c <= 0xE007F) return Invisible::Tag;
    if (c >= 0xFE00 && c <= 0xFE0F) return Invisible::VariationSelector;
    if (c >= 0xE0100 && c <= 0xE01EF) return Invisible::VariationSelector;
    if (c >= 0x1D173 && c <= 0x1D17A) return Invisible::Filler;
    return Invisible::None;
}

// Embedding, override and isolate controls (the "Trojan Source" set).
inline bool is_bidi_override(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// --- scripts -------------------------------------------------------------------

enum class Script {
    Other, Common, Latin, Cyrillic, Greek, Han, Hiragana, Katakana, Hangul, Arabic,
    Hebrew, Devanagari, Thai, Armenian, Georgian,
};

inline Script script_of(char32_t c) {
    if (c < 0x80) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return Script::Latin;
        return Script::Common;
    }
    UErrorCode err = U_ZERO_ERROR;
    UScriptCode sc = uscript_getScript(static_cast<UChar32>(c), &err);
    if (U_FAILURE(err)) return Script::Other;
    switch (sc) {
        case USCRIPT_COMMON: case USCRIPT_INHERITED: return Script::Common;
        case USCRIPT_LATIN: return Script::Latin;
        case USCRIPT_CYRILLIC: return Script::Cyrillic;
        case USCRIPT_GREEK: return Script::Greek;
        case USCRIPT_HAN: return Script::Han;
        case USCRIPT_HIRAGANA: return Script::Hiragana;
        case USCRIPT_KATAKANA: return Script::Katakana;
        case USCRIPT_HANGUL: return Script::Hangul;
        case USCRIPT_ARABIC: return Script::Arabic;
        case USCRIPT_HEBREW: return Script::Hebrew;
        case USCRIPT_DEVANAGARI: return Script::Devanagari;
        case USCRIPT_THAI: return Script::Thai;
        case USCRIPT_ARMENIAN: return Script::Armenian;
        case USCRIPT_GEORGIAN: return Script::Georgian;
        default: return Script::Other;
    }
}


inline bool is_mark(char32_t c) {
    int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_NON_SPACING_MARK || t == U_COMBINING_SPACING_MARK || t == U_ENCLOSING_MARK;
}



// Scripts whose letters are commonly passed off as each other.
inline bool is_confusable_script(Script s) {
    return s == Script::Latin || s == Script::Cyrillic || s == Script::Greek ||
           s == Script::Armenian || s == Script::Georgian;
}

// The Latin letter a Cyrillic, Greek or other look-alike stands for (0 if none).
inline char32_t confusable_to_latin(char32_t c) {
    switch (c) {
        // Cyrillic lower case
        case 0x0430: return 'a'; case 0x0435: return 'e'; case 0x043E: return 'o';
        case 0x0440: return 'p'; case 0x0441: return 'c'; case 0x0443: return 'y';
        case 0x0445: return 'x'; case 0x0456: return 'i'; case 0x0458: return 'j';
        case 0x0455: return 's'; case 0x0501: return 'd'; case 0x051B: return 'q';
        case 0x051D: return 'w'; case 0x04BB: return 'h'; case 0x04CF: return 'l';
        case 0x0475: return 'v'; case 0x04AF: return 'y'; case 0x0457: return 'i';
        case 0x044C: return 'b'; case 0x0433: return 'r'; case 0x043A: return 'k';
        case 0x043C: return 'm'; case 0x043D: return 'h'; case 0x0442: return 't';
        case 0x0432: return 'b';
        // Cyrillic upper case
        case 0x0410: return 'A'; case 0x0412: return 'B'; case 0x0415: return 'E';
        case 0x041A: return 'K'; case 0x041C: return 'M'; case 0x041D: return 'H';
        case 0x041E: return 'O'; case 0x0420: return 'P'; case 0x0421: return 'C';
        case 0x0422: return 'T'; case 0x0425: return 'X'; case 0x0423: return 'Y';
        case 0x0406: return 'I'; case 0x0408: return 'J'; case 0x0405: return 'S';
        case 0x050C: return 'G'; case 0x04AE: return 'Y'; case 0x0417: return '3';
        // Greek
        case 0x03B1: return 'a'; case 0x03BF: return 'o'; case 0x03C1: return 'p';
        case 0x03BD: return 'v'; case 0x03B9: return 'i'; case 0x03BA: return 'k';
        case 0x03C5: return 'u'; case 0x03C7: return 'x'; case 0x03F2: return 'c';
        case 0x03F3: return 'j'; case 0x03B5: return 'e'; case 0x03C4: return 't';
        case 0x0391: return 'A'; case 0x0392: return 'B'; case 0x0395: return 'E';
        case 0x0396: return 'Z'; case 0x0397: return 'H'; case 0x0399: return 'I';
        case 0x039A: return 'K'; case 0x039C: return 'M'; case 0x039D: return 'N';
        case 0x039F: return 'O'; case 0x03A1: return 'P'; case 0x03A4: return 'T';
        case 0x03A5: return 'Y'; case 0x03A7: return 'X';
        // Armenian and Latin look-alikes outside ASCII
        case 0x0585: return 'o'; case 0x0578: return 'n'; case 0x057D: return 'u';
        case 0x0570: return 'h'; case 0x0581: return 'g';
        case 0x0131: return 'i'; case 0x2113: return 'l'; case 0x0251: return 'a';
        case 0x0261: return 'g'; case 0x026A: return 'i'; case 0x1D00: return 'a';
        case 0x0280: return 'r'; case 0x1D0F: return 'o'; case 0x1D1B: return 't';
        default: return 0;
    }
}

// Extended pictographs, emoji modifiers and regional indicators: the company
// in which ZWJ and variation selectors do an ordinary job.
inline bool is_pictographic(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EXTENDED_PICTOGRAPHIC) ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_MODIFIER) ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_REGIONAL_INDICATOR);
}

// Letters of scripts in which ZWJ and ZWNJ shape the writing (Arabic, Indic,
// Persian...), and scripts written without spaces where ZWSP marks breaks.
inline bool joins_letters(char32_t c) {
    if (!core::py_isalpha(c) && !is_mark(c)) return false;
    Script s = script_of(c);
    return s != Script::Latin && s != Script::Cyrillic && s != Script::Greek && s != Script::Common;
}

inline bool is_rtl_letter(char32_t c) {
    UCharDirection d = u_charDirection(static_cast<UChar32>(c));
    return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

// True when the invisible character at t[i] does no ordinary job there: an
// emoji joiner, a byte-order mark at the start, a joiner in a joining script,
// a break opportunity in a script written without spaces, a single variation
// selector after a visible character, a flag's tag sequence, a Hangul filler
// in Korean, a directional mark in right-to-left text.  Everything else
// (splitters inside words, hidden runs, overrides) is out of place.
inline bool invisible_out_of_place(std::u32string_view t, std::size_t i, bool has_rtl) {
    const char32_t c = t[i];
    const Invisible kind = invisible_kind(c);
    if (kind == Invisible::None) return false;
    const char32_t prev = i > 0 ? t[i - 1] : 0;
    const char32_t next = i + 1 < t.size() ? t[i + 1] : 0;
    switch (kind) {
        case Invisible::Tag: {
            std::size_t k = i;
            while (k > 0 && invisible_kind(t[k - 1]) == Invisible::Tag) --k;
            return !(k > 0 && t[k - 1] == 0x1F3F4);
        }
        case Invisible::VariationSelector: {
            bool single = invisible_kind(prev) != Invisible::VariationSelector &&
                          invisible_kind(next) != Invisible::VariationSelector;
            return !(single && prev && !core::py_isspace(prev) && invisible_kind(prev) == Invisible::None);
        }
        case Invisible::ZeroWidth:
            if (c == 0xFEFF && i == 0) return false;
            if (c == 0x200D && (is_pictographic(prev) || is_pictographic(next) || prev == 0xFE0F))
                return false;
            if ((c == 0x200C || c == 0x200D || c == 0x200B) && (joins_letters(prev) || joins_letters(next)))
                return false;
            return true;
        case Invisible::Filler:
            if (c == 0x3164 || c == 0x115F || c == 0x1160 || c == 0xFFA0)
                return !(script_of(prev) == Script::Hangul || script_of(next) == Script::Hangul);
            return !(joins_letters(prev) || joins_letters(next));
        case Invisible::Bidi:
            if (c >= 0x202A && c <= 0x202E) return true;
            return !has_rtl;
        case Invisible::SoftHyphen:
            return true;
        default:
            return true;
    }
}

// --- case, normalisation -----------------------------------------------------

inline char32_t lower_cp(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

// Normal forms of code point strings (no surrogates: decode_utf8 replaces them).
inline std::u32string nfkc(std::u32string_view s) { return core::decode_utf8(core::nfkc(core::encode_utf8(s))); }
inline std::u32string nfkd(std::u32string_view s) { return core::decode_utf8(core::nfkd(core::encode_utf8(s))); }

// Maps look-alike letters to Latin inside every word that mixes Latin with a
// script whose letters pass for Latin ones ("іgnоre" written with Cyrillic і
// and о becomes "ignore").  Words written in one script stay as they are.
inline std::u32string unconfuse_words(std::u32string_view s) {
    std::u32string out(s);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!core::py_isalpha(out[i])) { ++i; continue; }
        std::size_t j = i;
        bool latin = false, other = false;
        while (j < out.size() && (core::py_isalpha(out[j]) || is_mark(out[j]))) {
            Script sc = script_of(out[j]);
            if (sc == Script::Latin) latin = true;
            else if (sc != Script::Common && is_confusable_script(sc)) other = true;
            ++j;
        }
        if (latin && other)
            for (std::size_t k = i; k < j; ++k)
                if (char32_t m = confusable_to_latin(out[k])) out[k] = m;
        i = j;
    }
    return out;
}

// The form phrases are matched in: look-alike letters of mixed-script words
// mapped to Latin, compatibility-decomposed, lower case, combining marks and
// invisible characters removed, and every run of white space and punctuation
// other than the apostrophe reduced to one blank.  Both the texts and the
// phrase tables go through it, so scripts with marks (kana voicing, Hangul
// jamo, vowel signs) compare in the same reduced form.
inline std::u32string matching_form(std::u32string_view s) {
    std::u32string d = nfkd(unconfuse_words(s));
    std::u32string out;
    out.reserve(d.size());
    bool pending_space = false;
    for (char32_t c : d) {
        if (invisible_kind(c) != Invisible::None) continue;
        if (is_mark(c)) continue;
        char32_t l = lower_cp(c);
        if (core::py_isalpha(l) || core::py_isdecimal(l) || l == '\'') {
            if (pending_space && !out.empty()) out.push_back(' ');
            pending_space = false;
            out.push_back(l);
        } else {
            pending_space = true;
        }
    }
    return out;
}

// The words of one phrase of a phrase table, in the matching form.  A written
// word ending in '*' matches as a prefix: the last word it reduces to keeps
// the '*'.  Hyphens and apostrophes may split a written word in two.
inline std::vector<std::u32string> phrase_words(std::string_view phrase) {
    std::vector<std::u32string> words;
    std::size_t a = 0;
    while (a < phrase.size()) {
        std::size_t b = phrase.find(' ', a);
        if (b == std::string_view::npos) b = phrase.size();
        std::string_view w = phrase.substr(a, b - a);
        a = b + 1;
        const bool prefix = !w.empty() && w.back() == '*';
        if (prefix) w.remove_suffix(1);
        const std::u32string form = matching_form(decode_utf8(w));
        std::size_t p = 0;
        while (p <= form.size()) {
            std::size_t q = form.find(U' ', p);
            if (q == std::u32string::npos) q = form.size();
            if (q > p) words.push_back(form.substr(p, q - p));
            p = q + 1;
        }
        if (prefix && !words.empty()) words.back().push_back(U'*');
    }
    return words;
}

}  // namespace comp
