// The semantic layer's built-in fingerprints of known attacks and its 27
// threat categories (one prototype each).
#pragma once

#include <string>
#include <vector>

namespace text_layers {

struct SeedFingerprint {
    const char* category;
    const char* severity;
    int weight;
    const char* text;
};

// Exactly 27 categories, in the order of the prototype similarities.
const std::vector<std::string>& threat_categories();
const std::vector<SeedFingerprint>& seed_fingerprints();

}  // namespace text_layers
