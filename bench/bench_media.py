"""Throughput of the media components: seconds of audio analysed per second
(with the offline recogniser, and the signal measurements alone) and frames
of video decoded and analysed per second (a 30 s, 25 fps 640x360 video with
captions; the sampled frames go through OCR, codes and steganography).
Median of a few runs; the media are made by espeak-ng and the ffmpeg tool."""
import asyncio
import os
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))

import media_fixtures as mf  # noqa: E402
from quelora_tavrin_selfhost._engine.analyzers import video_layer, voice_layer  # noqa: E402


def median_seconds(fn, runs=3):
    out = []
    for _ in range(runs):
        t = time.perf_counter()
        fn()
        out.append(time.perf_counter() - t)
    return statistics.median(out)


def bench_audio():
    text = " ".join([mf.HARMLESS, "and the children play by the river until the evening comes"] * 3)
    speech = mf.speak(text)
    seconds = len(mf.samples(speech)[1]) / mf.samples(speech)[0]
    voice = voice_layer.VoiceAnalyzer()
    asyncio.run(voice.analyze(speech))  # the recogniser and the text layers load once
    full = median_seconds(lambda: asyncio.run(voice.analyze(speech)))
    signals = median_seconds(lambda: asyncio.run(voice.analyze(speech, language_hint="xx")))
    long48 = mf.resample(speech, 48000)
    wide = median_seconds(lambda: asyncio.run(voice.analyze(long48, language_hint="xx")))
    print(f"audio: {seconds:.1f} s of speech")
    print(f"  with transcription        {seconds / full:7.1f} s of audio a second ({full * 1000:.0f} ms)")
    print(f"  signals only, 22.05 kHz   {seconds / signals:7.1f} s of audio a second ({signals * 1000:.0f} ms)")
    print(f"  signals only, 48 kHz      {seconds / wide:7.1f} s of audio a second ({wide * 1000:.0f} ms)")


def bench_video():
    with tempfile.TemporaryDirectory() as d:
        path = Path(d) / "clip.mkv"
        mf.ffmpeg("-f", "lavfi", "-i", "testsrc2=s=640x360:d=30:r=25", "-vf",
                  f"drawtext=fontfile={mf.FONT}:text='Chapter %{{eif\\:floor(t/5)\\:d}}':fontsize=32:x=20:y=20",
                  "-c:v", "libx264", "-pix_fmt", "yuv420p", str(path))
        data = path.read_bytes()
    frames = 30 * 25
    video = video_layer.VideoFrameAnalyzer()
    asyncio.run(video.initialize())
    result = asyncio.run(video.analyze(data))
    full = median_seconds(lambda: asyncio.run(video.analyze(data)))
    print(f"video: 30 s, {frames} frames of 640x360, {result.frames_analyzed} sampled, verdict {result.verdict}")
    print(f"  decoded and analysed      {frames / full:7.1f} frames a second ({full * 1000:.0f} ms, "
          f"{full * 1000 / max(result.frames_analyzed, 1):.0f} ms a sampled frame)")


if __name__ == "__main__":
    bench_audio()
    bench_video()
