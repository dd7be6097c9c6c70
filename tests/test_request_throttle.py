"""Asynchronous request throttle: admissions per period, first come first
served, use from several event loops and threads, and cancellation while
waiting gives the reserved slot back."""

import asyncio
import subprocess
import sys
import threading
import time

import pytest

from quelora_tavrin_selfhost._engine.request_throttle import Throttler


class FakeTime:
    """A clock for the throttle plus an asyncio.sleep that advances it."""

    def __init__(self, monkeypatch):
        self.t = 0.0
        self.sleeps = []
        real_sleep = asyncio.sleep

        async def sleep(delay, result=None):
            self.sleeps.append(delay)
            await real_sleep(0)
            self.t += delay
            return result

        monkeypatch.setattr(asyncio, "sleep", sleep)

    def __call__(self):
        return self.t


@pytest.mark.parametrize(
    "rate, period, gaps, admitted",
    [
        # five calls at once, two per ten seconds
        (2, 10, [0, 0, 0, 0, 0], [0, 0, 10, 10, 20]),
        # calls that arrive after the window has moved on are not delayed
        (2, 10, [0, 0, 15, 0, 0], [0, 0, 15, 15, 25]),
        # one per period: each waits for the previous one's period to end
        (1, 60, [0, 30, 0, 100], [0, 60, 120, 220]),
        (3, 1, [0.5, 0.25, 0.25, 0.25, 0.25], [0.5, 0.75, 1.0, 1.5, 1.75]),
    ],
)
def test_admissions_per_period(monkeypatch, rate, period, gaps, admitted):
    clock = FakeTime(monkeypatch)
    th = Throttler(rate, period, timer=clock)
    seen = []

    async def main():
        for gap in gaps:
            clock.t += gap
            async with th:
                seen.append(clock.t)

    asyncio.run(main())
    assert seen == pytest.approx(admitted)
    for i in range(len(seen) - rate):  # never more than `rate` in any span of `period`
        assert seen[i + rate] - seen[i] >= period - 1e-9


def test_constructed_by_keyword_and_exposed():
    th = Throttler(rate_limit=30, period=60)
    assert (th.rate_limit, th.period, th.timer) == (30, 60.0, None)
    assert Throttler(5).period == 60.0


@pytest.mark.parametrize(
    "kwargs, error",
    [
        (dict(rate_limit=0), ValueError),
        (dict(rate_limit=-1), ValueError),
        (dict(rate_limit=1, period=0), ValueError),
        (dict(rate_limit=1, period=-3), ValueError),
        (dict(rate_limit=1, period=float("inf")), ValueError),
        (dict(rate_limit=1, period=float("nan")), ValueError),
        (dict(rate_limit=1, timer="clock"), TypeError),
    ],
)
def test_bad_construction(kwargs, error):
    with pytest.raises(error):
        Throttler(**kwargs)


def test_body_errors_pass_through():
    async def main():
        th = Throttler(5, 60)
        assert asyncio.iscoroutine(th.acquire())  # noqa: the unawaited one is closed on collection
        with pytest.raises(KeyError):
            async with th as entered:
                assert entered is None
                raise KeyError("from the body")

    asyncio.run(main())


def test_first_come_first_served():
    th = Throttler(1, 0.02)
    order = []

    async def caller(n):
        async with th:
            order.append(n)

    async def main():
        await asyncio.gather(*(caller(n) for n in range(6)))

    asyncio.run(main())
    assert order == list(range(6))


def test_cancelled_waiter_gives_its_slot_back(monkeypatch):
    clock = [0.0]
    th = Throttler(1, 3600, timer=lambda: clock[0])
    requested = []
    real_sleep = asyncio.sleep

    async def sleep(delay, result=None):
        requested.append(delay)
        return await real_sleep(3600)  # never ends within the test: cancelled below

    async def main():
        await th.acquire()  # admitted at once
        monkeypatch.setattr(asyncio, "sleep", sleep)
        waiter = asyncio.ensure_future(th.acquire())
        await real_sleep(0)
        waiter.cancel()
        with pytest.raises(asyncio.CancelledError):
            await waiter
        # The cancelled reservation is gone: the next caller gets the same slot.
        with pytest.raises(asyncio.TimeoutError):
            await asyncio.wait_for(th.acquire(), 0.01)

    asyncio.run(main())
    assert requested == [3600, 3600]


def test_cancellation_under_wait_for_with_real_clock():
    th = Throttler(1, 60)

    async def main():
        await th.acquire()
        for _ in range(3):
            with pytest.raises(asyncio.TimeoutError):
                await asyncio.wait_for(th.acquire(), 0.01)

    asyncio.run(main())


def test_shared_across_event_loops():
    th = Throttler(2, 0.05)

    async def burst(n):
        for _ in range(n):
            async with th:
                pass

    start = time.monotonic()
    asyncio.run(burst(3))  # the third entry waits on this loop
    asyncio.run(burst(2))  # and the next ones on a new loop
    # Five entries at two per period need at least two full periods.
    assert time.monotonic() - start >= 2 * 0.05 - 1e-3


def test_shared_across_threads_with_their_own_loops():
    th = Throttler(3, 0.05)
    errors = []

    def worker():
        try:
            asyncio.run(_burst(th, 3))
        except BaseException as e:  # pragma: no cover - reported below
            errors.append(e)

    start = time.monotonic()
    threads = [threading.Thread(target=worker) for _ in range(3)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert errors == []
    # Nine entries at three per period: the last batch waits two full periods.
    assert time.monotonic() - start >= 2 * 0.05 - 1e-3


async def _burst(th, n):
    for _ in range(n):
        async with th:
            await asyncio.sleep(0)


def test_importable_on_its_own():
    code = (
        "import asyncio, sys\n"
        "from quelora_tavrin_selfhost._engine.request_throttle import Throttler\n"
        "async def main():\n"
        "    async with Throttler(rate_limit=5, period=60):\n"
        "        pass\n"
        "asyncio.run(main())\n"
        "assert 'quelora_tavrin_selfhost._engine.tavrin' not in sys.modules\n"
    )
    subprocess.run([sys.executable, "-c", code], check=True)
