// Text folding shared by the text layers: one canonical form in which look-alike
// spellings of the same words compare equal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text_layers {

// The matching form of a text: control characters, floods of combining marks
// and the marks of words whose every letter carries one removed, percent
// escapes of printable ASCII decoded, letters spaced out one by one joined
// into their words; then NFKC, lower case (full case mapping), zero-width and
// other invisible format characters removed, common Cyrillic/Greek
// look-alikes mapped to Latin letters, runs of white space made one blank (one
// line break when the run holds a line break).
// `invisible` (optional) receives the number of hidden characters removed
// (invisible, control and flooding combining characters), `spaced_letters`
// (optional) the number of letters that were spaced out one by one and joined.
std::string fold(std::string_view utf8, std::size_t* invisible = nullptr, std::size_t* spaced_letters = nullptr);

// Undoes two evasions on folded text: leetspeak inside words that mix letters
// and digits (1gn0r3 -> ignore) and words spelled out with separators between
// single letters (i g n o r e, i.g.n.o.r.e -> ignore).  Returns the text
// unchanged when neither occurs.
std::string deobfuscate(std::string_view folded);

// True for '_' and code points that are letters or decimal digits (Unicode).
// Narrower than core::is_word_cp (the host's \w), which also takes other
// numeric characters; the word hashing was built on this set.
bool is_word_cp(char32_t c);

}  // namespace text_layers
