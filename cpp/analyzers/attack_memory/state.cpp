// Learner state: construction, the per-category hit windows with their weight
// multiplier (category saturation), the view of learned non-English
// fingerprints and the learning statistics.
#include "analyzers/attack_memory/learner.hpp"

namespace attack_memory {

namespace {

// Looks up time.time on each call, so a replacement set on the Python module takes effect here.
double wall_clock() { return nb::cast<double>(nb::module_::import_("time").attr("time")()); }

// The newest hit time of a window (its last entry); windows are never empty.
nb::object newest_hit(nb::handle window) {
    Py_ssize_t n = size_of(window);
    // An empty window would count as time 0.0, which makes its category the first to go.
    if (n == 0) return nb::float_(0.0);
    return nb::steal(PySequence_GetItem(window.ptr(), n - 1));
}

// Drops the category whose latest hit is the oldest until `hits` has room
// for one more category.  The others keep their places.
void make_room(nb::dict hits, std::size_t limit) {
    // The second test ends the loop at a limit of 0, when the dict is already empty and nothing is
    // left to drop.
    while (static_cast<std::size_t>(nb::len(hits)) >= limit && nb::len(hits) > 0) {
        nb::object victim, oldest;
        for (auto [category, window] : hits) {
            nb::object t = newest_hit(window);
            // The strict comparison keeps the first of equal times. With latest hits A=50, B=20,
            // C=20 and a limit of 3, B is dropped and A and C remain.
            if (!victim.is_valid() || PyObject_RichCompareBool(t.ptr(), oldest.ptr(), Py_LT) == 1) {
                victim = nb::borrow(category);
                oldest = t;
            }
        }
        // Deleted only after the walk, because a dict must not change size while it is iterated;
        // `victim` holds its own reference to the key until then.
        if (PyDict_DelItem(hits.ptr(), victim.ptr()) != 0) throw nb::python_error();
    }
}

}  // namespace

// Sets every counter and container before it touches the tool learner, so a failure there still
// leaves a usable text, image and encoding learner. If the tool learner is built and only the
// loading of its signatures raises, `tool_learner` keeps the new object; if the import or
// construction fails, it stays None.
void learner_init(nb::object self, nb::object semantic_analyzer, nb::object ml_engine, nb::object max_fingerprints,
                  nb::object dedupe_threshold, nb::object window, nb::object saturation, nb::object emergence) {
    self.attr("semantic_analyzer") = semantic_analyzer;
    self.attr("ml_engine") = ml_engine;
    self.attr("max_fingerprints") = max_fingerprints;
    self.attr("dedupe_threshold") = dedupe_threshold;
    for (const char* counter : {"_runtime_additions", "_deduplicated_count", "_cap_reached_count", "_ml_corrections",
                                "_errors", "_multilingual_additions"})
        nb::setattr(self, counter, nb::int_(0));
    self.attr("_language_tags") = nb::dict();
    self.attr("_image_fingerprints") = nb::list();
    self.attr("_image_fingerprint_additions") = 0;
    self.attr("_encoding_hashes") = nb::dict();
    self.attr("_encoding_additions") = 0;
    self.attr("_encoding_lock") = nb::module_::import_("threading").attr("Lock")();
    // Maps a category to the list of its hit times; the count is the length of that list.
    self.attr("_category_hit_counts") = nb::dict();
    self.attr("_saturation_window_size") = window;
    self.attr("_saturation_threshold") = saturation;
    self.attr("_emergence_threshold") = emergence;
    // Recency of the image fingerprints (pHash text -> tick), for the cap.
    self.attr("_image_last_matched") = nb::dict();
    self.attr("_image_match_clock") = 0;
    self.attr("_tool_signature_file_blocked") = nb::none();
    self.attr("tool_learner") = nb::none();
    try {
        nb::object module = nb::module_::import_("importlib").attr("import_module")(kToolLayers);
        nb::object cls = pyrt::getattr_or(module, "StructuralToolCallLearner", nb::none());
        if (cls.is_none()) {
            // A module without the class is reported as an ImportError, so it takes the same path
            // to the warning as a failed import.
            nb::object err = nb::handle(PyExc_ImportError)(
                nb::str("cannot import name 'StructuralToolCallLearner' from '{}'").attr("format")(kToolLayers));
            pyrt::raise_instance(err);
        }
        self.attr("tool_learner") = cls();
        self.attr("_load_tool_signatures")();
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().warning("[AdversarialLearner] structural tool learner unavailable: %s", e);
    }
}

void record_category_hit(nb::object self, nb::object category) {
    nb::dict hits = nb::borrow<nb::dict>(self.attr("_category_hit_counts"));
    // The result is a borrowed reference, and null means either an absent key or an error, so the
    // error state has to be checked.
    PyObject* found = PyDict_GetItemWithError(hits.ptr(), category.ptr());
    if (!found && PyErr_Occurred()) throw nb::python_error();
    nb::object window;
    if (found) {
        window = nb::borrow(found);
    } else {
        // Only a new category needs room, and it is made before the insert so that the dict does
        // not pass the limit afterwards.
        make_room(hits, cap("_MAX_CATEGORIES"));
        window = nb::list();
        // The dict and `window` share one list, so the append below is visible through the dict.
        hits[category] = window;
    }
    window.attr("append")(wall_clock());
    nb::object size = self.attr("_saturation_window_size");
    nb::int_ held(size_of(window));
    if (PyObject_RichCompareBool(held.ptr(), size.ptr(), Py_GT) == 1) {
        // the newest `size` times, in a new list that keeps the category's place
        PyObject* start = PyNumber_Negative(size.ptr());
        if (!start) throw nb::python_error();
        nb::object neg = nb::steal(start);
        nb::object slice = nb::steal(PySlice_New(neg.ptr(), Py_None, Py_None));
        // With a size of 3, the times [1, 2, 3, 4] are cut by [-3:] to [2, 3, 4].
        hits[category] = window[slice];
    }
}

// Judges by the number of hits held, not by their age: a quiet category keeps its multiplier until
// new hits arrive or it is evicted. The window bounds the count, so with a window of 10 a
// saturation threshold of 12 is never reached.
nb::object get_category_weight_adjustment(nb::object self, nb::object category) {
    nb::dict hits = nb::borrow<nb::dict>(self.attr("_category_hit_counts"));
    PyObject* found = PyDict_GetItemWithError(hits.ptr(), category.ptr());
    if (!found && PyErr_Occurred()) throw nb::python_error();
    nb::int_ n(found ? size_of(found) : 0);
    auto at_least = [&](const char* field) {
        int r = PyObject_RichCompareBool(n.ptr(), self.attr(field).ptr(), Py_GE);
        if (r < 0) throw nb::python_error();
        return r == 1;
    };
    auto at_most = [&](const char* field) {
        int r = PyObject_RichCompareBool(n.ptr(), self.attr(field).ptr(), Py_LE);
        if (r < 0) throw nb::python_error();
        return r == 1;
    };
    // Saturation is tested first and wins if the two ranges overlap. With thresholds 8 and 2, 8
    // hits give 0.5, 5 give 1.0 and 2 give 1.5; an unknown category counts as 0 hits.
    if (at_least("_saturation_threshold")) return nb::float_(0.5);
    if (at_most("_emergence_threshold")) return nb::float_(1.5);
    return nb::float_(1.0);
}

// With no language given, returns every entry tagged as non-English; asking for "en" gives an
// empty list, since English entries are skipped first.
nb::list get_multilingual_fingerprints(nb::object self, nb::object language) {
    nb::list out;
    nb::object tags = self.attr("_language_tags");
    nb::object entries = self.attr("semantic_analyzer").attr("threat_embeddings");
    nb::str en("en");
    for (nb::handle entry : entries) {
        nb::object text = entry.attr("get")("text", "");
        // Only the tag table is consulted, so an entry whose tag was evicted counts as English
        // even if it carries its own "language" field.
        nb::object lang = tags.attr("get")(text, en);
        if (lang.equal(en)) continue;
        if (!language.is_none() && !language.equal(lang)) continue;
        // A shallow copy, so setting "language" leaves the store's entry alone, while the
        // embedding is still shared with it.
        nb::dict copy = nb::borrow<nb::dict>(nb::handle((PyObject*)&PyDict_Type)(entry));
        copy["language"] = lang;
        out.append(copy);
    }
    return out;
}

nb::dict get_learning_stats(nb::object self) {
    nb::dict d;
    d["runtime_additions"] = self.attr("_runtime_additions");
    d["multilingual_additions"] = self.attr("_multilingual_additions");
    d["deduplicated_count"] = self.attr("_deduplicated_count");
    d["cap_reached_count"] = self.attr("_cap_reached_count");
    d["ml_corrections"] = self.attr("_ml_corrections");
    d["errors"] = self.attr("_errors");
    // Size of the whole store, which can differ from the runtime additions counted by this
    // learner.
    d["total_fingerprints"] = size_of(self.attr("semantic_analyzer").attr("threat_embeddings"));
    d["max_fingerprints"] = self.attr("max_fingerprints");
    d["dedupe_threshold"] = self.attr("dedupe_threshold");
    d["image_fingerprints_total"] = size_of(self.attr("_image_fingerprints"));
    d["image_fingerprint_additions"] = self.attr("_image_fingerprint_additions");
    d["imagehash_available"] = module_attr("_IMAGEHASH_AVAILABLE");
    d["encoding_hashes_total"] = size_of(self.attr("_encoding_hashes"));
    d["encoding_hash_additions"] = self.attr("_encoding_additions");
    nb::dict saturation;
    nb::object adjust = self.attr("get_category_weight_adjustment");
    // The adjustment call must only read the hit table, because that table is being iterated here.
    for (auto [category, window] : nb::borrow<nb::dict>(self.attr("_category_hit_counts"))) {
        nb::dict one;
        one["hits"] = size_of(window);
        one["adjustment"] = adjust(category);
        saturation[category] = one;
    }
    d["category_saturation"] = saturation;
    return d;
}

}  // namespace attack_memory
