#!/usr/bin/python3
"""Measures the baked sounds, decoded by the library that the game uses.

Usage: check_sounds.py BAKED_ASSET_DIR
"""

import ctypes
import ctypes.util
import itertools
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))
from sound import audio  # noqa: E402

LOOPED_EFFECT = "SoundMoposaha2.mp3"
NEWS = "ZombiNews.mp3"
NEWS_SCENE_SECONDS = 20.5


class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("rate", ctypes.c_int), ("channels", ctypes.c_int), ("rest", ctypes.c_int * 4)]


def decode(library: ctypes.CDLL, path: Path) -> np.ndarray:
    info = Info()
    library.sf_open.restype = ctypes.c_void_p
    file = ctypes.c_void_p(library.sf_open(bytes(path), 0x10, ctypes.byref(info)))
    if not file or info.rate != audio.RATE:
        sys.exit(f"{path.name} does not decode at {audio.RATE} Hz")
    samples = np.zeros((info.frames, info.channels), np.float32)
    read = library.sf_readf_float(file, ctypes.c_void_p(samples.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(file)
    if read != info.frames:
        sys.exit(f"{path.name} ends early")
    return samples.T


def rms(samples: np.ndarray) -> float:
    return np.sqrt(np.mean(samples**2))


def seam_faults(mix: np.ndarray):
    """Compares the place where the end meets the start with its surroundings."""
    half = audio.frames(0.002)  # Any wider, and the first drum beat would hide a click.
    joined = np.concatenate([mix[:, -half:], mix[:, :half]], axis=1)
    bends = np.abs(np.diff(joined, 2)).max(axis=0)
    if bends[half - 2 : half].max() > 2 * np.delete(bends, [half - 2, half - 1]).max():
        yield "clicks at its seam"
    near = audio.frames(0.01)
    if min(rms(mix[:, -near:]), rms(mix[:, :near])) < rms(mix) * audio.gain(-30):
        yield "has a gap at its seam"


def track_faults(mix: np.ndarray):
    if mix.shape[1] < audio.frames(40):
        yield "is shorter than 40 s"
    if not -24 < audio.loudness(mix) < -18:
        yield f"has a loudness of {audio.loudness(mix):.1f} dB"
    yield from seam_faults(mix)


def effect_faults(name: str, mix: np.ndarray, music_db: float):
    seconds = mix.shape[1] / audio.RATE
    shortest, longest = (NEWS_SCENE_SECONDS - 1, NEWS_SCENE_SECONDS) if name == NEWS else (0.05, 5)
    if not shortest < seconds < longest:
        yield f"lasts {seconds:.2f} s"
    above = audio.top_loudness(mix) - music_db
    if not 0 < above < 9:
        yield f"lies {above:.1f} dB above the music"
    if name == LOOPED_EFFECT:
        yield from seam_faults(mix)
    elif np.abs(mix[:, -16:]).max() > audio.gain(-50):
        yield "is cut off"


def fingerprint(mix: np.ndarray) -> np.ndarray:
    """The spectrum of the first second, which a copy keeps however it is scaled or coded."""
    spectrum = np.abs(np.fft.rfft(mix[0, : audio.RATE], audio.RATE))
    return spectrum / np.linalg.norm(spectrum)


def faults(sounds: dict[str, np.ndarray]):
    tracks = {name: audio.loudness(mix) for name, mix in sounds.items() if name.startswith("Tausta")}
    if not tracks or len(tracks) == len(sounds):
        yield "tracks or effects are missing"
        return
    if max(tracks.values()) - min(tracks.values()) > 3:
        yield f"{max(tracks, key=tracks.get)} is over 3 dB louder than {min(tracks, key=tracks.get)}"
    for name, mix in sounds.items():
        if not audio.gain(-20) < np.abs(mix).max() < audio.gain(-1):
            yield f"{name} peaks at {np.abs(mix).max():.3f}"
        found = track_faults(mix) if name in tracks else effect_faults(name, mix, max(tracks.values()))
        yield from (f"{name} {fault}" for fault in found)
    prints = {name: fingerprint(mix) for name, mix in sounds.items()}
    for one, other in itertools.combinations(prints, 2):
        if prints[one] @ prints[other] > 0.97:
            yield f"{one} and {other} sound the same"


def main():
    library = ctypes.CDLL(ctypes.util.find_library("sndfile"))
    sounds = {path.name: decode(library, path) for path in sorted(Path(sys.argv[1], "sounds").iterdir())}
    if found := list(faults(sounds)):
        sys.exit("\n".join(found))
    print(f"{len(sounds)} sounds are in order")


if __name__ == "__main__":
    main()
