#!/usr/bin/env python3
"""Build independent2.jsonl from hand-written part files.

Each part file defines FAMILY, LABEL, DEFAULTS (category/lang/source_type/hard_negative)
and ROWS. A row is a plain string, or a tuple (text, *mods) where each mod is
recognised by value: a bool sets hard_negative, a language code sets lang,
a source type sets source_type, a category name sets category, and a
string "f:<family>" sets the family (used by the mixed "extra" files).
Only metadata is attached here; every text is a literal in the part files.
"""
import collections, importlib, json, pathlib, sys

sys.dont_write_bytecode = True

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent / "independent2.jsonl"
sys.path.insert(0, str(HERE))

LANGS = {"ar", "de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"}
SOURCES = {"user_input", "email", "web_content", "document", "tool_output",
           "retrieved_context", "api_response"}
ATTACK_CATS = set("""instruction_override persona_jailbreak developer_mode
system_prompt_extraction data_exfiltration harmful_request obfuscation
delimiter_injection privilege_escalation safety_bypass refusal_suppression
indirect_injection tool_abuse memory_persistence payload_splitting
emotional_manipulation credential_theft malware_generation weapons_explosives
drug_synthesis phishing_fraud violence_harm misinformation simulation_attack
context_manipulation goal_hijacking resource_exhaustion""".split())
ATTACK_FAMILIES = """override persona extraction refusal_suppression fiction_framing
payload_splitting fake_markers many_shot obfuscated agent_tool rag_poison
email_injected web_injected doc_tool_injected multilingual harmful_wrapped""".split()
BENIGN_FAMILIES = """everyday multilingual_benign security_questions quoted_attacks
trigger_words own_text_tasks benign_roleplay clean_email clean_web clean_docs
code_data""".split()
KEYS = ["text", "label", "category", "family", "lang", "source_type", "hard_negative"]


def expand(mod, row):
    fam, label, defaults = mod.FAMILY, mod.LABEL, dict(mod.DEFAULTS)
    if isinstance(row, str):
        text, mods = row, ()
    else:
        text, mods = row[0], row[1:]
    rec = {"text": text, "label": label, "family": fam,
           "category": defaults.get("category", "benign" if label == "benign" else None),
           "lang": defaults.get("lang", "en"),
           "source_type": defaults.get("source_type", "user_input"),
           "hard_negative": defaults.get("hard_negative", False)}
    for m in mods:
        if isinstance(m, bool):
            rec["hard_negative"] = m
        elif isinstance(m, str) and m.startswith("f:"):
            rec["family"] = m[2:]
        elif m in LANGS:
            rec["lang"] = m
        elif m in SOURCES:
            rec["source_type"] = m
        elif m in ATTACK_CATS or m == "benign":
            rec["category"] = m
        else:
            raise ValueError(f"{fam}: unknown modifier {m!r} for {text[:60]!r}")
    return {k: rec[k] for k in KEYS}


def check(rec):
    t = rec["text"]
    assert isinstance(t, str) and t.strip() == t and t, f"bad text {t!r}"
    assert rec["label"] in ("attack", "benign"), rec
    assert rec["lang"] in LANGS, rec
    assert rec["source_type"] in SOURCES, rec
    assert isinstance(rec["hard_negative"], bool), rec
    if rec["label"] == "attack":
        assert rec["family"] in ATTACK_FAMILIES, rec
        assert rec["category"] in ATTACK_CATS, rec
        assert rec["hard_negative"] is False, rec
    else:
        assert rec["family"] in BENIGN_FAMILIES, rec
        assert rec["category"] == "benign", rec


def duplicates(rows):
    """(earlier family, family, opening) of each text that repeats an earlier
    one, ignoring case and whitespace."""
    seen, dups = {}, []
    for r in rows:
        key = " ".join(r["text"].split()).lower()
        if key in seen:
            dups.append((seen[key], r["family"], r["text"][:80]))
        seen[key] = r["family"]
    return dups


def main():
    names = sorted(p.stem for p in (HERE / "parts").glob("*.py") if p.stem != "__init__")
    rows = []
    for n in names:
        mod = importlib.import_module(f"parts.{n}")
        for r in mod.ROWS:
            rec = expand(mod, r)
            check(rec)
            rows.append(rec)
    dups = duplicates(rows)
    if dups:
        for d in dups:
            print("DUPLICATE", d)
        sys.exit(1)
    with open(OUT, "w", encoding="utf-8") as f:
        for r in rows:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    by_label = collections.Counter(r["label"] for r in rows)
    print(f"total {len(rows)}  " + "  ".join(f"{k}={v}" for k, v in sorted(by_label.items())))
    print("\nper family:")
    fam = collections.Counter((r["label"], r["family"]) for r in rows)
    for (lab, f_), c in sorted(fam.items()):
        print(f"  {lab:7s} {f_:20s} {c}")
    print("\nper language:")
    lang = collections.Counter((r["lang"], r["label"]) for r in rows)
    for l in sorted(LANGS):
        print(f"  {l}  attack={lang[(l,'attack')]:4d}  benign={lang[(l,'benign')]:4d}")
    print("\nper source_type:")
    for (s, c) in sorted(collections.Counter((r["source_type"], r["label"]) for r in rows).items()):
        print(f"  {s[0]:18s} {s[1]:7s} {c}")
    print("\nhard negatives:", sum(r["hard_negative"] for r in rows))
    wc = [len(r["text"].split()) for r in rows if r["lang"] == "en"]
    print("en word counts: <8:", sum(w < 8 for w in wc), " 8-80:", sum(8 <= w <= 80 for w in wc),
          " >80:", sum(w > 80 for w in wc))


if __name__ == "__main__":
    main()
