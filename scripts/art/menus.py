"""Menu and front-screen pictures: arrows, padlock, the splash art, the title logo
and its pig, social, updates and generic buttons, the sharing balloon and the spinner.

The title is drawn in chunky block letters built from rounded squares (the engine's SVG
reader takes no text). Run from the repository root: python3 scripts/art/menus.py
"""
from svgkit import OUTLINE, circle, ellipse, group, path, poly, strip, write, f

PINK, PINK_SHADE, SNOUT, HOOF = "#F4A6B5", "#E27D93", "#F7C4CE", "#8C4A5A"
STEEL, STEEL_SHADE, WOOD, WOOD_SHADE = "#C9D1D9", "#7A8794", "#A0673E", "#6E4528"
GOLD, GOLD_SHADE, RED, GREEN, BLUE, PANEL = "#F5C542", "#C9962B", "#D9534F", "#5CB85C", "#4A90D9", "#3A2E26"
WHITE = "#FFFFFF"

# 5 x 7 block glyphs of the title, one string per row.
GLYPHS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "B": ["XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
}


def rect(x, y, w, h, fill, r=3, line=4):
    s = f'stroke="{OUTLINE}" stroke-width="{f(line)}" stroke-linejoin="round"' if line else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{fill}" {s}/>'


def word(text, x, y, cell, fill, shade):
    """Block letters: an outline pass of grown blocks, the faces, then a light top row per glyph."""
    out = []
    for pass_ in ("outline", "face"):
        cx = x
        for ch in text:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit != "X":
                        continue
                    bx, by = cx + col * cell, y + row * cell
                    if pass_ == "outline":
                        out.append(rect(bx - 3, by - 3, cell + 6, cell + 8, OUTLINE, 3, 0))
                    else:
                        out.append(rect(bx - 0.5, by - 0.5, cell + 1, cell + 1, shade if row == 6 else fill, 1, 0))
            cx += 6 * cell
    return out


def pig_head(c, r, wink=False):
    x, y = c
    s = [ellipse((x - r * 0.62, y - r * 0.78), r * 0.3, r * 0.38, PINK, -25), ellipse((x + r * 0.62, y - r * 0.78), r * 0.3, r * 0.38, PINK, 25),
         ellipse((x - r * 0.62, y - r * 0.74), r * 0.14, r * 0.2, SNOUT, -25, line=0), ellipse((x + r * 0.62, y - r * 0.74), r * 0.14, r * 0.2, SNOUT, 25, line=0),
         circle((x, y), r, PINK), ellipse((x, y + r * 0.55), r * 0.62, r * 0.28, PINK_SHADE, line=0),
         ellipse((x, y + r * 0.25), r * 0.42, r * 0.3, SNOUT), ellipse((x - r * 0.14, y + r * 0.25), r * 0.07, r * 0.12, HOOF, line=0),
         ellipse((x + r * 0.14, y + r * 0.25), r * 0.07, r * 0.12, HOOF, line=0)]
    s += [circle((x - r * 0.38, y - r * 0.25), r * 0.16, WHITE, line=2.5), circle((x - r * 0.34, y - r * 0.23), r * 0.08, OUTLINE, line=0)]
    if wink:
        s.append(path(f"M{f(x + r * 0.22)} {f(y - r * 0.25)} Q{f(x + r * 0.38)} {f(y - r * 0.38)} {f(x + r * 0.54)} {f(y - r * 0.25)}", line=4))
    else:
        s += [circle((x + r * 0.38, y - r * 0.25), r * 0.16, WHITE, line=2.5), circle((x + r * 0.42, y - r * 0.23), r * 0.08, OUTLINE, line=0)]
    s.append(path(f"M{f(x - r * 0.3)} {f(y + r * 0.66)} Q{f(x)} {f(y + r * 0.82)} {f(x + r * 0.3)} {f(y + r * 0.66)}", line=3.5))
    return s


def axe(c, scale, angle):
    x, y = c
    shapes = [path("M0 40 L0 -30", line=14 + 8), path("M0 40 L0 -30", line=14, colour=WOOD), path("M3 36 L3 -24", line=3, colour=WOOD_SHADE),
              path("M-4 -34 L26 -46 C40 -32 40 -8 26 4 L-4 -8 Z", fill=STEEL), path("M28 -40 C36 -28 36 -10 28 0", line=3, colour=WHITE),
              poly([(-10, -36), (2, -38), (2, -6), (-10, -8)], STEEL_SHADE)]
    return group(shapes, f"translate({f(x)} {f(y)}) rotate({f(angle)}) scale({f(scale)})")


def back_arrow():
    # Points right: the back item draws it mirrored, before its text.
    return [poly([(28, 16), (16, 4), (16, 11), (4, 11), (4, 21), (16, 21), (16, 28)], WHITE, line=3)]


def selector_arrow():
    # Points right; the engine mirrors it for the left one.
    return [poly([(18, 10), (50, 32), (18, 54), (24, 32)], WHITE), poly([(22, 16), (42, 32), (26, 28)], "#FFE3EA", line=0)]


def padlock():
    return [path("M20 30 L20 20 C20 6 44 6 44 20 L44 30", line=10 + 8), path("M20 30 L20 20 C20 6 44 6 44 20 L44 30", line=10, colour=STEEL),
            rect(12, 28, 40, 30, GOLD, 6), rect(16, 32, 32, 7, "#FFE08A", 3, 0), circle((32, 42), 5, OUTLINE, line=0),
            poly([(30, 44), (34, 44), (35, 52), (29, 52)], OUTLINE, line=0)]


def splash_icon():
    return [circle((128, 128), 116, "#7FB069"), circle((128, 128), 96, "#BDE4F4", line=0), axe((176, 150), 1.5, 20)] + pig_head((118, 136), 62)


def splash_logo():
    # 640 x 256: a ribbon with the title over it.
    ribbon = [poly([(20, 150), (70, 130), (70, 226), (20, 206), (40, 178)], PINK_SHADE), poly([(620, 150), (570, 130), (570, 226), (620, 206), (600, 178)], PINK_SHADE),
              rect(60, 120, 520, 92, PINK, 14), rect(70, 126, 500, 18, SNOUT, 8, 0)]
    return ribbon + word("KELBRANT", 56, 128, 11, GOLD, GOLD_SHADE)


def play_button():
    # The frame ends at the button's outline: it stands on its origin, above the prompt.
    return [rect(2, 2, 220, 100, GREEN, 44), rect(14, 10, 196, 28, "#8ED88E", 20, 0), poly([(88, 22), (144, 52), (88, 82)], WHITE, line=4)]


def logo():
    # 512 x 192, origin at its top left; the pig pops out at (107, 38) + its own centre.
    return [rect(8, 70, 496, 100, PANEL, 18), rect(16, 78, 480, 14, "#5A4A3E", 7, 0)] + word("KELBRANT", 170, 96, 7, GOLD, GOLD_SHADE)


def logo_pig():
    return pig_head((64, 70), 44, wink=True)


def round_button(colour, glyph):
    return [circle((48, 48), 40, colour), ellipse((48, 30), 26, 10, WHITE, line=0, extra='fill-opacity="0.35"')] + glyph


def social_buttons():
    facebook = round_button(BLUE, [path("M54 26 L48 26 C42 26 40 30 40 36 L40 72 M32 46 L56 46", line=9, colour=WHITE)])
    android = round_button(GREEN, [path("M30 50 C30 36 66 36 66 50 Z", fill=WHITE, line=0), rect(30, 52, 36, 22, WHITE, 4, 0),
                                   path("M36 36 L32 30 M60 36 L64 30", line=3, colour=WHITE), circle((40, 45), 2.5, GREEN, line=0),
                                   circle((56, 45), 2.5, GREEN, line=0)])
    apple = round_button("#9AA5B1", [circle((40, 56), 14, WHITE, line=0), circle((56, 56), 14, WHITE, line=0), ellipse((48, 66), 18, 10, WHITE, line=0),
                                     ellipse((54, 32), 5, 9, WHITE, 30, line=0)])
    twitter = round_button("#4AB3E8", [ellipse((46, 54), 18, 13, WHITE, line=0), circle((60, 42), 9, WHITE, line=0), poly([(66, 40), (76, 38), (68, 46)], GOLD, line=0),
                                       poly([(30, 50), (20, 40), (36, 46)], WHITE, line=0), circle((62, 40), 2, OUTLINE, line=0)])
    return facebook, android, apple, twitter


def updates_button():
    return round_button(PANEL, [poly([(30, 40), (52, 30), (52, 66), (30, 56)], GOLD), rect(22, 40, 10, 16, GOLD, 2),
                                path("M60 38 Q68 48 60 58 M66 32 Q78 48 66 64", line=4, colour=WHITE)])


def ui_buttons():
    pause = round_button(PANEL, [rect(34, 30, 10, 36, WHITE, 3, 0), rect(52, 30, 10, 36, WHITE, 3, 0)])
    paused = round_button(GREEN, [poly([(38, 28), (66, 48), (38, 68)], WHITE, line=0)])
    end = round_button(RED, [path("M34 34 L62 62 M62 34 L34 62", line=9, colour=WHITE)])
    home = round_button(BLUE, [poly([(48, 26), (70, 46), (26, 46)], WHITE, line=0), rect(32, 46, 32, 22, WHITE, 2, 0), rect(44, 54, 8, 14, BLUE, 1, 0)])
    inert = round_button("#9AA5B1", [circle((48, 48), 10, WHITE, line=0)])
    return [pause, paused, end, home, inert]


def balloon():
    return [path("M64 104 Q58 116 66 126", line=3), ellipse((64, 58), 42, 48, "#4AB3E8"), ellipse((50, 40), 10, 16, WHITE, -20, line=0, extra='fill-opacity="0.5"'),
            poly([(58, 104), (70, 104), (64, 96)], "#4AB3E8", line=3), ellipse((64, 62), 18, 12, WHITE, line=0), circle((74, 52), 7, WHITE, line=0),
            poly([(78, 50), (86, 49), (80, 55)], GOLD, line=0)]


def spinner():
    return [axe((64, 64), 1.1, 30)]


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "back_arrow.svg", strip([back_arrow()], 32, 32, "The back item's arrow (drawn mirrored, pointing left)."))
    write(art + "selector_arrow.svg", strip([selector_arrow()], 64, 64, "A picture selector's arrow, pointing right."))
    write(art + "sprite_lock.svg", strip([padlock()], 64, 64, "The padlock of locked choices."))
    write(art + "sprite_splash_icon.svg", strip([splash_icon()], 256, 256, "The game icon: the pig between two axes."))
    write(art + "sprite_splash_logo.svg", strip([splash_logo()], 640, 256, "The title art of the splash."))
    write(art + "sprite_button_play_splash.svg", strip([play_button()], 224, 104, "The splash's play button."))
    write(art + "logo.svg", strip([logo()], 512, 192, "The title logo of the main screens."))
    write(art + "sprite_logo_pig.svg", strip([logo_pig()], 128, 128, "The pig that pops out of the logo."))
    facebook, android, apple, twitter = social_buttons()
    write(art + "sprite_button_facebook.svg", strip([facebook], 96, 96, "Social page button."))
    write(art + "sprite_button_android.svg", strip([android], 96, 96, "Android store button."))
    write(art + "sprite_button_apple.svg", strip([apple], 96, 96, "Apple store button."))
    write(art + "button_twitter.svg", strip([twitter], 96, 96, "The maker's social page."))
    write(art + "updates_button.svg", strip([updates_button()], 96, 96, "The game's announcements."))
    write(art + "sprite_ui_buttons.svg", strip(ui_buttons(), 96, 96, "Generic buttons: pause, paused, end game, to the start, inert."))
    write(art + "twitter_bloon.svg", strip([balloon()], 128, 128, "The score-sharing balloon."))
    write(art + "loading_axe.svg", strip([spinner()], 128, 128, "The spinning axe of a leaderboard download."))
