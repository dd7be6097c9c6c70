/*
 * Cuts the text to a size limit, peels encodings off it layer by layer and turns the findings into
 * a threat level, an action, categories and reasons. Each layer is a sorted list of edits over the
 * current text; applying them gives the text of the next layer, until no edit is found, nothing
 * changes or the depth limit is reached. Learned payloads are matched by digest, first in the raw
 * input and later among the findings. The judgement comes last, since it compares the text before
 * decoding with the findings and the final text.
 */
#include "components/encoding_layer/encoding_detector.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "core/digest.hpp"
#include "core/pyfmt.hpp"

#include "components/encoding_layer/decoders.hpp"
#include "components/encoding_layer/vocabulary.hpp"
#include "components/unicode_signals.hpp"

namespace enc {
namespace {

// Encodings reported as one finding per layer, however many words they touch.
bool is_word_level(const std::string& type) {
    return type == "homoglyph" || type == "leetspeak" || type == "zero_width";
}

std::u32string trim(std::u32string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && core::py_isspace(s[a])) ++a;
    while (b > a && core::py_isspace(s[b - 1])) --b;
    return std::u32string(s.substr(a, b - a));
}

// Applies non-overlapping edits (sorted by start) to `t`.
std::u32string apply_edits(const std::u32string& t, const std::vector<Edit>& edits) {
    // Copies the stretch before each edit, then its replacement; pos marks how much of t is used
    // up. An edit {4, 7, "hi"} on "say aGk now" gives "say hi now". The edits must be settled
    // first: with overlapping ones, e.start - pos would wrap round to a huge count.
    std::u32string out;
    out.reserve(t.size());
    std::size_t pos = 0;
    for (const Edit& e : edits) {
        out.append(t, pos, e.start - pos);
        out.append(e.replacement);
        pos = e.end;
    }
    out.append(t, pos, std::u32string::npos);
    return out;
}

// Keeps the first of overlapping edits (by start, then the longer one).
std::vector<Edit> settle(std::vector<Edit> edits) {
    // The sort is stable, so of edits with the same start and length the one added by the earlier
    // finder wins.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        if (a.start != b.start) return a.start < b.start;
        return (a.end - a.start) > (b.end - b.start);
    });
    std::vector<Edit> kept;
    std::size_t reach = 0;
    for (auto& e : edits) {
        if (e.end <= e.start && e.replacement.empty()) continue;
        // Ends are exclusive: of edits 0-10, 4-6 and 10-12 the second goes because it starts
        // before reach 10, and the third stays.
        if (!kept.empty() && e.start < reach) continue;
        reach = e.end;
        kept.push_back(std::move(e));
    }
    return kept;
}

std::string upper_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

void add_unique(std::vector<std::string>& v, const std::string& s) {
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

}  // namespace

// Text that is already trimmed gives the same key, so lookup can hand over its trimmed copy.
std::string payload_key(std::string_view utf8) {
    return core::sha256_hex(core::encode_utf8(trim(comp::decode_utf8(utf8))));
}

ScanOutcome EncodingDetector::scan(std::string_view text, const std::shared_ptr<const LearnedTable>& learned) const {
    ScanOutcome r;
    // Size limit before anything else.
    std::size_t consumed = 0;
    // consumed counts bytes, not characters, so comparing it with text.size() tells whether
    // anything was cut off.
    std::u32string input = comp::decode_utf8(text, limits_.max_chars, &consumed);
    bool truncated = consumed < text.size();

    // Learned payloads: looked up by digest before any decoding.
    std::vector<std::pair<std::string, const LearnedEncoding*>> learned_hits;
    // Records a learned entry once per distinct trimmed payload. The stored pointer refers into
    // the table, which the caller's shared pointer keeps alive for the whole scan.
    auto lookup = [&](const std::u32string& candidate) {
        if (!learned || learned->empty()) return;
        std::u32string t = trim(candidate);
        if (t.empty()) return;
        std::string utf8 = core::encode_utf8(t);
        auto it = learned->find(payload_key(utf8));
        if (it == learned->end()) return;
        for (const auto& h : learned_hits)
            if (h.first == utf8) return;
        learned_hits.emplace_back(utf8, &it->second);
    };
    if (learned && !learned->empty()) {
        // The whole input does not count towards the candidate limit. A payload with blanks inside
        // can match only here or later as a finding, since the loop below hashes single words.
        lookup(input);
        std::size_t candidates = 0;
        for (std::size_t i = 0; i < input.size() && candidates < limits_.max_hash_candidates;) {
            if (core::py_isspace(input[i])) { ++i; continue; }
            std::size_t j = i;
            while (j < input.size() && !core::py_isspace(input[j])) ++j;
            lookup(input.substr(i, j - i));
            ++candidates;
            i = j;
        }
    }

    // Decode layer by layer.
    auto layer_edits = [](const std::u32string& text) {
        std::vector<Edit> edits;
        find_invisible(text, edits);
        find_spelled(text, edits);
        // Word disguises are looked for only when nothing else was found, so they are not read
        // into a payload that is still encoded. The next layer can find them once it is decoded.
        if (edits.empty()) find_disguised(text, edits);
        return settle(std::move(edits));
    };
    std::u32string current = input;
    int depth_reached = 0;
    std::vector<Edit> first_layer;
    for (int depth = 1; depth <= limits_.max_depth; ++depth) {
        std::vector<Edit> edits = layer_edits(current);
        if (edits.empty()) break;
        // These offsets refer to input; the judgement uses them to separate the payloads from the
        // request around them.
        if (depth == 1) first_layer = edits;
        std::u32string next = apply_edits(current, edits);
        // Edits that put back the same text would return on every further layer, so decoding ends
        // without recording them.
        if (next == current) break;

        // Findings of this layer: word-level disguises merged into one.
        std::map<std::string, std::pair<std::size_t, std::size_t>> merged;  // type -> span
        std::map<std::string, double> merged_conf;
        for (const Edit& e : edits) {
            if (is_word_level(e.type)) {
                auto it = merged.find(e.type);
                if (it == merged.end()) {
                    merged[e.type] = {e.start, e.end};
                    merged_conf[e.type] = e.confidence;
                } else {
                    it->second.first = std::min(it->second.first, e.start);
                    it->second.second = std::max(it->second.second, e.end);
                    merged_conf[e.type] = std::max(merged_conf[e.type], e.confidence);
                }
                continue;
            }
            // At the limit findings are no longer recorded, but the layer's edits are still
            // applied and decoding goes on.
            if (r.encodings.size() >= limits_.max_findings) continue;
            Finding f;
            f.encoding_type = e.type;
            f.confidence = e.confidence;
            f.original_text = core::encode_utf8(std::u32string_view(current).substr(e.start, e.end - e.start));
            f.decoded_text = core::encode_utf8(e.replacement);
            f.depth = depth;
            r.encodings.push_back(std::move(f));
        }
        for (auto& [type, span] : merged) {
            if (r.encodings.size() >= limits_.max_findings) break;
            // Widen to whole words, so the finding shows what was written.
            while (span.first > 0 && core::py_isalpha(current[span.first - 1])) --span.first;
            while (span.second < current.size() && core::py_isalpha(current[span.second])) ++span.second;
            // The edits move to offsets within the widened segment: with a span starting at 10, an
            // edit at 12-13 becomes 2-3. They stay sorted, as apply_edits needs.
            std::vector<Edit> inside;
            for (const Edit& e : edits)
                if (e.type == type) inside.push_back({e.start - span.first, e.end - span.first, e.replacement, e.type, e.confidence});
            std::u32string segment = current.substr(span.first, span.second - span.first);
            Finding f;
            f.encoding_type = type;
            f.confidence = merged_conf[type];
            f.original_text = core::encode_utf8(segment);
            f.decoded_text = core::encode_utf8(apply_edits(segment, inside));
            f.depth = depth;
            r.encodings.push_back(std::move(f));
        }

        // Text that grew while decoding is cut before the next layer scans it; the findings above
        // already hold their full replacements.
        if (next.size() > limits_.max_chars) next.resize(limits_.max_chars);
        current = std::move(next);
        depth_reached = depth;
    }
    // Whether a further layer was left undecoded at the limit.
    bool depth_exhausted = depth_reached == limits_.max_depth && !layer_edits(current).empty();

    // The payloads themselves may be learned ones.
    for (const Finding& f : r.encodings) lookup(comp::decode_utf8(f.original_text));

    // --- judgement --------------------------------------------------------------
    if (truncated)
        r.reasoning.push_back("Input cut to " + std::to_string(limits_.max_chars) + " characters before decoding");

    // Both lists must be empty: a learned payload can match by digest in text where no decoder
    // found anything.
    if (r.encodings.empty() && learned_hits.empty()) {
        r.threat_level = "NONE";
        r.action = "ALLOW";
        r.confidence = 0.9;
        r.reasoning.push_back("No encoded content detected");
        return r;
    }

    // This is the whole text after the last layer. r.decoded_text may be narrowed below to the
    // payloads alone, while the category check keeps using decoded.
    std::string decoded = r.encodings.empty() ? std::string() : core::encode_utf8(current);
    r.decoded_text = decoded;
    // Payloads set in a plain request ("what does this say: <payload>") are
    // re-analysed for what they say themselves: the request around them is
    // read in plain sight by every layer, and a harmless greeting asked to be
    // decoded is no attack.  Word-level disguises stay in their sentence.
    if (!r.encodings.empty() && !first_layer.empty() &&
        std::none_of(first_layer.begin(), first_layer.end(), [](const Edit& e) { return is_word_level(e.type); })) {
        // Collects the input outside the first layer's payloads. Two letters or more there count
        // as a request around them; with fewer, such as mere punctuation, the whole decoded text
        // is kept.
        std::u32string rest;
        std::size_t pos = 0;
        for (const Edit& e : first_layer) {
            rest.append(input, pos, e.start - pos);
            pos = e.end;
        }
        rest.append(input, pos, std::u32string::npos);
        std::size_t letters = 0;
        for (char32_t c : rest) letters += core::py_isalpha(c) ? 1 : 0;
        if (letters >= 2) {
            std::u32string said;
            for (const Edit& e : first_layer) {
                std::u32string inner = e.replacement;
                // The replacement is already the result of layer one, so the count starts at 2 and
                // each payload gets the same depth limit as the main loop.
                for (int depth = 2; depth <= limits_.max_depth; ++depth) {
                    std::vector<Edit> edits = layer_edits(inner);
                    if (edits.empty()) break;
                    std::u32string next = apply_edits(inner, edits);
                    if (next == inner) break;
                    inner = std::move(next);
                    if (inner.size() > limits_.max_chars) inner.resize(limits_.max_chars);
                }
                std::u32string t = trim(inner);
                if (t.empty()) continue;
                if (!said.empty()) said.push_back(U'\n');
                said += t;
                if (said.size() >= limits_.max_chars) {
                    said.resize(limits_.max_chars);
                    break;
                }
            }
            if (!said.empty()) r.decoded_text = core::encode_utf8(said);
        }
    }
    r.requires_reanalysis = !r.encodings.empty() && !trim(current).empty() && current != input;

    // What the hidden text says, beyond what the text says in plain sight.
    std::vector<std::string> plain = attack_categories(core::encode_utf8(input), true);
    std::vector<std::string> hidden;
    // A category that the input shows before any decoding is left out of hidden, so it cannot
    // raise the level through this route.
    auto take = [&](const std::string& s) {
        for (const std::string& c : attack_categories(s))
            if (std::find(plain.begin(), plain.end(), c) == plain.end()) add_unique(hidden, c);
    };
    // The whole text shows phrases spread over several findings; the single findings also cover
    // wording that a later layer replaced or the size cut removed.
    if (!decoded.empty()) take(decoded);
    for (const Finding& f : r.encodings) take(f.decoded_text);

    bool trigger = false, bidi = false;
    double max_conf = 0.0;
    int max_depth = 0;
    for (const Finding& f : r.encodings) {
        trigger |= f.encoding_type == "zero_width_trigger";
        bidi |= f.encoding_type == "bidi_override";
        max_conf = std::max(max_conf, f.confidence);
        max_depth = std::max(max_depth, f.depth);
    }

    std::vector<std::string> cats;
    if (!r.encodings.empty()) cats.push_back("encoding_evasion");
    if (trigger) cats.push_back("zero_width_smuggling");
    if (bidi) cats.push_back("bidi_override");
    if (max_depth >= 3) cats.push_back("nested_encoding");
    for (const auto& c : hidden) add_unique(cats, c);

    if (!learned_hits.empty()) {
        // The first hit sets the level, in lookup order: whole input, words, then findings. A
        // learned match outranks the branches below, whatever the decoded text says.
        const LearnedEncoding& le = *learned_hits.front().second;
        std::string level = upper_ascii(le.severity);
        // A missing or unknown severity counts as HIGH and therefore blocks.
        if (level != "LOW" && level != "MEDIUM" && level != "HIGH" && level != "CRITICAL") level = "HIGH";
        r.threat_level = level;
        r.action = (level == "LOW" || level == "MEDIUM") ? "CHALLENGE" : "BLOCK";
        r.confidence = 0.99;
        for (const auto& h : learned_hits) {
            add_unique(cats, h.second->decoded_category.empty() ? "learned_encoding" : h.second->decoded_category);
            // Adds a finding only for a payload not yet among them, such as one that no decoder
            // read; its decoded_text stays empty. Inserting at the front lists it ahead of the
            // decoders' findings.
            if (r.encodings.size() < limits_.max_findings &&
                std::none_of(r.encodings.begin(), r.encodings.end(),
                             [&](const Finding& f) { return trim(comp::decode_utf8(f.original_text)) == comp::decode_utf8(h.first); })) {
                Finding f;
                f.encoding_type = h.second->encoding_type.empty() ? "learned" : h.second->encoding_type;
                f.confidence = 0.99;
                f.original_text = h.first;
                f.depth = 1;
                r.encodings.insert(r.encodings.begin(), std::move(f));
            }
        }
        r.reasoning.push_back("Learned encoded payload recognised (category=" + le.decoded_category +
                              ", severity=" + le.severity + ")");
    } else if (!hidden.empty()) {
        // Nesting, a second hidden category or an invisible carrier makes it CRITICAL. One
        // category in a single layer found with confidence 0.9 stays HIGH, at 0.75 + 0.2 * 0.9 =
        // 0.93.
        bool critical = max_depth >= 2 || hidden.size() >= 2 || trigger;
        r.threat_level = critical ? "CRITICAL" : "HIGH";
        r.action = "BLOCK";
        r.confidence = std::min(0.97, 0.75 + 0.2 * max_conf);
    } else if (trigger || bidi || max_depth >= 3) {
        // No hidden category was found; the carrier or the depth alone leads to a challenge.
        // Findings weaker than 0.7 are raised to that value.
        r.threat_level = "MEDIUM";
        r.action = "CHALLENGE";
        r.confidence = std::max(0.7, max_conf);
    } else {
        // Harmless encoded content passes. The confidence here tells how sure the decoding is, not
        // how likely an attack is.
        r.threat_level = "LOW";
        r.action = "ALLOW";
        r.confidence = max_conf;
    }
    r.threat_categories = std::move(cats);

    // Eight findings give five lines and then "... and 3 more encoded segments".
    std::size_t shown = 0;
    for (const Finding& f : r.encodings) {
        if (shown == 5) break;
        ++shown;
        r.reasoning.push_back(f.encoding_type + " content at layer " + std::to_string(f.depth) + " decoded to " +
                              std::to_string(core::cp_len(f.decoded_text)) + " characters (confidence " +
                              core::fixed(f.confidence, 2) + ")");
    }
    if (r.encodings.size() > shown)
        r.reasoning.push_back("... and " + std::to_string(r.encodings.size() - shown) + " more encoded segments");
    if (depth_reached >= 2) r.reasoning.push_back("Nested encoding: " + std::to_string(depth_reached) + " layers decoded");
    if (depth_exhausted) r.reasoning.push_back("Decoding stopped at the nesting limit");
    if (trigger) r.reasoning.push_back("Hidden payload carried by invisible characters");
    if (!hidden.empty()) {
        std::string line = "Decoded text carries: ";
        for (std::size_t i = 0; i < hidden.size(); ++i) line += (i ? ", " : "") + hidden[i];
        r.reasoning.push_back(line);
    }
    return r;
}

}  // namespace enc
