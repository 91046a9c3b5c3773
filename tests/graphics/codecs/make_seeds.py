#!/usr/bin/python3
"""Writes the files in seeds/: fixtures for the decoder tests and the fuzzers' starting points.

Pillow and ImageMagick write most of them. Those that neither writes are put together here from the file
format, and one of them reads each back. Every file shows the picture that decoders_native_test.cpp describes.
"""
import io
import pathlib
import struct
import subprocess

from PIL import Image

SEEDS = pathlib.Path(__file__).parent / "seeds"
ROWS = ["RRRRG", "GBWKB", "KWWWR"]
COLORS = {"R": (255, 0, 0), "G": (0, 255, 0), "B": (0, 0, 255), "W": (255, 255, 255), "K": (0, 0, 0)}
LETTERS = "".join(ROWS)


def picture(mode, pixel):
    image = Image.new(mode, (5, 3))
    image.putdata([pixel(letter) for letter in LETTERS])
    return image


def magick(image, options, target):
    png = io.BytesIO()
    image.save(png, "PNG")
    subprocess.run(["convert", "png:-", *options.split(), target], input=png.getvalue(), check=True, cwd=SEEDS)


def bmp_file(depth, compression, extra, pixels, colors=0):
    offset = 54 + len(extra)
    return (struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) +
            struct.pack("<IiiHHIIIIII", 40, 5, 3, 1, depth, compression, len(pixels), 0, 0, colors, 0) + extra + pixels)


def with_short_header(name, keep_masks):
    """ImageMagick writes 16 bits only behind a long header; keep its pixels and masks."""
    data = (SEEDS / name).read_bytes()
    pixels = data[struct.unpack_from("<I", data, 10)[0]:]
    (SEEDS / name).write_bytes(bmp_file(16, 3, data[54:66], pixels) if keep_masks else bmp_file(16, 0, b"", pixels))


def packed_rows(size, masks, compression=3):
    """The picture as another program packs it by masks, rows from the bottom up, each channel scaled to its bits."""
    def pack(letter):
        value = 0
        for channel, mask in zip(COLORS[letter], masks):
            top = mask >> ((mask & -mask).bit_length() - 1)
            value |= round(channel * top / 255) * (mask & -mask)
        return value.to_bytes(size, "little")

    rows = (b"".join(pack(letter) for letter in row) for row in reversed(ROWS))
    pixels = b"".join(row + bytes(-len(row) % 4) for row in rows)
    return bmp_file(8 * size, compression, struct.pack("<3I", *masks) if compression else b"", pixels)


def check_read(name, reader, tolerance=0):
    read = reader(SEEDS / name).convert("RGB").tobytes()
    assert all(abs(a - b) <= tolerance for a, b in zip(read, rgb.tobytes(), strict=True)), name


def magick_read(path):
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return Image.frombytes("RGB", rgb.size, raw)


rgb = picture("RGB", COLORS.get)
rgba = picture("RGBA", lambda letter: (*COLORS[letter], 128))
indexed = picture("P", list(COLORS).index)
indexed.putpalette([channel for color in COLORS.values() for channel in color])

picture("1", lambda letter: letter == "W").save(SEEDS / "bmp/1.bmp")
indexed.save(SEEDS / "bmp/8.bmp")
rgb.save(SEEDS / "bmp/24.bmp")
rgba.save(SEEDS / "bmp/32.bmp")
magick(rgb, "-type Palette -compress None", "bmp3:bmp/4.bmp")
magick(rgb, "-type Palette -compress RLE", "bmp3:bmp/rle8.bmp")
magick(rgb, "-type Palette -compress None", "bmp2:bmp/core4.bmp")
magick(rgb, "-type TrueColor", "bmp2:bmp/core24.bmp")
magick(rgb, "-type TrueColor", "bmp:bmp/long_header.bmp")
for layout in ("555", "565"):
    magick(rgb, f"-type TrueColor -define bmp:subtype=RGB{layout}", f"bmp:bmp/{layout}.bmp")
    with_short_header(f"bmp/{layout}.bmp", keep_masks=layout == "565")

# Written as most programs write them: no alpha in a fourth byte of 0, or channels placed by masks.
for name, size, masks, compression in [
    ("x32.bmp", 4, (0xFF0000, 0xFF00, 0xFF), 0),
    ("xbgr.bmp", 4, (0xFF000000, 0xFF0000, 0xFF00), 3),
    ("red_low.bmp", 4, (0xFF, 0xFF00, 0xFF0000), 3),
    ("11_11_10.bmp", 4, (0xFFE00000, 0x1FFC00, 0x3FF), 3),
    ("bgr565.bmp", 2, (0x1F, 0x7E0, 0xF800), 3),
]:
    (SEEDS / "bmp" / name).write_bytes(packed_rows(size, masks, compression))
    # ImageMagick takes 2047 in 11 bits for 254.
    check_read(f"bmp/{name}", magick_read, tolerance=int(any(mask.bit_count() > 8 for mask in masks)))
for name in ("x32.bmp", "xbgr.bmp"):
    check_read(f"bmp/{name}", Image.open)

table = b"".join(bytes((b, g, r, 0)) for r, g, b in COLORS.values())
rle4 = bytes.fromhex("0243 0233 0100 0000" "0004 1234 0120 0000" "0400 0110 0001")
(SEEDS / "bmp/rle4.bmp").write_bytes(bmp_file(4, 2, table, rle4, len(COLORS)))
assert Image.open(SEEDS / "bmp/rle4.bmp").convert("RGB").tobytes() == rgb.tobytes()

rgb.save(SEEDS / "tga/24.tga")
rgba.save(SEEDS / "tga/32.tga")
rgb.save(SEEDS / "tga/top_down_named.tga", orientation=1, id_section=b"a name")
rgb.save(SEEDS / "tga/rle.tga", compression="tga_rle")
# Pillow writes no right-to-left file, but reads one.
tga = bytearray((SEEDS / "tga/24.tga").read_bytes())
tga[17] |= 0x10
for row in range(3):
    start = 18 + row * 15
    tga[start:start + 15] = b"".join(tga[start + 3 * x:start + 3 * x + 3] for x in reversed(range(5)))
(SEEDS / "tga/right_to_left.tga").write_bytes(tga)
check_read("tga/right_to_left.tga", Image.open)
indexed.save(SEEDS / "tga/indexed.tga")
magick(rgb, "-type TrueColor -depth 5 -orient TopLeft", "tga:tga/16.tga")
