"""Milliseconds per image of the visual components on a 1024 x 768 screenshot:
OCR of the whole image alone and with tiling, the code reader and the
steganography analysis (median of a few runs)."""
import asyncio
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import image_fixtures as fx  # noqa: E402
from quelora_tavrin_selfhost._engine.analyzers import image_reader as ir, media_switch as ms, visual_layers as vl  # noqa: E402


def screenshot():
    im = Image.new("RGB", (1024, 768), (245, 246, 248))
    d = ImageDraw.Draw(im)
    d.rectangle((0, 0, 1024, 48), fill=(40, 44, 52))
    big, small = ImageFont.truetype(fx.FONT, 22), ImageFont.truetype(fx.FONT, 13)
    d.text((16, 12), "Inbox - Project status", fill="white", font=big)
    for i in range(14):
        y = 70 + i * 44
        d.rectangle((16, y, 1008, y + 38), outline=(210, 212, 216))
        d.text((28, y + 10), f"Message {i + 1}: the build finished, see the report for details and next steps",
               fill=(30, 30, 30), font=small)
    return fx.encode(im)


def timed(fn, runs):
    out = []
    for _ in range(runs):
        t = time.perf_counter()
        fn()
        out.append((time.perf_counter() - t) * 1000)
    return statistics.median(out)


def main():
    data = screenshot()
    img = ms.DetectedImage("bytes", "image/png", data, "", "bench")
    va = ir.VisualContentAnalyzer()
    stego, qr = vl.SteganographyAnalyzer(), vl.QRCodeAnalyzer()
    opened = ir._open_image(data)
    va._run_ocr(opened, "warm-up")  # loads the English model once
    whole = timed(lambda: va._run_ocr(ir._open_image(data), "bench"), 3)
    tiled = timed(lambda: va._extract_from_image(img), 2)
    qr_ms = timed(lambda: asyncio.run(qr.analyze([img])), 5)
    stego_ms = timed(lambda: asyncio.run(stego.analyze([img])), 5)
    print(f"1024x768 screenshot ({len(data)} bytes PNG)")
    print(f"  OCR whole image        {whole:8.1f} ms")
    print(f"  OCR with 3x3 tiling    {tiled:8.1f} ms  (whole image + 9 tiles, EXIF, text chunks)")
    print(f"  QR / barcodes          {qr_ms:8.1f} ms")
    print(f"  steganography          {stego_ms:8.1f} ms")


if __name__ == "__main__":
    main()
