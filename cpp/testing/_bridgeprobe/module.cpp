// Test probe for the bridge to the host: awaitable C++ coroutines, executor
// calls, host semantics, records, exception classes and logging.
#include <stdexcept>
#include <string>

#include <nanobind/stl/string.h>
#include <nanobind/stl/tuple.h>

#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

pyrt::Logger logger("quelora_tavrin_selfhost._testing._bridgeprobe");
nb::object probe_error;  // set at module init; the module keeps it alive

nb::object asyncio() { return pyrt::import("asyncio"); }

// Parameters are taken by value, so the coroutine frame owns its references while it is suspended.
// sleep(0) gives the event loop one turn, so the sum is made after a real suspension and not
// during the first step.
pyrt::Co add_later(nb::object a, nb::object b) {
    co_await pyrt::await(asyncio().attr("sleep")(0));
    co_return a + b;
}

pyrt::Co await_it(nb::object aw) { co_return co_await pyrt::await(aw); }

// Awaits one after the other, so results keep the order of the input. The first failure leaves the
// loop, and the remaining items are not awaited.
pyrt::Co await_all(nb::list aws) {
    nb::list out;
    for (nb::handle aw : aws) out.append(co_await pyrt::await(aw));
    co_return out;
}

// Each kind raises through a different route: a standard C++ exception, nanobind's own value
// error, and a Python class made at module init. An unknown kind returns None.
pyrt::Co fail_after(nb::object aw, std::string kind) {
    co_await pyrt::await(aw);
    if (kind == "runtime") throw std::runtime_error("C++ failure");
    if (kind == "value") throw nb::value_error("bad value");
    if (kind == "probe") pyrt::raise(probe_error, "probe failure");
    co_return nb::none();
}

// Awaits the child; an ordinary error becomes a tuple, anything else passes.
pyrt::Co catch_child(nb::object aw) {
    nb::object err;
    nb::object value;
    try {
        value = co_await pyrt::await(aw);
    } catch (...) {
        err = pyrt::catch_ordinary();
    }
    // Handled after the try statement because C++ does not allow co_await inside a catch handler;
    // err carries the error out of it.
    if (err.is_valid()) {
        co_await pyrt::await(asyncio().attr("sleep")(0));  // awaiting after a caught error works
        co_return nb::make_tuple("caught", pyrt::error_type(err), pyrt::error_text(err));
    }
    co_return nb::make_tuple("ok", value);
}

// Records what the frame saw when it is torn down by close() or cancellation.
struct Witness {
    // Refers to the caller's Python list, so entries stay readable after the frame is gone.
    nb::list log;
    ~Witness() { log.append("frame released"); }
};

pyrt::Co watch(nb::object aw, nb::list log) {
    // Declared before the try block, so its entry comes last: a normal run logs "finished" and
    // then "frame released", a failed one logs the error's type first.
    Witness w{log};
    try {
        nb::object r = co_await pyrt::await(aw);
        log.append("finished");
        co_return r;
    } catch (nb::python_error& e) {
        log.append(pyrt::error_type(pyrt::exception_of(e)));
        // The rethrow keeps cancellation and other errors visible to whoever awaits this
        // coroutine.
        throw;
    }
}

pyrt::Co blocking_sum(long long n) {
    // Captures only a plain integer, so the body needs no Python object on the worker thread. For
    // n = 4 the loop gives 1 + 2 + 3 + 4 = 10; for n below 1 it does not run and the result is 0.
    auto work = [n]() {
        long long s = 0;
        for (long long i = 1; i <= n; ++i) s += i;
        return s;
    };
    co_return co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(work)));
}

pyrt::Co gil_free_probe() {
    // Reports whether the executor body really runs without the GIL.
    auto work = []() { return PyGILState_Check() == 0; };
    co_return co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(work)));
}

pyrt::Co shared_capture(std::string text) {
    // Non-trivial captures and results travel through the executor intact.
    auto owned = std::make_shared<std::string>(text);
    std::string joined;
    for (int i = 0; i < 3; ++i) {
        // The lambda holds its own share of the string and its own copy of i. Three separate trips
        // through the executor turn "x" into "x#0;x#1;x#2;".
        auto work = [owned, i]() { return *owned + "#" + std::to_string(i); };
        nb::object r = co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(work)));
        joined += nb::cast<std::string>(r) + ";";
    }
    co_return nb::str(joined.c_str());
}

pyrt::Co executor_failure() {
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    auto work = []() -> int { throw std::invalid_argument("executor failure"); };
    co_return co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(work)));
}

pyrt::Co loop_now() {
    // The running loop is looked up when the coroutine runs.
    nb::object loop = asyncio().attr("get_running_loop")();
    co_return loop;
}

}  // namespace

PYRT_MODULE(_bridgeprobe, m) {
    m.attr("FLAG") = true;
    // Has to be set before fail_after or raise_probe is called, since both raise through this
    // global.
    probe_error = pyrt::new_exception(m, "ProbeError", PyExc_ValueError, "A probe's own error.");
    pyrt::make_record(m, "ProbeRecord",
                      {pyrt::req("name"), pyrt::opt("score", nb::float_(0.0)), pyrt::fresh_list("items"),
                       pyrt::fresh_dict("details")});

    // The lambdas from here to loop_now only create the coroutine and wrap it with spawn; the
    // result is for Python to await.
    m.def("add_later", [](nb::object a, nb::object b) { return pyrt::spawn(add_later(a, b)); });
    m.def("await_it", [](nb::object aw) { return pyrt::spawn(await_it(aw)); });
    m.def("await_all", [](nb::list aws) { return pyrt::spawn(await_all(aws)); });
    m.def("fail_after", [](nb::object aw, std::string kind) { return pyrt::spawn(fail_after(aw, kind)); });
    m.def("catch_child", [](nb::object aw) { return pyrt::spawn(catch_child(aw)); });
    m.def("watch", [](nb::object aw, nb::list log) { return pyrt::spawn(watch(aw, log)); });
    m.def("blocking_sum", [](long long n) { return pyrt::spawn(blocking_sum(n)); });
    m.def("gil_free_probe", []() { return pyrt::spawn(gil_free_probe()); });
    m.def("shared_capture", [](std::string t) { return pyrt::spawn(shared_capture(t)); });
    m.def("executor_failure", []() { return pyrt::spawn(executor_failure()); });
    m.def("loop_now", []() { return pyrt::spawn(loop_now()); });
    m.def("ready", [](nb::object v) { return pyrt::ready(v); }, nb::arg("v").none());

    m.def("read_flag", []() { return pyrt::module_global("quelora_tavrin_selfhost._testing._bridgeprobe", "FLAG"); });
    m.def("truthy", [](nb::object o) { return pyrt::truthy(o); }, nb::arg("o").none());
    m.def("getattr_or", [](nb::object o, std::string n, nb::object d) { return pyrt::getattr_or(o, n.c_str(), d); });
    m.def("hasattr", [](nb::object o, std::string n) { return pyrt::hasattr(o, n.c_str()); });
    m.def("str_of", [](nb::object o) { return pyrt::str(o); }, nb::arg("o").none());
    m.def("repr_of", [](nb::object o) { return pyrt::repr(o); }, nb::arg("o").none());
    // Both temporaries live until the end of the full expression, by which time nb::bytes has
    // copied the data.
    m.def("utf8_replace", [](nb::object s) { return nb::bytes(pyrt::utf8(s).data(), pyrt::utf8(s).size()); });
    m.def("utf8_pass", [](nb::object s) {
        std::string u = pyrt::utf8(s, pyrt::Surrogates::Pass);
        return nb::bytes(u.data(), u.size());
    });
    m.def("raise_probe", [](std::string msg) { pyrt::raise(probe_error, msg); });
    m.def("guarded", [](nb::object fn) {
        // Runs fn(); ordinary errors come back as text, others propagate.
        try {
            // fn is called inside the try block while the tuple is being built, so its errors
            // reach the handler below.
            return nb::cast<nb::object>(nb::make_tuple("ok", fn()));
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            return nb::cast<nb::object>(nb::make_tuple("caught", pyrt::error_type(e)));
        }
    });
    m.def("log", [](int level, std::string fmt, nb::args args) {
        nb::handle lg = logger.get();
        if (!logger.enabled(level)) return;
        // The format and its arguments are passed on separately, which leaves the formatting to
        // the Python logger.
        lg.attr("log")(level, fmt, *args);
    });
    m.def("say", [](nb::object what) { pyrt::print("[OK]", what); });
    m.def("_demo", []() {
        // asyncio.run starts a loop of its own, so this cannot be called from a thread where one
        // is already running. The printed result is 5.
        nb::object r = asyncio().attr("run")(pyrt::spawn(add_later(nb::int_(2), nb::int_(3))));
        pyrt::print("bridge demonstration: 2 + 3 awaited in C++ =", r);
        return 0;
    });
}
