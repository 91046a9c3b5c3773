#!/usr/bin/python3
"""Has Pillow read the files that dib_files_test.cpp saved in the given folder."""
import pathlib
import sys

from PIL import Image

expected = Image.open(pathlib.Path(__file__).parent / "../codecs/seeds/bmp/24.bmp").tobytes()
files = sorted(pathlib.Path(sys.argv[1]).glob("saved_*"))
wrong = [file.name for file in files if Image.open(file).convert("RGB").tobytes() != expected]
print(f"{len(files)} files read, wrong: {wrong}")
sys.exit(not files or bool(wrong))
