"""The sprite wolves: the 17-frame main sheet, the dead body, the victory dance, the hugging
wolf, the pogo wolf on its stick and the bat.

Frames are 192 x 192 with the origin at (96, 96), facing right. A sprite wolf's origin sits 6 px
above the pig's, so its feet are on y = 166; the hugging wolf's origin is 48 px below the pig's
(feet on y = 112); the pogo wolf's 24 px above (stick tip near y = 166, its damage box below).
Run from the repository root: python3 scripts/art/wolf.py
"""
from dataclasses import replace

from figure import Kit, Pose, figure
from svgkit import OUTLINE, add, circle, ellipse, group, path, poly, rot, strip, write, f

FUR, SHADE, PALE, EYE = "#8A8F98", "#5F646D", "#C9CCD1", "#F5D04A"
BLOOD, DECAL, STAR = "#C8283C", "#9E1F30", "#FFD447"
GROUND = 166
HEAD = 1.3    # the head is drawn larger than the body's scale, cartoon style
SHRINK = 0.75  # the whole figure, about its feet: a sprite wolf is 70 px from head to feet
ORIGIN = (95, 91)  # hats and stuck items are placed at the origin, so the head is centred there


def body(c, tilt, squash):
    x, y = c
    ry = 30 * squash
    shapes = [ellipse(c, 22, ry, FUR),
              ellipse((x + 9, y + 4), 11, ry - 8, PALE, line=0),
              path(f"M{f(x - 21)} {f(y + 8)} A22 {f(ry)} 0 0 0 {f(x + 4)} {f(y + ry - 1)} "
                   f"A26 {f(ry + 4)} 0 0 1 {f(x - 21)} {f(y + 8)} Z", fill=SHADE, line=0)]
    return [group(shapes, f"rotate({f(tilt)} {f(x)} {f(y)})")] if tilt else shapes


def eye(x, y, kind):
    if kind in ("ko", "dead"):
        return [path(f"M{f(x - 4)} {f(y - 4)} L{f(x + 4)} {f(y + 4)} M{f(x + 4)} {f(y - 4)} L{f(x - 4)} {f(y + 4)}", line=3)]
    if kind in ("hurt", "joy"):
        bend = -5 if kind == "joy" else 4
        return [path(f"M{f(x - 5)} {f(y)} Q{f(x)} {f(y + bend)} {f(x + 5)} {f(y)}", line=3)]
    return [ellipse((x, y), 5, 4.5, EYE, line=2.5), circle((x + 1.5, y), 2, OUTLINE, line=0),
            circle((x + 2.3, y - 0.9), 0.8, "#FFFFFF", line=0), path(f"M{f(x - 7)} {f(y - 8)} L{f(x + 6)} {f(y - 4)}", line=3.5)]


def head(h, tilt, p):
    """A wolf's head facing right: pointed ears, a long muzzle, and a jaw that opens to bite."""
    x, y = h
    kind = p.face
    if kind == "none":
        return []
    gape = {"bite": 16, "hurt": 9, "ko": 4, "joy": 7, "snap": 0, "dead": 3}.get(kind, 2)
    ears = [poly([(x - 14, y - 8), (x - 14, y - 36), (x - 1, y - 16)], SHADE),
            poly([(x - 6, y - 12), (x - 2, y - 40), (x + 9, y - 14)], FUR),
            poly([(x - 3, y - 15), (x - 1, y - 32), (x + 5, y - 15)], PALE, line=0)]
    jaw = [poly([(x + 2, y + 8), (x + 34, y + 9 + gape), (x + 30, y + 15 + gape), (x + 4, y + 18)], PALE)]
    teeth = []
    if gape >= 6:
        teeth = [poly([(x + 14 + i * 6, y + 7), (x + 17 + i * 6, y + 13), (x + 20 + i * 6, y + 7)], "#FFFFFF", line=1.5)
                 for i in range(3)]
        teeth += [poly([(x + 12 + i * 6, y + 12 + gape * 0.5), (x + 15 + i * 6, y + 6 + gape * 0.55),
                        (x + 18 + i * 6, y + 12 + gape * 0.5)], "#FFFFFF", line=1.5) for i in range(3)]
        mouth = [poly([(x + 4, y + 8), (x + 34, y + 6), (x + 32, y + 10 + gape), (x + 6, y + 16)], "#7A2232", line=2.5)]
    else:
        mouth = []
    skull = [circle(h, 19, FUR),
             path(f"M{f(x - 18)} {f(y + 6)} A19 19 0 0 0 {f(x + 8)} {f(y + 17)} A23 23 0 0 1 {f(x - 18)} {f(y + 6)} Z",
                  fill=SHADE, line=0)]
    muzzle = [poly([(x + 2, y - 8), (x + 24, y - 6), (x + 40, y + 1), (x + 38, y + 8), (x + 4, y + 10)], FUR),
              poly([(x + 8, y + 2), (x + 36, y + 3), (x + 36, y + 8), (x + 8, y + 9)], PALE, line=0),
              ellipse((x + 39, y + 1), 4.5, 3.5, OUTLINE, line=0)]
    if gape < 6:
        teeth = [poly([(x + 24, y + 8), (x + 26, y + 14), (x + 29, y + 8)], "#FFFFFF", line=1.5)]
    tongue = [path(f"M{f(x + 14)} {f(y + 12 + gape)} Q{f(x + 20)} {f(y + 26 + gape)} {f(x + 26)} {f(y + 13 + gape)} Z",
                   fill="#E0607A", line=2.5)] if p.tongue else []
    shapes = ears + mouth + jaw + tongue + skull + muzzle + teeth + eye(x + 5, y - 5, kind)
    return [group(shapes, f"translate({f(x)} {f(y)}) rotate({f(tilt)}) scale({HEAD}) translate({f(-x)} {f(-y)})")]


def tail(c, tilt):
    x, y = add(c, rot((-18, 14), tilt))
    shape = (f"M{f(x)} {f(y)} C{f(x - 22)} {f(y + 4)} {f(x - 40)} {f(y - 10)} {f(x - 42)} {f(y - 34)} "
             f"C{f(x - 30)} {f(y - 22)} {f(x - 20)} {f(y - 16)} {f(x + 2)} {f(y - 10)} Z")
    tip = f"M{f(x - 42)} {f(y - 34)} C{f(x - 38)} {f(y - 22)} {f(x - 34)} {f(y - 18)} {f(x - 30)} {f(y - 16)} " \
          f"C{f(x - 34)} {f(y - 22)} {f(x - 38)} {f(y - 28)} {f(x - 42)} {f(y - 34)} Z"
    return [path(shape, fill=FUR), path(tip, fill=PALE, line=0)]


def paw(c, toward):
    dx, dy = toward[0] - c[0], toward[1] - c[1]
    n = max((dx * dx + dy * dy) ** 0.5, 0.001)
    ux, uy = dx / n, dy / n
    claws = []
    for side in (-1, 0, 1):
        base = (c[0] + ux * 6 - uy * side * 4, c[1] + uy * 6 + ux * side * 4)
        claws.append(poly([add(base, (-uy * 1.5, ux * 1.5)), add(base, (ux * 6, uy * 6)), add(base, (uy * 1.5, -ux * 1.5))],
                          "#FFFFFF", line=1.5))
    return claws + [circle(c, 7.5, FUR)]


def foot(c):
    x, y = c
    return [path(f"M{f(x - 10)} {f(y + 5)} C{f(x - 10)} {f(y - 6)} {f(x + 4)} {f(y - 7)} {f(x + 13)} {f(y + 1)} "
                 f"L{f(x + 13)} {f(y + 5)} Z", fill=FUR),
            path(f"M{f(x + 5)} {f(y + 5)} L{f(x + 5)} {f(y + 1)} M{f(x + 9)} {f(y + 5)} L{f(x + 9)} {f(y + 2)}", line=2)]


WOLF = Kit(arm=(17, 17), leg=(18, 18), shoulders=((8, -18), (-4, -20)), hips=((6, 24), (-8, 24)), widths=(10, 12),
           front=FUR, back=SHADE, body=body, head=head, tail=tail, hand=paw, foot=foot)


def head_centre(p):
    h = add(p.body, rot(p.head, p.tilt))
    if p.spin:
        h = rot(h, p.spin, p.body)
    return h


def small(shapes, feet_y=112, scale=0.6, dx=0):
    """A figure drawn at full size, shrunk about its feet and set on another ground line."""
    return [group(shapes, f"translate({f(92 + dx)} {f(feet_y)}) scale({scale}) translate(-92 {-GROUND})")]


def wolf(p, centred=True):
    """A sprite wolf, slid sideways so its head is over the origin (its ground line stays)."""
    dx = ORIGIN[0] - (92 + (head_centre(p)[0] - 92) * SHRINK) if centred else 0
    return small(figure(WOLF, p), GROUND, SHRINK, dx)


def stand(bob=0, **kw):
    base = Pose(body=(88, 110 + bob), head=(16, -44), tilt=8, face="mean", fh=(122, 112 + bob), bh=(110, 116 + bob),
                ff=(104, GROUND - 5), bf=(72, GROUND - 5))
    return replace(base, **kw)


def run(**kw):
    kw.setdefault("tilt", 24)
    kw.setdefault("body", (88, 102 + kw.pop("bob", 0)))
    kw.setdefault("head", (18, -42))
    return stand(**kw)


def stars(c, r=22, n=3):
    """Little stars circling a knocked-out head."""
    out = []
    for i in range(n):
        a = 200 + i * 70
        x, y = add(c, rot((r, 0), a))
        out.append(poly([add((x, y), rot((0, -6), k * 36)) if k % 2 == 0 else add((x, y), rot((0, -2.6), k * 36))
                         for k in range(10)], STAR, line=2))
    return out


def main_poses():
    p = {}
    # Walk: the legs pass each other, arms swing against them.
    p[0] = stand(ff=(112, GROUND - 5), bf=(66, GROUND - 5), fh=(112, 118), bh=(124, 110))
    p[1] = stand(bob=-2, ff=(98, GROUND - 10), bf=(84, GROUND - 5), fh=(118, 114), bh=(116, 114))
    p[2] = stand(ff=(70, GROUND - 5), bf=(110, GROUND - 5), fh=(126, 108), bh=(106, 120))
    p[3] = stand(bob=-2, ff=(88, GROUND - 5), bf=(98, GROUND - 10), fh=(120, 112), bh=(114, 116))
    # Throw: arm back over the head, then flung forward.
    p[4] = stand(tilt=-10, fh=(50, 72), bh=(118, 100), ff=(112, GROUND - 5), bf=(68, GROUND - 5), face="mean")
    p[5] = stand(tilt=22, fh=(152, 86), bh=(74, 104), ff=(114, GROUND - 5), bf=(64, GROUND - 5), face="bite",
                 arcs=[((100, 92), 50, 200, 340, 12)])
    # Run: leaning in, long strides; 8 lands a clawing blow, 9 sways on the spot.
    p[6] = run(ff=(132, GROUND - 5), bf=(58, GROUND - 12), fh=(130, 96), bh=(84, 116),
               lines=[((40, 92), (16, 92)), ((44, 112), (22, 112))])
    p[7] = run(bob=-3, ff=(102, GROUND - 14), bf=(84, GROUND - 5), fh=(110, 112), bh=(124, 98),
               lines=[((40, 96), (16, 96))])
    p[8] = run(ff=(128, GROUND - 5), bf=(60, GROUND - 5), fh=(158, 92), bh=(132, 108), face="bite",
               arcs=[((118, 104), 40, -70, 40, 14)])
    p[9] = stand(tilt=-6, head=(12, -44), head_tilt=-12, fh=(108, 128), bh=(94, 130), face="mean")
    # Flung sideways: laid out flat in the air, limbs trailing.
    p[11] = stand(body=(92, 87), spin=-76, tilt=0, head=(10, -46), face="hurt", fh=(124, 70), bh=(118, 60),
                  ff=(130, 128), bf=(118, 140), lines=[((150, 70), (176, 70)), ((150, 96), (180, 96))])
    # Bite: jaws wide (also the hurt look), jaws shut on the pig, and the beheaded body.
    p[12] = stand(tilt=16, head=(20, -42), head_tilt=-14, face="bite", fh=(132, 88), bh=(120, 92),
                  ff=(112, GROUND - 5), bf=(64, GROUND - 5))
    p[13] = stand(tilt=26, body=(92, 100), head=(22, -40), head_tilt=6, face="snap", fh=(142, 114), bh=(128, 118),
                  ff=(120, GROUND - 5), bf=(62, GROUND - 5), lines=[((146, 60), (170, 58)), ((148, 78), (172, 80))])
    headless = stand(tilt=-8, fh=(124, 58), bh=(60, 62), face="mean")
    neck = add(headless.body, rot((6, -30), headless.tilt))
    p[14] = replace(headless, face="none", over=[ellipse(neck, 13, 7, BLOOD, angle=-8),
                                                    ellipse(add(neck, (1, -1)), 6, 3, DECAL, line=0)] +
                    [circle(add(neck, d), r, BLOOD, line=2) for d, r in (((-6, -16), 3.5), ((8, -22), 3), ((2, -30), 2.5))])
    # Rocket rider: sitting astride, both paws gripping ahead, ears blown back.
    p[RIDING_FRAME] = stand(body=(92, 110), tilt=-4, head=(14, -42), head_tilt=-8, face="joy", tongue=True, fh=(132, 126),
                  bh=(120, 128), ff=(130, 146), bf=(112, 150), lines=[((30, 80), (8, 80)), ((34, 100), (12, 100))])
    # Plain hit: knocked back, eyes squeezed shut.
    p[16] = stand(tilt=-22, head=(8, -44), head_tilt=-20, face="hurt", fh=(54, 112), bh=(48, 118),
                  ff=(112, GROUND - 5), bf=(76, GROUND - 5))
    return [p.get(i, stand()) for i in range(17)]


RIDING_FRAME = 15


def laid_along(shapes):
    """The rocket rider is drawn turned a quarter left about the origin: the game turns it 80
    degrees back on its low rocket, where it then sits upright, leaning back a little."""
    return [group(shapes, "rotate(-90 96 96)")]


def main_frames():
    frames = [wolf(p) for p in main_poses()]
    frames[RIDING_FRAME] = laid_along(frames[RIDING_FRAME])
    return frames


def wrecking_rider():
    """Hanging on with both paws over its head, feet dangling, grinning."""
    return wolf(stand(body=(88, 104), tilt=-4, face="joy", tongue=True, fh=(104, 24), bh=(92, 26),
                      ff=(100, 150), bf=(80, 152)))


def lying(blood):
    """On its back, paws in the air; the body rests on the ground line."""
    base = Pose(body=(96, 145), tilt=-90, head=(4, -42), face="dead", tongue=True, fh=(76, 104), bh=(88, 108),
                ff=(124, 106), bf=(138, 112))
    if blood:
        under = [ellipse((88, 162), 50, 7, DECAL, line=0), ellipse((82, 161), 30, 4, BLOOD, line=0)]
        pose = replace(base, under=under, over=[circle((70, 150), 3, BLOOD, line=2), circle((112, 128), 2.5, BLOOD, line=2)])
    else:
        pose = replace(base, over=stars((54, 118), r=24))
    return small(figure(WOLF, pose), GROUND, SHRINK)


def dance():
    return [wolf(stand(face="joy", tongue=True, tilt=t, fh=fh, bh=bh, ff=ff, bf=bf, body=(88, 110 + dy)))
            for t, dy, fh, bh, ff, bf in (
                (-4, 0, (118, 48), (74, 56), (104, GROUND - 5), (72, GROUND - 5)),
                (4, -12, (128, 60), (86, 44), (108, GROUND - 18), (76, GROUND - 14)),
                (-4, 0, (104, 44), (62, 62), (104, GROUND - 5), (72, GROUND - 5)),
                (6, -12, (130, 52), (90, 40), (100, GROUND - 14), (68, GROUND - 18)))]


def hugging():
    hop = stand(body=(88, 120), squash=0.9, fh=(122, 124), bh=(108, 128), face="bite")
    cling = lambda dy, gape: stand(body=(88, 104 + dy), tilt=-4, head=(18, -44), head_tilt=10, face=gape,
                                   fh=(126, 100 + dy), bh=(122, 110 + dy), ff=(118, 146 + dy), bf=(106, 150 + dy))
    frames = {
        0: hop,
        1: stand(body=(88, 100), tilt=20, fh=(130, 66), bh=(118, 70), ff=(92, 150), bf=(64, 144), face="bite"),
        2: stand(body=(88, 100), tilt=4, fh=(132, 82), bh=(60, 80), ff=(108, 146), bf=(74, 144), face="bite"),
        3: cling(0, "snap"),
        4: cling(-3, "bite"),
        5: stand(body=(90, 100), tilt=-10, face="hurt", fh=(138, 58), bh=(48, 62), ff=(134, 148), bf=(52, 146)),
        6: stand(body=(92, 98), tilt=40, head=(18, -42), head_tilt=-20, face="bite", fh=(150, 84), bh=(142, 96),
                 ff=(82, 148), bf=(56, 138), lines=[((40, 70), (16, 70)), ((36, 94), (12, 94))]),
        9: stand(face="joy", tongue=True, fh=(126, 58), bh=(70, 60)),
    }
    return [small(figure(WOLF, frames.get(i, hop)), feet_y=112, scale=0.6) for i in range(10)]


def pogo_stick(top, pegs, tip):
    """A pogo stick: handles at the top, foot pegs, a spring and a rubber tip."""
    s = [path(f"M96 {f(top)} L96 {f(pegs)}", line=10), path(f"M96 {f(top)} L96 {f(pegs)}", line=4, colour="#C9D1D9")]
    coil = " ".join(f"L{f(96 + (7 if i % 2 else -7))} {f(pegs + (tip - 8 - pegs) * (i + 1) / 7)}" for i in range(6))
    s += [path(f"M96 {f(pegs)} {coil} L96 {f(tip - 8)}", line=7),
          path(f"M96 {f(pegs)} {coil} L96 {f(tip - 8)}", line=3, colour="#D9534F")]
    s += [path(f"M96 {f(tip - 8)} L96 {f(tip)}", line=12), path(f"M96 {f(tip - 8)} L96 {f(tip - 1)}", line=5, colour="#4A4E55")]
    s += [path(f"M80 {f(top)} L112 {f(top)}", line=10), path(f"M80 {f(top)} L112 {f(top)}", line=5, colour="#D9534F"),
          path(f"M80 {f(pegs)} L112 {f(pegs)}", line=9), path(f"M80 {f(pegs)} L112 {f(pegs)}", line=4, colour="#7A8794")]
    return s


def pogo():
    """The rider stands on the pegs and holds the handles; the spring squeezes and stretches
    as it bounces. Its damage box sits 48 px below the origin, over the spring."""
    frames = []
    for compress, dy, face in ((6, 4, "mean"), (0, 0, "joy"), (-6, -6, "joy"), (0, 0, "mean")):
        pegs = 150 + dy
        grip = 118
        rider = stand(body=(86, 108), tilt=2, face=face, fh=(104, grip), bh=(98, grip + 2), ff=(100, GROUND - 5),
                      bf=(84, GROUND - 5), tongue=face == "joy")
        top = pegs + (grip - GROUND) * SHRINK
        frames.append(pogo_stick(top, pegs, 180 - compress) +
                      small(figure(WOLF, rider), feet_y=pegs + 5 * SHRINK, scale=SHRINK, dx=0))
    return frames


def bat():
    def frame(up):
        wing = -30 if up else 18
        wings = [poly([(60, 66), (26, 66 + wing), (14, 70 + wing * 0.4), (30, 76), (40, 74), (50, 80)], SHADE),
                 poly([(68, 66), (102, 66 + wing), (114, 70 + wing * 0.4), (98, 76), (88, 74), (78, 80)], SHADE)]
        body = [ellipse((64, 72), 13, 16, FUR), poly([(54, 60), (52, 44), (62, 56)], FUR), poly([(74, 60), (76, 44), (66, 56)], FUR),
                ellipse((59, 68), 3.5, 3, EYE, line=1.5), ellipse((69, 68), 3.5, 3, EYE, line=1.5),
                poly([(60, 78), (62, 83), (64, 78)], "#FFFFFF", line=1.5), poly([(64, 78), (66, 83), (68, 78)], "#FFFFFF", line=1.5)]
        return wings + body
    return [frame(True), frame(False)]


if __name__ == "__main__":
    art = "assets/art/"
    write(art + "wolf_basic.svg", strip(main_frames(), 192, 192, "The sprite wolf: walk, throw, run, blows, bites and hits."))
    write(art + "wolf_dead.svg", strip([lying(True), lying(False)], 192, 192,
                                       "A dead wolf on its back; the second is the family-safe one with stars."))
    write(art + "wolf_jumpy.svg", strip(dance(), 192, 192, "A wolf's victory dance."))
    write(art + "wolf_hugging.svg", strip(hugging(), 192, 192, "The small hugging wolf: hops, leaps and clings."))
    write(art + "wolf_pogo.svg", strip(pogo(), 192, 192, "A wolf bouncing on its pogo stick."))
    write(art + "wolf_wrecking_rider.svg", strip([wrecking_rider()], 192, 192, "A wolf riding the wrecking ball."))
    write(art + "enemy_bat.svg", strip(bat(), 128, 128, "A bat flapping."))
