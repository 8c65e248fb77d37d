"""Garments: inside shirts, outer coats, trousers, skirts, dresses, socks and shoes.

Each item function draws one sprite into a Doc.  Garments that bring their own
arm piece also provide sleeve(doc) (the part that keeps its colour) and the
y from which the bare arm shows below the sleeve.
"""
from svglib import path, ellipse, circle, group, smooth, rect, line, shade, mirror_pts, heart_d, star_pts, polygon, \
    MIRROR_X
import anatomy as A

P = dict(pink="#f5a3c0", rose="#e0607e", lilac="#b79be8", sky="#8fc4ef", mint="#8fd8bf", lemon="#f6dc7a",
         coral="#f4927a", navy="#3c4f86", cream="#f7efe0", black="#2e2a36", white="#fbfbfb", denim="#5b7fb8",
         red="#d9434e", olive="#8a9a5b", orange="#f08a3c", purple="#6d4a9e", grey="#a9a9b4", brown="#8a5a3c",
         gold="#e8b93c", teal="#3aa6a6", tan="#d8b48a", wine="#8c2f4a")


def outline_col(c):
    return shade(c, -0.4)


def fabric(doc, d, colour, sw=3):
    g = doc.linear([(0, "#ffffff", 0.3), (0.45, "#ffffff", 0), (0.6, "#000000", 0), (1, "#000000", 0.22)],
                   x1=0.1, y1=0, x2=0.9, y2=0.4)
    doc.add(path(d, fill=colour, stroke=outline_col(colour), sw=sw))
    doc.add(path(d, fill=g))


def stripes(doc, edge, y0, y1, step, colour, width, op=0.9):
    y = y0 + step / 2.0
    while y < y1 - 4:
        hw = edge(y) - 3
        doc.add(line(300 - hw, y, 300 + hw, y, colour, width, op))
        y += step


def dots(doc, edge, y0, y1, step, colour, r):
    row = 0
    y = y0 + step * 0.6
    while y < y1 - r - 2:
        hw = edge(y) - r - 4
        x = 300 - hw + (step / 2.0 if row % 2 else 0)
        while x <= 300 + hw:
            doc.add(circle(x, y, r, colour, op=0.9))
            x += step
        y += step
        row += 1


# ---- torso garments ---------------------------------------------------------

def neck_points(style):
    """Left neckline from the centre front up to the shoulder seam."""
    return {
        "crew": [(300, 364), (284, 358), (272, 352)],
        "v": [(300, 420), (282, 382), (268, 352)],
        "scoop": [(300, 404), (270, 392), (262, 358)],
        "turtle": [(300, 318), (282, 316), (280, 350)],
        "collar": [(300, 372), (284, 356), (276, 348)],
        "off": [(300, 398), (262, 394), (236, 390)],
        "strap": [(300, 410), (272, 404), (262, 400)],
        "square": [(300, 396), (266, 396), (266, 356)],
    }[style]


def torso_edge(margin, flare=0.0, y_hem=600):
    def e(y):
        hw = A.torso_hw(min(y, 690)) + margin
        if y > A.WAIST_Y and flare:
            t = (y - A.WAIST_Y) / float(max(1, y_hem - A.WAIST_Y))
            hw += flare * t
        return hw
    return e


# The top edge of a tube top, at the sides and at the centre: over the body's underwear (420 at
# the sides, 428 at the centre) and under the lowest neckline of every dress (a V reaches 420 at
# the centre, higher beside it), so the default top never shows above or beside a dress or coat.
TUBE_TOP_Y = 416
TUBE_TOP_DIP = 10


def top_outline(style, y_hem, margin=5, flare=0.0, hem_curve=8):
    e = torso_edge(margin, flare, y_hem)
    if style == "tube":
        left = [(300, TUBE_TOP_Y + TUBE_TOP_DIP), (300 - e(TUBE_TOP_Y) * 0.5, TUBE_TOP_Y + TUBE_TOP_DIP * 0.7),
                (300 - e(TUBE_TOP_Y), TUBE_TOP_Y)]
        y = TUBE_TOP_Y + 40
        while y < y_hem:
            left.append((300 - e(y), y))
            y += 35
        left.append((300 - e(y_hem), y_hem))
        left.append((300 - e(y_hem) * 0.5, y_hem + hem_curve * 0.7))
        right = mirror_pts(left)[::-1]
        return left + [(300, y_hem + hem_curve)] + right[:-1], e
    left = neck_points(style)[:]
    if style not in ("off", "strap"):
        left.append((236 - margin, 366))
    y = 400
    while y < y_hem:
        left.append((300 - e(y), y))
        y += 35
    left.append((300 - e(y_hem), y_hem))
    left.append((300 - e(y_hem) * 0.5, y_hem + hem_curve * 0.7))
    bottom = (300, y_hem + hem_curve)
    right = mirror_pts(left)[::-1]
    return left + [bottom] + right[:-1], e


def shirt_sleeves(doc, colour, y_end, puff=0.0, flare=0.0, cuff=None):
    pts = A.sleeve_outline(y_end, 5, flare, puff)
    d = smooth(pts)
    items = []
    sub = _Sub()
    fabric(sub, d, colour)
    if cuff:
        c, hw = A.arm_at(y_end)
        sub.add(rect(c - hw - 8 - flare, y_end - 14, (hw + 8) * 2 + flare * 1.6, 14, cuff, rx=5,
                     stroke=outline_col(cuff), sw=2))
    items = sub.items
    doc.defs += sub.defs
    doc.add(group(items))
    doc.add(group(items, transform=MIRROR_X))


class _Sub:
    """Collects elements so that a piece can be drawn twice (left and mirrored)."""

    def __init__(self, parent=None):
        self.items = []
        self.defs = []
        self.parent = parent

    def add(self, s):
        self.items.append(s)

    def linear(self, *a, **k):
        return _GLOBAL_DOC[0].linear(*a, **k)


_GLOBAL_DOC = [None]


def top(doc, colour, style="crew", y_hem=600, sleeves=None, pattern=None, pcol="#ffffff", flare=0.0,
        trim=None, motif=None, margin=5):
    _GLOBAL_DOC[0] = doc
    if sleeves:
        shirt_sleeves(doc, colour, *sleeves)
    pts, e = top_outline(style, y_hem, margin, flare)
    d = smooth(pts, t=0.3) if style == "tube" else smooth(pts)
    fabric(doc, d, colour)
    if style == "tube":
        band = TUBE_TOP_Y + 12
        doc.add(path(smooth([(300 - e(band) + 3, band), (300, band + TUBE_TOP_DIP), (300 + e(band) - 3, band)],
                            closed=False),
                     stroke=shade(colour, -0.12), sw=5))
    if pattern == "stripes":
        stripes(doc, e, 372 if style != "off" else 400, y_hem, 26, pcol, 7)
    elif pattern == "dots":
        dots(doc, e, 380, y_hem, 30, pcol, 5)
    if style == "collar":
        for tr in (None, MIRROR_X):
            doc.add(group([path("M300 372 L276 346 L256 360 L284 392 Z", fill=trim or "#ffffff",
                                stroke=outline_col(trim or "#dddddd"), sw=2.5)], transform=tr))
    if style == "turtle":
        doc.add(path("M280 316 Q300 324 320 316 L322 352 Q300 360 278 352 Z", fill=shade(colour, -0.08),
                     stroke=outline_col(colour), sw=2.5))
        for x in (288, 300, 312):
            doc.add(line(x, 322, x, 352, outline_col(colour), 1.5, 0.5))
    if style == "strap":
        for tr in (None, MIRROR_X):
            doc.add(group([line(270, 404, 266, 352, outline_col(colour), 4)], transform=tr))
    if style == "off":
        doc.add(path(smooth([(232, 388), (300, 404), (368, 388)], closed=False), stroke=trim or "#ffffff", sw=9))
    if trim and style not in ("collar", "off"):
        doc.add(path(smooth([(300 - e(y_hem), y_hem - 6), (300, y_hem + 2), (300 + e(y_hem), y_hem - 6)],
                            closed=False), stroke=trim, sw=8))
    if motif == "heart":
        doc.add(path(heart_d(300, 470, 22), fill="#ff5a86", stroke="#b5305a", sw=2.5))
    elif motif == "star":
        doc.add(polygon(star_pts(300, 470, 26, 11), fill="#ffd54a", stroke="#b58a10", sw=2.5))
    elif motif == "pocket":
        doc.add(rect(274, 470, 52, 40, shade(colour, -0.1), rx=8, stroke=outline_col(colour), sw=2.5))
    elif motif == "zip":
        doc.add(line(300, 366, 300, y_hem, outline_col(colour), 3))
        doc.add(rect(294, 380, 12, 18, "#d8d8e0", rx=3, stroke="#777", sw=1.5))
    elif motif == "buttons":
        for y in range(392, y_hem - 10, 38):
            doc.add(circle(300, y, 5, "#ffffff", stroke=outline_col(colour), sw=2))
    elif motif == "bow":
        doc.add(path("M300 380 l-22 -12 l0 26 Z M300 380 l22 -12 l0 26 Z", fill=trim or P["rose"],
                     stroke=outline_col(trim or P["rose"]), sw=2))
        doc.add(circle(300, 380, 6, trim or P["rose"], stroke=outline_col(trim or P["rose"]), sw=2))
    elif motif == "pumpkin":
        doc.add(ellipse(300, 470, 28, 22, P["orange"], stroke="#9a4a10", sw=2.5))
        doc.add(path("M292 462 l6 6 l-8 2 Z M308 462 l-6 6 l8 2 Z M288 478 q12 8 24 0", fill="#3a2010",
                     stroke="#3a2010", sw=2))


SHIRTS = [
    # 0 default top: part of every new look and left on under dresses and coats, so it is a
    # sleeveless tube top that sits inside every neckline, armhole and side seam.
    dict(colour=P["white"], style="tube", y_hem=556, margin=1),
    dict(colour=P["pink"], style="crew", y_hem=590, sleeves=(440,), motif="heart"),
    dict(colour=P["sky"], style="crew", y_hem=600, sleeves=(450,), pattern="stripes", pcol=P["white"]),
    dict(colour=P["mint"], style="strap", y_hem=590),
    dict(colour=P["cream"], style="collar", y_hem=610, sleeves=(668, 0, 4, P["cream"]), motif="buttons"),
    dict(colour=P["lemon"], style="crew", y_hem=520, sleeves=(430,), motif="star"),
    dict(colour=P["navy"], style="turtle", y_hem=610, sleeves=(668, 0, 0)),
    dict(colour=P["lilac"], style="off", y_hem=590, trim=P["white"], sleeves=(470, 6, 8)),
    dict(colour=P["coral"], style="v", y_hem=600, sleeves=(668, 0, 6, shade(P["coral"], -0.15))),
    dict(colour=P["grey"], style="crew", y_hem=620, sleeves=(668, 0, 0, shade(P["grey"], -0.1)), motif="pocket"),
    dict(colour=P["rose"], style="square", y_hem=560, sleeves=(420, 10), trim=P["white"]),
    dict(colour=P["black"], style="crew", y_hem=600, sleeves=(450,), motif="pumpkin"),
    dict(colour=P["white"], style="collar", y_hem=600, sleeves=(440,), trim=P["navy"], motif="bow"),
]


def insideshirt(doc, idx):
    top(doc, **SHIRTS[idx])


# ---- coats ------------------------------------------------------------------

COATS = [
    dict(colour=P["rose"], y_hem=610, gap=26, lapel=True, kind="cardigan", trim=P["white"]),
    dict(colour=P["navy"], y_hem=640, gap=16, lapel=True, kind="blazer"),
    dict(colour=P["denim"], y_hem=600, gap=22, lapel=True, kind="denim"),
    dict(colour=P["tan"], y_hem=860, gap=14, lapel=True, kind="trench", flare=30),
    dict(colour=P["sky"], y_hem=620, gap=6, lapel=False, kind="puffer", margin=16),
    dict(colour=P["black"], y_hem=600, gap=30, lapel=True, kind="biker"),
    dict(colour=P["mint"], y_hem=640, gap=20, lapel=False, kind="hoodie"),
    dict(colour=P["purple"], y_hem=980, gap=40, lapel=False, kind="cape", flare=120, trim=P["orange"]),
    dict(colour=P["lemon"], y_hem=480, gap=40, lapel=False, kind="bolero"),
    dict(colour=P["wine"], y_hem=900, gap=12, lapel=True, kind="long", flare=40),
    dict(colour=P["cream"], y_hem=650, gap=24, lapel=False, kind="fluffy", margin=12),
]


def coat_panel(c):
    m = c.get("margin", 9)
    e = torso_edge(m, c.get("flare", 0), c["y_hem"])
    gap = c["gap"]
    left = [(282, 346), (236 - m, 362)]
    y = 400
    while y < c["y_hem"]:
        left.append((300 - e(y), y))
        y += 40
    left.append((300 - e(c["y_hem"]), c["y_hem"]))
    left.append((300 - gap - 2, c["y_hem"] + 4))
    left.append((300 - gap, 440))
    left.append((300 - gap * 0.6 - 6, 380))
    return left, e


def outcoat(doc, idx):
    c = COATS[idx]
    _GLOBAL_DOC[0] = doc
    col = c["colour"]
    pts, e = coat_panel(c)
    sub = _Sub()
    fabric(sub, smooth(pts), col)
    if c.get("lapel"):
        sub.add(path("M282 346 L262 356 L268 420 L%d 450 L%d 384 Z" % (300 - c["gap"], 300 - c["gap"] * 0.6 - 6),
                     fill=shade(col, -0.12), stroke=outline_col(col), sw=2.5))
    if c["kind"] == "puffer":
        for y in range(410, c["y_hem"], 45):
            sub.add(path("M%s %s q%s 8 %s 0" % (300 - e(y), y, (e(y) - c["gap"]) / 2, e(y) - c["gap"]),
                         stroke=outline_col(col), sw=2.5, op=0.7))
    if c["kind"] == "fluffy":
        for y in range(400, c["y_hem"], 34):
            for x in range(int(300 - e(y)) + 12, 300 - c["gap"] - 6, 22):
                sub.add(circle(x, y + (x % 3) * 3, 8, "#ffffff", op=0.35))
    if c["kind"] in ("denim", "biker", "blazer", "trench", "long"):
        sub.add(rect(300 - e(560) + 14, 560, 40, 30, shade(col, -0.1), rx=4, stroke=outline_col(col), sw=2))
    if c["kind"] == "hoodie":
        sub.add(path("M282 346 Q250 320 246 362", stroke=outline_col(col), sw=3))
        sub.add(line(288, 380, 284, 440, "#ffffff", 3))
    if c["kind"] == "cardigan" or c["kind"] == "cape":
        sub.add(path(smooth([(300 - c["gap"], 440), (300 - c["gap"] - 1, c["y_hem"])], closed=False),
                     stroke=c.get("trim", "#ffffff"), sw=7))
    if c["kind"] in ("blazer", "trench", "long", "cardigan"):
        for y in (470, 530):
            sub.add(circle(300 - c["gap"] - 10, y, 5, shade(col, 0.5), stroke=outline_col(col), sw=2))
    if c["kind"] in ("trench", "long"):
        sub.add(rect(300 - e(540) - 1, 530, e(540) - c["gap"] + 2, 18, shade(col, -0.15), rx=3,
                     stroke=outline_col(col), sw=2))
    doc.defs += sub.defs
    doc.add(group(sub.items))
    doc.add(group(sub.items, transform=MIRROR_X))
    if c["kind"] == "cape":
        doc.add(path("M258 352 Q300 300 342 352 L330 366 Q300 340 270 366 Z", fill=shade(col, -0.2),
                     stroke=outline_col(col), sw=2.5))


def coat_sleeve_end(idx):
    return 500 if COATS[idx]["kind"] == "bolero" else 668


def coat_sleeve(doc, idx):
    c = COATS[idx]
    _GLOBAL_DOC[0] = doc
    col = c["colour"]
    y_end = coat_sleeve_end(idx)
    flare = 14 if c["kind"] in ("cape", "bolero") else 0
    m = 9 if c["kind"] not in ("puffer", "fluffy") else 14
    d = smooth(A.sleeve_outline(y_end, m, flare))
    sub = _Sub()
    fabric(sub, d, col)
    cc, hw = A.arm_at(y_end)
    cuff = c.get("trim") or shade(col, -0.15)
    sub.add(rect(cc - hw - m - flare, y_end - 16, (hw + m) * 2 + flare * 1.2, 16, cuff, rx=6,
                 stroke=outline_col(cuff), sw=2))
    doc.defs += sub.defs
    doc.add(group(sub.items))
    doc.add(group(sub.items, transform=MIRROR_X))


# ---- bottoms ----------------------------------------------------------------

PANTS = [
    dict(colour=P["denim"], y_end=1090, wide=0, kind="jeans"),
    dict(colour=P["black"], y_end=1100, wide=0, kind="leggings", margin=2),
    dict(colour=P["sky"], y_end=760, wide=6, kind="shorts"),
    dict(colour=P["cream"], y_end=1090, wide=40, kind="wide"),
    dict(colour=P["olive"], y_end=1080, wide=10, kind="cargo"),
    dict(colour=P["pink"], y_end=980, wide=4, kind="capri"),
    dict(colour=P["navy"], y_end=1100, wide=34, kind="flare", flare_from=880),
    dict(colour=P["red"], y_end=1090, wide=8, kind="plaid"),
    dict(colour=P["grey"], y_end=1080, wide=12, kind="sweat"),
    dict(colour=P["denim"], y_end=740, wide=10, kind="denimshorts"),
    dict(colour=P["orange"], y_end=1090, wide=6, kind="pumpkinstripe"),
]


def pant_outline(p):
    m = p.get("margin", 5)
    ff = p.get("flare_from", 640)
    ye = p["y_end"]

    def extra(y):
        if y <= ff:
            return 0.0
        return p["wide"] * (y - ff) / float(max(1, ye - ff))
    left = [(300, 528), (300 - A.torso_hw(530) - m, 528), (300 - A.torso_hw(600) - m, 600)]
    ys = [y for y in (640, 700, 760, 820, 880, 940, 1000, 1060) if y < ye - 10] + [ye]
    for y in ys:
        left.append((A.leg_out(y) - m - extra(y), y))
    inner = []
    for y in ys[::-1]:
        if y < 705:
            continue
        inner.append((A.leg_in(y) + m + extra(y) * 0.3, y))
    left += inner + [(300, 704)]
    right = mirror_pts(left)[::-1]
    return left + right[1:-1]


def pant(doc, idx):
    p = PANTS[idx]
    col = p["colour"]
    d = smooth(pant_outline(p), t=0.35)
    fabric(doc, d, col)
    oc = outline_col(col)
    doc.add(rect(300 - A.torso_hw(530) - 5, 526, (A.torso_hw(530) + 5) * 2, 16, shade(col, -0.12), rx=4,
                 stroke=oc, sw=2))
    if p["kind"] in ("jeans", "denimshorts", "cargo", "wide", "flare"):
        doc.add(line(300, 542, 300, 610, oc, 2.5))
        doc.add(path("M262 548 q10 26 28 26 M338 548 q-10 26 -28 26", stroke=oc, sw=2, op=0.7))
    if p["kind"] in ("jeans", "denimshorts"):
        for x in (258, 342):
            doc.add(path("M%d 620 l0 %d" % (x, min(420, p["y_end"] - 640)), stroke="#f2d27a", sw=1.5, op=0.6))
    if p["kind"] == "cargo":
        for x in (236, 324):
            doc.add(rect(x, 760, 40, 50, shade(col, -0.1), rx=5, stroke=oc, sw=2))
    if p["kind"] == "plaid":
        y = 560
        while y < p["y_end"] - 10:
            doc.add(line(240, y, 360, y, "#2e2a36", 4, 0.35))
            y += 44
        for xl in (250, 270, 330, 350):
            doc.add(line(xl, 560, xl + (-8 if xl < 300 else 8), p["y_end"] - 20, "#2e2a36", 4, 0.3))
        y = 580
        while y < p["y_end"] - 10:
            doc.add(line(240, y, 360, y, "#ffffff", 2, 0.4))
            y += 44
    if p["kind"] == "pumpkinstripe":
        y = 620
        while y < p["y_end"] - 20:
            lo = A.leg_out(y) - 3
            li = A.leg_in(y) + 3
            if y > 705:
                doc.add(line(lo, y, li, y, "#2e2a36", 10, 0.85))
                doc.add(line(600 - lo, y, 600 - li, y, "#2e2a36", 10, 0.85))
            y += 46
    if p["kind"] == "sweat":
        for x in (262, 338):
            doc.add(rect(x - 20, p["y_end"] - 18, 40, 18, shade(col, -0.15), rx=6, stroke=oc, sw=2))
        doc.add(line(290, 540, 286, 574, "#ffffff", 2.5))
        doc.add(line(310, 540, 314, 574, "#ffffff", 2.5))
    if p["kind"] == "shorts":
        doc.add(path(heart_d(262, 640, 9), fill=P["rose"]))


SKIRTS = [
    dict(colour=P["pink"], y_end=760, hem=108, kind="aline"),
    dict(colour=P["navy"], y_end=740, hem=100, kind="pleated"),
    dict(colour=P["red"], y_end=700, hem=96, kind="mini"),
    dict(colour=P["lilac"], y_end=1060, hem=150, kind="maxi"),
    dict(colour=P["pink"], y_end=760, hem=150, kind="tutu"),
    dict(colour=P["black"], y_end=820, hem=72, kind="pencil"),
    dict(colour=P["lemon"], y_end=900, hem=150, kind="tiered"),
    dict(colour=P["red"], y_end=760, hem=110, kind="plaid"),
    dict(colour=P["denim"], y_end=720, hem=92, kind="denim"),
    dict(colour=P["mint"], y_end=860, hem=130, kind="wrap"),
    dict(colour=P["black"], y_end=800, hem=140, kind="spooky"),
]


def skirt_edge(s):
    top_hw = A.torso_hw(532) + 6

    def e(y):
        t = max(0.0, min(1.0, (y - 530) / float(s["y_end"] - 530)))
        if s["kind"] == "pencil":
            return top_hw + (A.torso_hw(min(y, 690)) + 8 - top_hw) * min(1, t * 2.5) - t * 6
        return top_hw + (s["hem"] - top_hw) * (t ** 0.8)
    return e


def skirt(doc, idx):
    s = SKIRTS[idx]
    _GLOBAL_DOC[0] = doc
    col = s["colour"]
    e = skirt_edge(s)
    ye = s["y_end"]
    oc = outline_col(col)
    left = [(300, 526)]
    for y in range(530, ye, 40):
        left.append((300 - e(y), y))
    left.append((300 - e(ye), ye))
    if s["kind"] in ("tutu", "spooky"):
        n = 10
        hw = e(ye)
        hem = []
        for i in range(n + 1):
            x = 300 - hw + 2 * hw * i / n
            hem.append((x, ye + (14 if i % 2 else -8)))
        pts = left + hem + mirror_pts(left)[::-1][:-1]
        d = "M" + " L".join("%.1f %.1f" % q for q in pts) + " Z"
    else:
        pts = left + [(300 - e(ye) * 0.5, ye + 8), (300, ye + 10)] + mirror_pts(
            left + [(300 - e(ye) * 0.5, ye + 8)])[::-1][:-1]
        d = smooth(pts, t=0.4)
    fabric(doc, d, col)
    doc.add(rect(300 - e(532), 524, e(532) * 2, 16, shade(col, -0.15), rx=5, stroke=oc, sw=2))
    if s["kind"] in ("pleated", "plaid", "aline"):
        for k in range(-3, 4):
            doc.add(line(300 + k * 14, 542, 300 + k * (e(ye) / 3.4), ye + 4, oc, 2, 0.5))
    if s["kind"] == "plaid":
        for y in range(560, ye, 40):
            doc.add(line(300 - e(y) + 3, y, 300 + e(y) - 3, y, "#2e2a36", 5, 0.35))
        for y in range(575, ye, 40):
            doc.add(line(300 - e(y) + 3, y, 300 + e(y) - 3, y, "#ffffff", 2, 0.5))
    if s["kind"] == "tiered":
        for y in (660, 790):
            doc.add(path(smooth([(300 - e(y), y), (300, y + 8), (300 + e(y), y)], closed=False), stroke="#ffffff",
                         sw=6))
    if s["kind"] == "tutu":
        for k in range(-4, 5):
            doc.add(line(300 + k * 9, 545, 300 + k * 30, ye, "#ffffff", 2.5, 0.6))
        dots(doc, e, 560, ye, 34, "#ffffff", 3)
    if s["kind"] == "denim":
        doc.add(line(300, 540, 300, ye + 6, oc, 2.5))
        doc.add(path("M270 550 q12 24 24 22 M330 550 q-12 24 -24 22", stroke=oc, sw=2))
    if s["kind"] == "wrap":
        doc.add(path(smooth([(300 + e(540) - 6, 540), (320, 700), (300 - e(ye) * 0.4, ye + 8)], closed=False),
                     stroke=oc, sw=3))
        doc.add(circle(300 + e(545) - 12, 548, 9, shade(col, -0.15), stroke=oc, sw=2))
    if s["kind"] == "maxi":
        dots(doc, e, 560, ye, 46, "#ffffff", 4)
    if s["kind"] == "spooky":
        doc.add(path("M300 600 l-40 40 M300 600 l40 40 M300 600 l0 60 M300 600 l-55 0 M300 600 l55 0",
                     stroke="#d8d8e0", sw=2, op=0.8))
        for r in (18, 34, 50):
            doc.add(path("M%d 600 Q300 %d %d 600" % (300 - r, 600 + r * 0.7, 300 + r), stroke="#d8d8e0", sw=2,
                         op=0.7))
    if s["kind"] == "mini":
        doc.add(rect(272, 522, 56, 20, P["gold"], rx=4, stroke="#8a6a10", sw=2))


# ---- dresses ----------------------------------------------------------------

DRESSES = [
    dict(colour=P["pink"], style="scoop", y_end=800, hem=130, sleeves=("puff", 430)),
    dict(colour=P["sky"], style="strap", y_end=760, hem=110, sleeves=None, pattern="dots"),
    dict(colour=P["lemon"], style="square", y_end=860, hem=140, sleeves=("short", 440)),
    dict(colour=P["red"], style="v", y_end=1080, hem=160, sleeves=None),
    dict(colour=P["navy"], style="collar", y_end=780, hem=120, sleeves=("long", 668), trim=P["white"]),
    dict(colour=P["lilac"], style="off", y_end=900, hem=170, sleeves=("puff", 450), trim=P["white"]),
    dict(colour=P["mint"], style="crew", y_end=740, hem=90, sleeves=None, pattern="stripes"),
    dict(colour=P["white"], style="scoop", y_end=1090, hem=200, sleeves=("long", 668), kind="gown"),
    dict(colour=P["coral"], style="strap", y_end=820, hem=120, sleeves=None, kind="tiered"),
    dict(colour=P["black"], style="v", y_end=880, hem=170, sleeves=("long", 668), kind="witch",
         trim=P["orange"]),
    dict(colour=P["purple"], style="square", y_end=840, hem=150, sleeves=("puff", 430), kind="vampire",
         trim=P["red"]),
    dict(colour=P["orange"], style="crew", y_end=780, hem=140, sleeves=None, kind="pumpkin"),
    dict(colour=P["teal"], style="v", y_end=960, hem=130, sleeves=("short", 450), kind="wrap"),
]


def dress_edge(dr):
    top = torso_edge(5)
    w_top = top(540)

    def e(y):
        if y <= 540:
            return top(y)
        t = (y - 540) / float(dr["y_end"] - 540)
        return w_top + (dr["hem"] - w_top) * (t ** 0.85)
    return e


def dress(doc, idx):
    dr = DRESSES[idx]
    _GLOBAL_DOC[0] = doc
    col = dr["colour"]
    oc = outline_col(col)
    e = dress_edge(dr)
    ye = dr["y_end"]
    left = neck_points(dr["style"])[:]
    if dr["style"] not in ("off", "strap"):
        left.append((236 - 5, 366))
    for y in list(range(400, ye, 40)):
        left.append((300 - e(y), y))
    left.append((300 - e(ye), ye))
    if dr.get("kind") in ("witch", "pumpkin", "vampire"):
        hw = e(ye)
        hem = []
        n = 8
        for i in range(n + 1):
            hem.append((300 - hw + 2 * hw * i / n, ye + (18 if i % 2 else -6)))
        pts = left + hem[:n // 2 + 1] + mirror_pts(left + hem[:n // 2])[::-1][1:]
        pts = left + hem + mirror_pts(left)[::-1]
        d = "M" + " L".join("%.1f %.1f" % q for q in pts) + " Z"
        # soften the bodice by drawing a smooth bodice on top of the jagged skirt
        fabric(doc, d, col)
    else:
        pts = left + [(300 - e(ye) * 0.5, ye + 8), (300, ye + 10)] + mirror_pts(
            left + [(300 - e(ye) * 0.5, ye + 8)])[::-1]
        d = smooth(pts, t=0.4)
        fabric(doc, d, col)
    doc.add(path(smooth([(300 - e(540), 540), (300, 548), (300 + e(540), 540)], closed=False),
                 stroke=dr.get("trim", shade(col, -0.15)), sw=8))
    if dr.get("pattern") == "dots":
        dots(doc, e, 420, ye, 32, "#ffffff", 5)
    if dr.get("pattern") == "stripes":
        stripes(doc, e, 400, ye, 28, "#ffffff", 7)
    if dr["style"] == "collar":
        for tr in (None, MIRROR_X):
            doc.add(group([path("M300 372 L276 346 L256 360 L284 392 Z", fill=dr.get("trim", "#fff"),
                                stroke="#999", sw=2.5)], transform=tr))
    if dr["style"] == "strap":
        for tr in (None, MIRROR_X):
            doc.add(group([line(270, 404, 266, 352, oc, 4)], transform=tr))
    if dr["style"] == "off":
        doc.add(path(smooth([(232, 388), (300, 404), (368, 388)], closed=False), stroke=dr.get("trim", "#fff"),
                     sw=10))
    k = dr.get("kind")
    if k == "gown":
        for y in range(640, ye, 60):
            doc.add(path(smooth([(300 - e(y) + 6, y), (300, y + 10), (300 + e(y) - 6, y)], closed=False),
                         stroke="#d8d0f0", sw=3))
        doc.add(polygon(star_pts(300, 470, 16, 7), fill="#bde3ff", stroke="#5b8ac0", sw=2))
    if k == "tiered":
        for y in (640, 730):
            doc.add(path(smooth([(300 - e(y), y), (300, y + 8), (300 + e(y), y)], closed=False), stroke="#ffffff",
                         sw=6))
    if k == "witch":
        doc.add(path(smooth([(300 - e(ye - 30), ye - 30), (300, ye - 20), (300 + e(ye - 30), ye - 30)],
                            closed=False), stroke=P["orange"], sw=8))
        for x, y in ((270, 640), (330, 720), (250, 800), (350, 620)):
            doc.add(polygon(star_pts(x, y, 10, 4), fill=P["lemon"]))
    if k == "vampire":
        doc.add(path("M300 396 L280 420 L300 520 L320 420 Z", fill=P["red"], stroke="#6a1020", sw=2))
    if k == "pumpkin":
        for x in (-60, -25, 25, 60):
            doc.add(path(smooth([(300 + x * 0.3, 545), (300 + x, 660), (300 + x * 0.8, ye)], closed=False),
                         stroke="#b5561a", sw=3))
        doc.add(path("M280 450 l10 -14 l10 14 Z M310 450 l10 -14 l10 14 Z M274 480 l12 8 l14 -8 l14 8 l12 -8",
                     fill="#3a2010", stroke="#3a2010", sw=3))
    if k == "wrap":
        doc.add(path(smooth([(330, 392), (300, 540), (250, 760), (300 - e(ye) * 0.6, ye)], closed=False),
                     stroke=oc, sw=3))


def dress_sleeve(doc, idx):
    dr = DRESSES[idx]
    _GLOBAL_DOC[0] = doc
    kind, y_end = dr["sleeves"]
    col = dr["colour"]
    puff = 16 if kind == "puff" else 0
    flare = 18 if dr.get("kind") in ("witch", "gown") else 0
    d = smooth(A.sleeve_outline(y_end, 6, flare, puff))
    sub = _Sub()
    fabric(sub, d, col)
    if dr.get("trim") or kind == "puff":
        cc, hw = A.arm_at(y_end)
        tc = dr.get("trim", "#ffffff")
        sub.add(rect(cc - hw - 7 - flare, y_end - 10, (hw + 7) * 2 + flare * 1.3, 10, tc, rx=4,
                     stroke=outline_col(tc), sw=1.5))
    doc.defs += sub.defs
    doc.add(group(sub.items))
    doc.add(group(sub.items, transform=MIRROR_X))


def dress_sleeve_end(idx):
    s = DRESSES[idx]["sleeves"]
    return s[1] if s else None


# ---- socks and shoes --------------------------------------------------------

def leg_piece(y_top, m, foot=True, foot_m=2):
    ys = [y_top] + [y for y in (760, 820, 880, 940, 1000, 1060) if y > y_top + 10] + [1100]
    outer = [(A.leg_out(y) - m, y) for y in ys]
    inner = [(A.leg_in(y) + m, y) for y in ys[::-1]]
    fp = [(256 - foot_m, 1130), (259 - foot_m, 1166 + foot_m), (272, 1174 + foot_m), (284 + foot_m, 1160),
          (281 + foot_m, 1126)] if foot else []
    return outer + fp + inner


SOCKS = [
    dict(colour=P["white"], top=1060, kind="ankle"),
    dict(colour=P["navy"], top=880, kind="knee"),
    dict(colour=P["pink"], top=760, kind="thigh", stripe=P["white"]),
    dict(colour="#3b3440", top=640, kind="tights"),
    dict(colour=P["white"], top=1040, kind="frill"),
    dict(colour=P["lilac"], top=900, kind="dots"),
    dict(colour=P["orange"], top=770, kind="thigh", stripe=P["black"]),
    dict(colour=P["cream"], top=930, kind="warmers"),
    dict(colour=P["mint"], top=1000, kind="hearts"),
]


def sock(doc, idx):
    s = SOCKS[idx]
    _GLOBAL_DOC[0] = doc
    col = s["colour"]
    oc = outline_col(col)
    sub = _Sub()
    if s["kind"] == "tights":
        pts = [(300, 628), (300 - A.torso_hw(630) - 1, 628)] + leg_piece(660, -1)[0:] + [(300, 700)]
        full = pts + mirror_pts(pts)[::-1][1:-1]
        d = smooth(full, t=0.35)
        g = doc.linear([(0, "#ffffff", 0.25), (0.5, "#ffffff", 0), (1, "#000", 0.25)], x1=0, y1=0, x2=1, y2=0)
        doc.add(path(d, fill=col, stroke=oc, sw=2.5, fill_opacity=0.85))
        doc.add(path(d, fill=g))
        return
    d = smooth(leg_piece(s["top"], -1.5), t=0.4)
    fabric(sub, d, col, sw=2.5)
    top_y = s["top"]
    x0, x1 = A.leg_out(top_y) - 3, A.leg_in(top_y) + 3
    if s["kind"] in ("knee", "thigh", "dots", "hearts"):
        sub.add(rect(x0, top_y - 2, x1 - x0, 14, shade(col, -0.12), rx=5, stroke=oc, sw=2))
    if s.get("stripe"):
        y = top_y + 30
        while y < 1090:
            sub.add(line(A.leg_out(y) + 1, y, A.leg_in(y) - 1, y, s["stripe"], 9, 0.9))
            y += 34
    if s["kind"] == "frill":
        for i in range(5):
            sub.add(circle(x0 + 4 + i * (x1 - x0 - 8) / 4.0, top_y, 7, "#ffffff", stroke="#cccccc", sw=1.5))
    if s["kind"] == "dots":
        for y in range(top_y + 30, 1090, 34):
            sub.add(circle((A.leg_out(y) + A.leg_in(y)) / 2.0 + (4 if (y // 34) % 2 else -4), y, 4, "#ffffff"))
    if s["kind"] == "hearts":
        for y in range(top_y + 30, 1090, 30):
            sub.add(path(heart_d((A.leg_out(y) + A.leg_in(y)) / 2.0, y, 5), fill=P["rose"]))
    if s["kind"] == "warmers":
        for y in range(top_y + 14, 1090, 18):
            sub.add(line(A.leg_out(y) - 1, y, A.leg_in(y) + 1, y, oc, 2, 0.5))
    doc.defs += sub.defs
    doc.add(group(sub.items))
    doc.add(group(sub.items, transform=MIRROR_X))


SHOES = [
    dict(colour=P["white"], kind="sneaker", accent=P["rose"]),
    dict(colour=P["red"], kind="maryjane"),
    dict(colour=P["brown"], kind="boot", top=900),
    dict(colour=P["black"], kind="heel"),
    dict(colour=P["tan"], kind="sandal"),
    dict(colour=P["pink"], kind="flat"),
    dict(colour=P["lemon"], kind="rain", top=960),
    dict(colour=P["lilac"], kind="platform"),
    dict(colour=P["navy"], kind="hightop", accent=P["white"], top=1050),
    dict(colour=P["cream"], kind="slipper"),
    dict(colour=P["black"], kind="witchboot", top=940, accent=P["orange"]),
]


def shoe(doc, idx):
    s = SHOES[idx]
    _GLOBAL_DOC[0] = doc
    col = s["colour"]
    oc = outline_col(col)
    sub = _Sub()
    k = s["kind"]
    foot = [(249, 1118), (247, 1150), (252, 1180), (270, 1188), (288, 1180), (291, 1150), (288, 1118)]
    if k in ("boot", "rain", "hightop", "witchboot"):
        pts = leg_piece(s["top"], -6, foot=False)
        outer = pts[:len(pts) // 2]
        inner = pts[len(pts) // 2:]
        d = smooth(outer + foot[1:-1] + inner, t=0.4)
    elif k == "sandal":
        d = None
    else:
        d = smooth(foot, t=0.5)
    if k == "platform":
        sub.add(rect(246, 1168, 48, 24, shade(col, -0.25), rx=8, stroke=outline_col(col), sw=2))
    if k == "heel":
        sub.add(rect(258, 1176, 24, 20, shade(col, 0.2), rx=4, stroke=oc, sw=2))
    if d:
        fabric(sub, d, col, sw=2.5)
    if k == "sneaker":
        sub.add(path("M248 1168 Q270 1194 292 1168 L292 1180 Q270 1200 248 1180 Z", fill="#f0f0f0", stroke="#999",
                     sw=2))
        for y in (1130, 1142, 1154):
            sub.add(line(262, y, 278, y + 3, s["accent"], 3))
    if k == "maryjane":
        sub.add(line(248, 1128, 292, 1124, oc, 5))
        sub.add(circle(286, 1126, 4, "#f5e08a"))
    if k == "sandal":
        sub.add(path(smooth(foot, t=0.5), fill=shade(col, 0.3), stroke=oc, sw=2, op=0.0))
        sub.add(path("M250 1176 Q270 1194 290 1176 L290 1186 Q270 1200 250 1186 Z", fill=col, stroke=oc, sw=2))
        sub.add(line(252, 1130, 288, 1146, col, 6))
        sub.add(line(288, 1130, 252, 1146, col, 6))
        sub.add(line(256, 1112, 284, 1112, col, 6))
    if k == "flat":
        sub.add(path("M262 1130 l8 6 l8 -6 l-8 -4 Z", fill=P["rose"], stroke=oc, sw=1.5))
    if k in ("boot", "witchboot"):
        sub.add(rect(A.leg_out(s["top"]) - 8, s["top"] - 4, A.leg_in(s["top"]) - A.leg_out(s["top"]) + 16, 16,
                     s.get("accent", shade(col, -0.2)), rx=5, stroke=oc, sw=2))
    if k == "witchboot":
        for y in range(s["top"] + 40, 1100, 36):
            sub.add(path("M%d %d l10 8 l10 -8" % ((A.leg_out(y) + A.leg_in(y)) / 2 - 10, y), stroke=P["orange"],
                         sw=3))
    if k == "rain":
        sub.add(circle(266, 1000, 8, "#ffffff", op=0.7))
    if k == "hightop":
        sub.add(path("M248 1168 Q270 1194 292 1168 L292 1180 Q270 1200 248 1180 Z", fill="#ffffff", stroke="#999",
                     sw=2))
        sub.add(circle(270, 1090, 10, "#ffffff", stroke="#999", sw=2))
        for y in (1110, 1126, 1142):
            sub.add(line(262, y, 280, y, "#ffffff", 3))
    if k == "slipper":
        sub.add(ellipse(270, 1136, 16, 12, "#ffffff", op=0.9))
        sub.add(circle(262, 1128, 4, "#444"))
        sub.add(circle(278, 1128, 4, "#444"))
        sub.add(ellipse(270, 1140, 4, 3, P["rose"]))
    doc.defs += sub.defs
    doc.add(group(sub.items))
    doc.add(group(sub.items, transform=MIRROR_X))
