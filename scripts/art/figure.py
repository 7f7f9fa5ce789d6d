"""A posed cartoon figure: a body with a head, two arms, two legs and a tail.

A kit says what the parts look like (pig, wolf); a pose says where the body sits and where the
hands and feet go. Elbows and knees come from two-bone joints, so a pose names end points only.
"""
from dataclasses import dataclass, field
from typing import Callable

from svgkit import add, group, ik, limb, path, rot, swoosh, f

ELBOW_DOWN = lambda joint: joint[1] - 0.3 * joint[0]  # elbows hang low and back
KNEE_UP = lambda joint: 0.5 * joint[0] - joint[1]      # knees point forward and up


@dataclass
class Pose:
    body: tuple                    # centre of the body
    fh: tuple                      # front hand
    bh: tuple                      # back hand
    ff: tuple                      # front foot (centre)
    bf: tuple                      # back foot
    head: tuple = (8, -44)         # head centre from the body centre, before the lean
    tilt: float = 0                # body lean, degrees (+ leans forward/right)
    head_tilt: float = None        # head turn; half the lean when not given
    face: str = "calm"             # what the kit's face drawer shows
    arcs: list = field(default_factory=list)   # swooshes: (centre, r, a0, a1, width)
    lines: list = field(default_factory=list)  # speed or impact lines: ((x0, y0), (x1, y1))
    spin: float = 0                # whole figure turned about the body centre
    squash: float = 1.0            # vertical squash of the body
    elbow: tuple = (0, 0)          # side the elbows and knees bend to; 0 picks the natural one
    knee: tuple = (0, 0)
    tongue: bool = False
    ears: str = "up"
    over: list = field(default_factory=list)   # shapes drawn over the figure
    under: list = field(default_factory=list)  # shapes drawn behind it


@dataclass
class Kit:
    arm: tuple                     # upper and lower arm lengths
    leg: tuple
    shoulders: tuple               # front and back shoulder, from the body centre
    hips: tuple
    widths: tuple                  # arm and leg thickness
    front: str                     # near limbs' colour
    back: str                      # far limbs' colour
    body: Callable                 # (centre, tilt, squash) -> shapes
    head: Callable                 # (centre, tilt, pose) -> shapes
    tail: Callable                 # (body centre, tilt) -> shapes
    hand: Callable                 # (end, a point further along the arm) -> shapes
    foot: Callable                 # (foot centre) -> shapes
    ankle: tuple = (0, -9)         # where the shin ends, from the foot centre


def ahead(joint, end):
    """A point past the end of a limb, along its last bone."""
    return (2 * end[0] - joint[0], 2 * end[1] - joint[1])


def speed_line(a, b):
    d = f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}"
    return [path(d, line=6.5), path(d, line=3, colour="#FFFFFF")]


def figure(kit: Kit, p: Pose):
    c = p.body
    lean = lambda v: add(c, rot(v, p.tilt))
    (sf, sb), (hf, hb) = kit.shoulders, kit.hips
    shoulder_f, shoulder_b = lean(sf), lean(sb)
    hip_f, hip_b = lean((hf[0], hf[1] * p.squash)), lean((hb[0], hb[1] * p.squash))
    elbow_f = ik(shoulder_f, p.fh, *kit.arm, p.elbow[0], ELBOW_DOWN)
    elbow_b = ik(shoulder_b, p.bh, *kit.arm, p.elbow[1], ELBOW_DOWN)
    # The shin ends inside the foot, so the round end of the leg stays above the sole.
    ankle_f, ankle_b = add(p.ff, kit.ankle), add(p.bf, kit.ankle)
    knee_f = ik(hip_f, ankle_f, *kit.leg, p.knee[0], KNEE_UP)
    knee_b = ik(hip_b, ankle_b, *kit.leg, p.knee[1], KNEE_UP)
    arm_w, leg_w = kit.widths
    s = list(p.under)
    for centre, r, a0, a1, w in p.arcs:
        s.append(swoosh(centre, r, a0, a1, w))
    for a, b in p.lines:
        s += speed_line(a, b)
    s += limb([shoulder_b, elbow_b, p.bh], arm_w - 1, kit.back) + kit.hand(p.bh, ahead(elbow_b, p.bh))
    s += limb([hip_b, knee_b, ankle_b], leg_w, kit.back) + kit.foot(p.bf)
    s += kit.tail(c, p.tilt)
    s += kit.body(c, p.tilt, p.squash)
    s += limb([hip_f, knee_f, ankle_f], leg_w, kit.front) + kit.foot(p.ff)
    s += kit.head(lean(p.head), p.tilt * 0.5 if p.head_tilt is None else p.head_tilt, p)
    s += limb([shoulder_f, elbow_f, p.fh], arm_w, kit.front) + kit.hand(p.fh, ahead(elbow_f, p.fh))
    s += p.over
    if p.spin:
        return [group(s, f"rotate({f(p.spin)} {f(c[0])} {f(c[1])})")]
    return s
