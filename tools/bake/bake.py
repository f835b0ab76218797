#!/usr/bin/python3
"""Bakes the sources under assets/ into the pictures and sounds that the game loads.

Every file is kept in a cache under a digest of what decides its content, so only what changed is
made again, and build folders can share the work.
"""

import argparse
import concurrent.futures
import os
import shutil
import sys
from pathlib import Path

import pictures
import sounds
from job import BakeError, Job

ROOT = Path(__file__).resolve().parents[2]

#: Each kind of asset is a module with sources(assets) and jobs(source).
KINDS = {"pictures": pictures, "sounds": sounds}

#: The folders of the output that the bake owns. Files that no source asks for are deleted from them.
FOLDERS = ("kuvat", "kieli", "partikkelit", "sounds")


def default_cache() -> Path:
    return Path(os.environ.get("RONKOLAND_BAKE_CACHE", ROOT / "build" / "bake-cache"))


def cached(job: Job, cache: Path) -> Path:
    """The job's file in the cache, made first if it isn't there."""
    path = cache / (job.key + Path(job.name).suffix)
    if not path.exists():
        unfinished = path.with_stem(f"{job.key}-{os.getpid()}")
        try:
            job.make(unfinished)
        except BakeError as error:
            raise BakeError(f"{job.name}: {error}") from None
        unfinished.replace(path)
    return path


def read_jobs(kind: str, source: Path) -> list[Job]:
    try:
        return KINDS[kind].jobs(source)
    except BakeError as error:
        raise BakeError(f"{source}: {error}") from None


def bake(sources: list[tuple[str, Path]], cache: Path) -> list[tuple[Job, Path]]:
    """Runs the jobs of the (kind, source) pairs in parallel. Gives each with its file in the cache."""
    cache.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor() as pool:
        jobs = {}
        for reading in [pool.submit(read_jobs, kind, source) for kind, source in sources]:
            for job in reading.result():
                if jobs.setdefault(job.name, job) is not job:
                    raise BakeError(f"{job.name} has two sources")
        making = [pool.submit(cached, job, cache) for job in jobs.values()]
        return [(job, made.result()) for job, made in zip(jobs.values(), making)]


def publish(baked: list[tuple[Job, Path]], output: Path):
    """Makes the output folder hold exactly the baked files, and the list of the pictures' sizes."""
    for folder in FOLDERS:
        shutil.rmtree(output / folder, ignore_errors=True)
    for job, made in baked:
        target = output / job.name
        target.parent.mkdir(parents=True, exist_ok=True)
        try:
            os.link(made, target)
        except OSError:
            shutil.copyfile(made, target)
    sizes = sorted(f"{job.size[0]:g} {job.size[1]:g} {job.name}\n" for job, _ in baked if job.size)
    (output / "pictures.txt").write_text("".join(sizes))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to fill")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets", help="the folder of the sources")
    options = parser.parse_args()
    assets = options.assets.resolve()
    sources = [(kind, source) for kind, module in KINDS.items() for source in module.sources(assets)]
    try:
        publish(bake(sources, default_cache()), options.output)
    except BakeError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
