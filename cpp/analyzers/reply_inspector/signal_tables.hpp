// The compliance signal registry as constant data: one row per signal, in
// registry order, each with its signal type, base weight and ordered table of
// patterns.  The tables are written by tools/gen_reply_signals.py from the
// family files in tools/reply_signals/ (one generated file per family); this
// header and the engine that compiles and runs them are hand-written.
//
// Pattern dialect: the host's `re` syntax, compiled case-insensitively and in
// multi-line mode (see compiled_registry.hpp).  Every pattern keeps to its line
// or to a counted window: classes that stop at a line break, windows of at
// most 400 characters, no unbounded run that can leave its line.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace reply {

struct SignalRow {
    std::string_view signal_type;  // the signal's name in results
    std::string_view table_name;   // the module constant holding the table
    double weight;                 // base weight, 0.52 to 1.0
    std::span<const std::string_view> patterns;
};

inline constexpr std::size_t kSignalRows = 124;
extern const std::array<SignalRow, kSignalRows> kSignalRegistry;

}  // namespace reply
