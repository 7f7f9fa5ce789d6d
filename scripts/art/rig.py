"""The jointed-body wolf's pieces: core, head, legs, hands, tail, torso front, shirts, pants,
hats and face features, all in 192 x 192 frames with the origin at (96, 96).

Each piece's origin is where the body places it: the core and its clothes at the core; the
head, hats and hair at the head (24 px up the core's axis); the legs at their root (12 px down)
and the hands at the shoulder (20 px up), both pointing along +x at angle 0, so a leg turned
straight down reaches the ground 32 px below the core; the tail 15 px down.
Run from the repository root: python3 scripts/art/rig.py
"""
from types import SimpleNamespace

import wolf
from svgkit import OUTLINE, circle, ellipse, group, limb, path, poly, strip, write
from wolf import FUR, SHADE, PALE, STAR

C = (96, 96)
TORSO = (96, 96, 20, 26)          # centre and radii of the torso, in the core's frame
HEAD_SCALE = 0.8                  # the sprite wolf's head drawer, brought to a 20 px skull
HAND_AT = 20                      # shoulder to glove, where a weapon is held
BRUISE = "#8E5BA8"


def band(y0, y1, grow=0, steps=10):
    """The part of the torso between two heights, as a polygon (clothes follow the body)."""
    cx, cy, rx, ry = TORSO
    rx, ry = rx + grow, ry + grow

    def half_width(y):
        t = max(0.0, 1 - ((y - cy) / ry) ** 2)
        return rx * t ** 0.5

    ys = [y0 + (y1 - y0) * i / steps for i in range(steps + 1)]
    right = [(cx + half_width(y), y) for y in ys]
    left = [(cx - half_width(y), y) for y in reversed(ys)]
    return right + left


def down(shapes):
    """Limb pieces are drawn hanging down from the origin, then turned to point along +x."""
    return [group(shapes, "rotate(-90 96 96)")]


# Core, head, tail and torso front.

def core(frame):
    """Frames 0-7 and 9-10 breathe; 8 is the finished-off torso, 11 the struck one."""
    cx, cy, rx, ry = TORSO
    breath = [0, 0.5, 1, 1.5, 2, 1.5, 1, 0.5, 0, 0.5, 0.25, 0][frame]
    s = [ellipse((cx, cy + 1 - breath / 2), rx, ry + breath / 2, FUR),
         path(f"M{cx - rx + 1} {cy + 4} A{rx} {ry} 0 0 0 {cx + 4} {cy + ry - 1} A{rx + 4} {ry + 4} 0 0 1 {cx - rx + 1} {cy + 4} Z",
              fill=SHADE, line=0)]
    # The breathing runs through every frame, so the two hit frames stay quiet: a bruise on the
    # back for the finished-off torso (8), a dent for the one doubled up by a side blow (11).
    if frame == 8:
        s.append(ellipse((88, 98), 8, 7, BRUISE, line=0, extra='fill-opacity="0.6"'))
    if frame == 11:
        s.append(path(f"M{cx - rx + 2} {cy - 8} Q{cx - rx + 8} {cy} {cx - rx + 2} {cy + 8}", line=3))
    return s


def torso_front():
    cx, cy, rx, ry = TORSO
    # The chest and belly in front of the head's chin, outlined only along the body's front.
    front = (f"M{cx} {cy - ry + 8} A{rx} {ry} 0 0 1 {cx + rx - 1} {cy + 6} A{rx} {ry} 0 0 1 {cx + 2} {cy + ry}")
    return [path(front + f" Q{cx - 2} {cy + 6} {cx} {cy - ry + 8} Z", fill=FUR, line=0),
            ellipse((cx + 8, cy + 4), 10, 17, PALE, line=0), path(front, line=4)]



def head(frame):
    """Frame 0 unhurt, 1-3 ever more bruised, 4 the dead face."""
    face = SimpleNamespace(face="dead" if frame == 4 else ("hurt" if frame == 3 else "mean"), tongue=frame == 4)
    s = wolf.head(C, 0, face)
    marks = []
    if frame >= 1:
        marks.append(ellipse((84, 104), 6, 4, BRUISE, line=0, extra='fill-opacity="0.75"'))
    if frame >= 2:
        marks.append(path("M95 84 A8 7 0 1 0 108 84", line=3.5, colour=BRUISE))
        marks.append(path("M118 104 L121 108 L124 104", line=2, colour="#FFFFFF"))
    if frame >= 3:
        marks += [poly([(78, 76), (92, 70), (94, 76), (80, 82)], "#EFE6D2", line=2.5),
                  poly([(80, 70), (86, 68), (92, 82), (86, 84)], "#EFE6D2", line=2.5)]
    if frame == 4:
        marks += wolf.stars((88, 68), r=24)
    return [group(s, f"translate(96 96) scale({HEAD_SCALE}) translate(-96 -96)")] + marks


def tail():
    # The sprite wolf's tail, its root moved onto the origin.
    return wolf.tail((96 + 18, 96 - 14), 0)


# Legs: trousers and shoes, hanging down from the root (96, 96) to a sole 20 px below.

def shoe(colour, heel=False, shaft=None, shine=True):
    """A shoe at the sole; a boot's shaft runs up the leg to y = shaft."""
    s = limb([(96, shaft), (96, 110)], 13, colour) if shaft else []
    s.append(path("M88 116 C88 104 100 104 110 110 L110 116 Z", fill=colour))
    if heel:
        s += [poly([(87, 108), (92, 108), (91, 116), (89, 116)], colour, line=2.5)]
    if shine:
        s.append(path("M97 108 Q101 107 104 109", line=2, colour="#FFFFFF"))
    return s


def leg(frame):
    styles = {
        0: (FUR, None),                  # bare wolf leg and paw (default, pirates)
        1: ("#4A6FA5", "boot"),          # jeans and work boots
        2: ("#E8DCCB", "slipper"),       # stockings and slippers
        3: ("#2E2E38", "shoe"),          # black trousers, shiny shoes
        4: ("#2C3E66", "combat"),        # navy trousers, black boots
        5: (FUR, "heel"),                # bare leg, red high heels
        6: ("#EFE6D2", "tall"),          # white trousers, tall boots
    }
    trousers, feet = styles[frame]
    s = limb([(96, 96), (96, 108)], 11, trousers)
    if trousers != FUR:
        s.append(path("M91 106 L101 106", line=2, colour=OUTLINE))
    if feet is None:
        s += wolf.foot((96, 111))
    elif feet == "boot":
        s += shoe("#6E4528") + [path("M94 108 L100 106 M95 111 L101 109", line=1.5, colour="#EFE6D2")]
    elif feet == "slipper":
        s += shoe("#E7A1C4", shine=False) + [circle((108, 108), 3.5, "#FFFFFF", line=2)]
    elif feet == "shoe":
        s += shoe("#1E1E24")
    elif feet == "combat":
        s += shoe("#1E1E24", shaft=104)
    elif feet == "heel":
        s += shoe("#D9534F", heel=True)
    elif feet == "tall":
        s += shoe("#1E1E24", shaft=96)
    return down(s)


# Hands: sleeves and gloves, hanging from the shoulder (96, 96); the glove 20 px along.

def hand(frame):
    styles = {
        0: (FUR, "paw"),                 # bare arm and claws (default, pirates)
        1: (FUR, ("#F0AD4E", True)),     # work gloves (poke trainer, chainsaw)
        2: (FUR, ("#FFFFFF", False)),    # a plain white glove
        3: ("#B39DDB", "paw"),           # knitted sleeve (granny)
        4: ("#2C3E66", ("#1E1E24", True)),  # navy sleeve, black glove (police)
        5: ("#2E2E38", ("#FFFFFF", False)),  # black sleeve, white glove (top hat)
        6: ("#F4A6C8", ("#F4A6C8", False)),  # long evening glove (lady)
    }
    sleeve, glove = styles[frame]
    s = limb([(96, 96), (96, 110)], 9, sleeve)
    end = (96, 96 + HAND_AT)
    if glove == "paw":
        if sleeve != FUR:
            s += [path("M90 108 L102 108", line=9), path("M90 108 L102 108", line=4, colour="#FFFFFF")]
        s += wolf.paw(end, (96, 140))
    else:
        colour, cuff = glove
        s += [circle(end, 8, colour)]
        if cuff:
            s += [path("M89 108 L103 108", line=8), path("M89 108 L103 108", line=3.5, colour=colour)]
        s += [path(f"M92 {end[1] + 3} L92 {end[1] + 6} M96 {end[1] + 4} L96 {end[1] + 7} M100 {end[1] + 3} L100 {end[1] + 6}",
                   line=1.8)]
    return down(s)


# Shirts and trousers on the torso (same frame as the core).

def stripes(y0, y1, step, colour, width=3):
    cx, cy, rx, ry = TORSO
    out = []
    y = y0 + step / 2
    while y < y1:
        pts = band(y - width / 2, y + width / 2, grow=-1, steps=2)
        out.append(poly(pts, colour, line=0))
        y += step
    return out


def shirt(frame):
    top, waist = 72, 108
    body = lambda colour: [poly(band(top, waist), colour)]
    buttons = lambda colour="#FFFFFF": [circle((104, y), 2, colour, line=1.5) for y in (84, 94, 104)]
    if frame == 0:   # hi-vis vest over a dark tee
        return body("#4A4E55") + [poly(band(top + 4, waist, grow=-5), "#F0AD4E", line=3)] + stripes(90, 100, 8, "#FFF3B0", 4)
    if frame == 1:   # plain tee
        return body("#F2F2F2") + [path("M92 73 Q100 80 108 74", line=2.5)]
    if frame == 2:   # granny's cardigan
        return body("#B39DDB") + buttons("#F7C4CE") + [path("M100 72 L104 110", line=2.5)]
    if frame == 3:   # hoodie
        return body("#5CB85C") + [path("M98 96 L98 104 M106 96 L106 104", line=2.5), path("M92 100 L112 100", line=2)]
    if frame == 4:   # woodcutter's plaid
        checks = stripes(top, waist, 9, "#7A1F1F", 3)
        return body("#D9534F") + checks + [path(f"M{x} 74 L{x} 108", line=2.5, colour="#7A1F1F") for x in (90, 100, 110)] + \
            [poly(band(top, waist), "none")]
    if frame == 5:   # police shirt: badge and tie
        return body("#2C3E66") + [poly([(102, 74), (106, 74), (108, 94), (104, 98), (100, 94)], "#1E1E24", line=2),
                                  poly([(88, 84), (92, 80), (96, 84), (94, 90), (90, 90)], "#F5D04A", line=2)]
    if frame == 6:   # tailcoat, shirt front, bow tie
        return body("#2E2E38") + [poly([(98, 72), (112, 76), (110, 104), (100, 108)], "#FFFFFF", line=2.5),
                                  poly([(100, 76), (106, 80), (100, 84)], "#D9534F", line=2),
                                  poly([(112, 76), (106, 80), (112, 84)], "#D9534F", line=2)] + buttons(OUTLINE)[1:]
    if frame == 7:   # the lady's dress with pearls
        return body("#F4A6C8") + [circle((88 + i * 5, 78 + abs(i - 2.5) * -1 + 3), 2.3, "#FFFFFF", line=1.5)
                                  for i in range(6)]
    if frame == 8:   # wrecking crew: work shirt and pocket
        return body("#4A90D9") + [poly([(100, 84), (110, 84), (110, 94), (100, 94)], "#3A78B8", line=2)] + buttons()[1:]
    if frame == 9:   # trainer's jacket
        return body("#4A90D9") + [poly(band(top, 86), "#FFFFFF")] + [path("M104 86 L104 110", line=2.5)]
    # 10: pirate's striped shirt
    return body("#FFFFFF") + stripes(top, waist, 8, "#D9534F", 4) + [poly(band(top, waist), "none")]


def pants(frame):
    top, bottom = 104, 122
    colour = ["#4A6FA5", "#9B59B6", "#8C5A3C", "#2C3E66", "#2E2E38", "#E27DA8", "#E8843C", "#7A5230", "#1F2E4D"][frame]
    belt = lambda c, buckle: [poly(band(top, top + 5, grow=1), c, line=2.5), poly([(106, top - 1), (114, top - 1),
                                                                                   (114, top + 6), (106, top + 6)], buckle, line=2)]
    if frame in (1, 5):  # skirts flare out below the body
        skirt = [(80, top), (112, top), (120, 128), (72, 128)]
        return [poly(skirt, colour), path("M86 112 L84 126 M96 112 L96 127 M106 112 L108 126", line=2)]
    if frame == 6:       # overalls with braces
        return [poly(band(top - 4, bottom + 2, grow=1), colour), path("M90 102 L90 80 M104 102 L106 80", line=5),
                path("M90 102 L90 80 M104 102 L106 80", line=2, colour=colour)]
    if frame == 8:       # captain's long coat, buttoned
        return [poly(band(74, bottom + 2, grow=2), colour), path("M104 74 L104 120", line=2.5),
                circle((108, 86), 2.2, "#F5D04A", line=1.5), circle((108, 98), 2.2, "#F5D04A", line=1.5)] + \
            belt("#1E1E24", "#F5D04A")
    s = [poly(band(top, bottom + 2, grow=1), colour)]
    if frame == 7:       # breeches with a sash
        return s + [poly(band(top, top + 6, grow=1), "#D9534F", line=2.5), path("M110 108 L116 118", line=4, colour="#D9534F")]
    return s + belt("#6E4528" if frame in (0, 2) else "#1E1E24", "#C9D1D9")


# Hats and face features, on the head (skull top near y 76, ears up to y 58).

def hat(frame):
    brim = lambda c, y=78, x0=74, x1=120: [ellipse(((x0 + x1) / 2, y), (x1 - x0) / 2, 5, c)]
    if frame == 0:   # beanie
        return [path("M76 82 C76 58 116 58 116 82 Z", fill="#2E2E38"), path("M77 78 L115 78", line=6, colour="#F0AD4E")]
    if frame == 1:   # cap
        return [path("M78 80 C78 60 112 60 114 80 Z", fill="#5CB85C"), path("M112 80 L132 82 L112 84 Z", fill="#4F8A4B")]
    if frame == 2:   # straw hat
        return brim("#E8C77A", 80, 66, 128) + [path("M80 80 C80 62 114 62 114 80 Z", fill="#E8C77A"),
                                                path("M81 76 L113 76", line=4, colour="#D9534F")]
    if frame == 3:   # granny's bun and bonnet
        return [circle((82, 68), 10, "#D5D8DC"), path("M76 84 C74 62 114 60 116 82 Z", fill="#B39DDB"),
                path("M78 84 Q96 90 114 82", line=3), circle((116, 84), 4, "#F7C4CE", line=2)]
    if frame == 4:   # the upturned basket
        return [path("M74 84 L80 60 L114 60 L120 84 Z", fill="#C8934E"),
                path("M78 72 L116 72 M80 64 L114 64 M88 60 L86 84 M98 60 L98 84 M108 60 L110 84", line=2, colour="#8A5A2B"),
                path("M74 84 L120 84", line=5, colour="#8A5A2B")]
    if frame == 5:   # party hat
        return [poly([(80, 80), (96, 40), (112, 80)], "#4A90D9"), circle((96, 40), 5, STAR, line=2),
                path("M86 66 L106 66 M90 56 L102 56", line=3, colour=STAR)]
    if frame == 6:   # crown
        return [poly([(78, 80), (78, 60), (87, 70), (96, 56), (105, 70), (114, 60), (114, 80)], STAR),
                circle((96, 74), 3, "#D9534F", line=2)]
    if frame == 7:   # police cap
        return [path("M76 76 C76 58 116 58 118 76 Z", fill="#2C3E66"), path("M74 76 L120 76", line=7, colour="#1E1E24"),
                path("M112 78 L130 82 L112 82 Z", fill="#1E1E24"), poly([(92, 64), (96, 60), (100, 64), (96, 70)], "#F5D04A", line=2)]
    if frame == 8:   # top hat
        return brim("#2E2E38", 78, 70, 124) + [poly([(80, 78), (82, 34), (112, 34), (114, 78)], "#2E2E38"),
                                                path("M82 70 L113 70", line=6, colour="#D9534F")]
    if frame == 9:   # the lady's curly wig
        curls = [circle((x, y), r, "#F5D76E", line=3) for x, y, r in
                 ((72, 96, 9), (70, 84, 9), (74, 72, 9), (84, 64, 9), (96, 60, 9), (108, 62, 9), (118, 70, 8), (76, 106, 8))]
        return curls + [path("M80 80 C82 64 112 60 118 74", line=3, colour="#E0B84A")]
    if frame == 10:  # skater's cap, turned back
        return [path("M78 80 C78 60 112 60 114 80 Z", fill="#D9534F"), path("M80 80 L60 84 L80 86 Z", fill="#A83A36"),
                circle((96, 62), 3, "#FFFFFF", line=2)]
    if frame == 11:  # trainer's cap
        return [path("M78 80 C78 60 112 60 114 80 Z", fill="#D9534F"), path("M78 80 C82 72 108 72 114 80 Z", fill="#FFFFFF"),
                path("M112 80 L132 82 L112 84 Z", fill="#D9534F"), circle((96, 68), 4, "#FFFFFF", line=2)]
    if frame == 12:  # hard hat
        return brim("#F5C542", 80, 70, 124) + [path("M78 80 C78 56 116 56 116 80 Z", fill="#F5C542"),
                                                path("M96 58 L96 80", line=4, colour="#D9A82E")]
    if frame == 13:  # captain's hat
        return [path("M74 70 C74 56 120 54 122 70 L116 80 L80 80 Z", fill="#FFFFFF"),
                path("M80 80 L116 80", line=7, colour="#1F2E4D"), path("M110 82 L130 84 L110 86 Z", fill="#1E1E24"),
                poly([(92, 68), (96, 62), (100, 68), (96, 74)], "#F5D04A", line=2)]
    # 14: pirate's bandana with its knot behind
    return [path("M76 84 C74 60 118 58 118 84 Z", fill="#D9534F"), circle((92, 70), 2.5, "#FFFFFF", line=0),
            circle((104, 66), 2.5, "#FFFFFF", line=0), poly([(76, 80), (62, 76), (66, 88)], "#D9534F"),
            poly([(76, 82), (60, 92), (70, 94)], "#D9534F")]


def face_feature(frame):
    if frame == 0:   # woodcutter's ginger beard
        return [path("M84 100 C86 122 104 128 128 114 C124 112 118 112 114 108 C106 112 96 110 90 98 Z", fill="#C1642B"),
                path("M96 112 L98 118 M106 114 L108 120", line=2)]
    if frame == 1:   # the lady's lashes, lips and blush
        return [path("M100 84 L98 80 M104 83 L104 79 M108 84 L110 80", line=2.5),
                path("M118 106 Q124 102 130 106 Q124 110 118 106 Z", fill="#D9534F", line=2),
                ellipse((92, 100), 5, 3, "#F4A6B5", line=0, extra='fill-opacity="0.8"')]
    # 2: captain's white beard and moustache
    return [path("M82 98 C82 128 110 132 130 114 C120 112 112 110 106 106 C98 110 90 106 86 96 Z", fill="#F2F2F2"),
            path("M114 100 C118 96 126 96 132 102 C126 104 120 104 114 100 Z", fill="#F2F2F2")]


SHEETS = {
    "rig_core": ("Back of the jointed wolf's torso, breathing; finished off (8) and struck (11).", [core(i) for i in range(12)]),
    "rig_head": ("The jointed wolf's head, from unhurt to the dead face.", [head(i) for i in range(5)]),
    "rig_legs": ("Trouser and shoe styles, hanging from the root along +x.", [leg(i) for i in range(7)]),
    "rig_hands": ("Sleeves and gloves, from the shoulder along +x.", [hand(i) for i in range(7)]),
    "rig_tail": ("The jointed wolf's tail.", [tail()]),
    "rig_torso_front": ("The front of the torso, over the head's chin.", [torso_front()]),
    "rig_shirts": ("Shirts by kind.", [shirt(i) for i in range(11)]),
    "rig_pants": ("Trousers, skirts and coats by kind.", [pants(i) for i in range(9)]),
    "rig_hats": ("Hats by kind, on the head.", [hat(i) for i in range(15)]),
    "rig_face_features": ("Beards and the lady's face.", [face_feature(i) for i in range(3)]),
}

if __name__ == "__main__":
    for name, (comment, frames) in SHEETS.items():
        write(f"assets/art/{name}.svg", strip(frames, 192, 192, comment))
