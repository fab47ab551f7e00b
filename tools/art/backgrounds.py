"""Scene backgrounds, 1560 x 720 layout units.

The middle 1280 (x 140 .. 1420) is what a 16:9 screen shows; wider phones see more
of the sides, so the framing (curtains, furniture) sits at the edges and the
middle stays calm for play.
"""
import math
import random
from svglib import *
from ui import pillow, bunting, feather, coin, bubble

W, H = 1560, 720
SAFE_X0, SAFE_X1 = 140, 1420


def soft_col(c, wall, t=0.35):
    """Background props are softer than touchables: pulled toward the wall colour."""
    return mix(c, wall, t)


# ---------------------------------------------------------------- room kit
def wall(d, top, bottom, y1=720):
    return rect(0, 0, W, y1, 0, d.lin([(0, top), (1, bottom)]), None, 0)


def wall_dots(d, color, y0=0, y1=520, step=80, r=7, alpha=0.5):
    out = []
    for j, y in enumerate(range(y0 + step // 2, y1, step)):
        for x in range(-(j % 2) * step // 2 + step // 2, W + step, step):
            out.append(circle(x, y, r, color, None, 0))
    return g(out, opacity=alpha)


def wall_stripes(d, color, y1=520, step=90, w=40, alpha=0.35):
    out = [rect(x, 0, w, y1, 0, color, None, 0) for x in range(0, W, step)]
    return g(out, opacity=alpha)


def wall_stars(d, color, y1=520, n=40, seed=3, alpha=0.6, rmin=6, rmax=12):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(10, y1 - 20)
        r = rnd.uniform(rmin, rmax)
        out.append(path(sparkle_path(x, y, r), color, None, 0))
    return g(out, opacity=alpha)


def floor_wood(d, y, color=WOOD, wall_col=None):
    base = mix(color, wall_col, 0.25) if wall_col else color
    out = [rect(-10, y, W + 20, H - y + 10, 0, d.lin([(0, light(base, 0.1)), (1, dark(base, 0.08))]), INK, SW)]
    rows = 4
    hh = (H - y) / rows
    for i in range(1, rows):
        yy = y + hh * i
        out.append(line([(0, yy), (W, yy)], dark(base, 0.18), SW_SMALL))
    rnd = random.Random(int(y))
    for i in range(rows):
        off = rnd.uniform(0, 260)
        yy0 = y + hh * i
        for x in range(int(off), W, 340):
            out.append(line([(x, yy0 + 8), (x, yy0 + hh - 8)], dark(base, 0.18), SW_SMALL))
    return "".join(out)


def floor_tiles(d, y, a, b, size=90):
    out = [rect(-10, y, W + 20, H - y + 10, 0, a, INK, SW)]
    for j, yy in enumerate(range(y, H, size)):
        for i, x in enumerate(range(0, W, size)):
            if (i + j) % 2:
                out.append(rect(x, yy, size, size, 0, b, None, 0))
    out.append(rect(-10, y, W + 20, H - y + 10, 0, d.lin([(0, WHITE, 0.25), (1, WHITE, 0)]), None, 0))
    return "".join(out)


def baseboard(d, y, color):
    return rect(-10, y - 22, W + 20, 26, 0, d.soft(color, 0.3), INK, SW)


def window(d, x, y, w, h, sky="day", frame=WHITE, sill=True):
    out = [rect(x + 6, y + 12, w, h, 26, INK, None, 0, ' opacity="0.12"')]
    out.append(rect(x, y, w, h, 26, d.soft(frame, 0.2), INK, SW))
    ix, iy, iw, ih = x + 18, y + 18, w - 36, h - 36
    clip = d.clip(rect(ix, iy, iw, ih, 14, WHITE, None, 0))
    if sky == "day":
        view = [rect(ix, iy, iw, ih, 0, d.lin([(0, "#a9dcff"), (1, "#e1f4ff")]))]
        view.append(path(cloud_path(ix + iw * 0.32, iy + ih * 0.35, iw * 0.42, ih * 0.2), WHITE, None, 0, ' opacity="0.95"'))
        view.append(path(cloud_path(ix + iw * 0.78, iy + ih * 0.62, iw * 0.34, ih * 0.16), WHITE, None, 0, ' opacity="0.9"'))
        view.append(circle(ix + iw * 0.8, iy + ih * 0.2, min(iw, ih) * 0.1, "#fff3a6", None, 0))
        view.append(path("M%s %s Q%s %s %s %s L%s %s L%s %sZ" % (f(ix - 10), f(iy + ih * 0.82), f(ix + iw * 0.5), f(iy + ih * 0.66),
                                                                f(ix + iw + 10), f(iy + ih * 0.84), f(ix + iw + 10), f(iy + ih + 10),
                                                                f(ix - 10), f(iy + ih + 10)), "#9fe0a4", None, 0))
    elif sky == "dusk":
        view = [rect(ix, iy, iw, ih, 0, d.lin([(0, "#9d8fe0"), (0.6, "#f3a9c8"), (1, "#ffd1a8")]))]
        view.append(circle(ix + iw * 0.7, iy + ih * 0.3, min(iw, ih) * 0.12, "#fff3c4", None, 0))
    else:
        view = [rect(ix, iy, iw, ih, 0, d.lin([(0, "#2f2d6b"), (1, "#5a4f9e")]))]
        rnd = random.Random(x * 7 + y)
        for _ in range(7):
            view.append(path(sparkle_path(ix + rnd.uniform(0.08, 0.92) * iw, iy + rnd.uniform(0.1, 0.9) * ih, rnd.uniform(5, 10)),
                             "#fff3b0", None, 0))
        mx, my, mr = ix + iw * 0.3, iy + ih * 0.32, min(iw, ih) * 0.15
        view.append(path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %sZ" % (
            f(mx), f(my - mr), f(mr), f(mr), f(mx + mr * 0.9), f(my + mr * 0.6), f(mr * 0.78), f(mr * 0.78), f(mx), f(my - mr)),
            "#ffe89a", None, 0))
    out.append(g(view, clip=clip))
    out.append(rect(ix, iy, iw, ih, 14, None, INK, SW))
    out.append(line([(x + w / 2, iy), (x + w / 2, iy + ih)], INK, 14 + 2 * SW) + line([(x + w / 2, iy), (x + w / 2, iy + ih)], frame, 14))
    out.append(line([(ix, y + h / 2), (ix + iw, y + h / 2)], INK, 14 + 2 * SW) + line([(ix, y + h / 2), (ix + iw, y + h / 2)], frame, 14))
    out.append(rect(ix + 12, iy + 10, iw * 0.2, 10, 5, WHITE, None, 0, ' opacity="0.5"'))
    if sill:
        out.append(rect(x - 20, y + h - 8, w + 40, 26, 12, d.soft(frame, 0.2), INK, SW))
    return "".join(out)


def curtain(d, side, color, top=0, bottom=640, width=170, tie_y=None):
    """A gathered curtain at the left or right edge."""
    x0 = 0 if side == "left" else W
    sgn = 1 if side == "left" else -1
    ty = tie_y if tie_y is not None else bottom * 0.62
    xin = x0 + sgn * width
    xwaist = x0 + sgn * width * 0.42
    p = ("M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %sZ" % (
        f(x0 - sgn * 10), f(top - 10), f(xin), f(top - 10),
        f(xin), f(top + (ty - top) * 0.5), f(xwaist + sgn * 10), f(ty - 40), f(xwaist), f(ty),
        f(xwaist + sgn * 30), f(ty + 60), f(x0 + sgn * width * 0.9), f(bottom - 40), f(x0 + sgn * width * 0.8), f(bottom),
        f(x0 - sgn * 10), f(bottom)))
    fill = d.lin([(0, light(color, 0.25)), (0.5, color), (1, light(color, 0.15))], 0, 0, 1, 0)
    out = [path(p, fill, INK, SW)]
    for k in (0.3, 0.6):
        xf = x0 + sgn * width * k
        out.append(path("M%s %s Q%s %s %s %s" % (f(xf), f(top + 10), f(xf + sgn * 6), f(ty * 0.6), f(xwaist * 0.5 + xf * 0.5 - sgn * 6), f(ty - 20)),
                        None, dark(color, 0.15), SW_SMALL))
    out.append(rect(min(x0, xwaist) - (30 if side == "right" else 10), ty - 14, abs(xwaist - x0) + 40, 28, 14,
                    d.soft(SUN, 0.3), INK, SW))
    return "".join(out)


def valance(d, color, y=0, h=60, scallops=13):
    w = W / scallops
    p = "M-10 %s L%s %s L%s %s" % (f(y - 10), f(W + 10), f(y - 10), f(W + 10), f(y + h))
    for i in range(scallops, 0, -1):
        x1 = (i - 1) * w
        p += " Q%s %s %s %s" % (f(x1 + w / 2), f(y + h + 34), f(x1), f(y + h))
    p += " L-10 %sZ" % f(y + h)
    return path(p, d.lin([(0, light(color, 0.2)), (1, color)]), INK, SW)


def rug(d, cx, cy, rx, ry, color, rim):
    return (ellipse(cx, cy + 6, rx, ry, INK, None, 0, ' opacity="0.12"') +
            ellipse(cx, cy, rx, ry, d.soft(rim, 0.25), INK, SW) +
            ellipse(cx, cy, rx - 26, ry - 14, d.soft(color, 0.3), INK, SW_SMALL) +
            ellipse(cx, cy, rx - 60, ry - 30, None, light(color, 0.45), SW_SMALL, ' stroke-dasharray="14 14"'))


def plant(d, x, y, s=1.0, pot=CORAL):
    out = [shadow(d, x, y + 4, 60 * s, 12 * s)]
    leaves = []
    for a, L in ((-60, 110), (-30, 130), (0, 140), (30, 130), (60, 110), (-45, 90), (45, 90)):
        r = math.radians(a - 90)
        tx, ty = x + L * s * math.cos(r), y - 70 * s + L * s * math.sin(r)
        mx, my = x + 0.5 * L * s * math.cos(r), y - 70 * s + 0.5 * L * s * math.sin(r)
        nx, ny = -math.sin(r) * 22 * s, math.cos(r) * 22 * s
        leaves.append("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(x), f(y - 70 * s), f(mx + nx), f(my + ny), f(tx), f(ty), f(mx - nx), f(my - ny), f(x), f(y - 70 * s)))
    out.append(union([U_path(p) for p in leaves], d.lin([(0, "#9be37a"), (1, "#52b96a")]), SW))
    for p in leaves[:5]:
        pass
    out.append(path(rounded_poly_path([(x - 52 * s, y - 86 * s), (x + 52 * s, y - 86 * s), (x + 40 * s, y), (x - 40 * s, y)], 10 * s),
                    d.soft(pot, 0.3), INK, SW))
    out.append(rect(x - 58 * s, y - 96 * s, 116 * s, 24 * s, 10 * s, d.soft(pot, 0.4), INK, SW))
    return "".join(out)


def shelf(d, x, y, w, items, color=WOOD):
    out = [rect(x, y, w, 22, 10, d.soft(color, 0.25), INK, SW)]
    out.append(rect(x + 20, y + 20, 16, 26, 6, dark(color, 0.1), INK, SW_SMALL))
    out.append(rect(x + w - 36, y + 20, 16, 26, 6, dark(color, 0.1), INK, SW_SMALL))
    return "".join(items) + "".join(out)


def books(d, x, y, cols, hts=(78, 92, 70, 86, 74)):
    out = []
    cx = x
    for i, c in enumerate(cols):
        hgt = hts[i % len(hts)]
        out.append(rect(cx, y - hgt, 26, hgt, 6, d.soft(c, 0.25), INK, SW_SMALL))
        out.append(line([(cx + 6, y - hgt + 14), (cx + 20, y - hgt + 14)], light(c, 0.5), SW_SMALL))
        cx += 30
    return "".join(out)


def jar(d, x, y, w, h, content, lid=PINK):
    out = [rect(x, y, w, h, 18, d.lin([(0, "#ffffff", 0.75), (1, "#dff3ff", 0.8)]), INK, SW)]
    out.append(content)
    out.append(rect(x - 6, y - 20, w + 12, 26, 10, d.soft(lid, 0.3), INK, SW))
    out.append(rect(x + 10, y + 12, 10, h - 30, 5, WHITE, None, 0, ' opacity="0.7"'))
    return "".join(out)


def frame_pic(d, x, y, w, h, color, inner):
    return (rect(x + 4, y + 8, w, h, 16, INK, None, 0, ' opacity="0.12"') +
            rect(x, y, w, h, 16, d.soft(color, 0.3), INK, SW) +
            rect(x + 14, y + 14, w - 28, h - 28, 8, WHITE, INK, SW_SMALL) + inner)


def lamp(d, x, y, color=SUN, s=1.0):
    out = [shadow(d, x, y + 4, 50 * s, 10 * s)]
    out.append(ellipse(x, y - 6 * s, 40 * s, 12 * s, d.soft(WOOD, 0.2), INK, SW))
    out.append(rect(x - 7 * s, y - 110 * s, 14 * s, 104 * s, 7 * s, d.soft(WOOD, 0.2), INK, SW))
    out.append(path("M%s %s L%s %s L%s %s L%s %sZ" % (f(x - 40 * s), f(y - 200 * s), f(x + 40 * s), f(y - 200 * s),
                                                    f(x + 66 * s), f(y - 110 * s), f(x - 66 * s), f(y - 110 * s)),
                    d.soft(color, 0.4), INK, SW))
    out.append(ellipse(x, y - 100 * s, 90 * s, 30 * s, d.rad([(0, "#fff6c8", 0.55), (1, "#fff6c8", 0)]), None, 0))
    return "".join(out)


def fairy_lights(d, x0, x1, y, sag, n, colors=(SUN, PINK, SKY, MINT)):
    out = [path("M%s %s Q%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + 2 * sag), f(x1), f(y)), None, INK_SOFT, SW_SMALL)]
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t) + 8
        c = colors[i % len(colors)]
        out.append(circle(px, py + 6, 22, d.rad([(0, c, 0.45), (1, c, 0)]), None, 0))
        out.append(ellipse(px, py + 6, 8, 11, c, INK, SW_SMALL))
    return "".join(out)


def table_top(d, y, color=WOOD, edge=44):
    """A big table seen from the front: the top surface fills the lower part."""
    out = [rect(-10, y, W + 20, H - y + 10, 0, d.lin([(0, light(color, 0.22)), (1, color)]), INK, SW)]
    out.append(rect(-10, y, W + 20, 14, 0, WHITE, None, 0, ' opacity="0.35"'))
    for i, yy in enumerate(range(y + 60, H, 70)):
        out.append(path("M%d %d Q%d %d %d %d" % (60 + i * 90, yy, 300 + i * 40, yy - 8, 560 + i * 60, yy), None, dark(color, 0.1), SW_SMALL))
        out.append(path("M%d %d Q%d %d %d %d" % (1000 - i * 40, yy + 20, 1200, yy + 12, 1480 - i * 30, yy + 22), None, dark(color, 0.1), SW_SMALL))
    return "".join(out)


def mat(d, x, y, w, h, color, grid=True):
    out = [rect(x + 6, y + 10, w, h, 30, INK, None, 0, ' opacity="0.14"')]
    out.append(rect(x, y, w, h, 30, d.soft(color, 0.2), INK, SW))
    if grid:
        gl = []
        for gx in range(int(x + 60), int(x + w - 20), 60):
            gl.append(line([(gx, y + 16), (gx, y + h - 16)], light(color, 0.35), SW_SMALL))
        for gy in range(int(y + 60), int(y + h - 20), 60):
            gl.append(line([(x + 16, gy), (x + w - 16, gy)], light(color, 0.35), SW_SMALL))
        out.append(g(gl, opacity=0.8))
    out.append(rect(x + 14, y + 14, w - 28, h - 28, 20, None, light(color, 0.5), SW_SMALL))
    return "".join(out)


def bed(d, x, y, w, color, blanket, side="left"):
    """A bed seen from the front: headboard, mattress, pillow and blanket; (x, y) = floor line left."""
    out = [shadow(d, x + w / 2, y + 6, w * 0.55, 16)]
    hb_x = x if side == "left" else x + w - 70
    out.append(rect(hb_x, y - 300, 70, 300, 30, d.soft(color, 0.25), INK, SW))
    out.append(rect(x + 10, y - 150, w - 20, 120, 30, d.soft(WHITE, 0.1), INK, SW))
    out.append(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ" % (
        f(x + (110 if side == "left" else 10)), f(y - 160), f(x + w / 2), f(y - 176),
        f(x + w - (10 if side == "left" else 110)), f(y - 160), f(x + w - (4 if side == "left" else 104)), f(y - 40),
        f(x + w / 2), f(y - 26), f(x + (104 if side == "left" else 4)), f(y - 40)), d.soft(blanket, 0.3), INK, SW))
    for i in range(4):
        bx = x + (150 if side == "left" else 50) + i * (w - 200) / 4
        out.append(circle(bx, y - 100, 9, light(blanket, 0.5), None, 0))
    px = x + (80 if side == "left" else w - 80)
    out.append(g([pillow(d, 0, 0, 130, 80, light(blanket, 0.55))], transform="translate(%s %s) rotate(%s)" % (f(px), f(y - 178), -8 if side == "left" else 8)))
    out.append(rect(x + 10, y - 36, 24, 36, 8, dark(color, 0.1), INK, SW))
    out.append(rect(x + w - 34, y - 36, 24, 36, 8, dark(color, 0.1), INK, SW))
    return "".join(out)


def star_deco(x, y, r, color=SUN, sw=SW_SMALL):
    return poly(star_points(x, y, r, r * 0.45), color, INK, sw)


# ---------------------------------------------------------------- scenes
def bg_title():
    d = Doc(W, H, "bg_title")
    d.add(rect(0, 0, W, H, 0, d.lin([(0, "#b7a6f0"), (0.45, "#f6b8d3"), (0.8, "#ffd9b8"), (1, "#ffe9c9")])))
    rnd = random.Random(11)
    for _ in range(26):
        d.add(path(sparkle_path(rnd.uniform(20, W - 20), rnd.uniform(20, 300), rnd.uniform(6, 13)), "#fff6d0", None, 0, ' opacity="0.9"'))
    # big soft moon
    d.add(circle(1370, 110, 110, d.rad([(0, "#fff6d8", 0.6), (1, "#fff6d8", 0)]), None, 0))
    d.add(circle(1370, 110, 56, d.soft("#fff1b8", 0.4), INK, SW))
    d.add(circle(1352, 98, 9, "#f5dd8a", None, 0) + circle(1390, 128, 6, "#f5dd8a", None, 0))
    for cx, cy, w_, h_ in ((240, 150, 300, 90), (700, 90, 220, 60), (980, 250, 240, 66), (1480, 300, 220, 66)):
        d.add(path(cloud_path(cx, cy, w_, h_), d.lin([(0, WHITE), (1, "#fbe9f5")]), INK, SW, ' opacity="0.95"'))
    # hills
    d.add(path("M-10 520 Q300 420 640 500 Q980 580 1300 470 Q1450 430 1570 470 L1570 730 L-10 730Z", d.lin([(0, "#b8ecc2"), (1, "#8fd9a6")]), INK, SW))
    d.add(path("M-10 600 Q400 540 800 610 Q1200 670 1570 590 L1570 730 L-10 730Z", d.lin([(0, "#a2e3b3"), (1, "#79cf97")]), INK, SW))
    # the house where the sleepover is, at the right
    hx, hy = 1100, 520
    d.add(shadow(d, hx + 130, hy + 4, 180, 18))
    d.add(rect(hx, hy - 190, 260, 190, 16, d.soft("#fff1e0", 0.3), INK, SW))
    d.add(path(rounded_poly_path([(hx - 34, hy - 180), (hx + 130, hy - 320), (hx + 294, hy - 180)], 16), d.soft("#ff8fa8", 0.3), INK, SW))
    d.add(rect(hx + 180, hy - 320, 40, 80, 8, d.soft("#c9a0e8", 0.2), INK, SW))
    for wx in (hx + 28, hx + 160):
        d.add(rect(wx, hy - 160, 72, 72, 14, d.rad([(0, "#fff6b0"), (1, "#ffd36a")]), INK, SW))
        d.add(line([(wx + 36, hy - 156), (wx + 36, hy - 92)], INK, SW_SMALL) + line([(wx + 4, hy - 124), (wx + 68, hy - 124)], INK, SW_SMALL))
    d.add(rect(hx + 104, hy - 90, 52, 90, 18, d.soft("#b07a52", 0.2), INK, SW))
    d.add(circle(hx + 144, hy - 44, 5, SUN, None, 0))
    # a tree at the left
    tx, ty = 260, 560
    d.add(shadow(d, tx, ty + 4, 110, 16))
    d.add(rect(tx - 20, ty - 130, 40, 136, 14, d.soft("#b07a52", 0.2), INK, SW))
    d.add(union([U_circle(tx, ty - 220, 90), U_circle(tx - 80, ty - 160, 64), U_circle(tx + 80, ty - 160, 64), U_circle(tx, ty - 140, 70)],
                d.lin([(0, "#a9e88a"), (1, "#63c27a")]), SW))
    for ax, ay in ((tx - 40, ty - 230), (tx + 50, ty - 190), (tx - 70, ty - 150)):
        d.add(circle(ax, ay, 12, "#ff8fa8", INK, SW_SMALL))
    # flowers in the grass
    rnd = random.Random(5)
    for i in range(16):
        fx = rnd.uniform(40, W - 40)
        fy = rnd.uniform(620, 700)
        c = (PINK, SUN, WHITE, LILAC)[i % 4]
        d.add(union([U_circle(fx + 9 * math.cos(a), fy + 9 * math.sin(a), 7) for a in (0, 1.26, 2.51, 3.77, 5.03)], c, SW_SMALL))
        d.add(circle(fx, fy, 5, ORANGE, None, 0))
    return d


def bg_splash():
    d = Doc(W, H, "bg_splash")
    d.add(rect(0, 0, W, H, 0, d.rad([(0, "#fff4fa"), (0.6, "#ffd9ea"), (1, "#e4d2ff")], 0.5, 0.45, 0.75)))
    rays = []
    for i in range(24):
        a0 = 2 * math.pi * i / 24
        a1 = a0 + math.pi / 24
        R = 1200
        rays.append(path("M780 360 L%s %s L%s %sZ" % (f(780 + R * math.cos(a0)), f(360 + R * math.sin(a0)),
                                                     f(780 + R * math.cos(a1)), f(360 + R * math.sin(a1))), WHITE, None, 0))
    d.add(g(rays, opacity=0.35))
    rnd = random.Random(21)
    for _ in range(30):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(20, H - 20)
        if abs(x - 780) < 360 and abs(y - 360) < 200:
            continue
        c = (SUN, PINK, SKY, MINT, LILAC)[rnd.randrange(5)]
        if rnd.random() < 0.5:
            d.add(poly(star_points(x, y, rnd.uniform(12, 22), 8), light(c, 0.3), INK, SW_SMALL))
        else:
            d.add(path(sparkle_path(x, y, rnd.uniform(10, 18)), WHITE, None, 0))
    for cx, cy, w_, h_ in ((240, 600, 380, 110), (1320, 620, 420, 120), (780, 690, 900, 140)):
        d.add(path(cloud_path(cx, cy, w_, h_), d.lin([(0, WHITE), (1, "#f3e9ff")]), INK, SW))
    return d


def bg_characters():
    d = Doc(W, H, "bg_characters")
    top, bottom = BG_LILAC
    d.add(wall(d, top, bottom))
    d.add(wall_dots(d, WHITE, 0, 500, 90, 8, 0.6))
    d.add(floor_wood(d, 520, "#e7b98c", bottom))
    d.add(baseboard(d, 520, WHITE))
    d.add(rug(d, 780, 620, 640, 80, "#ffc4da", "#ff9cc4"))
    d.add(window(d, 640, 150, 280, 230, "dusk"))
    d.add(bunting(d, 180, 1380, 40, 40, 14, [soft_col(c, top, 0.2) for c in (PINK, SUN, SKY, MINT, ORANGE, LILAC)], size=40, sw=SW))
    d.add(curtain(d, "left", "#ffb3cf", 0, 640, 190))
    d.add(curtain(d, "right", "#ffb3cf", 0, 640, 190))
    d.add(valance(d, "#ff9cc4", 0, 36, 16))
    d.add(plant(d, 230, 540, 0.9))
    d.add(lamp(d, 1340, 540, SUN, 0.9))
    return d


def bg_modes():
    d = Doc(W, H, "bg_modes")
    top, bottom = BG_SKY
    d.add(wall(d, top, bottom))
    d.add(wall_stripes(d, WHITE, 560, 100, 46, 0.35))
    d.add(floor_wood(d, 580, "#f0c89c", bottom))
    d.add(baseboard(d, 580, WHITE))
    # toy shelves at the sides (inside the 16:9 view), hanging paper stars
    for sx in (150, 1260):
        d.add(shelf(d, sx, 250, 150, [books(d, sx + 14, 250, [PINK, SUN, MINT, LILAC])]))
        d.add(shelf(d, sx, 420, 150, [jar(d, sx + 30, 356, 80, 64, "".join(circle(sx + 48 + i * 22, 394 - (i % 2) * 14, 10, c, INK, SW_SMALL)
                                                                          for i, c in enumerate((PINK, SUN, SKY))))]))
    for x, y, c in ((40, 200, SUN), (90, 320, PINK), (1470, 210, SUN), (1520, 330, SKY)):
        d.add(line([(x, 0), (x, y - 30)], INK_SOFT, SW_SMALL))
        d.add(path(rounded_poly_path(star_points(x, y, 32, 15), 5), d.soft(soft_col(c, top, 0.15), 0.3), INK, SW))
    d.add(fairy_lights(d, 150, 1410, 20, 46, 16))
    d.add(rug(d, 780, 650, 560, 56, "#bfe3ff", "#8fd0ff"))
    # toys on the floor at the edges
    d.add(g([shadow(d, 0, 60, 80, 12), rect(-60, -30, 120, 90, 18, d.soft(CORAL, 0.3), INK, SW),
             rect(-60, -46, 120, 30, 14, d.soft(SUN, 0.3), INK, SW), star_deco(0, 16, 22, WHITE)], transform="translate(190 604)"))
    d.add(g([shadow(d, 0, 52, 60, 10), circle(0, 0, 52, d.soft(SKY, 0.3), INK, SW),
             path("M-52 0 Q0 -30 52 0", None, INK, SW_SMALL), path("M-40 -34 Q0 0 40 -34", None, INK, SW_SMALL)],
            transform="translate(1370 612)"))
    return d


def bg_sewing():
    d = Doc(W, H, "bg_sewing")
    top, bottom = BG_PEACH
    d.add(wall(d, top, bottom, 260))
    d.add(wall_dots(d, WHITE, 0, 250, 70, 7, 0.7))
    # thread spools on a rack, a window and a framed pattern on the wall
    d.add(window(d, 1040, 24, 260, 200, "day", sill=False))
    # Rack and picture sit high on the wall, clear of the sewing table that stands in front.
    rack = [rect(260, 22, 330, 122, 20, d.soft(WOOD, 0.25), INK, SW)]
    for i, c in enumerate((PINK, SUN, SKY, MINT, VIOLET, CORAL, LEAF)):
        x = 292 + i * 44
        rack.append(rect(x - 14, 42, 28, 36, 6, d.soft(soft_col(c, top, 0.1), 0.25), INK, SW_SMALL))
        rack.append(rect(x - 18, 38, 36, 10, 5, WOOD_DARK, INK, SW_SMALL))
        rack.append(rect(x - 18, 74, 36, 10, 5, WOOD_DARK, INK, SW_SMALL))
    for i, c in enumerate((TEAL, ORANGE, PINK, LILAC, SUN, SKY)):
        x = 314 + i * 48
        rack.append(circle(x, 114, 18, d.soft(soft_col(c, top, 0.1), 0.3), INK, SW_SMALL))
        rack.append(circle(x, 114, 5, WHITE, None, 0))
    d.add("".join(rack))
    d.add(frame_pic(d, 650, 18, 180, 124, ORANGE, pillow(d, 740, 80, 96, 58, PINK)))
    d.add(table_top(d, 260, "#f2c38f"))
    # a big cutting mat in the middle of the table (the cloth goes on it)
    d.add(mat(d, 380, 310, 800, 380, "#7fd8b4"))
    # pin cushion, scissors rest and ribbons at the edges of the table
    d.add(shadow(d, 200, 430, 80, 16))
    d.add(circle(200, 390, 60, d.soft(RED, 0.3), INK, SW))
    d.add(ellipse(200, 440, 70, 18, d.soft(WOOD_DARK, 0.2), INK, SW))
    for i, a in enumerate((-50, -15, 20, 55)):
        r = math.radians(a - 90)
        x, y = 200 + 62 * math.cos(r), 388 + 62 * math.sin(r)
        d.add(line([(200 + 40 * math.cos(r), 388 + 40 * math.sin(r)), (x, y)], "#c9c3d6", SW_SMALL + 2))
        d.add(circle(x, y, 10, (SUN, SKY, MINT, LILAC)[i], INK, SW_SMALL))
    d.add(path("M150 380 Q200 350 250 380", None, light(RED, 0.4), SW_SMALL))
    d.add(shadow(d, 1370, 600, 100, 16))
    for i, c in enumerate((PINK, SKY, SUN)):
        d.add(ellipse(1370, 590 - i * 30, 90, 24, d.soft(soft_col(c, top, 0.1), 0.3), INK, SW))
    d.add(shadow(d, 150, 640, 80, 12))
    d.add(jar(d, 100, 560, 100, 80, "".join(circle(120 + i * 26, 610 - (i % 2) * 18, 11, c, INK, SW_SMALL) for i, c in enumerate((SUN, PINK, SKY))), MINT))
    return d


def bg_decorate():
    d = Doc(W, H, "bg_decorate")
    top, bottom = BG_BUTTER
    d.add(wall(d, top, bottom, 280))
    d.add(wall_stars(d, WHITE, 270, 30, 8, 0.8))
    d.add(bunting(d, 150, 1410, 20, 34, 16, [soft_col(c, top, 0.2) for c in (PINK, SKY, MINT, ORANGE, LILAC)], size=34, sw=SW))
    d.add(frame_pic(d, 260, 90, 200, 160, PINK, "".join([star_deco(330, 170, 30), path(heart_path(400, 176, 22), PINK, INK, SW_SMALL)])))
    d.add(frame_pic(d, 1100, 90, 200, 160, SKY, "".join([circle(1200, 170, 40, d.soft(SUN, 0.3), INK, SW_SMALL),
                                                        path(cloud_path(1170, 200, 100, 34), WHITE, INK, SW_SMALL)])))
    d.add(window(d, 620, 50, 320, 210, "day", sill=False))
    d.add(table_top(d, 280, "#e8b4e0"))
    # craft mat in the middle (the pillow lies here)
    d.add(mat(d, 420, 320, 720, 360, "#fff1c2", grid=False))
    # pencil cups and sticker jars at the sides
    d.add(shadow(d, 200, 560, 80, 14))
    d.add(rect(140, 440, 120, 120, 26, d.soft(SKY, 0.3), INK, SW))
    for i, c in enumerate((RED, SUN, LEAF, VIOLET)):
        x = 160 + i * 26
        d.add(rect(x, 360 + (i % 2) * 20, 18, 90, 6, d.soft(c, 0.3), INK, SW_SMALL))
        d.add(poly([(x, 362 + (i % 2) * 20), (x + 18, 362 + (i % 2) * 20), (x + 9, 340 + (i % 2) * 20)], "#ffe0b8", INK, SW_SMALL))
    d.add(shadow(d, 1350, 620, 90, 14))
    d.add(jar(d, 1290, 500, 120, 120, "".join(star_deco(1320 + i * 30, 560 + (i % 2) * 22, 14, c) for i, c in enumerate((SUN, PINK, SKY))), LILAC))
    d.add(shadow(d, 1230, 420, 60, 10))
    d.add(rect(1180, 360, 100, 60, 14, d.soft(PINK, 0.3), INK, SW))
    d.add(path(heart_path(1230, 390, 16), WHITE, None, 0))
    d.add(g([rect(-70, -20, 140, 40, 14, d.soft(MINT, 0.3), INK, SW), rect(-60, -12, 40, 24, 8, WHITE, INK, SW_SMALL)],
            transform="translate(240 640) rotate(-8)"))
    return d


def bg_spa():
    d = Doc(W, H, "bg_spa")
    top, bottom = BG_MINT
    d.add(wall(d, top, bottom))
    # soft tiles on the lower wall
    tiles = []
    for j, y in enumerate(range(300, 600, 60)):
        for x in range(-30 * (j % 2), W, 60):
            tiles.append(rect(x + 3, y + 3, 54, 54, 10, WHITE, None, 0))
    d.add(g(tiles, opacity=0.35))
    d.add(rect(-10, 290, W + 20, 18, 0, d.soft("#9be3c8", 0.3), INK, SW))
    d.add(floor_tiles(d, 600, "#f3fbf7", "#d7f3e6", 80))
    # round lamps, shelves with rolled towels, a plant and candles at the sides
    for x in (330, 1230):
        d.add(line([(x, 0), (x, 80)], INK, SW))
        d.add(path("M%d 80 Q%d 40 %d 80 L%d 130 L%d 130Z" % (x - 60, x, x + 60, x + 70, x - 70), d.soft("#fff4c9", 0.3), INK, SW))
        d.add(ellipse(x, 136, 110, 30, d.rad([(0, "#fff6c8", 0.6), (1, "#fff6c8", 0)]), None, 0))
    for sx in (40, 1390):
        items = []
        for i, c in enumerate((WHITE, "#ffd1e2", WHITE)):
            cx = sx + 32 + i * 44
            items.append(circle(cx, 218, 22, d.soft(c, 0.1), INK, SW))
            items.append(circle(cx, 218, 9, None, dark(c, 0.15), SW_SMALL))
        d.add(shelf(d, sx, 240, 150, items))
        d.add(shelf(d, sx, 420, 150, ["".join([rect(sx + 30 + i * 40, 372, 28, 48, 10, d.soft("#fff3e0", 0.2), INK, SW_SMALL) +
                                               path("M%d 372 q4 -16 8 0" % (sx + 40 + i * 40), SUN, INK, SW_SMALL) for i in range(3)])]))
    d.add(plant(d, 170, 640, 1.0, "#8fd0ff"))
    d.add(plant(d, 1400, 640, 1.0, "#ffb3cf"))
    # a big round mirror frame behind where the face sits
    d.add(circle(780, 300, 260, d.rad([(0, "#ffffff", 0.6), (1, "#ffffff", 0.2)]), None, 0))
    d.add(circle(780, 300, 260, None, "#9be3c8", 18))
    d.add(circle(780, 300, 269, None, INK, SW))
    d.add(circle(780, 300, 251, None, INK, SW_SMALL))
    d.add(path(sparkle_path(990, 110, 22), WHITE, None, 0))
    return d


def bg_shampoo():
    d = Doc(W, H, "bg_shampoo")
    top, bottom = BG_SKY
    d.add(wall(d, top, bottom))
    tiles = []
    for y in range(0, 560, 70):
        for x in range(0, W, 70):
            tiles.append(rect(x + 4, y + 4, 62, 62, 12, WHITE, None, 0))
    d.add(g(tiles, opacity=0.3))
    d.add(floor_tiles(d, 620, "#f6fbff", "#dcefff", 100))
    # shower head at the top left, a towel rail and shelf at the right
    d.add(line([(40, 0), (40, 110), (150, 110)], INK, 22 + 2 * SW) + line([(40, 0), (40, 110), (150, 110)], "#d8dde8", 22))
    d.add(path("M120 100 L230 100 L250 150 L100 150Z", d.soft("#d8dde8", 0.3), INK, SW))
    for i in range(5):
        d.add(circle(125 + i * 25, 160, 5, "#8fd0ff", None, 0))
    d.add(line([(1300, 180), (1480, 180)], INK, 14 + 2 * SW) + line([(1300, 180), (1480, 180)], "#d8dde8", 14))
    d.add(path("M1320 180 L1460 180 L1470 380 Q1390 400 1310 380Z", d.soft("#ffb3cf", 0.3), INK, SW))
    d.add(path("M1316 330 Q1390 346 1466 330", None, WHITE, 10))
    d.add(shelf(d, 1150, 300, 150, [rect(1170, 230, 34, 70, 12, d.soft(PINK, 0.3), INK, SW_SMALL),
                                    rect(1214, 250, 34, 50, 12, d.soft(MINT, 0.3), INK, SW_SMALL),
                                    rect(1258, 240, 30, 60, 10, d.soft(SUN, 0.3), INK, SW_SMALL)]))
    # the bath tub across the bottom, full of foam
    tub = "M60 470 L1500 470 Q1500 640 1360 660 L200 660 Q60 640 60 470Z"
    d.add(shadow(d, 780, 680, 700, 24))
    foam = [U_circle(140 + i * 110, 470 - (i % 3) * 12, 54 + (i % 2) * 10) for i in range(13)]
    d.add(union(foam, d.lin([(0, WHITE), (1, "#e8f6ff")]), SW))
    d.add(path(tub, d.lin([(0, "#ffffff"), (1, "#d9ecff")]), INK, SW))
    d.add(rect(40, 456, 1480, 34, 17, d.soft("#ffffff", 0.1), INK, SW))
    d.add(path("M200 540 Q780 580 1360 540", None, "#bfe3ff", 12))
    for x in (220, 1340):
        d.add(rect(x - 20, 650, 40, 40, 14, d.soft(SUN, 0.2), INK, SW))
    # a rubber duck on the rim
    dx, dy = 330, 430
    d.add(union([U_ellipse(dx, dy, 50, 32), U_circle(dx - 34, dy - 36, 28)], d.soft(SUN, 0.35), SW))
    d.add(path("M%d %d l-26 6 l26 8z" % (dx - 60, dy - 36), ORANGE, INK, SW_SMALL))
    d.add(circle(dx - 40, dy - 44, 5, INK, None, 0))
    for x, y, r in ((460, 350, 30), (530, 290, 18), (1080, 340, 26), (1160, 270, 16), (980, 390, 14)):
        d.add(bubble(d, x, y, r))
    return d


def wardrobe(d, x, y, w, h, color):
    out = [shadow(d, x + w / 2, y + h + 4, w * 0.6, 16)]
    out.append(rect(x, y, w, h, 26, d.soft(color, 0.25), INK, SW))
    ix, iy, iw, ih = x + 24, y + 40, w - 48, h - 90
    out.append(rect(ix, iy, iw, ih, 14, d.lin([(0, "#6f5a8a"), (1, "#8a74a6")]), INK, SW))
    out.append(line([(ix + 10, iy + 40), (ix + iw - 10, iy + 40)], "#d8dde8", 10))
    for i, c in enumerate((PINK, SUN, SKY, MINT)):
        cx = ix + 40 + i * (iw - 80) / 3
        out.append(path("M%s %s L%s %s" % (f(cx), f(iy + 40), f(cx), f(iy + 56)), None, "#d8dde8", SW_SMALL))
        if i % 2 == 0:
            out.append(path("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(cx - 22), f(iy + 56), f(cx + 22), f(iy + 56), f(cx + 26), f(iy + 80), f(cx + 56), f(iy + 180), f(cx), f(iy + 186),
                f(cx - 56), f(iy + 180), f(cx - 26), f(iy + 80)), d.soft(soft_col(c, "#8a74a6", 0.15), 0.3), INK, SW_SMALL))
        else:
            out.append(rect(cx - 34, iy + 56, 68, 110, 14, d.soft(soft_col(c, "#8a74a6", 0.15), 0.3), INK, SW_SMALL))
    # open doors
    out.append(path("M%s %s L%s %s L%s %s L%s %sZ" % (f(x), f(y + 10), f(x - 60), f(y + 40), f(x - 60), f(y + h - 20), f(x), f(y + h - 10)),
                    d.soft(light(color, 0.1), 0.2), INK, SW))
    out.append(path("M%s %s L%s %s L%s %s L%s %sZ" % (f(x + w), f(y + 10), f(x + w + 60), f(y + 40), f(x + w + 60), f(y + h - 20), f(x + w), f(y + h - 10)),
                    d.soft(light(color, 0.1), 0.2), INK, SW))
    out.append(rect(x + 20, y + h - 44, w - 40, 30, 10, dark(color, 0.08), INK, SW_SMALL))
    out.append(rect(x - 10, y - 20, w + 20, 34, 14, d.soft(color, 0.4), INK, SW))
    return "".join(out)


def bg_dressup():
    d = Doc(W, H, "bg_dressup")
    top, bottom = BG_LILAC
    d.add(wall(d, top, bottom))
    d.add(wall_dots(d, "#ffffff", 0, 560, 70, 6, 0.7))
    d.add(floor_wood(d, 580, "#e9bfa0", bottom))
    d.add(baseboard(d, 580, WHITE))
    d.add(rug(d, 780, 650, 420, 50, "#ffd1e2", "#c59bff"))
    d.add(wardrobe(d, 140, 120, 300, 460, "#f3d9ff"))
    # a tall mirror at the right
    d.add(shadow(d, 1260, 590, 130, 16))
    d.add(rect(1150, 100, 220, 480, 110, d.soft("#ffd1e2", 0.3), INK, SW))
    d.add(rect(1174, 124, 172, 432, 86, d.lin([(0, "#eef8ff"), (1, "#c9e6ff")]), INK, SW))
    d.add(path("M1200 220 L1260 160 M1206 300 L1300 206", None, WHITE, 12))
    d.add(window(d, 640, 60, 280, 230, "day"))
    d.add(curtain(d, "left", "#c9a0e8", 0, 620, 120, 380))
    d.add(curtain(d, "right", "#c9a0e8", 0, 620, 120, 380))
    d.add(valance(d, "#b98ae0", 0, 30, 16))
    d.add(g([shadow(d, 0, 30, 60, 10), rect(-50, -40, 100, 70, 16, d.soft(PINK, 0.3), INK, SW), rect(-56, -50, 112, 20, 10, d.soft(PINK, 0.45), INK, SW)],
            transform="translate(540 620)"))
    return d


def bg_makeup():
    d = Doc(W, H, "bg_makeup")
    top, bottom = BG_ROSE
    d.add(wall(d, top, bottom))
    d.add(wall_stripes(d, WHITE, 720, 80, 36, 0.4))
    # the vanity mirror with round bulbs
    mx, my, mw, mh = 420, 40, 720, 470
    d.add(rect(mx + 8, my + 14, mw, mh, 60, INK, None, 0, ' opacity="0.12"'))
    d.add(rect(mx, my, mw, mh, 60, d.soft("#ffe1a8", 0.3), INK, SW))
    d.add(rect(mx + 36, my + 36, mw - 72, mh - 72, 40, d.lin([(0, "#f1f9ff"), (1, "#d7ecff")]), INK, SW))
    d.add(path("M%d %d L%d %d M%d %d L%d %d" % (mx + 90, my + 170, mx + 190, my + 70, mx + 96, my + 260, mx + 260, my + 96), None, WHITE, 16))
    for i in range(7):
        bx = mx + 60 + i * (mw - 120) / 6
        for by in (my + 18,):
            d.add(circle(bx, by, 26, d.rad([(0, "#fffbe0", 0.8), (1, "#fffbe0", 0)]), None, 0))
            d.add(circle(bx, by, 14, "#fff6c8", INK, SW_SMALL))
    for j in range(4):
        by = my + 90 + j * (mh - 160) / 3
        for bx in (mx + 18, mx + mw - 18):
            d.add(circle(bx, by, 26, d.rad([(0, "#fffbe0", 0.8), (1, "#fffbe0", 0)]), None, 0))
            d.add(circle(bx, by, 14, "#fff6c8", INK, SW_SMALL))
    # the table top with a few cosmetics at the sides
    d.add(table_top(d, 520, "#ffe3ee"))
    d.add(rect(-10, 520, W + 20, 30, 0, d.soft("#ffd1e2", 0.2), INK, SW))
    d.add(shadow(d, 220, 600, 80, 12))
    d.add(rect(170, 470, 100, 130, 30, d.soft(LILAC, 0.3), INK, SW))
    d.add(rect(190, 430, 60, 44, 12, d.soft(PINK, 0.3), INK, SW))
    d.add(shadow(d, 1340, 620, 90, 12))
    d.add(ellipse(1340, 606, 80, 22, d.soft("#ff9cc4", 0.3), INK, SW))
    d.add(ellipse(1340, 592, 60, 14, d.soft("#ffd1e2", 0.3), INK, SW_SMALL))
    d.add(g([rect(-12, -60, 24, 80, 8, d.soft(VIOLET, 0.3), INK, SW_SMALL), path("M-10 -60 L-10 -90 Q0 -104 10 -90 L10 -60Z", RED, INK, SW_SMALL)],
            transform="translate(1440 640) rotate(10)"))
    d.add(plant(d, 80, 520, 0.8, SKY))
    d.add(plant(d, 1480, 520, 0.8, MINT))
    return d


def bg_money():
    d = Doc(W, H, "bg_money")
    top, bottom = BG_BUTTER
    d.add(wall(d, top, bottom))
    d.add(wall_dots(d, WHITE, 0, 480, 80, 7, 0.6))
    # striped awning over the shop
    stripes = []
    for i, x in enumerate(range(-20, W + 40, 80)):
        stripes.append(rect(x, 0, 80, 90, 0, "#ff8fa8" if i % 2 else WHITE, None, 0))
    d.add("".join(stripes))
    aw = "M-20 90"
    for x in range(-20, W + 40, 80):
        aw += " Q%d 130 %d 90" % (x + 40, x + 80)
    d.add(path(aw + " L%d 0 L-20 0Z" % (W + 60), "none", INK, SW))
    d.add(path(aw, None, INK, SW))
    cl = d.clip(path(aw + " L%d 0 L-20 0Z" % (W + 60), WHITE, None, 0))
    d.add(g(["".join(rect(x, 80, 80, 60, 0, "#ff8fa8" if i % 2 else WHITE, None, 0) for i, x in enumerate(range(-20, W + 40, 80)))], clip=cl))
    d.add(path(aw, None, INK, SW))
    # shelves with jars of sweets and toys at the sides
    for sx in (20, 1360):
        d.add(shelf(d, sx, 270, 180, [jar(d, sx + 20, 190, 64, 80, "".join(circle(sx + 36 + i * 16, 240 - (i % 2) * 16, 9, c, INK, SW_SMALL) for i, c in enumerate((PINK, SKY, SUN))), PINK),
                                      jar(d, sx + 100, 200, 60, 70, "".join(star_deco(sx + 116 + i * 16, 246 - (i % 2) * 14, 9, c) for i, c in enumerate((SUN, MINT))), SKY)]))
        d.add(shelf(d, sx, 420, 180, [books(d, sx + 20, 420, [CORAL, SKY, LILAC, MINT, SUN])]))
    d.add(window(d, 560, 150, 440, 230, "day"))
    # the shop counter
    d.add(shadow(d, 780, 700, 760, 20))
    d.add(rect(60, 500, 1440, 240, 30, d.lin([(0, "#ffb98a"), (1, "#f59a68")]), INK, SW))
    for x in range(80, 1440, 160):
        d.add(rect(x, 560, 120, 140, 20, None, dark("#f59a68", 0.12), SW_SMALL))
    d.add(rect(40, 480, 1480, 44, 20, d.soft("#fff1e0", 0.2), INK, SW))
    # cash register at the right end
    d.add(rect(1110, 380, 220, 104, 20, d.soft(SKY, 0.3), INK, SW))
    d.add(rect(1136, 340, 140, 54, 12, d.soft("#dff5ff", 0.1), INK, SW))
    for i in range(3):
        for j in range(2):
            d.add(rect(1136 + i * 46, 410 + j * 32, 36, 22, 8, WHITE, INK, SW_SMALL))
    d.add(coin(d, 200, 470, 20, SW_SMALL))
    d.add(coin(d, 236, 466, 16, SW_SMALL))
    return d


def bg_pillowfight():
    d = Doc(W, H, "bg_pillowfight")
    top, bottom = ("#e2dcff", "#c6bdf2")
    d.add(wall(d, top, bottom))
    d.add(wall_stars(d, WHITE, 560, 36, 5, 0.8))
    d.add(floor_wood(d, 600, "#d8b2a0", bottom))
    d.add(baseboard(d, 600, WHITE))
    d.add(window(d, 620, 60, 320, 250, "night"))
    d.add(fairy_lights(d, 100, 1460, 10, 40, 18))
    d.add(bed(d, 30, 610, 380, "#ffb3cf", "#8fd0ff", "left"))
    d.add(bed(d, 1150, 610, 380, "#8fd0ff", "#ffb3cf", "right"))
    d.add(rug(d, 780, 660, 400, 44, "#ffe48a", "#ffa94d"))
    d.add(frame_pic(d, 330, 150, 170, 140, PINK, star_deco(415, 220, 36)))
    d.add(frame_pic(d, 1060, 150, 170, 140, SKY, path(heart_path(1145, 222, 30), PINK, INK, SW_SMALL)))
    return d


def bg_dream():
    d = Doc(W, H, "bg_dream")
    d.add(rect(0, 0, W, H, 0, d.lin([(0, "#3c3a80"), (1, "#6b5bb0")])))
    d.add(wall_stars(d, "#fff3b0", 580, 50, 13, 0.85, 5, 11))
    # clouds drifting on the wall
    for cx, cy, w_, h_ in ((300, 160, 260, 70), (1250, 120, 300, 80), (800, 60, 200, 50)):
        d.add(path(cloud_path(cx, cy, w_, h_), d.lin([(0, "#8e86d8"), (1, "#776fc6")]), INK, SW, ' opacity="0.9"'))
    d.add(floor_wood(d, 600, "#7b68b8"))
    d.add(baseboard(d, 600, "#a99be0"))
    d.add(window(d, 90, 90, 240, 260, "night", frame="#d9d0ff"))
    # the television on a low cabinet (right of centre); screen rect documented in docs/art-style.md
    tx, ty, tw, th = 1040, 250, 340, 250
    d.add(shadow(d, tx + tw / 2, 610, 230, 18))
    d.add(rect(tx - 40, 500, tw + 80, 100, 24, d.soft("#b99ae0", 0.3), INK, SW))
    d.add(rect(tx - 10, 520, (tw + 20) / 2 - 10, 60, 14, None, INK, SW_SMALL))
    d.add(rect(tx + (tw + 20) / 2, 520, (tw + 20) / 2 - 10, 60, 14, None, INK, SW_SMALL))
    d.add(line([(tx + tw / 2 - 30, ty - 4), (tx + tw / 2 - 80, ty - 70)], INK, 8 + 2 * SW) + line([(tx + tw / 2 - 30, ty - 4), (tx + tw / 2 - 80, ty - 70)], GREY, 8))
    d.add(line([(tx + tw / 2 + 30, ty - 4), (tx + tw / 2 + 80, ty - 70)], INK, 8 + 2 * SW) + line([(tx + tw / 2 + 30, ty - 4), (tx + tw / 2 + 80, ty - 70)], GREY, 8))
    d.add(circle(tx + tw / 2 - 80, ty - 70, 11, PINK, INK, SW) + circle(tx + tw / 2 + 80, ty - 70, 11, PINK, INK, SW))
    d.add(rect(tx, ty, tw, th, 34, d.soft("#ff9c8a", 0.3), INK, SW))
    d.add(rect(tx + 26, ty + 26, tw - 52, th - 52, 22, d.lin([(0, "#4a4a7a"), (1, "#2f2f5a")]), INK, SW))
    d.add(rect(tx + 44, ty + 38, 90, 12, 6, WHITE, None, 0, ' opacity="0.3"'))
    # a bed with a soft quilt at the left
    d.add(bed(d, 260, 610, 560, "#a99be0", "#ffb3cf", "left"))
    d.add(rug(d, 900, 670, 260, 34, "#ffd1e2", "#c59bff"))
    d.add(circle(1460, 420, 40, d.rad([(0, "#fff6c8", 0.5), (1, "#fff6c8", 0)]), None, 0))
    d.add(lamp(d, 1470, 600, SUN, 0.8))
    return d


SCENES = [bg_title, bg_characters, bg_modes, bg_sewing, bg_decorate, bg_spa, bg_shampoo, bg_dressup, bg_makeup,
          bg_money, bg_pillowfight, bg_dream, bg_splash]


def all_docs():
    return [("bg", s()) for s in SCENES]
