"""The one doll figure every doll layer is drawn against.

Canvas 600 x 1200 units, the figure's centre line at x = 300, light from the
top left.  All garment shapes are built from these measurements so that the
layers line up when stacked.
"""
from svglib import mirror_pts

W, H = 600, 1200
CX = 300

HEAD_TOP = 108
CHIN = 330
EYE_Y = 238
EYE_L, EYE_R = 262, 338
BROW_Y = 198
MOUTH_Y = 292
EAR_L, EAR_Y = 214, 236
NECK_TOP, NECK_BOT = 300, 352
SHOULDER_Y = 372
WAIST_Y = 540
HIP_Y = 625
CROTCH_Y = 690
KNEE_Y = 880
ANKLE_Y = 1105
FOOT_Y = 1170

# half width of the torso by height (without arms)
TORSO = [(345, 17), (358, 34), (368, 56), (380, 62), (420, 61), (460, 58), (500, 52), (540, 49),
         (580, 59), (625, 71), (660, 73), (690, 72)]

# left leg edges by height: outer x and inner x
LEG_OUT = [(625, 229), (700, 230), (800, 236), (880, 247), (960, 245), (1040, 252), (1105, 261)]
LEG_IN = [(690, 297), (700, 295), (800, 289), (880, 283), (960, 280), (1040, 279), (1105, 277)]

# left arm centre line and half width by height
ARM = [(372, 238, 15), (420, 233, 13), (480, 225, 12), (540, 215, 11), (610, 204, 10), (672, 195, 9)]
HAND = (193, 706)


def lerp_table(tab, y):
    if y <= tab[0][0]:
        return tab[0][1:] if len(tab[0]) > 2 else tab[0][1]
    for a, b in zip(tab, tab[1:]):
        if a[0] <= y <= b[0]:
            t = (y - a[0]) / float(b[0] - a[0])
            vals = [a[i] + (b[i] - a[i]) * t for i in range(1, len(a))]
            return vals if len(vals) > 1 else vals[0]
    return tab[-1][1:] if len(tab[-1]) > 2 else tab[-1][1]


def torso_hw(y):
    return lerp_table(TORSO, y)


def leg_out(y):
    return lerp_table(LEG_OUT, y)


def leg_in(y):
    return lerp_table(LEG_IN, y)


def arm_at(y):
    c, hw = lerp_table(ARM, y)
    return c, hw


def body_outline():
    left = [(285, 300), (284, 345), (262, 359), (240, 370), (238, 420), (242, 462), (251, 540),
            (236, 595), (229, 640), (229, 705), (236, 800), (247, 880), (245, 960), (252, 1040),
            (260, 1104), (257, 1132), (260, 1164), (272, 1172), (282, 1160), (280, 1128), (277, 1104),
            (279, 1040), (280, 960), (283, 880), (289, 790), (296, 705)]
    right = mirror_pts(left)[::-1]
    return left + [(300, 698)] + right


def face_outline():
    left = [(300, 106), (252, 114), (221, 146), (211, 200), (214, 258), (232, 297), (262, 322), (290, 331)]
    return left + mirror_pts(left)[::-1]


def arm_outline(y_from=None, side_margin=0.0):
    """Left arm from the shoulder (or from y_from) down around the hand."""
    ys = [372, 400, 440, 480, 520, 560, 600, 640, 672]
    if y_from is not None:
        ys = [y_from] + [y for y in ys if y > y_from + 8]
    outer = []
    inner = []
    for y in ys:
        c, hw = arm_at(y)
        outer.append((c - hw - side_margin, y))
        inner.append((c + hw + side_margin, y))
    hand = [(180, 690), (177, 712), (183, 734), (194, 742), (204, 735), (208, 714), (205, 688)]
    pts = outer + hand + inner[::-1]
    if y_from is None:
        pts = [(252, 362), (236, 363)] + pts[1:-1] + [(252, 392)]
    return pts


def sleeve_outline(y_end, margin=5.0, flare=0.0, puff=0.0):
    """A sleeve over the left arm from the shoulder to y_end (y_end < 680)."""
    ys = [y for y in (400, 440, 480, 520, 560, 600, 640, 672) if y < y_end - 6] + [y_end]
    outer, inner = [], []
    n = len(ys)
    for i, y in enumerate(ys):
        c, hw = arm_at(y)
        t = i / float(max(1, n - 1))
        m = margin + flare * t * t + puff * (1 - t) * (1 - t)
        outer.append((c - hw - m, y))
        inner.append((c + hw + m * 0.6, y))
    top = [(262, 356), (240, 358), (222 - puff * 0.6, 372 + puff * 0.2)]
    pts = top + outer + inner[::-1] + [(255, 410)]
    return pts


def torso_side(y0, y1, margin, step=20):
    """Left edge of a garment that hugs the torso from y0 to y1."""
    pts = []
    y = y0
    while y < y1:
        pts.append((CX - torso_hw(y) - margin, y))
        y += step
    pts.append((CX - torso_hw(y1) - margin, y1))
    return pts
