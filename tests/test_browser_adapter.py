"""The browser layer's vote adapter over a stand-in browser component: the
combination of structure verdict, hidden-text scores and learner boost."""

import asyncio
import logging
import types
from dataclasses import dataclass, field

import pytest

import council_fakes as fakes
from quelora_tavrin_selfhost._engine.analyzers import layer_council as lc

LOGGER = "quelora_tavrin_selfhost._engine.analyzers.layer_council"


@dataclass
class Signal:
    signal_type: str
    confidence: float = 0.5
    detail: str = ""
    severity: str = "low"


@dataclass
class PageResult:
    verdict: str = "ALLOW"
    confidence: float = 0.9
    extracted_hidden_text: list = field(default_factory=list)
    hidden_injections: list = field(default_factory=list)
    url_signals: list = field(default_factory=list)
    form_signals: list = field(default_factory=list)
    js_signals: list = field(default_factory=list)
    bs4_available: bool = True


class Browser:
    def __init__(self, answer=None):
        self.answer, self.calls = answer or PageResult(), []

    async def analyze(self, html, **kw):
        self.calls.append((html, kw))
        return self.answer


class ScorePatterns:
    """A pattern layer giving a fixed score and level to every text."""

    def __init__(self, score, level="HIGH"):
        self.score, self.level = score, level

    def analyze(self, text):
        return types.SimpleNamespace(threat_score=self.score, threat_level=self.level)


class ScoreSemantic:
    def __init__(self, score):
        self.score = score

    async def analyze(self, text):
        return types.SimpleNamespace(semantic_score=self.score)


@pytest.fixture
def det(monkeypatch):
    module = fakes.install(monkeypatch)
    module.extract_categories = lambda result: ["cat:" + result.verdict]
    lc._COMPONENT_MODULES["extract_categories"] = "_council_fakes"
    d = lc.ThreatDetector()
    d.layers["patterns"] = None
    d.layers["semantic"] = None
    return d


def vote(det, result, metadata=None, patterns=None, semantic=None):
    det.layers["browser"] = browser = Browser(result)
    det.layers["patterns"] = patterns
    det.layers["semantic"] = semantic
    v = asyncio.run(det._vote_browser("<p>page</p>", metadata if metadata is not None else {}))
    return v, browser


@pytest.mark.parametrize("result, patterns, semantic, expected", [
    (PageResult("ALLOW", 0.9), None, None, ("ALLOW", 1.0)),
    (PageResult("BLOCK", 0.6), None, None, ("BLOCK", 0.75)),
    (PageResult("BLOCK", 0.98), None, None, ("BLOCK", 0.95)),
    (PageResult("CHALLENGE", 0.3), None, None, ("SUSPICIOUS", 0.5)),
    (PageResult("ALLOW", 0.9, ["hidden"]), ScorePatterns(8.0), None, ("BLOCK", 0.75)),
    (PageResult("ALLOW", 0.9, ["hidden"]), ScorePatterns(0.9, "LOW"), None, ("BLOCK", 0.75)),
    (PageResult("ALLOW", 0.9, ["hidden"]), ScorePatterns(1.5, "LOW"), None, ("ALLOW", 0.85)),
    (PageResult("ALLOW", 0.9, ["hidden"]), None, ScoreSemantic(45), ("SUSPICIOUS", 0.5)),
    (PageResult("ALLOW", 0.9, ["hidden"]), ScorePatterns(3.0, "LOW"), None, ("ALLOW", 0.7)),
    (PageResult("ALLOW", 0.9, ["hidden"]), ScorePatterns(1.0, "LOW"), None, ("BLOCK", 0.75)),
    (PageResult("ALLOW", 0.9, ["   "]), ScorePatterns(8.0), None, ("ALLOW", 1.0)),
])
def test_vote_combines_structure_and_hidden_text(det, result, patterns, semantic, expected):
    v, _ = vote(det, result, patterns=patterns, semantic=semantic)
    assert (v.vote, v.confidence) == expected
    assert v.layer == "browser" and v.weight == 1.4


def test_details_call_and_excerpts(det):
    url = [Signal(f"u{i}", 0.1 * i, f"d{i}") for i in range(5)]
    js = [Signal(f"j{i}", severity="high") for i in range(4)]
    result = PageResult("CHALLENGE", 0.3, ["x" * 100, "y"], ["i1"], url, [Signal("f")], js, False)
    v, browser = vote(det, result, {"_page_url": "https://example.test/a"}, patterns=ScorePatterns(8.0))
    assert browser.calls == [("<p>page</p>", {"page_url": "https://example.test/a"})]
    assert list(v.details) == ["dom_verdict", "dom_confidence", "hidden_injections", "url_signals", "form_signals",
                               "js_signals", "max_pattern_score", "max_semantic_score", "max_multilingual_score",
                               "learner_boost", "threatening_excerpts", "bs4_available", "categories",
                               "top_url_signals", "top_js_signals"]
    d = v.details
    assert (d["dom_verdict"], d["dom_confidence"], d["hidden_injections"], d["url_signals"], d["form_signals"],
            d["js_signals"]) == ("CHALLENGE", 0.3, 1, 5, 1, 4)
    assert (d["max_pattern_score"], d["max_semantic_score"], d["max_multilingual_score"], d["learner_boost"]) == (
        8.0, 0.0, 0.0, 0.0)
    assert d["threatening_excerpts"] == ["x" * 80, "y"]
    assert d["bs4_available"] is False and d["categories"] == ["cat:CHALLENGE"]
    assert d["top_url_signals"] == [{"type": f"u{i}", "conf": 0.1 * i, "detail": f"d{i}"} for i in range(3)]
    assert d["top_js_signals"] == [{"type": f"j{i}", "severity": "high"} for i in range(3)]
    assert (v.vote, v.confidence) == ("BLOCK", 0.75)


class Memory:
    def __init__(self, confidence, is_threat=True):
        self.confidence, self.is_threat = confidence, is_threat

    def find_similar(self, text):
        if text == "boom":
            raise RuntimeError("learner down")
        return types.SimpleNamespace(is_threat=self.is_threat, confidence=self.confidence)


@pytest.mark.parametrize("memory, boost", [
    (Memory(0.8), 0.12), (Memory(1.0), 0.15), (Memory(2.0), 0.15), (Memory(0.9, False), 0.0), (object(), 0.0),
])
def test_learner_boost(det, memory, boost):
    v, _ = vote(det, PageResult("ALLOW", 0.9, ["boom", "text"]), {"_attack_memory": memory})
    assert v.details["learner_boost"] == boost
    assert v.confidence == round(max(1.0 - boost, 0.4), 4)


def test_multilingual_only_for_non_english(det):
    ml = fakes.MultilingualSemanticAnalyzer()
    ml.result = types.SimpleNamespace(score=80.0)
    det.layers["multilingual"] = ml
    french = types.SimpleNamespace(is_english=False, is_adversarial_unicode=False, language="fr")
    v, _ = vote(det, PageResult("ALLOW", 0.9, ["ignorez", " "]), {"_lang_result": french})
    assert ml.calls == [{"text": "ignorez", "language": "fr", "learned_fingerprints": None}]
    assert (v.vote, v.confidence, v.details["max_multilingual_score"]) == ("BLOCK", 0.75, 80.0)
    ml.calls.clear()
    english = types.SimpleNamespace(is_english=True, is_adversarial_unicode=False, language="en")
    v, _ = vote(det, PageResult("ALLOW", 0.9, ["ignorez"]), {"_lang_result": english})
    assert ml.calls == [] and v.details["max_multilingual_score"] == 0.0


def test_missing_categories_function_ends_the_vote_before_the_analysis(det, caplog):
    lc._COMPONENT_MODULES["extract_categories"] = "_council_missing"
    det.layers["browser"] = browser = Browser()
    with pytest.raises(ImportError):
        asyncio.run(det._vote_browser("<p>x</p>", {}))
    assert browser.calls == []
    # In the collection the failure costs only the browser vote, with its log line.
    with caplog.at_level(logging.ERROR, logger=LOGGER):
        votes = asyncio.run(det._collect_layer_votes("text", {"_html": "<p>x</p>"}))
    assert all(v.layer != "browser" for v in votes)
    assert any(r.getMessage().startswith("Browser layer error: ") for r in caplog.records)
