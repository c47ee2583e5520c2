#!/usr/bin/python3
"""Prints the text shown in each picture of a container document, one line
per object: the characters of the SVG's text elements in order.

Usage: picture_text.py DOCUMENT
"""
import base64
import re
import sys
import xml.sax.saxutils


def main():
    lines = open(sys.argv[1], "rb").read().split(b"\n")
    for line in lines[1:]:
        fields = line.split(b" ")
        if len(fields) < 4:
            continue
        svg = base64.b64decode(fields[-1]).decode("utf-8")
        texts = re.findall(r"<text[^>]*>([^<]*)</text>", svg)
        print(fields[0].decode(), xml.sax.saxutils.unescape("".join(texts)))


if __name__ == "__main__":
    main()
