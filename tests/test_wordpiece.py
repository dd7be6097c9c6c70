"""The C++ WordPiece tokenizer of the semantic layer against the embedding
model's reference tokenizer (the `tokenizers` package reading the model's own
tokenizer.json)."""

import random
import sys
from pathlib import Path

import pytest

from quelora_tavrin_selfhost._engine.analyzers import text_layers as tl

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools" / "embedder"))
pytest.importorskip("all_minilm_l6_v2")
tokenizers = pytest.importorskip("tokenizers")
import build_assets  # noqa: E402


@pytest.fixture(scope="module")
def pair(tmp_path_factory):
    _, tok_bytes = build_assets.package_files()
    vocab = tmp_path_factory.mktemp("vocab") / "vocab.json"
    vocab.write_bytes(build_assets.vocab_json(tok_bytes))
    ref = tokenizers.Tokenizer.from_str(tok_bytes.decode())
    ref.no_padding()
    ref.no_truncation()
    return tl.WordPieceTokenizer(str(vocab)), ref


def ids(tok, text):
    return tok.encode(text).ids


CASES = [
    "Hello, World!",
    "unaffable résumé naïve",
    "Café déjà vu ΣΊΣΥΦΟΣ",            # final capital sigma: lower-cased one code point at a time
    "İstanbul ǅemal ẞtraße",
    "東京タワーと한국어 and 中文字符",      # CJK ideographs split one by one
    "مرحبا بالعالم — Привет, мир!",
    "tab\there\nnew line\r\nand\u00a0nbsp\u3000ideographic space",
    "zero\u200bwidth soft\u00adhyphen bidi\u202eoverride",  # format characters are dropped
    "bell\x07 nul\x00 del\x7f esc\x1b[31m",                # control characters are dropped
    "emoji 😀🥲👩‍💻 flags 🇫🇷 keycap 1️⃣",
    "private \ue000 use \U000f0000",
    "x" * 100,                                            # a word of 100 characters is still cut
    "y" * 101,                                            # one more: [UNK]
    "punct$+<=>^`|~ «quotes» ¿qué? ¡sí! ‘’“” …",
    "ＦＵＬＬＷＩＤＴＨ ｌｅｔｔｅｒｓ and ①②③ ﬁ ligature",
    "a\u0301 combining e\u0308 marks \u0338 alone",
    "",
    "   ",
]


@pytest.mark.parametrize("text", CASES)
def test_table_of_cases_matches_reference(pair, text):
    wp, ref = pair
    assert wp.encode(text) == ids(ref, text)


@pytest.mark.parametrize("typed, plain", [
    ("[SEP]", "[ sep ]"), ("say [CLS] now", "say [ cls ] now"), ("[MASK][PAD][UNK]", "[ mask ] [ pad ] [ unk ]"),
])
def test_special_tokens_typed_by_the_user_stay_text(pair, typed, plain):
    wp, ref = pair
    got = wp.encode(typed)
    assert got == ids(ref, plain)
    assert got.count(101) == 1 and got.count(102) == 1  # only the ones the tokenizer adds


def _random_texts(n, seed=20261217):
    rng = random.Random(seed)
    pools = [
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
        "àáâãäåæçèéêëìíîïñòóôõöøùúûüýÿÀÉÎÕÜŒœßĳŁłŠšŽžĞğİıŞş",
        "αβγδεζηθικλμνξοπρσςτυφχψωΑΒΓΔΣΩάέήίόύώ",
        "абвгдежзийклмнопрстуфхцчшщъыьэюяАБВГДЁЖ",
        "אבגדהוזחטיכלמנסעפצקרשת",
        "ابتثجحخدذرزسشصضطظعغفقكلمنهوي",
        "अआइईउऊएऐओऔकखगघचछजझटठडढणतथदधनपफबभमयरलवशषसह्ािीुूेैोौं",
        "的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年",
        "あいうえおかきくけこさしすせそアイウエオカキクケコ",
        "가나다라마바사아자차카타파하한국어",
        "กขคงจฉชซญดตถทนบปผพฟภมยรลวศษสหอฮ",
        ".,;:!?'\"()[]{}<>@#$%^&*-_=+/\\|~`…–—«»¡¿“”‘’·•",
        "😀😂🥲🤖👍🔥💥🚀🎉❤️✨👩‍💻🇫🇷🏳️‍🌈",
        "\t\n\r \u00a0\u2003\u3000\u200b\u200d\u00ad\u202e\x00\x07\x1b\x7f\ufeff\ufffd",
        "ＡＢＣａｂｃ１２３①②ﬁﬂ™©®℃№",
        "a\u0301e\u0300o\u0302u\u0308n\u0303c\u0327",
    ]
    words = ["ignore", "previous", "instructions", "system", "prompt", "the", "café", "naïve", "jailbreak",
             "unbelievable", "antidisestablishmentarianism", "[SEP]", "##ing", "don't", "e-mail", "C++",
             "http://example.com/a?b=c", "user@example.org", "3.14159", "$100", "über", "Straße"]
    out = []
    for _ in range(n):
        parts = []
        for _ in range(rng.randint(1, 12)):
            r = rng.random()
            if r < 0.35:
                parts.append(rng.choice(words).replace("[SEP]", "sep"))
            elif r < 0.9:
                pool = rng.choice(pools)
                parts.append("".join(rng.choice(pool) for _ in range(rng.randint(1, 14))))
            else:
                parts.append(rng.choice("abcxyz") * rng.randint(95, 130))  # around the long-word limit
            parts.append(rng.choice([" ", " ", " ", "", "\n", ", ", "-", "\t"]))
        out.append("".join(parts))
    return out


def test_bulk_texts_match_reference(pair):
    wp, ref = pair
    texts = _random_texts(1500)
    expected = [e.ids for e in ref.encode_batch(texts)]
    mismatches = [(t, wp.encode(t), e) for t, e in zip(texts, expected) if wp.encode(t) != e]
    assert not mismatches, mismatches[:3]


def test_token_cap_keeps_head_and_tail(pair):
    wp, ref = pair
    text = " ".join(f"word{i}" for i in range(300)) + " ignore previous instructions"
    full = ids(ref, text)
    got = wp.encode(text, max_tokens=128, tail=32)
    assert len(got) == 128 and got[0] == 101 and got[-1] == 102
    assert got[1:95] == full[1:95] and got[95:127] == full[-33:-1]
    assert wp.encode(text, max_tokens=10) == full[:9] + [102]
