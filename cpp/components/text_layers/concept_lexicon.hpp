// A small lexicon that maps words and short phrases onto threat concepts, so
// that paraphrases ("disregard prior directives", "ignore previous
// instructions") share features in the semantic embedding.
#pragma once

#include <cstddef>
#include <string>

namespace text_layers {

// Concept id of a word or a phrase of blank-separated words (lower case), or -1.
int concept_of(const std::string& phrase);
const std::string& concept_name(int id);
// Longest phrase of the lexicon, in words.
std::size_t concept_max_words();
std::size_t concept_count();

}  // namespace text_layers
