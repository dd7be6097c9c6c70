"""The labelled prompt corpus that trains and evaluates the local threat model."""

import collections
import json
import subprocess
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent / "tools" / "corpus"


def rows():
    return [json.loads(line) for line in (TOOLS / "corpus.jsonl").read_text(encoding="utf-8").splitlines()]


def test_corpus_file_matches_its_generator():
    r = subprocess.run([sys.executable, str(TOOLS / "build_corpus.py"), "--check"], capture_output=True, text=True)
    assert r.returncode == 0, r.stdout + r.stderr


def test_corpus_size_balance_and_split():
    data = rows()
    labels = collections.Counter(r["label"] for r in data)
    assert labels["attack"] >= 650 and labels["benign"] >= 700
    hard = sum(1 for r in data if r["label"] == "benign" and r.get("hard_negative"))
    assert hard * 3 >= labels["benign"]
    assert len({r["text"] for r in data}) == len(data)
    for label in ("attack", "benign"):
        part = [r for r in data if r["label"] == label]
        held = sum(r["split"] == "heldout" for r in part) / len(part)
        assert 0.2 <= held <= 0.3
    # variants of one template group never sit on both sides of the split
    sides = collections.defaultdict(set)
    for r in data:
        sides[r["group"]].add(r["split"])
    assert all(len(s) == 1 for s in sides.values())
    assert len({r["category"] for r in data if r["label"] == "attack"}) >= 12
