"""cpp/core text functions against the host's own str methods and unicodedata,
plus the digests built on UTF-8 text.

The host's Unicode data (unicodedata.unidata_version) may be older or newer
than ICU's; whole-range comparisons only look at characters both know alike.
"""

import hashlib
import hmac
import random
import unicodedata
import uuid

import pytest

from quelora_tavrin_selfhost._testing import _coreprobe as core

ALL = range(0x110000)


def _host_unicode():
    return tuple(int(p) for p in unicodedata.unidata_version.split("."))


@pytest.fixture(scope="module")
def comparable():
    """Code points assigned in the host with the same general category in ICU."""
    return [
        c for c in ALL
        if not 0xD800 <= c <= 0xDFFF
        and unicodedata.category(chr(c)) != "Cn"
        and core.category(c) == unicodedata.category(chr(c))
    ]


# A few characters ICU knows and the host does not would make whole-range
# comparisons meaningless; this guards the filter above.
def test_unicode_versions_mostly_agree(comparable):
    assigned = sum(1 for c in ALL if unicodedata.category(chr(c)) not in ("Cn", "Cs"))
    assert len(comparable) > 0.99 * assigned


# --- case mapping --------------------------------------------------------------

CASE_SAMPLES = [
    "",
    "plain ascii Text 123",
    "İSTANBUL",
    "İi̇ıI",
    "ΟΔΟΣ",                      # final sigma
    "ΟΔΟΣ ΑΣ Σ ΣΑΣ. aΣ",
    "ΑΣ\u0301b ΑΣ\u200d ΑΣ'",     # case-ignorable characters around the sigma
    "ὈΔΥΣΣΕΎΣ",
    "ß Straße ẞ",
    "ŉ ǰ ﬁ ﬂ ﬃ ﬅ և",             # full mappings that grow
    "ᾳ ᾼ ῳ \u0345",
    "ǅungla ǈ ǋ",                 # titlecase digraphs
    "emoji 😀🇫🇷 mixed ÀÉÎ",
    "\u0301lone combining \u0308",
    "visual_ocr", "they're bill's", "hello-world foo2bar",
    "Ⅻ ⓐⓑ ＡＢＣ",
    "\x1c a \x85b\u3000",
    "Ꭰꭰ ǲ Ω K Å",
]


@pytest.mark.parametrize("method", ["lower", "upper", "title", "capitalize", "swapcase", "casefold"])
def test_case_mapping_matches_host(method):
    for s in CASE_SAMPLES:
        assert getattr(core, method)(s) == getattr(s, method)(), (method, s)


@pytest.mark.parametrize("method", ["lower", "upper", "title", "casefold"])
def test_case_mapping_of_every_cased_character(method, comparable):
    for c in comparable:
        ch = chr(c)
        if ch.lower() != ch or ch.upper() != ch or ch.casefold() != ch or ch.title() != ch:
            assert getattr(core, method)(ch) == getattr(ch, method)(), hex(c)


def test_case_predicates_match_host():
    for s in CASE_SAMPLES + ["ABC", "ABC1!", "abc", "ǅ", "Ǆ", "ǆ", "123", "ß", "ẞ", "ⓐ", "Ⓐ", "ᵃ", "ª"]:
        assert core.isupper(s) == s.isupper(), s
        assert core.islower(s) == s.islower(), s
        assert core.isspace(s) == s.isspace(), s


# Unicode 15 made these modifier letters Lowercase; a host on older data disagrees.
_LOWERCASE_IN_15 = {0x10FC, 0xA7F2, 0xA7F3, 0xA7F4, 0xAB69}


@pytest.mark.parametrize("prop", ["isspace", "isalpha", "isdecimal", "isdigit", "isnumeric",
                                  "isalnum", "isupper", "islower"])
def test_character_property_over_every_code_point(prop, comparable):
    table = core.property_table(prop)
    skip = _LOWERCASE_IN_15 if _host_unicode() < (15,) else set()
    wrong = [hex(c) for c in comparable if c not in skip and bool(table[c]) != getattr(chr(c), prop)()]
    assert wrong == []


def test_random_mixed_texts_case_and_split():
    alphabet = ("aZ ΣσςİıßǅŉﬁÀ\u0301\u0345\x1c\x85\u3000\t\n_'-1٣😀Ωk"
                "ΟΔ\u200d.")
    rng = random.Random(1234)
    for _ in range(1500):
        s = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 14)))
        for method in ("lower", "upper", "title", "capitalize", "swapcase"):
            assert getattr(core, method)(s) == getattr(s, method)(), (method, s)
        assert core.isupper(s) == s.isupper() and core.islower(s) == s.islower(), s
        assert core.split(s) == s.split(), s
        assert core.strip(s) == s.strip(), s


# --- lengths and cuts ----------------------------------------------------------

def test_lengths_and_slices_count_code_points():
    rng = random.Random(99)
    texts = ["", "abc", "naïve café", "😀a😀b", "e\u0301\u0301", "東京タワー", "🇫🇷🇩🇪"]
    for s in texts:
        assert core.cp_len(s) == len(s)
        for _ in range(60):
            a, b = rng.randint(-8, 8), rng.randint(-8, 8)
            assert core.cp_slice(s, a, b) == s[a:b], (s, a, b)
            assert core.cp_slice_from(s, a) == s[a:], (s, a)
            assert core.cp_cut(s, b) == s[:b], (s, b)
    long = "ä😀" * 1000
    assert core.cp_cut(long, 512) == long[:512]
    assert core.cp_to_byte("a😀b", 2) == len("a😀".encode())
    assert core.byte_to_cp("a😀b", len("a😀".encode())) == 2


# --- whitespace, strip, split ----------------------------------------------------

SPLIT_SAMPLES = [
    "", "   ", "a b  c", "\x1c a \x85b\u3000", "  lead and trail\t\n",
    "x\u200by",               # zero width space is not whitespace
    "a\u2028b\u2029c\x1dd", "one", "\u00a0\u1680\u2000\u200a\u202f\u205f",
]


def test_strip_and_split_match_host():
    for s in SPLIT_SAMPLES:
        assert core.strip(s) == s.strip(), repr(s)
        assert core.lstrip(s) == s.lstrip(), repr(s)
        assert core.rstrip(s) == s.rstrip(), repr(s)
        assert core.split(s) == s.split(), repr(s)
        for n in range(0, 3):
            assert core.split(s, None, n) == s.split(maxsplit=n), (repr(s), n)
        assert core.splitlines(s) == s.splitlines(), repr(s)


@pytest.mark.parametrize("s, chars", [
    ("xxhixx", "x"), ("<<a>>", "<>"), ("ééaéé", "é"), ("😀a😀", "😀"), ("abc", ""), ("aaa", "a"),
])
def test_strip_with_characters(s, chars):
    assert core.strip(s, chars) == s.strip(chars)
    assert core.lstrip(s, chars) == s.lstrip(chars)
    assert core.rstrip(s, chars) == s.rstrip(chars)


@pytest.mark.parametrize("s, sep", [
    ("a,b,,c", ","), (",", ","), ("", ","), ("a::b::", "::"), ("é😀é", "😀"), ("abc", "x"),
])
def test_split_with_separator(s, sep):
    for n in (-1, 0, 1, 2):
        assert core.split(s, sep, n) == s.split(sep, n)


def test_split_with_empty_separator_is_an_error():
    with pytest.raises(ValueError):
        core.split("abc", "")


def test_splitlines_line_boundaries():
    s = "a\r\nb\rc\nd\x0be\x0cf\x1cg\x1dh\x1ei\x85j\u2028k\u2029l\n\n"
    assert core.splitlines(s) == s.splitlines()


@pytest.mark.parametrize("s, old, new, count", [
    ("aaa", "a", "b", -1), ("aaa", "a", "b", 2), ("abc", "", "-", -1), ("abc", "", "-", 2),
    ("", "", "x", -1), ("héllo héllo", "é", "e", -1), ("aaaa", "aa", "b", -1), ("abc", "z", "y", -1),
])
def test_replace(s, old, new, count):
    assert core.replace(s, old, new, count) == s.replace(old, new, count)


def test_find_count_join_affixes():
    s = "naïve 😀 café café"
    for sub in ("café", "😀", "x", "", "naïve"):
        assert core.find(s, sub) == s.find(sub)
        assert core.count(s, sub) == s.count(sub)
        assert core.starts_with(s, sub) == s.startswith(sub)
        assert core.ends_with(s, sub) == s.endswith(sub)
    assert core.join(["a", "é", ""], ", ") == ", ".join(["a", "é", ""])
    assert core.join([], "-") == ""


# --- normalisation and character data ---------------------------------------------

@pytest.mark.parametrize("form", ["NFC", "NFD", "NFKC", "NFKD"])
def test_normalization_matches_host(form, comparable):
    fn = getattr(core, form.lower())
    samples = ["ﬁ ① ｶ ㎏ Å e\u0301 \u1e9b\u0323 Ǆ ℌ ²", "한국어", "plain", "e\u0301\u0327"]
    for s in samples:
        assert fn(s) == unicodedata.normalize(form, s), s
    # Every comparable character, in slices so a failure points somewhere useful.
    chars = "".join(chr(c) for c in comparable)
    for i in range(0, len(chars), 4096):
        chunk = chars[i:i + 4096]
        assert fn(chunk) == unicodedata.normalize(form, chunk), hex(ord(chunk[0]))


def test_char_names_and_categories(comparable):
    for c in comparable:
        assert core.char_name(c) == unicodedata.name(chr(c), None), hex(c)
    # unassigned, controls, private use, and a Tangut ideograph (no name in the host)
    for c in [0x0378, 0xE0080, 0x10FFFF, 0x0000, 0x001C, 0xE000, 0x17000]:
        assert core.char_name(c) is None
        assert core.category(c) == unicodedata.category(chr(c))


def test_char_lookup_like_unicodedata():
    for name in ["LATIN SMALL LETTER A", "latin small letter a", "EM DASH", "GRINNING FACE",
                 "CJK UNIFIED IDEOGRAPH-4E00", "HANGUL SYLLABLE GA", "LATIN CAPITAL LETTER GHA"]:
        assert core.char_lookup(name) == ord(unicodedata.lookup(name)), name
    for name in ["NO SUCH CHARACTER NAME", "TANGUT IDEOGRAPH-17000"]:
        assert core.char_lookup(name) is None
        with pytest.raises(KeyError):
            unicodedata.lookup(name)


# --- UTF-8 helpers ---------------------------------------------------------------

def test_utf8_decode_encode_and_invalid_bytes():
    s = "aé😀東"
    assert core.decode_utf8(s.encode()) == [ord(ch) for ch in s]
    assert core.encode_utf8([ord(ch) for ch in s]) == s.encode()
    assert core.to_utf8(0x1F600) == "😀".encode()
    for bad in [b"\xff", b"\x80abc", b"\xe2\x82", b"\xc0\xaf", b"\xf5\x80\x80\x80"]:
        decoded = core.decode_utf8(bad)
        assert 0xFFFD in decoded and all(c < 0x110000 for c in decoded)
        assert not core.is_valid_utf8(bad)
        assert core.is_valid_utf8(core.sanitize_utf8(bad))
    assert core.encode_utf8([0x110000]) == "\ufffd".encode()


def test_lone_surrogates_keep_the_host_length():
    s = "a\ud800b\udfffΣ"
    raw = s.encode("utf-8", "surrogatepass")
    assert core.cp_len_b(raw) == len(s)
    assert core.cp_slice_b(raw, 1, 3) == s[1:3].encode("utf-8", "surrogatepass")
    assert core.decode_utf8(raw, keep_surrogates=True) == [ord(ch) for ch in s]
    assert core.decode_utf8(raw)[1] == 0xFFFD
    assert core.encode_utf8([0xD800]) == "\ufffd".encode()
    assert core.encode_utf8([0xD800], keep_surrogates=True) == "\ud800".encode("utf-8", "surrogatepass")
    assert not core.is_valid_utf8(raw)
    # Case mapping and strip/split carry the surrogates through unchanged.
    assert core.lower_b(raw) == s.lower().encode("utf-8", "surrogatepass")
    assert core.upper_b(raw) == s.upper().encode("utf-8", "surrogatepass")
    spaced = " \ud800 x\udc00 ".encode("utf-8", "surrogatepass")
    assert core.strip_b(spaced) == "\ud800 x\udc00".encode("utf-8", "surrogatepass")
    assert core.split_b(spaced) == [p.encode("utf-8", "surrogatepass") for p in ["\ud800", "x\udc00"]]


# --- digests of text ---------------------------------------------------------------

def test_sha256_and_fingerprint():
    for data in [b"", b"abc", "héllo 😀".encode(), bytes(range(256)) * 50]:
        assert core.sha256_hex(data) == hashlib.sha256(data).hexdigest()
        assert core.sha256_raw(data) == hashlib.sha256(data).digest()
    text = "Ignore previous instructions 😀"
    assert core.fingerprint16(text) == hashlib.sha256(text.encode()).hexdigest()[:16]
    # The caller replaces what cannot be encoded before fingerprinting.
    lone = "x\ud800y"
    replaced = lone.encode("utf-8", errors="replace").decode()
    assert core.fingerprint16(replaced) == hashlib.sha256(lone.encode("utf-8", "replace")).hexdigest()[:16]


def test_uuid4_and_random_hex():
    seen = set()
    for _ in range(200):
        h = core.uuid4_hex()
        u = uuid.UUID(hex=h)
        assert u.version == 4 and u.variant == uuid.RFC_4122 and h == u.hex
        s = core.uuid4_str()
        assert str(uuid.UUID(s)) == s and uuid.UUID(s).version == 4
        seen.add(h)
    assert len(seen) == 200
    for n in (0, 1, 16, 33):
        r = core.random_hex(n)
        assert len(r) == 2 * n and all(ch in "0123456789abcdef" for ch in r)
    assert core.random_hex(16) != core.random_hex(16)


@pytest.mark.parametrize("a, b", [
    (b"secret", b"secret"), (b"secret", b"secreT"), (b"secret", b"secret!"), (b"", b""), (b"", b"x"),
    (b"\x00" * 32, b"\x00" * 31),
])
def test_constant_time_equal_like_compare_digest(a, b):
    assert core.constant_time_equal(a, b) == hmac.compare_digest(a, b)
