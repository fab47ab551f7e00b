"""The four children: body, eyes, hair, thumbnail, close-up face, hand."""
import math
from svglib import *

# Head in local coordinates: centre (0, 0), radii HX x HY.
HX, HY = 118, 108
EYE_X, EYE_Y = 48, 16        # eye centres at (+-EYE_X, EYE_Y)
EYE_RX, EYE_RY = 19, 25

CHARS = [
    dict(n=0, name="pigtails", skin="#ffd7bf", hair="#8e4b2c", hair_hi="#b36a43",
         top="#ff9cc4", bottom="#ff6fa3", iris="#7a4428", badge="#ffc4da", tie=PINK, freckles=False,
         cheek="#ff8fa3"),
    dict(n=1, name="puffs", skin="#9c6244", hair="#33201b", hair_hi="#5a3a30",
         top="#ffd84f", bottom="#ffa94d", iris="#3a211c", badge="#ffe48a", tie=SUN, freckles=False,
         cheek="#e8677a"),
    dict(n=2, name="long", skin="#ffe7d8", hair="#f7c658", hair_hi="#ffe08e",
         top="#8fd0ff", bottom="#5b9dff", iris="#3d7fd6", badge="#bfe3ff", tie=SUN, freckles=False,
         cheek="#ff9aab"),
    dict(n=3, name="bob", skin="#e4ac86", hair="#d5632c", hair_hi="#f08a4f",
         top="#8ae8c8", bottom="#2ec4a6", iris="#4c8c45", badge="#bff2de", tie=TEAL, freckles=True,
         cheek="#f08090"),
]


# ---------------------------------------------------------------- head parts
def head_base(d, c, sw):
    skin = c["skin"]
    ear_fill = d.soft(skin, 0.15)
    ears = "".join([
        circle(-HX + 4, 20, 22, ear_fill, INK, sw),
        circle(HX - 4, 20, 22, ear_fill, INK, sw),
        ellipse(-HX + 2, 20, 9, 12, dark(skin, 0.18), None, 0),
        ellipse(HX - 2, 20, 9, 12, dark(skin, 0.18), None, 0),
    ])
    headfill = d.lin([(0, light(skin, 0.18)), (0.75, skin), (1, dark(skin, 0.06))])
    head = ellipse(0, 0, HX, HY, headfill, INK, sw)
    return ears + head


def face_features(d, c, sw, open_mouth=False):
    skin = c["skin"]
    out = [
        ellipse(-76, 54, 21, 13, c["cheek"], None, 0, ' opacity="0.55"'),
        ellipse(76, 54, 21, 13, c["cheek"], None, 0, ' opacity="0.55"'),
        ellipse(0, 40, 6, 4.5, dark(skin, 0.28), None, 0),
    ]
    if c["freckles"]:
        for x, y in [(-88, 38), (-76, 32), (-66, 40), (66, 40), (76, 32), (88, 38)]:
            out.append(circle(x, y, 3, dark(skin, 0.35), None, 0))
    if open_mouth:
        out.append(path("M-22 58 Q0 60 22 58 Q20 84 0 86 Q-20 84 -22 58Z", "#c9485e", INK, sw * 0.8))
        out.append(path("M-11 79 Q0 70 11 79 Q6 85 0 85.5 Q-6 85 -11 79Z", "#ff8fa0", None, 0))
    else:
        out.append(path("M-20 60 Q0 78 20 60", None, INK, max(sw * 0.85, 4)))
    return "".join(out)


def eyes_open(d, c, sw):
    out = []
    for side in (-1, 1):
        x = side * EYE_X
        fill = d.lin([(0, mix(c["iris"], "#2b1614", 0.65)), (0.55, mix(c["iris"], "#2b1614", 0.3)), (1, light(c["iris"], 0.15))])
        out.append(ellipse(x, EYE_Y, EYE_RX, EYE_RY, fill, INK, sw * 0.5))
        out.append(circle(x - side * 6 - 1, EYE_Y - 9, 7.5, WHITE, None, 0))
        out.append(circle(x + side * 7, EYE_Y + 9, 3.8, WHITE, None, 0))
        # two small lashes at the outer top corner
        ox = x + side * 15
        out.append(line([(ox, EYE_Y - 18), (ox + side * 9, EYE_Y - 26)], INK, max(sw * 0.75, 4)))
        out.append(line([(ox + side * 4, EYE_Y - 10), (ox + side * 13, EYE_Y - 15)], INK, max(sw * 0.75, 4)))
    return "".join(out)


def eyes_closed(d, c, sw):
    out = []
    for side in (-1, 1):
        x = side * EYE_X
        out.append(path("M%s %s Q%s %s %s %s" % (f(x - 19), f(EYE_Y + 2), f(x), f(EYE_Y + 22), f(x + 19), f(EYE_Y + 2)),
                        None, INK, max(sw, 5)))
        ox = x + side * 19
        out.append(line([(ox, EYE_Y + 2), (ox + side * 9, EYE_Y - 5)], INK, max(sw * 0.75, 4)))
    return "".join(out)


# ---------------------------------------------------------------- hair
def _outer_arc(rx, ry, cy, a0, a1, bumps=0, depth=0.0, steps=24):
    """Points along an ellipse arc from angle a0 to a1 (degrees, 180=left, 270=top)."""
    pts_ = []
    n = bumps if bumps else steps
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts_.append((rx * math.cos(a), cy + ry * math.sin(a)))
    if not bumps:
        return "".join("L%s %s" % (f(x), f(y)) for x, y in pts_[1:]), pts_[0]
    seg = []
    for i in range(n):
        am = math.radians(a0 + (a1 - a0) * (i + 0.5) / n)
        k = 1 + depth
        seg.append("Q%s %s %s %s" % (f(rx * k * math.cos(am)), f(cy + ry * k * math.sin(am)),
                                    f(pts_[i + 1][0]), f(pts_[i + 1][1])))
    return "".join(seg), pts_[0]


def cap_path(rx, ry, cy, a0=160, a1=380, bumps=0, depth=0.0, inner_y=30):
    arc, p0 = _outer_arc(rx, ry, cy, a0, a1, bumps, depth)
    a1r = math.radians(a1)
    return "M%s %s %s L%s %s L%s %sZ" % (f(p0[0]), f(p0[1]), arc,
                                        f(HX * 0.85 * (1 if math.cos(a1r) > 0 else -1)), f(inner_y),
                                        f(-HX * 0.85), f(inner_y))


def _hair_group(d, c, sw, layers, fringe_fill_d, fringe_edge_d, over_masked="", over="", spa=False):
    """layers: the back hair, each a list of path d strings outlined as one union or a raw
    SVG string; all of it is masked by the face window (the head ellipse grown by half an
    outline, so the face's own outline shows). The fringe is clipped to the head."""
    hair = c["hair"]
    fill = d.lin([(0, light(hair, 0.12)), (1, dark(hair, 0.08))])
    window = d.mask(rect(-4000, -4000, 8000, 8000, 0, WHITE, None, 0) +
                    ellipse(0, 0, HX + sw / 2, HY + sw / 2, "#000000", None, 0))
    back = []
    for layer in layers:
        back.append(layer if isinstance(layer, str) else union([U_path(p) for p in layer], fill, sw))
    parts = [g(back + [over_masked], mask=window)]
    headclip = d.clip(ellipse(0, 0, HX + sw / 2 + 1.5, HY + sw / 2 + 1.5, WHITE, None, 0))
    if not spa:
        parts.append(g([path(fringe_fill_d, fill, None, 0)], clip=headclip))
        parts.append(path(fringe_edge_d, None, INK, sw))
    else:
        band = c["top"]
        top = "M-130 -62 Q0 -134 130 -62"
        bot = "M-130 -32 Q0 -104 130 -32"
        parts.append(g([path(top + " L130 -32 Q0 -104 -130 -32Z", d.soft(band, 0.3), None, 0),
                        path(top, None, INK, sw), path(bot, None, INK, sw)], clip=headclip))
        for i in range(-3, 4):
            x = i * 28
            # midway between the two arcs
            t = (x + 130) / 260.0
            y = (1 - t) ** 2 * -47 + 2 * (1 - t) * t * -119 + t ** 2 * -47
            parts.append(circle(x, y, 3.5, WHITE, None, 0, ' opacity="0.75"'))
    parts.append(over)
    return "".join(parts)


def hair_layer(d, c, sw, spa=False):
    hair, hi = c["hair"], c["hair_hi"]
    s = c["name"]
    if s == "pigtails":
        back = [cap_path(HX + 10, HY + 12, -6, 165, 375),
                # two bunches at the sides
                "M-104 -34 C-150 -60 -196 -20 -184 30 C-176 72 -150 96 -132 100 C-140 70 -132 44 -112 20Z",
                "M104 -34 C150 -60 196 -20 184 30 C176 72 150 96 132 100 C140 70 132 44 112 20Z"]
        fringe_fill = "M-140 0 Q-120 -28 -92 -40 Q-70 -20 -44 -28 Q-36 -52 -10 -60 Q10 -34 40 -40 Q60 -62 92 -54 Q116 -30 140 -12 L140 -200 L-140 -200Z"
        fringe_edge = "M-118 -4 Q-110 -30 -92 -40 Q-70 -20 -44 -28 Q-36 -52 -10 -60 Q10 -34 40 -40 Q60 -62 92 -54 Q112 -34 118 -14"
        ties = "".join([circle(-118, -22, 14, d.soft(c["tie"], 0.35), INK, sw),
                        circle(118, -22, 14, d.soft(c["tie"], 0.35), INK, sw),
                        circle(-122, -27, 4.5, WHITE, None, 0, ' opacity="0.8"'),
                        circle(114, -27, 4.5, WHITE, None, 0, ' opacity="0.8"')])
        shine = "".join([path("M-168 10 Q-166 -16 -146 -30", None, hi, sw * 0.9, ' opacity="0.9"'),
                         path("M168 10 Q166 -16 146 -30", None, hi, sw * 0.9, ' opacity="0.9"'),
                         path("M-70 -96 Q-30 -116 14 -112", None, hi, sw, ' opacity="0.9"')])
        return _hair_group(d, c, sw, [back], fringe_fill, fringe_edge, over_masked=shine, over=ties, spa=spa)
    if s == "puffs":
        back = [[cap_path(HX + 8, HY + 10, -4, 168, 372, bumps=14, depth=0.045)],
                [scallop_circle(-96, -104, 58, n=11, depth=0.1, rot=10),
                 scallop_circle(96, -104, 58, n=11, depth=0.1, rot=-10)]]
        fringe_fill = ("M-140 -40 Q-120 -52 -100 -56 Q-92 -70 -76 -68 Q-66 -82 -50 -76 Q-40 -90 -24 -82 Q-12 -94 0 -84 "
                       "Q12 -94 24 -82 Q40 -90 50 -76 Q66 -82 76 -68 Q92 -70 100 -56 Q120 -52 140 -40 L140 -200 L-140 -200Z")
        fringe_edge = ("M-112 -40 Q-108 -52 -100 -56 Q-92 -70 -76 -68 Q-66 -82 -50 -76 Q-40 -90 -24 -82 Q-12 -94 0 -84 "
                       "Q12 -94 24 -82 Q40 -90 50 -76 Q66 -82 76 -68 Q92 -70 100 -56 Q108 -52 112 -40")
        curls = "".join([path("M-120 -112 q10 -12 22 -4", None, hi, sw * 0.8), path("M-84 -134 q12 -8 22 2", None, hi, sw * 0.8),
                         path("M72 -134 q12 -8 22 2", None, hi, sw * 0.8), path("M104 -116 q10 -10 20 -2", None, hi, sw * 0.8)])
        petals = [U_circle(112 + 17 * math.cos(math.radians(a)), -128 + 17 * math.sin(math.radians(a)), 13)
                  for a in range(-90, 270, 72)]
        bands = "".join([union(petals, d.soft(c["tie"], 0.3), sw),
                         circle(112, -128, 9, ORANGE, INK, sw * 0.7),
                         circle(109, -131, 3, WHITE, None, 0, ' opacity="0.8"')])
        return _hair_group(d, c, sw, back, fringe_fill, fringe_edge, over=curls + bands, spa=spa)
    if s == "long":
        back = ["M-96 60 C-112 -10 -128 -40 -126 -60 " + _outer_arc(HX + 10, HY + 14, -8, 200, 340)[0][0:0] +
                "C-118 -120 -60 -128 0 -128 C60 -128 118 -120 126 -60 C128 -40 132 20 136 80 C140 140 146 190 140 206 "
                "C120 214 96 212 76 206 C78 160 84 110 96 60 Z",
                "M-96 60 C-84 110 -78 160 -76 206 C-96 212 -120 214 -140 206 C-146 190 -140 140 -136 80 C-132 20 -128 -40 -126 -60 L-96 -20Z"]
        fringe_fill = ("M-140 -10 Q-118 -14 -104 -30 Q-86 -20 -70 -34 Q-52 -22 -36 -36 Q-18 -24 0 -38 Q18 -24 36 -36 "
                       "Q52 -22 70 -34 Q86 -20 104 -30 Q118 -14 140 -10 L140 -200 L-140 -200Z")
        fringe_edge = ("M-117 -16 Q-112 -20 -104 -30 Q-86 -20 -70 -34 Q-52 -22 -36 -36 Q-18 -24 0 -38 Q18 -24 36 -36 "
                       "Q52 -22 70 -34 Q86 -20 104 -30 Q112 -20 117 -16")
        shine = "".join([path("M-60 -100 Q-20 -116 30 -110", None, hi, sw * 1.2),
                         path("M-122 40 Q-124 100 -118 170", None, hi, sw * 0.9),
                         path("M122 40 Q124 100 118 170", None, hi, sw * 0.9)])
        clip_star = "".join([path(rounded_poly_path(star_points(78, -80, 27, 12.5), 3), d.soft(c["tie"], 0.3), INK, sw * 0.7),
                             circle(72, -88, 4, WHITE, None, 0, ' opacity="0.8"')])
        return _hair_group(d, c, sw, [back], fringe_fill, fringe_edge, over_masked=shine, over=clip_star, spa=spa)
    if s == "bob":
        back = ["M-60 96 L-100 110 C-128 120 -160 110 -160 74 C-160 30 -150 -20 -140 -60 C-122 -120 -64 -140 0 -140 "
                "C64 -140 122 -120 140 -60 C150 -20 160 30 160 74 C160 110 128 120 100 110 L60 96 L0 40Z"]
        fringe_fill = ("M-140 30 Q-124 -6 -98 -30 Q-70 -54 -30 -62 Q0 -34 40 -48 Q70 -30 104 -40 Q124 -20 140 -10 "
                       "L140 -200 L-140 -200Z")
        fringe_edge = "M-117 18 Q-108 -12 -98 -30 Q-70 -54 -30 -62 Q0 -34 40 -48 Q70 -30 104 -40 Q112 -30 117 -20"
        shine = path("M-136 -20 Q-144 30 -140 80", None, hi, sw * 0.9) + path("M136 -20 Q144 30 140 80", None, hi, sw * 0.9)
        top_shine = path("M-74 -112 Q-30 -128 20 -124", None, hi, sw * 1.2)
        bc = c["tie"]
        bow = "".join([
            union([U_path("M70 -116 C40 -158 20 -118 34 -100 C44 -88 60 -100 70 -116Z"),
                   U_path("M70 -116 C110 -154 128 -112 112 -96 C100 -84 84 -100 70 -116Z")], d.soft(bc, 0.3), sw),
            circle(70, -114, 12, d.soft(bc, 0.1), INK, sw),
            circle(44, -120, 4, WHITE, None, 0, ' opacity="0.75"'),
        ])
        return _hair_group(d, c, sw, [back], fringe_fill, fringe_edge, over_masked=shine, over=top_shine + bow, spa=spa)
    raise ValueError(s)


# ---------------------------------------------------------------- body
BODY_W, BODY_H = 400, 640
HEAD_C = (200, 172)           # head centre on the body canvas


def body_skin(d, c, sw):
    skin = c["skin"]
    fill = d.lin([(0, light(skin, 0.1)), (1, dark(skin, 0.04))], 0, 260, 0, 620, user=True)
    shapes = [
        U_rect(184, 250, 32, 56, 12),                        # neck
        U_capsule(160, 316, 118, 436, 17),                   # arms
        U_capsule(240, 316, 282, 436, 17),
        U_circle(114, 446, 20),                              # hands
        U_circle(286, 446, 20),
        U_capsule(178, 440, 176, 580, 20),                   # legs
        U_capsule(222, 440, 224, 580, 20),
        U_ellipse(168, 594, 28, 16),                         # feet
        U_ellipse(232, 594, 28, 16),
        U_rect(148, 288, 104, 170, 40),                      # torso
    ]
    out = [union(shapes, fill, sw)]
    # little details: knee dimples, toes
    out.append(path("M164 598 q4 -6 8 0", None, dark(skin, 0.3), SW_SMALL))
    out.append(path("M228 598 q4 -6 8 0", None, dark(skin, 0.3), SW_SMALL))
    return "".join(out)


def underwear(d, c, sw):
    top, bottom = c["top"], c["bottom"]
    shorts = path("M150 404 L250 404 Q256 430 258 458 Q259 472 246 472 L210 472 Q202 472 200 462 "
                  "Q198 472 190 472 L154 472 Q141 472 142 458 Q144 430 150 404Z", d.soft(bottom, 0.3), INK, sw)
    shorts_band = path("M152 416 L248 416", None, light(bottom, 0.45), SW_SMALL)
    vest = union([U_path("M150 322 Q150 306 166 304 L234 304 Q250 306 250 322 L252 418 Q252 426 244 426 L156 426 Q148 426 148 418Z"),
                  U_capsule(170, 318, 172, 292, 6), U_capsule(230, 318, 228, 292, 6)],
                 d.soft(top, 0.35), sw)
    neckline = path("M172 306 Q200 330 228 306", light(c["skin"], 0.05), None, 0)
    neck_edge = path("M170 305 Q200 332 230 305", None, INK, sw)
    heart = path(heart_path(200, 346, 9), light(c["bottom"], 0.1), INK, SW_SMALL)
    return shorts + shorts_band + vest + neckline + neck_edge + heart


def char_body(c):
    d = Doc(BODY_W, BODY_H, "char%d_body" % c["n"])
    d.add(shadow(d, 200, 606, 120, 20))
    d.add(body_skin(d, c, SW))
    d.add(underwear(d, c, SW))
    d.add(g([head_base(d, c, SW), face_features(d, c, SW)], transform=tr(*HEAD_C)))
    return d


def char_eyes(c, closed):
    d = Doc(BODY_W, BODY_H, "char%d_eyes_%s" % (c["n"], "closed" if closed else "open"))
    d.add(g([(eyes_closed if closed else eyes_open)(d, c, SW)], transform=tr(*HEAD_C)))
    return d


def char_hair(c):
    d = Doc(BODY_W, BODY_H, "char%d_hair" % c["n"])
    d.add(g([hair_layer(d, c, SW)], transform=tr(*HEAD_C)))
    return d


# ---------------------------------------------------------------- thumbnail
THUMB = 240


def char_thumb(c):
    d = Doc(THUMB, THUMB, "char%d_thumb" % c["n"])
    cx = cy = THUMB / 2
    R = 110
    inner = d.clip(circle(cx, cy, R - 1, WHITE, None, 0))
    d.add(circle(cx, cy + 5, R, dark(c["badge"], 0.35), INK, SW))
    d.add(circle(cx, cy, R, d.rad([(0, light(c["badge"], 0.6)), (1, c["badge"])], 0.5, 0.4, 0.6), INK, SW))
    s = 0.5
    k = SW / s
    hx, hy = cx, cy - 4
    content = []
    # shoulders and vest, scaled from the body canvas around the head centre
    body_t = "translate(%s %s) scale(%s) translate(%s %s)" % (f(hx), f(hy), f(s), -HEAD_C[0], -HEAD_C[1])
    content.append(g([body_skin(d, c, k), underwear(d, c, k)], transform=body_t))
    content.append(g([head_base(d, c, k), face_features(d, c, k), eyes_open(d, c, k), hair_layer(d, c, k)],
                     transform=tr(hx, hy, s)))
    d.add(g(content, clip=inner))
    d.add(circle(cx, cy, R, None, INK, SW))
    return d


# ---------------------------------------------------------------- close-up face (spa)
FACE = 560
FACE_C = (280, 262)
FACE_S = 1.42


def face_common(d, c):
    k = SW / FACE_S
    skin = c["skin"]
    out = []
    # neck and shoulders wrapped in a fluffy towel
    neckfill = d.lin([(0, dark(skin, 0.12)), (1, skin)])
    out.append(rect(245, 380, 70, 130, 24, neckfill, INK, SW))
    towel = c["top"]
    out.append(path("M40 560 C44 500 110 462 200 458 Q280 520 360 458 C450 462 516 500 520 560Z",
                    d.soft(towel, 0.45), INK, SW))
    out.append(path("M200 458 Q280 540 360 458", None, INK, SW))
    for x in (110, 170, 390, 450):
        out.append(path("M%s 520 q8 -10 16 0" % x, None, light(towel, 0.6), SW_SMALL))
    return "".join(out), k


def char_face(c):
    d = Doc(FACE, FACE, "char%d_face" % c["n"])
    base, k = face_common(d, c)
    d.add(base)
    d.add(g([head_base(d, c, k), face_features(d, c, k, open_mouth=True), hair_layer(d, c, k, spa=True)],
            transform=tr(FACE_C[0], FACE_C[1], FACE_S)))
    return d


def char_face_eyes(c, closed):
    d = Doc(FACE, FACE, "char%d_face_eyes_%s" % (c["n"], "closed" if closed else "open"))
    k = SW / FACE_S
    d.add(g([(eyes_closed if closed else eyes_open)(d, c, k)], transform=tr(FACE_C[0], FACE_C[1], FACE_S)))
    return d


def char_face_mask(c):
    d = Doc(FACE, FACE, "char%d_face_mask" % c["n"])
    k = SW / FACE_S
    cream = "#bdeccb"
    outer = scallop_circle(0, 0, 100, n=26, depth=0.025)
    # outer blob: the face minus a band under the headband, holes for eyes and mouth
    blob = ('<path fill-rule="evenodd" d="%s %s %s %s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        "M-100 -26 Q-60 -62 0 -64 Q60 -62 100 -26 Q106 10 100 40 Q88 86 40 96 Q0 104 -40 96 Q-88 86 -100 40 Q-106 10 -100 -26Z",
        "M%s %s a31 34 0 1 0 0.1 0Z" % (f(-EYE_X), f(EYE_Y - 34)),
        "M%s %s a31 34 0 1 0 0.1 0Z" % (f(EYE_X), f(EYE_Y - 34)),
        "M0 52 C20 52 32 62 30 74 C28 92 -28 92 -30 74 C-32 62 -20 52 0 52Z",
        d.lin([(0, "#dff7e6"), (1, cream)]), INK, f(k)))
    dabs = "".join([circle(-70, 0, 6, WHITE, None, 0, ' opacity="0.7"'), circle(-30, -40, 5, WHITE, None, 0, ' opacity="0.7"'),
                    circle(64, 60, 5, WHITE, None, 0, ' opacity="0.7"'), circle(20, -48, 4, WHITE, None, 0, ' opacity="0.6"'),
                    path("M-50 50 q8 -10 18 -4", None, WHITE, k * 0.8, ' opacity="0.7"'),
                    path("M40 -30 q10 -8 18 0", None, WHITE, k * 0.8, ' opacity="0.7"')])
    d.add(g([blob, dabs], transform=tr(FACE_C[0], FACE_C[1], FACE_S)))
    return d


# ---------------------------------------------------------------- hand
def char_hand(c):
    d = Doc(160, 160, "char%d_hand" % c["n"])
    skin = c["skin"]
    fill = d.lin([(0, light(skin, 0.12)), (1, skin)], 0, 10, 0, 130, user=True)
    d.add(union([
        U_capsule(60, 72, 42, 34, 11),
        U_capsule(74, 66, 66, 20, 11.5),
        U_capsule(90, 66, 94, 20, 11.5),
        U_capsule(104, 74, 120, 40, 10.5),
        U_capsule(58, 100, 30, 78, 12),
        U_ellipse(82, 92, 36, 34),
        U_rect(62, 100, 42, 40, 14),
    ], fill, SW))
    d.add(ellipse(84, 96, 12, 9, dark(skin, 0.08), None, 0, ' opacity="0.6"'))
    cuff = c["top"]
    d.add(rect(52, 126, 62, 34, 12, d.soft(cuff, 0.35), INK, SW))
    d.add(rect(52, 126, 62, 12, 6, light(cuff, 0.45), INK, SW_SMALL))
    return d


def all_docs():
    docs = []
    for c in CHARS:
        docs.append(("chars", char_body(c)))
        docs.append(("chars", char_eyes(c, False)))
        docs.append(("chars", char_eyes(c, True)))
        docs.append(("chars", char_hair(c)))
        docs.append(("chars", char_thumb(c)))
        docs.append(("chars", char_face(c)))
        docs.append(("chars", char_face_eyes(c, False)))
        docs.append(("chars", char_face_eyes(c, True)))
        docs.append(("chars", char_face_mask(c)))
        docs.append(("chars", char_hand(c)))
    return docs
