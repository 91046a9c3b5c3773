#!/usr/bin/python3
"""Writes one small sprite sheet in three formats with Pillow. SheetColor in library_fixture.h is the same formula."""
import pathlib

from PIL import Image

FIXTURES = pathlib.Path(__file__).parent / "fixtures"
WIDTH, HEIGHT, ROWS = 32, 48, 4

sheet = Image.new("RGB", (8 * WIDTH, ROWS * HEIGHT))
sheet.putdata([(40 + 50 * (y // HEIGHT), 20 + 28 * (x // WIDTH), 4 * (x % WIDTH) + 2 * (y % HEIGHT))
               for y in range(sheet.height) for x in range(sheet.width)])
sheet.save(FIXTURES / "sheet.png")
sheet.save(FIXTURES / "sheet.bmp")
sheet.save(FIXTURES / "sheet.jpg", quality=97, subsampling=0)
