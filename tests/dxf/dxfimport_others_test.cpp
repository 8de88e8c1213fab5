// Open DXF with files that other programs write (made by ezdxf in Release 12, 2000 and 2010):
// light-weight polylines, multi-line texts, points, elliptical arcs, mirrored blocks, texts
// centred on one point, dimensions, and the entities the drawing cannot hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dxf/dxf_groups.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfread.h"
#include "files/files.h"
#include "dxf/dxfin_fixture.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using test::Dxf;
using test::Groups;

constexpr const char* kLeftOut = test::kDxfLeftOut;

class DxfOthers : public test::DxfInFile {
protected:
    int Text(const std::string& text) const {
        for (int s : Live(kText))
            if (v.ent.EntText[s] == text) return s;
        ADD_FAILURE() << "no text " << text;
        return 0;
    }
};

// ---- Light-weight polylines, points, multi-line texts ----

TEST_F(DxfOthers, LightWeightPolylinesPointsAndMultiLineTexts) {
    for (const char* file : {"others_r2000.dxf", "others_r2010.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Open(file));
        const auto& e = v.ent;
        // The closed outline (0,0) (4,0) (4,2) (0,2), with a bulge of 1 on its second side.
        auto lines = Live(kLine, "OUTLINE");
        ASSERT_EQ(lines.size(), 3u);
        const float ends[3][4] = {{0, 0, 48, 0}, {48, -24, 0, -24}, {0, -24, 0, 0}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(e.EntX1[lines[k]], ends[k][0]);
            EXPECT_EQ(e.EntY1[lines[k]], ends[k][1]);
            EXPECT_EQ(e.EntX2[lines[k]], ends[k][2]);
            EXPECT_EQ(e.EntY2[lines[k]], ends[k][3]);
        }
        auto arcs = Live(kArc, "OUTLINE");
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(e.EntX1[arcs[0]], 48, 1e-4);
        EXPECT_NEAR(e.EntY1[arcs[0]], -12, 1e-4);
        EXPECT_NEAR(e.EntS3[arcs[0]], 12, 1e-4);
        EXPECT_NEAR(e.EntD1[arcs[0]], 4.712389, 1e-5) << "the half circle bulges outward, to the right";
        EXPECT_NEAR(e.EntD2[arcs[0]], 1.5707963, 1e-5);
        // The point.
        auto points = Live(kPoint, "PTS");
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(e.EntX1[points[0]], 36.0f);
        EXPECT_EQ(e.EntY1[points[0]], -48.0f);
        // Texts: a paragraph a line, formatting codes gone, placed by the attachment point.
        struct Expected {
            const char* text;
            float x1, y1, x4, y4, height, justify;
            double angle;
        };
        const Expected texts[] = {
            // Top left at (10, 10), 0.5 high: baselines 0.5 and 0.5 + 5/3 x 0.5 below the top.
            {"First line", 120, -121.8f, 120, -121.8f, 6, 0, 0},
            {"Second bold under", 120, -111.8f, 120, -111.8f, 6, 0, 0},
            // Middle centre at (20, 10), 1 high, turned 90 degrees: centred on its height.
            {"Centre", 230.4f, -98.4f, 230.4f, -120, 12, 2, 90},
            // Bottom right at (20, 20): the baseline on the point, the text ending there.
            {"50\u00b0 1/2 in", 0, -247.8f, 240, -247.8f, 6, 1, 0},
        };
        ASSERT_EQ(Live(kText, "NOTES").size(), 4u);
        for (const Expected& t : texts) {
            const int s = Text(t.text);
            ASSERT_GT(s, 0);
            EXPECT_NEAR(e.EntX4[s], t.x4, 1e-3) << t.text;
            EXPECT_NEAR(e.EntY4[s], t.y4, 1e-3) << t.text;
            if (t.justify != 1) EXPECT_NEAR(e.EntX1[s], t.x1, 1e-3) << t.text;
            else EXPECT_NEAR(e.EntX1[s], t.x4 - e.EntS3[s], 1e-3) << t.text;
            EXPECT_NEAR(e.EntY1[s], t.y1, 1e-3) << t.text;
            EXPECT_EQ(e.EntX2[s], t.height) << t.text;
            EXPECT_EQ(e.EntY2[s], t.justify) << t.text;
            EXPECT_EQ(e.EntD1[s], t.angle) << t.text;
            EXPECT_EQ(v.LayerName[e.EntLayer[s]], "NOTES");
        }
    }
}

TEST(MTextParagraphs, FormattingIsRemovedAndParagraphsSplit) {
    struct Case {
        const char* in;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"plain", {"plain"}},
        {"one\\Ptwo\\Pthree", {"one", "two", "three"}},
        {"{\\fArial|b1|i0;bold} and {\\H2.5x;\\C1;big red}", {"bold and big red"}},
        {"\\Lunder\\l \\Oover\\o \\Kstrike\\k", {"under over strike"}},
        {"a\\~b \\\\ \\{c\\}", {"a b \\ {c}"}},
        {"\\A1;\\pxi-3,l3;\\Q15;\\T1.1;\\W0.8;text", {"text"}},
        {"\\S1/2; \\S3^4; \\S5#8;", {"1/2 3/4 5/8"}},
        {"50\\U+00B0 \\U+20AC", {"50\u00b0 \u20ac"}},
        {"line^Jnext^Itab", {"line", "next tab"}},
        {"top\\Xbelow", {"top", "below"}},
        {"\\P", {"", ""}},
        {"", {""}},
        {"ends in \\", {"ends in \\"}},
        {"\\fArial", {""}},  // a setting cut off by the end of the text
    };
    std::vector<std::string> got;
    for (const Case& c : cases) {
        MTextParagraphs(c.in, got);
        EXPECT_EQ(got, c.out) << c.in;
    }
}

// ---- Elliptical arcs ----

TEST_F(DxfOthers, EllipticalArcsComeInAsLinesAlongTheArc) {
    for (const char* file : {"others_r2000.dxf", "others_r2010.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Open(file));
        const auto& e = v.ent;
        // Centre (30, 0), half axes 4 and 2, from parameter 0 to a quarter turn: from (34, 0)
        // to (30, 2), in 2-degree steps.
        auto lines = Live(kLine, "ELL");
        ASSERT_EQ(lines.size(), 45u);
        EXPECT_EQ(e.EntX1[lines.front()], 408.0f);
        EXPECT_EQ(e.EntY1[lines.front()], 0.0f);
        EXPECT_NEAR(e.EntX2[lines.back()], 360, 1e-3);
        EXPECT_NEAR(e.EntY2[lines.back()], -24, 1e-3);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int s = lines[k];
            if (k > 0) {
                EXPECT_EQ(e.EntX1[s], e.EntX2[lines[k - 1]]) << "a run without gaps";
                EXPECT_EQ(e.EntY1[s], e.EntY2[lines[k - 1]]);
            }
            const double x = (e.EntX2[s] - 360) / 48.0, y = e.EntY2[s] / 24.0;
            EXPECT_NEAR(x * x + y * y, 1, 1e-5) << "on the ellipse";
            EXPECT_EQ(e.EntColor[s], 0xFF) << "the ellipse's colour";
            EXPECT_EQ(e.EntStyle[s], 1) << "and its line style";
        }
        // A whole ellipse stays an ellipse.
        auto whole = Live(kEllipse, "ELL");
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(e.EntX2[whole[0]], 480.0f);
        EXPECT_EQ(e.EntX1[whole[0]], 504.0f);
    }
    // An arc across the parameter 0, and one of a turned ellipse.
    ASSERT_TRUE(OpenText(Dxf({{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "1"}, {40, "0.5"},
                              {41, "5.5"}, {42, "0.5"}, {0, "EOF"}})));
    auto lines = Live(kLine);
    ASSERT_EQ(lines.size(), 37u) << "1.2831853 radians in 2-degree steps";
    const auto& e = v.ent;
    // Major axis upward: the point at parameter t is (-0.5 sin t, cos t).
    EXPECT_NEAR(e.EntX1[lines.front()], -0.5 * std::sin(5.5) * 12, 1e-4);
    EXPECT_NEAR(e.EntY1[lines.front()], -std::cos(5.5) * 12, 1e-4);
    EXPECT_NEAR(e.EntX2[lines.back()], -0.5 * std::sin(0.5) * 12, 1e-4);
    EXPECT_NEAR(e.EntY2[lines.back()], -std::cos(0.5) * 12, 1e-4);
}

// ---- Mirrored blocks ----

TEST_F(DxfOthers, MirroredBlocksMirrorArcsAndTexts) {
    // The door: its leaf from the hinge (0, 0) to (1, 0), its swing from 0 to 90 degrees and
    // its label "D" 0.2 high at (0.1, 0.1); placed as drawn at (50, 0), mirrored across the y
    // axis at (60, 0), and (in Release 12) across the x axis at (70, 0).
    struct Door {
        float hinge;
        float leafEnd;        // x of the leaf's far end
        double start, end;    // the swing
        float textX4, textY4; // the label's insertion point, at the top of its cell
        float justify;
        double angle;
    };
    const Door doors[] = {
        {600, 612, 0, 1.5707963, 601.2f, -4.32f, 0, 0},
        {720, 708, 1.5707963, 3.1415927, 718.8f, -4.32f, 1, 0},
        {840, 852, 4.712389, 0, 841.2f, 4.32f, 1, 180},
    };
    for (const char* file : {"others_r12.dxf", "others_r2000.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Open(file));
        const auto& e = v.ent;
        auto leaves = Live(kLine, "DOORS"), swings = Live(kArc, "DOORS"), labels = Live(kText, "DOORS");
        const std::size_t n = std::string(file) == "others_r12.dxf" ? 3 : 2;
        ASSERT_EQ(leaves.size(), n);
        ASSERT_EQ(swings.size(), n);
        ASSERT_EQ(labels.size(), n);
        for (std::size_t k = 0; k < n; ++k) {
            const Door& d = doors[k];
            SCOPED_TRACE(k);
            EXPECT_NEAR(e.EntX1[leaves[k]], d.hinge, 1e-3);
            EXPECT_NEAR(e.EntX2[leaves[k]], d.leafEnd, 1e-3);
            const int a = swings[k];
            EXPECT_NEAR(e.EntX1[a], d.hinge, 1e-3);
            EXPECT_EQ(e.EntS3[a], 12.0f) << "a radius is never negative";
            EXPECT_NEAR(e.EntD1[a], d.start, 1e-5);
            EXPECT_NEAR(e.EntD2[a], d.end, 1e-5);
            // The arc's points follow its angles: start, end and a point between them.
            for (auto [x, y, angle] : {std::tuple{e.EntX2[a], e.EntY2[a], d.start},
                                       std::tuple{e.EntX3[a], e.EntY3[a], d.end}}) {
                EXPECT_NEAR(x, d.hinge + 12 * std::cos(angle), 1e-3);
                EXPECT_NEAR(y, -12 * std::sin(angle), 1e-3);
            }
            const int t = labels[k];
            EXPECT_EQ(e.EntX2[t], 2.4f) << "a height is never negative";
            EXPECT_EQ(e.EntY2[t], d.justify);
            EXPECT_EQ(e.EntD1[t], d.angle);
            EXPECT_NEAR(e.EntX4[t], d.textX4, 1e-3);
            EXPECT_NEAR(e.EntY4[t], d.textY4, 1e-3);
            // The text's cell covers the mirror image of the label's cell.
            const float w = e.EntS3[t];
            ASSERT_GT(w, 0);
            const float left = k == 2 ? e.EntX1[t] - w : e.EntX1[t];
            const float expectLeft = k == 0 ? 601.2f : k == 1 ? 718.8f - w : 841.2f;
            EXPECT_NEAR(left, expectLeft, 1e-3);
        }
    }
}

// ---- Texts centred on one point ----

TEST_F(DxfOthers, CentredAndRightTextsRunAlongTheirRotation) {
    ASSERT_TRUE(Open("others_r12.dxf"));
    const auto& e = v.ent;
    // "Middle" centred on (5, 20) at 30 degrees, "End" ending at (5, 25); 0.5 high; both
    // alignment points on the same spot, as the file gives them.
    const int m = Text("Middle"), r = Text("End");
    ASSERT_GT(m, 0);
    ASSERT_GT(r, 0);
    const double c = std::cos(30 / 57.29578), s = std::sin(30 / 57.29578);
    // The insertion point: on the baseline, lifted 1.3 heights square to it.
    EXPECT_NEAR(e.EntX4[m], 60 - 7.8 * s, 1e-3);
    EXPECT_NEAR(e.EntY4[m], -240 - 7.8 * c, 1e-3);
    const float w = e.EntS3[m];
    ASSERT_GT(w, 0);
    EXPECT_NEAR(e.EntX1[m], e.EntX4[m] - w / 2 * c, 1e-3) << "half its width back along 30 degrees";
    EXPECT_NEAR(e.EntY1[m], e.EntY4[m] + w / 2 * s, 1e-3);
    EXPECT_EQ(e.EntY2[m], 2);
    EXPECT_NEAR(e.EntX4[r], 60, 1e-3);
    EXPECT_NEAR(e.EntY4[r], -307.8, 1e-3);
    EXPECT_NEAR(e.EntX1[r], 60 - e.EntS3[r], 1e-3);
    EXPECT_NEAR(e.EntY1[r], -307.8, 1e-3);
    EXPECT_EQ(e.EntY2[r], 1);
}

// ---- Dimensions ----

TEST_F(DxfOthers, DimensionsOfOtherProgramsComeInWhole) {
    for (const char* file : {"others_r12.dxf", "others_r2000.dxf", "others_r2010.dxf"}) {
        SCOPED_TRACE(file);
        const bool r12 = std::string(file) == "others_r12.dxf";
        const float line = r12 ? -36 : 36;  // the later files draw the dimension line 3 below
        ASSERT_TRUE(Open(file, true));
        const auto& e = v.ent;
        auto dims = Live(kOrthoDim);
        ASSERT_EQ(dims.size(), 2u);
        // From (0, 0) to (10, 0), its line 3 above; its text from the block (MTEXT after 2000).
        const int h = dims[0];
        EXPECT_EQ(e.EntText[h], "1000");
        EXPECT_EQ(e.EntX3[h], 0.0f);
        EXPECT_EQ(e.EntX4[h], 120.0f);
        EXPECT_EQ(e.EntY3[h], line);
        EXPECT_EQ(e.EntY4[h], line);
        EXPECT_EQ(e.EntS2[h], 3.0f) << "arrows and text at the text's 0.25 height";
        EXPECT_NEAR(e.EntX5[h], 56.4, 0.5) << "the text over the middle of the line, not at the origin";
        EXPECT_LT(e.EntY5[h], e.EntY3[h]);
        // Vertical, with its text level: the dimension line stays upright.
        const int u = dims[1];
        EXPECT_EQ(e.EntText[u], "500");
        EXPECT_EQ(e.EntD1[u], 0.0);
        EXPECT_EQ(e.EntX3[u], 180.0f);
        EXPECT_EQ(e.EntX4[u], 180.0f);
        EXPECT_NEAR(std::fabs(e.EntY3[u] - e.EntY4[u]), 60, 1e-4);
        EXPECT_EQ(e.EntS2[u], 3.0f);
        // The radius and the diameter keep the graphics of their blocks, texts among them.
        EXPECT_GT(Text("R400"), 0);
        EXPECT_GT(Text("\u00d8800"), 0) << "the diameter sign of its code %%c";
        for (int s : Live(kText)) EXPECT_NE(e.EntText[s], "??????");
        EXPECT_GE(Live(kLine, "0").size(), 8u);
    }
}

TEST_F(DxfOthers, ADimensionWithoutItsTextTakesItsOwnTextAndItsStylesSizes) {
    // A block of lines only, and a dimension style whose arrows are 0.2 and texts 0.15 high,
    // scaled by 2.
    auto file = [](const Groups& dimension) {
        Groups g{{0, "SECTION"}, {2, "HEADER"}, {9, "$DIMASZ"}, {40, "0.5"}, {0, "ENDSEC"},
                 {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "DIMSTYLE"}, {0, "DIMSTYLE"}, {2, "SMALL"},
                 {41, "0.2"}, {140, "0.15"}, {40, "2"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                 {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "*D1"}, {0, "LINE"}, {11, "1"},
                 {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "DIMENSION"}, {2, "*D1"},
                 {10, "10"}, {20, "3"}, {13, "0"}, {23, "0"}, {14, "10"}, {24, "0"}};
        g.insert(g.end(), dimension.begin(), dimension.end());
        g.push_back({0, "ENDSEC"});
        g.push_back({0, "EOF"});
        return Dxf(g);
    };
    struct Case {
        const char* name;
        Groups groups;
        std::string text;
        float size;
    };
    const Case cases[] = {
        {"measured", {{3, "SMALL"}, {42, "10.0"}, {11, "5"}, {21, "3.5"}}, "10", 4.8f},
        {"own text", {{3, "SMALL"}, {1, "<> TYP"}, {42, "9.87654"}, {11, "5"}, {21, "3.5"}}, "9.8765 TYP", 4.8f},
        {"header sizes", {{3, "NONE"}, {42, "10"}}, "10", 6.0f},
        {"record's own sizes", {{3, "SMALL"}, {42, "10"}, {1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}, {1070, "41"},
                                {1040, "0.3"}, {1002, "}"}}, "10", 7.2f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenText(file(c.groups), true)) << c.name;
        const int d = Live(kOrthoDim).empty() ? 0 : Live(kOrthoDim).front();
        ASSERT_GT(d, 0) << c.name;
        const auto& e = v.ent;
        EXPECT_EQ(e.EntText[d], c.text) << c.name;
        EXPECT_NEAR(e.EntS2[d], c.size, 1e-4) << c.name;
        // The text stands over the dimension line (y = 3, stored -36), around its middle.
        EXPECT_LT(e.EntY5[d], -36) << c.name;
        EXPECT_GT(e.EntX5[d], 0) << c.name;
        EXPECT_LT(e.EntX5[d], 60) << c.name;
    }
}

// ---- What is left out ----

TEST_F(DxfOthers, WhatTheDrawingCannotHoldIsNamedWithItsCount) {
    struct Case {
        const char* file;
        bool dimensions;
        std::string message;  // empty: no message
    };
    const Case cases[] = {
        {"others_r12.dxf", false, "1 SOLID, 1 3DFACE, 1 TRACE."},
        {"others_r12.dxf", true, "1 SOLID, 1 3DFACE, 1 TRACE."},
        {"others_r2000.dxf", true, "1 SPLINE, 1 HATCH."},
        {"others_r2010.dxf", false, "1 SPLINE, 1 HATCH, 1 IMAGE, 1 3DSOLID."},
        {"basic.dxf", false, ""},
        {"blocks.dxf", true, ""},
        {"polylines.dxf", false, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(c.file, c.dimensions)) << c.file;
        if (c.message.empty()) EXPECT_TRUE(p.dialogs.messages.empty()) << c.file;
        else EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kLeftOut + c.message}) << c.file;
    }
    // In a block: counted each time the block is drawn; a block never drawn, and the
    // attribute definitions of a block, count for nothing.
    const Groups blocks{{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {0, "SPLINE"}, {0, "ATTDEF"},
                        {0, "LINE"}, {11, "1"}, {0, "ENDBLK"}, {0, "BLOCK"}, {2, "UNUSED"}, {0, "HATCH"},
                        {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "INSERT"}, {2, "B"},
                        {0, "INSERT"}, {2, "B"}, {10, "5"}, {0, "ATTDEF"}, {0, "WIPEOUT"}, {0, "ENDSEC"},
                        {0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {0, "ENDSEC"}, {0, "EOF"}};
    ASSERT_TRUE(OpenText(Dxf(blocks)));
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kLeftOut + std::string("2 SPLINE, 1 ATTDEF, 1 WIPEOUT.")});
    EXPECT_EQ(Live(kLine).size(), 2u);
}

}  // namespace
}  // namespace vantrel
