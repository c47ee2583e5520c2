"""The toolbar strips: one face per button, in the order of each layout.

Separators (0) take no room in a strip.
"""

from canvas import Canvas
from palette import SILVER
import toolbarglyphs

SMALL = [57600, 57601, 57603, 57602, 32775, 32776, 32787, 0, 57635, 57634, 57637, 57632, 0, 57643, 0, 57607, 0, 32772]
REGULAR = SMALL[:15] + [57636, 0, 57650, 0, 57607, 57608, 32769, 0, 32772]
EXTENDED = SMALL[:15] + [57636, 57640, 57641, 0, 57650, 57651, 57652, 57649, 0, 57607, 57608, 32769, 1004, 0, 32772]
IN_PLACE = [57635, 57634, 57637, 0, 57664]

# Bitmap number to layout.
STRIPS = {124: SMALL, 123: REGULAR, 122: EXTENDED, 5: IN_PLACE}


def strip(layout):
    buttons = [command for command in layout if command != 0]
    canvas = Canvas(toolbarglyphs.WIDTH * len(buttons), toolbarglyphs.HEIGHT, SILVER)
    for index, command in enumerate(buttons):
        canvas.paste(toolbarglyphs.face(command), index * toolbarglyphs.WIDTH, 0)
    return canvas
