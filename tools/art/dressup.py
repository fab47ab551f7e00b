"""Dress-up, make-up and room props.

Clothes and make-up are layers of the 400 x 640 body canvas (docs/art-style.md,
"Characters"): `dress_<part>_<n>` is what the model wears, `dress_<part>_<n>_icon`
the same drawing zoomed onto a 200 x 200 tile for the prop panel. Make-up pieces
(`mkup_...`) work the same way. Room props (`decor_...`) are drawn at the size their
prop button shows them times the button ratio of their part (see docs/scenes.md,
"Dressup, Makeup, Decor"), and are stretched to their place in the room.
"""
import math
from svglib import *

BODY_W, BODY_H = 400, 640
ICON = 200

# ---------------------------------------------------------------- patterns
# colour, pattern, motif colour
SWATCHES = [
    ("#ff9cc4", "dots", WHITE),
    ("#8fd0ff", "stars", "#ffe04d"),
    ("#c59bff", "moons", "#fff3b0"),
    ("#7fe0c0", "hearts", "#ff6fa3"),
    ("#ffd84f", "stripes", WHITE),
    ("#ff8a65", "dots", "#ffe9a8"),
    ("#5b8cff", "clouds", WHITE),
    ("#ff6fa3", "hearts", WHITE),
    ("#43c98a", "stars", WHITE),
    ("#ffa94d", "checks", "#fff3d6"),
    ("#b9e0ff", "moons", "#5b8cff"),
]


def motif_layer(d, kind, col, x0, y0, x1, y1, step=34):
    out = []
    if kind == "stripes":
        for x in range(int(x0) - 200, int(x1) + 200, step):
            out.append(poly([(x, y0 - 10), (x + 12, y0 - 10), (x + 12 + (y1 - y0) * 0.5, y1 + 10),
                             (x + (y1 - y0) * 0.5, y1 + 10)], col, None, 0, ' opacity="0.8"'))
        return "".join(out)
    if kind == "checks":
        for x in range(int(x0), int(x1) + step, step):
            out.append(rect(x, y0 - 10, step / 2, y1 - y0 + 20, 0, col, None, 0, ' opacity="0.45"'))
        for y in range(int(y0), int(y1) + step, step):
            out.append(rect(x0 - 10, y, x1 - x0 + 20, step / 2, 0, col, None, 0, ' opacity="0.45"'))
        return "".join(out)
    row = 0
    y = y0 + step / 2
    while y < y1 + step:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1 + step:
            if kind == "dots":
                out.append(circle(x, y, 5.5, col, None, 0))
            elif kind == "stars":
                out.append(path(rounded_poly_path(star_points(x, y, 9, 4.2), 1.5), col, None, 0))
            elif kind == "hearts":
                out.append(path(heart_path(x, y, 6.5), col, None, 0))
            elif kind == "moons":
                out.append(path("M%s %s a9 9 0 1 0 8 12 a7 7 0 1 1 -8 -12Z" % (f(x - 2), f(y - 8)), col, None, 0))
            elif kind == "clouds":
                out.append(path(cloud_path(x, y, 22, 12), col, None, 0, ' opacity="0.9"'))
            x += step
        y += step * 0.86
        row += 1
    return "".join(out)


def garment(d, shape_d, sw_col, kind, motif, box):
    """A filled, patterned, outlined garment from one path."""
    fill = d.soft(sw_col, 0.3)
    clip = d.clip(path(shape_d, WHITE, None, 0))
    x0, y0, x1, y1 = box
    return (path(shape_d, fill, INK, 2 * SW) + path(shape_d, fill, None, 0) +
            g(motif_layer(d, kind, motif, x0, y0, x1, y1), clip=clip) +
            path(shape_d, None, INK, SW))


# ---------------------------------------------------------------- dress parts (body canvas)
def top_shape(long_sleeves):
    hand_y = 418 if long_sleeves else 372
    hx = 122 if long_sleeves else 134
    # torso with sleeves along the arms
    return ("M152 300 Q166 288 184 290 Q200 302 216 290 Q234 288 248 300 "
            "L%s %s Q%s %s %s %s L252 352 L254 428 Q254 438 244 438 L156 438 Q146 438 146 428 L148 352 "
            "L%s %s Q%s %s %s %s Z" % (
                f(400 - hx + 6), f(hand_y - 6), f(400 - hx + 24), f(hand_y + 6), f(400 - hx - 10), f(hand_y + 12),
                f(hx + 10), f(hand_y + 12), f(hx - 24), f(hand_y + 6), f(hx - 6), f(hand_y - 6)))


def dress_top(d, n):
    col, kind, motif = SWATCHES[n % len(SWATCHES)]
    long_s = n % 2 == 0
    out = [garment(d, top_shape(long_s), col, kind, motif, (100, 280, 300, 440))]
    # collar and buttons
    out.append(path("M176 294 Q186 316 200 306 Q214 316 224 294", light(col, 0.55), INK, SW_SMALL))
    if n % 3 != 2:
        for y in (334, 366, 398):
            out.append(circle(200, y, 5, WHITE, INK, SW_SMALL))
    else:
        out.append(path(heart_path(200, 360, 16), light(col, 0.6), INK, SW_SMALL))
    if n % 4 == 1:
        out.append(rect(214, 380, 26, 24, 8, light(col, 0.45), INK, SW_SMALL))
    hy = 418 if long_s else 372
    hx = 122 if long_s else 134
    out.append(line([(hx - 8, hy + 4), (hx + 12, hy + 12)], light(col, 0.6), SW_SMALL))
    out.append(line([(400 - hx + 8, hy + 4), (400 - hx - 12, hy + 12)], light(col, 0.6), SW_SMALL))
    return "".join(out)


def dress_bottom(d, n):
    col, kind, motif = SWATCHES[(n + 3) % len(SWATCHES)]
    shorts = n % 3 == 2
    hem = 486 if shorts else 584
    shape = ("M146 404 L254 404 Q262 470 254 %s Q244 %s 232 %s L210 %s Q204 %s 200 448 "
             "Q196 %s 190 %s L168 %s Q156 %s 146 %s Q138 470 146 404Z" % (
                 f(hem), f(hem + 6), f(hem + 6), f(hem + 6), f(hem - 20),
                 f(hem - 20), f(hem + 6), f(hem + 6), f(hem + 6), f(hem)))
    out = [garment(d, shape, col, kind, motif, (130, 400, 270, 600))]
    out.append(rect(146, 404, 108, 16, 8, light(col, 0.5), INK, SW_SMALL))
    cuff = light(col, 0.55)
    out.append(rect(148, hem - 10, 44, 14, 6, cuff, INK, SW_SMALL))
    out.append(rect(208, hem - 10, 44, 14, 6, cuff, INK, SW_SMALL))
    if n % 4 == 3:
        out.append(path("M192 420 q8 10 16 0", None, INK, SW_SMALL))
    return "".join(out)


def dress_gown(d, n):
    """Nightgowns (even) and onesies (odd)."""
    palette = [("#ffb3d1", "hearts", WHITE), ("#a9d8ff", "stars", "#ffe04d"), ("#d8c2ff", "moons", "#fff3b0"),
               ("#9fe8cf", "dots", WHITE), ("#ffe08a", "clouds", WHITE), ("#ffc2a8", "dots", "#ff6fa3"),
               ("#c4b0ff", "stars", WHITE), ("#ffd0e6", "stripes", WHITE)]
    col, kind, motif = palette[n % len(palette)]
    out = []
    if n % 2 == 0:
        shape = ("M154 300 Q168 288 184 290 Q200 304 216 290 Q232 288 246 300 L268 340 Q276 356 262 360 L252 356 "
                 "L288 520 Q292 546 266 548 L134 548 Q108 546 112 520 L148 356 L138 360 Q124 356 132 340Z")
        out.append(garment(d, shape, col, kind, motif, (100, 280, 300, 560)))
        out.append(path("M124 520 Q200 540 276 520", None, light(col, 0.6), SW_SMALL))
        out.append(path("M156 360 Q200 376 244 360", None, INK, SW_SMALL))
        out.append(path(heart_path(200, 330, 10), PINK if col != "#ffb3d1" else "#ff5f6d", INK, SW_SMALL))
        for x in (150, 250):
            out.append(circle(x, 316, 9, light(col, 0.5), INK, SW_SMALL))
    else:
        shape = ("M152 300 Q166 288 184 290 Q200 304 216 290 Q234 288 248 300 L280 410 Q288 428 270 432 L258 412 "
                 "L258 584 Q258 596 244 596 L214 596 Q204 596 204 584 L200 470 L196 584 Q196 596 186 596 L156 596 "
                 "Q142 596 142 584 L142 412 L130 432 Q112 428 120 410Z")
        out.append(garment(d, shape, col, kind, motif, (100, 280, 300, 600)))
        out.append(ellipse(200, 390, 30, 40, light(col, 0.6), INK, SW_SMALL))
        out.append(line([(200, 306), (200, 350)], INK, SW_SMALL))
        for y in (316, 336):
            out.append(circle(200, y, 4, WHITE, INK, SW_SMALL))
        # a round tail peeking out at the hip
        out.append(path(scallop_circle(262, 468, 14, 7, 0.15), WHITE, INK, SW_SMALL))
    return "".join(out)


def dress_shoes(d, n):
    cols = [PINK, SKY, LILAC, MINT, SUN, CORAL]
    col = cols[n % len(cols)]
    out = []
    for cx in (168, 232):
        out.append(path("M%s 604 Q%s 578 %s 578 Q%s 578 %s 604 Q%s 616 %s 616 Q%s 616 %s 604Z" % (
            f(cx - 36), f(cx - 34), f(cx), f(cx + 34), f(cx + 36), f(cx + 34), f(cx), f(cx - 34), f(cx - 36)),
            d.soft(col, 0.3), INK, SW))
        out.append(path("M%s 596 Q%s 586 %s 596" % (f(cx - 24), f(cx), f(cx + 24)), None, light(col, 0.55), SW_SMALL))
        kind = n % 6
        if kind == 0:      # bunny ears
            for dx in (-10, 10):
                out.append(ellipse(cx + dx, 570, 7, 16, WHITE, INK, SW_SMALL))
                out.append(ellipse(cx + dx, 572, 3, 10, "#ffc4da", None, 0))
        elif kind == 1:    # pompom
            out.append(path(scallop_circle(cx, 584, 12, 8, 0.18), WHITE, INK, SW_SMALL))
        elif kind == 2:    # bow
            out.append(path("M%s 586 l-14 -8 v16z M%s 586 l14 -8 v16z" % (f(cx), f(cx)), ROSE, INK, SW_SMALL))
            out.append(circle(cx, 586, 5, PINK, INK, SW_SMALL))
        elif kind == 3:    # star
            out.append(path(rounded_poly_path(star_points(cx, 588, 13, 6), 2), SUN, INK, SW_SMALL))
        elif kind == 4:    # bear face
            out.append(circle(cx, 588, 12, "#d9a066", INK, SW_SMALL))
            for dx in (-9, 9):
                out.append(circle(cx + dx, 578, 5, "#d9a066", INK, SW_SMALL))
            out.append(circle(cx, 591, 3, INK, None, 0))
        else:              # heart
            out.append(path(heart_path(cx, 588, 10), RED, INK, SW_SMALL))
    return "".join(out)


def dress_hair(d, n):
    """Hair accessories: bows, headbands, sleep masks, a crown, a tiara, night caps, ears."""
    kind = n % 11
    out = []
    cols = [PINK, SKY, VIOLET, MINT, CORAL, SUN]
    col = cols[n % len(cols)]
    if kind in (0, 1, 2):                                   # bows
        cx, cy = 282, 78
        out.append(path("M%s %s L%s %s Q%s %s %s %s Z" % (f(cx), f(cy), f(cx - 44), f(cy - 30), f(cx - 56), f(cy),
                                                          f(cx - 44), f(cy + 30)), d.soft(col, 0.3), INK, SW))
        out.append(path("M%s %s L%s %s Q%s %s %s %s Z" % (f(cx), f(cy), f(cx + 44), f(cy - 30), f(cx + 56), f(cy),
                                                          f(cx + 44), f(cy + 30)), d.soft(col, 0.3), INK, SW))
        out.append(circle(cx, cy, 13, dark(col, 0.1), INK, SW))
        for dx, dy in ((-34, -8), (-30, 12), (34, -8), (30, 12)):
            out.append(circle(cx + dx, cy + dy, 4.5, WHITE, None, 0, ' opacity="0.9"'))
    elif kind in (3, 4):                                    # headbands
        out.append(path("M90 150 Q96 52 200 46 Q304 52 310 150", None, INK, 30))
        out.append(path("M90 150 Q96 52 200 46 Q304 52 310 150", None, col, 18))
        if kind == 3:
            for x, y in ((140, 72), (200, 56), (260, 72)):
                out.append(path(scallop_circle(x, y, 15, 5, 0.3), WHITE, INK, SW_SMALL))
                out.append(circle(x, y, 5, SUN, None, 0))
        else:
            for dx in (-62, 62):                            # cat ears
                out.append(path("M%s 78 L%s 18 L%s 70Z" % (f(200 + dx - 26), f(200 + dx), f(200 + dx + 26)),
                                d.soft(col, 0.3), INK, SW))
                out.append(path("M%s 70 L%s 36 L%s 66Z" % (f(200 + dx - 12), f(200 + dx), f(200 + dx + 12)),
                                "#ffc4da", None, 0))
    elif kind in (5, 6):                                    # sleep masks, pushed up on the forehead
        out.append(path("M96 118 Q96 84 150 86 Q200 96 250 86 Q304 84 304 118 Q304 146 252 144 "
                        "Q200 132 148 144 Q96 146 96 118Z", d.soft(col, 0.3), INK, SW))
        for cx in (150, 250):
            out.append(path("M%s 116 Q%s 128 %s 116" % (f(cx - 22), f(cx), f(cx + 22)), None, INK, SW_SMALL))
            for k in (-14, 0, 14):
                out.append(line([(cx + k, 124), (cx + k * 1.2, 132)], INK, SW_SMALL))
        out.append(path(rounded_poly_path(star_points(200, 108, 14, 6), 2), SUN, INK, SW_SMALL))
    elif kind == 7:                                         # flower crown
        out.append(path("M92 110 Q110 56 200 50 Q290 56 308 110", None, LEAF, 10))
        for i, a in enumerate(range(0, 9)):
            t = a / 8.0
            x = 96 + 208 * t
            y = 108 - math.sin(t * math.pi) * 56
            c2 = [PINK, SUN, LILAC][i % 3]
            out.append(path(scallop_circle(x, y, 15, 5, 0.32), c2, INK, SW_SMALL))
            out.append(circle(x, y, 5, WHITE, None, 0))
    elif kind == 8:                                         # tiara
        pts_ = [(130, 76), (150, 40), (170, 68), (200, 22), (230, 68), (250, 40), (270, 76)]
        out.append(path(rounded_poly_path(pts_ + [(268, 88), (132, 88)], 6), d.soft(SUN, 0.35), INK, SW))
        for x, y, c2 in ((200, 56, PINK), (150, 66, SKY), (250, 66, MINT)):
            out.append(circle(x, y, 8, c2, INK, SW_SMALL))
    else:                                                   # night caps
        c2 = SKY if kind == 9 else PINK
        out.append(path("M100 112 Q120 24 214 26 Q282 30 330 88 Q344 108 330 120 Q300 90 262 70 "
                        "Q300 110 306 116 L100 116Z", d.soft(c2, 0.3), INK, SW))
        out.append(motif_layer(d, "stars" if kind == 9 else "hearts", WHITE, 110, 36, 300, 108, 30))
        out.append(rect(92, 100, 216, 28, 14, WHITE, INK, SW))
        out.append(path(scallop_circle(336, 124, 18, 8, 0.18), WHITE, INK, SW_SMALL))
    return "".join(out)


def dress_necklace(d, n):
    cols = [PINK, SKY, SUN, LILAC, MINT, RED]
    col = cols[n % len(cols)]
    out = [path("M172 298 Q200 340 228 298", None, INK, 8), path("M172 298 Q200 340 228 298", None, WHITE, 4)]
    for i in range(7):
        t = i / 6.0
        x = 172 + 56 * t
        y = 298 + 4 * (1 - (2 * t - 1) ** 2) * 9.5
        out.append(circle(x, y, 4.5, light(col, 0.3), INK, 2.5))
    kind = n % 6
    cy = 342
    if kind == 0:
        out.append(path(heart_path(200, cy, 13), col, INK, SW_SMALL))
    elif kind == 1:
        out.append(path(rounded_poly_path(star_points(200, cy, 15, 7), 2), SUN, INK, SW_SMALL))
    elif kind == 2:
        out.append(path("M196 328 a14 14 0 1 0 12 20 a11 11 0 1 1 -12 -20Z", "#fff3b0", INK, SW_SMALL))
    elif kind == 3:
        out.append(path(scallop_circle(200, cy, 14, 5, 0.3), col, INK, SW_SMALL))
        out.append(circle(200, cy, 5, SUN, None, 0))
    elif kind == 4:
        out.append(circle(200, cy, 12, WHITE, INK, SW_SMALL))
        out.append(gloss(196, cy - 4, 5, 3, -30, 0.9))
    else:
        out.append(path("M186 332 L214 332 L200 356Z", col, INK, SW_SMALL))
    return "".join(out)


def dress_cuddly(d, n):
    """A cuddly toy held at the right hand (286, 446)."""
    kinds = [("#c98a5a", "bear"), ("#ffc4da", "bunny"), ("#c9c0cf", "cat"), (WHITE, "panda"), ("#ffe04d", "duck"),
             ("#c59bff", "star")]
    col, kind = kinds[n % len(kinds)]
    cx, cy = 312, 452
    out = [shadow(d, cx, 520, 46, 8, 0.12)]
    if kind == "star":
        out.append(path(rounded_poly_path(star_points(cx, cy, 52, 26), 10), d.soft(col, 0.3), INK, SW))
        out.append(circle(cx - 10, cy - 4, 4, INK, None, 0))
        out.append(circle(cx + 10, cy - 4, 4, INK, None, 0))
        out.append(path("M%s %s q10 8 20 0" % (f(cx - 10), f(cy + 8)), None, INK, SW_SMALL))
        return "".join(out)
    out.append(ellipse(cx, cy + 36, 30, 32, d.soft(col, 0.3), INK, SW))
    if kind == "bunny":
        for dx in (-12, 12):
            out.append(ellipse(cx + dx, cy - 44, 9, 24, d.soft(col, 0.3), INK, SW))
    elif kind in ("bear", "panda"):
        ear = INK_SOFT if kind == "panda" else col
        for dx in (-22, 22):
            out.append(circle(cx + dx, cy - 22, 11, ear, INK, SW))
    elif kind == "cat":
        for dx in (-18, 18):
            out.append(path("M%s %s L%s %s L%s %s Z" % (f(cx + dx - 12), f(cy - 14), f(cx + dx), f(cy - 40),
                                                        f(cx + dx + 12), f(cy - 14)), col, INK, SW))
    out.append(circle(cx, cy, 30, d.soft(col, 0.3), INK, SW))
    if kind == "panda":
        for dx in (-11, 11):
            out.append(ellipse(cx + dx, cy - 2, 7, 9, INK_SOFT, None, 0))
    for dx in (-10, 10):
        out.append(circle(cx + dx, cy - 2, 3.5, INK, None, 0))
    if kind == "duck":
        out.append(ellipse(cx, cy + 10, 13, 7, ORANGE, INK, SW_SMALL))
    else:
        out.append(ellipse(cx, cy + 8, 9, 6, light(col, 0.5), None, 0))
        out.append(circle(cx, cy + 6, 3, INK, None, 0))
    out.append(circle(cx - 18, cy + 8, 5, CHEEK, None, 0, ' opacity="0.55"'))
    out.append(circle(cx + 18, cy + 8, 5, CHEEK, None, 0, ' opacity="0.55"'))
    return "".join(out)


DRESS_PARTS = [
    # part, count, drawer, icon box (body coordinates)
    ("hair", 11, dress_hair, None),
    ("shoes", 6, dress_shoes, (120, 548, 280, 628)),
    ("cuddly", 6, dress_cuddly, (240, 380, 380, 530)),
    ("necklace", 6, dress_necklace, (160, 290, 240, 362)),
    ("top", 8, dress_top, (100, 282, 300, 442)),
    ("bottom", 8, dress_bottom, (126, 396, 274, 600)),
    ("gown", 8, dress_gown, (100, 282, 300, 604)),
]


def hair_box(n):
    kind = n % 11
    if kind <= 2:
        return (218, 40, 346, 116)
    if kind <= 4:
        return (80, 10, 320, 160)
    if kind <= 6:
        return (88, 78, 312, 152)
    if kind == 7:
        return (76, 30, 324, 128)
    if kind == 8:
        return (122, 16, 278, 96)
    return (84, 20, 358, 146)


def layer_doc(name, drawer, n):
    d = Doc(BODY_W, BODY_H, name)
    d.add(drawer(d, n))
    return d


def tile(d, col):
    """The candy tile a prop icon sits on."""
    return (rect(10, 16, 180, 180, 40, INK, None, 0, ' opacity="0.14"') +
            rect(8, 8, 184, 180, 40, d.lin([(0, WHITE), (1, light(col, 0.7))]), INK, SW) +
            rect(8, 8, 184, 180, 40, None, light(col, 0.35), 3, ' transform="translate(0 0)"'))


def icon_doc(name, drawer, n, box, col=LILAC, pad=26):
    d = Doc(ICON, ICON, name)
    d.add(tile(d, col))
    x0, y0, x1, y1 = box
    s = min((ICON - 2 * pad) / (x1 - x0), (ICON - 2 * pad) / (y1 - y0))
    tx = ICON / 2 - s * (x0 + x1) / 2
    ty = ICON / 2 - s * (y0 + y1) / 2
    d.add(g(drawer(d, n), transform="translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))))
    return d


def empty_doc():
    return Doc(8, 8, "dress_none")


# ---------------------------------------------------------------- make-up (body canvas)
LIP_COLS = ["#ff5f6d", "#ff6fa3", "#ff8a65", "#c23b6b", "#ff8fb8", "#b06bff", "#e8477a", "#ffa0a0"]
BLUSH_COLS = ["#ff8fa3", "#ffa07a", "#ff6f91", "#f7a1c4", "#c59bff", "#ffb26b", "#ff7aa8", "#ffc0cb"]
SHADOW_COLS = ["#9b6bff", "#4fb3ff", "#43c98a", "#ff6fa3", "#ffd23f", "#2ec4c6", "#ff8a65", "#c59bff"]


def mk_lips(d, n):
    col = LIP_COLS[n % 8]
    out = [path("M178 236 Q190 228 200 234 Q210 228 222 236 Q212 252 200 252 Q188 252 178 236Z", col, INK, SW_SMALL)]
    out.append(ellipse(194, 238, 5, 2.5, WHITE, None, 0, ' opacity="0.6"'))
    if n % 4 == 3:
        out.append(path(sparkle_path(224, 228, 7), WHITE, None, 0))
    return "".join(out)


def mk_blush(d, n):
    col = BLUSH_COLS[n % 8]
    out = []
    for cx in (124, 276):
        fill = d.rad([(0, col, 0.85), (0.7, col, 0.45), (1, col, 0)])
        if n % 4 == 2:
            out.append(path(heart_path(cx, 224, 15), col, None, 0, ' opacity="0.75"'))
        else:
            out.append(ellipse(cx, 226, 26, 17, fill, None, 0))
        if n % 4 == 3:
            for dx, dy in ((-10, -4), (8, 4), (0, -10)):
                out.append(path(sparkle_path(cx + dx, 226 + dy, 5), WHITE, None, 0))
    return "".join(out)


def mk_shadow(d, n):
    col = SHADOW_COLS[n % 8]
    out = []
    for cx in (152, 248):
        out.append(path("M%s 172 Q%s 146 %s 172 Q%s 160 %s 172Z" % (f(cx - 24), f(cx), f(cx + 24), f(cx), f(cx - 24)),
                        d.lin([(0, light(col, 0.1), 0.95), (1, light(col, 0.5), 0.6)]), None, 0))
        if n % 2 == 1:
            out.append(path(sparkle_path(cx + 16, 156, 5), WHITE, None, 0))
    return "".join(out)


def mk_sticker(d, n):
    x, y = 290, 262
    kind = n % 8
    if kind == 0:
        s = path(rounded_poly_path(star_points(x, y, 17, 8), 2), SUN, INK, SW_SMALL)
    elif kind == 1:
        s = path(heart_path(x, y, 14), PINK, INK, SW_SMALL)
    elif kind == 2:
        s = "".join(path("M%s %s a%s %s 0 0 1 %s 0" % (f(x - r), f(y + 6), f(r), f(r), f(2 * r)), None, c2, 5)
                    for r, c2 in ((20, RED), (15, SUN), (10, SKY)))
    elif kind == 3:
        s = (ellipse(x - 9, y - 5, 10, 12, LILAC, INK, SW_SMALL) + ellipse(x + 9, y - 5, 10, 12, LILAC, INK, SW_SMALL) +
             ellipse(x - 7, y + 9, 7, 8, ROSE, INK, SW_SMALL) + ellipse(x + 7, y + 9, 7, 8, ROSE, INK, SW_SMALL) +
             line([(x, y - 12), (x, y + 14)], INK, SW_SMALL))
    elif kind == 4:
        s = path(scallop_circle(x, y, 15, 5, 0.32), CORAL, INK, SW_SMALL) + circle(x, y, 5, SUN, None, 0)
    elif kind == 5:
        s = path("M%s %s a17 17 0 1 0 14 24 a13 13 0 1 1 -14 -24Z" % (f(x - 4), f(y - 16)), SUN, INK, SW_SMALL)
    elif kind == 6:
        s = "".join(path(sparkle_path(x + dx, y + dy, r), c2, INK, 2.5)
                    for dx, dy, r, c2 in ((0, 0, 14, WHITE), (14, -14, 8, SKY), (-12, 12, 7, PINK)))
    else:
        s = circle(x, y, 12, MINT, INK, SW_SMALL) + circle(x - 4, y - 4, 4, WHITE, None, 0)
    return s


def mk_clip(d, n):
    x, y = 124, 96
    kind = n % 8
    col = [PINK, SKY, SUN, MINT, LILAC, CORAL, RED, TEAL][n % 8]
    out = [rect(x - 30, y - 6, 60, 12, 6, light(col, 0.5), INK, SW_SMALL)]
    if kind in (0, 4):
        out.append(path(rounded_poly_path(star_points(x, y, 20, 9), 3), col, INK, SW_SMALL))
    elif kind in (1, 5):
        out.append(path(heart_path(x, y, 17), col, INK, SW_SMALL))
    elif kind in (2, 6):
        out.append(path("M%s %s l-22 -14 v28z M%s %s l22 -14 v28z" % (f(x), f(y), f(x), f(y)), col, INK, SW_SMALL))
        out.append(circle(x, y, 7, dark(col, 0.1), INK, SW_SMALL))
    else:
        out.append(path(scallop_circle(x, y, 18, 5, 0.32), col, INK, SW_SMALL))
        out.append(circle(x, y, 6, WHITE, None, 0))
    return "".join(out)


def mk_glasses(d, n):
    col = [PINK, SKY, SUN, MINT, VIOLET, RED, ORANGE, TEAL][n % 8]
    kind = n % 4
    out = [line([(176, 186), (224, 186)], INK, 10), line([(176, 186), (224, 186)], col, 5)]
    for cx in (152, 248):
        if kind == 0:
            lens = circle(cx, 188, 30, "#dff1ff", None, 0, ' opacity="0.45"')
            rim = circle(cx, 188, 30, None, INK, 12) + circle(cx, 188, 30, None, col, 7)
        elif kind == 1:
            hp = heart_path(cx, 186, 28)
            lens = path(hp, "#ffd1e2", None, 0, ' opacity="0.5"')
            rim = path(hp, None, INK, 12) + path(hp, None, col, 7)
        elif kind == 2:
            sp = rounded_poly_path(star_points(cx, 190, 36, 18), 5)
            lens = path(sp, "#fff3b0", None, 0, ' opacity="0.5"')
            rim = path(sp, None, INK, 12) + path(sp, None, col, 7)
        else:
            lens = rect(cx - 30, 166, 60, 44, 14, "#c4f0de", None, 0, ' opacity="0.45"')
            rim = rect(cx - 30, 166, 60, 44, 14, None, INK, 12) + rect(cx - 30, 166, 60, 44, 14, None, col, 7)
        out += [lens, rim, gloss(cx - 10, 176, 8, 4, -25, 0.7)]
    for x0, x1 in ((122, 92), (278, 308)):
        out.append(line([(x0, 182), (x1, 176)], INK, 10))
        out.append(line([(x0, 182), (x1, 176)], col, 5))
    return "".join(out)


def mk_glitter(d, n):
    cols = [[WHITE, SUN], [PINK, WHITE], [SKY, WHITE], [LILAC, SUN], [MINT, WHITE], [SUN, ORANGE], [ROSE, LILAC],
            [TEAL, SKY]][n % 8]
    out = []
    spots = [(110, 214, 7), (130, 240, 5), (100, 240, 4), (290, 214, 7), (270, 240, 5), (300, 242, 4),
             (200, 120, 8), (184, 132, 4), (216, 132, 4)]
    for i, (x, y, r) in enumerate(spots):
        c2 = cols[i % 2]
        if n % 2 == 0:
            out.append(path(sparkle_path(x, y, r * 1.6), c2, INK, 2))
        else:
            out.append(path(rounded_poly_path(star_points(x, y, r * 1.4, r * 0.65), 1.2), c2, INK, 2))
    return "".join(out)


# icons of the make-up pieces: the tool or the piece itself
def mk_lips_icon(d, n):
    col = LIP_COLS[n % 8]
    return (shadow(d, 100, 170, 40, 8) +
            rect(72, 104, 56, 62, 10, d.soft("#c59bff", 0.35), INK, SW) +
            rect(78, 90, 44, 20, 6, d.soft(SUN, 0.3), INK, SW_SMALL) +
            path("M82 92 L82 52 Q82 30 118 26 L118 92Z", d.soft(col, 0.25), INK, SW) +
            gloss(92, 60, 5, 16, 0, 0.5))


def mk_blush_icon(d, n):
    col = BLUSH_COLS[n % 8]
    return (shadow(d, 100, 160, 56, 10) + circle(100, 104, 58, d.soft("#ffd0e6", 0.3), INK, SW) +
            circle(100, 104, 42, d.rad([(0, light(col, 0.3)), (1, col)]), INK, SW_SMALL) +
            gloss(84, 88, 14, 7, -25, 0.5))


def mk_shadow_icon(d, n):
    col = SHADOW_COLS[n % 8]
    return (shadow(d, 100, 162, 60, 10) + rect(36, 62, 128, 88, 24, d.soft(WHITE, 0.1), INK, SW) +
            circle(76, 106, 26, d.soft(col, 0.25), INK, SW_SMALL) +
            circle(124, 106, 26, d.soft(light(col, 0.35), 0.25), INK, SW_SMALL) +
            path(sparkle_path(136, 92, 8), WHITE, None, 0))


def mk_glitter_icon(d, n):
    cols = [[WHITE, SUN], [PINK, WHITE], [SKY, WHITE], [LILAC, SUN], [MINT, WHITE], [SUN, ORANGE], [ROSE, LILAC],
            [TEAL, SKY]][n % 8]
    out = [shadow(d, 100, 168, 50, 9), rect(58, 76, 84, 88, 22, d.lin([(0, light(cols[0], 0.5)), (1, cols[0])]), INK, SW),
           rect(64, 56, 72, 26, 10, d.soft(cols[1] if cols[1] != WHITE else PINK, 0.3), INK, SW_SMALL)]
    for i, (x, y) in enumerate(((80, 104), (104, 120), (120, 98), (88, 140), (116, 146), (100, 94))):
        out.append(circle(x, y, 4, cols[(i + 1) % 2] if cols[(i + 1) % 2] != WHITE else SUN, None, 0))
    out.append(path(sparkle_path(146, 58, 16), WHITE, INK, 3))
    out.append(path(sparkle_path(56, 62, 9), cols[1] if cols[1] != WHITE else SUN, INK, 2.5))
    return "".join(out)


MAKEUP_PARTS = [
    ("lips", mk_lips, mk_lips_icon, ROSE),
    ("blush", mk_blush, mk_blush_icon, PINK),
    ("shadow", mk_shadow, mk_shadow_icon, VIOLET),
    ("sticker", mk_sticker, None, SUN),
    ("clip", mk_clip, None, SKY),
    ("glasses", mk_glasses, None, TEAL),
    ("glitter", mk_glitter, mk_glitter_icon, LILAC),
]
MK_BOX = {"sticker": (262, 234, 318, 290), "clip": (88, 70, 160, 122), "glasses": (88, 150, 312, 226),
          "glitter": (90, 108, 310, 250)}
MK_DRAW = {"sticker": mk_sticker, "clip": mk_clip, "glasses": mk_glasses, "glitter": mk_glitter}


def mk_icon_doc(name, part, n, icon_drawer, col):
    if icon_drawer is None:
        return icon_doc(name, MK_DRAW[part], n, MK_BOX[part], col, 34 if part in ("sticker", "clip") else 20)
    d = Doc(ICON, ICON, name)
    d.add(tile(d, col))
    d.add(icon_drawer(d, n))
    return d


# ---------------------------------------------------------------- room props
def decor_curtains(n):
    cols = [("#ff9cc4", "dots", WHITE), ("#8fd0ff", "stars", "#ffe04d"), ("#c59bff", "moons", "#fff3b0"),
            ("#7fe0c0", "hearts", WHITE)]
    col, kind, motif = cols[n]
    d = Doc(260, 280, "decor_curtains_%d" % n)
    d.add(rect(6, 8, 248, 14, 7, d.soft(WOOD, 0.3), INK, SW_SMALL))
    for side in (0, 1):
        if side == 0:
            sh = "M12 20 L112 20 Q96 120 64 176 Q90 230 100 268 L20 268 Q8 268 10 254 Z"
        else:
            sh = "M248 20 L148 20 Q164 120 196 176 Q170 230 160 268 L240 268 Q252 268 250 254 Z"
        d.add(garment(d, sh, col, kind, motif, (0, 10, 260, 280)))
        x = 64 if side == 0 else 196
        d.add(rect(x - 22, 170, 44, 14, 7, SUN, INK, SW_SMALL))
    for x in (30, 80, 180, 230):
        d.add(circle(x, 16, 6, light(WOOD, 0.3), INK, SW_SMALL))
    return d


def bed_frame(d):
    """The bare bed (the room has it; every bedding covers it exactly)."""
    return (shadow(d, 340, 420, 320, 18) + rect(20, 40, 200, 330, 40, d.soft(WOOD, 0.3), INK, SW) +
            rect(40, 60, 160, 60, 26, light(WOOD, 0.35), None, 0) +
            rect(60, 200, 600, 160, 30, d.soft(WHITE, 0.1), INK, SW) +
            rect(630, 330, 30, 80, 10, d.soft(WOOD_DARK, 0.2), INK, SW) +
            rect(30, 330, 30, 80, 10, d.soft(WOOD_DARK, 0.2), INK, SW))


def decor_bedding(n):
    cols = [("#ff9cc4", "hearts", WHITE), ("#8fd0ff", "clouds", WHITE), ("#c59bff", "stars", "#ffe04d"),
            ("#ffd84f", "dots", WHITE)]
    col, kind, motif = cols[n]
    d = Doc(680, 440, "decor_bedding_%d" % n)
    d.add(bed_frame(d))
    d.add(ellipse(150, 196, 80, 42, d.soft(light(col, 0.55), 0.2), INK, SW))
    sh = "M220 186 Q440 166 650 196 Q676 200 672 226 L664 356 Q660 376 640 376 L240 376 Q214 376 214 352 Z"
    d.add(garment(d, sh, col, kind, motif, (210, 160, 680, 380)))
    d.add(path("M222 222 Q440 204 664 232", None, light(col, 0.6), SW_SMALL))
    d.add(rect(630, 330, 30, 80, 10, d.soft(WOOD_DARK, 0.2), INK, SW))
    d.add(rect(30, 330, 30, 80, 10, d.soft(WOOD_DARK, 0.2), INK, SW))
    return d


def decor_lamp(n):
    cols = [PINK, SKY, SUN, MINT]
    col = cols[n]
    d = Doc(110, 140, "decor_lamp_%d" % n)
    d.add(shadow(d, 55, 132, 36, 6))
    d.add(ellipse(55, 50, 54, 46, d.rad([(0, "#fff6c0", 0.8), (1, "#fff6c0", 0)]), None, 0))
    d.add(rect(50, 70, 10, 50, 5, light(WOOD, 0.2), INK, SW_SMALL))
    d.add(ellipse(55, 124, 30, 9, d.soft(col, 0.3), INK, SW_SMALL))
    kind = n
    if kind == 0:
        d.add(path("M28 72 L40 24 L70 24 L82 72Z", d.soft(col, 0.3), INK, SW_SMALL))
        d.add(motif_layer(d, "dots", WHITE, 36, 30, 76, 68, 14))
    elif kind == 1:
        d.add(path("M24 72 Q55 4 86 72Z", d.soft(col, 0.3), INK, SW_SMALL))
        d.add(path(rounded_poly_path(star_points(55, 52, 10, 5), 1.5), SUN, INK, 2.5))
    elif kind == 2:
        d.add(path("M38 26 a30 30 0 1 0 28 44 a24 24 0 1 1 -28 -44Z", d.soft(col, 0.3), INK, SW_SMALL))
    else:
        d.add(path(scallop_circle(55, 48, 28, 6, 0.25), d.soft(col, 0.3), INK, SW_SMALL))
        d.add(circle(55, 48, 9, WHITE, None, 0))
    return d


def decor_picture(n):
    d = Doc(130, 120, "decor_picture_%d" % n)
    frame = [PINK, SKY, SUN, MINT][n]
    d.add(rect(10, 12, 114, 100, 14, INK, None, 0, ' opacity="0.14"'))
    d.add(rect(6, 6, 118, 104, 14, d.soft(frame, 0.3), INK, SW))
    inner = [("#bfe3ff", "rainbow"), ("#3c3a80", "moon"), ("#dff1ff", "cat"), ("#c4f0de", "flower")][n]
    d.add(rect(20, 20, 90, 76, 8, inner[0], INK, SW_SMALL))
    if inner[1] == "rainbow":
        for r, c2 in ((34, RED), (26, SUN), (18, GREEN), (10, SKY)):
            d.add(path("M%s 84 a%s %s 0 0 1 %s 0" % (f(65 - r), f(r), f(r), f(2 * r)), None, c2, 6))
    elif inner[1] == "moon":
        d.add(path("M60 36 a22 22 0 1 0 20 34 a17 17 0 1 1 -20 -34Z", "#fff3b0", INK, SW_SMALL))
        for x, y in ((36, 36), (92, 44), (86, 82)):
            d.add(path(sparkle_path(x, y, 6), WHITE, None, 0))
    elif inner[1] == "cat":
        d.add(circle(65, 62, 20, "#ffa94d", INK, SW_SMALL))
        for dx in (-12, 12):
            d.add(path("M%s 48 L%s 32 L%s 46Z" % (f(65 + dx - 8), f(65 + dx), f(65 + dx + 8)), "#ffa94d", INK, 3))
        d.add(circle(58, 60, 2.5, INK, None, 0))
        d.add(circle(72, 60, 2.5, INK, None, 0))
    else:
        d.add(line([(65, 90), (65, 60)], GREEN, 5))
        d.add(path(scallop_circle(65, 52, 16, 6, 0.3), PINK, INK, SW_SMALL))
        d.add(circle(65, 52, 6, SUN, None, 0))
    return d


def decor_balloons(n):
    sets = [[PINK, SKY, SUN], [RED, ORANGE, SUN], [VIOLET, LILAC, PINK], [MINT, TEAL, SKY]]
    d = Doc(240, 280, "decor_balloons_%d" % n)
    spots = [(70, 86), (170, 80), (120, 46)]
    for (x, y), c2 in zip(spots, sets[n]):
        d.add(path("M%s %s Q%s %s 120 266" % (f(x), f(y + 52), f(x + 10), f(y + 130)), None, INK_SOFT, 3))
    for (x, y), c2 in zip(spots, sets[n]):
        if n == 2 and (x, y) == (120, 46):
            d.add(path(heart_path(x, y + 4, 42), d.soft(c2, 0.3), INK, SW))
        elif n == 3 and (x, y) == (120, 46):
            d.add(path(rounded_poly_path(star_points(x, y + 6, 50, 24), 8), d.soft(c2, 0.3), INK, SW))
        else:
            d.add(ellipse(x, y, 40, 48, d.soft(c2, 0.3), INK, SW))
        d.add(path("M%s %s l-7 10 h14z" % (f(x), f(y + 46)), c2, INK, SW_SMALL))
        d.add(gloss(x - 14, y - 18, 9, 14, -20, 0.5))
    d.add(path("M108 262 q12 -14 24 0 q-12 14 -24 0Z", PINK, INK, SW_SMALL))
    return d


def decor_rug(n):
    cols = [("#ff9cc4", "hearts", WHITE), ("#8fd0ff", "stars", WHITE), ("#c59bff", "dots", "#fff3b0"),
            ("#7fe0c0", "stripes", WHITE)]
    col, kind, motif = cols[n]
    d = Doc(280, 110, "decor_rug_%d" % n)
    d.add(shadow(d, 140, 66, 134, 40, 0.18))
    if n % 2 == 0:
        d.add(ellipse(140, 56, 130, 46, d.soft(col, 0.2), INK, SW))
        clip = d.clip(ellipse(140, 56, 114, 34, WHITE, None, 0))
        d.add(ellipse(140, 56, 114, 34, light(col, 0.35), INK, SW_SMALL))
        d.add(g(motif_layer(d, kind, motif, 20, 16, 260, 96, 22), clip=clip))
    else:
        d.add(rect(14, 14, 252, 84, 26, d.soft(col, 0.2), INK, SW))
        clip = d.clip(rect(30, 26, 220, 60, 16, WHITE, None, 0))
        d.add(rect(30, 26, 220, 60, 16, light(col, 0.35), INK, SW_SMALL))
        d.add(g(motif_layer(d, kind, motif, 30, 26, 250, 86, 22), clip=clip))
        for x in range(24, 260, 16):
            d.add(line([(x, 98), (x, 106)], INK_SOFT, 3))
    return d


def decor_garland(n):
    d = Doc(1300, 260, "decor_garland_%d" % n)
    d.add(path("M20 40 Q650 170 1280 40", None, INK, 8))
    cols = [[PINK, SUN, SKY, MINT], [RED, WHITE, SKY], [VIOLET, LILAC, PINK], [ORANGE, SUN, LEAF, TEAL]][n]
    k = 0
    for i in range(1, 14):
        t = i / 14.0
        x = 20 + 1260 * t
        y = 40 + (1 - (2 * t - 1) ** 2) * 65
        c2 = cols[k % len(cols)]
        k += 1
        if n == 0:
            d.add(path(rounded_poly_path([(x - 40, y), (x + 40, y), (x, y + 100)], 10), d.soft(c2, 0.3), INK, SW))
        elif n == 1:
            d.add(path(rounded_poly_path(star_points(x, y + 44, 44, 20), 6), d.soft(c2 if c2 != WHITE else SUN, 0.3),
                       INK, SW))
        elif n == 2:
            d.add(path(heart_path(x, y + 44, 36), d.soft(c2, 0.3), INK, SW))
        else:
            d.add(line([(x, y), (x, y + 40)], INK_SOFT, 3))
            d.add(circle(x, y + 70, 30, d.rad([(0, "#fffbe0"), (0.6, light(c2, 0.4)), (1, c2)]), INK, SW))
            d.add(rect(x - 10, y + 30, 20, 14, 4, GREY, INK, SW_SMALL))
    return d


DECOR_PARTS = [("curtains", decor_curtains), ("bedding", decor_bedding), ("lamp", decor_lamp),
               ("picture", decor_picture), ("balloons", decor_balloons), ("rug", decor_rug),
               ("garland", decor_garland)]


# ---------------------------------------------------------------- part buttons and the room
def part_button(name, col, drawer, box):
    """A round candy button (120) with a small picture of the part."""
    d = Doc(120, 120, name)
    d.add(circle(60, 66, 52, dark(col, 0.25), INK, SW))
    d.add(circle(60, 58, 52, d.soft(col, 0.3), INK, SW))
    d.add(circle(60, 58, 40, WHITE, None, 0, ' opacity="0.9"'))
    x0, y0, x1, y1 = box
    s = min(64.0 / (x1 - x0), 64.0 / (y1 - y0))
    inner = d.clip(circle(60, 58, 40, WHITE, None, 0))
    d.add(g(g(drawer(d), transform="translate(%s %s) scale(%s)" % (f(60 - s * (x0 + x1) / 2), f(58 - s * (y0 + y1) / 2),
                                                                   f(s))), clip=inner))
    d.add(gloss(40, 32, 14, 7, -25, 0.45))
    return d


def panel_board(name, w, h, col):
    d = Doc(w, h, name)
    d.add(rect(12, 18, w - 20, h - 24, 44, INK, None, 0, ' opacity="0.16"'))
    d.add(rect(6, 6, w - 16, h - 16, 44, d.soft(col, 0.35), INK, SW))
    d.add(rect(20, 20, w - 44, h - 44, 34, d.lin([(0, PAPER), (1, light(col, 0.75))]), light(col, 0.2), 3))
    return d


def panel_cap(name, w, h, col):
    """An opaque band in the board's rim colour, laid over a list where it leaves its window."""
    d = Doc(w, h, name)
    d.add(rect(0, 0, w, h, 0, d.soft(col, 0.35), None, 0))
    d.add(line([(0, 4), (w, 4)], INK, SW))
    d.add(line([(0, h - 4), (w, h - 4)], INK, SW))
    for x in range(20, w, 40):
        d.add(circle(x, h / 2, 6, WHITE, None, 0, ' opacity="0.7"'))
    return d


def prop_tile(name):
    d = Doc(150, 130, name)
    d.add(tile_shape(d, 150, 130, LILAC))
    return d


def tile_shape(d, w, h, col):
    return (rect(6, 10, w - 10, h - 12, 32, INK, None, 0, ' opacity="0.14"') +
            rect(4, 4, w - 10, h - 12, 32, d.lin([(0, WHITE), (1, light(col, 0.7))]), INK, SW))


def arrow_button(name, col, up):
    d = Doc(110, 110, name)
    d.add(circle(55, 61, 46, dark(col, 0.25), INK, SW))
    d.add(circle(55, 54, 46, d.soft(col, 0.3), INK, SW))
    pts_ = [(55, 30), (82, 62), (64, 62), (64, 80), (46, 80), (46, 62), (28, 62)]
    if not up:
        pts_ = [(x, 108 - y) for x, y in pts_]
    d.add(path(rounded_poly_path(pts_, 4), WHITE, INK, SW_SMALL))
    d.add(gloss(38, 30, 12, 6, -25, 0.45))
    return d


def scroll_track(name, h, col):
    d = Doc(40, h, name)
    d.add(rect(8, 6, 24, h - 12, 12, light(col, 0.6), INK, SW_SMALL))
    return d


def scroll_handle(name, col):
    d = Doc(40, 110, name)
    d.add(rect(4, 4, 32, 102, 16, d.soft(col, 0.3), INK, SW_SMALL))
    d.add(line([(14, 46), (26, 46)], WHITE, 3))
    d.add(line([(14, 55), (26, 55)], WHITE, 3))
    d.add(line([(14, 64), (26, 64)], WHITE, 3))
    return d


def bg_decor():
    """The bedroom to make ready: a wall with a window, the floor; the props go on top."""
    W, H = 1560, 720
    d = Doc(W, H, "bg_decor")
    d.add(rect(0, 0, W, H, 0, d.lin([(0, "#fff0f6"), (1, "#ffd9ea")]), None, 0))
    for y in range(40, 520, 60):
        for x in range(40 + (30 if (y // 60) % 2 else 0), W, 60):
            d.add(circle(x, y, 4, WHITE, None, 0, ' opacity="0.7"'))
    d.add(rect(0, 520, W, 200, 0, d.lin([(0, "#e9bfa0"), (1, "#d9a47c")]), None, 0))
    for x in range(0, W, 130):
        d.add(line([(x, 524), (x - 40, 720)], "#c98f68", 3))
    d.add(rect(0, 512, W, 16, 0, "#fff6ea", INK, SW_SMALL))
    # the window the curtains hang at (the room's props are placed in the scene)
    d.add(rect(830, 104, 200, 212, 16, d.lin([(0, "#9fd4ff"), (1, "#dff1ff")]), INK, SW))
    d.add(circle(980, 150, 22, "#ffe9a8", None, 0))
    d.add(path(cloud_path(880, 260, 90, 40), WHITE, None, 0))
    d.add(line([(930, 104), (930, 316)], INK, SW))
    d.add(line([(830, 210), (1030, 210)], INK, SW))
    d.add(rect(814, 310, 232, 18, 8, "#fff6ea", INK, SW_SMALL))
    # the bare bed where the bedding goes (its place in the room: 510 x 330 at (-40, -150))
    d.add(g(bed_frame(d), transform="translate(485 345) scale(0.75)"))
    # the nightstand the lamp stands on
    d.add(shadow(d, 1010, 642, 76, 10))
    d.add(rect(950, 540, 120, 100, 16, d.soft(WOOD, 0.3), INK, SW))
    d.add(rect(966, 566, 88, 28, 8, light(WOOD, 0.35), INK, SW_SMALL))
    d.add(circle(1010, 580, 5, INK, None, 0))
    # a toy chest and a plant at the sides
    d.add(shadow(d, 240, 650, 90, 10))
    d.add(rect(160, 560, 160, 90, 20, d.soft("#c59bff", 0.3), INK, SW))
    d.add(rect(176, 578, 128, 30, 10, light("#c59bff", 0.4), INK, SW_SMALL))
    d.add(path(heart_path(240, 628, 12), PINK, INK, SW_SMALL))
    d.add(shadow(d, 1330, 650, 50, 8))
    d.add(path("M1300 590 L1360 590 L1350 648 L1310 648Z", d.soft(SKY, 0.3), INK, SW))
    for dx, h in ((-22, 60), (0, 84), (22, 64)):
        d.add(ellipse(1330 + dx, 590 - h / 2, 12, h / 2, d.soft(LEAF, 0.3), INK, SW_SMALL))
    return d


def all_docs():
    docs = [("dressup", empty_doc())]
    for part, count, drawer, box in DRESS_PARTS:
        for n in range(count):
            docs.append(("dressup", layer_doc("dress_%s_%d" % (part, n), drawer, n)))
            docs.append(("dressup", icon_doc("dress_%s_%d_icon" % (part, n), drawer, n, box or hair_box(n))))
        docs.append(("dressup", part_button("dress_btn_%s" % part, [PINK, SKY, SUN, MINT, VIOLET, CORAL, LILAC][
            [p[0] for p in DRESS_PARTS].index(part)], lambda d, dr=drawer: dr(d, 0), box or hair_box(0))))
    for part, drawer, icon_drawer, col in MAKEUP_PARTS:
        for n in range(8):
            docs.append(("dressup", layer_doc("mkup_%s_%d" % (part, n), drawer, n)))
            docs.append(("dressup", mk_icon_doc("mkup_%s_%d_icon" % (part, n), part, n, icon_drawer, col)))
    for part, drawer, icon_drawer, col in MAKEUP_PARTS:
        if icon_drawer is not None:
            docs.append(("dressup", part_button("mkup_btn_%s" % part, col, lambda d, dr=icon_drawer: dr(d, 1),
                                                (20, 20, 180, 180))))
        else:
            docs.append(("dressup", part_button("mkup_btn_%s" % part, col, lambda d, dr=drawer: dr(d, 0),
                                                MK_BOX[part])))
    for part, fn in DECOR_PARTS:
        for n in range(4):
            docs.append(("dressup", fn(n)))
        proto = fn(0)
        box = (380, 30, 920, 200) if part == "garland" else (0, 0, proto.w, proto.h)
        docs.append(("dressup", part_button(
            "decor_btn_%s" % part, [PINK, SKY, SUN, MINT, VIOLET, CORAL, LILAC][[p[0] for p in DECOR_PARTS].index(part)],
            lambda d, p=proto: _embed(d, p), box)))
    docs.append(("dressup", panel_board("dress_panel_parts", 180, 640, LILAC)))
    docs.append(("dressup", panel_board("dress_panel_props", 200, 640, PINK)))
    docs.append(("dressup", panel_board("dress_panel_parts_tall", 200, 720, LILAC)))
    docs.append(("dressup", panel_board("dress_panel_props_tall", 210, 720, PINK)))
    docs.append(("dressup", panel_cap("dress_panel_cap", 240, 160, PINK)))
    docs.append(("dressup", prop_tile("dress_prop_tile")))
    docs.append(("dressup", arrow_button("dress_arrow_up", VIOLET, True)))
    docs.append(("dressup", arrow_button("dress_arrow_down", VIOLET, False)))
    docs.append(("dressup", scroll_track("dress_scroll_track", 600, LILAC)))
    docs.append(("dressup", scroll_handle("dress_scroll_handle", VIOLET)))
    docs.append(("bg", bg_decor()))
    return docs


def _embed(d, proto):
    """Copies another doc's gradients into d under fresh ids and returns its items."""
    items = "".join(proto.items)
    for k, df in enumerate(proto.defs):
        old = df.split('id="', 1)[1].split('"', 1)[0]
        new = "%s_%s" % (proto.name, old)
        d.defs.append(df.replace('id="%s"' % old, 'id="%s"' % new))
        items = items.replace("url(#%s)" % old, "url(#%s)" % new)
    return items
