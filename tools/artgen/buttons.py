"""The picture buttons of the dialogs: OK, Cancel, Help, Exit, the three
document types of the New dialog and the font choice.

Each button is one picture drawn at an offset, so the pressed state can move
it by a pixel without drawing it twice by hand.
"""

import bevel
import documenticons
import pixelfont
import toolbarglyphs
from canvas import Canvas
from palette import BLACK, GREEN, LIME, MAROON, NAVY, RED, SILVER

BUTTON = 41

QUESTION = [
    "....kkkkkk....",
    "..kkYYYYYYkk..",
    ".kYYYYYYYYYYk.",
    "kYYYYkkkkYYYYk",
    "kYYYk....kYYYk",
    ".kkk.....kYYYk",
    ".........kYYYk",
    "........kYYYYk",
    ".......kYYYYk.",
    "......kYYYYk..",
    ".....kYYYYk...",
    ".....kYYYk....",
    ".....kYYYk....",
    ".....kYYYk....",
    "......kkk.....",
    "..............",
    "......kkk.....",
    ".....kYYYk....",
    ".....kYYYk....",
    "......kkk.....",
]


def _check(canvas, x, y):
    points = [(0, 10), (4, 6), (8, 10), (19, 0), (23, 4), (8, 19)]
    canvas.polygon([(x + px, y + py) for px, py in points], fill=LIME, outline=GREEN)


def _cross(canvas, x, y, fill, outline):
    size = 19
    for width, inset, colour in ((7, 0, outline), (5, 1, fill)):
        a, b = inset, size - inset
        canvas.line([(x + a, y + a), (x + b, y + b)], colour, width)
        canvas.line([(x + a, y + b), (x + b, y + a)], colour, width)


def _bright_cross(canvas, x, y):
    _cross(canvas, x, y, RED, MAROON)


def _dark_cross(canvas, x, y):
    _cross(canvas, x, y, MAROON, BLACK)


def _question(canvas, x, y):
    canvas.blit(x + 4, y + 1, QUESTION)


# Button name to (picture drawer, caption colour, caption).
PICTURES = {
    "ok": (_check, GREEN, "OK"),
    "cancel": (_bright_cross, MAROON, "CANCEL"),
    "help": (_question, NAVY, "HELP"),
    "exit": (_dark_cross, BLACK, "EXIT"),
}


def push_button(name, state):
    """A 41 by 41 dialog button: the picture at the top, its caption below.

    The dialogs do not draw the buttons' captions, so the small caption in
    the bitmap tells Exit from Cancel where both show a cross.
    """
    draw, caption_colour, caption = PICTURES[name]
    canvas = Canvas(BUTTON, BUTTON, SILVER)
    shift = bevel.frame(canvas, state, depth=2, focus_inset=4)
    draw(canvas, 9 + shift, 6 + shift)
    pixelfont.draw_centred(canvas, 20 + shift, 29 + shift, caption, caption_colour)
    return canvas


def type_button(icon, state):
    """A 42 by 42 button of the New dialog with a document icon on its face."""
    canvas = Canvas(42, 42, SILVER)
    shift = bevel.frame(canvas, state, depth=2, focus_inset=4)
    canvas.paste(icon, 5 + shift, 5 + shift)
    return canvas


def font_button(state):
    """The 24 by 22 font choice button with a serif "A"."""
    canvas = Canvas(24, 22, SILVER)
    shift = bevel.frame(canvas, state, depth=1, focus_inset=3)
    glyph = toolbarglyphs.set_font()
    glyph.replace(SILVER, 16)
    canvas.paste(glyph, 4 + shift, 4 + shift)
    return canvas


def editor_buttons():
    """Bitmap number to picture, for the editor's dialogs."""
    up, pressed, focused = bevel.UP, bevel.PRESSED, bevel.FOCUSED
    result = {
        136: push_button("ok", up),
        137: push_button("ok", pressed),
        138: push_button("ok", focused),
        147: push_button("cancel", up),
        148: push_button("cancel", pressed),
        149: push_button("cancel", focused),
        128: push_button("help", up),
        131: push_button("help", pressed),
        132: push_button("help", focused),
        156: font_button(up),
        157: font_button(pressed),
    }
    for up_number, icon in ((159, documenticons.text_file()), (163, documenticons.ini_file()), (161, documenticons.batch_file())):
        result[up_number] = type_button(icon, up)
        result[up_number + 1] = type_button(icon, pressed)
    return result


def setup_buttons():
    """Bitmap number to picture, for the installer's dialogs."""
    up, pressed, focused = bevel.UP, bevel.PRESSED, bevel.FOCUSED
    return {
        136: push_button("ok", up),
        137: push_button("ok", pressed),
        138: push_button("ok", focused),
        147: push_button("cancel", up),
        148: push_button("cancel", pressed),
        149: push_button("cancel", focused),
        119: push_button("exit", up),
        121: push_button("exit", pressed),
        120: push_button("exit", focused),
    }
