// Small host-semantics helpers shared by the orchestrator's files.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <algorithm>
#include <unordered_map>

#include "core/digest.hpp"
#include "core/pyfmt.hpp"
#include "council.hpp"

namespace council {

// Wraps the Python C API so that lookups, comparisons, rounding and text building follow the
// host's rules, and turns a failed call into nb::python_error on the spot. Several helpers take a
// short path for exact built-in types and send other objects through the ordinary Python
// operation, so subclasses keep their own behaviour. Names given as literals share one cache of
// interned strings, and that cache and the looked-up builtins live as long as the process. Callers
// must hold the GIL when Python objects are involved.
double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

nb::object attr(nb::handle o, const Name& n) {
    PyObject* r = PyObject_GetAttr(o.ptr(), n.get().ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// The cache is keyed by address, not by text, so the pointer must refer to storage that lives and
// stays unchanged for the whole process. A reused buffer would return the name cached for its
// earlier content. The handle is borrowed from the cache.
nb::handle interned(const char* literal) {
    static std::unordered_map<const void*, PyObject*> cache;  // entries kept for the process
    auto it = cache.find(literal);
    if (it != cache.end()) return it->second;
    PyObject* s = PyUnicode_InternFromString(literal);
    if (!s) throw nb::python_error();
    cache.emplace(literal, s);
    return s;
}

nb::object attr(nb::handle o, const char* literal) {
    PyObject* r = PyObject_GetAttr(o.ptr(), interned(literal).ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// Lays the arguments out as vectorcall expects: positional values first, then keyword values in
// the order of the names tuple. The array holds borrowed references, so the caller's handles must
// stay alive until the call returns.
nb::object call_kw(nb::handle fn, std::initializer_list<nb::handle> positional, std::initializer_list<Kw> keywords) {
    constexpr std::size_t kMax = 16;
    if (positional.size() + keywords.size() > kMax) throw std::length_error("call_kw: too many arguments");
    PyObject* stack[kMax];
    std::size_t n = 0;
    for (nb::handle h : positional) stack[n++] = h.ptr();
    // Stays null without keywords, which vectorcall reads as no keyword arguments.
    nb::object names;
    if (keywords.size() > 0) {
        names = nb::steal(PyTuple_New((Py_ssize_t)keywords.size()));
        if (!names.is_valid()) throw nb::python_error();
        Py_ssize_t i = 0;
        for (const Kw& kw : keywords) {
            // PyTuple_SET_ITEM steals a reference, so the cached string needs one more or the
            // cache would lose its own.
            PyTuple_SET_ITEM(names.ptr(), i++, interned(kw.first).inc_ref().ptr());
            stack[n++] = kw.second.ptr();
        }
    }
    PyObject* r = PyObject_Vectorcall(fn.ptr(), stack, positional.size(), names.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

nb::object map_get(nb::handle m, const Name& key, nb::handle dflt) {
    // Only an exact dict is read directly; a subclass may override get and must go through it.
    if (PyDict_CheckExact(m.ptr())) {
        PyObject* v = PyDict_GetItemWithError(m.ptr(), key.get().ptr());
        if (v) return nb::borrow(v);
        // A null result means either a missing key or a failed lookup; only the error flag tells
        // them apart.
        if (PyErr_Occurred()) throw nb::python_error();
        return nb::borrow(dflt);
    }
    return m.attr("get")(key.get(), dflt);
}

void map_set(nb::handle m, const Name& key, nb::handle value) {
    if (PyObject_SetItem(m.ptr(), key.get().ptr(), value.ptr()) < 0) throw nb::python_error();
}

nb::object map_get(nb::handle m, const char* key, nb::handle dflt) {
    nb::handle k = interned(key);
    if (PyDict_CheckExact(m.ptr())) {
        PyObject* v = PyDict_GetItemWithError(m.ptr(), k.ptr());
        if (v) return nb::borrow(v);
        if (PyErr_Occurred()) throw nb::python_error();
        return nb::borrow(dflt);
    }
    return attr(m, "get")(k, dflt);
}

bool map_contains(nb::handle m, const char* key) {
    int r = PySequence_Contains(m.ptr(), interned(key).ptr());
    if (r < 0) throw nb::python_error();
    return r == 1;
}

void map_set(nb::handle m, const char* key, nb::handle value) {
    if (PyObject_SetItem(m.ptr(), interned(key).ptr(), value.ptr()) < 0) throw nb::python_error();
}

bool eq(nb::handle obj, const char* text) {
    // A str subclass may define its own equality, so it takes the rich comparison below.
    if (PyUnicode_CheckExact(obj.ptr())) {
        Py_ssize_t n = 0;
        const char* s = PyUnicode_AsUTF8AndSize(obj.ptr(), &n);
        if (!s) {  // lone surrogates: cannot equal an ASCII literal
            PyErr_Clear();
            return false;
        }
        return std::string_view(s, (size_t)n) == text;
    }
    nb::str t(text);
    int r = PyObject_RichCompareBool(obj.ptr(), t.ptr(), Py_EQ);
    if (r < 0) throw nb::python_error();
    return r == 1;
}

// A sequence shorter than n comes back whole, and a str is cut by code points, so no character is
// split.
nb::object head(nb::handle seq, Py_ssize_t n) {
    nb::object stop = nb::int_(n);
    PyObject* sl = PySlice_New(nullptr, stop.ptr(), nullptr);
    if (!sl) throw nb::python_error();
    PyObject* r = PyObject_GetItem(seq.ptr(), sl);
    // Released before the result is checked, so the error path does not leak the slice.
    Py_DECREF(sl);
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

Py_ssize_t length(nb::handle o) {
    Py_ssize_t n = PyObject_Length(o.ptr());
    if (n < 0) throw nb::python_error();
    return n;
}

// An empty string counts as blank. Strings are scanned in place without building a stripped copy,
// and the scan stops at the first character that is not white space.
bool is_blank(nb::handle text) {
    if (!PyUnicode_Check(text.ptr())) {
        nb::object s = text.attr("strip")();
        return length(s) == 0;
    }
    Py_ssize_t n = PyUnicode_GET_LENGTH(text.ptr());
    int kind = PyUnicode_KIND(text.ptr());
    const void* data = PyUnicode_DATA(text.ptr());
    for (Py_ssize_t i = 0; i < n; ++i)
        if (!Py_UNICODE_ISSPACE(PyUnicode_READ(kind, data, i))) return false;
    return true;
}

bool is_dict(nb::handle o) { return PyDict_Check(o.ptr()) != 0; }

bool is_mapping(nb::handle o) {
    if (PyDict_Check(o.ptr())) return true;
    // The reference is released into a plain pointer so that no destructor touches Python after
    // the interpreter has shut down.
    static PyObject* mapping = nb::object(nb::module_::import_("collections.abc").attr("Mapping")).release().ptr();
    int r = PyObject_IsInstance(o.ptr(), mapping);
    if (r < 0) throw nb::python_error();
    return r == 1;
}

static bool compare(nb::handle a, nb::handle b, int op) {
    int r = PyObject_RichCompareBool(a.ptr(), b.ptr(), op);
    if (r < 0) throw nb::python_error();
    return r == 1;
}
bool gt(nb::handle a, nb::handle b) { return compare(a, b, Py_GT); }
bool ge(nb::handle a, nb::handle b) { return compare(a, b, Py_GE); }

// The strict comparison keeps a on a tie, type included: for 1 and 1.0 the int 1 is returned.
nb::object max_obj(nb::handle a, nb::handle b) { return compare(b, a, Py_GT) ? nb::borrow(b) : nb::borrow(a); }
nb::object min_obj(nb::handle a, nb::handle b) { return compare(b, a, Py_LT) ? nb::borrow(b) : nb::borrow(a); }

nb::object str_of(nb::handle x) {
    PyObject* r = PyObject_Str(x.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

nb::object mul(nb::handle a, nb::handle b) {
    PyObject* r = PyNumber_Multiply(a.ptr(), b.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

double as_double(nb::handle o) {
    if (PyFloat_CheckExact(o.ptr())) return PyFloat_AS_DOUBLE(o.ptr());
    double v = PyFloat_AsDouble(o.ptr());
    // -1.0 is also a valid value, so it signals failure only together with a pending error.
    if (v == -1.0 && PyErr_Occurred()) throw nb::python_error();
    return v;
}

nb::object py_float(double v) { return nb::steal(PyFloat_FromDouble(v)); }

double py_round(double x, int n) { return core::py_round(x, n); }

nb::object round_obj(nb::handle x, int n) {
    // Exact floats skip the call into Python; other types go to the builtin round, which lets each
    // type choose its result.
    if (PyFloat_CheckExact(x.ptr())) return py_float(py_round(PyFloat_AS_DOUBLE(x.ptr()), n));
    static PyObject* builtin_round = nb::object(nb::module_::import_("builtins").attr("round")).release().ptr();
    return nb::handle(builtin_round)(x, n);
}

std::string fixed(double x, int n) { return core::fixed(x, n); }

std::string format(nb::handle x, const char* spec) {
    static PyObject* builtin_format = nb::object(nb::module_::import_("builtins").attr("format")).release().ptr();
    return pyrt::utf8(nb::handle(builtin_format)(x, spec));
}

Text& Text::operator<<(const char* s) {
    parts_.append(pyrt::to_str(s));
    return *this;
}

Text& Text::operator<<(const std::string& s) {
    parts_.append(pyrt::to_str(s));
    return *this;
}

// The text is taken at the moment of appending, so later changes to the object do not show.
Text& Text::operator<<(nb::handle o) {
    parts_.append(str_of(o));
    return *this;
}

// Joins all pieces in one step and leaves the list intact, so more can be appended afterwards.
nb::str Text::str() const {
    PyObject* empty = PyUnicode_FromStringAndSize("", 0);
    if (!empty) throw nb::python_error();
    PyObject* r = PyUnicode_Join(empty, parts_.ptr());
    Py_DECREF(empty);
    if (!r) throw nb::python_error();
    return nb::steal<nb::str>(r);
}

// Handles ASCII letters only; any other byte ends a word, so "qr2CODE" becomes "Qr2Code".
std::string title(std::string_view key) {
    std::string out(key);
    bool prev_letter = false;
    for (char& c : out) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter) {
            if (!prev_letter && c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
            if (prev_letter && c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
        }
        prev_letter = letter;
    }
    return out;
}

std::string uuid4_hex() { return core::uuid4_hex(); }

static std::tm local_now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Writes into the caller's struct instead of the static buffer that localtime shares between
    // threads.
    localtime_r(&t, &tm);
    return tm;
}

std::string local_timestamp() {
    std::tm tm = local_now();
    char buf[64];
    size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return std::string(buf, n);
}

int local_hour() { return local_now().tm_hour; }

std::string key_text(nb::handle o) {
    // Lone surrogates pass through, so two keys that differ only there stay apart.
    if (PyUnicode_Check(o.ptr())) return pyrt::utf8(o, pyrt::Surrogates::Pass);
    // The control byte in front keeps a non-string apart from real layer names: the int 5 becomes
    // \x01 followed by "5", not the key "5".
    std::string out(1, '\x01');
    out += pyrt::repr(o);
    return out;
}

// Reads the layers attribute anew on each call, so a map replaced on the instance takes effect at
// once.
nb::object layer_at(nb::handle self, const char* key) {
    nb::object layers = attr(self, "layers");
    PyObject* r = PyObject_GetItem(layers.ptr(), interned(key).ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

nb::object layer_get(nb::handle self, const char* key) { return map_get(attr(self, "layers"), key); }

nb::object weight_of(nb::handle self, const char* key) {
    nb::object weights = attr(self, "layer_weights");
    PyObject* r = PyObject_GetItem(weights.ptr(), interned(key).ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

}  // namespace council
