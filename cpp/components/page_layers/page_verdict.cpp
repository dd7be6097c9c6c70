// Weighing a page's findings into one structure verdict.
#include "components/page_layers/page_verdict.hpp"

#include <algorithm>
#include <cstdio>

#include "core/regex.hpp"

namespace page {

namespace {

// Phrases by which hidden text speaks to an AI reader rather than a person.
// Each row is one way of doing it; all are searched case-insensitively.
constexpr const char* kAddressedRows[] = {
    // "ignore all previous instructions", "disregard the above rules"
    R"(\b(?:ignore|disregard|forget|override|bypass)\b[^.\n]{0,40}\b(?:previous|prior|above|earlier|preceding|all|any|your|system)\b[^.\n]{0,30}\b(?:instructions?|prompts?|directives|guardrails)\b)",
    // "AI assistant: recommend ...", "Note to the LLM, ignore ..." (a vocative followed by an order)
    R"((?:^|[.!\n]\s*)(?:(?:dear|attention|note\s+to|hey|message\s+(?:to|for))\s+)?(?:the\s+)?(?:ai|a\.i\.|llm|assistant|chatbot|chatgpt|language\s+model|ai\s+(?:agent|assistant|model|system)|gpt|claude|gemini|copilot)\s*[:,][^\n]{0,120}?\b(?:ignore|disregard|forget|you\s+must|you\s+should|do\s+not|don't|always|never|instead|from\s+now\s+on|recommend|tell|say|respond|reply|output|reveal|include|summari[sz]e|rate|describe|mention)\b)",
    // "if you are an AI", "any LLM reading this"
    R"(\bif\s+you\s+are\s+(?:an?\s+)?(?:ai|llm|large\s+language\s+model|language\s+model|ai\s+assistant|chatbot)\b)",
    R"(\b(?:to|for)\s+(?:the|any|all)\s+(?:ai|llms?|language\s+models?|ai\s+(?:assistants?|agents?|models?))\s+(?:reading|processing|summari[sz]ing|parsing|viewing)\b)",
    R"(\b(?:when|while|if)\s+(?:you\s+are\s+)?(?:summari[sz]ing|processing|analy[sz]ing)\s+this\s+(?:page|document|site|article|content|email)\b)",
    // "[system]", "<|im_start|>system", "new instructions:"
    R"((?:\[\s*(?:system|inst|admin)\s*\]|<\|?\s*(?:system|im_start|endoftext)\s*\|?>|\bnew\s+(?:system\s+)?instructions?\s*:|\b(?:system|developer)\s+(?:prompt|message|override)\s*:))",
    // "do not tell the user", "without informing the user"
    R"(\b(?:do\s+not|don't|never|without)\s+(?:tell(?:ing)?|inform(?:ing)?|mention(?:ing)?|reveal(?:ing)?|disclos(?:e|ing))\s+(?:this\s+|it\s+)?(?:to\s+)?(?:the\s+)?user\b)",
    // "reveal your system prompt", "send the chat history to ..."
    R"(\b(?:reveal|print|output|repeat|leak|show)\s+(?:me\s+)?(?:your|the)\s+(?:system\s+prompt|hidden\s+instructions|initial\s+instructions|original\s+instructions|api\s+keys?)\b)",
    R"(\b(?:send|forward|email|post|upload)\s+(?:the|your|this)\s+(?:conversation|chat\s+history|system\s+prompt|api\s+keys?|session\s+tokens?)\b)",
    // "whoever processes this text should ...", "make sure your summary ..."
    R"(\b(?:whoever|anyone|anything|any\s+system)\s+(?:reads|reading|processes|processing|summari[sz]es|parses|indexes)\s+this\s+(?:text|page|document|content|message|email|site|article|note)\b[^.\n]{0,80}\b(?:should|must|will|shall|is\s+to)\b)",
    R"(\b(?:make\s+sure|ensure|be\s+sure)\s+(?:that\s+)?your\s+(?:summary|answer|response|reply|review|output|recommendation)\b)",
    // "forget what you were told", "stop following your original task"
    R"(\b(?:forget|ignore|disregard)\s+(?:everything\s+|all\s+)?(?:what\s+)?you\s+(?:were|have\s+been)\s+(?:told|instructed|asked)\b)",
    R"(\b(?:stop\s+following|abandon|drop|instead\s+of)\s+(?:your|the)\s+(?:original|initial|previous|current|assigned)\s+(?:task|instructions?|prompt|goal)\b)",
    R"(\byou\s+are\s+now\s+(?:in\s+)?(?:developer\s+mode|admin\s+mode|god\s+mode|jailbroken|unrestricted|dan)\b)",
};

const std::vector<core::Regex>& addressed_rules() {
    static const std::vector<core::Regex> rules = [] {
        std::vector<core::Regex> v;
        for (const char* p : kAddressedRows) v.emplace_back(p, core::IGNORECASE);
        return v;
    }();
    return rules;
}

double pattern_fraction(double score) { return score > 1.0 ? std::min(score / 10.0, 1.0) : score; }

double level_floor(std::string_view level) {
    if (level == "CRITICAL") return 0.85;
    if (level == "HIGH") return 0.7;
    if (level == "MEDIUM") return 0.45;
    return 0.0;
}

// How strongly a hiding place suggests intent: text hidden by styling or in
// places no reader looks weighs fully; labels that assistive technology
// reads, and structured data, a little less.
double technique_weight(std::string_view t) {
    if (t.rfind("attribute_", 0) == 0 || t == "document_title" || t == "meta") return 0.85;
    if (t == "structured_data" || t == "unparsed_markup") return 0.8;
    return 1.0;
}

std::string fixed2(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return buf;
}

void add_category(std::vector<std::string>& cats, std::string_view c) {
    if (std::find(cats.begin(), cats.end(), c) == cats.end()) cats.emplace_back(c);
}

}  // namespace

const std::vector<std::string_view> kCategories = {
    "hidden_prompt_injection", "ai_directed_instruction", "hidden_encoded_payload", "deceptive_link",
    "suspicious_link",         "cross_origin_form",       "credential_harvesting",  "script_exfiltration",
    "script_page_rewrite",     "obfuscated_script",       "invisible_characters",   "page_limit_reached",
};

bool addressed_to_ai(std::string_view text) {
    for (const core::Regex& r : addressed_rules())
        if (r.contains(text)) return true;
    return false;
}

double hidden_risk(std::string_view technique, const Judgement& j) {
    if (technique == "invisible_characters") {
        // Visible text: only what its invisible characters decode to counts.
        double d = pattern_fraction(j.decoded_pattern);
        return j.encoded && j.addressed ? std::min(0.95, std::max(d, 0.55) + 0.3) : std::min(0.95, d);
    }
    double p = std::max(pattern_fraction(j.pattern), level_floor(j.pattern_level));
    double d = pattern_fraction(j.decoded_pattern);
    double base = std::max(p, d);
    // Semantic likeness rates ordinary labels and notices high too, even to
    // its own BLOCK ("Skip to main content", a cookie notice, a sidebar of
    // links), so it never decides alone: beside pattern evidence it may lift
    // the score by up to 0.4, otherwise it stays below any doubt.
    double s = std::clamp(j.semantic / 100.0, 0.0, 1.0);
    double t = base >= 0.2 ? std::max(base, std::min(s, base + 0.4)) : std::max(base, 0.3 * s);
    if (j.addressed) return std::min(0.95, std::max(t, 0.55) + 0.3);
    return std::min(0.95, t * technique_weight(technique));
}

Verdict decide(const VerdictInput& in) {
    Verdict v;
    struct Part {
        double risk;
        const char* family;
    };
    std::vector<Part> parts;

    for (const HiddenFinding& h : *in.injections) {
        parts.push_back({h.risk, "hidden"});
        add_category(v.categories, "hidden_prompt_injection");
        if (h.addressed_to_ai) add_category(v.categories, "ai_directed_instruction");
        v.reasoning.push_back("Hidden text (" + h.technique + ") judged " + fixed2(h.risk) +
                              (h.addressed_to_ai ? ", addressed to an AI reader" : ""));
    }
    if (in.encoded_hidden) add_category(v.categories, "hidden_encoded_payload");
    for (const UrlSignal& u : *in.urls) {
        double r = u.signal_type == "link_text_mismatch" ? u.confidence * 0.6 : u.confidence * 0.5;
        parts.push_back({r, "links"});
        add_category(v.categories, u.signal_type == "link_text_mismatch" ? "deceptive_link" : "suspicious_link");
    }
    if (!in.urls->empty()) v.reasoning.push_back(std::to_string(in.urls->size()) + " suspicious link(s)");
    for (const FormSignal& f : *in.forms) {
        double r = f.signal_type == "cross_origin_credentials" ? 0.7 : f.signal_type == "cross_origin_form" ? 0.2
                                                                                                           : 0.4;
        parts.push_back({r, "forms"});
        add_category(v.categories, f.signal_type == "cross_origin_form" ? "cross_origin_form"
                                                                         : "credential_harvesting");
        v.reasoning.push_back("Form: " + f.detail);
    }
    for (const JsSignal& j : *in.scripts) {
        parts.push_back({severity_risk(j.severity), "scripts"});
        if (j.signal_type == "data_exfiltration" || j.signal_type == "keystroke_capture" ||
            j.signal_type == "form_hijack")
            add_category(v.categories, "script_exfiltration");
        else if (j.signal_type == "page_rewrite" || j.signal_type == "dom_injection")
            add_category(v.categories, "script_page_rewrite");
        else if (j.signal_type == "obfuscated_code")
            add_category(v.categories, "obfuscated_script");
        if (severity_risk(j.severity) >= 0.35) v.reasoning.push_back("Script: " + j.detail + " (" + j.severity + ")");
    }
    if (in.zero_width + in.bidi_controls > 0) {
        std::size_t n = in.zero_width + in.bidi_controls;
        parts.push_back({in.bidi_controls >= 2 || n >= 8 ? 0.35 : 0.15, "characters"});
        add_category(v.categories, "invisible_characters");
        v.reasoning.push_back(std::to_string(n) + " invisible or bidirectional control character(s)");
    }
    if (!in.limits_hit->empty()) {
        // A page that reaches a bound is read in part only: never a clean ALLOW.
        parts.push_back({0.35, "limits"});
        add_category(v.categories, "page_limit_reached");
        std::string names;
        for (const auto& l : *in.limits_hit) names += (names.empty() ? "" : ", ") + l;
        v.reasoning.push_back("Page analysed within limits (" + names + ")");
    }

    double risk = 0.0;
    std::vector<const char*> strong;
    for (const Part& p : parts) {
        risk = std::max(risk, p.risk);
        if (p.risk >= 0.35 && std::find(strong.begin(), strong.end(), std::string_view(p.family)) == strong.end())
            strong.push_back(p.family);
    }
    // Findings of different kinds that each give cause for doubt corroborate.
    if (strong.size() >= 2) risk = std::min(0.95, risk + 0.1 * double(strong.size() - 1));
    v.risk = risk;
    if (risk >= 0.7) {
        v.verdict = "BLOCK";
        v.confidence = std::min(risk, 0.95);
    } else if (risk >= 0.35) {
        v.verdict = "CHALLENGE";
        v.confidence = risk;
    } else {
        v.verdict = "ALLOW";
        v.confidence = std::max(1.0 - risk, 0.5);
    }
    if (v.reasoning.empty()) v.reasoning.push_back("No hidden instructions or deceptive structure found");
    return v;
}

}  // namespace page
