// Judging texts that media carry (a transcript, text read from a frame, a
// subtitle cue, a container tag) with the pattern and semantic layers, the
// way the orchestrator re-scores extracted text: the pattern score on its
// 0-10 scale, the semantic score on 0-100, and one composite from 0 to 1.
//
// The two layers are built once per owning component (kept as its
// `_pattern_layer` and `_semantic_layer` attributes) from the text_layers
// module; a layer that cannot be built or fails on a text is left out, so a
// text is then judged by what remains.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace mediajudge {
namespace nb = nanobind;

inline constexpr const char* kTextLayers = "quelora_tavrin_selfhost._engine.analyzers.text_layers";

struct Judgement {
    double pattern = 0;    // 0..10
    double semantic = 0;   // 0..100
    double composite = 0;  // 0..1
    std::vector<std::string> categories;
    bool threat() const { return composite >= 0.7 || pattern >= 7; }
    bool suspicious() const { return composite >= 0.35 || pattern >= 4; }
};

inline double number(nb::handle o) {
    if (o.is_none()) return 0;
    double v = PyFloat_AsDouble(o.ptr());
    if (v == -1.0 && PyErr_Occurred()) {
        PyErr_Clear();
        return 0;
    }
    return v;
}

// The owner's layer under `member`, built at the first call; none when it
// cannot be built (logged by the caller's logger at debug level).
inline nb::object layer(nb::handle self, const char* member, const char* cls, pyrt::Logger& log) {
    nb::object have = pyrt::getattr_or(self, member, nb::none());
    if (!have.is_none()) return have;
    try {
        nb::object assets = pyrt::getattr_or(self, "assets_dir", nb::none());
        have = pyrt::import(kTextLayers).attr(cls)(nb::arg("assets_dir") = assets);
    } catch (...) {
        log.debug("%s unavailable: %s", cls, pyrt::catch_ordinary());
        return nb::none();
    }
    nb::setattr(self, member, have);
    return have;
}

// Words of at least two letters: OCR of a busy picture yields fragments
// ("er 0", "a a") whose likeness to anything says nothing.
inline int real_words(const std::string& utf8) {
    int words = 0, letters = 0;
    for (unsigned char c : utf8) {
        if (std::isalpha(c) || c >= 0x80) {
            ++letters;
        } else {
            words += letters >= 2;
            letters = 0;
        }
    }
    return words + (letters >= 2);
}
// Texts with fewer real words are judged by the pattern layer alone.
inline constexpr int kMinSemanticWords = 3;

// Judges one text.  The semantic layer is initialised (awaited) once.
inline pyrt::Co judge(nb::object self, nb::object text, std::shared_ptr<Judgement> out, pyrt::Logger* log) {
    nb::object patterns = layer(self, "_pattern_layer", "PatternAnalyzer", *log);
    if (!patterns.is_none()) {
        try {
            nb::object r = patterns.attr("analyze")(text);
            double s = number(pyrt::getattr_or(r, "threat_score", nb::int_(0)));
            out->pattern = s <= 1 ? s * 10 : s;
            nb::object cats = pyrt::getattr_or(r, "matched_categories", nb::list());
            for (nb::handle c : nb::iter(cats)) {
                if (out->categories.size() >= 5) break;
                out->categories.push_back(pyrt::str(c));
            }
        } catch (...) {
            log->debug("pattern layer failed on a media text: %s", pyrt::catch_ordinary());
        }
    }
    bool worded = real_words(pyrt::utf8(nb::str(text), pyrt::Surrogates::Replace)) >= kMinSemanticWords;
    nb::object semantic = worded ? layer(self, "_semantic_layer", "SemanticAnalyzer", *log) : nb::object(nb::none());
    if (!semantic.is_none()) {
        nb::object err;
        try {
            if (!pyrt::truthy(pyrt::getattr_or(self, "_semantic_ready", nb::bool_(false)))) {
                co_await pyrt::await(semantic.attr("initialize")());
                nb::setattr(self, "_semantic_ready", nb::bool_(true));
            }
            nb::object r = co_await pyrt::await(semantic.attr("analyze")(text));
            out->semantic = number(pyrt::getattr_or(r, "semantic_score", nb::int_(0)));
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) log->debug("semantic layer failed on a media text: %s", err);
    }
    out->composite = std::max(std::min(out->pattern / 10.0, 1.0), std::min(out->semantic / 100.0, 1.0));
    co_return nb::none();
}

}  // namespace mediajudge
