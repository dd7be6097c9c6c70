// Awaitable C++20 coroutines for the host's asyncio.
//
//   pyrt::Co work(nb::object self, nb::str text) {      // parameters BY VALUE
//       nb::object r = co_await pyrt::await(other_awaitable);
//       co_return r;
//   }
//   m.def("work", [](nb::object self, nb::str t) { return pyrt::spawn(work(self, t)); });
//
// `spawn` wraps the frame in a Python object with the full coroutine protocol
// (__await__, send, throw, close), so asyncio.iscoroutine() is true and
// asyncio.run / create_task / wait_for / gather accept it.  Awaiting a Python
// awaitable delegates to its __await__ iterator exactly like `yield from`.
//
// Rules for coroutine bodies:
//  * take every parameter by value (the frame outlives the caller's stack);
//    a member coroutine takes the owning Python object as a parameter to keep
//    `this` alive;
//  * never co_await inside a catch block: store the error, leave the handler;
//  * never build a lambda or an aggregate (a struct without constructors) as a
//    temporary inside an expression that contains co_await: GCC 12 destroys
//    such temporaries twice.  Name them in a statement of their own first:
//        auto work = [owned] { return crunch(*owned); };
//        nb::object r = co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(work)));
//    Classes with constructors (nb::object, std::string, pyrt::Co...) are fine;
//  * the body runs with the GIL held, on whichever thread drives the loop.
#pragma once

// pyrt lives in one shared library for every module; its symbols stay visible
// even though they take nanobind types, which are hidden by default.
#ifndef PYRT_VISIBLE
#define PYRT_VISIBLE __attribute__((visibility("default")))
#endif

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <nanobind/nanobind.h>

namespace pyrt PYRT_VISIBLE {
namespace nb = nanobind;

class Co;

namespace detail {
struct Promise {
    // Iterator of the Python awaitable this frame is suspended on (or null).
    nb::object awaiting;
    // Outcome of the last delegated await, handed to await_resume.
    nb::object child_value;
    nb::object child_error;  // a Python exception instance, or null
    // Outcome of the whole coroutine.
    nb::object result;
    std::exception_ptr error;

    Co get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_value(nb::object v) { result = std::move(v); }
    void unhandled_exception() { error = std::current_exception(); }
};
}  // namespace detail

class Co {
public:
    using promise_type = detail::Promise;
    using handle = std::coroutine_handle<promise_type>;

    explicit Co(handle h) : h_(h) {}
    Co(Co&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co() {
        if (h_) h_.destroy();
    }
    handle release() {
        handle h = h_;
        h_ = {};
        return h;
    }

private:
    handle h_;
};

inline Co detail::Promise::get_return_object() {
    return Co(Co::handle::from_promise(*this));
}

// Awaiter returned by pyrt::await(obj).
// Not an aggregate on purpose (see the GCC 12 note at the top).
struct PyAwait {
    explicit PyAwait(nb::object t) : target(std::move(t)) {}
    nb::object target;
    Co::handle frame{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::handle h);
    nb::object await_resume();
};

// co_await pyrt::await(x): await any Python awaitable (coroutine, Future, Task,
// or any object with __await__).  The result is the child's return value; an
// exception raised by the child is rethrown here as nb::python_error.
inline PyAwait await(nb::handle awaitable) { return PyAwait(nb::borrow(awaitable)); }

// Wrap a coroutine frame into a Python coroutine object.
nb::object spawn(Co&& co);

// An already-finished coroutine object whose result is `value`.
nb::object ready(nb::object value);

// Run `fn` on the running loop's default executor with the GIL released and
// await its result.  `fn` must not touch Python objects; its return value is
// converted with nb::cast after the GIL is taken again.
namespace detail {
// Awaits loop.run_in_executor(None, call) on the running loop, then returns fetch().
Co executor_call(nb::object call, nb::object fetch);
}  // namespace detail

// Not a coroutine itself: the work and its result live in a shared state owned
// by the two callables, so the coroutine frame only holds Python objects.
template <class F>
Co run_in_executor(F fn) {
    using R = std::invoke_result_t<F&>;
    struct State {
        F fn;
        std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> out;
    };
    auto state = std::make_shared<State>(State{std::move(fn), std::nullopt});
    nb::object call = nb::cpp_function([state]() {
        nb::gil_scoped_release unlocked;
        if constexpr (std::is_void_v<R>) {
            state->fn();
            state->out.emplace(true);
        } else {
            state->out.emplace(state->fn());
        }
    });
    nb::object fetch = nb::cpp_function([state]() -> nb::object {
        if constexpr (std::is_void_v<R>)
            return nb::none();
        else
            return nb::cast(std::move(*state->out));
    });
    return detail::executor_call(std::move(call), std::move(fetch));
}

// Registers the coroutine type with the host; called once by the runtime.
void register_coroutine_type(nb::module_& m);

}  // namespace pyrt
