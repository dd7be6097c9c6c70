"""Version string of the quelora_tavrin_selfhost SDK."""

__version__ = "0.1.0"
