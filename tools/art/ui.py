"""Common UI: buttons, panels, pop-ups, level tiles, logo; particle pictures."""
import math
from svglib import *
import characters as ch

LIP = 8   # depth of the candy button's lower lip


# ---------------------------------------------------------------- button bodies
def round_body(d, cx, cy, r, color):
    """Candy button: a round face over a darker lip, one outline around both."""
    out = [union([U_circle(cx, cy + LIP, r), U_circle(cx, cy, r)], dark(color, 0.28), SW)]
    out.append(circle(cx, cy, r, d.lin([(0, light(color, 0.35)), (0.6, color), (1, dark(color, 0.06))]), None, 0))
    out.append(gloss(cx - r * 0.32, cy - r * 0.52, r * 0.42, r * 0.2, -22, 0.5))
    return "".join(out)


def pill_body(d, x, y, w, h, color, r=None):
    r = h / 2 if r is None else r
    out = [union([U_rect(x, y + LIP, w, h, r), U_rect(x, y, w, h, r)], dark(color, 0.28), SW)]
    out.append(rect(x, y, w, h, r, d.lin([(0, light(color, 0.35)), (0.6, color), (1, dark(color, 0.06))]), None, 0))
    out.append(rect(x + r * 0.5, y + h * 0.12, w - r, h * 0.2, h * 0.1, WHITE, None, 0, ' opacity="0.4"'))
    return "".join(out)


def tile_body(d, x, y, w, h, color, r=36):
    return pill_body(d, x, y, w, h, color, r)


def panel(d, x, y, w, h, color=CREAM, r=40, rim=None):
    """Soft panel with a thick rim and a shadow."""
    rim = rim or PINK
    out = [rect(x + 4, y + 10, w, h, r, INK, None, 0, ' opacity="0.18"')]
    out.append(rect(x, y, w, h, r, d.soft(rim, 0.3), INK, SW))
    out.append(rect(x + 14, y + 14, w - 28, h - 28, r - 12, d.lin([(0, PAPER), (1, color)]), INK, SW_SMALL))
    return "".join(out)


# ---------------------------------------------------------------- icons (white, outlined)
def icon(shapes, fill=WHITE, sw=SW):
    return union(shapes, fill, sw)


def thick(points, w, color=WHITE, sw=SW):
    """A rounded thick stroke with an outline."""
    return line(points, INK, w + 2 * sw) + line(points, color, w)


def i_arrow(cx, cy, s=1.0):
    p = [(cx - 34 * s, cy - 12 * s), (cx + 2 * s, cy - 12 * s), (cx + 2 * s, cy - 34 * s), (cx + 38 * s, cy),
         (cx + 2 * s, cy + 34 * s), (cx + 2 * s, cy + 12 * s), (cx - 34 * s, cy + 12 * s)]
    return icon([U_path(rounded_poly_path(p, 8 * s))])


def i_check(cx, cy, s=1.0):
    return thick([(cx - 30 * s, cy + 2 * s), (cx - 8 * s, cy + 24 * s), (cx + 32 * s, cy - 22 * s)], 20 * s)


def i_cross(cx, cy, s=1.0):
    a = 22 * s
    return (line([(cx - a, cy - a), (cx + a, cy + a)], INK, 20 * s + 2 * SW) +
            line([(cx + a, cy - a), (cx - a, cy + a)], INK, 20 * s + 2 * SW) +
            line([(cx - a, cy - a), (cx + a, cy + a)], WHITE, 20 * s) +
            line([(cx + a, cy - a), (cx - a, cy + a)], WHITE, 20 * s))


def i_house(d, cx, cy, s=1.0, door=RED):
    roof = rounded_poly_path([(cx - 44 * s, cy - 2 * s), (cx, cy - 40 * s), (cx + 44 * s, cy - 2 * s)], 8 * s)
    out = icon([U_rect(cx - 30 * s, cy - 14 * s, 60 * s, 50 * s, 8 * s), U_path(roof)])
    out += rect(cx - 10 * s, cy + 8 * s, 20 * s, 28 * s, 8 * s, door, INK, SW_SMALL)
    return out


def i_grid(cx, cy, s=1.0, colors=(WHITE, WHITE, WHITE, WHITE)):
    out = []
    k = 0
    for dy in (-1, 1):
        for dx in (-1, 1):
            out.append(rect(cx + dx * 19 * s - 15 * s, cy + dy * 19 * s - 15 * s, 30 * s, 30 * s, 8 * s, colors[k], INK, SW))
            k += 1
    return "".join(out)


def i_note(cx, cy, s=1.0):
    return icon([
        U_ellipse(cx - 18 * s, cy + 20 * s, 14 * s, 11 * s, -20),
        U_ellipse(cx + 22 * s, cy + 12 * s, 14 * s, 11 * s, -20),
        U_rect(cx - 8 * s, cy - 30 * s, 9 * s, 52 * s, 3 * s),
        U_rect(cx + 32 * s, cy - 38 * s, 9 * s, 52 * s, 3 * s),
        U_path("M%s %s L%s %s L%s %s L%s %sZ" % (f(cx - 8 * s), f(cy - 30 * s), f(cx + 41 * s), f(cy - 40 * s),
                                               f(cx + 41 * s), f(cy - 24 * s), f(cx - 8 * s), f(cy - 14 * s))),
    ])


def i_speaker(cx, cy, s=1.0, waves=True):
    body = icon([U_rect(cx - 36 * s, cy - 14 * s, 22 * s, 28 * s, 5 * s),
                 U_path(rounded_poly_path([(cx - 20 * s, cy - 14 * s), (cx + 6 * s, cy - 34 * s), (cx + 6 * s, cy + 34 * s),
                                           (cx - 20 * s, cy + 14 * s)], 5 * s))])
    if not waves:
        return body
    w = ""
    for r in (18, 34):
        pth = "M%s %s A%s %s 0 0 1 %s %s" % (f(cx + 10 * s + r * s * 0.6), f(cy - r * s * 0.8), f(r * s), f(r * s),
                                           f(cx + 10 * s + r * s * 0.6), f(cy + r * s * 0.8))
        w += path(pth, None, INK, 8 * s + 2 * SW) + path(pth, None, WHITE, 8 * s)
    return body + w


def i_slash(cx, cy, s=1.0):
    return thick([(cx - 38 * s, cy - 38 * s), (cx + 38 * s, cy + 38 * s)], 13 * s, RED)


def i_play(cx, cy, s=1.0, color=WHITE):
    p = [(cx - 22 * s, cy - 32 * s), (cx + 34 * s, cy), (cx - 22 * s, cy + 32 * s)]
    return icon([U_path(rounded_poly_path(p, 10 * s))], color)


def gear_path(cx, cy, r_out, r_in, teeth=8, tw=0.42):
    pts_ = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        half = math.pi / teeth * tw
        for ang, r in ((a - half * 1.25, r_in), (a - half, r_out), (a + half, r_out), (a + half * 1.25, r_in)):
            pts_.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return rounded_poly_path(pts_, 7)


# ---------------------------------------------------------------- buttons
def btn_round(name, size, color, icon_fn):
    d = Doc(size, size, name)
    r = size / 2 - SW - LIP / 2 - 2
    cx, cy = size / 2, size / 2 - LIP / 2
    d.add(round_body(d, cx, cy, r, color))
    d.add(icon_fn(d, cx, cy, r / 62.0))
    return d


def ui_gear():
    d = Doc(120, 120, "ui_gear")
    c = 60
    gp = gear_path(c, c, 54, 42, 8)
    d.add(path(gp, d.lin([(0, light(VIOLET, 0.35)), (1, VIOLET)]), INK, SW))
    d.add(circle(c, c, 26, d.lin([(0, WHITE), (1, "#efe6ff")]), INK, SW))
    d.add(circle(c, c, 10, light(VIOLET, 0.1), INK, SW_SMALL))
    d.add(gloss(c - 18, c - 30, 14, 7, -30, 0.55))
    return d


def ui_settings_panel():
    # Three slots, 130 apart: music, effects and the grown-ups' reminder bell.
    d = Doc(150, 430, "ui_settings_panel")
    d.add(rect(8, 14, 134, 410, 50, INK, None, 0, ' opacity="0.18"'))
    d.add(rect(6, 6, 138, 414, 52, d.soft(LILAC, 0.4), INK, SW))
    d.add(rect(18, 18, 114, 390, 42, d.lin([(0, PAPER), (1, "#f3ecff")]), INK, SW_SMALL))
    for y in (84, 214, 344):
        d.add(circle(75, y, 50, "#e6dcfb", None, 0))
    return d


def music_btn(on):
    def ic(d, cx, cy, s):
        out = i_note(cx - 2 * s, cy, s * 0.95)
        if not on:
            out += i_slash(cx, cy, s * 0.95)
        return out
    return btn_round("ui_music_%s" % ("on" if on else "off"), 110, PINK if on else GREY, ic)


def sound_btn(on):
    def ic(d, cx, cy, s):
        out = i_speaker(cx - (0 if on else 6) * s, cy, s * 0.95, waves=on)
        if not on:
            out += i_slash(cx, cy, s * 0.95)
        return out
    return btn_round("ui_sound_%s" % ("on" if on else "off"), 110, SKY if on else GREY, ic)


def i_bell(cx, cy, s=1.0):
    dome = "M%s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % (
        f(cx - 30 * s), f(cy + 18 * s), f(cx - 30 * s), f(cy - 44 * s), f(cx + 30 * s), f(cy - 44 * s),
        f(cx + 30 * s), f(cy + 18 * s), f(cx + 38 * s), f(cy + 28 * s), f(cx - 38 * s), f(cy + 28 * s))
    return icon([U_path(dome), U_circle(cx, cy + 36 * s, 9 * s), U_circle(cx, cy - 38 * s, 7 * s)])


def bell_btn(on):
    def ic(d, cx, cy, s):
        out = i_bell(cx, cy - 2 * s, s * 0.95)
        if not on:
            out += i_slash(cx, cy, s * 0.95)
        return out
    return btn_round("ui_bell_%s" % ("on" if on else "off"), 110, SUN if on else GREY, ic)


def ui_blocker():
    d = Doc(1800, 720, "ui_blocker")
    d.add(rect(0, 0, 1800, 720, 0, "#2d1b33", None, 0, ' fill-opacity="0.55"'))
    return d


def ui_hint_hand():
    """Pointing hand; the tip of the index finger is at the centre of the canvas (130, 130)."""
    d = Doc(260, 260, "ui_hint_hand")
    skin = "#ffe6d6"
    fill = d.lin([(0, WHITE), (1, skin)], 0, 120, 0, 260, user=True)
    hand = union([
        U_capsule(130, 146, 130, 196, 16),               # index finger: tip at (130, 130)
        U_capsule(150, 192, 178, 192, 14),               # curled fingers
        U_capsule(150, 216, 180, 216, 14),
        U_capsule(150, 238, 174, 238, 13),
        U_capsule(118, 226, 100, 200, 14),               # thumb
        U_rect(112, 184, 64, 70, 26),
    ], fill, SW)
    details = "".join([line([(160, 204), (170, 204)], INK_SOFT, SW_SMALL), line([(160, 227), (170, 227)], INK_SOFT, SW_SMALL),
                       ellipse(126, 150, 5, 9, WHITE, None, 0, ' opacity="0.9"')])
    d.add(g([hand, details], transform="rotate(-24 130 130)"))
    return d


def ui_arrow():
    """Chunky arrow pointing down; its tip is at the bottom centre (60, 146)."""
    d = Doc(120, 150, "ui_arrow")
    p = [(38, 8), (82, 8), (82, 70), (110, 70), (60, 140), (10, 70), (38, 70)]
    d.add(path(rounded_poly_path(p, 10), d.lin([(0, light(ORANGE, 0.3)), (1, CORAL)]), INK, SW))
    d.add(rect(48, 18, 10, 44, 5, WHITE, None, 0, ' opacity="0.45"'))
    return d


def ui_bar_frame():
    d = Doc(480, 72, "ui_bar_frame")
    d.add(rect(4, 8, 472, 62, 31, INK, None, 0, ' opacity="0.18"'))
    d.add(rect(4, 5, 472, 62, 31, d.soft(VIOLET, 0.35), INK, SW))
    d.add(rect(14, 12, 452, 48, 24, "#efe6ff", INK, SW_SMALL))
    return d


def ui_bar_fill():
    d = Doc(452, 48, "ui_bar_fill")
    clip = d.clip(rect(0, 0, 452, 48, 24, WHITE, None, 0))
    stripes = "".join(path("M%d 0 L%d 0 L%d 48 L%d 48Z" % (x, x + 22, x + 2, x - 20), WHITE, None, 0, ' opacity="0.22"')
                      for x in range(0, 500, 44))
    d.add(g([rect(0, 0, 452, 48, 0, d.lin([(0, light(GREEN, 0.35)), (1, GREEN)])), stripes,
             rect(14, 6, 424, 10, 5, WHITE, None, 0, ' opacity="0.45"')], clip=clip))
    return d


def ui_lock():
    d = Doc(120, 140, "ui_lock")
    shackle = "M32 64 L32 44 A28 28 0 0 1 88 44 L88 64"
    d.add(path(shackle, None, INK, 18 + 2 * SW))
    d.add(path(shackle, None, "#d8d2e0", 18))
    d.add(path("M40 58 L40 44 A20 20 0 0 1 56 25", None, WHITE, 5, ' opacity="0.7"'))
    d.add(rect(14, 60, 92, 72, 22, d.lin([(0, light(SUN, 0.3)), (1, "#f4b41a")]), INK, SW))
    d.add(circle(60, 90, 11, INK, None, 0))
    d.add(rect(55, 92, 10, 22, 5, INK, None, 0))
    d.add(rect(24, 68, 46, 10, 5, WHITE, None, 0, ' opacity="0.5"'))
    return d


def mode_tile(name, color, picture):
    d = Doc(300, 300, name)
    d.add(tile_body(d, 14, 10, 272, 270, color, 60))
    d.add(picture(d))
    return d


def pic_book(d):
    out = []
    out.append(shadow(d, 150, 230, 96, 14, 0.25))
    # open book: two pages with a spine
    out.append(union([U_path("M150 92 C120 74 72 74 44 86 L44 218 C74 206 120 206 150 224Z"),
                      U_path("M150 92 C180 74 228 74 256 86 L256 218 C226 206 180 206 150 224Z")], PAPER, SW))
    out.append(path("M150 92 L150 224", None, INK, SW_SMALL))
    for y in (112, 136, 160, 184):
        out.append(path("M66 %d Q100 %d 134 %d" % (y, y - 8, y + 4), None, "#d9c6f2", SW_SMALL))
    out.append(path("M166 %d Q200 %d 234 %d" % (112, 104, 116), None, "#d9c6f2", SW_SMALL))
    out.append(poly(star_points(200, 162, 30, 13), d.soft(SUN, 0.3), INK, SW))
    out.append(path(heart_path(100, 168, 0), None, None, 0))
    out.append(poly(star_points(92, 62, 14, 6), SUN, INK, SW_SMALL))
    out.append(path(sparkle_path(238, 56, 16), WHITE, None, 0))
    return "".join(out)


def pic_grid(d):
    out = [shadow(d, 150, 236, 96, 14, 0.25)]
    cols = [PINK, SUN, SKY, MINT, ORANGE, LILAC, LEAF, CORAL, TEAL]
    k = 0
    for row in range(3):
        for col in range(3):
            x = 66 + col * 58
            y = 62 + row * 58
            out.append(rect(x, y, 50, 50, 14, d.soft(cols[k], 0.3), INK, SW))
            out.append(rect(x + 8, y + 7, 22, 8, 4, WHITE, None, 0, ' opacity="0.5"'))
            k += 1
    return "".join(out)


def ui_play():
    d = Doc(240, 240, "ui_play")
    cx, cy, r = 120, 114, 104
    d.add(round_body(d, cx, cy, r, GREEN))
    d.add(i_play(cx + 8, cy, 1.55))
    d.add(path(sparkle_path(196, 40, 18), WHITE, None, 0))
    return d


# ---------------------------------------------------------------- logo
def ui_logo():
    d = Doc(900, 320, "ui_logo")
    # a puffy cloud behind the word
    d.add(path(cloud_path(450, 176, 840, 250), d.lin([(0, WHITE), (1, "#f1e8ff")]), INK, SW))
    # moon and stars
    d.add(path("M112 18 A52 52 0 1 0 166 98 A40 40 0 1 1 112 18Z", d.soft(SUN, 0.35), INK, SW))
    for x, y, r in ((760, 40, 22), (822, 84, 13), (40, 276, 13)):
        d.add(poly(star_points(x, y, r, r * 0.45), d.soft(SUN, 0.3), INK, SW_SMALL))
    word = "Sleepover"
    cols = [PINK, ORANGE, SUN, LEAF, TEAL, SKY, VIOLET, ROSE, CORAL]
    size = 164
    # letter positions measured for Andika Bold at this size (advance widths)
    adv = [0.56, 0.27, 0.55, 0.55, 0.58, 0.57, 0.52, 0.55, 0.40]
    total = sum(adv) * size
    x = 450 - total / 2
    y = 236
    rim = []
    fill = []
    for i, ch_ in enumerate(word):
        cx = x + adv[i] * size / 2
        rot = (-4, 3, -3, 4, -2, 3, -4, 2, -3)[i]
        t = ' transform="rotate(%d %s %s)"' % (rot, f(cx), f(y - 50))
        rim.append(sticker_text(cx, y, ch_, size, fill=d.lin([(0, light(cols[i], 0.35)), (1, cols[i])]),
                                rim=INK, rim_w=9, extra=t, shadow_dy=7))
        x += adv[i] * size
    d.add("".join(rim))
    # shine dots
    d.add(path(sparkle_path(700, 112, 16), WHITE, None, 0))
    d.add(path(sparkle_path(236, 104, 12), WHITE, None, 0))
    return d


# ---------------------------------------------------------------- dialogs and pop-ups
def tv(d, cx, cy, w, h, screen):
    out = [shadow(d, cx, cy + h / 2 + 16, w * 0.5, 12, 0.22)]
    out.append(line([(cx - 24, cy - h / 2 - 4), (cx - 50, cy - h / 2 - 40)], INK, 8 + 2 * SW))
    out.append(line([(cx + 24, cy - h / 2 - 4), (cx + 50, cy - h / 2 - 40)], INK, 8 + 2 * SW))
    out.append(line([(cx - 24, cy - h / 2 - 4), (cx - 50, cy - h / 2 - 40)], GREY, 8))
    out.append(line([(cx + 24, cy - h / 2 - 4), (cx + 50, cy - h / 2 - 40)], GREY, 8))
    out.append(circle(cx - 50, cy - h / 2 - 40, 9, PINK, INK, SW))
    out.append(circle(cx + 50, cy - h / 2 - 40, 9, PINK, INK, SW))
    out.append(rect(cx - w * 0.35, cy + h / 2 - 6, 26, 26, 10, WOOD_DARK, INK, SW))
    out.append(rect(cx + w * 0.35 - 26, cy + h / 2 - 6, 26, 26, 10, WOOD_DARK, INK, SW))
    out.append(rect(cx - w / 2, cy - h / 2, w, h, 30, d.soft(CORAL, 0.3), INK, SW))
    sw_, sh_ = w - 44, h - 44
    out.append(rect(cx - sw_ / 2, cy - sh_ / 2, sw_, sh_, 20, screen, INK, SW))
    out.append(rect(cx - sw_ / 2 + 14, cy - sh_ / 2 + 10, sw_ * 0.5, 10, 5, WHITE, None, 0, ' opacity="0.35"'))
    return "".join(out)


def ui_quit_panel():
    """Quit dialog: the question and a picture on top, room for ui_yes / ui_no centred
    at (200, 360) and (440, 360)."""
    d = Doc(640, 460, "ui_quit_panel")
    d.add(panel(d, 10, 10, 620, 430, "#fff1f6", 48, PINK))
    d.add(text(320, 92, "Leave the game?", 52, INK))
    # a door with an arrow stepping out
    d.add(shadow(d, 320, 252, 90, 10, 0.2))
    d.add(rect(274, 118, 92, 134, 16, d.soft(SKY, 0.3), INK, SW))
    d.add(rect(287, 131, 66, 121, 10, d.soft(WOOD, 0.25), INK, SW))
    d.add(circle(341, 196, 6, SUN, INK, SW_SMALL))
    d.add(rect(298, 144, 44, 32, 8, light(WOOD, 0.35), INK, SW_SMALL))
    d.add(i_arrow(414, 190, 0.65))
    d.add(poly(star_points(214, 170, 18, 8), d.soft(SUN, 0.3), INK, SW_SMALL))
    d.add(path(sparkle_path(468, 138, 13), "#ffd6e6", None, 0))
    return d


def tv_play_screen(d):
    return d.lin([(0, "#7fd3ff"), (1, "#4fa8f0")])


def ui_video_offer():
    """Video offer: "watch a video, get a present"; ui_watch goes at (300, 390),
    ui_close on the top-right corner (560, 40)."""
    d = Doc(600, 480, "ui_video_offer")
    d.add(panel(d, 10, 10, 580, 460, "#f1fbff", 48, SKY))
    d.add(tv(d, 200, 200, 220, 160, tv_play_screen(d)))
    d.add(i_play(206, 200, 1.0))
    d.add(i_arrow(350, 204, 0.7))
    d.add(gift(d, 466, 208, 1.0, PINK, SUN))
    d.add(path(sparkle_path(522, 118, 18), SUN, None, 0))
    d.add(path(sparkle_path(420, 128, 11), SUN, None, 0))
    return d


def ui_no_video():
    """No video right now: a sleeping TV; ui_close on the top-right corner (560, 40)
    or an ok button (ui_yes) at (300, 390)."""
    d = Doc(600, 480, "ui_no_video")
    d.add(panel(d, 10, 10, 580, 460, "#f6f1ff", 48, LILAC))
    d.add(tv(d, 270, 210, 260, 180, d.lin([(0, "#8f86d6"), (1, "#6a60b8")])))
    d.add(path("M210 204 Q228 220 246 204", None, WHITE, SW))
    d.add(path("M294 204 Q312 220 330 204", None, WHITE, SW))
    d.add(path("M254 246 Q270 256 286 246", None, WHITE, SW))
    d.add(ellipse(200, 234, 12, 7, ROSE, None, 0, ' opacity="0.6"'))
    d.add(ellipse(340, 234, 12, 7, ROSE, None, 0, ' opacity="0.6"'))
    for x, y, s in ((440, 170, 64), (492, 116, 48), (532, 74, 36)):
        d.add(sticker_text(x, y, "z", s, fill=WHITE, rim=INK, rim_w=5, shadow_dy=3))
    return d


def gift(d, cx, cy, s, box, ribbon):
    w, h = 110 * s, 84 * s
    out = [shadow(d, cx, cy + h / 2 + 8 * s, w * 0.6, 10 * s, 0.22)]
    out.append(union([U_path("M%s %s C%s %s %s %s %s %s Z" % (f(cx), f(cy - h / 2 - 22 * s), f(cx - 50 * s), f(cy - h / 2 - 70 * s),
                                                            f(cx - 60 * s), f(cy - h / 2 - 10 * s), f(cx), f(cy - h / 2 - 22 * s))),
                      U_path("M%s %s C%s %s %s %s %s %s Z" % (f(cx), f(cy - h / 2 - 22 * s), f(cx + 50 * s), f(cy - h / 2 - 70 * s),
                                                            f(cx + 60 * s), f(cy - h / 2 - 10 * s), f(cx), f(cy - h / 2 - 22 * s)))],
                     d.soft(ribbon, 0.3), SW))
    out.append(rect(cx - w / 2, cy - h / 2, w, h, 14 * s, d.soft(box, 0.3), INK, SW))
    out.append(rect(cx - w / 2 - 8 * s, cy - h / 2 - 26 * s, w + 16 * s, 34 * s, 12 * s, d.soft(light(box, 0.1), 0.35), INK, SW))
    out.append(rect(cx - 12 * s, cy - h / 2 - 26 * s, 24 * s, h + 26 * s, 4 * s, d.soft(ribbon, 0.25), INK, SW_SMALL))
    out.append(circle(cx, cy - h / 2 - 24 * s, 11 * s, d.soft(ribbon, 0.1), INK, SW_SMALL))
    out.append(rect(cx - w / 2 + 8 * s, cy - h / 2 - 20 * s, 30 * s, 8 * s, 4 * s, WHITE, None, 0, ' opacity="0.5"'))
    return "".join(out)


def ui_watch():
    d = Doc(260, 120, "ui_watch")
    d.add(pill_body(d, 10, 10, 240, 92, GREEN))
    # a film camera shape with a play sign
    d.add(icon([U_rect(70, 30, 84, 52, 14),
                U_path(rounded_poly_path([(150, 48), (192, 30), (192, 82), (150, 64)], 6))]))
    d.add(i_play(110, 56, 0.5, GREEN))
    return d


def ui_close():
    return btn_round("ui_close", 110, CORAL, lambda d, cx, cy, s: i_cross(cx, cy, s * 0.85))


def ui_reward_cover():
    d = Doc(150, 150, "ui_reward_cover")
    cx, cy, r = 75, 71, 62
    d.add(round_body(d, cx, cy, r, VIOLET))
    d.add(gift(d, cx, cy + 12, 0.55, PINK, SUN))
    # a small play badge: the reward comes from a video
    d.add(circle(118, 112, 22, d.soft(GREEN, 0.3), INK, SW))
    d.add(i_play(121, 112, 0.38))
    return d


def ui_housead():
    d = Doc(300, 250, "ui_housead300x250")
    clip = d.clip(rect(8, 8, 284, 234, 30, WHITE, None, 0))
    scene = []
    scene.append(rect(0, 0, 300, 250, 0, d.lin([(0, "#3f3c8a"), (1, "#7a62b8")])))
    for x, y, r in ((40, 40, 6), (250, 60, 5), (90, 76, 4), (200, 30, 4), (150, 58, 3)):
        scene.append(path(sparkle_path(x, y, r * 2), "#fff3b0", None, 0))
    scene.append(path("M244 86 A26 26 0 1 0 272 118 A20 20 0 1 1 244 86Z", SUN, INK, SW_SMALL))
    scene.append(path("M0 196 Q80 168 150 186 Q230 204 300 180 L300 250 L0 250Z", d.soft("#6fcf7a", 0.2), INK, SW))
    # the tent
    scene.append(path(rounded_poly_path([(28, 206), (96, 106), (164, 206)], 8), d.soft(ORANGE, 0.3), INK, SW))
    scene.append(path(rounded_poly_path([(78, 206), (96, 154), (114, 206)], 4), "#6b3f45", INK, SW_SMALL))
    scene.append(line([(96, 106), (96, 92)], INK, SW))
    scene.append(poly([(96, 92), (118, 98), (96, 106)], PINK, INK, SW_SMALL))
    # camp fire
    scene.append(ellipse(182, 208, 24, 8, "#8a5a3a", INK, SW_SMALL))
    scene.append(path("M182 170 C198 186 196 202 182 204 C168 202 166 186 182 170Z", d.lin([(0, SUN), (1, CORAL)]), INK, SW_SMALL))
    d.add(g(scene, clip=clip))
    d.add(rect(8, 8, 284, 234, 30, None, INK, SW))
    d.add(sticker_text(150, 56, "New adventure!", 30, SUN, INK, 3.5, shadow_dy=3))
    d.add(pill_body(d, 212, 178, 70, 48, GREEN))
    d.add(i_play(250, 201, 0.45))
    return d


# ---------------------------------------------------------------- level tiles
LEVEL_TILES = ["sewing", "decorate", "spa", "shampoo", "dressup", "makeup", "decor", "money", "pillowfight", "dream"]
TILE_W, TILE_H = 240, 200


def pillow(d, cx, cy, w, h, color, pattern=None, sw=SW):
    """Puffy pillow with four soft corners."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    k = 0.16
    p = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(x0), f(y0),
        f(cx), f(y0 + h * k), f(x1), f(y0),
        f(x1 - w * k * 0.7), f(cy), f(x1), f(y1),
        f(cx), f(y1 - h * k), f(x0), f(y1),
        f(x0 + w * k * 0.7), f(cy), f(x0), f(y0)))
    out = [path(p, d.lin([(0, light(color, 0.35)), (1, color)]), INK, sw)]
    if pattern:
        out.append(pattern)
    out.append(path("M%s %s Q%s %s %s %s" % (f(x0 + w * 0.2), f(y0 + h * 0.22), f(cx), f(y0 + h * 0.3), f(x1 - w * 0.2), f(y0 + h * 0.22)),
                    None, WHITE, sw * 0.8, ' opacity="0.5"'))
    return "".join(out)


def level_tile(key):
    d = Doc(TILE_W, TILE_H, "ui_level_" + key)
    bgs = dict(sewing=BG_PEACH, decorate=BG_BUTTER, spa=BG_MINT, shampoo=BG_SKY, dressup=BG_LILAC, makeup=BG_ROSE,
               decor=BG_LILAC, money=BG_BUTTER, pillowfight=BG_ROSE, dream=BG_NIGHT)
    rims = dict(sewing=ORANGE, decorate=SUN, spa=MINT, shampoo=SKY, dressup=VIOLET, makeup=PINK, decor=LILAC,
                money=LEAF, pillowfight=CORAL, dream=BLUE)
    top, bottom = bgs[key]
    x, y, w, h = 8, 6, TILE_W - 16, TILE_H - 22
    d.add(union([U_rect(x, y + LIP, w, h, 34), U_rect(x, y, w, h, 34)], dark(rims[key], 0.28), SW))
    d.add(rect(x, y, w, h, 34, d.soft(rims[key], 0.35), None, 0))
    clip = d.clip(rect(x + 12, y + 12, w - 24, h - 24, 24, WHITE, None, 0))
    pic = [rect(0, 0, TILE_W, TILE_H, 0, d.lin([(0, top), (1, bottom)]))]
    pic.append(globals()["tile_" + key](d))
    d.add(g(pic, clip=clip))
    d.add(rect(x + 12, y + 12, w - 24, h - 24, 24, None, INK, SW_SMALL))
    return d


def tile_sewing(d):
    out = [shadow(d, 120, 156, 80, 10)]
    out.append(pillow(d, 106, 104, 120, 84, ORANGE, "".join(
        circle(76 + i * 30, 104 + (i % 2) * 16 - 8, 7, WHITE, None, 0, ' opacity="0.8"') for i in range(3))))
    # dashed stitch
    out.append(path("M58 140 L154 140", None, INK, SW_SMALL, ' stroke-dasharray="10 10"'))
    # spool of thread
    out.append(rect(160, 92, 44, 60, 10, d.soft(PINK, 0.3), INK, SW))
    out.append(rect(154, 84, 56, 14, 7, WOOD, INK, SW))
    out.append(rect(154, 146, 56, 14, 7, WOOD, INK, SW))
    out.append(path("M164 108 L200 116 M164 124 L200 132", None, light(PINK, 0.4), SW_SMALL))
    # needle
    out.append(line([(90, 48), (170, 78)], INK, 8 + 2 * SW_SMALL) + line([(90, 48), (170, 78)], "#dcdce8", 8))
    out.append(path("M168 78 C200 92 186 118 160 96", None, PINK, SW_SMALL))
    return "".join(out)


def tile_decorate(d):
    out = [shadow(d, 120, 160, 86, 10)]
    pat = "".join([poly(star_points(86, 96, 20, 9), SUN, INK, SW_SMALL),
                   path(heart_path(146, 112, 16), PINK, INK, SW_SMALL),
                   circle(112, 128, 8, SKY, INK, SW_SMALL),
                   circle(150, 80, 6, LEAF, INK, SW_SMALL)])
    out.append(pillow(d, 118, 104, 140, 100, LILAC, pat))
    out.append(path(sparkle_path(192, 50, 16), WHITE, None, 0))
    out.append(path(sparkle_path(44, 60, 11), WHITE, None, 0))
    return "".join(out)


def mini_face(d, cx, cy, s, skin, hair, cucumber=False, mask=False, turban=None, lips=False):
    out = []
    k = SW / s
    inner = []
    inner.append(ellipse(0, 0, 60, 56, d.soft(skin, 0.15), INK, k))
    if mask:
        inner.append(ellipse(0, 8, 46, 40, "#c9f0d4", None, 0))
    if cucumber:
        for x in (-24, 24):
            inner.append(circle(x, 4, 16, "#7ccf5b", INK, k * 0.8))
            inner.append(circle(x, 4, 11, "#d8f5b0", None, 0))
            inner.append(circle(x - 3, 2, 2, "#9ed36a", None, 0) + circle(x + 3, 6, 2, "#9ed36a", None, 0))
    else:
        inner.append(path("M-34 6 Q-24 16 -14 6", None, INK, k))
        inner.append(path("M14 6 Q24 16 34 6", None, INK, k))
    inner.append(ellipse(-38, 26, 10, 6, CHEEK, None, 0, ' opacity="0.6"'))
    inner.append(ellipse(38, 26, 10, 6, CHEEK, None, 0, ' opacity="0.6"'))
    if lips:
        inner.append(path("M-12 32 Q0 26 12 32 Q0 44 -12 32Z", RED, INK, k * 0.7))
    else:
        inner.append(path("M-10 32 Q0 40 10 32", None, INK, k))
    if turban:
        inner.append(path("M-64 -6 C-70 -60 -30 -84 0 -84 C30 -84 70 -60 64 -6 C40 -30 -40 -30 -64 -6Z", d.soft(turban, 0.4), INK, k))
        inner.append(path("M-30 -40 Q0 -60 30 -40", None, light(turban, 0.5), k * 0.8))
    elif hair:
        inner.append(path("M-62 0 C-70 -50 -34 -70 0 -70 C34 -70 70 -50 62 0 C50 -20 40 -36 20 -30 C0 -24 -20 -34 -40 -30 C-52 -26 -58 -12 -62 0Z",
                          d.soft(hair, 0.15), INK, k))
    out.append(g(inner, transform=tr(cx, cy, s)))
    return "".join(out)


def tile_spa(d):
    out = [shadow(d, 120, 166, 60, 8), mini_face(d, 120, 110, 0.82, "#ffd7bf", None, cucumber=True, mask=True, turban="#ffffff")]
    out.append(path(sparkle_path(190, 54, 14), WHITE, None, 0))
    out.append(circle(52, 150, 12, WHITE, INK, SW_SMALL, ' opacity="0.9"'))
    out.append(circle(190, 150, 9, WHITE, INK, SW_SMALL, ' opacity="0.9"'))
    return "".join(out)


def bubble(d, cx, cy, r):
    return (circle(cx, cy, r, d.rad([(0, WHITE, 0.15), (0.8, "#bfe6ff", 0.35), (1, "#8fd0ff", 0.8)]), "#6fa8d8", SW_SMALL) +
            ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.16, WHITE, None, 0, ' opacity="0.9" transform="rotate(-30 %s %s)"' % (f(cx - r * .35), f(cy - r * .4))))


def tile_shampoo(d):
    out = [shadow(d, 110, 162, 50, 8)]
    out.append(rect(78, 74, 66, 88, 20, d.soft(SKY, 0.3), INK, SW))
    out.append(rect(98, 50, 26, 28, 6, d.soft(PINK, 0.3), INK, SW))
    out.append(rect(94, 40, 44, 14, 6, d.soft(PINK, 0.3), INK, SW))
    out.append(rect(88, 98, 46, 36, 10, WHITE, INK, SW_SMALL))
    out.append(path(heart_path(111, 116, 9), PINK, None, 0))
    for x, y, r in ((170, 70, 22), (196, 110, 14), (160, 128, 12), (58, 60, 12), (44, 112, 16)):
        out.append(bubble(d, x, y, r))
    return "".join(out)


def tile_dressup(d):
    out = [line([(40, 30), (200, 30)], INK, 8 + 2 * SW_SMALL), line([(40, 30), (200, 30)], WOOD, 8)]
    out.append(path("M120 30 L120 44 M96 60 Q120 40 144 60", None, INK, SW_SMALL))
    dress = "M100 58 L140 58 L146 84 Q184 130 186 156 Q120 172 54 156 Q56 130 94 84Z"
    out.append(path(dress, d.soft(PINK, 0.35), INK, SW))
    out.append(path("M94 86 Q120 96 146 86", None, INK, SW_SMALL))
    for x, y in ((90, 130), (120, 140), (150, 128), (106, 112), (136, 112)):
        out.append(circle(x, y, 5, WHITE, None, 0, ' opacity="0.85"'))
    out.append(path(heart_path(120, 72, 7), RED, None, 0))
    out.append(path(sparkle_path(196, 76, 14), WHITE, None, 0))
    return "".join(out)


def tile_makeup(d):
    out = [shadow(d, 120, 162, 80, 9)]
    # compact mirror
    out.append(circle(88, 100, 48, d.soft(PINK, 0.35), INK, SW))
    out.append(circle(88, 100, 34, d.lin([(0, "#e9f6ff"), (1, "#bfe3ff")]), INK, SW_SMALL))
    out.append(path("M70 86 L96 74 M72 106 L108 88", None, WHITE, SW_SMALL))
    # lipstick
    out.append(rect(150, 110, 38, 50, 8, d.soft(VIOLET, 0.3), INK, SW))
    out.append(rect(154, 90, 30, 24, 6, d.soft("#ffd27a", 0.3), INK, SW_SMALL))
    out.append(path("M157 92 L157 60 Q170 44 181 60 L181 92Z", d.soft(RED, 0.3), INK, SW))
    out.append(path(sparkle_path(200, 50, 12), WHITE, None, 0))
    return "".join(out)


def bunting(d, x0, x1, y, sag, n, colors, size=28, sw=SW_SMALL):
    out = [path("M%s %s Q%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + sag * 2), f(x1), f(y)), None, INK, sw)]
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t)
        out.append(path(rounded_poly_path([(px - size / 2, py), (px + size / 2, py), (px, py + size * 1.2)], 4),
                        colors[i % len(colors)], INK, sw))
    return "".join(out)


def tile_decor(d):
    out = [bunting(d, 20, 220, 34, 18, 6, [PINK, SUN, SKY, MINT, ORANGE, LILAC])]
    # a star lamp and a little tent of blankets
    out.append(shadow(d, 120, 162, 84, 9))
    out.append(path(rounded_poly_path([(50, 160), (120, 80), (190, 160)], 8), d.soft(SKY, 0.3), INK, SW))
    out.append(path(rounded_poly_path([(104, 160), (120, 118), (136, 160)], 4), "#6b4a7a", INK, SW_SMALL))
    out.append(poly(star_points(120, 72, 16, 7), d.soft(SUN, 0.3), INK, SW_SMALL))
    for x, y in ((60, 120), (186, 116)):
        out.append(circle(x, y, 7, SUN, INK, SW_SMALL))
    return "".join(out)


def coin(d, cx, cy, r, sw=SW):
    return (circle(cx, cy, r, d.lin([(0, "#ffe88a"), (1, "#f4b41a")]), INK, sw) +
            circle(cx, cy, r * 0.66, None, "#d99a12", SW_SMALL) +
            path("M%s %s L%s %s" % (f(cx), f(cy - r * 0.35), f(cx), f(cy + r * 0.35)), None, "#d99a12", SW_SMALL))


def tile_money(d):
    out = [shadow(d, 110, 160, 74, 9)]
    # a purse
    out.append(path("M86 62 Q110 30 134 62", None, INK, 10 + 2 * SW_SMALL) + path("M86 62 Q110 30 134 62", None, WOOD, 10))
    out.append(path("M54 76 Q110 60 166 76 L172 140 Q110 166 48 140Z", d.soft(PINK, 0.35), INK, SW))
    out.append(circle(110, 86, 10, SUN, INK, SW_SMALL))
    # banknote and coins
    out.append(g([rect(150, 110, 70, 40, 8, d.soft("#8fe3a0", 0.3), INK, SW_SMALL), circle(185, 130, 10, "#c8f5cf", INK, SW_SMALL)],
                 transform="rotate(-14 185 130)"))
    out.append(coin(d, 170, 66, 18, SW_SMALL))
    out.append(coin(d, 46, 150, 15, SW_SMALL))
    return "".join(out)


def feather(d, cx, cy, s, rot=0, color=WHITE, sw=SW_SMALL):
    body = "M0 -44 C22 -28 22 20 0 44 C-22 20 -22 -28 0 -44Z"
    out = [path(body, d.lin([(0, color), (1, "#efe6f5")]), INK, sw / s),
           path("M0 -30 L0 52", None, "#b9a3c9", sw / s)]
    if s >= 0.8:
        out.append(path("M0 -10 L10 -18 M0 6 L12 -2 M0 -10 L-10 -18 M0 6 L-12 -2", None, "#d8cde0", sw / s * 0.8))
    return g(out, transform="translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def tile_pillowfight(d):
    out = [shadow(d, 120, 162, 90, 9)]
    out.append(g([pillow(d, 0, 0, 100, 70, SKY)], transform="translate(82 108) rotate(-14)"))
    out.append(g([pillow(d, 0, 0, 100, 70, PINK)], transform="translate(158 96) rotate(12)"))
    for x, y, r, a in ((122, 44, 0.5, 30), (54, 50, 0.45, -40), (194, 150, 0.45, 70)):
        out.append(feather(d, x, y, r, a))
    out.append(path(sparkle_path(120, 90, 12), SUN, None, 0))
    return "".join(out)


def tile_dream(d):
    out = []
    for x, y, r in ((40, 40, 8), (200, 36, 7), (70, 90, 5), (196, 96, 6), (160, 30, 4)):
        out.append(path(sparkle_path(x, y, r * 2), "#fff3b0", None, 0))
    out.append(path("M112 40 A44 44 0 1 0 164 104 A34 34 0 1 1 112 40Z", d.soft(SUN, 0.35), INK, SW))
    out.append(path(cloud_path(120, 150, 170, 50), d.lin([(0, WHITE), (1, "#e4dcff")]), INK, SW))
    return "".join(out)


# ---------------------------------------------------------------- particles
def fx_sparkle():
    d = Doc(64, 64, "fx_sparkle")
    d.add(circle(32, 32, 30, d.rad([(0, "#fff6c8", 0.9), (0.4, "#ffe27a", 0.35), (1, "#ffe27a", 0)]), None, 0))
    d.add(path(sparkle_path(32, 32, 28, 0.22), WHITE, None, 0))
    d.add(circle(32, 32, 5, WHITE, None, 0))
    return d


def fx_star():
    d = Doc(64, 64, "fx_star")
    d.add(path(rounded_poly_path(star_points(32, 34, 28, 13), 4), d.lin([(0, "#fff09a"), (1, "#ffc21a")]), INK, SW_SMALL))
    d.add(ellipse(25, 25, 6, 3.5, WHITE, None, 0, ' opacity="0.8" transform="rotate(-30 25 25)"'))
    return d


def fx_burst():
    d = Doc(160, 160, "fx_burst")
    c = 80
    d.add(circle(c, c, 78, d.rad([(0, "#ffffff", 0.9), (0.35, "#fff0a8", 0.55), (1, "#ffd6e8", 0)]), None, 0))
    rays = []
    cols = ["#ffe27a", "#ffb3cf", "#b8e6ff", "#c9f5d9"]
    for i in range(12):
        a = 2 * math.pi * i / 12
        x1, y1 = c + 30 * math.cos(a), c + 30 * math.sin(a)
        x2, y2 = c + 70 * math.cos(a), c + 70 * math.sin(a)
        rays.append(line([(x1, y1), (x2, y2)], cols[i % 4], 10, ' opacity="0.95"'))
    d.add("".join(rays))
    d.add(path(sparkle_path(c, c, 34, 0.25), WHITE, None, 0))
    return d


def fx_bubble():
    d = Doc(64, 64, "fx_bubble")
    d.add(bubble(d, 32, 32, 28))
    d.add(circle(44, 44, 3, WHITE, None, 0, ' opacity="0.7"'))
    return d


def fx_feather():
    d = Doc(48, 96, "fx_feather")
    d.add(feather(d, 24, 46, 0.95, 12))
    return d


def all_docs():
    docs = [
        ui_gear(), ui_settings_panel(), music_btn(True), music_btn(False), sound_btn(True), sound_btn(False),
        bell_btn(True), bell_btn(False),
        btn_round("ui_next", 150, GREEN, lambda d, cx, cy, s: i_arrow(cx + 3 * s, cy, s * 1.05)),
        btn_round("ui_levels", 150, ORANGE, lambda d, cx, cy, s: i_grid(cx, cy, s * 0.95)),
        btn_round("ui_home", 150, SKY, lambda d, cx, cy, s: i_house(d, cx, cy + 2 * s, s * 0.95)),
        ui_quit_panel(),
        btn_round("ui_yes", 150, GREEN, lambda d, cx, cy, s: i_check(cx, cy, s * 1.05)),
        btn_round("ui_no", 150, CORAL, lambda d, cx, cy, s: i_cross(cx, cy, s * 1.0)),
        ui_blocker(), ui_hint_hand(), ui_arrow(), ui_bar_frame(), ui_bar_fill(), ui_lock(),
        ui_play(),
        mode_tile("ui_story", SKY, pic_book),
        mode_tile("ui_level_mode", ORANGE, pic_grid),
        ui_logo(), ui_video_offer(), ui_no_video(), ui_watch(), ui_close(), ui_reward_cover(), ui_housead(),
    ]
    docs += [level_tile(k) for k in LEVEL_TILES]
    out = [("ui", x) for x in docs]
    out += [("fx", x) for x in (fx_sparkle(), fx_star(), fx_burst(), fx_bubble(), fx_feather())]
    return out
