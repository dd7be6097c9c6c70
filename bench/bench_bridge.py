"""Cost of the coroutine bridge: awaiting finished and suspending C++ coroutines."""

import asyncio
import time

from quelora_tavrin_selfhost._testing import _bridgeprobe as bp

N = 50_000


async def ready_loop():
    for i in range(N):
        await bp.ready(i)


async def nested_loop():
    for i in range(N // 5):
        await bp.await_it(bp.ready(i))


async def suspend_loop():
    for i in range(N // 5):
        await bp.add_later(i, 1)


async def py_baseline():
    async def f(i):
        return i

    for i in range(N):
        await f(i)


def main():
    for name, fn, n in [
        ("python async def (baseline)", py_baseline, N),
        ("C++ coroutine, no suspension", ready_loop, N),
        ("C++ awaiting C++", nested_loop, N // 5),
        ("C++ with one asyncio.sleep(0)", suspend_loop, N // 5),
    ]:
        t = time.perf_counter()
        asyncio.run(fn())
        dt = time.perf_counter() - t
        print(f"{name:34s} {dt / n * 1e6:8.2f} us per await")


if __name__ == "__main__":
    main()
