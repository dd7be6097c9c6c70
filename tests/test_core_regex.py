"""core::Regex (PCRE2 behind the host's `re` syntax) against the host's `re`.

Every case runs the same pattern, flags and text through both and compares
spans (in code points), groups and named groups."""

import random
import re
import sys
from concurrent.futures import ThreadPoolExecutor

import pytest

from quelora_tavrin_selfhost._testing import _coreprobe as core

# "[[" is legal; the host only warns that it may mean something else one day.
pytestmark = pytest.mark.filterwarnings("ignore:Possible nested set:FutureWarning")

I, M, S, X = re.IGNORECASE, re.MULTILINE, re.DOTALL, re.VERBOSE


def test_flag_values_are_the_hosts():
    assert (core.IGNORECASE, core.MULTILINE, core.DOTALL, core.VERBOSE) == (int(I), int(M), int(S), int(X))


def _summary(m, ngroups):
    if m is None:
        return None
    return (
        [m.span(i) for i in range(ngroups + 1)],
        m.groups(),
        m.groupdict(),
    )


def _compare_single(pattern, flags, text):
    host = re.compile(pattern, flags)
    ours = core.Regex(pattern, flags)
    assert ours.groups == host.groups
    assert ours.groupindex == dict(host.groupindex)
    for op in ("search", "match", "fullmatch"):
        expected = _summary(getattr(host, op)(text), host.groups)
        got = _summary(getattr(ours, op)(text), host.groups)
        assert got == expected, (op, pattern, text)


def _compare_all(pattern, flags, text):
    host = re.compile(pattern, flags)
    ours = core.Regex(pattern, flags)
    expected = [_summary(m, host.groups) for m in host.finditer(text)]
    assert [_summary(m, host.groups) for m in ours.finditer(text)] == expected, (pattern, text)
    assert ours.findall(text) == host.findall(text), (pattern, text)


CASES = [
    # look-around
    (r"foo(?=bar)", 0, "foobaz foobar"),
    (r"foo(?!bar)\w*", 0, "foobar foobaz"),
    (r"(?<=\$)\d+(?:\.\d\d)?", 0, "cost: $42.50 or 17"),
    (r"(?<!\w)ign\w+", 0, "sign ignore Ignore"),
    (r"\b(\w+)\s+\1\b", 0, "this is is a test test"),
    # Unicode classes and offsets on non-ASCII text
    (r"\w+", 0, "naïve café 東京 ٣٤ x_y ½ Ⅻ 😀"),
    (r"\d+", 0, "abc ٣٤٥ ١٢ ८९ 123 ½"),
    (r"\bcafé\b", 0, "un café, cafés, 😀café"),
    (r"[^\W\d_]+", 0, "ab_12cd ﬁé"),
    (r".", 0, "😀\n🇫🇷"),
    (r"(\S+)😀(\S*)", 0, "naïve 😀 café😀東京"),
    # \s is the host's isspace set
    (r"\s+", 0, "a\x1cb\x1d\x1e\x1fc\x85d\u3000e\u200bf\xa0g\u2028h"),
    (r"\S+", 0, "a\x1cb \x85c"),
    (r"[\s]+", 0, "x\x1c\x1f\u205fy"),
    (r"[^\s]+", 0, "x\x1c\x1f\u205fy"),
    (r"[\S\d]+", 0, "x1 \x1c2"),
    # IGNORECASE: K, ſ, İ, ı and friends
    (r"[a-z]+", I, "KELVIN ſtop İı i I"),
    (r"[^a-z]+", I, "KELVIN ſtop İı"),
    (r"k", I, "K k K"),
    (r"s+", I, "SſsS"),
    (r"İ", I, "i I İ ı"),
    (r"ı", I, "i I İ ı"),
    (r"[h-j]", I, "İıIiJ"),
    (r"straße", I, "STRASSE strasse STRAẞE"),
    (r"σ+", I, "ΣΣσς"),
    (r"(?i:abc)d", 0, "ABCd ABCD"),
    (r"a(?-i:b)c", I, "ABC AbC"),
    (r"(?i)hello\s+WORLD", 0, "HeLLo\x1cworld"),
    # named groups and back-references
    (r"(?P<year>\d{4})-(?P<month>\d\d)(?:-(?P<day>\d\d))?", 0, "on 2024-03 and 2025-12-31"),
    (r"(?P<q>['\"]).*?(?P=q)", 0, "say 'hi' and \"bye\""),
    (r"(a)|(b)", 0, "b"),
    # anchors
    (r"a|ab", 0, "ab"),
    (r"\d+", 0, "x12"),
    (r"^\w+$", 0, "word\n"),
    (r"^\w+\Z", 0, "word\n"),
    (r"^\w+$", M, "one\ntwo\n"),
    (r"^", M, "a\nb\n"),
    (r"$", 0, "a\n"),
    (r"a.b", 0, "a\nb"),
    (r"a.b", S, "a\nb"),
    (r"\Aab", 0, "ab ab"),
    # VERBOSE
    (r"""
        (?P<word> [a-z]+ )   # letters
        \ +                  # escaped spaces count
        [#]                  # a hash in a class is literal
        (\d+)
     """, X, "abc  #42"),
    (r"(?x) a b # comment [unclosed", 0, "ab"),
    (r"a(?#a comment)b", 0, "ab"),
    (r"(?#a\)b)c", 0, "c"),                    # an escaped ')' does not end a comment
    # escapes written as in the host
    (r"\u00e9\U0001F600\x41", 0, "é😀A"),
    (r"\N{EM DASH}+", 0, "a——b"),
    (r"\101\0", 0, "A\x00"),
    (r"[\x00-\x1f]+", 0, "a\x01\x1fb"),
    (r"[\u0400-\u04ff]+", 0, "Привет world"),
    (r"\t\n\v\f\r\a", 0, "\t\n\v\f\r\a"),
    (r"\.\*\?\\", 0, "x.*?\\"),
    # repeats
    (r"a{,3}", 0, "aaaaa"),
    (r"a{2,}", 0, "a aa aaa"),
    (r"a{}", 0, "a{}"),
    (r"x{a}", 0, "x{a}"),
    (r"a{,}", 0, "aaa"),
    (r"(?>a+)b", 0, "aaab"),
    (r"a++b", 0, "aaab"),
    (r"(\w+?)(\d*)$", 0, "abc123"),
    # classes written the host's way
    (r"[]a]+", 0, "a]]b"),
    (r"[^]a]+", 0, "a]xyz"),
    (r"[a-]+", 0, "b-a-"),
    (r"[\b]", 0, "a\bb"),
    (r"[[]+", 0, "[[a"),
    (r"[[:alpha:]]+", 0, "a:[]"),
    (r"[\]\\-]+", 0, "x]\\-"),
    # conditionals
    (r"(<)?\w+(?(1)>|$)", 0, "<tag> word"),
    # surrogates in a pattern match nothing in a real text
    (r"[\ud800-\udfff]", 0, "abc😀"),
    (r"[^\ud800-\udfff]+", 0, "abc😀"),
    (r"\ud83d", 0, "😀"),
    # empty matches
    (r"x*", 0, "abxd"),
    (r"|a", 0, "a"),
    (r"\b", 0, "a b"),
    (r"\B", 0, ""),                          # never matches an empty subject
    (r"a\B", 0, "ab a"),
]


@pytest.mark.parametrize("pattern, flags, text", CASES)
def test_search_match_fullmatch_like_host(pattern, flags, text):
    _compare_single(pattern, flags, text)
    for pos in range(len(text) + 2):
        host = re.compile(pattern, flags)
        ours = core.Regex(pattern, flags)
        assert _summary(ours.search(text, pos), host.groups) == _summary(host.search(text, pos), host.groups)
        assert _summary(ours.match(text, pos), host.groups) == _summary(host.match(text, pos), host.groups)


@pytest.mark.parametrize("pattern, flags, text", CASES)
def test_finditer_and_findall_like_host(pattern, flags, text):
    _compare_all(pattern, flags, text)


def test_byte_offsets_point_into_the_utf8_subject():
    text = "naïve 😀 café"
    m = core.Regex(r"(😀) (caf.)").search(text)
    raw = text.encode()
    for i in range(3):
        assert raw[m.start_byte(i):m.end_byte(i)].decode() == m.group(i)
    assert m.span(2) == (8, 12) == re.search(r"(😀) (caf.)", text).span(2)


def test_match_accessors():
    r = core.Regex(r"(?P<a>x)(?P<b>y)?(z)")
    m = r.search("..xz")
    h = re.search(r"(?P<a>x)(?P<b>y)?(z)", "..xz")
    assert m.group("a") == h.group("a") and m.group("b") is None and m.group(3) == "z"
    assert m.span(2) == h.span(2) == (-1, -1)
    assert m.expand(r"[\g<a>|\2|\3|\g<0>]") == h.expand(r"[\g<a>|\2|\3|\g<0>]")
    with pytest.raises(IndexError):
        m.group(4)
    with pytest.raises(IndexError):
        m.group("nope")


SUBS = [
    (r"(\w+)@(\w+)\.com", r"\2 at \1", "mail bob@example.com, amy@corp.com", 0),
    (r"(?P<first>\w+) (?P<last>\w+)", r"\g<last>, \g<first> (\g<0>)", "John Smith; Ann Lee", 0),
    (r"(a)|(b)", r"[\1\2]", "abc", 0),                  # an unmatched group is ''
    (r"x*", "-", "abxd", 0),                              # empty matches next to others
    (r"\s+", r" ", "a\x1c\x1db \u3000 c", 0),
    (r"o", "0", "foo boo", 2),
    (r"(\d)", r"\1\n\t\\\&", "a1", 0),                    # escapes, and an unknown one kept
    (r"é", "e", "éàé", 0),
    (r"\b", "|", "hi there", 0),
    (r"^", ">", "a\nb\n", 0),
    (r"(?m)^", ">", "a\nb\n", 0),
    (r"\d{2}", r"\g<0>\g<0>", "12345", 0),
    (r"(\d)\d", r"\10", "123", 0),                        # group 10, missing: an error in both
]


@pytest.mark.parametrize("pattern, repl, text, count", SUBS)
def test_sub_like_host(pattern, repl, text, count):
    try:
        expected = re.subn(pattern, repl, text, count=count)
    except re.error:
        with pytest.raises(core.RegexError):
            core.Regex(pattern).subn(repl, text, count)
        return
    assert core.Regex(pattern).subn(repl, text, count) == expected
    assert core.Regex(pattern).sub(repl, text, count) == expected[0]


def test_sub_with_a_function():
    text = "naïve café and 😀 émoji"
    assert core.Regex(r"\b\w").sub_upper(text) == re.sub(r"\b\w", lambda m: m.group().upper(), text)


@pytest.mark.parametrize("repl", [r"\g<nope>", r"\q", "\\", r"\g<1", r"\g<-1>", r"\5"])
def test_bad_replacement_templates_fail_like_host_even_without_a_match(repl):
    with pytest.raises((re.error, IndexError)):
        re.sub(r"(x)", repl, "no match here")
    with pytest.raises(core.RegexError):
        core.Regex(r"(x)").sub(repl, "no match here")


SPLITS = [
    (r",", "a,b,,c", 0),
    (r"(,)", "a,b,,c", 0),
    (r"(,)|(;)", "a,b;c", 0),
    (r"\s+", " lead and\x1ctrail ", 0),
    (r"\b", "hi there", 0),
    (r"x*", "axbc", 0),
    (r",", "a,b,c,d", 2),
    (r"é", "aébéc", 0),
]


@pytest.mark.parametrize("pattern, text, maxsplit", SPLITS)
def test_split_like_host(pattern, text, maxsplit):
    assert core.Regex(pattern).split(text, maxsplit) == re.split(pattern, text, maxsplit=maxsplit)


def test_findall_shapes():
    text = "k1=v1, k2=v2"
    for pattern in (r"\w+=\w+", r"(\w+)=\w+", r"(\w+)=(\w+)", r"(\w+)=(x)?"):
        assert core.Regex(pattern).findall(text) == re.findall(pattern, text)


BAD_PATTERNS = [
    "(", ")", "a)", "[a", "[z-a]", r"\p{L}", r"\h", r"\e", r"\K", r"\Qa\E", "a{2,1}",
    "(?P<1a>x)", "(?P<a>x)(?P<a>y)", r"(a)\2", r"(a\1)", r"\8", "(?P=nope)", "*a", "a**",
    "(?<n>x)", "(?|a)", "(*FAIL)", r"[\w-z]", r"\x4", r"\u12", r"\N{NOT A NAME}", "(?z)",
    "a(?i)b", r"[\A]", "(?#unclosed", "\\", r"(?#a\)", "(?x)a#\\", "(?P<n>a(?P=n))",
    "a*(?#c)?", "(?x)a* ?",                  # PCRE2 would read these as a lazy repeat
]


@pytest.mark.parametrize("pattern", BAD_PATTERNS)
def test_invalid_patterns_are_rejected_like_host(pattern):
    with pytest.raises(re.error):
        re.compile(pattern)
    with pytest.raises(core.RegexError):
        core.Regex(pattern)


@pytest.mark.parametrize("pattern", ["abc\\q", "a[bc", "(ab", "ab(?P<x>c", "x{1}\\8"])
def test_error_positions_follow_the_host(pattern):
    with pytest.raises(re.error) as info:
        re.compile(pattern)
    assert core.regex_error_offset(pattern) == info.value.pos


def test_ascii_flag_is_refused_rather_than_ignored():
    with pytest.raises(core.RegexError):
        core.Regex(r"\w", int(re.ASCII))
    with pytest.raises(core.RegexError):
        core.Regex(r"(?a)\w")


def test_catastrophic_pattern_stops_at_the_limit():
    r = core.Regex(r"(a+)+$")
    text = "a" * 50000 + "b"
    assert r.search(text) is None
    assert core.Regex.last_hit_limit()
    assert r.findall(text) == []
    assert r.sub("x", text) == text
    assert r.limit_hits() >= 2
    # The flag describes the last operation only.
    assert r.search("aaa") is not None
    assert not core.Regex.last_hit_limit()


def test_long_inputs_within_limits_still_match():
    text = "ab" * 300000 + "c"
    m = core.Regex(r"(a|b)*c").search(text)
    assert m is not None and m.span() == (0, len(text))
    assert not core.Regex.last_hit_limit()


def test_one_regex_shared_by_threads():
    r = core.Regex(r"(?P<w>[a-zé]+)(\d+)", I)
    host = re.compile(r"(?P<w>[a-zé]+)(\d+)", I)
    texts = [" ".join(f"wörd{i}é{j} X{j}" for j in range(200)) for i in range(32)]
    with ThreadPoolExecutor(8) as pool:
        results = list(pool.map(lambda t: (r.findall(t), r.sub(r"\2\g<w>", t)), texts * 4))
    for t, (found, subbed) in zip(texts * 4, results):
        assert found == host.findall(t)
        assert subbed == host.sub(r"\2\g<w>", t)


def test_escape_like_host_and_round_trip():
    rng = random.Random(5)
    alphabet = "ab.*+?()[]{}|^$\\-&~# \t\n\r\v\féΣ😀,:'\"<>=!/"
    for _ in range(300):
        s = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 12)))
        assert core.regex_escape(s) == re.escape(s)
        assert core.Regex(re.escape(s)).fullmatch(s) is not None
        assert core.Regex(re.escape(s), I | X).fullmatch(s) is not None


FUZZ_PATTERNS = [
    r"\w+", r"\s*[,;]\s*", r"(\w)(\w)?", r"[a-cé]+|\d", r"\b\w", r"(?<=a)b*", r"a*?b?",
    r"(?i)[a-z]+", r"[^\s\d]+", r"(ab|a)(c|bcd)?", r"^\w|\w$", r"(?m)^\s*\S", r".{2}",
]


def test_random_texts_against_host():
    rng = random.Random(2024)
    alphabet = "abcABé1 2,;\n\x1c\u3000İıKſ😀_"
    for pattern in FUZZ_PATTERNS:
        host, ours = re.compile(pattern), core.Regex(pattern)
        for _ in range(150):
            text = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 16)))
            assert [_summary(m, host.groups) for m in ours.finditer(text)] == \
                   [_summary(m, host.groups) for m in host.finditer(text)], (pattern, text)
            assert ours.sub(r"<\g<0>>", text) == host.sub(r"<\g<0>>", text), (pattern, text)
            assert ours.split(text) == host.split(text), (pattern, text)
