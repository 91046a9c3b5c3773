"""Writes the glyphs of the favourites buttons into the folder that is named: 16-colour bitmaps that hold the normal
picture and the disabled one side by side."""

import struct
import sys
from pathlib import Path

PALETTE = {
    ".": (255, 0, 255),  # transparent, because the corners have it
    "#": (0, 0, 0),
    "-": (128, 128, 128),
    "w": (255, 255, 255),
    "y": (255, 255, 0),
    "o": (128, 128, 0),
    "g": (0, 128, 0),
    "G": (0, 255, 0),
    "r": (128, 0, 0),
    "R": (255, 0, 0),
}
OUTLINES = "#ogr"

FOLDER = """
.....................
...ooooo.............
..owwwwwo............
.oooooooooooooo......
.owwwwwwwwwwwwo#.....
.owywywywywywyo#.....
.owwywywywywywo#.....
.owywywywywywyo#.....
.owwywywywywywo#.....
.owywywywywywyo#.....
.owwywywywywywo#.....
.oooooooooooooo#.....
..##############.....
.....................
"""

PLUS = """
...ggg...
...gGg...
...gGg...
ggggGgggg
gGGGGGGGg
ggggGgggg
...gGg...
...gGg...
...ggg...
"""

CROSS = """
.rr...rr.
rRRr.rRRr
rRRRrRRRr
.rRRRRRr.
..rRRRr..
.rRRRRRr.
rRRRrRRRr
rRRr.rRRr
.rr...rr.
"""

BADGE_LEFT, BADGE_TOP = 11, 5


def folder_with(badge):
    rows = [list(row) for row in FOLDER.split()]
    for y, row in enumerate(badge.split()):
        for x, color in enumerate(row):
            if color != ".":
                rows[BADGE_TOP + y][BADGE_LEFT + x] = color
    return rows


def with_disabled_twin(rows):
    return [row + ["-" if color in OUTLINES else "." for color in row] for row in rows]


def bitmap_file(rows):
    width, height = len(rows[0]), len(rows)
    stride = (width * 4 + 31) // 32 * 4
    digit = {color: f"{index:x}" for index, color in enumerate(PALETTE)}
    pixels = b"".join(bytes.fromhex("".join(map(digit.get, row))).ljust(stride, b"\0") for row in reversed(rows))
    colors = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE.values()).ljust(16 * 4, b"\0")
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 0, 0, 0, 0) + colors
    offset = 14 + len(info)
    return struct.pack("<2sI4xI", b"BM", offset + len(pixels), offset) + info + pixels


for name, badge in {"favorite_add.bmp": PLUS, "favorite_remove.bmp": CROSS}.items():
    (Path(sys.argv[1]) / name).write_bytes(bitmap_file(with_disabled_twin(folder_with(badge))))
