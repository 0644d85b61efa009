"""Interface icons, 96x96 (assets/ui/icon_*.svg), and the tutorial hand."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (INK, WHITE, Svg, arc_point, circle, ellipse, group, line, num, path,  # noqa: E402
                    polygon, rect, rotate, round_poly, shade, star_points, translate)

SIZE = 96
OUTLINE = 5
DROP = 5
SHADOW_ALPHA = 0.25
GOLD = ("#FFF3B0", "#FFC629", "#E08A00")
GLYPH_SHADE = "#DCE1EA"


def stroke_pair(d, colour, width, outline=OUTLINE):
    """A thick line with an ink rim: the ink stroke under a narrower coloured one."""
    rim = path(d, fill="none", stroke=INK, stroke_width=width + 2 * outline, stroke_linecap="round",
               stroke_linejoin="round")
    top = path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round")
    return rim, top


def stroke_shadow(d, width, outline=OUTLINE):
    return path(d, fill="none", stroke=INK, stroke_width=width + 2 * outline, stroke_linecap="round",
                stroke_linejoin="round", opacity=SHADOW_ALPHA, transform=translate(0, DROP))


def drop(shape_maker):
    """The flat shadow of one shape: the same shape in ink, lower, translucent."""
    return group([shape_maker(INK)], transform=translate(0, DROP), opacity=SHADOW_ALPHA)


def gloss(cx, cy, rx, ry, angle=-30):
    return ellipse(cx, cy, rx, ry, fill=WHITE, opacity=0.6, transform=rotate(angle, cx, cy))


def vertical(svg, light, mid, dark):
    return svg.linear([(0, light), (0.5, mid), (1, dark)])


def icon_coin(svg):
    svg.add(circle(48, 48 + DROP, 40, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(circle(48, 48, 38, fill=vertical(svg, *GOLD), stroke=INK, stroke_width=OUTLINE))
    svg.add(circle(48, 48, 28, fill="none", stroke="#E08A00", stroke_width=4))
    star = round_poly(star_points(48, 50, 17, 7.5), 2)
    svg.add(path(star, fill="#FFF3B0", stroke="#D07A00", stroke_width=3, stroke_linejoin="round"))
    svg.add(gloss(34, 30, 9, 5))


def icon_gem(svg):
    outer = [(12, 36), (30, 15), (66, 15), (84, 36), (48, 84)]
    svg.add(polygon(outer, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    facets = [
        ([(30, 15), (66, 15), (58, 36), (38, 36)], "#E9C8FF"),
        ([(12, 36), (30, 15), (38, 36)], "#CC90FF"),
        ([(66, 15), (84, 36), (58, 36)], "#9A45E8"),
        ([(12, 36), (38, 36), (48, 84)], "#B45CFF"),
        ([(38, 36), (58, 36), (48, 84)], "#CC90FF"),
        ([(58, 36), (84, 36), (48, 84)], "#7A2BD6"),
    ]
    for points, colour in facets:
        svg.add(polygon(points, fill=colour, stroke="#8A3FE0", stroke_width=1.5, stroke_linejoin="round"))
    svg.add(polygon(outer, fill="none", stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"))
    svg.add(polygon(star_points(32, 26, 7, 2.2, 4), fill=WHITE))


def icon_star(svg):
    star = round_poly(star_points(48, 52, 42, 20), 6)
    svg.add(path(star, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(star, fill=vertical(svg, "#FFF0A0", "#FFD23F", "#F0A000"), stroke=INK,
                 stroke_width=OUTLINE, stroke_linejoin="round"))
    svg.add(path(round_poly(star_points(48, 52, 26, 12.5), 3), fill="#FFE680", opacity=0.8))
    svg.add(gloss(36, 36, 7, 4))


def gear_path(cx, cy, r_out, r_in, teeth):
    points = []
    step = 360 / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.3, r_in), (-0.17, r_out), (0.17, r_out), (0.3, r_in)):
            points.append(arc_point(cx, cy, r, a + da * step))
    return round_poly(points, 3)


def icon_gear(svg):
    d = gear_path(48, 48, 42, 32, 8)
    svg.add(path(d, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(d, fill=vertical(svg, WHITE, "#EEF2FA", "#C9D2E6"), stroke=INK, stroke_width=OUTLINE,
                 stroke_linejoin="round"))
    svg.add(circle(48, 48, 14, fill="#8E9CC4", stroke=INK, stroke_width=OUTLINE))
    svg.add(circle(48, 48, 22, fill="none", stroke="#C9D2E6", stroke_width=3))


SPEAKER = [(10, 36), (28, 36), (48, 18), (48, 78), (28, 60), (10, 60)]


def speaker(svg):
    d = round_poly(SPEAKER, 4)
    svg.add(path(d, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(d, fill=vertical(svg, WHITE, "#F1F3F8", GLYPH_SHADE), stroke=INK, stroke_width=OUTLINE,
                 stroke_linejoin="round"))


def icon_sound(svg):
    waves = ["M60,34 Q68,48 60,62", "M72,24 Q86,48 72,72"]
    for d in waves:
        svg.add(stroke_shadow(d, 7))
    speaker(svg)
    for d in waves:
        svg.add(stroke_pair(d, WHITE, 7))


def icon_sound_off(svg):
    cross = ["M60,36 L84,60", "M84,36 L60,60"]
    for d in cross:
        svg.add(stroke_shadow(d, 8))
    speaker(svg)
    for d in cross:
        svg.add(stroke_pair(d, "#FF4D5E", 8))


def icon_music(svg):
    beam = [(36, 20), (80, 10), (80, 26), (36, 36)]

    def note(colour, fill2=None):
        return [
            polygon(beam, fill=colour, stroke=INK if fill2 else colour, stroke_width=OUTLINE,
                    stroke_linejoin="round"),
            rect(31, 24, 9, 50, 3, fill=colour),
            rect(75, 14, 9, 50, 3, fill=colour),
            ellipse(26, 74, 14, 10, fill=fill2 or colour, stroke=INK if fill2 else colour,
                    stroke_width=OUTLINE, transform=rotate(-20, 26, 74)),
            ellipse(70, 64, 14, 10, fill=fill2 or colour, stroke=INK if fill2 else colour,
                    stroke_width=OUTLINE, transform=rotate(-20, 70, 64)),
        ]

    svg.add(group(note(INK), transform=translate(0, DROP), opacity=SHADOW_ALPHA))
    svg.add(rect(28.5, 21, 14, 56, 5, fill=INK))
    svg.add(rect(72.5, 11, 14, 56, 5, fill=INK))
    svg.add(note(WHITE, WHITE))
    svg.add(rect(31, 30, 9, 44, 3, fill=WHITE))
    svg.add(rect(75, 20, 9, 44, 3, fill=WHITE))


def icon_bell(svg):
    d = ("M48,10 C62,10 70,22 70,38 L70,54 C70,62 80,66 82,72 L14,72 C16,66 26,62 26,54 L26,38 "
         "C26,22 34,10 48,10 Z")
    svg.add(path(d, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(circle(48, 78, 10, fill="#E08A00", stroke=INK, stroke_width=OUTLINE))
    svg.add(path(d, fill=vertical(svg, *GOLD), stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"))
    svg.add(rect(12, 66, 72, 10, 5, fill="#E08A00", stroke=INK, stroke_width=4))
    svg.add(circle(48, 8, 5, fill="#FFC629", stroke=INK, stroke_width=4))
    svg.add(path("M36,24 C34,30 34,40 34,48", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
                 opacity=0.7))


def glyph_strokes(svg, strokes, width, colour=WHITE):
    for d in strokes:
        svg.add(stroke_shadow(d, width))
    for d in strokes:
        svg.add(path(d, fill="none", stroke=INK, stroke_width=width + 2 * OUTLINE, stroke_linecap="round",
                     stroke_linejoin="round"))
    for d in strokes:
        svg.add(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round"))


def icon_close(svg):
    glyph_strokes(svg, ["M24,24 L72,72", "M72,24 L24,72"], 14)


def icon_plus(svg):
    glyph_strokes(svg, ["M48,18 L48,78", "M18,48 L78,48"], 16)


def icon_check(svg):
    glyph_strokes(svg, ["M20,50 L40,70 L76,28"], 15)


def icon_info(svg):
    shapes = [lambda c: circle(48, 20, 11, fill=c), lambda c: rect(38, 38, 20, 46, 8, fill=c)]
    for shape in shapes:
        svg.add(drop(shape))
    svg.add(circle(48, 20, 11, fill=WHITE, stroke=INK, stroke_width=OUTLINE))
    svg.add(rect(38, 38, 20, 46, 8, fill=WHITE, stroke=INK, stroke_width=OUTLINE))
    svg.add(rect(32, 74, 32, 12, 6, fill=WHITE, stroke=INK, stroke_width=4))
    svg.add(rect(34, 76, 28, 8, 4, fill=WHITE))
    svg.add(rect(41, 40, 14, 42, 6, fill=WHITE))


def icon_globe(svg):
    svg.add(circle(48, 48 + DROP, 40, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(circle(48, 48, 38, fill=vertical(svg, "#8FD4FF", "#4FB3FF", "#2E86DE")))
    land = ["M22,30 C30,22 42,24 44,32 C46,40 36,42 34,50 C32,58 22,58 18,50 C14,42 16,36 22,30 Z",
            "M56,52 C62,46 74,48 78,56 C80,64 72,74 64,76 C58,74 60,66 56,62 C52,58 52,56 56,52 Z",
            "M56,18 C62,16 70,20 72,26 C66,28 60,26 56,18 Z"]
    for d in land:
        svg.add(path(d, fill="#6FD65A", stroke="#3F9A2A", stroke_width=2))
    svg.add(ellipse(48, 48, 16, 38, fill="none", stroke=WHITE, stroke_width=3, opacity=0.7))
    svg.add(line(10, 48, 86, 48, stroke=WHITE, stroke_width=3, opacity=0.7))
    svg.add(path("M16,30 Q48,40 80,30 M16,66 Q48,56 80,66", fill="none", stroke=WHITE, stroke_width=3,
                 opacity=0.6))
    svg.add(circle(48, 48, 38, fill="none", stroke=INK, stroke_width=OUTLINE))
    svg.add(gloss(32, 28, 10, 5))


def icon_play(svg):
    d = round_poly([(26, 14), (82, 48), (26, 82)], 9)
    svg.add(path(d, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(d, fill=vertical(svg, WHITE, "#F4F6FA", GLYPH_SHADE), stroke=INK, stroke_width=OUTLINE,
                 stroke_linejoin="round"))


def icon_restart(svg):
    cx, cy, r = 48, 52, 27
    start, end = arc_point(cx, cy, r, -10), arc_point(cx, cy, r, 265)
    d = f"M{num(start[0])},{num(start[1])} A{r},{r} 0 1 1 {num(end[0])},{num(end[1])}"
    top = cy - r
    head = round_poly([(cx + 20, top), (cx - 2, top - 17), (cx - 2, top + 17)], 3)
    svg.add(stroke_shadow(d, 12))
    svg.add(path(head, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(d, fill="none", stroke=INK, stroke_width=12 + 2 * OUTLINE, stroke_linecap="round"))
    svg.add(path(head, fill=WHITE, stroke=INK, stroke_width=OUTLINE * 2, stroke_linejoin="round"))
    svg.add(path(d, fill="none", stroke=WHITE, stroke_width=12, stroke_linecap="round"))
    svg.add(path(head, fill=WHITE))


def icon_lock(svg):
    shackle = "M30,46 L30,32 C30,8 66,8 66,32 L66,46"
    svg.add(stroke_pair(shackle, "#C9D2E6", 9))
    svg.add(rect(16, 42 + DROP, 64, 46, 12, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(16, 42, 64, 46, 12, fill=vertical(svg, *GOLD), stroke=INK, stroke_width=OUTLINE))
    svg.add(rect(24, 48, 48, 8, 4, fill=WHITE, opacity=0.5))
    svg.add(circle(48, 62, 7, fill=INK))
    svg.add(polygon([(44, 64), (52, 64), (54, 78), (42, 78)], fill=INK))


def icon_video(svg):
    svg.add(rect(8, 18 + DROP, 80, 60, 14, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(8, 18, 80, 60, 14, fill=vertical(svg, "#FF8A94", "#FF4D5E", "#D92C3E"), stroke=INK,
                 stroke_width=OUTLINE))
    svg.add(rect(16, 24, 64, 12, 6, fill=WHITE, opacity=0.35))
    svg.add(path(round_poly([(38, 32), (64, 48), (38, 64)], 4), fill=WHITE, stroke=INK, stroke_width=4,
                 stroke_linejoin="round"))


def icon_cart(svg):
    basket = round_poly([(22, 26), (86, 26), (76, 60), (32, 60)], 5)
    handle = "M8,16 L20,16 L32,66 L76,66"
    svg.add(stroke_shadow(handle, 6))
    svg.add(path(basket, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(basket, fill=vertical(svg, "#8FC8FF", "#3E9BFF", "#2C6FD6"), stroke=INK,
                 stroke_width=OUTLINE, stroke_linejoin="round"))
    for x in (40, 54, 68):
        svg.add(line(x, 32, x - 2, 54, stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7))
    svg.add(stroke_pair(handle, "#C9D2E6", 6))
    for x in (38, 70):
        svg.add(circle(x, 78, 9, fill="#5A6478", stroke=INK, stroke_width=OUTLINE))
        svg.add(circle(x, 78, 3, fill=WHITE))


def icon_buildings(svg):
    svg.add(rect(12, 14 + DROP, 38, 74, 6, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(50, 48 + DROP, 36, 40, 4, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(12, 14, 38, 74, 6, fill=vertical(svg, "#A9C8FF", "#7FA8E8", "#5A84CC"), stroke=INK,
                 stroke_width=OUTLINE))
    for row in range(4):
        for col in range(2):
            svg.add(rect(19 + col * 14, 22 + row * 15, 9, 9, 2, fill="#FFE98A", stroke=INK, stroke_width=2))
    svg.add(polygon([(46, 50), (68, 28), (90, 50)], fill="#F0433A", stroke=INK, stroke_width=OUTLINE,
                    stroke_linejoin="round"))
    svg.add(rect(50, 48, 36, 40, 4, fill=vertical(svg, "#FFD08A", "#FF9A1F", "#E07800"), stroke=INK,
                 stroke_width=OUTLINE))
    svg.add(rect(62, 64, 12, 24, 3, fill="#8A4B1F", stroke=INK, stroke_width=3))
    svg.add(rect(8, 84, 82, 6, 3, fill="#5DBB34", stroke=INK, stroke_width=3))


def icon_missions(svg):
    svg.add(rect(16, 12 + DROP, 64, 78, 10, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(16, 12, 64, 78, 10, fill=vertical(svg, "#E7AE6E", "#C98A4B", "#A86A30"), stroke=INK,
                 stroke_width=OUTLINE))
    svg.add(rect(24, 22, 48, 60, 4, fill=WHITE, stroke=INK, stroke_width=3))
    svg.add(rect(34, 6, 28, 14, 5, fill="#C9D2E6", stroke=INK, stroke_width=4))
    for i, done in enumerate((True, True, False)):
        y = 36 + i * 16
        mark = "#4DC94A" if done else "#C9D2E6"
        svg.add(rect(29, y - 5, 10, 10, 2, fill=mark, stroke=INK, stroke_width=2))
        svg.add(rect(44, y - 2.5, 22, 5, 2.5, fill="#9AA6C2"))
    svg.add(path("M30,36 l3,3 l6,-7 M30,52 l3,3 l6,-7", fill="none", stroke=WHITE, stroke_width=2.5,
                 stroke_linecap="round", stroke_linejoin="round"))


WHEEL_COLOURS = ["#FF4D5E", "#FFC629", "#4DC94A", "#3E9BFF", "#B45CFF", "#FF9A1F", "#4DD4E8", "#FF6FB5"]


def wheel(svg, cx, cy, r, outline=OUTLINE):
    svg.add(circle(cx, cy + DROP, r + 2, fill=INK, opacity=SHADOW_ALPHA))
    n = len(WHEEL_COLOURS)
    for i, colour in enumerate(WHEEL_COLOURS):
        a0, a1 = -90 + i * 360 / n, -90 + (i + 1) * 360 / n
        p0, p1 = arc_point(cx, cy, r, a0), arc_point(cx, cy, r, a1)
        d = f"M{cx},{cy} L{num(p0[0])},{num(p0[1])} A{r},{r} 0 0 1 {num(p1[0])},{num(p1[1])} Z"
        svg.add(path(d, fill=colour))
    svg.add(circle(cx, cy, r * 0.55, fill=WHITE, opacity=0.18))
    svg.add(circle(cx, cy, r - 3, fill="none", stroke=WHITE, stroke_width=3, opacity=0.8))
    svg.add(circle(cx, cy, r, fill="none", stroke=INK, stroke_width=outline))
    svg.add(circle(cx, cy, r * 0.2, fill=vertical(svg, *GOLD), stroke=INK, stroke_width=4))


def icon_wheel(svg):
    wheel(svg, 48, 52, 38)
    svg.add(path(round_poly([(38, 6), (58, 6), (48, 24)], 3), fill="#FF4D5E", stroke=INK, stroke_width=4,
                 stroke_linejoin="round"))


def icon_garage(svg):
    svg.add(rect(12, 40 + DROP, 72, 48, 4, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(14, 40, 68, 48, 4, fill=vertical(svg, "#FFF0C8", "#F7DFA4", "#E3BF7C"), stroke=INK,
                 stroke_width=OUTLINE))
    roof = round_poly([(6, 46), (48, 12), (90, 46)], 5)
    svg.add(path(roof, fill=vertical(svg, "#FF8A7A", "#F0433A", "#C42A22"), stroke=INK, stroke_width=OUTLINE,
                 stroke_linejoin="round"))
    svg.add(rect(26, 54, 44, 34, 3, fill="#9AA6C2", stroke=INK, stroke_width=4))
    for y in (61, 68, 75, 82):
        svg.add(line(28, y, 68, y, stroke="#6E7A98", stroke_width=2.5))
    svg.add(circle(48, 33, 6, fill="#FFE98A", stroke=INK, stroke_width=3))


def crate(svg, x, y, s, colour="#E0A458"):
    svg.add(rect(x, y + DROP, s, s, 4, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(x, y, s, s, 4, fill=vertical(svg, shade(colour, 0.25), colour, shade(colour, -0.2)),
                 stroke=INK, stroke_width=4))
    inset = s * 0.16
    svg.add(rect(x + inset, y + inset, s - 2 * inset, s - 2 * inset, 2, fill="none", stroke=shade(colour, -0.35),
                 stroke_width=3))
    svg.add(line(x + inset, y + s - inset, x + s - inset, y + inset, stroke=shade(colour, -0.35), stroke_width=4))


def icon_storage(svg):
    crate(svg, 10, 52, 36)
    crate(svg, 50, 52, 36)
    crate(svg, 30, 16, 36, "#F0B865")


def icon_income(svg):
    """Income: a coin with a rising arrow, so that it never reads as plain money."""
    cx, cy, r = 40, 54, 32
    svg.add(circle(cx, cy + DROP, r + 2, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(circle(cx, cy, r, fill=vertical(svg, *GOLD), stroke=INK, stroke_width=OUTLINE))
    svg.add(circle(cx, cy, r - 9, fill="none", stroke="#E08A00", stroke_width=3.5))
    svg.add(path(round_poly(star_points(cx, cy + 2, 14, 6), 2), fill="#FFF3B0", stroke="#D07A00", stroke_width=3,
                 stroke_linejoin="round"))
    svg.add(gloss(cx - 12, cy - 15, 7, 4))
    arrow = round_poly([(71, 5), (93, 34), (80, 34), (80, 70), (62, 70), (62, 34), (49, 34)], 2.5)
    svg.add(path(arrow, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(arrow, fill=vertical(svg, "#A6F0A0", "#4DC94A", "#2E9A2B"), stroke=INK, stroke_width=OUTLINE,
                 stroke_linejoin="round"))
    svg.add(line(71, 17, 71, 28, stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6))


def icon_speed(svg):
    cx, cy, r = 48, 64, 40
    dial = f"M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy} Z"
    svg.add(path(dial, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(path(dial, fill=WHITE, stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"))
    bands = [(180, 240, "#4DC94A"), (240, 300, "#FFC629"), (300, 360, "#FF4D5E")]
    for a0, a1, colour in bands:
        p0, p1 = arc_point(cx, cy, 30, a0 + 2), arc_point(cx, cy, 30, a1 - 2)
        svg.add(path(f"M{num(p0[0])},{num(p0[1])} A30,30 0 0 1 {num(p1[0])},{num(p1[1])}", fill="none",
                     stroke=colour, stroke_width=9))
    tip = arc_point(cx, cy, 30, 318)
    svg.add(line(cx, cy, tip[0], tip[1], stroke=INK, stroke_width=9, stroke_linecap="round"))
    svg.add(line(cx, cy, tip[0], tip[1], stroke="#FF4D5E", stroke_width=4, stroke_linecap="round"))
    svg.add(circle(cx, cy, 8, fill=INK))
    svg.add(rect(20, 70, 56, 14, 7, fill="#3E8EF7", stroke=INK, stroke_width=4))


def icon_trophy(svg):
    bowl = "M24,12 L72,12 L72,34 C72,54 60,62 48,62 C36,62 24,54 24,34 Z"
    handles = ["M26,22 C8,20 10,48 30,46", "M70,22 C88,20 86,48 66,46"]
    svg.add(path(bowl, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP)))
    svg.add(rect(24, 74 + DROP, 48, 16, 4, fill=INK, opacity=SHADOW_ALPHA))
    for d in handles:
        svg.add(stroke_pair(d, "#FFC629", 6))
    svg.add(rect(40, 58, 16, 18, 3, fill="#E08A00", stroke=INK, stroke_width=4))
    svg.add(rect(24, 72, 48, 16, 4, fill=vertical(svg, "#C07A30", "#A0601F", "#7A4510"), stroke=INK,
                 stroke_width=OUTLINE))
    svg.add(path(bowl, fill=vertical(svg, *GOLD), stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"))
    svg.add(path(round_poly(star_points(48, 35, 13, 6), 2), fill="#FFF3B0", stroke="#D07A00", stroke_width=2.5))
    svg.add(path("M32,18 C32,30 33,40 37,48", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
                 opacity=0.65))


def bin_shape(svg, s=1.0, ox=0, oy=0):
    def sx(x):
        return ox + x * s

    def sy(y):
        return oy + y * s

    body = round_poly([(sx(22), sy(30)), (sx(74), sy(30)), (sx(68), sy(88)), (sx(28), sy(88))], 6 * s)
    svg.add(path(body, fill=INK, opacity=SHADOW_ALPHA, transform=translate(0, DROP * s)))
    svg.add(path(body, fill=vertical(svg, "#C3D0EA", "#8FA3C7", "#6A7FA8"), stroke=INK,
                 stroke_width=OUTLINE * s, stroke_linejoin="round"))
    for x in (36, 48, 60):
        svg.add(line(sx(x), sy(40), sx(x + (x - 48) * 0.12), sy(80), stroke="#5A6C94", stroke_width=4 * s,
                     stroke_linecap="round"))
    svg.add(rect(sx(38), sy(8), 20 * s, 14 * s, 6 * s, fill="#6A7FA8", stroke=INK, stroke_width=4 * s))
    svg.add(rect(sx(14), sy(18), 68 * s, 14 * s, 7 * s, fill=vertical(svg, "#D6E0F4", "#A9B8DA", "#7D90B8"),
                 stroke=INK, stroke_width=OUTLINE * s))


def icon_bin(svg):
    bin_shape(svg)


def icon_tank(svg):
    svg.add(ellipse(48, 84, 38, 6, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(52, 34, 38, 9, 4, fill="#3E8E2E", stroke=INK, stroke_width=4))
    svg.add(rect(10, 58, 76, 24, 12, fill="#3B3F55", stroke=INK, stroke_width=OUTLINE))
    for x in (24, 40, 56, 72):
        svg.add(circle(x, 70, 7, fill="#9AA3BC", stroke=INK, stroke_width=2.5))
    hull = round_poly([(8, 60), (88, 60), (80, 44), (18, 44)], 5)
    svg.add(path(hull, fill=vertical(svg, "#A6E37A", "#6CC24A", "#3E8E2E"), stroke=INK, stroke_width=OUTLINE,
                 stroke_linejoin="round"))
    svg.add(path("M28,46 C28,24 64,24 64,46 Z", fill=vertical(svg, "#B6EC8C", "#6CC24A", "#4FA636"), stroke=INK,
                 stroke_width=OUTLINE, stroke_linejoin="round"))
    svg.add(path(round_poly(star_points(46, 38, 7, 3), 1), fill="#FFE98A"))


def icon_share(svg):
    nodes = [(70, 22), (26, 48), (70, 74)]
    links = "M70,22 L26,48 L70,74"
    svg.add(stroke_shadow(links, 6))
    for x, y in nodes:
        svg.add(circle(x, y + DROP, 15, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(stroke_pair(links, WHITE, 6))
    for x, y in nodes:
        svg.add(circle(x, y, 13, fill=WHITE, stroke=INK, stroke_width=OUTLINE))


ICONS = {
    "coin": icon_coin, "gem": icon_gem, "star": icon_star, "gear": icon_gear, "sound": icon_sound,
    "sound_off": icon_sound_off, "music": icon_music, "bell": icon_bell, "close": icon_close,
    "info": icon_info, "globe": icon_globe, "play": icon_play, "restart": icon_restart, "lock": icon_lock,
    "video": icon_video, "cart": icon_cart, "buildings": icon_buildings, "missions": icon_missions,
    "wheel": icon_wheel, "garage": icon_garage, "storage": icon_storage, "income": icon_income,
    "speed": icon_speed, "trophy": icon_trophy, "bin": icon_bin, "tank": icon_tank, "plus": icon_plus,
    "check": icon_check, "share": icon_share,
}


def hand(pressed=False):
    """White-gloved pointing hand, tilted left; the fingertip is near (32, 25). The pressed frame is
    a little smaller with its shadow close under it, as if it touched the screen."""
    svg = Svg(140, 140)
    parts = [
        lambda **kw: rect(48, 10, 24, 76, 12, **kw),
        lambda **kw: rect(44, 58, 68, 58, 22, **kw),
        lambda **kw: circle(82, 64, 12, **kw),
        lambda **kw: circle(101, 70, 11, **kw),
        lambda **kw: ellipse(44, 90, 11, 19, transform=rotate(-30, 44, 90), **kw),
    ]
    cuff = lambda **kw: rect(50, 110, 62, 22, 9, **kw)  # noqa: E731
    tilt = rotate(-30, 70, 70) + " " + ("translate(9.8,9.8) scale(0.86)" if pressed else "translate(5.6,5.6) scale(0.92)")
    shadow = [p(fill=INK) for p in parts] + [cuff(fill=INK)]
    lift = translate(1, 2) if pressed else translate(3, 6)
    svg.add(group(shadow, transform=lift + " " + tilt, opacity=SHADOW_ALPHA))
    glove = svg.linear([(0, WHITE), (1, "#DCE1EA")])
    body = [p(fill=INK, stroke=INK, stroke_width=2 * OUTLINE) for p in parts]
    body += [cuff(fill="#FF4D5E", stroke=INK, stroke_width=2 * OUTLINE)]
    body += [p(fill=glove) for p in parts]
    body += [cuff(fill="#FF4D5E")]
    body += [rect(54, 114, 54, 6, 3, fill=WHITE, opacity=0.4)]
    for d in ("M72,62 C72,70 70,76 66,80", "M92,70 C92,76 90,80 86,84", "M56,30 L64,30"):
        body.append(path(d, fill="none", stroke="#9AA6C2", stroke_width=4, stroke_linecap="round"))
    svg.add(group(body, transform=tilt))
    svg.save("assets/ui/hand_press.svg" if pressed else "assets/ui/hand.svg")


def main():
    for name, draw in ICONS.items():
        svg = Svg(SIZE, SIZE)
        draw(svg)
        svg.save(f"assets/ui/icon_{name}.svg")
    hand()
    hand(pressed=True)


if __name__ == "__main__":
    main()
