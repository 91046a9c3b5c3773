"""The name dialog's icons, by icon code.

Everyday pictures are borrowed from the Material Design Icons font and the digits from Open Sans; the
instruments, waves and speaker layouts that neither has are drawn here.
"""
import math

from shapes import (arc, curve, disc, line, mirrored, moved, outline, oval, over, plot, polygon, rect, turned, union)

FIRST_CHARACTER = 0xF400


def sine(x, cycles):
    return math.sin(2 * math.pi * cycles * x)


def drum(left, top, right, bottom, taper=0):
    middle, radius = (left + right) / 2, (right - left) / 2
    shell = polygon(left, top, right, top, right - taper, bottom, left + taper, bottom) | oval(middle, bottom, radius - taper, 1.3)
    return over(oval(middle, top, radius, 1.5), shell, 0.7)


def cymbal(y):
    return polygon(1, y, 8, y - 1.6, 15, y).buffer(0.35) | disc(8, y - 1.2, 1.3)


def bars(lengths, place):
    """Evenly spaced upright bars; `place` gives the top of a bar of some length."""
    pitch = 14 / len(lengths)
    return union(rect(1.35 + i * pitch, place(n), 0.65 + (i + 1) * pitch, place(n) + n, 0.3) for i, n in enumerate(lengths))


def speakers(layout, sounding):
    """A room from above: every speaker of the layout, those that sound filled."""
    places = {"L": (2.5, 2.5), "R": (13.5, 2.5), "C": (8, 2.5), "S": (8, 8), "l": (2.5, 13.5), "r": (13.5, 13.5),
              "<": (2.5, 8), ">": (13.5, 8)}
    boxes = {name: rect(x - 2, y - 2, x + 2, y + 2, 0.6) for name, (x, y) in places.items()}
    return union(boxes[name] if name in sounding else outline(boxes[name], 0.6) for name in layout)


def stereo(left, right):
    return union(d if filled else outline(d) for d, filled in ((disc(4, 8, 3.6), left), (disc(12, 8, 3.6), right)))


def circled(holes):
    return disc(8, 8, 7) - union(holes)


STAND = line(8, 5, 8, 12, width=1) | line(4.5, 15, 8, 12, 11.5, 15, width=1)
NECK = rect(7.3, -1, 8.7, 9) | rect(6.8, -1.8, 9.2, 1, 0.5)
LOW_PASS = curve(1, 6, 4, 6, 6, 6.5, 8, 4.5, 11, 2, 12, 9, 14, 13.5)
QUAD, FIVE_ONE, SEVEN_ONE = "LRlr", "LRCSlr", "LRCSlr<>"

DRAWN = {
    0: outline(rect(3, 3, 13, 13, 1), 0.8) - rect(6, 0, 10, 16) - rect(0, 6, 16, 10),
    1: turned((oval(8, 13.3, 4.4, 3.7) | oval(8, 8.8, 3.3, 2.8) | NECK) - disc(8, 10.5, 1.3) - rect(6.3, 13.6, 9.7, 14.4), 45),
    4: drum(1.5, 8, 14.5, 13) | line(2, 1, 7, 5, width=1) | line(14, 1, 9, 5, width=1),
    5: outline(disc(8, 7.5, 6.7), 1.5) | disc(8, 7.5, 1.7) | line(8, 8, 8, 15, width=1) | line(4, 13, 2, 15) | line(12, 13, 14, 15),
    6: turned(cymbal(5), -15, (8, 5)) | STAND,
    7: drum(0.5, 5, 8.2, 12, 1.3) | drum(9.3, 5.5, 15.5, 12, 1),
    8: (line(1, 6.5, 11, 6.5, width=1.2) | polygon(9, 6, 13, 5, 15.5, 2.5, 15.5, 10.5, 13, 8, 9, 7)
        | outline(rect(3, 6, 11, 11.5, 2.2), 1.1) | union(line(x, 4, x, 11, width=0.9) for x in (5.2, 7, 8.8))),
    9: bars([7, 10.5, 14, 10.5, 7], lambda n: 15 - n) - union(polygon(x - 0.7, 13, x + 0.7, 13, x, 11) for x in (2.4, 5.2, 8, 10.8, 13.6)),
    10: over(rect(0.7, 3.5, 15.3, 5), bars([14, 12.4, 10.8, 9.2, 7.6, 6], lambda n: 1), 0.5),
    11: (curve(3, 15, 3, 10, 3, 5, 3, 1.5, 8, 0, 9, 6, 14, 3.5, 12, 8, 8, 13, 3, 15, width=1.6)
         | union(line(x, top, x, bottom, width=0.6) for x, top, bottom in ((5.5, 2, 13), (7.7, 3, 11.5), (9.9, 4, 9.5)))),
    12: rect(1, 2, 15, 14, 1) - union(rect(x - 0.3, 2, x + 0.3, 14) | rect(x - 1.1, 3, x + 1.1, 9.5) for x in (4.5, 8, 11.5)),
    13: curve(8.5, 11, 5.5, 10, 6.5, 7.3, 9, 7.6, 12.5, 8.2, 11.5, 12.6, 8, 12.3, 4, 12, 3.3, 8.3, 6.5, 5.8, 11, 2.8, 9.5, 0, 8.3, 0.9,
              5.5, 3, 9, 9, 9.2, 13.5, 9.3, 15.8, 6.2, 15.8, 6.2, 14.3, width=1.05),
    14: curve(3, 6, 2.5, 1, 10.5, 0.8, 10, 6.5, 9.6, 10.5, 6, 12.8, 2.5, 14.3, width=1.6) | disc(4, 6, 1.7) | disc(13.3, 4, 1.1) | disc(13.3, 8, 1.1),
    15: turned(line(5.8, 0, 5.8, 7) | line(10.2, 0, 10.2, 7) | arc(8, 7, 2.2, 0, 180) | line(8, 9.5, 8, 15) | disc(8, 15.5, 1.2), 35),
    16: line(1, 12, 8, 4, 8, 12, 15, 4, 15, 12),
    17: line(1, 12, 3.5, 12, 3.5, 4, 8, 4, 8, 12, 12.5, 12, 12.5, 4, 15, 4),
    18: bars([3, 9, 14, 7, 11, 5, 2], lambda n: 8 - n / 2),
    19: union(polygon(x, 2.5, x + 4, 8, x, 13.5) for x in (1, 6, 11)),
    32: circled([outline(disc(8, 8, 3), 0.6), disc(8, 8, 1.2), arc(8, 8, 5, 290, 340, 0.8)]),
    31: turned(rect(6, 6.5, 10, 14, 0.8) | rect(7.1, 1.6, 8.9, 6) | polygon(8, -1.6, 9, 0, 8.6, 1.1, 7.4, 1.1, 7, 0) | rect(7.3, 13, 8.7, 17.5), 45),
    35: rect(2, 11.5, 14, 15, 1) | line(8, 11, 8, 5) | disc(8, 3.8, 2.8) | rect(3, 10, 5.5, 12, 0.4),
    36: (disc(8, 8.7, 4.6) - line(8, 8.7, 11, 5.7, width=1.2)) | arc(8, 8.7, 6.5, 135, 405, 1),
    46: speakers(FIVE_ONE, "LR"),
    47: speakers(FIVE_ONE, "lr"),
    48: speakers(FIVE_ONE, "CS"),
    49: speakers(SEVEN_ONE, "LR"),
    50: speakers(SEVEN_ONE, "<>"),
    51: speakers(SEVEN_ONE, "lr"),
    52: speakers(SEVEN_ONE, "CS"),
    53: speakers(QUAD, "LR"),
    54: speakers(QUAD, "lr"),
    55: disc(8, 8, 3.6),
    56: stereo(True, True),
    57: stereo(True, False),
    58: stereo(False, True),
    70: union(rect(x, y, x + n, y + 2.2, 0.5) for x, y, n in ((1, 11.5, 5), (4, 8.3, 4), (7, 2, 5), (10, 5.2, 5))),
    72: union(step if on else outline(step, 0.6) for y, row in ((2.5, "x.x."), (8.7, ".x.x")) for i, mark in enumerate(row)
              for step, on in [(rect(0.8 + 3.7 * i, y, 3.9 + 3.7 * i, y + 5, 0.5), mark == "x")]),
    73: line(2, 13, 6, 4, 10, 10, 14, 3, width=1) | union(disc(x, y, 1.5) for x, y in ((2, 13), (6, 4), (10, 10), (14, 3))),
    74: curve(2, 13, 10, 13, 6, 3, 14, 3, width=1.1) | disc(2, 13, 1.6) | disc(14, 3, 1.6),
    79: line(4, 14, 14.5, 14, 8, 3, 2.5, 12.2, width=1.2) | line(8, 0.7, 8, 3, width=0.7) | line(8, 10.5, 15, 5, width=0.9),
    80: (line(1.5, 15, 1.5, 1.5, 14.5, 1.5, 14.5, 15, width=1.2) | (disc(8, 9, 4.6) - outline(disc(8, 9, 2), 0.6))
         | line(6, 2, 6.5, 5, width=0.6) | line(10, 2, 9.5, 5, width=0.6)),
    81: bars([14, 12, 10, 8, 6], lambda n: 8 - n / 2) - union(disc(2.4 + 2.8 * i, 8 + side * (5.6 - i), 0.45) for i in range(5) for side in (-1, 1)),
    82: line(1.5, 1.5, 1.5, 14.5, 14.5, 14.5, width=0.8) | line(3.5, 12.5, 8.5, 6, 14, 4.3, width=1.6),
    83: bars([13, 9, 6.5, 4.8, 3.6, 2.8], lambda n: 14.5 - n),
    84: outline(rect(1, 2, 15, 14, 1), 0.8) | polygon(1.5, 6, 8, 6, 12, 13.5, 1.5, 13.5),
    85: plot(lambda x: sine(x * x + 0.35 * x, 2.6), 1.1),
    86: line(1, 13, 3.5, 4, 12, 4, 15, 13),
    87: curve(1.5, 13, 2, 10, 2.5, 6, 3, 3, 4.5, 11, 9, 13, 15, 13),
    89: line(1, 1.5, 15, 1.5) | union(line(x, 2, x, 5, width=0.4) | line(x, 5, x, 15 - 0.5 * (x - 3)) for x in (3, 5.5, 8, 10.5, 13)),
    90: turned((disc(8, 12.5, 4.4) | NECK) - outline(disc(8, 12.5, 3.5), 0.5) - rect(6.8, 13, 9.2, 13.7), 45),
    91: turned(rect(6.7, -1.5, 9.3, 17.5, 0.7) - union(disc(8, y, 0.65) for y in (1, 7, 9.5, 12, 14.5)) - rect(6, 3.2, 10, 3.7), 45),
    96: circled([rect(7, 0, 9, 3.3), *(turned(disc(12.2, 8, 1.05), angle) for angle in range(0, 181, 45))]),
    109: union(oval(x, y, 1.8, 1.35) | line(x + 1.35, y, x + 1.35, y - 6, width=0.9) for x, y in ((2.8, 13.5), (7.8, 10.5), (12.8, 7.5))),
    111: rect(0.5, 3, 15.5, 13, 1) - rect(2, 4.7, 8, 7.5) - disc(10.5, 6, 1) - disc(13.3, 6, 1) - union(rect(x, 9, x + 2.2, 11.5) for x in (2, 5.3, 8.6, 11.9)),
    112: (disc(10.5, 9.5, 4.5) | rect(1, 5, 10.5, 8.2, 0.4)) - disc(10.5, 9.5, 1.4) - rect(6, 4, 7.6, 6.4),
    114: LOW_PASS,
    115: mirrored(LOW_PASS),
    119: disc(3, 8, 1.8) | arc(3, 8, 4.5, -42, 42, 1.6) | arc(3, 8, 8, -42, 42, 1.2) | arc(3, 8, 11.3, -34, 34, 0.7),
    121: turned(over(oval(8, 13.5, 5, 1.4), polygon(5, 4, 11, 4, 13, 13.5, 3, 13.5), 0.6) | outline(rect(6.2, 1, 9.8, 5, 1), 0.9), -15),
    122: plot(lambda x: sine(x, 4) * (0.25 + 0.85 * math.sin(math.pi * x)), 1.1),
    127: moved(line(2, 3, 8, 13.5, 14, 3, width=2) | line(6.5, 3, 8, 5.8, 9.5, 3, width=1.2), 0, -0.2),
    128: over(union(turned(oval(8, 2.3, 1.9, 1.2), angle) for angle in range(0, 360, 60)), outline(disc(8, 8, 6.5), 1.6), 0.5),
    129: turned((oval(8, 4.5, 3.8, 4.8) - rect(0, 3.3, 16, 4) - rect(0, 5.5, 16, 6.2)) | line(8, 9, 8, 16, width=1.7), 35),
    239: cymbal(4.7) | turned(cymbal(4.7), 180, (8, 5.4)) | line(8, 0.7, 8, 5, width=0.8) | STAND,
}

BORROWED = {
    2: "guitar-electric", 3: "violin", 20: "voice", 21: "human-male", 22: "human-female", 23: "text-to-speech",
    24: "pine-tree", 25: "movie", 26: "auto-fix", 27: "puzzle", 28: "headphones", 29: "speaker",
    30: "microphone-variant", 33: "login", 34: "logout", 37: "comment", 38: "eye", 39: "subdirectory-arrow-right",
    40: "subdirectory-arrow-left", 41: "help", 42: "exclamation", 43: "thumb-up", 44: "thumb-down", 45: "run",
    68: "call-split", 69: "call-merge", 71: "music-note", 75: "volume-high", 76: "flip-to-front", 77: "flip-to-back",
    78: "bell", 88: "album", 92: "lock", 93: "link-variant", 94: "sitemap", 95: "wrench", 97: "emoticon-happy",
    98: "emoticon-sad", 99: "clock", 100: "pencil", 101: "block-helper", 102: "magnify", 103: "content-cut",
    104: "settings", 105: "battery", 106: "package-variant-closed", 107: "magnet", 108: "emoticon-devil",
    110: "folder", 113: "briefcase", 116: "crown", 117: "tune-vertical", 118: "send", 120: "saxophone",
    123: "apps", 124: "cursor-pointer", 125: "cube-outline", 126: "fire",
}

DIGITS = {58 + digit: digit for digit in range(1, 10)}
