"""Turns each score, and each sound of a recipe file, into a job that renders it. See docs/sounds.md."""

import functools
from pathlib import Path

from job import Job, digest
from sound import files, recipe, score

READERS = {".abc": score.read, ".recipe": recipe.read}

#: The synthesis decides a sound as much as its source does, so a change to it bakes every sound again.
CODE = digest(*(path.read_text() for path in sorted(Path(files.__file__).parent.glob("*.py"))))


def sources(assets: Path) -> list[Path]:
    return sorted(path for path in (assets / "sounds").rglob("*") if path.suffix in READERS)


def jobs(source: Path) -> list[Job]:
    return [
        Job(f"sounds/{sound.name}", digest(sound, CODE), functools.partial(_render, sound))
        for sound in READERS[source.suffix](source.read_text())
    ]


def _render(sound: score.Score | recipe.Recipe, target: Path):
    files.save(sound.render(), target, sound.loops)
