// The encoding pattern table: the SHA-256 of each confirmed encoded payload
// (trimmed, UTF-8 with unencodable characters as "?") with its encoding type,
// the category of its decoded text, severity, language and time.  The
// encoding detector adopts the whole table and recognises the same payload by
// its digest before any decoding step.
//
// The table is bounded (Limits::kMaxEncodingPatterns): a payload learned
// again becomes the most recent entry, and the least recent gives way.
#include "analyzers/attack_memory/learner.hpp"
#include "core/digest.hpp"

namespace attack_memory {

namespace {

// Holds the learner's `_encoding_lock` (the host's lock; waiting for it
// releases the host's lock, so a worker thread holding it can finish).
class TableLock {
public:
    explicit TableLock(nb::handle self) : lock_(self.attr("_encoding_lock")) { lock_.attr("acquire")(); }
    ~TableLock() {
        try {
            lock_.attr("release")();
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    nb::object lock_;
};

double wall_clock() { return nb::cast<double>(nb::module_::import_("time").attr("time")()); }

}  // namespace

pyrt::Co learn_encoding_pattern(nb::object self, nb::object encoded, nb::object encoding_type,
                                nb::object decoded_category, nb::object severity, nb::object language) {
    // 1. Blank payload (the host's white space: 29 characters).
    if (!pyrt::truthy(encoded.attr("strip")()))
        co_return learning_outcome(nb::bool_(false), nb::str("empty_text"), nb::float_(0.0),
                                   nb::int_(size_of(self.attr("_encoding_hashes"))), decoded_category, severity);
    nb::object outcome, failure;
    try {
        // 3. The payload key.
        std::string key_text = core::sha256_hex(pyrt::utf8(encoded.attr("strip")(), pyrt::Surrogates::Replace));
        nb::str key = pyrt::to_str(key_text);
        nb::object total;
        bool duplicate = false;
        {
            TableLock hold(self);
            nb::dict table = nb::borrow<nb::dict>(self.attr("_encoding_hashes"));
            PyObject* known = PyDict_GetItemWithError(table.ptr(), key.ptr());
            if (!known && PyErr_Occurred()) throw nb::python_error();
            if (known) {
                // a match: the entry (unchanged) becomes the most recent one
                nb::object entry = nb::borrow(known);
                if (PyDict_DelItem(table.ptr(), key.ptr()) != 0) throw nb::python_error();
                table[key] = entry;
                duplicate = true;
            } else {
                nb::dict entry;
                entry["encoding_type"] = encoding_type;
                entry["decoded_category"] = decoded_category;
                entry["severity"] = severity;
                entry["language"] = language;
                entry["learned_at"] = wall_clock();
                table[key] = entry;
                self.attr("_encoding_additions") = self.attr("_encoding_additions") + nb::int_(1);
                const std::size_t limit = cap("_MAX_ENCODING_PATTERNS");
                while (static_cast<std::size_t>(nb::len(table)) > limit && nb::len(table) > 1) {
                    Py_ssize_t pos = 0;
                    PyObject *oldest = nullptr, *value = nullptr;
                    if (!PyDict_Next(table.ptr(), &pos, &oldest, &value)) break;
                    nb::object gone = nb::borrow(oldest);
                    if (PyDict_DelItem(table.ptr(), gone.ptr()) != 0) throw nb::python_error();
                }
                total = nb::int_(nb::len(table));
            }
        }
        if (duplicate) {
            outcome = learning_outcome(nb::bool_(false), nb::str("duplicate"), nb::float_(1.0),
                                       nb::int_(size_of(self.attr("_encoding_hashes"))), decoded_category, severity);
        } else {
            // 5. The semantic store is persisted as after text learning.
            start_background(self.attr("_async_persist")());
            logger().info("[AdversarialLearner] Encoding pattern learned: encoding=%s category=%s severity=%s "
                          "language=%s hash=%s... total=%d",
                          encoding_type, decoded_category, severity, language, pyrt::to_str(key_text.substr(0, 16)),
                          total);
            outcome = learning_outcome(nb::bool_(true), nb::str("added"), nb::float_(0.0), total, decoded_category,
                                       severity);
        }
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (failure.is_valid()) {
        logger().error("[AdversarialLearner] learn_encoding_pattern failed: %s", failure);
        co_return learning_outcome(nb::bool_(false), nb::str("error"), nb::float_(0.0),
                                   nb::int_(size_of(self.attr("_encoding_hashes"))), decoded_category, severity);
    }
    co_return outcome;
}

nb::dict get_learned_encoding_hashes(nb::object self) {
    TableLock hold(self);
    nb::object table = self.attr("_encoding_hashes");
    return nb::borrow<nb::dict>(nb::handle((PyObject*)&PyDict_Type)(table));
}

}  // namespace attack_memory
