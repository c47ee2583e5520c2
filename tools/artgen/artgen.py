#!/usr/bin/python3
"""Generates every bitmap and icon of the editor and the installer.

Run from anywhere: /usr/bin/python3 tools/artgen/artgen.py
The pictures are written by number into resources/bitmaps, resources/icons,
setup/bitmaps and setup/icons, and a review sheet into tools/artgen. The same
code always writes the same bytes.
"""

import os
import sys

sys.dont_write_bytecode = True

import bmpfile  # noqa: E402
import buttons  # noqa: E402
import contactsheet  # noqa: E402
import dialogicons  # noqa: E402
import titlepicture  # noqa: E402
import toolbars  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def editor_bitmaps():
    pictures = {number: toolbars.strip(layout) for number, layout in toolbars.STRIPS.items()}
    pictures.update(buttons.editor_buttons())
    return pictures


def setup_bitmaps():
    pictures = {105: titlepicture.title_picture()}
    pictures.update(buttons.setup_buttons())
    return pictures


def _write_bitmaps(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    for number, canvas in sorted(pictures.items()):
        bmpfile.write_4bit(os.path.join(folder, f"{number}.bmp"), canvas)


def _write_icons(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    for number, canvas in sorted(pictures.items()):
        # Without optimisation and metadata the PNG bytes depend only on the pixels.
        canvas.to_rgba().save(os.path.join(folder, f"{number}.png"), optimize=False)


def main():
    sections = [
        ("resources/bitmaps", editor_bitmaps()),
        ("resources/icons", dialogicons.editor_icons()),
        ("setup/bitmaps", setup_bitmaps()),
        ("setup/icons", dialogicons.setup_icons()),
    ]
    for folder, pictures in sections:
        target = os.path.join(ROOT, folder)
        if folder.endswith("bitmaps"):
            _write_bitmaps(target, pictures)
        else:
            _write_icons(target, pictures)
        print(f"artgen: {len(pictures)} pictures in {folder}")
    contactsheet.write(
        os.path.join(HERE, "contact-sheet.png"),
        [(folder, sorted(pictures.items())) for folder, pictures in sections],
    )
    print("artgen: tools/artgen/contact-sheet.png")


if __name__ == "__main__":
    main()
