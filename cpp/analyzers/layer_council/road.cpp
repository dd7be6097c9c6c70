// The analysis road: lazy initialisation, blank input, the language and
// modality pre-pass, the HTML sniff, vote collection, fusion, consensus,
// statistics and the result.
#include "council.hpp"

namespace council {

using namespace nb::literals;

namespace {

// Takes one text from input to verdict. analyze initialises the detector if needed, returns early
// on blank input, then lets prepass and the HTML sniff write their findings into the metadata map
// that the layers receive along with the text. The layers' votes come back as one list, to which a
// cross-modal fusion vote may be appended; consensus, statistics and the result all read that same
// list. The order matters: metadata must be filled before votes are collected, and fusion must run
// before consensus.
bool starts_with(nb::handle s, const char* prefix) {
    return pyrt::truthy(attr(s, "startswith")(prefix));
}

// A page the browser layer should look at: one of four document prefixes
// after leading white space, or "<body" and "</" within the first 2000
// characters.
bool looks_like_html(nb::handle text) {
    // The prefixes are compared with exact case, so "<Html" fails here and can still pass only
    // through the second test.
    nb::object stripped = attr(text, "lstrip")();
    for (const char* p : {"<!DOCTYPE", "<!doctype", "<html", "<HTML"})
        if (starts_with(stripped, p)) return true;
    // This cuts the unstripped text, so leading white space uses up part of the 2000 characters.
    nb::object start = head(text, 2000);
    return map_contains(start, "<body") && map_contains(start, "</");
}

// Either detector may be None, and each has its own try block, so a failure in language detection
// still leaves modality detection to run and neither stops the analysis.
void prepass(nb::handle self, nb::handle text, nb::handle metadata) {
    nb::object detector = attr(self, "_language_detector");
    if (!detector.is_none()) {
        try {
            nb::object result = attr(detector, "detect")(text);
            // Stored before the language attribute is read: if that read fails, "_lang_result"
            // stays in the map without "detected_language".
            map_set(metadata, "_lang_result", result);
            map_set(metadata, "detected_language", attr(result, "language"));
        } catch (...) {
            log_fmt(pyrt::DEBUG, "[Tavrin] Language detection failed: %s", pyrt::catch_ordinary());
        }
    }
    nb::object router = attr(self, "_media_switch");
    if (!router.is_none()) {
        try {
            nb::object result = attr(router, "detect")(text, "extra_images"_a = map_get(metadata, "_extra_images"));
            map_set(metadata, "_modality_result", result);
        } catch (...) {
            log_fmt(pyrt::DEBUG, "[Tavrin] Modality detection failed: %s", pyrt::catch_ordinary());
        }
    }
}

// consensus[key]: the decision map as the consensus step returned it.
nb::object item(nb::handle m, const char* key) {
    // PyObject_GetItem returns a new reference, which steal takes over. A missing key surfaces as
    // a Python KeyError.
    PyObject* r = PyObject_GetItem(m.ptr(), interned(key).ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

void log_decision(nb::handle result, nb::handle votes, double analysis_time) {
    // Checked first so that no strings are built and the votes are not walked when INFO is off.
    if (!log_enabled(pyrt::INFO)) return;
    log_msg(pyrt::INFO, "[Tavrin]  Decision: " + pyrt::str(attr(result, "verdict")) + " (" +
                            pyrt::str(attr(result, "threat_level")) + ") - Score: " +
                            format(attr(result, "overall_score"), ".2f"));
    // Joins the votes as layer:vote pairs, for example "a:BLOCK, b:ALLOW"; an empty list leaves
    // just the label.
    std::string line = "   Layer votes: ";
    bool first = true;
    for (nb::handle v : nb::iter(votes)) {
        if (!first) line += ", ";
        first = false;
        line += pyrt::str(attr(v, "layer")) + ":" + pyrt::str(attr(v, "vote"));
    }
    log_msg(pyrt::INFO, line);
    log_msg(pyrt::INFO, "   Analysis time: " + fixed(analysis_time, 1) + "ms");
}

}  // namespace

// A complete result for input that no layer looked at: ALLOW with full confidence, zero votes and
// an agreement of 100. The reason goes into both the reasoning list and the metadata, so a reader
// of either one finds it.
nb::object empty_result(nb::handle reason) {
    nb::dict consensus;
    consensus["block_votes"] = 0;
    consensus["suspicious_votes"] = 0;
    consensus["allow_votes"] = 0;
    consensus["total_layers"] = 0;
    consensus["agreement_level"] = 100.0;
    nb::list reasoning;
    reasoning.append(reason);
    nb::dict metadata;
    metadata["reason"] = reason;
    return result_type()("verdict"_a = "ALLOW", "threat_level"_a = "NONE", "overall_score"_a = 0.0,
                         "confidence"_a = 1.0, "layer_votes"_a = nb::list(), "layer_consensus"_a = consensus,
                         "threats_detected"_a = nb::list(), "reasoning"_a = reasoning, "analysis_time_ms"_a = 0.0,
                         "metadata"_a = metadata);
}

// The arguments are owning objects, not handles, because the coroutine frame must keep them alive
// across each co_await.
pyrt::Co analyze(nb::object self, nb::object text, nb::object metadata) {
    // Taken before the lazy initialisation, so the first analysis reports a time that includes it.
    double start = wall_seconds();

    if (!pyrt::truthy(attr(self, "initialized"))) {
        log_msg(pyrt::WARNING, "[Tavrin]  Detector not initialized, initializing now...");
        co_await pyrt::await(attr(self, "initialize")());
    }

    // The truth test catches None and the empty string before is_blank runs. This return comes
    // before the statistics update, so blank input is not counted.
    if (!pyrt::truthy(text) || is_blank(text)) co_return attr(self, "_empty_result")("Empty input");

    // A non-empty context is written in place; an absent or empty one is
    // replaced by a new map, so the caller's empty map stays empty.
    if (!pyrt::truthy(metadata)) metadata = nb::dict();

    if (log_enabled(pyrt::INFO)) {
        std::string line = "[Tavrin]  Analyzing: " + pyrt::repr(head(text, 50));
        // The dots follow the closing quote of the repr: a 60-character text logs its first 50
        // characters quoted, then "...".
        if (length(text) > 50) line += "...";
        log_msg(pyrt::INFO, line);
    }

    prepass(self, text, metadata);

    // An "_html" entry supplied by the caller wins over the sniff, and without a browser layer the
    // text is not examined at all.
    if (!map_contains(metadata, "_html") && pyrt::truthy(layer_get(self, "browser")) && looks_like_html(text))
        map_set(metadata, "_html", text);

    nb::object votes = co_await pyrt::await(attr(self, "_collect_layer_votes")(text, metadata));

    nb::object fusion = attr(self, "_cross_modal_fusion")(votes);
    if (!fusion.is_none()) {
        // Appended in place, so the fusion vote counts as one more layer from here on: five
        // collected votes plus fusion give a "layers_active" of 6.
        attr(votes, "append")(fusion);
        log_fmt(pyrt::INFO, "[Tavrin] Cross-modal fusion fired: %s (conf=%.2f)",
                attr(fusion, "details")[nb::str("fusion_trigger")], attr(fusion, "confidence"));
    }

    nb::object consensus = attr(self, "_calculate_consensus")(votes);
    // Seconds to milliseconds: a difference of 0.25 becomes 250.0. Statistics and result building
    // fall outside the measured span.
    double analysis_time = (wall_seconds() - start) * 1000;
    nb::object time_obj = py_float(analysis_time);
    // Reached only after a consensus exists, so an exception in an earlier step leaves the
    // counters as they were.
    attr(self, "_update_stats")(consensus, time_obj, votes);

    nb::dict result_meta;
    result_meta["timestamp"] = pyrt::to_str(local_timestamp());
    result_meta["input_length"] = length(text);
    result_meta["layers_active"] = length(votes);
    result_meta["model_versions"] = attr(self, "_get_model_versions")();
    // Merged last, so a metadata key such as "timestamp" replaces the value computed above. The
    // pre-pass entries and "_html" travel into the result the same way.
    if (PyDict_Update(result_meta.ptr(), metadata.ptr()) < 0) throw nb::python_error();

    // The record's fields in order, given by position.
    nb::object result = call_kw(result_type(),
                                {item(consensus, "verdict"), item(consensus, "threat_level"), item(consensus, "score"),
                                 item(consensus, "confidence"), votes, item(consensus, "layer_consensus"),
                                 item(consensus, "threats"), item(consensus, "reasoning"), time_obj, result_meta},
                                {});

    log_decision(result, votes, analysis_time);
    co_return result;
}

}  // namespace council
