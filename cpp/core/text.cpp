// UTF-8 units, code point lengths and cuts, and the host's str methods.
#include "core/text.hpp"

#include <algorithm>
#include <stdexcept>

#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace core {

// --- UTF-8 units -------------------------------------------------------------

std::size_t utf8_unit(std::string_view s, std::size_t i, char32_t* cp) {
    // The cast matters where char is signed: a byte such as 0xE2 would otherwise be negative and
    // pass the ASCII test.
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        *cp = b;
        return 1;
    }
    // need is the number of continuation bytes the lead announces, v collects the payload bits,
    // and min is the smallest value that deserves this length, used below to reject overlong
    // forms.
    std::size_t need;
    char32_t v, min;
    if (b >= 0xC0 && b <= 0xDF) {
        need = 1, v = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2, v = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF7) {
        need = 3, v = b & 0x07, min = 0x10000;
    } else {  // a stray continuation byte, or F8..FF
        *cp = 0xFFFD;
        return 1;
    }
    // Takes continuation bytes until the announced number is reached, the text ends or another
    // kind of byte appears. E2 82 AC starts with v = 2, becomes 0x82 after the second byte and
    // 0x20AC after the third.
    std::size_t n = 1;
    while (n <= need && i + n < s.size() &&
           (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) {
        v = (v << 6) | (static_cast<unsigned char>(s[i + n]) & 0x3F);
        ++n;
    }
    // Too few continuation bytes, an overlong form (C0 AF gives 0x2F, below 0x80) or a value past
    // U+10FFFF. The bytes already taken are consumed as one unit, so E2 82 followed by 'A' gives
    // one U+FFFD of length 2, and then 'A'.
    if (n != need + 1 || v < min || v > 0x10FFFF) {
        *cp = 0xFFFD;
        return n;
    }
    *cp = v;  // surrogate values pass through; callers decide
    return n;
}

namespace {

inline bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Calls fn(byte_offset, byte_length, cp) for every unit of s.
template <class F>
void for_each_unit(std::string_view s, F&& fn) {
    std::size_t i = 0;
    // Terminates because utf8_unit returns at least 1, and the units cover s without gaps or
    // overlap.
    while (i < s.size()) {
        char32_t c;
        std::size_t n = utf8_unit(s, i, &c);
        fn(i, n, c);
        i += n;
    }
}

}  // namespace

// Counts units in one pass. ASCII bytes skip the decoder, which would return 1 for them as well,
// so the shortcut changes speed and not the result.
std::size_t cp_len(std::string_view s) {
    std::size_t count = 0, i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
        } else {
            char32_t c;
            i += utf8_unit(s, i, &c);
        }
        ++count;
    }
    return count;
}

// Walks index units from the start, so the cost grows with index. An index past the end stops at
// s.size(), which callers use to pass bounds larger than the real length.
std::size_t cp_to_byte(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    while (index > 0 && i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
        } else {
            char32_t c;
            i += utf8_unit(s, i, &c);
        }
        --index;
    }
    return i;
}

std::size_t byte_to_cp(std::string_view s, std::size_t offset) {
    offset = std::min(offset, s.size());
    std::size_t count = 0, i = 0;
    // An offset inside a unit counts that unit too: for a two-byte character at the start, offset
    // 1 gives 1, as does offset 2.
    while (i < offset) {
        char32_t c;
        i += utf8_unit(s, i, &c);
        ++count;
    }
    return count;
}

namespace {

// The host's slice index normalisation for a sequence of length len.
std::size_t slice_index(std::ptrdiff_t i, std::size_t len) {
    auto n = static_cast<std::ptrdiff_t>(len);
    // A negative index counts from the end; one that is still negative after adding the length
    // lies before the start and becomes 0. With len 5, -2 gives 3, -9 gives 0 and 8 gives 5.
    if (i < 0) i += n;
    if (i < 0) return 0;
    if (i > n) return len;
    return static_cast<std::size_t>(i);
}

}  // namespace

std::string cp_slice(std::string_view s, std::ptrdiff_t start, std::ptrdiff_t stop) {
    // Negative indices need the real length, which costs a pass over s. For the others the byte
    // size will do as an upper bound, since a unit takes at least one byte and cp_to_byte stops at
    // the end anyway.
    std::size_t len = (start < 0 || stop < 0) ? cp_len(s) : s.size();
    std::size_t a = slice_index(start, len), b = slice_index(stop, len);
    if (b <= a) return {};
    std::size_t ba = cp_to_byte(s, a);
    // The second walk starts at ba, so the prefix is not decoded again. For "aéb" with start 1 and
    // stop -1, len is 3, a is 1 and b is 2; ba is 1 and bb is 1 + 2 = 3, which yields "é".
    std::size_t bb = ba + cp_to_byte(s.substr(ba), b - a);
    return std::string(s.substr(ba, bb - ba));
}

std::string cp_slice_from(std::string_view s, std::ptrdiff_t start) {
    std::size_t len = start < 0 ? cp_len(s) : s.size();
    return std::string(s.substr(cp_to_byte(s, slice_index(start, len))));
}

std::string cp_cut(std::string_view s, std::ptrdiff_t n) { return cp_slice(s, 0, n); }

void append_utf8(std::string& out, char32_t c, bool keep_surrogates) {
    // Replacement comes before the length is chosen, so U+FFFD is written in its own three-byte
    // form.
    if (c > 0x10FFFF || (is_surrogate(c) && !keep_surrogates)) c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // The lead byte carries the length mark and the top bits, and each following byte six
        // more. U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string to_utf8(char32_t cp) {
    std::string out;
    append_utf8(out, cp);
    return out;
}

std::u32string decode_utf8(std::string_view s, bool keep_surrogates) {
    std::u32string out;
    // The byte count is an upper bound on the number of units, so the string does not grow while
    // it is filled.
    out.reserve(s.size());
    for_each_unit(s, [&](std::size_t, std::size_t, char32_t c) {
        out.push_back(is_surrogate(c) && !keep_surrogates ? U'\uFFFD' : c);
    });
    return out;
}

std::string encode_utf8(std::u32string_view s, bool keep_surrogates) {
    std::string out;
    // A lower bound: each code point takes one to four bytes, so non-ASCII text may still make the
    // string grow.
    out.reserve(s.size());
    for (char32_t c : s) append_utf8(out, c, keep_surrogates);
    return out;
}

bool is_valid_utf8(std::string_view s) {
    bool ok = true;
    for_each_unit(s, [&](std::size_t i, std::size_t n, char32_t c) {
        // U+FFFD from the decoder is ambiguous: it marks an ill-formed unit but may also be really
        // present in the text. Comparing the unit's own bytes with EF BF BD tells the two apart.
        if (is_surrogate(c) || (c == 0xFFFD && s.substr(i, n) != "\xEF\xBF\xBD")) ok = false;
    });
    return ok;
}

std::string sanitize_utf8(std::string_view s) {
    // Valid text is copied as it is; the decode and encode round trip is needed just for the rest.
    // There a surrogate unit, three bytes long, turns into a single U+FFFD.
    if (is_valid_utf8(s)) return std::string(s);
    return encode_utf8(decode_utf8(s));
}

// --- character properties ----------------------------------------------------

bool py_isspace(char32_t c) {
    // Besides tab to carriage return and the space, the four separators 0x1C to 0x1F count as
    // whitespace.
    if (c < 0x80) return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20);
    switch (c) {
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool py_isalpha(char32_t c) {
    // Setting bit 0x20 folds upper case onto lower case, so one range test covers both. The
    // neighbours stay outside: '@' becomes 0x60 and '[' becomes 0x7B.
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

bool py_isdecimal(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) == U_NT_DECIMAL;
}

bool py_isdigit(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    int t = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE);
    // Wider than py_isdecimal and narrower than py_isnumeric: superscript two (U+00B2) passes here
    // but is not decimal, while one half (U+00BD) is numeric only.
    return t == U_NT_DECIMAL || t == U_NT_DIGIT;
}

bool py_isnumeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool py_isalnum(char32_t c) { return py_isalpha(c) || py_isnumeric(c); }

bool is_word_cp(char32_t c) { return c == '_' || py_isalnum(c); }

bool is_cased_cp(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED); }

namespace {

bool has_lowercase(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}
bool has_uppercase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}
// Titlecase letters such as U+01C5 are a category apart from upper and lower case, which is why
// the predicates below test for them separately.
bool is_titlecase(char32_t c) { return c >= 0x80 && u_istitle(static_cast<UChar32>(c)); }
bool is_case_ignorable(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASE_IGNORABLE);
}

}  // namespace

// These two give the answer of py_isupper and py_islower for a single character, without building
// a string.
bool is_upper_cp(char32_t c) { return has_uppercase(c) && !has_lowercase(c) && !is_titlecase(c); }
bool is_lower_cp(char32_t c) { return has_lowercase(c) && !has_uppercase(c) && !is_titlecase(c); }

bool py_isspace(std::string_view s) {
    if (s.empty()) return false;
    bool all = true;
    // for_each_unit cannot stop early, so the rest of s is still walked after the first non-space;
    // the result stays false from then on.
    for_each_unit(s, [&](std::size_t, std::size_t, char32_t c) { all = all && py_isspace(c); });
    return all;
}

bool py_isupper(std::string_view s) {
    bool cased = false;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t c;
        i += utf8_unit(s, i, &c);
        // One lowercase or titlecase character settles the answer. Uncased characters are ignored
        // but do not suffice: "A1" is true and "1" is false.
        if (has_lowercase(c) || is_titlecase(c)) return false;
        if (!cased && has_uppercase(c)) cased = true;
    }
    return cased;
}

bool py_islower(std::string_view s) {
    bool cased = false;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t c;
        i += utf8_unit(s, i, &c);
        // The mirror image of py_isupper: here an uppercase or titlecase character ends the
        // search, and at least one lowercase character is required.
        if (has_uppercase(c) || is_titlecase(c)) return false;
        if (!cased && has_lowercase(c)) cased = true;
    }
    return cased;
}

// --- case mapping --------------------------------------------------------------

namespace {

// Selects the ICU call in map_full. Title applies to the single character passed in; finding where
// words start is left to the callers.
enum class Mapping { Lower, Upper, Title, Fold };

// The full mapping of one code point (root locale, no context), appended to out.
void map_full(char32_t c, Mapping how, std::u32string& out) {
    // ASCII is mapped by arithmetic, without ICU. Title behaves as Upper here, and Fold as Lower.
    if (c < 0x80) {
        if (how == Mapping::Upper || how == Mapping::Title) {
            out.push_back(c >= 'a' && c <= 'z' ? c - 32 : c);
        } else {
            out.push_back(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
        return;
    }
    const auto uc = static_cast<UChar32>(c);
    // Only cased characters have case mappings.  (The Changes_When_* properties
    // are no shortcut: they are defined on the NFD form, so a precomposed 'ǰ'
    // "does not change" when case-folded although its full folding is 'ǰ'.)
    if (is_surrogate(c) || !u_hasBinaryProperty(uc, UCHAR_CASED)) {
        out.push_back(c);
        return;
    }
    // ICU works on UTF-16, where one code point takes one or two units. The macro does no bounds
    // check, so src must have room for two.
    UChar src[2];
    int32_t srclen = 0;
    U16_APPEND_UNSAFE(src, srclen, uc);
    // One character may map to several, as 'ß' does to "SS" in upper case, hence a buffer much
    // larger than src.
    UChar dst[16];
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = 0;
    switch (how) {
        // The empty locale selects ICU's root rules, so the result does not depend on the default
        // locale of the machine. ICU sees one character without its neighbours, so final sigma has
        // to be settled in lower_at.
        case Mapping::Lower: n = u_strToLower(dst, 16, src, srclen, "", &err); break;
        case Mapping::Upper: n = u_strToUpper(dst, 16, src, srclen, "", &err); break;
        case Mapping::Fold: n = u_strFoldCase(dst, 16, src, srclen, U_FOLD_CASE_DEFAULT, &err); break;
        case Mapping::Title:
            // Titlecase just this one character: the whole string is one
            // "word" and nothing after its first character is lowered.
            n = icu::CaseMap::toTitle("",
                                      U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE |
                                          U_TITLECASE_NO_BREAK_ADJUSTMENT,
                                      nullptr, src, srclen, dst, 16, nullptr, err);
            break;
    }
    // On failure the character is kept unmapped, so no input character is lost.
    if (U_FAILURE(err) || n > 16) {
        out.push_back(c);
        return;
    }
    // U16_NEXT advances i by one or two units and joins surrogate pairs, so the output is in code
    // points again.
    for (int32_t i = 0; i < n;) {
        UChar32 m;
        U16_NEXT(dst, i, n, m);
        out.push_back(static_cast<char32_t>(m));
    }
}

// Greek capital sigma lowers to final sigma when it ends a word: preceded by
// a cased letter (skipping case-ignorable ones) and not followed by one.
char32_t lower_sigma(const std::u32string& s, std::size_t i) {
    // Looks backwards for the nearest character that is not case-ignorable. found tells it from
    // the case where the start of s was reached, when c may still hold an ignorable character.
    std::size_t j = i;
    char32_t c = 0;
    bool found = false;
    while (j > 0) {
        c = s[--j];
        if (!is_case_ignorable(c)) {
            found = true;
            break;
        }
    }
    bool final_sigma = found && is_cased_cp(c);
    // Looks forward in the same way. Reaching the end, possibly past ignorable characters, leaves
    // the sigma final, as does an uncased character; a cased one means the word goes on.
    if (final_sigma && i + 1 < s.size()) {
        std::size_t k = i + 1;
        for (; k < s.size(); ++k) {
            c = s[k];
            if (!is_case_ignorable(c)) break;
        }
        final_sigma = k == s.size() || !is_cased_cp(c);
    }
    // U+03C2 is the final form and U+03C3 the ordinary one. In "ΟΔΟΣ" the last letter follows a
    // cased one and ends the text, so it lowers to U+03C2.
    return final_sigma ? 0x3C2 : 0x3C3;
}

// Lowers s[i] with the full mapping, final sigma included.
void lower_at(const std::u32string& s, std::size_t i, std::u32string& out) {
    // Capital sigma is the one letter here whose lower case depends on its neighbours, so s must
    // be the whole source text and not a piece of it.
    if (s[i] == 0x3A3) {
        out.push_back(lower_sigma(s, i));
    } else {
        map_full(s[i], Mapping::Lower, out);
    }
}

bool all_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace

std::string py_lower(std::string_view s) {
    // Pure ASCII needs neither decoding nor ICU, and its length cannot change.
    if (all_ascii(s)) {
        std::string out(s);
        for (char& ch : out)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
        return out;
    }
    // Surrogates are kept in both directions, here and in the encoding below, so such units come
    // out with the bytes they had. Other ill-formed units come out as U+FFFD.
    std::u32string in = decode_utf8(s, true), out;
    out.reserve(in.size());
    // lower_at reads its context from in and not from out, whose indices may drift apart once a
    // character maps to several.
    for (std::size_t i = 0; i < in.size(); ++i) lower_at(in, i, out);
    return encode_utf8(out, true);
}

std::string py_upper(std::string_view s) {
    if (all_ascii(s)) {
        std::string out(s);
        for (char& ch : out)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        return out;
    }
    std::u32string in = decode_utf8(s, true), out;
    out.reserve(in.size());
    // Upper-casing needs no context, so each character is mapped by itself; the result can be
    // longer than the input.
    for (char32_t c : in) map_full(c, Mapping::Upper, out);
    return encode_utf8(out, true);
}

std::string py_casefold(std::string_view s) {
    std::u32string in = decode_utf8(s, true), out;
    out.reserve(in.size());
    // Folding has no special case for sigma: the final and the ordinary form both fold to U+03C3,
    // so they compare equal.
    for (char32_t c : in) map_full(c, Mapping::Fold, out);
    return encode_utf8(out, true);
}

std::string py_title(std::string_view s) {
    std::u32string in = decode_utf8(s, true), out;
    out.reserve(in.size());
    bool previous_is_cased = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A word starts after any uncased character, not just after a space. In "it's" the
        // apostrophe is uncased, so the result is "It'S".
        if (previous_is_cased) {
            lower_at(in, i, out);
        } else {
            map_full(in[i], Mapping::Title, out);
        }
        // Taken from the source character, since the mapping may have appended several.
        previous_is_cased = is_cased_cp(in[i]);
    }
    return encode_utf8(out, true);
}

std::string py_capitalize(std::string_view s) {
    std::u32string in = decode_utf8(s, true), out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Index 0 is titlecased and not upper-cased, which differs for digraphs such as U+01C6: it
        // becomes U+01C5 and not U+01C4.
        if (i == 0) {
            map_full(in[i], Mapping::Title, out);
        } else {
            lower_at(in, i, out);
        }
    }
    return encode_utf8(out, true);
}

std::string py_swapcase(std::string_view s) {
    std::u32string in = decode_utf8(s, true), out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        // The properties of the source character pick the direction. A titlecase letter has
        // neither of them and is copied as it is.
        if (has_uppercase(c)) {
            lower_at(in, i, out);
        } else if (has_lowercase(c)) {
            map_full(c, Mapping::Upper, out);
        } else {
            out.push_back(c);
        }
    }
    return encode_utf8(out, true);
}

// --- strip and split -------------------------------------------------------------

namespace {

// One unit of a text: its byte position and length there, and the decoded value. Predicates look
// at cp, while results are cut by pos and len.
struct Unit {
    std::size_t pos, len;
    char32_t cp;
};

std::vector<Unit> units_of(std::string_view s) {
    std::vector<Unit> u;
    // Enough room for any text, as there are no more units than bytes.
    u.reserve(s.size());
    for_each_unit(s, [&](std::size_t i, std::size_t n, char32_t c) { u.push_back({i, n, c}); });
    return u;
}

template <class Pred>
std::string strip_if(std::string_view s, bool left, bool right, Pred&& drop) {
    std::vector<Unit> u = units_of(s);
    // The kept range is [a, b) in units. The left side is trimmed first and the right side stops
    // at a, so text that is dropped entirely ends with a == b.
    std::size_t a = 0, b = u.size();
    if (left)
        while (a < b && drop(u[a].cp)) ++a;
    if (right)
        while (b > a && drop(u[b - 1].cp)) --b;
    // Needed before the cut below, which would read u[b - 1] of an empty range.
    if (a == b) return {};
    // Cut from the original bytes and not encoded anew, so ill-formed units inside the result
    // survive unchanged.
    return std::string(s.substr(u[a].pos, u[b - 1].pos + u[b - 1].len - u[a].pos));
}

// Predicate for strip_if that searches the decoded characters one by one, in time proportional to
// their number. An empty set matches nothing, so nothing is stripped.
struct CharSet {
    std::u32string chars;
    explicit CharSet(std::string_view s) : chars(decode_utf8(s, true)) {}
    bool operator()(char32_t c) const { return chars.find(c) != std::u32string::npos; }
};

// Gives the character overload of py_isspace a name of its own; the overloaded name could not be
// passed to a template parameter.
bool space_pred(char32_t c) { return py_isspace(c); }

}  // namespace

std::string py_strip(std::string_view s) { return strip_if(s, true, true, space_pred); }
std::string py_lstrip(std::string_view s) { return strip_if(s, true, false, space_pred); }
std::string py_rstrip(std::string_view s) { return strip_if(s, false, true, space_pred); }
std::string py_strip(std::string_view s, std::string_view chars) {
    return strip_if(s, true, true, CharSet(chars));
}
std::string py_lstrip(std::string_view s, std::string_view chars) {
    return strip_if(s, true, false, CharSet(chars));
}
std::string py_rstrip(std::string_view s, std::string_view chars) {
    return strip_if(s, false, true, CharSet(chars));
}

std::vector<std::string> py_split(std::string_view s, std::ptrdiff_t maxsplit) {
    std::vector<std::string> out;
    std::vector<Unit> u = units_of(s);
    const std::size_t n = u.size();
    // Needs a < b, because it reads u[b - 1]; both callers make sure of that.
    auto piece = [&](std::size_t a, std::size_t b) {  // units [a, b)
        out.emplace_back(s.substr(u[a].pos, u[b - 1].pos + u[b - 1].len - u[a].pos));
    };
    std::size_t i = 0;
    // A negative limit means no limit. PTRDIFF_MAX stands in for it, as a text cannot have that
    // many parts.
    std::ptrdiff_t left = maxsplit < 0 ? PTRDIFF_MAX : maxsplit;
    while (left-- > 0) {
        while (i < n && py_isspace(u[i].cp)) ++i;
        if (i == n) break;
        // Unit j is known not to be a space, so the scan can start after it and the piece has at
        // least one unit.
        std::size_t j = i++;
        while (i < n && !py_isspace(u[i].cp)) ++i;
        piece(j, i);
    }
    // For " a b c " with maxsplit 1 the loop yields "a", and this part adds "b c " with its
    // trailing space. If the loop used up the text, i equals n and nothing is added.
    if (i < n) {  // maxsplit reached: the rest, leading whitespace skipped
        while (i < n && py_isspace(u[i].cp)) ++i;
        if (i != n) piece(i, n);
    }
    return out;
}

std::vector<std::string> py_split(std::string_view s, std::string_view sep, std::ptrdiff_t maxsplit) {
    // An empty separator would be found at start each time without moving forward.
    if (sep.empty()) throw std::invalid_argument("empty separator");
    std::vector<std::string> out;
    std::ptrdiff_t left = maxsplit < 0 ? PTRDIFF_MAX : maxsplit;
    std::size_t start = 0;
    while (left-- > 0) {
        // Searching bytes is enough: in valid UTF-8 an encoded character cannot match in the
        // middle of another one.
        std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) break;
        out.emplace_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    // The remainder is added even when empty, so there is one part more than separators used: "a,"
    // gives "a" and "", and an empty s gives one empty part.
    out.emplace_back(s.substr(start));
    return out;
}

std::vector<std::string> py_splitlines(std::string_view s) {
    auto is_break = [](char32_t c) {
        return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x1C || c == 0x1D ||
               c == 0x1E || c == 0x85 || c == 0x2028 || c == 0x2029;
    };
    std::vector<std::string> out;
    std::vector<Unit> u = units_of(s);
    const std::size_t n = u.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i;
        while (i < n && !is_break(u[i].cp)) ++i;
        std::size_t eol = i;
        // CR followed by LF is one line break and is skipped as a pair, otherwise an empty line
        // would appear between them.
        if (i < n) i += (u[i].cp == 0x0D && i + 1 < n && u[i + 1].cp == 0x0A) ? 2 : 1;
        std::size_t a = j < n ? u[j].pos : s.size();
        std::size_t b = eol < n ? u[eol].pos : s.size();
        // The text without its line break. Since the loop ends at n, a final break adds no empty
        // line: "a\r\nb\n" gives "a" and "b", and an empty s gives no lines.
        out.emplace_back(s.substr(a, b - a));
    }
    return out;
}

// --- search and build ------------------------------------------------------------

std::string replace_all(std::string_view s, std::string_view old, std::string_view repl,
                        std::ptrdiff_t count) {
    std::ptrdiff_t left = count < 0 ? PTRDIFF_MAX : count;
    std::string out;
    if (old.empty()) {
        // The host inserts `repl` before every code point and at the end.
        std::size_t i = 0;
        // One insertion per turn, each followed by one unit of s. With "-" as repl, "ab" becomes
        // "-a-b-"; a count of 1 leaves the loop early and gives "-ab".
        while (left > 0 && i <= s.size()) {
            out.append(repl);
            --left;
            // The insertion at the end has just been made, and there is no unit left to decode at
            // i.
            if (i == s.size()) return out;
            char32_t c;
            std::size_t n = utf8_unit(s, i, &c);
            out.append(s.substr(i, n));
            i += n;
        }
        // Reached when count runs out first; copies what has not been visited yet.
        out.append(s.substr(std::min(i, s.size())));
        return out;
    }
    std::size_t start = 0;
    while (left-- > 0) {
        std::size_t at = s.find(old, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start));
        out.append(repl);
        // Continues behind the match in s, so inserted text is not searched again and a repl that
        // contains old cannot cause a loop.
        start = at + old.size();
    }
    out.append(s.substr(start));
    return out;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool ends_with(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

std::ptrdiff_t py_find(std::string_view s, std::string_view sub) {
    std::size_t at = s.find(sub);
    if (at == std::string_view::npos) return -1;
    // The search works in bytes, so its result is converted: in "éa" the 'a' is at byte 2 but at
    // index 1.
    return static_cast<std::ptrdiff_t>(byte_to_cp(s, at));
}

std::size_t py_count(std::string_view s, std::string_view sub) {
    // An empty sub matches before each code point and at the end; the loop below would not move
    // forward with it.
    if (sub.empty()) return cp_len(s) + 1;
    std::size_t n = 0, start = 0;
    while ((start = s.find(sub, start)) != std::string_view::npos) {
        ++n;
        // Skips the whole match, so matches do not overlap: "aa" occurs twice in "aaaa".
        start += sub.size();
    }
    return n;
}

}  // namespace core
