"""Menu marks and caption-bar buttons, centred in the em square."""
from shapes import disc, line, outline, over, polygon, rect, union


def open_folder():
    back = rect(1, 3, 6.5, 8, 1) | rect(1, 4.5, 13, 13, 1)
    flap = polygon(5, 8, 15, 8, 12.6, 12.5, 2.6, 12.5).buffer(0.5)
    return over(flap, back, 1)


def picture():
    return outline(rect(1, 2, 15, 14, 1.5)) | polygon(3, 12, 6.5, 6.5, 9, 10, 10.5, 8.5, 13, 12) | disc(11.3, 5.5, 1.2)


SYMBOLS = {
    "a": polygon(6, 4, 10.5, 8, 6, 12),  # submenu arrow
    "b": line(4, 8.3, 6.8, 11, 12, 4.8, width=1.9),  # check mark
    "c": outline(rect(3, 3, 13, 13, 1.5)),  # empty check box
    "d": union(rect(x, y, x + 2, y + 2, 0.5) for x in (5, 9) for y in (3, 7, 11)),  # drag handle
    "j": outline(disc(8, 8, 5)),  # radio ring
    "l": disc(8, 8, 2.6),  # radio dot
    "m": line(4.6, 4.6, 11.4, 11.4, width=1.7) | line(11.4, 4.6, 4.6, 11.4, width=1.7),  # close
    "n": rect(4, 10, 12, 12),  # minimise
    "o": rect(4, 4, 12, 12) - rect(5, 6, 11, 11),  # maximise
    "q": rect(4, 4, 12, 6) | polygon(8, 7.5, 12, 12, 4, 12),  # roll up
    "r": open_folder(),
    "\u00a3": picture(),  # choose an icon
    "\uf05b": outline(disc(6.5, 6.5, 4.7), 1.5) | line(10, 10, 13.6, 13.6, width=2),  # search
}
