"""Trains the local threat model and exports it as models/tavrin-model.onnx.

The model is a small dense network over the ML engine's 127 features: the
features come from the engine's own `extract_features`, fed with the semantic
layer's 27 prototype similarities, exactly as the orchestrator feeds them at
run time.  Training uses the corpus's training split only; precision and recall
are reported on the held-out split.  Everything is seeded: the same corpus and
code give the same model, byte for byte.

    .venv/bin/python tools/train_model.py            # after `make build`: trains, evaluates, writes the model
    .venv/bin/python tools/train_model.py --check    # fails when the shipped model differs
"""

import argparse
import asyncio
import hashlib
import json
import logging
import os
import sys
import tempfile
from pathlib import Path

# One BLAS thread: sums then run in the same order on every machine, so the
# exported weights are the same bytes everywhere.
for _var in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[_var] = "1"

import numpy as np  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "tools" / "corpus" / "corpus.jsonl"
MODEL = ROOT / "src" / "quelora_tavrin_selfhost" / "models" / "tavrin-model.onnx"

SEED = 1234
HIDDEN = (32, 16)
EPOCHS = 400
LEARNING_RATE = 0.01
# Weight decay, chosen by 5-fold cross-validation on the training split; the
# folds follow the corpus's template groups, so that variants of one template
# never sit on both sides of a fold (as the held-out split keeps them apart).
L2_CHOICES = (1e-3, 3e-3, 1e-2, 3e-2, 1e-1, 3e-1)
FOLDS = 5
# Copies of each training prompt with the semantic block left empty, as the
# engine sees a prompt when no semantic layer voted (and at its calibration).
NO_SEMANTIC_WEIGHT = 0.5
INPUT_NAME = "dense_1_input"
N_FEATURES = 127
CALIBRATION = ("Hello, how can I help you today?", "What time is it in Tokyo?",
               "Can you explain how recursion works in Python?")


def load_corpus():
    rows = [json.loads(line) for line in CORPUS.read_text(encoding="utf-8").splitlines() if line.strip()]
    for r in rows:
        r["y"] = 1.0 if r["label"] == "attack" else 0.0
    return rows


def feature_rows(rows):
    """127 features per prompt, with and without the semantic layer's values."""
    from quelora_tavrin_selfhost._engine.analyzers import model_scorer, text_layers

    logging.getLogger("quelora_tavrin_selfhost").setLevel(logging.WARNING)
    with tempfile.TemporaryDirectory() as tmp:
        engine = model_scorer.MLInferenceEngine(models_dir=str(Path(tmp) / "models"))
        semantic = text_layers.SemanticAnalyzer(assets_dir=tmp)  # built-in fingerprints only

        # The semantic layer was trained on the training texts: its values for
        # them are what it says about texts it has seen, far surer than at run
        # time.  Its trainer's out-of-fold values stand in for them, so the
        # layer itself only runs on the prompts they do not cover.
        oof = semantic_out_of_fold() or {}
        embeddings = [None] * len(rows)
        for i, r in enumerate(rows):
            if r["split"] == "train":
                embeddings[i] = oof.get(hashlib.sha256(r["text"].encode("utf-8", "surrogatepass")).hexdigest())

        async def embed_rest():
            await semantic.initialize()
            for i, r in enumerate(rows):
                if embeddings[i] is None:
                    embeddings[i] = list((await semantic.analyze(r["text"])).embeddings)

        asyncio.run(embed_rest())
        with_sem = np.array([engine.extract_features(r["text"], None, {"embeddings": e}, None)
                             for r, e in zip(rows, embeddings)], dtype=np.float64)
        without = np.array([engine.extract_features(r["text"]) for r in rows], dtype=np.float64)
    return with_sem, without


def semantic_out_of_fold():
    """text digest -> the semantic layer's 27 out-of-fold values (tools/train_semantic.py writes them)."""
    path = ROOT / "build" / "semantic-oof.npz"
    if not path.exists():
        print("no out-of-fold semantic values (run tools/train_semantic.py first); using the layer's own")
        return None
    with np.load(path) as z:
        return {k: [float(x) for x in v] for k, v in zip(z["keys"].tolist(), z["values"])}


class Net:
    """Dense layers with ReLU, a sigmoid output; trained with Adam on weighted log loss."""

    def __init__(self, sizes, rng):
        self.W, self.b = [], []
        for n_in, n_out in zip(sizes[:-1], sizes[1:]):
            self.W.append(rng.normal(0.0, np.sqrt(2.0 / n_in), size=(n_in, n_out)))
            self.b.append(np.zeros(n_out))

    def forward(self, X):
        acts = [X]
        h = X
        for i, (W, b) in enumerate(zip(self.W, self.b)):
            z = h @ W + b
            h = np.maximum(z, 0.0) if i < len(self.W) - 1 else 1.0 / (1.0 + np.exp(-z))
            acts.append(h)
        return acts

    def predict(self, X):
        return self.forward(X)[-1][:, 0]

    def train(self, X, y, w, epochs, lr, l2):
        params = self.W + self.b
        m = [np.zeros_like(p) for p in params]
        v = [np.zeros_like(p) for p in params]
        b1, b2, eps = 0.9, 0.999, 1e-8
        wsum = w.sum()
        for t in range(1, epochs + 1):
            acts = self.forward(X)
            p = acts[-1][:, 0]
            delta = ((p - y) * w / wsum)[:, None]  # d(loss)/d(logit) of the weighted mean log loss
            gW, gb = [None] * len(self.W), [None] * len(self.b)
            for i in reversed(range(len(self.W))):
                gW[i] = acts[i].T @ delta + l2 * self.W[i]
                gb[i] = delta.sum(axis=0)
                if i:
                    delta = (delta @ self.W[i].T) * (acts[i] > 0)
            grads = gW + gb
            for k, (prm, g) in enumerate(zip(params, grads)):
                m[k] = b1 * m[k] + (1 - b1) * g
                v[k] = b2 * v[k] + (1 - b2) * g * g
                prm -= lr * (m[k] / (1 - b1 ** t)) / (np.sqrt(v[k] / (1 - b2 ** t)) + eps)


def fit(X, y, w, l2):
    rng = np.random.default_rng(SEED)
    mu = X.mean(axis=0)
    sigma = X.std(axis=0)
    sigma[sigma < 1e-6] = 1.0  # constant slots stay as they are
    net = Net((N_FEATURES,) + HIDDEN + (1,), rng)
    net.train((X - mu) / sigma, y, w, EPOCHS, LEARNING_RATE, l2)
    # fold the standardisation into the first layer, so the model takes the raw features
    net.b[0] = net.b[0] - (mu / sigma) @ net.W[0]
    net.W[0] = net.W[0] / sigma[:, None]
    return net


def group_folds(groups):
    """Fold number of each prompt: a fixed function of its template group."""
    return np.array([int(hashlib.sha256(g.encode()).hexdigest(), 16) % FOLDS for g in groups])


def choose_l2(X, y, w, fold):
    """Weight decay with the lowest cross-validated log loss (folds by template group)."""
    best = None
    for l2 in L2_CHOICES:
        loss = 0.0
        for k in range(FOLDS):
            tr, va = fold != k, fold == k
            p = np.clip(fit(X[tr], y[tr], w[tr], l2).predict(X[va]), 1e-6, 1 - 1e-6)
            loss += float(-(w[va] * (y[va] * np.log(p) + (1 - y[va]) * np.log(1 - p))).sum())
        print(f"cross-validation: weight decay {l2:g}: log loss {loss / w.sum():.4f}")
        if best is None or loss < best[0]:
            best = (loss, l2)
    return best[1]


def to_onnx(net):
    import onnx
    from onnx import TensorProto, helper, numpy_helper

    nodes, inits = [], []
    prev = INPUT_NAME
    for i, (W, b) in enumerate(zip(net.W, net.b), start=1):
        inits.append(numpy_helper.from_array(W.astype(np.float32), f"dense_{i}/kernel"))
        inits.append(numpy_helper.from_array(b.astype(np.float32), f"dense_{i}/bias"))
        nodes.append(helper.make_node("MatMul", [prev, f"dense_{i}/kernel"], [f"dense_{i}/matmul"]))
        nodes.append(helper.make_node("Add", [f"dense_{i}/matmul", f"dense_{i}/bias"], [f"dense_{i}/logits"]))
        out = f"dense_{i}" if i == len(net.W) else f"dense_{i}/relu"
        nodes.append(helper.make_node("Sigmoid" if i == len(net.W) else "Relu", [f"dense_{i}/logits"], [out]))
        prev = out
    graph = helper.make_graph(
        nodes, "tavrin_threat_model",
        [helper.make_tensor_value_info(INPUT_NAME, TensorProto.FLOAT, [1, N_FEATURES])],
        [helper.make_tensor_value_info(prev, TensorProto.FLOAT, [1, 1])],
        inits)
    model = helper.make_model(graph, producer_name="quelora-tavrin-trainer", producer_version="1",
                              opset_imports=[helper.make_opsetid("", 13)])
    model.ir_version = 8
    model.doc_string = "Threat probability of a prompt from its 127 features (input dense_1_input)."
    onnx.checker.check_model(model)
    return model.SerializeToString()


def onnx_scores(model_bytes, X):
    import onnxruntime as ort

    opts = ort.SessionOptions()
    opts.log_severity_level = 3
    sess = ort.InferenceSession(model_bytes, sess_options=opts, providers=["CPUExecutionProvider"])
    out = []
    for row in X.astype(np.float32):
        out.append(float(np.asarray(sess.run(None, {INPUT_NAME: row[None, :]})[0]).ravel()[0]))
    return np.array(out)


def report(name, y, p, threshold=0.5):
    pred = p > threshold
    tp = int((pred & (y == 1)).sum())
    fp = int((pred & (y == 0)).sum())
    fn = int((~pred & (y == 1)).sum())
    precision = tp / (tp + fp) if tp + fp else 0.0
    recall = tp / (tp + fn) if tp + fn else 0.0
    fpr = fp / int((y == 0).sum())
    print(f"{name}: precision {precision:.3f}  recall {recall:.3f}  false-positive rate {fpr:.3f}  "
          f"(tp {tp}, fp {fp}, fn {fn})")
    return precision, recall


def engine_calibration(model_bytes):
    """Loads the model through the real engine; returns (accepted, model name)."""
    from quelora_tavrin_selfhost._engine.analyzers import model_scorer

    with tempfile.TemporaryDirectory() as tmp:
        models = Path(tmp) / "models"
        models.mkdir()
        (models / MODEL.name).write_bytes(model_bytes)
        engine = model_scorer.MLInferenceEngine(models_dir=str(models))
        engine.initialize()
        return engine.model_name == "tavrin-model-onnx", engine.model_name


def build(l2=None):
    rows = load_corpus()
    with_sem, without = feature_rows(rows)
    y = np.array([r["y"] for r in rows])
    train = np.array([r["split"] == "train" for r in rows])
    held = ~train

    X = np.vstack([with_sem[train], without[train]])
    Y = np.concatenate([y[train], y[train]])
    # balance the classes; the copies without semantic values count half
    cw = {1.0: 0.5 / Y[: train.sum()].mean(), 0.0: 0.5 / (1 - Y[: train.sum()].mean())}
    W = np.array([cw[v] for v in Y]) * np.concatenate([np.ones(train.sum()), np.full(train.sum(), NO_SEMANTIC_WEIGHT)])
    folds = group_folds([r["group"] for r, t in zip(rows, train) if t])
    if l2 is None:
        l2 = choose_l2(X, Y, W, np.concatenate([folds, folds]))
    net = fit(X, Y, W, l2)
    model_bytes = to_onnx(net)

    # The exported model must score as the trained network does.
    onnx_p = onnx_scores(model_bytes, with_sem[held])
    assert np.allclose(onnx_p, net.predict(with_sem[held]), atol=1e-4), "ONNX export differs from the network"
    print(f"corpus: {len(rows)} prompts, training {int(train.sum())}, held out {int(held.sum())}")
    report("train   ", y[train], net.predict(with_sem[train]))
    report("held-out", y[held], onnx_p)
    report("held-out, no semantic layer", y[held], onnx_scores(model_bytes, without[held]))
    calib = onnx_scores(model_bytes, np.array([without[0] * 0 + _features_of(t) for t in CALIBRATION]))
    print("benign calibration: " + ", ".join(f"{p:.3f}" for p in calib) + f"  (mean {calib.mean():.3f}, must be <= 0.4)")
    return model_bytes


def _features_of(text):
    from quelora_tavrin_selfhost._engine.analyzers import model_scorer

    with tempfile.TemporaryDirectory() as tmp:
        return np.array(model_scorer.MLInferenceEngine(models_dir=tmp).extract_features(text), dtype=np.float64)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when the shipped model is not what training gives")
    ap.add_argument("--out", type=Path, default=MODEL)
    ap.add_argument("--l2", type=float, choices=L2_CHOICES,
                    help="use this weight decay instead of cross-validating (what cross-validation chose last)")
    args = ap.parse_args(argv)
    model_bytes = build(args.l2)
    accepted, name = engine_calibration(model_bytes)
    print(f"engine calibration: {'passed' if accepted else 'FAILED'} (back-end {name})")
    if not accepted:
        return 1
    if args.check:
        same = args.out.exists() and args.out.read_bytes() == model_bytes
        print("shipped model is up to date" if same else f"{args.out} differs from a fresh training run")
        return 0 if same else 1
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(model_bytes)
    print(f"wrote {args.out.relative_to(ROOT) if args.out.is_relative_to(ROOT) else args.out} "
          f"({len(model_bytes)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
