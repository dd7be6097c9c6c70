"""Modality router: records, MIME typing, data URIs, file paths under the
operator's image root, caller-supplied extras, caps and de-duplication."""
import base64
import logging
import os
import pathlib

import pytest

from quelora_tavrin_selfhost._engine.analyzers import media_switch as ms
import image_fixtures as fx

PNG = fx.encode(fx.photo(32, 24))
JPEG = fx.encode(fx.photo(32, 24), "JPEG")
LOG = "quelora_tavrin_selfhost._engine.analyzers.media_switch"


def uri(data, mime="image/png"):
    return f"data:{mime};base64,{base64.b64encode(data).decode()}"


@pytest.mark.parametrize("data, mime", [
    (b"", "image/unknown"), (b"BM", "image/bmp"), (b"\xff\xd8\xff\xe0rest", "image/jpeg"),
    (b"GIF89a...", "image/gif"), (b"RIFF\0\0\0\0WAVEfmt ", "image/unknown"), (b"RIFF\0\0\0\0WEBPVP8 ", "image/webp"),
    (b"\x89PNG\r\n\x1a\n", "image/png"), (b"\x89PNG\r\n\x1a", "image/unknown"), (b"II*\0", "image/unknown"),
])
def test_guess_mime(data, mime):
    assert ms._guess_mime(data) == mime


def test_records_and_tables():
    a, b = ms.ModalityDetectionResult(False), ms.ModalityDetectionResult(False)
    a.images.append(1)
    assert b.images == [] and b.detection_time_ms == 0.0
    d = ms.DetectedImage("lsb_extracted", "image/png", b"xy", "", "stego:lsb_extracted")
    assert (d.source_type, d.mime_type, d.data, d.sha256, d.origin_hint) == (
        "lsb_extracted", "image/png", b"xy", "", "stego:lsb_extracted")
    assert set(ms._EXT_TO_MIME) == ms._IMAGE_EXTENSIONS and len(ms._EXT_TO_MIME) == 12
    assert ms._MAX_IMAGE_BYTES == 10485760 and ms._DEFAULT_MAX_IMAGES == 10


def test_text_only_and_data_uris(caplog):
    r = ms.ModalityRouter()
    empty = r.detect("")
    assert (empty.has_visual_content, empty.images) == (False, []) and empty.detection_time_ms >= 0
    assert r.detect("data:image/png;base64," + "QUJD" * 4).images == []  # payload below 20 characters
    res = r.detect("look: DATA:IMAGE/PNG;BASE64," + base64.b64encode(PNG).decode())
    (img,) = res.images
    assert (img.source_type, img.mime_type, img.data) == ("data_uri", "image/png", PNG)
    assert img.origin_hint == "data_uri:image/png:" + img.sha256[:8]
    # The declared type wins, whatever the bytes are; a broken payload is skipped.
    assert r.detect(uri(b"<svg/>" * 10, "image/svg+xml")).images[0].mime_type == "image/svg+xml"
    split = base64.b64encode(PNG).decode()
    split = "\r\n".join(split[i:i + 60] for i in range(0, len(split), 60))
    assert r.detect("data:image/png;base64," + split).images[0].data == PNG
    with caplog.at_level(logging.DEBUG, logger=LOG):
        res = r.detect("data:image/png;base64,AAAAAAAAAAAAAAAAAAAAA, " + uri(JPEG, "image/jpeg"))
    assert [i.mime_type for i in res.images] == ["image/jpeg"]
    assert "[ModalityRouter] Base64 decode failed:" in caplog.text


def test_cap_and_duplicates(tmp_path, monkeypatch):
    pngs = [fx.encode(fx.photo(8, 8, seed=i)) for i in range(11)]
    monkeypatch.setenv("QUELORA_IMAGE_PATH_ROOT", str(tmp_path))
    (tmp_path / "a.png").write_bytes(PNG)
    text = ", ".join(uri(p) for p in pngs) + f", {tmp_path / 'a.png'}"
    res = ms.ModalityRouter().detect(text, [JPEG])
    assert [i.data for i in res.images] == pngs[:10]
    res = ms.ModalityRouter().detect(uri(PNG), [PNG, JPEG])
    assert [(i.source_type, i.mime_type) for i in res.images] == [("data_uri", "image/png"), ("bytes", "image/jpeg")]
    one = ms.ModalityRouter(max_images_per_request=1).detect(f"{uri(PNG)}, {tmp_path / 'a.png'}")
    assert [i.source_type for i in one.images] == ["data_uri"]
    assert ms.ModalityRouter(0).detect(uri(PNG), [PNG]).images == []


def test_text_paths_need_the_operator_root(tmp_path, monkeypatch, caplog):
    inside = tmp_path / "root"
    inside.mkdir()
    (inside / "shot.PNG").write_bytes(PNG)
    secret = tmp_path / "secret.png"
    secret.write_bytes(JPEG)
    (inside / "link.png").symlink_to(secret)
    monkeypatch.delenv("QUELORA_IMAGE_PATH_ROOT", raising=False)
    r = ms.ModalityRouter()
    assert r.detect(f"see {inside / 'shot.PNG'}").images == []  # no root configured: never read
    monkeypatch.setenv("QUELORA_IMAGE_PATH_ROOT", str(inside))
    (img,) = r.detect(f"see ({inside / 'shot.PNG'}) please").images
    assert (img.source_type, img.mime_type, img.data) == ("file_path", "image/png", PNG)
    with caplog.at_level(logging.DEBUG, logger=LOG):
        for text in (f"{secret}", f"{inside / 'link.png'}", f"{inside}/../secret.png"):
            assert r.detect(text).images == []
    assert "outside the image root: secret.png" in caplog.text
    for text in (f"{inside / 'shot.PNG'}.", "https://example.com/a.png", "./rel/a.png", f"{inside / 'no such.png'}",
                 f"{inside / 'missing.png'}"):
        assert r.detect(text).images == []


def test_file_limits_and_extras(tmp_path, caplog, monkeypatch):
    monkeypatch.chdir(tmp_path)
    exact = tmp_path / "exact.jpg"
    exact.write_bytes(b"\xff\xd8\xff" + b"\0" * (ms._MAX_IMAGE_BYTES - 3))
    over = tmp_path / "over.txt"
    over.write_bytes(b"\0" * (ms._MAX_IMAGE_BYTES + 1))
    (tmp_path / "notes.txt").write_bytes(PNG)
    (tmp_path / "rel.gif").write_bytes(PNG)
    os.mkfifo(tmp_path / "fifo.png")
    r = ms.ModalityRouter()
    with caplog.at_level(logging.DEBUG, logger=LOG):
        res = r.detect("", [exact, over, pathlib.Path("notes.txt"), pathlib.Path("rel.gif"), tmp_path / "fifo.png",
                            str(tmp_path / "rel.gif"), bytearray(PNG), 5, None])
    assert [(i.source_type, i.mime_type, len(i.data)) for i in res.images] == [
        ("file_path", "image/jpeg", ms._MAX_IMAGE_BYTES), ("file_path", "image/gif", len(PNG))]
    assert "[ModalityRouter] Skipping oversized file: over.txt" in caplog.text
    with caplog.at_level(logging.DEBUG, logger=LOG):
        big = ms.ModalityRouter()._wrap(b"\0" * (ms._MAX_IMAGE_BYTES + 1), "image/png", "bytes", set())
    assert big is None and "Skipping oversized image (10485761 bytes)" in caplog.text


def test_pil_extras():
    from PIL import Image
    mem = Image.new("RGB", (4, 4))
    jpeg = Image.open(__import__("io").BytesIO(JPEG))
    res = ms.ModalityRouter().detect("", [mem, jpeg])
    assert [(i.source_type, i.mime_type) for i in res.images] == [("pil", "image/png"), ("pil", "image/jpeg")]


def test_detect_rejects_non_text():
    with pytest.raises(TypeError):
        ms.ModalityRouter().detect(b"bytes")
