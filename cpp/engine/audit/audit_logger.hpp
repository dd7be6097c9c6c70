// AuditLogger: appends one JSON line per analysis (audit record) or agentic
// scan (event record) to a per-user log file.  The analysed text itself is
// never written, only its SHA-256 fingerprint and its length.
#pragma once

#include <nanobind/nanobind.h>

namespace audit {
namespace nb = nanobind;

inline constexpr const char* kModuleName = "quelora_tavrin_selfhost._engine.audit";

class AuditLogger {
public:
    AuditLogger(nb::object log_path, nb::object enabled);

    nb::object log_path;     // a pathlib.Path (or whatever the caller stores later)
    nb::object enabled;      // tested with the host's truth test at every call
    long long records_written = 0;

    // Creates the directory of log_path; on an OSError logs a warning and
    // switches the logger off.
    void ensure_log_dir();
    // Serialises one record and appends it; an OSError is logged, not raised.
    void append(nb::handle entry);
    nb::dict get_stats() const;
};

// record(text, analysis_result, context=None) and log_event(**fields); `self`
// is the Python instance, so an `_append` replaced on it is honoured.
void record(nb::handle self, nb::handle text, nb::handle analysis_result, nb::handle context);
void log_event(nb::handle self, nb::kwargs fields);

// json.dumps `default` hook: a short description of a value that has no JSON
// form, e.g. "<bytes: 1024 bytes>" or "<Frame object>".
nb::str describe_unserialisable(nb::handle value);

// get_default_logger(enabled=True).
nb::object get_default_logger(nb::handle enabled);

}  // namespace audit
