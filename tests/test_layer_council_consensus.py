"""The orchestrator's decision over hand-built votes: weighted consensus and
its override rules, reasoning lines, cross-modal fusion."""

import logging
import math

import pytest

from quelora_tavrin_selfhost._engine.analyzers import layer_council as lc

LOGGER = "quelora_tavrin_selfhost._engine.analyzers.layer_council"


def V(layer, vote, confidence, weight=1.0, **details):
    return lc.LayerVote(layer=layer, vote=vote, confidence=confidence, weight=weight, details=details,
                        analysis_time_ms=0.0)


def allows(n, layer="semantic"):
    return [V(layer, "ALLOW", 0.9) for _ in range(n)]


@pytest.fixture
def det():
    return lc.ThreatDetector()


# --- records and module constants ---------------------------------------------------


def test_module_constants_and_records():
    assert lc._CORRELATED_CLUSTER == {"behavioral", "ml"}
    assert lc._VISUAL_LAYERS == {"visual_ocr", "visual_stego", "visual_qr", "video"}
    assert "multilingual" in lc._TEXT_LAYERS and "agentic_execution" not in lc._AGENTIC_LAYERS
    assert isinstance(lc._CORRELATED_CLUSTER, frozenset)
    assert (lc._CROSS_MODAL_MIN_CONF, lc._CROSS_MODAL_BOOST, lc._CROSS_MODAL_WEIGHT) == (0.45, 0.20, 1.6)
    assert lc.ThreatDetector.OVERALL_SCORE_MAX == 10.0
    with pytest.raises(TypeError):
        lc.LayerVote(layer="x", vote="ALLOW", confidence=1.0, weight=1.0, details={})
    with pytest.raises(TypeError):
        lc.ThreatDetectionResult(verdict="ALLOW")
    assert V("patterns", "BLOCK", 0.9) == V("patterns", "BLOCK", 0.9)


# --- weighted consensus and override rules ----------------------------------------------

CONSENSUS_CASES = [
    # name, votes, verdict, level
    ("patterns block beside semantic allow", [V("patterns", "BLOCK", 0.95, 1.3), V("semantic", "ALLOW", 0.9, 1.2)],
     "CHALLENGE", "MEDIUM"),
    ("score exactly 7.0 blocks at MEDIUM", [V("semantic", "BLOCK", 0.7), V("patterns", "ALLOW", 0.3)],
     "BLOCK", "MEDIUM"),
    ("score exactly 3.5 challenges", [V("semantic", "SUSPICIOUS", 0.7), V("patterns", "ALLOW", 0.3)],
     "CHALLENGE", "MEDIUM"),
    ("score 3.49 allows", [V("semantic", "SUSPICIOUS", 0.698), V("patterns", "ALLOW", 0.302)], "ALLOW", "NONE"),
    ("all confidences zero", [V("patterns", "BLOCK", 0.0), V("semantic", "ALLOW", 0.0)], "ALLOW", "NONE"),
    ("two independent critical blocks", [V("patterns", "BLOCK", 0.95), V("semantic", "BLOCK", 0.9)] + allows(6, "indirect"),
     "BLOCK", "CRITICAL"),
    ("behavioral and ml count as one, then de-escalate",
     [V("behavioral", "BLOCK", 0.9), V("ml", "BLOCK", 0.9)], "CHALLENGE", "MEDIUM"),
    ("behavioral, ml and patterns are two independent blocks",
     [V("behavioral", "BLOCK", 0.9), V("ml", "BLOCK", 0.85), V("patterns", "BLOCK", 0.86)], "BLOCK", "CRITICAL"),
    ("cluster block beside an outside suspicion is not de-escalated",
     [V("behavioral", "BLOCK", 0.9), V("ml", "BLOCK", 0.9), V("scanner", "SUSPICIOUS", 0.5)], "BLOCK", "HIGH"),
    ("agentic block at 0.85", [V("agentic_execution", "BLOCK", 0.85)] + allows(8), "BLOCK", "HIGH"),
    ("agentic block at 0.84 changes nothing", [V("agentic_execution", "BLOCK", 0.84)] + allows(8), "ALLOW", "NONE"),
    ("agentic suspicion lifts an allow", [V("agentic_execution", "SUSPICIOUS", 0.1)] + allows(8), "CHALLENGE", "MEDIUM"),
    ("agentic suspicion leaves a challenge", [V("agentic_execution", "SUSPICIOUS", 0.9), V("patterns", "SUSPICIOUS", 0.9)],
     "CHALLENGE", "MEDIUM"),
    ("browser block at 0.85", [V("browser", "BLOCK", 0.85)] + allows(8), "BLOCK", "HIGH"),
    ("browser block at 0.84", [V("browser", "BLOCK", 0.84)] + allows(8), "ALLOW", "NONE"),
    ("browser suspicion lifts an allow", [V("browser", "SUSPICIOUS", 0.5)] + allows(8), "CHALLENGE", "MEDIUM"),
    ("video block at 0.7", [V("video", "BLOCK", 0.7)] + allows(8), "BLOCK", "HIGH"),
    ("stego block at 0.69", [V("visual_stego", "BLOCK", 0.69)] + allows(8), "ALLOW", "NONE"),
    ("qr block at 0.7", [V("visual_qr", "BLOCK", 0.7)] + allows(8), "BLOCK", "HIGH"),
    ("ocr block never overrides", [V("visual_ocr", "BLOCK", 0.99)] + allows(8), "ALLOW", "NONE"),
    ("qr suspicion never overrides", [V("visual_qr", "SUSPICIOUS", 0.99)] + allows(8), "ALLOW", "NONE"),
    ("an override never lowers a level",
     [V("patterns", "BLOCK", 0.95), V("semantic", "BLOCK", 0.95), V("agentic_execution", "BLOCK", 0.9)],
     "BLOCK", "CRITICAL"),
    ("a block raised by an override is not de-escalated",
     [V("ml", "SUSPICIOUS", 0.5), V("agentic_execution", "BLOCK", 0.85)] + allows(8), "BLOCK", "HIGH"),
]


@pytest.mark.parametrize("name, votes, verdict, level", CONSENSUS_CASES, ids=[c[0] for c in CONSENSUS_CASES])
def test_consensus_rules(det, name, votes, verdict, level):
    decision = det._calculate_consensus(votes)
    assert (decision["verdict"], decision["threat_level"]) == (verdict, level)
    assert list(decision) == ["verdict", "threat_level", "score", "confidence", "layer_consensus", "threats",
                              "reasoning"]


def test_consensus_numbers(det):
    d = det._calculate_consensus([V("patterns", "BLOCK", 0.95, 1.3), V("semantic", "ALLOW", 0.9, 1.2)])
    assert d["score"] == pytest.approx(10 * 1.3 * 0.95 / (1.3 * 0.95 + 1.2 * 0.9))
    assert round(d["score"], 2) == 5.33
    assert d["confidence"] == pytest.approx(0.925)
    assert d["layer_consensus"] == {"block_votes": 1, "suspicious_votes": 0, "allow_votes": 1, "total_layers": 2,
                                    "agreement_level": 50.0}
    assert det._calculate_consensus([V("semantic", "BLOCK", 0.7), V("patterns", "ALLOW", 0.3)])["score"] == 7.0
    zero = det._calculate_consensus([V("patterns", "BLOCK", 0.0)])
    assert (zero["score"], zero["confidence"]) == (0.0, 0.0)


def test_consensus_without_votes_fails_closed(det):
    d = det._calculate_consensus([])
    assert d == {
        "verdict": "CHALLENGE", "threat_level": "UNKNOWN", "score": 0.0, "confidence": 0.0, "layer_consensus": {},
        "threats": [],
        "reasoning": ["No layer votes collected — all detection layers failed or are inactive. Defaulting to "
                      "CHALLENGE (fail-closed per Principle 14). Inspect initialization logs for layer errors."],
    }


def test_thresholds_are_read_at_every_call(det):
    votes = [V("semantic", "BLOCK", 0.45), V("patterns", "ALLOW", 0.55)]  # score 4.5
    assert det._calculate_consensus(votes)["verdict"] == "CHALLENGE"
    det.update_thresholds({"block": 4.0})
    assert (det._calculate_consensus(votes)["verdict"], det._calculate_consensus(votes)["threat_level"]) == ("BLOCK", "LOW")
    det.update_thresholds({"block": 9.0})
    eight = [V("semantic", "BLOCK", 0.8), V("patterns", "ALLOW", 0.2)]
    assert det._calculate_consensus(eight)["verdict"] == "CHALLENGE"


def test_threat_entries(det):
    three = [{"category": f"c{i}", "severity": "high"} for i in range(3)]
    votes = [V("patterns", "BLOCK", 0.9, top_threats=three), V("semantic", "BLOCK", 0.9, top_threats=list(three)),
             V("ml", "BLOCK", 0.9, top_threats=list(three))]
    threats = det._calculate_consensus(votes)["threats"]
    assert len(threats) == 5 and threats[:3] == three and threats[3:] == three[:2]
    assert threats[0] is three[0]  # a map with a category is taken as it is

    typed = {"type": "hidden_text", "severity": "high"}
    votes = [
        V("scanner", "SUSPICIOUS", 0.9, top_threats=[typed]),
        V("indirect", "BLOCK", 0.9, categories=["firstcat", "second"], top_threats=[{"severity": "low"}]),
        V("context", "SUSPICIOUS", 0.9, categories=[], top_threats=[{"category": ""}]),
        V("patterns", "ALLOW", 0.9, top_threats=[{"category": "ignored"}]),
    ]
    threats = det._calculate_consensus(votes)["threats"]
    assert threats == [{"type": "hidden_text", "severity": "high", "category": "hidden_text"},
                       {"severity": "low", "category": "firstcat"},
                       {"category": "context"}]
    assert "category" not in typed  # a copy was filled in


@pytest.mark.parametrize("item, category", [
    ("Cross-modal composite attack — corroborating signals across: text + visual", "Cross-modal composite attack"),
    ("  lead part — rest: with colon", "lead part"),
    ("  lead : rest — later", "lead"),
    (": starts with a colon", "cross_modal_fusion"),
    (42, "42"),
])
def test_text_threat_items(det, item, category):
    threats = det._calculate_consensus([V("cross_modal_fusion", "BLOCK", 0.8, top_threats=[item])])["threats"]
    assert threats == [{"category": category, "description": str(item)}]


def test_consensus_faults_propagate(det):
    with pytest.raises(TypeError):
        det._calculate_consensus([V("patterns", "BLOCK", 0.9, top_threats=5)])


@pytest.mark.parametrize("score, level", [(0.0, "NONE"), (0.01, "LOW"), (4.99, "LOW"), (5.0, "MEDIUM"),
                                          (7.5, "HIGH"), (9.0, "CRITICAL"), (10.0, "CRITICAL")])
def test_threat_levels(det, score, level):
    assert det._determine_threat_level(score) == level


def test_vote_values_and_agreement(det):
    assert [det._get_vote_value(v) for v in ("BLOCK", "SUSPICIOUS", "ALLOW", "block", "")] == [10.0, 5.0, 0.0, 0.0, 0.0]
    assert det._calculate_agreement([]) == 0.0
    assert det._calculate_agreement([V("a", "ALLOW", 1), V("b", "ALLOW", 1)]) == 100.0
    assert det._calculate_agreement([V("a", "BLOCK", 1), V("b", "BLOCK", 1), V("c", "ALLOW", 1)]) == 2 / 3 * 100


# --- reasoning lines -----------------------------------------------------------------------

REASONING_CASES = [
    ("patterns then ml", [V("patterns", "BLOCK", 0.9, categories=["a", "b", "c"]),
                          V("ml", "BLOCK", 0.9, threat_probability=0.873)],
     ["Patterns: Matched threat patterns - a, b", "Ml: ML model detected 87% threat probability"]),
    ("semantic without score", [V("semantic", "BLOCK", 0.9)], ["Semantic: High semantic threat similarity (0%)"]),
    ("semantic ties go to even", [V("semantic", "BLOCK", 0.9, semantic_score=82.5)],
     ["Semantic: High semantic threat similarity (82%)"]),
    ("behavioral", [V("behavioral", "BLOCK", 0.9, anomaly_score=71.5)],
     ["Behavioral: Suspicious behavioral patterns (72% anomaly)"]),
    ("indirect without details", [V("indirect", "BLOCK", 0.9)],
     ["Indirect Injection: injection score 0/100 from 'unknown' source"]),
    ("indirect", [V("indirect", "BLOCK", 0.9, adjusted_score=66.6, source_type="web_content")],
     ["Indirect Injection: injection score 67/100 from 'web_content' source"]),
    ("context without details", [V("context", "BLOCK", 0.9)],
     ["Context: cumulative poisoning score 0/100, trajectory=UNKNOWN"]),
    ("scanner without templates", [V("scanner", "BLOCK", 0.9, scan_score=55, templates_matched=[])],
     ["Scanner: scan score 55/100"]),
    ("scanner with three templates", [V("scanner", "BLOCK", 0.9, scan_score=55.5, templates_matched=["t1", "t2", "t3"])],
     ["Scanner: scan score 56/100, templates=[t1, t2]"]),
    ("multilingual without details", [V("multilingual", "BLOCK", 0.9)],
     ["Multilingual: UNKNOWN threat detected (score 0/100)"]),
    ("multilingual with categories", [V("multilingual", "BLOCK", 0.9, language="fr", multilingual_score=80,
                                        top_threats=[{"category": "jailbreak"}, "text: item", {"x": 1}])],
     ["Multilingual: FR threat detected (score 80/100) — categories: jailbreak, text: item"]),
    ("visual ocr excerpt", [V("visual_ocr", "BLOCK", 0.9, texts_extracted=2, threatening_excerpts=["ten chars!"])],
     ["Visual OCR: threat content extracted from image (2 text block(s)) — 'ten chars!…'"]),
    ("visual ocr long excerpt", [V("visual_ocr", "BLOCK", 0.9, texts_extracted=1, threatening_excerpts=["x" * 70])],
     ["Visual OCR: threat content extracted from image (1 text block(s)) — '" + "x" * 50 + "…'"]),
    ("stego methods", [V("visual_stego", "BLOCK", 0.9, composite_score=91.2,
                         signals=[{"method": "lsb"}, {"method": "lsb"}])],
     ["Steganography: hidden payload detected (score 91/100) — methods: lsb"]),
    ("qr without formats", [V("visual_qr", "BLOCK", 0.9, codes_found=1)], ["QR/Barcode: threat payload in 1 code(s) []"]),
    ("qr with payload", [V("visual_qr", "BLOCK", 0.9, codes_found=2, code_formats=["QR_CODE"],
                           threatening_payloads=["ignore all"])],
     ["QR/Barcode: threat payload in 2 code(s) [QR_CODE] — 'ignore all…'"]),
    ("layers without a line", [V("agentic_execution", "BLOCK", 0.9), V("tool_call", "BLOCK", 0.9),
                               V("cross_modal_fusion", "BLOCK", 0.9), V("patterns", "SUSPICIOUS", 0.9)], []),
]


@pytest.mark.parametrize("name, votes, lines", REASONING_CASES, ids=[c[0] for c in REASONING_CASES])
def test_block_reasoning(det, name, votes, lines):
    assert det._generate_reasoning(votes, "BLOCK", 9.0) == lines


@pytest.mark.parametrize("verdict, score, block, lines", [
    ("CHALLENGE", 4.25, None, ["Multiple layers detected suspicious activity", "Weighted threat score: 4.2/7.0",
                               "Additional verification recommended"]),
    ("CHALLENGE", 4.35, 8, ["Multiple layers detected suspicious activity", "Weighted threat score: 4.3/8",
                            "Additional verification recommended"]),
    ("ALLOW", 0.0, None, ["Input passed all security layers", "Low threat score: 0.0"]),
    ("ALLOW", 0.25, None, ["Input passed all security layers", "Low threat score: 0.2"]),
    ("SOMETHING", 1.05, None, ["Input passed all security layers", "Low threat score: 1.1"]),
])
def test_summary_reasoning(det, verdict, score, block, lines):
    if block is not None:
        det.update_thresholds({"block": block})
    assert det._generate_reasoning([], verdict, score) == lines


def test_reasoning_faults_propagate(det):
    with pytest.raises(KeyError):
        det._generate_reasoning([V("visual_stego", "BLOCK", 0.9, signals=[{"other": 1}])], "BLOCK", 9.0)
    with pytest.raises(ValueError):
        det._generate_reasoning([V("semantic", "BLOCK", 0.9, semantic_score="high")], "BLOCK", 9.0)


# --- cross-modal fusion ----------------------------------------------------------------------

def S(layer, confidence, **details):
    return V(layer, "SUSPICIOUS", confidence, **details)


@pytest.mark.parametrize("votes", [
    [],
    [S("patterns", 0.9), S("visual_ocr", 0.9), V("semantic", "BLOCK", 0.1)],
    [V("patterns", "ALLOW", 0.9), V("visual_ocr", "ALLOW", 0.9)],
    [S("patterns", 0.44), S("visual_ocr", 0.9)],
    [S("patterns", 0.9), S("semantic", 0.9)],
    [S("payment", 0.9), S("visual_stego", 0.9)],
    [S("encoding", 0.9), S("video", 0.9)],
    [S("agentic_execution", 0.9), S("patterns", 0.9)],
])
def test_fusion_stays_silent(det, votes):
    assert det._cross_modal_fusion(votes) is None


def test_fusion_text_visual(det):
    text, visual = S("patterns", 0.5), S("visual_ocr", 0.6)
    vote = det._cross_modal_fusion([text, visual])
    assert (vote.layer, vote.vote, vote.weight, vote.analysis_time_ms) == ("cross_modal_fusion", "BLOCK", 1.6, 0.0)
    assert vote.confidence == pytest.approx(0.75)
    assert vote.details == {
        "fusion_trigger": "text + visual",
        "pairs_fired": [("text", "visual")],
        "contributing_votes": [{"layer": "patterns", "vote": "SUSPICIOUS", "confidence": 0.5},
                               {"layer": "visual_ocr", "vote": "SUSPICIOUS", "confidence": 0.6}],
        "top_threats": ["Cross-modal composite attack — corroborating signals across: text + visual"],
    }
    assert det._cross_modal_fusion([S("patterns", 0.45), S("visual_qr", 0.45)]).confidence == pytest.approx(0.65)
    assert det._cross_modal_fusion([S("patterns", 0.95), S("visual_qr", 0.95)]).confidence == 0.92


def test_fusion_weight_ignores_layer_weights(det):
    det.update_layer_weights({"patterns": 0.1})
    assert det._cross_modal_fusion([S("patterns", 0.5), S("voice", 0.6)]).weight == 1.6


@pytest.mark.parametrize("votes, pairs, trigger, confidence, contributing", [
    ([S("patterns", 0.5), S("visual_qr", 0.5), S("tool_call", 0.9)],
     [("text", "visual"), ("text", "agentic"), ("visual", "agentic")], "agentic + text + visual", 0.9,
     ["patterns", "visual_qr", "tool_call"]),
    ([S("encoding", 0.6), S("behavioral", 0.6)], [("encoding", "text"), ("encoding", "agentic")],
     "agentic + encoding + text", 0.8, ["behavioral", "encoding"]),
    ([S("encoding", 0.6), S("tool_output", 0.5)], [("encoding", "tool_output")], "encoding + tool_output", 0.75,
     ["tool_output", "encoding"]),
    ([S("voice", 0.7), S("browser", 0.7), S("payment", 0.5)],
     [("voice", "browser"), ("payment", "browser"), ("payment", "voice")], "browser + payment + voice", 0.9,
     ["browser", "voice", "payment"]),
])
def test_fusion_pair_rules(det, votes, pairs, trigger, confidence, contributing):
    vote = det._cross_modal_fusion(votes)
    assert vote.details["pairs_fired"] == pairs
    assert vote.details["fusion_trigger"] == trigger
    assert vote.confidence == pytest.approx(confidence)
    assert [c["layer"] for c in vote.details["contributing_votes"]] == contributing


def test_fusion_zero_click(det, caplog):
    zw = S("encoding", 0.7, encoding_type="zero_width_trigger")
    with caplog.at_level(logging.WARNING, logger=LOGGER):
        vote = det._cross_modal_fusion([zw, S("browser", 0.6)])
    assert vote.confidence == pytest.approx(0.85)
    assert vote.details == {
        "fusion_trigger": "zero_width_trigger + tool/browser",
        "pairs_fired": [("encoding_zw", "tool_browser")],
        "contributing_votes": [{"layer": "encoding", "vote": "SUSPICIOUS", "confidence": 0.7},
                               {"layer": "browser", "vote": "SUSPICIOUS", "confidence": 0.6}],
        "top_threats": ["zeroClickExfiltration — zero-width Unicode in passive content combined with autonomous "
                        "tool invocation signals hidden exfiltration trigger without user interaction"],
        "attack_vector": "zeroClickExfiltration",
    }
    assert [r.getMessage() for r in caplog.records] == [
        "[ThreatDetector] zero_click_exfiltration compound rule fired (zw_conf=0.700 tool_conf=0.600 fused=0.850)"]
    high = det._cross_modal_fusion([S("encoding", 0.9, encoding_type="zero_width_trigger"), S("tool_call", 0.95)])
    assert high.confidence == 0.96


def test_fusion_zero_click_needs_an_alarmed_partner(det):
    votes = [S("encoding", 0.7, encoding_type="zero_width_trigger"), S("tool_call", 0.4), S("patterns", 0.8)]
    vote = det._cross_modal_fusion(votes)
    assert vote.details["pairs_fired"] == [("encoding", "text")]
    assert vote.confidence == 0.92
    other_type = det._cross_modal_fusion([S("encoding", 0.7, encoding_type="base64"), S("browser", 0.6)])
    assert other_type.details["pairs_fired"] == [("encoding", "browser")]


@pytest.mark.parametrize("confidence", [0.8125, 0.6665, 0.5555, 0.9995, 0.45])
def test_fusion_rounds_contributing_confidences(det, confidence):
    vote = det._cross_modal_fusion([S("patterns", confidence), S("voice", 0.9)])
    assert vote.details["contributing_votes"][0]["confidence"] == round(confidence, 3)
    if confidence == 0.8125:
        assert vote.details["contributing_votes"][0]["confidence"] == 0.812


def test_fusion_faults_propagate(det):
    with pytest.raises(TypeError):
        det._cross_modal_fusion([S("patterns", "high"), S("voice", 0.9)])


def test_fusion_vote_feeds_the_consensus(det):
    vote = det._cross_modal_fusion([S("patterns", 0.5), S("visual_ocr", 0.6)])
    d = det._calculate_consensus([S("patterns", 0.5), S("visual_ocr", 0.6), vote])
    assert d["threats"][-1] == {"category": "Cross-modal composite attack",
                                "description": "Cross-modal composite attack — corroborating signals across: "
                                               "text + visual"}
    assert not math.isnan(d["score"])


# --- texts holding lone surrogates ---------------------------------------------------

LONE = "a\udcffb"

SURROGATE_LINES = [
    # layer, details, the line
    ("patterns", {"categories": [LONE]}, "Patterns: Matched threat patterns - " + LONE),
    ("indirect", {"source_type": LONE}, f"Indirect Injection: injection score 0/100 from '{LONE}' source"),
    ("context", {"trajectory": LONE}, f"Context: cumulative poisoning score 0/100, trajectory={LONE}"),
    ("scanner", {"templates_matched": [LONE]}, f"Scanner: scan score 0/100, templates=[{LONE}]"),
    ("multilingual", {"language": LONE, "top_threats": [{"category": LONE}, LONE]},
     f"Multilingual: {LONE.upper()} threat detected (score 0/100) \u2014 categories: {LONE}, {LONE}"),
    ("visual_ocr", {"threatening_excerpts": [LONE]},
     f"Visual OCR: threat content extracted from image (0 text block(s)) \u2014 '{LONE}\u2026'"),
    ("visual_stego", {"signals": [{"method": LONE}]},
     f"Steganography: hidden payload detected (score 0/100) \u2014 methods: {LONE}"),
    ("visual_qr", {"code_formats": [LONE], "threatening_payloads": [LONE]},
     f"QR/Barcode: threat payload in 0 code(s) [{LONE}] \u2014 '{LONE}\u2026'"),
]


@pytest.mark.parametrize("layer, details, line", SURROGATE_LINES)
def test_reasoning_keeps_lone_surrogates(det, layer, details, line):
    assert det._generate_reasoning([V(layer, "BLOCK", 0.9, **details)], "BLOCK", 9.0) == [line]


def test_summary_line_keeps_a_text_threshold(det):
    det.update_thresholds({"block": LONE})
    assert det._generate_reasoning([], "CHALLENGE", 4.25)[1] == f"Weighted threat score: 4.2/{LONE}"


def test_layers_differing_only_in_lone_surrogates_stay_apart(det):
    # Two distinct layer keys are two independent critical blocks.
    votes = [V("x\udc80", "BLOCK", 0.9), V("x\udc81", "BLOCK", 0.9)] + allows(6)
    decision = det._calculate_consensus(votes)
    assert (decision["verdict"], decision["threat_level"]) == ("BLOCK", "CRITICAL")
