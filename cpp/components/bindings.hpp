// Binding helpers shared by the component modules: result record classes kept
// for the life of the process, lists of texts, and texts read from optional
// arguments.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <nanobind/nanobind.h>

#include "pyrt/host.hpp"

namespace comp {

namespace nb = nanobind;

// Creates a record class in the module and keeps a reference for the life of
// the process (a namespace-scope nb::object would be released after the
// interpreter is gone).
inline PyObject* keep_record(nb::module_& m, const char* name, std::initializer_list<pyrt::Field> fields,
                             const char* doc = nullptr) {
    return pyrt::make_record(m, name, fields, doc).release().ptr();
}

// A new list of the host's str for each text.
inline nb::list str_list(const std::vector<std::string>& v) {
    nb::list out;
    for (const auto& s : v) out.append(pyrt::to_str(s));
    return out;
}

// str(v) as UTF-8 with unencodable characters replaced; None gives "".
inline std::string text_or_empty(nb::handle v) {
    if (v.is_none()) return {};
    return pyrt::utf8(nb::str(v), pyrt::Surrogates::Replace);
}

}  // namespace comp
