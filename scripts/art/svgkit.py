"""Small helpers for drawing the game's flat cartoon pictures as SVG strips.

Every shape gets the dark outline of the style guide; frames are laid side by side, so a
sprite's strip is frames x width wide. The engine reads the result with SDL_image, so only
plain shapes, groups and transforms are used (no <use>, no clip paths, no text).
"""
import math

OUTLINE = "#2B2118"
LINE = 4


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def stroke(width=LINE):
    return f'stroke="{OUTLINE}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"'


def circle(c, r, fill, line=LINE, extra=""):
    s = stroke(line) if line else ""
    return f'<circle cx="{f(c[0])}" cy="{f(c[1])}" r="{f(r)}" fill="{fill}" {s} {extra}/>'


def ellipse(c, rx, ry, fill, angle=0, line=LINE, extra=""):
    s = stroke(line) if line else ""
    t = f' transform="rotate({f(angle)} {f(c[0])} {f(c[1])})"' if angle else ""
    return f'<ellipse cx="{f(c[0])}" cy="{f(c[1])}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {s}{t} {extra}/>'


def poly(points, fill, line=LINE, extra=""):
    s = stroke(line) if line else ""
    return f'<polygon points="{pts(points)}" fill="{fill}" {s} {extra}/>'


def path(d, fill="none", line=LINE, colour=OUTLINE, extra=""):
    s = f'stroke="{colour}" stroke-width="{f(line)}" stroke-linejoin="round" stroke-linecap="round"' if line else ""
    return f'<path d="{d}" fill="{fill}" {s} {extra}/>'


def limb(points, width, fill, line=LINE):
    """A rubber-hose limb: a thick outlined polyline with round ends."""
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return [path(d, line=width + 2 * line), path(d, line=width, colour=fill)]


def rot(p, angle, about=(0, 0)):
    a = math.radians(angle)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def ik(root, target, l1, l2, bend, prefer=None):
    """Two-bone joint: the middle joint between root and target, bent to one side (bend = +1/-1).
    With bend 0 the side is the one `prefer` scores higher. A target out of reach stretches the
    limb straight toward it (cartoon reach)."""
    if bend == 0:
        sides = [ik(root, target, l1, l2, side) for side in (1, -1)]
        return max(sides, key=prefer)
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(dx, dy) or 0.001
    if d >= l1 + l2:
        return (root[0] + dx / 2, root[1] + dy / 2)
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(l1 * l1 - a * a, 0))
    mx, my = root[0] + dx * a / d, root[1] + dy * a / d
    return (mx - bend * h * dy / d, my + bend * h * dx / d)


def arc_band(c, r, a0, a1, width, steps=14):
    """A crescent along a circle from angle a0 to a1 (degrees, y down), thickest in the middle."""
    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(a0 + (a1 - a0) * t)
        w = width * math.sin(math.pi * t) ** 0.8
        outer.append((c[0] + (r + w / 2) * math.cos(a), c[1] + (r + w / 2) * math.sin(a)))
        inner.append((c[0] + (r - w / 2) * math.cos(a), c[1] + (r - w / 2) * math.sin(a)))
    return outer + inner[::-1]


def swoosh(c, r, a0, a1, width, colour="#FFFFFF", line=3, alpha=0.9):
    """A strike's motion arc: a pale crescent with a thin outline, fading toward its tail."""
    return poly(arc_band(c, r, a0, a1, width), colour, line, f'fill-opacity="{alpha}"')


def strip(frames, w, h, comment):
    """An SVG strip of frames (each a list of shape strings), side by side."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * len(frames)}" height="{h}" '
           f'viewBox="0 0 {w * len(frames)} {h}">', f"  <!-- {comment} -->"]
    for i, shapes in enumerate(frames):
        out.append(f'  <g transform="translate({i * w} 0)">' + "".join(shapes) + "</g>")
    out.append("</svg>\n")
    return "\n".join(out)


def group(shapes, transform):
    return f'<g transform="{transform}">' + "".join(shapes) + "</g>"


def write(path_, text):
    with open(path_, "w") as out:
        out.write(text)
