"""Reward row art: four special stickers for the decorating scene, the grown-up hold
button of the video offer and the "no video yet" pop-up (see docs/art-style.md)."""
import math
from svglib import *
import ui

STICKER = 150  # canvas of one sticker; the white die-cut rim lies inside it


def die_cut(shapes, rim=14):
    """A sticker's white rim: the silhouette drawn fat in white under an outline."""
    return (union(shapes, WHITE, 2 * rim + 2 * SW_SMALL, INK) +
            union(shapes, WHITE, 2 * rim, WHITE))


def sticker_rainbow():
    d = Doc(STICKER, STICKER, "reward_sticker_rainbow")
    cx, cy = 75, 92
    d.add(shadow(d, cx, 132, 52, 8, 0.2))
    # the white die-cut rim, then the outline band the colours sit in
    arc = "M%s %s A42 42 0 0 1 %s %s" % (f(cx - 42), f(cy), f(cx + 42), f(cy))
    d.add(path(arc, None, INK, 50 + 2 * SW + 20 + 2 * SW_SMALL))
    d.add(path(arc, None, WHITE, 50 + 2 * SW + 20))
    d.add(path(arc, None, INK, 50 + 2 * SW_SMALL))
    for r, c in ((62, RED), (52, ORANGE), (42, SUN), (32, GREEN), (22, SKY)):
        d.add(path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r + 5), f(cy), r - 5, r - 5, f(cx + r - 5), f(cy)), None, c, 10))
    for x in (cx - 50, cx + 50):
        d.add(path(cloud_path(x, cy + 6, 52, 32), WHITE, INK, SW_SMALL))
    d.add(path(sparkle_path(122, 30, 12), SUN, INK, 3))
    return d


def sticker_crown():
    d = Doc(STICKER, STICKER, "reward_sticker_crown")
    d.add(shadow(d, 75, 128, 50, 8, 0.2))
    pts_ = [(24, 112), (20, 44), (50, 74), (75, 30), (100, 74), (130, 44), (126, 112)]
    d.add(die_cut([U_path(rounded_poly_path(pts_, 8))], 10))
    d.add(path(rounded_poly_path(pts_, 8), d.lin([(0, light(SUN, 0.35)), (1, ORANGE)]), INK, SW_SMALL))
    d.add(rect(22, 96, 106, 18, 8, d.soft(ORANGE, 0.2), INK, SW_SMALL))
    for x, c in ((46, PINK), (75, SKY), (104, GREEN)):
        d.add(circle(x, 80, 8, d.soft(c, 0.35), INK, SW_SMALL))
    for x, y in ((20, 44), (75, 30), (130, 44)):
        d.add(circle(x, y, 7, d.soft(PINK, 0.3), INK, SW_SMALL))
    d.add(gloss(50, 62, 14, 6, -30, 0.5))
    return d


def sticker_star():
    d = Doc(STICKER, STICKER, "reward_sticker_star")
    d.add(shadow(d, 75, 132, 46, 8, 0.2))
    star = rounded_poly_path(star_points(75, 78, 62, 30), 8)
    d.add(die_cut([U_path(star)], 10))
    d.add(path(star, d.lin([(0, light(SUN, 0.4)), (1, ORANGE)]), INK, SW_SMALL))
    d.add(circle(63, 76, 5, INK, None, 0))
    d.add(circle(87, 76, 5, INK, None, 0))
    d.add(circle(61, 74, 1.8, WHITE, None, 0))
    d.add(circle(85, 74, 1.8, WHITE, None, 0))
    d.add(path("M66 90 Q75 98 84 90", None, INK, SW_SMALL))
    d.add(ellipse(53, 89, 7, 4, CHEEK, None, 0, ' opacity="0.6"'))
    d.add(ellipse(97, 89, 7, 4, CHEEK, None, 0, ' opacity="0.6"'))
    d.add(gloss(58, 50, 10, 5, -30, 0.5))
    return d


def sticker_butterfly():
    d = Doc(STICKER, STICKER, "reward_sticker_butterfly")
    d.add(shadow(d, 75, 132, 50, 8, 0.2))
    wings = [U_ellipse(44, 56, 32, 28, -20), U_ellipse(106, 56, 32, 28, 20),
             U_ellipse(50, 98, 24, 20, 20), U_ellipse(100, 98, 24, 20, -20)]
    d.add(die_cut(wings + [U_capsule(75, 40, 75, 118, 9)], 10))
    d.add(union(wings[:2], d.lin([(0, light(LILAC, 0.3)), (1, VIOLET)]), SW_SMALL))
    d.add(union(wings[2:], d.lin([(0, light(PINK, 0.3)), (1, PINK)]), SW_SMALL))
    for x, y, r in ((40, 54, 10), (110, 54, 10), (52, 98, 7), (98, 98, 7)):
        d.add(circle(x, y, r, SUN, INK, 3))
    d.add(path("M75 40 Q66 20 56 16", None, INK, SW_SMALL))
    d.add(path("M75 40 Q84 20 94 16", None, INK, SW_SMALL))
    d.add(circle(56, 16, 5, PINK, INK, 3))
    d.add(circle(94, 16, 5, PINK, INK, 3))
    d.add(rect(66, 38, 18, 82, 9, d.soft(BROWN, 0.3), INK, SW_SMALL))
    return d


HOLD = 200  # the grown-up hold button; face radius 84 about (100, 96)


def hold_face():
    d = Doc(HOLD, HOLD, "reward_hold_face")
    d.add(ui.round_body(d, 100, 96, 84, GREEN))
    # the track the light fills while held
    d.add(circle(100, 96, 66, None, WHITE, 6, ' opacity="0.55" stroke-dasharray="10 12"'))
    return d


def hold_fill():
    """Grows from the middle while the button is held; lies under the play sign."""
    d = Doc(HOLD, HOLD, "reward_hold_fill")
    d.add(circle(100, 96, 70, d.rad([(0, light(SUN, 0.5)), (0.75, SUN), (1, ORANGE)]), INK, SW_SMALL,
                 ' opacity="0.92"'))
    return d


def hold_icon():
    d = Doc(HOLD, HOLD, "reward_hold_icon")
    d.add(ui.i_play(108, 96, 1.25))
    return d


def hold_hint():
    """For the grown-up reading along: how the offer is taken."""
    d = Doc(420, 64, "reward_hold_hint")
    d.add(rect(4, 6, 412, 52, 26, d.soft(CREAM, 0.2), INK, SW_SMALL))
    d.add(text(210, 43, "Grown-ups: press and hold", 28, INK_SOFT))
    return d


def clock(d, cx, cy, r):
    out = [shadow(d, cx, cy + r + 18, r * 0.9, 12, 0.22)]
    # bells and feet behind the face
    for s in (-1, 1):
        out.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx + s * r * 0.95), f(cy - r * 0.55), f(r * 0.42), f(r * 0.42),
                                                       f(cx + s * r * 0.38), f(cy - r * 0.98)) if s < 0 else
                        "M%s %s A%s %s 0 0 0 %s %s Z" % (f(cx + s * r * 0.95), f(cy - r * 0.55), f(r * 0.42), f(r * 0.42),
                                                       f(cx + s * r * 0.38), f(cy - r * 0.98)),
                        d.soft(SUN, 0.3), INK, SW))
        out.append(line([(cx + s * r * 0.55, cy + r * 0.8), (cx + s * r * 0.8, cy + r * 1.12)], INK, 12 + 2 * SW))
        out.append(line([(cx + s * r * 0.55, cy + r * 0.8), (cx + s * r * 0.8, cy + r * 1.12)], WOOD_DARK, 12))
    out.append(line([(cx, cy - r - 4), (cx, cy - r - 20)], INK, 8))
    out.append(circle(cx, cy - r - 22, 9, d.soft(SUN, 0.3), INK, SW))
    out.append(circle(cx, cy, r, d.soft(ROSE, 0.3), INK, SW))
    out.append(circle(cx, cy, r - 16, d.lin([(0, PAPER), (1, "#ffeef5")]), INK, SW_SMALL))
    for i in range(12):
        a = math.radians(i * 30)
        rr = r - 28
        out.append(circle(cx + rr * math.sin(a), cy - rr * math.cos(a), 3.5 if i % 3 else 5.5, INK_SOFT, None, 0))
    # a sleepy face instead of hands pointing anywhere
    out.append(path("M%s %s Q%s %s %s %s" % (f(cx - 36), f(cy - 6), f(cx - 24), f(cy + 6), f(cx - 12), f(cy - 6)), None, INK, SW))
    out.append(path("M%s %s Q%s %s %s %s" % (f(cx + 12), f(cy - 6), f(cx + 24), f(cy + 6), f(cx + 36), f(cy - 6)), None, INK, SW))
    out.append(path("M%s %s Q%s %s %s %s" % (f(cx - 10), f(cy + 26), f(cx), f(cy + 33), f(cx + 10), f(cy + 26)), None, INK, SW_SMALL))
    out.append(ellipse(cx - 44, cy + 16, 10, 6, CHEEK, None, 0, ' opacity="0.55"'))
    out.append(ellipse(cx + 44, cy + 16, 10, 6, CHEEK, None, 0, ' opacity="0.55"'))
    out.append(gloss(cx - r * 0.4, cy - r * 0.55, r * 0.28, r * 0.12, -30, 0.45))
    return "".join(out)


def no_video_panel():
    """No video yet: a sleeping alarm clock; ui_yes goes centred at (300, 390)."""
    d = Doc(600, 480, "reward_no_video_panel")
    d.add(ui.panel(d, 10, 10, 580, 460, "#f6f1ff", 48, LILAC))
    d.add(clock(d, 270, 196, 104))
    for x, y, s in ((420, 150, 60), (470, 100, 46), (510, 62, 34)):
        d.add(sticker_text(x, y, "z", s, fill=WHITE, rim=INK, rim_w=5, shadow_dy=3))
    d.add(path(sparkle_path(120, 96, 14), SUN, None, 0))
    d.add(path(sparkle_path(96, 260, 9), LILAC, None, 0))
    return d


def sticker_tray():
    """A pastel tray with four sticker spots, centres at x 110, 290, 470, 650 (y 100)."""
    d = Doc(760, 200, "reward_sticker_tray")
    d.add(rect(8, 22, 744, 170, 44, INK, None, 0, ' opacity="0.16"'))
    d.add(rect(6, 8, 744, 170, 44, d.soft(ROSE, 0.35), INK, SW))
    d.add(rect(22, 22, 712, 142, 32, d.lin([(0, PAPER), (1, "#ffe6f0")]), INK, SW_SMALL))
    for x in (110, 290, 470, 650):
        d.add(circle(x, 96, 66, "#ffd6e6", INK_SOFT, 3, ' stroke-dasharray="8 10"'))
    for x, y, r in ((200, 40, 8), (380, 150, 7), (560, 40, 9)):
        d.add(path(sparkle_path(x, y, r), SUN, None, 0))
    return d


def cover_veil():
    """Lies over a locked sticker: a milky round veil that says "not yet"."""
    d = Doc(STICKER, STICKER, "reward_cover_veil")
    d.add(circle(75, 75, 70, WHITE, None, 0, ' opacity="0.55"'))
    d.add(circle(75, 75, 70, None, WHITE, SW_SMALL, ' opacity="0.9" stroke-dasharray="10 9"'))
    return d


def all_docs():
    docs = [sticker_rainbow(), sticker_crown(), sticker_star(), sticker_butterfly(), sticker_tray(), cover_veil(),
            hold_face(), hold_fill(), hold_icon(), hold_hint(), no_video_panel()]
    return [("rewards", x) for x in docs]
