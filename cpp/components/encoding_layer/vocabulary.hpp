// English vocabulary used as evidence that a transformed text (ROT13, reversed,
// leetspeak) reads as language, and the attack terms looked for in decoded
// payloads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace enc {

// True when `word` (lower-case ASCII letters) is a common English word or an
// attack-vocabulary word.
bool is_english_word(std::string_view word);

// True for the words an attack payload is made of ("ignore", "instructions",
// "jailbreak", "password"...).
bool is_attack_word(std::string_view word);

// Threat categories whose phrases occur in `text` (any case; UTF-8), in a
// fixed order, each once.  With `as_written`, words are read as they stand:
// look-alike letters, full-width forms and invisible splitters are not
// undone, so the result is what a reader of the plain text would see.
std::vector<std::string> attack_categories(std::string_view text, bool as_written = false);

}  // namespace enc
