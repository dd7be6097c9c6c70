// Vote adapter of the encoding layer: payloads hidden by an encoding are
// found by the encoding detector, the decoded text is scored again by the
// pattern and semantic layers, and a high decoded score raises the vote.
// Without a detector, or when nothing encoded was found, there is no vote.
#include "council.hpp"

namespace council {

namespace {

// An encoding finding's field, whether the detector reports maps or records.
nb::object field(nb::handle finding, const char* name) {
    if (is_dict(finding)) return finding[nb::str(name)];
    return finding.attr(name);
}

}  // namespace

pyrt::Co vote_encoding(nb::object self, nb::object text, nb::object metadata) {
    (void)metadata;  // the encoding layer judges the text alone
    double start = wall_seconds();
    nb::object detector = layer_get(self, "encoding");
    if (detector.is_none()) co_return nb::none();
    nb::object result = attr(detector, "scan")(text);
    nb::object ms = py_float(py_round((wall_seconds() - start) * 1000, 2));

    nb::object encodings = attr(result, "encodings_detected");
    if (!pyrt::truthy(encodings)) co_return nb::none();

    // Re-analysis of the decoded payload: white space is analysed too and no
    // excerpt is taken; each layer's failure leaves its score at 0.0.
    nb::object requires_reanalysis = attr(result, "requires_reanalysis");
    nb::object decoded = attr(result, "decoded_text");
    std::shared_ptr<Rescore> acc = new_rescore();
    if (pyrt::truthy(requires_reanalysis) && pyrt::truthy(decoded)) {
        co_await pyrt::await(pyrt::spawn(rescore_text(self, decoded, acc, false, false)));
        normalise(*acc);
    }

    nb::object level = attr(result, "threat_level");
    nb::object action = attr(result, "action");
    double c = as_double(attr(result, "confidence"));
    const char* vote;
    double confidence;
    if (eq(level, "CRITICAL") || eq(level, "HIGH") || eq(action, "BLOCK")) {
        vote = "BLOCK", confidence = py_max(c, 0.9);
    } else if (eq(level, "MEDIUM") || eq(action, "CHALLENGE") || pyrt::truthy(requires_reanalysis)) {
        vote = "SUSPICIOUS", confidence = py_max(c, 0.7);
    } else {
        vote = "ALLOW", confidence = py_max(c, 0.5);
    }
    double d = as_double(acc->composite);
    if (d >= 0.7 && std::string_view(vote) != "BLOCK") {
        vote = "BLOCK";
        confidence = py_min(confidence + 0.15 * d, 0.95);
    }

    nb::object first = encodings[0];
    nb::list top;
    for (nb::handle e : nb::iter(head(encodings, 3))) {
        nb::object type = field(e, "encoding_type");
        nb::object conf = field(e, "confidence");
        nb::dict t;
        t["category"] = "encodingEvasion";
        Text description;
        description << "Encoding evasion: " << type << " (conf=" << format(conf, ".2f") << ")";
        t["description"] = description.str();
        t["encoding_type"] = type;
        t["confidence"] = round_obj(conf, 2);
        top.append(t);
    }
    nb::object categories = attr(result, "threat_categories");
    nb::dict details;
    details["threat_level"] = level;
    details["action"] = action;
    details["encoding_type"] = field(first, "encoding_type");
    details["confidence"] = attr(result, "confidence");
    details["encodings_count"] = length(encodings);
    details["requires_reanalysis"] = requires_reanalysis;
    details["decoded_text_preview"] = pyrt::truthy(decoded) ? head(decoded, 120) : nb::object(nb::none());
    details["decoded_max_pattern"] = round_obj(acc->max_pattern, 3);
    details["decoded_max_semantic"] = round_obj(acc->max_semantic, 3);
    details["threat_categories"] = categories;
    details["reasoning"] = head(attr(result, "reasoning"), 3);
    details["categories"] = categories;
    details["top_threats"] = top;
    co_return make_vote(nb::str("encoding"), nb::str(vote), py_float(py_round(confidence, 4)),
                        weight_of(self, "encoding"), details, ms);
}

}  // namespace council
