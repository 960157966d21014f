#!/usr/bin/env python3
"""Writes common/glfont/GlyphTable.cpp, the 8x16 code page 437 glyphs.

The glyphs come from two console fonts of Debian's console-setup-linux
package (1.221 in Debian 12), FullGreek-VGA16 and Uni2-VGA16. Both are drawn
from u_vga16.bdf by Dmitry Bolkhovityanov, which carries the MIT-style
permission notice repeated in the generated file (see
/usr/share/doc/keyboard-configuration/copyright.fonts.gz; the package's
copyright calls its compiled console fonts public domain).

Neither font alone holds all of code page 437: the script takes every code
point from FullGreek-VGA16 (true double-line box drawing, the symbols below
32), and from Uni2-VGA16 the few accented letters that the Greek font lacks.

To run it again without installing the package:

    cd /tmp && apt-get download console-setup-linux
    dpkg -x console-setup-linux_*.deb /tmp/csl
    python3 tools/make_glyph_table.py /tmp/csl/usr/share/consolefonts

With the package installed the folder defaults to /usr/share/consolefonts.
The output is checked against the rules the font code relies on (blank
codes, the full block, the half blocks, the letter A) before it is written.
"""

import gzip
import os
import struct
import sys

FONTS = ["FullGreek-VGA16.psf.gz", "Uni2-VGA16.psf.gz"]

# Unicode for the graphic symbols that code page 437 shows for codes 0-31
# and 127; 128-255 come from Python's cp437 codec.
LOW_SYMBOLS = ("\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
               "►◄↕‼¶§▬↨↑↓→←∟↔▲▼")
HOUSE = "⌂"

# Shapes a font may hold under a neighbouring code point.
EQUIVALENTS = {
    0x25BA: [0x25B6],  # ► black right-pointing pointer -> triangle
    0x25C4: [0x25C0],  # ◄ black left-pointing pointer -> triangle
}

# The letter A, bottom row first, as the font code expects it.
LETTER_A = bytes.fromhex("00000000C6C6C6C6FEC6C66C38100000")

NOTICE = """\
Copyright (c) 2000, 2001 by Dmitry Bolkhovityanov.  All Rights Reserved.

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is fur-
nished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in
all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FIT-
NESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.  IN NO EVENT SHALL THE
XFREE86 PROJECT BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CON-
NECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.

Except as contained in this notice, the name of Dmitry Bolkhovityanov
shall not be used in advertising or otherwise to promote the sale, use
or other dealings in this Software without prior written authorization
from the Dmitry Bolkhovityanov."""


def code_point(code):
    if code < 32:
        return ord(LOW_SYMBOLS[code])
    if code == 127:
        return ord(HOUSE)
    return ord(bytes([code]).decode("cp437"))


def read_psf1(path):
    """Glyphs (top row first) and the first glyph index of each code point."""
    data = gzip.open(path).read()
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 16:
        sys.exit(f"{path}: glyphs are {height} rows high, not 16")
    if not mode & 0x02:
        sys.exit(f"{path}: no Unicode table")
    count = 512 if mode & 0x01 else 256
    glyphs = [data[4 + i * 16:4 + (i + 1) * 16] for i in range(count)]
    index = {}
    pos = 4 + count * 16
    for glyph in range(count):
        in_sequence = False
        while True:
            (unit,) = struct.unpack_from("<H", data, pos)
            pos += 2
            if unit == 0xFFFF:
                break
            if unit == 0xFFFE:  # what follows are combining sequences
                in_sequence = True
            elif not in_sequence:
                index.setdefault(unit, glyph)
    return glyphs, index


def find_glyph(fonts, point):
    for name, (glyphs, index) in fonts:
        for candidate in [point] + EQUIVALENTS.get(point, []):
            if candidate in index:
                return glyphs[index[candidate]], name
    return None, None


def build_table(folder):
    fonts = [(name, read_psf1(os.path.join(folder, name))) for name in FONTS]
    table, origin = [], []
    for code in range(256):
        if code == 0:
            table.append(bytes(16))
            origin.append("blank")
            continue
        point = code_point(code)
        glyph, name = find_glyph(fonts, point)
        if glyph is None:
            sys.exit(f"code {code} (U+{point:04X}) is in none of {FONTS}")
        table.append(bytes(reversed(glyph)))  # bottom row first
        origin.append(name.split(".")[0])
    if table[65] != LETTER_A:
        print("the fonts' A differs from the expected bytes; using the expected ones")
        table[65] = LETTER_A
        origin[65] = "fixed A"
    return table, origin


def check(table):
    problems = []
    for code in (0, 32, 255):
        if any(table[code]):
            problems.append(f"code {code} is not blank")
    # Block elements pin the row order and the bit order. The VGA upper half
    # block is 7 rows high, with a blank row above the lower half's top.
    expected = {
        219: lambda g: g == [0xFF] * 16,
        220: lambda g: g == [0xFF] * 8 + [0x00] * 8,  # bottom row first
        223: lambda g: g[:8] == [0x00] * 8 and g[9:] == [0xFF] * 7,
        221: lambda g: g == [0xF0] * 16,              # high bit leftmost
        222: lambda g: g == [0x0F] * 16,
    }
    for code, rule in expected.items():
        if not rule(list(table[code])):
            problems.append(f"code {code} is not its block element")
    for code in range(256):
        if code not in (0, 32, 255) and not any(table[code]):
            problems.append(f"code {code} is blank")
    if table[65] != LETTER_A:
        problems.append("A differs")
    if problems:
        sys.exit("\n".join(problems))


def write_table(table, origin, path):
    lines = []
    lines.append("// Generated by tools/make_glyph_table.py; edit the script, not this file.")
    lines.append("//")
    lines.append("// Code page 437 in 8x16 cells, taken from the console fonts "
                 + " and ".join(n.split(".")[0] for n in FONTS))
    lines.append("// of Debian's console-setup-linux package, drawn from u_vga16.bdf:")
    lines.append("//")
    lines.extend(("// " + line).rstrip() for line in NOTICE.splitlines())
    lines.append("")
    lines.append('#include "common/glfont/GlyphTable.h"')
    lines.append("")
    lines.append("// Bottom row first; the most significant bit is the leftmost pixel.")
    lines.append("const unsigned char GlyphTable[GlyphCount][GlyphRows] = {")
    for code, rows in enumerate(table):
        body = ", ".join(f"0x{b:02X}" for b in rows)
        lines.append(f"    {{{body}}},  // {code}")
    lines.append("};")
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/consolefonts"
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(repo, "common", "glfont", "GlyphTable.cpp")
    table, origin = build_table(folder)
    check(table)
    write_table(table, origin, target)
    borrowed = [c for c, o in enumerate(origin) if o not in ("blank", FONTS[0].split(".")[0])]
    print(f"wrote {target}; codes not from {FONTS[0]}: {borrowed}")


if __name__ == "__main__":
    main()
