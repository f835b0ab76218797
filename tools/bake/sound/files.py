"""Writes a finished mix as a WAV or an MP3 file."""

import wave
from pathlib import Path

import numpy as np

from . import audio
from .audio import RATE

MP3_FRAME = 1152  # Samples.


def save(mix: np.ndarray, target: Path, loops: bool):
    if target.suffix == ".wav":
        with wave.open(str(target), "wb") as file:
            file.setparams((len(mix), 2, RATE, 0, "NONE", ""))
            file.writeframes(_samples(mix))
        return
    # Coded against silence, the ends of a loop would tick. So each is coded beside the other, and the
    # decoder is told to drop the margins.
    margin = MP3_FRAME if loops else 0
    samples = _samples(np.pad(mix, ((0, 0), (margin, margin)), "wrap"))
    layout = ["-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-m", "m" if len(mix) == 1 else "j"]
    audio.run(["lame", "--quiet", "--noreplaygain", *layout, "-V3", "-", target], samples)
    target.write_bytes(_skip_margins(target.read_bytes(), margin))


def _samples(mix: np.ndarray) -> bytes:
    return np.round(mix.T * 32767).astype("<i2").tobytes()


def _skip_margins(mp3: bytes, margin: int) -> bytes:
    """Adds to the two 12-bit counts, in the LAME tag, of the samples to drop from the start and the end."""
    tag = mp3.index(b"LAME")
    counts, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    mp3 = bytearray(mp3)
    mp3[counts] = (int.from_bytes(mp3[counts], "big") + (margin << 12) + margin).to_bytes(3, "big")
    mp3[checksum] = _crc16(mp3[: checksum.start]).to_bytes(2, "big")
    return mp3


def _crc16(data: bytes) -> int:
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
