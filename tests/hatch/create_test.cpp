// Create Hatch: a name typed into the entry box and two corners clicked turn the selected
// lines, circles, arcs and points into rows of a new pattern.
#include <gtest/gtest.h>

#include "hatch/hatch_fixture.h"
#include "hatch/texts.h"

namespace vantrel::test {
namespace {

struct CreateHatch : ::testing::Test, HatchDrawing {
    Vary& h = *v;
    void Select(std::initializer_list<int> slots) {
        for (int s : slots) h.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(h);
    }
};

TEST_F(CreateHatch, SelectedElementsBecomeRowsRelativeToTheFirstCorner) {
    const int line = Line(100, 110, 110, 100);
    h.ent.EntStyle[line] = 3;
    const int ellipse = Add(kEllipse);
    const int circle = Circle(105, 105, 2);
    const int point = Add(kPoint);
    h.ent.EntX1[point] = 101, h.ent.EntY1[point] = 102, h.ent.EntStyle[point] = 2;
    const int text = Add(kText);
    const int arc = Arc(100, 100, 5, 0.5, 2.0);
    Select({line, ellipse, circle, point, text, arc});
    Use("Line");
    Menu("ht5");
    EXPECT_EQ(h.CurFunction, "Create Hatch");
    TypeEnter("Grid");
    EXPECT_EQ(h.CurStep, 1);
    EXPECT_EQ(h.CurHatch, "Grid");
    LeftClick(100, 100);
    LeftClick(120, 130);
    ASSERT_EQ(h.HatchLibCount, 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(h.HatchLibName[r], "Grid");
        EXPECT_EQ(h.HatchLibCellWidth[r], 20);
        EXPECT_EQ(h.HatchLibCellHeight[r], 30);
    }
    // In slot order: the line, the circle, the point, the arc.
    EXPECT_EQ(h.HatchLibType[0], kLine);
    EXPECT_EQ(h.HatchLibX1[0], 0);
    EXPECT_EQ(h.HatchLibY1[0], 10);
    EXPECT_EQ(h.HatchLibX2[0], 10);
    EXPECT_EQ(h.HatchLibY2[0], 0);
    EXPECT_NEAR(h.HatchLibAngle1[0], std::atan(1.0), 1e-7);  // up and to the right
    EXPECT_EQ(h.HatchLibLineStyle[0], 3);
    EXPECT_EQ(h.HatchLibType[1], kCircle);
    EXPECT_EQ(h.HatchLibX1[1], 5);
    EXPECT_EQ(h.HatchLibRadius[1], 2);
    EXPECT_EQ(h.HatchLibType[2], kPoint);
    EXPECT_EQ(h.HatchLibX1[2], 1);
    EXPECT_EQ(h.HatchLibY1[2], 2);
    EXPECT_EQ(h.HatchLibLineStyle[2], 0);  // whatever the point's own style
    EXPECT_EQ(h.HatchLibType[3], kArc);
    EXPECT_EQ(h.HatchLibAngle1[3], 0.5);
    EXPECT_EQ(h.HatchLibAngle2[3], 2.0);
    EXPECT_EQ(h.HatchLibX2[3], h.ent.EntX2[arc] - 100);
    // The drawing is unchanged, deselected, the function back, the list offering the name.
    for (int s : {line, ellipse, circle, point, text, arc}) EXPECT_EQ(h.ent.EntState[s], EntStateCode::On);
    EXPECT_EQ(h.EntityCount, arc + 1);
    EXPECT_EQ(h.CurFunction, "Line");
    EXPECT_EQ(h.frm.Label3.Caption, "Select Hatch");
    EXPECT_EQ(h.frm.List1.Items, std::vector<std::string>{"Grid"});
    EXPECT_EQ(h.CurHatch, "Grid");
}

// Fault mended: corners clicked lower-right first stored a negative cell, which Place Hatch
// then refused for every boundary. The cell is the rectangle of the two corners, in either
// order, its points taken from its upper-left corner.
TEST_F(CreateHatch, TheCellIsTheRectangleOfTheCornersInEitherOrder) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
    } cases[] = {
        {"upper-left first", 100, 100, 120, 130},
        {"lower-right first", 120, 130, 100, 100},
        {"lower-left first", 100, 130, 120, 100},
        {"upper-right first", 120, 100, 100, 130},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int line = Line(110, 100, 100, 110);
        Select({line});
        Menu("ht5");
        h.frm.entry.Set("");
        TypeEnter(std::string("Cell ") + c.what);
        LeftClick(c.x1, c.y1);
        LeftClick(c.x2, c.y2);
        ASSERT_EQ(h.HatchLibCount, row + 1);
        EXPECT_EQ(h.HatchLibCellWidth[row], 20);
        EXPECT_EQ(h.HatchLibCellHeight[row], 30);
        EXPECT_EQ(h.HatchLibX1[row], 10);
        EXPECT_EQ(h.HatchLibY1[row], 0);
        EXPECT_EQ(h.HatchLibX2[row], 0);
        EXPECT_EQ(h.HatchLibY2[row], 10);
        EXPECT_NEAR(h.HatchLibAngle1[row], 3.1415927 + std::atan(1.0), 1e-7);
        EXPECT_TRUE(dialogs.messages.empty());
        ++row;
    }
}

// A cell without width or height is refused at once with a message; nothing is stored, the
// selection stays, and the next click is taken as the second corner again.
TEST_F(CreateHatch, ACellWithoutWidthOrHeightIsRefused) {
    struct Case {
        const char* what;
        float x2, y2;
    } cases[] = {{"one point", 100, 100}, {"no width", 100, 130}, {"no height", 120, 100}};
    int rows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        const int line = Line(110, 100, 100, 110);
        Select({line});
        Use("Line");
        Menu("ht5");
        h.frm.entry.Set("");
        TypeEnter(std::string("Flat ") + c.what);
        LeftClick(100, 100);
        LeftClick(c.x2, c.y2);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{hatchtext::kNoCell});
        EXPECT_EQ(h.HatchLibCount, rows) << "nothing stored";
        EXPECT_EQ(h.CurFunction, "Create Hatch");
        EXPECT_EQ(h.CurStep, 2);
        EXPECT_EQ(h.CurPrompt, "(Enter lower-right corner of hatch:)");
        EXPECT_EQ(h.ent.EntState[line], EntStateCode::Sel);
        // A proper second corner then makes the pattern.
        LeftClick(120, 130);
        ASSERT_EQ(h.HatchLibCount, rows + 1);
        EXPECT_EQ(h.HatchLibCellWidth[rows], 20);
        EXPECT_EQ(h.HatchLibCellHeight[rows], 30);
        EXPECT_EQ(h.CurFunction, "Line");
        EXPECT_EQ(h.ent.EntState[line], EntStateCode::On);
        ++rows;
    }
}

TEST_F(CreateHatch, NamesAlreadyInTheLibraryAreRefusedRemovedRowsIncluded) {
    Row("Taken", kLine, 0, 0, 1, 1, 1, 1);
    Row(kNoHatch, kLine, 0, 0, 1, 1, 1, 1);
    Select({Line(0, 0, 1, 1)});
    Menu("ht5");
    for (const char* name : {"Taken", "??????"}) {
        h.frm.entry.Set("");
        TypeEnter(name);
        EXPECT_EQ(h.frm.entry.Text, hatchtext::kNameExists) << name;
        EXPECT_EQ(h.CurStep, 0);
        EXPECT_EQ(h.CurHatch, kNoHatch);
        EXPECT_EQ(h.Focus, "entry");
    }
    h.frm.entry.Set("");
    TypeEnter("taken");  // names differ by case
    EXPECT_EQ(h.CurHatch, "taken");
    EXPECT_EQ(h.CurStep, 1);
}

TEST_F(CreateHatch, NothingSelectedDoesNotStart) {
    Line(0, 0, 1, 1);
    Menu("ht5");
    EXPECT_TRUE(dialogs.Shown("Nothing selected!"));
    EXPECT_EQ(h.CurFunction, "Line");
}

}  // namespace
}  // namespace vantrel::test
