// Second probe module: coroutines of one module awaiting those of another.
#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;

namespace {
pyrt::Co relay(nb::object aw) {
    nb::object inner = pyrt::import("quelora_tavrin_selfhost._testing._bridgeprobe").attr("await_it")(aw);
    nb::object r = co_await pyrt::await(inner);
    co_return nb::make_tuple("relayed", r);
}
}  // namespace

PYRT_MODULE(_bridgeprobe2, m) {
    m.def("relay", [](nb::object aw) { return pyrt::spawn(relay(aw)); });
}
