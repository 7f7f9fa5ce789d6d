"""The side panels' pictures: the CLEAR button's trash can, the tab marker under a chosen
leaderboard tab, and the trophy that stands over a locked achievement.

The trash can is white and grey so that the game's tint (red on hover, black otherwise) colours
it; the tab marker is black like the tab's box. Run from the repository root:
python3 scripts/art/panels.py
"""
from svgkit import OUTLINE, ellipse, path, poly, strip, write

WHITE, PALE_GREY, GREY = "#FFFFFF", "#E4E6EA", "#B9BEC6"
GOLD, GOLD_SHADE, GOLD_LIGHT = "#FFD447", "#E0A526", "#FFF0A8"


def trash_can():
    """A bin with a lid and a handle, 64 px, three ribs down its front."""
    s = [path("M26 10 L38 10 L38 16 L26 16 Z", fill=PALE_GREY, line=3)]
    s.append(path("M12 16 L52 16 L52 23 L12 23 Z", fill=WHITE, line=3.5))
    s.append(poly([(16, 24), (48, 24), (44, 56), (20, 56)], WHITE, line=3.5))
    s.append(poly([(38, 24), (48, 24), (44, 56), (36, 56)], PALE_GREY, line=0))
    for x0, x1 in ((24, 25.5), (32, 32), (40, 38.5)):
        s.append(path(f"M{x0} 30 L{x1} 50", line=3, colour=GREY))
    s.append(poly([(16, 24), (48, 24), (44, 56), (20, 56)], "none", line=3.5))
    return s


def tab_triangle():
    """A small wedge pointing down from the tab's box at the board under it."""
    return [poly([(4, 16), (28, 16), (16, 30)], "#000000", line=0)]


def trophy():
    """A gold cup with two handles on a stepped foot, 128 px."""
    s = [path("M34 30 Q14 30 18 50 Q22 64 40 66", line=7), path("M94 30 Q114 30 110 50 Q106 64 88 66", line=7)]
    s.append(path("M32 20 L96 20 L90 62 Q64 86 38 62 Z", fill=GOLD))
    s.append(path("M72 24 L90 24 L86 60 Q78 70 70 74 Z", fill=GOLD_SHADE, line=0))
    s.append(path("M32 20 L96 20 L90 62 Q64 86 38 62 Z"))
    s.append(path("M44 28 Q44 52 54 62", line=5, colour=GOLD_LIGHT))
    s.append(path("M56 76 L72 76 L74 94 L54 94 Z", fill=GOLD_SHADE))
    s.append(path("M40 94 L88 94 L92 108 L36 108 Z", fill=GOLD))
    s.append(ellipse((64, 20), 32, 5, GOLD_SHADE, line=3))
    return s


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "trash_can.svg", strip([trash_can()], 64, 64, "The CLEAR button's trash can, tinted by the game."))
    write(art + "tab_triangle.svg", strip([tab_triangle()], 32, 32, "The marker under a hovered or chosen tab."))
    write(art + "trophy.svg", strip([trophy()], 128, 128, "The trophy over a locked achievement."))
