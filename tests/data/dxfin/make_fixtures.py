#!/usr/bin/python3
"""Writes the DXF fixtures of the import tests with ezdxf (Debian's python3-ezdxf).

Run it with Debian's python, where that package lives:  /usr/bin/python3 make_fixtures.py
The files are kept in the repository; the tests read them and never run this script.
"""
import math
import os
import re

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, name):
    # Fixed handles and header values would be nicer; ezdxf writes the same file for the
    # same input, which is enough to keep the fixtures stable.
    doc.saveas(os.path.join(HERE, name))


def save_utf8(doc, name):
    """A file of a release before 2007 written in UTF-8, as some programs write one: ezdxf
    would name the code page ANSI_1252 in it, which a reader takes at its word, so the
    variable is left out (a file that names no code page is read as UTF-8 where it is)."""
    path = os.path.join(HERE, name)
    doc.saveas(path, encoding="utf-8")
    with open(path, "rb") as f:
        data = f.read()
    data = re.sub(rb"  9\r?\n\$DWGCODEPAGE\r?\n  3\r?\n[^\r\n]*\r?\n", b"", data, count=1)
    with open(path, "wb") as f:
        f.write(data)


def basic():
    doc = ezdxf.new("R12")
    doc.layers.new("WALLS", dxfattribs={"color": 1, "linetype": "DASHED"})
    doc.layers.new("DOORS", dxfattribs={"color": 4, "linetype": "CENTER"})
    msp = doc.modelspace()
    msp.add_line((1, 2), (3, 4), dxfattribs={"layer": "WALLS", "color": 4, "linetype": "DASHED"})
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "DOORS", "color": 8})
    msp.add_circle((5, 5), 2, dxfattribs={"layer": "DOORS", "color": 3, "linetype": "CENTER"})
    msp.add_arc((0, 0), 1, 0, 90, dxfattribs={"layer": "WALLS", "color": 5})
    msp.add_arc((10, 10), 2, 270, 90, dxfattribs={"layer": "Walls", "color": 6})
    msp.add_text("Left text", dxfattribs={"layer": "0", "height": 0.5, "insert": (1, 1), "color": 7})
    msp.add_text("Centred", dxfattribs={"height": 0.25}).set_placement((4, 4), align=ezdxf.enums.TextEntityAlignment.CENTER)
    msp.add_text("Right", dxfattribs={"height": 0.25}).set_placement((8, 4), align=ezdxf.enums.TextEntityAlignment.RIGHT)
    msp.add_text("%%UUnderlined", dxfattribs={"height": 0.25, "insert": (1, 6), "rotation": 90})
    msp.add_line((2, 2), (6, 2), dxfattribs={"layer": "NEWLAYER", "color": 2})  # a layer the table lacks
    save(doc, "basic.dxf")


def polylines():
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    # Open, with a bulge of 1 (a half circle) on the first segment.
    msp.add_polyline2d([(0, 0, 0, 0, 1), (2, 0, 0, 0, 0), (2, 2, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "PL", "color": 4})
    # Closed square with a negative bulge on its last (closing) vertex.
    msp.add_polyline2d([(10, 0, 0, 0, 0), (12, 0, 0, 0, 0), (12, 2, 0, 0, 0), (10, 2, 0, 0, -0.5)],
                       format="xyseb", close=True, dxfattribs={"layer": "PL", "color": 2, "linetype": "DASHED"})
    # A tiny bulge: a flat arc that stays a line.
    msp.add_polyline2d([(20, 0, 0, 0, 0.0001), (22, 0, 0, 0, 0)], format="xyseb", dxfattribs={"layer": "PL"})
    save(doc, "polylines.dxf")


def blocks():
    doc = ezdxf.new("R12")
    inner = doc.blocks.new("INNER", base_point=(1, 2))
    inner.add_line((1, 2), (3, 2), dxfattribs={"color": 4})
    outer = doc.blocks.new("OUTER")
    outer.add_circle((0, 0), 1, dxfattribs={"color": 3})
    outer.add_blockref("INNER", (5, 0))
    outer.add_text("label", dxfattribs={"height": 0.25, "insert": (0, -2)})
    msp = doc.modelspace()
    msp.add_blockref("INNER", (10, 20))
    msp.add_blockref("INNER", (10, 20), dxfattribs={"rotation": 90})
    msp.add_blockref("INNER", (10, 20), dxfattribs={"xscale": 2, "yscale": 2})
    msp.add_blockref("OUTER", (100, 100))
    msp.add_line((0, 0), (1, 1), dxfattribs={"color": 1})
    save(doc, "blocks.dxf")


def dimensions():
    doc = ezdxf.new("R12", setup=True)
    msp = doc.modelspace()
    msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0)).render()
    msp.add_linear_dim(base=(13, 0), p1=(10, 0), p2=(10, 5), angle=90).render()
    msp.add_aligned_dim(p1=(0, 10), p2=(6, 18), distance=2).render()
    msp.add_circle((30, 0), 4)
    msp.add_radius_dim(center=(30, 0), radius=4, angle=45).render()
    msp.add_diameter_dim(center=(30, 0), radius=4, angle=135).render()
    msp.add_angular_dim_2l(base=(45, 5), line1=((40, 0), (50, 0)), line2=((40, 0), (48, 6))).render()
    msp.add_angular_dim_3p(base=(45, -6), center=(40, -10), p1=(50, -10), p2=(40, 0)).render()
    msp.add_ordinate_x_dim(feature_location=(60, 5), offset=(2, 3), origin=(55, 0)).render()
    save(doc, "dimensions.dxf")


def later_release():
    doc = ezdxf.new("R2018")
    doc.header["$INSUNITS"] = 4  # millimetres
    doc.layers.new("MM", dxfattribs={"color": 2})
    msp = doc.modelspace()
    msp.add_line((0, 0), (254, 0), dxfattribs={"layer": "MM", "color": 4})
    msp.add_circle((127, 127), 25.4, dxfattribs={"layer": "MM"})
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 10)])
    msp.add_mtext("not read", dxfattribs={"insert": (0, 50)})
    msp.add_ellipse((0, 0), major_axis=(50.8, 0), ratio=0.5)
    msp.add_text("read", dxfattribs={"height": 2.54, "insert": (0, 25.4)})
    msp.add_linear_dim(base=(0, 30), p1=(0, 0), p2=(254, 0)).render()
    save(doc, "later_release.dxf")


def door(doc):
    """A door: its leaf, its swing and its label, drawn from the hinge at the block's base."""
    blk = doc.blocks.new("DOOR")
    blk.add_line((0, 0), (1, 0), dxfattribs={"layer": "DOORS"})
    blk.add_arc((0, 0), 1, 0, 90, dxfattribs={"layer": "DOORS", "color": 4})
    blk.add_text("D", dxfattribs={"height": 0.2, "insert": (0.1, 0.1), "layer": "DOORS"})
    return blk


def others_r12():
    """Release 12 as other programs write it: points, mirrored blocks, centred and right-aligned
    texts whose two points coincide, dimensions of every kind, and entities the drawing cannot
    hold (SOLID, 3DFACE, TRACE)."""
    doc = ezdxf.new("R12", setup=True)
    door(doc)
    msp = doc.modelspace()
    msp.add_point((3, 4), dxfattribs={"layer": "PTS"})
    msp.add_blockref("DOOR", (50, 0))
    msp.add_blockref("DOOR", (60, 0), dxfattribs={"xscale": -1})
    msp.add_blockref("DOOR", (70, 0), dxfattribs={"yscale": -1})
    msp.add_text("Middle", dxfattribs={"height": 0.5, "rotation": 30}).set_placement(
        (5, 20), align=ezdxf.enums.TextEntityAlignment.CENTER)
    msp.add_text("End", dxfattribs={"height": 0.5}).set_placement(
        (5, 25), align=ezdxf.enums.TextEntityAlignment.RIGHT)
    msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0)).render()
    # Vertical, its text horizontal.
    msp.add_linear_dim(base=(15, 0), p1=(12, 0), p2=(12, 5), angle=90,
                       override={"dimtih": 1}).render()
    msp.add_circle((30, 0), 4)
    msp.add_radius_dim(center=(30, 0), radius=4, angle=45).render()
    msp.add_diameter_dim(center=(30, 0), radius=4, angle=135).render()
    msp.add_solid([(0, -10), (1, -10), (0, -11), (1, -11)])
    msp.add_3dface([(0, -12, 0), (1, -12, 0), (1, -13, 0)])
    msp.add_trace([(2, -10), (3, -10), (2, -11), (3, -11)])
    save(doc, "others_r12.dxf")


def others(version, name):
    """A later release: light-weight polylines, multi-line texts, points, elliptical arcs,
    mirrored blocks, dimensions whose texts are multi-line texts, and entities the drawing
    cannot hold (SPLINE, HATCH, and in 2010 IMAGE and 3DSOLID)."""
    doc = ezdxf.new(version, setup=True)
    doc.header["$INSUNITS"] = 1  # inches
    doc.header["$MEASUREMENT"] = 0
    door(doc)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (4, 0, 0, 0, 1), (4, 2, 0, 0, 0), (0, 2, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"layer": "OUTLINE", "const_width": 0.1})
    msp.add_mtext("First line\\PSecond {\\fArial|b1;bold} \\Lunder\\l",
                  dxfattribs={"insert": (10, 10), "char_height": 0.5, "attachment_point": 1,
                              "layer": "NOTES"})
    msp.add_mtext("Centre", dxfattribs={"insert": (20, 10), "char_height": 1, "attachment_point": 5,
                                        "rotation": 90, "layer": "NOTES"})
    msp.add_mtext("50\\U+00B0 \\S1/2; in", dxfattribs={"insert": (20, 20), "char_height": 0.5,
                                                       "attachment_point": 9, "layer": "NOTES"})
    msp.add_point((3, 4), dxfattribs={"layer": "PTS"})
    msp.add_ellipse((30, 0), major_axis=(4, 0), ratio=0.5, start_param=0, end_param=math.pi / 2,
                    dxfattribs={"layer": "ELL", "color": 4, "linetype": "DASHED"})
    msp.add_ellipse((40, 0), major_axis=(2, 0), ratio=0.5, dxfattribs={"layer": "ELL"})
    msp.add_blockref("DOOR", (50, 0))
    msp.add_blockref("DOOR", (60, 0), dxfattribs={"xscale": -1})
    msp.add_text("Middle", dxfattribs={"height": 0.5, "rotation": 30}).set_placement(
        (5, 20), align=ezdxf.enums.TextEntityAlignment.CENTER)
    msp.add_linear_dim(base=(0, -3), p1=(0, -5), p2=(10, -5)).render()
    msp.add_linear_dim(base=(15, -5), p1=(12, -5), p2=(12, 0), angle=90,
                       override={"dimtih": 1}).render()
    msp.add_circle((30, -10), 4)
    msp.add_radius_dim(center=(30, -10), radius=4, angle=45).render()
    msp.add_diameter_dim(center=(30, -10), radius=4, angle=135).render()
    msp.add_spline([(0, -20), (2, -18), (4, -20), (6, -18)])
    hatch = msp.add_hatch(color=3)
    hatch.paths.add_polyline_path([(0, -30), (2, -30), (2, -32)], is_closed=True)
    if version == "R2010":
        image_def = doc.add_image_def(filename="plan.png", size_in_pixel=(64, 64))
        msp.add_image(image_def, insert=(0, -40), size_in_units=(2, 2))
        msp.add_3dsolid()
    save(doc, name)


def inches(doc):
    doc.header["$INSUNITS"] = 1
    doc.header["$MEASUREMENT"] = 0


BELOW = (0, 0, -1)  # the extrusion of geometry seen from below (mirrored)


def mirrored():
    """Mirrored geometry as other programs store it, with the extrusion (0, 0, -1): the
    coordinates of ARC, CIRCLE, TEXT, LWPOLYLINE, 2-D POLYLINE and INSERT in the mirrored
    plane, an ELLIPSE's sweep about the extrusion; and entities in tilted planes."""
    doc = ezdxf.new("R2000")
    inches(doc)
    blk = doc.blocks.new("MARK")
    blk.add_line((0, 0), (2, 0))
    blk.add_line((0, 0), (0, 1))
    tilted = doc.blocks.new("TILTED")
    tilted.add_circle((0, 0), 1, dxfattribs={"extrusion": (0, 1, 0)})
    tilted.add_line((0, 0), (1, 1))
    msp = doc.modelspace()
    msp.add_arc((200, 0), 10, 30, 120, dxfattribs={"layer": "ARC", "extrusion": BELOW})
    msp.add_circle((50, 5), 3, dxfattribs={"layer": "CIRCLE", "extrusion": BELOW})
    msp.add_text("Left", dxfattribs={"layer": "TEXT", "height": 2, "insert": (10, 20), "extrusion": BELOW})
    msp.add_text("Turned", dxfattribs={"layer": "TEXT", "height": 2, "insert": (10, 30), "rotation": 30,
                                        "extrusion": BELOW})
    msp.add_text("Centre", dxfattribs={"layer": "TEXT", "height": 2, "extrusion": BELOW}).set_placement(
        (10, 40), align=ezdxf.enums.TextEntityAlignment.CENTER)
    msp.add_lwpolyline([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0), (10, 5, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "LWPOLY", "extrusion": BELOW})
    msp.add_polyline2d([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0), (10, 5, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "POLY", "extrusion": BELOW})
    msp.add_blockref("MARK", (100, 50), dxfattribs={"layer": "INSERT", "rotation": 30, "extrusion": BELOW})
    msp.add_ellipse((0, -50), major_axis=(4, 0), ratio=0.5, start_param=0, end_param=math.pi / 2,
                    dxfattribs={"layer": "ELLIPSE", "extrusion": BELOW})
    # Tilted out of the drawing's plane: left out, and counted.
    msp.add_arc((0, 0), 1, 0, 90, dxfattribs={"layer": "TILT", "extrusion": (1, 0, 0)})
    msp.add_circle((0, 0), 1, dxfattribs={"layer": "TILT", "extrusion": (0, 0.6, 0.8)})
    msp.add_text("Up", dxfattribs={"layer": "TILT", "extrusion": (0, 1, 0)})
    msp.add_blockref("TILTED", (0, 0))
    msp.add_blockref("TILTED", (5, 0))
    save(doc, "mirrored.dxf")


def uneven():
    """A block of a circle, an arc, a line and texts inserted at uneven scales, turned, and
    inside a block inserted at an even scale; and at even scales for comparison."""
    doc = ezdxf.new("R12")
    shapes = doc.blocks.new("SHAPES")
    shapes.add_circle((0, 0), 5)
    shapes.add_arc((0, 0), 10, 0, 90)
    shapes.add_line((1, 1), (3, 2))
    shapes.add_text("Label", dxfattribs={"height": 1, "insert": (0, -4)})
    shapes.add_text("Up", dxfattribs={"height": 1, "insert": (-4, 0), "rotation": 90})
    outer = doc.blocks.new("OUTER")
    outer.add_blockref("SHAPES", (0, 0), dxfattribs={"xscale": 2, "yscale": 0.5})
    msp = doc.modelspace()
    msp.add_blockref("SHAPES", (100, 0), dxfattribs={"xscale": 2, "yscale": 0.5, "layer": "PLAIN"})
    msp.add_blockref("SHAPES", (200, 0), dxfattribs={"xscale": 2, "yscale": 0.5, "rotation": 90,
                                                       "layer": "TURNED"})
    msp.add_blockref("OUTER", (300, 0), dxfattribs={"xscale": 3, "yscale": 3, "layer": "NESTED"})
    msp.add_blockref("SHAPES", (400, 0), dxfattribs={"xscale": -2, "yscale": 0.5, "layer": "MIRROR"})
    msp.add_blockref("SHAPES", (500, 0), dxfattribs={"xscale": 2, "yscale": 2, "layer": "EVEN"})
    save(doc, "uneven.dxf")


def special():
    """Special character codes in texts, multi-line texts and dimension texts."""
    doc = ezdxf.new("R2000", setup=True)
    inches(doc)
    msp = doc.modelspace()
    for k, text in enumerate(["%%c2400", "45%%d", "%%p0.5", "%%065%%066", "100%%%", "%%C %%D %%P",
                              "50%", "%%x stays", "%%U%%c underlined"]):
        msp.add_text(text, dxfattribs={"height": 1, "insert": (0, -2 * k), "layer": "TEXT"})
    msp.add_mtext("%%c12\P%%d and %%p", dxfattribs={"insert": (20, 0), "char_height": 1, "layer": "MTEXT"})
    msp.add_circle((40, 0), 1200)
    msp.add_diameter_dim(center=(40, 0), radius=1200, angle=45, dxfattribs={"layer": "DIM"}).render()
    save(doc, "special.dxf")


LOREM = ("The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly "
         "and a wizard's job is to vex chumps quickly in fog")


def wrapped():
    """Multi-line texts with a reference width (wrapped at it) and without one."""
    doc = ezdxf.new("R2000")
    inches(doc)
    msp = doc.modelspace()
    msp.add_mtext(LOREM, dxfattribs={"insert": (0, 0), "char_height": 1, "width": 20, "layer": "WIDE20"})
    msp.add_mtext("Short\P" + LOREM, dxfattribs={"insert": (0, -50), "char_height": 2, "width": 60,
                                                  "attachment_point": 7, "layer": "BOTTOM"})
    msp.add_mtext(LOREM, dxfattribs={"insert": (0, -100), "char_height": 1, "layer": "NOWIDTH"})
    msp.add_mtext("Unbreakable_long_word_without_blanks", dxfattribs={"insert": (0, -150), "char_height": 1,
                                                                      "width": 5, "layer": "ONEWORD"})
    save(doc, "wrapped.dxf")


def attributes(version, name):
    """A title block: an insertion whose attributes are visible, centred, turned, or
    invisible (flag 1)."""
    doc = ezdxf.new(version)
    if version != "R12":
        inches(doc)
    blk = doc.blocks.new("TITLE")
    blk.add_line((0, 0), (20, 0))
    blk.add_attdef("NAME", (1, 1), dxfattribs={"height": 1})
    msp = doc.modelspace()
    ref = msp.add_blockref("TITLE", (100, 50), dxfattribs={"xscale": 2, "yscale": 2})
    ref.add_attrib("NAME", "Ground floor", (102, 52), dxfattribs={"height": 2, "layer": "ATTR"})
    ref.add_attrib("SCALE", "1:50", dxfattribs={"height": 1.5, "rotation": 90, "layer": "ATTR"}).set_placement(
        (130, 60), align=ezdxf.enums.TextEntityAlignment.CENTER)
    ref.add_attrib("DIAM", "%%c20", (102, 56), dxfattribs={"height": 1, "layer": "ATTR"})
    ref.add_attrib("SECRET", "hidden", (102, 58), dxfattribs={"height": 1, "flags": 1, "layer": "ATTR"})
    save(doc, name)


def long_texts(version, name):
    """Texts longer than a drawing's text (65,535 characters) and long texts under it, in a
    file written in UTF-8: TEXT, ATTRIB, ATTDEF, dimension texts and (R2000) MTEXT pieces.
    A LINE follows the first long text, which is the file's first entity."""
    doc = ezdxf.new(version, setup=True)
    if version != "R12":
        inches(doc)
    tag = doc.blocks.new("TAG")
    tag.add_line((0, 0), (1, 0))
    tag.add_attdef("LONG", (0, 1), "d" * 70000, dxfattribs={"height": 1})
    msp = doc.modelspace()
    # 65,537 characters: cut after the "Y".
    msp.add_text("x" * 65534 + "YZW", dxfattribs={"height": 1, "insert": (0, 0), "layer": "ASCII"})
    msp.add_line((0, -5), (10, -5), dxfattribs={"layer": "AFTER"})
    # 40,000 Cyrillic characters: cut to the 9,362 whose escapes (seven bytes each) a stored
    # text holds.
    msp.add_text("\u0416" * 40000, dxfattribs={"height": 1, "insert": (0, -10), "layer": "CYRILLIC"})
    # Cut after the "a"s: the first "Zhe" would take the stored text past 65,535 bytes.
    msp.add_text("a" * 65534 + "\u0416\u0416", dxfattribs={"height": 1, "insert": (0, -20), "layer": "EDGE"})
    ref = msp.add_blockref("TAG", (0, -30))
    ref.add_attrib("LONG", "y" * 65534 + "QR", (0, -29), dxfattribs={"height": 1, "layer": "ATTRIB"})
    if version != "R12":
        msp.add_mtext("m" * 65534 + "XYZ", dxfattribs={"insert": (0, -40), "char_height": 1, "layer": "MTEXT"})
        msp.add_mtext("\u0416" * 40000, dxfattribs={"insert": (0, -50), "char_height": 1, "layer": "MCYRILLIC"})
    msp.add_linear_dim(base=(0, -57), p1=(0, -60), p2=(10, -60), text="z" * 65534 + "KLM",
                       dxfattribs={"layer": "DIM"}).render()
    msp.add_line((0, -70), (10, -70), dxfattribs={"layer": "LAST"})
    save_utf8(doc, name)


def cyrillic(version, name):
    """Long texts under the cut: 9,362 Cyrillic characters (18,724 bytes in UTF-8, 65,534 bytes
    written as escapes in a stored text) in a TEXT, an ATTRIB and (R2000) an MTEXT."""
    doc = ezdxf.new(version)
    if version != "R12":
        inches(doc)
    tag = doc.blocks.new("TAG")
    tag.add_line((0, 0), (1, 0))
    tag.add_attdef("LONG", (0, 1), dxfattribs={"height": 1})
    msp = doc.modelspace()
    msp.add_text("\u0416" * 9362, dxfattribs={"height": 1, "insert": (0, 0), "layer": "CYRILLIC"})
    ref = msp.add_blockref("TAG", (0, -30))
    ref.add_attrib("LONG", "\u0411" * 9362, (0, -29), dxfattribs={"height": 1, "layer": "CYRILLIC"})
    if version != "R12":
        msp.add_mtext("\u0414" * 9362, dxfattribs={"insert": (0, -50), "char_height": 1, "layer": "CYRILLIC"})
    msp.add_line((0, -70), (10, -70), dxfattribs={"layer": "LAST"})
    save_utf8(doc, name)


def angles():
    """Text angles out of one turn: a block's text inserted seen from below (extrusion
    (0, 0, -1)) at a rotation of 30 degrees, and texts at -90, 720, 400 and 359.999 degrees."""
    doc = ezdxf.new("R2000")
    inches(doc)
    blk = doc.blocks.new("LABEL")
    blk.add_text("label", dxfattribs={"height": 1, "insert": (0, 0)})
    msp = doc.modelspace()
    msp.add_blockref("LABEL", (10, 10), dxfattribs={"rotation": 30, "extrusion": BELOW, "layer": "BELOW"})
    for k, angle in enumerate([-90, 720, 400, 359.999, 359.994, -0.001]):
        msp.add_text("a%g" % angle, dxfattribs={"height": 1, "insert": (0, -5 * k), "rotation": angle,
                                                 "layer": "TEXT"})
    msp.add_mtext("m-90", dxfattribs={"insert": (50, 0), "char_height": 1, "rotation": -90, "layer": "MTEXT"})
    save(doc, "angles.dxf")


def unicode_escapes(version, name):
    """"\\U+XXXX" escapes (exactly four hexadecimal digits) in a multi-line text, texts, an
    attribute and a dimension text, a digit following the escape in each; and escapes with
    fewer digits, which are no escapes. The Cyrillic letters ezdxf writes as escapes itself."""
    doc = ezdxf.new(version, setup=True)
    if version != "R12":
        inches(doc)
    tag = doc.blocks.new("TAG")
    tag.add_line((0, 0), (1, 0))
    tag.add_attdef("SIZE", (0, 1), dxfattribs={"height": 1})
    msp = doc.modelspace()
    frame = "\u0424\u043e\u0440\u043c\u0430\u0442 \\U+04101 \u0413\u041e\u0421\u0422 2.301"
    msp.add_text(frame, dxfattribs={"height": 1, "insert": (0, 0), "layer": "TEXT"})
    msp.add_text("\\U+00B020 \\U+12 \\U+ZZZZ", dxfattribs={"height": 1, "insert": (0, -5), "layer": "TEXT"})
    if version != "R12":
        msp.add_mtext(frame, dxfattribs={"insert": (0, -10), "char_height": 1, "layer": "MTEXT"})
        msp.add_mtext("\\U+00B020 \\U+12", dxfattribs={"insert": (0, -20), "char_height": 1, "layer": "MTEXT"})
    ref = msp.add_blockref("TAG", (0, -30))
    ref.add_attrib("SIZE", "\\U+04101", (0, -29), dxfattribs={"height": 1, "layer": "ATTRIB"})
    msp.add_linear_dim(base=(0, -37), p1=(0, -40), p2=(10, -40), text="\\U+23002 <>",
                       dxfattribs={"layer": "DIM"}).render()
    save(doc, name)


def nested_uneven():
    """A text in a block nested twice, each insertion at uneven scales and turned."""
    doc = ezdxf.new("R12")
    a = doc.blocks.new("A")
    a.add_text("abc", dxfattribs={"height": 0.4, "insert": (0, 1)})
    b = doc.blocks.new("B")
    b.add_blockref("A", (1, 1), dxfattribs={"xscale": 2, "yscale": 0.5, "rotation": 30})
    c = doc.blocks.new("C")
    c.add_blockref("B", (2, 0), dxfattribs={"xscale": 1.5, "yscale": 3, "rotation": -20})
    msp = doc.modelspace()
    msp.add_blockref("C", (10, 10), dxfattribs={"xscale": 0.7, "yscale": 1.2, "rotation": 45, "layer": "NESTED"})
    save(doc, "nested_uneven.dxf")


def exact_wrap():
    """Multi-line texts of height 2.5 (a character 1.5 wide on the tests' surface) wrapped at
    widths of exactly 7 characters, and a little less."""
    doc = ezdxf.new("R2000")
    inches(doc)
    msp = doc.modelspace()
    msp.add_mtext("aaaa bbbb cc", dxfattribs={"insert": (0, 0), "char_height": 2.5, "width": 10.5, "layer": "EXACT"})
    msp.add_mtext("aaaa bbbb cc", dxfattribs={"insert": (0, -20), "char_height": 2.5, "width": 10.49,
                                                "layer": "LESS"})
    msp.add_mtext("aaaa bbbb cc", dxfattribs={"insert": (0, -40), "char_height": 2.5, "width": 13.5,
                                                "layer": "NINE"})
    save(doc, "exact_wrap.dxf")


if __name__ == "__main__":
    basic()
    polylines()
    blocks()
    dimensions()
    later_release()
    others_r12()
    others("R2000", "others_r2000.dxf")
    others("R2010", "others_r2010.dxf")
    mirrored()
    uneven()
    special()
    wrapped()
    attributes("R12", "attribs_r12.dxf")
    attributes("R2018", "attribs_r2018.dxf")
    long_texts("R12", "long_texts_r12.dxf")
    long_texts("R2000", "long_texts_r2000.dxf")
    cyrillic("R12", "cyrillic_r12.dxf")
    cyrillic("R2000", "cyrillic_r2000.dxf")
    angles()
    unicode_escapes("R12", "unicode_r12.dxf")
    unicode_escapes("R2000", "unicode_r2000.dxf")
    nested_uneven()
    exact_wrap()
