#!/usr/bin/env python3
"""Draws the default sprite sheet, resources/artwork/Dance.png, and its Dance.txt. Needs python3-cairo.

A move is a function from the phase t (0 to 1) to a pose. At the default speed a loop lasts two
beats, so the beats fall on t = 0 and t = 0.5: frames 0 and 4.
"""
from contextlib import contextmanager
from dataclasses import dataclass
from math import acos, atan2, cos, hypot, pi, radians, sin
from pathlib import Path

import cairo

FRAME_WIDTH, FRAME_HEIGHT, FRAMES = 200, 240, 8
FLOOR = 238  # the reflection begins right below the frame, so the soles touch its last rows

INK, VISOR = 0x1D2433, 0x17202E
SHELL, SHELL_SHADE = 0xFFFAF0, 0xD5D2D4
CORAL, CORAL_SHADE = 0xFF8A5C, 0xE8553E
STEEL, GLOW, BLUSH, LAMP = 0x8696B0, 0x6DF5DC, 0xFF7FA3, 0xFFD84D
EDGE = 2.6

ARM, LEG = 25, 21  # the length of one of a limb's two segments


@dataclass
class Pose:
    """Lengths in pixels from the middle of the floor, y up; angles in degrees, clockwise."""
    hips: tuple = (0, 53)
    lean: float = 0
    nod: float = 0  # the head's tilt on the body
    look: float = 0  # -1 to 1: the face turns left or right
    hands: tuple = ((-42, 6), (42, 6))  # from the hips, turning with the body
    feet: tuple = ((-18, 0), (18, 0))
    toes: tuple = (0, 0)
    eyes: str = "open"
    mouth: str = "smile"
    antenna: float = 0
    squash: float = 0
    level: float = 0.5  # of the meter on the chest


def beat(t):
    """1 on each beat, 0 halfway between."""
    return (1 + cos(4 * pi * t)) / 2


def side(t):
    """1 on the first beat, -1 on the second."""
    return cos(2 * pi * t)


def lag(t):
    """Follows `side` a quarter of a loop late, as loose parts do."""
    return sin(2 * pi * t)


def mix(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def waiting(t):
    # Frame 0 is what shows while the song stands at its start.
    breath = lag(t)
    return Pose(hips=(0, 54 + breath), nod=3 * breath, hands=((-41, 3 + breath), (41, 3 + breath)),
                antenna=-8 * breath, eyes="shut" if round(t * FRAMES) == 6 else "open", level=0.25)


def bounce(t):
    down = beat(t)
    return Pose(hips=(4 * side(t), 55 - 13 * down), nod=9 * side(t), look=0.5 * side(t), squash=0.07 * down,
                hands=((-50, 32 + 19 * side(t)), (50, 32 - 19 * side(t))), feet=((-22, 0), (22, 0)),
                antenna=24 * lag(t), eyes="happy", mouth="open" if down > 0.9 else "smile", level=down)


def side_step(t):
    return Pose(hips=(17 * side(t), 54 - 8 * beat(t)), lean=-7 * side(t), nod=12 * side(t), look=side(t),
                hands=((-44 + 19 * side(t), 14 - 10 * side(t)), (44 + 19 * side(t), 14 + 10 * side(t))),
                feet=((-19 + 19 * side(t), 13 * max(0, lag(t))), (19 + 19 * side(t), 13 * max(0, -lag(t)))),
                toes=(-16 * max(0, lag(t)), 16 * max(0, -lag(t))), antenna=26 * lag(t), level=beat(t))


def disco(t):
    up = (1 + side(t)) / 2
    return Pose(hips=(-10 * side(t), 54 - 6 * beat(t)), lean=7 * side(t), nod=-13 * side(t), look=side(t),
                hands=((-31, 9), mix((-4, 6), (69, 68), up) if abs(side(t)) > 0.1 else (46, 24)),
                feet=((-24, 0), (25, 4 * up)), toes=(0, 16 * up), antenna=-22 * lag(t),
                eyes="star", mouth="open" if up > 0.8 else "smile", level=beat(t))


def hands_up(t):
    return Pose(hips=(-7 * side(t), 55 - 7 * beat(t)), lean=9 * side(t), nod=5 * side(t), look=0.6 * side(t),
                hands=((-66 + 4 * side(t), 64 + 8 * side(t)), (66 + 4 * side(t), 64 - 8 * side(t))),
                antenna=30 * lag(t), eyes="heart", mouth="open", level=beat(t))


def robot(t):
    # Four positions, each held for two frames.
    hands, look = [(((-56, 66), (56, 10)), -1), (((-74, 38), (74, 38)), 0),
                   (((-56, 10), (56, 66)), 1), (((-24, 22), (24, 22)), 0)][int(t * 4)]
    jolt = round(t * FRAMES) % 2 == 0
    return Pose(hips=(0, 54 - 7 * abs(look) - 2 * jolt), hands=hands, look=look, feet=((-24, 0), (24, 0)),
                antenna=-16 * look * jolt, eyes="slit", mouth="flat", level=1 if jolt else 0.5)


def jump(t):
    air = [0, 11, 24, 17][round(t * FRAMES) % 4]
    star = t < 0.5  # arms and legs spread on the first jump, tucked on the second
    spread = air / 24
    hand = mix((42, 8), (71, 62) if star else (34, 40), spread)
    foot = (20 + (20 if star else -6) * spread, air + (8 if star else 14) * spread)
    return Pose(hips=(0, 53 + air if air else 38), squash=-0.03 if air else 0.11,
                hands=((-hand[0], hand[1]), hand), feet=((-foot[0], foot[1]), foot), toes=(22 * spread, -22 * spread),
                antenna=14 * lag(t), eyes="happy" if air else "shut", mouth="open" if air else "smile", level=1 - spread / 2)


def kicks(t):
    left, right = max(0, -side(t)) ** 2, max(0, side(t)) ** 2
    return Pose(hips=(-6 * side(t), 44 + 10 * beat(t)), lean=-11 * side(t), nod=6 * side(t), look=side(t),
                hands=((-52, 30 + 28 * side(t)), (52, 30 - 28 * side(t))),
                feet=(mix((-15, 0), (-52, 34), left), mix((15, 0), (52, 34), right)), toes=(65 * left, -65 * right),
                antenna=-26 * lag(t), eyes="wink" if beat(t) > 0.9 else "open", mouth="open", level=beat(t))


def clap(t):
    closed = beat(t)
    hand = mix((66, 42), (8, 30), closed)
    return Pose(hips=(8 * side(t), 55 - 9 * closed), lean=4 * side(t), nod=7 * side(t), look=0.4 * side(t),
                hands=((-hand[0], hand[1]), hand), squash=0.04 * closed, antenna=20 * lag(t),
                eyes="happy" if closed > 0.4 else "open", mouth="open" if closed > 0.9 else "smile", level=closed)


def dangling(t):
    swing, paddle = side(t), cos(4 * pi * t)
    return Pose(hips=(-10 * swing, 72), lean=7 * swing, nod=-3 * swing, squash=-0.04,
                hands=((-62, 40 + 16 * paddle), (62, 40 - 16 * paddle)),
                feet=((-15 - 19 * swing + 4 * lag(t), 21 + 6 * paddle), (15 - 19 * swing + 4 * lag(t), 21 - 6 * paddle)),
                toes=(-28, 28), antenna=-6 * swing, eyes="wide", mouth="round", level=1)


# The last row is shown while the character is dragged.
MOVES = [("Waiting", waiting), ("Bounce", bounce), ("Side step", side_step), ("Disco", disco), ("Hands up", hands_up),
         ("Robot", robot), ("Jump", jump), ("Kicks", kicks), ("Clap", clap), ("Dangling", dangling)]


def rgb(color):
    return (color >> 16) / 255, (color >> 8 & 255) / 255, (color & 255) / 255


class Pen:
    """The few strokes that the character is made of, y pointing down."""

    def __init__(self, context):
        self.c = context
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.set_line_join(cairo.LINE_JOIN_ROUND)

    @contextmanager
    def at(self, x, y, degrees=0, squash=0):
        self.c.save()
        self.c.translate(x, y)
        self.c.rotate(radians(degrees))
        self.c.scale(1 + squash, 1 - squash)
        yield
        self.c.restore()

    def box(self, left, top, right, bottom, upper, lower=None):
        lower = upper if lower is None else lower
        self.c.new_path()
        for quarter, (x, y, r) in enumerate([(right - lower, bottom - lower, lower), (left + lower, bottom - lower, lower),
                                             (left + upper, top + upper, upper), (right - upper, top + upper, upper)]):
            self.c.arc(x, y, r, quarter * pi / 2, (quarter + 1) * pi / 2)
        self.c.close_path()
        return self

    def arc(self, x, y, radius, start=0, end=360):
        self.c.new_path()
        self.c.arc(x, y, radius, radians(start), radians(end))
        return self

    def through(self, *points):
        self.c.new_path()
        for point in points:
            self.c.line_to(*point)
        return self

    def bend(self, start, handle, end):
        self.through(start).c.curve_to(*handle, *handle, *end)
        return self

    def fill(self, color, alpha=1):
        self.c.set_source_rgba(*rgb(color), alpha)
        self.c.fill_preserve()
        return self

    def stroke(self, color, width, alpha=1):
        self.c.set_source_rgba(*rgb(color), alpha)
        self.c.set_line_width(width)
        self.c.stroke_preserve()
        return self

    def solid(self, light, shade):
        """Fills the path as a part lit from above, with an ink edge."""
        _, top, _, bottom = self.c.path_extents()
        gradient = cairo.LinearGradient(0, top, 0, bottom)
        gradient.add_color_stop_rgb(0.45, *rgb(light))
        gradient.add_color_stop_rgb(1, *rgb(shade))
        self.c.set_source(gradient)
        self.c.fill_preserve()
        return self.stroke(INK, EDGE)


def draw_limb(pen, root, end, segment, outward):
    """A hose from root towards end, bent at its joint; answers where it ends."""
    direction = atan2(end[1] - root[1], end[0] - root[0])
    reach = min(hypot(end[0] - root[0], end[1] - root[1]), 2.15 * segment)
    end = (root[0] + reach * cos(direction), root[1] + reach * sin(direction))
    to_joint = direction + outward * acos(min(1, reach / (2 * segment)))
    pen.bend(root, (root[0] + segment * cos(to_joint), root[1] + segment * sin(to_joint)), end)
    pen.stroke(INK, 7 + 2 * EDGE).stroke(STEEL, 7).stroke(SHELL, 2, 0.3)
    return end


def draw_leg(pen, pose, index):
    sign = 2 * index - 1
    foot_x, foot_y = pose.feet[index]
    ankle = draw_limb(pen, (pose.hips[0] + 12 * sign, -pose.hips[1] - 2), (foot_x, -foot_y - 15), LEG, -sign)
    with pen.at(*ankle, pose.toes[index]):
        pen.box(-15 + 4 * sign, -3, 15 + 4 * sign, 14, 12, 4).solid(CORAL, CORAL_SHADE)
        pen.box(-16 + 4 * sign, 9, 16 + 4 * sign, 15, 3).solid(SHELL, SHELL_SHADE)


def draw_arm(pen, pose, index):
    sign = 2 * index - 1
    hand_x, hand_y = pose.hands[index]
    # A raised arm bends with its elbow down, a lowered one with its elbow out.
    elbow = sign if hand_y > 26 and hand_x * sign > 30 else -sign
    wrist = draw_limb(pen, (28 * sign, -38), (hand_x, -hand_y), ARM, elbow)
    pen.arc(28 * sign, -38, 6.5).solid(CORAL, CORAL_SHADE)
    pen.arc(wrist[0] - 6.5 * sign, wrist[1] - 6, 4).solid(SHELL, SHELL)
    pen.arc(*wrist, 9).solid(SHELL, SHELL_SHADE)


def draw_body(pen, pose):
    pen.box(-9, -58, 9, -44, 2).solid(STEEL, INK)
    pen.box(-28, -49, 28, 4, 15, 20).solid(SHELL, SHELL_SHADE)
    pen.box(-17, -37, 17, -12, 6).fill(VISOR)
    for i, (share, color) in enumerate([(0.6, GLOW), (1, LAMP), (0.8, CORAL), (0.5, BLUSH)]):
        pen.box(-12.5 + 6.7 * i, -20 - 13 * share * pose.level, -7.6 + 6.7 * i, -16, 1.6).fill(color)


def draw_eye(pen, kind):
    if kind == "open":
        pen.box(-5.5, -9, 5.5, 8, 5.5).fill(GLOW).arc(-1.5, -4, 2.2).fill(SHELL)
    elif kind == "wide":
        pen.arc(0, -1, 8).stroke(GLOW, 3).arc(0, -1, 2.8).fill(GLOW)
    elif kind == "happy":
        pen.arc(0, 3, 7, 190, 350).stroke(GLOW, 4.2)
    elif kind == "shut":
        pen.arc(0, -4, 8, 35, 145).stroke(GLOW, 3.6)
    elif kind == "slit":
        pen.box(-8, -3, 8, 3, 1).fill(GLOW)
    elif kind == "star":
        pen.through(*[(r * sin(i * pi / 5), -r * cos(i * pi / 5)) for i, r in enumerate([9.5, 4.4] * 5 + [9.5])])
        pen.fill(LAMP).stroke(LAMP, 1.5)
    elif kind == "heart":
        pen.through((-4, -3), (0, 2.5), (4, -3)).stroke(BLUSH, 9.5).through((-7.6, 0), (0, 9), (7.6, 0)).fill(BLUSH)


def draw_mouth(pen, kind):
    if kind == "smile":
        pen.arc(0, -4, 7, 40, 140).stroke(GLOW, 2.8)
    elif kind == "open":
        pen.arc(0, -1, 6, 0, 180).c.close_path()
        pen.fill(GLOW).stroke(GLOW, 2)
    elif kind == "round":
        pen.arc(0, 2, 3.4).stroke(GLOW, 2.4)
    elif kind == "flat":
        pen.through((-6, 2), (6, 2)).stroke(GLOW, 2.8)


def draw_head(pen, pose):
    tip = (24 * sin(radians(pose.antenna * 1.5)), -70 - 19 * cos(radians(pose.antenna)))
    pen.bend((0, -68), (0, -80), tip).stroke(INK, 3.4)
    pen.arc(*tip, 6).solid(LAMP, CORAL).arc(tip[0] - 1.8, tip[1] - 2, 1.6).fill(SHELL)
    pen.box(-9, -74, 9, -62, 5).solid(CORAL, CORAL_SHADE)
    for sign in (-1, 1):
        ear = 46 * sign - 2 * pose.look
        pen.box(ear - 9, -49, ear + 9, -17, 8).solid(CORAL, CORAL_SHADE)
    pen.box(-45, -68, 45, 0, 27, 22).solid(SHELL, SHELL_SHADE)
    with pen.at(3.5 * pose.look, 0):
        pen.box(-36, -57, 36, -9, 19, 16).fill(VISOR)
        pen.arc(-17, -38, 14.5, 205, 262).stroke(SHELL, 2.6, 0.25)
    with pen.at(7 * pose.look, 0):
        for sign, eye in zip((-1, 1), ("open", "happy") if pose.eyes == "wink" else (pose.eyes,) * 2):
            with pen.at(15 * sign, -37):
                draw_eye(pen, eye)
            pen.through((19 * sign, -23), (24 * sign, -23)).stroke(BLUSH, 4.5, 0.75)
        with pen.at(0, -21):
            draw_mouth(pen, pose.mouth)


def draw_character(pen, pose):
    for index in (0, 1):
        draw_leg(pen, pose, index)
    with pen.at(pose.hips[0], -pose.hips[1], pose.lean, pose.squash):
        draw_body(pen, pose)
        with pen.at(0, -53, pose.nod):
            draw_head(pen, pose)
        for index in (0, 1):
            draw_arm(pen, pose, index)


def main():
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, FRAME_WIDTH * FRAMES, FRAME_HEIGHT * len(MOVES))
    pen = Pen(cairo.Context(sheet))
    for row, (_, move) in enumerate(MOVES):
        for frame in range(FRAMES):
            with pen.at((frame + 0.5) * FRAME_WIDTH, row * FRAME_HEIGHT + FLOOR):
                draw_character(pen, move(frame / FRAMES))
    folder = Path(__file__).resolve().parent.parent / "resources" / "artwork"
    sheet.write_to_png(str(folder / "Dance.png"))
    (folder / "Dance.txt").write_text("".join(name + "\n" for name, _ in MOVES))


if __name__ == "__main__":
    main()
