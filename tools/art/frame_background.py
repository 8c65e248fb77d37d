#!/usr/bin/env python3
"""Frames a 1080 x 1920 background design as the art the decoration canvas draws once.

    python3 tools/art/frame_background.py [file.svg ...]   (default: every deco/background)

The canvas draws a background over 1600 x 2360 canvas units (every picture fits inside: a
1080 x 2340 phone's picture is 1560 x 2340), its bottom-left corner (-800, -1300) from the
placed objects' origin, at the background's density d (1.2 for bg0..bg6 and bg_house1..5, 1.0
for the others). So the art is (1600 d) x (2360 d) units: the design, scaled by d, keeps its
1080 x 1920 screen (bottom 1080 below the objects' origin), and its edges are stretched outwards
to fill the margin (220 above and below, 260 at each side, in design units; mirrored, so the
rest of the design falls outside the art): the sky, wall or floor goes on, nothing repeats. gen_decor.py calls frame() on every background it writes; a
framed file is left as it is.
"""
import os
import re
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
DESIGN_W, DESIGN_H = 1080, 1920
TOP, BOTTOM, SIDE = 220, 220, 260  # margins in design units
DENSER = {"bg0", "bg1", "bg2", "bg3", "bg4", "bg5", "bg6",
          "bg_house1", "bg_house2", "bg_house3", "bg_house4", "bg_house5"}
STRIP = 2  # design units stretched over a margin


def density(name):
    return 1.2 if name in DENSER else 1.0


def _mirror(edge, inward, outward):
    """Scale and offset mirroring the strip from edge to inward onto edge to outward: the rest
    of the design lands beyond outward, outside the art (no clipping needed)."""
    k = (outward - edge) / (inward - edge)
    return k, edge - k * edge


def frame(path):
    text = open(path).read()
    m = re.match(r'\s*<svg[^>]*viewBox="0 0 (\d+) (\d+)"[^>]*>', text)
    if not m or (int(m.group(1)), int(m.group(2))) != (DESIGN_W, DESIGN_H):
        return False  # framed already (or not a design)
    body = text[m.end():text.rindex("</svg>")]
    defs = "".join(re.findall(r"<defs>.*?</defs>", body, re.S))
    shapes = re.sub(r"<defs>.*?</defs>", "", body, flags=re.S)
    d = density(os.path.splitext(os.path.basename(path))[0])
    W = round((DESIGN_W + 2 * SIDE) * d)
    H = round((DESIGN_H + TOP + BOTTOM) * d)
    xs = {-1: _mirror(0, STRIP, -SIDE), 0: (1.0, 0.0), 1: _mirror(DESIGN_W, DESIGN_W - STRIP, DESIGN_W + SIDE)}
    ys = {-1: _mirror(0, STRIP, -TOP), 0: (1.0, 0.0), 1: _mirror(DESIGN_H, DESIGN_H - STRIP, DESIGN_H + BOTTOM)}
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n' % (W, H, W, H), defs]
    out.append('<g transform="scale(%g) translate(%d,%d)">\n' % (d, SIDE, TOP))
    # Each stretched copy shows only in its own margin.
    order = [(-1, -1), (1, -1), (-1, 1), (1, 1), (0, -1), (0, 1), (-1, 0), (1, 0)]
    for ix, iy in order:
        kx, ox = xs[ix]
        ky, oy = ys[iy]
        out.append('<g transform="translate(%g,%g) scale(%g,%g)">%s</g>\n' % (ox, oy, kx, ky, shapes))
    out.append(shapes)
    out.append("</g>\n</svg>\n")
    open(path, "w").write("".join(out))
    return True


if __name__ == "__main__":
    files = sys.argv[1:] or [os.path.join(ART, "deco", "background", f)
                             for f in sorted(os.listdir(os.path.join(ART, "deco", "background"))) if f.endswith(".svg")]
    for f in files:
        print(("framed " if frame(f) else "left   ") + f)
