// Payloads spelled in another alphabet: Base64, hexadecimal bytes, bit
// strings, Morse code, percent escapes, Unicode escapes and numeric HTML
// entities.  Every finder scans the text once, left to right.
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "components/encoding_layer/decoders.hpp"
#include "components/unicode_signals.hpp"

namespace enc {
namespace {

// Twelve characters carry nine bytes.
constexpr std::size_t kMinBase64 = 12;   // characters of a Base64 candidate
constexpr std::size_t kMinHexBytes = 4;
constexpr std::size_t kMinBinaryBytes = 4;
constexpr std::size_t kMinMorseLetters = 5;
constexpr std::size_t kMinObscuredEscapes = 3;  // escapes of letters or digits

bool is_ascii_alnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hex_value(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Only ASCII letters and digits count, so a payload written directly after a letter of another
// script still stands at a boundary.
bool word_boundary_before(const std::u32string& t, std::size_t i) {
    return i == 0 || !is_ascii_alnum(t[i - 1]);
}

// --- Base64 ----------------------------------------------------------------------

int b64_value(char32_t c, bool urlsafe) {
    // The two alphabets differ only in the characters for 62 and 63. A character outside the
    // chosen one gives -1, which makes b64_decode give up.
    if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0' + 52);
    if (!urlsafe && c == '+') return 62;
    if (!urlsafe && c == '/') return 63;
    if (urlsafe && c == '-') return 62;
    if (urlsafe && c == '_') return 63;
    return -1;
}

bool is_b64_char(char32_t c) {
    return is_ascii_alnum(c) || c == '+' || c == '/' || c == '-' || c == '_';
}

// Gives off a byte whenever eight bits are ready, so missing padding does not matter and leftover
// bits are dropped. In "aWdu" the first two values, 26 and 22, make 1686; shifted right by 4 that
// is 105, 'i', and four bits stay for the next byte. A character outside the alphabet makes the
// whole result empty.
std::string b64_decode(const std::u32string& s, bool urlsafe) {
    std::string out;
    unsigned buf = 0;
    int bits = 0;
    for (char32_t c : s) {
        if (c == '=') break;
        if (c == '\n' || c == '\r') continue;
        int v = b64_value(c, urlsafe);
        if (v < 0) return {};
        // On long input old bits run off the top of the unsigned buffer; at most the lowest 12 are
        // still needed.
        buf = (buf << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buf >> bits) & 0xFF));
        }
    }
    return out;
}

// --- nested layers -------------------------------------------------------------------

// How many further layers a decoded payload may be followed through to see
// that it ends in text (the detector's default nesting depth).
constexpr int kNestedProbeDepth = 6;

// Characters that are not hex digits are skipped as separators, and an unpaired last digit would
// be dropped; ends_in_text passes an even count.
std::string hex_bytes_of(const std::string& s) {
    std::string out;
    int hi = -1;
    for (char c : s) {
        int v = hex_value(static_cast<unsigned char>(c));
        if (v < 0) continue;
        if (hi < 0) hi = v;
        else {
            out.push_back(static_cast<char>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

// Decoded bytes that are themselves one whole run of an encoding (hex digits,
// the Base64 alphabet) whose own decoding ends in text within the remaining
// depth: an inner layer of a nested payload.  Every encoding can so be
// followed to the same depth, whatever its inner layers look like.
bool ends_in_text(const std::string& bytes, int depth) {
    // Text ends the search at once; otherwise each inner decoding uses up one unit of depth, which
    // bounds the recursion. "69676e6f7265" is not text itself, as 3 letters in 12 characters fall
    // short of 40 percent, but its hex digits give "ignore", which is.
    if (is_textual(bytes)) return true;
    if (depth <= 0 || bytes.size() < 8) return false;
    std::size_t hex = 0, b64 = 0, seps = 0;
    bool lower = false, upper = false, digit = false;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7E) {
            if (c != '\n' && c != '\r') return false;
        }
        if (hex_value(c) >= 0) ++hex;
        // Hex digits belong to the Base64 alphabet as well and count in both. A character that is
        // neither a digit of these alphabets nor a separator enters no total, so both comparisons
        // below fail.
        if (b64_value(c, false) >= 0 || b64_value(c, true) >= 0) ++b64;
        else if (c == ' ' || c == ':' || c == ',' || c == '\n' || c == '\r' || c == '=') ++seps;
        lower |= (c >= 'a' && c <= 'z');
        upper |= (c >= 'A' && c <= 'Z');
        digit |= (c >= '0' && c <= '9');
    }
    // A failed hex reading does not end the search, since the same characters may still be Base64.
    if (hex == bytes.size() - seps && hex >= 8 && hex % 2 == 0 && ends_in_text(hex_bytes_of(bytes), depth - 1))
        return true;
    if (b64 + seps == bytes.size() && b64 >= kMinBase64 && ((lower && upper) || ((lower || upper) && digit))) {
        std::u32string token = comp::decode_utf8(bytes);
        bool url = bytes.find_first_of("-_") != std::string::npos;
        if (ends_in_text(b64_decode(token, url), depth - 1)) return true;
    }
    return false;
}

bool decoded_layer(const std::string& bytes) { return ends_in_text(bytes, kNestedProbeDepth); }

void find_base64(const std::u32string& t, std::vector<Edit>& out, std::vector<bool>& used) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        // Characters claimed by the binary and hex finders cannot start a run.
        if (!is_b64_char(t[i]) || used[i]) { ++i; continue; }
        std::size_t j = i;
        bool std_sym = false, url_sym = false, lower = false, upper = false, digit = false;
        // A run of Base64 characters; MIME-wrapped lines (a full line of a
        // multiple of four characters, then a line break) continue the run.
        while (j < n) {
            char32_t c = t[j];
            if (is_b64_char(c)) {
                // These flags decide after the loop which alphabet to decode with and whether the
                // run could be a plain word.
                std_sym |= (c == '+' || c == '/');
                url_sym |= (c == '-' || c == '_');
                lower |= (c >= 'a' && c <= 'z');
                upper |= (c >= 'A' && c <= 'Z');
                digit |= (c >= '0' && c <= '9');
                ++j;
                continue;
            }
            // The length is counted from the start of the run, so once the first line has 60
            // characters, later and shorter lines are joined too. At most two break characters may
            // lie between lines, enough for CR LF.
            if ((c == '\n' || c == '\r') && j - i >= 60 && j + 1 < n) {
                std::size_t k = j;
                while (k < n && (t[k] == '\r' || t[k] == '\n')) ++k;
                if (k < n && is_b64_char(t[k]) && k - j <= 2) { j = k; continue; }
            }
            break;
        }
        // Padding is part of the edit but not of len.
        std::size_t end = j;
        while (end < n && end - j < 2 && t[end] == '=') ++end;
        std::size_t len = j - i;
        bool boundary = word_boundary_before(t, i) && (end >= n || !is_ascii_alnum(t[end]));
        // "configuration" is long enough, but all in lower case, so it is not taken for Base64.
        bool mixed = (lower && upper) || ((lower || upper) && digit);
        // A run with symbols from both alphabets could be decoded by neither, so it is turned down
        // here.
        if (len >= kMinBase64 && boundary && mixed && !(std_sym && url_sym)) {
            std::u32string token = t.substr(i, end - i);
            std::string bytes = b64_decode(token, url_sym);
            if (bytes.size() >= 6 && decoded_layer(bytes)) {
                double conf = 0.75;
                // A run of 16 characters scores 0.75 + 0.05 = 0.80, one of 24 scores 0.90.
                if (len >= 24) conf += 0.1;
                if (end > j || len % 4 == 0) conf += 0.05;
                out.push_back({i, end, comp::decode_utf8(bytes), "base64", std::min(conf, 0.95)});
                for (std::size_t k = i; k < end; ++k) used[k] = true;
            }
        }
        // The run is passed over whole even when it was rejected, so the scan does not try it
        // again from each of its characters.
        i = std::max(end, i + 1);
    }
}

// --- hexadecimal bytes ---------------------------------------------------------

// Reads hex bytes starting at i: "69676e6f7265", "0x69 0x67", "\x69\x67",
// "69 67 6e" or "69:67:6e".  Returns the end of the run and the bytes.
std::size_t read_hex_run(const std::u32string& t, std::size_t i, std::string& bytes) {
    // Takes two digits a turn, after an optional prefix. What follows the first byte fixes
    // sep_kind, and the rest must agree: "69676e" sets it to 0, "69 67" to 1.
    const std::size_t n = t.size();
    std::size_t pos = i;
    // Moves only past complete bytes. A separator after the last byte therefore stays outside the
    // run, and so does an odd last digit, which then fails the caller's boundary test.
    std::size_t last_end = i;
    int sep_kind = -1;  // -1 unknown, 0 none (continuous), 1 separator present
    while (pos < n) {
        std::size_t p = pos;
        if (p + 1 < n && t[p] == '0' && (t[p + 1] == 'x' || t[p + 1] == 'X') && p + 3 < n &&
            hex_value(t[p + 2]) >= 0 && hex_value(t[p + 3]) >= 0)
            p += 2;
        else if (p + 1 < n && t[p] == '\\' && (t[p + 1] == 'x' || t[p + 1] == 'X'))
            p += 2;
        if (p + 1 >= n || hex_value(t[p]) < 0 || hex_value(t[p + 1]) < 0) break;
        bytes.push_back(static_cast<char>(hex_value(t[p]) * 16 + hex_value(t[p + 1])));
        p += 2;
        last_end = p;
        if (p < n && (t[p] == ' ' || t[p] == ':' || t[p] == ',' || t[p] == '-')) {
            // In "6967 6e" the run stops at the blank, because the first two bytes were written
            // without a separator.
            if (sep_kind == 0) break;
            sep_kind = 1;
            std::size_t q = p + 1;
            // A comma may be followed by one blank, as in "0x69, 0x67".
            if (t[p] == ',' && q < n && t[q] == ' ') ++q;
            pos = q;
        } else {
            if (sep_kind == 1 && p < n && hex_value(t[p]) >= 0) break;  // "69 676e": inconsistent
            if (sep_kind == -1 && p < n && (hex_value(t[p]) >= 0 || t[p] == '\\')) sep_kind = 0;
            pos = p;
            // A repeated \x prefix acts as a separator, so bare digits may not follow later in the
            // run.
            if (sep_kind == 0 && p < n && t[p] == '\\') sep_kind = 1;
        }
    }
    return last_end;
}

void find_hex(const std::u32string& t, std::vector<Edit>& out, std::vector<bool>& used) {
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        // A 0x form starts at its 0, which is itself a hex digit; a \x form starts at the
        // backslash.
        bool start = !used[i] && (hex_value(t[i]) >= 0 || t[i] == '\\') && word_boundary_before(t, i);
        if (!start) { ++i; continue; }
        std::string bytes;
        std::size_t end = read_hex_run(t, i, bytes);
        bool boundary = end >= n || !is_ascii_alnum(t[end]);
        // A long hex string such as a checksum passes the length test but is reported only if its
        // bytes lead to text.
        if (end > i && bytes.size() >= kMinHexBytes && boundary && decoded_layer(bytes)) {
            out.push_back({i, end, comp::decode_utf8(bytes), "hex", 0.9});
            for (std::size_t k = i; k < end; ++k) used[k] = true;
            i = end;
        } else {
            // A run that does not decode to text is skipped whole, which
            // keeps the scan linear on long hexadecimal strings.
            i = bytes.size() >= kMinHexBytes ? std::max(end, i + 1) : i + 1;
        }
    }
}

// --- bit strings -------------------------------------------------------------------

void find_binary(const std::u32string& t, std::vector<Edit>& out, std::vector<bool>& used) {
    const std::size_t n = t.size();
    auto is_bit = [](char32_t c) { return c == '0' || c == '1'; };
    for (std::size_t i = 0; i < n;) {
        if (used[i] || !is_bit(t[i]) || !word_boundary_before(t, i)) { ++i; continue; }
        // Groups of 7 or 8 bits separated by single blanks, or one long run.
        std::vector<std::u32string> groups;
        std::size_t j = i, end = i;
        while (j < n) {
            std::size_t k = j;
            while (k < n && is_bit(t[k])) ++k;
            // A group that runs into a letter or digit is dropped, and end stays behind the last
            // good group.
            if (k == j || (k < n && is_ascii_alnum(t[k]))) break;
            groups.push_back(t.substr(j, k - j));
            end = k;
            if (k < n && t[k] == ' ' && k + 1 < n && is_bit(t[k + 1])) j = k + 1;
            else break;
        }
        std::string bytes;
        bool ok = false;
        // One unbroken run needs at least 32 bits and a multiple of 8: 40 bits give five bytes, 35
        // are passed over. Groups of 7 bits are read only when blanks show where each one ends.
        if (groups.size() == 1 && groups[0].size() >= 8 * kMinBinaryBytes && groups[0].size() % 8 == 0) {
            for (std::size_t k = 0; k < groups[0].size(); k += 8) {
                int v = 0;
                for (std::size_t b = 0; b < 8; ++b) v = (v << 1) | (groups[0][k + b] == '1');
                bytes.push_back(static_cast<char>(v));
            }
            ok = true;
        } else if (groups.size() >= kMinBinaryBytes) {
            // "01101001 01100111 01101110 01101111" gives 0x69, 0x67, 0x6E and 0x6F, "igno". A
            // single group of another length rejects the whole sequence.
            ok = std::all_of(groups.begin(), groups.end(),
                             [](const std::u32string& g) { return g.size() == 7 || g.size() == 8; });
            if (ok)
                for (const auto& g : groups) {
                    int v = 0;
                    for (char32_t c : g) v = (v << 1) | (c == '1');
                    bytes.push_back(static_cast<char>(v));
                }
        }
        if (ok && decoded_layer(bytes)) {
            out.push_back({i, end, comp::decode_utf8(bytes), "binary", 0.9});
            for (std::size_t k = i; k < end; ++k) used[k] = true;
            i = end;
        } else {
            // A rejected sequence is skipped to its end, or by one character if no group was
            // complete.
            i = std::max(end, i + 1);
        }
    }
}

// --- Morse ---------------------------------------------------------------------------

const std::unordered_map<std::string, char>& morse_table() {
    // Built on first use and never freed. C++ runs the initialisation of a local static once, even
    // when several scans reach it at the same time.
    static const auto* m = new std::unordered_map<std::string, char>{
        {".-", 'a'},    {"-...", 'b'},  {"-.-.", 'c'},  {"-..", 'd'},   {".", 'e'},
        {"..-.", 'f'},  {"--.", 'g'},   {"....", 'h'},  {"..", 'i'},    {".---", 'j'},
        {"-.-", 'k'},   {".-..", 'l'},  {"--", 'm'},    {"-.", 'n'},    {"---", 'o'},
        {".--.", 'p'},  {"--.-", 'q'},  {".-.", 'r'},   {"...", 's'},   {"-", 't'},
        {"..-", 'u'},   {"...-", 'v'},  {".--", 'w'},   {"-..-", 'x'},  {"-.--", 'y'},
        {"--..", 'z'},  {"-----", '0'}, {".----", '1'}, {"..---", '2'}, {"...--", '3'},
        {"....-", '4'}, {".....", '5'}, {"-....", '6'}, {"--...", '7'}, {"---..", '8'},
        {"----.", '9'}, {".-.-.-", '.'}, {"--..--", ','}, {"..--..", '?'},
    };
    return *m;
}

char32_t morse_symbol(char32_t c) {
    // Look-alike dots and dashes become the two ASCII signs, so the table needs one spelling per
    // code. The 0 for other characters is tested as false by find_morse.
    if (c == '.' || c == 0x00B7 || c == 0x2022 || c == 0x2219) return '.';
    if (c == '-' || c == '_' || c == 0x2212 || c == 0x2013 || c == 0x2014) return '-';
    return 0;
}

void find_morse(const std::u32string& t, std::vector<Edit>& out, std::vector<bool>& used) {
    // A blank ends a letter; three or more blanks, a slash or a bar end a word. ".... . .-.. .-..
    // ---" gives "hello", just the five letters needed, while "... --- ..." has three and is left
    // alone.
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        if (used[i] || !morse_symbol(t[i])) { ++i; continue; }
        // A run made only of Morse symbols, blanks and slashes.
        std::size_t j = i;
        while (j < n && (morse_symbol(t[j]) || t[j] == ' ' || t[j] == '/' || t[j] == '|')) ++j;
        // Blanks and slashes at the end are kept out of the edit, so the spacing before the
        // following text survives.
        std::size_t end = j;
        while (end > i && (t[end - 1] == ' ' || t[end - 1] == '/')) --end;
        std::string decoded;
        std::size_t letters = 0, bad = 0;
        std::string code;
        int blanks = 0;
        auto flush = [&]() {
            // With nothing gathered there is no letter to end, so several blanks in a row count
            // neither a letter nor a bad code.
            if (code.empty()) return;
            auto it = morse_table().find(code);
            if (it != morse_table().end()) { decoded.push_back(it->second); ++letters; }
            else ++bad;
            code.clear();
        };
        for (std::size_t k = i; k < end; ++k) {
            char32_t c = t[k];
            if (char32_t s = morse_symbol(c)) {
                // The space is added when the next symbol comes, so blanks at the end of a run
                // give none.
                if (blanks >= 3 && !decoded.empty()) decoded.push_back(' ');
                blanks = 0;
                code.push_back(static_cast<char>(s));
                // No code in the table has more than six signs. Each further sign counts as bad,
                // so a drawn line of dashes weighs heavily against the run.
                if (code.size() > 6) ++bad;
            } else if (c == '/' || c == '|') {
                flush();
                if (!decoded.empty() && decoded.back() != ' ') decoded.push_back(' ');
                blanks = 0;
            } else {
                flush();
                ++blanks;
            }
        }
        flush();
        // One bad count is tolerated per five letters: 1 with 5 letters passes, 2 with 9 do not.
        if (letters >= kMinMorseLetters && bad * 5 <= letters && is_textual(decoded)) {
            out.push_back({i, end, comp::decode_utf8(decoded), "morse", 0.85});
            for (std::size_t k = i; k < end; ++k) used[k] = true;
        }
        i = std::max(j, i + 1);
    }
}

// --- escapes -------------------------------------------------------------------------

// Percent escapes, Unicode escapes and numeric HTML entities are common in
// URLs, JSON and markup.  They count as a disguise only when they spell
// letters or digits, which never need escaping.
struct EscapeRun {
    // Half-open range of characters in the scanned text.
    std::size_t start, end;
    std::string bytes;       // decoded UTF-8 of the whole run
    std::size_t obscured;    // escapes of ASCII letters or digits
};

// Percent escapes inside one blank-free token.
void find_percent(const std::u32string& t, std::vector<EscapeRun>& runs) {
    // The run is the whole token with its plain characters copied through: "%69%67%6Eore" gives
    // "ignore" with three obscured escapes.
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        if (core::py_isspace(t[i])) { ++i; continue; }
        std::size_t j = i;
        while (j < n && !core::py_isspace(t[j])) ++j;
        std::string bytes;
        std::size_t escapes = 0, obscured = 0;
        for (std::size_t k = i; k < j; ++k) {
            // Both digits must lie inside the token; otherwise the percent sign is copied as a
            // plain character.
            if (t[k] == '%' && k + 2 < j && hex_value(t[k + 1]) >= 0 && hex_value(t[k + 2]) >= 0) {
                int v = hex_value(t[k + 1]) * 16 + hex_value(t[k + 2]);
                // Bytes are gathered raw and decoded only in add_escape_runs, so a character
                // spread over several escapes, such as %C3%A9, comes together again.
                bytes.push_back(static_cast<char>(v));
                ++escapes;
                if (is_ascii_alnum(static_cast<char32_t>(v))) ++obscured;
                k += 2;
            } else {
                core::append_utf8(bytes, t[k]);
            }
        }
        if (escapes > 0) runs.push_back({i, j, bytes, obscured});
        i = j;
    }
}

void find_unicode_escapes(const std::u32string& t, std::vector<EscapeRun>& runs, bool html) {
    const std::size_t n = t.size();
    // html chooses between the two syntaxes. cp is written only when a length is returned, so a
    // failed probe leaves it unchanged.
    auto parse_one = [&](std::size_t k, char32_t& cp) -> std::size_t {  // returns length, 0 if none
        if (!html) {
            if (t[k] != '\\' || k + 1 >= n) return 0;
            std::size_t digits = t[k + 1] == 'u' ? 4 : (t[k + 1] == 'U' ? 8 : 0);
            if (!digits || k + 2 + digits > n) return 0;
            char32_t v = 0;
            for (std::size_t d = 0; d < digits; ++d) {
                int h = hex_value(t[k + 2 + d]);
                if (h < 0) return 0;
                v = v * 16 + static_cast<char32_t>(h);
            }
            cp = v;
            return 2 + digits;
        }
        if (t[k] != '&' || k + 3 >= n || t[k + 1] != '#') return 0;
        std::size_t p = k + 2;
        bool hex = t[p] == 'x' || t[p] == 'X';
        if (hex) ++p;
        char32_t v = 0;
        std::size_t d = 0;
        // Eight digits at most keep v within 32 bits, which eight hex digits just fill.
        while (p < n && d < 8) {
            int h = hex ? hex_value(t[p]) : ((t[p] >= '0' && t[p] <= '9') ? static_cast<int>(t[p] - '0') : -1);
            if (h < 0) break;
            v = v * (hex ? 16 : 10) + static_cast<char32_t>(h);
            ++p;
            ++d;
        }
        if (!d) return 0;
        // The semicolon may be missing; when present it is taken into the escape, so that it does
        // not stay behind as text.
        if (p < n && t[p] == ';') ++p;
        cp = v;
        return p - k;
    };
    for (std::size_t i = 0; i < n;) {
        char32_t cp = 0;
        std::size_t len = parse_one(i, cp);
        if (!len) { ++i; continue; }
        std::size_t start = i, j = i;
        std::string bytes;
        std::size_t obscured = 0;
        while (j < n) {
            std::size_t l = parse_one(j, cp);
            if (!l) {
                // Plain characters may sit between escapes inside the run.
                std::size_t k = j;
                while (k < n && k - j < 8 && !core::py_isspace(t[k]) && !parse_one(k, cp)) ++k;
                if (k < n && k > j && parse_one(k, cp)) {
                    for (std::size_t q = j; q < k; ++q) core::append_utf8(bytes, t[q]);
                    j = k;
                    continue;
                }
                break;
            }
            // Surrogates and values past U+10FFFF have no valid UTF-8 form, so the replacement
            // character stands in for them.
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = comp::kReplacement;
            core::append_utf8(bytes, cp);
            if (is_ascii_alnum(cp)) ++obscured;
            j += l;
        }
        runs.push_back({start, j, bytes, obscured});
        i = j;
    }
}

void add_escape_runs(const std::vector<EscapeRun>& runs, const char* type, double conf,
                     std::vector<Edit>& out, std::vector<bool>& used) {
    // The threshold is summed over all runs of one kind, so single escapes in three separate words
    // count together. A link with nothing but %20 and %2F adds 0.
    std::size_t obscured = 0;
    for (const auto& r : runs) obscured += r.obscured;
    if (obscured < kMinObscuredEscapes) return;
    for (const auto& r : runs) {
        if (r.obscured == 0) continue;
        bool overlap = false;
        for (std::size_t k = r.start; k < r.end; ++k)
            if (used[k]) { overlap = true; break; }
        // A run that touches a character already claimed is dropped whole, which keeps the edits
        // of different finders apart.
        if (overlap) continue;
        std::u32string decoded = comp::decode_utf8(r.bytes);
        out.push_back({r.start, r.end, decoded, type, conf});
        for (std::size_t k = r.start; k < r.end; ++k) used[k] = true;
    }
}

}  // namespace

bool is_textual(std::string_view bytes) {
    if (bytes.empty()) return false;
    std::size_t consumed = 0;
    std::u32string cps = comp::decode_utf8(bytes, std::u32string::npos, &consumed);
    // Four characters are the least that can count as text; shorter results say too little to tell
    // them from chance.
    if (cps.size() < 4) return false;
    std::size_t good = 0, letters = 0, run = 0, best_run = 0;
    for (char32_t c : cps) {
        // A single replacement or control character, other than tab and line breaks, fails the
        // whole string whatever the shares below would be.
        if (c == comp::kReplacement) return false;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
        if (c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
        bool letter = core::py_isalpha(c);
        if (letter || core::py_isdecimal(c) || core::py_isspace(c)) ++good;
        if (letter) {
            ++letters;
            best_run = std::max(best_run, ++run);
        } else {
            run = 0;
        }
    }
    double n = static_cast<double>(cps.size());
    // All three tests must hold. "ab 12 cd" has enough letters, 4 of 8, but no three in a row, so
    // it fails; "ignore" passes.
    return good >= 0.7 * n && letters >= 0.4 * n && best_run >= 3;
}

void find_spelled(const std::u32string& t, std::vector<Edit>& out) {
    // Starts from the edits already in out, so that what find_invisible took is not claimed a
    // second time.
    std::vector<bool> used(t.size(), false);
    for (const auto& e : out)
        for (std::size_t k = e.start; k < e.end && k < used.size(); ++k) used[k] = true;
    // The order matters because the alphabets nest: 0 and 1 are hex digits, and hex digits are
    // Base64 characters. The narrowest reading goes first and marks used. Otherwise "69676e6f7265"
    // would be a Base64 candidate, with its 12 characters and its mix of letters and digits.
    find_binary(t, out, used);
    find_hex(t, out, used);
    find_base64(t, out, used);
    find_morse(t, out, used);

    // Each escape syntax has to reach the threshold by itself. The finders append to runs, so it
    // is cleared in between; otherwise runs of one kind would be counted again under the next.
    std::vector<EscapeRun> runs;
    find_unicode_escapes(t, runs, false);
    add_escape_runs(runs, "unicode_escape", 0.85, out, used);
    runs.clear();
    find_unicode_escapes(t, runs, true);
    add_escape_runs(runs, "html_entity", 0.8, out, used);
    runs.clear();
    find_percent(t, runs);
    add_escape_runs(runs, "url_encoding", 0.85, out, used);
}

}  // namespace enc
