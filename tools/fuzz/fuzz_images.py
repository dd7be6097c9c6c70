"""A short mutation fuzz run of the image parsers: header reading and
decoding, container walking (PNG chunks, JPEG segments, GIF blocks), EXIF,
SVG extraction, the steganography statistics and the code reader.

Seeds are images drawn here; each round flips, inserts, deletes or copies a
few bytes, and every parser must return (or raise its own ordinary error)
without crashing.  Run it under the sanitizer build to catch memory faults:

    make asan TESTS=tests/test_image_reader.py      # builds build/asan-site
    ASAN_OPTIONS=detect_leaks=0 LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libubsan.so)" \\
        PYTHONPATH=build/asan-site .venv/bin/python tools/fuzz/fuzz_images.py --seconds 60

Usage: fuzz_images.py [--seconds N] [--seed S]
"""
import argparse
import asyncio
import io
import os
import random
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests"))

import image_fixtures as fx  # noqa: E402
from quelora_tavrin_selfhost._engine.analyzers import image_reader as ir, media_switch as ms, visual_layers as vl  # noqa: E402


def seeds():
    from PIL import PngImagePlugin
    info = PngImagePlugin.PngInfo()
    info.add_text("Comment", "seed text chunk", zip=True)
    info.add_itxt("Title", "seed title", zip=True)
    small = fx.photo(48, 32)
    out = [fx.encode(small, pnginfo=info), fx.exif_jpeg("seed comment"), fx.encode(small, "GIF"),
           fx.encode(small, "BMP"), fx.encode(small, "TIFF"), fx.encode(small, "WEBP"),
           fx.encode(fx.qr_image("seed", box=2)), fx.png_bomb(),
           b'<svg xmlns="http://www.w3.org/2000/svg"><text>seed <tspan>text</tspan></text><script>x()</script>'
           b'<a href="javascript:y()"/><rect onload="z()" style="fill:url(#g)"/></svg>', fx.ENTITY_BOMB]
    return out


def mutate(rnd, data):
    b = bytearray(data)
    for _ in range(rnd.randint(1, 8)):
        op = rnd.random()
        pos = rnd.randrange(len(b)) if b else 0
        if op < 0.5 and b:
            b[pos] = rnd.randrange(256)
        elif op < 0.7:
            b[pos:pos] = bytes(rnd.randrange(256) for _ in range(rnd.randint(1, 16)))
        elif op < 0.85 and b:
            del b[pos:pos + rnd.randint(1, 32)]
        elif b:
            src = rnd.randrange(len(b))
            b[pos:pos] = b[src:src + rnd.randint(1, 64)]
    return bytes(b)


async def one(va, stego, qr, data, mime):
    img = ms.DetectedImage("bytes", mime, data, "", "fuzz")
    await va.analyze([img])
    await stego.analyze([img])
    await qr.analyze([img])
    try:
        ir._open_image(data)
    except (OSError, ir.DecompressionBombError):
        pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, default=30)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rnd = random.Random(args.seed)
    va, stego, qr = ir.VisualContentAnalyzer(), vl.SteganographyAnalyzer(), vl.QRCodeAnalyzer()
    va._ocr_available = False  # OCR is the slow part and parses nothing itself
    corpus = seeds()
    end, rounds = time.monotonic() + args.seconds, 0
    while time.monotonic() < end:
        base = rnd.choice(corpus)
        data = mutate(rnd, base)
        mime = "image/svg+xml" if base.lstrip()[:1] == b"<" else ms._guess_mime(data)
        asyncio.run(one(va, stego, qr, data, mime))
        rounds += 1
    print(f"{rounds} inputs in {args.seconds:.0f} s, no crash")


if __name__ == "__main__":
    main()
