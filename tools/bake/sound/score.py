"""Reads a score, and mixes its voices into a loop."""

import re
from dataclasses import dataclass
from fractions import Fraction

import numpy as np

from job import BakeError

from . import audio, instrument
from .settings import Settings

MUSIC_DB = -20
VOICE_SETTINGS = instrument.SETTINGS | {"staff", "in", "level", "pan", "wet"}


@dataclass
class Score:
    fields: dict[str, str]  #: The header, by the letter of the ABC field.
    voices: dict[str, Settings]
    sections: dict[str, dict[str, list[str]]]  #: The bars of each staff of each section.
    loops = True

    @property
    def name(self) -> str:
        return self.fields["F"]

    def render(self) -> np.ndarray:
        dry, sent = np.zeros((2, 0)), np.zeros((2, 0))
        for name, voice in self.voices.items():
            try:
                signal = instrument.play(voice, self.fields, self._notes(name, voice))
            except BakeError as error:
                raise BakeError(f"voice {name}: {error}") from None
            # Measuring each voice makes `level` a true balance, however loud the font's instrument is.
            signal = signal * audio.gain(voice.number("level", 0) - audio.loudness(signal))
            dry = audio.add(dry, signal, pan=voice.number("pan", 0))
            sent = audio.add(sent, signal * voice.number("wet", 0.3))
        wet = audio.reverberation(sent, float(self.fields["room"]))
        loop = audio.fold(dry, self._seconds()) + audio.fold(wet, self._seconds())
        return audio.master(loop, MUSIC_DB, audio.loudness)

    def _notes(self, name: str, voice: Settings) -> str:
        """The voice's bars through the whole form. A short staff repeats until its section ends."""
        bars = []
        for turn, section in enumerate(self.fields["P"], 1):
            staff = self.sections[section].get(voice.text("staff", name))
            if not staff or turn not in voice.numbers("in", turn):
                staff = ["Z"]
            bars += staff * (self._bars(section) // len(staff))
        return "".join(f"{bar}|\n" for bar in bars).strip()

    def _bars(self, section: str) -> int:
        return max(map(len, self.sections[section].values()))

    def _seconds(self) -> float:
        beat, per_minute = self.fields["Q"].split("=")
        beats = sum(map(self._bars, self.fields["P"])) * Fraction(self.fields["M"]) / Fraction(beat)
        return float(beats * 60 / int(per_minute))

    def check(self):
        if missing := {*"FMLQPK", "room"} - self.fields.keys():
            raise BakeError(f"the header lacks {', '.join(sorted(missing))}")
        if set(self.fields["P"]) != self.sections.keys():
            raise BakeError(f"the form {self.fields['P']} does not match the sections")
        played = {voice.text("staff", name) for name, voice in self.voices.items()}
        for section, staves in self.sections.items():
            for staff, bars in staves.items():
                if staff not in played:
                    raise BakeError(f"no voice plays the staff {staff}")
                if self._bars(section) % len(bars):
                    raise BakeError(f"the {len(bars)} bars of {staff} do not fill section {section}")


def read(text: str) -> list[Score]:
    score = Score({}, {}, {})
    staves = None
    for line in map(str.strip, text.splitlines()):
        if room := re.fullmatch(r"%%room (\S+)", line):
            score.fields["room"] = room[1]
        elif not (line := line.partition("%")[0].strip()):
            continue
        elif line.startswith("V:"):
            name, *words = line[2:].split()
            score.voices[name] = Settings.parse(words, VOICE_SETTINGS)
        elif line.startswith("P:") and "K" in score.fields:
            staves = score.sections[line[2:]] = {}
        elif re.match(r"[A-Z]:", line):
            score.fields[line[0]] = line[2:]
        elif (music := re.fullmatch(r"\[V:(\w+)\](.*)\|", line)) and staves is not None:
            staves.setdefault(music[1], []).extend(music[2].split("|"))
        else:
            raise BakeError(f"cannot read '{line}'")
    score.check()
    return [score]
