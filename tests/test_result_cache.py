"""Time-to-live result cache: hits return the stored object, entries expire on
the cache's clock, the number of entries stays bounded (least recently used
leaves first), and the cache holds up under threads and re-entrant values."""

import gc
import subprocess
import sys
import threading
import weakref

import pytest

from quelora_tavrin_selfhost._engine.result_cache import TTLCache


class Clock:
    def __init__(self):
        self.t = 1000.0

    def __call__(self):
        return self.t


@pytest.fixture
def clock():
    return Clock()


def test_hit_returns_the_same_object(clock):
    c = TTLCache(10, 300, timer=clock)
    value = {"verdict": "ALLOW"}
    c["k"] = value
    assert c.get("k") is value and c["k"] is value
    assert c.get("missing") is None
    sentinel = object()
    assert c.get("missing", sentinel) is sentinel
    with pytest.raises(KeyError):
        c["missing"]


def test_entries_expire_after_their_lifetime(clock):
    c = TTLCache(10, 300, timer=clock)
    c["a"] = "A"
    clock.t += 299.999
    assert c.get("a") == "A" and "a" in c and len(c) == 1
    clock.t += 0.001
    assert c.get("a", "gone") == "gone" and "a" not in c and len(c) == 0


def test_storing_again_restarts_the_lifetime(clock):
    c = TTLCache(10, 10, timer=clock)
    c["a"] = 1
    clock.t += 8
    c["a"] = 2
    clock.t += 8
    assert c.get("a") == 2
    clock.t += 2
    assert c.get("a") is None


def test_zero_lifetime_keeps_nothing(clock):
    c = TTLCache(10, 0, timer=clock)
    c["a"] = 1
    assert c.get("a") is None and len(c) == 0


def test_default_clock_is_monotonic_and_real():
    c = TTLCache(10, 3600)
    c["a"] = 1
    assert c.get("a") == 1 and c.timer is None


@pytest.mark.parametrize(
    "steps, kept",
    [
        # store a, b, c in a cache of three, then d: a (least recently used) leaves
        (["+a", "+b", "+c", "+d"], {"b", "c", "d"}),
        # reading a makes b the least recently used
        (["+a", "+b", "+c", "?a", "+d"], {"a", "c", "d"}),
        # storing a again makes it the most recently used
        (["+a", "+b", "+c", "+a", "+d"], {"a", "c", "d"}),
        # a membership test does not count as use
        (["+a", "+b", "+c", "in a", "+d"], {"b", "c", "d"}),
        # a deleted entry frees its place
        (["+a", "+b", "+c", "-b", "+d"], {"a", "c", "d"}),
    ],
)
def test_least_recently_used_leaves_a_full_cache(clock, steps, kept):
    c = TTLCache(3, 300, timer=clock)
    for step in steps:
        if step.startswith("+"):
            c[step[1:]] = step[1:].upper()
        elif step.startswith("?"):
            c.get(step[1:])
        elif step.startswith("in "):
            _ = step[3:] in c
        else:
            del c[step[1:]]
    assert {k for k in "abcd" if k in c} == kept
    assert len(c) == len(kept)


def test_expired_entries_make_room_before_live_ones_leave(clock):
    c = TTLCache(3, 10, timer=clock)
    c["old"] = 1
    clock.t += 5
    c["b"] = 2
    c["c"] = 3
    c.get("old")  # recently used, but its lifetime ends first
    clock.t += 5
    c["d"] = 4
    assert ["b" in c, "c" in c, "d" in c, "old" in c] == [True, True, True, False]


def test_bound_holds_under_many_keys(clock):
    c = TTLCache(100, 300, timer=clock)
    for i in range(5000):
        c[f"{i:064x}"] = i
        assert len(c) <= 100
    assert len(c) == 100 and c.get(f"{4999:064x}") == 4999 and c.get(f"{0:064x}") is None


def test_clear(clock):
    c = TTLCache(10, 300, timer=clock)
    c["a"] = 1
    c["b"] = 2
    c.clear()
    assert len(c) == 0 and c.get("a") is None
    c["a"] = 3
    assert c["a"] == 3


def test_keys_are_exact_texts(clock):
    c = TTLCache(10, 300, timer=clock)
    c["a\ud800"] = 1  # a lone surrogate is a key of its own
    c["a\udc00"] = 2
    c["a?"] = 3
    assert (c["a\ud800"], c["a\udc00"], c["a?"]) == (1, 2, 3)
    with pytest.raises(TypeError):
        c[b"bytes"] = 1
    with pytest.raises(TypeError):
        c.get(None)
    assert (1 in c) is False


@pytest.mark.parametrize(
    "args, error",
    [
        ((0, 300), ValueError),
        ((-5, 300), ValueError),
        ((10, -1), ValueError),
        ((10, float("nan")), ValueError),
        ((10, 300, 5), TypeError),
        (("many", 300), TypeError),
    ],
)
def test_bad_construction(args, error):
    with pytest.raises(error):
        TTLCache(*args)


def test_failing_clock_propagates(clock):
    def broken():
        raise RuntimeError("clock broke")

    c = TTLCache(10, 300, timer=broken)
    with pytest.raises(RuntimeError, match="clock broke"):
        c["a"] = 1


def test_reentrant_value_release_is_safe(clock):
    """A value whose destructor uses the cache while it is being evicted."""
    c = TTLCache(2, 300, timer=clock)
    seen = []

    class Noisy:
        def __init__(self, name):
            self.name = name

        def __del__(self):
            seen.append((self.name, len(c), c.get("x")))
            c["x"] = self.name

    c["a"] = Noisy("a")
    c["b"] = Noisy("b")
    c["c"] = Noisy("c")  # evicts a, whose destructor stores x, which evicts b
    gc.collect()
    assert seen[0][0] == "a" and len(c) <= 2


def test_cycles_through_the_cache_are_collected(clock):
    c = TTLCache(10, 300, timer=clock)

    class Holder:
        pass

    h = Holder()
    h.cache = c
    c["self"] = h
    ref = weakref.ref(h)
    del c, h
    gc.collect()
    assert ref() is None


def test_threads_share_one_cache():
    c = TTLCache(50, 300)
    errors = []

    def work(n):
        try:
            for i in range(2000):
                key = f"{(n * 7 + i) % 120}"
                c[key] = (n, i)
                got = c.get(key)
                assert got is None or isinstance(got, tuple)
                assert len(c) <= 50
        except Exception as e:  # pragma: no cover - reported below
            errors.append(e)

    threads = [threading.Thread(target=work, args=(n,)) for n in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert errors == [] and len(c) <= 50


def test_importable_on_its_own():
    code = (
        "import sys\n"
        "from quelora_tavrin_selfhost._engine.result_cache import TTLCache\n"
        "c = TTLCache(100, 300); c['k'] = 1; assert c['k'] == 1\n"
        "assert 'quelora_tavrin_selfhost._engine.tavrin' not in sys.modules\n"
    )
    subprocess.run([sys.executable, "-c", code], check=True)
