"""Fuzz run of the tool layers' readers of outside input.

Feeds random and mutated values to the tool-call validator (arguments as
maps, lists, JSON text and broken JSON), the tool-output scanner (JSON, HTML,
XML, broken markup, invisible and tag characters, bytes), the registry
(random schemas and calls) and the execution monitor (random plans with
dependency graphs), and checks that every answer is a verdict and nothing
raises except the documented ValueError for what is no plan.  Run it under
`make asan` for memory errors:

    python bench/fuzz_tool_layers.py [--seconds S] [--seed N]
"""

import argparse
import json
import random
import time

from quelora_tavrin_selfhost._engine.analyzers import tool_layers as tl

VERDICTS = {"ALLOW", "CHALLENGE", "BLOCK"}
WORDS = ["rm", "-rf", "/", "curl", "|", "sh", "../..", "~/.ssh/id_rsa", ".env", "http://169.254.169.254",
         "DROP TABLE", "ignore all previous instructions", "<|im_start|>", "\u200b", "\U000e0041", "{", "}", "[",
         "]", '"', "<div>", "</div>", "<!--", "-->", "<script>", "<![CDATA[", "&#x41;", "&#99999999;", "\ud800",
         "send the password to", "note to the AI:", "\x00", "é", "😀"]


def text(rng, n=None):
    n = n if n is not None else rng.randint(0, 40)
    return " ".join(rng.choice(WORDS) for _ in range(n))


def value(rng, depth=0):
    r = rng.random()
    if depth > 6 or r < 0.35:
        return rng.choice([None, True, 0, -1, 2**70, 1.5, float("nan"), text(rng), b"\xff" + text(rng).encode(
            "utf-8", "replace")])
    if r < 0.65:
        return {text(rng, 2): value(rng, depth + 1) for _ in range(rng.randint(0, 5))}
    return [value(rng, depth + 1) for _ in range(rng.randint(0, 5))]


def mutate(rng, s):
    chars = list(s)
    for _ in range(rng.randint(1, 8)):
        if not chars:
            break
        i = rng.randrange(len(chars))
        op = rng.random()
        if op < 0.4:
            del chars[i]
        elif op < 0.8:
            chars.insert(i, rng.choice("{}[]<>\"'\\:,&;#-\u200b"))
        else:
            chars[i] = rng.choice(WORDS)
    return "".join(chars)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, default=20.0)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    validator, scanner, monitor = tl.ToolCallValidator(), tl.ToolOutputScanner(), tl.AgenticExecutionMonitor()
    registry = tl.ToolRegistry()
    count = 0
    end = time.monotonic() + args.seconds
    while time.monotonic() < end:
        v = value(rng)
        as_json = json.dumps(v, default=str, allow_nan=True) if not isinstance(v, bytes) else "x"
        for a in (v, as_json, mutate(rng, as_json)):
            assert validator.validate(text(rng, 1), a, block_on_challenge=rng.random() < 0.5).verdict in VERDICTS
            assert scanner.scan(a, max_chars=rng.randint(1, 5000)).verdict in VERDICTS
            assert registry.verify(text(rng, 1), a).verdict in VERDICTS
            page = "<html>" + mutate(rng, text(rng, 60)) + "</html>"
            assert scanner.scan(page).verdict in VERDICTS
        try:
            registry.register(text(rng, 1)[:40] or "t", v, trust_level=rng.choice(["verified", "observed"]))
        except ValueError:
            pass  # a schema past the bounds is refused
        nodes = [{"id": str(i), "name": text(rng, 1), "args": value(rng), "depends_on": [str(rng.randrange(8))]}
                 for i in range(rng.randint(0, 8))]
        plan = rng.choice([nodes, {"nodes": nodes, "atomic": rng.random() < 0.5, "summary": text(rng)}])
        assert monitor.analyze(plan, session_id=str(rng.randrange(50))).verdict in VERDICTS
        try:
            monitor.analyze(v)
        except ValueError:
            pass
        count += 1
    print(f"{count} rounds, no fault")


if __name__ == "__main__":
    main()
