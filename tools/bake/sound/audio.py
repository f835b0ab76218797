"""Mixing and mastering. A signal is an array of samples; a mix has one row for each channel."""

import subprocess

import numpy as np

from job import BakeError

RATE = 44100
CEILING_DB = -2.5  # Leaves room for the overshoot of MP3 coding.
BLOCK = RATE // 20  # Loudness is measured in blocks of 50 ms.
SOX_RAW = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]


def run(command: list, given: bytes = b"") -> bytes:
    """Runs a tool and gives its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=given, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; see packages.txt") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {(done.stderr or done.stdout).decode().strip()}")
    return done.stdout


def frames(seconds: float) -> int:
    return round(seconds * RATE)


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def sox(signal: np.ndarray, effects: list[str]) -> np.ndarray:
    """The signal through a chain of SoX effects, which it enters with a peak of -12 dBFS."""
    if not effects:
        return signal
    quiet = (signal * gain(-12) / np.abs(signal).max()).astype(np.float32)
    return np.frombuffer(run(["sox", "-R", *SOX_RAW, *SOX_RAW, *effects], quiet.tobytes()), np.float32)


def add(mix: np.ndarray, signal: np.ndarray, start: int = 0, pan: float = 0) -> np.ndarray:
    """The mix, lengthened if need be, with the signal added. `pan` runs from -1 (left) to 1 (right)."""
    end = start + len(signal)
    if end > mix.shape[1]:
        mix = np.pad(mix, ((0, 0), (0, end - mix.shape[1])))
    angle = (pan + 1) * np.pi / 4
    for channel, share in zip(mix, (np.cos(angle), np.sin(angle))):
        channel[start:end] += signal * share
    return mix


def reverberation(mix: np.ndarray, seconds: float) -> np.ndarray:
    """The mix's echo alone, in a room where it dies away by 60 dB in the given time, the treble sooner."""
    length = frames(seconds)
    time = np.arange(length) / length
    hertz = np.fft.rfftfreq(length, 1 / RATE)
    noise = np.fft.rfft(np.random.RandomState(0).standard_normal((len(mix), length)))
    noise *= hertz**2 / (hertz**2 + 180**2)  # Reverberating bass is only mud.
    dark = 1 / (1 + (hertz / 3000) ** 2)
    room = np.fft.irfft(noise * dark, length) * gain(-60 * time)
    room += np.fft.irfft(noise * (1 - dark), length) * gain(-10 - 140 * time)
    room = np.pad(room / np.sqrt((room**2).sum(axis=1, keepdims=True)), ((0, 0), (frames(0.015), 0)))
    total = mix.shape[1] + room.shape[1]
    size = 1 << total.bit_length()
    return np.fft.irfft(np.fft.rfft(mix, size) * np.fft.rfft(room, size))[:, :total]


def fold(mix: np.ndarray, seconds: float) -> np.ndarray:
    """A seamless loop of the given length: what rings on past its end is added to its start."""
    length = frames(seconds)
    padded = np.pad(mix, ((0, 0), (0, -mix.shape[1] % length)))
    return padded.reshape(len(mix), -1, length).sum(axis=1)


def trim(mix: np.ndarray) -> np.ndarray:
    """The mix without the inaudible ends, faded out."""
    size = np.abs(mix).max(axis=0)
    audible = np.flatnonzero(size > size.max() * gain(-48))
    mix = mix[:, max(0, audible[0] - 8) : audible[-1]]
    return mix * np.minimum(1, np.arange(mix.shape[1])[::-1] / frames(0.02))


def block_powers(mix: np.ndarray) -> np.ndarray:
    """The power of each block as the ear weighs it (close to ITU-R BS.1770), averaged over the channels."""
    mix = np.atleast_2d(mix)
    blocks = np.pad(mix, ((0, 0), (0, -mix.shape[1] % BLOCK))).reshape(len(mix), -1, BLOCK)
    squared = np.fft.rfftfreq(BLOCK, 1 / RATE) ** 2
    ear = squared / (squared + 60**2) * (1 + 1.5 * squared / (squared + 1600**2))
    return (np.abs(np.fft.rfft(blocks)) ** 2 @ ear).mean(axis=0) * 2 / BLOCK**2


def loudness(mix: np.ndarray) -> float:
    """In dB, of something long: the mean over the time that it is heard."""
    powers = np.convolve(block_powers(mix), np.ones(8) / 8)
    return 10 * np.log10(powers[powers > powers.max() / 100].mean())


def top_loudness(mix: np.ndarray, blocks: int = 4) -> float:
    """In dB, of something short: its loudest 200 ms."""
    return 10 * np.log10(np.convolve(block_powers(mix), np.ones(blocks) / blocks).max())


def master(mix: np.ndarray, decibels: float, measure) -> np.ndarray:
    """The mix at the given loudness, with its peaks held under the ceiling."""
    for _ in range(3):  # Limiting takes some loudness away, which the next round gives back.
        mix = _limit(mix * gain(decibels - measure(mix)))
    return mix


def _limit(mix: np.ndarray) -> np.ndarray:
    """Turns the volume down smoothly around each peak. Looks around the ends, so that a loop stays one."""
    step = 128
    starts = np.arange(0, mix.shape[1], step)
    peaks = np.maximum.reduceat(np.abs(mix).max(axis=0), starts)
    allowed = gain(CEILING_DB) / np.maximum(peaks, gain(CEILING_DB))
    held = np.min([np.roll(allowed, shift) for shift in range(-3, 4)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-2, 3)], axis=0)
    return mix * np.interp(np.arange(mix.shape[1]), starts + step / 2, smooth, period=mix.shape[1])
