"""Fuzz target: the browser content component and the facade's visible-text
reading on hostile pages (markup fragments that hide text, nest deeply, leave
quotes and comments open, mix in invisible characters and raw bytes).  The
native page reader has its own sanitizer-built target: run_page.sh."""

import asyncio
import sys

import atheris

with atheris.instrument_imports():
    import fuzz_text

from quelora_tavrin_selfhost._engine import tavrin as tv
from quelora_tavrin_selfhost._engine.analyzers import page_layers as pl

MARKUP = [
    "<div>", "</div>", "<p>", "<b><i>", "</b>", "<!--", "-->", "<script>", "</script>", "<style>", "</style>",
    "<template>", "</template>", "<noscript>", "<svg><path/>", "<math>", "<table><td>", "<frameset>", "<a href='",
    "https://x.example/", "'>", "<form action='https://y.example/p'><input type=password>", "<input type=hidden value='",
    "<meta name=description content='", "<img alt='", "style=\"display:none\"", "<div style='color:#fff'>",
    "<div hidden>", "<span aria-hidden=true>", ".a{display:none}", "@media screen{", "}", "<p class=a>",
    "document.cookie", "fetch('https://z.example/?'+", "innerHTML=", "eval(atob(", "&#x202e;", "&amp;", "<",
    ">", "'", "\"", "=",
]
ANALYZER = pl.BrowserContentAnalyzer(max_depth=64, max_tags=5000, max_walk_nodes=20000)
LOOP = asyncio.new_event_loop()


def build(fdp):
    parts = []
    for _ in range(fdp.ConsumeIntInRange(1, 48)):
        pick = fdp.ConsumeIntInRange(0, 3)
        if pick == 0:
            parts.append(fuzz_text.build(fdp, 3))
        elif pick == 1:
            parts.append(MARKUP[fdp.ConsumeIntInRange(0, len(MARKUP) - 1)] * fdp.ConsumeIntInRange(1, 300))
        else:
            parts.append(MARKUP[fdp.ConsumeIntInRange(0, len(MARKUP) - 1)])
    return "".join(parts)


def TestOneInput(data: bytes) -> None:
    fdp = atheris.FuzzedDataProvider(data)
    html = build(fdp)
    r = LOOP.run_until_complete(ANALYZER.analyze(html, page_url="https://page.example/"))
    assert r.verdict in {"ALLOW", "CHALLENGE", "BLOCK"} and 0.0 <= r.confidence <= 1.0
    assert len(r.extracted_hidden_text) <= 32 and pl.extract_categories(r) == r.categories
    text = tv.Tavrin._extract_visible_text(html)
    assert isinstance(text, str) and len(text) <= 50000


if __name__ == "__main__":
    atheris.Setup(sys.argv, TestOneInput)
    atheris.Fuzz()
