"""A small drawing surface over a palette image.

Pixels hold indices into the VGA palette (0 to 15) or CLEAR. PIL's ImageDraw
does the lines, polygons and ellipses; the pixel maps drawn by hand go
through blit().
"""

from PIL import Image, ImageDraw

from palette import CLEAR, LEGEND, VGA16

# The colour that stands for CLEAR while an image is being drawn; it is never
# written to a file.
_CLEAR_RGB = (1, 2, 3)


class Canvas:
    def __init__(self, width, height, background=CLEAR):
        self.image = Image.new("P", (width, height), background)
        palette = []
        for rgb in VGA16 + [_CLEAR_RGB]:
            palette.extend(rgb)
        self.image.putpalette(palette)
        self.draw = ImageDraw.Draw(self.image)

    @property
    def width(self):
        return self.image.width

    @property
    def height(self):
        return self.image.height

    def pixel(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.image.putpixel((x, y), colour)

    def get(self, x, y):
        return self.image.getpixel((x, y))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None):
        """Fills and outlines the rectangle with both corners included."""
        self.draw.rectangle((x0, y0, x1, y1), fill=fill, outline=outline)

    def hline(self, x0, x1, y, colour):
        self.draw.line((x0, y, x1, y), fill=colour)

    def vline(self, x, y0, y1, colour):
        self.draw.line((x, y0, x, y1), fill=colour)

    def line(self, points, colour, width=1):
        self.draw.line(points, fill=colour, width=width)

    def polygon(self, points, fill=None, outline=None):
        self.draw.polygon(points, fill=fill, outline=outline)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1):
        self.draw.ellipse((x0, y0, x1, y1), fill=fill, outline=outline, width=width)

    def blit(self, x, y, rows):
        """Draws a pixel map given as rows of LEGEND letters at (x, y)."""
        for dy, row in enumerate(rows):
            for dx, letter in enumerate(row):
                if letter in ". ":
                    continue
                self.pixel(x + dx, y + dy, LEGEND[letter])

    def paste(self, other, x, y):
        """Copies another canvas onto this one, skipping its clear pixels."""
        for sy in range(other.height):
            for sx in range(other.width):
                colour = other.get(sx, sy)
                if colour != CLEAR:
                    self.pixel(x + sx, y + sy, colour)

    def replace(self, old, new):
        for y in range(self.height):
            for x in range(self.width):
                if self.get(x, y) == old:
                    self.pixel(x, y, new)

    def uses_clear(self):
        return any(self.get(x, y) == CLEAR for y in range(self.height) for x in range(self.width))

    def to_rgba(self):
        rgba = Image.new("RGBA", (self.width, self.height))
        for y in range(self.height):
            for x in range(self.width):
                colour = self.get(x, y)
                if colour == CLEAR:
                    rgba.putpixel((x, y), (0, 0, 0, 0))
                else:
                    rgba.putpixel((x, y), VGA16[colour] + (255,))
        return rgba


def sprite(rows):
    """Makes a canvas from a pixel map whose dots are clear."""
    width = max(len(row) for row in rows)
    canvas = Canvas(width, len(rows))
    canvas.blit(0, 0, rows)
    return canvas
