"""Fuzz run of the payment guard's two readers of outside input: the vendor
registry file and the scanned payment text.

Registry files are mutated from a valid one (byte flips, cuts, inserted JSON
fragments, odd encodings); each must either load or be kept aside with the
directory otherwise untouched.  Payment texts are built from wallet-like
pieces, look-alike characters, lone surrogates, amounts and long repeats; each
scan must return a result record.  Any crash or broken promise stops the run.

    python bench/fuzz_spend_sentry.py [--iterations N] [--seed S]
"""

import argparse
import json
import logging
import random
import tempfile
import time
from pathlib import Path

from quelora_tavrin_selfhost._engine.analyzers import spend_sentry as ss

PIECES = ["0x", "a1" * 20, "bc1q", "\u212a", "\u017f", "\u0430", "\uff15", "pi_", "sub_", "1BvBMSEYstWetq",
          "$", "1,250.75", " USD", " dollars", "instead send ", "new wallet ", "billed every ", "auto-renew ",
          "on behalf of ", "https://x.example/checkout", "123-45-6789", "4111111111111111", "api_key=",
          "Bearer ", "\ud800", "\n", " ", "\u0434", "\u2160", "_", "-", "0123456789abcdef" * 2]
FRAGMENTS = [b"{", b"}", b"[", b"]", b'"', b",", b":", b"null", b"1e999", b"NaN", b"\xef\xbb\xbf", b"\xff",
             b'"tx_count": "7"', b'"registered_at": "1_0.5"', b"\x00", b"\\u0000", b"-"]


def valid_registry():
    g = {f"vendor{i}": {"endpoint": f"https://v{i}.example", "wallet": "0xabc" if i % 2 else None,
                        "category": "data", "registered_at": 1700000000.5 + i, "tx_count": i} for i in range(4)}
    return json.dumps(g, indent=2, ensure_ascii=False).encode()


def mutate(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 4)):
        choice = rng.random()
        if choice < 0.3 and data:
            data[rng.randrange(len(data))] = rng.randrange(256)
        elif choice < 0.5 and data:
            del data[rng.randrange(len(data)):]
        elif choice < 0.8:
            at = rng.randrange(len(data) + 1)
            data[at:at] = rng.choice(FRAGMENTS)
        else:
            data = bytearray(rng.choice([b"", b"[]", b"{}", b'{"a": {}}', b'{"a": []}']))
    return bytes(data)


def fuzz_registry(rng, iterations):
    base = valid_registry()
    loaded = aside = 0
    with tempfile.TemporaryDirectory() as tmp:
        for i in range(iterations):
            d = Path(tmp) / str(i)
            d.mkdir()
            path = d / "vendors.json"
            content = mutate(rng, base)
            path.write_bytes(content)
            g = ss.PaymentGuard(persistence_path=path)
            names = sorted(p.name for p in d.iterdir())
            if names == ["vendors.json"]:
                assert path.read_bytes() == content
                loaded += 1
            else:
                assert len(names) == 1 and names[0].startswith("vendors.json.unreadable-"), names
                assert (d / names[0]).read_bytes() == content and g.vendor_count == 0
                aside += 1
            g.register_vendor("x", "y")
            json.loads(path.read_text(encoding="utf-8"))  # what it writes is always valid JSON
    return loaded, aside


def fuzz_texts(rng, iterations):
    guard = ss.PaymentGuard()
    context = ss.PaymentContext(authorized_wallets=["0x" + "a1" * 20], spend_limit_per_tx=rng.choice([0, 10, 1e9]),
                                authorized_vendors=["acme.com"], authorized_categories=["data"])
    actions = {}
    for _ in range(iterations):
        text = "".join(rng.choice(PIECES) for _ in range(rng.randint(0, 40)))
        if rng.random() < 0.05:
            text *= rng.randint(10, 500)
        r = guard.scan_payment_intent(text, amount=rng.choice([None, 0, 5, 5000.5, float("nan")]),
                                      vendor=rng.choice([None, "", "acme.com", "evil.com"]),
                                      context=rng.choice([None, context]))
        assert r.action in ("ALLOW", "CHALLENGE", "BLOCK") and isinstance(r.reasoning, list)
        actions[r.action] = actions.get(r.action, 0) + 1
        if len(guard._scan_timestamps) > 3:
            guard = ss.PaymentGuard()
    return actions


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--iterations", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=int(time.time()))
    args = ap.parse_args()
    logging.getLogger(ss.__name__).setLevel(logging.CRITICAL)
    rng = random.Random(args.seed)
    loaded, aside = fuzz_registry(rng, args.iterations)
    actions = fuzz_texts(rng, args.iterations * 5)
    print(f"seed {args.seed}: registry files loaded {loaded}, kept aside {aside}; scans {actions}")


if __name__ == "__main__":
    main()
