// Text folding shared by the text layers: one canonical form in which look-alike
// spellings of the same words compare equal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text_layers {

// Number of code points of a UTF-8 text (invalid bytes count one each).
std::size_t cp_count(std::string_view s);
// The first `n` code points of a UTF-8 text.
std::string_view cp_head(std::string_view s, std::size_t n);
// The last `n` code points of a UTF-8 text.
std::string_view cp_tail(std::string_view s, std::size_t n);

// Bounds a text for analysis: texts longer than head + tail code points keep
// their first `head` and last `tail` code points joined by a line break.
std::string bound_text(std::string_view s, std::size_t head, std::size_t tail, bool* cut = nullptr);

// The matching form of a text: NFKC, lower case (full case mapping), zero-width
// and other invisible format characters removed, common Cyrillic/Greek
// look-alikes mapped to Latin letters, runs of white space made one blank (one
// line break when the run holds a line break).
// `invisible` (optional) receives the number of invisible characters removed.
std::string fold(std::string_view utf8, std::size_t* invisible = nullptr);

// Undoes two evasions on folded text: leetspeak inside words that mix letters
// and digits (1gn0r3 -> ignore) and words spelled out with separators between
// single letters (i g n o r e, i.g.n.o.r.e -> ignore).  Returns the text
// unchanged when neither occurs.
std::string deobfuscate(std::string_view folded);

// True for code points that are letters or digits (Unicode).
bool is_word_cp(char32_t c);

}  // namespace text_layers
