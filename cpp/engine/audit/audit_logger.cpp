#include "audit_logger.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>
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

std::string core_octal(unsigned mode) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0o%o", mode);
    return buf;
}

nb::object round4(nb::handle v) {
    return nb::module_::import_("builtins").attr("round")(v, 4);
}

nb::object meta_flag(nb::handle result, const char* key) {
    nb::object meta = pyrt::getattr_or(result, "metadata", nb::dict());
    return meta.attr("get")(key, false);
}

// Values nested deeper than this are cut: nothing a caller means to log is
// this deep, and the host's encoder would give up long before its own limit.
constexpr int kMaxDepth = 32;

// A copy of `value` that the host's json can always write as UTF-8: text
// that UTF-8 cannot encode (lone surrogates) escaped with backslashes, keys
// that are not text, numbers, booleans or null written as their text, a
// container met again inside itself replaced by "<cycle>" and anything nested
// beyond kMaxDepth by "<nested too deep>".  Other values pass unchanged (the
// encoder's fallback describes them).
nb::object loggable(nb::handle value, int depth, std::vector<PyObject*>& path);

nb::object loggable_text(nb::handle s) {
    Py_ssize_t n = 0;
    if (PyUnicode_AsUTF8AndSize(s.ptr(), &n)) return nb::borrow(s);
    PyErr_Clear();
    nb::object bytes = nb::steal(PyUnicode_AsEncodedString(s.ptr(), "utf-8", "backslashreplace"));
    if (!bytes.is_valid()) throw nb::python_error();
    return nb::steal(PyUnicode_DecodeUTF8(PyBytes_AS_STRING(bytes.ptr()), PyBytes_GET_SIZE(bytes.ptr()), "strict"));
}

nb::object loggable_key(nb::handle k) {
    if (PyUnicode_Check(k.ptr())) return loggable_text(k);
    if (k.is_none() || PyBool_Check(k.ptr()) || PyLong_Check(k.ptr()) || PyFloat_Check(k.ptr()))
        return nb::borrow(k);
    PyObject* s = PyObject_Str(k.ptr());
    if (!s) {
        if (!PyErr_ExceptionMatches(PyExc_Exception)) throw nb::python_error();
        PyErr_Clear();
        return describe_unserialisable(k);
    }
    return loggable_text(nb::steal(s));
}

nb::object loggable(nb::handle value, int depth, std::vector<PyObject*>& path) {
    PyObject* v = value.ptr();
    if (PyUnicode_Check(v)) return loggable_text(value);
    const bool mapping = PyDict_Check(v), sequence = PyList_Check(v) || PyTuple_Check(v);
    if (!mapping && !sequence) return nb::borrow(value);
    if (std::find(path.begin(), path.end(), v) != path.end()) return nb::str("<cycle>");
    if (depth >= kMaxDepth) return nb::str("<nested too deep>");
    path.push_back(v);
    nb::object out;
    if (mapping) {
        nb::dict d;
        PyObject *k, *item;
        nb::object snapshot = nb::steal(PyDict_Items(v));  // the walk may run code of the caller's objects
        if (!snapshot.is_valid()) throw nb::python_error();
        for (nb::handle pair : snapshot) {
            k = PyTuple_GET_ITEM(pair.ptr(), 0);
            item = PyTuple_GET_ITEM(pair.ptr(), 1);
            d[loggable_key(k)] = loggable(item, depth + 1, path);
        }
        out = d;
    } else {
        nb::list l;
        nb::object items = nb::steal(PySequence_List(v));
        if (!items.is_valid()) throw nb::python_error();
        for (nb::handle item : items) l.append(loggable(item, depth + 1, path));
        out = l;
    }
    path.pop_back();
    return out;
}

// The line of one record as UTF-8, without its line break.
std::string serialise(nb::handle entry) {
    nb::object text = nb::module_::import_("json").attr("dumps")(entry, "ensure_ascii"_a = false,
                                                                   "default"_a = fallback());
    Py_ssize_t n = 0;
    const char* p = PyUnicode_AsUTF8AndSize(text.ptr(), &n);
    if (!p) throw nb::python_error();
    return std::string(p, (size_t)n);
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
    // A record is never lost to a value the caller handed in: when the exact
    // form cannot be written (a lone surrogate, a key that is not text, a
    // cycle, nesting too deep for the encoder), the record is written again
    // from a loggable copy.
    std::string line;
    try {
        line = serialise(entry);
    } catch (nb::python_error& e) {
        if (!e.matches(PyExc_TypeError) && !e.matches(PyExc_ValueError) && !e.matches(PyExc_RecursionError))
            throw;  // UnicodeEncodeError is a ValueError
        std::vector<PyObject*> path;
        line = serialise(loggable(entry, 0, path));
    }
    line += '\n';
    std::string path = fs_bytes(log_path);
    FsError err;
    AppendNotes notes;
    {
        nb::gil_scoped_release unlocked;
        err = append_line(path, line, &notes);
    }
    if (notes.narrowed_from)
        logger.warning("AuditLogger: %s was readable or writable by others (mode %s); narrowed to 0600.", log_path,
                       pyrt::to_str(core_octal(notes.narrowed_from)));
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
