"""What the bake knows about one file that it makes."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional


class BakeError(Exception):
    """A fault in a source file, worded for its author."""


@dataclass
class Job:
    name: str  #: The name that the game asks for, such as "kuvat/karsa.png".
    key: str  #: A digest of all that decides the file's content.
    make: Callable[[Path], None]  #: Writes the file to the given path. Must be picklable.
    size: Optional[tuple[float, float]] = None  #: A picture's width and height in the game.


def digest(*ingredients) -> str:
    return hashlib.sha256(repr(ingredients).encode()).hexdigest()[:32]
