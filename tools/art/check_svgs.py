"""Checks that every game SVG keeps to what the game's rasteriser (nanosvg) draws, and stays small."""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import REPO  # noqa: E402

FOLDERS = ("assets/ui", "assets/board", "assets/units", "assets/backgrounds", "assets/track", "assets/buildings",
           "assets/scenery", "assets/wheel")
MAX_BYTES = 20000
SHAPES = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"}
TAGS = SHAPES | {"svg", "g", "defs", "linearGradient", "radialGradient", "stop"}
PAINT = {"fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap", "opacity", "fill-opacity",
         "stroke-opacity", "transform"}
GEOMETRY = {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "points", "d"}
EXTRA = {
    "svg": {"width", "height", "viewBox"},
    "linearGradient": {"id", "x1", "y1", "x2", "y2", "gradientUnits"},
    "radialGradient": {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits"},
    "stop": {"offset", "stop-color", "stop-opacity"},
}


def problems(file_path):
    found = []
    size = os.path.getsize(file_path)
    if size >= MAX_BYTES:
        found.append(f"{size} bytes, limit {MAX_BYTES}")
    root = ET.parse(file_path).getroot()
    defined = set()
    for node in root.iter():
        tag = node.tag.split("}")[-1]
        if tag not in TAGS:
            found.append(f"element <{tag}>")
            continue
        allowed = PAINT | (GEOMETRY if tag in SHAPES else set()) | EXTRA.get(tag, set())
        if tag == "g":
            allowed = PAINT
        for name in node.attrib:
            if name.split("}")[-1] not in allowed:
                found.append(f"<{tag}> attribute {name}")
        if "id" in node.attrib:
            defined.add(node.attrib["id"])
        for value in node.attrib.values():
            for ref in re.findall(r"url\(#([^)]+)\)", value):
                if ref not in defined:
                    found.append(f"url(#{ref}) used before it is defined")
    view = root.attrib.get("viewBox", "").split()
    if len(view) != 4 or "width" not in root.attrib or "height" not in root.attrib:
        found.append("needs width, height and viewBox")
    elif (float(view[2]), float(view[3])) != (float(root.attrib["width"]), float(root.attrib["height"])):
        found.append("viewBox size differs from width/height")
    return found


def main():
    bad = 0
    count = 0
    for folder in FOLDERS:
        base = os.path.join(REPO, folder)
        for name in sorted(os.listdir(base)):
            if not name.endswith(".svg"):
                continue
            count += 1
            for problem in problems(os.path.join(base, name)):
                print(f"{folder}/{name}: {problem}")
                bad += 1
    print(f"checked {count} SVG files, {bad} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
