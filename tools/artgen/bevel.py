"""The three-dimensional frames of the picture buttons.

The bitmaps carry the whole look of a button, so the frame is part of every
picture: raised in the up state (white highlight at the top and left, grey
shadow at the bottom and right, a black edge), sunk when pressed (the shadow
moves to the top and left and the picture moves one pixel right and down),
and raised with a dotted rectangle inside the face when the button has the
focus.
"""

from palette import BLACK, GREY, SILVER, WHITE

UP, PRESSED, FOCUSED = "up", "pressed", "focused"


def _edge(canvas):
    """A black edge with the corner pixels left out, as on push buttons."""
    w, h = canvas.width, canvas.height
    canvas.rect(0, 0, w - 1, h - 1, fill=SILVER, outline=BLACK)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        canvas.pixel(x, y, SILVER)


def raised(canvas, depth):
    _edge(canvas)
    w, h = canvas.width, canvas.height
    for i in range(1, depth + 1):
        canvas.hline(i, w - 1 - i, i, WHITE)
        canvas.vline(i, i, h - 1 - i, WHITE)
        canvas.hline(i, w - 1 - i, h - 1 - i, GREY)
        canvas.vline(w - 1 - i, i, h - 1 - i, GREY)


def sunken(canvas):
    _edge(canvas)
    w, h = canvas.width, canvas.height
    canvas.hline(1, w - 2, 1, GREY)
    canvas.vline(1, 1, h - 2, GREY)


def focus_mark(canvas, inset):
    """A dotted rectangle inside the face, one pixel on and one off."""
    w, h = canvas.width, canvas.height
    x0, y0, x1, y1 = inset, inset, w - 1 - inset, h - 1 - inset
    for x in range(x0, x1 + 1, 2):
        canvas.pixel(x, y0, BLACK)
        canvas.pixel(x, y1, BLACK)
    for y in range(y0, y1 + 1, 2):
        canvas.pixel(x0, y, BLACK)
        canvas.pixel(x1, y, BLACK)


def frame(canvas, state, depth, focus_inset):
    """Draws the frame of a state and returns the offset of its picture."""
    if state == PRESSED:
        sunken(canvas)
        return 1
    raised(canvas, depth)
    if state == FOCUSED:
        focus_mark(canvas, focus_inset)
    return 0
