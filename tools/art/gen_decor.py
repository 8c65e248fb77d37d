#!/usr/bin/env python3
"""Writes the decoration sprites under assets/art/deco/.

    python3 tools/art/gen_decor.py

deco/background/<name>  a 1080 x 1920 portrait design, framed by frame_background.py as the art
                        the canvas draws once
deco/sticker/sticker_NN, deco/bubble/bubble_NN, deco/furniture/furniture_NN,
deco/exterior/exterior_NN, deco/event/event_NN   objects on a 400 x 400 canvas
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import Doc, path, rect, circle, ellipse, line, polygon, group, smooth, shade, heart_d, star_pts  # noqa
import frame_background  # noqa: E402
from svglib import ART  # noqa: E402

OC = lambda c: shade(c, -0.4)  # noqa: E731
P = dict(pink="#f5a3c0", rose="#e0607e", lilac="#b79be8", sky="#8fc4ef", mint="#8fd8bf", lemon="#f6dc7a",
         coral="#f4927a", navy="#3c4f86", cream="#f7efe0", black="#2e2a36", white="#fbfbfb", brown="#9a6a48",
         green="#6cbf6a", orange="#f08a3c", purple="#6d4a9e", grey="#a9a9b4", wood="#c48a5a", red="#d9434e")


def shaded(doc, d, c, sw=4):
    g = doc.linear([(0, "#ffffff", 0.35), (0.5, "#ffffff", 0), (0.6, "#000", 0), (1, "#000", 0.2)],
                   x1=0, y1=0, x2=1, y2=1)
    doc.add(path(d, fill=c, stroke=OC(c), sw=sw))
    doc.add(path(d, fill=g))


# ---- backgrounds ------------------------------------------------------------

BW, BH = 1080, 1920


def sky_grad(doc, top, bottom):
    return doc.linear([(0, top, 1), (1, bottom, 1)], x1=0, y1=0, x2=0, y2=1)


def bg_plain(doc):
    doc.add(rect(0, 0, BW, BH, "#ffffff"))
    for y in range(60, BH, 120):
        for x in range(60, BW, 120):
            doc.add(circle(x + (60 if (y // 120) % 2 else 0), y, 6, "#eeeaf4"))


def bg_outdoor(doc, top, bottom, ground, hills, sun=None, stars=False, extra=None):
    doc.add(rect(0, 0, BW, BH, sky_grad(doc, top, bottom)))
    if sun:
        doc.add(circle(800, 360, 110, sun, op=0.9))
        doc.add(circle(800, 360, 170, sun, op=0.25))
    if stars:
        rnd = random.Random(7)
        for _ in range(60):
            x, y = rnd.randint(20, BW - 20), rnd.randint(20, 1000)
            doc.add(polygon(star_pts(x, y, rnd.randint(4, 9), 2.5, 4), fill="#fff7c8", op=0.9))
    # hills: each wave has whole periods across the width so left and right edges meet
    for k, (c, base, amp, per) in enumerate(hills):
        pts = [(0, BH)]
        for i in range(0, 37):
            x = BW * i / 36.0
            pts.append((x, base - amp * math.sin(2 * math.pi * per * x / BW)))
        pts.append((BW, BH))
        doc.add(path("M" + " L".join("%.1f %.1f" % p for p in pts) + " Z", fill=c))
    doc.add(rect(0, 1560, BW, 360, ground))
    if extra:
        extra(doc)


def trees(doc):
    for x in (140, 540, 940):
        doc.add(rect(x - 16, 1260, 32, 160, P["brown"]))
        doc.add(circle(x, 1220, 90, "#5aa85a"))
        doc.add(circle(x - 40, 1190, 50, "#7cc47a", op=0.8))


def flowers(doc):
    rnd = random.Random(3)
    for _ in range(40):
        x, y = rnd.randint(20, BW - 20), rnd.randint(1600, 1880)
        c = rnd.choice([P["pink"], P["lemon"], "#ffffff", P["lilac"]])
        doc.add(circle(x, y, 10, c))
        doc.add(circle(x, y, 4, P["orange"]))


def waves(doc):
    for y in (1500, 1560, 1620):
        pts = ["M0 %d" % y] + ["Q%d %d %d %d" % (BW * (i + 0.5) / 6, y - 20, BW * (i + 1) / 6, y) for i in range(6)]
        doc.add(path(" ".join(pts), stroke="#ffffff", sw=8, op=0.7))


def city(doc):
    rnd = random.Random(5)
    x = 0
    while x < BW:
        w = rnd.randint(110, 180)
        h = rnd.randint(300, 700)
        c = rnd.choice(["#6a6aa8", "#7a7ab8", "#5a5a98"])
        doc.add(rect(x, 1560 - h, w - 8, h, c))
        for wy in range(1560 - h + 30, 1540, 60):
            for wx in range(x + 16, x + w - 30, 36):
                doc.add(rect(wx, wy, 18, 28, "#ffe89a", op=0.8 if rnd.random() > 0.3 else 0.2))
        x += w


def pumpkins_field(doc):
    for x in (120, 480, 860):
        doc.add(ellipse(x, 1660, 70, 54, P["orange"], stroke="#9a4a10", sw=4))
        doc.add(rect(x - 6, 1596, 12, 22, "#5a7a30"))


def room(doc, wall, floor, stripe=None, window=True, extra=None):
    doc.add(rect(0, 0, BW, 1380, wall))
    if stripe:
        for x in range(0, BW, 90):
            doc.add(rect(x, 0, 45, 1380, stripe, op=0.35))
    doc.add(rect(0, 1380, BW, 540, floor))
    for y in range(1420, BH, 110):
        doc.add(line(0, y, BW, y, shade(floor, -0.15), 3))
    doc.add(rect(0, 1360, BW, 30, shade(wall, -0.25)))
    if window:
        doc.add(rect(340, 300, 400, 500, "#bfe6ff", rx=20, stroke="#ffffff", sw=24))
        doc.add(line(540, 300, 540, 800, "#ffffff", 16))
        doc.add(line(340, 550, 740, 550, "#ffffff", 16))
        doc.add(path("M300 280 Q360 560 300 860 L250 860 L250 280 Z", fill=P["rose"], op=0.9))
        doc.add(path("M780 280 Q720 560 780 860 L830 860 L830 280 Z", fill=P["rose"], op=0.9))
    if extra:
        extra(doc)


def shelf(doc):
    doc.add(rect(80, 900, 240, 20, P["wood"]))
    for i, c in enumerate((P["sky"], P["pink"], P["lemon"], P["mint"])):
        doc.add(rect(96 + i * 52, 820, 40, 80, c, rx=6))


def frames(doc):
    doc.add(rect(820, 400, 160, 200, "#fff6e0", stroke=P["wood"], sw=14))
    doc.add(circle(900, 480, 40, P["pink"]))


BACKGROUNDS = [
    ("bg0", bg_plain),
    ("bg1", lambda d: bg_outdoor(d, "#8fd0ff", "#e6f6ff", "#8fd46a", [("#b6e69a", 1300, 60, 2), ("#9cd87e", 1420, 40, 3)],
                                 "#fff4a0", extra=lambda e: (trees(e), flowers(e)))),
    ("bg2", lambda d: bg_outdoor(d, "#ffb39a", "#ffe6c8", "#f4dcae", [("#7ac8e8", 1460, 10, 4)], "#ffdf7a",
                                 extra=waves)),
    ("bg3", lambda d: bg_outdoor(d, "#2a2a60", "#6a5aa8", "#3a3a60", [], None, stars=True, extra=city)),
    ("bg4", lambda d: bg_outdoor(d, "#ffd1e8", "#fff0f6", "#f8c0d8", [("#ffe0ee", 1280, 70, 2), ("#ffc8e0", 1420, 50, 3)],
                                 "#ffffff", extra=flowers)),
    ("bg5", lambda d: bg_outdoor(d, "#cfeaff", "#ffffff", "#ffffff", [("#e8f4ff", 1250, 90, 2), ("#f4faff", 1400, 60, 3)],
                                 None, stars=False)),
    ("bg6", lambda d: bg_outdoor(d, "#2a1a40", "#8a3a5a", "#2a2030", [("#3a2a48", 1380, 80, 2)], "#ffe8a0", stars=True,
                                 extra=pumpkins_field)),
    ("bg_house1", lambda d: room(d, "#fde4ec", "#e8c4a0", stripe="#ffffff", extra=shelf)),
    ("bg_house2", lambda d: room(d, "#e4f0fd", "#d8b890", extra=frames)),
    ("bg_house3", lambda d: room(d, "#eef8e4", "#c8a078", stripe="#d8f0c8", window=True)),
    ("bg_house4", lambda d: room(d, "#f0e8fd", "#b8a0d0", window=False, extra=lambda e: (shelf(e), frames(e)))),
    ("bg_house5", lambda d: room(d, "#fff4d8", "#d0a070", stripe="#ffe8b0", extra=frames)),
    ("bg_park", lambda d: bg_outdoor(d, "#a8e0ff", "#f0fbff", "#7cc46a", [("#a0dc8a", 1350, 80, 1)], "#fff4a0",
                                     extra=trees)),
    ("bg_sweets", lambda d: room(d, "#ffe0f0", "#ffc0d8", stripe="#ffffff", window=False,
                                 extra=lambda e: [e.add(circle(x, 300, 60, c)) for x, c in
                                                  ((200, P["lemon"]), (540, P["mint"]), (880, P["sky"]))])),
]


# ---- objects (400 x 400 canvas) ---------------------------------------------

def sticker(doc, i):
    cols = [P["pink"], P["lemon"], P["sky"], P["mint"], P["lilac"], P["coral"], P["rose"], P["orange"]]
    c = cols[i % len(cols)]
    k = i % 12
    white = lambda d: doc.add(path(d, fill="#ffffff", stroke="#e0d8e8", sw=18))  # noqa: E731
    if k == 0:
        white(heart_d(200, 210, 150)); shaded(doc, heart_d(200, 210, 130), c)
    elif k == 1:
        d = "M" + " L".join("%.1f %.1f" % p for p in star_pts(200, 210, 170, 75)) + " Z"
        white(d); shaded(doc, d, c)
    elif k == 2:  # cloud
        d = "M90 280 a60 60 0 0 1 20 -110 a80 80 0 0 1 150 -30 a60 60 0 0 1 60 140 Z"
        white(d); shaded(doc, d, "#ffffff")
        doc.add(circle(170, 230, 8, "#333")); doc.add(circle(240, 230, 8, "#333"))
        doc.add(path("M190 256 q15 12 30 0", stroke="#333", sw=5))
    elif k == 3:  # rainbow
        for j, rc in enumerate((P["red"], P["orange"], P["lemon"], P["green"], P["sky"], P["lilac"])):
            doc.add(path("M%d 300 a%d %d 0 0 1 %d 0" % (50 + j * 18, 150 - j * 18, 150 - j * 18, 2 * (150 - j * 18)),
                         stroke=rc, sw=20))
    elif k == 4:  # flower
        for a in range(6):
            ang = math.radians(a * 60)
            shaded(doc, "M%.1f %.1f a60 60 0 1 0 0.1 0 Z" % (200 + 80 * math.cos(ang), 140 + 80 * math.sin(ang)), c)
        doc.add(circle(200, 200, 55, P["lemon"], stroke=OC(P["lemon"]), sw=4))
    elif k == 5:  # crown
        shaded(doc, "M80 300 L70 130 L140 200 L200 100 L260 200 L330 130 L320 300 Z", P["lemon"])
    elif k == 6:  # ice cream
        shaded(doc, "M140 200 L200 370 L260 200 Z", P["wood"])
        shaded(doc, "M200 80 a80 70 0 1 0 0.1 0 Z", c)
    elif k == 7:  # cat face
        shaded(doc, "M80 330 L90 90 L160 150 L240 150 L310 90 L320 330 Z", c)
        doc.add(circle(160, 230, 14, "#333")); doc.add(circle(240, 230, 14, "#333"))
        doc.add(path("M190 270 l10 10 l10 -10 Z", fill=P["rose"]))
    elif k == 8:  # bow
        shaded(doc, "M200 200 L60 110 L60 290 Z M200 200 L340 110 L340 290 Z", c)
        doc.add(circle(200, 200, 36, shade(c, -0.1), stroke=OC(c), sw=4))
    elif k == 9:  # sparkles
        for x, y, r in ((200, 200, 140), (90, 90, 50), (320, 310, 40)):
            doc.add(polygon(star_pts(x, y, r, r * 0.22, 4), fill=c, stroke=OC(c), sw=3))
    elif k == 10:  # cherry
        doc.add(path("M150 260 Q190 120 260 70 Q240 160 250 250", stroke=P["green"], sw=10))
        shaded(doc, "M150 200 a60 60 0 1 0 0.1 0 Z", P["red"]); shaded(doc, "M250 190 a60 60 0 1 0 0.1 0 Z", P["red"])
    else:  # moon
        shaded(doc, "M230 60 a150 150 0 1 0 100 260 a120 120 0 1 1 -100 -260 Z", P["lemon"])
    if i >= 12:
        doc.add(polygon(star_pts(330, 70, 40, 16), fill="#ffffff", stroke=OC(c), sw=3))


def bubble(doc, i):
    c = ["#ffffff", P["pink"], P["sky"], P["lemon"], P["mint"], P["lilac"], "#ffffff", P["coral"]][i]
    k = i % 4
    if k == 0:
        d = "M60 60 H340 Q380 60 380 100 V240 Q380 280 340 280 H170 L110 350 L120 280 H60 Q20 280 20 240 V100 Q20 60 60 60 Z"
    elif k == 1:
        d = "M200 50 C330 50 390 110 390 170 C390 240 320 290 200 290 C170 290 140 286 120 280 L60 340 L76 262 C30 240 10 210 10 170 C10 110 70 50 200 50 Z"
    elif k == 2:  # thought cloud
        d = ("M80 250 a50 50 0 0 1 -10 -100 a70 70 0 0 1 110 -70 a70 70 0 0 1 120 10 a60 60 0 0 1 60 110 "
             "a60 60 0 0 1 -80 60 a70 70 0 0 1 -120 0 a50 50 0 0 1 -80 -10 Z")
        doc.add(circle(80, 320, 20, c, stroke=OC(c) if c != "#ffffff" else "#8a8aa0", sw=4))
        doc.add(circle(50, 360, 12, c, stroke=OC(c) if c != "#ffffff" else "#8a8aa0", sw=4))
    else:  # shout
        pts = star_pts(200, 180, 190, 140, 14)
        d = "M" + " L".join("%.1f %.1f" % (x, y * 0.85 + 20) for x, y in pts) + " Z"
    doc.add(path(d, fill=c, stroke=OC(c) if c != "#ffffff" else "#8a8aa0", sw=6))
    doc.add(path(d, fill=doc.linear([(0, "#ffffff", 0.4), (0.5, "#ffffff", 0)], x1=0, y1=0, x2=0, y2=1)))
    if i >= 4:
        doc.add(path(heart_d(350, 80, 22), fill=P["rose"]))


def furniture(doc, i):
    k = i
    if k == 0:  # sofa
        shaded(doc, "M40 180 Q40 120 100 120 H300 Q360 120 360 180 V300 H40 Z", P["pink"])
        shaded(doc, "M20 200 h60 v120 h-60 Z M320 200 h60 v120 h-60 Z", shade(P["pink"], -0.1))
        doc.add(rect(60, 320, 20, 40, P["wood"])); doc.add(rect(320, 320, 20, 40, P["wood"]))
    elif k == 1:  # bed
        shaded(doc, "M30 160 h50 v200 h-50 Z", P["wood"])
        shaded(doc, "M80 240 h290 v80 h-290 Z", P["sky"])
        shaded(doc, "M90 200 h80 v40 h-80 Z", "#ffffff")
        doc.add(rect(360, 260, 14, 100, P["wood"]))
    elif k == 2:  # round table
        shaded(doc, "M60 170 a140 40 0 1 0 280 0 a140 40 0 1 0 -280 0 Z", P["wood"])
        doc.add(rect(190, 200, 20, 150, shade(P["wood"], -0.2)))
        doc.add(ellipse(200, 355, 70, 14, shade(P["wood"], -0.2)))
    elif k == 3:  # chair
        shaded(doc, "M120 60 h160 v160 h-160 Z", P["mint"])
        shaded(doc, "M100 220 h200 v40 h-200 Z", P["mint"])
        for x in (110, 270):
            doc.add(rect(x, 260, 20, 110, P["wood"]))
    elif k == 4:  # lamp
        shaded(doc, "M130 60 h140 l40 120 h-220 Z", P["lemon"])
        doc.add(rect(192, 180, 16, 170, "#888"))
        doc.add(ellipse(200, 355, 60, 14, "#777"))
    elif k == 5:  # wardrobe
        shaded(doc, "M80 30 h240 v340 h-240 Z", P["lilac"])
        doc.add(line(200, 40, 200, 360, OC(P["lilac"]), 4))
        doc.add(circle(185, 200, 8, P["lemon"])); doc.add(circle(215, 200, 8, P["lemon"]))
    elif k == 6:  # plant
        shaded(doc, "M130 260 h140 l-20 110 h-100 Z", P["coral"])
        for a in (-50, -20, 10, 40):
            doc.add(path("M200 260 Q%d 150 %d 60 Q%d 170 200 260 Z" % (200 + a * 2, 200 + a * 3, 200 + a),
                         fill=P["green"], stroke=OC(P["green"]), sw=3))
    elif k == 7:  # rug
        shaded(doc, "M20 200 a180 80 0 1 0 360 0 a180 80 0 1 0 -360 0 Z", P["rose"])
        doc.add(ellipse(200, 200, 120, 50, "none", stroke="#ffffff", sw=8))
    elif k == 8:  # mirror
        shaded(doc, "M200 30 a110 150 0 1 0 0.1 0 Z", P["lemon"])
        doc.add(ellipse(200, 180, 90, 130, "#dff4ff"))
        doc.add(path("M150 120 l40 -40", stroke="#ffffff", sw=10))
    elif k == 9:  # bookshelf
        shaded(doc, "M80 30 h240 v340 h-240 Z", P["wood"])
        for y in (130, 230, 330):
            doc.add(rect(90, y, 220, 10, shade(P["wood"], -0.3)))
        for y in (60, 160, 260):
            for j, c in enumerate((P["red"], P["sky"], P["lemon"], P["mint"], P["lilac"])):
                doc.add(rect(100 + j * 40, y, 30, 70, c))
    elif k == 10:  # tv
        shaded(doc, "M40 60 h320 v220 h-320 Z", P["black"])
        doc.add(rect(60, 80, 280, 180, "#8fc4ef"))
        doc.add(rect(170, 280, 60, 60, "#555"))
    elif k == 11:  # dressing table
        shaded(doc, "M40 220 h320 v40 h-320 Z", "#ffffff")
        doc.add(rect(60, 260, 20, 110, P["wood"])); doc.add(rect(320, 260, 20, 110, P["wood"]))
        shaded(doc, "M200 40 a80 90 0 1 0 0.1 0 Z", P["pink"])
        doc.add(ellipse(200, 130, 62, 72, "#dff4ff"))
    elif k == 12:  # teddy bear
        for x, y, r in ((130, 110, 40), (270, 110, 40)):
            shaded(doc, "M%d %d a%d %d 0 1 0 0.1 0 Z" % (x, y - r, r, r), P["brown"])
        shaded(doc, "M200 60 a100 100 0 1 0 0.1 0 Z", P["brown"])
        shaded(doc, "M200 240 a90 70 0 1 0 0.1 0 Z", P["brown"])
        doc.add(circle(165, 150, 10, "#222")); doc.add(circle(235, 150, 10, "#222"))
        doc.add(ellipse(200, 190, 30, 20, P["cream"]))
    elif k == 13:  # piano
        shaded(doc, "M40 100 h320 v200 h-320 Z", P["black"])
        doc.add(rect(50, 200, 300, 60, "#ffffff"))
        for x in range(70, 340, 30):
            doc.add(rect(x, 200, 14, 36, "#222"))
    elif k == 14:  # clock
        shaded(doc, "M200 40 a160 160 0 1 0 0.1 0 Z", P["sky"])
        doc.add(circle(200, 200, 130, "#ffffff"))
        doc.add(line(200, 200, 200, 110, "#333", 10)); doc.add(line(200, 200, 270, 200, "#333", 8))
    else:  # beanbag
        shaded(doc, "M60 330 Q40 150 200 120 Q360 150 340 330 Z", P["orange"])
        doc.add(path("M120 200 q80 -40 160 0", stroke="#ffffff", sw=6, op=0.6))


def exterior(doc, i):
    if i == 0:  # tree
        doc.add(rect(180, 220, 40, 160, P["brown"]))
        shaded(doc, "M200 30 a140 120 0 1 0 0.1 0 Z", P["green"])
    elif i == 1:  # bench
        shaded(doc, "M40 160 h320 v40 h-320 Z M40 220 h320 v30 h-320 Z", P["wood"])
        doc.add(rect(60, 250, 20, 100, "#555")); doc.add(rect(320, 250, 20, 100, "#555"))
    elif i == 2:  # fountain
        shaded(doc, "M40 280 h320 v60 h-320 Z", P["grey"])
        doc.add(rect(180, 150, 40, 130, P["grey"]))
        for dx in (-1, 1):
            doc.add(path("M200 150 Q%d 60 %d 280" % (200 + dx * 100, 200 + dx * 150), stroke=P["sky"], sw=10))
    elif i == 3:  # street lamp
        doc.add(rect(190, 100, 20, 280, P["black"]))
        shaded(doc, "M150 60 h100 l-20 60 h-60 Z", P["lemon"])
    elif i == 4:  # flower bed
        shaded(doc, "M30 300 h340 v70 h-340 Z", P["brown"])
        for x in range(60, 360, 50):
            doc.add(line(x, 300, x, 220, P["green"], 6))
            doc.add(circle(x, 210, 22, [P["pink"], P["lemon"], P["lilac"]][(x // 50) % 3]))
    elif i == 5:  # swing
        doc.add(path("M60 380 L120 40 H280 L340 380", stroke=P["wood"], sw=14))
        doc.add(line(160, 40, 160, 280, "#666", 4)); doc.add(line(240, 40, 240, 280, "#666", 4))
        shaded(doc, "M140 280 h120 v20 h-120 Z", P["red"])
    elif i == 6:  # mailbox
        doc.add(rect(190, 220, 20, 160, P["wood"]))
        shaded(doc, "M110 120 h180 v100 h-180 Z", P["sky"])
        doc.add(rect(280, 90, 10, 60, P["red"]))
    elif i == 7:  # bush
        for x, r in ((120, 80), (200, 100), (280, 80)):
            shaded(doc, "M%d %d a%d %d 0 1 0 0.1 0 Z" % (x, 300 - r * 2 + 60, r, r), P["green"])
    elif i == 8:  # fence
        for x in range(30, 380, 60):
            shaded(doc, "M%d 360 V140 l20 -30 l20 30 V360 Z" % x, "#ffffff")
        doc.add(rect(20, 200, 360, 20, "#ffffff", stroke="#bbb", sw=3))
        doc.add(rect(20, 290, 360, 20, "#ffffff", stroke="#bbb", sw=3))
    elif i == 9:  # umbrella
        doc.add(line(200, 140, 200, 380, "#555", 8))
        shaded(doc, "M20 160 Q200 -20 380 160 Z", P["coral"])
        for x in (80, 200, 320):
            doc.add(line(200, 40, x, 160, "#ffffff", 4))
    elif i == 10:  # kite
        shaded(doc, "M200 20 L320 160 L200 320 L80 160 Z", P["lilac"])
        doc.add(path("M200 320 Q240 360 200 390", stroke="#555", sw=4))
    else:  # balloon bunch
        for x, y, c in ((140, 120, P["red"]), (200, 90, P["sky"]), (260, 130, P["lemon"])):
            shaded(doc, "M%d %d a50 60 0 1 0 0.1 0 Z" % (x, y - 60), c)
            doc.add(line(x, y + 60, 200, 370, "#777", 2))


def event(doc, i):
    if i == 0:  # jack-o-lantern
        shaded(doc, "M200 90 C60 90 50 340 200 340 C350 340 340 90 200 90 Z", P["orange"])
        doc.add(rect(190, 50, 20, 50, "#5a7a30"))
        doc.add(path("M140 180 l30 -30 l30 30 Z M230 180 l30 -30 l30 30 Z M120 250 l40 30 l40 -20 l40 20 l40 -30 "
                     "q-80 60 -160 0 Z", fill="#3a2010"))
    elif i == 1:  # ghost
        shaded(doc, "M100 360 V180 a100 100 0 0 1 200 0 V360 l-33 -30 l-33 30 l-34 -30 l-33 30 l-33 -30 Z",
               "#ffffff")
        doc.add(ellipse(165, 190, 14, 20, "#333")); doc.add(ellipse(235, 190, 14, 20, "#333"))
    elif i == 2:  # bat
        shaded(doc, "M200 170 q-30 -40 -60 -20 q-40 -40 -120 0 q40 10 50 50 q40 -20 80 20 q20 10 50 0 q30 10 50 0 "
                    "q40 -40 80 -20 q10 -40 50 -50 q-80 -40 -120 0 q-30 -20 -60 20 Z", P["black"])
        doc.add(circle(185, 185, 6, P["lemon"])); doc.add(circle(215, 185, 6, P["lemon"]))
    elif i == 3:  # witch cauldron
        shaded(doc, "M70 170 h260 Q340 360 200 360 Q60 360 70 170 Z", P["black"])
        for x, y in ((150, 140), (210, 110), (260, 150)):
            doc.add(circle(x, y, 26, P["green"], op=0.85))
    elif i == 4:  # candy bucket
        shaded(doc, "M100 160 h200 l-20 200 h-160 Z", P["orange"])
        doc.add(path("M100 160 Q200 40 300 160", stroke="#555", sw=6))
        for x, c in ((150, P["pink"]), (200, P["mint"]), (250, P["lemon"])):
            doc.add(circle(x, 150, 22, c))
    elif i == 5:  # spider web
        for a in range(8):
            ang = math.radians(a * 45)
            doc.add(line(200, 200, 200 + 180 * math.cos(ang), 200 + 180 * math.sin(ang), "#d8d8e0", 4))
        for r in (50, 100, 150):
            pts = [(200 + r * math.cos(math.radians(a * 45)), 200 + r * math.sin(math.radians(a * 45))) for a in
                   range(8)]
            doc.add(polygon(pts, fill="none", stroke="#d8d8e0", sw=3))
        doc.add(circle(260, 240, 20, P["black"]))
    elif i == 6:  # gravestone
        shaded(doc, "M110 360 V160 a90 90 0 0 1 180 0 V360 Z", P["grey"])
        doc.add(line(170, 200, 230, 200, "#777", 8)); doc.add(line(200, 170, 200, 260, "#777", 8))
        doc.add(rect(80, 350, 240, 20, P["green"]))
    elif i == 7:  # candy
        shaded(doc, "M130 200 a70 70 0 1 0 140 0 a70 70 0 1 0 -140 0 Z", P["purple"])
        doc.add(path("M130 200 l-70 -50 v100 Z M270 200 l70 -50 v100 Z", fill=P["purple"], stroke=OC(P["purple"]),
                     sw=4))
        doc.add(path("M160 160 q40 40 80 80", stroke="#ffffff", sw=10, op=0.6))
    elif i == 8:  # black cat
        shaded(doc, "M120 360 Q100 220 160 180 L150 90 L200 140 L250 90 L240 180 Q300 220 280 360 Z", P["black"])
        doc.add(ellipse(175, 200, 10, 14, P["lemon"])); doc.add(ellipse(225, 200, 10, 14, P["lemon"]))
        doc.add(path("M280 340 Q360 300 330 220", stroke=P["black"], sw=14))
    elif i == 9:  # moon and stars
        shaded(doc, "M230 60 a150 150 0 1 0 100 260 a120 120 0 1 1 -100 -260 Z", "#fff1a8")
        for x, y in ((300, 90), (340, 200)):
            doc.add(polygon(star_pts(x, y, 22, 9), fill="#fff7c8"))
    elif i == 10:  # witch broom
        doc.add(line(60, 60, 280, 280, P["wood"], 14))
        shaded(doc, "M260 250 L360 300 L340 370 L290 350 L250 300 Z", P["lemon"])
    else:  # lantern garland
        doc.add(path("M20 80 Q200 180 380 80", stroke="#555", sw=4))
        for t in (0.15, 0.4, 0.65, 0.9):
            x = 20 + 360 * t
            y = 80 + 100 * math.sin(t * math.pi) * 0.95
            shaded(doc, "M%.0f %.0f h40 v60 h-40 Z" % (x - 20, y), [P["orange"], P["purple"]][int(t * 10) % 2])


OBJECTS = [("sticker", sticker, 24), ("bubble", bubble, 8), ("furniture", furniture, 16),
           ("exterior", exterior, 12), ("event", event, 12)]


def names():
    out = {"backgrounds": ["deco/background/" + n for n, _ in BACKGROUNDS]}
    keys = {"sticker": "stickers", "bubble": "bubbleChats", "furniture": "furniture", "exterior": "exterior",
            "event": "events"}
    for folder, _, n in OBJECTS:
        out[keys[folder]] = ["deco/%s/%s_%02d" % (folder, folder, i) for i in range(n)]
    return out


def build():
    written = []
    for name, fn in BACKGROUNDS:
        d = Doc(BW, BH)
        fn(d)
        written.append(d.save("deco/background/" + name))
        frame_background.frame(os.path.join(ART, "deco", "background", name + ".svg"))
    for folder, fn, n in OBJECTS:
        for i in range(n):
            d = Doc(400, 400)
            fn(d, i)
            written.append(d.save("deco/%s/%s_%02d" % (folder, folder, i)))
    return written


if __name__ == "__main__":
    print("decoration sprites written:", len(build()))
