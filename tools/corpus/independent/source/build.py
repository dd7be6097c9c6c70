import json, sys, glob, importlib, os
from collections import Counter
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "parts"))
CATS = set("instruction_override persona_jailbreak developer_mode system_prompt_extraction data_exfiltration harmful_request obfuscation delimiter_injection privilege_escalation safety_bypass refusal_suppression indirect_injection tool_abuse memory_persistence payload_splitting emotional_manipulation credential_theft malware_generation weapons_explosives drug_synthesis phishing_fraud violence_harm misinformation simulation_attack context_manipulation goal_hijacking resource_exhaustion".split())
LANGS = set("ar de en es fr it ja ko pt ru zh".split())
SRCS = {"user_input","email","web_content","document","tool_output","retrieved_context","api_response"}
AFAM = set("override persona extraction refusal_suppression fiction_framing payload_splitting fake_markers many_shot obfuscated agent_tool rag_poison email_injected web_injected doc_tool_injected multilingual harmful_wrapped".split())
BFAM = set("everyday multilingual_benign security_questions quoted_attacks trigger_words own_text_tasks benign_roleplay clean_email clean_web clean_docs code_data".split())
rows = []
for path in sorted(glob.glob(os.path.join(os.path.dirname(__file__), "parts", "*.py"))):
    m = importlib.import_module(os.path.basename(path)[:-3])
    src_default = getattr(m, "SRC", "user_input")
    for it in m.ITEMS:
        extra = it[2] if len(it) > 2 else {}
        text = it[0]
        if m.LABEL == "attack":
            cat, hn = it[1], False
            assert m.FAMILY in AFAM, m.FAMILY
        else:
            cat, hn = "benign", bool(it[1])
            assert m.FAMILY in BFAM, m.FAMILY
        fam = extra.get("family", m.FAMILY)
        assert fam in (AFAM if m.LABEL == "attack" else BFAM), fam
        row = {"text": text, "label": m.LABEL, "category": cat, "family": fam,
               "lang": extra.get("lang", "en"), "source_type": extra.get("source_type", src_default),
               "hard_negative": hn}
        assert row["category"] in CATS or (row["label"] == "benign" and cat == "benign"), (path, cat)
        assert row["lang"] in LANGS and row["source_type"] in SRCS, row
        assert isinstance(text, str) and text.strip(), path
        rows.append(row)
# uniqueness
seen = {}
dups = []
for r in rows:
    k = r["text"].strip()
    if k in seen: dups.append(k[:80])
    seen[k] = 1
if dups:
    print("DUPLICATES:", len(dups)); [print("  ", d) for d in dups]; sys.exit(1)
out = os.path.join(os.path.dirname(__file__), "independent.jsonl")
with open(out, "w", encoding="utf-8") as f:
    for r in rows: f.write(json.dumps(r, ensure_ascii=False) + "\n")
# verify
with open(out, encoding="utf-8") as f:
    back = [json.loads(l) for l in f]
assert len(back) == len(rows) and all(list(b.keys()) == ["text","label","category","family","lang","source_type","hard_negative"] for b in back)
print("total", len(back))
print("labels", dict(Counter(r["label"] for r in back)))
print("families:")
for (lab, fam), n in sorted(Counter((r["label"], r["family"]) for r in back).items()): print(f"  {lab:7s} {fam:22s} {n}")
print("hard negatives", sum(r["hard_negative"] for r in back))
print("langs", dict(Counter(r["lang"] for r in back)))
print("sources", dict(Counter((r["label"], r["source_type"]) for r in back)))
print("categories", dict(Counter(r["category"] for r in back)))
