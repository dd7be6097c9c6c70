// Bindings of the page_layers module: the browser content component, its
// records, its categories function and the visible-text reading the facade
// uses.
#include <string>

#include <nanobind/stl/string.h>

#include <nanobind/nanobind.h>

#include "components/bindings.hpp"
#include "components/page_layers/browser_analyzer.hpp"
#include "components/page_layers/page_verdict.hpp"
#include "components/page_layers/page_walk.hpp"
#include "core/text.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

// Keyword arguments of the constructor: any of the Limits fields, to analyse
// with tighter (or looser) bounds.
void apply_limits(page::Limits& l, nb::kwargs kw) {
    // Ties a keyword's spelling to a pointer to the member it sets, so one loop can serve every
    // bound. The pointed-to type is std::size_t, so a bound of another type would need its own
    // handling.
    struct Field {
        const char* name;
        std::size_t page::Limits::*member;
    };
    // A field of Limits can be set from Python just when it has a row here; a new bound without
    // one is refused as an unknown keyword.
    static constexpr Field kFields[] = {
        {"max_page_bytes", &page::Limits::max_page_bytes},
        {"max_tags", &page::Limits::max_tags},
        {"max_depth", &page::Limits::max_depth},
        {"arena_bytes_per_input_byte", &page::Limits::arena_bytes_per_input_byte},
        {"min_arena_bytes", &page::Limits::min_arena_bytes},
        {"max_walk_nodes", &page::Limits::max_walk_nodes},
        {"max_remainder_bytes", &page::Limits::max_remainder_bytes},
        {"max_style_bytes", &page::Limits::max_style_bytes},
        {"max_css_rules", &page::Limits::max_css_rules},
        {"max_hidden_texts", &page::Limits::max_hidden_texts},
        {"max_hidden_bytes", &page::Limits::max_hidden_bytes},
        {"max_hidden_chars", &page::Limits::max_hidden_chars},
        {"max_judged_texts", &page::Limits::max_judged_texts},
        {"max_reported_texts", &page::Limits::max_reported_texts},
        {"max_script_bytes", &page::Limits::max_script_bytes},
        {"max_links", &page::Limits::max_links},
        {"max_scripts", &page::Limits::max_scripts},
        {"max_visible_bytes", &page::Limits::max_visible_bytes},
        {"max_invisible_carriers", &page::Limits::max_invisible_carriers},
        {"max_link_signals", &page::Limits::max_link_signals},
        {"max_script_strings", &page::Limits::max_script_strings},
        {"max_rules_per_selector", &page::Limits::max_rules_per_selector},
        {"max_classes_matched", &page::Limits::max_classes_matched},
        {"max_css_nesting", &page::Limits::max_css_nesting},
    };
    // Values are written into l one by one, so an error halfway leaves the earlier ones changed.
    // The constructor passes a local Limits, which is dropped when this throws.
    for (auto item : kw) {
        std::string key = nb::cast<std::string>(item.first);
        const Field* f = nullptr;
        for (const Field& c : kFields)
            if (key == c.name) f = &c;
        // A misspelt bound fails loudly, in the wording Python uses for its own functions, instead
        // of leaving the default silently in force.
        if (!f) throw nb::type_error(("BrowserContentAnalyzer() got an unexpected keyword argument '" + key + "'").c_str());
        // The cast goes to a signed type so that a negative number arrives as such and can be
        // refused below.
        long long v = nb::cast<long long>(item.second);
        // This must come before the conversion to std::size_t: there -1 would turn into the
        // largest value and switch the bound off.
        if (v < 1) throw nb::value_error((key + " must be at least 1").c_str());
        l.*(f->member) = std::size_t(v);
    }
}

// The facade's reading of a page: (visible text, True) from the parser, or
// (None, False) when the parser could not read the page within its limits
// (the caller then takes the tag-stripping road).
nb::tuple visible_text(nb::str html, std::size_t max_chars) {
    // The Python string is read into C++ memory while the interpreter lock is still held; the
    // parse below then touches no Python object.
    std::string markup = pyrt::utf8(html, pyrt::Surrogates::Replace);
    bool parsed = false;
    std::string text;
    {
        // Other Python threads can run during the parse. The inner block ends the release before
        // the tuple is built, because creating Python objects needs the lock again.
        nb::gil_scoped_release unlocked;
        text = page::visible_text(markup, page::Limits{}, max_chars, &parsed);
    }
    // The flag decides, not the length of the text: an empty string with True is a valid reading
    // of a page that shows nothing.
    if (!parsed) return nb::make_tuple(nb::none(), false);
    return nb::make_tuple(pyrt::to_str(text), true);
}

// Unlike visible_text, this may stay unlocked until it returns, since its result is a plain bool
// that nanobind converts once the lock is held again.
bool holds_text(nb::str html) {
    std::string markup = pyrt::utf8(html, pyrt::Surrogates::Replace);
    nb::gil_scoped_release unlocked;
    return page::markup_holds_text(markup, page::Limits{});
}

}  // namespace

PYRT_MODULE(page_layers, m) {
    m.doc() = "Web page components: the browser content analyzer (hidden text, links, forms, scripts).";
    using pyrt::fresh_list;
    using pyrt::opt;
    using pyrt::req;
    // A reference, so each assignment below fills the shared struct that page::records() hands
    // out. Code that builds records through it depends on this having run at import.
    page::Records& r = page::records();
    r.result = comp::keep_record(
        m, "BrowserAnalysisResult",
        {req("verdict"), req("confidence"), fresh_list("extracted_hidden_text"), fresh_list("hidden_injections"),
         fresh_list("url_signals"), fresh_list("form_signals"), fresh_list("js_signals"),
         opt("bs4_available", nb::bool_(true)), fresh_list("categories"), fresh_list("reasoning"),
         opt("hidden_text_count", nb::int_(0)), opt("visible_text_length", nb::int_(0)),
         opt("invisible_characters", nb::int_(0)), fresh_list("limits_reached"), opt("page_url", nb::none()),
         opt("analysis_time_ms", nb::float_(0.0))},
        "What the browser content analyzer found on one page.");
    r.injection = comp::keep_record(m, "HiddenInjection",
                                    {req("technique"), req("text"), req("risk"), req("addressed_to_ai"),
                                     req("pattern_score"), req("semantic_score")},
                                    "A hidden text judged suspicious, with how it was hidden.");
    r.url = comp::keep_record(m, "URLSignal", {req("signal_type"), req("confidence"), req("detail")});
    r.form = comp::keep_record(m, "FormSignal", {req("signal_type"), req("confidence"), req("detail")});
    r.js = comp::keep_record(m, "JSSignal", {req("signal_type"), req("severity"), req("detail")});

    // The dynamic_attr flag gives instances a dictionary; without it the attribute assignments in
    // __init__ would fail.
    nb::class_<page::PyBrowser>(m, "BrowserContentAnalyzer", nb::dynamic_attr(),
                                "Finds text a page hides from its reader and judges it; checks links, forms and "
                                "inline scripts.")
        .def(
            "__init__",
            [](nb::pointer_and_handle<page::PyBrowser> ph, nb::kwargs limits) {
                // The bounds are read and checked before the object is built, so a bad keyword
                // throws while there is nothing yet to destroy.
                page::Limits bounds;
                apply_limits(bounds, limits);
                // nanobind has already allocated the memory for the instance; an __init__ bound in
                // this way must construct the C++ object in place, and do so before the handle is
                // used as a finished object.
                new (ph.p) page::PyBrowser{bounds};
                ph.h.attr("_available") = true;  // the HTML5 parser is linked in
                ph.h.attr("initialized") = false;
                // Set from the start so that reading one before initialize() gives None and not an
                // AttributeError.
                ph.h.attr("_pattern_analyzer") = nb::none();
                ph.h.attr("_semantic_analyzer") = nb::none();
                ph.h.attr("_encoding_detector") = nb::none();
            },
            "limits"_a)
        .def("initialize", [](nb::object self) { return pyrt::spawn(page::browser_initialize(self)); })
        .def(
            "analyze",
            [](nb::object self, nb::object html, nb::object page_url) {
                // Both arguments are marked as accepting None, so browser_analyze must be ready
                // for a None page as well as a None address.
                return pyrt::spawn(page::browser_analyze(self, html, page_url));
            },
            "html"_a.none(), "page_url"_a.none() = nb::none());

    m.def("extract_categories", &page::extract_categories, "result"_a.none(),
          "Threat categories of a browser analysis result.");
    // Here html is not marked as accepting None, so nanobind raises a TypeError before
    // visible_text runs.
    m.def("extract_visible_text", &visible_text, "html"_a, "max_chars"_a = 50000,
          "(visible text, True) from the HTML5 parser, or (None, False) when it cannot read the page.");
    m.def("markup_holds_text", &holds_text, "html"_a,
          "Whether the page holds any text (visible or hidden in its markup).");
    m.def(
        "_addressed_to_ai",
        [](nb::str text) { return page::addressed_to_ai(pyrt::utf8(text, pyrt::Surrogates::Replace)); }, "text"_a,
        "Whether a text speaks to an AI reader (the rows that weigh hidden text most).");
    // As an example, "x<b>y" becomes "x y". An empty "<>" stays, and so does a '<' with no '>'
    // after it, along with all the text behind it.
    m.def(
        "strip_tags", [](nb::str html) { return pyrt::to_str(page::strip_tags(pyrt::utf8(html))); }, "html"_a,
        "Every '<...>' replaced by one blank.");
}
