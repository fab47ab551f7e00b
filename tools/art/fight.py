"""Pillow-fight scene props: the hiding places the friends pop up behind (a blanket
fort, a sofa, the end of a bed), the teddy that joins the fight (on the characters'
body canvas, with its own eyes), the laughing mouth laid over a character's smile,
the two pillows the friends throw and the plain pillow the player throws when no
design was made.

The plain pillow shares the 460 canvas of the sewn pillows, so stickers placed on a
decorated pillow sit at the same local positions on it.
"""
from svglib import *
import characters as ch
import sewing as sew

BODY_W, BODY_H = ch.BODY_W, ch.BODY_H
HEAD_C = ch.HEAD_C
BEAR = "#c98d5a"
BEAR_LIGHT = "#f3d2ad"


# ---------------------------------------------------------------- hiding places
def fight_fort():
    """A blanket thrown over two chairs: a tent with an open dark door and bunting."""
    W, H = 420, 380
    d = Doc(W, H, "fight_fort")
    d.add(shadow(d, W / 2, H - 18, 196, 18))
    blanket = "#ff9cc4"
    tent = "M30 %d C40 250 70 120 150 60 Q210 18 270 60 C350 120 380 250 390 %d Q392 %d 380 %d L40 %d Q28 %d 30 %dZ" % (
        H - 30, H - 30, H - 20, H - 20, H - 20, H - 20, H - 30)
    d.add(path(tent, d.soft(blanket, 0.3), INK, SW))
    # blanket checks: soft stripes clipped to the tent
    clip = d.clip(path(tent, WHITE, None, 0))
    stripes = [rect(x, 0, 26, H, 0, WHITE, None, 0, ' opacity="0.28"') for x in range(40, W, 70)]
    stripes += [rect(0, y, W, 18, 0, "#ff6fa3", None, 0, ' opacity="0.22"') for y in range(110, H, 80)]
    d.add(g(stripes, clip=clip))
    # the door: a dark, cosy opening with a warm lamp glow
    door = "M150 %d C150 250 175 190 210 190 C245 190 270 250 270 %dZ" % (H - 22, H - 22)
    d.add(path(door, d.lin([(0, "#5b4aa0"), (1, "#3c3a80")]), INK, SW))
    d.add(ellipse(210, H - 60, 40, 30, d.rad([(0, SUN, 0.7), (1, SUN, 0)]), None, 0))
    # folds of the blanket
    d.add(path("M120 90 Q96 200 84 %d" % (H - 30), None, dark(blanket, 0.2), SW_SMALL))
    d.add(path("M300 90 Q324 200 336 %d" % (H - 30), None, dark(blanket, 0.2), SW_SMALL))
    # bunting along the front edge
    d.add(path("M70 170 Q210 230 350 170", None, INK_SOFT, SW_SMALL))
    for i, c in enumerate([SUN, MINT, SKY, LILAC, SUN, MINT]):
        t = (i + 0.5) / 6
        x = 70 + 280 * t
        y = 170 + 4 * 60 * t * (1 - t)
        d.add(poly([(x - 16, y - 2), (x + 16, y - 2), (x, y + 26)], c, INK, SW_SMALL))
    # a star on top of the tent
    d.add(poly(star_points(210, 44, 26, 12), d.soft(SUN, 0.3), INK, SW_SMALL))
    d.add(gloss(150, 110, 40, 16, -40, 0.35))
    return d


def fight_sofa():
    """A plump sofa seen from the front, two big cushions on its seat."""
    W, H = 620, 320
    d = Doc(W, H, "fight_sofa")
    d.add(shadow(d, W / 2, H - 16, 290, 18))
    body = "#9b6bff"
    seat = union([U_rect(20, 110, 110, 180, 46), U_rect(W - 130, 110, 110, 180, 46), U_rect(70, 40, W - 140, 170, 44),
                  U_rect(60, 170, W - 120, 120, 30)], d.soft(body, 0.3), SW)
    d.add(seat)
    # the seat cushions
    for x in (96, W / 2 + 6):
        d.add(rect(x, 186, W / 2 - 102, 70, 26, d.soft(light(body, 0.2), 0.3), INK, SW))
        d.add(path("M%s 222 q10 -6 20 0" % f(x + (W / 2 - 102) / 2 - 10), None, dark(body, 0.15), SW_SMALL))
    # tufted buttons on the back
    for x in range(150, W - 120, 80):
        d.add(circle(x, 110, 6, dark(body, 0.2), None, 0))
    # feet
    for x in (70, W - 90):
        d.add(rect(x, 284, 20, 26, 8, d.soft(WOOD, 0.2), INK, SW_SMALL))
    d.add(gloss(120, 70, 50, 16, -10, 0.35))
    d.add(gloss(W - 120, 70, 50, 16, 10, 0.25))
    return d


def fight_bed():
    """The foot of a bed with a patchwork quilt hanging over it."""
    W, H = 440, 320
    d = Doc(W, H, "fight_bed")
    d.add(shadow(d, W / 2, H - 16, 204, 18))
    # the foot board
    d.add(rect(24, 120, W - 48, 180, 26, d.soft(WOOD, 0.25), INK, SW))
    for x in (24, W - 64):
        d.add(rect(x, 80, 40, 232, 20, d.soft(WOOD_DARK, 0.25), INK, SW))
        d.add(circle(x + 20, 80, 24, d.soft(WOOD, 0.3), INK, SW))
    # the quilt over the top
    quilt = "M44 40 L396 40 Q410 40 410 56 L410 150 Q360 170 320 150 Q270 174 220 150 Q170 174 120 150 Q80 170 30 150 L30 56 Q30 40 44 40Z"
    d.add(path(quilt, d.soft(SKY, 0.3), INK, SW))
    clip = d.clip(path(quilt, WHITE, None, 0))
    patches = []
    colours = [SUN, MINT, ROSE, LILAC]
    for i, x in enumerate(range(30, 410, 76)):
        for j, y in enumerate(range(40, 170, 64)):
            patches.append(rect(x, y, 76, 64, 0, colours[(i + j) % 4], None, 0, ' opacity="0.55"'))
    d.add(g(patches, clip=clip))
    d.add(path(quilt, None, INK, SW))
    for x in range(106, 410, 76):
        d.add(line([(x, 46), (x, 150)], WHITE, SW_SMALL, ' stroke-dasharray="10 9" opacity="0.8"'))
    d.add(line([(36, 104), (404, 104)], WHITE, SW_SMALL, ' stroke-dasharray="10 9" opacity="0.8"'))
    d.add(path(heart_path(W / 2, 226, 20), d.soft(PINK, 0.3), INK, SW_SMALL))
    d.add(gloss(100, 60, 44, 12, -8, 0.4))
    return d


# ---------------------------------------------------------------- teddy
def teddy_shapes():
    return [
        U_circle(200 - 84, 92, 38), U_circle(200 + 84, 92, 38),           # ears
        U_ellipse(200, 172, 112, 100),                                    # head
        U_ellipse(200, 400, 104, 130),                                    # tummy
        U_capsule(120, 330, 84, 430, 30), U_capsule(280, 330, 316, 430, 30),  # arms
        U_ellipse(150, 560, 50, 40), U_ellipse(250, 560, 50, 40),         # feet
    ]


def fight_teddy_body():
    d = Doc(BODY_W, BODY_H, "fight_teddy_body")
    d.add(shadow(d, 200, 606, 130, 20))
    d.add(union(teddy_shapes(), d.lin([(0, light(BEAR, 0.2)), (1, BEAR)], 0, 60, 0, 600, user=True), SW))
    for x in (116, 284):
        d.add(circle(x, 92, 20, BEAR_LIGHT, None, 0))
    d.add(ellipse(200, 410, 64, 82, d.soft(BEAR_LIGHT, 0.3), None, 0))
    for x in (150, 250):
        d.add(ellipse(x, 566, 26, 20, BEAR_LIGHT, None, 0))
    # muzzle, nose and smile
    d.add(ellipse(200, 214, 46, 34, d.soft(BEAR_LIGHT, 0.3), INK, SW_SMALL))
    d.add(ellipse(200, 200, 14, 10, INK, None, 0))
    d.add(path("M186 222 Q200 236 214 222", None, INK, SW_SMALL))
    d.add(ellipse(134, 210, 18, 11, CHEEK, None, 0, ' opacity="0.55"'))
    d.add(ellipse(266, 210, 18, 11, CHEEK, None, 0, ' opacity="0.55"'))
    # a bow tie
    d.add(path("M200 292 L166 274 Q158 292 166 310Z M200 292 L234 274 Q242 292 234 310Z", d.soft(RED, 0.3), INK, SW_SMALL))
    d.add(circle(200, 292, 10, d.soft(RED, 0.2), INK, SW_SMALL))
    d.add(gloss(160, 120, 30, 12, -30, 0.35))
    return d


def fight_teddy_eyes(closed):
    d = Doc(BODY_W, BODY_H, "fight_teddy_eyes_%s" % ("closed" if closed else "open"))
    for x in (160, 240):
        if closed:
            d.add(path("M%s 170 Q%s 186 %s 170" % (f(x - 14), f(x), f(x + 14)), None, INK, SW))
        else:
            d.add(ellipse(x, 168, 13, 16, "#3a2320", None, 0))
            d.add(circle(x - 4, 162, 5, WHITE, None, 0))
    return d


def fight_teddy_mouth_laugh():
    d = Doc(BODY_W, BODY_H, "fight_teddy_mouth_laugh")
    d.add(ellipse(200, 228, 24, 12, BEAR_LIGHT, None, 0))
    d.add(path("M182 220 Q200 224 218 220 Q216 246 200 248 Q184 246 182 220Z", "#c9485e", INK, SW_SMALL))
    d.add(path("M191 240 Q200 233 209 240 Q205 246 200 246 Q195 246 191 240Z", "#ff8fa0", None, 0))
    return d


# ---------------------------------------------------------------- laughing mouth
def fight_mouth_laugh(c):
    """Laid over charN_body: a patch of skin over the smile and an open, laughing mouth."""
    d = Doc(BODY_W, BODY_H, "fight_mouth_laugh_%d" % c["n"])
    skin = c["skin"]
    patch = ellipse(0, 66, 30, 16, skin, None, 0)
    mouth = [path("M-24 56 Q0 60 24 56 Q22 88 0 90 Q-22 88 -24 56Z", "#c9485e", INK, SW * 0.8),
             path("M-12 82 Q0 72 12 82 Q6 89 0 89.5 Q-6 89 -12 82Z", "#ff8fa0", None, 0),
             path("M-18 58 Q0 62 18 58 L16 64 Q0 67 -16 64Z", WHITE, None, 0)]
    d.add(g([patch] + mouth, transform=tr(*HEAD_C)))
    return d


# ---------------------------------------------------------------- pillows
THROWN = [dict(base="#5fd9b8", motif=WHITE), dict(base="#ffa94d", motif="#fff0a8")]


def thrown_pillow(n):
    """A friend's pillow: a small plump pillow with stars (0) or dots (1)."""
    S = 200
    d = Doc(S, S, "fight_pillow_%d" % n)
    p = THROWN[n]
    shape = sew.pillow_path(S / 2, S / 2 - 4, 86, 14, 14)
    d.add(path(shape, d.rad([(0, light(p["base"], 0.4)), (0.7, p["base"]), (1, dark(p["base"], 0.12))], 0.42, 0.38, 0.7),
               INK, SW))
    clip = d.clip(path(shape, WHITE, None, 0))
    motifs = []
    for i, (x, y) in enumerate([(56, 62), (120, 50), (150, 110), (86, 124), (46, 150), (140, 160), (100, 88)]):
        if n == 0:
            motifs.append(poly(star_points(x, y, 13, 6, rot=-90 + 12 * i), p["motif"], None, 0))
        else:
            motifs.append(circle(x, y, 10, p["motif"], None, 0))
    d.add(g(motifs, clip=clip, opacity=0.9))
    d.add(path(sew.pillow_seam_path(S / 2, S / 2 - 4, 74, 12, 10), None, WHITE, SW_SMALL, ' stroke-dasharray="9 7" opacity="0.8"'))
    d.add(gloss(70, 52, 28, 12, -25, 0.5))
    return d


def fight_pillow_plain():
    """The player's pillow before any decorating: plain cream cloth, plump and shiny."""
    P = sew.PILLOW
    d = Doc(P, P, "fight_pillow_plain")
    _, half, pinch, rc = sew.PUFF[3]
    cx, cy = sew.PC, sew.PCY
    d.add(path(sew.pillow_path(cx, cy + 10, half - 4, pinch, rc), INK, None, 0, ' opacity="0.18"'))
    shape = sew.pillow_path(cx, cy, half, pinch, rc)
    d.add(path(shape, d.rad([(0, WHITE), (0.5, CREAM), (0.85, "#f7e3cc"), (1, "#ecd0b4")], 0.42, 0.38, 0.72), INK, SW))
    seam = sew.pillow_seam_path(cx, cy, half - 20, pinch * (half - 20) / half, rc * 0.6)
    d.add(sew.stitches(seam, w=6, dash=16, gap=12, thread="#ffb3cc"))
    d.add(ellipse(0, 0, 130, 60, d.rad([(0, WHITE, 0.7), (1, WHITE, 0)]), None, 0,
                  ' transform="translate(%s %s) rotate(-16)"' % (f(cx - 60), f(cy - 96))))
    return d


def all_docs():
    docs = [fight_fort(), fight_sofa(), fight_bed(), fight_teddy_body(), fight_teddy_eyes(False),
            fight_teddy_eyes(True), fight_teddy_mouth_laugh(), fight_pillow_plain(), thrown_pillow(0), thrown_pillow(1)]
    docs += [fight_mouth_laugh(c) for c in ch.CHARS]
    return [("fight", x) for x in docs]
