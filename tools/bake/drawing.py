"""Expands the `bake:` additions in a drawing into plain SVG. docs/pictures.md describes them."""

import ast
import copy
import functools
import itertools
import math
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from job import BakeError

SVG = "{http://www.w3.org/2000/svg}"
BAKE = "{urn:ronkoland:bake}"
ET.register_namespace("", SVG[1:-1])

#: Attributes of <bake:draw> that place the drawing. All others are variables for it.
PLACEMENT = ("id", "transform", "opacity", "filter", "clip-path", "mask")


def mix(first: str, second: str, amount: float = 0.5) -> str:
    """The colour `amount` of the way from one #rrggbb to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def scatter(seed: float, low: float = 0, high: float = 1) -> float:
    """A number between low and high that looks random but depends on the seed alone."""
    return low + (high - low) * (math.sin(seed * 127.1 + 311.7) * 43758.5453 % 1)


FUNCTIONS = {
    "__builtins__": {f.__name__: f for f in (abs, enumerate, int, len, max, min, range, reversed, round, str, zip)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
    "mix": mix,
    "scatter": scatter,
}


@functools.cache
def load(path: Path) -> ET.Element:
    try:
        return ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise BakeError(f"{path.name}: {error}") from None


@functools.cache
def _compiled(expression: str):
    return compile(" ".join(expression.split()), "<drawing>", "eval")


def evaluate(expression: str, scope: dict):
    try:
        return eval(_compiled(expression), FUNCTIONS | scope)
    except Exception as error:
        raise BakeError(f"in '{expression}': {error}") from None


def number_text(value) -> str:
    return f"{round(value, 4):g}" if isinstance(value, float) else str(value)


def fill(text, scope: dict):
    """Replaces each ${expression} in the text by its value."""
    if not text or "${" not in text:
        return text
    return re.sub(r"\$\{([^}]*)\}", lambda found: number_text(evaluate(found[1], scope)), text)


def _literal(text: str):
    try:
        return ast.literal_eval(text)
    except (ValueError, SyntaxError):
        return text


def variables(attributes: dict) -> dict:
    """Attributes as variables: numbers, True, False and tuples by value, anything else as text."""
    return {name: _literal(text) for name, text in attributes.items()}


def repeats(element: ET.Element, scope: dict):
    """The scope of each copy of an element that its bake:each and bake:if ask for."""
    loop, condition = element.get(BAKE + "each"), element.get(BAKE + "if")
    scopes = [scope]
    if loop:
        targets, _, values = loop.partition(" in ")
        names = [name.strip() for name in targets.split(",")]
        scopes = [scope | dict(zip(names, v if len(names) > 1 else [v])) for v in evaluate(values, scope)]
    return [each for each in scopes if not condition or evaluate(condition, each)]


def own_attributes(element: ET.Element, scope: dict) -> dict:
    return {name: fill(text, scope) for name, text in element.attrib.items() if not name.startswith(BAKE)}


class Expander:
    """Expands the drawings of one picture, keeping their ids apart."""

    def __init__(self):
        self._serial = itertools.count()

    def drawing(self, path: Path, given: dict, show=None) -> ET.Element:
        """A group holding the whole drawing, or only its element with the id `show`."""
        group = ET.Element(SVG + "g")
        group.extend(self._children(load(path), path, {"frame": 0} | given))
        if show:
            if group.find(f".//*[@id='{show}']") is None:
                raise BakeError(f"{path.name} has nothing with the id '{show}'")
            hidden, group = group, ET.Element(SVG + "g")
            ET.SubElement(group, SVG + "defs").extend(hidden)
            ET.SubElement(group, SVG + "use", href="#" + show)
        self._prefix_ids(group)
        return group

    def _children(self, parent: ET.Element, path: Path, scope: dict) -> list:
        """The expanded children. What they declare is added to `scope`, for those that follow."""
        made = []
        for child in parent:
            for inner in repeats(child, scope):
                if child.tag == BAKE + "default":
                    for name, value in variables(own_attributes(child, inner)).items():
                        scope.setdefault(name, value)
                elif child.tag == BAKE + "let":
                    for name, expression in own_attributes(child, inner).items():
                        scope[name] = evaluate(expression, scope)
                elif child.tag == BAKE + "include":
                    other = (path.parent / fill(child.get("src"), inner)).resolve()
                    made += self._children(load(other), other, scope)
                elif child.tag == BAKE + "draw":
                    made.append(self._draw(own_attributes(child, inner), path))
                elif not child.tag.startswith(BAKE):
                    made.append(self._element(child, path, inner))
                elif child.tag != BAKE + "picture":
                    raise BakeError(f"{path.name}: there is no <bake:{child.tag[len(BAKE):]}>")
        return made

    def _element(self, source: ET.Element, path: Path, scope: dict) -> ET.Element:
        element = ET.Element(source.tag, own_attributes(source, scope))
        element.text, element.tail = fill(source.text, scope), fill(source.tail, scope)
        if len(source):
            element.extend(self._children(source, path, copy.copy(scope)))
        return element

    def _draw(self, attributes: dict, path: Path) -> ET.Element:
        placed = ET.Element(SVG + "g", {name: attributes.pop(name) for name in PLACEMENT if name in attributes})
        other = (path.parent / attributes.pop("src")).resolve()
        show = attributes.pop("show", None)
        placed.append(self.drawing(other, variables(attributes), show))
        return placed

    def _prefix_ids(self, group: ET.Element):
        """Renames the drawing's own ids. Those of drawings inside it are already renamed."""
        prefix = f"_{next(self._serial)}-"
        for element in group.iter():
            for name, text in element.attrib.items():
                if name == "id" and not text.startswith("_"):
                    element.set(name, prefix + text)
                elif name == "href":
                    element.set(name, re.sub(r"^#(?!_)", "#" + prefix, text))
                elif "url(#" in text:
                    element.set(name, re.sub(r"url\(#(?!_)", "url(#" + prefix, text))
