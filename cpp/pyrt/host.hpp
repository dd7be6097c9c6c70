// Host semantics for C++ code that lives inside the interpreter: the truth test,
// attribute reads with defaults, errors, module globals read at use time,
// exception classes, plain records, logging and printing.
#pragma once

// pyrt lives in one shared library for every module; its symbols stay visible
// even though they take nanobind types, which are hidden by default.
#ifndef PYRT_VISIBLE
#define PYRT_VISIBLE __attribute__((visibility("default")))
#endif

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

namespace pyrt PYRT_VISIBLE {
namespace nb = nanobind;

// Imports the runtime module that owns the shared coroutine type.  Every
// extension module calls this first (PYRT_MODULE does it).
void ensure_runtime();

// --- errors ----------------------------------------------------------------
// Takes the pending Python error as a normalised exception instance (clears it).
nb::object take_error();
// Raises a Python exception instance as a C++ nb::python_error.
[[noreturn]] void raise_instance(nb::handle exc);
// Builds an instance of `type` from `args` and raises it.
template <class... A>
[[noreturn]] void raise(nb::handle type, A&&... args) {
    nb::object e = type(std::forward<A>(args)...);
    raise_instance(e);
}
// Inside `catch (...)`: when the active exception is an ordinary error (the
// host's Exception family, or any C++ exception) return it as a Python
// exception instance; anything else (CancelledError, KeyboardInterrupt,
// SystemExit, GeneratorExit) is rethrown.
nb::object catch_ordinary();
// The exception instance held by a python_error (normalised).
nb::object exception_of(const nb::python_error& e);
// Converts any captured exception to a Python exception instance.
nb::object as_exception(std::exception_ptr e);
// True when `exc` (an instance) is of the Exception family.
bool is_ordinary(nb::handle exc);
// str(exc) and type(exc).__name__.
std::string error_text(nb::handle exc);
std::string error_type(nb::handle exc);

// getattr(o, name, nullptr) that tells a missing attribute (0, *out null) from
// a failing lookup (-1, error set).
int PyObject_GetOptionalAttrString_compat(PyObject* o, const char* name, PyObject** out);

// --- host semantics --------------------------------------------------------
// NOTE for bindings: nanobind rejects None for an nb::object parameter unless
// the argument is declared with nb::arg("name").none(); declare every
// parameter that may receive None that way.
// `bool(o)`; an error raised by __bool__/__len__ propagates.
bool truthy(nb::handle o);
// getattr(o, name, dflt): only AttributeError means absent.
nb::object getattr_or(nb::handle o, const char* name, nb::handle dflt);
// hasattr(o, name): only AttributeError means absent, other errors propagate.
bool hasattr(nb::handle o, const char* name);
std::string str(nb::handle o);
std::string repr(nb::handle o);
// UTF-8 of a str.  Lone surrogates: Replace writes "?" (as encode(errors="replace")),
// Pass writes them through as encode(errors="surrogatepass") does.
enum class Surrogates { Replace, Pass };
std::string utf8(nb::handle s, Surrogates mode = Surrogates::Replace);
// Python str from UTF-8 (invalid bytes replaced).
nb::str to_str(std::string_view s);

// Module attribute read at the moment of use (so tests can patch it).
nb::object module_global(const char* module, const char* name);
nb::object import(const char* module);

// --- exception classes -----------------------------------------------------
// A new Python exception class `name` deriving from `base`, with __module__ set
// to the module's name, added to the module.  `init` (optional) becomes __init__.
nb::object new_exception(nb::module_& m, const char* name, nb::handle base,
                         const char* doc = nullptr);

// --- records ---------------------------------------------------------------
// Plain records are the host's dataclasses: fields in order, positional and
// keyword construction, defaults (a fresh one per instance for factories),
// mutable attributes, field-wise ==, and the host's repr.
struct Field {
    enum Kind { Required, Value, Factory };
    const char* name;
    Kind kind = Required;
    nb::object value;  // default value, or the factory
};
inline Field req(const char* name) { return {name, Field::Required, {}}; }
inline Field opt(const char* name, nb::object value) { return {name, Field::Value, std::move(value)}; }
// A fresh default per instance: the factory is called for each record.
inline Field fresh(const char* name, nb::object factory) { return {name, Field::Factory, std::move(factory)}; }
inline Field fresh_list(const char* name) { return fresh(name, nb::borrow((PyObject*)&PyList_Type)); }
inline Field fresh_dict(const char* name) { return fresh(name, nb::borrow((PyObject*)&PyDict_Type)); }
nb::object make_record(nb::module_& m, const char* name, std::initializer_list<Field> fields,
                       const char* doc = nullptr);

// --- logging and printing ----------------------------------------------------
enum Level { DEBUG = 10, INFO = 20, WARNING = 30, ERROR = 40, CRITICAL = 50 };

// One per module, bound to logging.getLogger(<import name>).  The %-format and
// its arguments are handed to the host's logging unchanged.
class Logger {
public:
    explicit Logger(const char* name) : name_(name) {}
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    nb::handle get();
    bool enabled(int level) { return nb::cast<bool>(get().attr("isEnabledFor")(level)); }

    template <class... A>
    void log(int level, const char* fmt, A&&... args) {
        nb::handle lg = get();
        if (!nb::cast<bool>(lg.attr("isEnabledFor")(level))) return;
        lg.attr("log")(level, fmt, std::forward<A>(args)...);
    }
    template <class... A> void debug(const char* f, A&&... a) { log(DEBUG, f, std::forward<A>(a)...); }
    template <class... A> void info(const char* f, A&&... a) { log(INFO, f, std::forward<A>(a)...); }
    template <class... A> void warning(const char* f, A&&... a) { log(WARNING, f, std::forward<A>(a)...); }
    template <class... A> void error(const char* f, A&&... a) { log(ERROR, f, std::forward<A>(a)...); }

    const std::string& name() const { return name_; }

private:
    std::string name_;
    PyObject* logger_ = nullptr;  // kept for the life of the process
};

// print(*args) through the host's print, so sys.stdout redirection works.
template <class... A>
void print(A&&... args) {
    nb::module_::import_("builtins").attr("print")(std::forward<A>(args)...);
}

}  // namespace pyrt

// Defines an extension module whose first act is to load the shared runtime.
#define PYRT_MODULE(name, m)                                       \
    static void pyrt_module_body_##name(::nanobind::module_& m);   \
    NB_MODULE(name, m) {                                           \
        ::pyrt::ensure_runtime();                                  \
        pyrt_module_body_##name(m);                                \
    }                                                              \
    static void pyrt_module_body_##name(::nanobind::module_& m)
