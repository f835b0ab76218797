"""The `name=value` settings that scores and recipes are written with."""

import numpy as np

from job import BakeError


class Settings(dict):
    @classmethod
    def parse(cls, words: list[str], known: set[str]) -> "Settings":
        settings = cls(word.partition("=")[::2] for word in words)
        if unknown := settings.keys() - known:
            raise BakeError(f"unknown setting {', '.join(sorted(unknown))}")
        return settings

    def __missing__(self, name: str):
        raise BakeError(f"the setting {name} is missing")

    def text(self, name: str, default=None) -> str:
        return self[name] if default is None else str(self.get(name, default))

    def numbers(self, name: str, default=None) -> list[float]:
        return [_number(item) for item in self.text(name, default).split(",")]

    def number(self, name: str, default=None) -> float:
        return _number(self.text(name, default))

    def curve(self, name: str, length: int, default=None, value=None) -> np.ndarray:
        """`length` samples of a line through points such as `0,1@.1,.5,0`.

        `@` places a point at a fraction of the length; the others are spread evenly between those.
        """
        points = [item.partition("@") for item in self.text(name, default).split(",")]
        placed = {len(points) - 1: 1.0, 0: 0.0} | {i: _number(at) for i, (_, _, at) in enumerate(points) if at}
        places = np.interp(range(len(points)), *zip(*sorted(placed.items())))
        return np.interp(np.linspace(0, 1, length), places, [(value or _number)(point[0]) for point in points])

    def glide(self, name: str, length: int, default=None) -> np.ndarray:
        """A curve of frequencies, which moves evenly in octaves."""
        return np.exp(self.curve(name, length, default, lambda text: np.log(_number(text))))


def _number(text: str) -> float:
    try:
        return float(text)
    except ValueError:
        raise BakeError(f"'{text}' is not a number") from None
