// unicodedata answers through ICU: normalisation forms, names, categories.
#include "core/text.hpp"

#include <array>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace core {

namespace {

// Lone surrogates survive the round trip through UTF-16, as they do in the host.
icu::UnicodeString to_icu(std::string_view s) {
    icu::UnicodeString u;
    for (char32_t c : decode_utf8(s, true)) u.append(static_cast<UChar32>(c));
    return u;
}

// Steps by code point, not by UTF-16 unit: the pair D83D DE00 is read once as U+1F600 and the
// index moves on by two.
std::string from_icu(const icu::UnicodeString& u) {
    std::string out;
    // Only a starting size: U+00E9 is one UTF-16 unit but two UTF-8 bytes, so the string may still
    // grow.
    out.reserve(static_cast<std::size_t>(u.length()));
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1))
        append_utf8(out, static_cast<char32_t>(u.char32At(i)), true);
    return out;
}

enum class Form { NFC, NFD, NFKC, NFKD };

// When ICU reports a failure the input comes back unchanged, so a caller cannot tell that case
// from text that was already normalised.
std::string normalize(std::string_view s, Form form) {
    bool ascii = true;
    for (char ch : s) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    if (ascii) return std::string(s);  // ASCII is invariant under every form
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* n = nullptr;
    switch (form) {
        case Form::NFC: n = icu::Normalizer2::getNFCInstance(err); break;
        case Form::NFD: n = icu::Normalizer2::getNFDInstance(err); break;
        case Form::NFKC: n = icu::Normalizer2::getNFKCInstance(err); break;
        case Form::NFKD: n = icu::Normalizer2::getNFKDInstance(err); break;
    }
    if (U_FAILURE(err) || n == nullptr) return std::string(s);
    icu::UnicodeString out = n->normalize(to_icu(s), err);
    if (U_FAILURE(err)) return std::string(s);
    return from_icu(out);
}

}  // namespace

std::string nfc(std::string_view s) { return normalize(s, Form::NFC); }
std::string nfd(std::string_view s) { return normalize(s, Form::NFD); }
std::string nfkc(std::string_view s) { return normalize(s, Form::NFKC); }
std::string nfkd(std::string_view s) { return normalize(s, Form::NFKD); }

namespace {

// The host's unicodedata derives names only for Hangul syllables and CJK
// unified ideographs; the Tangut ideographs, listed as ranges in the Unicode
// data, have no name there.
bool host_has_name(std::string_view name) { return !name.starts_with("TANGUT IDEOGRAPH-"); }

}  // namespace

// An empty result stands for every kind of "no name": out of range, unnamed in ICU, or withheld by
// host_has_name.
std::string char_name(char32_t cp) {
    if (cp > 0x10FFFF) return {};
    char buf[128];
    UErrorCode err = U_ZERO_ERROR;
    // ICU returns the length without the terminator, and the string is built from that length. A
    // name that does not fit in buf sets a failure code and so yields an empty result, not a cut
    // name.
    int32_t n = u_charName(static_cast<UChar32>(cp), U_UNICODE_CHAR_NAME, buf, sizeof buf, &err);
    if (U_FAILURE(err) || n <= 0) return {};
    std::string name(buf, static_cast<std::size_t>(n));
    return host_has_name(name) ? name : std::string();
}

std::optional<char32_t> char_lookup(std::string_view name) {
    if (name.empty() || name.size() > 200) return std::nullopt;
    // The copy is upper-cased in place and gives ICU the NUL-terminated string it needs. Only
    // ASCII letters change ('a' is 97, 97 - 32 is 'A'), and this must come before host_has_name,
    // whose prefix is in capitals.
    std::string key(name);
    for (char& ch : key)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    if (!host_has_name(key)) return std::nullopt;
    for (UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS}) {
        // Fresh for each choice: ICU functions return at once when handed a failed code, so a miss
        // among the character names would otherwise stop the alias lookup.
        UErrorCode err = U_ZERO_ERROR;
        UChar32 c = u_charFromName(choice, key.c_str(), &err);
        if (U_SUCCESS(err) && c >= 0) return static_cast<char32_t>(c);
    }
    return std::nullopt;
}

std::string_view category(char32_t cp) {
    // Indexed by the value of u_charType, so the order must follow ICU's UCharCategory: 'A' has
    // type 1 and gives "Lu", an unassigned code point has type 0 and gives "Cn".
    static constexpr std::array<std::string_view, U_CHAR_CATEGORY_COUNT> names = {
        "Cn", "Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Me", "Mc", "Nd", "Nl", "No", "Zs", "Zl", "Zp",
        "Cc", "Cf", "Co", "Cs", "Pd", "Ps", "Pe", "Pc", "Po", "Sm", "Sc", "Sk", "So", "Pi", "Pf"};
    if (cp > 0x10FFFF) return "Cn";
    auto t = static_cast<std::size_t>(u_charType(static_cast<UChar32>(cp)));
    return t < names.size() ? names[t] : std::string_view("Cn");
}

}  // namespace core
