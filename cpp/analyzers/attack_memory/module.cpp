// Bindings of the module attack_memory: the three result records, the
// perceptual-hash thresholds, the availability flags of the image facilities,
// the caps of the learned state and the class AdversarialLearner.
#include <utility>

#include <nanobind/nanobind.h>

#include "analyzers/attack_memory/learner.hpp"

using namespace nanobind::literals;

namespace attack_memory {

namespace {

// These raw pointers each own one reference, set at module start and never given back. No
// destructor therefore touches host objects while the process shuts down.
PyObject* g_learning_outcome = nullptr;
PyObject* g_image_outcome = nullptr;
PyObject* g_image_match = nullptr;
PyObject* g_background = nullptr;  // a set holding the background tasks until they finish

// Calls the host's type(name, (object,), ns), which yields an ordinary class whose instances have
// an attribute dictionary. The learner functions rely on that, since they keep all their state in
// attributes of self.
nb::object make_class(nb::module_& m, const char* name, const char* doc) {
    nb::dict ns;
    // Copied from the module so that the class reports the module it belongs to as its home.
    ns["__module__"] = m.attr("__name__");
    ns["__qualname__"] = name;
    ns["__doc__"] = doc;
    nb::object cls = nb::handle((PyObject*)&PyType_Type)(name, nb::make_tuple(nb::handle((PyObject*)&PyBaseObject_Type)), ns);
    m.attr(name) = cls;
    return cls;
}

// The is_method flag makes the function bind its instance on attribute access, so the C++ function
// receives self as its first argument, a plain host object.
template <class F, class... Extra>
void add_method(nb::handle cls, const char* name, F&& f, const Extra&... extra) {
    nb::object fn = nb::cpp_function(std::forward<F>(f), nb::scope(cls), nb::name(name), nb::is_method(), extra...);
    nb::setattr(cls, name, fn);
}

void define_learner(nb::module_& m) {
    nb::object cls = make_class(
        m, "AdversarialLearner",
        "Turns confirmed attacks (texts, encoded payloads, images, tool calls) into fingerprints, category "
        "weights and ML corrections, so that similar attacks are caught earlier.");
    // Only semantic_analyzer is required. The none() marks let None through the binding layer, so
    // the C++ function has to deal with None itself wherever a caller passes it.
    add_method(cls, "__init__", &learner_init, "semantic_analyzer"_a.none(), "ml_engine"_a.none() = nb::none(),
               "max_fingerprints"_a.none() = 500, "dedupe_threshold"_a.none() = 0.95,
               "saturation_window_size"_a.none() = 1000, "saturation_threshold"_a.none() = 100,
               "emergence_threshold"_a.none() = 5);
    add_method(cls, "record_category_hit", &record_category_hit, "category"_a.none(),
               "Record one hit of a threat category (its window keeps the latest saturation_window_size).");
    add_method(cls, "get_category_weight_adjustment", &get_category_weight_adjustment, "category"_a.none(),
               "Weight multiplier of a category: 0.5 saturated, 1.5 emerging, else 1.0.");
    add_method(cls, "get_multilingual_fingerprints", &get_multilingual_fingerprints,
               "language"_a.none() = nb::none(),
               "Copies of the store's fingerprints learned in a language other than English.");
    // The learning functions with a pyrt::Co result are bound through small lambdas, because
    // pyrt::spawn must turn that result into an object the host can await.
    add_method(
        cls, "learn_from_confirmed_attack",
        [](nb::object self, nb::object text, nb::object category, nb::object severity, nb::object weight,
           nb::object source, nb::object language) {
            return pyrt::spawn(learn_from_confirmed_attack(self, text, category, severity, weight, source, language));
        },
        "text"_a.none(), "category"_a.none() = "adversarial_learned", "severity"_a.none() = "HIGH",
        "weight"_a.none() = 80, "source"_a.none() = "reply_inspector", "language"_a.none() = "en",
        "Learn a confirmed attack text as a semantic fingerprint; returns a LearningOutcome.");
    add_method(cls, "learn_from_confirmed_image", &learn_from_confirmed_image, "image_data"_a.none(),
               "category"_a.none() = "visual_threat", "severity"_a.none() = "HIGH",
               "Learn the perceptual hashes of a confirmed attack image; returns an ImageFingerprintOutcome.");
    // The underscored methods are bound on the class as well, so they can be called or replaced
    // through the instance like any host method.
    add_method(cls, "_tool_signatures_file", &tool_signatures_file);
    add_method(cls, "_load_tool_signatures", &load_tool_signatures);
    add_method(cls, "_persist_tool_signatures", &persist_tool_signatures);
    // Arguments after kw_only must be named by the caller, so a third flag or text cannot slip
    // into severity, source or confirmed by position.
    add_method(
        cls, "learn_from_confirmed_tool_call",
        [](nb::object self, nb::object tool_name, nb::object tool_args, nb::object category, nb::object severity,
           nb::object source, nb::object confirmed) {
            return pyrt::spawn(
                learn_from_confirmed_tool_call(self, tool_name, tool_args, category, severity, source, confirmed));
        },
        "tool_name"_a.none(), "tool_args"_a.none(), "category"_a.none(), nb::kw_only(), "severity"_a.none() = "HIGH",
        "source"_a.none() = "tool_call_block", "confirmed"_a.none() = true,
        "Learn the structure of a blocked tool call; returns the structural learner's outcome or None.");
    add_method(cls, "find_matching_image", &find_matching_image, "image_data"_a.none(),
               "Match an image against the learned image fingerprints; returns an ImageFingerprintMatch.");
    // The host sees the names given in the annotations below, such as original_encoded_text; the
    // lambda's own parameter names are invisible to it. Renaming an annotation breaks callers that
    // pass keywords.
    add_method(
        cls, "learn_encoding_pattern",
        [](nb::object self, nb::object encoded, nb::object type, nb::object category, nb::object severity,
           nb::object language) {
            // The arguments are handed over by value, so the coroutine frame holds its own
            // references and stays valid after this lambda has returned.
            return pyrt::spawn(learn_encoding_pattern(self, encoded, type, category, severity, language));
        },
        "original_encoded_text"_a.none(), "encoding_type"_a.none(), "decoded_threat_category"_a.none(),
        "severity"_a.none() = "HIGH", "language"_a.none() = "en",
        "Learn the digest of a confirmed encoded payload; returns a LearningOutcome.");
    add_method(cls, "get_learned_encoding_hashes", &get_learned_encoding_hashes,
               "A copy of the encoding table: payload digest -> learned entry.");
    add_method(cls, "get_learning_stats", &get_learning_stats, "Counters, store sizes, limits and saturation.");
    add_method(cls, "_nearest_similarity", &nearest_similarity, "embedding"_a.none());
    // learn_encoding_pattern looks this method up by name on self and passes its result to
    // start_background, so a replacement must also return something create_task accepts.
    add_method(cls, "_async_persist", [](nb::object self) { return pyrt::spawn(async_persist(self)); });
}

}  // namespace

// Built on the first call and reached through a pointer that is never deleted, so no destructor
// runs at exit when the host may already be gone.
pyrt::Logger& logger() {
    static pyrt::Logger* lg = new pyrt::Logger(kModule);  // lives for the process
    return *lg;
}

// The lookup goes through kModule on each call, so a patched global takes effect at the next use.
// The constant must therefore match the name under which this module is imported.
nb::object module_attr(const char* name) { return pyrt::module_global(kModule, name); }

// A negative cap counts as 0, and a value that is not an integer makes the cast throw. At 0 the
// image store is emptied by evict, while the encoding table still keeps its newest entry because
// its loop stops at one.
std::size_t cap(const char* name) {
    nb::object v = module_attr(name);
    long long n = nb::cast<long long>(v);
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

nb::object learning_outcome(nb::handle added, nb::handle reason, nb::handle similarity, nb::handle total,
                            nb::handle category, nb::handle severity) {
    // The keywords must match the field names declared for the record in the module body below; a
    // field renamed in one place only makes every call fail.
    return nb::handle(g_learning_outcome)("added"_a = added, "reason"_a = reason,
                                          "similarity_to_nearest"_a = similarity, "fingerprints_total"_a = total,
                                          "category"_a = category, "severity"_a = severity);
}

// A hamming value of -1 means that no distance was measured: a facility is off, nothing comparable
// is stored or the attempt failed.
nb::object image_outcome(bool added, const char* reason, long hamming, nb::handle total, nb::handle category,
                         nb::handle severity) {
    return nb::handle(g_image_outcome)("added"_a = added, "reason"_a = reason, "hamming_to_nearest"_a = hamming,
                                       "fingerprints_total"_a = total, "category"_a = category,
                                       "severity"_a = severity);
}

nb::object image_match(bool matched, const char* verdict, long hamming, nb::handle category, nb::handle severity,
                       nb::handle detail) {
    return nb::handle(g_image_match)("matched"_a = matched, "verdict"_a = verdict, "hamming_distance"_a = hamming,
                                     "category"_a = category, "severity"_a = severity, "detail"_a = detail);
}

// A sequence shorter than n comes back whole: the first 3 of "abcdef" are "abc", the first 3 of
// "ab" are "ab".
nb::object head(nb::handle seq, Py_ssize_t n) {
    PyObject* r = PySequence_GetSlice(seq.ptr(), 0, n);
    if (!r) throw nb::python_error();
    // The slice call returns a new reference, which steal takes over without raising the count.
    return nb::steal(r);
}

Py_ssize_t size_of(nb::handle o) {
    Py_ssize_t n = PyObject_Size(o.ptr());
    // A negative size means the host has already set an error, for instance for an object without
    // a length; python_error picks it up.
    if (n < 0) throw nb::python_error();
    return n;
}

nb::object asyncio() { return nb::module_::import_("asyncio"); }
// Raises when the calling thread has no running event loop, so start_background works only from
// code that the loop itself is running.
nb::object running_loop() { return asyncio().attr("get_running_loop")(); }

void start_background(nb::handle coro) {
    nb::object task = running_loop().attr("create_task")(coro);
    nb::handle tasks(g_background);
    // The set holds the strong reference. Without it a task could be collected before it has
    // finished.
    tasks.attr("add")(task);
    nb::object discard = tasks.attr("discard");
    // asyncio passes the finished task to the callback, which is just what the set's discard
    // expects. Callbacks are scheduled through the loop and not run on the spot, and discard
    // accepts a task that is no longer in the set.
    task.attr("add_done_callback")(discard);
}

}  // namespace attack_memory

using namespace attack_memory;

PYRT_MODULE(attack_memory, m) {
    m.doc() = "Adversarial learner: confirmed attacks become fingerprints, category weights and ML corrections.";
    // release() hands the reference over to the global, so the record type lives on even if the
    // module attribute is replaced. The helpers above keep building the type made here.
    g_learning_outcome = pyrt::make_record(m, "LearningOutcome",
                                           {pyrt::req("added"), pyrt::req("reason"), pyrt::req("similarity_to_nearest"),
                                            pyrt::req("fingerprints_total"), pyrt::req("category"),
                                            pyrt::req("severity")},
                                           "Result of one text or encoding learning attempt.")
                             .release()
                             .ptr();
    g_image_outcome = pyrt::make_record(m, "ImageFingerprintOutcome",
                                        {pyrt::req("added"), pyrt::req("reason"), pyrt::req("hamming_to_nearest"),
                                         pyrt::req("fingerprints_total"), pyrt::req("category"), pyrt::req("severity")},
                                        "Result of learning one image.")
                          .release()
                          .ptr();
    g_image_match = pyrt::make_record(m, "ImageFingerprintMatch",
                                      {pyrt::req("matched"), pyrt::req("verdict"), pyrt::req("hamming_distance"),
                                       pyrt::req("category"), pyrt::req("severity"), pyrt::req("detail")},
                                      "Result of matching one image against the learned image fingerprints.")
                        .release()
                        .ptr();
    g_background = PySet_New(nullptr);
    if (!g_background) throw nb::python_error();

    // Distances from 0 to 6 block and from 7 to 10 challenge. Both values are read again at each
    // comparison, so a change applies to images already stored.
    m.attr("_PHASH_BLOCK_THRESHOLD") = 6;
    m.attr("_PHASH_CHALLENGE_THRESHOLD") = 10;
    // Both image facilities are compiled in (the bounded Leptonica decoder and
    // our own pHash/dHash); the flags stay for callers and tests that switch
    // them off.
    m.attr("_IMAGEHASH_AVAILABLE") = true;
    m.attr("_PIL_AVAILABLE") = true;
    // The constants only supply the starting values of the caps; the code that enforces a cap goes
    // by the module global. A lowered cap takes effect when the next new entry is added to the
    // table concerned.
    m.attr("_MAX_ENCODING_PATTERNS") = Limits::kMaxEncodingPatterns;
    m.attr("_MAX_IMAGE_FINGERPRINTS") = Limits::kMaxImageFingerprints;
    m.attr("_MAX_CATEGORIES") = Limits::kMaxCategories;
    m.attr("_MAX_LANGUAGE_TAGS") = Limits::kMaxLanguageTags;
    m.attr("_MAX_LEARNED_TEXT_CHARS") = Limits::kMaxLearnedTextChars;
    // Host code gets the same logger object that the C++ functions write to, so handlers or levels
    // set on it apply to both.
    m.attr("logger") = logger().get();
    define_similarity_cache(m);
    define_learner(m);
}
