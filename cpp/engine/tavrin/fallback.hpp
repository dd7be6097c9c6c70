// Shared between the fallback orchestrator's files.
#pragma once

#include "engine/tavrin/facade.hpp"

namespace tavrin {

// A `Result` record, fields in declaration order.
nb::object make_result(nb::object verdict, nb::object level, nb::object score, nb::object confidence,
                       nb::object threats, nb::object reasoning, nb::object time_ms, nb::object votes,
                       nb::object metadata);
nb::object so_empty_result(nb::object self, nb::object reason);
pyrt::Co so_analyze(nb::object self, nb::object text, nb::object metadata);

}  // namespace tavrin
