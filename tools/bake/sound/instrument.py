"""Plays ABC notes on one instrument of the General MIDI sound font."""

import os
import re
import tempfile
from pathlib import Path

import numpy as np

from job import BakeError

from . import audio
from .settings import Settings

SOUND_FONT = os.environ.get("RONKOLAND_SOUND_FONT", "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
SETTINGS = {"program", "kit", "octave", "strum"}

#: The drum that each letter strikes, as General MIDI numbers them. The sleigh bells are `b` unmapped.
DRUMS = {
    "C,,": 52,  # Chinese cymbal, the gong
    "C,": 41,  # low tom
    "D,": 45,  # middle tom
    "E,": 48,  # high tom
    "F,": 75,  # claves
    "G,": 81,  # triangle
    "A,": 77,  # low wood block
    "B,": 49,  # crash cymbal
    "C": 36,  # bass drum
    "D": 38,  # snare
    "E": 37,  # rim
    "F": 42,  # closed hi-hat
    "G": 46,  # open hi-hat
    "A": 70,  # shaker
    "B": 54,  # tambourine
    "c": 64,  # low conga
    "d": 63,  # high conga
    "e": 62,  # muted conga
    "f": 60,  # high bongo
    "g": 61,  # low bongo
    "a": 76,  # high wood block
}


def play(settings: Settings, fields: dict[str, str], notes: str) -> np.ndarray:
    """The dry signal of the notes, under the ABC header fields M, L, Q and K."""
    with tempfile.TemporaryDirectory() as folder:
        tune, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        tune.write_text(_tune(settings, fields, notes))
        report = audio.run(["abc2midi", tune, "-o", midi]).decode()
        if faults := re.findall(r"^(?:Error|Warning).*?: (.*)", report, re.MULTILINE):
            raise BakeError("; ".join(faults))
        # Unpacking only the samples that are played saves seconds on every run.
        options = ["-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r", audio.RATE]
        audio.run(["fluidsynth", *options, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi])
        signal = np.fromfile(raw, np.float32).reshape(-1, 2).sum(axis=1)
    if np.abs(signal).max() < audio.gain(-70):
        raise BakeError(f"nothing sounds: the notes are out of the instrument's range, or {SOUND_FONT} is missing")
    return signal


def _tune(settings: Settings, fields: dict[str, str], notes: str) -> str:
    if "kit" in settings:
        fields = fields | {"K": "C"}
        setup = ["channel 10", f"program {settings['kit']}", *(f"drummap {n} {drum}" for n, drum in DRUMS.items())]
    else:
        setup = [f"program {settings['program']}", f"transpose {12 * settings.number('octave', 0):g}"]
    # Strong beats are accented, and `>` swings in triplets.
    setup += ["beat 105 97 84 2", "ratio 2 1", f"chordattack {settings.text('strum', 0)}"]
    header = ["X:1", *(f"{field}:{fields[field]}" for field in "MLQK")]
    # The closing rest lets the last note ring out.
    return "\n".join([*header, *(f"%%MIDI {line}" for line in setup), notes, "Z2|", ""])
