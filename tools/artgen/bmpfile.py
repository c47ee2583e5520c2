"""Writing and reading 16-colour Windows bitmap files.

PIL writes palette images as 8 bits per pixel, but the toolbar and button
bitmaps are 16-colour resources, so the 4-bit form is written here. The
layout is the Windows 3.x one: a 14-byte file header, a 40-byte
BITMAPINFOHEADER, 16 four-byte palette entries (blue, green, red, 0) and the
rows from the bottom up, two pixels per byte with the left one in the high
nibble, each row padded to a multiple of four bytes.
"""

import struct

from palette import CLEAR, VGA16

FILE_HEADER = struct.Struct("<2sIHHI")
INFO_HEADER = struct.Struct("<IiiHHIIiiII")


def row_bytes(width):
    return ((width * 4 + 31) // 32) * 4


def encode_4bit(canvas):
    width, height = canvas.width, canvas.height
    stride = row_bytes(width)
    pixels = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            colour = canvas.get(x, y)
            if colour == CLEAR:
                raise ValueError("a bitmap cannot hold clear pixels")
            row[x // 2] |= colour << 4 if x % 2 == 0 else colour
        pixels += row
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in VGA16)
    offset = FILE_HEADER.size + INFO_HEADER.size + len(palette)
    info = INFO_HEADER.pack(INFO_HEADER.size, width, height, 1, 4, 0, len(pixels), 3780, 3780, 16, 16)
    header = FILE_HEADER.pack(b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def write_4bit(path, canvas):
    with open(path, "wb") as out:
        out.write(encode_4bit(canvas))


def read_header(path):
    """Returns (width, height, bits per pixel, colours used) of a bitmap file."""
    with open(path, "rb") as f:
        data = f.read(FILE_HEADER.size + INFO_HEADER.size)
    magic, size, _, _, offset = FILE_HEADER.unpack_from(data, 0)
    if magic != b"BM":
        raise ValueError(f"{path}: not a bitmap file")
    fields = INFO_HEADER.unpack_from(data, FILE_HEADER.size)
    return fields[1], fields[2], fields[4], fields[9]
