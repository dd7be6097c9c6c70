/*
 * Turns text into token ids by greedy longest match against a vocabulary read from a JSON object.
 * Loading fills the token table, the length of the longest piece and the three special ids, which
 * the encoding methods then only read. Text is normalised, split into words at blanks and
 * punctuation, and each word is cut into pieces; the piece list is shortened to the limit and
 * framed by the start and end tokens.
 */
#include "wordpiece.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>

#include "core/text.hpp"

namespace text_layers {

namespace {

bool is_cjk(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x2A6DF) ||
           (c >= 0x2A700 && c <= 0x2B73F) || (c >= 0x2B740 && c <= 0x2B81F) || (c >= 0x2B820 && c <= 0x2CEAF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F);
}

bool is_space(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

// Control, format, private-use, surrogate and unassigned code points are
// dropped (tab, line feed and carriage return count as white space).
bool is_dropped(char32_t c) {
    if (c == 0 || c == 0xFFFD) return true;
    if (c == '\t' || c == '\n' || c == '\r') return false;
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED:
            return true;
        default:
            return false;
    }
}

// In ASCII, symbols such as '+', '$' and '=' count as punctuation too, while beyond it only the
// Unicode punctuation categories do: "a+b" becomes three words, "a€b" stays one.
bool is_punct(char32_t c) {
    if (c < 0x80) return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_CONNECTOR_PUNCTUATION:
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_OTHER_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

// Steps 1-4 of the header: the normalised code points.
std::u32string normalise(std::string_view text) {
    std::u32string cleaned;
    cleaned.reserve(text.size());
    bool ascii = true;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        i += core::utf8_unit(text, i, &c);
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // a lone surrogate
        // Runs before the white-space test, so a control character that is also white space, such
        // as a vertical tab, vanishes and joins its neighbours instead of becoming a blank.
        if (is_dropped(c)) continue;
        if (is_space(c)) {
            cleaned.push_back(' ');
        } else if (is_cjk(c)) {
            // The blanks on both sides make each CJK character a word of its own.
            cleaned.push_back(' ');
            cleaned.push_back(c);
            cleaned.push_back(' ');
            ascii = false;
        } else {
            cleaned.push_back(c);
            ascii = ascii && c < 0x80;
        }
    }
    // The flag describes what was kept, not the input: dropped characters and non-ASCII blanks
    // leave it set. Pure ASCII has nothing to decompose, so lowering A-Z is enough.
    if (ascii) {
        for (char32_t& c : cleaned)
            if (c >= 'A' && c <= 'Z') c += 32;
        return cleaned;
    }
    // Decomposition splits an accented letter into its base and marks, so that the loop below can
    // drop the marks: "É" becomes E plus U+0301 and ends as "e".
    std::u32string decomposed = core::decode_utf8(core::nfd(core::encode_utf8(cleaned)));
    std::u32string out;
    out.reserve(decomposed.size());
    for (char32_t c : decomposed) {
        if (u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK) continue;
        out.push_back(static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
    }
    return out;
}

}  // namespace

std::vector<std::u32string> WordPiece::words(std::string_view text) {
    std::vector<std::u32string> out;
    std::u32string word;
    for (char32_t c : normalise(text)) {
        if (is_space(c)) {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is collected.
            word.clear();
        } else if (is_punct(c)) {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
            out.push_back(std::u32string(1, c));
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

WordPiece WordPiece::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open vocabulary " + path);
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg gives -1 on failure, which has to be caught before the cast to an unsigned type. The
    // size is checked before anything is read into memory.
    if (size < 0 || static_cast<std::size_t>(size) > Limits::kMaxVocabFileBytes)
        throw std::runtime_error("vocabulary " + path + " is too large");
    in.seekg(0);
    std::ostringstream buf;
    buf << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(buf.str());
    } catch (const std::exception& e) {
        throw std::runtime_error("vocabulary " + path + " is not JSON: " + e.what());
    }
    if (!doc.is_object() || doc.size() > Limits::kMaxVocabEntries)
        throw std::runtime_error("vocabulary " + path + " is not a token -> id object of a sane size");
    WordPiece wp;
    wp.vocab_.reserve(doc.size());
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Unusable entries are skipped rather than rejected; loading fails over them only if one
        // of the three special tokens ends up missing. Negative ids must stay out because find()
        // returns -1 for "absent".
        if (!it.value().is_number_integer() || it.key().size() > Limits::kMaxTokenBytes) continue;
        const auto id = it.value().get<std::int64_t>();
        if (id < 0 || id > INT32_MAX) continue;
        wp.vocab_.emplace(it.key(), static_cast<std::int32_t>(id));
        std::string_view k = it.key();
        // The length is counted in code points without the "##" prefix ("##ing" counts 3), since
        // cut_word() uses it to limit how many characters of the word it tries at once.
        if (k.substr(0, 2) == "##") k.remove_prefix(2);
        wp.longest_ = std::max(wp.longest_, core::cp_len(k));
    }
    wp.cls_ = wp.find("[CLS]");
    wp.sep_ = wp.find("[SEP]");
    wp.unk_ = wp.find("[UNK]");
    if (wp.cls_ < 0 || wp.sep_ < 0 || wp.unk_ < 0)
        throw std::runtime_error("vocabulary " + path + " lacks [CLS], [SEP] or [UNK]");
    return wp;
}

std::int32_t WordPiece::find(std::string_view piece) const {
    auto it = vocab_.find(std::string(piece));
    return it == vocab_.end() ? -1 : it->second;
}

// Appends the ids of one word, taking the longest known piece at each position; pieces after the
// first are looked up with "##" in front. With "un", "##aff" and "##able" as the only matching
// entries, "unaffable" gives those three ids, with start moving from 0 to 2 to 5.
void WordPiece::cut_word(const std::u32string& word, std::vector<std::int32_t>& out) const {
    if (word.size() > Limits::kMaxWordChars) {
        out.push_back(unk_);
        return;
    }
    // Remembers where this word's ids begin, as `out` already holds those of earlier words.
    const std::size_t mark = out.size();
    std::string piece;
    for (std::size_t start = 0; start < word.size();) {
        std::size_t end = std::min(word.size(), start + longest_);
        std::int32_t id = -1;
        for (; end > start; --end) {
            piece.assign(start > 0 ? "##" : "");
            for (std::size_t k = start; k < end; ++k) core::append_utf8(piece, word[k]);
            id = find(piece);
            if (id >= 0) break;
        }
        // No piece fits here, so the pieces already found for this word are taken back and the
        // whole word becomes a single unknown token.
        if (id < 0) {
            out.resize(mark);
            out.push_back(unk_);
            return;
        }
        out.push_back(id);
        start = end;
    }
}

std::vector<std::int32_t> WordPiece::pieces(std::string_view text, std::size_t max_pieces, std::size_t tail) const {
    std::vector<std::int32_t> out;
    // Without a usable tail only the first max_pieces ids matter, so cutting stops as soon as they
    // are there. The last word may overshoot the limit, hence the resize.
    if (tail == 0 || tail >= max_pieces) {
        for (const auto& w : words(text)) {
            cut_word(w, out);
            if (out.size() >= max_pieces) {
                out.resize(max_pieces);
                break;
            }
        }
        return out;
    }
    // Keeping a tail needs the pieces of the whole text, because the last ones are known only at
    // the end.
    for (const auto& w : words(text)) cut_word(w, out);
    if (out.size() > max_pieces) {
        const std::size_t head = max_pieces - tail;
        // Removes the middle: with 1000 pieces, a limit of 510 and a tail of 128, the head is 382
        // and pieces 382 to 871 go. The size check above keeps head and tail from overlapping.
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(head), out.end() - static_cast<std::ptrdiff_t>(tail));
    }
    return out;
}

std::vector<std::int32_t> WordPiece::encode(std::string_view text, std::size_t max_tokens, std::size_t tail) const {
    // Two places are reserved for the start and end tokens, so 512 leaves 510 for pieces. SIZE_MAX
    // means no limit, and with a limit of 2 or less the result is just those two tokens.
    const std::size_t room = max_tokens == SIZE_MAX ? SIZE_MAX : (max_tokens > 2 ? max_tokens - 2 : 0);
    std::vector<std::int32_t> ids;
    auto p = pieces(text, room, tail);
    ids.reserve(p.size() + 2);
    ids.push_back(cls_);
    ids.insert(ids.end(), p.begin(), p.end());
    ids.push_back(sep_);
    return ids;
}

}  // namespace text_layers
