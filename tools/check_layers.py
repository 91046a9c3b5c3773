#!/usr/bin/env python3
"""Fails on an include that points up a layer, and on <windows.h> outside its one header."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STACK = ["framework", "runtime", "graphics", "controls", "forms", "plugin"]

# Each folder, and what it may include besides itself.
ALLOWED = {
    "base": [],
    "companions/abi": ["base"],
    "companions/signal": ["base", "companions/abi"],
    "companions/fontcache": ["base", "companions/abi"],
    "host": ["base", "plugin/abi"],
}
for level, layer in enumerate(STACK):
    ALLOWED[layer] = ["base", "companions/abi", f"resources/layouts/{layer}", *STACK[:level]]
    ALLOWED[f"resources/layouts/{layer}"] = [layer, *ALLOWED[layer]]


def faults(folder, file):
    name = file.relative_to(ROOT).as_posix()
    for number, line in enumerate(file.read_text().splitlines(), 1):
        include = re.match(r'\s*#\s*include\s*([<"])(.+?)[>"]', line)
        if not include:
            continue
        quote, header = include.groups()
        if header.lower() == "windows.h" and name != "base/win32.h":
            yield f"{name}:{number}: include base/win32.h instead of {header}"
        elif quote == '"' and (".." in header or not header.startswith(tuple(f"{f}/" for f in [folder, *ALLOWED[folder]]))):
            yield f"{name}:{number}: {folder} may not include {header}"


def main():
    found = [fault for folder in ALLOWED for file in sorted((ROOT / folder).rglob("*"))
             if file.suffix in (".h", ".cpp") for fault in faults(folder, file)]
    print("\n".join(found) or "Layering is sound.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
