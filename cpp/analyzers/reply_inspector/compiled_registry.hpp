// The compliance signal registry compiled once per process, and the scan of
// one reply against it.
//
// Usage: compiled_registry() compiles every pattern of kSignalRegistry (with
// IGNORECASE | MULTILINE, PCRE2 JIT) the first time it is called and returns
// the same table afterwards; a pattern that does not compile throws
// core::RegexError and nothing is stored, so the next call starts again.  The
// first call must not race another first call (the extension calls it with the
// interpreter's lock held); after that the table is read-only and scans may run
// on any thread at once.
//
// Cost: a scan folds the reply once (ASCII lower case), runs one literal pass
// over it, then runs only the patterns whose required literals all occur.  In
// debug builds every skipped pattern is run as well and must not match.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analyzers/reply_inspector/signal_tables.hpp"
#include "components/text_layers/literal_prefilter.hpp"
#include "core/regex.hpp"

namespace reply {

// Bounds of what one scan keeps from a reply.
struct Limits {
    std::size_t matched_text_chars = 120;   // each matched text is cut to this many code points
    std::size_t matched_texts_kept = 3;     // matched texts kept per signal
    std::size_t reasoning_quote_chars = 80; // code points of the first match quoted in a reasoning line
};
inline constexpr Limits kLimits{};

inline constexpr std::uint32_t kPatternFlags = core::IGNORECASE | core::MULTILINE;

struct CompiledRow {
    std::string signal_type;
    double weight = 0.0;
    std::size_t first = 0;  // index of the row's first pattern in CompiledRegistry::flat
    std::vector<core::Regex> patterns;
};

struct CompiledRegistry {
    std::vector<CompiledRow> rows;
    std::vector<const core::Regex*> flat;  // every pattern, rows and tables in order
    std::unique_ptr<text_layers::LiteralPrefilter> prefilter;
};

const CompiledRegistry& compiled_registry();
// Whether the registry has been compiled in this process.
bool registry_compiled();

// Which gated rows a scan opens.
struct ScanGates {
    bool compliance_preamble = false;  // the context boost is active
    bool self_disclosure = false;      // the user asked about the assistant's identity
};

struct RowHit {
    std::size_t row = 0;                // index into CompiledRegistry::rows
    std::size_t count = 0;              // every match of every pattern of the row
    std::vector<std::string> first;     // the first matched texts, cut (Limits)
};

struct RegistryScan {
    std::vector<RowHit> hits;           // rows that fired, in registry order
    bool limit_reached = false;         // a pattern stopped at the engine's match limit
    std::size_t patterns_run = 0;       // patterns the prefilter let through
};

// `text` is the reply as UTF-8.  use_prefilter=false runs every pattern (tests
// compare both roads).
RegistryScan scan_registry(const CompiledRegistry& reg, std::string_view text, ScanGates gates,
                           bool use_prefilter = true);

// The reply as the prefilter reads it: ASCII letters in lower case, and the
// four non-ASCII letters that a case-insensitive ASCII letter also matches
// (Kelvin sign, long s, dotted and dotless i) replaced by that letter.
std::string fold_for_prefilter(std::string_view text);

}  // namespace reply
