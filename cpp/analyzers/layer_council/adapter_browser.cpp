// Vote adapter of the browser layer: the browser content component judges a
// page's structure and returns the text it found hidden from the reader; that
// text is re-scored by the pattern and semantic layers (and the multilingual
// layer for non-English prompts), an optional learner hint adds a small
// boost, and structure and text scores become one vote.
#include "council.hpp"

namespace council {

namespace {

// getattr(o, name, dflt) with only AttributeError meaning absent.
nb::object attr_or(nb::handle o, const char* name, nb::handle dflt) { return pyrt::getattr_or(o, name, dflt); }

double score_fraction(nb::handle score) {
    // `score or 0`
    return pyrt::truthy(score) ? as_double(score) : 0.0;
}

// The highest multilingual score over the hidden texts; each text guarded on
// its own (a failure, also reading the language, skips it).
pyrt::Co multilingual_max(nb::object self, nb::object texts, nb::object lang_result,
                          std::shared_ptr<double> best) {
    nb::object analyzer = layer_get(self, "multilingual");
    for (nb::handle t : nb::iter(texts)) {
        nb::object text = nb::borrow(t);
        if (is_blank(text)) continue;
        try {
            nb::object language = attr(lang_result, "language");
            nb::object pending = call_kw(attr(analyzer, "analyze"), {},
                                         {{"text", text}, {"language", language}, {"learned_fingerprints", nb::none()}});
            nb::object answer = co_await pyrt::await(pending);
            double s = score_fraction(attr_or(answer, "score", nb::int_(0)));
            if (s > *best) *best = s;
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }
    co_return nb::none();
}

// The learner hint: at most 0.15, from matches the learner calls threats.
double learner_boost(nb::handle memory, nb::handle texts) {
    double boost = 0.0;
    for (nb::handle t : nb::iter(texts)) {
        try {
            if (is_blank(t)) continue;
            nb::object find = attr_or(memory, "find_similar", nb::none());
            if (find.is_none()) continue;
            nb::object match = find(t);
            if (!pyrt::truthy(match)) continue;
            if (!pyrt::truthy(attr_or(match, "is_threat", nb::bool_(false)))) continue;
            double conf = as_double(attr_or(match, "confidence", nb::int_(0)));
            boost = py_max(boost, py_min(0.15 * conf, 0.15));
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }
    return boost;
}

struct Field {
    const char* key;   // key of the detail map
    const char* name;  // attribute of the signal
};

nb::list top_signals(nb::handle signals, std::initializer_list<Field> fields) {
    nb::list top;
    for (nb::handle s : nb::iter(head(signals, 3))) {
        nb::dict d;
        for (const Field& f : fields) d[f.key] = attr(s, f.name);
        top.append(d);
    }
    return top;
}

nb::list top_url_signals(nb::handle signals) {
    return top_signals(signals, {{"type", "signal_type"}, {"conf", "confidence"}, {"detail", "detail"}});
}
nb::list top_js_signals(nb::handle signals) {
    return top_signals(signals, {{"type", "signal_type"}, {"severity", "severity"}});
}

}  // namespace

pyrt::Co vote_browser(nb::object self, nb::object html, nb::object metadata) {
    double start = wall_seconds();
    // Looked up before the analysis: a component module without it ends the vote.
    nb::object extract_categories = resolve("extract_categories");

    nb::object page_url = map_get(metadata, "_page_url");
    nb::object component = layer_at(self, "browser");
    nb::object pending = call_kw(attr(component, "analyze"), {html}, {{"page_url", page_url}});
    nb::object result = co_await pyrt::await(pending);
    nb::object ms = py_float(py_round((wall_seconds() - start) * 1000, 2));

    nb::object verdict = attr(result, "verdict");
    nb::object dom_confidence = attr(result, "confidence");
    nb::object hidden = attr(result, "extracted_hidden_text");
    nb::object injections = attr(result, "hidden_injections");
    nb::object url_signals = attr(result, "url_signals");
    nb::object form_signals = attr(result, "form_signals");
    nb::object js_signals = attr(result, "js_signals");
    nb::object parser_available = attr(result, "bs4_available");

    // Pattern and semantic re-analysis of the hidden texts.
    nb::object rescored = co_await pyrt::await(attr(self, "_reanalyze_texts")(hidden));
    nb::object max_pattern = rescored[0], max_semantic = rescored[1], excerpts = rescored[2];
    double composite_norm = as_double(rescored[5]);

    // Multilingual re-analysis, for prompts detected as neither English nor
    // adversarial Unicode.
    auto multilingual = std::make_shared<double>(0.0);
    nb::object lang_result = map_get(metadata, "_lang_result");
    if (pyrt::truthy(layer_get(self, "multilingual")) && pyrt::truthy(lang_result) &&
        !pyrt::truthy(attr(lang_result, "is_english")) && !pyrt::truthy(attr(lang_result, "is_adversarial_unicode")))
        co_await pyrt::await(pyrt::spawn(multilingual_max(self, hidden, lang_result, multilingual)));

    double boost = 0.0;
    nb::object memory = map_get(metadata, "_attack_memory");
    if (!memory.is_none() && length(hidden) > 0) boost = learner_boost(memory, hidden);

    double text_score = py_max(composite_norm, py_min(*multilingual / 100.0, 1.0));
    double dom_score = eq(verdict, "ALLOW") ? 0.0 : as_double(dom_confidence);
    double composite = py_max(text_score, dom_score) + boost;

    const char* vote;
    double confidence;
    if (composite >= 0.75 || eq(verdict, "BLOCK")) {
        vote = "BLOCK", confidence = py_min(py_max(dom_score, 0.75), 0.95);
    } else if (composite >= 0.4 || eq(verdict, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = py_min(py_max(dom_score, 0.5), 0.85);
    } else {
        vote = "ALLOW", confidence = py_max(1.0 - composite, 0.4);
    }

    nb::object categories = extract_categories(result);
    nb::dict details;
    details["dom_verdict"] = verdict;
    details["dom_confidence"] = dom_confidence;
    details["hidden_injections"] = length(injections);
    details["url_signals"] = length(url_signals);
    details["form_signals"] = length(form_signals);
    details["js_signals"] = length(js_signals);
    details["max_pattern_score"] = round_obj(max_pattern, 3);
    details["max_semantic_score"] = round_obj(max_semantic, 3);
    details["max_multilingual_score"] = py_float(py_round(*multilingual, 3));
    details["learner_boost"] = py_float(py_round(boost, 3));
    details["threatening_excerpts"] = head(excerpts, 3);
    details["bs4_available"] = parser_available;
    details["categories"] = categories;
    details["top_url_signals"] = top_url_signals(url_signals);
    details["top_js_signals"] = top_js_signals(js_signals);
    co_return make_vote(nb::str("browser"), nb::str(vote), py_float(py_round(confidence, 4)),
                        weight_of(self, "browser"), details, ms);
}

}  // namespace council
