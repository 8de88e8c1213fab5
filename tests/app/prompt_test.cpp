// The prompt line: the prompt table, the caption, the memory figure and the housekeeping that
// a change of persistent function brings.
#include <gtest/gtest.h>

#include <string>

#include "app/prompt.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

struct PromptCase {
    const char* function;
    int step;
    const char* prompt;
};

// A sample over every kind of step condition: exact steps, lower bounds, any step, the two
// composed prompts, and rows that appear out of order in the table.
const PromptCase kPromptCases[] = {
    {"Insert Text", 1, "(Enter insertion point of text:)"},
    {"Line", 0, "(Enter beginning point of line:)"},
    {"Line", 1, "(Enter ending point of line:)"},
    {"Measure Distance", 1, "(Enter ending point of line:)"},
    {"2pt. Circle", 1, "(Enter radius of circle:)"},
    {"3pt. Arc", 2, "(Enter last point on arc:)"},
    {"Point", 0, "(Enter point:)"},
    {"Point", 7, "(Enter point:)"},
    {"Change", 0, "(Select properties to change:)"},
    {"Ortho Angle Match", 1, "(Enter ending point of match line:)"},
    {"Polygon", 0, "(Enter number of sides (3) or enter center of polygon:"},
    {"Polygon", 1, "(Enter (1) corner of polygon:)"},
    {"Object Select", 4, "(Click near object:)"},
    {"Multiple Lines", 9, "(Enter ending point of reference line:)"},
    {"Create Multiple Lines", 0, "(Enter Multiple Lines Name:)"},
    {"Ortho Dimension", 2, "(Enter off-set point:)"},
    {"Ortho Dimension", 3, "(Enter next dimension point:)"},
    {"Ortho Dimension", 5, "(Enter next dimension point:)"},
    {"Leader", 3, "(Enter text location(left or right):)"},
    {"Text Edit", 2, "(Edit text:)"},
    {"Place Hatch", 12, "(Enter the next point on the boundary:)"},
    {"Copy", 1, "(Enter new reference point:)"},
    {"Copy", 2, "(Left click for another copy:)"},
    {"Copy", 6, "(Left click for another copy:)"},
    {"Concentric Copy", 3, "(Enter off-set distance:)"},
    {"Fillet", 2, "(Enter new radius (6) or click near inside of radius:"},
    {"Measure Area", 1, "(Enter next point on boundary) Snap first point to finish:)"},
    {"Trim", 1, "(Click near object to which to trim:)"},
    {"3pt. Radial Copy", 3, "(Enter number of copies:)"},
    {"Measure Angle", 2, "(Enter second reference point:)"},
};

// Setting all three function fields to the same name means ShowPrompt sees no change of persistent
// function. That keeps the selection housekeeping out of these cases. The caption must contain the
// function name, a space, and then the prompt.
TEST(PromptTable, EachFunctionAndStepShowsItsPrompt) {
    for (const PromptCase& c : kPromptCases) {
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = c.function;
        v.CurStep = static_cast<std::int16_t>(c.step);
        ShowPrompt(v);
        EXPECT_EQ(v.CurPrompt, c.prompt) << c.function << " step " << c.step;
        EXPECT_NE(v.frm.Caption.find(std::string(c.function) + " " + c.prompt), std::string::npos)
            << v.frm.Caption;
    }
}

// stepBefore has a row in the table and stepAfter has none. For example, Line at step 2 still
// shows the step-1 "ending point" prompt, because the second call leaves CurPrompt as the first
// one set it.
TEST(PromptTable, StepsWithoutARowKeepThePreviousPrompt) {
    struct Keep {
        const char* function;
        int stepBefore;
        int stepAfter;
        const char* kept;
    };
    const Keep cases[] = {
        {"Stretch", 0, 1, "(Place window around points to be moved:)"},
        {"Line", 1, 2, "(Enter ending point of line:)"},
        {"Insert Text", 1, 0, "(Enter insertion point of text:)"},
    };
    for (const Keep& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = c.function;
        v.CurStep = static_cast<std::int16_t>(c.stepBefore);
        ShowPrompt(v);
        v.CurStep = static_cast<std::int16_t>(c.stepAfter);
        ShowPrompt(v);
        EXPECT_EQ(v.CurPrompt, c.kept) << c.function;
    }
    // Blank Line has no row: the caption names it with the interrupted function's prompt.
    test::Program p;
    // A fresh Program starts in Line at step 0, so the first call sets the "beginning point"
    // prompt. Blank Line then keeps that prompt.
    Vary& v = *p.v;
    ShowPrompt(v);
    v.CurFunction = "Blank Line";
    ShowPrompt(v);
    EXPECT_EQ(v.CurPrompt, "(Enter beginning point of line:)");
    EXPECT_NE(v.frm.Caption.find("Blank Line (Enter beginning point of line:)"), std::string::npos);
}

TEST(PromptTable, ComposedPromptsFollowTheirSettings) {
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "Polygon";
    v.PolygonSides = 12;
    ShowPrompt(v);
    EXPECT_EQ(v.CurPrompt, "(Enter number of sides (12) or enter center of polygon:");

    v.CurFunction = "Fillet";
    v.FilletRadius = 3;  // a quarter inch
    ShowPrompt(v);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (0.25) or click near inside of radius:");
    v.DecimalMode = 2;
    ShowPrompt(v);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (0,25) or click near inside of radius:");
    v.FilletRadius = 100;  // 8.333333... inches, seven significant digits
    ShowPrompt(v);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (8,333333) or click near inside of radius:");
}

// The memory figure is the last seven characters of the caption: three integer digits, a mark and
// three decimals. For 800, 79900 and 80000 it equals the count divided by 800. A count of 1 is a
// table with no entities and shows 000.000. DecimalMode 2 switches the mark to a comma.
TEST(PromptLine, CaptionHasTheExactBlanksAndMemoryFigure) {
    test::Program p;
    Vary& v = *p.v;
    ShowPrompt(v);
    EXPECT_EQ(v.frm.Caption,
              "Vantrel 10.0    Drawing Name: untitled.vx9      Current Function: Line "
              "(Enter beginning point of line:)      % Drawing Memory Used: 000.000");

    const std::pair<int, const char*> figures[] = {
        {1, "000.000"}, {2, "000.003"}, {800, "001.000"}, {79900, "099.875"}, {80000, "100.000"}};
    for (auto [count, figure] : figures) {
        v.EntityCount = count;
        ShowPrompt(v);
        const std::string& c = v.frm.Caption;
        EXPECT_EQ(c.substr(c.size() - 7), figure) << count;
    }
    v.DecimalMode = 2;
    v.EntityCount = 800;
    ShowPrompt(v);
    EXPECT_EQ(v.frm.Caption.substr(v.frm.Caption.size() - 7), "001,000");
}

// Every call resets CursorAngle to 0 and sets Command9 to "Blank/Off". The only exception is when
// the current function is Blank Line, which keeps "Blank/On".
TEST(PromptLine, HousekeepingOnEveryCall) {
    test::Program p;
    Vary& v = *p.v;
    v.CursorAngle = 25.0;
    v.frm.Command9.Caption = "Blank/On";
    ShowPrompt(v);
    EXPECT_EQ(v.CursorAngle, 0);
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/Off");

    v.CurFunction = "Blank Line";
    v.frm.Command9.Caption = "Blank/On";
    ShowPrompt(v);
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/On");
}

// With fil9a checked, ShowPrompt changes nothing. The caption, angle and button stay as they were,
// and LastReturnFunction stays "Line" even though ReturnFunction now differs from it.
TEST(PromptLine, SaveBitmapTickedLeavesEverythingAlone) {
    test::Program p;
    Vary& v = *p.v;
    ShowPrompt(v);
    const std::string before = v.frm.Caption;
    v.frm.fil9a.Checked = true;
    v.CurFunction = v.ReturnFunction = "2pt. Circle";
    v.CursorAngle = 25.0;
    v.frm.Command9.Caption = "Blank/On";
    ShowPrompt(v);
    EXPECT_EQ(v.frm.Caption, before);
    EXPECT_EQ(v.CursorAngle, 25.0);
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/On");
    EXPECT_EQ(v.LastReturnFunction, "Line");
}

// Three selected entities in an otherwise empty table.
void SelectThree(Vary& v) {
    // Slot 0 is left unused, so the three entities take slots 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        v.ent.EntType[i] = 1;
        v.ent.EntState[i] = EntStateCode::Sel;
    }
    // EntityCount is one past the last used slot, so 4 here.
    v.EntityCount = 4;
}

// ReturnFunction moves from "Window Select" (last seen) to "Line", which counts as a change. The
// selection goes back to On, the entry text is cleared, the change is recorded, and the drawing is
// repainted.
TEST(PromptLine, ChangeOfPersistentFunctionDropsTheSelection) {
    test::Program p;
    Vary& v = *p.v;
    SelectThree(v);
    v.ReturnFunction = v.LastReturnFunction = "Window Select";
    v.frm.entry.Text = "Right click drawing area to display edit functions:";
    // The earlier surface calls are cleared here, so any Clear call found afterwards comes from
    // ShowPrompt alone.
    p.surface.Reset();

    v.CurFunction = v.ReturnFunction = "Line";
    ShowPrompt(v);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(v.ent.EntState[i], EntStateCode::On);
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.LastReturnFunction, "Line");
    EXPECT_FALSE(p.surface.Of(test::SurfaceCall::Clear).empty()) << "the drawing is repainted";
}

// Switching to one of the three selecting functions keeps the selection and the entry text, but it
// still updates LastReturnFunction. Because of that, the later switch to Line is seen as a change
// and drops the selection.
TEST(PromptLine, SelectionFunctionsAndTemporaryFunctionsKeepTheSelection) {
    for (const char* f : {"Object Select", "Window Select", "Window Select Filtered"}) {
        test::Program p;
        Vary& v = *p.v;
        SelectThree(v);
        v.frm.entry.Text = "kept";
        v.CurFunction = v.ReturnFunction = f;
        ShowPrompt(v);
        EXPECT_EQ(v.ent.EntState[2], EntStateCode::Sel) << f;
        EXPECT_EQ(v.frm.entry.Text, "kept") << f;
        EXPECT_EQ(v.LastReturnFunction, f) << "the change is recorded as seen";

        // A later change to a function that does not select drops it.
        v.CurFunction = v.ReturnFunction = "Line";
        ShowPrompt(v);
        EXPECT_EQ(v.ent.EntState[2], EntStateCode::On) << f;
    }
    test::Program p;
    Vary& v = *p.v;
    SelectThree(v);
    v.CurFunction = "Copy";  // temporary: ReturnFunction stays
    ShowPrompt(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Sel);
}

}  // namespace
}  // namespace vantrel
