import os as _os

# Tesseract parallelises its recognition with OpenMP, whose threads spin while
# they wait: on a shared or busy machine that makes every OCR call many times
# slower.  One thread per call (set before the OCR module loads its runtime);
# an operator's own setting is kept.
_os.environ.setdefault("OMP_THREAD_LIMIT", "1")
