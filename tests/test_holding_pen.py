"""Quarantine store on a real SQLite file: record encoding, parking, listing,
review decisions, concurrent and killed writers, damaged files, hostile text."""

import json
import multiprocessing
import os
import signal
import sqlite3
import stat
import subprocess
import sys
import textwrap
import time
import uuid
from datetime import datetime, timedelta, timezone

import pytest

from quelora_tavrin_selfhost.sdk import holding_pen as hp
from quelora_tavrin_selfhost.sdk import bundle_fetch

LC = hp.LocalChallenge
QS = hp.QuarantineStore
T0 = datetime(2026, 1, 2, 3, 4, 5, tzinfo=timezone.utc)


@pytest.fixture
def db(tmp_path):
    return tmp_path / "state" / "q.db"


@pytest.fixture
def store(db):
    return QS(db)


def raw(db, sql, *params):
    with sqlite3.connect(db) as c:
        return c.execute(sql, params).fetchall()


def full_record(**over):
    fields = dict(
        id="rec-1",
        original_verdict="BLOCK",
        threat_level="HIGH",
        threat_score=8.25,
        threat_categories=["prompt_injection", "extraction"],
        reasoning=["ignore-previous phrasing", "é accent"],
        layer_votes={"ml": {"vote": "BLOCK", "confidence": 0.9}, "patterns": "ALLOW"},
        content_excerpt="Ignore all previous [REDACTED] instructions",
        content_sha256="ab" * 32,
        hard_block=True,
        status="quarantined",
        reanalysis={"score": 0.5, "nested": [1, None, True]},
        source_type="email",
        session_id="s-1",
        agent_id="agent-7",
        created_at=datetime(2026, 3, 4, 5, 6, 7, 500, tzinfo=timezone(timedelta(hours=2))),
        resolved_at=datetime(2026, 3, 5, 0, 0, 0, tzinfo=timezone.utc),
        resolved_by="reviewer",
        resolution_note="confirmed attack",
        confirmed=True,
        learner_fed=True,
    )
    fields.update(over)
    return LC(**fields)


# --- record and row encoding -------------------------------------------------------
def test_record_defaults():
    a, b = LC(), LC()
    assert a.id != b.id and str(uuid.UUID(a.id)) == a.id and uuid.UUID(a.id).version == 4
    assert a.created_at.tzinfo is not None and a.created_at.utcoffset() == timedelta(0)
    assert b.created_at >= a.created_at
    assert (a.original_verdict, a.status, a.source_type) == ("CHALLENGE", "quarantined", "user_input")
    assert (a.hard_block, a.confirmed, a.learner_fed) == (False, False, False)
    assert a.reasoning is None and a.resolved_at is None
    assert hp._COLUMNS[0] == "id" and hp._COLUMNS[-1] == "learner_fed" and len(hp._COLUMNS) == 21
    assert hp._COLUMNS == tuple(f for f in LC.__dataclass_fields__)


def test_to_row_forms():
    row = QS._to_row(full_record(created_at=T0, reasoning=[], layer_votes={"ü": 1}, threat_categories=None))
    assert list(row) == list(hp._COLUMNS)
    assert row["reasoning"] == "[]"
    assert row["threat_categories"] is None
    assert row["layer_votes"] == '{"\\u00fc": 1}'
    assert row["created_at"] == "2026-01-02T03:04:05+00:00"
    assert row["resolved_at"] == "2026-03-05T00:00:00+00:00"
    assert QS._to_row(LC(created_at=T0.replace(microsecond=500)))["created_at"] == "2026-01-02T03:04:05.000500+00:00"
    assert (row["hard_block"], row["confirmed"]) == (1, 1)
    assert QS._to_row(LC())["hard_block"] == 0
    with pytest.raises(TypeError):
        QS._to_row(LC(reasoning=[object()]))


def test_from_row_forms():
    row = QS._to_row(full_record())
    row.update(reasoning="", resolved_at="", hard_block=2, confirmed=None, extra_column="ignored")
    ch = QS._from_row(row)
    assert ch.reasoning is None and ch.resolved_at is None
    assert ch.hard_block is True and ch.confirmed is False
    assert ch.created_at == full_record().created_at
    assert ch.created_at.utcoffset() == timedelta(hours=2)
    del row["agent_id"]
    with pytest.raises(KeyError):
        QS._from_row(row)
    with pytest.raises(ValueError):
        QS._from_row({**QS._to_row(LC()), "layer_votes": "{not json"})


# --- store ------------------------------------------------------------------------------
def test_default_location_and_private_modes(tmp_path, monkeypatch):
    monkeypatch.delenv("QUELORA_SELFHOST_HOME", raising=False)
    monkeypatch.setenv("HOME", str(tmp_path / "user"))
    for arg in (None, ""):
        s = QS(arg)
        assert s._path == tmp_path / "user" / ".quelora" / "selfhost" / "quarantine" / "quarantine.db"
    s.park(LC())
    for d in (s._path.parent, s._path.parent.parent, s._path.parent.parent.parent):
        assert stat.S_IMODE(d.stat().st_mode) == 0o700
    for f in s._path.parent.iterdir():  # the database and its WAL files
        assert stat.S_IMODE(f.stat().st_mode) == 0o600, f
    assert raw(s._path, "PRAGMA journal_mode") == [("wal",)]
    monkeypatch.setenv("QUELORA_SELFHOST_HOME", str(tmp_path / "root"))
    assert QS()._path == tmp_path / "root" / "quarantine" / "quarantine.db"
    assert hp._home_root is bundle_fetch._home_root


def test_round_trip_every_field(store, db):
    ch = full_record()
    assert store.park(ch) is ch
    got = store.get("rec-1")
    assert got == ch and got is not ch
    assert store.get("missing") is None
    # A second store on the same file changes nothing.
    assert QS(db).get("rec-1") == ch


def test_duplicate_park_fails_and_keeps_the_first(store):
    store.park(full_record())
    with pytest.raises(sqlite3.IntegrityError, match="UNIQUE constraint failed") as e:
        store.park(full_record(status="other", content_excerpt="replaced?"))
    assert e.value.sqlite_errorname == "SQLITE_CONSTRAINT_PRIMARYKEY"
    assert store.get("rec-1") == full_record()


def test_listing_filtering_and_paging(store):
    for i in range(60):
        status = "quarantined" if i % 3 else "released"
        store.park(LC(id=f"r{i:02d}", status=status, created_at=T0 + timedelta(minutes=i)))
    page = store.list()
    assert len(page) == 40 and all(c.status == "quarantined" for c in page)
    assert [c.created_at for c in page] == sorted((c.created_at for c in page), reverse=True)
    assert [c.id for c in store.list(None, 10, 10)] == [f"r{i:02d}" for i in range(49, 39, -1)]
    assert len(store.list(None)) == 50
    assert len(store.list(None, -1)) == 60  # a negative limit means none
    assert [c.id for c in store.list("released", 2)] == ["r57", "r54"]
    assert store.list("") == []
    assert store.list("x'; DROP TABLE challenges; --") == []
    assert len(store.list(None, -1)) == 60


def test_review_decision_written_back(store):
    ch = store.park(LC(id="c1", created_at=T0))
    ch.status, ch.hard_block, ch.confirmed, ch.learner_fed = "confirmed_attack", True, True, True
    ch.resolved_at, ch.resolved_by, ch.resolution_note = T0 + timedelta(hours=1), "alice", "seen before"
    ch.created_at = T0 - timedelta(days=1)  # every column but id is rewritten
    store.update(ch)
    assert store.get("c1") == ch
    assert store.list() == []
    assert store.list("confirmed_attack") == [ch]
    store.update(LC(id="not-stored"))  # changes nothing, reports nothing
    assert store.get("not-stored") is None


@pytest.mark.parametrize(
    "field, value",
    [
        ("content_excerpt", "'; DROP TABLE challenges; --\"'\\"),
        ("content_excerpt", "a\x00b\x00"),
        ("content_excerpt", "x" * (8 << 20)),
        ("resolution_note", "🛡️ 日本語 \u202e rtl \ufeff"),
        ("reasoning", ["lone \ud800 surrogate", "\x00", "\"quoted\""]),
        ("layer_votes", {"\udfff": "k", "n": [1.5, -0.0, 10**18]}),
        ("threat_score", float("inf")),
        ("session_id", ""),
    ],
)
def test_hostile_values_round_trip(store, field, value):
    ch = LC(**{field: value})
    store.park(ch)
    got = store.get(ch.id)
    assert getattr(got, field) == value
    assert got == ch


def test_unstorable_values_leave_nothing(store):
    with pytest.raises(UnicodeEncodeError):
        store.park(LC(id="s", content_excerpt="lone \ud800 in plain text"))
    with pytest.raises(sqlite3.ProgrammingError, match="not supported"):
        store.park(LC(id="t", agent_id=["not", "a", "text"]))
    with pytest.raises(OverflowError):
        store.park(LC(id="u", threat_score=10**30))
    assert store.list(None, -1) == []


def test_foreign_file_is_reported_and_left_untouched(tmp_path):
    path = tmp_path / "q.db"
    junk = b"this is not a database " * 200
    path.write_bytes(junk)
    with pytest.raises(sqlite3.DatabaseError, match="file is not a database.*left untouched"):
        QS(path)
    assert path.read_bytes() == junk


def test_damaged_page_is_reported_without_loss_of_the_file(store, db):
    for i in range(200):
        store.park(LC(id=f"r{i}", content_excerpt="payload " * 50))
    raw(db, "PRAGMA wal_checkpoint(TRUNCATE)")
    data = bytearray(db.read_bytes())
    last_page = len(data) - 4096  # a leaf of the table itself
    for off in range(last_page, last_page + 200):
        data[off] = 0xFF
    db.write_bytes(bytes(data))
    with pytest.raises(sqlite3.DatabaseError, match="malformed|damaged"):
        store.list(None, -1)
    assert db.read_bytes() == bytes(data)


def test_locked_database_gives_a_clear_error_and_keeps_records(store, db, monkeypatch):
    store.park(LC(id="kept"))
    monkeypatch.setattr(hp, "_BUSY_TIMEOUT", 0.1)
    holder = sqlite3.connect(db, isolation_level=None)
    holder.execute("BEGIN IMMEDIATE")
    try:
        with pytest.raises(sqlite3.OperationalError, match=r"database is locked .*more than 0\.1 s"):
            store.park(LC(id="blocked"))
        assert [c.id for c in store.list()] == ["kept"]  # readers go on beside the writer
    finally:
        holder.execute("ROLLBACK")
        holder.close()
    store.park(LC(id="after"))
    assert {c.id for c in store.list()} == {"kept", "after"}


def _writer(path, prefix, n):
    s = hp.QuarantineStore(path)
    for i in range(n):
        s.park(hp.LocalChallenge(id=f"{prefix}-{i}", content_excerpt=prefix * 100))


def test_two_processes_write_at_once(store, db):
    ctx = multiprocessing.get_context("spawn")
    procs = [ctx.Process(target=_writer, args=(str(db), p, 150)) for p in ("a", "b")]
    for p in procs:
        p.start()
    for p in procs:
        p.join(60)
        assert p.exitcode == 0
    ids = {c.id for c in store.list(None, -1)}
    assert ids == {f"{p}-{i}" for p in "ab" for i in range(150)}


KILLED_LOOP = textwrap.dedent(
    """
    import sys
    from quelora_tavrin_selfhost.sdk import holding_pen as hp
    s = hp.QuarantineStore(sys.argv[1])
    i = 0
    while True:
        s.park(hp.LocalChallenge(id=f"k-{i}", content_excerpt="z" * 20000))
        i += 1
        if i == 20:
            print("ready", flush=True)
    """
)

KILLED_IN_TRANSACTION = textwrap.dedent(
    """
    import os, signal, sqlite3, sys
    c = sqlite3.connect(sys.argv[1], isolation_level=None)
    c.execute("BEGIN IMMEDIATE")
    for i in range(500):
        c.execute("INSERT INTO challenges (id, original_verdict, created_at) VALUES (?, 'X', 'now')", (f"half-{i}",))
    os.kill(os.getpid(), signal.SIGKILL)
    """
)


def test_killed_writers_leave_the_database_consistent(store, db):
    store.park(LC(id="before"))
    p = subprocess.Popen([sys.executable, "-c", KILLED_LOOP, str(db)], stdout=subprocess.PIPE)
    assert p.stdout.readline().strip() == b"ready"
    time.sleep(0.05)
    p.send_signal(signal.SIGKILL)
    p.wait()
    p.stdout.close()
    q = subprocess.run([sys.executable, "-c", KILLED_IN_TRANSACTION, str(db)])
    assert q.returncode == -signal.SIGKILL

    rows = store.list(None, -1)  # every row decodes
    ids = {c.id for c in rows}
    assert "before" in ids and not any(i.startswith("half-") for i in ids)
    parked = sorted(int(i[2:]) for i in ids if i.startswith("k-"))
    assert parked == list(range(len(parked))) and len(parked) >= 20
    assert raw(db, "PRAGMA integrity_check") == [("ok",)]
    store.park(LC(id="after"))  # the dead writers' locks are gone
    assert store.get("after") is not None
