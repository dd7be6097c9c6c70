// TTLCache: the time-to-live result cache the facade keeps safe analyses in.
// Keys are texts (the facade's digests); values are kept as the very objects
// stored, so a hit returns the same object.
#pragma once

#include <nanobind/nanobind.h>

#include "ttl_lru.hpp"

namespace result_cache {
namespace nb = nanobind;

class TTLCache {
public:
    TTLCache(Py_ssize_t maxsize, double ttl, nb::object timer);

    nb::object get(nb::handle key, nb::handle dflt);
    nb::object getitem(nb::handle key);
    void setitem(nb::handle key, nb::object value);
    void delitem(nb::handle key);
    bool contains(nb::handle key);
    Py_ssize_t size();
    void clear();

    Py_ssize_t maxsize() const { return (Py_ssize_t)lru_.maxsize(); }
    double ttl() const { return lru_.ttl(); }
    nb::object timer() const { return timer_.is_valid() ? timer_ : nb::none(); }

    // Cyclic garbage collection support.
    int traverse(visitproc visit, void* arg);
    void release_all();

private:
    double now();

    TtlLru<nb::object> lru_;
    nb::object timer_;  // a callable returning seconds, or null for the monotonic clock
};

}  // namespace result_cache
