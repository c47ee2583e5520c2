"""The installer's title picture: the product's name and version on a sheet
of vellum, framed above and below by rows of the program's document icons.

The lettering comes from the Liberation Serif fonts (Debian's
fonts-liberation), drawn without smoothing so that the picture keeps to the
16 colours.
"""

import os

from PIL import ImageFont

import bevel
import documenticons
from canvas import Canvas
from palette import BLACK, GREY, MAROON, NAVY, SILVER, WHITE

WIDTH, HEIGHT = 399, 249
FONT_DIR = "/usr/share/fonts/truetype/liberation"


def _font(name, size):
    path = os.path.join(FONT_DIR, name)
    if not os.path.exists(path):
        raise SystemExit(f"artgen: {path} is missing; install the package fonts-liberation")
    return ImageFont.truetype(path, size)


def _text_centred(canvas, y, text, font, colour, shadow=None):
    canvas.draw.fontmode = "1"
    left, top, right, _ = canvas.draw.textbbox((0, 0), text, font=font)
    x = (WIDTH - (right - left)) // 2 - left
    if shadow is not None:
        canvas.draw.text((x + 3, y + 3), text, font=font, fill=shadow)
    canvas.draw.text((x, y), text, font=font, fill=colour)


def _icon_row(canvas, y, icons):
    gap = 9
    x = (WIDTH - len(icons) * 32 - (len(icons) - 1) * gap) // 2
    for icon in icons:
        canvas.paste(icon, x, y)
        x += 32 + gap


def title_picture():
    canvas = Canvas(WIDTH, HEIGHT, SILVER)
    bevel.raised(canvas, 3)
    canvas.rect(6, 6, WIDTH - 7, HEIGHT - 7, fill=WHITE, outline=GREY)
    canvas.rect(10, 10, WIDTH - 11, HEIGHT - 11, outline=NAVY)
    canvas.rect(12, 12, WIDTH - 13, HEIGHT - 13, outline=NAVY)

    kinds = [documenticons.text_file(), documenticons.ini_file(), documenticons.batch_file()]
    row = [kinds[i % 3] for i in range(9)]
    row[4] = documenticons.application()
    _icon_row(canvas, 20, row)
    _icon_row(canvas, HEIGHT - 20 - 32, list(reversed(row)))

    _text_centred(canvas, 44, "Vellum", _font("LiberationSerif-BoldItalic.ttf", 96), NAVY, shadow=GREY)
    canvas.hline(90, WIDTH - 91, 150, MAROON)
    canvas.hline(90, WIDTH - 91, 152, MAROON)
    _text_centred(canvas, 157, "Version 2.5", _font("LiberationSerif-Bold.ttf", 26), BLACK)
    return canvas
