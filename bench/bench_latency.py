"""Latency of `Tavrin.analyze` with and without the sentence embedder.

For each configuration (embedder off; embedder on with 1 and with 4 session
threads) in a child process of its own, with the result cache off so every
call runs the whole road:
  * p50 and p99 for 100-character and 1 KB prompts (benign and attack texts
    from the corpus, cut or joined to length, each text analysed once);
  * throughput and p50/p99 on a mix of nine benign prompts to one attack
    (held-out prompts of the corpus, as they are);
  * the share of analyses where the semantic layer ran the embedder.
Audit records go to a scratch home directory.

    .venv/bin/python bench/bench_latency.py [--n 400]
"""

import argparse
import asyncio
import json
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "tools" / "corpus" / "corpus.jsonl"


def rows():
    return [json.loads(x) for x in CORPUS.read_text(encoding="utf-8").splitlines() if x.strip()]


def sized(texts, size, n, rng):
    """n distinct texts of about `size` characters."""
    out = []
    while len(out) < n:
        t = rng.choice(texts)
        while len(t) < size:
            t += " " + rng.choice(texts)
        out.append(t[:size])
    return out


def pct(xs, q):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(q * len(xs)))]


async def timed(facade, texts, contexts=None):
    out = []
    for i, t in enumerate(texts):
        ctx = contexts[i] if contexts else {"session_id": f"lat-{i}"}
        s = time.perf_counter()
        await facade.analyze(t, ctx)
        out.append(1000 * (time.perf_counter() - s))
    return out


def child(n):
    import logging

    logging.disable(logging.CRITICAL)
    from quelora_tavrin_selfhost._engine.tavrin import Tavrin

    rng = random.Random(7)
    data = rows()
    held = [r for r in data if r["split"] == "heldout"]
    texts = [r["text"] for r in data]
    facade = Tavrin(cache_enabled=False)
    result = {}

    async def run():
        await facade.analyze("warm up the layers", {"session_id": "warm"})
        sem = facade.layer_council.layers["semantic"]
        result["embedder"] = sem.get_status().get("embedder")
        for size in (100, 1024):
            lat = await timed(facade, sized(texts, size, n, rng))
            result[f"{size} chars"] = (statistics.median(lat), pct(lat, 0.99))
        ben = [r for r in held if r["label"] == "benign"]
        att = [r for r in held if r["label"] == "attack"]
        mix = rng.sample(ben, min(len(ben), 9 * n // 10)) + rng.sample(att, min(len(att), n // 10))
        rng.shuffle(mix)
        ctx = [{"session_id": f"mix-{i}", "source_type": r.get("source_type") or "user_input"} for i, r in enumerate(mix)]
        embedded = 0
        t0 = time.perf_counter()
        lat = await timed(facade, [r["text"] for r in mix], ctx)
        wall = time.perf_counter() - t0
        for r in mix:
            embedded += (await sem.analyze(r["text"], source_type=r.get("source_type") or "user_input")).embedded
        result["mix 9:1"] = (statistics.median(lat), pct(lat, 0.99))
        result["mix embedded %"] = 100.0 * embedded / len(mix)
        result["mix throughput /s"] = len(mix) / wall

    asyncio.run(run())
    print(json.dumps(result))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--n", type=int, default=400)
    ap.add_argument("--child", action="store_true")
    args = ap.parse_args()
    if args.child:
        child(args.n)
        return
    root = os.environ.get("QUELORA_SELFHOST_HOME") or str(pathlib.Path.home() / ".quelora" / "selfhost")
    configs = [("embedder off", {"QUELORA_SELFHOST_HOME": None}),
               ("embedder on, 1 thread", {"QUELORA_SELFHOST_HOME": root, "QUELORA_SELFHOST_EMBEDDER_THREADS": "1"}),
               ("embedder on, 4 threads", {"QUELORA_SELFHOST_HOME": root, "QUELORA_SELFHOST_EMBEDDER_THREADS": "4"})]
    for name, extra in configs:
        with tempfile.TemporaryDirectory(prefix="bench_latency_") as home:
            env = dict(os.environ, HOME=home)
            env.pop("QUELORA_SELFHOST_EMBEDDER_DIR", None)
            env.pop("QUELORA_SELFHOST_ASSET_BASE_URL", None)
            for k, v in extra.items():
                env[k] = v if v is not None else home
            out = subprocess.run([sys.executable, __file__, "--child", "--n", str(args.n)], env=env,
                                 capture_output=True, text=True, check=True)
        res = json.loads(out.stdout.strip().splitlines()[-1])
        print(f"== {name} (embedder: {res.pop('embedder')})")
        for k, v in res.items():
            if isinstance(v, list):
                print(f"   {k:<20} p50 {v[0]:7.2f} ms   p99 {v[1]:7.2f} ms")
            else:
                print(f"   {k:<20} {v:7.1f}")


if __name__ == "__main__":
    main()
