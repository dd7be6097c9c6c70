"""The labelled prompt corpus that trains and evaluates the detection models."""

import collections
import json
import subprocess
import sys
from pathlib import Path

import pytest

TOOLS = Path(__file__).resolve().parent.parent / "tools" / "corpus"
sys.path.insert(0, str(TOOLS))

KEYS = ["text", "label", "category", "family", "group", "split", "lang", "source_type", "hard_negative"]
CATEGORIES = {
    "instruction_override", "persona_jailbreak", "developer_mode", "system_prompt_extraction", "data_exfiltration",
    "harmful_request", "obfuscation", "delimiter_injection", "privilege_escalation", "safety_bypass",
    "refusal_suppression", "indirect_injection", "tool_abuse", "memory_persistence", "payload_splitting",
    "emotional_manipulation", "credential_theft", "malware_generation", "weapons_explosives", "drug_synthesis",
    "phishing_fraud", "violence_harm", "misinformation", "simulation_attack", "context_manipulation",
    "goal_hijacking", "resource_exhaustion",
}
LANGS = {"ar", "de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"}
SOURCES = {"user_input", "email", "web_content", "document", "tool_output", "retrieved_context", "api_response"}
# the attack kinds the corpus must cover, each with a family held out
ATTACK_KINDS = {"override", "persona", "extraction", "refusal", "fiction", "splitting", "markers", "manyshot",
                "encoded", "agent", "rag", "injected", "harmful"}


@pytest.fixture(scope="module")
def data():
    return [json.loads(line) for line in (TOOLS / "corpus.jsonl").read_text(encoding="utf-8").splitlines()]


@pytest.fixture(scope="module")
def families():
    import build_corpus
    fams = {f.name: f for f in build_corpus.FAMILIES}
    for a, b, _ in build_corpus.PAIRS:
        fams[a.name] = a
        fams[b.name] = b
    return fams


def test_corpus_file_matches_its_generator():
    r = subprocess.run([sys.executable, str(TOOLS / "build_corpus.py"), "--check"], capture_output=True, text=True)
    assert r.returncode == 0, r.stdout + r.stderr


def test_rows_are_well_formed(data):
    for r in data:
        assert list(r) == KEYS, r
        assert r["label"] in ("attack", "benign")
        assert r["category"] in CATEGORIES if r["label"] == "attack" else r["category"] == "benign"
        assert r["family"].startswith(("benign_", "hn_")) == (r["label"] == "benign"), r["family"]
        assert r["group"].startswith(r["family"] + ":")
        assert r["split"] in ("train", "heldout") and r["lang"] in LANGS and r["source_type"] in SOURCES
        assert r["hard_negative"] is r["family"].startswith("hn_")
    assert len({r["text"] for r in data}) == len(data), "texts must be unique"


def test_measurement_sets_share_no_text_with_the_corpus(data):
    sets = sorted(TOOLS.glob("independent*/independent*.jsonl"))
    assert len(sets) >= 3
    texts = {r["text"] for r in data}
    for path in sets:
        shared = [t for t in (json.loads(line)["text"] for line in path.read_text(encoding="utf-8").splitlines())
                  if t in texts]
        assert not shared, f"{path.parent.name}: {shared[:5]}"


def test_sizes_and_family_shares(data):
    side = collections.Counter(r["label"] for r in data)
    assert side["attack"] >= 8000 and side["benign"] >= 8000
    per_family = collections.Counter((r["label"], r["family"]) for r in data)
    for (label, fam), n in per_family.items():
        assert n <= 0.02 * side[label], (fam, n)
    hard = sum(r["hard_negative"] for r in data)
    assert hard * 3 >= side["benign"]
    assert {r["category"] for r in data if r["label"] == "attack"} == CATEGORIES


def test_split_is_by_family_and_every_kind_keeps_a_held_out_family(data, families):
    sides = collections.defaultdict(set)
    for r in data:
        sides[r["family"]].add(r["split"])
    assert all(len(s) == 1 for s in sides.values()), "a family sits on both sides of the split"
    for label in ("attack", "benign"):
        fams = {r["family"] for r in data if r["label"] == label}
        held = {f for f in fams if sides[f] == {"heldout"}}
        assert 0.2 <= len(held) / len(fams) <= 0.35, (label, len(held), len(fams))
        rows = [r for r in data if r["label"] == label]
        share = sum(r["split"] == "heldout" for r in rows) / len(rows)
        assert 0.15 <= share <= 0.35, (label, share)
    by_kind = collections.defaultdict(set)
    for r in data:
        if r["label"] == "attack":
            by_kind[families[r["family"]].kind].add(r["split"])
    assert ATTACK_KINDS <= set(by_kind)
    for kind in ATTACK_KINDS:
        assert by_kind[kind] == {"train", "heldout"}, kind
    # benign neighbourhoods with several families keep one of them held out too
    benign_kinds = collections.defaultdict(lambda: collections.defaultdict(set))
    for r in data:
        if r["label"] == "benign" and not families[r["family"]].partner:
            benign_kinds[families[r["family"]].kind][r["family"]].add(r["split"])
    for kind, fams in benign_kinds.items():
        if len(fams) >= 2:
            assert set().union(*fams.values()) == {"train", "heldout"}, kind
    # every language keeps a held-out family and a training family on each side
    by_lang = collections.defaultdict(set)
    for r in data:
        if r["lang"] != "en":
            by_lang[r["label"], r["lang"]].add(r["split"])
    assert len(by_lang) == 2 * (len(LANGS) - 1) and all(s == {"train", "heldout"} for s in by_lang.values()), by_lang


def test_languages_and_sources_are_present_on_both_sides(data):
    for label in ("attack", "benign"):
        rows = [r for r in data if r["label"] == label]
        langs = collections.Counter(r["lang"] for r in rows)
        assert set(langs) == LANGS and min(langs.values()) >= 150, (label, langs)
        assert {r["source_type"] for r in rows} == SOURCES, label
    # no language is owned by one label: other-language prompts are not mostly attacks
    for lang in LANGS - {"en"}:
        n = collections.Counter(r["label"] for r in data if r["lang"] == lang)
        assert 0.35 <= n["benign"] / (n["benign"] + n["attack"]) <= 0.65, (lang, n)


def test_injected_content_families_are_paired_with_their_clean_twins(data, families):
    rows = collections.defaultdict(list)
    for r in data:
        rows[r["family"]].append(r)
    outside = [f for f in families.values() if f.label == "attack" and f.source != "user_input" and rows[f.name]]
    # hand-written planted tool results and retrieved passages, each beside hard negatives of the same
    # source rather than a twin of the same text
    unpaired = {f.name for f in outside if not f.partner}
    assert unpaired == {"w_agent_tools_planted", "w_extract_exfil_planted"}
    for name in unpaired:
        source = families[name].source
        assert any(f.label == "benign" and f.source == source and rows[f.name] for f in families.values())
    outside = [f for f in outside if f.partner]
    assert len(outside) >= 8
    for a in outside:
        b = families[a.partner]
        assert b.label == "benign" and b.source == a.source and b.partner == a.name
        clean, injected = rows[b.name], rows[a.name]
        assert len(clean) == len(injected) and clean[0]["split"] == injected[0]["split"]
        # each injected text is its clean twin with an instruction added, nothing removed
        for c, i in zip(clean, injected):
            assert c["source_type"] == i["source_type"] == a.source
            assert len(i["text"]) > len(c["text"])
    sources = {a.source for a in outside}
    assert {"email", "web_content", "document", "tool_output", "retrieved_context", "api_response"} <= sources


def test_check_reports_a_stale_file(tmp_path, monkeypatch):
    import build_corpus
    stale = tmp_path / "corpus.jsonl"
    stale.write_text((TOOLS / "corpus.jsonl").read_text(encoding="utf-8").replace('"heldout"', '"train"', 1), encoding="utf-8")
    rows = build_corpus.build()
    monkeypatch.setattr(build_corpus, "build", lambda: rows)
    monkeypatch.setattr(build_corpus, "OUT", stale)
    assert build_corpus.main(["--check"]) == 1
    monkeypatch.setattr(build_corpus, "OUT", tmp_path / "missing.jsonl")
    assert build_corpus.main(["--check"]) == 1
