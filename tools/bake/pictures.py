"""Turns each <bake:picture> of a drawing into a job that renders it."""

import functools
import io
import math
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image

import drawing
from drawing import BAKE, SVG
from job import BakeError, Job, digest

DEFAULT_DENSITY = 2  # Pixels to a unit of the picture's size.
MAX_PIXELS = 4096  # On either side: the largest texture that every graphics card takes.
JPEG_QUALITY = 92
INK = "#2e2140"


def sources(assets: Path) -> list[Path]:
    return sorted(assets.rglob("*.svg"))


def jobs(source: Path) -> list[Job]:
    root = drawing.load(source)
    return [
        _job(source, root, drawing.own_attributes(picture, scope), scope)
        for picture in root.iterfind(BAKE + "picture")
        for scope in drawing.repeats(picture, {})
    ]


def _job(source: Path, root: ET.Element, settings: dict, scope: dict) -> Job:
    name = settings.pop("name")
    box = settings.pop("box", root.get("viewBox"))
    left, top, box_width, box_height = map(float, box.split())
    scale = float(settings.pop("scale", 1))
    density = float(settings.pop("density", DEFAULT_DENSITY))
    frames = int(settings.pop("frames", 1))
    columns = int(settings.pop("columns", frames))
    show, cut = settings.pop("show", None), settings.pop("cut", None)
    cut_width = settings.pop("cut-width", "5")
    given = scope | drawing.variables(settings)

    rows = math.ceil(frames / columns)
    svg = ET.Element(SVG + "svg", viewBox=f"0 0 {box_width * columns} {box_height * rows}", preserveAspectRatio="none")
    expander = drawing.Expander()
    for frame in range(frames):
        cell = ET.SubElement(svg, SVG + "svg", viewBox=f"{left} {top} {box_width} {box_height}")
        place = dict(x=frame % columns * box_width, y=frame // columns * box_height, width=box_width, height=box_height)
        cell.attrib.update({key: str(value) for key, value in place.items()})
        content = expander.drawing(source, {"frame": frame} | given, show)
        cell.append(_cut(content, cut, cut_width) if cut else content)

    size = (box_width * columns * scale, box_height * rows * scale)
    pixels = [max(1, round(side * density)) for side in size]
    if max(pixels) > MAX_PIXELS:
        raise BakeError(f"{name} would be {pixels[0]} x {pixels[1]} pixels; the most is {MAX_PIXELS}")
    svg.set("width", str(pixels[0]))
    svg.set("height", str(pixels[1]))
    text = ET.tostring(svg)
    return Job(name, digest(text, Path(name).suffix, JPEG_QUALITY), functools.partial(_render, text), size)


def _cut(content: ET.Element, polygon: str, width: str) -> ET.Element:
    """The part of the drawing inside the polygon, outlined where the cut runs through it."""
    everywhere = 'x="-4000" y="-4000" width="8000" height="8000"'
    piece = ET.fromstring(f"""
        <g xmlns="{SVG[1:-1]}" clip-path="url(#cut)">
          <clipPath id="cut"><polygon points="{polygon}"/></clipPath>
          <filter id="white"><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>
          <mask id="drawn" maskUnits="userSpaceOnUse" {everywhere}><use href="#whole" filter="url(#white)"/></mask>
          <g id="whole"/>
          <polygon points="{polygon}" fill="none" stroke="{INK}" stroke-width="{2 * float(width)}"
                   stroke-linejoin="round" mask="url(#drawn)"/>
        </g>""")
    piece.find("*[@id='whole']").append(content)
    return piece


def _render(svg: bytes, target: Path):
    done = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
    if done.returncode != 0:
        raise BakeError(done.stderr.decode().strip())
    if target.suffix == ".jpg":
        Image.open(io.BytesIO(done.stdout)).convert("RGB").save(target, quality=JPEG_QUALITY, subsampling=0)
    else:
        target.write_bytes(done.stdout)
