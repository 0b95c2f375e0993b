#!/usr/bin/python3
"""Draws every picture and synthesises every sound of Plimzy, and writes the licence text.

Needs (Debian 12 package names):
    python3 (3.9 or newer)   the standard library's wave, math, random, subprocess
    python3-pil              Pillow 9 or newer, for drawing and for PNG, GIF and ICO output
    lame                     encodes the key-press sounds to MP3
    fonts-dejavu-core        DejaVu Sans / Sans Bold, for the letters drawn into the pictures

The outputs are committed; the build only uses them. Run this again after changing a drawing
or a sound and commit what changed:

    scripts/make-assets.py            # everything
    scripts/make-assets.py images     # only the pictures (or: icons, sounds, text)

Everything is drawn from fixed seeds, so a run on the same package versions gives the same bytes.
Pictures are drawn several times larger and scaled down, which gives smooth edges without an
anti-aliasing renderer.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
IMAGES = os.path.join(ROOT, "resources", "images")
DIST = os.path.join(ROOT, "dist")

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/local/share/fonts"]


def font(name, size):
    for folder in FONT_DIRS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    sys.exit(f"make-assets: font {name} not found (install fonts-dejavu-core)")


def bold(size):
    return font("DejaVuSans-Bold.ttf", size)


def regular(size):
    return font("DejaVuSans.ttf", size)


def rgb(hexcode):
    hexcode = hexcode.lstrip("#")
    return tuple(int(hexcode[i : i + 2], 16) for i in (0, 2, 4))


def rgba(hexcode, alpha=255):
    return rgb(hexcode) + (alpha,)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def save_png(image, *parts):
    path = os.path.join(IMAGES, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)
    return path


class Canvas:
    """An RGBA drawing surface `scale` times the final size; coordinates are in final pixels."""

    def __init__(self, width, height, scale=8, background=(0, 0, 0, 0)):
        self.size = (width, height)
        self.k = scale
        self.image = Image.new("RGBA", (width * scale, height * scale), background)
        self.draw = ImageDraw.Draw(self.image)

    def s(self, v):
        return v * self.k

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1]

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=round(width * self.k))

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, **kw)

    def rounded(self, x0, y0, x1, y1, radius, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(
            self.box(x0, y0, x1, y1), radius=radius * self.k, fill=fill, outline=outline, width=round(width * self.k)
        )

    def polygon(self, points, fill=None, outline=None, width=0):
        self.draw.polygon(self.pts(points), fill=fill, outline=outline, width=round(width * self.k))

    def line(self, points, fill, width, rounded=True):
        w = round(width * self.k)
        self.draw.line(self.pts(points), fill=fill, width=w, joint="curve" if rounded else None)
        if rounded:
            for x, y in points[:1] + points[-1:]:
                self.draw.ellipse([x * self.k - w / 2, y * self.k - w / 2, x * self.k + w / 2, y * self.k + w / 2], fill=fill)

    def arc(self, x0, y0, x1, y1, start, end, fill, width):
        self.draw.arc(self.box(x0, y0, x1, y1), start, end, fill=fill, width=round(width * self.k))

    def text(self, cx, cy, text, fnt_factory, size, fill, stroke=0, stroke_fill=None):
        """Centres the glyphs' ink (not the font's line box) on (cx, cy)."""
        fnt = fnt_factory(round(size * self.k))
        sw = round(stroke * self.k)
        x0, y0, x1, y1 = self.draw.textbbox((0, 0), text, font=fnt, stroke_width=sw)
        pos = (cx * self.k - (x0 + x1) / 2, cy * self.k - (y0 + y1) / 2)
        self.draw.text(pos, text, font=fnt, fill=fill, stroke_width=sw, stroke_fill=stroke_fill)

    def result(self, resample=Image.LANCZOS):
        return self.image.resize(self.size, resample)


def soft_shadow(canvas_image, offset, blur_radius, opacity):
    """Returns a blurred dark copy of the alpha of `canvas_image`, moved by `offset` (pixels)."""
    from PIL import ImageFilter

    alpha = canvas_image.getchannel("A")
    shadow = Image.new("RGBA", canvas_image.size, (0, 0, 0, 0))
    shadow.putalpha(alpha.point(lambda a: a * opacity))
    shadow = shadow.filter(ImageFilter.GaussianBlur(blur_radius))
    moved = Image.new("RGBA", canvas_image.size, (0, 0, 0, 0))
    moved.paste(shadow, offset)
    return moved


# --------------------------------------------------------------------------------------------------
# Background tile


def wrapped_noise(rng, size, cells):
    """Smooth value noise over a size x size square that repeats without a seam: the lattice wraps."""
    lattice = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    step = size / cells
    out = [[0.0] * size for _ in range(size)]
    for y in range(size):
        gy = y / step
        y0 = int(gy) % cells
        y1 = (y0 + 1) % cells
        ty = gy - int(gy)
        ty = ty * ty * (3 - 2 * ty)
        for x in range(size):
            gx = x / step
            x0 = int(gx) % cells
            x1 = (x0 + 1) % cells
            tx = gx - int(gx)
            tx = tx * tx * (3 - 2 * tx)
            top = lattice[y0][x0] + (lattice[y0][x1] - lattice[y0][x0]) * tx
            bottom = lattice[y1][x0] + (lattice[y1][x1] - lattice[y1][x0]) * tx
            out[y][x] = top + (bottom - top) * ty
    return out


def make_tile():
    size = 50
    rng = random.Random(1750)
    octaves = [(5, 0.12), (10, 0.38), (25, 0.3)]
    layers = [(wrapped_noise(rng, size, cells), weight) for cells, weight in octaves]
    dark, mid, light = rgb("143d1c"), rgb("1d4f26"), rgb("286030")
    image = Image.new("RGB", (size, size))
    px = image.load()
    for y in range(size):
        for x in range(size):
            v = sum(layer[y][x] * w for layer, w in layers) / sum(w for _, w in octaves)
            v += (rng.random() - 0.5) * 0.16  # fine grain, like felt
            v = min(1.0, max(0.0, v))
            colour = mix(dark, mid, v / 0.5) if v < 0.5 else mix(mid, light, (v - 0.5) / 0.5)
            px[x, y] = colour
    # Short diagonal fibres, drawn modulo the tile size so they wrap as well.
    for _ in range(22):
        x, y = rng.randrange(size), rng.randrange(size)
        length = rng.randint(3, 6)
        shade = rng.choice([-10, -8, 8, 10])
        dx = rng.choice([-1, 1])
        for i in range(length):
            xx, yy = (x + i * dx) % size, (y + i) % size
            r, g, b = px[xx, yy]
            px[xx, yy] = (max(0, r + shade // 2), max(0, min(255, g + shade)), max(0, b + shade // 2))
    return save_png(image, "tile.png")


def tile_mean_colour():
    with Image.open(os.path.join(IMAGES, "tile.png")) as tile:
        pixels = list(tile.convert("RGB").getdata())
    return tuple(round(sum(p[i] for p in pixels) / len(pixels)) for i in range(3))


# --------------------------------------------------------------------------------------------------
# Application icon: a wooden-toy letter block with a big "P"


def shade(hexcode, factor):
    return "".join(f"{min(255, round(v * factor)):02x}" for v in rgb(hexcode))


def draw_block(c, x0, y0, size, face, frame, letter, letter_fill, letter_edge, star=False):
    """A toy block seen from the front: a coloured frame over its darker lower side, a lighter
    inset face and a letter."""
    r = size * 0.16
    side = size * 0.05
    c.rounded(x0, y0, x0 + size, y0 + size, r, fill=rgba(shade(frame, 0.72)))
    c.rounded(x0, y0, x0 + size, y0 + size - side, r, fill=rgba(frame))
    inset = size * 0.12
    c.rounded(x0 + inset, y0 + inset, x0 + size - inset, y0 + size - inset - side, r * 0.55, fill=rgba(face))
    c.text(
        x0 + size / 2,
        y0 + (size - side) / 2,
        letter,
        bold,
        size * 0.6,
        fill=rgba(letter_fill),
        stroke=size * 0.025,
        stroke_fill=rgba(letter_edge),
    )
    if star:
        cx, cy, outer = x0 + size * 0.74, y0 + size * 0.26, size * 0.1
        c.polygon(star_points(cx, cy, outer, outer * 0.5, 0, 1, 1), fill=rgba("ffc21a"), outline=rgba("d98b00"), width=size * 0.008)


def make_appicon():
    c = Canvas(256, 256, scale=4)
    draw_block(c, 18, 14, 222, face="fff4dc", frame="ef4b3f", letter="P", letter_fill="2f80ed", letter_edge="16498f", star=True)
    big = c.image
    shadow = soft_shadow(big, (0, 4 * 4), 8 * 4, 0.45)
    composed = Image.alpha_composite(shadow, big)
    icon = composed.resize((256, 256), Image.LANCZOS)
    paths = [save_png(icon, "appicon.png")]
    small = {}
    for size in (48, 32, 16):
        # Small icons are redrawn without the star: at a few pixels it only smudges the letter.
        c = Canvas(size, size, scale=16)
        pad = {48: 2, 32: 1, 16: 0}[size]
        draw_block(
            c, pad, pad, size - 2 * pad, face="fff4dc", frame="ef4b3f", letter="P", letter_fill="2f80ed", letter_edge="16498f"
        )
        small[size] = c.result(Image.BOX)
        paths.append(save_png(small[size], f"appicon-{size}.png"))
    ico = os.path.join(IMAGES, "appicon.ico")
    icon.save(ico, sizes=[(16, 16), (32, 32), (48, 48), (256, 256)], append_images=[small[16], small[32], small[48]])
    paths.append(ico)
    return paths


# --------------------------------------------------------------------------------------------------
# The icon in the desktop's icon theme (hicolor): the same block at each size the menus and
# launchers ask for, and drawn as SVG for the sizes in between.

THEME_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def theme_icon(size):
    if size >= 64:
        # Big enough for the star and the soft shadow of the 256 pixel icon.
        c = Canvas(256, 256, scale=4)
        draw_block(c, 18, 14, 222, face="fff4dc", frame="ef4b3f", letter="P", letter_fill="2f80ed", letter_edge="16498f", star=True)
        composed = Image.alpha_composite(soft_shadow(c.image, (0, 4 * 4), 8 * 4, 0.45), c.image)
        return composed.resize((size, size), Image.LANCZOS)
    c = Canvas(size, size, scale=16)
    pad = max(0, round(size / 24))
    draw_block(c, pad, pad, size - 2 * pad, face="fff4dc", frame="ef4b3f", letter="P", letter_fill="2f80ed", letter_edge="16498f")
    return c.result(Image.BOX)


def block_svg():
    """The 256-pixel icon as SVG. The letter is a drawn outline, not text, so it looks the
    same whatever fonts the desktop has."""
    x0, y0, size = 18, 14, 222
    r, side, inset = size * 0.16, size * 0.05, size * 0.12
    frame, face, blue, edge = "#ef4b3f", "#fff4dc", "#2f80ed", "#16498f"
    # The "P": a stem and a round bowl with its counter, centred on the face.
    cx, cy = x0 + size / 2, y0 + (size - side) / 2
    left, top, bottom = cx - 42, cy - 54, cy + 54
    stem, bowl_r, wall = 33, 37.5, 22
    bowl_x = left + 49.5
    p = (
        f"M{left:.1f},{top:.1f} H{bowl_x:.1f} A{bowl_r},{bowl_r} 0 0 1 {bowl_x:.1f},{top + 2 * bowl_r:.1f} "
        f"H{left + stem:.1f} V{bottom:.1f} H{left:.1f} Z "
        f"M{left + stem:.1f},{top + wall:.1f} V{top + 2 * bowl_r - wall:.1f} H{bowl_x:.1f} "
        f"A{bowl_r - wall},{bowl_r - wall} 0 0 0 {bowl_x:.1f},{top + wall:.1f} Z"
    )
    sx, sy, outer = x0 + size * 0.74, y0 + size * 0.26, size * 0.1
    star = " ".join(f"{x:.1f},{y:.1f}" for x, y in star_points(sx, sy, outer, outer * 0.5, 0, 1, 1))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Plimzy</title>
  <defs>
    <filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="5"/>
    </filter>
  </defs>
  <rect x="{x0}" y="{y0 + 4}" width="{size}" height="{size}" rx="{r:.1f}" fill="#000" opacity="0.45" filter="url(#shadow)"/>
  <rect x="{x0}" y="{y0}" width="{size}" height="{size}" rx="{r:.1f}" fill="#{shade(frame[1:], 0.72)}"/>
  <rect x="{x0}" y="{y0}" width="{size}" height="{size - side:.1f}" rx="{r:.1f}" fill="{frame}"/>
  <rect x="{x0 + inset:.1f}" y="{y0 + inset:.1f}" width="{size - 2 * inset:.1f}" height="{size - 2 * inset - side:.1f}" rx="{r * 0.55:.1f}" fill="{face}"/>
  <path d="{p}" fill="{blue}" fill-rule="evenodd" stroke="{edge}" stroke-width="5.5" stroke-linejoin="round"/>
  <polygon points="{star}" fill="#ffc21a" stroke="#d98b00" stroke-width="1.8" stroke-linejoin="round"/>
</svg>
"""


def make_theme_icons():
    folder = os.path.join(ROOT, "packaging", "icons")
    os.makedirs(folder, exist_ok=True)
    paths = []
    for size in THEME_ICON_SIZES:
        path = os.path.join(folder, f"plimzy-{size}.png")
        theme_icon(size).save(path, optimize=True)
        paths.append(path)
    path = os.path.join(folder, "plimzy.svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(block_svg())
    paths.append(path)
    return paths


# --------------------------------------------------------------------------------------------------
# Menu icons (16 x 16)

OUTLINE = rgba("2b2b2b")


def make_menu_exit():
    c = Canvas(16, 16)
    # Door frame and an opened door panel.
    c.rounded(1, 1, 10, 16, 0.8, fill=rgba("5d3a1a"))
    c.polygon([(2, 2), (8, 3), (8, 15), (2, 15)], fill=rgba("b97a3e"))
    c.circle(6.7, 9, 0.9, fill=rgba("ffd54f"))
    # A green arrow stepping out to the right, white-edged so it stays apart from the door.
    arrow = [(6, 7), (10.5, 7), (10.5, 4.2), (15.5, 8.5), (10.5, 12.8), (10.5, 10), (6, 10)]
    c.polygon(arrow, fill=rgba("ffffff"), outline=rgba("ffffff"), width=1.4)
    c.polygon(arrow, fill=rgba("2e9d45"))
    return save_png(c.result(Image.BOX), "menu", "exit.png")


def make_menu_feedback():
    c = Canvas(16, 16)
    # Edges on whole pixels keep the bubble crisp at this size.
    c.rounded(0, 1, 16, 12, 3, fill=rgba("1f6fd1"))
    c.polygon([(3, 11), (8, 11), (2, 16)], fill=rgba("1f6fd1"))
    c.rounded(1, 2, 15, 11, 2, fill=rgba("e8f2ff"))
    c.polygon([(4, 10), (6.5, 10), (3.5, 13.5)], fill=rgba("e8f2ff"))
    for x in (3, 7, 11):
        c.rounded(x, 5, x + 2, 7, 0.5, fill=rgba("1f6fd1"))
    return save_png(c.result(Image.BOX), "menu", "feedback.png")


def round_badge(colour, edge):
    c = Canvas(16, 16)
    c.circle(8, 8, 8, fill=rgba(edge))
    c.circle(8, 8, 7, fill=rgba(colour))
    return c


def make_menu_about():
    c = round_badge("2f7de1", "1a4f99")
    white = rgba("ffffff")
    c.rounded(7, 3, 9, 5, 0.4, fill=white)
    c.rounded(6, 6, 9, 8, 0.2, fill=white)
    c.rounded(7, 6, 9, 13, 0.2, fill=white)
    c.rounded(6, 11, 10, 13, 0.2, fill=white)
    return save_png(c.result(Image.BOX), "menu", "about.png")


QUESTION_MARK = [
    "..XXXX..",
    ".XXXXXX.",
    ".XX..XX.",
    ".....XX.",
    "....XX..",
    "...XX...",
    "...XX...",
    "........",
    "...XX...",
    "...XX...",
]


def make_menu_help():
    c = round_badge("2eaa55", "1c6e36")
    # Set pixel by pixel: a font's "?" at this size blurs into a blob.
    for row, line in enumerate(QUESTION_MARK):
        for col, mark in enumerate(line):
            if mark == "X":
                c.rounded(4 + col, 3 + row, 5 + col, 4 + row, 0, fill=rgba("ffffff"))
    return save_png(c.result(Image.BOX), "menu", "help.png")


# --------------------------------------------------------------------------------------------------
# Small pictures of the dialogs


def make_arrow():
    c = Canvas(16, 16)
    c.polygon([(3.5, 6), (12.5, 6), (8, 10.5)], fill=rgba("202020"))
    return save_png(c.result(Image.BOX), "arrow.png")


def make_close():
    c = Canvas(16, 16)
    grey = rgba("4a4a4a")
    c.line([(4, 4), (12, 12)], fill=grey, width=2.2)
    c.line([(12, 4), (4, 12)], fill=grey, width=2.2)
    return save_png(c.result(Image.BOX), "close.png")


def face(happy):
    c = Canvas(32, 32)
    c.circle(16, 16, 15.3, fill=rgba("d98b00"))
    c.circle(16, 16, 14.1, fill=rgba("ffd23f"))
    c.ellipse(9.6, 9.2, 13.4, 14.8, fill=rgba("3b2410"))
    c.ellipse(18.6, 9.2, 22.4, 14.8, fill=rgba("3b2410"))
    mouth = rgba("3b2410")
    if happy:
        c.circle(8.5, 18.5, 2.4, fill=rgba("ff8a65", 150))
        c.circle(23.5, 18.5, 2.4, fill=rgba("ff8a65", 150))
        c.arc(8.5, 10, 23.5, 25, 25, 155, fill=mouth, width=2.2)
    else:
        c.arc(9.5, 19.5, 22.5, 30, 205, 335, fill=mouth, width=2.2)
        c.line([(8.6, 8.4), (12.6, 6.9)], fill=mouth, width=1.2)
        c.line([(23.4, 8.4), (19.4, 6.9)], fill=mouth, width=1.2)
    return c.result(Image.BOX)


def make_faces():
    return [save_png(face(True), "like.png"), save_png(face(False), "dislike.png")]


def make_send():
    c = Canvas(24, 24)
    # A paper plane flying up and to the right.
    c.polygon([(1.5, 11), (22.5, 2), (9.5, 14)], fill=rgba("ffffff"), outline=rgba("1c5bb5"), width=1.1)
    c.polygon([(9.5, 14), (22.5, 2), (14.5, 21.5)], fill=rgba("4d94ee"), outline=rgba("1c5bb5"), width=1.1)
    c.polygon([(9.5, 14), (10.5, 20.5), (12.6, 16.8)], fill=rgba("1c5bb5"))
    return save_png(c.result(Image.BOX), "send.png")


# --------------------------------------------------------------------------------------------------
# The maker's banner (344 x 105, on black)


def make_banner():
    w, h = 344, 105
    c = Canvas(w, h, scale=4, background=(0, 0, 0, 255))
    # Logo: three toy blocks stacked into a little pyramid.
    s = 40
    draw_block(c, 8, 56, s, face="fff4dc", frame="ef4b3f", letter="B", letter_fill="2f80ed", letter_edge="16498f")
    draw_block(c, 8 + s + 4, 56, s, face="fff4dc", frame="2f80ed", letter="K", letter_fill="2eaa55", letter_edge="1c6e36")
    draw_block(c, 8 + s / 2 + 2, 56 - s - 3, s, face="fff4dc", frame="ffc21a", letter="L", letter_fill="ef4b3f", letter_edge="9c2a22")
    # The name: each letter its own bright colour, like the toy's letters.
    colours = ["ef4b3f", "ff9f1a", "ffd23f", "5fd068", "36b5f0", "5b8cff", "c678f0"]
    name = "BRISKEL"
    fnt = bold(round(44 * c.k))
    x = 104 * c.k
    baseline_top = 20 * c.k
    for ch, colour in zip(name, colours):
        c.draw.text((x, baseline_top), ch, font=fnt, fill=rgba(colour))
        x += c.draw.textlength(ch, font=fnt) + 0.5 * c.k
    c.text(104 + (x / c.k - 104) / 2, 82, "software for little hands", regular, 14, fill=rgba("b8b8b8"))
    banner = c.result().convert("RGB")
    return save_png(banner, "banner.png")


# --------------------------------------------------------------------------------------------------
# Picture stamp: a smiling star that bounces, wobbles and blinks (256 x 256 animated GIF)

STAMP_FRAMES = 16
STAMP_DELAY_MS = 80
STAMP_SHOWN = (241, 249)  # the part of the frame the play window shows


def star_points(cx, cy, outer, inner, angle_deg, sx, sy):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(angle_deg - 90 + i * 36)
        pts.append((cx + r * math.cos(a) * sx, cy + r * math.sin(a) * sy))
    return pts


def rotate_about(x, y, cx, cy, angle_deg, sx, sy):
    a = math.radians(angle_deg)
    dx, dy = (x - cx) * sx, (y - cy) * sy
    return (cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a))


def twinkle(c, cx, cy, size, colour):
    """A four-pointed sparkle."""
    if size <= 0.5:
        return
    t = size * 0.28
    c.polygon([(cx, cy - size), (cx + t, cy - t), (cx + size, cy), (cx + t, cy + t), (cx, cy + size), (cx - t, cy + t), (cx - size, cy), (cx - t, cy - t)], fill=colour)


def stamp_frame(index):
    t = index / STAMP_FRAMES
    c = Canvas(256, 256, scale=4)
    outer, inner = 86, 47
    ground = 238
    # Bounce: a ball-like arc, squashed when it touches the ground.
    height = 62 * math.sin(math.pi * t)
    squash = max(0.0, 1 - height / 14)
    sx, sy = 1 + 0.12 * squash, 1 - 0.12 * squash
    angle = 11 * math.sin(2 * math.pi * t)
    cy = ground - height - outer * 0.9 * sy
    cx = 120

    for k, (px, py, phase) in enumerate([(30, 40, 0.0), (214, 58, 0.35), (22, 150, 0.6), (222, 176, 0.15)]):
        pulse = max(0.0, math.sin(2 * math.pi * (t + phase)))
        twinkle(c, px, py, 12 * pulse, rgba(["ffffff", "fff59d", "b3e5fc", "f8bbd0"][k]))

    body = star_points(cx, cy, outer, inner, angle, sx, sy)
    c.polygon(body, fill=rgba("ff9800"))
    c.line(body + body[:1], fill=rgba("e65100"), width=7)
    c.polygon(star_points(cx, cy, outer - 9, inner - 6, angle, sx, sy), fill=rgba("ffd740"))
    # A shine on the upper-left arm.
    hx, hy = rotate_about(cx - 30, cy - 22, cx, cy, angle, sx, sy)
    c.ellipse(hx - 9, hy - 5, hx + 9, hy + 5, fill=rgba("fff8d0"))

    def at(x, y):
        return rotate_about(cx + x, cy + y, cx, cy, angle, sx, sy)

    blink = index in (9, 10)
    for ex in (-17, 17):
        x, y = at(ex, -6)
        if blink:
            c.arc(x - 8, y - 6, x + 8, y + 6, 20, 160, fill=rgba("3b2410"), width=3.5)
        else:
            c.ellipse(x - 7, y - 10, x + 7, y + 10, fill=rgba("3b2410"))
            c.circle(x + 2.5, y - 4.5, 3, fill=rgba("ffffff"))
    for chx in (-33, 33):
        x, y = at(chx, 12)
        c.ellipse(x - 8, y - 5, x + 8, y + 5, fill=rgba("ff7a6b"))
    mouth_open = 0.4 + 0.6 * math.sin(math.pi * t)
    mx, my = at(0, 12)
    c.draw.chord(c.box(mx - 15, my - 10 * mouth_open, mx + 15, my + 17 * mouth_open + 2), 0, 180, fill=rgba("8a1c1c"))
    c.draw.chord(c.box(mx - 8, my + 6 * mouth_open, mx + 8, my + 17 * mouth_open + 2), 180, 360, fill=rgba("ff6f8a"))
    return c.result()


def to_palette_frames(frames, matte):
    """Turns RGBA frames into palette frames with one fully transparent index.

    A GIF has only on/off transparency, so the soft edges are blended with the colour of the
    background they will be seen on before the alpha is cut.
    """
    flat = []
    for frame in frames:
        back = Image.new("RGBA", frame.size, matte + (255,))
        blended = Image.alpha_composite(back, frame).convert("RGB")
        mask = frame.getchannel("A").point(lambda a: 255 if a >= 96 else 0)
        flat.append((blended, mask))
    sample = Image.new("RGB", (256, 256 * len(flat)))
    for i, (im, _) in enumerate(flat):
        sample.paste(im, (0, 256 * i))
    palette_image = sample.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = palette_image.getpalette()[: 255 * 3]
    transparent = 255
    palette += [255, 0, 255]  # never drawn: its pixels are the transparent ones
    palette_image.putpalette(palette)
    out = []
    for im, mask in flat:
        p = im.quantize(palette=palette_image, dither=Image.Dither.NONE)
        if transparent in p.getdata():
            sys.exit("make-assets: a drawn pixel took the transparent palette entry")
        p.paste(transparent, mask=mask.point(lambda a: 255 - a))
        p.info["transparency"] = transparent
        out.append(p)
    return out, transparent


def make_stamp():
    frames = [stamp_frame(i) for i in range(STAMP_FRAMES)]
    for i, frame in enumerate(frames):
        bbox = frame.getchannel("A").point(lambda a: 255 if a >= 96 else 0).getbbox()
        if bbox and (bbox[2] > STAMP_SHOWN[0] or bbox[3] > STAMP_SHOWN[1]):
            sys.exit(f"make-assets: stamp frame {i} reaches {bbox}, beyond the shown {STAMP_SHOWN}")
    palette_frames, transparent = to_palette_frames(frames, tile_mean_colour())
    path = os.path.join(IMAGES, "stamp.gif")
    palette_frames[0].save(
        path,
        save_all=True,
        append_images=palette_frames[1:],
        duration=STAMP_DELAY_MS,
        loop=0,
        disposal=2,
        transparency=transparent,
        optimize=False,
    )
    return path


# --------------------------------------------------------------------------------------------------
# Sounds

RATE = 44100


def envelope_attack(t, attack):
    if t >= attack:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * t / attack)


def bar_note(freq, length, partials, attack=0.004, start=0.0, total=None):
    """A struck bar (marimba, glockenspiel): decaying sine modes with a soft mallet attack."""
    total = total or length
    out = [0.0] * int(total * RATE)
    first = int(start * RATE)
    for n in range(int(length * RATE)):
        if first + n >= len(out):
            break
        t = n / RATE
        v = 0.0
        for ratio, amp, decay in partials:
            v += amp * math.exp(-decay * t) * math.sin(2 * math.pi * freq * ratio * t)
        out[first + n] += v * envelope_attack(t, attack)
    return out


MARIMBA = [(1.0, 1.0, 7.0), (2.0, 0.08, 14.0), (3.93, 0.32, 24.0), (9.2, 0.08, 60.0)]
BELL = [(1.0, 1.0, 4.5), (2.76, 0.42, 9.0), (5.40, 0.2, 16.0), (8.93, 0.08, 28.0)]


def marimba(freq):
    return bar_note(freq, 0.6, MARIMBA)


def chime():
    total = 0.8
    a = bar_note(1046.5, total, BELL, attack=0.002, total=total)
    b = bar_note(1568.0, total - 0.1, BELL, attack=0.002, start=0.1, total=total)
    return [x + 0.8 * y for x, y in zip(a, b)]


def boing():
    length = 0.6
    out = []
    phase = 0.0
    for n in range(int(length * RATE)):
        t = n / RATE
        # A spring: the pitch jumps up and settles while it wobbles ever less.
        freq = 190 + 170 * (1 - math.exp(-t * 9)) + 45 * math.exp(-t * 4) * math.sin(2 * math.pi * 13 * t)
        phase += 2 * math.pi * freq / RATE
        v = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        out.append(v * math.exp(-t * 4.5) * envelope_attack(t, 0.006))
    return out


def sparkle():
    total = 0.55
    notes = [(1046.5, 0.0), (1318.5, 0.07), (1568.0, 0.14), (2093.0, 0.21)]
    mix_ = [0.0] * int(total * RATE)
    for freq, start in notes:
        part = bar_note(freq, total - start, [(1.0, 1.0, 11.0), (2.76, 0.2, 30.0)], attack=0.003, start=start, total=total)
        mix_ = [x + y for x, y in zip(mix_, part)]
    return mix_


def click():
    rng = random.Random(17)
    length = 0.09
    out = []
    phase = 0.0
    noise = 0.0
    for n in range(int(length * RATE)):
        t = n / RATE
        freq = 330 + 650 * math.exp(-t * 70)
        phase += 2 * math.pi * freq / RATE
        noise = 0.75 * noise + 0.25 * (rng.random() * 2 - 1)  # a dull tap, not a hiss
        v = math.sin(phase) * math.exp(-t * 55) + 0.5 * noise * math.exp(-t * 400)
        out.append(v * envelope_attack(t, 0.0015))
    return out


LOUDNESS_DBFS = -12.0  # of the loudest 50 ms: loud enough over a fan, calm for small ears
PEAK_LIMIT = 0.85  # headroom for the MP3 encoder's overshoot


def finish(samples, loudness=LOUDNESS_DBFS):
    """Fades the last 30 ms to silence and scales so that the loudest 50 ms has the given RMS
    level, so that the eight sounds seem equally loud whatever their shape."""
    fade = int(0.03 * RATE)
    n = len(samples)
    for i in range(max(0, n - fade), n):
        samples[i] *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - fade)) / fade)
    window = int(0.05 * RATE)
    loudest = max(
        math.sqrt(sum(v * v for v in samples[i : i + window]) / window) for i in range(0, max(1, n - window), window // 4)
    )
    gain = 10 ** (loudness / 20) / loudest
    gain = min(gain, PEAK_LIMIT / max(abs(v) for v in samples))
    return [v * gain for v in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def make_sounds():
    lame = shutil.which("lame")
    if not lame:
        sys.exit("make-assets: lame not found (install lame)")
    # A major pentatonic on C: any mix of these notes sounds friendly together.
    sounds = [
        finish(marimba(523.25)),
        finish(marimba(587.33)),
        finish(marimba(659.26)),
        finish(marimba(783.99)),
        finish(marimba(880.00)),
        finish(chime()),
        finish(boing()),
        finish(sparkle()),
    ]
    os.makedirs(DIST, exist_ok=True)
    paths = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, samples in enumerate(sounds, start=1):
            wav = os.path.join(tmp, f"sound{i}.wav")
            write_wav(wav, samples)
            mp3 = os.path.join(DIST, f"sound{i}.mp3")
            subprocess.run(
                [lame, "--quiet", "--noreplaygain", "-m", "m", "-b", "96", "--resample", "44.1", wav, mp3],
                check=True,
            )
            paths.append(mp3)
    path = os.path.join(DIST, "click.wav")
    write_wav(path, finish(click(), -16.0))
    paths.append(path)
    return paths


# --------------------------------------------------------------------------------------------------
# Text files

LICENSE = """\
Plimzy - End-User Licence
Copyright (c) BRISKEL. All rights reserved.

Plimzy is a keyboard toy for babies and toddlers. By installing or using it you
accept this licence.

1. Use
   You may install and use Plimzy free of charge on any number of computers, at
   home, in a nursery, a school or anywhere else. You may give away copies of the
   unchanged installation package, as long as you do not charge for it.

2. Restrictions
   You may not sell Plimzy, rent it out, or pass off a changed copy as the
   original. You may not remove this licence or the maker's name from it.

3. No warranty
   Plimzy is provided "as is", without warranty of any kind, express or implied,
   including fitness for a particular purpose. It is a toy: it is not a learning
   aid with promised results, and it is no replacement for an adult's attention.
   Please stay near a young child at the computer.

4. No liability
   In no event shall BRISKEL be liable for any damage arising from the use of,
   or the inability to use, Plimzy, including lost data, damaged equipment or
   lost time, even if told of the possibility of such damage.

5. Privacy
   Plimzy collects nothing about the child and records no keys or mouse clicks.
   It keeps only a few settings of its own, such as how often it was started.
   It talks to the maker's web server in two cases only:
   - once per run it asks whether a newer version exists; this request carries
     the program's name and version, how often it was started, the operating
     system's description, the language setting and the computer's system
     identifier (no name, no address), so that we can answer and count
     installations;
   - when you choose to send feedback from the Help menu, it sends the words you
     typed, your like or dislike, the program's name and version, and the e-mail
     address only if you entered one.
   Nothing else leaves the computer. We use what we receive only to answer you
   and to improve Plimzy, and we do not sell or share it.

6. Uninstalling
   You may remove Plimzy at any time; the maker's web site explains how.

If you do not agree with this licence, do not use Plimzy and remove it.
"""



def make_text():
    paths = []
    for path, text in ((os.path.join(DIST, "license.txt"), LICENSE),):
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        paths.append(path)
    return paths


def make_images():
    paths = [make_tile()]
    paths += make_appicon()
    paths += [make_menu_exit(), make_menu_feedback(), make_menu_about(), make_menu_help()]
    paths += [make_arrow(), make_close(), make_send(), make_banner()]
    paths += make_faces()
    paths.append(make_stamp())
    return paths


def main(argv):
    jobs = {"images": make_images, "icons": make_theme_icons, "sounds": make_sounds, "text": make_text}
    chosen = argv[1:] or list(jobs)
    unknown = [name for name in chosen if name not in jobs]
    if unknown:
        sys.exit(f"usage: {argv[0]} [{'|'.join(jobs)}]...")
    for name in chosen:
        for path in jobs[name]():
            print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv)
