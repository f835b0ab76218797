"""What the game says and returns when it is asked for help, or cannot start."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from window import BUILD

GAME = BUILD / "ronkoland"
NO_DISPLAY = {key: value for key, value in os.environ.items()
              if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def run(*arguments, program: Path = GAME) -> subprocess.CompletedProcess:
    return subprocess.run([program, *arguments], env=NO_DISPLAY, capture_output=True, text=True, timeout=60)


class CommandLine(unittest.TestCase):
    def assert_refused(self, result: subprocess.CompletedProcess, reason: str):
        self.assertGreater(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        self.assertRegex(result.stderr, rf"\Aerror: .*{reason}.*\n\Z")

    def test_help_lists_every_option(self):
        result = run("--help")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        for option in ("--version", "--fullscreen", "--data-dir DIR", "--verbose", "--dev"):
            self.assertIn(option, result.stdout)

    def test_version(self):
        result = run("--version")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "Ronkoland 1.5\n", ""))

    def test_bad_options(self):
        for arguments in (["--banana"], ["banana"], ["--data-dir"], ["--data-dir", ""]):
            with self.subTest(arguments):
                self.assert_refused(run(*arguments), arguments[0])

    def test_no_display(self):
        self.assert_refused(run(), "no display")

    def test_no_assets(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assert_refused(run(program=shutil.copy(GAME, folder)), "assets are not in")


if __name__ == "__main__":
    unittest.main()
