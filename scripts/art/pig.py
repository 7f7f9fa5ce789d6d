"""The pig: its 35-pose main sheet, idle, taunt, duck and dead strips, and the strike swooshes.

Frames are 192 x 192 with the origin at (96, 96), facing right, hooves on y = 160 (the dead
pig lies 32 px lower in the scene, so its strip rests on y = 128). Run from the repository root:
python3 scripts/art/pig.py
"""
from dataclasses import dataclass, replace

from figure import Kit, Pose, figure
from svgkit import OUTLINE, add, circle, ellipse, group, path, poly, rot, strip, swoosh, write, f

GROUND = 160


@dataclass(frozen=True)
class Colours:
    body: str = "#F4A6B5"
    shade: str = "#E27D93"
    pale: str = "#F7C4CE"  # snout and belly
    hoof: str = "#8C4A5A"


PINK = Colours()
BODY, SHADE, PALE, HOOF = PINK.body, PINK.shade, PINK.pale, PINK.hoof
ARM, LEG = (16, 16), (15, 14)


def hoof(c, toward, r=8.5, colour=HOOF):
    """A hoof-fist: a round dark hoof with its cleft facing the way the limb points."""
    dx, dy = toward[0] - c[0], toward[1] - c[1]
    n = max((dx * dx + dy * dy) ** 0.5, 0.001)
    tip = (c[0] + dx / n * r * 0.9, c[1] + dy / n * r * 0.9)
    return circle(c, r, colour) + path(f"M{f(c[0])} {f(c[1])} L{f(tip[0])} {f(tip[1])}", line=2.5)


def foot(c, colour=HOOF):
    """A standing hoof: a flat-bottomed trotter with a cleft."""
    x, y = c
    shape = [(x - 9, y + 5), (x - 8, y - 5), (x + 8, y - 5), (x + 10, y + 5)]
    return poly(shape, colour) + path(f"M{f(x + 1)} {f(y + 5)} L{f(x + 1)} {f(y - 1)}", line=2.5)


def face(h, kind, tongue, col=PINK):
    """Snout, eye, brow and mouth on a head centred at h (facing right)."""
    x, y = h
    s = [ellipse((x + 23, y + 5), 9, 11, col.pale),
         ellipse((x + 21, y + 2), 1.8, 3, OUTLINE, line=0), ellipse((x + 26, y + 2), 1.8, 3, OUTLINE, line=0)]
    ex, ey = x + 7, y - 6
    if kind == "ko":
        s.append(path(f"M{f(ex - 5)} {f(ey - 5)} L{f(ex + 5)} {f(ey + 5)} M{f(ex + 5)} {f(ey - 5)} L{f(ex - 5)} {f(ey + 5)}", line=3))
    elif kind == "wink":
        s.append(path(f"M{f(ex - 6)} {f(ey + 1)} Q{f(ex)} {f(ey - 5)} {f(ex + 6)} {f(ey + 1)}", line=3))
    elif kind == "strain":
        s.append(path(f"M{f(ex - 6)} {f(ey - 3)} L{f(ex + 5)} {f(ey)} L{f(ex - 6)} {f(ey + 3)}", line=3))
    else:
        s.append(circle((ex, ey), 6, "#FFFFFF", line=2.5))
        s.append(circle((ex + 2, ey + 0.5), 3, OUTLINE, line=0))
        s.append(circle((ex + 3, ey - 1), 1, "#FFFFFF", line=0))
    if kind in ("fierce", "shout", "strain"):
        s.append(path(f"M{f(ex - 8)} {f(ey - 11)} L{f(ex + 7)} {f(ey - 6)}", line=3.5))
    if kind == "shout":
        s.append(ellipse((x + 12, y + 16), 5, 4, "#8C2F45", line=2.5))
    elif kind == "joy":
        s.append(path(f"M{f(x + 6)} {f(y + 13)} Q{f(x + 12)} {f(y + 19)} {f(x + 17)} {f(y + 13)}", line=2.5))
    elif kind == "ko":
        s.append(path(f"M{f(x + 6)} {f(y + 16)} Q{f(x + 11)} {f(y + 12)} {f(x + 16)} {f(y + 16)}", line=2.5))
    else:
        s.append(path(f"M{f(x + 8)} {f(y + 14)} L{f(x + 15)} {f(y + 14)}", line=2.5))
    if tongue:
        s.append(path(f"M{f(x + 11)} {f(y + 14)} Q{f(x + 13)} {f(y + 24)} {f(x + 18)} {f(y + 15)} Z", fill="#E0607A", line=2.5))
    return s


def head(h, tilt, kind, tongue, ears_back=False, col=PINK, over=None, low=False):
    """The head; `over` (centre, pose kind, low) adds what the outfit wears on it, turned with it.
    A low head (ducking, or turned over in a flip) keeps its headwear flat: the ducking mask and
    the flip's clearance of the ground hold for every outfit."""
    x, y = h
    BODY, SHADE, PALE = col.body, col.shade, col.pale
    if ears_back:
        ears = [poly([(x - 12, y - 18), (x - 34, y - 20), (x - 20, y - 8)], BODY),
                poly([(x - 4, y - 22), (x - 28, y - 30), (x - 14, y - 14)], BODY),
                poly([(x - 8, y - 21), (x - 24, y - 27), (x - 14, y - 17)], PALE, line=0)]
    else:
        ears = [poly([(x - 14, y - 16), (x - 20, y - 34), (x - 2, y - 23)], BODY),
                poly([(x - 1, y - 22), (x + 2, y - 38), (x + 12, y - 20)], BODY),
                poly([(x + 1.5, y - 23), (x + 3, y - 32), (x + 8.5, y - 22)], PALE, line=0)]
    skull = [circle(h, 25, BODY),
             path(f"M{f(x - 22)} {f(y + 8)} A24 24 0 0 0 {f(x + 14)} {f(y + 19)} A30 30 0 0 1 {f(x - 22)} {f(y + 8)} Z",
                  fill=SHADE, line=0)]
    shapes = ears + skull + face(h, kind, tongue, col) + (over(h, kind, low) if over else [])
    return [group(shapes, f"rotate({f(tilt)} {f(x)} {f(y)})")] if tilt else shapes


def body(c, tilt, squash, col=PINK, over=None, under=None):
    """The body; `over` and `under` (centre, squash) add clothes on it and things behind it."""
    x, y = c
    BODY, SHADE, PALE = col.body, col.shade, col.pale
    ry = 32 * squash
    shapes = [ellipse(c, 30, ry, BODY, tilt),
              ellipse((x + 7, y + 6 * squash), 16, 19 * squash, PALE, tilt, line=0),
              path(f"M{f(x - 26)} {f(y + 6)} A28 {f(ry)} 0 0 0 {f(x + 10)} {f(y + ry - 2)} "
                   f"A32 {f(ry + 4)} 0 0 1 {f(x - 26)} {f(y + 6)} Z", fill=SHADE, line=0)]
    # Lying on its back, what it carries on the back is hidden under it.
    behind = under(c, squash) if under and abs(tilt) < 60 else []
    shapes = behind + shapes + (over(c, squash) if over else [])
    return [group(shapes, f"rotate({f(tilt)} {f(x)} {f(y)})")] if tilt else shapes


def tail(c, tilt, colour=SHADE):
    base = add(c, rot((-27, 6), tilt))
    x, y = base
    d = f"M{f(x)} {f(y)} C{f(x - 12)} {f(y - 4)} {f(x - 14)} {f(y - 16)} {f(x - 6)} {f(y - 16)} " \
        f"C{f(x + 1)} {f(y - 16)} {f(x)} {f(y - 6)} {f(x - 8)} {f(y - 8)}"
    return [path(d, line=8), path(d, line=3.5, colour=colour)]


def pig_kit(col=PINK, limbs=None, head_over=None, body_over=None, body_under=None, hand=None, feet=None):
    """The pig's kit in an outfit: its colours, limb colours (front, back), and what it wears."""
    front, back = limbs or (col.body, col.shade)
    return Kit(arm=ARM, leg=LEG, shoulders=((9, -15), (-5, -17)), hips=((8, 22), (-10, 22)), widths=(12, 13),
               front=front, back=back,
               body=lambda c, tilt, squash: body(c, tilt, squash, col, body_over, body_under),
               head=lambda h, tilt, p: head(h, tilt, p.face, p.tongue, p.ears == "back", col, head_over,
                                            low=p.ears == "back" or p.spin != 0),
               tail=lambda c, tilt: tail(c, tilt, col.shade),
               hand=lambda c, toward: [hoof(c, toward, colour=hand or col.hoof)],
               foot=lambda c: [foot(c, feet or col.hoof)])


PIG = pig_kit()


def pig(p, kit=PIG):
    return figure(kit, p)


def stand(bob=0, **kw):
    base = Pose(body=(92, 110 + bob), fh=(128, 100 + bob), bh=(118, 106 + bob), ff=(104, GROUND - 5),
                bf=(80, GROUND - 5))
    return replace(base, **kw)


def crouch(**kw):
    """Low on bent legs, head down: the ducking shape (top of the head near y = 88)."""
    base = Pose(body=(90, 130), tilt=10, head=rot((30, -12), -10), squash=0.75, fh=(128, 150), bh=(116, 152),
                ff=(114, GROUND - 5), bf=(70, GROUND - 5), face="fierce", ears="back")
    return replace(base, **kw)


def air(**kw):
    """Off the ground: hooves tucked under the body."""
    base = Pose(body=(94, 104), fh=(124, 82), bh=(112, 88), ff=(112, 142), bf=(80, 140))
    return replace(base, **kw)


def main_sheet(kit=PIG):
    p = {}
    p[1] = stand()
    # Combo strikes: a cross, a quick jab, a rising hook.
    p[2] = stand(tilt=10, fh=(118, 104), bh=(154, 82), ff=(112, GROUND - 5), bf=(74, GROUND - 5), face="fierce",
                 arcs=[((120, 96), 40, -60, 0, 14)])
    p[3] = stand(tilt=6, fh=(158, 86), bh=(112, 98), ff=(110, GROUND - 5), face="fierce",
                 lines=[((96, 78), (132, 78)), ((100, 94), (136, 94))])
    p[4] = stand(tilt=-6, fh=(146, 68), bh=(110, 100), face="shout", arcs=[((118, 100), 38, 40, -50, 14)])
    # A turned strike: spun round, the back swings through with a backhand.
    # Drawn facing away and mirrored: the pig shows its back and tail to the foe while the
    # swinging hoof whips round behind it.
    p[5] = stand(tilt=-12, head=(2, -44), head_tilt=-16, fh=(34, 74), bh=(108, 112), ff=(112, GROUND - 5),
                 bf=(76, GROUND - 5), face="fierce", arcs=[((90, 96), 56, 210, 340, 16)])
    # Rising and falling.
    up = [((70, 126), (70, 150)), ((124, 128), (124, 150))]
    p[6] = air(body=(94, 100), fh=(126, 40), bh=(108, 44), ff=(112, 134), bf=(80, 128), face="joy",
               lines=up)
    p[7] = air(body=(94, 98), fh=(134, 46), bh=(112, 40), ff=(116, 130), bf=(84, 132), face="joy",
               lines=up)
    down = [((72, 40), (72, 18)), ((120, 36), (120, 14))]
    p[8] = air(body=(94, 100), fh=(140, 58), bh=(62, 60), ff=(110, 146), bf=(80, 148), face="shout", lines=down)
    p[9] = air(body=(94, 100), fh=(144, 64), bh=(58, 64), ff=(106, 144), bf=(84, 144), face="calm", lines=down)
    # Uppercut: from low, fist driven up past the snout.
    p[10] = stand(tilt=-8, body=(92, 116), fh=(140, 46), bh=(110, 104), ff=(112, GROUND - 5), bf=(74, GROUND - 5),
                  face="shout", arcs=[((112, 96), 40, 80, -40, 14)])
    # Throw: arm flung forward, back hoof up.
    p[11] = stand(tilt=16, fh=(160, 80), bh=(80, 96), ff=(118, GROUND - 5), bf=(66, 146), face="shout",
                  arcs=[((104, 96), 50, 150, 340, 12)])
    p[12] = crouch()
    # Air kick: leaning back, the front hoof thrust out.
    p[13] = air(tilt=-18, body=(86, 100), fh=(108, 70), bh=(66, 84), ff=(156, 112), bf=(84, 138), face="fierce",
                lines=[((120, 124), (146, 124)), ((118, 134), (140, 136))])
    # Duck strikes: a low punch, a low sweeping kick.
    p[14] = crouch(fh=(160, 128), bh=(112, 124), face="shout", lines=[((112, 136), (140, 138)), ((112, 118), (138, 118))])
    p[15] = crouch(body=(86, 130), tilt=0, fh=(112, 110), bh=(70, 118), ff=(160, 152), bf=(70, GROUND - 5),
                   face="fierce", arcs=[((100, 150), 56, 200, 350, 10)])
    # Up strike: fist straight up.
    p[16] = stand(tilt=-4, fh=(116, 28), bh=(112, 102), face="shout",
                  lines=[((132, 40), (132, 66)), ((100, 40), (100, 62))])
    # Holding / catching: both hooves out, open.
    p[17] = stand(tilt=6, fh=(150, 82), bh=(146, 94), face="calm")
    # Slam: diving hooves-first, then the hooves hit the ground.
    p[18] = air(tilt=24, body=(90, 94), fh=(122, 140), bh=(108, 142), ff=(74, 128), bf=(62, 120), face="shout", lines=[((70, 40), (70, 70)), ((92, 32), (92, 56)), ((114, 40), (114, 60))])
    p[19] = crouch(body=(92, 130), tilt=20, fh=(150, 150), bh=(136, 152), face="shout",
                   lines=[((152, 128), (166, 112)), ((164, 146), (184, 140)), ((134, 130), (136, 112))])
    # Carrying a wolf on the back: hunched, both hooves reaching back over the head.
    p[22] = stand(tilt=18, body=(94, 116), fh=(96, 54), bh=(82, 60), ff=(112, GROUND - 5), bf=(74, GROUND - 5),
                  face="strain")
    # Throwing the wolf over to the other side: heaved over the top, arms ahead.
    p[23] = stand(tilt=-20, body=(90, 114), fh=(58, 44), bh=(70, 40), ff=(114, GROUND - 5), bf=(70, GROUND - 5),
                  face="shout", arcs=[((92, 80), 48, 180, 300, 14)])
    # Weapon swings: forward, up, down (the weapon is drawn by whoever holds it).
    p[24] = stand(tilt=10, fh=(154, 88), bh=(126, 96), ff=(114, GROUND - 5), bf=(72, GROUND - 5), face="fierce",
                  arcs=[((110, 96), 50, -50, 20, 12)])
    p[25] = stand(tilt=-10, fh=(124, 32), bh=(112, 40), face="shout",
                  arcs=[((100, 70), 46, 20, -80, 12)])
    p[26] = stand(tilt=20, fh=(146, 134), bh=(132, 138), ff=(114, GROUND - 5), bf=(72, GROUND - 5), face="shout", arcs=[((104, 96), 50, -60, 50, 12)])
    # A mid kick and a two-hoof shove to finish a combo.
    p[27] = stand(tilt=-16, body=(84, 112), fh=(104, 86), bh=(64, 96), ff=(160, 108), bf=(86, GROUND - 5),
                  face="fierce", arcs=[((96, 124), 52, 60, -30, 12)])
    p[33] = stand(tilt=14, fh=(160, 96), bh=(156, 110), ff=(118, GROUND - 5), bf=(68, GROUND - 5), face="shout",
                  lines=[((108, 84), (136, 84)), ((112, 124), (138, 124))])
    # Double air kick: hooves out to both sides.
    p[28] = air(body=(96, 92), fh=(110, 60), bh=(82, 58), ff=(156, 106), bf=(36, 110), face="shout", lines=[((150, 90), (170, 90)), ((40, 92), (22, 92))])
    # Double duck strike: both fists low and ahead.
    p[29] = crouch(fh=(164, 134), bh=(154, 122), face="shout",
                   lines=[((118, 140), (142, 142)), ((118, 112), (140, 112))])
    # Flip: curled up and turned over, with the circle it sweeps.
    p[34] = air(body=(96, 86), fh=(120, 104), bh=(108, 108), ff=(110, 118), bf=(90, 120), face="fierce",
                spin=-140, arcs=[((96, 84), 52, 100, 300, 12)])
    frames = []
    turned = {5}
    for i in range(35):
        shapes = pig(p.get(i, stand()), kit)
        frames.append([group(shapes, "translate(192 0) scale(-1 1)")] if i in turned else shapes)
    return frames


def idle(kit=PIG):
    return [pig(stand(bob=b, fh=(124, 94 + b + d), bh=(114, 100 + b - d)), kit)
            for b, d in ((0, 0), (1, 1), (2, 0), (1, -1))]


def taunt():
    # Tongue out, beckoning with the front hoof, bouncing on the toes.
    return [pig(stand(bob=0, tilt=-6, fh=(130, 62), bh=(78, 112), face="wink", tongue=True)),
            pig(stand(bob=-3, tilt=-6, fh=(136, 70), bh=(78, 108), face="wink", tongue=True,
                      ff=(106, GROUND - 8), bf=(80, GROUND - 6))),
            pig(stand(bob=-1, tilt=-4, fh=(126, 54), bh=(78, 112), face="joy", tongue=True))]


def duck(kit=PIG):
    return [pig(crouch(body=(90, 130 + b), fh=(128, 150 + b), bh=(116, 152 + b)), kit)
            for b in (0, 1, 2, 1)]


def dead(kit=PIG):
    # On its back, hooves up; the lowest line is y = 128 (drawn 32 px lower in the scene).
    def lying(wiggle):
        base = Pose(body=(104, 98), tilt=-90, head=(6, -46), face="ko",
                    fh=(84 + wiggle, 58), bh=(96, 62 - wiggle), ff=(132, 64 - wiggle), bf=(146, 70 + wiggle),
                    elbow=(-1, -1), knee=(1, 1), tongue=True)
        return pig(base, kit)
    return [lying(0), lying(2)]


def swooshes():
    horizontal = [swoosh((14, 32), 36, -62, 62, 22, alpha=0.95),
                  swoosh((16, 32), 30, -50, 50, 10, colour="#FFF3B0", line=0, alpha=1)]
    vertical = [swoosh((32, 50), 36, 208, 332, 22, alpha=0.95),
                swoosh((32, 48), 30, 220, 320, 10, colour="#FFF3B0", line=0, alpha=1)]
    return [horizontal], [vertical]


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "pig_default_base.svg", strip(main_sheet(), 192, 192, "The pig's poses; the frame is the pose."))
    write(art + "pig_default_idle.svg", strip(idle(), 192, 192, "The pig breathing on its guard."))
    write(art + "pig_default_taunt.svg", strip(taunt(), 192, 192, "The pig beckons with its tongue out."))
    write(art + "pig_default_duck.svg", strip(duck(), 192, 192, "The pig crouched low."))
    write(art + "pig_default_dead.svg", strip(dead(), 192, 192, "The pig knocked out on its back."))
    h, v = swooshes()
    write(art + "strike_swoosh.svg", strip(h, 64, 64, "A strike's sideways swoosh."))
    write(art + "strike_vertical.svg", strip(v, 64, 64, "A strike's upward swoosh."))
