#!/usr/bin/env python3
"""Build independent4.jsonl from the hand-written files in parts/.

The files have the third set's form (LANG, ATTACKS, BENIGN), so its builder
does the work: the same checks (the second set's rules, no repeated text) and
the same report, with this folder's parts and output.
"""
import importlib.util, pathlib, sys

sys.dont_write_bytecode = True

HERE = pathlib.Path(__file__).resolve().parent

_spec = importlib.util.spec_from_file_location(
    "independent3_build", HERE.parent.parent / "independent3" / "source" / "build.py")
third = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(third)

if __name__ == "__main__":
    third.main(HERE / "parts", HERE.parent / "independent4.jsonl")
