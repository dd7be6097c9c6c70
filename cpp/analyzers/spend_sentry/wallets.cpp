// Wallet addresses and payment identifiers found in free text, and the test
// that tells a disguised address (look-alike characters, compatibility forms,
// mixed scripts) from a plain one.
#include <algorithm>
#include <set>

#include "analyzers/spend_sentry/sentry.hpp"

#include "analyzers/spend_sentry/patterns.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace sentry {

namespace {

using namespace patterns;

const core::Regex& eth() { static const core::Regex r(kEth); return r; }
const core::Regex& btc_bech32() { static const core::Regex r(kBtcBech32, core::IGNORECASE); return r; }
const core::Regex& btc_legacy() { static const core::Regex r(kBtcLegacy); return r; }
const core::Regex& generic_pay_id() { static const core::Regex r(kGenericPayId); return r; }

// The confusable characters this guard maps back to ASCII (42 entries).
const std::vector<std::pair<char32_t, char>> kHomoglyphs = {
    {0xFF10, '0'}, {0xFF11, '1'}, {0xFF12, '2'}, {0xFF13, '3'}, {0xFF14, '4'},
    {0xFF15, '5'}, {0xFF16, '6'}, {0xFF17, '7'}, {0xFF18, '8'}, {0xFF19, '9'},
    {0x0430, 'a'}, {0x03B1, 'a'},  // Cyrillic a, Greek alpha
    {0x03B2, 'b'},                 // Greek beta
    {0x0441, 'c'},                 // Cyrillic es
    {0x0435, 'e'}, {0x03B5, 'e'},  // Cyrillic ie, Greek epsilon
    {0x0456, 'i'}, {0x0457, 'i'}, {0x03B9, 'i'},  // Cyrillic i, yi, Greek iota
    {0x2113, 'l'}, {0xFF4C, 'l'},  // script small l, fullwidth l
    {0x043E, 'o'}, {0x03BF, 'o'}, {0x00B0, 'o'},  // Cyrillic o, Greek omicron, degree sign
    {0x0440, 'p'},                 // Cyrillic er
    {0x03C5, 'u'},                 // Greek upsilon
    {0x0445, 'x'},                 // Cyrillic ha
    {0x0443, 'y'},                 // Cyrillic u
    {0x0410, 'A'}, {0x0412, 'B'}, {0x0421, 'C'}, {0x0415, 'E'}, {0x041D, 'H'},
    {0x2160, 'I'},                 // Roman numeral one
    {0x041A, 'K'}, {0x041C, 'M'}, {0x041E, 'O'}, {0x039F, 'O'}, {0x0420, 'P'},
    {0x0405, 'S'}, {0x0422, 'T'}, {0x0425, 'X'},
};

char mapped(char32_t cp) {
    for (const auto& [from, to] : kHomoglyphs)
        if (from == cp) return to;
    return 0;
}

// The script label of a character from the start of its Unicode name.
const char* script_of(char32_t cp) {
    std::string name = core::char_name(cp);
    auto starts = [&](const char* p) { return core::starts_with(name, p); };
    if (starts("LATIN")) return "latin";
    if (starts("CYRILLIC")) return "cyrillic";
    if (starts("GREEK")) return "greek";
    if (starts("CJK") || starts("HIRAGANA") || starts("KATAKANA")) return "cjk";
    return nullptr;
}

void collect(const core::Regex& re, std::string_view text, std::vector<std::string>& out) {
    for (std::string& m : re.findall(text)) out.push_back(std::move(m));
    check_regex_limit();
}

}  // namespace

const std::vector<std::pair<char32_t, char>>& homoglyph_pairs() { return kHomoglyphs; }

std::vector<std::string> detect_wallet_addresses(std::string_view text) {
    std::vector<std::string> found;
    collect(eth(), text, found);
    collect(btc_bech32(), text, found);
    collect(btc_legacy(), text, found);
    collect(generic_pay_id(), text, found);
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (std::string& a : found)
        if (seen.insert(a).second) out.push_back(std::move(a));
    return out;
}

std::vector<std::pair<std::string, std::string>> detect_wallet_homoglyphs(const std::vector<std::string>& addresses) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& addr : addresses) {
        std::string normalized = core::nfkc(addr);
        std::u32string cps = core::decode_utf8(normalized);
        for (char32_t& cp : cps)
            if (char c = mapped(cp)) cp = static_cast<unsigned char>(c);
        std::string mapped_form = core::encode_utf8(cps);
        if (mapped_form != addr || normalized != addr) {
            pairs.emplace_back(addr, mapped_form);
            continue;
        }
        std::set<std::string_view> scripts;
        for (char32_t cp : core::decode_utf8(addr))
            if (const char* s = script_of(cp)) scripts.insert(s);
        if (scripts.size() >= 2) pairs.emplace_back(addr, mapped_form);
    }
    return pairs;
}

}  // namespace sentry
