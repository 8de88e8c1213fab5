// DXF export: the whole file of small drawings against golden files, the number text, the
// group names, the tables and the extents.
#include <array>
#include <cmath>

#include "dxf/dxfout_number.h"
#include "dxfout_fixture.h"
#include "support/numeric_locale.h"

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

// ---- number text ----

TEST(DxfNumberText, SevenDigitsForFloatsFifteenForDoublesAlwaysAPoint) {
    struct Case {
        float x;
        const char* text;
    };
    const Case cases[] = {
        {48.0f / 12, "4"},          {40.0f / 12, "3.333333"}, {0.5f, "0.5"},
        {-2.0f, "-2"},              {2e7f, "2E+07"},          {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},        {-0.0f, "0"},             {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {-0.25f, "-0.25"},     {1e20f, "1E+20"},
        {std::nanf(""), "0"},       {INFINITY, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(DxfReal32(c.x), c.text) << c.x;
    EXPECT_EQ(DxfReal64(1.5707963 * 57.29578), "89.999999229614");
    EXPECT_EQ(DxfReal64(210.0), "210");
    EXPECT_EQ(DxfReal64(-0.0), "0");
    EXPECT_EQ(DxfReal64(2.664), "2.664");
}

// The locale's decimal separator changes nothing in the file: every real value keeps its
// point, the text aspect setting included (kept with a comma in a comma locale).
class DxfNumbersUnderLocale : public NumericLocaleTest {};
VANTREL_UNDER_EACH_NUMERIC_LOCALE(DxfNumbersUnderLocale);

TEST_P(DxfNumbersUnderLocale, RealValuesAlwaysHaveAPoint) {
    Program p;
    Vary& v = *p.v;
    ResetLayers(v);
    v.DecimalMode = std::string(GetParam()) == "C" ? 1 : 2;
    v.TextSize = 40;
    v.DxfTextAspect = v.DecimalMode == 2 ? "1,50" : "1.50";
    const int s = v.EntityCount++;
    v.ent.ClearSlot(s, "A", "Regular", "??????");
    v.ent.EntType[s] = kText;
    v.ent.EntState[s] = EntStateCode::Sel;
    v.ent.EntX1[s] = v.ent.EntX4[s] = 100;
    v.ent.EntY1[s] = v.ent.EntY4[s] = 100;
    v.ent.EntX2[s] = 40;
    v.ent.EntD1[s] = 12.5;
    v.ent.EntFont[s] = "Garamond";
    const std::string text = DxfExportText(v);
    const auto header = Section(text, "HEADER");
    auto var = [&](const std::string& name) {
        for (std::size_t i = 0; i + 3 < header.size(); ++i)
            if (header[i] == "  9" && header[i + 1] == name) return header[i + 3];
        return std::string("<none>");
    };
    EXPECT_EQ(var("$TEXTSIZE"), "3.333333");
    EXPECT_EQ(var("$DIMEXE"), "2.664");
    const auto ents = Entities(Section(text, "ENTITIES"));
    ASSERT_EQ(ents.size(), 1u);
    EXPECT_EQ(ents[0].Get(" 41"), "1.50");
    EXPECT_EQ(ents[0].Get(" 40"), "3.333333");
    EXPECT_EQ(ents[0].Get(" 50"), "12.5");
    const auto lines = Lines(text);
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        if (lines[i - 1] != "  1" && lines[i - 1] != "  7" && lines[i - 1] != "  3") {
            EXPECT_EQ(lines[i].find(','), std::string::npos) << lines[i - 1] << " " << lines[i];
        }
    }
}

// A line break stored inside a text or a layer name cannot end its value early and put the
// rest of the file out of step.
TEST_F(DxfOutTest, LineBreaksInsideTextsStayInsideTheirValue) {
    v.LayerName[3] = "Ground\r\nfloor";
    const int t = Text("two\nlines", 0, 0, 48, 0);
    v.ent.EntLayer[t] = 3;
    Line(0, 0, 12, 12);
    const std::string text = Export();
    const auto ents = Entities(Section(text, "ENTITIES"));
    ASSERT_EQ(ents.size(), 2u);
    EXPECT_EQ(ents[0].name, "TEXT");
    // A control character still in a text is written as its escape.
    EXPECT_EQ(ents[0].Get("  1"), "two\\U+000Alines");
    EXPECT_EQ(ents[0].Get("  8"), "Ground\\U+000D\\U+000Afloor");
    EXPECT_EQ(ents[1].name, "LINE");
    ASSERT_FALSE(Lines(text).empty());
    EXPECT_EQ(Lines(text).back(), "EOF");
}

// ---- group names ----

TEST_F(DxfOutTest, GroupNamesNumberHatchesAndDimensionsInSlotOrder) {
    v.frm.dxfloset.Caption = "Dimensions";
    auto hatch = [&]() {
        const int a = Line(0, 0, 10, 0), b = Line(0, 5, 10, 5), c = Line(0, 10, 10, 10);
        Tag(a, "Beginhatch");
        Tag(b, "Hatch");
        Tag(c, "Endhatch");
        return std::array<int, 3>{a, b, c};
    };
    auto dim = [&]() { return OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1); };
    const auto first = hatch();
    const int d0 = dim();
    const auto second = hatch();
    const int d1 = dim(), d2 = dim();
    const int other = Line(0, 0, 1, 1);
    v.ent.EntState[other] = EntStateCode::On;
    v.ent.EntGroup[other] = "KEEP";
    Export();
    for (int s : first) EXPECT_EQ(v.ent.EntGroup[s], "HCH1");
    for (int s : second) EXPECT_EQ(v.ent.EntGroup[s], "HCH2");
    EXPECT_EQ(v.ent.EntGroup[d0], "*D0");
    EXPECT_EQ(v.ent.EntGroup[d1], "*D1");
    EXPECT_EQ(v.ent.EntGroup[d2], "*D2");
    EXPECT_EQ(v.ent.EntGroup[other], "KEEP");  // not selected: untouched

    v.frm.dxfloset.Caption = "No Dimensions";
    const std::string text = Export();
    for (int s : second) EXPECT_EQ(v.ent.EntGroup[s], "HCH2");
    for (int s : {d0, d1, d2}) EXPECT_EQ(v.ent.EntGroup[s], "ENT");
    EXPECT_EQ(text.find("DIMENSION"), std::string::npos);
    EXPECT_EQ(text.find("*D"), std::string::npos);
}

// Hatch members met while no run is open are plain entities, written in ENTITIES.
TEST_F(DxfOutTest, HatchMemberWithoutItsFirstMemberIsAPlainEntity) {
    const int a = Line(0, 0, 10, 0), b = Line(0, 5, 10, 5), c = Line(0, 10, 10, 10);
    Tag(a, "Beginhatch");
    Tag(b, "Hatch");
    Tag(c, "Endhatch");
    v.ent.EntState[a] = EntStateCode::On;
    const std::string text = Export();
    EXPECT_EQ(v.ent.EntGroup[b], "ENT");
    EXPECT_EQ(v.ent.EntGroup[c], "ENT");
    EXPECT_TRUE(Section(text, "BLOCKS").empty());
    const auto ents = Entities(Section(text, "ENTITIES"));
    ASSERT_EQ(ents.size(), 2u);
    EXPECT_EQ(ents[0].name, "LINE");
    EXPECT_EQ(ents[1].name, "LINE");
}

// Blocks in the BLOCKS section: their names, and whether each BLOCK has its ENDBLK.
struct BlockList {
    std::vector<std::string> names;
    bool balanced = true;
};

BlockList Blocks(const std::string& text) {
    BlockList out;
    bool open = false;
    for (const DxfEntity& e : Entities(Section(text, "BLOCKS"))) {
        if (e.name == "BLOCK") {
            if (open) out.balanced = false;
            open = true;
            out.names.push_back(e.Get("  2"));
        } else if (e.name == "ENDBLK") {
            if (!open) out.balanced = false;
            open = false;
        }
    }
    if (open) out.balanced = false;
    return out;
}

// A run whose last member is not selected is closed all the same, and the next block gets a
// name of its own.
TEST_F(DxfOutTest, EveryHatchBlockIsClosedAndNamedOnce) {
    struct Case {
        const char* what;
        bool dimAfter;
        bool secondRun;
    };
    const Case cases[] = {
        {"another run follows", false, true},
        {"a dimension follows", true, false},
        {"the selection ends", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v.EntityCount = 1;
        v.frm.dxfloset.Caption = "Dimensions";
        const int a = Line(0, 0, 10, 0), b = Line(0, 5, 10, 5), e = Line(0, 10, 10, 10);
        Tag(a, "Beginhatch");
        Tag(b, "Hatch");
        Tag(e, "Endhatch");
        v.ent.EntState[e] = EntStateCode::On;  // the run's end is not selected
        if (c.dimAfter) OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1);
        int x = 0;
        if (c.secondRun) {
            x = Line(0, 20, 10, 20);
            Tag(x, "Beginhatch");
            Tag(Line(0, 30, 10, 30), "Endhatch");
        }
        const std::string text = Export();
        const BlockList blocks = Blocks(text);
        EXPECT_TRUE(blocks.balanced);
        std::vector<std::string> want{"HCH1"};
        if (c.dimAfter) want.push_back("*D0");
        if (c.secondRun) want.push_back("HCH2");
        EXPECT_EQ(blocks.names, want);
        EXPECT_EQ(v.ent.EntGroup[b], "HCH1");
        if (c.secondRun) {
            EXPECT_EQ(v.ent.EntGroup[x], "HCH2");
        }
        // One INSERT per block of a hatch, each naming its own block.
        std::vector<std::string> inserts;
        for (const auto& ent : Entities(Section(text, "ENTITIES")))
            if (ent.name == "INSERT") inserts.push_back(ent.Get("  2"));
        std::vector<std::string> hatches;
        for (const auto& n : want)
            if (n.rfind("HCH", 0) == 0) hatches.push_back(n);
        EXPECT_EQ(inserts, hatches);
    }
}

}  // namespace
}  // namespace vantrel::test
