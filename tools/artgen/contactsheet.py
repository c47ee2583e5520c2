"""A review sheet with every generated picture at four times its size.

Icons are shown on the teal of the old desktop so that their clear pixels
can be seen. The sheet is for people reviewing the artwork; it is not
shipped.
"""

import os

from PIL import Image, ImageDraw, ImageFont

SCALE = 4
MARGIN = 16
SHEET_WIDTH = 399 * SCALE + 2 * MARGIN
DESKTOP = (0, 128, 128)
PAPER = (64, 64, 64)
LABEL_FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"


def _font(size):
    if os.path.exists(LABEL_FONT):
        return ImageFont.truetype(LABEL_FONT, size)
    return ImageFont.load_default()


def _layout(sections, label_height):
    """Places the pictures in rows; returns the positions and the height."""
    places = []
    y = MARGIN
    for title, pictures in sections:
        y += label_height + 8
        x, row_height = MARGIN, 0
        for number, canvas in pictures:
            w, h = canvas.width * SCALE, canvas.height * SCALE
            if x + w > SHEET_WIDTH - MARGIN:
                x, y = MARGIN, y + row_height + label_height + 12
                row_height = 0
            places.append((title, number, canvas, x, y))
            x += max(w, 60) + MARGIN
            row_height = max(row_height, h)
        y += row_height + label_height + 24
    return places, y


def write(path, sections):
    """sections: a list of (title, [(number, canvas)]) in the order shown."""
    label_font, title_font = _font(14), _font(20)
    places, height = _layout(sections, 18)
    sheet = Image.new("RGB", (SHEET_WIDTH, height), PAPER)
    draw = ImageDraw.Draw(sheet)
    drawn_titles = set()
    for title, number, canvas, x, y in places:
        if title not in drawn_titles:
            draw.text((MARGIN, y - 44), title, font=title_font, fill=(255, 255, 255))
            drawn_titles.add(title)
        picture = canvas.to_rgba()
        big = picture.resize((canvas.width * SCALE, canvas.height * SCALE), Image.NEAREST)
        if canvas.uses_clear():
            sheet.paste(Image.new("RGB", big.size, DESKTOP), (x, y))
        sheet.paste(big, (x, y), big)
        caption = f"{number}  {canvas.width}x{canvas.height}"
        draw.text((x, y + big.height + 3), caption, font=label_font, fill=(255, 255, 160))
    sheet.save(path)
