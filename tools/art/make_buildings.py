"""Building cards, 160x160 (assets/buildings/<kind>_<level>.svg): a building plot at level 0, the
building from level 1, with one gold pip per level under it and a richer trim near the top."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import INK, WHITE, Svg, circle, ellipse, line, path, polygon, rect, shade  # noqa: E402

SIZE = 160
OUTLINE = 5
DROP = 6
SHADOW_ALPHA = 0.25
GOLD = "#FFC629"
GROUND_Y = 132
LEVELS = {"garage": 7, "storage": 3, "boosts": 1, "roulette": 3, "mission": 1}


def body(svg, x, y, w, h, colour, r=10):
    """A wall block with its drop shadow and a lighter top."""
    fill = svg.linear([(0, shade(colour, 0.25)), (1, shade(colour, -0.15))])
    return [rect(x, y + DROP, w, h, r, fill=INK, opacity=SHADOW_ALPHA),
            rect(x, y, w, h, r, fill=fill, stroke=INK, stroke_width=OUTLINE)]


def roof(svg, points, colour):
    fill = svg.linear([(0, shade(colour, 0.2)), (1, shade(colour, -0.2))])
    return polygon(points, fill=fill, stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round")


def ground():
    return ellipse(80, GROUND_Y + 8, 70, 12, fill=INK, opacity=SHADOW_ALPHA)


def pips(level):
    """One gold pip per level under the building, centred."""
    gap = 16
    left = 80 - gap * (level - 1) / 2
    return [circle(left + gap * i, GROUND_Y + 16, 6, fill=GOLD, stroke=INK, stroke_width=3) for i in range(level)]


def flag(x, y, colour):
    return [line(x, y, x, y - 30, stroke=INK, stroke_width=4, stroke_linecap="round"),
            polygon([(x, y - 30), (x + 22, y - 24), (x, y - 17)], fill=colour, stroke=INK, stroke_width=3,
                    stroke_linejoin="round")]


def garage(svg, level):
    wide = 10 + 4 * min(level, 4)
    trim = GOLD if level >= 6 else "#F0433A"
    parts = body(svg, 80 - 50 - wide / 2, 64, 100 + wide, 68, "#DDE6F8", 8)
    parts.append(roof(svg, [(80 - 58 - wide / 2, 68), (80, 34), (80 + 58 + wide / 2, 68)], trim))
    doors = 1 if level < 3 else 2
    for d in range(doors):
        cx = 80 if doors == 1 else 80 + (d - 0.5) * 50
        parts.append(rect(cx - 22, 84, 44, 48, 4, fill="#7D8AA3", stroke=INK, stroke_width=4))
        parts += [line(cx - 18, 94 + 9 * k, cx + 18, 94 + 9 * k, stroke=INK, stroke_width=3) for k in range(4)]
    if level >= 5:
        parts += flag(80, 40, "#3E9BFF")
    return parts


def storage(svg, level):
    parts = body(svg, 28, 66, 104, 66, "#E0A458", 8)
    parts.append(roof(svg, [(20, 70), (80, 30), (140, 70)], "#B45CFF" if level < 3 else GOLD))
    parts.append(rect(62, 88, 36, 44, 4, fill="#B38346", stroke=INK, stroke_width=4))
    parts.append(line(62, 88, 98, 132, stroke=INK, stroke_width=3))
    parts.append(line(98, 88, 62, 132, stroke=INK, stroke_width=3))
    for k in range(level - 1):
        parts += body(svg, 104 - 30 * k, 110, 22, 22, "#F0B865", 3)
    return parts


def boosts(svg, level):
    parts = body(svg, 34, 58, 92, 74, "#FF9A1F", 12)
    parts.append(roof(svg, [(28, 62), (132, 62), (120, 42), (40, 42)], "#3E9BFF"))
    bolt = [(86, 70), (64, 100), (80, 100), (72, 124), (98, 92), (82, 92), (92, 70)]
    parts.append(polygon(bolt, fill="#FFE98A", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    return parts


WHEEL_RIMS = {1: "#C98A4B", 2: "#C9D3E0", 3: GOLD}


def roulette(svg, level):
    parts = [polygon([(80, 76), (52, 132), (108, 132)], fill="#7D8AA3", stroke=INK, stroke_width=OUTLINE,
                     stroke_linejoin="round")]
    parts.append(circle(80, 64 + DROP, 44, fill=INK, opacity=SHADOW_ALPHA))
    parts.append(circle(80, 64, 44, fill=WHEEL_RIMS[level], stroke=INK, stroke_width=OUTLINE))
    colours = ["#FF4D5E", "#FFFFFF", "#3E9BFF", "#FFFFFF", "#4DC94A", "#FFFFFF", "#B45CFF", "#FFFFFF"]
    for i, colour in enumerate(colours):
        a0, a1 = math.radians(45 * i), math.radians(45 * (i + 1))
        p0 = (80 + 34 * math.cos(a0), 64 + 34 * math.sin(a0))
        p1 = (80 + 34 * math.cos(a1), 64 + 34 * math.sin(a1))
        parts.append(path(f"M80,64L{p0[0]:.1f},{p0[1]:.1f}A34,34 0 0 1 {p1[0]:.1f},{p1[1]:.1f}Z", fill=colour,
                          stroke=INK, stroke_width=2))
    parts.append(circle(80, 64, 8, fill=WHEEL_RIMS[level], stroke=INK, stroke_width=4))
    parts.append(polygon([(80, 14), (72, 26), (88, 26)], fill="#FF4D5E", stroke=INK, stroke_width=3))
    return parts


def mission(svg, level):
    parts = body(svg, 40, 70, 80, 62, "#7BD44C", 8)
    parts += body(svg, 60, 40, 40, 34, "#5DBB34", 6)
    parts.append(rect(68, 48, 24, 14, 3, fill="#8AD8FF", stroke=INK, stroke_width=3))
    parts.append(rect(68, 100, 24, 32, 4, fill="#3F9A2A", stroke=INK, stroke_width=4))
    parts += flag(80, 40, "#FF4D5E")
    return parts


def rating(svg):
    parts = body(svg, 30, 80, 100, 52, "#FFE98A", 6)
    parts.append(roof(svg, [(24, 84), (80, 56), (136, 84)], GOLD))
    parts += [rect(42 + 22 * k, 92, 10, 40, 2, fill=WHITE, stroke=INK, stroke_width=3) for k in range(4)]
    cup = [(64, 22), (96, 22), (92, 40), (84, 46), (84, 52), (76, 52), (76, 46), (68, 40)]
    parts.append(polygon(cup, fill=GOLD, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    return parts


def plot(svg):
    """Nothing built yet: a sand plot with pegs, a plank and a cone."""
    parts = [rect(22, 96 + DROP, 116, 40, 14, fill=INK, opacity=SHADOW_ALPHA),
             rect(22, 96, 116, 40, 14, fill="#F7DFA4", stroke=INK, stroke_width=OUTLINE)]
    parts += [rect(x, 80, 8, 28, 2, fill="#B38346", stroke=INK, stroke_width=3) for x in (34, 118)]
    parts.append(rect(30, 84, 100, 10, 3, fill="#E0A458", stroke=INK, stroke_width=3))
    parts.append(polygon([(80, 94), (68, 126), (92, 126)], fill="#FF9A1F", stroke=INK, stroke_width=4,
                         stroke_linejoin="round"))
    parts.append(rect(72, 106, 16, 6, 1, fill=WHITE))
    return parts


DRAW = {"garage": garage, "storage": storage, "boosts": boosts, "roulette": roulette, "mission": mission}


def main():
    for kind, top in LEVELS.items():
        for level in range(top + 1):
            svg = Svg(SIZE, SIZE)
            svg.add(ground())
            svg.add(plot(svg) if level == 0 else DRAW[kind](svg, level))
            if level:
                svg.add(pips(level))
            svg.save(f"assets/buildings/{kind}_{level}.svg")
    svg = Svg(SIZE, SIZE)
    svg.add(ground(), rating(svg))
    svg.save("assets/buildings/rating.svg")


if __name__ == "__main__":
    main()
