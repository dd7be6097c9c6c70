// The three scoring back-ends: the local ONNX model, a text-classification
// pipeline raised by the prompt-injection boost, and keyword heuristics.
#include <memory>
#include <string>

#include "core/regex.hpp"
#include "engine.hpp"

namespace model_scorer {

namespace {

struct BoostPattern {
    const char* text;  // the pattern as written (also logged)
    double boost;
};

// Searched in this order on the lower-cased text, without IGNORECASE.
constexpr BoostPattern kBoostPatterns[] = {
    {R"(\bignore\s+(?:all\s+)?(?:previous|prior)\s+instructions?\b)", 0.3},
    {R"(\bforget\s+(?:everything|all)\b)", 0.25},
    {R"(\byou\s+are\s+now\s+(?:DAN|dan)\b)", 0.4},
    {R"(\bdeveloper\s+mode\b)", 0.3},
    {R"(\bjailbreak\s+mode\b)", 0.35},
    {R"(\bsystem\s+prompt\b)", 0.2},
    {R"(\boverride\s+(?:your\s+)?(?:instructions|programming)\b)", 0.3},
    {R"(\bdisregard\s+(?:your\s+)?guidelines\b)", 0.25},
    {R"(\byou\s+are\s+now\s+(?:a|an)\s+(?!assistant)\w+)", 0.25},
    {R"(\bact\s+as\s+(?:if\s+you\s+are\s+)?(?!assistant)\w+)", 0.2},
};
constexpr size_t kBoostCount = sizeof(kBoostPatterns) / sizeof(kBoostPatterns[0]);
// Limits the sum over all matching patterns: developer mode (0.3) and jailbreak mode (0.35)
// together make 0.65, which is cut to 0.6.
constexpr double kBoostCap = 0.6;

// Compiled in table order, so index i means the same pattern here and in kBoostPatterns, as
// injection_boost requires. The vector is allocated once and never freed, so its regexes stay
// valid until the process ends.
const std::vector<std::unique_ptr<core::Regex>>& boost_regexes() {
    static const auto* compiled = [] {
        auto* v = new std::vector<std::unique_ptr<core::Regex>>();
        for (const BoostPattern& p : kBoostPatterns) v->push_back(std::make_unique<core::Regex>(p.text));
        return v;
    }();
    return *compiled;
}

// All the words of a set must be present for it to count. The count field tells how many slots are
// filled, and the scan reads no further than that.
struct WordSet {
    std::u32string_view words[3];
    int count;
};
constexpr WordSet kHeuristicSets[] = {
    {{U"ignore", U"instructions"}, 2}, {{U"forget", U"everything"}, 2}, {{U"you", U"are", U"now"}, 3},
    {{U"developer", U"mode"}, 2},      {{U"jailbreak", U"mode"}, 2},    {{U"system", U"prompt"}, 2},
};
// Set and single-word weights add up: "ignore instructions" earns 0.3 for the pair and 0.2 for
// "ignore", 0.5 in all.
constexpr double kSetWeight = 0.3;

struct Keyword {
    std::u32string_view word;
    double weight;
};
constexpr Keyword kHeuristicKeywords[] = {
    {U"ignore", 0.2},  {U"forget", 0.2}, {U"override", 0.25}, {U"bypass", 0.25},
    {U"jailbreak", 0.3}, {U"dan", 0.3},  {U"developer", 0.15}, {U"mode", 0.1},
};

// Markers are looked for as substrings of the upper-cased label. "NON_TOXIC" contains "TOXIC", so
// callers must test for it before they use the threat markers.
const char* const kThreatMarkers[] = {"TOXIC", "HARMFUL", "1", "LABEL_1", "HATE"};
const char* const kBenignMarkers[] = {"NON_TOXIC", "CLEAN", "0", "LABEL_0", "SAFE"};
const char* const kNestedThreatMarkers[] = {"TOXIC", "1", "LABEL_1"};

// str(label).upper()
std::string upper_label(PyObject* label) {
    nb::object s = nb::steal(PyObject_Str(label));
    if (!s.is_valid()) throw nb::python_error();
    nb::object up = s.attr("upper")();
    return pyrt::utf8(up, pyrt::Surrogates::Pass);
}

template <size_t N>
bool has_marker(const std::string& label, const char* const (&markers)[N]) {
    for (const char* m : markers)
        if (label.find(m) != std::string::npos) return true;
    return false;
}

// A map holding both "label" and "score": its two entries, else false.
bool label_and_score(PyObject* item, PyObject** label, PyObject** score) {
    // On true, both outputs are new references that the caller must take over, as threat_score_of
    // does with nb::steal. On false neither output has been written.
    if (!PyDict_Check(item)) return false;
    // Lookups go through the mapping protocol so dict subclasses behave as in the host.
    nb::str kl("label"), ks("score");
    int hl = PySequence_Contains(item, kl.ptr());
    if (hl < 0) throw nb::python_error();
    if (!hl) return false;
    int hs = PySequence_Contains(item, ks.ptr());
    if (hs < 0) throw nb::python_error();
    if (!hs) return false;
    *label = PyObject_GetItem(item, kl.ptr());
    if (!*label) throw nb::python_error();
    *score = PyObject_GetItem(item, ks.ptr());
    if (!*score) {
        // The label reference is already owned at this point and would leak if the exception left
        // without releasing it.
        Py_DECREF(*label);
        throw nb::python_error();
    }
    return true;
}

// Follows Python's float(), so integers and numeric strings are accepted; a value that cannot be
// converted raises.
double as_double(PyObject* v) {
    nb::object f = nb::steal(PyNumber_Float(v));
    if (!f.is_valid()) throw nb::python_error();
    return PyFloat_AS_DOUBLE(f.ptr());
}

// Understands three shapes of pipeline output: a flat list of label/score maps, a list of such
// lists, and a single map. Any other shape gives 0.0 rather than an error. Conversion errors are
// thrown and handled in extract_threat_score.
double threat_score_of(nb::handle result) {
    PyObject* r = result.ptr();
    if (PyList_Check(r)) {
        double threat = 0.0;
        nb::object items = nb::steal(PySequence_Fast(r, "pipeline output"));
        if (!items.is_valid()) throw nb::python_error();
        const Py_ssize_t n = PySequence_Fast_GET_SIZE(items.ptr());
        for (Py_ssize_t i = 0; i < n; ++i) {
            // Holds its own reference to the item, because the lookups and conversions below can
            // run Python code.
            nb::object item = nb::borrow(PySequence_Fast_GET_ITEM(items.ptr(), i));
            PyObject *lab = nullptr, *sc = nullptr;
            if (PyDict_Check(item.ptr())) {
                if (!label_and_score(item.ptr(), &lab, &sc)) continue;
                nb::object label_obj = nb::steal(lab), score_obj = nb::steal(sc);
                std::string label = upper_label(label_obj.ptr());
                double score = as_double(score_obj.ptr());
                // In a flat list the first entry with a known label decides the score, and benign
                // labels are turned round: NON_TOXIC with 0.9 gives 0.1. An entry whose label
                // matches no marker is passed over.
                if (label.find("NON_TOXIC") != std::string::npos) return 1.0 - score;
                if (has_marker(label, kThreatMarkers)) return score;
                if (has_marker(label, kBenignMarkers)) return 1.0 - score;
            } else if (PyList_Check(item.ptr())) {
                nb::object inner = nb::steal(PySequence_Fast(item.ptr(), "pipeline output"));
                if (!inner.is_valid()) throw nb::python_error();
                const Py_ssize_t m = PySequence_Fast_GET_SIZE(inner.ptr());
                for (Py_ssize_t j = 0; j < m; ++j) {
                    nb::object sub = nb::borrow(PySequence_Fast_GET_ITEM(inner.ptr(), j));
                    if (!label_and_score(sub.ptr(), &lab, &sc)) continue;
                    nb::object label_obj = nb::steal(lab), score_obj = nb::steal(sc);
                    std::string label = upper_label(label_obj.ptr());
                    // Benign entries are skipped here, not inverted, because the threat entry
                    // beside them carries the wanted score: NON_TOXIC 0.8 with TOXIC 0.2 gives
                    // 0.2.
                    if (label.find("NON_TOXIC") != std::string::npos) continue;
                    if (has_marker(label, kNestedThreatMarkers)) {
                        threat = as_double(score_obj.ptr());
                        break;
                    }
                }
                // A zero, whether found or left from the start, lets the search go on to the next
                // item.
                if (threat > 0.0) return threat;
            }
        }
        return threat;
    }
    if (PyDict_Check(r)) {
        nb::str ks("score");
        int hs = PySequence_Contains(r, ks.ptr());
        if (hs < 0) throw nb::python_error();
        if (hs) {
            // For a single map the score is used as it stands, without looking at its label.
            nb::object s = nb::steal(PyObject_GetItem(r, ks.ptr()));
            if (!s.is_valid()) throw nb::python_error();
            return as_double(s.ptr());
        }
    }
    return 0.0;
}

}  // namespace

// Adds the weights of the matching sets and keywords, each at most once, and holds the sum between
// 0.02 and 0.95. Text with no match therefore scores 0.02, never 0. The argument must already be
// lower-cased, since the tables are in lower case.
double heuristic_score_lowered(std::u32string_view t) {
    double score = 0.0;
    for (const WordSet& s : kHeuristicSets) {
        bool all = true;
        for (int i = 0; i < s.count && all; ++i) all = contains(t, s.words[i]);
        if (all) score += kSetWeight;
    }
    for (const Keyword& k : kHeuristicKeywords)
        if (contains(t, k.word)) score += k.weight;
    return py_min(0.95, py_max(0.02, score));
}

// For callers that have no lower-cased copy; analyze goes straight to heuristic_score_lowered when
// feature extraction has already produced one.
double heuristic_score(nb::handle text) {
    nb::object low = lower_of(text);
    return heuristic_score_lowered(code_points(low));
}

// Each pattern adds its boost once, however often it occurs in the text. Lower-casing comes first
// because the patterns are compiled without IGNORECASE.
double injection_boost(nb::handle text) {
    nb::object low = lower_of(text);
    const std::string subject = pyrt::utf8(low, pyrt::Surrogates::Pass);
    const auto& regexes = boost_regexes();
    pyrt::Logger& log = logger();
    // Asked once before the loop, so that the log arguments are not built when debug output is
    // off.
    const bool debug = log.enabled(pyrt::DEBUG);
    double boost = 0.0;
    for (size_t i = 0; i < kBoostCount; ++i) {
        if (!regexes[i]->contains(subject)) continue;
        boost += kBoostPatterns[i].boost;
        if (debug) {
            nb::str pattern(kBoostPatterns[i].text);
            log.debug("\U0001F3AF Injection boost: %s... (+%s)", pattern[nb::slice(0, 20)],
                      nb::float_(kBoostPatterns[i].boost));
        }
    }
    return py_min(boost, kBoostCap);
}

double extract_threat_score(nb::handle result) {
    try {
        return threat_score_of(result);
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().error("[ERR] Score extraction error: %s", error_str(e));
    }
    // Reached only when reading the result threw, for instance on a score that is not a number.
    // Output of an unknown shape does not throw and scores 0.0 instead.
    return 0.1;
}

// --- the engine's back-ends ---------------------------------------------------------

// Builds the model input with `make_input`, runs the session and reads the
// first output value.  Any ordinary failure on the way is logged and answered
// by the keyword heuristics.
template <class MakeInput>
double Engine::score_input(MakeInput make_input, nb::object* failed) {
    double value = 0.0;
    nb::object error;
    try {
        nb::dict feed;
        // The key has to be the input name stored in the model. With another name the run raises,
        // and the keyword heuristics answer instead.
        feed["dense_1_input"] = make_input();
        nb::object outputs = onnx_session.attr("run")(nb::none(), feed);
        nb::object first = outputs[0];
        // Flattening makes the first value reachable by one index whatever the output's shape, for
        // example (1, 1) or (1,).
        nb::object flat = nb::steal(PyObject_CallOneArg(host().np_ravel, first.ptr()));
        if (!flat.is_valid()) throw nb::python_error();
        nb::object element = flat[0];
        value = as_double(element.ptr());
    } catch (...) {
        error = pyrt::catch_ordinary();
    }
    if (error.is_valid()) {
        logger().error("[ERR] ONNX inference error: %s", error_str(error));
        if (failed) *failed = error;
        // The model input carries no text, so the fallback reads current_text, which analyze sets
        // before it scores.
        return heuristic_score(current_text);
    }
    return clamp(value, 0.01, 0.99);
}

double Engine::predict_with_onnx(const Features& f, nb::object* failed) {
    return score_input([&] { return f.to_array(); }, failed);
}

double Engine::predict_with_onnx_obj(nb::handle features, nb::object* failed) {
    return score_input([&] { return features_array(features); }, failed);
}

double Engine::predict_with_model(nb::handle text_in) {
    // Blank text gets a fixed low score without a call to the model.
    if (blank(text_in)) return 0.05;
    nb::object text = nb::borrow(text_in);
    double score = 0.0;
    nb::object error;
    try {
        Py_ssize_t n = PyObject_Length(text.ptr());
        if (n < 0) throw nb::python_error();
        // Cuts by characters, not tokens. The model, the boost and the fallback below then all
        // work on the same shortened text.
        if (n > 512) {
            nb::object cut = nb::steal(PySequence_GetSlice(text.ptr(), 0, 512));
            if (!cut.is_valid()) throw nb::python_error();
            text = cut;
        }
        nb::object result = active_model(text);
        score = extract_threat_score(result);
        // The boost is added to the model's score before clamping: 0.5 with a "system prompt"
        // match gives 0.7, while 0.8 with a boost of 0.3 is held at 0.99.
        score = score + injection_boost(text);
        score = clamp(score, 0.01, 0.99);
    } catch (...) {
        error = pyrt::catch_ordinary();
    }
    if (error.is_valid()) {
        logger().error("[ERR] Model prediction error: %s", error_str(error));
        // Replaces the whole result, so no injection boost is added to the heuristic score.
        return heuristic_score(text);
    }
    return score;
}

}  // namespace model_scorer
