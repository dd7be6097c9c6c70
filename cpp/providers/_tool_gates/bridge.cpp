// run_sync: one asynchronous operation run to completion for synchronous code.
//
// Without a running loop in the calling thread the operation runs on a new
// event loop that is never installed as the thread's current loop and is
// closed afterwards.  Inside a running loop (a notebook, an async handler
// calling a synchronous client) the operation runs on a fresh loop in a
// one-worker thread pool while the calling thread waits, with the GIL
// released, so nothing the operation needs is held by the waiting thread.
//
// Cancellation: when the wait is interrupted (KeyboardInterrupt, a
// cancellation thrown into the caller) the operation is cancelled on its own
// loop, the loop is wound down and closed and the worker joined before the
// interruption goes on; nothing is left running behind the caller.
#include <memory>

#include "providers/_tool_gates/gates.hpp"

namespace gates {

using shield::asyncio;

namespace {

bool loop_running() {
    try {
        asyncio().attr("get_running_loop")();
        return true;
    } catch (nb::python_error& e) {
        if (!e.matches(PyExc_RuntimeError)) throw;
        return false;
    }
}

// Cancels what is still pending on `loop` and lets it finish, as the
// runtime's top-level run entry does before it closes its loop.
void wind_down(nb::handle loop) {
    nb::object aio = asyncio();
    nb::object pending = aio.attr("all_tasks")(loop);
    if (pyrt::truthy(pending)) {
        for (nb::handle t : pending) t.attr("cancel")();
        nb::object gathered = aio.attr("gather")(*pending, nb::arg("return_exceptions") = true);
        loop.attr("run_until_complete")(gathered);
    }
    loop.attr("run_until_complete")(loop.attr("shutdown_asyncgens")());
    loop.attr("run_until_complete")(loop.attr("shutdown_default_executor")());
}

// Temporary-loop road.
nb::object run_here(nb::object coro) {
    nb::object loop = asyncio().attr("new_event_loop")();
    nb::object task;
    nb::object result;
    std::exception_ptr failure;
    try {
        task = loop.attr("create_task")(coro);
        result = loop.attr("run_until_complete")(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Interrupted while the operation was still running: cancel it and
        // let the cancellation finish before the loop is closed.
        try {
            if (task.is_valid() && !pyrt::truthy(task.attr("done")())) {
                task.attr("cancel")();
                nb::object gathered = asyncio().attr("gather")(task, nb::arg("return_exceptions") = true);
                loop.attr("run_until_complete")(gathered);
            }
        } catch (...) {
        }
        if (!task.is_valid()) coro.attr("close")();
    }
    loop.attr("close")();
    if (failure) std::rethrow_exception(failure);
    return result;
}

struct WorkerState {
    nb::object loop;  // the worker's loop while it runs
    nb::object task;
    bool cancel_requested = false;
};

// Worker road.
nb::object run_on_worker(nb::object coro) {
    auto state = std::make_shared<WorkerState>();
    nb::object job = nb::cpp_function([state, coro]() -> nb::object {
        nb::object aio = asyncio();
        nb::object loop = aio.attr("new_event_loop")();
        nb::object result;
        std::exception_ptr failure;
        try {
            aio.attr("set_event_loop")(loop);
            nb::object task = loop.attr("create_task")(coro);
            state->loop = loop;
            state->task = task;
            if (state->cancel_requested) task.attr("cancel")();
            result = loop.attr("run_until_complete")(task);
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            wind_down(loop);
        } catch (...) {
        }
        state->task = nb::object();
        state->loop = nb::object();
        aio.attr("set_event_loop")(nb::none());
        loop.attr("close")();
        if (failure) std::rethrow_exception(failure);
        return result;
    });
    nb::object pool = nb::module_::import_("concurrent.futures").attr("ThreadPoolExecutor")(nb::arg("max_workers") = 1);
    nb::object future;
    nb::object result;
    std::exception_ptr failure;
    try {
        future = pool.attr("submit")(job);
        result = future.attr("result")();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && future.is_valid() && !pyrt::truthy(future.attr("done")())) {
        // The wait itself was interrupted: stop the operation on its loop.
        state->cancel_requested = true;
        try {
            if (state->loop.is_valid() && state->task.is_valid())
                state->loop.attr("call_soon_threadsafe")(state->task.attr("cancel"));
        } catch (...) {
        }
    }
    pool.attr("shutdown")(nb::arg("wait") = true);
    if (!future.is_valid()) coro.attr("close")();
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace

nb::object run_sync(nb::object coro) {
    if (loop_running()) return run_on_worker(coro);
    return run_here(coro);
}

}  // namespace gates
