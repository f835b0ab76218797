"""Runs the built game in a real window on a virtual display, and works it with a real pointer."""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(sys.argv.pop(1)).resolve()
CONTENT = (1300, 800)
DESKTOP = (1500, 1000)


def wait_for(condition, what: str, seconds: float = 60):
    """The condition's first true value. Generous, because the machine may be busy."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return value


class GameWindow:
    """`with GameWindow() as game:` starts the game in a fresh data folder, and checks that it quits cleanly."""

    options = ["--verbose"]
    #: How OpenAL is to put out the sound: by default, nowhere.
    sound = {"ALSOFT_DRIVERS": "null"}
    #: Whether the first screen has anything on it but black.
    starts_drawn = True
    #: The game's program, and the folder that it is started in.
    program = BUILD / "ronkoland"
    folder = None

    def __init__(self, saved: str = ""):
        """`saved` is what the saved-data file holds at the start, if there is to be one."""
        self._saved = saved

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory()
        self.data = Path(self._folder.name) / "data"
        if self._saved:
            self.data.mkdir()
            (self.data / "data.txt").write_text(self._saved)
        self._log = Path(self._folder.name) / "log"
        self._errors = Path(self._folder.name) / "errors"
        screen = f"{DESKTOP[0]}x{DESKTOP[1]}x24"
        self._server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._display = ":" + self._server.stdout.readline().strip()
        self._environment = {key: value for key, value in os.environ.items() if key != "WAYLAND_DISPLAY"}
        self._environment |= {"DISPLAY": self._display, **self.sound}
        with open(self._log, "w") as log, open(self._errors, "w") as errors:
            self._game = subprocess.Popen([self.program, *self.options, "--data-dir", self.data], cwd=self.folder,
                                          env=self._environment, stdout=log, stderr=errors)
        try:
            if self.starts_drawn:
                wait_for(lambda: ImageGrab.grab(xdisplay=self._display).getbbox(), "the game to draw")
            self._window = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Ronkoland$"), "the window")
            self.resize(*CONTENT)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, failure, *_):
        self._game.terminate()
        try:
            status = self._game.wait(60)
        finally:
            self._game.kill()
            self._server.terminate()
            self._server.communicate()
        errors = self._errors.read_text()
        self._folder.cleanup()
        print(errors, end="", file=sys.stderr)
        assert failure or (status == 0 and "error:" not in errors), f"the game ended with status {status}"

    def xdotool(self, *arguments) -> str:
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self._environment, capture_output=True, text=True).stdout.strip()

    def log(self) -> str:
        return self._log.read_text()

    def resize(self, width: int, height: int):
        self.size = (width, height)
        self.xdotool("windowmove", self._window, 0, 0, "windowsize", self._window, width, height)
        wait_for(lambda: f"{width}x{height}" in self.xdotool("getwindowgeometry", self._window), "the new size")

    def to_pixels(self, x: float, y: float) -> tuple[int, int]:
        """Where a design point is in the window, which is at the desktop's top left."""
        scale = min(side / content for side, content in zip(self.size, CONTENT))
        return tuple(round(side / 2 + (value - content / 2) * scale)
                     for value, side, content in zip((x, y), self.size, CONTENT))

    def move(self, x: float, y: float):
        self.xdotool("mousemove", *self.to_pixels(x, y))

    def press(self, x: float, y: float, button: int = 1):
        self.xdotool("mousemove", *self.to_pixels(x, y), "mousedown", button)

    def release(self, button: int = 1):
        self.xdotool("mouseup", button)

    def click(self, x: float, y: float):
        self.press(x, y)
        self.release()

    def picture(self):
        return ImageGrab.grab((0, 0, *self.size), xdisplay=self._display)

    def colour_at(self, x: float, y: float) -> tuple[int, int, int]:
        return self.picture().getpixel(self.to_pixels(x, y))
