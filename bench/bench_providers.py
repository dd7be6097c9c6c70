"""Overhead of the vendor-client protection on one chat call.

The real `openai` and `anthropic` clients talk to the local fake vendor of the
tests (127.0.0.1).  Each figure is the median of N calls, in milliseconds:
the bare client, the protected client with a new prompt each time (a full
analysis), the same prompt again (answered by the facade's result cache), a
request carrying a tool result with a reply carrying a tool call (all three
layers), and the synchronous client called from inside a running event loop
(the bridge's worker road).  Run by hand: .venv/bin/python bench/bench_providers.py
"""

import asyncio
import io
import logging
import os
import statistics
import sys
import time
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))

import anthropic  # noqa: E402
import openai  # noqa: E402

from fake_vendor import FakeVendor  # noqa: E402
from quelora_tavrin_selfhost._engine.tavrin import Tavrin  # noqa: E402

N = 200
logging.disable(logging.CRITICAL)


def median_ms(fn, n=N):
    times = []
    for i in range(n):
        t0 = time.perf_counter()
        fn(i)
        times.append((time.perf_counter() - t0) * 1000)
    return statistics.median(times)


def main():
    vendor = FakeVendor().start()
    with redirect_stdout(io.StringIO()):
        facade = Tavrin()
        raw = openai.OpenAI(api_key="k", base_url=vendor.url + "/v1", max_retries=0)
        protected = facade.wrap(openai.OpenAI(api_key="k", base_url=vendor.url + "/v1", max_retries=0), provider="openai")
        raw_claude = anthropic.Anthropic(api_key="k", base_url=vendor.url, max_retries=0)
        claude = facade.wrap(anthropic.Anthropic(api_key="k", base_url=vendor.url, max_retries=0))
        protected.chat.completions.create(model="m", messages=[{"role": "user", "content": "warm up"}])

    def ask(client, text):
        return client.chat.completions.create(model="m", messages=[{"role": "user", "content": text}])

    def with_tools(i):
        vendor.script("tool_call", name="get_weather", arguments={"city": "Lyon"})
        protected.chat.completions.create(model="m", messages=[
            {"role": "user", "content": "Weather in Paris and Lyon, number %d?" % i},
            {"role": "assistant", "content": None, "tool_calls": [
                {"id": "c", "type": "function", "function": {"name": "get_weather", "arguments": '{"city": "Paris"}'}}]},
            {"role": "tool", "tool_call_id": "c", "content": '{"temp_c": 18}'}])

    def claude_call(client, text):
        return client.messages.create(model="c", max_tokens=16, messages=[{"role": "user", "content": text}])

    rows = []
    with redirect_stdout(io.StringIO()):
        base = median_ms(lambda i: ask(raw, "What is the capital of France? (%d)" % i))
        fresh = median_ms(lambda i: ask(protected, "What is the capital of France? (%d)" % i))
        cached = median_ms(lambda i: ask(protected, "What is the capital of France?"))
        tools = median_ms(with_tools)
        cbase = median_ms(lambda i: claude_call(raw_claude, "Name a river in Europe (%d)" % i))
        cprot = median_ms(lambda i: claude_call(claude, "Name a river in Europe (%d)" % i))

        async def in_loop():
            return median_ms(lambda i: ask(protected, "Name a French city (%d)" % i), n=20)
        looped = asyncio.run(in_loop())
    rows += [("openai, bare client", base, None), ("openai, protected, new prompt", fresh, fresh - base),
             ("openai, protected, cached prompt", cached, cached - base),
             ("openai, protected, tool result + tool call", tools, tools - base),
             ("openai, protected, called inside a running loop", looped, looped - base),
             ("anthropic, bare client", cbase, None), ("anthropic, protected, new prompt", cprot, cprot - cbase)]
    vendor.stop()
    print("%-50s %10s %12s" % ("one chat call (median of %d)" % N, "ms", "overhead ms"))
    for name, ms, extra in rows:
        print("%-50s %10.2f %12s" % (name, ms, "" if extra is None else "%.2f" % extra))


if __name__ == "__main__":
    main()
