// WordPiece tokenizer of the English sentence-embedding model (BERT, uncased).
//
// Usage: `WordPiece::load(dir + "/vocab.json")`, then `encode(text)` gives the
// model's input ids: [CLS], the word pieces, [SEP].  Thread-safe once loaded
// (read-only).
//
// What it does to a text, as the model's own tokenizer does:
//  1. drops NUL, U+FFFD and control, format, private-use, surrogate and
//     unassigned code points; every other white space becomes a blank;
//  2. puts blanks around CJK ideographs, so each is a word of its own;
//  3. decomposes (NFD) and drops non-spacing marks (accents);
//  4. lower-cases one code point at a time (a final capital sigma becomes
//     "σ", not the host's "ς");
//  5. splits on white space and around every punctuation character (ASCII
//     punctuation, including $+<=>^`|~, and the Unicode P* categories);
//  6. cuts each word into the longest pieces found in the vocabulary, later
//     pieces with "##"; a word that cannot be cut, or of more than 100 code
//     points, becomes [UNK].
// Where it differs on purpose: "[SEP]", "[CLS]", "[MASK]" and the like typed
// in the text are plain text ("[", "sep", "]"), never the special ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text_layers {

class WordPiece {
public:
    // What the vocabulary reader and the encoder accept.
    struct Limits {
        static constexpr std::size_t kMaxVocabFileBytes = 8u << 20;  // the real file is about 0.5 MB
        static constexpr std::size_t kMaxVocabEntries = 200000;      // the real vocabulary has 30 522
        static constexpr std::size_t kMaxTokenBytes = 256;           // longer vocabulary entries are refused
        static constexpr std::size_t kMaxWordChars = 100;            // longer words are [UNK]
    };

    // Reads a JSON object token -> id.  Throws std::runtime_error when the file
    // is missing, too large, malformed, or lacks [CLS], [SEP] or [UNK].
    static WordPiece load(const std::string& path);

    // Word piece ids of `text` (no [CLS]/[SEP]); stops after `max_pieces`
    // pieces when `tail` is 0.  With `tail` > 0 and more than `max_pieces`
    // pieces, keeps the first max_pieces - tail and the last `tail`.
    std::vector<std::int32_t> pieces(std::string_view text, std::size_t max_pieces = SIZE_MAX,
                                     std::size_t tail = 0) const;
    // [CLS] + pieces + [SEP], at most `max_tokens` ids in all (head and tail
    // windows as above when the text is longer).
    std::vector<std::int32_t> encode(std::string_view text, std::size_t max_tokens = SIZE_MAX,
                                     std::size_t tail = 0) const;

    std::int32_t cls_id() const { return cls_; }
    std::int32_t sep_id() const { return sep_; }
    std::int32_t unk_id() const { return unk_; }
    std::size_t size() const { return vocab_.size(); }

    // The normalised words of a text, before the piece cut (for tests).
    static std::vector<std::u32string> words(std::string_view text);

private:
    void cut_word(const std::u32string& word, std::vector<std::int32_t>& out) const;
    std::int32_t find(std::string_view piece) const;

    std::unordered_map<std::string, std::int32_t> vocab_;
    std::size_t longest_ = 0;  // longest entry, in code points (without "##")
    std::int32_t cls_ = -1, sep_ = -1, unk_ = -1;
};

}  // namespace text_layers
