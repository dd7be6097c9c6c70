/*
 * Converts errors between the interpreter's pending error, C++ exceptions and plain Python
 * exception instances, and wraps common CPython calls so that a failure leaves as a C++ exception.
 * Captured C++ exceptions go through as_exception, which catch_ordinary builds on. The text
 * helpers str, repr and error_text end in utf8, and the attribute helpers share one lookup that
 * separates absent from failed. The class builders create a Python class and also store it on the
 * given module. The code works on Python objects throughout, so callers must hold the GIL.
 */
#include "pyrt/host.hpp"

#include <string>

namespace pyrt PYRT_VISIBLE {

using namespace nb::literals;

void ensure_runtime() {
    static bool loaded = false;
    if (loaded) return;
    nb::module_::import_("quelora_tavrin_selfhost._pyrt");
    // Set only after the import has returned: an import that throws leaves the flag false, and the
    // next call tries again.
    loaded = true;
}

// Returns None when no error is pending, so callers must allow for that. PyErr_Fetch hands over
// three owned references: type and traceback are dropped here, and the one to the value passes to
// the result.
nb::object take_error() {
    PyObject *type = nullptr, *value = nullptr, *tb = nullptr;
    PyErr_Fetch(&type, &value, &tb);
    if (!type) return nb::none();
    PyErr_NormalizeException(&type, &value, &tb);
    // Normalising does not attach the traceback to the instance; without this step it would be
    // lost when tb is released below.
    if (tb && value) PyException_SetTraceback(value, tb);
    Py_XDECREF(type);
    Py_XDECREF(tb);
    return nb::steal(value);
}

// `exc` must be an exception instance, because its type is taken from the object itself. The error
// has to be pending before the throw, since nb::python_error picks it up from the interpreter when
// constructed.
void raise_instance(nb::handle exc) {
    PyErr_SetObject((PyObject*)Py_TYPE(exc.ptr()), exc.ptr());
    throw nb::python_error();
}

namespace {
nb::object builtin_instance(PyObject* type, const char* what) {
    return nb::steal(PyObject_CallOneArg(type, nb::str(what).ptr()));
}
}  // namespace

nb::object exception_of(const nb::python_error& e) {
#if PY_VERSION_HEX >= 0x030C0000
    return nb::borrow(e.value());
#else
    // Before 3.12 the error may still be unnormalised (type plus raw value).
    PyObject* t = e.type().inc_ref().ptr();
    // PyErr_NormalizeException may replace the references it is given, so it works on extra ones
    // and `e` keeps its own.
    PyObject* v = nb::handle(e.value()).inc_ref().ptr();
    PyObject* tb = nb::handle(e.traceback()).inc_ref().ptr();
    PyErr_NormalizeException(&t, &v, &tb);
    if (tb && v) PyException_SetTraceback(v, tb);
    Py_XDECREF(t);
    Py_XDECREF(tb);
    return nb::steal(v);
#endif
}

// `ep` must not be null. Handler order matters: the specific types derive from std::exception, so
// its handler has to come after them. For example, std::out_of_range("x") becomes IndexError("x"),
// while a std::logic_error falls through to RuntimeError.
nb::object as_exception(std::exception_ptr ep) {
    try {
        std::rethrow_exception(ep);
    } catch (nb::python_error& e) {
        return exception_of(e);
    } catch (nb::builtin_exception& e) {
        PyObject* t = PyExc_RuntimeError;
        switch (e.type()) {
            case nb::exception_type::type_error: t = PyExc_TypeError; break;
            case nb::exception_type::value_error: t = PyExc_ValueError; break;
            case nb::exception_type::key_error: t = PyExc_KeyError; break;
            case nb::exception_type::index_error: t = PyExc_IndexError; break;
            case nb::exception_type::attribute_error: t = PyExc_AttributeError; break;
            case nb::exception_type::stop_iteration: t = PyExc_StopIteration; break;
            case nb::exception_type::buffer_error: t = PyExc_BufferError; break;
            default: break;
        }
        return builtin_instance(t, e.what());
    } catch (std::bad_alloc&) {
        return nb::steal(PyObject_CallNoArgs(PyExc_MemoryError));
    } catch (std::out_of_range& e) {
        return builtin_instance(PyExc_IndexError, e.what());
    } catch (std::invalid_argument& e) {
        return builtin_instance(PyExc_ValueError, e.what());
    } catch (std::exception& e) {
        return builtin_instance(PyExc_RuntimeError, e.what());
    } catch (...) {
        return builtin_instance(PyExc_RuntimeError, "unknown C++ error");
    }
}

nb::object catch_ordinary() {
    std::exception_ptr ep = std::current_exception();
    nb::object exc = as_exception(ep);
    // Rethrows the captured exception, not the converted instance, so outer handlers still see the
    // original C++ type.
    if (!is_ordinary(exc)) std::rethrow_exception(ep);
    return exc;
}

bool is_ordinary(nb::handle exc) { return PyErr_GivenExceptionMatches(exc.ptr(), PyExc_Exception) != 0; }

std::string error_text(nb::handle exc) { return str(exc); }

std::string error_type(nb::handle exc) {
    return nb::cast<std::string>(nb::handle((PyObject*)Py_TYPE(exc.ptr())).attr("__name__"));
}

// On 1 the caller owns a new reference in *out; on 0 and -1 *out is null.
int PyObject_GetOptionalAttrString_compat(PyObject* o, const char* name, PyObject** out) {
    *out = PyObject_GetAttrString(o, name);
    if (*out) return 1;
    if (PyErr_ExceptionMatches(PyExc_AttributeError)) {
        PyErr_Clear();
        return 0;
    }
    return -1;
}

bool truthy(nb::handle o) {
    int r = PyObject_IsTrue(o.ptr());
    if (r < 0) throw nb::python_error();
    return r == 1;
}

// A property whose getter raises AttributeError counts as absent and yields `dflt`; one that
// raises ValueError propagates.
nb::object getattr_or(nb::handle o, const char* name, nb::handle dflt) {
    PyObject* out = nullptr;
    int r = PyObject_GetOptionalAttrString_compat(o.ptr(), name, &out);
    if (r < 0) throw nb::python_error();
    if (r == 0) return nb::borrow(dflt);
    return nb::steal(out);
}

bool hasattr(nb::handle o, const char* name) {
    PyObject* out = nullptr;
    int r = PyObject_GetOptionalAttrString_compat(o.ptr(), name, &out);
    if (r < 0) throw nb::python_error();
    // The lookup returned an owned reference that would leak here; it is null when the attribute
    // is missing.
    Py_XDECREF(out);
    return r == 1;
}

std::string str(nb::handle o) { return utf8(nb::str(o)); }

std::string repr(nb::handle o) {
    PyObject* r = PyObject_Repr(o.ptr());
    if (!r) throw nb::python_error();
    return utf8(nb::steal(r));
}

// The strict encoder is tried first and fails on lone surrogates; only then does `mode` matter.
// For "a" followed by U+D800, Replace gives "a?" and Pass gives the bytes 61 ED A0 80. Lengths are
// explicit, so embedded NULs survive.
std::string utf8(nb::handle s, Surrogates mode) {
    if (!PyUnicode_Check(s.ptr())) throw nb::type_error("expected str");
    Py_ssize_t n = 0;
    const char* p = PyUnicode_AsUTF8AndSize(s.ptr(), &n);
    if (p) return std::string(p, (size_t)n);
    PyErr_Clear();
    const char* errors = mode == Surrogates::Replace ? "replace" : "surrogatepass";
    PyObject* b = PyUnicode_AsEncodedString(s.ptr(), "utf-8", errors);
    if (!b) throw nb::python_error();
    std::string out(PyBytes_AS_STRING(b), (size_t)PyBytes_GET_SIZE(b));
    Py_DECREF(b);
    return out;
}

nb::str to_str(std::string_view s) {
    PyObject* r = PyUnicode_DecodeUTF8(s.data(), (Py_ssize_t)s.size(), "replace");
    if (!r) throw nb::python_error();
    return nb::steal<nb::str>(r);
}

nb::object import(const char* module) { return nb::module_::import_(module); }

nb::object module_global(const char* module, const char* name) {
    return nb::module_::import_(module).attr(name);
}

nb::object new_exception(nb::module_& m, const char* name, nb::handle base, const char* doc) {
    nb::dict ns;
    ns["__module__"] = m.attr("__name__");
    if (doc) ns["__doc__"] = doc;
    nb::object cls = nb::handle((PyObject*)&PyType_Type)(name, nb::make_tuple(base), ns);
    m.attr(name) = cls;
    return cls;
}

// Turns each Field into a (name, type, field) tuple for make_dataclass. Required fields must
// precede those with defaults, or dataclasses raises TypeError.
nb::object make_record(nb::module_& m, const char* name, std::initializer_list<Field> fields,
                       const char* doc) {
    nb::module_ dc = nb::module_::import_("dataclasses");
    nb::list spec;
    for (const Field& f : fields) {
        if (f.kind == Field::Required) {
            spec.append(nb::make_tuple(f.name, nb::str("typing.Any")));
        } else if (f.kind == Field::Value) {
            // This default object is shared by all instances. dataclasses rejects a list, dict or
            // set here, so those need a Factory field.
            spec.append(nb::make_tuple(f.name, nb::str("typing.Any"), dc.attr("field")("default"_a = f.value)));
        } else {
            spec.append(
                nb::make_tuple(f.name, nb::str("typing.Any"), dc.attr("field")("default_factory"_a = f.value)));
        }
    }
    nb::object cls = dc.attr("make_dataclass")(name, spec);
    cls.attr("__module__") = m.attr("__name__");
    if (doc) cls.attr("__doc__") = doc;
    m.attr(name) = cls;
    return cls;
}

nb::handle Logger::get() {
    if (!logger_) {
        nb::object lg = nb::module_::import_("logging").attr("getLogger")(name_);
        // release() gives up ownership without dropping the reference, so the raw pointer stays
        // valid. If the lookup throws, logger_ stays null and the next call retries.
        logger_ = lg.release().ptr();
    }
    return logger_;
}

}  // namespace pyrt
