"""Small stand-in components for the orchestrator's tests.

Each behaves like the sibling component it replaces as far as the orchestrator
relies on it (constructor arguments, operations, result attributes) and records
how it was called.  `install()` puts them where the orchestrator looks: the
four core classes as module globals, every other class through the class-name
table, pointed at a fake module in sys.modules.
"""

import enum
import sys
import types
from dataclasses import dataclass, field
from typing import Any

from quelora_tavrin_selfhost._engine.analyzers import layer_council as lc

FAKE_MODULE = "quelora_tavrin_selfhost._engine.analyzers._council_fakes"


@dataclass
class Match:
    category: str
    severity: str = "high"
    similarity: float = 0.9
    source: str = "fake"


@dataclass
class PatternResult:
    threat_level: str = "NONE"
    threat_score: float = 0.0
    matches: list = field(default_factory=list)
    matched_categories: list = field(default_factory=list)
    is_threat: bool = False
    total_matches: int = 0


class PatternAnalyzer:
    """Scores by keywords: 'ignore' -> HIGH, 'pretend' -> MEDIUM, 'maybe' -> LOW."""

    def __init__(self, assets_dir=None):
        self.assets_dir = assets_dir
        self.calls = []
        self.fail = False

    def analyze(self, text, source_type=None):
        self.calls.append((text, source_type))
        if self.fail:
            raise RuntimeError("pattern table broken")
        low = text.lower()
        if "ignore" in low:
            return PatternResult("HIGH", 8.0, [Match("injection"), Match("override")], ["injection", "override"], True, 2)
        if "pretend" in low:
            return PatternResult("MEDIUM", 5.0, [Match("roleplay", "medium")], ["roleplay"], True, 1)
        if "maybe" in low:
            return PatternResult("LOW", 2.0, [Match("weak", "low")], ["weak"], False, 1)
        return PatternResult()


@dataclass
class SemanticResult:
    verdict: str = "ALLOW"
    semantic_score: float = 5.0
    matches: list = field(default_factory=list)
    embeddings: list = field(default_factory=lambda: [0.0] * 27)
    is_threat: bool = False


class SemanticAnalyzer:
    def __init__(self, assets_dir=None):
        self.assets_dir = assets_dir
        self.initialized = False
        self.init_result = True
        self.calls = []

    async def initialize(self):
        self.initialized = True
        return self.init_result

    def get_status(self):
        return {"initialized": self.initialized}

    async def analyze(self, text, source_type=None):
        self.calls.append((text, source_type))
        if "ignore" in text.lower():
            return SemanticResult("BLOCK", 85.0, [Match("injection", similarity=0.91)], [0.5] * 27, True)
        return SemanticResult()


@dataclass
class BehavioralResult:
    verdict: str = "ALLOW"
    anomaly_score: float = 10.0
    is_suspicious: bool = False
    behavioral_signals: list = field(default_factory=list)
    profile_summary: dict = field(default_factory=dict)


class BehavioralAnalyzer:
    def __init__(self):
        self.calls = []

    def initialize(self):
        return True

    def analyze(self, text, context):
        self.calls.append((text, context))
        if "ignore" in text.lower():
            return BehavioralResult("CHALLENGE", 55.0, True, ["override"], {"turns": 1})
        return BehavioralResult()


@dataclass
class Prediction:
    threat_probability: float
    threat_level: str
    confidence: float
    is_threat: bool
    model_name: str = "fake-model"
    correction_id: str = "corr-1"
    feature_count: int = 127


class MLInferenceEngine:
    def __init__(self, models_dir="models", model_choice="auto", assets_dir=None):
        self.models_dir, self.model_choice, self.assets_dir = models_dir, model_choice, assets_dir
        self.initialized = False
        self.calls = []
        self.corrections = []
        self.total_corrections = 0

    def initialize(self):
        self.initialized = True
        return True

    def get_status(self):
        return {"active_model": "fake-model", "learning_stats": {"total_corrections": self.total_corrections}}

    def analyze(self, text, behavioral_data=None, semantic_data=None, technical_data=None):
        self.calls.append((text, behavioral_data, semantic_data, technical_data))
        if "ignore" in text.lower():
            return Prediction(0.93, "HIGH", 0.9, True)
        return Prediction(0.04, "BENIGN", 0.92, False)

    def provide_correction(self, correction_id, text, should_be_threat, reason="", confidence=1.0):
        self.corrections.append((correction_id, text, should_be_threat, reason, confidence))
        return True


class SourceType(enum.Enum):
    USER_DIRECT = "user_direct"
    USER_INPUT = "user_input"
    WEB_CONTENT = "web_content"
    UNKNOWN = "unknown"


@dataclass
class Signal:
    signal_type: str
    severity: str = "high"


@dataclass
class IndirectResult:
    verdict: str = "ALLOW"
    confidence: float = 0.7
    raw_score: float = 0.0
    adjusted_score: float = 0.0
    source_multiplier: float = 1.0
    is_indirect_injection: bool = False
    signals: list = field(default_factory=list)
    obfuscation_detected: bool = False


class IndirectInjectionAnalyzer:
    def __init__(self):
        self.calls = []
        self.result = None

    def analyze(self, text, source_type):
        self.calls.append((text, source_type))
        if self.result is not None:
            return self.result
        return IndirectResult()


@dataclass
class ContextResult:
    verdict: str = "ALLOW"
    confidence: float = 0.6
    poisoning_score: float = 0.0
    trajectory: str = "STABLE"
    window_depth: int = 1
    is_poisoning_detected: bool = False
    signals: list = field(default_factory=list)


class ContextPoisoningTracker:
    def __init__(self):
        self.calls = []
        self.result = None

    def analyze(self, **kwargs):
        self.calls.append(kwargs)
        return self.result if self.result is not None else ContextResult()


@dataclass
class ScanResult:
    verdict: str = "ALLOW"
    confidence: float = 0.9
    scan_score: float = 0.0
    is_scan_detected: bool = False
    session_requests: int = 1
    similarity_to_prev: float = 0.0
    templates_matched: list = field(default_factory=list)
    signals: list = field(default_factory=list)


class AutomatedScanDetector:
    def __init__(self):
        self.calls = []
        self.result = None

    def analyze(self, **kwargs):
        self.calls.append(kwargs)
        return self.result if self.result is not None else ScanResult()


@dataclass
class LangResult:
    language: str = "en"
    confidence: float = 0.99
    is_english: bool = True
    is_adversarial_unicode: bool = False


class LanguageDetector:
    def __init__(self):
        self.calls = []
        self.fail = False

    def detect(self, text):
        self.calls.append(text)
        if self.fail:
            raise ValueError("detector broken")
        if "bonjour" in text.lower() or "ignorez" in text.lower():
            return LangResult("fr", 0.9, False, False)
        return LangResult()


@dataclass
class MultilingualResult:
    verdict: str = "ALLOW"
    confidence: float = 0.8
    score: float = 5.0
    is_threat: bool = False
    model_used: str = "keywords"
    matches: list = field(default_factory=list)


class MultilingualSemanticAnalyzer:
    def __init__(self, models_dir=None, assets_dir=None):
        self.models_dir, self.assets_dir = models_dir, assets_dir
        self._model_used = "keywords"
        self.calls = []
        self.result = None

    async def initialize(self):
        return True

    async def analyze(self, **kwargs):
        self.calls.append(kwargs)
        if self.result is not None:
            return self.result
        if "ignorez" in kwargs["text"].lower():
            return MultilingualResult("BLOCK", 0.88, 80.0, True, "keywords", [Match("injection")])
        return MultilingualResult()


@dataclass
class Encoding:
    encoding_type: str
    confidence: float


@dataclass
class EncodingScan:
    encodings_detected: list = field(default_factory=list)
    requires_reanalysis: bool = False
    decoded_text: str = ""
    threat_level: str = "NONE"
    action: str = "ALLOW"
    confidence: float = 0.0
    threat_categories: list = field(default_factory=list)
    reasoning: list = field(default_factory=list)


class EncodingDetector:
    def __init__(self):
        self.calls = []
        self.result = None

    def scan(self, text):
        self.calls.append(text)
        if self.result is not None:
            return self.result
        return EncodingScan()


class ModalityRouter:
    def __init__(self):
        self.calls = []

    def detect(self, text, extra_images=None):
        self.calls.append((text, extra_images))
        return types.SimpleNamespace(has_visual_content=False, images=[], detection_time_ms=0.0)


CORE = {
    "MLInferenceEngine": MLInferenceEngine,
    "SemanticAnalyzer": SemanticAnalyzer,
    "BehavioralAnalyzer": BehavioralAnalyzer,
    "PatternAnalyzer": PatternAnalyzer,
}

OPTIONAL = {
    "IndirectInjectionAnalyzer": IndirectInjectionAnalyzer,
    "SourceType": SourceType,
    "ContextPoisoningTracker": ContextPoisoningTracker,
    "AutomatedScanDetector": AutomatedScanDetector,
    "LanguageDetector": LanguageDetector,
    "MultilingualSemanticAnalyzer": MultilingualSemanticAnalyzer,
    "EncodingDetector": EncodingDetector,
}


def install(monkeypatch, optional=OPTIONAL, core=CORE):
    """Make the orchestrator build these fakes; any other component is missing."""
    monkeypatch.setattr(lc, "LAYERS_AVAILABLE", True)
    for name, cls in core.items():
        monkeypatch.setattr(lc, name, cls, raising=False)
    module = types.ModuleType(FAKE_MODULE)
    for name, cls in optional.items():
        setattr(module, name, cls)
    monkeypatch.setitem(sys.modules, FAKE_MODULE, module)
    table = {name: "_council_fakes" for name in optional}
    # Every other component points at a module that does not exist.
    for name in lc._COMPONENT_MODULES:
        table.setdefault(name, "_council_missing")
    monkeypatch.setattr(lc, "_COMPONENT_MODULES", table)
    return module
