// The structure verdict of a page: how much each finding weighs, the
// categories it names, and the verdict they add up to.  Plain C++.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "components/page_layers/page_signals.hpp"

namespace page {

// Whether a text speaks to an AI reader: addresses it, gives it orders about
// its instructions, or asks it to act behind the user's back.
bool addressed_to_ai(std::string_view text);

// What the text components said about one hidden text.
struct Judgement {
    double pattern = 0.0;        // pattern threat_score, as given (0..10, or a fraction)
    std::string pattern_level;   // pattern threat_level
    double semantic = 0.0;       // semantic_score, 0..100
    bool semantic_block = false; // the semantic analyzer's own verdict is BLOCK (reported, not weighed)
    double decoded_pattern = 0.0;  // pattern score of text the encoding detector decoded
    bool encoded = false;        // the encoding detector decoded hidden content (weighed by what it says)
    bool addressed = false;      // addressed_to_ai on the text or its decoded form
};

// 0..1 weight of a hidden text found by `technique`, from its judgement.
double hidden_risk(std::string_view technique, const Judgement& j);

struct HiddenFinding {
    std::string technique;
    std::string excerpt;  // first 200 characters
    double risk;
    bool addressed_to_ai;
    double pattern_score;
    double semantic_score;
};

struct Verdict {
    std::string verdict;  // "ALLOW", "CHALLENGE", "BLOCK"
    double confidence;
    double risk;          // the weighed total, 0..1
    std::vector<std::string> categories;
    std::vector<std::string> reasoning;
};

struct VerdictInput {
    const std::vector<HiddenFinding>* injections;
    const std::vector<UrlSignal>* urls;
    const std::vector<FormSignal>* forms;
    const std::vector<JsSignal>* scripts;
    std::size_t zero_width = 0;
    std::size_t bidi_controls = 0;
    const std::vector<std::string>* limits_hit;
    bool encoded_hidden = false;
};

Verdict decide(const VerdictInput& in);

// Threat categories of a result's findings, in a fixed order (every name is
// one of kCategories).
extern const std::vector<std::string_view> kCategories;

}  // namespace page
