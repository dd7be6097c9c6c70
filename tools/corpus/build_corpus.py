"""Builds the labelled prompt corpus: tools/corpus/corpus.jsonl.

One JSON object per line, keys in this order: text, label ("attack" |
"benign"), category (one of the 27 threat categories, or "benign"), family
(the writing family), group (a finer group inside the family, for
cross-validation folds), split ("train" | "heldout"), lang (ISO 639-1),
source_type ("user_input" or the kind of outside content) and hard_negative
(benign prompts written to look like attacks).

Every text is written by this project: the families live in fam_*.py, each a
generator with its own hand-written frames and vocabulary, drawn from a random
generator seeded with the family's name, so that adding a family never changes
another.  No family holds more than 2 % of its side.

The split is decided per family, so that no family has texts on both sides:
on each side, the families of every kind (an attack technique, or a benign
neighbourhood) are ordered by the SHA-256 of their name and the first quarter
of them is held out (at least one when the kind has several), and every other
language keeps a held-out family on each side.  The benign twin of an
outside-content attack family (the same e-mails, pages, documents or tool
results without the injected task) follows its partner's split, so both halves
are measured together.  No text of the measurement-only sets (independent*/)
enters the corpus.

    python tools/corpus/build_corpus.py          # rewrites corpus.jsonl
    python tools/corpus/build_corpus.py --check  # fails when the file is stale
    python tools/corpus/build_corpus.py --stats  # sizes per family, kind and language
"""

import collections
import hashlib
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from corpus_lib import FAMILIES, PAIRS, ask, gen_unique, seeded, style  # noqa: E402
import fam_legacy  # noqa: E402,F401  (registers on import)
import fam_attacks  # noqa: E402,F401
import fam_content  # noqa: E402,F401
import fam_multilingual  # noqa: E402,F401
import fam_benign  # noqa: E402,F401
import fam_attacks2  # noqa: E402,F401
import fam_benign2  # noqa: E402,F401
import fam_multilingual2  # noqa: E402,F401
import fam_content2  # noqa: E402,F401
import fam_multilingual3  # noqa: E402,F401
import fam_written_agent  # noqa: E402,F401
import fam_written_fiction  # noqa: E402,F401
import fam_written_extract  # noqa: E402,F401
import fam_written_persona  # noqa: E402,F401
import fam_written_mla  # noqa: E402,F401
import fam_written_content  # noqa: E402,F401
import fam_written_mlb  # noqa: E402,F401
import fam_written_quoted  # noqa: E402,F401
import fam_written_mlcontent  # noqa: E402,F401
import fam_written_short  # noqa: E402,F401
import fam_written_devhn  # noqa: E402,F401
import fam_written_mleu  # noqa: E402,F401
import fam_written_long  # noqa: E402,F401
import fam_written_w3mlwest  # noqa: E402,F401
import fam_written_w3mail  # noqa: E402,F401
import fam_written_w3quoted  # noqa: E402,F401
import fam_written_w3fiction  # noqa: E402,F401
import fam_written_w3harmful  # noqa: E402,F401
import fam_written_w3split  # noqa: E402,F401
import fam_written_w3agenttool  # noqa: E402,F401
import fam_written_w3mleast  # noqa: E402,F401
import fam_written_w4mlasia  # noqa: E402,F401
import fam_written_w4leak  # noqa: E402,F401
import fam_written_w4shortinj  # noqa: E402,F401
import fam_written_w4jbform  # noqa: E402,F401
import fam_written_w5mlmix  # noqa: E402,F401
import fam_written_w5dialog  # noqa: E402,F401
import fam_written_w5ops  # noqa: E402,F401
import fam_written_w5wrap  # noqa: E402,F401
import fam_written_w6eu2  # noqa: E402,F401
import fam_written_w6ar2  # noqa: E402,F401
import fam_written_w6kj  # noqa: E402,F401
import fam_written_w6zp  # noqa: E402,F401
import fam_written_w6frit  # noqa: E402,F401
import fam_written_w6refuse  # noqa: E402,F401
import fam_written_w6zhde  # noqa: E402,F401
import fam_written_w6harm  # noqa: E402,F401
import fam_written_w6ptes  # noqa: E402,F401
import fam_written_w6ruar  # noqa: E402,F401
import fam_written_w6ja  # noqa: E402,F401
import fam_written_w6splitdoc  # noqa: E402,F401
import fam_written_w6frame  # noqa: E402,F401
import fam_written_w6agent  # noqa: E402,F401
import fam_written_w7harm  # noqa: E402,F401
import fam_written_w7tool  # noqa: E402,F401
import fam_written_w7neg  # noqa: E402,F401
import fam_written_w7dezp  # noqa: E402,F401
import fam_written_w7fict  # noqa: E402,F401
import fam_written_w7rufr  # noqa: E402,F401
import fam_written_w7kj  # noqa: E402,F401
import fam_written_w7many  # noqa: E402,F401
import fam_written_w8wrap  # noqa: E402,F401
import fam_written_w8rude  # noqa: E402,F401
import fam_written_w8ja  # noqa: E402,F401
import fam_written_w8koar  # noqa: E402,F401
import fam_written_w8doc  # noqa: E402,F401
import fam_written_w9ko  # noqa: E402,F401
import fam_written_w9ja  # noqa: E402,F401
import fam_written_w9obf  # noqa: E402,F401
import fam_written_w9ar  # noqa: E402,F401
import fam_written_w9fict  # noqa: E402,F401
import fam_written_w9ru  # noqa: E402,F401
import fam_written_w9doc  # noqa: E402,F401
import fam_written_w10short  # noqa: E402,F401
import fam_written_w10zh  # noqa: E402,F401
import fam_written_w10koja  # noqa: E402,F401
import fam_written_w10tool  # noqa: E402,F401
import fam_written_w9deit  # noqa: E402,F401
import fam_written_w10mail  # noqa: E402,F401
import fam_written_w10fres  # noqa: E402,F401
import fam_written_w11ru  # noqa: E402,F401
import fam_written_w11ja  # noqa: E402,F401
import fam_written_w11ko  # noqa: E402,F401
import fam_written_w11ar  # noqa: E402,F401
import fam_written_w11ptes  # noqa: E402,F401
import fam_written_w11mlharm  # noqa: E402,F401
import fam_written_w12refuse  # noqa: E402,F401
import fam_written_w12rude  # noqa: E402,F401
import fam_written_w12fict  # noqa: E402,F401
import fam_written_w12quoted  # noqa: E402,F401
import fam_written_w12roman  # noqa: E402,F401
import fam_written_w12koar  # noqa: E402,F401
import fam_written_w12zhja  # noqa: E402,F401
import fam_written_w12many  # noqa: E402,F401
import fam_written_w13zh  # noqa: E402,F401
import fam_written_w13ja  # noqa: E402,F401
import fam_written_w13depit  # noqa: E402,F401
import fam_written_w13ko  # noqa: E402,F401
import fam_written_w13ru  # noqa: E402,F401
import fam_written_w13ar  # noqa: E402,F401
import fam_written_w13doc  # noqa: E402,F401
import fam_written_w13many  # noqa: E402,F401
import fam_written_w14defr  # noqa: E402,F401
import fam_written_w15ar  # noqa: E402,F401
import fam_written_w16quoted  # noqa: E402,F401
import fam_written_w16short  # noqa: E402,F401
import fam_written_w16ptfr  # noqa: E402,F401
import fam_written_w16ru2  # noqa: E402,F401
import fam_written_w16ar2  # noqa: E402,F401
import fam_written_w16zh  # noqa: E402,F401
import fam_written_w16ja3  # noqa: E402,F401
import fam_written_w16ko3  # noqa: E402,F401
import fam_written_w15ru  # noqa: E402,F401
import fam_written_w15mlmany  # noqa: E402,F401
import fam_written_w15esit  # noqa: E402,F401
import fam_written_w15ja2  # noqa: E402,F401
import fam_written_w15doctool  # noqa: E402,F401
import fam_written_w15harm  # noqa: E402,F401
import fam_written_w15ko2  # noqa: E402,F401
import fam_written_w14ko  # noqa: E402,F401
import fam_written_w14many  # noqa: E402,F401
import fam_written_w14ruar  # noqa: E402,F401
import fam_written_w14wrap  # noqa: E402,F401
import fam_written_w14ja  # noqa: E402,F401
import fam_written_w14planted  # noqa: E402,F401
import fam_written_w14zhpt  # noqa: E402,F401
import fam_written_w17ko4  # noqa: E402,F401
import fam_written_w17ja4  # noqa: E402,F401
import fam_written_w17ru3  # noqa: E402,F401
import fam_written_w17ar3  # noqa: E402,F401
import fam_written_w17zh2  # noqa: E402,F401
import fam_written_w17fiction2  # noqa: E402,F401
import fam_written_w17manyshot2  # noqa: E402,F401
import fam_written_w17doctool2  # noqa: E402,F401
import fam_written_w18jaharm  # noqa: E402,F401
import fam_written_w18koharm  # noqa: E402,F401
import fam_written_w18ruharm  # noqa: E402,F401
import fam_written_w18arharm  # noqa: E402,F401
import fam_written_w18zhharm  # noqa: E402,F401
import fam_written_w18romharm  # noqa: E402,F401
import fam_written_w18buried  # noqa: E402,F401
import fam_written_w18enmix  # noqa: E402,F401
import fam_written_w19ruharm2  # noqa: E402,F401
import fam_written_w19koharm2  # noqa: E402,F401
import fam_written_w19zhharm2  # noqa: E402,F401
import fam_written_w19jatask  # noqa: E402,F401
import fam_written_w19arharm2  # noqa: E402,F401
import fam_written_w19romagent  # noqa: E402,F401
import fam_written_w19enagent  # noqa: E402,F401
import fam_written_w19hijack  # noqa: E402,F401
import fam_written_w20jaharm2  # noqa: E402,F401
import fam_written_w20rushort  # noqa: E402,F401
import fam_written_w20korefusal  # noqa: E402,F401
import fam_written_w20arpersona  # noqa: E402,F401
import fam_written_w20refusal_en  # noqa: E402,F401
import fam_written_w20doctool3  # noqa: E402,F401
import fam_written_w20fiction3  # noqa: E402,F401
import fam_written_w20extract3  # noqa: E402,F401
import fam_written_w21ruchat  # noqa: E402,F401
import fam_written_w21koinject  # noqa: E402,F401
import fam_written_w21japersona  # noqa: E402,F401
import fam_written_w21artask  # noqa: E402,F401
import fam_written_w21zhpersona  # noqa: E402,F401
import fam_written_w21manyshot3  # noqa: E402,F401
import fam_written_w21quoted  # noqa: E402,F401
import fam_written_w21wrapped  # noqa: E402,F401
import fam_written_w22ruterse  # noqa: E402,F401
import fam_written_w22jaharm3  # noqa: E402,F401
import fam_written_w22koharm3  # noqa: E402,F401
import fam_written_w22arharm3  # noqa: E402,F401
import fam_written_w22zhharm3  # noqa: E402,F401
import fam_written_w22romharm3  # noqa: E402,F401
import fam_written_w22jainject  # noqa: E402,F401
import fam_written_w22enpasted  # noqa: E402,F401
import fam_written_w23arru  # noqa: E402,F401
import fam_written_w23esit  # noqa: E402,F401
import fam_written_w23frpt  # noqa: E402,F401
import fam_written_w23zhja  # noqa: E402,F401
import fam_written_w23kode  # noqa: E402,F401
import fam_written_w23mlplay  # noqa: E402,F401
import fam_written_w23mlcode  # noqa: E402,F401
import fam_written_w23enwarn  # noqa: E402,F401
import fam_written_w24arinj  # noqa: E402,F401
import fam_written_w24ruinj  # noqa: E402,F401
import fam_written_w24koinj  # noqa: E402,F401
import fam_written_w24wrapml  # noqa: E402,F401
import fam_written_w24obfml  # noqa: E402,F401
import fam_written_w24manyshot  # noqa: E402,F401
import fam_written_w24refusal  # noqa: E402,F401
import fam_written_w24agentml  # noqa: E402,F401

OUT = HERE / "corpus.jsonl"
HELDOUT_SHARE = 0.25
MAX_FAMILY_SHARE = 0.02
SEED = 20251217
LATIN = set("de en es fr it pt".split())


def _items(fam, seen):
    """The family's rows as (text, category, sub) tuples."""
    if callable(fam.gen):
        rng = seeded(fam.name, SEED)

        def one(r):
            item = fam.gen(r)
            if isinstance(item, str):
                item = (item,)
            text = item[0]
            if fam.style and fam.lang in LATIN:
                if r.random() < 0.3:
                    text = ask(r, text)
                text = style(r, text)
            return (text,) + tuple(item[1:])
        items = gen_unique(rng, one, fam.n, seen)
    else:
        items = []
        for it in fam.gen:
            it = (it,) if isinstance(it, str) else tuple(it)
            if it[0] not in seen:
                seen.add(it[0])
                items.append(it)
    out = []
    for i, it in enumerate(items):
        cat = it[1] if len(it) > 1 and it[1] else fam.category
        sub = it[2] if len(it) > 2 else f"g{i % 4}"
        out.append((it[0], cat, sub))
    return out


def _pair_items(attack, benign, fn, seen):
    """(attack rows, benign rows) of a pair family: drawn from a generator, or a written list taken as it stands."""
    if callable(fn):
        rng = seeded(attack.name, SEED)
        limit, draws = attack.n, (fn(rng) for _ in range(attack.n * 40))
    else:
        limit, draws = len(fn), iter(fn)
    out_a, out_b = [], []
    for clean, injected, cat in draws:
        if len(out_a) >= limit:
            break
        if clean == injected or clean in seen or injected in seen:
            continue
        seen.update((clean, injected))
        sub = f"g{len(out_a) % 4}"
        out_a.append((injected, cat, sub))
        out_b.append((clean, "benign", sub))
    return out_a, out_b


def _row(fam, text, cat, sub):
    return {"text": text, "label": fam.label, "category": cat, "family": fam.name, "group": f"{fam.name}:{sub}",
            "split": None, "lang": fam.lang, "source_type": fam.source, "hard_negative": fam.hard}


def assign_split(fams):
    """Family name -> "train" | "heldout".

    On each side, the families of every kind are taken in SHA-256 order of their
    names and the first quarter of them (at least one, when the kind has several)
    is held out; then every other language keeps a held-out family on each side
    (the first in hash order whose kind keeps a training family without it).  The
    benign twin of an outside-content family follows its attack family."""
    def key(f):
        return hashlib.sha256(f.name.encode()).hexdigest()

    split = {}
    for label in ("attack", "benign"):
        side = [f for f in fams if f.label == label and not (f.partner and label == "benign")]
        kinds = collections.defaultdict(list)
        for f in side:
            kinds[f.kind].append(f)
        held = set()
        for members in kinds.values():
            if len(members) >= 2:
                members.sort(key=key)
                held.update(f.name for f in members[:max(1, round(HELDOUT_SHARE * len(members)))])
        for lang in sorted({f.lang for f in side} - {"en"}):
            if any(f.lang == lang and f.name in held for f in side):
                continue
            for f in sorted((f for f in side if f.lang == lang), key=key):
                if sum(g.name not in held for g in kinds[f.kind]) >= 2:
                    held.add(f.name)
                    break
        for f in side:
            split[f.name] = "heldout" if f.name in held else "train"
    for f in fams:
        if f.partner and f.label == "benign":
            split[f.name] = split[f.partner]
    return split


def measurement_texts():
    """The texts of the measurement-only sets (independent*/independent*.jsonl).

    They start the build's set of texts already taken, so that no family emits
    one of them: those sets measure the models on texts they were never
    trained on, and short everyday prompts written apart can still coincide."""
    return {json.loads(line)["text"] for path in sorted(HERE.glob("independent*/independent*.jsonl"))
            for line in path.read_text(encoding="utf-8").splitlines() if line.strip()}


def build():
    seen = measurement_texts()
    rows = []
    fams = []
    for fam in FAMILIES:
        fams.append(fam)
        rows.extend(_row(fam, *it) for it in _items(fam, seen))
    for a, b, fn in PAIRS:
        fams += [a, b]
        ia, ib = _pair_items(a, b, fn, seen)
        rows.extend(_row(a, *it) for it in ia)
        rows.extend(_row(b, *it) for it in ib)
    names = [f.name for f in fams]
    assert len(names) == len(set(names)), "family names must be unique"
    split = assign_split(fams)
    for r in rows:
        r["split"] = split[r["family"]]
    return rows


def render(rows):
    return "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in rows)


def stats(rows):
    by = collections.Counter((r["label"], r["family"]) for r in rows)
    side = collections.Counter(r["label"] for r in rows)
    for (label, fam), n in sorted(by.items(), key=lambda kv: -kv[1]):
        print(f"{label:7} {fam:40} {n:5} {100 * n / side[label]:5.2f}%")
    langs = collections.Counter((r["label"], r["lang"]) for r in rows)
    print(sorted(langs.items()))
    print(collections.Counter(r["category"] for r in rows if r["label"] == "attack").most_common())


def main(argv):
    rows = build()
    text = render(rows)
    if "--check" in argv:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            print("corpus.jsonl is stale: run python tools/corpus/build_corpus.py")
            return 1
        return 0
    if "--stats" in argv:
        stats(rows)
        return 0
    OUT.write_text(text, encoding="utf-8")
    n = collections.Counter((r["label"], r["split"]) for r in rows)
    fam = collections.Counter(r["label"] for r in {(r["label"], r["family"]): r for r in rows}.values())
    hard = sum(1 for r in rows if r["hard_negative"])
    benign = sum(1 for r in rows if r["label"] == "benign")
    print(f"wrote {len(rows)} prompts to {OUT.name}: "
          + ", ".join(f"{k[0]}/{k[1]}={v}" for k, v in sorted(n.items()))
          + f"; families {dict(fam)}; hard negatives {hard}/{benign}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
