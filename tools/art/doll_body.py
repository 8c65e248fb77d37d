"""Body (skin), arms and face parts of the doll."""
from svglib import (path, ellipse, circle, group, smooth, poly_d, shade, mix, heart_d, star_pts, polygon,
                    MIRROR_X, line)
import anatomy as A

SKINS = [
    ("porcelain", "#fde6d8"), ("peach", "#f8d3b8"), ("honey", "#ecbd95"), ("tan", "#d49c72"),
    ("cocoa", "#a8704c"), ("ebony", "#6f4631"), ("moonlight", "#dde4fb"), ("mint", "#d5efd9"),
]

ARM_LIGHT = "#ffffff"       # the arm is tinted by the skin colour of the body
ARM_LINE = "#a3a3a3"


def light_overlay(doc, d):
    """Top-left light and bottom-right shade over a silhouette."""
    g = doc.linear([(0, "#ffffff", 0.28), (0.45, "#ffffff", 0), (0.6, "#000000", 0), (1, "#3a1a10", 0.18)],
                   x1=0.1, y1=0, x2=0.9, y2=0.35)
    return path(d, fill=g)


def skin(doc, colour):
    line_c = shade(colour, -0.38)
    blush = mix(colour, "#ff8a8a", 0.35)
    body = smooth(A.body_outline())
    out = []
    # ears behind the face
    for tr in (None, MIRROR_X):
        out.append(group([ellipse(A.EAR_L, A.EAR_Y, 13, 21, colour, stroke=line_c, sw=3),
                          path("M%d %d q-6 8 0 18" % (A.EAR_L + 1, A.EAR_Y - 9), stroke=line_c, sw=2, op=0.6)],
                         transform=tr))
    out.append(path(body, fill=colour, stroke=line_c, sw=3))
    out.append(light_overlay(doc, body))
    # collarbones, knees and the shade under the chin
    out.append(path("M262 372 q18 8 32 2 M338 372 q-18 8 -32 2", stroke=line_c, sw=2, op=0.45))
    out.append(path("M256 885 q10 6 20 0 M324 885 q10 6 20 0", stroke=line_c, sw=2, op=0.35))
    out.append(path("M284 326 L316 326 L316 350 Q300 358 284 350 Z", fill="#000000", op=0.08))
    out.append(path("M300 540 q-3 8 0 10", stroke=line_c, sw=2, op=0.35))
    # plain base wear so the doll is never bare
    wear = "#f3eef8"
    out.append(path("M252 420 Q300 436 348 420 L350 470 Q300 482 250 470 Z", fill=wear, stroke="#b8aecb", sw=2.5))
    out.append(path("M238 598 Q300 612 362 598 L366 648 Q330 656 304 700 L296 700 Q270 656 234 648 Z", fill=wear,
                    stroke="#b8aecb", sw=2.5))
    face = smooth(A.face_outline())
    out.append(path(face, fill=colour, stroke=line_c, sw=3))
    g = doc.radial([(0, "#ffffff", 0.3), (0.6, "#ffffff", 0), (1, "#000000", 0.10)], cx=0.38, cy=0.35, r=0.7)
    out.append(path(face, fill=g))
    # cheeks and nose
    out.append(ellipse(250, 278, 20, 11, blush, op=0.45))
    out.append(ellipse(350, 278, 20, 11, blush, op=0.45))
    out.append(path("M301 258 q5 8 -2 12", stroke=line_c, sw=2.5, op=0.8))
    doc.extend(out)


def arm_shape(doc, y_from=None, tint_base=ARM_LIGHT):
    """Left and right arm in light grey values, for tinting by the skin colour."""
    d = smooth(A.arm_outline(y_from))
    shade_g = doc.linear([(0, "#ffffff", 0), (0.55, "#000000", 0), (1, "#000000", 0.16)], x1=0, y1=0, x2=1, y2=0)
    left = [path(d, fill=tint_base, stroke=ARM_LINE, sw=3), path(d, fill=shade_g),
            path("M186 716 q6 6 14 4", stroke=ARM_LINE, sw=2, op=0.7)]
    doc.add(group(left))
    doc.add(group(left, transform=MIRROR_X))


def default_arm(doc):
    arm_shape(doc)


# ---- eyes -------------------------------------------------------------------

EYE_SHAPES = ["round", "almond", "droopy", "cat", "sparkle", "sleepy", "heart", "big", "star", "doe"]
EYE_COLOURS = ["#5b3a29", "#2f6db5", "#3f8f4e", "#7b4cc2", "#c0477a", "#2a2a3a", "#c27a1c", "#3aa6a6",
               "#b5304a", "#6a5ad0"]


def one_eye(doc, cx, shape, iris, mirror):
    y = A.EYE_Y
    lash = "#2b1d1a"
    out = []
    ry = {"big": 24, "sleepy": 12, "doe": 22}.get(shape, 19)
    rx = {"almond": 21, "cat": 20, "big": 20}.get(shape, 18)
    tilt = {"cat": -5, "droopy": 5, "almond": -2}.get(shape, 0)
    s = -1 if mirror else 1
    # the white of the eye
    white = smooth([(cx - rx, y + tilt * s * 0.5), (cx - rx * 0.6, y - ry), (cx + rx * 0.6, y - ry - tilt * s * 0.3),
                    (cx + rx, y - tilt * s * 0.5), (cx + rx * 0.5, y + ry * 0.85), (cx - rx * 0.5, y + ry * 0.85)])
    out.append(path(white, fill="#ffffff", stroke="#8a6e66", sw=1.5))
    ig = doc.linear([(0, shade(iris, -0.35), 1), (0.6, iris, 1), (1, shade(iris, 0.45), 1)], x1=0, y1=0, x2=0, y2=1)
    irx, iry = rx * 0.68, ry * 0.88
    if shape == "sleepy":
        iry = ry * 0.8
    out.append(ellipse(cx, y + 2, irx, iry, ig, stroke=shade(iris, -0.5), sw=1.5))
    if shape == "heart":
        out.append(path(heart_d(cx, y + 2, irx * 0.55), fill=shade(iris, -0.55)))
    elif shape == "star":
        out.append(polygon(star_pts(cx, y + 3, irx * 0.6, irx * 0.27), fill="#fff6c8"))
    else:
        out.append(ellipse(cx, y + 3, irx * 0.45, iry * 0.5, shade(iris, -0.6)))
    out.append(ellipse(cx - irx * 0.35, y - iry * 0.35, irx * 0.32, iry * 0.26, "#ffffff", op=0.95))
    out.append(circle(cx + irx * 0.35, y + iry * 0.4, 2.5, "#ffffff", op=0.85))
    if shape == "sparkle":
        out.append(polygon(star_pts(cx + irx * 0.3, y - iry * 0.4, 5, 1.8, 4), fill="#ffffff"))
    # upper lash line (thicker at the outer corner)
    up = "M%s %s Q%s %s %s %s" % (cx - rx - 2, y + tilt * s * 0.5 + 1, cx, y - ry - 6, cx + rx + 2,
                                  y - tilt * s * 0.5 + 1)
    out.append(path(up, stroke=lash, sw=5 if shape != "doe" else 4))
    if shape in ("cat", "almond", "doe", "big", "sparkle"):
        out.append(path("M%s %s l%s -8" % (cx + rx + 1, y - tilt * s * 0.5, 7), stroke=lash, sw=3.5))
    if shape == "sleepy":
        out.append(path("M%s %s Q%s %s %s %s Z" % (cx - rx - 2, y - 2, cx, y - ry - 10, cx + rx + 2, y - 2),
                        fill="#5a3a30", stroke=lash, sw=4, fill_opacity=0.35))
    if shape in ("doe", "big"):
        out.append(path("M%s %s q%s 6 %s 0" % (cx - rx * 0.5, y + ry * 0.95, rx * 0.5, rx), stroke=lash, sw=1.5,
                        op=0.6))
    g = group(out, transform=MIRROR_X if mirror else None)
    doc.add(g)


def eyes(doc, idx):
    shape = EYE_SHAPES[idx % len(EYE_SHAPES)]
    iris = EYE_COLOURS[idx % len(EYE_COLOURS)]
    one_eye(doc, A.EYE_L, shape, iris, False)
    one_eye(doc, A.EYE_L, shape, iris, True)


# ---- eyebrows ---------------------------------------------------------------

BROWS = [("arch", "#6b4a36", 5), ("straight", "#3b2a22", 6), ("thin", "#8a6448", 3.5), ("bold", "#2b201b", 8),
         ("worried", "#6b4a36", 5), ("angry", "#4a3328", 6), ("soft", "#b08a6a", 5)]


def eyebrows(doc, idx):
    kind, col, w = BROWS[idx % len(BROWS)]
    x0, x1, y = A.EYE_L - 24, A.EYE_L + 20, A.BROW_Y
    if kind == "arch":
        d = "M%d %d Q%d %d %d %d" % (x0, y + 6, A.EYE_L - 4, y - 12, x1, y + 2)
    elif kind == "straight":
        d = "M%d %d L%d %d" % (x0, y + 2, x1, y)
    elif kind == "thin":
        d = "M%d %d Q%d %d %d %d" % (x0 + 2, y + 4, A.EYE_L, y - 8, x1, y + 3)
    elif kind == "bold":
        d = "M%d %d Q%d %d %d %d" % (x0, y + 4, A.EYE_L, y - 6, x1, y + 1)
    elif kind == "worried":
        d = "M%d %d Q%d %d %d %d" % (x0, y + 4, A.EYE_L + 2, y + 2, x1, y - 8)
    elif kind == "angry":
        d = "M%d %d L%d %d" % (x0, y - 6, x1, y + 6)
    else:
        d = "M%d %d Q%d %d %d %d" % (x0 + 4, y + 2, A.EYE_L, y - 4, x1 - 4, y + 1)
    piece = [path(d, stroke=col, sw=w), path(d, stroke="#ffffff", sw=w * 0.3, op=0.25)]
    doc.add(group(piece))
    doc.add(group(piece, transform=MIRROR_X))


# ---- mouths -----------------------------------------------------------------

def mouth(doc, idx):
    x, y = A.CX, A.MOUTH_Y
    lip = "#d9606e"
    dark = "#8c2f3c"
    k = idx % 9
    if k == 0:    # gentle smile
        doc.add(path("M%d %d Q%d %d %d %d" % (x - 16, y - 2, x, y + 12, x + 16, y - 2), stroke=dark, sw=4))
    elif k == 1:  # open smile with teeth
        d = "M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 20, y - 4, x, y - 1, x + 20, y - 4, x, y + 24, x - 20, y - 4)
        doc.add(path(d, fill="#9c2f3f", stroke=dark, sw=3))
        doc.add(path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (x - 16, y - 2, x, y, x + 16, y - 2, x + 13, y + 4,
                                                                   x, y + 6, x - 13, y + 4), fill="#ffffff"))
        doc.add(ellipse(x, y + 13, 8, 4, "#f27d8f"))
    elif k == 2:  # small o
        doc.add(ellipse(x, y + 2, 7, 9, "#a63445", stroke=dark, sw=2.5))
        doc.add(ellipse(x - 2, y - 1, 2.5, 2, "#ffffff", op=0.6))
    elif k == 3:  # full red lips
        up = "M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d" % (x - 20, y, x - 10, y - 10, x, y - 4, x + 10, y - 10,
                                                            x + 20, y, x, y + 2, x - 20, y)
        lo = "M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 20, y, x, y + 4, x + 20, y, x, y + 18, x - 20, y)
        doc.add(path(up + " Z", fill="#d2334a", stroke="#8a1d2c", sw=2))
        doc.add(path(lo, fill="#e14a5f", stroke="#8a1d2c", sw=2))
        doc.add(ellipse(x - 5, y + 8, 6, 2.5, "#ffffff", op=0.5))
    elif k == 4:  # smirk
        doc.add(path("M%d %d Q%d %d %d %d" % (x - 14, y + 2, x + 2, y + 8, x + 16, y - 6), stroke=dark, sw=4))
    elif k == 5:  # cat mouth
        doc.add(path("M%d %d q8 9 16 0 q8 9 16 0" % (x - 16, y), stroke=dark, sw=3.5))
    elif k == 6:  # tongue out
        doc.add(path("M%d %d Q%d %d %d %d" % (x - 16, y - 2, x, y + 8, x + 16, y - 2), stroke=dark, sw=4))
        doc.add(path("M%d %d q0 16 9 16 q9 0 9 -16 Z" % (x - 4, y + 3), fill="#f07a8b", stroke=dark, sw=2))
    elif k == 7:  # pink gloss smile
        d = "M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 18, y - 2, x, y + 3, x + 18, y - 2, x, y + 16, x - 18, y - 2)
        doc.add(path(d, fill="#f08aa4", stroke="#b24a66", sw=2.5))
        doc.add(ellipse(x - 4, y + 6, 5, 2, "#ffffff", op=0.7))
    else:         # surprised open
        doc.add(ellipse(x, y + 4, 11, 13, "#9c2f3f", stroke=dark, sw=3))
        doc.add(ellipse(x, y + 10, 6, 4, "#f27d8f"))
    _ = lip


# ---- face details -----------------------------------------------------------

def subface(doc, idx):
    k = idx % 8
    if k == 0:    # rosy blush
        g = doc.radial([(0, "#ff6f8e", 0.55), (1, "#ff6f8e", 0)])
        doc.add(ellipse(248, 280, 30, 17, g))
        doc.add(ellipse(352, 280, 30, 17, g))
        for cx in (240, 250, 260, 340, 350, 360):
            doc.add(line(cx, 276, cx - 5, 284, "#e2506f", 2, 0.6))
    elif k == 1:  # freckles
        for cx, cy in ((238, 270), (250, 266), (246, 280), (259, 276), (232, 282)):
            doc.add(circle(cx, cy, 2.6, "#a4663f", op=0.75))
            doc.add(circle(600 - cx, cy, 2.6, "#a4663f", op=0.75))
    elif k == 2:  # heart stickers
        doc.add(path(heart_d(244, 282, 11), fill="#ff5a86", stroke="#c23060", sw=2))
        doc.add(path(heart_d(358, 272, 7), fill="#ff8db0", stroke="#c23060", sw=1.5))
    elif k == 3:  # star gems
        doc.add(polygon(star_pts(356, 280, 12, 5), fill="#ffd54a", stroke="#c28a10", sw=2))
        doc.add(polygon(star_pts(372, 262, 6, 2.5), fill="#fff09a", stroke="#c28a10", sw=1.5))
        doc.add(circle(342, 262, 3, "#ffffff"))
    elif k == 4:  # beauty mark
        doc.add(circle(326, 304, 3.5, "#3b2420"))
    elif k == 5:  # cat whiskers and nose, for the spooky night
        doc.add(path("M292 266 l8 6 l8 -6 Z", fill="#3a2030"))
        for dy in (-6, 4, 14):
            doc.add(line(236, 276 + dy, 200, 270 + dy * 1.6, "#3a2030", 3))
            doc.add(line(364, 276 + dy, 400, 270 + dy * 1.6, "#3a2030", 3))
    elif k == 6:  # glitter tear drops
        for cx, cy, s in ((248, 268, 1.0), (262, 288, 0.6), (350, 270, 0.8)):
            doc.add(path("M%s %s q%s %s 0 %s q%s %s 0 %s" % (cx, cy - 9 * s, 7 * s, 10 * s, 16 * s, -7 * s,
                                                           -6 * s, -16 * s), fill="#8fd3ff", stroke="#4a8ccc",
                         sw=1.5))
    else:         # painted bandage
        doc.add(path("M330 276 l34 -12 l5 13 l-34 12 Z", fill="#f7d6b8", stroke="#b58a64", sw=2))
        doc.add(circle(343, 278, 1.6, "#b58a64"))
        doc.add(circle(352, 275, 1.6, "#b58a64"))
