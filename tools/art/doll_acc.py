"""Accessories: hats, necklaces, bags, wings, earrings, glasses and hair clips."""
import math
from svglib import path, ellipse, circle, group, smooth, rect, line, shade, heart_d, star_pts, polygon, MIRROR_X
from doll_clothes import P, outline_col, fabric

OC = outline_col


def glossy(doc, d, colour, sw=3):
    fabric(doc, d, colour, sw)


# ---- hats -------------------------------------------------------------------

HATS = ["beanie", "beret", "sunhat", "cap", "witch", "crown", "tophat", "bunny", "flowers", "catears", "bow"]


def hat(doc, idx):
    k = HATS[idx]
    if k == "beanie":
        c = P["rose"]
        glossy(doc, "M196 170 Q196 60 300 58 Q404 60 404 170 Z", c)
        doc.add(rect(190, 150, 220, 34, shade(c, -0.15), rx=14, stroke=OC(c), sw=3))
        for x in range(206, 400, 16):
            doc.add(line(x, 156, x, 178, OC(c), 2, 0.5))
        doc.add(circle(300, 54, 22, "#ffffff", stroke="#bbb", sw=2.5))
    elif k == "beret":
        c = P["red"]
        glossy(doc, "M190 160 Q170 90 280 76 Q400 64 420 120 Q424 160 380 150 Q300 130 190 160 Z", c)
        doc.add(path("M300 76 l6 -18", stroke=OC(c), sw=5))
    elif k == "sunhat":
        c = P["cream"]
        glossy(doc, "M120 176 Q300 100 480 176 Q460 200 300 196 Q140 200 120 176 Z", c)
        glossy(doc, "M214 160 Q214 70 300 68 Q386 70 386 160 Q300 176 214 160 Z", c)
        doc.add(path("M216 150 Q300 168 384 150 L384 130 Q300 148 216 130 Z", fill=P["rose"], stroke=OC(P["rose"]),
                     sw=2))
        doc.add(circle(366, 140, 14, P["lemon"], stroke=OC(P["lemon"]), sw=2))
    elif k == "cap":
        c = P["sky"]
        glossy(doc, "M200 162 Q200 66 300 64 Q400 66 400 162 Z", c)
        glossy(doc, "M200 160 Q300 140 400 160 Q420 186 300 184 Q190 186 200 160 Z", shade(c, -0.2))
        doc.add(circle(300, 66, 8, shade(c, -0.2)))
        doc.add(path(heart_d(300, 112, 16), fill="#ffffff"))
    elif k == "witch":
        c = P["purple"]
        glossy(doc, "M140 170 Q300 120 460 170 Q440 196 300 192 Q160 196 140 170 Z", c)
        glossy(doc, "M226 160 L290 40 Q316 -6 380 10 Q330 20 322 60 L376 160 Q300 174 226 160 Z", c)
        doc.add(path("M228 150 Q300 164 374 150 L368 128 Q300 142 234 128 Z", fill=P["orange"],
                     stroke=OC(P["orange"]), sw=2))
        doc.add(rect(288, 126, 26, 26, "none", stroke=P["lemon"], sw=4, rx=3))
        doc.add(polygon(star_pts(330, 90, 9, 4), fill=P["lemon"]))
    elif k == "crown":
        c = P["gold"]
        glossy(doc, "M240 130 L236 70 L268 100 L300 56 L332 100 L364 70 L360 130 Q300 142 240 130 Z", c)
        for x, col in ((268, P["rose"]), (300, P["sky"]), (332, P["mint"])):
            doc.add(circle(x, 118, 7, col, stroke="#8a6a10", sw=1.5))
        for x, y in ((236, 70), (300, 56), (364, 70)):
            doc.add(circle(x, y, 6, "#fff3b0", stroke="#8a6a10", sw=1.5))
    elif k == "tophat":
        c = P["black"]
        glossy(doc, "M170 160 Q300 130 430 160 Q420 184 300 180 Q180 184 170 160 Z", c)
        glossy(doc, "M236 150 L240 30 Q300 18 360 30 L364 150 Q300 162 236 150 Z", c)
        doc.add(path("M238 130 Q300 140 362 130 L362 110 Q300 120 238 110 Z", fill=P["wine"], stroke="#200", sw=2))
    elif k == "bunny":
        c = P["white"]
        for tr in (None, MIRROR_X):
            items = []
            sub = _s(doc)
            glossy(sub, "M256 124 Q222 50 234 14 Q262 4 274 56 Q282 96 278 128 Z", c)
            sub.append(path("M254 104 Q238 56 244 28 Q258 26 264 64 Q268 88 266 108 Z", fill=P["pink"], op=0.8))
            items = sub
            doc.add(group(items, transform=tr))
        doc.add(path("M208 150 Q300 70 392 150", stroke=P["pink"], sw=12))
    elif k == "flowers":
        doc.add(path("M208 150 Q300 96 392 150", stroke=P["olive"], sw=6))
        cols = [P["pink"], P["lemon"], P["sky"], P["lilac"], P["coral"], P["white"], P["pink"]]
        for i in range(7):
            t = i / 6.0
            x = 212 + 176 * t
            y = 150 - math.sin(t * math.pi) * 40
            for a in range(5):
                ang = math.radians(a * 72)
                doc.add(circle(x + 11 * math.cos(ang), y + 11 * math.sin(ang), 9, cols[i], stroke=OC(cols[i]), sw=1.5))
            doc.add(circle(x, y, 6, P["gold"]))
    elif k == "catears":
        c = P["black"]
        doc.add(path("M208 150 Q300 90 392 150", stroke=c, sw=10))
        for tr in (None, MIRROR_X):
            sub = _s(doc)
            glossy(sub, "M214 140 L222 50 L282 104 Z", c)
            sub.append(path("M226 124 L230 76 L266 106 Z", fill=P["pink"]))
            doc.add(group(sub, transform=tr))
    else:  # big bow headband
        c = P["rose"]
        doc.add(path("M208 150 Q300 90 392 150", stroke=c, sw=10))
        glossy(doc, "M300 104 L230 70 Q214 110 236 138 Z", c)
        glossy(doc, "M300 104 L370 70 Q386 110 364 138 Z", c)
        doc.add(circle(300, 104, 14, shade(c, -0.1), stroke=OC(c), sw=2.5))


class _s(list):
    """A list that can be drawn into like a Doc and then placed in a group."""

    def __init__(self, doc):
        super().__init__()
        self.doc = doc

    def add(self, s):
        self.append(s)

    def linear(self, *a, **k):
        return self.doc.linear(*a, **k)

    def radial(self, *a, **k):
        return self.doc.radial(*a, **k)


# ---- necklaces --------------------------------------------------------------

NECKS = ["heart", "pearls", "choker", "star", "gem", "bowchoker", "longchain", "moon", "bat"]


def neck(doc, idx):
    k = NECKS[idx]
    chain = "M268 352 Q300 410 332 352"
    if k == "pearls":
        for i in range(13):
            t = i / 12.0
            x = 266 + 68 * t
            y = 352 + math.sin(t * math.pi) * 52
            doc.add(circle(x, y, 6, "#fbf6ee", stroke="#b8ab98", sw=1.5))
            doc.add(circle(x - 2, y - 2, 2, "#ffffff"))
        return
    if k in ("choker", "bowchoker", "bat"):
        c = P["black"] if k != "bowchoker" else P["rose"]
        doc.add(path("M282 334 Q300 344 318 334 L318 346 Q300 356 282 346 Z", fill=c, stroke=OC(c), sw=2))
        if k == "bowchoker":
            glossy(doc, "M300 344 l-18 -10 l0 22 Z M300 344 l18 -10 l0 22 Z", c, 2)
        elif k == "bat":
            doc.add(path("M300 352 q-6 -8 -12 -4 q-6 -8 -14 0 q8 2 10 10 q8 -4 16 4 q8 -8 16 -4 q2 -8 10 -10 "
                         "q-8 -8 -14 0 q-6 -4 -12 4 Z", fill="#2e2a36", stroke="#000", sw=1.5))
        else:
            doc.add(circle(300, 356, 7, P["sky"], stroke="#557", sw=2))
        return
    if k == "longchain":
        chain = "M266 352 Q300 500 334 352"
    doc.add(path(chain, stroke="#d8b24a", sw=3))
    y = 404 if k != "longchain" else 470
    if k == "heart":
        doc.add(path(heart_d(300, y + 8, 12), fill=P["rose"], stroke="#8c2040", sw=2))
    elif k == "star":
        doc.add(polygon(star_pts(300, y + 10, 14, 6), fill=P["gold"], stroke="#8a6a10", sw=2))
    elif k == "gem":
        doc.add(polygon([(300, y - 2), (314, y + 10), (300, y + 30), (286, y + 10)], fill=P["sky"], stroke="#2a5a8a",
                        sw=2))
        doc.add(polygon([(300, y), (308, y + 10), (300, y + 12)], fill="#ffffff", op=0.7))
    elif k == "moon":
        doc.add(path("M304 %d a14 14 0 1 0 8 24 a11 11 0 1 1 -8 -24 Z" % y, fill="#fff1a8", stroke="#a88a20", sw=2))
    else:
        doc.add(circle(300, y + 12, 12, P["lilac"], stroke=OC(P["lilac"]), sw=2))


# ---- bags -------------------------------------------------------------------

BAGS = ["crossbody", "handbag", "heart", "pumpkin", "tote", "star", "backpack", "clutch", "bunny"]


def bag(doc, idx):
    k = BAGS[idx]
    if k in ("crossbody", "star", "bunny"):
        c = {"crossbody": P["brown"], "star": P["lemon"], "bunny": P["white"]}[k]
        doc.add(path("M262 356 L396 590", stroke=OC(c), sw=6))
        doc.add(path("M262 356 L396 590", stroke=c, sw=3))
        if k == "crossbody":
            glossy(doc, "M360 580 L432 580 Q438 640 426 660 L366 660 Q354 640 360 580 Z", c)
            doc.add(path("M360 580 L432 580 L430 608 Q396 620 362 608 Z", fill=shade(c, -0.15), stroke=OC(c), sw=2))
            doc.add(circle(396, 612, 5, P["gold"]))
        elif k == "star":
            glossy(doc, "M" + " L".join("%.1f %.1f" % p for p in star_pts(400, 626, 46, 24)) + " Z", c)
        else:
            glossy(doc, "M396 600 a38 34 0 1 0 0.1 0 Z", c)
            glossy(doc, "M376 604 Q360 540 374 530 Q388 540 386 600 Z", c, 2)
            glossy(doc, "M406 600 Q412 540 426 534 Q438 546 416 604 Z", c, 2)
            doc.add(circle(384, 630, 4, "#333"))
            doc.add(circle(408, 630, 4, "#333"))
            doc.add(ellipse(396, 642, 5, 3, P["pink"]))
        return
    if k == "backpack":
        c = P["mint"]
        for tr in (None, MIRROR_X):
            doc.add(group([path("M262 360 Q250 420 256 500", stroke=OC(c), sw=12),
                           path("M262 360 Q250 420 256 500", stroke=c, sw=8)], transform=tr))
        return
    # carried in the left hand
    hx, hy = 193, 706
    c = {"handbag": P["rose"], "heart": P["red"], "pumpkin": P["orange"], "tote": P["cream"],
         "clutch": P["gold"]}[k]
    if k == "clutch":
        glossy(doc, "M150 712 L236 712 Q240 750 232 756 L154 756 Q146 750 150 712 Z", c)
        doc.add(path("M150 712 L193 740 L236 712", stroke=OC(c), sw=2.5))
        return
    doc.add(path("M%d %d Q%d %d %d %d" % (hx - 26, hy + 30, hx, hy - 40, hx + 26, hy + 30), stroke=OC(c), sw=6))
    if k == "handbag":
        glossy(doc, "M150 736 L236 736 L246 810 L140 810 Z", c)
        doc.add(rect(182, 752, 22, 10, P["gold"], rx=3))
    elif k == "heart":
        glossy(doc, heart_d(193, 772, 40), c)
    elif k == "pumpkin":
        glossy(doc, "M193 736 C130 736 130 820 193 820 C256 820 256 736 193 736 Z", c)
        for x in (-20, 0, 20):
            doc.add(path("M%d 740 Q%d 778 %d 816" % (193 + x * 0.5, 193 + x * 1.6, 193 + x * 0.5), stroke="#b5561a",
                         sw=2.5))
        doc.add(path("M176 764 l8 -10 l8 10 Z M196 764 l8 -10 l8 10 Z M172 790 q21 14 42 0", fill="#3a2010",
                     stroke="#3a2010", sw=3))
        doc.add(path("M193 736 l4 -12", stroke=P["olive"], sw=6))
    else:
        glossy(doc, "M146 736 L240 736 L236 830 L150 830 Z", c)
        doc.add(path(heart_d(193, 784, 14), fill=P["pink"]))


# ---- wings ------------------------------------------------------------------

WINGS = ["angel", "butterfly", "fairy", "bat", "candy", "devil", "star"]


def wing(doc, idx):
    k = WINGS[idx]
    for tr in (None, MIRROR_X):
        sub = _s(doc)
        if k == "angel":
            for i in range(5):
                y = 300 + i * 44
                glossy(sub, "M290 %d Q180 %d %d %d Q%d %d 290 %d Z" % (y + 60, y - 40, 80 + i * 22, y - 20 + i * 8,
                                                                  150 + i * 20, y + 50, y + 90), "#ffffff", 2.5)
        elif k == "butterfly":
            g = sub.linear([(0, P["sky"], 1), (1, P["lilac"], 1)], x1=0, y1=0, x2=1, y2=1)
            sub.add(path("M292 420 Q160 220 70 280 Q40 400 170 470 Q220 470 292 440 Z", fill=g,
                         stroke=OC(P["lilac"]), sw=3))
            sub.add(path("M292 450 Q200 480 140 560 Q160 640 240 600 Q290 540 292 470 Z", fill=P["pink"],
                         stroke=OC(P["pink"]), sw=3))
            sub.add(circle(140, 330, 22, "#ffffff", op=0.6))
            sub.add(circle(200, 560, 14, "#ffffff", op=0.6))
        elif k == "fairy":
            sub.add(path("M292 420 Q200 180 100 220 Q80 320 292 440 Z", fill="#bdf0ff", stroke="#6ab0c8", sw=2.5,
                         fill_opacity=0.6))
            sub.add(path("M292 446 Q160 470 130 560 Q200 580 292 460 Z", fill="#e0c8ff", stroke="#9a7ac8", sw=2.5,
                         fill_opacity=0.6))
            sub.add(path("M292 430 Q200 300 130 240 M292 452 Q210 500 150 550", stroke="#ffffff", sw=2, op=0.8))
        elif k == "bat":
            c = "#3b3146"
            glossy(sub, "M292 420 L230 300 Q160 300 90 330 Q110 370 100 400 Q130 390 150 420 Q160 450 170 470 "
                        "Q200 450 230 470 Q260 440 292 460 Z", c)
            sub.add(path("M230 300 L170 470 M230 300 L100 400", stroke="#6a5a78", sw=2))
        elif k == "candy":
            glossy(sub, heart_d(190, 380, 100), P["pink"])
            sub.add(path(heart_d(190, 380, 60), fill="#ffffff", op=0.35))
        elif k == "devil":
            c = P["red"]
            glossy(sub, "M292 430 L220 340 Q180 330 150 300 Q150 360 170 390 Q150 400 140 430 Q190 420 210 460 "
                        "Q250 440 292 456 Z", c)
        else:
            glossy(sub, "M" + " L".join("%.1f %.1f" % p for p in star_pts(180, 380, 120, 56, 5, -70)) + " Z",
                   P["lemon"])
            sub.add(polygon(star_pts(180, 380, 50, 24, 5, -70), fill="#ffffff", op=0.5))
        doc.add(group(sub, transform=tr))


# ---- earrings ---------------------------------------------------------------

EARRINGS = ["stud", "hoop", "drop", "star", "pearl", "heart", "tassel", "cherry", "skull"]


def earring(doc, idx):
    k = EARRINGS[idx]
    x, y = 212, 254
    sub = []
    if k == "stud":
        sub.append(circle(x, y, 5, P["sky"], stroke="#2a5a8a", sw=1.5))
    elif k == "hoop":
        sub.append(circle(x, y + 16, 16, "none", stroke=P["gold"], sw=4))
    elif k == "drop":
        sub.append(line(x, y, x, y + 16, P["gold"], 2))
        sub.append(path("M%d %d q10 14 0 22 q-10 -8 0 -22 Z" % (x, y + 16), fill=P["mint"], stroke="#2a7a5a", sw=1.5))
    elif k == "star":
        sub.append(line(x, y, x, y + 10, P["gold"], 2))
        sub.append(polygon(star_pts(x, y + 20, 11, 5), fill=P["gold"], stroke="#8a6a10", sw=1.5))
    elif k == "pearl":
        sub.append(circle(x, y + 6, 7, "#fbf6ee", stroke="#b8ab98", sw=1.5))
    elif k == "heart":
        sub.append(line(x, y, x, y + 8, P["gold"], 2))
        sub.append(path(heart_d(x, y + 18, 9), fill=P["rose"], stroke="#8c2040", sw=1.5))
    elif k == "tassel":
        sub.append(circle(x, y + 2, 4, P["gold"]))
        for dx in (-4, -1.5, 1.5, 4):
            sub.append(line(x, y + 4, x + dx, y + 36, P["purple"], 2.5))
    elif k == "cherry":
        sub.append(path("M%d %d q4 10 -6 20 M%d %d q2 10 8 18" % (x, y, x, y), stroke=P["olive"], sw=2))
        sub.append(circle(x - 7, y + 24, 6, P["red"], stroke="#701020", sw=1.5))
        sub.append(circle(x + 8, y + 22, 6, P["red"], stroke="#701020", sw=1.5))
    else:
        sub.append(circle(x, y + 14, 9, "#f4f0e6", stroke="#555", sw=1.5))
        sub.append(circle(x - 3, y + 13, 2.2, "#333"))
        sub.append(circle(x + 3, y + 13, 2.2, "#333"))
        sub.append(rect(x - 4, y + 20, 8, 5, "#f4f0e6", stroke="#555", sw=1))
    doc.add(group(sub))
    doc.add(group(sub, transform=MIRROR_X))


# ---- glasses ----------------------------------------------------------------

GLASSES = ["round", "square", "cateye", "heart", "star", "aviator", "halfrim", "oval", "mask"]


def glass(doc, idx):
    k = GLASSES[idx]
    x, y = 262, 238
    c = {"round": "#5a3a2a", "square": "#2e2a36", "cateye": P["rose"], "heart": P["red"], "star": P["gold"],
         "aviator": "#b8a060", "halfrim": "#4a4a5a", "oval": P["lilac"], "mask": P["black"]}[k]
    lens = "#bfe6ff"
    sub = []
    if k == "round":
        sub.append(circle(x, y, 28, lens, stroke=c, sw=4, fill_opacity=0.25))
    elif k == "square":
        sub.append(rect(x - 32, y - 24, 64, 48, lens, rx=8, stroke=c, sw=5, fill_opacity=0.25))
    elif k == "cateye":
        sub.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x - 30, y - 14, x, y - 26, x + 30, y - 8, x + 30, y + 26, x, y + 22, x - 34, y + 20, x - 30, y - 14),
            fill=lens, stroke=c, sw=4, fill_opacity=0.25))
        sub.append(path("M%d %d l-12 -14" % (x - 30, y - 14), stroke=c, sw=5))
    elif k == "heart":
        sub.append(path(heart_d(x, y + 2, 26), fill="#e2506f", stroke=c, sw=3.5, fill_opacity=0.6))
    elif k == "star":
        sub.append(polygon(star_pts(x, y + 2, 34, 17), fill="#ffe680", stroke=c, sw=3, op=0.9))
    elif k == "aviator":
        sub.append(path("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x - 32, y - 18, x + 30, y - 18, x + 32, y + 20, x + 6, y + 28, x - 28, y + 24, x - 32, y - 18),
            fill="#6a5a48", stroke=c, sw=3, fill_opacity=0.6))
    elif k == "halfrim":
        sub.append(path("M%d %d L%d %d" % (x - 30, y - 16, x + 30, y - 16), stroke=c, sw=6))
        sub.append(path("M%d %d Q%d %d %d %d" % (x - 30, y - 16, x, y + 44, x + 30, y - 16), stroke=c, sw=2,
                        op=0.6))
    elif k == "oval":
        sub.append(ellipse(x, y, 32, 22, lens, stroke=c, sw=4, fill_opacity=0.25))
    else:
        sub.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x - 44, y - 10, x, y - 34, x + 38, y - 16, x + 34, y + 20, x, y + 24, x - 40, y + 24, x - 44, y - 10),
            fill=c, stroke="#000", sw=2))
        sub.append(ellipse(x, y, 18, 13, "#ffffff", fill_opacity=0.0, stroke="#6a4a8a", sw=2))
    if k != "mask":
        sub.append(path("M%d %d L%d %d" % (x - 32, y - 6, 214, y - 12), stroke=c, sw=4))
    sub.append(ellipse(x - 12, y - 10, 8, 5, "#ffffff", op=0.5))
    doc.add(group(sub))
    doc.add(group(sub, transform=MIRROR_X))
    if k == "mask":
        doc.add(path("M290 232 Q300 226 310 232 L310 250 Q300 244 290 250 Z", fill=c))
        doc.add(ellipse(x, y, 18, 13, "#000", op=0.0))
    else:
        doc.add(path("M%d %d Q300 %d %d %d" % (x + 28, y - 6, y - 16, 600 - x - 28, y - 6), stroke=c, sw=4))


# ---- hair clips -------------------------------------------------------------

CLIPS = ["bow", "star", "flower", "barrettes", "heart", "pearls", "butterfly", "ribbon", "bat"]


def hairclip(doc, idx):
    k = CLIPS[idx]
    x, y = 236, 140
    if k == "bow":
        c = P["rose"]
        glossy(doc, "M%d %d l-28 -18 l0 36 Z M%d %d l28 -18 l0 36 Z" % (x, y, x, y), c, 2.5)
        doc.add(circle(x, y, 8, shade(c, -0.1), stroke=OC(c), sw=2))
    elif k == "star":
        for dx, dy, r in ((0, 0, 16), (24, -24, 10)):
            doc.add(polygon(star_pts(x + dx, y + dy, r, r * 0.45), fill=P["gold"], stroke="#8a6a10", sw=2))
    elif k == "flower":
        for a in range(6):
            ang = math.radians(a * 60)
            doc.add(circle(x + 13 * math.cos(ang), y + 13 * math.sin(ang), 11, P["pink"], stroke=OC(P["pink"]), sw=2))
        doc.add(circle(x, y, 8, P["lemon"], stroke=OC(P["lemon"]), sw=2))
    elif k == "barrettes":
        for i, c in enumerate((P["sky"], P["mint"], P["lilac"])):
            doc.add(rect(x - 30 + i * 4, y - 20 + i * 20, 50, 10, c, rx=5, stroke=OC(c), sw=2,
                         transform="rotate(-30 %d %d)" % (x, y)))
    elif k == "heart":
        doc.add(path(heart_d(x, y, 16), fill=P["red"], stroke="#701020", sw=2.5))
        doc.add(ellipse(x - 6, y - 6, 4, 3, "#ffffff", op=0.7))
    elif k == "pearls":
        for i in range(5):
            doc.add(circle(x - 24 + i * 12, y + 20 - i * 10, 6, "#fbf6ee", stroke="#b8ab98", sw=1.5))
    elif k == "butterfly":
        c = P["sky"]
        glossy(doc, "M%d %d q-30 -30 -34 0 q4 24 34 6 Z M%d %d q30 -30 34 0 q-4 24 -34 6 Z" % (x, y, x, y), c, 2)
        doc.add(ellipse(x, y + 2, 3, 12, "#333"))
    elif k == "ribbon":
        c = P["lilac"]
        glossy(doc, "M%d %d l-24 -14 l0 28 Z M%d %d l24 -14 l0 28 Z" % (x, y, x, y), c, 2)
        glossy(doc, "M%d %d l-10 40 l8 0 Z M%d %d l10 40 l-8 0 Z" % (x - 2, y, x + 2, y), c, 2)
    else:
        doc.add(path("M%d %d q-8 -12 -18 -6 q-8 -10 -20 2 q10 2 12 12 q12 -4 26 6 q14 -10 26 -6 q2 -10 12 -12 "
                     "q-12 -12 -20 -2 q-10 -6 -18 6 Z" % (x, y), fill="#3b3146", stroke="#000", sw=1.5))
