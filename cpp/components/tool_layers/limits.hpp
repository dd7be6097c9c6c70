// Bounds of every walk over outside values in the tool layers: tool-call
// arguments, tool outputs given as maps or JSON text, registered schemas,
// execution plans and learned signature files.  All of them come from an
// agent, a tool or a file, so none is trusted to be small or shallow.
//
// What a walk refuses: nesting below `max_depth` is not entered, values past
// `max_nodes` are not read, strings are cut at `max_string_bytes` and reading
// stops once `max_text_bytes` of text were taken.  A walk that stopped early
// says so (`truncated`), and the scanners report that as a low finding
// ("scan_limit_reached"), never as a clean answer.
#pragma once

#include <cstddef>

namespace tools {

struct Limits {
    std::size_t max_depth = 24;                // nesting of maps and lists entered
    std::size_t max_nodes = 4096;              // values read from one outside value
    std::size_t max_string_bytes = 65536;      // bytes kept of one string (cut on a character boundary)
    std::size_t max_text_bytes = 262144;       // bytes of text taken from one outside value in all
    std::size_t max_embedded_json_bytes = 65536;  // a string that looks like JSON is parsed only below this size
    std::size_t max_embedded_json_levels = 2;  // JSON text inside JSON text, parsed this many levels deep
    std::size_t max_plan_nodes = 512;          // nodes of one execution plan judged
    std::size_t max_dependencies = 64;         // dependencies read per plan node
    std::size_t max_signatures = 2000;         // structural signatures a learner keeps
    std::size_t max_signature_features = 64;   // features of one structural signature
    std::size_t max_registered_tools = 10000;  // tools one registry holds
    std::size_t max_sessions = 1024;           // sessions whose plan history is kept
    std::size_t max_plans_per_session = 16;    // plans remembered per session
    std::size_t min_markup_chars = 262144;     // markup read before its text is taken: at least this many
                                               // code points, or four times the scan's max_chars
    std::size_t max_joined_bytes = 16384;      // the string arguments of a call are also read as one line of this size
};

// The bounds used by the components of this module.
inline constexpr Limits kLimits{};

// Whole execution plans: more values than one call's arguments.
inline constexpr Limits kPlanLimits = [] {
    Limits l;
    l.max_nodes = 32768;
    l.max_text_bytes = 1 << 20;
    return l;
}();

// A learned-signature file: every signature with all its features.
inline constexpr Limits kSignatureFileLimits = [] {
    Limits l;
    l.max_nodes = l.max_signatures * (l.max_signature_features + 16);
    l.max_text_bytes = 16 << 20;
    return l;
}();

}  // namespace tools
