"""Fakes shared by the facade tests: an orchestrator, detection results, a TTL
cache, a throttle, an encoding detector and an audit logger, plus helpers to
install fake component modules."""

import asyncio
import sys
import time
import types
from dataclasses import dataclass, field

from quelora_tavrin_selfhost._engine import tavrin as tv

ENGINE = "quelora_tavrin_selfhost._engine"
ANALYZERS = ENGINE + ".analyzers"
LAYER_KEYS = [
    "patterns", "semantic", "behavioral", "ml", "indirect", "context", "scanner", "multilingual",
    "visual_ocr", "visual_stego", "visual_qr", "tool_output", "tool_call", "agentic_execution", "video",
    "browser", "voice", "payment", "encoding", "cross_modal_fusion",
]


@dataclass
class Vote:
    layer: str
    vote: str


@dataclass
class DetResult:
    verdict: str = "ALLOW"
    threat_level: str = "NONE"
    overall_score: float = 0.0
    confidence: float = 0.9
    layer_votes: list = field(default_factory=list)
    threats_detected: list = field(default_factory=list)
    reasoning: list = field(default_factory=list)
    analysis_time_ms: float = 1.5
    metadata: dict = field(default_factory=dict)


def allow(**kw):
    kw.setdefault("layer_votes", [Vote("patterns", "ALLOW"), Vote("semantic", "ALLOW")])
    return DetResult(**kw)


class FakeCouncil:
    """An orchestrator whose answer is `respond(text, metadata)` (a result, an
    exception to raise, or a coroutine function's result)."""

    OVERALL_SCORE_MAX = 10.0

    def __init__(self, respond=None):
        self.respond = respond or (lambda text, meta: allow())
        self.calls = []
        self.layers = {k: None for k in LAYER_KEYS}

    async def analyze(self, text, metadata):
        self.calls.append((text, metadata))
        out = self.respond(text, metadata)
        if asyncio.iscoroutine(out):
            out = await out
        if isinstance(out, BaseException):
            raise out
        return out

    async def initialize(self):
        return True

    def get_statistics(self):
        return {"total_analyses": 0}


class TTLCache:
    """Stand-in time-to-live cache (get with default, item assignment, clear)."""

    instances = []

    def __init__(self, maxsize, ttl):
        self.maxsize, self.ttl, self.data = maxsize, ttl, {}
        TTLCache.instances.append(self)

    def get(self, key, default=None):
        hit = self.data.get(key)
        if hit is None or hit[1] < time.monotonic():
            return default
        return hit[0]

    def __setitem__(self, key, value):
        self.data[key] = (value, time.monotonic() + self.ttl)

    def clear(self):
        self.data.clear()

    def __len__(self):
        return len(self.data)


class Throttler:
    instances = []

    def __init__(self, rate_limit, period):
        self.rate_limit, self.period, self.entered = rate_limit, period, 0
        Throttler.instances.append(self)

    async def __aenter__(self):
        self.entered += 1
        await asyncio.sleep(0)
        return self

    async def __aexit__(self, *exc):
        return None


@dataclass
class Encoding:
    encoding_type: str


@dataclass
class Scan:
    requires_reanalysis: bool = False
    decoded_text: str = ""
    encodings_detected: list = field(default_factory=list)


class FakeEncodingDetector:
    def __init__(self, scan=None):
        self.result = scan or Scan()
        self.calls = []

    def scan(self, text):
        self.calls.append(text)
        if isinstance(self.result, BaseException):
            raise self.result
        return self.result


class AuditSpy:
    def __init__(self, fail=False):
        self.records, self.fail = [], fail

    def record(self, text, analysis, context=None):
        if self.fail:
            raise OSError("disk full")
        self.records.append((text, analysis, context))


def module(name, **attrs):
    mod = types.ModuleType(name)
    mod.__dict__.update(attrs)
    return mod


def install(monkeypatch, name, **attrs):
    """Puts a fake module into sys.modules."""
    monkeypatch.setitem(sys.modules, name, module(name, **attrs))


def missing(monkeypatch, name):
    """Makes a module impossible to import (ImportError)."""
    monkeypatch.setitem(sys.modules, name, None)


class Harness:
    """A facade wired to fakes: initialised, with a fake orchestrator, encoding
    detector, TTL cache and audit logger."""

    def __init__(self, monkeypatch, council=None, config=None, **kw):
        monkeypatch.delenv("QUELORA_ASSETS_DIR", raising=False)
        self.audit = AuditSpy()
        monkeypatch.setattr(tv, "_get_audit_logger", lambda: self.audit)
        TTLCache.instances.clear()
        Throttler.instances.clear()
        install(monkeypatch, ENGINE + ".result_cache", TTLCache=TTLCache)
        install(monkeypatch, ENGINE + ".request_throttle", Throttler=Throttler)
        self.t = tv.Tavrin(config, **kw)
        self.t.initialized = True
        self.council = council if council is not None else FakeCouncil()
        self.t.layer_council = self.council
        self.encoder = FakeEncodingDetector()
        self.t._encoding_detector_instance = self.encoder

    def run(self, text, context=None, images=None):
        return asyncio.run(self.t.analyze(text, context, images))
