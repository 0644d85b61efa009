"""Writes the scenery sprites (assets/scenery/): the pond and its fish, caustic light frames, the
water wash, the radar, clouds, the button sparkle and a flock of birds."""

import math
import os

from svgkit import INK, REPO, num

OUT = os.path.join(REPO, "assets", "scenery")
WATER = "#3FA3F0"
WATER_DEEP = "#2B7BD6"
WATER_LIGHT = "#8AD8FF"
STONE = "#C9D2E3"
STONE_DARK = "#8C96B0"
GRASS_DARK = "#3F9A2A"
FISH = "#FF9A1F"
FISH_LIGHT = "#FFC629"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>")


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text + "\n")


# The pond: a stone rim around water that is darker towards its middle, two lily pads and reeds.
POND_W, POND_H = 190, 116


def pond():
    cx, cy = POND_W / 2, POND_H / 2
    body = [
        '<defs><radialGradient id="w" cx="50%" cy="50%" r="50%">'
        f'<stop offset="0" stop-color="{WATER_DEEP}"/><stop offset="1" stop-color="{WATER}"/>'
        "</radialGradient></defs>",
        f'<ellipse cx="{cx}" cy="{cy + 4}" rx="92" ry="53" fill="{INK}" fill-opacity="0.25"/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="91" ry="53" fill="{STONE}" stroke="{INK}" stroke-width="4"/>',
        f'<ellipse cx="{cx}" cy="{cy + 3}" rx="78" ry="42" fill="{STONE_DARK}"/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="78" ry="42" fill="url(#w)" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M 40 40 Q 70 30 100 34" fill="none" stroke="{WATER_LIGHT}" stroke-width="4" '
        'stroke-linecap="round" stroke-opacity="0.8"/>',
    ]
    for x, y, r in ((142, 74, 11), (128, 84, 7)):
        body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#5DBB34" stroke="{INK}" stroke-width="2.5"/>')
        body.append(f'<path d="M {x} {y} L {x + r} {y - 3} L {x + r} {y + 3} Z" fill="{WATER}"/>')
    for x in (22, 30, 168):
        body.append(f'<path d="M {x} 70 Q {x - 2} 50 {x + 3} 36" fill="none" stroke="{GRASS_DARK}" '
                    'stroke-width="4" stroke-linecap="round"/>')
    write("pond.svg", svg(POND_W, POND_H, body))


def fish():
    # Seen from above, head at the top, so that it swims along its forward.
    body = [
        f'<path d="M 7 28 L 2 35 L 12 35 Z" fill="{FISH}" stroke="{INK}" stroke-width="1.5" '
        'stroke-linejoin="round"/>',
        f'<ellipse cx="7" cy="15" rx="5.5" ry="13" fill="{FISH}" stroke="{INK}" stroke-width="1.5"/>',
        f'<ellipse cx="7" cy="11" rx="2.5" ry="6" fill="{FISH_LIGHT}"/>',
        f'<circle cx="4.5" cy="6" r="1.2" fill="{INK}"/><circle cx="9.5" cy="6" r="1.2" fill="{INK}"/>',
    ]
    write("fish.svg", svg(14, 36, body))


def inside_pond(x, y):
    return ((x - POND_W / 2) / 74) ** 2 + ((y - POND_H / 2) / 38) ** 2 < 1


def caustics(frame):
    # Wavy light lines that slide a little from one frame to the next.
    body = []
    phase = frame * math.pi / 2
    for row in range(5):
        y0 = 28 + row * 15
        points = []
        for i in range(25):
            x = 16 + i * 6.6
            y = y0 + 3.5 * math.sin(x / 14 + phase + row)
            if inside_pond(x, y):
                points.append(f"{num(x)},{num(y)}")
        if len(points) > 1:
            body.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="#FFFFFF" '
                        'stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.45"/>')
    write(f"caustics_{frame + 1}.svg", svg(POND_W, POND_H, body))


def water_wash():
    # The wash the water effect lays over the pond: the water's shape, ripples in it.
    body = [f'<ellipse cx="{POND_W / 2}" cy="{POND_H / 2}" rx="78" ry="42" fill="#FFFFFF"/>']
    for rx, ry in ((20, 8), (44, 18)):
        body.append(f'<ellipse cx="{POND_W / 2 - 10}" cy="{POND_H / 2 + 4}" rx="{rx}" ry="{ry}" '
                    'fill="none" stroke="#FFFFFF" stroke-width="3"/>')
    write("water_wash.svg", svg(POND_W, POND_H, body))


def radar():
    base = [
        f'<circle cx="32" cy="35" r="24" fill="{INK}" fill-opacity="0.25"/>',
        f'<circle cx="32" cy="32" r="24" fill="#7D8AA3" stroke="{INK}" stroke-width="4"/>',
        f'<circle cx="32" cy="32" r="15" fill="#C3C8D2" stroke="{INK}" stroke-width="3"/>',
    ]
    write("radar_base.svg", svg(64, 64, base))
    dish = [
        f'<path d="M 8 22 Q 32 4 56 22 L 50 28 Q 32 14 14 28 Z" fill="#FFFFFF" stroke="{INK}" '
        'stroke-width="3" stroke-linejoin="round"/>',
        f'<rect x="29" y="20" width="6" height="14" fill="#3E8EF7" stroke="{INK}" stroke-width="2.5"/>',
        f'<circle cx="32" cy="32" r="6" fill="#FF4D5E" stroke="{INK}" stroke-width="2.5"/>',
    ]
    write("radar_dish.svg", svg(64, 64, dish))


def cloud():
    body = [
        f'<ellipse cx="100" cy="70" rx="86" ry="14" fill="{INK}" fill-opacity="0.08"/>',
    ]
    for x, y, r in ((56, 52, 26), (96, 40, 34), (138, 50, 28), (168, 60, 18), (30, 60, 18)):
        body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.85"/>')
    body.append('<rect x="30" y="52" width="140" height="26" rx="13" fill="#FFFFFF" fill-opacity="0.85"/>')
    write("cloud.svg", svg(200, 90, body))


def sparkle():
    star = "M 24 2 Q 27 21 46 24 Q 27 27 24 46 Q 21 27 2 24 Q 21 21 24 2 Z"
    body = [f'<path d="{star}" fill="#FFFFFF" stroke="#FFE98A" stroke-width="2" stroke-linejoin="round"/>',
            '<circle cx="24" cy="24" r="4" fill="#FFE98A"/>']
    write("sparkle.svg", svg(48, 48, body))


def birds():
    body = []
    for x, y, s in ((14, 26, 1.0), (46, 14, 1.2), (74, 30, 0.9)):
        body.append(f'<path d="M {num(x - 12 * s)} {num(y - 4 * s)} Q {num(x - 5 * s)} {num(y - 8 * s)} {x} {y} '
                    f'Q {num(x + 5 * s)} {num(y - 8 * s)} {num(x + 12 * s)} {num(y - 4 * s)}" fill="none" '
                    f'stroke="{INK}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    write("birds.svg", svg(90, 40, body))


def main():
    os.makedirs(OUT, exist_ok=True)
    pond()
    fish()
    for frame in range(4):
        caustics(frame)
    water_wash()
    radar()
    cloud()
    sparkle()
    birds()


if __name__ == "__main__":
    main()
