#!/usr/bin/python3
"""Reads every score, and checks that each is a whole piece of music that brings back the hero's theme.

Usage: check_scores.py BAKED_ASSET_DIR (only the sources are read)
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))
from sound import score  # noqa: E402

MUSIC = ROOT / "assets" / "sounds" / "music"
THEME_SOURCE = "menu.abc"
THEME_NOTES = 8  # Enough to tell the theme, and no more than every track keeps of it.
BASS_BELOW = 52  # The middle of a bass line lies under E3.
NOTE = re.compile(r"([_^=]*)([A-Ga-g])([,']*)")
LETTERS = "CDEFGAB"
SEMITONES = (0, 2, 4, 5, 7, 9, 11)


def notes(bars: list[str]) -> list[tuple[int, int]]:
    """The staff's notes, each as (steps of the scale, MIDI number), without the key's sharps and flats."""
    found = []
    for bar in bars:
        for accidental, letter, marks in NOTE.findall(re.sub(r"![^!]*!", "", bar)):
            octave = 5 if letter.islower() else 4
            octave += marks.count("'") - marks.count(",")
            step = LETTERS.index(letter.upper())
            shift = accidental.count("^") - accidental.count("_")
            found.append((7 * octave + step, 12 * octave + SEMITONES[step] + shift))
    return found


def contour(staff: list[tuple[int, int]]) -> list[int]:
    """The steps from note to note, counted on the scale, so the theme is the same in any key and mode."""
    return [b[0] - a[0] for a, b in zip(staff, staff[1:])]


def contains(whole: list[int], part: list[int]) -> bool:
    return any(whole[i : i + len(part)] == part for i in range(len(whole) - len(part) + 1))


def faults(scores: dict[str, score.Score], theme: list[int]):
    for name, piece in scores.items():
        roles = {"melody": False, "bass": False, "harmony": False, "percussion": False}
        tune, lines = [], []
        for voice_name, voice in piece.voices.items():
            staff = voice.text("staff", voice_name)
            bars = [bar for section in piece.sections.values() for bar in section.get(staff, [])]
            if "kit" in voice:
                roles["percussion"] = True
            elif staff == "tune":
                roles["melody"] = True
                tune = notes(bars)
            elif pitches := [midi + 12 * voice.number("octave", 0) for _, midi in notes(bars)]:
                lines.append(sum(pitches) / len(pitches))
        # The lowest of the other voices is the bass, and the rest are the harmony.
        roles["bass"] = bool(lines) and min(lines) < BASS_BELOW
        roles["harmony"] = len(lines) > 1
        for role, present in roles.items():
            if not present:
                yield f"{name} has no {role}"
        if len(set(piece.fields["P"])) < 2:
            yield f"{name} has only one section"
        if not contains(contour(tune), theme):
            yield f"{name} never brings back the hero's theme"


def main():
    scores = {path.name: score.read(path.read_text())[0] for path in sorted(MUSIC.glob("*.abc"))}
    menu = scores[THEME_SOURCE]
    theme = contour(notes(menu.sections[menu.fields["P"][0]]["tune"])[:THEME_NOTES])
    if found := list(faults(scores, theme)):
        sys.exit("\n".join(found))
    print(f"{len(scores)} scores each have a melody, a bass, harmony, percussion and two sections or more,")
    print(f"and each brings back the hero's theme {theme}")


if __name__ == "__main__":
    main()
