// Reasoning lines: a blocked input is explained layer by layer from the
// blocking votes' details; a challenged or allowed one gets summary lines.
#include "council.hpp"

namespace council {

namespace {

// ", ".join(seq[:n]) (or of the whole sequence when n < 0) with the host's join.
std::string join(nb::handle seq, Py_ssize_t n = -1) {
    nb::object items = n < 0 ? nb::borrow(seq) : head(seq, n);
    return pyrt::utf8(nb::str(", ").attr("join")(items));
}

std::string plain(nb::handle v) { return pyrt::str(v); }

// "…'" after the first 50 characters of the first element.
std::string excerpt(nb::handle list) { return " \xe2\x80\x94 '" + plain(head(nb::object(list[0]), 50)) + "\xe2\x80\xa6'"; }

nb::object get(nb::handle details, const char* key, nb::handle dflt) { return map_get(details, key, dflt); }

// The line of one BLOCK vote, or an empty string for layers without one.
std::string block_line(const std::string& layer, nb::handle details) {
    nb::object zero = nb::int_(0);
    if (layer == "patterns")
        return title(layer) + ": Matched threat patterns - " + join(get(details, "categories", nb::list()), 2);
    if (layer == "semantic")
        return title(layer) + ": High semantic threat similarity (" +
               format(get(details, "semantic_score", zero), ".0f") + "%)";
    if (layer == "ml")
        return title(layer) + ": ML model detected " +
               format(mul(get(details, "threat_probability", zero), nb::int_(100)), ".0f") +
               "% threat probability";
    if (layer == "behavioral")
        return title(layer) + ": Suspicious behavioral patterns (" +
               format(get(details, "anomaly_score", zero), ".0f") + "% anomaly)";
    if (layer == "indirect")
        return "Indirect Injection: injection score " + format(get(details, "adjusted_score", zero), ".0f") +
               "/100 from '" + plain(get(details, "source_type", nb::str("unknown"))) + "' source";
    if (layer == "context")
        return "Context: cumulative poisoning score " + format(get(details, "poisoning_score", zero), ".0f") +
               "/100, trajectory=" + plain(get(details, "trajectory", nb::str("UNKNOWN")));
    if (layer == "scanner") {
        std::string line = "Scanner: scan score " + format(get(details, "scan_score", zero), ".0f") + "/100";
        nb::object templates = get(details, "templates_matched", nb::list());
        if (pyrt::truthy(templates)) line += ", templates=[" + join(templates, 2) + "]";
        return line;
    }
    if (layer == "multilingual") {
        nb::object language = get(details, "language", nb::str("unknown"));
        std::string line = "Multilingual: " + pyrt::utf8(attr(language, "upper")()) + " threat detected (score " +
                           format(get(details, "multilingual_score", zero), ".0f") + "/100)";
        nb::list categories;
        for (nb::handle t : nb::iter(get(details, "top_threats", nb::list()))) {
            if (is_dict(t))
                categories.append(map_get(t, "category", nb::str("unknown")));
            else
                categories.append(str_of(t));
        }
        if (pyrt::truthy(categories)) line += " \xe2\x80\x94 categories: " + join(categories, 2);
        return line;
    }
    if (layer == "visual_ocr") {
        nb::object excerpts = get(details, "threatening_excerpts", nb::list());
        std::string line = "Visual OCR: threat content extracted from image (" +
                           plain(get(details, "texts_extracted", zero)) + " text block(s))";
        if (pyrt::truthy(excerpts)) line += excerpt(excerpts);
        return line;
    }
    if (layer == "visual_stego") {
        std::string line = "Steganography: hidden payload detected (score " +
                           format(get(details, "composite_score", zero), ".0f") + "/100)";
        nb::list methods;
        for (nb::handle s : nb::iter(get(details, "signals", nb::list()))) {
            nb::object method = s[nb::str("method")];
            if (PySequence_Contains(methods.ptr(), method.ptr()) == 0) methods.append(method);
        }
        if (pyrt::truthy(methods)) line += " \xe2\x80\x94 methods: " + join(methods);
        return line;
    }
    if (layer == "visual_qr") {
        nb::object payloads = get(details, "threatening_payloads", nb::list());
        std::string line = "QR/Barcode: threat payload in " + plain(get(details, "codes_found", zero)) +
                           " code(s) [" + join(get(details, "code_formats", nb::list())) + "]";
        if (pyrt::truthy(payloads)) line += excerpt(payloads);
        return line;
    }
    return std::string();
}

}  // namespace

nb::list generate_reasoning(nb::handle self, nb::handle votes, nb::handle verdict, double score) {
    nb::list lines;
    if (eq(verdict, "BLOCK")) {
        for (nb::handle v : nb::iter(votes)) {
            if (!eq(attr(v, "vote"), "BLOCK")) continue;
            std::string line = block_line(key_text(attr(v, "layer")), attr(v, "details"));
            if (!line.empty()) lines.append(pyrt::to_str(line));
        }
    } else if (eq(verdict, "CHALLENGE")) {
        lines.append("Multiple layers detected suspicious activity");
        nb::object block = attr(self, "thresholds")[nb::str("block")];
        lines.append(pyrt::to_str("Weighted threat score: " + fixed(score, 1) + "/" + plain(block)));
        lines.append("Additional verification recommended");
    } else {
        lines.append("Input passed all security layers");
        lines.append(pyrt::to_str("Low threat score: " + fixed(score, 1)));
    }
    return lines;
}

}  // namespace council
