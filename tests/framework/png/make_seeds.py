#!/usr/bin/python3
"""Writes seeds/png, the fixtures of the decoder test and the fuzzer's starting points, and expected.txt.

PyPNG writes every colour type, depth and interlace method, and ImageMagick the row filters. Each line of
expected.txt holds a file's name, its size and the CRC-32 of its 8-bit RGBA pixels as PyPNG reads them.
"""
import pathlib
import random
import subprocess
import zlib

import png

HERE = pathlib.Path(__file__).parent
SEEDS = HERE / "seeds" / "png"
KINDS = {"gray": (1, [1, 2, 4, 8, 16]), "palette": (1, [1, 2, 4, 8]), "rgb": (3, [8, 16]),
         "grayalpha": (2, [8, 16]), "rgba": (4, [8, 16])}
noise = random.Random(1)


def write(name, kind, depth, width=11, height=9, transparent=False, **options):
    channels = KINDS[kind][0]
    rows = [[noise.getrandbits(depth) for _ in range(width * channels)] for _ in range(height)]
    if kind == "palette":
        options["palette"] = [tuple(noise.randbytes(4 if transparent and i < 3 else 3)) for i in range(2**depth)]
    elif transparent:
        options["transparent"] = tuple(rows[1][:channels])
    with open(SEEDS / f"{name}.png", "wb") as file:
        png.Writer(width, height, bitdepth=depth, greyscale=kind.startswith("gray"), alpha=channels % 2 == 0,
                   **options).write(file, rows)


def describe(path):
    width, height, rows, info = png.Reader(filename=path).asRGBA()
    depth = info["bitdepth"]
    pixels = bytes(v >> 8 if depth == 16 else v * 255 // (2**depth - 1) for row in rows for v in row)
    return f"{path.name} {width} {height} {zlib.crc32(pixels)}\n"


for kind, (channels, depths) in KINDS.items():
    for depth in depths:
        write(f"{kind}{depth}", kind, depth)
        write(f"{kind}{depth}_interlaced", kind, depth, interlace=True)
for kind, depth in [("gray", 2), ("gray", 16), ("rgb", 8), ("rgb", 16), ("palette", 4)]:
    write(f"{kind}{depth}_transparent", kind, depth, transparent=True)
write("empty_passes", "rgb", 8, width=2, height=1, interlace=True)
write("split_data", "rgba", 8, chunk_limit=40)
write("144dpi", "rgb", 8, x_pixels_per_unit=5669, y_pixels_per_unit=2835, unit_is_meter=True)
write("aspect_only", "rgb", 8, x_pixels_per_unit=5669, y_pixels_per_unit=2835, unit_is_meter=False)

# A quality that ends in 5 lets each row choose its filter.
for kind, depth, interlace in [("rgba", 8, "None"), ("rgb", 16, "None"), ("grayalpha", 8, "PNG"), ("gray", 2, "PNG")]:
    name = f"{kind}{depth}_filtered"
    write(name, kind, depth, height=24)
    subprocess.run(["mogrify", "-strip", "-quality", "95", "-interlace", interlace, f"{name}.png"], check=True, cwd=SEEDS)
filters = zlib.decompress(dict(png.Reader(filename=SEEDS / "rgba8_filtered.png").chunks())[b"IDAT"])[::45]
filters += zlib.decompress(dict(png.Reader(filename=SEEDS / "rgb16_filtered.png").chunks())[b"IDAT"])[::67]
assert set(filters) == set(range(5)), set(filters)

(HERE / "expected.txt").write_text("".join(describe(path) for path in sorted(SEEDS.iterdir())))
