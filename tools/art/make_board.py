"""Board art: cell, merge marker, shadow, smoke puff, level badge, bin and the three boxes (assets/board/)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_icons  # noqa: E402
from svgkit import INK, WHITE, Svg, circle, ellipse, group, path, polygon, rect, shade, star_points  # noqa: E402

CELL = 180
BOX = 160
GROUND_Y = 146
SHADOW_ALPHA = 0.25


def cell():
    svg = Svg(CELL, CELL)
    svg.add(rect(8, 12, 164, 164, 28, fill=INK, opacity=0.12))
    svg.add(rect(8, 6, 164, 164, 28, fill="#E3BF7C", stroke="#C9A05A", stroke_width=4))
    face = svg.linear([(0, "#F6E3B4"), (0.25, "#FFF6DD"), (1, "#FFF0C8")])
    svg.add(rect(16, 14, 148, 148, 22, fill=face))
    svg.add(rect(16, 14, 148, 14, 7, fill="#E8CD93", opacity=0.7))
    svg.add(ellipse(90, 128, 58, 16, fill="#EBD29A", opacity=0.6))
    svg.add(rect(16, 14, 148, 148, 22, fill="none", stroke=WHITE, stroke_width=3, opacity=0.6))
    svg.save("assets/board/cell.svg")


def selected():
    svg = Svg(CELL, CELL)
    svg.add(rect(10, 10, 160, 160, 30, fill="#FFF3A0", opacity=0.25))
    svg.add(rect(10, 10, 160, 160, 30, fill="none", stroke="#FFE14D", stroke_width=20, opacity=0.35))
    svg.add(rect(10, 10, 160, 160, 30, fill="none", stroke="#FFD23F", stroke_width=9))
    svg.add(rect(10, 10, 160, 160, 30, fill="none", stroke=WHITE, stroke_width=3, opacity=0.9))
    for x, y in ((20, 20), (160, 20), (20, 160), (160, 160)):
        svg.add(polygon(star_points(x, y, 13, 4, 4), fill=WHITE, stroke="#FFC629", stroke_width=2))
    svg.save("assets/board/selected.svg")


def shadow():
    svg = Svg(160, 56)
    soft = svg.radial([(0, INK, 0.45), (0.6, INK, 0.3), (1, INK, 0)])
    svg.add(ellipse(80, 28, 78, 26, fill=soft))
    svg.save("assets/board/shadow.svg")


def smoke():
    svg = Svg(64, 64)
    blobs = [(22, 38, 15), (38, 30, 18), (44, 44, 13), (26, 24, 11)]
    svg.add(group([circle(x, y, r) for x, y, r in blobs], fill="#C9D2E6", stroke="#A9B4CC", stroke_width=3))
    svg.add(group([circle(x - 1, y - 2, r - 2) for x, y, r in blobs], fill=WHITE))
    svg.add(circle(33, 24, 6, fill=WHITE))
    svg.save("assets/board/smoke.svg")


def level_badge():
    svg = Svg(64, 64)
    svg.add(circle(32, 35, 28, fill=INK, opacity=SHADOW_ALPHA))
    face = svg.linear([(0, "#7FA4FF"), (0.5, "#3E6CF7"), (1, "#2A4BC4")])
    svg.add(circle(32, 31, 27, fill=INK))
    svg.add(circle(32, 31, 24, fill=face, stroke=WHITE, stroke_width=4))
    svg.add(ellipse(32, 19, 13, 6, fill=WHITE, opacity=0.35))
    svg.save("assets/board/level_badge.svg")


def bin_():
    svg = Svg(140, 140)
    svg.add(ellipse(70, 132, 44, 7, fill=INK, opacity=SHADOW_ALPHA))
    make_icons.bin_shape(svg, s=1.35, ox=5, oy=6)
    svg.save("assets/board/bin.svg")


LEFT, RIGHT, TOP, DEPTH = 22, 126, 66, 18


def box_planks(svg, front):
    for y in (TOP + 27, TOP + 53):
        svg.add(rect(LEFT + 4, y - 2, RIGHT - LEFT - 8, 4, 2, fill=shade(front, -0.3)))
    for x in (LEFT + 4, RIGHT - 16):
        svg.add(rect(x, TOP + 4, 12, GROUND_Y - TOP - 8, 3, fill=shade(front, -0.15), stroke=shade(front, -0.35),
                     stroke_width=2))
    for x in (LEFT + 10, RIGHT - 10):
        for y in (TOP + 10, GROUND_Y - 10):
            svg.add(circle(x, y, 3, fill="#9AA6C2", stroke=INK, stroke_width=1.5))


def box_ribbon(svg, ribbon):
    mid, lid_y, half = (LEFT + RIGHT) / 2, TOP - DEPTH / 2, DEPTH / 2
    tied = dict(stroke=INK, stroke_width=3)
    svg.add(rect(mid - 10, TOP, 20, GROUND_Y - TOP, 2, fill=ribbon, **tied))
    svg.add(polygon([(mid - 10 + half, lid_y), (mid + 10 + half, lid_y), (mid + 10, TOP), (mid - 10, TOP)],
                    fill=shade(ribbon, 0.2), **tied))
    svg.add(polygon([(LEFT + half + 4, lid_y - 5), (RIGHT + half - 4, lid_y - 5), (RIGHT + half, lid_y + 5),
                     (LEFT + half, lid_y + 5)], fill=shade(ribbon, 0.2), **tied))
    bx, by = mid + half, lid_y - 2
    for dx in (-1, 1):
        svg.add(path(f"M{bx},{by} C{bx + dx * 30},{by - 30} {bx + dx * 40},{by + 4} {bx},{by}", fill=ribbon,
                     stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    svg.add(circle(bx, by, 6, fill=shade(ribbon, -0.1), **tied))


def box_lock(svg, band):
    mid = (LEFT + RIGHT) / 2
    svg.add(rect(LEFT, TOP + 16, RIGHT - LEFT, 10, 2, fill=band, stroke=INK, stroke_width=3))
    svg.add(rect(mid - 12, TOP + 12, 24, 22, 5, fill=band, stroke=INK, stroke_width=3))
    svg.add(circle(mid, TOP + 22, 4, fill=INK))


def box(name, front, ribbon=None, lid_band=None, glow=None, planks=False, star=None):
    """A box in three-quarter view: front, top and right faces, bottom on the ground line."""
    svg = Svg(BOX, BOX)
    if glow:
        svg.add(ellipse(80, 90, 80, 70, fill=svg.radial([(0, WHITE, 0.95), (0.45, glow, 0.6), (1, glow, 0)])))
    svg.add(ellipse(82, GROUND_Y + 2, 62, 8, fill=INK, opacity=0.28))
    top_face = [(LEFT, TOP), (LEFT + DEPTH, TOP - DEPTH), (RIGHT + DEPTH, TOP - DEPTH), (RIGHT, TOP)]
    side_face = [(RIGHT, TOP), (RIGHT + DEPTH, TOP - DEPTH), (RIGHT + DEPTH, GROUND_Y - DEPTH), (RIGHT, GROUND_Y)]
    stroke = dict(stroke=INK, stroke_width=5, stroke_linejoin="round")
    svg.add(polygon(side_face, fill=shade(front, -0.25), **stroke))
    svg.add(polygon(top_face, fill=shade(front, 0.3), **stroke))
    svg.add(rect(LEFT, TOP, RIGHT - LEFT, GROUND_Y - TOP, 6,
                 fill=svg.linear([(0, shade(front, 0.12)), (1, front)]), **stroke))
    if planks:
        box_planks(svg, front)
    if ribbon:
        box_ribbon(svg, ribbon)
    if lid_band:
        box_lock(svg, lid_band)
    if star:
        cy = TOP + (GROUND_Y - TOP) * (0.6 if lid_band else 0.5)
        svg.add(polygon(star_points((LEFT + RIGHT) / 2, cy, 20, 9), fill=star, stroke=INK, stroke_width=3.5,
                        stroke_linejoin="round"))
    svg.add(rect(LEFT + 8, TOP + 6, RIGHT - LEFT - 16, 8, 4, fill=WHITE, opacity=0.35))
    if glow:
        for x, y, r in ((26, 40, 9), (140, 30, 7), (146, 104, 6), (14, 110, 6)):
            svg.add(polygon(star_points(x, y, r, r * 0.3, 4), fill=WHITE, stroke="#FFC629", stroke_width=1.5))
    svg.save(f"assets/board/box_{name}.svg")


def main():
    cell()
    selected()
    shadow()
    smoke()
    level_badge()
    bin_()
    box("free", "#E0A458", planks=True, star="#FFE98A")
    box("shop", "#3E9BFF", ribbon="#FFD23F")
    box("golden", "#F7C531", lid_band="#FF4D5E", glow="#FFC629", star="#FFF3B0")


if __name__ == "__main__":
    main()
