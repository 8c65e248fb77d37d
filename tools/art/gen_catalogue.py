#!/usr/bin/env python3
"""Writes the catalogue configuration assets under assets/catalogue/.

    python3 tools/art/gen_catalogue.py

One JSON file per configuration asset; field names follow the game's records
(lower camel case).  Sprites are referenced by name (path under assets/art
without ".svg").  Run after gen_doll.py, gen_decor.py and gen_ui.py.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_doll as G  # noqa: E402
import doll_body as B  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "catalogue")
ART = os.path.join(ROOT, "assets", "art")

C = {n: i for i, n in enumerate(G.CATEGORIES)}


def write(name, obj):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def count(cat):
    return G.DRAW[cat][1]


def sprites(cat):
    return [G.sprite_name(cat, i) for i in range(count(cat))]


# Items that only rewards hand out (ready looks, sign-in weeks, daily deals).
BUY = {
    "fhair": [9], "bhair": [8], "eye": [9], "subface": [5], "insideshirt": [11, 12],
    "outcoat": [7, 10], "pant": [10], "skirt": [10], "dress": [9, 10, 11], "sock": [6], "shoe": [10],
    "hat": [4, 9, 5], "neck": [8], "bag": [3], "wing": [3, 6], "earring": [8], "glass": [8], "hairclip": [8],
}


# Every skin tone is free for every player.
ALWAYS_FREE = ("skin",)


def conditions(cat):
    n = count(cat)
    if cat in ALWAYS_FREE:
        return ["NONE"] * n
    free = (n + 1) // 2 if cat not in ("eye", "eyebrown", "mouth") else n - 3
    out = []
    for i in range(n):
        if i in BUY.get(cat, []):
            out.append("BUY")
        elif i < free:
            out.append("NONE")
        else:
            out.append("AD")
    return out


def doll_config():
    lst = []
    for cat in G.CATEGORIES:
        lst.append({"category": cat, "sprites": sprites(cat), "conditions": conditions(cat)})
    write("DollConfig.json", {"listDecoreSprites": lst})


def icon_config():
    icons = []
    for cat in G.CATEGORIES:
        for i in range(count(cat)):
            icons.append("icon/%s/ic_%s" % (cat, G.item_name(cat, i)))
    write("DecoreIconConfig.json", {"listIcons": icons})


def arms_config():
    bottom = [{"name": "arm_default", "parts": [{"node": "Arm", "sprite": "doll/arm/arm_default"}]}]
    top = []
    for base in sorted(G.sleeves()):
        top.append({"name": base, "parts": [{"node": "Arm", "sprite": "doll/arm/" + base},
                                            {"node": "NotArm", "sprite": "doll/arm/%s_NotArm" % base}]})
    write("ArmsConfig.json", {"listArmsBottom": bottom, "listArmsTop": top,
                              "listSkinColors": [c for _, c in B.SKINS]})


if __name__ == "__main__":
    doll_config()
    icon_config()
    arms_config()
    import gen_catalogue_more
    gen_catalogue_more.run()
    print("catalogue written to", OUT)
