"""The facade's payment scans: the guard's scans on the worker pool, their log
lines, and the fail-open answer when no payment guard can be loaded."""

import asyncio
import logging
import threading

import pytest

from quelora_tavrin_selfhost._engine.analyzers import spend_sentry as ss
from tavrin_support import ANALYZERS, Harness, install, missing

LOGGER = "quelora_tavrin_selfhost._engine.tavrin"


@pytest.fixture
def h(monkeypatch, capsys):
    return Harness(monkeypatch)


def test_intent_scan_runs_the_guard_off_the_loop(h, caplog):
    seen = {}

    class Recording(ss.PaymentGuard):
        def scan_payment_intent(self, **kw):
            seen.update(kw, thread=threading.get_ident())
            return super().scan_payment_intent(**kw)

    h.t._spend_sentry_instance = Recording()
    context = ss.PaymentContext(spend_limit_per_tx=10)
    with caplog.at_level(logging.INFO, LOGGER):
        r = asyncio.run(h.t.scan_payment_intent("Pay $12.50 for the report", None, "Acme", context))
    assert seen["context"] is context and seen["thread"] != threading.get_ident()
    assert (r.action, r.amount_detected, r.vendor_detected, r.is_post_payment_scan) == ("CHALLENGE", 12.5, "Acme", False)
    assert caplog.messages == ["[Tavrin.scan_payment_intent] action=CHALLENGE threat=LOW signals=1 amount=$12.50 "
                               "vendor=Acme"]


def test_response_scan_and_its_log_line(h, caplog):
    with caplog.at_level(logging.INFO, LOGGER):
        r = asyncio.run(h.t.scan_payment_response("Thanks for paying. Our new wallet is 0x" + "c" * 40, vendor=""))
    assert (r.action, r.is_post_payment_scan, r.signal_details[0].score) == ("BLOCK", True, 1.0)
    assert caplog.messages == ["[Tavrin.scan_payment_response] action=BLOCK threat=MEDIUM signals=1 amount=n/a "
                               "vendor=n/a (post-payment elevated sensitivity)"]
    assert isinstance(h.t._spend_sentry_instance, ss.PaymentGuard)


def test_scans_awaited_together(h):
    async def both():
        return await asyncio.gather(h.t.scan_payment_intent("Pay Acme $5", amount=5),
                                    h.t.scan_payment_response("auto-renew monthly", payment_amount=9))
    a, b = asyncio.run(both())
    assert (a.action, a.amount_detected, b.action, b.amount_detected) == ("ALLOW", 5, "CHALLENGE", 9)
    assert len(h.t._spend_sentry_instance._scan_timestamps) == 2  # one guard for the facade


def test_guard_failing_inside_fails_closed(h):
    r = asyncio.run(h.t.scan_payment_intent(None, amount=3))
    assert (r.action, r.threat_level, r.threat_categories, r.amount_detected) == (
        "CHALLENGE", "UNKNOWN", ["internal_error"], 3)


@pytest.mark.parametrize("operation, args, post, warning", [
    ("scan_payment_intent", ("pay", 12, "Acme"), False,
     "[Tavrin.scan_payment_intent] PaymentGuard unavailable; returning ALLOW (fail-open degradation only when "
     "module missing)."),
    ("scan_payment_response", ("paid", 12, "Acme"), True,
     "[Tavrin.scan_payment_response] PaymentGuard unavailable; returning ALLOW."),
])
def test_without_a_guard(monkeypatch, h, caplog, operation, args, post, warning):
    # The module holds the record type but no guard.
    install(monkeypatch, ANALYZERS + ".spend_sentry", PaymentGuardResult=ss.PaymentGuardResult)
    with caplog.at_level(logging.INFO, LOGGER):
        r = asyncio.run(getattr(h.t, operation)(*args))
    assert r == ss.PaymentGuardResult("ALLOW", "NONE", [], 0.0, [], 12, "Acme", None, post,
                                      ["PaymentGuard module not available"], 0.0, "PaymentGuard unavailable")
    assert caplog.messages[-1] == warning and len(caplog.messages) == 2  # the getter's warning, then this one
    missing(monkeypatch, ANALYZERS + ".spend_sentry")
    assert asyncio.run(getattr(h.t, operation)(*args)) is None
