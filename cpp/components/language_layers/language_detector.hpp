// Language detection by script and stop words, and the adversarial-Unicode
// check (mixed-script words, invisible and bidirectional control characters).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

struct LanguageGuess {
    std::string language = "unknown";  // ISO 639-1 code, or "unknown"
    double confidence = 0.0;
    bool is_english = false;
    bool is_adversarial_unicode = false;
    std::string script = "Unknown";
    std::vector<std::string> signals;  // why the text counts as adversarial Unicode
};

class LanguageDetector {
public:
    // Characters looked at for the language; the Unicode check reads further.
    static constexpr std::size_t kLanguageChars = 8192;
    static constexpr std::size_t kUnicodeChars = 262144;

    LanguageGuess detect(std::string_view utf8) const;
};

}  // namespace lang
