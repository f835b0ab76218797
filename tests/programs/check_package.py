"""The Debian package: what it holds, that its desktop files pass their validators, and that the game it installs
starts from wherever it is unpacked."""

import configparser
import subprocess
import tempfile
import unittest
from pathlib import Path

from check_window import shows_finnish_flag
from window import BUILD, GameWindow, wait_for


def run(*command: str, folder: Path | None = None) -> str:
    return subprocess.run(command, cwd=folder, capture_output=True, text=True, check=True).stdout


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._folder = tempfile.TemporaryDirectory()
        made = Path(cls._folder.name) / "made"
        run("cpack", "--config", str(BUILD / "CPackConfig.cmake"), "-B", str(made))
        (cls.package,) = made.glob("ronkoland_*.deb")
        cls.root = Path(cls._folder.name) / "unpacked"
        run("dpkg-deb", "--extract", str(cls.package), str(cls.root))

    @classmethod
    def tearDownClass(cls):
        cls._folder.cleanup()

    def test_it_names_the_libraries_the_game_needs(self):
        depends = run("dpkg-deb", "--field", str(self.package), "Depends")
        for library in ("libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libopenal1", "libbox2d2", "libgl1"):
            self.assertIn(library, depends)

    def test_the_desktop_entry_and_the_appstream_data_pass_their_validators(self):
        (entry,) = (self.root / "usr/share/applications").glob("*.desktop")
        (metainfo,) = (self.root / "usr/share/metainfo").glob("*.metainfo.xml")
        run("desktop-file-validate", str(entry))
        report = run("appstreamcli", "validate", "--no-net", "--pedantic", str(metainfo))
        self.assertNotRegex(report, r"(?m)^[EWIP]:", report)

        desktop = configparser.ConfigParser(interpolation=None)
        desktop.read(entry)
        section = desktop["Desktop Entry"]
        self.assertEqual(section["Exec"], "ronkoland")
        self.assertTrue((self.root / "usr/bin/ronkoland").is_file())
        self.assertTrue((self.root / f"usr/share/icons/hicolor/256x256/apps/{section['Icon']}.png").is_file())
        self.assertIn(f"<launchable type=\"desktop-id\">{entry.name}</launchable>", metainfo.read_text())

    def test_the_unpacked_game_finds_its_pictures_and_starts(self):
        class Unpacked(GameWindow):
            program = self.root / "usr/bin/ronkoland"
            folder = "/"

        with Unpacked() as game:
            wait_for(lambda: shows_finnish_flag(game), "the title screen")


if __name__ == "__main__":
    unittest.main()
