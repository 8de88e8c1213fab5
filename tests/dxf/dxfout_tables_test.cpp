// DXF export: the LAYER table and the header values that follow the drawing and the settings,
// the extents of the selection, and the geometry of texts, ellipses and hatch chords.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/numeric.h"
#include "dxfout_fixture.h"

namespace vantrel::test {
namespace {

std::string HeaderValue(const std::string& text, const std::string& name, int pair = 0) {
    const auto header = Section(text, "HEADER");
    for (std::size_t i = 0; i + 3 < header.size(); ++i)
        if (header[i] == "  9" && header[i + 1] == name) return header[i + 3 + 2 * pair];
    return "<none>";
}

std::vector<DxfEntity> Layers(const std::string& text) {
    std::vector<DxfEntity> out;
    for (const auto& e : Entities(Section(text, "TABLES")))
        if (e.name == "LAYER") out.push_back(e);
    return out;
}

std::string LayerCountLine(const std::string& text) {
    const auto t = Section(text, "TABLES");
    for (std::size_t i = 0; i + 3 < t.size(); ++i)
        if (t[i] == "  2" && t[i + 1] == "LAYER" && t[i + 2] == " 70") return t[i + 3];
    return "<none>";
}

TEST_F(DxfOutTest, LayerTableRunsFromLayerZeroToTheHighestSelectedLayer) {
    struct Case {
        std::int16_t layer;
        const char* count;
    };
    for (const Case c : {Case{0, "     1"}, Case{37, "    38"}, Case{999, "  1000"}}) {
        v.EntityCount = 1;
        v.LayerName[c.layer] = "Top floor";
        Line(0, 0, 12, 12, c.layer);
        const std::string text = Export();
        EXPECT_EQ(LayerCountLine(text), c.count);
        const auto layers = Layers(text);
        ASSERT_EQ(layers.size(), static_cast<std::size_t>(c.layer + 1));
        EXPECT_EQ(layers.back().Get("  2"), "Top floor");
        if (c.layer > 0) {
            EXPECT_EQ(layers[1].Get("  2"), "1");
        }
        EXPECT_EQ(layers.back().Get(" 62"), "     3");
        EXPECT_EQ(layers.back().Get("  6"), "CONTINUOUS");
        v.LayerName[c.layer] = std::to_string(c.layer);
    }
}

TEST_F(DxfOutTest, HeaderFollowsTheSettings) {
    v.WorkingLayer = 20;
    v.LayerName[20] = "Working";
    v.TextSize = 40;
    v.ArrowSize = 24;
    v.FilletRadius = 30;
    Line(0, 0, 12, 12, 5);
    struct Case {
        const char* unit;
        const char* value;
    };
    for (const Case c : {Case{"us", "     4"}, Case{"2f", "     3"}, Case{"3i", "     2"},
                         Case{"br", "     1"}, Case{"cm", "     1"}, Case{"mm", "     1"}}) {
        v.UnitCode = c.unit;
        const std::string text = Export();
        EXPECT_EQ(HeaderValue(text, "$DIMALTU"), c.value) << c.unit;
        EXPECT_EQ(HeaderValue(text, "$DIMUNIT"), c.value) << c.unit;
    }
    const std::string text = Export();
    EXPECT_EQ(HeaderValue(text, "$CLAYER"), "Working");  // not listed in the LAYER table
    EXPECT_EQ(Layers(text).size(), 6u);
    EXPECT_EQ(HeaderValue(text, "$TEXTSIZE"), "3.333333");
    EXPECT_EQ(HeaderValue(text, "$DIMASZ"), "2");
    EXPECT_EQ(HeaderValue(text, "$DIMEXO"), "2");
    EXPECT_EQ(HeaderValue(text, "$DIMTXT"), "2");
    EXPECT_EQ(HeaderValue(text, "$DIMEXE"), "1.332");
    EXPECT_EQ(HeaderValue(text, "$FILLETRAD"), "2.5");
}

// Extents as $EXTMIN (left, bottom) and $EXTMAX (right, top), in inches with y upward.
TEST_F(DxfOutTest, ExtentsTakeThePointsOfEachKind) {
    struct Case {
        const char* what;
        std::function<void()> add;
        const char* left;
        const char* bottom;
        const char* right;
        const char* top;
    };
    const Case cases[] = {
        {"point", [&] { Point(24, -36); }, "2", "3", "2", "3"},
        {"circle", [&] { Circle(48, 48, 24); }, "2", "-6", "6", "-2"},
        // 5 characters of 0.6 x 48 pixels at one pixel a unit: 144 wide, 48 high.
        {"text", [&] { Text("ABCDE", 12, 12, 48, 0); }, "1", "-5", "13", "-1"},
        // The angle in radians is not exactly a quarter turn, so the box is not exactly upright.
        {"text at 90 degrees", [&] { Text("ABCDE", 12, 12, 48, 90); }, "0.9999919", "-1", "5",
         "11"},
        // 270 degrees from 45 to 315: the top and bottom of its circle are not taken.
        {"arc", [&] { Arc(0, 0, 120, 0.7853982, 5.4977871); }, "-10", "-7.071068", "7.071068",
         "7.071068"},
        {"ellipse axis ends", [&] {
             const int s = Add(kEllipse);
             P(s, 1, 120, 0);
             P(s, 2, 0, 0);
             v.ent.EntX3[s] = 0.5f;
         }, "-10", "-5", "10", "5"},
        {"linear dimension without point 4",
         [&] { OrthoDim(0, 0, 120, 0, 120, -48, -600, -48, 42, -90, 24, 1); }, "0", "0", "10",
         "7.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v.EntityCount = 1;
        v.surface->SetWorldWindow({0, 0, 1000, 800});
        c.add();
        const std::string text = Export();
        EXPECT_EQ(HeaderValue(text, "$EXTMIN", 0), c.left);
        EXPECT_EQ(HeaderValue(text, "$EXTMIN", 1), c.bottom);
        EXPECT_EQ(HeaderValue(text, "$EXTMAX", 0), c.right);
        EXPECT_EQ(HeaderValue(text, "$EXTMAX", 1), c.top);
        EXPECT_EQ(HeaderValue(text, "$LIMMIN", 0), c.left);
        EXPECT_EQ(HeaderValue(text, "$LIMMAX", 1), c.top);
        // The paper limits hold the drawing too, for programs that print by them.
        EXPECT_EQ(HeaderValue(text, "$PLIMMIN", 0), c.left);
        EXPECT_EQ(HeaderValue(text, "$PLIMMIN", 1), c.bottom);
        EXPECT_EQ(HeaderValue(text, "$PLIMMAX", 0), c.right);
        EXPECT_EQ(HeaderValue(text, "$PLIMMAX", 1), c.top);
    }
}

// Under "Dimensions" every DIMENSION names a style the DIMSTYLE table defines with the
// dimension's own arrow size, text height and kind of arrow; dimensions alike share one.
TEST_F(DxfOutTest, DimensionStylesAreDefinedAsTheDimensionsHaveThem) {
    v.frm.dxfloset.Caption = "Dimensions";
    OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1);   // closed arrows, 2 inches
    OrthoDim(0, 0, 120, 0, 120, -96, 0, -96, 42, -130, 36, 2);  // open arrows, 3 inches
    OrthoDim(0, 0, 120, 0, 120, 48, 0, 48, 42, 20, 24, 1);      // as the first
    OrthoDim(0, 0, 120, 0, 120, 96, 0, 96, 42, 70, 24, 3);      // slashes
    const std::string text = Export();
    std::vector<DxfEntity> styles;
    for (const auto& e : Entities(Section(text, "TABLES")))
        if (e.name == "DIMSTYLE") styles.push_back(e);
    ASSERT_EQ(styles.size(), 3u);
    struct Expected {
        const char* name;
        const char* arrow;  // DIMASZ
        const char* text;   // DIMTXT
        const char* block;  // DIMBLK
        const char* tick;   // DIMTSZ
    };
    const Expected expected[] = {{"DS1", "2", "2", "", "0"}, {"DS2", "3", "3", "_OPEN", "0"}, {"DS3", "0", "2", "", "2"}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(styles[k].Get("  2"), expected[k].name);
        EXPECT_EQ(styles[k].Get(" 41"), expected[k].arrow) << k;
        EXPECT_EQ(styles[k].Get("140"), expected[k].text) << k;
        EXPECT_EQ(styles[k].Get("  5"), expected[k].block) << k;
        EXPECT_EQ(styles[k].Get("142"), expected[k].tick) << k;
        EXPECT_EQ(styles[k].Get(" 40"), "1.0") << k;
    }
    std::vector<std::string> named;
    for (const auto& e : Entities(Section(text, "ENTITIES")))
        if (e.name == "DIMENSION") named.push_back(e.Get("  3"));
    EXPECT_EQ(named, (std::vector<std::string>{"DS1", "DS2", "DS1", "DS3"}));
    // Under "No Dimensions" no DIMENSION is written, and no style.
    v.frm.dxfloset.Caption = "No Dimensions";
    EXPECT_EQ(Export().find("TABLE\r\n  2\r\nDIMSTYLE"), std::string::npos);
}

TEST_F(DxfOutTest, MeasuringATextLeavesTheDrawingAreaOnItsScale) {
    v.surface->SetWorldWindow({-50, 20, 2000, 1600});
    Text("ABCDE", 12, 12, 48, 0);
    Export();
    const WorldWindow w = v.surface->GetWorldWindow();
    EXPECT_EQ(w.left, -50);
    EXPECT_EQ(w.top, 20);
    EXPECT_EQ(w.width, 2000);
    EXPECT_EQ(w.height, 1600);
    EXPECT_FALSE(v.surface->PixelScale());
}

TEST_F(DxfOutTest, DimensionLineAngleIsTheDirectionFromPoint3ToPoint4) {
    struct Case {
        float x4, y4;
        double angle;
    };
    const Case cases[] = {
        {100, 0, 0},    {0, -100, 90},     {-100, 0, 180},   {0, 100, 270},  {0, 0, 0},
        {100, -100, 45}, {-100, -100, 135}, {-100, 100, 225}, {100, 100, 315},
    };
    for (const Case& c : cases) {
        v.EntityCount = 1;
        const int s = OrthoDim(0, 0, 0, 0, 0, 0, c.x4, c.y4, 0, 0, 24, 1);
        EXPECT_NEAR(DimensionLineAngle(v, s), c.angle, 1e-4) << c.x4 << "," << c.y4;
        v.frm.dxfloset.Caption = "Dimensions";
        const auto ents = Entities(Section(Export(), "ENTITIES"));
        ASSERT_EQ(ents.size(), 1u);
        // The rotation is written only when it is not 0.
        if (c.angle == 0) {
            EXPECT_EQ(ents[0].Get(" 50"), "<none>");
        } else {
            EXPECT_NEAR(ents[0].Num(" 50"), c.angle, 1e-4);
        }
    }
}

// Fault mended: a text stored at -359.99 was written at 0.00999999999999091, the turn added
// to the binary value. A stored angle is written as the same direction within a turn with
// the two decimals it holds; an angle of more decimals keeps them. The texts of dimensions too.
TEST_F(DxfOutTest, TextAnglesAreWrittenWithinATurnAsTheDecimalsTheyHold) {
    struct Case {
        double stored;
        const char* written;
    } cases[] = {
        {-359.99, "0.01"}, {-0.01, "359.99"}, {-30, "330"},      {390.1, "30.1"},
        {-720, "0"},       {359.99, "359.99"}, {12.345678, "12.345678"}, {-347.654322, "12.345678"},
    };
    v.frm.dxfloset.Caption = "No Dimensions";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        v.EntityCount = 1;
        Text("ABC", 12, 12, 48, c.stored);
        const int d = OrthoDim(0, 0, 100, 0, 0, 50, 100, 50, 50, 50, 24, 1, "8\"");
        v.ent.EntD1[d] = c.stored;
        std::vector<std::string> angles;
        for (const auto& e : Entities(Section(Export(), "ENTITIES")))
            if (e.name == "TEXT") angles.push_back(e.Get(" 50"));
        EXPECT_EQ(angles, (std::vector<std::string>{c.written, c.written}));
    }
}

// A text's stored start is the top of its text cell; the file holds the baseline point, 1.3
// heights below it, exactly along an axis within about a degree of one.
TEST_F(DxfOutTest, TextAnchorMovesToTheBaseline) {
    struct Case {
        double angle;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {0, "10", "-25.2"},          {1.00, "10", "-25.2"},      {1.01, "10.09166", "-25.19919"},
        {30, "12.6", "-24.50333"},   {90, "15.2", "-20"},        {90.99, "15.2", "-20"},
        {180, "10", "-14.8"},        {210, "7.399993", "-15.49667"}, {270, "4.8", "-20"},
        {359.5, "10", "-25.2"},
        // Any stored angle is written as the same direction within a turn.
        {330, "7.400011", "-24.50334"},     {-30, "7.400011", "-24.50334"},     {-390, "7.400011", "-24.50334"},
        {390, "12.6", "-24.50333"},  {720, "10", "-25.2"},        {-90, "4.8", "-20"},
        {-180, "10", "-14.8"},
    };
    for (const Case& c : cases) {
        v.EntityCount = 1;
        Text("T", 120, 240, 48, c.angle);
        const auto ents = Entities(Section(Export(), "ENTITIES"));
        ASSERT_EQ(ents.size(), 1u);
        EXPECT_EQ(ents[0].Get(" 10"), c.x) << c.angle;
        EXPECT_EQ(ents[0].Get(" 20"), c.y) << c.angle;
        EXPECT_EQ(ents[0].Get(" 11"), c.x) << c.angle;
        EXPECT_EQ(ents[0].Get(" 21"), c.y) << c.angle;
    }
}

TEST_F(DxfOutTest, EllipseIsAClosedPolylineOf48Vertices) {
    const int s = Add(kEllipse);
    P(s, 1, 120, 0);
    P(s, 2, 0, 0);
    v.ent.EntX3[s] = 0.5f;
    v.ent.EntColor[s] = 0xFF;
    Tag(s, "Hatch");  // a member of a hatch run is still written here
    const auto ents = Entities(Section(Export(), "ENTITIES"));
    ASSERT_EQ(ents.size(), 50u);
    EXPECT_EQ(ents[0].name, "POLYLINE");
    EXPECT_EQ(ents[0].Get(" 66"), "     1");
    EXPECT_EQ(ents[0].Get(" 70"), "     1");
    EXPECT_EQ(ents[0].Get(" 10"), "<none>");
    EXPECT_EQ(ents[1].name, "VERTEX");
    EXPECT_EQ(ents[1].Get(" 62"), "4");
    EXPECT_EQ(ents[1].Get(" 10"), "9.914449");
    EXPECT_EQ(ents[1].Get(" 20"), "-0.652631");
    EXPECT_EQ(ents[12].Get(" 20"), "-5");
    EXPECT_NEAR(ents[48].Num(" 10"), 10, 1e-5);
    EXPECT_NEAR(ents[48].Num(" 20"), 0, 1e-5);
    EXPECT_EQ(ents[49].name, "SEQEND");
    EXPECT_TRUE(ents[49].groups.empty());
}

TEST_F(DxfOutTest, EllipseWithoutAnAxisStillWrites48Vertices) {
    const int s = Add(kEllipse);
    P(s, 1, 60, 60);
    P(s, 2, 60, 60);
    v.ent.EntX3[s] = 0.5f;
    const auto ents = Entities(Section(Export(), "ENTITIES"));
    ASSERT_EQ(ents.size(), 50u);
    for (int k = 1; k <= 48; ++k) {
        EXPECT_EQ(ents[k].Get(" 10"), "5");
        EXPECT_EQ(ents[k].Get(" 20"), "-5");
    }
}

// The lines of the one hatch block of the export.
std::vector<DxfEntity> BlockLines(const std::string& text) {
    std::vector<DxfEntity> out;
    for (const auto& e : Entities(Section(text, "BLOCKS")))
        if (e.name == "LINE") out.push_back(e);
    return out;
}

TEST_F(DxfOutTest, ArcMembersBecomeFourToTwelveChords) {
    struct Case {
        double sweepDegrees;
        std::size_t chords;
    };
    const Case cases[] = {{0, 4},   {90, 4},  {134, 4}, {150, 5},
                          {180, 6}, {200, 7}, {270, 9}, {350, 12}};
    for (const Case& c : cases) {
        v.EntityCount = 1;
        const double start = 5.5, end = std::fmod(start + c.sweepDegrees * kRadPerDeg, kTwoPi);
        const int a = Arc(240, 240, 120, start, end);
        Tag(a, "Beginhatch");
        const auto lines = BlockLines(Export());
        ASSERT_EQ(lines.size(), c.chords) << c.sweepDegrees;
        // The chords run from the start point to the end point; the origin is the arc's centre.
        EXPECT_NEAR(lines.front().Num(" 10"), 10 * std::cos(start), 1e-5);
        EXPECT_NEAR(lines.front().Num(" 20"), 10 * std::sin(start), 1e-5);
        EXPECT_NEAR(lines.back().Num(" 11"), 10 * std::cos(end), 1e-5);
        EXPECT_NEAR(lines.back().Num(" 21"), 10 * std::sin(end), 1e-5);
        for (std::size_t k = 1; k < lines.size(); ++k)
            EXPECT_EQ(lines[k].Get(" 10"), lines[k - 1].Get(" 11"));
    }
}

// An ellipse opens its hatch's block like any first member, with the block's origin at the
// end of its first axis, but adds no line to it; it is written in ENTITIES instead.
TEST_F(DxfOutTest, EllipseFirstMemberOpensTheBlockWithoutLines) {
    const int e = Add(kEllipse);
    P(e, 1, 120, 240);
    P(e, 2, 60, 240);
    v.ent.EntX3[e] = 0.5f;
    Tag(e, "Beginhatch");
    Tag(Line(120, 240, 240, 240), "Endhatch");
    const std::string text = Export();
    const auto lines = BlockLines(text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Get(" 10"), "0");
    EXPECT_EQ(lines[0].Get(" 20"), "0");
    EXPECT_EQ(lines[0].Get(" 11"), "10");
    const auto ents = Entities(Section(text, "ENTITIES"));
    ASSERT_EQ(ents.size(), 51u);  // the ellipse's 50 entities and the hatch's INSERT
    EXPECT_EQ(ents.front().name, "POLYLINE");
    EXPECT_EQ(ents.back().name, "INSERT");
    EXPECT_EQ(ents.back().Get(" 10"), "10");
    EXPECT_EQ(ents.back().Get(" 20"), "-20");
}

TEST_F(DxfOutTest, OriginThatIsNotExactLeavesATinyOffset) {
    const int a = Line(100, 0, 200, 0);
    Tag(a, "Beginhatch");
    const auto lines = BlockLines(Export());
    ASSERT_EQ(lines.size(), 1u);
    const double x = lines[0].Num(" 10");
    EXPECT_NE(x, 0);
    EXPECT_LT(std::abs(x), 1e-6);
}

// Every text style a TEXT of the export names is defined in the STYLE table: one entry for
// each font of the selected texts, dimensions and leaders (letter case aside), none for a
// font only unselected entities use.
TEST_F(DxfOutTest, StyleTableDefinesEveryFontTheTextsName) {
    for (const char* mode : {"No Dimensions", "Dimensions"}) {
        SCOPED_TRACE(mode);
        v.frm.dxfloset.Caption = mode;
        v.EntityCount = 1;
        v.ent.EntFont[Text("Plan", 0, 0, 24, 0)] = "Arial";
        v.ent.EntFont[Text("Note", 0, 100, 24, 0)] = "ARIAL";
        Text("Garamond", 0, 200, 24, 0);
        const int none = Text("No font", 0, 300, 24, 0);
        v.ent.EntFont[none] = "";
        const int dim = OrthoDim(0, 400, 240, 400, 240, 352, 0, 352, 96, 334, 24, 1);
        v.ent.EntFont[dim] = "Courier New";
        const int off = Text("Not selected", 0, 500, 24, 0);
        v.ent.EntFont[off] = "Wingdings";
        v.ent.EntState[off] = EntStateCode::On;
        const std::string text = Export();
        std::vector<std::string> styles;
        for (const auto& e : Entities(Section(text, "TABLES")))
            if (e.name == "STYLE") styles.push_back(e.Get("  2"));
        EXPECT_EQ(styles, (std::vector<std::string>{"STANDARD", "ROMANC", "Arial", "Garamond", "Courier New"}));
        const auto t = Section(text, "TABLES");
        for (std::size_t i = 0; i + 3 < t.size(); ++i)
            if (t[i] == "  2" && t[i + 1] == "STYLE") {
                EXPECT_EQ(t[i + 3], "     5");
            }
        int texts = 0;
        for (const std::string section : {"BLOCKS", "ENTITIES"})
            for (const auto& e : Entities(Section(text, section))) {
                if (e.name != "TEXT") continue;
                ++texts;
                const std::string style = e.Get("  7");
                const bool defined = std::any_of(styles.begin(), styles.end(), [&](const std::string& s) {
                    return std::equal(s.begin(), s.end(), style.begin(), style.end(),
                                      [](char a, char b) { return std::toupper(a) == std::toupper(b); });
                });
                EXPECT_TRUE(defined) << style;
            }
        EXPECT_EQ(texts, 5);
    }
}

}  // namespace
}  // namespace vantrel::test
