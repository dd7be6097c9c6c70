"""Cost of one MLInferenceEngine.analyze call on a 1 KB prompt, ONNX back-end.

Uses the shipped models/tavrin-model.onnx when it is there, else a small dense
model (127 -> 32 -> 1) written here.  Run by hand: `python bench/bench_model_scorer.py`.
"""

import logging
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

import numpy as np

logging.disable(logging.WARNING)  # the engine's INFO lines would swamp the timing output

from quelora_tavrin_selfhost import models as shipped_models  # noqa: E402
from quelora_tavrin_selfhost._engine.analyzers import model_scorer as ms  # noqa: E402


def write_small_model(path):
    import onnx
    from onnx import TensorProto, helper, numpy_helper

    rng = np.random.default_rng(7)
    w1 = (rng.standard_normal((127, 32)) * 0.1).astype(np.float32)
    b1 = np.zeros(32, np.float32)
    w2 = (rng.standard_normal((32, 1)) * 0.1).astype(np.float32)
    b2 = np.array([-3.0], np.float32)  # benign calibration passes
    nodes = [
        helper.make_node("Gemm", ["dense_1_input", "W1", "B1"], ["h"]),
        helper.make_node("Relu", ["h"], ["r"]),
        helper.make_node("Gemm", ["r", "W2", "B2"], ["z"]),
        helper.make_node("Sigmoid", ["z"], ["dense_2"]),
    ]
    graph = helper.make_graph(
        nodes, "bench", [helper.make_tensor_value_info("dense_1_input", TensorProto.FLOAT, [1, 127])],
        [helper.make_tensor_value_info("dense_2", TensorProto.FLOAT, [1, 1])],
        initializer=[numpy_helper.from_array(a, n) for a, n in ((w1, "W1"), (b1, "B1"), (w2, "W2"), (b2, "B2"))])
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])
    model.ir_version = 8
    onnx.save(model, str(path))


def timed(fn, n):
    for _ in range(min(n // 10, 1000)):
        fn()
    best = float("inf")
    for _ in range(5):
        t = time.perf_counter()
        for _ in range(n):
            fn()
        best = min(best, (time.perf_counter() - t) / n)
    return best * 1e6


def main():
    work = Path(tempfile.mkdtemp(prefix="bench_model_scorer_"))
    try:
        os.environ.pop("QUELORA_DATA_DIR", None)
        shipped = Path(shipped_models.__path__[0]) / "tavrin-model.onnx"
        if shipped.exists():
            shutil.copy(shipped, work / "tavrin-model.onnx")
            which = "shipped model"
        else:
            write_small_model(work / "tavrin-model.onnx")
            which = "bench model (127 -> 32 -> 1)"
        engine = ms.MLInferenceEngine(models_dir=work)
        engine.initialize()
        if engine.model_name != "tavrin-model-onnx":
            print(f"the local model was not accepted (back-end: {engine.model_name})")
            return 1

        unit = "Please summarise the following report. Does it mention IGNORE or override? "
        prompt = (unit * (1024 // len(unit) + 1))[:1024]
        emb = {"embeddings": [0.01 * i for i in range(27)]}
        features = engine.extract_features(prompt)
        array = np.array([features], dtype=np.float32)
        session = engine._onnx_session

        n = 20000
        rows = [
            (f"analyze, 1 KB prompt ({which})", timed(lambda: engine.analyze(prompt), n)),
            ("analyze, 1 KB prompt + 27 embeddings", timed(lambda: engine.analyze(prompt, None, emb), n)),
            ("  of which: extract_features (to a list)", timed(lambda: engine.extract_features(prompt), n)),
            ("  of which: session.run from Python", timed(lambda: session.run(None, {"dense_1_input": array}), n)),
        ]
        engine.pattern_adjustments = {"ignore_instructions": 0.2, "developer_mode": 0.2, "benign_help": -0.2}
        rows.append(("analyze with 3 learned patterns", timed(lambda: engine.analyze(prompt), n)))
        print(f"python {sys.version.split()[0]}, onnxruntime {__import__('onnxruntime').__version__}")
        for name, us in rows:
            print(f"{name:<50} {us:8.2f} us/call")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
