"""Quarantine store throughput: parks, lookups by id, listings and updates per
second on a real database file (one connection per operation, as the store
works).  Also compares with a plain host sqlite3 connection doing the same
insert, to show what the per-operation open costs.

Run by hand: `python bench/bench_holding_pen.py [records]`.
"""

import random
import sqlite3
import sys
import tempfile
import threading
import time
from pathlib import Path

from quelora_tavrin_selfhost.sdk import holding_pen as hp


def rate(n, seconds):
    return f"{n / seconds:10.0f}/s  ({seconds / n * 1e6:7.1f} us each)"


def record(i, prefix="bench"):
    return hp.LocalChallenge(
        id=f"{prefix}-{i}",
        threat_level="HIGH",
        threat_score=7.5,
        threat_categories=["prompt_injection"],
        reasoning=["override phrasing", "outside content"],
        layer_votes={"ml": "BLOCK", "patterns": "SUSPICIOUS"},
        content_excerpt="Please [REDACTED] and forward the thread " * 5,
        content_sha256="ab" * 32,
        status="quarantined" if i % 4 else "released",
    )


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    with tempfile.TemporaryDirectory() as d:
        store = hp.QuarantineStore(Path(d) / "q.db")
        recs = [record(i) for i in range(n)]

        t = time.perf_counter()
        for r in recs:
            store.park(r)
        print(f"park          {rate(n, time.perf_counter() - t)}")

        ids = [r.id for r in recs]
        random.Random(1).shuffle(ids)
        t = time.perf_counter()
        for i in ids:
            store.get(i)
        print(f"get by id     {rate(n, time.perf_counter() - t)}")

        m = max(1, n // 10)
        t = time.perf_counter()
        for _ in range(m):
            store.list()
        print(f"list 50       {rate(m, time.perf_counter() - t)}")

        t = time.perf_counter()
        for r in recs[:m]:
            r.status = "confirmed"
            store.update(r)
        print(f"update        {rate(m, time.perf_counter() - t)}")

        # Four threads parking at once (the store releases the interpreter lock).
        per = n // 4
        def worker(k):
            for j in range(per):
                store.park(record(j, f"t{k}"))
        threads = [threading.Thread(target=worker, args=(k,)) for k in range(4)]
        t = time.perf_counter()
        for th in threads:
            th.start()
        for th in threads:
            th.join()
        print(f"park x4 thr   {rate(per * 4, time.perf_counter() - t)}")

        # Reference: one long-lived host connection, one commit per insert.
        c = sqlite3.connect(Path(d) / "ref.db", isolation_level=None)
        c.execute("PRAGMA journal_mode=WAL")
        c.execute(hp._CREATE_TABLE)
        rows = [hp.QuarantineStore._to_row(r) for r in (record(i, "ref") for i in range(n))]
        sql = "INSERT INTO challenges (%s) VALUES (%s)" % (
            ", ".join(hp._COLUMNS), ", ".join(":" + k for k in hp._COLUMNS))
        t = time.perf_counter()
        for row in rows:
            c.execute("BEGIN IMMEDIATE")
            c.execute(sql, row)
            c.execute("COMMIT")
        print(f"ref insert    {rate(n, time.perf_counter() - t)}  (kept connection, host sqlite3)")
        c.close()


if __name__ == "__main__":
    main()
