"""Weapons, thrown items, broken pieces and item markers.

A weapon is drawn upright about its grip (64, 96): the business end above, the butt of the
handle below. Its picture turns that a quarter clockwise, so that in a 128 x 128 frame with the
grip on the origin (32, 64) it points forward, along the picture's x axis: the hands of the pig
and of the jointed wolves hold it across the fist, and their angles are measured from there.
A weapon that breaks is drawn as two parts
(head and handle) so its pieces are the same drawing, each centred in a 64 x 64 frame. A stuck
item has its head sunk at the origin: frame 0 whole, frame 1 only what sticks out.
Run from the repository root: python3 scripts/art/items.py
"""
from svgkit import OUTLINE, circle, ellipse, group, limb, path, poly, strip, swoosh, write, f
import rig

STEEL, STEEL_SHADE = "#C9D1D9", "#7A8794"
WOOD, WOOD_SHADE = "#A0673E", "#6E4528"
DARK, RED, GOLD = "#2E2E38", "#D9534F", "#F5C542"
BLOOD, DECAL = "#C8283C", "#9E1F30"
GRIP = (64, 96)
HELD_GRIP = (32, 64)  # the grip in a weapon's own picture


def shine(x0, y0, x1, y1):
    return path(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}", line=2.5, colour="#FFFFFF")


def handle(y0, y1, colour=WOOD, width=9, x=64):
    s = limb([(x, y0), (x, y1)], width, colour)
    return s + [path(f"M{f(x + 2)} {f(y0 + 4)} L{f(x + 2)} {f(y1 - 4)}", line=2, colour=WOOD_SHADE if colour == WOOD else DARK)]


# Each weapon: (head shapes, handle shapes); the head is drawn over the handle.

def cleaver():
    blade = [poly([(58, 18), (100, 14), (104, 58), (58, 62)], STEEL), poly([(94, 17), (100, 14), (104, 58), (98, 58)], "#E9EEF2", line=0),
             path("M58 58 L102 56", line=4, colour=STEEL_SHADE), circle((68, 26), 4, "#FFFFFF", line=2.5), shine(80, 22, 92, 21)]
    return blade, handle(60, 118)


def hatchet():
    head = [path("M62 30 L84 22 C94 30 96 46 88 58 L62 50 Z", fill=STEEL), path("M86 24 C94 32 95 46 88 56", line=3, colour="#FFFFFF"),
            poly([(56, 28), (66, 26), (66, 54), (56, 52)], STEEL_SHADE)]
    return head, handle(24, 116)


def big_axe():
    head = [path("M60 14 L82 4 C104 14 108 48 84 62 L60 46 Z", fill=STEEL), path("M84 8 C100 18 104 44 86 58", line=3, colour="#FFFFFF"),
            path("M60 18 C48 22 44 36 48 44 L60 40 Z", fill=STEEL_SHADE), poly([(56, 12), (68, 10), (68, 50), (56, 50)], STEEL_SHADE)]
    return head, handle(8, 122, width=10)


def pogo():
    head = [path("M64 8 L64 20", line=14), path("M64 9 L64 19", line=7, colour="#4A4E55")]
    coil = " ".join(f"L{64 + (8 if i % 2 else -8)} {20 + 5 * (i + 1)}" for i in range(7))
    head += [path(f"M64 20 {coil} L64 58", line=8), path(f"M64 20 {coil} L64 58", line=3.5, colour=RED),
             path("M48 58 L80 58", line=9), path("M48 58 L80 58", line=4, colour=STEEL_SHADE)]
    stick = [path("M64 58 L64 104", line=10), path("M64 58 L64 104", line=4, colour=STEEL),
             path("M44 100 L84 100", line=11), path("M44 100 L84 100", line=6, colour=RED)]
    return head, stick


def chainsaw(running=True):
    bar = [path("M52 74 L52 16 C52 4 76 4 76 16 L76 74 Z", fill=STEEL),
           path("M52 70 L52 16 C52 4 76 4 76 16 L76 70", line=3, colour=DARK, extra='stroke-dasharray="4 3"'),
           path("M60 66 L60 18 C60 14 68 14 68 18 L68 66", line=2.5, colour=STEEL_SHADE)]
    body = [path("M42 72 L86 72 L88 104 L46 108 Z", fill="#F0AD4E"), path("M46 100 L86 98", line=3, colour="#C77F25"),
            path("M50 104 C46 124 82 124 80 104", line=8), path("M50 104 C46 124 82 124 80 104", line=3.5, colour=DARK),
            circle((74, 84), 5, DARK, line=2.5)]
    if running:
        body += [circle((96, 88), 5, "#D5D8DC", line=2), circle((104, 80), 3.5, "#D5D8DC", line=2),
                 path("M40 14 L30 10 M38 26 L28 26 M40 38 L30 42", line=3)]
    return bar, body


def scimitar():
    blade = [path("M60 78 C56 50 60 24 82 6 C76 30 74 54 70 78 Z", fill=STEEL),
             path("M64 72 C62 50 66 28 80 10", line=2.5, colour="#FFFFFF")]
    hilt = [path("M46 80 L82 80", line=10), path("M46 80 L82 80", line=5, colour=GOLD)] + handle(86, 112, colour=DARK, width=8) + \
        [circle((64, 116), 5, GOLD, line=2.5)]
    return blade, hilt


def baton():
    head = handle(10, 66, colour=DARK, width=11)
    grip = handle(62, 116, colour=DARK, width=11) + [path("M64 82 L80 82", line=10), path("M64 82 L80 82", line=4, colour=DARK)]
    return head, grip


def hammer():
    head = [poly([(36, 10), (92, 10), (92, 42), (36, 42)], STEEL_SHADE), poly([(38, 12), (90, 12), (90, 24), (38, 24)], STEEL, line=0),
            shine(44, 16, 84, 16)]
    return head, handle(40, 120, width=10)


def cane():
    head = handle(8, 64, colour=DARK, width=7) + [circle((64, 8), 5, "#D5D8DC", line=2.5)]
    crook = [path("M64 62 L64 100 C64 118 88 118 88 102", line=11), path("M64 62 L64 100 C64 118 88 118 88 102", line=4, colour=DARK)]
    return head, crook


def fish():
    return [path("M64 92 C44 70 48 30 64 14 C80 30 84 70 64 92 Z", fill="#7FB4C9"),
            path("M64 92 C52 70 54 40 64 24", line=2.5, colour="#5A8FA5"), circle((62, 26), 3.5, "#FFFFFF", line=2),
            circle((62, 26), 1.4, OUTLINE, line=0), path("M58 20 Q64 16 70 20", line=2)], \
        [poly([(64, 88), (50, 112), (64, 104), (78, 112)], "#5A8FA5")]


def purse():
    return [path("M40 64 C40 40 88 40 88 64 L92 92 L36 92 Z", fill="#E27DA8"), path("M40 64 L88 64", line=3, colour="#B5507F"),
            circle((64, 64), 4, GOLD, line=2.5)], \
        [path("M48 50 C48 28 80 28 80 50", line=8), path("M48 50 C48 28 80 28 80 50", line=3.5, colour="#B5507F"),
         path("M64 92 L64 104", line=8), path("M64 92 L64 104", line=3, colour="#B5507F")]


def telescope():
    return [poly([(54, 8), (74, 8), (72, 44), (56, 44)], GOLD), poly([(52, 4), (76, 4), (76, 12), (52, 12)], "#C9A227"),
            shine(60, 16, 60, 40)], \
        [poly([(57, 44), (71, 44), (69, 80), (59, 80)], "#C9A227"), poly([(59, 80), (69, 80), (68, 114), (60, 114)], GOLD),
         poly([(57, 112), (71, 112), (71, 118), (57, 118)], "#8A6A1A")]


def basket():
    return [path("M40 100 L44 124 L84 124 L88 100 Z", fill="#C8934E"),
            path("M42 108 L86 108 M43 116 L85 116 M54 100 L55 124 M64 100 L64 124 M74 100 L73 124", line=2, colour="#8A5A2B"),
            path("M38 100 L90 100", line=6, colour="#8A5A2B"), ellipse((58, 96), 8, 5, RED, line=2.5)], \
        [path("M44 100 C44 78 84 78 84 100", line=9), path("M44 100 C44 78 84 78 84 100", line=4, colour="#8A5A2B")]


def football():
    s = [circle(GRIP, 18, "#FFFFFF")]
    s += [poly([(64, 88), (71, 93), (68, 101), (60, 101), (57, 93)], OUTLINE, line=0)]
    s += [path(f"M{x0} {y0} L{x1} {y1}", line=2.5) for x0, y0, x1, y1 in
          ((64, 88, 64, 78), (71, 93, 81, 90), (68, 101, 74, 110), (60, 101, 54, 110), (57, 93, 47, 90))]
    return s, []


def pokeball():
    return [circle(GRIP, 18, "#FFFFFF"), path("M46 96 A18 18 0 0 1 82 96 Z", fill=RED), path("M46 96 L82 96", line=4),
            circle(GRIP, 6, "#FFFFFF", line=3.5), shine(54, 86, 58, 82)], []


def skater_cap():
    return [path("M42 104 C42 76 86 76 86 104 Z", fill=RED), path("M86 104 L110 108 L86 110 Z", fill="#A83A36"),
            circle((64, 80), 3, "#FFFFFF", line=2)], []


def rocket_launcher():
    return [poly([(52, 4), (76, 4), (76, 84), (52, 84)], "#5C7A4B"), poly([(50, 0), (78, 0), (78, 8), (50, 8)], DARK),
            path("M58 4 L58 80", line=2.5, colour="#7FA06A"), poly([(60, -2), (68, -2), (64, -8)], RED)], \
        [poly([(58, 84), (72, 84), (70, 112), (58, 112)], DARK), poly([(72, 60), (84, 58), (86, 72), (72, 74)], DARK)]


def sword(length=70, width=12, gold=False, gem=None):
    top = 84 - length
    blade = [poly([(64 - width / 2, 84), (64 - width / 2, top + 10), (64, top), (64 + width / 2, top + 10), (64 + width / 2, 84)], STEEL),
             shine(62, 80, 62, top + 12)]
    guard = GOLD if gold else STEEL_SHADE
    hilt = [path("M44 86 L84 86", line=10), path("M44 86 L84 86", line=5, colour=guard)] + \
        handle(90, 114, colour=WOOD_SHADE if not gold else "#3A5BA0", width=8) + [circle((64, 118), 5, guard, line=2.5)]
    if gem:
        hilt.append(circle((64, 86), 4, gem, line=2))
    return blade, hilt


# Each weapon: what it is, its drawing, and how big it is drawn about its grip (a thrown cleaver
# is hand-sized, a sledgehammer long).
WEAPONS = {
    "sprite_axe_new": ("A cleaver, the wolves' thrown axe.", cleaver, 0.6),
    "sprite_axe_rig": ("A hatchet of the default pair.", hatchet, 0.75),
    "sprite_rig_axe": ("The woodcutter's big axe.", big_axe, 1.0),
    "sprite_pogo": ("A pogo stick held as a club.", pogo, 1.0),
    "sprite_chainsaw": ("A running chainsaw.", chainsaw, 0.85),
    "sprite_chainsaw_swingable": ("A chainsaw swung as a club.", lambda: chainsaw(running=False), 0.85),
    "sprite_weapon_pirate_sword": ("A pirate's scimitar.", scimitar, 0.85),
    "sprite_weapon_baton": ("A police baton.", baton, 0.7),
    "sprite_weapon_hammer": ("A sledgehammer.", hammer, 0.9),
    "sprite_weapon_stick": ("The top-hat wolf's cane.", cane, 0.85),
    "sprite_weapon_fish": ("A fish, held by the tail.", fish, 0.7),
    "sprite_weapon_purse": ("The lady's purse.", purse, 0.6),
    "sprite_weapon_telescope": ("The captain's telescope.", telescope, 0.7),
    "sprite_rig_basket": ("Granny's basket.", basket, 0.8),
    "sprite_rig_ball": ("A football.", football, 0.8),
    "sprite_rig_pokeball": ("A trainer's ball.", pokeball, 0.7),
    "sprite_skater_hat": ("The skater's cap, thrown.", skater_cap, 0.7),
    "sprite_rig_rpg": ("A rocket launcher.", rocket_launcher, 1.0),
    "sprite_rig_sword_test": ("A plain sword.", sword, 0.85),
    "sprite_rig_big_sword": ("A big broad sword.", lambda: sword(length=82, width=22), 1.0),
    "hero_sword": ("A hero's golden sword.", lambda: sword(length=76, width=14, gold=True, gem="#4A90D9"), 0.9),
}


def at_grip(shapes, size):
    return [group(shapes, f"translate(64 96) scale({f(size)}) translate(-64 -96)")] if size != 1 else shapes


def whole(drawer, size=1.0):
    head, grip = drawer()
    return at_grip(grip + head, size)


def pointing_forward(shapes):
    """An upright weapon turned to point along +x, its grip moved to the picture's origin."""
    return [group(shapes, f"translate({HELD_GRIP[0]} {HELD_GRIP[1]}) rotate(90) translate({-GRIP[0]} {-GRIP[1]})")]


def centred(shapes, at, scale=1.0, angle=0):
    """Shapes around `at` in a 128 frame, moved to the middle of a 64 x 64 frame."""
    return [group(shapes, f"translate(32 32) rotate({f(angle)}) scale({f(scale)}) translate({f(-at[0])} {f(-at[1])})")]


def splinters(x, y, colour):
    """A jagged broken end."""
    return [poly([(x - 6, y), (x - 3, y - 6), (x, y - 1), (x + 3, y - 7), (x + 6, y)], colour, line=2.5)]


# Pieces: the weapon it breaks off, the part, its centre in the weapon frame, the most it may be
# scaled to fit 64 x 64, and a turn.
PIECES = {
    "sprite_axe_head": ("The big axe's head, broken off.", "sprite_rig_axe",
        lambda: big_axe()[0] + handle(44, 62, width=10), (78, 34), 0.9, 0),
    "sprite_axe_handle": ("The big axe's handle, snapped.", "sprite_rig_axe",
        lambda: handle(62, 122, width=10) + splinters(64, 64, WOOD), (64, 92), 0.8, 45),
    "pogo_head": ("The pogo stick's spring end.", "sprite_pogo", lambda: pogo()[0], (64, 34), 0.9, 0),
    "pogo_handle": ("The pogo stick's handlebar end.", "sprite_pogo",
        lambda: pogo()[1] + splinters(64, 60, STEEL), (64, 82), 0.9, 0),
    "sprite_chainsaw_blade": ("The chainsaw's bar, torn loose.", "sprite_chainsaw",
        lambda: chainsaw(False)[0], (64, 40), 0.75, 45),
    "sprite_chainsaw_handle": ("The chainsaw's motor and handle.", "sprite_chainsaw",
        lambda: chainsaw(False)[1], (66, 96), 0.9, 0),
    "sprite_scimitar_blade": ("The scimitar's blade, snapped.", "sprite_weapon_pirate_sword",
        lambda: scimitar()[0], (70, 42), 0.8, 30),
    "sprite_scimitar_handle": ("The scimitar's hilt.", "sprite_weapon_pirate_sword",
        lambda: scimitar()[1] + splinters(64, 80, STEEL), (64, 96), 1.0, 0),
    "baton_head": ("The baton's far end.", "sprite_weapon_baton",
        lambda: baton()[0] + splinters(64, 66, DARK), (64, 38), 0.85, 45),
    "baton_handle": ("The baton's grip.", "sprite_weapon_baton",
        lambda: baton()[1] + splinters(64, 62, DARK), (68, 88), 0.85, 45),
    "hammer_head": ("The sledgehammer's head.", "sprite_weapon_hammer",
        lambda: hammer()[0] + handle(40, 52, width=10), (64, 30), 0.9, 0),
    "hammer_handle": ("The sledgehammer's handle.", "sprite_weapon_hammer",
        lambda: handle(52, 120, width=10) + splinters(64, 54, WOOD), (64, 86), 0.8, 45),
    "stick_head": ("The cane's tip.", "sprite_weapon_stick",
        lambda: cane()[0] + splinters(64, 64, DARK), (64, 36), 0.85, 45),
    "stick_handle": ("The cane's crook.", "sprite_weapon_stick",
        lambda: cane()[1] + splinters(64, 62, DARK), (74, 90), 1.0, 0),
}


def skate_half(side):
    """Half a skateboard deck with its wheels, broken in the middle."""
    x0, x1 = (6, 34) if side == 0 else (30, 58)
    deck = [(x0, 28), (x1, 26), (x1 - 3, 30), (x1 + 1, 34), (x1 - 2, 38), (x0, 36)] if side == 0 else \
        [(x0 + 1, 26), (x1, 28), (x1, 36), (x0 - 2, 38), (x0 + 2, 34), (x0 - 1, 30)]
    wheel = (16, 44) if side == 0 else (48, 44)
    return [circle(wheel, 5, DARK, line=3), poly(deck, "#4A90D9"), path(f"M{x0 + 4} 31 L{x1 - 4} 31", line=2, colour="#FFFFFF")]


# Each stuck item with the height (in its weapon frame) where its head meets its handle.
STUCK = {
    "stuck_axe": ("A cleaver stuck in a wolf.", "sprite_axe_new", 60),
    "stuck_pogo": ("A pogo stick stuck in a wolf.", "sprite_pogo", 58),
    "stuck_chainsaw": ("A chainsaw stuck in a wolf.", "sprite_chainsaw_swingable", 74),
    "stuck_sword": ("A scimitar stuck in a wolf.", "sprite_weapon_pirate_sword", 78),
}


def stuck(drawer, joint, size):
    """Head down and sunk at the origin: whole, then only the handle with the wound."""
    head, grip = drawer()
    turn = f"translate(64 96) scale({f(size)}) rotate(180) translate(-64 {-joint})"
    wound = [ellipse((64, 96), 12, 5, DECAL, line=0), circle((54, 104), 2.5, BLOOD, line=1.5), circle((76, 102), 2, BLOOD, line=1.5)]
    return [[group(grip + head, turn)], [group(grip, turn)] + wound]


def hat_drops():
    """The hats knocked off, each centred on the origin so it spins about its middle."""
    middles = {3: 76, 5: 60, 8: 58, 9: 80, 10: 72, 14: 76}
    return [[group(rig.hat(i), f"translate(0 {96 - middles.get(i, 70)})")] for i in range(15)]


def bomb(frame):
    fuse = 22 * (1 - frame / 12) + 3
    tip = (42 + fuse * 0.6, 14 - fuse * 0.5)
    return [circle((30, 36), 19, "#3A3F47"), path("M20 28 A12 12 0 0 1 30 22", line=3.5, colour="#8A8F98"),
            poly([(36, 14), (46, 18), (42, 24), (34, 20)], "#5F646D", line=3),
            path(f"M42 18 Q{f(42 + fuse * 0.2)} {f(14 - fuse * 0.6)} {f(tip[0])} {f(tip[1])}", line=5),
            path(f"M42 18 Q{f(42 + fuse * 0.2)} {f(14 - fuse * 0.6)} {f(tip[0])} {f(tip[1])}", line=2, colour="#E8C77A"),
            circle(tip, 3, "#FFD447", line=1.5)]


def sparkle():
    star = [(16, 1), (19, 13), (31, 16), (19, 19), (16, 31), (13, 19), (1, 16), (13, 13)]
    return [poly(star, "#FFD447", line=2.5), circle((16, 16), 3.5, "#FFFFFF", line=0)]


def indicator(kind):
    colour = RED if kind == 0 else "#5CB85C"
    oval = "M6 16 A26 10 0 1 0 58 16 A26 10 0 1 0 6 16 Z"
    ring = [path(oval, line=8), path(oval, line=4, colour=colour)]
    if kind == 0:   # danger: a warning mark
        return ring + [path("M32 6 L32 18", line=7), path("M32 6 L32 18", line=3, colour="#FFFFFF"), circle((32, 24), 2.5, "#FFFFFF", line=2)]
    return ring + [path("M24 14 L30 21 L41 8", line=7), path("M24 14 L30 21 L41 8", line=3, colour="#FFFFFF")]


def trail():
    return [swoosh((64, 74), 58, 200, 340, 30, alpha=0.95), swoosh((64, 72), 52, 215, 325, 12, colour="#FFF3B0", line=0, alpha=1)]


def icons():
    none = [circle((32, 32), 20, "#D5D8DC"), path("M18 46 L46 18", line=5)]
    return [none, centred(whole(cleaver), (76, 66), 0.5, 35), centred(whole(pogo), (64, 56), 0.45, 35),
            centred(whole(lambda: chainsaw(False)), (64, 62), 0.48, 35)]


if __name__ == "__main__":
    art = "assets/art/"
    for name, (comment, drawer, size) in WEAPONS.items():
        write(f"{art}{name}.svg", strip([pointing_forward(whole(drawer, size))], 128, 128,
                                        comment + " Pointing forward, grip on the origin."))
    for name, (comment, weapon, part, at, fit, angle) in PIECES.items():
        # A piece is as big as it is in its weapon, unless that would not fit its frame.
        size = min(fit, WEAPONS[weapon][2])
        write(f"{art}{name}.svg", strip([centred(part(), at, size, angle)], 64, 64, comment))
    write(art + "sprite_broken_skate1.svg", strip([skate_half(0)], 64, 64, "The front half of a broken skateboard."))
    write(art + "sprite_broken_skate2.svg", strip([skate_half(1)], 64, 64, "The back half of a broken skateboard."))
    for name, (comment, weapon, joint) in STUCK.items():
        _, drawer, size = WEAPONS[weapon]
        write(f"{art}{name}.svg", strip(stuck(drawer, joint, size), 128, 128, comment))
    write(art + "sprite_hat_drops.svg", strip(hat_drops(), 192, 192, "Hats knocked off, flying."))
    write(art + "sprite_bomb.svg", strip([bomb(i) for i in range(12)], 64, 64, "A parrot's bomb, its fuse burning down."))
    write(art + "sprite_bomb_sparkle.svg", strip([sparkle()], 32, 32, "The fuse's sparkle."))
    write(art + "sprite_axe_indicators.svg", strip([indicator(0), indicator(1)], 64, 32, "Under a loose item: danger, catch."))
    write(art + "pogo_stick_trail.svg", strip([trail()], 128, 64, "The reach of a swing."))
    write(art + "item_icons.svg", strip(icons(), 64, 64, "Item icons: none, cleaver, pogo stick, chainsaw."))
