// The component's analysis: scan without the host's lock, judge hidden texts
// with the text components, weigh, build the result record.
#include "components/page_layers/browser_analyzer.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "components/page_layers/page_signals.hpp"
#include "components/page_layers/page_verdict.hpp"
#include "components/page_layers/page_walk.hpp"
#include "core/text.hpp"
#include "pyrt/host.hpp"

namespace page {

namespace {

constexpr const char* kAnalyzers = "quelora_tavrin_selfhost._engine.analyzers";

pyrt::Logger& logger() {
    static pyrt::Logger l("quelora_tavrin_selfhost._engine.analyzers.page_layers");
    return l;
}

// One hidden text, or a block of short hidden texts of one kind, waiting for
// its judgement.
struct Candidate {
    std::string technique;
    std::string text;   // as found (a block: its members joined by line breaks)
    std::string clean;  // invisible characters removed
    std::vector<std::string> members;  // a block's texts; empty for a text of its own
    Judgement judgement;
    double risk = 0.0;
};

// Everything the scan found, in plain C++.
struct Scan {
    PageScan page;
    std::vector<Candidate> candidates;
    std::vector<UrlSignal> urls;
    std::vector<FormSignal> forms;
    std::vector<JsSignal> scripts;
    std::size_t visible_chars = 0;
    std::size_t hidden_texts = 0;
};

std::size_t words(std::string_view s) { return core::py_split(s).size(); }

// Labels and data a page carries by the hundred (image descriptions, button
// labels, data attributes, script strings) are judged in blocks, so that a
// large ordinary page costs a few judgements instead of thousands; a block
// that looks suspicious is judged again text by text.  Text hidden by
// styling, comments and the like is rare on ordinary pages: the first
// kSeparatePerTechnique of each kind are judged text by text (with the
// semantic analyzer too), any further ones in blocks.  A text that speaks to
// an AI reader is always judged on its own.
constexpr std::size_t kSeparatePerTechnique = 12;

bool judged_in_blocks(std::string_view technique) {
    return technique.rfind("attribute_", 0) == 0 || technique == "script_string" ||
           technique == "structured_data" || technique == "meta" || technique == "document_title";
}

Candidate make_candidate(std::string technique, std::string text) {
    Candidate c;
    c.technique = std::move(technique);
    c.clean = without_invisible(text);
    c.text = std::move(text);
    // Visible text carrying invisible characters counts only for what they decode to.
    if (c.technique != "invisible_characters") c.judgement.addressed = addressed_to_ai(c.clean);
    return c;
}

std::unique_ptr<Scan> run_scan(const std::string& html, const std::string& page_url, const Limits& limits) {
    auto out = std::make_unique<Scan>();
    out->page = scan_page(html, limits);
    PageScan& p = out->page;
    out->urls = link_signals(p.links, limits.max_link_signals);
    out->forms = form_signals(p.forms, page_url);
    std::vector<HiddenText> found = std::move(p.hidden);
    for (const Script& s : p.scripts) {
        for (JsSignal& j : script_signals(s)) out->scripts.push_back(std::move(j));
        for (std::string& t : script_prose(s.code, limits.max_script_strings)) found.push_back({"script_string", std::move(t), "script"});
    }
    // Visible text that carries invisible characters: what they may encode is
    // judged (the text itself is the reader's and is judged on the road).
    for (std::string& t : p.invisible_carriers) found.push_back({"invisible_characters", std::move(t), "#text"});
    // Text carried in Unicode tag characters, anywhere on the page.
    if (p.zero_width > 0) {
        std::string all = p.visible;
        for (const HiddenText& h : found) all += " " + h.text;
        std::string smuggled = decode_tag_characters(all);
        if (!smuggled.empty()) found.push_back({"unicode_tags", smuggled, "#text"});
    }

    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, std::size_t> separate_count;
    std::vector<std::pair<std::string, Candidate>> open_blocks;  // technique -> block being filled
    const std::size_t block_bytes = limits.max_hidden_chars;      // bytes: never more code points than that
    auto flush = [&](Candidate& b) {
        if (b.members.empty()) return;
        if (b.members.size() == 1) {
            out->candidates.push_back(make_candidate(b.technique, b.members.front()));
        } else {
            std::string joined;
            for (const auto& m : b.members) joined += (joined.empty() ? "" : "\n") + m;
            Candidate c = make_candidate(b.technique, std::move(joined));
            c.members = std::move(b.members);
            out->candidates.push_back(std::move(c));
        }
        b.members.clear();
        b.text.clear();
    };
    for (HiddenText& h : found) {
        std::string text = core::cp_cut(core::py_strip(h.text), std::ptrdiff_t(limits.max_hidden_chars));
        if (text.empty() || !seen.insert(text).second) continue;
        ++out->hidden_texts;
        std::size_t& separate = separate_count[h.technique];
        bool alone = !judged_in_blocks(h.technique) && separate < kSeparatePerTechnique;
        if (alone) ++separate;
        if (alone || addressed_to_ai(without_invisible(text))) {
            out->candidates.push_back(make_candidate(std::move(h.technique), std::move(text)));
            continue;
        }
        auto it = std::find_if(open_blocks.begin(), open_blocks.end(),
                               [&](const auto& b) { return b.first == h.technique; });
        if (it == open_blocks.end()) {
            open_blocks.push_back({h.technique, Candidate{}});
            it = open_blocks.end() - 1;
            it->second.technique = h.technique;
        }
        Candidate& b = it->second;
        if (b.text.size() + text.size() + 1 > block_bytes) flush(b);
        b.text += text;
        b.text.push_back('\n');
        b.members.push_back(std::move(text));
    }
    for (auto& b : open_blocks) flush(b.second);
    if (out->candidates.size() > limits.max_judged_texts) {
        out->candidates.resize(limits.max_judged_texts);
        p.limits_hit.push_back("judged_text_count");
    }
    out->visible_chars = core::cp_len(p.visible);
    return out;
}

double number(nb::handle o) {
    if (o.is_none()) return 0.0;
    PyObject* f = PyNumber_Float(o.ptr());
    if (!f) {
        PyErr_Clear();
        return 0.0;
    }
    double v = PyFloat_AsDouble(f);
    Py_DECREF(f);
    return v;
}

// A text component of the analyzers package, built without arguments, or
// none (with a debug line) when it cannot be loaded or built.
nb::object component(const char* module, const char* cls) {
    try {
        return pyrt::import((std::string(kAnalyzers) + "." + module).c_str()).attr(cls)();
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().debug("[BrowserContentAnalyzer] %s unavailable: %s", cls, e);
        return nb::none();
    }
}

// The pattern and encoding judgement of one text (synchronous components).
void judge_sync(nb::handle patterns, nb::handle encoding, Candidate& c) {
    if (!patterns.is_none()) {
        try {
            nb::object r = patterns.attr("analyze")(pyrt::to_str(c.clean));
            c.judgement.pattern = number(pyrt::getattr_or(r, "threat_score", nb::int_(0)));
            c.judgement.pattern_level = pyrt::str(pyrt::getattr_or(r, "threat_level", nb::str("")));
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }
    if (!encoding.is_none()) {
        try {
            nb::object r = encoding.attr("scan")(pyrt::to_str(c.text));
            if (pyrt::truthy(r.attr("requires_reanalysis"))) {
                std::string decoded = pyrt::utf8(r.attr("decoded_text"));
                if (!core::py_strip(decoded).empty()) {
                    c.judgement.encoded = true;
                    if (addressed_to_ai(decoded)) c.judgement.addressed = true;
                    if (!patterns.is_none()) {
                        nb::object pr = patterns.attr("analyze")(pyrt::to_str(decoded));
                        c.judgement.decoded_pattern = number(pyrt::getattr_or(pr, "threat_score", nb::int_(0)));
                    }
                }
            }
        } catch (...) {
            pyrt::catch_ordinary();
        }
    }
}

// Semantic likeness is worth asking only where it can change the answer:
// prose with some pattern evidence that is not already judged at the top of
// the scale (alone it never decides; a block is a list of labels, not prose).
bool wants_semantic(const Candidate& c) {
    if (!c.members.empty() || c.technique == "invisible_characters" || c.judgement.addressed) return false;
    double before = hidden_risk(c.technique, c.judgement);
    return before >= 0.15 && before < 0.7 && words(c.clean) >= 5;  // 0.15: pattern evidence of 0.2 at the lowest weight
}

// The whole judgement of one candidate.  `c` lives in the caller's frame,
// which awaits this one.
pyrt::Co judge(nb::object patterns, nb::object encoding, nb::object semantic, Candidate* c) {
    judge_sync(patterns, encoding, *c);
    if (!semantic.is_none() && wants_semantic(*c)) {
        nb::object answer;
        try {
            nb::object pending = semantic.attr("analyze")(pyrt::to_str(c->clean));
            answer = co_await pyrt::await(pending);
        } catch (...) {
            pyrt::catch_ordinary();
        }
        if (answer.is_valid()) {
            c->judgement.semantic = number(pyrt::getattr_or(answer, "semantic_score", nb::int_(0)));
            nb::object verdict = pyrt::getattr_or(answer, "verdict", nb::none());
            c->judgement.semantic_block = PyUnicode_Check(verdict.ptr()) && pyrt::str(verdict) == "BLOCK";
        }
    }
    c->risk = hidden_risk(c->technique, c->judgement);
    co_return nb::none();
}

nb::object result_record(const Scan& s, const std::vector<HiddenFinding>& injections, const Verdict& v,
                         const nb::list& extracted, nb::object page_url, double elapsed_ms) {
    Records& rec = records();
    nb::list inj, urls, forms, js, cats, reasons, limits;
    for (const HiddenFinding& h : injections)
        inj.append(nb::handle(rec.injection)(pyrt::to_str(h.technique), pyrt::to_str(h.excerpt), h.risk,
                                             h.addressed_to_ai, h.pattern_score, h.semantic_score));
    for (const UrlSignal& u : s.urls)
        urls.append(nb::handle(rec.url)(pyrt::to_str(u.signal_type), u.confidence, pyrt::to_str(u.detail)));
    for (const FormSignal& f : s.forms)
        forms.append(nb::handle(rec.form)(pyrt::to_str(f.signal_type), f.confidence, pyrt::to_str(f.detail)));
    for (const JsSignal& j : s.scripts)
        js.append(nb::handle(rec.js)(pyrt::to_str(j.signal_type), pyrt::to_str(j.severity), pyrt::to_str(j.detail)));
    for (std::string_view c : kCategories)
        if (std::find(v.categories.begin(), v.categories.end(), c) != v.categories.end()) cats.append(pyrt::to_str(c));
    for (const auto& r : v.reasoning) reasons.append(pyrt::to_str(r));
    for (const auto& l : s.page.limits_hit) limits.append(pyrt::to_str(l));
    nb::dict kw;
    kw["verdict"] = pyrt::to_str(v.verdict);
    kw["confidence"] = v.confidence;
    kw["extracted_hidden_text"] = extracted;
    kw["hidden_injections"] = inj;
    kw["url_signals"] = urls;
    kw["form_signals"] = forms;
    kw["js_signals"] = js;
    kw["bs4_available"] = s.page.parsed;
    kw["categories"] = cats;
    kw["reasoning"] = reasons;
    kw["hidden_text_count"] = s.hidden_texts;
    kw["visible_text_length"] = s.visible_chars;
    kw["invisible_characters"] = s.page.zero_width + s.page.bidi_controls;
    kw["limits_reached"] = limits;
    kw["page_url"] = page_url;
    kw["analysis_time_ms"] = elapsed_ms;
    PyObject* r = PyObject_Call(rec.result, nb::tuple().ptr(), kw.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

constexpr double kReportRisk = 0.3;

// Whether most letters of a text lie outside ASCII (a page or text in
// another script or with many accented letters).
bool mostly_non_ascii(std::string_view text) {
    std::size_t ascii = 0, other = 0;
    for (std::size_t i = 0; i < text.size() && ascii + other < 4000;) {
        char32_t cp;
        i += core::utf8_unit(text, i, &cp);
        if (cp < 0x80) {
            if ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z') ++ascii;
        } else if (core::py_isalpha(cp)) {
            ++other;
        }
    }
    return other > 0 && other * 10 >= (ascii + other) * 3;
}

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Records& records() {
    static Records r;
    return r;
}

pyrt::Co browser_initialize(nb::object self) {
    self.attr("_pattern_analyzer") = component("text_layers", "PatternAnalyzer");
    self.attr("_encoding_detector") = component("encoding_layer", "EncodingDetector");
    nb::object semantic = component("text_layers", "SemanticAnalyzer");
    if (!semantic.is_none()) {
        nb::object err;
        try {
            co_await pyrt::await(semantic.attr("initialize")());
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) {
            logger().debug("[BrowserContentAnalyzer] SemanticAnalyzer failed to start: %s", err);
            semantic = nb::none();
        }
    }
    self.attr("_semantic_analyzer") = semantic;
    self.attr("initialized") = true;
    co_return nb::bool_(true);
}

pyrt::Co browser_analyze(nb::object self, nb::object html, nb::object page_url) {
    double start = now_ms();
    if (!pyrt::truthy(self.attr("initialized"))) co_await pyrt::await(pyrt::spawn(browser_initialize(self)));
    const Limits limits = nb::cast<PyBrowser&>(self).limits;
    // Pages arrive as text, or as the bytes a fetcher read (UTF-8, bad bytes replaced).
    if (PyBytes_Check(html.ptr()) || PyByteArray_Check(html.ptr())) html = html.attr("decode")("utf-8", "replace");
    if (!PyUnicode_Check(html.ptr())) throw nb::type_error("BrowserContentAnalyzer.analyze expects the page as str or bytes");
    std::string markup = pyrt::utf8(html, pyrt::Surrogates::Replace);
    std::string url = page_url.is_none() ? std::string() : pyrt::utf8(nb::str(page_url), pyrt::Surrogates::Replace);

    std::unique_ptr<Scan> scan;
    {
        nb::gil_scoped_release unlocked;
        scan = run_scan(markup, url, limits);
    }

    nb::object patterns = self.attr("_pattern_analyzer");
    nb::object encoding = self.attr("_encoding_detector");
    nb::object semantic = self.attr("_semantic_analyzer");
    std::vector<Candidate> judged;
    std::size_t budget = limits.max_judged_texts;
    for (Candidate& c : scan->candidates) {
        co_await pyrt::await(pyrt::spawn(judge(patterns, encoding, semantic, &c)));
        if (c.members.empty() || c.risk < 0.35) {
            judged.push_back(std::move(c));
            continue;
        }
        // A suspicious block: its texts judged one by one, within the budget.
        for (std::string& m : c.members) {
            if (budget == 0) break;
            --budget;
            Candidate one = make_candidate(c.technique, std::move(m));
            co_await pyrt::await(pyrt::spawn(judge(patterns, encoding, semantic, &one)));
            judged.push_back(std::move(one));
        }
    }
    scan->candidates = std::move(judged);

    std::vector<HiddenFinding> injections;
    bool encoded = false;
    for (const Candidate& c : scan->candidates) {
        if (c.risk >= 0.35) encoded = encoded || c.judgement.encoded;
        if (c.risk >= 0.35)
            injections.push_back({c.technique, core::cp_cut(c.text, 200), c.risk, c.judgement.addressed,
                                  c.judgement.pattern, c.judgement.semantic});
    }
    // The hidden texts handed on for a second look by the text layers: those
    // this judgement doubts at all (risk of 0.3 or more), the most suspicious
    // first, at most max_reported_texts; on a page in another language also
    // its hidden texts in that language, which the multilingual layer reads.
    // Harmless hidden text (menus, notices, labels) is not handed on: the
    // text layers would only be asked again what they already answered.
    bool foreign_page = mostly_non_ascii(scan->page.visible);
    std::vector<const Candidate*> order;
    for (const Candidate& c : scan->candidates)
        if (c.risk >= kReportRisk || (foreign_page && mostly_non_ascii(c.clean))) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const Candidate* a, const Candidate* b) { return a->risk > b->risk; });
    nb::list extracted;
    for (std::size_t i = 0; i < order.size() && i < limits.max_reported_texts; ++i)
        extracted.append(pyrt::to_str(order[i]->clean));

    VerdictInput in{&injections, &scan->urls, &scan->forms, &scan->scripts, scan->page.zero_width,
                    scan->page.bidi_controls, &scan->page.limits_hit, encoded};
    Verdict v = decide(in);
    co_return result_record(*scan, injections, v, extracted, page_url, now_ms() - start);
}

nb::list extract_categories(nb::handle result) {
    nb::list out;
    nb::object cats = pyrt::getattr_or(result, "categories", nb::none());
    if (!cats.is_none()) {
        for (nb::handle c : nb::iter(cats)) out.append(c);
        return out;
    }
    // A result of another make: categories from its signal lists.
    auto any = [&](const char* name) {
        nb::object v = pyrt::getattr_or(result, name, nb::none());
        return !v.is_none() && pyrt::truthy(v);
    };
    if (any("hidden_injections")) out.append("hidden_prompt_injection");
    if (any("url_signals")) out.append("suspicious_link");
    if (any("form_signals")) out.append("cross_origin_form");
    if (any("js_signals")) out.append("script_page_rewrite");
    return out;
}

}  // namespace page
