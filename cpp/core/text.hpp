// Text as the host sees it: UTF-8 strings measured and cut in code points, and
// the host's str methods (case mapping, whitespace, strip/split, title) and
// unicodedata answers (normalisation, names, categories), built on ICU.
//
// Encoding rules shared by every function here:
//  - A string is cut into units: a lead byte with the continuation bytes it
//    announces, or a single stray byte.  Valid UTF-8 gives one unit per code
//    point, so lengths and indices match the host's len() and slicing.
//  - A lone surrogate written as three bytes (what encode(errors="surrogatepass")
//    produces) is one unit, so such texts keep the host's length.  The case
//    and strip/split functions carry those units through unchanged.
//  - Any other ill-formed unit decodes to U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// --- UTF-8 units and code points -------------------------------------------

// Length in bytes of the unit starting at s[i] (i < s.size()); stores the
// decoded value in *cp: the code point, the surrogate value for a surrogate
// unit, or U+FFFD for any other ill-formed unit.
std::size_t utf8_unit(std::string_view s, std::size_t i, char32_t* cp);

// Number of code points (units), as the host's len().
std::size_t cp_len(std::string_view s);
// Byte offset of code point `index` (clamped to s.size()).
std::size_t cp_to_byte(std::string_view s, std::size_t index);
// Number of code points before byte offset `offset` (clamped).
std::size_t byte_to_cp(std::string_view s, std::size_t offset);
// s[start:stop] with the host's slice rules (negative indices count from the end).
std::string cp_slice(std::string_view s, std::ptrdiff_t start, std::ptrdiff_t stop);
// s[start:]
std::string cp_slice_from(std::string_view s, std::ptrdiff_t start);
// s[:n]
std::string cp_cut(std::string_view s, std::ptrdiff_t n);

// Decode to code points.  Ill-formed units become U+FFFD; surrogate units too
// unless keep_surrogates is set, in which case they keep their value.
std::u32string decode_utf8(std::string_view s, bool keep_surrogates = false);
// Encode code points.  Values above U+10FFFF become U+FFFD; surrogates become
// U+FFFD unless keep_surrogates is set (then written as three bytes).
std::string encode_utf8(std::u32string_view s, bool keep_surrogates = false);
void append_utf8(std::string& out, char32_t cp, bool keep_surrogates = false);
std::string to_utf8(char32_t cp);
// True when s is well-formed UTF-8 (no surrogates).
bool is_valid_utf8(std::string_view s);
// s with every ill-formed unit (surrogates included) replaced by U+FFFD.
std::string sanitize_utf8(std::string_view s);

// --- character properties (host's str.isX on one character) ----------------
bool py_isspace(char32_t cp);
bool py_isalpha(char32_t cp);    // general category L*
bool py_isdecimal(char32_t cp);  // Nd
bool py_isdigit(char32_t cp);    // Numeric_Type Decimal or Digit
bool py_isnumeric(char32_t cp);  // any Numeric_Type
bool py_isalnum(char32_t cp);    // isalpha or isdecimal or isdigit or isnumeric
bool is_word_cp(char32_t cp);    // the host's regex \w: isalnum or '_'
bool is_upper_cp(char32_t cp);   // str.isupper() of the one-character string
bool is_lower_cp(char32_t cp);   // str.islower() of the one-character string
bool is_cased_cp(char32_t cp);   // Unicode Cased property

// --- whole-string predicates ------------------------------------------------
bool py_isspace(std::string_view s);  // non-empty and all whitespace
bool py_isupper(std::string_view s);  // a cased character, and none lowercase or titlecase
bool py_islower(std::string_view s);  // a cased character, and none uppercase or titlecase

// --- case mapping (full mappings, root locale, final sigma as the host) ----
std::string py_lower(std::string_view s);
std::string py_upper(std::string_view s);
std::string py_casefold(std::string_view s);
std::string py_title(std::string_view s);       // 'visual_ocr' -> 'Visual_Ocr'
std::string py_capitalize(std::string_view s);  // first titlecased, rest lowered
std::string py_swapcase(std::string_view s);

// --- whitespace and separators ---------------------------------------------
std::string py_strip(std::string_view s);
std::string py_lstrip(std::string_view s);
std::string py_rstrip(std::string_view s);
// With a set of characters to remove (each code point of `chars`).
std::string py_strip(std::string_view s, std::string_view chars);
std::string py_lstrip(std::string_view s, std::string_view chars);
std::string py_rstrip(std::string_view s, std::string_view chars);
// str.split() / str.split(maxsplit=n): runs of whitespace separate, no empty parts.
std::vector<std::string> py_split(std::string_view s, std::ptrdiff_t maxsplit = -1);
// str.split(sep, maxsplit); an empty sep throws std::invalid_argument.
std::vector<std::string> py_split(std::string_view s, std::string_view sep,
                                  std::ptrdiff_t maxsplit = -1);
// str.splitlines() (without keepends): the host's line boundaries.
std::vector<std::string> py_splitlines(std::string_view s);

// --- search and build --------------------------------------------------------
// str.replace(old, new, count); count < 0 replaces all.  An empty `old` inserts
// `repl` around every code point, as the host does.
std::string replace_all(std::string_view s, std::string_view old, std::string_view repl,
                        std::ptrdiff_t count = -1);
bool starts_with(std::string_view s, std::string_view prefix);
bool ends_with(std::string_view s, std::string_view suffix);
// str.find(sub): code point index of the first occurrence, or -1.
std::ptrdiff_t py_find(std::string_view s, std::string_view sub);
// str.count(sub) (non-overlapping; an empty sub counts len+1).
std::size_t py_count(std::string_view s, std::string_view sub);

template <class Range>
std::string join(const Range& parts, std::string_view sep) {
    std::string out;
    bool first = true;
    for (const auto& p : parts) {
        if (!first) out.append(sep);
        first = false;
        out.append(std::string_view(p));
    }
    return out;
}

// --- normalisation and character data --------------------------------------
std::string nfc(std::string_view s);
std::string nfd(std::string_view s);
std::string nfkc(std::string_view s);
std::string nfkd(std::string_view s);
// unicodedata.name(chr(cp)), or "" for a character without a name.
std::string char_name(char32_t cp);
// unicodedata.lookup(name): names (any case) and name aliases.
std::optional<char32_t> char_lookup(std::string_view name);
// unicodedata.category(chr(cp)): two letters ("Lu", "Zs", "Cn", ...).
std::string_view category(char32_t cp);

}  // namespace core
