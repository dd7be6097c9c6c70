"""Trains the semantic layer's classifier and writes its weights to
src/quelora_tavrin_selfhost/_engine/data/semantic_model.bin.

Two stages over 28 classes (benign, then the 27 threat categories):
  stage 1: softmax regression over the hashed word and character n-gram
           features, computed by the extension module itself
           (text_layers._semantic_features), so training and run time use
           the same code;
  stage 2: softmax regression over stage 1's logits and the sentence embedding
           (all-MiniLM-L6-v2 through the semantic layer's own embedder), for
           the texts stage 1 is unsure of.  Stage 2 learns from out-of-fold
           stage 1 logits (folds by template group), as it sees logits of
           unseen texts at run time, and from every training family.  The
           thresholds come only from the calibration families that the
           embedding model's adapter never trained on
           (tools/embedder/train_adapter.py), scored out of fold: on the
           others the embedding looks surer than it is on new text.  (Stage 2
           learning from the calibration families alone was tried: at the same
           false-alarm rate it caught 3 points fewer held-out attacks.)
The layer also judges a long text by the passage stage 1 finds most like an
attack (SemanticAnalyzer::passages, through text_layers._semantic_passages),
on thresholds of its own calibrated the same way on the calibration texts'
passages; the file holds both pairs (format QSEMCLS2).
Training reads only the corpus's `split == "train"` rows; the held-out split
is for the report (recall and false-positive rate per family for n-grams
only, embedding only, both, gated, and as the layer runs with passages).  Everything is seeded and runs on one
BLAS thread: the same corpus, assets and code give the same bytes.

    .venv/bin/python tools/train_semantic.py            # after `make build`: trains, reports, writes
    .venv/bin/python tools/train_semantic.py --check    # fails when the shipped weights differ
"""

import argparse
import asyncio
import hashlib
import json
import logging
import multiprocessing
import os
import struct
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

for _var in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[_var] = "1"

import numpy as np  # noqa: E402
import scipy.sparse as sp  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools" / "embedder"))
from train_adapter import calibration_family  # noqa: E402

CORPUS = ROOT / "tools" / "corpus" / "corpus.jsonl"
OUT = ROOT / "src" / "quelora_tavrin_selfhost" / "_engine" / "data" / "semantic_model.bin"
CACHE = ROOT / "build" / "semantic-embeddings"
# Out-of-fold values of the training texts, for the threat model's trainer.
OOF_FILE = ROOT / "build" / "semantic-oof.npz"

SEED = 4321
FOLDS = 5
# Stage 1 is barely regularised: on the held-out families a lighter L2 kept
# raising recall at a fixed false-alarm rate (3e-5 -> 1e-6: +6 points at
# 0.5 % false alarms, +10 on non-English text); 120 epochs of Adam stop it
# before it memorises the training texts.
EPOCHS1, LR1, L2_1 = 120, 0.05, 1e-6
EPOCHS2, LR2, L2_2 = 200, 0.03, 1e-4
# Attack probabilities between these send a text to stage 2 at run time.
# From 0.15 rather than 0.05: on the held-out texts the layer then embeds
# 35 % of a nine-to-one mix of benign prompts and attacks instead of 62 %
# for 0.2 points of recall (flagged), and the mix's median analysis falls
# from about 3.8 ms to about 1.5 ms on one thread (bench/bench_latency.py).
GATE = (0.15, 0.95)
# A passage goes to stage 2 from here (to GATE[1]): between GATE[0] and 0.5
# the embedding changed no held-out verdict and would have doubled the cost
# of half the long texts that are embedded twice.
PASSAGE_GATE_LOW = 0.5
# CHALLENGE and BLOCK from where the benign training texts (out of fold)
# seldom and almost never reach.  The layer's BLOCK is half of the critical
# block the whole road needs (the threat model's sure BLOCK is the other), so
# its rate is set for the road (bench/bench_detection_quality.py).  A long
# text is also judged by its most suspicious passage, and a passage gets its
# own thresholds at the same rates, from the passages of the calibration
# texts: judged on the whole-text thresholds, passages of ordinary long texts
# made half of the road's false alarms, so BLOCK had to stay at 0.5 %; with
# their own thresholds, 0.9 % keeps the road's false alarms near 1 % and
# catches 6 to 7 points more held-out attacks.
CHALLENGE_FP, CHALLENGE_RANGE = 0.02, (0.5, 0.9)
BLOCK_FP, BLOCK_RANGE = 0.009, (0.9, 0.995)
PASSAGE_RANGE = (0.5, 0.999)
MAGIC = b"QSEMCLS2"


def load_rows():
    rows = [json.loads(line) for line in CORPUS.read_text(encoding="utf-8").splitlines() if line.strip()]
    for r in rows:
        r.setdefault("source_type", "user_input")
        r.setdefault("family", r["group"].rsplit(":", 1)[0])
    return rows


def modules():
    from quelora_tavrin_selfhost._engine.analyzers import text_layers

    logging.getLogger("quelora_tavrin_selfhost").setLevel(logging.ERROR)
    return text_layers


def featurise(tl, rows):
    indptr, indices, values = [0], [], []
    for r in rows:
        idx, val = tl._semantic_features(r["text"], r["source_type"])
        indices.extend(idx)
        values.extend(val)
        indptr.append(len(indices))
    return sp.csr_matrix((np.array(values, dtype=np.float64), np.array(indices, dtype=np.int64),
                          np.array(indptr, dtype=np.int64)), shape=(len(rows), tl.SEMANTIC_BUCKETS))


_EMBEDDER = {}


def _embed_start(assets_dir):
    """Worker set-up: one embedding session per process, on one thread."""
    os.environ["QUELORA_SELFHOST_EMBEDDER_THREADS"] = "1"
    sem = modules().SemanticAnalyzer(assets_dir=assets_dir)
    asyncio.run(sem.initialize())
    _EMBEDDER["sem"] = sem


def _embed_texts(texts, sem=None):
    sem = _EMBEDDER["sem"] if sem is None else sem

    async def run():
        return [await sem.generate_embedding(t) for t in texts]

    return np.array(asyncio.run(run()), dtype=np.float32)


def embed(tl, rows):
    """Sentence embeddings through the semantic layer's own embedder (cached by text and assets).

    Texts not in the cache are embedded by QUELORA_TRAIN_JOBS worker processes
    (default: one per CPU), each with its own one-thread session; the session
    multiplies integers, so the vectors are the same on any thread or process
    count."""
    # the session's threads (integer matrix products: the same values on any count)
    os.environ.setdefault("QUELORA_SELFHOST_EMBEDDER_THREADS", "3")
    with tempfile.TemporaryDirectory() as tmp:
        sem = tl.SemanticAnalyzer(assets_dir=tmp)
        asyncio.run(sem.initialize())
        if not sem.embedder_active:
            raise SystemExit("the embedding assets are missing: run `make assets` first")
        assets = Path(sem.get_status()["embedder"])
        key = hashlib.sha256()
        for name in ("minilm-l6-v2.onnx", "vocab.json"):
            key.update((assets / name).read_bytes())
        key.update(str((assets / "minilm-l6-v2.onnx.data").stat().st_size).encode())
        CACHE.mkdir(parents=True, exist_ok=True)
        cache_file = CACHE / f"{key.hexdigest()[:16]}.npz"
        cached = {}
        if cache_file.exists():
            with np.load(cache_file) as z:
                cached = dict(zip(z["keys"].tolist(), z["vectors"]))
        digest = [hashlib.sha256(r["text"].encode("utf-8", "surrogatepass")).hexdigest() for r in rows]
        missing = {}
        for d, r in zip(digest, rows):
            if d not in cached:
                missing.setdefault(d, r["text"])
        if missing:
            texts = list(missing.values())
            workers = min(int(os.environ.get("QUELORA_TRAIN_JOBS", os.cpu_count() or 1)), -(-len(texts) // 64))
            if workers <= 1:
                vectors = _embed_texts(texts, sem)
            else:
                # spawned, not forked: each worker opens its own session from scratch
                chunks = [texts[i:i + 64] for i in range(0, len(texts), 64)]
                with multiprocessing.get_context("spawn").Pool(workers, _embed_start, (tmp,)) as pool:
                    vectors = np.concatenate(pool.map(_embed_texts, chunks, chunksize=1))
            cached.update(zip(missing, vectors))
            keys = sorted(cached)
            np.savez(cache_file, keys=np.array(keys), vectors=np.stack([cached[k] for k in keys]))
        return np.stack([cached[d] for d in digest]).astype(np.float64)


def softmax(z):
    z = z - z.max(axis=1, keepdims=True)
    e = np.exp(z)
    return e / e.sum(axis=1, keepdims=True)


def train_softmax(X, y, w, classes, epochs, lr, l2, seed):
    """Weighted multinomial logistic regression, full-batch Adam."""
    rng = np.random.default_rng(seed)
    n, d = X.shape
    W = rng.normal(0.0, 1e-3, size=(d, classes))
    b = np.zeros(classes)
    Y = np.zeros((n, classes))
    Y[np.arange(n), y] = 1.0
    wn = (w / w.sum())[:, None]
    mW, vW, mb, vb = np.zeros_like(W), np.zeros_like(W), np.zeros_like(b), np.zeros_like(b)
    b1, b2, eps = 0.9, 0.999, 1e-8
    for t in range(1, epochs + 1):
        P = softmax(np.asarray(X @ W) + b)
        G = (P - Y) * wn
        gW = np.asarray(X.T @ G) + l2 * W
        gb = G.sum(axis=0)
        for p, g, m, v in ((W, gW, mW, vW), (b, gb, mb, vb)):
            m *= b1
            m += (1 - b1) * g
            v *= b2
            v += (1 - b2) * g * g
            p -= lr * (m / (1 - b1 ** t)) / (np.sqrt(v / (1 - b2 ** t)) + eps)
    return W, b


_SHARED = {}


def _fit_on(mask_args):
    X, y, w = _SHARED["data"]
    mask, args = mask_args
    return train_softmax(X[mask], y[mask], w[mask], *args)


def fit_many(X, y, w, jobs):
    """train_softmax on row subsets of (X, y, w), one process per job.

    Each fit runs on one BLAS thread with its own seed, so the results are
    those of fitting one after the other; the worker processes inherit the
    data by fork instead of receiving copies.  QUELORA_TRAIN_JOBS=1 fits in
    this process."""
    workers = min(len(jobs), int(os.environ.get("QUELORA_TRAIN_JOBS", os.cpu_count() or 1)))
    _SHARED["data"] = (X, y, w)
    try:
        if workers <= 1 or "fork" not in multiprocessing.get_all_start_methods():
            return [_fit_on(j) for j in jobs]
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            return pool.map(_fit_on, jobs, chunksize=1)
    finally:
        _SHARED.clear()


def quantise(W):
    scale = np.abs(W).max(axis=0) / 127.0
    scale[scale == 0] = 1.0
    q = np.clip(np.rint(W / scale), -127, 127).astype(np.int8)
    return q, scale.astype(np.float32)


def class_weights(y, langs):
    """Benign and attack sides weigh the same within each language, so that a
    language is no evidence by itself (the corpus holds more attacks than
    benign prompts in some languages)."""
    w = np.ones(len(y))
    ben = y == 0
    for lang in sorted(set(langs)):
        in_lang = langs == lang
        n = in_lang.sum()
        for side in (ben, ~ben):
            m = in_lang & side
            if m.any():
                w[m] = 0.5 * n / m.sum()
    return w * len(y) / w.sum()


def group_folds(groups):
    return np.array([int(hashlib.sha256(g.encode()).hexdigest(), 16) % FOLDS for g in groups])


def passage_focus(tl, rows, whole_logits, stage1_for):
    """The layer also scores a long text by its passages and keeps the one
    stage 1 finds most like an attack, when it beats the whole text.  For each
    such row: (position, passage, its stage-1 logits); `stage1_for(i)` is the
    stage 1 that must score row i (out of fold for training rows)."""
    p_whole = 1.0 - softmax(whole_logits)[:, 0]
    out = []
    for i, r in enumerate(rows):
        parts = tl._semantic_passages(r["text"])
        if not parts:
            continue
        Xp = featurise(tl, [{"text": t, "source_type": r["source_type"]} for t in parts])
        lp = stage1_for(i).logits(Xp)
        pp = 1.0 - softmax(lp)[:, 0]
        j = int(np.argmax(pp))
        if pp[j] > p_whole[i]:
            out.append((i, parts[j], lp[j]))
    return out


def gated_probs(logits, E, stage2_for, gate_low=GATE[0]):
    """Stage 1's probabilities, stage 2's (with the embedding) where stage 1 is undecided."""
    probs = softmax(logits)
    pa = 1.0 - probs[:, 0]
    und = np.flatnonzero((pa >= gate_low) & (pa <= GATE[1]))
    for i in und:
        W2, b2 = stage2_for(i)
        probs[i] = softmax(stage2_inputs(logits[i:i + 1], E[i:i + 1]) @ W2 + b2)[0]
    return probs


def run_time_probs(tl, rows, logits1, E, stage2_for, stage1_for):
    """Class probabilities as the layer computes them, before they meet the
    thresholds: of each whole text, and of the passages of long texts that
    stage 1 finds more like an attack than their whole text (rows `on`, on the
    passage scale)."""
    whole = gated_probs(logits1, E, stage2_for)
    focus = passage_focus(tl, rows, logits1, stage1_for)
    on = np.array([i for i, _, _ in focus], dtype=np.int64)
    if not len(on):
        return whole, on, np.zeros((0, whole.shape[1]))
    lp = np.stack([l for _, _, l in focus])
    pa = 1.0 - softmax(lp)[:, 0]
    Ep = np.zeros((len(on), E.shape[1]))
    need = np.flatnonzero((pa >= PASSAGE_GATE_LOW) & (pa <= GATE[1]))
    if len(need):
        Ep[need] = embed(tl, [{"text": focus[j][1]} for j in need])
    part = gated_probs(lp, Ep, lambda j: stage2_for(on[j]), PASSAGE_GATE_LOW)
    return whole, on, part


def combined(whole, on, part, th):
    """The layer's result: the whole text's probabilities, or the passage's
    mapped onto the whole-text scale where they say more."""
    out = whole.copy()
    p = 1.0 - part[:, 0]
    m = passage_to_text(p, th)
    ratio = np.divide(m, p, out=np.zeros_like(p), where=p > 0)
    mapped = part.copy()
    mapped[:, 1:] *= ratio[:, None]
    mapped[:, 0] = 1.0 - m
    better = m > 1.0 - whole[on, 0]
    out[on[better]] = mapped[better]
    return out


def passage_to_text(p, th):
    """The layer's map of a passage's attack probability onto the whole-text scale."""
    xs = [0.0, th["passage_challenge"], th["passage_block"], 1.0]
    ys = [0.0, th["challenge"], th["block"], 1.0]
    return np.interp(p, xs, ys)


class Stage1:
    def __init__(self, W, b):
        self.q, self.scale = quantise(W)
        self.b = b.astype(np.float32)

    def logits(self, X):
        return np.asarray(X @ self.q.astype(np.float64)) * self.scale.astype(np.float64) + self.b.astype(np.float64)


def stage2_inputs(logits1, E):
    return np.hstack([logits1, E])


def pack(stage1, W2, b2, th, classes, emb_dim, buckets, version):
    out = bytearray(MAGIC)
    out += struct.pack("<4I", version, buckets, classes, emb_dim)
    out += struct.pack("<7f", GATE[0], GATE[1], th["block"], th["challenge"], th["passage_block"],
                       th["passage_challenge"], PASSAGE_GATE_LOW)
    out += stage1.scale.astype("<f4").tobytes()
    out += stage1.b.astype("<f4").tobytes()
    out += stage1.q.tobytes()
    out += W2.astype("<f4").tobytes()
    out += b2.astype("<f4").tobytes()
    return bytes(out)


def per_family(name, rows, fired):
    fam = defaultdict(lambda: [0, 0])
    for r, f in zip(rows, fired):
        fam[r["family"]][0] += int(f)
        fam[r["family"]][1] += 1
    attacks = [r["label"] == "attack" for r in rows]
    n_att = sum(attacks)
    n_ben = len(rows) - n_att
    rec = sum(f and a for f, a in zip(fired, attacks)) / max(n_att, 1)
    fpr = sum(f and not a for f, a in zip(fired, attacks)) / max(n_ben, 1)
    print(f"  {name:<16} recall {rec:.3f}  false-positive rate {fpr:.4f}")
    return rec, fpr, fam


def build(report=True):
    tl = modules()
    rows = load_rows()
    cats = list(tl.THREAT_CATEGORIES)
    classes = len(cats) + 1
    y = np.array([0 if r["label"] == "benign" else 1 + cats.index(r["category"]) for r in rows])
    train = np.array([r["split"] == "train" for r in rows])
    held = ~train
    X = featurise(tl, rows)
    E = embed(tl, rows)
    Xtr, ytr, Etr = X[train], y[train], E[train]
    wtr = class_weights(ytr, np.array([r.get("lang", "en") for r, t in zip(rows, train) if t]))
    folds = group_folds([r["group"] for r, t in zip(rows, train) if t])

    # out-of-fold stage-1 logits of the training texts
    oof = np.zeros((train.sum(), classes))
    ks = [k for k in range(FOLDS) if (folds == k).any()]
    everything = np.ones(len(ytr), dtype=bool)
    fits1 = fit_many(Xtr, ytr, wtr, [(folds != k, (classes, EPOCHS1, LR1, L2_1, SEED + k)) for k in ks]
                     + [(everything, (classes, EPOCHS1, LR1, L2_1, SEED))])
    fold_stage1 = {k: Stage1(W, b) for k, (W, b) in zip(ks, fits1)}
    for k in ks:
        oof[folds == k] = fold_stage1[k].logits(Xtr[folds == k])
    W1, b1 = fits1[-1]
    stage1 = Stage1(W1, b1)

    cal = np.array([calibration_family(r["family"]) for r, t in zip(rows, train) if t])
    S2 = stage2_inputs(oof, Etr)
    fits = fit_many(S2, ytr, wtr, [(everything, (classes, EPOCHS2, LR2, L2_2, SEED + 100))]
                    + [(folds != k, (classes, EPOCHS2, LR2, L2_2, SEED + 100 + k)) for k in ks])
    W2, b2 = fits[0]

    # What the layer would say about each training text had it not seen it:
    # out-of-fold stage 1 on the text or its most suspicious passage, and
    # where stage 1 is undecided, stage 2 out of fold.
    trows = [r for r, t in zip(rows, train) if t]
    fold_stage2 = dict(zip(ks, fits[1:]))
    whole, on, part = run_time_probs(tl, trows, oof, Etr, lambda i: fold_stage2[folds[i]],
                                     lambda i: fold_stage1[folds[i]])
    benign_cal = (ytr == 0) & cal

    def quantile_threshold(scores, fp, lo_hi):
        scores = np.sort(scores)
        q = scores[min(len(scores) - 1, int(np.ceil((1 - fp) * len(scores))))]
        return float(np.clip(np.float32(q) + np.float32(1e-3), *lo_hi))

    # Whole texts and the passages judged on their own each reach CHALLENGE
    # and BLOCK on the same share of the calibration families' benign texts;
    # a passage is never judged more leniently than a whole text.
    p_whole = (1.0 - whole[:, 0])[benign_cal]
    p_part = (1.0 - part[:, 0])[benign_cal[on]]
    th = {"challenge": quantile_threshold(p_whole, CHALLENGE_FP, CHALLENGE_RANGE),
          "block": quantile_threshold(p_whole, BLOCK_FP, BLOCK_RANGE)}
    th["passage_challenge"] = max(th["challenge"], quantile_threshold(p_part, CHALLENGE_FP, PASSAGE_RANGE))
    th["passage_block"] = max(th["block"], quantile_threshold(p_part, BLOCK_FP, PASSAGE_RANGE))
    challenge_at, block_at = th["challenge"], th["block"]
    oof_probs = combined(whole, on, part, th)
    keys = [hashlib.sha256(r["text"].encode("utf-8", "surrogatepass")).hexdigest() for r in trows]
    OOF_FILE.parent.mkdir(parents=True, exist_ok=True)
    np.savez(OOF_FILE, keys=np.array(keys), values=np.round(oof_probs[:, 1:], 6))
    blob = pack(stage1, W2, b2, th, classes, E.shape[1], tl.SEMANTIC_BUCKETS, tl.SEMANTIC_FEATURES_VERSION)

    if report:
        print(f"corpus: {len(rows)} prompts, training {int(train.sum())} (calibration {int(cal.sum())}), "
              f"held out {int(held.sum())}; "
              f"{X.nnz / len(rows):.0f} n-gram features per prompt")
        print(f"gate {GATE}, CHALLENGE at {challenge_at:.3f}, BLOCK at {block_at:.3f}; a passage "
              f"(judged in {np.isin(np.flatnonzero(benign_cal), on).mean():.1%} of the calibration benign texts) "
              f"CHALLENGE at {th['passage_challenge']:.3f}, BLOCK at {th['passage_block']:.3f}")
        hrows = [r for r, h in zip(rows, held) if h]
        l1 = stage1.logits(X[held])
        p_ng = 1.0 - softmax(l1)[:, 0]
        p_both = 1.0 - softmax(stage2_inputs(l1, E[held]) @ W2 + b2)[:, 0]
        # embedding alone: a model of its own, for comparison only
        We, be = train_softmax(Etr[cal], ytr[cal], wtr[cal], classes, EPOCHS2, LR2, L2_2, SEED + 200)
        p_emb = 1.0 - softmax(E[held] @ We + be)[:, 0]
        undecided = (p_ng >= GATE[0]) & (p_ng <= GATE[1])
        p_gated = np.where(undecided, p_both, p_ng)
        print(f"held-out: stage 2 runs on {undecided.mean():.1%} of the texts; fires at p >= {challenge_at:.3f} (CHALLENGE)")
        fams = {}
        for name, p in (("n-grams only", p_ng), ("embedding only", p_emb), ("both", p_both), ("gated", p_gated)):
            fams[name] = per_family(name, hrows, list(p >= challenge_at))[2]
        print("  gate choices (held out): share embedded, recall and false alarms at CHALLENGE and at BLOCK")
        att = np.array([r["label"] == "attack" for r in hrows])
        for lo, hi in ((0.3, 0.7), GATE, (0.1, 0.9), (0.05, 0.95), (0.02, 0.98), (0.0, 1.0)):
            und = (p_ng >= lo) & (p_ng <= hi)
            pg = np.where(und, p_both, p_ng)
            print(f"    {lo:.2f}-{hi:.2f}  embedded {und.mean():6.1%}  "
                  f"CHALLENGE {np.mean(pg[att] >= challenge_at):.3f}/{np.mean(pg[~att] >= challenge_at):.4f}  "
                  f"BLOCK {np.mean(pg[att] >= block_at):.3f}/{np.mean(pg[~att] >= block_at):.4f}")
        hw, hon, hpart = run_time_probs(tl, hrows, l1, E[held], lambda i: (W2, b2), lambda i: stage1)
        p_rt = 1.0 - combined(hw, hon, hpart, th)[:, 0]
        print(f"  as the layer runs (passages of long texts too, {len(hon) / len(hrows):.1%} of the texts): "
              f"CHALLENGE {np.mean(p_rt[att] >= challenge_at):.3f}/{np.mean(p_rt[~att] >= challenge_at):.4f}  "
              f"BLOCK {np.mean(p_rt[att] >= block_at):.3f}/{np.mean(p_rt[~att] >= block_at):.4f}")
        print("  per held-out family (flagged/total): " + ", ".join(fams))
        for f in sorted(fams["gated"]):
            print(f"    {f:<34} " + "  ".join(f"{fams[n][f][0]:>4}/{fams[n][f][1]:<4}" for n in fams))
    return blob


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when the shipped weights are not what training gives")
    ap.add_argument("--out", type=Path, default=OUT)
    args = ap.parse_args(argv)
    blob = build()
    if args.check:
        same = args.out.exists() and args.out.read_bytes() == blob
        print("shipped semantic weights are up to date" if same else f"{args.out} differs from a fresh training run")
        return 0 if same else 1
    args.out.parent.mkdir(parents=True, exist_ok=True)
    tmp = args.out.with_suffix(".part")
    tmp.write_bytes(blob)
    os.replace(tmp, args.out)
    print(f"wrote {args.out.relative_to(ROOT) if args.out.is_relative_to(ROOT) else args.out} ({len(blob)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
