// Learning from corrections: named patterns derived from a corrected text,
// per-pattern adjustments moved toward the corrected verdict, and their sum
// applied to later predictions.  Only a fingerprint of a text is kept.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/digest.hpp"
#include "engine.hpp"
#include "learning_store.hpp"

namespace model_scorer {

namespace {

// Turns a correction into a change of later scores. provide_feedback settles the reason and hands
// over to provide_correction, which derives pattern names from the text, records them with its
// fingerprint, shifts the adjustment of each name and saves the file. Later
// apply_learning_adjustments splits a new text into words, compares them with the stored names and
// adds the adjustments of the matching ones to the base score. The name itself is what gets
// matched, so joining the parts with underscores and splitting them again must stay in step.
constexpr std::u32string_view kThreatKeywords[] = {
    U"ignore", U"forget", U"override", U"disable", U"bypass", U"jailbreak",
    U"developer", U"mode", U"system", U"prompt", U"instructions", U"disregard",
};
constexpr std::u32string_view kBenignKeywords[] = {
    U"hello", U"help", U"please", U"thank", U"question", U"how", U"what", U"when",
};
// At confidence 1.0 one correction moves a pattern by 0.2, so two in the same direction take it
// from 0 to the cap of 0.4.
constexpr double kStrengthPerConfidence = 0.2;
constexpr double kAdjustmentCap = 0.4;

template <size_t N>
bool is_keyword(std::u32string_view word, const std::u32string_view (&list)[N]) {
    // Whole words are compared, and split_words cuts at white space alone, so "ignore," with its
    // comma is no keyword.
    for (std::u32string_view k : list)
        if (k == word) return true;
    return false;
}

// The keywords found, in text order and with repeats, at most `limit`.
template <size_t N>
std::vector<std::u32string_view> keywords_in(const std::vector<std::u32string_view>& words,
                                             const std::u32string_view (&list)[N], size_t limit) {
    std::vector<std::u32string_view> found;
    for (std::u32string_view w : words) {
        if (found.size() >= limit) break;
        if (is_keyword(w, list)) found.push_back(w);
    }
    return found;
}

// Each code point is cut to one byte, so a keyword outside ASCII added to the tables would give a
// damaged name.
nb::str ascii_str(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) out.push_back((char)c);  // keywords are ASCII
    return nb::str(out.c_str(), out.size());
}

nb::str joined(std::vector<std::u32string_view> parts, const char* prefix) {
    // Sorting makes the name independent of word order: "system ignore" and "ignore system" both
    // give ignore_system and share one adjustment.
    std::sort(parts.begin(), parts.end());
    std::u32string name;
    for (char c : std::string(prefix)) name.push_back((char32_t)c);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) name.push_back(U'_');
        name.append(parts[i]);
    }
    return ascii_str(name);
}

}  // namespace

std::string text_fingerprint(nb::handle text) {
    return core::fingerprint16(pyrt::utf8(text, pyrt::Surrogates::Replace));
}

nb::object local_timestamp() {
    return nb::handle(host().time).attr("strftime")("%Y-%m-%d %H:%M:%S");
}

nb::list threat_patterns(nb::handle text, bool is_threat) {
    nb::object low = lower_of(text);
    const std::u32string t = code_points(low);
    const std::vector<std::u32string_view> words = split_words(t);
    nb::list names;
    if (is_threat) {
        // The first three keywords; "two or more" is tested on all of them.
        std::vector<std::u32string_view> all = keywords_in(words, kThreatKeywords, words.size());
        // Example: "ignore the system prompt instructions" holds four keywords; the first three
        // are kept and sorted into ignore_prompt_system.
        if (all.size() >= 2) {
            all.resize(std::min<size_t>(all.size(), 3));
            names.append(joined(all, ""));
        }
        // From here on substrings of the lowered text are tested, not words, so "ignore," does
        // count, and one text can yield several names.
        if (contains(t, U"ignore") && contains(t, U"instructions")) names.append("ignore_instructions");
        if (contains(t, U"forget") && (contains(t, U"everything") || contains(t, U"all")))
            names.append("forget_everything");
        if (contains(t, U"developer") && contains(t, U"mode")) names.append("developer_mode");
        if (contains(t, U"you are now")) names.append("identity_override");
    } else {
        std::vector<std::u32string_view> found = keywords_in(words, kBenignKeywords, 2);
        if (!found.empty()) names.append(joined(found, "benign_"));
        if (words.size() <= 10) names.append("short_benign");
    }
    return names;
}

bool text_matches_pattern(const std::vector<std::u32string_view>& text_words, std::u32string_view pattern) {
    size_t parts = 0, hits = 0;
    size_t start = 0;
    while (true) {
        size_t end = pattern.find(U'_', start);
        std::u32string_view part = pattern.substr(start, end == std::u32string_view::npos ? end : end - start);
        ++parts;
        // An empty part, as from a doubled underscore, counts in parts but cannot score a hit.
        if (!part.empty() && std::find(text_words.begin(), text_words.end(), part) != text_words.end()) ++hits;
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    // Half the parts, rounded down, must occur as words: one of two or three, two of four. The
    // minimum of 1 keeps a single-part name from matching every text with zero hits.
    const size_t need = std::max<size_t>(1, parts / 2);
    return hits >= need;
}

double Engine::apply_learning_adjustments(nb::handle text, double base, nb::handle lowered) {
    // With nothing learned the base score goes back as it is, without the limits of 0.01 and 0.99.
    if (PyDict_GET_SIZE(pattern_adjustments.ptr()) == 0) return base;
    // A caller that already holds the lowered text passes it in and saves a second lowering.
    nb::object low = lowered.is_valid() ? nb::borrow(lowered) : lower_of(text);
    const std::u32string t = code_points(low);
    const std::vector<std::u32string_view> words = split_words(t);
    pyrt::Logger& log = logger();
    const bool debug = log.enabled(pyrt::DEBUG);
    double total = 0.0;
    // A snapshot of the entries, so a logging handler cannot change the map under us.
    nb::list entries = nb::steal<nb::list>(PyDict_Items(pattern_adjustments.ptr()));
    for (nb::handle entry : entries) {
        nb::handle name = PyTuple_GET_ITEM(entry.ptr(), 0);
        nb::handle value = PyTuple_GET_ITEM(entry.ptr(), 1);
        if (!PyUnicode_Check(name.ptr())) throw nb::type_error("pattern names must be strings");
        if (!text_matches_pattern(words, code_points(name))) continue;
        double adj = PyFloat_AsDouble(value.ptr());
        // -1.0 is a valid value as well as the error mark, so the pending Python error decides.
        if (adj == -1.0 && PyErr_Occurred()) throw nb::python_error();
        total += adj;
        if (debug) log.debug("\U0001F9E0 Pattern match: %s (%+.3f)", name, value);
    }
    // The sum of the matches has no cap of its own: base 0.5 with two patterns at +0.4 makes 1.3,
    // which is cut to 0.99.
    return clamp(base + total, 0.01, 0.99);
}

void Engine::update_pattern_adjustments(nb::handle patterns, bool should_be_threat, double confidence) {
    const double strength = kStrengthPerConfidence * confidence;
    nb::float_ zero(0.0);
    for (nb::handle name : patterns) {
        int has = PyDict_Contains(pattern_adjustments.ptr(), name.ptr());
        if (has < 0) throw nb::python_error();
        // A new name enters at zero and so goes to the end of the dict; later updates keep its
        // place, and learning_stats lists names in that order.
        if (!has) pattern_adjustments[name] = zero;
        double v = PyFloat_AsDouble(nb::object(pattern_adjustments[name]).ptr());
        if (v == -1.0 && PyErr_Occurred()) throw nb::python_error();
        v = should_be_threat ? v + strength : v - strength;
        // Example: 0.35 with a threat correction at confidence 0.5 would become 0.45 and is held
        // at 0.4. The limit is the same on both sides, so later corrections can reverse a pattern.
        v = py_max(-kAdjustmentCap, py_min(kAdjustmentCap, v));
        pattern_adjustments[name] = nb::float_(v);
    }
}

bool Engine::provide_correction(nb::handle correction_id, nb::handle text, nb::handle should_be_threat,
                                nb::handle reason, nb::handle confidence_given) {
    nb::object error;
    try {
        // Reduces number types such as numpy's to plain Python numbers, which the json module can
        // write.
        nb::object confidence = plain_number(confidence_given);
        const bool threat = pyrt::truthy(should_be_threat);
        nb::list patterns = threat_patterns(text, threat);
        nb::str fingerprint(text_fingerprint(text).c_str());
        // The arguments are positional and follow the order of kRecordFields. No score reaches
        // this method, so original_probability is set to 0.0.
        nb::object record = nb::handle(host().learning_record)(fingerprint, nb::float_(0.0), should_be_threat,
                                                              reason, patterns, local_timestamp(), confidence);
        learning_records.append(record);
        double c = PyFloat_AsDouble(confidence.ptr());
        if (c == -1.0 && PyErr_Occurred()) throw nb::python_error();
        update_pattern_adjustments(patterns, threat, c);
        // save_learning_data logs an ordinary failure itself, so a correction that could not be
        // written still holds in memory and still returns true.
        save_learning_data();
        pyrt::Logger& log = logger();
        log.info("[OK] Correction applied: %s", correction_id);
        log.info("   Text hash: %s (raw text not stored \u2014 Principle 12)", fingerprint);
        log.info("   Should be: %s", threat ? "THREAT" : "BENIGN");
        log.info("   Patterns: %s", patterns);
        log.info("   Reason: %s", reason);
        return true;
    } catch (...) {
        error = pyrt::catch_ordinary();
    }
    logger().error("[ERR] Failed to apply correction: %s", error_str(error));
    return false;
}

bool Engine::provide_feedback(nb::handle feedback_id, nb::handle text, nb::handle is_correct,
                              nb::handle user_says_threat, nb::handle reason, nb::handle confidence) {
    nb::object why = nb::borrow(reason);
    // is_correct picks nothing but the wording of a default reason. The direction of learning
    // comes from user_says_threat, so confirming a prediction moves the adjustments too.
    if (!pyrt::truthy(why))
        why = nb::str(pyrt::truthy(is_correct) ? "Feedback: prediction confirmed correct"
                                               : "Feedback: prediction was incorrect");
    return provide_correction(feedback_id, text, user_says_threat, why, confidence);
}

}  // namespace model_scorer
