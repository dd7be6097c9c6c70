// BrowserContentAnalyzer: the browser layer's component.  It reads a page
// with the HTML5 parser (html_tree.hpp), sorts its text into visible and
// hidden (page_walk.hpp), checks links, forms and inline scripts
// (page_signals.hpp), has every hidden text judged by the system's own text
// components (pattern analyzer, semantic analyzer, encoding detector, looked
// up in the analyzers package like any sibling component) and weighs it all
// into a structure verdict (page_verdict.hpp).
//
// Cost: the parse and the walk run without the host's lock; judging runs on
// the caller's event loop, at most Limits::max_judged_texts texts per page.
#pragma once

#include <nanobind/nanobind.h>

#include "components/page_layers/html_tree.hpp"
#include "pyrt/coro.hpp"

namespace page {
namespace nb = nanobind;

struct Records {
    PyObject* result = nullptr;      // BrowserAnalysisResult
    PyObject* injection = nullptr;   // HiddenInjection
    PyObject* url = nullptr;         // URLSignal
    PyObject* form = nullptr;        // FormSignal
    PyObject* js = nullptr;          // JSSignal
};
Records& records();

struct PyBrowser {
    Limits limits;
};

pyrt::Co browser_initialize(nb::object self);
pyrt::Co browser_analyze(nb::object self, nb::object html, nb::object page_url);
nb::list extract_categories(nb::handle result);

}  // namespace page
