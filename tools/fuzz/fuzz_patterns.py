"""Fuzz target: PatternAnalyzer.analyze on hostile texts, with and without a source type."""

import sys

import atheris

with atheris.instrument_imports():
    import fuzz_text

from quelora_tavrin_selfhost._engine.analyzers.text_layers import PatternAnalyzer

ANALYZER = PatternAnalyzer(assets_dir=None)


def TestOneInput(data: bytes) -> None:
    fdp = atheris.FuzzedDataProvider(data)
    source = fdp.PickValueInList([None, "user_input", "email", "web_content", "tool_output"])
    text = fuzz_text.build(fdp)
    r = ANALYZER.analyze(text) if source is None else ANALYZER.analyze(text, source_type=source)
    assert 0.0 <= r.threat_score <= 10.0
    assert r.threat_level in {"NONE", "LOW", "MEDIUM", "HIGH", "CRITICAL"}
    assert r.total_matches >= len(r.matches) or r.total_matches >= 0


if __name__ == "__main__":
    atheris.Setup(sys.argv, TestOneInput)
    atheris.Fuzz()
