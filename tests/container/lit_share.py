#!/usr/bin/python3
"""Prints the percentage of pixels that are not black in a rectangle of an
XWD screen dump (xwd -root): how much of a window really reached the screen.

Usage: lit_share.py IN.xwd X Y WIDTH HEIGHT
"""
import sys

from xwd2png import read_xwd


def main():
    _, _, rows = read_xwd(sys.argv[1])
    x, y, w, h = (int(v) for v in sys.argv[2:6])
    pixels = [row[i * 3:i * 3 + 3] for row in rows[y:y + h] for i in range(x, x + w)]
    lit = sum(1 for px in pixels if px != b"\0\0\0")
    print(100 * lit // max(len(pixels), 1))


if __name__ == "__main__":
    main()
