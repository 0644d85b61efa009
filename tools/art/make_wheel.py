"""The wheel of fortune's art (assets/wheel/): the three wheels with their prizes drawn from
data/wheel.json, their stands and hubs, the pointer and the lever."""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (INK, REPO, WHITE, Svg, circle, ellipse, group, line, num, path, polygon,  # noqa: E402
                    polyline, rect, rotate, round_poly, shade, star_points, translate)

SIZE = 660
C = SIZE / 2
RIM = 318
FACE = 268
ICON_RADIUS = 150
ICON_SIZE = 104
LABEL_RADIUS = 228
SHADOW_ALPHA = 0.25

# Per grade: rim metal (light, mid, dark) and the two alternating sector colours.
GRADES = {
    "bronze": (("#F6C79A", "#D08A4E", "#8F5127"), ("#FF9A5A", "#FFE6CC")),
    "silver": (("#FFFFFF", "#C9D1DC", "#7D8AA3"), ("#6FB0FF", "#E4EEFF")),
    "golden": (("#FFF3B0", "#FFC629", "#E08A00"), ("#B45CFF", "#FFF0B8")),
}

ICONS = {
    "boxes": "assets/board/box_golden.svg",
    "money": "assets/ui/icon_coin.svg",
    "premium": "assets/ui/icon_gem.svg",
    "incomeBoost": "assets/ui/icon_income.svg",
    "speedBoost": "assets/ui/icon_speed.svg",
}

# A stroke font for the amounts, in a 10 x 16 box, y down.
GLYPHS = {
    "0": [[(0, 0), (10, 0), (10, 16), (0, 16), (0, 0)]],
    "1": [[(2, 3), (6, 0), (6, 16)]],
    "2": [[(0, 0), (10, 0), (10, 8), (0, 8), (0, 16), (10, 16)]],
    "3": [[(0, 0), (10, 0), (10, 16), (0, 16)], [(3, 8), (10, 8)]],
    "4": [[(0, 0), (0, 9), (10, 9)], [(9, 0), (9, 16)]],
    "5": [[(10, 0), (0, 0), (0, 8), (10, 8), (10, 16), (0, 16)]],
    "x": [[(1, 6), (9, 16)], [(9, 6), (1, 16)]],
}
DOTS = {":": [(3, 4), (3, 12)]}
ADVANCE = {":": 8}
GLYPH_SCALE = 1.9
GLYPH_INK = 13
GLYPH_FILL = 6


def embed(svg, relative, prefix):
    """The body of one of the game's own SVGs, with its gradient ids made unique in svg."""
    with open(os.path.join(REPO, relative), encoding="utf-8") as source:
        text = source.read()
    width = float(re.search(r'width="([\d.]+)"', text).group(1))
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    defs = re.search(r"<defs>(.*?)</defs>", text, re.S)
    if defs:
        svg.defs.append(defs.group(1))
        text = text.replace(defs.group(0), "")
    body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S).replace("</svg>", "").strip()
    # The box's sparkles are lost at the wheel's size and would only fatten the file.
    body = re.sub(r'<polygon [^>]*stroke-width="1.5"/>', "", body)
    return body, width


def label_text(prize):
    amount = prize["amount"]
    if prize["kind"] in ("incomeBoost", "speedBoost"):
        return f"{amount // 60}:{amount % 60:02d}"
    if prize["kind"] == "money":
        return str(amount)
    return "x" + str(amount)


def label(text, clock):
    """The amount in ink-rimmed white strokes, centred on 0,0; a clock after it for hours."""
    widths = [ADVANCE.get(ch, 10) for ch in text]
    gap = 5
    total = sum(widths) + gap * (len(text) - 1) + (22 if clock else 0)
    x = -total / 2
    rims, faces, dots = [], [], []
    for ch, w in zip(text, widths):
        for stroke in GLYPHS.get(ch, []):
            rims.append(polyline([(x + px, py - 8) for px, py in stroke]))
        for px, py in DOTS.get(ch, []):
            dots.append(circle(x + px, py - 8, 2.8, fill=INK))
            dots.append(circle(x + px, py - 8, 1.4, fill=WHITE))
        x += w + gap
    if clock:
        cx = x + 8
        dots.append(circle(cx, 0, 9, fill=WHITE, stroke=INK, stroke_width=2.6))
        dots.append(polyline([(cx, -5), (cx, 0), (cx + 4, 2)], fill="none", stroke=INK, stroke_width=1.8,
                             stroke_linecap="round"))
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    strokes = [group(rims, stroke=INK, stroke_width=GLYPH_INK / GLYPH_SCALE, **common),
               group(rims, stroke=WHITE, stroke_width=GLYPH_FILL / GLYPH_SCALE, **common)]
    return group(strokes + dots, transform=f"scale({num(GLYPH_SCALE)})")


def sector_path(a0, a1, r):
    """A pie slice between two angles measured clockwise from the top."""
    p0 = (C + r * math.sin(math.radians(a0)), C - r * math.cos(math.radians(a0)))
    p1 = (C + r * math.sin(math.radians(a1)), C - r * math.cos(math.radians(a1)))
    return f"M{num(C)},{num(C)} L{num(p0[0])},{num(p0[1])} A{r},{r} 0 0 1 {num(p1[0])},{num(p1[1])} Z"


def wheel(name, prizes):
    metal, sectors = GRADES[name]
    svg = Svg(SIZE, SIZE)
    svg.add(circle(C, C + 10, RIM, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(circle(C, C, RIM - 3, fill=svg.linear([(0, metal[0]), (0.5, metal[1]), (1, metal[2])]), stroke=INK,
                   stroke_width=6))
    svg.add(circle(C, C, FACE + 6, fill=INK))
    # The wheel turns counter-clockwise to pick sector k, so its art runs clockwise from the top.
    for k in range(8):
        svg.add(path(sector_path(45 * k, 45 * k + 45, FACE), fill=sectors[k % 2]))
    spokes = [line(C, C, C + FACE * math.sin(math.radians(45 * k)), C - FACE * math.cos(math.radians(45 * k)))
              for k in range(8)]
    svg.add(group(spokes, stroke=INK, stroke_width=5))
    svg.add(circle(C, C, FACE, fill="none", stroke=INK, stroke_width=5))
    for colour, first in ((WHITE, 1), ("#FFE98A", 0)):
        bulbs = [circle(C + 294 * math.sin(math.radians(22.5 * i + 11.25)),
                        C - 294 * math.cos(math.radians(22.5 * i + 11.25)), 10) for i in range(first, 16, 2)]
        svg.add(group(bulbs, fill=colour, stroke=INK, stroke_width=3))
    for k, prize in enumerate(prizes):
        angle = 45 * k + 22.5
        body, width = embed(svg, ICONS[prize["kind"]], f"k{k}")
        s = ICON_SIZE / width
        a = math.radians(angle)
        ix, iy = C + ICON_RADIUS * math.sin(a), C - ICON_RADIUS * math.cos(a)
        place = f"{translate(ix, iy)} {rotate(angle)} scale({num(s)}) {translate(-width / 2, -width / 2)}"
        svg.add(f'<g transform="{place}">{body}</g>')
        lx, ly = C + LABEL_RADIUS * math.sin(a), C - LABEL_RADIUS * math.cos(a)
        svg.add(group([label(label_text(prize), prize["kind"] == "money")],
                      transform=f"{translate(lx, ly)} {rotate(angle)}"))
    svg.add(ellipse(C - 110, C - 200, 120, 40, fill=WHITE, opacity=0.18, transform=rotate(-35, C - 110, C - 200)))
    svg.save(f"assets/wheel/wheel_{name}.svg")


def stand(name):
    metal, sectors = GRADES[name]
    svg = Svg(560, 400)
    stroke = dict(stroke=INK, stroke_width=6, stroke_linejoin="round")
    base = [(130, 250), (430, 250), (520, 380), (40, 380)]
    svg.add(path(round_poly(base, 18), fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, 10)))
    svg.add(rect(240, 20, 80, 260, 20, fill=svg.linear([(0, metal[1]), (1, metal[2])], x2=1, y2=0), **stroke))
    svg.add(path(round_poly(base, 18), fill=svg.linear([(0, shade(sectors[0], 0.2)), (1, shade(sectors[0], -0.2))]),
                 **stroke))
    svg.add(rect(110, 300, 340, 22, 11, fill=metal[0], stroke=INK, stroke_width=4))
    svg.add(polygon(star_points(280, 346, 22, 10), fill="#FFE98A", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    svg.save(f"assets/wheel/stand_{name}.svg")


def hub(name):
    metal, _ = GRADES[name]
    svg = Svg(140, 140)
    svg.add(circle(70, 76, 58, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(circle(70, 70, 56, fill=svg.linear([(0, metal[0]), (0.5, metal[1]), (1, metal[2])]), stroke=INK,
                   stroke_width=6))
    svg.add(circle(70, 70, 38, fill="none", stroke=shade(metal[2], -0.1), stroke_width=4))
    svg.add(path(round_poly(star_points(70, 72, 26, 12), 3), fill="#FFE98A", stroke=INK, stroke_width=4,
                 stroke_linejoin="round"))
    svg.add(ellipse(52, 46, 14, 7, fill=WHITE, opacity=0.6, transform=rotate(-30, 52, 46)))
    svg.save(f"assets/wheel/hub_{name}.svg")


def pointer():
    svg = Svg(100, 105)
    shape = "M50,100 L14,34 A38,38 0 1 1 86,34 Z"
    svg.add(path(shape, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, 5)))
    svg.add(path(shape, fill=svg.linear([(0, "#FF8A95"), (1, "#E0303F")]), stroke=INK, stroke_width=6,
                 stroke_linejoin="round"))
    svg.add(circle(50, 38, 14, fill=WHITE, stroke=INK, stroke_width=4))
    svg.add(ellipse(34, 22, 10, 5, fill=WHITE, opacity=0.55, transform=rotate(-30, 34, 22)))
    svg.save("assets/wheel/pointer.svg")


def lever():
    svg = Svg(120, 560)
    svg.add(rect(10, 18, 100, 536, 40, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(10, 8, 100, 536, 40, fill="#DDE6F8", stroke=INK, stroke_width=6))
    svg.add(rect(42, 50, 36, 452, 18, fill="#3A4170", stroke=INK, stroke_width=4))
    for y in (130, 250, 370):
        svg.add(polyline([(30, y), (60, y + 22), (90, y)], fill="none", stroke="#7A83A6", stroke_width=6,
                         stroke_linecap="round", stroke_linejoin="round"))
    svg.save("assets/wheel/lever_slot.svg")

    knob = Svg(140, 140)
    knob.add(circle(70, 78, 60, fill=INK, opacity=SHADOW_ALPHA))
    knob.add(circle(70, 70, 58, fill=knob.radial([(0, "#FF9AA4"), (0.6, "#FF4D5E"), (1, "#C22636")], cx=0.38,
                                                  cy=0.32, r=0.7), stroke=INK, stroke_width=6))
    knob.add(ellipse(50, 46, 18, 10, fill=WHITE, opacity=0.6, transform=rotate(-30, 50, 46)))
    knob.save("assets/wheel/lever_knob.svg")


def main():
    with open(os.path.join(REPO, "data", "wheel.json"), encoding="utf-8") as source:
        grades = json.load(source)["grades"]
    for grade in grades:
        name = re.search(r"wheel_(\w+)\.svg", grade["wheel"]).group(1)
        wheel(name, grade["prizes"])
        stand(name)
        hub(name)
    pointer()
    lever()


if __name__ == "__main__":
    main()
