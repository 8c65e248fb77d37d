"""Small SVG writing helpers shared by the art generators.

Only the subset of SVG that the build-time rasteriser understands is produced:
paths, basic shapes, groups with transforms and linear/radial gradients.
Every generator builds a Doc, adds elements and writes it under assets/art/.
"""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

FORBIDDEN = ("<filter", "<clipPath", "<mask", "<pattern", "<text", "<use", "<image", "<style")


def fmt(v):
    if isinstance(v, float):
        s = "%.1f" % v
        return s[:-2] if s.endswith(".0") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


class Doc:
    """One SVG file: a list of element strings plus gradient definitions."""

    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self._gid = 0

    def add(self, s):
        self.body.append(s)
        return self

    def extend(self, items):
        for s in items:
            self.add(s)
        return self

    def gid(self, prefix="g"):
        self._gid += 1
        return "%s%d" % (prefix, self._gid)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """stops: list of (offset, colour, opacity). Returns url(#id)."""
        i = self.gid("lg")
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a)) for o, c, a in stops)
        u = ' gradientUnits="%s"' % units if units else ""
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (i, fmt(x1), fmt(y1), fmt(x2), fmt(y2), u, st))
        return "url(#%s)" % i

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        i = self.gid("rg")
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a)) for o, c, a in stops)
        u = ' gradientUnits="%s"' % units if units else ""
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (i, fmt(cx), fmt(cy), fmt(r), f, u, st))
        return "url(#%s)" % i

    def inner(self):
        d = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return d + "\n".join(self.body)

    def text(self, vb=None, w=None, h=None):
        vb = vb or self.vb
        w = w or self.w
        h = h or self.h
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%s" height="%s">\n%s\n</svg>\n'
                % (" ".join(fmt(v) for v in vb), fmt(w), fmt(h), self.inner()))

    def save(self, name, vb=None, w=None, h=None):
        path = os.path.join(ART, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        t = self.text(vb, w, h)
        for f in FORBIDDEN:
            assert f not in t, (name, f)
        with open(path, "w") as fh:
            fh.write(t)
        return name


# ---- element helpers --------------------------------------------------------

def path(d, fill="none", stroke=None, sw=None, op=None, **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, opacity=op,
                                stroke_linejoin="round" if stroke else None,
                                stroke_linecap="round" if stroke else None, **kw)


def rect(x, y, w, h, fill, rx=None, stroke=None, sw=None, op=None, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke,
                                stroke_width=sw, opacity=op, **kw)


def circle(cx, cy, r, fill, stroke=None, sw=None, op=None, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=op, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, op=None, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw,
                                   opacity=op, **kw)


def line(x1, y1, x2, y2, stroke, sw=2, op=None):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, opacity=op,
                                stroke_linecap="round")


def polygon(pts, fill, stroke=None, sw=None, op=None):
    return "<polygon %s/>" % attrs(points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fill=fill,
                                   stroke=stroke, stroke_width=sw, opacity=op,
                                   stroke_linejoin="round" if stroke else None)


def group(items, transform=None, op=None):
    return "<g %s>%s</g>" % (attrs(transform=transform, opacity=op), "".join(items))


MIRROR_X = "matrix(-1 0 0 1 600 0)"   # mirror about x = 300 on the doll canvas


# ---- geometry ---------------------------------------------------------------

def smooth(points, closed=True, t=0.5):
    """Catmull-Rom through the points, as cubic Bezier path data."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    p = [(float(x), float(y)) for x, y in points]
    d = "M%s %s" % (fmt(p[0][0]), fmt(p[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = p[(i - 1) % n] if (closed or i > 0) else p[i]
        p1 = p[i]
        p2 = p[(i + 1) % n]
        p3 = p[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += " C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + (" Z" if closed else "")


def poly_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    return d + (" Z" if closed else "")


def mirror_pts(pts, cx=300):
    return [(2 * cx - x, y) for x, y in pts]


def sym(left_top_to_bottom, cx=300):
    """Closed outline from the left side points (top to bottom) and their mirror."""
    right = mirror_pts(left_top_to_bottom, cx)[::-1]
    return left_top_to_bottom + right


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    """A heart of width ~2s centred on (cx, cy)."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
        cx, cy + s * 0.9,
        cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35,
        cx + s * 0.9, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)))


# ---- colour -----------------------------------------------------------------

def hex2rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def shade(h, f):
    """f < 0 darkens towards black, f > 0 lightens towards white."""
    r = hex2rgb(h)
    if f < 0:
        return rgb2hex([v * (1 + f) for v in r])
    return rgb2hex([v + (255 - v) * f for v in r])


def mix(a, b, t):
    ra, rb = hex2rgb(a), hex2rgb(b)
    return rgb2hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])
