#!/usr/bin/env python3
"""Writes the fashion battle's art under assets/art/ui/.

    python3 tools/art/gen_battle.py

ui/battle/*   stage backdrop (1080 x 1920, baked at half scale), versus intro parts (the two
              banners, the VS badge, the flash), stars, sparks, confetti, crown, speech bubble
ui/reaction/react_NN   audience reaction icons (96 x 96)
ui/chest/*    chest closed / open, its glow, the coin pile of an opened chest
ui/dancer/skinNN_<part>   the first-play dancer: three skins of head, torso, arms, legs
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import Doc, path, rect, circle, ellipse, polygon, group, shade, heart_d, star_pts  # noqa
import gen_decor as D  # noqa: E402

P = D.P
OC = D.OC
INK = "#4a3a5a"


def save(name, fn, w=128, h=128):
    d = Doc(w, h)
    fn(d)
    return d.save(name)


def glossy(d, dd, c, sw=5):
    g = d.linear([(0, shade(c, 0.35), 1), (0.55, c, 1), (1, shade(c, -0.18), 1)], x1=0, y1=0, x2=0, y2=1)
    d.add(path(dd, fill=g, stroke=OC(c), sw=sw))


# ---- stage -----------------------------------------------------------------------------------

def stage(d):
    W, H = 1080, 1920
    d.add(rect(0, 0, W, H, d.linear([(0, "#4a2d6e", 1), (0.55, "#8a4f9e", 1), (1, "#f2a6c8", 1)])))
    # spotlights
    for cx, c in ((250, "#fff2b8"), (830, "#ffd6ec"), (540, "#ffffff")):
        g = d.linear([(0, c, 0.55), (1, c, 0)], x1=0, y1=0, x2=0, y2=1)
        d.add(path("M%d 0 L%d 0 L%d 1500 L%d 1500 Z" % (cx - 40, cx + 40, cx + 260, cx - 260), fill=g))
    # curtains with folds
    for side in (0, 1):
        x0 = 0 if side == 0 else W
        s = 1 if side == 0 else -1
        dd = "M%d 0 L%d 0 Q%d 700 %d 1500 L%d 1500 Z" % (x0, x0 + s * 230, x0 + s * 120, x0 + s * 170, x0)
        d.add(path(dd, fill="#c2324f", stroke="#7a1a30", sw=6))
        for k in range(1, 4):
            xx = x0 + s * (50 * k)
            d.add(path("M%d 0 Q%d 700 %d 1500" % (xx, xx - s * 30, xx + s * 10), stroke="#8e2038", sw=8, op=0.7))
    d.add(path("M0 0 H%d V110 Q%d 170 %d 110 Q%d 170 %d 110 Q%d 170 0 110 Z" % (W, W * 0.84, W * 0.66, W * 0.33,
                                                                              W * 0.16, 0), fill="#d8485f",
               stroke="#7a1a30", sw=6))
    for x in range(40, W, 90):
        d.add(circle(x, 120, 10, P["lemon"], stroke="#b5841a", sw=3))
    # floor and runway
    d.add(rect(0, 1480, W, 440, d.linear([(0, "#6e3f86", 1), (1, "#3e2458", 1)])))
    d.add(path("M380 1480 L700 1480 L900 1920 L180 1920 Z", fill=d.linear([(0, "#ffe3f0", 1), (1, "#f29ac0", 1)]),
               stroke="#ffffff", sw=6))
    for y, a in ((1560, 0.35), (1680, 0.3), (1820, 0.25)):
        d.add(ellipse(540, y, 260 + (y - 1480) * 0.6, 16, "#ffffff", op=a))
    # sparkles
    for i in range(22):
        x = (i * 397) % W
        y = 200 + (i * 613) % 1200
        r = 8 + (i * 7) % 14
        d.add(polygon(star_pts(x, y, r, r * 0.35, 4), fill="#ffffff", op=0.7))


# ---- versus intro ------------------------------------------------------------------------------

def banner(d, top):
    c = P["rose"] if top else "#4a7ad8"
    light = shade(c, 0.4)
    if top:
        dd, edges = "M0 40 L1080 0 L1080 420 L0 520 Z", ["M0 40 L1080 0", "M1080 420 L0 520"]
    else:
        dd, edges = "M0 100 L1080 0 L1080 480 L0 520 Z", ["M0 100 L1080 0", "M1080 480 L0 520"]
    # Outlined along its long edges only: mirrored copies side by side join without a seam.
    g = d.linear([(0, shade(c, 0.35), 1), (0.55, c, 1), (1, shade(c, -0.18), 1)], x1=0, y1=0, x2=0, y2=1)
    d.add(path(dd, fill=g))
    for e in edges:
        d.add(path(e, stroke=OC(c), sw=10))
    for k in range(6):
        y = 110 + k * 60
        d.add(path("M0 %d L1080 %d" % (y + (40 if top else 100) - k * 8, y - (10 if top else 0) - k * 8),
                   stroke=light, sw=14, op=0.35))
    for i in range(10):
        x = 60 + i * 110
        y = 80 + (i * 173) % 340
        d.add(polygon(star_pts(x, y, 16, 6, 4), fill="#ffffff", op=0.8))


def vs_badge(d):
    d.add(polygon(star_pts(180, 180, 176, 128, 12), fill=P["lemon"], stroke="#b5841a", sw=10))
    d.add(circle(180, 180, 118, d.radial([(0, "#fff6c8", 1), (1, "#f2b634", 1)]), stroke="#b5841a", sw=8))
    # V
    d.add(path("M92 120 L130 240 L168 120", stroke="#c2324f", sw=30))
    d.add(path("M92 120 L130 240 L168 120", stroke="#ffffff", sw=10, op=0.5))
    # S
    d.add(path("M262 132 Q238 112 214 124 Q190 140 212 168 Q244 188 236 214 Q222 240 188 226", stroke="#4a7ad8",
               sw=28))
    d.add(path("M262 132 Q238 112 214 124 Q190 140 212 168 Q244 188 236 214 Q222 240 188 226", stroke="#ffffff",
               sw=9, op=0.5))


def vs_flash(d):
    d.add(circle(300, 300, 296, d.radial([(0, "#ffffff", 1), (0.4, "#fff2b8", 0.8), (1, "#ffd6ec", 0)])))
    for k in range(16):
        a = k * math.pi / 8
        x, y = 300 + 290 * math.cos(a), 300 + 290 * math.sin(a)
        x1, y1 = 300 + 30 * math.cos(a + 0.12), 300 + 30 * math.sin(a + 0.12)
        x2, y2 = 300 + 30 * math.cos(a - 0.12), 300 + 30 * math.sin(a - 0.12)
        d.add(polygon([(x1, y1), (x, y), (x2, y2)], fill="#ffffff", op=0.55))


def star(d):
    d.add(polygon(star_pts(32, 34, 30, 13), fill=P["lemon"], stroke="#c8961e", sw=3))
    d.add(polygon(star_pts(28, 28, 10, 4), fill="#ffffff", op=0.7))


def spark(d):
    d.add(circle(32, 32, 30, d.radial([(0, "#ffffff", 1), (0.35, "#ffe0f0", 0.9), (1, "#ff9ccc", 0)])))
    d.add(polygon(star_pts(32, 32, 26, 5, 4), fill="#ffffff"))


def confetti(d):
    d.add(rect(8, 16, 32, 16, P["pink"], rx=4, stroke=OC(P["pink"]), sw=2))
    d.add(rect(10, 18, 12, 6, "#ffffff", rx=3, op=0.5))


def crown(d):
    glossy(d, "M14 100 L20 36 L44 66 L64 24 L84 66 L108 36 L114 100 Z", P["lemon"], 5)
    for x, y, c in ((20, 36, P["rose"]), (64, 24, "#4a9ae0"), (108, 36, P["mint"])):
        d.add(circle(x, y, 9, c, stroke=OC(c), sw=3))
    d.add(rect(14, 96, 100, 16, shade(P["lemon"], -0.1), rx=6, stroke="#b5841a", sw=4))


def ribbon(d):
    c = P["rose"]
    glossy(d, "M0 40 L80 40 L60 100 L80 160 L0 160 L24 100 Z", shade(c, -0.15), 5)
    glossy(d, "M700 40 L620 40 L640 100 L620 160 L700 160 L676 100 Z", shade(c, -0.15), 5)
    glossy(d, "M60 20 Q350 -10 640 20 L640 140 Q350 110 60 140 Z", c, 6)
    d.add(path("M90 40 Q350 14 610 40", stroke="#ffffff", sw=6, op=0.45))


def bubble(d):
    d.add(rect(4, 6, 392, 90, "#000000", rx=40, op=0.12))
    d.add(rect(4, 2, 392, 88, "#ffffff", rx=40, stroke="#e8c8d8", sw=5))


# ---- reactions --------------------------------------------------------------------------------

def reaction(d, i):
    c = [P["rose"], "#4a9ae0", P["orange"], P["lemon"], P["lilac"], P["mint"]][i]
    d.add(circle(48, 48, 44, c, stroke=OC(c), sw=4))
    d.add(ellipse(40, 30, 24, 12, "#ffffff", op=0.3))
    if i == 0:
        d.add(path(heart_d(48, 52, 24), fill="#ffffff"))
    elif i == 1:  # thumbs up
        d.add(path("M30 50 H40 V76 H30 Z M44 50 L54 24 Q62 22 62 32 L60 44 H72 Q80 46 76 56 L70 74 Q68 78 62 78 H44 Z",
                   fill="#ffffff"))
    elif i == 2:  # flame
        d.add(path("M48 16 Q70 40 66 58 Q64 78 48 80 Q30 78 30 60 Q30 46 40 38 Q40 52 48 54 Q56 40 48 16 Z",
                   fill="#ffffff"))
    elif i == 3:  # star eyes
        d.add(polygon(star_pts(34, 44, 13, 5), fill="#ffffff"))
        d.add(polygon(star_pts(62, 44, 13, 5), fill="#ffffff"))
        d.add(path("M32 62 Q48 78 64 62", stroke="#ffffff", sw=6))
    elif i == 4:  # clap / sparkle hands
        d.add(path("M28 70 Q24 40 40 30 L50 52 Z M68 70 Q72 40 56 30 L46 52 Z", fill="#ffffff"))
        d.add(polygon(star_pts(48, 20, 8, 3, 4), fill="#ffffff"))
    else:  # crown
        d.add(path("M22 66 L26 32 L38 50 L48 26 L58 50 L70 32 L74 66 Z", fill="#ffffff"))


# ---- chest ------------------------------------------------------------------------------------

def chest(d, opened):
    wood = P["wood"]
    d.add(ellipse(128, 232, 100, 16, "#000000", op=0.18))
    glossy(d, "M30 120 H226 V220 Q226 230 216 230 H40 Q30 230 30 220 Z", wood, 6)
    for x in (56, 200):
        d.add(rect(x - 8, 120, 16, 110, P["lemon"], stroke="#b5841a", sw=3))
    if opened:
        d.add(path("M40 120 Q60 96 128 96 Q196 96 216 120 Z", fill="#3a2030"))
        for x, y in ((90, 104), (128, 96), (166, 104), (110, 88), (146, 88)):
            d.add(circle(x, y, 16, P["lemon"], stroke="#b5841a", sw=3))
        glossy(d, "M30 96 Q28 20 128 18 Q228 20 226 96 L210 60 Q128 40 46 60 Z", shade(wood, 0.1), 6)
    else:
        glossy(d, "M30 122 Q28 40 128 38 Q228 40 226 122 Z", shade(wood, 0.12), 6)
        for x in (56, 200):
            d.add(path("M%d 122 Q%d 56 %d 46" % (x, x, x + (10 if x < 128 else -10)), stroke=P["lemon"], sw=14))
        d.add(rect(108, 106, 40, 50, P["lemon"], rx=8, stroke="#8a6a10", sw=4))
        d.add(circle(128, 126, 7, "#6a4a10"))


def glow(d):
    d.add(circle(160, 160, 156, d.radial([(0, "#fff6c8", 0.9), (0.5, "#ffe08a", 0.45), (1, "#ffd6ec", 0)])))
    for k in range(12):
        a = k * math.pi / 6
        x, y = 160 + 150 * math.cos(a), 160 + 150 * math.sin(a)
        x1, y1 = 160 + 40 * math.cos(a + 0.16), 160 + 40 * math.sin(a + 0.16)
        x2, y2 = 160 + 40 * math.cos(a - 0.16), 160 + 40 * math.sin(a - 0.16)
        d.add(polygon([(x1, y1), (x, y), (x2, y2)], fill="#fff6c8", op=0.5))


# ---- dancer -----------------------------------------------------------------------------------
# Parts on their own canvases, drawn around the joint they turn on (the bone's origin).

SKINS = [
    dict(skin="#f6d2bc", hair="#7a4a32", top=P["rose"], bottom=P["lilac"], shoe=P["navy"]),
    dict(skin="#c98e68", hair="#2e2a36", top="#4a9ae0", bottom=P["lemon"], shoe=P["rose"]),
    dict(skin="#ffe3d2", hair="#f2c45a", top=P["mint"], bottom=P["coral"], shoe=P["purple"]),
]


def dancer_head(d, s):
    d.add(circle(100, 120, 70, s["hair"], stroke=OC(s["hair"]), sw=5))
    d.add(ellipse(100, 110, 58, 62, s["skin"], stroke=OC(s["skin"]), sw=4))
    d.add(path("M42 100 Q60 40 100 44 Q150 40 160 96 Q130 70 100 78 Q70 70 42 100 Z", fill=s["hair"],
               stroke=OC(s["hair"]), sw=4))
    for x in (78, 122):
        d.add(ellipse(x, 118, 8, 11, INK))
        d.add(circle(x + 3, 114, 3, "#ffffff"))
    d.add(ellipse(70, 140, 10, 6, "#ff9cb0", op=0.6))
    d.add(ellipse(130, 140, 10, 6, "#ff9cb0", op=0.6))
    d.add(path("M88 148 Q100 160 112 148", stroke="#c2324f", sw=5))


def dancer_torso(d, s):
    glossy(d, "M52 20 Q100 6 148 20 L160 130 Q100 150 40 130 Z", s["top"], 5)
    glossy(d, "M40 126 Q100 146 160 126 L186 220 Q100 246 14 220 Z", s["bottom"], 5)
    d.add(rect(88, 0, 24, 24, s["skin"], rx=8, stroke=OC(s["skin"]), sw=3))


def dancer_arm(d, s):
    glossy(d, "M24 10 Q44 0 56 14 L50 120 Q36 130 22 120 Z", s["top"], 4)
    d.add(ellipse(36, 136, 16, 18, s["skin"], stroke=OC(s["skin"]), sw=3))


def dancer_leg(d, s):
    d.add(rect(22, 0, 28, 150, s["skin"], rx=12, stroke=OC(s["skin"]), sw=3))
    glossy(d, "M14 140 H58 Q70 150 66 170 H10 Q6 150 14 140 Z", s["shoe"], 4)


def build():
    out = []
    out.append(save("ui/battle/stage", stage, 1080, 1920))
    out.append(save("ui/battle/vs_top", lambda d: banner(d, True), 1080, 520))
    out.append(save("ui/battle/vs_bottom", lambda d: banner(d, False), 1080, 520))
    out.append(save("ui/battle/vs_badge", vs_badge, 360, 360))
    out.append(save("ui/battle/vs_flash", vs_flash, 600, 600))
    out.append(save("ui/battle/star", star, 64, 64))
    out.append(save("ui/battle/spark", spark, 64, 64))
    out.append(save("ui/battle/confetti", confetti, 48, 48))
    out.append(save("ui/battle/crown", crown))
    out.append(save("ui/battle/ribbon", ribbon, 700, 180))
    out.append(save("ui/battle/bubble", bubble, 400, 100))
    for i in range(6):
        out.append(save("ui/reaction/react_%02d" % i, lambda d, i=i: reaction(d, i), 96, 96))
    out.append(save("ui/chest/chest_closed", lambda d: chest(d, False), 256, 256))
    out.append(save("ui/chest/chest_open", lambda d: chest(d, True), 256, 256))
    out.append(save("ui/chest/chest_glow", glow, 320, 320))
    for k, s in enumerate(SKINS):
        n = "ui/dancer/skin%02d_" % (k + 1)
        out.append(save(n + "head", lambda d, s=s: dancer_head(d, s), 200, 200))
        out.append(save(n + "torso", lambda d, s=s: dancer_torso(d, s), 200, 250))
        out.append(save(n + "arm", lambda d, s=s: dancer_arm(d, s), 72, 160))
        out.append(save(n + "leg", lambda d, s=s: dancer_leg(d, s), 72, 176))
    return out


if __name__ == "__main__":
    print("battle sprites written:", len(build()))
