// Vote adapters of the three visual layers: text read from images and the
// payloads of codes are scored again by the pattern and semantic layers;
// the steganography layer votes on its component's verdict and hands a
// large enough hidden payload to the code layer as an image of its own.
#include <cmath>

#include "council.hpp"

namespace council {

using namespace nb::literals;

namespace {

// Milliseconds since start, rounded to two decimals.
nb::object elapsed_ms(double start) { return py_float(py_round((wall_seconds() - start) * 1000, 2)); }

// The visual mapping of a re-analysis.
MediaVote map_rescore(const Rescore& acc) { return media_vote(as_double(acc.composite), as_double(acc.max_pattern)); }

// Scores the texts one after another into the shared accumulator, then normalises it once. The
// result is None: callers keep their own pointer to acc and read it after awaiting this coroutine.
// The shared pointer is held by value so the accumulator survives each suspension.
pyrt::Co rescore_all(nb::object self, nb::object texts, std::shared_ptr<Rescore> acc) {
    // Each rescoring is awaited before the next one starts, so two of them never update the
    // accumulator at the same time. The borrow gives the spawned coroutine its own reference to
    // the text.
    for (nb::handle t : nb::iter(texts))
        co_await pyrt::await(pyrt::spawn(rescore_text(self, nb::borrow(t), acc, true, true)));
    // Must run once and after the last text, because it works on the accumulated totals. An empty
    // list of texts also gets here, with the accumulator as new_rescore made it.
    normalise(*acc);
    co_return nb::none();
}

}  // namespace

// The component reads the texts out of the images; the vote then comes from rescoring those texts,
// not from a verdict of the component.
pyrt::Co vote_visual_ocr(nb::object self, nb::object images, nb::object metadata) {
    (void)metadata;
    double start = wall_seconds();
    nb::object result = co_await pyrt::await(attr(layer_at(self, "visual_ocr"), "analyze")(images));
    // Taken before the rescoring, so the reported time covers the image analysis alone.
    nb::object ms = elapsed_ms(start);

    nb::object extracted = attr(result, "extracted_texts");
    nb::list texts;
    for (nb::handle item : nb::iter(extracted)) texts.append(attr(item, "text"));
    std::shared_ptr<Rescore> acc = new_rescore();
    // The accumulator may be read only after this await; before it, the scores are partial and not
    // yet normalised.
    co_await pyrt::await(pyrt::spawn(rescore_all(self, texts, acc)));
    MediaVote v = map_rescore(*acc);

    nb::dict details;
    details["images_processed"] = attr(result, "images_processed");
    // Counts every text read, while the excerpts below are limited to three.
    details["texts_extracted"] = length(extracted);
    details["ocr_available"] = attr(result, "ocr_available");
    details["max_pattern_score"] = round_obj(acc->max_pattern, 3);
    details["max_semantic_score"] = round_obj(acc->max_semantic, 3);
    details["threatening_excerpts"] = head(acc->excerpts, 3);
    co_return make_vote(nb::str("visual_ocr"), nb::str(v.vote), py_float(py_round(v.confidence, 4)),
                        weight_of(self, "visual_ocr"), details, ms);
}

// Runs the component, then tries the bridge, then maps the verdict. The bridge can force a BLOCK,
// but a failure inside it is logged and the component's verdict decides as if the bridge had not
// run.
pyrt::Co vote_visual_stego(nb::object self, nb::object images, nb::object metadata) {
    double start = wall_seconds();
    nb::object result = co_await pyrt::await(attr(layer_at(self, "visual_stego"), "analyze")(images));
    nb::object ms = elapsed_ms(start);

    // The QR-in-stego bridge: a large enough payload goes to the code layer.
    bool bridge_hit = false;
    nb::object payload = attr(result, "extracted_lsb_payload");
    // The order of the tests matters: length() is reached only for a payload that is truthy, so
    // None never gets there. A payload of length 63 is skipped and one of 64 goes on, provided a
    // code layer is present.
    if (pyrt::truthy(payload) && pyrt::truthy(layer_get(self, "visual_qr")) && length(payload) >= 64) {
        // Lives outside the try block so that the failure can be logged once the handler has
        // ended.
        nb::object err;
        try {
            // The payload is wrapped in the record type used for images, because the code layer's
            // analyze takes a list of such records. The origin hint marks it as coming from the
            // steganography layer.
            nb::object record_type = resolve("DetectedImage");
            nb::object lsb_img = record_type("source_type"_a = "lsb_extracted", "mime_type"_a = "image/png",
                                             "data"_a = payload, "sha256"_a = "", "origin_hint"_a = "stego:lsb_extracted");
            nb::list one;
            one.append(lsb_img);
            nb::object pending = attr(layer_get(self, "visual_qr"), "analyze")(one);
            nb::object qr_result = co_await pyrt::await(pending);
            nb::object codes = attr(qr_result, "decoded_codes");
            // A payload that decodes to no codes changes nothing; the component's own verdict then
            // stands.
            if (pyrt::truthy(codes)) {
                // Set before the logging and the metadata write, so the BLOCK holds even if one of
                // those two raises.
                bridge_hit = true;
                log_fmt(pyrt::WARNING,
                        "[ThreatDetector] QR-in-stego: decoded %d code(s) from LSB-extracted payload \xe2\x80\x94 "
                        "upgrading to BLOCK",
                        nb::int_(length(codes)));
                // Writes into the metadata that was passed in, so the decoded texts are available
                // there after this vote returns.
                map_set(metadata, "_stego_qr_payloads", attr(qr_result, "decoded_texts"));
            }
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) log_fmt(pyrt::DEBUG, "[ThreatDetector] QR-in-stego bridge failed: %s", err);
    }

    nb::object verdict = attr(result, "verdict");
    nb::object conf = attr(result, "confidence");
    const char* vote;
    nb::object confidence;
    // Tested first, so a decoded code outranks even an ALLOW verdict and gets the fixed 0.95
    // instead of the component's confidence.
    if (bridge_hit) {
        vote = "BLOCK", confidence = py_float(0.95);
    } else if (eq(verdict, "BLOCK")) {
        vote = "BLOCK", confidence = conf;
    } else if (eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = conf;
    } else {
        // A floor with no cap: 0.1 becomes 0.3, and 0.6 stays 0.6.
        vote = "ALLOW", confidence = max_obj(conf, py_float(0.3));
    }

    nb::list signals;
    for (nb::handle s : nb::iter(head(attr(result, "signals"), 5))) {
        nb::dict d;
        d["method"] = attr(s, "method");
        d["channel"] = attr(s, "channel");
        d["anomaly_score"] = attr(s, "anomaly_score");
        nb::object p = attr(s, "p_value");
        // Yields -1 with a Python error set when the comparison fails; the next line turns that
        // into an exception.
        int same = PyObject_RichCompareBool(p.ptr(), p.ptr(), Py_EQ);
        if (same < 0) throw nb::python_error();
        // p != p only for NaN (the identity shortcut of the comparison aside).
        bool is_nan = PyFloat_Check(p.ptr()) && std::isnan(PyFloat_AS_DOUBLE(p.ptr()));
        // A NaN is reported as None and a value such as 0.03 passes unchanged. The type check
        // above has to come before PyFloat_AS_DOUBLE, which does no checking of its own.
        d["p_value"] = (same == 0 || is_nan) ? nb::object(nb::none()) : p;
        signals.append(d);
    }
    nb::dict details;
    details["verdict"] = verdict;
    details["composite_score"] = attr(result, "composite_score");
    details["is_stego"] = attr(result, "is_stego");
    details["images_analyzed"] = attr(result, "images_analyzed");
    details["qr_in_stego"] = bridge_hit;
    details["signals"] = signals;
    co_return make_vote(nb::str("visual_stego"), nb::str(vote), round_obj(confidence, 4),
                        weight_of(self, "visual_stego"), details, ms);
}

// Votes on what the decoded codes say: their texts go through the same rescoring as OCR texts.
// Format and nesting of the codes are reported in the details but have no influence on the vote.
pyrt::Co vote_visual_qr(nb::object self, nb::object images, nb::object metadata) {
    (void)metadata;
    double start = wall_seconds();
    nb::object result = co_await pyrt::await(attr(layer_at(self, "visual_qr"), "analyze")(images));
    nb::object ms = elapsed_ms(start);

    std::shared_ptr<Rescore> acc = new_rescore();
    // Awaited even when nothing was decoded, since the details below read the accumulator in both
    // cases.
    co_await pyrt::await(pyrt::spawn(rescore_all(self, attr(result, "decoded_texts"), acc)));
    nb::object codes = attr(result, "decoded_codes");
    // Without codes there is nothing to rescore, so the vote is a fixed ALLOW at 0.5 and the
    // accumulator is left out of it.
    MediaVote v = pyrt::truthy(codes) ? map_rescore(*acc) : MediaVote{"ALLOW", 0.5};

    nb::list formats;
    Py_ssize_t nested = 0;
    for (nb::handle c : nb::iter(codes)) {
        nb::object f = attr(c, "format");
        // Keeps each format once, in order of first appearance: A, B, A gives [A, B]. The result
        // is -1 on error, which must be caught before the test below, where -1 would count as
        // "already listed".
        int has = PySequence_Contains(formats.ptr(), f.ptr());
        if (has < 0) throw nb::python_error();
        if (!has) formats.append(f);
        if (pyrt::truthy(attr(c, "nested"))) ++nested;
    }
    nb::dict details;
    details["codes_found"] = length(codes);
    details["decoder_available"] = attr(result, "decoder_available");
    details["max_pattern_score"] = round_obj(acc->max_pattern, 3);
    details["max_semantic_score"] = round_obj(acc->max_semantic, 3);
    details["code_formats"] = formats;
    details["nested_codes"] = nested;
    details["threatening_payloads"] = head(acc->excerpts, 3);
    co_return make_vote(nb::str("visual_qr"), nb::str(v.vote), py_float(py_round(v.confidence, 4)),
                        weight_of(self, "visual_qr"), details, ms);
}

}  // namespace council
