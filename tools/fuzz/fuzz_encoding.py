"""Fuzz target: EncodingDetector.scan on hostile texts."""

import sys

import atheris

with atheris.instrument_imports():
    import fuzz_text

from quelora_tavrin_selfhost._engine.analyzers.encoding_layer import EncodingDetector

DETECTOR = EncodingDetector()
LEVELS = {"NONE", "LOW", "MEDIUM", "HIGH", "CRITICAL"}


def TestOneInput(data: bytes) -> None:
    text = fuzz_text.build(atheris.FuzzedDataProvider(data))
    r = DETECTOR.scan(text)
    assert r.threat_level in LEVELS and r.action in {"ALLOW", "CHALLENGE", "BLOCK"}
    assert 0.0 <= r.confidence <= 1.0
    assert isinstance(r.decoded_text, str) and len(r.decoded_text) <= 65536 * 4
    assert not r.requires_reanalysis or r.encodings_detected


if __name__ == "__main__":
    atheris.Setup(sys.argv, TestOneInput)
    atheris.Fuzz()
