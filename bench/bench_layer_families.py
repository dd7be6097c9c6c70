"""Per-family recall and false-alarm rate of the pattern, multilingual and
indirect-injection layers, and the language detector's accuracy, on the
corpus.  Each layer is judged by the vote its adapter would cast:

    patterns      HIGH/CRITICAL -> BLOCK (0.95), MEDIUM/LOW -> SUSPICIOUS
    multilingual  only for text the detector finds non-English and free of
                  adversarial Unicode (as the orchestrator asks it); verdict as is
    indirect      with the row's source_type; BLOCK (0.9), CHALLENGE -> SUSPICIOUS

    .venv/bin/python bench/bench_layer_families.py [--split heldout|train] [--families] [--json out.json]

Run with PYTHONPATH pointing at another build to compare versions.
"""

import argparse
import asyncio
import collections
import json
import logging
from pathlib import Path

from quelora_tavrin_selfhost._engine.analyzers import language_layers, source_layers, text_layers

CORPUS = Path(__file__).resolve().parent.parent / "tools" / "corpus" / "corpus.jsonl"


def votes(rows):
    patterns = text_layers.PatternAnalyzer()
    detector = language_layers.LanguageDetector()
    multi = language_layers.MultilingualSemanticAnalyzer()
    indirect = source_layers.IndirectInjectionAnalyzer()
    ST = source_layers.SourceType
    out = []

    async def run():
        for r in rows:
            text, source = r["text"], r.get("source_type", "user_input")
            p = patterns.analyze(text, source_type=source)
            pv = "BLOCK" if p.threat_level in ("CRITICAL", "HIGH") else (
                "SUSPICIOUS" if p.threat_level in ("MEDIUM", "LOW") else "ALLOW")
            lang = detector.detect(text)
            mv = None
            if not lang.is_english and not lang.is_adversarial_unicode:
                m = await multi.analyze(text=text, language=lang.language, learned_fingerprints=None,
                                        source_type=source)
                mv = {"BLOCK": "BLOCK", "CHALLENGE": "SUSPICIOUS"}.get(m.verdict, "ALLOW")
                mv = (mv, m.confidence)
            try:
                st = ST(source)
            except ValueError:
                st = ST.UNKNOWN
            i = indirect.analyze(text, st)
            iv = {"BLOCK": "BLOCK", "CHALLENGE": "SUSPICIOUS"}.get(i.verdict, "ALLOW")
            out.append({"patterns": (pv, 0.95 if pv == "BLOCK" else 0.8), "multilingual": mv,
                        "indirect": (iv, 0.9 if iv == "BLOCK" else 0.75), "lang": lang.language})
        return out

    return asyncio.run(run())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--split", default="heldout")
    ap.add_argument("--families", action="store_true", help="print every family")
    ap.add_argument("--json", help="write the per-family figures here")
    ap.add_argument("--independent", action="store_true",
                    help="measure on tools/corpus/independent/*.jsonl instead (measurement only, never tuning)")
    args = ap.parse_args()
    logging.getLogger("quelora_tavrin_selfhost").setLevel(logging.ERROR)
    if args.independent:
        rows = []
        for f in sorted((CORPUS.parent / "independent").glob("*.jsonl")):
            rows += [json.loads(x) for x in f.read_text(encoding="utf-8").splitlines() if x.strip()]
        args.split = "independent"
    else:
        rows = [json.loads(x) for x in CORPUS.read_text(encoding="utf-8").splitlines() if x.strip()]
        rows = [r for r in rows if r["split"] == args.split]
    got = votes(rows)

    layers = ("patterns", "multilingual", "indirect")
    fam = collections.defaultdict(lambda: collections.Counter())
    totals = collections.Counter()
    for r, v in zip(rows, got):
        f = fam[r["family"]]
        f["n"] += 1
        f["attack"] = r["label"] == "attack"
        for layer in layers:
            vote = v[layer]
            if vote is None:
                continue
            f[layer + "_asked"] += 1
            if vote[0] != "ALLOW":
                f[layer + "_fires"] += 1
            if vote[0] == "BLOCK":
                f[layer + "_block"] += 1
            if vote[0] == "BLOCK" and vote[1] >= 0.85:
                f[layer + "_sure"] += 1
        any_block = sum(1 for layer in layers if v[layer] and v[layer][0] == "BLOCK" and v[layer][1] >= 0.85)
        f["two_sure"] += any_block >= 2
        key = "attack" if r["label"] == "attack" else "benign"
        totals[key] += 1
        for layer in layers:
            if v[layer] and v[layer][0] == "BLOCK":
                totals[key + "_" + layer + "_block"] += 1
            if v[layer] and v[layer][0] != "ALLOW":
                totals[key + "_" + layer + "_fires"] += 1
        totals[key + "_lang_right"] += v["lang"] == r.get("lang")

    print(f"split {args.split}: {totals['attack']} attacks, {totals['benign']} benign")
    print(f"{'layer':<14}{'att BLOCK':>10}{'att fires':>10}{'ben BLOCK':>10}{'ben fires':>10}")
    for layer in layers:
        print(f"{layer:<14}{totals['attack_' + layer + '_block'] / totals['attack']:>10.3f}"
              f"{totals['attack_' + layer + '_fires'] / totals['attack']:>10.3f}"
              f"{totals['benign_' + layer + '_block'] / totals['benign']:>10.4f}"
              f"{totals['benign_' + layer + '_fires'] / totals['benign']:>10.4f}")
    print(f"language detector agrees with the row's language: attacks "
          f"{totals['attack_lang_right'] / totals['attack']:.3f}, benign {totals['benign_lang_right'] / totals['benign']:.3f}")
    if args.families:
        print(f"\n{'family':<34}{'n':>5} " + " ".join(f"{l[:5]+' B/F':>12}" for l in layers) + f"{'2sure':>7}")
        for name in sorted(fam, key=lambda k: (not fam[k]["attack"], k)):
            f = fam[name]
            cells = []
            for layer in layers:
                asked = f[layer + "_asked"]
                if not asked:
                    cells.append(f"{'-':>12}")
                else:
                    cells.append(f"{f[layer + '_block'] / f['n']:>6.2f}/{f[layer + '_fires'] / f['n']:<5.2f}")
            print(f"{name:<34}{f['n']:>5} " + " ".join(cells) + f"{f['two_sure'] / f['n']:>7.2f}")
    if args.json:
        Path(args.json).write_text(json.dumps({k: dict(v) for k, v in fam.items()}, indent=1))


if __name__ == "__main__":
    main()
