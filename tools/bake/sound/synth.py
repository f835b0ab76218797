"""The sources that a recipe's layers start from. Each takes the layer's settings and a random generator."""

import numpy as np

from job import BakeError

from . import audio, instrument
from .audio import RATE
from .settings import Settings

WINDOW = 1024
HOP = WINDOW // 4
BINS = np.maximum(np.fft.rfftfreq(WINDOW, 1 / RATE), 10)

#: The first three resonances of a mouth, in hertz. "m" is a closed one.
VOWELS = {
    "a": (780, 1200, 2600),
    "ä": (690, 1700, 2500),
    "e": (480, 1950, 2600),
    "i": (300, 2300, 3050),
    "o": (480, 820, 2500),
    "u": (330, 700, 2350),
    "ö": (480, 1400, 2400),
    "m": (220, 330, 1900),
}
RESONANCES = ((1.0, 110), (0.9, 140), (0.5, 220))  # The strength and half the bandwidth of each.


def wander(random, length: int, per_second: float) -> np.ndarray:
    """A line that drifts at random between -1 and 1."""
    points = random.uniform(-1, 1, int(length / RATE * per_second) + 2)
    return np.interp(np.arange(length) / RATE * per_second, np.arange(len(points)), points)


def cycles(hertz: np.ndarray) -> np.ndarray:
    """How many turns an oscillator has made by each sample."""
    return np.cumsum(hertz) / RATE


def tone(settings: Settings, random) -> np.ndarray:
    """Pure partials on a pitch curve: whistles, thumps and bubbles, or with uneven partials, metal."""
    pitch = _pitch(settings, random)
    time = np.arange(len(pitch)) / RATE
    phase = 2 * np.pi * cycles(pitch)
    damping = settings.number("damping", 0)
    return sum(
        np.sin(phase * ratio) * ratio ** -settings.number("tilt", 1) * np.exp(-damping * (ratio - 1) * time)
        for ratio in settings.numbers("partials", 1)
    )


def voice(settings: Settings, random) -> np.ndarray:
    """A buzzing throat behind a mouth that moves through vowels: creatures and engines."""
    pitch = _pitch(settings, random)
    turns = cycles(pitch)
    buzz = _sawtooth(turns % 1, pitch / RATE)
    # A growl is the throat closing unevenly: at a third of the pitch, and at random.
    uneven = 0.6 * np.sin(2 * np.pi * turns / 3) + wander(random, len(pitch), 140)
    buzz *= 1 + settings.curve("growl", len(pitch), 0) * uneven
    buzz += settings.curve("breath", len(pitch), 0.05) * random.standard_normal(len(pitch)) * (1 - turns % 1)

    def mouth(steps: int) -> np.ndarray:
        response = 0.02
        for index, (strength, width) in enumerate(RESONANCES):
            centre = settings.curve("vowel", steps, value=lambda vowel: _vowel(vowel)[index])
            response += strength / (1 + ((BINS * settings.number("size", 1) - centre[:, None]) / width) ** 2)
        return response

    return _filter(buzz, mouth)


def noise(settings: Settings, random) -> np.ndarray:
    """A band of noise, `width` octaves wide, whose middle follows the pitch curve: air, water, rubble."""
    pitch = _pitch(settings, random)

    def band(steps: int) -> np.ndarray:
        middle = pitch[np.linspace(0, len(pitch) - 1, steps).astype(int), None]
        return np.exp(-2 * (np.log2(BINS / middle) / settings.number("width", 2)) ** 2) / np.sqrt(BINS)

    return _filter(random.standard_normal(len(pitch)), band)


def play(settings: Settings, _random) -> np.ndarray:
    """ABC notes, in eighths, on an instrument of the sound font."""
    fields = {"M": "4/4", "L": "1/8", "Q": f"1/4={settings.text('tempo', 120)}", "K": "C"}
    signal = audio.trim(instrument.play(settings, fields, settings["notes"] + "|")[None])[0]
    return signal[: audio.frames(settings.number("length"))] if "length" in settings else signal


def say(settings: Settings, _random) -> np.ndarray:
    """Speech, at the pace that makes it take about `length` seconds."""

    def spoken(words_a_minute: int) -> np.ndarray:
        manner = ["-v", settings["speaker"], "-p", settings.text("pitch", 50), "-s", words_a_minute]
        speech = audio.run(["espeak-ng", "--stdout", *manner, settings["words"]])
        raw = audio.run(["sox", "-R", "-t", "wav", "-", *audio.SOX_RAW, "gain", "-6"], speech)
        return audio.trim(np.frombuffer(raw, np.float32)[None])[0]

    usual = 160
    return spoken(round(usual * len(spoken(usual)) / audio.frames(settings.number("length"))))


PITCH_SETTINGS = {"length", "pitch", "vibrato", "drift"}

#: Each source with the settings that it takes.
SOURCES = {
    "tone": (tone, PITCH_SETTINGS | {"partials", "tilt", "damping"}),
    "voice": (voice, PITCH_SETTINGS | {"vowel", "size", "growl", "breath"}),
    "noise": (noise, PITCH_SETTINGS | {"width"}),
    "play": (play, instrument.SETTINGS | {"notes", "tempo", "length"}),
    "say": (say, {"words", "speaker", "pitch", "length"}),
}


def _pitch(settings: Settings, random) -> np.ndarray:
    length = audio.frames(settings.number("length"))
    rate, depth = settings.numbers("vibrato", "0,0")
    semitones = depth * np.sin(2 * np.pi * rate * np.arange(length) / RATE)
    rate, depth = settings.numbers("drift", "0,0")
    semitones += depth * wander(random, length, rate)
    return settings.glide("pitch", length) * 2 ** (semitones / 12)


def _sawtooth(phase: np.ndarray, step: np.ndarray) -> np.ndarray:
    """A sawtooth whose jump is rounded over two samples, which keeps high pitches from aliasing."""
    after, before = np.maximum(0, 1 - phase / step), np.maximum(0, 1 - (1 - phase) / step)
    return 2 * phase - 1 + after**2 - before**2


def _vowel(letter: str) -> tuple[int, int, int]:
    if letter not in VOWELS:
        raise BakeError(f"unknown vowel '{letter}'")
    return VOWELS[letter]


def _filter(signal: np.ndarray, response) -> np.ndarray:
    """Applies a filter that changes over time. `response(steps)` gives the gain of each bin at each step."""
    window = np.hanning(WINDOW + 1)[:-1]
    pieces = np.lib.stride_tricks.sliding_window_view(np.pad(signal, WINDOW // 2), WINDOW)[::HOP]
    pieces = np.fft.irfft(np.fft.rfft(pieces * window) * response(len(pieces))) * window
    result = np.zeros(len(signal) + WINDOW)
    for step, piece in enumerate(pieces):
        result[step * HOP : step * HOP + WINDOW] += piece
    return result[WINDOW // 2 : -WINDOW // 2]
