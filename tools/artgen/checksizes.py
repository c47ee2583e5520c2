#!/usr/bin/python3
"""Checks the generated pictures against the sizes the resources must have.

Run: /usr/bin/python3 tools/artgen/checksizes.py
Every bitmap must be a 4-bit Windows bitmap and every icon a 32 by 32 PNG
with an alpha channel; no file may be missing and none may be unexpected.
The sizes are written out here on their own, not taken from the generator,
so that a change of the generator cannot move both sides at once.
"""

import os
import sys

sys.dont_write_bytecode = True

from PIL import Image  # noqa: E402

import bmpfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

BUTTON = (41, 41)
TYPE_BUTTON = (42, 42)
ICON = (32, 32)

EXPECTED = {
    "resources/bitmaps": {
        5: (64, 15),
        122: (384, 15),
        123: (288, 15),
        124: (224, 15),
        **{n: BUTTON for n in (128, 131, 132, 136, 137, 138, 147, 148, 149)},
        156: (24, 22),
        157: (24, 22),
        **{n: TYPE_BUTTON for n in range(159, 165)},
    },
    "resources/icons": {n: ICON for n in (1, 2, 3, 4, 116, 117, 118, 119, 120)},
    "setup/bitmaps": {
        105: (399, 249),
        **{n: BUTTON for n in (119, 120, 121, 136, 137, 138, 147, 148, 149)},
    },
    "setup/icons": {n: ICON for n in (103, 104, 111, 112)},
}


def check_bitmap(path, size):
    width, height, bits, colours = bmpfile.read_header(path)
    problems = []
    if (width, height) != size:
        problems.append(f"is {width} x {height}, expected {size[0]} x {size[1]}")
    if bits != 4 or colours != 16:
        problems.append(f"has {bits} bits per pixel and {colours} colours, expected 4 and 16")
    with Image.open(path) as image:
        image.load()
        if image.size != size:
            problems.append(f"decodes as {image.size}")
    return problems


def check_icon(path, size):
    with Image.open(path) as image:
        problems = []
        if image.format != "PNG" or image.mode != "RGBA":
            problems.append(f"is {image.format} {image.mode}, expected PNG RGBA")
        if image.size != size:
            problems.append(f"is {image.size[0]} x {image.size[1]}, expected {size[0]} x {size[1]}")
        alpha = set(image.getchannel("A").getdata())
        if not alpha <= {0, 255} or 0 not in alpha:
            problems.append("should have a clear background and no partial transparency")
        return problems


def main():
    failures = 0
    for folder, expected in EXPECTED.items():
        extension = ".bmp" if folder.endswith("bitmaps") else ".png"
        directory = os.path.join(ROOT, folder)
        present = {name for name in os.listdir(directory) if name.endswith((".bmp", ".png"))}
        wanted = {f"{number}{extension}" for number in expected}
        for name in sorted(present - wanted):
            print(f"FAIL {folder}/{name}: not a resource of this folder")
            failures += 1
        for number, size in sorted(expected.items()):
            name = f"{number}{extension}"
            path = os.path.join(directory, name)
            if name not in present:
                print(f"FAIL {folder}/{name}: missing")
                failures += 1
                continue
            check = check_bitmap if extension == ".bmp" else check_icon
            problems = check(path, size)
            for problem in problems:
                print(f"FAIL {folder}/{name}: {problem}")
            failures += bool(problems)
            if not problems:
                print(f"ok   {folder}/{name}: {size[0]} x {size[1]}")
    print(f"{failures} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
