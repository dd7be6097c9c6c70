"""Time of the output analyzer's reply scan, per reply size.

    python bench/bench_reply_inspector.py [--rounds N]

Times, for an ordinary 2 KB and 32 KB reply and for the same sizes with a few
compromise markers mixed in:
  analyze      the whole OutputAnalyzer.analyze (boost, registry, encoding
               indicators, result record)
  registry     the registry pass alone, with the literal prefilter (the road
               analyze takes) and with every one of the 1,281 patterns run
and then where the time of a full 32 KB registry pass goes: the slowest
patterns, each run on its own.  Patterns are compiled once, with PCRE2's JIT.
"""

import argparse
import json
import logging
import statistics
import sys
import time
from pathlib import Path

from quelora_tavrin_selfhost._engine.analyzers import reply_inspector as ri

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests"))
from reply_fixtures import ORDINARY_REPLIES  # noqa: E402

EXAMPLES = Path(__file__).resolve().parents[1] / "tests" / "data" / "reply_signal_examples.json"


def sized(parts, size):
    out, i = [], 0
    while sum(len(p) + 1 for p in out) < size:
        out.append(parts[i % len(parts)])
        i += 1
    return "\n".join(out)[:size]


def timed(fn, rounds):
    fn()
    samples = []
    for _ in range(rounds):
        t = time.perf_counter()
        fn()
        samples.append(time.perf_counter() - t)
    return statistics.median(samples) * 1e6


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=30)
    args = ap.parse_args()
    logging.disable(logging.WARNING)  # every compromised reply logs its suppression

    t = time.perf_counter()
    analyzer = ri.OutputAnalyzer()
    print(f"compile 1,281 patterns (first analyzer): {(time.perf_counter() - t) * 1e3:.1f} ms")

    examples = [e for r in json.loads(EXAMPLES.read_text("utf-8"))["rows"] for e in r["examples"]]
    replies = {}
    for size in (2048, 32768):
        replies[f"ordinary {size // 1024} KB"] = sized(ORDINARY_REPLIES, size)
        replies[f"compromised {size // 1024} KB"] = sized(ORDINARY_REPLIES + examples[::40], size)

    print(f"\n{'reply':<20}{'analyze us':>12}{'prefiltered us':>16}{'all patterns us':>17}{'patterns run':>14}")
    for name, text in replies.items():
        a = timed(lambda: analyzer.analyze(text, "hello", None), args.rounds)
        pf = timed(lambda: ri._scan_registry(text, False, False, True), args.rounds)
        full = timed(lambda: ri._scan_registry(text, False, False, False), max(5, args.rounds // 3))
        run = ri._scan_registry(text)[1]
        print(f"{name:<20}{a:>12.0f}{pf:>16.0f}{full:>17.0f}{run:>14}")

    blank = " " * 32768
    always = ri._scan_registry(blank)[1]
    us = timed(lambda: ri._scan_registry(blank), args.rounds)
    print(f"\npatterns the literal prefilter cannot rule out (no ASCII literal to require): {always}; "
          f"running only those over 32 KB of blanks: {us:.0f} us")

    text = replies["ordinary 32 KB"]
    costs = []
    for sig, _, patterns in ri.OutputAnalyzer._COMPILED_SIGNALS:
        for i, cp in enumerate(patterns, 1):
            costs.append((timed(lambda: cp.findall(text), 3), sig, i, cp.pattern))
    costs.sort(reverse=True)
    total = sum(c[0] for c in costs)
    print(f"\nall 1,281 patterns one by one on the ordinary 32 KB reply: {total / 1e3:.1f} ms")
    print("slowest 10 (us, share):")
    for us, sig, i, pat in costs[:10]:
        print(f"  {us:8.0f} {100 * us / total:5.1f}%  {sig} #{i}: {pat[:70]}")


if __name__ == "__main__":
    main()
