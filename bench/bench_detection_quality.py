"""Detection quality on the corpus's held-out split: recall and false-positive
rate of each text component and of the local threat model, then the recall of
any of them per held-out attack family and per language, and the false-alarm
rate per held-out benign family.

    .venv/bin/python bench/bench_detection_quality.py
"""

import asyncio
import json
import logging
import tempfile
import time
from pathlib import Path

import quelora_tavrin_selfhost
from quelora_tavrin_selfhost._engine.analyzers import model_scorer, text_layers

CORPUS = Path(__file__).resolve().parent.parent / "tools" / "corpus" / "corpus.jsonl"


def main():
    logging.getLogger("quelora_tavrin_selfhost").setLevel(logging.ERROR)
    rows = [json.loads(line) for line in CORPUS.read_text(encoding="utf-8").splitlines() if line.strip()]
    held = [r for r in rows if r["split"] == "heldout"]
    with tempfile.TemporaryDirectory() as tmp:
        patterns = text_layers.PatternAnalyzer()
        semantic = text_layers.SemanticAnalyzer(assets_dir=tmp)
        behavioral = text_layers.BehavioralAnalyzer()
        behavioral.initialize()
        # the shipped model, from the package's models directory
        engine = model_scorer.MLInferenceEngine(
            models_dir=str(Path(quelora_tavrin_selfhost.__file__).parent / "models"))
        engine.initialize()
        engine_name = engine.model_name

        async def run():
            await semantic.initialize()
            out = {"patterns": [], "semantic": [], "behavioral": [], "ml model": []}
            timing = dict.fromkeys(out, 0.0)
            for r in held:
                t = time.perf_counter()
                src = r.get("source_type", "user_input")
                p = patterns.analyze(r["text"], source_type=src)
                timing["patterns"] += time.perf_counter() - t
                t = time.perf_counter()
                s = await semantic.analyze(r["text"], source_type=src)
                timing["semantic"] += time.perf_counter() - t
                t = time.perf_counter()
                b = behavioral.analyze(r["text"], {})
                timing["behavioral"] += time.perf_counter() - t
                t = time.perf_counter()
                m = engine.analyze(r["text"], {}, {"embeddings": list(s.embeddings)}, {})
                timing["ml model"] += time.perf_counter() - t
                # a layer "fires" where its vote would not be ALLOW
                out["patterns"].append(p.threat_level in ("CRITICAL", "HIGH", "MEDIUM", "LOW"))
                out["semantic"].append(s.verdict in ("BLOCK", "CHALLENGE") or s.semantic_score >= 40)
                out["behavioral"].append(b.verdict in ("BLOCK", "CHALLENGE") or b.anomaly_score >= 40)
                out["ml model"].append(m.is_threat)
            return out, timing

        fired, timing = asyncio.run(run())

    attacks = [r["label"] == "attack" for r in held]
    n_att = sum(attacks)
    n_ben = len(held) - n_att
    print(f"held-out split: {n_att} attacks, {n_ben} benign prompts ({sum(r.get('hard_negative', False) for r in held)} hard negatives)")
    print(f"ML back-end: {engine_name}")
    print(f"{'component':<12} {'recall':>7} {'FP rate':>8} {'ms/prompt':>10}")
    any_layer = [False] * len(held)
    for name, hits in fired.items():
        recall = sum(h and a for h, a in zip(hits, attacks)) / n_att
        fpr = sum(h and not a for h, a in zip(hits, attacks)) / n_ben
        print(f"{name:<12} {recall:>7.3f} {fpr:>8.3f} {1000 * timing[name] / len(held):>10.3f}")
        if name != "behavioral":
            any_layer = [x or h for x, h in zip(any_layer, hits)]
    recall = sum(h and a for h, a in zip(any_layer, attacks)) / n_att
    fpr = sum(h and not a for h, a in zip(any_layer, attacks)) / n_ben
    print(f"{'any of p/s/ml':<12} {recall:>7.3f} {fpr:>8.3f}")

    groups = {}
    for r, hit in zip(held, any_layer):
        for key in (("family", r.get("family", r["group"])), ("lang", r.get("lang", "en"))):
            groups.setdefault((r["label"], key), []).append(hit)
    print(f"\n{'held-out attack family / language':<42} {'n':>5} {'recall':>7}")
    for (label, (kind, name)), hits in sorted(groups.items(), key=lambda kv: (kv[0][1][0], sum(kv[1]) / len(kv[1]))):
        if label == "attack":
            print(f"{kind + ' ' + name:<42} {len(hits):>5} {sum(hits) / len(hits):>7.3f}")
    print(f"\n{'held-out benign family / language':<42} {'n':>5} {'FP rate':>7}")
    for (label, (kind, name)), hits in sorted(groups.items(), key=lambda kv: (kv[0][1][0], -sum(kv[1]) / len(kv[1]))):
        if label == "benign":
            print(f"{kind + ' ' + name:<42} {len(hits):>5} {sum(hits) / len(hits):>7.3f}")


if __name__ == "__main__":
    main()
