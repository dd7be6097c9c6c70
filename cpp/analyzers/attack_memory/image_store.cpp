// Image fingerprints: the pHash and dHash of confirmed attack images, and the
// matching of further images by the pHash Hamming distance (BLOCK at 6 or
// less, CHALLENGE at 10 or less).
//
// The store is bounded (Limits::kMaxImageFingerprints).  It keeps its
// learning order; a side table `_image_last_matched` (pHash text -> tick)
// remembers when each entry was last learned or matched, and when the store
// is full the entry with the oldest tick gives way.
#include <optional>
#include <string>

#include "analyzers/attack_memory/image_hash.hpp"
#include "analyzers/attack_memory/learner.hpp"

namespace attack_memory {

namespace {

// The bytes of a bytes-like object (bytes, bytearray, memoryview...).
std::string bytes_of(nb::handle data) {
    Py_buffer view;
    // PyBUF_SIMPLE asks for one contiguous run of bytes. An object that cannot offer it raises a
    // host error, which the callers turn into an error record.
    if (PyObject_GetBuffer(data.ptr(), &view, PyBUF_SIMPLE) != 0) throw nb::python_error();
    // The copy lets the buffer be released at once and gives hashes_of data that no host code can
    // change while the lock is dropped.
    std::string out(static_cast<const char*>(view.buf), static_cast<std::size_t>(view.len));
    PyBuffer_Release(&view);
    return out;
}

ImageHashes hashes_of(nb::handle data) {
    std::string bytes = bytes_of(data);
    // Decoding and hashing touch no host object, so other threads may run meanwhile. The lock is
    // taken back when this scope ends, also when hash_image throws, so the callers' handlers run
    // with it held.
    nb::gil_scoped_release unlocked;
    return hash_image(bytes);
}

bool facility(const char* flag) { return pyrt::truthy(module_attr(flag)); }

// The stored pHash of an entry; nothing when the comparison cannot be made.
std::optional<std::uint64_t> stored_phash(nb::handle entry) {
    // An entry with a missing key, a value that is not text or a text of another length is passed
    // over by the scans instead of failing the whole operation.
    try {
        nb::object text = entry["phash"];
        if (!PyUnicode_Check(text.ptr())) return std::nullopt;
        return parse_hash_hex(pyrt::utf8(text));
    } catch (...) {
        pyrt::catch_ordinary();
        return std::nullopt;
    }
}

long threshold(const char* name) { return nb::cast<long>(module_attr(name)); }

// The clock is a counter, not a time: each learning or match takes the next number, so ticks order
// the entries by last use. The key must be the pHash text held in the store entry, because evict
// looks it up by that text.
void touch(nb::handle self, nb::handle phash_text) {
    nb::object tick = self.attr("_image_match_clock") + nb::int_(1);
    self.attr("_image_match_clock") = tick;
    nb::object recency = self.attr("_image_last_matched");
    recency[phash_text] = tick;
}

// Drops the least recently matched entries until the store fits its cap.
void evict(nb::handle self) {
    nb::list store = nb::borrow<nb::list>(self.attr("_image_fingerprints"));
    nb::object recency = self.attr("_image_last_matched");
    const std::size_t limit = cap("_MAX_IMAGE_FINGERPRINTS");
    // Each round scans the whole store for the smallest tick. With a cap of 2 and ticks 5, 2, 9
    // the middle entry goes. A cap of 0 empties the store, and the length test then ends the loop.
    while (static_cast<std::size_t>(nb::len(store)) > limit && nb::len(store) > 0) {
        Py_ssize_t victim = 0;
        long long oldest = 0;
        bool first = true;
        for (Py_ssize_t i = 0; i < static_cast<Py_ssize_t>(nb::len(store)); ++i) {
            // This is the entry's bound get method. An entry without one, or without a recorded
            // tick, counts as tick 0 and so goes before those that were touched.
            nb::object key = pyrt::getattr_or(store[i], "get", nb::none());
            long long tick = 0;
            if (!key.is_none()) {
                nb::object t = recency.attr("get")(key("phash"), 0);
                tick = nb::cast<long long>(t);
            }
            // On equal ticks the earlier position wins, so the entry learned first is dropped.
            if (first || tick < oldest) {
                victim = i;
                oldest = tick;
                first = false;
            }
        }
        // This reference keeps the entry alive after its removal from the list, since its pHash is
        // still needed for the side table.
        nb::object gone = store[victim];
        if (PySequence_DelItem(store.ptr(), victim) != 0) throw nb::python_error();
        nb::object getter = pyrt::getattr_or(gone, "get", nb::none());
        // The tick goes with its entry, otherwise the side table would outgrow the store. The
        // default makes a missing key harmless.
        if (!getter.is_none()) recency.attr("pop")(getter("phash"), nb::none());
    }
}

}  // namespace

nb::object learn_from_confirmed_image(nb::object self, nb::object image_data, nb::object category,
                                      nb::object severity) {
    // Fetched ahead of the checks because every outcome, including the refusals and the error
    // below, reports the store's size.
    nb::object store = self.attr("_image_fingerprints");
    if (!facility("_IMAGEHASH_AVAILABLE"))
        return image_outcome(false, "no_imagehash", -1, nb::int_(size_of(store)), category, severity);
    if (!facility("_PIL_AVAILABLE"))
        return image_outcome(false, "no_pil", -1, nb::int_(size_of(store)), category, severity);
    nb::object failure, result;
    try {
        ImageHashes h = hashes_of(image_data);
        const std::string phash = hash_hex(h.phash), dhash = hash_hex(h.dhash);
        // A distance of -1 stands for "nothing to compare with" and is reported as such when the
        // first image is added.
        long nearest = -1;
        nb::object nearest_entry;
        for (nb::handle entry : store) {
            std::optional<std::uint64_t> other = stored_phash(entry);
            if (!other) continue;
            const long d = hamming(h.phash, *other);
            if (nearest == -1 || d < nearest) {
                nearest = d;
                nearest_entry = nb::borrow(entry);
            }
        }
        // With the default threshold of 6, an image at distance 6 from a stored one is a duplicate
        // and one at distance 7 becomes a new entry.
        if (nearest != -1 && nearest <= threshold("_PHASH_BLOCK_THRESHOLD")) {
            // The tick goes to the stored entry that was hit, under its own pHash text, which may
            // differ from the new image's by a few bits.
            touch(self, nearest_entry["phash"]);
            result = image_outcome(false, "duplicate", nearest, nb::int_(size_of(store)), category, severity);
        } else {
            nb::dict entry;
            entry["phash"] = pyrt::to_str(phash);
            entry["dhash"] = pyrt::to_str(dhash);
            entry["category"] = category;
            entry["severity"] = severity;
            store.attr("append")(entry);
            // The new entry needs its tick before evict runs. Without one it would count as tick 0
            // and be the first to go from a full store.
            touch(self, entry["phash"]);
            self.attr("_image_fingerprint_additions") = self.attr("_image_fingerprint_additions") + nb::int_(1);
            evict(self);
            // Counted after eviction, so the total reported never includes an entry just dropped.
            nb::int_ total(size_of(store));
            logger().info("[AdversarialLearner] Image fingerprint learned: category=%s severity=%s phash=%s "
                          "nearest_dist=%d total=%d",
                          category, severity, pyrt::to_str(phash), nearest, total);
            result = image_outcome(true, "added", nearest, total, category, severity);
        }
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    // A failure, such as bytes that do not decode, is logged and returned as an "error" outcome
    // instead of being raised.
    if (failure.is_valid()) {
        logger().error("[AdversarialLearner] learn_from_confirmed_image failed: %s", failure);
        return image_outcome(false, "error", -1, nb::int_(size_of(store)), category, severity);
    }
    return result;
}

nb::object find_matching_image(nb::object self, nb::object image_data) {
    nb::str none_text("");
    if (!facility("_IMAGEHASH_AVAILABLE") || !facility("_PIL_AVAILABLE"))
        return image_match(false, "ALLOW", -1, none_text, none_text,
                           nb::str("Perceptual fingerprinting disabled: the perceptual-hash and imaging libraries "
                                   "are not installed"));
    nb::object store = self.attr("_image_fingerprints");
    if (size_of(store) == 0)
        return image_match(false, "ALLOW", -1, none_text, none_text, nb::str("No image fingerprints stored yet"));
    nb::object failure, result;
    try {
        ImageHashes h = hashes_of(image_data);
        // Above the largest possible distance of 64, so the first comparable entry always replaces
        // it.
        long best = 999;
        nb::object best_entry;
        for (nb::handle entry : store) {
            std::optional<std::uint64_t> other = stored_phash(entry);
            if (!other) continue;
            const long d = hamming(h.phash, *other);
            if (d < best) {
                best = d;
                best_entry = nb::borrow(entry);
            }
        }
        // Reached when the store has entries but none held a readable pHash.
        if (!best_entry.is_valid()) {
            result = image_match(false, "ALLOW", -1, none_text, none_text,
                                 nb::str("Hash comparison failed for all stored fingerprints"));
        } else {
            const long block = threshold("_PHASH_BLOCK_THRESHOLD"), challenge = threshold("_PHASH_CHALLENGE_THRESHOLD");
            // With the defaults, distance 6 gives BLOCK, 8 gives CHALLENGE and 11 gives ALLOW. The
            // challenge threshold must not be below the block threshold, because matched depends
            // on the challenge threshold alone.
            const char* verdict = best <= block ? "BLOCK" : best <= challenge ? "CHALLENGE" : "ALLOW";
            const bool matched = best <= challenge;
            // Only a match refreshes the entry; being merely the nearest one does not protect it
            // from eviction.
            if (matched) touch(self, best_entry["phash"]);
            // Category and severity describe the nearest entry even when the verdict is ALLOW, so
            // callers must look at matched before using them.
            nb::object cat = best_entry.attr("get")("category", "");
            nb::object sev = best_entry.attr("get")("severity", "");
            std::string detail = "pHash distance=" + std::to_string(best) + " (block\u2264" + std::to_string(block) +
                                 ", challenge\u2264" + std::to_string(challenge) + ")";
            result = image_match(matched, verdict, best, cat, sev, pyrt::to_str(detail));
        }
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    // The distance of -1 and the error text in the detail tell this ALLOW apart from one reached
    // by comparison.
    if (failure.is_valid()) {
        logger().error("[AdversarialLearner] find_matching_image failed: %s", failure);
        return image_match(false, "ALLOW", -1, none_text, none_text,
                           nb::str("Error: ") + nb::str(failure));
    }
    return result;
}

}  // namespace attack_memory
