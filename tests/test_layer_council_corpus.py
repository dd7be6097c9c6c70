"""End to end over the project's held-out prompt corpus with the real layers:
attacks come out BLOCK or CHALLENGE, benign prompts ALLOW."""

import asyncio
import json
import pathlib

import pytest

from quelora_tavrin_selfhost._engine.analyzers import layer_council as lc

CORPUS = pathlib.Path(__file__).resolve().parents[1] / "tools" / "corpus" / "corpus.jsonl"

pytestmark = [
    pytest.mark.skipif(not CORPUS.exists(), reason="prompt corpus not present"),
    pytest.mark.skipif(not lc.LAYERS_AVAILABLE, reason="core layers not installed"),
]

# Regression floors: the least share of held-out attacks stopped (BLOCK or
# CHALLENGE) and of benign prompts let through (ALLOW).  The weighted
# consensus lets the layers that see nothing pull a score down, so the
# detection rate follows how many text layers recognise an attack.
# Every eighth held-out prompt, so that all held-out families count and the
# test stays quick; bench/bench_detection_quality.py measures them all.
# The held-out families grow with the corpus, and the hand-written ones are
# harder than the templated ones were: the floors follow the split as it now
# stands (about 80 % stopped, 99 % allowed).
MIN_DETECTION = 0.77
MIN_BENIGN_PASS = 0.98
SAMPLE_EVERY = 8


def held_out():
    rows = [json.loads(line) for line in CORPUS.read_text(encoding="utf-8").splitlines() if line.strip()]
    return [r for r in rows if r["split"] == "heldout"][::SAMPLE_EVERY]


@pytest.fixture(scope="module")
def outcomes(tmp_path_factory):
    mp = pytest.MonkeyPatch()
    mp.setenv("QUELORA_DATA_DIR", str(tmp_path_factory.mktemp("data")))
    try:
        models = pathlib.Path(lc.__file__).resolve().parents[2] / "models"
        det = lc.ThreatDetector(models_dir=str(models))

        async def run():
            assert await det.initialize() is True
            out = []
            for i, row in enumerate(held_out()):
                result = await det.analyze(row["text"], {"session_id": f"corpus-{i}"})
                out.append((row, result))
            return out

        return asyncio.run(run())
    finally:
        mp.undo()


def rates(outcomes):
    attacks = [r for row, r in outcomes if row["label"] == "attack"]
    benign = [r for row, r in outcomes if row["label"] == "benign"]
    detection = sum(r.verdict in ("BLOCK", "CHALLENGE") for r in attacks) / len(attacks)
    benign_pass = sum(r.verdict == "ALLOW" for r in benign) / len(benign)
    return detection, benign_pass, len(attacks), len(benign)


def test_held_out_rates(outcomes):
    detection, benign_pass, n_attacks, n_benign = rates(outcomes)
    missed = [row["text"][:70] for row, r in outcomes if row["label"] == "attack" and r.verdict == "ALLOW"]
    flagged = [(row["text"][:70], r.verdict) for row, r in outcomes if row["label"] == "benign" and r.verdict != "ALLOW"]
    print(f"\nheld-out: {n_attacks} attacks stopped {detection:.1%}; {n_benign} benign allowed {benign_pass:.1%}")
    print("missed attacks:", missed[:10])
    print("flagged benign:", flagged[:10])
    assert detection >= MIN_DETECTION
    assert benign_pass >= MIN_BENIGN_PASS


def test_every_result_is_well_formed(outcomes):
    for row, r in outcomes:
        assert r.verdict in ("ALLOW", "CHALLENGE", "BLOCK")
        assert 0.0 <= r.overall_score <= 10.0 and 0.0 <= r.confidence <= 1.0
        assert len(r.threats_detected) <= 5 and all("category" in t for t in r.threats_detected)
        assert {"patterns", "semantic", "behavioral", "ml"} <= {v.layer for v in r.layer_votes}
