"""The bridge to the host: C++ coroutines under asyncio, executor calls, host
semantics, records, exception classes and logging."""

import asyncio
import collections.abc
import gc
import logging
import sys

import pytest

from quelora_tavrin_selfhost._testing import _bridgeprobe as bp
from quelora_tavrin_selfhost._testing import _bridgeprobe2 as bp2


async def _value(v, delay=0):
    await asyncio.sleep(delay)
    return v


class _Suspend:
    """An awaitable that suspends `times` times without needing an event loop."""

    def __init__(self, times=1, value=None):
        self.times, self.value = times, value

    def __await__(self):
        for _ in range(self.times):
            yield
        return self.value


async def _raise(exc, delay=0):
    await asyncio.sleep(delay)
    raise exc


# --- the coroutine protocol -----------------------------------------------------


def test_is_a_real_coroutine():
    co = bp.add_later(1, 2)
    try:
        assert asyncio.iscoroutine(co)
        assert isinstance(co, collections.abc.Coroutine)
        for name in ("send", "throw", "close", "__await__"):
            assert callable(getattr(co, name))
    finally:
        co.close()


@pytest.mark.parametrize(
    "make, expected",
    [
        (lambda: bp.add_later(2, 3), 5),
        (lambda: bp.add_later("a", "b"), "ab"),
        (lambda: bp.await_it(_value((1, 2))), (1, 2)),  # a tuple result is not unpacked
        (lambda: bp.await_it(_value(None)), None),
        (lambda: bp.ready([7]), [7]),
        (lambda: bp.await_all([_value(1), bp.add_later(1, 1), asyncio.sleep(0, 3)]), [1, 2, 3]),
        (lambda: bp2.relay(bp.add_later(20, 22)), ("relayed", 42)),
    ],
)
def test_results_under_asyncio_run(make, expected):
    assert asyncio.run(make()) == expected


def test_awaits_futures_tasks_and_cpp_coroutines():
    async def main():
        loop = asyncio.get_running_loop()
        fut = loop.create_future()
        loop.call_later(0.01, fut.set_result, "from future")
        task = asyncio.create_task(bp.add_later(1, 1))
        return await bp.await_all([fut, task, bp.await_it(bp.await_it(_value("deep")))])

    assert asyncio.run(main()) == ["from future", 2, "deep"]


def test_send_and_throw_by_hand():
    co = bp.await_it(_Suspend())
    with pytest.raises(TypeError):
        co.send(1)  # can't send non-None to a just-started coroutine
    co.close()

    co = bp.add_later(1, 2)
    assert co.send(None) is None  # asyncio.sleep(0) yields None once
    with pytest.raises(StopIteration) as stop:
        co.send(None)
    assert stop.value.value == 3
    with pytest.raises(RuntimeError, match="already awaited"):
        co.send(None)

    co = bp.add_later(1, 2)
    with pytest.raises(KeyError):
        co.throw(KeyError("never started"))
    with pytest.raises(RuntimeError):
        co.send(None)


def test_throw_is_forwarded_to_the_child():
    async def child():
        try:
            await _Suspend(1)
        except KeyError:
            return "handled"

    co = bp.await_it(child())
    co.send(None)
    with pytest.raises(StopIteration) as stop:
        co.throw(KeyError("k"))
    assert stop.value.value == "handled"

    co = bp.await_it(_Suspend(3))
    co.send(None)
    with pytest.raises(ValueError, match="into a plain iterator"):
        co.throw(ValueError("into a plain iterator"))


@pytest.mark.parametrize(
    "kind, exc_type, text",
    [
        ("runtime", RuntimeError, "C++ failure"),
        ("value", ValueError, "bad value"),
        ("probe", bp.ProbeError, "probe failure"),
    ],
)
def test_errors_raised_in_cpp(kind, exc_type, text):
    with pytest.raises(exc_type) as info:
        asyncio.run(bp.fail_after(_value(1), kind))
    assert str(info.value) == text
    with pytest.raises(exc_type):
        asyncio.run(bp.fail_after(_value(1), kind))


def test_errors_from_the_awaited_child():
    with pytest.raises(ZeroDivisionError):
        asyncio.run(bp.await_it(_raise(ZeroDivisionError("child"))))
    # An ordinary error is caught by C++, which can await afterwards.
    assert asyncio.run(bp.catch_child(_raise(KeyError("k")))) == ("caught", "KeyError", "'k'")
    assert asyncio.run(bp.catch_child(_value(4))) == ("ok", 4)
    assert asyncio.run(bp2.relay(bp.catch_child(_raise(ValueError("v"))))) == (
        "relayed",
        ("caught", "ValueError", "v"),
    )


def test_cancellation_under_wait_for_reaches_the_child():
    log = []
    child_saw = []

    async def slow():
        try:
            await asyncio.sleep(10)
        except asyncio.CancelledError:
            child_saw.append("cancelled")
            raise

    async def main():
        with pytest.raises(asyncio.TimeoutError):
            await asyncio.wait_for(bp.watch(slow(), log), timeout=0.02)

    asyncio.run(main())
    assert child_saw == ["cancelled"]
    assert log == ["CancelledError", "frame released"]


def test_cancellation_passes_the_ordinary_guard():

    async def main():
        task = asyncio.create_task(bp.catch_child(asyncio.sleep(10)))
        await asyncio.sleep(0.01)
        task.cancel()
        with pytest.raises(asyncio.CancelledError):
            await task

    asyncio.run(main())


def test_close_releases_the_frame_and_the_child():
    log = []
    closed = []

    async def child():
        try:
            await _Suspend(10)
        finally:
            closed.append(True)

    co = bp.watch(child(), log)
    co.send(None)  # now suspended inside the child
    co.close()
    assert closed == [True]
    assert log == ["GeneratorExit", "frame released"]
    co.close()  # closing twice is harmless


def test_abandoned_coroutine_is_collected():
    log = []
    co = bp.watch(_Suspend(5), log)
    co.send(None)
    del co
    gc.collect()
    assert log[-1] == "frame released"


def test_thousand_concurrent_tasks():
    async def main():
        return await asyncio.gather(*(bp.add_later(i, i) for i in range(1000)))

    assert asyncio.run(main()) == [2 * i for i in range(1000)]


def test_no_leaked_references():
    payload = object()

    async def main():
        for _ in range(200):
            await bp.await_it(_value(payload))
            await bp.catch_child(_raise(ValueError("x")))
            co = bp.add_later(1, 2)
            co.close()

    asyncio.run(main())  # warm up caches
    gc.collect()
    before = sys.getrefcount(payload)
    asyncio.run(main())
    gc.collect()
    assert sys.getrefcount(payload) == before


def test_loop_is_looked_up_when_running():
    co = bp.loop_now()  # created outside any loop

    async def main():
        return await co, asyncio.get_running_loop()

    seen, running = asyncio.run(main())
    assert seen is running


# --- executor ------------------------------------------------------------------


def test_blocking_work_on_the_default_executor():
    assert asyncio.run(bp.blocking_sum(100_000)) == 100_000 * 100_001 // 2
    assert asyncio.run(bp.gil_free_probe()) is True
    text = "payload " * 20
    assert asyncio.run(bp.shared_capture(text)) == "".join(f"{text}#{i};" for i in range(3))
    with pytest.raises(ValueError, match="executor failure"):
        asyncio.run(bp.executor_failure())


# --- host semantics ----------------------------------------------------------------


class _Zero:
    def __len__(self):
        return 0


class _BadBool:
    def __bool__(self):
        raise RuntimeError("no truth")


class _Props:
    ok = 1

    @property
    def broken(self):
        raise KeyError("inside getter")

    @property
    def missing(self):
        raise AttributeError("absent")


@pytest.mark.parametrize("value", [None, False, 0, 0.0, "", b"", [], {}, (), _Zero(), set()])
def test_truth_test_false(value):
    assert bp.truthy(value) is False


@pytest.mark.parametrize("value", [True, 1, -0.5, "x", [0], {"a": 1}, object(), float("nan")])
def test_truth_test_true(value):
    assert bp.truthy(value) is True


def test_truth_test_error_propagates():
    with pytest.raises(RuntimeError, match="no truth"):
        bp.truthy(_BadBool())


def test_attribute_with_default_only_hides_attribute_error():
    p = _Props()
    assert bp.getattr_or(p, "ok", "d") == 1
    assert bp.getattr_or(p, "nothing", "d") == "d"
    assert bp.getattr_or(p, "missing", "d") == "d"
    assert bp.hasattr(p, "ok") and not bp.hasattr(p, "missing")
    with pytest.raises(KeyError):
        bp.getattr_or(p, "broken", "d")
    with pytest.raises(KeyError):
        bp.hasattr(p, "broken")


@pytest.mark.parametrize("value", [1e-05, 7.0, None, True, "text", [1, "a"], {"k": 0.1}])
def test_str_and_repr_are_the_hosts(value):
    assert bp.str_of(value) == str(value)
    assert bp.repr_of(value) == repr(value)


def test_utf8_with_lone_surrogates():
    text = "a\ud800b\u00e9"
    assert bp.utf8_replace(text) == text.encode("utf-8", "replace")
    assert bp.utf8_pass(text) == text.encode("utf-8", "surrogatepass")
    assert bp.utf8_replace("ok é") == "ok é".encode()


def test_ordinary_guard():
    assert bp.guarded(lambda: 3) == ("ok", 3)
    assert bp.guarded(lambda: {}["x"]) == ("caught", "KeyError")

    def interrupt():
        raise KeyboardInterrupt

    def cancel():
        raise asyncio.CancelledError

    with pytest.raises(KeyboardInterrupt):
        bp.guarded(interrupt)
    with pytest.raises(asyncio.CancelledError):
        bp.guarded(cancel)


def test_module_globals_are_read_at_use_time(monkeypatch):
    assert bp.read_flag() is True
    monkeypatch.setattr(bp, "FLAG", False)
    assert bp.read_flag() is False


# --- records and exception classes -------------------------------------------------


def test_records():
    a = bp.ProbeRecord("x")
    b = bp.ProbeRecord(name="x")
    assert a == b and a is not b
    assert a.items == [] and a.items is not b.items  # a fresh default per record
    a.items.append(1)
    assert b.items == []
    assert repr(bp.ProbeRecord("n", 0.5)) == "ProbeRecord(name='n', score=0.5, items=[], details={})"
    a.extra = "anything"  # mutable attributes
    a.score = 2
    assert a != b
    with pytest.raises(TypeError):
        bp.ProbeRecord()
    assert bp.ProbeRecord.__module__ == bp.__name__


def test_exception_classes():
    assert issubclass(bp.ProbeError, ValueError)
    assert bp.ProbeError.__module__ == bp.__name__
    with pytest.raises(bp.ProbeError, match="boom") as info:
        bp.raise_probe("boom")
    assert str(info.value) == "boom"


# --- logging and printing -------------------------------------------------------------


def test_logging_goes_to_the_module_logger(caplog):
    name = "quelora_tavrin_selfhost._testing._bridgeprobe"
    with caplog.at_level(logging.INFO, logger=name):
        bp.log(logging.INFO, "%s scored %.1f (%r)", "layer", 12.25, [1])
        bp.log(logging.DEBUG, "hidden %s", "x")
    records = [r for r in caplog.records if r.name == name]
    assert [r.getMessage() for r in records] == ["layer scored 12.2 ([1])"]
    assert records[0].args == ("layer", 12.25, [1])


def test_printing_uses_sys_stdout(capsys):
    bp.say(1e-05)
    assert capsys.readouterr().out == "[OK] 1e-05\n"
