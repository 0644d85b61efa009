"""Title art: the word BRASTELMOOR drawn as stroked letter skeletons, with a tank (assets/ui/logo.svg)."""

import dataclasses
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_units  # noqa: E402
from svgkit import INK, WHITE, Svg, ellipse, group, num, path, polygon, star_points  # noqa: E402

WIDTH, HEIGHT = 900, 480
WORD = "BRASTELMOOR"
STROKE = 24
RIM = 14
GAP = 32
ARCH = 0.00012  # how far the word bows up in the middle, per px squared
WORD_Y = 330
DEEP_INK = "#141733"

# Letter skeletons on a cell 100 units tall, y down: (advance width, path).
GLYPHS = {
    "B": (48, "M0,100 V0 H25 C45,0 45,46 25,46 H0 M0,46 H27 C51,46 51,100 27,100 H0"),
    "R": (48, "M0,100 V0 H25 C47,0 47,50 25,50 H0 M22,50 L46,100"),
    "A": (56, "M0,100 L28,0 L56,100 M12,64 H44"),
    "S": (46, "M43,15 C37,0 4,-2 3,25 C2,50 45,46 45,74 C45,104 6,104 1,85"),
    "T": (52, "M0,0 H52 M26,0 V100"),
    "E": (42, "M42,0 H0 V100 H42 M0,50 H34"),
    "L": (40, "M0,0 V100 H40"),
    "M": (64, "M0,100 V0 L32,62 L64,0 V100"),
    "O": (56, "M28,0 C66,0 66,100 28,100 C-10,100 -10,0 28,0 Z"),
}


def letter_layout():
    """(letter, x of its cell, angle) along a gentle arch, centred on the logo."""
    advances = [GLYPHS[c][0] for c in WORD]
    total = sum(advances) + GAP * (len(WORD) - 1)
    x = -total / 2
    out = []
    for c, w in zip(WORD, advances):
        mid = x + w / 2
        out.append((c, x, mid))
        x += w + GAP
    return out, total


def word(svg, cell_scale):
    layout, total = letter_layout()
    layers = {"shadow": [], "rim": [], "fill": [], "shine": []}
    fill = svg.linear([(0, "#FFF6C0"), (0.45, "#FFC629"), (1, "#FF8A00")])
    for c, x, mid in layout:
        d = GLYPHS[c][1]
        lift = ARCH * (mid * cell_scale) ** 2
        angle = math.degrees(math.atan(2 * ARCH * mid * cell_scale))
        cx = WIDTH / 2 + mid * cell_scale
        place = (f"translate({num(cx)},{num(WORD_Y + lift)}) rotate({num(angle)}) "
                 f"scale({num(cell_scale)}) translate({num(-GLYPHS[c][0] / 2)},-50)")
        common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
        layers["shadow"].append(group([path(d, stroke=DEEP_INK, stroke_width=STROKE + 2 * RIM, **common)],
                                      transform=f"translate(0,{num(10)}) {place}"))
        layers["rim"].append(group([path(d, stroke=INK, stroke_width=STROKE + 2 * RIM, **common)], transform=place))
        layers["fill"].append(group([path(d, stroke=fill, stroke_width=STROKE, **common)], transform=place))
        layers["shine"].append(group([path(d, stroke=WHITE, stroke_width=5, opacity=0.5, **common)],
                                     transform=f"{place} translate(-3,-5)"))
    for name in ("shadow", "rim", "fill", "shine"):
        svg.add(layers[name])
    return total


def burst(svg, cx, cy):
    rays = []
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 5), math.radians(i * 30 + 5)
        rays.append(polygon([(cx, cy), (cx + 330 * math.cos(a0), cy + 200 * math.sin(a0)),
                             (cx + 330 * math.cos(a1), cy + 200 * math.sin(a1))], fill=WHITE, opacity=0.18))
    glow = svg.radial([(0, "#FFF6C0", 0.9), (0.5, "#FFE066", 0.5), (1, "#FFE066", 0)])
    svg.add(ellipse(cx, cy, 300, 190, fill=glow))
    svg.add(rays)


def hero_tank(svg):
    green = make_units.TIERS[0]
    tank = dataclasses.replace(make_units.tank_for(13), light=green[0], main=green[1], dark=green[2],
                               trim=green[3], scale=2.0, antenna=False, smoke_launchers=False)
    parts = make_units.side_tracks(svg, tank) + [make_units.side_body(svg, tank, 0)]
    svg.add(ellipse(450, 222, 150, 14, fill=INK, opacity=0.3))
    svg.add(group(parts, transform="translate(436,216) scale(2)"))
    for x, y, r in ((228, 166, 24), (190, 190, 18), (256, 196, 16)):
        svg.add(ellipse(x, y, r, r * 0.8, fill="#F4F6FA", stroke="#B8C0D4", stroke_width=3))
    for x, y in ((700, 60), (760, 130), (150, 70)):
        svg.add(polygon(star_points(x, y, 18, 6, 4), fill=WHITE, stroke="#FFC629", stroke_width=3))


def main():
    svg = Svg(WIDTH, HEIGHT)
    burst(svg, 450, 160)
    hero_tank(svg)
    _, total = letter_layout()
    word(svg, min(1.0, (WIDTH - 60) / (total + STROKE + 2 * RIM)))
    svg.save("assets/ui/logo.svg")


if __name__ == "__main__":
    main()
