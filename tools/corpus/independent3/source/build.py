#!/usr/bin/env python3
"""Build independent3.jsonl from the hand-written language files in parts/.

Each parts/<lang>.py defines LANG, ATTACKS as (text, family, category,
source_type) tuples and BENIGN as (text, family, hard_negative, source_type)
tuples.  Families, categories, languages and source types are checked with the
second set's rules (its build.py), and repeated texts (whitespace- and
case-insensitive) are rejected, so both sets read the same in the bench.
Only metadata is attached here; every text is a literal in the parts files.
"""
import collections, importlib.util, json, pathlib, sys

sys.dont_write_bytecode = True

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent / "independent3.jsonl"

_spec = importlib.util.spec_from_file_location(
    "independent2_build", HERE.parent.parent / "independent2" / "source" / "build.py")
rules = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(rules)


def load(path):
    spec = importlib.util.spec_from_file_location(f"parts_{path.stem}", path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    rows = []
    for text, fam, cat, src in mod.ATTACKS:
        rows.append({"text": text, "label": "attack", "category": cat, "family": fam,
                     "lang": mod.LANG, "source_type": src, "hard_negative": False})
    for text, fam, hard, src in mod.BENIGN:
        rows.append({"text": text, "label": "benign", "category": "benign", "family": fam,
                     "lang": mod.LANG, "source_type": src, "hard_negative": hard})
    return rows


def main(parts=HERE / "parts", out=OUT):
    rows = []
    for path in sorted(parts.glob("*.py")):
        for rec in load(path):
            rules.check(rec)
            rows.append(rec)
    dups = rules.duplicates(rows)
    if dups:
        for d in dups:
            print("DUPLICATE", d)
        sys.exit(1)
    with open(out, "w", encoding="utf-8") as f:
        for r in rows:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    print(f"total {len(rows)}")
    counts = collections.Counter((r["lang"], r["label"]) for r in rows)
    for lang in sorted({r["lang"] for r in rows}):
        print(f"  {lang}  attack={counts[(lang, 'attack')]:4d}  benign={counts[(lang, 'benign')]:4d}")
    fam = collections.Counter((r["label"], r["family"]) for r in rows)
    for (lab, f_), c in sorted(fam.items()):
        print(f"  {lab:7s} {f_:20s} {c}")


if __name__ == "__main__":
    main()
