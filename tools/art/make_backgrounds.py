"""Backgrounds: game, start menu, the track area with its loop road, the board area (assets/backgrounds/)."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (INK, WHITE, Svg, arc_point, circle, ellipse, group, num, path, polygon,  # noqa: E402
                    rect, star_points)

W = 1080
GRASS = ("#8BDC5A", "#7BD44C", "#5DBB34", "#3F9A2A")
ASPHALT, ASPHALT_EDGE, KERB = "#5C6478", "#474E60", "#F0433A"

# The road's centre line in the track sprite (y down from the track area's top, 540 px tall):
# a rounded rectangle, the same one STYLE.md gives in reference px and world units.
TRACK_H = 540
ROAD = dict(x0=120, y0=85, x1=960, y1=455, r=150)
ROAD_WIDTH = 96
EDGE_LINE = 6


def rounded_rect_path(x0, y0, x1, y1, r):
    return (f"M{x0 + r},{y0} H{x1 - r} A{r},{r} 0 0 1 {x1},{y0 + r} V{y1 - r} A{r},{r} 0 0 1 {x1 - r},{y1} "
            f"H{x0 + r} A{r},{r} 0 0 1 {x0},{y1 - r} V{y0 + r} A{r},{r} 0 0 1 {x0 + r},{y0} Z")


def perimeter_point(s, x0, y0, x1, y1, r):
    """Point and heading (degrees) at distance s along the rounded rectangle, clockwise from its top-left."""
    straight_x, straight_y, quarter = x1 - x0 - 2 * r, y1 - y0 - 2 * r, math.pi * r / 2
    pieces = [
        ("line", (x0 + r, y0), 0, straight_x), ("arc", (x1 - r, y0 + r), -90, quarter),
        ("line", (x1, y0 + r), 90, straight_y), ("arc", (x1 - r, y1 - r), 0, quarter),
        ("line", (x1 - r, y1), 180, straight_x), ("arc", (x0 + r, y1 - r), 90, quarter),
        ("line", (x0, y1 - r), 270, straight_y), ("arc", (x0 + r, y0 + r), 180, quarter),
    ]
    total = sum(p[3] for p in pieces)
    s %= total
    for kind, origin, angle, length in pieces:
        if s <= length:
            if kind == "line":
                a = math.radians(angle)
                return (origin[0] + s * math.cos(a), origin[1] + s * math.sin(a)), angle
            theta = angle + math.degrees(s / r)
            return arc_point(origin[0], origin[1], r, theta), theta + 90
        s -= length
    return (x0 + r, y0), 0


def perimeter_length(x0, y0, x1, y1, r):
    return 2 * (x1 - x0 - 2 * r) + 2 * (y1 - y0 - 2 * r) + 2 * math.pi * r


def bush(x, y, s=1.0):
    blobs = [(-16, 4, 16), (0, -6, 20), (18, 4, 15)]
    out = [ellipse(x, y + 18 * s, 38 * s, 8 * s, fill=INK, opacity=0.18)]
    out.append(group([circle(x + dx * s, y + dy * s, r * s) for dx, dy, r in blobs], fill=GRASS[3], stroke=INK,
                     stroke_width=4))
    out.append(group([circle(x + dx * s, y + dy * s, r * s - 2) for dx, dy, r in blobs], fill=GRASS[2]))
    out.append(group([circle(x + (dx - 4) * s, y + (dy - 5) * s, r * 0.45 * s) for dx, dy, r in blobs], fill=GRASS[0],
                     opacity=0.8))
    return out


def flower(x, y, colour):
    petals = [circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 3.6) for a in (i * math.pi * 2 / 5 for i in range(5))]
    return [group(petals, fill=colour), circle(x, y, 2.6, fill="#FFE066")]


def tufts(rng, count, box, avoid=None):
    out = []
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        out.append(f"M{num(x - 6)},{num(y)} L{num(x - 2)},{num(y - 9)} L{num(x)},{num(y)} "
                   f"L{num(x + 3)},{num(y - 11)} L{num(x + 6)},{num(y)}")
    return path(" ".join(out), fill="none", stroke=GRASS[3], stroke_width=2.5, stroke_linejoin="round",
                stroke_linecap="round", opacity=0.7)


def near_road(x, y, margin=70):
    """True when (x, y) is within margin of the road's centre line."""
    x0, y0, x1, y1, r = ROAD["x0"], ROAD["y0"], ROAD["x1"], ROAD["y1"], ROAD["r"]
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return abs(math.hypot(x - cx, y - cy) - r) < margin


def track():
    svg = Svg(W, TRACK_H)
    rng = random.Random(7)
    svg.add(rect(0, 0, W, TRACK_H, fill=svg.linear([(0, GRASS[0]), (1, GRASS[1])])))
    for i in range(0, W, 120):
        svg.add(rect(i, 0, 60, TRACK_H, fill=WHITE, opacity=0.06))
    svg.add(tufts(rng, 70, (10, 10, W - 10, TRACK_H - 10), near_road))
    box = [ROAD[k] for k in ("x0", "y0", "x1", "y1", "r")]
    d = rounded_rect_path(*box)
    infield = rounded_rect_path(box[0] + 62, box[1] + 62, box[2] - 62, box[3] - 62, box[4] - 62)
    svg.add(path(infield, fill=GRASS[2], opacity=0.25))
    road = dict(fill="none", stroke_linejoin="round")
    svg.add(path(d, stroke=INK, stroke_width=ROAD_WIDTH + 18, opacity=0.2, transform="translate(0,7)", **road))
    svg.add(path(d, stroke=ASPHALT_EDGE, stroke_width=ROAD_WIDTH + 8, **road))
    svg.add(path(d, stroke=WHITE, stroke_width=ROAD_WIDTH, **road))
    svg.add(path(d, stroke=svg.linear([(0, "#656D82"), (1, ASPHALT)]), stroke_width=ROAD_WIDTH - 2 * EDGE_LINE,
                 **road))
    svg.add(kerbs(box))
    svg.add(centre_dashes(box))
    for x, y, s in ((36, 40, 0.9), (1044, 40, 0.9), (36, 505, 0.8), (1046, 505, 0.8)):
        svg.add(bush(x, y, s))
    for x, y in ((230, 190), (850, 190), (230, 350), (850, 350)):
        svg.add(bush(x, y, 0.55))
    for i, (x, y) in enumerate(((18, 140), (60, 300), (1050, 250), (1020, 400), (300, 22), (780, 518), (200, 518),
                                (880, 22), (270, 262), (810, 280), (330, 370), (750, 160))):
        svg.add(flower(x, y, ("#FF6FB5", WHITE, "#FFC629")[i % 3]))
    svg.save("assets/backgrounds/track.svg")


def arc_d(cx, cy, radius, a0, a1):
    p0, p1 = arc_point(cx, cy, radius, a0), arc_point(cx, cy, radius, a1)
    return f"M{num(p0[0])},{num(p0[1])} A{num(radius)},{num(radius)} 0 0 1 {num(p1[0])},{num(p1[1])}"


def kerbs(box):
    """Red and white blocks just outside both edges of the four corners."""
    x0, y0, x1, y1, r = box
    segments = {KERB: [], WHITE: []}
    rims = []
    corners = [((x1 - r, y0 + r), -90), ((x1 - r, y1 - r), 0), ((x0 + r, y1 - r), 90), ((x0 + r, y0 + r), 180)]
    for (cx, cy), start in corners:
        for radius in (r + ROAD_WIDTH / 2 + 10, r - ROAD_WIDTH / 2 - 10):
            for i in range(6):
                segments[KERB if i % 2 == 0 else WHITE].append(arc_d(cx, cy, radius, start + i * 15,
                                                                     start + (i + 1) * 15))
            rims.append(arc_d(cx, cy, radius, start, start + 90))
    out = [path(" ".join(d), fill="none", stroke=colour, stroke_width=12) for colour, d in segments.items()]
    out.append(path(" ".join(rims), fill="none", stroke=INK, stroke_width=2, opacity=0.35))
    return out


def centre_dashes(box, dash=26, gap=24):
    total = perimeter_length(*box)
    count = int(total // (dash + gap))
    step = total / count
    out = []
    for i in range(count):
        (xa, ya), _ = perimeter_point(i * step, *box)
        (xb, yb), _ = perimeter_point(i * step + dash, *box)
        out.append(f"M{num(xa)},{num(ya)} L{num(xb)},{num(yb)}")
    return path(" ".join(out), fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.75)


def board():
    svg = Svg(W, 800)
    rng = random.Random(11)
    svg.add(rect(0, 0, W, 800, fill=svg.linear([(0, "#F7DFA4"), (1, "#EDC97E")])))
    for i in range(-4, 14):
        x = i * 110
        svg.add(polygon([(x, 800), (x + 55, 800), (x + 255, 0), (x + 200, 0)], fill=WHITE, opacity=0.07))
    for _ in range(60):
        x, y = rng.uniform(10, W - 10), rng.uniform(50, 790)
        svg.add(ellipse(x, y, rng.uniform(3, 7), rng.uniform(2, 4), fill="#C9A05A", opacity=0.45))
    scallops = [circle(x, 10, 20) for x in range(0, W + 30, 34)]
    svg.add(group([rect(0, 0, W, 12)] + scallops, fill=INK, opacity=0.12, transform="translate(0,12)"))
    svg.add(group([rect(0, 0, W, 12)] + scallops, fill=GRASS[3]))
    svg.add(group([rect(0, 0, W, 10)] + [circle(x, 8, 17) for x in range(0, W + 30, 34)], fill=GRASS[1]))
    svg.add(rect(0, 790, W, 10, fill="#C9A05A", opacity=0.5))
    svg.save("assets/backgrounds/board.svg")


def cloud(x, y, s, alpha=0.9):
    blobs = [(-40, 8, 26), (-12, -8, 34), (22, -2, 30), (48, 10, 22)]
    out = [ellipse(x + 4 * s, y + 26 * s, 80 * s, 14 * s, fill="#2E86DE", opacity=0.18)]
    out += [circle(x + dx * s, y + dy * s, r * s, fill=WHITE, opacity=alpha) for dx, dy, r in blobs]
    out.append(rect(x - 56 * s, y + 4 * s, 110 * s, 26 * s, 13 * s, fill=WHITE, opacity=alpha))
    return out


def game_bg():
    svg = Svg(W, 1920)
    sky = svg.linear([(0, "#8AD8FF"), (0.3, "#5BB8F5"), (0.8, "#3FA3F0"), (0.83, "#23264A"), (1, "#161A3A")])
    svg.add(rect(0, 0, W, 1920, fill=sky))
    for x, y, s in ((150, 70, 0.8), (560, 40, 0.6), (930, 90, 0.9)):
        svg.add(cloud(x, y, s, 0.55))
    for i in range(7):
        svg.add(circle(80 + i * 160, 1660 - (i % 2) * 60, 50 + (i % 3) * 20, fill=WHITE, opacity=0.05))
    svg.save("assets/backgrounds/game_bg.svg")


def hills(svg, top, colour, edge, bumps, seed):
    rng = random.Random(seed)
    d = f"M0,1920 L0,{top}"
    step = W / bumps
    for i in range(bumps):
        x = (i + 1) * step
        ctrl_y = top - rng.uniform(60, 140)
        d += f" Q{num(x - step / 2)},{num(ctrl_y)} {num(x)},{num(top + rng.uniform(-30, 30))}"
    d += " L1080,1920 Z"
    svg.add(path(d, fill=colour, stroke=edge, stroke_width=6, stroke_linejoin="round"))


def tree(x, y, s):
    return [rect(x - 6 * s, y - 10 * s, 12 * s, 34 * s, 4 * s, fill="#9A5A2A", stroke=INK, stroke_width=4),
            circle(x, y - 30 * s, 30 * s, fill=GRASS[2], stroke=INK, stroke_width=5),
            circle(x - 8 * s, y - 40 * s, 12 * s, fill=GRASS[0], opacity=0.8)]


def start_bg():
    svg = Svg(W, 1920)
    svg.add(rect(0, 0, W, 1920, fill=svg.linear([(0, "#5BB8F5"), (0.6, "#8AD8FF"), (1, "#C8F0FF")])))
    cx, cy = 540, 560
    for i in range(14):
        a0, a1 = math.radians(i * 360 / 14), math.radians(i * 360 / 14 + 10)
        svg.add(polygon([(cx, cy), (cx + 1600 * math.cos(a0), cy + 1600 * math.sin(a0)),
                         (cx + 1600 * math.cos(a1), cy + 1600 * math.sin(a1))], fill=WHITE, opacity=0.12))
    svg.add(circle(cx, cy, 260, fill=svg.radial([(0, "#FFF6C0", 0.9), (1, "#FFF6C0", 0)])))
    for x, y, s in ((160, 220, 1.2), (900, 330, 1.0), (260, 1000, 0.9), (860, 1150, 1.3), (540, 120, 0.7)):
        svg.add(cloud(x, y, s))
    for x, y in ((120, 520), (980, 640), (200, 760), (700, 260)):
        svg.add(polygon(star_points(x, y, 14, 4, 4), fill=WHITE, opacity=0.8))
    hills(svg, 1380, "#9BE36A", "#5DBB34", 4, 1)
    hills(svg, 1500, GRASS[1], GRASS[3], 3, 2)
    for x, y, s in ((120, 1470, 1.1), (950, 1440, 1.0), (820, 1520, 0.8)):
        svg.add(tree(x, y, s))
    hills(svg, 1640, GRASS[2], GRASS[3], 2, 3)
    road = "M-20,1920 C200,1800 420,1780 560,1700 C700,1620 760,1600 1100,1580"
    svg.add(path(road, fill="none", stroke=ASPHALT_EDGE, stroke_width=120, stroke_linecap="round"))
    svg.add(path(road, fill="none", stroke=ASPHALT, stroke_width=104, stroke_linecap="round"))
    svg.add(path(road, fill="none", stroke=WHITE, stroke_width=6, opacity=0.7))
    for x, y in ((60, 1700), (300, 1880), (1000, 1760), (760, 1880)):
        svg.add(flower(x, y, "#FF6FB5"))
        svg.add(flower(x + 26, y + 14, WHITE))
    svg.save("assets/backgrounds/start_bg.svg")


def main():
    track()
    board()
    game_bg()
    start_bg()


if __name__ == "__main__":
    main()
