"""The real window: what it shows and where the pointer lands at each shape, and that it runs quietly."""

import unittest

from window import DESKTOP, GameWindow, wait_for

SHAPES = {"4:3": (1024, 768), "16:10": (960, 600), "16:9": (1440, 810), "21:9": (1470, 630)}

# On the title screen. The flags are 97 by 68, and a press a few units inside a corner finds any error in the mapping.
ENGLISH_FLAG = (140, 100)
FINNISH_FLAG = (580, 100)
TO_CORNER = (45, 31)
PLAYERS_LABEL = ((80, 200), (520, 300))


def corner(flag: tuple[int, int], side: int) -> tuple[int, int]:
    """The bottom right one for side 1, the top left one for -1."""
    return flag[0] + side * TO_CORNER[0], flag[1] + side * TO_CORNER[1]


def shows_finnish_flag(game: GameWindow) -> bool:
    """White in its corners, with the dark language bar just outside them."""
    def brightness(x: float, y: float) -> int:
        return min(game.colour_at(x, y))

    corners = {side: corner(FINNISH_FLAG, side) for side in (-1, 1)}
    return all(brightness(x - 4 * side, y - 4 * side) > 180 and brightness(x, y + 8 * side) < 100
               for side, (x, y) in corners.items())


class QuietWindow(GameWindow):
    options = []
    sound = {"ALSOFT_DRIVERS": "no-such-device"}  # A name that OpenAL does not know leaves it with no device.


class FullscreenWindow(GameWindow):
    options = ["--fullscreen"]

    def resize(self, *_):
        """It keeps to the whole desktop, whatever size it is asked to take."""
        self.size = DESKTOP
        wait_for(lambda: "{}x{}".format(*DESKTOP) in self.xdotool("getwindowgeometry", self._window), "the whole desktop")


class DeveloperWindow(GameWindow):
    options = ["--dev"]
    starts_drawn = False


# Well inside the developer gate's squares: top left, top right, bottom right, bottom left.
GATE_CORNERS = ((10, 40), (1270, 40), (1270, 760), (10, 760))


class Window(unittest.TestCase):
    def test_the_picture_and_the_pointer_follow_the_windows_shape(self):
        with GameWindow() as game:

            def label() -> bytes:
                return game.picture().crop(sum((game.to_pixels(*point) for point in PLAYERS_LABEL), ())).tobytes()

            for name, size in SHAPES.items():
                game.resize(*size)
                wait_for(lambda: shows_finnish_flag(game), f"the title screen at {name}")
                in_english = label()
                for side, button in ((-1, 1), (1, 3)):
                    game.press(*corner(FINNISH_FLAG, side), button)
                    game.release(button)
                    wait_for(lambda: label() != in_english, f"Finnish at {name}")
                    game.click(*corner(ENGLISH_FLAG, side))
                    wait_for(lambda: label() == in_english, f"English at {name}")

    def test_fullscreen_fills_the_desktop_and_maps_the_pointer(self):
        with FullscreenWindow() as game:
            wait_for(lambda: shows_finnish_flag(game), "the title screen over the whole desktop")
            def label() -> bytes:
                return game.picture().crop(sum((game.to_pixels(*point) for point in PLAYERS_LABEL), ())).tobytes()

            in_english = label()
            game.click(*corner(FINNISH_FLAG, 1))
            wait_for(lambda: label() != in_english, "Finnish")

    def test_with_no_sound_device_it_plays_and_prints_nothing_without_verbose(self):
        with QuietWindow() as game:
            wait_for(lambda: shows_finnish_flag(game), "the title screen")
            self.assertEqual(game.log(), "")

    def test_the_developer_option_opens_the_gate_in_place_of_the_title(self):
        with DeveloperWindow() as game:
            wait_for(lambda: game.picture().getbbox() is None, "the black gate")
            for x, y in GATE_CORNERS:
                for _ in range(3):
                    game.click(x, y)
            wait_for(lambda: max(game.colour_at(640, 400)) > 60, "the developer menu")
            self.assertFalse(shows_finnish_flag(game))


if __name__ == "__main__":
    unittest.main()
