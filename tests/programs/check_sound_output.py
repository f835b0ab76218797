"""What the game really puts out, written to a file by OpenAL as it plays: from the title into a story scene."""

import ctypes
import ctypes.util
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np

from check_menus import BESIDE_THE_TILES, BOY, CHAPTER_1, GO_ON, RIGHT_EDGE, drawn_headless, thumbnail
from window import BUILD, GameWindow, wait_for
from PIL import ImageChops, ImageStat

RATE = 44100
LEVEL_1 = (160, 263)
WINDOW = RATE // 10  # The mix is taken apart a tenth of a second at a time.
MENU, CHAPTER, STORY, CLICK = "TaustaAlku.wav", "TaustaJungle.mp3", "TaustaJuoni1.mp3", "SoundBongo.mp3"


class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("rate", ctypes.c_int), ("channels", ctypes.c_int), ("rest", ctypes.c_int * 4)]


def decoded(name: str) -> np.ndarray:
    """A baked sound as the game decodes it, as stereo."""
    library = ctypes.CDLL(ctypes.util.find_library("sndfile"))
    library.sf_open.restype = ctypes.c_void_p
    info = Info()
    file = ctypes.c_void_p(library.sf_open(bytes(BUILD / "assets" / "sounds" / name), 0x10, ctypes.byref(info)))
    samples = np.zeros((info.frames, info.channels), np.float32)
    library.sf_readf_float(file, ctypes.c_void_p(samples.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(file)
    return (samples if info.channels == 2 else np.repeat(samples, 2, axis=1)).T


class RecordedWindow(GameWindow):
    """The game, with OpenAL's wave writer in place of a sound card."""

    def __init__(self, saved: str, folder: Path):
        super().__init__(saved)
        self.recording = folder / "mix.wav"
        settings = folder / "alsoft.conf"
        settings.write_text("[general]\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                            f"output-limiter = false\ndither = false\n[wave]\nfile = {self.recording}\n")
        self.sound = {"ALSOFT_DRIVERS": "wave", "ALSOFT_CONF": str(settings)}

    def mix(self) -> np.ndarray:
        """The recording. OpenAL writes the extensible form of WAV, which Python's wave module does not read."""
        data = self.recording.read_bytes()
        chunks, at = {}, 12
        while at + 8 <= len(data):
            size = int.from_bytes(data[at + 4 : at + 8], "little")
            chunks[data[at : at + 4]] = data[at + 8 : at + 8 + size]
            at += 8 + size + size % 2
        layout = chunks[b"fmt "]
        channels, rate = int.from_bytes(layout[2:4], "little"), int.from_bytes(layout[4:8], "little")
        bits = int.from_bytes(layout[14:16], "little")
        assert (channels, rate, bits) == (2, RATE, 16), (channels, rate, bits)
        samples = np.frombuffer(chunks[b"data"][: len(chunks[b"data"]) // 4 * 4], "<i2")
        return samples.reshape(-1, 2).T / 32768


def walk_into_a_story(saved: str, folder: Path) -> np.ndarray:
    """From the title through the menus into the first story scene, and the mix that was heard."""
    screens = {name: drawn_headless(name) for name in ("title", "poster", "chapters", "levels-1")}
    with RecordedWindow(saved, folder) as game:

        def shows(name: str) -> bool:
            difference = ImageChops.difference(thumbnail(game.picture()), screens[name])
            # The title's arrow lights up at its right edge, where the menu pages show the sound switch.
            edge = name != "title" or max(ImageStat.Stat(difference.crop(RIGHT_EDGE)).mean) <= 3
            return max(ImageStat.Stat(difference).median) <= 2 and edge

        wait_for(lambda: shows("title"), "the title screen")
        time.sleep(2)
        wait_for(lambda: not shows("title") or game.click(*BOY), "the arrow to light up")
        game.click(*GO_ON)
        wait_for(lambda: shows("poster"), "the poster")
        wait_for(lambda: shows("chapters") or game.click(*BESIDE_THE_TILES), "the chapter page")
        game.click(*CHAPTER_1)
        wait_for(lambda: shows("levels-1"), "the level page")
        time.sleep(3)
        game.click(*LEVEL_1)
        wait_for(lambda: not shows("levels-1"), "the story scene")
        time.sleep(6)
    return game.mix()


def start_of(mix: np.ndarray, sound: np.ndarray, after: int = 0) -> tuple[int, float]:
    """Where in the mix the sound starts, found from its first second, and how alike they are there."""
    probe = sound[:, :RATE].sum(axis=0)
    signal = mix[:, after:].sum(axis=0)
    size = 1 << (len(signal) + len(probe)).bit_length()
    product = np.fft.irfft(np.fft.rfft(signal, size) * np.conj(np.fft.rfft(probe, size)), size)[: len(signal)]
    running = np.concatenate([[0], np.cumsum(np.pad(signal, (0, len(probe))) ** 2)])
    energy = np.sqrt(np.maximum(running[len(probe) : len(probe) + len(signal)] - running[: len(signal)], 0))
    likeness = product / np.maximum(energy * np.linalg.norm(probe), 1e-9)
    best = int(np.argmax(likeness))
    return after + best, float(likeness[best])


def gains(mix: np.ndarray, sounds: dict[str, tuple[np.ndarray, int]]) -> tuple[dict[str, np.ndarray], np.ndarray]:
    """The volume of each sound, a window at a time, as the mix is best made of them; and what is left over."""
    windows = mix.shape[1] // WINDOW
    found = {name: np.zeros(windows) for name in sounds}
    left = np.zeros(windows)
    for window in range(windows):
        span = slice(window * WINDOW, (window + 1) * WINDOW)
        columns = []
        for sound, start in sounds.values():
            part = np.zeros((2, WINDOW))
            begin, end = span.start - start, span.stop - start
            if end > 0 and begin < sound.shape[1]:
                piece = sound[:, max(begin, 0) : min(end, sound.shape[1])]
                part[:, max(0, -begin) : max(0, -begin) + piece.shape[1]] = piece
            columns.append(part.ravel())
        target = mix[:, span].ravel()
        solution, *_ = np.linalg.lstsq(np.array(columns).T, target, rcond=None)
        for name, value in zip(sounds, solution):
            found[name][window] = value
        left[window] = np.sqrt(np.mean((target - np.array(columns).T @ solution) ** 2))
    return found, left


class SoundOutput(unittest.TestCase):
    def test_music_on_both_channels_a_fade_and_effects(self):
        with tempfile.TemporaryDirectory() as folder:
            mix = walk_into_a_story("", Path(folder))
        tracks = {name: decoded(name) for name in (MENU, CHAPTER, STORY)}
        starts = {}
        for name, sound in tracks.items():
            starts[name], likeness = start_of(mix, sound, max(starts.values(), default=0))
            self.assertGreater(likeness, 0.7, f"{name} is not heard after the one before it")
        click = decoded(CLICK)
        at, likeness = start_of(mix[:, : starts[STORY]], click)
        self.assertGreater(likeness, 0.95, "no button click is heard")
        found, _ = gains(mix, {name: (tracks[name], starts[name]) for name in tracks} | {CLICK: (click, at)})
        window = lambda sample: sample // WINDOW  # noqa: E731
        menu, chapter, story = (found[name] for name in (MENU, CHAPTER, STORY))
        # The menu plays in full until the chapter's music takes its channel.
        # Medians, because a few effects that are not looked for also sound over the music.
        self.assertAlmostEqual(np.median(menu[window(starts[MENU]) + 1 : window(starts[CHAPTER]) - 1]), 1, delta=0.02)
        self.assertLess(np.median(np.abs(menu[window(starts[CHAPTER]) + 1 :])), 0.02)
        np.testing.assert_allclose(found[CLICK][window(at) + 1], 1, atol=0.1)
        # As the story starts on the second channel, the chapter's music fades out in two seconds beneath it.
        begin = window(starts[STORY]) + 1
        self.assertAlmostEqual(np.median(story[begin:]), 1, delta=0.02)
        fading = chapter[begin:]
        slope, level = np.polyfit(np.arange(15), fading[:15], 1)
        self.assertAlmostEqual(slope * 2000 / (1000 * WINDOW / RATE), -1, delta=0.15, msg="not an even 2 s fade")
        self.assertAlmostEqual(level, 1, delta=0.1)
        heard_together = np.count_nonzero(fading > 0.1) * WINDOW / RATE
        self.assertTrue(1.4 < heard_together < 2.2, f"both music channels sound together for {heard_together} s")
        self.assertLess(np.median(np.abs(fading[25:])), 0.02)

    def test_silence_with_the_sound_off(self):
        with tempfile.TemporaryDirectory() as folder:
            mix = walk_into_a_story("soundi=false~", Path(folder))
        self.assertGreater(mix.shape[1], 10 * RATE)
        self.assertEqual(np.abs(mix).max(), 0)


if __name__ == "__main__":
    unittest.main()
