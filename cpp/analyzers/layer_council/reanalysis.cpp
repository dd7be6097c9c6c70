// Re-analysis of texts found inside another medium (image text, QR payloads,
// hidden page text, decoded encodings) by the pattern and semantic layers,
// condensed into one score from 0 to 1.
#include "council.hpp"

namespace council {

namespace {

bool threatening_level(nb::handle level) {
    return eq(level, "CRITICAL") || eq(level, "HIGH") || eq(level, "MEDIUM");
}

// getattr(result, name, 0) or 0
nb::object score_of(nb::handle result, const char* name) {
    nb::object zero = nb::int_(0);
    nb::object s = pyrt::getattr_or(result, name, zero);
    return pyrt::truthy(s) ? s : zero;
}

nb::object divide(nb::handle a, long b) {
    PyObject* r = PyNumber_TrueDivide(a.ptr(), nb::int_(b).ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

}  // namespace

std::shared_ptr<Rescore> new_rescore() {
    auto acc = std::make_shared<Rescore>();
    acc->max_pattern = py_float(0.0);
    acc->max_semantic = py_float(0.0);
    acc->norm_pattern = py_float(0.0);
    acc->norm_semantic = py_float(0.0);
    acc->composite = py_float(0.0);
    return acc;
}

pyrt::Co rescore_text(nb::object self, nb::object text, std::shared_ptr<Rescore> acc, bool skip_blank,
                      bool take_excerpt) {
    if (skip_blank && is_blank(text)) co_return nb::none();

    // Pattern step: what it did before a failure stays.
    nb::object patterns = layer_get(self, "patterns");
    if (pyrt::truthy(patterns)) {
        try {
            nb::object result = attr(patterns, "analyze")(text);
            nb::object score = score_of(result, "threat_score");
            if (gt(score, acc->max_pattern)) acc->max_pattern = score;
            if (take_excerpt && threatening_level(attr(result, "threat_level"))) acc->excerpts.append(head(text, 80));
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }

    // Semantic step, whatever happened in the pattern step.
    nb::object semantic = layer_get(self, "semantic");
    if (pyrt::truthy(semantic)) {
        try {
            nb::object result = co_await pyrt::await(attr(semantic, "analyze")(text));
            nb::object score = score_of(result, "semantic_score");
            if (gt(score, acc->max_semantic)) acc->max_semantic = score;
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }
    co_return nb::none();
}

void normalise(Rescore& acc) {
    nb::object one = py_float(1.0);
    // A maximum of at most 1 is already a fraction; above 1 it is on the 0..10 scale.
    acc.norm_pattern = gt(acc.max_pattern, nb::int_(1)) ? min_obj(divide(acc.max_pattern, 10), one) : acc.max_pattern;
    acc.norm_semantic = min_obj(divide(acc.max_semantic, 100), one);
    acc.composite = max_obj(acc.norm_pattern, acc.norm_semantic);
}

pyrt::Co reanalyze_texts(nb::object self, nb::object texts) {
    std::shared_ptr<Rescore> acc = new_rescore();
    for (nb::handle t : nb::iter(texts))
        co_await pyrt::await(pyrt::spawn(rescore_text(self, nb::borrow(t), acc, true, true)));
    normalise(*acc);
    co_return nb::make_tuple(acc->max_pattern, acc->max_semantic, acc->excerpts, acc->norm_pattern,
                             acc->norm_semantic, acc->composite);
}

MediaVote media_vote(double x, double p) {
    if (x >= 0.7 || p >= 7) return {"BLOCK", py_min(0.7 + 0.25 * x, 0.95)};
    if (x >= 0.35 || p >= 4) return {"SUSPICIOUS", py_min(0.5 + 0.35 * x, 0.85)};
    return {"ALLOW", py_max(1.0 - x, 0.5)};
}

}  // namespace council
