"""Spa scene props: the tools (shower head, sponge, scrub brush, cream tube, cotton bud,
tweezers, face-mask brush, towel), the cucumber plate and slice, the layers that sit on
the friend's face (mud, foam, jam, scrub foam, water drops, dust, pimples, stray hairs),
the face and mask pieces that the mask steps rub on and off, the tool shelves and the
countdown badge.

Geometry shared with the close-up face (characters.py, 560 canvas): every face layer
uses the card area R = x 110..450, y 150..420 of that canvas (340 x 270, centre
(280, 285)); in R the eyes are at (102, 135) and (238, 135), the mouth at (170, 214).
Tools put their working tip where the scene's working point sits (see the sprite notes).
"""
import math
import random
from svglib import *
import characters

R_X, R_Y, R_W, R_H = 110, 150, 340, 270
EYES = [(102, 135), (238, 135)]
MOUTH = (170, 214)
TOOL = 160


def _near_eye(x, y, r):
    return any((x - ex) ** 2 + (y - ey) ** 2 < r * r for ex, ey in EYES)


# ---------------------------------------------------------------- tools
def spa_shower():
    """Round shower head facing down, hose handle up to the right; spray at the centre."""
    d = Doc(200, 200, "spa_shower")
    d.add(shadow(d, 100, 178, 60, 12))
    d.add(union([U_capsule(118, 70, 172, 22, 15), U_circle(176, 18, 16)], d.soft("#c8d3dc", 0.4)))
    d.add(path("M124 62 L160 32", None, WHITE, 5, ' opacity="0.6"'))
    d.add(ellipse(100, 92, 70, 46, d.lin([(0, light(TEAL, 0.45)), (1, TEAL)]), INK, SW))
    d.add(ellipse(100, 112, 60, 22, d.lin([(0, "#eef7fb"), (1, "#cfe3ec")]), INK, SW_SMALL))
    for i, x in enumerate(range(62, 140, 16)):
        d.add(circle(x, 112 + (4 if i % 2 else 0), 4, "#7ab7d6", None, 0))
    d.add(gloss(76, 74, 22, 9, -15, 0.55))
    return d


def spa_sponge():
    d = Doc(TOOL, TOOL, "spa_sponge")
    d.add(shadow(d, 80, 136, 56, 12))
    d.add(path(rounded_poly_path([(22, 52), (136, 40), (142, 118), (26, 126)], 22),
               d.lin([(0, "#fff08a"), (1, SUN)]), INK, SW))
    for x, y, r in [(50, 72, 8), (84, 64, 6), (114, 76, 9), (60, 104, 6), (98, 100, 8), (124, 106, 5)]:
        d.add(circle(x, y, r, dark(SUN, 0.22), None, 0))
    for x, y, r in [(40, 40, 14), (62, 30, 10), (118, 30, 12), (138, 44, 8)]:
        d.add(circle(x, y, r, "#f4fbff", "#9ccbe0", SW_SMALL))
        d.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE, None, 0))
    return d


def spa_brush():
    """Oval scrub brush, pink back, white bristles below, handle to the right."""
    d = Doc(TOOL, TOOL, "spa_brush")
    d.add(shadow(d, 80, 138, 60, 11))
    d.add(union([U_capsule(96, 62, 146, 40, 13)], d.soft(WOOD, 0.3)))
    for x in range(34, 116, 12):
        d.add(rect(x - 4, 88, 8, 30, 4, "#fffaf3", INK, SW_SMALL))
    d.add(ellipse(74, 80, 56, 26, d.lin([(0, light(PINK, 0.35)), (1, PINK)]), INK, SW))
    d.add(gloss(60, 70, 22, 7, -8, 0.5))
    return d


def spa_cream():
    """Mint cream tube, nozzle up-left at (22, 30) (offset (-58, -50))."""
    d = Doc(TOOL, TOOL, "spa_cream")
    d.add(shadow(d, 86, 142, 52, 10))
    body = "M46 52 L122 128 Q132 138 142 128 L150 120 Q156 112 148 104 L72 28 Z"
    d.add(path(body, d.lin([(0, light(MINT, 0.45)), (1, MINT)], 0, 0, 1, 1), INK, SW))
    d.add(path("M136 132 L154 114", None, INK, SW))
    d.add(union([U_capsule(34, 42, 56, 20, 13)], d.soft(PINK, 0.35)))
    d.add(circle(100, 82, 14, WHITE, INK, SW_SMALL))
    d.add(path(heart_path(100, 82, 7), PINK, None, 0))
    d.add(path("M74 46 L128 100", None, WHITE, 5, ' opacity="0.55"'))
    return d


def spa_cotton():
    """Cotton bud across the canvas; its working end at (28, 28) (offset (-52, -52))."""
    d = Doc(TOOL, TOOL, "spa_cotton")
    d.add(shadow(d, 86, 144, 50, 9))
    d.add(union([U_capsule(34, 34, 128, 128, 6)], d.soft(SKY, 0.4)))
    d.add(ellipse(0, 0, 20, 14, d.lin([(0, WHITE), (1, "#e9f3ff")]), INK, SW,
                  ' transform="translate(28 28) rotate(45)"'))
    d.add(ellipse(0, 0, 20, 14, d.lin([(0, WHITE), (1, "#e9f3ff")]), INK, SW,
                  ' transform="translate(134 134) rotate(45)"'))
    d.add(circle(24, 22, 5, "#ffd3e2", None, 0))
    return d


def spa_tweezer():
    """Tweezers, tips meeting at (24, 24) (offset (-56, -56))."""
    d = Doc(TOOL, TOOL, "spa_tweezer")
    d.add(shadow(d, 90, 144, 50, 9))
    fill = d.lin([(0, light(VIOLET, 0.45)), (1, VIOLET)])
    d.add(path("M24 24 L142 112 Q150 122 140 130 L132 134 Z", fill, INK, SW))
    d.add(path("M24 24 L112 142 Q122 150 130 140 L134 132 Z", fill, INK, SW))
    d.add(circle(134, 134, 12, d.soft(LILAC, 0.3), INK, SW))
    d.add(path("M50 46 L118 96", None, WHITE, 4, ' opacity="0.6"'))
    return d


def spa_mask_brush():
    """Flat brush dipped in green mask, bristles up-left."""
    d = Doc(TOOL, TOOL, "spa_mask_brush")
    d.add(shadow(d, 90, 144, 50, 9))
    d.add(union([U_capsule(78, 78, 138, 138, 11)], d.soft(CORAL, 0.35)))
    d.add(path("M60 96 L96 60 L82 46 L46 82 Z", "#d8dde4", INK, SW))
    d.add(path("M48 80 L80 48 Q62 14 30 20 Q16 40 18 50 Q24 72 48 80Z", d.lin([(0, "#dff7e6"), (1, "#8fdca8")]), INK, SW))
    d.add(path("M30 36 Q40 44 54 36", None, WHITE, 4, ' opacity="0.7"'))
    return d


def spa_towel():
    """A soft rolled towel."""
    d = Doc(TOOL, TOOL, "spa_towel")
    d.add(shadow(d, 80, 140, 62, 11))
    d.add(rect(22, 50, 116, 80, 34, d.soft(ROSE, 0.4), INK, SW))
    d.add(circle(116, 90, 34, d.soft("#ffc2d8", 0.35), INK, SW))
    d.add(circle(116, 90, 18, light(ROSE, 0.2), INK, SW_SMALL))
    d.add(circle(116, 90, 6, dark(ROSE, 0.1), None, 0))
    for x in (42, 62, 82):
        d.add(path("M%d 62 q6 8 0 16 q-6 8 0 16" % x, None, light(ROSE, 0.7), SW_SMALL))
    return d


# ---------------------------------------------------------------- cucumbers
def slice_(d, cx, cy, r):
    out = [circle(cx, cy, r, d.lin([(0, "#8fdc6a"), (1, "#3f9a3c")]), INK, SW),
           circle(cx, cy, r * 0.78, d.rad([(0, "#f4ffd8"), (1, "#c7ee9a")]), None, 0)]
    for i in range(8):
        a = math.radians(i * 45 + 10)
        out.append(ellipse(0, 0, r * 0.1, r * 0.05, "#9fcf6c", None, 0,
                           ' transform="translate(%s %s) rotate(%s)"' % (
                               f(cx + r * 0.42 * math.cos(a)), f(cy + r * 0.42 * math.sin(a)), f(i * 45 + 10))))
    out.append(circle(cx - r * 0.35, cy - r * 0.4, r * 0.12, WHITE, None, 0, ' opacity="0.6"'))
    return "".join(out)


def spa_cucumber():
    d = Doc(110, 110, "spa_cucumber")
    d.add(slice_(d, 55, 55, 48))
    return d


def spa_plate(left):
    """The cucumber plate with `left` slices on it (2, 1 or 0)."""
    d = Doc(220, 220, "spa_plate_%d" % (2 - left))
    d.add(shadow(d, 110, 188, 92, 18))
    d.add(ellipse(110, 120, 98, 76, d.lin([(0, WHITE), (1, "#d8efe6")]), INK, SW))
    d.add(ellipse(110, 120, 70, 52, d.lin([(0, "#f1fbf7"), (1, "#ffffff")]), "#bfe3d4", SW_SMALL))
    # the slice in hand rests in the middle, under the plate's picture of it
    spots = [(110, 116), (142, 100)][:left]
    for x, y in reversed(spots):
        d.add(slice_(d, x, y, 40))
    if left == 0:
        d.add(path(sparkle_path(110, 118, 14), "#bfe3d4", None, 0))
    return d


# ---------------------------------------------------------------- face layers (R canvas)
def _r_doc(name):
    return Doc(R_W, R_H, name)


def blob_path(cx, cy, r, rnd, n=9, wobble=0.22):
    pts_ = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        pts_.append((cx + rr * math.cos(a), cy + rr * 0.8 * math.sin(a)))
    return rounded_poly_path(pts_, r * 0.45)


def spa_card_mud():
    d = _r_doc("spa_card_mud")
    rnd = random.Random(11)
    fill = d.lin([(0, "#b88a5e"), (1, "#8d6240")])
    for cx, cy, r in [(60, 180, 46), (280, 178, 46), (170, 60, 52), (170, 232, 32), (44, 72, 28), (296, 74, 28),
                      (170, 150, 26)]:
        d.add(path(blob_path(cx, cy, r, rnd), fill, "#6f4a33", SW_SMALL))
        for k in range(4):
            d.add(circle(cx + rnd.uniform(-r, r) * 0.5, cy + rnd.uniform(-r, r) * 0.4, rnd.uniform(3, 6), "#6f4a33",
                         None, 0, ' opacity="0.6"'))
    return d


def foam(d, name, base, edge, rnd, count=70, rmin=14, rmax=30, eye_gap=46, grains=None):
    for _ in range(count):
        x, y = rnd.uniform(10, R_W - 10), rnd.uniform(10, R_H - 10)
        r = rnd.uniform(rmin, rmax)
        # heaped on the face, whole bubbles only, not filling the card's corners
        inside = r + 4 <= x <= R_W - r - 4 and r + 4 <= y <= R_H - r - 4
        if not inside or _near_eye(x, y, eye_gap) or ((x - 170) / 160.0) ** 2 + ((y - 118) / 150.0) ** 2 > 1:
            continue
        d.add(circle(x, y, r, d.lin([(0, WHITE), (1, base)]), edge, SW_SMALL))
        d.add(circle(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE, None, 0, ' opacity="0.9"'))
        if grains:
            d.add(circle(x + r * 0.3, y + r * 0.2, 2.5, grains, None, 0))
    return d


def spa_card_foam():
    return foam(_r_doc("spa_card_foam"), None, "#e3f1f8", "#9cc3d6", random.Random(21), 110)


def spa_card_pink():
    return foam(_r_doc("spa_card_pink"), None, "#ffc6dc", "#e58db0", random.Random(31), 110, grains="#ff6fa3")


def spa_film_bubbles():
    return foam(_r_doc("spa_film_bubbles"), None, "#e3f1f8", "#9cc3d6", random.Random(22), 16, 6, 12)


def spa_film_pink():
    return foam(_r_doc("spa_film_pink"), None, "#ffd8e7", "#e58db0", random.Random(32), 16, 6, 12)


def drops(d, rnd, count, smin, smax):
    for _ in range(count):
        x, y = rnd.uniform(16, R_W - 16), rnd.uniform(16, R_H - 16)
        if _near_eye(x, y, 40):
            continue
        s = rnd.uniform(smin, smax)
        d.add(path("M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %sZ" % (
            f(x), f(y - 1.6 * s), f(x + 0.3 * s), f(y - 0.9 * s), f(x + s), f(y - 0.1 * s), f(s), f(s),
            f(x - s), f(y - 0.1 * s), f(x - 0.3 * s), f(y - 0.9 * s), f(x), f(y - 1.6 * s)),
            d.lin([(0, "#e6f6ff"), (1, "#8fd3ff")]), "#5aa9d6", SW_SMALL * 0.75))
        d.add(circle(x - s * 0.35, y - s * 0.1, s * 0.25, WHITE, None, 0))
    return d


def spa_card_drops():
    return drops(_r_doc("spa_card_drops"), random.Random(41), 60, 8, 14)


def spa_film_drops():
    return drops(_r_doc("spa_film_drops"), random.Random(42), 12, 5, 8)


def spa_card_jam():
    """Chocolate and strawberry jam smudges round the mouth and on the cheeks."""
    d = _r_doc("spa_card_jam")
    rnd = random.Random(51)
    choc = d.lin([(0, "#a0623c"), (1, "#6e3b22")])
    jam = d.lin([(0, "#ff7d8f"), (1, "#d9384f")])
    for cx, cy, r, fill, edge in [(170, 210, 46, choc, "#4f2a18"), (56, 190, 40, jam, "#a8283b"),
                                  (286, 186, 40, choc, "#4f2a18"), (110, 60, 30, jam, "#a8283b"),
                                  (236, 52, 32, choc, "#4f2a18"), (170, 130, 22, jam, "#a8283b")]:
        d.add(path(blob_path(cx, cy, r, rnd, 11, 0.3), fill, edge, SW_SMALL))
        d.add(ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.25, r * 0.12, WHITE, None, 0, ' opacity="0.45"'))
    for _ in range(8):
        d.add(circle(rnd.uniform(30, 310), rnd.uniform(30, 250), rnd.uniform(3, 5), "#6e3b22", None, 0))
    return d


def spa_dirt():
    """Light mud smudges all over: the first shower washes them half away."""
    d = _r_doc("spa_dirt")
    rnd = random.Random(61)
    for cx, cy, r in [(70, 60, 34), (270, 60, 34), (46, 200, 30), (294, 200, 30), (170, 238, 24), (170, 96, 24),
                      (120, 230, 18), (226, 234, 18)]:
        d.add(path(blob_path(cx, cy, r, rnd, 8, 0.3), "#a37a55", None, 0, ' opacity="0.75"'))
    return d


def spa_dust():
    """Fine grey specks, left until the very last rub."""
    d = _r_doc("spa_dust")
    rnd = random.Random(71)
    for _ in range(46):
        x, y = rnd.uniform(20, R_W - 20), rnd.uniform(20, R_H - 20)
        if _near_eye(x, y, 42):
            continue
        d.add(circle(x, y, rnd.uniform(2.5, 4.5), "#8b8b95", None, 0, ' opacity="0.7"'))
    return d


def spa_pimple():
    d = Doc(44, 44, "spa_pimple")
    d.add(circle(22, 22, 18, "#ff9aa6", None, 0, ' opacity="0.55"'))
    d.add(circle(22, 22, 11, d.lin([(0, "#ff8a94"), (1, "#e8505f")]), "#b8404c", 3))
    d.add(circle(18, 18, 3.5, WHITE, None, 0, ' opacity="0.8"'))
    return d


def spa_hair():
    d = Doc(24, 48, "spa_hair")
    d.add(path("M12 44 Q4 28 12 16 Q18 8 14 4", None, "#4a2c22", 5))
    return d


def _crop(src, name):
    d = Doc(R_W, R_H, name)
    d.defs = list(src.defs)
    d.add('<g transform="translate(%d %d)">%s</g>' % (-R_X, -R_Y, "".join(src.items)))
    return d


def spa_cover_face(c):
    return _crop(characters.char_face(c), "spa_cover_face_%d" % c["n"])


def spa_cover_mask(c):
    return _crop(characters.char_face_mask(c), "spa_cover_mask_%d" % c["n"])


# ---------------------------------------------------------------- panels
def spa_shelf():
    """A frosted glass shelf panel standing at the side: the tools lie on it."""
    d = Doc(220, 500, "spa_shelf")
    d.add(rect(18, 22, 196, 472, 44, INK, None, 0, ' opacity="0.14"'))
    d.add(rect(8, 8, 196, 472, 44, d.lin([(0, "#ffffff"), (1, "#dff6ec")]), INK, SW))
    d.add(rect(22, 22, 168, 444, 32, None, "#a6e3cc", SW_SMALL))
    for y in (166, 326):
        d.add(rect(26, y, 160, 8, 4, "#bfeadb", None, 0))
    d.add(gloss(60, 70, 30, 10, -30, 0.6))
    return d


def spa_timer():
    """Countdown badge: a little clock on the left, the time is written to its right."""
    d = Doc(240, 100, "spa_timer")
    d.add(rect(8, 14, 224, 80, 40, INK, None, 0, ' opacity="0.15"'))
    d.add(rect(6, 6, 224, 80, 40, d.lin([(0, WHITE), (1, "#dff6ec")]), INK, SW))
    d.add(circle(48, 46, 28, d.soft(MINT, 0.4), INK, SW))
    d.add(circle(48, 46, 19, WHITE, None, 0))
    d.add(line([(48, 46), (48, 33)], INK, SW_SMALL))
    d.add(line([(48, 46), (58, 51)], INK, SW_SMALL))
    d.add(circle(48, 46, 3, INK, None, 0))
    return d


def fx_drop():
    d = Doc(48, 48, "fx_drop")
    d.add(path("M24 6 Q30 18 36 26 A12 12 0 1 1 12 26 Q18 18 24 6Z", d.lin([(0, "#e6f6ff"), (1, "#6cc4ff")]), "#4a9fd4", 3))
    d.add(circle(20, 30, 3, WHITE, None, 0))
    return d


def fx_cream():
    d = Doc(64, 64, "fx_cream")
    d.add(path(cloud_path(32, 34, 44, 30), d.lin([(0, WHITE), (1, "#d3f5e8")]), "#7fcfb2", 3))
    return d


def all_docs():
    docs = [("spa", fn()) for fn in (spa_shower, spa_sponge, spa_brush, spa_cream, spa_cotton, spa_tweezer,
                                     spa_mask_brush, spa_towel, spa_cucumber, spa_card_mud, spa_card_foam,
                                     spa_card_pink, spa_card_jam, spa_card_drops, spa_film_bubbles, spa_film_pink,
                                     spa_film_drops, spa_dirt, spa_dust, spa_pimple, spa_hair, spa_shelf, spa_timer)]
    docs += [("spa", spa_plate(n)) for n in (2, 1, 0)]
    for c in characters.CHARS:
        docs.append(("spa", spa_cover_face(c)))
        docs.append(("spa", spa_cover_mask(c)))
    docs += [("fx", fx_drop()), ("fx", fx_cream())]
    return docs
