// Bindings of the time-to-live result cache.
#include <nanobind/nanobind.h>

#include "pyrt/host.hpp"
#include "ttl_cache.hpp"

namespace nb = nanobind;
using namespace nb::literals;
using result_cache::TTLCache;

namespace {

// Visits the type, the stored values and the timer, so a cached value that refers back to the
// cache can be collected. An instance whose constructor has not finished has no C++ part to visit.
int cache_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(Py_TYPE(self));
    if (!nb::inst_ready(self)) return 0;
    return nb::inst_ptr<TTLCache>(self)->traverse(visit, arg);
}

// Breaks such cycles by emptying the cache and dropping the timer.
int cache_clear(PyObject* self) {
    if (nb::inst_ready(self)) nb::inst_ptr<TTLCache>(self)->release_all();
    return 0;
}

PyType_Slot cache_slots[] = {{Py_tp_traverse, (void*)cache_traverse}, {Py_tp_clear, (void*)cache_clear}, {0, nullptr}};

}  // namespace

PYRT_MODULE(result_cache, m) {
    m.doc() = "Time-to-live cache with a bounded number of entries (least recently used leaves first).";

    // .none() lets None through to the methods: as a key it gives the TypeError of key_bytes,
    // except in a membership test, which answers False. A stored None is a real value, so get with
    // the default cannot tell it from a miss; __getitem__ can, as it raises KeyError.
    nb::class_<TTLCache>(m, "TTLCache", nb::type_slots(cache_slots),
                         "TTLCache(maxsize, ttl, timer=None): at most `maxsize` entries, each living `ttl`\n"
                         "seconds from its storing, measured on `timer` (default: a monotonic clock).")
        .def(nb::init<Py_ssize_t, double, nb::object>(), "maxsize"_a, "ttl"_a, "timer"_a.none() = nb::none())
        .def("get", &TTLCache::get, "key"_a.none(), "default"_a.none() = nb::none(),
             "The live value stored under `key`, else `default`.")
        .def("__getitem__", &TTLCache::getitem, "key"_a.none())
        .def("__setitem__", &TTLCache::setitem, "key"_a.none(), "value"_a.none())
        .def("__delitem__", &TTLCache::delitem, "key"_a.none())
        .def("__contains__", &TTLCache::contains, "key"_a.none())
        .def("__len__", &TTLCache::size)
        .def("clear", &TTLCache::clear, "Removes every entry.")
        .def_prop_ro("maxsize", &TTLCache::maxsize)
        .def_prop_ro("ttl", &TTLCache::ttl)
        .def_prop_ro("timer", &TTLCache::timer);
}
