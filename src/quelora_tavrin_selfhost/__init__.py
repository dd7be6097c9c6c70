"""quelora_tavrin_selfhost: a self-hosted security layer in front of large language models."""

from ._engine._version import __version__
from ._engine import integrity as _integrity

# Verifies the installation against its manifest when TAVRIN_VERIFY_INTEGRITY
# asks for it; in strict mode a tampered installation fails this import.
_integrity.check_on_import()

__all__ = ["__version__"]
