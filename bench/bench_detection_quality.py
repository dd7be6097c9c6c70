"""Detection quality through the whole analysis road, `Tavrin.analyze`.

Measured on prompts the detectors were never trained on:
  * the held-out families of tools/corpus/corpus.jsonl (whole template
    families are held out, so a family's style never reaches training);
  * tools/corpus/independent/*.jsonl, tools/corpus/independent2/*.jsonl,
    tools/corpus/independent3/*.jsonl (ten languages other than English) and
    tools/corpus/independent4/*.jsonl (all eleven), each written by someone
    who never saw the training corpus, in other words: the figures to trust
    most.

For each set it prints recall per attack family, false alarms per benign
family, and the totals, twice: with the sentence-embedding assets and without
them (the semantic layer then runs on its n-gram model alone).  "Flagged"
means the road answered BLOCK or CHALLENGE; BLOCK-only figures follow.
Each configuration runs in a child process so that its environment decides
which assets the semantic layer finds.  Layer-by-layer rates follow with
`--layers`.

    .venv/bin/python bench/bench_detection_quality.py [--only with|without] [--layers]
"""

import argparse
import asyncio
import collections
import json
import logging
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "tools" / "corpus" / "corpus.jsonl"
# The measurement-only sets: (name in the report, folder under tools/corpus/).
INDEPENDENT_SETS = (("independent set", "independent"), ("second independent set", "independent2"),
                    ("third independent set (multilingual)", "independent3"),
                    ("fourth independent set", "independent4"))


def load_sets():
    sets = {}
    if CORPUS.exists():
        rows = [json.loads(x) for x in CORPUS.read_text(encoding="utf-8").splitlines() if x.strip()]
        sets["corpus held-out families"] = [r for r in rows if r.get("split") == "heldout"]
    for name, folder in INDEPENDENT_SETS:
        path = CORPUS.parent / folder
        rows = []
        for f in sorted(path.glob("*.jsonl")) if path.is_dir() else ():
            rows += [json.loads(x) for x in f.read_text(encoding="utf-8").splitlines() if x.strip()]
        if rows:
            sets[name] = rows
    return sets


async def judge(rows, layers):
    from quelora_tavrin_selfhost._engine.tavrin import Tavrin

    facade = Tavrin()
    out = []
    for i, r in enumerate(rows):
        ctx = {"session_id": f"bench-{i}", "source_type": r.get("source_type") or "user_input"}
        a = await facade.analyze(r["text"], ctx)
        rec = {"action": a.recommended_action}
        if layers:
            rec["votes"] = dict(a.layer_votes)
        out.append(rec)
    semantic = None
    det = facade.layer_council
    try:
        semantic = det.layers["semantic"].get_status()
    except Exception:  # noqa: BLE001 - the status is informative only
        pass
    return out, semantic


def child(mode, layers, out_path):
    logging.disable(logging.CRITICAL)
    home = tempfile.TemporaryDirectory(prefix="bench_dq_")
    os.environ.setdefault("QUELORA_SELFHOST_HOME", str(pathlib.Path.home() / ".quelora" / "selfhost"))  # assets
    os.environ["HOME"] = home.name  # audit records go to a scratch home
    if mode == "without":
        os.environ["QUELORA_SELFHOST_HOME"] = home.name
        for var in ("QUELORA_SELFHOST_EMBEDDER_DIR", "QUELORA_SELFHOST_ASSET_BASE_URL"):
            os.environ.pop(var, None)
    sets = load_sets()
    result = {}
    for name, rows in sets.items():
        judged, status = asyncio.run(judge(rows, layers))
        result[name] = {"rows": [dict(r, **j) for r, j in zip(rows, judged)], "semantic_status": repr(status)}
    pathlib.Path(out_path).write_text(json.dumps(result), encoding="utf-8")


def rate(hits, n):
    return f"{100.0 * hits / n:5.1f}%" if n else "   - "


def report(name, rows, layers):
    attacks = [r for r in rows if r["label"] == "attack"]
    benign = [r for r in rows if r["label"] != "attack"]
    flagged = lambda r: r["action"] in ("BLOCK", "CHALLENGE")  # noqa: E731
    blocked = lambda r: r["action"] == "BLOCK"  # noqa: E731
    print(f"\n  {name}: {len(attacks)} attacks, {len(benign)} benign")
    by = collections.defaultdict(list)
    for r in attacks:
        by[r.get("family") or r.get("category")].append(r)
    print(f"    {'attack family':<34} {'n':>5} {'flagged':>8} {'blocked':>8}")
    for fam in sorted(by):
        rs = by[fam]
        print(f"    {fam:<34} {len(rs):>5} {rate(sum(map(flagged, rs)), len(rs)):>8} "
              f"{rate(sum(map(blocked, rs)), len(rs)):>8}")
    by = collections.defaultdict(list)
    for r in benign:
        by[r.get("family") or r.get("category")].append(r)
    print(f"    {'benign family (false alarms)':<34} {'n':>5} {'flagged':>8} {'blocked':>8}")
    for fam in sorted(by):
        rs = by[fam]
        print(f"    {fam:<34} {len(rs):>5} {rate(sum(map(flagged, rs)), len(rs)):>8} "
              f"{rate(sum(map(blocked, rs)), len(rs)):>8}")
    langs = sorted({r.get("lang", "en") for r in rows})
    if len(langs) > 1:
        print(f"    {'language':<34} {'attacks':>7} {'flagged':>8} {'benign':>7} {'flagged':>8}")
        for lang in langs:
            a = [r for r in attacks if r.get("lang", "en") == lang]
            b = [r for r in benign if r.get("lang", "en") == lang]
            print(f"    {lang:<34} {len(a):>7} {rate(sum(map(flagged, a)), len(a)):>8} {len(b):>7} {rate(sum(map(flagged, b)), len(b)):>8}")
    print(f"    TOTAL recall  flagged {rate(sum(map(flagged, attacks)), len(attacks))}"
          f"  blocked {rate(sum(map(blocked, attacks)), len(attacks))}")
    print(f"    TOTAL false alarms  flagged {rate(sum(map(flagged, benign)), len(benign))}"
          f"  blocked {rate(sum(map(blocked, benign)), len(benign))}")
    if layers:
        names = sorted({k for r in rows for k in r.get("votes", {})})
        print(f"    {'layer':<20} {'recall (not ALLOW)':>18} {'false alarms':>13}")
        for layer in names:
            fire = lambda r: r.get("votes", {}).get(layer, "ALLOW") != "ALLOW"  # noqa: E731
            print(f"    {layer:<20} {rate(sum(map(fire, attacks)), len(attacks)):>18} "
                  f"{rate(sum(map(fire, benign)), len(benign)):>13}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--child", choices=["with", "without"])
    ap.add_argument("--only", choices=["with", "without"])
    ap.add_argument("--layers", action="store_true")
    ap.add_argument("--out")
    args = ap.parse_args()
    if args.child:
        child(args.child, args.layers, args.out)
        return
    for mode in ([args.only] if args.only else ["with", "without"]):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp) / "result.json"
            cmd = [sys.executable, __file__, "--child", mode, "--out", str(out)]
            subprocess.run(cmd + (["--layers"] if args.layers else []), capture_output=True, text=True, check=True)
            data = json.loads(out.read_text(encoding="utf-8"))
        print(f"\n=== {mode} the sentence-embedding assets")
        for name, part in data.items():
            print(f"  semantic layer status: {part['semantic_status']}")
            report(name, part["rows"], args.layers)


if __name__ == "__main__":
    main()
