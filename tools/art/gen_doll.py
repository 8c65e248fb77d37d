#!/usr/bin/env python3
"""Writes every doll layer, arm piece and catalogue icon under assets/art/.

    python3 tools/art/gen_doll.py

Doll layers share the canvas 0 0 600 1200.  Sprite names:
  doll/<category>/<category>_NN      item NN of a category
  doll/arm/arm_default               the bare arm, drawn light for the skin tint
  doll/arm/<garment base name>       the bare part of a garment's arm piece (tinted)
  doll/arm/<garment base name>_NotArm  its sleeve, which keeps its own colour
  icon/<category>/ic_<base name>     the item cropped on a square, for catalogue buttons
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import Doc  # noqa: E402
import doll_body as B  # noqa: E402
import doll_hair as HA  # noqa: E402
import doll_clothes as C  # noqa: E402
import doll_acc as X  # noqa: E402

CATEGORIES = ["skin", "fhair", "bhair", "eye", "eyebrown", "mouth", "subface", "insideshirt", "outcoat", "pant",
              "skirt", "dress", "sock", "shoe", "hat", "neck", "bag", "wing", "earring", "glass", "hairclip"]


def _skin(doc, i):
    B.skin(doc, B.SKINS[i][1])


DRAW = {
    "skin": (_skin, len(B.SKINS)),
    "fhair": (HA.front, 10),
    "bhair": (HA.back, 9),
    "eye": (B.eyes, 10),
    "eyebrown": (B.eyebrows, len(B.BROWS)),
    "mouth": (B.mouth, 9),
    "subface": (B.subface, 8),
    "insideshirt": (C.insideshirt, len(C.SHIRTS)),
    "outcoat": (C.outcoat, len(C.COATS)),
    "pant": (C.pant, len(C.PANTS)),
    "skirt": (C.skirt, len(C.SKIRTS)),
    "dress": (C.dress, len(C.DRESSES)),
    "sock": (C.sock, len(C.SOCKS)),
    "shoe": (C.shoe, len(C.SHOES)),
    "hat": (X.hat, len(X.HATS)),
    "neck": (X.neck, len(X.NECKS)),
    "bag": (X.bag, len(X.BAGS)),
    "wing": (X.wing, len(X.WINGS)),
    "earring": (X.earring, len(X.EARRINGS)),
    "glass": (X.glass, len(X.GLASSES)),
    "hairclip": (X.hairclip, len(X.CLIPS)),
}


def item_name(cat, i):
    return "%s_%02d" % (cat, i)


def sprite_name(cat, i):
    return "doll/%s/%s" % (cat, item_name(cat, i))


def sleeves():
    """Garments with sleeves: {base name: (category, index, y from which the bare arm shows)}."""
    out = {}
    for i in range(len(C.COATS)):
        out[item_name("outcoat", i)] = ("outcoat", i, C.coat_sleeve_end(i) - 24)
    for i in range(len(C.DRESSES)):
        end = C.dress_sleeve_end(i)
        if end:
            out[item_name("dress", i)] = ("dress", i, None if end < 600 else end - 24)
    return out


def draw_sleeve(doc, cat, i):
    if cat == "outcoat":
        C.coat_sleeve(doc, i)
    else:
        C.dress_sleeve(doc, i)


def crop(cat, i):
    """Square icon crop (x, y, side) around an item on the doll canvas."""
    fixed = {"skin": (150, 90, 300), "fhair": (165, 55, 270), "bhair": (60, 30, 480), "eye": (210, 168, 180),
             "eyebrown": (215, 125, 170), "mouth": (240, 232, 120), "subface": (180, 170, 240),
             "hat": (110, -20, 380), "neck": (215, 320, 170), "bag": (70, 340, 470), "wing": (40, 150, 520),
             "earring": (176, 226, 72), "glass": (200, 160, 200), "hairclip": (180, 80, 116),
             "insideshirt": (140, 320, 320), "shoe": (190, 1000, 220)}
    if cat in fixed:
        return fixed[cat]
    if cat == "outcoat":
        y0, y1 = 330, C.COATS[i]["y_hem"] + 20
    elif cat == "dress":
        y0, y1 = 330, C.DRESSES[i]["y_end"] + 30
    elif cat == "pant":
        y0, y1 = 515, C.PANTS[i]["y_end"] + 20
    elif cat == "skirt":
        y0, y1 = 515, C.SKIRTS[i]["y_end"] + 30
    elif cat == "sock":
        y0, y1 = C.SOCKS[i]["top"] - 20, 1190
    else:
        y0, y1 = 0, 1200
    side = max(y1 - y0, 320)
    cy = (y0 + y1) / 2.0
    return (300 - side / 2.0, cy - side / 2.0, side)


def draw_item(doc, cat, i, with_sleeves=False):
    fn, _ = DRAW[cat]
    if with_sleeves:
        s = sleeves().get(item_name(cat, i))
        if s:
            draw_sleeve(doc, cat, i)
    fn(doc, i)


def build():
    written = []
    sl = sleeves()
    for cat in CATEGORIES:
        fn, n = DRAW[cat]
        for i in range(n):
            d = Doc(600, 1200)
            fn(d, i)
            written.append(d.save(sprite_name(cat, i)))
            icon = Doc(600, 1200)
            if item_name(cat, i) in sl:
                draw_sleeve(icon, cat, i)
            fn(icon, i)
            x, y, s = crop(cat, i)
            written.append(icon.save("icon/%s/ic_%s" % (cat, item_name(cat, i)), vb=(x, y, s, s), w=256, h=256))
    d = Doc(600, 1200)
    B.default_arm(d)
    written.append(d.save("doll/arm/arm_default"))
    for base, (cat, i, y_from) in sorted(sl.items()):
        d = Doc(600, 1200)
        B.arm_shape(d, y_from)
        written.append(d.save("doll/arm/" + base))
        d = Doc(600, 1200)
        draw_sleeve(d, cat, i)
        written.append(d.save("doll/arm/%s_NotArm" % base))
    return written


if __name__ == "__main__":
    w = build()
    print("doll sprites written:", len(w))
