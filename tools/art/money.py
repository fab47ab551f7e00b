"""Money scene props: play coins and notes (no real currency), the open purse they go
into (a back and a front layer on one canvas, so that a piece in its mouth peeks out),
the tray the money lies on, the snacks on the counter and the closing flower."""
import math
from svglib import *

# value -> (canvas size, face colour, rim colour)
COINS = {1: (112, "#ffb36b", "#d9782e"), 2: (122, "#cfd8ff", "#8f98d8"), 5: (134, "#ffe07a", "#e3a615")}
# value -> (face colour, detail colour)
NOTES = {10: ("#8fd0ff", "#3d8fd6"), 20: ("#ffa8cb", "#e0588f"), 50: ("#9ceab0", "#36a868")}
NOTE_W, NOTE_H = 236, 128

PURSE_W, PURSE_H = 340, 300
PURSE_MOUTH_Y = 118   # the top edge of the front layer (canvas y)


def money_coin(value):
    size, face, rim = COINS[value]
    d = Doc(size, size, "money_coin_%d" % value)
    c = size / 2
    r = c - 6
    d.add(circle(c, c + 3, r, dark(rim, 0.15), INK, SW))
    d.add(circle(c, c, r, d.lin([(0, light(face, 0.45)), (0.55, face), (1, dark(face, 0.05))]), INK, SW))
    d.add(circle(c, c, r * 0.74, None, rim, SW_SMALL))
    # a ring of little dots just inside the rim
    for k in range(12):
        a = 2 * math.pi * k / 12
        d.add(circle(c + r * 0.87 * math.cos(a), c + r * 0.87 * math.sin(a), 2.6, light(rim, 0.2), None, 0))
    d.add(sticker_text(c, c + size * 0.17, str(value), size * 0.46, WHITE, rim=dark(rim, 0.25), rim_w=size * 0.035))
    d.add(gloss(c - r * 0.36, c - r * 0.5, r * 0.36, r * 0.15, -28, 0.55))
    return d


def money_note(value):
    face, detail = NOTES[value]
    d = Doc(NOTE_W, NOTE_H, "money_note_%d" % value)
    x, y, w, h = 6, 6, NOTE_W - 12, NOTE_H - 14
    d.add(rect(x + 2, y + 6, w, h, 18, dark(face, 0.3), None, 0, ' opacity="0.7"'))
    d.add(rect(x, y, w, h, 18, d.lin([(0, light(face, 0.4)), (1, face)]), INK, SW))
    d.add(rect(x + 12, y + 12, w - 24, h - 24, 10, None, light(detail, 0.25), SW_SMALL))
    # soft waves across the paper
    for k in range(3):
        yy = y + 30 + k * 26
        d.add(path("M%s %s q24 -10 48 0 t48 0 t48 0 t48 0" % (f(x + 26), f(yy)), None, light(face, 0.55), SW_SMALL))
    # the star medallion on the left, the value on the right
    d.add(circle(x + 58, y + h / 2, 36, d.lin([(0, WHITE), (1, light(face, 0.6))]), detail, SW_SMALL))
    d.add(path(rounded_poly_path(star_points(x + 58, y + h / 2 + 3, 28, 13), 5), d.soft(SUN, 0.35), INK, SW_SMALL))
    d.add(sticker_text(x + w - 62, y + h / 2 + 20, str(value), 58, WHITE, rim=dark(detail, 0.2), rim_w=4))
    for cx, cy in ((x + 22, y + 20), (x + w - 22, y + h - 20)):
        d.add(path(sparkle_path(cx, cy, 9), WHITE, None, 0, ' opacity="0.9"'))
    return d


def _purse_front_shape():
    top, bottom = PURSE_MOUTH_Y, PURSE_H - 30
    return ("M34 %s Q170 %s 306 %s L318 %s Q322 %s 290 %s L50 %s Q18 %s 22 %s Z" % (
        f(top), f(top - 16), f(top), f(bottom - 40), f(bottom), f(bottom), f(bottom), f(bottom), f(bottom - 40)))


def money_purse():
    """The back layer: shadow, strap, the back of the purse and its dark inside."""
    d = Doc(PURSE_W, PURSE_H, "money_purse")
    d.add(shadow(d, 170, PURSE_H - 22, 150, 16))
    strap = "M86 %s C86 6 254 6 254 %s" % (f(PURSE_MOUTH_Y - 6), f(PURSE_MOUTH_Y - 6))
    d.add(path(strap, None, INK, 16 + 2 * SW) + path(strap, None, "#ff8fb8", 16))
    d.add(path("M40 %s Q170 %s 300 %s L306 %s Q170 %s 34 %s Z" % (
        f(PURSE_MOUTH_Y + 4), f(PURSE_MOUTH_Y - 46), f(PURSE_MOUTH_Y + 4), f(PURSE_MOUTH_Y + 16),
        f(PURSE_MOUTH_Y - 2), f(PURSE_MOUTH_Y + 16)), d.soft("#ff6fa3", 0.25), INK, SW))
    d.add(ellipse(170, PURSE_MOUTH_Y - 4, 124, 20, "#a8456f", INK, SW_SMALL))
    return d


def money_purse_front():
    """The front layer, drawn over the pieces in the purse's mouth."""
    d = Doc(PURSE_W, PURSE_H, "money_purse_front")
    body = _purse_front_shape()
    d.add(path(body, d.lin([(0, "#ffa0c6"), (0.6, "#ff7fb0"), (1, "#f0669c")]), INK, SW))
    d.add(path("M52 %s Q170 %s 288 %s" % (f(PURSE_MOUTH_Y + 22), f(PURSE_MOUTH_Y + 8), f(PURSE_MOUTH_Y + 22)),
               None, "#ffd0e3", SW_SMALL, ' stroke-dasharray="10 12"'))
    # a heart patch and the clasp
    d.add(path(heart_path(170, 196, 30), d.soft(SUN, 0.35), INK, SW_SMALL))
    for cx in (154, 186):
        d.add(circle(cx, PURSE_MOUTH_Y - 8, 13, d.soft(SUN, 0.4), INK, SW_SMALL))
    d.add(gloss(86, PURSE_MOUTH_Y + 44, 34, 12, -18, 0.4))
    return d


def money_tray():
    """A low wooden tray lined with green felt, seen from the front."""
    d = Doc(480, 160, "money_tray")
    d.add(shadow(d, 240, 142, 224, 14))
    d.add(rect(30, 62, 420, 34, 17, d.lin([(0, "#4fae7c"), (1, "#2f8a5e")]), INK, SW))
    d.add(rect(18, 84, 444, 54, 22, d.soft(WOOD, 0.3), INK, SW))
    d.add(rect(40, 94, 400, 8, 4, light(WOOD, 0.45), None, 0, ' opacity="0.7"'))
    for x in (120, 240, 360):
        d.add(circle(x, 118, 7, WOOD_DARK, None, 0, ' opacity="0.55"'))
    return d


def money_popcorn():
    d = Doc(170, 220, "money_popcorn")
    d.add(shadow(d, 85, 206, 66, 10))
    for x, y, r in ((52, 62, 26), (84, 44, 30), (118, 60, 27), (66, 84, 24), (104, 84, 26), (86, 70, 22)):
        d.add(path(scallop_circle(x, y, r, 7, 0.14), d.lin([(0, WHITE), (1, "#fff0c0")]), INK, SW_SMALL))
    bucket = "M26 92 L144 92 L126 200 Q85 208 44 200 Z"
    stripes = [rect(x, 80, 20, 140, 0, RED, None, 0) for x in (40, 80, 120)]
    d.add(path(bucket, WHITE, INK, SW))
    d.add(g(stripes, clip=d.clip(path(bucket, WHITE, None, 0))))
    d.add(path(bucket, None, INK, SW))
    d.add(rect(20, 86, 130, 20, 10, d.soft(SUN, 0.3), INK, SW_SMALL))
    return d


def money_juice():
    d = Doc(130, 200, "money_juice")
    d.add(shadow(d, 62, 188, 50, 9))
    d.add(line([(84, 44), (94, 12), (110, 8)], INK, 10 + 2 * SW_SMALL) + line([(84, 44), (94, 12), (110, 8)], SKY, 10))
    d.add(rect(22, 40, 82, 142, 14, d.soft(ORANGE, 0.3), INK, SW))
    d.add(circle(63, 112, 26, d.soft(SUN, 0.3), INK, SW_SMALL))
    d.add(path("M63 88 q10 -14 22 -10 q-6 12 -22 10Z", LEAF, INK, SW_SMALL))
    d.add(rect(32, 50, 10, 120, 5, WHITE, None, 0, ' opacity="0.35"'))
    return d


def money_flower():
    d = Doc(64, 64, "money_flower")
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        d.add(circle(32 + 16 * math.cos(a), 32 + 16 * math.sin(a), 13, d.lin([(0, "#ffd0e3"), (1, ROSE)]), INK, SW_SMALL))
    d.add(circle(32, 32, 11, d.soft(SUN, 0.3), INK, SW_SMALL))
    return d


def all_docs():
    docs = [money_coin(v) for v in sorted(COINS)] + [money_note(v) for v in sorted(NOTES)]
    docs += [money_purse(), money_purse_front(), money_tray(), money_popcorn(), money_juice(), money_flower()]
    return [("money", x) for x in docs]
