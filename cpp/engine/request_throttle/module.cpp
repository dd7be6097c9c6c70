// Bindings of the asynchronous request throttle.
#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"
#include "throttler.hpp"

namespace nb = nanobind;
using namespace nb::literals;
using request_throttle::Throttler;

namespace {

// An instance of a heap type holds a reference to its type, so the type is visited too. The
// collector can run before the constructor has finished; inst_ready keeps it from reading a C++
// object that does not exist yet.
int throttler_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(Py_TYPE(self));
    if (!nb::inst_ready(self)) return 0;
    return nb::inst_ptr<Throttler>(self)->traverse(visit, arg);
}

// Drops only the timer, the one Python reference held; the reserved times stay in the window.
int throttler_clear(PyObject* self) {
    if (nb::inst_ready(self)) nb::inst_ptr<Throttler>(self)->release_all();
    return 0;
}

// Without these slots a timer that refers back to its throttler would form a cycle that is never
// freed.
PyType_Slot throttler_slots[] = {
    {Py_tp_traverse, (void*)throttler_traverse}, {Py_tp_clear, (void*)throttler_clear}, {0, nullptr}};

}  // namespace

PYRT_MODULE(request_throttle, m) {
    m.doc() = "Asynchronous request throttle: at most `rate_limit` entries per `period` seconds.";

    // acquire and __aenter__ take self as an object, so the coroutine owns a reference and the
    // Throttler outlives every wait. __aexit__ yields None, so an exception raised in the body is
    // not suppressed.
    nb::class_<Throttler>(m, "Throttler", nb::type_slots(throttler_slots),
                          "Throttler(rate_limit, period=60.0, timer=None): `async with` waits until one more\n"
                          "entry fits into every span of `period` seconds; leaving does nothing.  Callers are\n"
                          "admitted in the order they arrive, from any thread or event loop.")
        .def(nb::init<Py_ssize_t, double, nb::object>(), "rate_limit"_a, "period"_a = 60.0,
             "timer"_a.none() = nb::none())
        .def(
            "acquire", [](nb::object self) { return pyrt::spawn(request_throttle::acquire(self)); },
            "Waits (without blocking the event loop) until the throttle admits one more entry.")
        .def("__aenter__", [](nb::object self) { return pyrt::spawn(request_throttle::acquire(self)); })
        .def(
            "__aexit__", [](nb::object, nb::handle, nb::handle, nb::handle) { return pyrt::ready(nb::none()); },
            "exc_type"_a.none(), "exc"_a.none(), "tb"_a.none())
        .def_prop_ro("rate_limit", &Throttler::rate_limit)
        .def_prop_ro("period", &Throttler::period)
        .def_prop_ro("timer", &Throttler::timer);
}
