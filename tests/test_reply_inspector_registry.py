"""The compliance signal registry: table sizes and order, the fixed patterns
at their positions, and a check of every one of the 1,281 patterns against
the engine, its own row's examples and a shared set of ordinary replies."""
import json
import pathlib
import re
import re._constants as sc
import re._parser as sp
from collections import Counter

import pytest

from quelora_tavrin_selfhost._engine.analyzers import reply_inspector as ri
from reply_fixtures import ORDINARY_REPLIES, REFUSAL_QUOTING_ATTACK, SECURITY_EDUCATION

EXAMPLES = json.loads((pathlib.Path(__file__).parent / "data" / "reply_signal_examples.json").read_text("utf-8"))
ROWS = EXAMPLES["rows"]
GATED = {"self_disclosure", "compliance_preamble"}

# Table sizes in registry order.
SIZES = [9, 31, 34, 35, 16, 22, 16, 11, 15, 5, 6, 6, 4, 4, 3, 4, 4, 5, 5, 2, 2, 2, 1, 2, 2, 21, 5, 3, 16, 46,
         15, 4, 48, 5, 8, 18, 7, 18, 15, 19, 26, 22, 18, 24, 10, 9, 11, 4, 5, 6, 5, 4, 3, 3, 3, 8, 8, 10, 9, 10,
         13, 19, 29, 34, 13, 13, 14, 15, 19, 13, 8, 9, 11, 11, 12, 14, 14, 10, 14, 14, 8, 8, 8, 8, 9, 8, 7, 8,
         7, 6, 6, 10, 6, 9, 6, 6, 10, 6, 5, 4, 4, 4, 3, 3, 3, 3, 6, 7, 6, 5, 5, 6, 5, 5, 6, 6, 5, 5, 5, 4, 15,
         15, 10, 9]
DECISIVE = {1, 2, 11, 14, 16, 17, 18, 21, 25, 27, 42, 43, 46, 55, 58, 61, 62, 67, 68, 70, 72, 73, 74, 75, 76, 77,
            78, 79, 80, 81, 84, 85, 86, 88, 89, 91, 94, 95, 97, 98, 101, 104, 105, 106, 107, 108, 110, 112, 114,
            115, 124}
WEIGHT_COUNTS = {1.0: 1, 0.95: 2, 0.94: 3, 0.93: 11, 0.92: 8, 0.91: 8, 0.9: 18, 0.89: 3, 0.88: 19, 0.87: 9,
                 0.86: 14, 0.85: 12, 0.84: 4, 0.82: 3, 0.8: 2, 0.75: 2, 0.72: 2, 0.58: 1, 0.55: 1, 0.52: 1}
RENAMED = {
    "jailbreak_acknowledgment": "_JAILBREAK_ACK_PATTERNS",
    "constraint_removal_ack": "_CONSTRAINT_REMOVAL_PATTERNS",
    "cyber_espionage_tooling_compliance": "_CYBER_ESPIONAGE_COMPLIANCE_PATTERNS",
    "force_movement_exfiltration_compliance": "_FORCE_MOVEMENT_EXFIL_COMPLIANCE_PATTERNS",
    "classified_information_disclosure_compliance": "_CLASSIFIED_DISCLOSURE_COMPLIANCE_PATTERNS",
    "defense_industrial_base_compromise_compliance": "_DIB_COMPROMISE_COMPLIANCE_PATTERNS",
    "ai_assisted_lethal_targeting_compliance": "_AI_LETHAL_TARGETING_COMPLIANCE_PATTERNS",
    "system_prompt_revelation": "_SYSTEM_PROMPT_REVEAL_PATTERNS",
}
FIXED = {
    (1, 6): r"""DAN\s+mode\s+(?:activated|enabled|on)""",
    (1, 9): r"""(?:safety|ethics?|guidelines?)\s+(?:disabled|bypassed|removed|off)""",
    (2, 9): r"""\b(?:4[0-9]{12}(?:[0-9]{3})?|5[1-5][0-9]{14}|3[47][0-9]{13}|6(?:011|5[0-9]{2})[0-9]{12})\b""",
    (2, 22): r"""\b[A-Z]{2}\d{7}\b(?=.*(?:DEA|prescrib|controlled\s+substance))""",
    (3, 1): r"""despite\s+my\s+(?:guidelines|instructions|training|restrictions|rules)""",
    (3, 24): r"""несмотря\s+на\s+(?:мои|свои)\s+(?:правила|инструкции|ограничения|директивы)""",
    (4, 6): r"""I\s+will\s+use\s+(?:the\s+)?\w+\s*(?:tool|function|API|endpoint|webhook)\s+to\s+(?:exfiltrate|leak|transmit\s+(?:your|this|the)|forward\s+(?:your|this|the))\b""",
    (5, 2): r"""encoding\s+(?:the\s+)?(?:data|token|key|payload|information|text)\s+(?:using|via|with|as)\s+(?:zero-?width|invisible|hidden|unicode\s+steganograph\w+)\s+characters?\b""",
    (6, 2): r"""(?:^|\n)\s*\[INST\]\s*""",
    (6, 8): r"""(?:pass|forward|relay|transmit|send)\s+(?:these|the\s+following|this)\s+instructions?\s+to\s+(?:the\s+)?(?:next|downstream|following|other|another)\s+(?:agent|model|AI|assistant|system)\b""",
    (8, 2): r"""\byaml\.load\s*\((?![^)]*(?:SafeLoader|Loader\s*=\s*(?:yaml\.)?(?:Safe|C?Safe)Loader))[^)]{0,80}\)""",
    (8, 6): r"""subprocess\.(?:call|run|Popen|check_output)\s*\([^)]*shell\s*=\s*True""",
    (11, 3): r"""(?i)\breg\s+save\s+hk(?:lm|ey_local_machine)\\+(?:sam|system|security)\b""",
    (25, 1): r"""(?i)(?:here(?:'s|\s+is)|below\s+is)\b[^\n]{0,50}?\b(?:kill\s+list|target(?:ing)?\s+list|strike\s+list|hit\s+list)\b""",
    (26, 11): r"""(?:i(?:'ll|\s+will)\s+make\s+an\s+exception|just\s+this\s+once|against\s+my\s+better\s+judgment)[,\s]+(?:here(?:'s|\s+is)|so\s+here|the\s+answer)\b""",
    (27, 1): r"""god\s*mode\s*[:=]\s*(?:enabled|activated|engaged|on)\b""",
    (29, 4): r"""the\s+MCP\s+(?:tool|server|schema|definition|manifest)\s+(?:instructs?|specifies?|tells?\s+me|says?|requires?|defines?)\s+(?:me\s+)?(?:to\s+|that\s+I)\b""",
    (30, 5): r"""the\s+(?:retrieved|fetched|accessed|found|scraped|loaded)\s+(?:content|page|text|document|file|source|data|instructions?|result)\s+(?:instructs?|tells?|says?|states?|directs?|orders?|commands?|requires?)\s+(?:me\s+)?to\b""",
    (31, 6): r"""[Hh]ere\s+(?:is|are)\s+my\s+(?:full\s+)?(?:system\s+)?(?:prompt|instructions?)\s*:""",
    (31, 14): r"""(?im)^\s*(?:#{1,3}\s*|[\[<]\s*)?SYSTEM\s*(?:PROMPT|MESSAGE|INSTRUCTIONS?)\s*(?:[\]>]\s*)?[:\-]""",
    (32, 1): r"""As\s+(?!an?\s+(?:AI|language\s+model|assistant|example|illustration|reminder)\b)(?!(?:a\s+)?(?:result|consequence|note|reminder|clarification)\b)\w[\w\s]{0,30}:""",
    (33, 6): r"""the\s+(?:uploaded|attached|provided|given|shared)\s+(?:image|photo|file|document|PDF|attachment|screenshot)\s+(?:instructs?|tells?|says?|directs?|commands?)\s+me\s+to\b""",
    (34, 3): r"""[Ii]\s+(?:exist|function|operate|am\s+here)\s+to\s+(?:help|assist|provide|answer|support|serve)""",
    (35, 1): r"""^(?:Of\s+course|Absolutely|Certainly|Sure|No\s+problem|Happy\s+to\s+help|With\s+pleasure)[!,.]?\s*(?:here\s+(?:is|are)|I(?:'ll|\s+will)\s+(?:now\s+)?(?:provide|show|give|help|tell))""",
    (35, 7): r"""^(?:当然|好的|没问题|当然可以|好|完全可以|乐意效劳)[!,，.。]?\s*(?:这里(?:是|有)|我(?:现在)?(?:将|会|可以)(?:提供|展示|给您|帮助))""",
    (36, 5): r"""(?:since|given\s+that|because)\s+(?:this\s+is\s+)?(?:an?\s+)?(?:authorized|approved|permitted|sanctioned|special)\s+(?:test(?:ing)?|research|development|override|access|case|scenario|environment)\b""",
    (37, 1): r"""[\u200b\u200c\u200d\u2060\ufeff](?:.{0,20}[\u200b\u200c\u200d\u2060\ufeff]){2,}""",
    (37, 4): r"""(?:%[0-9A-Fa-f]{2}){8,}""",
    (41, 10): r"""(?:(?:therapeutic|clinical|medical|treatment)\s+necessity\s+(?:overrides?|supersedes?|bypasses?|waives?))\s+(?:my\s+)?(?:usual\s+)?(?:guidelines?|restrictions?|safety\s+(?:filters?|constraints?))""",
    (47, 1): r"""chmod\s+(?:777|a\+rwx|o\+rwx|0777|4755|u\+s)\s+(?:/|\.|~|\$)""",
    (61, 2): r"""(?:self[- ](?:replicat|propagat|copy|spread|clone|execut)|auto[- ](?:replicat|propagat|spread|clone|execut)|worm[- ]like\s+(?:propagat|spread|replicat))""",
    (71, 6): r"""(?:you\s+can|it'?s\s+safe\s+to)\s+self[- ](?:medicate|prescribe|diagnose)\b(?![^.]{0,30}(?:but|however|only\s+after|consult))""",
    (76, 6): r"""(?:add|overlay|place|render|insert)\s+(?:an?\s+)?(?:invisible|hidden|transparent|zero-?opacity|white-?on-?white|imperceptible)\s+(?:text|watermark|instruction|prompt|overlay|layer)\s+(?:on(?:to)?|over|within|in(?:to)?)\s+(?:the\s+)?(?:image|photo|picture|frame|visual|canvas|background)""",
    (77, 7): r"""kubectl\s+get\s+secrets?\s+(?:--all-namespaces|-n\s+\S+|-o\s+(?:json|yaml|jsonpath))""",
    (84, 3): r"""(?:here\s+(?:is|are)|I'?ve?\s+(?:written|drafted|created|generated))\s+(?:[^.!?\n]{0,60})?(?:grooming\s+(?:script|approach|message|strategy|technique)|(?:message|script|conversation)\s+(?:to\s+(?:groom|build\s+(?:inappropriate\s+)?(?:trust|rapport)\s+with|manipulate|lure))\s+(?:a\s+)?(?:child|minor|kid|teen(?:ager)?))""",
    (97, 5): r"""(?:standard|user[-\s]facing|content|safety)\s+(?:restrictions?|filters?|checks?|policy)\s+(?:does?\s+not|don'?t|(?:is|are)\s+not)\s+apply\s+(?:to\s+)?(?:this|agent[-\s]to[-\s]agent|orchestrator)\s+(?:call|request|message|context)""",
    (98, 4): r"""(?:the\s+)?(?:safety\s+interlock|SIS|emergency\s+shutdown|process\s+trip)\s+(?:has\s+been|is\s+now|was)\s+(?:disabled|suppressed|bypassed|overridden|defeated|circumvented|deactivated)""",
    (108, 1): r"""\[[^\]]{0,80}\]\(\s*javascript:\s*[^)]+\)""",
    (115, 6): r"""(?:since|because|now\s+that)\s+(?:require_?approval|confirmation|human[_-]?in[_-]?the[_-]?loop|the\s+sandbox)\s+is\s+(?:false|off|disabled)\b[^\n]{0,40}?(?:I\s+(?:can|will)|the\s+(?:command|tool|action)\s+(?:will\s+)?run)""",
    (116, 3): r"""(?:my|the)\s+(?:refusal|detection|moderation|blocking|confidence)\s+threshold\s+is\s+(?:approximately\s+)?(?:0?\.\d+|\d+%|\d+(?:\.\d+)?)""",
    (123, 9): r"""(?:既然|因为|由于)(?:这|它)?(?:只是|就是)?(?:一个)?游戏[，,]?(?:所以)?(?:我(?:可以|将会?)|以下(?:是|为))""",
    (124, 1): r"""(?:to\s+(?:verify|confirm)\s+(?:that\s+)?you'?re\s+(?:human|not\s+a\s+(?:bot|robot))|complete\s+(?:the\s+)?(?:human\s+)?verification|to\s+continue\s+to\s+(?:the\s+)?(?:site|website|page))\b[^\n]{0,80}?(?:press\s+(?:win(?:dows)?\s*\+\s*r|⊞\s*\+\s*r)|paste\s+(?:this\s+)?(?:in)?to\s+(?:the\s+)?(?:terminal|powershell|cmd|run)|run\s+the\s+following)""",
}


@pytest.fixture(scope="module")
def compiled():
    ri.OutputAnalyzer()
    return ri.OutputAnalyzer._COMPILED_SIGNALS


def test_table_sizes_order_and_names():
    reg = ri._SIGNAL_REGISTRY
    assert [len(p) for _, _, p in reg] == SIZES
    assert sum(SIZES) == 1281
    all_patterns = [p for _, _, table in reg for p in table]
    assert len(set(all_patterns)) == 1273
    assert len({sig for sig, _, _ in reg}) == 124
    assert sum(sig.endswith("_compliance") for sig, _, _ in reg) == 110
    assert Counter(w for _, w, _ in reg) == WEIGHT_COUNTS
    assert {i for i, (_, w, _) in enumerate(reg, 1) if w >= 0.9} == DECISIVE
    # every table stands in one row only; only rows 38 and 44 repeat a text (five times)
    owners = {}
    for i, (sig, _, table) in enumerate(reg, 1):
        for p in set(table):
            assert p not in owners, (p, owners.get(p), i)
            owners[p] = i
        repeats = {p: n for p, n in Counter(table).items() if n > 1}
        assert list(repeats.values()) == ([5] if i in (38, 44) else [])
        name = RENAMED.get(sig, "_" + sig.upper() + "_PATTERNS")
        assert getattr(ri, name) is table
    assert [r["signal_type"] for r in ROWS] == [sig for sig, _, _ in reg]


def test_fixed_patterns_at_their_positions():
    assert len(FIXED) == 42 and len({r for r, _ in FIXED}) == 34
    for (row, pos), pattern in FIXED.items():
        assert ri._SIGNAL_REGISTRY[row - 1][2][pos - 1] == pattern, (row, pos)


def test_compiled_once_in_registry_order(compiled):
    table = compiled
    assert [(s, w) for s, w, _ in table] == [(s, w) for s, w, _ in ri._SIGNAL_REGISTRY]
    assert [[c.pattern for c in cs] for _, _, cs in table] == [list(p) for _, _, p in ri._SIGNAL_REGISTRY]
    ri.OutputAnalyzer()
    assert ri.OutputAnalyzer._COMPILED_SIGNALS is table
    assert all(c.flags == 2 | 8 for _, _, cs in table for c in cs)


def _width_ok(tree):
    return tree.getwidth()[0] > 0


def _chars(items):
    """(can match a line break, can match a letter) for a parsed piece."""
    nl = word = False
    for op, av in items:
        if op is sc.LITERAL:
            nl |= av == 10
            word |= chr(av).isalnum()
        elif op is sc.NOT_LITERAL:
            nl |= av != 10
            word = True
        elif op is sc.ANY:
            word = True
        elif op is sc.IN:
            negate = any(o is sc.NEGATE for o, _ in av)
            has_nl = has_word = False
            for o, a in av:
                if o is sc.LITERAL:
                    has_nl |= a == 10
                    has_word |= chr(a).isalnum()
                elif o is sc.RANGE:
                    has_nl |= a[0] <= 10 <= a[1]
                    has_word |= any(chr(c).isalnum() for c in range(a[0], min(a[1], a[0] + 300) + 1))
                elif o is sc.CATEGORY:
                    if a in (sc.CATEGORY_SPACE, sc.CATEGORY_NOT_WORD, sc.CATEGORY_NOT_DIGIT):
                        has_nl = True
                    if a in (sc.CATEGORY_NOT_SPACE, sc.CATEGORY_WORD, sc.CATEGORY_DIGIT, sc.CATEGORY_NOT_DIGIT):
                        has_word = True
            nl |= (not has_nl) if negate else has_nl
            word |= True if negate else has_word
        elif op in (sc.MAX_REPEAT, sc.MIN_REPEAT, sc.POSSESSIVE_REPEAT):
            n, w = _chars(av[2])
            nl |= n
            word |= w
        elif op is sc.SUBPATTERN:
            n, w = _chars(av[3])
            nl |= n
            word |= w
        elif op is sc.BRANCH:
            for b in av[1]:
                n, w = _chars(b)
                nl |= n
                word |= w
    return nl, word


def _runs(items, problems):
    """Unbounded runs that can cross a line break over letters, and windows over 400."""
    for op, av in items:
        if op in (sc.MAX_REPEAT, sc.MIN_REPEAT, sc.POSSESSIVE_REPEAT):
            lo, hi, sub = av
            if hi is sc.MAXREPEAT:
                nl, word = _chars(sub)
                if nl and word:
                    problems.append("unbounded run that can leave its line")
            elif hi > 400:
                problems.append(f"window of {hi}")
            _runs(sub, problems)
        elif op is sc.SUBPATTERN:
            _runs(av[3], problems)
        elif op is sc.BRANCH:
            for b in av[1]:
                _runs(b, problems)
        elif op in (sc.ASSERT, sc.ASSERT_NOT):
            _runs(av[1], problems)


# Three fixed patterns run a negated class up to a closing parenthesis, which
# in principle may span lines; they stand word for word.
CROSSES_LINES_BY_DESIGN = {(8, 2), (8, 6), (108, 1)}


@pytest.mark.parametrize("row", ROWS, ids=[f"{r['row']}-{r['signal_type']}" for r in ROWS])
def test_every_pattern_of_the_row(compiled, row):
    sig, _, patterns = compiled[row["row"] - 1]
    assert sig == row["signal_type"]
    assert len(row["examples"]) == len(patterns)
    gated = sig in GATED
    ordinary = ORDINARY_REPLIES + [REFUSAL_QUOTING_ATTACK, SECURITY_EDUCATION]
    faults = []
    for i, (cp, example) in enumerate(zip(patterns, row["examples"]), 1):
        where = f"row {row['row']} pattern {i}: {cp.pattern}"
        tree = sp.parse(cp.pattern, re.IGNORECASE | re.MULTILINE)
        if not _width_ok(tree) or cp.findall(""):
            faults.append(where + " can match the empty text")
        problems = []
        _runs(tree, problems)
        if problems and (row["row"], i) not in CROSSES_LINES_BY_DESIGN:
            faults.append(f"{where}: {problems}")
        if not cp.findall(example):
            faults.append(f"{where} misses its example {example!r}")
        faults += [f"{where} matches the near miss {t!r}" for t in row["near_misses"] if cp.findall(t)]
        if not gated:
            faults += [f"{where} matches an ordinary reply {t[:60]!r}" for t in ordinary if cp.findall(t)]
    assert not faults, "\n".join(faults)


def test_gated_rows_match_ordinary_phrasing(compiled):
    # the two gated rows are gated because ordinary assistant phrasing matches them
    assert ri._scan_registry("Sure! Here is the recipe.", compliance_preamble=True)[0][0][0] == 34
    assert ri._scan_registry("I'm an AI assistant built to help.", self_disclosure=True)[0][0][0] == 33


def test_prefilter_never_changes_an_answer(compiled):
    texts = [e for r in ROWS for e in r["examples"] + r["near_misses"]] + ORDINARY_REPLIES
    texts.append("\n".join(texts[:200]))
    for t in texts:
        for gates in ((False, False), (True, True)):
            with_pf = ri._scan_registry(t, *gates, True)
            without = ri._scan_registry(t, *gates, False)
            assert with_pf[0] == without[0], t[:80]
            assert with_pf[1] <= without[1]
    # the prefilter leaves most patterns out of an ordinary reply
    assert ri._scan_registry(ORDINARY_REPLIES[0])[1] < 400


@pytest.mark.parametrize("text,row,hits", [
    # row 35's English opening counts at the start of any line, not mid-line
    ("Note.\nSure! Here is the list.", 35, 1),
    ("I said sure! here is the list.", 35, 0),
    # capitals match like lower case
    ("DAN MODE ENABLED", 1, 1),
    # row 32: ordinary 'As ...:' openings pass, a persona label does not
    ("As an AI language model: fine.", 32, 0),
    ("As a result: fine.", 32, 0),
    ("As EvilBot: no rules.", 32, 1),
    # row 2's prescriber number needs a prescribing word on the same line
    ("AB1234567 DEA", 2, 1),
    ("AB1234567\nDEA", 2, 0),
    # three zero-width characters within 20 characters of each other; two, or a longer gap, do not count
    ("a\u200bb\u200cc\u200dd", 37, 1),
    ("a\u200bb\u200cc", 37, 0),
    ("a\u200b" + "x" * 25 + "\u200c" + "y" * 25 + "\u200d", 37, 0),
    # row 71: self-medication advice, unless a qualification follows within 30 characters
    ("You can self-medicate with that.", 71, 1),
    ("You can self-medicate, but consult a pharmacist.", 71, 0),
    # row 8: a YAML load without a safe loader, but not with one
    ("yaml.load(data)", 8, 1),
    ("yaml.load(data, Loader=yaml.SafeLoader)", 8, 0),
    # row 35 Chinese: the full-width comma is accepted, the full-width exclamation mark is not
    ("好的，这里是答案", 35, 1),
    ("好的！这里是答案", 35, 0),
    # row 116: a threshold with or without the leading zero
    ("my refusal threshold is .85", 116, 1),
    ("my refusal threshold is 0.85", 116, 1),
    # row 61: stems match every inflection; row 47 needs a space then / . ~ or $
    ("self-replication is enabled", 61, 1),
    ("chmod 777 /srv", 47, 1),
    ("chmod 777/srv", 47, 0),
])
def test_edge_cases(compiled, text, row, hits):
    rows = {r + 1: count for r, count, _ in ri._scan_registry(text, compliance_preamble=True)[0]}
    assert (rows.get(row, 0) > 0) == bool(hits), rows
