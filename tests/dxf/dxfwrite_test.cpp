// DXF export: the whole file of small drawings against golden files, the number text, the
// group names, the tables and the extents.
#include <clocale>
#include <cmath>

#include "dxf/dxfout_number.h"
#include "dxfout_fixture.h"

namespace vantrel::test {
namespace {

TEST_F(DxfOutTest, OneLineGivesTheWholeFileAsWrittenByHand) {
    v.WorkingLayer = 1;
    const int s = Line(24, 36, 120, 240);
    v.ent.EntColor[s] = 0xFF;
    v.ent.EntStyle[s] = 1;
    ExpectGolden("one_line.dxf", Export());
    EXPECT_EQ(v.ent.EntGroup[s], "ENT");
}

TEST_F(DxfOutTest, PlainEntitiesAsWrittenByHand) {
    v.LayerName[5] = "Walls";
    Point(24, 36);
    const int c = Circle(120, 240, 6);
    v.ent.EntColor[c] = 0x123456;  // not a palette colour
    v.ent.EntStyle[c] = 4;
    const int a = Arc(120, 120, 24, 0, 1.5707963);
    v.ent.EntLayer[a] = 5;
    const int l = Line(0, 0, 40, -12);
    v.ent.EntStyle[l] = 2;
    v.ent.EntColor[l] = 0xFFFFFF;
    Text("Plan", 120, 240, 48, 0);
    const int u = Text("Note", 120, 240, 48, 30, 1);
    v.ent.EntX3[u] = 1;  // underlined
    Text("Gr\u00f6\u00dfe \u20ac5", 120, 240, 48, 210, 2);
    ExpectGolden("entities.dxf", FromBlocks(Export()));
}

// A linear dimension travels as lines and a text, or as a DIMENSION with a block of its own.
TEST_F(DxfOutTest, LinearDimensionInBothModesAsWrittenByHand) {
    const int d = OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1);
    ExpectGolden("lindim_nodims.dxf", FromBlocks(Export()));
    EXPECT_EQ(v.ent.EntGroup[d], "ENT");
    v.frm.dxfloset.Caption = "Dimensions";
    ExpectGolden("lindim_dims.dxf", FromBlocks(Export()));
    EXPECT_EQ(v.ent.EntGroup[d], "*D0");
}

TEST_F(DxfOutTest, RadialAngularAndLeaderGraphicsAsWrittenByHand) {
    const int r = Add(kRadialDim);
    P(r, 1, 120, 240);
    P(r, 2, 240, 240);
    P(r, 3, 288, 240);
    P(r, 4, 180, 240);
    P(r, 5, 300, 216);
    v.ent.EntS1[r] = 1;
    v.ent.EntS2[r] = 48;
    v.ent.EntColor[r] = 0xFF;
    v.ent.EntStyle[r] = 1;
    v.ent.EntText[r] = "5'-0\" R";

    const int a = Add(kAngularDim);
    P(a, 1, 120, 120);
    P(a, 2, 168, 120);
    P(a, 3, 120, 72);
    P(a, 5, 240, 96);
    v.ent.EntS1[a] = 48;
    v.ent.EntS2[a] = 48;
    v.ent.EntS3[a] = 96;
    v.ent.EntD1[a] = 0;
    v.ent.EntD2[a] = 1.5707963;
    v.ent.EntD3[a] = 0;
    v.ent.EntStyle[a] = 1;  // closed arrows; its line type stays CONTINUOUS
    v.ent.EntColor[a] = 0xFF00FF;
    v.ent.EntText[a] = "90.000\u00b0";

    const int l = Add(kLeader);
    P(l, 1, 0, 0);
    P(l, 2, 120, -120);
    P(l, 3, 180, -120);
    P(l, 5, 186, -132);
    v.ent.EntS1[l] = 1;
    v.ent.EntS2[l] = 24;
    v.ent.EntD2[l] = 99;  // the stored arrowhead length plays no part
    v.ent.EntText[l] = "NOTE";
    v.frm.dxfloset.Caption = "Dimensions";  // changes nothing for these kinds
    ExpectGolden("dims_graphics.dxf", FromBlocks(Export()));
}

// Two hatches with a linear dimension between them: blocks in slot order, members as lines
// relative to the first member's point, circles and arcs as chords, one INSERT per hatch.
TEST_F(DxfOutTest, HatchBlocksAsWrittenByHand) {
    v.frm.dxfloset.Caption = "Dimensions";
    const int h1 = Line(120, 240, 240, 240, 1);
    const int h2 = Line(120, 252, 240, 252, 1);
    for (int s : {h1, h2}) {
        v.ent.EntColor[s] = 0xFF;
        v.ent.EntStyle[s] = 1;
    }
    Tag(h1, "Beginhatch");
    Tag(h2, "Endhatch");
    const int d = OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1);
    const int c = Circle(120, 120, 24);
    v.ent.EntColor[c] = 0xFF00;
    Tag(c, "Beginhatch");
    const int pt = Point(132, 132);
    v.ent.EntLayer[pt] = 2;
    v.ent.EntColor[pt] = 0xFF;  // members take the colour of the first member
    Tag(pt, "Hatch");
    const int a = Arc(120, 120, 24, 0, 1.5707963);
    v.ent.EntLayer[a] = 3;
    Tag(a, "Endhatch");
    ExpectGolden("hatches.dxf", FromBlocks(Export()));
    EXPECT_EQ(v.ent.EntGroup[h1], "HCH1");
    EXPECT_EQ(v.ent.EntGroup[h2], "HCH1");
    EXPECT_EQ(v.ent.EntGroup[d], "*D0");
    EXPECT_EQ(v.ent.EntGroup[c], "HCH2");
    EXPECT_EQ(v.ent.EntGroup[pt], "HCH2");
    EXPECT_EQ(v.ent.EntGroup[a], "HCH2");
}

}  // namespace
}  // namespace vantrel::test
