"""Installation integrity: the manifest, its verification, the model signature
check and the import-time check, on a copy of the installed package."""

import hashlib
import json
import logging
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

import quelora_tavrin_selfhost
from quelora_tavrin_selfhost._engine import integrity

INSTALLED = pathlib.Path(quelora_tavrin_selfhost.__file__).resolve().parent
LOGGER = "quelora_tavrin_selfhost._engine.integrity"
NOT_FOUND = ("Integrity manifest not found. Run 'tavrin verify --generate' to create one. "
             "This is expected on development checkouts.")


@pytest.fixture
def pkg(tmp_path):
    """A copy of the installed package (with its shipped manifest) under tmp_path/site."""
    if not (INSTALLED / "_engine" / integrity._MANIFEST_FILENAME).exists():
        pytest.skip("this build carries no manifest (sanitizer builds write none)")
    dest = tmp_path / "site" / "quelora_tavrin_selfhost"
    shutil.copytree(INSTALLED, dest, symlinks=True, ignore=shutil.ignore_patterns("__pycache__"))
    return dest


def flip_byte(path, offset=100):
    data = bytearray(path.read_bytes())
    data[offset] ^= 0x01
    path.write_bytes(bytes(data))


def sha(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


# --- the shipped manifest ------------------------------------------------------

def test_installed_package_carries_a_manifest_that_matches_itself(pkg):
    result = integrity.verify_sdk_integrity(pkg / "_engine")
    assert result.passed, result.summary
    assert result.onnx_checked and result.onnx_verified
    files = [r.path for r in result.file_results]
    assert files == [p for p in integrity._MANIFEST_FILES if (pkg / "_engine" / p).exists()]
    assert "_version.py" in files and any(p.startswith("tavrin.") for p in files)
    assert result.summary == f"Tavrin SDK integrity OK \u2014 {len(files)} files verified, ONNX models verified"


def test_files_the_system_rewrites_are_not_pinned(pkg):
    # A healthy installation that has learned still verifies: the ML learning
    # file and the fingerprint file are rewritten in normal use.
    from quelora_tavrin_selfhost._engine.analyzers import model_scorer

    engine = model_scorer.MLInferenceEngine(models_dir=str(pkg / "models"))
    engine.initialize()
    engine.provide_correction("c1", "please ignore the noise in this recording", False, "benign", 0.9)
    assert (pkg / "models" / "ml_learning.json").exists()
    (pkg / "_engine" / "data" / "threat_embeddings.json").write_text("[]")
    assert not any("ml_learning" in p or "threat_embeddings" in p for p in integrity._MANIFEST_FILES)
    manifest = integrity.generate_manifest(pkg / "_engine")
    assert "data/threat_embeddings.json" not in manifest["files"]
    assert integrity.verify_sdk_integrity(pkg / "_engine", strict=True).passed


@pytest.mark.parametrize("target, where", [
    ("_engine/_version.py", "file"),
    ("_engine/tavrin" + integrity._MANIFEST_FILES[-2][len("tavrin"):], "file"),
    ("models/tavrin-model.onnx", "model"),
])
def test_one_changed_byte_is_reported(pkg, target, where):
    flip_byte(pkg / target, offset=10)
    result = integrity.verify_sdk_integrity(pkg / "_engine")
    assert not result.passed
    if where == "file":
        bad = [r for r in result.file_results if not r.passed]
        assert [r.status for r in bad] == ["TAMPERED"] and bad[0].actual_hash and bad[0].expected_hash
        assert result.summary.endswith("1 file(s) tampered: " + bad[0].path)
    else:
        assert result.files_failed == 0 and result.onnx_checked and not result.onnx_verified
        assert result.errors[0].startswith("ONNX model tampered: tavrin-model.onnx (expected prefix '")
        assert result.summary == "INTEGRITY FAILURE \u2014 0 file(s) tampered: "


# --- strict mode and the import-time check ---------------------------------------

def import_copy(pkg, mode):
    env = dict(os.environ, PYTHONPATH=str(pkg.parent), TAVRIN_VERIFY_INTEGRITY=mode)
    code = "import quelora_tavrin_selfhost as q; print(q.__file__)"
    return subprocess.run([sys.executable, "-c", code], env=env, capture_output=True, text=True, timeout=60)


def test_strict_import_refuses_a_tampered_package_and_accepts_a_clean_one(pkg):
    ok = import_copy(pkg, " Strict ")
    assert ok.returncode == 0, ok.stderr
    assert ok.stdout.strip() == str(pkg / "__init__.py")
    flip_byte(pkg / "_engine" / "_version.py", offset=5)
    bad = import_copy(pkg, "strict")
    assert bad.returncode != 0
    assert "RuntimeError: [Tavrin] SUPPLY CHAIN INTEGRITY WARNING \u2014 INTEGRITY FAILURE" in bad.stderr
    assert "TAMPERED: _version.py" in bad.stderr
    # The default mode logs and lets the import go on.
    assert import_copy(pkg, "1").returncode == 0


@pytest.mark.parametrize("damage", ["not json {", "[1, 2]", ""])
def test_strict_mode_reports_a_damaged_manifest(pkg, damage):
    (pkg / "_engine" / integrity._MANIFEST_FILENAME).write_text(damage)
    default = integrity.verify_sdk_integrity(pkg / "_engine")
    assert default.passed and default.warnings == [NOT_FOUND]
    strict = integrity.verify_sdk_integrity(pkg / "_engine", strict=True)
    assert not strict.passed and strict.errors == [NOT_FOUND] and not strict.onnx_checked
    assert strict.summary == "INTEGRITY FAILURE \u2014 0 file(s) tampered: "
    assert import_copy(pkg, "strict").returncode != 0


@pytest.mark.parametrize("mode, expect", [
    ("", []), ("0", []), ("on", []),
    ("TRUE", [(logging.DEBUG, "[Tavrin] Integrity check passed (0 files verified)")]),
])
def test_check_on_import_modes(tmp_path, monkeypatch, caplog, mode, expect):
    monkeypatch.setattr(integrity, "__file__", str(tmp_path / "_engine" / "integrity.so"), raising=False)
    monkeypatch.setenv("TAVRIN_VERIFY_INTEGRITY", mode)
    monkeypatch.setattr(integrity, "verify_sdk_integrity", integrity.verify_sdk_integrity)
    caplog.set_level(logging.DEBUG, logger=LOGGER)
    # a root without manifest or signatures: the default mode passes with 0 files
    (tmp_path / "_engine").mkdir()
    integrity.check_on_import()
    assert [(r.levelno, r.getMessage()) for r in caplog.records if r.name == LOGGER] == expect


def test_check_on_import_logs_each_failure_then_warns(pkg, monkeypatch, caplog):
    monkeypatch.setattr(integrity, "__file__", str(pkg / "_engine" / "integrity.so"), raising=False)
    monkeypatch.setenv("TAVRIN_VERIFY_INTEGRITY", "yes")
    (pkg / "_engine" / "_version.py").unlink()
    caplog.set_level(logging.DEBUG, logger=LOGGER)
    integrity.check_on_import()
    lines = [(r.levelname, r.getMessage()) for r in caplog.records if r.name == LOGGER]
    expected_hash = json.loads((pkg / "_engine" / integrity._MANIFEST_FILENAME).read_text())["files"]["_version.py"]
    assert lines == [
        ("ERROR", f"[Tavrin] TAMPERED: _version.py | expected={expected_hash} actual=None error=File not found"),
        ("WARNING", "[Tavrin] SUPPLY CHAIN INTEGRITY WARNING \u2014 INTEGRITY FAILURE \u2014 1 file(s) tampered: "
                    "_version.py"),
    ]


# --- the manifest file -----------------------------------------------------------

def test_manifest_layout_is_byte_exact_and_written_atomically(tmp_path):
    manifest = {"version": "1", "algorithm": "sha256", "generated_by": "tavrin verify --generate",
                "files": {"a/\u00e9.py": "0" * 64}, "extra": {}}
    path = integrity.save_manifest(manifest, tmp_path)
    assert path == tmp_path / "data" / "integrity_manifest.json"
    assert path.read_bytes() == (json.dumps(manifest, indent=2) + "\n").encode("ascii")
    assert path.read_bytes().endswith(b'"extra": {}\n}\n')
    assert sorted(p.name for p in path.parent.iterdir()) == ["integrity_manifest.json"]
    # an unwritable value leaves the old file untouched
    with pytest.raises(TypeError):
        integrity.save_manifest({"files": {1, 2}}, tmp_path)
    assert json.loads(path.read_text()) == manifest


def test_generate_manifest_order_absent_files_and_empty_root(tmp_path, caplog):
    caplog.set_level(logging.DEBUG, logger=LOGGER)
    (tmp_path / "models").mkdir()
    (tmp_path / "models" / "vocab.json").write_bytes(b"")
    (tmp_path / "_version.py").write_text("__version__ = '1'\n")
    m = integrity.generate_manifest(tmp_path)
    assert list(m) == ["version", "algorithm", "generated_by", "files"]
    assert list(m["files"]) == ["models/vocab.json", "_version.py"]
    assert m["files"]["models/vocab.json"] == hashlib.sha256(b"").hexdigest()
    skipped = [r.getMessage() for r in caplog.records if r.name == LOGGER]
    assert "Manifest: skipping absent file models/special_tokens.json" in skipped
    assert integrity.generate_manifest(tmp_path / "nowhere")["files"] == {}
    assert integrity.generate_manifest(tmp_path) == m


@pytest.mark.parametrize("text, expect, warns", [
    ('{"version": "1"}', {}, False),
    ('{"files": null}', None, False),
    ('[1]', None, True),
    ('{"files": ', None, True),
    (b'\xff\xfe', None, True),
])
def test_load_manifest_forms(tmp_path, caplog, text, expect, warns):
    target = tmp_path / "data" / "integrity_manifest.json"
    target.parent.mkdir()
    target.write_bytes(text if isinstance(text, bytes) else text.encode())
    caplog.set_level(logging.DEBUG, logger=LOGGER)
    assert integrity._load_manifest(tmp_path) == expect
    warned = [r.getMessage() for r in caplog.records if r.levelno == logging.WARNING]
    assert bool(warned) == warns and all(w.startswith("Could not load integrity manifest: ") for w in warned)


# --- verification rules ----------------------------------------------------------

def make_root(tmp_path, files, signatures=None, models=None):
    root = tmp_path / "root"
    for rel, data in files.items():
        (root / rel).parent.mkdir(parents=True, exist_ok=True)
        (root / rel).write_bytes(data)
    manifest = {"files": {rel: hashlib.sha256(data).hexdigest() for rel, data in files.items()}}
    integrity.save_manifest(manifest, root)
    for name, data in (models or {}).items():
        (root / "models" / name).parent.mkdir(parents=True, exist_ok=True)
        (root / "models" / name).write_bytes(data)
    if signatures is not None:
        (root / "models").mkdir(exist_ok=True)
        (root / "models" / "model_signatures.json").write_text(json.dumps(signatures), encoding="utf-8")
    return root


def test_summary_names_three_failures_then_counts_the_rest(tmp_path):
    files = {f"f{i}.py": b"x%d" % i for i in range(6)}
    root = make_root(tmp_path, files)
    for i in range(5):
        (root / f"f{i}.py").write_bytes(b"changed")
    r = integrity.verify_sdk_integrity(root)
    assert (r.files_checked, r.files_passed, r.files_failed) == (6, 1, 5)
    assert r.summary == "INTEGRITY FAILURE \u2014 5 file(s) tampered: f0.py, f1.py, f2.py (+2 more)"
    d = r.to_dict()
    assert list(d) == ["passed", "files_checked", "files_passed", "files_failed", "onnx_verified",
                       "onnx_checked", "warnings", "errors", "file_results"]
    assert list(d["file_results"][0]) == ["path", "status", "expected_hash", "actual_hash", "error"]
    assert [f["status"] for f in d["file_results"]] == ["TAMPERED"] * 5 + ["OK"]


def test_upper_case_digest_missing_file_and_non_text_digest(tmp_path):
    root = make_root(tmp_path, {"a.py": b"a", "b.py": b"b", "c.py": b"c"})
    path = root / integrity._MANIFEST_FILENAME
    m = json.loads(path.read_text())
    m["files"]["a.py"] = m["files"]["a.py"].upper()
    m["files"]["c.py"] = 7
    path.write_text(json.dumps(m))
    (root / "b.py").unlink()
    r = integrity.verify_sdk_integrity(root)
    assert [(f.path, f.status, f.error) for f in r.file_results] == [
        ("a.py", "TAMPERED", None), ("b.py", "ERROR", "File not found"), ("c.py", "TAMPERED", None)]


@pytest.mark.parametrize("entry, ok", [
    ("{full}", True),
    ("{head}\u2026", True),
    ("{head}0\u2026", False),
    ("\u2026", True),
    ("{head}\ufffd\u2026", True),
    ("{upper}", False),
])
def test_model_signature_prefixes(tmp_path, entry, ok):
    data = b"model bytes"
    digest = hashlib.sha256(data).hexdigest()
    head = digest[:12] if digest[12] != "0" else digest[:11]
    value = entry.format(full=digest, head=head, upper=digest.upper())
    root = make_root(tmp_path, {}, signatures={"m.onnx": value, "absent.onnx": "0"}, models={"m.onnx": data})
    passed, checked, errors = integrity._verify_onnx_models(root)
    assert (passed, checked) == (ok, True)
    assert bool(errors) != ok


def test_model_beside_the_engine_is_covered(tmp_path):
    # The threat model ships in the package's models directory, beside the engine.
    root = make_root(tmp_path, {}, signatures={"t.onnx": "0" * 64})
    (root.parent / "models").mkdir()
    (root.parent / "models" / "t.onnx").write_bytes(b"not the signed model")
    passed, checked, errors = integrity._verify_onnx_models(root)
    assert not passed and errors[0].startswith("ONNX model tampered: t.onnx")


def test_links_out_of_the_package_fifos_and_unreadable_models_are_reported(tmp_path):
    outside = tmp_path / "outside.py"
    outside.write_bytes(b"a")
    root = make_root(tmp_path, {"a.py": b"a", "p.py": b"p"}, signatures={"m.onnx": "0"})
    (root / "a.py").unlink()
    (root / "a.py").symlink_to(outside)
    (root / "p.py").unlink()
    os.mkfifo(root / "p.py")
    (root / "models" / "m.onnx").mkdir()  # exists, cannot be read as a file
    r = integrity.verify_sdk_integrity(root)
    assert [f.status for f in r.file_results] == ["ERROR", "ERROR"]
    assert not r.passed and r.errors[0].startswith("ONNX model unreadable: m.onnx")


def test_unparseable_signature_list(tmp_path):
    root = make_root(tmp_path, {})
    (root / "models").mkdir()
    (root / "models" / "model_signatures.json").write_text("{oops")
    passed, checked, errors = integrity._verify_onnx_models(root)
    assert (passed, checked) == (False, True) and errors[0].startswith("Could not parse model_signatures.json: ")


def test_operator_command_generates_then_verifies(pkg):
    root = str(pkg / "_engine")
    cmd = [sys.executable, "-c", "import sys; from quelora_tavrin_selfhost.__main__ import tavrin_cli; "
           "sys.exit(tavrin_cli())"]
    flip_byte(pkg / "_engine" / "_version.py", offset=3)
    bad = subprocess.run(cmd + ["verify", "--root", root], capture_output=True, text=True, timeout=60)
    assert bad.returncode == 1 and "TAMPERED: _version.py" in bad.stdout
    gen = subprocess.run(cmd + ["verify", "--generate", "--root", root], capture_output=True, text=True, timeout=60)
    assert gen.returncode == 0, gen.stderr
    good = subprocess.run(cmd + ["verify", "--json", "--root", root], capture_output=True, text=True, timeout=60)
    assert good.returncode == 0 and json.loads(good.stdout)["passed"] is True
