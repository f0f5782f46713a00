# Tile sheets of the built-in skins: six tiles (floor, hole, ball, wall, keeper, shadow) drawn at each size.
"""Every tile is laid out in fractions of its own size T and drawn afresh for T = 15, 18,
21 and 24, so outlines and bevels stay one real pixel wide at every size instead of
being blurred by scaling one picture. A theme (a dict) gives the colours and the
skin-specific touches: the floor motif, the wall face and the keeper's hat.
"""

from PIL import Image

from skinlib import SS, bevel, shade, smooth_draw, sphere, texture

SIZES = (15, 18, 21, 24)


def _floor(T, theme):
    img = Image.new("RGB", (T, T), theme["floor"])
    img = texture(img, seed=T * 7 + 1, strength=theme.get("floor_noise", 8))
    motif = theme.get("floor_motif")
    if motif:
        motif(img, T)
    bevel(img, (0, 0, T - 1, T - 1), shade(theme["floor"], 1.12), shade(theme["floor"], 0.82))
    return img


def _hole(T, theme):
    img = _floor(T, theme)
    ring, pit = theme["hole_ring"], theme["hole_pit"]

    def paint(d, s):
        c, r = T * s / 2, T * s * 0.37
        d.ellipse([c - r, c - r, c + r, c + r], fill=ring + (255,))
        r2 = r - max(1.6, T * 0.09) * s
        d.ellipse([c - r2, c - r2, c + r2, c + r2], fill=pit + (255,))
        # a crescent of light on the far rim makes the pit read as a dent
        r3 = r2 * 0.8
        d.arc([c - r3, c - r3, c + r3, c + r3], 20, 150, fill=shade(pit, 1.5) + (255,), width=max(1, int(T * 0.06 * s)))

    layer = smooth_draw((T, T), paint)
    img.paste(layer, (0, 0), layer)
    extra = theme.get("hole_motif")
    if extra:
        extra(img, T)
    return img


def _ball(T, theme):
    img = _floor(T, theme)

    def contact(d, s):
        d.ellipse([T * s * 0.2, T * s * 0.62, T * s * 0.9, T * s * 0.95], fill=(0, 0, 0, 90))

    shadow = smooth_draw((T, T), contact)
    img.paste(shadow, (0, 0), shadow)
    n = T * SS
    r = T * SS * 0.41
    ball = sphere(n, (n * 0.49, n * 0.47, r), theme["ball"], outline=theme.get("ball_edge", shade(theme["ball"], 0.35)))
    ball = ball.resize((T, T), Image.LANCZOS)
    img.paste(ball, (0, 0), ball)
    return img


def _wall(T, theme):
    img = Image.new("RGB", (T, T), theme["wall"])
    img = texture(img, seed=T * 13 + 5, strength=theme.get("wall_noise", 14))
    face = theme.get("wall_face")
    if face:
        face(img, T)
    bevel(img, (0, 0, T - 1, T - 1), shade(theme["wall"], 1.45), shade(theme["wall"], 0.45), width=2 if T >= 21 else 1)
    return img


def _keeper(T, theme):
    img = _floor(T, theme)
    skin, body, legs, outline = theme["keeper_skin"], theme["keeper_body"], theme["keeper_legs"], theme["keeper_outline"]

    def figure(d, s, grow, colours):
        u = T * s
        g = grow * s
        sk, bo, lg = colours
        lw = u * 0.13 + 2 * g
        # legs, then arms, so the body covers their joints
        d.line([(u * 0.42, u * 0.66), (u * 0.38, u * 0.9)], fill=lg, width=int(lw))
        d.line([(u * 0.58, u * 0.66), (u * 0.62, u * 0.9)], fill=lg, width=int(lw))
        d.ellipse([u * 0.28 - g, u * 0.86 - g, u * 0.46 + g, u * 0.97 + g], fill=lg)
        d.ellipse([u * 0.54 - g, u * 0.86 - g, u * 0.72 + g, u * 0.97 + g], fill=lg)
        aw = int(u * 0.1 + 2 * g)
        d.line([(u * 0.36, u * 0.42), (u * 0.2, u * 0.63)], fill=bo, width=aw)
        d.line([(u * 0.64, u * 0.42), (u * 0.8, u * 0.63)], fill=bo, width=aw)
        d.ellipse([u * 0.14 - g, u * 0.58 - g, u * 0.26 + g, u * 0.7 + g], fill=sk)
        d.ellipse([u * 0.74 - g, u * 0.58 - g, u * 0.86 + g, u * 0.7 + g], fill=sk)
        d.rounded_rectangle([u * 0.32 - g, u * 0.37 - g, u * 0.68 + g, u * 0.72 + g], u * 0.08 + g, fill=bo)
        d.ellipse([u * 0.34 - g, u * 0.08 - g, u * 0.66 + g, u * 0.4 + g], fill=sk)

    def paint(d, s):
        dark = outline + (255,)
        figure(d, s, max(0.9, T / 22), (dark, dark, dark))
        figure(d, s, 0, (skin + (255,), body + (255,), legs + (255,)))
        theme["keeper_hat"](d, s, T)
        # eyes
        u = T * s
        er = max(0.8, T * 0.028) * s
        for ex in (0.44, 0.56):
            d.ellipse([u * ex - er, u * 0.24 - er, u * ex + er, u * 0.24 + er], fill=outline + (255,))

    layer = smooth_draw((T, T), paint)
    img.paste(layer, (0, 0), layer)
    return img


def _shadow(T, theme):
    img = Image.new("RGB", (T, T), theme["shadow"])
    return texture(img, seed=T * 3 + 11, strength=3)


def tile_sheet(T, theme):
    sheet = Image.new("RGB", (6 * T, T))
    for k, maker in enumerate((_floor, _hole, _ball, _wall, _keeper, _shadow)):
        sheet.paste(maker(T, theme), (k * T, 0))
    return sheet


def draw_test_board(face, sheet, T, origin, rows):
    """Draws a board the way the game does: shadow tile at +5,+5, then the cell's tile."""
    codes = {"#": 3, "$": 2, "*": 2, "@": 4, "+": 4, ".": 1, "_": 0}
    ox, oy = origin
    cells = []
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != " ":
                cells.append((x, y, codes[ch]))
    for x, y, k in cells:
        px, py = ox + x * T, oy + y * T
        face.paste(sheet.crop((5 * T, 0, 6 * T, T)), (px + 5, py + 5))
        face.paste(sheet.crop((k * T, 0, (k + 1) * T, T)), (px, py))


def keeper_cap(colour, brim=True):
    """A cap painter for keeper figures: a dome with an optional brim."""

    def paint(d, s, T):
        u = T * s
        d.chord([u * 0.32, u * 0.04, u * 0.68, u * 0.34], 180, 360, fill=colour + (255,))
        if brim:
            d.rounded_rectangle([u * 0.28, u * 0.16, u * 0.74, u * 0.21], u * 0.02, fill=shade(colour, 0.7) + (255,))

    return paint


def sketch(img, T, painter):
    """Overlays an antialiased motif painted in tile units."""
    layer = smooth_draw((T, T), lambda d, s: painter(d, s, T))
    img.paste(layer, (0, 0), layer)

