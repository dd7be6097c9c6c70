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
