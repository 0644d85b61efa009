"""Contact sheets of the units and the icons (docs/art/), drawn by the game's own rasteriser.

    python3 tools/art/make_contact_sheets.py [BUILD_DIR]     # default: build

Needs the DrawContactSheet program of the build (cmake --build BUILD_DIR); run it after make_all.py.
"""

import glob
import os
import subprocess
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVELS = 30
SAND = "F7DFA4"
CELL = "FFF6DD"
HEADER_BLUE = "3E8EF7"
FRAME_LEVELS = (1, 7, 13, 19, 25, 30)
POSES = ("idle1", "idle2", "carried", "top")


def sheet(program, out, columns, height, background, entries):
    subprocess.run([program, os.path.join(REPO, "docs", "art", out), str(columns), str(height), background] + entries,
                   check=True)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build")
    program = os.path.join(build, "bench", "DrawContactSheet")
    units = [f"{n}=units/unit_{n:02d}_idle1.svg" for n in range(1, LEVELS + 1)]
    # At their size on the board of the 540x960 window, where neighbours must tell apart, and larger.
    sheet(program, "units_board.png", 10, 80, CELL, units)
    sheet(program, "units.png", 6, 160, SAND, units)
    frames = [f"{n} {pose}=units/unit_{n:02d}_{pose}.svg" for n in FRAME_LEVELS for pose in POSES]
    sheet(program, "unit_frames.png", 4, 120, SAND, frames)
    icons = sorted(os.path.relpath(p, os.path.join(REPO, "assets"))
                   for p in glob.glob(os.path.join(REPO, "assets", "ui", "icon_*.svg")))
    entries = [f"{os.path.basename(p)[5:-4]}={p}" for p in icons] + ["hand=ui/hand.svg"]
    sheet(program, "icons.png", 10, 96, HEADER_BLUE, entries)


if __name__ == "__main__":
    main()
