"""What wolves ride and the hazards of the levels: skateboard, parrot, barrel, shield, wrecking
ball, chain, pirate swing, lamp spark, skewered wolf and the rocket.

Each picture faces right with its origin where the game places it (see the sprite list): a
board's deck, the parrot's body, a barrel's middle, the shield's grip, the ball's centre, the
chain's lower end, the rocket's middle. Run from the repository root: python3 scripts/art/vehicles.py
"""
import math

from svgkit import OUTLINE, circle, ellipse, group, limb, path, poly, strip, write, f
import wolf

WOOD, WOOD_SHADE, WOOD_DARK = "#B07A48", "#7E5330", "#5A3A20"
STEEL, STEEL_SHADE, IRON = "#C9D1D9", "#7A8794", "#4A4E55"
RED, GOLD, GREEN, BLUE = "#D9534F", "#F5C542", "#4CAF50", "#3A7BD5"
GLASS, GLASS_EDGE = "#BFE3F2", "#6FA8C2"


def ring(c, rx, ry, colour, width):
    """An unfilled oval: a chain link, a rope loop."""
    return (f'<ellipse cx="{f(c[0])}" cy="{f(c[1])}" rx="{f(rx)}" ry="{f(ry)}" fill="none" stroke="{colour}" '
            f'stroke-width="{f(width)}"/>')


def skateboard(frame):
    """A deck with kicked-up ends on two trucks; the wheels' spokes turn with the frame."""
    deck = path("M16 26 C14 18 22 16 26 22 L102 22 C106 16 114 18 112 26 C110 32 104 34 98 34 L30 34 "
                "C24 34 18 32 16 26 Z", fill=RED)
    stripe = path("M30 28 L98 28", line=3, colour="#F7D0CE")
    trucks = [poly([(34, 34), (46, 34), (44, 40), (36, 40)], STEEL_SHADE, line=3),
              poly([(82, 34), (94, 34), (92, 40), (84, 40)], STEEL_SHADE, line=3)]
    wheels = []
    for cx in (40, 88):
        wheels.append(circle((cx, 46), 8, GOLD, line=3))
        a = math.radians(frame * 45)
        dx, dy = 6 * math.cos(a), 6 * math.sin(a)
        wheels.append(path(f"M{f(cx - dx)} {f(46 - dy)} L{f(cx + dx)} {f(46 + dy)}", line=2.5, colour=WOOD_DARK))
    return trucks + wheels + [deck, stripe]


def skateboard_shade():
    """The skater's shade over the deck while ridden."""
    return [path("M30 22 L98 22 L98 34 L30 34 Z", fill="#000000", line=0, extra='fill-opacity="0.28"')]


def parrot(frame):
    """The body without wings: green and red, looking right, tail feathers behind."""
    bob = (0, -2, 0, 2)[frame]
    tail = [poly([(40, 70 + bob), (10, 96 + bob), (18, 100 + bob), (46, 78 + bob)], BLUE),
            poly([(42, 74 + bob), (16, 108 + bob), (26, 108 + bob), (48, 80 + bob)], RED)]
    body = [ellipse((62, 66 + bob), 22, 17, RED, angle=-20),
            ellipse((60, 72 + bob), 14, 9, GOLD, angle=-20, line=0),
            circle((84, 50 + bob), 14, RED),
            ellipse((90, 48 + bob), 5, 5, "#FFFFFF", line=2.5), circle((91, 48 + bob), 2.2, OUTLINE, line=0),
            path(f"M96 {f(52 + bob)} C110 50 112 62 104 68 C102 62 100 60 96 60 Z", fill="#F2E8C9", line=3)]
    feet = [path(f"M58 {f(82 + bob)} L56 90 M66 {f(82 + bob)} L66 90", line=3)]
    return tail + feet + body


def parrot_wing():
    """A wing from its shoulder (the origin, 8 px in) outward to the right."""
    return [path("M8 32 C20 18 46 14 60 22 C52 26 56 30 48 32 C54 36 50 40 40 40 C44 44 36 46 26 44 C18 44 10 38 8 32 Z",
                 fill=GREEN),
            path("M20 30 L52 24 M18 36 L44 34", line=2.5, colour="#2E7D32")]


def barrel(frame):
    """An open barrel seen from the side with its rider's shoulders showing at the top; the
    head is drawn by the game 48 px above the middle. The hoops' nails turn as it rolls."""
    staves = path("M54 58 C46 80 46 118 54 142 L138 142 C146 118 146 80 138 58 Z", fill=WOOD)
    lines = [path(f"M{f(x)} 60 C{f(x + (x - 96) * 0.12)} 90 {f(x + (x - 96) * 0.12)} 112 {f(x)} 140", line=2.5,
                  colour=WOOD_SHADE) for x in (76, 96, 116)]
    hoops = [path("M52 76 L140 76", line=7), path("M52 76 L140 76", line=3, colour=STEEL_SHADE),
             path("M52 124 L140 124", line=7), path("M52 124 L140 124", line=3, colour=STEEL_SHADE)]
    nails = [circle((62 + 68 * ((i + frame) % 2), 76 + 48 * ((i + frame) // 2 % 2)), 2.5, STEEL, line=1.5)
             for i in range(4)]
    rim = [ellipse((96, 58), 42, 8, WOOD_DARK), ellipse((96, 60), 34, 5, "#3B2613", line=0)]
    shoulders = [path("M70 60 C72 44 120 44 122 60 Z", fill="#6F7782", line=3)]
    return [staves] + lines + hoops + nails + rim + shoulders


def shield(frame):
    """A tall riot shield seen edge-on from the front, its window glinting as it moves."""
    body = [path("M72 30 C84 24 108 24 120 30 L120 162 C108 168 84 168 72 162 Z", fill="#3D4450"),
            path("M80 40 C90 36 102 36 112 40 L112 92 L80 92 Z", fill=GLASS, line=3),
            path("M80 108 L112 108", line=4, colour="#F5F5F5"), path("M80 118 L112 118", line=4, colour="#F5F5F5")]
    glint = (40 + frame * 12)
    body.append(path(f"M84 {f(glint + 14)} L100 {f(glint)}", line=3, colour="#FFFFFF"))
    return body


def shield_cracks(stage):
    """Cracks over the shield, more of them at each stage."""
    cracks = ["M96 60 L90 72 L98 82 L92 96", "M104 120 L112 132 L106 146", "M84 130 L78 142 L86 152",
              "M98 44 L108 56 L104 70", "M88 100 L100 110 L94 124 L106 138"]
    shown = cracks[: 2 + stage * 2]
    return [path(d, line=3.5, colour="#FFFFFF") for d in shown] + [path(d, line=1.5, colour=OUTLINE) for d in shown]


def shield_part(i):
    """Four pieces of a burst shield, each centred in its frame."""
    shapes = [
        [poly([(16, 12), (46, 10), (42, 30), (20, 36)], GLASS), path("M22 18 L36 14", line=2.5, colour="#FFFFFF")],
        [poly([(14, 18), (50, 16), (48, 44), (20, 48)], "#3D4450")],
        [poly([(20, 14), (44, 20), (40, 50), (16, 42)], "#3D4450"), path("M22 30 L40 34", line=3, colour="#F5F5F5")],
        [poly([(12, 24), (52, 20), (46, 40), (18, 44)], "#3D4450"), path("M20 32 L44 30", line=3, colour="#F5F5F5")],
    ]
    return shapes[i]


def wrecking_ball(frame):
    """A heavy iron ball hanging from its shackle, centred on the origin; the shine turns a little."""
    shine_a = math.radians(220 + frame * 6)
    sx, sy = 96 + 30 * math.cos(shine_a), 96 + 30 * math.sin(shine_a)
    return [path("M84 38 C84 24 108 24 108 38", line=10), path("M84 38 C84 24 108 24 108 38", line=5, colour=IRON),
            poly([(80, 36), (112, 36), (108, 48), (84, 48)], STEEL_SHADE),
            circle((96, 96), 52, "#3E434B"),
            ellipse((sx, sy), 12, 7, "#8D96A3", angle=-40, line=0),
            path("M60 120 C72 138 112 142 132 118", line=3, colour="#2A2D33")]


def chain():
    """A run of links from the lower end (the origin at the bottom) up 352 px; the swing hangs
    from it too."""
    shapes = []
    for i in range(16):
        y = 352 - 11 - i * 22
        if i % 2 == 0:
            shapes.append(ring((16, y), 7, 12, OUTLINE, 6))
            shapes.append(ring((16, y), 7, 12, STEEL_SHADE, 2.5))
        else:
            shapes.append(path(f"M16 {f(y - 12)} L16 {f(y + 12)}", line=7))
            shapes.append(path(f"M16 {f(y - 11)} L16 {f(y + 11)}", line=3, colour=STEEL_SHADE))
    return shapes


def pirate_swing(frame):
    """The rope's end: a knotted loop the pirate holds."""
    sway = (0, 2, 0, -2)[frame]
    return [path("M96 20 L96 72", line=10), path("M96 20 L96 72", line=5, colour="#C9A66B"),
            ring((96 + sway, 96), 18, 24, OUTLINE, 10), ring((96 + sway, 96), 18, 24, "#C9A66B", 5),
            circle((96, 72), 9, "#B08D55", line=3)]


def lamp_spark():
    """The glow behind a wolf being lit up."""
    rays = []
    for i in range(10):
        a = math.radians(i * 36)
        b = math.radians(i * 36 + 14)
        rays.append(poly([(64, 64), (64 + 60 * math.cos(a), 64 + 60 * math.sin(a)),
                          (64 + 44 * math.cos(b), 64 + 44 * math.sin(b))], "#FFF3A0", line=0, extra='fill-opacity="0.7"'))
    return rays + [circle((64, 64), 30, "#FFF7C2", line=0, extra='fill-opacity="0.8"'),
                   circle((64, 64), 16, "#FFFFFF", line=0)]


def skewered_wolf():
    """A sprite wolf hanging limp on the branch's tip, drawn from its dead frame."""
    return [group(wolf.lying(False), "rotate(70 96 96) translate(0 -30)")]


def firework(frame):
    """A firework rocket flying right: red body, striped, a cone nose and a burning tail."""
    flame = (0, 6, 2, 8)[frame]
    tail = [poly([(34, 20), (34 - 18 - flame, 32), (34, 44)], "#F0AD4E", line=3),
            poly([(34, 26), (34 - 10 - flame * 0.6, 32), (34, 38)], GOLD, line=0)]
    fins = [poly([(40, 18), (28, 6), (56, 18)], BLUE), poly([(40, 46), (28, 58), (56, 46)], BLUE)]
    body = [path("M36 18 L140 18 L140 46 L36 46 Z", fill=RED),
            path("M64 18 L64 46 M96 18 L96 46", line=6, colour="#FFFFFF"),
            path("M64 18 L64 46 M96 18 L96 46", line=0),
            poly([(140, 16), (172, 32), (140, 48)], GOLD),
            path("M42 24 L132 24", line=2.5, colour="#F7D0CE")]
    return tail + fins + body


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "sprite_vehicle_skateboard.svg", strip([skateboard(i) for i in range(4)], 128, 64, "A skater's board rolling."))
    write(art + "skateboard_shade.svg", strip([skateboard_shade()], 128, 64, "The shade over a ridden board."))
    write(art + "parrot.svg", strip([parrot(i) for i in range(4)], 128, 128, "The bomb parrot's body; its wings are drawn apart."))
    write(art + "sprite_parrot_wing.svg", strip([parrot_wing()], 64, 64, "A parrot's wing from its shoulder."))
    write(art + "barrel.svg", strip([barrel(i) for i in range(4)], 192, 192, "The fisherman's barrel, rolling."))
    write(art + "shield.svg", strip([shield(i) for i in range(4)], 192, 192, "The swat wolf's riot shield."))
    write(art + "sprite_shield_cracks.svg", strip([shield_cracks(i) for i in range(3)], 192, 192, "Cracks over a shield."))
    write(art + "sprite_shield_parts.svg", strip([shield_part(i) for i in range(4)], 64, 64, "A burst shield's pieces."))
    write(art + "wrecking_ball.svg", strip([wrecking_ball(i) for i in range(4)], 192, 192, "The city's wrecking ball."))
    write(art + "sprite_chain.svg", strip([chain()], 32, 352, "A length of the wrecking ball's chain."))
    write(art + "pirate_swing.svg", strip([pirate_swing(i) for i in range(4)], 192, 192, "The pirate swing's rope end."))
    write(art + "sprite_lamp_spark_bg.svg", strip([lamp_spark()], 128, 128, "The glow of a lamp post lighting a wolf."))
    write(art + "skewered_wolf.svg", strip([skewered_wolf()], 192, 192, "A wolf skewered on the forest's branch."))
    write(art + "firework.svg", strip([firework(i) for i in range(4)], 192, 64, "The forest's firework rocket."))
