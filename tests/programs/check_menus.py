"""From launch through the menus into a level, and all the way back, in a real window."""

import subprocess
import tempfile
import unittest

from PIL import Image, ImageChops, ImageStat

from window import BUILD, CONTENT, GameWindow, wait_for

BOY = (100, 620)
GO_ON = (1152, 160)
CHAPTER_1 = (213, 300)
LEVEL_3 = (586, 263)
BACK = (1216, 160)  # Also a card's menu button.
BESIDE_THE_TILES = (1125, 400)
PAGE_ARROW = (1210, 400)
PLAY = (640, 640)
CLOCK = (60, 80)
LEAVE = (1177, 480)
RIGHT_EDGE = (108, 0, 130, 70)  # Of a thumbnail: the side buttons, or the title's arrow and the girl.


def thumbnail(picture: Image.Image) -> Image.Image:
    return picture.convert("RGB").resize((130, 80), Image.BOX)


def drawn_headless(screen: str) -> Image.Image:
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        size = ["--width", str(CONTENT[0]), "--height", str(CONTENT[1])]
        subprocess.run([BUILD / "playtest", "shot", screen, file.name, *size], check=True)
        return thumbnail(Image.open(file.name))


class Menus(unittest.TestCase):
    def test_the_way_into_a_level_and_back(self):
        screens = {name: drawn_headless(name) for name in ("title", "poster", "chapters", "levels-1")}

        with GameWindow(saved="chapters_p1_ch_1=3~") as game:

            def shows(name: str) -> bool:
                """The window is that screen, and has slid into place. The mascot and the opened tiles may differ."""
                difference = ImageChops.difference(thumbnail(game.picture()), screens[name])
                return (max(ImageStat.Stat(difference).median) <= 2
                        and max(ImageStat.Stat(difference.crop(RIGHT_EDGE)).mean) <= 3)

            def click_until(points, condition, what: str):
                """For what takes a press only once its animation is over. A stray press must do no harm."""
                wait_for(lambda: condition() or any(game.click(*point) for point in points), what)

            def go(point, screen: str):
                game.click(*point)
                wait_for(lambda: shows(screen), screen)

            def builds() -> int:
                return game.log().count("Episode 1 Level 3")

            wait_for(lambda: shows("title"), "the title screen")
            click_until([BOY], lambda: not shows("title"), "the arrow to light up")
            go(GO_ON, "poster")
            click_until([BESIDE_THE_TILES], lambda: shows("chapters"), "the chapter page")
            go(CHAPTER_1, "levels-1")
            game.click(*LEVEL_3)
            wait_for(builds, "the level's card")

            # Only in play, with the instruction page closed, does the clock open the pause menu.
            click_until([PLAY, PAGE_ARROW, CLOCK, LEAVE], lambda: builds() == 2, "the card of a level that was left")
            wait_for(lambda: game.colour_at(BACK[0] - 42, BACK[1])[2] > 200, "the card's blue menu button")
            for screen in ("levels-1", "chapters", "title"):
                go(BACK, screen)


if __name__ == "__main__":
    unittest.main()
