// The result cache of safe analyses: lazy creation, the adapter the road
// talks to, and the cache key (a digest, so the cache holds no prompt text).
#include "core/digest.hpp"
#include "engine/tavrin/facade.hpp"

namespace tavrin {

using namespace nb::literals;

namespace {

constexpr const char* kCacheModule = "quelora_tavrin_selfhost._engine.result_cache";

// Wraps the time-to-live cache.  Always true, also when empty, so that the
// road's truth test means "there is a cache".
struct CacheAdapter {
    nb::object c;
    explicit CacheAdapter(nb::object cache) : c(std::move(cache)) {}
};

}  // namespace

void define_cache_adapter(nb::module_& m) {
    nb::class_<CacheAdapter> cls(m, "_CacheAdapter", nb::dynamic_attr(),
                                 "Adapter between the analysis road and the time-to-live cache.");
    cls.def(nb::init<nb::object>(), "c"_a.none())
        .def_rw("_c", &CacheAdapter::c, nb::arg("value").none())
        .def(
            "get",
            [](CacheAdapter& a, nb::object key, nb::object dflt) { return a.c.attr("get")(key, dflt); },
            "key"_a.none(), "default"_a.none() = nb::none())
        .def(
            "set",
            [](CacheAdapter& a, nb::object key, nb::object value, nb::object) {
                // Every entry lives for the cache's lifetime; `expire` is accepted and ignored.
                if (PyObject_SetItem(a.c.ptr(), key.ptr(), value.ptr()) != 0) throw nb::python_error();
            },
            "key"_a.none(), "value"_a.none(), "expire"_a.none() = nb::none())
        .def("clear", [](CacheAdapter& a) { a.c.attr("clear")(); })
        .def("__bool__", [](CacheAdapter&) { return true; });
    names().CacheAdapter = cls.inc_ref().ptr();
}

nb::object get_cache(nb::object self) {
    nb::object current = self.attr("_cache");
    if (!current.is_none()) return current;
    nb::object adapter;
    try {
        nb::object import_error;
        nb::object cls = catch_import_error([] { return import_from(kCacheModule, "TTLCache"); }, &import_error);
        if (!cls.is_valid()) {
            logger().warning(
                "Tavrin: result cache component (%s) not installed \u2014 caching disabled.  "
                "Reinstall the package (pip install --force-reinstall quelora-engine-tavrin) to enable it: %s",
                kCacheModule, import_error);
            self.attr("_cache") = false;
            return nb::bool_(false);
        }
        nb::object cfg = self.attr("config");
        nb::object capacity = builtins().attr("max")(cfg.attr("cache_max_size_mb") * nb::int_(512), nb::int_(100));
        nb::dict kw;
        kw["maxsize"] = capacity;
        kw["ttl"] = cfg.attr("cache_ttl_seconds");
        adapter = h(names().CacheAdapter)(call_kw(cls, kw));
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().warning("Tavrin: creating the result cache failed \u2014 caching disabled: %s", e);
        self.attr("_cache") = false;
        return nb::bool_(false);
    }
    // A simultaneous first use from another thread may have stored one
    // already: every caller ends up with the same cache.
    current = self.attr("_cache");
    if (!current.is_none()) return current;
    self.attr("_cache") = adapter;
    return adapter;
}

nb::str cache_key(nb::object, nb::object text, nb::object source_type) {
    if (!PyUnicode_Check(source_type.ptr())) {
        std::string msg = "can only concatenate str (not \"" + pyrt::error_type(source_type) + "\") to str";
        throw nb::type_error(msg.c_str());
    }
    nb::object words = text.attr("lower")().attr("split")();
    nb::object normal = nb::str(" ").attr("join")(words);
    // Lone surrogates are hashed as they are (never an error): a prompt that
    // cannot be encoded strictly still gets a key of its own.
    std::string data = pyrt::utf8(normal, pyrt::Surrogates::Pass);
    data += '|';
    data += pyrt::utf8(source_type, pyrt::Surrogates::Pass);
    return pyrt::to_str(core::sha256_hex(data));
}

}  // namespace tavrin
