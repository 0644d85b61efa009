"""Thirty tank units, four sprites each (assets/units/).

Every level is composed from the same parts; a level's features are a pure function of its
number, and the features only ever accumulate, so each level looks a step up from the last:
colour tiers of six levels (green, blue, purple, gold, legendary) and, at every level, one part
big enough to tell it from its neighbours at board size (wheels, cupola, camouflage, stowage,
exhaust stacks, radar, rockets, crown and the like).

    python3 tools/art/make_units.py          # writes assets/units/unit_NN_*.svg
"""

import math
import os
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (INK, WHITE, Svg, circle, ellipse, group, line, path, polygon, polyline, rotate,  # noqa: E402
                    rect, round_poly, shade, star_points, translate)

LEVELS = 30
TIER_SIZE = 6
SIDE = 160
TOP_W, TOP_H = 120, 80
GROUND_Y = 146
OUTLINE = 4.5
SHADOW_ALPHA = 0.28
TRACK = "#3B3F55"
TREAD = "#5A6078"
STEEL = "#9AA3BC"

# light, main, dark, trim; the last tier also glows.
TIERS = [
    ("#B4EC86", "#6CC24A", "#3E8E2E", "#FFE98A"),
    ("#9AD6FF", "#3D9BE9", "#1F5FAE", "#FFFFFF"),
    ("#D6B4FF", "#9B5DE5", "#5E2DA3", "#FFD23F"),
    ("#FFEFA0", "#F7C531", "#C38A12", "#FF4D5E"),
    ("#FF9CAA", "#E63950", "#8E1530", "#FFD23F"),
]
GLOW = "#4DE8FF"
GOLD = "#FFD23F"
MAX_CHEVRONS = 3
SETTLE = 3  # px the body sinks on its suspension in the second idle frame


@dataclass
class Tank:
    level: int
    tier: int
    step: int
    light: str
    main: str
    dark: str
    trim: str
    scale: float
    wheels: int
    barrel_len: float
    barrel_thick: float
    turret_h: float
    headlight: bool
    antenna: bool
    cupola: bool
    camo: bool
    machine_gun: bool
    emblem: bool
    muzzle_brake: bool
    skirts: bool
    stripes: bool
    twin_barrel: bool
    rockets: int
    flag: bool
    ram: bool
    reactor: bool
    sparkles: bool
    crown: bool
    aura: bool
    stowage: bool
    smoke_launchers: bool
    exhaust_stacks: bool
    radar: bool
    chevrons: int
    searchlight: bool
    turret_plate: bool
    gold_rims: bool
    turret_band: bool
    hull_trim: bool
    glowing_tracks: bool
    halo: bool


def tank_for(level):
    """The features of one level (1-based); they only grow with the level."""
    tier, step = divmod(level - 1, TIER_SIZE)
    light, main, dark, trim = TIERS[tier]
    grow = (level - 1) / (LEVELS - 1)
    return Tank(
        level=level, tier=tier, step=step, light=light, main=main, dark=dark, trim=trim,
        scale=0.82 + 0.14 * grow,
        wheels=3 if level <= 1 else 4 if level <= 8 else 5 if level <= 16 else 6,
        barrel_len=22 + 18 * grow + (11 if level >= 3 else 0) + (6 if level >= 8 else 0),
        barrel_thick=8 + tier * 0.8,
        turret_h=27 + 6 * grow + (6 if level >= 24 else 0),
        headlight=level >= 2,
        antenna=level >= 3,
        cupola=level >= 4,
        camo=level >= 5,
        machine_gun=level >= 6,
        emblem=level >= 7,
        muzzle_brake=level >= 8,
        skirts=level >= 10,
        stripes=level >= 13,
        twin_barrel=level >= 16,
        rockets=0 if level < 19 else 2 if level < 22 else 3,
        flag=level >= 20,
        ram=level >= 23,
        reactor=level >= 25,
        sparkles=level >= 26,
        crown=level >= 28,
        aura=level >= 25,
        stowage=level >= 11,
        smoke_launchers=level >= 12,
        exhaust_stacks=level >= 18,
        radar=level >= 22,
        chevrons=min(level // TIER_SIZE, MAX_CHEVRONS),
        searchlight=level >= 14,
        turret_plate=level >= 15,
        gold_rims=level >= 21,
        turret_band=level >= 24,
        hull_trim=level >= 27,
        glowing_tracks=level >= 29,
        halo=level >= 30,
    )


def ink(**kw):
    return dict(stroke=INK, stroke_width=kw.pop("w", OUTLINE), stroke_linejoin="round", **kw)


# ---------------------------------------------------------------- side view (local: ground centre, y up is -y)

def side_tracks(svg, t):
    tread = GLOW if t.glowing_tracks else TREAD
    belt = "#1C5A70" if t.glowing_tracks else TRACK
    out = [rect(-56, -30, 112, 30, 15, fill=belt, **ink()),
           line(-42, -26.5, 42, -26.5, stroke=tread, stroke_width=4 if t.glowing_tracks else 3,
                stroke_linecap="round")]
    if t.glowing_tracks:
        out.append(line(-42, -3.5, 42, -3.5, stroke=GLOW, stroke_width=4, stroke_linecap="round"))
    if t.wheels >= 6:
        for i in range(9):
            out.append(rect(-51 + i * 11.5, -5, 9, 6, 2, fill=t.trim, **ink(w=1.5)))
    span = 88
    gap = span / (t.wheels - 1)
    r = min(11, gap * 0.44)
    hub = t.trim if t.level >= 9 else "#5A6078"
    for i in range(t.wheels):
        x = -44 + i * gap
        out.append(circle(x, -14, r, fill=STEEL, **ink(w=3)))
        if t.gold_rims:
            out.append(circle(x, -14, r * 0.7, fill="none", stroke=GOLD, stroke_width=4))
        out.append(circle(x, -14, r * 0.42, fill=GLOW if t.glowing_tracks else hub, stroke=INK, stroke_width=1.5))
    return out


def side_hull(svg, t):
    face = svg.linear([(0, t.light), (0.45, t.main), (1, t.dark)])
    hull = round_poly([(-60, -26), (-54, -48), (46, -48), (61, -37), (57, -26)], 5)
    out = []
    if t.exhaust_stacks:
        for x in (-64, -55):
            out.append(rect(x, -78, 7, 36, 3, fill=STEEL, **ink(w=3)))
            out.append(rect(x - 1.5, -82, 10, 7, 2.5, fill=INK))
    out += [path(hull, fill=face, **ink()),
            path(round_poly([(-52, -54), (42, -54), (46, -48), (-54, -48)], 3), fill=t.light, **ink(w=3.5))]
    if t.camo:
        camo = shade(t.dark, -0.35)
        for cx, cy, rx, ry in ((-38, -38, 11, 6), (-10, -41, 9, 5), (20, -36, 11, 6), (44, -41, 6, 4)):
            out.append(ellipse(cx, cy, rx, ry, fill=camo, opacity=0.85))
    if t.stripes:
        out.append(rect(-36, -46, 72, 4.5, 2, fill=t.trim))
        out.append(rect(-36, -40, 72, 4.5, 2, fill=t.trim, opacity=0.85))
    for i in range(t.chevrons):
        y = -47 + i * 6
        out.append(polyline([(-52, y + 5), (-45, y), (-38, y + 5)], fill="none", stroke=INK, stroke_width=6,
                            stroke_linecap="round", stroke_linejoin="round"))
        out.append(polyline([(-52, y + 5), (-45, y), (-38, y + 5)], fill="none", stroke=GOLD, stroke_width=3.5,
                            stroke_linecap="round", stroke_linejoin="round"))
    if t.hull_trim:
        out.append(rect(-53, -51, 98, 6, 3, fill=GLOW, **ink(w=2)))
        out.append(rect(-57, -32, 114, 6, 3, fill=GLOW, **ink(w=2)))
    if t.stowage:
        out.append(rect(-54, -66, 20, 13, 3, fill="#A8743A", **ink(w=3)))
        out.append(line(-54, -59.5, -34, -59.5, stroke="#6E4A22", stroke_width=2.5))
        out.append(rect(-34, -64, 8, 11, 2, fill=t.trim, **ink(w=2.5)))
    if t.headlight:
        out.append(path("M36,-26 Q40,-38 54,-38 L60,-30 L60,-26 Z", fill=shade(t.main, -0.3), **ink(w=3)))
        out.append(circle(51, -43, 6, fill="#FFF3B0", **ink(w=2.5)))
    out.append(rect(-68, -47, 12, 7, 2.5, fill=TREAD, **ink(w=3)))
    if t.ram:
        for y in (-44, -36, -28):
            out.append(polygon([(56, y - 5), (74, y), (56, y + 5)], fill=STEEL, **ink(w=2.5)))
    if t.skirts:
        skirt = shade(t.main, -0.18)
        out.append(rect(-58, -33, 116, 13, 5, fill=skirt, **ink(w=3.5)))
        for x in range(-50, 56, 14):
            out.append(circle(x, -26.5, 2, fill=t.light))
    return out


def turret_top(t):
    return -50 - t.turret_h


def side_barrel(svg, t):
    top = turret_top(t)
    y = -50 - t.turret_h * 0.55
    end = 22 + t.barrel_len
    colour = shade(t.main, -0.12)
    face = svg.linear([(0, shade(colour, 0.35)), (1, shade(colour, -0.2))])
    out = []
    thick = t.barrel_thick * (0.78 if t.twin_barrel else 1)
    rows = (y - thick * 0.75, y + thick * 0.75) if t.twin_barrel else (y,)
    for by in rows:
        out.append(rect(18, by - thick / 2, end - 18, thick, thick / 2.5, fill=face, **ink(w=3.5)))
        if t.muzzle_brake:
            out.append(rect(end - 14, by - thick * 1.1, 16, thick * 2.2, 3.5, fill=shade(colour, -0.45), **ink(w=3)))
        if t.tier >= 3:
            out.append(rect(end - 24, by - thick / 2, 5, thick, 1, fill=t.trim))
        if t.reactor:
            out.append(circle(end + 3, by, thick * 0.55, fill=GLOW, opacity=0.8))
    out.append(rect(16, top + t.turret_h * 0.15, 12, t.turret_h * 0.72, 4, fill=t.dark, **ink(w=3.5)))
    return out


def side_rockets(t):
    """A rocket pod on the turret's flank, the rocket heads poking out forward."""
    if not t.rockets:
        return []
    top = turret_top(t)
    pitch = 7
    height = pitch * t.rockets + 4
    y0 = top + 4
    out = []
    for i in range(t.rockets):
        y = y0 + 2 + i * pitch
        out.append(rect(-24, y, 10, pitch - 1, 2, fill="#E8ECF5", **ink(w=2)))
        out.append(polygon([(-14, y), (-6, y + (pitch - 1) / 2), (-14, y + pitch - 1)], fill="#FF4D5E", **ink(w=2)))
    out.append(rect(-48, y0, 26, height, 4, fill=t.dark, **ink(w=3)))
    out.append(rect(-44, y0 + 2.5, 18, 3, 1.5, fill=WHITE, opacity=0.35))
    return out


def side_reactor(t):
    out = []
    for x in (-34, -18, -2):
        out.append(circle(x, -37, 5.5, fill=GLOW, **ink(w=2.5)))
        out.append(circle(x - 1, -38, 2, fill=WHITE))
    return out


def side_radar(t):
    """A dish on a mast over the rear deck."""
    if not t.radar:
        return []
    return [line(-44, -66, -44, -92, stroke=INK, stroke_width=3, stroke_linecap="round"),
            ellipse(-44, -96, 13, 5, fill=STEEL, transform=rotate(-20, -44, -96), **ink(w=2.5)),
            circle(-44, -96, 2.5, fill="#FF4D5E", stroke=INK, stroke_width=1.2)]


def side_turret(svg, t):
    top = turret_top(t)
    face = svg.linear([(0, t.light), (0.5, t.main), (1, t.dark)])
    dome = round_poly([(-37 - t.tier * 1.5, -48), (-30, top), (15, top), (27 + t.tier, -48)], 13)
    out = [path(dome, fill=face, **ink()),
           path(f"M-26,{top + 7} Q-6,{top + 2} 12,{top + 6}", fill="none", stroke=WHITE, stroke_width=4,
                stroke_linecap="round", opacity=0.55)]
    if t.camo:
        out.append(ellipse(-14, top + 13, 9, 5, fill=shade(t.dark, -0.35), opacity=0.85))
    if t.turret_band:
        out.append(rect(-34 - t.tier, -58, 58 + t.tier * 2, 6, 3, fill=t.trim, **ink(w=2)))
    if t.turret_plate:
        out.append(rect(-38, -50 - t.turret_h * 0.9, 32, t.turret_h * 0.75, 3, fill=shade(t.main, -0.45),
                        **ink(w=2.5)))
        for dy in (0.7, 0.4):
            out.append(circle(-22, -50 - t.turret_h * dy, 2, fill=t.light))
    if t.smoke_launchers:
        for i in range(3):
            y = top + 4 + i * 5
            out.append(rect(4, y, 12, 4.5, 2, fill=STEEL, transform=rotate(-25, 10, y + 2), **ink(w=2)))
    if t.searchlight:
        out.append(rect(0, top - 12, 20, 14, 3.5, fill=STEEL, **ink(w=2.5)))
        out.append(circle(21, top - 5, 6, fill="#FFF3B0", **ink(w=2)))
    if t.emblem:
        star = round_poly(star_points(4 if t.rockets else -6, -50 - t.turret_h * 0.45, 9.5, 4.2), 1)
        out.append(path(star, fill=t.trim, **ink(w=2)))
    if t.antenna:
        tip = (-34, top - 26 - t.tier * 3)
        out.append(line(-26, top + 2, tip[0], tip[1], stroke=INK, stroke_width=3.5, stroke_linecap="round"))
        if t.flag:
            out.append(polygon([tip, (tip[0] + 26, tip[1] + 8), (tip[0], tip[1] + 16)], fill="#FF4D5E",
                               **ink(w=2)))
        out.append(circle(tip[0], tip[1], 4, fill=t.trim, **ink(w=1.5)))
    if t.cupola:
        out.append(rect(-21, top - 10, 20, 12, 4, fill=t.main, **ink(w=3)))
        out.append(rect(-24, top - 14, 26, 6, 3, fill=t.dark, **ink(w=2.5)))
    if t.machine_gun:
        out.append(rect(-4, top - 20, 30, 5, 2.5, fill=TREAD, **ink(w=2.5)))
        out.append(rect(-8, top - 22, 9, 10, 2, fill=TREAD, **ink(w=2)))
    if t.crown:
        cy = top - 24
        crown = [(-23, cy + 8), (-23, cy - 6), (-16, cy), (-9, cy - 11), (-2, cy), (5, cy - 6), (5, cy + 8)]
        out.append(polygon(crown, fill="#FFD23F", **ink(w=2.5)))
        for x, y in ((-23, cy - 6), (-9, cy - 11), (5, cy - 6)):
            out.append(circle(x, y, 2.6, fill=GLOW, stroke=INK, stroke_width=1.2))
    return out


def exhaust(frame):
    puffs = [(-73, -53, 4.5, 0.55)] if frame == 0 else [(-75, -56, 6, 0.6), (-81, -64, 4, 0.4)]
    return [circle(x, y, r, fill="#E4E8F2", stroke="#B8C0D4", stroke_width=1.5, opacity=o) for x, y, r, o in puffs]


def sparkles(frame):
    spots = ([(-64, -100, 11), (62, -92, 9), (40, -120, 8), (-8, -128, 7)] if frame == 0 else
             [(-66, -104, 8), (64, -96, 11), (44, -116, 9), (-4, -130, 8)])
    return [polygon(star_points(x, y, r, r * 0.32, 4), fill=WHITE, stroke=INK, stroke_width=1.5)
            for x, y, r in spots]


def halo(cx, cy, rays=14, rx=80, ry=72):
    """Golden rays behind the very last tank."""
    out = []
    for i in range(rays):
        a0, a1 = math.radians(i * 360 / rays - 4), math.radians(i * 360 / rays + 4)
        out.append(polygon([(cx, cy), (cx + rx * math.cos(a0), cy + ry * math.sin(a0)),
                            (cx + rx * math.cos(a1), cy + ry * math.sin(a1))]))
    return group(out, fill=GOLD, opacity=0.55)


def side_body(svg, t, frame):
    """Everything above the tracks; the second idle frame settles 2 px on the suspension."""
    parts = side_hull(svg, t)
    if t.reactor:
        parts += side_reactor(t)
    parts += side_barrel(svg, t)
    parts += side_turret(svg, t)
    parts += side_rockets(t)
    parts += side_radar(t)
    return group(parts, transform=translate(0, SETTLE if frame == 1 else 0))


def side_sprite(t, pose):
    """pose: 'idle1', 'idle2' or 'carried'."""
    svg = Svg(SIDE, SIDE)
    frame = 1 if pose == "idle2" else 0
    lifted = pose == "carried"
    s = t.scale
    if t.halo:
        svg.add(halo(80, 92))
    if t.aura:
        glow = svg.radial([(0, GLOW, 0.65), (0.6, GLOW, 0.25), (1, GLOW, 0)])
        svg.add(ellipse(80, 92, 78, 62, fill=glow))
    shadow_rx, shadow_alpha, shadow_y = (66 * s, 0.16, GROUND_Y + 6) if lifted else (58 * s, SHADOW_ALPHA,
                                                                                     GROUND_Y + 1)
    svg.add(ellipse(80, shadow_y, shadow_rx, 7 * s + 2, fill=INK, opacity=shadow_alpha))
    body = side_tracks(svg, t) + [side_body(svg, t, frame)] + exhaust(1 if lifted else frame)
    if t.sparkles:
        body += sparkles(frame)
    # centre the tank's width: rear at the exhaust puff, front at the barrel's end
    rear, front = -86, max(61, 22 + t.barrel_len + 2)
    dx = 80 - (front + rear) / 2 * s
    place = f"translate({dx:.2f},{GROUND_Y}) scale({s:.3f})"
    if lifted:
        place = f"translate(0,-14) rotate(-7,80,110) {place}"
    svg.add(group(body, transform=place))
    return svg


# ---------------------------------------------------------------- top view (pointing to +x)

def top_sprite(t):
    svg = Svg(TOP_W, TOP_H)
    grow = (t.level - 1) / (LEVELS - 1)
    s = 0.82 + 0.18 * grow
    parts = []
    if t.halo:
        parts.append(halo(56, 40, rx=62, ry=42))
    if t.aura:
        glow = svg.radial([(0, GLOW, 0.6), (1, GLOW, 0)])
        parts.append(ellipse(56, 40, 58, 40, fill=glow))
    parts.append(rect(9, 8, 82, 72, 12, fill=INK, opacity=0.25))
    for y in (4, 60):
        parts.append(rect(5, y, 84, 16, 8, fill="#1C5A70" if t.glowing_tracks else TRACK, **ink(w=3.5)))
        for x in range(14, 84, 8):
            parts.append(line(x, y + 4, x, y + 12, stroke=GLOW if t.glowing_tracks else TREAD, stroke_width=3,
                              stroke_linecap="round"))
        if t.skirts:
            parts.append(rect(9, y + (0 if y < 40 else 8), 76, 8, 4, fill=shade(t.main, -0.18), **ink(w=2.5)))
    face = svg.linear([(0, t.light), (0.5, t.main), (1, t.dark)])
    parts.append(rect(9, 16, 78, 48, 10, fill=face, **ink()))
    parts.append(rect(74, 20, 9, 40, 4.5, fill=t.light, opacity=0.7))
    if t.hull_trim:
        parts.append(rect(14, 21, 68, 38, 7, fill="none", stroke=GOLD, stroke_width=2.5))
    if t.stowage:
        parts.append(rect(11, 42, 14, 16, 2, fill="#A8743A", **ink(w=2)))
    if t.exhaust_stacks:
        for y in (26, 36):
            parts.append(circle(8, y, 4, fill=STEEL, **ink(w=2)))
    for x in (16, 22, 28):
        parts.append(line(x, 26, x, 54, stroke=t.dark, stroke_width=2.5, stroke_linecap="round"))
    if t.camo:
        for cx, cy, r in ((30, 22, 4.5), (68, 57, 4.5), (24, 57, 3.5)):
            parts.append(circle(cx, cy, r, fill=t.dark, opacity=0.5))
    if t.stripes:
        parts.append(rect(30, 19, 40, 3.5, 1.5, fill=t.trim))
        parts.append(rect(30, 57.5, 40, 3.5, 1.5, fill=t.trim))
    if t.headlight:
        for y in (22, 58):
            parts.append(circle(84, y, 3, fill="#FFF3B0", **ink(w=2)))
    if t.ram:
        parts.append(polygon([(86, 24), (95, 40), (86, 56)], fill=STEEL, **ink(w=2.5)))
    if t.reactor:
        for y in (30, 50):
            parts.append(circle(20, y, 4, fill=GLOW, **ink(w=2)))
    barrel_end = 100 + 12 * grow
    thick = t.barrel_thick * (0.75 if t.twin_barrel else 1)
    rows = (40 - thick * 0.65, 40 + thick * 0.65) if t.twin_barrel else (40,)
    colour = shade(t.main, -0.12)
    for by in rows:
        parts.append(rect(50, by - thick / 2, barrel_end - 50, thick, thick / 2.5, fill=colour, **ink(w=3)))
        if t.muzzle_brake:
            parts.append(rect(barrel_end - 8, by - thick * 0.8, 9, thick * 1.6, 2.5, fill=colour, **ink(w=2.5)))
        if t.reactor:
            parts.append(circle(barrel_end + 2, by, thick * 0.5, fill=GLOW, opacity=0.8))
    for i in range(t.rockets):
        y = 18 + i * 6
        parts.append(rect(26, y, 20, 5, 2.5, fill="#E8ECF5", **ink(w=2)))
        parts.append(circle(47, y + 2.5, 2.5, fill="#FF4D5E", **ink(w=1.5)))
    turret = svg.radial([(0, t.light), (0.7, t.main), (1, t.dark)], cx=0.4, cy=0.35, r=0.7)
    tr = 16 + t.tier * 0.9
    parts.append(rect(44 - tr, 40 - tr * 0.95, tr * 2.1, tr * 1.9, tr * 0.9, fill=turret, **ink()))
    if t.turret_band:
        parts.append(rect(47 - tr, 43 - tr * 0.95, tr * 2.1 - 6, tr * 1.9 - 6, tr * 0.75, fill="none", stroke=t.trim,
                          stroke_width=2.5))
    parts.append(ellipse(41, 31, tr * 0.55, tr * 0.25, fill=WHITE, opacity=0.45))
    if t.searchlight:
        parts.append(circle(57, 28, 3.5, fill="#FFF3B0", **ink(w=2)))
    if t.cupola:
        parts.append(circle(35, 40, 7, fill=t.dark, **ink(w=2.5)))
    if t.machine_gun:
        parts.append(rect(36, 45, 22, 4, 2, fill=TREAD, **ink(w=2)))
    if t.smoke_launchers:
        for y in (26, 54):
            parts.append(rect(54, y - 2, 8, 4, 2, fill=STEEL, **ink(w=1.5)))
    if t.radar:
        parts.append(ellipse(20, 30, 7, 5, fill=STEEL, **ink(w=2)))
    if t.emblem:
        parts.append(path(round_poly(star_points(51, 37, 6.5, 2.9), 1), fill=t.trim, **ink(w=2)))
    if t.crown:
        parts.append(polygon(star_points(34, 31, 5, 2.2), fill="#FFD23F", **ink(w=1.5)))
    if t.antenna:
        parts.append(circle(31, 52, 2.5, fill=t.trim, **ink(w=1.5)))
    svg.add(group(parts, transform=f"translate(60,40) scale({s:.3f}) translate(-60,-40)"))
    return svg


def main():
    for level in range(1, LEVELS + 1):
        t = tank_for(level)
        for pose in ("idle1", "idle2", "carried"):
            side_sprite(t, pose).save(f"assets/units/unit_{level:02d}_{pose}.svg")
        top_sprite(t).save(f"assets/units/unit_{level:02d}_top.svg")


if __name__ == "__main__":
    main()
