"""Paints the pictures of the catalogue and writes them as PNG files."""

import argparse
import fnmatch
import subprocess
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import numpy as np
from PIL import Image

from .catalogue import CATALOGUE
from .pictures import PAINTERS

# Longer strips get a palette, which makes them a third of the size and quicker to decode.
MOST_TRUE_COLOUR_FRAMES = 4


def write(folder, name):
    picture = CATALOGUE[name]
    pixels = np.concatenate([frame.pixels() for frame in PAINTERS[name](picture)])
    if pixels.shape[:2] != (picture.height * picture.frames, picture.width):
        raise ValueError(f"{name} was painted at {pixels.shape[1]} x {pixels.shape[0]}, which is not {picture}")

    path = folder / f"{name}.png"
    is_opaque = pixels[..., 3].min() == 255
    Image.fromarray(pixels[..., :3] if is_opaque else pixels).save(path)

    if picture.frames > MOST_TRUE_COLOUR_FRAMES:
        # Dither would differ from frame to frame, and crawl.
        subprocess.run(["pngquant", "--nofs", "--speed=2", "--strip", "--force", "--output", path, path], check=True)
    return path


def main():
    parser = argparse.ArgumentParser(prog="generate", description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the folder to write to")
    parser.add_argument("--jobs", type=int, default=4, help="how many pictures to paint at once")
    parser.add_argument("patterns", nargs="*", default=["*"], help="names of pictures, with wildcards")
    arguments = parser.parse_args()

    if PAINTERS.keys() != CATALOGUE.keys():
        raise ValueError(f"the painters and the catalogue differ in {PAINTERS.keys() ^ CATALOGUE.keys()}")

    names = [name for name in PAINTERS if any(fnmatch.fnmatchcase(name, each) for each in arguments.patterns)]
    if not names:
        parser.error("no picture has such a name")

    arguments.output.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(arguments.jobs) as pool:
        for path in pool.map(partial(write, arguments.output), names):
            print(f"{path.stat().st_size // 1024:6} KiB  {path.name}", flush=True)


if __name__ == "__main__":
    main()
