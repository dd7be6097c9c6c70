/*
 * Connects Python objects to the plain C++ TtlLru. Keyed operations turn the key into bytes, read
 * the clock, and only then touch the map, because a Python timer may raise or call back into the
 * cache. Values leaving the map are collected in a local vector and released when the method
 * returns, since their destructors can run Python code too.
 */
#include "ttl_cache.hpp"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "pyrt/host.hpp"

namespace result_cache {

namespace {

// Keys are compared by their exact code points: lone surrogates pass through
// unchanged, so two different texts never share an entry.
std::string key_bytes(nb::handle key) {
    if (!PyUnicode_Check(key.ptr()))
        throw nb::type_error(("cache keys must be str, not " + pyrt::error_type(key)).c_str());
    return pyrt::utf8(key, pyrt::Surrogates::Pass);
}

}  // namespace

// The initializer runs before the checks, so a maxsize below 1 is replaced by 1 there and rejected
// in the body. An infinite ttl is accepted: such entries never expire.
TTLCache::TTLCache(Py_ssize_t maxsize, double ttl, nb::object timer) : lru_(maxsize > 0 ? (size_t)maxsize : 1, ttl) {
    if (maxsize < 1) throw nb::value_error("maxsize must be at least 1");
    if (std::isnan(ttl) || ttl < 0) throw nb::value_error("ttl must be a number of seconds, 0 or more");
    if (!timer.is_none()) {
        if (!PyCallable_Check(timer.ptr())) throw nb::type_error("timer must be callable");
        timer_ = std::move(timer);
    }
}

double TTLCache::now() {
    if (timer_.is_valid()) {
        nb::object t = timer_;  // the timer may replace itself while it runs
        double v = PyFloat_AsDouble(t().ptr());
        // -1.0 is also a valid reading, so only a pending exception marks failure.
        if (v == -1.0 && PyErr_Occurred()) throw nb::python_error();
        return v;
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

nb::object TTLCache::get(nb::handle key, nb::handle dflt) {
    std::string k = key_bytes(key);
    double t = now();
    std::vector<nb::object> dropped;  // released after the map is consistent again
    nb::object* v = lru_.find(k, t, dropped);
    // The result takes its own reference before dropped is destroyed.
    return v ? *v : nb::borrow(dflt);
}

nb::object TTLCache::getitem(nb::handle key) {
    std::string k = key_bytes(key);
    double t = now();
    std::vector<nb::object> dropped;
    nb::object* v = lru_.find(k, t, dropped);
    if (v) return *v;
    PyErr_SetObject(PyExc_KeyError, key.ptr());
    throw nb::python_error();
}

void TTLCache::setitem(nb::handle key, nb::object value) {
    std::string k = key_bytes(key);
    double t = now();
    std::vector<nb::object> dropped;
    // With a ttl of 0 this removes any earlier entry and stores nothing.
    lru_.put(k, std::move(value), t, dropped);
}

void TTLCache::delitem(nb::handle key) {
    std::string k = key_bytes(key);
    double t = now();
    std::vector<nb::object> dropped;
    // An expired entry counts as missing and raises KeyError.
    if (lru_.remove(k, t, dropped)) return;
    PyErr_SetObject(PyExc_KeyError, key.ptr());
    throw nb::python_error();
}

// Does not mark the entry as recently used, unlike get.
bool TTLCache::contains(nb::handle key) {
    if (!PyUnicode_Check(key.ptr())) return false;
    std::string k = key_bytes(key);
    double t = now();
    std::vector<nb::object> dropped;
    return lru_.contains(k, t, dropped);
}

Py_ssize_t TTLCache::size() {
    double t = now();
    std::vector<nb::object> dropped;
    return (Py_ssize_t)lru_.size(t, dropped);
}

void TTLCache::clear() {
    std::vector<nb::object> dropped;
    lru_.clear(dropped);
}

// Expires nothing, as the timer must not run during collection. The first nonzero visit result is
// kept and returned.
int TTLCache::traverse(visitproc visit, void* arg) {
    int r = 0;
    lru_.for_each_value([&](const nb::object& v) {
        if (!r && v.is_valid()) r = visit(v.ptr(), arg);
    });
    if (r) return r;
    if (timer_.is_valid()) Py_VISIT(timer_.ptr());
    return 0;
}

void TTLCache::release_all() {
    std::vector<nb::object> dropped;
    lru_.clear(dropped);
    nb::object t = std::move(timer_);
}

}  // namespace result_cache
