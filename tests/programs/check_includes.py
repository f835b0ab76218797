"""The folders of src/ include one another in one direction only, and only the platform sees the libraries."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
# Each may include those before it.
FOLDERS = ["platform", "core", "objects", "chapters", "scenes", "flow", "devtools"]
BACK_END = re.compile(r"SDL|AL/|box2d/|sndfile|platform/backend/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])(.+?)[>"]', re.MULTILINE)


def rank(path: str) -> int:
    """A file directly in src/ is above every folder."""
    return FOLDERS.index(path.split("/")[0]) if "/" in path else len(FOLDERS)


def faults(name: str, text: str):
    # The platform's headers outside its back end are compiled into the game's files.
    sees_libraries = name.startswith("platform/backend/") or name.startswith("platform/") and name.endswith(".cpp")
    for quote, included in INCLUDE.findall(text):
        if BACK_END.match(included) and not sees_libraries:
            yield f"{name} includes {included}, which is for the platform's insides alone"
        elif quote == '"' and included.split("/")[0] not in FOLDERS:
            yield f"{name} includes {included} without naming its folder"
        elif included.split("/")[0] in FOLDERS and rank(included) > rank(name):
            yield f"{name} includes {included} from a folder above it"


def main():
    files = sorted(SOURCES.rglob("*.[ch]pp"))
    assert files, f"there are no sources in {SOURCES}"
    if found := [fault for file in files for fault in faults(file.relative_to(SOURCES).as_posix(), file.read_text())]:
        sys.exit("\n".join(found))
    print(f"{len(files)} files are in order")


if __name__ == "__main__":
    main()
