// A scan's fired signals turned into its action, threat level, reasoning
// lines and confidence.
#include <algorithm>

#include "analyzers/spend_sentry/sentry.hpp"

#include "core/pyfmt.hpp"
#include "core/text.hpp"

namespace sentry {

// The host's repr() of a text: single quotes unless the text holds a single
// quote and no double quote; backslash, the quote, \t \n \r and the other
// control characters escaped; everything else written as it is.
std::string py_str_repr(std::string_view s) {
    bool has_single = s.find('\'') != std::string_view::npos;
    bool has_double = s.find('"') != std::string_view::npos;
    // A text such as it's is wrapped in double quotes and needs no escape; with both kinds of
    // quote present, single quotes are used and the inner single ones escaped.
    char q = (has_single && !has_double) ? '"' : '\'';
    std::string out(1, q);
    static const char* hex = "0123456789abcdef";
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters and pass
    // through unchanged. Tab, newline and carriage return are tested before the control range,
    // which would otherwise write them as \x09, \x0a and \x0d.
    for (unsigned char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == static_cast<unsigned char>(q)) { out += '\\'; out += q; }
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c < 0x20 || c == 0x7f) { out += "\\x"; out += hex[c >> 4]; out += hex[c & 15]; }
        else out += static_cast<char>(c);
    }
    out += q;
    return out;
}

std::string render(const Value& v) {
    switch (v.kind) {
        case Value::None: return "None";
        case Value::Bool: return v.b ? "True" : "False";
        case Value::Int: return core::int_repr(v.i);
        case Value::Float: return core::float_repr(v.f);
        case Value::Str: return v.s;
        // The text was taken when the input was copied, so rendering needs no access to the
        // caller's object.
        case Value::Ref: return v.s;
        case Value::StrList: {
            std::string out = "[";
            for (std::size_t i = 0; i < v.list.size(); ++i) {
                if (i) out += ", ";
                out += py_str_repr(v.list[i]);
            }
            return out + "]";
        }
        case Value::PairList: {
            std::string out = "[";
            for (std::size_t i = 0; i < v.pairs.size(); ++i) {
                if (i) out += ", ";
                out += '(';
                out += py_str_repr(v.pairs[i].first);
                out += ", ";
                out += py_str_repr(v.pairs[i].second);
                out += ')';
            }
            return out + "]";
        }
    }
    // Reached only by a kind outside the enumeration, since each case above returns.
    return "";
}

// Any signal at all means at least CHALLENGE. Action and level are decided separately: a lone
// redirect signal with score 0.78 has a weighted score of 0.7644, which is a BLOCK at level LOW.
Verdict build_verdict(const std::vector<Signal>& signals) {
    if (signals.empty()) return {"ALLOW", "NONE", {"No payment threat signals detected."}};
    double total = 0.0;
    bool immediate = false;
    for (const Signal& s : signals) {
        total += s.weighted;
        // Tests the plain score, not the weighted one. The loop goes on after a hit because the
        // total still needs the remaining signals.
        if (s.base_weight >= 0.90 && s.score >= 0.70) immediate = true;
    }
    Verdict v;
    v.action = (immediate || total >= 2.0) ? "BLOCK" : "CHALLENGE";
    v.level = total >= 2.5 ? "CRITICAL" : total >= 1.5 ? "HIGH" : total >= 0.8 ? "MEDIUM" : total >= 0.3 ? "LOW" : "NONE";

    std::vector<const Signal*> ranked;
    for (const Signal& s : signals) ranked.push_back(&s);
    // Stable, so signals of equal weighted score keep their detection order and the reasoning
    // lines are reproducible. The pointers refer to the caller's vector, which stays unchanged
    // here.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Signal* a, const Signal* b) { return a->weighted > b->weighted; });
    for (const Signal* s : ranked) {
        std::string line = s->type + ": score=" + core::fixed(s->score, 3) +
                           " weight=" + core::float_repr(s->base_weight) + " weighted=" + core::fixed(s->weighted, 4);
        if (!s->metadata.empty()) {
            line += " [";
            // Only the first three metadata pairs are shown, so the order in which a detection
            // step adds them decides what the reader sees.
            std::size_t n = std::min<std::size_t>(3, s->metadata.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (i) line += ", ";
                line += s->metadata[i].first + "=" + render(s->metadata[i].second);
            }
            line += "]";
        }
        v.reasoning.push_back(std::move(line));
    }
    v.reasoning.push_back("Total weighted score: " + core::fixed(total, 4) + " \xe2\x86\x92 " + v.action + " / " +
                          v.level + " (Principle 14: Divine Safety, Principle 15: Blessed Stewardship)");
    return v;
}

// Combines the strongest score with the number of signals and ignores the base weights. One signal
// of 0.78 gives 0.468 + 0.08 = 0.548; the share for the count stops growing at five signals, with
// 0.4.
double compute_confidence(const std::vector<Signal>& signals) {
    if (signals.empty()) return 0.0;
    double top = signals.front().score;
    for (const Signal& s : signals) top = core::py_max(top, s.score);
    double n = static_cast<double>(signals.size());
    double c = top * 0.6 + core::py_min(n * 0.08, 0.4);
    return core::py_round(core::py_min(c, 1.0), 4);
}

}  // namespace sentry
