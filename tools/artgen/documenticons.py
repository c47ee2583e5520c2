"""The 32 by 32 icons of the editor's documents and of the editor itself.

All of them start from the same sheet of paper, so the three document types
look like one family and differ in what is written on the sheet and in the
coloured label with the file extension.
"""

import pixelfont
from canvas import Canvas
from palette import AQUA, BLACK, GREY, MAROON, NAVY, SILVER, TEAL, WHITE

SIZE = 32


def sheet(canvas, x0, y0, x1, y1, fold=6):
    """A sheet of paper with a folded top-right corner and a grey shadow."""
    outline = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    canvas.polygon([(x + 1, y + 1) for x, y in outline], fill=GREY, outline=GREY)
    canvas.polygon(outline, fill=WHITE, outline=BLACK)
    corner = [(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]
    canvas.polygon(corner, fill=SILVER, outline=BLACK)


def text_lines(canvas, x0, x1, rows, colour=GREY):
    """Lines of text of slightly varied length, as a page of prose looks."""
    cuts = (0, 3, 1, 5, 2, 0, 4)
    for index, y in enumerate(rows):
        canvas.hline(x0, x1 - cuts[index % len(cuts)], y, colour)


def label(canvas, x, y, text, colour):
    """The extension as white capitals on a coloured band."""
    width = pixelfont.text_width(text) + 4
    canvas.rect(x, y, x + width - 1, y + 8, fill=colour)
    pixelfont.draw_text(canvas, x + 2, y + 2, text, WHITE)


def _document():
    canvas = Canvas(SIZE, SIZE)
    sheet(canvas, 4, 1, 27, 30)
    return canvas


def text_file():
    canvas = _document()
    text_lines(canvas, 7, 19, range(4, 8, 2))
    text_lines(canvas, 7, 24, range(10, 20, 2))
    label(canvas, 7, 21, "TXT", NAVY)
    return canvas


def ini_file():
    canvas = _document()
    canvas.hline(7, 16, 4, GREY)
    pixelfont.draw_text(canvas, 7, 8, "[SET]", TEAL)
    pixelfont.draw_text(canvas, 7, 14, "TAB=4", BLACK)
    label(canvas, 7, 21, "INI", TEAL)
    return canvas


def batch_file():
    canvas = _document()
    canvas.rect(7, 4, 24, 18, fill=BLACK)
    pixelfont.draw_text(canvas, 8, 9, "C:\\>", WHITE)
    canvas.hline(8, 10, 16, SILVER)
    label(canvas, 7, 21, "BAT", MAROON)
    return canvas


def quill(canvas):
    """A feather pen writing towards the lower left: the vane aqua on the
    lit side of the shaft and teal in its shadow, the nib black."""
    canvas.polygon([(13, 23), (14, 16), (19, 9), (25, 4), (30, 1), (27, 9), (22, 16), (16, 22)], fill=TEAL, outline=TEAL)
    canvas.polygon([(13, 22), (14, 16), (19, 9), (25, 4), (29, 2)], fill=AQUA, outline=TEAL)
    canvas.line([(12, 25), (30, 1)], NAVY)
    canvas.line([(9, 29), (12, 25)], BLACK, 2)


def application():
    """The editor's own icon: a written page and the pen that writes it."""
    canvas = Canvas(SIZE, SIZE)
    sheet(canvas, 2, 2, 23, 30)
    text_lines(canvas, 5, 19, range(6, 28, 2))
    canvas.hline(5, 9, 28, NAVY)
    quill(canvas)
    return canvas
