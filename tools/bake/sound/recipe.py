"""Reads a recipe file, and mixes the layers of each of its effects and ambiences."""

import shlex
import zlib
from dataclasses import dataclass, field

import numpy as np

from job import BakeError

from . import audio, synth
from .settings import Settings

EFFECT_DB = -16
AMBIENCE_DB = -22
SOUND_SETTINGS = {"loop", "room", "level"}
LAYER_SETTINGS = {"at", "speed", "scatter", "gain", "pan", "env", "decay", "fade", "pulse", "sharp", "depth", "swell"}


@dataclass
class Layer:
    source: str
    settings: Settings
    effects: list[str]  #: A chain of SoX effects.

    def mix_into(self, mix: np.ndarray, random) -> np.ndarray:
        signal = synth.SOURCES[self.source][0](self.settings, random)
        signal = audio.sox(signal * self._envelope(len(signal), random), self.effects)
        signal = signal * audio.gain(self.settings.number("gain", 0) - audio.top_loudness(signal, blocks=1))
        for at, speed, decibels, pan in self._entries(random):
            played = np.interp(np.arange(0, len(signal), speed), np.arange(len(signal)), signal)
            mix = audio.add(mix, played * audio.gain(decibels), audio.frames(at), pan)
        return mix

    def _envelope(self, length: int, random) -> np.ndarray:
        settings = self.settings
        time = np.arange(length) / audio.RATE
        envelope = settings.curve("env", length, 1) * np.exp(-time / settings.number("decay", "inf"))
        if "pulse" in settings:
            beats = np.sin(np.pi * synth.cycles(settings.glide("pulse", length))) ** 2
            envelope *= 1 - settings.number("depth", 1) * (1 - beats ** settings.number("sharp", 1))
        if "swell" in settings:
            rate, decibels = settings.numbers("swell")
            envelope *= audio.gain(decibels * synth.wander(random, length, rate))
        # These fades keep their power where they overlap, so a loop's bed can cross-fade with itself.
        rise, fall = (settings.number("fade", default) for default in (0.001, 0.01))
        return envelope * np.sin(np.pi / 2 * np.minimum(1, np.minimum(time / rise, time[::-1] / fall)))

    def _entries(self, random):
        """The time, speed, gain and pan of each sounding of the layer."""
        times, speeds = self.settings.numbers("at", 0), self.settings.numbers("speed", 1)
        if "scatter" not in self.settings:
            return [(at, speeds[i % len(speeds)], 0, self.settings.number("pan", 0)) for i, at in enumerate(times)]
        count = int(self.settings.number("scatter"))
        # One to each slice of the time, so that chance leaves neither long gaps nor heaps.
        slices = np.linspace(times[0], times[-1], count + 1)
        ranges = ((slices[:-1], slices[1:]), (speeds[0], speeds[-1]), (-10, 0), (-0.8, 0.8))
        return zip(*(random.uniform(low, high, count) for low, high in ranges))


@dataclass
class Recipe:
    kind: str  #: "effect" or "ambience".
    name: str
    settings: Settings
    effects: list[str]  #: A chain of SoX effects for the sum of the layers.
    layers: list[Layer] = field(default_factory=list)

    @property
    def loops(self) -> bool:
        return "loop" in self.settings

    def render(self) -> np.ndarray:
        if not self.layers:
            raise BakeError("it has no layers")
        ambience = self.kind == "ambience"
        mix = np.zeros((2 if ambience else 1, 0))
        for index, layer in enumerate(self.layers):
            mix = layer.mix_into(mix, np.random.RandomState(zlib.crc32(f"{self.name} {index}".encode())))
        if self.effects:
            mix = audio.sox(mix[0], self.effects)[None]
        if "room" in self.settings:
            seconds, share = self.settings.numbers("room")
            dry, mix = mix, audio.reverberation(mix, seconds) * share
            mix[:, : dry.shape[1]] += dry
        mix = audio.fold(mix, self.settings.number("loop")) if self.loops else audio.trim(mix)
        decibels, measure = (AMBIENCE_DB, audio.loudness) if ambience else (EFFECT_DB, audio.top_loudness)
        return audio.master(mix, decibels + self.settings.number("level", 0), measure)


def read(text: str) -> list[Recipe]:
    recipes = []
    presets = {source: Layer(source, Settings(), []) for source in synth.SOURCES}
    for number, line in enumerate(text.splitlines(), 1):
        written, _, effects = line.partition("#")[0].partition("|")
        try:
            match shlex.split(written):
                case []:
                    pass
                case ["ambience", *_] if effects:
                    raise BakeError("only an effect takes SoX effects as a whole")
                case [("effect" | "ambience") as kind, name, *words]:
                    recipes.append(Recipe(kind, name, Settings.parse(words, SOUND_SETTINGS), effects.split()))
                case ["preset", name, base, *words] if base in presets:
                    presets[name] = _derive(presets[base], words, effects)
                case [base, *words] if base in presets and recipes:
                    recipes[-1].layers.append(_derive(presets[base], words, effects))
                case _:
                    raise BakeError(f"cannot read '{line.strip()}'")
        except (BakeError, ValueError) as error:
            raise BakeError(f"line {number}: {error}") from None
    return recipes


def _derive(base: Layer, words: list[str], effects: str) -> Layer:
    own = Settings.parse(words, LAYER_SETTINGS | synth.SOURCES[base.source][1])
    return Layer(base.source, Settings(base.settings | own), base.effects + effects.split())
