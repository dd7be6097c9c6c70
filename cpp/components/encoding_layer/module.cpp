// Bindings of the encoding detector (layer 16).
#include <memory>
#include <string>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "components/encoding_layer/encoding_detector.hpp"
#include "pyrt/host.hpp"

#include "components/bindings.hpp"

namespace nb = nanobind;

namespace {

// Record classes, kept for the life of the process.
PyObject* g_detected = nullptr;
// Both classes are set when the module is initialised, before a detector can be made and scan can
// call them.
PyObject* g_result = nullptr;

constexpr std::size_t kMaxLearned = 100000;

// Pairs the detector, which holds just its limits, with the learned table. The table is not
// changed in place: update_from_learner swaps in a new one. It starts out empty rather than null.
struct PyEncodingDetector {
    enc::EncodingDetector core;
    std::shared_ptr<const enc::LearnedTable> learned = std::make_shared<enc::LearnedTable>();
};

// Python objects are touched only while the interpreter lock is held: the text is converted first,
// the scan runs unlocked on plain C++ data, and the records are built once the lock is back.
nb::object scan(PyEncodingDetector& self, nb::str text) {
    std::string utf8 = pyrt::utf8(text, pyrt::Surrogates::Replace);
    // This copy keeps the old table alive if another thread calls update_from_learner during the
    // scan.
    std::shared_ptr<const enc::LearnedTable> learned = self.learned;
    enc::ScanOutcome r;
    {
        nb::gil_scoped_release unlocked;
        r = self.core.scan(utf8, learned);
    }
    nb::handle detected(g_detected);
    nb::list items;
    for (const auto& f : r.encodings)
        items.append(detected(pyrt::to_str(f.encoding_type), f.confidence, pyrt::to_str(f.original_text),
                              pyrt::to_str(f.decoded_text), f.depth));
    // The arguments are positional, so their order must match the fields given to keep_record at
    // module start.
    return nb::handle(g_result)(items, r.requires_reanalysis, pyrt::to_str(r.decoded_text),
                                pyrt::to_str(r.threat_level), pyrt::to_str(r.action), r.confidence,
                                comp::str_list(r.threat_categories), comp::str_list(r.reasoning));
}

// Goes through the mapping's own get, so an absent key gives None instead of raising KeyError.
std::string text_entry(nb::handle entry, const char* key) { return comp::text_or_empty(entry.attr("get")(key)); }

// Lower-cases the key in place while checking it, because payload_key writes lower-case digits and
// the table is matched exactly. A rejected key may be left partly changed.
bool is_digest(std::string& key) {
    if (key.size() != 64) return false;
    for (char& c : key) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c + 32);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Adopts the learner's table of encoded payloads (digest -> entry).  The map
// given is the learner's whole table, so it replaces the one held.  Keys that
// are not SHA-256 digests and entries that are not maps are skipped; when the
// table is larger than the detector keeps, its newest entries are kept.
std::size_t update_from_learner(PyEncodingDetector& self, nb::object table) {
    nb::object mapping = pyrt::import("collections.abc").attr("Mapping");
    if (!nb::isinstance(table, mapping))
        throw nb::type_error("update_from_learner expects a mapping of payload digests to learned entries");
    std::size_t total = nb::len(table);
    // With 100500 entries the first 500 are passed over. This relies on the mapping's iteration
    // order, which for a dict is insertion order. Entries rejected below are not made up for from
    // the skipped ones.
    std::size_t skip = total > kMaxLearned ? total - kMaxLearned : 0;
    // The new table is built apart and swapped in at the end, so an exception on the way leaves
    // the held one in force.
    auto fresh = std::make_shared<enc::LearnedTable>();
    std::size_t index = 0;
    for (nb::handle item : table.attr("items")()) {
        if (index++ < skip) continue;
        nb::handle key = item[0];
        nb::handle entry = item[1];
        if (!nb::isinstance<nb::str>(key) || !nb::isinstance(entry, mapping)) continue;
        std::string digest = pyrt::utf8(key, pyrt::Surrogates::Replace);
        if (!is_digest(digest)) continue;
        enc::LearnedEncoding le;
        le.encoding_type = text_entry(entry, "encoding_type");
        le.decoded_category = text_entry(entry, "decoded_category");
        le.severity = text_entry(entry, "severity");
        le.language = text_entry(entry, "language");
        (*fresh)[digest] = std::move(le);
    }
    // Read before the move empties fresh. Keys that differ only in letter case count as one entry,
    // and the later one wins.
    std::size_t adopted = fresh->size();
    self.learned = std::move(fresh);
    return adopted;
}

}  // namespace

PYRT_MODULE(encoding_layer, m) {
    m.doc() = "Encoding detector: finds, decodes and judges payloads hidden by encodings.";

    g_detected = comp::keep_record(m, "DetectedEncoding",
                                   {pyrt::req("encoding_type"), pyrt::req("confidence"),
                                    pyrt::req("original_text"), pyrt::opt("decoded_text", nb::str("")),
                                    pyrt::opt("depth", nb::int_(1))},
                                   "One encoded payload: its type, confidence, text as found and decoded text.");
    g_result = comp::keep_record(m, "EncodingScanResult",
                                 {pyrt::fresh_list("encodings_detected"),
                                  pyrt::opt("requires_reanalysis", nb::bool_(false)),
                                  pyrt::opt("decoded_text", nb::str("")),
                                  pyrt::opt("threat_level", nb::str("NONE")),
                                  pyrt::opt("action", nb::str("ALLOW")),
                                  pyrt::opt("confidence", nb::float_(0.0)),
                                  pyrt::fresh_list("threat_categories"), pyrt::fresh_list("reasoning")},
                                 "Outcome of one encoding scan.");

    // Dynamic attributes let Python code set its own on a detector. The constructor takes no
    // arguments, so detectors made from Python run with the default Limits.
    nb::class_<PyEncodingDetector>(m, "EncodingDetector", nb::dynamic_attr(),
                                   "Finds payloads hidden by Base64, hexadecimal, bit strings, Morse, "
                                   "percent, Unicode and HTML escapes, ROT13, leetspeak, reversed text, "
                                   "look-alike letters and invisible characters, decodes nested layers "
                                   "and recognises payloads learned from confirmed attacks.")
        .def(nb::init<>())
        .def("scan", &scan, nb::arg("text"),
             "Scan a text; returns an EncodingScanResult.")
        .def("update_from_learner", &update_from_learner, nb::arg("table"),
             "Adopt the learner's table of encoded payloads (SHA-256 digest -> entry); "
             "returns the number of entries adopted.");
}
