"""The 16 by 15 button faces of the toolbars, one per command.

Each face is drawn on the button face colour, so that the toolbar's grey
shows through around the picture. The pictures are pixel maps drawn by hand;
the ones built on a sheet of paper share the same sheet.
"""

from canvas import Canvas
from palette import SILVER

WIDTH, HEIGHT = 16, 15

# A sheet of paper with a folded top-right corner, 10 pixels wide.
PAGE = [
    "kkkkkkk...",
    "kwwwwwkk..",
    "kwwwwwkwk.",
    "kwwwwwkkkk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kwwwwwwwwk",
    "kkkkkkkkkk",
]

# The same sheet with lines of text on it.
TEXT_PAGE = [
    "kkkkkkk...",
    "kwwwwwkk..",
    "kwdddwkwk.",
    "kwwwwwkkkk",
    "kwddddddwk",
    "kwwwwwwwwk",
    "kwdddddwwk",
    "kwwwwwwwwk",
    "kwddddddwk",
    "kwwwwwwwwk",
    "kwdddddwwk",
    "kwwwwwwwwk",
    "kwddddwwwk",
    "kkkkkkkkkk",
]

RED_CROSS = [
    "RR...RR",
    "RRR.RRR",
    ".RRRRR.",
    "..RRR..",
    ".RRRRR.",
    "RRR.RRR",
    "RR...RR",
]

BIN = [
    "...kk...",
    ".kkddkk.",
    "kwwwwddk",
    "kkkkkkkk",
    ".kwdwdk.",
    ".kwdwdk.",
    ".kwdwdk.",
    ".kwdwdk.",
    ".kkkkkk.",
]

GEAR = [
    "....kkk....",
    ".kk.kdk.kk.",
    ".kdkkdkkdk.",
    "..kdddddk..",
    "kkkddkddkkk",
    "kdddkwkdddk",
    "kkkddkddkkk",
    "..kdddddk..",
    ".kdkkdkkdk.",
    ".kk.kdk.kk.",
    "....kkk....",
]

LENS = [
    "..kkkk..",
    ".kwAAAk.",
    "kwAAAAAk",
    "kAAAAAAk",
    "kAAAAAAk",
    "kAAAAAtk",
    ".kAAAtk.",
    "..kkkkkk",
    "......kkk",
    ".......kkk",
    "........kk",
]

SMALL_LENS = [
    ".kkkk..",
    "kwAAAk.",
    "kAAAAk.",
    "kAAAtk.",
    ".kkkkk.",
    ".....kk",
    "......k",
]

# A window of the given size with a navy title bar, for the Window commands.
def _window(canvas, x, y, width, height):
    canvas.rect(x, y, x + width - 1, y + height - 1, fill=15, outline=0)
    canvas.hline(x + 1, x + width - 2, y + 1, 4)


def _face():
    return Canvas(WIDTH, HEIGHT, SILVER)


def _from_rows(rows):
    face = _face()
    face.blit(0, 0, rows)
    return face


def new():
    face = _face()
    face.blit(3, 0, PAGE)
    return face


def open_():
    return _from_rows(
        [
            "................",
            "..........kkk...",
            ".........k...k.k",
            "..............kk",
            ".kkk.........kkk",
            "kYYYkkkkkkk.....",
            "kYwYwYwYwYk.....",
            "kwYwYwYwYwk.....",
            "kYwYwYkkkkkkkkkk",
            "kwYwYkoooooooook",
            "kYwYkoooooooook.",
            "kwYkoooooooook..",
            "kYkoooooooook...",
            "kkoooooooook....",
            "kkkkkkkkkkk.....",
        ]
    )


def save():
    return _from_rows(
        [
            "................",
            ".kkkkkkkkkkkkkk.",
            ".knkwwwwwwwwknk.",
            ".knkwddddddwknk.",
            ".knkwwwwwwwwknk.",
            ".knkwddddddwknk.",
            ".knkwwwwwwwwknk.",
            ".knnkkkkkkkknnk.",
            ".knnnnnnnnnnnnk.",
            ".knnkkkkkkkknnk.",
            ".knnkskkssdknnk.",
            ".knnkskkssdknnk.",
            ".knnkskkssdknnk.",
            ".kkkkkkkkkkkkkk.",
            "................",
        ]
    )


def close():
    face = _face()
    face.blit(1, 0, TEXT_PAGE)
    face.blit(9, 8, RED_CROSS)
    return face


def delete_file():
    face = _face()
    face.blit(1, 0, TEXT_PAGE)
    face.blit(8, 6, BIN)
    return face


def system_files():
    face = _face()
    face.blit(1, 0, PAGE)
    face.blit(5, 4, GEAR)
    return face


def dos_files():
    return _from_rows(
        [
            "................",
            "kkkkkkkkkkkkkkkk",
            "knnnnnnnnnnnnwnk",
            "kkkkkkkkkkkkkkkk",
            "kkkkkkkkkkkkkkkk",
            "kkwwwkkkkwkkkkkk",
            "kkwkkkwkkwkkkkkk",
            "kkwkkkkkkkwkkkkk",
            "kkwkkkwkkkkwkkkk",
            "kkwwwkkkkkkwkwwk",
            "kkkkkkkkkkkkkkkk",
            "kkkkkkkkkkkkkkkk",
            "kkkkkkkkkkkkkkkk",
            "................",
            "................",
        ]
    )


def cut():
    return _from_rows(
        [
            "................",
            "...k.......k....",
            "...kk.....kk....",
            "....k.....k.....",
            "....kk...kk.....",
            ".....k...k......",
            ".....kk.kk......",
            "......kkk.......",
            ".......k........",
            "......nnn.......",
            "..nnnnn.nnnnn...",
            ".n...n...n...n..",
            ".n...n...n...n..",
            ".n...n...n...n..",
            "..nnn.....nnn...",
        ]
    )


def copy():
    return _from_rows(
        [
            "kkkkkkk.........",
            "kwwwwwkk........",
            "kwdddwkwk.......",
            "kwwwwwkkkk......",
            "kwddddddwk......",
            "kwwwwwkkkkkkk...",
            "kwdddwkwwwwwkk..",
            "kwwwwwkwdddwkwk.",
            "kwddddkwwwwwkkkk",
            "kwwwwwkwddddddwk",
            "kkkkkkkwwwwwwwwk",
            "......kwdddddwwk",
            "......kwwwwwwwwk",
            "......kwddddddwk",
            "......kkkkkkkkkk",
        ]
    )


def paste():
    return _from_rows(
        [
            ".....kkkk.......",
            "..kkkkwwkkkk....",
            ".koookddkoook...",
            ".kooookkooook...",
            ".koooooooooook..",
            ".koooookkkkkkk..",
            ".koooookwwwwwkk.",
            ".koooookwdddwkwk",
            ".koooookwwwwwkkk",
            ".koooookwddddddk",
            ".koooookwwwwwwwk",
            ".koooookwdddddwk",
            ".koooookwwwwwwwk",
            ".kkkkkkkwddddwwk",
            ".......kkkkkkkkk",
        ]
    )


def clear():
    return _from_rows(
        [
            "................",
            "................",
            "................",
            ".......kkkkkkkk.",
            "......kwwwkBBBBk",
            ".....kwwwkBBBBnk",
            "....kwwwkBBBBnnk",
            "...kwwwkBBBBnnk.",
            "..kkkkkkkkkknk..",
            "..kFFFkBBBBnk...",
            "..kFFFkBBBBk....",
            "..kkkkkkkkk.....",
            "................",
            ".dddddddddddd...",
            "................",
        ]
    )


def undo():
    return _from_rows(
        [
            "................",
            "................",
            "....n...........",
            "...nn...........",
            "..nnnnnnnnn.....",
            ".nnnnnnnnnnnn...",
            "..nnn.....nnnn..",
            "...nn.......nnn.",
            "....n........nn.",
            ".............nn.",
            ".............nn.",
            "............nnn.",
            "..........nnnn..",
            ".......nnnnnn...",
            "................",
        ]
    )


def find():
    face = _face()
    face.blit(2, 1, LENS)
    return face


def find_next():
    face = _face()
    face.blit(0, 0, LENS)
    face.blit(
        9,
        8,
        [
            "...n..",
            "...nn.",
            "nnnnnn",
            "nnnnnnn",
            "nnnnnn",
            "...nn.",
            "...n..",
        ],
    )
    return face


def replace():
    return _from_rows(
        [
            ".kkkk...........",
            "kwAAAk..........",
            "kAAAAk..........",
            "kAAAtk..........",
            ".kkkkk..........",
            ".....kk.........",
            "......k.........",
            "................",
            ".kkk.......nnn..",
            "kk.kk..n...nn.n.",
            "kk.kk..nn..nnn..",
            "kkkkknnnnn.nn.n.",
            "kk.kk..nn..nn.n.",
            "kk.kk..n...nnn..",
            "................",
        ]
    )


def cascade():
    face = _face()
    for step in range(3):
        _window(face, 1 + 3 * step, 1 + 3 * step, 9, 7)
    return face


def tile_horizontally():
    face = _face()
    _window(face, 1, 1, 14, 7)
    _window(face, 1, 7, 14, 7)
    return face


def tile_vertically():
    face = _face()
    _window(face, 1, 1, 8, 13)
    _window(face, 8, 1, 7, 13)
    return face


def arrange_icons():
    face = _face()
    face.rect(0, 0, 15, 14, fill=15, outline=0)
    face.hline(1, 14, 1, 4)
    face.hline(1, 14, 2, 4)
    for x in (2, 7, 12):
        face.rect(x, 10, x + 2, 12, fill=6, outline=0)
    return face


def print_():
    return _from_rows(
        [
            "................",
            "....kkkkkkkk....",
            "....kwwwwwwk....",
            "....kwddddwk....",
            "....kwwwwwwk....",
            "..kkkkkkkkkkkk..",
            ".kwwwwwwwwwwwwk.",
            "kkkkkkkkkkkkkkkk",
            "kwssssssssssGsdk",
            "kwssssssssssssdk",
            "kdddddddddddddk.",
            "kkkkkkkkkkkkkkk.",
            "...kwwwwwwwwk...",
            "...kwddddddwk...",
            "...kkkkkkkkkk...",
        ]
    )


def print_preview():
    face = _face()
    face.blit(0, 0, TEXT_PAGE)
    face.blit(6, 4, LENS)
    return face


def page_setup():
    face = _face()
    face.blit(3, 0, PAGE)
    # Blue guides at the four margins, with the text kept inside them.
    face.vline(5, 2, 12, 12)
    face.vline(10, 4, 12, 12)
    face.hline(4, 11, 4, 12)
    face.hline(4, 11, 11, 12)
    face.hline(6, 9, 6, 8)
    face.hline(6, 8, 8, 8)
    face.hline(6, 9, 9, 8)
    return face


def set_font():
    return _from_rows(
        [
            "................",
            "......kk........",
            "......kk........",
            ".....kkkk.......",
            ".....k.kk.......",
            "....kk.kkk......",
            "....k...kk......",
            "...kk...kkk.....",
            "...kkkkkkkk.....",
            "..kk.....kkk....",
            "..k.......kk....",
            ".kk.......kkk...",
            "kkkk.....kkkkk..",
            "................",
            "................",
        ]
    )


def help_contents():
    return _from_rows(
        [
            "................",
            "..kkkkkkkkkkk...",
            ".knnnnnnnnnnnk..",
            ".knnnnYYYnnnnk..",
            ".knnnYYnYYnnnk..",
            ".knnnnnnYYnnnk..",
            ".knnnnnYYnnnnk..",
            ".knnnnYYnnnnnk..",
            ".knnnnnnnnnnnk..",
            ".knnnnYYnnnnnk..",
            ".knnnnnnnnnnnk..",
            ".kkkkkkkkkkkkkk.",
            ".kwwwwwwwwwwwwk.",
            "..kkkkkkkkkkkkk.",
            "................",
        ]
    )


def about():
    return _from_rows(
        [
            "................",
            ".....kkkkk......",
            "...kkBBBBBkk....",
            "..kBBBBwBBBBk...",
            "..kBBBwwwBBBk...",
            ".kBBBBBwBBBBBk..",
            ".kBBBBBBBBBBBk..",
            ".kBBBBwwwBBBBk..",
            ".kBBBBBwwBBBBk..",
            ".kBBBBBwwBBBBk..",
            "..kBBBBwwBBBk...",
            "..kBBBwwwwBBk...",
            "...kkBBBBBkk....",
            ".....kkkkk......",
            "................",
        ]
    )


# Command id to face. The same face is used wherever a command appears.
FACES = {
    57600: new,
    57601: open_,
    57603: save,
    57602: close,
    32775: delete_file,
    32776: system_files,
    32787: dos_files,
    57635: cut,
    57634: copy,
    57637: paste,
    57632: clear,
    57643: undo,
    57636: find,
    57640: find_next,
    57641: replace,
    57650: cascade,
    57651: tile_horizontally,
    57652: tile_vertically,
    57649: arrange_icons,
    57607: print_,
    57608: print_preview,
    32769: page_setup,
    1004: set_font,
    32772: help_contents,
    57664: about,
}


def face(command):
    picture = FACES[command]()
    if (picture.width, picture.height) != (WIDTH, HEIGHT):
        raise ValueError(f"face of command {command} is {picture.width} x {picture.height}")
    return picture
