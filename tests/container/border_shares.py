#!/usr/bin/python3
"""Prints two percentages for a window's rectangle in an XWD picture of the
screen: the dark pixels in its outer band of BAND pixels, and the light
pixels inside the band. A window drawn with a hatched border around a white
page gives many of both; a window never drawn shows what lay under it.

Usage: border_shares.py IN.xwd X Y WIDTH HEIGHT BAND
"""
import sys

from xwd2png import read_xwd


def gray(px):
    return (px[0] * 30 + px[1] * 59 + px[2] * 11) // 100


def main():
    _, _, rows = read_xwd(sys.argv[1])
    x, y, w, h, band = (int(v) for v in sys.argv[2:7])
    dark = edge = light = inner = 0
    for j in range(y, y + h):
        for i in range(x, x + w):
            value = gray(rows[j][i * 3:i * 3 + 3])
            if min(i - x, j - y, x + w - 1 - i, y + h - 1 - j) < band:
                edge += 1
                dark += value < 96
            else:
                inner += 1
                light += value > 192
    print(100 * dark // max(edge, 1), 100 * light // max(inner, 1))


if __name__ == "__main__":
    main()
