"""The vocabulary that glyphs are drawn in.

A glyph is one shapely geometry on a grid of 16 units to the em, y pointing down: at the usual
font height of 16 a unit is a pixel. Join shapes with | and cut them with -.
"""
import math

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

ROUND_STEPS = 8


def union(shapes):
    return unary_union(list(shapes))


def pairs(numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def polygon(*xy):
    return Polygon(pairs(xy))


def rect(left, top, right, bottom, radius=0):
    inner = box(left + radius, top + radius, right - radius, bottom - radius)
    return inner.buffer(radius, ROUND_STEPS) if radius else inner


def disc(x, y, radius):
    return Point(x, y).buffer(radius, 2 * ROUND_STEPS)


def oval(x, y, rx, ry):
    return affinity.scale(disc(x, y, rx), 1, ry / rx)


def outline(shape, width=1.0):
    """The band just inside a shape's edge."""
    return shape - shape.buffer(-width, ROUND_STEPS, join_style=2)


def stroke(points, width):
    return LineString(points).buffer(width / 2, ROUND_STEPS)


def line(*xy, width=1.4):
    return stroke(pairs(xy), width)


def curve(*xy, width=1.4):
    """A chain of cubic segments: a start point, then two handles and an end point for each."""
    points = pairs(xy)
    samples = []
    for i in range(0, len(points) - 1, 3):
        for step in range(13):
            t = step / 12
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            samples.append([sum(w * p[axis] for w, p in zip(weights, points[i:i + 4])) for axis in (0, 1)])
    return stroke(samples, width)


def arc(x, y, radius, start, end, width=1.4):
    """Angles in degrees, clockwise from three o'clock."""
    angles = (math.radians(start + (end - start) * i / 24) for i in range(25))
    return stroke([(x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles], width)


def plot(function, width=1.4):
    """The graph of a function from 0..1 to -1..1, across the em."""
    return stroke([(1 + 14 * i / 96, 8 - 5 * function(i / 96)) for i in range(97)], width)


def moved(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def turned(shape, degrees, about=(8, 8)):
    return affinity.rotate(shape, degrees, origin=about)


def scaled(shape, factor, about=(8, 8)):
    return affinity.scale(shape, factor, factor, origin=about)


def mirrored(shape, x=8):
    return affinity.scale(shape, -1, 1, origin=(x, 0))


def over(front, back, gap=0.8):
    """One shape in front of another, with a gap that keeps them apart."""
    return front | (back - front.buffer(gap, ROUND_STEPS))
