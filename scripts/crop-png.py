#!/usr/bin/env python3
"""Crops a rendered drawing to what is drawn on it and shrinks it, as a small grey-scale PNG.

Usage: scripts/crop-png.py IN.png OUT.png [--width N] [--margin PIXELS]

Reads an 8-bit, non-interlaced PNG (grey, grey and alpha, RGB or RGBA, as the renderer writes
them), keeps the box of the pixels that are not white (plus the margin), scales it down by whole
steps so that it is at most --width pixels wide (default 900), averaging each step's square, and
writes it as an 8-bit grey PNG. The standard library is all it needs.
"""
import argparse
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # colour type -> samples per pixel


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise ValueError(f"{path}: only 8-bit non-interlaced PNGs are read")
    n = CHANNELS[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = width * n
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - n] if i >= n else 0
            up = previous[i]
            corner = previous[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(grey(line, n))
        previous = line
    return width, height, rows


def grey(line, n):
    """One row as grey values, transparency taken as white."""
    if n == 1:
        return list(line)
    out = []
    for i in range(0, len(line), n):
        if n == 2:
            g, a = line[i], line[i + 1]
        else:
            g = (line[i] * 299 + line[i + 1] * 587 + line[i + 2] * 114) // 1000
            a = line[i + 3] if n == 4 else 255
        out.append((g * a + 255 * (255 - a)) // 255)
    return out


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--width", type=int, default=900)
    parser.add_argument("--margin", type=int, default=12)
    args = parser.parse_args()
    try:
        width, height, rows = read_png(args.source)
    except (OSError, ValueError) as e:
        print(f"crop-png: {e}", file=sys.stderr)
        return 2
    drawn_rows = [y for y in range(height) if min(rows[y]) < 250]
    drawn_cols = [x for x in range(width) if any(rows[y][x] < 250 for y in drawn_rows)]
    if not drawn_rows:
        print(f"crop-png: {args.source}: nothing drawn", file=sys.stderr)
        return 2
    top = max(drawn_rows[0] - args.margin, 0)
    bottom = min(drawn_rows[-1] + args.margin + 1, height)
    left = max(drawn_cols[0] - args.margin, 0)
    right = min(drawn_cols[-1] + args.margin + 1, width)
    step = max(1, -(-(right - left) // args.width))
    out = []
    for y in range(top, bottom - step + 1, step):
        row = []
        for x in range(left, right - step + 1, step):
            total = sum(rows[y + j][x + i] for j in range(step) for i in range(step))
            row.append(total // (step * step))
        out.append(row)
    write_png(args.target, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
