#!/usr/bin/python3
"""Lays pictures side by side in one PNG, to be looked at together."""

import argparse
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

import bake
from job import BakeError

LABEL_HEIGHT = 16
MARGIN = 6


def gather(paths: list[Path]) -> list[tuple[str, Path]]:
    """The (label, file) of each image among the paths, and of each picture that their drawings bake."""
    files = [file for path in paths for file in (sorted(path.rglob("*")) if path.is_dir() else [path])]
    drawings = [("pictures", file.resolve()) for file in files if file.suffix == ".svg"]
    baked = bake.bake(drawings, bake.default_cache())
    cells = [(f"{Path(job.name).name} {job.size[0]:g}x{job.size[1]:g}", made) for job, made in baked]
    return cells + [(file.stem, file) for file in files if file.suffix in (".png", ".jpg")]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("paths", type=Path, nargs="+", help="drawings, screenshots or folders of them")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--width", type=int, default=1800, help="of the whole sheet, in pixels")
    parser.add_argument("--paper", default="#bfe3d0", help="the colour behind the pictures")
    parser.add_argument("--upright", action="store_true", help="turn shots of turned levels as a player would")
    options = parser.parse_args()
    try:
        cells = gather(options.paths)
    except BakeError as error:
        sys.exit(f"bake: {error}")

    side = options.width // options.columns
    thumbnails = []
    for label, file in cells:
        image = Image.open(file).convert("RGBA").rotate(-90 if options.upright else 0, expand=True)
        image.thumbnail((side - 2 * MARGIN, side - 2 * MARGIN), Image.LANCZOS)
        thumbnails.append((label, image))
    row_height = max(image.height for _, image in thumbnails) + 2 * MARGIN + LABEL_HEIGHT
    sheet = Image.new("RGBA", (options.width, math.ceil(len(cells) / options.columns) * row_height), options.paper)
    for index, (label, image) in enumerate(thumbnails):
        left, top = index % options.columns * side, index // options.columns * row_height
        sheet.alpha_composite(image, (left + (side - image.width) // 2, top + LABEL_HEIGHT + MARGIN))
        ImageDraw.Draw(sheet).text((left + MARGIN, top + MARGIN), label, fill="black")
    sheet.convert("RGB").save(options.output)


if __name__ == "__main__":
    main()
