"""Small pictures shared by several icons: a floppy disk, a folder, a clock,
an arrow and a warning sign, each drawn at the size it is asked for."""

import math

from palette import BLACK, GREY, NAVY, OLIVE, RED, SILVER, WHITE, YELLOW


def floppy(canvas, x0, y0, x1, y1):
    """A 3.5-inch disk: navy body, metal shutter at the top, white label."""
    w = x1 - x0
    canvas.rect(x0 + 1, y0 + 1, x1 + 1, y1 + 1, fill=GREY)
    canvas.rect(x0, y0, x1, y1, fill=NAVY, outline=BLACK)
    shutter = (x0 + w // 4, y0, x1 - w // 4 + 1, y0 + (y1 - y0) * 2 // 5)
    canvas.rect(*shutter, fill=SILVER, outline=BLACK)
    slot_x = shutter[2] - (shutter[2] - shutter[0]) // 3
    canvas.rect(slot_x - 1, shutter[1] + 2, slot_x, shutter[3] - 2, fill=NAVY)
    canvas.rect(x0 + 3, y1 - (y1 - y0) * 2 // 5 + 2, x1 - 3, y1, fill=WHITE, outline=BLACK)


def folder(canvas, x0, y0, x1, y1):
    """A closed yellow folder with its tab at the top left."""
    tab = (x1 - x0) * 2 // 5
    canvas.rect(x0 + 1, y0 + 3, x1 + 1, y1 + 1, fill=GREY)
    canvas.polygon([(x0, y0 + 3), (x0 + 2, y0), (x0 + tab, y0), (x0 + tab + 2, y0 + 3)], fill=YELLOW, outline=BLACK)
    canvas.rect(x0, y0 + 3, x1, y1, fill=YELLOW, outline=BLACK)
    canvas.hline(x0 + 1, x1 - 1, y0 + 4, WHITE)
    canvas.hline(x0 + 1, x1 - 1, y1 - 1, OLIVE)
    canvas.vline(x1 - 1, y0 + 5, y1 - 1, OLIVE)


def clock(canvas, x0, y0, x1, y1, hour=10, minute=10):
    """A round clock face with its twelve marks and two hands."""
    canvas.ellipse(x0 + 1, y0 + 1, x1 + 1, y1 + 1, fill=GREY, outline=GREY)
    canvas.ellipse(x0, y0, x1, y1, fill=WHITE, outline=BLACK, width=2 if x1 - x0 > 20 else 1)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    radius = (x1 - x0) / 2
    for mark in range(12):
        angle = math.radians(mark * 30)
        length = 0.78 if mark % 3 == 0 else 0.84
        canvas.pixel(round(cx + math.sin(angle) * radius * length), round(cy - math.cos(angle) * radius * length), BLACK)
    for value, share, length, colour in ((minute, 60, 0.7, NAVY), (hour + minute / 60, 12, 0.45, BLACK)):
        angle = math.radians(360 * value / share)
        end = (round(cx + math.sin(angle) * radius * length), round(cy - math.cos(angle) * radius * length))
        canvas.line([(round(cx), round(cy)), end], colour, 2 if radius > 10 else 1)
    canvas.pixel(round(cx), round(cy), RED)


def arrow_down(canvas, cx, y0, y1, colour):
    """A thick arrow pointing down, its head five pixels deep."""
    canvas.rect(cx - 2, y0, cx + 2, y1 - 5, fill=colour)
    canvas.polygon([(cx - 6, y1 - 6), (cx + 6, y1 - 6), (cx, y1)], fill=colour)


def warning(canvas, x0, y0, x1, y1):
    """A yellow warning triangle with a black exclamation mark."""
    cx = (x0 + x1) // 2
    canvas.polygon([(cx + 1, y0 + 1), (x1 + 1, y1 + 1), (x0 + 1, y1 + 1)], fill=GREY)
    canvas.polygon([(cx, y0), (x1, y1), (x0, y1)], fill=YELLOW, outline=BLACK)
    canvas.rect(cx - 1, y0 + 9, cx + 1, y1 - 8, fill=BLACK)
    canvas.rect(cx - 1, y1 - 5, cx + 1, y1 - 3, fill=BLACK)
