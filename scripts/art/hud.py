"""The fight's HUD, the tutorial's props, the touch buttons and their icons, and the pictures of
popups, dialogs and speech bubbles.

Icons are dark glyphs with pink and white accents, drawn to sit on the cream button disc; the
HUD's own pause button stands alone over the scene, so it carries its own dark disc.
Run from the repository root: python3 scripts/art/hud.py
"""
import math
from types import SimpleNamespace

from svgkit import OUTLINE, circle, ellipse, group, path, poly, rot, strip, write, f
import pig
import wolf

CREAM, CREAM_SHADE = "#FFF4E6", "#F1DCC4"
PINK, PINK_DARK = "#F4A6B5", "#E27D93"
RED, GREEN, GOLD, SKY = "#D9534F", "#5CB85C", "#F5C542", "#4A90D9"
MEAT, FAT = "#C8484F", "#F7D6C9"
BRUISE, BANDAGE = "#8E6BB0", "#FFF8EE"


def scaled(shapes, s, c):
    """Shapes drawn at full size, scaled about c."""
    return [group(shapes, f"translate({f(c[0])} {f(c[1])}) scale({f(s)}) translate({f(-c[0])} {f(-c[1])})")]


# --- HUD -------------------------------------------------------------------------------------

def face(stage):
    """The pig's face in the HUD disc, worn down by stage 0 (fresh) to 4, and 5 knocked out."""
    h = (44, 52)
    kind = {0: "joy", 1: "neutral", 2: "strain", 3: "strain", 4: "strain", 5: "ko"}[stage]
    shapes = pig.head(h, 0, kind, stage == 5, ears_back=stage >= 3)
    x, y = h
    if stage >= 1:  # a sore on the cheek
        shapes.append(path(f"M{f(x - 12)} {f(y + 4)} L{f(x - 6)} {f(y + 8)}", line=2.5, colour=RED))
    if stage >= 2:  # a black eye
        shapes.append(ellipse((x + 7, y - 6), 9, 8, BRUISE, line=0, extra='fill-opacity="0.55"'))
    if stage >= 3:  # a bandage across the head
        band = poly([(x - 20, y - 20), (x + 10, y - 26), (x + 12, y - 19), (x - 18, y - 12)], BANDAGE, line=3)
        shapes += [band, path(f"M{f(x - 6)} {f(y - 22)} L{f(x - 4)} {f(y - 15)}", line=2, colour="#D8C8B0")]
    if stage >= 4:  # a chipped tooth gap and a drop of sweat
        shapes += [ellipse((x + 32, y - 14), 3.5, 5.5, SKY, line=2), path(f"M{f(x - 22)} {f(y + 14)} "
                   f"L{f(x - 16)} {f(y + 20)} M{f(x - 24)} {f(y + 20)} L{f(x - 18)} {f(y + 14)}", line=2.5, colour=RED)]
    if stage == 5:
        shapes += [circle((x - 6 + 12 * i, y - 36 - 4 * (i % 2)), 4, GOLD, line=2) for i in range(3)]
    return [group(shapes, "translate(43.5 56.5) scale(1.3) translate(-44 -52)")]


def disc(flash=False):
    if flash:
        return [circle((56, 56), 50, RED, line=0, extra='fill-opacity="0.85"'),
                circle((56, 56), 50, "none", line=6, extra=f'stroke="#FFFFFF"')]
    return [circle((56, 56), 50, CREAM, line=5), circle((56, 56), 42, "none", line=3, extra=f'stroke="{CREAM_SHADE}"')]


def wolf_head():
    p = SimpleNamespace(face="ko", tongue=True)
    return [group(wolf.head((40, 54), 0, p), "translate(36 54) scale(0.8) translate(-40 -54)")]


def bacon_bar():
    return [path("M6 10 L314 10 Q318 24 314 38 L6 38 Q2 24 6 10 Z", fill="#2B2118", line=4, extra='fill-opacity="0.55"'),
            path("M10 15 L310 15", line=2, colour="#FFFFFF", extra='stroke-opacity="0.25"')]


def bacon_bit():
    wave = "M4 4 Q8 8 4 12 Q0 16 4 20 Q8 24 4 28 L20 28 Q24 24 20 20 Q16 16 20 12 Q24 8 20 4 Z"
    return [path(wave, fill=MEAT, line=3), path("M10 6 Q14 10 10 14 Q6 18 10 22 Q14 26 10 28", line=3, colour=FAT),
            path("M16 6 Q19 9 16 12", line=1.5, colour="#FFFFFF")]


def system_buttons():
    base = [circle((32, 32), 27, "#2B2118", line=0, extra='fill-opacity="0.6"'),
            circle((32, 32), 27, "none", line=4, extra='stroke="#FFFFFF"')]
    cross = base + [path("M22 22 L42 42 M42 22 L22 42", line=7, colour="#FFFFFF")]
    pause = base + [path("M25 20 L25 44 M39 20 L39 44", line=8, colour="#FFFFFF")]
    return [cross, pause]


def balloon(colour, shade):
    knot = poly([(48, 102), (42, 110), (54, 110)], shade, line=3)
    string = path("M48 110 C40 124 56 134 46 150", line=2.5)
    body = [ellipse((48, 62), 38, 44, colour), path("M20 72 A34 40 0 0 0 62 102 A38 44 0 0 1 20 72 Z", fill=shade, line=0),
            ellipse((34, 42), 8, 12, "#FFFFFF", angle=25, line=0, extra='fill-opacity="0.7"')]
    return [string, knot] + body


def arrow():
    return [poly([(6, 24), (36, 24), (36, 10), (60, 32), (36, 54), (36, 40), (6, 40)], "#FFFFFF", line=4)]


# --- Tutorial pictures -----------------------------------------------------------------------

def key(c, label_shapes, w=64, h=60, pressed=False):
    x, y = c
    dy = 4 if pressed else 0
    return [path(f"M{f(x - w / 2)} {f(y - h / 2 + 8)} L{f(x + w / 2)} {f(y - h / 2 + 8)} L{f(x + w / 2)} {f(y + h / 2 + 6)} "
                 f"L{f(x - w / 2)} {f(y + h / 2 + 6)} Z", fill="#9AA5B1"),
            path(f"M{f(x - w / 2)} {f(y - h / 2 + dy)} L{f(x + w / 2)} {f(y - h / 2 + dy)} L{f(x + w / 2)} {f(y + h / 2 - 4 + dy)} "
                 f"L{f(x - w / 2)} {f(y + h / 2 - 4 + dy)} Z", fill="#FFFFFF")] + \
        [group(label_shapes, f"translate({f(x)} {f(y - 2 + dy)})")]


def glyph_arrow(angle):
    return [group([poly([(-14, -5), (2, -5), (2, -12), (15, 0), (2, 12), (2, 5), (-14, 5)], OUTLINE, line=0)],
                  f"rotate({f(-angle)})")]


def card(shapes):
    return [path("M12 18 L468 8 L472 222 L8 230 Z", fill="#2B2118", line=5, extra='fill-opacity="0.72"'),
            path("M20 26 L460 17", line=3, colour=PINK)] + shapes


def mini_pig(c, s, pose):
    return [group(pig.pig(pose), f"translate({f(c[0])} {f(c[1])}) scale({f(s)}) translate(-96 -96)")]


def side_strikes_keys():
    pose_l = pig.stand()
    shapes = key((96, 150), glyph_arrow(180), pressed=True) + key((384, 150), glyph_arrow(0))
    shapes += [path("M150 150 Q190 122 214 138", line=5, colour="#FFFFFF"), path("M330 150 Q290 122 266 138", line=5, colour="#FFFFFF")]
    shapes += mini_pig((240, 118), 0.8, pose_l)
    shapes += [poly([(60, 80), (70, 62), (80, 80)], GOLD, line=3), poly([(400, 80), (410, 62), (420, 80)], GOLD, line=3)]
    return card(shapes)


def up_down_keys():
    shapes = key((150, 92), glyph_arrow(90)) + key((150, 168), glyph_arrow(270), pressed=True)
    shapes += mini_pig((330, 84), 0.62, pig.air()) + mini_pig((330, 170), 0.62, pig.crouch())
    shapes += [path("M198 92 L262 84", line=4, colour="#FFFFFF", extra='stroke-dasharray="8 6"'),
               path("M198 168 L262 170", line=4, colour="#FFFFFF", extra='stroke-dasharray="8 6"')]
    return card(shapes)


def phone(shapes):
    return [path("M70 40 L410 40 Q430 40 430 60 L430 190 Q430 210 410 210 L70 210 Q50 210 50 190 L50 60 Q50 40 70 40 Z",
                 fill="#4A4E55"), path("M80 54 L400 54 L400 196 L80 196 Z", fill="#BDE4F4", line=3),
            path("M240 60 L240 190", line=2, colour="#FFFFFF", extra='stroke-dasharray="6 6"')] + shapes


def tap_ring(c):
    return [circle(c, 22, "none", line=4, extra='stroke="#FFFFFF"'), circle(c, 10, "#FFFFFF", line=0, extra='fill-opacity="0.8"')]


def side_strikes_touch():
    shapes = phone(tap_ring((140, 150)) + tap_ring((340, 150)) + mini_pig((240, 130), 0.55, pig.stand()))
    shapes += [group(hand_shapes(), "translate(104 126) scale(0.5) rotate(15)")]
    return card(shapes)


def swipe_touch():
    stroke = [path("M140 176 L140 78", line=6, colour="#FFFFFF"), poly([(126, 86), (140, 64), (154, 86)], "#FFFFFF", line=0),
              path("M340 74 L340 172", line=6, colour="#FFFFFF"), poly([(326, 164), (340, 186), (354, 164)], "#FFFFFF", line=0)]
    shapes = phone(stroke + mini_pig((240, 124), 0.5, pig.air()))
    shapes += [group(hand_shapes(), "translate(112 150) scale(0.5) rotate(8)")]
    return card(shapes)


def hand_shapes():
    """A pointing hand, fingertip at (38, -34) from its origin, palm below left."""
    palm = path("M-30 6 Q-34 -14 -18 -18 L20 -22 Q30 -22 30 -12 L28 28 Q26 44 4 46 L-18 46 Q-34 42 -30 6 Z", fill="#FFD7B5")
    finger = path("M14 -20 L34 -52 Q40 -60 46 -54 Q50 -48 44 -40 L28 -12 Z", fill="#FFD7B5")
    knuckles = [path("M-14 -18 Q-10 -30 -2 -20", line=3), path("M-2 -20 Q4 -30 10 -20", line=3),
                path("M-26 -8 Q-40 -6 -36 10", line=3, colour="#E2A57C")]
    cuff = path("M-32 40 L10 48 L6 64 L-36 56 Z", fill=SKY)
    return [cuff, palm, finger] + knuckles + [ellipse((40, -50), 4, 3, "#FFFFFF", angle=-55, line=0)]


def hand():
    return [group(hand_shapes(), "translate(64 72)")]


# --- Touch buttons ---------------------------------------------------------------------------

def button_disc():
    return [circle((64, 64), 58, PINK_DARK, line=5), circle((64, 60), 54, CREAM, line=0),
            path("M22 52 A44 44 0 0 1 106 52", line=4, colour="#FFFFFF")]


def play():
    return [poly([(36, 22), (76, 48), (36, 74)], GREEN, line=5), path("M42 34 L58 46", line=3, colour="#FFFFFF")]


def restart():
    return [path("M70 34 A24 24 0 1 0 74 58", line=11), path("M70 34 A24 24 0 1 0 74 58", line=5, colour=SKY),
            poly([(62, 18), (80, 34), (58, 42)], SKY, line=4)]


def back():
    return [poly([(20, 48), (46, 24), (46, 38), (76, 38), (76, 58), (46, 58), (46, 72)], RED, line=5)]


def tutorial():
    return [path("M34 38 Q34 20 50 20 Q66 20 66 36 Q66 46 54 52 L52 60", line=12),
            path("M34 38 Q34 20 50 20 Q66 20 66 36 Q66 46 54 52 L52 60", line=6, colour=GOLD),
            circle((52, 74), 6, GOLD, line=4)]


def camera(share=False):
    body = [path("M18 34 L34 34 L40 24 L58 24 L64 34 L78 34 L78 72 L18 72 Z", fill="#6C7A89"),
            circle((48, 52), 13, "#BDE4F4", line=4), circle((44, 48), 4, "#FFFFFF", line=0)]
    if share:
        body += [path("M62 16 L82 8 L82 24", line=4), path("M58 30 Q64 12 82 10", line=4)]
    return body


def music():
    return [path("M40 66 L40 24 L72 18 L72 58", line=6), ellipse((33, 68), 9, 7, OUTLINE, angle=-20),
            ellipse((65, 62), 9, 7, OUTLINE, angle=-20), path("M40 30 L72 24", line=8)]


def sound():
    return [poly([(20, 38), (34, 38), (50, 22), (50, 74), (34, 58), (20, 58)], "#6C7A89", line=5),
            path("M60 36 Q68 48 60 60", line=5), path("M68 28 Q82 48 68 68", line=5)]


def star_icon():
    pts = []
    for i in range(10):
        r = 32 if i % 2 == 0 else 14
        a = math.radians(-90 + 36 * i)
        pts.append((48 + r * math.cos(a), 50 + r * math.sin(a)))
    return [poly(pts, GOLD, line=5)]


def bear():
    return [circle((30, 28), 10, "#A0673E", line=4), circle((66, 28), 10, "#A0673E", line=4),
            circle((48, 52), 28, "#A0673E", line=5), ellipse((48, 62), 13, 10, "#E3C39D", line=3),
            circle((38, 46), 3.5, OUTLINE, line=0), circle((58, 46), 3.5, OUTLINE, line=0),
            ellipse((48, 57), 5, 3.5, OUTLINE, line=0)]


def video():
    return [path("M14 30 L62 30 L62 70 L14 70 Z", fill=RED), poly([(62, 44), (82, 32), (82, 68), (62, 56)], RED, line=5),
            poly([(32, 40), (48, 50), (32, 60)], "#FFFFFF", line=0)]


def lock():
    return [path("M34 46 L34 34 Q34 18 48 18 Q62 18 62 34 L62 46", line=9), path("M22 46 L74 46 L74 78 L22 78 Z", fill=GOLD),
            circle((48, 60), 5, OUTLINE, line=0), path("M48 62 L48 70", line=4)]


def gear():
    teeth = []
    for i in range(8):
        a = 45 * i
        p1, p2 = rot((0, -30), a), rot((0, -38), a)
        teeth.append(path(f"M{f(48 + p1[0])} {f(48 + p1[1])} L{f(48 + p2[0])} {f(48 + p2[1])}", line=12))
    return teeth + [circle((48, 48), 28, "#9AA5B1"), circle((48, 48), 10, CREAM, line=4)]


def globe():
    return [circle((48, 48), 30, SKY), path("M18 48 L78 48 M48 18 Q30 48 48 78 M48 18 Q66 48 48 78", line=3),
            path("M26 30 Q48 38 70 30 M26 66 Q48 58 70 66", line=3)]


def trophy():
    return [path("M30 22 L66 22 L62 50 Q48 62 34 50 Z", fill=GOLD), path("M30 28 Q16 28 20 40 Q24 48 34 48", line=4),
            path("M66 28 Q80 28 76 40 Q72 48 62 48", line=4), path("M48 58 L48 70", line=6), path("M34 74 L62 74", line=8)]


def note_square():
    return [path("M20 20 L76 20 L76 76 L20 76 Z", fill=OUTLINE), path("M44 64 L44 30 Q52 38 62 36", line=6, colour="#FFFFFF"),
            circle((38, 64), 7, "#FFFFFF", line=0)]


def icon_sheet():
    """The 18 touch-button icons, by frame: 0 play, 1 restart, 2 back, 3 tutorial, 4 settings,
    5 trophy, 6 language, 7 share a shot, 8 screenshot, 9 music, 10 sound, 11 lock, 12 outfit,
    13 rate, 14 family safe, 15 leaderboard, 16 close, 17 watch a video."""
    frames = [play(), restart(), back(), tutorial(), gear(), trophy(), globe(), camera(share=True), camera(), music(),
              sound(), lock(), scaled(pig.head((48, 54), 0, "joy", False), 1.1, (48, 48)), star_icon(), bear(),
              [path("M20 76 L20 52 L36 52 L36 76 M40 76 L40 30 L56 30 L56 76 M60 76 L60 42 L76 42 L76 76", fill=GOLD)],
              close_glyph(), video()]
    return frames


def close_glyph():
    return [path("M28 28 L68 68 M68 28 L28 68", line=16), path("M28 28 L68 68 M68 28 L28 68", line=8, colour=RED)]


def quit_glyph():
    door = [path("M22 16 L58 16 L58 80 L22 80 Z", fill="#A0673E"), circle((50, 50), 3.5, GOLD, line=2)]
    return door + [poly([(60, 40), (74, 40), (74, 30), (90, 48), (74, 66), (74, 56), (60, 56)], RED, line=4)]


def yes_glyph():
    return [path("M22 50 L40 68 L76 28", line=16), path("M22 50 L40 68 L76 28", line=8, colour=GREEN)]


def no_sheet():
    return [[circle((48, 48), 30, RED), path("M34 34 L62 62 M62 34 L34 62", line=7, colour="#FFFFFF")], close_glyph()]


def sign_in():
    return [poly([(24, 78), (24, 24), (56, 24), (56, 78)], "#9AA5B1"), poly([(44, 42), (60, 42), (60, 32), (80, 50),
            (60, 68), (60, 58), (44, 58)], GREEN, line=4), circle((40, 52), 3, OUTLINE, line=0)]


# --- Dialog tops and the bubble pointer ------------------------------------------------------

def revive_top():
    h = (128, 84)
    shapes = [ellipse((128, 118), 60, 10, "#2B2118", line=0, extra='fill-opacity="0.25"')]
    shapes += pig.head(h, -8, "joy", True)
    shapes += [path("M96 40 Q128 18 160 40", line=9), path("M96 40 Q128 18 160 40", line=4, colour=GOLD)]
    for i, (x, y) in enumerate([(70, 70), (186, 62), (58, 104), (198, 100)]):
        shapes.append(poly([(x, y - 9), (x + 3, y - 3), (x + 9, y), (x + 3, y + 3), (x, y + 9), (x - 3, y + 3),
                            (x - 9, y), (x - 3, y - 3)], GOLD, line=2.5))
    return shapes


def services_top():
    shapes = trophy()
    return [group(shapes, "translate(80 24) scale(1.05)")] + [
        poly([(60, 92), (66, 80), (72, 92)], GOLD, line=3), poly([(184, 92), (190, 80), (196, 92)], GOLD, line=3)]


def chat_triangle():
    return [poly([(4, 8), (28, 8), (16, 28)], "#FFFFFF", line=0)]


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "hud_pig_damage.svg", strip([face(i) for i in range(6)], 96, 96, "The pig's HUD face, fresh to knocked out."))
    write(art + "hud_disc.svg", strip([disc(), disc(True)], 112, 112, "The HUD disc and its damage flash."))
    write(art + "hud_dead_head.svg", strip([wolf_head()], 96, 96, "A beaten wolf's head for the kill count."))
    write(art + "hud_bacon_bar.svg", strip([bacon_bar()], 320, 48, "The groove the bacon bits sit in."))
    write(art + "hud_bacon_bit.svg", strip([bacon_bit()], 24, 32, "One hit point: a strip of bacon."))
    write(art + "hud_system_buttons.svg", strip(system_buttons(), 64, 64, "The HUD's exit and pause buttons."))
    colours = [(RED, "#A63A37"), (SKY, "#33689F"), (GREEN, "#3F8A3F"), (GOLD, "#C99A20")]
    write(art + "hud_balloons.svg", strip([balloon(c, s) for c, s in colours], 96, 160, "Tutorial balloons."))
    write(art + "hud_arrow.svg", strip([arrow()], 64, 64, "The arrow over a balloon, pointing right."))
    write(art + "controls_keys.svg", strip([side_strikes_keys()], 480, 240, "Strike left and right with the arrow keys."))
    write(art + "controls_keys_up_down.svg", strip([up_down_keys()], 480, 240, "Jump with up, duck with down."))
    write(art + "controls_touch.svg", strip([side_strikes_touch()], 480, 240, "Tap either half to strike that way."))
    write(art + "controls_touch_swipe.svg", strip([swipe_touch()], 480, 240, "Swipe up to jump, down to duck."))
    write(art + "tutorial_hand.svg", strip([hand()], 128, 128, "The hand of the touch hints."))
    write(art + "ui_button_disc.svg", strip([button_disc()], 128, 128, "The touch-button disc."))
    write(art + "ui_button_icons.svg", strip(icon_sheet(), 96, 96, "The touch-button icons."))
    write(art + "ui_icon_note.svg", strip([note_square()], 96, 96, "A short-video icon."))
    write(art + "ui_icon_quit.svg", strip([quit_glyph()], 96, 96, "Leave the game."))
    write(art + "ui_icon_close.svg", strip([close_glyph()], 96, 96, "Close the popup."))
    write(art + "ui_icon_no.svg", strip(no_sheet(), 96, 96, "No, in two forms."))
    write(art + "ui_icon_yes.svg", strip([yes_glyph()], 96, 96, "Yes."))
    write(art + "ui_icon_sign_in.svg", strip([sign_in()], 96, 96, "Sign in."))
    write(art + "ui_video_icon.svg", strip([scaled(video(), 0.66, (0, 0))], 64, 64, "Watch a video to unlock."))
    write(art + "dialog_top_revive.svg", strip([revive_top()], 256, 128, "A pig back on its feet, over the revive offer."))
    write(art + "dialog_top_services.svg", strip([services_top()], 256, 128, "A trophy over the sign-in offer."))
    write(art + "ui_chat_triangle.svg", strip([chat_triangle()], 32, 32, "The speech bubble's pointer."))
