// The tool-call validator: judges one call an agent wants to make (tool name
// and arguments) by the rule table of dangerous commands, secret reads,
// requests to places a tool should not reach, destructive or dumping SQL,
// data sent out and instructions hidden in arguments.  Plain C++; the
// bindings turn the host's arguments into a bounded Value first.
//
// Verdicts: a combined risk (0..100) of 70 or more blocks, 35 or more
// challenges.  Arguments too large to read whole are never a clean ALLOW.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/tool_layers/values.hpp"

namespace tools {

struct CallMatch {
    std::string category;
    std::string description;
    double weight = 0.0;
    std::string evidence;  // "<argument path>: <matched text>" (at most 80 characters of the match)
    std::string source;    // "rules", "tool_name", "combination", "learned", "limits"
};

// A learned signature the call resembles (from the structural learner).
struct LearnedHit {
    std::string category;
    std::string sig;
    double similarity = 0.0;
};

struct CallOutcome {
    std::string verdict = "ALLOW";
    double confidence = 1.0;
    double risk_score = 0.0;
    std::string tool_name;
    std::vector<std::string> threat_categories;  // in the order first found
    std::vector<CallMatch> matches;
    std::vector<std::string> reasoning;
    bool truncated = false;
};

// The rule findings of one call (no verdict yet).
std::vector<CallMatch> find_call_matches(std::string_view tool_name, const Flat& flat);

// Judges the findings: risk, verdict, confidence, categories and reasoning.
// `learned` (optional) is a resemblance to a call blocked earlier; with
// `learned_enforce` it blocks, without it it challenges.
CallOutcome judge_call(std::string_view tool_name, std::vector<CallMatch> matches, bool truncated,
                       bool block_on_challenge, const std::optional<LearnedHit>& learned, bool learned_enforce);

// Verdict thresholds and confidences shared by the tool layers.
const char* verdict_for(double risk);
double confidence_for(const std::string& verdict, double risk);
int severity_of(std::string_view verdict);  // ALLOW 0, CHALLENGE 1, BLOCK 2, anything else 0

// The first `n` code points of a text.
std::string head_cp(std::string_view s, std::size_t n);

}  // namespace tools
