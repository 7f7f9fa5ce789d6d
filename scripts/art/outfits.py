"""The pig's fourteen outfits: costumes drawn over the default pig's poses, so every frame keeps
the default sheet's pose, reach and ground line. Also the pickers' faces.

Run from the repository root: python3 scripts/art/outfits.py
"""
import math

import pig as P
from svgkit import OUTLINE, circle, ellipse, group, path, poly, strip, write, f

WHITE, BLACK, GOLD = "#FFFFFF", "#2E2A30", "#F2C230"


# --- clothes on the body (body centre c, vertical squash sq; drawn turned with the body) ---

def half_width(sq, dy):
    ry = 32 * sq
    return 30 * math.sqrt(max(0.0, 1 - (dy / ry) ** 2))


def below(c, sq, dy, fill, line=4):
    """The part of the body below the line dy under its centre: trousers, trunks, a skirt."""
    x, y = c
    ry, w = 32 * sq, half_width(sq, dy)
    d = f"M{f(x - w)} {f(y + dy)} A30 {f(ry)} 0 0 0 {f(x + w)} {f(y + dy)} Z"
    return [path(d, fill=fill, line=line)]


def above(c, sq, dy, fill, line=4):
    """The part of the body above the line dy under its centre: a shirt or a jacket."""
    x, y = c
    ry, w = 32 * sq, half_width(sq, dy)
    d = f"M{f(x - w)} {f(y + dy)} A30 {f(ry)} 0 0 1 {f(x + w)} {f(y + dy)} Z"
    return [path(d, fill=fill, line=line)]


def whole(c, sq, fill, shade):
    x, y = c
    ry = 32 * sq
    return [ellipse(c, 30, ry, fill),
            path(f"M{f(x - 26)} {f(y + 6)} A28 {f(ry)} 0 0 0 {f(x + 10)} {f(y + ry - 2)} "
                 f"A32 {f(ry + 4)} 0 0 1 {f(x - 26)} {f(y + 6)} Z", fill=shade, line=0)]


def buttons(c, sq, n=3, colour=WHITE, dx=10):
    x, y = c
    return [circle((x + dx, y - 12 * sq + 10 * i * sq), 2.5, colour, line=1.5) for i in range(n)]


def stripes(c, sq, colour, rows=(-16, -4, 8), inset=5):
    x, y = c
    out = []
    for dy in rows:
        w = half_width(sq, dy * sq) - inset
        out.append(path(f"M{f(x - w)} {f(y + dy * sq)} L{f(x + w)} {f(y + dy * sq)}", line=5, colour=colour))
    return out


# --- things worn on the head (head centre h, facing right; turned with the head) ---

def shades(h, lens=BLACK):
    x, y = h
    return [path(f"M{f(x - 14)} {f(y - 9)} L{f(x + 2)} {f(y - 8)}", line=3),
            path(f"M{f(x)} {f(y - 13)} L{f(x + 17)} {f(y - 12)} L{f(x + 15)} {f(y - 3)} "
                 f"Q{f(x + 7)} {f(y)} {f(x + 1)} {f(y - 4)} Z", fill=lens, line=3),
            path(f"M{f(x + 4)} {f(y - 10)} L{f(x + 9)} {f(y - 10)}", line=2, colour="#9AA7B8")]


def top_hat(h, colour=BLACK, band="#B8323A", height=30, lean=-8, low=False):
    x, y = h
    if low:  # a ducking pig's hat is pushed back and down
        height, lean = height * 0.35, lean * 0.3
    bx, by = x - 3, y - 20
    crown = [(bx - 14, by), (bx - 14 + lean * 0.2, by - height), (bx + 14 + lean * 0.2, by - height), (bx + 14, by)]
    return [ellipse((bx, by), 24, 6, colour), poly(crown, colour),
            poly([(bx - 14, by - 4), (bx - 14, by - 10), (bx + 14, by - 10), (bx + 14, by - 4)], band, line=3)]


def brim_hat(h, colour, band, height=22):
    x, y = h
    return [ellipse((x - 2, y - 20), 32, 7, colour),
            path(f"M{f(x - 18)} {f(y - 21)} Q{f(x - 16)} {f(y - 20 - height)} {f(x - 2)} {f(y - 20 - height)} "
                 f"Q{f(x + 12)} {f(y - 20 - height)} {f(x + 14)} {f(y - 21)} Z", fill=colour),
            path(f"M{f(x - 17)} {f(y - 26)} Q{f(x - 2)} {f(y - 30)} {f(x + 13)} {f(y - 26)}", line=5, colour=band)]


def headband(h, colour, tails=True):
    x, y = h
    s = [path(f"M{f(x - 24)} {f(y - 8)} Q{f(x - 2)} {f(y - 22)} {f(x + 20)} {f(y - 14)}", line=11),
         path(f"M{f(x - 24)} {f(y - 8)} Q{f(x - 2)} {f(y - 22)} {f(x + 20)} {f(y - 14)}", line=5, colour=colour)]
    if tails:
        s += [poly([(x - 23, y - 9), (x - 40, y - 2), (x - 36, y + 4)], colour, line=3),
              poly([(x - 23, y - 9), (x - 42, y - 14), (x - 40, y - 6)], colour, line=3)]
    return s


def beard(h, colour, long=False):
    x, y = h
    low = 30 if long else 20
    return [path(f"M{f(x - 6)} {f(y + 10)} Q{f(x - 4)} {f(y + low + 6)} {f(x + 12)} {f(y + low + 8)} "
                 f"Q{f(x + 30)} {f(y + low)} {f(x + 30)} {f(y + 14)} Q{f(x + 14)} {f(y + 22)} {f(x - 6)} {f(y + 10)} Z",
                 fill=colour)]


def bubble(h, ring=WHITE, low=False):
    """A glass helmet round the whole head; the ducking pig's ears fold inside it."""
    x, y = h
    r, cy = (31, y) if low else (38, y - 4)
    return [circle((x + 2, cy), r, "#BFE6FF", extra='fill-opacity="0.35"'),
            path(f"M{f(x - 20)} {f(cy - r + 14)} Q{f(x - 10)} {f(cy - r + 2)} {f(x + 8)} {f(cy - r + 2)}", line=4, colour=WHITE),
            ellipse((x + 2, cy + r - 6), 26, 7, ring)]


def spiky(h, colour, low=False):
    x, y = h
    tips = [(x - 36, y - 18), (x - 30, y - 44), (x - 12, y - 58), (x + 6, y - 56), (x + 22, y - 40)]
    if low:  # swept back by the crouch
        tips = [(x - 34, y - 6), (x - 34, y - 22), (x - 24, y - 31), (x - 8, y - 33), (x + 10, y - 29)]
    roots = [(x - 22, y - 4), (x - 22, y - 20), (x - 12, y - 26), (x + 2, y - 28), (x + 14, y - 24), (x + 20, y - 16)]
    pts_ = [roots[0]]
    for i, tip in enumerate(tips):
        pts_ += [tip, roots[i + 1]]
    return [poly(pts_, colour)]


# --- the outfits ---

def outfit(col=P.PINK, limbs=None, head=None, over=None, under=None, hand=None, feet=None):
    return P.pig_kit(col, limbs, head, over, under, hand, feet)


def beach():
    trunks = "#29A3D9"
    return outfit(head=lambda h, k, low: shades(h),
                  over=lambda c, sq: below(c, sq, 10 * sq, trunks) + [
                      path(f"M{f(c[0] + 4)} {f(c[1] + 14 * sq)} L{f(c[0] + 4)} {f(c[1] + 26 * sq)}", line=3, colour=WHITE)],
                  feet="#F28C28")


def zered():
    gi, belt = "#34324A", "#D9412B"
    return outfit(limbs=(gi, "#25233A"), head=lambda h, k, low: headband(h, belt),
                  over=lambda c, sq: whole(c, sq, gi, "#25233A") + [
                      path(f"M{f(c[0] - 4)} {f(c[1] - 30 * sq)} L{f(c[0] + 14)} {f(c[1] + 4 * sq)}", line=4, colour="#4C4A66"),
                      path(f"M{f(c[0] - 28)} {f(c[1] + 6)} L{f(c[0] + 28)} {f(c[1] + 6)}", line=9),
                      path(f"M{f(c[0] - 28)} {f(c[1] + 6)} L{f(c[0] + 28)} {f(c[1] + 6)}", line=4, colour=belt)],
                  hand="#34324A")


def kestop():
    coat = "#4E5A7A"
    return outfit(limbs=(coat, "#3B4560"), head=lambda h, k, low: top_hat(h, low=low) + [
                      circle((h[0] + 7, h[1] - 6), 8, "none", line=3),
                      path(f"M{f(h[0] + 1)} {f(h[1])} Q{f(h[0] - 4)} {f(h[1] + 14)} {f(h[0] + 2)} {f(h[1] + 20)}", line=2, colour=GOLD)],
                  over=lambda c, sq: above(c, sq, 14 * sq, coat) + [
                      poly([(c[0] + 6, c[1] - 28 * sq), (c[0] + 14, c[1] - 10 * sq), (c[0] + 2, c[1] - 14 * sq)], WHITE, line=3),
                      poly([(c[0] + 7, c[1] - 24 * sq), (c[0] + 3, c[1] - 30 * sq), (c[0] + 11, c[1] - 30 * sq)], "#B8323A", line=2.5)]
                  + buttons(c, sq, 2, GOLD, 16))


def zombie():
    skin = P.Colours(body="#9CC58A", shade="#7BA56C", pale="#C2DDB5", hoof="#5C4A3A")
    rag = "#8C7A5A"
    def head(h, k, low):
        x, y = h
        return [path(f"M{f(x - 16)} {f(y - 12)} L{f(x - 4)} {f(y - 20)}", line=2.5),
                path(f"M{f(x - 14)} {f(y - 19)} L{f(x - 11)} {f(y - 12)} M{f(x - 9)} {f(y - 21)} L{f(x - 6)} {f(y - 14)}", line=2)]
    def shirt(c, sq):
        x, y = c
        torn = [(x - 29, y - 6), (x - 20, y + 4 * sq), (x - 12, y - 2), (x - 2, y + 8 * sq), (x + 8, y - 1),
                (x + 18, y + 7 * sq), (x + 29, y - 4)]
        d = f"M{f(x - 29)} {f(y - 6)} A30 {f(32 * sq)} 0 0 1 {f(x + 29)} {f(y - 4)} " + " ".join(
            f"L{f(px)} {f(py)}" for px, py in reversed(torn)) + " Z"
        return [path(d, fill=rag), circle((x + 12, y - 16 * sq), 3, "#6B5B40", line=0)]
    return outfit(col=skin, head=head, over=shirt)


def pirate():
    shirt, hat = "#F5F0E6", "#3A2A24"
    def head(h, k, low):
        x, y = h
        return [path(f"M{f(x - 22)} {f(y - 16)} L{f(x + 22)} {f(y - 2)}", line=3),
                ellipse((x + 8, y - 6), 8, 7, BLACK, line=2),
                poly([(x - 30, y - 20), (x - 6, y - (30 if low else 44)), (x + 22, y - 22), (x - 4, y - 28)], hat),
                circle((x - 4, y - (26 if low else 32)), 3.5, WHITE, line=1.5)]
    return outfit(limbs=(shirt, "#DDD6C8"), head=head,
                  over=lambda c, sq: above(c, sq, 12 * sq, shirt) + stripes(c, sq, "#C23B3B", rows=(-20, -8))
                  + below(c, sq, 12 * sq, "#3F4F7A"))


def among():
    suit, dark = "#E0603A", "#B04828"
    def head(h, k, low):
        x, y = h
        return [circle((x + 2, y - 2), 31, suit),
                path(f"M{f(x + 2)} {f(y - 16)} Q{f(x + 34)} {f(y - 18)} {f(x + 32)} {f(y + 2)} "
                     f"Q{f(x + 30)} {f(y + 14)} {f(x + 6)} {f(y + 10)} Q{f(x - 4)} {f(y - 2)} {f(x + 2)} {f(y - 16)} Z",
                     fill="#8FB8CC"),
                path(f"M{f(x + 12)} {f(y - 10)} Q{f(x + 22)} {f(y - 12)} {f(x + 26)} {f(y - 6)}", line=3, colour=WHITE)]
    return outfit(col=P.Colours(body=suit, shade=dark, pale="#F28A66", hoof="#6B3A2A"), head=head,
                  under=lambda c, sq: [poly([(c[0] - 22, c[1] - 22), (c[0] - 40, c[1] - 18), (c[0] - 40, c[1] + 14),
                                             (c[0] - 22, c[1] + 16)], dark)],
                  over=lambda c, sq: whole(c, sq, suit, dark) + [
                      path(f"M{f(c[0] - 26)} {f(c[1] + 10)} L{f(c[0] + 26)} {f(c[1] + 10)}", line=4, colour=dark)])


def saiyan():
    suit, under_ = "#F08A24", "#2F4FA0"
    return outfit(limbs=(under_, "#243E80"), head=lambda h, k, low: spiky(h, "#F7D23A", low),
                  over=lambda c, sq: whole(c, sq, suit, "#C86E14") + [
                      path(f"M{f(c[0] - 26)} {f(c[1] + 10)} L{f(c[0] + 26)} {f(c[1] + 10)}", line=8),
                      path(f"M{f(c[0] - 26)} {f(c[1] + 10)} L{f(c[0] + 26)} {f(c[1] + 10)}", line=4, colour=under_),
                      poly([(c[0] - 4, c[1] - 31 * sq), (c[0] + 10, c[1] - 8 * sq), (c[0] + 20, c[1] - 28 * sq)], under_, line=3)],
                  hand=under_, feet="#2F4FA0")


def cupid():
    def wing(c, sq):
        x, y = c
        return [path(f"M{f(x - 14)} {f(y - 18)} Q{f(x - 54)} {f(y - 56)} {f(x - 60)} {f(y - 24)} "
                     f"Q{f(x - 50)} {f(y - 20)} {f(x - 56)} {f(y - 6)} Q{f(x - 40)} {f(y - 6)} {f(x - 40)} {f(y + 6)} "
                     f"Q{f(x - 24)} {f(y - 2)} {f(x - 14)} {f(y - 18)} Z", fill=WHITE)]
    def head(h, k, low):
        x, y = h
        hy = y - (26 if low else 34)
        return [ellipse((x - 2, hy), 18, 5, "none", line=7), ellipse((x - 2, hy), 18, 5, "none", line=3, extra=f'stroke="{GOLD}"')]
    def sash(c, sq):
        x, y = c
        return below(c, sq, 8 * sq, WHITE) + [
            path(f"M{f(x + 10)} {f(y - 4)} C{f(x + 4)} {f(y - 12)} {f(x - 4)} {f(y - 2)} {f(x + 10)} {f(y + 8)} "
                 f"C{f(x + 24)} {f(y - 2)} {f(x + 16)} {f(y - 12)} {f(x + 10)} {f(y - 4)} Z", fill="#E8456B", line=2.5)]
    return outfit(head=head, over=sash, under=wing)


def shrek():
    skin = P.Colours(body="#9BBF3A", shade="#7E9E2A", pale="#B9D46A", hoof="#4E3A2A")
    vest, shirt = "#6B4A2E", "#E9DFC4"
    def over(c, sq):
        x, y = c
        return above(c, sq, 16 * sq, shirt) + [
            poly([(x - 30, y - 6), (x - 18, y - 28 * sq), (x - 2, y - 30 * sq), (x - 8, y + 16 * sq), (x - 26, y + 14 * sq)], vest),
            path(f"M{f(x - 28)} {f(y + 16 * sq)} L{f(x + 27)} {f(y + 16 * sq)}", line=6, colour="#3E2A1A")]
    def head(h, k, low):
        x, y = h
        return [path(f"M{f(x - 20)} {f(y - 6)} L{f(x - 30)} {f(y - 10)} L{f(x - 26)} {f(y - 2)} Z", fill=skin.body, line=3)]
    return outfit(col=skin, limbs=(shirt, "#CFC3A6"), head=head, over=over)


def soccer():
    shirt, shorts = "#F2F2F2", "#1F7A3A"
    return outfit(limbs=(shirt, "#D8D8D8"), head=lambda h, k, low: headband(h, "#1F7A3A", tails=False),
                  over=lambda c, sq: above(c, sq, 12 * sq, shirt) + [
                      path(f"M{f(c[0] - 8)} {f(c[1] - 30 * sq)} L{f(c[0] - 8)} {f(c[1] + 10 * sq)}", line=6, colour="#1F7A3A"),
                      path(f"M{f(c[0] + 8)} {f(c[1] - 30 * sq)} L{f(c[0] + 8)} {f(c[1] + 10 * sq)}", line=6, colour="#1F7A3A")]
                  + below(c, sq, 12 * sq, shorts), feet=BLACK)


def moon():
    suit, shade = "#EDEDED", "#C9CCD2"
    return outfit(col=P.PINK, limbs=(suit, shade), head=lambda h, k, low: bubble(h, low=low),
                  under=lambda c, sq: [poly([(c[0] - 20, c[1] - 26), (c[0] - 42, c[1] - 22), (c[0] - 42, c[1] + 12),
                                             (c[0] - 20, c[1] + 16)], "#B8BCC6")],
                  over=lambda c, sq: whole(c, sq, suit, shade) + [
                      poly([(c[0] + 2, c[1] - 12 * sq), (c[0] + 20, c[1] - 12 * sq), (c[0] + 20, c[1]), (c[0] + 2, c[1])], "#3A6FD0", line=2.5),
                      path(f"M{f(c[0] + 2)} {f(c[1] - 6 * sq)} L{f(c[0] + 20)} {f(c[1] - 6 * sq)}", line=2.5, colour="#D9412B")],
                  hand=suit, feet="#9AA0AA")


def lepre():
    green, dark = "#2F9A4A", "#237A38"
    def head(h, k, low):
        buckle = 0 if low else 1
        return beard(h, "#E07A2A") + top_hat(h, green, BLACK, height=24, lean=-4, low=low) + [
            poly([(h[0] - 8, h[1] - 30 + 6 * (1 - buckle)), (h[0] - 8, h[1] - 36 + 8 * (1 - buckle)),
                  (h[0] + 2, h[1] - 36 + 8 * (1 - buckle)), (h[0] + 2, h[1] - 30 + 6 * (1 - buckle))], GOLD, line=2.5)]
    return outfit(limbs=(green, dark), head=head,
                  over=lambda c, sq: above(c, sq, 12 * sq, green) + buttons(c, sq, 2, GOLD, 14)
                  + [path(f"M{f(c[0] - 28)} {f(c[1] + 12 * sq)} L{f(c[0] + 28)} {f(c[1] + 12 * sq)}", line=7),
                     poly([(c[0] + 4, c[1] + 6 * sq), (c[0] + 16, c[1] + 6 * sq), (c[0] + 16, c[1] + 18 * sq), (c[0] + 4, c[1] + 18 * sq)], GOLD, line=2.5)])


def santa():
    red, dark = "#D23A3A", "#A82C2C"
    def head(h, k, low):
        x, y = h
        tip = (x - 14, y - 30) if low else (x - 40, y - 50)
        top = y - (30 if low else 64)
        return beard(h, WHITE, long=not low) + [
            path(f"M{f(x - 24)} {f(y - 18)} Q{f(x - 6)} {f(top)} {f(tip[0])} {f(tip[1])} "
                 f"Q{f(x + 10)} {f(top + 12)} {f(x + 20)} {f(y - 20)} Z", fill=red),
            circle(tip, 5 if low else 7, WHITE),
            path(f"M{f(x - 26)} {f(y - 18)} Q{f(x - 2)} {f(y - 28)} {f(x + 22)} {f(y - 18)}", line=9 if low else 13),
            path(f"M{f(x - 26)} {f(y - 18)} Q{f(x - 2)} {f(y - 28)} {f(x + 22)} {f(y - 18)}", line=5 if low else 8,
                 colour=WHITE)]
    return outfit(limbs=(red, dark), head=head,
                  over=lambda c, sq: whole(c, sq, red, dark) + [
                      path(f"M{f(c[0] - 28)} {f(c[1] + 10)} L{f(c[0] + 28)} {f(c[1] + 10)}", line=9),
                      path(f"M{f(c[0] - 28)} {f(c[1] + 10)} L{f(c[0] + 28)} {f(c[1] + 10)}", line=5, colour=BLACK),
                      poly([(c[0] + 4, c[1] + 5), (c[0] + 14, c[1] + 5), (c[0] + 14, c[1] + 15), (c[0] + 4, c[1] + 15)], GOLD, line=2)],
                  hand=WHITE, feet=BLACK)


def bodyguard():
    suit, dark = "#2B2D38", "#1E2028"
    def head(h, k, low):
        x, y = h
        return shades(h) + [path(f"M{f(x - 12)} {f(y - 2)} Q{f(x - 18)} {f(y + 10)} {f(x - 10)} {f(y + 22)}", line=2, colour="#C9CCD2")]
    return outfit(limbs=(suit, dark), head=head,
                  over=lambda c, sq: whole(c, sq, suit, dark) + [
                      poly([(c[0] + 2, c[1] - 30 * sq), (c[0] + 20, c[1] - 24 * sq), (c[0] + 12, c[1] + 4 * sq)], WHITE, line=2.5),
                      poly([(c[0] + 11, c[1] - 24 * sq), (c[0] + 16, c[1] - 22 * sq), (c[0] + 12, c[1] - 4 * sq)], BLACK, line=2)],
                  hand=BLACK, feet=BLACK)


OUTFITS = {"beach": beach, "zered": zered, "kestop": kestop, "zombie": zombie, "pirate": pirate, "among": among,
           "saiyan": saiyan, "cupid": cupid, "shrek": shrek, "soccer": soccer, "moon": moon, "lepre": lepre,
           "santa": santa, "bodyguard": bodyguard}


# --- the pickers' faces: 192 x 96, origin (96, 48) ---

def portrait(kit):
    """The outfit's head and shoulders, large, on the picker's middle."""
    pose = P.stand()
    shapes = P.pig(pose, kit)
    # The standing head's centre is (100, 66) in a pose frame; hats need the room above it.
    return [group(shapes, "translate(96 58) translate(-100 -66)")]


def shared_face():
    """The face six outfits share: a pig's head in silhouette with a question mark."""
    shapes = P.head((90, 52), 0, "calm", False, col=P.Colours(body="#8D8498", shade="#6E6679", pale="#A79FB1", hoof="#4A4452"))
    q = "M134 24 Q134 10 148 10 Q162 10 162 24 Q162 34 150 38 L150 50"
    return [group(shapes, "translate(90 56) scale(1.2) translate(-90 -52)"), path(q, line=11), path(q, line=6, colour=GOLD),
            circle((150, 64), 5, GOLD, line=3)]


FACES = {"face_default": lambda: portrait(P.PIG), "face_shared": shared_face,
         "face_kestop": lambda: portrait(kestop()), "face_zombie": lambda: portrait(zombie()),
         "face_pirate": lambda: portrait(pirate()), "face_saiyan": lambda: portrait(saiyan()),
         "face_cupid": lambda: portrait(cupid()), "face_moon": lambda: portrait(moon()),
         "face_lepre": lambda: portrait(lepre()), "face_santa": lambda: portrait(santa())}


if __name__ == "__main__":
    art = "assets/art/"
    for name, make in OUTFITS.items():
        kit = make()
        write(art + f"outfit_{name}_base.svg", strip(P.main_sheet(kit), 192, 192, f"The pig's poses in the {name} outfit."))
        write(art + f"outfit_{name}_idle.svg", strip(P.idle(kit), 192, 192, f"The {name} pig breathing on its guard."))
        write(art + f"outfit_{name}_duck.svg", strip(P.duck(kit), 192, 192, f"The {name} pig crouched low."))
        write(art + f"outfit_{name}_dead.svg", strip(P.dead(kit), 192, 192, f"The {name} pig knocked out."))
    for name, make in FACES.items():
        write(art + f"{name}.svg", strip([make()], 192, 96, "A picker's outfit face."))
