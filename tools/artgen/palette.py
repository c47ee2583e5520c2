"""The standard 16-colour VGA palette in the order of the Windows colour table.

Every bitmap and icon is drawn in these colours only, so the pictures look
the same on a 16-colour display as on a true-colour one.
"""

VGA16 = [
    (0, 0, 0),  # 0 black
    (128, 0, 0),  # 1 dark red
    (0, 128, 0),  # 2 dark green
    (128, 128, 0),  # 3 olive
    (0, 0, 128),  # 4 navy
    (128, 0, 128),  # 5 purple
    (0, 128, 128),  # 6 teal
    (192, 192, 192),  # 7 silver, the button face
    (128, 128, 128),  # 8 grey, the button shadow
    (255, 0, 0),  # 9 red
    (0, 255, 0),  # 10 lime
    (255, 255, 0),  # 11 yellow
    (0, 0, 255),  # 12 blue
    (255, 0, 255),  # 13 fuchsia
    (0, 255, 255),  # 14 aqua
    (255, 255, 255),  # 15 white
]

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

# Index 16 marks pixels that an icon leaves transparent. Bitmaps never use it.
CLEAR = 16

# One letter per colour for the pixel maps drawn by hand. A dot (or a blank)
# leaves the pixel beneath unchanged, and "_" clears it on an icon.
LEGEND = {
    "k": BLACK,
    "r": MAROON,
    "g": GREEN,
    "o": OLIVE,
    "n": NAVY,
    "p": PURPLE,
    "t": TEAL,
    "s": SILVER,
    "d": GREY,
    "R": RED,
    "G": LIME,
    "Y": YELLOW,
    "B": BLUE,
    "F": FUCHSIA,
    "A": AQUA,
    "w": WHITE,
    "_": CLEAR,
}
