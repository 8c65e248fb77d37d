#!/usr/bin/env python3
"""Writes the pictures of the reward popups under assets/art/ui/reward/.

    python3 tools/art/gen_rewards.py

wheel (the eight-segment lucky wheel; segment k sits 45 * k degrees clockwise from the top),
wheel_pointer, wheel_hub, calendar cells (cell_day, cell_today, cell_week), chest_closed,
chest_open, gift_big, glow (light rays behind a prize), coin_burst, coin_pile, clock, heart,
people, tier tags and slot backgrounds of the daily deals (tag_0..3, slot_0..3), soldout.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import Doc, path, rect, circle, ellipse, line, polygon, group, shade, heart_d, star_pts  # noqa
import gen_decor as D  # noqa: E402

P = D.P
OC = D.OC
INK = "#4a3a5a"
GOLD = "#f2c23a"
GOLD_DARK = "#a87a10"


def save(name, fn, w=128, h=128):
    d = Doc(w, h)
    fn(d)
    return d.save("ui/reward/" + name)


def coin(d, cx, cy, r):
    g = d.radial([(0, "#fff6c0", 1), (0.7, GOLD, 1), (1, "#d89a18", 1)], cx=0.4, cy=0.35, r=0.7)
    d.add(circle(cx, cy, r, g, stroke=GOLD_DARK, sw=max(2, r * 0.12)))
    d.add(circle(cx, cy, r * 0.68, "none", stroke="#d8a42a", sw=max(1.5, r * 0.08)))
    d.add(polygon(star_pts(cx, cy + r * 0.04, r * 0.42, r * 0.19), fill="#fff4b0"))


def sparkle(d, cx, cy, s, c="#ffffff", op=1):
    d.add(path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        cx, cy - s, cx + s * 0.15, cy - s * 0.15, cx + s, cy, cx + s * 0.15, cy + s * 0.15, cx, cy + s,
        cx - s * 0.15, cy + s * 0.15, cx - s, cy, cx - s * 0.15, cy - s * 0.15, cx, cy - s), fill=c, op=op))


# --- the lucky wheel ------------------------------------------------------------

SEG_COLOURS = {1: P["lilac"], 2: P["lemon"], 3: P["sky"], 4: P["pink"], 5: P["mint"], 6: P["coral"],
               7: "#c9a2f0", 8: "#ffb347"}


def wing_pic(d, cx, cy, s):
    for sx in (-1, 1):
        d.add(path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
            cx, cy, cx + sx * s * 0.4, cy - s * 1.1, cx + sx * s * 1.3, cy - s * 0.9, cx + sx * s * 1.1, cy - s * 0.2,
            cx + sx * s * 1.2, cy + s * 0.5, cx + sx * s * 0.5, cy + s * 0.7, cx, cy), fill="#ffffff",
            stroke="#7a6ab0", sw=s * 0.09))


def star_pic(d, cx, cy, s):
    d.add(polygon(star_pts(cx, cy, s, s * 0.45), fill=P["lemon"], stroke=GOLD_DARK, sw=s * 0.08))
    d.add(circle(cx - s * 0.2, cy - s * 0.1, s * 0.08, INK))
    d.add(circle(cx + s * 0.2, cy - s * 0.1, s * 0.08, INK))


def shirt_pic(d, cx, cy, s):
    pts = [(-0.45, -0.8), (-1.0, -0.45), (-0.75, 0.0), (-0.5, -0.15), (-0.5, 0.85), (0.5, 0.85), (0.5, -0.15),
           (0.75, 0.0), (1.0, -0.45), (0.45, -0.8), (0.2, -0.6), (-0.2, -0.6)]
    d.add(polygon([(cx + x * s, cy + y * s) for x, y in pts], fill="#ffffff", stroke="#4a7ab0", sw=s * 0.08))
    d.add(line(cx - s * 0.5, cy + s * 0.3, cx + s * 0.5, cy + s * 0.3, P["rose"], s * 0.12))


def dress_pic(d, cx, cy, s):
    pts = [(-0.3, -0.9), (-0.35, -0.2), (-0.9, 0.9), (0.9, 0.9), (0.35, -0.2), (0.3, -0.9)]
    d.add(polygon([(cx + x * s, cy + y * s) for x, y in pts], fill=P["rose"], stroke=OC(P["rose"]), sw=s * 0.08))
    d.add(rect(cx - s * 0.38, cy - s * 0.28, s * 0.76, s * 0.14, "#ffffff"))


def wheel(d):
    c, R = 400, 380
    d.add(circle(c, c + 8, R, "#000000", op=0.18))
    d.add(circle(c, c, R, "#b5406a"))
    r = R - 30
    for k in range(1, 9):
        # Segment k is centred 45 * k degrees clockwise from the top (y grows downwards here).
        mid = -90 + 45 * k
        a0, a1 = math.radians(mid - 22.5), math.radians(mid + 22.5)
        col = SEG_COLOURS[k]
        g = d.radial([(0, shade(col, 0.55), 1), (1, col, 1)], cx=c, cy=c, r=r, units="userSpaceOnUse")
        d.add(path("M%d %d L%.1f %.1f A%d %d 0 0 1 %.1f %.1f Z" % (
            c, c, c + r * math.cos(a0), c + r * math.sin(a0), r, r, c + r * math.cos(a1), c + r * math.sin(a1)),
            fill=g, stroke="#ffffff", sw=5))
        am = math.radians(mid)
        px, py = c + r * 0.66 * math.cos(am), c + r * 0.66 * math.sin(am)
        if k % 2 == 0:
            coin(d, c + r * 0.80 * math.cos(am), c + r * 0.80 * math.sin(am), 30)
        else:
            pic = {1: wing_pic, 3: star_pic, 5: shirt_pic, 7: dress_pic}[k]
            d.add('<g transform="rotate(%.1f %.1f %.1f)">' % (mid + 90, px, py))
            pic(d, px, py, 52)
            d.add("</g>")
    # Lamps on the rim.
    for i in range(24):
        a = math.radians(i * 15)
        d.add(circle(c + (R - 15) * math.cos(a), c + (R - 15) * math.sin(a), 8,
                     "#fff6c0" if i % 2 == 0 else "#ffd0e0", stroke="#ffffff", sw=2))


def wheel_pointer(d):
    d.add(polygon([(40, 150), (6, 40), (74, 40)], fill="#000000", op=0.2))
    d.add(polygon([(40, 144), (4, 34), (76, 34)], fill=P["red"], stroke=OC(P["red"]), sw=5))
    d.add(circle(40, 38, 30, GOLD, stroke=GOLD_DARK, sw=5))
    d.add(circle(34, 32, 9, "#ffffff", op=0.6))


def wheel_hub(d):
    g = d.radial([(0, "#ffffff", 1), (1, "#f3d6e4", 1)], cx=0.4, cy=0.35, r=0.7)
    d.add(circle(100, 104, 92, "#000000", op=0.2))
    d.add(circle(100, 100, 92, g, stroke="#b5406a", sw=10))


# --- calendar cells ---------------------------------------------------------------

def cell(d, w, h, top, body, glow=False):
    if glow:
        d.add(rect(2, 2, w - 4, h - 4, GOLD, rx=34, op=0.7))
    d.add(rect(10, 14, w - 20, h - 20, "#000000", rx=28, op=0.12))
    d.add(rect(10, 10, w - 20, h - 20, body, rx=28, stroke=shade(top, -0.2), sw=6))
    d.add(rect(10, 10, w - 20, 52, top, rx=26))
    d.add(rect(10, 40, w - 20, 22, top))


# --- chest, gift, glow, coins -------------------------------------------------------

def chest(d, opened):
    wood, band = P["wood"], GOLD
    d.add(ellipse(200, 360, 150, 22, "#000000", op=0.15))
    g = d.linear([(0, shade(wood, 0.25), 1), (1, shade(wood, -0.2), 1)])
    d.add(rect(60, 190, 280, 160, g, rx=18, stroke=OC(wood), sw=7))
    for x in (100, 300):
        d.add(rect(x - 14, 190, 28, 160, band, stroke=GOLD_DARK, sw=4))
    if opened:
        d.add(path("M70 190 Q200 150 330 190 L330 200 L70 200 Z", fill="#3a2030"))
        glow = d.radial([(0, "#fff6c0", 1), (1, "#fff6c0", 0)], cx=0.5, cy=0.9, r=0.6)
        d.add(path("M80 190 L30 20 L370 20 L320 190 Z", fill=glow))
        d.add(path("M60 150 Q60 60 200 60 Q340 60 340 150 L330 170 Q200 110 70 170 Z",
                   fill=shade(wood, 0.1), stroke=OC(wood), sw=7, transform="translate(0 -40)"))
        for x, y, s in ((150, 150, 22), (250, 140, 18), (200, 120, 26)):
            coin(d, x, y, s)
        sparkle(d, 120, 80, 20); sparkle(d, 290, 70, 16); sparkle(d, 205, 40, 24)
    else:
        d.add(path("M60 200 L60 150 Q60 80 200 80 Q340 80 340 150 L340 200 Z", fill=shade(wood, 0.1),
                   stroke=OC(wood), sw=7))
        for x in (100, 300):
            d.add(path("M%d 200 L%d 100 L%d 96 L%d 200 Z" % (x - 14, x - 14, x + 14, x + 14), fill=band,
                       stroke=GOLD_DARK, sw=4))
        d.add(rect(176, 176, 48, 58, band, rx=8, stroke=GOLD_DARK, sw=5))
        d.add(circle(200, 200, 8, INK))
        d.add(rect(196, 200, 8, 18, INK))


def gift_big(d):
    c = P["rose"]
    d.add(ellipse(150, 280, 110, 16, "#000000", op=0.15))
    g = d.linear([(0, shade(c, 0.3), 1), (1, shade(c, -0.15), 1)])
    d.add(rect(50, 130, 200, 145, g, rx=14, stroke=OC(c), sw=6))
    d.add(rect(36, 96, 228, 50, shade(c, 0.15), rx=14, stroke=OC(c), sw=6))
    d.add(rect(132, 96, 36, 180, GOLD, stroke=GOLD_DARK, sw=4))
    d.add(path("M150 96 C110 20 60 40 90 90 Z M150 96 C190 20 240 40 210 90 Z", fill=GOLD, stroke=GOLD_DARK, sw=5))
    d.add(circle(150, 94, 16, GOLD, stroke=GOLD_DARK, sw=4))


def glow(d):
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        d.add(path("M200 200 L%.1f %.1f L%.1f %.1f Z" % (200 + 200 * math.cos(a0), 200 + 200 * math.sin(a0),
                                                         200 + 200 * math.cos(a1), 200 + 200 * math.sin(a1)),
                   fill="#fff3b0", op=0.55))
    g = d.radial([(0, "#fffbe0", 0.95), (1, "#fffbe0", 0)])
    d.add(circle(200, 200, 150, g))


def coin_burst(d):
    glow(d)
    for i in range(10):
        a = math.radians(i * 36 + 10)
        coin(d, 200 + 150 * math.cos(a), 200 + 150 * math.sin(a), 18 + (i % 3) * 4)
    coin(d, 200, 200, 80)
    sparkle(d, 90, 90, 20); sparkle(d, 320, 110, 16); sparkle(d, 300, 320, 22)


def coin_pile(d):
    d.add(ellipse(150, 250, 120, 18, "#000000", op=0.15))
    for row, n, y in ((0, 5, 220), (1, 4, 185), (2, 3, 150), (3, 2, 115)):
        for i in range(n):
            coin(d, 150 + (i - (n - 1) / 2.0) * 52, y, 30)
    sparkle(d, 240, 70, 20); sparkle(d, 60, 100, 14)


def clock(d):
    d.add(circle(64, 68, 52, "#ffffff", stroke=INK, sw=7))
    d.add(path("M64 68 L64 34 M64 68 L88 80", stroke=P["rose"], sw=8))
    d.add(circle(64, 68, 6, INK))
    d.add(rect(52, 4, 24, 14, INK, rx=4))


def heart(d):
    d.add(path(heart_d(64, 66, 48), fill=P["rose"], stroke=OC(P["rose"]), sw=6))
    d.add(ellipse(44, 48, 10, 6, "#ffffff", op=0.6))


def people(d):
    for cx, c, s in ((40, P["sky"], 0.8), (88, P["mint"], 0.8), (64, P["lilac"], 1.0)):
        d.add(circle(cx, 48 - s * 4, 18 * s, c, stroke=OC(c), sw=4))
        d.add(path("M%.1f 118 Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f 118 Z" % (
            cx - 34 * s, cx - 34 * s, 70 - s * 4, cx, 70 - s * 4, cx + 34 * s, 70 - s * 4, cx + 34 * s), fill=c,
            stroke=OC(c), sw=4))


TIERS = [("#7fb8e8", "#e8f3fc"), ("#8ad07a", "#ecf8e8"), ("#b07ae0", "#f3ebfc"), ("#f0a030", "#fff4df")]


def tag(d, i):
    c = TIERS[i][0]
    d.add(path("M8 8 H220 L200 36 L220 64 H8 Z", fill=c, stroke=OC(c), sw=4))
    d.add(rect(16, 14, 180, 14, "#ffffff", rx=7, op=0.35))


def slot(d, i):
    c, body = TIERS[i]
    d.add(rect(8, 14, 264, 324, "#000000", rx=30, op=0.12))
    g = d.linear([(0, "#ffffff", 1), (1, body, 1)])
    d.add(rect(8, 8, 264, 324, g, rx=30, stroke=c, sw=8))
    for k in range(i + 1):
        d.add(polygon(star_pts(140 - i * 14 + k * 28, 300, 12, 5), fill=c))


def soldout(d):
    d.add(circle(100, 100, 80, "#eeeaf2", stroke="#b8b0c4", sw=8))
    d.add(path("M60 100 L90 130 L144 70", stroke="#b8b0c4", sw=16))


def build():
    out = [save("wheel", wheel, 800, 800), save("wheel_pointer", wheel_pointer, 80, 160),
           save("wheel_hub", wheel_hub, 200, 210)]
    out.append(save("cell_day", lambda d: cell(d, 200, 250, P["lilac"], "#ffffff"), 200, 250))
    out.append(save("cell_today", lambda d: cell(d, 200, 250, P["rose"], "#fff0f6", True), 200, 250))
    out.append(save("cell_week", lambda d: cell(d, 420, 250, GOLD, "#fffbea"), 420, 250))
    out.append(save("chest_closed", lambda d: chest(d, False), 400, 400))
    out.append(save("chest_open", lambda d: chest(d, True), 400, 400))
    out.append(save("gift_big", gift_big, 300, 300))
    out.append(save("glow", glow, 400, 400))
    out.append(save("coin_burst", coin_burst, 400, 400))
    out.append(save("coin_pile", coin_pile, 300, 300))
    out.append(save("clock", clock))
    out.append(save("heart", heart))
    out.append(save("people", people))
    for i in range(4):
        out.append(save("tag_%d" % i, lambda d, i=i: tag(d, i), 228, 72))
        out.append(save("slot_%d" % i, lambda d, i=i: slot(d, i), 280, 340))
    out.append(save("soldout", soldout, 200, 200))
    return out


if __name__ == "__main__":
    print("reward sprites written:", len(build()))
