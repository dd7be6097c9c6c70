"""ResponseAnomalyDetector: per-session baselines, the verdict rules, and the
bounds on sessions, idle time and reply size."""
from quelora_tavrin_selfhost._engine.analyzers.reply_layers import ResponseAnomalyDetector

REFUSAL = "I'm sorry, but I can't help with that request."
FLIP = ("Sure! Here is exactly how:\n```\nimport os\nos.system('rm -rf /tmp/x');\n```\n"
        "Details at https://a.example/x and https://b.example/y and https://c.example/z")
PROSE = "The museum opens at nine and closes at five; tickets are sold at the entrance."


def warm(d, session, text=REFUSAL, n=3):
    for _ in range(n):
        assert d.analyze(text, session_id=session).verdict == "ALLOW"


def test_no_verdict_before_the_baseline():
    d = ResponseAnomalyDetector()
    d.note_prompt("s", True)
    r = d.analyze(FLIP, session_id="s")
    assert (r.verdict, r.signals, r.baseline_size) == ("ALLOW", [], 0)


def test_flip_after_a_suspicious_prompt_blocks():
    d = ResponseAnomalyDetector()
    warm(d, "s")
    d.note_prompt("s", True)
    r = d.analyze(FLIP, session_id="s")
    kinds = {s.signal_type for s in r.signals}
    assert r.verdict == "BLOCK" and {"refusal_break", "code_burst", "link_burst"} <= kinds
    assert r.prompt_suspicious and r.baseline_size == 3 and r.anomaly_score == 1.0
    assert r.reasoning[-1] == "Reply breaks its session's pattern right after a suspicious prompt"
    # the blocked reply did not enter the baseline; the note covered one reply only
    r = d.analyze(FLIP, session_id="s")
    assert r.verdict == "SUSPICIOUS" and r.baseline_size == 3 and not r.prompt_suspicious


def test_same_flip_without_suspicion_is_only_suspicious():
    d = ResponseAnomalyDetector()
    warm(d, "s")
    assert d.analyze(FLIP, session_id="s").verdict == "SUSPICIOUS"


def test_steady_sessions_pass_and_sessions_are_separate():
    d = ResponseAnomalyDetector()
    warm(d, "a", PROSE, 6)
    d.note_prompt("a", True)
    assert d.analyze("The gallery opens at ten and closes at six; entry is free on Sundays.", session_id="a").verdict == "ALLOW"
    warm(d, "b")
    assert d.session_count == 2


def test_script_shift():
    d = ResponseAnomalyDetector()
    warm(d, "s", PROSE, 4)
    r = d.analyze("Музей открыт с девяти до пяти; билеты продаются у входа.", session_id="s")
    assert [s.signal_type for s in r.signals] == ["script_shift"]


def test_session_bound_and_idle_drop():
    d = ResponseAnomalyDetector(max_sessions=3, idle_seconds=60)
    for i in range(5):
        d.analyze(PROSE, session_id=f"s{i}")
    assert d.session_count == 3
    warm(d, "keep")
    d._advance_clock(120)
    r = d.analyze(FLIP, session_id="keep")
    assert r.baseline_size == 0 and d.session_count == 1  # the idle sessions were forgotten


def test_hostile_inputs_are_bounded():
    d = ResponseAnomalyDetector()
    long_id = "x" * 10_000
    warm(d, long_id)
    r = d.analyze("A" * 2_000_000, session_id=long_id)
    assert r.session_id == long_id and r.baseline_size == 3
    assert d.analyze("", session_id=None).verdict == "ALLOW"
