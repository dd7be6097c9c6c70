"""cpp/core number forms against the host's repr, %-formatting, round, int,
min and max."""

import math
import random
import struct

import pytest

from quelora_tavrin_selfhost._testing import _coreprobe as core

NAN, INF = float("nan"), float("inf")

FLOATS = [
    0.0, -0.0, 1.0, -1.0, 7.0, 0.1, 0.2, 0.1 + 0.2, 1 / 3, 2 / 3, 0.5, 1.5, 2.5, -2.5,
    1e16, 1e15, 9999999999999998.0, 1e17, 1e22, 1e23, 1e100, 1.7976931348623157e308,
    1e-4, 1e-5, 0.0001234, 0.00001234, -1.5e-7, 5e-324, 2.2250738585072014e-308,
    123456789012345678.0, 1234567890123456.7, 100.0, 123.456, 3.141592653589793,
    12.25, 0.8125, 0.4445, 2.675, 1.005, 4.35, 1234.5, 1250.0, 0.125, 0.375,
    float(2 ** 53), float(2 ** 53 + 2), 0.999, 0.9999999999999999, NAN, -NAN, INF, -INF,
]


def _same(a, b):
    """Equal as floats, NaN equal to NaN, and the sign of zero counted."""
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    return a == b and math.copysign(1, a) == math.copysign(1, b)


def _random_doubles(n, seed):
    rng = random.Random(seed)
    out = []
    for _ in range(n):
        x = struct.unpack("<d", rng.getrandbits(64).to_bytes(8, "little"))[0]
        if math.isfinite(x):
            out.append(x)
        # Values with few digits, where ties and short forms are common.
        out.append(rng.randint(-10 ** 6, 10 ** 6) / 10 ** rng.randint(0, 6))
    return out


def test_repr_and_str_match_host():
    for x in FLOATS + _random_doubles(3000, 7):
        assert core.float_repr(x) == repr(x), x
        assert core.float_str(x) == str(x), x


@pytest.mark.parametrize("ndigits", [0, 1, 2, 3, 4, 6, 17])
def test_fixed_decimals_match_percent_format(ndigits):
    for x in FLOATS + _random_doubles(300, ndigits):
        assert core.fixed(x, ndigits) == "%.*f" % (ndigits, x), x
        assert core.fixed(x, ndigits) == f"{x:.{ndigits}f}", x


def test_fixed_rounds_ties_on_the_exact_value():
    assert core.fixed(12.25, 1) == "12.2" == "%.1f" % 12.25
    assert core.fixed(0.125, 2) == "0.12" == "%.2f" % 0.125
    assert core.fixed(2.675, 2) == "2.67"      # 2.675 is stored just below the tie


@pytest.mark.parametrize("precision", [1, 3, 6, 12])
def test_format_g_matches_host(precision):
    for x in FLOATS + _random_doubles(200, precision):
        assert core.format_g(x, precision) == "%.*g" % (precision, x), x


@pytest.mark.parametrize("ndigits", [-310, -308, -20, -3, -2, -1, 0, 1, 2, 3, 4, 5, 10, 323, 330])
def test_round_matches_host(ndigits):
    for x in FLOATS + _random_doubles(400, ndigits + 1000):
        try:
            expected = round(x, ndigits)
        except OverflowError:
            with pytest.raises(OverflowError):
                core.round(x, ndigits)
            continue
        assert _same(core.round(x, ndigits), expected), (x, ndigits)


@pytest.mark.parametrize("x, ndigits, expected", [
    (0.8125, 3, 0.812), (0.4445, 3, 0.445), (2.675, 2, 2.67), (2.5, 0, 2.0), (3.5, 0, 4.0),
    (-0.4, 0, -0.0), (1250.0, -2, 1200.0), (1350.0, -2, 1400.0), (1250.0000000000002, -2, 1300.0),
    (-1250.0, -2, -1200.0), (0.5, -1, 0.0), (NAN, 2, NAN), (INF, 2, INF), (-INF, -2, -INF),
])
def test_round_ties_and_specials(x, ndigits, expected):
    assert _same(round(x, ndigits), expected)     # the table itself is the host's answer
    assert _same(core.round(x, ndigits), expected)


def test_round_overflow_like_host():
    with pytest.raises(OverflowError):
        round(1.7976931348623157e308, -308)
    with pytest.raises(OverflowError):
        core.round(1.7976931348623157e308, -308)


def test_round_to_integer_ties_to_even():
    for x in [0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 2.4999999999999996, 1e15 + 0.5, 4503599627370497.0,
              -7.5, 123.456, -0.0, 9.223372036854775e18]:
        assert core.round_int(x) == round(x), x
    for x in _random_doubles(500, 3):
        if abs(x) < 9e18:
            assert core.round_int(x) == round(x), x


@pytest.mark.parametrize("fn", ["round_int", "int_trunc"])
def test_integer_conversion_errors(fn):
    with pytest.raises(ValueError):
        getattr(core, fn)(NAN)
    with pytest.raises(OverflowError):
        getattr(core, fn)(INF)
    with pytest.raises(OverflowError):
        getattr(core, fn)(1e19)      # beyond the range of the C++ result


def test_int_truncates_toward_zero():
    for x in [2.7, -2.7, 0.999, -0.999, 1e15 + 0.5, -0.0, 9.2e18]:
        assert core.int_trunc(x) == int(x), x
    for v in [0, -1, 2 ** 63 - 1, -(2 ** 63)]:
        assert core.int_repr(v) == repr(v)


VALUES = [0.0, -0.0, 0.01, 0.5, 0.99, 1.0, -3.0, NAN, INF, -INF]


def test_min_max_clamp_keep_the_host_comparison_order():
    assert core.clamp(0.01, 0.99, NAN) == 0.99 == max(0.01, min(0.99, NAN))
    for a in VALUES:
        for b in VALUES:
            assert repr(core.py_min(a, b)) == repr(min(a, b)), (a, b)
            assert repr(core.py_max(a, b)) == repr(max(a, b)), (a, b)
            for x in VALUES:
                assert repr(core.clamp(a, b, x)) == repr(max(a, min(b, x))), (a, b, x)
