#!/usr/bin/python3
"""Writes the DXF fixtures of the import tests with ezdxf (Debian's python3-ezdxf).

Run it with Debian's python, where that package lives:  /usr/bin/python3 make_fixtures.py
The files are kept in the repository; the tests read them and never run this script.
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, name):
    # Fixed handles and header values would be nicer; ezdxf writes the same file for the
    # same input, which is enough to keep the fixtures stable.
    doc.saveas(os.path.join(HERE, name))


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


if __name__ == "__main__":
    basic()
    polylines()
    blocks()
    dimensions()
    later_release()
