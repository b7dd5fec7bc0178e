#!/usr/bin/env python3
"""Writes Marrowlark's SVG art sources into assets/art/ (one file per sprite).

Run by tools/render_sprites.sh, which then renders every SVG to
assets/sprites/NAME.png.  1 px of the PNG = 1 UI unit of the 720x1280 canvas.

White icons are drawn as a luminance mask over a white square: shapes drawn in
white show, shapes drawn in black cut holes.  The game tints them.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets", "art")
JSON = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "assets", "sprites", "sprites.json")

W = "#fff"
K = "#000"


def f(v):
    """Compact number formatting."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def masked_white(w, h, body):
    """body: mask content (white shows, black cuts)."""
    defs = (f'<mask id="m" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="#000"/>{body}</mask>')
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="#fff" mask="url(#m)"/>', defs)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def sparkle_path(cx, cy, r, waist=0.22):
    """Four-point sparkle with concave sides."""
    w = r * waist
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + w)},{f(cy - w)} {f(cx + r)},{f(cy)} "
            f"Q{f(cx + w)},{f(cy + w)} {f(cx)},{f(cy + r)} "
            f"Q{f(cx - w)},{f(cy + w)} {f(cx - r)},{f(cy)} "
            f"Q{f(cx - w)},{f(cy - w)} {f(cx)},{f(cy - r)} Z")


HEART = ("M48 84 C44 80 10 58 10 34 C10 20 21 12 32 12 C40 12 45 16 48 22 "
         "C51 16 56 12 64 12 C75 12 86 20 86 34 C86 58 52 80 48 84 Z")


def arc_arrow(cx, cy, r, start, span, width, head, clockwise=True, color=W):
    """Stroked circular arc of `span` degrees from angle `start` (screen
    coordinates, y down), with an arrow head at its end pointing onwards."""
    sgn = 1 if clockwise else -1
    back = math.degrees(head * 0.6 / r)           # leave room for the head
    steps = 48
    p = []
    for i in range(steps + 1):
        a = math.radians(start + sgn * (span - back) * i / steps)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in p)
    path = (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    e = math.radians(start + sgn * (span - back))
    ex, ey = cx + r * math.cos(e), cy + r * math.sin(e)  # where the stroke ends
    tx, ty = -math.sin(e) * sgn, math.cos(e) * sgn       # tangent, onwards
    nx, ny = math.cos(e), math.sin(e)                     # outward normal
    tip = (ex + tx * head * 0.85, ey + ty * head * 0.85)
    b1 = (ex + nx * head * 0.62, ey + ny * head * 0.62)
    b2 = (ex - nx * head * 0.62, ey - ny * head * 0.62)
    tri = (f'<polygon points="{pts([tip, b1, b2])}" fill="{color}" stroke="{color}" '
           'stroke-width="4" stroke-linejoin="round"/>')
    return path + tri


# ----------------------------------------------------------------------------
# nine-slice shapes and backgrounds

def shapes():
    s = {}
    s["rounded_24"] = svg(96, 96, '<rect width="96" height="96" rx="24" fill="#fff"/>')
    s["rounded_18"] = svg(72, 72, '<rect width="72" height="72" rx="18" fill="#fff"/>')
    s["rounded_12"] = svg(48, 48, '<rect width="48" height="48" rx="12" fill="#fff"/>')
    s["pill"] = svg(88, 88, '<rect width="88" height="88" rx="44" fill="#fff"/>')
    s["circle"] = svg(128, 128, '<circle cx="64" cy="64" r="64" fill="#fff"/>')
    s["shadow_24"] = svg(
        128, 128,
        '<rect x="16" y="16" width="96" height="96" rx="24" fill="#000" filter="url(#b)"/>',
        '<filter id="b" x="-0.2" y="-0.2" width="1.4" height="1.4">'
        '<feGaussianBlur stdDeviation="5.5"/></filter>')
    s["outline_24"] = svg(96, 96, '<rect x="2" y="2" width="92" height="92" rx="22" '
                                  'fill="none" stroke="#fff" stroke-width="4"/>')
    # speech bubble: body 120x80 (r 28) plus a tail at the bottom left down to y 96
    s["bubble"] = svg(120, 96,
                      '<rect width="120" height="80" rx="28" fill="#fff"/>'
                      '<path d="M20 60 H56 C52 78 36 92 6 96 '
                      'C16 86 20 76 20 64 Z" fill="#fff"/>')
    s["background"] = svg(
        8, 256, '<rect width="8" height="256" fill="url(#g)"/>',
        '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#0A2A5E"/><stop offset="1" stop-color="#0C4094"/>'
        '</linearGradient>')
    # soft radial glow: gaussian-like falloff
    stops = "".join(
        f'<stop offset="{f(t)}" stop-color="#fff" stop-opacity="{f(math.exp(-4.2 * t * t) * (1 - t ** 6))}"/>'
        for t in [i / 10 for i in range(11)])
    s["glow"] = svg(256, 256, '<circle cx="128" cy="128" r="128" fill="url(#g)"/>',
                    f'<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">{stops}</radialGradient>')
    s["particle_spark"] = svg(32, 32, f'<path d="{sparkle_path(16, 16, 15, 0.2)}" fill="#fff"/>')
    dot_stops = ('<stop offset="0" stop-color="#fff" stop-opacity="1"/>'
                 '<stop offset="0.45" stop-color="#fff" stop-opacity="0.85"/>'
                 '<stop offset="0.75" stop-color="#fff" stop-opacity="0.35"/>'
                 '<stop offset="1" stop-color="#fff" stop-opacity="0"/>')
    s["particle_dot"] = svg(16, 16, '<circle cx="8" cy="8" r="8" fill="url(#g)"/>',
                            f'<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">{dot_stops}</radialGradient>')
    return s


NINE_SLICE = {
    "rounded_24": [24, 24, 24, 24],
    "rounded_18": [18, 18, 18, 18],
    "rounded_12": [12, 12, 12, 12],
    "pill": [43, 43, 43, 43],
    "circle": [63, 63, 63, 63],
    "shadow_24": [40, 40, 40, 40],
    "outline_24": [24, 24, 24, 24],
    "bubble": [58, 44, 30, 30],
}


# ----------------------------------------------------------------------------
# white icons (96x96)

def stroke(d, w, extra=""):
    return (f'<path d="{d}" fill="none" stroke="#fff" stroke-width="{w}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def cut_stroke(d, w):
    return (f'<path d="{d}" fill="none" stroke="#000" stroke-width="{w}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def poly(points, color=W, join=0):
    j = (f' stroke="{color}" stroke-width="{join}" stroke-linejoin="round"' if join else "")
    return f'<polygon points="{pts(points)}" fill="{color}"{j}/>'


def lock_body(open_=False):
    if open_:
        shackle = stroke("M64 44 V30 A16 16 0 0 0 32 30 V33", 9)
    else:
        shackle = stroke("M32 44 V32 A16 16 0 0 1 64 32 V44", 9)
    return (shackle +
            '<rect x="16" y="42" width="64" height="46" rx="10" fill="#fff"/>'
            '<circle cx="48" cy="60" r="7" fill="#000"/>'
            '<rect x="44.5" y="60" width="7" height="16" rx="3" fill="#000"/>')


def key_badge(plus):
    # a letter key (keycap with an "A") and a round badge with a minus or plus
    body = ('<rect x="6" y="6" width="64" height="64" rx="14" fill="#fff"/>'
            + cut_stroke("M24 55 L38 20 L52 55", 8)
            + cut_stroke("M29 43 H47", 7)
            + '<circle cx="68" cy="68" r="27" fill="#000"/>'
            '<circle cx="68" cy="68" r="21" fill="#fff"/>'
            + cut_stroke("M57 68 H79", 7))
    if plus:
        body += cut_stroke("M68 57 V79", 7)
    return body


def gear_body():
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(f'<rect x="40" y="5" width="16" height="22" rx="4" fill="#fff" '
                     f'transform="rotate({a} 48 48)"/>')
    return ("".join(teeth) +
            '<circle cx="48" cy="48" r="30" fill="#fff"/>'
            '<circle cx="48" cy="48" r="12" fill="#000"/>')


def speaker(dx=0):
    return (f'<g transform="translate({dx} 0)">' +
            poly([(10, 37), (24, 37), (44, 20), (44, 76), (24, 59), (10, 59)], W, 6) +
            '</g>')


def notes_pair(scale=1.0, dx=0.0, dy=0.0, color=W):
    """Beamed pair of eighth notes in a 96 box."""
    g = (f'<g transform="translate({f(dx)} {f(dy)}) scale({f(scale)})">'
         f'<ellipse cx="28" cy="72" rx="13" ry="10" transform="rotate(-22 28 72)" fill="{color}"/>'
         f'<ellipse cx="70" cy="64" rx="13" ry="10" transform="rotate(-22 70 64)" fill="{color}"/>'
         f'<rect x="34" y="20" width="7" height="52" fill="{color}"/>'
         f'<rect x="76" y="12" width="7" height="52" fill="{color}"/>'
         f'<polygon points="34,16 83,6 83,22 34,32" fill="{color}" stroke="{color}" stroke-width="2" stroke-linejoin="round"/>'
         '</g>')
    return g


def icons():
    I = {}
    I["icon_coin"] = ('<circle cx="48" cy="48" r="40" fill="#fff"/>'
                      '<circle cx="48" cy="48" r="31" fill="none" stroke="#000" stroke-width="4.5"/>'
                      + poly(star_points(48, 50, 17, 7.5), K, 3))
    I["icon_diamond"] = (poly([(26, 16), (70, 16), (88, 38), (48, 84), (8, 38)], W, 6)
                         + cut_stroke("M10 38 H86", 4)
                         + cut_stroke("M36 17 L30 38 L48 80 L66 38 L60 17", 4)
                         + cut_stroke("M30 38 L48 18 L66 38", 4))
    I["icon_heart"] = f'<path d="{HEART}" fill="#fff"/>'
    I["icon_heart_empty"] = (f'<path d="{HEART}" fill="none" stroke="#fff" stroke-width="9" '
                             'stroke-linejoin="round" transform="translate(48 48) scale(0.9) translate(-48 -48)"/>')
    sp = star_points(48, 52, 42, 18)
    I["icon_star"] = poly(star_points(48, 52, 40, 17.5), W, 6)
    I["icon_star_empty"] = (f'<polygon points="{pts(star_points(48, 52, 37, 16))}" fill="none" '
                            'stroke="#fff" stroke-width="8" stroke-linejoin="round"/>')
    del sp
    I["icon_lock"] = lock_body(False)
    I["icon_unlock"] = lock_body(True)
    I["icon_tick"] = stroke("M18 50 L38 70 L78 28", 14)
    I["icon_cross"] = stroke("M24 24 L72 72 M72 24 L24 72", 14)
    I["icon_close"] = stroke("M26 26 L70 70 M70 26 L26 70", 11)
    I["icon_hint"] = ('<circle cx="48" cy="36" r="27" fill="#fff"/>'
                      + poly([(30, 52), (66, 52), (60, 67), (36, 67)], W, 4)
                      + '<rect x="34" y="70" width="28" height="7" rx="3.5" fill="#fff"/>'
                      '<rect x="38" y="80" width="20" height="7" rx="3.5" fill="#fff"/>'
                      + cut_stroke("M33 38 A15 15 0 0 1 46 22", 5))
    I["icon_skip"] = (poly([(10, 22), (40, 48), (10, 74)], W, 8)
                      + poly([(42, 22), (72, 48), (42, 74)], W, 8)
                      + '<rect x="76" y="18" width="10" height="60" rx="5" fill="#fff"/>')
    I["icon_gear"] = gear_body()
    I["icon_sound_on"] = (speaker(4)
                          + stroke("M59.3 36.7 A16 16 0 0 1 59.3 59.3", 7)
                          + stroke("M69.2 25.8 A31 31 0 0 1 69.2 70.2", 7))
    I["icon_sound_off"] = (speaker(2) + stroke("M60 36 L82 60 M82 36 L60 60", 7))
    I["icon_music_on"] = notes_pair(0.9, 4, 6)
    I["icon_music_off"] = (notes_pair(0.9, 4, 6)
                           + cut_stroke("M14 14 L82 82", 18)
                           + stroke("M14 14 L82 82", 8))
    I["icon_back"] = stroke("M76 48 H24 M44 24 L20 48 L44 72", 12)
    I["icon_shop"] = ('<path d="M20 34 H76 L80 80 Q80 86 74 86 H22 Q16 86 16 80 Z" fill="#fff" '
                      'stroke="#fff" stroke-width="4" stroke-linejoin="round"/>'
                      + '<path d="M35 44 V28 A13 13 0 0 1 61 28 V44" fill="none" stroke="#000" '
                        'stroke-width="12" stroke-linecap="round"/>'
                      + stroke("M35 44 V28 A13 13 0 0 1 61 28 V44", 6)
                      + '<circle cx="35" cy="46" r="4" fill="#000"/><circle cx="61" cy="46" r="4" fill="#000"/>')
    # the shop bag handle overlaps the body: re-cut so the handle stands on the body
    I["icon_play"] = poly([(30, 18), (78, 48), (30, 78)], W, 10)
    I["icon_info"] = ('<circle cx="48" cy="19" r="9" fill="#fff"/>'
                      '<path d="M34 36 H56 V72 H64 V84 H32 V72 H40 V48 H34 Z" fill="#fff" '
                      'stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')
    I["icon_question"] = (stroke("M30 33 C30 21 38 13 48 13 C59 13 67 21 67 31 "
                                 "C67 41 60 45 55 48 C50 51 48 55 48 62", 13)
                          + '<circle cx="48" cy="80" r="8.5" fill="#fff"/>')
    I["icon_eye"] = ('<path d="M6 48 Q48 2 90 48 Q48 94 6 48 Z" fill="#fff" stroke="#fff" '
                     'stroke-width="4" stroke-linejoin="round"/>'
                     '<circle cx="48" cy="48" r="21" fill="#000"/>'
                     '<circle cx="48" cy="48" r="13" fill="#fff"/>'
                     '<circle cx="53" cy="43" r="4.5" fill="#000"/>')
    I["icon_retry"] = arc_arrow(48, 50, 30, -40, 285, 11, 28, clockwise=True)
    I["icon_reset"] = (arc_arrow(48, 50, 30, 220, 285, 11, 28, clockwise=False)
                       + '<circle cx="48" cy="50" r="8" fill="#fff"/>')
    I["icon_next"] = stroke("M36 18 L66 48 L36 78", 14)
    I["icon_prev"] = stroke("M60 18 L30 48 L60 78", 14)
    I["icon_video"] = ('<rect x="6" y="24" width="62" height="48" rx="10" fill="#fff"/>'
                       + poly([(72, 42), (88, 30), (88, 66), (72, 54)], W, 6)
                       + poly([(30, 36), (48, 48), (30, 60)], K, 5))
    I["icon_mail"] = ('<rect x="8" y="20" width="80" height="56" rx="9" fill="#fff"/>'
                      + cut_stroke("M14 28 L48 54 L82 28", 5.5))
    # storefront: striped awning with scallops, body with door and window
    aw = poly([(16, 12), (80, 12), (88, 38), (8, 38)], W, 6)
    sc = "".join(f'<circle cx="{x}" cy="38" r="8" fill="#fff"/>' for x in (16, 32, 48, 64, 80))
    stripes = (cut_stroke("M32 12 L24 38", 3.5) + cut_stroke("M48 12 L48 38", 3.5)
               + cut_stroke("M64 12 L72 38", 3.5))
    I["icon_store"] = (aw + sc + stripes
                       + '<rect x="14" y="50" width="68" height="38" rx="5" fill="#fff"/>'
                       '<rect x="22" y="60" width="22" height="30" rx="4" fill="#000"/>'
                       '<rect x="52" y="60" width="22" height="16" rx="4" fill="#000"/>')
    I["icon_trophy"] = (stroke("M26 22 H16 C14 40 22 48 32 50", 6)
                        + stroke("M70 22 H80 C82 40 74 48 64 50", 6)
                        + '<path d="M24 12 H72 V34 C72 48 62 58 48 58 C34 58 24 48 24 34 Z" fill="#fff"/>'
                        '<rect x="42" y="56" width="12" height="16" fill="#fff"/>'
                        '<rect x="26" y="72" width="44" height="14" rx="5" fill="#fff"/>'
                        + poly(star_points(48, 34, 12, 5), K, 2))
    I["icon_letters_remove"] = key_badge(False)
    I["icon_letter_fill"] = key_badge(True)
    I["icon_heart_support"] = (f'<path d="{HEART}" fill="#fff" transform="translate(4 12) scale(0.82)"/>'
                               f'<path d="{sparkle_path(76, 20, 19, 0.3)}" fill="#000" stroke="#000" stroke-width="8" stroke-linejoin="round"/>'
                               f'<path d="{sparkle_path(76, 20, 16, 0.24)}" fill="#fff"/>')
    I["icon_microphone"] = ('<rect x="34" y="6" width="28" height="52" rx="14" fill="#fff"/>'
                            + cut_stroke("M41 22 H55 M41 31 H55 M41 40 H55", 3.5)
                            + stroke("M22 42 A26 26 0 0 0 74 42", 7)
                            + stroke("M48 68 V82 M34 86 H62", 7))
    return {k: masked_white(96, 96, v) for k, v in I.items()}


# ----------------------------------------------------------------------------
# coloured icons (96x96)

def coloured():
    C = {}
    C["coin"] = svg(96, 96,
                    '<circle cx="48" cy="50" r="41" fill="#B9801A"/>'
                    '<circle cx="48" cy="47" r="41" fill="#D9A021"/>'
                    '<circle cx="48" cy="47" r="33" fill="url(#g)"/>'
                    '<circle cx="48" cy="47" r="33" fill="none" stroke="#C48A16" stroke-width="3"/>'
                    + poly(star_points(48, 49, 18, 8), "#E3A92A", 4)
                    + poly(star_points(48, 48, 17, 7.5), "#FFE08A", 3)
                    + '<path d="M22 36 A30 30 0 0 1 46 16" fill="none" stroke="#fff" stroke-opacity="0.75" '
                      'stroke-width="6" stroke-linecap="round"/>'
                    '<circle cx="70" cy="22" r="3" fill="#fff" fill-opacity="0.8"/>',
                    '<radialGradient id="g" cx="0.4" cy="0.35" r="0.7">'
                    '<stop offset="0" stop-color="#FFE27A"/><stop offset="1" stop-color="#F5C542"/>'
                    '</radialGradient>')
    top, l, r, bl, br, tip = (26, 16), (8, 38), (88, 38), (30, 38), (66, 38), (48, 84)
    C["diamond"] = svg(96, 96,
                       poly([(26, 16), (70, 16), (88, 38), (48, 84), (8, 38)], "#0D47A1", 8)
                       + poly([(26, 16), (48, 16), (30, 38), (8, 38)], "#81E6FF")
                       + poly([(48, 16), (70, 16), (66, 38), (30, 38)], "#B3F1FF")
                       + poly([(70, 16), (88, 38), (66, 38)], "#4FC3F7")
                       + poly([(8, 38), (30, 38), (48, 84)], "#29B6F6")
                       + poly([(30, 38), (66, 38), (48, 84)], "#40C4FF")
                       + poly([(66, 38), (88, 38), (48, 84)], "#1E88E5")
                       + f'<path d="{sparkle_path(28, 24, 9, 0.2)}" fill="#fff"/>'
                       + '<path d="M16 38 L34 66" stroke="#fff" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>')
    del top, l, r, bl, br, tip
    C["heart"] = svg(96, 96,
                     f'<path d="{HEART}" fill="#B82E45" transform="translate(0 3)"/>'
                     f'<path d="{HEART}" fill="url(#g)"/>'
                     '<path d="M22 28 C24 20 32 18 38 21" fill="none" stroke="#fff" stroke-width="6" '
                     'stroke-linecap="round" stroke-opacity="0.85"/>'
                     '<circle cx="20" cy="38" r="3.2" fill="#fff" fill-opacity="0.8"/>',
                     '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                     '<stop offset="0" stop-color="#F7697D"/><stop offset="1" stop-color="#E23A55"/>'
                     '</linearGradient>')
    C["star_full"] = svg(96, 96,
                         poly(star_points(48, 54, 40, 17.5), "#D97A12", 10)
                         + poly(star_points(48, 52, 40, 17.5), "#F29B1D", 10)
                         + poly(star_points(48, 52, 33, 15), "url(#g)", 6)
                         + '<path d="M36 34 L44 30" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.85"/>',
                         '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                         '<stop offset="0" stop-color="#FFE27A"/><stop offset="1" stop-color="#FFC83A"/>'
                         '</linearGradient>')
    C["star_empty"] = svg(96, 96,
                          poly(star_points(48, 52, 40, 17.5), "#3A64A8", 10)
                          + f'<polygon points="{pts(star_points(48, 52, 34, 15))}" fill="#13356F" '
                            'fill-opacity="0.92" stroke="#13356F" stroke-width="6" stroke-linejoin="round"/>'
                          + f'<polygon points="{pts(star_points(48, 52, 40, 17.5))}" fill="none" '
                            'stroke="#5B86CC" stroke-opacity="0.6" stroke-width="2" stroke-linejoin="round"/>')
    C["lock"] = svg(96, 96,
                    '<path d="M31 46 V31 A17 17 0 0 1 65 31 V46" fill="none" stroke="#8E6A2B" '
                    'stroke-width="12" stroke-linecap="round"/>'
                    '<path d="M31 46 V31 A17 17 0 0 1 65 31 V46" fill="none" stroke="#D9DEE8" '
                    'stroke-width="7" stroke-linecap="round"/>'
                    '<rect x="14" y="42" width="68" height="48" rx="12" fill="#B9801A"/>'
                    '<rect x="14" y="40" width="68" height="46" rx="12" fill="url(#g)"/>'
                    '<rect x="20" y="46" width="56" height="6" rx="3" fill="#fff" fill-opacity="0.45"/>'
                    '<circle cx="48" cy="62" r="7.5" fill="#5A3A0E"/>'
                    '<path d="M44 64 L42 77 H54 L52 64 Z" fill="#5A3A0E"/>',
                    '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                    '<stop offset="0" stop-color="#FFD866"/><stop offset="1" stop-color="#E9AE2E"/>'
                    '</linearGradient>')
    return C


# ----------------------------------------------------------------------------
# the lark mascot (designed in a 320x320 box)

BODY = "#C98B4B"
BODY_DARK = "#A86C33"
BODY_LIGHT = "#DDA466"
BELLY = "#F6E7C8"
LINE = "#5B3716"
BEAK = "#F39A2E"
BEAK_DARK = "#D9761A"
EYE = "#2A1A10"
BLUSH = "#F28C8C"


def lark(pose, defs_prefix="l"):
    """pose: 'idle', 'cheer', 'talk' or 'mic'.  Returns (defs, body) in a 320 box."""
    p = defs_prefix
    defs = (f'<radialGradient id="{p}b" cx="0.38" cy="0.3" r="0.75">'
            f'<stop offset="0" stop-color="{BODY_LIGHT}"/><stop offset="0.6" stop-color="{BODY}"/>'
            f'<stop offset="1" stop-color="{BODY_DARK}"/></radialGradient>'
            f'<radialGradient id="{p}y" cx="0.5" cy="0.35" r="0.7">'
            f'<stop offset="0" stop-color="#FFF8E8"/><stop offset="1" stop-color="{BELLY}"/></radialGradient>'
            f'<clipPath id="{p}c"><path d="{BODY_PATH}"/></clipPath>')
    g = []
    # shadow on the ground
    g.append('<ellipse cx="160" cy="292" rx="78" ry="10" fill="#000" fill-opacity="0.18"/>')
    # tail feathers (behind the body, lower right)
    g.append(f'<g stroke="{LINE}" stroke-width="5" stroke-linejoin="round">'
             f'<path d="M236 214 C262 214 286 226 296 240 C278 246 258 244 236 236 Z" fill="{BODY_DARK}"/>'
             f'<path d="M232 226 C256 234 276 252 282 268 C262 266 244 256 228 242 Z" fill="{BODY}"/>'
             '</g>')
    # feet
    for x in (132, 188):
        g.append(f'<g fill="{BEAK}" stroke="{LINE}" stroke-width="4" stroke-linejoin="round">'
                 f'<path d="M{x - 4} 270 V284 M{x - 4} 284 L{x - 16} 290 M{x - 4} 284 L{x - 4} 292 '
                 f'M{x - 4} 284 L{x + 8} 290" fill="none" stroke="{BEAK_DARK}" stroke-width="6" stroke-linecap="round"/>'
                 '</g>')
    # wings behind when raised
    # crest (three feathers)
    g.append(f'<g fill="{BODY}" stroke="{LINE}" stroke-width="5" stroke-linejoin="round">'
             '<path d="M132 70 C112 50 92 46 78 52 C96 58 110 70 122 84 Z"/>'
             '<path d="M146 62 C134 38 138 16 156 4 C160 26 166 44 170 60 Z"/>'
             '<path d="M162 62 C170 36 190 22 212 22 C200 38 190 54 182 68 Z"/>'
             '</g>')
    # body
    g.append(f'<path d="{BODY_PATH}" fill="url(#{p}b)" stroke="{LINE}" stroke-width="6"/>')
    # belly and breast speckles, clipped to the body
    g.append(f'<g clip-path="url(#{p}c)">'
             f'<ellipse cx="160" cy="226" rx="80" ry="70" fill="url(#{p}y)"/>'
             + "".join(f'<path d="M{x} {y} q4 6 0 10 q-4 -4 0 -10 Z" fill="{BODY}" fill-opacity="0.55"/>'
                       for x, y in ((128, 186), (150, 178), (172, 178), (194, 186),
                                    (139, 202), (161, 196), (183, 202)))
             + '</g>')
    # cheeks
    g.append(f'<ellipse cx="104" cy="164" rx="17" ry="10" fill="{BLUSH}" fill-opacity="0.55"/>'
             f'<ellipse cx="216" cy="164" rx="17" ry="10" fill="{BLUSH}" fill-opacity="0.55"/>')
    # eyes
    if pose == "cheer":
        for cx in (122, 198):
            g.append(f'<path d="M{cx - 17} 140 Q{cx} 118 {cx + 17} 140" fill="none" stroke="{EYE}" '
                     'stroke-width="8" stroke-linecap="round"/>')
    else:
        for cx in (122, 198):
            g.append(f'<ellipse cx="{cx}" cy="136" rx="19" ry="23" fill="{EYE}"/>'
                     f'<circle cx="{cx + 6}" cy="126" r="7.5" fill="#fff"/>'
                     f'<circle cx="{cx - 7}" cy="146" r="3.5" fill="#fff" fill-opacity="0.85"/>')
        # brows, tiny and friendly
        g.append(f'<path d="M106 104 Q118 98 130 102 M190 102 Q202 98 214 104" fill="none" '
                 f'stroke="{LINE}" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>')
    # beak
    if pose in ("talk", "cheer", "mic"):
        g.append(f'<path d="M142 164 Q160 158 178 164 L168 196 Q160 202 152 196 Z" fill="#7A2E22" '
                 f'stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                 '<path d="M152 188 Q160 180 168 188 L166 195 Q160 199 154 195 Z" fill="#F27C7C"/>'
                 f'<path d="M140 162 Q160 146 180 162 L160 176 Z" fill="{BEAK}" stroke="{LINE}" '
                 'stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M148 196 Q160 206 172 196 L160 214 Z" fill="{BEAK_DARK}" stroke="{LINE}" '
                 'stroke-width="4" stroke-linejoin="round"/>')
    else:
        g.append(f'<path d="M140 160 Q160 146 180 160 L160 184 Z" fill="{BEAK}" stroke="{LINE}" '
                 'stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M146 168 L174 168 L160 184 Z" fill="{BEAK_DARK}"/>'
                 f'<path d="M140 160 Q160 146 180 160 L160 184 Z" fill="none" stroke="{LINE}" '
                 'stroke-width="4" stroke-linejoin="round"/>')
    # resting wings in front
    if pose == "cheer":
        g.append(raised_wing())
        g.append(f'<g transform="translate(320 0) scale(-1 1)">{raised_wing()}</g>')
    if pose in ("idle", "talk"):
        g.append(wing(60, 196, 18, flip=False))
        g.append(wing(260, 196, -18, flip=True))
    elif pose == "mic":
        g.append(wing(60, 196, 18, flip=False))
    return defs, "".join(g)


BODY_PATH = ("M160 56 C236 56 276 116 276 184 C276 246 226 280 160 280 "
             "C94 280 44 246 44 184 C44 116 84 56 160 56 Z")


def wing(x, y, angle, flip):
    """A small rounded wing whose root is at (x, y), rotated by angle degrees."""
    s = -1 if flip else 1
    d = (f"M0 -20 C{-24 * s} -18 {-36 * s} 10 {-30 * s} 36 C{-26 * s} 48 {-14 * s} 46 {-8 * s} 38 "
         f"C{-2 * s} 28 {4 * s} 6 {2 * s} -8 Z")
    tips = (f"M{-22 * s} 30 L{-12 * s} 18 M{-14 * s} 38 L{-6 * s} 24")
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="{d}" fill="{BODY_DARK}" stroke="{LINE}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="{tips}" fill="none" stroke="{LINE}" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.7"/>'
            '</g>')


def raised_wing():
    """Left wing thrown up in joy (the right one is its mirror image)."""
    return (f'<path d="M74 182 C56 176 30 146 16 100 C14 92 22 88 28 94 '
            f'C40 104 50 106 56 116 C64 128 74 140 84 154 Z" fill="{BODY_DARK}" '
            f'stroke="{LINE}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M30 110 L46 122 M40 132 L56 140 M52 152 L64 158" fill="none" stroke="{LINE}" '
            'stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.7"/>')


def microphone():
    """A hand-held stage microphone, drawn for the 480 title art (own coordinates)."""
    return (f'<g stroke="{LINE}" stroke-width="5" stroke-linejoin="round">'
            '<path d="M0 0 L-14 92 Q-12 100 0 100 Q12 100 14 92 Z" fill="#3B4A6B"/>'
            '<rect x="-22" y="-6" width="44" height="14" rx="6" fill="#9AA7C2"/>'
            '<circle cx="0" cy="-30" r="32" fill="#C9D2E3"/>'
            '</g>'
            '<g stroke="#8E9BB8" stroke-width="2.5" fill="none">'
            '<path d="M-26 -40 H26 M-30 -28 H30 M-28 -16 H28 M-20 -52 H20"/>'
            '<path d="M-12 -60 V-4 M0 -62 V-2 M12 -60 V-4 M-24 -48 V-14 M24 -48 V-14"/>'
            '</g>'
            f'<circle cx="0" cy="-30" r="32" fill="none" stroke="{LINE}" stroke-width="5"/>'
            '<path d="M-18 -46 A24 24 0 0 1 -2 -56" fill="none" stroke="#fff" stroke-width="6" '
            'stroke-linecap="round" stroke-opacity="0.9"/>')


def mascot():
    M = {}
    for pose in ("idle", "cheer", "talk"):
        d, b = lark(pose)
        M[f"lark_{pose}"] = svg(320, 320, b, d)
    d, b = lark("mic")
    shape = ('<ellipse cx="0" cy="34" rx="15" ry="11" transform="rotate(-22 0 34)"/>'
             '<rect x="7" y="-14" width="8" height="48"/>'
             '<path d="M7 -16 C20 -10 34 0 32 20 C28 8 20 4 11 4 Z"/>')
    note = (f'<g fill="{LINE}" stroke="{LINE}" stroke-width="9" stroke-linejoin="round">{shape}</g>'
            f'<g fill="#FFD447">{shape}</g>')
    holding = (f'<path d="M0 -28 C22 -26 32 -2 26 20 C20 36 -4 38 -16 26 C-26 12 -22 -24 0 -28 Z" '
               f'fill="{BODY_DARK}" stroke="{LINE}" stroke-width="6" stroke-linejoin="round"/>'
               f'<path d="M-8 8 L10 14 M-10 20 L6 26" fill="none" stroke="{LINE}" stroke-width="4" '
               'stroke-linecap="round" stroke-opacity="0.7"/>')
    body = (f'<g transform="translate(32 40) scale(1.3)">{b}</g>'
            # microphone held by the lark's left wing, next to the open beak
            '<g transform="translate(338 320) rotate(-28) scale(1.05)">' + microphone() + '</g>'
            f'<g transform="translate(360 366) rotate(-30)">{holding}</g>'
            f'<g transform="translate(58 100) rotate(-12) scale(1.1)">{note}</g>'
            f'<g transform="translate(408 84) rotate(10) scale(0.9)">{note}</g>'
            f'<g transform="translate(428 190) rotate(18) scale(0.7)">{note}</g>')
    M["title_lark"] = svg(480, 480, body, d)
    return M


# ----------------------------------------------------------------------------
# decorations and poster art

def logo_notes():
    return masked_white(200, 120,
                        notes_pair(0.95, 44, 8)
                        + '<g transform="translate(8 30) scale(0.75)">'
                          '<ellipse cx="22" cy="84" rx="14" ry="11" transform="rotate(-22 22 84)" fill="#fff"/>'
                          '<rect x="29" y="14" width="7" height="70" fill="#fff"/>'
                          '<path d="M29 10 Q50 20 56 44 Q48 30 34 28 Z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>'
                          '</g>'
                        + f'<path d="{sparkle_path(168, 24, 14, 0.22)}" fill="#fff"/>'
                        + f'<path d="{sparkle_path(184, 70, 8, 0.22)}" fill="#fff"/>'
                        + f'<path d="{sparkle_path(20, 16, 8, 0.22)}" fill="#fff"/>')


def advert_art():
    defs = ('<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#6A3DE8"/><stop offset="0.55" stop-color="#C2428F"/>'
            '<stop offset="1" stop-color="#F47B52"/></linearGradient>'
            '<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="globe" cx="0.38" cy="0.32" r="0.75">'
            '<stop offset="0" stop-color="#6FD3FF"/><stop offset="1" stop-color="#1C6FD1"/></radialGradient>'
            '<clipPath id="gc"><circle cx="0" cy="0" r="70"/></clipPath>'
            '<clipPath id="frame"><rect width="560" height="560" rx="40"/></clipPath>'
            '<filter id="sh" x="-0.2" y="-0.2" width="1.4" height="1.4">'
            '<feGaussianBlur stdDeviation="8"/></filter>')
    b = ['<g clip-path="url(#frame)">',
         '<rect width="560" height="560" fill="url(#bg)"/>',
         '<circle cx="280" cy="270" r="260" fill="url(#sun)"/>']
    # sun rays
    for i in range(12):
        b.append(f'<path d="M280 270 L{f(280 + 600 * math.cos(math.radians(i * 30)))} '
                 f'{f(270 + 600 * math.sin(math.radians(i * 30)))} '
                 f'L{f(280 + 600 * math.cos(math.radians(i * 30 + 12)))} '
                 f'{f(270 + 600 * math.sin(math.radians(i * 30 + 12)))} Z" fill="#fff" fill-opacity="0.07"/>')
    # confetti
    conf = [(60, 70, "#FFD447", 20), (490, 60, "#5EE6C1", -30), (80, 470, "#5EE6C1", 40),
            (500, 480, "#FFD447", 10), (40, 280, "#fff", 60), (520, 250, "#fff", -15),
            (150, 40, "#FF8FB1", 30), (410, 520, "#FF8FB1", -40)]
    for x, y, c, a in conf:
        b.append(f'<rect x="{x - 9}" y="{y - 4}" width="18" height="8" rx="4" fill="{c}" '
                 f'transform="rotate({a} {x} {y})"/>')
    # globe (back right)
    b.append('<g transform="translate(420 170)">'
             '<circle r="74" fill="#0A2A5E" fill-opacity="0.25" transform="translate(6 10)"/>'
             '<circle r="70" fill="url(#globe)" stroke="#0A2A5E" stroke-width="6"/>'
             '<g clip-path="url(#gc)" fill="#5FD068" stroke="#2E8B3E" stroke-width="3" stroke-linejoin="round">'
             '<path d="M-60 -30 C-40 -50 -10 -40 -6 -20 C-2 0 -30 4 -26 24 C-22 40 -44 40 -56 20 Z"/>'
             '<path d="M10 -58 C30 -60 50 -40 44 -24 C36 -10 18 -22 10 -34 Z"/>'
             '<path d="M14 4 C34 -2 60 10 58 32 C54 52 30 60 20 44 C12 30 24 20 14 4 Z"/>'
             '</g>'
             '<ellipse rx="70" ry="26" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="3"/>'
             '<ellipse rx="28" ry="70" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="3"/>'
             '<path d="M-44 -40 A58 58 0 0 1 -8 -60" fill="none" stroke="#fff" stroke-width="8" '
             'stroke-linecap="round" stroke-opacity="0.6"/>'
             '</g>')
    # stacked quiz cards
    cards = [(-14, "#5EE6C1", "#2BAA8A"), (-4, "#FFD447", "#E0A92B"), (7, "#FFFFFF", "#C9D6F2")]
    for i, (a, fill, edge) in enumerate(cards):
        b.append(f'<g transform="translate(250 318) rotate({a})">'
                 '<rect x="-128" y="-150" width="256" height="300" rx="30" fill="#000" fill-opacity="0.28" '
                 'filter="url(#sh)" transform="translate(0 14)"/>'
                 f'<rect x="-128" y="-150" width="256" height="300" rx="30" fill="{fill}" '
                 f'stroke="{edge}" stroke-width="6"/>'
                 '</g>')
    # front card content: big question mark, answer bars
    b.append('<g transform="translate(250 318) rotate(7)">'
             '<circle cx="0" cy="-46" r="74" fill="#0E4DA9"/>'
             '<path d="M-24 -70 C-24 -90 -12 -102 4 -102 C22 -102 32 -90 32 -76 C32 -60 20 -54 12 -48 '
             'C4 -42 2 -36 2 -24" fill="none" stroke="#fff" stroke-width="20" stroke-linecap="round" '
             'stroke-linejoin="round"/>'
             '<circle cx="2" cy="4" r="13" fill="#fff"/>'
             '<rect x="-96" y="52" width="192" height="30" rx="15" fill="#0C4094" fill-opacity="0.18"/>'
             '<rect x="-96" y="94" width="192" height="30" rx="15" fill="#00897B"/>'
             '<path d="M58 109 l9 9 l17 -18" fill="none" stroke="#fff" stroke-width="6" '
             'stroke-linecap="round" stroke-linejoin="round"/>'
             '</g>')
    # music notes (outline = the same shapes drawn first with a thick dark stroke)
    beamed = ('<ellipse cx="0" cy="60" rx="22" ry="16" transform="rotate(-22 0 60)"/>'
              '<ellipse cx="70" cy="46" rx="22" ry="16" transform="rotate(-22 70 46)"/>'
              '<rect x="11" y="-6" width="10" height="66"/><rect x="81" y="-20" width="10" height="66"/>'
              '<path d="M11 -8 L91 -26 L91 -8 L11 10 Z"/>')
    single = ('<ellipse cx="0" cy="60" rx="22" ry="16" transform="rotate(-22 0 60)"/>'
              '<rect x="11" y="-20" width="10" height="80"/>'
              '<path d="M11 -22 C30 -14 54 2 50 30 C44 14 32 8 16 6 Z"/>')

    def outlined(shape, fill, line):
        return (f'<g fill="{line}" stroke="{line}" stroke-width="10" stroke-linejoin="round">{shape}</g>'
                f'<g fill="{fill}">{shape}</g>')
    b.append(f'<g transform="translate(400 330) rotate(8)">{outlined(beamed, "#FFD447", "#5B3716")}</g>')
    b.append(f'<g transform="translate(50 130) rotate(-14) scale(0.8)">{outlined(single, "#5EE6C1", "#0A2A5E")}</g>')
    # sparkles and stars
    for x, y, r in ((120, 430, 22), (480, 400, 16), (330, 60, 18), (70, 350, 12), (230, 500, 12)):
        b.append(f'<path d="{sparkle_path(x, y, r, 0.22)}" fill="#fff"/>')
    b.append(poly(star_points(500, 300, 22, 10), "#FFD447", 4))
    b.append(poly(star_points(90, 240, 16, 7), "#FFF3B0", 3))
    b.append('</g>')
    return svg(560, 560, "".join(b), defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    art = {}
    art.update(shapes())
    art.update(icons())
    art.update(coloured())
    art.update(mascot())
    art["logo_notes"] = logo_notes()
    art["advert_art"] = advert_art()
    for name in sorted(art):
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(art[name])
    # nine-slice borders (left, bottom, right, top)
    os.makedirs(os.path.dirname(os.path.abspath(JSON)), exist_ok=True)
    with open(JSON, "w") as fh:
        fh.write("{\n" + ",\n".join(f'  "{k}": {{"border": [{", ".join(str(v) for v in b)}]}}'
                                    for k, b in NINE_SLICE.items()) + "\n}\n")
    print(f"{len(art)} SVG sources written to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
