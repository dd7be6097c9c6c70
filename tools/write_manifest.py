"""Writes the integrity manifest and the model signature list into a staged
package, so that the wheel carries a manifest that matches its own files.

Run by the build's install step (see CMakeLists.txt) after every extension
module is installed into the staging directory:

    python -I -S tools/write_manifest.py <staged package dir> <source package dir>

The staged tree holds the extension modules; the Python sources it lacks
(the version module) are copied from the source tree for the time of the run,
so the digests are those of the bytes the wheel ships.  The manifest is made by
the package's own `generate_manifest` and `save_manifest`, imported from the
staged tree (run with -S so that no installed copy is picked up instead).
The signature list names each threat model (`*.onnx`) of the package's models
directory with its SHA-256.  Both files are written atomically.
"""

import hashlib
import json
import os
import pathlib
import shutil
import sys
import tempfile


def write_atomically(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=path.parent, prefix=path.name + ".tmp-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        pathlib.Path(tmp).unlink(missing_ok=True)
        raise


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def main(staged, source):
    staged, source = pathlib.Path(staged).resolve(), pathlib.Path(source).resolve()
    engine = staged / "_engine"
    borrowed = []
    for rel in ("_engine/_version.py",):
        target = staged / rel
        if not target.exists():
            shutil.copy2(source / rel, target)
            borrowed.append(target)
    try:
        sys.path.insert(0, str(staged.parent))
        from quelora_tavrin_selfhost._engine import integrity

        manifest = integrity.generate_manifest(engine)
        missing = [p for p in integrity._MANIFEST_FILES if p not in manifest["files"]]
        written = integrity.save_manifest(manifest, engine)
    finally:
        for path in borrowed:
            path.unlink()
    models = {}
    for folder in (source / "models", staged / "models"):
        for model in sorted(folder.glob("*.onnx")) if folder.is_dir() else []:
            models.setdefault(model.name, sha256(model))
    write_atomically(engine / "models" / "model_signatures.json", json.dumps(models, indent=2) + "\n")
    print(f"integrity manifest: {written} ({len(manifest['files'])} files; absent: {', '.join(missing) or 'none'})")
    print(f"model signatures: {', '.join(models) or 'none'}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
