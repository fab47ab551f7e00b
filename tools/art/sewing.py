"""Sewing scene props: the four cloth patterns (swatch, cloth, cut strips, flat case,
fill stages, finished pillow), the tools (scissors, iron, needle), the guide marks,
the pin and stuffing pieces with their trays, the choice panel and the table mat.

Geometry shared by several sprites (see docs/art-style.md, "Sewing props"):

- the cloth canvas is 520 x 520; the pillow-to-be square is x, y 40..480 and the
  margin strips that the scissors cut away are the 40 units outside it;
- the strips are cut out of the cloth picture itself (same drawing, translated and
  clipped), in the order the sides are cut: right, top, left, bottom;
- the flat case (440) is the cloth's middle square; the pins, fill stages and the
  pillow use a 460 canvas whose square 10..450 is that same middle square.
"""
import math
import random
from svglib import *
import ui

CLOTH = 520
MARGIN = 40
CASE = 440
PILLOW = 460
EDGE_IN = 8          # the cloth's wavy edge runs about this far inside its canvas

# the four patterns: base colour (bottom of the gradient), motif colour, helpers
PATTERNS = [
    dict(key="dots", base="#ff86b8", motif=WHITE, accent="#ffd0e3", bow=MINT, button=MINT),
    dict(key="stars", base="#5cb6ff", motif="#ffe04d", accent="#ffffff", bow=PINK, button=PINK),
    dict(key="stripes", base="#ffd23f", motif="#5fd9b8", accent="#ffffff", bow=CORAL, button=SKY),
    dict(key="hearts", base="#bf94ff", motif="#ff6fa3", accent="#ffffff", bow=SUN, button=SUN),
]


# ---------------------------------------------------------------- fabric
def fabric_fill(d, n):
    """The cloth gradient, in cloth coordinates (userSpace, y 0..520)."""
    base = PATTERNS[n]["base"]
    return d.lin([(0, light(base, 0.3)), (0.6, light(base, 0.08)), (1, base)], 0, 0, 0, CLOTH, user=True)


def motifs(d, n, x0, y0, x1, y1):
    """The printed motifs of pattern n covering the box (cloth coordinates).

    The layout is a fixed lattice in cloth coordinates, so every sprite that shows
    a part of the cloth (strips, flat case, pillow) shows the same motifs there."""
    p = PATTERNS[n]
    out = []
    if p["key"] == "stripes":
        # diagonal mint bands with a slim white band beside each
        period = 84
        for k in range(-12, 14):
            c = k * period
            for off, w, col, a in ((0, 30, p["motif"], 1), (30, 9, p["accent"], 0.85)):
                s = c + off
                # band between the lines x - y = s and x - y = s + w
                pts_ = [(s - 40, -40), (s + w - 40, -40), (s + w + 600, 600), (s + 600, 600)]
                out.append(poly(pts_, col, None, 0, (' opacity="%s"' % f(a)) if a != 1 else ""))
        return "".join(out)
    step = 74
    rows = range(int((y0 - 80) // step), int((y1 + 80) // step) + 1)
    for j in rows:
        for i in range(int((x0 - 80) // step), int((x1 + 80) // step) + 1):
            cx = i * step + (step / 2 if j % 2 else 0) + 22
            cy = j * step + 22
            if cx < x0 - 40 or cx > x1 + 40 or cy < y0 - 40 or cy > y1 + 40:
                continue
            if p["key"] == "dots":
                out.append(circle(cx, cy, 15, p["motif"], None, 0, ' opacity="0.95"'))
                out.append(circle(cx + step / 4, cy + step / 2, 6, p["accent"], None, 0))
            elif p["key"] == "stars":
                rot = -90 + ((i * 7 + j * 13) % 5 - 2) * 8
                out.append(path(rounded_poly_path(star_points(cx, cy, 19, 8.5, 5, rot), 3), p["motif"], None, 0))
                out.append(circle(cx + step / 4, cy + step / 2, 5, p["accent"], None, 0, ' opacity="0.9"'))
            elif p["key"] == "hearts":
                out.append(g(path(heart_path(0, 0, 15), p["motif"], None, 0),
                             transform="translate(%s %s) rotate(%d)" % (f(cx), f(cy), ((i + j) % 3 - 1) * 10)))
                out.append(circle(cx + step / 4, cy + step / 2, 5, p["accent"], None, 0, ' opacity="0.9"'))
    return "".join(out)


def fabric(d, n, x0=-40, y0=-40, x1=CLOTH + 40, y1=CLOTH + 40):
    """Base colour and motifs over a box of cloth coordinates (clip it yourself)."""
    return rect(x0, y0, x1 - x0, y1 - y0, 0, fabric_fill(d, n), None, 0) + motifs(d, n, x0, y0, x1, y1)


# ---------------------------------------------------------------- shapes
def _catmull(points):
    """Closed smooth path through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    out = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    return "".join(out) + "Z"


def wavy_square_path(x0, y0, x1, y1, r, amp, wave=64, seed=0):
    """A rounded square whose edge waves gently in and out (a cut-off piece of cloth)."""
    w, h = x1 - x0, y1 - y0
    per = 2 * (w + h - 4 * r) + 2 * math.pi * r
    waves = max(1, round(per / wave))
    rnd = random.Random(seed)
    ph = rnd.uniform(0, 2 * math.pi)
    pts_ = []
    stepn = int(per / 9)
    for k in range(stepn):
        s = per * k / stepn
        # walk the rounded square: top, right, bottom, left, each followed by a corner
        t = s
        segs = [("L", x0 + r, y0, 1, 0, w - 2 * r), ("A", x1 - r, y0 + r, -90), ("L", x1, y0 + r, 0, 1, h - 2 * r),
                ("A", x1 - r, y1 - r, 0), ("L", x1 - r, y1, -1, 0, w - 2 * r), ("A", x0 + r, y1 - r, 90),
                ("L", x0, y1 - r, 0, -1, h - 2 * r), ("A", x0 + r, y0 + r, 180)]
        for sg in segs:
            L = sg[5] if sg[0] == "L" else math.pi * r / 2
            if t <= L or sg is segs[-1]:
                if sg[0] == "L":
                    px, py = sg[1] + sg[3] * t, sg[2] + sg[4] * t
                    nx, ny = sg[4], -sg[3]
                else:
                    a = math.radians(sg[3]) + t / r
                    px, py = sg[1] + r * math.cos(a), sg[2] + r * math.sin(a)
                    nx, ny = math.cos(a), math.sin(a)
                break
            t -= L
        off = amp * math.sin(2 * math.pi * waves * s / per + ph) + amp * 0.35 * math.sin(2 * math.pi * (waves * 2 + 1) * s / per)
        pts_.append((px + nx * off, py + ny * off))
    return _catmull(pts_)


def pillow_path(cx, cy, half, pinch, rc):
    """A pillow seen from the front: four soft corners, each side curving in by
    `pinch` at its middle; `rc` rounds the corners."""
    x0, y0, x1, y1 = cx - half, cy - half, cx + half, cy + half
    k = pinch / 0.75
    w = 2 * half
    q = w * 0.3
    return ("M%s %s" % (f(x0 + rc), f(y0)) +
            "C%s %s %s %s %s %s" % (f(x0 + q), f(y0 + k), f(x1 - q), f(y0 + k), f(x1 - rc), f(y0)) +
            "Q%s %s %s %s" % (f(x1), f(y0), f(x1), f(y0 + rc)) +
            "C%s %s %s %s %s %s" % (f(x1 - k), f(y0 + q), f(x1 - k), f(y1 - q), f(x1), f(y1 - rc)) +
            "Q%s %s %s %s" % (f(x1), f(y1), f(x1 - rc), f(y1)) +
            "C%s %s %s %s %s %s" % (f(x1 - q), f(y1 - k), f(x0 + q), f(y1 - k), f(x0 + rc), f(y1)) +
            "Q%s %s %s %s" % (f(x0), f(y1), f(x0), f(y1 - rc)) +
            "C%s %s %s %s %s %s" % (f(x0 + k), f(y1 - q), f(x0 + k), f(y0 + q), f(x0), f(y0 + rc)) +
            "Q%s %s %s %sZ" % (f(x0), f(y0), f(x0 + rc), f(y0)))


def pillow_seam_path(cx, cy, half, pinch, rc, open_bottom=False):
    """The stitch line of a pillow: the same outline, smaller; with `open_bottom`
    only the right, top and left sides (the bottom is still open for the filling)."""
    x0, y0, x1, y1 = cx - half, cy - half, cx + half, cy + half
    k = pinch / 0.75
    q = 2 * half * 0.3
    top = "C%s %s %s %s %s %s" % (f(x1 - q), f(y0 + k), f(x0 + q), f(y0 + k), f(x0 + rc), f(y0))
    if open_bottom:
        # from the bottom right, up, across the top (right to left), down the left
        return ("M%s %s" % (f(x1 - rc * 0.6), f(y1 - rc * 0.2)) +
                "Q%s %s %s %s" % (f(x1), f(y1), f(x1), f(y1 - rc)) +
                "C%s %s %s %s %s %s" % (f(x1 - k), f(y1 - q), f(x1 - k), f(y0 + q), f(x1), f(y0 + rc)) +
                "Q%s %s %s %s" % (f(x1), f(y0), f(x1 - rc), f(y0)) + top +
                "Q%s %s %s %s" % (f(x0), f(y0), f(x0), f(y0 + rc)) +
                "C%s %s %s %s %s %s" % (f(x0 + k), f(y0 + q), f(x0 + k), f(y1 - q), f(x0), f(y1 - rc)) +
                "Q%s %s %s %s" % (f(x0), f(y1), f(x0 + rc * 0.6), f(y1 - rc * 0.2)))
    return pillow_path(cx, cy, half, pinch, rc)


def stitches(d_path, thread=WHITE, w=7, dash=18, gap=13, offset=0, ink=INK_SOFT):
    """Running stitch along a path: rounded dashes of thread, each with its outline
    (the same dash pattern drawn twice, the outline wider), in the soft detail
    colour: stitches are details on the fabric, not silhouettes."""
    da = ' stroke-dasharray="%s %s" stroke-dashoffset="%s"' % (f(dash), f(gap), f(offset))
    return (path(d_path, None, ink, w + 2 * SW_SMALL, da) +
            path(d_path, None, thread, w, da))


def dash_caps(points_list, w=9, color=WHITE):
    """Hand-placed dashes (polylines) with an outline: the cutting guides."""
    out = [line(p, INK, w + 2 * SW_SMALL) for p in points_list]
    out += [line(p, color, w) for p in points_list]
    return "".join(out)


# ---------------------------------------------------------------- cloth and strips
def cloth_body(d, n, box=(0, 0, CLOTH, CLOTH)):
    """The uncut cloth, drawn in cloth coordinates (0..520); motifs only over `box`
    (a strip needs only its own part)."""
    edge = wavy_square_path(EDGE_IN, EDGE_IN, CLOTH - EDGE_IN, CLOTH - EDGE_IN, 26, 3.2, 66, seed=n + 5)
    out = [g(path(edge, INK, None, 0), transform="translate(3 6)", opacity=0.16)]
    clip = d.clip(path(edge, WHITE, None, 0))
    inner = [fabric(d, n, box[0] - 40, box[1] - 40, box[2] + 40, box[3] + 40)]
    # a soft fold shade along the bottom and right, a light along the top: lying on the mat
    inner.append(rect(0, CLOTH - 40, CLOTH, 40, 0, d.lin([(0, "#6b3f45", 0), (1, "#6b3f45", 0.12)]), None, 0))
    inner.append(rect(0, 0, CLOTH, 36, 0, d.lin([(0, WHITE, 0.22), (1, WHITE, 0)]), None, 0))
    out.append(g(inner, clip=clip))
    out.append(path(edge, None, INK, SW))
    return "".join(out)


def sew_cloth(n):
    d = Doc(CLOTH, CLOTH, "sew_cloth_%d" % n)
    d.add(cloth_body(d, n))
    return d


# the part of the cloth each cut takes, in cloth coordinates, in cut order
STRIPS = [
    # side, canvas w, h, canvas origin in the cloth, region kept (cloth coords)
    (0, MARGIN, CLOTH, (CLOTH - MARGIN, 0), (CLOTH - MARGIN, 0, CLOTH, CLOTH)),      # right, whole height
    (1, CLOTH, MARGIN, (0, 0), (0, 0, CLOTH - MARGIN, MARGIN)),                     # top, right corner gone
    (2, MARGIN, CLOTH, (0, 0), (0, MARGIN, MARGIN, CLOTH)),                         # left, top corner gone
    (3, CLOTH, MARGIN, (0, CLOTH - MARGIN), (MARGIN, CLOTH - MARGIN, CLOTH - MARGIN, CLOTH)),  # bottom, between
]


def sew_strip(n, s):
    side, w, h, (ox, oy), (rx0, ry0, rx1, ry1) = STRIPS[s]
    d = Doc(w, h, "sew_strip_%d_%d" % (n, side))
    clip = d.clip(rect(rx0, ry0, rx1 - rx0, ry1 - ry0, 0, WHITE, None, 0))
    d.add(g(g(cloth_body(d, n, (rx0, ry0, rx1, ry1)), clip=clip), transform="translate(%s %s)" % (f(-ox), f(-oy))))
    return d


def case_body(d, n, lower=True):
    """The cut square (cloth 40..480) drawn at 0..440."""
    out = []
    clip = d.clip(rect(3, 3, CASE - 6, CASE - 6, 8, WHITE, None, 0))
    inner = [g(fabric(d, n, 0, 0, CLOTH, CLOTH), transform="translate(-40 -40)")]
    if lower:
        # the second layer of the case peeks out along the bottom and the right
        base = PATTERNS[n]["base"]
        inner.append(path("M3 %d L%d %d L%d 3 L%d 3 L%d %d L3 %dZ" % (CASE - 13, CASE - 13, CASE - 13, CASE - 13, CASE, CASE, CASE, CASE),
                          dark(base, 0.22), None, 0))
        inner.append(path("M3 %d L%d %d L%d 3" % (CASE - 13, CASE - 13, CASE - 13, CASE - 13), None, INK_SOFT, SW_SMALL, ' opacity="0.8"'))
    out.append(g(inner, clip=clip))
    out.append(rect(3, 3, CASE - 6, CASE - 6, 8, None, INK, SW))
    return "".join(out)


def sew_flat(n):
    d = Doc(CASE, CASE, "sew_flat_%d" % n)
    d.add(case_body(d, n))
    return d


# ---------------------------------------------------------------- fill stages and pillow
PC = PILLOW / 2            # pillow canvas centre x
PCY = PILLOW / 2 - 6       # a little up: room for the shadow below
# puff, half size, side pinch, corner radius for fill stages 0, 1, 2 and the pillow
PUFF = [(0.3, 218, 7, 24), (0.6, 215, 19, 21), (0.9, 213, 31, 18), (1.0, 213, 33, 18)]
SHADE = "#6b3f45"


def lens(x0, y0, x1, y1, bulge):
    """A thin crescent from (x0, y0) to (x1, y1), widest in the middle: a fold."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    return "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(x0), f(y0), f(mx + nx * bulge * 2), f(my + ny * bulge * 2), f(x1), f(y1),
        f(mx + nx * bulge * 0.6), f(my + ny * bulge * 0.6), f(x0), f(y0))


def pillow_body(d, n, stage):
    puff, half, pinch, rc = PUFF[stage]
    shape = pillow_path(PC, PCY, half, pinch, rc)
    out = [g(path(pillow_path(PC, PCY + 10, half - 4, pinch, rc), INK, None, 0), opacity=0.08 + 0.1 * puff)]
    clip = d.clip(path(shape, WHITE, None, 0))
    inner = [g(fabric(d, n, 0, 0, CLOTH, CLOTH), transform="translate(-30 -30)")]
    # plumpness: light in the middle, darker toward the edges and along the bottom
    inner.append(rect(0, 0, PILLOW, PILLOW, 0, d.rad([(0, WHITE, 0.2 * puff), (0.45, WHITE, 0), (0.75, SHADE, 0.08 * puff),
                                                      (1, SHADE, 0.34 * puff)], PC - 20, PCY - 30, half * 1.32, user=True), None, 0))
    inner.append(rect(0, PCY + half - 90, PILLOW, 90, 0, d.lin([(0, SHADE, 0), (1, SHADE, 0.16 * puff)]), None, 0))
    # folds pulling in from each corner
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        cx0, cy0 = PC + sx * (half - 10), PCY + sy * (half - 10)
        for ang, ln, b in ((-14, 62 + 50 * puff, 7 + 6 * puff), (16, 44 + 36 * puff, 6 + 4 * puff)):
            a = math.radians(ang)
            # the direction toward the centre, turned a little each way
            vx, vy = -sx / math.sqrt(2), -sy / math.sqrt(2)
            ux, uy = vx * math.cos(a) - vy * math.sin(a), vx * math.sin(a) + vy * math.cos(a)
            dpath = lens(cx0, cy0, cx0 + ux * ln, cy0 + uy * ln, b if ang > 0 else -b)
            inner.append(path(dpath, SHADE, None, 0, ' opacity="%s"' % f(0.12 + 0.16 * puff)))
    # the shine
    inner.append(ellipse(0, 0, 130, 60, d.rad([(0, WHITE, 0.2 + 0.4 * puff), (1, WHITE, 0)]), None, 0,
                         ' transform="translate(%s %s) rotate(-16)"' % (f(PC - 60), f(PCY - 96))))
    inner.append(path("M%s %s Q%s %s %s %s" % (f(PC - 136), f(PCY - 108), f(PC - 104), f(PCY - 146), f(PC - 44), f(PCY - 154)),
                      None, WHITE, 14, ' opacity="%s"' % f(0.2 + 0.45 * puff)))
    inner.append(circle(PC - 160, PCY - 90, 7, WHITE, None, 0, ' opacity="%s"' % f(0.2 + 0.45 * puff)))
    out.append(g(inner, clip=clip))
    out.append(path(shape, None, INK, SW))
    seam_half = half - 20
    seam = pillow_seam_path(PC, PCY, seam_half, pinch * seam_half / half, rc * 0.6, open_bottom=stage < 3)
    out.append(stitches(seam, w=6, dash=16, gap=12))
    return "".join(out)


def fluff(d, cx, cy, s, rot=0, seed=0, sw=SW):
    """A tuft of stuffing: a cluster of soft white puffs with one outline."""
    k = sw / s
    rnd = random.Random(seed)
    balls = [(0, 2, 30), (-26, -2, 21), (24, -6, 22), (-8, -24, 22), (14, 20, 21), (-18, 20, 19), (12, -26, 16)]
    balls = [(x + rnd.uniform(-4, 4), y + rnd.uniform(-4, 4), r * rnd.uniform(0.9, 1.1)) for x, y, r in balls]
    # one outline around all puffs; each puff then gets its own soft shading, so
    # that the puffs read as separate without inner lines
    inner = [circle(x, y, r, INK, INK, 2 * k) for x, y, r in balls]
    shade = d.rad([(0, WHITE), (0.55, "#fcfaff"), (1, "#e4d9ef")], 0.4, 0.35, 0.7)
    order = [6, 3, 1, 2, 5, 4, 0]
    for i in order:
        x, y, r = balls[i]
        inner.append(circle(x, y, r, shade, None, 0))
    inner.append(ellipse(-10, -20, 12, 6.5, WHITE, None, 0, ' transform="rotate(-25 -10 -20)"'))
    return g(inner, transform="translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def sew_fill(n, stage):
    d = Doc(PILLOW, PILLOW, "sew_fill_%d_%d" % (n, stage))
    d.add(pillow_body(d, n, stage))
    # the open bottom: a tuft of stuffing peeks out of the gap
    puff, half, pinch, rc = PUFF[stage]
    yb = PCY + half - pinch
    d.add(fluff(d, PC + 6, yb - 14, 0.56 + 0.08 * stage, 10, seed=stage))
    return d


def bow(d, cx, cy, s, color, rot=0):
    k = SW / s
    fill = d.soft(color, 0.35)
    loops = union([U_path("M0 0 C-20 -40 -70 -36 -66 -4 C-62 24 -22 22 0 0Z"),
                   U_path("M0 0 C20 -40 70 -36 66 -4 C62 24 22 22 0 0Z")], fill, k)
    tails = union([U_path("M-6 4 C-18 30 -30 46 -40 60 L-20 64 C-10 46 -2 26 2 8Z"),
                   U_path("M6 4 C18 30 30 46 40 60 L20 64 C10 46 2 26 -2 8Z")], d.soft(dark(color, 0.1), 0.3), k)
    inner = [tails, loops,
             path("M-10 -6 C-24 -22 -48 -24 -52 -8", None, light(color, 0.55), 5 / s),
             path("M10 -6 C24 -22 48 -24 52 -8", None, light(color, 0.55), 5 / s),
             circle(0, 0, 14, d.soft(color, 0.15), INK, k),
             ellipse(-4, -5, 5, 3, WHITE, None, 0, ' opacity="0.7"')]
    return g(inner, transform="translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def sew_pillow(n):
    d = Doc(PILLOW, PILLOW, "sew_pillow_%d" % n)
    d.add(pillow_body(d, n, 3))
    _, half, _, _ = PUFF[3]
    d.add(bow(d, PC - half + 48, PCY - half + 50, 0.86, PATTERNS[n]["bow"], -40))
    d.add(path(sparkle_path(PC + half - 58, PCY - half + 62, 20), WHITE, None, 0, ' opacity="0.95"'))
    d.add(path(sparkle_path(PC + half - 92, PCY - half + 40, 10), WHITE, None, 0, ' opacity="0.9"'))
    return d


# ---------------------------------------------------------------- swatches
def sew_choice(n):
    """The pattern's button on the choice panel: a candy tile of the fabric with a
    stitched rim and a gloss."""
    S = 200
    d = Doc(S, S, "sew_choice_%d" % n)
    base = PATTERNS[n]["base"]
    x, y, w, h, r = 12, 8, 176, 172, 40
    d.add(rect(x + 2, y + 14, w, h, r, INK, None, 0, ' opacity="0.16"'))
    d.add(union([U_rect(x, y + ui.LIP, w, h, r), U_rect(x, y, w, h, r)], dark(base, 0.3), SW))
    clip = d.clip(rect(x, y, w, h, r, WHITE, None, 0))
    face = [g(fabric(d, n, 0, 0, CLOTH, CLOTH), transform="translate(-%d -%d) scale(0.8)" % (4, 10))]
    face.append(rect(x, y, w, h, 0, d.lin([(0, WHITE, 0.22), (0.5, WHITE, 0), (1, SHADE, 0.12)]), None, 0))
    d.add(g(face, clip=clip))
    i = 16
    rr = r - i + 4
    rim = "M%d %d H%d Q%d %d %d %d V%d Q%d %d %d %d H%d Q%d %d %d %d V%d Q%d %d %d %dZ" % (
        x + i + rr, y + i, x + w - i - rr, x + w - i, y + i, x + w - i, y + i + rr, y + h - i - rr, x + w - i, y + h - i,
        x + w - i - rr, y + h - i, x + i + rr, x + i, y + h - i, x + i, y + h - i - rr, y + i + rr, x + i, y + i, x + i + rr, y + i)
    d.add(stitches(rim, w=6, dash=12, gap=12))
    d.add(gloss(x + 60, y + 36, 42, 14, -14, 0.5))
    d.add(rect(x, y, w, h, r, None, INK, SW))
    return d


# ---------------------------------------------------------------- tools
METAL = ("#f6f8fc", "#b8c0d6")


def metal(d, x1=0, y1=0, x2=0, y2=1):
    return d.lin([(0, METAL[0]), (1, METAL[1])], x1, y1, x2, y2)


def sew_scissors():
    """Open scissors, blades up and to the right; the screw is the canvas centre."""
    d = Doc(200, 200, "sew_scissors")
    parts = []
    blade_pts = [(-16, -13), (76, -11), (96, -1), (76, 9), (-16, 12)]
    for a in (-15, 15):
        parts.append(g(path(rounded_poly_path(blade_pts, 7), metal(d), INK, SW) +
                       path("M-2 -5 L72 -4", None, WHITE, 4, ' opacity="0.8"'), transform="rotate(%d)" % a))
    # handles: rings with holes (a mask punches the hole so the table shows through)
    for sgn, col in ((-1, PINK), (1, SKY)):
        cx, cy = -54, sgn * 32
        hole = ellipse(cx - 2, cy, 16, 11, WHITE, None, 0)
        m = d.mask(rect(-200, -200, 400, 400, 0, WHITE, None, 0) + ellipse(cx - 2, cy, 16, 11, "#000000", None, 0))
        arm = [U_capsule(-6, sgn * 2, cx + 14, cy - sgn * 6, 11), U_ellipse(cx, cy, 30, 24, sgn * 10)]
        parts.append(g(union(arm, d.soft(col, 0.35), SW) +
                       ellipse(0, 0, 18, 6, WHITE, None, 0, ' opacity="0.5" transform="translate(%s %s) rotate(%d)"' % (
                           f(cx - 6), f(cy - 14), sgn * 10 - 8)), mask=m))
        parts.append(ellipse(cx - 2, cy, 16, 11, None, INK, SW_SMALL))
    parts.append(circle(0, 0, 11, metal(d), INK, SW))
    parts.append(circle(0, 0, 3.5, INK, None, 0))
    d.add(shadow(d, 100, 182, 78, 12, 0.18))
    d.add(g(parts, transform="translate(104 98) rotate(-38) scale(1.0)"))
    return d


def sew_iron():
    """A friendly iron pointing left, smiling; it sits on its own shadow."""
    d = Doc(200, 150, "sew_iron")
    d.add(shadow(d, 100, 134, 88, 10, 0.22))
    # handle on top
    d.add(union([U_path("M74 64 C74 30 90 22 120 22 L158 22 C176 22 182 34 180 64 L164 64 C164 44 160 40 150 40 L122 40 C100 40 92 46 92 64Z")],
                d.soft(CORAL, 0.35), SW))
    d.add(rect(112, 26, 44, 8, 4, WHITE, None, 0, ' opacity="0.45"'))
    # body and soleplate
    body = "M20 112 C22 84 46 60 96 58 L170 58 C184 58 190 68 190 82 L190 108 C190 116 184 120 176 120 L30 120 C22 120 20 118 20 112Z"
    d.add(path(body, d.lin([(0, light(TEAL, 0.4)), (0.7, TEAL), (1, dark(TEAL, 0.08))]), INK, SW))
    d.add(path("M24 108 L188 108 L188 112 C188 118 182 122 176 122 L32 122 C24 122 22 118 24 108Z", metal(d), INK, SW))
    d.add(path("M54 74 C70 66 90 64 110 64", None, WHITE, 6, ' opacity="0.55"'))
    # dial
    d.add(circle(166, 82, 10, d.soft(SUN, 0.3), INK, SW_SMALL))
    d.add(line([(166, 82), (166, 76)], INK, SW_SMALL))
    # face
    for x in (102, 132):
        d.add(ellipse(x, 86, 6, 8, INK, None, 0))
        d.add(circle(x + 2, 83, 2.4, WHITE, None, 0))
    d.add(path("M108 97 Q117 105 126 97", None, INK, SW_SMALL))
    d.add(ellipse(90, 98, 8, 5, CHEEK, None, 0, ' opacity="0.6"'))
    d.add(ellipse(144, 98, 8, 5, CHEEK, None, 0, ' opacity="0.6"'))
    return d


def sew_needle():
    """A big needle lying diagonally, eye up-right, with a pink thread through the
    eye that loops down beside it."""
    d = Doc(180, 180, "sew_needle")
    d.add(shadow(d, 88, 162, 64, 9, 0.18))
    thread = d.soft(PINK, 0.3)
    tw = 9
    P, E = (30, 150), (146, 34)            # point and eye end of the needle
    ux, uy = (E[0] - P[0]) / math.hypot(E[0] - P[0], E[1] - P[1]), (E[1] - P[1]) / math.hypot(E[0] - P[0], E[1] - P[1])
    nx, ny = -uy, ux
    eye = (E[0] - ux * 17, E[1] - uy * 17)
    side = (eye[0] + nx * 12, eye[1] + ny * 12)
    # the thread behind the needle: a short end up-left, through the eye, out on the right side
    back = "M%s %s C%s %s %s %s %s %s L%s %s" % (f(eye[0] - 40), f(eye[1] - 8), f(eye[0] - 30), f(eye[1] - 22), f(eye[0] - 8), f(eye[1] - 14),
                                               f(eye[0]), f(eye[1]), f(side[0]), f(side[1]))
    d.add(path(back, None, INK, tw + 2 * SW_SMALL) + path(back, None, thread, tw))
    # the needle, wide at the eye, tapering to a rounded point; the eye is punched out
    W0, W1 = 13, 3
    body = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %sZ" % (
        f(P[0] + nx * W1), f(P[1] + ny * W1), f(E[0] + nx * W0), f(E[1] + ny * W0), f(W0), f(W0),
        f(E[0] - nx * W0), f(E[1] - ny * W0), f(P[0] - nx * W1), f(P[1] - ny * W1), f(W1), f(W1),
        f(P[0] + nx * W1), f(P[1] + ny * W1)))
    ang = math.degrees(math.atan2(uy, ux))
    hole = ' transform="translate(%s %s) rotate(%s)"' % (f(eye[0]), f(eye[1]), f(ang))
    m = d.mask(rect(0, 0, 180, 180, 0, WHITE, None, 0) + ellipse(0, 0, 11, 4, "#000000", None, 0, hole))
    d.add(g(path(body, metal(d, 0, 0, 1, 1), INK, SW) +
            line([(P[0] + ux * 24 + nx * 2, P[1] + uy * 24 + ny * 2), (E[0] - ux * 34 + nx * 4, E[1] - uy * 34 + ny * 4)], WHITE, 4, ' opacity="0.8"'),
            mask=m))
    d.add(ellipse(0, 0, 11, 4, None, INK, SW_SMALL, hole))
    # the thread in front: from the side of the eye a loose curl down to a knot
    front = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
        f(side[0]), f(side[1]), f(side[0] + 22), f(side[1] + 14), f(172), f(96), f(146), f(116),
        f(124), f(132), f(104), f(112), f(122), f(100), f(140), f(90), f(158), f(132), f(128), f(150))
    d.add(path(front, None, INK, tw + 2 * SW_SMALL) + path(front, None, thread, tw))
    d.add(circle(128, 150, 9, d.soft(PINK, 0.15), INK, SW_SMALL))
    return d


# ---------------------------------------------------------------- guide marks
DASH = 24        # dash length (along the line) of the cutting guides
PERIOD = 40      # dash + gap; 440 is 11 periods, so every corner gets a whole dash


def guide_dashes(x0, x1, y, horizontal=True):
    """Dashes centred on the period grid that starts at the cut corners (cloth 40)."""
    out = []
    k0 = math.floor((x0 - 40) / PERIOD)
    k1 = math.ceil((x1 - 40) / PERIOD)
    for k in range(k0, k1 + 1):
        c = 40 + k * PERIOD
        a, b = max(x0 + 8, c - DASH / 2 + 4.5), min(x1 - 8, c + DASH / 2 - 4.5)
        if b - a < 6:
            continue
        out.append([(a, y), (b, y)] if horizontal else [(y, a), (y, b)])
    return out


def sew_cut_line(horizontal):
    if horizontal:
        d = Doc(CLOTH, 24, "sew_cut_line_h")
        d.add(dash_caps(guide_dashes(0, CLOTH, 12, True)))
    else:
        d = Doc(24, CLOTH, "sew_cut_line_v")
        d.add(dash_caps(guide_dashes(0, CLOTH, 12, False)))
    return d


def sew_outline():
    """The dashed square of the four cuts, on the cloth's 440 square (canvas 10..450)."""
    d = Doc(PILLOW, PILLOW, "sew_outline")
    lo, hi = 10, 450
    dashes = []
    for k in range(1, 11):
        c = lo + k * PERIOD
        a, b = c - DASH / 2 + 4.5, c + DASH / 2 - 4.5
        dashes += [[(a, lo), (b, lo)], [(a, hi), (b, hi)], [(lo, a), (lo, b)], [(hi, a), (hi, b)]]
    e = DASH / 2
    for x, y, sx, sy in ((lo, lo, 1, 1), (hi, lo, -1, 1), (hi, hi, -1, -1), (lo, hi, 1, -1)):
        dashes.append([(x + sx * e, y), (x, y), (x, y + sy * e)])
    d.add(dash_caps(dashes))
    return d


def sew_stitch(horizontal):
    """A finished side's stitches; 396 long in the middle of 440, so that four of
    them placed 22 units inside the case's edges meet at the corners."""
    if horizontal:
        d = Doc(CASE, 20, "sew_stitch_h")
        d.add(stitches("M24 10 L416 10", dash=18, gap=13, offset=-2))
    else:
        d = Doc(20, CASE, "sew_stitch_v")
        d.add(stitches("M10 24 L10 416", dash=18, gap=13, offset=-2))
    return d


# crumple creases of the wrinkle layer: from, to, thickness (the sign bends it)
CREASES = [
    ((62, 124), (250, 74), 18), ((124, 60), (196, 232), -16), ((232, 150), (420, 108), 16), ((300, 56), (352, 250), 14),
    ((48, 262), (232, 210), -18), ((204, 244), (334, 412), 16), ((262, 302), (428, 280), -14), ((70, 330), (182, 424), 14),
    ((96, 402), (252, 372), -12), ((366, 330), (304, 430), 12), ((40, 180), (100, 60), 10), ((380, 180), (430, 400), -10),
]


def sew_wrinkles():
    """Crumple creases over the cloth, kept inside its 440 square (canvas 10..450);
    the game fades this layer out while ironing. Tapered soft folds, no thin lines."""
    d = Doc(PILLOW, PILLOW, "sew_wrinkles")
    out = []
    for cx, cy, rx, ry, rot in ((150, 150, 130, 80, -20), (330, 200, 110, 90, 25), (160, 340, 120, 70, 10), (340, 370, 100, 70, -30)):
        out.append(ellipse(0, 0, rx, ry, d.rad([(0, SHADE, 0.12), (0.6, SHADE, 0.05), (1, SHADE, 0)]), None, 0,
                           ' transform="translate(%d %d) rotate(%d)"' % (cx, cy, rot)))
    for (x0, y0), (x1, y1), b in CREASES:
        # the light side of the fold, a little up and left, then the crease in two soft layers
        out.append(g(path(lens(x0, y0, x1, y1, b * 1.2), WHITE, None, 0), transform="translate(-6 -8)", opacity=0.38))
        out.append(path(lens(x0, y0, x1, y1, b * 1.3), SHADE, None, 0, ' opacity="0.14"'))
        out.append(path(lens(x0, y0, x1, y1, b * 0.8), SHADE, None, 0, ' opacity="0.2"'))
    d.add("".join(out))
    return d


def sew_steam():
    d = Doc(120, 120, "sew_steam")
    soft_ink = mix(INK, WHITE, 0.45)
    fill = d.rad([(0, WHITE, 0.95), (1, "#f4eef8", 0.8)], 0.5, 0.4, 0.6)
    d.add(path(cloud_path(60, 62, 92, 52), fill, soft_ink, SW_SMALL))
    d.add(circle(34, 100, 10, fill, soft_ink, SW_SMALL))
    d.add(circle(86, 24, 12, fill, soft_ink, SW_SMALL))
    d.add(circle(24, 30, 7, fill, soft_ink, SW_SMALL))
    d.add(ellipse(44, 54, 10, 5, WHITE, None, 0, ' transform="rotate(-20 44 54)"'))
    return d


# ---------------------------------------------------------------- pins
PIN_HEAD = RED


def pin_shapes():
    return [U_capsule(28, 28, 58, 58, 4), U_circle(22, 22, 14)]


def pin_picture(d):
    out = [line([(30, 33), (60, 63)], INK, 10, ' opacity="0.12"'),
           circle(25, 28, 14, INK, None, 0, ' opacity="0.12"')]
    out.append(line([(28, 28), (58, 58)], INK, 8 + 2 * SW_SMALL) + line([(28, 28), (58, 58)], "#dfe3ee", 8))
    out.append(line([(34, 32), (54, 52)], WHITE, 3, ' opacity="0.8"'))
    out.append(circle(22, 22, 14, d.lin([(0, light(PIN_HEAD, 0.35)), (1, PIN_HEAD)]), INK, SW_SMALL))
    out.append(ellipse(17, 17, 5, 3.5, WHITE, None, 0, ' opacity="0.8" transform="rotate(-40 17 17)"'))
    return "".join(out)


def sew_pin():
    """A round-headed pin: the head up-left, the point down-right."""
    d = Doc(70, 70, "sew_pin")
    d.add(pin_picture(d))
    return d


def sew_pin_slot():
    """The pin's silhouette (outline included), flat: the game tints it as a target."""
    d = Doc(70, 70, "sew_pin_slot")
    d.add(line([(28, 28), (58, 58)], INK, 8 + 2 * SW_SMALL))
    d.add(circle(22, 22, 14 + SW_SMALL / 2, INK, None, 0))
    return d


# where sew_pins_full has its pins: centre of the 70 x 70 pin box and its rotation
# (degrees clockwise; the head points toward the nearest edge of the case)
PIN_SPOTS = []
for _t in (160, 300):
    PIN_SPOTS.append((_t, 52, 0))                 # top: head up-left
    PIN_SPOTS.append((PILLOW - 52, _t, 90))       # right: head up-right
    PIN_SPOTS.append((PILLOW - _t, PILLOW - 52, 180))  # bottom: head down-right
    PIN_SPOTS.append((52, PILLOW - _t, 270))      # left: head down-left


def sew_pins_full():
    d = Doc(PILLOW, PILLOW, "sew_pins_full")
    for x, y, rot in PIN_SPOTS:
        d.add(g(pin_picture(d), transform="translate(%s %s) rotate(%d) translate(-35 -35)" % (f(x), f(y), rot)))
    return d


def sew_pin_tray():
    """A wooden tray with a quilted mint cushion; the pins lie on the cushion
    (its top area is about x 36..264, y 44..178)."""
    d = Doc(300, 220, "sew_pin_tray")
    d.add(rect(12, 22, 280, 190, 40, INK, None, 0, ' opacity="0.16"'))
    d.add(rect(8, 8, 282, 196, 40, d.soft(WOOD, 0.3), INK, SW))
    d.add(rect(30, 15, 200, 8, 4, WHITE, None, 0, ' opacity="0.4"'))
    cushion = "M36 44 Q150 34 264 44 Q272 110 264 178 Q150 188 36 178 Q28 110 36 44Z"
    clip = d.clip(path(cushion, WHITE, None, 0))
    q = [rect(0, 0, 300, 220, 0, d.lin([(0, light(MINT, 0.5)), (1, light(MINT, 0.12))]), None, 0)]
    # quilting: soft puffs between the tufts
    for x in (93, 150, 207):
        for y in (78, 144):
            q.append(ellipse(x, y - 8, 24, 14, WHITE, None, 0, ' opacity="0.35"'))
    q.append(rect(0, 150, 300, 40, 0, d.lin([(0, SHADE, 0), (1, SHADE, 0.1)]), None, 0))
    d.add(g(q, clip=clip))
    d.add(path(cushion, None, INK, SW))
    for x in (122, 178):
        d.add(path("M%d 42 Q%d 110 %d 180" % (x, x + 3, x), None, dark(MINT, 0.1), SW_SMALL, ' opacity="0.5"'))
    d.add(path("M34 111 Q150 117 266 111", None, dark(MINT, 0.1), SW_SMALL, ' opacity="0.5"'))
    for x in (122, 178):
        d.add(sew_button(d, x, 112, 9, PINK))
    return d


# ---------------------------------------------------------------- stuffing
def sew_stuffing(k):
    d = Doc(110, 110, "sew_stuffing_%d" % k)
    d.add(shadow(d, 56, 96, 38, 7, 0.16))
    sx = (1.0, 1.08, 0.94)[k]
    sy = (1.0, 0.92, 1.04)[k]
    inner = fluff(d, 0, 0, 1.0, (0, 25, -15)[k], seed=k * 4 + 1)
    d.add(g(inner, transform="translate(55 %d) scale(%s %s)" % ((52, 52, 55)[k], f(sx * 0.92), f(sy * 0.92))))
    return d


def sew_fill_tray():
    """A wicker basket heaped with stuffing."""
    d = Doc(320, 240, "sew_fill_tray")
    d.add(shadow(d, 160, 224, 140, 14, 0.22))
    # the heap behind the rim
    for x, y, s, r, sd in ((92, 96, 1.05, -10, 2), (228, 96, 1.0, 20, 6), (160, 78, 1.2, 5, 9), (126, 110, 0.8, 30, 3), (196, 112, 0.8, -20, 5)):
        d.add(fluff(d, x, y, s, r, seed=sd))
    body = "M30 130 L290 130 L270 214 Q268 222 258 222 L62 222 Q52 222 50 214Z"
    clip = d.clip(path(body, WHITE, None, 0))
    weave = [rect(0, 120, 320, 110, 0, d.lin([(0, light(WOOD, 0.2)), (1, WOOD)]), None, 0)]
    for i, y in enumerate(range(146, 222, 22)):
        for j, x in enumerate(range(20, 320, 36)):
            xx = x + (18 if i % 2 else 0)
            weave.append(rect(xx, y - 8, 26, 14, 7, light(WOOD, 0.35) if (i + j) % 2 else dark(WOOD, 0.06), None, 0))
    for y in range(146, 222, 22):
        weave.append(line([(0, y + 11), (320, y + 11)], WOOD_DARK, SW_SMALL, ' opacity="0.7"'))
    d.add(g(weave, clip=clip))
    d.add(path(body, None, INK, SW))
    d.add(rect(18, 116, 284, 30, 15, d.soft(WOOD_DARK, 0.3), INK, SW))
    d.add(rect(34, 121, 120, 7, 3.5, WHITE, None, 0, ' opacity="0.4"'))
    d.add(bow(d, 160, 178, 0.48, PINK))
    return d


# ---------------------------------------------------------------- panel and mat
def spool(d, cx, cy, s, thread):
    k = SW / s
    inner = [rect(-30, -34, 60, 68, 12, d.lin([(0, light(thread, 0.35)), (1, thread)]), INK, k)]
    for y in (-18, -4, 10, 24):
        inner.append(path("M-26 %d Q0 %d 26 %d" % (y, y - 6, y - 10), None, light(thread, 0.45), 4 / s))
    inner.append(rect(-40, -48, 80, 18, 9, d.soft(WOOD, 0.3), INK, k))
    inner.append(rect(-40, 30, 80, 18, 9, d.soft(WOOD, 0.3), INK, k))
    inner.append(rect(-30, -44, 34, 6, 3, WHITE, None, 0, ' opacity="0.5"'))
    return g(inner, transform="translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def tape_measure(d, cx, cy, s):
    """A round tape-measure case with its tape running out to the right."""
    k = SW / s
    segs = [((10, 26), (60, 52), (96, 8), (140, 14)), ((140, 14), (184, 20), (200, 46), (236, 30))]
    tape = "M10 26 C60 52 96 8 140 14 C184 20 200 46 236 30"
    inner = [path(tape, None, INK, 34 + 2 * k), path(tape, None, d.lin([(0, "#fff1a8"), (1, "#ffd84f")]), 34)]
    # ruler ticks along the upper edge of the tape, every third one longer
    i = 0
    for a, b, c, e in segs:
        for t in [j / 8.0 for j in range(1, 9)]:
            x = (1 - t) ** 3 * a[0] + 3 * (1 - t) ** 2 * t * b[0] + 3 * (1 - t) * t * t * c[0] + t ** 3 * e[0]
            y = (1 - t) ** 3 * a[1] + 3 * (1 - t) ** 2 * t * b[1] + 3 * (1 - t) * t * t * c[1] + t ** 3 * e[1]
            dx = 3 * (1 - t) ** 2 * (b[0] - a[0]) + 6 * (1 - t) * t * (c[0] - b[0]) + 3 * t * t * (e[0] - c[0])
            dy = 3 * (1 - t) ** 2 * (b[1] - a[1]) + 6 * (1 - t) * t * (c[1] - b[1]) + 3 * t * t * (e[1] - c[1])
            L = math.hypot(dx, dy) or 1
            nx, ny = dy / L, -dx / L
            ln = 14 if i % 3 == 0 else 7
            inner.append(line([(x + nx * 11, y + ny * 11), (x + nx * (11 - ln), y + ny * (11 - ln))], INK_SOFT, 4 / s))
            i += 1
    inner.append(rect(226, 12, 28, 36, 9, d.soft(CORAL, 0.3), INK, k, ' transform="rotate(-20 240 30)"'))
    inner.append(circle(0, 0, 50, d.soft(PINK, 0.35), INK, k))
    inner.append(circle(0, 0, 24, d.lin([(0, WHITE), (1, "#ffe3ee")]), INK, 5 / s))
    inner.append(circle(0, 0, 8, PINK, None, 0))
    inner.append(ellipse(-18, -28, 16, 8, WHITE, None, 0, ' opacity="0.5" transform="rotate(-30 -18 -28)"'))
    return g(inner, transform="translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


# where the four swatches (sew_choice_N, 200 x 200) go on the panel: their centres
CHOICE_SLOTS = [(140, 270), (380, 270), (620, 270), (860, 270)]


def sew_button(d, cx, cy, r, color):
    """A round sewing button with four holes."""
    out = [circle(cx, cy, r, d.soft(color, 0.35), INK, SW_SMALL),
           circle(cx, cy, r * 0.62, None, dark(color, 0.15), SW_SMALL)]
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        out.append(circle(cx + dx * r * 0.24, cy + dy * r * 0.24, r * 0.12, INK, None, 0))
    return "".join(out)


def sew_choice_panel():
    """The board that holds the four swatches; a spool and a tape measure on top."""
    W_, H_ = 1000, 420
    d = Doc(W_, H_, "sew_choice_panel")
    d.add(ui.panel(d, 10, 62, 980, 348, "#fff0e3", 48, ORANGE))
    for cx, cy in CHOICE_SLOTS:
        d.add(rect(cx - 106, cy - 102, 212, 212, 46, "#ffe2c9", None, 0))
        d.add(rect(cx - 106, cy - 102, 212, 212, 46, None, "#f6cdaa", SW_SMALL))
    # sewing buttons in the corners of the board
    for (x, y), c in zip(((52, 104), (948, 104), (52, 370), (948, 370)), (PINK, SKY, SUN, MINT)):
        d.add(sew_button(d, x, y, 16, c))
    # header plaque with a spool of thread and a tape measure
    d.add(rect(284, 14, 440, 124, 50, INK, None, 0, ' opacity="0.16"'))
    d.add(rect(280, 4, 440, 124, 50, d.soft(PINK, 0.35), INK, SW))
    d.add(rect(294, 17, 412, 98, 40, d.lin([(0, PAPER), (1, "#fff0f5")]), INK, SW_SMALL))
    d.add(tape_measure(d, 512, 66, 0.78))
    d.add(spool(d, 372, 66, 0.92, SKY))
    d.add(path(sparkle_path(250, 40, 16), WHITE, None, 0))
    d.add(path(sparkle_path(756, 30, 12), WHITE, None, 0))
    d.add(path(sparkle_path(748, 100, 9), WHITE, None, 0))
    return d


def sew_table_mat():
    """A green cutting mat with a soft grid and ruler ticks; the cloth lies in its middle."""
    W_, H_ = 640, 600
    d = Doc(W_, H_, "sew_table_mat")
    col = "#3fb68e"
    x, y, w, h = 6, 4, 624, 580
    d.add(rect(x + 4, y + 12, w, h, 40, INK, None, 0, ' opacity="0.15"'))
    d.add(rect(x, y, w, h, 40, d.soft(col, 0.25), INK, SW))
    gl = []
    for gx in range(x + 52, x + w - 30, 40):
        gl.append(line([(gx, y + 40), (gx, y + h - 22)], light(col, 0.4), SW_SMALL))
    for gy in range(y + 52, y + h - 30, 40):
        gl.append(line([(x + 40, gy), (x + w - 22, gy)], light(col, 0.4), SW_SMALL))
    d.add(g(gl, opacity=0.8))
    # ruler edges with ticks
    ticks = []
    for i, gx in enumerate(range(x + 52, x + w - 30, 20)):
        ticks.append(line([(gx, y + 14), (gx, y + (32 if i % 2 == 0 else 24))], light(col, 0.65), SW_SMALL))
    for i, gy in enumerate(range(y + 52, y + h - 30, 20)):
        ticks.append(line([(x + 14, gy), (x + (32 if i % 2 == 0 else 24), gy)], light(col, 0.65), SW_SMALL))
    d.add("".join(ticks))
    d.add(line([(x + 60, y + h - 40), (x + w - 40, y + 60)], light(col, 0.3), SW_SMALL, ' opacity="0.6"'))
    d.add(rect(x + 14, y + 14, w - 28, h - 28, 28, None, light(col, 0.5), SW_SMALL, ' opacity="0.8"'))
    d.add(rect(x + 36, y + 8, 200, 10, 5, WHITE, None, 0, ' opacity="0.35"'))
    return d


def all_docs():
    docs = []
    for n in range(4):
        docs += [sew_choice(n), sew_cloth(n), sew_flat(n), sew_pillow(n)]
        docs += [sew_strip(n, s) for s in range(4)]
        docs += [sew_fill(n, s) for s in range(3)]
    docs += [sew_scissors(), sew_iron(), sew_needle(), sew_cut_line(True), sew_cut_line(False), sew_outline(),
             sew_stitch(True), sew_stitch(False), sew_wrinkles(), sew_steam(), sew_pin(), sew_pin_slot(),
             sew_pins_full(), sew_pin_tray(), sew_fill_tray(), sew_choice_panel(), sew_table_mat()]
    docs += [sew_stuffing(k) for k in range(3)]
    return [("sewing", x) for x in docs]
