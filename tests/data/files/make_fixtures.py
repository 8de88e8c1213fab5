#!/usr/bin/env python3
"""Writes the drawing-file fixtures of the files tests, field by field.

A record is 86 bytes of numbers, little-endian and unpadded:
  X1 Y1 X2 Y2 X3 Y3 X4 Y4 X5 Y5 S1 S2 S3   13 x float32   offsets 0..51
  D1 D2 D3                                   3 x float64    offsets 52..75
  Color                                      int32          offset 76
  Layer Style Type                           3 x int16      offsets 80, 82, 84
then Text, Font and (in .vx9 only) Tag, each an int16 byte count and that many
Windows-1252 bytes. Run from this folder: python3 make_fixtures.py
"""
import struct

UNREAD = struct.unpack('<f', bytes.fromhex('8e03d9c7'))[0]  # bits C7D9038E


def text(s):
    b = s.encode('cp1252')
    return struct.pack('<h', len(b)) + b


def record(x=(0,) * 10, s=(0, 0, 0), d=(0, 0, 0), color=0xFF, layer=0, style=0, kind=1,
           txt='', font='', tag='', old=False):
    out = struct.pack('<10f', *x) + struct.pack('<3f', *s) + struct.pack('<3d', *d)
    out += struct.pack('<i', color) + struct.pack('<3h', layer, style, kind)
    assert len(out) == 86
    out += text(txt) + text(font)
    if not old:
        out += text(tag)
    return out


def header(count, old=False, **kw):
    # X1 text size 60, Y1 arrow size 30, X2 arrow style 2, Y2 justify 2 (centre),
    # X3 tolerance 1/32 inch, X4 angle display 1, Y4 the record count.
    values = dict(x=(60, 30, 2, 2, 0.03125, 0, 1, count, 0, 0), color=0xFF, layer=2, style=1,
                  kind=24, txt='mm', font='Arial', tag='Italic')
    values.update(kw)
    return record(old=old, **values)


def line(x1, y1, x2, y2, **kw):
    values = dict(x=(x1, y1, x2, y2, 0, 0, 0, 0, 0, 0), color=0xFF00, layer=3, kind=1)
    values.update(kw)
    return record(**values)


def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)


# The header record alone: 92 + "us" 2 + "Garamond" 8 + "Regular" 7 = 109 bytes.
write('header_only.vx9', record(x=(48, 48, 1, 0, 0.125, 0, 0, 1, 0, 0), color=0xFFFF00, layer=1,
                                style=0, kind=24, txt='us', font='Garamond', tag='Regular'))

# Header (count 4) and three records: a line carrying a hatch marker in its text, a text of
# angle 30.128 with a Windows-1252 e-acute and no tag, and a layer-name record for layer 20
# (X1 = 22) named "Walls".
small = header(4)
small += line(0, 0, 120, 60, txt='Beginhatch')
small += record(x=(10, 20, 12, 0, 0, 0, 0, 0, 0, 0), d=(30.128, 0, 0), color=0xFFFFFF, layer=5,
                kind=6, txt='H\u00e9', font='Arial')
small += record(x=(22, 0, 0, 0, 0, 0, 0, 0, 0, 0), color=0, layer=0, kind=25, txt='Walls')
write('small.vx9', small)

# The same file followed by 50 bytes of a record that never ends.
write('cut_short.vx9', small + line(1, 2, 3, 4)[:50])

# Header count 5 and six lines: only records 0 to 4 belong to the drawing.
bounded = header(5)
for i in range(6):
    bounded += line(i * 10, 0, i * 10, 100)
write('bounded.vx9', bounded)

# Records that cannot be drawn: a grey line (&H808080), a line whose X1 holds the unread
# mark, a circle whose radius holds it, a line whose S3 holds it (drawable), and a white
# line stored as &HE0E0E0.
aside = header(6)
aside += line(0, 0, 10, 10, color=0x808080)
aside += line(UNREAD, 0, 10, 10)
aside += record(x=(50, 50, 0, 0, 0, 0, 0, 0, 0, 0), s=(0, 0, UNREAD), color=0xFF, kind=2)
aside += line(0, 0, 20, 20, s=(0, 0, UNREAD))
aside += line(0, 0, 30, 30, color=0xE0E0E0)
write('set_aside.vx9', aside)

# An old drawing (.vxd, no Tag): header, a line stored &HE0E0E0, a circle whose radius
# holds the unread mark, and a text whose text is exactly "Hatch" at angle 12.346.
old = header(1, old=True)
old += line(100, 200, 300, 400, color=0xE0E0E0, old=True)
old += record(x=(50, 50, 0, 0, 0, 0, 0, 0, 0, 0), s=(0, 0, UNREAD), color=0xFF, kind=2, old=True)
old += record(x=(10, 20, 12, 0, 0, 0, 0, 0, 0, 0), d=(12.346, 0, 0), color=0xFF, kind=6,
              txt='Hatch', font='Arial', old=True)
write('old.vxd', old)

# Two hundred arcs of radius 1e7 whose stored points lie within a few hundred units: the
# fitted view stays small while each arc runs the long way round its huge circle. Drawing
# such a file must cost no more than drawing what can be seen of it.
import math
hostile = header(201)
for i in range(200):
    r = 1e7
    cx, cy = i * 2.0, r + i * 0.5
    start, end = math.pi / 2 + 1e-5, math.pi / 2 - 1e-5
    px = lambda a: cx + r * math.cos(a)
    py = lambda a: cy - r * math.sin(a)
    hostile += record(x=(cx, cy, px(start), py(start), cx, py(math.pi / 2), px(end), py(end), 0, 0),
                      s=(0, 0, r), d=(start, end, 0), color=0xFF00, layer=0, kind=3)
write('huge_arcs.vx9', hostile)
