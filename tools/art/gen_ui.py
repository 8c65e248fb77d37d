#!/usr/bin/env python3
"""Writes the interface kit under assets/art/ui/.

    python3 tools/art/gen_ui.py

ui/panel/*, ui/button/* (9-slice: uniform rounded corners, borders in bake.json),
ui/tab/<category>, ui/icon/*, ui/avatar/avatar_NN, ui/frame/frame_NN,
ui/loading/loading_NN (1080 x 1920), ui/result/win|lose, ui/dance/dance_NN,
ui/countdown/count_1..3, ui/picker/hue_bar, ui/picker/ramp (colour picker tracks), ui/picker/swatch (a white colour dot
to tint), ui/tutorial/hole (the hint's window) and ui/tutorial/pointer.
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


def save(name, fn, w=128, h=128):
    d = Doc(w, h)
    fn(d)
    return d.save(name)


def glossy_rect(d, x, y, w, h, c, rx, sw=4):
    g = d.linear([(0, shade(c, 0.35), 1), (0.5, c, 1), (1, shade(c, -0.15), 1)], x1=0, y1=0, x2=0, y2=1)
    d.add(rect(x, y, w, h, g, rx=rx, stroke=OC(c), sw=sw))
    d.add(rect(x + rx * 0.6, y + 5, w - rx * 1.2, h * 0.28, "#ffffff", rx=h * 0.14, op=0.35))


BUTTONS = {"pink": P["rose"], "blue": "#4a9ae0", "green": "#4cc07a", "yellow": "#f2b634", "purple": "#8a5ad0",
           "grey": "#9a9aaa", "red": "#e0504e"}

ICONS = {}


def icon(name):
    def deco(fn):
        ICONS[name] = fn
        return fn
    return deco


def S(d, dd, c, sw=6):
    d.add(path(dd, fill=c, stroke=OC(c), sw=sw))


@icon("coin")
def _coin(d):
    d.add(circle(64, 64, 54, P["lemon"], stroke="#b5841a", sw=6))
    d.add(circle(64, 64, 38, "none", stroke="#d8a42a", sw=5))
    d.add(polygon(star_pts(64, 66, 22, 10), fill="#fff4b0"))


@icon("diamond")
def _diamond(d):
    S(d, "M30 46 L48 22 H80 L98 46 L64 110 Z", "#6ad0f0")
    d.add(path("M30 46 H98 M48 22 L64 46 L80 22 M64 46 V110", stroke="#ffffff", sw=3, op=0.7))


@icon("video_ad")
def _ad(d):
    glossy_rect(d, 10, 24, 108, 80, "#f2b634", 18)
    d.add(polygon([(52, 44), (52, 84), (86, 64)], fill="#ffffff"))


@icon("lock")
def _lock(d):
    d.add(path("M40 58 V42 a24 24 0 0 1 48 0 V58", stroke="#8a8aa0", sw=12))
    glossy_rect(d, 24, 56, 80, 60, "#f2b634", 12)
    d.add(circle(64, 82, 8, "#7a5a10")); d.add(rect(60, 84, 8, 18, "#7a5a10"))


@icon("new_tag")
def _new(d):
    S(d, "M8 40 H120 L106 64 L120 88 H8 L22 64 Z", P["red"])
    for x in (36, 64, 92):
        d.add(polygon(star_pts(x, 64, 10, 4), fill="#ffffff"))


@icon("close")
def _close(d):
    d.add(circle(64, 64, 54, P["red"], stroke=OC(P["red"]), sw=5))
    d.add(path("M42 42 L86 86 M86 42 L42 86", stroke="#ffffff", sw=14))


@icon("back")
def _back(d):
    d.add(circle(64, 64, 54, "#4a9ae0", stroke=OC("#4a9ae0"), sw=5))
    d.add(path("M72 36 L44 64 L72 92", stroke="#ffffff", sw=14))


@icon("home")
def _home(d):
    S(d, "M16 64 L64 20 L112 64 H96 V110 H32 V64 Z", P["rose"])
    d.add(rect(54, 76, 20, 34, "#ffffff"))


@icon("undo")
def _undo(d):
    d.add(path("M40 52 H80 a26 26 0 0 1 0 52 H52", stroke=INK, sw=12))
    d.add(polygon([(16, 52), (46, 28), (46, 76)], fill=INK))


@icon("redo")
def _redo(d):
    d.add(path("M88 52 H48 a26 26 0 0 0 0 52 H76", stroke=INK, sw=12))
    d.add(polygon([(112, 52), (82, 28), (82, 76)], fill=INK))


@icon("lock_open")
def _lock_open(d):
    d.add(path("M40 58 V42 a24 24 0 0 1 46 -8", stroke="#8a8aa0", sw=12))
    glossy_rect(d, 24, 56, 80, 60, "#c8c0d4", 12)
    d.add(circle(64, 82, 8, "#6a6a80")); d.add(rect(60, 84, 8, 18, "#6a6a80"))


@icon("random")
def _random(d):
    glossy_rect(d, 16, 16, 96, 96, "#8a5ad0", 20)
    for x, y in ((42, 42), (86, 42), (64, 64), (42, 86), (86, 86)):
        d.add(circle(x, y, 8, "#ffffff"))


@icon("delete")
def _delete(d):
    d.add(circle(64, 64, 54, P["red"], stroke=OC(P["red"]), sw=5))
    d.add(rect(34, 56, 60, 16, "#ffffff", rx=6))


@icon("trash")
def _trash(d):
    S(d, "M30 40 H98 L90 114 H38 Z", "#9a9aaa")
    d.add(rect(22, 28, 84, 12, "#6a6a7a", rx=4)); d.add(rect(52, 16, 24, 12, "#6a6a7a", rx=4))
    for x in (50, 64, 78):
        d.add(line(x, 54, x, 100, "#ffffff", 5))


@icon("layer_top")
def _layer(d):
    S(d, "M64 70 L112 92 L64 114 L16 92 Z", "#b8b0d0")
    S(d, "M64 40 L112 62 L64 84 L16 62 Z", "#4a9ae0")
    d.add(path("M64 44 V8 M48 22 L64 8 L80 22", stroke=INK, sw=8))


@icon("preview")
def _preview(d):
    d.add(path("M8 64 Q64 8 120 64 Q64 120 8 64 Z", fill="#ffffff", stroke=INK, sw=7))
    d.add(circle(64, 64, 20, "#4a9ae0")); d.add(circle(58, 58, 6, "#ffffff"))


@icon("save")
def _save(d):
    glossy_rect(d, 16, 16, 96, 96, "#4cc07a", 14)
    d.add(rect(36, 20, 56, 32, "#ffffff", rx=4)); d.add(rect(36, 70, 56, 34, "#e8fff0", rx=4))


@icon("share")
def _share(d):
    for x, y in ((32, 64), (92, 30), (92, 98)):
        d.add(circle(x, y, 16, "#4a9ae0", stroke=OC("#4a9ae0"), sw=4))
    d.add(path("M32 64 L92 30 M32 64 L92 98", stroke="#4a9ae0", sw=8))


@icon("download")
def _download(d):
    d.add(path("M64 14 V80 M36 54 L64 84 L92 54", stroke="#4cc07a", sw=14))
    d.add(path("M18 90 V112 H110 V90", stroke=INK, sw=10))


@icon("flip")
def _flip(d):
    d.add(polygon([(58, 20), (58, 108), (14, 108)], fill="#4a9ae0", stroke=OC("#4a9ae0"), sw=4))
    d.add(polygon([(70, 20), (70, 108), (114, 108)], fill="#ffffff", stroke=INK, sw=4))


@icon("scale_handle")
def _scale(d):
    d.add(circle(64, 64, 54, "#ffffff", stroke="#4a9ae0", sw=6))
    d.add(path("M40 88 L88 40 M62 40 H88 V66 M40 62 V88 H66", stroke="#4a9ae0", sw=8))


@icon("rotate_handle")
def _rotate(d):
    d.add(circle(64, 64, 54, "#ffffff", stroke="#4cc07a", sw=6))
    d.add(path("M90 64 a26 26 0 1 1 -8 -19", stroke="#4cc07a", sw=9))
    d.add(polygon([(96, 30), (96, 56), (72, 46)], fill="#4cc07a"))


@icon("settings")
def _settings(d):
    pts = []
    for i in range(16):
        r = 56 if i % 2 == 0 else 42
        a = math.radians(i * 22.5)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    d.add(polygon(pts, fill="#9a9aaa", stroke=OC("#9a9aaa"), sw=5))
    d.add(circle(64, 64, 18, "#ffffff"))


def speaker(d, on, music=False):
    if music:
        d.add(path("M44 96 V30 L96 20 V86", stroke=INK, sw=9))
        d.add(ellipse(36, 96, 14, 11, INK)); d.add(ellipse(88, 86, 14, 11, INK))
    else:
        S(d, "M16 48 H40 L70 22 V106 L40 80 H16 Z", "#4a9ae0")
        if on:
            d.add(path("M84 44 q14 20 0 40 M96 30 q26 34 0 68", stroke=INK, sw=7))
    if not on:
        d.add(line(16, 16, 112, 112, P["red"], 12))


ICONS["sound_on"] = lambda d: speaker(d, True)
ICONS["sound_off"] = lambda d: speaker(d, False)
ICONS["music_on"] = lambda d: speaker(d, True, True)
ICONS["music_off"] = lambda d: speaker(d, False, True)
ICONS["star_on"] = lambda d: d.add(polygon(star_pts(64, 68, 58, 26), fill=P["lemon"], stroke="#b5841a", sw=6))
ICONS["star_off"] = lambda d: d.add(polygon(star_pts(64, 68, 58, 26), fill="#d8d4e0", stroke="#9a96a8", sw=6))


@icon("key")
def _key(d):
    d.add(circle(40, 48, 26, "none", stroke="#e8b93c", sw=12))
    d.add(path("M58 66 L110 114 M86 92 L98 80 M98 104 L108 94", stroke="#e8b93c", sw=12))


@icon("chest")
def _chest(d):
    glossy_rect(d, 14, 56, 100, 60, P["wood"], 10)
    S(d, "M14 60 Q14 20 64 20 Q114 20 114 60 Z", shade(P["wood"], 0.1))
    d.add(rect(54, 50, 20, 26, P["lemon"], rx=4, stroke="#8a6a10", sw=3))


@icon("gift")
def _gift(d):
    glossy_rect(d, 18, 54, 92, 62, P["rose"], 8)
    glossy_rect(d, 10, 36, 108, 24, shade(P["rose"], 0.15), 8)
    d.add(rect(56, 36, 16, 80, P["lemon"]))
    d.add(path("M64 36 Q30 0 34 30 Z M64 36 Q98 0 94 30 Z", fill=P["lemon"], stroke="#b5841a", sw=4))


@icon("pumpkin")
def _pumpkin(d):
    orange = P["orange"]
    d.add(path("M64 30 Q60 14 70 6", stroke="#5a7a2a", sw=8))
    for dx, w in ((-26, 30), (26, 30), (0, 34)):
        g = d.linear([(0, shade(orange, 0.3), 1), (0.6, orange, 1), (1, shade(orange, -0.2), 1)], x1=0, y1=0,
                     x2=0, y2=1)
        d.add(ellipse(64 + dx, 72, w, 44, g, stroke="#9a4a10", sw=5))
    d.add(path("M42 62 L54 62 L48 50 Z M74 62 L86 62 L80 50 Z", fill="#3a2010", stroke="#3a2010", sw=3))
    d.add(path("M40 84 L50 92 L58 84 L64 92 L70 84 L78 92 L88 84 Q64 108 40 84 Z", fill="#3a2010",
               stroke="#3a2010", sw=3))
    d.add(ellipse(46, 56, 8, 5, "#ffffff", op=0.3))


@icon("wheel")
def _wheel(d):
    cols = [P["rose"], P["lemon"], P["sky"], P["mint"], P["lilac"], P["coral"], P["pink"], "#4a9ae0"]
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90), math.radians((i + 1) * 45 - 90)
        d.add(path("M64 68 L%.1f %.1f A52 52 0 0 1 %.1f %.1f Z" % (64 + 52 * math.cos(a0), 68 + 52 * math.sin(a0),
                                                               64 + 52 * math.cos(a1), 68 + 52 * math.sin(a1)),
                   fill=cols[i]))
    d.add(circle(64, 68, 52, "none", stroke=INK, sw=6))
    d.add(circle(64, 68, 10, "#ffffff", stroke=INK, sw=4))
    d.add(polygon([(52, 6), (76, 6), (64, 28)], fill=P["red"], stroke=OC(P["red"]), sw=3))


@icon("quest")
def _quest(d):
    S(d, "M26 14 H92 L102 24 V114 H26 Z", P["cream"])
    for y in (40, 62, 84):
        d.add(path("M38 %d l6 6 l10 -12" % y, stroke="#4cc07a", sw=5))
        d.add(line(62, y, 90, y, INK, 5))


@icon("store")
def _store(d):
    S(d, "M18 56 H110 V112 H18 Z", "#ffffff")
    for i, c in enumerate((P["rose"], "#ffffff", P["rose"], "#ffffff", P["rose"])):
        S(d, "M%d 24 H%d L%d 56 H%d Z" % (10 + i * 22, 32 + i * 22, 34 + i * 22, 12 + i * 22), c, 3)
    d.add(rect(50, 78, 28, 34, "#4a9ae0"))


@icon("wardrobe")
def _wardrobe(d):
    S(d, "M20 12 H108 V116 H20 Z", P["lilac"])
    d.add(line(64, 16, 64, 112, OC(P["lilac"]), 4))
    d.add(circle(56, 64, 5, P["lemon"])); d.add(circle(72, 64, 5, P["lemon"]))


@icon("calendar")
def _calendar(d):
    glossy_rect(d, 12, 22, 104, 94, "#ffffff", 12)
    d.add(rect(12, 22, 104, 28, P["red"], rx=12))
    for i in range(7):
        x = 26 + (i % 4) * 26
        y = 66 + (i // 4) * 24
        d.add(circle(x, y, 7, "#4cc07a" if i < 3 else "#d8d4e0"))
    d.add(rect(34, 12, 10, 22, INK, rx=4)); d.add(rect(84, 12, 10, 22, INK, rx=4))


ICONS["red_dot"] = lambda d: (d.add(circle(64, 64, 50, "#ff3b4a", stroke="#ffffff", sw=12)))
ICONS["plus"] = lambda d: d.add(path("M64 20 V108 M20 64 H108", stroke="#4cc07a", sw=20))
ICONS["check"] = lambda d: d.add(path("M20 66 L52 98 L110 32", stroke="#4cc07a", sw=18))
ICONS["camera"] = lambda d: (S(d, "M12 40 H40 L50 24 H78 L88 40 H116 V108 H12 Z", "#9a9aaa"),
                             d.add(circle(64, 72, 24, "#ffffff", stroke=INK, sw=6)))
ICONS["palette"] = lambda d: (S(d, "M64 12 C10 12 4 96 50 112 C70 118 66 92 84 92 C120 92 124 12 64 12 Z", P["cream"]),
                              [d.add(circle(x, y, 9, c)) for x, y, c in ((40, 50, P["red"]), (64, 34, P["lemon"]),
                                                                         (90, 48, "#4a9ae0"), (40, 80, "#4cc07a"))])
ICONS["gallery"] = lambda d: (glossy_rect(d, 10, 20, 108, 88, "#ffffff", 10),
                              d.add(path("M20 98 L50 60 L72 84 L88 70 L108 98 Z", fill="#4cc07a")),
                              d.add(circle(90, 44, 10, P["lemon"])))
ICONS["name_edit"] = lambda d: (d.add(path("M24 104 L30 80 L88 22 L106 40 L48 98 Z", fill=P["lemon"], stroke=INK, sw=5)))
ICONS["battle"] = lambda d: (d.add(path("M20 20 L80 80 M108 20 L48 80", stroke="#9a9aaa", sw=12)),
                             d.add(path("M14 94 L34 114 M114 94 L94 114", stroke=P["wood"], sw=14)))
ICONS["hanger"] = lambda d: d.add(path("M64 40 a12 12 0 1 1 12 -12 M64 40 L112 92 H16 Z", fill="none", stroke=INK, sw=8))


def tab_icon(d, cat):
    """A small emblem per catalogue tab."""
    import gen_doll as G
    from svglib import Doc as _Doc  # noqa
    icon_name = "icon/%s/ic_%s" % (cat, G.item_name(cat, 0 if cat not in ("wing", "hat") else 1))
    return icon_name


def write_tabs():
    """ui/tab/<category>: a rounded tab face with the category's first item drawn small."""
    import gen_doll as G
    out = []
    for cat in G.CATEGORIES + ["other"]:
        d = Doc(128, 128)
        glossy_rect(d, 4, 4, 120, 120, "#ffffff", 24, 4)
        src_cat = "glass" if cat == "other" else cat
        idx = {"hat": 1, "wing": 1, "bhair": 0}.get(src_cat, 0)
        x, y, s = G.crop(src_cat, idx)
        inner = Doc(600, 1200)
        G.draw_item(inner, src_cat, idx, with_sleeves=True)
        sc = 104.0 / s
        body = [b.replace('url(#', 'url(#t_') for b in inner.body]
        d.defs += [x.replace('id="', 'id="t_') for x in inner.defs]
        d.add(group(body, transform="translate(%.2f %.2f) scale(%.4f)" % (12 - x * sc, 12 - y * sc, sc)))
        out.append(d.save("ui/tab/" + cat))
    return out


def avatar(d, i):
    import doll_body as B
    bgs = [P["pink"], P["sky"], P["mint"], P["lemon"], P["lilac"], P["coral"], "#ffffff", "#cfe8ff", P["rose"],
           "#d8f0c8"]
    d.add(circle(128, 128, 124, bgs[i % len(bgs)]))
    skin = B.SKINS[i % 6][1]
    hair = ["#6a4030", "#f2d060", "#2a2020", "#c0502a", "#8a6ad0", "#f0a0c0", "#3a3a50", "#e8e0d0", "#60a0e0",
            "#a06040"][i % 10]
    d.add(ellipse(128, 120, 84, 90, hair))
    d.add(path("M40 256 Q40 190 128 186 Q216 190 216 256 Z", fill=[P["rose"], "#4a9ae0", "#4cc07a", P["lemon"],
                                                                    P["lilac"]][i % 5]))
    d.add(ellipse(128, 128, 62, 70, skin, stroke=shade(skin, -0.35), sw=3))
    d.add(path("M64 110 Q80 40 128 46 Q176 40 192 110 Q160 70 128 92 Q96 70 64 110 Z", fill=hair))
    for x in (104, 152):
        d.add(ellipse(x, 132, 9, 12, "#3a2a2a")); d.add(circle(x - 3, 128, 3.5, "#ffffff"))
    d.add(path("M112 164 Q128 176 144 164", stroke="#a0303a", sw=4))
    d.add(ellipse(92, 154, 12, 6, "#ff8a9a", op=0.5)); d.add(ellipse(164, 154, 12, 6, "#ff8a9a", op=0.5))


def frame(d, i):
    cols = ["#e8b93c", P["rose"], "#4a9ae0", "#4cc07a", "#8a5ad0", "#e0504e"]
    c = cols[i % len(cols)]
    d.add(circle(128, 128, 118, "none", stroke=c, sw=18))
    d.add(circle(128, 128, 118, "none", stroke="#ffffff", sw=4, op=0.6))
    if i % 3 == 1:
        for a in range(0, 360, 45):
            r = math.radians(a)
            d.add(polygon(star_pts(128 + 118 * math.cos(r), 128 + 118 * math.sin(r), 14, 6), fill="#ffffff"))
    if i % 3 == 2:
        for a in range(0, 360, 60):
            r = math.radians(a)
            d.add(path(heart_d(128 + 118 * math.cos(r), 128 + 118 * math.sin(r), 12), fill="#ffffff"))
    if i % 3 == 0:
        d.add(path("M70 20 L90 -4 L110 18 L128 -8 L146 18 L166 -4 L186 20 Z", fill=c, stroke=OC(c), sw=3))


def loading(d, i):
    top, bot = [("#ffd1e8", "#fff6fa"), ("#cfe8ff", "#f6fbff"), ("#e8dcff", "#fbf8ff"), ("#d8f5e0", "#f8fff9")][i]
    d.add(rect(0, 0, 1080, 1920, d.linear([(0, top, 1), (1, bot, 1)], x1=0, y1=0, x2=0, y2=1)))
    import random
    rnd = random.Random(i + 11)
    for _ in range(40):
        x, y, s = rnd.randint(0, 1080), rnd.randint(0, 1920), rnd.randint(14, 40)
        if rnd.random() < 0.5:
            d.add(path(heart_d(x, y, s), fill="#ffffff", op=0.5))
        else:
            d.add(polygon(star_pts(x, y, s, s * 0.45), fill="#ffffff", op=0.55))
    d.add(ellipse(540, 1500, 420, 90, "#ffffff", op=0.6))


def result(d, win):
    if win:
        d.add(polygon(star_pts(200, 190, 170, 80), fill=P["lemon"], stroke="#b5841a", sw=10))
        d.add(path("M90 320 H310 L290 380 H110 Z", fill=P["rose"], stroke=OC(P["rose"]), sw=6))
        for x, y in ((60, 60), (340, 70), (40, 300), (360, 300)):
            d.add(polygon(star_pts(x, y, 24, 10, 4), fill="#ffffff", stroke=P["lemon"], sw=3))
    else:
        d.add(circle(200, 200, 160, "#b8c8e8", stroke="#6a7aa8", sw=8))
        d.add(ellipse(150, 170, 16, 22, "#3a3a50")); d.add(ellipse(250, 170, 16, 22, "#3a3a50"))
        d.add(path("M130 280 Q200 230 270 280", stroke="#3a3a50", sw=12))
        d.add(path("M140 200 q-10 40 0 60 q10 -20 0 -60 Z", fill="#8fd3ff"))


def dance_icon(d, i):
    c = [P["rose"], "#4a9ae0", "#4cc07a", P["lemon"], P["lilac"], P["coral"]][i]
    d.add(circle(64, 64, 58, c, stroke=OC(c), sw=5))
    d.add(circle(64, 64, 46, "#ffffff", op=0.3))
    k = i % 6
    if k == 0:
        d.add(path(heart_d(64, 66, 30), fill="#ffffff"))
    elif k == 1:
        d.add(polygon(star_pts(64, 68, 34, 15), fill="#ffffff"))
    elif k == 2:  # music note
        d.add(path("M54 90 V34 L90 26 V80", stroke="#ffffff", sw=8))
        d.add(ellipse(46, 90, 12, 9, "#ffffff")); d.add(ellipse(82, 80, 12, 9, "#ffffff"))
    elif k == 3:  # shoe
        d.add(path("M28 80 Q30 50 50 50 L62 70 Q80 74 100 80 Q104 92 92 94 H32 Z", fill="#ffffff"))
    elif k == 4:  # lips
        d.add(path("M28 64 Q46 40 64 56 Q82 40 100 64 Q64 96 28 64 Z", fill="#ffffff"))
    else:  # sparkle
        d.add(polygon(star_pts(64, 64, 40, 8, 4), fill="#ffffff"))


DIGITS = {
    1: "M54 30 L76 20 V106",
    2: "M40 44 Q44 20 66 20 Q90 22 88 46 Q86 64 40 106 H90",
    3: "M40 30 Q60 12 82 26 Q96 44 66 60 Q98 66 88 92 Q72 116 40 100",
}


def countdown(d, n):
    d.add(circle(64, 64, 60, P["rose"], stroke="#ffffff", sw=6))
    d.add(path(DIGITS[n], stroke="#ffffff", sw=16))


def tutorial_hole(d):
    # Dark everywhere but a round window (the target shows through), with a bright rim. Drawn
    # 9-sliced (64 px borders): the window is the middle and the dark borders stretch over the
    # whole screen, so the frame is one picture without seams.
    d.add(path("M0 0 H256 V256 H0 Z M128 72 A56 56 0 1 0 128 184 A56 56 0 1 0 128 72 Z", fill="#000000",
               fill_rule="evenodd"))
    d.add(circle(128, 128, 57, "none", stroke="#ffffff", sw=3, op=0.85))


def tutorial_pointer(d):
    # An arrow pointing down at the target.
    d.add(path("M44 8 H84 V62 H110 L64 120 L18 62 H44 Z", fill="#ffffff", stroke=P["rose"], sw=8))
    d.add(path("M54 18 H74 V70 H90 L64 104", stroke="#ffd1e8", sw=6))


def build():
    out = []
    out.append(save("ui/tutorial/hole", tutorial_hole, 256, 256))
    out.append(save("ui/tutorial/pointer", tutorial_pointer))
    for nm, c in BUTTONS.items():
        out.append(save("ui/button/button_" + nm, lambda d, c=c: glossy_rect(d, 4, 4, 192, 88, c, 32), 200, 96))
    out.append(save("ui/button/button_round", lambda d: glossy_rect(d, 4, 4, 120, 120, "#4a9ae0", 60), 128, 128))
    out.append(save("ui/panel/panel_main", lambda d: (d.add(rect(4, 8, 248, 248, "#000000", rx=40, op=0.12)),
                                                      d.add(rect(4, 4, 248, 244, "#fffaf6", rx=40, stroke="#e8c8d8",
                                                                 sw=6))), 256, 256))
    out.append(save("ui/panel/panel_header", lambda d: glossy_rect(d, 4, 4, 248, 120, P["rose"], 40), 256, 128))
    out.append(save("ui/panel/panel_cell", lambda d: d.add(rect(4, 4, 120, 120, "#ffffff", rx=24, stroke="#e0d4ea",
                                                                  sw=4)), 128, 128))
    out.append(save("ui/panel/panel_cell_selected", lambda d: d.add(rect(4, 4, 120, 120, "#fff0f6", rx=24,
                                                                           stroke=P["rose"], sw=8)), 128, 128))
    out.append(save("ui/panel/panel_dim", lambda d: d.add(rect(0, 0, 64, 64, "#1a1020", op=0.6)), 64, 64))
    out.append(save("ui/panel/bar_back", lambda d: d.add(rect(2, 2, 252, 44, "#e8e0ee", rx=22, stroke="#c8b8d8",
                                                                sw=4)), 256, 48))
    out.append(save("ui/panel/bar_fill", lambda d: glossy_rect(d, 2, 2, 252, 44, "#4cc07a", 22, 3), 256, 48))
    hue = [(i / 6, "#" + "".join("%02x" % v for v in c), 1) for i, c in
           enumerate([(255, 0, 0), (255, 255, 0), (0, 255, 0), (0, 255, 255), (0, 0, 255), (255, 0, 255), (255, 0, 0)])]
    out.append(save("ui/picker/hue_bar", lambda d: d.add(rect(2, 2, 252, 44, d.linear(hue, x1=2, y1=0, x2=254, y2=0, units="userSpaceOnUse"),
                                                                rx=22, stroke="#c8b8d8", sw=4)), 256, 48))
    out.append(save("ui/picker/ramp", lambda d: d.add(rect(2, 2, 252, 44, d.linear(
        [(0, "#ffffff", 0), (1, "#ffffff", 1)], x1=2, y1=0, x2=254, y2=0, units="userSpaceOnUse"), rx=22)), 256, 48))
    out.append(save("ui/picker/swatch", lambda d: (d.add(circle(64, 64, 58, "#ffffff", stroke="#c8b8d8", sw=6)),
                                                     d.add(ellipse(50, 40, 24, 12, "#ffffff", op=0.6))), 128, 128))
    out.append(save("ui/tab/tab_back", lambda d: glossy_rect(d, 4, 4, 120, 120, "#f4eef8", 24, 4), 128, 128))
    out.append(save("ui/tab/tab_selected", lambda d: glossy_rect(d, 4, 4, 120, 120, "#ffd1e8", 24, 5), 128, 128))
    for nm, fn in ICONS.items():
        out.append(save("ui/icon/" + nm, fn))
    out += write_tabs()
    for i in range(10):
        out.append(save("ui/avatar/avatar_%02d" % i, lambda d, i=i: avatar(d, i), 256, 256))
    for i in range(6):
        out.append(save("ui/frame/frame_%02d" % i, lambda d, i=i: frame(d, i), 256, 256))
    for i in range(4):
        out.append(save("ui/loading/loading_%02d" % i, lambda d, i=i: loading(d, i), 1080, 1920))
    out.append(save("ui/result/win", lambda d: result(d, True), 400, 400))
    out.append(save("ui/result/lose", lambda d: result(d, False), 400, 400))
    for i in range(6):
        out.append(save("ui/dance/dance_%02d" % i, lambda d, i=i: dance_icon(d, i)))
    for n in (1, 2, 3):
        out.append(save("ui/countdown/count_%d" % n, lambda d, n=n: countdown(d, n)))
    return out


if __name__ == "__main__":
    print("ui sprites written:", len(build()))
