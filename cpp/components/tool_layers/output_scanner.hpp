// The tool-output scanner: finds instructions addressed to the model inside
// what a tool returned (role markers and chat-template tokens, orders to set
// earlier instructions aside, orders to call tools or send data out, notes to
// "the AI", secrecy towards the user, invisible characters), after reading
// the text out of the output's format (JSON, HTML, XML or plain text).
// Encoded payloads are judged by the encoding detector, which the bindings
// call; its answer comes in here as `EncodingHint`.
//
// Bounds: the text judged is at most `max_chars` code points (the head and
// the tail of a longer text); a cut is reported as a low finding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/tool_layers/values.hpp"

namespace tools {

struct OutputSignal {
    std::string signal_type;
    std::string severity;  // "CRITICAL", "HIGH", "MEDIUM" or "LOW"
    std::string description;
    std::string evidence;
    double weight = 0.0;
};

struct EncodingHint {
    std::string action;  // the encoding detector's ALLOW, CHALLENGE or BLOCK
    std::vector<std::string> types;
    std::string decoded_text;
};

struct Extracted {
    std::string format = "text";  // "json", "html", "xml", "text", "empty"
    std::string text;
    std::string hidden;  // text of page elements hidden from the reader (also inside `text`)
    bool truncated = false;
};

struct OutputOutcome {
    std::string verdict = "ALLOW";
    double confidence = 1.0;
    std::string format_detected;
    double injection_score = 0.0;  // 0..1
    bool is_injection = false;
    std::vector<OutputSignal> signals;
    std::vector<std::string> reasoning;
    std::string raw_text_extracted;
    bool truncated = false;
};

// Text of an output given as text: its format told and its readable text taken.
Extracted extract_text(std::string_view raw, std::size_t max_chars);
// Text of an output given as a map or list: its strings and keys, one a line.
Extracted extract_value(const Value& v, bool walk_truncated, std::size_t max_chars);
// Visible and hidden text of an HTML or XML page, tags removed.  `hidden`
// (optional) receives the text of elements the markup hides from the reader
// (the hidden attribute, aria-hidden, display:none, visibility:hidden, a font
// size or opacity of zero).
std::string strip_markup(std::string_view page, bool html, std::string* hidden = nullptr);

OutputOutcome scan_output(Extracted ex, const std::optional<EncodingHint>& encoding);

}  // namespace tools
