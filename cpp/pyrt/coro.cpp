// The Python side of pyrt::Co: a coroutine object driving a C++ frame.
#include "pyrt/coro.hpp"

#include "pyrt/host.hpp"

namespace pyrt PYRT_VISIBLE {

namespace {

// The host-visible object that owns one frame. Copying is deleted because two owners would destroy
// the same frame twice.
struct PyCoroutine {
    // Null once the frame is gone, so every entry point tests it before touching the promise.
    Co::handle h{};
    bool started = false;
    bool finished = false;
    // True only while a send or throw is on the stack; `RunningGuard` sets and clears it.
    bool running = false;

    PyCoroutine() = default;
    explicit PyCoroutine(Co::handle hh) : h(hh) {}
    PyCoroutine(const PyCoroutine&) = delete;
    PyCoroutine& operator=(const PyCoroutine&) = delete;
    ~PyCoroutine();

    // The handle is cleared before `destroy()` because dropping the frame's locals can run host
    // code that reaches this object again; it then finds no frame instead of a half-destroyed one.
    // Calling this twice is harmless.
    void destroy_frame() {
        if (h) {
            Co::handle hh = h;
            h = {};
            hh.destroy();
        }
        finished = true;
    }
};

// Outcome of one operation on the awaited child iterator.
struct ChildStep {
    enum Kind { Yield, Return, Error } kind;
    nb::object value;  // yielded value, return value or exception instance
};

// `PyIter_Send` reports a finished child through its return code, so a StopIteration need not be
// built and unpacked for each await.
ChildStep child_send(nb::handle it, nb::handle v) {
    PyObject* res = nullptr;
    PySendResult r = PyIter_Send(it.ptr(), v.ptr(), &res);
    if (r == PYGEN_NEXT) return {ChildStep::Yield, nb::steal(res)};
    if (r == PYGEN_RETURN) return {ChildStep::Return, nb::steal(res)};
    return {ChildStep::Error, take_error()};
}

// Throwing has no counterpart to `PyIter_Send`, so the result is decoded by hand: a returned
// object is a yield, StopIteration carries the return value, and anything else is an error.
ChildStep child_throw(nb::handle it, nb::handle exc) {
    PyObject* meth = nullptr;
    if (PyObject_GetOptionalAttrString_compat(it.ptr(), "throw", &meth) < 0)
        return {ChildStep::Error, take_error()};
    // A plain iterator without `throw` cannot handle the exception, so it is raised in the frame
    // at its await.
    if (!meth) return {ChildStep::Error, nb::borrow(exc)};
    nb::object m = nb::steal(meth);
    PyObject* res = PyObject_CallOneArg(m.ptr(), exc.ptr());
    if (res) return {ChildStep::Yield, nb::steal(res)};
    if (PyErr_ExceptionMatches(PyExc_StopIteration)) {
        nb::object e = take_error();
        return {ChildStep::Return, e.attr("value")};
    }
    return {ChildStep::Error, take_error()};
}

// The instance is built first because PyErr_SetObject would spread a tuple into constructor
// arguments: a result of (1, 2) must arrive as `value == (1, 2)`, while StopIteration(1, 2) would
// have the value 1.
[[noreturn]] void raise_stop_iteration(nb::object value) {
    if (value.is_none()) {
        PyErr_SetNone(PyExc_StopIteration);
    } else {
        PyObject* e = PyObject_CallOneArg(PyExc_StopIteration, value.ptr());
        if (!e) throw nb::python_error();
        PyErr_SetObject(PyExc_StopIteration, e);
        Py_DECREF(e);
    }
    throw nb::python_error();
}

// Sets the host's error indicator from a captured C++ exception.
void set_error(std::exception_ptr err) {
    try {
        std::rethrow_exception(err);
    } catch (nb::python_error& e) {
        e.restore();
    } catch (...) {
        nb::object exc = as_exception(std::current_exception());
        PyErr_SetObject((PyObject*)Py_TYPE(exc.ptr()), exc.ptr());
    }
}

// What one step of the frame produced: a value for the event loop (NEXT), the
// frame's result (RETURN) or an error, left in the host's error indicator.
// Finishing needs no C++ exception, which keeps the common path cheap.
struct Outcome {
    PySendResult kind;
    nb::object value;
};

// The frame has finished: release it and report its outcome.
Outcome finish(PyCoroutine& c) {
    // The promise lives inside the frame, so the error and the result are taken out before
    // `destroy_frame()` frees it.
    auto& p = c.h.promise();
    std::exception_ptr err = p.error;
    nb::object result = std::move(p.result);
    c.destroy_frame();
    if (!err) return {PYGEN_RETURN, std::move(result)};
    set_error(err);
    if (PyErr_ExceptionMatches(PyExc_StopIteration)) {
        // As for `async def`: a StopIteration leaving the body is a bug.
        nb::object cause = take_error();
        nb::object wrapped = nb::handle(PyExc_RuntimeError)("coroutine raised StopIteration");
        // Both setters steal a reference, hence one `inc_ref()` for each on top of the one `cause`
        // holds.
        PyException_SetCause(wrapped.ptr(), cause.inc_ref().ptr());
        PyException_SetContext(wrapped.ptr(), cause.inc_ref().ptr());
        PyErr_SetObject(PyExc_RuntimeError, wrapped.ptr());
    }
    return {PYGEN_ERROR, {}};
}

// Feed the outcome of a child operation into the frame until something has to
// go up to the event loop or the frame finishes.
Outcome advance(PyCoroutine& c, ChildStep st) {
    // A loop rather than recursion: a frame awaiting many children that finish at once stays at
    // constant stack depth and never returns to the event loop between them. For example, a child
    // returning 5 stores 5 in `child_value`, the frame resumes with it, and if it then ends,
    // `finish` reports its result.
    for (;;) {
        if (st.kind == ChildStep::Yield) return {PYGEN_NEXT, std::move(st.value)};
        auto& p = c.h.promise();
        // The finished child is released before resuming, since the frame's next await stores its
        // own iterator here.
        p.awaiting.reset();
        if (st.kind == ChildStep::Return)
            p.child_value = std::move(st.value);
        else
            p.child_error = std::move(st.value);
        c.h.resume();
        if (c.h.done()) return finish(c);
        // Not done means the frame stopped at a new await, whose iterator `PyAwait::await_suspend`
        // has just stored. A fresh iterator must be started with None.
        st = child_send(c.h.promise().awaiting, Py_None);
    }
}

// An outcome as a Python-level call sees it: a value, StopIteration or the error.
nb::object deliver(Outcome o) {
    if (o.kind == PYGEN_NEXT) return std::move(o.value);
    if (o.kind == PYGEN_RETURN) raise_stop_iteration(std::move(o.value));
    throw nb::python_error();
}

// Rejects re-entry, such as a body that sends to its own coroutine. When the constructor throws,
// the destructor does not run, so the outer call's flag stays set.
struct RunningGuard {
    PyCoroutine& c;
    explicit RunningGuard(PyCoroutine& cc) : c(cc) {
        if (c.running) throw nb::value_error("coroutine already executing");
        c.running = true;
    }
    ~RunningGuard() { c.running = false; }
};

// The first step runs the body up to its first await; later steps pass the value straight to the
// current child, and the frame resumes only when that child ends.
Outcome send_outcome(PyCoroutine& c, nb::handle v) {
    if (c.finished || !c.h) throw nb::builtin_exception(nb::exception_type::runtime_error,
                                                        "cannot reuse already awaited coroutine");
    RunningGuard g(c);
    if (!c.started) {
        if (!v.is_none())
            throw nb::type_error("can't send non-None value to a just-started coroutine");
        c.started = true;
        c.h.resume();
        if (c.h.done()) return finish(c);
        return advance(c, child_send(c.h.promise().awaiting, Py_None));
    }
    return advance(c, child_send(c.h.promise().awaiting, v));
}

nb::object co_send(PyCoroutine& c, nb::object v) { return deliver(send_outcome(c, v)); }

// The am_send slot: asyncio's tasks and PyIter_Send step the coroutine through
// it, receiving the result directly instead of through StopIteration.
PySendResult coro_am_send(PyObject* self, PyObject* arg, PyObject** presult) {
    *presult = nullptr;
    // The caller is C code, so no C++ exception may cross this boundary; each becomes the host's
    // error indicator with PYGEN_ERROR, and `*presult` stays null.
    try {
        Outcome o = send_outcome(*nb::inst_ptr<PyCoroutine>(self), arg ? arg : Py_None);
        if (o.kind != PYGEN_ERROR) *presult = o.value.release().ptr();
        return o.kind;
    } catch (...) {
        set_error(std::current_exception());
    }
    return PYGEN_ERROR;
}

// Normalises the arguments of `throw()` to one instance. A tuple value is spread, so (ValueError,
// ("a", 1)) gives ValueError("a", 1), while a value already of that type is used as it is.
nb::object make_exception(nb::handle typ, nb::handle val) {
    if (PyExceptionInstance_Check(typ.ptr())) {
        if (!val.is_none()) throw nb::type_error("instance exception may not have a separate value");
        return nb::borrow(typ);
    }
    if (PyExceptionClass_Check(typ.ptr())) {
        if (val.is_none()) return typ();
        if (PyObject_IsInstance(val.ptr(), typ.ptr()) == 1) return nb::borrow(val);
        if (PyTuple_Check(val.ptr())) return typ(*val);
        return typ(val);
    }
    throw nb::type_error("exceptions must be classes or instances deriving from BaseException");
}

nb::object co_throw(PyCoroutine& c, nb::object typ, nb::object val, nb::object tb) {
    nb::object exc = make_exception(typ, val);
    if (!tb.is_none()) PyException_SetTraceback(exc.ptr(), tb.ptr());
    // Unlike `send`, throwing into a finished coroutine raises the given exception itself, not the
    // reuse error.
    if (c.finished || !c.h) raise_instance(exc);
    RunningGuard g(c);
    if (!c.started) {
        // The body has not begun, so no handler in it could catch the exception; the frame is
        // dropped and the exception goes to the caller.
        c.destroy_frame();
        raise_instance(exc);
    }
    nb::handle it = c.h.promise().awaiting;
    if (PyErr_GivenExceptionMatches(exc.ptr(), PyExc_GeneratorExit)) {
        // As `yield from` does: close the child, then raise in this frame.
        PyObject* meth = nullptr;
        if (PyObject_GetOptionalAttrString_compat(it.ptr(), "close", &meth) < 0)
            return deliver(advance(c, {ChildStep::Error, take_error()}));
        if (meth) {
            PyObject* r = PyObject_CallNoArgs(meth);
            Py_DECREF(meth);
            // An error raised by the child's `close` replaces GeneratorExit as what the frame
            // sees.
            if (!r) return deliver(advance(c, {ChildStep::Error, take_error()}));
            Py_DECREF(r);
        }
        return deliver(advance(c, {ChildStep::Error, exc}));
    }
    return deliver(advance(c, child_throw(it, exc)));
}

// Closing a finished coroutine does nothing. A suspended one gets GeneratorExit at its await, so
// its handlers run; ending by that exception or by returning normally both count as closed.
void co_close(PyCoroutine& c) {
    if (c.finished || !c.h) return;
    if (!c.started) {
        c.destroy_frame();
        return;
    }
    nb::object exc = nb::handle(PyExc_GeneratorExit)();
    try {
        co_throw(c, exc, nb::none(), nb::none());
    } catch (nb::python_error& e) {
        if (e.matches(PyExc_GeneratorExit) || e.matches(PyExc_StopIteration)) return;
        throw;
    }
    // The frame awaited again instead of finishing.
    c.destroy_frame();
    throw nb::builtin_exception(nb::exception_type::runtime_error, "coroutine ignored GeneratorExit");
}

// An abandoned, suspended frame is closed first so that its cleanup runs. Nothing may escape a
// destructor: host errors are reported as unraisable and others are dropped.
PyCoroutine::~PyCoroutine() {
    if (!h) return;
    if (started && !finished) {
        try {
            co_close(*this);
        } catch (nb::python_error& e) {
            e.discard_as_unraisable("closing an abandoned coroutine");
        } catch (...) {
        }
    }
    destroy_frame();
}

nb::handle coroutine_type;

}  // namespace

// Stores the child's iterator in the promise and returns control to whoever called `resume()`,
// which then drives the child. An exception thrown here surfaces in the body at the `co_await`,
// where it can be caught.
void PyAwait::await_suspend(Co::handle h) {
    auto& p = h.promise();
    p.child_value.reset();
    p.child_error.reset();
    PyObject* o = target.ptr();
    nb::object it;
    // A native coroutine has no `__next__`, so it would fail the iterator check below;
    // `PyIter_Send` can drive it directly.
    if (PyCoro_CheckExact(o)) {
        it = target;
    } else {
        PyAsyncMethods* am = Py_TYPE(o)->tp_as_async;
        if (am && am->am_await) {
            it = nb::steal(am->am_await(o));
            if (!it.is_valid()) throw nb::python_error();
        } else {
            PyErr_Format(PyExc_TypeError, "object %.100s can't be used in 'await' expression",
                         Py_TYPE(o)->tp_name);
            throw nb::python_error();
        }
        if (!PyIter_Check(it.ptr())) {
            PyErr_Format(PyExc_TypeError, "__await__() returned non-iterator of type '%.100s'",
                         Py_TYPE(it.ptr())->tp_name);
            throw nb::python_error();
        }
    }
    target.reset();
    frame = h;
    p.awaiting = std::move(it);
}

// Runs when `advance` resumes the frame. It has filled exactly one of the two slots, and a child's
// error is raised here, inside the body.
nb::object PyAwait::await_resume() {
    auto& p = frame.promise();
    if (p.child_error.is_valid()) {
        nb::object e = std::move(p.child_error);
        raise_instance(e);
    }
    return std::move(p.child_value);
}

// `fetch` runs only after the executor's call has completed, back on the thread that drives the
// loop; if the call raises, the await rethrows and `fetch` is skipped.
Co detail::executor_call(nb::object call, nb::object fetch) {
    nb::object loop = nb::module_::import_("asyncio").attr("get_running_loop")();
    co_await await(loop.attr("run_in_executor")(nb::none(), call));
    co_return fetch();
}

nb::object spawn(Co&& co) {
    if (!coroutine_type.is_valid()) ensure_runtime();
    // `release()` hands the frame to the new object, and the host then owns that object, so the
    // frame lives until it finishes or the object is collected.
    return nb::cast(new PyCoroutine(co.release()), nb::rv_policy::take_ownership);
}

nb::object ready(nb::object value) {
    // The value is a parameter, not a capture: parameters are copied into the frame, while
    // captures would die with the temporary lambda before the body runs.
    return spawn([](nb::object v) -> Co { co_return v; }(std::move(value)));
}

void register_coroutine_type(nb::module_& m) {
    static PyType_Slot slots[] = {{Py_am_send, (void*)coro_am_send}, {0, nullptr}};
    auto cls = nb::class_<PyCoroutine>(m, "Coroutine",
                                       "A coroutine whose body is C++; it behaves like an async def coroutine.",
                                       nb::type_slots(slots))
        .def("send", &co_send, nb::arg("value").none())
        .def("throw", &co_throw, nb::arg("typ"), nb::arg("val").none() = nb::none(),
             nb::arg("tb").none() = nb::none())
        .def("close", &co_close)
        .def("__await__", [](nb::object self) { return self; })
        .def("__iter__", [](nb::object self) { return self; })
        .def("__next__", [](PyCoroutine& c) { return co_send(c, nb::none()); })
        .def_prop_ro("cr_running", [](PyCoroutine& c) { return c.running; })
        .def_prop_ro("cr_finished", [](PyCoroutine& c) { return c.finished; });
    coroutine_type = cls;
}

}  // namespace pyrt
