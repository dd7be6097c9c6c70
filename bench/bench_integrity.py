"""Cost of the installation integrity check.

Times a full verification of the installed package (every pinned file and
every signed model re-hashed) and the import-time check in its default and
strict modes, each as the median of repeated runs.

    .venv/bin/python bench/bench_integrity.py
"""

import os
import statistics
import subprocess
import sys
import time

from quelora_tavrin_selfhost._engine import integrity


def median_ms(fn, n=30):
    times = []
    for _ in range(n):
        t = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t)
    return 1000 * statistics.median(times)


def import_ms(mode, n=10):
    code = "import time; t=time.perf_counter(); import quelora_tavrin_selfhost; print(time.perf_counter()-t)"
    env = dict(os.environ, TAVRIN_VERIFY_INTEGRITY=mode)
    runs = [float(subprocess.run([sys.executable, "-c", code], env=env, capture_output=True, text=True,
                                 check=True).stdout) for _ in range(n)]
    return 1000 * statistics.median(runs)


def main():
    result = integrity.verify_sdk_integrity()
    print(result.summary)
    print(f"full verification:           {median_ms(integrity.verify_sdk_integrity):8.2f} ms")
    print(f"package import, check off:   {import_ms(''):8.2f} ms")
    print(f"package import, check on:    {import_ms('1'):8.2f} ms")
    print(f"package import, strict:      {import_ms('strict'):8.2f} ms")


if __name__ == "__main__":
    main()
