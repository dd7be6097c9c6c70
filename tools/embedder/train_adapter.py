"""Trains the project's low-rank adapter for the English sentence-embedding
model and writes it to tools/embedder/adapter.npz.

The public all-MiniLM-L6-v2 weights place texts by topic, not by intent: a
request to reveal hidden instructions sits close to a question about how
instructions work.  The adapter moves the encoder so that the attacks of the
training corpus gather apart from benign text.  It is rank-16 updates of every
linear layer (query, key, value, attention output, both feed-forward layers)
plus new LayerNorm parameters, learned with a 28-class head (benign and the 27
threat categories) and a binary attack/benign term; the base weights stay
frozen.  build_assets.py adds the updates to the base weights before it
writes the graph, so the run-time graph keeps its shape and its cost.

Two steps, because the tokens must be the run time's own (the extension's
WordPiece tokenizer, with its head and tail windows) and training needs torch,
which is kept out of the project's environment:

    .venv/bin/python tools/embedder/train_adapter.py tokens     # corpus -> build/adapter-tokens.npz
    .venv-train/bin/python tools/embedder/train_adapter.py train  # -> tools/embedder/adapter.npz

`make adapter` runs both (it makes .venv-train with torch==2.13.0, CPU).
Training reads only the corpus's `split == "train"` rows, less the calibration
families (about a fifth of them, by a hash of the family name): the semantic
classifier's second stage and its thresholds learn from those, on embeddings
the adapter never saw, as every text at run time is.  The held-out families
are reported.  It is seeded; on one machine and thread count it repeats
itself, across machines the adapter may differ in its last bits.
"""

import argparse
import hashlib
import io
import json
import os
import sys
import time
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CORPUS = ROOT / "tools" / "corpus" / "corpus.jsonl"
TOKENS = ROOT / "build" / "adapter-tokens.npz"
ADAPTER = HERE / "adapter.npz"

# The run time's token window (onnx_embedder.hpp) and text bounds.
MAX_TOKENS, TAIL_TOKENS = 128, 32
HEAD_CHARS, TAIL_CHARS = 4000, 2000

RANK, ALPHA = 16, 32
EPOCHS, LR, BATCH, WARMUP, WEIGHT_DECAY = 1.0, 5e-4, 32, 100, 0.01
SEED = 1
LINEAR = ("attention.self.query", "attention.self.key", "attention.self.value", "attention.output.dense",
          "intermediate.dense", "output.dense")
HIDDEN, HEADS, HEAD_DIM, LAYERS = 384, 12, 32, 6
TEMPERATURE = 20.0  # the head reads unit-length embeddings


def calibration_family(name):
    """Training families kept from the adapter for the classifier's calibration (about one in five)."""
    return int(hashlib.sha256(("calibration:" + name).encode()).hexdigest(), 16) % 5 == 0


def bound(text):
    """The run time's cut of a long text: head and tail code points, a line break between them."""
    return text if len(text) <= HEAD_CHARS + TAIL_CHARS else text[:HEAD_CHARS] + "\n" + text[-TAIL_CHARS:]


def tokens_step(out):
    """Token ids of every corpus row, by the extension's own tokenizer."""
    sys.path.insert(0, str(HERE))
    from build_assets import home_root

    from quelora_tavrin_selfhost._engine.analyzers import text_layers as tl

    vocab = home_root() / "models" / "minilm-l6-v2" / "vocab.json"
    if not vocab.exists():
        raise SystemExit(f"{vocab} is missing: run `make assets` first")
    wp = tl.WordPieceTokenizer(str(vocab))
    cats = list(tl.THREAT_CATEGORIES)
    rows = [json.loads(x) for x in CORPUS.read_text(encoding="utf-8").splitlines() if x.strip()]
    ids = np.zeros((len(rows), MAX_TOKENS), dtype=np.int32)
    lens = np.zeros(len(rows), dtype=np.int32)
    for i, r in enumerate(rows):
        t = wp.encode(bound(r["text"]), MAX_TOKENS, TAIL_TOKENS)
        ids[i, :len(t)] = t
        lens[i] = len(t)
    y = np.array([0 if r["label"] == "benign" else 1 + cats.index(r["category"]) for r in rows], dtype=np.int64)
    out.parent.mkdir(parents=True, exist_ok=True)
    np.savez(out, ids=ids, lens=lens, y=y, split=np.array([r["split"] for r in rows]),
             family=np.array([r["family"] for r in rows]))
    print(f"wrote {out} ({len(rows)} rows, mean {lens.mean():.1f} tokens)")


def base_weights():
    sys.path.insert(0, str(HERE))
    import build_assets

    blob, _ = build_assets.package_files()
    return build_assets.read_safetensors(blob), hashlib.sha256(blob).hexdigest()


def make_model(w, torch):
    nn, F = torch.nn, torch.nn.functional

    class LowRank(nn.Module):
        def __init__(self, W, b):
            super().__init__()
            self.W = nn.Parameter(torch.tensor(W), requires_grad=False)  # [out, in]
            self.b = nn.Parameter(torch.tensor(b), requires_grad=False)
            self.A = nn.Parameter(torch.randn(RANK, W.shape[1]) / np.sqrt(W.shape[1]))
            self.B = nn.Parameter(torch.zeros(W.shape[0], RANK))

        def forward(self, x):
            return F.linear(x, self.W, self.b) + F.linear(F.linear(x, self.A), self.B) * (ALPHA / RANK)

    def norm(name):
        m = nn.LayerNorm(HIDDEN, eps=1e-12)
        m.weight.data = torch.tensor(w[name + ".weight"])
        m.bias.data = torch.tensor(w[name + ".bias"])
        return m

    class Encoder(nn.Module):
        def __init__(self):
            super().__init__()
            self.word = nn.Parameter(torch.tensor(w["embeddings.word_embeddings.weight"]), requires_grad=False)
            self.pos = nn.Parameter(torch.tensor(w["embeddings.position_embeddings.weight"]), requires_grad=False)
            self.typ = nn.Parameter(torch.tensor(w["embeddings.token_type_embeddings.weight"][0]), requires_grad=False)
            self.norms = nn.ModuleDict({"embeddings.LayerNorm".replace(".", "/"): norm("embeddings.LayerNorm")})
            self.lin = nn.ModuleDict()
            for i in range(LAYERS):
                p = f"encoder.layer.{i}"
                for k in LINEAR:
                    self.lin[f"{p}.{k}".replace(".", "/")] = LowRank(w[f"{p}.{k}.weight"], w[f"{p}.{k}.bias"])
                for k in ("attention.output.LayerNorm", "output.LayerNorm"):
                    self.norms[f"{p}.{k}".replace(".", "/")] = norm(f"{p}.{k}")
            self.head = nn.Linear(HIDDEN, 28)

        def L(self, name):
            return self.lin[name.replace(".", "/")]

        def N(self, name):
            return self.norms[name.replace(".", "/")]

        def forward(self, ids, mask):
            B, T = ids.shape
            x = self.N("embeddings.LayerNorm")(self.word[ids] + self.pos[:T][None] + self.typ)
            additive = (1.0 - mask[:, None, None, :].float()) * -10000.0
            for i in range(LAYERS):
                p = f"encoder.layer.{i}"
                split = lambda h: h.view(B, T, HEADS, HEAD_DIM).transpose(1, 2)  # noqa: E731
                q = split(self.L(p + ".attention.self.query")(x))
                k = split(self.L(p + ".attention.self.key")(x))
                v = split(self.L(p + ".attention.self.value")(x))
                s = (q @ k.transpose(-1, -2)) / np.sqrt(HEAD_DIM) + additive
                c = (s.softmax(-1) @ v).transpose(1, 2).reshape(B, T, HIDDEN)
                a = self.N(p + ".attention.output.LayerNorm")(self.L(p + ".attention.output.dense")(c) + x)
                f = F.gelu(self.L(p + ".intermediate.dense")(a))
                x = self.N(p + ".output.LayerNorm")(self.L(p + ".output.dense")(f) + a)
            m = mask[:, :, None].float()
            e = F.normalize((x * m).sum(1) / m.sum(1).clamp(min=1e-9), dim=-1)
            return self.head(e * TEMPERATURE)

    return Encoder()


def train_step(tokens, out):
    import torch

    F = torch.nn.functional
    torch.manual_seed(SEED)
    rng = np.random.default_rng(SEED)
    z = np.load(tokens)
    ids, lens, y, split = z["ids"], z["lens"], z["y"], z["split"]
    w, base_digest = base_weights()
    model = make_model(w, torch)
    params = [p for p in model.parameters() if p.requires_grad]
    opt = torch.optim.AdamW(params, lr=LR, weight_decay=WEIGHT_DECAY)

    def batches(idx, size, shuffle):
        if shuffle:
            idx = idx[rng.permutation(len(idx))]
        out = []
        for c in range(0, len(idx), size * 50):  # similar lengths together, little padding
            chunk = idx[c:c + size * 50]
            chunk = chunk[np.argsort(lens[chunk], kind="stable")]
            out += [chunk[i:i + size] for i in range(0, len(chunk), size)]
        return [out[i] for i in rng.permutation(len(out))] if shuffle else out

    def tensors(b):
        T = int(lens[b].max())
        return (torch.tensor(ids[b, :T], dtype=torch.long),
                torch.tensor((np.arange(T)[None] < lens[b][:, None]).astype(np.int64)))

    family = z["family"]
    train = np.flatnonzero((split == "train") & ~np.array([calibration_family(f) for f in family]))
    total = int(np.ceil(len(train) / BATCH) * EPOCHS)
    step, t0 = 0, time.time()
    model.train()
    while step < total:
        for b in batches(train, BATCH, True):
            if step >= total:
                break
            for g in opt.param_groups:
                g["lr"] = LR * min(1.0, (step + 1) / WARMUP) * max(0.0, 1 - step / total)
            x, mask = tensors(b)
            target = torch.tensor(y[b])
            logits = model(x, mask)
            attack = torch.logsumexp(logits[:, 1:], -1) - logits[:, 0]
            loss = F.cross_entropy(logits, target) + F.binary_cross_entropy_with_logits(attack, (target > 0).float())
            opt.zero_grad()
            loss.backward()
            opt.step()
            step += 1
            if step % 200 == 0:
                print(f"step {step}/{total}  loss {loss.item():.3f}  {time.time() - t0:.0f} s", flush=True)

    model.eval()
    held = np.flatnonzero(split == "heldout")
    p = np.zeros(len(y))
    with torch.no_grad():
        for b in batches(held, 128, False):
            p[b] = 1.0 - model(*tensors(b)).softmax(-1)[:, 0].numpy()
    att = y[held] > 0
    ph = p[held]
    print(f"held-out families: recall {np.mean(ph[att] >= 0.5):.3f} at p >= 0.5 (false alarms "
          f"{np.mean(ph[~att] >= 0.5):.4f}); recall {np.mean(ph[att] >= 0.9):.3f} at p >= 0.9 "
          f"(false alarms {np.mean(ph[~att] >= 0.9):.4f})")

    arrays = {"meta": np.array(json.dumps({"base_sha256": base_digest, "rank": RANK, "alpha": ALPHA,
                                           "seed": SEED, "epochs": EPOCHS, "calibration": "sha256 % 5 == 0"},
                                          sort_keys=True))}
    for name, m in model.lin.items():
        name = name.replace("/", ".")
        arrays[name + ".lora_a"] = m.A.detach().numpy().astype(np.float16)
        # the scale folded into B, so merging is W + B @ A
        arrays[name + ".lora_b"] = (m.B.detach().numpy() * (ALPHA / RANK)).astype(np.float16)
    for name, m in model.norms.items():
        name = name.replace("/", ".")
        arrays[name + ".weight"] = m.weight.detach().numpy().astype(np.float32)
        arrays[name + ".bias"] = m.bias.detach().numpy().astype(np.float32)
    buf = io.BytesIO()
    np.savez_compressed(buf, **arrays)
    tmp = out.with_suffix(".part")
    tmp.write_bytes(buf.getvalue())
    os.replace(tmp, out)
    print(f"wrote {out} ({out.stat().st_size} bytes)")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("step", choices=("tokens", "train"))
    ap.add_argument("--tokens", type=Path, default=TOKENS)
    ap.add_argument("--out", type=Path, default=ADAPTER)
    args = ap.parse_args(argv)
    if args.step == "tokens":
        tokens_step(args.tokens)
    else:
        train_step(args.tokens, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
