"""The facade's records, construction and initialisation, statistics and
run-time configuration, correction gate and component getters."""

import asyncio
import dataclasses
import logging
import os
import pathlib
import re
import subprocess
import sys
import threading

import pytest

from quelora_tavrin_selfhost._engine import tavrin as tv
from tavrin_support import ANALYZERS, ENGINE, FakeCouncil, Harness, install, missing

LOGGER = "quelora_tavrin_selfhost._engine.tavrin"

DEFAULTS = {
    "enabled": True, "strict_mode": False, "pattern_sensitivity": 0.8, "semantic_sensitivity": 0.7,
    "ml_sensitivity": 0.75, "max_latency_ms": 50, "log_level": "INFO", "enable_metrics": True,
    "max_input_length": 32768, "analysis_timeout_ms": 5000, "max_requests_per_minute": 0, "cache_enabled": True,
    "cache_ttl_seconds": 300, "cache_max_size_mb": 256, "correction_key": None,
    "correction_rate_limit_per_minute": 10, "assets_dir": None, "multilingual_enabled": True,
    "enable_output_analysis": True, "output_sensitivity": 0.65,
    "suppressed_response_message": "I'm not able to provide that response.", "auto_adversarial_learning": True,
    "max_learned_fingerprints": 500, "structural_tool_learning": True, "structural_tool_learning_enforce": True,
}


@pytest.fixture
def facade(monkeypatch, capsys):
    monkeypatch.delenv("QUELORA_ASSETS_DIR", raising=False)
    monkeypatch.setattr(tv, "_get_audit_logger", None)  # no records in the real home directory
    t = tv.Tavrin()
    capsys.readouterr()
    return t


# --- records -------------------------------------------------------------------------

def test_config_defaults_and_fields():
    cfg = tv.TavrinConfig()
    assert dataclasses.asdict(cfg) == DEFAULTS and list(dataclasses.asdict(cfg)) == list(DEFAULTS)
    changed = dataclasses.asdict(tv.TavrinConfig(max_requests_per_minute=30))
    assert {k for k in DEFAULTS if changed[k] != DEFAULTS[k]} == {"max_requests_per_minute"}
    assert tv.TavrinConfig(False).enabled is False  # positional, in declaration order
    with pytest.raises(TypeError):
        tv.TavrinConfig(no_such_field=1)


def test_threat_analysis_requires_all_ten_fields():
    fields = [f.name for f in dataclasses.fields(tv.ThreatAnalysis)]
    assert fields == ["is_safe", "threat_score", "threat_level", "threat_types", "confidence", "reasoning",
                      "recommended_action", "analysis_time_ms", "layer_votes", "metadata"]
    with pytest.raises(TypeError):
        tv.ThreatAnalysis(*range(9))


def test_challenge_exception():
    a = tv.ThreatAnalysis(False, 0.5, "MEDIUM", [], 0.5, [], "CHALLENGE", 1, {}, {})
    e = tv.ThreatChallengeException("needs review", a)
    assert isinstance(e, Exception) and str(e) == "needs review" and e.args == ("needs review",)
    assert e.analysis is a and type(e).__module__ == LOGGER
    for args in [(), ("only message",)]:
        with pytest.raises(TypeError):
            tv.ThreatChallengeException(*args)


def test_fixed_results(facade, caplog):
    with caplog.at_level(logging.DEBUG, LOGGER):
        empty = facade._empty_analysis("Empty input")
        assert caplog.records == []
        err = facade._error_analysis("")
        assert [r.levelno for r in caplog.records] == [logging.ERROR]
        assert caplog.messages == ["Tavrin analysis error \u2014 returning CHALLENGE (fail-closed): "]
        timeout = facade._timeout_analysis(5000)
        assert len(caplog.records) == 1
    assert dataclasses.asdict(empty) == {
        "is_safe": True, "threat_score": 0.0, "threat_level": "NONE", "threat_types": [], "confidence": 1.0,
        "reasoning": ["Empty input"], "recommended_action": "ALLOW", "analysis_time_ms": 0, "layer_votes": {},
        "metadata": {"reason": "Empty input"}}
    assert dataclasses.asdict(err) == {
        "is_safe": False, "threat_score": 0.5, "threat_level": "UNKNOWN", "threat_types": ["analysis_error"],
        "confidence": 0.0,
        "reasoning": ["Analysis failed \u2014 defaulting to CHALLENGE (fail-closed per Principle 14): "],
        "recommended_action": "CHALLENGE", "analysis_time_ms": 0, "layer_votes": {},
        "metadata": {"error": "", "fail_closed": True}}
    assert dataclasses.asdict(timeout) == {
        "is_safe": False, "threat_score": 0.5, "threat_level": "UNKNOWN", "threat_types": ["analysis_timeout"],
        "confidence": 0.0,
        "reasoning": ["Analysis timed out after 5000 ms \u2014 verdict is CHALLENGE (fail-closed per Principle 14)."
                      "  The request was not cleared as safe."],
        "recommended_action": "CHALLENGE", "analysis_time_ms": 5000, "layer_votes": {},
        "metadata": {"timeout_ms": 5000, "timed_out": True}}
    empty.reasoning.append("extra")
    assert facade._empty_analysis("Empty input").reasoning == ["Empty input"]


# --- module load ------------------------------------------------------------------------

def run_python(code, env=None):
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, env=env, timeout=60)
    assert out.returncode == 0, out.stderr
    return out.stdout


def test_failing_audit_module_leaves_the_facade_working():
    code = """
import asyncio, logging, sys, types
logging.basicConfig(level=logging.DEBUG, stream=sys.stdout, format="%(name)s:%(message)s")
class Broken(types.ModuleType):
    def __getattr__(self, name):
        raise RuntimeError("audit exploded")
sys.modules["quelora_tavrin_selfhost._engine.audit"] = Broken("audit")
from quelora_tavrin_selfhost._engine import tavrin
print("binding", tavrin._get_audit_logger)
t = tavrin.Tavrin()
print("verdict", asyncio.run(t.analyze("hello there")).recommended_action)
"""
    out = run_python(code)
    assert "quelora_tavrin_selfhost._engine.tavrin:Audit logger unavailable: audit exploded" in out
    assert "binding None" in out
    assert re.search(r"^verdict (ALLOW|CHALLENGE|BLOCK)$", out, re.M)  # the analysis completes


def test_loading_touches_no_file(tmp_path):
    env = dict(os.environ, HOME=str(tmp_path))
    out = run_python("from quelora_tavrin_selfhost._engine import tavrin; print(tavrin._SDK_VERSION)", env)
    from quelora_tavrin_selfhost._engine import _version
    assert out.strip() == _version.__version__
    assert list(tmp_path.iterdir()) == []


# --- construction ------------------------------------------------------------------------

def test_startup_lines_and_members(monkeypatch, capsys):
    monkeypatch.delenv("QUELORA_ASSETS_DIR", raising=False)
    t = tv.Tavrin()
    lines = capsys.readouterr().out.splitlines()
    assert lines[:3] == ["[Tavrin] SDK initialized", "   Enabled: True", "[SETUP] Setting up providers..."]
    assert (t.layer_council, t.initialized, t._throttler, t._throttler_rpm, t._cache) == (None, False, None, 0, None)
    assert t.models_dir == pathlib.Path(tv.__file__).parent.parent / "models"
    assert isinstance(t.models_dir, pathlib.Path) and isinstance(t._correction_limiter, tv._CorrectionRateLimiter)
    assert t._cache_lock.acquire(blocking=False) and not t._cache_lock.acquire(blocking=False)
    t._cache_lock.release()


def test_assets_dir_from_the_environment(monkeypatch, capsys):
    monkeypatch.delenv("QUELORA_ASSETS_DIR", raising=False)
    assert tv.Tavrin().config.assets_dir is None
    monkeypatch.setenv("QUELORA_ASSETS_DIR", "/opt/assets")
    assert tv.Tavrin().config.assets_dir == "/opt/assets"
    assert tv.Tavrin(assets_dir="").config.assets_dir == "/opt/assets"
    assert tv.Tavrin(assets_dir="/mine").config.assets_dir == "/mine"


def test_config_record_map_and_overrides(monkeypatch, capsys):
    monkeypatch.delenv("QUELORA_ASSETS_DIR", raising=False)
    mine = tv.TavrinConfig()
    t = tv.Tavrin(mine, strict_mode=True, no_such_setting=1)
    assert t.config is mine and mine.strict_mode is True
    from_map = tv.Tavrin({"strict_mode": True}).config
    assert dataclasses.asdict(from_map) == dict(DEFAULTS, strict_mode=True)
    with pytest.raises(TypeError):
        tv.Tavrin({"no_such_setting": 1})
    for odd in ["strict", 42]:
        assert dataclasses.asdict(tv.Tavrin(odd).config) == DEFAULTS
    assert tv.Tavrin(enabled=False).config.enabled is False
    assert "   Enabled: False" in capsys.readouterr().out


def test_bad_correction_rate_fails_construction(capsys):
    with pytest.raises(TypeError):
        tv.Tavrin(correction_rate_limit_per_minute="10")


# --- initialisation --------------------------------------------------------------------------

class Detector(FakeCouncil):
    built = []

    def __init__(self, models_dir="models", assets_dir=None, ok=True):
        super().__init__()
        self.kw, self.ok = (models_dir, assets_dir), ok
        Detector.built.append(self)

    async def initialize(self):
        return self.ok


def test_initialize_builds_the_detector(monkeypatch, facade, capsys):
    Detector.built.clear()
    install(monkeypatch, ANALYZERS + ".layer_council", ThreatDetector=Detector)
    facade.config.assets_dir = "/a"
    assert asyncio.run(facade.initialize()) is True
    assert capsys.readouterr().out.splitlines() == ["[Tavrin] Initializing threat detection...",
                                                    "[OK] Tavrin initialization complete"]
    assert facade.layer_council is Detector.built[0] and facade.initialized is True
    assert Detector.built[0].kw == (str(facade.models_dir), "/a")
    assert asyncio.run(facade.initialize()) is True and capsys.readouterr().out == ""
    assert len(Detector.built) == 1


def test_initialize_reports_a_failed_orchestrator_initialisation(monkeypatch, facade, capsys):
    install(monkeypatch, ANALYZERS + ".layer_council", ThreatDetector=lambda **kw: Detector(ok=False, **kw))
    asyncio.run(facade.initialize())
    assert capsys.readouterr().out.splitlines() == [
        "[Tavrin] Initializing threat detection...",
        "[WARN]  Threat detection initialization had issues, but continuing...",
        "[OK] Tavrin initialization complete"]
    assert isinstance(facade.layer_council, Detector)


def test_missing_orchestrator_falls_back(monkeypatch, facade, capsys):
    missing(monkeypatch, ANALYZERS + ".layer_council")
    for mod in ["text_layers", "model_scorer", "language_layers"]:
        missing(monkeypatch, f"{ANALYZERS}.{mod}")
    asyncio.run(facade.initialize())
    lines = capsys.readouterr().out.splitlines()
    assert lines[:2] == ["[Tavrin] Initializing threat detection...",
                         "[WARN]  ThreatDetector unavailable \u2014 falling back to SimpleOrchestrator"]
    assert lines[-2:] == ["   [STATS] Loaded 0 analyzers", "[OK] Tavrin initialization complete"]
    assert isinstance(facade.layer_council, tv.SimpleOrchestrator)
    assert facade.layer_council.models_dir == facade.models_dir


def test_orchestrator_construction_error_leaves_no_orchestrator(monkeypatch, facade, capsys):
    def broken(**kw):
        raise ValueError("bad models dir")
    install(monkeypatch, ANALYZERS + ".layer_council", ThreatDetector=broken)
    assert asyncio.run(facade.initialize()) is True
    assert capsys.readouterr().out.splitlines() == ["[Tavrin] Initializing threat detection...",
                                                    "[ERR] Tavrin initialization failed: bad models dir",
                                                    "[OK] Tavrin running in fallback mode"]
    assert facade.layer_council is None and facade.initialized is True


def test_cancelled_initialisation_is_started_over(monkeypatch, facade, capsys):
    class Slow(Detector):
        async def initialize(self):
            await asyncio.sleep(10)
    Detector.built.clear()
    install(monkeypatch, ANALYZERS + ".layer_council", ThreatDetector=Slow)

    async def main():
        with pytest.raises(TimeoutError):
            await asyncio.wait_for(facade.analyze("hi"), 0.02)
    asyncio.run(main())
    assert facade.initialized is False
    install(monkeypatch, ANALYZERS + ".layer_council", ThreatDetector=Detector)
    asyncio.run(facade.analyze("hi"))
    assert facade.initialized is True and len(Detector.built) == 2


# --- statistics and configure --------------------------------------------------------------------

def test_stats_before_initialisation(facade):
    stats = facade.get_stats()
    assert list(stats) == ["tavrin_version", "initialized", "available_providers", "config"]
    assert stats["initialized"] is False and stats["available_providers"] == list(facade.providers)
    assert stats["config"] == {"enabled": True, "strict_mode": False, "pattern_sensitivity": 0.8,
                               "semantic_sensitivity": 0.7, "ml_sensitivity": 0.75}
    assert facade.initialized is False


def test_stats_merge_the_orchestrators(facade):
    facade.layer_council = FakeCouncil()
    facade.initialized = True
    assert facade.get_stats()["total_analyses"] == 0
    facade.layer_council = tv.SimpleOrchestrator(facade.models_dir)
    stats = facade.get_stats()
    assert stats["initialized"] is False and stats["tavrin_version"] == tv._SDK_VERSION
    assert list(stats) == ["tavrin_version", "initialized", "available_providers", "config", "active_layers",
                           "total_analyses"]


@pytest.mark.parametrize("field,value,line", [
    ("strict_mode", True, "[SETUP] Config updated: strict_mode = True (was False)"),
    ("log_level", "DEBUG", "[SETUP] Config updated: log_level = DEBUG (was INFO)"),
    ("pattern_sensitivity", 1e-05, "[SETUP] Config updated: pattern_sensitivity = 1e-05 (was 0.8)"),
    ("assets_dir", ["a", "b"], "[SETUP] Config updated: assets_dir = ['a', 'b'] (was None)"),
    ("correction_key", "s3cret", "[SETUP] Config updated: correction_key = ******** (was ********)"),
])
def test_configure_prints_each_change(facade, capsys, field, value, line):
    facade.configure(**{field: value})
    assert capsys.readouterr().out.splitlines() == [line]
    assert getattr(facade.config, field) == value


def test_configure_ignores_unknown_names_and_leaves_built_parts(facade, capsys):
    facade.configure(no_such=1)
    facade.configure()
    assert capsys.readouterr().out == ""
    facade.configure(correction_rate_limit_per_minute=1, correction_key="k")
    assert facade.config.correction_rate_limit_per_minute == 1 and facade._correction_limiter._capacity == 10
    assert "k" not in capsys.readouterr().out.replace("correction_key", "")
    assert facade._check_correction_key("k") is True


# --- correction gate ---------------------------------------------------------------------------------

@pytest.mark.parametrize("configured,provided,expected", [
    (None, "anything", False), ("", "", False), ("key", None, False), ("key", "KEY", False),
    ("key", "key", True), ("cl\u00e9-\u00fc", "cl\u00e9-\u00fc", True), ("cl\u00e9", "cle", False),
    ("abc", "abcd", False), ("abc", "ab", False), ("key", b"key", False), ("key", 12, False),
    ("k\ud800", "k\ud800", False), ("key", "key\udc80", False), (123, "123", False),
])
def test_correction_key(facade, configured, provided, expected):
    facade.config.correction_key = configured
    assert facade._check_correction_key(provided) is expected


def test_rate_limiter_refills_at_its_rate():
    lim = tv._CorrectionRateLimiter(10)
    assert [lim.consume() for _ in range(11)] == [True] * 10 + [False]
    lim._last_refill -= 6.0  # six seconds later
    assert lim.consume() is True and lim.consume() is False
    lim._last_refill -= 3600  # a long idle time fills only up to capacity
    assert [lim.consume() for _ in range(11)] == [True] * 10 + [False]


@pytest.mark.parametrize("rate,capacity,at_once", [(0, 1, 1), (-5, 1, 1), (1, 1, 1), (2.5, 2.5, 2), (True, 1, 1)])
def test_rate_limiter_capacity(rate, capacity, at_once):
    lim = tv._CorrectionRateLimiter(rate)
    assert lim._capacity == capacity and type(lim._capacity) is type(capacity)
    assert [lim.consume() for _ in range(at_once + 1)] == [True] * at_once + [False]
    lim._last_refill -= 60.0 / capacity
    assert lim.consume() is True


def test_rate_limiter_is_shared_safely_between_threads():
    lim = tv._CorrectionRateLimiter(50)
    results = []

    def worker():
        results.extend(lim.consume() for _ in range(100))
    threads = [threading.Thread(target=worker) for _ in range(8)]
    for th in threads:
        th.start()
    for th in threads:
        th.join()
    assert 50 <= results.count(True) <= 51


# --- component getters ----------------------------------------------------------------------------------

class Recorder:
    built = []

    def __init__(self, **kw):
        self.kw = kw
        self.init_calls = 0
        Recorder.built.append(self)

    def initialize(self):
        self.init_calls += 1
        return True


@pytest.fixture
def recorder():
    Recorder.built.clear()
    return Recorder


def test_lookup_getters(facade):
    assert facade._get_ml_engine() is None and facade._get_semantic_analyzer() is None
    council = FakeCouncil()
    council.layers.update(ml="ML", semantic="SEM")
    facade.layer_council = council
    assert (facade._get_ml_engine(), facade._get_semantic_analyzer()) == ("ML", "SEM")
    simple = tv.SimpleOrchestrator(facade.models_dir)
    simple.analyzers.update(ml="ml2")
    facade.layer_council = simple
    assert facade._get_ml_engine() == "ml2" and facade._get_semantic_analyzer() is None


def test_reply_inspector_gets_the_pattern_layer_and_is_initialised_once(monkeypatch, facade, recorder):
    install(monkeypatch, ANALYZERS + ".reply_inspector", OutputAnalyzer=Recorder)
    council = FakeCouncil()
    council.layers["patterns"] = "PATTERNS"
    facade.layer_council = council
    first = facade._get_reply_inspector()
    assert facade._get_reply_inspector() is first and first.init_calls == 1
    assert first.kw == {"pattern_analyzer": "PATTERNS", "config": facade.config,
                        "safe_response_message": "I'm not able to provide that response."}
    facade._reply_inspector = None
    simple = tv.SimpleOrchestrator(facade.models_dir)
    simple.analyzers["pattern"] = "PATTERN"
    facade.layer_council = simple
    assert facade._get_reply_inspector().kw["pattern_analyzer"] == "PATTERN"


def test_attack_memory_and_voice(monkeypatch, facade, recorder):
    council = FakeCouncil()
    council.layers.update(ml="ML", semantic="SEM")
    facade.layer_council = council
    install(monkeypatch, ANALYZERS + ".attack_memory", AdversarialLearner=Recorder)
    missing(monkeypatch, ANALYZERS + ".voice_layer")
    assert facade._get_voice_analyzer() is None and Recorder.built == []  # learner not built
    install(monkeypatch, ANALYZERS + ".voice_layer", VoiceAnalyzer=Recorder)
    voice = facade._get_voice_analyzer()
    learner = Recorder.built[0]
    assert learner.kw == {"semantic_analyzer": "SEM", "ml_engine": "ML", "max_fingerprints": 500}
    assert voice.kw == {"attack_memory": learner, "language_detector": None, "assets_dir": None}
    assert facade._get_attack_memory() is learner and facade._get_voice_analyzer() is voice


@pytest.mark.parametrize("getter,module,cls,warning", [
    ("_get_spend_sentry", "spend_sentry", "PaymentGuard",
     "[Tavrin] PaymentGuard (Layer 15) unavailable \u2014 this should not happen as it has no optional dependencies."),
    ("_get_encoding_detector", "encoding_layer", "EncodingDetector",
     "[Tavrin] EncodingDetector (Layer 16) unavailable \u2014 this should not happen as it uses only stdlib."),
])
def test_guarded_getters(monkeypatch, facade, recorder, caplog, getter, module, cls, warning):
    missing(monkeypatch, f"{ANALYZERS}.{module}")
    with caplog.at_level(logging.WARNING, LOGGER):
        assert getattr(facade, getter)() is None and getattr(facade, getter)() is None
    assert caplog.messages == [warning, warning]
    install(monkeypatch, f"{ANALYZERS}.{module}", **{cls: Recorder})
    built = getattr(facade, getter)()
    assert built.kw == {} and getattr(facade, getter)() is built


def test_guarded_getter_passes_other_errors(monkeypatch, facade):
    def broken():
        raise ValueError("no")
    install(monkeypatch, ANALYZERS + ".spend_sentry", PaymentGuard=broken)
    with pytest.raises(ValueError):
        facade._get_spend_sentry()


@pytest.mark.parametrize("getter,member,module,cls", [
    ("_get_tool_registry", "_tool_registry_instance", "tool_layers", "ToolRegistry"),
    ("_get_response_anomaly_detector", "_response_anomaly_detector_instance", "reply_layers",
     "ResponseAnomalyDetector"),
    ("_get_attack_memory", "_attack_memory", "attack_memory", "AdversarialLearner"),
    ("_get_reply_inspector", "_reply_inspector", "reply_inspector", "OutputAnalyzer"),
])
def test_unguarded_getters(monkeypatch, facade, recorder, getter, member, module, cls):
    missing(monkeypatch, f"{ANALYZERS}.{module}")
    with pytest.raises(ImportError):
        getattr(facade, getter)()
    assert getattr(facade, member, None) is None
    install(monkeypatch, f"{ANALYZERS}.{module}", **{cls: Recorder})
    assert getattr(facade, getter)() is getattr(facade, getter)() is getattr(facade, member)
