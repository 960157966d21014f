#!/usr/bin/env python3
"""Writes data/grass1.bmp: a 128 x 128 24-bit picture of grass blades.

The picture tiles seamlessly (blades wrap around the edges), since the ground
repeats it eight times along each side. Same output on every run.

    python3 tools/make_textures.py [output-folder]
"""
import math
import os
import random
import struct
import sys

SIZE = 128


def grass(size, seed=1):
    rng = random.Random(seed)
    # Soil and short growth underneath, a little uneven.
    pixels = [[(0, 0, 0)] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            n = rng.random()
            pixels[y][x] = (int(30 + 20 * n), int(70 + 35 * n), int(18 + 12 * n))
    # Blades: thin strokes leaning a little, lighter towards their tips.
    for _ in range(900):
        x0 = rng.uniform(0, size)
        y0 = rng.uniform(0, size)
        length = rng.uniform(6, 22)
        lean = rng.uniform(-0.45, 0.45)
        hue = rng.random()
        base = (int(40 + 60 * hue), int(110 + 90 * rng.random()), int(20 + 30 * hue))
        steps = int(length * 2)
        for i in range(steps):
            f = i / steps
            x = x0 + math.sin(lean) * length * f + lean * 3 * f * f
            y = y0 - math.cos(lean) * length * f
            light = 0.75 + 0.45 * f
            c = tuple(min(255, int(v * light)) for v in base)
            pixels[int(y) % size][int(x) % size] = c
    return pixels


def bmp_bytes(pixels):
    height = len(pixels)
    width = len(pixels[0])
    row_bytes = (3 * width + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):  # bottom row first
        row = bytearray()
        for r, g, b in pixels[y]:
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data),
                       2835, 2835, 0, 0)
    return header + info + bytes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "grass1.bmp")
    with open(path, "wb") as f:
        f.write(bmp_bytes(grass(SIZE)))
    print(path)


if __name__ == "__main__":
    main()
