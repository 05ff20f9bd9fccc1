#!/usr/bin/env python3
"""Writes the PCX test fixtures of this folder.

tiny/: a few pixels each, byte by byte, one file per kind and per fault.
outside/: pictures written by tools we did not write (ImageMagick's convert
and netpbm's ppmtopcx), with the same picture as a 24-bit BMP beside them.
Run from anywhere: python3 tests/data/pcx/make_fixtures.py
"""

import os
import shutil
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def header(bpp, planes, width, height, bpl, palette=b"", encoding=1, version=5, origin=(0, 0)):
    x0, y0 = origin
    h = bytearray(128)
    h[0] = 0x0A
    h[1] = version
    h[2] = encoding
    h[3] = bpp
    struct.pack_into("<4H", h, 4, x0, y0, x0 + width - 1, y0 + height - 1)
    struct.pack_into("<2H", h, 12, 72, 72)
    h[16:16 + len(palette)] = palette
    h[65] = planes
    struct.pack_into("<H", h, 66, bpl)
    struct.pack_into("<H", h, 68, 1)
    return h


def rle(data):
    """Encodes one scan line the usual way: runs of up to 63, and a lone byte
    of 0xC0 or more as a run of one."""
    out = bytearray()
    i = 0
    while i < len(data):
        run = 1
        while i + run < len(data) and data[i + run] == data[i] and run < 63:
            run += 1
        if run > 1 or data[i] >= 0xC0:
            out += bytes([0xC0 | run, data[i]])
        else:
            out.append(data[i])
        i += run
    return out


def encode_lines(lines):
    return b"".join(rle(line) for line in lines)


def planar_lines(rows, planes, bpl):
    """Colour indices to planes of 1 bit, plane 0 holding bit 0."""
    lines = []
    for row in rows:
        for p in range(planes):
            line = bytearray(bpl)
            for x, index in enumerate(row):
                if index >> p & 1:
                    line[x // 8] |= 0x80 >> (x % 8)
            lines.append(bytes(line))
    return lines


def write(name, data):
    path = os.path.join(HERE, "tiny", name)
    with open(path, "wb") as f:
        f.write(data)


# Header palette of the 16-colour fixtures: entry i is (17 i, 255 - 17 i, 8 i).
EGA = bytes(v for i in range(16) for v in (17 * i, 255 - 17 * i, 8 * i))
# Trailing palette of the 256-colour fixtures: entry i is (i, 255 - i, 7 i mod 256).
VGA = bytes([0x0C]) + bytes(v for i in range(256) for v in (i, 255 - i, (7 * i) % 256))


def tiny():
    os.makedirs(os.path.join(HERE, "tiny"), exist_ok=True)
    # 1 bit, 11 pixels wide (odd), blank header palette: black and white.
    mono_rows = [[1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1], [0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1]]
    mono = header(1, 1, 11, 2, 2) + encode_lines(planar_lines(mono_rows, 1, 2))
    write("mono_11x2.pcx", mono)
    # 1 bit with its two colours in the header: navy and yellow.
    write("mono_palette_8x1.pcx",
          header(1, 1, 8, 1, 2, bytes([0, 0, 128, 255, 255, 0])) + encode_lines([bytes([0x0F, 0])]))
    # 16 colours in 4 planes, 5 wide, lines padded to 2 bytes.
    ega_rows = [[0, 1, 2, 3, 15], [8, 4, 12, 5, 10]]
    ega = header(1, 4, 5, 2, 2, EGA) + encode_lines(planar_lines(ega_rows, 4, 2))
    write("ega_5x2.pcx", ega)
    # 4 colours packed 2 bits a pixel, 5 wide (a line of 2 bytes, the last
    # holding one pixel), colours from the header; then the same kind with a
    # blank header palette, which netpbm shows as black, white, green, cyan.
    write("packed2_5x2.pcx", header(2, 1, 5, 2, 2, EGA) + encode_lines([bytes([0x1B, 0x80]), bytes([0xE4, 0x40])]))
    write("two_bits.pcx", header(2, 1, 4, 1, 2) + bytes([0x1B, 0x00]))
    # 16 colours packed 4 bits a pixel, 3 wide.
    write("packed4_3x1.pcx", header(4, 1, 3, 1, 2, EGA) + encode_lines([bytes([0x1E, 0x30])]))
    # 256 colours, 3 wide, lines padded to 4 bytes; palette at the end.
    vga = header(8, 1, 3, 2, 4) + encode_lines([bytes([0, 200, 255, 0]), bytes([7, 7, 7, 0])]) + VGA
    write("vga_3x2.pcx", vga)
    # 24 bits as 3 planes, 3 wide, padded to 4; the picture starts at (10, 20).
    rgb_rows = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)], [(1, 2, 3), (200, 201, 202), (255, 255, 255)]]
    lines = []
    for row in rgb_rows:
        for c in range(3):
            lines.append(bytes([px[c] for px in row] + [0]))
    write("rgb_3x2.pcx", header(8, 3, 3, 2, 4, origin=(10, 20)) + encode_lines(lines))
    # RGB and alpha planes.
    write("rgba_2x1.pcx", header(8, 4, 2, 1, 2) + encode_lines([b"\x0a\x28", b"\x14\x32", b"\x1e\x3c", b"\x80\xff"]))
    # One run carried across three scan lines of 1 byte: 0xF0 three times;
    # then a run of none and a run of 40 that covers a 40-pixel line.
    write("run_across_lines_8x3.pcx", header(1, 1, 8, 3, 1) + bytes([0xC3, 0xF0]))
    write("long_run_40x1.pcx", header(8, 1, 40, 1, 40) + bytes([0xC0, 0x09, 0xE8, 0xC8]) + VGA)
    # Not run-length encoded: 0xF0 is a pixel byte, not a run.
    write("plain_8x2.pcx", header(1, 1, 8, 2, 1, encoding=0) + bytes([0xF0, 0x0F]))

    # Faults.
    write("truncated.pcx", ega[:-3])
    write("header_only.pcx", ega[:60])
    write("zero_width.pcx", header(1, 1, 0, 2, 2, origin=(5, 0)) + bytes(8))
    write("absurd_size.pcx", header(8, 3, 65535, 65535, 65535) + bytes([0xFF, 0x00]) * 64)
    # 4000 x 4000 in 1 bit would fit the caps, but 64 bytes cannot hold it.
    write("large_but_short.pcx", header(1, 1, 4000, 4000, 500) + bytes([0xFF, 0x00]) * 32)
    # 256 colours without the palette marker at the end.
    no_palette = bytearray(vga)
    no_palette[-769] = 0
    write("palette_missing.pcx", bytes(no_palette))
    write("palette_cut.pcx", vga[:-100])
    # Run of 5 bytes where one is left to decode.
    write("run_past_end.pcx", header(1, 1, 8, 1, 1) + bytes([0xC5, 0xF0]))
    # A run marker as the last byte, without its value.
    write("run_without_value.pcx", header(1, 1, 8, 2, 1) + bytes([0x0F, 0xC1]))
    # Scan lines shorter than the width needs.
    write("short_lines.pcx", header(1, 1, 20, 1, 2) + bytes([0x00, 0x00, 0x00]))
    write("two_bits_three_planes.pcx", header(2, 3, 4, 1, 1) + bytes([0x1B, 0x1B, 0x1B]))
    write("bad_encoding.pcx", header(1, 1, 8, 1, 1, encoding=7) + bytes([0x0F]))
    write("not_pcx.bmp", b"BM" + bytes(60))
    write("empty.pcx", b"")


def run(*args, **kwargs):
    subprocess.run(args, check=True, **kwargs)


def outside():
    if not shutil.which("convert") or not shutil.which("ppmtopcx"):
        print("convert or ppmtopcx missing: outside/ left as it is")
        return
    out = os.path.join(HERE, "outside")
    os.makedirs(out, exist_ok=True)
    strip = os.path.join(ROOT, "resources", "pictures", "quibbets.png")
    with tempfile.TemporaryDirectory() as tmp:
        def t(name):
            return os.path.join(tmp, name)

        def o(name):
            return os.path.join(out, name)

        # Few colours: a corner of our strip, 47 wide (odd).
        run("convert", strip, "-crop", "47x61+70+50", "+repage", t("few.png"))
        # Many colours: four corners blended.
        run("convert", "-size", "47x61", "xc:", "-sparse-color", "Bilinear",
            "0,0 red 46,0 lime 0,60 blue 46,60 white", "-depth", "8", t("many.png"))
        run("convert", t("many.png"), "+dither", "-colors", "200", t("many200.png"))
        run("convert", t("few.png"), "+dither", "-colors", "4", t("four.png"))
        for source in ("few", "four", "many", "many200"):
            run("convert", t(source + ".png"), "-type", "TrueColor", "BMP3:" + o(source + ".bmp"))
            run("convert", t(source + ".png"), "-type", "TrueColor", t(source + ".ppm"))
        run("convert", t("few.png"), "-monochrome", "BMP3:" + o("mono.bmp"))

        # From the 1-bit BMP, as convert writes 1 bit only for a picture read as two colours.
        run("convert", o("mono.bmp"), o("im_mono.pcx"))
        run("convert", o("mono.bmp"), t("mono.pbm"))
        with open(t("mono.pbm"), "rb") as src, open(o("pm_mono.pcx"), "wb") as dst:
            run("ppmtopcx", stdin=src, stdout=dst)
        run("convert", t("few.png"), o("im_8bit_few.pcx"))
        run("convert", t("many200.png"), o("im_8bit_many200.pcx"))
        run("convert", t("many.png"), o("im_24bit_many.pcx"))
        for name, options, source in (("pm_planes_few.pcx", [], "few"),
                                      ("pm_packed_few.pcx", ["-packed"], "few"),
                                      ("pm_packed_four.pcx", ["-packed"], "four"),
                                      ("pm_8bit_many200.pcx", ["-8bit"], "many200"),
                                      ("pm_24bit_many.pcx", ["-24bit"], "many")):
            with open(t(source + ".ppm"), "rb") as src, open(o(name), "wb") as dst:
                run("ppmtopcx", *options, stdin=src, stdout=dst)

        # The built-in strip in 16 colours as 4 planes and as a 4-bit BMP, for the benchmark.
        bench = os.path.join(ROOT, "bench", "data")
        os.makedirs(bench, exist_ok=True)
        run("convert", strip, "-type", "Palette", "BMP3:" + os.path.join(bench, "quibbets16.bmp"))
        run("convert", strip, "-type", "TrueColor", t("strip.ppm"))
        with open(t("strip.ppm"), "rb") as src, open(os.path.join(bench, "quibbets16.pcx"), "wb") as dst:
            run("ppmtopcx", stdin=src, stdout=dst)


if __name__ == "__main__":
    tiny()
    outside()
