// DXF export of dimensions and leaders: which entities each kind and arrow style gives, the
// placement of their texts, and texts that come back where they were.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/dimdraw.h"
#include "core/numeric.h"
#include "dxfout_fixture.h"

namespace vantrel::test {
namespace {

struct Counts {
    int lines = 0, arcs = 0, texts = 0, other = 0;
};

Counts Count(const std::vector<DxfEntity>& ents) {
    Counts c;
    for (const auto& e : ents) {
        if (e.name == "LINE") ++c.lines;
        else if (e.name == "ARC") ++c.arcs;
        else if (e.name == "TEXT") ++c.texts;
        else ++c.other;
    }
    return c;
}

class DxfDimsTest : public DxfOutTest {
protected:
    std::vector<DxfEntity> Written() { return Entities(Section(Export(), "ENTITIES")); }

    int Radial(float style, const std::string& text = "5'-0\" R") {
        const int r = Add(kRadialDim);
        P(r, 1, 120, 240);
        P(r, 2, 240, 240);
        P(r, 3, 288, 240);
        P(r, 4, 180, 240);
        P(r, 5, 300, 216);
        v.ent.EntS1[r] = style;
        v.ent.EntS2[r] = 48;
        v.ent.EntText[r] = text;
        return r;
    }
    int Angular(std::int16_t style, const std::string& text = "90.000") {
        const int a = Add(kAngularDim);
        P(a, 1, 120, 120);
        P(a, 2, 168, 120);
        P(a, 3, 120, 72);
        P(a, 5, 240, 96);
        v.ent.EntS1[a] = 48;
        v.ent.EntS2[a] = 36;
        v.ent.EntS3[a] = 96;
        v.ent.EntD2[a] = 1.5707963;
        v.ent.EntStyle[a] = style;
        v.ent.EntText[a] = text;
        return a;
    }
    int Leader(float style, const std::string& text = "NOTE") {
        const int l = Add(kLeader);
        P(l, 1, 0, 0);
        P(l, 2, 120, -120);
        P(l, 3, 180, -120);
        P(l, 5, 186, -132);
        v.ent.EntS1[l] = style;
        v.ent.EntS2[l] = 24;
        v.ent.EntText[l] = text;
        return l;
    }
};

TEST_F(DxfDimsTest, LinearDimensionLinesByArrowStyleAndRoom) {
    struct Case {
        float style;
        float length;  // of the dimension line, with arrows 24 long
        int lines;
    };
    const Case cases[] = {
        {1, 120, 9}, {2, 120, 7}, {3, 120, 5}, {0, 120, 2}, {7, 120, 2},
        {1, 72, 9},  // three arrow sizes exactly: inside, with the line between the arrows
        {1, 60, 10}, {2, 60, 8},  {3, 60, 5}, {1, 0, 10},
    };
    for (const Case& c : cases) {
        v.EntityCount = 1;
        OrthoDim(0, 0, c.length, 0, c.length, -48, 0, -48, 42, -90, 24, c.style, "");
        const auto ents = Written();
        const Counts n = Count(ents);
        EXPECT_EQ(n.lines, c.lines) << c.style << " " << c.length;
        EXPECT_EQ(n.texts, 1) << "an empty text is written all the same";
        ASSERT_FALSE(ents.empty());
        EXPECT_EQ(ents.back().Get("  1"), "");
        if (c.length == 0) {
            // Both ends coincide: the marks collapse onto them, in full number and order.
            for (std::size_t k = 2; k < ents.size() - 1; ++k) {
                EXPECT_EQ(ents[k].Get(" 10"), ents[k].Get(" 11"));
                EXPECT_EQ(ents[k].Get(" 20"), ents[k].Get(" 21"));
            }
        }
    }
}

TEST_F(DxfDimsTest, RadialDimensionLinesByArrowStyle) {
    struct Case {
        float style;
        int lines;
    };
    for (const Case c : {Case{1, 10}, Case{2, 8}, Case{3, 7}, Case{0, 0}, Case{4, 0}}) {
        v.EntityCount = 1;
        Radial(c.style);
        const Counts n = Count(Written());
        EXPECT_EQ(n.lines, c.lines) << c.style;
        EXPECT_EQ(n.texts, 1) << c.style;
    }
    v.EntityCount = 1;
    Radial(1, "");
    const Counts n = Count(Written());
    EXPECT_EQ(n.lines, 10);
    EXPECT_EQ(n.texts, 0);
}

TEST_F(DxfDimsTest, AngularDimensionIsAnArcLinesAndAText) {
    struct Case {
        std::int16_t style;
        int lines;
    };
    for (const Case c : {Case{1, 8}, Case{2, 6}, Case{3, 4}, Case{0, 0}, Case{9, 0}}) {
        v.EntityCount = 1;
        Angular(c.style, "");
        const auto ents = Written();
        const Counts n = Count(ents);
        EXPECT_EQ(n.arcs, 1);
        EXPECT_EQ(n.lines, c.lines) << c.style;
        EXPECT_EQ(n.texts, 1) << c.style;
        ASSERT_FALSE(ents.empty()) << c.style;
        EXPECT_EQ(ents.front().name, "ARC");
        EXPECT_EQ(ents.back().name, "TEXT");
        EXPECT_EQ(ents.back().Get(" 40"), "3");  // the text height, not the arrow size
        for (const auto& e : ents) EXPECT_EQ(e.Get("  6"), "CONTINUOUS") << c.style;
    }
}

TEST_F(DxfDimsTest, AngularLegOnTheVertexGivesZeroLengthLines) {
    const int a = Angular(1);
    P(a, 2, 120, 120);  // the first leg point on the vertex
    const auto ents = Written();
    EXPECT_EQ(Count(ents).lines, 8);
    ASSERT_GE(ents.size(), 6u);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(ents[k].Get(" 10"), "10");
        EXPECT_EQ(ents[k].Get(" 20"), "-10");
        EXPECT_EQ(ents[k].Get(" 11"), "10");
        EXPECT_EQ(ents[k].Get(" 21"), "-10");
    }
    EXPECT_EQ(ents[5].Get(" 10"), "10");  // the second leg runs along x = 10 upward
    EXPECT_EQ(ents[5].Get(" 20"), "-3.336");
}

TEST_F(DxfDimsTest, LeaderLinesAndText) {
    struct Case {
        float style;
        int lines;
    };
    for (const Case c : {Case{1, 5}, Case{2, 4}, Case{3, 4}}) {
        v.EntityCount = 1;
        Leader(c.style);
        const Counts n = Count(Written());
        EXPECT_EQ(n.lines, c.lines) << c.style;
        EXPECT_EQ(n.texts, 1);
    }
    v.EntityCount = 1;
    Leader(2);
    const auto open2 = Written();
    v.EntityCount = 1;
    Leader(3);
    const auto open3 = Written();
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(open2[k].groups, open3[k].groups);
    v.EntityCount = 1;
    Leader(1, "");
    EXPECT_EQ(Count(Written()).texts, 0);
}

// A text that ends at point 5 is right-justified: its alignment point is point 5 on the
// baseline and its insertion point one text width before it.
TEST_F(DxfDimsTest, TextsEndingAtPoint5AreRightJustified) {
    // 4 characters of 0.6 x 24 pixels at one pixel a unit: 57.6 units, 4.8 inches.
    const int l = Leader(1);
    v.ent.EntX4[l] = 1;
    ASSERT_FALSE(Written().empty());
    auto text = Written().back();
    EXPECT_EQ(text.Get(" 72"), "     2");
    EXPECT_EQ(text.Get(" 11"), "15.5");
    EXPECT_NEAR(text.Num(" 21"), 11 - 2, 1e-5);  // one text height below point 5
    EXPECT_NEAR(text.Num(" 10"), 15.5 - 4.8, 1e-5);
    EXPECT_EQ(text.Get(" 20"), text.Get(" 21"));

    v.EntityCount = 1;
    const int r = Radial(1, "R");  // one character of 0.6 x 48 pixels: 28.8 units
    v.ent.EntD2[r] = 1.0;
    ASSERT_FALSE(Written().empty());
    text = Written().back();
    EXPECT_EQ(text.Get(" 72"), "     2");
    EXPECT_NEAR(text.Num(" 11") - text.Num(" 10"), 28.8 / 12, 1e-5);
    v.ent.EntD2[r] = 0.5;
    ASSERT_FALSE(Written().empty());
    text = Written().back();
    EXPECT_EQ(text.Get(" 72"), "     0");
    EXPECT_EQ(text.Get(" 10"), text.Get(" 11"));

    // At 135 degrees the start lies back along the text's direction.
    v.EntityCount = 1;
    const int t = Leader(1);
    v.ent.EntX4[t] = 1;
    v.ent.EntD1[t] = 135;
    ASSERT_FALSE(Written().empty());
    text = Written().back();
    const double w = 57.6 / 12;
    EXPECT_NEAR(text.Num(" 11") - text.Num(" 10"), w * std::cos(135 * kRadPerDeg), 1e-4);
    EXPECT_NEAR(text.Num(" 21") - text.Num(" 20"), w * std::sin(135 * kRadPerDeg), 1e-4);
}

// The first line in which two DXF texts differ, with its number and both versions; empty
// when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const auto la = Lines(a), lb = Lines(b);
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "<end>", y = i < lb.size() ? lb[i] : "<end>";
        if (x != y) return "line " + std::to_string(i + 1) + ": " + x + " | " + y;
    }
    return "";
}

// A text or dimension text stored at an angle below 0 or of a turn or more (a damaged or
// older file, or an older import, holds one) is written exactly as the same direction
// within a turn: the whole file is the same.
TEST_F(DxfDimsTest, ATextAngleOfAnySizeIsWrittenAsTheSameDirectionWithinATurn) {
    enum What { kPlainText, kRightText, kLinear, kLinearBlock, kRadialTurned, kLeaderLeft, kAngularText };
    const char* names[] = {"text",         "right-justified underlined text", "linear dimension",
                           "linear dimension with its block", "turned radial text",
                           "leader text on the left", "angular dimension"};
    auto written = [&](int what, double angle) {
        v.EntityCount = 1;
        v.frm.dxfloset.Caption = what == kLinearBlock ? "Dimensions" : "No Dimensions";
        switch (what) {
            case kPlainText: Text("Plan", 120, 240, 48, angle); break;
            case kRightText: {
                const int t = Text("Plan", 120, 240, 48, angle, 1);
                P(t, 4, 300, 200);
                v.ent.EntX3[t] = 1;
                break;
            }
            case kLinear:
            case kLinearBlock:
                v.ent.EntD1[OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1)] = angle;
                break;
            case kRadialTurned: {
                const int r = Radial(1);
                v.ent.EntD2[r] = 1.0;
                v.ent.EntD1[r] = angle;
                break;
            }
            case kLeaderLeft: {
                const int l = Leader(1);
                v.ent.EntX4[l] = 1;
                v.ent.EntD1[l] = angle;
                break;
            }
            default: v.ent.EntD3[Angular(1)] = angle; break;
        }
        return Export();
    };
    struct Same {
        double stored, within;
    } pairs[] = {{-30, 330}, {-390, 330}, {390, 30},  {720, 0},
                 {-90, 270}, {-269.5, 90.5}, {-0.5, 359.5}, {1080.25, 0.25}};
    for (int what = kPlainText; what <= kAngularText; ++what) {
        SCOPED_TRACE(names[what]);
        ASSERT_NE(written(what, -30), written(what, 0)) << "the angle shows in the file";
        for (const Same& p : pairs)
            EXPECT_EQ(FirstDifference(written(what, p.stored), written(what, p.within)), "") << p.stored;
    }
}

TEST_F(DxfDimsTest, EveryEntityOfADimensionCarriesItsLayerStyleAndColour) {
    v.LayerName[7] = "Dims";
    for (int kind : {kOrthoDim, kRadialDim, kLeader}) {
        v.EntityCount = 1;
        int s = kind == kOrthoDim ? OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1)
                : kind == kRadialDim ? Radial(1)
                                     : Leader(1);
        v.ent.EntLayer[s] = 7;
        v.ent.EntStyle[s] = 3;
        v.ent.EntColor[s] = 0x808080;
        for (const auto& e : Written()) {
            EXPECT_EQ(e.Get("  8"), "Dims") << kind;
            EXPECT_EQ(e.Get("  6"), "CENTER") << kind;
            EXPECT_EQ(e.Get(" 62"), "2") << kind;
        }
    }
}

// Where the DXF import puts the text of a dimension block, in drawing units: a text's
// baseline point goes 1.3 heights up to the top of its text cell, and a dimension block's
// text 0.3 heights back down, since a dimension's text hangs one height above its baseline.
DimPoint ReadBackDimensionText(const DxfEntity& text) {
    const double h = text.Num(" 40"), a = text.Num(" 50") * kRadPerDeg;
    const double x = text.Num(" 10"), y = -text.Num(" 20");  // y downward
    return {static_cast<float>((x - (1.3 - 0.3) * h * std::sin(a)) * 12),
            static_cast<float>((y - (1.3 - 0.3) * h * std::cos(a)) * 12)};
}

// A dimension's text written and read back stays where it was drawn.
TEST_F(DxfDimsTest, DimensionTextsComeBackWhereTheyWere) {
    v.frm.dxfloset.Caption = "Dimensions";
    for (double angle : {0.0, 30.0, 90.0, 135.0, 200.0, 300.0}) {
        v.EntityCount = 1;
        const int d = OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1);
        v.ent.EntD1[d] = angle;
        const auto blocks = Entities(Section(Export(), "BLOCKS"));
        const DxfEntity* dimText = nullptr;
        for (const auto& e : blocks)
            if (e.name == "TEXT") dimText = &e;
        ASSERT_NE(dimText, nullptr);
        const DimPoint back = ReadBackDimensionText(*dimText);
        EXPECT_NEAR(back.x, 42, 1e-3) << angle;
        EXPECT_NEAR(back.y, -90, 1e-3) << angle;
    }
}

}  // namespace
}  // namespace vantrel::test
