"""Shampoo scene props: wet hair for the four children, water drops on the hair, foam
bubbles, the four tools (hand shower, shampoo bottle, two folded towels), the shower
and the towel the finger carries, the towel wrapped on the head, the bath caddy that
holds the tools and the front of the tub the child stands in.

Pictures that stack on the character use the body canvas (400 x 640, head centre
(200, 172)); see docs/art-style.md, "Shampoo props".
"""
import math
from svglib import *
import characters as ch

BODY_W, BODY_H = ch.BODY_W, ch.BODY_H
HX0, HY0 = ch.HEAD_C
WATER = "#8fd0ff"
WATER_DEEP = "#4fa6e8"
FOAM = "#f4fbff"
FOAM_EDGE = "#8fbfe0"


# ---------------------------------------------------------------- small parts
def droplet(d, cx, cy, s, fill=None):
    """A water drop, point up, about 2s wide."""
    fill = fill or d.lin([(0, "#e6f6ff"), (1, WATER)])
    p = "M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(cy - 2.2 * s),
        f(cx + 0.4 * s), f(cy - 1.4 * s), f(cx + s), f(cy - 0.6 * s), f(cx + s), f(cy),
        f(s), f(s), f(cx - s), f(cy),
        f(cx - s), f(cy - 0.6 * s), f(cx - 0.4 * s), f(cy - 1.4 * s), f(cx), f(cy - 2.2 * s))
    return (path(p, fill, "#4f86b8", max(SW_SMALL, s * 0.22)) +
            ellipse(cx - s * 0.35, cy - s * 0.2, s * 0.22, s * 0.36, WHITE, None, 0, ' opacity="0.85"'))


def foam_cluster(d, cx, cy, r, seed=0):
    """A soft heap of foam: one outlined blob of round bubbles with a few shiny rings."""
    k = [(0, 0, 1.0), (-0.62, 0.18, 0.7), (0.64, 0.14, 0.72), (-0.28, -0.5, 0.66), (0.34, -0.46, 0.6),
         (0.0, 0.42, 0.7)]
    rot = seed * 0.9
    shapes = []
    for dx, dy, rr in k:
        x = dx * math.cos(rot) - dy * math.sin(rot)
        y = dx * math.sin(rot) + dy * math.cos(rot)
        shapes.append(U_circle(cx + x * r, cy + y * r * 0.8, rr * r * 0.62))
    fill = d.rad([(0, WHITE), (0.7, FOAM), (1, "#d6ecfb")], 0.45, 0.35, 0.7)
    out = [union(shapes, fill, SW_SMALL, FOAM_EDGE)]
    # little bubbles with a highlight on top of the heap
    for i, (dx, dy, rr) in enumerate([(-0.3, -0.1, 0.2), (0.32, 0.1, 0.16), (0.05, -0.42, 0.13), (-0.52, 0.3, 0.12)]):
        x, y, q = cx + dx * r, cy + dy * r, rr * r
        out.append(circle(x, y, q, d.rad([(0, WHITE, 0.2), (0.8, "#cfeaff", 0.5), (1, WATER, 0.9)]), "#6fa8d8", 3))
        out.append(ellipse(x - q * 0.35, y - q * 0.4, q * 0.3, q * 0.18, WHITE, None, 0, ' opacity="0.95"'))
    return "".join(out)


# ---------------------------------------------------------------- character layers
def wet_hair(c):
    """The same hair, soaked: darker, glossy streaks and drips along the ends."""
    d = Doc(BODY_W, BODY_H, "shampoo_hair_wet_%d" % c["n"])
    wet = dict(c)
    wet["hair"] = mix(dark(c["hair"], 0.22), "#36486b", 0.18)
    wet["hair_hi"] = mix(c["hair_hi"], "#e6f6ff", 0.55)
    d.add(g([ch.hair_layer(d, wet, SW)], transform=tr(HX0, HY0)))
    # glossy streaks across the crown
    for x0, y0, x1, y1, cx, cy in ((-70, -70, 10, -100, -40, -104), (26, -96, 84, -66, 60, -100)):
        d.add(path("M%s %s Q%s %s %s %s" % (f(HX0 + x0), f(HY0 + y0), f(HX0 + cx), f(HY0 + cy), f(HX0 + x1), f(HY0 + y1)),
                   None, WHITE, 7, ' opacity="0.75"'))
    # drips hanging from the hair
    ends = {"pigtails": [(30, 250), (370, 250), (110, 70)], "puffs": [(70, 120), (330, 120), (60, 200)],
            "long": [(70, 370), (330, 370), (60, 250)], "bob": [(48, 276), (352, 276), (90, 120)]}[c["name"]]
    for x, y in ends:
        d.add(droplet(d, x, y, 9))
    return d


def drops():
    """Water drops sprinkled over the head and the hair (fades in with the shower)."""
    d = Doc(BODY_W, BODY_H, "shampoo_drops")
    spots = [(120, 60, 11), (200, 40, 12), (282, 62, 11), (80, 120, 10), (322, 122, 10), (156, 92, 9),
             (246, 90, 9), (40, 200, 10), (362, 196, 10), (70, 276, 9), (330, 280, 9), (200, 104, 8)]
    for x, y, s in spots:
        d.add(droplet(d, x, y, s))
    # a shimmer of wetness over the crown
    d.add(path("M110 96 Q200 40 290 96", None, WHITE, 8, ' opacity="0.5"'))
    return d


def bubble_sprite(n):
    d = Doc(160, 140, "shampoo_bubble_%d" % n)
    d.add(foam_cluster(d, 80, 74, 66, seed=n))
    return d


def towel_wrap():
    """The towel twisted round the head like a turban, on the body canvas."""
    d = Doc(BODY_W, BODY_H, "shampoo_towel_wrap")
    base = SKY
    fill = d.lin([(0, light(base, 0.5)), (1, light(base, 0.12))])
    # the wrap hugs the head from the forehead up, with a twisted knot on top
    body = "M62 150 C52 70 120 34 200 36 C280 34 348 70 338 150 C330 176 300 150 200 146 C100 150 70 176 62 150Z"
    d.add(path(body, fill, INK, SW))
    d.add(path("M86 128 C120 84 280 84 314 128", None, light(base, 0.65), SW))
    d.add(path("M96 100 C150 60 250 60 304 100", None, dark(base, 0.05), SW_SMALL, ' opacity="0.5"'))
    knot = "M150 26 C130 -14 190 -28 214 -6 C244 -30 292 4 262 40 C240 62 176 60 150 26Z"
    d.add(g([path(knot, d.soft(light(base, 0.2), 0.4), INK, SW)], transform="translate(0 36)"))
    d.add(path("M176 28 C196 14 222 16 240 34", None, light(base, 0.7), SW_SMALL, ' transform="translate(0 36)"'))
    # a terry border and a little tag
    for x in range(92, 312, 30):
        d.add(circle(x, 150 - 6 * math.sin((x - 92) / 220 * math.pi) + 6, 3.5, WHITE, None, 0, ' opacity="0.8"'))
    d.add(gloss(140, 76, 34, 14, -24, 0.5))
    return d


# ---------------------------------------------------------------- tools
def shower_icon():
    """Tool 1: a hand shower lying in the caddy, its hose curling away."""
    d = Doc(160, 160, "shampoo_shower_icon")
    d.add(shadow(d, 80, 148, 60, 9))
    d.add(path("M46 132 C20 126 16 96 38 88 C58 82 70 104 62 120", None, INK, 16))
    d.add(path("M46 132 C20 126 16 96 38 88 C58 82 70 104 62 120", None, "#d8dde8", 8))
    d.add(union([U_capsule(64, 120, 98, 64, 13), U_ellipse(112, 44, 38, 30, -30)], d.soft("#e9edf5", 0.4), SW))
    d.add(ellipse(116, 40, 27, 20, d.soft(SKY, 0.35), INK, SW_SMALL, ' transform="rotate(-30 116 40)"'))
    for i, (x, y) in enumerate([(108, 36), (120, 32), (114, 46), (126, 42), (104, 48)]):
        d.add(circle(x, y, 3, "#2f6fa8", None, 0))
    d.add(gloss(94, 34, 12, 6, -30, 0.6))
    return d


def shower():
    """The shower the finger holds: the head at the centre top, water streaming down."""
    d = Doc(240, 320, "shampoo_shower")
    # streams of water first, under the head
    for i, x in enumerate(range(84, 160, 14)):
        sway = (i - 2.5) * 9
        d.add(path("M%s 110 Q%s 200 %s 290" % (f(x), f(x + sway * 0.5), f(x + sway)), None,
                   "#a9dcff", 9, ' opacity="0.75"'))
        d.add(path("M%s 110 Q%s 200 %s 290" % (f(x), f(x + sway * 0.5), f(x + sway)), None,
                   WHITE, 3, ' opacity="0.6"'))
    for x, y, s in ((70, 250, 7), (176, 240, 7), (104, 300, 6), (150, 296, 6)):
        d.add(droplet(d, x, y, s))
    # handle coming from the top right, then the round head
    d.add(union([U_capsule(150, 70, 220, 10, 15), U_ellipse(120, 84, 62, 34)], d.soft("#e9edf5", 0.4), SW))
    d.add(ellipse(120, 96, 50, 18, d.soft(SKY, 0.2), INK, SW_SMALL))
    for x in range(88, 156, 12):
        d.add(circle(x, 96, 3, "#2f6fa8", None, 0))
    d.add(gloss(100, 72, 22, 8, -8, 0.6))
    return d


def bottle():
    """Tool 2: a pink shampoo bottle standing on its flip cap (the nozzle is at the
    bottom, where the foam comes out)."""
    d = Doc(140, 200, "shampoo_bottle")
    d.add(shadow(d, 70, 190, 44, 8))
    body = d.lin([(0, light(PINK, 0.45)), (1, PINK)])
    d.add(union([U_rect(24, 14, 92, 136, 30), U_rect(40, 140, 60, 24, 8)], body, SW))
    d.add(rect(34, 158, 72, 28, 10, d.soft(LILAC, 0.3), INK, SW))
    d.add(rect(62, 182, 16, 10, 4, dark(LILAC, 0.2), INK, SW_SMALL))
    # label with a heart and three bubbles
    d.add(rect(38, 50, 64, 64, 16, WHITE, INK, SW_SMALL))
    d.add(path(heart_path(70, 84, 13), d.soft(SKY, 0.3), INK, SW_SMALL))
    for x, y, r in ((52, 62, 5), (88, 60, 4), (86, 100, 5)):
        d.add(circle(x, y, r, "#cfeaff", "#6fa8d8", 2.5))
    d.add(gloss(46, 36, 10, 22, -8, 0.55))
    return d


def towel_icon(n):
    """Tools 3 and 4: a folded fluffy towel (pink, then sky)."""
    base = [ROSE, SKY][n]
    d = Doc(170, 130, "shampoo_towel_%d" % n)
    d.add(shadow(d, 85, 120, 70, 9))
    for i, (y, h) in enumerate([(62, 50), (36, 44), (12, 42)]):
        fill = d.lin([(0, light(base, 0.55 - i * 0.05)), (1, light(base, 0.15 + i * 0.05))])
        d.add(rect(14 + i * 4, y, 142 - i * 8, h, 20, fill, INK, SW))
    d.add(path("M30 100 L140 100", None, light(base, 0.7), SW_SMALL))
    for x in range(34, 140, 16):
        d.add(circle(x, 26, 3, WHITE, None, 0, ' opacity="0.8"'))
    d.add(gloss(56, 22, 18, 6, -4, 0.55))
    return d


def towel_rub():
    """The first towel held out to rub the hair dry (follows the finger)."""
    base = ROSE
    d = Doc(280, 220, "shampoo_towel_rub")
    fill = d.lin([(0, light(base, 0.55)), (1, light(base, 0.1))])
    d.add(path("M30 50 C60 18 120 30 140 20 C168 10 226 18 252 48 C262 100 258 150 246 184 "
               "C210 204 180 188 140 200 C100 212 60 200 34 184 C20 140 22 90 30 50Z", fill, INK, SW))
    d.add(path("M60 70 C110 56 170 60 222 74", None, light(base, 0.7), SW))
    d.add(path("M52 170 C100 182 180 176 230 164", None, dark(base, 0.05), SW_SMALL, ' opacity="0.6"'))
    for x in range(60, 232, 22):
        d.add(circle(x, 150 + 8 * math.sin(x / 24.0), 4, WHITE, None, 0, ' opacity="0.8"'))
    d.add(gloss(96, 48, 30, 10, -8, 0.5))
    return d


def caddy():
    """A wooden bath caddy with two shelves; the four tools rest on it."""
    d = Doc(380, 380, "shampoo_caddy")
    d.add(shadow(d, 190, 366, 170, 12))
    wood = d.soft(WOOD, 0.25)
    # back board and two side posts
    d.add(rect(30, 20, 320, 340, 30, d.lin([(0, light("#cdeaff", 0.5)), (1, "#b9dcf6")]), INK, SW))
    d.add(rect(50, 40, 280, 300, 20, None, "#ffffff", SW_SMALL, ' opacity="0.7"'))
    for y in (168, 336):
        d.add(rect(14, y, 352, 26, 12, wood, INK, SW))
        d.add(line([(36, y + 9), (344, y + 9)], light(WOOD, 0.45), SW_SMALL))
    # two hooks at the top
    for x in (110, 270):
        d.add(circle(x, 20, 14, d.soft("#e9edf5", 0.4), INK, SW))
    return d


def tub_front():
    """The front of the bath tub with its foam, drawn over the child's legs. Same place
    as the tub of bg_shampoo: canvas y 0 is background y 420."""
    W, H = 1560, 300
    d = Doc(W, H, "shampoo_tub_front")
    y0 = 420
    foam = [U_circle(150 + i * 96, 470 - y0 - (i % 3) * 14, 52 + (i % 2) * 12) for i in range(14)]
    d.add(union(foam, d.lin([(0, WHITE), (1, "#e8f6ff")]), SW))
    for i in range(14):
        x, y = 150 + i * 96 - 18, 470 - y0 - (i % 3) * 14 - 22
        d.add(ellipse(x, y, 14, 8, WHITE, None, 0, ' opacity="0.9"'))
    tub = "M60 %d L1500 %d Q1500 %d 1360 %d L200 %d Q60 %d 60 %dZ" % (
        470 - y0, 470 - y0, 640 - y0, 660 - y0, 660 - y0, 640 - y0, 470 - y0)
    d.add(path(tub, d.lin([(0, "#ffffff"), (1, "#d9ecff")]), INK, SW))
    d.add(rect(40, 456 - y0, 1480, 34, 17, d.soft("#ffffff", 0.1), INK, SW))
    d.add(path("M200 %d Q780 %d 1360 %d" % (540 - y0, 580 - y0, 540 - y0), None, "#bfe3ff", 12))
    # a rubber duck riding on the rim
    dx, dy = 330, 430 - y0
    d.add(union([U_ellipse(dx, dy, 50, 32), U_circle(dx - 34, dy - 36, 28)], d.soft(SUN, 0.35), SW))
    d.add(path("M%d %d l-26 6 l26 8z" % (dx - 60, dy - 36), ORANGE, INK, SW_SMALL))
    d.add(circle(dx - 40, dy - 44, 5, INK, None, 0))
    d.add(path("M%d %d q18 10 36 -4" % (dx - 10, dy - 4), None, dark(SUN, 0.25), SW_SMALL))
    return d


def water_drop_fx():
    d = Doc(48, 64, "shampoo_droplet")
    d.add(droplet(d, 24, 42, 16))
    return d


def all_docs():
    docs = [("shampoo", wet_hair(c)) for c in ch.CHARS]
    docs += [("shampoo", drops()), ("shampoo", towel_wrap()), ("shampoo", shower_icon()), ("shampoo", shower()),
             ("shampoo", bottle()), ("shampoo", towel_icon(0)), ("shampoo", towel_icon(1)), ("shampoo", towel_rub()),
             ("shampoo", caddy()), ("shampoo", tub_front()), ("shampoo", water_drop_fx())]
    docs += [("shampoo", bubble_sprite(n)) for n in range(3)]
    return docs
