"""The icons that decorate the editor's dialogs (the tab stops and page setup
dialogs) and the installer's dialogs, 32 by 32 with clear backgrounds."""

import documenticons
import pictures
import pixelfont
from canvas import Canvas
from documenticons import SIZE, sheet, text_lines
from palette import BLACK, BLUE, GREY, NAVY, YELLOW


def tab_stops():
    """A ruler with tab markers under it and the tab key's arrow."""
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(2, 7, 30, 16, fill=GREY)
    canvas.rect(1, 6, 29, 15, fill=YELLOW, outline=BLACK)
    for x in range(3, 29, 2):
        canvas.vline(x, 7, 10 if (x - 3) % 8 == 0 else 8, BLACK)
    for x in (3, 11, 19, 27):
        canvas.vline(x, 17, 21, NAVY)
        canvas.hline(x, x + 2, 21, NAVY)
        canvas.vline(x + 1, 18, 20, NAVY)
    canvas.rect(2, 26, 19, 27, fill=NAVY)
    canvas.polygon([(18, 22), (24, 26), (24, 27), (18, 31)], fill=NAVY)
    canvas.rect(26, 22, 27, 31, fill=NAVY)
    return canvas


def margins():
    """A page whose text keeps inside four dashed margin guides."""
    canvas = Canvas(SIZE, SIZE)
    sheet(canvas, 4, 1, 27, 30)
    for y in range(3, 29, 3):
        canvas.vline(8, y, y + 1, BLUE)
        canvas.vline(23, y, y + 1, BLUE)
    for x in range(6, 26, 3):
        canvas.hline(x, x + 1, 6, BLUE)
        canvas.hline(x, x + 1, 25, BLUE)
    text_lines(canvas, 10, 21, range(9, 24, 2))
    return canvas


def header_footer():
    """A page with its header and footer lines marked in yellow."""
    canvas = Canvas(SIZE, SIZE)
    sheet(canvas, 4, 1, 27, 30)
    canvas.rect(6, 3, 20, 7, fill=YELLOW)
    canvas.hline(7, 16, 5, NAVY)
    canvas.rect(6, 24, 25, 28, fill=YELLOW)
    canvas.hline(17, 24, 26, NAVY)
    text_lines(canvas, 7, 24, range(10, 22, 2))
    return canvas


def file_time():
    """A written page with the clock of its last change."""
    canvas = Canvas(SIZE, SIZE)
    sheet(canvas, 1, 1, 22, 28)
    text_lines(canvas, 4, 18, range(6, 26, 2))
    pictures.clock(canvas, 14, 14, 30, 30)
    return canvas


def system_time():
    """The system's clock."""
    canvas = Canvas(SIZE, SIZE)
    pictures.clock(canvas, 1, 1, 29, 29)
    return canvas


def setup_path():
    """A folder that the files go into."""
    canvas = Canvas(SIZE, SIZE)
    pictures.folder(canvas, 2, 13, 28, 29)
    pictures.arrow_down(canvas, 15, 0, 22, NAVY)
    return canvas


def installer():
    """The installer's own icon: the distribution disk and a written page."""
    canvas = Canvas(SIZE, SIZE)
    pictures.floppy(canvas, 1, 1, 26, 26)
    pixelfont.draw_text(canvas, 6, 20, "2.5", NAVY)
    sheet(canvas, 18, 12, 30, 30, fold=4)
    text_lines(canvas, 20, 27, range(18, 29, 2))
    return canvas


def not_complete():
    canvas = Canvas(SIZE, SIZE)
    pictures.warning(canvas, 1, 2, 29, 29)
    return canvas


def copying():
    """Files going from the disk into a folder."""
    canvas = Canvas(SIZE, SIZE)
    pictures.floppy(canvas, 1, 0, 15, 14)
    pictures.folder(canvas, 11, 18, 30, 30)
    canvas.line([(17, 5), (22, 5), (24, 7), (24, 12)], NAVY, 2)
    canvas.polygon([(20, 12), (28, 12), (24, 16)], fill=NAVY)
    return canvas


def editor_icons():
    return {
        1: documenticons.application(),
        2: documenticons.text_file(),
        3: documenticons.ini_file(),
        4: documenticons.batch_file(),
        116: tab_stops(),
        117: margins(),
        118: header_footer(),
        119: file_time(),
        120: system_time(),
    }


def setup_icons():
    return {103: setup_path(), 104: installer(), 111: not_complete(), 112: copying()}
