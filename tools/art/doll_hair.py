"""Front and back hair, drawn in light values so a multiplying tint colours them."""
import math
from svglib import path, ellipse, circle, group, smooth, mirror_pts, MIRROR_X

HAIR = "#f6f3ef"
HAIR_SHADE = "#000000"
HAIR_LINE = "#8e8781"
HAIR_STRAND = "#b9b2ab"


def hair_shape(doc, pts, strands=(), light=True, closed=True, d=None):
    d = d or smooth(pts, closed)
    out = [path(d, fill=HAIR, stroke=HAIR_LINE, sw=3)]
    if light:
        g = doc.linear([(0, "#ffffff", 0.6), (0.4, "#ffffff", 0), (0.65, HAIR_SHADE, 0), (1, HAIR_SHADE, 0.2)],
                       x1=0.15, y1=0, x2=0.85, y2=0.6)
        out.append(path(d, fill=g))
    for s in strands:
        out.append(path(s, stroke=HAIR_STRAND, sw=2.5, op=0.9))
    doc.extend(out)


def shine(doc, cx=262, cy=130, w=46):
    doc.add(path("M%s %s q%s -14 %s 0" % (cx - w / 2, cy, w / 2, w), stroke="#ffffff", sw=7, op=0.85))


def cap_outer(side_y, width=0):
    """Left half of the hair crown, bottom to top."""
    return [(206 - width, side_y), (199 - width, 250), (197 - width, 190), (208 - width, 140), (240, 100),
            (300, 84 - width * 0.5)]


def front(doc, idx):
    k = idx % 10
    if k == 0:    # blunt bangs, straight sides
        outer = cap_outer(330)
        bang = [(384, 330), (388, 250), (386, 188), (350, 186), (300, 188), (250, 186), (214, 188), (212, 250),
                (216, 330)]
        strands = ["M250 110 q-10 40 -8 76", "M300 100 q0 40 0 86", "M350 110 q10 40 8 76"]
    elif k == 1:  # side swept
        outer = cap_outer(310)
        bang = [(386, 310), (390, 220), (384, 150), (340, 150), (290, 175), (245, 205), (214, 220), (212, 260),
                (216, 310)]
        strands = ["M360 110 q-40 30 -100 90", "M320 100 q-30 40 -70 80"]
    elif k == 2:  # curtain bangs with a centre parting
        outer = cap_outer(360)
        bang = [(384, 360), (390, 270), (384, 210), (350, 170), (300, 128), (250, 170), (216, 210), (210, 270),
                (216, 360)]
        strands = ["M300 96 q-30 40 -70 110", "M300 96 q30 40 70 110"]
    elif k == 3:  # wispy fringe
        outer = cap_outer(300)
        bang = [(384, 300), (388, 215), (372, 182), (360, 196), (345, 172), (328, 195), (312, 170), (294, 197),
                (276, 172), (258, 196), (242, 174), (226, 194), (214, 215), (216, 300)]
        strands = ["M270 110 q-4 40 -10 80", "M330 110 q4 40 10 80"]
    elif k == 4:  # short pixie
        outer = cap_outer(250, 4)
        bang = [(388, 250), (390, 200), (372, 160), (340, 176), (312, 150), (282, 172), (250, 152), (222, 176),
                (212, 205), (214, 250)]
        strands = ["M240 120 q30 10 40 40", "M300 100 q20 20 30 50"]
    elif k == 5:  # curly fringe
        outer = []
        for i in range(14):
            a = math.radians(160 - i * 10.5)
            r = 120 + (10 if i % 2 else 0)
            outer.append((300 + r * math.cos(a) * 0.95, 215 - r * math.sin(a) * 1.08))
        outer = [(208, 320), (196, 260)] + outer[1:] + [(404, 260), (392, 320)]
        bang = [(384, 320), (388, 230), (372, 195), (352, 176), (330, 196), (310, 176), (290, 196), (270, 176),
                (248, 196), (228, 195), (212, 230), (216, 320)]
        pts = outer + bang[1:-1]
        hair_shape(doc, pts, ["M250 140 a12 12 0 1 1 20 10", "M320 120 a12 12 0 1 1 20 10",
                              "M230 250 a10 10 0 1 1 10 18", "M365 250 a10 10 0 1 0 -10 18"])
        shine(doc)
        return
    elif k == 6:  # long framing locks
        outer = cap_outer(470, 2)
        bang = [(380, 470), (362, 380), (388, 300), (386, 215), (350, 168), (310, 150), (300, 160), (290, 150),
                (252, 168), (214, 215), (212, 300), (238, 380), (220, 470)]
        strands = ["M214 260 q-4 80 14 200", "M386 260 q4 80 -14 200", "M300 100 q-10 30 -10 50"]
    elif k == 7:  # spiky
        outer = [(206, 300), (190, 240), (180, 200), (200, 190), (192, 150), (216, 140), (214, 108), (248, 112),
                 (262, 80), (290, 98), (310, 72), (330, 100), (356, 86), (362, 116), (392, 118), (388, 146),
                 (410, 156), (396, 188), (414, 210), (404, 244), (394, 300)]
        bang = [(384, 300), (388, 222), (366, 206), (352, 176), (334, 210), (314, 170), (298, 212), (280, 172),
                (262, 210), (244, 180), (232, 212), (214, 222), (216, 300)]
        pts = outer + bang[1:-1]
        hair_shape(doc, pts, ["M262 100 l14 60", "M330 100 l-10 60"], closed=True,
                   d="M" + " L".join("%d %d" % p for p in pts) + " Z")
        shine(doc, 262, 138)
        return
    elif k == 8:  # heart fringe with an upright tuft
        outer = cap_outer(320)
        bang = [(384, 320), (388, 230), (380, 190), (340, 196), (305, 160), (300, 178), (295, 160), (260, 196),
                (220, 190), (212, 230), (216, 320)]
        strands = ["M300 86 q-20 -40 10 -52 q-4 20 -6 52"]
        pts = outer + mirror_pts(outer)[::-1][1:] + bang[1:-1]
        hair_shape(doc, pts, [])
        hair_shape(doc, None, [], d="M300 88 q-22 -40 12 -56 q-10 24 -4 56 Z")
        shine(doc)
        return
    else:         # swept back with a high hairline
        outer = cap_outer(300, 3)
        bang = [(386, 300), (390, 220), (380, 160), (350, 134), (300, 128), (250, 134), (220, 160), (210, 220),
                (214, 300)]
        strands = ["M240 130 q20 -20 50 -30", "M360 130 q-20 -20 -50 -30", "M300 128 q0 -20 0 -40"]
    pts = outer + mirror_pts(outer)[::-1][1:] + bang[1:-1]
    hair_shape(doc, pts, strands)
    shine(doc)


def back(doc, idx):
    k = idx % 9
    if k == 0:    # long straight
        pts = [(300, 80), (226, 96), (188, 160), (182, 260), (186, 400), (192, 560), (206, 640), (260, 650),
               (300, 640)]
        strands = ["M196 300 q-4 160 10 320", "M404 300 q4 160 -10 320"]
    elif k == 1:  # long waves
        pts = [(300, 80), (222, 98), (186, 170), (176, 280), (196, 360), (170, 440), (192, 520), (168, 600),
               (196, 690), (250, 700), (300, 680)]
        strands = ["M190 320 q-20 50 6 100 q-24 50 0 110"]
    elif k == 2:  # chin bob
        pts = [(300, 84), (228, 96), (188, 160), (184, 250), (190, 330), (214, 362), (260, 356), (300, 350)]
        strands = ["M200 200 q-6 80 16 150"]
    elif k == 3:  # high ponytail
        doc_items = "M360 110 q90 40 86 180 q-4 120 -40 260 q-10 -130 -20 -230 q-6 -100 -40 -150 Z"
        hair_shape(doc, None, ["M380 150 q50 60 40 200"], d=doc_items)
        pts = [(300, 84), (232, 100), (196, 160), (192, 250), (206, 300), (300, 300)]
        strands = []
    elif k == 4:  # twin tails
        tail = "M222 130 q-90 30 -86 170 q4 140 40 240 q14 -120 24 -220 q6 -90 40 -140 Z"
        hair_shape(doc, None, ["M205 170 q-50 60 -40 200"], d=tail)
        hair_shape(doc, None, ["M395 170 q50 60 40 200"], d=tail.replace("M222 130 q-90 30 -86 170 q4 140 40 240 q14 -120 24 -220 q6 -90 40 -140 Z",
                                                                    "M378 130 q90 30 86 170 q-4 140 -40 240 q-14 -120 -24 -220 q-6 -90 -40 -140 Z"))
        for cx in (218, 382):
            doc.add(ellipse(cx, 132, 20, 14, "#ffffff", stroke=HAIR_LINE, sw=2))
        pts = [(300, 84), (232, 100), (196, 160), (192, 250), (206, 300), (300, 300)]
        strands = []
    elif k == 5:  # top bun
        hair_shape(doc, None, ["M270 60 q30 -20 60 0"], d="M300 20 a50 44 0 1 0 0.1 0 Z")
        pts = [(300, 84), (232, 100), (196, 160), (192, 250), (206, 310), (300, 310)]
        strands = []
    elif k == 6:  # two braids
        for sgn in (1, -1):
            cx = 300 - sgn * 108
            segs = []
            for i in range(7):
                y = 300 + i * 46
                segs.append("M%d %d a22 26 0 1 0 0.1 0 Z" % (cx, y - 22))
            for s in segs:
                hair_shape(doc, None, [], d=s, light=False)
            doc.add(ellipse(cx, 640, 14, 10, "#ffffff", stroke=HAIR_LINE, sw=2))
        pts = [(300, 84), (228, 98), (190, 160), (186, 250), (196, 320), (300, 320)]
        strands = []
    elif k == 7:  # big curls
        pts = []
        for i in range(19):
            a = math.radians(180 + i * 10) if False else math.radians(200 - i * 12.2)
            r = 150 + (14 if i % 2 else 0)
            pts.append((300 + r * math.cos(a) * 0.92, 260 - r * math.sin(a) * 1.3))
        pts = [p for p in pts]
        hair_shape(doc, pts, ["M200 300 a14 14 0 1 1 20 14", "M380 300 a14 14 0 1 0 -20 14",
                              "M206 420 a12 12 0 1 1 18 12", "M394 420 a12 12 0 1 0 -18 12"])
        return
    else:         # princess length
        pts = [(300, 80), (224, 96), (184, 170), (176, 320), (180, 520), (188, 760), (214, 880), (262, 870),
               (300, 850)]
        strands = ["M194 300 q-10 300 20 560", "M406 300 q10 300 -20 560"]
    full = pts + mirror_pts(pts)[::-1][1:-1]
    hair_shape(doc, full, strands)
