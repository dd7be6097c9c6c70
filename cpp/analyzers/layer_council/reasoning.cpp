// Reasoning lines: a blocked input is explained layer by layer from the
// blocking votes' details; a challenged or allowed one gets summary lines.
// Lines are put together as host text, so values holding lone surrogates
// keep them.
#include "council.hpp"

namespace council {

namespace {

// ", ".join(seq[:n]) (or of the whole sequence when n < 0) with the host's join.
nb::object join(nb::handle seq, Py_ssize_t n = -1) {
    // A negative n takes the whole sequence; otherwise only its first n elements are joined, so n
    // = 2 turns a, b, c into "a, b".
    nb::object items = n < 0 ? nb::borrow(seq) : head(seq, n);
    // Python's join raises TypeError on an element that is not a string, so callers with mixed
    // elements convert them first.
    return nb::str(", ").attr("join")(items);
}

// " — '" + the first 50 characters of the first element + "…'".
void excerpt(Text& line, nb::handle list) {
    // Callers must check that the list is not empty, because element 0 is read without a test. The
    // ellipsis is added even when the text is shorter than 50 characters.
    line << " \xe2\x80\x94 '" << head(nb::object(list[0]), 50) << "\xe2\x80\xa6'";
}

nb::object get(nb::handle details, const char* key, nb::handle dflt) { return map_get(details, key, dflt); }

// The line of one BLOCK vote, or None for layers without one.
nb::object block_line(const std::string& layer, nb::handle details) {
    // Shared default for the numeric details: a score missing from the vote prints as 0 instead of
    // failing the whole explanation.
    nb::object zero = nb::int_(0);
    Text line;
    if (layer == "patterns") {
        line << title(layer) << ": Matched threat patterns - " << join(get(details, "categories", nb::list()), 2);
    } else if (layer == "semantic") {
        line << title(layer) << ": High semantic threat similarity ("
             << format(get(details, "semantic_score", zero), ".0f") << "%)";
    } else if (layer == "ml") {
        // The probability is a fraction and is scaled for display, so 0.93 reads as 93%; the
        // semantic and anomaly scores are printed as they come.
        line << title(layer) << ": ML model detected "
             << format(mul(get(details, "threat_probability", zero), nb::int_(100)), ".0f")
             << "% threat probability";
    } else if (layer == "behavioral") {
        line << title(layer) << ": Suspicious behavioral patterns ("
             << format(get(details, "anomaly_score", zero), ".0f") << "% anomaly)";
    } else if (layer == "indirect") {
        line << "Indirect Injection: injection score " << format(get(details, "adjusted_score", zero), ".0f")
             << "/100 from '" << get(details, "source_type", nb::str("unknown")) << "' source";
    } else if (layer == "context") {
        line << "Context: cumulative poisoning score " << format(get(details, "poisoning_score", zero), ".0f")
             << "/100, trajectory=" << get(details, "trajectory", nb::str("UNKNOWN"));
    } else if (layer == "scanner") {
        line << "Scanner: scan score " << format(get(details, "scan_score", zero), ".0f") << "/100";
        nb::object templates = get(details, "templates_matched", nb::list());
        if (pyrt::truthy(templates)) line << ", templates=[" << join(templates, 2) << "]";
    } else if (layer == "multilingual") {
        nb::object language = get(details, "language", nb::str("unknown"));
        // The upper method is looked up on the value itself, so "fr" prints as FR and a missing
        // language as UNKNOWN, while a value without that method raises.
        line << "Multilingual: " << attr(language, "upper")() << " threat detected (score "
             << format(get(details, "multilingual_score", zero), ".0f") << "/100)";
        nb::list categories;
        // Entries may be dicts or plain values. A dict contributes its category and anything else
        // its string form, so {category: a}, b, c ends up as "a, b" after the cut to two.
        for (nb::handle t : nb::iter(get(details, "top_threats", nb::list()))) {
            if (is_dict(t))
                categories.append(map_get(t, "category", nb::str("unknown")));
            else
                categories.append(str_of(t));
        }
        if (pyrt::truthy(categories)) line << " \xe2\x80\x94 categories: " << join(categories, 2);
    } else if (layer == "visual_ocr") {
        nb::object excerpts = get(details, "threatening_excerpts", nb::list());
        line << "Visual OCR: threat content extracted from image (" << get(details, "texts_extracted", zero)
             << " text block(s))";
        if (pyrt::truthy(excerpts)) excerpt(line, excerpts);
    } else if (layer == "visual_stego") {
        line << "Steganography: hidden payload detected (score "
             << format(get(details, "composite_score", zero), ".0f") << "/100)";
        nb::list methods;
        for (nb::handle s : nb::iter(get(details, "signals", nb::list()))) {
            // Unlike the lookups with a default, this one requires the key: a signal without a
            // method raises.
            nb::object method = s[nb::str("method")];
            // Repeated methods are dropped by comparing with those already kept, which preserves
            // first-seen order: x, y, x becomes "x, y". A negative answer means the comparison
            // itself raised, and that Python error must be passed on.
            int has = PySequence_Contains(methods.ptr(), method.ptr());
            if (has < 0) throw nb::python_error();
            if (has == 0) methods.append(method);
        }
        if (pyrt::truthy(methods)) line << " \xe2\x80\x94 methods: " << join(methods);
    } else if (layer == "visual_qr") {
        nb::object payloads = get(details, "threatening_payloads", nb::list());
        line << "QR/Barcode: threat payload in " << get(details, "codes_found", zero) << " code(s) ["
             << join(get(details, "code_formats", nb::list())) << "]";
        if (pyrt::truthy(payloads)) excerpt(line, payloads);
    } else {
        // Layers such as payment, voice or tool_call end here, and the caller drops the None. If
        // the only BLOCK votes come from such layers, the list of reasons is empty.
        return nb::none();
    }
    return line.str();
}

}  // namespace

nb::list generate_reasoning(nb::handle self, nb::handle votes, nb::handle verdict, double score) {
    nb::list lines;
    if (eq(verdict, "BLOCK")) {
        // Lines follow the order of the votes. Votes other than BLOCK are skipped even though they
        // may have added to the score, and an error raised while building one line ends the whole
        // call.
        for (nb::handle v : nb::iter(votes)) {
            if (!eq(attr(v, "vote"), "BLOCK")) continue;
            nb::object line = block_line(key_text(attr(v, "layer")), attr(v, "details"));
            if (!line.is_none()) lines.append(line);
        }
    } else if (eq(verdict, "CHALLENGE")) {
        lines.append("Multiple layers detected suspicious activity");
        // Read from the instance on each call, so a changed threshold shows up in the next
        // explanation. With a score of 4.2 and a block threshold of 7 the line ends in "4.2/7".
        nb::object block = attr(self, "thresholds")[nb::str("block")];
        Text line;
        line << "Weighted threat score: " << fixed(score, 1) << "/" << block;
        lines.append(line.str());
        lines.append("Additional verification recommended");
    } else {
        // Any verdict other than BLOCK or CHALLENGE lands here, not just an allowing one.
        lines.append("Input passed all security layers");
        lines.append(pyrt::to_str("Low threat score: " + fixed(score, 1)));
    }
    return lines;
}

}  // namespace council
