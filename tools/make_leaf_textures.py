#!/usr/bin/env python3
"""Writes the built-in leaf textures of the Material page's list into data/:
leaf.bmp, leaf3.bmp ... leaf11.bmp, soybean1.bmp, rubber1.bmp ... rubber3.bmp.

Each is an uncompressed 24-bit BMP with power-of-two sides, showing leaf
tissue that fills the picture: the leaf's texture coordinates span its
bounding box, with the leaf base at the bottom row and the tip at the top, so
the midrib runs up the middle. Same output on every run (fixed seeds).

    python3 tools/make_leaf_textures.py [output-folder]
"""
import math
import os
import random
import struct
import sys


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, f):
    return tuple(a[i] + (b[i] - a[i]) * f for i in range(3))


def bmp_bytes(pixels):
    """Bottom-up 24-bit BMP of rows given top first, each row padded to 4 bytes."""
    height = len(pixels)
    width = len(pixels[0])
    row_bytes = (3 * width + 3) // 4 * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((clamp(b), clamp(g), clamp(r)))
        line += bytes(row_bytes - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


class Leaf:
    """Leaf tissue with a midrib and side veins, drawn in leaf coordinates:
    u from -1 (left edge) to 1 (right edge), v from 0 (base) to 1 (tip)."""

    def __init__(self, size, seed, tissue, vein, *, vein_count=8, vein_angle=50, vein_width=0.018,
                 midrib_width=0.035, edge=None, noise=12, curve=0.25):
        self.size = size
        self.rng = random.Random(seed)
        self.tissue = tissue
        self.vein = vein
        self.vein_count = vein_count
        self.slope = math.tan(math.radians(90 - vein_angle))
        self.vein_width = vein_width
        self.midrib_width = midrib_width
        self.edge = edge  # colour the tissue turns to towards the sides
        self.noise = noise
        self.curve = curve  # how much side veins bend towards the tip
        self.grain = [[self.rng.uniform(-1, 1) for _ in range(size)] for _ in range(size)]

    def uv(self, x, y):
        u = (x + 0.5) / self.size * 2 - 1
        v = 1 - (y + 0.5) / self.size
        return u, v

    def base_colour(self, x, y, u, v):
        colour = self.tissue
        if self.edge is not None:
            colour = mix(colour, self.edge, min(1.0, abs(u) ** 3))
        return colour

    def vein_strength(self, u, v):
        # Midrib, thinner towards the tip.
        width = self.midrib_width * (1.2 - 0.7 * v)
        strength = max(0.0, 1 - abs(u) / width)
        # Side veins leave the midrib at evenly spaced heights and rise
        # towards the edge, bending up as they go.
        a = abs(u)
        rise = self.slope * a + self.curve * a * a
        spacing = 1.0 / self.vein_count
        phase = (v - rise) / spacing
        d = abs(phase - round(phase)) * spacing
        side = max(0.0, 1 - d / (self.vein_width * (1.1 - 0.6 * a)))
        return max(strength, side * (1 - 0.5 * a))

    def pixel(self, x, y):
        u, v = self.uv(x, y)
        colour = self.base_colour(x, y, u, v)
        colour = mix(colour, self.vein, self.vein_strength(u, v))
        n = self.grain[y][x] * self.noise
        return tuple(c + n for c in colour)

    def picture(self):
        return [[self.pixel(x, y) for x in range(self.size)] for y in range(self.size)]


class ParallelLeaf(Leaf):
    """Grass-like: many veins running from base to tip."""

    def vein_strength(self, u, v):
        lines = 14
        phase = (u + 1) / 2 * lines
        d = abs(phase - round(phase)) / lines
        return max(0.0, 1 - d / 0.012) * 0.8


class PalmateLeaf(Leaf):
    """Main veins fanning out from the base, thin cross veins between them."""

    def vein_strength(self, u, v):
        angle = math.atan2(u, v + 0.08)
        rays = 7
        phase = (angle / math.pi * 2 + 1) / 2 * (rays - 1)
        d = abs(phase - round(phase)) / rays
        reach = math.hypot(u, v + 0.08)
        main = max(0.0, 1 - d / (0.03 / max(reach, 0.2)))
        ring = abs(math.sin(reach * 38)) < 0.08
        return max(main, 0.35 if ring else 0.0)


class NetLeaf(Leaf):
    """Net veins: a cell pattern around scattered points, with a midrib."""

    def __init__(self, *args, cells=60, **kwargs):
        super().__init__(*args, **kwargs)
        self.points = [(self.rng.uniform(-1, 1), self.rng.uniform(0, 1)) for _ in range(cells)]

    def vein_strength(self, u, v):
        d = sorted((u - px) ** 2 + (v - py) ** 2 for px, py in self.points)
        border = math.sqrt(d[1]) - math.sqrt(d[0])
        net = max(0.0, 1 - border / 0.025) * 0.75
        return max(net, Leaf.vein_strength(self, u, v))


class SpottedLeaf(Leaf):
    def __init__(self, *args, spot, spots=40, **kwargs):
        super().__init__(*args, **kwargs)
        self.spot = spot
        self.spots = [(self.rng.uniform(-1, 1), self.rng.uniform(0, 1), self.rng.uniform(0.03, 0.08))
                      for _ in range(spots)]

    def base_colour(self, x, y, u, v):
        colour = super().base_colour(x, y, u, v)
        for px, py, r in self.spots:
            if (u - px) ** 2 + ((v - py) * 2) ** 2 < r * r:
                return self.spot
        return colour


class StripedLeaf(Leaf):
    """Long pale stripes, as on variegated leaves."""

    def __init__(self, *args, stripe, **kwargs):
        super().__init__(*args, **kwargs)
        self.stripe = stripe
        self.offsets = [self.rng.uniform(0, math.tau) for _ in range(3)]

    def base_colour(self, x, y, u, v):
        colour = super().base_colour(x, y, u, v)
        wave = math.sin(u * 9 + math.sin(v * 3 + self.offsets[0]) * 0.8)
        return mix(colour, self.stripe, 1.0 if wave > 0.55 else 0.0)


class GlossyLeaf(Leaf):
    """Thick, shiny leaf: a broad light band along one side of the midrib."""

    def __init__(self, *args, shine, patches=None, patch_count=0, **kwargs):
        super().__init__(*args, **kwargs)
        self.shine = shine
        self.patch_colour = patches
        self.patches = [(self.rng.uniform(-1, 1), self.rng.uniform(0, 1), self.rng.uniform(0.1, 0.25))
                        for _ in range(patch_count)]

    def base_colour(self, x, y, u, v):
        colour = super().base_colour(x, y, u, v)
        for px, py, r in self.patches:
            if (u - px) ** 2 + (v - py) ** 2 < r * r:
                colour = self.patch_colour
                break
        glow = math.exp(-((u + 0.35) ** 2) / 0.05) * (0.4 + 0.6 * math.sin(math.pi * v))
        return mix(colour, self.shine, 0.6 * glow)


class TwoToneLeaf(Leaf):
    """A coloured centre that gives way to a green margin."""

    def __init__(self, *args, centre, **kwargs):
        super().__init__(*args, **kwargs)
        self.centre = centre

    def base_colour(self, x, y, u, v):
        wobble = 0.08 * math.sin(v * 21) + 0.05 * math.sin(v * 9 + 1)
        inside = abs(u) < 0.62 + wobble and 0.06 < v < 0.94
        return self.centre if inside else self.tissue


def textures():
    s = 128
    return {
        "leaf.bmp": Leaf(s, 2, (96, 176, 64), (190, 228, 150)),
        "leaf3.bmp": ParallelLeaf(s, 3, (120, 200, 80), (200, 240, 170), noise=8),
        "leaf4.bmp": PalmateLeaf(s, 4, (52, 120, 48), (150, 200, 120)),
        "leaf5.bmp": Leaf(s, 5, (226, 120, 40), (250, 210, 120), edge=(180, 40, 30), vein_count=7,
                          vein_angle=40),
        "leaf6.bmp": Leaf(s, 6, (110, 170, 60), (220, 235, 170), edge=(235, 225, 120), vein_count=10,
                          vein_angle=60),
        "leaf7.bmp": NetLeaf(s, 7, (84, 160, 84), (180, 225, 170), noise=6),
        "leaf8.bmp": TwoToneLeaf(s, 8, (70, 150, 50), (240, 120, 170), centre=(150, 40, 90), vein_count=9),
        "leaf9.bmp": SpottedLeaf(s, 9, (80, 165, 70), (170, 215, 150), spot=(235, 235, 200)),
        "leaf10.bmp": StripedLeaf(s, 10, (50, 140, 60), (150, 200, 140), stripe=(225, 235, 190)),
        "leaf11.bmp": Leaf(s, 11, (150, 110, 60), (205, 175, 120), edge=(100, 70, 40), vein_count=6,
                           vein_angle=35, noise=20),
        "soybean1.bmp": NetLeaf(s, 12, (100, 150, 50), (170, 205, 120), cells=90, vein_count=6,
                                vein_angle=45, noise=16, edge=(80, 125, 40)),
        "rubber1.bmp": GlossyLeaf(s, 13, (28, 90, 40), (120, 170, 110), shine=(170, 220, 170),
                                  vein_count=16, vein_angle=80, vein_width=0.008, curve=0.05),
        "rubber2.bmp": GlossyLeaf(s, 14, (110, 30, 40), (180, 90, 90), shine=(230, 150, 150),
                                  vein_count=16, vein_angle=80, vein_width=0.008, curve=0.05),
        "rubber3.bmp": GlossyLeaf(s, 15, (45, 120, 50), (160, 200, 140), shine=(200, 240, 190),
                                  patches=(230, 225, 170), patch_count=9, vein_count=16, vein_angle=80,
                                  vein_width=0.008, curve=0.05),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(folder, exist_ok=True)
    for name, leaf in textures().items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(bmp_bytes(leaf.picture()))
        print(path)


if __name__ == "__main__":
    main()
