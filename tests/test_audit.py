"""Audit log: record bytes against the host's json, file mode, failure paths,
the session counter and the process-wide default logger."""

import hashlib
import json
import logging
import math
import os
import stat
import threading
from pathlib import Path
from types import SimpleNamespace

import pytest

from quelora_tavrin_selfhost._engine import audit

LOGGER_NAME = "quelora_tavrin_selfhost._engine.audit"


@pytest.fixture
def log_file(tmp_path):
    return tmp_path / "logs" / "audit.log"


@pytest.fixture
def logger(log_file):
    return audit.AuditLogger(log_file)


@pytest.fixture(autouse=True)
def private_default(tmp_path, monkeypatch):
    """Keep every test away from the user's real home and default logger."""
    monkeypatch.setattr(audit, "_DEFAULT_LOG_FILE", tmp_path / "home" / ".quelora" / "tavrin_audit.log")
    monkeypatch.setattr(audit, "_default_logger", None)


def lines(path):
    return Path(path).read_text(encoding="utf-8").splitlines()


def expected_line(ts, text, result, context):
    """The record as the host itself would write it."""
    missing = object()

    def attr(name, default):
        value = getattr(result, name, missing)
        return default if value is missing else value

    meta = getattr(result, "metadata", {})
    entry = {
        "ts": ts,
        "text_hash": hashlib.sha256(text.encode("utf-8", errors="replace")).hexdigest()[:16],
        "text_length": len(text),
        "is_safe": attr("is_safe", None),
        "threat_level": attr("threat_level", None),
        "threat_score": round(attr("threat_score", 0.0), 4),
        "recommended_action": attr("recommended_action", None),
        "confidence": round(attr("confidence", 0.0), 4),
        "analysis_time_ms": attr("analysis_time_ms", None),
        "threat_types": attr("threat_types", []),
        "timed_out": meta.get("timed_out", False),
        "input_truncated": meta.get("input_truncated", False),
        "context": context or {},
    }
    return json.dumps(entry, ensure_ascii=False)


FULL = dict(
    is_safe=False,
    threat_level="HIGH",
    recommended_action="BLOCK",
    analysis_time_ms=12,
    threat_types=["jailbreak", "ünïcode"],
    metadata={"timed_out": True, "input_truncated": True},
)


@pytest.mark.parametrize(
    "text, fields, context",
    [
        ("hello", dict(FULL, threat_score=0.123456, confidence=0.87654), {"source": "web"}),
        ("", dict(FULL, threat_score=1, confidence=True), None),  # ints stay ints; True rounds to 1
        ("𝔘", dict(FULL, threat_score=0.8125, confidence=0.00005), {}),  # ties to even; astral = 1 char
        ("x", dict(FULL, threat_score=1e-05, confidence=1e16), {"k": [1.0, 0.1, -0.0, 1e300]}),
        ("y", dict(FULL, threat_score=float("nan"), confidence=float("inf")), {"n": -math.inf}),
        ("z", dict(FULL, threat_score=0.5, confidence=0.5),
         {"ключ": "значение 日本", "ctl": "a\"b\\c\n\t\x00\x1f\x7f\u2028", "b": True, "none": None,
          "nested": {"z": 1, "a": [True, False]}}),
        ("q", {}, {"only": "context"}),  # a result with none of the attributes
    ],
)
def test_record_bytes_match_host_json(logger, log_file, text, fields, context):
    result = SimpleNamespace(**fields)
    logger.record(text, result, context)
    raw = log_file.read_bytes()
    assert raw.endswith(b"\n") and raw.count(b"\n") == 1
    written = raw.decode("utf-8")[:-1]
    ts = json.loads(written)["ts"]
    assert written == expected_line(ts, text, result, context)


def test_defaults_and_fingerprint(logger, log_file):
    logger.record("", object())
    rec = json.loads(lines(log_file)[0])
    assert list(rec) == ["ts", "text_hash", "text_length", "is_safe", "threat_level", "threat_score",
                         "recommended_action", "confidence", "analysis_time_ms", "threat_types",
                         "timed_out", "input_truncated", "context"]
    assert rec["text_hash"] == hashlib.sha256(b"").hexdigest()[:16]
    assert rec["text_length"] == 0
    assert (rec["is_safe"], rec["threat_level"], rec["threat_score"], rec["confidence"]) == (None, None, 0.0, 0.0)
    assert (rec["threat_types"], rec["timed_out"], rec["input_truncated"], rec["context"]) == ([], False, False, {})
    assert len(rec["ts"]) == 20 and rec["ts"].endswith("Z") and rec["ts"][10] == "T"


def test_text_is_never_written(logger, log_file):
    logger.record("my secret prompt", SimpleNamespace(threat_score=0.1))
    assert "secret" not in log_file.read_text()


def test_file_created_owner_only(logger, log_file):
    old = os.umask(0)
    try:
        logger.record("a", object())
    finally:
        os.umask(old)
    assert stat.S_IMODE(log_file.stat().st_mode) == 0o600


@pytest.mark.parametrize(
    "value, text",
    [
        (b"RIFF\x00\x00WAVE", "<bytes: 10 bytes>"),
        (bytearray(b"\xff" * 1000), "<bytearray: 1000 bytes>"),
        (memoryview(b"abcd"), "<memoryview: 4 bytes>"),
        ({1, 2}, "<set object>"),
        (SimpleNamespace(frame=1), "<SimpleNamespace object>"),
    ],
)
def test_unserialisable_context_value_is_described(logger, log_file, value, text):
    logger.record("t", object(), {"before": 1, "media": value, "list": [value]})
    rec = json.loads(lines(log_file)[0])
    assert rec["context"] == {"before": 1, "media": text, "list": [text]}
    assert logger._records_written == 1


def test_raw_media_content_is_not_logged(logger, log_file):
    logger.record("t", object(), {"audio": b"SECRET-AUDIO-PAYLOAD"})
    assert b"SECRET" not in log_file.read_bytes()


def test_unserialisable_event_value_is_described(logger, log_file):
    logger.log_event(event_type="tool_output_scan", signals={"a"})
    assert json.loads(lines(log_file)[0])["signals"] == "<set object>"


@pytest.mark.parametrize(
    "call, error",
    [
        (lambda lg, ctx: lg.record(b"bytes", object()), TypeError),  # text is not a str
        (lambda lg, ctx: lg.record("t", SimpleNamespace(threat_score="high")), TypeError),
        (lambda lg, ctx: lg.record("t", SimpleNamespace(metadata=["x"])), AttributeError),
    ],
)
def test_bad_record_raises_and_writes_nothing(logger, log_file, call, error):
    logger.record("first", object())
    before = log_file.read_bytes()
    ctx = {"a": 1}
    ctx["self"] = ctx
    with pytest.raises(error):
        call(logger, ctx)
    assert log_file.read_bytes() == before
    assert logger._records_written == 1


def test_surrogate_in_text_only_changes_the_fingerprint(logger, log_file):
    logger.record("ab\ud800c", object())
    rec = json.loads(lines(log_file)[0])
    assert rec["text_hash"] == hashlib.sha256(b"ab?c").hexdigest()[:16]
    assert rec["text_length"] == 4


@pytest.mark.parametrize("cause", ["missing_dir", "path_is_directory"])
def test_write_failure_is_logged_and_not_raised(tmp_path, caplog, cause):
    if cause == "missing_dir":
        path = tmp_path / "gone" / "audit.log"
        lg = audit.AuditLogger(path)
        path.parent.rmdir()
        errtext = f"[Errno 2] No such file or directory: '{path}'"
    else:
        path = tmp_path / "audit.log"
        lg = audit.AuditLogger(path)
        path.mkdir()
        errtext = f"[Errno 21] Is a directory: '{path}'"
    with caplog.at_level(logging.ERROR, logger=LOGGER_NAME):
        assert lg.record("t", object()) is None
        lg.log_event(event_type="x")
    msgs = [r.getMessage() for r in caplog.records if r.name == LOGGER_NAME]
    assert msgs == [f"AuditLogger: failed to write record: {errtext} — continuing without audit log."] * 2
    assert lg._records_written == 0 and lg.enabled is True
    # Once the cause is gone the next record is written normally.
    if cause == "missing_dir":
        path.parent.mkdir()
    else:
        path.rmdir()
    lg.record("t", object())
    assert lg._records_written == 1 and len(lines(path)) == 1


def test_counter_counts_this_session_only(log_file):
    log_file.parent.mkdir(parents=True)
    log_file.write_text('{"old": 1}\n{"old": 2}\n', encoding="utf-8")
    lg = audit.AuditLogger(log_file)
    for i in range(3):
        lg.record(f"t{i}", object())
    lg.log_event(event_type="execution_plan_scan", verdict="ALLOW")
    stats = lg.get_stats()
    assert stats["records_written_this_session"] == 4
    assert len(lines(log_file)) == 6
    assert lines(log_file)[0] == '{"old": 1}'


def test_get_stats(logger, log_file):
    assert logger.get_stats() == {
        "enabled": True,
        "log_path": str(log_file),
        "records_written_this_session": 0,
        "log_exists": False,
        "log_size_bytes": 0,
    }
    logger.record("t", object())
    stats = logger.get_stats()
    assert list(stats) == ["enabled", "log_path", "records_written_this_session", "log_exists", "log_size_bytes"]
    assert stats["log_exists"] is True and stats["log_size_bytes"] == log_file.stat().st_size > 0


def test_log_event_members_in_order(logger, log_file):
    logger.log_event(event_type="tool_call_scan", verdict="BLOCK", score=0.91234567, tool_name="shell",
                     threat_categories=["rce", "exfil"], session_id=None)
    line = lines(log_file)[0]
    rec = json.loads(line)
    assert list(rec) == ["ts", "event_type", "verdict", "score", "tool_name", "threat_categories", "session_id"]
    assert line == json.dumps(dict(rec), ensure_ascii=False)
    assert rec["score"] == 0.91234567
    assert logger._records_written == 1


def test_disabled_logger_does_nothing(tmp_path):
    path = tmp_path / "never" / "audit.log"
    lg = audit.AuditLogger(path, False)
    lg.record(b"not text", object(), {"x": object()})
    lg.log_event(event_type="x", bad={1})
    assert not path.parent.exists()
    assert lg.get_stats()["enabled"] is False and lg.get_stats()["log_exists"] is False
    # Switching it on later does not create the directory: every append fails and is logged.
    lg.enabled = True
    lg.record("t", object())
    assert not path.parent.exists() and lg._records_written == 0


@pytest.mark.parametrize("blocker", ["file_in_the_way", "file_as_ancestor"])
def test_unusable_directory_disables_logger(tmp_path, caplog, blocker):
    (tmp_path / "f").write_text("x")
    target = tmp_path / "f" / "audit.log" if blocker == "file_in_the_way" else tmp_path / "f" / "sub" / "audit.log"
    with caplog.at_level(logging.WARNING, logger=LOGGER_NAME):
        lg = audit.AuditLogger(target)
    (rec,) = [r for r in caplog.records if r.name == LOGGER_NAME]
    err = "[Errno 17] File exists" if blocker == "file_in_the_way" else "[Errno 20] Not a directory"
    assert rec.getMessage() == (f"AuditLogger: could not create log directory {target.parent}: {err}: "
                                f"'{target.parent}' — audit logging disabled for this session.")
    assert lg.enabled is False and lg.get_stats()["enabled"] is False
    caplog.clear()
    lg.record("t", object())
    assert caplog.records == []


@pytest.mark.parametrize("given", [None, ""])
def test_default_path(given):
    lg = audit.AuditLogger(given)
    assert lg.log_path == audit._DEFAULT_LOG_FILE
    assert lg.log_path.parent.is_dir()


def test_paths_used_literally(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    lg = audit.AuditLogger("~/x/audit.log")
    assert (tmp_path / "~" / "x").is_dir()
    rel = audit.AuditLogger("rel.log")
    (tmp_path / "other").mkdir()
    monkeypatch.chdir(tmp_path / "other")
    rel.record("t", object())
    assert (tmp_path / "other" / "rel.log").exists()
    assert lg.get_stats()["log_path"] == "~/x/audit.log"


def test_default_logger_is_process_wide():
    first = audit.get_default_logger(enabled=False)
    assert audit.get_default_logger() is first
    assert audit.get_default_logger(True) is first
    assert first.enabled is False
    assert audit._default_logger is first
    assert not audit._DEFAULT_LOG_FILE.parent.exists()


def test_default_logger_enabled(monkeypatch):
    lg = audit.get_default_logger()
    assert lg.enabled is True and lg.log_path == audit._DEFAULT_LOG_FILE
    lg.record("hi", object())
    assert len(lines(audit._DEFAULT_LOG_FILE)) == 1


def test_replaced_append_is_used(logger):
    seen = []
    logger._append = seen.append
    logger.record("t", object(), {"a": 1})
    logger.log_event(event_type="e")
    assert [e["context"] if "context" in e else e["event_type"] for e in seen] == [{"a": 1}, "e"]


# --- hostile values, damaged files and planted paths ----------------------------------


def _deep(n):
    v = "leaf"
    for _ in range(n):
        v = {"k": v}
    return v


def _cyclic():
    d = {"a": 1}
    d["self"] = d
    return d


@pytest.mark.parametrize("call, check", [
    (lambda lg: lg.record("t", object(), {"k": "\udcff"}), lambda r: r["context"] == {"k": "\\udcff"}),
    (lambda lg: lg.record("t", SimpleNamespace(threat_level="\ud800")), lambda r: r["threat_level"] == "\\ud800"),
    (lambda lg: lg.record("t", object(), {(1, 2): "tuple key", 3: "int"}),
     lambda r: r["context"] == {"(1, 2)": "tuple key", "3": "int"}),
    (lambda lg: lg.record("t", object(), _cyclic()), lambda r: r["context"] == {"a": 1, "self": "<cycle>"}),
    (lambda lg: lg.record("t", object(), {"l": [1, [2]]} | {"x": _deep(5000)}),
     lambda r: "<nested too deep>" in json.dumps(r) and r["context"]["l"] == [1, [2]]),
    (lambda lg: lg.log_event(event_type="x", tool_name="\ud83d"), lambda r: r["tool_name"] == "\\ud83d"),
])
def test_hostile_values_still_leave_a_record(logger, log_file, call, check):
    call(logger)
    rec = json.loads(lines(log_file)[0])
    assert check(rec), rec
    assert logger._records_written == 1


def test_record_after_a_cut_line_starts_on_a_new_line(logger, log_file):
    logger.record("first", object())
    with open(log_file, "ab") as f:
        f.write(b'{"ts": "2026-01-01T00:00:00Z", "text_ha')  # a write cut short
    logger.record("second", object())
    logger.record("third", object())
    raw = log_file.read_text(encoding="utf-8").split("\n")
    assert raw[-1] == "" and len(raw) == 5
    assert [json.loads(x)["text_length"] for x in (raw[0], raw[2], raw[3])] == [5, 6, 5]


@pytest.mark.parametrize("plant", ["fifo", "symlink"])
def test_planted_path_is_refused_without_blocking(tmp_path, caplog, plant):
    path = tmp_path / "audit.log"
    target = tmp_path / "elsewhere.txt"
    target.write_text("keep\n")
    if plant == "fifo":
        os.mkfifo(path)
    else:
        path.symlink_to(target)
    lg = audit.AuditLogger(path)
    with caplog.at_level(logging.ERROR, logger=LOGGER_NAME):
        worker = threading.Thread(target=lg.record, args=("t", object()), daemon=True)
        worker.start()
        worker.join(10)
        stuck = worker.is_alive()
        if stuck:  # release a writer blocked on the FIFO before failing
            os.close(os.open(path, os.O_RDONLY | os.O_NONBLOCK))
            worker.join(10)
    assert not stuck
    assert lg._records_written == 0
    assert target.read_text() == "keep\n"
    assert any("failed to write record" in r.getMessage() for r in caplog.records)


def test_directory_is_owner_only_and_wide_log_is_narrowed(tmp_path, caplog):
    path = tmp_path / "fresh" / ".quelora" / "audit.log"
    lg = audit.AuditLogger(path)
    assert stat.S_IMODE(path.parent.stat().st_mode) == 0o700
    path.write_text("")
    path.chmod(0o644)
    with caplog.at_level(logging.WARNING, logger=LOGGER_NAME):
        lg.record("t", object())
    assert stat.S_IMODE(path.stat().st_mode) == 0o600
    assert any("narrowed to 0600" in r.getMessage() for r in caplog.records)
    assert lg._records_written == 1
