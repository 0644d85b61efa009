#!/usr/bin/env python3
"""Art of the reward windows: the light burst behind a reward and the title ribbon."""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui")
INK = "#23264A"
COIN_LIGHT = "#FFE98A"
HEADER = "#3E8EF7"
HEADER_LIGHT = "#6FB0FF"
HEADER_DARK = "#2A63C4"


def burst(size=600, rays=16):
    c = size / 2
    outer = size / 2
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">',
        "<defs>",
        '<radialGradient id="glow" cx="50%" cy="50%" r="50%">',
        f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>',
        f'<stop offset="0.35" stop-color="{COIN_LIGHT}" stop-opacity="0.7"/>',
        f'<stop offset="1" stop-color="{COIN_LIGHT}" stop-opacity="0"/>',
        "</radialGradient>",
        "</defs>",
    ]
    half = math.pi / rays / 2
    for i in range(rays):
        a = 2 * math.pi * i / rays
        pts = [(c, c)]
        for da in (-half, half):
            pts.append((c + outer * math.cos(a + da), c + outer * math.sin(a + da)))
        d = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        colour = COIN_LIGHT if i % 2 == 0 else "#FFFFFF"
        parts.append(f'<polygon points="{d}" fill="{colour}" fill-opacity="0.45"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="{outer}" fill="url(#glow)"/>')
    parts.append("</svg>")
    return "\n".join(parts)


def ribbon(w=900, h=180):
    band_top, band_bottom = 20, 130
    tail = 110
    fold = 30
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
        "<defs>",
        '<linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">',
        f'<stop offset="0" stop-color="{HEADER_LIGHT}"/>',
        f'<stop offset="1" stop-color="{HEADER}"/>',
        "</linearGradient>",
        "</defs>",
    ]
    shadow = f'<g transform="translate(0,8)" opacity="0.25">{ribbon_shapes(w, band_top, band_bottom, tail, fold, INK, INK, INK)}</g>'
    parts.append(shadow)
    parts.append(ribbon_shapes(w, band_top, band_bottom, tail, fold, HEADER_DARK, "url(#face)", INK, 6))
    parts.append(
        f'<rect x="{tail + 20}" y="{band_top + 14}" width="{w - 2 * tail - 40}" height="24" rx="12" fill="#FFFFFF" opacity="0.35"/>'
    )
    parts.append("</svg>")
    return "\n".join(parts)


def ribbon_shapes(w, top, bottom, tail, fold, tail_fill, face_fill, stroke, stroke_width=0):
    s = f' stroke="{stroke}" stroke-width="{stroke_width}" stroke-linejoin="round"' if stroke_width else ""
    low = bottom + fold
    left_tail = f"0,{top + fold} {tail + 30},{top + fold} {tail + 30},{low} 0,{low} 40,{(top + fold + low) / 2}"
    right_tail = f"{w},{top + fold} {w - tail - 30},{top + fold} {w - tail - 30},{low} {w},{low} {w - 40},{(top + fold + low) / 2}"
    left_fold = f"{tail},{bottom} {tail + 30},{low} {tail + 30},{bottom}"
    right_fold = f"{w - tail},{bottom} {w - tail - 30},{low} {w - tail - 30},{bottom}"
    return (
        f'<polygon points="{left_tail}" fill="{tail_fill}"{s}/>'
        f'<polygon points="{right_tail}" fill="{tail_fill}"{s}/>'
        f'<polygon points="{left_fold}" fill="{INK}"{s}/>'
        f'<polygon points="{right_fold}" fill="{INK}"{s}/>'
        f'<rect x="{tail}" y="{top}" width="{w - 2 * tail}" height="{bottom - top}" rx="18" fill="{face_fill}"{s}/>'
    )


def main():
    for name, text in (("burst.svg", burst()), ("ribbon.svg", ribbon())):
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text + "\n")


if __name__ == "__main__":
    main()
