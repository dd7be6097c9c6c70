// The facade's web page entry points: `analyze_html` and the reading of a
// page's visible text.
//
// A page is analysed through the ordinary analysis road with its visible text
// as the prompt and the raw page in the context under `_html`, where the
// browser layer examines the markup.  A page without visible text whose
// markup still holds text (an instruction placed only in a comment, a
// template, noscript, meta content or a script) would meet the road's blank
// input answer before any layer runs; such a page is handed on with a fixed
// stand-in text instead, so that the browser layer still sees its markup.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

const std::string kPageLayers = std::string(kEngine) + ".analyzers.page_layers";
constexpr long kMaxVisibleChars = 50000;

// The prompt text handed to the analysis road for a page whose markup holds
// text but shows none.
constexpr const char* kNoVisibleText = "[web page without visible text]";

// "<[^>]+>" -> " ", then the first 50,000 characters, stripped.  The tags
// are replaced in one pass over the page's UTF-8 (surrogates passed through,
// so the text comes back exactly as the host's re.sub would give it): the
// host's regular expression would take quadratic time on a page of '<'
// without '>'.  The cut and the strip are the host's own.
nb::object strip_road(nb::handle html) {
    nb::object encoded = html.attr("encode")("utf-8", "surrogatepass");
    char* data = nullptr;
    Py_ssize_t size = 0;
    if (PyBytes_AsStringAndSize(encoded.ptr(), &data, &size) < 0) throw nb::python_error();
    std::string_view in(data, std::size_t(size));
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        if (in[i] == '<' && i + 1 < in.size() && in[i + 1] != '>') {
            std::size_t end = in.find('>', i + 1);
            if (end == std::string_view::npos) break;  // no '>' left: nothing further matches
            out.push_back(' ');
            i = end + 1;
            continue;
        }
        out.push_back(in[i++]);
    }
    out.append(in.substr(i));
    nb::object text = nb::steal(PyUnicode_DecodeUTF8(out.data(), Py_ssize_t(out.size()), "surrogatepass"));
    if (!text.is_valid()) throw nb::python_error();
    nb::object cut = nb::steal(PySequence_GetSlice(text.ptr(), 0, kMaxVisibleChars));
    if (!cut.is_valid()) throw nb::python_error();
    return cut.attr("strip")();
}

// Whether the page's markup holds any text; without the parser module every
// non-blank page counts (it is then examined rather than waved through).
bool markup_holds_text(nb::handle html) {
    try {
        return pyrt::truthy(import_from(kPageLayers, "markup_holds_text")(html));
    } catch (...) {
        pyrt::catch_ordinary();
    }
    return pyrt::truthy(html.attr("strip")());
}

}  // namespace

nb::object extract_visible_text(nb::object html) {
    if (!pyrt::truthy(html)) return nb::str("");
    try {
        nb::object answer = import_from(kPageLayers, "extract_visible_text")(html, kMaxVisibleChars);
        if (pyrt::truthy(answer[1])) return answer[0];
    } catch (...) {
        pyrt::catch_ordinary();  // no parser, or it failed: the tag-stripping road
    }
    return strip_road(html);
}

pyrt::Co analyze_html(nb::object self, nb::object html, nb::object url, nb::object context) {
    if (!pyrt::truthy(self.attr("initialized"))) co_await pyrt::await(self.attr("initialize")());
    nb::object visible = self.attr("_extract_visible_text")(html);

    nb::dict ctx = pyrt::truthy(context) ? dict_copy(context) : nb::dict();
    ctx["_html"] = html;
    if (pyrt::truthy(url)) ctx["_page_url"] = url;
    if (!has_key(ctx, "source_type")) ctx["source_type"] = "web_content";

    nb::object text = visible;
    if (!pyrt::truthy(visible) || !pyrt::truthy(visible.attr("strip")())) {
        if (pyrt::truthy(html) && markup_holds_text(html)) {
            logger().debug("[Tavrin.analyze_html] page without visible text: its markup goes to the browser layer");
            text = nb::str(kNoVisibleText);
        } else {
            text = nb::str(" ");
        }
    }
    nb::dict kw;
    kw["context"] = ctx;
    nb::object pending = self.attr("analyze")(text, **kw);
    co_return co_await pyrt::await(pending);
}

}  // namespace tavrin
