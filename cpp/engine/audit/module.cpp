// Bindings of the audit log: AuditLogger, the default log location and the
// process-wide default logger.
#include <nanobind/nanobind.h>

#include "pyrt/host.hpp"
#include "audit_logger.hpp"

namespace nb = nanobind;
using namespace nb::literals;

PYRT_MODULE(audit, m) {
    m.doc() = "Append-only JSON-lines audit log of the engine's decisions.";

    // The home directory is resolved once, here; nothing is created until a
    // logger is constructed.
    nb::object home = pyrt::import("pathlib").attr("Path").attr("home")();
    nb::object dir = home / nb::str(".quelora");
    // These two values and _default_logger are looked up by name from audit_logger.cpp: the
    // constructor asks for _DEFAULT_LOG_FILE when its path is false in the host's truth test, so
    // renaming one here means changing it there.
    m.attr("_DEFAULT_LOG_DIR") = dir;
    m.attr("_DEFAULT_LOG_FILE") = dir / nb::str("tavrin_audit.log");
    // None marks the default logger as not yet built. get_default_logger replaces it with the
    // instance it creates, and setting it back to None makes the next call build another.
    m.attr("_default_logger") = nb::none();
    m.attr("logger") = pyrt::import("logging").attr("getLogger")(audit::kModuleName);

    // dynamic_attr gives each instance its own attribute dictionary, which is what lets a caller
    // replace _append on one logger. record and log_event call it through the Python object, so
    // the replacement receives their entries.
    nb::class_<audit::AuditLogger>(m, "AuditLogger", nb::dynamic_attr(),
                                   "Appends one JSON line per analysis or agentic scan to the audit log.")
        .def(nb::init<nb::object, nb::object>(), nb::arg("log_path").none() = nb::none(),
             nb::arg("enabled").none() = true)
        .def_prop_rw(
            "log_path", [](const audit::AuditLogger& s) { return s.log_path; },
            [](audit::AuditLogger& s, nb::object v) { s.log_path = std::move(v); },
            nb::for_setter(nb::arg("value").none()))
        .def_prop_rw(
            "enabled", [](const audit::AuditLogger& s) { return s.enabled; },
            [](audit::AuditLogger& s, nb::object v) { s.enabled = std::move(v); },
            nb::for_setter(nb::arg("value").none()))
        .def_rw("_records_written", &audit::AuditLogger::records_written)
        .def("record", &audit::record, "text"_a.none(), "analysis_result"_a.none(),
             "context"_a.none() = nb::none(),
             "Appends one audit record for an analysed text (its fingerprint and length, never the text).")
        .def("log_event", &audit::log_event, "Appends one event record: the time stamp, then the keyword fields.")
        .def("get_stats", &audit::AuditLogger::get_stats)
        .def("_ensure_log_dir", &audit::AuditLogger::ensure_log_dir)
        .def("_append", &audit::AuditLogger::append, "entry"_a.none());

    // Builds the logger from the module's AuditLogger attribute, so a class substituted there is
    // used; once one is stored, `enabled` is ignored.
    m.def("get_default_logger", &audit::get_default_logger, "enabled"_a.none() = true,
          "The process-wide AuditLogger, created by the first call with that call's `enabled`.");
}
