// Measure Area, Measure Angle, the total length of the selection and Match Selected
// Properties, driven through the menu items, the drawing area's clicks and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/events.h"
#include "wiring/events.h"
#include "core/entity.h"
#include "edit/threepoint.h"
#include "settings/measure.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// The bytes appended after the figures of every expected angle text, in the decimal display and in
// the degree, minute and second display alike.
constexpr const char* kDeg = "\xC2\xB0";

// Every test starts in Object Select with one far-off line in the drawing, so the measuring
// commands have something to measure. The helpers drive menu items, keys and selection states
// directly instead of clicking through dialogs.
class MeasureTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        Choose("Object Select");
        AddLine(v, -900, -900, -890, -900);  // so the drawing is not empty
    }
    // An ASSERT inside a helper returns only from the helper, so the test goes on after a menu
    // item that is not found; the EXPECTs that follow then fail instead.
    void Menu(const char* item) { ASSERT_TRUE(MenuClick(v, item)); }
    // Sends key code 112 with a zero shift state to the drawing area. The area tests use it to
    // close a boundary without clicking its first point again.
    void F1() { PicKeyDown(v, 112, 0); }
    // Clicks the points of a polygon with Measure Area and closes it on its first point.
    void MeasurePolygon(const std::vector<PointF>& pts) {
        Menu("ut4");
        for (PointF p : pts) Click(p.x, p.y);
        // Clicking the first point again closes the boundary and shows the area; without this
        // click the function stays in Measure Area with its segments stored.
        Click(pts[0].x, pts[0].y);
    }
    // Writes the selected state straight into the slot instead of clicking it, and returns the
    // same slot so the call can wrap the Add helpers.
    int Sel(int slot) {
        v.ent.EntState[slot] = EntStateCode::Sel;
        return slot;
    }
    const std::vector<std::string>& Messages() const { return p.dialogs.messages; }
};

// ---- Measure Area ----

TEST_F(MeasureTest, AreaOfPolygonsInEveryUnit) {
    // Each row sets the unit code and the decimal places before measuring. The first two rows and
    // the third give one rectangle in three point orders, so the area comes out positive whichever
    // way the boundary runs.
    struct Case {
        const char* unit;
        int places;
        std::vector<PointF> pts;
        const char* shown;
    } cases[] = {
        // 120 x 240 units are 10 x 20 inches: 200 square inches, 1.39 square feet.
        {"us", 2, {{0, 0}, {120, 0}, {120, 240}, {0, 240}}, "Area = 1.39' Square"},
        {"2f", 2, {{0, 0}, {0, 240}, {120, 240}, {120, 0}}, "Area = 1.39' Square"},
        {"3i", 2, {{120, 240}, {0, 240}, {0, 0}, {120, 0}}, "Area = 200\" Square"},
        {"us", 2, {{0, 0}, {1440, 0}, {1440, 1440}, {0, 1440}}, "Area = 100' Square"},
        // 472.4409444 units to the metre: a 1 m square.
        {"br", 3, {{0, 0}, {472.4409444f, 0}, {472.4409444f, 472.4409444f}, {0, 472.4409444f}},
         "Area = 1 m Square"},
        {"cm", 1, {{0, 0}, {47.24409444f, 0}, {47.24409444f, 47.24409444f}, {0, 47.24409444f}},
         "Area = 100 cm Square"},
        {"mm", 0, {{0, 0}, {4.724409444f, 0}, {4.724409444f, 4.724409444f}, {0, 4.724409444f}},
         "Area = 100 mm Square"},
        // A right triangle of legs 144 and 144: half a square foot, linear in every strip.
        {"us", 2, {{0, 0}, {144, 0}, {0, 144}}, "Area = 0.5' Square"},
        // A vertical edge on the centre line of strip 500 (x = 500.5 with strips 1 unit wide)
        // counts its whole length there besides the crossings: 150000 + 100 square units.
        {"3i", 2, {{0, 0}, {1000, 0}, {1000, 100}, {500.5f, 100}, {500.5f, 200}, {0, 200}},
         "Area = 1042.36\" Square"},
        // Points on one line enclose nothing.
        {"us", 2, {{0, 0}, {0, 100}, {0, 300}}, "Area = 0' Square"},
        {"us", 2, {{0, 0}, {100, 0}}, "Area = 0' Square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        v.UnitCode = c.unit;
        v.DecimalPlaces = static_cast<std::int16_t>(c.places);
        // Taken before measuring, because measuring must add no entity and no undo step.
        const int count = v.EntityCount, undo = v.UndoCount;
        MeasurePolygon(c.pts);
        EXPECT_EQ(v.frm.entry.Text, c.shown);
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.CurStep, 0);
        // After closing, the boundary table is empty and its first x slot is back to 1000000, so
        // the next boundary starts from a cleared table.
        EXPECT_EQ(v.BoundaryCount, 0);
        EXPECT_EQ(v.BoundaryX1[0], 1000000.0f);
        EXPECT_EQ(v.EntityCount, count);
        EXPECT_EQ(v.UndoCount, undo);
        // The text box used to convert numbers is left empty once the area has been shown.
        EXPECT_TRUE(v.frm.Text1.Text.empty());
    }
}

TEST_F(MeasureTest, AreaWithALocaleCommaAndRounding) {
    v.UnitCode = "3i";
    // DecimalMode 2 puts a comma in place of the decimal point, as the expected text shows.
    v.DecimalMode = 2;
    v.DecimalPlaces = 1;
    MeasurePolygon({{0, 0}, {30, 0}, {30, 30}, {0, 30}});  // 2.5 x 2.5 inches = 6.25
    EXPECT_EQ(v.frm.entry.Text, "Area = 6,2\" Square");  // halves to the even digit
}

TEST_F(MeasureTest, CurvedAndSelfCrossingBoundaries) {
    // A circle approximated by 96 sides: the strips give the polygon's area closely.
    std::vector<PointF> circle;
    const double r = 1200;
    for (int i = 0; i < 96; ++i)
        circle.push_back({float(r * std::cos(i * kTwoPi / 96)), float(r * std::sin(i * kTwoPi / 96))});
    // The area of a regular polygon of n sides is n/2 r² sin(2π/n): 48 × 1440000 × sin(0.06545) ≈
    // 4,520,660 square units, or about 31,393 square inches at 144 square units to the square
    // inch.
    const double polygonArea = 0.5 * 96 * r * r * std::sin(kTwoPi / 96);
    v.UnitCode = "3i";
    // With no decimal places the shown text is too coarse to check, so the unrounded area in
    // WorkDistance is compared instead, within 1e-3 of it (about 31 square inches).
    v.DecimalPlaces = 0;
    MeasurePolygon(circle);
    ASSERT_EQ(v.CurStep, 0);
    EXPECT_NEAR(v.WorkDistance, polygonArea / 144, polygonArea / 144 * 1e-3);

    // A figure eight: two triangles touching at (120, 120); each lobe counts once.
    MeasurePolygon({{0, 0}, {240, 240}, {240, 0}, {0, 240}});
    // Each lobe is a triangle of base 240 and height 120, 14,400 square units, so the two give
    // 28,800 / 144 = 200 square inches.
    EXPECT_NEAR(v.WorkDistance, 2 * 0.5 * 240 * 120 / 144, 1.0);

    // A square drawn around twice: the region enclosed twice counts as outside.
    MeasurePolygon({{0, 0}, {120, 0}, {120, 120}, {0, 120}, {0, 0.5f}, {120, 0.5f}, {120, 120},
                    {0, 120}});
    // The second pass runs half a unit above the first, so almost the whole square lies inside
    // twice and only that thin band of 120 × 0.5 = 60 square units, under half a square inch,
    // should be left.
    EXPECT_LT(v.WorkDistance, 1.0);
}

TEST_F(MeasureTest, F1AndAltCloseTheBoundary) {
    // The same sequence runs once for each of the two closing keys, starting Measure Area afresh
    // each time.
    for (int key : {112, 18}) {
        v.UnitCode = "3i";
        Menu("ut4");
        EXPECT_EQ(v.frm.entry.Text, "Press F1 to finish.");
        Click(0, 0);
        // The first click clears the starting hint and the prompt then tells how to close.
        EXPECT_EQ(v.frm.entry.Text, "");
        EXPECT_NE(v.CurPrompt.find("Snap first point to finish"), std::string::npos);
        PicKeyDown(v, key, 0);  // a lone first point closes nothing
        // CurStep stays at 1, so Measure Area is still waiting for points.
        EXPECT_EQ(v.CurStep, 1);
        Click(120, 0);
        Click(120, 120);
        Click(0, 120);
        PicKeyDown(v, key, 0);
        // The four points enclose 120 × 120 = 14,400 square units, which is 100 square inches.
        EXPECT_EQ(v.frm.entry.Text, "Area = 100\" Square");
        EXPECT_EQ(v.CurFunction, "Object Select");
    }
}

TEST_F(MeasureTest, ClickNearTheFirstPointAddsASegment) {
    v.UnitCode = "3i";
    Menu("ut4");
    Click(0, 0);
    Click(120, 0);
    Click(120, 120);
    Click(0.5f, 0.5f);
    // Three segments are stored: a point half a unit from the first one does not count as the
    // first point, so it adds a segment and the boundary stays open.
    EXPECT_EQ(v.BoundaryCount, 3);
    EXPECT_EQ(v.CurFunction, "Measure Area");
    Click(0, 0);
    EXPECT_EQ(v.CurFunction, "Object Select");
}

TEST_F(MeasureTest, OrthoLeavesTheAreaPointsAsClicked) {
    // Ortho is switched on through its caption; the tilted second point still enters the area as
    // clicked.
    v.frm.Command8.Caption = "Ortho/On";
    v.UnitCode = "3i";
    MeasurePolygon({{0, 0}, {120, 10}, {120, 120}, {0, 120}});
    EXPECT_EQ(v.frm.entry.Text, "Area = 95.83\" Square");  // 120 * 115 / 144
}

TEST_F(MeasureTest, ABoundaryLongerThanTheTableClosesInsideIt) {
    v.UnitCode = "3i";
    v.DecimalPlaces = 0;
    Menu("ut4");
    Click(0, 0);
    // A zig-zag top edge of 150 points: the table closes after 99 stored segments.
    for (int i = 1; i <= 150 && v.CurStep != 0; ++i) Click(float(i), i % 2 ? 10.0f : 0.0f);
    // The loop stops as soon as CurStep falls back to 0, so it sends at most 150 clicks.
    // Afterwards the table is empty and an area has still been shown.
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.BoundaryCount, 0);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_NE(v.frm.entry.Text.find("Area = "), std::string::npos);
}

TEST_F(MeasureTest, AThinBoundaryOfVerticalEdgesOnEveryStripStaysBounded) {
    // Every strip's centre line lies on the boundary's vertical edges: no width, area 0.
    v.UnitCode = "3i";
    Menu("ut4");
    Click(0, 0);
    // Every point has x = 0 while y swings between 1000 and a slowly rising value, so all 60
    // segments overlap on one vertical line.
    for (int i = 1; i <= 60; ++i) Click(0, float(i % 2 ? 1000 : 10 + i));
    F1();
    EXPECT_EQ(v.frm.entry.Text, "Area = 0\" Square");
}

TEST_F(MeasureTest, AreaPreviewDrawsTheOpenBoundaryAndTheRubberSegment) {
    Menu("ut4");
    Click(0, 0);
    Click(100, 0);
    Click(100, 100);
    // The drawing record is cleared so that only the calls made by the mouse move below are
    // counted.
    p.surface.Reset();
    Move(50, 150);
    const auto lines = p.surface.Of(SurfaceCall::Line);
    // Three lines are drawn: the rubber segment first, then the two stored segments.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].a, 100);  // the rubber segment from the last point to the cursor
    EXPECT_EQ(lines[0].d, 150);
    EXPECT_EQ(lines[0].dash, DashStyle::Dot);
    // The screen copy is restored once per move before the preview is drawn.
    EXPECT_EQ(p.surface.Of(SurfaceCall::RestoreCopy).size(), 1u);
}

TEST_F(MeasureTest, EscapeDropsTheBoundary) {
    Menu("ut4");
    Click(0, 0);
    Click(100, 0);
    Escape();
    EXPECT_EQ(v.BoundaryCount, 0);
    EXPECT_EQ(v.CurFunction, "Object Select");
    // After Escape no area text is shown, because the boundary was dropped without being closed.
    EXPECT_EQ(v.frm.entry.Text.find("Area"), std::string::npos);
}

// ---- Starting the measuring functions ----

TEST(MeasureStart, EmptyDrawingRefusesAndDeletedEntitiesDoNot) {
    // Each menu item gets a fresh program with no fixture line, so the first click meets a drawing
    // with nothing in it.
    for (const char* item : {"ut3", "ut4", "ut9"}) {
        Program p;
        Vary& v = *p.v;
        // Both functions are set to Line, to show that a refused click changes neither of them.
        v.CurFunction = v.ReturnFunction = "Line";
        ASSERT_TRUE(MenuClick(v, item));
        ASSERT_EQ(p.dialogs.messages.size(), 1u);
        EXPECT_EQ(p.dialogs.messages[0], "Nothing to measure!");
        EXPECT_EQ(v.CurFunction, "Line");
        AddLine(v, 0, 0, 10, 0);
        // The only entity is put in state Out; the second click is not refused because of it.
        v.ent.EntState[1] = EntStateCode::Out;
        v.CurStep = 1;  // a half-done line
        ASSERT_TRUE(MenuClick(v, item));
        // Still one message, so the second click brought no new refusal.
        EXPECT_EQ(p.dialogs.messages.size(), 1u);
        EXPECT_EQ(v.CurStep, 0);
        // The half-done line is reset to step 0, while ReturnFunction keeps Line so the program
        // can go back to it when measuring ends. Focus moves to pic1.
        EXPECT_EQ(v.ReturnFunction, "Line");
        EXPECT_NE(v.CurFunction, "Line");
        EXPECT_EQ(v.frm.FocusControl, "pic1");
    }
}

// ---- Measure Angle ----

TEST_F(MeasureTest, AngleFromTheMenuInBothDisplays) {
    // In each case the radius point is clicked at the origin, then the two points that give the
    // angle between them.
    struct Case {
        PointF first, second;
        int display;
        std::string shown;
    } cases[] = {
        {{100, 0}, {0, 100}, 0, std::string("Angle = 270.000") + kDeg},  // 90 clockwise on screen
        {{0, 100}, {100, 0}, 0, std::string("Angle = 90.000") + kDeg},
        {{100, 0}, {100, -100}, 1, std::string("Angle = 45") + kDeg + " 0' 0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        v.frm.Command8.Caption = "Ortho/On";  // the angle's points are never projected
        v.AngleDisplay = static_cast<std::int16_t>(c.display);
        Menu("ut9");
        EXPECT_EQ(v.CurFunction, "Measure Angle");
        EXPECT_NE(v.CurPrompt.find("(Enter the radius point:)"), std::string::npos);
        Click(0, 0);
        Click(c.first.x, c.first.y);
        Click(c.second.x, c.second.y);
        EXPECT_EQ(v.frm.entry.Text, c.shown);
        // Measure Angle stays active at step 0, ready for the next angle; Escape leaves it before
        // the next case.
        EXPECT_EQ(v.CurFunction, "Measure Angle");
        EXPECT_EQ(v.CurStep, 0);
        Escape();
    }
}

TEST(MeasureAngleText, SecondsAndMinutesNeverReachSixty) {
    const std::string deg = kDeg;
    struct Case {
        double degrees;
        std::string shown;
    } cases[] = {
        {45.508, "45" + deg + " 30' 29\""},
        {45.1, "45" + deg + " 6' 0\""},     // not 5' 60"
        {10.9999, "11" + deg + " 0' 0\""},  // three decimals round up to 11.000
        {359.9996, "360" + deg + " 0' 0\""},
        {0.001, "0" + deg + " 0' 4\""},
        {29.999, "29" + deg + " 59' 56\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // 45.508 has 0.508 × 60 = 30.48 minutes, so 30', and 0.48 × 60 = 28.8 seconds, which
        // rounds to 29". Likewise 0.001 gives 3.6 seconds, which rounds to 4".
        EXPECT_EQ(AngleText(c.degrees, 1, 1), c.shown);
    }
}

// ---- Total length selected ----

TEST_F(MeasureTest, TotalLengthOfLinesCirclesAndArcs) {
    v.UnitCode = "3i";
    v.DecimalPlaces = 3;
    // A half-done line is set up, to show that the command keeps the current function but resets
    // its step.
    Choose("Line");
    v.CurStep = 1;
    const int line = Sel(AddLine(v, 0, 0, 36, 48));  // 60 units
    const int circle = Sel(AddCircle(v, 0, 0, 12));
    // An arc stored with its end below its start.
    const int arc = v.EntityCount++;
    v.ent.EntType[arc] = kArc;
    v.ent.EntState[arc] = EntStateCode::Sel;
    v.ent.EntS3[arc] = 12;
    v.ent.EntD1[arc] = 5.5;
    v.ent.EntD2[arc] = 0.5;
    const int flat = v.EntityCount++;  // an arc whose two angles are equal adds nothing
    v.ent.EntType[flat] = kArc;
    v.ent.EntState[flat] = EntStateCode::Sel;
    v.ent.EntS3[flat] = 12;
    v.ent.EntD1[flat] = v.ent.EntD2[flat] = 1.0;
    const int point = Sel(AddPoint(v, 5, 5));
    const int notSelected = AddLine(v, 0, 0, 1000, 0);
    Menu("speca3");
    const double expected =
        60 + 2 * 3.1415927 * 12 + 2 * 3.1415927 * 12 * ((0.5 - 5.5 + 6.2831853) / 6.2831853);
    char text[64];
    std::snprintf(text, sizeof text, "Distance = %.3f\"", expected / 12);
    EXPECT_EQ(v.frm.entry.Text, text);
    // LastLengthText keeps the entry text without its 11-character "Distance = " prefix.
    EXPECT_EQ(v.LastLengthText, std::string(text).substr(11));
    // Every slot, selected or not, is left in state On afterwards.
    for (int slot : {line, circle, arc, flat, point, notSelected}) EXPECT_EQ(v.ent.EntState[slot], EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MeasureTest, TotalLengthOfTextsAloneIsZero) {
    v.UnitCode = "3i";
    // A selected entity added with AddPoint is the only entity counted, and it adds no length.
    Sel(AddPoint(v, 5, 5));
    Menu("speca3");
    EXPECT_EQ(v.frm.entry.Text, "Distance = 0\"");
}

TEST(MeasureSelection, RefusalsOfTheSelectionCommands) {
    // For both commands the same three refusals come in order: an empty drawing, then one line not
    // selected, then that line in state Out.
    for (const char* item : {"speca3", "speca12"}) {
        Program p;
        Vary& v = *p.v;
        ASSERT_TRUE(MenuClick(v, item));
        AddLine(v, 0, 0, 10, 0);
        ASSERT_TRUE(MenuClick(v, item));
        v.ent.EntState[1] = EntStateCode::Out;
        ASSERT_TRUE(MenuClick(v, item));
        EXPECT_EQ(p.dialogs.messages,
                  (std::vector<std::string>{"Nothing to select!", "Nothing selected!", "Nothing selected!"}));
        EXPECT_EQ(v.frm.entry.Text, "");
    }
}

// ---- Match Selected Properties ----

class MatchTest : public ::testing::Test {
protected:
    Drawing d;
    Vary& v = d.V();
    void SetUp() override {
        ResetLayers(v);
        // A half-done line is set up, so the tests can show that matching leaves the function and
        // its step alone.
        v.CurFunction = v.ReturnFunction = "Line";
        v.CurStep = 1;
        v.frm.Label3.Caption = "Select Hatch";
        // The font box is given the program's font name, as start-up leaves it.
        v.frm.settsFont.name = v.FontName;  // as start-up leaves them
    }
    int Sel(int slot) {
        v.ent.EntState[slot] = EntStateCode::Sel;
        return slot;
    }
};

TEST_F(MatchTest, ARedDashedLineOnLayerThree) {
    const int line = Sel(d.Line(0, 0, 10, 0));
    v.ent.EntColor[line] = 0xFF;
    v.ent.EntStyle[line] = 1;
    v.ent.EntLayer[line] = 3;
    const float textSize = v.TextSize;
    const std::string font = v.FontName;
    ASSERT_TRUE(MenuClick(v, "speca12"));
    EXPECT_EQ(v.CurColor, 0xFF);
    EXPECT_EQ(v.CurLineStyle, 1);
    EXPECT_EQ(v.WorkingLayer, 3);
    // The matched layer becomes the working layer; layer 1 goes back to plain On.
    EXPECT_EQ(v.LayerState[3], "Wk :");
    EXPECT_EQ(v.LayerState[1], "On :");
    EXPECT_EQ(v.frm.setts.Text, "Red: Dash");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    ASSERT_GT(v.frm.List1.Items.size(), 3u);
    // The layer list and the combo show the new working layer in the same text.
    EXPECT_EQ(v.frm.List1.Items[3], "No :Wk :3");
    EXPECT_EQ(v.frm.Combo3.Text, "No :Wk :3");
    // A line carries no text settings, so the text size and the font name stay as they were.
    EXPECT_EQ(v.TextSize, textSize);
    EXPECT_EQ(v.FontName, font);
    EXPECT_EQ(v.ent.EntState[line], EntStateCode::On);
    // Unlike the total length command, matching leaves Line at step 1.
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 1);
}

TEST_F(MatchTest, ALaterLineAfterATextKeepsTheTextSettings) {
    const int text = Sel(d.Text(0, 0, 30, "A"));
    v.ent.EntY2[text] = 2;
    v.ent.EntX3[text] = 1;
    v.ent.EntFont[text] = "Arial";
    v.ent.EntColor[text] = 0xFF00;
    // The line is selected after the text, so its colour, style and layer are the ones that end up
    // current, while the text settings come from the text.
    const int line = Sel(d.Line(0, 0, 10, 0));
    v.ent.EntColor[line] = 0xFFFF;
    v.ent.EntStyle[line] = 2;
    v.ent.EntLayer[line] = 5;
    ASSERT_TRUE(MenuClick(v, "speca12"));
    EXPECT_EQ(v.CurColor, 0xFFFF);
    EXPECT_EQ(v.CurLineStyle, 2);
    EXPECT_EQ(v.WorkingLayer, 5);
    // The text's size, its EntY2 value as the justification and its font carry over; tk8 is ticked
    // for that justification.
    EXPECT_EQ(v.TextSize, 30);
    EXPECT_EQ(v.TextJustify, 2);
    EXPECT_TRUE(v.frm.tk8.Checked);
    EXPECT_FALSE(v.frm.tk7.Checked);
    EXPECT_TRUE(v.frm.tk12.Checked);
    EXPECT_EQ(v.FontName, "Arial");
    EXPECT_EQ(v.frm.settsFont.name, "Arial");
    EXPECT_EQ(v.frm.setts.Text, "Yellow: Dot");

    // A text whose underline field is 0 clears the tick.
    v.ent.EntX3[text] = 0;
    // Matching put the text back to On, so it has to be selected again before the second match.
    Sel(text);
    ASSERT_TRUE(MenuClick(v, "speca12"));
    EXPECT_FALSE(v.frm.tk12.Checked);
    EXPECT_EQ(v.CurLineStyle, 0);  // texts store the solid style
}

TEST_F(MatchTest, ArrowsOfDimensionsAndLeaders) {
    struct Case {
        EntKind kind;
        float s1, s2;
        double d2;
        std::int16_t style;
        int arrowStyle;
        float arrowSize;
        int lineStyle;
    } cases[] = {
        {kOrthoDim, 2, 30, 0, 0, 2, 30, 0},
        {kRadialDim, 3, 20, 0, 0, 3, 20, 0},
        {kLeader, 2, 30, 55, 0, 2, 55, 0},      // the arrowhead length, not the size
        {kAngularDim, 40, 25, 0, 1, 1, 25, 4},  // the line style stays as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Line style 4 and arrow style 3 are set before each case, so the checks show what the
        // matched entity changed.
        v.CurLineStyle = 4;
        v.ArrowStyle = 3;
        const int i = Sel(d.Dim(c.kind, 0, 0, 10, 0, 10, 5, 0, 5, 5, 5));
        v.ent.EntS1[i] = c.s1;
        v.ent.EntS2[i] = c.s2;
        v.ent.EntD2[i] = c.d2;
        v.ent.EntStyle[i] = c.style;
        v.ent.EntFont[i] = "Courier";
        ASSERT_TRUE(MenuClick(v, "speca12"));
        EXPECT_EQ(v.ArrowStyle, c.arrowStyle);
        EXPECT_EQ(v.ArrowSize, c.arrowSize);
        EXPECT_EQ(v.CurLineStyle, c.lineStyle);
        // Exactly one of the three arrow ticks matches the arrow style that was taken.
        EXPECT_EQ(v.frm.dim5.Checked, c.arrowStyle == 1);
        EXPECT_EQ(v.frm.dim4.Checked, c.arrowStyle == 2);
        EXPECT_EQ(v.frm.dim3.Checked, c.arrowStyle == 3);
        EXPECT_EQ(v.FontName, "Courier");
        EXPECT_EQ(v.ent.EntState[i], EntStateCode::On);
    }
}

}  // namespace
}  // namespace vantrel::test
