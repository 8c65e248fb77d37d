#!/usr/bin/env python3
"""Renders contact sheets of the art with rsvg-convert.

    python3 tools/art/contact_sheet.py [--out DIR] [--docs]

Pages (PNG) in DIR (default build/contact):
  doll_<category>.png  every item of the category worn by the doll
  decor_<category>.png every decoration of the category
  ui.png               the interface kit
With --docs also writes docs/art-doll.png and docs/art-decor.png.
Layers are stacked in the recommended drawing order; hair and arm tints are
simulated by multiplying every colour of the layer with the tint.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
CAT = os.path.join(ROOT, "assets", "catalogue")

CATS = ["skin", "fhair", "bhair", "eye", "eyebrown", "mouth", "subface", "insideshirt", "outcoat", "pant",
        "skirt", "dress", "sock", "shoe", "hat", "neck", "bag", "wing", "earring", "glass", "hairclip"]
ORDER = ["bhair", "wing", "skin", "ARM_BOTTOM", "sock", "shoe", "pant", "skirt", "insideshirt", "dress", "outcoat",
         "ARM_TOP", "neck", "bag", "subface", "eye", "eyebrown", "mouth", "earring", "fhair", "hairclip", "glass",
         "hat"]
_n = [0]


def load(name):
    with open(os.path.join(ART, name + ".svg")) as f:
        return f.read()


def inner(svg, tint=None):
    body = re.sub(r"^.*?<svg[^>]*>", "", svg, flags=re.S)
    body = body.rsplit("</svg>", 1)[0]
    _n[0] += 1
    body = body.replace('id="', 'id="s%d_' % _n[0]).replace("url(#", "url(#s%d_" % _n[0])
    if tint:
        tr, tg, tb = (int(tint[i:i + 2], 16) for i in (1, 3, 5))

        def mul(m):
            h = m.group(0)
            r, g, b = (int(h[i:i + 2], 16) for i in (1, 3, 5))
            return "#%02x%02x%02x" % (r * tr // 255, g * tg // 255, b * tb // 255)
        body = re.sub(r"#[0-9a-fA-F]{6}\b", mul, body)
    return body


def viewbox(svg):
    m = re.search(r'viewBox="([^"]+)"', svg)
    return [float(v) for v in m.group(1).split()]


def doll_stack(cfg, arms, sel, hair="#ffffff"):
    """SVG markup of a doll wearing the selection list sel (21 ids)."""
    sprites = [c["sprites"] for c in cfg["listDecoreSprites"]]
    colours = arms["listSkinColors"]
    skin_col = colours[max(0, min(len(colours) - 1, sel[0]))]
    sel = list(sel)
    for c in (0, 1, 3, 4, 5):
        if sel[c] < 0:
            sel[c] = 0
    if sel[8] >= 0:
        sel[11] = -1
    if sel[7] < 0 and sel[8] < 0 and sel[11] < 0:
        sel[7] = 0
    garment = sprites[8][sel[8]] if sel[8] >= 0 else (sprites[11][sel[11]] if sel[11] >= 0 else None)
    piece = None
    where = "ARM_BOTTOM"
    if garment:
        base = garment.rsplit("/", 1)[-1]
        for lst, w in (("listArmsBottom", "ARM_BOTTOM"), ("listArmsTop", "ARM_TOP")):
            for p in arms[lst]:
                if p["name"] == base:
                    piece, where = p, w
    if piece is None:
        piece, where = arms["listArmsBottom"][0], "ARM_BOTTOM"
    out = []
    for layer in ORDER:
        if layer in ("ARM_BOTTOM", "ARM_TOP"):
            if layer == where:
                for part in piece["parts"]:
                    t = None if part["node"] == "NotArm" else skin_col
                    out.append(inner(load(part["sprite"]), t))
            continue
        c = CATS.index(layer)
        if sel[c] < 0 or sel[c] >= len(sprites[c]):
            continue
        out.append(inner(load(sprites[c][sel[c]]), hair if c in (1, 2) else None))
    return "".join(out)


def render(cells, cols, cw, ch, out, width, bg="#ece8f2"):
    rows = (len(cells) + cols - 1) // cols
    body = "".join('<g transform="translate(%d %d)">%s</g>' % ((k % cols) * cw, (k // cols) * ch, s)
                   for k, s in enumerate(cells))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
           '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>%s</svg>'
           % (cols * cw, rows * ch, cols * cw, rows * ch, cols * cw, rows * ch, bg, body))
    tmp = out + ".svg"
    with open(tmp, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(width), tmp, "-o", out], check=True)
    os.remove(tmp)


def fitted(name, box):
    """A sprite scaled into a box x box cell."""
    svg = load(name)
    x, y, w, h = viewbox(svg)
    s = box * 0.92 / max(w, h)
    tx = (box - w * s) / 2 - x * s
    ty = (box - h * s) / 2 - y * s
    return '<g transform="translate(%.1f %.1f) scale(%.4f)">%s</g>' % (tx, ty, s, inner(svg))


BASE = [0, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1]


def doll_pages(cfg, arms, out_dir):
    for c, cat in enumerate(CATS):
        cells = []
        for i in range(len(cfg["listDecoreSprites"][c]["sprites"])):
            sel = list(BASE)
            if cat in ("pant", "dress"):
                sel[10] = -1
            if cat == "skirt" or cat == "dress":
                sel[9] = -1
            if cat == "dress":
                sel[7] = -1
            sel[c] = i
            cells.append(doll_stack(cfg, arms, sel, "#f0c890" if cat != "fhair" and cat != "bhair" else "#c88a5a"))
        render(cells, 6, 600, 1200, os.path.join(out_dir, "doll_%s.png" % cat), 1500)


def decor_pages(dec, out_dir):
    for key in ("backgrounds", "stickers", "bubbleChats", "furniture", "exterior", "events"):
        cells = [fitted(n, 300) for n in dec[key]["sprites"]]
        render(cells, 8, 300, 300, os.path.join(out_dir, "decor_%s.png" % key), 1600)


def ui_page(out_dir):
    names = sorted(os.path.relpath(p, ART)[:-4] for p in glob.glob(os.path.join(ART, "ui", "**", "*.svg"),
                                                                     recursive=True))
    cells = [fitted(n, 200) for n in names]
    render(cells, 12, 200, 200, os.path.join(out_dir, "ui.png"), 1800)


def docs_pages(cfg, arms, dec, looks):
    cells = []
    for look in looks[:12]:
        h = look["hairColor"]
        hexc = "#%02x%02x%02x" % tuple(int(round(h[k] * 255)) for k in "rgb")
        cells.append(doll_stack(cfg, arms, look["itemIds"], hexc))
    render(cells, 6, 600, 1200, os.path.join(ROOT, "docs", "art-doll.png"), 1500)
    cells = []
    for key, n in (("backgrounds", 6), ("stickers", 10), ("bubbleChats", 4), ("furniture", 8), ("exterior", 6),
                   ("events", 6)):
        cells += [fitted(s, 300) for s in dec[key]["sprites"][:n]]
    render(cells, 8, 300, 300, os.path.join(ROOT, "docs", "art-decor.png"), 1400)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "contact"))
    ap.add_argument("--docs", action="store_true")
    ap.add_argument("--only", default="")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    cfg = json.load(open(os.path.join(CAT, "DollConfig.json")))
    arms = json.load(open(os.path.join(CAT, "ArmsConfig.json")))
    dp = os.path.join(CAT, "DecoreConfig.json")
    dec = json.load(open(dp)) if os.path.exists(dp) else None
    if a.only in ("", "doll"):
        doll_pages(cfg, arms, a.out)
    if a.only in ("", "decor"):
        decor_pages(dec, a.out)
    if a.only in ("", "ui"):
        ui_page(a.out)
    if a.docs:
        looks = json.load(open(os.path.join(CAT, "PremiumDolls.json")))["looks"]
        docs_pages(cfg, arms, dec, looks)
    print("contact sheets in", a.out)


if __name__ == "__main__":
    sys.exit(main())
