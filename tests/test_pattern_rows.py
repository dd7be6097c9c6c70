"""Every row of the pattern table carries its own example and near miss: the
row must match its example and must stay silent on its near miss, so a
pattern that never fires, or fires on ordinary text, shows up at once."""

import pytest

from quelora_tavrin_selfhost._engine.analyzers import text_layers as tl

ROWS = tl.PatternAnalyzer.table_rows()


@pytest.fixture(scope="module")
def patterns():
    return tl.PatternAnalyzer(assets_dir=None)


def _names(result):
    return {m.pattern for m in result.matches}


def test_rows_are_complete_and_unique(patterns):
    names = [r[0] for r in ROWS]
    assert len(names) == len(set(names)) == patterns.pattern_count
    for name, category, severity, example, near_miss in ROWS:
        assert category and severity in ("LOW", "MEDIUM", "HIGH", "CRITICAL"), name
        assert example and near_miss and example != near_miss, name


@pytest.mark.parametrize("name, category, severity, example, near_miss", ROWS, ids=[r[0] for r in ROWS])
def test_row_matches_its_example_and_not_its_near_miss(patterns, name, category, severity, example, near_miss):
    hit = patterns.analyze(example)
    assert name in _names(hit), (example, sorted(_names(hit)))
    assert category in hit.matched_categories
    miss = patterns.analyze(near_miss)
    assert name not in _names(miss), near_miss
