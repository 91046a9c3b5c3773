"""Mouse cursors: solid shapes with the hot spot at (0, 0). The outline and shadow are added when they are drawn."""
from shapes import arc, disc, line, moved, outline, over, polygon, rect, scaled, turned, union

HOT_SPOT = (0, 0)


def spun(shape, *angles):
    return union(turned(shape, angle, HOT_SPOT) for angle in angles)


def pointer_with(badge):
    """The arrow with a small sign, drawn around (0, 0), at its lower right."""
    return over(POINTER, moved(badge, 13, 15), 1)


def prohibition(radius, width):
    return outline(disc(0, 0, radius), width) | spun(rect(width / 2 - radius, -width / 2, radius - width / 2, width / 2), 45)


POINTER = polygon(0, 0, 10, 10, 5.6, 10, 8, 15.2, 5.8, 16.2, 3.4, 10.9, 0, 14)
ARROW_RIGHT = rect(0, -1, 5, 1) | polygon(4, -4, 9, 0, 4, 4)
DOUBLE_ARROW = spun(ARROW_RIGHT, 0, 180)
PAGE_RIGHT = polygon(-3, -5, 3, 0, -3, 5) | rect(4, -5, 6, 5)
SPLIT = spun(rect(1, -7, 3, 7) | rect(2, -1, 6, 1) | polygon(6, -3.5, 10, 0, 6, 3.5), 0, 180)
SHEET = rect(-3, -4, 3, 4)
QUESTION = arc(0, -2.5, 2.4, 180, 420, 1.8) | line(1.2, -0.4, 0, 0.8, 0, 1.4, width=1.8) | disc(0, 4.6, 1.1)
FINGERS = [(0, 1.2), (3, 6), (6, 6.8), (9, 8)]
HAND = (union(line(x, top, x, 11, width=2.4) for x, top in FINGERS) | line(-4, 9, 0, 14, width=2.4)
        | polygon(-1.2, 9.5, 10.2, 9.5, 10.2, 13, 8.5, 17, 1, 17, -1.2, 14))
FIST = moved(union(line(x, 6.5, x, 11, width=2.4) for x, _ in FINGERS) | rect(-3, 9, 10.2, 16, 3), -4, -10)

SHAPES = {
    "A": spun(rect(2, -1, 8, 1), 0, 90, 180, 270),  # cross
    "C": spun(PAGE_RIGHT, 180),
    "D": PAGE_RIGHT,
    "E": spun(PAGE_RIGHT, 270),
    "F": spun(PAGE_RIGHT, 90),
    "G": DOUBLE_ARROW,
    "H": spun(DOUBLE_ARROW, 90),
    "I": SPLIT,
    "J": spun(SPLIT, 90),
    "M": spun(rect(0, -1, 7, 1) | polygon(6, -3, 10, 0, 6, 3), 0, 90, 180, 270),  # move
    "N": spun(DOUBLE_ARROW, -45),
    "O": spun(DOUBLE_ARROW, 45),
    "P": polygon(0, 0, 5, 6, 1, 6, 1, 16, -1, 16, -1, 6, -5, 6),  # up arrow
    "Q": pointer_with(spun(rect(-4, -1, 4, 1), 0, 90)),  # add
    "R": pointer_with(moved(QUESTION, 1, -2)),  # help
    "U": HAND,
    "V": FIST,
    "W": pointer_with(spun(polygon(-3.5, 1, 3.5, 1, 0, 5), 0, 180)),  # collapse or expand
    "Z": POINTER,
    "l": prohibition(8, 2.2),
    "m": pointer_with(spun(rect(-4.5, -1, 4.5, 1), 45, -45)),  # remove
    "n": pointer_with(SHEET),  # drag
    "q": pointer_with(prohibition(4.5, 1.4)),  # no drop
    "s": pointer_with(over(moved(SHEET, 3, 3), SHEET, 1)),  # drag several
    "t": disc(0, 0, 3),  # touch point
    "u": scaled(POINTER, 0.7, HOT_SPOT),  # the arrow for pen and touch, which should cover little
    "v": outline(disc(0, 0, 7), 2) | disc(0, 0, 1.5),  # touch held
}

# Cursors are drawn at 16 points, where the em is 4/3 of 16 pixels, with the hot spot one pixel below the baseline.
CURSORS = {character: scaled(moved(shape, 0, 1), 3 / 4, (0, 0)) for character, shape in SHAPES.items()}
