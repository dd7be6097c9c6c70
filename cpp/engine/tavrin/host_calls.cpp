// Small helpers over the host interpreter shared by the facade's files.
#include <ctime>

#include "engine/tavrin/facade.hpp"

namespace tavrin {

pyrt::Logger& logger() {
    static pyrt::Logger* lg = new pyrt::Logger(kModule);  // lives for the process
    return *lg;
}

// Created on first use and never freed, so the class pointers it holds stay readable until the
// process ends. define_fallback fills in the fallback's entries.
Names& names() {
    static Names* n = new Names();
    return *n;
}

nb::object asyncio() { return nb::module_::import_("asyncio"); }
nb::object builtins() { return nb::module_::import_("builtins"); }

nb::object module_attr(const char* name) { return h(names().module).attr(name); }

// Returns the innermost module: "a.b" gives b, not the package a.
nb::object import_module(const std::string& name) {
    return nb::module_::import_("importlib").attr("import_module")(name);
}

namespace {

// The ImportError the host's `from <mod> import <name>` raises when the name
// is missing: its text names the module's file, or "unknown location".
[[noreturn]] void raise_missing_name(nb::handle mod, const char* name) {
    nb::object mod_name = pyrt::getattr_or(mod, "__name__", nb::none());
    nb::object shown = PyUnicode_Check(mod_name.ptr()) ? mod_name : nb::object(nb::str("<unknown module name>"));
    nb::object where;
    if (PyModule_Check(mod.ptr())) {
        PyObject* file = PyModule_GetFilenameObject(mod.ptr());
        // A module without a file makes the lookup fail with an error set. It has to be cleared,
        // because further host calls must not run with an error pending.
        if (file) where = nb::steal(file);
        else PyErr_Clear();
    }
    nb::str wanted(name);
    nb::object message;
    nb::object path = nb::none();
    if (!where.is_valid() || !PyUnicode_Check(where.ptr())) {
        message = nb::steal(PyUnicode_FromFormat("cannot import name %R from %R (unknown location)", wanted.ptr(),
                                                 shown.ptr()));
    } else {
        nb::object spec = pyrt::getattr_or(mod, "__spec__", nb::none());
        bool initializing = !spec.is_none() && pyrt::truthy(pyrt::getattr_or(spec, "_initializing", nb::bool_(false)));
        const char* fmt = initializing ? "cannot import name %R from partially initialized module %R "
                                         "(most likely due to a circular import) (%S)"
                                       : "cannot import name %R from %R (%S)";
        message = nb::steal(PyUnicode_FromFormat(fmt, wanted.ptr(), shown.ptr(), where.ptr()));
        path = where;
    }
    // A failed format call returns null with the host's error already set, and this passes that
    // error on.
    if (!message.is_valid()) throw nb::python_error();
    // As in the host, the error's `name` is the module's name, not the name that was asked for.
    // `path` stays None when the location is unknown.
    nb::object error = nb::handle(PyExc_ImportError)(message, nb::arg("name") = mod_name, nb::arg("path") = path);
    pyrt::raise_instance(error);
}

}  // namespace

// Tries the attribute first, then an already loaded submodule, and raises ImportError if neither
// exists. component_step and catch_import_error rely on that type to tell "not installed" from
// "broken".
nb::object import_from(const std::string& module, const char* name) {
    nb::object mod = import_module(module);
    PyObject* out = nullptr;
    // Returns 1 with a new reference, 0 when the attribute is absent and a negative value on any
    // other error, so absence needs no exception.
    int r = pyrt::PyObject_GetOptionalAttrString_compat(mod.ptr(), name, &out);
    if (r < 0) throw nb::python_error();
    if (r == 1) return nb::steal(out);
    // As the host does: a submodule of that name already loaded also counts.
    nb::object mod_name = pyrt::getattr_or(mod, "__name__", nb::none());
    if (PyUnicode_Check(mod_name.ptr())) {
        nb::object full = concat(concat(mod_name, nb::str(".")), nb::str(name));
        // Only looks in the table of loaded modules and imports nothing: for module "pkg" and name
        // "sub" the key is "pkg.sub".
        nb::object loaded = nb::module_::import_("sys").attr("modules").attr("get")(full);
        if (!loaded.is_none()) return loaded;
    }
    raise_missing_name(mod, name);
}

// The check can itself run host code and raise, so a negative result becomes an exception instead
// of reading as false.
bool is_instance(nb::handle obj, PyObject* type) {
    int r = PyObject_IsInstance(obj.ptr(), type);
    if (r < 0) throw nb::python_error();
    return r == 1;
}

// On a dict this tests the keys, so a key whose value is None still counts as present.
bool has_key(nb::handle map, const char* key) {
    int r = PySequence_Contains(map.ptr(), nb::str(key).ptr());
    if (r < 0) throw nb::python_error();
    return r == 1;
}

nb::str text_of(nb::handle o) { return nb::str(o); }

// Both sides must already be text, as the host does not convert on addition; pass other values
// through text_of or use join_text.
nb::object concat(nb::handle a, nb::handle b) {
    PyObject* r = PyNumber_Add(a.ptr(), b.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// Takes any mix of objects and converts those that are not text. The handles own nothing, but
// temporaries written inside the call's braces live until the statement ends, so whole(s) can be
// passed inline.
nb::str join_text(std::initializer_list<nb::handle> parts) {
    nb::list items;
    for (nb::handle p : parts) items.append(PyUnicode_Check(p.ptr()) ? nb::borrow(p) : nb::object(nb::str(p)));
    return nb::borrow<nb::str>(nb::str("").attr("join")(items));
}

nb::object call_kw(nb::handle cls, nb::dict kw) {
    PyObject* args = PyTuple_New(0);
    if (!args) throw nb::python_error();
    PyObject* r = PyObject_Call(cls.ptr(), args, kw.ptr());
    // Released before the result is checked, so the empty tuple is not leaked when the call fails.
    Py_DECREF(args);
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// For a dict this gives the keys in insertion order, which so_statistics and so_analyze use for
// their component lists.
nb::list list_of(nb::handle iterable) {
    PyObject* r = PySequence_List(iterable.ptr());
    if (!r) throw nb::python_error();
    return nb::steal<nb::list>(r);
}

// A shallow copy: the new dict has its own entries but shares the values with the original.
nb::dict dict_copy(nb::handle mapping) {
    return nb::borrow<nb::dict>(nb::handle((PyObject*)&PyDict_Type)(mapping));
}

// Seconds since the Unix epoch with the fraction kept: 12 s and 500000000 ns give 12.5.
double wall_clock() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

// Does not follow changes to the system time. Its zero point is arbitrary, so only the difference
// between two readings means anything.
double monotonic_clock() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

// Builds the class by calling the host's `type` with a single base. Setting __module__ makes the
// class report this module and not whichever code happened to be running. The module keeps its own
// reference to the class, and methods are attached afterwards with add_method.
nb::object make_class(nb::module_& m, const char* name, nb::handle base, const char* doc) {
    nb::dict ns;
    ns["__module__"] = m.attr("__name__");
    ns["__qualname__"] = name;
    if (doc) ns["__doc__"] = doc;
    nb::object cls = nb::handle((PyObject*)&PyType_Type)(name, nb::make_tuple(base), ns);
    m.attr(name) = cls;
    return cls;
}

}  // namespace tavrin
