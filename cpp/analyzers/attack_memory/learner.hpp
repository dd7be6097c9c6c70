// The adversarial learner `AdversarialLearner` of the module
// quelora_tavrin_selfhost._engine.analyzers.attack_memory.
//
// Confirmed attacks become fingerprints so that their kind is caught earlier:
//   texts      -> new fingerprints of the semantic layer's store (with a
//                 category weight scaled by how often the category was seen),
//                 one correction for the ML inference engine;
//   encodings  -> the SHA-256 of the encoded payload, handed to the encoding
//                 detector so that the same payload is known before decoding;
//   images     -> perceptual hashes (pHash, dHash) matched by Hamming distance;
//   tool calls -> structural signatures of the tool-call learner, kept in the
//                 learned tool-signature file beside the semantic store.
//
// The class is a plain host class whose methods are C++ functions: every
// member lives in the instance's attribute dictionary, where applications
// read the counters and tests patch limits and components.  The module's
// availability flags and the caps below are module globals read at the moment
// of use.
//
// Threads: the learning operations run on the caller's event loop.  Worker
// threads of the loop's default pool run the semantic store's persistence and
// the rewrite of the tool-signature file (serialised per file, see
// signature_file.hpp).  `_encoding_lock` (the host's lock) guards the encoding
// table; nothing else is locked, the rest is touched with the host's lock held.
#pragma once

#include <cstddef>

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace attack_memory {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.attack_memory";
// The structural tool-call learner lives beside this module, in the same
// package; it is never looked up anywhere else on the import path.
inline constexpr const char* kToolLayers = "quelora_tavrin_selfhost._engine.analyzers.tool_layers";
inline constexpr const char* kSignatureFileName = "learned_tool_signatures.json";

// Bounds of the learned state.  Replies that an attacker can shape reach the
// learner through the response analysis, so every table it grows is capped;
// when a table is full the entry matched (or learned) least recently gives
// way.  Each cap is also a module global (name in brackets) that is read at
// the moment of use.
struct Limits {
    // Encoding table entries [_MAX_ENCODING_PATTERNS].  A payload learned again
    // counts as a match and becomes the most recent; the oldest is dropped.
    static constexpr std::size_t kMaxEncodingPatterns = 20000;
    // Image fingerprints [_MAX_IMAGE_FINGERPRINTS].  A duplicate when learning
    // or a BLOCK/CHALLENGE match refreshes an entry; the least recently
    // matched is dropped.  The store keeps its learning order.
    static constexpr std::size_t kMaxImageFingerprints = 10000;
    // Categories with a hit window [_MAX_CATEGORIES]; each window already holds
    // at most `saturation_window_size` times.  The category whose latest hit
    // is oldest is dropped.
    static constexpr std::size_t kMaxCategories = 256;
    // Language tags of learned texts [_MAX_LANGUAGE_TAGS]; the least recently
    // tagged text is dropped.
    static constexpr std::size_t kMaxLanguageTags = 10000;
    // Characters of one learned text [_MAX_LEARNED_TEXT_CHARS] (the facade's
    // default input limit): a longer confirmed attack is learned from its
    // first this many characters, so the store holds at most this much per
    // fingerprint whatever reply road the text came through.
    static constexpr std::size_t kMaxLearnedTextChars = 32768;
    // The learned tool-signature file is read whole; a larger one is treated
    // as unreadable (kept aside, never adopted).
    static constexpr std::size_t kMaxSignatureFileBytes = 16u << 20;
};

// The module logger.
pyrt::Logger& logger();
// A module global, read at the moment of use.
nb::object module_attr(const char* name);
std::size_t cap(const char* name);

// Records (module.cpp).
nb::object learning_outcome(nb::handle added, nb::handle reason, nb::handle similarity, nb::handle total,
                            nb::handle category, nb::handle severity);
nb::object image_outcome(bool added, const char* reason, long hamming, nb::handle total, nb::handle category,
                         nb::handle severity);
nb::object image_match(bool matched, const char* verdict, long hamming, nb::handle category, nb::handle severity,
                       nb::handle detail);

// Helpers.
nb::object head(nb::handle seq, Py_ssize_t n);  // seq[:n]
Py_ssize_t size_of(nb::handle o);                // len(o)
nb::object asyncio();
nb::object running_loop();
// Starts `coro` as a task on the running loop and keeps it referenced until
// it is done (the loop only keeps weak references to its tasks).
void start_background(nb::handle coro);

// --- learner state and category saturation (state.cpp) -------------------------
void learner_init(nb::object self, nb::object semantic_analyzer, nb::object ml_engine, nb::object max_fingerprints,
                  nb::object dedupe_threshold, nb::object window, nb::object saturation, nb::object emergence);
void record_category_hit(nb::object self, nb::object category);
nb::object get_category_weight_adjustment(nb::object self, nb::object category);
nb::list get_multilingual_fingerprints(nb::object self, nb::object language);
nb::dict get_learning_stats(nb::object self);

// --- text attack learning (text_learning.cpp) ------------------------------------
pyrt::Co learn_from_confirmed_attack(nb::object self, nb::object text, nb::object category, nb::object severity,
                                     nb::object weight, nb::object source, nb::object language);
nb::object nearest_similarity(nb::object self, nb::object embedding);
pyrt::Co async_persist(nb::object self);
void define_similarity_cache(nb::module_& m);

// --- encoding pattern table (encoding_table.cpp) -----------------------------------
pyrt::Co learn_encoding_pattern(nb::object self, nb::object encoded, nb::object encoding_type,
                                nb::object decoded_category, nb::object severity, nb::object language);
nb::dict get_learned_encoding_hashes(nb::object self);

// --- image fingerprints (image_store.cpp) ----------------------------------------
nb::object learn_from_confirmed_image(nb::object self, nb::object image_data, nb::object category,
                                      nb::object severity);
nb::object find_matching_image(nb::object self, nb::object image_data);

// --- tool-call learning and signature file (tool_signatures.cpp) -------------------
nb::object tool_signatures_file(nb::object self);
void load_tool_signatures(nb::object self);
void persist_tool_signatures(nb::object self);
pyrt::Co learn_from_confirmed_tool_call(nb::object self, nb::object tool_name, nb::object tool_args,
                                        nb::object category, nb::object severity, nb::object source,
                                        nb::object confirmed);

}  // namespace attack_memory
