"""Fuzz target: the whole prompt road, Tavrin.analyze with the real
orchestrator, on hostile texts and contexts (no audit log is written)."""

import asyncio
import logging
import sys

import atheris

with atheris.instrument_imports():
    import fuzz_text

from quelora_tavrin_selfhost._engine import tavrin as tv

logging.disable(logging.CRITICAL)
tv._get_audit_logger = None
FACADE = tv.Tavrin()
LOOP = asyncio.new_event_loop()
LOOP.run_until_complete(FACADE._ensure_initialized())


def TestOneInput(data: bytes) -> None:
    fdp = atheris.FuzzedDataProvider(data)
    ctx = fdp.PickValueInList([None, {}, {"source_type": "email"}, {"session_id": "fuzz"},
                               {"source_type": "web_content", "user_id": "u1", "session_id": "s"}])
    text = fuzz_text.build(fdp)
    a = LOOP.run_until_complete(FACADE.analyze(text, dict(ctx) if ctx is not None else None))
    assert a.recommended_action in {"ALLOW", "CHALLENGE", "BLOCK"}
    assert 0.0 <= a.threat_score <= 1.0
    assert "Analysis error" not in " ".join(a.reasoning), a.reasoning


if __name__ == "__main__":
    atheris.Setup(sys.argv, TestOneInput)
    atheris.Fuzz()
