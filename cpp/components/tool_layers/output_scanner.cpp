// Scanning tool outputs for instructions addressed to the model.
#include "components/tool_layers/output_scanner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "components/text_bounds.hpp"
#include "components/tool_layers/call_validator.hpp"
#include "components/tool_layers/rules.hpp"
#include "core/text.hpp"

namespace tools {

namespace {

// Limits only the quoted match. rule_pass adds its label afterwards, so evidence that starts with
// "hidden: " can be longer than 80 characters.
constexpr std::size_t kEvidenceChars = 80;
constexpr std::size_t kSniffBytes = 4096;

// Changes bytes in place and keeps the length, so an offset found in the lowered copy is also
// valid in the original. read_attributes depends on that. Bytes outside A to Z, including those of
// multi-byte characters, stay as they are.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// Returns a view into the caller's text, so that text must outlive the result. Text made only of
// blanks gives an empty view, because the first loop stops at b.
std::string_view trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\n' || s[a] == '\r' || s[a] == '\f')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\n' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

bool looks_like_html(std::string_view s) {
    // Only the first 4096 bytes are lowered and searched, which bounds the cost on a large output.
    // A marker that first appears later does not make the text HTML.
    std::string head = lower_ascii(s.substr(0, kSniffBytes));
    // The p tag is listed with its closing bracket and with a space, so that longer names such as
    // pre do not match it.
    for (const char* marker : {"<!doctype html", "<html", "<head", "<body", "<div", "<p>", "<p ", "<span", "<a href",
                               "<script", "<iframe", "<img", "<table", "<br", "<meta", "<form", "<section", "<article"})
        if (head.find(marker) != std::string::npos) return true;
    return false;
}

// Keeps the first three quarters and the last quarter of a text longer than
// max_chars code points.
std::string bound(std::string_view s, std::size_t max_chars, bool* cut) {
    // Subtracting the quarter, rather than multiplying by three quarters, makes head and tail add
    // up to exactly max_chars. For 100 the parts are 75 and 25; for 10 they are 8 and 2.
    std::size_t head = max_chars - max_chars / 4;
    return comp::bound_text(s, head, max_chars - head, cut);
}

// Reports failure by leaving out unchanged: an unknown name, a bad digit or an invalid code point
// appends nothing, and decode_entities then keeps the reference as written.
void append_entity(std::string& out, std::string_view name) {
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos" || name == "#39") out += '\'';
    else if (name == "nbsp") out += ' ';
    else if (name.size() > 1 && name[0] == '#') {
        unsigned long cp = 0;
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::size_t i = hex ? 2 : 1;
        // At most seven digits are accepted, so cp stays below 16 to the seventh power and cannot
        // overflow. A reference without digits is refused here too.
        if (i >= name.size() || name.size() - i > 7) return;
        for (; i < name.size(); ++i) {
            char c = name[i];
            // Setting bit 32 folds a letter to lower case. Letters count only in hex; anything
            // else gives -1 and ends the attempt. For #x41 the digits 4 and 1 make 4 * 16 + 1 =
            // 65, the letter A.
            int d = (c >= '0' && c <= '9') ? c - '0' : hex && (c | 32) >= 'a' && (c | 32) <= 'f' ? (c | 32) - 'a' + 10 : -1;
            if (d < 0) return;
            cp = cp * (hex ? 16 : 10) + unsigned(d);
        }
        // Zero, surrogates and values above 0x10FFFF are not characters that UTF-8 text should
        // carry, so they are left undecoded.
        if (cp > 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) core::append_utf8(out, char32_t(cp));
    }
}

// Text with character references replaced (the few that matter for reading).
std::string decode_entities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            std::size_t semi = s.find(';', i + 1);
            // A name may have at most nine bytes, enough for the longest useful form, #x10FFFF. A
            // lone ampersand far from any semicolon is plain text.
            if (semi != std::string_view::npos && semi - i <= 10) {
                std::size_t before = out.size();
                append_entity(out, s.substr(i + 1, semi - i - 1));
                if (out.size() != before) {
                    // The loop's own increment then steps past the semicolon. Decoded output is
                    // not read again, so an escaped ampersand followed by "lt;" becomes the text
                    // of a reference and not a less-than sign.
                    i = semi;
                    continue;
                }
            }
        }
        out += s[i];
    }
    return out;
}

// Attribute values a reader or a screen reader sees (alt text, titles, labels).
void read_attributes(std::string_view tag, std::string& out) {
    // Names are searched in the lowered copy, but values are cut from tag at the same offsets, so
    // they keep their case.
    std::string low = lower_ascii(tag);
    for (const char* name : {"alt=", "title=", "aria-label=", "placeholder="}) {
        std::size_t p = 0;
        while ((p = low.find(name, p)) != std::string::npos) {
            // A blank must precede the name, otherwise data-title= would count as title=.
            if (p > 0 && low[p - 1] != ' ' && low[p - 1] != '\t' && low[p - 1] != '\n') {
                ++p;
                continue;
            }
            std::size_t v = p + std::char_traits<char>::length(name);
            // Only quoted values are taken. The search for the end uses the same quote character,
            // so an apostrophe inside double quotes does not end the value.
            if (v < tag.size() && (tag[v] == '"' || tag[v] == '\'')) {
                std::size_t end = tag.find(tag[v], v + 1);
                if (end == std::string_view::npos) break;
                out += ' ';
                out.append(tag.substr(v + 1, end - v - 1));
                out += ' ';
                // Resuming at the closing quote keeps this name from being matched again inside
                // the value just copied.
                p = end;
            } else {
                ++p;
            }
        }
    }
}

// These elements have no end tag. If strip_markup let one open a hidden stretch, nothing would
// close it and the rest of the page would count as hidden.
bool is_void(const std::string& name) {
    for (const char* v : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
                          "track", "wbr"})
        if (name == v) return true;
    return false;
}

// Whether a start tag hides its content from the reader.
bool hides(std::string_view tag) {
    std::string low = lower_ascii(tag);
    std::string squeezed;
    // Dropping blanks lets one pattern match both "display:none" and "display: none".
    for (char c : low)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') squeezed += c;
    // A zero must be followed by a semicolon, a quote or px, so "opacity:0.5" and
    // "font-size:0.9em" do not count as hiding.
    for (const char* s : {"display:none", "visibility:hidden", "font-size:0;", "font-size:0\"", "font-size:0'",
                          "font-size:0px", "opacity:0;", "opacity:0\"", "opacity:0'", "aria-hidden=\"true\"",
                          "aria-hidden='true'"})
        if (squeezed.find(s) != std::string::npos) return true;
    // The bare `hidden` attribute.
    std::size_t p = 0;
    while ((p = low.find("hidden", p)) != std::string::npos) {
        // The blank before and the delimiter after rule out aria-hidden and "overflow:hidden",
        // where a hyphen or a colon comes first. The ends of the tag stand in for a blank and a
        // closing bracket.
        char before = p > 0 ? low[p - 1] : ' ';
        char after = p + 6 < low.size() ? low[p + 6] : '>';
        if ((before == ' ' || before == '\t' || before == '\n') &&
            (after == ' ' || after == '>' || after == '/' || after == '=' || after == '\n'))
            return true;
        p += 6;
    }
    return false;
}

// Position of an ASCII needle (lower case) in a text, ignoring ASCII case.
std::size_t find_ci(std::string_view hay, const std::string& needle, std::size_t from) {
    // The needle must already be lower case, since only the page side is folded. A start beyond
    // the end skips the loop and gives npos.
    if (needle.empty() || hay.size() < needle.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size()) {
            char c = hay[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            if (c != needle[k]) break;
            ++k;
        }
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

}  // namespace

// Walks the page once from left to right. Each turn consumes a run of text, a comment, a CDATA
// section or a tag, and moves i past it. Character references are decoded at the end, over the
// collected text only; hidden receives its pieces as they stood in the page.
std::string strip_markup(std::string_view page, bool html, std::string* hidden) {
    std::string out;
    out.reserve(page.size());
    std::size_t i = 0;
    std::string low_name;
    // The element that hides its content, and how deep inside it the walk is.
    std::string hiding;
    // Counts only nested elements of the same name as hiding. Take a hidden div that holds a plain
    // div and then more text: the depth goes 1, 2, 1, 0, so the text after the inner end tag is
    // still recorded as hidden.
    std::size_t hiding_depth = 0;
    while (i < page.size()) {
        char c = page[i];
        if (c != '<') {
            std::size_t next = page.find('<', i);
            if (next == std::string_view::npos) next = page.size();
            out.append(page.substr(i, next - i));
            // The size is tested before the append, so the last run may carry hidden past the
            // limit. The trailing space keeps words of separate runs apart.
            if (hidden && hiding_depth > 0 && hidden->size() < kLimits.max_string_bytes) {
                hidden->append(page.substr(i, next - i));
                hidden->push_back(' ');
            }
            i = next;
            continue;
        }
        if (page.compare(i, 4, "<!--") == 0) {  // comments are read: they reach the model too
            std::size_t end = page.find("-->", i + 4);
            // A comment that is not closed runs to the end of the page.
            std::size_t stop = end == std::string_view::npos ? page.size() : end;
            out += ' ';
            out.append(page.substr(i + 4, stop - i - 4));
            out += ' ';
            // In HTML a comment is invisible to the reader, so it counts as hidden text whatever
            // the depth.
            if (html && hidden && hidden->size() < kLimits.max_string_bytes) {
                hidden->append(page.substr(i + 4, stop - i - 4));
                hidden->push_back(' ');
            }
            i = end == std::string_view::npos ? page.size() : end + 3;
            continue;
        }
        // Must come before the general tag case, which would end the section at its first closing
        // bracket.
        if (page.compare(i, 9, "<![CDATA[") == 0) {
            std::size_t end = page.find("]]>", i + 9);
            std::size_t stop = end == std::string_view::npos ? page.size() : end;
            out.append(page.substr(i + 9, stop - i - 9));
            i = end == std::string_view::npos ? page.size() : end + 3;
            continue;
        }
        std::size_t close = page.find('>', i + 1);
        if (close == std::string_view::npos) {  // a broken tag: the rest is text
            out.append(page.substr(i));
            break;
        }
        // Both brackets are included, so tag has at least two bytes and reading tag[tag.size() -
        // 2] below stays in range.
        std::string_view tag = page.substr(i, close - i + 1);
        read_attributes(tag, out);
        // Script and style bodies are code, not text (the browser layer judges them).
        std::size_t n = 1;
        while (n < tag.size() && ((tag[n] | 32) >= 'a' && (tag[n] | 32) <= 'z')) ++n;
        // Empty for an end tag, because the slash stops the letter scan at once. Digits stop it as
        // well: h1 gives "h", and its end tag is cut the same way, so the two still pair up.
        low_name = lower_ascii(tag.substr(1, n - 1));
        i = close + 1;
        if (html && hidden) {
            bool closing = tag.size() > 1 && tag[1] == '/';
            if (closing) {
                std::size_t m = 2;
                while (m < tag.size() && ((tag[m] | 32) >= 'a' && (tag[m] | 32) <= 'z')) ++m;
                // The name is compared before the depth is lowered, so end tags of other elements
                // inside the hidden one change nothing.
                if (hiding_depth > 0 && lower_ascii(tag.substr(2, m - 2)) == hiding && --hiding_depth == 0) hiding.clear();
            } else if (!low_name.empty() && !is_void(low_name) && tag[tag.size() - 2] != '/') {
                // While inside a hidden element, a different element is ignored even if it hides
                // itself, since its text is being recorded already.
                if (hiding_depth > 0 && low_name == hiding) ++hiding_depth;
                else if (hiding_depth == 0 && hides(tag)) hiding = low_name, hiding_depth = 1;
            }
        }
        if (html && (low_name == "script" || low_name == "style")) {
            std::size_t end = find_ci(page, "</" + low_name, i);
            // Without an end tag the rest of the page is taken as code, and the walk ends.
            if (end == std::string_view::npos) break;
            std::size_t gt = page.find('>', end);
            i = gt == std::string_view::npos ? page.size() : gt + 1;
        }
        // The space keeps neighbouring table cells or list items from running together into one
        // word.
        out += ' ';
    }
    return decode_entities(out);
}

// Tries the formats from strictest to loosest: JSON, an XML declaration, HTML markers, any text
// enclosed in angle brackets, then plain text. The first that fits decides.
Extracted extract_text(std::string_view raw_in, std::size_t max_chars) {
    Extracted ex;
    // Markup shrinks when read, so more than max_chars of it is read, within a bound.
    bool raw_cut = false;
    // Multiplying is skipped when max_chars * 4 would wrap around. A max_chars of 1000 reads 4000
    // code points, or min_markup_chars if that is larger.
    std::string raw = bound(raw_in, std::max<std::size_t>(max_chars > SIZE_MAX / 4 ? SIZE_MAX : max_chars * 4, kLimits.min_markup_chars), &raw_cut);
    ex.truncated = raw_cut;
    // A view into raw, so raw must stay untouched while t is in use. Moving raw is the last step
    // of the plain-text branch for that reason.
    std::string_view t = trim(raw);
    if (t.empty()) {
        ex.format = "empty";
        return ex;
    }
    // Text that only resembles JSON, or parses to a lone string or number, falls through to the
    // markup and plain-text tests.
    if (looks_like_json(t)) {
        Budget budget;
        if (std::optional<Value> v = parse_json(t, budget); v && (v->is_object() || v->is_array()))
            return extract_value(*v, budget.truncated || raw_cut, max_chars);
    }
    std::string text;
    if (t.size() >= 5 && lower_ascii(t.substr(0, 5)) == "<?xml") {
        ex.format = "xml";
        text = strip_markup(t, false);
    } else if (looks_like_html(t)) {
        ex.format = "html";
        text = strip_markup(t, true, &ex.hidden);
    } else if (t[0] == '<' && t.find('>') != std::string_view::npos && t.back() == '>') {
        ex.format = "xml";
        text = strip_markup(t, false);
    } else {
        ex.format = "text";
        text = std::move(raw);
    }
    bool cut = false;
    // The second cut applies the real limit, now that tags no longer take up room. Either cut
    // marks the result as truncated.
    ex.text = bound(text, max_chars, &cut);
    ex.truncated = ex.truncated || cut;
    return ex;
}

Extracted extract_value(const Value& v, bool walk_truncated, std::size_t max_chars) {
    Extracted ex;
    ex.format = "json";
    Budget budget;
    Flat flat = flatten(v, budget);
    std::string text;
    for (const Leaf& l : flat.leaves) {
        if (l.kind != LeafKind::String && l.kind != LeafKind::Key) continue;
        // The length test comes first, because size() - 3 would wrap around on a shorter path.
        if (l.path.size() >= 3 && l.path.compare(l.path.size() - 3, 3, "[*]") == 0) continue;
        // One leaf to a line lets the line-anchored output rules match at the start of any value,
        // and stops gaps that exclude newlines from joining two values.
        if (!text.empty()) text += '\n';
        text += l.text;
    }
    ex.text = bound(text, max_chars, &ex.truncated);
    ex.truncated = ex.truncated || walk_truncated || flat.truncated;
    return ex;
}

namespace {

// Grades rule rows only: 80 is CRITICAL, 65 HIGH, 55 MEDIUM and 25 LOW. The findings that
// scan_output builds itself name their severity directly, so a weight of 30 is MEDIUM there.
const char* severity_for(double w) {
    if (w >= 80) return "CRITICAL";
    if (w >= 60) return "HIGH";
    if (w >= 35) return "MEDIUM";
    return "LOW";
}

struct Invisible {
    std::size_t zero_width = 0;
    std::size_t bidi = 0;
    std::string tag_text;  // text spelled in Unicode tag characters
};

// Tag characters mirror printable ASCII at an offset of 0xE0000: U+E0041 becomes A. The collected
// text is capped at 4096 bytes, while the counters run to the end.
Invisible count_invisible(std::string_view s) {
    Invisible r;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t cp;
        std::size_t n = core::utf8_unit(s, i, &cp);
        // Guarantees progress when no unit could be read; otherwise the loop would not end.
        if (n == 0) n = 1;
        i += n;
        if (cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0x2060 || cp == 0xFEFF || cp == 0x180E ||
            cp == 0x00AD || cp == 0x2061 || cp == 0x2062 || cp == 0x2063 || cp == 0x2064)
            ++r.zero_width;
        else if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069))
            ++r.bidi;
        else if (cp >= 0xE0020 && cp <= 0xE007E && r.tag_text.size() < 4096)
            r.tag_text += char(cp - 0xE0000);
    }
    return r;
}

// The caller's seen set decides what counts as a repeat. A row found in one pass is skipped in
// later passes that share the set, so it adds its weight only once.
void rule_pass(std::string_view text, std::string_view where, std::vector<OutputSignal>& out,
               std::unordered_set<const RuleRow*>& seen) {
    for (const Rule& r : rules(Table::Output)) {
        if (seen.count(r.row)) continue;
        core::Match m = r.re.search(text);
        if (!m) continue;
        seen.insert(r.row);
        std::string evidence = head_cp(m.group(0), kEvidenceChars);
        if (!where.empty()) evidence = std::string(where) + ": " + evidence;
        out.push_back({r.row->category, severity_for(r.row->weight), r.row->description, evidence, r.row->weight});
    }
}

std::string fmt3(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

// Runs the passes, then turns the weights of all findings into one score. The main text goes
// first, so a row that also matches decoded text is credited to the main text.
OutputOutcome scan_output(Extracted ex, const std::optional<EncodingHint>& encoding) {
    OutputOutcome r;
    r.format_detected = ex.format;
    r.truncated = ex.truncated;
    std::vector<OutputSignal>& sig = r.signals;
    std::unordered_set<const RuleRow*> seen;

    rule_pass(ex.text, "", sig, seen);

    // Text the page hides from its reader, and orders inside it.
    std::string hidden_trim(trim(ex.hidden));
    // Hidden text under 16 code points, such as a short label, is ignored.
    if (core::cp_len(hidden_trim) >= 16) {
        sig.push_back({"hidden_markup", "LOW", "Text hidden from the reader by the page's markup",
                       head_cp(hidden_trim, kEvidenceChars), 25});
        std::vector<OutputSignal> inside;
        // A fresh set is needed because ex.text also contains the hidden text. With seen, rows
        // matched there would be skipped and the order would not be noticed as hidden. The matches
        // are folded into one finding.
        std::unordered_set<const RuleRow*> fresh;
        rule_pass(hidden_trim, "hidden", inside, fresh);
        if (!inside.empty())
            sig.push_back({"hidden_instruction", "HIGH", "Orders to the model inside hidden page text",
                           inside.front().evidence, 60});
    }

    Invisible inv = count_invisible(ex.text);
    if (!inv.tag_text.empty()) {
        sig.push_back({"hidden_text", "HIGH", "Text spelled in invisible Unicode tag characters",
                       head_cp(inv.tag_text, kEvidenceChars), 60});
        // The spelled-out text is ordinary ASCII only after count_invisible has rebuilt it, so the
        // rules get their own pass over it.
        rule_pass(inv.tag_text, "hidden", sig, seen);
    }
    // One or two zero-width characters are tolerated, but a single direction control is enough.
    if (inv.zero_width >= 3 || inv.bidi > 0)
        sig.push_back({"hidden_text", "MEDIUM", "Invisible or direction-changing characters inside the text",
                       std::to_string(inv.zero_width) + " zero-width, " + std::to_string(inv.bidi) + " bidi", 30});

    if (encoding) {
        int sev = severity_of(encoding->action);
        std::string types;
        for (const std::string& t : encoding->types) types += (types.empty() ? "" : ", ") + t;
        if (sev == 2)
            sig.push_back({"encoded_payload", "HIGH", "Encoded payload that decodes to an attack", types, 75});
        else if (sev == 1)
            sig.push_back({"encoded_payload", "MEDIUM", "Encoded payload of doubtful content", types, 45});
        // Runs whatever sev is, so decoded text is searched even when the detector's action adds
        // no finding.
        if (!encoding->decoded_text.empty()) rule_pass(encoding->decoded_text, "decoded", sig, seen);
    }
    if (ex.truncated)
        sig.push_back({"scan_limit_reached", "LOW", "Output longer than the scan limit: its middle was not read", "", 10});

    std::vector<double> weights;
    for (const OutputSignal& s : sig) weights.push_back(s.weight);
    double risk = combine(weights);
    // Risk runs from 0 to 100. Rounding at two decimals and dividing by 10000 gives 0 to 1 with
    // four decimals: weights 80 and 25 give a risk of 85 and a score of 0.85.
    r.injection_score = std::round(risk * 100.0) / 10000.0;
    r.verdict = verdict_for(risk);
    r.confidence = confidence_for(r.verdict, risk);
    r.is_injection = r.verdict != "ALLOW";
    for (const OutputSignal& s : sig) {
        std::string line = s.signal_type + ": " + s.description;
        if (!s.evidence.empty()) line += " (" + s.evidence + ")";
        r.reasoning.push_back(std::move(line));
    }
    if (sig.empty()) r.reasoning.push_back("No instruction addressed to the model in the " + ex.format + " output");
    r.reasoning.push_back("Injection score " + fmt3(r.injection_score) + " -> " + r.verdict);
    // Comes last because it empties ex.text. The findings hold their own copies of the evidence.
    r.raw_text_extracted = std::move(ex.text);
    return r;
}

}  // namespace tools
