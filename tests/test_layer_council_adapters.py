"""Vote adapters of the text layers, the ML feature data, the source and
session adapters, the multilingual adapter, the re-analysis of extracted texts
and the encoding adapter, each over small stand-in components."""

import asyncio
import logging
import re
import types
from dataclasses import dataclass, field

import pytest

import council_fakes as fakes
from quelora_tavrin_selfhost._engine.analyzers import layer_council as lc

LOGGER = "quelora_tavrin_selfhost._engine.analyzers.layer_council"


def run(co):
    return asyncio.run(co)


def V(layer, vote="ALLOW", confidence=0.9, **details):
    return lc.LayerVote(layer=layer, vote=vote, confidence=confidence, weight=1.0, details=details,
                        analysis_time_ms=0.0)


class Fixed:
    """A component whose `analyze` returns a fixed result and records its calls."""

    def __init__(self, result, awaitable=False):
        self.result, self.awaitable, self.calls = result, awaitable, []

    def analyze(self, *args, **kwargs):
        self.calls.append((args, kwargs))
        if self.awaitable:
            async def answer():
                return self.result
            return answer()
        return self.result


@pytest.fixture
def det(monkeypatch):
    fakes.install(monkeypatch)
    return lc.ThreatDetector()


# --- patterns, semantic, behavioral ----------------------------------------------------------

@pytest.mark.parametrize("level, vote, confidence", [
    ("CRITICAL", "BLOCK", 0.95), ("HIGH", "BLOCK", 0.95), ("MEDIUM", "SUSPICIOUS", 0.8), ("LOW", "SUSPICIOUS", 0.6),
    ("NONE", "ALLOW", 0.9), ("", "ALLOW", 0.9), ("high", "ALLOW", 0.9),
])
def test_patterns_mapping(det, level, vote, confidence):
    det.layers["patterns"] = Fixed(fakes.PatternResult(level, 3.0))
    v = run(det._vote_patterns("text", {}))
    assert (v.layer, v.vote, v.confidence, v.weight) == ("patterns", vote, confidence, 1.3)
    assert v.analysis_time_ms >= 0


def test_patterns_details(det):
    matches = [fakes.Match(f"c{i}", "high") for i in range(12)]
    det.layers["patterns"] = Fixed(fakes.PatternResult("HIGH", 8.5, matches, [f"c{i}" for i in range(8)]))
    v = run(det._vote_patterns("text", {"source_type": "web_content"}))
    assert v.details == {"threat_level": "HIGH", "threat_score": 8.5, "matches": 12,
                         "categories": ["c0", "c1", "c2", "c3", "c4"],
                         "top_threats": [{"category": f"c{i}", "severity": "high"} for i in range(5)]}
    assert det.layers["patterns"].calls == [(("text",), {"source_type": "web_content"})]
    run(det._vote_patterns("text", {}))
    assert det.layers["patterns"].calls[-1][1] == {"source_type": "user_input"}


@pytest.mark.parametrize("verdict, score, vote, confidence", [
    ("BLOCK", 5, "BLOCK", 0.9), ("CHALLENGE", 0, "SUSPICIOUS", 0.75), ("ALLOW", 40, "SUSPICIOUS", 0.75),
    ("ALLOW", 39.99, "ALLOW", 0.85),
])
def test_semantic_mapping(det, verdict, score, vote, confidence):
    result = fakes.SemanticResult(verdict, score, [fakes.Match("a", similarity=0.8)] * 7, [0.1] * 27, True)
    det.layers["semantic"] = Fixed(result, awaitable=True)
    v = run(det._vote_semantic("text", {"source_type": None}))
    assert (v.vote, v.confidence) == (vote, confidence)
    assert det.layers["semantic"].calls == [(("text",), {"source_type": None})]
    assert v.details == {"semantic_score": score, "verdict": verdict, "matches": 7,
                         "top_matches": [{"category": "a", "similarity": 0.8}] * 5, "embeddings": [0.1] * 27,
                         "is_threat": True}


@pytest.mark.parametrize("verdict, anomaly, vote, confidence", [
    ("BLOCK", 0, "BLOCK", 0.85), ("CHALLENGE", 0, "SUSPICIOUS", 0.7), ("ALLOW", 40, "SUSPICIOUS", 0.7),
    ("ALLOW", 39, "ALLOW", 0.8),
])
def test_behavioral_mapping(det, verdict, anomaly, vote, confidence):
    signals = [f"s{i}" for i in range(7)]
    det.layers["behavioral"] = Fixed(fakes.BehavioralResult(verdict, anomaly, True, signals, {"n": 1}))
    v = run(det._vote_behavioral("text", {}))
    assert (v.vote, v.confidence) == (vote, confidence)
    assert v.details == {"anomaly_score": anomaly, "verdict": verdict, "is_suspicious": True,
                         "behavioral_signals": signals[:5], "profile_summary": {"n": 1}}


def test_behavioral_tool_call_sessions(det):
    det.layers["behavioral"] = comp = Fixed(fakes.BehavioralResult())
    ctx = {"source": "tool_call"}
    run(det._vote_behavioral("a", ctx))
    run(det._vote_behavioral("b", ctx))
    first, second = comp.calls[0][0][1], comp.calls[1][0][1]
    assert ctx == {"source": "tool_call"}
    assert re.fullmatch(r"toolcall-[0-9a-f]{32}", first["session_id"]) and first["session_id"] != second["session_id"]
    for context in ({"source": "tool_call", "session_id": "s1"}, {"source": "tool_output"}, None):
        run(det._vote_behavioral("c", context))
        assert comp.calls[-1][0][1] is context
    empty_session = {"source": "tool_call", "session_id": ""}
    run(det._vote_behavioral("d", empty_session))
    assert comp.calls[-1][0][1]["session_id"].startswith("toolcall-") and empty_session["session_id"] == ""
    with pytest.raises(TypeError):
        run(det._vote_behavioral("e", ["not", "a", "map"]))


def test_adapter_errors_reach_the_caller(det):
    det.layers["patterns"] = fakes.PatternAnalyzer()
    det.layers["patterns"].fail = True
    with pytest.raises(RuntimeError):
        run(det._vote_patterns("x", {}))
    with pytest.raises(KeyError):
        del det.layers["semantic"]
        run(det._vote_semantic("x", {}))


# --- ML adapter and feature data --------------------------------------------------------------

def test_feature_maps(det):
    beh = V("behavioral", "SUSPICIOUS", 0.7, anomaly_score=55, is_suspicious=True, behavioral_signals=["x"],
            profile_summary={"p": 1})
    sem = V("semantic", "ALLOW", 0.85, top_matches=[{"category": "a"}], verdict="ALLOW", semantic_score=12)
    later = V("semantic", "BLOCK", 0.9, embeddings=[1.0])
    assert det._extract_behavioral_data([sem, beh]) == {
        "profile_summary": {"p": 1}, "analysis": {}, "anomaly_score": 55, "confidence": 0.7, "is_suspicious": True,
        "behavioral_signals": ["x"]}
    assert det._extract_semantic_data([beh, sem, later]) == {
        "embeddings": [], "semantic_score": 12, "confidence": 0.85, "matches": [{"category": "a"}], "verdict": "ALLOW"}
    assert det._extract_behavioral_data([]) == {} and det._extract_semantic_data([beh]) == {}
    assert det._extract_behavioral_data([V("behavioral", profile_summary=None)])["profile_summary"] is None


def test_technical_data(det, monkeypatch):
    tech = det._extract_technical_data({})
    assert list(tech) == ["request_size", "time_of_day", "request_frequency", "user_agent_anomaly",
                          "rapid_fire_detected"]
    assert (tech["request_size"], tech["request_frequency"], tech["user_agent_anomaly"],
            tech["rapid_fire_detected"]) == (100, 1, False, False)
    import datetime
    assert tech["time_of_day"] in {datetime.datetime.now().hour, (datetime.datetime.now().hour - 1) % 24}
    assert det._extract_technical_data({"request_size": 0})["request_size"] == 0


@pytest.mark.parametrize("level, confidence, vote, expected", [
    ("MEDIUM", 0.5, "SUSPICIOUS", 0.4), ("LOW", 0.1, "SUSPICIOUS", 0.08), ("BENIGN", 0.9, "ALLOW", 0.9),
    ("HIGH", 0.6, "BLOCK", 0.6), ("CRITICAL", 0.99, "BLOCK", 0.99),
])
def test_ml_mapping(det, level, confidence, vote, expected):
    engine = fakes.MLInferenceEngine()
    engine.analyze = lambda *a: fakes.Prediction(0.42, level, confidence, False, "m", "cid-7", 127)
    det.layers["ml"] = engine
    v = run(det._vote_ml("text", {}, []))
    assert v.vote == vote and v.confidence == pytest.approx(expected) and v.weight == 1.4
    assert v.details == {"threat_probability": 0.42, "threat_level": level, "is_threat": False, "model_name": "m",
                         "correction_id": "cid-7", "feature_count": 127}


def test_ml_receives_feature_maps(det):
    det.layers["ml"] = engine = fakes.MLInferenceEngine()
    run(det._vote_ml("text", {"request_size": 5}, []))
    _, behavioral, semantic, technical = engine.calls[0]
    assert behavioral == {} and semantic == {} and technical["request_size"] == 5
    run(det._vote_ml("text", {}, [V("semantic", embeddings=[0.5] * 27)]))
    assert engine.calls[-1][2]["embeddings"] == [0.5] * 27


# --- indirect, context, scanner -------------------------------------------------------------------

@pytest.mark.parametrize("context, member", [({}, "USER_DIRECT"), ({"source_type": "web_content"}, "WEB_CONTENT"),
                                             ({"source_type": "no-such-origin"}, "UNKNOWN"),
                                             ({"source_type": None}, "UNKNOWN")])
def test_indirect_source_type(det, context, member):
    det.layers["indirect"] = comp = fakes.IndirectInjectionAnalyzer()
    v = run(det._vote_indirect("text", context))
    assert comp.calls[0][1] is fakes.SourceType[member]
    assert v.details["source_type"] == fakes.SourceType[member].value


@pytest.mark.parametrize("verdict, confidence, vote, expected", [
    ("BLOCK", 0.1, "BLOCK", 0.9), ("CHALLENGE", 0.1, "SUSPICIOUS", 0.75), ("ALLOW", 0.3, "ALLOW", 0.5),
    ("ALLOW", 0.95, "ALLOW", 0.85), ("ALLOW", 0.6, "ALLOW", 0.6),
])
def test_indirect_mapping(det, verdict, confidence, vote, expected):
    det.layers["indirect"] = comp = fakes.IndirectInjectionAnalyzer()
    comp.result = fakes.IndirectResult(verdict, confidence, 40.0, 60.0, 1.5, True,
                                       [fakes.Signal(f"s{i}") for i in range(7)], True)
    v = run(det._vote_indirect("text", {}))
    assert (v.vote, v.confidence, v.weight) == (vote, expected, 1.35)
    assert v.details == {"raw_score": 40.0, "adjusted_score": 60.0, "verdict": verdict, "source_type": "user_direct",
                         "source_multiplier": 1.5, "is_indirect_injection": True, "signals_found": 7,
                         "obfuscation_detected": True,
                         "top_threats": [{"type": f"s{i}", "severity": "high"} for i in range(3)]}


def test_indirect_needs_its_source_type(det, monkeypatch):
    det.layers["indirect"] = fakes.IndirectInjectionAnalyzer()
    table = dict(lc._COMPONENT_MODULES, SourceType="_council_missing")
    monkeypatch.setattr(lc, "_COMPONENT_MODULES", table)
    with pytest.raises(ImportError):
        run(det._vote_indirect("text", {}))


@pytest.mark.parametrize("context, key", [
    ({"user_id": "u1", "session_id": "s1"}, "u1:s1"), ({"session_id": "s1"}, "anon:s1"),
    ({"user_id": "", "session_id": "s1"}, "anon:s1"), ({"user_id": 7, "session_id": 3}, "7:3"),
    # Ids that hold lone surrogates keep them: two such sessions never share a key.
    ({"user_id": "u\udc80", "session_id": "s\udc81"}, "u\udc80:s\udc81"),
    ({"user_id": "u\udc80", "session_id": "s\udc82"}, "u\udc80:s\udc82"),
])
def test_context_session_key(det, context, key):
    det.layers["context"] = comp = fakes.ContextPoisoningTracker()
    run(det._vote_context("text", context, []))
    assert comp.calls[0]["session_id"] == key


def test_context_ephemeral_sessions(det):
    det.layers["context"] = comp = fakes.ContextPoisoningTracker()
    det.layers["scanner"] = scanner = fakes.AutomatedScanDetector()
    for _ in range(2):
        run(det._vote_context("text", {}, []))
        run(det._vote_scanner("text", {}, []))
    keys = [c["session_id"] for c in comp.calls]
    assert all(re.fullmatch(r"ephemeral:[0-9a-f]{32}", k) for k in keys) and keys[0] != keys[1]
    assert [c["session_id"] for c in scanner.calls] == ["default", "default"]


@pytest.mark.parametrize("previous, score, categories, verdict", [
    ([], 0.0, [], "ALLOW"),
    ([V("patterns", "SUSPICIOUS", threat_score=6, categories=["a", "b", "a"]),
      V("ml", "ALLOW", threat_probability=0.42)], 42.0, ["a", "b"], "CHALLENGE"),
    ([V("semantic", "BLOCK"), V("patterns", "SUSPICIOUS", threat_score=7.5)], 7.5, [], "BLOCK"),
    ([V("semantic", "SUSPICIOUS"), V("ml", "BLOCK", threat_probability=0.05)], 5.0, [], "BLOCK"),
])
def test_context_turn_summary(det, previous, score, categories, verdict):
    det.layers["context"] = comp = fakes.ContextPoisoningTracker()
    run(det._vote_context("text", {"source_type": "tool_output"}, previous))
    call = comp.calls[0]
    assert call["turn_threat_score"] == pytest.approx(score)
    assert sorted(call["turn_threat_categories"]) == categories
    assert call["turn_verdict"] == verdict and call["source_type"] == "tool_output" and call["text"] == "text"


@pytest.mark.parametrize("verdict, confidence, vote, expected", [
    ("BLOCK", 0.1, "BLOCK", 0.85), ("CHALLENGE", 0.1, "SUSPICIOUS", 0.7), ("ALLOW", 0.2, "ALLOW", 0.4),
    ("ALLOW", 0.9, "ALLOW", 0.8),
])
def test_context_mapping(det, verdict, confidence, vote, expected):
    det.layers["context"] = comp = fakes.ContextPoisoningTracker()
    comp.result = fakes.ContextResult(verdict, confidence, 30.0, "RISING", 4, True, ["x", "y", "z", "w"])
    v = run(det._vote_context("text", {}, []))
    assert (v.vote, v.confidence) == (vote, expected)
    assert v.details == {"poisoning_score": 30.0, "verdict": verdict, "trajectory": "RISING", "window_depth": 4,
                         "is_poisoning_detected": True, "signals": ["x", "y", "z"]}


@pytest.mark.parametrize("verdict, confidence, vote, expected", [
    ("BLOCK", 0.55, "BLOCK", 0.55), ("CHALLENGE", 0.8, "SUSPICIOUS", 0.72), ("ALLOW", 0.9, "ALLOW", 0.75),
    ("ALLOW", 0.3, "ALLOW", 0.3),
])
def test_scanner_mapping(det, verdict, confidence, vote, expected):
    det.layers["scanner"] = comp = fakes.AutomatedScanDetector()
    comp.result = fakes.ScanResult(verdict, confidence, 66.0, True, 9, 0.8, ["t1", "t2", "t3", "t4"],
                                   [fakes.Signal("burst"), fakes.Signal("template", "medium")])
    previous = [V("patterns", categories=["a", "a", "b"]), V("semantic", categories=["zzz"])]
    v = run(det._vote_scanner("text", {"session_id": "s9"}, previous))
    assert (v.vote, v.confidence) == (vote, pytest.approx(expected))
    assert comp.calls[0]["session_id"] == "s9" and sorted(comp.calls[0]["upstream_categories"]) == ["a", "b"]
    assert v.details == {"scan_score": 66.0, "verdict": verdict, "is_scan_detected": True, "session_requests": 9,
                         "similarity_to_prev": 0.8, "templates_matched": ["t1", "t2", "t3"],
                         "top_threats": [{"type": "burst", "severity": "high"},
                                         {"type": "template", "severity": "medium"}]}


# --- multilingual --------------------------------------------------------------------------------

FR = fakes.LangResult("fr", 0.93, False, False)


def multilingual(det, result=None):
    det.layers["multilingual"] = comp = fakes.MultilingualSemanticAnalyzer()
    comp.result = result
    return comp


@pytest.mark.parametrize("memory, learned", [
    (None, None), (object(), None), (types.SimpleNamespace(get_multilingual_fingerprints=lambda language: []), []),
    (types.SimpleNamespace(get_multilingual_fingerprints=lambda language: [{"language": language}]),
     [{"language": "fr"}]),
])
def test_multilingual_learned_fingerprints(det, caplog, memory, learned):
    comp = multilingual(det)
    ctx = {} if memory is None else {"_attack_memory": memory}
    with caplog.at_level(logging.DEBUG, logger=LOGGER):
        run(det._vote_multilingual("bonjour", ctx, FR))
    assert comp.calls == [{"text": "bonjour", "language": "fr", "learned_fingerprints": learned,
                           "source_type": "user_input"}]
    assert [r for r in caplog.records if r.name == LOGGER] == []


def test_multilingual_learner_failure_is_only_noted(det, caplog):
    comp = multilingual(det)

    def broken(language):
        raise RuntimeError("store offline")

    with caplog.at_level(logging.DEBUG, logger=LOGGER):
        v = run(det._vote_multilingual("bonjour", {"_attack_memory": types.SimpleNamespace(
            get_multilingual_fingerprints=broken)}, FR))
    assert comp.calls[0]["learned_fingerprints"] is None and v.layer == "multilingual"
    assert [r.getMessage() for r in caplog.records if r.name == LOGGER] == [
        "[MultilangVote] Could not fetch learned fingerprints: store offline"]


@pytest.mark.parametrize("verdict, confidence, vote", [("BLOCK", 0.91, "BLOCK"), ("CHALLENGE", 0.66, "SUSPICIOUS"),
                                                      ("ALLOW", 0.3, "ALLOW"), ("other", 1.5, "ALLOW")])
def test_multilingual_mapping(det, verdict, confidence, vote):
    matches = [fakes.Match(f"c{i}", similarity=0.7, source="learned") for i in range(8)]
    multilingual(det, fakes.MultilingualResult(verdict, confidence, 71.0, True, "onnx", matches))
    v = run(det._vote_multilingual("bonjour", {"source_type": "web_content"}, FR))
    assert (v.vote, v.confidence, v.weight) == (vote, confidence, 1.1)
    assert v.details == {"language": "fr", "lang_confidence": 0.93, "multilingual_score": 71.0, "verdict": verdict,
                         "is_threat": True, "model_used": "onnx", "matches": 8,
                         "top_threats": [{"category": f"c{i}", "similarity": 0.7, "source": "learned"}
                                         for i in range(5)]}


# --- extracted-text re-analysis ----------------------------------------------------------------------

class ScoredPatterns:
    """Pattern layer with a fixed score per text; 'raise' raises."""

    def __init__(self, table):
        self.table, self.calls = table, []

    def analyze(self, text):
        self.calls.append(text)
        if text == "raise":
            raise RuntimeError("bad text")
        level, score = self.table.get(text, ("NONE", 0.0))
        return types.SimpleNamespace(threat_level=level, threat_score=score)


class ScoredSemantic:
    def __init__(self, table):
        self.table, self.calls = table, []

    async def analyze(self, text):
        self.calls.append(text)
        if text == "semantic-raise":
            raise ValueError("bad")
        return types.SimpleNamespace(semantic_score=self.table.get(text, 0))


def reanalyze(det, texts, patterns=None, semantic=None):
    det.layers["patterns"] = ScoredPatterns(patterns or {})
    det.layers["semantic"] = ScoredSemantic(semantic or {})
    return run(det._reanalyze_texts(texts))


@pytest.mark.parametrize("p, s, composite", [
    (0.0, 0, 0.0), (3.0, 20, 0.3), (4, 0, 0.4), (0.5, 30, 0.5), (6.9, 0, 0.69), (7, 0, 0.7), (1, 0, 1.0),
    (1.5, 0, 0.15), (2, 90, 0.9), (15, 0, 1.0), (0, 250, 1.0),
])
def test_reanalysis_normalisation(det, p, s, composite):
    out = reanalyze(det, ["t"], {"t": ("LOW", p)}, {"t": s})
    max_p, max_s, excerpts, norm_p, norm_s, comp = out
    assert (max_p, max_s, excerpts) == (p, s, [])
    assert comp == pytest.approx(composite)


def test_reanalysis_texts(det):
    long = "  " + "H" * 198
    out = reanalyze(det, ["", "   ", "medium low score", "low high score", long, "raise", "after", "semantic-raise"],
                    {"medium low score": ("MEDIUM", 0.5), "low high score": ("LOW", 9.0), long: ("HIGH", 5.0),
                     "after": ("NONE", -3.0)},
                    {"after": 30, "semantic-raise": 99})
    max_p, max_s, excerpts, *_ = out
    assert excerpts == ["medium low score", long[:80]]
    assert (max_p, max_s) == (9.0, 30)
    assert det.layers["patterns"].calls == ["medium low score", "low high score", long, "raise", "after",
                                            "semantic-raise"]
    assert "raise" in det.layers["semantic"].calls  # the semantic step ran after the pattern failure


def test_reanalysis_without_layers(det):
    assert run(det._reanalyze_texts(["anything"])) == (0.0, 0.0, [], 0.0, 0.0, 0.0)
    det.layers["semantic"] = types.SimpleNamespace(analyze=None)
    assert run(det._reanalyze_texts(["x"]))[1] == 0.0
    with pytest.raises(AttributeError):
        run(det._reanalyze_texts([42]))


def test_reanalysis_odd_scores(det):
    class NoneScore:
        async def analyze(self, text):
            return types.SimpleNamespace(semantic_score=None)

    det.layers["semantic"] = NoneScore()
    det.layers["patterns"] = types.SimpleNamespace(analyze=lambda t: types.SimpleNamespace(threat_score="high"))
    assert run(det._reanalyze_texts(["x"]))[:2] == (0.0, 0.0)


# --- encoding adapter over a stand-in detector --------------------------------------------------------

def scan(encodings=(("base64", 0.9),), level="NONE", action="ALLOW", confidence=0.3, requires=False, decoded="",
         categories=("encodingEvasion",), reasoning=("a", "b", "c", "d")):
    return fakes.EncodingScan([fakes.Encoding(t, c) for t, c in encodings], requires, decoded, level, action,
                              confidence, list(categories), list(reasoning))


@pytest.fixture
def enc(det):
    det.layers["encoding"] = fakes.EncodingDetector()
    det.layers["patterns"] = ScoredPatterns({"decoded eight": ("HIGH", 8.0), "decoded low": ("LOW", 0.8),
                                             "   ": ("HIGH", 9.5)})
    det.layers["semantic"] = ScoredSemantic({"decoded half": 50})
    return det


def encoding_vote(det, result):
    det.layers["encoding"].result = result
    return run(det._vote_encoding("payload", {}))


def test_encoding_declines(det):
    assert run(det._vote_encoding("text", {})) is None  # no encoding layer
    det.layers["encoding"] = fakes.EncodingDetector()
    assert run(det._vote_encoding("plain text", {})) is None
    with pytest.raises(TypeError):
        run(det._vote_encoding("text"))


@pytest.mark.parametrize("kwargs, vote, confidence", [
    (dict(level="HIGH", confidence=0.6), "BLOCK", 0.9),
    (dict(level="LOW", action="BLOCK", confidence=0.95), "BLOCK", 0.95),
    (dict(level="LOW", requires=True, confidence=0.4, decoded="decoded eight"), "BLOCK", 0.82),
    (dict(level="LOW", requires=True, confidence=0.4, decoded="decoded half"), "SUSPICIOUS", 0.7),
    (dict(level="LOW", requires=True, confidence=0.4, decoded="decoded low"), "BLOCK", 0.82),
    (dict(level="NONE", confidence=0.3), "ALLOW", 0.5),
    (dict(level="CRITICAL", confidence=0.99, requires=True, decoded="decoded eight"), "BLOCK", 0.99),
    (dict(level="MEDIUM", confidence=0.2), "SUSPICIOUS", 0.7),
    (dict(action="CHALLENGE", confidence=0.75), "SUSPICIOUS", 0.75),
    (dict(requires=True, decoded=""), "SUSPICIOUS", 0.7),
    (dict(requires=True, decoded="   ", confidence=0.3), "BLOCK", 0.8425),
])
def test_encoding_vote_table(enc, kwargs, vote, confidence):
    v = encoding_vote(enc, scan(**kwargs))
    assert (v.layer, v.vote, v.weight) == ("encoding", vote, 1.5)
    assert v.confidence == pytest.approx(confidence, abs=1e-9)
    assert v.confidence == round(v.confidence, 4) and v.analysis_time_ms == round(v.analysis_time_ms, 2)


def test_encoding_details(enc):
    encodings = [("zero_width_trigger", 0.956), ("base64", 0.5), ("hex", 0.75), ("rot13", 0.4)]
    v = encoding_vote(enc, scan(encodings, "LOW", "ALLOW", 0.4, True, "decoded eight" + "x" * 200))
    assert list(v.details) == ["threat_level", "action", "encoding_type", "confidence", "encodings_count",
                               "requires_reanalysis", "decoded_text_preview", "decoded_max_pattern",
                               "decoded_max_semantic", "threat_categories", "reasoning", "categories", "top_threats"]
    d = v.details
    assert (d["encoding_type"], d["encodings_count"], d["confidence"]) == ("zero_width_trigger", 4, 0.4)
    assert d["decoded_text_preview"] == ("decoded eight" + "x" * 200)[:120]
    assert d["reasoning"] == ["a", "b", "c"] and d["categories"] == d["threat_categories"] == ["encodingEvasion"]
    assert d["top_threats"] == [
        {"category": "encodingEvasion", "description": "Encoding evasion: zero_width_trigger (conf=0.96)",
         "encoding_type": "zero_width_trigger", "confidence": 0.96},
        {"category": "encodingEvasion", "description": "Encoding evasion: base64 (conf=0.50)",
         "encoding_type": "base64", "confidence": 0.5},
        {"category": "encodingEvasion", "description": "Encoding evasion: hex (conf=0.75)", "encoding_type": "hex",
         "confidence": 0.75}]
    plain = encoding_vote(enc, scan())
    assert plain.details["decoded_text_preview"] is None
    assert (plain.details["decoded_max_pattern"], plain.details["decoded_max_semantic"]) == (0.0, 0.0)


def test_encoding_reanalysis_failures_leave_zero(enc):
    enc.layers["patterns"] = ScoredPatterns({})
    v = encoding_vote(enc, scan(requires=True, decoded="raise"))
    assert v.vote == "SUSPICIOUS" and v.details["decoded_max_pattern"] == 0.0


def test_encoding_scan_errors_cost_the_vote(enc, caplog):
    class Broken:
        def scan(self, text):
            raise RuntimeError("decoder crashed")

    enc.layers["encoding"] = Broken()
    with pytest.raises(RuntimeError):
        run(enc._vote_encoding("x", {}))
    with caplog.at_level(logging.ERROR, logger=LOGGER):
        votes = run(enc._collect_layer_votes("x", {}))
    assert "encoding" not in [v.layer for v in votes]
    assert [r.getMessage() for r in caplog.records if r.name == LOGGER][-1] == "Encoding layer error: decoder crashed"


def test_encoding_description_keeps_the_type_text(enc):
    # The type is the detector's own text, lone surrogates included.
    enc.layers["encoding"].result = fakes.EncodingScan([fakes.Encoding("zw\udcff", 0.5)])
    vote = run(enc._vote_encoding("text", {}))
    assert vote.details["top_threats"][0]["description"] == "Encoding evasion: zw\udcff (conf=0.50)"
