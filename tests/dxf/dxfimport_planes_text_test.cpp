// Open DXF with what other programs write beyond the program's own files (fixtures made by
// ezdxf, see tests/data/dxfin/make_fixtures.py): mirrored planes (extrusion (0, 0, -1)) and
// tilted ones, blocks inserted at uneven scales, special character codes, multi-line texts
// wrapped at their width, and the attributes of insertions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dxf/dxf_groups.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfread.h"
#include "dxf/dxfwrite.h"
#include "core/numeric.h"
#include "files/files.h"
#include "dxf/dxfin_fixture.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using test::Dxf;

constexpr const char* kLeftOutOpening = test::kDxfLeftOut;

class DxfPlanesTexts : public test::DxfInFile {
protected:
    // The live slots of a kind, in slot order; only those on `layer` when one is named, only
    // those whose x lies in [x0, x1) when a range is given.
    std::vector<int> Live(std::int16_t kind, const std::string& layer = "", float x0 = -1e30f,
                          float x1 = 1e30f) const {
        std::vector<int> out;
        for (int s = 1; s < v.EntityCount; ++s) {
            const float x = kind == kEllipse ? v.ent.EntX2[s] : v.ent.EntX1[s];
            if (v.ent.EntType[s] == kind && v.ent.EntState[s] == EntStateCode::On &&
                (layer.empty() || v.LayerName[v.ent.EntLayer[s]] == layer) && x >= x0 && x < x1)
                out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> Texts(const std::string& layer = "") const {
        std::vector<std::string> out;
        for (int s : Live(kText, layer)) out.push_back(v.ent.EntText[s]);
        return out;
    }
    int Text(const std::string& text) const {
        for (int s : Live(kText))
            if (v.ent.EntText[s] == text) return s;
        ADD_FAILURE() << "no text " << text;
        return 0;
    }
    std::string LeftOutMessage() const {
        for (const std::string& m : p.dialogs.messages)
            if (m.rfind(kLeftOutOpening, 0) == 0) return m;
        return "";
    }
};

// ---- Mirrored and tilted planes ----

TEST_F(DxfPlanesTexts, GeometrySeenFromBelowComesInMirrored) {
    ASSERT_TRUE(Open("mirrored.dxf"));
    const auto& e = v.ent;
    // The arc at x = 200 in its plane lies at x = -200, from 60 to 150 degrees (180 minus
    // 120 and minus 30).
    auto arcs = Live(kArc, "ARC");
    ASSERT_EQ(arcs.size(), 1u);
    const int a = arcs[0];
    EXPECT_EQ(e.EntX1[a], -2400.0f);
    EXPECT_EQ(e.EntY1[a], 0.0f);
    EXPECT_EQ(e.EntS3[a], 120.0f);
    EXPECT_NEAR(e.EntD1[a], 60 / kDegPerRad, 1e-5);
    EXPECT_NEAR(e.EntD2[a], 150 / kDegPerRad, 1e-5);
    EXPECT_NEAR(e.EntX2[a], -2340, 1e-3);  // its start, 60 degrees
    EXPECT_NEAR(e.EntY2[a], -103.923, 1e-3);
    EXPECT_NEAR(e.EntX3[a], -2503.923, 1e-3);  // its end, 150 degrees
    EXPECT_NEAR(e.EntY3[a], -60, 1e-3);
    auto circles = Live(kCircle, "CIRCLE");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(e.EntX1[circles[0]], -600.0f);
    EXPECT_EQ(e.EntY1[circles[0]], -60.0f);
    EXPECT_EQ(e.EntS3[circles[0]], 36.0f);

    // Texts keep their box and read along it from its other end: left becomes right
    // justification at the mirrored point, the angle turns the other way.
    struct Expected {
        const char* text;
        float x4, y4, justify;
        double angle;
    };
    for (const Expected& t : {Expected{"Left", -120, -240, 1, 0}, Expected{"Turned", -120, -360, 1, 330},
                              Expected{"Centre", -120, -480, 2, 0}}) {
        const int s = Text(t.text);
        ASSERT_GT(s, 0);
        EXPECT_EQ(e.EntY2[s], t.justify) << t.text;
        EXPECT_NEAR(e.EntD1[s], t.angle, 1e-9) << t.text;
        const DxfPoint lift = DxfTextLift(t.angle, 1.3 * 24);
        EXPECT_NEAR(e.EntX4[s], t.x4 + lift.x, 1e-3) << t.text;
        EXPECT_NEAR(e.EntY4[s], t.y4 + lift.y, 1e-3) << t.text;
        EXPECT_EQ(e.EntX2[s], 24.0f);
    }
    // Right-justified: the text ends at its point.
    const int left = Text("Left");
    EXPECT_NEAR(e.EntX1[left], -120 - e.EntS3[left], 1e-3);

    // Polylines: x mirrored, the half circle of bulge 1 below the line from (0,0) to (-10,0).
    for (const char* layer : {"LWPOLY", "POLY"}) {
        SCOPED_TRACE(layer);
        auto arc = Live(kArc, layer);
        auto line = Live(kLine, layer);
        ASSERT_EQ(arc.size(), 1u);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_NEAR(e.EntX1[arc[0]], -60, 1e-3);
        EXPECT_NEAR(e.EntY1[arc[0]], 0, 1e-3);
        EXPECT_NEAR(e.EntS3[arc[0]], 60, 1e-3);
        EXPECT_NEAR(e.EntX4[arc[0]], -60, 1e-3) << "its middle";
        EXPECT_NEAR(e.EntY4[arc[0]], 60, 1e-3) << "below the line, y downward";
        EXPECT_NEAR(e.EntX1[line[0]], -120, 1e-3);
        EXPECT_NEAR(e.EntY1[line[0]], 0, 1e-3);
        EXPECT_NEAR(e.EntX2[line[0]], -120, 1e-3);
        EXPECT_NEAR(e.EntY2[line[0]], -60, 1e-3);
    }

    // The insertion at (100, 50) in its plane, turned 30 degrees there: the block's lines
    // from (-100, 50) to the mirrored ends of (2, 0) and (0, 1) turned by 30 degrees.
    std::vector<int> block;
    for (int s : Live(kLine))
        if (e.EntX1[s] < -1000) block.push_back(s);
    ASSERT_EQ(block.size(), 2u);
    const double c = std::cos(30 / kDegPerRad), sn = std::sin(30 / kDegPerRad);
    const double ends[2][2] = {{-(100 + 2 * c), 50 + 2 * sn}, {-(100 - sn), 50 + c}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(e.EntX1[block[k]], -1200, 1e-2);
        EXPECT_NEAR(e.EntY1[block[k]], -600, 1e-2);
        EXPECT_NEAR(e.EntX2[block[k]], ends[k][0] * 12, 1e-2);
        EXPECT_NEAR(e.EntY2[block[k]], ends[k][1] * -12, 1e-2);
    }

    // The elliptical arc's sweep runs clockwise about (0, -50): from (4, -50) to (0, -52),
    // below its centre.
    auto run = Live(kLine, "ELLIPSE");
    ASSERT_EQ(run.size(), 45u);
    const float fx = e.EntX1[run.front()], fy = e.EntY1[run.front()];
    const float lx = e.EntX2[run.back()], ly = e.EntY2[run.back()];
    EXPECT_NEAR(std::min(fx, lx), 0, 1e-3);
    EXPECT_NEAR(std::max(fx, lx), 48, 1e-3);
    EXPECT_NEAR(std::max(fy, ly), 624, 1e-3);
    EXPECT_NEAR(std::min(fy, ly), 600, 1e-3);
    for (int s : run) EXPECT_GE(e.EntY2[s], 600 - 1e-3) << "below the centre";
}

TEST_F(DxfPlanesTexts, GeometryInTiltedPlanesIsLeftOutAndCounted) {
    ASSERT_TRUE(Open("mirrored.dxf"));
    EXPECT_TRUE(Live(kArc, "TILT").empty());
    EXPECT_TRUE(Live(kCircle, "TILT").empty());
    EXPECT_TRUE(Live(kText, "TILT").empty());
    const std::string m = LeftOutMessage();
    // The tilted circle of a block drawn twice counts twice.
    EXPECT_NE(m.find("3 CIRCLE in a tilted plane"), std::string::npos) << m;
    EXPECT_NE(m.find("1 ARC in a tilted plane"), std::string::npos) << m;
    EXPECT_NE(m.find("1 TEXT in a tilted plane"), std::string::npos) << m;
    // The block's line in the drawing's plane is drawn at both insertions.
    int lines = 0;
    for (int s : Live(kLine))
        if (v.ent.EntX2[s] - v.ent.EntX1[s] == 12 && v.ent.EntY2[s] - v.ent.EntY1[s] == -12) ++lines;
    EXPECT_EQ(lines, 2);
    // Every kind the plane rule reads, tilted, is left out.
    for (const char* kind : {"LWPOLYLINE", "POLYLINE", "INSERT", "ELLIPSE"}) {
        SCOPED_TRACE(kind);
        std::vector<std::pair<int, std::string>> g{{0, kind}, {8, "T"}, {10, "0"}, {20, "0"}, {11, "1"},
                                                   {21, "0"}, {40, "0.5"}, {2, "B"}, {210, "0.0"},
                                                   {220, "1.0"}, {230, "0.0"}};
        if (std::string(kind) == "LWPOLYLINE") g.insert(g.end(), {{10, "5"}, {20, "5"}});
        if (std::string(kind) == "POLYLINE")
            g.insert(g.end(), {{0, "VERTEX"}, {10, "0"}, {20, "0"}, {0, "VERTEX"}, {10, "5"}, {20, "5"},
                               {0, "SEQEND"}});
        g.insert(g.begin(), {{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"},
                             {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}, {0, "ENDBLK"},
                             {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "L"},
                             {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}});
        g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
        ASSERT_TRUE(OpenText(Dxf(g)));
        int kept = 0;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] != kLayerNameRecord) ++kept;
        EXPECT_EQ(kept, 1) << "only the plain line";
        EXPECT_EQ(LeftOutMessage(), std::string(kLeftOutOpening) + "1 " + kind + " in a tilted plane.");
    }
}

// ---- Blocks inserted at uneven scales ----

TEST_F(DxfPlanesTexts, CirclesAndArcsUnderUnevenScalesBecomeEllipses) {
    ASSERT_TRUE(Open("uneven.dxf"));
    const auto& e = v.ent;
    struct Case {
        const char* name;
        float centre;          // x of the insertion, drawing units
        float major, minor;    // half-axes of the circle's ellipse, drawing units
        bool upright;          // the major axis runs up and down
    };
    const Case cases[] = {
        {"x 2, y 0.5", 1200, 120, 30, false},
        {"turned 90 degrees", 2400, 120, 30, true},
        {"inside a block at 3", 3600, 360, 90, false},
        {"x -2, y 0.5", 4800, 120, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ellipses = Live(kEllipse, "", c.centre - 600, c.centre + 600);
        ASSERT_EQ(ellipses.size(), 1u);
        const int s = ellipses[0];
        EXPECT_NEAR(e.EntX2[s], c.centre, 1e-3);
        EXPECT_NEAR(e.EntY2[s], 0, 1e-3);
        const double ax = e.EntX1[s] - e.EntX2[s], ay = e.EntY1[s] - e.EntY2[s];
        EXPECT_NEAR(std::hypot(ax, ay), c.major, 1e-3);
        EXPECT_NEAR(c.upright ? ax : ay, 0, 1e-3);
        EXPECT_NEAR(e.EntX3[s], c.minor / c.major, 1e-6);
        EXPECT_TRUE(Live(kCircle, "", c.centre - 600, c.centre + 600).empty());
        EXPECT_TRUE(Live(kArc, "", c.centre - 600, c.centre + 600).empty());
    }
    // The arc of radius 10 from 0 to 90 degrees under x 2, y 0.5: lines from (120, 0) to
    // (100, 5) along the ellipse of half-axes 20 and 5.
    std::vector<int> run;
    for (int s : Live(kLine, "", 1000, 1800))
        if (std::fabs(e.EntX2[s] - e.EntX1[s]) < 30 && e.EntY1[s] <= 0 && e.EntY2[s] <= 0 &&
            std::fabs(std::pow((e.EntX1[s] - 1200) / 240, 2) + std::pow(e.EntY1[s] / 60, 2) - 1) < 1e-4)
            run.push_back(s);
    ASSERT_EQ(run.size(), 45u);
    EXPECT_NEAR(e.EntX1[run.front()], 1440, 1e-3);
    EXPECT_NEAR(e.EntY1[run.front()], 0, 1e-3);
    EXPECT_NEAR(e.EntX2[run.back()], 1200, 1e-3);
    EXPECT_NEAR(e.EntY2[run.back()], -60, 1e-3);
    for (int s : run) {
        EXPECT_NEAR(std::pow((e.EntX2[s] - 1200) / 240, 2) + std::pow(e.EntY2[s] / 60, 2), 1, 1e-4);
    }
    // A line of the block comes in exact: (1, 1)-(3, 2) at x 2, y 0.5 from (100, 0).
    bool line = false;
    for (int s : Live(kLine, "", 1000, 1800))
        line = line || (e.EntX1[s] == 1224 && e.EntY1[s] == -6 && e.EntX2[s] == 1272 && e.EntY2[s] == -12);
    EXPECT_TRUE(line);
    // At an even scale a circle stays a circle and an arc an arc.
    auto circles = Live(kCircle, "", 5400, 6600);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(e.EntS3[circles[0]], 120.0f);
    auto arcs = Live(kArc, "", 5400, 6600);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(e.EntS3[arcs[0]], 240.0f);
}

TEST_F(DxfPlanesTexts, TextsUnderUnevenScalesTakeTheirPlacedBaseline) {
    ASSERT_TRUE(Open("uneven.dxf"));
    const auto& e = v.ent;
    auto near = [&](const char* text, float x0, float x1) {
        for (int s : Live(kText, "", x0, x1))
            if (e.EntText[s] == text) return s;
        ADD_FAILURE() << text;
        return 0;
    };
    // "Label", 1 high at (0, -4), under x 2, y 0.5 at (100, 0): half as high on the baseline
    // (100, -2), level, left-justified.
    int s = near("Label", 1000, 1800);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(e.EntX2[s], 6, 1e-4);
    EXPECT_EQ(e.EntD1[s], 0);
    EXPECT_EQ(e.EntY2[s], 0);
    EXPECT_NEAR(e.EntX1[s], 1200, 1e-3);
    EXPECT_NEAR(e.EntY1[s], 24 - 1.3 * 6, 1e-3);
    // "Up", turned 90 degrees at (-4, 0): its baseline runs up at half length, so the text
    // is twice as high, standing on (92, 0).
    s = near("Up", 1000, 1800);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(e.EntX2[s], 24, 1e-4);
    EXPECT_NEAR(e.EntD1[s], 90, 1e-5);
    EXPECT_NEAR(e.EntX1[s], 1104 - 1.3 * 24, 1e-3);
    EXPECT_NEAR(e.EntY1[s], 0, 1e-3);
    // Under x -2, y 0.5 the text reads the other way from its mirrored point: right-justified
    // at (400, -2), level.
    s = near("Label", 4200, 5400);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(e.EntX2[s], 6, 1e-4);
    EXPECT_EQ(e.EntD1[s], 0);
    EXPECT_EQ(e.EntY2[s], 1);
    EXPECT_NEAR(e.EntX4[s], 4800, 1e-3);
    EXPECT_NEAR(e.EntY4[s], 24 - 1.3 * 6, 1e-3);
    EXPECT_NEAR(e.EntX1[s], 4800 - e.EntS3[s], 1e-3);
    // Inside a block at 3: x 6, y 1.5, three times "Label" at x 2, y 0.5.
    s = near("Label", 3000, 4200);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(e.EntX2[s], 18, 1e-4);
    EXPECT_NEAR(e.EntY1[s], 72 - 1.3 * 18, 1e-3);
}

// ---- Special character codes ----

TEST(DxfSpecialCharacters, CodesReadAsTheirCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"%%c2400", "\u00d82400"},
        {"%%C %%D %%P", "\u00d8 \u00b0 \u00b1"},
        {"45%%d", "45\u00b0"},
        {"%%p0.5", "\u00b10.5"},
        {"%%065%%066", "AB"},
        {"%%169 %%176", "\u00a9 \u00b0"},  // by the Windows-1252 code
        {"100%%%", "100%"},
        {"%%%%d", "%%d"},  // a percent sign, then "%d" which is no code
        {"%%%%%d", "%\u00b0"},
        {"50%", "50%"},
        {"%%x and %%", "%%x and %%"},
        {"%%12", "%%12"},      // a code needs three digits
        {"%%007", "%%007"},    // and a printable character
        {"%%U", "%%U"},        // underline is the TEXT reader's, at the start only
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DxfSpecialCharacters(c.in), c.out) << c.in;
    std::vector<std::string> paragraphs;
    MTextParagraphs("%%c12\\P%%d and %%p %%%", paragraphs);
    EXPECT_EQ(paragraphs, (std::vector<std::string>{"\u00d812", "\u00b0 and \u00b1 %"}));
}

TEST_F(DxfPlanesTexts, SpecialCharactersInTextsMultiLineTextsAndDimensions) {
    for (bool dimensions : {false, true}) {
        SCOPED_TRACE(dimensions ? "Dimensions" : "No Dimensions");
        ASSERT_TRUE(Open("special.dxf", dimensions));
        EXPECT_EQ(Texts("TEXT"), (std::vector<std::string>{"\u00d82400", "45\u00b0", "\u00b10.5", "AB", "100%",
                                                            "\u00d8 \u00b0 \u00b1", "50%", "%%x stays",
                                                            "\u00d8 underlined"}));
        EXPECT_EQ(v.ent.EntX3[Text("\u00d8 underlined")], 1) << "underlined";
        EXPECT_EQ(Texts("MTEXT"), (std::vector<std::string>{"\u00d812", "\u00b0 and \u00b1"}));
        // The diameter dimension's text, drawn from its block (ezdxf writes its value with two
        // more digits), and the text that holds the same.
        int diameters = 0;
        for (int s : Live(kText))
            if (v.ent.EntText[s].rfind("\u00d82400", 0) == 0) ++diameters;
        EXPECT_EQ(diameters, 2);
        for (int s : Live(kText)) EXPECT_EQ(v.ent.EntText[s].find("%%c"), std::string::npos) << v.ent.EntText[s];
    }
}

TEST_F(DxfPlanesTexts, SaveDxfWritesPercentSignsSoThatTextsComeBack) {
    const std::vector<std::string> texts{"50%%d", "%%%", "100%", "\u00d82400 \u00b1 \u00b0", "%%c%", "%%U"};
    for (bool underlined : {false, true}) {
        v.EntityCount = 1;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const int s = v.EntityCount++;
            v.ent.ClearSlot(s, "??????", "", "??????");
            v.ent.EntType[s] = kText;
            v.ent.EntState[s] = EntStateCode::Sel;
            v.ent.EntText[s] = texts[k];
            v.ent.EntFont[s] = "Garamond";
            v.ent.EntX1[s] = v.ent.EntX4[s] = 0;
            v.ent.EntY1[s] = v.ent.EntY4[s] = 100.0f * static_cast<float>(k);
            v.ent.EntX2[s] = 24;
            v.ent.EntX3[s] = underlined ? 1.0f : 0.0f;
        }
        const std::string file = DxfExportText(v);
        EXPECT_NE(file.find("50%%%%d\r\n"), std::string::npos) << "a percent sign, then \"%d\"";
        test::Program q;
        ResetLayers(*q.v);
        ASSERT_TRUE(OpenDxfData(*q.v, file.data(), file.size(), "again.dxf"));
        std::vector<std::string> back;
        for (int s = 1; s < q.v->EntityCount; ++s)
            if (q.v->ent.EntType[s] == kText && q.v->ent.EntState[s] == EntStateCode::On) {
                back.push_back(q.v->ent.EntText[s]);
                EXPECT_EQ(q.v->ent.EntX3[s], underlined ? 1 : 0) << q.v->ent.EntText[s];
            }
        EXPECT_EQ(back, texts);
    }
}

// ---- Multi-line texts wrapped at their width ----

TEST_F(DxfPlanesTexts, MultiLineTextsWrapAtTheirWidth) {
    ASSERT_TRUE(Open("wrapped.dxf"));
    const auto& e = v.ent;
    // The test surface measures 0.6 of the height a character: 33 characters of height 1 fit
    // in the width 20, 50 of height 2 in the width 60.
    const std::vector<std::string> wide20{"The quick brown fox jumps over", "the lazy dog while the five",
                                          "boxing wizards jump quickly and a", "wizard's job is to vex chumps",
                                          "quickly in fog"};
    EXPECT_EQ(Texts("WIDE20"), wide20);
    auto lines = Live(kText, "WIDE20");
    ASSERT_EQ(lines.size(), wide20.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(e.EntX1[lines[k]], 0.0f);
        // The first baseline a height below the top, the others 5/3 of a height apart.
        EXPECT_NEAR(e.EntY1[lines[k]], 12 + 20.0 * static_cast<double>(k) - 1.3 * 12, 1e-3);
        EXPECT_EQ(e.EntX2[lines[k]], 12.0f);
    }
    // Paragraphs are wrapped each on its own; a bottom attachment puts the last line's
    // baseline on the point.
    const std::vector<std::string> bottom{"Short", "The quick brown fox jumps over the lazy dog while",
                                          "the five boxing wizards jump quickly and a",
                                          "wizard's job is to vex chumps quickly in fog"};
    EXPECT_EQ(Texts("BOTTOM"), bottom);
    auto last = Live(kText, "BOTTOM");
    ASSERT_EQ(last.size(), 4u);
    EXPECT_NEAR(e.EntY1[last.back()], 600 - 1.3 * 24, 1e-3);
    // Without a width a paragraph stays one line; a word wider than the width stands alone.
    ASSERT_EQ(Texts("NOWIDTH").size(), 1u);
    EXPECT_EQ(Texts("NOWIDTH")[0].size(), 137u);
    EXPECT_EQ(Texts("ONEWORD"), std::vector<std::string>{"Unbreakable_long_word_without_blanks"});
}

// ---- Attributes ----

TEST_F(DxfPlanesTexts, VisibleAttributesComeInAsTexts) {
    for (const char* file : {"attribs_r12.dxf", "attribs_r2018.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Open(file));
        const auto& e = v.ent;
        EXPECT_EQ(Texts("ATTR"), (std::vector<std::string>{"Ground floor", "1:50", "\u00d820"}));
        // Where the file puts it, as written: the insertion's scale is already in it.
        int s = Text("Ground floor");
        ASSERT_GT(s, 0);
        EXPECT_NEAR(e.EntX1[s], 1224, 1e-3);
        EXPECT_NEAR(e.EntY1[s], -624 - 1.3 * 24, 1e-3);
        EXPECT_EQ(e.EntX2[s], 24.0f);
        EXPECT_EQ(e.EntY2[s], 0);
        EXPECT_EQ(e.EntD1[s], 0);
        s = Text("1:50");
        ASSERT_GT(s, 0);
        EXPECT_EQ(e.EntY2[s], 2) << "centred";
        EXPECT_EQ(e.EntD1[s], 90);
        EXPECT_EQ(e.EntX2[s], 18.0f);
        EXPECT_NEAR(e.EntX4[s], 1560 - 1.3 * 18, 1e-3);
        EXPECT_NEAR(e.EntY4[s], -720, 1e-3);
        // The block's line is drawn; its attribute definition and the invisible attribute
        // are not, and nothing is reported left out.
        EXPECT_EQ(Live(kLine).size(), 1u);
        EXPECT_EQ(LeftOutMessage(), "");
    }
}

}  // namespace
}  // namespace vantrel
