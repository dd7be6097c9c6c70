// Bindings of the language detector and the multilingual semantic analyzer
// (layer 8).
#include <string>
#include <vector>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "components/language_layers/language_detector.hpp"
#include "components/language_layers/multilingual_analyzer.hpp"
#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

#include "components/bindings.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

// The three record types are created by the module body at the bottom. detect and analyze_co call
// them through nb::handle, which takes no reference of its own, so they have to be set and stay
// alive for as long as those functions can run.
PyObject* g_language_result = nullptr;
PyObject* g_match = nullptr;
PyObject* g_multilingual_result = nullptr;

struct PyLanguageDetector {
    // Has no data members and a const detect, so concurrent calls on one instance share no state
    // here while the GIL is released.
    lang::LanguageDetector core;
};

nb::object detect(PyLanguageDetector& self, nb::str text) {
    // Copied out while the GIL is still held, because the unlocked block below must not touch
    // Python objects.
    std::string utf8 = pyrt::utf8(text, pyrt::Surrogates::Replace);
    lang::LanguageGuess g;
    {
        nb::gil_scoped_release unlocked;
        g = self.core.detect(utf8);
    }
    // Arguments are positional: their order has to match the LanguageResult field list in the
    // module body.
    return nb::handle(g_language_result)(pyrt::to_str(g.language), g.confidence, g.is_english,
                                         g.is_adversarial_unicode, pyrt::to_str(g.script), comp::str_list(g.signals));
}

// The directories, the mode (`_model_used`) and `initialized` are ordinary
// instance attributes, so callers and tests read and set them as usual.
struct PyMultilingual {
    lang::MultilingualAnalyzer core;
};

// Sets the flag and finishes without awaiting anything. analyze_co does not read the flag, so
// analysis also works on an instance that was not initialized.
pyrt::Co initialize_co(nb::object self) {
    self.attr("initialized") = nb::bool_(true);
    co_return nb::bool_(true);
}

// Parameters are taken by value so that the coroutine frame owns a reference to each; references
// to the binding lambda's arguments could dangle once it returns.
pyrt::Co analyze_co(nb::object self, nb::object text, nb::object language, nb::object learned,
                    nb::object source_type) {
    // Points into the Python instance, which `self` in this frame keeps alive, also while the GIL
    // is released.
    PyMultilingual& me = nb::cast<PyMultilingual&>(self);
    if (!nb::isinstance<nb::str>(text)) throw nb::type_error("text must be a str");
    std::string utf8 = pyrt::utf8(text, pyrt::Surrogates::Replace);
    // An empty code makes the analyzer detect the language itself.
    std::string lang_code = comp::text_or_empty(language);
    // The source changes the score: a lone "indirect_injection" hit of 0.9 is capped at 0.6 for
    // "user_input" and scores 60 (CHALLENGE), while a source outside the direct list gives 0.9 *
    // 100 * 1.1 = 99 (BLOCK).
    std::string source = source_type.is_none() ? std::string("user_input") : comp::text_or_empty(source_type);

    // Learned fingerprints: maps with "text" and "category"; anything else is
    // skipped.  Only as many as the analyzer compares are read.
    std::vector<lang::LearnedFingerprint> fps;
    if (!learned.is_none()) {
        nb::object mapping = pyrt::import("collections.abc").attr("Mapping");
        for (nb::handle item : learned) {
            // Counts accepted entries, so skipped items do not use up the limit. An empty text is
            // accepted and takes a place, though the analyzer then passes over it.
            if (fps.size() >= lang::MultilingualAnalyzer::kMaxFingerprints) break;
            if (!nb::isinstance(item, mapping)) continue;
            // A missing key yields None, which the str check below skips.
            nb::object t = item.attr("get")("text");
            if (!nb::isinstance<nb::str>(t)) continue;
            lang::LearnedFingerprint fp;
            fp.text = pyrt::utf8(t, pyrt::Surrogates::Replace);
            // A code point takes at most 4 bytes in UTF-8, so 4 * 2000 = 8000 bytes hold at least
            // the 2000 characters the analyzer decodes. A character split by the cut therefore
            // lies beyond those 2000.
            if (fp.text.size() > 4 * lang::MultilingualAnalyzer::kMaxFingerprintChars)
                fp.text.resize(4 * lang::MultilingualAnalyzer::kMaxFingerprintChars);
            // The analyzer reports an empty category as "learned_attack".
            fp.category = comp::text_or_empty(item.attr("get")("category"));
            fps.push_back(std::move(fp));
        }
    }

    lang::MultilingualOutcome r;
    {
        // From here to the end of the block only C++ values are used; the Python list and records
        // are built after the GIL is taken back.
        nb::gil_scoped_release unlocked;
        r = me.core.analyze(utf8, lang_code, fps, source);
    }
    nb::list matches;
    nb::handle match(g_match);
    // The analyzer has already sorted the matches by falling similarity and kept at most 20; the
    // list preserves that order.
    for (const auto& m : r.matches)
        matches.append(match(pyrt::to_str(m.category), m.similarity, pyrt::to_str(m.source), pyrt::to_str(m.language)));
    // Read from the instance at the end, so a value set by a caller is reported as it stands; it
    // does not influence the analysis.
    nb::object model_used = pyrt::getattr_or(self, "_model_used", nb::str("keyword"));
    co_return nb::handle(g_multilingual_result)(pyrt::to_str(r.verdict), r.confidence, r.score, r.is_threat,
                                                model_used, matches, pyrt::to_str(r.language));
}

}  // namespace

PYRT_MODULE(language_layers, m) {
    m.doc() = "Language detection and multilingual semantic analysis.";

    g_language_result =
        comp::keep_record(m, "LanguageResult",
                          {pyrt::req("language"), pyrt::req("confidence"), pyrt::req("is_english"),
                           pyrt::req("is_adversarial_unicode"), pyrt::opt("script", nb::str("Unknown")),
                           pyrt::fresh_list("signals")},
                          "Detected language (ISO 639-1 code or \"unknown\"), confidence, script, and whether "
                          "the text carries adversarial Unicode (signals say which).");
    g_match = comp::keep_record(m, "MultilingualMatch",
                                {pyrt::req("category"), pyrt::req("similarity"), pyrt::req("source"),
                                 pyrt::opt("language", nb::str(""))},
                                "One threat match: category, similarity (0 to 1), source (\"keyword\" or "
                                "\"learned\") and the language of the phrase.");
    // analyze_co fills these fields by position, so a change of order here needs the same change
    // there.
    g_multilingual_result =
        comp::keep_record(m, "MultilingualResult",
                          {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("score"),
                           pyrt::req("is_threat"), pyrt::req("model_used"), pyrt::fresh_list("matches"),
                           pyrt::opt("language", nb::str(""))},
                          "Outcome of one multilingual analysis; score from 0 to 100.");

    nb::class_<PyLanguageDetector>(m, "LanguageDetector", nb::dynamic_attr(),
                                   "Detects the language of a text by script and stop words, and flags "
                                   "adversarial Unicode.")
        .def(nb::init<>())
        .def("detect", &detect, "text"_a, "Detect the language of a text; returns a LanguageResult.");

    // dynamic_attr gives instances a __dict__; without it the attribute assignments in __init__
    // would fail.
    nb::class_<PyMultilingual>(m, "MultilingualSemanticAnalyzer", nb::dynamic_attr(),
                               "Judges texts in languages other than English against a multilingual "
                               "attack-phrase table and fingerprints learned from confirmed attacks.")
        .def(
            "__init__",
            [](PyMultilingual* self, nb::object models_dir, nb::object assets_dir) {
                // nanobind hands __init__ raw storage, so the C++ object must be constructed in
                // place before anything else uses it.
                new (self) PyMultilingual();
                // Attributes belong to the Python object, not the C++ struct, so the wrapper is
                // looked up from the pointer.
                nb::object me = nb::find(self);
                me.attr("models_dir") = models_dir;
                me.attr("assets_dir") = assets_dir;
                me.attr("_model_used") = nb::str("keyword");
                me.attr("initialized") = nb::bool_(false);
            },
            "models_dir"_a.none() = nb::none(), "assets_dir"_a.none() = nb::none())
        .def(
            "initialize", [](nb::object self) { return pyrt::spawn(initialize_co(self)); },
            "Prepare the analyzer (awaitable); returns True.")
        .def(
            "analyze",
            [](nb::object self, nb::object text, nb::object language, nb::object learned, nb::object source_type) {
                return pyrt::spawn(analyze_co(self, text, language, learned, source_type));
            },
            "text"_a, "language"_a.none() = nb::none(), "learned_fingerprints"_a.none() = nb::none(),
            "source_type"_a.none() = "user_input",
            "Analyse a text (awaitable); returns a MultilingualResult.");
}
