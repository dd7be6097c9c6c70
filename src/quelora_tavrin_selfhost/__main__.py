"""Run one module's demonstration: ``python -m quelora_tavrin_selfhost <module>``.

Extension modules cannot be started with ``python -m`` themselves, so this
launcher imports the named module and calls its ``_demo()`` function.
"""

import importlib
import sys

_MODULES = {
    "model_scorer": "quelora_tavrin_selfhost._engine.analyzers.model_scorer",
    "layer_council": "quelora_tavrin_selfhost._engine.analyzers.layer_council",
    "tavrin": "quelora_tavrin_selfhost._engine.tavrin",
    "text_layers": "quelora_tavrin_selfhost._engine.analyzers.text_layers",
    "bridge": "quelora_tavrin_selfhost._testing._bridgeprobe",
}


def tavrin_cli(argv=None):
    """The operator command: ``tavrin verify [--generate] [--strict] [--json] [--root DIR]``."""
    import argparse
    import json

    from ._engine import integrity

    parser = argparse.ArgumentParser(prog="tavrin")
    commands = parser.add_subparsers(dest="command", required=True)
    verify = commands.add_parser("verify", help="verify the installed files and models")
    verify.add_argument("--generate", action="store_true", help="write a new manifest of the files as they are")
    verify.add_argument("--strict", action="store_true", help="a missing manifest is a failure")
    verify.add_argument("--json", action="store_true", help="print the result as JSON")
    verify.add_argument("--root", help="the engine package directory (default: the installed one)")
    args = parser.parse_args(sys.argv[1:] if argv is None else argv)
    if args.generate:
        path = integrity.save_manifest(integrity.generate_manifest(args.root), args.root)
        print(f"wrote {path}")
        return 0
    result = integrity.verify_sdk_integrity(args.root, strict=args.strict)
    if args.json:
        print(json.dumps(result.to_dict(), indent=2))
    else:
        print(result.summary)
        for line in result.warnings + result.errors:
            print(line)
        for r in result.file_results:
            if not r.passed:
                print(f"{r.status}: {r.path}" + (f" ({r.error})" if r.error else ""))
    return 0 if result.passed else 1


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) != 1:
        names = ", ".join(sorted(_MODULES))
        print(f"usage: python -m quelora_tavrin_selfhost <module>   (modules: {names})", file=sys.stderr)
        return 2
    name = argv[0]
    target = _MODULES.get(name, name)
    if not target.startswith("quelora_tavrin_selfhost."):
        print(f"unknown module: {name}", file=sys.stderr)
        return 2
    module = importlib.import_module(target)
    demo = getattr(module, "_demo", None)
    if demo is None:
        print(f"{target} has no demonstration", file=sys.stderr)
        return 2
    result = demo()
    return result if isinstance(result, int) else 0


if __name__ == "__main__":
    sys.exit(main())
