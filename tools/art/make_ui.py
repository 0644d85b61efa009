"""Interface kit: panels, buttons, bars, toggles, tabs, toast (assets/ui/)."""

import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import INK, WHITE, Svg, circle, ellipse, path, rect, shade  # noqa: E402

OUTLINE = 6
SHADOW_ALPHA = 0.25
HEADER = "#3E8EF7"
HEADER_LIGHT = "#6FB0FF"


def shadowed_box(svg, x, y, w, h, r, fill, drop=10, outline=OUTLINE, stroke=INK):
    """A rounded box with its flat drop shadow: the kit's basic shape."""
    svg.add(rect(x - outline / 2, y - outline / 2 + drop, w + outline, h + outline, r + outline / 2,
                 fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(x, y, w, h, r, fill=fill, stroke=stroke, stroke_width=outline))


def panel():
    svg = Svg(240, 240)
    body = svg.linear([(0, WHITE), (1, "#EEF3FF")])
    shadowed_box(svg, 4, 4, 232, 222, 40, body)
    svg.add(rect(14, 14, 212, 202, 30, fill="none", stroke="#DDE6F8", stroke_width=3))
    svg.save("assets/ui/panel.svg")


def panel_header():
    svg = Svg(240, 120)
    face = svg.linear([(0, HEADER_LIGHT), (0.55, HEADER), (1, shade(HEADER, -0.15))])
    shadowed_box(svg, 4, 4, 232, 102, 30, face, drop=8)
    svg.add(rect(18, 12, 204, 26, 13, fill=WHITE, opacity=0.3))
    svg.save("assets/ui/panel_header.svg")


def panel_inset():
    svg = Svg(160, 120)
    svg.add(rect(2, 2, 156, 116, 24, fill="#DDE6F8"))
    svg.add(rect(2, 2, 156, 20, 10, fill="#C6D3EE"))
    svg.add(rect(2, 10, 156, 108, 24, fill="#DDE6F8"))
    svg.add(rect(2, 2, 156, 116, 24, fill="none", stroke="#C6D3EE", stroke_width=3))
    svg.save("assets/ui/panel_inset.svg")


def button():
    """White and light grey only: code tints it with the button colours."""
    svg = Svg(240, 130)
    svg.add(rect(1, 13, 238, 116, 31, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(rect(4, 4, 232, 112, 28, fill="#A9B2C5"))
    face = svg.linear([(0, WHITE), (0.5, "#F1F3F8"), (1, "#D9DEE8")])
    svg.add(rect(4, 4, 232, 100, 28, fill=face))
    svg.add(rect(18, 11, 204, 28, 14, fill=WHITE, opacity=0.9))
    svg.add(rect(4, 4, 232, 112, 28, fill="none", stroke=INK, stroke_width=OUTLINE))
    svg.save("assets/ui/button.svg")


def round_button():
    svg = Svg(120, 120)
    svg.add(circle(60, 64, 55, fill=INK, opacity=SHADOW_ALPHA))
    svg.add(circle(60, 58, 52, fill="#A9B2C5"))
    face = svg.linear([(0, WHITE), (1, "#D9DEE8")])
    svg.add(circle(60, 54, 48, fill=face))
    svg.add(ellipse(60, 30, 30, 14, fill=WHITE, opacity=0.9))
    svg.add(circle(60, 58, 52, fill="none", stroke=INK, stroke_width=OUTLINE))
    svg.save("assets/ui/round_button.svg")


def counter():
    svg = Svg(200, 72)
    svg.add(rect(2, 2, 196, 68, 34, fill=INK, opacity=0.55))
    svg.add(rect(4, 4, 192, 64, 32, fill="none", stroke=WHITE, stroke_opacity=0.18, stroke_width=3))
    svg.save("assets/ui/counter.svg")


def strip():
    svg = Svg(240, 130)
    body = svg.linear([(0, "#F4F8FF"), (1, "#DCE7FA")])
    shadowed_box(svg, 4, 4, 232, 112, 36, body, drop=8)
    svg.save("assets/ui/strip.svg")


def navbar():
    svg = Svg(1080, 170)
    body = svg.linear([(0, "#34418A"), (1, "#1C2045")])
    svg.add(rect(0, 0, 1080, 170, fill=body))
    svg.add(rect(0, 0, 1080, 6, fill=INK))
    svg.add(rect(0, 6, 1080, 4, fill="#5A6BC4"))
    for i in range(1, 5):
        svg.add(rect(216 * i - 1.5, 30, 3, 110, 1.5, fill="#141736", opacity=0.5))
    svg.save("assets/ui/navbar.svg")


def tab(selected):
    svg = Svg(200, 150)
    if selected:
        svg.add(rect(4, 12, 192, 134, 30, fill=INK, opacity=0.35))
        face = svg.linear([(0, HEADER_LIGHT), (0.6, HEADER), (1, shade(HEADER, -0.2))])
        svg.add(rect(6, 4, 188, 134, 28, fill=face, stroke=INK, stroke_width=5))
        svg.add(rect(20, 12, 160, 30, 15, fill=WHITE, opacity=0.35))
    else:
        face = svg.linear([(0, "#3F4C96"), (1, "#2C3570")])
        svg.add(rect(6, 10, 188, 128, 28, fill=face, stroke="#1A1E42", stroke_width=4))
        svg.add(rect(20, 16, 160, 22, 11, fill=WHITE, opacity=0.08))
    svg.save("assets/ui/tab_selected.svg" if selected else "assets/ui/tab.svg")


def toggle(on):
    svg = Svg(150, 80)
    colour = "#4DC94A" if on else "#C3C8D2"
    svg.add(rect(4, 10, 142, 66, 33, fill=INK, opacity=SHADOW_ALPHA))
    track = svg.linear([(0, shade(colour, -0.2)), (1, colour)])
    svg.add(rect(4, 4, 142, 66, 33, fill=track, stroke=INK, stroke_width=5))
    knob_x = 109 if on else 41
    svg.add(circle(knob_x, 41, 27, fill=INK, opacity=0.3))
    knob = svg.linear([(0, WHITE), (1, "#DCE1EA")])
    svg.add(circle(knob_x, 37, 26, fill=knob, stroke=INK, stroke_width=4))
    svg.add(ellipse(knob_x - 4, 28, 12, 7, fill=WHITE))
    mark = (path("M26,37 l8,9 l14,-17", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round",
                  stroke_linejoin="round") if on else
            circle(112, 37, 11, fill="none", stroke=WHITE, stroke_width=6))
    svg.add(mark)
    svg.save("assets/ui/toggle_on.svg" if on else "assets/ui/toggle_off.svg")


def bar(name, w, h, fill_colours, trough=INK):
    r = h / 2
    bg = Svg(w, h)
    bg.add(rect(2, 2, w - 4, h - 4, r - 2, fill=trough, opacity=0.7, stroke=INK, stroke_width=4))
    bg.add(rect(6, 6, w - 12, h * 0.28, h * 0.14, fill="#000000", opacity=0.2))
    bg.save(f"assets/ui/{name}_bg.svg")
    light, mid, dark = fill_colours
    fg = Svg(w, h)
    face = fg.linear([(0, light), (0.45, mid), (1, dark)])
    fg.add(rect(5, 5, w - 10, h - 10, r - 5, fill=face, stroke=shade(dark, -0.25), stroke_width=2))
    fg.add(rect(r * 0.7, h * 0.22, w - r * 1.4, h * 0.2, h * 0.1, fill=WHITE, opacity=0.55))
    fg.save(f"assets/ui/{name}_fill.svg")


def toast():
    svg = Svg(400, 140)
    svg.add(rect(2, 12, 396, 124, 46, fill=INK, opacity=0.3))
    svg.add(rect(4, 4, 392, 120, 44, fill="#1E2248", opacity=0.92, stroke=WHITE, stroke_width=4,
                 stroke_opacity=0.85))
    svg.add(rect(24, 12, 352, 22, 11, fill=WHITE, opacity=0.1))
    svg.save("assets/ui/toast.svg")


def main():
    panel()
    panel_header()
    panel_inset()
    button()
    round_button()
    counter()
    strip()
    navbar()
    tab(False)
    tab(True)
    toggle(True)
    toggle(False)
    bar("bar", 200, 44, ("#FFF3B0", "#FFC629", "#E08A00"))
    bar("loading_bar", 800, 64, ("#B8F5A0", "#4DC94A", "#2E9A2C"))
    toast()


if __name__ == "__main__":
    main()
