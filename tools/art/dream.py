"""Dream scene props: the four friends asleep under one quilt, the thought bubble, eight
dreams (a big figure for each dream's show, its picture in the bubble and its resting
picture), the moon of the rocket's trip, the television's pictures and the replay
button."""
import math
from svglib import *
import characters as ch
import ui

FIG_W, FIG_H = 320, 260
PIC = 190          # the picture inside a bubble
BUBBLE = 260
TV_W, TV_H = 288, 198


# ---------------------------------------------------------------- the eight figures
def fig_unicorn(d):
    body = WHITE
    legs = [U_capsule(x, 160, x + dx, 228, 13) for x, dx in ((104, -6), (134, 4), (190, -4), (218, 8))]
    shapes = legs + [U_ellipse(160, 148, 84, 46), U_capsule(214, 128, 244, 76, 24), U_ellipse(256, 70, 40, 28, -18)]
    out = []
    # rainbow tail behind the body
    for i, col in enumerate((PINK, SUN, SKY, LILAC)):
        out.append(circle(76 - i * 12, 128 + i * 16, 20 - i * 2, d.soft(col, 0.3), INK, SW_SMALL))
    out.append(union(shapes, d.lin([(0, WHITE), (1, "#f1e9ff")]), SW))
    for x in (100, 128, 186, 226):
        out.append(rect(x - 12 + (0 if x < 150 else 2), 218, 26, 14, 6, LILAC, INK, SW_SMALL))
    # horn, mane, face
    out.append(path(rounded_poly_path([(262, 44), (288, 4), (276, 50)], 4), d.soft(SUN, 0.3), INK, SW_SMALL))
    for i, col in enumerate((PINK, VIOLET, SKY, MINT)):
        out.append(circle(226 - i * 10, 56 + i * 20, 17, d.soft(col, 0.25), INK, SW_SMALL))
    out.append(circle(264, 66, 6, INK, None, 0) + circle(262, 63, 2.2, WHITE, None, 0))
    out.append(ellipse(276, 84, 9, 6, CHEEK, None, 0, ' opacity="0.55"'))
    out.append(ellipse(294, 78, 3.5, 2.5, INK_SOFT, None, 0))
    return "".join(out)


def fig_rocket(d):
    out = []
    # flame
    out.append(path("M138 206 Q160 262 182 206 Z", d.lin([(0, SUN), (1, ORANGE)]), INK, SW_SMALL))
    out.append(path("M150 206 Q160 236 170 206 Z", "#fff3b0", None, 0))
    # fins
    out.append(path(rounded_poly_path([(116, 150), (80, 210), (122, 200)], 8), d.soft(RED, 0.3), INK, SW))
    out.append(path(rounded_poly_path([(204, 150), (240, 210), (198, 200)], 8), d.soft(RED, 0.3), INK, SW))
    body = "M160 16 C206 52 212 130 200 206 L120 206 C108 130 114 52 160 16 Z"
    out.append(path(body, d.lin([(0, WHITE), (1, "#e8e2f6")]), INK, SW))
    out.append(path("M160 16 C180 32 192 50 198 70 L122 70 C128 50 140 32 160 16 Z", d.soft(RED, 0.3), INK, SW))
    out.append(circle(160, 118, 26, d.lin([(0, "#bfe6ff"), (1, SKY)]), INK, SW))
    out.append(ellipse(152, 110, 9, 5, WHITE, None, 0, ' opacity="0.8"'))
    out.append(rect(124, 190, 72, 18, 8, d.soft(SUN, 0.2), INK, SW_SMALL))
    return "".join(out)


def fig_castle(d):
    out = [shadow(d, 160, 246, 130, 10)]
    wall_fill = d.lin([(0, "#ffe3f0"), (1, "#ffc2dc")])
    out.append(rect(70, 120, 180, 120, 10, wall_fill, INK, SW))
    for x, w, top in ((40, 56, 96), (224, 56, 96), (130, 60, 60)):
        out.append(rect(x, top, w, 240 - top, 10, wall_fill, INK, SW))
        out.append(path(rounded_poly_path([(x - 10, top + 4), (x + w / 2, top - 58), (x + w + 10, top + 4)], 8),
                        d.soft(VIOLET, 0.3), INK, SW))
        fx, fy = x + w / 2, top - 58
        out.append(line([(fx, fy), (fx, fy - 28)], INK, SW_SMALL))
        out.append(path("M%s %s l22 8 l-22 8Z" % (f(fx), f(fy - 28)), SUN, INK, SW_SMALL))
        out.append(rect(x + w / 2 - 9, top + 22, 18, 26, 9, "#7b68b8", INK, SW_SMALL))
    out.append(path("M136 240 L136 196 Q160 168 184 196 L184 240 Z", d.soft(WOOD, 0.2), INK, SW))
    out.append(path(heart_path(160, 150, 12), PINK, INK, SW_SMALL))
    return "".join(out)


def fig_fish(d):
    out = []
    out.append(path(rounded_poly_path([(96, 130), (30, 80), (44, 130), (30, 180)], 12), d.soft(ORANGE, 0.25), INK, SW))
    out.append(path("M150 84 Q170 50 206 70 L196 92 Z", d.soft(CORAL, 0.25), INK, SW_SMALL))
    out.append(ellipse(172, 132, 90, 60, d.lin([(0, "#ffc98a"), (1, ORANGE)]), INK, SW))
    for x in (140, 180):
        out.append(path("M%s 80 Q%s 132 %s 184" % (f(x), f(x - 16), f(x)), None, WHITE, 10, ' opacity="0.85"'))
    out.append(circle(222, 118, 17, WHITE, INK, SW_SMALL) + circle(226, 120, 9, INK, None, 0) + circle(223, 116, 3, WHITE, None, 0))
    out.append(path("M246 150 Q256 156 248 162", None, INK, SW_SMALL))
    out.append(ellipse(214, 150, 10, 6, CHEEK, None, 0, ' opacity="0.6"'))
    for x, y, r in ((280, 80, 12), (296, 44, 8), (270, 20, 6)):
        out.append(circle(x, y, r, "#dff4ff", INK, SW_SMALL) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, WHITE, None, 0))
    return "".join(out)


def fig_rainbow(d):
    out = []
    cols = (RED, ORANGE, SUN, LEAF, SKY, VIOLET)
    for i, col in enumerate(cols):
        r = 136 - i * 16
        out.append(path("M%s 200 A%s %s 0 0 1 %s 200" % (f(160 - r), f(r), f(r), f(160 + r)), None, INK, 16 + 2 * SW_SMALL))
    for i, col in enumerate(cols):
        r = 136 - i * 16
        out.append(path("M%s 200 A%s %s 0 0 1 %s 200" % (f(160 - r), f(r), f(r), f(160 + r)), None, col, 16))
    for cx in (60, 260):
        out.append(path(cloud_path(cx, 206, 96, 52), d.lin([(0, WHITE), (1, "#e4dcff")]), INK, SW))
    return "".join(out)


def fig_balloon(d):
    out = []
    for x0, x1 in ((120, 142), (200, 178)):
        out.append(line([(x0, 150), (x1, 206)], INK, SW_SMALL))
    env = "M160 10 C236 10 250 96 212 140 L186 168 L134 168 L108 140 C70 96 84 10 160 10 Z"
    out.append(path(env, d.lin([(0, "#ffd0e3"), (1, PINK)]), INK, SW))
    clipid = d.clip(path(env, WHITE, None, 0))
    out.append(g([rect(136, 0, 48, 180, 0, d.lin([(0, "#fff3b0"), (1, SUN)]), None, 0)], clip=clipid))
    out.append(path(env, None, INK, SW))
    out.append(rect(130, 166, 60, 12, 6, dark(PINK, 0.2), INK, SW_SMALL))
    out.append(rect(136, 204, 48, 40, 10, d.soft(WOOD, 0.2), INK, SW))
    out.append(line([(140, 220), (180, 220)], WOOD_DARK, SW_SMALL))
    out.append(gloss(128, 54, 16, 28, 20, 0.4))
    return "".join(out)


def fig_butterfly(d):
    out = []
    for side in (-1, 1):
        out.append(ellipse(160 + side * 70, 92, 66, 54, d.lin([(0, "#ffd0e3"), (1, PINK)]), INK, SW,
                           ' transform="rotate(%s %s 92)"' % (side * -18, f(160 + side * 70))))
        out.append(ellipse(160 + side * 56, 170, 46, 40, d.lin([(0, "#e3d2ff"), (1, LILAC)]), INK, SW))
        out.append(circle(160 + side * 76, 92, 18, d.soft(SUN, 0.3), INK, SW_SMALL))
        out.append(circle(160 + side * 56, 174, 12, WHITE, INK, SW_SMALL))
        out.append(path("M%s 56 Q%s 18 %s 14" % (f(160 + side * 6), f(160 + side * 18), f(160 + side * 34)), None, INK, SW_SMALL))
        out.append(circle(160 + side * 34, 14, 7, SUN, INK, SW_SMALL))
    out.append(ellipse(160, 128, 16, 76, d.soft(VIOLET, 0.3), INK, SW))
    out.append(circle(160, 62, 22, d.soft(VIOLET, 0.35), INK, SW))
    out.append(circle(152, 60, 3.5, INK, None, 0) + circle(168, 60, 3.5, INK, None, 0))
    out.append(path("M153 70 Q160 76 167 70", None, INK, SW_SMALL))
    return "".join(out)


def fig_teddy(d):
    fur = "#c98a5a"
    out = [shadow(d, 160, 248, 90, 9)]
    shapes = [U_circle(108, 40, 24), U_circle(212, 40, 24), U_circle(160, 84, 62), U_ellipse(160, 184, 66, 60),
              U_capsule(104, 160, 66, 120, 20), U_capsule(216, 160, 254, 120, 20),
              U_ellipse(124, 236, 28, 18), U_ellipse(196, 236, 28, 18)]
    out.append(union(shapes, d.lin([(0, light(fur, 0.25)), (1, fur)]), SW))
    for x in (108, 212):
        out.append(circle(x, 40, 11, "#f2c29a", None, 0))
    out.append(ellipse(160, 190, 40, 38, "#f2c29a", None, 0))
    out.append(ellipse(160, 104, 28, 20, "#f6d2b0", INK, SW_SMALL))
    out.append(ellipse(160, 96, 9, 6, INK, None, 0))
    out.append(path("M150 110 Q160 118 170 110", None, INK, SW_SMALL))
    for x in (136, 184):
        out.append(circle(x, 74, 7, INK, None, 0) + circle(x - 2, 71, 2.4, WHITE, None, 0))
    out.append(path("M132 142 L160 152 L132 162 Z M188 142 L160 152 L188 162 Z", d.soft(SKY, 0.3), INK, SW_SMALL))
    out.append(circle(160, 152, 8, d.soft(SKY, 0.2), INK, SW_SMALL))
    return "".join(out)


DREAMS = [
    ("unicorn", fig_unicorn, "#ffd9ec"),
    ("rocket", fig_rocket, "#cfe6ff"),
    ("castle", fig_castle, "#e6dcff"),
    ("fish", fig_fish, "#c4f0f2"),
    ("rainbow", fig_rainbow, "#dff1ff"),
    ("balloon", fig_balloon, "#fff1c4"),
    ("butterfly", fig_butterfly, "#dff7d2"),
    ("teddy", fig_teddy, "#ffe3d1"),
]


def dream_fig(key, fn):
    d = Doc(FIG_W, FIG_H, "dream_fig_" + key)
    d.add(fn(d))
    return d


def _pic(name, fn, sky, night):
    d = Doc(PIC, PIC, name)
    c = PIC / 2
    R = c - 6
    inner = d.clip(circle(c, c, R - 2, WHITE, None, 0))
    content = []
    if night:
        content.append(rect(0, 0, PIC, PIC, 0, d.lin([(0, "#4b4a8f"), (1, "#7b6cc4")])))
        for x, y, r in ((40, 46, 7), (150, 40, 6), (132, 70, 4), (52, 96, 4)):
            content.append(path(sparkle_path(x, y, r * 1.6), "#fff3b0", None, 0))
        content.append(path("M146 30 A22 22 0 1 0 168 58 A17 17 0 1 1 146 30Z", d.soft(SUN, 0.3), INK, SW_SMALL))
        s = 0.42
        content.append(g([fn(d)], transform="translate(%s %s) scale(%s)" % (f(c - FIG_W * s / 2), f(c - FIG_H * s / 2 + 22), f(s))))
        # sleepy z's
        for x, y, sz in ((34, 128, 16), (22, 104, 12), (14, 84, 9)):
            content.append(text(x, y, "z", sz * 1.6, WHITE, extra=' opacity="0.9"'))
    else:
        content.append(rect(0, 0, PIC, PIC, 0, d.lin([(0, light(sky, 0.5)), (1, sky)])))
        content.append(path(cloud_path(50, 150, 90, 34), WHITE, None, 0, ' opacity="0.7"'))
        content.append(path(cloud_path(150, 40, 70, 26), WHITE, None, 0, ' opacity="0.7"'))
        s = 0.55
        content.append(g([fn(d)], transform="translate(%s %s) scale(%s)" % (f(c - FIG_W * s / 2), f(c - FIG_H * s / 2 + 4), f(s))))
    d.add(g(content, clip=inner))
    d.add(circle(c, c, R, None, INK, SW))
    return d


def dream_pic(key, fn, sky):
    return _pic("dream_pic_" + key, fn, sky, False)


def dream_rest(key, fn, sky):
    return _pic("dream_rest_" + key, fn, sky, True)


# ---------------------------------------------------------------- bubble, moon, friends
def dream_bubble():
    d = Doc(BUBBLE, BUBBLE, "dream_bubble")
    c = BUBBLE / 2 - 6
    d.add(circle(c, c, 114, d.rad([(0, "#ffffff", 0.35), (0.8, "#e9e0ff", 0.55), (1, "#c9b8ff", 0.8)]), INK, SW))
    d.add(circle(c, c, 104, None, WHITE, SW_SMALL, ' opacity="0.7"'))
    d.add(gloss(c - 58, c - 66, 30, 13, -35, 0.75))
    d.add(circle(c + 70, c + 82, 7, WHITE, None, 0, ' opacity="0.8"'))
    # trailing little bubbles down to the sleepers
    d.add(circle(BUBBLE - 30, BUBBLE - 22, 14, "#efe9ff", INK, SW_SMALL))
    d.add(circle(BUBBLE - 10, BUBBLE - 6, 6, "#efe9ff", INK, SW_SMALL))
    return d


def dream_moon():
    d = Doc(200, 200, "dream_moon")
    d.add(circle(100, 100, 92, d.rad([(0, "#fff6c8", 0.5), (1, "#fff6c8", 0)]), None, 0))
    d.add(circle(100, 100, 66, d.lin([(0, "#fff3b0"), (1, SUN)]), INK, SW))
    for x, y, r in ((76, 78, 10), (124, 118, 14), (88, 130, 7)):
        d.add(circle(x, y, r, "#f2c94c", None, 0, ' opacity="0.8"'))
    d.add(path("M84 96 Q92 104 100 96 M112 96 Q120 104 128 96", None, INK, SW_SMALL))
    d.add(path("M98 116 Q106 122 114 116", None, INK, SW_SMALL))
    return d


def dream_friends():
    """The four friends asleep side by side under one quilt; laid over the bed."""
    d = Doc(560, 256, "dream_friends")
    s = 0.36
    k = SW / s
    heads = []
    for i, c in enumerate(ch.CHARS):
        x = 110 + i * 112
        y = 108 + (8 if i % 2 else 0)
        heads.append(g([ch.head_base(d, c, k), ch.face_features(d, c, k), ch.eyes_closed(d, c, k),
                        ch.hair_layer(d, c, k)], transform="translate(%s %s) rotate(%s) scale(%s)" % (
            f(x), f(y), -8 if i % 2 else 6, f(s))))
    d.add(ui.pillow(d, 280, 126, 520, 70, "#ffe6f0"))
    d.add("".join(heads))
    quilt = "M14 166 Q280 140 546 166 L540 242 Q280 256 20 242 Z"
    d.add(path(quilt, d.lin([(0, "#ffc6dc"), (1, "#ff9cc4")]), INK, SW))
    for x in range(70, 520, 90):
        d.add(path(heart_path(x, 202, 12), "#ffe6f0", None, 0, ' opacity="0.9"'))
    d.add(path("M30 176 Q280 154 530 176", None, WHITE, SW_SMALL, ' opacity="0.6" stroke-dasharray="12 12"'))
    return d


# ---------------------------------------------------------------- television, button
def _tv(name, draw):
    d = Doc(TV_W, TV_H, name)
    inner = d.clip(rect(0, 0, TV_W, TV_H, 22, WHITE, None, 0))
    d.add(g([draw(d)], clip=inner))
    d.add(rect(14, 12, 80, 10, 5, WHITE, None, 0, ' opacity="0.35"'))
    return d


def tv_stars(d):
    out = [rect(0, 0, TV_W, TV_H, 0, d.lin([(0, "#5a56b0"), (1, "#2f2d66")]))]
    for x, y, r in ((60, 60, 16), (150, 40, 10), (220, 90, 18), (100, 140, 12), (200, 160, 9)):
        out.append(path(rounded_poly_path(star_points(x, y, r, r * 0.45), 3), d.soft(SUN, 0.3), INK, SW_SMALL))
    return "".join(out)


def tv_sea(d):
    out = [rect(0, 0, TV_W, TV_H, 0, d.lin([(0, "#8fe0f0"), (1, TEAL)]))]
    out.append(g([fig_fish(d)], transform="translate(60 30) scale(0.5)"))
    out.append(path("M0 170 Q72 150 144 170 T288 170 L288 198 L0 198Z", d.soft("#ffe0a0", 0.2), INK, SW_SMALL))
    return "".join(out)


def tv_hearts(d):
    out = [rect(0, 0, TV_W, TV_H, 0, d.lin([(0, "#ffd9ec"), (1, ROSE)]))]
    for x, y, s_ in ((90, 96, 34), (190, 80, 24), (220, 150, 14), (56, 40, 12)):
        out.append(path(heart_path(x, y, s_), d.soft(PINK, 0.2), INK, SW_SMALL))
    return "".join(out)


def tv_sun(d):
    out = [rect(0, 0, TV_W, TV_H, 0, d.lin([(0, "#dff1ff"), (1, "#a8d8ff")]))]
    out.append(circle(144, 92, 40, d.soft(SUN, 0.3), INK, SW_SMALL))
    for k in range(8):
        a = 2 * math.pi * k / 8
        out.append(line([(144 + 52 * math.cos(a), 92 + 52 * math.sin(a)), (144 + 66 * math.cos(a), 92 + 66 * math.sin(a))], ORANGE, 8))
    out.append(path("M0 170 Q144 140 288 170 L288 198 L0 198Z", d.soft(LEAF, 0.2), INK, SW_SMALL))
    return "".join(out)


def i_replay(d, cx, cy, s=1.0):
    """A round arrow going clockwise, its head at the upper left pointing on."""
    r = 27 * s
    a0, a1 = math.radians(-60), math.radians(215)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    arc = "M%s %s A%s %s 0 1 1 %s %s" % (f(p0[0]), f(p0[1]), f(r), f(r), f(p1[0]), f(p1[1]))
    dx, dy = -math.sin(a1), math.cos(a1)
    tip = (p1[0] + dx * r * 0.55, p1[1] + dy * r * 0.55)
    b0 = (p1[0] - dy * r * 0.5, p1[1] + dx * r * 0.5)
    b1 = (p1[0] + dy * r * 0.5, p1[1] - dx * r * 0.5)
    head = rounded_poly_path([tip, b0, b1], 3)
    return (path(arc, None, INK, 13 * s + 2 * SW) + path(head, INK, INK, 2 * SW) +
            path(arc, None, WHITE, 13 * s) + path(head, WHITE, None, 0))


def dream_replay():
    return ui.btn_round("dream_replay", 150, VIOLET, i_replay)


def all_docs():
    docs = []
    for key, fn, sky in DREAMS:
        docs += [dream_fig(key, fn), dream_pic(key, fn, sky), dream_rest(key, fn, sky)]
    docs += [dream_bubble(), dream_moon(), dream_friends(), dream_replay()]
    docs += [_tv("dream_tv_%d" % i, fn) for i, fn in enumerate((tv_stars, tv_sea, tv_hearts, tv_sun))]
    return [("dream", x) for x in docs]
