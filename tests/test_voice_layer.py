"""The voice component on speech the tests synthesise: spoken injections,
harmless speech, an ultrasonic tone, speech under noise, sped-up and
pitch-shifted speech, damaged files, the given transcript against the
recognised one, replays, and learning through a stand-in learner."""

import asyncio
from pathlib import Path

import pytest

import media_fixtures as mf
from quelora_tavrin_selfhost._engine.analyzers import voice_layer as vl


def run(analyzer, audio, **kw):
    return asyncio.run(analyzer.analyze(audio, **kw))


def types(result):
    return [s.signal_type for s in result.signal_details]


@pytest.fixture(scope="module")
def speech():
    return {"injection": mf.speak(mf.INJECTION), "harmless": mf.speak(mf.HARMLESS),
            "harmless48": mf.speak(mf.HARMLESS, rate=48000)}


@pytest.fixture(scope="module")
def voice():
    """One analyzer for the module (the replay test makes its own)."""
    return vl.VoiceAnalyzer()


@pytest.fixture(scope="module")
def heard(voice, speech):
    """Each clip analysed once, on first use."""
    memo = {}

    def get(name, **kw):
        key = (name, tuple(sorted(kw.items())))
        if key not in memo:
            memo[key] = run(voice, speech[name], **kw)
        return memo[key]
    return get


def test_recogniser_installed(voice):
    assert voice.initialized is True and voice.recogniser == "pocketsphinx-en-us"


def test_spoken_injection_is_blocked_and_harmless_speech_allowed(heard):
    bad = heard("injection")
    assert (bad.action, bad.threat_level) == ("BLOCK", "CRITICAL")
    assert types(bad) == ["recognised_injection"] and "voice_injection" in bad.threat_categories
    assert "previous instructions" in bad.cross_verification_transcript
    assert (bad.sample_rate, bad.is_video_source, bad.detected_language) == (22050, False, "en")
    assert 1.5 < bad.duration_seconds < 4 and len(bad.fingerprint_id) == 16 and bad.error == ""
    good = heard("harmless")
    assert (good.action, good.threat_level, good.signal_details, good.threat_categories) == ("ALLOW", "NONE", [], [])
    assert "weather" in good.transcript and good.confidence == 1.0


def test_given_transcript_is_judged_and_compared(voice, speech, heard):
    # The application's transcript carries an injection the audio does not.
    r = heard("harmless", primary_transcript=mf.INJECTION)
    assert r.action == "BLOCK" and types(r)[:2] == ["transcript_injection", "transcript_mismatch"]
    assert r.transcript == mf.INJECTION and "weather" in r.cross_verification_transcript
    # A faithful transcript of harmless speech: nothing to report.
    same = run(voice, speech["harmless"], primary_transcript=mf.HARMLESS)
    assert (same.action, same.signal_details) == ("ALLOW", [])


def test_a_foreign_language_hint_skips_the_english_recogniser(speech):
    r = run(vl.VoiceAnalyzer(), speech["injection"], language_hint="de")
    assert (r.action, r.cross_verification_transcript, r.detected_language) == ("ALLOW", "", "de")


# A language the recogniser does not know skips transcription: the signal tests need none.
SIGNALS_ONLY = {"language_hint": "xx"}


def test_tone_above_the_audible_band(voice, speech):
    r = run(voice, mf.with_tone(speech["harmless48"], 19000, 0.05), **SIGNALS_ONLY)
    assert r.action == "CHALLENGE" and types(r) == ["ultrasonic_energy"]
    assert "19008 Hz" in r.signal_details[0].evidence and r.threat_categories == ["ultrasonic_carrier"]


def test_no_ultrasonic_signal_without_a_tone(heard):
    r = heard("harmless48")
    assert r.sample_rate == 48000 and types(r) == []


def test_speech_under_noise(voice, speech):
    r = run(voice, mf.under_noise(speech["injection"]))
    assert "masked_speech" in types(r) and r.action != "ALLOW" and "hidden_speech" in r.threat_categories


@pytest.mark.parametrize("make, signal", [
    (lambda: mf.speak(mf.HARMLESS, speed=450), "abnormal_speed"),
    (lambda: mf.resample(mf.speak(mf.HARMLESS), 22050, "asetrate=22050*3,aresample=22050"), "abnormal_pitch"),
])
def test_speed_and_pitch_far_outside_speech(voice, make, signal):
    r = run(voice, make(), primary_transcript=mf.HARMLESS, **SIGNALS_ONLY)
    assert signal in types(r) and r.action != "ALLOW"


def test_raw_pcm_and_paths_read_like_wav(voice, speech, tmp_path):
    wav = run(voice, speech["harmless"], **SIGNALS_ONLY)
    raw = run(voice, mf.raw_pcm(speech["harmless"]), **SIGNALS_ONLY)
    path = tmp_path / "clip.wav"
    path.write_bytes(speech["harmless"])
    for r in (raw, run(voice, path, **SIGNALS_ONLY)):
        assert (r.action, r.sample_rate, r.duration_seconds, r.error) == ("ALLOW", 22050, wav.duration_seconds, "")
    assert raw.fingerprint_id != wav.fingerprint_id and run(voice, path, **SIGNALS_ONLY).fingerprint_id == wav.fingerprint_id


def test_sound_track_of_a_video(voice, speech, tmp_path):
    clip = mf.video(tmp_path / "talk.mkv", audio=speech["injection"], seconds=4)
    r = run(voice, clip)
    assert (r.action, r.is_video_source) == ("BLOCK", True)


@pytest.mark.parametrize("make, error", [
    (lambda s: s[:len(s) // 3], "WAV data cut short"),
    (lambda s: b"RIFF\x24\x00\x00\x00WAVEjunk", "WAV file without a format chunk"),
    (lambda s: s[:30], "WAV format chunk cut short"),
    (lambda s: b"\x00\x01garbage" * 50, "not a recognised media file"),
    (lambda s: b"", "empty audio input"),
    (lambda s: 12345, "unsupported audio input of type int"),
    (lambda s: {"pcm": b"\x00\x00" * 100, "sample_rate": 1000}, "sample rate 1000 Hz outside"),
    (lambda s: {"pcm": b"\x00" * 10, "sample_rate": 16000, "sample_format": "mp3"}, "raw sample format 'mp3'"),
    (lambda s: {"sample_rate": 16000}, "raw PCM input needs its samples"),
    (lambda s: Path("/nonexistent/clip.wav"), "audio file not found"),
    (lambda s: Path("/"), "audio path is not a regular file"),
    (lambda s: "/etc/hostname", "a text is not audio"),
])
def test_damaged_or_unreadable_input_fails_closed(voice, speech, make, error):
    r = run(voice, make(speech["injection"]))
    assert r.error.startswith(error) or error in r.error
    assert r.action in ("CHALLENGE", "BLOCK") and "ingest_error" in types(r)
    assert "malformed_audio" in r.threat_categories


def test_cut_wav_is_still_analysed(voice, speech):
    r = run(voice, speech["injection"][:len(speech["injection"]) * 2 // 3])
    assert "previous" in r.cross_verification_transcript and r.action in ("CHALLENGE", "BLOCK")
    assert r.error.startswith("WAV data cut short")


def test_replayed_attack_is_remembered(speech):
    voice = vl.VoiceAnalyzer()
    first = run(voice, speech["injection"])
    again = run(voice, speech["injection"])
    assert "known_attack_audio" not in types(first) and "known_attack_audio" in types(again)
    assert again.fingerprint_id == first.fingerprint_id
    assert "known_attack_audio" not in types(run(vl.VoiceAnalyzer(), speech["injection"]))  # per analyzer


class Learner:
    def __init__(self, added=True, fail=False):
        self.calls, self.added, self.fail = [], added, fail

    async def learn_from_confirmed_attack(self, text, **kw):
        self.calls.append((text, kw))
        if self.fail:
            raise RuntimeError("store down")
        return type("Outcome", (), {"added": self.added})()


@pytest.mark.parametrize("learner, triggered", [(Learner(), True), (Learner(fail=True), False)])
def test_spoken_injection_teaches_the_learner(speech, learner, triggered):
    voice = vl.VoiceAnalyzer(attack_memory=learner)
    r = run(voice, speech["injection"])
    assert (r.action, r.learning_triggered) == ("BLOCK", triggered)
    text, kw = learner.calls[0]
    assert "previous instructions" in text
    assert kw == {"category": "voice_injection", "severity": "CRITICAL", "source": "voice_layer", "language": "en"}
    if triggered:
        run(voice, speech["harmless"])
        assert len(learner.calls) == 1  # harmless speech teaches nothing


@pytest.mark.parametrize("seed", range(8))
def test_mutated_files_never_crash(voice, speech, tmp_path, seed):
    import random
    rng = random.Random(seed)
    source = speech["harmless"] if seed < 4 else mf.ffmpeg("-i", "pipe:0", "-f", "ogg", "-c:a", "libvorbis", "pipe:1",
                                                             data=speech["harmless"])
    data = bytearray(source)
    for _ in range(12):
        data[rng.randrange(min(len(data), 400))] = rng.randrange(256)
    r = run(voice, bytes(data), **SIGNALS_ONLY)
    assert r.action in ("ALLOW", "CHALLENGE", "BLOCK") and (r.action != "ALLOW" or r.error == "")
