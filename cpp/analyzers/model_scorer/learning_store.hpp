// Helpers of the learning file shared with the correction road.
#pragma once

#include <nanobind/nanobind.h>

namespace model_scorer {
namespace nb = nanobind;

// A number-like value as a plain int or float (bool stays bool): what the
// learning file can always write.  A value that is not number-like is
// returned unchanged.
nb::object plain_number(nb::handle v);

}  // namespace model_scorer
