"""The provider-neutral tool guards: the synchronous bridge, the vendor
tool-message extractors and the tool-result and tool-call guards, against a
small fake facade."""

import asyncio
import json
import logging
import signal
import threading
import types
from dataclasses import dataclass, field

import pytest

from quelora_tavrin_selfhost._engine.providers import _tool_gates as tg

NS = types.SimpleNamespace


# --- run_sync ---------------------------------------------------------------------

async def answer(value):
    await asyncio.sleep(0)
    return value


async def fail():
    await asyncio.sleep(0)
    raise ValueError("nope")


def test_run_sync_without_a_loop_leaves_the_current_loop_alone():
    installed = asyncio.new_event_loop()
    asyncio.set_event_loop(installed)
    try:
        assert tg.run_sync(answer(7)) == 7
        assert tg.run_sync(coro=answer(None)) is None
        with pytest.raises(ValueError, match="nope"):
            tg.run_sync(fail())
        assert asyncio.get_event_loop() is installed
    finally:
        asyncio.set_event_loop(None)
        installed.close()


def test_run_sync_inside_a_loop_uses_a_worker_and_ends_it():
    seen = {}

    async def where():
        seen["thread"] = threading.current_thread()
        return "done"

    async def main():
        before = threading.active_count()
        assert tg.run_sync(where()) == "done"
        with pytest.raises(ValueError, match="nope"):
            tg.run_sync(fail())
        assert seen["thread"] is not threading.current_thread()
        assert threading.active_count() == before  # the worker has ended

    asyncio.run(main())


@pytest.mark.parametrize("in_loop", [False, True])
def test_run_sync_releases_its_loop_and_worker_when_interrupted(in_loop):
    state = {}

    async def slow():
        state["loop"] = asyncio.get_running_loop()
        try:
            await asyncio.sleep(30)
        finally:
            state["cancelled"] = True

    def interrupt(*_):
        raise KeyboardInterrupt

    def call():
        before = threading.active_count()
        old = signal.signal(signal.SIGALRM, interrupt)
        signal.setitimer(signal.ITIMER_REAL, 0.2)
        try:
            with pytest.raises(KeyboardInterrupt):
                tg.run_sync(slow())
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
            signal.signal(signal.SIGALRM, old)
        assert threading.active_count() == before

    if in_loop:
        async def main():
            call()
        asyncio.run(main())
    else:
        call()
    assert state["cancelled"] and state["loop"].is_closed()


def test_run_sync_passes_a_cancellation_and_closes_its_loop():
    state = {}

    async def cancelled():
        state["loop"] = asyncio.get_running_loop()
        raise asyncio.CancelledError

    with pytest.raises(asyncio.CancelledError):
        tg.run_sync(cancelled())
    assert state["loop"].is_closed()


# --- extractors ---------------------------------------------------------------------

def call(name, args):
    return {"name": name, "arguments": args}


def result(name, content):
    return {"tool_name": name, "content": content}


OPENAI_REPLY = {"choices": [{"message": {"tool_calls": [
    {"function": {"name": "a", "arguments": '{"x": 1}'}},
    {"function": {"name": "b", "arguments": "{}"}},
    {"function": {"name": "c", "arguments": "not json"}},
    {"function": {"name": "d", "arguments": ""}}]}}]}

EXTRACTOR_CASES = [
    ("extract_openai_tool_results", [{"role": "user", "content": "hi"},
                                     {"role": "tool", "name": "search", "tool_call_id": "c1", "content": "r1"},
                                     {"role": "tool", "name": "", "tool_call_id": "c2", "content": ["p"]},
                                     {"role": "tool"}],
     [result("search", "r1"), result("c2", ["p"]), result("", "")]),
    ("extract_ollama_tool_results", [{"role": "tool", "name": "n", "content": "x"}], [result("n", "x")]),
    ("extract_openai_tool_calls", OPENAI_REPLY,
     [call("a", {"x": 1}), call("b", {}), call("c", "not json"), call("d", "")]),
    ("extract_openai_tool_calls", {"no": "choices"}, []),
    ("extract_openai_tool_calls", NS(choices=[NS(message=NS(tool_calls=[NS(function=NS(name="f", arguments='{"k": "v"}'))]))]),
     [call("f", {"k": "v"})]),
    ("extract_openai_tool_calls", {"choices": [{"message": {"tool_calls": [
        {"function": {"name": "a", "arguments": "{}"}}, {"function": {"name": "b", "arguments": "{}"}}, 42]}}]},
     [call("a", {}), call("b", {})]),
    ("extract_anthropic_tool_results", [
        {"role": "user", "content": "plain"},
        {"role": "assistant", "content": [{"type": "tool_result", "tool_use_id": "x", "content": "no"}]},
        {"role": "user", "content": [{"type": "tool_result", "tool_use_id": "t1", "content": [
            {"type": "text", "text": "one"}, {"type": "image"}, {"type": "text"}, {"type": "text", "text": "two"}]}]}],
     [result("t1", "one  two")]),
    ("extract_anthropic_tool_calls", {"content": [{"type": "text", "text": "x"},
                                                  {"type": "tool_use", "name": "run", "input": {"a": 1}},
                                                  {"type": "tool_use", "name": "empty"}]},
     [call("run", {"a": 1}), call("empty", {})]),
    ("extract_anthropic_tool_calls", None, []),
    ("extract_ollama_tool_calls", {"message": {"tool_calls": [{"function": {"name": "o", "arguments": '{"q": 2}'}}]}},
     [call("o", {"q": 2})]),
    ("extract_ollama_tool_calls", NS(message={}), []),
    ("extract_gemini_tool_results", [
        NS(parts=[NS(function_response=NS(name=None, response={"ok": "é"}))]),
        {"parts": [{"functionResponse": {"name": "g", "response": "plain"}}, {"function_response": {"name": "no"}}]}],
     [result("", '{"ok": "\\u00e9"}'), result("g", "plain")]),
    ("extract_gemini_tool_calls", {"candidates": [{"content": {"parts": [{"functionCall": {"name": "m", "args": {"z": 1}}}]}}]},
     [call("m", {"z": 1})]),
    ("extract_gemini_tool_calls", NS(candidates=[NS(content=NS(parts=[NS(function_call=NS(name="o", args={"y": 2}))]))]),
     [call("o", {"y": 2})]),
    ("extract_bedrock_tool_results", [{"role": "user", "content": [
        {"toolResult": {"content": [{"text": "t"}, {"json": {"k": 1}}, {"image": {}}]}},
        {"toolResult": {"toolUseId": "u2"}}]}],
     [result("unknown", 't {"k": 1}'), result("u2", "")]),
    ("extract_bedrock_tool_calls", {"output": {"message": {"content": [{"text": "x"}, {"toolUse": {"name": "b", "input": {"i": 1}}}]}}},
     [call("b", {"i": 1})]),
    ("extract_bedrock_tool_calls", NS(output=None), []),
]


@pytest.mark.parametrize("fn, data, expected", EXTRACTOR_CASES)
def test_extractors(fn, data, expected):
    assert getattr(tg, fn)(data) == expected


def test_calls_extractor_logs_and_keeps_what_it_found(caplog):
    caplog.set_level(logging.DEBUG, logger=tg.__name__)
    assert tg.extract_openai_tool_calls(NS(choices=[])) == []
    assert caplog.records[0].getMessage().startswith("extract_openai_tool_calls error: ")


@pytest.mark.parametrize("fn", ["extract_openai_tool_results", "extract_anthropic_tool_results"])
@pytest.mark.parametrize("messages, error", [([None], AttributeError), (["text"], TypeError),
                                             ([NS(role="tool")], TypeError), (None, TypeError)])
def test_results_extractors_refuse_what_is_not_a_message_map(fn, messages, error):
    with pytest.raises(error):
        getattr(tg, fn)(messages)


# --- guards -----------------------------------------------------------------------

@dataclass
class OutputResult:
    is_injection: bool = False
    injection_score: float = 0.0


@dataclass
class CallResult:
    is_dangerous: bool = False
    recommended_action: str = "ALLOW"
    risk_score: float = 0.0
    threat_categories: list = field(default_factory=list)


class Blocked(Exception):
    def __init__(self, analysis_result, message="blocked"):
        super().__init__(message)
        self.analysis_result = analysis_result


class FakeFacade:
    def __init__(self, results, strict=None):
        self.results = list(results)
        self.seen = []
        if strict is not None:
            self.config = NS(strict_mode=strict)

    async def _next(self, *args, **kw):
        self.seen.append((args, kw))
        r = self.results.pop(0)
        if isinstance(r, Exception):
            raise r
        return r

    scan_tool_output = _next
    scan_tool_call = _next


def run(coro):
    return asyncio.run(coro)


def test_tool_result_guard_scans_each_record_and_blocks_the_first_finding(caplog):
    hit = OutputResult(True, 0.87)
    facade = FakeFacade([RuntimeError("scanner down"), None, hit, OutputResult()])
    records = [result("a", "x"), result("b", {"k": "é"}), result("lookup", [1, 2]), result("d", "never")]
    with pytest.raises(Blocked) as err:
        run(tg.scan_inbound_tool_results(facade, records, Blocked))
    assert str(err.value) == "Tool output from 'lookup' blocked: injection payload detected (score=0.9)."
    assert err.value.analysis_result is hit
    assert [s[0][0] for s in facade.seen] == ["x", '{"k": "\\u00e9"}', "[1, 2]"]
    assert facade.seen[0][1] == {"tool_name": "a"}
    assert [r.getMessage() for r in caplog.records][0] == "[Tavrin] scan_tool_output error: scanner down"


def test_tool_result_guard_fails_open_per_record_and_refuses_non_maps(caplog):
    facade = FakeFacade([OutputResult(True)])
    with pytest.raises(Blocked, match=r"score=0\.0\)\.$"):
        run(tg.scan_inbound_tool_results(facade, [None, {"content": "no name"}, result("x", "y")], Blocked))
    assert len([r for r in caplog.records if "scan_tool_output error" in r.getMessage()]) == 2
    with pytest.raises(TypeError):
        run(tg.scan_inbound_tool_results(FakeFacade([]), ["text"], Blocked))
    run(tg.scan_inbound_tool_results(FakeFacade([]), [], Blocked))


@pytest.mark.parametrize("strict, scan, kind", [
    (False, CallResult(recommended_action="CHALLENGE"), None),
    (True, CallResult(recommended_action="CHALLENGE"), "CHALLENGE escalated in strict mode"),
    (False, CallResult(recommended_action="BLOCK"), None),  # a verdict without the danger flag passes
    (False, CallResult(True, "CHALLENGE", 100, ["provenance"]), "dangerous operation"),
    (True, CallResult(True, "CHALLENGE", 100, ["provenance"]), "dangerous operation"),
    (None, CallResult(recommended_action="CHALLENGE"), None),  # no config: strict mode off
])
def test_tool_call_guard_decisions(strict, scan, kind):
    facade = FakeFacade([scan], strict)
    coro = tg.scan_outbound_tool_calls(facade, [call("lookup", {"q": 1})], Blocked)
    if kind is None:
        run(coro)
    else:
        with pytest.raises(Blocked) as err:
            run(coro)
        cats = str(scan.threat_categories)
        assert str(err.value) == f"Tool call 'lookup' blocked: {kind} detected (risk={float(scan.risk_score):.1f}, categories={cats})."
    assert facade.seen[0] == (("lookup",), {"tool_args": {"q": 1}, "block_on_challenge": False})


def test_tool_call_guard_fails_open_per_record(caplog):
    facade = FakeFacade([None, ValueError("validator missing"), CallResult(True)])
    with pytest.raises(Blocked, match=r"categories=\[\]\)\.$"):
        run(tg.scan_outbound_tool_calls(facade, [call("a", 1), {"name": "no args"}, call("b", 2), call("c", 3),
                                                 call("d", 4)], Blocked))
    messages = [r.getMessage() for r in caplog.records]
    assert "[Tavrin] scan_tool_call error: validator missing" in messages
    assert any(m.startswith("[Tavrin] scan_tool_call error: ") and "arguments" in m for m in messages)
