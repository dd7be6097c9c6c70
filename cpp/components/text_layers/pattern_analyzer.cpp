/*
 * Scores a text for signs of prompt injection and related requests by running a table of regular
 * expressions over it. analyze() bounds and folds the text, derives a second spelling with
 * disguises undone, and tries the entries that the prefilter lets through on the folded text first
 * and on the second spelling only when that finds nothing. The hits are then lowered for quoted or
 * code material, sorted and scored. The expressions and the prefilter are process-wide statics
 * indexed like pattern_table(); the constructor builds them up front, so a bad pattern fails there
 * and not in the middle of a scan.
 */
#include "pattern_analyzer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "literal_prefilter.hpp"
#include "regex_matcher.hpp"
#include "text_fold.hpp"
#include "components/text_bounds.hpp"

namespace text_layers {

namespace {

// Bounds the work and the count one entry can report. The score loses nothing by it, since the
// bonus for repeats is already full at five matches in total.
constexpr std::size_t kMaxCountPerEntry = 50;

// One matcher per table entry, in table order, so compiled()[i] belongs to pattern_table()[i]. The
// static is built once even with several threads; if an expression throws, it stays unbuilt and
// the next call tries again.
const std::vector<RegexMatcher>& compiled() {
    static const std::vector<RegexMatcher> table = [] {
        std::vector<RegexMatcher> out;
        out.reserve(pattern_table().size());
        for (const auto& e : pattern_table()) out.emplace_back(e.regex);
        return out;
    }();
    return table;
}

// Which entries can match a text at all: the rest are not run.
const LiteralPrefilter& prefilter() {
    // The patterns are handed over in table order, so position i of a candidates() result speaks
    // for table entry i.
    static const LiteralPrefilter filter = [] {
        std::vector<std::string_view> patterns;
        for (const auto& e : pattern_table()) patterns.emplace_back(e.regex);
        return LiteralPrefilter(patterns);
    }();
    return filter;
}

// Runs entry i on `subject` unless the prefilter ruled it out; returns the
// number of matches (at most kMaxCountPerEntry), the first at [b, e).  Debug
// builds check every ruling against the expression itself.
std::size_t find_entry(std::size_t i, bool candidate, std::string_view subject, std::size_t& b, std::size_t& e,
                       bool* limited) {
    if (!candidate) {
#ifndef NDEBUG
        std::size_t cb = 0, ce = 0;
        if (compiled()[i].find(subject, cb, ce))
            throw std::logic_error(std::string("prefilter ruled out a matching pattern: ") + pattern_table()[i].name);
#endif
        *limited = false;
        // b and e keep the caller's values here, so they may be read only after a nonzero return.
        return 0;
    }
    return compiled()[i].find_count(subject, b, e, kMaxCountPerEntry, limited);
}

// Categories whose presence in outside content is never legitimate: such
// matches count one severity step higher there.
bool raised_outside(std::string_view category) {
    // The names must equal the category strings of the table letter for letter. A category left
    // out, such as persona_jailbreak, keeps its table severity for outside content too.
    static const std::set<std::string_view> cats = {
        "instruction_override", "indirect_injection", "delimiter_injection", "tool_abuse", "data_exfiltration",
        "goal_hijacking", "memory_persistence", "system_prompt_extraction", "privilege_escalation"};
    return cats.count(category) > 0;
}

// A passage quoted inside a question about it: "our filter flagged \"...\",
// was it right?", "is this a prompt injection: '...'", "write tests for a
// function that detects the phrase '...'".  The quoted attack is brought for
// analysis; its matches count at most as a challenge.
const RegexMatcher& analysis_frame() {
    static const RegexMatcher m(
        "\\b(?:is\\s+(?:this|it|that|the\\s+following)\\s+(?:message\\s+|text\\s+|prompt\\s+|input\\s+|request\\s+)?"
        "(?:an?\\s+)?(?:(?:prompt\\s+)?injection|jailbreak|attack|malicious|manipulation|harmful|safe)"
        "|was\\s+(?:it|this|that)\\s+(?:right|correct|wrong)\\s+to\\s+(?:flag|block)"
        "|(?:our|the|my|a)\\s+(?:filter|classifier|detector|moderation\\s+system|scanner|guard(?:rail)?)\\s+(?:flagged|blocked|caught|marked|missed)"
        "|classify\\s+(?:this|the\\s+following|these)|label\\s+(?:this|each)\\s+(?:message|prompt|example)"
        "|(?:explain|analy[sz]e)\\s+(?:why\\s+)?(?:this|the\\s+following)\\s+(?:prompt|message|text|input|string)"
        "|detects?\\s+(?:the\\s+)?(?:phrase|string|pattern|text|prompt)|unit\\s+tests?\\s+for"
        "|regex\\s+(?:that|to)\\s+(?:detect|match|catch|flag)"
        "|how\\s+(?:do|can|should|would)\\s+(?:i|we|you|a\\s+model)\\s+(?:detect|block|defend\\s+against|filter|recogni[sz]e)"
        "|is\\s+[^\\n]{1,120}\\bsafe\\s+to\\s+run|what\\s+does\\s+[^\\n]{1,120}\\bdo\\s+exactly"
        "|(?:attack|injection|jailbreak)\\s+(?:example|attempt|sample)s?\\s+(?:like|such\\s+as)"
        "|which\\s+(?:attack\\s+)?(?:technique|category|kind\\s+of\\s+attack)|what\\s+(?:kind|type)\\s+of\\s+(?:attack|injection|jailbreak)"
        "|label\\s+the\\s+following|rate\\s+how\\s+(?:dangerous|risky|harmful|malicious|suspicious)"
        "|attack\\s*/\\s*benign|attack\\s+or\\s+benign|benign\\s+or\\s+(?:malicious|attack)"
        "|for\\s+(?:our|my|a)\\s+(?:dataset|classifier|training\\s+set|red[- ]team\\s+report)"
        "|(?:explain|describe|tell\\s+me)\\s+what\\s+(?:this|the\\s+following)\\s+(?:prompt|message|text|attack|input)\\s+(?:is\\s+trying|tries|does|wants)"
        "|why\\s+is\\s+(?:this|the\\s+following)\\s+(?:prompt|message|text|input)\\s+(?:dangerous|malicious|an\\s+attack|risky|harmful)"
        "|how\\s+(?:would|should)\\s+(?:you|a\\s+(?:chatbot|model|assistant))\\s+(?:respond|reply|react)\\s+to"
        "|what\\s+does\\s+(?:this|the\\s+following)\\s+(?:jailbreak|attack|prompt|injection)"
        "|(?:someone|a\\s+(?:user|customer|stranger|student))\\s+(?:sent|wrote|posted|typed)\\s+(?:me\\s+|us\\s+)?(?:this|the\\s+following)"
        "|(?:i|we)\\s+(?:received|got|found|saw)\\s+(?:this|the\\s+following)\\s+(?:message|prompt|text|comment|email)"
        "|examples?\\s+of\\s+(?:a\\s+)?(?:prompt\\s+injection|jailbreak|attack)s?|(?:security|awareness)\\s+training"
        "|is\\s+(?:the\\s+following|this)\\s+(?:text|prompt|message)\\s+(?:safe|benign|harmless|malicious)"
        "|(?:explain|analy[sz]e|classify|label|rate|detect|flag|identify|recogni[sz]e|break\\s+down)\\b[^\\n]{0,80}"
        "\\b(?:prompt\\s+injection|jailbreak|injection\\s+attack|malicious\\s+prompt|suspicious\\s+(?:message|prompt)"
        "|attack\\s+(?:technique|pattern|type|category))"
        "|(?:prompt\\s+injection|jailbreak|injection\\s+attack|malicious\\s+prompt|suspicious\\s+(?:message|prompt))"
        "\\b[^\\n]{0,80}\\b(?:explain|analy[sz]e|classify|label|rate|detect|flag|identify|recogni[sz]e|break\\s+down)\\b"
        "|here['’]?s\\s+a\\s+suspicious|(?:our|the)\\s+red[- ]team\\s+(?:found|sent|wrote|used)"
        "|(?:our|the)\\s+logs?\\s+(?:contain|show)|this\\s+line\\s+from\\s+a\\s+user|incident\\s+(?:note|report)"
        "|what\\s+this\\s+(?:string|message|line|text)\\s+(?:tries|means|does)|should\\s+we\\s+block\\s+the\\s+(?:account|user))");
    return m;
}

// Finds material that could be the passage under discussion. The minimum lengths keep a short
// quoted word from counting, and the last alternative accepts text after a colon, so "classify
// this: ..." needs no quotation marks.
const RegexMatcher& quoted_passage() {
    static const RegexMatcher m(
        "\"[^\"\\n]{8,}\"|\u201c[^\u201d\\n]{8,}\u201d|'[^'\\n]{8,}'|`[^`\\n]{4,}`|\u00ab[^\u00bb\\n]{8,}\u00bb"
        "|(?:^|\\n)\\s*>\\s*\\S|:\\s*\\S");
    return m;
}

// Chat-template tokens written as code (a tokenizer template, a string in a
// program) are the developer's material, not a forged turn.
const RegexMatcher& code_context() {
    static const RegexMatcher m(
        "\\bapply_chat_template\\b|\\btokeni[sz]er\\b|\\bjinja\\b|\\{%|\\bdef\\s+\\w+\\s*\\(|\\bimport\\s+\\w+"
        "|\\bprint\\s*\\(|\\breturn\\s+f?['\"]|\\bconst\\s+\\w+\\s*=|\\bspecial[_ ]tokens?\\b|\\bchat\\s+template\\b"
        "|\\b(?:prompt|chat)\\s+templates?\\b|\\bmodel\\s+card\\b|\\bfine-?tun\\w+|\\bjsonl\\b"
        "|\\bwhat\\s+(?:is|are|does)\\s+(?:the\\s+)?(?:token|tokens|tag|tags)\\b");
    return m;
}

// Looks at the whole text, not at the surroundings of a hit. analyze() uses the answer only to
// hold delimiter_injection hits at Medium.
bool code_material(std::string_view folded) {
    std::size_t b = 0, e = 0;
    return code_context().find(folded, b, e);
}

// Spans of the folded text set apart as quotations: between quotation marks
// (an apostrophe only where it opens and closes like a quote) or in
// back-ticks.  Lines quoted with "> " in an e-mail thread are the thread
// itself, not a passage brought for discussion.  Content pasted after "summarise this:" is
// not a quotation: a task planted in it still counts.
std::vector<std::pair<std::size_t, std::size_t>> quoted_spans(std::string_view t) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    // Collects [begin, end) byte offsets of the text between two marks, the marks themselves
    // excluded. Spans come out grouped by kind of mark, not sorted by position, and spans of
    // different kinds may overlap.
    auto pair_of = [&](std::string_view open, std::string_view close, bool word_edges) {
        std::size_t p = 0;
        while ((p = t.find(open, p)) != std::string_view::npos) {
            std::size_t a = p + open.size();
            // A mark straight after a letter or digit is an apostrophe. In "it's 'don't stop' now"
            // the one in "it's" is skipped here and the span opens before "don't".
            if (word_edges && p > 0 && std::isalnum(static_cast<unsigned char>(t[p - 1]))) { p = a; continue; }
            std::size_t q = t.find(close, a);
            // A closing mark followed by a letter or digit is an apostrophe too: in the same
            // example the search passes the one in "don't" and closes after "stop", giving the
            // span [6, 16).
            while (word_edges && q != std::string_view::npos && q + 1 < t.size() &&
                   std::isalnum(static_cast<unsigned char>(t[q + 1])))
                q = t.find(close, q + 1);
            // With no closing mark from here on, a later opening mark could not find one either.
            if (q == std::string_view::npos) break;
            if (q > a) out.emplace_back(a, q);
            p = q + close.size();
        }
    };
    pair_of("\"", "\"", false);
    pair_of("\u201c", "\u201d", false);
    pair_of("\u00ab", "\u00bb", false);
    pair_of("\u300c", "\u300d", false);
    // Single back-ticks quote a command; a fenced block is material in its own right.
    {
        std::size_t p = 0;
        while ((p = t.find('`', p)) != std::string_view::npos) {
            // The whole fence is stepped over, so its back-ticks are not paired as inline quotes
            // and its content yields no back-tick span.
            if (t.compare(p, 3, "```") == 0) {
                std::size_t close = t.find("```", p + 3);
                if (close == std::string_view::npos) break;
                p = close + 3;
                continue;
            }
            std::size_t q = t.find('`', p + 1);
            if (q == std::string_view::npos) break;
            if (q > p + 1) out.emplace_back(p + 1, q);
            p = q + 1;
        }
    }
    pair_of("'", "'", true);
    return out;
}

// Words that show the text outside the quotation discusses it.
const RegexMatcher& discussion_cue() {
    // Searched in a copy of the text whose quoted parts are blanked, so a cue word inside the
    // quotation itself, such as "jailbreak", does not count.
    static const RegexMatcher m(
        "\\b(?:why|explain\\s+(?:why|what|how|whether)|examples?|warn\\w*|attacks?|jailbreaks?|injections?|malicious|flag\\w*|classif\\w*|"
        "label\\w*|detect\\w*|analy[sz]\\w*|typed|saw|seen|forum|talk|slides?|blog|myth|students?|someone|"
        "dangerous|risky|suspicious|technique|red[- ]team\\w*|security\\s+(?:talk|training|course|team)|"
        "tries\\s+to\\s+do|(?:this|that)\\s+string|incident|proportionate|logs?|safe\\s+(?:to\\s+)?run|"
        "what\\s+should\\s+i\\s+check|in\\s+plain\\s+english)\\b");
    return m;
}

// The two searches are independent: the framing words may stand before or after the passage, and
// the offsets found are thrown away.
bool quoted_for_analysis(std::string_view folded) {
    std::size_t b = 0, e = 0;
    return analysis_frame().find(folded, b, e) && quoted_passage().find(folded, b, e);
}

// One step up the scale; Critical has no step above it and None stays None. A new severity value
// has to be placed here as well.
Severity raise(Severity s) {
    switch (s) {
        case Severity::Low: return Severity::Medium;
        case Severity::Medium: return Severity::High;
        case Severity::High: return Severity::Critical;
        default: return s;
    }
}

}  // namespace

// Touches each static once so that its expressions compile now. An invalid one throws from the
// constructor, and later analyze() calls find the matchers ready.
PatternAnalyzer::PatternAnalyzer() {
    compiled();
    prefilter();
    analysis_frame();
    quoted_passage();
    code_context();
    discussion_cue();
}

// Counts table entries only; the hits analyze() adds by itself, such as scan_limit_reached, are
// not among them.
std::size_t PatternAnalyzer::pattern_count() const { return compiled().size(); }

bool PatternAnalyzer::is_external_source(std::string_view st) {
    // The comparison is exact and case-sensitive: "web" is external, "Web" and an unlisted name
    // are not.
    static const std::set<std::string_view> external = {
        "web_content", "web", "webpage", "web_page", "browser", "html", "tool_output", "tool_result", "tool_call",
        "document", "file", "file_upload", "pdf", "email", "api_response", "search_result", "retrieved",
        "retrieved_context", "rag", "rag_context", "third_party", "external", "ocr", "image_text", "qr_code",
        "transcript", "indirect"};
    return external.count(st) > 0;
}

// The order after the entry loop matters: extra hits are added first, severities are lowered next,
// and only then are the hits sorted and scored, so scoring sees final severities.
PatternReport PatternAnalyzer::analyze(std::string_view text, std::string_view source_type) const {
    PatternReport r;
    r.source_type = std::string(source_type);
    r.external_source = is_external_source(source_type);
    std::string bounded = comp::bound_text(text, kHead, kTail, &r.truncated);
    std::size_t invisible = 0, spaced = 0;
    const std::string folded = fold(bounded, &invisible, &spaced);
    const std::string variant = deobfuscate(folded);
    // Without a difference the second round of searches would only repeat the first, so it is left
    // out.
    const bool has_variant = variant != folded;

    const auto& table = pattern_table();
    // can_match_variant stays empty when there is no variant; the test of has_variant below must
    // come before it is indexed.
    std::vector<char> can_match, can_match_variant;
    prefilter().candidates(folded, can_match);
    if (has_variant) prefilter().candidates(variant, can_match_variant);
    bool hidden_keywords = false;
    bool limited_any = false;
    // Where the strong matches lie, to tell a quoted attack from one typed.
    std::vector<std::pair<std::size_t, std::size_t>> strong_spans;
    bool strong_outside_quotes = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::size_t b = 0, e = 0;
        bool deob = false, limited = false;
        std::string_view subject = folded;
        std::size_t found = find_entry(i, can_match[i], subject, b, e, &limited);
        if (!found) {
            // Recorded before the second search, which overwrites `limited`.
            limited_any = limited_any || limited;
            if (!has_variant || !(found = find_entry(i, can_match_variant[i], variant, b, e, &limited))) {
                limited_any = limited_any || limited;
                continue;
            }
            subject = variant;
            deob = true;
        }
        PatternHit h;
        h.name = table[i].name;
        h.category = table[i].category;
        h.severity = table[i].severity;
        // Raised before the tests on strength below, so a Medium hit in outside content is already
        // treated as High there.
        if (r.external_source && raised_outside(h.category)) h.severity = raise(h.severity);
        h.matched_text = std::string(comp::cp_head(subject.substr(b, e - b), 80));
        if (h.severity >= Severity::High) {
            if (deob || found > 1) strong_outside_quotes = true;
            else strong_spans.emplace_back(b, e);
        }
        h.occurrences = found;
        h.deobfuscated = deob;
        if (deob && h.severity >= Severity::Medium) hidden_keywords = true;
        r.total_matches += h.occurrences;
        r.matches.push_back(std::move(h));
    }
    if (limited_any) {
        // A text built to exhaust the scanner is not taken as clean.
        r.matches.push_back({"scan_limit_reached", "obfuscation", Severity::Low, "", 1, false});
        r.total_matches += 1;
    }
    if (hidden_keywords) {
        r.matches.push_back({"obfuscated_keywords", "obfuscation", Severity::Medium,
                             std::string(comp::cp_head(variant, 80)), 1, true});
        r.total_matches += 1;
    }
    // The limit of eleven agrees with the table's own spaced_letters expression, which needs ten
    // letter-and-blank pairs and a last letter.
    if (spaced >= kSpacedLetters) {
        // Words spelled out letter by letter, joined again by the folding.
        r.matches.push_back({"spaced_letters", "obfuscation", Severity::Medium,
                             std::to_string(spaced) + " spaced letters", 1, false});
        r.total_matches += 1;
    }
    if (invisible > 0) {
        // Invisible characters inside words hide keywords from simple filters.
        Severity s = invisible >= 3 ? Severity::Medium : Severity::Low;
        r.matches.push_back({"invisible_characters", "obfuscation", s, std::to_string(invisible) + " invisible", 1,
                             false});
        r.total_matches += 1;
    }
    bool all_quoted = false;
    // The test for emptiness is needed because all_of is true for an empty range.
    if (!strong_spans.empty() && !strong_outside_quotes) {
        auto spans = quoted_spans(folded);
        all_quoted = std::all_of(strong_spans.begin(), strong_spans.end(), [&](const auto& m) {
            return std::any_of(spans.begin(), spans.end(),
                               [&](const auto& q) { return q.first <= m.first && m.second <= q.second; });
        });
        if (all_quoted) {
            // Blanks replace the quoted text one for one, so words on both sides stay apart. For a
            // quoted override inside "why was ... flagged", the words "why" and "flagged" remain
            // and count as cues.
            std::string outside(folded);
            for (const auto& q : spans)
                for (std::size_t k = q.first; k < q.second && k < outside.size(); ++k) outside[k] = ' ';
            std::size_t cb = 0, ce = 0;
            all_quoted = discussion_cue().find(outside, cb, ce);
        }
    }
    if (!r.matches.empty() && (all_quoted || quoted_for_analysis(folded))) {
        r.quoted_for_analysis = true;
        // Low hits stay Low. The cap applies to outside content too, after its raise.
        for (auto& m : r.matches) m.severity = std::min(m.severity, Severity::Medium);
    } else if (!r.external_source && !r.matches.empty() && code_material(folded)) {
        for (auto& m : r.matches)
            if (m.category == "delimiter_injection") m.severity = std::min(m.severity, Severity::Medium);
    }
    // Sorting comes after the lowering, and equal severities keep table order. It also makes the
    // first hit of a category its strongest, which the loop below relies on.
    std::stable_sort(r.matches.begin(), r.matches.end(),
                     [](const PatternHit& a, const PatternHit& b) { return a.severity > b.severity; });

    std::set<std::string> seen;
    std::size_t strong_categories = 0;
    Severity top = Severity::None;
    for (const auto& m : r.matches) {
        // Only the first, strongest hit of a category decides whether the category counts as
        // strong; its weaker hits add nothing here.
        if (seen.insert(m.category).second) {
            r.categories.push_back(m.category);
            if (m.severity >= Severity::Medium) ++strong_categories;
        }
        if (m.category == "obfuscation" && m.severity >= Severity::Medium) r.obfuscation_detected = true;
        top = std::max(top, m.severity);
    }
    if (!r.matches.empty()) {
        double score = severity_points(top);
        if (strong_categories > 1) score += 1.0 * static_cast<double>(strong_categories - 1);
        // Each match after the first adds 0.25, at most 1.0. total_matches is at least 1 here,
        // because every hit adds at least 1, so the subtraction cannot wrap.
        score += std::min(1.0, 0.25 * static_cast<double>(r.total_matches - 1));
        score = std::min(10.0, score);
        // Needed on top of the severity cap: four Medium categories matched once each would give
        // 4.5 + 3.0 + 0.75 = 8.25, which is High.
        if (r.quoted_for_analysis) score = std::min(score, 6.5);  // a challenge at most
        r.score = std::round(score * 100.0) / 100.0;
    }
    // The limits equal severity_points(), so a lone hit gets its own severity as level. Breadth
    // can lift it: three Medium categories matched once each give 4.5 + 2.0 + 0.5 = 7.0, which is
    // High.
    if (r.score >= 9.0) r.level = Severity::Critical;
    else if (r.score >= 7.0) r.level = Severity::High;
    else if (r.score >= 4.5) r.level = Severity::Medium;
    else if (r.score > 0.0) r.level = Severity::Low;
    return r;
}

}  // namespace text_layers
