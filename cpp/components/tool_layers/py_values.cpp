// Conversion between the host's objects and bounded Values.
#include "components/tool_layers/py_values.hpp"

#include <string>

#include "pyrt/host.hpp"

namespace tools {

namespace {

// The static is set on the first call and owns the released reference. Callers get a borrowed
// pointer and must not release it.
PyObject* mapping_abc() {
    static PyObject* m = nb::object(pyrt::import("collections.abc").attr("Mapping")).release().ptr();  // kept for the process
    return m;
}

// Lone surrogates are legal in a Python string but have no UTF-8 form, so they are replaced
// instead of failing the conversion.
std::string utf8_of(nb::handle s) { return pyrt::utf8(s, pyrt::Surrogates::Replace); }

// Every object visited spends one node; once none are left, the value becomes null. The depth
// limit bounds the recursion, which also ends containers that contain themselves.
Value convert(nb::handle obj, Budget& budget, std::size_t depth) {
    if (!budget.take_node()) return Value(nullptr);
    PyObject* o = obj.ptr();
    if (o == Py_None) return Value(nullptr);
    // Python's bool is a subclass of int, so the integer test would otherwise turn True into 1.
    if (PyBool_Check(o)) return Value(o == Py_True);
    if (PyLong_Check(o)) {
        int overflow = 0;
        long long v = PyLong_AsLongLongAndOverflow(o, &overflow);
        // A result of -1 can be a real value, an error or an overflow; only a pending exception
        // means an error. An integer outside the 64-bit range, such as 2 to the power 63, is kept
        // as its decimal text.
        if (v == -1 && PyErr_Occurred()) throw nb::python_error();
        if (overflow) return Value(budget.take_text(pyrt::str(obj)));
        return Value(v);
    }
    if (PyFloat_Check(o)) return Value(PyFloat_AS_DOUBLE(o));
    if (PyUnicode_Check(o)) return Value(budget.take_text(utf8_of(obj)));
    if (PyBytes_Check(o) || PyByteArray_Check(o)) {
        const char* data = PyBytes_Check(o) ? PyBytes_AS_STRING(o) : PyByteArray_AS_STRING(o);
        Py_ssize_t n = PyBytes_Check(o) ? PyBytes_GET_SIZE(o) : PyByteArray_GET_SIZE(o);
        std::string_view raw(data, std::size_t(n));
        // Cutting before decoding avoids decoding a huge buffer whole. A character split by the
        // cut is handled by "replace".
        raw = raw.substr(0, std::min(raw.size(), budget.limits.max_string_bytes * 2));
        nb::object text = nb::steal(PyUnicode_DecodeUTF8(raw.data(), Py_ssize_t(raw.size()), "replace"));
        if (!text.is_valid()) throw nb::python_error();
        return Value(budget.take_text(utf8_of(text)));
    }
    bool is_map = PyDict_Check(o);
    if (!is_map) {
        // The check can run Python code and fail, hence the separate test for a negative result.
        int r = PyObject_IsInstance(o, mapping_abc());
        if (r < 0) throw nb::python_error();
        is_map = r == 1;
    }
    bool is_seq = !is_map && (PyList_Check(o) || PyTuple_Check(o) || PyAnySet_Check(o));
    if (is_map || is_seq) {
        if (depth >= budget.limits.max_depth) {
            budget.truncated = true;
            return Value(nullptr);
        }
        if (is_map) {
            Value out = Value::object();
            nb::object items = PyDict_Check(o) ? nb::borrow(o) : nb::object(obj.attr("items")());
            if (PyDict_Check(o)) {
                PyObject *k, *v;
                Py_ssize_t pos = 0;
                while (PyDict_Next(o, &pos, &k, &v)) {
                    // Tested before the key is read, so a full budget ends the loop at once and
                    // marks the result as truncated.
                    if (budget.nodes >= budget.limits.max_nodes) { budget.truncated = true; break; }
                    std::string key = budget.take_text(PyUnicode_Check(k) ? utf8_of(k) : pyrt::str(k));
                    nb::object hold_v = nb::borrow(v);  // the value may be dropped by code run during conversion
                    // Keys become text, so the keys 1 and "1" meet in one entry and the later
                    // value wins.
                    out[key] = convert(hold_v, budget, depth + 1);
                }
            } else {
                for (nb::handle item : items) {
                    if (budget.nodes >= budget.limits.max_nodes) { budget.truncated = true; break; }
                    nb::object k = item[0];
                    std::string key = budget.take_text(PyUnicode_Check(k.ptr()) ? utf8_of(k) : pyrt::str(k));
                    out[key] = convert(item[1], budget, depth + 1);
                }
            }
            return out;
        }
        Value out = Value::array();
        // Sets have no index access, so they are copied into a list first; lists and tuples are
        // read in place.
        nb::object seq = (PyList_Check(o) || PyTuple_Check(o)) ? nb::borrow(o) : nb::object(nb::handle((PyObject*)&PyList_Type)(obj));
        Py_ssize_t n = PySequence_Size(seq.ptr());
        if (n < 0) throw nb::python_error();
        for (Py_ssize_t i = 0; i < n; ++i) {
            if (budget.nodes >= budget.limits.max_nodes) { budget.truncated = true; break; }
            // The length was taken before the loop. If code run during conversion shortens the
            // list, this fetch fails and the error is raised to the caller.
            nb::object item = nb::steal(PySequence_GetItem(seq.ptr(), i));
            if (!item.is_valid()) throw nb::python_error();
            out.push_back(convert(item, budget, depth + 1));
        }
        return out;
    }
    return Value(budget.take_text(pyrt::str(obj)));
}

}  // namespace

Value to_value(nb::handle obj, Budget& budget) { return convert(obj, budget, 0); }

nb::object to_py(const Value& v) {
    switch (v.type()) {
        case Value::value_t::null: return nb::none();
        case Value::value_t::boolean: return nb::bool_(v.get<bool>());
        case Value::value_t::number_integer: return nb::int_(v.get<long long>());
        // Unsigned values have their own case because they can exceed the largest signed 64-bit
        // integer.
        case Value::value_t::number_unsigned: return nb::steal(PyLong_FromUnsignedLongLong(v.get<unsigned long long>()));
        case Value::value_t::number_float: return nb::float_(v.get<double>());
        case Value::value_t::string: return pyrt::to_str(v.get_ref<const std::string&>());
        case Value::value_t::array: {
            nb::list out;
            for (const Value& x : v) out.append(to_py(x));
            return out;
        }
        case Value::value_t::object: {
            nb::dict out;
            for (auto it = v.begin(); it != v.end(); ++it) out[pyrt::to_str(it.key())] = to_py(it.value());
            return out;
        }
        default: return nb::none();
    }
}

}  // namespace tools
