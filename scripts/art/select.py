"""The mode and level select and the outfit pickers: the four mode cards, the level border, the
arrow, the stat icons' badge, the exclamation mark and the outfit picker's backing and frame.

Pictures the game tints (the level border) are drawn in white. Run from the repository root:
python3 scripts/art/select.py
"""
import math

import pig as P
import wolf as W
from figure import figure
from svgkit import OUTLINE, circle, ellipse, group, path, poly, strip, write, f

WHITE, GOLD, RED = "#FFFFFF", "#F2C230", "#D9412B"


def rounded(x0, y0, x1, y1, r):
    return (f"M{f(x0 + r)} {f(y0)} L{f(x1 - r)} {f(y0)} Q{f(x1)} {f(y0)} {f(x1)} {f(y0 + r)} "
            f"L{f(x1)} {f(y1 - r)} Q{f(x1)} {f(y1)} {f(x1 - r)} {f(y1)} L{f(x0 + r)} {f(y1)} "
            f"Q{f(x0)} {f(y1)} {f(x0)} {f(y1 - r)} L{f(x0)} {f(y0 + r)} Q{f(x0)} {f(y0)} {f(x0 + r)} {f(y0)} Z")


def placed(shapes, at, scale, mirror=False):
    """A 192 x 192 figure frame moved so its feet (96, 160) stand at `at`."""
    flip = " scale(-1 1)" if mirror else ""
    return [group(shapes, f"translate({f(at[0])} {f(at[1])}){flip} scale({f(scale)}) translate(-96 -160)")]


def wolf_figure(pose=None):
    return figure(W.WOLF, pose or W.stand())


def heart(c, r, fill=RED):
    x, y = c
    d = (f"M{f(x)} {f(y + r)} C{f(x - 2 * r)} {f(y)} {f(x - r)} {f(y - r * 1.2)} {f(x)} {f(y - r * 0.4)} "
         f"C{f(x + r)} {f(y - r * 1.2)} {f(x + 2 * r)} {f(y)} {f(x)} {f(y + r)} Z")
    return [path(d, fill=fill), path(f"M{f(x - r * 0.8)} {f(y - r * 0.5)} Q{f(x - r * 0.6)} {f(y - r * 0.8)} {f(x - r * 0.3)} {f(y - r * 0.7)}",
                                     line=3, colour=WHITE)]


def card(colour, light, scene):
    """A mode card: a coloured panel with a lighter sky and its scene standing on a strip of ground."""
    return [path(rounded(6, 6, 186, 294, 22), fill=colour, line=5),
            path(rounded(18, 18, 174, 230, 14), fill=light, line=3),
            path("M18 200 L174 200 L174 216 Q174 230 160 230 L32 230 Q18 230 18 216 Z", fill="#7CB342", line=0),
            path("M18 200 L174 200", line=3)] + scene + [
            path(rounded(40, 246, 152, 278, 14), fill="#000000", line=0, extra='fill-opacity="0.2"')]


def classic():
    pig = P.pig(P.stand(tilt=6, fh=(158, 86), face="fierce"))
    return card("#3F8E3A", "#CDEBF5", placed(wolf_figure(), (146, 204), 0.75, mirror=True)
                + placed(pig, (62, 204), 0.8))


def sudden_death():
    pig = P.pig(P.stand(face="strain"))
    return card("#A8323A", "#F6D7C8", heart((96, 70), 26) + placed(pig, (96, 204), 0.85)
                + [path("M90 52 L90 86", line=6, colour=WHITE), path("M90 52 L84 58", line=5, colour=WHITE)])


def hundred_wolves():
    crowd = []
    for row, (y, n, s) in enumerate(((118, 5, 0.42), (150, 4, 0.5), (190, 3, 0.6))):
        for i in range(n):
            x = 96 + (i - (n - 1) / 2) * (150 / n)
            crowd += placed(wolf_figure(W.stand(face="mean")), (x, y), s, mirror=i % 2 == 0)
    pig = P.pig(P.stand(tilt=-6, fh=(146, 68), face="shout"))
    return card("#4B3F8E", "#D9D2F2", crowd + placed(pig, (96, 214), 0.7))


def ball_game():
    ball = [circle((96, 84), 22, WHITE), poly([(96, 74), (104, 80), (101, 90), (91, 90), (88, 80)], OUTLINE, line=0)]
    left = P.pig(P.stand(fh=(140, 50), face="joy"))
    right = P.pig(P.stand(fh=(140, 50), face="joy"))
    return card("#D9822B", "#FCE7C4", ball + placed(left, (54, 204), 0.7) + placed(right, (138, 204), 0.7, mirror=True)
                + [path("M96 124 L96 200", line=4, colour=WHITE)])


def level_border():
    return [path(rounded(6, 6, 194, 98, 14), line=11), path(rounded(6, 6, 194, 98, 14), line=6, colour=WHITE)]


def arrow(fill=WHITE):
    """An arrow pointing right, centred in a 64 x 64 frame."""
    return [poly([(14, 22), (34, 22), (34, 10), (54, 32), (34, 54), (34, 42), (14, 42)], fill, line=4)]


def icon_badge():
    return [circle((40, 40), 34, "#3A3550", extra='fill-opacity="0.85"'), circle((40, 40), 28, "none", line=2,
                                                                                    extra='stroke-opacity="0.4"')]


def exclamation():
    return [circle((32, 32), 26, GOLD), path("M32 16 L32 36", line=9), circle((32, 46), 4.5, OUTLINE, line=0)]


def item_backing():
    return [path(rounded(4, 4, 188, 92, 16), fill="#2E3A5C", line=0, extra='fill-opacity="0.8"'),
            path("M16 70 Q96 56 176 70 L176 78 Q176 86 168 86 L24 86 Q16 86 16 78 Z", fill="#FFFFFF", line=0,
                 extra='fill-opacity="0.12"')]


def item_frame():
    return [path(rounded(4, 4, 188, 92, 16), line=8), path(rounded(4, 4, 188, 92, 16), line=4, colour=GOLD)]


if __name__ == "__main__":
    art = "assets/art/"
    for name, make in (("card_classic", classic), ("card_sudden_death", sudden_death),
                       ("card_hundred_wolves", hundred_wolves), ("card_ball_game", ball_game)):
        write(art + name + ".svg", strip([make()], 192, 300, "A mode card of the mode select."))
    write(art + "level_border.svg", strip([level_border()], 200, 104, "A level card's border, tinted by the game."))
    write(art + "button_arrow.svg", strip([arrow()], 64, 64, "An arrow beside the play prompt and the level card."))
    write(art + "lock_icon_bg.svg", strip([icon_badge()], 80, 80, "The badge behind a lock's stat icon."))
    write(art + "exclamation.svg", strip([exclamation()], 64, 64, "The mark over an outfit only a video opens."))
    write(art + "skin_item_bg.svg", strip([item_backing()], 192, 96, "The outfit picker's backing."))
    write(art + "skin_item_fg.svg", strip([item_frame()], 192, 96, "The outfit picker's frame."))
