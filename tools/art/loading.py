"""The loading screen: the four friends asleep in their sleeping bags under the moon,
the progress bar's track and fill, and the Z that floats above the sleepers.

bg_loading is 1560 x 720 like every background; what matters sits in the middle
960 (x 300 .. 1260) so that 4:3 tablets see it too. The bar lies over the rug at
the bottom (layout y -292), so the bags end above it.
"""
import math
import random
from svglib import *
from characters import CHARS, head_base, face_features, eyes_closed, hair_layer
from backgrounds import W, H, wall_stars, floor_wood, baseboard, rug, curtain
from ui import pillow, bunting

BAG_XS = (480, 680, 880, 1080)
BAG_TOP, BAG_BOTTOM = 392, 598
HEAD_Y = 338
HEAD_S = 0.56


def moon_window(d, x, y, w, h):
    """A round-topped window with a big sleepy moon in the night sky."""
    r = w / 2
    outline = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %sZ" % (
        f(x), f(y + h), f(x), f(y + r), f(r), f(r), f(x + w), f(y + r), f(x + w), f(y + h))
    ix, iy, iw, ih = x + 20, y + 20, w - 40, h - 40
    ri = iw / 2
    inner = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %sZ" % (
        f(ix), f(iy + ih), f(ix), f(iy + ri), f(ri), f(ri), f(ix + iw), f(iy + ri), f(ix + iw), f(iy + ih))
    out = [path(outline, INK, None, 0, ' opacity="0.14" transform="translate(6 10)"')]
    out.append(path(outline, d.soft("#d9d0ff", 0.25), INK, SW))
    clip = d.clip(path(inner, WHITE, None, 0))
    view = [rect(ix, iy, iw, ih, 0, d.lin([(0, "#2a2866"), (1, "#56499a")]))]
    rnd = random.Random(17)
    for _ in range(12):
        view.append(path(sparkle_path(ix + rnd.uniform(0.06, 0.94) * iw, iy + rnd.uniform(0.08, 0.9) * ih,
                                      rnd.uniform(5, 10)), "#fff3b0", None, 0))
    # the moon: a soft glow, a round face, closed eyes and a small smile
    mx, my, mr = ix + iw * 0.5, iy + ih * 0.45, iw * 0.27
    view.append(circle(mx, my, mr * 1.9, d.rad([(0, "#fff3c4", 0.55), (1, "#fff3c4", 0)]), None, 0))
    view.append(circle(mx, my, mr, d.rad([(0, "#fff8d8"), (0.7, "#ffe98f"), (1, "#ffd95a")], 0.4, 0.35, 0.7), INK, SW))
    for cx, cy, cr in ((mx - mr * 0.45, my - mr * 0.45, mr * 0.13), (mx + mr * 0.5, my + mr * 0.5, mr * 0.1),
                       (mx + mr * 0.55, my - mr * 0.15, mr * 0.07)):
        view.append(circle(cx, cy, cr, "#f5d56e", None, 0))
    for side in (-1, 1):
        ex = mx + side * mr * 0.36
        view.append(path("M%s %s Q%s %s %s %s" % (f(ex - 14), f(my - 4), f(ex), f(my + 10), f(ex + 14), f(my - 4)),
                         None, INK, SW_SMALL + 1))
        view.append(ellipse(mx + side * mr * 0.55, my + mr * 0.28, 13, 8, CHEEK, None, 0, ' opacity="0.6"'))
    view.append(path("M%s %s Q%s %s %s %s" % (f(mx - 14), f(my + mr * 0.32), f(mx), f(my + mr * 0.45), f(mx + 14), f(my + mr * 0.32)),
                     None, INK, SW_SMALL))
    out.append(g(view, clip=clip))
    out.append(path(inner, None, INK, SW))
    out.append(rect(x - 24, y + h - 8, w + 48, 26, 12, d.soft("#d9d0ff", 0.2), INK, SW))
    return "".join(out)


def zzz(d, x, y, s, alpha):
    """A sleepy Z, drawn as a thick rounded stroke."""
    p = [(x - 12 * s, y - 12 * s), (x + 12 * s, y - 12 * s), (x - 12 * s, y + 12 * s), (x + 12 * s, y + 12 * s)]
    d_ = "M" + " L".join("%s %s" % (f(a), f(b)) for a, b in p)
    return g([path(d_, None, INK, 8 * s + 2 * SW_SMALL),
              path(d_, None, "#fff6d0", 8 * s)], opacity=alpha)


def sleeping_bag(d, c, x):
    """One friend tucked in: pillow, bag, head with closed eyes, the folded cuff."""
    w = 176
    x0 = x - w / 2
    out = [shadow(d, x, BAG_BOTTOM + 2, w * 0.62, 16)]
    out.append(pillow(d, x, HEAD_Y + 4, 196, 118, "#fffaf3"))
    bag = c["bottom"]
    out.append(rect(x0, BAG_TOP - 30, w, BAG_BOTTOM - BAG_TOP + 30, 56,
                    d.lin([(0, light(bag, 0.3)), (0.7, bag), (1, dark(bag, 0.08))]), INK, SW))
    # quilting lines and the zip
    for k in (0.45, 0.72):
        yy = BAG_TOP + (BAG_BOTTOM - BAG_TOP) * k
        out.append(path("M%s %s Q%s %s %s %s" % (f(x0 + 16), f(yy), f(x), f(yy + 10), f(x0 + w - 16), f(yy)),
                        None, dark(bag, 0.18), SW_SMALL))
    out.append(line([(x0 + w - 30, BAG_TOP + 20), (x0 + w - 30, BAG_BOTTOM - 30)], dark(bag, 0.25), SW_SMALL,
                    ' stroke-dasharray="6 8"'))
    out.append(circle(x0 + w - 30, BAG_TOP + 22, 7, SUN, INK, SW_SMALL))
    k = SW / HEAD_S
    out.append(g([head_base(d, c, k), face_features(d, c, k), eyes_closed(d, c, k), hair_layer(d, c, k)],
                 transform=tr(x, HEAD_Y, HEAD_S)))
    # the cuff folded over the chest, in the friend's own top colour
    cuff = c["top"]
    out.append(rect(x0 - 8, BAG_TOP - 6, w + 16, 50, 25, d.soft(cuff, 0.3), INK, SW))
    for dx in (-44, 0, 44):
        out.append(circle(x + dx, BAG_TOP + 19, 7, light(cuff, 0.5), None, 0))
    return "".join(out)


def bg_loading():
    d = Doc(W, H, "bg_loading")
    d.add(rect(0, 0, W, H, 0, d.lin([(0, "#3c3a80"), (1, "#6b5bb0")])))
    d.add(wall_stars(d, "#fff3b0", 520, 46, 29, 0.8, 5, 11))
    d.add(curtain(d, "left", "#8f7fe0", 0, 560, 200))
    d.add(curtain(d, "right", "#8f7fe0", 0, 560, 200))
    d.add(bunting(d, 230, 1330, 30, 26, 13, [PINK, SUN, SKY, MINT, ORANGE, LILAC], 30))
    d.add(moon_window(d, 640, 34, 280, 250))
    d.add(floor_wood(d, 520, "#7b68b8"))
    d.add(baseboard(d, 520, "#a99be0"))
    d.add(rug(d, 780, 610, 560, 92, "#ffd1e2", "#c59bff"))
    for c, x in zip(CHARS, BAG_XS):
        d.add(sleeping_bag(d, c, x))
    # the sleepy Zs float above them on the screen itself (ui_loading_z)
    return d


def ui_loading_z():
    d = Doc(64, 64, "ui_loading_z")
    d.add(zzz(d, 32, 32, 1.6, 1))
    return d


def ui_loading_track():
    d = Doc(600, 64, "ui_loading_track")
    d.add(rect(4, 8, 592, 54, 27, INK, None, 0, ' opacity="0.2"'))
    d.add(rect(4, 4, 592, 54, 27, d.soft("#fff1c8", 0.4), INK, SW))
    d.add(rect(14, 12, 572, 38, 19, "#4b3f86", INK, SW_SMALL))
    return d


def ui_loading_fill():
    d = Doc(572, 40, "ui_loading_fill")
    clip = d.clip(rect(0, 0, 572, 40, 20, WHITE, None, 0))
    stars = "".join(poly(star_points(x, 20, 9, 4), WHITE, None, 0, ' opacity="0.45"') for x in range(30, 572, 60))
    d.add(g([rect(0, 0, 572, 40, 0, d.lin([(0, light(PINK, 0.4)), (1, PINK)])), stars,
             rect(14, 5, 544, 9, 4.5, WHITE, None, 0, ' opacity="0.5"')], clip=clip))
    return d


def all_docs():
    return [("bg", bg_loading()), ("ui", ui_loading_track()), ("ui", ui_loading_fill()), ("ui", ui_loading_z())]
