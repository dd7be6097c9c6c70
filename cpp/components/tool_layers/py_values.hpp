// The host's objects as Values and back, under the bounds of a Budget.
// Maps (dict or any Mapping) become objects with their keys as text; lists,
// tuples and sets become arrays; bytes are read as UTF-8 (bad bytes
// replaced); truth values are tested before integers; any other object is
// taken by its text form.  Called with the host's lock held.
#pragma once

#include <nanobind/nanobind.h>

#include "components/tool_layers/values.hpp"

namespace tools {
namespace nb = nanobind;

Value to_value(nb::handle obj, Budget& budget);
// A Value as the host's JSON-shaped objects (dict, list, str, int, float, bool, None).
nb::object to_py(const Value& v);

}  // namespace tools
