"""quelora_tavrin_selfhost: a self-hosted security layer in front of large language models."""

from ._engine._version import __version__

__all__ = ["__version__"]
