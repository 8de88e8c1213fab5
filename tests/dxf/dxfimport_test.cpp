// Open DXF as the user meets it: a DXF file (small texts written here, and fixtures written
// by a third-party writer) opened into the program, and the drawing, layers, settings,
// journal and messages it leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/events.h"
#include "wiring/events.h"
#include "core/binio.h"
#include "dxf/dxf_groups.h"
#include "dxf/dxfimport.h"
#include "files/files.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

using test::Dxf;
using test::Groups;

std::string Fixture(const std::string& name) {
    std::string path = VANTREL_TEST_DATA;
    path += "/dxfin/";
    path += name;
    return path;
}

class DxfImport : public ::testing::Test {
protected:
    test::Program p;
    Vary& v = *p.v;

    void SetUp() override {
        ResetLayers(v);
        v.frm.settsFont.name = v.FontName;
    }
    bool Open(const std::string& text) { return OpenDxfData(v, text.data(), text.size(), "test.dxf"); }
    bool OpenEntities(const Groups& g) { return Open(Dxf(g)); }

    // The live slots of a kind ("on"), in slot order.
    std::vector<int> Live(std::int16_t kind) const {
        std::vector<int> out;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntType[s] == kind && v.ent.EntState[s] == EntStateCode::On) out.push_back(s);
        return out;
    }
    int Only(std::int16_t kind) const {
        auto s = Live(kind);
        EXPECT_EQ(s.size(), 1u) << "kind " << kind;
        return s.empty() ? 0 : s.front();
    }
    // A drawing of two lines made by hand, standing for the user's work.
    void SomeDrawing() {
        for (int k = 0; k < 2; ++k) {
            int s = v.EntityCount;
            v.ent.ClearSlot(s, "??????", "??????", "??????");
            v.ent.EntType[s] = kLine;
            v.ent.EntState[s] = EntStateCode::On;
            v.ent.EntX2[s] = 100.0f + k;
            v.EntityCount++;
        }
        v.LayerName[1] = "MINE";
    }
};

// ---- Conversion into drawing units ----

TEST_F(DxfImport, LinesCirclesArcsAndEllipses) {
    ASSERT_TRUE(OpenEntities({{0, "LINE"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"},
                              {0, "CIRCLE"}, {10, "1"}, {20, "1"}, {40, "2"},
                              {0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"}, {51, "90"},
                              {0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "270"}, {51, "90"},
                              {0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "0"}, {40, "0.5"}}));
    const auto& e = v.ent;
    int l = Only(kLine);
    EXPECT_EQ(e.EntX1[l], 12.0f);
    EXPECT_EQ(e.EntY1[l], -24.0f);
    EXPECT_EQ(e.EntX2[l], 36.0f);
    EXPECT_EQ(e.EntY2[l], -48.0f);
    int c = Only(kCircle);
    EXPECT_EQ(e.EntS3[c], 24.0f);
    EXPECT_EQ(e.EntY1[c], -12.0f);
    auto arcs = Live(kArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(e.EntX2[arcs[0]], 12.0f);
    EXPECT_EQ(e.EntY2[arcs[0]], 0.0f);
    EXPECT_NEAR(e.EntX3[arcs[0]], 0.0f, 1e-4);
    EXPECT_NEAR(e.EntY3[arcs[0]], -12.0f, 1e-4);
    EXPECT_NEAR(e.EntX4[arcs[0]], 8.485f, 1e-3);
    EXPECT_NEAR(e.EntY4[arcs[0]], -8.485f, 1e-3);
    EXPECT_NEAR(e.EntX4[arcs[1]], 12.0f, 1e-3) << "an arc across 0 has its middle near 0";
    EXPECT_NEAR(e.EntY4[arcs[1]], 0.0f, 1e-3);
    int el = Only(kEllipse);
    EXPECT_EQ(e.EntX2[el], 12.0f);
    EXPECT_EQ(e.EntY2[el], -12.0f);
    EXPECT_EQ(e.EntX1[el], 36.0f);
    EXPECT_EQ(e.EntY1[el], -12.0f);
    EXPECT_EQ(e.EntX3[el], 0.5f);
}

TEST_F(DxfImport, TextAnchorMovesFromTheBaselineToTheTopOfTheCell) {
    struct Case {
        const char* angle;
        float x, y;
        double stored;
    };
    const Case cases[] = {
        {"0", 0, -62.4f, 0},        {"90", -62.4f, 0, 90},         {"1", 0, -62.4f, 1},
        {"89", -62.4f, 0, 89},      {"-90", 62.4f, 0, 270},        {"30", -31.2f, -54.04f, 30},
        {"45", -44.12f, -44.12f, 45}, {"180", 0, 62.4f, 180},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenEntities({{0, "TEXT"}, {1, "t"}, {10, "0"}, {20, "0"}, {50, c.angle}}));
        int t = Only(kText);
        EXPECT_NEAR(v.ent.EntX1[t], c.x, 0.01) << c.angle;
        EXPECT_NEAR(v.ent.EntY1[t], c.y, 0.01) << c.angle;
        EXPECT_NEAR(v.ent.EntX4[t], c.x, 0.01) << c.angle;
        EXPECT_DOUBLE_EQ(v.ent.EntD1[t], c.stored) << c.angle;
    }
}

TEST_F(DxfImport, TextJustificationUsesTheMeasuredWidth) {
    // The fake surface measures 0.6 x size pixels a character: at 48 drawing units high a
    // character is 28.8 drawing units wide, so "abcd" is 115.2.
    struct Case {
        const char* code;
        float x1, x4;
        float after;
    };
    const Case cases[] = {
        {"0", 120, 120, 0},           // left: starts at the second point as read
        {"1", 120 - 57.6f, 120, 2},   // centre
        {"2", 120 - 115.2f, 120, 1},  // right
        {"5", 60 - 57.6f, 60, 2},     // fit: centred on the middle of the two points
        {"3", 0, 120, 3},             // aligned: kept as read
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenEntities({{0, "TEXT"}, {1, "abcd"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"}, {72, c.code}}));
        int t = Only(kText);
        EXPECT_NEAR(v.ent.EntX1[t], c.x1, 0.01) << c.code;
        EXPECT_NEAR(v.ent.EntY1[t], -62.4f, 0.01) << c.code;
        EXPECT_NEAR(v.ent.EntX4[t], c.x4, 0.01) << c.code;
        EXPECT_EQ(v.ent.EntY2[t], c.after) << c.code;
    }    // Upright: the start lies along the direction from the first point to the second.
    ASSERT_TRUE(OpenEntities({{0, "TEXT"}, {1, "abcd"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "10"}, {50, "90"}, {72, "1"}}));
    int t = Only(kText);
    EXPECT_NEAR(v.ent.EntX1[t], -62.4f, 0.01);
    EXPECT_NEAR(v.ent.EntY1[t], -120 + 57.6f, 0.01);
    EXPECT_NEAR(v.ent.EntY4[t], -120.0f, 0.01);
}

TEST_F(DxfImport, PolylineSegmentsBecomeLinesAndArcs) {
    auto segment = [&](const std::string& bulge, const std::string& x2 = "2") {
        return OpenEntities({{0, "POLYLINE"}, {70, "0"},
                             {0, "VERTEX"}, {10, "0"}, {20, "0"}, {42, bulge},
                             {0, "VERTEX"}, {10, x2}, {20, "0"},
                             {0, "SEQEND"}});
    };
    const auto& e = v.ent;
    ASSERT_TRUE(segment("0"));
    int l = Only(kLine);
    EXPECT_EQ(e.EntX2[l], 24.0f);

    ASSERT_TRUE(segment("1"));
    int a = Only(kArc);
    EXPECT_NEAR(e.EntX1[a], 12.0f, 1e-3);
    EXPECT_NEAR(e.EntY1[a], 0.0f, 1e-3);
    EXPECT_NEAR(e.EntS3[a], 12.0f, 1e-3);
    EXPECT_NEAR(e.EntD1[a], 3.1415927, 1e-5) << "starts at the start vertex";
    EXPECT_NEAR(e.EntX4[a], 12.0f, 1e-3);
    EXPECT_NEAR(e.EntY4[a], 12.0f, 1e-3) << "runs below the chord on screen";

    ASSERT_TRUE(segment("-1"));
    a = Only(kArc);
    EXPECT_NEAR(std::cos(e.EntD1[a]), 1.0, 1e-5) << "starts at the end vertex";
    EXPECT_NEAR(e.EntY4[a], -12.0f, 1e-3);

    // A nearly flat arc becomes a line; a little more bulge keeps the arc.
    ASSERT_TRUE(segment("0.0001"));
    l = Only(kLine);
    EXPECT_NEAR(e.EntX1[l], 0.0f, 1e-3);
    EXPECT_NEAR(e.EntX2[l], 24.0f, 1e-3);
    ASSERT_TRUE(segment("0.0004"));
    Only(kArc);

    // Bulges that define no circle never store an infinity or a NaN.
    for (const char* bulge : {"1e-30", "1e-20", "1e30", "-1e-30"}) {
        ASSERT_TRUE(segment(bulge));
        auto lines = Live(kLine), arcs = Live(kArc);
        ASSERT_EQ(lines.size() + arcs.size(), 1u) << bulge;
        int s = lines.empty() ? arcs[0] : lines[0];
        for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntS3[s]})
            EXPECT_TRUE(std::isfinite(f)) << bulge;
        EXPECT_TRUE(std::isfinite(e.EntD1[s]) && std::isfinite(e.EntD2[s])) << bulge;
    }
    ASSERT_TRUE(segment("1", "0"));  // coincident ends
    l = Only(kLine);
    EXPECT_EQ(e.EntX1[l], 0.0f);
    EXPECT_EQ(e.EntX2[l], 0.0f);
}

TEST_F(DxfImport, BulgeGeometryHelpers) {
    DxfPoint c{10, 20};
    DxfPoint p = CirclePointAtAngle(c, 5, 1.5707963);
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.y, 15.0f);
    p = CirclePointAtAngle(c, 5, 3.1415927);
    EXPECT_EQ(p.x, 5.0f);
    EXPECT_EQ(p.y, 20.0f);
    EXPECT_DOUBLE_EQ(AngleAboutCentre(c, {10, 10}), 1.5707963);
    EXPECT_DOUBLE_EQ(AngleAboutCentre(c, {10, 30}), 4.712389);
    EXPECT_NEAR(AngleAboutCentre(c, {11, 21}), 6.2831853 - 0.7853982, 1e-6);
    // Through S, B and E: counter-clockwise from the start to the end angle passes B.
    BulgeArc arc = BulgeArcCircle({0, 0}, {12, 12}, {24, 0});
    EXPECT_NEAR(arc.centre.x, 12, 1e-3);
    EXPECT_NEAR(arc.centre.y, 0, 1e-3);
    EXPECT_NEAR(arc.radius, 12, 1e-3);
    EXPECT_NEAR(arc.start, 3.1415927, 1e-5);
    EXPECT_NEAR(std::sin(arc.end), 0, 1e-5);
    EXPECT_NEAR(std::cos(arc.end), 1, 1e-5);
}

// ---- Insertions ----

Groups Block(const std::string& name, const std::string& bx, const std::string& by, const Groups& members) {
    Groups g{{0, "BLOCK"}, {2, name}, {70, "0"}, {10, bx}, {20, by}};
    g.insert(g.end(), members.begin(), members.end());
    g.push_back({0, "ENDBLK"});
    return g;
}

Groups Join(std::initializer_list<Groups> parts) {
    Groups out{{0, "SECTION"}, {2, "BLOCKS"}};
    bool entities = false;
    for (const Groups& part : parts) {
        if (!entities && !part.empty() && part.front().second != "BLOCK") {
            out.push_back({0, "ENDSEC"});
            out.push_back({0, "SECTION"});
            out.push_back({2, "ENTITIES"});
            entities = true;
        }
        out.insert(out.end(), part.begin(), part.end());
    }
    out.push_back({0, "ENDSEC"});
    out.push_back({0, "EOF"});
    return out;
}

TEST_F(DxfImport, InsertionsPlaceMovedScaledAndTurnedCopies) {
    const Groups line = Block("B", "1", "2", {{0, "LINE"}, {62, "4"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "2"}});
    struct Case {
        Groups insert;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {{{0, "INSERT"}, {2, "B"}, {10, "10"}, {20, "20"}}, 120, -240, 144, -240},
        {{{0, "INSERT"}, {2, "B"}, {10, "10"}, {20, "20"}, {50, "90"}}, 120, -240, 120, -264},
        {{{0, "INSERT"}, {2, "B"}, {10, "10"}, {20, "20"}, {41, "2"}, {42, "2"}}, 120, -240, 168, -240},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenEntities(Join({line, c.insert})));
        int s = Only(kLine);
        EXPECT_NEAR(v.ent.EntX1[s], c.x1, 1e-3);
        EXPECT_NEAR(v.ent.EntY1[s], c.y1, 1e-3);
        EXPECT_NEAR(v.ent.EntX2[s], c.x2, 1e-2);
        EXPECT_NEAR(v.ent.EntY2[s], c.y2, 1e-2);
        EXPECT_EQ(v.ent.EntColor[s], 0xFF);
        EXPECT_EQ(v.ent.EntTag[s], "Endhatch") << "a block of one line";
        EXPECT_EQ(v.ent.EntGroup[s], "??????");
    }
}

TEST_F(DxfImport, InsertionGroupsAreTaggedAsHatches) {
    const Groups block = Block("B", "0", "0", {{0, "LINE"}, {11, "1"}, {0, "ARC"}, {40, "1"}, {50, "350"}, {51, "20"},
                                                {0, "LINE"}, {10, "5"}, {0, "TEXT"}, {1, "t"}, {50, "45"}});
    const Groups twice{{0, "INSERT"}, {2, "B"}, {50, "30"}, {0, "INSERT"}, {2, "B"}, {10, "100"}};
    v.FontStyle = "Italic";
    ASSERT_TRUE(OpenEntities(Join({block, twice})));
    // Copies are appended in slot order, one insertion after the other.
    std::vector<std::string> tags;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] <= kText) tags.push_back(v.ent.EntTag[s]);
    const std::vector<std::string> want{"Beginhatch", "Hatch", "Hatch", "Italic", "Beginhatch", "Hatch", "Hatch", "Italic"};
    EXPECT_EQ(tags, want) << "a group whose last member is a text has no Endhatch";
    auto arcs = Live(kArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(v.ent.EntD1[arcs[0]], 0.3490687, 1e-5);
    EXPECT_NEAR(v.ent.EntD2[arcs[0]], 0.872665, 1e-5);
    auto texts = Live(kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(v.ent.EntD1[texts[0]], 75.00001, 1e-4);
    // The block definition itself is retired.
    for (int s = 1; s < v.EntityCount; ++s) {
        if (v.ent.EntState[s] == EntStateCode::On) {
            EXPECT_EQ(v.ent.EntGroup[s], "??????") << s;
        }
    }
}

TEST_F(DxfImport, NestedInsertionsArePlacedInsideTheirBlock) {
    auto bytes = ReadWholeFile(Fixture("blocks.dxf"));
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(OpenDxfData(v, reinterpret_cast<const char*>(bytes->data()), bytes->size(), "blocks.dxf"));
    // INNER (base 1,2) holds a line from (1,2) to (3,2); OUTER places INNER at (5,0), and the
    // drawing places OUTER at (100,100): the nested copy runs from (105,100) to (107,100).
    bool found = false;
    for (int s : Live(kLine)) {
        if (std::fabs(v.ent.EntX1[s] - 1260.0f) < 1e-2 && std::fabs(v.ent.EntY1[s] + 1200.0f) < 1e-2) {
            EXPECT_NEAR(v.ent.EntX2[s], 1284.0f, 1e-2);
            EXPECT_NEAR(v.ent.EntY2[s], -1200.0f, 1e-2);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // Three insertions of INNER and one of OUTER (a circle, the nested line and a text), the
    // plain line of the drawing.
    EXPECT_EQ(Live(kLine).size(), 5u);
    EXPECT_EQ(Live(kCircle).size(), 1u);
    EXPECT_EQ(Live(kText).size(), 1u);
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST_F(DxfImport, NestedPlacementsApplyInnermostFirst) {
    // IN: a line from (0,0) to (1,0); OUT places IN at (1,0); the drawing places OUT turned
    // by 90 degrees: the line runs from (0,1) to (0,2).
    ASSERT_TRUE(OpenEntities(Join({Block("IN", "0", "0", {{0, "LINE"}, {11, "1"}}),
                                   Block("OUT", "0", "0", {{0, "INSERT"}, {2, "IN"}, {10, "1"}}),
                                   {{0, "INSERT"}, {2, "OUT"}, {50, "90"}}})));
    int l = Only(kLine);
    EXPECT_NEAR(v.ent.EntX1[l], 0.0f, 1e-3);
    EXPECT_NEAR(v.ent.EntY1[l], -12.0f, 1e-3);
    EXPECT_NEAR(v.ent.EntX2[l], 0.0f, 1e-3);
    EXPECT_NEAR(v.ent.EntY2[l], -24.0f, 1e-3);
}

TEST_F(DxfImport, NestingIsBounded) {
    auto bytes = ReadWholeFile(Fixture("hostile/recursive_blocks.dxf"));
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(OpenDxfData(v, reinterpret_cast<const char*>(bytes->data()), bytes->size(), "r.dxf"));
    // A block that places itself twice: one copy of its line per placement down to 16 levels.
    EXPECT_EQ(Live(kLine).size(), 65535u);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_NE(p.dialogs.messages[0].find("16 levels"), std::string::npos);
    EXPECT_LT(v.EntityCount, kEntitySlots);
}

// ---- Dimensions ----

Groups DimensionFile(const Groups& dim, const Groups& block) {
    Groups g{{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "*D1"}, {70, "1"}, {10, "0"}, {20, "0"}};
    g.insert(g.end(), block.begin(), block.end());
    g.insert(g.end(), {{0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "DIMENSION"}, {2, "*D1"}});
    g.insert(g.end(), dim.begin(), dim.end());
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return g;
}

TEST_F(DxfImport, DimensionsAreRebuiltAsLinearDimensions) {
    v.frm.dxfloset.Caption = "Dimensions";
    v.ArrowStyle = 3;
    // Drawing units of the cases: divide by 12 (x) and -12 (y) for the file.
    struct Case {
        const char* name;
        Groups points;
        float x3, y3, x4, y4;
    };
    const Case cases[] = {
        // P1 (100, 0), P2 (0, 0), P3 (100, -50): case T, point 3 computed.
        {"T", {{14, "8.333333333"}, {24, "0"}, {13, "0"}, {23, "0"}, {10, "8.333333333"}, {20, "4.166666667"}}, 0, -50, 100, -50},
        // P1 (100, 20), P2 (0, 0), P3 (0, -50): case S, point 4 computed.
        {"S", {{14, "8.333333333"}, {24, "-1.666666667"}, {13, "0"}, {23, "0"}, {10, "0"}, {20, "4.166666667"}}, 0, -50, 100, -50},
    };
    for (const Case& c : cases) {
        Groups dim{{70, "32"}, {3, "STANDARD"}};  // group 3 before the points, as real files write it
        dim.insert(dim.end(), c.points.begin(), c.points.end());
        ASSERT_TRUE(OpenEntities(DimensionFile(dim, {{0, "LINE"}, {11, "1"}, {0, "TEXT"}, {1, "8.33"}, {40, "0.25"},
                                                     {10, "3"}, {20, "5"}, {50, "0"}})));
        int d = Only(kOrthoDim);
        const auto& e = v.ent;
        EXPECT_NEAR(e.EntX3[d], c.x3, 1e-2) << c.name;
        EXPECT_NEAR(e.EntY3[d], c.y3, 1e-2) << c.name;
        EXPECT_NEAR(e.EntX4[d], c.x4, 1e-2) << c.name;
        EXPECT_NEAR(e.EntY4[d], c.y4, 1e-2) << c.name;
        EXPECT_EQ(e.EntText[d], "8.33");
        EXPECT_EQ(e.EntS1[d], 3.0f);
        EXPECT_EQ(e.EntS2[d], 3.0f) << "the text's height";
        EXPECT_EQ(e.EntGroup[d], "??????");
        EXPECT_TRUE(Live(kLine).empty()) << "the block's graphics are retired";
        EXPECT_TRUE(Live(kText).empty());
    }
}

TEST_F(DxfImport, DimensionTextKeepsItsPlaceThroughAFile) {
    // Save DXF writes a dimension's text one text height below its position (towards the
    // baseline); reading it back gives the same position, not one 0.3 heights higher.
    v.frm.dxfloset.Caption = "Dimensions";
    const float h = 48;           // drawing units
    const float x5 = 120, y5 = -240;  // the stored text position
    // The DXF text point: y5 + h (downward), written as y / -12.
    Groups text{{0, "TEXT"}, {1, "10'-0\""}, {40, "4"}, {10, "10"}, {20, std::to_string((y5 + h) / -12)},
                {50, "0"}, {72, "0"}, {11, "10"}, {21, std::to_string((y5 + h) / -12)}};
    ASSERT_TRUE(OpenEntities(DimensionFile({{70, "0"}, {13, "0"}, {14, "10"}, {10, "10"}, {20, "20"}}, text)));
    int d = Only(kOrthoDim);
    EXPECT_NEAR(v.ent.EntX5[d], x5, 1e-3);
    EXPECT_NEAR(v.ent.EntY5[d], y5, 1e-3);
    EXPECT_EQ(v.ent.EntS2[d], h);
}

TEST_F(DxfImport, DimensionBlocksWithoutOneTextOrWithoutAName) {
    v.frm.dxfloset.Caption = "Dimensions";
    // Two texts: the later one gives text, angle, height and position.
    ASSERT_TRUE(OpenEntities(DimensionFile({{50, "7"}, {52, "3"}, {14, "1"}},
                                           {{0, "TEXT"}, {1, "first"}, {40, "1"}, {0, "TEXT"}, {1, "second"}, {40, "2"}})));
    int d = Only(kOrthoDim);
    EXPECT_EQ(v.ent.EntText[d], "second");
    EXPECT_EQ(v.ent.EntS2[d], 24.0f);
    // No text: the DXF rotation and the 52 value stay, and the text is "??????".
    ASSERT_TRUE(OpenEntities(DimensionFile({{50, "7"}, {52, "3"}, {14, "1"}}, {{0, "LINE"}, {11, "1"}})));
    d = Only(kOrthoDim);
    EXPECT_EQ(v.ent.EntText[d], "??????");
    EXPECT_EQ(v.ent.EntD1[d], 7.0);
    EXPECT_EQ(v.ent.EntS2[d], 3.0f);
    // A DIMENSION naming no block takes nothing from the drawing.
    ASSERT_TRUE(OpenEntities({{0, "LINE"}, {11, "1"}, {0, "TEXT"}, {1, "plain"}, {0, "DIMENSION"}, {14, "1"}}));
    Only(kOrthoDim);
    EXPECT_EQ(Live(kLine).size(), 1u);
    EXPECT_EQ(Live(kText).size(), 1u);
}

TEST_F(DxfImport, DimensionFixtureInBothModes) {
    auto bytes = ReadWholeFile(Fixture("dimensions.dxf"));
    ASSERT_TRUE(bytes);
    const char* data = reinterpret_cast<const char*>(bytes->data());
    // "No Dimensions": the graphics of every dimension come in as plain entities.
    ASSERT_TRUE(OpenDxfData(v, data, bytes->size(), "dimensions.dxf"));
    EXPECT_TRUE(Live(kOrthoDim).empty());
    EXPECT_EQ(Live(kText).size(), 8u) << "one text per dimension";
    EXPECT_GE(Live(kLine).size(), 20u);
    // "Dimensions": the linear ones (two rotated, one aligned) become the program's own.
    DxfDimensionModeClick(v);
    ASSERT_EQ(v.frm.dxfloset.Caption, "Dimensions");
    ASSERT_TRUE(OpenDxfData(v, data, bytes->size(), "dimensions.dxf"));
    auto dims = Live(kOrthoDim);
    ASSERT_EQ(dims.size(), 3u);
    EXPECT_EQ(v.ent.EntText[dims[0]], "1000");
    for (int d : dims)
        for (float f : {v.ent.EntX3[d], v.ent.EntY3[d], v.ent.EntX4[d], v.ent.EntY4[d], v.ent.EntX5[d], v.ent.EntY5[d]})
            EXPECT_TRUE(std::isfinite(f));
    // First dimension: from (0,0) to (10,0) with its line at y = 3.
    EXPECT_NEAR(v.ent.EntY3[dims[0]], -36.0f, 1e-3);
    EXPECT_NEAR(v.ent.EntY4[dims[0]], -36.0f, 1e-3);
    EXPECT_NEAR(std::fabs(v.ent.EntX3[dims[0]] - v.ent.EntX4[dims[0]]), 120.0f, 1e-3);
    DxfDimensionModeClick(v);
    EXPECT_EQ(v.frm.dxfloset.Caption, "No Dimensions");
    v.frm.dxfloset.Caption = "Other";
    DxfDimensionModeClick(v);
    EXPECT_EQ(v.frm.dxfloset.Caption, "Other");
}

// ---- The finish ----

TEST_F(DxfImport, FinishTakesSettingsListsLayersAndCountsAsUnchanged) {
    v.UndoPoint = 7;
    v.RedoPoint = 5;
    v.NextUndoGroup = 9;
    v.UndoCount = 30;
    const float sizeBefore = v.TextSize;
    Groups g{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}};
    for (int k = 0; k < 16; ++k) g.insert(g.end(), {{0, "LAYER"}, {2, "L" + std::to_string(k)}, {70, "0"}});
    g.insert(g.end(), {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
                       {0, "LINE"}, {8, "L3"}, {62, "4"}, {6, "DASHED"}, {11, "1"}, {0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_TRUE(OpenEntities(g));
    EXPECT_EQ(v.CurColor, 0xFF);
    EXPECT_EQ(v.CurLineStyle, 1);
    EXPECT_EQ(v.TextSize, sizeBefore) << "a file without texts leaves the text size";
    EXPECT_EQ(v.LayerCount, 16);
    EXPECT_EQ(v.EntityCount, 1 + 1 + 16);
    for (int k = 0; k < 16; ++k) {
        int s = 2 + k;
        EXPECT_EQ(v.ent.EntType[s], kLayerNameRecord);
        EXPECT_EQ(v.ent.EntX1[s], static_cast<float>(k + 2));
        EXPECT_EQ(v.ent.EntText[s], "L" + std::to_string(k));
    }
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.List1.Items[0], "No :Wk :L0");
    EXPECT_EQ(v.frm.List1.Items[3], "Yes:On :L3");
    EXPECT_EQ(v.WorkingLayer, 0);
    EXPECT_EQ(v.UndoPoint, 0);
    EXPECT_EQ(v.RedoPoint, 0);
    EXPECT_EQ(v.NextUndoGroup, 0);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_FALSE(DrawingChanged(v));
    // With texts: the highest text gives the text size, the arrow size and the font.
    v.frm.settsFont.name = "Courier";
    ASSERT_TRUE(OpenEntities({{0, "TEXT"}, {40, "1"}, {0, "TEXT"}, {40, "2"}, {0, "LINE"}, {62, "8"}}));
    EXPECT_EQ(v.TextSize, 24.0f);
    EXPECT_EQ(v.ArrowSize, 24.0f);
    EXPECT_EQ(v.FontName, "Courier");
    EXPECT_EQ(v.CurColor, 0xFFFFFF) << "white comes back white";
}

TEST_F(DxfImport, AFileWithoutLayersGivesTheDrawingOne) {
    SomeDrawing();
    // A file of a header alone holds nothing the drawing can take: it is refused, and the
    // drawing stays.
    const int before = v.EntityCount;
    p.dialogs.messages.clear();
    EXPECT_FALSE(OpenEntities({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"}, {0, "EOF"}}));
    EXPECT_EQ(v.EntityCount, before);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "The DXF file holds nothing a drawing can take: test.dxf");
    // A point on no layer of the file's own: the drawing has layer 0 for it.
    ASSERT_TRUE(OpenEntities({{0, "POINT"}, {10, "1"}, {20, "1"}}));
    EXPECT_EQ(v.EntityCount, 3) << "the point and the layer-name record of layer 0";
    EXPECT_EQ(v.ent.EntType[2], kLayerNameRecord);
    EXPECT_EQ(v.ent.EntText[2], "0");
    EXPECT_EQ(v.LayerCount, 1);
    EXPECT_EQ(v.LayerName[0], "0");
    EXPECT_EQ(v.LayerName[1], "") << "the old drawing's layer names are gone";
    ASSERT_EQ(v.frm.List1.Items.size(), 1u);
    EXPECT_EQ(v.frm.List1.Items[0], "No :Wk :0");
}

TEST_F(DxfImport, DecimalCommaInDimensionTextsOnly) {
    v.DecimalMode = 2;
    v.frm.dxfloset.Caption = "Dimensions";
    ASSERT_TRUE(OpenEntities(DimensionFile({{14, "1"}}, {{0, "TEXT"}, {1, "12.5"}})));
    int d = Only(kOrthoDim);
    EXPECT_EQ(v.ent.EntText[d], "12,5");
    ASSERT_TRUE(OpenEntities({{0, "TEXT"}, {1, "12.5"}}));
    EXPECT_EQ(v.ent.EntText[Only(kText)], "12.5");
}

// ---- Fixtures of a third-party writer ----

TEST_F(DxfImport, BasicFixture) {
    ASSERT_TRUE(OpenDxf(v, Fixture("basic.dxf")));
    EXPECT_TRUE(p.dialogs.messages.empty());
    ASSERT_EQ(Live(kLine).size(), 3u);
    ASSERT_EQ(Live(kCircle).size(), 1u);
    EXPECT_EQ(Live(kArc).size(), 2u);
    EXPECT_EQ(Live(kText).size(), 4u);
    // The layer table in file order, then the layers only entities name.
    std::vector<std::string> names(v.LayerName.begin(), v.LayerName.begin() + v.LayerCount);
    EXPECT_NE(std::find(names.begin(), names.end(), "WALLS"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Walls"), names.end());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "NEWLAYER");
    int first = Live(kLine)[0];
    EXPECT_EQ(v.LayerName[v.ent.EntLayer[first]], "WALLS");
    EXPECT_EQ(v.ent.EntColor[first], 0xFF);
    EXPECT_EQ(v.ent.EntStyle[first], 1);
    EXPECT_EQ(v.ent.EntX1[first], 12.0f);
    EXPECT_EQ(v.ent.EntColor[Live(kLine)[1]], 0xFFFFFF);
    EXPECT_EQ(v.ent.EntStyle[Live(kCircle)[0]], 3);
    bool underlined = false;
    for (int t : Live(kText))
        if (v.ent.EntText[t] == "Underlined") underlined = v.ent.EntX3[t] == 1.0f && v.ent.EntD1[t] == 90.0;
    EXPECT_TRUE(underlined);
}

TEST_F(DxfImport, PolylineFixture) {
    ASSERT_TRUE(OpenDxf(v, Fixture("polylines.dxf")));
    // Open: a half circle and a line; closed square: three lines and a bulged closing side;
    // the nearly flat one: a line.
    EXPECT_EQ(Live(kArc).size(), 2u);
    EXPECT_EQ(Live(kLine).size(), 5u);
    for (int s : Live(kLine)) EXPECT_EQ(v.LayerName[v.ent.EntLayer[s]], "PL");
}

TEST_F(DxfImport, LaterReleaseOpensWhatItCanRead) {
    ASSERT_TRUE(OpenDxf(v, Fixture("later_release.dxf")));
    // The dimension's filled arrowheads, which come in with its graphics, cannot be drawn.
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{
                  "The drawing cannot hold these entities of the DXF file, which were left out: 2 SOLID."});
    // Millimetres: 254 mm is 10 inches, 120 drawing units.
    int mm = -1;
    for (int s : Live(kLine))
        if (v.LayerName[v.ent.EntLayer[s]] == "MM") mm = s;
    ASSERT_GT(mm, 0);
    EXPECT_NEAR(v.ent.EntX2[mm], 120.0f, 1e-3);
    EXPECT_NEAR(v.ent.EntS3[Only(kCircle)], 12.0f, 1e-3);
    Only(kEllipse);
    EXPECT_GE(Live(kText).size(), 1u) << "the TEXT, and the dimension's text";
}

// ---- Staging: the drawing is replaced only by a readable file ----

TEST_F(DxfImport, UnreadableFilesLeaveTheDrawingAsItWas) {
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"hostile/empty.dxf", "The file is not a DXF file: "},
        {"hostile/not_dxf.txt", "The file is not a DXF file: "},
        {"hostile/binary.dxf", "The file is not a DXF file: "},
        {"no_such_file.dxf", "The file could not be opened: "},
    };
    for (const Case& c : cases) {
        SomeDrawing();
        const int count = v.EntityCount;
        p.dialogs.messages.clear();
        EXPECT_FALSE(OpenDxf(v, Fixture(c.file))) << c.file;
        EXPECT_EQ(v.EntityCount, count) << c.file;
        EXPECT_EQ(v.ent.EntX2[count - 1], 101.0f) << c.file;
        EXPECT_EQ(v.LayerName[1], "MINE") << c.file;
        ASSERT_EQ(p.dialogs.messages.size(), 1u) << c.file;
        EXPECT_EQ(p.dialogs.messages[0], c.message + Fixture(c.file));
    }
}

TEST_F(DxfImport, DamagedFilesGiveBackWhatTheySoundlyHold) {
    SomeDrawing();
    ASSERT_TRUE(OpenDxf(v, Fixture("hostile/truncated.dxf")));
    EXPECT_EQ(Live(kLine).size(), 1u) << "the record cut by the end is left out";
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "The DXF file is damaged at line 20. The drawing holds what came before it.");

    p.dialogs.messages.clear();
    ASSERT_TRUE(OpenDxf(v, Fixture("hostile/bad_code.dxf")));
    EXPECT_EQ(Live(kLine).size(), 1u);
    EXPECT_EQ(Live(kCircle).size(), 0u) << "the circle stands in the damaged record";
    // Damage before any record: nothing to give back, so the drawing stays.
    SomeDrawing();
    const int count = v.EntityCount;
    p.dialogs.messages.clear();
    EXPECT_FALSE(Open("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\nx\r\n"));
    EXPECT_EQ(v.EntityCount, count);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "The DXF file is damaged at line 7. Nothing could be read from it: test.dxf");
}

TEST_F(DxfImport, HostileValuesAreNeverTakenAsCodesOrStoredAsInfinities) {
    ASSERT_TRUE(OpenDxf(v, Fixture("hostile/value_like_code.dxf")));
    int l = Only(kLine);
    EXPECT_EQ(v.ent.EntX1[l], 12.0f) << "a thickness of 0 does not end the record";
    EXPECT_EQ(v.ent.EntY2[l], -48.0f);
    EXPECT_EQ(v.LayerName[v.ent.EntLayer[l]], "2");
    EXPECT_EQ(v.ent.EntText[Only(kText)], "LINE") << "a text \"LINE\" is no record";

    ASSERT_TRUE(OpenDxf(v, Fixture("hostile/huge_counts.dxf")));
    const auto& e = v.ent;
    for (int s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::On) continue;
        for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s],
                        e.EntY4[s], e.EntS3[s]})
            EXPECT_TRUE(std::isfinite(f)) << s << " kind " << e.EntType[s];
        EXPECT_TRUE(std::isfinite(e.EntD1[s]) && std::isfinite(e.EntD2[s])) << s;
    }
    EXPECT_EQ(e.EntColor[Only(kText)], 0xFF0000);
}

TEST_F(DxfImport, AFullTableKeepsRoomForTheLayerNames) {
    std::string text;
    const std::string a = Dxf({{0, "LINE"}, {8, "A"}, {11, "1"}}), b = Dxf({{0, "LINE"}, {8, "B"}, {11, "2"}});
    for (int k = 0; k < 40100; ++k) text += a + b;
    ASSERT_TRUE(Open(text));
    EXPECT_EQ(v.EntityCount, kEntitySlots) << "the last slot holds the last layer name";
    EXPECT_EQ(v.ent.EntType[kEntitySlots - 1], kLayerNameRecord);
    EXPECT_EQ(p.dialogs.messages,
              (std::vector<std::string>{"The DXF file ends before its EOF record: it may have been cut short. The "
                                        "drawing holds what was read.",
                                        "The DXF file holds more entities than a drawing can take (80,000). 79,998 "
                                        "entities came in; 202 were left out."}));
}

// A value of any length is read: what a text may hold of it is kept, and the rest of the file
// comes in (see also dxfimport_long_texts_test.cpp). A file that starts with no group at all
// (a file of zero bytes, as a disk can leave one) is refused at once.
TEST_F(DxfImport, AValueOfAnyLengthIsReadAndAFileOfNoGroupIsRefused) {
    const test::ScratchFolder scratch("dxfimport");
    const auto path = scratch.path() / "longline.dxf";
    auto write = [&path](const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    };
    const std::string line = Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {11, "1"}});  // lines 1 to 8
    write(line + Dxf({{0, "LINE"}, {8, std::string(64 * 1024 + 1, 'x')}, {0, "LINE"}, {11, "2"}, {0, "EOF"}}));
    ASSERT_TRUE(OpenDxf(v, path.string()));
    ASSERT_EQ(Live(kLine).size(), 3u);
    EXPECT_TRUE(v.LayerName[v.ent.EntLayer[Live(kLine)[1]]] == std::string(65535, 'x'));
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The DXF file holds texts longer than a drawing can take. "
                                                           "They were cut at 65,535 characters."});

    // A text of the longest value is read, and kept as the 65,535 characters a text holds.
    p.dialogs.messages.clear();
    write(line + Dxf({{0, "TEXT"}, {1, std::string(64 * 1024, 'x')}, {0, "EOF"}}));
    ASSERT_TRUE(OpenDxf(v, path.string()));
    ASSERT_EQ(Live(kText).size(), 1u);
    EXPECT_EQ(v.ent.EntText[Live(kText)[0]].size(), 64u * 1024 - 1);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The DXF file holds texts longer than a drawing can take. "
                                                           "They were cut at 65,535 characters."});

    SomeDrawing();
    const int count = v.EntityCount;
    p.dialogs.messages.clear();
    write(std::string(3 << 20, '\0'));
    EXPECT_FALSE(OpenDxf(v, path.string()));
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The file is not a DXF file: " + path.string()});
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.LayerName[1], "MINE");
}

// A file that ends after a whole record but before its EOF record opens with what it holds,
// and the user is told it may have been cut short.
TEST_F(DxfImport, AFileThatEndsBeforeItsEofRecordIsOpenedAndToldSo) {
    const Groups body = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {11, "1"}, {0, "CIRCLE"}, {40, "2"}};
    const std::string cut = "The DXF file ends before its EOF record: it may have been cut short. "
                            "The drawing holds what was read.";
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    } cases[] = {
        {Dxf(body) + Dxf({{0, "ENDSEC"}, {0, "EOF"}}), {}},
        {Dxf(body) + Dxf({{0, "ENDSEC"}}), {cut}},
        {Dxf(body), {cut}},
        {Dxf(body) + "\r\n\r\n", {cut}},
    };
    for (const Case& c : cases) {
        p.dialogs.messages.clear();
        ASSERT_TRUE(Open(c.text));
        EXPECT_EQ(p.dialogs.messages, c.messages) << c.text;
        EXPECT_EQ(Live(kLine).size(), 1u);
        EXPECT_EQ(Live(kCircle).size(), 1u);
        EXPECT_EQ(v.SavedEntityCount, v.EntityCount) << "an opened drawing counts as unchanged";
    }
}

TEST_F(DxfImport, AFileOnDiskOpensAsItsTextDoes) {
    // A file of many pieces of the read: records, polylines and texts cut across them, and a
    // damaged last record.
    std::string text = Dxf({{0, "SECTION"}, {2, "ENTITIES"}});
    for (int k = 0; k < 3000; ++k) {
        const std::string n = std::to_string(k);
        text += Dxf({{0, "LINE"}, {8, "L" + std::to_string(k % 7)}, {10, n}, {20, "1.5"}, {11, "2"}, {21, n}});
        text += Dxf({{0, "TEXT"}, {10, n}, {20, "3"}, {40, "0.25"}, {1, "Room " + n + std::string(k % 90, '.')}});
        text += Dxf({{0, "POLYLINE"}, {70, "1"}, {0, "VERTEX"}, {10, "0"}, {20, n}, {42, "0.5"},
                     {0, "VERTEX"}, {10, "4"}, {20, n}, {0, "VERTEX"}, {10, "4"}, {20, "9"}, {0, "SEQEND"}});
    }
    text += "  0\r\nCIRCLE\r\n 40\r\n";
    const test::ScratchFolder scratch("dxfimport");
    const auto path = scratch.path() / "disk.dxf";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    ASSERT_GT(text.size(), 4u * 64 * 1024);

    // Every slot of the drawing: its numbers, kind, state and layer, and its text.
    auto slots = [this] {
        std::vector<std::pair<std::vector<double>, std::string>> out;
        const auto& e = v.ent;
        for (int s = 1; s < v.EntityCount; ++s)
            out.push_back({{e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s],
                            e.EntY4[s], e.EntS3[s], e.EntD1[s], e.EntD2[s], static_cast<double>(e.EntType[s]),
                            static_cast<double>(e.EntState[s]), static_cast<double>(e.EntLayer[s])},
                           e.EntText[s]});
        return out;
    };
    ASSERT_TRUE(OpenDxf(v, path.string()));
    const auto fromDisk = slots();
    const std::vector<std::string> messages = p.dialogs.messages;

    p.dialogs.messages.clear();
    ASSERT_TRUE(Open(text));
    EXPECT_GT(Live(kArc).size(), 2000u);
    EXPECT_EQ(Live(kText).size(), 3000u);
    EXPECT_TRUE(slots() == fromDisk);
    EXPECT_EQ(p.dialogs.messages, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The DXF file is damaged at line ", 0), 0u) << messages[0];
}

// ---- File > Open DXF ----

TEST_F(DxfImport, OpenDxfMenuItem) {
    SomeDrawing();
    v.SavedEntityCount = v.EntityCount;  // nothing to save
    v.DxfFolder = "/somewhere";
    v.LastDxfName = "last.dxf";
    p.dialogs.openAnswers.push_back(std::nullopt);  // Cancel
    ASSERT_TRUE(MenuClick(v, "fildxf1"));
    ASSERT_EQ(p.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.openRequests[0].title, "Open DXF File");
    EXPECT_EQ(p.dialogs.openRequests[0].filter, "DXF File Format(*.dxf)|*.dxf");
    EXPECT_EQ(p.dialogs.openRequests[0].folder, "/somewhere");
    EXPECT_EQ(p.dialogs.openRequests[0].name, "last.dxf");
    EXPECT_EQ(v.EntityCount, 3) << "Cancel changes nothing";

    p.dialogs.openAnswers.push_back(Fixture("basic.dxf"));
    ASSERT_TRUE(MenuClick(v, "fildxf1"));
    EXPECT_EQ(v.DrawingName, "basic.vx9");
    EXPECT_EQ(v.LastDxfName, "basic.dxf");
    EXPECT_EQ(v.DxfFolder, std::string(VANTREL_TEST_DATA) + "/dxfin");
    EXPECT_EQ(p.dialogs.busyDepth, 0);
    EXPECT_NE(v.frm.Caption.find("basic.vx9"), std::string::npos) << v.frm.Caption;
    EXPECT_EQ(v.Focus, "pic1");
    EXPECT_EQ(Live(kCircle).size(), 1u);

    // A failed open keeps the drawing and its name.
    p.dialogs.openAnswers.push_back(Fixture("hostile/not_dxf.txt"));
    ASSERT_TRUE(MenuClick(v, "fildxf1"));
    EXPECT_EQ(v.DrawingName, "basic.vx9");
    EXPECT_EQ(Live(kCircle).size(), 1u);
    EXPECT_EQ(p.dialogs.busyDepth, 0);
}

TEST_F(DxfImport, OpenDxfAsksToSaveChanges) {
    SomeDrawing();
    v.SavedEntityCount = 1;  // unsaved
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    p.dialogs.openAnswers.push_back(std::nullopt);
    ASSERT_TRUE(MenuClick(v, "fildxf1"));
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages[0], "Save Changes to " + v.DrawingName);
    EXPECT_EQ(p.dialogs.openRequests.size(), 1u);
}

TEST_F(DxfImport, SlotsBeyondTheImportedDrawingReadAsANewDrawingsDo) {
    // Twice: the second import replaces a drawing that was itself imported.
    for (const char* text : {"A", "B"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(OpenEntities({{0, "TEXT"}, {10, "1"}, {20, "2"}, {40, "1"}, {1, text},
                                  {0, "LINE"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"}}));
        const auto& e = v.ent;
        EXPECT_EQ(e.EntText[Only(kText)], text);
        EXPECT_EQ(e.EntText[0], "");
        EXPECT_EQ(e.EntTag[0], "");
        EXPECT_EQ(e.EntGroup[0], "");
        EXPECT_EQ(e.EntAssociate[0], "");
        for (int s : {v.EntityCount, v.EntityCount + 1, 5000, kEntitySlots - 1}) {
            EXPECT_EQ(e.EntText[s], "??????") << s;
            EXPECT_EQ(e.EntTag[s], "??????") << s;
            EXPECT_EQ(e.EntGroup[s], "??????") << s;
            EXPECT_EQ(e.EntAssociate[s], "??????") << s;
            EXPECT_EQ(e.EntFont[s], "") << s;
            EXPECT_EQ(e.EntState[s], EntStateCode::Empty) << s;
            EXPECT_EQ(e.EntType[s], 0) << s;
            EXPECT_EQ(e.EntX1[s], 0.0f) << s;
            EXPECT_EQ(e.EntY3[s], 0.0f) << s;
        }
        // The drawing's own slots take names as any slot does.
        v.ent.EntTag[kEntitySlots - 1] = "mine";
        EXPECT_EQ(e.EntTag[kEntitySlots - 2], "??????");
    }
}

}  // namespace
}  // namespace vantrel
