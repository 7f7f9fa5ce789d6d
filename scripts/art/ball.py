"""The ball game's pieces: the ball, the side button (off and lit), the two score cards, the
winner's star, the middle line with its spikes, and the touch point.

The line, spikes and point are drawn white and grey so that the game's tint colours them.
Run from the repository root: python3 scripts/art/ball.py
"""
import math

from svgkit import OUTLINE, circle, ellipse, path, poly, strip, write, f

WHITE, PALE_GREY, GREY = "#FFFFFF", "#E4E6EA", "#B9BEC6"
PINK, PINK_SHADE, GOLD, GOLD_SHADE = "#F4A6B5", "#E27D93", "#FFD447", "#E0A526"
GREEN, GREEN_SHADE, RED, RED_SHADE = "#839C20", "#5F7317", "#CA5959", "#9B3F3F"


def ball():
    """A stitched play ball, 70 px across in a 128 px frame: a quarter of the frame's height is
    its radius against the floor, so it sits on the floor at the medium size."""
    c, r = (64, 64), 35
    s = [circle(c, r, WHITE)]
    # Three curved panels, pink and gold, and their seams; the highlight shows the spin.
    s.append(path("M64 29 C84 40 90 60 86 90 A35 35 0 0 0 99 64 A35 35 0 0 0 64 29 Z", fill=PINK, line=0))
    s.append(path("M31 52 C50 56 66 72 70 98 A35 35 0 0 1 31 52 Z", fill=GOLD, line=0))
    s.append(path("M64 29 C84 40 90 60 86 90", line=3))
    s.append(path("M31 52 C50 56 66 72 70 98", line=3))
    s.append(path("M40 39 C56 48 60 56 62 64", line=3))
    s.append(path(f"M37 86 A35 35 0 0 0 {f(70)} {f(98.5)}", line=5, colour=GREY, extra='stroke-opacity="0.6"'))
    s.append(circle(c, r, "none"))
    s.append(ellipse((50, 44), 8, 4.5, WHITE, angle=-35, line=0))
    return s


def button(lit):
    """A push button sunk in the floor (the floor line is frame y 32): a plate and a dome."""
    dome, shade = ("#FF6B5E", "#D9473D") if lit else ("#9A4A45", "#6E3330")
    s = []
    if lit:
        for a in range(200, 341, 28):
            x0, y0 = 48 + 34 * math.cos(math.radians(a)), 30 + 30 * math.sin(math.radians(a))
            x1, y1 = 48 + 46 * math.cos(math.radians(a)), 30 + 42 * math.sin(math.radians(a))
            s.append(path(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}", line=4, colour=GOLD))
    s.append(path("M20 30 C20 6 76 6 76 30 Z", fill=dome))
    s.append(path("M54 12 C66 16 72 22 73 29 L60 29 Z", fill=shade, line=0))
    s.append(ellipse((36, 16), 7, 3.5, WHITE if lit else "#C9A19D", angle=-20, line=0))
    s.append(poly([(8, 30), (88, 30), (84, 40), (12, 40)], "#6C7A89"))
    s.append(path("M14 36 L82 36", line=2, colour="#4A4E55"))
    return s


def card(fill, shade):
    """A score card: the score is written on its middle."""
    return [path("M14 12 L82 12 Q88 12 88 18 L88 110 Q88 116 82 116 L14 116 Q8 116 8 110 L8 18 Q8 12 14 12 Z", fill=fill),
            path("M12 88 L84 88 L84 110 Q84 112 82 112 L14 112 Q12 112 12 110 Z", fill=shade, line=0),
            path("M18 22 L60 22", line=4, colour=WHITE, extra='stroke-opacity="0.5"')]


def star():
    c, outer, inner = (32, 33), 27, 12
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 36)
        points.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    shade = [points[0], points[1], c, points[9]]
    return [poly(points, GOLD), poly([points[4], points[5], points[6], c], GOLD_SHADE, line=0),
            poly(shade, "#FFE890", line=0), poly(points, "none")]


def line():
    """The middle line, from the middle (x 0) toward the half it points at, ending in an arrow."""
    return [path("M4 16 L600 16", line=12), path("M4 16 L600 16", line=6, colour=WHITE),
            poly([(598, 6), (634, 16), (598, 26)], WHITE),
            path("M10 18 L590 18", line=2, colour=PALE_GREY)]


def spikes():
    s = []
    for x in range(24, 600, 48):
        s.append(poly([(x - 8, 12), (x, 1), (x + 8, 12)], WHITE, line=3))
    return s


def point():
    return [circle((12, 12), 9, WHITE, line=3), circle((10, 10), 3, PALE_GREY, line=0)]


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "ball.svg", strip([ball()], 128, 128, "The ball of the ball game."))
    write(art + "ball_button.svg", strip([button(False), button(True)], 96, 64, "A side button: off, lit."))
    write(art + "score_card.svg", strip([card(GREEN, GREEN_SHADE), card(RED, RED_SHADE)], 96, 128,
                                         "Score cards: the left player's, the right player's."))
    write(art + "winner_star.svg", strip([star()], 64, 64, "The winner's star."))
    write(art + "score_line.svg", strip([line()], 640, 32, "The middle line, tinted by the half it points at."))
    write(art + "spikes.svg", strip([spikes()], 640, 32, "The spikes along the middle line."))
    write(art + "ball_point.svg", strip([point()], 24, 24, "One touch left."))
