"""Decorating scene props: twelve stickers and twelve ornaments for the pillow, the
props board, the two list tabs, the camera button and the photo frame of the
thumbnail (see docs/art-style.md, "Decorating props").

Every prop is a 100 x 100 canvas with the thing centred; the level shows props in
the lists at that size and the copies on the pillow 20 % larger. Stickers are flat
with a white die-cut rim; ornaments are sewn-on things with soft shading.
"""
import math
from svglib import *
import ui

PROP = 100
C = PROP / 2


def prop_doc(name):
    return Doc(PROP, PROP, name)


# ---------------------------------------------------------------- stickers
def die_cut(shape_paths, fill, extra=""):
    """A sticker: the shape with a white rim cut around it and one warm outline."""
    out = []
    for p in shape_paths:
        out.append(path(p, INK, INK, 22))
    for p in shape_paths:
        out.append(path(p, WHITE, WHITE, 14))
    for p in shape_paths:
        out.append(path(p, fill, INK, SW_SMALL))
    return "".join(out) + extra


def sticker_gloss(cx, cy, rx=12, ry=6):
    return gloss(cx, cy, rx, ry, -25, 0.55)


def circle_path(cx, cy, r):
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z" % (f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))


def st_heart(d):
    p = heart_path(C, C + 2, 30)
    return die_cut([p], d.soft(PINK, 0.35), sticker_gloss(36, 36))


def st_star(d):
    p = rounded_poly_path(star_points(C, C + 3, 38, 17), 5)
    return die_cut([p], d.soft(SUN, 0.35), sticker_gloss(40, 40, 8, 5))


def st_moon(d):
    p = ("M62 14 C38 16 22 34 22 54 C22 76 40 90 60 88 C68 87 74 84 78 80 "
         "C58 80 44 66 44 48 C44 32 52 20 62 14Z")
    eye = circle(40, 52, 3, INK, None, 0) + path("M36 64 Q42 69 48 64", None, INK, SW_SMALL)
    cheek = circle(34, 60, 4, CHEEK, None, 0, ' opacity="0.55"')
    return die_cut([p], d.soft(SUN, 0.45), eye + cheek + sticker_gloss(34, 34, 6, 10))


def st_flower(d):
    out = []
    ps = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        ps.append(circle_path(C + 20 * math.cos(a), C + 20 * math.sin(a), 15))
    for p in ps:
        out.append(path(p, INK, INK, 22))
    for p in ps:
        out.append(path(p, WHITE, WHITE, 14))
    for p in ps:
        out.append(path(p, d.soft(ROSE, 0.35), INK, SW_SMALL))
    out.append(circle(C, C, 13, d.soft(SUN, 0.3), INK, SW_SMALL))
    out.append(circle(C - 4, C - 4, 3, WHITE, None, 0, ' opacity="0.7"'))
    return "".join(out)


def st_rainbow(d):
    out = []
    outer = "M12 72 A38 38 0 0 1 88 72 L88 76 L12 76Z"
    out.append(path(outer, INK, INK, 22))
    out.append(path(outer, WHITE, WHITE, 14))
    for r, col in ((38, RED), (31, ORANGE), (24, SUN), (17, GREEN), (10, SKY)):
        out.append(path("M%s 74 A%s %s 0 0 1 %s 74Z" % (f(C - r), r, r, f(C + r)), col, None, 0))
    out.append(path("M12 74 A38 38 0 0 1 88 74", None, INK, SW_SMALL))
    out.append(path(cloud_path(22, 72, 30, 18), WHITE, INK, SW_SMALL))
    out.append(path(cloud_path(78, 72, 30, 18), WHITE, INK, SW_SMALL))
    return "".join(out)


def st_cloud(d):
    p = cloud_path(C, C + 6, 76, 44)
    face = (circle(40, 56, 3, INK, None, 0) + circle(60, 56, 3, INK, None, 0) +
            path("M45 63 Q50 68 55 63", None, INK, SW_SMALL) +
            circle(34, 63, 4, CHEEK, None, 0, ' opacity="0.55"') + circle(66, 63, 4, CHEEK, None, 0, ' opacity="0.55"'))
    return die_cut([p], d.lin([(0, WHITE), (1, "#d9eeff")]), face)


def st_sun(d):
    rays = []
    for i in range(10):
        a = math.radians(i * 36)
        rays.append(rounded_poly_path([(C + 26 * math.cos(a - 0.2), C + 26 * math.sin(a - 0.2)),
                                       (C + 42 * math.cos(a), C + 42 * math.sin(a)),
                                       (C + 26 * math.cos(a + 0.2), C + 26 * math.sin(a + 0.2))], 3))
    core = circle_path(C, C, 25)
    face = (circle(42, 47, 3, INK, None, 0) + circle(58, 47, 3, INK, None, 0) +
            path("M43 57 Q50 64 57 57", None, INK, SW_SMALL) +
            circle(37, 56, 4, CHEEK, None, 0, ' opacity="0.6"') + circle(63, 56, 4, CHEEK, None, 0, ' opacity="0.6"'))
    out = [path(p, INK, INK, 22) for p in rays + [core]]
    out += [path(p, WHITE, WHITE, 14) for p in rays + [core]]
    out += [path(p, d.soft(ORANGE, 0.3), INK, SW_SMALL) for p in rays]
    out.append(path(core, d.soft(SUN, 0.4), INK, SW_SMALL))
    return "".join(out) + face


def st_butterfly(d):
    wings = ["M48 50 C30 18 8 22 14 42 C18 54 32 56 48 52Z",
             "M52 50 C70 18 92 22 86 42 C82 54 68 56 52 52Z",
             "M48 54 C34 56 20 66 26 80 C32 88 44 78 48 60Z",
             "M52 54 C66 56 80 66 74 80 C68 88 56 78 52 60Z"]
    body = "M50 34 C55 34 55 44 54 56 C53 70 52 78 50 78 C48 78 47 70 46 56 C45 44 45 34 50 34Z"
    out = [path(p, INK, INK, 22) for p in wings + [body]]
    out += [path(p, WHITE, WHITE, 14) for p in wings + [body]]
    for i, p in enumerate(wings):
        out.append(path(p, d.soft(VIOLET if i < 2 else LILAC, 0.35), INK, SW_SMALL))
    out.append(circle(30, 40, 6, SUN, None, 0) + circle(70, 40, 6, SUN, None, 0))
    out.append(circle(36, 70, 4, PINK, None, 0) + circle(64, 70, 4, PINK, None, 0))
    out.append(path(body, INK_SOFT, INK, SW_SMALL))
    out.append(path("M48 34 Q42 22 36 20 M52 34 Q58 22 64 20", None, INK, SW_SMALL))
    return "".join(out)


def st_crown(d):
    p = rounded_poly_path([(16, 74), (14, 30), (34, 48), (50, 20), (66, 48), (86, 30), (84, 74)], 6)
    gems = (circle(33, 63, 6, PINK, INK, SW_SMALL) + circle(50, 60, 7, SKY, INK, SW_SMALL) +
            circle(67, 63, 6, MINT, INK, SW_SMALL))
    return die_cut([p], d.soft(SUN, 0.4), gems + sticker_gloss(30, 42, 6, 4))


def st_smiley(d):
    p = circle_path(C, C, 36)
    face = (ellipse(38, 42, 4, 6, INK, None, 0) + ellipse(62, 42, 4, 6, INK, None, 0) +
            circle(39, 40, 1.6, WHITE, None, 0) + circle(63, 40, 1.6, WHITE, None, 0) +
            path("M34 58 Q50 76 66 58", None, INK, SW_SMALL) +
            circle(28, 56, 6, CHEEK, None, 0, ' opacity="0.6"') + circle(72, 56, 6, CHEEK, None, 0, ' opacity="0.6"'))
    return die_cut([p], d.soft(MINT, 0.35), face + sticker_gloss(34, 28, 10, 5))


def st_letter(d, letter, color):
    # a round badge with a big rimmed letter (text is filled, never stroked)
    p = circle_path(C, C, 38)
    badge = die_cut([p], d.soft(color, 0.35))
    return badge + sticker_text(C, C + 18, letter, 54, WHITE, INK, 3.2, shadow_dy=2)


STICKERS = [
    ("heart", st_heart), ("star", st_star), ("moon", st_moon), ("flower", st_flower),
    ("rainbow", st_rainbow), ("cloud", st_cloud), ("sun", st_sun), ("butterfly", st_butterfly),
    ("crown", st_crown), ("smiley", st_smiley),
    ("letter_a", lambda d: st_letter(d, "A", BLUE)), ("letter_b", lambda d: st_letter(d, "B", CORAL)),
]


def sticker(n):
    d = prop_doc("dec_sticker_%d" % n)
    d.add(STICKERS[n][1](d))
    return d


# ---------------------------------------------------------------- ornaments
def orn_shadow(d, cy=88, rx=30):
    return shadow(d, C, cy, rx, 6, 0.2)


def orn_button(d, color=MINT):
    out = [orn_shadow(d)]
    out.append(circle(C, C - 2, 36, d.soft(color, 0.35), INK, SW))
    out.append(circle(C, C - 2, 25, None, dark(color, 0.2), SW_SMALL))
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        out.append(circle(C + dx * 9, C - 2 + dy * 9, 4.5, INK, None, 0))
    out.append(path("M41 39 L59 57 M59 39 L41 57", None, WHITE, SW_SMALL, ' opacity="0.9"'))
    out.append(gloss(36, 26, 10, 5, -30, 0.5))
    return "".join(out)


def orn_bow(d, color=PINK):
    out = [orn_shadow(d, 88, 34)]
    tails = ["M46 54 L30 86 L40 84 L46 92 L52 58Z", "M54 54 L70 86 L60 84 L54 92 L48 58Z"]
    loops = ["M48 48 C30 24 8 28 10 48 C12 68 32 66 48 54Z", "M52 48 C70 24 92 28 90 48 C88 68 68 66 52 54Z"]
    for p in tails:
        out.append(path(p, d.soft(dark(color, 0.1), 0.3), INK, SW_SMALL))
    for p in loops:
        out.append(path(p, d.soft(color, 0.35), INK, SW_SMALL))
    out.append(path("M22 44 Q30 40 40 48 M78 44 Q70 40 60 48", None, dark(color, 0.25), SW_SMALL))
    out.append(rect(42, 40, 16, 20, 7, d.soft(color, 0.2), INK, SW_SMALL))
    out.append(gloss(26, 38, 8, 4, -20, 0.5) + gloss(74, 38, 8, 4, 20, 0.5))
    return "".join(out)


def orn_lace(d):
    out = [orn_shadow(d, 90, 32)]
    out.append(path(scallop_circle(C, C - 2, 38, 14, 0.1), d.lin([(0, WHITE), (1, "#fbeff4")]), INK, SW_SMALL))
    for i in range(14):
        a = math.radians(i * 360 / 14 + 13)
        out.append(circle(C + 30 * math.cos(a), C - 2 + 30 * math.sin(a), 3, "#f3c9da", None, 0))
    out.append(circle(C, C - 2, 20, None, "#f3c9da", SW_SMALL, ' stroke-dasharray="5 5"'))
    out.append(path(heart_path(C, C - 2, 10), d.soft(ROSE, 0.3), INK, SW_SMALL))
    return "".join(out)


def orn_pompom(d, color=TEAL):
    out = [orn_shadow(d, 88, 28)]
    out.append(path(scallop_circle(C, C - 4, 34, 16, 0.14), d.rad([(0, light(color, 0.5)), (1, color)], 0.4, 0.35, 0.7),
                    INK, SW_SMALL))
    for i in range(9):
        a = math.radians(i * 40)
        out.append(path("M%s %s q3 -4 6 0" % (f(C + 18 * math.cos(a) - 3), f(C - 4 + 18 * math.sin(a))), None,
                        light(color, 0.6), SW_SMALL))
    out.append(gloss(38, 30, 9, 5, -30, 0.45))
    return "".join(out)


def orn_patch(d):
    out = [orn_shadow(d, 90, 34)]
    out.append(rect(14, 14, 72, 72, 12, d.soft(SKY, 0.3), INK, SW, ' transform="rotate(-6 50 50)"'))
    out.append(rect(22, 22, 56, 56, 8, None, WHITE, SW_SMALL, ' stroke-dasharray="6 6" transform="rotate(-6 50 50)"'))
    out.append(g(path(heart_path(0, 0, 16), d.soft(PINK, 0.3), INK, SW_SMALL), transform="translate(50 52) rotate(-6)"))
    return "".join(out)


def orn_rosette(d):
    out = [orn_shadow(d, 92, 30)]
    out.append(path("M40 56 L28 94 L38 88 L44 96 L52 60Z", d.soft(BLUE, 0.3), INK, SW_SMALL))
    out.append(path("M60 56 L72 94 L62 88 L56 96 L48 60Z", d.soft(BLUE, 0.3), INK, SW_SMALL))
    out.append(path(scallop_circle(C, 42, 32, 12, 0.16), d.soft(SKY, 0.35), INK, SW_SMALL))
    out.append(circle(C, 42, 18, d.soft(SUN, 0.35), INK, SW_SMALL))
    out.append(path(rounded_poly_path(star_points(C, 43, 11, 5), 2), WHITE, None, 0))
    return "".join(out)


def orn_bell(d):
    out = [orn_shadow(d, 90, 26)]
    out.append(path("M50 20 C32 20 28 38 28 52 C28 64 22 70 18 76 L82 76 C78 70 72 64 72 52 C72 38 68 20 50 20Z",
                    d.soft(SUN, 0.4), INK, SW_SMALL))
    out.append(circle(50, 82, 8, d.soft(ORANGE, 0.3), INK, SW_SMALL))
    out.append(rect(44, 12, 12, 12, 6, d.soft(RED, 0.3), INK, SW_SMALL))
    out.append(path("M24 70 L76 70", None, dark(SUN, 0.25), SW_SMALL))
    out.append(gloss(40, 38, 5, 12, 15, 0.55))
    return "".join(out)


def orn_pearls(d):
    out = [orn_shadow(d, 90, 34)]
    pts_ = []
    for i in range(9):
        t = i / 8.0
        a = math.radians(200 - 220 * t)
        pts_.append((C + 34 * math.cos(a), 48 - 30 * math.sin(a) * 0.9 + 10))
    out.append(line(pts_, INK_SOFT, SW_SMALL))
    for x, y in pts_:
        out.append(circle(x, y, 8.5, d.rad([(0, WHITE), (0.7, "#f6ecf2"), (1, "#dcc8d6")], 0.35, 0.3, 0.8), INK, SW_SMALL))
    out.append(path(heart_path(C, 70, 13), d.soft(RED, 0.35), INK, SW_SMALL))
    return "".join(out)


def orn_tassel(d, color=CORAL):
    out = [orn_shadow(d, 92, 20)]
    out.append(line([(50, 6), (50, 26)], INK, SW_SMALL + 4) + line([(50, 6), (50, 26)], SUN, 4))
    out.append(path("M38 40 C34 60 30 76 30 86 L70 86 C70 76 66 60 62 40Z", d.soft(color, 0.35), INK, SW_SMALL))
    for x in (40, 47, 53, 60):
        out.append(line([(x, 48), (x - (50 - x) * 0.3, 82)], dark(color, 0.2), SW_SMALL))
    out.append(circle(50, 32, 12, d.soft(SUN, 0.3), INK, SW_SMALL))
    out.append(rect(36, 40, 28, 8, 4, d.soft(SUN, 0.2), INK, SW_SMALL))
    return "".join(out)


def orn_sequin_flower(d):
    out = [orn_shadow(d, 88, 30)]
    cols = [PINK, SUN, SKY, MINT, VIOLET, ORANGE]
    for i in range(6):
        a = math.radians(-90 + i * 60)
        cx, cy = C + 21 * math.cos(a), C - 4 + 21 * math.sin(a)
        out.append(circle(cx, cy, 14, d.rad([(0, light(cols[i], 0.6)), (1, cols[i])], 0.35, 0.3, 0.8), INK, SW_SMALL))
        out.append(circle(cx - 4, cy - 4, 3, WHITE, None, 0, ' opacity="0.8"'))
    out.append(circle(C, C - 4, 12, d.rad([(0, WHITE), (1, "#e7dcea")], 0.35, 0.3, 0.8), INK, SW_SMALL))
    return "".join(out)


def orn_heart_button(d):
    out = [orn_shadow(d, 88, 30)]
    out.append(path(heart_path(C, C - 2, 36), d.soft(RED, 0.35), INK, SW))
    out.append(path(heart_path(C, C - 2, 24), None, dark(RED, 0.15), SW_SMALL))
    out.append(circle(43, 44, 4.5, INK, None, 0) + circle(57, 44, 4.5, INK, None, 0))
    out.append(path("M43 44 L57 44", None, WHITE, SW_SMALL, ' opacity="0.9"'))
    out.append(gloss(34, 30, 9, 5, -30, 0.5))
    return "".join(out)


def orn_star_button(d):
    out = [orn_shadow(d, 90, 30)]
    out.append(path(rounded_poly_path(star_points(C, C, 40, 20), 7), d.soft(ORANGE, 0.4), INK, SW))
    out.append(circle(45, 50, 4, INK, None, 0) + circle(55, 50, 4, INK, None, 0))
    out.append(path("M45 50 L55 50", None, WHITE, SW_SMALL, ' opacity="0.9"'))
    out.append(gloss(42, 32, 6, 4, -30, 0.5))
    return "".join(out)


ORNAMENTS = [
    ("button", orn_button), ("bow", orn_bow), ("lace", orn_lace), ("pompom", orn_pompom),
    ("patch", orn_patch), ("rosette", orn_rosette), ("bell", orn_bell), ("pearls", orn_pearls),
    ("tassel", orn_tassel), ("sequin_flower", orn_sequin_flower), ("heart_button", orn_heart_button),
    ("star_button", orn_star_button),
]


def ornament(n):
    d = prop_doc("dec_ornament_%d" % n)
    d.add(ORNAMENTS[n][1](d))
    return d


# ---------------------------------------------------------------- panel, tabs, camera, photo
PANEL_W, PANEL_H = 460, 560


def dec_panel():
    """The props board: a sticker book page; its lower quarter is kept free."""
    d = Doc(PANEL_W, PANEL_H, "dec_panel")
    d.add(ui.panel(d, 8, 8, PANEL_W - 16, PANEL_H - 24, "#fff3fa", 44, LILAC))
    # binder rings along the top
    for x in (120, 230, 340):
        d.add(rect(x - 14, 0, 28, 40, 14, d.soft("#e8dff0", 0.3), INK, SW_SMALL))
    # a soft dotted grid paper look inside
    dots = []
    for y in range(64, PANEL_H - 50, 36):
        for x in range(46, PANEL_W - 40, 36):
            dots.append(circle(x, y, 2.2, "#ecd9ec", None, 0))
    d.add("".join(dots))
    return d


def dec_tab(n):
    icons = [lambda dd, cx, cy, s: die_cut_icon(dd, cx, cy, s),
             lambda dd, cx, cy, s: g(orn_button(dd, SUN), transform="translate(%s %s) scale(%s)" % (
                 f(cx - 50 * s * 0.95), f(cy - 48 * s * 0.95), f(s * 0.95)))]
    colors = [PINK, SKY]
    return ui.btn_round("dec_tab_%d" % n, 130, colors[n], icons[n])


def die_cut_icon(d, cx, cy, s):
    p = heart_path(0, 2, 28)
    inner = [path(p, INK, INK, 22 / 1.0), path(p, WHITE, WHITE, 14), path(p, d.soft(PINK, 0.35), INK, SW_SMALL)]
    return g(inner, transform="translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s * 0.95)))


def i_camera(d, cx, cy, s):
    body = [U_rect(cx - 40 * s, cy - 24 * s, 80 * s, 54 * s, 14 * s), U_rect(cx - 16 * s, cy - 34 * s, 32 * s, 16 * s, 6 * s)]
    out = [ui.icon(body)]
    out.append(circle(cx, cy + 4 * s, 19 * s, d.soft(SKY, 0.4), INK, SW))
    out.append(circle(cx, cy + 4 * s, 8 * s, d.lin([(0, "#4a5fb0"), (1, "#2d3a7a")]), None, 0))
    out.append(circle(cx - 4 * s, cy, 3.5 * s, WHITE, None, 0))
    out.append(circle(cx + 28 * s, cy - 12 * s, 5 * s, SUN, INK, SW_SMALL))
    return "".join(out)


def dec_camera():
    return ui.btn_round("dec_camera", 180, CORAL, i_camera)


PHOTO_W, PHOTO_H = 300, 210
# the picture window inside the frame: 256 x 144 (16:9), its centre 12 units above the frame's
PHOTO_WINDOW = (22, 21, 256, 144)


def dec_photo_frame():
    d = Doc(PHOTO_W, PHOTO_H, "dec_photo_frame")
    x, y, w, h = PHOTO_WINDOW
    d.add(rect(8, 12, PHOTO_W - 14, PHOTO_H - 18, 16, INK, None, 0, ' opacity="0.18"'))
    # the picture is drawn over the window, so the frame may be whole
    d.add(rect(4, 4, PHOTO_W - 8, PHOTO_H - 14, 14, d.lin([(0, WHITE), (1, CREAM)]), INK, SW))
    d.add(rect(x, y, w, h, 4, "#e9e1ea", None, 0))
    d.add(rect(x, y, w, h, 4, None, INK_SOFT, SW_SMALL))
    # a strip of tape and a little heart on the frame's wide lower edge
    d.add(rect(PHOTO_W / 2 - 40, -2, 80, 22, 5, "#ffe9a8", None, 0, ' opacity="0.85" transform="rotate(-4 150 9)"'))
    d.add(path(heart_path(PHOTO_W - 40, PHOTO_H - 30, 9), PINK, INK, SW_SMALL))
    d.add(path(sparkle_path(36, PHOTO_H - 30, 9), SUN, None, 0))
    return d


def all_docs():
    docs = [sticker(n) for n in range(len(STICKERS))]
    docs += [ornament(n) for n in range(len(ORNAMENTS))]
    docs += [dec_panel(), dec_tab(0), dec_tab(1), dec_camera(), dec_photo_frame()]
    return [("decorate", x) for x in docs]
