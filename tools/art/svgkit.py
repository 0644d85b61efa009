"""Tiny SVG writer for the game's art, limited to what the game's rasteriser (nanosvg) draws.

Shapes are built as strings; gradients go into <defs> ahead of the shapes that use them,
because nanosvg resolves a url(#id) only against gradients it has already read.
"""

import math
import os

INK = "#23264A"
WHITE = "#FFFFFF"

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def num(v):
    """Short decimal text: at most two decimals, no trailing zeros."""
    if isinstance(v, str):
        return v
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def percent(v):
    """Bounding-box gradient coordinates must be percentages: nanosvg reads bare numbers as pixels."""
    return f"{num(v * 100)}%"


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{num(value)}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def rect(x, y, w, h, r=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r if r else None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, **kw):
    return el("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    return el("polyline", points=pts(points), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def group(children, transform=None, **kw):
    head = attrs(transform=transform, **kw)
    return f"<g {head}>" + "".join(children) + "</g>" if head else "<g>" + "".join(children) + "</g>"


def translate(x, y):
    return f"translate({num(x)},{num(y)})"


def rotate(a, cx=0, cy=0):
    return f"rotate({num(a)},{num(cx)},{num(cy)})"


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def round_poly(points, r):
    """Closed path through the points with every corner rounded by up to r."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        k = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * k, p1[1] + v1[1] / l1 * k)
        b = (p1[0] + v2[0] / l2 * k, p1[1] + v2[1] / l2 * k)
        d.append(("M" if i == 0 else "L") + f"{num(a[0])},{num(a[1])}")
        d.append(f"Q{num(p1[0])},{num(p1[1])} {num(b[0])},{num(b[1])}")
    return "".join(d) + "Z"


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def shade(hex_colour, f):
    """Lighten (f > 0, towards white) or darken (f < 0, towards black) a #rrggbb colour."""
    c = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    if f >= 0:
        c = [round(v + (255 - v) * f) for v in c]
    else:
        c = [round(v * (1 + f)) for v in c]
    return "#" + "".join(f"{max(0, min(255, v)):02X}" for v in c)


class Svg:
    """One SVG document with its own gradient ids."""

    def __init__(self, width, height, view=None):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(el("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Gradient in the shape's bounding box (0..1) unless user space is asked for."""
        gid = self._id("l")
        units = "userSpaceOnUse" if user else None
        x1, y1, x2, y2 = (v if user else percent(v) for v in (x1, y1, x2, y2))
        head = attrs(id=gid, x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units)
        self.defs.append(f"<linearGradient {head}>{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = "userSpaceOnUse" if user else None
        if not user:
            cx, cy, r = percent(cx), percent(cy), percent(r)
            fx = None if fx is None else percent(fx)
            fy = None if fy is None else percent(fy)
        head = attrs(id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units)
        self.defs.append(f"<radialGradient {head}>{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.add(*item)
            else:
                self.body.append(item)

    def text(self):
        vx, vy, vw, vh = self.view
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="{num(vx)} {num(vy)} {num(vw)} {num(vh)}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"

    def save(self, relative):
        target = os.path.join(REPO, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(self.text())
        return target
