#!/usr/bin/env bash
# Runs the fuzz targets one after the other for SECONDS each (default 60):
#   bash tools/fuzz/run.sh [SECONDS] [encoding|patterns|orchestrator|page ...]
# Findings (crashing inputs) are written to tools/fuzz/findings/.  Not part of
# the test suite or CI.  PY picks the interpreter (default .venv/bin/python).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
py="${PY:-$root/.venv/bin/python}"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(encoding patterns orchestrator page)
mkdir -p "$here/findings"
for t in "${targets[@]}"; do
    corpus="$here/corpus/$t"
    mkdir -p "$corpus"
    echo "== fuzz_$t for ${seconds}s"
    (cd "$here" && "$py" "fuzz_$t.py" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 \
        -artifact_prefix="$here/findings/$t-" "$corpus")
done
