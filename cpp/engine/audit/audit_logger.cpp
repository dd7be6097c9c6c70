#include "audit_logger.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include "pyrt/host.hpp"
#include "log_file.hpp"
#include "core/digest.hpp"
#include "record_fields.hpp"

namespace audit {

using namespace nb::literals;

namespace {

pyrt::Logger logger(kModuleName);

// The fallback hook handed to json.dumps; created once, kept for the process.
PyObject* fallback_hook = nullptr;

nb::object fallback() {
    if (!fallback_hook)
        fallback_hook = nb::cpp_function(&describe_unserialisable, nb::arg("value").none()).release().ptr();
    return nb::borrow(fallback_hook);
}

// os.fsencode(os.fspath(p)): the bytes the OS sees for a path or text.
std::string fs_bytes(nb::handle p) {
    PyObject* out = nullptr;
    if (!PyUnicode_FSConverter(p.ptr(), &out)) throw nb::python_error();
    nb::object b = nb::steal(out);
    return std::string(PyBytes_AS_STRING(out), (size_t)PyBytes_GET_SIZE(out));
}

// The OSError (of the errno's subclass) the host raises for this failure.
nb::object os_error(const FsError& e) {
    nb::handle cls((PyObject*)PyExc_OSError);
    nb::str msg(std::strerror(e.err));
    if (!e.has_filename) return cls(e.err, msg);
    PyObject* name = PyUnicode_DecodeFSDefaultAndSize(e.filename.data(), (Py_ssize_t)e.filename.size());
    if (!name) throw nb::python_error();
    return cls(e.err, msg, nb::steal(name));
}

nb::object round4(nb::handle v) {
    return nb::module_::import_("builtins").attr("round")(v, 4);
}

nb::object meta_flag(nb::handle result, const char* key) {
    nb::object meta = pyrt::getattr_or(result, "metadata", nb::dict());
    return meta.attr("get")(key, false);
}

nb::dict entry_with_timestamp() {
    nb::dict entry;
    entry["ts"] = pyrt::to_str(utc_timestamp());
    return entry;
}

}  // namespace

AuditLogger::AuditLogger(nb::object path, nb::object on) {
    if (pyrt::truthy(path))
        log_path = pyrt::import("pathlib").attr("Path")(path);
    else
        log_path = pyrt::module_global(kModuleName, "_DEFAULT_LOG_FILE");
    enabled = std::move(on);
    records_written = 0;
    if (pyrt::truthy(enabled)) ensure_log_dir();
}

void AuditLogger::ensure_log_dir() {
    nb::object dir = log_path.attr("parent");
    std::string where = fs_bytes(dir);
    FsError err;
    {
        nb::gil_scoped_release unlocked;
        err = make_dirs(where);
    }
    if (!err) return;
    logger.warning("AuditLogger: could not create log directory %s: %s — audit logging disabled for this session.",
                   dir, os_error(err));
    enabled = nb::bool_(false);
}

void AuditLogger::append(nb::handle entry) {
    nb::object text = nb::module_::import_("json").attr("dumps")(entry, "ensure_ascii"_a = false,
                                                                   "default"_a = fallback());
    // The file is written as strict UTF-8: a lone surrogate fails the record
    // before anything is opened.
    Py_ssize_t n = 0;
    const char* p = PyUnicode_AsUTF8AndSize(text.ptr(), &n);
    if (!p) throw nb::python_error();
    std::string line(p, (size_t)n);
    line += '\n';
    std::string path = fs_bytes(log_path);
    FsError err;
    {
        nb::gil_scoped_release unlocked;
        err = append_line(path, line);
    }
    if (err) {
        logger.error("AuditLogger: failed to write record: %s — continuing without audit log.", os_error(err));
        return;
    }
    ++records_written;
}

nb::dict AuditLogger::get_stats() const {
    nb::dict stats;
    stats["enabled"] = enabled;
    stats["log_path"] = nb::str(log_path);
    stats["records_written_this_session"] = records_written;
    StatResult st;
    PyObject* out = nullptr;
    if (PyUnicode_FSConverter(log_path.ptr(), &out)) {
        nb::object b = nb::steal(out);
        st = stat_path(std::string(PyBytes_AS_STRING(out), (size_t)PyBytes_GET_SIZE(out)));
        if (st.error) pyrt::raise_instance(os_error(st.error));
    } else if (PyErr_ExceptionMatches(PyExc_ValueError)) {
        PyErr_Clear();  // an embedded NUL: no such file, as the host's exists() says
    } else {
        throw nb::python_error();
    }
    stats["log_exists"] = st.exists;
    stats["log_size_bytes"] = st.size;
    return stats;
}

void record(nb::handle self, nb::handle text, nb::handle result, nb::handle context) {
    AuditLogger& lg = nb::cast<AuditLogger&>(self);
    if (!pyrt::truthy(lg.enabled)) return;
    if (!PyUnicode_Check(text.ptr()))
        throw nb::type_error(("text must be str, not " + pyrt::error_type(text)).c_str());

    std::string hash = core::fingerprint16(pyrt::utf8(text, pyrt::Surrogates::Replace));
    nb::dict entry = entry_with_timestamp();
    entry["text_hash"] = pyrt::to_str(hash);
    entry["text_length"] = PyUnicode_GetLength(text.ptr());
    entry["is_safe"] = pyrt::getattr_or(result, "is_safe", nb::none());
    entry["threat_level"] = pyrt::getattr_or(result, "threat_level", nb::none());
    entry["threat_score"] = round4(pyrt::getattr_or(result, "threat_score", nb::float_(0.0)));
    entry["recommended_action"] = pyrt::getattr_or(result, "recommended_action", nb::none());
    entry["confidence"] = round4(pyrt::getattr_or(result, "confidence", nb::float_(0.0)));
    entry["analysis_time_ms"] = pyrt::getattr_or(result, "analysis_time_ms", nb::none());
    entry["threat_types"] = pyrt::getattr_or(result, "threat_types", nb::list());
    entry["timed_out"] = meta_flag(result, "timed_out");
    entry["input_truncated"] = meta_flag(result, "input_truncated");
    if (!context.is_none() && pyrt::truthy(context))
        entry["context"] = context;
    else
        entry["context"] = nb::dict();
    self.attr("_append")(entry);
}

void log_event(nb::handle self, nb::kwargs fields) {
    AuditLogger& lg = nb::cast<AuditLogger&>(self);
    if (!pyrt::truthy(lg.enabled)) return;
    nb::dict entry = entry_with_timestamp();
    for (auto [k, v] : fields) entry[k] = v;
    self.attr("_append")(entry);
}

nb::str describe_unserialisable(nb::handle value) {
    nb::handle type((PyObject*)Py_TYPE(value.ptr()));
    std::string name = pyrt::str(type.attr("__name__"));
    // Raw media (audio, video, images) is described by its size only: the
    // log must not turn into a store of what users sent.
    if (PyBytes_Check(value.ptr()) || PyByteArray_Check(value.ptr()) || PyMemoryView_Check(value.ptr())) {
        Py_ssize_t size = -1;
        if (PyMemoryView_Check(value.ptr())) {
            PyObject* nbytes = PyObject_GetAttrString(value.ptr(), "nbytes");  // fails once released
            if (nbytes) {
                size = PyLong_AsSsize_t(nbytes);
                Py_DECREF(nbytes);
            }
        } else {
            size = PyObject_Length(value.ptr());
        }
        if (size >= 0) return pyrt::to_str("<" + name + ": " + std::to_string(size) + " bytes>");
        PyErr_Clear();
    }
    return pyrt::to_str("<" + name + " object>");
}

nb::object get_default_logger(nb::handle enabled) {
    nb::object mod = pyrt::import(kModuleName);
    nb::object current = mod.attr("_default_logger");
    if (!current.is_none()) return current;
    nb::object created = mod.attr("AuditLogger")("enabled"_a = enabled);
    mod.attr("_default_logger") = created;
    return created;
}

}  // namespace audit
