// Text attack learning: a confirmed attack text becomes a fingerprint of the
// semantic layer's store at once (saturation-scaled weight, near-duplicate
// test, lifetime cap), the store is persisted in the background, the ML
// inference engine receives one correction and a non-English text is tagged
// for the multilingual vote.
#include <cmath>
#include <string>
#include <vector>

#include "analyzers/attack_memory/learner.hpp"
#include "core/digest.hpp"
#include "core/pyfmt.hpp"

using namespace nanobind::literals;

namespace attack_memory {

namespace {

// Stored embeddings converted to 32-bit vectors, one slot per store position.
// A slot is reused while the entry at its position still holds the very same
// embedding object (kept referenced, so its identity cannot be recycled) of
// the same length with the same first and last values; otherwise it is
// converted again.  This keeps the per-attempt scan from re-reading every
// stored number through the host.
struct SimilarityCache {
    struct Slot {
        // Owned reference; while it is held, a new embedding cannot appear at the same address and
        // pass the identity test.
        nb::object source;
        std::size_t length = 0;
        double first = 0.0, last = 0.0;
        std::vector<float> values;
        float norm = 0.0f;
    };
    std::vector<Slot> slots;
    // No query has dimension -1, so the first mismatch warns. Only one dimension is remembered, so
    // a later change of query dimension warns again.
    long warned_dimension = -1;  // the query dimension already warned about
};

// Reads a host sequence of numbers into float32 values; an item that is not
// a number raises.
void to_floats(nb::handle seq, std::vector<float>& out) {
    // For a list or tuple this is the object itself, otherwise a new list. The item pointers below
    // are borrowed from it, so it has to outlive the loop.
    nb::object fast = nb::steal(PySequence_Fast(seq.ptr(), "embedding must be a sequence of numbers"));
    if (!fast.is_valid()) throw nb::python_error();
    const Py_ssize_t n = PySequence_Fast_GET_SIZE(fast.ptr());
    PyObject** items = PySequence_Fast_ITEMS(fast.ptr());
    out.resize(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i) {
        double v = PyFloat_AsDouble(items[i]);
        // -1.0 is both a legal value and the error mark, so only the error state tells them apart.
        if (v == -1.0 && PyErr_Occurred()) throw nb::python_error();
        out[static_cast<std::size_t>(i)] = static_cast<float>(v);
    }
}

// Euclidean length, for example [3, 4] gives 5. The sum runs in double so that many small squares
// are not lost to float rounding.
float norm_of(const std::vector<float>& v) {
    double s = 0.0;
    for (float x : v) s += double(x) * double(x);
    return static_cast<float>(std::sqrt(s));
}

double item_value(nb::handle seq, Py_ssize_t i) {
    nb::object item = nb::steal(PySequence_GetItem(seq.ptr(), i));
    if (!item.is_valid()) throw nb::python_error();
    double v = PyFloat_AsDouble(item.ptr());
    if (v == -1.0 && PyErr_Occurred()) throw nb::python_error();
    return v;
}

// The cache is an attribute of the learner, so it lives as long as the learner does and the
// returned reference stays valid after the local handle is gone. Anything else found under that
// name is replaced. The type must already be registered by define_similarity_cache, or the casts
// here fail.
SimilarityCache& cache_of(nb::handle self) {
    nb::object c = pyrt::getattr_or(self, "_similarity_cache", nb::none());
    if (c.is_none() || !nb::isinstance<SimilarityCache>(c)) {
        c = nb::cast(SimilarityCache());
        nb::setattr(self, "_similarity_cache", c);
    }
    return nb::cast<SimilarityCache&>(c);
}

nb::object store_total(nb::handle self) {
    return nb::int_(size_of(self.attr("semantic_analyzer").attr("threat_embeddings")));
}

// The converted values of `embedding`, kept in the slot of position i.
const SimilarityCache::Slot* slot_for(SimilarityCache& cache, std::size_t i, nb::handle embedding) {
    // Growing may move the slots, so a pointer returned by this function holds only until the next
    // call.
    if (cache.slots.size() <= i) cache.slots.resize(i + 1);
    SimilarityCache::Slot& s = cache.slots[i];
    Py_ssize_t n;
    double first, last;
    if (PyList_CheckExact(embedding.ptr())) {  // the common case, read without a call per item
        n = PyList_GET_SIZE(embedding.ptr());
        // An empty embedding has no first or last value to compare; null tells the caller to skip
        // the entry.
        if (n == 0) return nullptr;
        first = PyFloat_AsDouble(PyList_GET_ITEM(embedding.ptr(), 0));
        if (first == -1.0 && PyErr_Occurred()) throw nb::python_error();
        last = PyFloat_AsDouble(PyList_GET_ITEM(embedding.ptr(), n - 1));
        if (last == -1.0 && PyErr_Occurred()) throw nb::python_error();
    } else {
        n = size_of(embedding);
        if (n == 0) return nullptr;
        first = item_value(embedding, 0);
        last = item_value(embedding, n - 1);
    }
    // Identity alone would miss a list edited in place, hence the length and end values. A NaN at
    // either end never compares equal, so such an embedding is converted on each scan.
    const bool same = s.source.is_valid() && s.source.is(embedding) && s.length == static_cast<std::size_t>(n) &&
                      s.first == first && s.last == last;
    if (!same) {
        s.source = nb::borrow(embedding);
        s.length = static_cast<std::size_t>(n);
        s.first = first;
        s.last = last;
        to_floats(embedding, s.values);
        // The norm is kept with the values, so an unchanged entry costs the scan only one dot
        // product.
        s.norm = norm_of(s.values);
    }
    return &s;
}

// entry.get("embedding", []) for a dict without a method call.
nb::object embedding_of(nb::handle entry, nb::handle empty) {
    if (PyDict_CheckExact(entry.ptr())) {
        PyObject* v = PyDict_GetItemWithError(entry.ptr(), nb::str("embedding").ptr());
        if (!v && PyErr_Occurred()) throw nb::python_error();
        // The dict lookup gives a borrowed reference; borrowing it here keeps the embedding alive
        // while the caller uses it. A missing key yields the shared empty list, which the caller
        // skips.
        return nb::borrow(v ? v : empty.ptr());
    }
    return entry.attr("get")("embedding", empty);
}

// Requires `b` to be at least as long as `a`; the caller compares the sizes first. Four separate
// sums let the additions run independently. With 6 values, the first four go one to each sum and
// the last two are added to s0.
float dot(const std::vector<float>& a, const std::vector<float>& b) {
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t k = 0, n = a.size();
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k) s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

// Has to run before the first similarity scan, because cache_of stores the cache as an instance of
// this Python class.
void define_similarity_cache(nb::module_& m) {
    nb::class_<SimilarityCache>(m, "_SimilarityCache", "Converted stored embeddings of one learner (internal).");
}

// Highest cosine similarity between `embedding` and the stored ones, found by a full scan of the
// store. An empty store or an all-zero query gives 0.0, which means that nothing comparable was
// found.
nb::object nearest_similarity(nb::object self, nb::object embedding) {
    nb::object entries = self.attr("semantic_analyzer").attr("threat_embeddings");
    if (size_of(entries) == 0) return nb::float_(0.0);
    std::vector<float> query;
    to_floats(embedding, query);
    const float qn = norm_of(query);
    if (qn == 0.0f) return nb::float_(0.0);
    SimilarityCache& cache = cache_of(self);
    // Starting at zero means opposed vectors, whose cosine is negative, are reported as 0.0.
    float best = 0.0f;
    std::size_t position = 0, skipped = 0;
    long other_dim = -1;
    nb::object empty = nb::list();
    for (nb::handle entry : entries) {
        // Advanced for skipped entries too, so a slot number is always the store position. When an
        // entry leaves the front of the store, the later ones shift and their slots are converted
        // again.
        const std::size_t i = position++;
        nb::object emb = embedding_of(entry, empty);
        if (emb.is_none() || !pyrt::truthy(emb)) continue;
        const SimilarityCache::Slot* s = slot_for(cache, i, emb);
        // A zero norm would divide by zero below.
        if (!s || s->norm == 0.0f) continue;
        if (s->values.size() != query.size()) {
            // made with another embedding (the semantic layer changed model):
            // not comparable, never compared
            ++skipped;
            other_dim = static_cast<long>(s->values.size());
            continue;
        }
        // Query [1, 0] against stored [3, 4] gives 3 / (1 * 5) = 0.6.
        const float sim = dot(query, s->values) / (qn * s->norm);
        if (sim > best) best = sim;
    }
    // After the store has shrunk, the surplus slots would keep removed embeddings alive.
    if (cache.slots.size() > position) cache.slots.resize(position);
    // One warning per query dimension, not one per attempt; `other_dim` is the dimension of the
    // last entry skipped.
    if (skipped > 0 && cache.warned_dimension != static_cast<long>(query.size())) {
        cache.warned_dimension = static_cast<long>(query.size());
        logger().warning("[AdversarialLearner] %d stored fingerprints have another embedding dimension (%d, not %d) "
                         "-- skipped in the duplicate test",
                         static_cast<long>(skipped), other_dim, static_cast<long>(query.size()));
    }
    // Rounding comes before the caller's threshold test and can decide it: 0.9499996 becomes 0.95
    // and is a duplicate at a threshold of 0.95.
    return nb::float_(core::py_round(static_cast<double>(best), 6));
}

// Runs the store's blocking save on a worker thread so that the event loop stays free. It is
// started in the background with nobody waiting for the result, so an ordinary failure is logged
// here and the coroutine still returns None.
pyrt::Co async_persist(nb::object self) {
    nb::object failure;
    try {
        nb::object store = self.attr("semantic_analyzer");
        // (an accessor handed to a host call is looked up where an error cannot be thrown: look it up first)
        nb::object persist = store.attr("persist_fingerprints");
        // None selects the loop's default executor.
        nb::object pending = running_loop().attr("run_in_executor")(nb::none(), persist);
        co_await pyrt::await(pending);
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (failure.is_valid()) logger().error("[AdversarialLearner] Async persist failed: %s", failure);
    co_return nb::none();
}

// Each refusal is returned as an outcome with its reason. The only suspension is the wait for the
// embedding; from there to the end, no other coroutine on the same loop can come between the
// duplicate test, the cap test and the insert. Two calls with the same text may wait together, but
// the second to resume already sees what the first one stored.
pyrt::Co learn_from_confirmed_attack(nb::object self, nb::object text, nb::object category, nb::object severity,
                                     nb::object weight, nb::object source, nb::object language) {
    nb::object store = self.attr("semantic_analyzer");
    nb::float_ zero(0.0);
    // 1. Blank text.
    if (!pyrt::truthy(text.attr("strip")()))
        co_return learning_outcome(nb::bool_(false), nb::str("empty_text"), zero, store_total(self), category,
                                   severity);
    // 2. The store must be ready.
    if (store.is_none() || !pyrt::truthy(pyrt::getattr_or(store, "initialized", nb::bool_(false)))) {
        logger().warning("[AdversarialLearner] SemanticAnalyzer not initialized -- skipping");
        co_return learning_outcome(nb::bool_(false), nb::str("not_initialized"), zero, nb::int_(0), category,
                                   severity);
    }
    // 3-4. The category hit, then the saturation-scaled weight in 1..100.
    self.attr("record_category_hit")(category);
    nb::object builtins = nb::module_::import_("builtins");
    nb::object factor = self.attr("get_category_weight_adjustment")(category);
    PyObject* product = PyNumber_Multiply(weight.ptr(), factor.ptr());
    if (!product) throw nb::python_error();
    // Python's round takes halves to the even number: 75 * 0.5 = 37.5 becomes 38, and 25 * 0.5 =
    // 12.5 becomes 12. The limits then turn 80 * 1.5 = 120 into 100, and 1 * 0.5, rounded to 0,
    // into 1.
    nb::object scaled = builtins.attr("round")(nb::steal(product));
    nb::object adjusted = builtins.attr("max")(1, builtins.attr("min")(100, scaled));

    // A very long text is learned from its head (bounded state).
    const std::size_t max_chars = cap("_MAX_LEARNED_TEXT_CHARS");
    // Cut before the embedding is made, so the vector, the stored text and the language tag key
    // all refer to the same shortened text. The length is in code points, not bytes.
    if (PyUnicode_Check(text.ptr()) && static_cast<std::size_t>(PyUnicode_GET_LENGTH(text.ptr())) > max_chars)
        text = head(text, static_cast<Py_ssize_t>(max_chars));

    nb::object outcome, failure;
    try {
        // 5-6. The embedding.
        nb::object produced = co_await pyrt::await(store.attr("generate_embedding")(text));
        if (!pyrt::truthy(produced))
            pyrt::raise(nb::handle(PyExc_RuntimeError), "generate_embedding returned empty vector");
        // A plain list of its own, used for both the duplicate test and the insert, so what was
        // compared is what gets stored.
        nb::list vector = nb::borrow<nb::list>(nb::handle((PyObject*)&PyList_Type)(produced));
        // 7-8. Near duplicate.
        nb::object nearest = self.attr("_nearest_similarity")(vector);
        nb::object threshold = self.attr("dedupe_threshold");
        int dup = PyObject_RichCompareBool(nearest.ptr(), threshold.ptr(), Py_GE);
        if (dup < 0) throw nb::python_error();
        // A similarity equal to the threshold already counts as a duplicate.
        if (dup) {
            self.attr("_deduplicated_count") = self.attr("_deduplicated_count") + nb::int_(1);
            logger().debug("[AdversarialLearner] Duplicate (sim=%.3f >= %.3f): '%s...'", nearest, threshold,
                           head(text, 60));
            outcome = learning_outcome(nb::bool_(false), nb::str("duplicate"), nearest, store_total(self), category,
                                       severity);
        } else {
            // 9-10. Lifetime cap of this learner's additions.
            nb::object total = store_total(self);
            // The cap looks at the number of additions, not the store's size, so removing entries
            // from the store does not free any of it.
            nb::object added_so_far = self.attr("_runtime_additions");
            nb::object limit = self.attr("max_fingerprints");
            int capped = PyObject_RichCompareBool(added_so_far.ptr(), limit.ptr(), Py_GE);
            if (capped < 0) throw nb::python_error();
            if (capped) {
                self.attr("_cap_reached_count") = self.attr("_cap_reached_count") + nb::int_(1);
                logger().warning("[AdversarialLearner] Runtime cap reached (%d >= %d) -- skipping fingerprint add",
                                 added_so_far, limit);
                outcome = learning_outcome(nb::bool_(false), nb::str("cap_reached"), nearest, total, category,
                                           severity);
            } else {
                // 11-12. Store it.
                nb::object accepted = store.attr("add_fingerprint")("text"_a = text, "category"_a = category,
                                                                    "severity"_a = severity, "weight"_a = adjusted,
                                                                    "embedding"_a = vector);
                if (!pyrt::truthy(accepted))
                    pyrt::raise(nb::handle(PyExc_RuntimeError), "add_fingerprint returned False (dimension mismatch?)");
                // Raised only after the store has accepted the entry, so a refused insert does not
                // use up the cap.
                self.attr("_runtime_additions") = self.attr("_runtime_additions") + nb::int_(1);
                // 13. Language tag of a non-English text.
                if (language.not_equal(nb::str("en"))) {
                    nb::dict tags = nb::borrow<nb::dict>(self.attr("_language_tags"));
                    // Setting an existing key would keep its old place in the dict. Deleting it
                    // first moves the text to the end, away from eviction: with a limit of 2 and
                    // tags a, b, tagging a again gives b, a, and adding c then drops b.
                    if (PyDict_Contains(tags.ptr(), text.ptr()) == 1) PyDict_DelItem(tags.ptr(), text.ptr());
                    tags[text] = language;
                    const std::size_t limit_tags = cap("_MAX_LANGUAGE_TAGS");
                    while (static_cast<std::size_t>(nb::len(tags)) > limit_tags && nb::len(tags) > 0) {
                        // Starting from 0 each time yields the first key, which is the oldest
                        // because dicts keep insertion order.
                        Py_ssize_t pos = 0;
                        PyObject *oldest = nullptr, *value = nullptr;
                        if (!PyDict_Next(tags.ptr(), &pos, &oldest, &value)) break;
                        // PyDict_Next only lends the key, so a reference is taken before the
                        // deletion that would release the dict's own.
                        nb::object key = nb::borrow(oldest);
                        if (PyDict_DelItem(tags.ptr(), key.ptr()) != 0) throw nb::python_error();
                    }
                    self.attr("_multilingual_additions") = self.attr("_multilingual_additions") + nb::int_(1);
                    try {
                        nb::object entries = store.attr("threat_embeddings");
                        // Searched from the end, so if several entries share the text, the newest
                        // is marked.
                        for (Py_ssize_t i = size_of(entries) - 1; i >= 0; --i) {
                            nb::object entry = nb::steal(PySequence_GetItem(entries.ptr(), i));
                            if (!entry.is_valid()) throw nb::python_error();
                            if (entry.attr("get")("text").equal(text)) {
                                entry["language"] = language;
                                break;
                            }
                        }
                    } catch (...) {
                        pyrt::catch_ordinary();  // the tag on the store entry is best effort
                    }
                }
                // 14-15. The new total; persistence in the background.
                nb::object new_total = store_total(self);
                start_background(self.attr("_async_persist")());
                // 16. One correction for the ML engine; counted only when applied.
                nb::object ml = self.attr("ml_engine");
                if (!ml.is_none()) {
                    nb::object ml_failure;
                    // Handled apart from the outer try: the fingerprint is already stored, so a
                    // failing engine must not turn the result into "error".
                    try {
                        std::string id = "adv_" + core::random_hex(4);
                        nb::object reason = nb::str("adversarial_learned via ") + nb::str(source);
                        nb::object applied =
                            ml.attr("provide_correction")(pyrt::to_str(id), text, true, reason, 0.85);
                        if (pyrt::truthy(applied))
                            self.attr("_ml_corrections") = self.attr("_ml_corrections") + nb::int_(1);
                    } catch (...) {
                        ml_failure = pyrt::catch_ordinary();
                    }
                    if (ml_failure.is_valid())
                        logger().warning("[AdversarialLearner] ML correction failed: %s", ml_failure);
                }
                // 17.
                logger().info("[AdversarialLearner] Learned: category=%s severity=%s language=%s nearest_sim=%.3f "
                              "total=%d source=%s text='%.60s'",
                              category, severity, language, nearest, new_total, source, text);
                outcome = learning_outcome(nb::bool_(true), nb::str("added"), nearest, new_total, category, severity);
            }
        }
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    // A step that raises after the insert also ends here, so "error" does not prove that nothing
    // was stored; `_runtime_additions` may already include the text.
    if (failure.is_valid()) {
        self.attr("_errors") = self.attr("_errors") + nb::int_(1);
        logger().error("[AdversarialLearner] learn_from_confirmed_attack failed: %s", failure);
        co_return learning_outcome(nb::bool_(false), nb::str("error"), zero, store_total(self), category, severity);
    }
    co_return outcome;
}

}  // namespace attack_memory
