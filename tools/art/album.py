"""The child's album: a cork board on the bedroom wall where the saved pillow
pictures hang as pinned instant photos, the round picture-frame button that opens it
from the title, the frame of one photo, and the empty board's camera.

bg_album is 1560 x 720 like every background; the board fills the middle 960 so that
4:3 tablets see all of it.
"""
from svglib import *
from backgrounds import W, H, wall, wall_dots, floor_wood, baseboard, rug, plant, fairy_lights
from ui import btn_round

BOARD = (250, 70, 1060, 540)  # x, y, w, h


def cork(d, x, y, w, h):
    out = [rect(x + 10, y + 16, w, h, 34, INK, None, 0, ' opacity="0.16"')]
    out.append(rect(x, y, w, h, 34, d.soft(WOOD, 0.25), INK, SW))
    ix, iy, iw, ih = x + 26, y + 26, w - 52, h - 52
    out.append(rect(ix, iy, iw, ih, 20, d.lin([(0, "#e9c089"), (1, "#d9a866")]), INK, SW_SMALL))
    # the cork's speckles, in a fixed pattern
    k = 0
    for yy in range(int(iy) + 22, int(iy + ih) - 10, 34):
        for xx in range(int(ix) + 20 + (k % 2) * 17, int(ix + iw) - 10, 46):
            out.append(circle(xx, yy, 3 + (xx * 7 + yy) % 3, "#c8914f", None, 0, ' opacity="0.55"'))
        k += 1
    return "".join(out)


def bg_album():
    d = Doc(W, H, "bg_album")
    top, bottom = "#efe2ff", "#dcc8fb"
    d.add(wall(d, top, bottom))
    d.add(wall_dots(d, "#ffffff", 0, 560, 80, 7, 0.5))
    d.add(fairy_lights(d, 120, 1440, 18, 40, 15))
    d.add(floor_wood(d, 600, "#f0c89c", bottom))
    d.add(baseboard(d, 600, WHITE))
    d.add(rug(d, 780, 664, 520, 44, "#ffd1e6", "#ff9fc8"))
    d.add(plant(d, 120, 600, 1.0))
    d.add(plant(d, 1440, 600, 0.9, SKY))
    d.add(cork(d, *BOARD))
    return d


def album_frame():
    """An instant photo: white card with a wide bottom edge and a pin; the picture goes
    in the window (20, 20, 200 x 113, centre 12 above the card's centre)."""
    d = Doc(240, 200, "album_frame")
    d.add(rect(10, 14, 226, 182, 14, INK, None, 0, ' opacity="0.18"'))
    d.add(rect(4, 4, 232, 188, 14, d.lin([(0, WHITE), (1, "#f6f0ff")]), INK, SW))
    d.add(rect(20, 20, 200, 113, 6, "#e8e0f3", INK, SW_SMALL))
    d.add(circle(120, 10, 13, d.soft(RED, 0.35), INK, SW_SMALL))
    d.add(circle(116, 6, 4, WHITE, None, 0, ' opacity="0.8"'))
    for i, c in enumerate((PINK, SUN, SKY)):
        d.add(path(heart_path(90 + i * 30, 165, 11), c, INK, 3))
    return d


def album_card():
    """The large view's card: a white photo mount with a soft shadow around an 800 x 450
    picture."""
    d = Doc(880, 540, "album_card")
    d.add(rect(16, 24, 856, 508, 30, INK, None, 0, ' opacity="0.22"'))
    d.add(rect(6, 6, 860, 516, 30, d.lin([(0, WHITE), (1, "#f6f0ff")]), INK, SW))
    d.add(rect(34, 28, 812, 462, 10, "#e8e0f3", INK, SW_SMALL))
    for i, c in enumerate((PINK, SUN, SKY, MINT, LILAC)):
        d.add(path(heart_path(380 + i * 30, 506, 9), c, INK, 3))
    return d


def camera_icon(d, cx, cy, s, body=SKY):
    out = [rect(cx - 70 * s, cy - 44 * s, 140 * s, 96 * s, 22 * s, d.soft(body, 0.35), INK, SW)]
    out.append(rect(cx - 30 * s, cy - 62 * s, 60 * s, 26 * s, 10 * s, d.soft(body, 0.2), INK, SW))
    out.append(circle(cx, cy + 4 * s, 34 * s, WHITE, INK, SW))
    out.append(circle(cx, cy + 4 * s, 20 * s, d.rad([(0, "#8fd0ff"), (1, "#3d6fd9")]), INK, SW_SMALL))
    out.append(circle(cx - 7 * s, cy - 4 * s, 6 * s, WHITE, None, 0, ' opacity="0.85"'))
    out.append(circle(cx + 48 * s, cy - 26 * s, 8 * s, SUN, INK, SW_SMALL))
    return "".join(out)


def album_empty():
    """The empty board: one photo card with a camera and a pillow in it, saying without
    words 'make a pillow and take a picture'."""
    d = Doc(420, 360, "album_empty")
    d.add(rect(14, 20, 396, 330, 22, INK, None, 0, ' opacity="0.18"'))
    d.add(rect(6, 6, 400, 334, 22, d.lin([(0, WHITE), (1, "#f6f0ff")]), INK, SW))
    d.add(rect(30, 30, 352, 220, 12, d.lin([(0, "#fff4fb"), (1, "#ffe3f1")]), INK, SW_SMALL, ' stroke-dasharray="14 10"'))
    # a little pillow in the window, and the camera taking it
    d.add(rect(70, 120, 140, 96, 40, d.soft(PINK, 0.35), INK, SW))
    d.add(path(heart_path(140, 168, 24), WHITE, INK, 3))
    d.add(camera_icon(d, 290, 150, 0.85))
    for x, y in ((240, 80), (330, 70), (360, 110)):
        d.add(path(sparkle_path(x, y, 12), SUN, INK, 3))
    d.add(circle(206, 6, 16, d.soft(RED, 0.35), INK, SW_SMALL))
    for i, c in enumerate((PINK, SUN, SKY, MINT)):
        d.add(path(heart_path(150 + i * 36, 296, 13), c, INK, 3))
    return d


def ui_album_btn():
    """The title's big round button: a tiny photo frame with a heart picture."""
    def ic(d, cx, cy, s):
        out = rect(cx - 40 * s, cy - 34 * s, 80 * s, 68 * s, 10 * s, WHITE, INK, SW)
        out += rect(cx - 28 * s, cy - 24 * s, 56 * s, 36 * s, 5 * s, "#ffe3f1", INK, SW_SMALL)
        out += path(heart_path(cx, cy - 6 * s, 13 * s), PINK, INK, 3)
        out += circle(cx, cy - 36 * s, 7 * s, RED, INK, SW_SMALL)
        return out
    return btn_round("ui_album", 150, LILAC, ic)


def all_docs():
    return [("bg", bg_album()), ("ui", album_frame()), ("ui", album_card()), ("ui", album_empty()), ("ui", ui_album_btn())]
